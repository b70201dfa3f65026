#!/usr/bin/python3
"""Access keys follow the physical key whatever the keyboard layout, and no Alt combination
types into a field. For each layout of the table the program is started, the days per
week are set to 5 and keys are pressed by their X keycodes, as the keyboard sends them:
Alt and the key that is C on a US keyboard computes (the work line becomes 244), Alt and
the Q key types nothing, AltGr and Q types what the layout puts there, and Alt and the X
key ends the program with 0. A screen reader (AT-SPI) reads the field and the line. Run
inside a D-Bus session and with-xvfb; argv[1] is the program. A window manager (openbox)
gives the window the keyboard, as a desktop does."""
import ctypes
import os
import subprocess
import sys

import pyatspi

from accessible_tree import application, eventually, find

# X keycodes of a PC keyboard (evdev): the keys where a US keyboard has these.
ALT, ALTGR, KEY_C, KEY_X, KEY_Q, KEY_4 = 64, 108, 54, 53, 24, 10 + 3

# layout, the group made active, what AltGr and Q types there (None: nothing checked)
LAYOUTS = [
    ("us", 0, None),
    ("ru", 0, None),
    ("de", 0, "@"),
    ("us,ru", 0, None),
    ("us,ru", 1, None),
]


def lock_group(group):
    """Makes the keyboard group active, as a layout switcher does."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the display")
    use_core_keyboard = 0x100
    xlib.XkbLockGroup(ctypes.c_void_p(display), use_core_keyboard, group)
    xlib.XSync(ctypes.c_void_p(display), 0)
    xlib.XCloseDisplay(ctypes.c_void_p(display))


def press(*keycodes):
    subprocess.run(["xdotool", "key", "+".join(str(code) for code in keycodes)], check=True)


def text_of(node):
    return node.queryText().getText(0, -1)


def one_layout(program, layout, group, altgr_q):
    subprocess.run(["setxkbmap", "-layout", layout], check=True)
    lock_group(group)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    pinned_today = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pinned-today")
    started = subprocess.Popen([pinned_today, program, "12/31/1998", "/6"], env=env)
    faults = []
    try:
        app = application("zol")
        if app is None:
            return ["the program never showed up on the accessibility bus"]
        field = eventually(lambda: find(app, "text", "Days/Week"))[0]
        work = lambda: find(app, "label", " Work")[0].name
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^ZOL$"],
                                capture_output=True, text=True, timeout=20).stdout.split()[0]
        # Into the middle of the field, which lies at 104,104 and is 65 by 19.
        subprocess.run(["xdotool", "windowactivate", "--sync", window, "mousemove", "--window", window,
                        "136", "113", "click", "1"], check=True, timeout=20)
        if not eventually(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)):
            return ["the days-per-week field never took the focus"]
        field.queryEditableText().setTextContents("5")

        press(ALT, KEY_C)
        if not eventually(lambda: work() == " Work =  244 days "):
            faults.append(f"Alt and the C key did not compute: the work line says {work()!r}")
        # Alt and Q, then a plain 4: the field must end up "54", never with a letter between.
        press(ALT, KEY_Q)
        press(KEY_4)
        typed = eventually(lambda: len(text_of(field)) >= 2 and text_of(field))
        if typed != "54":
            faults.append(f"Alt and the Q key typed into the field: it holds {text_of(field)!r}")
        if altgr_q is not None:
            press(ALTGR, KEY_Q)
            if not eventually(lambda: text_of(field) == "54" + altgr_q):
                faults.append(f"AltGr and Q did not type {altgr_q!r}: the field holds {text_of(field)!r}")

        press(ALT, KEY_X)
        try:
            status = started.wait(timeout=20)
        except subprocess.TimeoutExpired:
            faults.append("Alt and the X key did not end the program")
        else:
            if status != 0:
                faults.append(f"Alt and the X key ended the program with {status}, not 0")
        return faults
    finally:
        if started.poll() is None:
            started.terminate()
            started.wait(timeout=10)


def main():
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ready = lambda: b"_NET_ACTIVE_WINDOW" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTED"], capture_output=True).stdout
        if not eventually(ready):
            print("openbox did not start", file=sys.stderr)
            return 1
        return all_layouts(sys.argv[1])
    finally:
        manager.terminate()
        manager.wait(timeout=10)


def all_layouts(program):
    failed = False
    for layout, group, altgr_q in LAYOUTS:
        faults = one_layout(program, layout, group, altgr_q)
        verdict = "ok" if not faults else "; ".join(faults)
        print(f"layout {layout}, group {group} active: {verdict}")
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
