"""The interface pictures: corner buttons, tabs, skill buttons, frames, bars, shop and status icons."""

import math

from . import field
from .raster import (Picture, disc, ellipse, linear, polygon, radial, rect, ring, rounded_rect, shade, star, stroke,
                     bezier, union)
from .shapes import (GEM, GEM_DARK, GOLD, GOLD_DARK, INK, LIFE, RED, WHITE, circular_arrow, cloud,
                     diamond, gear, hand, leaf, padlock, panel, round_button, shield, sun_badge, swords, tick)

PARCHMENT = (240, 226, 186)
PARCHMENT_DARK = (176, 146, 96)
WOOD = (150, 104, 62)


def flat(w, h, colour):
    return Picture(w, h).fill_all(colour)


def _camera(p, c, s, colour=WHITE):
    p.fill(rounded_rect(c - s * 0.5, c - s * 0.28, s, s * 0.66, s * 0.12), colour)
    p.fill(rounded_rect(c - s * 0.2, c - s * 0.42, s * 0.4, s * 0.2, s * 0.06), colour)
    p.fill(disc(c, c + s * 0.05, s * 0.24), shade(colour, 0.35))
    p.fill(disc(c, c + s * 0.05, s * 0.15), (120, 170, 220))
    p.fill(disc(c - s * 0.05, c, s * 0.05), WHITE)


def _scroll(p, c, s):
    p.fill(rounded_rect(c - s * 0.38, c - s * 0.45, s * 0.76, s * 0.9, s * 0.08), PARCHMENT)
    for y in (-0.45, 0.45):
        p.fill(rounded_rect(c - s * 0.46, c + s * y - s * 0.08, s * 0.92, s * 0.16, s * 0.08), PARCHMENT_DARK)
    for k in range(3):
        y = c - s * 0.2 + k * s * 0.2
        p.fill(stroke([(c - s * 0.22, y), (c + s * 0.24, y)], s * 0.06), shade(PARCHMENT_DARK, 0.8))
    tick(p, c - s * 0.05, c - s * 0.2, s * 0.22, (60, 150, 60), s * 0.07)


def _trophy(p, c, s):
    p.fill(stroke(bezier((c - s * 0.3, c - s * 0.3), (c - s * 0.6, c - s * 0.3), (c - s * 0.25, c + s * 0.05), 10), s * 0.08), GOLD_DARK)
    p.fill(stroke(bezier((c + s * 0.3, c - s * 0.3), (c + s * 0.6, c - s * 0.3), (c + s * 0.25, c + s * 0.05), 10), s * 0.08), GOLD_DARK)
    cup = [[(c - s * 0.34, c - s * 0.42), (c + s * 0.34, c - s * 0.42)] + bezier((c + s * 0.34, c - s * 0.42),
            (c + s * 0.32, c + s * 0.1), (c, c + s * 0.14), 10) + bezier((c, c + s * 0.14), (c - s * 0.32, c + s * 0.1),
                                                                    (c - s * 0.34, c - s * 0.42), 10)]
    p.fill(cup, linear(c - s * 0.34, 0, c + s * 0.34, 0, shade(GOLD, 1.3), GOLD, GOLD_DARK))
    p.fill(rect(c - s * 0.06, c + s * 0.12, s * 0.12, s * 0.18), GOLD_DARK)
    p.fill(rounded_rect(c - s * 0.26, c + s * 0.28, s * 0.52, s * 0.14, s * 0.04), GOLD_DARK)
    p.fill(star(c, c - s * 0.16, s * 0.13, s * 0.06), WHITE)


def corner_buttons():
    out = []
    size = 72
    c = size / 2

    def face(colour):
        return round_button(size, colour)

    for name, colour, draw in (
            ("capture_mode", (72, 150, 214), lambda p: _camera(p, c, 36)),
            ("capture_off", (120, 120, 130), lambda p: _camera(p, c, 34, (230, 230, 236))),
            ("capture_on", (230, 80, 70), lambda p: _camera(p, c, 34)),
            ("daily_quest_off", (218, 146, 58), lambda p: _scroll(p, c, 40)),
            ("daily_quest_on", (246, 186, 80), lambda p: _scroll(p, c, 40)),
            ("option_off", (120, 110, 100), lambda p: (gear(p, c, c, 22, (236, 232, 224)), p.fill(disc(c, c, 8), (120, 110, 100)))),
            ("option_on", (160, 150, 136), lambda p: (gear(p, c, c, 22, WHITE), p.fill(disc(c, c, 8), (160, 150, 136)))),
            ("achievement_2", (90, 80, 150), lambda p: _trophy(p, c, 40)),
            ("btnRecord", (60, 60, 70), lambda p: (p.fill(disc(c, c, 16), WHITE), p.fill(disc(c, c, 12), RED)))):
        p = face(colour)
        draw(p)
        out.append((f"UI/{name}.png", p))
    return out


def tab_backgrounds():
    on = Picture(108, 100)
    on.fill(rounded_rect(2, 4, 104, 100, 16), (196, 120, 30))
    on.fill(rounded_rect(5, 7, 98, 96, 13), linear(0, 0, 0, 100, (255, 206, 90), (240, 160, 48)))
    on.fill(rounded_rect(12, 11, 84, 14, 7), (255, 255, 255, 70))
    off = Picture(108, 100)
    off.fill(rounded_rect(2, 4, 104, 100, 16), PARCHMENT_DARK)
    off.fill(rounded_rect(5, 7, 98, 96, 13), linear(0, 0, 0, 100, (248, 238, 206), PARCHMENT))
    return [("UI/MainBtn_On_pixel.png", on), ("UI/MainBtn_Off_pixel.png", off)]


def skill_buttons():
    size = 92
    c = size / 2
    out = []
    # 0 auto tap, 1 big tap, 2 buff, 3 reset
    for i, colour in enumerate(((70, 170, 90), (230, 120, 50), (200, 80, 170), (80, 130, 210))):
        p = round_button(size, colour, ring_colour=(250, 220, 120))
        if i == 0:
            circular_arrow(p, c, c, 30, 6, (255, 255, 255, 220), start=-40, end=250)
            hand(p, c + 2, c + 6, 40)
        elif i == 1:
            p.fill(star(c, c - 2, 38, 26, 10, rotation=0), (255, 236, 120))
            hand(p, c + 2, c + 8, 46)
        elif i == 2:
            for k, y in enumerate((c + 10, c - 8)):
                p.fill(polygon((c, y - 26), (c + 24, y), (c + 11, y), (c + 11, y + 14), (c - 11, y + 14),
                               (c - 11, y), (c - 24, y)), (255, 246, 200) if k else WHITE)
        else:
            circular_arrow(p, c, c, 24, 9, WHITE, start=-30, end=270)
        out.append((f"UI/skill{i}.png", p))
    return out


def frames():
    out = []
    frame = Picture(120, 120)
    frame.fill(rounded_rect(0, 0, 120, 120, 16), PARCHMENT_DARK)
    frame.fill(rounded_rect(4, 4, 112, 112, 13), radial(60, 40, 90, (252, 246, 224), PARCHMENT))
    frame.fill(rounded_rect(8, 8, 104, 104, 10), (255, 255, 255, 40))
    out.append(("res/icon_frame_1_120X120.png", frame))
    small = Picture(92, 92)
    small.fill(rounded_rect(0, 0, 92, 92, 14), (112, 86, 56))
    small.fill(rounded_rect(4, 4, 84, 84, 11), radial(46, 30, 70, (250, 240, 212), (226, 206, 160)))
    out.append(("UI/icon_frame.png", small))
    for name, colour in (("progressBarBack", (60, 48, 40)), ("progressBar", (110, 200, 70))):
        p = Picture(110, 20)
        p.fill(rounded_rect(0, 0, 110, 20, 10), shade(colour, 0.7))
        p.fill(rounded_rect(2, 2, 106, 16, 8), linear(0, 2, 0, 18, shade(colour, 1.25), colour, shade(colour, 0.85)))
        if name == "progressBar":
            p.fill(rounded_rect(6, 4, 98, 4, 2), (255, 255, 255, 90))
        out.append((f"UI/{name}.png", p))
    for name, colour in (("frame_off", (150, 150, 150)), ("frame_on", (110, 200, 80))):
        p = Picture(48, 48)
        p.fill(rounded_rect(0, 0, 48, 48, 12), colour)
        p.fill(rounded_rect(4, 4, 40, 40, 9), (255, 255, 255, 235))
        out.append((f"UI/{name}.png", p))
    out.append(("UI/btnDisabled.png", panel(200, 60, (150, 146, 140), 14, (100, 96, 92))))
    # The plant rows: their background and the buy button's looks, at the sizes the rows give them.
    out.append(("UI/ui_list_bg.png", panel(726, 104, (236, 226, 198), 12, (200, 186, 150))))
    for name, colour in (("btnCreate", (70, 150, 90)), ("btnUpgrade", (70, 120, 170))):
        out.append((f"UI/{name}.png", panel(170, 80, colour, 14, shade(colour, 0.6))))
        out.append((f"UI/{name}Down.png", panel(170, 80, shade(colour, 0.8), 14, shade(colour, 0.5))))
    out.append(("UI/button_1.png", panel(40, 40, (110, 190, 90), 10, (60, 120, 50))))
    bar = Picture(200, 20)
    bar.fill(rounded_rect(0, 4, 200, 12, 6), (70, 60, 56))
    bar.fill(rounded_rect(2, 6, 196, 8, 4), (150, 140, 130))
    out.append(("UI/sliderBar.png", bar))
    ball = Picture(28, 28)
    ball.fill(disc(14, 14, 13), (90, 80, 70))
    ball.fill(disc(14, 14, 11), radial(11, 10, 16, WHITE, (220, 214, 200)))
    out.append(("UI/sliderBall.png", ball))
    return out


def status_icons():
    out = []
    life = Picture(64, 64)
    leaf(life, 30, 58, 52, -62)
    leaf(life, 32, 58, 34, -125, shade(LIFE, 1.1))
    out.append(("UI/icon_life.png", life.outlined(2, (40, 80, 30))))
    dia = Picture(64, 64)
    diamond(dia, 32, 32, 28)
    out.append(("UI/icon_dia.png", dia.outlined(1.5, (20, 60, 120))))
    white = Picture(64, 64)
    diamond(white, 32, 32, 28, (250, 252, 255), (200, 210, 224))
    out.append(("UI/icon_dia_white.png", white))
    relic = Picture(64, 64)
    relic.fill(regular_hex(32, 32, 28), (120, 70, 170))
    relic.fill(regular_hex(32, 32, 22), radial(26, 24, 34, (230, 190, 255), (170, 100, 220), (110, 60, 170)))
    relic.fill(star(32, 32, 12, 5, 4, rotation=-90), (255, 250, 220))
    out.append(("UI/icon_relic.png", relic.outlined(1.5, (60, 30, 90))))
    clock = Picture(32, 32)
    clock.fill(disc(16, 16, 15), (70, 60, 50))
    clock.fill(disc(16, 16, 12.5), WHITE)
    clock.fill(stroke([(16, 16), (16, 8)], 2.5), (70, 60, 50))
    clock.fill(stroke([(16, 16), (22, 18)], 2.5), (70, 60, 50))
    out.append(("UI/icon_time.png", clock))
    lock = Picture(48, 56)
    padlock(lock, 24, 30, 44)
    out.append(("UI/sptLock.png", lock.outlined(1.5, INK)))
    for name, checked in (("sptUnchecked", False), ("sptChecked", True)):
        p = Picture(24, 24)
        p.fill(rounded_rect(1, 1, 22, 22, 5), (90, 76, 60))
        p.fill(rounded_rect(3, 3, 18, 18, 4), (250, 244, 228))
        if checked:
            tick(p, 12, 12, 18, (60, 160, 60), 4)
        out.append((f"UI/{name}.png", p))
    for name, colour in (("notice_point_1", (250, 150, 40)), ("notice_point_2", (232, 50, 44))):
        p = Picture(22, 22)
        p.fill(disc(11, 11, 10.5), WHITE)
        p.fill(disc(11, 11, 8), radial(9, 8, 10, shade(colour, 1.3), colour))
        out.append((f"UI/{name}.png", p))
    return out


def regular_hex(cx, cy, r):
    return [[(cx + r * math.cos(math.radians(60 * i - 90)), cy + r * math.sin(math.radians(60 * i - 90))) for i in range(6)]]


def shop_icons():
    out = []
    s = 92
    c = s / 2
    rain = Picture(s, s)
    for k in range(5):
        x = 22 + k * 12
        rain.fill(ellipse(x, 66 + (k % 2) * 8, 3.5, 7), (90, 170, 240))
    cloud(rain, c, 36, 52)
    leaf(rain, 64, 80, 18, -60)
    out.append(("UI/shop/blessing_shoure.png", rain.outlined(2, (60, 80, 110))))
    small_leaf = Picture(32, 32)
    leaf(small_leaf, 8, 28, 28, -50)
    out.append(("UI/shop/leaf.png", small_leaf.outlined(1.2, (40, 80, 30))))
    for name, free in (("gem_free", True), ("gem_0", False)):
        p = Picture(s, s)
        diamond(p, c - 12, c + 8, 22, shade(GEM, 0.95), GEM_DARK)
        diamond(p, c + 14, c + 10, 20, GEM, GEM_DARK)
        diamond(p, c, c - 10, 26)
        if free:
            _play_badge(p, 70, 70, 16)
        out.append((f"UI/shop/{name}.png", p.outlined(2, (20, 60, 120))))
    gem = Picture(32, 32)
    diamond(gem, 16, 16, 14)
    out.append(("UI/shop/gem.png", gem.outlined(1.2, (20, 60, 120))))
    sunshine = Picture(s, s)
    sun_badge(sunshine, c, c - 4, 38)
    _play_badge(sunshine, 70, 70, 16)
    out.append(("UI/shop/sunshine_free.png", sunshine.outlined(1.5, GOLD_DARK)))
    small_sun = Picture(32, 32)
    sun_badge(small_sun, 16, 16, 15)
    out.append(("UI/shop/sunshine.png", small_sun))
    odin = Picture(s, s)
    shield(odin, c, c - 4, 70, (70, 110, 200))
    odin.fill(star(c, c - 2, 16, 7, 5), (255, 236, 140))
    out.append(("UI/shop/shield of odin_1.png", odin.outlined(2, INK)))
    attack = Picture(32, 32)
    swords(attack, 16, 16, 28)
    out.append(("UI/shop/attack.png", attack.outlined(1.2, INK)))
    play = Picture(16, 19)
    play.fill(polygon((2, 1), (15, 9.5), (2, 18)), WHITE)
    out.append(("UI/shop/play.png", play))
    glow = Picture(72, 72)
    glow.fill(disc(36, 36, 35), radial(36, 36, 35, (140, 190, 255, 170), (140, 190, 255, 0)))
    shield(glow, 36, 34, 50, (70, 110, 200))
    glow.fill(star(36, 35, 11, 5, 5), (255, 236, 140))
    out.append(("UI/shop/odin.png", glow))
    rain_icon = Picture(72, 72)
    for k in range(4):
        rain_icon.fill(ellipse(20 + k * 11, 54 + (k % 2) * 6, 3, 6), (90, 170, 240))
    cloud(rain_icon, 36, 28, 40)
    out.append(("UI/shop/rain.png", rain_icon.outlined(1.5, (60, 80, 110))))
    hunter = round_button(88, (200, 60, 50), ring_colour=(250, 220, 120))
    swords(hunter, 44, 44, 52)
    out.append(("UI/icon/attack.png", hunter))
    for name, colour, mark in (("attack_ready", (220, 120, 40), "swords"), ("attack_failed", (120, 110, 110), "swords")):
        p = round_button(92, colour)
        swords(p, 46, 46, 56)
        if name == "attack_failed":
            p.fill(stroke([(20, 20), (72, 72)], 8), (230, 60, 50))
        out.append((f"UI/{name}.png", p))
    return out


def _play_badge(p, cx, cy, r):
    p.fill(disc(cx, cy, r), (232, 64, 56))
    p.fill(polygon((cx - r * 0.35, cy - r * 0.5), (cx + r * 0.55, cy), (cx - r * 0.35, cy + r * 0.5)), WHITE)


def pointers():
    out = []
    arrow = Picture(24, 28)
    arrow.fill(polygon((12, 1), (23, 13), (16, 13), (16, 27), (8, 27), (8, 13), (1, 13)), (90, 200, 70))
    out.append(("UI/arrow.png", arrow.outlined(1.2, (30, 80, 30))))
    finger = Picture(80, 100)
    hand(finger, 42, 56, 70, WHITE, (70, 70, 80))
    out.append(("UI/hand 1_w.png", finger))
    out.append(("UI/closeCaptureMode.png", _close_face()))
    return out


def bubbles():
    out = []
    # the disc's centre sits 38 above the tail's tip, where the marker's icon is placed
    bubble = Picture(64, 70)
    body = union(disc(32, 32, 28), polygon((21, 52), (43, 52), (32, 69.5)))
    bubble.fill(body, (90, 80, 70))
    bubble.fill(union(disc(32, 32, 25.5), polygon((23, 50), (41, 50), (32, 65))), WHITE)
    out.append(("UI/text_buble_fram_1.png", bubble))
    small = Picture(36, 36)
    leaf(small, 8, 32, 32, -55)
    out.append(("UI/text_buble_s_leaf.png", small.outlined(1.2, (40, 80, 30))))
    return out


def plain_shapes():
    out = [("UI/blackSquare.png", flat(1, 1, (0, 0, 0))), ("UI/whiteSquare.png", flat(1, 1, WHITE)),
           ("UI/whiteDot.png", field.white_dot())]
    circle = Picture(128, 128)
    circle.fill(disc(64, 64, 63), WHITE)
    out.append(("UI/whiteBigCircle.png", circle))
    return out


def _emblem(size):
    """The studio's round emblem: a sun behind a little tree on a hill."""
    p = Picture(size, size)
    c = size / 2
    p.fill(disc(c, c, c - 1), linear(0, 0, 0, size, (255, 196, 90), (246, 130, 60)))
    p.fill(disc(c, c + size * 0.05, size * 0.22), (255, 236, 150))
    p.fill(ellipse(c, size * 0.95, size * 0.62, size * 0.3), (80, 130, 50))
    p.fill(stroke([(c, size * 0.7), (c, size * 0.45)], size * 0.06, size * 0.04), (70, 46, 30))
    p.fill(ellipse(c, size * 0.42, size * 0.28, size * 0.1), (60, 100, 40))
    p.erase(ring(c, c, size, c - 1))
    return p.fill(ring(c, c, c - 1, c - 5), (60, 44, 30))


def logos():
    out = [("UI/zindle5.png", _emblem(160))]
    mark = Picture(160, 64)
    mark.draw(_emblem(60), 2, 2)
    for k, (w, h) in enumerate(((16, 34), (22, 26), (14, 30), (20, 22))):
        x = 70 + k * 22
        mark.fill(rounded_rect(x, 44 - h, w * 0.8, h, 4), (255, 255, 255, 210))
    out.append(("UI/logo_3.png", mark))
    return out


def rainbow():
    p = Picture(400, 200)
    colours = [(232, 64, 56), (246, 150, 48), (250, 220, 70), (100, 196, 80), (70, 150, 230), (120, 90, 200)]
    for k, colour in enumerate(colours):
        r = 196 - k * 14
        p.fill(ring(200, 200, r, r - 14), colour + (200,))
    return [("UI/rainbow.png", p.crop(0, 0, 400, 200))]


def capture_background():
    """The share card's day backdrop: a small savanna."""
    p = Picture(400, 360)
    p.fill_all(linear(0, 0, 0, 240, *[(t, c) for t, c in field.SKY_STOPS[3:]]))
    p.fill(disc(310, 70, 30), radial(310, 70, 30, (255, 250, 210), (255, 220, 110)))
    p.fill([[(0, 240), (80, 190), (150, 170), (200, 150), (260, 170), (330, 195), (400, 200), (400, 240)]],
           linear(0, 150, 0, 240, (120, 138, 184), field.HAZE))
    p.fill(rect(0, 238, 400, 122), linear(0, 238, 0, 360, field.HAZE, field.GRASS, field.GRASS_DARK))
    for x, y, s in ((90, 250, 22), (320, 262, 30)):
        p.fill(stroke([(x, y), (x + 2, y - s)], 4, 3), field.BARK_DARK)
        p.fill(ellipse(x + 2, y - s, s * 1.1, s * 0.3), field.LEAF_DARK)
    return [("UI/capture_bg_day.png", p)]


def bonus():
    p = Picture(48, 48)
    p.fill(star(24, 24, 23, 17, 12, rotation=0), (255, 214, 80))
    p.fill(rounded_rect(11, 20, 26, 18, 3), (226, 64, 56))
    p.fill(rounded_rect(9, 14, 30, 8, 2), (246, 90, 76))
    p.fill(rect(21, 14, 6, 24), (255, 230, 120))
    p.fill(ellipse(18, 11, 6, 4, rotation=30), (255, 230, 120))
    p.fill(ellipse(30, 11, 6, 4, rotation=-30), (255, 230, 120))
    return [("res/fild_bounus.png", p.outlined(1.2, INK))]


def _close_face():
    """A close button: a round red face with a white cross, 56 px."""
    p = round_button(56, (200, 70, 60), ring_colour=(250, 220, 120))
    p.fill(stroke([(19, 19), (37, 37)], 7), WHITE)
    p.fill(stroke([(37, 19), (19, 37)], 7), WHITE)
    return p


def close_button():
    """The popups' close button (the capture mode's has the same face)."""
    return [("UI/btnClose.png", _close_face())]


def life_gain():
    """The small leaf beside the tree's "+1" on its buy button (drawn at 0.8, so 24 px on screen)."""
    p = Picture(30, 30)
    leaf(p, 5, 26, 28, -50)
    return [("UI/icon_lifetab.png", p.outlined(1.2, (40, 80, 30)))]


def signature_pad():
    """The prologue's signature pad, at its size in the layout: a sheet of parchment with a dotted line to sign on,
    a cross at its start and a quill at its end."""
    w, h = 520, 145
    p = Picture(w, h)
    p.fill(rounded_rect(0, 0, w, h, 18), PARCHMENT_DARK)
    p.fill(rounded_rect(5, 5, w - 10, h - 10, 14), radial(w / 2, h * 0.4, w * 0.6, (252, 246, 226), PARCHMENT))
    for x in range(60, w - 40, 16):
        p.fill(rect(x, h - 46, 9, 2.5), shade(PARCHMENT_DARK, 0.85))
    p.fill(stroke([(26, h - 60), (44, h - 42)], 4), shade(PARCHMENT_DARK, 0.7))
    p.fill(stroke([(44, h - 60), (26, h - 42)], 4), shade(PARCHMENT_DARK, 0.7))
    quill = bezier((w - 70, h - 70), (w - 40, h - 120), (w - 20, h - 160), 10)
    p.fill(stroke(quill, 12, 2), (255, 255, 255, 200))
    p.fill(stroke(quill, 2.5, 1), shade(PARCHMENT_DARK, 0.7))
    return [("UI/signPad.png", p)]


def aurora_and_notes():
    """The auto tap's sky effect: a curtain of light that tiles upwards (stretched ×2), and five music notes."""
    w, h = 256, 128
    p = Picture(w, h)
    for k, (colour, x, rx) in enumerate((((120, 255, 180), 128, 90), ((140, 200, 255), 90, 50), ((200, 150, 255), 170, 46))):
        p.fill(rect(x - rx, 0, 2 * rx, h), linear(x - rx, 0, x + rx, 0, (0.0, colour + (0,)), (0.5, colour + (110 - k * 20,)),
                                                 (1.0, colour + (0,))))
    out = [("UI/Aurora_loop.png", p)]
    colours = [(250, 220, 90), (120, 220, 140), (140, 190, 255), (250, 150, 190), (255, 255, 255)]
    for k, colour in enumerate(colours):
        n = Picture(40, 48)
        if k % 2:  # two joined quavers
            n.fill(ellipse(10, 38, 7, 5.5, rotation=-20), colour)
            n.fill(ellipse(30, 34, 7, 5.5, rotation=-20), colour)
            n.fill(rect(15, 8, 3, 30), colour)
            n.fill(rect(35, 4, 3, 30), colour)
            n.fill(polygon((15, 8), (38, 4), (38, 11), (15, 15)), colour)
        else:
            n.fill(ellipse(16, 38, 8, 6, rotation=-20), colour)
            n.fill(rect(21, 6, 3, 32), colour)
            n.fill(stroke(bezier((23, 6), (34, 14), (32, 26), 8), 3.5, 2), colour)
        out.append((f"UI/note_{k}.png", n.outlined(1.5, INK)))
    return out


def collection_pictures():
    """The animal collection's cells and card: grade labels, the protected area's border, show and hide icons,
    the card's night backdrop and the glow behind a new animal."""
    out = []
    for grade, colour in (("n", (150, 150, 150)), ("r", (70, 130, 220)), ("u", (170, 80, 210)), ("l", (236, 150, 40))):
        p = Picture(48, 24)
        p.fill(polygon((0, 0), (48, 0), (40, 12), (48, 24), (0, 24)), shade(colour, 0.7))
        p.fill(polygon((0, 2), (44, 2), (37, 12), (44, 22), (0, 22)), linear(0, 0, 0, 24, shade(colour, 1.2), colour))
        p.fill(disc(16, 12, 5), WHITE)
        out.append((f"UI/label_{grade}.png", p))
    border = Picture(80, 80)
    border.fill(ring(40, 40, 40, 34), (120, 200, 110))
    border.fill(ring(40, 40, 36, 35), (255, 255, 255, 120))
    out.append(("UI/sptLockBorder.png", border))
    cell = Picture(120, 120)
    cell.fill(rounded_rect(0, 0, 120, 120, 16), (112, 86, 56))
    cell.fill(rounded_rect(4, 4, 112, 112, 13), radial(60, 40, 90, (250, 240, 212), (214, 190, 140)))
    out.append(("UI/icon/icon_frame_2_120X120.png", cell))
    for name, inside in (("sptAnimalOut", False), ("sptAnimalIn", True)):
        p = Picture(40, 40)
        p.fill(rounded_rect(2, 6, 36, 28, 6), (90, 140, 70) if not inside else (160, 120, 80))
        p.fill(polygon((20, 2), (36, 14), (4, 14)), shade((90, 140, 70) if not inside else (160, 120, 80), 0.8))
        if inside:
            p.fill(stroke([(12, 22), (28, 22)], 4), WHITE)
        else:
            p.fill(polygon((12, 16), (28, 22), (12, 28)), WHITE)
        out.append((f"UI/{name}.png", p.outlined(1.2, INK)))
    night = Picture(400, 360)
    night.fill_all(linear(0, 0, 0, 240, (14, 22, 60), (40, 60, 120)))
    night.fill(disc(300, 70, 26), radial(296, 66, 30, (252, 252, 240), (214, 218, 210)))
    for x, y in ((40, 40), (120, 80), (200, 30), (360, 150), (80, 160), (240, 120)):
        night.fill(disc(x, y, 1.8), (255, 255, 240))
    night.fill([[(0, 240), (80, 190), (150, 170), (200, 150), (260, 170), (330, 195), (400, 200), (400, 240)]], (50, 56, 90))
    night.fill(rect(0, 238, 400, 122), linear(0, 238, 0, 360, (56, 80, 60), (34, 54, 40)))
    out.append(("UI/capture_bg_night.png", night))
    glow = Picture(256, 256)
    for k in range(12):
        a = math.radians(k * 30)
        glow.fill(polygon((128, 128), (128 + 128 * math.cos(a - 0.12), 128 + 128 * math.sin(a - 0.12)),
                          (128 + 128 * math.cos(a + 0.12), 128 + 128 * math.sin(a + 0.12))),
                  radial(128, 128, 128, (0.0, (255, 246, 190, 200)), (1.0, (255, 246, 190, 0))))
    out.append(("UI/backLight.png", glow))
    return out


def list_pictures():
    """The relic list: the locked row, the chosen button, the grade star; the quest corner button with a reward
    waiting; the settings toggle's knob while it moves; the two area icons."""
    out = [("UI/ui_list_bg_locked.png", panel(726, 104, (190, 182, 162), 12, (150, 142, 120))),
           ("UI/btnSelected.png", panel(160, 32, (214, 204, 176), 10, (150, 140, 110)))]
    s = Picture(18, 18)  # five side by side span a 92-unit icon
    s.fill(star(9, 9.8, 8.6, 5), GOLD)
    s.fill(star(9, 9.8, 5.2, 3), shade(GOLD, 1.2))
    out.append(("UI/sptStar.png", s.outlined(1, GOLD_DARK)))
    alert = round_button(72, (246, 186, 80))
    _scroll(alert, 36, 40)
    alert.fill(disc(58, 14, 10), WHITE)
    alert.fill(disc(58, 14, 8), RED)
    out.append(("UI/daily_quest_alert.png", alert))
    out.append(("UI/button_2.png", panel(40, 40, (140, 210, 110), 10, (60, 120, 50))))
    for name, colour in (("africaIcon", (214, 150, 60)), ("asiaIcon", (90, 170, 110))):
        p = round_button(64, colour)
        p.fill(polygon((22, 18), (40, 16), (46, 30), (38, 48), (30, 46), (24, 32)), (250, 240, 210))
        out.append((f"UI/{name}.png", p))
    return out


def pictures():
    return (corner_buttons() + tab_backgrounds() + skill_buttons() + frames() + status_icons() + shop_icons() +
            pointers() + bubbles() + plain_shapes() + logos() + rainbow() + capture_background() + bonus() +
            close_button() + life_gain() + signature_pad() + aurora_and_notes() + collection_pictures() + list_pictures())
