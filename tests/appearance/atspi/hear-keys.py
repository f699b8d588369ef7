#!/usr/bin/python3
# Listens to the main window over AT-SPI as a screen reader does while the
# driver (KeysDriver.cpp) works it by keys: each step is a driver command and
# what the reader must hear from it, the events in order up to the driver's
# "step N" mark. The session bus is the test's own, so every event is the
# driver's. A focus event is "focus ROLE NAME" for the object that
# takes the focus; a Solve must be heard without the focus moving, as an
# object:announcement or, on a Qt without one, as the status object becoming
# showing with the verdict for its name.
#
#   hear-keys.py DRIVER          (run by tests/on-xvfb.sh --reader; KELVANO_HEAR_ALL=1
#                                 prints every event heard)
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

ONE_SOLUTION = [("a11", "1"), ("a12", "1"), ("a13", "0"), ("a21", "1"), ("a22", "-1"), ("a23", "0"),
                ("a31", "0"), ("a32", "0"), ("a33", "1"), ("b1", "3"), ("b2", "1"), ("b3", "5")]
NO_SOLUTION = [("a11", "1"), ("a12", "1"), ("a13", "1"), ("a21", "2"), ("a22", "2"), ("a23", "2"),
               ("a31", "0"), ("a32", "0"), ("a33", "1"), ("b1", "1"), ("b2", "3"), ("b3", "0")]
MANY_SOLUTIONS = [("a11", "1"), ("a12", "1"), ("a13", "1"), ("a21", "2"), ("a22", "2"), ("a23", "2"),
                  ("a31", "3"), ("a32", "3"), ("a33", "3"), ("b1", "1"), ("b2", "2"), ("b3", "3")]


def entering(system):
    return [(f"set {entry} {text}", None) for entry, text in system]


def focus_only(*expected):
    """The step moves the focus to exactly these objects, in order, and says nothing else."""
    return lambda heard: [e for e in heard if e.startswith("focus ")] == list(expected)


def selections(count):
    """The step moves the caret and changes the selection this many times."""
    return lambda heard: "caret" in heard and heard.count("selection") == count


def focus_first(*expected):
    """The step moves the focus to exactly these objects, and the reader hears
    of no caret or selection before the focus: a caret event first makes a
    reader move there silently and take the focus as old news."""
    def check(heard):
        told = [e for e in heard if e.startswith("focus ") or e in ("caret", "selection")]
        return [e for e in told if e.startswith("focus ")] == list(expected) and told[0] == expected[0]
    return check


def selected(count):
    """The step changes the selection this many times, and the caret is told
    with the selection, never on its own, as a QLineEdit tells it."""
    return lambda heard: "caret" not in heard and heard.count("selection") == count


def announced(verdict, *results):
    """The step announces the verdict and its results, and the focus stays."""
    def check(heard):
        said = [e for e in heard if e.startswith("announce ")]
        return (not any(e.startswith("focus ") for e in heard) and len(said) == 1 and
                said[0].startswith("announce " + verdict) and all(r in said[0] for r in results))
    return check


STEPS = [
    # The window opens with the focus on «другого порядку». Down checks and
    # focuses «третього порядку»; Return accepts the order, the focus stays
    # and the grid that appears claims nothing.
    ("key Down", focus_only("focus radio button третього порядку")),
    ("key Return", focus_only()),
    ("set a11 15", None),
    ("focus BitBtn3", focus_only("focus push button Очистити")),
    # Tab enters the grid: the reader hears the grid, then its current cell.
    ("key Tab", focus_only("focus table Коефіцієнти", "focus table cell a11 = 15")),
    # Enter opens the cell's editor, named as the cell; Enter closes it and
    # the cell is heard with its new value.
    ("key Return", focus_only("focus text a11")),
    ("type 7", lambda heard: not any(e.startswith("focus ") for e in heard)),
    ("key Return", focus_only("focus table Коефіцієнти", "focus table cell a11 = 7")),
    ("key Down", focus_only("focus table cell a21 = ")),
    # F2 on a filled cell: the editor is heard taking the focus before
    # anything of its caret or its selected text.
    ("set a21 25", None),
    ("key F2", focus_first("focus text a21")),
    ("key Return", focus_only("focus table Коефіцієнти", "focus table cell a21 = 25")),
    # Typing in a field moves the caret and selects nothing: the reader hears
    # the caret alone; a selection made is heard as a selection, and typed
    # over, as a selection gone and a caret.
    ("focus Edit1", None),
    ("type 12", selections(0)),
    ("key Shift+Left", selected(1)),
    ("type 4", selections(1)),
    # Tab into a field whose caret is at its start, not at its end.
    ("set b2 25", None),
    ("key Tab", focus_first("focus text b2")),
    *entering(ONE_SOLUTION),
    ("key Tab", None),
    ("focus BitBtn2", None),
    ("key space", announced("Розв\"язки такі:", "X=2", "Y=1", "Z=5")),
    # The result x, written by Solve with its caret at the start.
    ("focus Edit3", None),
    ("key Tab", focus_first("focus text x")),
    ("focus BitBtn2", None),
    *entering(NO_SOLUTION),
    ("key space", announced("Система не має розв\"зків", "Delta=0")),
    *entering(MANY_SOLUTIONS),
    ("key space", announced("Система має безліч роз\"язків", "Delta=0")),
]


def describe(event):
    source = event.source
    if event.type == "object:state-changed:focused":
        return f"focus {source.getRoleName()} {source.name}" if event.detail1 else None
    if event.type == "object:text-caret-moved":
        return "caret"
    if event.type == "object:text-selection-changed":
        return "selection"
    if event.type == "object:announcement":
        return f"announce {event.any_data}"
    if event.type == "object:state-changed:showing":
        if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            return f"announce {source.name}"
    return None


def step_mark(event):
    """The number N of the driver's "step N" mark, or None for another event."""
    if event.type != "object:property-change:accessible-name":
        return None
    name = event.source.name
    return int(name.split()[1]) if name.startswith("step ") else None


class Listener:
    """Reads a step's events once its mark has come, and once more the mark
    of an empty command sent after it: the bus does not keep every event in
    order with the mark (a focus event may come just after it); none has
    been seen to come later than the next command's mark."""

    def __init__(self):
        self.driver = None
        self.step = 0
        self.sent = 0
        self.heard_any = False
        self.listened = False
        self.settling = False
        self.pending = []
        self.failures = []

    def start(self):
        """Sends marks until one is heard back: the program sends only the
        events it has learnt a reader listens to, and it learns that a while
        after the listener is registered. Probing stops at the first mark
        heard, however old, so that on a slow machine, where a mark takes
        longer to come back than the pause between probes, the last one sent
        is still awaited rather than always overtaken."""
        def probe():
            if not self.heard_any:
                self.send("mark")
            return not self.heard_any
        probe()
        GLib.timeout_add(300, probe)

    def send(self, command):
        self.driver.stdin.write(command + "\n")
        self.driver.stdin.flush()
        self.sent += 1

    def on_event(self, event):
        try:
            mark = step_mark(event)
        except Exception:  # an object gone before it was asked
            return
        if not self.listened:
            self.heard_any = self.heard_any or mark is not None
            if mark == self.sent:  # every probe heard: the steps begin
                self.listened = True
                self.send(STEPS[0][0])
        elif mark is None:
            self.pending.append(event)
        elif mark != self.sent:
            self.failures.append(f"mark {mark} after {self.sent} commands")
        elif not self.settling:
            self.settling = True
            self.send("mark")
        else:
            self.settling = False
            self.finish_step()

    def finish_step(self):
        heard = []
        for event in self.pending:
            try:
                said = describe(event)
            except Exception:  # an object gone before it was asked
                said = None
            if os.environ.get("KELVANO_HEAR_ALL"):
                print(f"  {event.type} {event.detail1} {said}", flush=True)
            if said is not None:
                heard.append(said)
        self.pending = []
        command, check = STEPS[self.step]
        if check is not None and not check(heard):
            print(f"after {command!r} heard {heard}")
            self.failures.append(command)
        self.step += 1
        if self.step == len(STEPS):
            pyatspi.Registry.stop()
        else:
            self.send(STEPS[self.step][0])


def main():
    # The listener is registered before the program starts, as a screen reader
    # runs before the programs it reads: the program asks the registry which
    # events are listened to when it starts, and a listener registered while
    # it is still connecting may never reach it. The marks' kind last: once a
    # mark is heard, the program knows of every kind.
    listener = Listener()
    pyatspi.Registry.registerEventListener(
        listener.on_event, "object:state-changed:focused", "object:state-changed:showing",
        "object:announcement", "object:text-caret-moved", "object:text-selection-changed",
        "object:property-change")
    driver = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    listener.driver = driver
    try:
        if driver.stdout.readline().strip() != "ready":
            sys.exit("the window never became active")
        GLib.timeout_add_seconds(40, lambda: (listener.failures.append("timed out"), pyatspi.Registry.stop()))
        GLib.idle_add(lambda: listener.start() and False)
        pyatspi.Registry.start()
        if not listener.heard_any:
            print(f"no mark heard back of {listener.sent} sent")
        elif listener.step < len(STEPS):
            print(f"stopped at {STEPS[listener.step][0]!r} after {listener.step} steps")
        sys.exit(1 if listener.failures else 0)
    finally:
        driver.kill()
        driver.wait()


main()
