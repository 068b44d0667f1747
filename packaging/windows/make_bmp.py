#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the picture of the installer's welcome and finish pages: the
program's icon on a white panel, as the 24-bit BMP that the installer shows.

Usage: make_bmp.py OUTPUT.bmp ICON.png WIDTH HEIGHT
The icon is an 8-bit RGBA PNG without interlacing, as rsvg-convert writes it.
"""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
BACKGROUND = (255, 255, 255)


def read_png(name):
    with open(name, "rb") as file:
        data = file.read()
    if data[:8] != PNG_SIGNATURE:
        sys.exit(f"{name}: not a PNG image")
    position, compressed, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        chunk = data[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            compressed += chunk
    if header is None:
        sys.exit(f"{name}: no image header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        sys.exit(f"{name}: not an 8-bit RGBA image without interlacing")
    raw = zlib.decompress(compressed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line_start = y * (stride + 1)
        kind = raw[line_start]
        line = bytearray(raw[line_start + 1 : line_start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - corner))
                predictor = (left, up, corner)[distances.index(min(distances))]
                line[x] = (line[x] + predictor) & 0xFF
            elif kind != 0:
                sys.exit(f"{name}: unknown row filter {kind}")
        rows.append(line)
        previous = line
    return width, height, rows


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    output, icon = sys.argv[1], sys.argv[2]
    width, height = int(sys.argv[3]), int(sys.argv[4])
    icon_width, icon_height, icon_rows = read_png(icon)
    if icon_width > width or icon_height > height:
        sys.exit(f"{icon}: {icon_width}x{icon_height} does not fit into {width}x{height}")
    pixels = [[BACKGROUND] * width for _ in range(height)]
    left = (width - icon_width) // 2
    top = (height - icon_height) // 3
    for y, line in enumerate(icon_rows):
        for x in range(icon_width):
            red, green, blue, alpha = line[4 * x : 4 * x + 4]
            pixels[top + y][left + x] = tuple(
                (value * alpha + back * (255 - alpha) + 127) // 255
                for value, back in zip((red, green, blue), BACKGROUND)
            )
    row_size = (3 * width + 3) // 4 * 4
    image = bytearray()
    for row in reversed(pixels):  # BMP rows run from the bottom up
        line = bytearray()
        for red, green, blue in row:
            line += bytes((blue, green, red))
        image += line + bytes(row_size - len(line))
    headers = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    headers += struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(output, "wb") as file:
        file.write(headers + image)


if __name__ == "__main__":
    main()
