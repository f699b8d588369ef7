#!/usr/bin/python3
# Reads the main window's fields as a screen reader on the desktop does, over
# AT-SPI: the result x after a Solve, then the caret and the selection of the
# field b1 while the driver types "12,5" and Shift+Left into it.
#
#   read-fields.py DRIVER        (under X, on a session bus, with Qt's
#                                 accessibility on; run by tests/on-xvfb.sh --reader)
import subprocess
import sys
import time

import pyatspi


def find(accessible, name, depth=0):
    if accessible is None or depth > 20:
        return None
    if accessible.name == name and accessible.getRole() != pyatspi.ROLE_APPLICATION:
        return accessible
    for child in accessible:
        found = find(child, name, depth + 1)
        if found is not None:
            return found
    return None


def application(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def until(what, read, expected):
    value = None
    for _ in range(50):
        value = read()
        if value == expected:
            return
        time.sleep(0.1)
    print(f"{what}: read {value!r}, expected {expected!r}")
    failures.append(what)


failures = []
driver = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
try:
    if driver.stdout.readline().strip() != "solved":
        sys.exit("the driver did not solve")
    app = application(driver.pid)
    x = find(app, "x")
    b1 = find(app, "b1")
    if x is None or b1 is None:
        sys.exit("no field named x or b1 over AT-SPI")
    until("the text of x", lambda: x.queryText().getText(0, -1), "2")
    until("the character count of x", lambda: x.queryText().characterCount, 1)
    driver.stdin.write("type\n")
    driver.stdin.flush()
    if driver.stdout.readline().strip() != "typed":
        sys.exit("the driver did not type")
    until("the text of b1", lambda: b1.queryText().getText(0, -1), "12,5")
    until("the caret of b1", lambda: b1.queryText().caretOffset, 3)
    until("the selection of b1", lambda: b1.queryText().getSelection(0), (3, 4))
    until("b1 is editable", lambda: b1.getState().contains(pyatspi.STATE_EDITABLE), True)
finally:
    driver.kill()
    driver.wait()
sys.exit(1 if failures else 0)
