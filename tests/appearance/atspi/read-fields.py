#!/usr/bin/python3
# Reads the main window's fields as a screen reader on the desktop does, over
# AT-SPI: the result x after a Solve, then the caret and the selection of the
# field b1 while the driver types "12,5" and Shift+Left into it.
#
#   read-fields.py DRIVER        (under X, on a session bus, with Qt's
#                                 accessibility on; run by tests/on-xvfb.sh --reader)
import subprocess
import sys

import pyatspi

from reader import application, find, named, until


failures = []


def check(what, read, expected):
    if not until(what, read, expected, seconds=5):
        failures.append(what)


driver = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
try:
    if driver.stdout.readline().strip() != "solved":
        sys.exit("the driver did not solve")
    app = application(driver)
    x = find(app, named("x"))
    b1 = find(app, named("b1"))
    if x is None or b1 is None:
        sys.exit("no field named x or b1 over AT-SPI")
    check("the text of x", lambda: x.queryText().getText(0, -1), "2")
    check("the character count of x", lambda: x.queryText().characterCount, 1)
    driver.stdin.write("type\n")
    driver.stdin.flush()
    if driver.stdout.readline().strip() != "typed":
        sys.exit("the driver did not type")
    check("the text of b1", lambda: b1.queryText().getText(0, -1), "12,5")
    check("the caret of b1", lambda: b1.queryText().caretOffset, 3)
    check("the selection of b1", lambda: b1.queryText().getSelection(0), (3, 4))
    check("b1 is editable", lambda: b1.getState().contains(pyatspi.STATE_EDITABLE), True)
finally:
    driver.kill()
    driver.wait()
sys.exit(1 if failures else 0)
