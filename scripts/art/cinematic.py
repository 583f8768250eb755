"""The first-run cinematic's own picture: the crag the lion waits on, which rises at the end."""

import random

from . import field
from .raster import Picture, ellipse, linear, polygon, shade, stroke

# The crag's size and the middle of its flat top, where the lion stands (y down, from the picture's top left).
ROCK_W, ROCK_H = 480, 340
LEDGE_TOP = (250, 46)


def lion_rock():
    """A tall crag with a flat top that juts out to the right over a shadowed overhang, grass at its foot."""
    w, h = ROCK_W, ROCK_H
    p = Picture(w, h)
    rnd = random.Random(61)
    base = h - 2
    colour = field.ROCK
    # The body: a rough left flank up to the plateau, the ledge, the overhang and the right face.
    left = [(8, base), (30, base - 90), (62, base - 150), (84, base - 214), (118, base - 262)]
    left = [(x + rnd.uniform(-4, 4), y + rnd.uniform(-5, 5)) for x, y in left]
    top = [(150, LEDGE_TOP[1] + 4), (210, LEDGE_TOP[1]), (300, LEDGE_TOP[1] - 2), (372, LEDGE_TOP[1] + 2)]
    ledge = [(440, LEDGE_TOP[1] + 12), (452, LEDGE_TOP[1] + 30), (430, LEDGE_TOP[1] + 48)]
    under = [(370, LEDGE_TOP[1] + 70), (346, LEDGE_TOP[1] + 104)]
    right = [(372, base - 120), (404, base - 50), (424, base)]
    outline = left + top + ledge + under + right
    p.fill(polygon(*outline), linear(0, LEDGE_TOP[1], w * 0.3, base, shade(colour, 1.3), colour, shade(colour, 0.7)))
    # Light on the plateau, shade under the ledge and down the right face.
    p.fill(polygon((150, LEDGE_TOP[1] + 4), (210, LEDGE_TOP[1]), (300, LEDGE_TOP[1] - 2), (372, LEDGE_TOP[1] + 2),
                   (440, LEDGE_TOP[1] + 12), (420, LEDGE_TOP[1] + 24), (300, LEDGE_TOP[1] + 16),
                   (160, LEDGE_TOP[1] + 20)), shade(colour, 1.38))
    p.fill(polygon((430, LEDGE_TOP[1] + 48), (370, LEDGE_TOP[1] + 70), (346, LEDGE_TOP[1] + 104),
                   (352, LEDGE_TOP[1] + 60)), field.ROCK_DARK)
    p.fill(polygon((346, LEDGE_TOP[1] + 104), (372, base - 120), (404, base - 50), (424, base), (360, base),
                   (340, base - 110)), shade(colour, 0.72))
    # Cracks and a few boulders against the foot.
    for x, y, length in ((120, 150, 60), (200, 120, 90), (280, 200, 70), (96, 230, 50), (230, 250, 60)):
        p.fill(stroke([(x, y), (x + 8, y + length * 0.5), (x + 2, y + length)], 2.2, 0.8), shade(colour, 0.6))
    p.fill(ellipse(60, base - 14, 44, 16), shade(colour, 0.85))
    p.fill(ellipse(392, base - 12, 36, 13), shade(colour, 0.8))
    p = p.outlined(2.0, field.OUTLINE)
    field._tufts(p, [(20, base, 22), (110, base, 18), (250, base, 24), (330, base, 18), (440, base, 22)], 62)
    return p


def pictures():
    return [("UI/intro_rock.png", lion_rock())]
