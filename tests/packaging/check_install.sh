#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Installs Cambrel into a scratch folder, validates its desktop entry and
# AppStream metainfo, builds the Debian package, unpacks it into a scratch
# root and starts the binary from there on the offscreen platform.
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
  share/icons/hicolor/256x256/apps/org.cambrel.Cambrel.png; do
  [ -s "$stage/$f" ] || { echo "missing after install: $f"; exit 1; }
done

echo "== desktop-file-validate"
desktop-file-validate "$stage/share/applications/org.cambrel.Cambrel.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$stage/share/metainfo/org.cambrel.Cambrel.metainfo.xml"

echo "== cpack"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null)
deb="$(ls "$work"/packages/cambrel_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
  grep -q "$dep" <<<"$depends" || { echo "the package does not depend on $dep"; exit 1; }
done

echo "== start the packaged binary"
dpkg-deb -x "$deb" "$work/root"
[ -x "$work/root/usr/bin/cambrel" ] || { echo "no binary in the package"; exit 1; }
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen CAMBREL_QUIT_AFTER_START=1 timeout 60 "$work/root/usr/bin/cambrel"
echo "installed binary started and quit cleanly"
