#!/usr/bin/env python3
"""Draws the program's own pictures and writes them into the folder given as argument.

  QuickFolder.ico          program icon, 16..64 as 32-bit BGRA + AND mask, 256 as PNG
  imagelist.bmp            21 pictures of 16 x 16 side by side, 32-bit BGRA (straight alpha)
  imagelist24.bmp          the same strip, 24-bit, magenta (255,0,255) where transparent
  bitbtn_keep_checked.bmp  16 x 32 glyph, 32-bit BGRA: delete unchecked entries, keep checked
  bitbtn_clear_all.bmp     16 x 32 glyph, 32-bit BGRA: delete all entries

Standard library only. Shapes are polygons filled with the non-zero rule; each pixel row is
sampled on several sub-scanlines with exact horizontal coverage, which gives smooth edges and
real alpha without any image library.
"""

import itertools
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------------------------
# Raster: a canvas of premultiplied RGBA floats, and polygon filling with coverage.


class Canvas:
    def __init__(self, w, h, subrows=8):
        self.w, self.h, self.subrows = w, h, subrows
        n = w * h
        self.r, self.g, self.b, self.a = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n

    def fill(self, polys, paint, erase=False):
        """Fills the union of polys (non-zero winding) with paint.

        paint is an (r, g, b[, a]) tuple of 0..255 or a function row -> such a tuple.
        erase=True cuts the shape out of what is already drawn instead."""
        w, h, ss = self.w, self.h, self.subrows
        crossings = [[] for _ in range(h * ss)]
        for poly in polys:
            n = len(poly)
            for i in range(n):
                x0, y0 = poly[i]
                x1, y1 = poly[(i + 1) % n]
                if y0 == y1:
                    continue
                d = 1
                if y0 > y1:
                    x0, y0, x1, y1, d = x1, y1, x0, y0, -1
                k0 = max(0, math.ceil(y0 * ss - 0.5))
                k1 = min(h * ss, math.ceil(y1 * ss - 0.5))
                slope = (x1 - x0) / (y1 - y0)
                for k in range(k0, k1):
                    crossings[k].append((x0 + ((k + 0.5) / ss - y0) * slope, d))
        weight = 1.0 / ss
        for row in range(h):
            diff = [0.0] * (w + 1)
            part = [0.0] * (w + 1)
            lo, hi = w, 0
            for k in range(row * ss, row * ss + ss):
                cs = crossings[k]
                if not cs:
                    continue
                cs.sort()
                wind = 0
                start = 0.0
                for x, d in cs:
                    if wind == 0:
                        start = x
                    wind += d
                    if wind == 0:
                        xa, xb = max(start, 0.0), min(x, float(w))
                        if xb <= xa:
                            continue
                        ia, ib = int(xa), int(xb)
                        lo, hi = min(lo, ia), max(hi, ib + 1)
                        if ia == ib:
                            part[ia] += (xb - xa) * weight
                        else:
                            part[ia] += (ia + 1 - xa) * weight
                            diff[ia + 1] += weight
                            diff[ib] -= weight
                            part[ib] += (xb - ib) * weight
            if lo >= hi:
                continue
            hi = min(hi, w)
            cover = list(itertools.accumulate(diff))
            colour = paint(row) if callable(paint) else paint
            cr, cg, cb = colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0
            ca = colour[3] / 255.0 if len(colour) > 3 else 1.0
            base = row * w
            R, G, B, A = self.r, self.g, self.b, self.a
            for x in range(lo, hi):
                c = cover[x] + part[x]
                if c <= 1e-6:
                    continue
                if c > 1.0:
                    c = 1.0
                sa = ca * c
                keep = 1.0 - sa
                i = base + x
                if erase:
                    R[i] *= keep
                    G[i] *= keep
                    B[i] *= keep
                    A[i] *= keep
                else:
                    R[i] = cr * sa + R[i] * keep
                    G[i] = cg * sa + G[i] * keep
                    B[i] = cb * sa + B[i] * keep
                    A[i] = sa + A[i] * keep

    def pixels(self):
        """Straight (not premultiplied) RGBA bytes per pixel, rows top to bottom."""
        out = []
        for i in range(self.w * self.h):
            a = self.a[i]
            if a <= 1e-4:
                out.append((0, 0, 0, 0))
                continue
            out.append((
                min(255, round(self.r[i] / a * 255)),
                min(255, round(self.g[i] / a * 255)),
                min(255, round(self.b[i] / a * 255)),
                min(255, round(a * 255)),
            ))
        return out


def vgrad(y0, c0, y1, c1):
    """Vertical gradient between two colours, evaluated at pixel-row centres."""

    def paint(row):
        t = min(1.0, max(0.0, (row + 0.5 - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(c0, c1))

    return paint


# ---------------------------------------------------------------------------------------------
# Shapes: every shape is a list of polygons, each turning the same way so that unions add up.


def _area(poly):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]))


def pos(poly):
    return poly if _area(poly) >= 0 else poly[::-1]


def neg(poly):
    return poly[::-1] if _area(poly) >= 0 else poly


def _segs(r):
    return max(3, min(32, int(r * 1.2) + 3))


def rect(x0, y0, x1, y1):
    return [pos([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])]


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    if r <= 0:
        return rect(x0, y0, x1, y1)
    pts = []
    n = _segs(r)
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                       (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [pos(pts)]


def circle(cx, cy, r):
    n = max(12, min(128, int(r * 4)))
    return [pos([(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
                 for i in range(n)])]


def ring(cx, cy, ro, ri):
    return circle(cx, cy, ro) + [neg(circle(cx, cy, ri)[0])]


def poly(*pts):
    return [pos(list(pts))]


def stroke(pts, width, caps=True):
    """A polyline of the given width with round joins (and round caps unless caps=False)."""
    hw = width / 2
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln * hw, dx / ln * hw
        out.append(pos([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                        (x0 - nx, y0 - ny)]))
    joints = pts if caps else pts[1:-1]
    for x, y in joints:
        out += circle(x, y, hw)
    return out


def arc_points(cx, cy, r, a0, a1, n=None):
    """Points on a circle from angle a0 to a1 in degrees (0 = right, 90 = down)."""
    n = n or max(6, int(abs(a1 - a0) / 10))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def arc_stroke(cx, cy, r, a0, a1, width, caps=True):
    hw = width / 2
    outer = arc_points(cx, cy, r + hw, a0, a1)
    inner = arc_points(cx, cy, r - hw, a1, a0)
    out = [pos(outer + inner)]
    if caps:
        for x, y in (arc_points(cx, cy, r, a0, a1, 1)):
            out += circle(x, y, hw)
    return out


def quad_points(p0, p1, p2, n=12):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


def star(cx, cy, ro, ri, rot=-90):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 36 * i)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [pos(pts)]


def gear(cx, cy, ro, rr, teeth, top_frac=0.32, root_frac=0.5):
    """Gear outline: teeth reaching radius ro on a disc of radius rr. The fractions are the
    widths of a tooth's top and root as parts of one tooth step."""
    pts = []
    step = 2 * math.pi / teeth
    for k in range(teeth):
        a = k * step - math.pi / 2
        for r, da in ((rr, -root_frac), (ro, -top_frac), (ro, top_frac), (rr, root_frac)):
            pts.append((cx + r * math.cos(a + da * step / 2), cy + r * math.sin(a + da * step / 2)))
        # the disc's rim up to the next tooth
        for t in (0.4, 0.6):
            da = (root_frac / 2 + t * (1 - root_frac)) * step
            pts.append((cx + rr * math.cos(a + da), cy + rr * math.sin(a + da)))
    return [pos(pts)]


def move(shape, dx, dy, s=1.0):
    return [[(x * s + dx, y * s + dy) for x, y in p] for p in shape]


def along(x0, y0, x1, y1):
    """Maps local (u along the axis, v across it) to canvas points, for slanted objects."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln

    def to(u, v):
        return (x0 + ux * u - uy * v, y0 + uy * u + ux * v)

    return to, ln


# ---------------------------------------------------------------------------------------------
# Palette: flat colours with one darker edge tone for each, so that the pictures keep their
# outline on light menus and on dark skins alike.

FOLDER_BACK = (232, 164, 42)
FOLDER_EDGE = (196, 128, 18)
FOLDER_TOP = (255, 216, 108)
FOLDER_BOT = (252, 194, 64)
PAPER = (255, 255, 255)
PAPER_EDGE = (150, 160, 172)
GREEN = (52, 168, 83)
GREEN_EDGE = (32, 128, 60)
RED = (222, 60, 52)
RED_EDGE = (176, 36, 30)
BLUE = (33, 126, 220)
BLUE_EDGE = (16, 92, 176)
GREY = (120, 130, 142)
GREY_DARK = (74, 84, 96)
WHITE = (255, 255, 255)
WILLOW_TOP = (150, 204, 84)
WILLOW_BOT = (98, 162, 50)
WILLOW_EDGE = (70, 128, 36)


def folder(c, x0, y0, x1, y1, tab=None):
    """A closed folder filling the box (pixel units, edges on whole pixels)."""
    tab = tab or max(3, round((x1 - x0) * 0.42))
    front = y0 + max(2, round((y1 - y0) * 0.3))
    c.fill(rrect(x0, y0, x0 + tab, y0 + 3, 1) + rrect(x0, y0 + 1, x1, y1, 1), FOLDER_EDGE)
    c.fill(rect(x0 + 1, y0 + 1, x0 + tab - 1, y0 + 2) + rect(x0 + 1, y0 + 2, x1 - 1, front),
           FOLDER_BACK)
    c.fill(rect(x0 + 1, front + 1, x1 - 1, y1 - 1), vgrad(front, FOLDER_TOP, y1, FOLDER_BOT))


def badge_plus(c, cx, cy, r, gap=1.0):
    """Green round badge with a white plus, cut free of what lies under it."""
    c.fill(circle(cx, cy, r + gap), (0, 0, 0), erase=True)
    c.fill(circle(cx, cy, r), GREEN_EDGE)
    c.fill(circle(cx, cy, r - 1), GREEN)
    arm = r * 0.55
    c.fill(rect(cx - arm, cy - 0.75, cx + arm, cy + 0.75) + rect(cx - 0.75, cy - arm, cx + 0.75,
                                                                cy + arm), WHITE)


def down_arrow(cx, top, bottom, shaft, head, head_h):
    """A down arrow polygon: shaft of the given width from top, head of the given width and
    height ending in a point at bottom."""
    y = bottom - head_h
    return poly((cx - shaft / 2, top), (cx + shaft / 2, top), (cx + shaft / 2, y),
                (cx + head / 2, y), (cx, bottom), (cx - head / 2, y), (cx - shaft / 2, y))


def badge_down(c, cx, cy, r, gap=1.0):
    """Green round badge with a white down arrow, cut free of what lies under it."""
    c.fill(circle(cx, cy, r + gap), (0, 0, 0), erase=True)
    c.fill(circle(cx, cy, r), GREEN_EDGE)
    c.fill(circle(cx, cy, r - 1), GREEN)
    arm = r * 0.55
    c.fill(down_arrow(cx, cy - arm - 0.3, cy + arm + 0.3, 1.6, 2 * arm + 0.6, arm + 0.3), WHITE)


# ---------------------------------------------------------------------------------------------
# The 16 x 16 pictures, in image-list order.


def pic_add_folder(c):
    folder(c, 0, 1, 15, 13)
    badge_plus(c, 11.5, 11.5, 4.5)


def pic_modify_path(c):
    to, ln = along(1.6, 14.4, 14.2, 1.8)
    hw = 2.3
    # graphite point, bare wood, painted body, metal band, eraser
    c.fill(poly(to(0, 0), to(4, -hw), to(4, hw)), (236, 196, 150))
    c.fill(poly(to(0, 0), to(1.7, -hw * 0.43), to(1.7, hw * 0.43)), (60, 60, 66))
    c.fill(poly(to(4, -hw), to(ln - 4, -hw), to(ln - 4, hw), to(4, hw)), (255, 176, 32))
    c.fill(poly(to(4, 0), to(ln - 4, 0), to(ln - 4, hw), to(4, hw)), (232, 140, 16))
    c.fill(poly(to(ln - 4, -hw), to(ln - 2.4, -hw), to(ln - 2.4, hw), to(ln - 4, hw)),
           (150, 160, 172))
    c.fill(poly(to(ln - 2.4, -hw), to(ln - 0.8, -hw), to(ln, -hw + 0.8), to(ln, hw - 0.8),
                to(ln - 0.8, hw), to(ln - 2.4, hw)), (236, 96, 104))


def pic_batch_open(c):
    # a folder in front of another, the front one with a double chevron: open many at once
    c.fill(rrect(4, 0, 9, 3, 1) + rrect(4, 1, 16, 12, 1), FOLDER_EDGE)
    c.fill(rect(5, 1, 8, 2) + rect(5, 2, 15, 11), FOLDER_BACK)
    c.fill(rect(1, 4, 14, 17), (0, 0, 0), erase=True)
    folder(c, 0, 5, 13, 16, tab=5)
    for x in (3.5, 7.0):
        c.fill(stroke([(x, 9.4), (x + 2.0, 11.4), (x, 13.4)], 1.5), WHITE)


def pic_delete(c):
    c.fill(stroke([(3.5, 3.5), (12.5, 12.5)], 3.4) + stroke([(12.5, 3.5), (3.5, 12.5)], 3.4),
           RED_EDGE)
    c.fill(stroke([(3.5, 3.5), (12.5, 12.5)], 2.2) + stroke([(12.5, 3.5), (3.5, 12.5)], 2.2), RED)


def floppy(c, x0, y0, x1, y1):
    w = x1 - x0
    c.fill(poly((x0 + 1, y0), (x1 - 2, y0), (x1, y0 + 2), (x1, y1 - 1), (x1 - 1, y1),
                (x0 + 1, y1), (x0, y1 - 1), (x0, y0 + 1)), BLUE_EDGE)
    c.fill(poly((x0 + 1, y0 + 1), (x1 - 2.4, y0 + 1), (x1 - 1, y0 + 2.4), (x1 - 1, y1 - 1),
                (x0 + 1, y1 - 1)), BLUE)
    # shutter with its slot, and the white label
    sx0, sx1 = x0 + round(w * 0.25), x1 - round(w * 0.25)
    sh = max(3, round((y1 - y0) * 0.34))
    c.fill(rect(sx0, y0 + 1, sx1, y0 + sh), (214, 222, 232))
    c.fill(rect(sx1 - max(1, round(w * 0.16)) - 1, y0 + 2, sx1 - 1, y0 + sh - 1), GREY_DARK)
    c.fill(rect(x0 + 2, y1 - round((y1 - y0) * 0.42), x1 - 2, y1 - 1), WHITE)


def pic_save(c):
    floppy(c, 1, 1, 15, 15)


def pic_help(c):
    c.fill(circle(8, 8, 7.5), BLUE_EDGE)
    c.fill(circle(8, 8, 6.5), BLUE)
    c.fill(arc_stroke(8, 6.4, 2.25, 195, 360, 1.9) +
           stroke(arc_points(8, 6.4, 2.25, 360, 420, 4) + [(8.1, 8.6), (8.1, 9.3)], 1.9),
           WHITE)
    c.fill(circle(8.1, 11.8, 1.15), WHITE)


def pic_person(c):
    c.fill(circle(8, 5, 3.9), BLUE_EDGE)
    c.fill(circle(8, 5, 2.9), BLUE)
    body = arc_points(8, 15, 6.5, 180, 360, 16)
    c.fill([pos(body + [(14.5, 15.5), (1.5, 15.5)])], BLUE_EDGE)
    inner = arc_points(8, 15, 5.5, 180, 360, 16)
    c.fill([pos(inner + [(13.5, 14.5), (2.5, 14.5)])], BLUE)
    c.fill(rect(1, 15, 15, 16), (0, 0, 0), erase=True)


def pic_exit(c):
    c.fill(arc_stroke(8, 8.8, 5.2, -58, 238, 3.0) + stroke([(8, 2.0), (8, 7.8)], 3.0), RED_EDGE)
    c.fill(arc_stroke(8, 8.8, 5.2, -58, 238, 1.9) + stroke([(8, 2.0), (8, 7.8)], 1.9), RED)


def pic_open_folder(c):
    c.fill(rrect(0, 2, 6, 5, 1) + rrect(0, 3, 13, 14, 1), FOLDER_EDGE)
    c.fill(rect(1, 3, 5, 4) + rect(1, 4, 12, 13), FOLDER_BACK)
    c.fill(rect(3, 5, 11, 9), PAPER)
    c.fill(poly((3, 7), (16, 7), (13, 14), (0, 14)), FOLDER_EDGE)
    c.fill(poly((3.7, 8), (14.6, 8), (12.3, 13), (1.4, 13)), vgrad(8, FOLDER_TOP, 13, FOLDER_BOT))


def pic_data_box(c):
    # a drawer cabinet: two drawers, each with a handle
    c.fill(rrect(1, 1, 15, 15, 1.5), (126, 86, 54))
    c.fill(rect(2, 2, 14, 7.5), (214, 162, 104))
    c.fill(rect(2, 8.5, 14, 14), (214, 162, 104))
    c.fill(rect(2, 2, 14, 3), (232, 190, 140))
    c.fill(rect(2, 8.5, 14, 9.5), (232, 190, 140))
    for y in (4.5, 11):
        c.fill(rrect(5.5, y, 10.5, y + 1.5, 0.6), (96, 62, 36))


def pic_shortcut(c):
    c.fill(rrect(1, 1, 15, 15, 2), PAPER_EDGE)
    c.fill(rrect(2, 2, 14, 14, 1.2), WHITE)
    curve = quad_points((5, 12.3), (5, 7.2), (9.4, 7.2), 10)
    c.fill(stroke(curve, 2.4) + poly((8.6, 3.6), (13, 7.2), (8.6, 10.8)), BLUE)


def pic_save_settings(c):
    floppy(c, 0, 0, 11, 11)
    c.fill(circle(11, 11, 5.6), (0, 0, 0), erase=True)
    c.fill(gear(11, 11, 5.0, 3.7, 6, 0.36, 0.56), (104, 114, 126))
    c.fill(circle(11, 11, 3.0), (160, 168, 178))
    c.fill(circle(11, 11, 1.4), (0, 0, 0), erase=True)


def pic_add_directory(c):
    # a parent folder, a branch line and the new child
    folder(c, 0, 0, 10, 7, tab=4)
    c.fill(rect(2, 7, 3.5, 12.5) + rect(2, 11, 7, 12.5), GREY)
    c.fill(rect(2, 7, 3.5, 8.5) + rect(2, 7.5, 3.5, 8), GREY)
    badge_plus(c, 11.5, 11.5, 4.5, gap=0)


def pic_special_folder(c):
    folder(c, 0, 1, 16, 15)
    c.fill(star(8, 9.9, 4.9, 2.2), RED_EDGE)
    c.fill(star(8, 10.0, 3.7, 1.65), (236, 78, 40))


def pic_shield(c):
    def shield(inset):
        i = inset
        top = [(8, 0.8 + i * 1.1), (14.2 - i, 2.6 + i * 0.6)]
        right = quad_points((14.2 - i, 2.6 + i * 0.6), (14.4 - i, 12 - i * 0.4),
                            (8, 15.4 - i * 1.2), 12)
        left = quad_points((8, 15.4 - i * 1.2), (1.6 + i, 12 - i * 0.4), (1.8 + i, 2.6 + i * 0.6),
                           12)
        return [pos(top + right[1:] + left[1:])]

    c.fill(shield(0), GREEN_EDGE)
    c.fill(shield(1), GREEN)
    c.fill(stroke([(4.9, 8.3), (7.2, 10.6), (11.3, 5.9)], 1.9), WHITE)


# Pictures 15 to 19 stand for software download sites, 20 for the maker's other programs.


def pic_download_tray(c):
    # an open tray, and a green arrow coming down into it
    c.fill(poly((0.5, 9), (3.5, 9), (3.5, 12), (12.5, 12), (12.5, 9), (15.5, 9), (15.5, 15.5),
                (0.5, 15.5)), GREY_DARK)
    c.fill(poly((1.5, 10), (2.5, 10), (2.5, 13), (13.5, 13), (13.5, 10), (14.5, 10), (14.5, 14.5),
                (1.5, 14.5)), (176, 186, 198))
    c.fill(down_arrow(8, 0.5, 13, 5, 11.4, 5.6), GREEN_EDGE)
    c.fill(down_arrow(8, 1.5, 11.5, 3, 8.6, 4.2), GREEN)


def pic_download_globe(c):
    c.fill(circle(7, 7, 6.8), BLUE_EDGE)
    c.fill(circle(7, 7, 5.8), BLUE)
    # a meridian, the axis, the equator and two parallels
    meridian = [(7 + 2.7 * math.cos(t), 7 + 5.8 * math.sin(t))
                for t in (2 * math.pi * i / 24 for i in range(25))]
    c.fill(stroke(meridian, 1.0, caps=False) + rect(6.5, 1.2, 7.5, 12.8) +
           rect(1.2, 6.5, 12.8, 7.5) + rect(2.4, 3.5, 11.6, 4.3) + rect(2.4, 9.7, 11.6, 10.5),
           (170, 216, 252))
    badge_down(c, 11.5, 11.5, 4.5)


def cloud(g):
    """A cloud of three puffs on a flat base; g grows (or with g < 0 shrinks) every part."""
    return (circle(4.5, 9.0, 3.5 + g) + circle(8.8, 6.2, 4.8 + g) + circle(12.3, 9.2, 3.2 + g) +
            rrect(0.5 - g, 8.0 - g, 15.5 + g, 13.5 + g, 1.5 + g))


def pic_download_cloud(c):
    c.fill(cloud(0), BLUE_EDGE)
    c.fill(cloud(-1), vgrad(2, (92, 172, 240), 12, BLUE))
    c.fill(down_arrow(8.5, 4.6, 12.2, 2.0, 6.4, 3.4), WHITE)


def pic_download_box(c):
    # a parcel seen from above at a slant: light lid, two darker sides, a strip of tape
    c.fill(poly((7, 0.5), (13.5, 3.6), (13.5, 11), (7, 14.3), (0.5, 11), (0.5, 3.6)),
           (126, 86, 54))
    c.fill(poly((7, 1.6), (12.5, 4.2), (7, 6.8), (1.5, 4.2)), (236, 196, 146))
    c.fill(poly((1.5, 5.2), (6.5, 7.6), (6.5, 12.9), (1.5, 10.4)), (214, 162, 104))
    c.fill(poly((7.5, 7.6), (12.5, 5.2), (12.5, 10.4), (7.5, 12.9)), (190, 136, 80))
    c.fill(poly((3.6, 3.2), (5.0, 2.5), (10.4, 5.2), (9.0, 5.9)), (176, 128, 76))
    badge_down(c, 11.5, 11.5, 4.5)


def pic_download_star(c):
    # a gold star, the badge of a recommended site, carrying the green arrow
    c.fill(star(8, 8.6, 8.3, 4.4), (204, 132, 8))
    c.fill(star(8, 8.7, 6.9, 3.6), vgrad(2, (255, 222, 96), 14, (250, 180, 30)))
    c.fill(down_arrow(8, 5.0, 12.6, 3.6, 7.4, 3.6), GREEN_EDGE)
    c.fill(down_arrow(8, 5.8, 11.4, 1.6, 5.0, 2.5), GREEN)


def pic_other_programs(c):
    # four application tiles
    for x, y in ((0, 0), (9, 0), (0, 9), (9, 9)):
        c.fill(rrect(x, y, x + 7, y + 7, 1.6), WILLOW_EDGE)
        c.fill(rrect(x + 1, y + 1, x + 6, y + 6, 0.8), vgrad(y + 1, WILLOW_TOP, y + 6, WILLOW_BOT))
        c.fill(rect(x + 1.5, y + 1, x + 5.5, y + 2), (186, 226, 130))


PICTURES = [
    ("add folder", pic_add_folder),
    ("modify path", pic_modify_path),
    ("batch open", pic_batch_open),
    ("delete", pic_delete),
    ("save", pic_save),
    ("help", pic_help),
    ("personal introduction", pic_person),
    ("exit", pic_exit),
    ("open folder", pic_open_folder),
    ("data box", pic_data_box),
    ("shortcut collection", pic_shortcut),
    ("save settings", pic_save_settings),
    ("add directory", pic_add_directory),
    ("special folders", pic_special_folder),
    ("security shield", pic_shield),
    ("download site 1", pic_download_tray),
    ("download site 2", pic_download_globe),
    ("download site 3", pic_download_cloud),
    ("download site 4", pic_download_box),
    ("download site 5", pic_download_star),
    ("other programs of the same maker", pic_other_programs),
]

# ---------------------------------------------------------------------------------------------
# The two tall button glyphs (16 x 32).


def check_box(c, y, checked):
    c.fill(rrect(2, y, 14, y + 12, 1.5), PAPER_EDGE)
    c.fill(rect(3, y + 1, 13, y + 11), WHITE)
    if checked:
        c.fill(stroke([(4.8, y + 6.2), (7, y + 8.5), (11.3, y + 3.6)], 2.0), GREEN)


def red_cross(c, cx, cy, r):
    """A red cross over what lies under it, cut free by a thin clear rim."""
    def cross(width):
        return (stroke([(cx - r, cy - r), (cx + r, cy + r)], width) +
                stroke([(cx + r, cy - r), (cx - r, cy + r)], width))

    c.fill(cross(4.0), (0, 0, 0), erase=True)
    c.fill(cross(2.1), RED)


def glyph_keep_checked(c):
    check_box(c, 2, True)
    check_box(c, 18, False)
    red_cross(c, 11, 26, 3)


def glyph_clear_all(c):
    for y in (2, 18):
        check_box(c, y, y == 2)
    red_cross(c, 11, 10, 3)
    red_cross(c, 11, 26, 3)


# ---------------------------------------------------------------------------------------------
# Program icon: a yellow folder whose willow-green front carries a white fast arrow. Designed
# on a 32-unit grid; edges snap to whole pixels on the small sizes so they stay sharp.


def draw_app_icon(size):
    c = Canvas(size, size, subrows=4 if size > 64 else 8)
    s = size / 32.0

    def p(v):  # an edge position, on whole pixels for small sizes
        return math.floor(v * s + 0.5) if size <= 64 else v * s

    e = max(1, round(s * 0.6))  # edge line width in pixels
    rad = max(1.0, 1.6 * s)
    # back sheet with its tab
    c.fill(rrect(p(1), p(2), p(13), p(8), rad) + rrect(p(1), p(5), p(31), p(28), rad),
           FOLDER_EDGE)
    c.fill(rrect(p(1) + e, p(2) + e, p(13) - e, p(8), rad - e) +
           rrect(p(1) + e, p(5) + e, p(31) - e, p(28) - e, rad - e), FOLDER_BACK)
    if size >= 32:
        c.fill(rrect(p(4), p(8), p(28), p(18), max(0.5, s * 0.6)), (255, 252, 240))
    # willow-green front
    c.fill(rrect(p(1), p(12), p(31), p(30), rad), WILLOW_EDGE)
    c.fill(rrect(p(1) + e, p(12) + e, p(31) - e, p(30) - e, rad - e),
           vgrad(p(12), WILLOW_TOP, p(30), WILLOW_BOT))
    if size >= 40:
        c.fill(rect(p(1) + e + rad, p(12) + e, p(31) - e - rad, p(12) + e + max(1, s * 0.7)),
               (186, 226, 130))
    # white arrow; from 32 pixels on it trails speed streaks
    cy = (p(12) + p(30)) / 2.0
    if size <= 64:
        cy = math.floor(cy + 0.5)

    def y(v):  # a horizontal edge near cy, kept on whole pixels for small sizes
        return math.floor(cy + v * s + 0.5) if size <= 64 else cy + v * s

    head = 6.4 if size >= 32 else 6.0
    tail = 12 if size >= 32 else 5
    c.fill(poly((p(18), cy - head * s), (p(27), cy), (p(18), cy + head * s), (p(18), y(2)),
                (p(tail), y(2)), (p(tail), y(-2)), (p(18), y(-2))), WHITE)
    if size >= 32:
        for x0, x1, dy in ((7, 12.5, -4.6), (4, 10, 0), (8, 12.5, 4.6)):
            c.fill(rrect(p(x0), y(dy - 0.8), p(x1), y(dy + 0.8), 0.8 * s), WHITE)
    return c


ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]

# ---------------------------------------------------------------------------------------------
# File writers.


def bmp32(w, h, px):
    """32-bit BGRA with BITMAPV5HEADER (bit fields with an alpha mask), rows bottom-up."""
    rows = []
    for y in range(h - 1, -1, -1):
        row = px[y * w:(y + 1) * w]
        rows.append(b"".join(struct.pack("<BBBB", b, g, r, a) for r, g, b, a in row))
    bits = b"".join(rows)
    header = struct.pack("<IiiHHIIiiIIIIIII36sIIIIIII", 124, w, h, 1, 32, 3, len(bits), 2835,
                         2835, 0, 0, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 0x73524742,
                         b"\0" * 36, 0, 0, 0, 4, 0, 0, 0)
    off = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", off + len(bits), 0, 0, off) + header + bits


def bmp24(w, h, px):
    """24-bit BGR with BITMAPINFOHEADER, rows bottom-up and padded to 4 bytes."""
    pad = b"\0" * ((4 - w * 3 % 4) % 4)
    rows = []
    for y in range(h - 1, -1, -1):
        row = px[y * w:(y + 1) * w]
        rows.append(b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row) + pad)
    bits = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    off = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", off + len(bits), 0, 0, off) + header + bits


def keyed(px, key=(255, 0, 255), back=(240, 240, 240)):
    """Flattens straight RGBA for places without alpha: clear pixels become the key colour,
    edge pixels are mixed with a light menu grey so they carry no pink fringe."""
    out = []
    for r, g, b, a in px:
        if a < 96:
            out.append(key)
            continue
        t = a / 255.0
        c = tuple(round(v * t + bv * (1 - t)) for v, bv in zip((r, g, b), back))
        out.append((254, 0, 254) if c == key else c)
    return out


def png(w, h, px):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(v for p in px[y * w:(y + 1) * w] for v in p) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_dib(n, px):
    """One icon image: BITMAPINFOHEADER (double height), BGRA rows, AND mask rows."""
    xor = b"".join(struct.pack("<BBBB", b, g, r, a) for y in range(n - 1, -1, -1)
                   for r, g, b, a in px[y * n:(y + 1) * n])
    stride = (n + 31) // 32 * 4
    mask = bytearray()
    for y in range(n - 1, -1, -1):
        row = bytearray(stride)
        for x in range(n):
            if px[y * n + x][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + bytes(mask)


def ico(images):
    """images: list of (size, RGBA pixels). Sizes of 256 are stored as PNG."""
    blobs = [png(n, n, px) if n >= 256 else ico_dib(n, px) for n, px in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    off = 6 + 16 * len(images)
    for (n, _), blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(blob), off)
        off += len(blob)
    return out + b"".join(blobs)


# ---------------------------------------------------------------------------------------------


def strip():
    w = 16 * len(PICTURES)
    px = [(0, 0, 0, 0)] * (w * 16)
    for i, (_, draw) in enumerate(PICTURES):
        c = Canvas(16, 16)
        draw(c)
        one = c.pixels()
        for y in range(16):
            px[y * w + i * 16:y * w + i * 16 + 16] = one[y * 16:y * 16 + 16]
    return w, px


def glyph(draw):
    c = Canvas(16, 32)
    draw(c)
    return c.pixels()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make-art.py OUTPUT_FOLDER\n")
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)

    def write(name, data):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)

    write("QuickFolder.ico", ico([(n, draw_app_icon(n).pixels()) for n in ICON_SIZES]))
    w, px = strip()
    write("imagelist.bmp", bmp32(w, 16, px))
    write("imagelist24.bmp", bmp24(w, 16, keyed(px)))
    write("bitbtn_keep_checked.bmp", bmp32(16, 32, glyph(glyph_keep_checked)))
    write("bitbtn_clear_all.bmp", bmp32(16, 32, glyph(glyph_clear_all)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
