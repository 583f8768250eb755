"""Field animals as skeletons (docs/skeleton-format.md): side views built from flat shapes, facing right and
standing on the origin, with the looped animations the field plays. Colours and markings follow the face icons
(icons.MAMMALS, icons.BIRDS) so a species looks the same in the list and on the field."""

import json
import math

from . import icons
from .raster import Picture, disc, ellipse, mix, shade, stroke
from .shapes import INK, WHITE

PARTS_IMAGE = "animal_parts.png"  # the one small image every atlas shares
LINE = 2.2  # outline width at scale 1


# -- the shared image ----------------------------------------------------------------------------------------

REGIONS = {"eye": [0, 0, 16, 16], "eye_closed": [16, 5, 16, 6], "shadow": [0, 16, 64, 16]}


def parts_picture():
    p = Picture(64, 32)
    p.fill(disc(8, 8, 7), INK)
    p.fill(disc(5.8, 5.6, 2.4), WHITE)
    p.fill(stroke([(17.5, 7), (24, 9.5), (30.5, 7)], 2.6), INK)
    for i in range(4):  # soft edge: stacked faint ellipses
        p.fill(ellipse(32, 24, 31 - i * 6, 7 - i * 1.3), (40, 30, 20, 34))
    return p


def atlas_text():
    return json.dumps({"image": PARTS_IMAGE, "regions": {k: {"rect": v} for k, v in REGIONS.items()}},
                      separators=(",", ":"))


# -- building blocks -----------------------------------------------------------------------------------------

def _r(v):
    v = round(v, 1)
    return int(v) if v == int(v) else v


def _colour(c):
    return [int(round(v)) for v in c[:3]] + ([int(round(c[3]))] if len(c) > 3 and c[3] < 255 else [])


def rect(w, h, x=0, y=0, rot=0):
    return {"type": "rectangle", "width": w, "height": h, "x": x, "y": y, "rotation": rot}


def oval(w, h, x=0, y=0, rot=0):
    return {"type": "ellipse", "width": w, "height": h, "x": x, "y": y, "rotation": rot}


def circle(r, x=0, y=0):
    return {"type": "circle", "radius": r, "x": x, "y": y}


def poly(*pts):
    return {"type": "polygon", "points": [v for pt in pts for v in pt]}


def segments(points, widths):
    """A bent limb as convex quads, one a segment: points along the middle, a width at each point."""
    out = []
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        d = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = -(y1 - y0) / d, (x1 - x0) / d
        a, b = widths[i] / 2, widths[i + 1] / 2
        out.append(poly((x0 + nx * a, y0 + ny * a), (x1 + nx * b, y1 + ny * b),
                        (x1 - nx * b, y1 - ny * b), (x0 - nx * a, y0 - ny * a)))
    return out


def _grown(shape, t):
    s = dict(shape)
    if s["type"] == "circle":
        s["radius"] += t
    elif s["type"] == "polygon":
        pts = list(zip(s["points"][::2], s["points"][1::2]))
        cx, cy = sum(x for x, _ in pts) / len(pts), sum(y for _, y in pts) / len(pts)
        grown = []
        for x, y in pts:
            d = math.hypot(x - cx, y - cy) or 1
            grown += [cx + (x - cx) * (1 + t / d), cy + (y - cy) * (1 + t / d)]
        s["points"] = grown
    else:
        s["width"] += 2 * t
        s["height"] += 2 * t
    return s


class Skeleton:
    def __init__(self, k):
        self.k = k  # the species' size factor: every length is multiplied by it
        self.bones, self.slots, self.names = [], [], set()
        self.size = (0, 0)

    def bone(self, name, parent=None, x=0, y=0, rotation=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x or y:
            b["x"], b["y"] = _r(x * self.k), _r(y * self.k)
        if rotation:
            b["rotation"] = _r(rotation)
        self.bones.append(b)

    def _attachment(self, shape, colour):
        a = {}
        for key, v in shape.items():
            if key in ("width", "height", "radius", "x", "y"):
                if v or key not in ("x", "y"):
                    a[key] = _r(v * self.k)
            elif key == "points":
                a[key] = [_r(p * self.k) for p in v]
            elif key == "rotation":
                if v:
                    a[key] = _r(v)
            else:
                a[key] = v
        a["color"] = _colour(colour)
        return a

    def _slot(self, name, bone, shape, colour):
        n, i = name, 1
        while n in self.names:
            i += 1
            n = f"{name}{i}"
        self.names.add(n)
        self.slots.append({"name": n, "bone": bone, "attachment": "a",
                           "attachments": {"a": self._attachment(shape, colour)}})
        return n

    def outline(self, name, bone, shapes, colour):
        """The dark rim of shapes, drawn behind them: pieces outlined together show no seam where they meet."""
        ink = mix(shade(colour, 0.42), INK, 0.5)
        for s in shapes if isinstance(shapes, list) else [shapes]:
            self._slot(name + "_line", bone, _grown(s, LINE / self.k), ink)

    def part(self, name, bone, shapes, colour, line=True):
        """Shapes of one colour on a bone, outlined as one piece: every outline first, then every fill."""
        shapes = shapes if isinstance(shapes, list) else [shapes]
        if line:
            self.outline(name, bone, shapes, colour)
        return [self._slot(name, bone, s, colour) for s in shapes]

    def image(self, name, bone, region, w, h, x=0, y=0):
        self.names.add(name)
        self.slots.append({"name": name, "bone": bone, "attachment": region,
                           "attachments": {region: {"type": "image", "region": region, "x": _r(x * self.k),
                                                    "y": _r(y * self.k), "width": _r(w * self.k),
                                                    "height": _r(h * self.k)}}})

    def eye(self, bone, size, x, y):
        self.image("eye", bone, "eye", size, size, x, y)
        closed = self.slots[-1]["attachments"]
        closed["eye_closed"] = dict(closed["eye"], region="eye_closed", height=_r(size * 0.4 * self.k))

    def text(self, animations):
        return json.dumps({"size": [_r(v * self.k) for v in self.size], "bones": self.bones, "slots": self.slots,
                           "animations": animations}, separators=(",", ":"))


# -- animations ----------------------------------------------------------------------------------------------

def wave(duration, amplitude, phase=0.0, steps=4, base=0.0):
    """A looped swing: keys at even steps of a sine, starting `phase` (0..1) into the cycle."""
    return [[_r(duration * i / steps) if i < steps else duration,
             _r(base + amplitude * math.sin(2 * math.pi * (phase + i / steps)))] for i in range(steps + 1)]


def bob(duration, dx, dy, times=2):
    keys = []
    for i in range(2 * times + 1):
        up = i % 2
        keys.append([round(duration * i / (2 * times), 3), _r(dx * up), _r(dy * up)])
    return keys


def blink(duration):
    return {"eye": {"attachment": [[0, "eye"], [round(duration - 0.3, 2), "eye_closed"],
                                   [round(duration - 0.18, 2), "eye"]]}}


# -- mammals -------------------------------------------------------------------------------------------------

# Proportions at size 1: body (w, h), height of the body's centre, front and back hips (x, y in the body),
# leg width, neck (length, width, lean), head (w, h), muzzle (length, height), tail, feet.
TEMPLATES = {
    "antelope": dict(body=(96, 46), y=88, front=(30, -12), back=(-30, -12), lw=8, neck=(44, 16, 32), head=(30, 19),
                     muzzle=(16, 13), tail="short", feet="hoof"),
    "horse": dict(body=(108, 54), y=86, front=(34, -14), back=(-34, -14), lw=11, neck=(46, 24, 34), head=(38, 22),
                  muzzle=(18, 17), tail="tuft", feet="hoof"),
    "ox": dict(body=(122, 66), y=84, front=(38, -18), back=(-38, -18), lw=14, neck=(24, 36, 62), head=(38, 28),
               muzzle=(16, 20), tail="tuft", feet="hoof"),
    "heavy": dict(body=(140, 74), y=72, front=(44, -18), back=(-44, -18), lw=22, neck=(16, 46, 70), head=(52, 36),
                  muzzle=(22, 28), tail="thin", feet="pad"),
    "elephant": dict(body=(150, 98), y=112, front=(46, -26), back=(-48, -26), lw=30, neck=(14, 56, 55), head=(54, 58),
                     muzzle=(0, 0), tail="thin", feet="pad"),
    "giraffe": dict(body=(96, 56), y=150, front=(30, -16), back=(-30, -16), lw=10, neck=(118, 18, 22), head=(34, 17),
                    muzzle=(14, 13), tail="tuft", feet="hoof"),
    "cat": dict(body=(112, 46), y=70, front=(36, -10), back=(-36, -10), lw=13, neck=(22, 30, 48), head=(36, 32),
                muzzle=(12, 16), tail="long", feet="paw"),
    "dog": dict(body=(96, 42), y=72, front=(32, -10), back=(-32, -10), lw=10, neck=(24, 24, 44), head=(32, 24),
                muzzle=(22, 13), tail="bushy", feet="paw"),
    "pig": dict(body=(100, 56), y=58, front=(32, -16), back=(-32, -16), lw=12, neck=(10, 36, 72), head=(40, 30),
                muzzle=(20, 18), tail="up", feet="hoof"),
    "low": dict(body=(92, 38), y=38, front=(30, -10), back=(-30, -10), lw=10, neck=(10, 22, 60), head=(30, 22),
                muzzle=(16, 12), tail="long", feet="paw"),
    "upright": dict(body=(40, 76), y=50, front=(8, 16), back=(-4, -30), lw=9, neck=(6, 18, 0), head=(30, 24),
                    muzzle=(12, 12), tail="ground", feet="paw", arms=26),
    "hare": dict(body=(70, 46), y=40, front=(24, -12), back=(-22, -8), lw=9, neck=(12, 20, 40), head=(30, 24),
                 muzzle=(10, 12), tail="puff", feet="paw"),
    "monkey": dict(body=(80, 50), y=66, front=(28, -12), back=(-28, -12), lw=11, neck=(14, 26, 50), head=(30, 28),
                   muzzle=(20, 18), tail="arch", feet="paw", rot=-12),
}

# atlas stem: template, size factor, changes to the template
SPECIES = {
    "meerkat": ("upright", 1.1, {}),
    "warthog": ("pig", 1.0, {}),
    "gazelle": ("antelope", 1.0, {}),
    "zebra": ("horse", 1.0, {}),
    "impala": ("antelope", 1.06, {}),
    "wildebeest": ("horse", 1.0, dict(body=(112, 60), neck=(36, 28, 46), head=(40, 24), rot=-6)),
    "hare": ("hare", 1.1, {}),
    "mongoose": ("low", 0.9, dict(tail="ground")),
    "dikdik": ("antelope", 0.75, dict(neck=(30, 16, 36), head=(32, 22))),
    "baboon": ("monkey", 1.0, {}),
    "springbok": ("antelope", 1.0, dict(body=(92, 48))),
    "buffalo": ("ox", 1.0, {}),
    "hyena": ("dog", 1.05, dict(front=(32, -6), back=(-32, -16), rot=-10, tail="short", head=(34, 28))),
    "rhino": ("heavy", 1.0, dict(head=(56, 34), neck=(18, 44, 78))),
    "jackal": ("dog", 0.95, {}),
    "oryx": ("antelope", 1.15, dict(body=(104, 52), tail="tuft")),
    "kudu": ("antelope", 1.2, dict(body=(104, 54), tail="short")),
    "eland": ("ox", 1.05, dict(body=(118, 62), y=92, lw=12, neck=(26, 30, 50), head=(34, 22))),
    "porcupine": ("low", 1.0, dict(body=(86, 50), y=34, tail="short")),
    "aardvark": ("low", 1.1, dict(body=(96, 50), y=44, muzzle=(26, 11), tail="thick")),
    "wilddog": ("dog", 1.0, dict(tail="tuft")),
    "okapi": ("horse", 1.05, dict(body=(104, 54), neck=(54, 22, 30), head=(36, 20))),
    "pangolin": ("low", 1.0, dict(body=(96, 44), y=36, tail="thick", head=(26, 18), muzzle=(14, 9))),
    "giraffe": ("giraffe", 1.0, {}),
    "bigcat_2": ("cat", 1.0, dict(body=(114, 40), y=76, lw=10, head=(32, 26))),
    "bigcat_1": ("cat", 1.08, dict(tail="tuft")),
    "leopard": ("cat", 1.0, {}),
    "hippo": ("heavy", 1.05, dict(body=(150, 80), y=62, head=(60, 42))),
    "bigcat_1_white": ("cat", 1.08, dict(tail="tuft")),
    "caracal": ("cat", 0.85, dict(tail="short", head=(34, 28))),
    "golden_zebra": ("horse", 1.0, {}),
    "elephant": ("elephant", 1.45, {}),
    "moon_hare": ("hare", 1.1, {}),
    # the first-run cinematic's herd
    "hors_1": ("horse", 1.05, {}),
    "s_gazel_1": ("antelope", 1.0, {}),
    "s_gazel_3": ("antelope", 0.85, dict(neck=(36, 14, 34))),
    "bull_1": ("ox", 1.05, {}),
    "ape_3": ("monkey", 1.0, {}),
}

# Looks of the cinematic's animals, which have no face icon: head colour, muzzle, ears, horns, markings, extra.
INTRO_LOOKS = {
    "hors_1": ((150, 96, 60), (120, 80, 56), "pointy", None, "mane", (60, 40, 30)),
    "s_gazel_1": ((214, 168, 110), (250, 240, 226), "pointy", "straight", "stripe", (60, 40, 30)),
    "s_gazel_3": ((200, 150, 96), (250, 238, 220), "pointy", "stubs", "stripe", (70, 46, 30)),
    "bull_1": ((120, 84, 60), (160, 120, 96), "pointy", "boss", "none", (70, 50, 36)),
    "ape_3": ((120, 110, 90), (210, 160, 140), "small", None, "long_muzzle", (80, 72, 60)),
}

# The cinematic plays animations of its own names: each is one of the usual ones under another name.
# The turn at the hunters' car plays "alert": the head looks about, as in the first idle.
INTRO_ANIMATIONS = {"hors_1": {"alert": "idle2", "alert2": "idle"}, "s_gazel_1": {"rest": "idle2", "alert": "idle"},
                    "s_gazel_3": {"alert": "idle"}, "bull_1": {"alert": "idle"}, "ape_3": {"alert": "idle"}}


def _ears(s, kind, colour, hw, hh):
    """Draws the far ear behind the head; returns the near ear's pieces (name, shape, colour, outlined), which go
    on the ear bone in front of the head."""
    inner = mix(colour, (250, 190, 190), 0.5)
    x, y = -hw * 0.28, hh * 0.38
    far = shade(colour, 0.8)
    if kind in ("pointy", "tall", "tufted"):
        h = {"pointy": 18, "tall": 24, "tufted": 20}[kind] * (hh / 22) ** 0.5
        s.part("ear_far", "head", poly((x - 1, y), (x + 9, y), (x + 1, y + h * 0.95)), far)
        near = [("ear", poly((x - 6, y), (x + 5, y), (x - 6, y + h)), colour, True),
                ("ear_in", poly((x - 4, y + 2), (x + 1, y + 2), (x - 4.5, y + h * 0.7)), inner, False)]
        return near + ([("tuft", rect(2.5, 9, x - 6, y + h + 3), INK, False)] if kind == "tufted" else [])
    if kind == "long":
        s.part("ear_far", "head", oval(12, 44, x + 6, y + 18, -14), far)
        return [("ear", oval(13, 46, x, y + 18, -24), colour, True),
                ("ear_in", oval(6, 34, x + 0.5, y + 18, -24), inner, False)]
    if kind == "elephant":  # the big flap hangs in front, over where the head meets the body
        return [("ear", oval(44, 60, -hw * 0.42, -6, 10), shade(colour, 0.95), True),
                ("ear_in", oval(30, 44, -hw * 0.4, -6, 10), shade(colour, 1.12), False)]
    if kind == "none":
        return []
    r = {"small": 5, "round": 8, "round_big": 12, "big": 13}[kind]
    s.part("ear_far", "head", oval(r * 1.6, r * 2, x + 5, y + r * 0.7), far)
    return [("ear", oval(r * 1.6, r * 2.1, x, y + r * 0.7, -10), colour, True),
            ("ear_in", oval(r * 0.8, r * 1.2, x, y + r * 0.7, -10), inner, False)]


def _horns(s, kind, hw, hh):
    bone = (236, 226, 200)
    dark = (70, 60, 50)
    x, y = -hw * 0.12, hh * 0.4
    chains = {
        "straight": ([(x, y), (x - 6, y + 20), (x - 12, y + 34)], [6, 4, 1.5], bone),
        "long": ([(x, y), (x - 14, y + 30), (x - 30, y + 62)], [5, 4, 1.5], dark),
        "lyre": ([(x, y), (x - 8, y + 14), (x - 4, y + 26), (x - 10, y + 38)], [6, 5, 4, 1.5], (80, 60, 40)),
        "curved": ([(x + 4, y + 2), (x + 14, y + 6), (x + 16, y + 18), (x + 10, y + 24)], [8, 6, 4, 1.5], shade(bone, 0.7)),
        "boss": ([(x - 4, y + 4), (x + 10, y + 6), (x + 20, y - 4), (x + 26, y + 8), (x + 22, y + 22)],
                 [14, 13, 9, 6, 2], (150, 140, 126)),
        "spiral": ([(x, y), (x - 8, y + 12), (x - 2, y + 24), (x - 12, y + 36), (x - 6, y + 48), (x - 16, y + 58)],
                   [6, 5.5, 5, 4, 3, 1.2], shade(bone, 0.75)),
        "twist": ([(x, y), (x - 6, y + 14), (x - 11, y + 28)], [7, 5, 1.5], shade(bone, 0.65)),
        "stubs": ([(x, y), (x - 3, y + 9)], [4, 1.5], dark),
        "ossicones": ([(x, y), (x - 2, y + 14)], [5, 4.5], (170, 110, 60)),
    }
    if kind in chains:
        points, widths, colour = chains[kind]
        s.part("horn", "head", segments(points, widths), colour)
        if kind == "ossicones":
            s.part("knob", "head", circle(3.6, points[-1][0], points[-1][1]), (80, 56, 40))


def _body_marks(s, marks, stem, colour, extra, bw, bh):
    """Markings on the belly bone (they breathe with it), kept inside the body's outline."""
    def inside(x, frac):  # half the body's height at x, times frac
        return bh / 2 * math.sqrt(max(0.0, 1 - (2 * x / bw) ** 2)) * frac

    if marks == "stripes":
        for i, x in enumerate((-0.36, -0.24, -0.12, 0.0, 0.12, 0.24, 0.34)):
            px = x * bw
            h = inside(px, 1.7)
            s.part("stripe", "belly", rect(4.5 if i % 2 else 6, h, px, bh / 2 - h / 2 - 1, 12 - 6 * i), extra, False)
    elif marks in ("spots", "cheetah", "rosettes", "patches_giraffe", "patches"):
        spots = [(-0.3, 0.1), (-0.15, 0.25), (0.0, 0.05), (0.16, 0.22), (0.3, 0.02), (-0.22, -0.15), (0.1, -0.18),
                 (-0.05, 0.32), (0.24, -0.14), (-0.36, -0.05)]
        r = {"spots": 4.2, "cheetah": 2.6, "rosettes": 4.8, "patches_giraffe": 8, "patches": 9}[marks]
        for i, (fx, fy) in enumerate(spots if marks != "patches" else spots[:6]):
            x, y = fx * bw, fy * bh
            if marks == "rosettes":
                s.part("spot", "belly", circle(r, x, y), extra, False)
                s.part("spot_in", "belly", circle(r * 0.55, x, y), shade(colour, 0.85), False)
            elif marks == "patches_giraffe":
                pts = [(x + r * math.cos(math.radians(a + 15 * i)), y + r * 0.8 * math.sin(math.radians(a + 15 * i)))
                       for a in range(0, 360, 60)]
                s.part("spot", "belly", poly(*pts), extra, False)
            elif marks == "patches":
                s.part("spot", "belly", oval(r * 2.2, r * 1.6, x, y, 20 * i), extra if i % 2 else (40, 36, 30), False)
            else:
                s.part("spot", "belly", circle(r, x, y), extra, False)
    elif marks == "saddle":
        s.part("saddle", "belly", oval(bw * 0.62, bh * 0.42, -bw * 0.04, bh * 0.26), mix(extra, (200, 200, 200), 0.15), False)
    elif marks in ("stripe", "oryx"):
        s.part("flank", "belly", rect(bw * 0.66, 5 if marks == "stripe" else 7, -bw * 0.02, -bh * 0.12), extra, False)
    elif marks == "stripe_white":
        for i in range(5):
            x = (-0.24 + i * 0.12) * bw
            h = inside(x, 1.5)
            s.part("stripe", "belly", rect(2.5, h, x, bh / 2 - h / 2 - 1), WHITE, False)
    elif marks == "scales":
        for row, (fy, n) in enumerate(((0.22, 5), (0.02, 6), (-0.18, 5))):
            for i in range(n):
                x = (-0.36 + 0.72 * i / (n - 1)) * bw * (0.86 if row != 1 else 1)
                s.part("scale", "belly", oval(bw * 0.19, bh * 0.32, x, fy * bh),
                       shade(extra, 0.9 if (i + row) % 2 else 1.1), True)
    elif marks == "crescent":
        s.part("moon", "belly", circle(bh * 0.2, -bw * 0.08, bh * 0.1), extra, False)
        s.part("moon_cut", "belly", circle(bh * 0.18, -bw * 0.03, bh * 0.14), colour, False)
    if stem == "okapi":
        for i in range(4):
            s.part("stripe", "belly", rect(bw * 0.16, 3.5, -bw * 0.4, -bh * 0.02 - i * 7, 0), WHITE, False)


def mammal(stem):
    looks = icons.MAMMALS.get(stem) or INTRO_LOOKS.get(stem) or icons.fallback_looks(stem)
    colour, muzzle, ears, horns, marks, extra = looks
    template, k, changes = SPECIES.get(stem, ("antelope", 1.0, {}))
    t = dict(TEMPLATES[template], **changes)
    bw, bh = t["body"]
    nl, nw, lean = t["neck"]
    hw, hh = t["head"]
    ml, mh = t["muzzle"]
    rot = t.get("rot", 0)
    s = Skeleton(k)
    belly_colour = mix(colour, muzzle, 0.6) if marks != "stripes" and sum(muzzle) > sum(colour) else colour

    s.bone("root")
    s.bone("body", "root", 0, t["y"], rot)
    s.bone("belly", "body")
    # a flat ground shadow, kept thin so it reaches only a few units below the feet
    s.image("shadow", "root", "shadow", bw * 1.25, (10 + bw * k * 0.03) / k, 0, 0.5 / k)

    def hip_height(hx, hy):  # the hip's height above the ground with the body's lean
        a = math.radians(rot)
        return t["y"] + hx * -math.sin(a) + hy * math.cos(a)

    legs = {}
    for end, (hx, hy) in (("front", t["front"]), ("back", t["back"])):
        length = t["arms"] if end == "front" and "arms" in t else hip_height(hx, hy)
        for side, dx in (("far", 5), ("near", -3)):
            name = f"leg_{end}_{side}"
            s.bone(name, "body", hx + dx, hy, -rot)
            legs[name] = length

    def leg(name, colour_):
        length = legs[name]
        w = t["lw"] * (1.15 if "back" in name else 1)
        top = w * (1.5 if "back" in name else 1.25)
        joint = oval(top * 1.4, top * 1.6, -1, 2) if "back" in name else oval(top * 1.1, top * 1.2, 0, 1)
        s.part(name, name, [poly((-top / 2, 6), (top / 2, 6), (w * 0.42, -length + 2), (-w * 0.42, -length + 2))] +
               ([joint] if template != "upright" else []), colour_)
        foot = t["feet"]
        if foot == "hoof":
            s.part(name + "_hoof", name, rect(w * 0.95, 6, 0, -length + 3), (60, 50, 44))
        elif foot == "pad":
            s.part(name + "_foot", name, rect(w * 1.05, 7, 0, -length + 3.5), shade(colour_, 0.85))
        else:
            s.part(name + "_paw", name, oval(w * 1.5, w * 0.8, w * 0.25, -length + w * 0.4), colour_)
    tail_points = {
        "short": ([(0, 0), (-6, -10), (-8, -18)], [7, 5, 2]),
        "tuft": ([(0, 0), (-6, -18), (-8, -34)], [5, 3.5, 3]),
        "thin": ([(0, 0), (-5, -14), (-6, -26)], [5, 3, 2]),
        "long": ([(0, 0), (-14, -14), (-24, -34), (-20, -52), (-12, -60)], [9, 7.5, 6.5, 6, 4]),
        "bushy": ([(0, 0), (-10, -14), (-16, -30), (-18, -42)], [8, 12, 11, 4]),
        "up": ([(0, 0), (-2, 12), (0, 26)], [4, 3, 2]),
        "ground": ([(0, 0), (-16, -14), (-34, -22), (-48, -24)], [7, 6, 5, 2]),
        "puff": ([(0, 0), (-4, 0)], [12, 12]),
        "arch": ([(0, 0), (-14, 10), (-26, 6), (-34, -10)], [7, 6, 5, 4]),
        "thick": ([(0, 0), (-20, -8), (-40, -16), (-54, -20)], [26, 20, 12, 4]),
    }
    tail_colour = extra if marks == "stripes" or stem == "wildebeest" else colour
    s.bone("tail", "body", -bw * 0.46, bh * 0.18 if t["tail"] not in ("thick", "ground") else 0)
    s.bone("neck", "body", bw * 0.36, bh * 0.2 if template != "upright" else bh * 0.42, lean)
    s.bone("head", "neck", 0, nl, -lean - rot)
    s.bone("ear", "head")  # ear shapes are placed in head space; the bone only turns them
    if marks == "trunk":
        s.bone("trunk", "head", hw * 0.36, -hh * 0.2, 0)

    # back to front
    for name in ("leg_back_far", "leg_front_far"):
        leg(name, shade(colour, 0.78))
    tp, tw = tail_points[t["tail"]]
    if marks == "quills":
        for i in range(13):
            a = math.radians(50 + i * 12)
            s.part("quill", "belly", segments([(0, 0), (math.cos(a) * bw * 0.7, math.sin(a) * bh * 1.2 + bh * 0.1)],
                                              [5, 1]), WHITE if i % 2 else (60, 50, 44), False)
    s.part("tail", "tail", segments(tp, tw), shade(tail_colour, 0.92))
    if t["tail"] in ("tuft", "long") and stem not in ("bigcat_2", "leopard", "caracal") or stem == "meerkat":
        end = tp[-1]
        s.part("tail_tip", "tail", oval(9, 14, end[0], end[1] - 2, 10), extra if stem != "wilddog" else WHITE)
    neck = poly((-nw / 2, -nw * 0.4), (nw / 2, -nw * 0.4), (nw * 0.4, nl + 4), (-nw * 0.4, nl + 4))
    s.outline("body", "belly", oval(bw, bh), colour)
    s.outline("neck", "neck", neck, colour)
    s.part("body", "belly", oval(bw, bh), colour, False)
    if belly_colour != colour:
        s.part("underside", "belly", oval(bw * 0.72, bh * 0.38, bw * 0.04, -bh * 0.26), belly_colour, False)
    _body_marks(s, marks, stem, colour, extra, bw, bh)
    for name in ("leg_back_near", "leg_front_near"):
        leg(name, colour)
    if marks == "stripes":
        for name in ("leg_back_near", "leg_front_near"):
            for i in range(3):
                s.part("leg_stripe", name, rect(t["lw"] * 0.9, 3, 0, -legs[name] * (0.35 + i * 0.17)), extra, False)
    if stem == "okapi":
        for name in ("leg_back_near", "leg_front_near"):
            for i in range(3):
                s.part("leg_stripe", name, rect(t["lw"] * 0.9, 3, 0, -legs[name] * (0.2 + i * 0.14)), WHITE, False)
    # neck
    s.part("neck", "neck", neck, colour, False)
    if marks == "stripes":
        for i in range(3):
            s.part("neck_stripe", "neck", rect(nw * 0.78, 3.5, 0, nl * (0.15 + i * 0.3), 10), extra, False)
    if marks == "patches_giraffe":
        for i in range(5):
            s.part("neck_spot", "neck", oval(nw * 0.55, nw * 0.45, (-1) ** i * nw * 0.12, nl * (0.08 + i * 0.19)), extra, False)
    if stem in ("wildebeest", "warthog") or template == "horse" and stem != "okapi":
        s.part("mane", "neck", rect(5, nl + 4, -nw * 0.42, nl * 0.5 + 2), mix(extra, colour, 0.2), False)
    if marks == "mane" and stem.startswith("bigcat"):
        s.part("mane", "neck", oval(nw * 2.2, nl + hh * 2.2, -2, nl * 0.7), extra)
    if marks == "beard":
        s.part("beard", "neck", poly((nw * 0.3, nl * 0.2), (nw * 0.6, nl * 0.8), (nw * 0.3, nl * 0.9), (nw * 0.05, nl * 0.4)), extra)
    # head
    near_ear = _ears(s, ears, colour, hw, hh)
    _horns(s, horns, hw, hh)
    s.part("head", "head", oval(hw, hh, hw * 0.05, 0), colour)
    if marks == "mask":
        s.part("mask", "head", oval(hw * 0.34, hh * 0.34, hw * 0.14, hh * 0.12, -10), extra, False)
    if marks == "trunk":
        trunk = [(0, 0), (6, -18), (8, -38), (6, -58), (12, -72)]
        s.part("trunk", "trunk", segments(trunk, [28, 24, 19, 15, 12]), colour)
        for i in (1, 2, 3):
            x, y = trunk[i]
            s.part("wrinkle", "trunk", rect(20 - i * 3, 1.6, x, y), shade(colour, 0.8), False)
        s.part("tusk", "head", segments([(hw * 0.3, -hh * 0.42), (hw * 0.42, -hh * 0.66), (hw * 0.64, -hh * 0.8),
                                         (hw * 0.88, -hh * 0.7)], [9, 8, 6, 2.5]), (250, 246, 230))
    elif ml:
        mx = hw * 0.5
        if sum(muzzle) > sum(colour):  # a pale snout, softened towards the coat so it does not stick out
            muzzle = mix(colour, muzzle, 0.6)
        if stem == "hippo":
            s.part("muzzle", "head", oval(ml * 1.6, mh * 1.1, mx, -hh * 0.15), muzzle)
        else:
            s.part("muzzle", "head", oval(ml * 1.6, mh, mx + ml * 0.2, -hh * 0.18), muzzle)
        s.part("nose", "head", oval(max(3, mh * 0.3), max(2.5, mh * 0.24), mx + ml * 0.9, -hh * 0.08),
               shade(INK, 0.8), False)
    if horns == "rhino":
        s.part("horn", "head", [poly((hw * 0.52, hh * 0.1), (hw * 0.82, hh * 0.05), (hw * 0.6, hh * 1.1)),
                                poly((hw * 0.2, hh * 0.3), (hw * 0.4, hh * 0.28), (hw * 0.26, hh * 0.8))], (210, 200, 180))
    if horns == "tusks":
        s.part("tusk", "head", segments([(hw * 0.56, -hh * 0.28), (hw * 0.7, -hh * 0.04), (hw * 0.62, hh * 0.14)],
                                        [4, 3, 1]), (250, 246, 230))
    if marks == "oryx":
        s.part("face", "head", rect(hw * 0.7, 4, hw * 0.18, hh * 0.1, 8), extra, False)
    if marks == "stripe" or marks == "cheetah":
        s.part("tear", "head", rect(2.4, hh * 0.45, hw * 0.28, -hh * 0.12, -22), extra, False)
    if marks == "patches":
        s.part("face", "head", oval(hw * 0.5, 4, hw * 0.2, hh * 0.3), (40, 36, 30), False)
    eye = hh * 0.36 if marks == "eyes" else min(hh * 0.28, 9)
    s.eye("head", eye, hw * 0.16, hh * 0.16 if stem != "hippo" else hh * 0.32)
    for name, shape, c, line in near_ear:
        s.part(name, "ear", shape, c, line)

    height = t["y"] + bh / 2 + nl + hh
    s.size = (bw + hw + 40, height)
    return s.text(mammal_animations(template, bool(marks == "trunk")))


def mammal_animations(template, trunk):
    stride = {"heavy": 16, "elephant": 14, "upright": 22, "hare": 26, "giraffe": 18}.get(template, 22)
    lift = 2.0
    idle = {"duration": 2.0, "bones": {
        "head": {"rotate": [[0, 0], [0.5, -5], [1.0, 0], [1.5, 3], [2.0, 0]]},
        "tail": {"rotate": [[0, 0], [0.25, 22], [0.45, -8], [0.7, 14], [1.0, 0], [2.0, 0]]},
        "ear": {"rotate": [[0, 0], [1.2, 0], [1.3, -16], [1.45, 0], [2.0, 0]]},
        "body": {"translate": bob(2.0, 0, 1.0, 1)},
    }}
    idle2 = {"duration": 3.0, "bones": {
        "belly": {"scale": [[0, 1, 1], [1.5, 1.03, 1.08], [3.0, 1, 1]]},
        "neck": {"rotate": [[0, 0], [1.5, -4], [3.0, 0]]},
        "tail": {"rotate": wave(3.0, 6)},
    }, "slots": blink(3.0)}
    walk = {"duration": 1.0, "bones": {
        "leg_front_near": {"rotate": wave(1.0, stride)},
        "leg_back_far": {"rotate": wave(1.0, stride)},
        "leg_front_far": {"rotate": wave(1.0, stride, 0.5)},
        "leg_back_near": {"rotate": wave(1.0, stride, 0.5)},
        "body": {"translate": bob(1.0, 0, lift)},
        "head": {"rotate": wave(1.0, 3, 0.25, 4)},
        "tail": {"rotate": wave(1.0, 8)},
    }}
    run_stride = stride * 1.7
    run = {"duration": 0.6, "bones": {
        "leg_front_near": {"rotate": wave(0.6, run_stride)},
        "leg_front_far": {"rotate": wave(0.6, run_stride, 0.1)},
        "leg_back_near": {"rotate": wave(0.6, run_stride, 0.5)},
        "leg_back_far": {"rotate": wave(0.6, run_stride, 0.6)},
        "body": {"translate": bob(0.6, 0, lift * 2.5, 1), "rotate": wave(0.6, 4, 0.25)},
        "neck": {"rotate": [[0, 8], [0.6, 8]]},
        "tail": {"rotate": wave(0.6, 10, 0, 4, 24)},
    }}
    if trunk:
        idle["bones"]["trunk"] = {"rotate": wave(2.0, 10)}
        walk["bones"]["trunk"] = {"rotate": wave(1.0, 6, 0.25)}
        run["bones"]["trunk"] = {"rotate": [[0, -30], [0.3, -40], [0.6, -30]]}
    # The third idle is the calm one again: the field never plays it, the photo and intro views may.
    return {"idle": idle, "idle2": idle2, "idle3": idle, "walk": walk, "run": run}


# -- birds ---------------------------------------------------------------------------------------------------

# size factor, body (w, h), leg length, neck (length, width, lean), head radius, beak length, tail length
BIRD_SHAPES = {
    "bird_weaver": dict(k=1.8, body=(40, 30), leg=16, neck=(0, 0, 0), head=12, beak=9, tail=16),
    "bird_oxpecker": dict(k=1.8, body=(42, 28), leg=16, neck=(0, 0, 0), head=11, beak=11, tail=20),
    "bird_roller": dict(k=1.7, body=(44, 30), leg=16, neck=(0, 0, 0), head=13, beak=12, tail=30),
    "bird_hornbill": dict(k=1.4, body=(54, 34), leg=22, neck=(8, 14, 30), head=14, beak=30, tail=30),
    "bird_flamingo": dict(k=1.1, body=(58, 36), leg=104, neck=(80, 9, -10), head=10, beak=18, tail=14),
    "bird_vulture": dict(k=1.15, body=(74, 52), leg=30, neck=(22, 12, 40), head=13, beak=16, tail=24),
    "bird_stork": dict(k=1.1, body=(62, 38), leg=88, neck=(40, 11, 20), head=11, beak=36, tail=16),
    "bird_crowned_crane": dict(k=1.1, body=(60, 38), leg=88, neck=(48, 10, 8), head=11, beak=16, tail=20),
    "bird_eagle": dict(k=1.2, body=(66, 44), leg=26, neck=(6, 20, 20), head=17, beak=14, tail=30),
    "bird_secretary": dict(k=1.1, body=(62, 40), leg=96, neck=(24, 12, 10), head=12, beak=12, tail=46),
    "bird_shoebill": dict(k=1.1, body=(66, 48), leg=66, neck=(26, 16, 20), head=19, beak=30, tail=18),
    "bird_rainbow_flamingo": dict(k=1.1, body=(58, 36), leg=104, neck=(80, 9, -10), head=10, beak=18, tail=14),
}


def bird(stem):
    colour, beak_colour, beak, crest, extra = icons.BIRDS[stem]
    b = BIRD_SHAPES[stem]
    bw, bh = b["body"]
    nl, nw, lean = b["neck"]
    hr, bl = b["head"], b["beak"]
    s = Skeleton(b["k"])
    wing = {"bird_eagle": extra, "bird_vulture": (96, 80, 70), "bird_stork": (250, 250, 250), "bird_roller": extra,
            "bird_rainbow_flamingo": extra, "bird_hornbill": colour}.get(stem, shade(colour, 0.85))
    tips = {"bird_stork": (40, 40, 40), "bird_flamingo": (40, 40, 40), "bird_rainbow_flamingo": (250, 200, 80),
            "bird_secretary": (40, 40, 44), "bird_vulture": (120, 100, 90), "bird_hornbill": WHITE,
            "bird_roller": (60, 90, 200), "bird_weaver": (40, 30, 20), "bird_crowned_crane": WHITE}.get(stem, shade(wing, 0.7))
    body = {"bird_eagle": extra, "bird_vulture": (120, 100, 86)}.get(stem, colour)
    leg_colour = {"bird_flamingo": (240, 130, 150), "bird_rainbow_flamingo": (240, 130, 150),
                  "bird_stork": (230, 90, 80), "bird_secretary": (240, 200, 170)}.get(stem, (90, 80, 70))
    body_y = b["leg"] + bh * 0.32
    s.bone("root")
    s.bone("body", "root", 0, body_y, -12)
    s.bone("belly", "body")
    for side, dx in (("far", 4), ("near", -3)):
        s.bone(f"leg_{side}", "body", dx, -bh * 0.3, 12)
    s.bone("wing_far", "body", bw * 0.14, bh * 0.18)
    s.bone("wing_near", "body", bw * 0.1, bh * 0.12)
    s.bone("tail", "body", -bw * 0.44, bh * 0.05)
    s.bone("neck", "body", bw * 0.34, bh * 0.22, lean)
    s.bone("head", "neck", 0, nl, -lean + 12)

    def leg(name, c):
        length = b["leg"] + bh * 0.02
        s.part(name, name, [rect(3.2 if b["leg"] < 50 else 4, length, 0, -length / 2)] +
               ([rect(5, 6, 0, -length * 0.5)] if b["leg"] > 50 else []) +
               [rect(11, 2.6, 3, -length + 1)], c)

    def wing_shape(name, c, tip):
        s.part(name, name, oval(bw * 0.78, bh * 0.5, -bw * 0.28, 0, 6), c)
        s.part(name + "_tip", name, poly((-bw * 0.5, bh * 0.12), (-bw * 0.8, -bh * 0.02), (-bw * 0.52, -bh * 0.18)), tip)

    leg("leg_far", shade(leg_colour, 0.75))
    wing_shape("wing_far", shade(wing, 0.75), shade(tips, 0.8))
    if stem == "bird_secretary" or stem == "bird_roller":
        s.part("tail", "tail", segments([(0, 0), (-b["tail"], -2)], [10, 4]), shade(tips, 1.0))
    else:
        s.part("tail", "tail", poly((4, 8), (4, -8), (-b["tail"], -5), (-b["tail"], 4)), shade(tips, 0.9))
    s.part("body", "belly", oval(bw, bh), body)
    if stem == "bird_rainbow_flamingo":
        for i, c in enumerate(((250, 120, 170), (250, 190, 90), (120, 200, 250))):
            s.part("band", "belly", oval(bw * (0.8 - i * 0.22), bh * 0.3, bw * 0.05, -bh * (0.08 + i * 0.1)), c, False)
    if stem == "bird_roller":
        s.part("chest", "belly", oval(bw * 0.4, bh * 0.5, bw * 0.26, bh * 0.05), (190, 140, 210), False)
    if stem == "bird_eagle":
        s.part("chest", "belly", oval(bw * 0.3, bh * 0.45, bw * 0.34, bh * 0.12), WHITE, False)
    leg("leg_near", leg_colour)
    neck_colour = (230, 170, 160) if stem == "bird_vulture" else colour
    if nl:
        s.part("neck", "neck", poly((-nw / 2, -4), (nw / 2, -4), (nw * 0.42, nl + 2), (-nw * 0.42, nl + 2)), neck_colour)
    if crest == "ruff":
        s.part("ruff", "neck", oval(nw * 3, nw * 1.6, 0, 0), extra)
    # head
    if crest == "crown":
        for i in range(7):
            a = math.radians(60 + i * 12)
            tip = (math.cos(a) * hr * 2.4 - hr * 0.2, math.sin(a) * hr * 2.2 + hr * 0.3)
            s.part("crown", "head", segments([(0, hr * 0.6), tip], [2.4, 1.2]), extra, False)
            s.part("crown_dot", "head", circle(2, tip[0], tip[1]), shade(extra, 1.2), False)
    if crest == "quills":
        for i in range(6):
            s.part("quill", "head", segments([(-hr * 0.4, hr * 0.4), (-hr * (1.8 + i * 0.25), hr * (1.4 - i * 0.34))],
                                             [3, 1.4]), (40, 40, 44), False)
    s.part("head", "head", circle(hr), neck_colour if stem != "bird_eagle" else WHITE)
    if stem == "bird_crowned_crane":
        s.part("cheek", "head", oval(hr * 0.9, hr * 0.7, hr * 0.1, -hr * 0.05), WHITE, False)
        s.part("wattle", "head", oval(hr * 0.4, hr * 0.7, hr * 0.25, -hr * 1.0), (220, 50, 50), False)
    if stem == "bird_secretary":
        s.part("face", "head", oval(hr * 1.0, hr * 0.8, hr * 0.3, 0), extra, False)
    if stem == "bird_weaver":
        s.part("mask", "head", oval(hr * 1.0, hr * 0.9, hr * 0.4, -hr * 0.05), extra, False)
    bx = hr * 0.8
    if beak == "cone":
        shapes = poly((bx - 2, hr * 0.42), (bx + bl, -hr * 0.05), (bx - 2, -hr * 0.45))
    elif beak == "short":
        shapes = poly((bx - 2, hr * 0.35), (bx + bl, -hr * 0.12), (bx - 2, -hr * 0.4))
    elif beak == "long":
        shapes = poly((bx - 2, hr * 0.3), (bx + bl, -hr * 0.4), (bx - 2, -hr * 0.35))
    elif beak == "hook":
        shapes = [poly((bx - 3, hr * 0.45), (bx + bl * 0.75, hr * 0.3), (bx + bl, -hr * 0.1), (bx - 3, -hr * 0.35)),
                  poly((bx + bl * 0.7, hr * 0.3), (bx + bl, hr * 0.05), (bx + bl * 0.95, -hr * 0.5))]
    elif beak == "hornbill":
        shapes = [poly((bx - 3, hr * 0.35), (bx + bl, -hr * 0.65), (bx - 3, -hr * 0.5)),
                  poly((bx - 3, hr * 0.35), (bx + bl * 0.6, hr * 0.5), (bx + bl * 0.6, hr * 0.15), (bx - 2, hr * 0.9))]
    elif beak == "bent":
        shapes = [poly((bx - 3, hr * 0.3), (bx + bl * 0.55, hr * 0.1), (bx + bl * 0.5, -hr * 0.4), (bx - 3, -hr * 0.4)),
                  poly((bx + bl * 0.45, hr * 0.12), (bx + bl * 0.62, 0), (bx + bl * 0.6, -hr * 1.4), (bx + bl * 0.48, -hr * 1.1))]
    else:  # shoe
        shapes = [oval(bl * 1.1, hr * 1.1, bx + bl * 0.4, -hr * 0.2),
                  poly((bx + bl * 0.8, -hr * 0.2), (bx + bl * 1.05, -hr * 0.3), (bx + bl * 0.9, -hr * 0.8))]
    if beak == "bent":
        s.part("beak", "head", shapes[0], (250, 240, 230))
        s.part("beak_tip", "head", shapes[1], beak_colour)
    else:
        s.part("beak", "head", shapes, beak_colour)
    s.eye("head", hr * 0.62, hr * 0.2, hr * 0.25)
    wing_shape("wing_near", wing, tips)

    s.size = (bw + bl + hr * 2 + b["tail"], body_y + bh / 2 + nl + hr * 2)
    return s.text(bird_animations(b["leg"], nl))


def bird_animations(leg, neck):
    stride = 26 if leg > 50 else 34
    idle = {"duration": 1.6, "bones": {
        "head": {"rotate": [[0, 0], [0.3, -8], [0.6, 0], [0.9, 6], [1.2, 0], [1.6, 0]]},
        "tail": {"rotate": [[0, 0], [0.2, 12], [0.4, -4], [0.6, 0], [1.6, 0]]},
    }}
    idle2 = {"duration": 2.4, "bones": {
        "belly": {"scale": [[0, 1, 1], [1.2, 1.04, 1.08], [2.4, 1, 1]]},
        "wing_near": {"rotate": [[0, 0], [1.2, 6], [1.4, 14], [1.6, 0], [2.4, 0]]},
    }, "slots": blink(2.4)}
    walk = {"duration": 0.8, "bones": {
        "leg_near": {"rotate": wave(0.8, stride)},
        "leg_far": {"rotate": wave(0.8, stride, 0.5)},
        "body": {"translate": bob(0.8, 0, 1.5)},
        "head": {"translate": bob(0.8, 3, 0)},
        "tail": {"rotate": wave(0.8, 5)},
    }}
    run = {"duration": 0.5, "bones": {
        "leg_near": {"rotate": wave(0.5, stride * 1.5)},
        "leg_far": {"rotate": wave(0.5, stride * 1.5, 0.5)},
        "body": {"translate": bob(0.5, 0, 3), "rotate": [[0, 8], [0.5, 8]]},
        "wing_near": {"rotate": wave(0.5, 14, 0, 4, 20)},
        "wing_far": {"rotate": wave(0.5, 14, 0.1, 4, 20)},
        "head": {"translate": bob(0.5, 4, 0)},
    }}
    spread = [[0, 1.8, 1.25], [0.6, 1.8, 1.25]]  # open wings are longer than folded ones
    fly = {"duration": 0.6, "bones": {
        "wing_near": {"rotate": wave(0.6, 60, 0, 4, 20), "scale": spread},
        "wing_far": {"rotate": wave(0.6, 60, 0.06, 4, 30), "scale": spread},
        "leg_near": {"rotate": [[0, 70], [0.6, 70]]},
        "leg_far": {"rotate": [[0, 64], [0.6, 64]]},
        "body": {"translate": [[0, 0, 0], [0.15, 0, 5], [0.45, 0, -3], [0.6, 0, 0]], "rotate": [[0, 6], [0.6, 6]]},
        "tail": {"rotate": wave(0.6, 6, 0.25)},
    }}
    if neck > 30:  # long necks stretch forward in flight, the head kept level
        fly["bones"]["neck"] = {"rotate": [[0, 55], [0.6, 55]]}
        fly["bones"]["head"] = {"rotate": [[0, -55], [0.6, -55]]}
    return {"idle": idle, "idle2": idle2, "idle3": idle, "walk": walk, "run": run, "fly_1": fly}


# -- all species ---------------------------------------------------------------------------------------------

def files(table_path):
    """(resource name, bytes): the skeleton and the atlas of every species of the table."""
    out = []
    for stem in icons.animal_stems(table_path):
        text = bird(stem) if stem in icons.BIRDS else mammal(stem)
        out.append((f"spine/{stem}.json.txt", text.encode()))
        out.append((f"spine/{stem}.atlas", atlas_text().encode()))
    for stem, aliases in INTRO_ANIMATIONS.items():
        skeleton = json.loads(mammal(stem))
        for name, source in aliases.items():
            skeleton["animations"][name] = skeleton["animations"][source]
        out.append((f"spine/{stem}.json.txt", json.dumps(skeleton, separators=(",", ":")).encode()))
        out.append((f"spine/{stem}.atlas", atlas_text().encode()))
    return out
