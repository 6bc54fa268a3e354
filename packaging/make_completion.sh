#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Writes the bash completion of cambrel from the program itself: the
# subcommands and options from `cambrel --help` and `cambrel SUBCOMMAND
# --help`, the countries and payment days from the window's own lists
# (printed by completion_words). A subcommand or option added to the program
# is completed without a change here.
#
# usage: make_completion.sh CAMBREL COMPLETION_WORDS OUT
set -euo pipefail
cambrel="$1"
words="$2"
out="$3"

# shellcheck source=packaging/help_texts.sh
. "$(dirname "${BASH_SOURCE[0]}")/help_texts.sh"

overview="$("$cambrel" --help)"
mapfile -t subcommands < <(help_subcommands <<<"$overview")
[ "${#subcommands[@]}" -gt 0 ] || { echo "make_completion.sh: no subcommands in cambrel --help" >&2; exit 1; }

# What a value is completed with: files, the countries, the payment days, or
# nothing (a number or a free text).
value_kind() {
  case "$1 $2" in
    *" file") echo files ;;
    "--exporter "* | "--importer "*) echo countries ;;
    "--days "*) echo payment_days ;;
    *) echo none ;;
  esac
}

# Lines as one single-quoted shell word of blank-separated words.
quote_words() {
  local joined
  joined="$(tr '\n' ' ' | sed 's/ $//')"
  case "$joined" in *"'"*) echo "make_completion.sh: a quote in: $joined" >&2; exit 1 ;; esac
  printf "'%s'" "$joined"
}

{
  cat <<'HEADER'
# bash completion for cambrel(1)
# Generated at build time from cambrel --help, the subcommands' --help and
# the window's country and payment-day lists; do not edit.
HEADER
  echo
  printf '_cambrel_subcommands=%s\n' "$(printf '%s\n' "${subcommands[@]}" | quote_words)"
  printf '_cambrel_countries=%s\n' "$("$words" countries | quote_words)"
  printf '_cambrel_payment_days=%s\n' "$("$words" payment-days | quote_words)"
  printf '_cambrel_top_options=%s\n' "$(help_options <<<"$overview" | cut -d' ' -f1 | quote_words)"
  echo
  echo '# The options of a subcommand.'
  echo '_cambrel_options() {'
  echo '    case "$1" in'
  for sub in "${subcommands[@]}"; do
    printf '        %s) echo %s ;;\n' "$sub" "$("$cambrel" "$sub" --help | help_options | cut -d' ' -f1 | quote_words)"
  done
  echo '    esac'
  echo '}'
  echo
  echo '# What the value of a subcommand'\''s option is completed with; "" when the'
  echo '# option takes no value.'
  echo '_cambrel_value_kind() {'
  echo '    case "$1 $2" in'
  for sub in "${subcommands[@]}"; do
    while read -r name value; do
      [ -n "$value" ] || continue
      printf '        "%s %s") echo %s ;;\n' "$sub" "$name" "$(value_kind "$name" "$value")"
    done < <("$cambrel" "$sub" --help | help_options)
  done
  echo '    esac'
  echo '}'
  cat <<'BODY'

_cambrel() {
    local cur="${COMP_WORDS[COMP_CWORD]}"
    COMPREPLY=()
    if [ "$COMP_CWORD" -eq 1 ]; then
        mapfile -t COMPREPLY < <(compgen -W "$_cambrel_subcommands $_cambrel_top_options" -- "$cur")
        return 0
    fi
    local subcommand="${COMP_WORDS[1]}"
    local option="${COMP_WORDS[COMP_CWORD - 1]}"
    # --option=value: bash splits the word at "=".
    if [ "$option" = "=" ] && [ "$COMP_CWORD" -ge 3 ]; then
        option="${COMP_WORDS[COMP_CWORD - 2]}"
    elif [ "$cur" = "=" ]; then
        cur=""
    fi
    case "$(_cambrel_value_kind "$subcommand" "$option")" in
        files) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); compopt -o filenames 2>/dev/null; return 0 ;;
        countries) mapfile -t COMPREPLY < <(compgen -W "$_cambrel_countries" -- "$cur"); return 0 ;;
        payment_days) mapfile -t COMPREPLY < <(compgen -W "$_cambrel_payment_days" -- "$cur"); return 0 ;;
        none) return 0 ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$(_cambrel_options "$subcommand")" -- "$cur")
    return 0
}
complete -F _cambrel cambrel
BODY
} >"$out"
