#!/usr/bin/python3
# Prints the accessible name of the focused object of Kelvano or its
# companion, over AT-SPI; tools/orca-solve.sh asks it where Tab has got to.
import pyatspi


def focused(accessible, found, depth=0):
    """Every object at or below accessible that says it is focused, in tree order."""
    if accessible is None or depth > 25:
        return
    if accessible.getState().contains(pyatspi.STATE_FOCUSED):
        found.append(accessible)
    for child in accessible:
        focused(child, found, depth + 1)


def focus_of(window):
    """The focused object: a table's current cell keeps saying it is focused
    after the table has lost the focus, so a cell counts only in a focused table."""
    found = []
    focused(window, found)
    for accessible in found:
        if accessible.getRole() != pyatspi.ROLE_TABLE_CELL:
            if accessible.getRole() == pyatspi.ROLE_TABLE:
                cells = [a for a in found if a.getRole() == pyatspi.ROLE_TABLE_CELL]
                return cells[0] if cells else accessible
            return accessible
    return None


# The programs name themselves "kelvano" and "kelvano-act"; an application
# that cannot be asked (the reader's own, busy) is passed over.
for app in pyatspi.Registry.getDesktop(0):
    try:
        if app is None or not app.name.lower().startswith("kelvano"):
            continue
        for window in app:
            found = focus_of(window)
            if found is not None:
                print(found.name)
                break
    except Exception:  # noqa: BLE001
        continue
