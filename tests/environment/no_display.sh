#!/usr/bin/env bash
# Where no window can open, the program says in one sentence that it needs a graphical
# desktop, then why (its own words, or the reason Qt gave), and ends with status 1 instead
# of Qt's abort. Asked for its help or its version it answers on stdout and needs no display;
# started with a word that neither it nor Qt reads, it says so in one line and ends with
# status 2, needing no display either.
# Usage: no_display.sh PROGRAM VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A runtime directory of our own, where no Wayland compositor has its socket.
mkdir -m 700 "$work/runtime"
failures=0
sentence='ΚΑΛΟΖΩΝ: το πρόγραμμα χρειάζεται γραφικό περιβάλλον (επιφάνεια εργασίας) και δεν βρήκε κανένα.'

fail() {
  echo "FAIL $*"
  sed 's/^/    stdout: /' "$work/out"
  sed 's/^/    stderr: /' "$work/err"
  failures=$((failures + 1))
}

# Runs the program with no display of any kind: `run [ENV-ARGUMENTS] -- [ARGUMENTS]`, the
# environment as `env` arguments, then the program's own. Leaves $status, $work/out, $work/err.
run() {
  local environment=()
  while [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$work/runtime" "${environment[@]}" \
    timeout 60 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

# One start that cannot show a window: a name, a pattern that a line after the sentence
# matches (the reason), then what `run` takes.
refuses() {
  local name=$1 reason=$2
  shift 2
  run "$@"
  if [ "$status" -ne 1 ]; then
    fail "$name: status $status, not 1"
  elif [ "$(head -n 1 "$work/err")" != "$sentence" ]; then
    fail "$name: stderr does not begin with the sentence"
  elif ! tail -n +2 "$work/err" | grep -q -- "$reason"; then
    fail "$name: no reason matching \"$reason\" after the sentence"
  elif [ -s "$work/out" ]; then
    fail "$name: wrote on stdout"
  else
    echo "ok   $name: status 1: $(tail -n +2 "$work/err" | grep -m 1 -- "$reason")"
  fi
}

refuses "no display at all" "DISPLAY και WAYLAND_DISPLAY δεν έχουν τιμή" --
refuses "X11 asked for, no DISPLAY" "μεταβλητή περιβάλλοντος DISPLAY δεν έχει τιμή" \
  QT_QPA_PLATFORM=xcb --
refuses "X11 asked for on the command line, no DISPLAY" \
  "μεταβλητή περιβάλλοντος DISPLAY δεν έχει τιμή" -- -platform xcb
refuses "Wayland asked for, no WAYLAND_DISPLAY" \
  "μεταβλητή περιβάλλοντος WAYLAND_DISPLAY δεν έχει τιμή" QT_QPA_PLATFORM=wayland --
# -reverse is Qt's option, not -r -e -v …: it does not ask for the version.
refuses "Qt's -reverse, no display" "DISPLAY και WAYLAND_DISPLAY δεν έχουν τιμή" -- -reverse
# Displays that are named but have no server behind them.
refuses "DISPLAY names no server" "could not connect to display :4093" DISPLAY=:4093 --
refuses "DISPLAY names no server, Greek settings" "could not connect to display :4093" \
  DISPLAY=:4093 LANG=el_GR.UTF-8 LC_ALL=el_GR.UTF-8 --
refuses "-display names no server" "could not connect to display :4093" -- -display :4093
refuses "WAYLAND_DISPLAY names no compositor" "Failed to create wl_display" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kalozon-no-such-compositor --
# Platforms that Qt judges itself.
refuses "an unknown platform" "no Qt platform plugin could be initialized" \
  QT_QPA_PLATFORM=bogus --
refuses "an unknown platform on the command line" "no Qt platform plugin could be initialized" \
  -- -platform bogus
# Qt's options, with their values, get as far as Qt.
refuses "Qt's options with values, then an unknown platform" \
  "no Qt platform plugin could be initialized" \
  -- -qwindowtitle ΚΑΛΟΖΩΝ --style=Fusion -session 1 -platform bogus
refuses "a framebuffer that is not there" "Failed to open framebuffer /nonexistent/fb0" \
  QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 --

# Words that neither the program nor Qt reads: status 2 and one line on stderr that names the
# word, before any display is looked for. `mistaken NAME LINE ARGUMENTS…`.
mistaken() {
  local name=$1 line=$2
  shift 2
  run -- "$@"
  if [ "$status" -ne 2 ]; then
    fail "$name: status $status, not 2"
  elif [ "$(cat "$work/err")" != "$line" ] || [ "$(wc -l <"$work/err")" -ne 1 ]; then
    fail "$name: stderr is not the one line \"$line\""
  elif [ -s "$work/out" ]; then
    fail "$name: wrote on stdout"
  else
    echo "ok   $name: status 2: $line"
  fi
}

see='Δείτε «ΚΑΛΟΖΩΝ --help».'
mistaken "an unknown option" "ΚΑΛΟΖΩΝ: άγνωστη επιλογή «--no-such-option». $see" \
  --no-such-option
mistaken "an unknown single-dash word" "ΚΑΛΟΖΩΝ: άγνωστη επιλογή «-nosuchword». $see" -nosuchword
mistaken "a stray argument" "ΚΑΛΟΖΩΝ: απρόσμενο όρισμα «menu.txt». $see" menu.txt
# Qt takes -platform's value only as the next word.
mistaken "-platform=NAME" "ΚΑΛΟΖΩΝ: άγνωστη επιλογή «-platform=offscreen». $see" \
  -platform=offscreen
mistaken "Qt's option without its value" "ΚΑΛΟΖΩΝ: η επιλογή «-session» θέλει μια τιμή. $see" \
  -reverse -session
# A mistake after Qt's options and their values, and before the help, is still told.
mistaken "a stray argument among good words" "ΚΑΛΟΖΩΝ: απρόσμενο όρισμα «menu.txt». $see" \
  -reverse -style Fusion menu.txt --help

# Questions answered on stdout with status 0 and nothing on stderr, with no display at all.
answers() {
  local name=$1
  shift
  run -- "$@"
  if [ "$status" -ne 0 ]; then
    fail "$name: status $status, not 0"
    return 1
  elif [ -s "$work/err" ]; then
    fail "$name: said something on stderr"
    return 1
  fi
}

for arguments in --help -h "-platform offscreen --help" "-reverse -h"; do
  # shellcheck disable=SC2086 # the words are the arguments
  answers "$arguments" $arguments || continue
  if [ "$(head -n 1 "$work/out")" != 'Χρήση: ΚΑΛΟΖΩΝ [επιλογές]' ]; then
    fail "$arguments: the help does not begin with the usage"
  elif ! grep -q '^  -h, --help  ' "$work/out" || ! grep -q '^  -v, --version  ' "$work/out"; then
    fail "$arguments: the help does not list -h, --help and -v, --version"
  else
    echo "ok   $arguments: the help, $(wc -l <"$work/out") lines"
  fi
done

# Qt's options before the question, with their values as the next word or after =.
for arguments in --version -v "-platform offscreen --version" "-name other -v" \
  "--qwindowgeometry 640x480 -stylesheet=kalozon.qss -v"; do
  # shellcheck disable=SC2086 # the words are the arguments
  answers "$arguments" $arguments || continue
  if [ "$(cat "$work/out")" != "ΚΑΛΟΖΩΝ $version" ] || [ "$(wc -l <"$work/out")" -ne 1 ]; then
    fail "$arguments: not the one line \"ΚΑΛΟΖΩΝ $version\""
  else
    echo "ok   $arguments: $(cat "$work/out")"
  fi
done

[ "$failures" -eq 0 ]
