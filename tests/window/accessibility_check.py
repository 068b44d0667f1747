# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what a screen reader on Linux hears: starts the program on a real X
server with accessibility on and reads its AT-SPI tree.

Run inside xvfb-run and dbus-run-session:  accessibility_check.py PROGRAM
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_application(name):
    for _ in range(100):
        time.sleep(0.1)
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == name:
                return child
    return None


def walk(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def labels(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(k).get_name() for k in range(relation.get_n_targets())]
    return names


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        application = find_application("Merotron")
        if application is None:
            print("FAIL: the program does not appear in the accessibility tree")
            return 1
        nodes = [(node.get_role_name(), node.get_name(), labels(node)) for node in walk(application)]
    finally:
        program.kill()

    expected = [
        ("frame", "Merotron - masa", None),
        ("text", "Wartość do przeliczenia", None),
        ("text", "Wynik przeliczenia", None),
        ("combo box", "polskie", "System jednostek źródłowych"),
        ("combo box", "metryczne", "System jednostek docelowych"),
        ("push button", "Obliczenia", None),
        ("radio button", "funty", None),
        ("radio button", "kilogramy", None),
        ("menu item", "Masa", None),
        ("menu item", "O programie", None),
    ] + [("image", tip, None) for tip in ("Miary masy", "Miary długości", "Miary powierzchni",
                                            "Miary objętości", "Miary temperatury")]
    failures = 0
    for role, name, label in expected:
        found = any(r == role and n == name and (label is None or label in ls) for r, n, ls in nodes)
        print(("ok  " if found else "FAIL") + f": {role} {name!r}" + (f" labelled by {label!r}" if label else ""))
        failures += not found
    print(f"{len(expected) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
