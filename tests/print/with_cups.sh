#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
#
# with_cups.sh COMMAND [ARGS...]
#
# Runs COMMAND with a real print spooler of its own: a private cupsd that
# listens on a free loopback port only, keeps its whole configuration,
# spool, cache and logs in a temporary folder, and has one cups-pdf queue,
# made the default. The server is stopped and the folder removed however
# COMMAND ends.
#
# COMMAND sees:
#   CUPS_SERVER            127.0.0.1:PORT, so libcups (and Qt) use this server
#   CAMBREL_PRINT_QUEUE    the queue's name, the default printer
#   CAMBREL_PRINT_OUT      the folder where cups-pdf puts each job's PDF
#   CAMBREL_PRINT_URI      the queue's device, for more queues of the same kind
#   CAMBREL_PRINT_PPD      and its driver
#
# cups-pdf reads its configuration from /etc/cups only, so the queue's
# output folder is set in a file /etc/cups/cups-pdf-<instance>.conf of a
# name used by this run alone, removed again at the end.
#
# Starting cupsd and adding a queue needs root. Not root and no
# password-less sudo: exit 77, which CTest reports as skipped.
# Set CAMBREL_KEEP_CUPS=1 to keep the folder (logs) for a look afterwards.
set -uo pipefail

skip() {
  printf 'SKIP: %s\n' "$*" >&2
  exit 77
}
fail() {
  printf 'with_cups.sh: %s\n' "$*" >&2
  exit 1
}

[ "$#" -gt 0 ] || fail "usage: with_cups.sh COMMAND [ARGS...]"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
  else
    skip "the CUPS printing test needs root (or password-less sudo) to start cupsd and add a queue"
  fi
fi

cupsd=/usr/sbin/cupsd
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for need in "$cupsd" "$backend" "$ppd"; do
  [ -e "$need" ] || fail "$need is missing: install cups, printer-driver-cups-pdf (scripts/setup does)"
done
for tool in lpadmin lpstat cupsenable; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing: install cups-client (scripts/setup does)"
done

dir="$(mktemp -d "${TMPDIR:-/tmp}/cambrel-cups.XXXXXX")" || fail "cannot make a temporary folder"
# The filters run as the lp user and must reach the spooled files.
chmod 0755 "$dir"
instance="cambrel$$x${RANDOM}"
# A run that was killed outright left its file behind.
for old in /etc/cups/cups-pdf-cambrel*x*.conf; do
  [ -e "$old" ] || continue
  pid="${old#/etc/cups/cups-pdf-cambrel}"
  pid="${pid%%x*}"
  kill -0 "$pid" 2>/dev/null || "${as_root[@]}" rm -f "$old"
done
queue=CambrelPDF
pdfconf="/etc/cups/cups-pdf-$instance.conf"
cupsd_pid=

# shellcheck disable=SC2317  # run by the trap
cleanup() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    "${as_root[@]}" kill -TERM "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do
      "${as_root[@]}" kill -0 "$cupsd_pid" 2>/dev/null || break
      sleep 0.1
    done
    "${as_root[@]}" kill -KILL "$cupsd_pid" 2>/dev/null
  fi
  "${as_root[@]}" rm -f "$pdfconf"
  if [ "${CAMBREL_KEEP_CUPS:-}" = 1 ]; then
    printf 'with_cups.sh: kept %s\n' "$dir" >&2
  else
    "${as_root[@]}" rm -rf "$dir"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$dir/etc" "$dir/log" "$dir/out" "$dir/tmp" || fail "cannot fill $dir"
# cupsd wants its temporary folder to exist; the filters write there as lp.
if ! "${as_root[@]}" chgrp lp "$dir/tmp" || ! "${as_root[@]}" chmod 1770 "$dir/tmp"; then
  fail "cannot prepare $dir/tmp"
fi

cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
FileDevice No
EOF

cat >"$dir/pdf.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
Log $dir/log
Grp root
EOF
"${as_root[@]}" install -m 0644 "$dir/pdf.conf" "$pdfconf" || fail "cannot write $pdfconf"

# Clients: this server only, and no default taken from the environment.
unset LPDEST PRINTER
export CUPS_SERVERROOT="$dir/client"
mkdir -p "$CUPS_SERVERROOT"

started=
for _ in 1 2 3 4 5 6 7 8; do
  port=$((20000 + RANDOM % 40000))
  cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel warn
Listen 127.0.0.1:$port
ServerName 127.0.0.1
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultEncryption Never
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  "${as_root[@]}" "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    >>"$dir/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER="127.0.0.1:$port"
  for _ in $(seq 50); do
    if ! kill -0 "$cupsd_pid" 2>/dev/null; then
      break
    fi
    if lpstat -r 2>/dev/null | grep -q 'is running'; then
      started=1
      break
    fi
    sleep 0.1
  done
  [ -n "$started" ] && break
  # Most likely the port was taken; try another.
  "${as_root[@]}" kill -TERM "$cupsd_pid" 2>/dev/null
  wait "$cupsd_pid" 2>/dev/null
  cupsd_pid=
done
if [ -z "$started" ]; then
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
  fail "cupsd did not start"
fi

uri="cups-pdf:/$instance"
# lpadmin's notes (printer drivers are deprecated) go to the log.
if ! lpadmin -p "$queue" -E -v "$uri" -P "$ppd" 2>>"$dir/log/lpadmin.out" ||
  ! lpadmin -d "$queue" 2>>"$dir/log/lpadmin.out" || ! cupsenable "$queue"; then
  cat "$dir/log/lpadmin.out" "$dir/log/error_log" >&2 2>/dev/null
  fail "cannot add the cups-pdf queue"
fi

export CAMBREL_PRINT_QUEUE="$queue"
export CAMBREL_PRINT_OUT="$dir/out"
export CAMBREL_PRINT_URI="$uri" CAMBREL_PRINT_PPD="$ppd"
"$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  printf '\nwith_cups.sh: the command failed (%s); the spooler logs:\n' "$status" >&2
  cat "$dir/log/error_log" >&2 2>/dev/null
  for log in "$dir"/log/cups-pdf*_log; do
    [ -f "$log" ] && cat "$log" >&2
  done
fi
exit "$status"
