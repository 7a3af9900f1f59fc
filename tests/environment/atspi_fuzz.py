#!/usr/bin/python3
"""The client of atspi_fuzz.sh: walks the program's pages over the accessibility bus and asks
every object on view every method of every interface it reports, with boundary and random
arguments from a fixed seed, each call under a time limit. The data-entry boxes are also read
by character, word, sentence and line at every offset, holding each text of a table, and the
answers compared with the pieces each text is made of. The first fault ends the run: a call
unanswered (the program then spinning or idle), the program gone, or an answer that
disagrees with the text; it is printed as the one call that reproduces it."""

import argparse
import os
import random
import shlex
import sys
import time

from gi.repository import Gio, GLib

CALL_LIMIT_MS = 2000  # a bound against hanging, not a speed target
ATSPI = "org.a11y.atspi."

# AT-SPI's numbers for the few roles, states and boundaries the walk needs.
ROLE_COMBO_BOX, ROLE_DIALOG, ROLE_PUSH_BUTTON, ROLE_ALERT = 11, 16, 43, 2
STATE_SHOWING = 25
BOUNDARIES = {0: "CHAR", 1: "WORD_START", 2: "WORD_END", 3: "SENTENCE_START",
              4: "SENTENCE_END", 5: "LINE_START", 6: "LINE_END"}

# Texts a box may hold, each with its words and its sentences: a run of blanks and marks
# between two words is one piece, a number with its decimal comma one word.
LONG = "Δώστε το βάρος σας. Από 30 έως 300 κιλά!"
TEXTS = [
    ("", [], []),
    ("2", ["2"], ["2"]),
    ("175", ["175"], ["175"]),
    ("72,5", ["72,5"], ["72,5"]),
    ("70 κιλά", ["70", " ", "κιλά"], ["70 κιλά"]),
    ("😀", ["😀"], ["😀"]),
    (" ", [" "], [" "]),
    (" 175", [" ", "175"], [" 175"]),
    ("175   ", ["175", "   "], ["175   "]),
    (LONG, ["Δώστε", " ", "το", " ", "βάρος", " ", "σας", ". ", "Από", " ", "30", " ",
            "έως", " ", "300", " ", "κιλά", "!"],
     ["Δώστε το βάρος σας. ", "Από 30 έως 300 κιλά!"]),
]
STRINGS = [t for t, _, _ in TEXTS] + ["\u0301", "a\u0000b", "x" * 300]


class Fault(Exception):
    """A fault found: what went wrong and the call that shows it."""


class Program:
    """The program on the accessibility bus: its bus name, its process, the calls asked."""

    def __init__(self, pid):
        self.pid = pid
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = self._retry(lambda: session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0])
        self.address = address
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.name = self._retry(self._find_name)
        self.calls = 0
        self.where = ""  # the page and object asked, for the report

    @staticmethod
    def _retry(step, seconds=30):
        until = time.monotonic() + seconds
        while True:
            try:
                found = step()
                if found:
                    return found
            except GLib.Error:
                pass
            if time.monotonic() > until:
                raise Fault("the program never appeared on the accessibility bus")
            time.sleep(0.2)

    def _find_name(self):
        apps = self.bus.call_sync(
            "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
            ATSPI + "Accessible", "GetChildren", None, None, Gio.DBusCallFlags.NONE,
            CALL_LIMIT_MS, None).unpack()[0]
        for name, _ in apps:
            pid = self.bus.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None,
                Gio.DBusCallFlags.NONE, CALL_LIMIT_MS, None).unpack()[0]
            if pid == self.pid:
                return name
        return None

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def state(self):
        """The process's state letter: R running, S waiting, Z or X gone; X if not found."""
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            return "X"

    def alive(self):
        return self.state() not in "ZX"

    def command(self, path, interface, method, signature, args):
        """The call as a shell command anyone can run against the program."""
        words = ["gdbus", "call", "--address", self.address, "--dest", self.name,
                 "--object-path", path, "--method", f"{interface}.{method}"]
        if signature:
            words += [GLib.Variant(t, a).print_(False) for t, a in zip(split(signature), args)]
        return " ".join(shlex.quote(w) for w in words)

    def call(self, path, interface, method, signature="", args=()):
        """The call's answer, unpacked; None for an error answer. A call left unanswered
        or a program gone is a fault."""
        self.calls += 1
        parameters = GLib.Variant(f"({signature})", tuple(args)) if signature else None
        try:
            return self.bus.call_sync(self.name, path, interface, method, parameters, None,
                                      Gio.DBusCallFlags.NONE, CALL_LIMIT_MS, None).unpack()
        except GLib.Error as error:
            timed_out = error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT)
            if not timed_out and self.alive():
                return None
            what = self.command(path, interface, method, signature, args)
            if not self.alive():
                raise Fault(f"the program died (crashed) on {self.where}:\n  {what}")
            # On a busy machine a spinning program may get little of the processor: it is
            # spinning if it is found running (not waiting) nearly every time it is looked at.
            before, running = self.cpu_seconds(), 0
            for _ in range(10):
                running += self.state() == "R"
                time.sleep(0.1)
            spent = self.cpu_seconds() - before
            how = "spins" if running >= 7 or spent > 0.5 else "stays idle"
            how += f", running {running} of 10 looks, {spent:.2f} s of CPU in 1 s"
            raise Fault(f"no answer within {CALL_LIMIT_MS} ms (the program {how}) "
                        f"on {self.where}:\n  {what}")

    def send(self, path, interface, method, signature="", args=()):
        """Asks without waiting for the answer: pressing a button may open a dialog whose
        own loop holds the answer back until it closes."""
        message = Gio.DBusMessage.new_method_call(self.name, path, interface, method)
        if signature:
            message.set_body(GLib.Variant(f"({signature})", tuple(args)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.bus.send_message(message, Gio.DBusSendMessageFlags.NONE)


def split(signature):
    """The complete types of a D-Bus signature."""
    types, depth, start = [], 0, 0
    for i, c in enumerate(signature):
        if c in "({":
            depth += 1
        elif c in ")}":
            depth -= 1
        if depth == 0 and c != "a":
            types.append(signature[start:i + 1])
            start = i + 1
    return types


class Accessible:
    def __init__(self, program, path):
        self.program, self.path = program, path

    def ask(self, interface, method, signature="", *args):
        return self.program.call(self.path, ATSPI + interface, method, signature, args)

    def property(self, interface, name):
        answer = self.program.call(self.path, "org.freedesktop.DBus.Properties", "Get",
                                   "ss", (ATSPI + interface, name))
        return answer[0] if answer else None

    # An object may go while it is looked at (a message box closing): it then answers
    # with an error, and has no role, no children and is not on view.
    def role(self):
        answer = self.ask("Accessible", "GetRole")
        return answer[0] if answer else None

    def name(self):
        return " ".join((self.property("Accessible", "Name") or "").split())

    def showing(self):
        answer = self.ask("Accessible", "GetState")
        return bool(answer and answer[0][0] & (1 << STATE_SHOWING))

    def children(self):
        answer = self.ask("Accessible", "GetChildren")
        return [Accessible(self.program, path) for _, path in (answer[0] if answer else [])
                if path != "/org/a11y/atspi/null"]

    def describe(self):
        return f"{self.role_name()} '{self.name()}' ({self.path})"

    def role_name(self):
        answer = self.ask("Accessible", "GetRoleName")
        return answer[0] if answer else "gone"


def tree(program):
    """Every object of the program, each with the role of the one it lies in."""
    found, seen = [], set()
    pending = [(Accessible(program, "/org/a11y/atspi/accessible/root"), None)]
    while pending:
        node, above = pending.pop()
        if node.path in seen:
            continue
        seen.add(node.path)
        found.append((node, above))
        role = node.role()
        pending.extend((child, role) for child in node.children())
    return found


class Fuzzer:
    def __init__(self, program, seed):
        self.program = program
        self.random = random.Random(seed)
        self.asked = set()  # the objects asked already, by path

    def integers(self, size, extremes=True):
        edges = [-2, -1, 0, 1, size - 1, size, size + 1, size + 2]
        if extremes:
            edges += [2**31 - 1, -2**31]
        return edges + [self.random.randint(-3, size + 3) for _ in range(2)]

    def argument(self, kind, size, extremes=True):
        r = self.random
        if kind in "inxy":
            value = r.choice(self.integers(size, extremes))
            limits = {"i": 31, "n": 15, "x": 63, "y": 7}
            if kind == "y":
                return value % 256
            return max(-2**limits[kind], min(2**limits[kind] - 1, value))
        if kind in "uqt":
            return r.choice([0, 1, 2, 3, 4, 5, 6, 7, 100, 2**16 - 1] + ([2**32 - 1] if kind != "q" else []))
        if kind == "b":
            return r.random() < 0.5
        if kind == "d":
            return r.choice([0.0, -1.0, 1e9, r.uniform(-100, 100)])
        if kind == "s":
            return r.choice(STRINGS)
        return None

    def size_of(self, node, interfaces):
        """The number an integer argument is most likely compared with."""
        if ATSPI + "Text" in interfaces:
            return node.property("Text", "CharacterCount") or 0
        if ATSPI + "Table" in interfaces:
            return node.property("Table", "NRows") or 0
        return node.property("Accessible", "ChildCount") or 0

    def ask_everything(self, node, page):
        if node.path in self.asked:
            return
        self.asked.add(node.path)
        self.program.where = f"{page}, {node.describe()}"
        xml = self.program.call(node.path, "org.freedesktop.DBus.Introspectable",
                                "Introspect")
        if not xml:
            return
        info = Gio.DBusNodeInfo.new_for_xml(xml[0])
        interfaces = {i.name: i for i in info.interfaces if i.name.startswith(ATSPI)}
        size = self.size_of(node, interfaces)
        for interface in interfaces.values():
            for prop in interface.properties:
                node.property(interface.name[len(ATSPI):], prop.name)
            for method in interface.methods:
                # Pressing and activating belong to the walk: they leave the page.
                if method.name == "DoAction":
                    continue
                signature = "".join(a.signature for a in method.in_args)
                kinds = split(signature)
                if any(len(k) != 1 for k in kinds):
                    continue
                # Qt 6.4's bridge asks the text for the rectangle of every offset in the
                # range of Text.GetRangeExtents: half a minute for (-2147483648, 41), which
                # the program cannot shorten. Ranges stay near the text there.
                extremes = method.name != "GetRangeExtents"
                for _ in range(3 if kinds else 1):
                    args = [self.argument(k, size, extremes) for k in kinds]
                    self.program.call(node.path, interface.name, method.name, signature, args)
                    if interface.name == ATSPI + "EditableText":
                        check_counts(node, ranges=False)
                        size = self.size_of(node, interfaces)
        if ATSPI + "Text" in interfaces:
            check_counts(node)

    def ask_page(self, page, extra=()):
        for node, above in tree(self.program):
            if above == ROLE_COMBO_BOX or node.showing() or node.path in extra:
                self.ask_everything(node, page)
                # The open list's entries lie below the list below the drop-down list.
                if above == ROLE_COMBO_BOX:
                    for entry in node.children():
                        self.ask_everything(entry, page)


def text_of(node):
    return node.ask("Text", "GetText", "ii", 0, -1)[0]


def check_counts(node, ranges=True):
    """The count agrees with the text as the object hands it out, and so do the ranges read
    at its ends, its middle and just outside."""
    text = text_of(node)
    count = node.property("Text", "CharacterCount")
    if count != len(text):
        call = node.program.command(node.path, "org.freedesktop.DBus.Properties", "Get", "ss",
                                    (ATSPI + "Text", "CharacterCount"))
        raise Fault(f"{node.describe()} counts {count} characters in {text!r} "
                    f"({len(text)}):\n  {call}")
    if not ranges:
        return
    n = len(text)
    for boundary in BOUNDARIES:
        for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
            for offset in sorted({-2, -1, 0, 1, n // 2, n - 1, n, n + 1, n + 2}):
                piece, start, end = node.ask("Text", method, "iu", offset, boundary)
                ok = (piece == "" and start == end) or (
                    0 <= start < end <= len(text) and text[start:end] == piece)
                if not ok:
                    call = node.program.command(node.path, ATSPI + "Text", method, "iu",
                                                (offset, boundary))
                    raise Fault(f"{node.describe()} holding {text!r} answers "
                                f"({piece!r}, {start}, {end}) to Text.{method}({offset}, "
                                f"{BOUNDARIES[boundary]}): a range outside the text or "
                                f"another text:\n  {call}")


def pieces_of(text, words, sentences, boundary):
    if boundary == 0:
        return list(text)
    if boundary in (1, 2):
        return words
    if boundary in (3, 4):
        return sentences
    return [text] if text else []


def expected(text, pieces, method, offset, boundary):
    """What a plain text answers: the piece at, before or after `offset`."""
    n = len(text)
    spans, start = [], 0
    for piece in pieces:
        spans.append((start, start + len(piece)))
        start += len(piece)
    holding = next((s for s in spans if s[0] <= offset < s[1]), None)
    nothing = ("", -1, -1)
    if offset < 0 or offset > n or n == 0:
        return nothing
    if method == "GetTextAtOffset":
        if offset == n:
            return nothing if boundary == 0 else (text[spans[-1][0]:], spans[-1][0], n)
        return (text[holding[0]:holding[1]], *holding)
    if method == "GetTextBeforeOffset":
        begin = n if offset == n else holding[0]
        span = next((s for s in spans if s[1] == begin), None)
    else:
        if offset == n:
            return nothing
        span = next((s for s in spans if s[0] == holding[1]), None)
    return (text[span[0]:span[1]], *span) if span else nothing


def read_every_text(program, box, label):
    """The box, holding each text of the table, read at every offset by every boundary."""
    for text, words, sentences in TEXTS:
        program.where = f"{label} holding {text!r}"
        box.ask("EditableText", "SetTextContents", "s", text)
        if text_of(box) != text:
            raise Fault(f"{label} did not take the text {text!r} (it holds {text_of(box)!r})")
        check_counts(box, ranges=False)
        caret = box.property("Text", "CaretOffset")
        for boundary in BOUNDARIES:
            pieces = pieces_of(text, words, sentences, boundary)
            for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                for offset in range(-2, len(text) + 3):
                    answer = tuple(box.ask("Text", method, "iu", offset, boundary))
                    # As in IAccessible2, -1 stands for the text's end and -2 for the caret.
                    place = {-1: len(text), -2: caret}.get(offset, offset)
                    want = expected(text, pieces, method, place, boundary)
                    if answer != want:
                        call = program.command(box.path, ATSPI + "Text", method, "iu",
                                               (offset, boundary))
                        raise Fault(f"{label} holding {text!r} answers {answer} where a plain "
                                    f"text answers {want} ({method}, offset {offset}, "
                                    f"{BOUNDARIES[boundary]}):\n  {call}")


class Walk:
    """The way through the program's pages, by its buttons and keys."""

    def __init__(self, program):
        self.program = program

    def find(self, role, name=None, seconds=15):
        until = time.monotonic() + seconds
        want = " ".join(name.split()) if name else None
        while True:
            for node, _ in tree(self.program):
                if node.role() == role and (want is None or node.name() == want) \
                        and node.showing():
                    return node
            if time.monotonic() > until:
                raise Fault(f"the walk did not find the {role} '{name}' on view")
            time.sleep(0.2)

    def press(self, name):
        button = self.find(ROLE_PUSH_BUTTON, name)
        self.program.send(button.path, ATSPI + "Action", "DoAction", "i", (0,))

    def choose_first(self):
        """Down opens the closed drop-down list, Down again comes to its first entry, and
        Return chooses it."""
        box = self.find(ROLE_COMBO_BOX)
        box.ask("Component", "GrabFocus")
        time.sleep(0.3)
        os.system("xdotool key --delay 80 Down Down Return")

    def dialog(self):
        until = time.monotonic() + 15
        while time.monotonic() < until:
            for node, _ in tree(self.program):
                if node.role() in (ROLE_DIALOG, ROLE_ALERT) and node.showing():
                    return node
            time.sleep(0.2)
        raise Fault("the walk did not find the message box it opened")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--seed", type=int, default=2025)
    options = parser.parse_args()
    started = time.monotonic()
    program = Program(options.pid)
    fuzz, walk = Fuzzer(program, options.seed), Walk(program)
    try:
        walk.find(ROLE_PUSH_BUTTON, "Συνέχεια", seconds=30)
        fuzz.ask_page("the start page")
        walk.press("Συνέχεια")
        walk.find(ROLE_PUSH_BUTTON, "Τυχαία νούμερα")
        boxes = [node for node, _ in tree(program) if node.showing()
                 and node.role() != ROLE_COMBO_BOX and "EditableText" in
                 " ".join(program.call(node.path, ATSPI + "Accessible", "GetInterfaces")[0])]
        # The four boxes are alike to a screen reader; the first is read through and through.
        read_every_text(program, boxes[0], f"the data-entry box {boxes[0].describe()}")
        fuzz.ask_page("the data-entry page")
        # An empty box and the compute button: the message box that asks for numbers.
        boxes[0].ask("EditableText", "SetTextContents", "s", "")
        walk.press("Υπολογίστε Αποτελέσματα")
        box = walk.dialog()
        fuzz.ask_page("the message box")
        walk.press(next(n.name() for n, _ in tree(program)
                        if n.role() == ROLE_PUSH_BUTTON and n.showing()
                        and n.path in {c.path for c, _ in subtree(box)}))
        walk.press("Τυχαία νούμερα")
        walk.press("Υπολογίστε Αποτελέσματα")
        walk.find(ROLE_PUSH_BUTTON, "Προτεινόμενα Μενού")
        fuzz.ask_page("the results page")
        walk.press("Προτεινόμενα Μενού")
        walk.find(ROLE_PUSH_BUTTON, "Επιστροφή στα Αποτελέσματα")
        fuzz.ask_page("the suggested menus page")
        walk.choose_first()
        walk.find(ROLE_PUSH_BUTTON, "Επιστροφή στα Προτεινόμενα Μενού")
        fuzz.ask_page("the weekly menu page")
        walk.press("Επιστροφή στα Προτεινόμενα Μενού")
        walk.press("Επιστροφή στα Αποτελέσματα")
        walk.press("Πιθανά προβλήματα υγείας")
        walk.find(ROLE_COMBO_BOX)
        fuzz.ask_page("the health page")
        walk.choose_first()
        time.sleep(0.5)
        fuzz.asked.clear()  # the advice now shown, every object again
        fuzz.ask_page("the health page with its advice")
        walk.press("Έξοδος")
        walk.dialog()
        fuzz.ask_page("the exit question")
        os.system("xdotool key --delay 80 Return")
        walk.find(ROLE_PUSH_BUTTON, "Τέλος")
        fuzz.ask_page("the credits page")
    except Fault as fault:
        print(f"FAIL {fault}")
        print(f"  ({program.calls} calls before it, seed {options.seed})")
        return 1
    if not program.alive():
        print("FAIL the program is gone at the end")
        return 1
    print(f"PASS {program.calls} calls in {time.monotonic() - started:.1f} s, "
          f"seed {options.seed}, every one answered")
    return 0


def subtree(node):
    found, pending = [], [node]
    while pending:
        n = pending.pop()
        found.append((n, None))
        pending.extend(n.children())
    return found


if __name__ == "__main__":
    sys.exit(main())
