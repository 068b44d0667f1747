# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind user hears: drives the window, or the page in Chromium, with
real keys while Debian's Orca listens, and checks what Orca said, as its
debug log records it, step by step.

Run inside xvfb-run and dbus-run-session:
  screen_reader_check.py window PROGRAM
  screen_reader_check.py page SITE_FOLDER
"""

import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from orca_session import OrcaSession, Typed

RESULT = r"Wynik przeliczenia: 2[.,]02752"
PARTIAL = re.escape("Odczytano: 2 (separatorem dziesiętnym jest kropka)")
MINUS = re.escape("Nie odczytano liczby, przyjęto 0 (minusem jest tylko znak „-”)")
TOO_LONG = "Tekst jest za długi"
CREDITS = ["Wersja 1.0.1", "Kod: ", "kontakt@"]

# Owns the X clipboard with the text on its standard input until it is ended.
CLIPBOARD_OWNER = """
import sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
clipboard.set_text(sys.stdin.read(), -1)
print("ready", flush=True)
Gtk.main()
"""


class Step:
    """Keys (xdotool's names) and typed text in order, a text on the
    clipboard if any, and what Orca must say: each pattern at least once
    (`heard`), exactly once (`once`) or never (`unheard`)."""

    def __init__(self, what, *actions, paste=None, heard=(), once=(), unheard=()):
        self.what, self.actions, self.paste = what, actions, paste
        self.heard, self.once, self.unheard = heard, once, unheard


# The same walk through the window and the page, from the source list that
# has the focus as they open.
WALK = [
    Step("Down in the source list says the new system", "Down", heard=["rosyjskie"]),
    Step("Up says the system again", "Up", heard=["polskie"]),
    Step("Tab, Tab reach the input box", "Tab", "Tab", heard=["Wartość do przeliczenia"]),
    Step("5 and Enter say the result, once", Typed("5"), "Return", once=[RESULT]),
    Step("Enter again says it again", "Return", once=[RESULT]),
    Step("Alt+L (Obliczenia) says it, the focus staying", "alt+l", once=[RESULT]),
    Step("2,5 and Enter say the result and the partial read, once", "ctrl+a", "BackSpace", Typed("2,5"), "Return",
         once=[PARTIAL]),
    Step("a pasted typographic minus says the minus hint once", "ctrl+a", "ctrl+v", "Return", paste="\u221240",
         once=[MINUS]),
    Step("a paste of 40 000 characters says the notice once", "ctrl+a", "ctrl+v", paste="7" * 40000,
         once=[TOO_LONG]),
    Step("F1 reads About: version, authors, contact, and not the notice", "F1", heard=CREDITS, unheard=[TOO_LONG]),
    Step("closing About does not say the notice again", "Return", unheard=[TOO_LONG]),
    Step("Shift+Tab, Shift+Tab reach the source list, which says its role and system", "shift+Tab", "shift+Tab",
         heard=["System jednostek źródłowych", "polskie"]),
    Step("Ctrl+D there says the new category once", "ctrl+d", once=["Merotron - długość"]),
    Step("Down in the list of the new category says its new system", "Down", heard=["rosyjskie"]),
    Step("the exit question is heard once", "alt+p", "Return", once=[re.escape("Wyjść?")]),
    Step("N answers it, and the window stays", "n", unheard=[re.escape("Wyjść?")]),
]


def count(pattern, said):
    return sum(1 for utterance in said if re.search(pattern, utterance))


def walk(session, results):
    for step in WALK:
        owner = offer_clipboard(session, step.paste) if step.paste is not None else None
        try:
            said = session.step(*step.actions)
        finally:
            if owner:
                owner.terminate()
                owner.wait()
        failed = [f"{p!r} not heard" for p in step.heard if not count(p, said)]
        failed += [f"{p!r} heard {count(p, said)} times" for p in step.once if count(p, said) != 1]
        failed += [f"{p!r} heard" for p in step.unheard if count(p, said)]
        results.append((not failed, f"{step.what}{': ' + '; '.join(failed) if failed else ''}\n      Orca said: {said}"))


def offer_clipboard(session, text):
    owner = session.launch([sys.executable, "-c", CLIPBOARD_OWNER], {"NO_AT_BRIDGE": "1"}, pipes=True)
    owner.stdin.write(text.encode("utf-8"))
    owner.stdin.close()
    owner.stdout.readline()
    return owner


def check_window(session, program, results):
    session.launch([program], {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                               "QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8"})
    if not session.wait_for_speech(lambda said: count("polskie", said) > 0, 30):
        results.append((False, f"the window did not open under Orca: {session.said()}"))
        return
    session.settle()
    said = session.said()
    results.append((count("System jednostek źródłowych", said) > 0 and count("polskie", said) > 0,
                    f"the source list, focused as the window opens, says its role and its system\n"
                    f"      Orca said: {said}"))
    walk(session, results)


def check_page(session, site, results):
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    session.launch([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port),
                             "--directory", site], quiet=True)
    profile = os.path.join(session.folder, "chromium")
    os.makedirs(os.path.join(profile, "Default"))
    # Otherwise the browser asks, in an alert, whether to translate the page.
    with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as file:
        json.dump({"translate": {"enabled": False}}, file)
    session.launch([os.environ.get("MEROTRON_CHROMIUM", "chromium"), "--no-sandbox", "--force-renderer-accessibility", f"--user-data-dir={profile}",
                    "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--lang=pl",
                    "--window-size=900,700", "about:blank"], quiet=True)
    if not session.wait_for_speech(lambda said: count("Chromium", said) > 0, 30):
        results.append((False, f"Chromium did not open under Orca: {session.said()}"))
        return
    session.settle()
    # The address typed as a user types it, so that Orca sees the page load.
    session.step("ctrl+l")
    start = session.mark()
    subprocess.run(["xdotool", "type", "--delay", "50", f"http://127.0.0.1:{port}/"], check=True,
                   env=session.environment)
    subprocess.run(["xdotool", "key", "Return"], check=True, env=session.environment)
    time.sleep(1)
    if not session.wait_for_speech(lambda said: count("polskie", said) > 0, 30, since=start):
        results.append((False, f"the page did not open under Orca: {session.said(start)}"))
        return
    session.settle()
    said = session.said(start)
    # Orca reads the list's value as the page puts the focus there, and its
    # name only when it has seen the page load first.
    results.append((count("polskie", said) > 0, f"the source list, focused as the page opens, says its system\n"
                    f"      Orca said: {said}"))
    walk(session, results)


def main():
    mode, target = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="merotron-orca-")
    session = OrcaSession(folder)
    results = []
    started = time.monotonic()
    try:
        session.start()
        (check_window if mode == "window" else check_page)(session, target, results)
    finally:
        session.stop()
    failures = 0
    for ok, what in results:
        print(("ok  " if ok else "FAIL") + ": " + what)
        failures += not ok
    print(f"{time.monotonic() - started:.0f} s under Orca")
    if failures or not results:
        print(f"Orca's debug log: {session.log_path}")
    else:
        shutil.rmtree(folder)
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures or not results else 0


if __name__ == "__main__":
    sys.exit(main())
