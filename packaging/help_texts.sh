# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Reading the program's help texts, for the scripts that make the manual page
# and the completion and for the tests that check them. Sourced, not run.

# help_subcommands: the subcommands of `cambrel --help` on standard input,
# one a line: the names in its "Subcommands:" block.
help_subcommands() {
  awk '/^Subcommands:/ { inside = 1; next } inside && /^$/ { exit } inside && /^ +[a-z]/ { print $1 }'
}

# help_options: the options of a help text on standard input, one a line as
# "NAME VALUE", VALUE the placeholder of an option that takes one, else
# empty: "  -h, --help  ..." gives "-h" and "--help", "  --seed <seed>  ..."
# gives "--seed seed".
help_options() {
  awk '/^Options:/ { inside = 1; next } inside && /^[^ ]/ { exit }
    inside && /^ +-/ {
      line = $0; sub(/^ +/, "", line); sub(/   .*$/, "", line)   # the option column only
      value = ""
      if (match(line, /<[^>]+>/)) value = substr(line, RSTART + 1, RLENGTH - 2)
      n = split(line, parts, /, /)
      for (i = 1; i <= n; i++) { name = parts[i]; sub(/ .*$/, "", name); print name, value }
    }'
}
