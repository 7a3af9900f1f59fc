#!/usr/bin/env bash
# Without a display the program says in one sentence that it needs a graphical desktop and
# ends with a failure status, instead of Qt's abort.
# Usage: no_display.sh PROGRAM
set -u
program=$1
failures=0

# One case: a name, then the environment as `env` arguments.
check() {
  local name=$1
  shift
  local err status lines
  err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 60 "$program" 2>"$err" </dev/null
  status=$?
  lines=$(wc -l <"$err")
  if [ "$status" -eq 0 ] || [ "$status" -ge 124 ] || [ "$lines" -ne 1 ] ||
    ! grep -q 'χρειάζεται γραφικό περιβάλλον' "$err"; then
    echo "FAIL $name: status $status, $lines line(s) on stderr:"
    sed 's/^/    /' "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name: status $status: $(cat "$err")"
  fi
  rm -f "$err"
}

check "no display at all"
check "X11 asked for, no DISPLAY" QT_QPA_PLATFORM=xcb
check "Wayland asked for, no WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland
# A display that is named but has no server behind it.
check "DISPLAY names no server" DISPLAY=:4093
check "DISPLAY names no server, Greek settings" DISPLAY=:4093 LANG=el_GR.UTF-8 LC_ALL=el_GR.UTF-8

[ "$failures" -eq 0 ]
