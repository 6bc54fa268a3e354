#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# Whether a built program has the test-only switches, on the offscreen
# platform: their variables' names in the binary, and what
# CAMBREL_SCREENSHOT does. With the switches the tour writes its five
# pictures and ends the program; without them the variable is ignored like
# any other, and the window starts as usual (CAMBREL_QUIT_AFTER_START ends
# it after its first paint) and nothing is written.
#
# usage: check_test_switches.sh PROGRAM with|without
set -euo pipefail
program="$1"
expect="$2"
[ "$expect" = with ] || [ "$expect" = without ] || { echo "usage: $0 PROGRAM with|without"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

for name in CAMBREL_SCREENSHOT CAMBREL_STATE_FILE; do
  found=without
  grep -aqF "$name" "$program" && found=with
  [ "$found" = "$expect" ] || { echo "FAIL: $program is $found $name, expected $expect it"; exit 1; }
done
echo "the binary is $expect the switches' names"

shots="$work/shots"
mkdir "$shots"
status=0
if [ "$expect" = with ]; then
  CAMBREL_SCREENSHOT="$shots" timeout 120 "$program" || status=$?
else
  CAMBREL_SCREENSHOT="$shots" CAMBREL_QUIT_AFTER_START=1 timeout 120 "$program" || status=$?
fi
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
written="$(cd "$shots" && find . -type f | sort | tr '\n' ' ')"
if [ "$expect" = with ]; then
  for mode in traders treasurers chart-traders chart-treasurers practice; do
    [ -s "$shots/screenshot-$mode.png" ] || { echo "FAIL: the tour wrote no screenshot-$mode.png ($written)"; exit 1; }
  done
  echo "the screenshot tour wrote $written"
else
  [ -z "$written" ] || { echo "FAIL: a program without the switches wrote $written"; exit 1; }
  echo "the window started and ended as usual; nothing was written"
fi
