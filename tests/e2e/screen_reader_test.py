"""Reads the real window through the desktop's accessibility bus, as a screen reader does:
draws and solves the 8 x 8 board with xdotool, then checks the figures, the slider, the list's
field and the board's queens in the tree that AT-SPI gives, and prints that tree.
    screen_reader_test.py PROGRAM PICTURES_FOLDER"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from read_labels import nodes  # noqa: E402

program, pictures = os.path.abspath(sys.argv[1]), sys.argv[2]
results = {"passed": 0, "failed": 0}


def check(ok, what):
    print(("ok: " if ok else "FAILED: ") + what)
    results["passed" if ok else "failed"] += 1


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def wait_until(found, seconds=30):
    """Asks `found` every 50 ms until it gives something true, for `seconds` at most; its last
    answer."""
    end = time.time() + seconds
    while True:
        value = found()
        if value or time.time() >= end:
            return value
        time.sleep(0.05)


def find_app(pid):
    def on_bus():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_until(on_bus)


def window_titled(pid, title):
    for window in xdotool("search", "--onlyvisible", "--pid", str(pid)).split("\n"):
        if window and xdotool("getwindowname", window) == title:
            return window
    return ""


def tree(node, depth=0, lines=None):
    lines = [] if lines is None else lines
    role = node.getRoleName()
    if role == "table cell" and "królowa" not in node.name:
        return lines  # the squares without a queen: the tree stays readable
    value = ""
    if role == "slider":
        value = " = %g" % node.queryValue().currentValue
    elif role == "text":
        value = " = %r" % node.queryText().getText(0, -1)
    lines.append("  " * depth + "%s %r%s" % (role, node.name, value))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            tree(child, depth + 1, lines)
    return lines


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
krolowe = subprocess.Popen([program], cwd=pictures, env=env)
app = find_app(krolowe.pid)
check(app is not None, "the program is on the accessibility bus")
if app is None:
    krolowe.kill()
    sys.exit(1)

window = wait_until(lambda: window_titled(krolowe.pid, "Problem n-królowych"))
check(window != "", "its window \"Problem n-królowych\" shows")
if not window:
    krolowe.kill()
    sys.exit(1)
position = xdotool("getwindowgeometry", window).split("Position: ")[1].split(" ")[0]
left, top = (int(v) for v in position.split(","))


def click(x, y):
    xdotool("mousemove", "--sync", str(left + x), str(top + y))
    xdotool("click", "1")


def focused_name():
    """The name of the control that has the keyboard focus, as a screen reader hears it."""
    def focused():
        for node in nodes(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "frame":
                return node.name
        return None
    return wait_until(focused, 10)


def slider_value():
    sliders = [n for n in nodes(app) if n.getRoleName() == "slider"]
    return sliders[0].queryValue().currentValue if len(sliders) == 1 else None


def board_rows():
    tables = [n for n in nodes(app) if n.getRoleName() == "table"]
    return tables[0].queryTable().nRows if len(tables) == 1 else 0


# The keyboard order at start: the first control has the focus, Tab goes round the three shown.
xdotool("windowfocus", "--sync", window)
check(focused_name() == "Skasuj szachownicę", "at start the focus is on Skasuj szachownicę")
visited = []
for _ in range(3):
    before = focused_name()
    xdotool("key", "Tab")
    wait_until(lambda: focused_name() != before, 10)
    visited.append(focused_name())
check(visited == ["Rysuj szachownicę", "Rozmiar szachownicy", "Skasuj szachownicę"],
      "Tab goes round the controls shown, each named: %r" % visited)

# Each press waits for its effect, as a person watches the slider before pressing again.
click(512, 170)  # the slider's thumb; 4, then four steps right: 8
for size in range(5, 9):
    xdotool("key", "Right")
    wait_until(lambda: slider_value() == size)
click(596, 236)  # "Rysuj szachownicę"
wait_until(lambda: board_rows() == 8)
click(596, 336)  # "Ustaw królowe"


def labels_with_solutions():
    shown = {n.name.strip() for n in nodes(app) if n.getRoleName() == "label"}
    return shown if "92" in shown else None


labels = wait_until(labels_with_solutions) or set()
for figure in ["19173961", "15721", "2057", "13664", "92"]:
    check(figure in labels, "the figure %s is read" % figure)
for caption in ["Ilość wezłów sprawdzonych:", "Ilość rozwiązań:", "Wybierz rozwiązanie:"]:
    check(caption in labels, "the caption %r is read" % caption)

sliders = [n for n in nodes(app) if n.getRoleName() == "slider"]
check(len(sliders) == 1 and sliders[0].name == "Rozmiar szachownicy",
      "the slider is named by its group box")
check(len(sliders) == 1 and sliders[0].queryValue().currentValue == 8, "the slider's value is 8")
check("8 x 8" in labels, "the size is read beside it")
fields = [n for n in nodes(app) if n.getRoleName() == "text"]
check(any(f.name == "Wybierz rozwiązanie:" and f.queryText().getText(0, -1) == "1" for f in fields),
      "the list's field is named by its caption and holds 1")

tables = [n for n in nodes(app) if n.getRoleName() == "table"]
check(len(tables) == 1, "the board is a table")
if tables:
    table = tables[0].queryTable()
    check(table.nRows == 8 and table.nColumns == 8, "of 8 rows and 8 columns")
    queens = []
    for r in range(table.nRows):
        columns = [c + 1 for c in range(table.nColumns)
                   if "królowa" in table.getAccessibleAt(r, c).name]
        queens.append(columns[0] if len(columns) == 1 else 0)
    check(queens == [1, 5, 8, 6, 3, 7, 2, 4], "its queens stand where solution 1 puts them")

print("\n".join(tree(app)))
krolowe.terminate()
krolowe.wait(10)
print("%d passed, %d failed" % (results["passed"], results["failed"]))
sys.exit(1 if results["failed"] else 0)
