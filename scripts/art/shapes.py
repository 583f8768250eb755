"""Small reusable drawings shared by the interface pictures and the icons."""

import math

from .raster import (Picture, disc, ellipse, linear, polygon, radial, ring, rounded_rect, shade, star, stroke,
                     bezier, union, regular, arc_points)

INK = (58, 44, 32)
WHITE = (255, 255, 255)
GOLD = (246, 196, 62)
GOLD_DARK = (184, 124, 30)
GEM = (80, 196, 246)
GEM_DARK = (34, 112, 196)
RED = (226, 64, 56)
LIFE = (104, 196, 72)
LIFE_DARK = (52, 128, 48)


def round_button(size, colour, ring_colour=None):
    """A round button face: a darker rim, a domed face and a shine."""
    p = Picture(size, size)
    c = size / 2
    p.fill(disc(c, c + 1.5, c - 1), shade(colour, 0.55))
    p.fill(disc(c, c, c - 2), ring_colour or shade(colour, 0.7))
    p.fill(disc(c, c, c - 5), colour)
    p.fill(ellipse(c, c + c * 0.1, c * 0.78, c * 0.7), shade(colour, 0.92))
    p.fill(ellipse(c, c - c * 0.45, c * 0.55, c * 0.22), (255, 255, 255, 60))
    return p


def panel(w, h, colour, radius=10, border=None, border_width=3):
    p = Picture(w, h)
    if border:
        p.fill(rounded_rect(0, 0, w, h, radius), border)
    inset = border_width if border else 0
    p.fill(rounded_rect(inset, inset, w - 2 * inset, h - 2 * inset, max(1, radius - inset)),
           linear(0, 0, 0, h, shade(colour, 1.12), colour, shade(colour, 0.9)))
    return p


def diamond(p, cx, cy, r, colour=GEM, dark=GEM_DARK):
    top, mid, bottom = cy - r, cy - r * 0.3, cy + r
    p.fill(polygon((cx - r, mid), (cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r, mid), (cx, bottom)), dark)
    p.fill(polygon((cx - r * 0.82, mid), (cx - r * 0.42, top + r * 0.15), (cx + r * 0.42, top + r * 0.15),
                   (cx + r * 0.82, mid), (cx, bottom - r * 0.2)), colour)
    p.fill(polygon((cx - r * 0.82, mid), (cx + r * 0.82, mid), (cx, bottom - r * 0.2)), shade(colour, 0.85))
    p.fill(polygon((cx - r * 0.42, top + r * 0.15), (cx - r * 0.05, top + r * 0.15), (cx - r * 0.35, mid)),
           shade(colour, 1.5))


def leaf(p, cx, cy, length, angle, colour=LIFE, dark=LIFE_DARK):
    """A single pointed leaf from its base (cx, cy), pointing at angle degrees (0 = right, -90 = up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    w = length * 0.38
    tip = (cx + ux * length, cy + uy * length)
    left = bezier((cx, cy), (cx + ux * length * 0.4 + nx * w, cy + uy * length * 0.4 + ny * w), tip, 12)
    right = bezier(tip, (cx + ux * length * 0.4 - nx * w, cy + uy * length * 0.4 - ny * w), (cx, cy), 12)
    p.fill([left + right[1:]], linear(cx + nx * w, cy + ny * w, cx - nx * w, cy - ny * w, shade(colour, 1.15), colour, dark))
    p.fill(stroke([(cx, cy), (cx + ux * length * 0.8, cy + uy * length * 0.8)], max(1.0, length * 0.05)), dark)


def hand(p, cx, cy, s, colour=(255, 224, 190), edge=INK):
    """A pointing hand, fingertip at the top, about 0.9 s wide and 1.2 s tall around (cx, cy)."""
    finger = rounded_rect(cx - s * 0.12, cy - s * 0.62, s * 0.24, s * 0.62, s * 0.12)
    palm = rounded_rect(cx - s * 0.30, cy - s * 0.12, s * 0.64, s * 0.58, s * 0.18)
    knuckles = rounded_rect(cx + s * 0.12, cy - s * 0.16, s * 0.2, s * 0.3, s * 0.1)
    thumb = stroke([(cx - s * 0.26, cy + s * 0.08), (cx - s * 0.44, cy - s * 0.1)], s * 0.2)
    body = union(finger, palm, knuckles, thumb)
    outline = Picture(p.width, p.height).fill(body, colour).outlined(max(1.5, s * 0.05), edge)
    p.draw(outline, 0, 0)
    p.fill(stroke([(cx + s * 0.02, cy + s * 0.04), (cx + s * 0.02, cy + s * 0.2)], max(1, s * 0.03)), shade(colour, 0.75))
    p.fill(stroke([(cx + s * 0.16, cy + s * 0.04), (cx + s * 0.16, cy + s * 0.2)], max(1, s * 0.03)), shade(colour, 0.75))


def circular_arrow(p, cx, cy, r, width, colour, start=-60, end=230):
    pts = arc_points(cx, cy, r, start, end, 30)
    p.fill(stroke(pts, width), colour)
    a = math.radians(end)
    tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
    d = math.radians(end + 90)  # direction of travel
    nx, ny = math.cos(a), math.sin(a)
    head = width * 1.4
    p.fill(polygon((tx + nx * head, ty + ny * head), (tx - nx * head, ty - ny * head),
                   (tx + math.cos(d) * head * 1.5, ty + math.sin(d) * head * 1.5)), colour)


def cloud(p, cx, cy, s, colour=(246, 250, 255), dark=(190, 204, 222)):
    blobs = [(cx - s * 0.45, cy + s * 0.05, s * 0.3), (cx, cy - s * 0.15, s * 0.42), (cx + s * 0.45, cy + s * 0.05, s * 0.32)]
    base = rounded_rect(cx - s * 0.75, cy, s * 1.5, s * 0.38, s * 0.19)
    p.fill(union(base, *[disc(x, y + s * 0.06, r) for x, y, r in blobs]), dark)
    p.fill(union(base, *[disc(x, y, r) for x, y, r in blobs]), colour)


def sun_badge(p, cx, cy, r, colour=GOLD):
    p.fill(star(cx, cy, r, r * 0.72, 12, rotation=0), shade(colour, 0.85))
    p.fill(disc(cx, cy, r * 0.62), radial(cx - r * 0.2, cy - r * 0.2, r, shade(colour, 1.3), colour))


def shield(p, cx, cy, s, colour, trim=GOLD):
    pts = [(cx - s * 0.5, cy - s * 0.5)] + bezier((cx - s * 0.5, cy), (cx - s * 0.45, cy + s * 0.45), (cx, cy + s * 0.62), 10) \
        + bezier((cx, cy + s * 0.62), (cx + s * 0.45, cy + s * 0.45), (cx + s * 0.5, cy), 10)[1:] + [(cx + s * 0.5, cy - s * 0.5)]
    outer = [pts]
    p.fill(outer, trim)
    inner = [[(cx + (x - cx) * 0.8, cy - s * 0.04 + (y - cy) * 0.8) for x, y in pts]]
    p.fill(inner, linear(cx - s * 0.5, 0, cx + s * 0.5, 0, shade(colour, 1.2), colour, shade(colour, 0.8)))
    return outer


def padlock(p, cx, cy, s, body=(226, 178, 64), dark=(150, 104, 34)):
    p.fill(ring(cx, cy - s * 0.18, s * 0.34, s * 0.22), (170, 170, 180))
    p.fill(rounded_rect(cx - s * 0.45, cy - s * 0.1, s * 0.9, s * 0.62, s * 0.1), dark)
    p.fill(rounded_rect(cx - s * 0.41, cy - s * 0.07, s * 0.82, s * 0.54, s * 0.08), body)
    p.fill(disc(cx, cy + s * 0.12, s * 0.09), dark)
    p.fill(rounded_rect(cx - s * 0.04, cy + s * 0.14, s * 0.08, s * 0.2, s * 0.03), dark)


def tick(p, cx, cy, s, colour, width=None):
    p.fill(stroke([(cx - s * 0.4, cy), (cx - s * 0.1, cy + s * 0.32), (cx + s * 0.45, cy - s * 0.38)], width or s * 0.2), colour)


def gear(p, cx, cy, r, colour):
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth += rounded_rect(cx + math.cos(a) * r * 0.78 - r * 0.18, cy + math.sin(a) * r * 0.78 - r * 0.18,
                              r * 0.36, r * 0.36, r * 0.06)
    p.fill(union(teeth, regular(cx, cy, r * 0.8, 16)), colour)


def swords(p, cx, cy, s, blade=(226, 232, 240), hilt=(160, 100, 50)):
    for sign in (-1, 1):
        a = (cx - sign * s * 0.42, cy + s * 0.42)
        b = (cx + sign * s * 0.38, cy - s * 0.38)
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        dx, dy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        p.fill(stroke([(a[0] + dx * s * 0.2, a[1] + dy * s * 0.2), b], s * 0.14, s * 0.05), blade)
        g = (a[0] + dx * s * 0.2, a[1] + dy * s * 0.2)
        p.fill(stroke([(g[0] - dy * s * 0.16, g[1] + dx * s * 0.16), (g[0] + dy * s * 0.16, g[1] - dx * s * 0.16)], s * 0.08), hilt)
        p.fill(stroke([a, g], s * 0.1), hilt)
