"""Packs frames into one sheet picture and writes our JSON frame list for it."""

import json

from .raster import Picture

PADDING = 2  # each frame's edge pixels are repeated this far out, so filtering never reads a neighbour


def _trim(picture):
    """The opaque rectangle of a picture: (x, y, w, h); the whole picture when nothing is transparent."""
    w, h = picture.width, picture.height
    alpha = picture.px[3::4]
    rows = [y for y in range(h) if any(alpha[y * w + x] > 0.002 for x in range(w))]
    if not rows:
        return 0, 0, 1, 1
    cols = [x for x in range(w) if any(alpha[y * w + x] > 0.002 for y in rows)]
    # one transparent pixel is kept around the art, so the repeated edge is clear, not a streak
    x0, y0 = max(0, cols[0] - 1), max(0, rows[0] - 1)
    x1, y1 = min(w, cols[-1] + 2), min(h, rows[-1] + 2)
    return x0, y0, x1 - x0, y1 - y0


def _extruded(picture):
    """The picture with PADDING pixels around it, copied from its nearest edge pixel."""
    p = PADDING
    out = Picture(picture.width + 2 * p, picture.height + 2 * p)
    for y in range(out.height):
        sy = min(max(y - p, 0), picture.height - 1)
        for x in range(out.width):
            sx = min(max(x - p, 0), picture.width - 1)
            s = (sy * picture.width + sx) * 4
            k = (y * out.width + x) * 4
            out.px[k:k + 4] = picture.px[s:s + 4]
    return out


def pack(frames, sheet_width):
    """frames: list of (name, picture, trim). Returns (sheet picture, frame entries) with shelves packed tallest
    first; the sheet is as high as it needs to be."""
    items = []
    for name, picture, trim in frames:
        x, y, w, h = _trim(picture) if trim else (0, 0, picture.width, picture.height)
        items.append((name, picture, (x, y, w, h)))
    order = sorted(items, key=lambda it: (-it[2][3], it[0]))
    placed, shelf_x, shelf_y, shelf_h = {}, 0, 0, 0
    for name, picture, (x, y, w, h) in order:
        bw, bh = w + 2 * PADDING, h + 2 * PADDING
        if shelf_x + bw > sheet_width:
            shelf_x, shelf_y, shelf_h = 0, shelf_y + shelf_h, 0
        placed[name] = (shelf_x, shelf_y)
        shelf_x += bw
        shelf_h = max(shelf_h, bh)
    sheet = Picture(sheet_width, shelf_y + shelf_h)
    entries = {}
    for name, picture, (x, y, w, h) in items:
        px, py = placed[name]
        sheet.draw(_extruded(picture.crop(x, y, w, h)), px, py)
        entry = {"x": px + PADDING, "y": py + PADDING, "w": w, "h": h}
        if (w, h) != (picture.width, picture.height):
            # centre of the kept rectangle against the untrimmed centre, y up
            entry["offsetX"] = (x + w / 2) - picture.width / 2
            entry["offsetY"] = picture.height / 2 - (y + h / 2)
            entry["sourceW"], entry["sourceH"] = picture.width, picture.height
        entries[name] = entry
    return sheet, entries


def frame_list_text(texture, entries):
    body = {"texture": texture, "frames": {name: entries[name] for name in sorted(entries)}}
    return json.dumps(body, indent=1, sort_keys=False) + "\n"
