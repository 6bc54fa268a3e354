#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Checks that the installed copyright file names the licence of every
# library the installed program links: each library's package must have a
# line "  * PACKAGE: LICENCE" in it, the licence the same as the "Files: *"
# paragraph of that package's own machine-readable copyright file, and a
# License paragraph for each licence named (MIT's is the Expat paragraph). The program's own files are
# under Expat (MIT).
#
# usage: check_copyright.sh ROOT   (an unpacked package)
set -euo pipefail
root="$1"
binary="$root/usr/bin/cambrel"
copyright="$root/usr/share/doc/cambrel/copyright"
fail() { echo "copyright: $*"; exit 1; }

head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "not in the machine-readable format"
awk '/^Files: \*$/{f=1} f && /^License:/{print; exit}' "$copyright" | grep -qx 'License: Expat' ||
  fail "the package's own files are not under Expat"

# The package that holds a linked library, found through the path the
# dynamic loader resolves it to.
package_of() {
  local path="$1" owner
  for candidate in "$path" "$(readlink -f "$path")" "${path#/usr}" "/usr${path}"; do
    owner="$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1)" && [ -n "$owner" ] && {
      echo "$owner"
      return 0
    }
  done
  return 1
}

# The licence of the "Files: *" paragraph of a machine-readable copyright
# file; nothing for a file in another form.
main_licence() {
  head -n 1 "$1" | grep -q '^Format: ' || return 0
  awk '/^Files:[ \t]*\*[ \t]*$/{f=1} f && /^License:/{sub(/^License:[ \t]*/, ""); print; exit}' "$1"
}

mapfile -t needed < <(readelf -d "$binary" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
[ "${#needed[@]}" -gt 0 ] || fail "the program links no shared library?"
declare -A packages=()
while read -r soname _ path _; do
  for lib in "${needed[@]}"; do
    [ "$soname" = "$lib" ] || continue
    case "$soname" in libasan.* | libubsan.*) continue ;; esac  # the sanitizer build's own runtime
    package="$(package_of "$path")" || fail "no package holds $path ($soname)"
    packages[${package%:*}]=1
  done
done < <(ldd "$binary")

for package in "${!packages[@]}"; do
  stated="$(awk -v item="* $package: " '{ line = $0; sub(/^ +/, "", line) }
    index(line, item) == 1 { print substr(line, length(item) + 1) }' "$copyright")"
  [ -n "$stated" ] || fail "the program links $package, which is not named with its licence"
  own="$(main_licence "/usr/share/doc/$package/copyright")"
  if [ -n "$own" ] && [ "$own" != "$stated" ]; then
    fail "$package is under '$own' by its own copyright file, not '$stated'"
  fi
  # Each licence of the expression has its paragraph.
  sed 's/ or /\n/g; s/ and /\n/g; s/[()]//g' <<<"$stated" | while read -r licence; do
    [ "$licence" != MIT ] || licence=Expat # the same licence under its unambiguous name
    grep -qx "License: $licence" "$copyright" || fail "no License paragraph for $licence (of $package)"
  done
  echo "  $package: $stated${own:+ (as its copyright file states)}"
done
echo "the copyright file names the licences of all ${#packages[@]} packages the program links"
