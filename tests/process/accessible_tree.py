"""What the tests that read ZOL's window as a screen reader does (AT-SPI) share: waiting
for a condition, finding the program among the accessible applications, and finding its
objects by role and name."""
import time

import pyatspi


def eventually(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()


def application(name):
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None
    return eventually(look, 30)


def find(node, role, name_start, found=None):
    if found is None:
        found = []
    if node.getRoleName() == role and (node.name or "").startswith(name_start):
        found.append(node)
    for child in node:
        if child is not None:
            find(child, role, name_start, found)
    return found
