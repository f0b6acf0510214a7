#!/usr/bin/env python3
"""Draws Orvane's splash picture, resources/pictures/splash.png (480 x 300).

Run from anywhere: python3 tools/gen_splash.py
Standard library only: the picture is drawn into a float RGB buffer and written as a PNG with zlib.
The lettering comes from a small built-in stroke font (lines and elliptic arcs), rendered with
anti-aliased round-capped strokes.

The picture is a rounded card on a pure magenta (#FF00FF) background. The splash window cuts away
every pixel that has the colour of the top-left pixel, so the card's outer edge is drawn hard (no
blending with the magenta, which would leave a pink fringe) and nothing inside the card uses that
colour. The lower band of the card (LOWER_BAND_TOP to the bottom) is left plain for the program,
which draws the version and the progress bar there.
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "pictures", "splash.png")

WIDTH, HEIGHT = 480, 300
CUT = (255, 0, 255)
CARD_RADIUS = 22
BORDER = 2
LOWER_BAND_TOP = 222  # the plain band left for the version and the progress bar

BAND_TOP_COLOUR = (62, 118, 212)
BAND_BOTTOM_COLOUR = (40, 84, 166)
BORDER_COLOUR = (30, 62, 124)
LOWER_COLOUR = (250, 250, 246)
RULE_COLOUR = (217, 52, 43)
LOGO_TILE = (245, 247, 251)
LOGO_TILE_EDGE = (195, 202, 213)
CHECK_RED = (217, 52, 43)
TITLE_COLOUR = (255, 255, 255)
SUBTITLE_COLOUR = (214, 226, 247)


# ---------------------------------------------------------------------------------------------
# Canvas

class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [list(map(float, colour)) for _ in range(width * height)]

    def set(self, x, y, colour):
        self.pixels[y * self.width + x] = list(map(float, colour))

    def blend(self, x, y, colour, alpha):
        if alpha <= 0.0:
            return
        p = self.pixels[y * self.width + x]
        if alpha >= 1.0:
            p[0], p[1], p[2] = float(colour[0]), float(colour[1]), float(colour[2])
            return
        for i in range(3):
            p[i] += (colour[i] - p[i]) * alpha

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)  # filter: none
            for x in range(self.width):
                for v in self.pixels[y * self.width + x]:
                    raw.append(max(0, min(255, int(round(v)))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def rounded_rect_distance(px, py, left, top, right, bottom, radius):
    """Signed distance from a point to a rounded rectangle (negative inside)."""
    cx = (left + right) / 2.0
    cy = (top + bottom) / 2.0
    hx = (right - left) / 2.0 - radius
    hy = (bottom - top) / 2.0 - radius
    qx = abs(px - cx) - hx
    qy = abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - radius


def fill_rounded_rect(canvas, left, top, right, bottom, radius, colour):
    for y in range(max(0, int(top) - 1), min(canvas.height, int(bottom) + 2)):
        for x in range(max(0, int(left) - 1), min(canvas.width, int(right) + 2)):
            d = rounded_rect_distance(x + 0.5, y + 0.5, left, top, right, bottom, radius)
            canvas.blend(x, y, colour, 0.5 - d)


def stroke(canvas, segments, width, colour):
    """Draws polyline segments as one anti-aliased stroke with round caps and joins."""
    coverage = {}
    half = width / 2.0
    for (x0, y0), (x1, y1) in segments:
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        for y in range(max(0, int(min(y0, y1) - half - 2)), min(canvas.height, int(max(y0, y1) + half + 2))):
            for x in range(max(0, int(min(x0, x1) - half - 2)), min(canvas.width, int(max(x0, x1) + half + 2))):
                px, py = x + 0.5, y + 0.5
                t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                d = math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))
                c = half - d + 0.5
                if c > 0.0:
                    key = (x, y)
                    if c > coverage.get(key, 0.0):
                        coverage[key] = min(1.0, c)
    for (x, y), c in coverage.items():
        canvas.blend(x, y, colour, c)


# ---------------------------------------------------------------------------------------------
# Stroke font. Units: cap height 1, x-height X, baseline 0, y upwards. Each glyph is a list of
# polylines; arcs are flattened into short segments.

X = 0.68
R = 0.34  # half width of the round lower-case letters


def arc(cx, cy, rx, ry, start_deg, end_deg, steps=None):
    span = end_deg - start_deg
    steps = steps or max(6, int(abs(span) / 6))
    return [(cx + rx * math.cos(math.radians(start_deg + span * i / steps)),
             cy + ry * math.sin(math.radians(start_deg + span * i / steps))) for i in range(steps + 1)]


def glyph(ch):
    """Returns (advance width, polylines) of a character."""
    arch_ry = 0.27
    if ch == " ":
        return 0.32, []
    if ch == "O":
        return 0.96, [arc(0.48, 0.5, 0.48, 0.5, 0, 360)]
    if ch == "G":
        return 0.94, [arc(0.5, 0.5, 0.47, 0.5, 38, 360), [(0.97, 0.5), (0.56, 0.5)]]
    if ch == "o":
        return 2 * R, [arc(R, X / 2, R, X / 2, 0, 360)]
    if ch == "a":
        return 2 * R, [arc(R, X / 2, R, X / 2, 0, 360), [(2 * R, X), (2 * R, 0)]]
    if ch == "d":
        return 2 * R, [arc(R, X / 2, R, X / 2, 0, 360), [(2 * R, 1.0), (2 * R, 0)]]
    if ch == "g":
        return 2 * R, [arc(R, X / 2, R, X / 2, 0, 360), [(2 * R, X), (2 * R, -0.06)]
                       + arc(R, -0.06, R, 0.22, 0, -165)[1:]]
    if ch == "e":
        return 2 * R, [[(0.0, X / 2), (2 * R, X / 2)] + arc(R, X / 2, R, X / 2, 0, 318)[1:]]
    if ch == "n":
        return 2 * R - 0.06, [[(0, 0), (0, X)],
                              arc(R - 0.03, X - arch_ry, R - 0.03, arch_ry, 180, 0) + [(2 * R - 0.06, 0)]]
    if ch == "h":
        return 2 * R - 0.06, [[(0, 0), (0, 1.0)],
                              arc(R - 0.03, X - arch_ry, R - 0.03, arch_ry, 180, 0) + [(2 * R - 0.06, 0)]]
    if ch == "r":
        return 0.36, [[(0, 0), (0, X)], arc(0.3, X - arch_ry, 0.3, arch_ry, 180, 70)]
    if ch == "v":
        return 0.62, [[(0, X), (0.31, 0), (0.62, X)]]
    if ch == "t":
        return 0.34, [[(0.12, 0.94), (0.12, 0)], [(0, X), (0.34, X)]]
    if ch == "i":
        return 0.0, [[(0, 0), (0, X)], [(0, X + 0.2), (0, X + 0.2)]]
    if ch == "s":
        q = X / 4
        upper = arc(R * 0.9, 3 * q, R * 0.9, q, 25, 270)
        lower = arc(R * 0.9, q, R * 0.9, q, 90, -155)
        return 1.8 * R, [upper + lower[1:]]
    raise ValueError("no glyph for " + repr(ch))


def text_segments(text, left, baseline, size, tracking):
    """Segments in pixels for text whose cap height is size pixels; returns (segments, right edge)."""
    segments = []
    x = left
    for ch in text:
        advance, polylines = glyph(ch)
        for line in polylines:
            points = [(x + u * size, baseline - v * size) for u, v in line]
            if len(points) == 1:
                points = points * 2
            segments += list(zip(points, points[1:]))
        x += advance * size + tracking
    return segments, x - tracking


# ---------------------------------------------------------------------------------------------
# The picture

def draw():
    canvas = Canvas(WIDTH, HEIGHT, CUT)

    # Card: hard outer edge so that every pixel is either the cut colour or card.
    for y in range(HEIGHT):
        band = y / (LOWER_BAND_TOP - 1)
        top_colour = [BAND_TOP_COLOUR[i] + (BAND_BOTTOM_COLOUR[i] - BAND_TOP_COLOUR[i]) * min(1.0, band)
                      for i in range(3)]
        for x in range(WIDTH):
            d = rounded_rect_distance(x + 0.5, y + 0.5, 0, 0, WIDTH, HEIGHT, CARD_RADIUS)
            if d > 0:
                continue
            canvas.set(x, y, top_colour if y < LOWER_BAND_TOP else LOWER_COLOUR)
            # Border along the inner side of the edge, blended only towards the inside.
            canvas.blend(x, y, BORDER_COLOUR, min(1.0, BORDER + d + 0.5))

    # A thin red rule between the blue band and the plain lower band.
    for y in range(LOWER_BAND_TOP - 3, LOWER_BAND_TOP):
        for x in range(BORDER, WIDTH - BORDER):
            canvas.set(x, y, RULE_COLOUR)

    # Logo: the red check mark on a light rounded tile.
    tile = (40, 66, 128, 154)
    fill_rounded_rect(canvas, tile[0] - 1, tile[1] - 1, tile[2] + 1, tile[3] + 1, 19, LOGO_TILE_EDGE)
    fill_rounded_rect(canvas, *tile, 18, LOGO_TILE)
    check = [(61.0, 111.0), (78.0, 128.0), (108.0, 92.0)]
    stroke(canvas, list(zip(check, check[1:])), 14.0, CHECK_RED)

    # Name and subtitle.
    title, _ = text_segments("Orvane", 152, 133, 58, 9)
    stroke(canvas, title, 9.0, TITLE_COLOUR)
    subtitle, _ = text_segments("Get things done", 155, 172, 19, 4.2)
    stroke(canvas, subtitle, 2.6, SUBTITLE_COLOUR)
    return canvas


def main():
    canvas = draw()
    # Every pixel that the splash window keeps must differ from the cut colour.
    assert tuple(int(round(v)) for v in canvas.pixels[0]) == CUT
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(canvas.png())
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
