"""The football theme's effects: grass, chalk and the white of the goal."""

from particles import decal, in_ui_layer, particles, shock_burst

FOLDER = "PoolManager/4 Effect_Football/"
GRASS = [0.4, 0.85, 0.3]
DARK_GRASS = [0.2, 0.6, 0.2]
CHALK = [1.0, 1.0, 0.96]
DIVOT = [0.28, 0.2, 0.09]


def ripple():
    """A puff of chalk where the ball lands, spreading as a white ring."""
    return {"name": "PlatformEffect", "children": [
        particles("Ripple", 500, CHALK + [0.85], material="Effect_Ring", burstCount=1, startSpeed=0, startSize=2,
                  endSizeScale=4, startLifetime=0.4),
        particles("Chalk", 501, CHALK + [0.6], burstCount=8, startSpeed=5, spreadAngle=70, startSize=0.9,
                  endSizeScale=1.8, startLifetime=0.4),
    ]}


def break_effect(name, super_break):
    """Clods of turf thrown up from the ring the ball went through; on a streak, a white flash and more."""
    children = [
        particles("Turf", 510 + super_break, GRASS, burstCount=26 if super_break else 18, startSpeed=22.0,
                  spreadAngle=80, startSize=0.8, endSizeScale=0.5, startLifetime=0.9, gravityModifier=2.0),
        particles("Clods", 512 + super_break, DARK_GRASS, burstCount=10, startSpeed=18.0, spreadAngle=60,
                  startSize=0.6, endSizeScale=0.6, startLifetime=0.8, gravityModifier=2.3),
    ]
    if super_break:
        children.insert(0, particles("Flash", 515, [1.0, 1.0, 0.9], burstCount=1, startSpeed=0.0, startSize=8.0,
                                     endSizeScale=0.3, startLifetime=0.3))
    return in_ui_layer({"name": name, "children": children})


def shock():
    """A thunderous strike: a flash, a ring of chalk and a spray of turf."""
    return shock_burst(520, [1.0, 1.0, 0.9], CHALK, GRASS, flash_size=6.0, wave_size=1.5, spray_name="Turf",
                       spray_count=36, spray_speed=28, spray_size=0.45, spray_end=0.3, spray_life=0.55,
                       gravityModifier=2)


def drop_effect():
    """The mark of a bounce: a dark divot in the turf and blades of grass kicked up."""
    return {"name": "DropEffect", "children": [
        decal(DIVOT, alpha=0.75, size=2.8, lift=0.08),
        particles("Blades", 530, GRASS, burstCount=12, startSpeed=9, spreadAngle=55, startSize=0.3,
                  endSizeScale=0.4, startLifetime=0.55, gravityModifier=3.0),
    ]}

def effects():
    return {"PlatformEffect": ripple(), "BreakEffect": break_effect("BreakEffect", False),
            "SuperBreakEffect": break_effect("SuperBreakEffect", True), "ShockEffect": shock(),
            "DropEffect": drop_effect()}
