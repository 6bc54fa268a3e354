#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Installs Cambrel into a scratch folder, validates its desktop entry and
# AppStream metainfo, builds the Debian package, checks it with Lintian,
# unpacks it into a scratch root, checks the manual page, the shell
# completion and the copyright file there, and starts the binary from there
# on the offscreen platform.
#
# usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "== cmake --install"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$work/stage/usr"
for f in bin/cambrel \
  share/applications/org.cambrel.Cambrel.desktop \
  share/metainfo/org.cambrel.Cambrel.metainfo.xml \
  share/icons/hicolor/scalable/apps/org.cambrel.Cambrel.svg \
  share/icons/hicolor/16x16/apps/org.cambrel.Cambrel.png \
  share/icons/hicolor/32x32/apps/org.cambrel.Cambrel.png \
  share/icons/hicolor/48x48/apps/org.cambrel.Cambrel.png \
  share/icons/hicolor/256x256/apps/org.cambrel.Cambrel.png \
  share/doc/cambrel/copyright \
  share/doc/cambrel/changelog.gz \
  share/man/man1/cambrel.1.gz \
  share/bash-completion/completions/cambrel; do
  [ -s "$stage/$f" ] || { echo "missing after install: $f"; exit 1; }
done

echo "== desktop-file-validate"
desktop-file-validate "$stage/share/applications/org.cambrel.Cambrel.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$stage/share/metainfo/org.cambrel.Cambrel.metainfo.xml"

echo "== screenshots"
# The metainfo's pictures are the README's (docs/), published under
# CAMBREL_SCREENSHOT_BASE_URL; without that address it lists none.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
base="$(sed -n 's/^CAMBREL_SCREENSHOT_BASE_URL:STRING=//p' "$build/CMakeCache.txt")"
metainfo="$stage/share/metainfo/org.cambrel.Cambrel.metainfo.xml"
mapfile -t pictures < <(sed -n 's/.*<image>@CAMBREL_SCREENSHOT_BASE_URL@\(.*\)<\/image>.*/\1/p' \
  "$source_dir/packaging/org.cambrel.Cambrel.metainfo.xml.in")
[ "${#pictures[@]}" -gt 0 ] || { echo "the metainfo template names no screenshot"; exit 1; }
for picture in "${pictures[@]}"; do
  [ -s "$source_dir/docs/$picture" ] || { echo "screenshot $picture is not in docs/"; exit 1; }
  if [ -n "$base" ]; then
    grep -qF "<image>${base%/}/$picture</image>" "$metainfo" || { echo "no link to $picture under $base"; exit 1; }
  fi
done
if [ -z "$base" ] && grep -q '<screenshots>' "$metainfo"; then
  echo "screenshots listed without CAMBREL_SCREENSHOT_BASE_URL"
  exit 1
fi

echo "== cpack"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null)
deb="$(ls "$work"/packages/cambrel_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
  grep -q "$dep" <<<"$depends" || { echo "the package does not depend on $dep"; exit 1; }
done

echo "== lintian"
# Every error and warning fails, and so does an override that matches
# nothing; an override must say why in a comment above it.
lintian_out="$work/lintian.txt"
status=0
lintian --fail-on error,warning --display-info "$deb" >"$lintian_out" 2>"$work/lintian.err" || status=$?
cat "$lintian_out"
grep -v '^running with root privileges' "$work/lintian.err" >&2 || true
[ "$status" -eq 0 ] || { echo "lintian failed (exit $status)"; exit 1; }
if grep -E '(unused|mismatched)-override' "$lintian_out"; then
  echo "an override no longer matches what lintian reports"
  exit 1
fi

dpkg-deb -x "$deb" "$work/root"
overrides="$work/root/usr/share/lintian/overrides/cambrel"
if [ -f "$overrides" ]; then
  awk '/^#/ { reason = 1; next } /^[^[:space:]]/ { if (!reason) { print "override without a reason: " $0; bad = 1 } }
    /^$/ { reason = 0 } END { exit bad }' "$overrides"
fi

here="$(dirname "${BASH_SOURCE[0]}")"
echo "== manual page"
bash "$here/check_manpage.sh" "$work/root"
echo "== bash completion"
bash "$here/check_completion.sh" "$work/root"
echo "== copyright"
bash "$here/check_copyright.sh" "$work/root"

echo "== start the packaged binary"
[ -x "$work/root/usr/bin/cambrel" ] || { echo "no binary in the package"; exit 1; }
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen CAMBREL_QUIT_AFTER_START=1 timeout 60 "$work/root/usr/bin/cambrel"
echo "installed binary started and quit cleanly"
