"""The savanna: sky, ground, mountains, front rocks, sun and moon, and the tree of life."""

import math
import random

from .raster import (Picture, disc, ellipse, linear, mix, polygon, radial, rect, shade, stroke, bezier, union,
                     transformed)

# Palette shared with the icons, so the screen reads as one picture.
GRASS = (150, 176, 70)
GRASS_DARK = (104, 140, 48)
BARK = (122, 82, 52)
BARK_DARK = (82, 52, 34)
BARK_LIGHT = (160, 112, 70)
LEAF = (86, 168, 66)
LEAF_DARK = (52, 118, 56)
LEAF_LIGHT = (150, 206, 86)
OUTLINE = (52, 40, 30)
ROCK = (138, 116, 92)
ROCK_DARK = (92, 74, 58)
ROCK_LIGHT = (184, 162, 128)
HAZE = (196, 206, 170)

# Sky rows from the top: the top third only shows at night, when the sky sprite stands low; the day sky starts
# about 43% down, and the bottom meets the hazy horizon.
SKY_STOPS = [(0.0, (14, 22, 60)), (0.22, (30, 46, 110)), (0.40, (58, 112, 196)), (0.46, (70, 140, 220)),
             (0.80, (132, 196, 242)), (1.0, (206, 234, 248))]


def sky(height=600):
    p = Picture(1, height)
    return p.fill_all(linear(0, 0, 0, height, *SKY_STOPS))


def ground(height=370):
    """Two columns: the savanna floor from the horizon (top row) down to the front, in bands that widen with
    nearness."""
    p = Picture(2, height)
    base = linear(0, 0, 0, height, (0.0, HAZE), (0.12, (182, 190, 102)), (0.5, GRASS), (1.0, GRASS_DARK))

    def banded(x, y):
        band = int(math.sqrt(y / height) * 14)
        return shade(base(x, y), 0.95 if band % 2 else 1.0)

    return p.fill_all(banded)


def land(height=32):
    """Below the field's bottom edge: the floor continues, a little darker."""
    return Picture(1, height).fill_all(linear(0, 0, 0, height, GRASS_DARK, shade(GRASS_DARK, 0.8)))


def _ridge(width, height, heights, seed, roughness=0.05):
    """A silhouette polygon through control heights (fractions of the height), with small seeded bumps."""
    rnd = random.Random(seed)
    pts = [(0, height)]
    n = len(heights) - 1
    steps = max(8, width // 6)
    for i in range(steps + 1):
        t = i / steps * n
        k = min(int(t), n - 1)
        f = t - k
        f = f * f * (3 - 2 * f)
        h = heights[k] + (heights[k + 1] - heights[k]) * f + (rnd.random() - 0.5) * roughness
        pts.append((width * i / steps, height * (1 - max(0.02, min(1.0, h)))))
    pts.append((width, height))
    return [pts]


def _far(colour, height):
    """Distant colour: bluish at the top, fading into the horizon haze at the foot."""
    return linear(0, 0, 0, height, (0.0, colour), (0.75, mix(colour, HAZE, 0.45)), (1.0, mix(colour, HAZE, 0.8)))


def _acacias(p, spots, colour):
    for x, y, s in spots:
        p.fill(stroke([(x, y), (x + s * 0.1, y - s * 0.9)], max(1.2, s * 0.12)), colour)
        p.fill(ellipse(x + s * 0.1, y - s, s * 0.9, s * 0.22), colour)


def mountains():
    """Four distant ranges; 0 and 1 join at 2 x the width of 0, 2 ends at 2110, 3 at the field's end."""
    out = []
    specs = [
        (300, 64, [0.06, 0.5, 0.7, 0.55, 0.85, 0.5, 0.2], (104, 120, 170), 11),
        (260, 52, [0.15, 0.45, 0.92, 0.94, 0.9, 0.5, 0.06], (98, 112, 164), 12),
        (500, 100, [0.06, 0.3, 0.55, 0.85, 0.97, 0.96, 0.8, 0.5, 0.38, 0.1], (92, 104, 160), 13),
        (290, 58, [0.1, 0.6, 0.45, 0.75, 0.5, 0.3, 0.08], (104, 120, 170), 14),
    ]
    for i, (w, h, heights, colour, seed) in enumerate(specs):
        p = Picture(w, h)
        ridge = _ridge(w, h, heights, seed, roughness=0.03)
        p.fill(ridge, _far(colour, h))
        # the sunny flank of each peak: a lighter band along the ridge
        p.fill(transformed(ridge, dy=h * 0.08), _far(shade(colour, 0.9), h))
        if i == 2:
            # snow on the big peak
            snow = polygon((160, 30), (190, 12), (215, 5), (300, 5), (330, 14), (350, 30), (320, 26), (300, 34),
                           (275, 24), (250, 36), (228, 26), (200, 34), (180, 28))
            p.fill(transformed(snow, sy=h / 120), (236, 242, 252))
        if i in (0, 3):
            _acacias(p, [(w * 0.22, h - 6, 9), (w * 0.28, h - 5, 6), (w * 0.7, h - 7, 10)], mix(colour, (60, 70, 90), 0.5))
        out.append(p)
    return out


def _boulder(p, cx, base, rx, ry, colour):
    body = ellipse(cx, base - ry * 0.9, rx, ry)
    p.fill(ellipse(cx, base - ry * 0.9, rx + 2.5, ry + 2.5), OUTLINE)
    p.fill(body, linear(cx - rx, base - ry * 1.9, cx + rx * 0.5, base, shade(colour, 1.25), colour, shade(colour, 0.72)))
    p.fill(ellipse(cx - rx * 0.3, base - ry * 1.35, rx * 0.45, ry * 0.22, rotation=-12), shade(colour, 1.35))


def _tufts(p, spots, seed):
    rnd = random.Random(seed)
    for x, y, s in spots:
        for k in range(7):
            a = math.radians(-90 + (k - 3) * 14 + (rnd.random() - 0.5) * 10)
            length = s * (0.6 + rnd.random() * 0.5)
            tip = (x + math.cos(a) * length, y + math.sin(a) * length)
            mid = (x + math.cos(a) * length * 0.5 - (k - 3) * 0.8, y + math.sin(a) * length * 0.55)
            p.fill(stroke(bezier((x + (k - 3) * 1.5, y), mid, tip, 6), s * 0.16, 0.8),
                   GRASS_DARK if k % 2 else shade(GRASS, 0.9))


def front_rocks():
    """Foreground boulders at the field's bottom edge: 0 at the left end, 1 at x 534, 2 at the right end."""
    specs = [
        (300, 120, [(70, 118, 70, 56, ROCK), (170, 118, 56, 40, shade(ROCK, 0.92)), (30, 118, 34, 26, shade(ROCK, 1.05)),
                    (240, 118, 40, 24, ROCK)], [(120, 118, 26), (210, 118, 22), (275, 118, 20), (8, 118, 16)], 21),
        (220, 70, [(80, 68, 50, 28, ROCK), (150, 68, 34, 20, shade(ROCK, 1.05))], [(40, 68, 20), (120, 68, 18), (195, 68, 22)], 22),
        (320, 130, [(220, 128, 80, 62, shade(ROCK, 0.95)), (110, 128, 52, 36, ROCK), (290, 128, 30, 40, shade(ROCK, 1.05)),
                    (40, 128, 30, 18, ROCK)], [(160, 128, 28), (70, 128, 20), (300, 128, 18), (10, 128, 14)], 23),
    ]
    out = []
    for w, h, boulders, tufts, seed in specs:
        p = Picture(w, h)
        for cx, base, rx, ry, colour in boulders:
            _boulder(p, cx, base, rx, ry, colour)
        _tufts(p, tufts, seed)
        out.append(p)
    return out


def sun(size=128):
    c = size / 2
    p = Picture(size, size)
    p.fill(disc(c, c, c), radial(c, c, c, (0.0, (255, 236, 150, 200)), (0.45, (255, 214, 110, 90)), (1.0, (255, 200, 90, 0))))
    p.fill(disc(c, c, size * 0.25), radial(c, c, size * 0.25, (255, 255, 236), (255, 244, 170), (255, 222, 96)))
    return p


def moon(size=64):
    c = size / 2
    p = Picture(size, size)
    p.fill(disc(c, c, c), radial(c, c, c, (0.0, (220, 230, 255, 120)), (0.7, (200, 214, 255, 40)), (1.0, (200, 214, 255, 0))))
    p.fill(disc(c, c, size * 0.36), radial(c - 6, c - 6, size * 0.5, (252, 252, 240), (222, 224, 214)))
    for x, y, r in ((c - 7, c - 4, 4.5), (c + 6, c + 5, 3.2), (c + 3, c - 9, 2.4), (c - 4, c + 9, 2.2)):
        p.fill(disc(x, y, r), (204, 206, 196))
    return p


def white_dot(size=16):
    c = size / 2
    return Picture(size, size).fill(disc(c, c, c), radial(c, c, c, (0.0, (255, 255, 255)), (0.45, (255, 255, 255, 200)),
                                                         (1.0, (255, 255, 255, 0))))


# -- the tree of life ---------------------------------------------------------------------------------------
# treeBack is 256 x 440 with its bottom centre on the ground. treeFront (260 x 300) is centred at (128, 202) of it
# and holds the leaf clusters at its branch ends; treeFoot (the trunk, 150 x 428) is centred at (127, 214) and
# drawn over both, so its foot stands on the ground line. Positions below are y up inside each picture.

def _up(p, pts):
    return [(x, p.height - y) for x, y in pts]


def tree_back():
    p = Picture(256, 400)
    h = p.height
    p.fill(ellipse(128, h - 6, 112, 8), (40, 50, 20, 70))  # shadow on the ground
    blobs = [(128, 296, 84), (62, 276, 50), (194, 276, 50), (92, 336, 54), (166, 338, 52), (128, 350, 36),
             (34, 238, 28), (222, 240, 28)]
    crown = union(*[disc(x, h - y, r) for x, y, r in blobs])
    grown = union(*[disc(x, h - y, r + 3) for x, y, r in blobs])
    p.fill(grown, shade(LEAF_DARK, 0.7))
    p.fill(crown, linear(0, 10, 0, 220, shade(LEAF_DARK, 1.2), LEAF_DARK, shade(LEAF_DARK, 0.8)))
    return p


FORK = (130, 150)  # in treeFront, where the trunk splits
LEAF_SPOTS = [(32, 177), (93, 229), (170, 231), (231, 181)]  # the leaves' bottom centres in treeFront


def tree_front():
    p = Picture(260, 300)
    for (x, y), bend in zip(LEAF_SPOTS, (-22, -10, 10, 22)):
        mid = ((FORK[0] + x) / 2 + bend * 0.2, (FORK[1] + y) / 2 - 14)
        pts = _up(p, bezier(FORK, mid, (x, y + 4), 12))
        p.fill(stroke(pts, 30, 14), OUTLINE)
        p.fill(stroke(pts, 25, 10), BARK)
        p.fill(stroke([(a + 3, b - 2) for a, b in pts], 8, 3), BARK_LIGHT)
    return p


def tree_foot():
    p = Picture(150, 428)
    base = 428
    body = polygon(*_up(p, [(8, 0), (28, 8), (44, 40), (52, 90), (54, 160), (50, 232), (66, 250), (84, 250),
                            (100, 232), (96, 160), (98, 90), (106, 40), (122, 8), (142, 0)]))
    roots = union(*[stroke(_up(p, bezier(a, b, c, 8)), 22, 6) for a, b, c in (
        ((52, 26), (26, 10), (4, 2)), ((98, 26), (124, 10), (146, 2)), ((70, 20), (60, 6), (46, 1)),
        ((84, 20), (96, 6), (110, 1)))])
    p.fill(union(body, roots), linear(30, 0, 120, 0, BARK_LIGHT, BARK, BARK_DARK))
    for pts in ([(62, 30), (66, 100), (62, 190)], [(86, 24), (82, 120), (88, 210)], [(74, 60), (76, 150)]):
        p.fill(stroke(_up(p, bezier(pts[0], pts[1 if len(pts) == 3 else 0], pts[-1], 10)), 3.5), shade(BARK_DARK, 0.9))
    p.fill(ellipse(75, base - 140, 7, 10), shade(BARK_DARK, 0.7))  # a knot hole
    p = p.outlined(2.5, OUTLINE)
    _tufts(p, [(10, base, 20), (40, base, 16), (112, base, 18), (140, base, 22)], 35)
    return p


def leaf_cluster(width, height, blobs, seed):
    """A rounded cluster of leaves, its stem at the bottom centre."""
    p = Picture(width, height)
    cx = width / 2
    p.fill(stroke([(cx, height), (cx, height - 22)], 10, 8), BARK)
    shapes = [disc(x, y, r) for x, y, r in blobs]
    p.fill(union(*[disc(x, y, r + 3) for x, y, r in blobs]), shade(LEAF_DARK, 0.6))
    p.fill(union(*shapes), linear(0, 0, 0, height, LEAF_LIGHT, LEAF, LEAF_DARK))
    rnd = random.Random(seed)
    for x, y, r in blobs:
        p.fill(ellipse(x - r * 0.25, y - r * 0.35, r * 0.45, r * 0.28, rotation=-20), shade(LEAF_LIGHT, 1.1))
        for _ in range(2):
            a = rnd.random() * math.tau
            lx, ly = x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55
            p.fill(ellipse(lx, ly, 5, 2.5, rotation=math.degrees(a)), LEAF_DARK)
    return p


def hills():
    """The mound the tree rises on as plants unlock: tier k lifts the tree's foot from its hill's position up
    to the tree's new height; the lower pieces widen the base behind it."""
    out = []
    # (hill y, tree y, width) by tier, and (lower piece y, width)
    tiers = [(280, 303, 210), (272, 311, 250), (272, 331, 290), (252, 338, 330), (245, 343, 370), (243, 358, 420)]
    lower = {1: (235, 300), 2: (227, 350), 3: (195, 400), 4: (218, 440), 5: (171, 500)}
    for k, (y, tree_y, w) in enumerate(tiers):
        out.append((f"treeBottomHill{k}.png", _mound(w, tree_y - y + 8, GRASS, k)))
        if k in lower:
            ly, lw = lower[k]
            out.append((f"treeBottomHill{k}Bottom.png", _mound(lw, y - ly + 22, shade(GRASS, 0.9), 10 + k, rocky=True)))
    return out


def _mound(w, h, colour, seed, rocky=False):
    p = Picture(w, h + 4)
    top = 4
    shape = [[(0, h + 4)] + bezier((0, h + 4), (w * 0.12, top - 2), (w * 0.5, top), 12)
             + bezier((w * 0.5, top), (w * 0.88, top - 2), (w, h + 4), 12)[1:]]
    p.fill(shape, linear(0, top, 0, h + 4, shade(colour, 1.15), colour, shade(colour, 0.78)))
    rnd = random.Random(seed)
    if rocky:
        for _ in range(max(2, w // 110)):
            x = w * (0.15 + rnd.random() * 0.7)
            _boulder(p, x, h - 4 - rnd.random() * h * 0.3, 8 + rnd.random() * 8, 5 + rnd.random() * 5, ROCK)
    else:
        _tufts(p, [(w * (0.12 + 0.19 * i), top + h * (0.55 + 0.3 * abs(0.5 - i / 4)), 10 + (i % 2) * 4)
                   for i in range(5)], seed)
    p = p.outlined(1.5, shade(OUTLINE, 1.1))
    # the foot melts into the ground instead of ending in a straight edge
    fade = min(14, h // 2)
    for i in range(fade):
        p.erase(rect(0, p.height - fade + i, w, 1), (i + 1) / (fade + 1))
    return p


def tree_decorations(plant_picture):
    """Plants that gather round the tree's foot as they level up: five stages of each group, from the plant icons
    (without their soil), a little bigger each stage."""
    kinds = {0: (1, 40), 1: (2, 42), 2: (3, 50), 3: (4, 46), 4: (7, 58), 5: (9, 44)}
    out = []
    for group, (kind, size) in kinds.items():
        source = plant_picture(kind, soil=False)
        for stage in range(5):
            side = size + stage * (8 if group == 5 else 3)
            out.append((f"treeBottomDeco{group}_{stage}.png", Picture(side, side).scaled_from(source)))
    return out


def leaves():
    return [
        leaf_cluster(92, 84, [(46, 42, 29), (25, 51, 19), (68, 49, 21), (46, 22, 17)], 31),
        leaf_cluster(104, 96, [(52, 47, 33), (26, 57, 22), (80, 55, 22), (42, 23, 19), (67, 24, 17)], 32),
        leaf_cluster(102, 94, [(50, 45, 31), (26, 55, 21), (76, 54, 24), (55, 21, 19)], 33),
        leaf_cluster(92, 82, [(44, 40, 29), (66, 50, 19), (23, 49, 19), (49, 19, 17)], 34),
    ]
