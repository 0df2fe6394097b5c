#!/usr/bin/env python3
"""Draws the QUILLETMENU picture: the glyphs of the skinned system menu.

A 64 x 16 bitmap with one bit per pixel, four black 16 x 16 glyphs on white, from the
left: restore (two overlapping windows), maximise (one window), minimise (a short bar)
and close (a cross). Usage: make_quillet_menu.py OUTPUT.bmp
"""
import struct
import sys

SIZE = 16
GLYPHS = 4


def window(pixels, left, top, right, bottom, clear_inside=False):
    """A window outline with a two-pixel title bar; optionally cleared inside first."""
    if clear_inside:
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixels[y][x] = 1
    for x in range(left, right + 1):
        pixels[top][x] = pixels[top + 1][x] = pixels[bottom][x] = 0
    for y in range(top, bottom + 1):
        pixels[y][left] = pixels[y][right] = 0


def glyph(index):
    pixels = [[1] * SIZE for _ in range(SIZE)]  # 1 = white
    if index == 0:  # restore
        window(pixels, 5, 2, 13, 9)
        window(pixels, 2, 6, 10, 13, clear_inside=True)
    elif index == 1:  # maximise
        window(pixels, 3, 3, 12, 12)
    elif index == 2:  # minimise
        for y in (11, 12):
            for x in range(4, 11):
                pixels[y][x] = 0
    else:  # close
        for i in range(4, 12):  # two-pixel strokes from row 4 to row 11
            pixels[i][i] = pixels[i][i + 1] = 0
            pixels[i][15 - i] = pixels[i][16 - i] = 0
    return pixels


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    width = SIZE * GLYPHS
    rows = [[1] * width for _ in range(SIZE)]
    for g in range(GLYPHS):
        pixels = glyph(g)
        for y in range(SIZE):
            rows[y][g * SIZE:(g + 1) * SIZE] = pixels[y]
    stride = (width + 31) // 32 * 4
    data = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        row = bytearray(stride)
        for x in range(width):
            if rows[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)
        data += row
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])  # index 0 black, 1 white
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, SIZE, 1, 1, 0, len(data), 2835, 2835, 2, 2)
    with open(sys.argv[1], 'wb') as out:
        out.write(header + info + palette + data)


if __name__ == '__main__':
    main()
