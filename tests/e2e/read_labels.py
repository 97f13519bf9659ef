"""Prints the texts of the labels of a running program's windows, one a line, as a screen reader
reads them through the accessibility bus.
    read_labels.py PID"""
import sys

import pyatspi


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


pid = int(sys.argv[1])
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        for node in nodes(app):
            if node.getRoleName() == "label":
                print(node.name.strip())
        sys.exit(0)
sys.exit(1)
