#!/usr/bin/env bash
# Whatever a client asks over the accessibility bus is answered: the real program on a private
# X server with a window manager, a private session bus and its accessibility bus, and a
# client (atspi_fuzz.py) that walks every page and asks every method of every interface of
# every object, with boundary and random arguments from a fixed seed, each call under a time
# limit. It fails on a crash, a call left unanswered, a spinning program or a wrong count, and
# prints the one call that reproduces it.
# Usage: atspi_fuzz.sh PROGRAM [SEED]
set -u
program=$1
seed=${2:-2025}
here=$(dirname "$0")
. "$here/private_session.sh"

session_needs Xvfb openbox dbus-daemon xdotool xprop /usr/libexec/at-spi-bus-launcher
# The client speaks D-Bus through GLib's introspection (Debian's python3-gi).
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || {
  echo "SKIP: python3-gi is not installed (scripts/install-deps test installs it)"
  exit 77
}

session_start
# The accessibility bus, on the session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  "$program" 2>"$work/program.err" </dev/null &
program_pid=$!
pids+=($program_pid)

"$python" "$here/atspi_fuzz.py" --pid "$program_pid" --seed "$seed"
status=$?
if [ $status -ne 0 ]; then
  echo "  the program's stderr:"
  grep -v '^QSpiApplication::' "$work/program.err" | tail -5 | sed 's/^/    /'
fi
exit $status
