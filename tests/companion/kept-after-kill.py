#!/usr/bin/python3
# Types a 6 x 6 system into Kelvano_Act.exe as a user does, from outside the
# process (key presses through AT-SPI's device controller), kills it with
# SIGKILL once the last entry is in, starts it again and reads the window
# over AT-SPI: the size boxes, every cell and every field as typed.
#
#   kept-after-kill.py KELVANO_ACT   (under X, on a session bus, with Qt's
#                                     accessibility on; run by tests/on-xvfb.sh --reader)
import os
import signal
import subprocess
import sys
import time

import pyatspi

from reader import application, find, named, until

SIZE = 6
TAB = 0xFF09


def cell_text(row, col):
    return str(10 * (row + 1) + col + 1) + ("/7" if row == col else "")


def field_text(row):
    return str(row + 1) + "05"


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.02)


def click(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C)
    # The click gives the window and the control the focus before any key
    # goes to them, also on a busy machine.
    time.sleep(1.0)


def type_text(text):
    for character in text:
        key(ord(character))


def start(program):
    return subprocess.Popen([program], stdout=subprocess.DEVNULL)


program = sys.argv[1]
kept = os.path.join(os.environ["XDG_CONFIG_HOME"], "Kelvano", "Kelvano_Act.conf")
first = start(program)
try:
    app = application(first, ready=lambda app: find(app, named("b1")) is not None)
    for name in ("Кількість рівнянь", "Кількість невідомих"):
        find(app, named(name)).queryValue().currentValue = SIZE
    grid = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    if not until("the grid's columns", lambda: grid.queryTable().nColumns, SIZE):
        sys.exit(1)
    click(grid.queryTable().getAccessibleAt(0, 0))
    for row in range(SIZE):
        for col in range(SIZE):
            type_text(cell_text(row, col))
            key(TAB)
    for row in range(SIZE):
        field = find(app, named(f"b{row + 1}"))
        click(field)
        type_text(field_text(row))
    # The last entry typed is in the kept file: the process dies now, with no
    # chance to write anything more.
    if not until("the last field kept", lambda: os.path.exists(kept) and field_text(SIZE - 1) in open(kept).read(), True):
        print(open(kept).read() if os.path.exists(kept) else "nothing kept")
        sys.exit(1)
finally:
    first.send_signal(signal.SIGKILL)
    first.wait()

second = start(program)
failures = []
try:
    app = application(second, ready=lambda app: find(app, named("b1")) is not None)
    for name in ("Кількість рівнянь", "Кількість невідомих"):
        if not until(name, lambda: int(find(app, named(name)).queryValue().currentValue), SIZE):
            failures.append(name)
    grid = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    table = grid.queryTable()
    for row in range(SIZE):
        for col in range(SIZE):
            # A cell is named with its value: "a12 = 12".
            name = table.getAccessibleAt(row, col).name
            if name != f"a{row + 1}{col + 1} = {cell_text(row, col)}":
                failures.append(f"{name!r}, typed {cell_text(row, col)!r}")
    for row in range(SIZE):
        field = find(app, named(f"b{row + 1}"))
        text = field.queryText().getText(0, -1)
        if text != field_text(row):
            failures.append(f"b{row + 1}: {text!r}, typed {field_text(row)!r}")
finally:
    second.send_signal(signal.SIGKILL)
    second.wait()

for failure in failures:
    print(failure)
print("restored" if not failures else f"{len(failures)} entries not restored")
sys.exit(1 if failures else 0)
