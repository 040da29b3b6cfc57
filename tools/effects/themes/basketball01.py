"""The basketball theme's effects: orange and white, like a ball, the court's boards and its lines."""

from particles import decal, laid_unturned, in_ui_layer, particles, shock_burst

FOLDER = "PoolManager/2 Effect_BasketBall/"
ORANGE = [1.0, 0.5, 0.12]
MAPLE = [0.95, 0.7, 0.4]
CHALK = [1.0, 0.97, 0.9]
RUBBER = [0.35, 0.16, 0.06]


def ripple():
    """An orange ring thrown out over the boards where the ball bounces, with a white line inside it."""
    return {"name": "PlatformEffect", "children": [
        particles("Ripple", 400, ORANGE + [0.9], material="Effect_Ring", burstCount=1, startSpeed=0, startSize=2.2,
                  endSizeScale=4.5, startLifetime=0.4),
        particles("Line", 401, CHALK + [0.7], material="Effect_Ring", burstCount=1, startSpeed=0, startSize=1.2,
                  endSizeScale=2.6, startLifetime=0.3),
    ]}


def break_effect(name, super_break):
    """Splinters of the board the ball went through, and on a streak a burst of orange as well."""
    children = [
        particles("Splinters", 410 + super_break, MAPLE, burstCount=24 if super_break else 18, startSpeed=24.0,
                  spreadAngle=75, startSize=0.8, endSizeScale=0.5, startLifetime=0.9, gravityModifier=2.0),
    ]
    if super_break:
        children.insert(0, particles("Flash", 415, [1.0, 0.75, 0.4], burstCount=1, startSpeed=0.0, startSize=8.0,
                                     endSizeScale=0.3, startLifetime=0.3))
        children.append(particles("Sparks", 416, ORANGE, burstCount=30, startSpeed=26.0, spreadAngle=180,
                                  startSize=0.5, endSizeScale=0.2, startLifetime=0.7, gravityModifier=1.0))
    return in_ui_layer({"name": name, "children": children})


def shock():
    """A slam dunk: a white flash, an orange shock ring and a spray of sparks."""
    return shock_burst(420, [1.0, 0.95, 0.85], ORANGE, [1.0, 0.6, 0.2], flash_size=6.0, wave_size=1.5,
                       spray_count=40, spray_speed=30, spray_size=0.45, spray_end=0.2, spray_life=0.55)


def drop_effect():
    """The mark of a bounce: a dark rubber scuff on the maple and a puff of dust off the boards. The
    basketball theme lays its drop effect unturned, so this one is authored with +y up."""
    return laid_unturned({"name": "DropEffect", "children": [
        decal(RUBBER, alpha=0.7, size=2.6, lift=0.03),
        particles("Dust", 430, MAPLE + [0.6], burstCount=8, startSpeed=4, spreadAngle=75, startSize=0.8,
                  endSizeScale=1.6, startLifetime=0.45, gravityModifier=0.3),
    ]})

def effects():
    return {"PlatformEffect": ripple(), "BreakEffect": break_effect("BreakEffect", False),
            "SuperBreakEffect": break_effect("SuperBreakEffect", True), "ShockEffect": shock(),
            "DropEffect": drop_effect()}
