"""The hunter's popups: the hunter who comes each hour and the herd that held him off."""

from .raster import Picture, disc, ellipse, rounded_rect, stroke
from .shapes import GOLD, INK, WHITE, round_button, shield

SIZE = 120
KHAKI = (176, 150, 96)
KHAKI_DARK = (120, 98, 58)
SKIN = (222, 170, 128)
GUN_METAL = (70, 74, 82)
GUN_WOOD = (132, 82, 44)


def hunter():
    """The hunter: a wide-brimmed hat over a shaded face, his rifle across his shoulders."""
    p = round_button(SIZE, (150, 62, 48), ring_colour=GOLD)
    c = SIZE / 2
    figure = Picture(SIZE, SIZE)
    figure.fill(stroke([(c - 40, c + 30), (c + 42, c - 26)], 6), GUN_METAL)
    figure.fill(stroke([(c - 44, c + 33), (c - 22, c + 18)], 11), GUN_WOOD)
    figure.fill(rounded_rect(c - 30, c + 14, 60, 40, 16), KHAKI_DARK)
    figure.fill(disc(c, c + 2, 17), SKIN)
    figure.fill(ellipse(c, c - 4, 17, 6), (40, 30, 26))
    figure.fill(ellipse(c, c - 13, 34, 8), KHAKI)
    figure.fill(rounded_rect(c - 17, c - 34, 34, 22, 9), KHAKI)
    figure.fill(rounded_rect(c - 17, c - 18, 34, 5, 2), KHAKI_DARK)
    p.draw(figure.outlined(1.5, INK), 0, 0)
    return p


def herd_held():
    """The herd held on: a shield with a paw on a green face."""
    p = round_button(SIZE, (70, 150, 70), ring_colour=GOLD)
    c = SIZE / 2
    badge = Picture(SIZE, SIZE)
    shield(badge, c, c - 6, 72, (70, 110, 200))
    badge.fill(ellipse(c, c + 8, 13, 11), WHITE)
    for dx, dy in ((-15, -8), (-6, -16), (6, -16), (15, -8)):
        badge.fill(ellipse(c + dx, c + dy, 5, 6.5), WHITE)
    p.draw(badge.outlined(1.5, INK), 0, 0)
    return p


def pictures():
    return [("UI/defence_hunter.png", hunter()), ("UI/defence_held.png", herd_held())]
