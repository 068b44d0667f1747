#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every resource of a Windows program is tagged Polish, as its
texts are, and its manifest names Windows 10 as the one supported system and
the DPI awareness that Qt 6 uses (per monitor, version 2).

Usage: check_resources.py PROGRAM.exe
"""
import re
import struct
import sys

POLISH = 0x0415
MANIFEST = 24
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(data):
    """Yields (type, name, language, bytes) of every resource of a PE file."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        sys.exit("not a Windows program")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    table = pe + 24 + optional_size
    for index in range(sections):
        name, size, address, raw_size, raw = struct.unpack_from("<8sIIII", data, table + 40 * index)
        if name.rstrip(b"\0") == b".rsrc":
            break
    else:
        sys.exit("no resources")

    def entries(offset):
        named, numbered = struct.unpack_from("<HH", data, raw + offset + 12)
        for i in range(named + numbered):
            yield struct.unpack_from("<II", data, raw + offset + 16 + 8 * i)

    for kind, kinds in entries(0):
        for name, names in entries(kinds & 0x7FFFFFFF):
            for language, leaf in entries(names & 0x7FFFFFFF):
                rva, length = struct.unpack_from("<II", data, raw + leaf)
                start = raw + rva - address
                yield kind, name, language, data[start : start + length]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    faults, manifests = [], []
    for kind, name, language, content in resources(data):
        if language != POLISH:
            faults.append(f"resource type {kind} name {name} is tagged {language:#06x}, not Polish")
        if kind == MANIFEST:
            manifests.append(content.decode("utf-8"))
    if len(manifests) != 1:
        faults.append(f"{len(manifests)} manifests, not one")
    else:
        systems = re.findall(r'<supportedOS Id="([^"]+)"', manifests[0])
        if systems != [WINDOWS_10]:
            faults.append(f"supported systems {systems}, not Windows 10 alone")
        if "<dpiAwareness" not in manifests[0] or "PerMonitorV2" not in manifests[0]:
            faults.append("no per-monitor DPI awareness, version 2")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
