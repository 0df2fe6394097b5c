#!/usr/bin/env python3
"""Draws the about box picture, a boat on a misty lake under willow branches, and writes it
as a binary PPM (P6) to the path given as argument; the build turns it into a JPEG.

  make-about-picture.py OUT.ppm [WIDTH HEIGHT]

Standard library only. Every pixel is the average of 4 x 4 samples of the scene function,
so edges come out smooth at any size.
"""

import math
import sys


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


DUSK_TOP = (58, 74, 140)
DUSK_LOW = (246, 190, 140)
SUN = (255, 236, 190)
HILL_FAR = (150, 140, 175)
HILL_NEAR = (92, 100, 138)
WATER_DEEP = (52, 70, 120)
MIST = (235, 225, 230)
BOAT = (70, 46, 40)
SAIL = (250, 244, 232)
WILLOW = (70, 120, 70)
WILLOW_LIGHT = (130, 170, 90)
HORIZON = 0.62


def hills(x, far):
    if far:
        return 0.50 + 0.05 * math.sin(x * 5.0 + 1.0) + 0.03 * math.sin(x * 13.0)
    return 0.56 + 0.04 * math.sin(x * 3.0 + 2.5) + 0.02 * math.sin(x * 17.0 + 0.4)


def sky(x, y):
    c = mix(DUSK_TOP, DUSK_LOW, (y / HORIZON) ** 1.4)
    d = math.hypot(x - 0.70, (y - 0.40) * 1.2)
    if d < 0.075:
        return SUN
    return mix(c, SUN, max(0.0, 0.45 - d * 1.8))


def land_or_sky(x, y):
    if y > hills(x, False):
        return mix(HILL_NEAR, MIST, (y - 0.56) * 6.0)
    if y > hills(x, True):
        return mix(HILL_FAR, MIST, (y - 0.50) * 4.0)
    return sky(x, y)


def boat(x, y):
    """The boat and its sail, or None."""
    bx, by = 0.38, 0.74
    if by - 0.035 < y < by and abs(x - bx) < 0.13 - (by - y) * 1.3:
        return BOAT
    if by - 0.20 < y < by - 0.035:
        t = (y - (by - 0.20)) / 0.165
        if bx - 0.005 < x < bx + 0.01 + 0.09 * t:
            return SAIL
    if by - 0.21 < y < by - 0.03 and abs(x - bx) < 0.006:
        return BOAT
    return None


def water(x, y):
    depth = (y - HORIZON) / (1.0 - HORIZON)
    # Reflection: the scene above the horizon, mirrored and wavering.
    ry = 2 * HORIZON - y + 0.004 * math.sin(y * 160.0)
    rx = x + 0.006 * math.sin(y * 90.0)
    c = land_or_sky(rx, max(0.0, ry))
    b = boat(rx, 2 * 0.74 - y) if y > 0.74 else None
    if b is not None:
        c = mix(b, WATER_DEEP, 0.3)
    c = mix(c, WATER_DEEP, 0.35 + depth * 0.5)
    # Glints on the water under the sun.
    if abs(x - 0.70) < 0.07 * (1 - depth) and math.sin(y * 260.0) > 0.8:
        if math.sin(x * 90.0 + y * 400.0) > -0.2:
            c = mix(c, SUN, 0.5)
    return c


def willow(x, y):
    """Willow strands hanging from the top left corner, or None."""
    for i in range(9):
        x0 = 0.02 + i * 0.035
        length = 0.35 + 0.28 * math.sin(i * 1.7 + 0.5) ** 2
        if y > length:
            continue
        sway = x0 + 0.06 * (y / length) ** 2 + 0.01 * math.sin(y * 18.0 + i)
        # Thin strands with small leaves sticking out on alternate sides.
        leaf = math.sin(y * 140.0 + i * 2.0)
        reach = 0.003 + 0.007 * max(0.0, leaf) ** 3
        side = x - sway if math.sin(y * 70.0 + i) > 0 else sway - x
        if -0.003 < side < reach:
            return WILLOW_LIGHT if side > 0.003 else WILLOW
    if y < 0.05 and x < 0.36 - y * 2.0:
        return WILLOW
    return None


def scene(x, y):
    w = willow(x, y)
    if w is not None:
        return w
    b = boat(x, y)
    if b is not None:
        return b
    if y < HORIZON:
        c = land_or_sky(x, y)
    else:
        c = water(x, y)
    # A band of mist over the water line.
    return mix(c, MIST, 0.45 * math.exp(-((y - HORIZON) / 0.05) ** 2))


def main():
    out = sys.argv[1]
    width = int(sys.argv[2]) if len(sys.argv) > 2 else 130
    height = int(sys.argv[3]) if len(sys.argv) > 3 else 114
    n = 4
    data = bytearray()
    for py in range(height):
        for px in range(width):
            acc = [0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    c = scene((px + (sx + 0.5) / n) / width, (py + (sy + 0.5) / n) / height)
                    for k in range(3):
                        acc[k] += c[k]
            data.extend(min(255, max(0, round(v / (n * n)))) for v in acc)
    with open(out, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(bytes(data))


if __name__ == "__main__":
    main()
