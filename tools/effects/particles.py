"""The particle-system children every effect prefab is made of, shared by the piano effects and the themes' own
(themes/)."""

UI_EFFECT_LAYER = 10
UI_EFFECT_SCALE = 0.45

WHITE = [1, 1, 1, 1]
FADE = [1, 1, 1, 0]


def particles(name, seed, colour, **fields):
    """A child with one particle system that plays once when its effect is switched on: a burst, with room
    for just that many particles (a system takes its room when it wakes). A spread of 180 degrees is a
    sphere; a burst of more than one particle varies a little in speed, size and life."""
    system = {"type": "ParticleRenderer", "material": "Effect_Spark", "looping": False, "duration": 0.05,
              "emissionRate": 0, "startColor": colour + [1] if len(colour) == 3 else colour,
              "lifetimeColorStart": WHITE, "lifetimeColorEnd": FADE, "seed": seed}
    system.update(fields)
    if system.get("spreadAngle") == 180:
        del system["spreadAngle"]
        system["shape"] = "sphere"
    if system.get("burstCount", 0) > 1:
        system.setdefault("speedJitter", 0.4)
        system.setdefault("sizeJitter", 0.3)
        system.setdefault("lifetimeJitter", 0.3)
    system["maxParticles"] = max(system.get("burstCount", 1), 1)
    return {"name": name, "components": [system]}


def shock_burst(seed, flash, wave, spray, *, flash_size, wave_size, spray_count, spray_speed, spray_size,
                spray_end, spray_life, flash_end=0.4, wave_end=5, wave_life=0.45, spray_name="Sparks",
                **spray_fields):
    """A smash's burst at the ball: a flash, a ring of light thrown out flat and a spray in every direction,
    in the given colours (seeds `seed` to `seed` + 2). `spray_fields` add to the spray's system."""
    return {"name": "ShockEffect", "children": [
        particles("Flash", seed, flash, burstCount=1, startSpeed=0, startSize=flash_size, endSizeScale=flash_end,
                  startLifetime=0.25),
        particles("Wave", seed + 1, wave, material="Effect_Ring", burstCount=1, startSpeed=0, startSize=wave_size,
                  endSizeScale=wave_end, startLifetime=wave_life),
        particles(spray_name, seed + 2, spray, burstCount=spray_count, startSpeed=spray_speed, spreadAngle=180,
                  startSize=spray_size, endSizeScale=spray_end, startLifetime=spray_life, **spray_fields),
    ]}


def in_ui_layer(prefab, scale=None):
    """A break effect for the interface layer: its camera (60 degrees high) shows it 60 units away, 28 pixels
    a unit on a screen 1920 pixels high, where a burst authored at the scale of the ring showed as wide as
    the tower, over the ball. Every size, speed and pull of gravity is scaled by `scale` (the bursts keep
    their shapes and times, in a smaller space), and the prefab goes on the layer."""
    scale = UI_EFFECT_SCALE if scale is None else scale

    def shrink(node):
        for system in node.get("components", []):
            if system.get("type") != "ParticleRenderer":
                continue
            for field in ("startSize", "startSpeed", "gravityModifier", "shapeRadius"):
                if field in system:
                    system[field] = round(system[field] * scale, 4)
        for child in node.get("children", []):
            shrink(child)

    shrink(prefab)
    return on_layer(prefab, UI_EFFECT_LAYER)


def on_layer(prefab, layer):
    prefab["layer"] = layer
    for child in prefab.get("children", []):
        on_layer(child, layer)
    return prefab


def decal(colour, alpha=0.85, size=3.4, lift=0.02):
    """The mark a bounce leaves on the ring (a quad with DropDecals, which fades it and turns it about the
    vertical), `lift` above the ring along its effect's +z, which the ball turns up."""
    return {"name": "Decal", "position": [0, 0, lift],
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "quad", "size": [size, size]},
                            "material": "Effect_Decal"},
                           {"type": "DropDecals", "oriColor": list(colour[:3]) + [alpha]}]}


def laid_unturned(prefab):
    """A drop effect for a theme whose bounces place it without a turn (+y up instead of +z): each child
    takes the turn of -90 degrees about x itself, so the mark still lies flat and the splash flies up."""
    for child in prefab["children"]:
        x, y, z = child.get("position", [0, 0, 0])
        child["position"] = [x, z, -y] if (y or z) else [x, 0, 0]
        assert "rotation" not in child, child["name"]
        child["rotation"] = [-90, 0, 0]
    return prefab
