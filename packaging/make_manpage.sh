#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Writes the manual page cambrel(1) from the program's own help texts, with
# help2man: the overview of `cambrel --help`, then every subcommand it lists
# with the text of `cambrel SUBCOMMAND --help`, and the window described by
# WINDOW_ROFF (paragraphs made from the AppStream description). A subcommand
# added to the program appears in the page without a change here.
#
# usage: make_manpage.sh CAMBREL WINDOW_ROFF OUT
set -euo pipefail
cambrel="$1"
window="$2"
out="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shellcheck source=packaging/help_texts.sh
. "$(dirname "${BASH_SOURCE[0]}")/help_texts.sh"

overview="$("$cambrel" --help)"
mapfile -t subcommands < <(help_subcommands <<<"$overview")
[ "${#subcommands[@]}" -gt 0 ] || { echo "make_manpage.sh: no subcommands in cambrel --help" >&2; exit 1; }

# One help text in the shape help2man reads:
#  - the usage line of each subcommand becomes an "or:" line of the synopsis;
#  - "Exit status:" becomes its own section, and the examples are shown
#    as commands ("$ " lines, set in a fixed font);
#  - each subcommand becomes a section "*Subcommand NAME*" with its
#    description and options (its "Options:" heading dropped, so its options
#    stay with it rather than joining the program's own).
{
  head -n 1 <<<"$overview"
  for sub in "${subcommands[@]}"; do
    usage="$("$cambrel" "$sub" --help | head -n 1)"
    echo "  or:  ${usage#Usage: }"
  done
  # The overview up to its exit status, the subcommands, then the rest.
  tail -n +2 <<<"$overview" | sed '/^Exit status:/,$d'
  for sub in "${subcommands[@]}"; do
    echo "*Subcommand $sub*"
    "$cambrel" "$sub" --help | tail -n +2 | grep -v '^Options:$'
    echo
  done
  sed -n '/^Exit status:/,$p' <<<"$overview" | awk '
    /^Exit status:/ { print "*Exit status*"; next }
    /^Examples:/    { examples = 1; print; next }
    examples && /^  [^ ]/ { sub(/^  /, "  $ "); print; next }
    { print }'
} >"$work/help.txt"

# help2man runs the program for --help and --version; this stand-in answers
# with the text above, and the version from the program itself.
printf '#!/bin/sh\ncase "$1" in\n  --help) cat "%s" ;;\n  --version) exec "%s" --version ;;\nesac\n' \
  "$work/help.txt" "$cambrel" >"$work/cambrel"
chmod +x "$work/cambrel"
printf '[WINDOW]\n' >"$work/include"
cat "$window" >>"$work/include"

help2man --no-info --section=1 --manual="User Commands" \
  --name="covered interest arbitrage exercises for traders and treasurers" \
  --include="$work/include" "$work/cambrel" >"$work/page"

# The subcommands' sections become subsections of one SUBCOMMANDS section;
# the examples are set without filling, as they are typed.
awk '
  /^\.SH "SUBCOMMAND / {
    name = tolower(substr($0, length(".SH \"SUBCOMMAND ") + 1)); sub(/"$/, "", name)
    if (!started) { print ".SH SUBCOMMANDS"; started = 1 }
    print ".SS \"cambrel " name "\""
    next
  }
  /^\.SH / { examples = ($0 == ".SH EXAMPLES") }
  examples && (/^\.IP$/ || /^\.br$/) { next }
  /^\\f\(CW\$ / { print ".PP"; print ".nf"; print; print ".fi"; next }
  { print }' "$work/page" >"$out"
