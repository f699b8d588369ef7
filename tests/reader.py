# What the screen reader's tests share: finding a program and its objects
# over AT-SPI as a reader does, and waiting for a value to settle. On the
# module path of every script tests/on-xvfb.sh --reader runs.
import sys
import time

import pyatspi


def find(accessible, test, depth=0):
    """The first object at or below accessible for which test holds, or None."""
    if accessible is None or depth > 25:
        return None
    if test(accessible):
        return accessible
    for child in accessible:
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def named(name):
    return lambda a: a.name == name and a.getRole() != pyatspi.ROLE_APPLICATION


def application(process, ready=lambda app: True, seconds=30):
    """The process's application on the bus once ready(app) holds; the
    script ends if the process ends first or never gets there."""
    for _ in range(seconds * 10):
        if process.poll() is not None:
            sys.exit(f"the program ended with status {process.returncode} before it showed its window")
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid and ready(app):
                return app
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def until(what, read, expected, seconds=20):
    """True once read() gives expected; otherwise says what it gave last."""
    value = None
    for _ in range(seconds * 10):
        value = read()
        if value == expected:
            return True
        time.sleep(0.1)
    print(f"{what}: read {value!r}, expected {expected!r}")
    return False
