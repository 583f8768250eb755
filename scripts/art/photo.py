"""The photo view's zoom hints: a lens, a frame that pulses and the arrows that point out a pinch."""

from .raster import Picture, disc, polygon, rect, ring, rounded_rect, stroke
from .shapes import INK, WHITE

HINT = (255, 255, 255, 230)


def _lens():
    p = Picture(64, 64)
    p.fill(stroke([(40, 40), (58, 58)], 9), INK)
    p.fill(stroke([(40, 40), (57, 57)], 6), (200, 170, 110))
    p.fill(disc(26, 26, 20), (170, 210, 240, 150))
    p.fill(ring(26, 26, 22, 17), INK)
    p.fill(ring(26, 26, 21, 18), WHITE)
    p.fill(rect(17, 24, 18, 4), INK)
    p.fill(rect(24, 17, 4, 18), INK)
    return p


def _rect():
    p = Picture(96, 96)
    p.fill(rounded_rect(2, 2, 92, 92, 10), (255, 255, 255, 50))
    # Corner brackets: a short bar along each edge from every corner.
    for x, y in ((2, 2), (66, 2), (2, 90), (66, 90)):
        p.fill(rect(x, y, 28, 4), HINT)
    for x, y in ((2, 2), (90, 2), (2, 66), (90, 66)):
        p.fill(rect(x, y, 4, 28), HINT)
    return p


def _arrow():
    """Points right; the layout flips it for the left-hand side."""
    p = Picture(40, 32)
    p.fill(polygon((2, 11), (22, 11), (22, 2), (38, 16), (22, 30), (22, 21), (2, 21)), HINT)
    return p.outlined(1.2, INK)


def _card_switch():
    """The photo view's button that shows or hides the card: a small card with a face and a line of text."""
    p = Picture(72, 72)
    p.fill(disc(36, 36, 34), (90, 90, 110))
    p.fill(rounded_rect(12, 22, 48, 30, 5), (240, 226, 186))
    p.fill(disc(24, 37, 7), (120, 90, 60))
    for y in (31, 39):
        p.fill(rect(35, y, 19, 3), (150, 120, 80))
    return p.outlined(1.2, INK)


def pictures():
    return [("UI/zoom_lens.png", _lens()), ("UI/zoom_rect.png", _rect()), ("UI/zoom_arrow.png", _arrow()),
            ("UI/card_switch.png", _card_switch())]
