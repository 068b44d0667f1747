# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader session on the X server of DISPLAY: a window manager, the
accessibility bus, and Debian's Orca speaking through speech-dispatcher into
a null sound device, with every setting in a folder of its own. What Orca
says is read from its debug log, where it writes each utterance as a line
"SPEECH OUTPUT: '...'". Keys reach the focused window through xdotool, as a
user's keys reach it.

Run inside dbus-run-session, on an X server (xvfb-run).
"""

import json
import os
import re
import shutil
import signal
import subprocess
import threading
import time
import tty

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", re.DOTALL)
# Orca's debug lines carry a time stamp; a line that goes on holds spaces in
# its place.
CONTINUATION = re.compile(r"\n {18}")


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


class OrcaSession:
    """Starts the window manager, the accessibility bus and Orca; stop() ends
    exactly what it started, speech-dispatcher included."""

    def __init__(self, folder):
        self.folder = folder
        self.log_path = os.path.join(folder, "orca-debug.log")
        self._processes = []
        self._log = bytearray()
        self._lock = threading.Lock()
        self._read_from = 0
        self.home = os.path.join(folder, "home")
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        # The user's own settings, speech and sound, stay out of it.
        self.environment = dict(
            os.environ,
            HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_RUNTIME_DIR=self.runtime,
        )

    # ---- Starting and stopping ------------------------------------------------

    def start(self):
        self._configure_sound_and_speech()
        self._start_window_manager()
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], quiet=True)
        time.sleep(1)
        # Orca's debug file is a pseudo-terminal: Python writes a file that is
        # a terminal a line at a time, so every line can be read as soon as
        # Orca has it, where a plain file gets it in blocks of 8 KiB.
        master, slave = os.openpty()
        tty.setraw(slave)
        # The session keeps the terminal's other end open: once no process
        # holds it, reading it fails.
        self._master, self._slave = master, slave
        threading.Thread(target=self._read_log, daemon=True).start()
        prefs = os.path.join(self.folder, "orca-prefs")
        self._write_orca_settings(prefs)
        self._orca = self._start(["orca", "--user-prefs", prefs, "--debug-file", os.ttyname(slave)],
                                 quiet=True)
        if not self.wait_for_speech(bool, 30):
            raise RuntimeError("Orca did not start speaking")
        self.settle()

    def _start_window_manager(self):
        # Without a window manager no window gets the focus, and Orca hears
        # nothing of the program. The X server is waited for first, and a
        # window manager that could not open it is started again: under
        # load, and with other X servers coming and going on this machine,
        # one start of it was seen to fail on a display that a program
        # started seconds later opened.
        for attempt in range(5):
            if not self._display_answers(limit=10):
                raise RuntimeError(f"the X server of DISPLAY={self.environment.get('DISPLAY')} does not answer")
            openbox = self._start(["openbox", "--sm-disable"], quiet=True)
            try:
                openbox.wait(timeout=1)
            except subprocess.TimeoutExpired:
                return
            time.sleep(0.5 * (attempt + 1))
        raise RuntimeError(f"openbox did not start on DISPLAY={self.environment.get('DISPLAY')}")

    def _display_answers(self, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            answered = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
            if answered:
                return True
            time.sleep(0.2)
        return False

    def _write_orca_settings(self, prefs):
        # On a page, every key goes to the page, as after Orca+A: the check
        # drives the page's own controls, not Orca's reading of it; and a
        # page that loads is not read out from the top.
        general = {
            "caretNavigationEnabled": False,
            "structuralNavigationEnabled": False,
            "sayAllOnLoad": False,
            "pageSummaryOnLoad": False,
            "activeProfile": ["Default", "default"],
            "startingProfile": ["Default", "default"],
        }
        settings = {
            "general": general,
            "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
            "pronunciations": {},
            "keybindings": {},
        }
        _write(os.path.join(prefs, "user-settings.conf"), json.dumps(settings, indent=1))

    def _configure_sound_and_speech(self):
        # speech-dispatcher needs a sound output; ALSA's null device is one.
        _write(os.path.join(self.home, ".asoundrc"), "pcm.!default { type null }\n")
        system = "/etc/speech-dispatcher/speechd.conf"
        symbols = []
        if os.path.exists(system):
            with open(system, encoding="utf-8") as file:
                symbols = [line for line in file if line.startswith("SymbolsPreproc")]
        _write(
            os.path.join(self.home, ".config", "speech-dispatcher", "speechd.conf"),
            'AudioOutputMethod "alsa"\n'
            "DefaultModule espeak-ng\n"
            'DefaultLanguage "pl"\n'
            'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n' + "".join(symbols),
        )

    def _start(self, command, environment=None, quiet=False, pipes=False):
        # What a quiet program prints goes to a file of the session's, kept
        # with Orca's log when the check fails.
        output = None
        if quiet:
            name = f"{len(self._processes)}-{os.path.basename(command[0])}.log"
            output = open(os.path.join(self.folder, name), "wb")
        process = subprocess.Popen(command, env=environment or self.environment,
                                   stdin=subprocess.PIPE if pipes else subprocess.DEVNULL,
                                   stdout=subprocess.PIPE if pipes else output, stderr=output,
                                   start_new_session=True)
        if output:
            output.close()
        self._processes.append(process)
        return process

    def launch(self, command, environment=None, quiet=False, pipes=False):
        """Starts a program of the test in the session, its standard input
        and output pipes if asked; stop() ends it."""
        return self._start(command, dict(self.environment, **(environment or {})), quiet, pipes)

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self._processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        # Orca spawned speech-dispatcher, which would end once idle; this one
        # is the session's own, found through its runtime folder.
        pid_file = os.path.join(self.runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file, encoding="ascii") as file:
                pid = int(file.read().strip())
            os.kill(pid, signal.SIGTERM)
            for _ in range(50):
                time.sleep(0.1)
                os.kill(pid, 0)
            os.kill(pid, signal.SIGKILL)
        except (OSError, ValueError):
            pass
        with open(self.log_path, "wb") as file:
            file.write(self._log)

    # ---- What Orca says ----------------------------------------------------------

    def _read_log(self):
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self._lock:
                self._log += chunk
                self._changed = time.monotonic()

    def _text(self):
        with self._lock:
            return self._log.decode("utf-8", "replace")

    def said(self, since=0):
        """Every utterance from the offset `since` of the log on, with its
        lines joined by spaces."""
        text = self._text()[since:]
        return [" ".join(CONTINUATION.sub(" ", m.group(1)).split()) for m in SPEECH.finditer(text)]

    def mark(self):
        return len(self._text())

    def settle(self, quiet=1.5, limit=20):
        """Waits until Orca has written nothing for `quiet` seconds."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            with self._lock:
                changed = getattr(self, "_changed", 0)
            if time.monotonic() - changed >= quiet:
                return
            time.sleep(0.1)

    def wait_for_speech(self, condition, limit=15, since=0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if condition(self.said(since)):
                return True
            time.sleep(0.2)
        return False

    # ---- Keys ------------------------------------------------------------------

    def step(self, *actions):
        """Presses keys (xdotool's names, "ctrl+d" for a chord) and types
        text (Typed), in order, as a user does, each once the program and
        Orca have done with the one before (a menu that opens takes the keys
        only once it is open); returns what Orca said until it fell silent."""
        since = self.mark()
        for action in actions:
            if isinstance(action, Typed):
                self._xdotool("type", "--delay", "150", action.text)
            else:
                # A chord as fingers play it: the modifiers held a moment
                # before and after the key.
                *modifiers, key = action.split("+")
                for modifier in modifiers:
                    self._xdotool("keydown", modifier)
                    time.sleep(0.1)
                self._xdotool("key", key)
                for modifier in reversed(modifiers):
                    time.sleep(0.1)
                    self._xdotool("keyup", modifier)
            time.sleep(0.3)
            self.settle(quiet=1.0)
        self.settle()
        return self.said(since)

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, env=self.environment)


class Typed:
    """Text that step() types key by key."""

    def __init__(self, text):
        self.text = text


def have_everything():
    """Whether the tools the session needs are installed."""
    needed = ["orca", "openbox", "xdotool", "speech-dispatcher"]
    return all(shutil.which(tool) for tool in needed) and os.path.exists("/usr/libexec/at-spi-bus-launcher")
