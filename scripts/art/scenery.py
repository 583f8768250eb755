"""The field's scenery that grows with the plants: star clusters in the sky, baobabs on the horizon, meerkats,
the monkeys' kopje, the lion and duck rocks, the grass and bushes of the plants, and the tap sparkle."""

import math
import random

from . import field
from .raster import Picture, bezier, disc, ellipse, linear, polygon, radial, shade, star, stroke, union
from .shapes import INK, WHITE

STAR_GLOW = (255, 246, 200)


def _glow_star(p, cx, cy, r, colour=STAR_GLOW):
    """A twinkling star: a soft halo, four long rays and a bright core."""
    p.fill(disc(cx, cy, r), radial(cx, cy, r, (0.0, colour + (150,)), (0.5, colour + (40,)), (1.0, colour + (0,))))
    p.fill(star(cx, cy, r * 0.95, r * 0.12, 4, rotation=0), colour + (220,))
    p.fill(disc(cx, cy, r * 0.2), WHITE)


def stars():
    """Three constellations (the bases, faint lines between dim stars) and five bright stars for each, one more
    lit by every stage of its plant."""
    out = []
    tints = [(255, 246, 200), (210, 230, 255), (255, 220, 236)]
    shapes = [[(14, 50), (40, 30), (70, 38), (96, 16)], [(12, 20), (40, 44), (66, 26), (94, 52)],
              [(16, 40), (44, 14), (72, 42), (96, 28)]]
    for k, (tint, pts) in enumerate(zip(tints, shapes)):
        base = Picture(110, 64)
        base.fill(stroke(pts, 1.2), tint + (90,))
        for x, y in pts:
            base.fill(disc(x, y, 3), tint + (160,))
        out.append((f"star{k}.png", base))
        for stage in range(5):
            size = 22 + stage * 4
            p = Picture(size, size)
            _glow_star(p, size / 2, size / 2, size / 2, tint)
            out.append((f"star{k}_{stage}.png", p))
    return out


def sparkle():
    """The tap particle: a small four-pointed glint."""
    p = Picture(32, 32)
    _glow_star(p, 16, 16, 16, (255, 250, 210))
    return [("eff_ptc.png", p)]


def _baobab(w, h, seed, colour=(150, 112, 86)):
    """A baobab on the horizon: a fat bottle trunk and short forked branches with little crowns."""
    p = Picture(w, h)
    cx, base = w / 2, h - 2
    tw = w * 0.2
    top = h * 0.42
    trunk = polygon((cx - tw, base), (cx - tw * 0.75, top + h * 0.18), (cx - tw * 0.45, top),
                    (cx + tw * 0.45, top), (cx + tw * 0.75, top + h * 0.18), (cx + tw, base))
    rnd = random.Random(seed)
    branches, crowns = [], []
    for i in range(5):
        x = cx + (i - 2) * w * 0.16 + (rnd.random() - 0.5) * w * 0.05
        y = h * (0.14 + 0.1 * abs(i - 2)) + rnd.random() * 4
        branches.append(stroke(bezier((cx + (i - 2) * tw * 0.25, top + 4), (x, top - 2), (x, y + 4), 8), w * 0.05, w * 0.025))
        crowns.append(ellipse(x, y, w * 0.1, h * 0.05))
    wood = union(trunk, *branches)
    p.fill(wood, linear(cx - tw, 0, cx + tw, 0, shade(colour, 1.15), colour, shade(colour, 0.7)))
    p.fill(union(*crowns), linear(0, 0, 0, h * 0.4, field.LEAF, field.LEAF_DARK))
    return p.outlined(1.2, field.OUTLINE)


def baobabs():
    out = [("baobob0.png", _baobab(60, 80, 40))]
    for stage in range(1, 5):
        for side in range(2):
            w = 64 + stage * 12 + side * 6
            out.append((f"baobob{stage}_{side}.png", _baobab(w, int(w * 1.3), 40 + stage * 2 + side)))
    return out


def _meerkat(h, pose, seed):
    """A meerkat standing guard on its hind legs; pose 0 looks ahead, 1 to the side, 2 is a pup."""
    w = int(h * 0.6)
    p = Picture(w, h)
    cx, base = w / 2, h - 3
    fur, light, dark = (206, 170, 120), (236, 214, 176), (96, 70, 46)
    p.fill(ellipse(cx, base - 1, w * 0.4, 3), (40, 30, 20, 60))
    p.fill(stroke(bezier((cx + w * 0.1, base - h * 0.1), (cx + w * 0.4, base - h * 0.02), (cx + w * 0.46, base), 8),
                  h * 0.05, h * 0.02), dark)  # tail on the ground
    body = union(ellipse(cx, base - h * 0.34, w * 0.24, h * 0.3), ellipse(cx - w * 0.05, base - h * 0.06, w * 0.2, h * 0.06))
    p.fill(body, linear(cx - w * 0.3, 0, cx + w * 0.3, 0, shade(fur, 1.1), fur, shade(fur, 0.85)))
    p.fill(ellipse(cx + w * 0.03, base - h * 0.36, w * 0.13, h * 0.22), light)
    turn = (0, w * 0.08, 0)[pose]
    hx, hy = cx + turn, base - h * 0.74
    p.fill(ellipse(hx, hy, w * 0.17, h * 0.1), fur)
    p.fill(ellipse(hx + w * 0.12 + turn * 0.5, hy + h * 0.03, w * 0.09, h * 0.05), light)  # muzzle
    p.fill(disc(hx + w * 0.2 + turn * 0.5, hy + h * 0.02, h * 0.018), INK)
    for ex in (-1, 1):
        if pose == 1 and ex < 0:
            continue
        p.fill(ellipse(hx + ex * w * 0.06 + turn * 0.3, hy - h * 0.01, w * 0.05, h * 0.03), dark)  # eye patch
        p.fill(disc(hx + ex * w * 0.06 + turn * 0.3, hy - h * 0.01, h * 0.012), INK)
    for ex in (-1, 1):  # folded front paws
        p.fill(ellipse(cx + ex * w * 0.1 + w * 0.04, base - h * 0.52, w * 0.06, h * 0.06), shade(fur, 0.9))
    return p.outlined(1.2, field.OUTLINE)


def meerkats():
    return [(f"meerkat{k}.png", _meerkat(h, pose, 50 + k))
            for k, (h, pose) in enumerate(((54, 0), (48, 1), (36, 2), (58, 1), (44, 0)))]


def _kopje(w, h, seed):
    """The monkeys' pile of round rocks, with a tuft or two between them."""
    p = Picture(w, h)
    rnd = random.Random(seed)
    base = h - 4
    rocks = [(w * 0.5, base, w * 0.3, h * 0.36), (w * 0.22, base, w * 0.2, h * 0.26), (w * 0.8, base, w * 0.18, h * 0.22),
             (w * 0.4, base - h * 0.45, w * 0.18, h * 0.22), (w * 0.64, base - h * 0.38, w * 0.16, h * 0.2)]
    for cx, b, rx, ry in rocks:
        field._boulder(p, cx + (rnd.random() - 0.5) * 4, b, rx, ry, shade(field.ROCK, 0.9 + rnd.random() * 0.2))
    field._tufts(p, [(w * 0.1, base, 14), (w * 0.92, base, 12), (w * 0.55, base - h * 0.3, 10)], seed)
    return p


def _monkey(h, pose):
    """A sitting baboon seen from the side; pose 0 sits, 1 holds up a hand, 2 walks on all fours."""
    w = int(h * (1.2 if pose == 2 else 0.85))
    p = Picture(w, h)
    fur, face, dark = (150, 140, 100), (230, 160, 150), (100, 92, 66)
    base = h - 2
    if pose == 2:
        cx = w * 0.45
        p.fill(stroke(bezier((cx - w * 0.28, base - h * 0.5), (cx - w * 0.5, base - h * 0.9), (cx - w * 0.38, base - h * 0.5), 8),
                      h * 0.06, h * 0.03), dark)
        p.fill(ellipse(cx, base - h * 0.5, w * 0.32, h * 0.2), fur)
        for x in (cx - w * 0.22, cx - w * 0.12, cx + w * 0.14, cx + w * 0.24):
            p.fill(stroke([(x, base - h * 0.45), (x + 2, base)], h * 0.09, h * 0.07), shade(fur, 0.9))
        hx, hy = cx + w * 0.34, base - h * 0.62
    else:
        cx = w * 0.45
        p.fill(stroke(bezier((cx - w * 0.2, base - h * 0.12), (cx - w * 0.5, base - h * 0.1), (cx - w * 0.46, base - h * 0.5), 8),
                      h * 0.06, h * 0.03), dark)
        p.fill(ellipse(cx, base - h * 0.3, w * 0.3, h * 0.28), fur)
        p.fill(ellipse(cx + w * 0.16, base - h * 0.08, w * 0.2, h * 0.08), shade(fur, 0.9))  # folded legs
        if pose == 1:
            p.fill(stroke([(cx + w * 0.1, base - h * 0.4), (cx + w * 0.36, base - h * 0.86)], h * 0.08, h * 0.06), shade(fur, 0.9))
        hx, hy = cx + w * 0.1, base - h * 0.66
    p.fill(ellipse(hx, hy, h * 0.17, h * 0.16), fur)
    p.fill(ellipse(hx + h * 0.12, hy + h * 0.03, h * 0.12, h * 0.08), face)
    p.fill(disc(hx + h * 0.05, hy - h * 0.04, h * 0.025), INK)
    p.fill(disc(hx + h * 0.2, hy + h * 0.03, h * 0.015), INK)
    return p.outlined(1.2, field.OUTLINE)


def monkeys():
    """The kopje the monkeys gather on ("ruby.png"), and the monkeys that join it stage by stage."""
    return [("ruby.png", _kopje(180, 110, 60)), ("1.png", _monkey(44, 0)), ("2_1.png", _monkey(50, 2)),
            ("2_2.png", _monkey(52, 1)), ("3_2.png", _monkey(60, 0)), ("4_2.png", _monkey(56, 2)), ("5_2.png", _monkey(62, 1))]


def _rock_formation(w, h, seed, colour, head):
    """A rocky outcrop; with head, its top ledge juts out like the head of the animal it is named after."""
    p = Picture(w, h)
    rnd = random.Random(seed)
    base = h - 2
    pts = [(0, base)]
    steps = 8
    for i in range(1, steps):
        x = w * i / steps
        bump = math.sin(math.pi * i / steps)
        pts.append((x, base - h * (0.35 + 0.5 * bump) + rnd.random() * h * 0.08))
    pts.append((w, base))
    body = [pts]
    p.fill(body, linear(0, 0, 0, h, shade(colour, 1.2), colour, shade(colour, 0.75)))
    if head == "lion":  # a jutting ledge with a rounded mane-like brow
        p.fill(ellipse(w * 0.74, base - h * 0.8, w * 0.16, h * 0.12), shade(colour, 1.05))
        p.fill(polygon((w * 0.7, base - h * 0.74), (w * 0.98, base - h * 0.7), (w * 0.86, base - h * 0.6)), shade(colour, 0.9))
    else:  # a rounded head and a flat bill
        p.fill(disc(w * 0.72, base - h * 0.78, h * 0.14), shade(colour, 1.05))
        p.fill(ellipse(w * 0.88, base - h * 0.74, w * 0.1, h * 0.04), shade(colour, 0.9))
    for _ in range(3):
        x = w * (0.2 + rnd.random() * 0.6)
        p.fill(stroke([(x, base - h * 0.1), (x + 6, base - h * 0.4)], 2), shade(colour, 0.65))
    p = p.outlined(1.5, field.OUTLINE)
    field._tufts(p, [(w * 0.08, base, 12), (w * 0.5, base, 10), (w * 0.94, base, 12)], seed)
    return p


def rocks():
    out = []
    for k in range(5):
        out.append((f"lionRock{k}.png", _rock_formation(120 + k * 14, 80 + k * 10, 70 + k, shade(field.ROCK, 1.0 + 0.04 * k), "lion")))
        out.append((f"duckRock{k}.png", _rock_formation(90 + k * 12, 60 + k * 8, 80 + k, shade(field.ROCK_LIGHT, 0.9), "duck")))
    return out


# grass kinds a to e: blade colour, height at step 1, blades
GRASS_KINDS = {"a": ((150, 176, 70), 26, 7), "b": ((120, 168, 60), 30, 9), "c": ((176, 170, 80), 34, 8),
               "d": ((104, 150, 56), 28, 11), "e": ((196, 180, 100), 38, 7)}


def _grass(colour, h, blades, seed, flowers=None):
    w = int(h * 1.3)
    p = Picture(w, h)
    rnd = random.Random(seed)
    cx, base = w / 2, h - 1
    for k in range(blades):
        spread = (k - (blades - 1) / 2) / max(1, blades - 1)
        length = h * (0.6 + rnd.random() * 0.35)
        a = math.radians(-90 + spread * 70 + (rnd.random() - 0.5) * 10)
        tip = (cx + math.cos(a) * length, base + math.sin(a) * length)
        mid = (cx + math.cos(a) * length * 0.4, base + math.sin(a) * length * 0.6)
        p.fill(stroke(bezier((cx + spread * w * 0.2, base), mid, tip, 6), max(2.0, h * 0.09), 0.8),
               shade(colour, 0.8 + 0.3 * (k % 2)))
        if flowers and k % 3 == 1:
            p.fill(disc(tip[0], tip[1], max(2.0, h * 0.07)), flowers)
    return p.outlined(1.0, shade(field.OUTLINE, 1.1))


def _bush(w, h, seed, colour, berries=None):
    p = Picture(w, h)
    rnd = random.Random(seed)
    blobs = []
    for i in range(5):
        x = w * (0.2 + 0.15 * i)
        y = h * (0.5 + 0.12 * abs(i - 2)) - rnd.random() * h * 0.08
        blobs.append((x, y, min(w, h) * (0.26 - 0.02 * abs(i - 2))))
    p.fill(union(*[disc(x, y, r + 2) for x, y, r in blobs]), shade(colour, 0.55))
    p.fill(union(*[disc(x, y, r) for x, y, r in blobs]), linear(0, 0, 0, h, shade(colour, 1.2), colour, shade(colour, 0.8)))
    for x, y, r in blobs:
        p.fill(ellipse(x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.22, rotation=-20), shade(colour, 1.3))
        if berries:
            p.fill(disc(x + r * 0.3, y + r * 0.1, max(2.0, r * 0.16)), berries)
    return p.outlined(1.0, field.OUTLINE)


def grass_and_bushes():
    """The tufts and bushes the plants spread over the field: five kinds of grass in six sizes each, and ten bushes."""
    out = []
    for kind, (colour, h, blades) in GRASS_KINDS.items():
        for step in range(1, 7):
            flowers = (250, 220, 90) if kind == "c" and step > 3 else (240, 130, 160) if kind == "a" and step == 6 else None
            out.append((f"grass_{kind}_{step}.png", _grass(colour, h + step * 6, blades + step // 2,
                                                           ord(kind) * 10 + step, flowers)))
    for name in sorted(BUSHES):
        out.append((f"{name}.png", _named_bush(name)))
    return out


def _named_bush(name):
    w, h, colour, berries = BUSHES[name]
    return _bush(w, h, 90 + sorted(BUSHES).index(name), colour, berries)


BUSHES = {  # width, height, leaf colour, berries
    "bush_a_1": (60, 40, (90, 150, 60), None), "bush_a_2": (80, 52, (90, 150, 60), None),
    "bush_b_1": (64, 46, (70, 130, 70), (220, 60, 60)), "bush_b_2": (84, 58, (70, 130, 70), (220, 60, 60)),
    "bush_b_3": (104, 70, (70, 130, 70), (220, 60, 60)), "bush_c_1": (96, 64, (110, 150, 70), (250, 210, 80)),
    "bush_d_1": (56, 40, (60, 120, 60), None), "bush_d_2": (70, 48, (60, 120, 60), None),
    "bush_d_3": (86, 58, (60, 120, 60), (250, 250, 250)), "bush_d_4": (104, 70, (60, 120, 60), (250, 250, 250))}


def bush_file():
    """The intro's bush strip loads one bush as a plain file."""
    return [("res/bush/bush_c_1.png", _named_bush("bush_c_1"))]
