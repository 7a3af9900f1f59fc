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
work=$(mktemp -d)
pids=()

cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb openbox dbus-daemon xdotool xprop /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed (scripts/install-deps test installs it)"
    exit 77
  }
done
# The client speaks D-Bus through GLib's introspection (Debian's python3-gi).
python=/usr/bin/python3
"$python" -c 'from gi.repository import Gio' 2>/dev/null || {
  echo "SKIP: python3-gi is not installed (scripts/install-deps test installs it)"
  exit 77
}

# A display of our own, with a window manager that gives the program's window the focus.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
mkdir -m 700 "$work/runtime" "$work/home"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"

# A session bus of our own, and the accessibility bus beside it.
dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=4 \
  4>"$work/bus.address" 2>"$work/dbus.log" &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
[ -s "$work/bus.address" ] || { echo "the session bus did not start"; cat "$work/dbus.log"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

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
