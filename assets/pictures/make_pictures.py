# Draws the blue window background, the RUK logo and the clock's starfield (plus @2x copies) as PNG files.

# Only the standard library is used so the pictures can be rebuilt on a bare
# Debian machine; every "random" value comes from a seeded integer hash, so
# re-running the script reproduces the files byte for byte.

import math
import os
import struct
import sys
import zlib

SEED = 1995

BG_W, BG_H = 640, 450
LOGO_W, LOGO_H = 402, 85
# The logo is cut out of the same noise field at this spot, so when the logo is
# laid over the background at this position the two meet without a seam.
LOGO_AT = (168, 0)

SS = 4  # supersampling per axis for the letter edges

STARS_W, STARS_H = 131, 107
STAR_COUNT = 120


def write_png(path, width, height, rows):
    """rows: list of bytes objects, 3 bytes (RGB) per pixel."""
    raw = bytearray()
    stride = width * 3
    prev = bytes(stride)
    for row in rows:
        # "Up" filtering suits smooth noise far better than no filter and is
        # cheap to do in pure Python.
        raw.append(2)
        raw.extend((a - b) & 0xFF for a, b in zip(row, prev))
        prev = row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def lattice_value(ix, iy, layer):
    """Deterministic pseudo-random number in [0, 1) for a lattice point."""
    h = (ix * 374761393 + iy * 668265263 + layer * 2147483647 + SEED * 1274126177) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h = ((h ^ (h >> 16)) * 2246822519) & 0xFFFFFFFF
    h ^= h >> 15
    return (h & 0xFFFFFF) / float(0x1000000)


def fade(t):
    # Quintic easing keeps the noise free of visible grid creases.
    return t * t * t * (t * (t * 6 - 15) + 10)


def noise_grid(xs, ys, period, layer):
    """One octave of value noise sampled at every (x, y) of two coordinate lists.

    The grid is separable, so the horizontal lattice lookup is prepared once
    per octave and each row only blends two lattice rows: this keeps the pure
    Python loop fast enough for the 1280 x 900 picture.
    """
    cols = []
    for x in xs:
        u = x / period
        i = math.floor(u)
        cols.append((i, fade(u - i)))
    i_min = min(c[0] for c in cols)
    i_max = max(c[0] for c in cols) + 1
    cols = [(i - i_min, t) for i, t in cols]
    lattice_cache = {}

    def lattice_row(j):
        if j not in lattice_cache:
            lattice_cache[j] = [lattice_value(i, j, layer) for i in range(i_min, i_max + 1)]
        return lattice_cache[j]

    out = []
    for y in ys:
        v = y / period
        j = math.floor(v)
        ty = fade(v - j)
        r0 = lattice_row(j)
        r1 = lattice_row(j + 1)
        mixed = [a + (b - a) * ty for a, b in zip(r0, r1)]
        out.append([mixed[i] + (mixed[i + 1] - mixed[i]) * t for i, t in cols])
    return out


def fbm(xs, ys, period, octaves, layer, gain=0.5):
    total = [[0.0] * len(xs) for _ in ys]
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        grid = noise_grid(xs, ys, period / (2 ** o), layer * 16 + o)
        for row_t, row_g in zip(total, grid):
            for k, g in enumerate(row_g):
                row_t[k] += g * amp
        norm += amp
        amp *= gain
    return [[v / norm for v in row] for row in total]


def smoothstep(a, b, x):
    t = min(1.0, max(0.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


# Deep royal blue ramp from the darkest shade to the cloud tops. The tops
# stay dark enough for the red letters of the game (the board after the red
# bonus, the X count, the top-five table, the history heading) to read at
# three to one or better wherever they lie; what shows the marble is the
# blue, which the eye sees as bright long before it adds to the luminance.
BLUE_RAMP = [
    (0.00, (2, 5, 40)),
    (0.35, (5, 11, 88)),
    (0.60, (9, 19, 126)),
    (0.85, (12, 25, 152)),
    (1.00, (14, 28, 166)),
]


def ramp(t):
    t = min(1.0, max(0.0, t))
    for (t0, c0), (t1, c1) in zip(BLUE_RAMP, BLUE_RAMP[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            return tuple(a + (b - a) * k for a, b in zip(c0, c1))
    return BLUE_RAMP[-1][1]


def blue_texture(x0, y0, width, height, scale):
    """RGB float rows of the texture, for `width` x `height` output pixels that
    cover base-resolution coordinates starting at (x0, y0), `scale` output
    pixels per base pixel. Sampling at pixel centres makes the @2x picture the
    same image as the 1x one, only sharper."""
    xs = [x0 + (i + 0.5) / scale for i in range(width)]
    ys = [y0 + (j + 0.5) / scale for j in range(height)]
    clouds = fbm(xs, ys, 150.0, 6, layer=1)
    veins = fbm(xs, ys, 90.0, 4, layer=2)
    blotch = fbm(xs, ys, 230.0, 3, layer=3)
    rows = []
    for cr, vr, br in zip(clouds, veins, blotch):
        row = []
        for c, v, b in zip(cr, vr, br):
            # Stretch the clustered fbm values around their mean.
            t = 0.5 + (c - 0.5) * 1.9
            # Thin pale streaks where the second field crosses its middle give
            # the marble look without making the picture busy.
            t += 0.10 * max(0.0, 1.0 - abs(v - 0.5) * 14.0)
            r, g, bl = ramp(t)
            # Rare, soft darker patches.
            d = 1.0 - 0.30 * smoothstep(0.56, 0.72, b)
            row.append((r * d, g * d, bl * d))
        rows.append(row)
    return rows


def to_bytes(rows):
    out = []
    for row in rows:
        b = bytearray()
        for r, g, bl in row:
            b.append(max(0, min(255, int(r + 0.5))))
            b.append(max(0, min(255, int(g + 0.5))))
            b.append(max(0, min(255, int(bl + 0.5))))
        out.append(bytes(b))
    return out


# A mask is a list of Python ints, one per supersampled row, bit i = column i.
# Union, difference, shifting and dilation then become cheap integer
# operations.

def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def arc(cx, cy, rx, ry, a0, a1, steps=40):
    """Points along an ellipse arc; angles in degrees, y grows downwards."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps)))
            for k in range(steps + 1)]


def glyph_R():
    w, h, st, bow, t = 66, 60, 19, 36, 13
    r = bow / 2
    xc = w - r - 1
    add = [rect(0, 0, st, h),
           [(0, 0), (xc, 0)] + arc(xc, r, r, r, -90, 90) + [(0, bow)],
           [(30, bow - 3), (50, bow - 3), (w + 1, h), (w - 21, h)]]
    ri = r - t
    sub = [[(st, t), (xc, t)] + arc(xc, r, ri, ri, -90, 90) + [(st, bow - t)]]
    return add, sub, w


def glyph_U():
    w, h, st = 64, 60, 19
    r = w / 2
    yc = h - r
    add = [[(0, 0), (st, 0), (st, yc)] + arc(w / 2, yc, r - st, r - st, 180, 0) +
           [(w - st, yc), (w - st, 0), (w, 0), (w, yc)] + arc(w / 2, yc, r, r, 0, 180)]
    return add, [], w


def glyph_K():
    w, h, st = 64, 60, 19
    add = [rect(0, 0, st, h),
           [(st - 1, 25), (w - 23, 0), (w + 1, 0), (st - 1, 49)],
           [(st + 4, 36), (st + 17, 24), (w + 1, h), (w - 21, h)]]
    return add, [], w


def glyph_X():
    w, h, d = 30, 30, 6
    add = [[(0, d), (d, 0), (w, h - d), (w - d, h)],
           [(w - d, 0), (w, d), (d, h), (0, h - d)]]
    return add, [], w


def glyph_O():
    w = 30
    add = [arc(w / 2, w / 2, w / 2, w / 2, 0, 360, 64)]
    sub = [arc(w / 2, w / 2, w / 2 - 7, w / 2 - 7, 0, 360, 64)]
    return add, sub, w


def raster_polygon(poly, rows, width):
    """Even-odd scan conversion at subsample centres, OR-ed into rows."""
    n = len(poly)
    ys = [p[1] for p in poly]
    y_lo = max(0, int(math.floor(min(ys))))
    y_hi = min(len(rows) - 1, int(math.ceil(max(ys))))
    for j in range(y_lo, y_hi + 1):
        yc = j + 0.5
        xs = []
        for k in range(n):
            (xa, ya), (xb, yb) = poly[k], poly[(k + 1) % n]
            if (ya <= yc < yb) or (yb <= yc < ya):
                xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
        xs.sort()
        bits = 0
        for a, b in zip(xs[0::2], xs[1::2]):
            i0 = max(0, math.ceil(a - 0.5))
            i1 = min(width, math.ceil(b - 0.5))
            if i1 > i0:
                bits |= ((1 << (i1 - i0)) - 1) << i0
        rows[j] |= bits


def shift(mask, dx, dy, width):
    full = (1 << width) - 1
    h = len(mask)
    out = [0] * h
    for j in range(h):
        src = j - dy
        if 0 <= src < h:
            v = mask[src]
            out[j] = ((v << dx) if dx >= 0 else (v >> -dx)) & full
    return out


def union(*masks):
    out = list(masks[0])
    for m in masks[1:]:
        out = [a | b for a, b in zip(out, m)]
    return out


def minus(a, b):
    return [x & ~y for x, y in zip(a, b)]


def dilate(mask, radius, width):
    """Dilation by a disc, built from horizontal runs of varying half-width."""
    full = (1 << width) - 1
    h = len(mask)
    cache = {}

    def hrun(j, w):
        key = (j, w)
        if key not in cache:
            v = mask[j]
            acc = v
            for k in range(1, w + 1):
                acc |= (v << k) | (v >> k)
            cache[key] = acc & full
        return cache[key]

    out = [0] * h
    for j in range(h):
        acc = 0
        for dy in range(-radius, radius + 1):
            src = j + dy
            if 0 <= src < h and mask[src]:
                acc |= hrun(src, int(math.sqrt(radius * radius - dy * dy)))
        out[j] = acc
    return out


def coverage(mask, width, height):
    """Fraction of covered subsamples for every output pixel."""
    sub_w = width * SS
    area = float(SS * SS)
    out = []
    for py in range(height):
        counts = [0] * width
        for j in range(py * SS, py * SS + SS):
            v = mask[j]
            if not v:
                continue
            s = format(v, "0%db" % sub_w)[::-1]
            for px in range(width):
                c = s.count("1", px * SS, px * SS + SS)
                if c:
                    counts[px] += c
        out.append([c / area for c in counts])
    return out


def box_blur(grid, radius, passes=2):
    h, w = len(grid), len(grid[0])
    for _ in range(passes):
        tmp = []
        for row in grid:
            acc = []
            for x in range(w):
                lo, hi = max(0, x - radius), min(w, x + radius + 1)
                acc.append(sum(row[lo:hi]) / (2 * radius + 1))
            tmp.append(acc)
        grid = []
        for y in range(h):
            lo, hi = max(0, y - radius), min(h, y + radius + 1)
            grid.append([sum(tmp[k][x] for k in range(lo, hi)) / (2 * radius + 1) for x in range(w)])
    return grid


def lerp(c0, c1, a):
    return tuple(p + (q - p) * a for p, q in zip(c0, c1))


# Face gradient from pale lemon at the top to deep gold at the foot.
FACE_RAMP = [(0.0, (255, 250, 178)), (0.45, (255, 214, 40)), (1.0, (214, 132, 0))]


def face_colour(t):
    t = min(1.0, max(0.0, t))
    for (t0, c0), (t1, c1) in zip(FACE_RAMP, FACE_RAMP[1:]):
        if t <= t1:
            return lerp(c0, c1, (t - t0) / (t1 - t0))
    return FACE_RAMP[-1][1]


def draw_logo(scale):
    width, height = LOGO_W * scale, LOGO_H * scale
    k = scale * SS  # subsamples per logo unit
    sub_w, sub_h = width * SS, height * SS
    face = [0] * sub_h

    top, cap = 11.0, 60.0
    slant = 0.16  # italic lean, in x per unit of height
    # Big letters RUK flanked by a small X and O, the game's two marks.
    layout = [glyph_X, glyph_R, glyph_U, glyph_K, glyph_O]
    gaps = [20, 13, 13, 20]
    pieces = []
    x = 0.0
    for n, fn in enumerate(layout):
        add, sub, w = fn()
        small = fn in (glyph_X, glyph_O)
        dy = top + (cap - 30) / 2 if small else top
        pieces.append((add, sub, x, dy))
        x += w + (gaps[n] if n < len(gaps) else 0)
    total_w = x + slant * cap
    x_off = (LOGO_W - total_w) / 2 - 2  # the extrusion pushes weight right

    def place(poly, px, py):
        out = []
        for (gx, gy) in poly:
            yy = gy + py
            xx = gx + px + x_off + slant * (top + cap - yy)
            out.append((xx * k, yy * k))
        return out

    for add, sub, px, py in pieces:
        m = [0] * sub_h
        for poly in add:
            raster_polygon(place(poly, px, py), m, sub_w)
        h = [0] * sub_h
        for poly in sub:
            raster_polygon(place(poly, px, py), h, sub_w)
        face = union(face, minus(m, h))

    depth = 4 * k
    extrude = union(*[shift(face, d, d, sub_w) for d in range(1, depth + 1)])
    solid = union(face, extrude)
    outline = dilate(solid, 2 * k, sub_w)
    rim = dilate(face, max(1, k // 2 + k // 4), sub_w)
    bevel = max(1, int(1.3 * k))
    light = minus(face, shift(face, bevel, bevel, sub_w))
    dark = minus(face, shift(face, -bevel, -bevel, sub_w))
    shadow_mask = shift(outline, 3 * k, 4 * k, sub_w)

    c_out = coverage(outline, width, height)
    c_ext = coverage(extrude, width, height)
    c_rim = coverage(rim, width, height)
    c_face = coverage(face, width, height)
    c_light = coverage(light, width, height)
    c_dark = coverage(dark, width, height)
    c_shadow = box_blur(coverage(shadow_mask, width, height), 2 * scale)

    bg = blue_texture(LOGO_AT[0], LOGO_AT[1], width, height, scale)
    rows = []
    for py in range(height):
        yy = (py + 0.5) / scale
        t = (yy - top) / cap
        fc = face_colour(t)
        ec = lerp((196, 112, 0), (112, 52, 0), min(1.0, max(0.0, t)))
        row = []
        for px in range(width):
            col = bg[py][px]
            col = lerp(col, (0, 0, 24), 0.6 * c_shadow[py][px])
            col = lerp(col, (12, 10, 40), c_out[py][px])
            col = lerp(col, ec, c_ext[py][px])
            col = lerp(col, (84, 40, 0), c_rim[py][px])
            col = lerp(col, fc, c_face[py][px])
            col = lerp(col, (255, 255, 236), 0.85 * c_light[py][px])
            col = lerp(col, (176, 96, 0), 0.7 * c_dark[py][px])
            row.append(col)
        rows.append(row)
    return to_bytes(rows)


def draw_starfield(scale):
    """A black sky with scattered white and grey points. Every star is a small
    soft spot placed in base-resolution coordinates, so the @2x picture shows
    the same sky with rounder stars."""
    width, height = STARS_W * scale, STARS_H * scale
    sky = [[0.0] * width for _ in range(height)]
    for n in range(STAR_COUNT):
        x = lattice_value(n, 0, 40) * STARS_W
        y = lattice_value(n, 1, 40) * STARS_H
        # Most stars are dim grey points; a few are bright and a little larger.
        pick = lattice_value(n, 2, 40)
        if pick > 0.92:
            level, sigma = 1.0, 0.75
        elif pick > 0.65:
            level, sigma = 0.55 + 0.35 * lattice_value(n, 3, 40), 0.5
        else:
            level, sigma = 0.25 + 0.3 * lattice_value(n, 3, 40), 0.42
        reach = int(math.ceil(3 * sigma * scale)) + 1
        cx, cy = x * scale, y * scale
        for py in range(max(0, int(cy) - reach), min(height, int(cy) + reach + 1)):
            for px in range(max(0, int(cx) - reach), min(width, int(cx) + reach + 1)):
                d2 = ((px + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2) / (scale * scale)
                sky[py][px] += level * math.exp(-d2 / (2 * sigma * sigma))
    rows = []
    for line in sky:
        row = []
        for v in line:
            g = 255.0 * min(1.0, v)
            # A faint blue cast in the dim light keeps the grey points from looking flat.
            row.append((g * 0.96, g * 0.97, min(255.0, g * 1.02)))
        rows.append(row)
    return to_bytes(rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for scale, suffix in ((1, ""), (2, "@2x")):
        rows = to_bytes(blue_texture(0, 0, BG_W * scale, BG_H * scale, scale))
        write_png(os.path.join(here, "background%s.png" % suffix), BG_W * scale, BG_H * scale, rows)
        write_png(os.path.join(here, "logo%s.png" % suffix), LOGO_W * scale, LOGO_H * scale, draw_logo(scale))
        write_png(os.path.join(here, "starfield%s.png" % suffix), STARS_W * scale, STARS_H * scale,
                  draw_starfield(scale))
    return 0


if __name__ == "__main__":
    sys.exit(main())
