#!/usr/bin/env bash
# The real program on a private X server: two copies at once do not disturb each other, and a
# read-only, missing or unset home changes nothing: the program starts, shows its screen,
# says nothing on stderr and writes nothing into the home. Qt's -display serves as well as
# DISPLAY, and the window class is in ASCII.
# Usage: desktop.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
failures=0
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# A display of our own: Xvfb picks a free number and writes it to fd 3. It must not reset
# whenever its last client leaves: a copy started in that moment could not connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# Nor does a Wayland session around the test lead Qt to Wayland.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The program's screens on view, a line of `xwininfo -tree` each (each copy also has a 1 x 1
# leader window), and their number. xwininfo prints the Greek title as it is only in a UTF-8
# locale, which a new machine's login need not have set.
screens() { LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep '"ΚΑΛΟΖΩΝ": (.* 1024x768+'; }
windows() { screens | wc -l; }

# Waits until `windows` is $1; a bound against hanging, not a speed target.
await_windows() {
  for _ in $(seq 300); do
    [ "$(windows)" -eq "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

# Starts the program: `start NAME [ENV-ARGUMENTS] [-- ARGUMENTS]`, the environment as `env`
# arguments, then the program's own; its stderr goes to $work/NAME.err.
start() {
  local name=$1 environment=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  env "${environment[@]}" "$program" "$@" 2>"$work/$name.err" </dev/null &
  pids+=($!)
  last=$!
}

stop() {
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

quiet() { [ -s "$work/$1.err" ] && fail "$1: said on stderr: $(head -5 "$work/$1.err")"; }

# The font library alone, in the same kind of empty home, before the program is judged: where
# the system's font cache is older than a font folder, fontconfig itself writes a private
# cache into every home (or complains where it cannot), and every program that draws text
# would seem to.
mkdir "$work/font-home"
said=$(env HOME="$work/font-home" fc-list 2>&1 >/dev/null)
if [ -n "$said" ] || [ -n "$(ls -A "$work/font-home")" ]; then
  echo "FAIL the system's font cache is stale: fontconfig alone, in an empty home, ${said:+said \"$said\" and }wrote $(find "$work/font-home" -mindepth 1 -type f | head -3 | tr '\n' ' ')"
  echo "     This is the machine's fault, not the program's; mend it with: sudo fc-cache -s"
  exit 1
fi
rm -rf "$work/font-home"
echo "ok   the font library alone writes nothing into an empty home"

# Two copies with the same home.
mkdir "$work/shared-home"
start first HOME="$work/shared-home"
first=$last
start second HOME="$work/shared-home"
second=$last
if await_windows 2; then
  echo "ok   two copies: both windows on view"
else
  fail "two copies: $(windows) window(s) on view"
fi
stop "$first"
if await_windows 1 && kill -0 "$second" 2>/dev/null; then
  echo "ok   two copies: the second runs on when the first is stopped"
else
  fail "two copies: the second did not survive the first"
fi
stop "$second"
quiet first
quiet second
[ -z "$(ls -A "$work/shared-home")" ] || fail "two copies wrote into the home: $(ls -A "$work/shared-home")"

# Homes that cannot be written, do not exist, or are not named.
mkdir "$work/read-only-home"
chmod 555 "$work/read-only-home"
for case in read-only missing unset; do
  case $case in
  read-only) start "$case" HOME="$work/read-only-home" ;;
  missing) start "$case" HOME="$work/no/such/home" ;;
  unset) start "$case" -u HOME ;;
  esac
  pid=$last
  if await_windows 1 && kill -0 "$pid" 2>/dev/null; then
    echo "ok   $case home: the start screen is on view"
  else
    fail "$case home: no window ($(windows)), or the program ended"
  fi
  stop "$pid"
  await_windows 0
  quiet "$case"
done
[ -z "$(ls -A "$work/read-only-home")" ] || fail "read-only home written: $(ls -A "$work/read-only-home")"
[ ! -e "$work/no" ] || fail "the missing home was created: $(find "$work/no")"

# The display named by Qt's -display instead of DISPLAY.
mkdir "$work/home"
start display -u DISPLAY HOME="$work/home" -- -display "$DISPLAY"
pid=$last
if await_windows 1 && kill -0 "$pid" 2>/dev/null; then
  echo "ok   -display $DISPLAY, no DISPLAY: the start screen is on view"
else
  fail "-display $DISPLAY, no DISPLAY: no window ($(windows)), or the program ended"
fi
stop "$pid"
await_windows 0
quiet display

# The window class, for the window manager and the desktop entry's StartupWMClass: in ASCII,
# as X expects, both parts the program's; Qt's -name still chooses the first.
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086 # the words are the arguments
  start class HOME="$work/home" -- $arguments
  pid=$last
  if await_windows 1; then
    class=$(xprop -id "$(screens | awk '{ print $1; exit }')" WM_CLASS)
    if [ "$class" = "WM_CLASS(STRING) = $expected" ]; then
      echo "ok   window class${arguments:+ with $arguments}: $class"
    else
      fail "window class${arguments:+ with $arguments}: $class, not $expected"
    fi
  else
    fail "window class${arguments:+ with $arguments}: no window ($(windows))"
  fi
  stop "$pid"
  await_windows 0
  quiet class
done <<'CASES'
|"kalozon", "kalozon"
-name other|"other", "kalozon"
CASES

[ "$failures" -eq 0 ]
