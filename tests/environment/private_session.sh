# Sourced by the tests that hear or ask the real program on a desktop of their own: a private
# X server with a window manager, a session bus and a home of their own, all removed at the
# end (KEEP=1 keeps them and says where). Sets work, pids (stopped at the end, last first),
# DISPLAY, HOME, the XDG folders and DBUS_SESSION_BUS_ADDRESS.
#   session_needs TOOL...   ends the test as skipped (status 77) when a tool is missing
#   session_start           starts the display, the session bus and the window manager
work=$(mktemp -d)
pids=()

cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

session_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "SKIP: $tool is not installed (scripts/install-deps test installs it)"
      exit 77
    }
  done
}

session_start() {
  # A display of our own, with a window manager that gives the program's window the focus.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE SPEECHD_ADDRESS
  mkdir -m 700 "$work/runtime" "$work/home"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"

  # A session bus of our own; the accessibility bus starts on it when it is asked for.
  dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=4 \
    4>"$work/bus.address" 2>"$work/dbus.log" &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
  [ -s "$work/bus.address" ] ||
    { echo "the session bus did not start"; cat "$work/dbus.log"; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
  export DBUS_SESSION_BUS_ADDRESS

  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}
