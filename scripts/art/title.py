"""The returning player's title screen (a portrait picture, the game's logo and a skeleton with the touch prompt)
and the small skeletons of effects and props: the present, the call effect and the hunters' vehicle."""

import json
import math

from . import field, shapes
from .raster import Picture, bezier, disc, ellipse, linear, polygon, radial, rect, ring, rounded_rect, shade, star, stroke, union
from .shapes import GOLD, GOLD_DARK, INK, WHITE

TITLE_W, TITLE_H = 750, 1334  # the title stands upright on a portrait screen and is turned on a landscape one


def title_background():
    """A savanna at dawn in portrait: the sky over most of the picture, the tree of life on a low hill."""
    w, h = TITLE_W, TITLE_H
    p = Picture(w, h)
    horizon = h * 0.7
    p.fill(rect(0, 0, w, horizon + 2), linear(0, 0, 0, horizon, (0.0, (40, 52, 120)), (0.45, (120, 110, 170)),
                                              (0.75, (246, 160, 110)), (1.0, (255, 214, 140))))
    p.fill(disc(w * 0.5, horizon - 30, 150), radial(w * 0.5, horizon - 30, 150, (0.0, (255, 240, 190, 220)),
                                                     (0.35, (255, 220, 150, 120)), (1.0, (255, 200, 130, 0))))
    p.fill(disc(w * 0.5, horizon - 30, 56), radial(w * 0.5, horizon - 40, 60, (255, 252, 230), (255, 222, 130)))
    for x, y, r in ((90, 120, 3), (210, 60, 2), (640, 90, 3), (520, 200, 2), (330, 150, 2), (700, 260, 2), (40, 300, 2)):
        p.fill(disc(x, y, r), (255, 255, 240, 200))
    far = [(0, horizon + 4), (0, horizon - 40), (110, horizon - 70), (200, horizon - 50), (300, horizon - 90),
           (420, horizon - 60), (540, horizon - 100), (650, horizon - 64), (w, horizon - 80), (w, horizon + 4)]
    p.fill([far], (110, 96, 130))
    ground = h - horizon
    p.fill(rect(0, horizon, w, ground), linear(0, horizon, 0, h, field.HAZE, field.GRASS, field.GRASS_DARK))
    p.fill([[(0, h)] + bezier((0, h * 0.86), (w * 0.5, h * 0.74), (w, h * 0.86), 24) + [(w, h)]],
           linear(0, h * 0.76, 0, h, shade(field.GRASS, 1.1), field.GRASS_DARK))
    for x, base, s in ((90, horizon + 6, 34), (640, horizon + 4, 40), (560, horizon + 10, 24)):
        p.fill(stroke([(x, base), (x + 3, base - s)], 5, 3), (70, 54, 60))
        p.fill(ellipse(x + 3, base - s, s * 1.2, s * 0.28), (70, 70, 66))
    # the tree of life on the hill, with the far giraffes walking by
    cx, foot = w * 0.5, h * 0.79
    trunk = polygon((cx - 30, foot), (cx - 16, foot - 120), (cx + 16, foot - 120), (cx + 30, foot))
    p.fill(trunk, linear(cx - 30, 0, cx + 30, 0, field.BARK_LIGHT, field.BARK, field.BARK_DARK))
    for dx, top in ((-120, -200), (-50, -250), (50, -250), (120, -200)):
        p.fill(stroke(bezier((cx, foot - 110), (cx + dx * 0.5, foot - 150), (cx + dx, foot + top), 10), 18, 8), field.BARK)
    crown = union(*[disc(cx + dx, foot + dy, r) for dx, dy, r in ((-120, -220, 60), (-50, -280, 70), (50, -280, 70),
                                                                  (120, -220, 60), (0, -230, 70))])
    p.fill(union(*[disc(cx + dx, foot + dy, r + 4) for dx, dy, r in ((-120, -220, 60), (-50, -280, 70), (50, -280, 70),
                                                                      (120, -220, 60), (0, -230, 70))]),
           shade(field.LEAF_DARK, 0.6))
    p.fill(crown, linear(0, foot - 350, 0, foot - 160, field.LEAF_LIGHT, field.LEAF, field.LEAF_DARK))
    for x, s in ((170, 1.0), (230, 0.8)):
        base = horizon + 2
        body = [ellipse(x, base - 46 * s, 20 * s, 10 * s), stroke([(x + 12 * s, base - 50 * s), (x + 26 * s, base - 92 * s)], 6 * s, 4 * s),
                ellipse(x + 30 * s, base - 94 * s, 8 * s, 4 * s)]
        legs = [stroke([(x + dx * s, base - 40 * s), (x + dx * s, base)], 3 * s) for dx in (-14, -6, 8, 14)]
        p.fill(union(*body, *legs), (90, 70, 80))
    return p


def logo():
    """The game's name plate: a wooden sign with a leaf crown; shown at half size on the title."""
    w, h = 620, 300
    p = Picture(w, h)
    for dx, a in ((-150, -150), (-80, -120), (0, -90), (80, -60), (150, -30)):
        shapes.leaf(p, w / 2 + dx * 0.3, 110, 110, a, field.LEAF, field.LEAF_DARK)
    p.fill(rounded_rect(20, 90, w - 40, 150, 40), shade(field.BARK_DARK, 0.8))
    p.fill(rounded_rect(28, 96, w - 56, 136, 34), linear(0, 96, 0, 232, field.BARK_LIGHT, field.BARK, field.BARK_DARK))
    for y in (130, 170, 205):
        p.fill(stroke([(60, y), (w - 60, y + 4)], 2.5), shade(field.BARK_DARK, 0.9))
    # the name, in rounded block letters: a quill crossing a marrow leaf, framed by two suns
    p.fill(rounded_rect(120, 118, w - 240, 92, 24), (250, 236, 190))
    p.fill(rounded_rect(126, 124, w - 252, 80, 20), linear(0, 124, 0, 204, (255, 248, 214), (240, 214, 150)))
    shapes.leaf(p, w / 2 - 90, 182, 180, -12, shapes.LIFE, shapes.LIFE_DARK)
    quill = bezier((w / 2 - 120, 196), (w / 2, 120), (w / 2 + 140, 134), 16)
    p.fill(stroke(quill, 14, 2), (246, 246, 240))
    p.fill(stroke(quill, 3, 1), (150, 120, 90))
    for x in (70, w - 70):
        shapes.sun_badge(p, x, 164, 34, GOLD)
    return p.outlined(3, INK)


# -- skeletons ------------------------------------------------------------------------------------------------

def _image_slot(name, bone, region, w, h, x=0, y=0, colour=None):
    a = {"type": "image", "region": region, "x": x, "y": y, "width": w, "height": h}
    slot = {"name": name, "bone": bone, "attachment": region, "attachments": {region: a}}
    if colour:
        slot["color"] = list(colour)
    return slot


def _shape_slot(name, bone, shape):
    return {"name": name, "bone": bone, "attachment": "a", "attachments": {"a": shape}}


def _dump(d):
    return json.dumps(d, separators=(",", ":")).encode()


TITLE_PARTS = "title_parts.png"
TITLE_REGIONS = {"hand": [0, 0, 80, 100], "ring": [80, 0, 100, 100], "glint": [180, 0, 32, 32]}


def title_parts():
    p = Picture(212, 100)
    shapes.hand(p, 42, 56, 70, WHITE, (70, 70, 80))
    p.fill(ring(130, 50, 48, 40), WHITE)
    glint = Picture(32, 32)
    glint.fill(disc(16, 16, 16), radial(16, 16, 16, (0.0, (255, 250, 220, 200)), (1.0, (255, 250, 220, 0))))
    glint.fill(star(16, 16, 15, 2, 4, rotation=0), (255, 252, 230))
    p.draw(glint, 180, 0)
    return p


def title_skeleton():
    """The title's moving part: a finger tapping over a widening ring (the touch prompt, low on the screen) and
    glints twinkling round the logo. Its origin is the screen's centre; y points to the top of the title."""
    bones = [{"name": "root"}, {"name": "prompt", "parent": "root", "y": -450},
             {"name": "ring", "parent": "prompt", "y": 6}, {"name": "hand", "parent": "prompt", "x": 10, "y": -20}]
    slots = [_image_slot("ring", "ring", "ring", 100, 100), _image_slot("hand", "hand", "hand", 80, 100)]
    glints = [(-190, 470), (200, 420), (150, 500)]
    for i, (x, y) in enumerate(glints):
        bones.append({"name": f"glint{i}", "parent": "root", "x": x, "y": y})
        slots.append(_image_slot(f"glint{i}", f"glint{i}", "glint", 32, 32))
    d = 1.6
    anim = {"duration": d, "bones": {
        "hand": {"translate": [[0, 0, 0], [0.3, 0, -14], [0.45, 0, 0], [d, 0, 0]]},
        "ring": {"scale": [[0, 0.5, 0.5], [0.3, 0.5, 0.5], [1.2, 1.6, 1.6], [d, 1.6, 1.6]]},
    }, "slots": {
        "ring": {"color": [[0, [255, 255, 255, 0]], [0.3, [255, 255, 255, 230]], [1.2, [255, 255, 255, 0]], [d, [255, 255, 255, 0]]]},
        "hand": {"color": [[0, [255, 255, 255, 255]], [d, [255, 255, 255, 255]]]},
    }}
    for i in range(len(glints)):
        t0 = round(i * d / len(glints), 2)
        keys = [[0, [255, 255, 255, 0]], [t0, [255, 255, 255, 0]], [round(t0 + 0.25, 2), [255, 255, 255, 255]],
                [round(t0 + 0.5, 2), [255, 255, 255, 0]], [d, [255, 255, 255, 0]]]
        anim["slots"][f"glint{i}"] = {"color": keys}
        anim["bones"][f"glint{i}"] = {"rotate": [[0, 0], [d, 90]]}
    text = {"size": [TITLE_W, TITLE_H], "bones": bones, "slots": slots, "animations": {"animation": anim}}
    atlas = {"image": TITLE_PARTS, "regions": {k: {"rect": v} for k, v in TITLE_REGIONS.items()}}
    return [("spine/title.json.txt", _dump(text)), ("spine/title.atlas", _dump(atlas))]


def _rect(w, h, colour, x=0, y=0, rot=0):
    a = {"type": "rectangle", "width": w, "height": h, "color": list(colour)}
    if x or y:
        a["x"], a["y"] = x, y
    if rot:
        a["rotation"] = rot
    return a


def _circle(r, colour, x=0, y=0):
    a = {"type": "circle", "radius": r, "color": list(colour)}
    if x or y:
        a["x"], a["y"] = x, y
    return a


def _ellipse(w, h, colour, x=0, y=0):
    a = {"type": "ellipse", "width": w, "height": h, "color": list(colour)}
    if x or y:
        a["x"], a["y"] = x, y
    return a


def _poly(points, colour):
    return {"type": "polygon", "points": points, "color": list(colour)}


def present_skeleton():
    """The present that drops onto the field: a wrapped box with a bow. "show_up" pops it in, "idle" rocks it."""
    red, dark, ribbon = (226, 64, 56), (150, 36, 32), (255, 214, 80)
    bones = [{"name": "root"}, {"name": "box", "parent": "root", "y": 0}, {"name": "lid", "parent": "box", "y": 62},
             {"name": "bow", "parent": "lid", "y": 14}]
    slots = [
        _shape_slot("shadow", "root", _ellipse(84, 14, (40, 30, 20, 70))),
        _shape_slot("box_line", "box", _rect(80, 64, INK, 0, 30)),
        _shape_slot("box", "box", _rect(74, 58, red, 0, 30)),
        _shape_slot("box_shade", "box", _rect(74, 10, dark, 0, 6)),
        _shape_slot("ribbon", "box", _rect(14, 58, ribbon, 0, 30)),
        _shape_slot("lid_line", "lid", _rect(92, 22, INK)),
        _shape_slot("lid", "lid", _rect(86, 16, shade(red, 1.1))),
        _shape_slot("lid_ribbon", "lid", _rect(14, 16, ribbon)),
        _shape_slot("bow_left", "bow", _poly([0, 0, -26, 14, -24, -10], ribbon)),
        _shape_slot("bow_right", "bow", _poly([0, 0, 24, -10, 26, 14], ribbon)),
        _shape_slot("knot", "bow", _circle(6, shade(ribbon, 0.85))),
    ]
    show_up = {"duration": 0.6, "bones": {
        "box": {"scale": [[0, 0.2, 0.2], [0.3, 1.15, 0.9], [0.45, 0.95, 1.08], [0.6, 1, 1]],
                "translate": [[0, 0, 60], [0.3, 0, 0], [0.6, 0, 0]]},
    }, "slots": {"shadow": {"color": [[0, [40, 30, 20, 0]], [0.3, [40, 30, 20, 70]]]}}}
    idle = {"duration": 2.0, "bones": {
        "box": {"rotate": [[0, 0], [0.2, -6], [0.4, 6], [0.6, 0], [2.0, 0]]},
        "lid": {"translate": [[0, 0, 0], [0.2, 0, 6], [0.4, 0, 0], [2.0, 0, 0]]},
        "bow": {"scale": [[0, 1, 1], [1.0, 1.12, 1.12], [2.0, 1, 1]]},
    }}
    text = {"size": [92, 92], "bones": bones, "slots": slots, "animations": {"show_up": show_up, "idle": idle}}
    return [("spine/present.json.txt", _dump(text)), ("spine/present.atlas", _dump({"image": "animal_parts.png", "regions": {}}))]


def call_effect_skeleton():
    """The glow where a called animal arrives: "eff_call_f" flares once, "eff_call_1" settles into a soft pulse."""
    gold = (255, 230, 140)
    bones = [{"name": "root"}, {"name": "glow", "parent": "root", "y": 60}, {"name": "rays", "parent": "glow"}]
    slots = [_shape_slot("glow", "glow", _ellipse(200, 120, gold + (110,))),
             _shape_slot("core", "glow", _ellipse(90, 54, (255, 252, 230, 200)))]
    for k in range(8):
        a = k * 45
        x, y = 70 * math.cos(math.radians(a)), 70 * math.sin(math.radians(a))
        slots.append(_shape_slot(f"ray{k}", "rays", _rect(60, 8, gold + (180,), round(x, 1), round(y, 1), -a)))
    for s in slots:
        s["blend"] = "additive"
    flare = {"duration": 1.0, "bones": {
        "glow": {"scale": [[0, 0.1, 0.1], [0.3, 1.3, 1.3], [1.0, 1, 1]]},
        "rays": {"rotate": [[0, 0], [1.0, 90]]},
    }, "slots": {"glow": {"color": [[0, [255, 255, 255, 0]], [0.2, [255, 255, 255, 255]], [1.0, [255, 255, 255, 200]]]}}}
    pulse = {"duration": 1.5, "bones": {
        "glow": {"scale": [[0, 1, 1], [0.75, 1.1, 1.1], [1.5, 1, 1]]},
        "rays": {"rotate": [[0, 0], [1.5, 45]]},
    }, "slots": {"glow": {"color": [[0, [255, 255, 255, 200]], [0.75, [255, 255, 255, 255]], [1.5, [255, 255, 255, 0]]]}}}
    text = {"size": [200, 160], "bones": bones, "slots": slots, "animations": {"eff_call_f": flare, "eff_call_1": pulse}}
    return [("spine/eff_call.json.txt", _dump(text)), ("spine/eff_call.atlas", _dump({"image": "animal_parts.png", "regions": {}}))]


def vehicle_skeleton():
    """The hunters' open car, facing right on its wheels: "drivibg" drives on rough ground, "drivibg2" brakes."""
    body, dark, tyre = (110, 120, 80), (70, 78, 52), (40, 36, 34)
    bones = [{"name": "root"}, {"name": "car", "parent": "root", "y": 34},
             {"name": "wheel_back", "parent": "root", "x": -62, "y": 24}, {"name": "wheel_front", "parent": "root", "x": 64, "y": 24},
             {"name": "hunter_back", "parent": "car", "x": -30, "y": 44}, {"name": "hunter_front", "parent": "car", "x": 22, "y": 40}]
    slots = [_shape_slot("shadow", "root", _ellipse(200, 16, (40, 30, 20, 70)))]
    for name, x in (("hunter_back", -30), ("hunter_front", 22)):
        bone = name
        slots += [_shape_slot(f"{name}_body", bone, _rect(24, 34, (150, 120, 80), 0, 10)),
                  _shape_slot(f"{name}_head", bone, _circle(11, (236, 196, 160), 0, 36)),
                  _shape_slot(f"{name}_hat", bone, _rect(30, 6, (120, 90, 50), 0, 44)),
                  _shape_slot(f"{name}_crown", bone, _rect(18, 10, (120, 90, 50), 0, 50))]
    slots += [
        _shape_slot("car_line", "car", _poly([-104, -10, 104, -10, 108, 22, 40, 34, -100, 34], INK)),
        _shape_slot("car", "car", _poly([-100, -7, 100, -7, 104, 20, 40, 30, -96, 30], body)),
        _shape_slot("bonnet", "car", _poly([40, 30, 104, 20, 100, 36, 50, 40], shade(body, 1.1))),
        _shape_slot("screen", "car", _rect(6, 34, (180, 220, 240, 200), 44, 52, -12)),
        _shape_slot("sill", "car", _rect(200, 8, dark, 0, -4)),
        _shape_slot("lamp", "car", _circle(5, (255, 236, 150), 100, 20)),
    ]
    for w in ("wheel_back", "wheel_front"):
        slots += [_shape_slot(f"{w}_tyre", w, _circle(24, tyre)), _shape_slot(f"{w}_rim", w, _circle(12, (170, 170, 160))),
                  _shape_slot(f"{w}_spoke", w, _rect(22, 4, (90, 90, 84)))]
    drive = {"duration": 0.6, "bones": {
        "wheel_back": {"rotate": [[0, 0], [0.6, 360]]}, "wheel_front": {"rotate": [[0, 0], [0.6, 360]]},
        "car": {"translate": [[0, 0, 0], [0.15, 0, 3], [0.3, 0, 0], [0.45, 0, 2], [0.6, 0, 0]],
                "rotate": [[0, 0], [0.15, -1.5], [0.3, 0], [0.45, 1], [0.6, 0]]},
        "hunter_back": {"translate": [[0, 0, 0], [0.2, 0, 2], [0.4, 0, 0], [0.6, 0, 0]]},
        "hunter_front": {"translate": [[0, 0, 0], [0.3, 0, 2], [0.6, 0, 0]]},
    }}
    brake = {"duration": 1.0, "bones": {
        "wheel_back": {"rotate": [[0, 0], [0.5, 120], [1.0, 120]]}, "wheel_front": {"rotate": [[0, 0], [0.5, 120], [1.0, 120]]},
        "car": {"rotate": [[0, 0], [0.4, 4], [0.7, -1], [1.0, 0]]},
        "hunter_front": {"rotate": [[0, 0], [0.4, 12], [0.8, 0], [1.0, 0]]},
    }}
    text = {"size": [220, 120], "bones": bones, "slots": slots, "animations": {"drivibg": drive, "drivibg2": brake}}
    return [("spine/intro_guys.json.txt", _dump(text)), ("spine/intro_guys.atlas", _dump({"image": "animal_parts.png", "regions": {}}))]
