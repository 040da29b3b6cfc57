"""The neon theme's effects: hard pink and cyan rings and sparks."""

from particles import decal, in_ui_layer, particles

FOLDER = "PoolManager/11 Effect_NeonLight/"
PINK = [1.0, 0.15, 0.6]
CYAN = [0.1, 0.85, 1.0]


def ripple():
    """A pink ring snapping outwards with a cyan one inside it, as a neon sign flickers on."""
    return {"name": "PlatformEffect", "children": [
        particles("Pink", 400, PINK, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=3,
                  endSizeScale=3.5, startLifetime=0.3),
        particles("Cyan", 401, CYAN, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=1.5,
                  endSizeScale=3, startLifetime=0.25),
    ]}


def break_effect(name, super_break):
    count = 48 if super_break else 24
    children = [
        particles("Pink", 410 + super_break, PINK, burstCount=count, startSpeed=42, spreadAngle=60, startSize=0.7,
                  endSizeScale=0.5, startLifetime=0.7, gravityModifier=5),
        particles("Cyan", 412 + super_break, CYAN, burstCount=count // 2, startSpeed=34, spreadAngle=80,
                  startSize=0.6, endSizeScale=0.5, startLifetime=0.6, gravityModifier=5),
    ]
    if super_break:
        children.insert(0, particles("Ring", 415, PINK, material="Effect_Ring", burstCount=1, startSpeed=0,
                                     startSize=8, endSizeScale=3, startLifetime=0.35))
    return in_ui_layer({"name": name, "children": children})


def shock():
    return {"name": "ShockEffect", "children": [
        particles("Ring1", 420, PINK, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=4,
                  endSizeScale=6, startLifetime=0.4),
        particles("Ring2", 421, CYAN, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=2,
                  endSizeScale=8, startLifetime=0.5),
        particles("Sparks", 422, [1.0, 0.6, 0.9], burstCount=36, startSpeed=34, spreadAngle=180, startSize=0.5,
                  endSizeScale=0.3, startLifetime=0.45),
    ]}


def drop_effect():
    """The mark of a bounce: a pink neon splash on the black glass, ringed by a cyan flash, and sparks."""
    return {"name": "DropEffect", "children": [
        decal(PINK, alpha=0.9, size=3.0, lift=0.04),
        particles("Flash", 430, CYAN, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=2.0,
                  endSizeScale=1.8, startLifetime=0.25),
        particles("Sparks", 431, PINK, burstCount=12, startSpeed=10, spreadAngle=70, startSize=0.3,
                  endSizeScale=0.2, startLifetime=0.4, gravityModifier=3.0),
    ]}

def effects():
    return {"PlatformEffect": ripple(), "BreakEffect": break_effect("BreakEffect", False),
            "SuperBreakEffect": break_effect("SuperBreakEffect", True), "ShockEffect": shock(),
            "DropEffect": drop_effect()}
