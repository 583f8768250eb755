"""Flat vector shapes rasterised with anti-aliased edges into an RGBA picture.

Coordinates are pixels with y down, as the picture is stored. Every shape is a list of polygons filled with the
non-zero rule; each polygon is turned counter-clockwise first, so overlapping pieces of one shape add up instead of
cancelling. Colours are (r, g, b) or (r, g, b, a) with parts 0..255, or a paint: a function (x, y) -> colour.
"""

import math

SUBROWS = 4  # vertical samples per pixel; horizontal coverage is exact


def _area(poly):
    return sum(poly[i][0] * poly[i - 1][1] - poly[i - 1][0] * poly[i][1] for i in range(len(poly))) / 2


class Hole(list):
    """A shape of an outer polygon and a hole in it: its windings are kept opposite."""

    def __init__(self, outer, inner):
        super().__init__([outer, inner])


def _normalised(shape):
    if isinstance(shape, Hole):
        outer, inner = shape
        return [outer if _area(outer) > 0 else list(reversed(outer)), inner if _area(inner) < 0 else list(reversed(inner))]
    if shape and isinstance(shape[0][0], (int, float)):
        shape = [shape]
    return [list(reversed(p)) if _area(p) < 0 else list(p) for p in shape if len(p) >= 3]


def rgba(colour):
    return tuple(colour) if len(colour) == 4 else (colour[0], colour[1], colour[2], 255)


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        # premultiplied floats 0..1, four per pixel
        self.px = [0.0] * (width * height * 4)

    # -- coverage --------------------------------------------------------------------------------------------
    def _coverage(self, shape):
        """Yields (y, x0, [coverage...]) rows for the pixels the shape touches."""
        polys = _normalised(shape)
        edges = []
        for p in polys:
            for i in range(len(p)):
                (x1, y1), (x2, y2) = p[i - 1], p[i]
                if y1 != y2:
                    edges.append((x1, y1, x2, y2, 1 if y2 > y1 else -1))
        if not edges:
            return
        ys = [min(e[1], e[3]) for e in edges] + [max(e[1], e[3]) for e in edges]
        xs = [min(e[0], e[2]) for e in edges] + [max(e[0], e[2]) for e in edges]
        top, bottom = max(0, int(math.floor(min(ys)))), min(self.height, int(math.ceil(max(ys))))
        left, right = max(0, int(math.floor(min(xs)))), min(self.width, int(math.ceil(max(xs))))
        if top >= bottom or left >= right:
            return
        span = right - left
        step = 1.0 / SUBROWS
        for y in range(top, bottom):
            row = [0.0] * (span + 1)
            touched = False
            for s in range(SUBROWS):
                yc = y + (s + 0.5) * step
                hits = []
                for x1, y1, x2, y2, d in edges:
                    if (y1 <= yc < y2) or (y2 <= yc < y1):
                        hits.append((x1 + (yc - y1) * (x2 - x1) / (y2 - y1), d))
                if not hits:
                    continue
                hits.sort()
                winding = 0
                for i in range(len(hits) - 1):
                    winding += hits[i][1]
                    if winding == 0:
                        continue
                    a = min(max(hits[i][0], left), right) - left
                    b = min(max(hits[i + 1][0], left), right) - left
                    if b <= a:
                        continue
                    touched = True
                    ia, ib = int(a), int(b)
                    if ia == ib:
                        row[ia] += (b - a) * step
                    else:
                        row[ia] += (ia + 1 - a) * step
                        for k in range(ia + 1, ib):
                            row[k] += step
                        row[ib] += (b - ib) * step
            if touched:
                yield y, left, row[:span]

    # -- painting --------------------------------------------------------------------------------------------
    def fill(self, shape, paint):
        constant = None if callable(paint) else rgba(paint)
        px, w = self.px, self.width
        for y, x0, row in self._coverage(shape):
            for i, c in enumerate(row):
                if c <= 0.0:
                    continue
                x = x0 + i
                r, g, b, a = constant if constant else rgba(paint(x + 0.5, y + 0.5))
                a = min(c, 1.0) * a / 255.0
                if a <= 0.0:
                    continue
                k = (y * w + x) * 4
                keep = 1.0 - a
                px[k] = r / 255.0 * a + px[k] * keep
                px[k + 1] = g / 255.0 * a + px[k + 1] * keep
                px[k + 2] = b / 255.0 * a + px[k + 2] * keep
                px[k + 3] = a + px[k + 3] * keep
        return self

    def erase(self, shape, amount=1.0):
        px, w = self.px, self.width
        for y, x0, row in self._coverage(shape):
            for i, c in enumerate(row):
                if c > 0.0:
                    keep = 1.0 - min(c, 1.0) * amount
                    k = (y * w + x0 + i) * 4
                    for j in range(4):
                        px[k + j] *= keep
        return self

    def fill_all(self, paint):
        return self.fill(rect(0, 0, self.width, self.height), paint)

    def draw(self, other, dx, dy):
        """Composites another picture over this one with its top-left corner at (dx, dy) (whole pixels)."""
        for y in range(other.height):
            ty = y + dy
            if not 0 <= ty < self.height:
                continue
            for x in range(other.width):
                tx = x + dx
                if not 0 <= tx < self.width:
                    continue
                s = (y * other.width + x) * 4
                a = other.px[s + 3]
                if a <= 0.0:
                    continue
                k = (ty * self.width + tx) * 4
                keep = 1.0 - a
                for j in range(4):
                    self.px[k + j] = other.px[s + j] + self.px[k + j] * keep
        return self

    def outlined(self, radius, colour):
        """A copy with an outline of the given width in pixels drawn around everything opaque."""
        r, g, b, a = rgba(colour)
        a /= 255.0
        w, h = self.width, self.height
        reach = int(math.ceil(radius))
        offsets = [(ox, oy, max(0.0, min(1.0, radius + 0.5 - math.hypot(ox, oy))))
                   for oy in range(-reach, reach + 1) for ox in range(-reach, reach + 1)]
        offsets = [o for o in offsets if o[2] > 0]
        alpha = self.px[3::4]
        out = Picture(w, h)
        for y in range(h):
            for x in range(w):
                best = 0.0
                for ox, oy, weight in offsets:
                    sx, sy = x + ox, y + oy
                    if 0 <= sx < w and 0 <= sy < h:
                        v = alpha[sy * w + sx] * weight
                        if v > best:
                            best = v
                            if best >= 1.0:
                                break
                if best > 0.0:
                    k = (y * w + x) * 4
                    aa = best * a
                    out.px[k], out.px[k + 1], out.px[k + 2], out.px[k + 3] = r / 255 * aa, g / 255 * aa, b / 255 * aa, aa
        return out.draw(self, 0, 0)

    def scaled_from(self, other):
        """Fills this picture with another one resampled to its size (box filter), for thumbnails."""
        sx, sy = other.width / self.width, other.height / self.height
        for y in range(self.height):
            for x in range(self.width):
                acc = [0.0] * 4
                n = 0
                for yy in range(int(y * sy), max(int(y * sy) + 1, int((y + 1) * sy))):
                    for xx in range(int(x * sx), max(int(x * sx) + 1, int((x + 1) * sx))):
                        s = (yy * other.width + xx) * 4
                        for j in range(4):
                            acc[j] += other.px[s + j]
                        n += 1
                k = (y * self.width + x) * 4
                for j in range(4):
                    self.px[k + j] = acc[j] / n
        return self

    def crop(self, x, y, w, h):
        out = Picture(w, h)
        for yy in range(h):
            s = ((y + yy) * self.width + x) * 4
            out.px[yy * w * 4:(yy + 1) * w * 4] = self.px[s:s + w * 4]
        return out

    def straight_bytes(self):
        """8-bit RGBA rows, straight alpha."""
        out = bytearray(len(self.px))
        px = self.px
        for k in range(0, len(px), 4):
            a = px[k + 3]
            if a <= 0.0005:
                continue
            inv = 1.0 / a
            for j in range(3):
                out[k + j] = max(0, min(255, int(px[k + j] * inv * 255 + 0.5)))
            out[k + 3] = min(255, int(a * 255 + 0.5))
        return bytes(out)


# -- shapes (lists of polygons) ----------------------------------------------------------------------------------

def rect(x, y, w, h):
    return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]]


def ellipse(cx, cy, rx, ry, rotation=0.0, segments=None):
    n = segments or max(16, int(max(rx, ry) * 1.5))
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + ex * c - ey * s, cy + ex * s + ey * c))
    return [pts]


def disc(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r_outer, r_inner):
    outer = ellipse(cx, cy, r_outer, r_outer)[0]
    return Hole(outer, ellipse(cx, cy, r_inner, r_inner, segments=len(outer))[0])


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(9):
            t = math.radians(start + 90 * i / 8)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return [pts]


def polygon(*points):
    return [list(points)]


def star(cx, cy, r_outer, r_inner, points=5, rotation=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_outer if i % 2 == 0 else r_inner
        t = math.radians(rotation + 180.0 * i / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return [pts]


def regular(cx, cy, r, sides, rotation=-90.0):
    return [[(cx + r * math.cos(math.radians(rotation + 360.0 * i / sides)),
              cy + r * math.sin(math.radians(rotation + 360.0 * i / sides))) for i in range(sides)]]


def stroke(points, width, end_width=None):
    """A polyline as quads with round joins; the width may taper from the first point to the last."""
    end_width = width if end_width is None else end_width
    n = len(points)
    widths = [width + (end_width - width) * (i / max(1, n - 1)) for i in range(n)]
    shape = []
    for i in range(n - 1):
        (x1, y1), (x2, y2) = points[i], points[i + 1]
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        h1, h2 = widths[i] / 2, widths[i + 1] / 2
        shape.append([(x1 + nx * h1, y1 + ny * h1), (x2 + nx * h2, y2 + ny * h2),
                      (x2 - nx * h2, y2 - ny * h2), (x1 - nx * h1, y1 - ny * h1)])
    for (x, y), wd in zip(points, widths):
        shape += ellipse(x, y, wd / 2, wd / 2)
    return shape


def arc_points(cx, cy, r, start, end, steps=24):
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def bezier(p0, p1, p2, steps=16):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(steps + 1))]


def union(*shapes):
    out = []
    for s in shapes:
        out += s
    return out


def transformed(shape, dx=0.0, dy=0.0, sx=1.0, sy=1.0, rotation=0.0, cx=0.0, cy=0.0):
    """Scales and turns a shape about (cx, cy), then moves it."""
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    out = []
    for p in shape:
        q = []
        for x, y in p:
            x, y = (x - cx) * sx, (y - cy) * sy
            q.append((cx + x * c - y * s + dx, cy + x * s + y * c + dy))
        out.append(q)
    return Hole(*out) if isinstance(shape, Hole) else out


# -- paints --------------------------------------------------------------------------------------------------

def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def _stops_at(stops, t):
    if t <= stops[0][0]:
        return rgba(stops[0][1])
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            t0, c0 = stops[i - 1]
            t1, c1 = stops[i]
            return mix(c0, c1, 0.0 if t1 == t0 else (t - t0) / (t1 - t0))
    return rgba(stops[-1][1])


def linear(x0, y0, x1, y1, *stops):
    """stops: (position 0..1, colour) pairs, or plain colours spread evenly."""
    stops = _spread(stops)
    dx, dy = x1 - x0, y1 - y0
    d2 = dx * dx + dy * dy or 1.0
    return lambda x, y: _stops_at(stops, ((x - x0) * dx + (y - y0) * dy) / d2)


def radial(cx, cy, r, *stops):
    stops = _spread(stops)
    return lambda x, y: _stops_at(stops, math.hypot(x - cx, y - cy) / r)


def _spread(stops):
    if stops and isinstance(stops[0][0], (int, float)) and len(stops[0]) == 2 and not isinstance(stops[0][1], (int, float)):
        return list(stops)
    n = len(stops)
    return [(i / max(1, n - 1), c) for i, c in enumerate(stops)]


def shade(colour, factor):
    """Darker below 1, lighter above 1 (towards white)."""
    r, g, b, a = rgba(colour)
    if factor <= 1:
        return (r * factor, g * factor, b * factor, a)
    t = factor - 1
    return (r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t, a)
