"""Prints the texts of the labels of a running program's windows, one a line, as a screen reader
reads them through the accessibility bus.
    read_labels.py PID"""
import sys

import pyatspi


def nodes(node):
    """The node and everything below it."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def main(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for node in nodes(app):
                if node.getRoleName() == "label":
                    print(node.name.strip())
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1])))
