#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Checks the installed manual page cambrel(1) against the installed program:
# it renders without a warning, and it covers the window, every subcommand
# that `cambrel --help` lists with every option of `cambrel SUBCOMMAND
# --help` and an example, and the exit status.
#
# usage: check_manpage.sh ROOT   (an unpacked package)
set -euo pipefail
root="$1"
cambrel="$root/usr/bin/cambrel"
page="$root/usr/share/man/man1/cambrel.1.gz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "cambrel(1): $*"; exit 1; }
# shellcheck source=packaging/help_texts.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../packaging/help_texts.sh"

# As Lintian renders it, then with every groff warning on.
for warnings in --warnings --warnings=all; do
  MANWIDTH=80 LC_ALL=C.UTF-8 man "$warnings" -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$work/err"
  [ ! -s "$work/err" ] || { cat "$work/err"; fail "warnings when rendered with man $warnings"; }
done
MANWIDTH=80 LC_ALL=C man -l "$page" 2>"$work/err" | col -bx >"$work/text"
[ ! -s "$work/err" ] || { cat "$work/err"; fail "messages when rendered"; }

# The text of one section, headings at the left margin.
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/text"; }
for name in NAME SYNOPSIS DESCRIPTION OPTIONS WINDOW SUBCOMMANDS "EXIT STATUS" EXAMPLES; do
  [ -n "$(section "$name" | tr -d '[:space:]')" ] || fail "no section $name"
done
section WINDOW | grep -q "Traders" || fail "the WINDOW section does not describe the modes"
for code in 0 1 2; do
  section "EXIT STATUS" | grep -Eq "^ +$code +[a-z]" || fail "exit status $code is not described"
done

mapfile -t subcommands < <("$cambrel" --help | help_subcommands)
[ "${#subcommands[@]}" -gt 0 ] || fail "cambrel --help lists no subcommands"
section SUBCOMMANDS >"$work/subcommands"
for sub in "${subcommands[@]}"; do
  # The subsection of this subcommand: from its heading to the next one.
  awk -v heading="   cambrel $sub" '/^   [^ ]/ { inside = ($0 == heading); next } inside' \
    "$work/subcommands" >"$work/sub"
  [ -s "$work/sub" ] || fail "no subsection for cambrel $sub"
  while read -r option; do
    grep -Eq -- "^ +(-[^ ,]+, )*$option( |,|$)" "$work/sub" || fail "cambrel $sub: option $option is missing"
  done < <("$cambrel" "$sub" --help | help_options | cut -d' ' -f1)
  section EXAMPLES | grep -Eq "(^|[|] *|[$] )cambrel $sub( |$)" || fail "no example of cambrel $sub"
done
echo "cambrel(1) renders cleanly and covers the window and ${#subcommands[@]} subcommands: ${subcommands[*]}"
