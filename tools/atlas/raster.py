"""A small anti-aliased rasteriser for the UI atlas: shapes are signed distance functions in pixels
(negative inside), filled with a colour or a paint function and composited with premultiplied alpha.

Coordinates are image pixels, x right and y down, pixel (i, j) covering [i, i+1) x [j, j+1); a shape's
edge is smoothed over one pixel, so every sprite comes out anti-aliased without supersampling.
"""

import math

INF = float("inf")


def clamp01(t):
    return 0.0 if t < 0.0 else 1.0 if t > 1.0 else t


def smoothstep(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def hexcolor(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t,
            a[3] + (b[3] - a[3]) * t)


def with_alpha(c, alpha):
    return (c[0], c[1], c[2], alpha)


def scaled(c, f):
    """The colour made lighter (f > 1) or darker (f < 1), alpha kept."""
    return (min(1.0, c[0] * f), min(1.0, c[1] * f), min(1.0, c[2] * f), c[3])


WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)


class Shape:
    """A signed distance function d(x, y) with the box (x0, y0, x1, y1) outside which it is positive."""

    __slots__ = ("d", "box")

    def __init__(self, d, box):
        self.d = d
        self.box = box

    def moved(self, dx, dy):
        f = self.d
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def grown(self, r):
        """Every edge pushed out by r (shrunk for negative r); corners round off."""
        f = self.d
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def outline(self, width):
        """A band of the given width centred on the edge."""
        f = self.d
        h = width * 0.5
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(f(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def __or__(self, other):
        f, g = self.d, other.d
        a, b = self.box, other.box
        return Shape(lambda x, y: min(f(x, y), g(x, y)),
                     (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])))

    def __and__(self, other):
        f, g = self.d, other.d
        a, b = self.box, other.box
        return Shape(lambda x, y: max(f(x, y), g(x, y)),
                     (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))

    def __sub__(self, other):
        f, g = self.d, other.d
        return Shape(lambda x, y: max(f(x, y), -g(x, y)), self.box)


def circle(cx, cy, r):
    hypot = math.hypot
    return Shape(lambda x, y: hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    """Close to a true distance near the edge, which is all smoothing needs."""
    m = min(rx, ry)
    hypot = math.hypot
    return Shape(lambda x, y: (hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * m,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rrect(cx, cy, w, h, r):
    """A rectangle w x h centred on (cx, cy) with corners rounded by r."""
    hw, hh = w * 0.5, h * 0.5
    r = min(r, hw, hh)
    ex, ey = hw - r, hh - r
    hypot = math.hypot

    def d(x, y):
        qx = abs(x - cx) - ex
        qy = abs(y - cy) - ey
        if qx > 0.0 and qy > 0.0:
            return hypot(qx, qy) - r
        return (qx if qx > qy else qy) - r

    return Shape(d, (cx - hw, cy - hh, cx + hw, cy + hh))


def capsule(ax, ay, bx, by, r):
    """A line from a to b with round ends, r thick on each side."""
    vx, vy = bx - ax, by - ay
    vv = vx * vx + vy * vy or 1e-9
    hypot = math.hypot

    def d(x, y):
        px, py = x - ax, y - ay
        t = (px * vx + py * vy) / vv
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return hypot(px - vx * t, py - vy * t) - r

    return Shape(d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(points):
    """Any simple polygon; the inside is found by crossings, the distance is to the nearest edge."""
    pts = [(float(x), float(y)) for x, y in points]
    edges = []
    for i, (ax, ay) in enumerate(pts):
        bx, by = pts[(i + 1) % len(pts)]
        vx, vy = bx - ax, by - ay
        edges.append((ax, ay, bx, by, vx, vy, vx * vx + vy * vy or 1e-9))
    sqrt = math.sqrt

    def d(x, y):
        best = INF
        inside = False
        for ax, ay, bx, by, vx, vy, vv in edges:
            px, py = x - ax, y - ay
            t = (px * vx + py * vy) / vv
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            dx, dy = px - vx * t, py - vy * t
            dd = dx * dx + dy * dy
            if dd < best:
                best = dd
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (by - ay):
                inside = not inside
        dist = sqrt(best)
        return -dist if inside else dist

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def star_points(cx, cy, outer, inner, points=5, turn=0.0):
    out = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + turn
        r = outer if i % 2 == 0 else inner
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def halfplane(nx, ny, c):
    """The side where nx * x + ny * y < c; (nx, ny) must have length 1."""
    return Shape(lambda x, y: nx * x + ny * y - c, (-INF, -INF, INF, INF))


def wedge(cx, cy, a0, a1):
    """The angles a0..a1 seen from (cx, cy), a span below pi (radians; y is down, so angles grow
    clockwise on screen)."""
    c0, s0 = math.cos(a0), math.sin(a0)
    c1, s1 = math.cos(a1), math.sin(a1)

    def d(x, y):
        px, py = x - cx, y - cy
        return -min(c0 * py - s0 * px, px * s1 - py * c1)

    return Shape(d, (-INF, -INF, INF, INF))


def arc(cx, cy, r, width, a0, a1, round_ends=True):
    """A band along a circle from angle a0 to a1 (radians, clockwise on screen), any length."""
    hw = width * 0.5
    span = (a1 - a0) % (2 * math.pi) or 2 * math.pi
    mid = a0 + span * 0.5
    hypot, atan2, cos, sin = math.hypot, math.atan2, math.cos, math.sin
    ends = [(cx + r * cos(a0), cy + r * sin(a0)), (cx + r * cos(a1), cy + r * sin(a1))]

    def d(x, y):
        ang = atan2(y - cy, x - cx)
        off = (ang - mid + math.pi) % (2 * math.pi) - math.pi
        if abs(off) <= span * 0.5:
            return abs(hypot(x - cx, y - cy) - r) - hw
        e = min(hypot(x - ex, y - ey) for ex, ey in ends)
        return e - hw if round_ends else max(e, abs(hypot(x - cx, y - cy) - r)) - hw

    g = r + hw
    return Shape(d, (cx - g, cy - g, cx + g, cy + g))


# Paints: a colour tuple, or a function (x, y) -> colour.

def linear(x0, y0, c0, x1, y1, c1):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1e-9

    def paint(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / ll
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return (c0[0] + (c1[0] - c0[0]) * t, c0[1] + (c1[1] - c0[1]) * t, c0[2] + (c1[2] - c0[2]) * t,
                c0[3] + (c1[3] - c0[3]) * t)

    return paint


def vertical(y0, c0, y1, c1):
    return linear(0.0, y0, c0, 0.0, y1, c1)


def radial(cx, cy, r, c0, c1):
    hypot = math.hypot

    def paint(x, y):
        t = hypot(x - cx, y - cy) / r
        t = 1.0 if t > 1.0 else t
        return (c0[0] + (c1[0] - c0[0]) * t, c0[1] + (c1[1] - c0[1]) * t, c0[2] + (c1[2] - c0[2]) * t,
                c0[3] + (c1[3] - c0[3]) * t)

    return paint


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        n = width * height
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def fill(self, shape, paint, soft=0.0, opacity=1.0):
        """Composites the shape over the canvas. With `soft` the edge fades over that many pixels on
        each side (shadows and glows); otherwise over one pixel (anti-aliasing)."""
        x0, y0, x1, y1 = shape.box
        pad = soft + 1.0
        ix0 = max(0, int(math.floor(x0 - pad)))
        iy0 = max(0, int(math.floor(y0 - pad)))
        ix1 = min(self.width, int(math.ceil(x1 + pad)))
        iy1 = min(self.height, int(math.ceil(y1 + pad)))
        d = shape.d
        constant = not callable(paint)
        if constant:
            pr, pg, pb, pa = paint
        R, G, B, A = self.r, self.g, self.b, self.a
        w = self.width
        for j in range(iy0, iy1):
            py = j + 0.5
            row = j * w
            for i in range(ix0, ix1):
                px = i + 0.5
                dist = d(px, py)
                if soft > 0.0:
                    if dist >= soft:
                        continue
                    t = (soft - dist) / (2.0 * soft)
                    cov = 1.0 if t >= 1.0 else t * t * (3.0 - 2.0 * t)
                else:
                    if dist >= 0.5:
                        continue
                    cov = 1.0 if dist <= -0.5 else 0.5 - dist
                if not constant:
                    pr, pg, pb, pa = paint(px, py)
                sa = pa * cov * opacity
                if sa <= 0.0:
                    continue
                k = row + i
                inv = 1.0 - sa
                R[k] = pr * sa + R[k] * inv
                G[k] = pg * sa + G[k] * inv
                B[k] = pb * sa + B[k] * inv
                A[k] = sa + A[k] * inv

    def shadow(self, shape, blur=4.0, dy=3.0, alpha=0.3, color=BLACK, dx=0.0):
        self.fill(shape.moved(dx, dy), with_alpha(color, alpha), soft=blur)

    def bleed(self, passes=2):
        """Gives see-through pixels the colour of their visible neighbours, so filtering at the edge of a
        sprite blends towards its own colour instead of black."""
        w, h = self.width, self.height
        R, G, B, A = self.r, self.g, self.b, self.a
        # Work on straight colour; see-through pixels carry colour with zero alpha afterwards.
        cr = [R[k] / A[k] if A[k] > 0 else 0.0 for k in range(w * h)]
        cg = [G[k] / A[k] if A[k] > 0 else 0.0 for k in range(w * h)]
        cb = [B[k] / A[k] if A[k] > 0 else 0.0 for k in range(w * h)]
        known = [A[k] > 0 for k in range(w * h)]
        for _ in range(passes):
            fresh = []
            for j in range(h):
                for i in range(w):
                    k = j * w + i
                    if known[k]:
                        continue
                    n = sr = sg = sb = 0.0
                    for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                        ii, jj = i + di, j + dj
                        if 0 <= ii < w and 0 <= jj < h and known[jj * w + ii]:
                            q = jj * w + ii
                            sr += cr[q]
                            sg += cg[q]
                            sb += cb[q]
                            n += 1
                    if n:
                        fresh.append((k, sr / n, sg / n, sb / n))
            for k, r_, g_, b_ in fresh:
                cr[k], cg[k], cb[k] = r_, g_, b_
                known[k] = True
        self.straight = (cr, cg, cb)

    def rgba8(self):
        """Straight (not premultiplied) 8-bit RGBA rows, top row first."""
        out = bytearray(self.width * self.height * 4)
        R, G, B, A = self.r, self.g, self.b, self.a
        straight = getattr(self, "straight", None)
        for k in range(self.width * self.height):
            a = A[k]
            if straight:
                r, g, b = straight[0][k], straight[1][k], straight[2][k]
            elif a > 0:
                r, g, b = R[k] / a, G[k] / a, B[k] / a
            else:
                r = g = b = 0.0
            o = 4 * k
            out[o] = int(clamp01(r) * 255.0 + 0.5)
            out[o + 1] = int(clamp01(g) * 255.0 + 0.5)
            out[o + 2] = int(clamp01(b) * 255.0 + 0.5)
            out[o + 3] = int(clamp01(a) * 255.0 + 0.5)
        return bytes(out)
