"""The toolkit's own sprites: icons, buttons, panels, bars, toasts, masks and the slide guide's hand."""

import math

from raster import (WHITE, arc, capsule, circle, ellipse, hexcolor, polygon, radial, rrect, scaled, star_points,
                    vertical, with_alpha)
from shapes import GOLD_BOTTOM, GOLD_RIM, GOLD_TOP, ball, coin, glyph, gloss

HUD_DARK = hexcolor("1b2747", 0.55)


def _speaker():
    body = rrect(29, 56, 16, 24, 4)
    cone = polygon([(33, 46), (53, 30), (57, 30), (57, 82), (53, 82), (33, 66)]).grown(1.5)
    return body | cone


def _hud_circle(c, size):
    m = size / 2
    c.shadow(circle(m, m, m - 8), blur=4, dy=3, alpha=0.25)
    c.fill(circle(m, m, m - 8), HUD_DARK)
    c.fill(circle(m, m, m - 9.5).outline(3), with_alpha(WHITE, 0.55))


def sound_on(c):
    _hud_circle(c, 112)
    waves = arc(58, 56, 13, 6, -0.85, 0.85) | arc(58, 56, 25, 6, -0.85, 0.85)
    glyph(c, _speaker() | waves)


def sound_off(c):
    _hud_circle(c, 112)
    cross = capsule(68, 47, 84, 65, 3.5) | capsule(68, 65, 84, 47, 3.5)
    glyph(c, _speaker() | cross)


def icon_ball(c):
    base = lambda nx, ny, nz: hexcolor("f4f7fb")
    ball(c, 48, 46, 36, base)


def icon_play(c):
    glyph(c, polygon([(38, 30), (70, 48), (38, 66)]).grown(4))


def icon_next(c):
    glyph(c, polygon([(28, 30), (56, 48), (28, 66)]).grown(4) | rrect(70, 48, 11, 44, 4))


def icon_restart(c):
    a0, a1 = -math.pi / 2 + 0.55, -math.pi / 2 - 0.45
    ring = arc(48, 50, 24, 10, a0, a1)
    ex, ey = 48 + 24 * math.cos(a1), 50 + 24 * math.sin(a1)
    tx, ty = -math.sin(a1), math.cos(a1)  # along the turn, clockwise on screen
    nx, ny = math.cos(a1), math.sin(a1)
    head = polygon([(ex + tx * 13, ey + ty * 13), (ex + nx * 12 - tx * 2, ey + ny * 12 - ty * 2),
                    (ex - nx * 12 - tx * 2, ey - ny * 12 - ty * 2)]).grown(1.5)
    glyph(c, ring | head)


def icon_video(c):
    body = rrect(40, 48, 46, 36, 8)
    lens = polygon([(62, 42), (80, 31), (80, 65), (62, 54)]).grown(2)
    play = polygon([(34, 40), (48, 48), (34, 56)]).grown(1)
    glyph(c, (body | lens) - play)


def icon_close(c):
    glyph(c, capsule(32, 32, 64, 64, 6.5) | capsule(64, 32, 32, 64, 6.5))


def icon_back(c):
    glyph(c, capsule(30, 48, 68, 48, 6) | capsule(30, 48, 46, 32, 6) | capsule(30, 48, 46, 64, 6))


def icon_check(c):
    glyph(c, capsule(27, 50, 41, 64, 6.5) | capsule(41, 64, 70, 33, 6.5))


def _star(c, top, bottom, rim):
    star = polygon(star_points(48, 51, 38, 17)).grown(3)
    c.shadow(star, blur=3, dy=3, alpha=0.3)
    c.fill(star, rim)
    inner = star.grown(-3)
    c.fill(inner, vertical(14, top, 86, bottom))
    c.fill(inner & ellipse(38, 34, 22, 14), with_alpha(WHITE, 0.35))


def icon_star(c):
    _star(c, GOLD_TOP, GOLD_BOTTOM, GOLD_RIM)


def icon_star_empty(c):
    _star(c, hexcolor("dfe5ee"), hexcolor("b3bdcc"), hexcolor("8a96aa"))


def icon_lock(c):
    shackle = arc(48, 42, 15, 8, math.pi, 2 * math.pi, round_ends=False)
    legs = rrect(33, 48, 8, 14, 0) | rrect(63, 48, 8, 14, 0)
    c.shadow(shackle | legs, blur=2, dy=2, alpha=0.25)
    c.fill(shackle | legs, vertical(24, hexcolor("e7ecf3"), 56, hexcolor("9aa5b8")))
    body = rrect(48, 64, 48, 36, 8)
    c.shadow(body, blur=3, dy=3, alpha=0.3)
    gloss(c, body, GOLD_TOP, GOLD_BOTTOM, rim=GOLD_RIM, rim_width=2.5, shine=0.3)
    c.fill(circle(48, 61, 5.5) | rrect(48, 68, 5, 12, 2), hexcolor("8a5300"))


def icon_coin(c):
    coin(c, 48, 47, 38)


def icon_crown(c):
    crown = polygon([(18, 66), (13, 32), (34, 48), (48, 24), (62, 48), (83, 32), (78, 66)]).grown(2)
    band = rrect(48, 70, 64, 16, 4)
    tips = circle(13, 30, 6) | circle(48, 21, 6) | circle(83, 30, 6)
    whole = crown | band | tips
    c.shadow(whole, blur=3, dy=3, alpha=0.3)
    c.fill(whole, GOLD_RIM)
    c.fill(whole.grown(-2.5), vertical(16, GOLD_TOP, 80, GOLD_BOTTOM))
    c.fill(band.grown(-2.5), vertical(62, hexcolor("ffd23a"), 78, hexcolor("f09800")))
    c.fill(circle(48, 70, 4.5), hexcolor("ff4b5c"))
    c.fill(circle(31, 70, 3.5) | circle(65, 70, 3.5), hexcolor("3fa9ff"))
    c.fill(whole.grown(-2.5) & ellipse(36, 44, 20, 12), with_alpha(WHITE, 0.3))


def icon_gift(c):
    box = rrect(48, 62, 54, 36, 4)
    lid = rrect(48, 41, 62, 14, 4)
    bow = ellipse(37, 28, 11, 7) | ellipse(59, 28, 11, 7)
    c.shadow(box | lid | bow, blur=3, dy=3, alpha=0.3)
    c.fill(box, vertical(44, hexcolor("ff5a6e"), 80, hexcolor("d62845")))
    c.fill(lid, vertical(34, hexcolor("ff7585"), 48, hexcolor("e8364f")))
    ribbon = rrect(48, 58, 11, 44, 0)
    c.fill(ribbon, vertical(36, GOLD_TOP, 80, GOLD_BOTTOM))
    c.fill(bow.outline(4) | bow, vertical(20, GOLD_TOP, 36, GOLD_BOTTOM))
    c.fill(circle(48, 30, 5), GOLD_RIM)


def hand(c):
    finger = capsule(54, 20, 54, 68, 11)
    palm = rrect(70, 86, 58, 48, 19)
    knuckles = capsule(72, 64, 72, 76, 10) | capsule(86, 68, 86, 80, 9.5) | capsule(98, 75, 98, 86, 8.5)
    thumb = capsule(38, 80, 54, 96, 10)
    whole = finger | palm | knuckles | thumb
    cuff = rrect(76, 114, 50, 16, 5)
    c.shadow(whole | cuff, blur=4, dy=4, alpha=0.3)
    outline = hexcolor("2a3856")
    c.fill(whole.grown(3), outline)
    c.fill(cuff.grown(3), outline)
    c.fill(whole, vertical(10, WHITE, 110, hexcolor("e1e8f2")))
    c.fill(cuff, vertical(106, hexcolor("4aa3ff"), 122, hexcolor("2a6fd6")))
    crease = hexcolor("8f9cb3")
    c.fill(capsule(79, 70, 79, 80, 1.4) | capsule(92, 75, 92, 84, 1.4) | capsule(62, 66, 62, 78, 1.4), crease)
    c.fill(rrect(54, 20, 10, 9, 4), hexcolor("f1c9c9", 0.8))
    c.fill(ellipse(49, 38, 2.5, 9), with_alpha(WHITE, 0.9))


def guide_arrow(c):
    chevron = capsule(16, 10, 34, 24, 5) | capsule(34, 24, 16, 38, 5)
    second = capsule(34, 10, 52, 24, 5) | capsule(52, 24, 34, 38, 5)
    glyph(c, chevron, with_alpha(WHITE, 0.6))
    glyph(c, second)


def white(c):
    c.fill(rrect(8, 8, 16, 16, 0), WHITE)


def dot(c):
    c.fill(circle(32, 32, 28), WHITE)


def glow(c):
    c.fill(circle(64, 64, 64), radial(64, 64, 64, with_alpha(WHITE, 1.0), with_alpha(WHITE, 0.0)))


def tip_circle(c):
    c.fill(circle(64, 64, 54), WHITE, soft=8)


def tip_ring(c):
    c.fill(circle(64, 64, 50).outline(14), with_alpha(WHITE, 0.45), soft=6)
    c.fill(circle(64, 64, 50).outline(6), WHITE)


def ring_countdown(c):
    c.fill(circle(64, 64, 52).outline(12), WHITE)


def level_badge(c):
    c.shadow(circle(40, 40, 32), blur=3, dy=3, alpha=0.3)
    c.fill(circle(40, 40, 32), hexcolor("d3dbe8"))
    c.fill(circle(40, 40, 29), vertical(10, WHITE, 70, hexcolor("e9eef6")))


def panel(c):
    body = rrect(64, 62, 112, 108, 28)
    c.shadow(body, blur=9, dy=6, alpha=0.32)
    c.fill(body, hexcolor("d4ddeb"))
    c.fill(body.grown(-2), vertical(8, WHITE, 116, hexcolor("edf2fa")))


def panel_dark(c):
    body = rrect(64, 62, 112, 108, 28)
    c.shadow(body, blur=9, dy=6, alpha=0.4)
    c.fill(body, with_alpha(WHITE, 0.16))
    c.fill(body.grown(-2), vertical(8, hexcolor("2b3a66", 0.94), 116, hexcolor("1a2343", 0.94)))


def tile(c):
    body = rrect(48, 46, 84, 82, 20)
    c.shadow(body, blur=4, dy=4, alpha=0.25)
    c.fill(body, hexcolor("d6deeb"))
    c.fill(body.grown(-2), vertical(6, WHITE, 86, hexcolor("eef2f8")))


def toast_bg(c):
    c.fill(rrect(64, 32, 120, 56, 28), hexcolor("10182e", 0.72), soft=1.5)


def ribbon(c):
    red_top, red_bottom = hexcolor("ff5a6a"), hexcolor("d8283f")
    fold = hexcolor("9e1b2e")
    left_tail = polygon([(4, 30), (40, 30), (40, 70), (4, 70), (18, 50)])
    right_tail = polygon([(188, 30), (152, 30), (152, 70), (188, 70), (174, 50)])
    c.shadow(left_tail | right_tail, blur=3, dy=3, alpha=0.3)
    c.fill(left_tail | right_tail, vertical(30, scaled(red_top, 0.85), 70, scaled(red_bottom, 0.8)))
    c.fill(polygon([(28, 62), (44, 62), (44, 72)]) | polygon([(164, 62), (148, 62), (148, 72)]), fold)
    band = rrect(96, 38, 128, 48, 6)
    c.shadow(band, blur=4, dy=4, alpha=0.3)
    gloss(c, band, red_top, red_bottom, rim=hexcolor("b71c33"), rim_width=2, shine=0.3)


def progress_bg(c):
    # A light rim keeps the empty track readable over a dark sky as over white keys.
    c.fill(rrect(48, 20, 92, 36, 18), hexcolor("ffffff", 0.45))
    bar = rrect(48, 20, 88, 32, 16)
    c.fill(bar, hexcolor("0d1630", 0.55))
    c.fill(bar & rrect(48, 12, 88, 12, 6), hexcolor("000000", 0.18), soft=2)


def progress_fill(c):
    bar = rrect(48, 20, 84, 26, 13)
    gloss(c, bar, hexcolor("fff27a"), hexcolor("ffae1a"), rim=hexcolor("e88f00"), rim_width=1.5, shine=0.45)


BUTTON_COLOURS = {
    "yellow": (hexcolor("ffd84a"), hexcolor("ff9d1c"), hexcolor("d7701a")),
    "blue": (hexcolor("63cdff"), hexcolor("2f86ff"), hexcolor("1d5cc4")),
    "green": (hexcolor("7ee88a"), hexcolor("25b04e"), hexcolor("17813a")),
}
DISABLED = (hexcolor("d3d8e0"), hexcolor("a9b1be"), hexcolor("858d9b"))


def button(top, bottom, lip, pressed=False):
    """A rounded button with a lip below it: pressed, the face sits down on the lip."""

    def draw(c):
        sink = 6 if pressed else 0
        face = rrect(64, 50 + sink, 116, 88, 36)
        base = rrect(64, 58, 116, 88, 36)
        c.shadow(base, blur=5, dy=4, alpha=0.3)
        c.fill(base, lip)
        f = 0.9 if pressed else 1.0
        gloss(c, face, scaled(top, f), scaled(bottom, f), rim=scaled(lip, 1.1), rim_width=2,
              shine=0.18 if pressed else 0.32)

    return draw


def circle_button(fill, ring, sink=0.0, scale=1.0):
    def draw(c):
        r = 52 * scale
        c.shadow(circle(64, 64, r), blur=4, dy=4 - sink, alpha=0.25)
        c.fill(circle(64, 64 + sink, r), fill)
        c.fill(circle(64, 64 + sink, r - 1.5).outline(3), ring)

    return draw


def register(add):
    add("white", 16, 16, (0, 0, 0, 0), white)
    add("dot", 64, 64, (0, 0, 0, 0), dot)
    add("glow", 128, 128, (0, 0, 0, 0), glow)
    add("tip_circle", 128, 128, (0, 0, 0, 0), tip_circle)
    add("tip_ring", 128, 128, (0, 0, 0, 0), tip_ring)
    add("ring_countdown", 128, 128, (0, 0, 0, 0), ring_countdown)
    add("level_badge", 80, 80, (0, 0, 0, 0), level_badge)
    add("shengYin_01", 112, 112, (0, 0, 0, 0), sound_on)
    add("shengYin_02", 112, 112, (0, 0, 0, 0), sound_off)
    for name, draw in [("icon_ball", icon_ball), ("icon_play", icon_play), ("icon_next", icon_next),
                       ("icon_restart", icon_restart), ("icon_video", icon_video), ("icon_close", icon_close),
                       ("icon_back", icon_back), ("icon_check", icon_check), ("icon_star", icon_star),
                       ("icon_star_empty", icon_star_empty), ("icon_lock", icon_lock), ("icon_coin", icon_coin),
                       ("icon_crown", icon_crown), ("icon_gift", icon_gift)]:
        add(name, 96, 96, (0, 0, 0, 0), draw)
    add("hand", 128, 128, (0, 0, 0, 0), hand)
    add("guide_arrow", 64, 48, (0, 0, 0, 0), guide_arrow)
    add("panel", 128, 128, (44, 44, 44, 44), panel)
    add("panel_dark", 128, 128, (44, 44, 44, 44), panel_dark)
    add("tile", 96, 96, (30, 30, 30, 30), tile)
    add("toast_bg", 128, 64, (32, 30, 32, 30), toast_bg)
    add("ribbon", 192, 80, (60, 28, 60, 28), ribbon)
    add("progress_bg", 96, 40, (20, 18, 20, 18), progress_bg)
    add("progress_fill", 96, 40, (20, 18, 20, 18), progress_fill)
    for colour, (top, bottom, lip) in BUTTON_COLOURS.items():
        add(f"btn_{colour}_normal", 128, 112, (48, 56, 48, 44), button(top, bottom, lip))
        add(f"btn_{colour}_pressed", 128, 112, (48, 56, 48, 44), button(top, bottom, lip, pressed=True))
    add("btn_disabled", 128, 112, (48, 56, 48, 44), button(*DISABLED))
    add("btn_circle_normal", 128, 128, (0, 0, 0, 0), circle_button(HUD_DARK, with_alpha(WHITE, 0.55)))
    add("btn_circle_pressed", 128, 128, (0, 0, 0, 0),
        circle_button(hexcolor("111a33", 0.75), with_alpha(WHITE, 0.7), sink=2, scale=0.96))
    add("btn_circle_disabled", 128, 128, (0, 0, 0, 0),
        circle_button(hexcolor("5b6170", 0.35), with_alpha(WHITE, 0.25)))
