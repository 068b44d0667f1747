# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what a screen reader on Linux hears and can do: starts the program
on a real X server with accessibility on, reads its AT-SPI tree and works it
through AT-SPI calls, as an assistive tool would.

Run inside xvfb-run and dbus-run-session:
    accessibility_check.py PROGRAM PICTURE_TOOL_TIPS
where PICTURE_TOOL_TIPS prints the category pictures' names, one to a line.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def picture_tool_tips():
    """The category pictures' names, from the registry."""
    printed = subprocess.run([sys.argv[2]], capture_output=True, check=True, text=True).stdout
    return printed.splitlines()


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


def fresh_nodes(application):
    application.clear_cache()
    return list(walk(application))


def find(nodes, role, name):
    return next(node for node in nodes if node.get_role_name() == role and node.get_name() == name)


def do_action(node, action):
    for index in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, index) == action:
            Atspi.Action.do_action(node, index)
            time.sleep(0.5)
            return True
    return False


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def tree_is_announced(application):
    """The controls a screen reader reads out, by role, name and label."""
    nodes = [(node.get_role_name(), node.get_name(), labels(node)) for node in fresh_nodes(application)]
    expected = [
        ("frame", "Merotron - masa", None),
        ("text", "Wartość do przeliczenia", None),
        ("text", "Wynik przeliczenia", None),
        ("combo box", "System jednostek źródłowych", "System jednostek źródłowych"),
        ("combo box", "System jednostek docelowych", "System jednostek docelowych"),
        ("push button", "Obliczenia", None),
        ("radio button", "funty", None),
        ("radio button", "kilogramy", None),
        ("menu item", "Masa", None),
        ("menu item", "O programie", None),
    ] + [("image", tip, None) for tip in picture_tool_tips()]
    results = []
    for role, name, label in expected:
        found = any(r == role and n == name and (label is None or label in ls) for r, n, ls in nodes)
        results.append((found, f"{role} {name!r}" + (f" labelled by {label!r}" if label else "")))
    return results


def the_lists_report_their_systems(application):
    """A system list is named by its role; its chosen system is its value,
    which a screen reader reads as the list's text."""
    nodes = fresh_nodes(application)
    results = []
    for name, system in (("System jednostek źródłowych", "polskie"), ("System jednostek docelowych", "metryczne")):
        found = find(nodes, "combo box", name)
        results.append((text_of(found) == system, f"{name} reads {system!r}: {text_of(found)!r}"))
    return results


def the_status_says_the_result(application):
    """The window's status bar, never shown, holds one notification: what
    was said last, here after a calculation with a partial read."""
    nodes = fresh_nodes(application)
    Atspi.EditableText.set_text_contents(find(nodes, "text", "Wartość do przeliczenia"), "2,5")
    do_action(find(nodes, "push button", "Obliczenia"), "Press")
    nodes = fresh_nodes(application)
    status = [node for node in nodes if node.get_role_name() == "status bar"]
    said = [status[0].get_child_at_index(0).get_name()] if len(status) == 1 else []
    hint = "Odczytano: 2 (separatorem dziesiętnym jest kropka)"
    expected = [f"Wynik przeliczenia: 0.811008. {hint}", f"Wynik przeliczenia: 0,811008. {hint}"]
    return [(len(said) == 1 and said[0] in expected, f"one status bar, its notification says the result: {said}")]


def hidden_slots_are_not_heard(application):
    """Mass hides some slots (slot 8 of each side at least): none of them is
    in the tree, and every slot there is showing."""
    nodes = fresh_nodes(application)
    radios = [node for node in nodes if node.get_role_name() == "radio button"]
    names = [node.get_name() for node in radios]
    showing = all(node.get_state_set().contains(Atspi.StateType.SHOWING) for node in radios)
    return [
        (not any(re.fullmatch(r"Option\d+", name) for name in names), f"no slot heard by its object name: {names}"),
        (len(radios) < 16 and showing, f"only the shown slots are in the tree: {len(radios)}"),
    ]


def a_hidden_slot_cannot_be_toggled(application):
    """Length shows all eight Polish source slots; mass hides some. A tool
    that kept such a slot from length and toggles it in mass changes nothing."""
    do_action(find(fresh_nodes(application), "menu item", "Długość"), "Press")
    source = find(fresh_nodes(application), "panel", "Z:")
    kept = [source.get_child_at_index(i) for i in range(source.get_child_count())
            if source.get_child_at_index(i).get_role_name() == "radio button"]
    do_action(find(fresh_nodes(application), "menu item", "Masa"), "Press")
    hidden = [node for node in kept if not node.get_state_set().contains(Atspi.StateType.SHOWING)]
    if not hidden:
        return [(False, "mass hides none of the slots that length shows")]
    slot = hidden[0]
    toggled = do_action(slot, "Toggle")
    nodes = fresh_nodes(application)
    funty = find(nodes, "radio button", "funty")
    text1 = find(nodes, "text", "Wartość do przeliczenia")
    text2 = find(nodes, "text", "Wynik przeliczenia")
    Atspi.EditableText.set_text_contents(text1, "100")
    do_action(find(nodes, "push button", "Obliczenia"), "Press")
    return [
        (toggled and not checked(slot) and checked(funty), "toggling a hidden slot leaves funty chosen"),
        (text_of(text2).replace(".", ",") == "40,5504", f"100 funty give 40,5504 kg: {text_of(text2)!r}"),
    ]


def the_result_box_takes_no_text(application):
    """The bridge answers these calls even without the interface, through the
    box's value: the text must stay what the program wrote."""
    nodes = fresh_nodes(application)
    text2 = find(nodes, "text", "Wynik przeliczenia")
    before = text_of(text2)
    calls = {
        "SetTextContents": lambda: Atspi.EditableText.set_text_contents(text2, "999"),
        "InsertText": lambda: Atspi.EditableText.insert_text(text2, 0, "9", 1),
        "DeleteText": lambda: Atspi.EditableText.delete_text(text2, 0, 1),
        "CutText": lambda: Atspi.EditableText.cut_text(text2, 0, 1),
        "PasteText": lambda: Atspi.EditableText.paste_text(text2, 0),
    }
    results = [("EditableText" not in text2.get_interfaces(), "the result box offers no editable text")]
    for name, call in calls.items():
        try:
            call()
        except GLib.Error:
            pass
        results.append((text_of(text2) == before, f"{name} leaves the result {before!r}: {text_of(text2)!r}"))
    return results


def a_text_too_long_is_refused_and_said(application):
    """The input box holds 32 767 characters: an assistive tool's longer text
    changes nothing, and an alert says why, as does the box's description."""
    nodes = fresh_nodes(application)
    text1 = find(nodes, "text", "Wartość do przeliczenia")
    Atspi.EditableText.set_text_contents(text1, "5")
    time.sleep(0.3)
    try:
        Atspi.EditableText.set_text_contents(text1, "7" * 40000)
    except GLib.Error:
        pass
    time.sleep(0.5)
    alerts = [node for node in fresh_nodes(application) if node.get_role_name() == "alert"]
    said = [node.get_name() for node in alerts]
    description = text1.get_description()
    return [
        (text_of(text1) == "5", f"the box keeps 5: {text_of(text1)[:20]!r}"),
        (any("32\u00a0767" in name for name in said), f"an alert says how long it may be: {said}"),
        ("za długi" in description, f"the box's description says it too: {description!r}"),
    ]


def the_input_box_describes_a_partial_read(application):
    """Mass, funty to kilogramy: 2,5 is read as 2, and the input box says so
    in its description; a fresh input takes the description away."""
    nodes = fresh_nodes(application)
    text1 = find(nodes, "text", "Wartość do przeliczenia")
    button = find(nodes, "push button", "Obliczenia")
    Atspi.EditableText.set_text_contents(text1, "2,5")
    do_action(button, "Press")
    application.clear_cache()
    partial = text1.get_description()
    Atspi.EditableText.set_text_contents(text1, "2.5")
    do_action(button, "Press")
    application.clear_cache()
    whole = text1.get_description()
    hint = "Odczytano: 2 (separatorem dziesiętnym jest kropka)"
    return [
        (partial == hint, f"2,5 is described as read in part: {partial!r}"),
        (whole == "", f"2.5, read whole, has no description: {whole!r}"),
    ]


def edits_keep_pairs_whole(application):
    """The input box holds 32 764 ones and a pair: 32 766 units as the toolkit
    counts, in UTF-16. The bridge cuts an insertion to the length the tool
    names; no call leaves half of a pair, and a text too long is refused whole.
    Qt's bridge answers every editing call with "true" whatever it did; only
    a selection added is answered by what it changed."""
    text1 = find(fresh_nodes(application), "text", "Wartość do przeliczenia")
    smile = "\U0001F600"
    held = "1" * 32764 + smile
    edit = Atspi.EditableText
    rows = [
        ("half a pair inserted inside a pair", lambda: edit.insert_text(text1, 32765, smile, 1), held),
        ("half a pair inserted at the end", lambda: edit.insert_text(text1, 32766, smile, 1), held),
        ("a whole pair inserted at the end, one too many", lambda: edit.insert_text(text1, 32766, smile, 2), held),
        ("a digit inserted inside a pair goes before it", lambda: edit.insert_text(text1, 32765, "5", 1),
         "1" * 32764 + "5" + smile),
        ("a deletion of the second half takes the character", lambda: edit.delete_text(text1, 32765, 32766),
         "1" * 32764),
    ]
    results = []
    for name, call, expected in rows:
        edit.set_text_contents(text1, held)
        answer = call()
        shown = text_of(text1)
        results.append((shown == expected, f"{name} (answered {answer}): ends {shown[-3:]!r}, {len(shown)} characters"))
    edit.set_text_contents(text1, held)
    Atspi.Text.set_caret_offset(text1, 32765)
    caret = Atspi.Text.get_caret_offset(text1)
    Atspi.Text.set_selection(text1, 0, 32765, 32766)
    selection = Atspi.Text.get_selection(text1, 0)
    Atspi.Text.remove_selection(text1, 0)
    added = Atspi.Text.add_selection(text1, 32765, 32765)
    edit.set_text_contents(text1, "")
    return results + [
        (caret == 32764, f"a caret set inside the pair stands before it: {caret}"),
        ((selection.start_offset, selection.end_offset) == (32764, 32766),
         f"a selection from inside the pair takes all of it: {selection.start_offset}-{selection.end_offset}"),
        (added is False, f"an empty selection added changes nothing and says so: {added}"),
    ]


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    results = []
    try:
        application = find_application("Merotron")
        if application is None:
            print("FAIL: the program does not appear in the accessibility tree")
            return 1
        for check in (tree_is_announced, the_lists_report_their_systems, the_status_says_the_result,
                      hidden_slots_are_not_heard, a_hidden_slot_cannot_be_toggled,
                      the_result_box_takes_no_text, a_text_too_long_is_refused_and_said,
                      the_input_box_describes_a_partial_read, edits_keep_pairs_whole):
            try:
                results += check(application)
            except (StopIteration, IndexError, GLib.Error) as error:
                results.append((False, f"{check.__name__}: {error!r}"))
    finally:
        program.kill()

    failures = 0
    for ok, what in results:
        print(("ok  " if ok else "FAIL") + ": " + what)
        failures += not ok
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
