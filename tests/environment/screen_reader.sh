#!/usr/bin/env bash
# What a screen reader says of the program, heard through Orca itself: the real program on a
# private X server with a window manager, a private session bus and the accessibility bus,
# driven by keyboard alone from the start screen to the end. Orca's debug file records each
# utterance; after every key the test waits until Orca has said what the person must hear:
# each page's name on arrival, each box's field name and range, the group of the sex buttons,
# the six result lines, and what appears without the focus moving.
# No speech is heard: Orca keeps its speech on but finds no speech server to send it to.
# Usage: screen_reader.sh PROGRAM
set -u
program=$1
# What Orca said is read and counted in characters, whatever locale the login left.
export LC_ALL=C.UTF-8
. "$(dirname "$0")/private_session.sh"

session_needs Xvfb openbox dbus-daemon orca xdotool xprop script
session_start

# Orca writes its debug file through a buffer, but line by line to a terminal: it runs on
# script's terminal, whose record is the log read here. The speech server is never started
# (SPEECHD_CMD), so nothing is heard, while Orca, its speech on, records every utterance.
log="$work/orca.log"
SPEECHD_CMD=/bin/false script -qfec \
  "orca --replace --disable braille --disable main-window --disable splash-window --debug-file /dev/tty" \
  "$log" </dev/null >/dev/null 2>&1 &
pids+=($!)

# What Orca has said, an utterance a line.
utterances() {
  # An utterance of several lines goes on in lines indented under its first.
  [ -f "$log" ] || return 0
  tr -d '\r' <"$log" | awk '
    /SPEECH OUTPUT: \047/ { if (said) print said; sub(/^.*SPEECH OUTPUT: \047/, ""); said = $0; next }
    said && /^                  / { sub(/^ +/, ""); said = said " " $0; next }
    { if (said) print said; said = "" }
    END { if (said) print said }' | sed 's/\x27 \{0,1\}[{[].*$//'
}
heard=0 # the utterances heard so far: each step's first text is one said after them

# hear TEXT...: waits until Orca has said each TEXT, the first after what was heard before,
# each next one in the same utterance as the one before it or a later one; a bound against
# hanging, not a speed target. What is not said ends the test.
hear() {
  local text from=$((heard + 1))
  for text in "$@"; do
    local found=""
    local until=$((SECONDS + 60))
    while :; do
      found=$(utterances | tail -n +"$from" | grep -nF -m1 -- "$text" | cut -d: -f1)
      [ -n "$found" ] || [ "$SECONDS" -ge "$until" ] && break
      sleep 0.2
    done
    if [ -z "$found" ]; then
      echo "FAIL Orca did not say: $text"
      echo "  what it said last:"
      utterances | tail -n 25 | sed 's/^/    /'
      exit 1
    fi
    from=$((from + found - 1))
  done
  heard=$from
}

# Keys as a person types them, on the focused window.
press() { xdotool key --delay 80 "$@"; }
typed() { xdotool type --delay 80 "$1"; }

# Reading a filled box: moving by word and to its ends, and coming back into it. The box
# holds "175" and has the focus, its caret at the end; the box is left with the focus again.
# Orca reads the word, the character or the line at the caret from the box's text, each
# of which the program answers at once.
read_filled_box() {
  # Orca hears of the last digit typed after it echoed its key, and notes the caret where
  # it then finds it: a caret moved in that moment would be taken for one it knows.
  sleep 1
  press ctrl+Left
  hear '175'
  press ctrl+Right
  hear '175'
  press Home
  hear '1'
  press End
  hear 'blank'
  press shift+Tab
  hear 'ΒΑΡΟΣ text'
  press Tab
  hear 'ΥΨΟΣ text' '175 selected'
}

# --- The weekly menu, the lists and the pyramid, heard as a person moves through them -----
# (this block's steps are called from the walk below; each fails on the first thing not said,
# or said where it must not be)

# not_said TEXT...: fails when Orca said any TEXT since the last step's first text.
not_said() {
  local text
  for text in "$@"; do
    if utterances | tail -n +"$mark" | grep -qF -- "$text"; then
      echo "FAIL Orca said what it must not: $text"
      echo "  what it said since:"
      utterances | tail -n +"$mark" | sed 's/^/    /'
      exit 1
    fi
  done
}
# step: notes where a step's speech begins, for not_said and spoken_characters.
step() { mark=$((heard + 1)); }
mark=1
# spoken_characters: how many characters Orca said since the step began.
spoken_characters() { utterances | tail -n +"$mark" | tr -d '\n' | wc -m; }

# The last levels of the pyramid, from the focused box: the last press says it is complete.
pyramid_completed() {
  local level
  for level in 'Φρούτα, όσπρια και ξηροί καρποί, λαχανικά' \
    'Τυρί και γιαούρτι, ελαιόλαδο, καθημερινά' \
    'Γλυκά, αυγά, πουλερικά και ψάρια, εβδομαδιαία'; do
    step
    press space
    hear "$level"
    not_said 'Η πυραμίδα είναι πλήρης'
  done
  press space
  hear 'Κορυφή της πυραμίδας' 'Η πυραμίδα είναι πλήρης'
}

# On the closed menu list: Down opens it, the arrows browse the entries with their places
# and nothing is chosen until Return; the weekly menu then says its title and how to move,
# not the week; Tab reaches the grid, read cell by cell.
menu_browsed_and_week_walked() {
  step
  press Down
  press Down
  hear 'ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ, 1 από 11'
  press Down
  hear 'ΜΕΝΟΥ 1900 ΘΕΡΜΙΔΩΝ, 2 από 11'
  press Up
  hear 'ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ, 1 από 11'
  not_said 'ΔΕΥΤΕΡΑ' 'ΜΕΝΟY 1000 ΘΕΡΜΙΔΩΝ panel'
  step
  press Return
  hear 'ΜΕΝΟΥ 1000 ΘΕΡΜΙΔΩΝ panel' 'Έξοδος push button' 'με τα βέλη'
  not_said 'ΔΕΥΤΕΡΑ' 'ΠΡΩΪΝΟ' 'ΜΕΝΟY'
  echo "characters spoken on arrival at the weekly menu: $(spoken_characters)"
  press Tab
  hear 'Επιστροφή στα  Προτεινόμενα  Μενού push button'
  step
  press Tab
  hear 'ΔΕΥΤΕΡΑ, ΠΡΩΪΝΟ: Πλήρες Γάλα'
  not_said 'ΤΡΙΤΗ'
  step
  press Right
  hear 'ΤΡΙΤΗ, ΠΡΩΪΝΟ: Μανταρίνια'
  not_said 'ΤΕΤΑΡΤΗ' 'ΔΕΥΤΕΡΑ'
  step
  press Down
  hear 'ΤΡΙΤΗ, ΚΟΛΑΤΣΙΟ: Πλήρες γιαούρτι'
  not_said 'ΤΕΤΑΡΤΗ' 'ΔΕΥΤΕΡΑ' 'ΜΕΣΗΜΕΡΙΑΝΟ'
  press Down Down
  hear 'ΤΡΙΤΗ, ΑΠΟΓΕΥΜΑΤΙΝΟ: κενό'
  press shift+Tab
  hear 'Επιστροφή στα  Προτεινόμενα  Μενού push button'
}

# On the closed health list: browsed without a word of advice, closed with Escape choosing
# nothing, browsed again; the advice is said once, after Return.
health_browsed_and_chosen() {
  step
  press Down
  press Down
  hear 'ΕΛΛΙΠΟΒΑΡΗΣ, 1 από 6'
  press Escape
  hear 'ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ'
  not_said 'γιατρό'
  press Down
  press Down
  hear 'ΕΛΛΙΠΟΒΑΡΗΣ, 1 από 6'
  press Down
  hear 'ΦΥΣΙΟΛΟΓΙΚΟΣ, 2 από 6'
  press Up
  hear 'ΕΛΛΙΠΟΒΑΡΗΣ, 1 από 6'
  not_said 'γιατρό'
  step
  press Return
  hear 'Θα πρέπει να επισκεφτείτε τον γιατρό σας. Πιθανότατα'
  not_said 'σας.Πιθανότατα'
}

# --- A visit's errors, arrivals, credits and saved files (the "reader" steps) ---------------
# Each function starts where the walk below calls it and leaves the program as it found it.

# said_since N: the characters Orca has said after the first N utterances, all counted.
said_since() { utterances | tail -n +"$(($1 + 1))" | tr -d '\n' | wc -m; }
# said_within SECONDS TEXT: whether Orca says TEXT after what was heard, within SECONDS.
said_within() {
  local until=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$until" ]; do
    utterances | tail -n +"$((heard + 1))" | grep -qF -- "$2" && return 0
    sleep 0.2
  done
  return 1
}
# measured NAME N: prints what was said after the first N utterances, for the record.
measured() { echo "MEASURE $1: $(said_since "$2") characters spoken"; }
# not_said_since N TEXT: fails when Orca said TEXT after the first N utterances.
not_said_since() {
  if utterances | tail -n +"$(($1 + 1))" | grep -qF -- "$2"; then
    echo "FAIL Orca said, when it must not have: $2"
    utterances | tail -n +"$(($1 + 1))" | sed 's/^/    /'
    exit 1
  fi
}

# In the height box, holding 175: a height out of range is refused, and after the message the
# focus is back in the height box, which is said with its name and range, the rest of the page
# not read again; then 175 again.
reader_error_leads_back() {
  press ctrl+a
  typed 17
  press Tab Tab Tab
  hear 'Υπολογίστε Αποτελέσματα push button'
  press space
  hear 'Error' 'Δώστε ένα ύψος σε εκατοστά από 100 μέχρι 220'
  hear 'OK push button'
  local before=$heard
  press Return
  hear 'ΥΨΟΣ text' 'Δώστε το ύψος σας από 100 εκ. έως  220 εκ.'
  sleep 2
  measured 'after the error box' "$before"
  not_said_since "$before" 'Δώστε την ηλικία σας'
  press ctrl+a
  typed 175
}

# On the results, the page just arrived at: saved as a PDF through the context menu (Shift+F10),
# the save dialog taking the name it proposes; the file is said to be saved, by its name, and
# the focus is back where it was.
reader_pdf_saved() {
  # The menu opens on its first entry, which is said at once; the others as the arrows reach
  # them. A key Qt hands to Orca while Orca is busy is now and then lost on a loaded machine:
  # the menu is asked for again, a few times at most.
  local tries
  for tries in 1 2 3; do
    press shift+F10
    said_within 10 'Εκτύπωση…' && break
    press Escape
    sleep 1
  done
  hear 'Εκτύπωση…'
  press Down
  hear 'Αποθήκευση ως PDF…'
  press Return
  hear 'Αποθήκευση ως PDF'
  sleep 1
  press Return
  hear 'αποθηκεύτηκε στο φάκελο'
  ls "$HOME"/*.pdf >/dev/null 2>&1 || { echo "FAIL no PDF file was written in $HOME"; exit 1; }
}

# On arrival at the credits: every text, the short and the repeated ones too, once, with the
# button that has the focus.
reader_credits_said() {
  local arrived=$1
  hear 'ΠΛΗΡΟΦΟΡΙΕΣ ΣΧΕΤΙΚΑ ΜΕ ΤΗΝ ΕΦΑΡΜΟΓΗ' 'ΑΝΑΖΗΤΗΣΗ ΠΛΗΡΟΦΟΡΙΩΝ ΚΑΙ ΕΙΚΟΝΩΝ' \
    'ΚΑΛΟΖΩΝ 1.00' 'ΠΑΡΑΤΗΡΗΣΗ !!!' 'συμβουλευτείτε πρώτα το γιατρό σας' \
    'Oxford University Press'
  sleep 2
  local teams
  teams=$(utterances | tail -n +"$((arrived + 1))" | grep -o 'Ομάδα ανάπτυξης ΚΑΛΟΖΩΝ' | wc -l)
  [ "$teams" -eq 4 ] || { echo "FAIL the team was named $teams times, not 4"; exit 1; }
  measured 'arrival at the credits' "$arrived"
}

hear 'Screen reader on'

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  "$program" 2>"$work/program.err" </dev/null &
pids+=($!)

# The start screen: the window's name, then the focused exit button.
hear 'ΚΑΛΟΖΩΝ frame' 'Έξοδος push button'
press Tab
hear ' Συνέχεια push button'

# Data entry: the page's name, the hints read with it, the sex buttons' group.
press space
hear 'ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ panel' 'ΦΥΛΟ' 'Άνδρας, 1 από 2' 'Δώστε το φύλο σας'
press Down
hear 'Γυναίκα, 2 από 2'
# Each box, empty, with its field's name and range; the activity legend as it appears.
press Tab
hear 'ΤΙΜΕΣ ΔΡΑΣΤΗΡΙΟΤΗΤΑΣ 1 : αν γυμνάζεστε ελάχιστα ή καθόλου' \
  'ΔΡΑΣΤΗΡΙΟΤΗΤΑ text' 'Δώστε μια δραστηριότητα από 1 - 5'
typed 2
press Tab
hear 'ΗΛΙΚΙΑ text' 'Δώστε την ηλικία σας απο 18 έως 80 ετών'
typed 30
press Tab
hear 'ΒΑΡΟΣ text' 'Δώστε το βάρος σας από 30 έως 300 κιλά'
typed 70
press Tab
hear 'ΥΨΟΣ text' 'Δώστε το ύψος σας από 100 εκ. έως  220 εκ.'
typed 175
read_filled_box
reader_error_leads_back
press Tab Tab Tab
hear 'Υπολογίστε Αποτελέσματα push button'

# The results: the page's name and the six lines, a woman's.
press space
arrival=$heard
hear 'ΑΠΟΤΕΛΕΣΜΑΤΑ panel' \
  '1: Ο Δείκτης Μάζας του Σώματός σας είναι : 22.9 με βάση τα στοιχεία σας.' \
  '2: Το σώμα σας χαρακτηρίζεται :  ΦΥΣΙΟΛΟΓΙΚΟΣ.' \
  '3: Το ιδανικό βάρος για σας είναι : 67  κιλά.' \
  '4: Το ελάχιστο ιδανικό βάρος για σας είναι : 60 κιλά.' \
  '5: Το μέγιστο ιδανικό βάρος για σας είναι : 74  κιλά.' \
  '6: Θα πρέπει να καταναλώνετε περίπου : 2024 θερμίδες κάθε μέρα.' \
  'Έξοδος push button'
sleep 2
measured 'arrival at the results' "$arrival"
reader_pdf_saved

# Back for new data: random numbers appear in the boxes, away from the focus.
press Tab
hear 'Νέα εισαγωγή στοιχείων push button'
press space
hear 'ΕΙΣΑΓΩΓΗ ΣΤΟΙΧΕΙΩΝ panel' 'Υπολογίστε Αποτελέσματα push button'
press Tab
hear 'Τυχαία νούμερα push button'
press space
hear 'ΒΑΡΟΣ 66, ΥΨΟΣ 200, ΗΛΙΚΙΑ 74, ΔΡΑΣΤΗΡΙΟΤΗΤΑ 5'
press shift+Tab
hear 'Υπολογίστε Αποτελέσματα push button'
press space
hear 'ΑΠΟΤΕΛΕΣΜΑΤΑ panel' '1: Ο Δείκτης Μάζας του Σώματός σας είναι : 16.5' \
  'Νέα εισαγωγή στοιχείων push button'

# The suggested menus: the pyramid's levels as they appear, then a menu chosen.
press Tab
hear 'Προτεινόμενα Μενού push button'
press space
hear 'ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ panel' \
  'Πατήστε εδώ για να δείτε την Πυραμίδα της Μεσογειακής Διατροφής push button'
press space
hear 'Βάση της πυραμίδας: καθημερινή σωματική άσκηση'
press space
hear 'Ψωμί, ζυμαρικά, ρύζι, κουσκούς, δημητριακά ολικής άλεσης και πατάτες'
pyramid_completed
press Tab Tab Tab
hear 'ΕΠΙΛΕΞΤΕ ΜΕΝΟΥ'
menu_browsed_and_week_walked
press space
hear 'ΠΡΟΤΕΙΝΟΜΕΝΑ ΜΕΝΟΥ panel'
press shift+Tab shift+Tab
hear 'Επιστροφή στα Αποτελέσματα push button'
press space
hear 'ΑΠΟΤΕΛΕΣΜΑΤΑ panel' '1: Ο Δείκτης Μάζας του Σώματός σας είναι : 16.5'

# The health problems: the advice as it appears beside the list.
press Tab
hear 'Πιθανά προβλήματα υγείας push button'
press space
hear 'ΠΙΘΑΝΑ ΠΡΟΒΛΗΜΑΤΑ ΥΓΕΙΑΣ panel'
press Tab Tab
hear 'ΕΠΙΛΕΞΤΕ ΤΥΠΟ ΣΩΜΑΤΟΣ'
health_browsed_and_chosen

# Out through the exit question to the credits.
press Tab
hear 'Έξοδος push button'
press space
hear 'ΕΞΟΔΟΣ' 'Θέλετε να εγκαταλείψετε το  πρόγραμμα ;'
arrival=$heard
press Return
hear 'ΣΥΝΤΕΛΕΣΤΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ' 'Τέλος push button'
reader_credits_said "$arrival"

# Qt hands each key to the screen reader first and waits a moment for its answer; when
# Orca is busy reading, Qt notes that none came, gives the key to the program as it came,
# and notes the answer that comes late. Anything else said on stderr is the program's.
said=$(grep -v '^QSpiApplication::' "$work/program.err")
if [ -n "$said" ]; then
  echo "FAIL the program said on stderr:"
  head -20 <<<"$said"
  exit 1
fi
