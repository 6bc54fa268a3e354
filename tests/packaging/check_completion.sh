#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Checks the installed bash completion against the installed program, in a
# bash that calls the completion function as Tab would (COMP_WORDS and
# COMP_CWORD set): `cambrel <Tab>` offers every subcommand that `cambrel
# --help` lists, `cambrel SUB -<Tab>` every option of `cambrel SUB --help`,
# and the countries and payment days offered are each accepted by the
# program, while a made-up one is not.
#
# usage: check_completion.sh ROOT   (an unpacked package)
set -euo pipefail
root="$1"
cambrel="$root/usr/bin/cambrel"
script="$root/usr/share/bash-completion/completions/cambrel"
fail() { echo "completion: $*"; exit 1; }
# shellcheck source=packaging/help_texts.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../packaging/help_texts.sh"

# complete WORD...: what Tab offers after these words (the last one being
# completed), one a line, sorted.
complete_words() {
  bash --norc --noprofile -c '
    source "$1" || exit 1
    registration="$(complete -p cambrel)" || { echo "no completion registered for cambrel" >&2; exit 1; }
    function="$(sed -n "s/.* -F \([^ ]*\) .*/\1/p" <<<"$registration")"
    shift
    COMP_WORDS=(cambrel "$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    "$function" cambrel "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' complete "$script" "$@" | sed '/^$/d' | sort
}

mapfile -t subcommands < <("$cambrel" --help | help_subcommands)
[ "${#subcommands[@]}" -gt 0 ] || fail "cambrel --help lists no subcommands"

offered="$(complete_words "")"
for sub in "${subcommands[@]}"; do
  grep -qx "$sub" <<<"$offered" || fail "cambrel <Tab> does not offer $sub (offers: $(echo $offered))"
done
prefix="${subcommands[0]:0:2}"
[ "$(complete_words "$prefix")" = "$(printf '%s\n' "${subcommands[@]}" | grep "^$prefix" | sort)" ] ||
  fail "cambrel $prefix<Tab> does not offer exactly the subcommands that start so"

for sub in "${subcommands[@]}"; do
  offered="$(complete_words "$sub" "-")"
  while read -r option; do
    grep -qx -- "$option" <<<"$offered" || fail "cambrel $sub -<Tab> does not offer $option"
  done < <("$cambrel" "$sub" --help | help_options | cut -d' ' -f1)
done

# The values offered for the lists, each tried on the program.
mapfile -t countries < <(complete_words solve --exporter "")
[ "${#countries[@]}" -gt 1 ] || fail "cambrel solve --exporter <Tab> offers no countries"
[ "$(complete_words solve --importer "")" = "$(printf '%s\n' "${countries[@]}")" ] ||
  fail "the importer's countries differ from the exporter's"
for country in "${countries[@]}"; do
  other="${countries[0]}"
  [ "$other" != "$country" ] || other="${countries[1]}"
  "$cambrel" solve --exporter "$country" --importer "$other" --format text >/dev/null ||
    fail "the offered country $country is refused by cambrel solve"
done
mapfile -t days < <(complete_words solve --days "")
[ "${#days[@]}" -gt 1 ] || fail "cambrel solve --days <Tab> offers no payment days"
for day in "${days[@]}"; do
  "$cambrel" solve --days "$day" --format text >/dev/null || fail "the offered payment days $day are refused"
done
# A value the lists do not hold is refused, so the checks above are not vacuous.
if "$cambrel" solve --exporter Atlantis --format text >/dev/null 2>&1; then fail "cambrel accepts any country"; fi
if "$cambrel" solve --days 45 --format text >/dev/null 2>&1; then fail "cambrel accepts any payment days"; fi
[ -z "$(complete_words solve --spot "")" ] || fail "a number is completed with words"
echo "completion offers ${#subcommands[@]} subcommands, their options, ${#countries[@]} countries and ${#days[@]} payment days"
