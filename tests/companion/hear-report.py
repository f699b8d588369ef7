#!/usr/bin/python3
# Kelvano_Act.exe as a screen reader meets it, over AT-SPI: a 3 x 3 system
# typed by keys, «Метод Гаусса» pressed, then what is heard and what can be
# read. The method must be announced once, with its verdict and answer,
# without the focus moving; the report must be a text object holding the
# report in words, whose caret the arrows move line by line; a practice step
# and an answer check must be announced too; and every control of every tab
# must have a name.
#
#   hear-report.py KELVANO_ACT   (run by tests/on-xvfb.sh --reader;
#                                 KELVANO_HEAR_ALL=1 prints every event heard)
import os
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import GLib

from reader import application, find, named

CELLS = [["1", "1", "0"], ["1", "-1", "0"], ["0", "0", "1"]]
FIELDS = ["3", "1", "5"]
VERDICT = "Єдиний розв'язок: x дорівнює 2, y дорівнює 1, z дорівнює 5"
TAB = 0xFF09
DOWN = 0xFF54
RETURN = 0xFF0D
# Roles a user works with: each must have a name of its own.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON,
            pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL,
            pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_CHECK_BOX}

failures = []
heard = []


def fail(what):
    print(what, flush=True)
    failures.append(what)


def on_event(event):
    try:
        source = event.source
        if os.environ.get("KELVANO_HEAR_ALL"):
            print(f"  {event.type} {event.detail1} {source.getRoleName()} {source.name!r}", flush=True)
        if event.type == "object:state-changed:showing" and event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(("announce", source.name))
        elif event.type == "object:state-changed:focused" and event.detail1:
            heard.append(("focus", source.name))
        elif event.type == "object:text-caret-moved":
            heard.append(("caret", source.name, event.detail1))
    except Exception:  # an object gone before it was asked
        pass


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def click(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def unnamed_controls(root):
    """The controls on screen with no name, as "role (parent's name)"."""
    found = []

    def walk(accessible, depth):
        if accessible is None or depth > 25 or not showing(accessible):
            return
        if accessible.getRole() in CONTROLS and not accessible.name.strip():
            found.append(f"{accessible.getRoleName()} in {accessible.parent.name!r}")
        for child in accessible:
            walk(child, depth + 1)
    walk(root, 0)
    return found


def wait(seconds):
    """A pause in which the bus's events keep coming (the script is a generator run from the main loop)."""
    return seconds


def script(program):
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL)
    try:
        app = application(process, ready=lambda app: find(app, named("b1")) is not None)
        for name in ("Кількість рівнянь", "Кількість невідомих"):
            find(app, named(name)).queryValue().currentValue = 3
        yield wait(1.0)
        grid = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
        click(grid.queryTable().getAccessibleAt(0, 0))
        yield wait(1.0)
        for row in CELLS:
            for text in row:
                for character in text:
                    key(ord(character))
                    yield wait(0.03)
                key(TAB)
                yield wait(0.05)
        # The last Tab of the grid goes on to b1, then Tab to each next field.
        for text in FIELDS:
            for character in text:
                key(ord(character))
                yield wait(0.03)
            key(TAB)
            yield wait(0.05)
        yield wait(1.0)

        # «Метод Гаусса»: one announcement, with the verdict and the answer.
        gauss = find(app, named("Метод Гаусса"))
        heard.clear()
        gauss.queryAction().doAction(0)
        yield wait(2.0)
        announced = [said for kind, *said in heard if kind == "announce"]
        if len(announced) != 1 or announced[0][0] != VERDICT:
            fail(f"after Gauss heard {heard}")

        # The report: a read-only text holding the report in words, its answer among them.
        report = find(app, named("Результат"))
        text = report.queryText()
        words = text.getText(0, -1)
        if report.getRole() != pyatspi.ROLE_TEXT or report.getState().contains(pyatspi.STATE_EDITABLE):
            fail(f"the report is a {report.getRoleName()}, editable: {report.getState().contains(pyatspi.STATE_EDITABLE)}")
        for part in ("Система рівнянь:", "рядок 2 мінус рядок 1 записуємо в рядок 2", VERDICT.split(":")[0],
                     "x дорівнює 2", "y дорівнює 1", "z дорівнює 5"):
            if part not in words:
                fail(f"the report's text lacks {part!r}")
        if "│" in words or "⎛" in words:
            fail("the report's text has the page's drawing characters")

        # The arrows move the caret by lines; the reader is told each move
        # and reads the line at the caret.
        report.queryComponent().grabFocus()
        yield wait(1.0)
        heard.clear()
        key(DOWN)
        yield wait(0.5)
        key(DOWN)
        yield wait(1.0)
        lines = words.split("\n")
        expected = len(lines[0]) + 1 + len(lines[1]) + 1
        moves = [said for kind, *said in heard if kind == "caret"]
        if not moves or moves[-1][1] != expected or text.caretOffset != expected:
            fail(f"after two Downs the caret is at {text.caretOffset}, heard {moves}, expected {expected}")
        # The line comes with its break: a reader drops a line's last character as the break.
        line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        if line != lines[2] + "\n":
            fail(f"the line at the caret reads {line!r}, expected {lines[2] + chr(10)!r}")

        # The line is spoken run by run of its attributes: a run covers it.
        _, run_start, run_end = text.getAttributes(text.caretOffset)
        if not run_start <= text.caretOffset - len(lines[1]) - 1 or run_end < text.caretOffset + len(lines[2]) + 1:
            fail(f"the attribute run at the caret is {run_start}..{run_end}, shorter than its line")

        # Every control of each tab has a name.
        # (Qt makes the tabs' objects afresh when the current tab changes: each is found anew.)
        tabs = find(app, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
        for name in [tab.name for tab in tabs if tab.getRole() == pyatspi.ROLE_PAGE_TAB]:
            find(app, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == name).queryAction().doAction(0)
            yield wait(1.0)
            for unnamed in unnamed_controls(app):
                fail(f"on the tab {name!r}: an unnamed {unnamed}")

        # Practice on the tab last shown: start, one step typed, an answer checked.
        heard.clear()
        find(app, named("Почати")).queryAction().doAction(0)
        yield wait(1.5)
        operation = find(app, named("Перетворення"))
        operation.queryEditableText().setTextContents("R2 - R1 -> R2")
        operation.queryComponent().grabFocus()
        yield wait(0.5)
        heard.clear()
        key(RETURN)
        yield wait(1.5)
        announced = [said[0] for kind, *said in heard if kind == "announce"]
        step = "рядок 2 мінус рядок 1 записуємо в рядок 2: еквівалентна матриця 3 на 4:"
        if len(announced) != 1 or not announced[0].startswith(step) or "рядок 2: 0, мінус 2, 0, риска, мінус 2" not in announced[0]:
            fail(f"after a practice step heard {heard}")
        answer = find(app, named("Відповідь"))
        answer.queryEditableText().setTextContents("2; 1; 5")
        heard.clear()
        find(app, named("Перевірити відповідь")).queryAction().doAction(0)
        yield wait(1.5)
        announced = [said[0] for kind, *said in heard if kind == "announce"]
        if len(announced) != 1 or not announced[0].startswith("Правильно"):
            fail(f"after an answer check heard {heard}")
    finally:
        process.kill()
        process.wait()


def main():
    # Name changes are listened to as a reader does: the library then keeps
    # each object's name up to date for the announcement that follows.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:state-changed:focused",
                                           "object:text-caret-moved", "object:property-change:accessible-name")
    steps = script(sys.argv[1])

    def advance():
        try:
            GLib.timeout_add(int(next(steps) * 1000), advance)
        except StopIteration:
            pyatspi.Registry.stop()
        except BaseException as error:  # noqa: BLE001 - the script's failure ends the loop
            fail(f"the script stopped: {error!r} at {traceback.format_exc()}")
            pyatspi.Registry.stop()
        return False

    GLib.timeout_add_seconds(120, lambda: (fail("timed out"), pyatspi.Registry.stop()))
    GLib.idle_add(advance)
    pyatspi.Registry.start()
    print("heard as a reader should" if not failures else f"{len(failures)} faults")
    sys.exit(1 if failures else 0)


main()
