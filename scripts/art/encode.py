"""PNG and baseline JPEG writers (standard library only)."""

import math
import struct
import zlib


# -- PNG -------------------------------------------------------------------------------------------------------

def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filtered_rows(raw, width, height, bpp):
    """Each row with the filter that gives the smallest sum of magnitudes (the usual heuristic)."""
    stride = width * bpp
    out = bytearray()
    previous = bytes(stride)
    for y in range(height):
        row = raw[y * stride:(y + 1) * stride]
        candidates = []
        for kind in range(5):
            f = bytearray(stride)
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                up = previous[i]
                if kind == 0:
                    pred = 0
                elif kind == 1:
                    pred = left
                elif kind == 2:
                    pred = up
                elif kind == 3:
                    pred = (left + up) >> 1
                else:
                    pred = _paeth(left, up, previous[i - bpp] if i >= bpp else 0)
                f[i] = (row[i] - pred) & 0xFF
            candidates.append((sum(v if v < 128 else 256 - v for v in f), kind, f))
        _, kind, f = min(candidates, key=lambda c: (c[0], c[1]))
        out.append(kind)
        out += f
        previous = row
    return bytes(out)


def png_bytes(width, height, rgba):
    """An 8-bit PNG of straight-alpha RGBA rows; written as RGB when every pixel is opaque."""
    opaque = all(rgba[i] == 255 for i in range(3, len(rgba), 4))
    if opaque:
        raw = bytes(b for i, b in enumerate(rgba) if i % 4 != 3)
        bpp, colour_type = 3, 2
    else:
        # fully transparent pixels carry no colour: zero them so they compress
        raw = bytearray(rgba)
        for i in range(0, len(raw), 4):
            if raw[i + 3] == 0:
                raw[i] = raw[i + 1] = raw[i + 2] = 0
        raw = bytes(raw)
        bpp, colour_type = 4, 6
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = zlib.compress(_filtered_rows(raw, width, height, bpp), 9)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


# -- JPEG (baseline, 4:4:4, the example tables of ITU-T T.81 annex K) ---------------------------------------------

_LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
           14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
           49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
_CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
             47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
_ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
           14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39,
           46, 53, 60, 61, 54, 47, 55, 62, 63]
_DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
_DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
_AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435"
    "363738393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798"
    "999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4"
    "f5f6f7f8f9fa"))
_AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a26272829"
    "2a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495"
    "969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3"
    "f4f5f6f7f8f9fa"))


def _codes(table):
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def _scaled(table, quality):
    scale = 5000 / quality if quality < 50 else 200 - quality * 2
    return [min(255, max(1, (q * scale + 50) // 100)) for q in table]


_COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]


def _dct(block):
    """The 8x8 forward DCT, separable."""
    rows = [[0.0] * 8 for _ in range(8)]
    for y in range(8):
        line = block[y * 8:(y + 1) * 8]
        for u in range(8):
            rows[y][u] = sum(line[x] * _COS[u][x] for x in range(8)) * (math.sqrt(0.5) if u == 0 else 1.0) / 2
    out = [0.0] * 64
    for u in range(8):
        for v in range(8):
            out[v * 8 + u] = sum(rows[y][u] * _COS[v][y] for y in range(8)) * (math.sqrt(0.5) if v == 0 else 1.0) / 2
    return out


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, code, length):
        self.acc = (self.acc << length) | code
        self.n += length
        while self.n >= 8:
            self.n -= 8
            byte = (self.acc >> self.n) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.acc &= (1 << self.n) - 1

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)


def _magnitude(v):
    size = 0 if v == 0 else int(abs(v)).bit_length()
    bits = v if v >= 0 else v + (1 << size) - 1
    return size, bits


def jpeg_bytes(width, height, rgba, quality=90):
    """A baseline JPEG (no alpha). Identical blocks are transformed once, so flat pictures encode quickly."""
    tables = [_scaled(_LUMA_Q, quality), _scaled(_CHROMA_Q, quality)]
    dc_codes = [_codes(_DC_LUMA), _codes(_DC_CHROMA)]
    ac_codes = [_codes(_AC_LUMA), _codes(_AC_CHROMA)]
    planes = [[0.0] * (width * height) for _ in range(3)]
    for i in range(width * height):
        r, g, b = rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]
        planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
        planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
        planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b
    memo = {}
    bits = _Bits()
    previous_dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for c in range(3):
                block = tuple(planes[c][min(by + y, height - 1) * width + min(bx + x, width - 1)]
                              for y in range(8) for x in range(8))
                key = (c, block)
                if key not in memo:
                    coeffs = _dct(block)
                    q = tables[0 if c == 0 else 1]
                    memo[key] = [int(round(coeffs[_ZIGZAG[k]] / q[_ZIGZAG[k]])) for k in range(64)]
                zz = memo[key]
                t = 0 if c == 0 else 1
                size, value = _magnitude(zz[0] - previous_dc[c])
                previous_dc[c] = zz[0]
                bits.put(*dc_codes[t][size])
                if size:
                    bits.put(value, size)
                run = 0
                for k in range(1, 64):
                    if zz[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.put(*ac_codes[t][0xF0])
                        run -= 16
                    size, value = _magnitude(zz[k])
                    bits.put(*ac_codes[t][(run << 4) | size])
                    bits.put(value, size)
                    run = 0
                if run:
                    bits.put(*ac_codes[t][0x00])
    bits.flush()

    def segment(marker, data):
        return struct.pack(">BBH", 0xFF, marker, len(data) + 2) + data

    out = bytearray(b"\xff\xd8")
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for t, q in enumerate(tables):
        out += segment(0xDB, bytes([t]) + bytes(q[_ZIGZAG[k]] for k in range(64)))
    out += segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls, t, table in ((0, 0, _DC_LUMA), (1, 0, _AC_LUMA), (0, 1, _DC_CHROMA), (1, 1, _AC_CHROMA)):
        out += segment(0xC4, bytes([(cls << 4) | t]) + bytes(table[0]) + bytes(table[1]))
    out += segment(0xDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += bits.out
    out += b"\xff\xd9"
    return bytes(out)
