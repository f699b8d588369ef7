#!/usr/bin/python3
# Prints the accessible name of the focused object of the focused window's
# application, over AT-SPI; tools/orca-solve.sh asks it where Tab has got to.
import pyatspi


def focused(accessible, depth=0):
    if accessible is None or depth > 25:
        return None
    if accessible.getState().contains(pyatspi.STATE_FOCUSED):
        return accessible
    for child in accessible:
        found = focused(child, depth + 1)
        if found is not None:
            return found
    return None


for app in pyatspi.Registry.getDesktop(0):
    if app is None or not app.name.startswith("Kelvano"):
        continue
    for window in app:
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            found = focused(window)
            if found is not None:
                print(found.name)
