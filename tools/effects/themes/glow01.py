"""The glow theme's effects: cold cyan light, soft and wide."""

from particles import decal, in_ui_layer, particles, shock_burst

FOLDER = "PoolManager/0 Effect_Glow/"
CYAN = [0.45, 0.95, 1.0]
PALE = [0.85, 1.0, 1.0]


def ripple():
    """Two rings of light spreading over the slab where the ball bounces."""
    return {"name": "PlatformEffect", "children": [
        particles("Ripple", 300, CYAN + [0.9], material="Effect_Ring", burstCount=1, startSpeed=0, startSize=2.4,
                  endSizeScale=5, startLifetime=0.5),
        particles("Inner", 301, PALE + [0.7], material="Effect_Ring", burstCount=1, startSpeed=0, startSize=1.2,
                  endSizeScale=3, startLifetime=0.3),
        particles("Glow", 302, CYAN + [0.5], burstCount=1, startSpeed=0, startSize=4, endSizeScale=1.3,
                  startLifetime=0.25),
    ]}


def break_effect(name, super_break):
    count = 60 if super_break else 30
    children = [
        particles("Motes", 310 + super_break, PALE if super_break else CYAN, burstCount=count, startSpeed=30,
                  spreadAngle=180, startSize=1.1, endSizeScale=0.1, startLifetime=0.8, gravityModifier=1.5),
    ]
    if super_break:
        children.insert(0, particles("Flash", 315, [0.7, 1.0, 1.0], burstCount=1, startSpeed=0, startSize=9,
                                     endSizeScale=0.4, startLifetime=0.3))
    return in_ui_layer({"name": name, "children": children})


def shock():
    return shock_burst(320, [0.9, 1.0, 1.0], CYAN, [0.5, 0.9, 1.0], flash_size=12, flash_end=0.5, wave_size=3,
                       wave_end=8, wave_life=0.5, spray_name="Motes", spray_count=40, spray_speed=26,
                       spray_size=0.9, spray_end=0.1, spray_life=0.6)


def drop_effect():
    """The mark of a bounce: a soft cyan stain of light on the slab and a few pale motes."""
    return {"name": "DropEffect", "children": [
        decal(CYAN, alpha=0.8, size=3.2, lift=0.07),
        particles("Motes", 330, PALE, burstCount=10, startSpeed=8, spreadAngle=60, startSize=0.35,
                  endSizeScale=0.2, startLifetime=0.45, gravityModifier=1.5),
    ]}

def effects():
    return {"PlatformEffect": ripple(), "BreakEffect": break_effect("BreakEffect", False),
            "SuperBreakEffect": break_effect("SuperBreakEffect", True), "ShockEffect": shock(),
            "DropEffect": drop_effect()}
