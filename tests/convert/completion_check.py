#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bash completion as a user meets it: an interactive bash on a
terminal of its own, with the completion loaded, gets a command line typed
up to one Tab and then Enter; the command (a shell function of the same
name) prints the words the shell ran it with.

Usage: completion_check.py <completion script>
"""

import os
import pty
import select
import sys
import time

# What is typed before the Tab, and the words the command then gets.
CASES = [
    ("--thr", ["--threads"]),
    ("--as", ["--as-window"]),
    ("--delimiter=t", ["--delimiter=tab"]),
    ("--separator ", ["--separator"]),
    ("polskie:ko", ["polskie:korce"]),
    ("polskie:", ["polskie:"]),
    ("polskie:lo", ["polskie:lokcie"]),
    ("polskie:łok", ["polskie:łokcie"]),
    ("kor", ["korce"]),
    ("Kelw", ["Kelwiny"]),
    ("polskie:sznury", ["polskie:sznury miernicze"]),
    ("korce metryczne:li", ["korce", "metryczne:litry (dm sześć.)"]),
    ("metryczne:litry\\ \\(d", ["metryczne:litry (dm sześć.)"]),
]

MARK = "WORDS:"


def run_bash(script, lines):
    """Runs an interactive bash on a pseudo-terminal with `lines` typed in,
    and returns all it wrote."""
    pid, terminal = pty.fork()
    if pid == 0:
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": "/nonexistent",
            "TERM": "dumb",
            "INPUTRC": "/dev/null",
            "LC_ALL": "C.UTF-8",
            "PS1": "$ ",
        }
        os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)
    setup = [
        "bind 'set bell-style none'",
        f"source '{script}'",
        "merotron-convert() { printf '" + MARK + "'; printf '<%s>' \"$@\"; printf '\\n'; }",
    ]
    os.write(terminal, ("\n".join(setup) + "\n").encode())
    for line in lines:
        os.write(terminal, line.encode())
    os.write(terminal, b"exit\n")
    output = b""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 1)
        if not ready:
            continue
        try:
            chunk = os.read(terminal, 4096)
        except OSError:
            break
        if not chunk:
            break
        output += chunk
    os.waitpid(pid, 0)
    return output.decode("utf-8", "replace")


def main():
    script = sys.argv[1]
    typed = [f"merotron-convert {text}\t\n" for text, _ in CASES]
    output = run_bash(script, typed)
    results = []
    for line in output.replace("\r", "").split("\n"):
        if line.startswith(MARK):
            results.append(line[len(MARK):])
    failed = False
    if len(results) != len(CASES):
        print(f"bash ran the command {len(results)} times for {len(CASES)} lines:\n{output}")
        return 1
    for (text, words), got in zip(CASES, results):
        expected = "".join(f"<{word}>" for word in words)
        if got != expected:
            print(f'completing "merotron-convert {text}": ran {got}, expected {expected}')
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
