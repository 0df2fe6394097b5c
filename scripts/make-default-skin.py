#!/usr/bin/env python3
"""Draws the program's default skin, "白柳绿_Luna": white with willow-green accents.

Writes the skin definition (skin.ini) and every BMP image it names into one
folder; the build then packs that folder into the .skn file with skntool.
Python 3 standard library only. All art is drawn here, pixel by pixel.

Usage: make-default-skin.py OUTPUT_DIR
"""

import os
import struct
import sys

MAGENTA = (255, 0, 255)
WHITE = (255, 255, 255)

# Willow palette.
OUTLINE = (96, 140, 52)         # the outer line of the frame
WILLOW = (141, 182, 79)         # accent
WILLOW_DARK = (62, 102, 30)     # glyphs and text
WILLOW_LIGHT = (196, 222, 158)  # inner lines
WILLOW_PALE = (232, 243, 218)
WILLOW_MIST = (245, 250, 238)
CAPTION_TOP = (253, 254, 250)
CAPTION_BOTTOM = (208, 231, 174)

# The same parts for an inactive window: grey-green and quieter.
OUTLINE_OFF = (158, 170, 148)
LIGHT_OFF = (214, 220, 208)
PALE_OFF = (240, 242, 237)
MIST_OFF = (248, 249, 246)
CAPTION_TOP_OFF = (252, 252, 251)
CAPTION_BOTTOM_OFF = (236, 239, 232)
GLYPH_OFF = (150, 160, 142)

GREY_TEXT = (150, 156, 146)
FACE = (246, 249, 242)          # button face of the skin

# Frame geometry, shared by the art and the definition.
CAPTION_H = 30     # top border piece height (caption strip)
BORDER = 4         # left, right and bottom border width
CORNER = 9         # radius of the upper window corners
BOTTOM_CORNER = 3  # radius of the lower window corners
BUTTON_W, BUTTON_H = 27, 19
BUTTON_Y = 6


class Canvas:
    """A 24-bit picture; (x, y) from the top-left corner."""

    def __init__(self, width, height, colour=MAGENTA):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the half-open rectangle [x0, x1) x [y0, y1)."""
        for y in range(max(y0, 0), min(y1, self.height)):
            row = self.pixels[y]
            for x in range(max(x0, 0), min(x1, self.width)):
                row[x] = colour

    def hline(self, x0, x1, y, colour):
        self.fill(x0, y, x1, y + 1, colour)

    def vline(self, x, y0, y1, colour):
        self.fill(x, y0, x + 1, y1, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1 - 1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1 - 1, y0, y1, colour)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        n = y1 - y0
        for i in range(n):
            self.hline(x0, x1, y0 + i, mix(top, bottom, i / max(n - 1, 1)))

    def blit(self, src, dx, dy, keyed=False):
        for y in range(src.height):
            for x in range(src.width):
                c = src.pixels[y][x]
                if keyed and c == MAGENTA:
                    continue
                self.put(dx + x, dy + y, c)

    def crop(self, x0, y0, x1, y1):
        out = Canvas(x1 - x0, y1 - y0)
        for y in range(y0, y1):
            out.pixels[y - y0] = list(self.pixels[y][x0:x1])
        return out

    def draw_points(self, x0, y0, pattern, colour):
        """Draws a pixel pattern: rows of text, '#' for a pixel."""
        for dy, row in enumerate(pattern):
            for dx, ch in enumerate(row):
                if ch == '#':
                    self.put(x0 + dx, y0 + dy, colour)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def strip(frames):
    """Joins equal frames side by side."""
    out = Canvas(sum(f.width for f in frames), frames[0].height)
    x = 0
    for f in frames:
        out.blit(f, x, 0)
        x += f.width
    return out


def stack(frames):
    """Joins equal frames one above the other."""
    out = Canvas(frames[0].width, sum(f.height for f in frames))
    y = 0
    for f in frames:
        out.blit(f, 0, y)
        y += f.height
    return out


def write_bmp(path, canvas):
    """A Windows BMP: file header, BITMAPINFOHEADER, 24-bit rows bottom-up."""
    row_size = (canvas.width * 3 + 3) & ~3
    data = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for r, g, b in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        data += row
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0,
                       len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def rounded_mask(width, height, radius, corners='tl tr bl br'):
    """Inside test of a rounded rectangle: pixel centres within the arcs."""
    corners = corners.split()

    def inside(x, y):
        cx = cy = None
        if x < radius and y < radius and 'tl' in corners:
            cx, cy = radius, radius
        elif x >= width - radius and y < radius and 'tr' in corners:
            cx, cy = width - radius, radius
        elif x < radius and y >= height - radius and 'bl' in corners:
            cx, cy = radius, height - radius
        elif x >= width - radius and y >= height - radius and 'br' in corners:
            cx, cy = width - radius, height - radius
        if cx is None:
            return True
        dx = x + 0.5 - cx
        dy = y + 0.5 - cy
        return dx * dx + dy * dy <= radius * radius + 0.5

    return inside


def outline_of(inside, width, height):
    """Pixels inside the shape that touch the outside (4-neighbourhood)."""

    def edge(x, y):
        if not inside(x, y):
            return False
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if nx < 0 or ny < 0 or nx >= width or ny >= height or not inside(nx, ny):
                return True
        return False

    return edge


# ---------------------------------------------------------------- window frame

def reference_window(active):
    """A small whole window frame; the four border pieces are cut from it."""
    outline, light, pale, mist = ((OUTLINE, WILLOW_LIGHT, WILLOW_PALE, WILLOW_MIST) if active
                                  else (OUTLINE_OFF, LIGHT_OFF, PALE_OFF, MIST_OFF))
    top, bottom = (CAPTION_TOP, CAPTION_BOTTOM) if active else (CAPTION_TOP_OFF,
                                                                 CAPTION_BOTTOM_OFF)
    w, h = 64, CAPTION_H + 8 + BORDER
    c = Canvas(w, h, WHITE)
    # Side and bottom borders: outline, two soft bands and an inner line.
    bands = [outline, pale, mist, light]
    for i, colour in enumerate(bands):
        c.vline(i, 0, h, colour)
        c.vline(w - 1 - i, 0, h, colour)
    for i, colour in enumerate(bands):
        c.hline(i, w - i, h - 1 - i, colour)
    # Caption: highlight line under the outline, a gentle gradient, and a
    # willow line where the menu bar starts.
    c.vgradient(1, 1, w - 1, CAPTION_H - 1, top, bottom)
    c.hline(1, w - 1, 1, WHITE)
    c.hline(0, w, 0, outline)
    c.hline(BORDER - 1, w - BORDER + 1, CAPTION_H - 1, light)
    # Rounded corners: magenta outside, the outline along the arc.
    for (x0, y0, r, corner) in ((0, 0, CORNER, 'tl'), (w - CORNER, 0, CORNER, 'tr'),
                                (0, h - BOTTOM_CORNER, BOTTOM_CORNER, 'bl'),
                                (w - BOTTOM_CORNER, h - BOTTOM_CORNER, BOTTOM_CORNER, 'br')):
        inside = rounded_mask(w, h, r, corner)
        edge = outline_of(inside, w, h)
        for y in range(y0, y0 + r):
            for x in range(x0, x0 + r):
                if not inside(x, y):
                    c.put(x, y, MAGENTA)
                elif edge(x, y):
                    c.put(x, y, outline)
    # The highlight line follows the top arcs on their inner side.
    arc = outline_of(rounded_mask(w, h, CORNER, 'tl tr'), w, h)
    for y in range(1, CORNER):
        for x in range(1, CORNER):
            for xx in (x, w - 1 - x):
                if c.get(xx, y) not in (MAGENTA, outline) and any(
                        arc(nx, ny) for nx, ny in ((xx - 1, y), (xx + 1, y), (xx, y - 1))):
                    c.put(xx, y, WHITE)
    return c


def border_pieces():
    frames = [reference_window(True), reference_window(False)]
    w, h = frames[0].width, frames[0].height
    left = strip([f.crop(0, 0, BORDER, h) for f in frames])
    right = strip([f.crop(w - BORDER, 0, w, h) for f in frames])
    top = stack([f.crop(BORDER, 0, w - BORDER, CAPTION_H) for f in frames])
    bottom = stack([f.crop(BORDER, h - BORDER, w - BORDER, h) for f in frames])
    return left, right, top, bottom


def title_back():
    """Behind the caption text: a soft light band with a thin willow underline whose
    ends fade into the caption."""
    frames = []
    for active in (True, False):
        ref = reference_window(active)
        c = ref.crop(12, 0, 52, CAPTION_H)
        accent = WILLOW if active else LIGHT_OFF
        for x in range(c.width):
            t = min(x + 1, c.width - x, 12) / 12
            for y in range(5, CAPTION_H - 6):
                c.put(x, y, mix(c.get(x, y), WHITE, 0.35 * t))
            c.put(x, CAPTION_H - 6, mix(c.get(x, CAPTION_H - 6), accent, 0.9 * t))
        frames.append(c)
    return strip(frames)


# ------------------------------------------------------------- caption buttons

GLYPHS = {
    'close': ['##.....##', '###...###', '.###.###.', '..#####..', '...###...',
              '..#####..', '.###.###.', '###...###', '##.....##'],
    'max': ['#########', '#########', '#.......#', '#.......#', '#.......#',
            '#.......#', '#.......#', '#.......#', '#########'],
    'restore': ['..#######', '..#######', '..#.....#', '#######.#', '#######.#',
                '#.....#.#', '#.....###', '#.....#..', '#######..'],
    'min': ['.........', '.........', '.........', '.........', '.........',
            '.........', '.........', '#########', '#########'],
    'help': ['..#####..', '.##...##.', '.##...##.', '.....##..', '....##...',
             '....##...', '.........', '....##...', '....##...'],
}


def caption_background(y, active):
    top, bottom = (CAPTION_TOP, CAPTION_BOTTOM) if active else (CAPTION_TOP_OFF,
                                                                 CAPTION_BOTTOM_OFF)
    if y <= 1:
        return WHITE
    return mix(top, bottom, (y - 1) / (CAPTION_H - 3))


def caption_button(glyph, state, danger=False, width=BUTTON_W, height=BUTTON_H, top=BUTTON_Y):
    """One frame: state is 'normal', 'pressed', 'hot' or 'inactive'."""
    active = state != 'inactive'
    c = Canvas(width, height)
    for y in range(height):
        c.hline(0, width, y, caption_background(top + y, active))
    if state == 'normal':
        outline, fill_top, fill_bottom, ink = (170, 204, 128), (255, 255, 255), (232, 244, 216), \
            WILLOW_DARK
    elif state == 'hot':
        outline, fill_top, fill_bottom, ink = OUTLINE, (236, 248, 220), (190, 224, 142), \
            WILLOW_DARK
        if danger:
            outline, fill_top, fill_bottom, ink = (176, 58, 46), (240, 120, 104), \
                (214, 72, 58), WHITE
    elif state == 'pressed':
        outline, fill_top, fill_bottom, ink = (70, 110, 36), (150, 192, 96), (176, 212, 124), \
            WHITE
        if danger:
            outline, fill_top, fill_bottom, ink = (140, 40, 32), (190, 58, 46), \
                (214, 84, 70), WHITE
    else:
        outline, fill_top, fill_bottom, ink = (204, 210, 198), (252, 252, 251), \
            (242, 244, 239), GLYPH_OFF
    inside = rounded_mask(width, height, 4)
    edge = outline_of(inside, width, height)
    for y in range(height):
        fill = mix(fill_top, fill_bottom, y / (height - 1))
        for x in range(width):
            if edge(x, y):
                c.put(x, y, outline)
            elif inside(x, y):
                c.put(x, y, fill)
    if state in ('normal', 'hot'):
        c.hline(3, width - 3, 1, mix(fill_top, WHITE, 0.7))
    pattern = GLYPHS[glyph]
    gx = (width - len(pattern[0])) // 2
    gy = (height - len(pattern)) // 2 + (1 if state == 'pressed' else 0)
    c.draw_points(gx, gy, pattern, ink)
    return c


def caption_strip(glyph, danger=False):
    # Frames: 1 normal, 2 pressed, 3 hot, 4 inactive.
    return strip([caption_button(glyph, s, danger) for s in ('normal', 'pressed', 'hot',
                                                             'inactive')])


def leaf_icon():
    """The window icon of the skin: a willow leaf on magenta."""
    c = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            # A leaf between two arcs along the diagonal from (2, 13) to (13, 2).
            u = (x - y + 11) / 22.0          # position along the leaf, 0..1
            v = (x + y - 15) / 2.0            # distance across it
            halfwidth = 3.2 * (1 - (2 * u - 1) ** 2)
            if 0 <= u <= 1 and abs(v) <= halfwidth:
                c.put(x, y, mix(WILLOW, (120, 170, 60), (v + halfwidth) / (2 * halfwidth + 1e-9)))
    for i in range(3, 13):
        c.put(i, 15 - i, WILLOW_DARK)      # the midrib
    c.put(2, 14, WILLOW_DARK)
    c.put(1, 15, WILLOW_DARK)
    return c


def mdi_controls():
    """Twelve 16 x 14 frames: minimise, restore and close, four states each."""
    frames = []
    for glyph in ('min', 'restore', 'close'):
        for state in ('normal', 'pressed', 'hot', 'inactive'):
            b = caption_button(glyph, state, glyph == 'close', 16, 14, 0)
            # The bar behind MDI buttons is the menu bar, not the caption.
            for y in range(14):
                for x in range(16):
                    if b.get(x, y) == caption_background(y, state != 'inactive'):
                        b.put(x, y, MAGENTA)
            frames.append(b)
    return strip(frames)


# ------------------------------------------------------------------- controls

def rounded_box(width, height, radius, outline, fill_top, fill_bottom, highlight=None,
                outside=MAGENTA):
    c = Canvas(width, height, outside)
    inside = rounded_mask(width, height, radius)
    edge = outline_of(inside, width, height)
    for y in range(height):
        fill = mix(fill_top, fill_bottom, y / max(height - 1, 1))
        for x in range(width):
            if edge(x, y):
                c.put(x, y, outline)
            elif inside(x, y):
                c.put(x, y, fill)
    if highlight:
        c.hline(radius, width - radius, 1, highlight)
    return c


def push_buttons():
    # Frames: 1 normal, 2 pressed, 3 disabled, 4 hot, 5 focused or default.
    looks = [
        ((150, 186, 110), (255, 255, 255), (228, 241, 210), WHITE),
        ((84, 126, 44), (182, 214, 136), (208, 230, 174), None),
        ((200, 206, 194), (248, 249, 246), (240, 242, 237), None),
        ((110, 156, 62), (246, 252, 238), (204, 232, 164), WHITE),
        ((96, 140, 52), (255, 255, 255), (220, 238, 196), WHITE),
    ]
    frames = []
    for i, (outline, a, b, hi) in enumerate(looks):
        f = rounded_box(24, 22, 3, outline, a, b, hi)
        if i == 4:   # a second inner line marks the default button
            inner = rounded_mask(22, 20, 2)
            edge = outline_of(inner, 22, 20)
            for y in range(20):
                for x in range(22):
                    if edge(x, y):
                        f.put(x + 1, y + 1, WILLOW_LIGHT)
        frames.append(f)
    return strip(frames)


CHECK_MARK = ['.......#', '......##', '#....##.', '##..##..', '.####...', '..##....']
DASH = ['#######', '#######']


def check_boxes():
    """Twelve 13 x 13 frames: unchecked, checked, mixed x normal, hot, pressed, disabled."""
    frames = []
    for mark in (None, CHECK_MARK, DASH):
        for state in ('normal', 'hot', 'pressed', 'disabled'):
            outline = {'normal': (128, 168, 88), 'hot': OUTLINE, 'pressed': OUTLINE,
                       'disabled': (196, 202, 190)}[state]
            a = {'normal': (236, 244, 226), 'hot': (246, 252, 238),
                 'pressed': (196, 226, 156), 'disabled': (244, 245, 242)}[state]
            f = Canvas(13, 13, MAGENTA)
            f.frame(0, 0, 13, 13, outline)
            f.vgradient(1, 1, 12, 12, a, WHITE)
            if state == 'hot':
                f.frame(1, 1, 12, 12, (214, 236, 180))
            ink = GREY_TEXT if state == 'disabled' else (62, 112, 26)
            if mark is CHECK_MARK:
                f.draw_points(3, 3, mark, ink)
            elif mark is DASH:
                f.draw_points(3, 5, mark, ink if state == 'disabled' else WILLOW)
            frames.append(f)
    return strip(frames)


def radio_buttons():
    """Eight 13 x 13 frames: unchecked and checked x normal, hot, pressed, disabled."""
    frames = []
    for checked in (False, True):
        for state in ('normal', 'hot', 'pressed', 'disabled'):
            outline = {'normal': (128, 168, 88), 'hot': OUTLINE, 'pressed': OUTLINE,
                       'disabled': (196, 202, 190)}[state]
            fill = {'normal': (246, 250, 240), 'hot': (250, 254, 244),
                    'pressed': (206, 232, 170), 'disabled': (244, 245, 242)}[state]
            f = Canvas(13, 13, MAGENTA)
            for y in range(13):
                for x in range(13):
                    d = ((x - 6) ** 2 + (y - 6) ** 2) ** 0.5
                    if d <= 6.3:
                        f.put(x, y, outline if d > 5.2 else fill)
            if checked:
                ink = GREY_TEXT if state == 'disabled' else (70, 122, 30)
                for y in range(13):
                    for x in range(13):
                        d = ((x - 6) ** 2 + (y - 6) ** 2) ** 0.5
                        if d <= 2.6:
                            f.put(x, y, ink)
            frames.append(f)
    return strip(frames)


ARROWS = {
    'up': ['...#...', '..###..', '.#####.', '#######'],
    'down': ['#######', '.#####.', '..###..', '...#...'],
    'left': ['...#', '..##', '.###', '####', '.###', '..##', '...#'],
    'right': ['#...', '##..', '###.', '####', '###.', '##..', '#...'],
}


def arrow_cell(size, direction, state):
    """A scroll bar arrow button; state 0 normal, 1 hot, 2 pressed, 3 disabled."""
    looks = [((178, 206, 144), (252, 254, 248), (230, 242, 214), WILLOW_DARK),
             ((110, 156, 62), (244, 252, 234), (204, 232, 164), WILLOW_DARK),
             ((84, 126, 44), (168, 206, 118), (190, 222, 146), WHITE),
             ((210, 214, 204), (248, 249, 246), (242, 243, 240), (186, 192, 180))]
    outline, a, b, ink = looks[state]
    c = rounded_box(size, size, 2, outline, a, b, outside=(240, 245, 234))
    pattern = ARROWS[direction]
    c.draw_points((size - len(pattern[0])) // 2, (size - len(pattern)) // 2, pattern, ink)
    return c


def gripper(size, vertical, state):
    c = Canvas(size, size)
    ink = [(120, 160, 80), (86, 130, 46), (255, 255, 255)][state]
    for i in range(3):
        p = size // 2 - 3 + i * 3
        if vertical:
            c.hline(size // 2 - 3, size // 2 + 4, p, ink)
        else:
            c.vline(p, size // 2 - 3, size // 2 + 4, ink)
    return c


def scrollbar_strip():
    """23 frames of 16 x 16: arrows (left 1, right 5, up 9, down 13, each with
    normal, hot, pressed and disabled), grippers (horizontal 17, vertical 20,
    each normal, hot, dragged) and the size grip (23)."""
    size = 16
    frames = []
    for direction in ('left', 'right', 'up', 'down'):
        for state in range(4):
            frames.append(arrow_cell(size, direction, state))
    for vertical in (False, True):
        for state in range(3):
            frames.append(gripper(size, vertical, state))
    grip = Canvas(size, size, (240, 245, 234))
    for i in range(3):
        for j in range(i + 1):   # a triangle of dots in the lower right corner
            x = 12 - j * 4
            y = 12 - (i - j) * 4
            grip.fill(x, y, x + 2, y + 2, (150, 186, 110))
    frames.append(grip)
    return strip(frames)


def scroll_track(vertical):
    """Four frames: normal, pressed, disabled, hot."""
    frames = []
    for fill in ((240, 245, 234), (222, 236, 204), (246, 247, 244), (234, 243, 224)):
        if vertical:
            f = Canvas(16, 16, fill)
            f.vline(0, 0, 16, (222, 232, 212))
            f.vline(15, 0, 16, (222, 232, 212))
        else:
            f = Canvas(16, 16, fill)
            f.hline(0, 16, 0, (222, 232, 212))
            f.hline(0, 16, 15, (222, 232, 212))
        frames.append(f)
    return strip(frames)


def scroll_thumb(vertical):
    """Three frames: normal, dragged, hot."""
    frames = []
    for outline, a, b in (((138, 178, 96), (250, 253, 246), (214, 234, 188)),
                          ((84, 126, 44), (176, 212, 128), (200, 228, 158)),
                          ((110, 156, 62), (240, 250, 228), (196, 228, 150))):
        if vertical:
            f = rounded_box(16, 20, 3, outline, a, b, outside=(240, 245, 234))
        else:
            f = rounded_box(20, 16, 3, outline, a, b, outside=(240, 245, 234))
        frames.append(f)
    return strip(frames)


def menu_bar():
    """Two frames (active, inactive) of 24 x 20."""
    frames = []
    for active in (True, False):
        f = Canvas(24, 20)
        top, bottom = ((255, 255, 255), (240, 247, 232)) if active else (
            (253, 253, 252), (243, 245, 241))
        f.vgradient(0, 0, 24, 20, top, bottom)
        f.hline(0, 24, 19, WILLOW_LIGHT if active else LIGHT_OFF)
        frames.append(f)
    return strip(frames)


def menu_item():
    """Five 40 x 20 frames: 1 normal, 2 separator, 3 disabled, 4 selected, 5 spare."""
    normal = Canvas(40, 20)                       # fully transparent
    separator = Canvas(40, 20)
    # Painters use the bottom rows of this frame, as high as the separator item.
    separator.hline(1, 39, 15, (200, 220, 176))
    separator.hline(1, 39, 16, WHITE)
    disabled = Canvas(40, 20)
    selected = rounded_box(40, 20, 3, (132, 176, 84), (240, 249, 228), (206, 232, 170),
                           (250, 254, 244))
    frames = [normal, separator, disabled, selected, selected]
    return strip(frames)


def menu_background():
    """The popup: white, a pale willow gutter for the glyphs, a green line around."""
    f = Canvas(40, 20, WHITE)
    f.fill(0, 0, 27, 20, (240, 247, 232))
    f.vline(27, 0, 20, (214, 232, 190))
    f.frame(0, 0, 40, 20, (138, 178, 96))
    f.frame(1, 1, 39, 19, WHITE)
    f.vline(1, 1, 19, (240, 247, 232))
    return f


def sunk_edge():
    """The border of an edit-like combo box: four 20 x 21 frames (normal,
    pressed, disabled, hot)."""
    frames = []
    for outline in ((160, 190, 126), OUTLINE, (206, 210, 200), (110, 156, 62)):
        f = Canvas(20, 21, WHITE)
        f.frame(0, 0, 20, 21, outline)
        f.frame(1, 1, 19, 20, (246, 250, 240))
        frames.append(f)
    return strip(frames)


def combo_button():
    """The drop-down part: four 17 x 21 frames, magenta around the rounded box."""
    frames = []
    for outline, a, b in (((170, 204, 128), (255, 255, 255), (226, 240, 208)),
                          ((84, 126, 44), (168, 206, 118), (194, 224, 150)),
                          ((210, 214, 204), (248, 249, 246), (240, 242, 237)),
                          ((110, 156, 62), (244, 252, 234), (200, 230, 158))):
        f = Canvas(17, 21)
        f.blit(rounded_box(15, 19, 2, outline, a, b, (255, 255, 255)), 0, 1)
        frames.append(f)
    return strip(frames)


def extra_images():
    """Five 12 x 12 glyphs: the combo arrow (normal, pressed, disabled, hot)
    and the size grip of status bars."""
    frames = []
    for ink in (WILLOW_DARK, WHITE, (186, 192, 180), (46, 86, 18)):
        f = Canvas(12, 12)
        f.draw_points(2, 4, ['#######', '.#####.', '..###..', '...#...'], ink)
        frames.append(f)
    grip = Canvas(12, 12)
    for i in range(3):
        for j in range(i + 1):
            grip.fill(9 - j * 3, 9 - (i - j) * 3, 11 - j * 3, 11 - (i - j) * 3, (150, 186, 110))
    frames.append(grip)
    return strip(frames)


def tabs():
    """Five 40 x 22 frames: normal, selected, disabled, hot, focused."""
    frames = []
    for outline, a, b in (((170, 200, 136), (250, 252, 246), (234, 242, 224)),
                          (OUTLINE, (255, 255, 255), (255, 255, 255)),
                          ((206, 210, 200), (248, 249, 246), (244, 245, 242)),
                          ((110, 156, 62), (244, 252, 234), (220, 240, 192)),
                          (OUTLINE, (255, 255, 255), (246, 252, 238))):
        f = Canvas(40, 22)
        box = rounded_box(40, 26, 4, outline, a, b)
        f.blit(box.crop(0, 0, 40, 22), 0, 0)
        if outline == OUTLINE:
            f.hline(2, 38, 1, WILLOW)
            f.hline(1, 39, 2, mix(WILLOW, WHITE, 0.5))
        frames.append(f)
    return strip(frames)


def tab_border():
    f = Canvas(12, 12, WHITE)
    f.frame(0, 0, 12, 12, (138, 178, 96))
    return f


def tab_pane():
    f = Canvas(16, 16, WHITE)
    f.frame(0, 0, 16, 16, (138, 178, 96))
    f.frame(1, 1, 15, 15, (250, 253, 246))
    return f


def progress():
    """Two frames: horizontal and vertical track, 20 x 16 each."""
    frames = []
    for _ in range(2):
        f = rounded_box(20, 16, 3, (170, 200, 136), (236, 243, 228), (250, 252, 246),
                        outside=FACE)
        frames.append(f)
    return strip(frames)


def progress_chunk():
    f = Canvas(10, 12)
    f.vgradient(0, 0, 10, 12, (196, 228, 144), (112, 162, 56))
    f.hline(0, 10, 1, (220, 240, 190))
    f.vline(9, 0, 12, (240, 248, 228))
    return f


def trackbar_thumb(shape):
    """Five frames (normal, pressed, disabled, hot, focused) of one thumb shape."""
    horizontal_bar = shape in ('horz', 'up', 'down')
    w, h = (11, 20) if horizontal_bar else (20, 11)
    frames = []
    for outline, a, b in (((110, 156, 62), (255, 255, 255), (214, 236, 186)),
                          ((70, 110, 36), (168, 206, 118), (190, 222, 146)),
                          ((200, 206, 194), (248, 249, 246), (238, 240, 235)),
                          ((96, 140, 52), (244, 252, 234), (196, 230, 150)),
                          ((62, 102, 30), (255, 255, 255), (200, 230, 160))):
        f = Canvas(w, h)
        for y in range(h):
            for x in range(w):
                along, across, length, breadth = (y, x, h, w) if horizontal_bar else (x, y, w, h)
                tip = 0
                point_end = {'down': 'end', 'right': 'end', 'up': 'start', 'left': 'start'}.get(
                    shape)
                cut = breadth // 2
                if point_end == 'end':
                    tip = along - (length - 1 - cut)
                elif point_end == 'start':
                    tip = cut - along
                centre = (breadth - 1) / 2
                if tip > 0 and abs(across - centre) > (cut - tip) + 0.5:
                    continue
                fill = mix(a, b, across / (breadth - 1))
                f.put(x, y, fill)
        # Outline: filled pixels with a transparent or outside neighbour.
        mask = [[f.get(x, y) != MAGENTA for x in range(w)] for y in range(h)]
        for y in range(h):
            for x in range(w):
                if mask[y][x] and any(not (0 <= nx < w and 0 <= ny < h and mask[ny][nx])
                                      for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1),
                                                     (x, y + 1))):
                    f.put(x, y, outline)
        frames.append(f)
    return strip(frames)


def track(vertical):
    """A recessed channel, one frame, margins 3."""
    w, h = (8, 24) if vertical else (24, 8)
    f = Canvas(w, h, FACE)
    f.fill(1, 1, w - 1, h - 1, (232, 240, 222))
    f.frame(0, 0, w, h, (150, 186, 110))
    if vertical:
        f.vline(w - 2, 1, h - 1, WHITE)
    else:
        f.hline(1, w - 1, h - 2, WHITE)
    return f


def updown(vertical):
    """Eight frames: the two halves (up or left first) x normal, hot, pressed,
    disabled; the second image holds the arrow glyphs in the same order."""
    w, h = (16, 11) if vertical else (11, 16)
    looks = (((170, 204, 128), (255, 255, 255), (228, 241, 210)),
             ((110, 156, 62), (244, 252, 234), (200, 230, 158)),
             ((84, 126, 44), (168, 206, 118), (194, 224, 150)),
             ((210, 214, 204), (248, 249, 246), (240, 242, 237)))
    frames, glyphs = [], []
    first, second = ('up', 'down') if vertical else ('left', 'right')
    for direction in (first, second):
        for i, (outline, a, b) in enumerate(looks):
            frames.append(rounded_box(w, h, 2, outline, a, b, outside=FACE))
            g = Canvas(w, h)
            pattern = ARROWS[direction]
            ink = [WILLOW_DARK, WILLOW_DARK, WHITE, (186, 192, 180)][i]
            g.draw_points((w - len(pattern[0])) // 2, (h - len(pattern)) // 2, pattern, ink)
            glyphs.append(g)
    return strip(frames), strip(glyphs)


def header_bar():
    """Five 30 x 20 frames: normal, pressed, hot, disabled, sorted."""
    frames = []
    for a, b, line in (((255, 255, 255), (236, 244, 226), (214, 228, 198)),
                       ((206, 230, 172), (224, 240, 200), (150, 186, 110)),
                       ((250, 254, 244), (220, 240, 192), (170, 204, 128)),
                       ((250, 250, 249), (242, 243, 240), (220, 222, 216)),
                       ((255, 255, 255), (228, 242, 210), (150, 186, 110))):
        f = Canvas(30, 20)
        f.vgradient(0, 0, 30, 20, a, b)
        f.hline(0, 30, 19, line)
        f.vline(29, 3, 17, line)
        f.vline(28, 3, 17, WHITE)
        frames.append(f)
    return strip(frames)


def status_bar_edges():
    """Three 20 x 20 frames: panel, last panel, whole bar background."""
    panel = Canvas(20, 20, FACE)
    panel.vline(18, 3, 17, (206, 222, 188))
    panel.vline(19, 3, 17, WHITE)
    last = Canvas(20, 20, FACE)
    bar = Canvas(20, 20)
    bar.vgradient(0, 0, 20, 20, (250, 252, 246), (234, 242, 224))
    bar.hline(0, 20, 0, WILLOW_LIGHT)
    return strip([panel, last, bar])


def tool_bars():
    """Five 24 x 22 frames for tool buttons: normal (transparent), pressed,
    disabled (transparent), hot, checked."""
    normal = Canvas(24, 22)
    pressed = rounded_box(24, 22, 3, (110, 156, 62), (196, 226, 156), (216, 236, 186))
    hot = rounded_box(24, 22, 3, (138, 178, 96), (250, 254, 244), (214, 236, 184), WHITE)
    checked = rounded_box(24, 22, 3, (110, 156, 62), (226, 242, 204), (236, 246, 222))
    return strip([normal, pressed, Canvas(24, 22), hot, checked])


def group_box_edge():
    """Two 16 x 16 frames: the rounded frame, normal and disabled."""
    frames = []
    for outline in ((170, 204, 128), (210, 214, 204)):
        frames.append(rounded_box(16, 16, 4, outline, FACE, FACE, outside=FACE))
    return strip(frames)


def group_box_label():
    f = rounded_box(20, 18, 4, (170, 204, 128), (250, 253, 246), (232, 243, 218))
    return f


# ------------------------------------------------------------- the definition

def rgb(colour):
    return '%d,%d,%d' % colour


def definition():
    title_shift = 28
    close_x = BORDER + BUTTON_W + 2
    max_x = close_x + BUTTON_W + 1
    min_x = max_x + BUTTON_W + 1
    lines = f"""; 白柳绿_Luna: the program's default skin, drawn by scripts/make-default-skin.py.

[TitlebarSkin]
SkinName=Willow Green Luna

[Personality]
Left=left.bmp
LeftTopHeight={CAPTION_H}
LeftBotHeight={BORDER}
LeftFrame=2
LeftStretch=0
LeftTrans=1
Right=right.bmp
RightTopHeight={CAPTION_H}
RightBotHeight={BORDER}
RightFrame=2
RightStretch=0
RightTrans=1
Top=top.bmp
TopTopHeight={CORNER}
TopBotHeight={CORNER}
TopFrame=2
TopStretch=1
TopTrans=1
Bottom=bottom.bmp
BottomTopHeight={BOTTOM_CORNER}
BottomBotHeight={BOTTOM_CORNER}
BottomFrame=2
BottomStretch=1
BottomTrans=1
TextBack=titleback.bmp
TextShift={title_shift}
TextShiftVert=1
TextRightClip={min_x + 6}
TextAlignment=0
Textbackground=1
TXTBackleft=12
TXTBackRight=12
ActiveTextR=44
ActiveTextG=78
ActiveTextB=18
InActiveTextR=140
InActiveTextG=150
InActiveTextB=130
menuBar=menubar.bmp
TileMenu=0
TileLeftMenu=2
TileRightMenu=2

[Fonts]
FontHeight=14

[Colours]
WindowText=32,48,24
TitleTextActive={rgb((44, 78, 18))}
TitleTextNoActive=140,150,130
ButtonFace={rgb(FACE)}
ButtonText=36,56,24
ButtonHilight=255,255,255
Buttonlight=236,244,228
ButtonShadow=160,186,132
ButtonDkShadow=96,140,52
HilightText=28,52,12
Hilight=206,230,178
Menubar=252,254,249
MenuBarText=40,64,22
MenuText=36,56,24
Menu=255,255,255
Scrollbar=240,245,234

[Colour.Link]
color=70,130,30

[Colour.Accent]
color={rgb(WILLOW)}

[Customcolors]
Color0=255,255,255
Color1={rgb(WILLOW_MIST)}
Color2={rgb(WILLOW_PALE)}
Color3={rgb(WILLOW_LIGHT)}
Color4={rgb(WILLOW)}
Color5={rgb(OUTLINE)}
Color6={rgb(WILLOW_DARK)}
Color7={rgb(FACE)}
Color8=140,150,130
Color9=214,72,58

; Caption buttons: 4 frames each (normal, pressed, hot, inactive).
[Button.Icon]
Action=3
Align=0
Xcoord=8
Ycoord=7
Visibility=0
Frame=1
ButtonImage=icon.bmp

[Button.Close]
Action=0
Align=1
Xcoord={close_x}
Ycoord={BUTTON_Y}
Frame=4
ButtonImage=close.bmp

[Button.Maximize]
Action=1
Align=1
Xcoord={max_x}
Ycoord={BUTTON_Y}
Visibility=2
Visibility1=6
Frame=4
ButtonImage=maximize.bmp

[Button.Restore]
Action=1
Align=1
Xcoord={max_x}
Ycoord={BUTTON_Y}
Visibility=1
Visibility1=6
Frame=4
ButtonImage=restore.bmp

[Button.Minimize]
Action=2
Align=1
Xcoord={min_x}
Ycoord={BUTTON_Y}
Visibility=8
Frame=4
ButtonImage=minimize.bmp

[Button.Help]
Action=4
Align=1
Visibility=10
Frame=4
ButtonImage=help.bmp

[MDICONTROLS]
Image=mdicontrols.bmp

[Buttons]
Bitmap=buttons.bmp
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=4
Trans=1
Tile=0
CheckButton=checkbox.bmp
CheckButtonFrame=12
RadioButton=radio.bmp
RadioButtonFrame=8
NormalColour=-1
MouseOverColour=-1
PressedColour=-1
NormalColour2=36,56,24
MouseOverColour2=30,70,10
PressedColour2=20,44,8

[MenuItem]
Image=menuitem.bmp
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=4
Trans=1
Tile=0

[MenuBackground]
Image=menuback.bmp
LeftWidth=28
RightWidth=3
TopHeight=3
BottomHeight=3
Trans=0
Tile=0

[Scrollbar]
Image=scrollbar.bmp
Trans=1

[HorzScroll]
Image=hscroll.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2
Tile=1

[VertScroll]
Image=vscroll.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2
Tile=1

[HorzScrollThumb]
Image=hthumb.bmp
LeftWidth=5
RightWidth=5
TopHeight=4
BottomHeight=4
FrameCount=3

[VertScrollThumb]
Image=vthumb.bmp
LeftWidth=4
RightWidth=4
TopHeight=5
BottomHeight=5
FrameCount=3

[ComboButton]
Image=combobutton.bmp
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3
Trans=1

[SunkEdge]
Image=sunkedge.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2
Trans=0

[ExtraImages]
Image=extra.bmp
Trans=1

[Tabs]
Image=tabs.bmp
Border=tabborder.bmp
LeftWidth=5
RightWidth=5
TopHeight=5
BottomHeight=3
Trans=1
NormalColour2=60,84,44
MouseOverColour2=30,70,10
PressedColour2=20,44,8

[Tab.Pane]
Image=tabpane.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2

[Progress]
Bitmap=progress.bmp
Style=0
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=4
Trans=1
Tile=0

[Progress.Chunk]
Image=chunk.bmp
Frame=1
LeftWidth=1
RightWidth=1
TopHeight=2
BottomHeight=2
Tile=1

[Trackbar.ThumbHorz]
Image=thumbhorz.bmp
Trans=1

[Trackbar.ThumbVert]
Image=thumbvert.bmp
Trans=1

[Trackbar.ThumbLeft]
Image=thumbleft.bmp
Trans=1

[Trackbar.ThumbRight]
Image=thumbright.bmp
Trans=1

[Trackbar.ThumbUp]
Image=thumbup.bmp
Trans=1

[Trackbar.ThumbDown]
Image=thumbdown.bmp
Trans=1

[Track]
Image=track.bmp
Frame=1
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3

[TRACKVERT]
Image=trackvert.bmp
Frame=1
LeftWidth=3
RightWidth=3
TopHeight=3
BottomHeight=3

[UpDown.Horz]
Image=updownh.bmp
GlyphImage=updownhglyph.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2
Trans=0

[UpDown.Vert]
Image=updownv.bmp
GlyphImage=updownvglyph.bmp
LeftWidth=2
RightWidth=2
TopHeight=2
BottomHeight=2
Trans=0

[Headerbar]
Image=header.bmp
Frame=5
LeftWidth=2
RightWidth=3
TopHeight=2
BottomHeight=2
NormalColour2=40,64,22
MouseOverColour2=30,70,10
PressedColour2=20,44,8

[StatusBarEdges]
Image=statusbar.bmp
LeftWidth=2
RightWidth=3
TopHeight=3
BottomHeight=3

[ToolBars]
Image=toolbars.bmp
LeftWidth=4
RightWidth=4
TopHeight=4
BottomHeight=4
Trans=1

[GroupBoxEdge]
Image=groupedge.bmp
LeftWidth=5
RightWidth=5
TopHeight=5
BottomHeight=5
Trans=0

[GroupBox]
Image=grouplabel.bmp
LeftWidth=5
RightWidth=5
TopHeight=5
BottomHeight=5
Trans=1
BackgroundAlignment=0
BackgroundLeftShift=4
BackgroundRightShift=4
"""
    return lines


def images():
    left, right, top, bottom = border_pieces()
    updown_h, updown_h_glyph = updown(False)
    updown_v, updown_v_glyph = updown(True)
    return {
        'left.bmp': left, 'right.bmp': right, 'top.bmp': top, 'bottom.bmp': bottom,
        'titleback.bmp': title_back(), 'menubar.bmp': menu_bar(),
        'icon.bmp': leaf_icon(),
        'close.bmp': caption_strip('close', danger=True),
        'maximize.bmp': caption_strip('max'), 'restore.bmp': caption_strip('restore'),
        'minimize.bmp': caption_strip('min'), 'help.bmp': caption_strip('help'),
        'mdicontrols.bmp': mdi_controls(),
        'buttons.bmp': push_buttons(), 'checkbox.bmp': check_boxes(), 'radio.bmp': radio_buttons(),
        'menuitem.bmp': menu_item(), 'menuback.bmp': menu_background(),
        'scrollbar.bmp': scrollbar_strip(),
        'hscroll.bmp': scroll_track(False), 'vscroll.bmp': scroll_track(True),
        'hthumb.bmp': scroll_thumb(False), 'vthumb.bmp': scroll_thumb(True),
        'combobutton.bmp': combo_button(), 'sunkedge.bmp': sunk_edge(),
        'extra.bmp': extra_images(),
        'tabs.bmp': tabs(), 'tabborder.bmp': tab_border(), 'tabpane.bmp': tab_pane(),
        'progress.bmp': progress(), 'chunk.bmp': progress_chunk(),
        'thumbhorz.bmp': trackbar_thumb('horz'), 'thumbvert.bmp': trackbar_thumb('vert'),
        'thumbleft.bmp': trackbar_thumb('left'), 'thumbright.bmp': trackbar_thumb('right'),
        'thumbup.bmp': trackbar_thumb('up'), 'thumbdown.bmp': trackbar_thumb('down'),
        'track.bmp': track(False), 'trackvert.bmp': track(True),
        'updownh.bmp': updown_h, 'updownhglyph.bmp': updown_h_glyph,
        'updownv.bmp': updown_v, 'updownvglyph.bmp': updown_v_glyph,
        'header.bmp': header_bar(), 'statusbar.bmp': status_bar_edges(),
        'toolbars.bmp': tool_bars(), 'groupedge.bmp': group_box_edge(),
        'grouplabel.bmp': group_box_label(),
    }


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    text = definition()
    pictures = images()
    # Every image the definition names must be drawn, and nothing more.
    named = set()
    for line in text.splitlines():
        if '=' in line and line.strip().lower().endswith('.bmp'):
            named.add(line.split('=', 1)[1].strip())
    missing = named - set(pictures)
    unused = set(pictures) - named
    if missing or unused:
        sys.stderr.write('skin images out of step: missing %s, unused %s\n'
                         % (sorted(missing), sorted(unused)))
        return 1
    # The definition is GBK text with CR LF line ends, as the program reads it.
    with open(os.path.join(out, 'skin.ini'), 'wb') as f:
        f.write(text.replace('\n', '\r\n').encode('gbk'))
    for name, canvas in sorted(pictures.items()):
        write_bmp(os.path.join(out, name), canvas)
    return 0


if __name__ == '__main__':
    sys.exit(main())
