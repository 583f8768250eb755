"""Row and collection icons: the fourteen plants and the tree, one face per animal species, one relic each."""

import csv
import math
import zlib

from . import field
from .raster import (Picture, disc, ellipse, linear, polygon, radial, rect, ring, rounded_rect, shade, star, stroke,
                     bezier, union, regular, arc_points, mix)
from .shapes import GOLD_DARK, INK, WHITE, diamond, leaf, shield

# -- plants ---------------------------------------------------------------------------------------------------

S = 92  # plant icon size


def _soil(p):
    p.fill(ellipse(S / 2, S - 10, 36, 7), (150, 116, 70))
    p.fill(ellipse(S / 2, S - 11, 32, 5), (178, 142, 88))


def _crown(p, blobs, colour=field.LEAF):
    p.fill(union(*[disc(x, y, r + 2.5) for x, y, r in blobs]), shade(colour, 0.55))
    p.fill(union(*[disc(x, y, r) for x, y, r in blobs]), linear(0, 10, 0, 70, shade(colour, 1.25), colour, shade(colour, 0.8)))


def _trunk(p, points, w0, w1, colour=field.BARK):
    p.fill(stroke(points, w0 + 3, w1 + 3), shade(colour, 0.55))
    p.fill(stroke(points, w0, w1), colour)


def _blades(p, base_x, base_y, count, length, spread, colour, width=5):
    for k in range(count):
        t = (k - (count - 1) / 2) / max(1, count - 1)
        tip = (base_x + t * spread, base_y - length * (1 - abs(t) * 0.35))
        mid = (base_x + t * spread * 0.3, base_y - length * 0.5)
        p.fill(stroke(bezier((base_x + t * 8, base_y), mid, tip, 10), width, 1.2), shade(colour, 0.9 + 0.2 * (k % 2)))


def _flower(p, x, y, r, petal, centre=(255, 220, 80), petals=5):
    for k in range(petals):
        a = math.radians(k * 360 / petals - 90)
        p.fill(disc(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.5), petal)
    p.fill(disc(x, y, r * 0.38), centre)


def plant_picture(kind, soil=True):
    p = Picture(S, S)
    c = S / 2
    base = S - 12
    if soil:
        _soil(p)
    if kind == 0:  # the tree of life
        _trunk(p, [(c, base), (c, 46)], 16, 10)
        for x, y in ((22, 44), (38, 30), (56, 30), (72, 44)):
            _trunk(p, [(c, 52), (x, y + 6)], 6, 4)
        _crown(p, [(22, 38, 14), (38, 24, 15), (56, 24, 15), (72, 38, 14), (c, 36, 14)])
    elif kind == 1:  # grass tuft
        _blades(p, c, base, 9, 60, 60, (120, 180, 60))
    elif kind == 2:  # wildflowers
        _blades(p, c, base, 5, 40, 40, (110, 170, 60), 4)
        for x, y, col in ((28, 36, (240, 110, 150)), (50, 26, (250, 220, 90)), (68, 40, (170, 120, 240)), (40, 52, (250, 150, 70))):
            p.fill(stroke([(x, y), (c + (x - c) * 0.3, base)], 2.5), (80, 140, 50))
            _flower(p, x, y, 10, col)
    elif kind == 3:  # acacia sapling
        _trunk(p, [(c, base), (c - 2, 50), (c + 6, 34)], 7, 4)
        p.fill(ellipse(c + 4, 32, 28, 9), shade(field.LEAF, 0.55))
        p.fill(ellipse(c + 4, 30, 26, 7), field.LEAF)
        leaf(p, c - 2, 58, 16, -150)
    elif kind == 4:  # aloe
        p.fill(stroke([(c + 6, base - 10), (c + 10, 14)], 4), (110, 130, 60))
        for k in range(5):
            p.fill(ellipse(c + 10, 16 + k * 6, 4, 3), (240, 110, 50))
        for a in (-160, -130, -100, -80, -50, -20):
            leaf(p, c, base - 2, 44 if abs(a + 90) < 30 else 36, a, (120, 170, 130), (70, 120, 90))
    elif kind == 5:  # baobab sprout
        _trunk(p, [(c, base), (c, 46)], 22, 16, (170, 130, 100))
        leaf(p, c, 46, 24, -130)
        leaf(p, c, 46, 26, -50)
        leaf(p, c, 44, 20, -90)
    elif kind == 6:  # papyrus
        for x, h in ((30, 34), (48, 18), (64, 30)):
            p.fill(stroke([(c + (x - c) * 0.3, base), (x, h)], 3.5), (90, 150, 60))
            for k in range(12):
                a = math.radians(-180 + k * 15)
                p.fill(stroke([(x, h), (x + math.cos(a) * 16, h + math.sin(a) * 12 + 4)], 2), (130, 190, 70))
    elif kind == 7:  # marula tree
        _trunk(p, [(c, base), (c, 44)], 12, 8)
        _crown(p, [(c, 34, 24), (28, 40, 14), (66, 40, 14)], (100, 160, 60))
        for x, y in ((34, 32), (56, 26), (62, 44), (44, 46), (24, 42)):
            p.fill(disc(x, y, 4), (250, 210, 70))
    elif kind == 8:  # desert rose
        p.fill(ellipse(c, base - 10, 20, 14), (200, 160, 120))
        p.fill(ellipse(c - 4, base - 14, 10, 6), (220, 186, 148))
        for x, y in ((32, 40), (c, 30), (62, 40)):
            p.fill(stroke([(c, base - 20), (x, y + 6)], 5, 3), (180, 140, 100))
            _flower(p, x, y, 11, (240, 110, 150), (255, 230, 240))
    elif kind == 9:  # elephant grass
        _blades(p, c, base, 7, 70, 50, (150, 170, 70), 6)
        for x, y in ((34, 16), (56, 12)):
            p.fill(ellipse(x, y + 6, 4, 10), (220, 200, 140))
    elif kind == 10:  # umbrella thorn
        _trunk(p, [(c, base), (c - 4, 50), (c + 4, 36)], 8, 5)
        _trunk(p, [(c - 4, 50), (c - 18, 36)], 5, 3)
        p.fill(ellipse(c, 30, 40, 11), shade(field.LEAF_DARK, 0.7))
        p.fill(ellipse(c, 27, 38, 9), linear(0, 18, 0, 36, (120, 180, 70), field.LEAF_DARK))
    elif kind == 11:  # sausage tree
        _trunk(p, [(c, base), (c, 40)], 12, 8)
        _crown(p, [(c, 28, 22), (24, 34, 14), (68, 34, 14)], (80, 150, 60))
        for x, l in ((30, 20), (44, 26), (60, 22), (70, 16)):
            p.fill(stroke([(x, 40), (x, 40 + l)], 1.5), (90, 70, 40))
            p.fill(ellipse(x, 44 + l, 4, 8), (150, 110, 70))
    elif kind == 12:  # fever tree
        _trunk(p, [(c, base), (c, 30)], 10, 6, (200, 210, 90))
        _trunk(p, [(c, 46), (26, 30)], 5, 3, (200, 210, 90))
        _trunk(p, [(c, 40), (68, 26)], 5, 3, (200, 210, 90))
        for x, y in ((26, 26), (c, 22), (68, 22)):
            p.fill(ellipse(x, y, 16, 7), (110, 170, 70, 220))
    elif kind == 13:  # welwitschia
        for sign in (-1, 1):
            pts = bezier((c, base - 4), (c + sign * 30, base - 26), (c + sign * 42, base - 2), 14)
            p.fill(stroke(pts, 12, 6), (100, 140, 70))
            p.fill(stroke(pts, 4, 2), (150, 180, 100))
        p.fill(ellipse(c, base - 6, 10, 7), (150, 110, 70))
        p.fill(disc(c - 4, base - 14, 4), (200, 90, 60))
        p.fill(disc(c + 5, base - 13, 3.5), (200, 90, 60))
    else:  # great baobab
        p.fill(polygon((c - 22, base), (c - 14, 40), (c + 14, 40), (c + 22, base)), shade(field.BARK, 0.55))
        p.fill(polygon((c - 19, base - 1), (c - 12, 42), (c + 12, 42), (c + 19, base - 1)),
               linear(c - 20, 0, c + 20, 0, (190, 150, 120), (150, 110, 84)))
        for x, y in ((20, 22), (34, 16), (c, 14), (60, 16), (74, 24)):
            _trunk(p, [(c + (x - c) * 0.3, 44), (x, y + 6)], 6, 3, (160, 120, 90))
        _crown(p, [(20, 22, 9), (34, 15, 9), (c, 13, 9), (60, 15, 9), (74, 23, 9)], (90, 150, 60))
    return p.outlined(1.5, (50, 40, 28))


def plants():
    return [(f"res/ui-icons/fild_{k}.png", plant_picture(k)) for k in range(15)]


# -- animals --------------------------------------------------------------------------------------------------
A = 100  # animal icon size

# head colour, muzzle colour, ears, horns, markings, extra colour
MAMMALS = {
    "meerkat": ((206, 170, 120), (236, 214, 176), "small", None, "mask", (80, 60, 40)),
    "warthog": ((130, 110, 100), (170, 140, 130), "pointy", "tusks", "mane", (70, 56, 50)),
    "gazelle": ((210, 160, 100), (250, 240, 226), "pointy", "straight", "stripe", (60, 40, 30)),
    "zebra": ((250, 250, 250), (60, 60, 60), "pointy", None, "stripes", (30, 30, 30)),
    "impala": ((196, 120, 70), (246, 230, 210), "pointy", "lyre", "none", (60, 40, 30)),
    "wildebeest": ((100, 100, 110), (60, 60, 66), "small", "curved", "beard", (40, 40, 44)),
    "hare": ((196, 160, 120), (240, 226, 206), "long", None, "none", (120, 90, 60)),
    "mongoose": ((150, 130, 110), (190, 170, 150), "small", None, "none", (90, 76, 64)),
    "dikdik": ((180, 140, 110), (230, 210, 190), "pointy", "stubs", "eyes", (70, 50, 40)),
    "baboon": ((150, 140, 100), (230, 160, 150), "small", None, "long_muzzle", (110, 100, 70)),
    "springbok": ((210, 140, 80), (252, 248, 240), "pointy", "lyre", "stripe", (120, 70, 40)),
    "buffalo": ((70, 60, 56), (110, 96, 90), "pointy", "boss", "none", (40, 34, 30)),
    "hyena": ((200, 170, 120), (110, 90, 70), "round", None, "spots", (90, 70, 50)),
    "rhino": ((150, 150, 156), (170, 170, 176), "pointy", "rhino", "none", (100, 100, 106)),
    "jackal": ((216, 160, 90), (246, 228, 200), "tall", None, "saddle", (70, 60, 56)),
    "oryx": ((230, 226, 216), (40, 40, 40), "pointy", "long", "oryx", (30, 30, 30)),
    "kudu": ((150, 130, 110), (230, 220, 210), "big", "spiral", "stripe_white", (90, 76, 64)),
    "eland": ((200, 164, 120), (220, 200, 170), "small", "twist", "none", (120, 90, 60)),
    "porcupine": ((90, 70, 60), (150, 120, 100), "small", None, "quills", (240, 236, 226)),
    "aardvark": ((210, 170, 160), (230, 190, 180), "long", None, "snout", (160, 120, 110)),
    "wilddog": ((160, 120, 70), (40, 36, 30), "round_big", None, "patches", (230, 200, 100)),
    "okapi": ((90, 56, 40), (220, 200, 180), "big", "ossicones", "none", (60, 36, 26)),
    "pangolin": ((170, 130, 80), (210, 180, 140), "none", None, "scales", (120, 86, 50)),
    "giraffe": ((240, 200, 120), (250, 230, 190), "pointy", "ossicones", "patches_giraffe", (170, 100, 50)),
    "bigcat_2": ((236, 190, 90), (250, 240, 220), "round", None, "cheetah", (40, 30, 20)),
    "bigcat_1": ((230, 170, 80), (250, 230, 190), "round", None, "mane", (170, 90, 40)),
    "leopard": ((230, 180, 90), (250, 236, 210), "round", None, "rosettes", (60, 40, 20)),
    "hippo": ((150, 120, 150), (200, 160, 180), "small", None, "hippo", (110, 80, 110)),
    "bigcat_1_white": ((246, 240, 226), (255, 252, 246), "round", None, "mane", (226, 214, 190)),
    "caracal": ((210, 150, 90), (250, 240, 226), "tufted", None, "none", (50, 40, 30)),
    "golden_zebra": ((250, 220, 120), (120, 80, 30), "pointy", None, "stripes", (170, 110, 30)),
    "elephant": ((150, 150, 160), (170, 170, 180), "elephant", "tusks_long", "trunk", (110, 110, 120)),
    "moon_hare": ((220, 230, 250), (246, 250, 255), "long", None, "crescent", (150, 170, 230)),
}

# body colour, beak colour, beak shape, crest, extra colour
BIRDS = {
    "bird_weaver": ((250, 210, 60), (60, 50, 40), "cone", None, (40, 30, 20)),
    "bird_oxpecker": ((150, 110, 80), (230, 60, 50), "short", None, (250, 210, 60)),
    "bird_roller": ((120, 200, 210), (40, 40, 50), "short", None, (190, 140, 210)),
    "bird_hornbill": ((60, 60, 66), (236, 120, 50), "hornbill", None, (250, 250, 250)),
    "bird_flamingo": ((250, 150, 170), (40, 40, 40), "bent", None, (250, 220, 220)),
    "bird_vulture": ((230, 170, 160), (200, 180, 140), "hook", "ruff", (246, 242, 236)),
    "bird_stork": ((250, 250, 250), (226, 60, 50), "long", None, (40, 40, 40)),
    "bird_crowned_crane": ((150, 156, 170), (50, 50, 56), "short", "crown", (250, 200, 60)),
    "bird_eagle": ((250, 250, 250), (250, 200, 40), "hook", None, (110, 70, 40)),
    "bird_secretary": ((200, 204, 210), (120, 110, 100), "hook", "quills", (246, 140, 50)),
    "bird_shoebill": ((150, 160, 176), (200, 190, 160), "shoe", None, (110, 120, 136)),
    "bird_rainbow_flamingo": ((250, 130, 180), (40, 40, 40), "bent", None, (120, 200, 250)),
}


def _ears(p, kind, colour, inner, c):
    spots = {"small": (20, 9, 8), "round": (26, 11, 11), "round_big": (30, 15, 15), "pointy": (28, 9, 18),
             "tall": (24, 10, 22), "long": (14, 8, 30), "big": (34, 18, 14), "tufted": (24, 9, 22)}
    if kind in ("none", "elephant"):
        if kind == "elephant":
            for sign in (-1, 1):
                p.fill(ellipse(c + sign * 34, 48, 18, 28, rotation=sign * 10), shade(colour, 0.85))
                p.fill(ellipse(c + sign * 34, 48, 12, 21, rotation=sign * 10), shade(colour, 1.1))
        return
    dx, rx, ry = spots[kind]
    for sign in (-1, 1):
        x, y = c + sign * dx, 36 - ry * 0.9
        rot = sign * (20 if kind in ("pointy", "tall", "tufted", "long") else 0)
        if kind in ("pointy", "tall", "tufted"):
            shape = polygon((x - rx, y + ry * 0.8), (x + sign * 2, y - ry * 1.1), (x + rx, y + ry * 0.8))
            p.fill(shape, colour)
            p.fill(polygon((x - rx * 0.5, y + ry * 0.6), (x + sign * 1.5, y - ry * 0.6), (x + rx * 0.5, y + ry * 0.6)), inner)
            if kind == "tufted":
                p.fill(stroke([(x + sign * 2, y - ry * 1.1), (x + sign * 6, y - ry * 1.6)], 3, 1), INK)
        else:
            p.fill(ellipse(x, y, rx, ry, rotation=rot), colour)
            p.fill(ellipse(x, y + 1, rx * 0.55, ry * 0.6, rotation=rot), inner)


def _horns(p, kind, c, colour=(230, 220, 190)):
    dark = shade(colour, 0.7)
    if kind == "straight":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 8, 26), (c + sign * 14, 2)], 6, 2), dark)
    elif kind == "long":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 8, 26), (c + sign * 22, 0)], 5, 2), (60, 56, 50))
    elif kind == "lyre":
        for sign in (-1, 1):
            p.fill(stroke(bezier((c + sign * 8, 26), (c + sign * 22, 10), (c + sign * 10, -2), 12), 6, 2), (80, 60, 40))
    elif kind == "curved":
        for sign in (-1, 1):
            p.fill(stroke(bezier((c + sign * 10, 26), (c + sign * 40, 24), (c + sign * 30, 4), 12), 7, 3), dark)
    elif kind == "boss":
        for sign in (-1, 1):
            p.fill(stroke(bezier((c + sign * 4, 24), (c + sign * 46, 14), (c + sign * 38, 36), 14), 11, 4), (40, 36, 34))
    elif kind in ("spiral", "twist"):
        tall = 34 if kind == "spiral" else 20
        for sign in (-1, 1):
            pts = [(c + sign * (8 + 8 * math.sin(t * 0.7)), 26 - t * tall / 10) for t in range(11)]
            p.fill(stroke(pts, 6, 2), dark)
    elif kind == "stubs":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 7, 24), (c + sign * 9, 12)], 5, 2), dark)
    elif kind == "ossicones":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 8, 26), (c + sign * 10, 8)], 6, 5), (170, 110, 60))
            p.fill(disc(c + sign * 10, 8, 4.5), (90, 60, 40))


def _mammal(stem, looks):
    colour, muzzle, ears, horns, marks, extra = looks
    p = Picture(A, A)
    c = A / 2
    inner = mix(colour, (250, 190, 190), 0.5)
    if marks == "mane":
        p.fill(union(*[disc(c + math.cos(math.radians(a)) * 30, 54 + math.sin(math.radians(a)) * 30, 14)
                       for a in range(0, 360, 30)]), extra)
    if marks == "quills":
        for k in range(13):
            a = math.radians(-180 + k * 15)
            p.fill(stroke([(c, 52), (c + math.cos(a) * 48, 52 + math.sin(a) * 44)], 5, 1), extra if k % 2 else (60, 50, 44))
    _horns(p, horns, c)
    _ears(p, ears, colour, inner, c)
    head_ry = 34 if marks in ("long_muzzle", "hippo") else 30
    p.fill(ellipse(c, 54, 32 if marks != "hippo" else 38, head_ry), colour)
    if marks == "stripes":
        for k in range(5):
            y = 30 + k * 10
            p.fill(stroke(bezier((c - 30, y + 6), (c - 14, y - 2), (c - 4, y + 2), 8), 4.5, 2), extra)
            p.fill(stroke(bezier((c + 30, y + 6), (c + 14, y - 2), (c + 4, y + 2), 8), 4.5, 2), extra)
        p.fill(stroke([(c, 22), (c, 36)], 7), extra)
    elif marks == "spots":
        for x, y in ((c - 18, 40), (c + 16, 38), (c - 22, 58), (c + 22, 60), (c, 32)):
            p.fill(disc(x, y, 4), extra)
    elif marks == "rosettes":
        for x, y in ((c - 18, 40), (c + 16, 38), (c - 22, 58), (c + 22, 60), (c, 30)):
            p.fill(ring(x, y, 5, 2.5), extra)
    elif marks == "cheetah":
        for x, y in ((c - 16, 36), (c + 14, 34), (c - 24, 52), (c + 24, 52), (c, 28), (c - 8, 44), (c + 8, 42)):
            p.fill(disc(x, y, 2.6), extra)
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 9, 52), (c + sign * 12, 70)], 3), extra)
    elif marks == "patches_giraffe":
        for x, y, r in ((c - 16, 40, 7), (c + 15, 38, 6), (c - 22, 58, 5), (c + 22, 60, 6), (c, 30, 5)):
            p.fill(regular(x, y, r, 6), extra)
    elif marks == "patches":
        p.fill(ellipse(c - 14, 42, 12, 9), extra)
        p.fill(ellipse(c + 16, 50, 10, 12), (40, 36, 30))
        p.fill(stroke([(c, 20), (c, 56)], 8), (40, 36, 30))
    elif marks == "saddle":
        p.fill(ellipse(c, 30, 24, 8), extra)
    elif marks == "mask":
        for sign in (-1, 1):
            p.fill(ellipse(c + sign * 12, 50, 8, 9, rotation=sign * 20), extra)
    elif marks == "oryx":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 10, 30), (c + sign * 14, 66)], 8, 5), extra)
        p.fill(stroke([(c, 26), (c, 40)], 9), extra)
    elif marks == "stripe":
        for sign in (-1, 1):
            p.fill(stroke([(c + sign * 11, 44), (c + sign * 8, 70)], 3.5), extra)
    elif marks == "stripe_white":
        p.fill(stroke([(c - 16, 46), (c + 16, 46)], 3.5), WHITE)
    elif marks == "scales":
        for row in range(4):
            for k in range(4 - (row % 2)):
                x = c - 22 + k * 15 + (row % 2) * 7
                p.fill(arc_poly(x, 30 + row * 10, 8), shade(colour, 0.8 if (row + k) % 2 else 0.9))
    elif marks == "crescent":
        p.fill(disc(c, 30, 8), extra)
        p.fill(disc(c + 4, 28, 7), colour)
    elif marks == "beard":
        p.fill(polygon((c - 12, 76), (c + 12, 76), (c, 96)), extra)
    # muzzle
    if marks == "long_muzzle":
        p.fill(ellipse(c, 70, 16, 20), muzzle)
        p.fill(ellipse(c - 5, 84, 3, 2), INK)
        p.fill(ellipse(c + 5, 84, 3, 2), INK)
    elif marks == "hippo":
        p.fill(ellipse(c, 72, 30, 18), muzzle)
        p.fill(ellipse(c - 12, 66, 4, 3), INK)
        p.fill(ellipse(c + 12, 66, 4, 3), INK)
    elif marks == "trunk":
        p.fill(stroke(bezier((c, 60), (c, 86), (c + 14, 94), 12), 16, 9), colour)
        for k in range(3):
            p.fill(stroke([(c - 6, 70 + k * 6), (c + 6, 70 + k * 6)], 1.5), shade(colour, 0.8))
    elif marks == "snout":
        p.fill(stroke([(c, 62), (c, 92)], 16, 12), muzzle)
        p.fill(ellipse(c, 92, 7, 4), shade(muzzle, 0.7))
    else:
        p.fill(ellipse(c, 68, 16, 12), muzzle)
        p.fill(polygon((c - 6, 62), (c + 6, 62), (c, 68)), shade(extra, 0.8) if marks not in ("stripes",) else INK)
        p.fill(stroke([(c, 68), (c, 73)], 2), shade(muzzle, 0.6))
    if horns == "tusks":
        for sign in (-1, 1):
            p.fill(stroke(bezier((c + sign * 12, 72), (c + sign * 24, 72), (c + sign * 22, 58), 8), 5, 2), (250, 246, 230))
    if horns == "tusks_long":
        for sign in (-1, 1):
            p.fill(stroke(bezier((c + sign * 10, 70), (c + sign * 14, 90), (c + sign * 26, 92), 8), 6, 3), (250, 246, 230))
    if horns == "rhino":
        p.fill(polygon((c - 8, 60), (c + 8, 60), (c + 2, 30)), (210, 200, 180))
        p.fill(polygon((c - 5, 44), (c + 5, 44), (c + 1, 30)), (230, 222, 204))
    # eyes
    eye_y = 48 if marks != "hippo" else 42
    big = 6 if marks == "eyes" else 4.5
    for sign in (-1, 1):
        p.fill(disc(c + sign * 12, eye_y, big), INK)
        p.fill(disc(c + sign * 12 - 1.5, eye_y - 1.5, big * 0.35), WHITE)
    return p.outlined(2, INK)


def arc_poly(cx, cy, r):
    return [arc_points(cx, cy, r, 0, 180, 10)]


def _bird(stem, looks):
    colour, beak_colour, beak, crest, extra = looks
    p = Picture(A, A)
    c = A / 2
    if crest == "crown":
        for k in range(9):
            a = math.radians(-150 + k * 15)
            p.fill(stroke([(c - 4, 26), (c - 4 + math.cos(a) * 26, 26 + math.sin(a) * 24)], 2.5, 1), extra)
            p.fill(disc(c - 4 + math.cos(a) * 26, 26 + math.sin(a) * 24, 2.5), shade(extra, 1.2))
    if crest == "quills":
        for k in range(6):
            p.fill(stroke([(c - 6, 34), (c - 30 - k * 4, 12 + k * 7)], 3.5, 2), (40, 40, 44))
    if stem == "bird_rainbow_flamingo":
        body_paint = linear(0, 30, 0, 96, (250, 120, 170), (250, 190, 90), (120, 200, 250))
    else:
        body_paint = linear(0, 20, 0, 96, shade(colour, 1.1), colour)
    p.fill(ellipse(c - 2, 82, 30, 20), shade(colour, 0.85) if stem != "bird_eagle" else extra)
    if crest == "ruff":
        p.fill(union(*[disc(c - 24 + k * 12, 76, 10) for k in range(5)]), extra)
    head_r = 24 if beak not in ("shoe",) else 26
    p.fill(disc(c - 6, 46, head_r), body_paint)
    if stem == "bird_weaver":
        p.fill(ellipse(c + 2, 50, 16, 12), extra)
    if stem == "bird_roller":
        p.fill(ellipse(c - 8, 66, 18, 10), extra)
    if stem == "bird_secretary":
        p.fill(ellipse(c + 4, 46, 10, 8), extra)
    if stem == "bird_crowned_crane":
        p.fill(ellipse(c + 2, 52, 7, 6), WHITE)
        p.fill(ellipse(c - 6, 66, 6, 8), (220, 50, 50))
    bx, by = c + 12, 48
    if beak == "cone":
        p.fill(polygon((bx - 4, by - 8), (bx + 16, by), (bx - 4, by + 8)), beak_colour)
    elif beak == "short":
        p.fill(polygon((bx - 4, by - 6), (bx + 18, by + 2), (bx - 4, by + 7)), beak_colour)
        if stem == "bird_oxpecker":
            p.fill(polygon((bx + 8, by - 2), (bx + 18, by + 2), (bx + 8, by + 5)), extra)
    elif beak == "long":
        p.fill(polygon((bx - 4, by - 6), (bx + 36, by + 10), (bx - 4, by + 7)), beak_colour)
    elif beak == "hook":
        p.fill([[(bx - 4, by - 8)] + bezier((bx - 4, by - 8), (bx + 22, by - 8), (bx + 18, by + 12), 10) + [(bx - 4, by + 8)]], beak_colour)
    elif beak == "hornbill":
        p.fill([[(bx - 6, by - 8)] + bezier((bx - 6, by - 8), (bx + 30, by - 8), (bx + 34, by + 18), 10) + [(bx - 4, by + 8)]], beak_colour)
        p.fill(ellipse(bx + 6, by - 10, 12, 5), shade(beak_colour, 1.2))
    elif beak == "bent":
        p.fill(stroke([(bx - 4, by), (bx + 14, by + 2), (bx + 20, by + 16)], 10, 5), (250, 240, 230))
        p.fill(stroke([(bx + 17, by + 10), (bx + 21, by + 18)], 6, 3), beak_colour)
    elif beak == "shoe":
        p.fill(ellipse(bx + 8, by + 6, 20, 13), beak_colour)
        p.fill(polygon((bx + 22, by + 10), (bx + 30, by + 16), (bx + 20, by + 18)), shade(beak_colour, 0.7))
        p.fill(stroke([(bx - 10, by + 6), (bx + 24, by + 8)], 1.5), shade(beak_colour, 0.6))
    # eye
    p.fill(disc(c + 2, 40, 6 if crest != "ruff" else 5), WHITE if stem in ("bird_eagle", "bird_shoebill") else (250, 230, 120))
    p.fill(disc(c + 3, 40, 3.5), INK)
    if stem == "bird_eagle":
        p.fill(ellipse(c - 4, 84, 28, 16), extra)
    return p.outlined(2, INK)


def fallback_looks(stem):
    """A species the tables name but this script does not know yet: plain, in a colour from its name."""
    h = zlib.crc32(stem.encode())
    colour = (80 + h % 150, 80 + (h >> 8) % 150, 80 + (h >> 16) % 150)
    return (colour, shade(colour, 1.3), "round", None, "none", shade(colour, 0.6))


def animal_stems(table_path):
    with open(table_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    stems = []
    for row in rows:
        if len(row) > 16 and row[0].strip().isdigit() and row[16].endswith(".atlas"):
            stems.append(row[16][:-len(".atlas")])
    return stems


def animals(table_path):
    out = []
    for stem in animal_stems(table_path):
        if stem in BIRDS:
            picture = _bird(stem, BIRDS[stem])
        elif stem in MAMMALS:
            picture = _mammal(stem, MAMMALS[stem])
        else:
            picture = _mammal(stem, fallback_looks(stem))
        out.append((f"res/ui-icons/icon_{stem}.png", picture))
    return out


# -- relics ---------------------------------------------------------------------------------------------------
R = 92
GRADE_COLOURS = [(176, 120, 76), (170, 180, 196), (90, 180, 110), (70, 140, 220), (160, 90, 210), (240, 190, 60)]


def _feather(p, c, colours):
    pts = bezier((c - 18, c + 26), (c - 10, c - 20), (c + 22, c - 30), 14)
    for k, col in enumerate(colours):
        offset = (k - (len(colours) - 1) / 2) * 6
        p.fill(stroke([(x + offset * 0.6, y + offset) for x, y in pts], 12, 4), col)
    p.fill(stroke(pts, 2.5, 1), (250, 246, 230))


def _relic_symbol(p, stem, c):
    if stem == "relic_sun_feather":
        _feather(p, c, [(250, 200, 60), (250, 140, 50)])
    elif stem == "relic_rainbow_feather":
        _feather(p, c, [(230, 60, 60), (250, 160, 50), (250, 230, 80), (90, 200, 90), (80, 140, 230)])
    elif stem == "relic_old_drum":
        p.fill(rounded_rect(c - 18, c - 12, 36, 32, 6), (160, 90, 50))
        p.fill(ellipse(c, c - 12, 18, 7), (240, 220, 180))
        for k in range(4):
            p.fill(stroke([(c - 16 + k * 10, c - 6), (c - 10 + k * 10, c + 18)], 2), (250, 230, 190))
    elif stem in ("relic_baobab_seed", "relic_life_seed"):
        colour = (150, 100, 60) if stem == "relic_baobab_seed" else (110, 200, 90)
        p.fill(ellipse(c, c + 4, 16, 22, rotation=20), colour)
        p.fill(ellipse(c - 5, c - 4, 5, 8, rotation=20), shade(colour, 1.3))
        leaf(p, c + 4, c - 16, 18, -60)
    elif stem == "relic_lion_tooth":
        p.fill([[(c - 12, c - 22), (c + 12, c - 22)] + bezier((c + 12, c - 22), (c + 10, c + 10), (c, c + 26), 10)
                + bezier((c, c + 26), (c - 10, c + 10), (c - 12, c - 22), 10)], (250, 244, 220))
        p.fill(stroke(arc_points(c, c - 26, 20, 20, 160, 16), 3), (120, 80, 50))
    elif stem == "relic_rain_bell":
        p.fill([[(c - 20, c + 12)] + bezier((c - 20, c + 12), (c - 14, c - 26), (c, c - 24), 10)
                + bezier((c, c - 24), (c + 14, c - 26), (c + 20, c + 12), 10)], (230, 190, 80))
        p.fill(disc(c, c + 16, 5), (200, 150, 50))
        for x in (c - 24, c + 24):
            p.fill(ellipse(x, c - 4, 3, 6), (100, 180, 250))
    elif stem == "relic_starlight_shell":
        p.fill([arc_points(c, c + 12, 24, 180, 360, 20)], (250, 220, 220))
        for k in range(5):
            a = math.radians(200 + k * 35)
            p.fill(stroke([(c, c + 12), (c + math.cos(a) * 22, c + 12 + math.sin(a) * 22)], 2), (220, 160, 170))
        p.fill(star(c + 16, c - 18, 8, 3.5, 4), (255, 250, 200))
    elif stem == "relic_ivory_comb":
        p.fill(rounded_rect(c - 22, c - 20, 44, 14, 6), (250, 244, 226))
        for k in range(8):
            p.fill(rect(c - 21 + k * 5.6, c - 8, 3.5, 26), (250, 244, 226))
    elif stem == "relic_wind_flute":
        p.fill(stroke([(c - 24, c + 16), (c + 24, c - 16)], 9), (180, 130, 80))
        for k in range(4):
            p.fill(disc(c - 12 + k * 8, c + 8 - k * 5.3, 2), (90, 60, 40))
        for k in range(3):
            p.fill(stroke(arc_points(c + 6, c - 24, 8 + k * 5, 200, 300, 10), 2), (230, 250, 255))
    elif stem == "relic_clay_jar":
        p.fill([[(c - 8, c - 24), (c + 8, c - 24)] + bezier((c + 8, c - 18), (c + 34, c + 4), (c + 8, c + 24), 12)
                + bezier((c - 8, c + 24), (c - 34, c + 4), (c - 8, c - 18), 12)], (200, 90, 60))
        p.fill(stroke([(c - 16, c), (c + 16, c)], 3), (250, 220, 160))
    elif stem == "relic_moon_mask":
        p.fill(ellipse(c, c, 20, 26), (230, 232, 246))
        for sign in (-1, 1):
            p.fill(ellipse(c + sign * 8, c - 4, 5, 3), INK)
        p.fill(ellipse(c, c + 12, 6, 2.5), INK)
        p.fill(stroke(arc_points(c, c - 30, 10, 20, 160, 12), 3), (250, 230, 120))
    elif stem == "relic_giraffe_necklace":
        p.fill(stroke(arc_points(c, c - 14, 24, 10, 170, 24), 3), (200, 150, 80))
        for k in range(7):
            a = math.radians(20 + k * 23)
            p.fill(regular(c + math.cos(a) * 24, c - 14 + math.sin(a) * 24, 5, 6), (240, 180, 90) if k % 2 else (170, 100, 50))
    elif stem == "relic_golden_scarab":
        p.fill(ellipse(c, c + 4, 16, 20), (240, 190, 60))
        p.fill(stroke([(c, c - 14), (c, c + 22)], 2), GOLD_DARK)
        p.fill(disc(c, c - 18, 8), (220, 160, 40))
        for sign in (-1, 1):
            for k in range(3):
                p.fill(stroke([(c + sign * 14, c - 6 + k * 10), (c + sign * 24, c - 10 + k * 12)], 2.5), GOLD_DARK)
    elif stem == "relic_earth_heart":
        p.fill([bezier((c, c + 24), (c - 36, c - 4), (c - 16, c - 20), 10) + bezier((c - 16, c - 20), (c, c - 24), (c, c - 10), 6)
                + bezier((c, c - 10), (c, c - 24), (c + 16, c - 20), 6) + bezier((c + 16, c - 20), (c + 36, c - 4), (c, c + 24), 10)],
               (200, 80, 60))
        leaf(p, c, c - 12, 14, -60)
    elif stem == "relic_thunder_spear":
        p.fill(stroke([(c - 22, c + 24), (c + 16, c - 16)], 4), (150, 100, 60))
        p.fill(polygon((c + 10, c - 10), (c + 26, c - 26), (c + 16, c - 4)), (220, 226, 236))
        p.fill(polygon((c - 10, c - 24), (c + 2, c - 24), (c - 4, c - 12), (c + 6, c - 12), (c - 10, c + 8), (c - 6, c - 6), (c - 14, c - 6)),
               (255, 230, 80))
    elif stem == "relic_guardian_shield":
        shield(p, c, c - 2, 46, (70, 110, 200))
        p.fill(star(c, c, 9, 4, 5), (255, 236, 140))
    elif stem == "relic_savanna_crown":
        p.fill(polygon((c - 22, c + 12), (c - 24, c - 14), (c - 12, c - 2), (c, c - 20), (c + 12, c - 2), (c + 24, c - 14), (c + 22, c + 12)),
               (246, 200, 60))
        for x in (c - 12, c, c + 12):
            p.fill(disc(x, c + 5, 3.5), (220, 60, 60))
    elif stem == "relic_aurora_crystal":
        p.fill(polygon((c, c - 28), (c + 14, c - 6), (c + 8, c + 24), (c - 8, c + 24), (c - 14, c - 6)),
               linear(c - 14, c - 28, c + 14, c + 24, (140, 250, 200), (120, 160, 250), (200, 120, 250)))
        p.fill(polygon((c, c - 28), (c + 3, c - 6), (c, c + 24), (c - 8, c + 24), (c - 14, c - 6)), (255, 255, 255, 70))
    elif stem == "relic_ancient_compass":
        p.fill(disc(c, c, 24), (190, 140, 60))
        p.fill(disc(c, c, 19), (246, 236, 206))
        p.fill(polygon((c, c - 17), (c + 5, c), (c, c + 17), (c - 5, c)), (200, 60, 50))
        p.fill(polygon((c, c + 17), (c + 5, c), (c - 5, c)), (60, 60, 70))
    else:
        diamond(p, c, c, 22)


def relics(table_path):
    with open(table_path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))[2:]
    out = []
    c = R / 2
    for row in rows:
        if len(row) < 4 or not row[2]:
            continue
        stem, grade = row[2], int(row[3]) if row[3].isdigit() else 0
        colour = GRADE_COLOURS[min(grade, len(GRADE_COLOURS) - 1)]
        p = Picture(R, R)
        p.fill(disc(c, c, 44), shade(colour, 0.6))
        p.fill(disc(c, c, 40), colour)
        p.fill(ellipse(c - 6, c - 14, 28, 18), shade(colour, 1.15))
        p.fill(ring(c, c, 36, 34), (255, 255, 255, 80))
        symbol = Picture(R, R)
        _relic_symbol(symbol, stem, c)
        p.draw(symbol.outlined(1.5, INK), 0, 0)
        out.append((f"res/ui-icons/{stem}.png", p))
    return out
