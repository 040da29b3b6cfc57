"""Builds the prefab objects (plain dicts in the prefab file format) of ring pieces and tower parts."""

import math
from dataclasses import dataclass

import geometry as g

PLATFORM_LAYER = 8  # ring segments; the ring-cut ray looks for this layer
NOTES = [f"piano_0{i}" for i in range(1, 8)]


@dataclass(frozen=True)
class Look:
    """How a set's pieces are drawn: the low-end twin has flat keys and no light lines."""
    bevel: float
    light_lines: bool


FULL = Look(bevel=0.08, light_lines=True)
LITE = Look(bevel=0.0, light_lines=False)

MAT_KEY = "Piano_White"
MAT_HAZARD = "Piano_Black_Fail"
MAT_HAZARD_MARK = "Piano_HazardMark"
MAT_GOAL = "Piano_Goal"
MAT_LIGHT_LINE = "Piano_LightLine"
MAT_KEY_LIGHT = "Piano_KeyLight"
MAT_TRIGGER = "Trigger_Invisible"
MAT_COLUMN = "Column_Piano"
MAT_STAVE = "Stave"
MAT_PILLAR = "Pillar_Piano"
MAT_SHADOW = "Pillar_Shadow"


def obj(name, tag="Untagged", components=None, children=None, active=True, **pose):
    o = {"name": name}
    if tag != "Untagged":
        o["tag"] = tag
    if not active:
        o["active"] = False
    for key in ("layer", "position", "rotation", "scale"):
        if key in pose:
            o[key] = pose[key]
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def renderer(mesh, material, enabled=True):
    r = {"type": "MeshRenderer", "mesh": mesh, "material": material}
    if not enabled:
        r["enabled"] = False
    return r


def sector(shape, angle, bevel):
    return {"shape": shape, "innerRadius": g.INNER_RADIUS, "outerRadius": g.OUTER_RADIUS, "angle": angle,
            "thickness": g.THICKNESS, "bevel": bevel}


def cylinder(radius, height, segments):
    return {"shape": "cylinder", "radius": radius, "height": height, "segments": segments}


def sector_collider(angle):
    return {"type": "RingSectorCollider", "innerRadius": g.INNER_RADIUS, "outerRadius": g.OUTER_RADIUS,
            "angle": angle, "thickness": g.THICKNESS, "isTrigger": True}


def ref(path, component=None):
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def light_line():
    # Stands on the key's top, behind the ball's track so it never hides the ball; the key's PianoKey
    # grows it from scale y 0 when the ball lands.
    return obj("lightLine", tag="Success", position=[0, g.THICKNESS / 2, g.BALL_TRACK - 2.5],
               scale=[1, 0, 1], components=[renderer(cylinder(0.15, 12.0, 8), MAT_LIGHT_LINE, enabled=False)])


# The frame inlaid in a hazard's top: a light rim round the black face, so a hazard reads apart from a
# white key by its outline alone, without its red (for players who do not see red, or in grey). It is a
# smaller wedge inside the key's: two arcs and two thin side wedges, in degrees so that narrow keys keep
# their middle open.
MARK_HEIGHT = 0.03
MARK_INNER = g.INNER_RADIUS + 0.55  # the collar round the column covers the key's inner end
MARK_OUTER = g.OUTER_RADIUS - 0.8  # inside the rounded front edge
MARK_BAND = 0.34  # the arcs' width, and the side wedges' at the outer end
MARK_MARGIN = math.degrees(0.5 / MARK_OUTER)  # from the key's sides to the frame, in degrees
MARK_SIDE = math.degrees(MARK_BAND / MARK_OUTER)


def mark_bar(name, yaw, r0, r1, angle, material, lift):
    mesh = {"shape": "ringSector", "innerRadius": round(r0, 4), "outerRadius": round(r1, 4),
            "angle": round(angle, 4), "thickness": MARK_HEIGHT, "bevel": 0}
    pose = {"position": [0, round(g.THICKNESS / 2 + lift + MARK_HEIGHT / 2 + 0.005, 4), 0]}
    if yaw:
        pose["rotation"] = [0, round(yaw, 4), 0]
    return obj(name, tag="Success", components=[renderer(mesh, material)], **pose)


def hazard_mark(width, material=MAT_HAZARD_MARK, lift=0.0):
    """The frame's four bars, children of a hazard key (tagged "Success", so the ring's material changes
    leave them as they are); `lift` raises them onto whatever the hazard carries on its top."""
    span = width - 2 * MARK_MARGIN
    side = width / 2 - MARK_MARGIN - MARK_SIDE / 2
    return [mark_bar("markInner", 0, MARK_INNER, MARK_INNER + MARK_BAND, span, material, lift),
            mark_bar("markOuter", 0, MARK_OUTER - MARK_BAND, MARK_OUTER, span, material, lift),
            mark_bar("markLeft", -side, MARK_INNER, MARK_OUTER, MARK_SIDE, material, lift),
            mark_bar("markRight", side, MARK_INNER, MARK_OUTER, MARK_SIDE, material, lift)]


def key_light(width):
    """The glow laid over a key while the ball bounces on its ring. Its PlatformChangeColor steps its colour
    on every bounce; the key's "light" state switches it on for a moment (it is off until then). Tagged "Success" so the ring's
    restore never gives it a ring material."""
    mesh = {"shape": "ringSector", "innerRadius": g.INNER_RADIUS + 0.5, "outerRadius": g.OUTER_RADIUS - 0.6,
            "angle": max(width - 4.0, 2.0), "thickness": 0.04, "bevel": 0}
    return obj("keyLight", tag="Success", active=False, position=[0, g.THICKNESS / 2 + 0.03, 0],
               components=[renderer(mesh, MAT_KEY_LIGHT), {"type": "PlatformChangeColor"}])


# The key's states: "idle" puts it at rest with its light off; "beHit" (the squash of a touched key, played
# by PlatformAnimation10 on layer 2) and "light" (the light on for 0.4 s, on layer 1) play over it.
IDLE = {"name": "idle", "length": 0.1, "loop": False,
        "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1]]}]}
LIGHT = {"name": "light", "length": 0.4, "loop": False, "layer": 1,
         "tracks": [{"property": "active", "path": "keyLight",
                     "keys": [[0, 1, 0, 0], [0.38, 1, 0, 0], [0.4, 0, 0, 0]]}]}
SQUASH = {"name": "beHit", "length": 0.3, "loop": False,
          "tracks": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.08, 1, 0.55, 1], [0.3, 1, 1, 1]]}]}


def key_animator(bump, lit):
    idle = dict(IDLE)
    if lit:
        idle["tracks"] = IDLE["tracks"] + [{"property": "active", "path": "keyLight", "keys": [[0, 0, 0, 0]]}]
    return {"type": "Animator", "states": [idle] + ([SQUASH] if bump else []) + ([LIGHT] if lit else [])}


def motion_components(name, seg):
    m = seg.motion
    if m is None:
        return []
    if m.kind == "swing":
        return [{"type": "PlatformRotate", "fromAngle": g.norm(seg.centre),
                 "toAngle": g.norm(seg.centre + 2 * m.amount), "speedR": m.speed, "isQuaternionLerp": True}]
    if m.kind == "grow":
        return [{"type": "PlatformScale", "fromScaleY": 1, "toScaleY": m.amount, "speed": m.speed}]
    if m.kind == "lift":
        return [{"type": "PlatformVerticalMove", "fromPosY": 0, "toPosY": m.amount, "speed": m.speed}]
    return [{"type": "PlatformAnimation10", "mAnima": ref(name, "Animator"), "beHitAnimaName": "beHit",
             "deadAnimaName": "beHit"}]


def key(index, seg, look, note):
    """One piano key: a white key ("Normal") or a black hazard key ("Fail")."""
    hazard = seg.kind == "hazard"
    name = f"{'hazard' if hazard else 'key'}_{index:02d}"
    piano = {"type": "PianoKey", "keySoundType": note}
    children = []
    if look.light_lines:
        piano["lightLine"] = ref(f"{name}/lightLine")
        piano["lightLineMeshRenderer"] = ref(f"{name}/lightLine", "MeshRenderer")
        children.append(light_line())
    if hazard:
        children += hazard_mark(seg.width)
    lit = look.light_lines and not hazard
    if lit:
        children.append(key_light(seg.width))
    bump = seg.motion is not None and seg.motion.kind == "bump"
    comps = [renderer(sector("pianoKey", seg.width, look.bevel), MAT_HAZARD if hazard else MAT_KEY),
             sector_collider(seg.width), piano] + motion_components(name, seg)
    if lit:
        comps.append({"type": "PlatformPartAnimator", "animationName": "light"})
    if bump or lit:
        comps.append(key_animator(bump, lit))
    return obj(name, tag="Fail" if hazard else "Normal", layer=PLATFORM_LAYER,
               rotation=[0, g.norm(seg.centre), 0], components=comps, children=children)


def piece(name, ring, look):
    """A ring piece: PlatformEntity on the root, one direct child per segment, in yaw order."""
    keys = [key(i, s, look, NOTES[i % len(NOTES)]) for i, s in enumerate(ring.segments)]
    return obj(name, components=[{"type": "PlatformEntity", "isTriggerPlatform": False}], children=keys)


def goal_piece(name, count, look):
    width = 360.0 / count
    segs = [obj(f"goal_{i:02d}", tag="Success", layer=PLATFORM_LAYER, rotation=[0, g.norm(width * i), 0],
                components=[renderer(sector("ringSector", width, look.bevel), MAT_GOAL),
                            sector_collider(width)])
            for i in range(count)]
    return obj(name, components=[{"type": "PlatformEntity", "isTriggerPlatform": False}], children=segs)


def trigger_ring(name, parts):
    """An invisible full ring the ball falls through; passing it counts as an entry of the tower."""
    width = 360.0 / parts
    # The ring-cut effect slices the part nearest yaw 67.5 of a trigger ring, so a part sits right there.
    first = 67.5 % width
    segs = [obj(f"part_{i:02d}", rotation=[0, g.norm(first + width * i), 0],
                components=[renderer(sector("ringSector", width, 0), MAT_TRIGGER), sector_collider(width)])
            for i in range(parts)]
    return obj(name, components=[{"type": "PlatformEntity", "isTriggerPlatform": True}], children=segs)


def pillar():
    """The short collar under every ring and trigger ring, with the ring's shadow on the column below."""
    shadow = obj("YH_YingZi", position=[0, -1.28, 0],
                 components=[renderer(cylinder(g.COLUMN_RADIUS + 0.02, 1.2, 32), MAT_SHADOW)])
    return obj("YH_ZhuZi", components=[renderer(cylinder(g.COLUMN_RADIUS + 0.1, 0.4, 32), MAT_PILLAR)],
               children=[shadow])


def fixed_column(name, height):
    """A fixed-height column segment with its stave; it fades once the ball reaches the ring below it."""
    entity = {"type": "CylinderEntity", "cylinderRenderer": ref("cylinder", "MeshRenderer"),
              "staveRenderer": ref("stave", "MeshRenderer"), "oriCylinderMaterial": MAT_COLUMN,
              "oriStaveMaterial": MAT_STAVE}
    return obj(name, components=[entity], children=[
        obj("cylinder", components=[renderer(cylinder(g.COLUMN_RADIUS, height, 48), MAT_COLUMN)]),
        obj("stave", components=[renderer(cylinder(g.COLUMN_RADIUS + 0.03, height, 48), MAT_STAVE)]),
    ])


def background_column(name, height):
    return obj(name, components=[renderer(cylinder(g.COLUMN_RADIUS, height, 48), MAT_COLUMN)])
