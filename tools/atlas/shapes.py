"""Drawing pieces shared by the sprites: glossy bodies, glyph shadows, coins, and the 3D ball."""

import math

from raster import WHITE, circle, clamp01, ellipse, hexcolor, polygon, rrect, star_points, vertical, with_alpha

GLYPH_SHADOW = 0.3


def glyph(c, shape, color=WHITE, shadow=GLYPH_SHADOW):
    """A flat glyph with a soft drop shadow, the look of every white icon."""
    if shadow:
        c.shadow(shape, blur=2.5, dy=2.5, alpha=shadow)
    c.fill(shape, color)


def gloss(c, shape, top, bottom, rim=None, rim_width=2.0, shine=0.22):
    """A body with a top-to-bottom gradient, a darker rim and a soft light band on its upper half."""
    x0, y0, x1, y1 = shape.box
    if rim:
        c.fill(shape, rim)
        body = shape.grown(-rim_width)
    else:
        body = shape
    c.fill(body, vertical(y0, top, y1, bottom))
    if shine:
        h = y1 - y0
        band = body & rrect((x0 + x1) / 2, y0 + h * 0.28, (x1 - x0) * 0.86, h * 0.42, h * 0.21)
        c.fill(band, vertical(y0, with_alpha(WHITE, shine), y0 + h * 0.5, with_alpha(WHITE, shine * 0.2)))


GOLD_TOP = hexcolor("fff07a")
GOLD_BOTTOM = hexcolor("ffb300")
GOLD_RIM = hexcolor("d98a00")


def coin(c, cx, cy, r):
    """A gold coin seen from the front, with an embossed star."""
    c.shadow(circle(cx, cy, r), blur=3, dy=3, alpha=0.3)
    c.fill(circle(cx, cy, r), hexcolor("c98200"))
    c.fill(circle(cx, cy, r * 0.87), vertical(cy - r, hexcolor("ffe45c"), cy + r, hexcolor("ffb000")))
    c.fill(circle(cx, cy, r * 0.7).outline(max(1.5, r * 0.06)), hexcolor("e39a00", 0.7))
    c.fill(polygon(star_points(cx, cy + r * 0.03, r * 0.42, r * 0.18)).grown(r * 0.03), hexcolor("fff4b0"))
    c.fill(ellipse(cx - r * 0.32, cy - r * 0.45, r * 0.32, r * 0.17), with_alpha(WHITE, 0.45))


def coin_stack(c, cx, bottom, count, rx=24.0):
    """Coins lying flat, stacked upwards from `bottom`."""
    ry = rx * 0.42
    step = rx * 0.3
    c.shadow(ellipse(cx, bottom + 2, rx * 1.05, ry), blur=3, dy=1, alpha=0.3)
    for i in range(count):
        y = bottom - i * step
        c.fill(ellipse(cx, y + step * 0.6, rx, ry), hexcolor("c98200"))
        c.fill(rrect(cx, y + step * 0.3, rx * 2, step * 0.6, 0), hexcolor("c98200"))
        c.fill(ellipse(cx, y, rx, ry), vertical(y - ry, hexcolor("ffe86a"), y + ry, hexcolor("ffb800")))
        c.fill(ellipse(cx, y, rx * 0.68, ry * 0.62).outline(1.5), hexcolor("e39a00", 0.6))


LIGHT = (-0.45, -0.62, 0.64)  # towards the light: up-left and in front
_LL = math.sqrt(sum(v * v for v in LIGHT))
LIGHT = tuple(v / _LL for v in LIGHT)


def ball(c, cx, cy, r, base, glossy=True, shade=1.0):
    """A shaded sphere; `base(nx, ny, nz)` gives its surface colour at a point of the unit sphere seen from
    the front (x right, y down, z towards the viewer)."""
    c.fill(ellipse(cx, cy + r * 0.98, r * 0.8, r * 0.16), with_alpha((0, 0, 0, 1), 0.28), soft=4)
    lx, ly, lz = LIGHT
    sqrt = math.sqrt

    def paint(x, y):
        nx, ny = (x - cx) / r, (y - cy) / r
        q = 1.0 - nx * nx - ny * ny
        nz = sqrt(q) if q > 0.0 else 0.0
        col = base(nx, ny, nz)
        diff = nx * lx + ny * ly + nz * lz
        diff = diff if diff > 0.0 else 0.0
        light = 0.42 + 0.68 * diff
        light = 1.0 + (light - 1.0) * shade
        # A cool bounce light along the lower rim keeps dark balls readable.
        bounce = 0.12 * clamp01(ny) * (1.0 - nz)
        recipe = 0.0
        if glossy:
            hz = nz * 2.0 * diff - lz  # reflection of the light towards the viewer
            recipe = clamp01(hz) ** 24 * 0.55
        return (min(1.0, col[0] * light + bounce * 0.6 + recipe), min(1.0, col[1] * light + bounce * 0.7 + recipe),
                min(1.0, col[2] * light + bounce + recipe), col[3])

    c.fill(circle(cx, cy, r), paint)
    if glossy:
        c.fill(ellipse(cx - r * 0.3, cy - r * 0.46, r * 0.36, r * 0.2), with_alpha(WHITE, 0.5), soft=r * 0.08)


def flat(color):
    return lambda nx, ny, nz: color
