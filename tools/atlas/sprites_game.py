"""Sprites the game's screens name: the skin gallery's cells, the daily bonus tiles and coin piles."""

from raster import (WHITE, capsule, circle, ellipse, halfplane, hexcolor, polygon, rrect, star_points, vertical,
                    with_alpha)
from shapes import GOLD_RIM, coin, coin_stack, gloss


def gallery_cell(top, bottom, rim, glow=None, rim_width=2.0):
    def draw(c):
        body = rrect(72, 70, 128, 126, 26)
        if glow:
            c.fill(body.grown(4), glow, soft=6)
        else:
            c.shadow(body, blur=5, dy=4, alpha=0.28)
        c.fill(body, rim)
        c.fill(body.grown(-rim_width), vertical(8, top, 132, bottom))
        c.fill(body.grown(-rim_width) & rrect(72, 30, 116, 40, 18), with_alpha(WHITE, 0.18), soft=2)

    return draw


def intro_pill(top, bottom, rim):
    def draw(c):
        pill = rrect(56, 23, 104, 40, 20)
        c.shadow(pill, blur=2.5, dy=2, alpha=0.22)
        gloss(c, pill, top, bottom, rim=rim, rim_width=1.5, shine=0.3)

    return draw


def pedestal(top, bottom, side):
    def draw(c):
        c.fill(ellipse(64, 30, 58, 14), side)
        c.fill(rrect(64, 24, 116, 12, 0), side)
        c.fill(ellipse(64, 18, 58, 14), vertical(4, top, 32, bottom))
        c.fill(ellipse(64, 18, 40, 8).outline(2), with_alpha(WHITE, 0.35))

    return draw


def day_tile(body_top, body_bottom, header, rim, glow=None, collected=False):
    def draw(c):
        body = rrect(170, 122, 326, 230, 26)
        if glow:
            c.fill(body.grown(3), glow, soft=7)
        c.shadow(body, blur=6, dy=5, alpha=0.3)
        c.fill(body, rim)
        inner = body.grown(-3)
        c.fill(inner, vertical(10, body_top, 236, body_bottom))
        c.fill(inner & halfplane(0.0, 1.0, 66.0), vertical(10, header, 66, header))
        c.fill(inner & rrect(170, 70, 320, 8, 0), with_alpha(WHITE, 0.25), soft=2)
        if collected:
            badge = circle(292, 196, 22)
            c.shadow(badge, blur=3, dy=2, alpha=0.3)
            c.fill(badge, vertical(174, hexcolor("6fe07e"), 218, hexcolor("22a84a")))
            c.fill(capsule(281, 197, 289, 205, 3.2) | capsule(289, 205, 303, 188, 3.2), WHITE)

    return draw


def sparkle(c, x, y, r):
    c.fill(polygon(star_points(x, y, r, r * 0.25, 4)), with_alpha(WHITE, 0.95))


PILES = {
    1: lambda c: coin(c, 72, 62, 36),
    2: lambda c: (coin(c, 56, 66, 32), coin(c, 88, 58, 32)),
    3: lambda c: (coin_stack(c, 50, 92, 3), coin(c, 90, 62, 32)),
    4: lambda c: (coin_stack(c, 44, 96, 4), coin_stack(c, 98, 96, 2), coin(c, 76, 66, 28)),
    5: lambda c: (coin_stack(c, 40, 98, 4), coin_stack(c, 100, 98, 5), coin(c, 70, 70, 30)),
    6: lambda c: (coin_stack(c, 36, 98, 3), coin_stack(c, 72, 100, 6), coin_stack(c, 108, 98, 4),
                  coin(c, 72, 78, 26)),
    7: lambda c: (coin_stack(c, 32, 100, 5), coin_stack(c, 72, 102, 7), coin_stack(c, 112, 100, 5),
                  coin(c, 50, 80, 26), coin(c, 94, 80, 26), sparkle(c, 116, 22, 12), sparkle(c, 24, 34, 8)),
}


def register(add):
    add("xuanQiu_bg_01", 144, 144, (44, 44, 44, 44),
        gallery_cell(WHITE, hexcolor("e4ecf8"), hexcolor("c6d4ea")))
    add("xuanQiu_bg_02", 144, 144, (44, 44, 44, 44),
        gallery_cell(hexcolor("fff6cc"), hexcolor("ffd65c"), hexcolor("f0a000"), glow=hexcolor("ffd34d", 0.8),
                     rim_width=3.5))
    add("xuanQiu_bg_03", 144, 144, (44, 44, 44, 44),
        gallery_cell(hexcolor("bcc5d4"), hexcolor("98a3b6"), hexcolor("86919f")))
    add("xuanQiu_btn_01", 112, 48, (22, 22, 22, 22), intro_pill(hexcolor("e3e9f4"), hexcolor("c6d1e4"),
                                                                hexcolor("aab6cb")))
    add("xuanQiu_btn_02", 112, 48, (22, 22, 22, 22), intro_pill(hexcolor("ffe27a"), hexcolor("ffb21f"), GOLD_RIM))
    add("diZuoi01", 128, 48, (0, 0, 0, 0), pedestal(hexcolor("ffe680"), hexcolor("ffbe2e"), hexcolor("d48a0a")))
    add("diZuoi02", 128, 48, (0, 0, 0, 0), pedestal(hexcolor("e4e9f1"), hexcolor("b9c2d0"), hexcolor("8d97a8")))
    add("beijing0", 340, 248, (40, 40, 40, 72),
        day_tile(WHITE, hexcolor("e6eefb"), hexcolor("7ea6f2"), hexcolor("b8c9e8")))
    add("beijing1", 340, 248, (40, 40, 40, 72),
        day_tile(hexcolor("fff8dc"), hexcolor("ffe08a"), hexcolor("ff9b1f"), hexcolor("f0a000"),
                 glow=hexcolor("ffd34d", 0.85)))
    add("beijing2", 340, 248, (40, 40, 40, 72),
        day_tile(hexcolor("e9edf3"), hexcolor("d4dae4"), hexcolor("a9b3c3"), hexcolor("b9c1ce"), collected=True))
    for day, pile in PILES.items():
        add(f"jinbi{day}", 144, 120, (0, 0, 0, 0), pile)
