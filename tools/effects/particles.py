"""The particle-system children every effect prefab is made of, shared by the piano effects and the themes' own
(themes/)."""

UI_EFFECT_LAYER = 10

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


def on_layer(prefab, layer):
    prefab["layer"] = layer
    for child in prefab.get("children", []):
        on_layer(child, layer)
    return prefab
