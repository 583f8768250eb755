"""The daily quests' panel and the achievement cards."""

from .raster import Picture, disc, linear, polygon, radial, ring, rounded_rect, shade, star, stroke
from .shapes import GOLD, GOLD_DARK, WHITE, panel

PARCHMENT = (244, 232, 198)
PARCHMENT_EDGE = (172, 138, 88)
WOOD = (120, 82, 50)
LEAF = (96, 150, 70)

CARD_W, CARD_H = 160, 232
STRIP_H = 32


def achievement_card():
    """A card of the achievement page: a parchment plate with a laurel medal above the name and the progress."""
    p = Picture(CARD_W, CARD_H)
    p.fill(rounded_rect(0, 0, CARD_W, CARD_H, 14), PARCHMENT_EDGE)
    p.fill(rounded_rect(3, 3, CARD_W - 6, CARD_H - 6, 11), linear(0, 0, 0, CARD_H, shade(PARCHMENT, 1.05),
                                                                   PARCHMENT, shade(PARCHMENT, 0.92)))
    # The medal crowns the card, clear of the red dot in its upper left corner; the name goes below it.
    cx, cy = CARD_W / 2, 50
    for side in (-1, 1):
        for k in range(5):
            y = cy + 18 - k * 9
            x = cx + side * (26 + k * 1.5)
            p.fill(polygon((x, y), (x + side * 9, y - 5), (x + side * 3, y + 4)), LEAF)
    p.fill(disc(cx, cy + 1.5, 22), shade(GOLD_DARK, 0.8))
    p.fill(disc(cx, cy, 21), radial(cx - 6, cy - 7, 26, shade(GOLD, 1.25), GOLD, GOLD_DARK))
    p.fill(ring(cx, cy, 17, 15), shade(GOLD_DARK, 0.9))
    p.fill(star(cx, cy, 10, 4.5), WHITE)
    p.fill(rounded_rect(14, 84, CARD_W - 28, 2, 1), (200, 176, 130))
    return p


def achievement_claim():
    """The card button's own picture: only its bottom strip, the plate the reward or the claim stands on."""
    p = Picture(CARD_W, CARD_H)
    p.draw(panel(CARD_W - 8, STRIP_H - 4, (232, 168, 60), 10, (150, 96, 30)), 4, CARD_H - STRIP_H + 2)
    return p


def quest_panel():
    """The quest panel's board: a wooden frame round a parchment sheet, with a title plate at the top."""
    w, h = 400, 470
    p = Picture(w, h)
    p.fill(rounded_rect(0, 0, w, h, 22), shade(WOOD, 0.8))
    p.fill(rounded_rect(5, 5, w - 10, h - 10, 18), linear(0, 0, 0, h, shade(WOOD, 1.2), WOOD))
    p.fill(rounded_rect(16, 58, w - 32, h - 74, 12), linear(0, 58, 0, h, shade(PARCHMENT, 1.04), PARCHMENT))
    p.fill(rounded_rect(16, 58, w - 32, 3, 1), shade(WOOD, 0.7))
    for x in (24, w - 24):
        p.fill(disc(x, 30, 5), shade(GOLD_DARK, 0.9))
        p.fill(disc(x - 1, 29, 2.5), GOLD)
    return p


def quest_row():
    w, h = 356, 54
    p = Picture(w, h)
    p.fill(rounded_rect(0, 0, w, h, 10), (218, 200, 158))
    p.fill(rounded_rect(2, 2, w - 4, h - 4, 8), linear(0, 0, 0, h, (252, 244, 222), (238, 224, 190)))
    return p


def quest_get_buttons():
    on = panel(96, 40, (96, 168, 72), 10, (52, 104, 40))
    on.fill(rounded_rect(8, 5, 80, 8, 4), (255, 255, 255, 60))
    off = panel(96, 40, (176, 168, 150), 10, (128, 120, 104))
    return [("UI/btnQuestGet.png", on), ("UI/btnQuestGetOff.png", off)]


def close_cross():
    s = 40
    p = Picture(s, s)
    p.fill(disc(s / 2, s / 2 + 1, s / 2 - 1), shade((190, 70, 60), 0.6))
    p.fill(disc(s / 2, s / 2, s / 2 - 2), radial(s / 2 - 4, s / 2 - 5, s / 2, (236, 110, 96), (190, 70, 60)))
    for a, b in (((12, 12), (28, 28)), ((28, 12), (12, 28))):
        p.fill(stroke([a, b], 5), WHITE)
    return p


def pictures():
    return [("UI/achievement_card.png", achievement_card()), ("UI/achievement_claim.png", achievement_claim()),
            ("UI/quest_panel.png", quest_panel()), ("UI/quest_row.png", quest_row()),
            ("UI/btnQuestClose.png", close_cross())] + quest_get_buttons()
