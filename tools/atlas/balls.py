"""The pictures of the ball skins, one per row of the skin table ("ball_icon_01" ... "ball_icon_47"),
drawn as shaded balls with the pattern of their family."""

import math

from raster import (WHITE, arc, capsule, circle, clamp01, ellipse, hexcolor, mix, polygon, rrect, star_points,
                    vertical, with_alpha)
from shapes import GOLD_BOTTOM, GOLD_TOP, ball, flat

CX, CY, R = 64.0, 60.0, 48.0
SIZE = 128


def plain(colour):
    return lambda c: ball(c, CX, CY, R, flat(hexcolor(colour)))


def candy(a, b):
    ca, cb = hexcolor(a), hexcolor(b)

    def base(nx, ny, nz):
        ang = math.atan2(ny, nx)
        rad = math.sqrt(nx * nx + ny * ny)
        return ca if math.sin(ang * 3 + rad * 7.0) > 0 else cb

    return lambda c: ball(c, CX, CY, R, base)


def sun(core, ray):
    def draw(c):
        for i in range(12):
            a = i * math.pi / 6
            tip = (CX + math.cos(a) * 62, CY + math.sin(a) * 58)
            left = (CX + math.cos(a - 0.16) * 40, CY + math.sin(a - 0.16) * 40)
            right = (CX + math.cos(a + 0.16) * 40, CY + math.sin(a + 0.16) * 40)
            c.fill(polygon([left, tip, right]).grown(1.5), hexcolor(ray))
        inner = hexcolor(core)
        ball(c, CX, CY, 40, lambda nx, ny, nz: mix(hexcolor("fff6a0"), inner, clamp01(math.hypot(nx, ny))))

    return draw


def emblem_ball(colour, emblem, emblem_colour=WHITE):
    def draw(c):
        ball(c, CX, CY, R, flat(hexcolor(colour)))
        shape = emblem()
        c.shadow(shape, blur=2, dy=2, alpha=0.3)
        c.fill(shape, emblem_colour)

    return draw


def star_emblem():
    return polygon(star_points(CX, CY + 2, 26, 11)).grown(2)


def note_emblem():
    head = ellipse(CX - 8, CY + 16, 11, 8)
    stem = rrect(CX + 1, CY - 4, 5, 40, 2)
    flag = polygon([(CX - 1, CY - 24), (CX + 20, CY - 12), (CX + 18, CY - 4), (CX - 1, CY - 14)])
    return head | stem | flag


def crown_emblem():
    return (polygon([(CX - 24, CY + 12), (CX - 28, CY - 14), (CX - 12, CY - 2), (CX, CY - 22), (CX + 12, CY - 2),
                     (CX + 28, CY - 14), (CX + 24, CY + 12)]).grown(1.5) | rrect(CX, CY + 15, 48, 9, 3))


def flower_emblem():
    petals = None
    for i in range(6):
        a = i * math.pi / 3
        p = circle(CX + math.cos(a) * 14, CY + math.sin(a) * 14, 10)
        petals = p if petals is None else petals | p
    return petals


def fruit_orange(c):
    peel, light = hexcolor("f7860f"), hexcolor("ffb347")
    ball(c, CX, CY, R, lambda nx, ny, nz: mix(light, peel, clamp01(math.hypot(nx, ny))))
    c.fill(ellipse(CX + 10, CY - R + 4, 12, 6), hexcolor("3fbf4a"))
    c.fill(capsule(CX + 1, CY - R + 6, CX + 3, CY - R - 4, 2.2), hexcolor("7a4a1a"))


def fruit_melon(c):
    dark, light = hexcolor("1f8a3a"), hexcolor("5fd06a")

    def base(nx, ny, nz):
        stripe = math.sin(math.atan2(nx, nz + 1e-6) * 9)
        return dark if stripe > 0.2 else light

    ball(c, CX, CY, R, base)


def planet(colour, ring_colour):
    body = hexcolor(colour)
    band = hexcolor(ring_colour)

    def draw(c):
        back = ellipse(CX, CY + 4, 57, 14).outline(6)
        c.fill(back & ellipse(CX, CY - 6, 70, 20), with_alpha(band, 0.7))
        ball(c, CX, CY, 40, lambda nx, ny, nz: mix(body, mix(body, WHITE, 0.35), clamp01(0.5 - ny * 0.8)))
        front = ellipse(CX, CY + 4, 57, 14).outline(6) - ellipse(CX, CY - 10, 70, 24)
        c.fill(front, band)

    return draw


def moon(colour, crater):
    body, spot = hexcolor(colour), hexcolor(crater)
    craters = [(-0.3, -0.2, 0.22), (0.35, 0.15, 0.16), (-0.05, 0.45, 0.13), (0.25, -0.45, 0.1)]

    def base(nx, ny, nz):
        for x, y, r in craters:
            if (nx - x) ** 2 + (ny - y) ** 2 < r * r:
                return spot
        return body

    return lambda c: ball(c, CX, CY, R, base, glossy=False)


def _pentagons():
    """The black patches of a football as spherical pentagons: one facing the viewer and five around it,
    each given by the normals of its five edges."""

    def unit(v):
        n = math.sqrt(sum(a * a for a in v))
        return tuple(a / n for a in v)

    def cross(a, b):
        return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])

    centres = [((0.0, 0.0, 1.0), 0.0)]
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        centres.append((unit((math.cos(a) * 0.9, math.sin(a) * 0.9, 0.45)), a + math.pi))
    patches = []
    for c, turn in centres:
        t1 = unit(cross(c, (0.0, 1.0, 0.0)) if abs(c[1]) < 0.9 else cross(c, (1.0, 0.0, 0.0)))
        t2 = cross(c, t1)
        corners = []
        for k in range(5):
            th = turn + k * 2 * math.pi / 5
            corners.append(unit(tuple(c[i] + 0.36 * (math.cos(th) * t1[i] + math.sin(th) * t2[i])
                                      for i in range(3))))
        normals = [cross(corners[k], corners[(k + 1) % 5]) for k in range(5)]
        sign = 1.0 if sum(n * x for n, x in zip(normals[0], c)) > 0 else -1.0
        patches.append([tuple(sign * x for x in n) for n in normals])
    return patches


def football(c):
    black, white, seam = hexcolor("22252c"), hexcolor("f6f7fa"), hexcolor("c4c9d3")
    patches = _pentagons()

    def base(nx, ny, nz):
        for normals in patches:
            worst = min(nx * n[0] + ny * n[1] + nz * n[2] for n in normals)
            if worst > 0.0:
                return black
            if worst > -0.02:
                return seam
        return white

    ball(c, CX, CY, R, base)


def fire(c):
    for i, (dx, h, w) in enumerate([(-22, 34, 13), (0, 44, 16), (22, 34, 13), (-10, 38, 11), (12, 38, 11)]):
        tip = (CX + dx, CY - R - h * 0.5 + 12)
        flame = polygon([(CX + dx - w, CY - 18), tip, (CX + dx + w, CY - 18)]).grown(3)
        c.fill(flame, vertical(tip[1], hexcolor("ffe14d"), CY - 10, hexcolor("ff5a1f")))
    ball(c, CX, CY + 4, 44,
         lambda nx, ny, nz: mix(hexcolor("ffd23a"), hexcolor("e8281f"), clamp01(0.35 - ny * 0.7)))


def fire_blue(c):
    for dx, h, w in [(-22, 34, 13), (0, 44, 16), (22, 34, 13)]:
        tip = (CX + dx, CY - R - h * 0.5 + 12)
        flame = polygon([(CX + dx - w, CY - 18), tip, (CX + dx + w, CY - 18)]).grown(3)
        c.fill(flame, vertical(tip[1], hexcolor("c8f4ff"), CY - 10, hexcolor("2f7bff")))
    ball(c, CX, CY + 4, 44,
         lambda nx, ny, nz: mix(hexcolor("bff3ff"), hexcolor("2448d8"), clamp01(0.35 - ny * 0.7)))


def ice(colour):
    body = hexcolor(colour)

    def draw(c):
        ball(c, CX, CY, R, lambda nx, ny, nz: mix(body, WHITE, clamp01(0.55 - nz * 0.5)))
        for a in (0.0, math.pi / 3, 2 * math.pi / 3):
            dx, dy = math.cos(a) * 26, math.sin(a) * 26
            c.fill(capsule(CX - dx, CY - dy, CX + dx, CY + dy, 2.2), with_alpha(WHITE, 0.85))
        c.fill(circle(CX, CY, 5), WHITE)

    return draw


def gem(colour):
    base_colour = hexcolor(colour)

    def draw(c):
        c.fill(ellipse(CX, CY + 46, 36, 7), with_alpha((0, 0, 0, 1), 0.28), soft=4)
        outer = [(CX + math.cos(a) * 50, CY + math.sin(a) * 46) for a in
                 [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
        inner = [(CX + math.cos(a) * 26, CY - 6 + math.sin(a) * 18) for a in
                 [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
        for i in range(8):
            j = (i + 1) % 8
            facet = polygon([outer[i], outer[j], inner[j], inner[i]]).grown(0.6)
            light = 0.65 + 0.45 * math.cos((i + 0.5) * math.pi / 4 + 2.3)
            c.fill(facet, (min(1, base_colour[0] * light + 0.05), min(1, base_colour[1] * light + 0.05),
                           min(1, base_colour[2] * light + 0.05), 1.0))
        c.fill(polygon(inner).grown(0.6), mix(base_colour, WHITE, 0.45))
        c.fill(polygon(star_points(CX - 10, CY - 14, 9, 2.5, 4)), WHITE)

    return draw


def rainbow(c, colours=("ff4b4b", "ff9f1c", "ffe03a", "4cd964", "3fa9ff", "8e5bff")):
    bands = [hexcolor(x) for x in colours]

    def base(nx, ny, nz):
        t = clamp01((ny + 1.0) * 0.5)
        return bands[min(len(bands) - 1, int(t * len(bands)))]

    ball(c, CX, CY, R, base)


def rainbow_soft(c):
    rainbow(c, ("ffb3c7", "ffd6a5", "fdffb6", "caffbf", "9bf6ff", "bdb2ff"))


def mystery(c):
    ball(c, CX, CY, R, flat(hexcolor("3a3f4c")))
    mark = arc(CX, CY - 10, 13, 9, math.pi * 1.05, math.pi * 2.55) | capsule(CX + 1, CY + 3, CX, CY + 10, 4.5)
    c.shadow(mark, blur=2, dy=2, alpha=0.4)
    c.fill(mark, hexcolor("e6e9f0"))
    c.fill(circle(CX, CY + 24, 5.5), hexcolor("e6e9f0"))


BASIC = ["ff3b3b", "ff8a1f", "ffd21f", "a8e61f", "2ecc55", "3fe0b0", "22d3ee", "4db3ff", "2f6bff", "5b4bff",
         "a24bff", "ff5fb4", "f2f4f8", "9aa3b2", "2b2f38"]

def gold_ball(emblem_colour):
    def draw(c):
        ball(c, CX, CY, R, lambda nx, ny, nz: mix(GOLD_TOP, GOLD_BOTTOM, clamp01(0.5 + ny * 0.6)))
        shape = crown_emblem()
        c.shadow(shape, blur=2, dy=2, alpha=0.3)
        c.fill(shape, hexcolor(emblem_colour))
        c.fill(shape.grown(-2.5), with_alpha(WHITE, 0.25))

    return draw


SKINS = {
    16: candy("ff6fa8", "fff0f6"),
    17: candy("35d6a6", "effff9"),
    18: sun("ffb21f", "ffcf3a"),
    19: emblem_ball("2f6bff", star_emblem, hexcolor("ffe14d")),
    20: fruit_orange,
    21: sun("ff6a1f", "ff9a2a"),
    22: emblem_ball("7a3cff", star_emblem, hexcolor("ffe14d")),
    23: fruit_melon,
    24: planet("ffb35c", "fff0c8"),
    25: moon("e9e4d2", "c9c2aa"),
    26: football,
    27: emblem_ball("1d2240", star_emblem, hexcolor("ffe14d")),
    28: emblem_ball("ff4fa0", note_emblem),
    29: fire,
    30: moon("ffe9a8", "f0cf6a"),
    31: ice("9fe6ff"),
    32: gem("ff3355"),
    33: planet("6fa8ff", "e2f0ff"),
    34: emblem_ball("20b2aa", note_emblem),
    35: emblem_ball("ff8fc0", flower_emblem, hexcolor("fff3a0")),
    36: fire_blue,
    37: ice("c6d8ff"),
    38: gem("2ecc71"),
    39: emblem_ball("8fd16a", flower_emblem, hexcolor("ffffff")),
    40: gold_ball("ff4b5c"),
    41: planet("b28cff", "ffd6f5"),
    42: rainbow,
    43: gold_ball("3fa9ff"),
    44: gem("3f7bff"),
    45: rainbow_soft,
    46: gold_ball("ffffff"),
    47: mystery,
}


def register(add):
    for i, colour in enumerate(BASIC, start=1):
        add(f"ball_icon_{i:02d}", SIZE, SIZE, (0, 0, 0, 0), plain(colour))
    for i, draw in SKINS.items():
        add(f"ball_icon_{i:02d}", SIZE, SIZE, (0, 0, 0, 0), draw)
