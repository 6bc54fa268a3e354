#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Cambrel developers
# SPDX-License-Identifier: MIT
"""Draws the window icon: a white window with a cyan title bar and a grey
shadow, as pixel-exact PNGs at 16 and 32 pixels and as an SVG at 32 units.

Run from anywhere:  python3 resources/make_icons.py
It writes cambrel-16.png, cambrel-32.png and cambrel.svg next to itself.
Only the standard library is used.
"""
import os
import struct
import zlib

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
CYAN = (0, 255, 255, 255)
GREY = (128, 128, 128, 255)
CLEAR = (0, 0, 0, 0)


def shapes(size):
    """The picture as filled rectangles (x, y, width, height, colour), back to front."""
    if size == 16:
        left, top, width, height, bar, shadow = 1, 2, 12, 11, 3, 2
    else:
        left, top, width, height, bar, shadow = 2, 3, 25, 23, 5, 3
    return [
        (left + shadow, top + shadow, width, height, GREY),  # shadow
        (left, top, width, height, BLACK),  # outline
        (left + 1, top + 1, width - 2, height - 2, WHITE),  # window
        (left + 1, top + 1, width - 2, bar, CYAN),  # title bar
        (left + 1, top + 1 + bar, width - 2, 1, BLACK),  # line under the bar
    ]


def png(size):
    pixels = [[CLEAR] * size for _ in range(size)]
    for x, y, w, h, colour in shapes(size):
        for row in range(y, y + h):
            for col in range(x, x + w):
                pixels[row][col] = colour
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg():
    rects = "\n".join(
        f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>'
        for x, y, w, h, c in shapes(32)
    )
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
        ' shape-rendering="crispEdges">\n' + rects + "\n</svg>\n"
    )


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for size in (16, 32):
        with open(os.path.join(here, f"cambrel-{size}.png"), "wb") as f:
            f.write(png(size))
    with open(os.path.join(here, "cambrel.svg"), "w") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
