#!/usr/bin/python3
"""A screen reader, through AT-SPI, finds both fields by their captions and reads both
result lines. Run inside a D-Bus session and with-xvfb; argv[1] is the program."""
import os
import subprocess
import sys
import time

import pyatspi

EXPECTED = {
    ("text", "Last Date"),
    ("text", "Days/Week"),
    ("label", " ZOL  =  340 days "),
    ("label", " Work =  292 days "),
    ("push button", "Exit"),
    ("push button", "Compute"),
}


def walk(node, found):
    found.add((node.getRoleName(), node.name))
    for child in node:
        if child is not None:
            walk(child, found)


def application(name, deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    pinned_today = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pinned-today")
    program = subprocess.Popen([pinned_today, sys.argv[1], "12/31/1998", "/6"], env=env)
    try:
        deadline = time.monotonic() + 30
        app = application("zol", deadline)
        if app is None:
            print("the program never showed up on the accessibility bus", file=sys.stderr)
            return 1
        found = set()
        while time.monotonic() < deadline:
            found = set()
            walk(app, found)
            if EXPECTED <= found:
                break
            time.sleep(0.2)
        missing = EXPECTED - found
        for role, name in sorted(found):
            print(f"{role}: {name!r}")
        if missing:
            print(f"not announced: {sorted(missing)}", file=sys.stderr)
            return 1
        return 0
    finally:
        program.terminate()
        program.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
