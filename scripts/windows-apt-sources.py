#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a deb822 sources file of type deb-src built from the system's apt sources.

Reads /etc/apt/sources.list and, in /etc/apt/sources.list.d, the files ending
in .list (one-line form) and .sources (deb822 form), as apt itself does: files
with any other name (a source some tool disabled by renaming it) are not read.
Every enabled "deb" entry gives one "deb-src" stanza with the same URIs,
suites, components and options. The system's files are only read.

Usage: windows-apt-sources.py [APT_ETC]   (default /etc/apt)
"""
import pathlib
import re
import sys

# One-line options and the deb822 fields that apt reads them from.
ONE_LINE_OPTIONS = {
    "arch": "Architectures",
    "arch+": "Architectures-Add",
    "arch-": "Architectures-Remove",
    "lang": "Languages",
    "lang+": "Languages-Add",
    "lang-": "Languages-Remove",
    "target": "Targets",
    "target+": "Targets-Add",
    "target-": "Targets-Remove",
    "trusted": "Trusted",
    "signed-by": "Signed-By",
    "check-valid-until": "Check-Valid-Until",
    "valid-until-min": "Valid-Until-Min",
    "valid-until-max": "Valid-Until-Max",
    "check-date": "Check-Date",
    "date-max-future": "Date-Max-Future",
    "pdiffs": "PDiffs",
    "by-hash": "By-Hash",
    "allow-insecure": "Allow-Insecure",
    "allow-weak": "Allow-Weak",
    "allow-downgrade-to-insecure": "Allow-Downgrade-To-Insecure",
    "inrelease-path": "InRelease-Path",
}

# Fields of a binary source that make no sense for its source packages.
DROPPED_FIELDS = {"types", "architectures", "architectures-add", "architectures-remove", "targets",
                  "targets-add", "targets-remove"}


def one_line_entries(text):
    """Yields each enabled "deb" line of a .list file as a list of (field, value)."""
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        match = re.match(r"^(\S+)\s+(?:\[([^\]]*)\]\s+)?(\S+)\s+(\S+)(.*)$", line)
        if not match or match.group(1) != "deb":
            continue
        options, uri, suite, components = match.group(2), match.group(3), match.group(4), match.group(5)
        fields = [("URIs", uri), ("Suites", suite)]
        if components.split():
            fields.append(("Components", " ".join(components.split())))
        for option in (options or "").split():
            name, _, value = option.partition("=")
            field = ONE_LINE_OPTIONS.get(name)
            if field and field.lower() not in DROPPED_FIELDS:
                fields.append((field, value.replace(",", " ")))
        yield fields


def deb822_entries(text):
    """Yields each enabled stanza with a "deb" type of a .sources file as a list of (field, value)."""
    stanzas, current = [], []
    for raw in text.splitlines():
        if raw.startswith("#"):
            continue
        if not raw.strip():
            if current:
                stanzas.append(current)
            current = []
        elif raw[0] in " \t" and current:
            name, value = current[-1]
            current[-1] = (name, value + "\n" + raw)
        elif ":" in raw:
            name, _, value = raw.partition(":")
            current.append((name.strip(), value.strip()))
    if current:
        stanzas.append(current)
    for stanza in stanzas:
        values = {name.lower(): value for name, value in stanza}
        if "deb" not in values.get("types", "").split():
            continue
        if values.get("enabled", "yes").strip().lower() in ("no", "false", "without", "0"):
            continue
        yield [(name, value) for name, value in stanza if name.lower() not in DROPPED_FIELDS | {"enabled"}]


def main():
    etc = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/etc/apt")
    entries = []
    main_list = etc / "sources.list"
    if main_list.is_file():
        entries += one_line_entries(main_list.read_text(errors="replace"))
    parts = etc / "sources.list.d"
    if parts.is_dir():
        for path in sorted(parts.iterdir()):
            if not path.is_file():
                continue
            if path.suffix == ".list":
                entries += one_line_entries(path.read_text(errors="replace"))
            elif path.suffix == ".sources":
                entries += deb822_entries(path.read_text(errors="replace"))
    if not entries:
        sys.exit("no enabled deb entries in the apt sources under " + str(etc))
    stanzas = []
    for fields in entries:
        lines = ["Types: deb-src"] + [f"{name}: {value}" for name, value in fields]
        stanzas.append("\n".join(lines))
    print("\n\n".join(stanzas))


if __name__ == "__main__":
    main()
