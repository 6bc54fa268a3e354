#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Renders the installed theme icons from the window icon in resources/
# (needs ImageMagick with SVG support). The results are committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$here/../resources"
icons="$here/icons"
cp "$src/cambrel.svg" "$icons/org.cambrel.Cambrel.svg"
for s in 16 32; do
  mkdir -p "$icons/$s" && cp "$src/cambrel-$s.png" "$icons/$s/org.cambrel.Cambrel.png"
done
for s in 48 64 128 256; do
  mkdir -p "$icons/$s"
  /usr/bin/convert -background none -density $((72 * s / 32)) "$src/cambrel.svg" -resize "${s}x${s}" \
    "$icons/$s/org.cambrel.Cambrel.png"
done
