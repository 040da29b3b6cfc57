"""A theme's whole piece root, built from the band designs with the theme's own way of drawing a segment.

A theme's pieces keep the rings of the design tables (so every theme's towers are as fair and as winnable
as the piano's) and change how each segment, the goal ring and the column look. Every hazard carries the
piano's frame in the theme's own frame material, so that it reads apart from a safe segment in grey. A theme module under
themes/ describes that as a Style and lists its root with `theme_root`:

    ROOT/1begin/ .. 5veryhard/     every design of the band (the tower draws from these)
    ROOT/1begin_special/ ..        the band's last designs laid the other way round (preloaded only)
    ROOT/zStart/, zSuccess/        the first ring and the goal ring
    ROOT/zCylinder/                one column segment as tall as the theme's column height
"""

from dataclasses import dataclass
from typing import Callable

import geometry as g
import prefab
from catalogue import BAND_FOLDERS, SPECIAL_SIZE, Piece
from designs import BANDS, FIRST_RING, GOAL_SEGMENTS, SPEEDS
from pattern import mirrored, parse


@dataclass(frozen=True)
class Style:
    prefix: str  # asset names start with it, so they stay unique across every piece folder
    segment: Callable  # (index, Segment) -> the segment's children (meshes beside its collider)
    normal_mat: str  # a safe segment's main material
    hazard_mat: str
    goal_mat: str
    column: Callable  # (name, height) -> the column segment's prefab object
    column_height: float
    # The frame inlaid in every hazard's top, as the piano's (prefab.hazard_mark): its material, which must
    # stand out in grey from the hazard's face, and how far it sits above the segment's own top.
    hazard_frame: str
    hazard_frame_lift: float = 0.0
    mesh: Callable = None  # (Segment) -> the main mesh of a segment; a bevelled ring sector by default


def sector_mesh(width, inner=g.INNER_RADIUS, outer=g.OUTER_RADIUS, thickness=g.THICKNESS, bevel=0.0):
    return {"shape": "ringSector", "innerRadius": inner, "outerRadius": outer, "angle": width,
            "thickness": thickness, "bevel": bevel}


def on_top(name, mesh, material, lift=0.03):
    """A mesh laid on a segment's top face, `lift` above it (a painted line, a strip of light, a board)."""
    return prefab.obj(name, position=[0, g.THICKNESS / 2 + lift, 0], components=[prefab.renderer(mesh, material)])


def banded_column(name, height, *, body_mat, band_mat, step, band_radius, band_height,
                  body_radius=g.COLUMN_RADIUS - 0.3, band_name="band", segments=40):
    """A column segment ringed with bands: a cylinder of `body_mat` and one band of `band_mat` every `step`
    units of its height, each centred in its step (a stand's pole, chalk lines, rings of light)."""
    bands = [prefab.obj(f"{band_name}_{i:02d}", position=[0, -height / 2 + step * (i + 0.5), 0],
                        components=[prefab.renderer(prefab.cylinder(band_radius, band_height, segments), band_mat)])
             for i in range(int(height / step))]
    return prefab.obj(name, components=[prefab.renderer(prefab.cylinder(body_radius, height, segments), body_mat)],
                      children=bands)


def segment_obj(index, seg, style):
    hazard = seg.kind == "hazard"
    name = f"{'hazard' if hazard else 'key'}_{index:02d}"
    mesh = style.mesh(seg) if style.mesh else sector_mesh(seg.width, bevel=0.1)
    comps = [prefab.renderer(mesh, style.hazard_mat if hazard else style.normal_mat),
             prefab.sector_collider(seg.width)] + prefab.motion_components(name, seg)
    bump = seg.motion is not None and seg.motion.kind == "bump"
    if bump:
        comps.append(prefab.key_animator(bump, False))
    children = style.segment(index, seg)
    if hazard:
        children += prefab.hazard_mark(seg.width, style.hazard_frame, style.hazard_frame_lift)
    return prefab.obj(name, tag="Fail" if hazard else "Normal", layer=prefab.PLATFORM_LAYER,
                      rotation=[0, g.norm(seg.centre), 0], components=comps, children=children)


def ring(name, ring_, style):
    parts = [segment_obj(i, s, style) for i, s in enumerate(ring_.segments)]
    return prefab.obj(name, components=[{"type": "PlatformEntity", "isTriggerPlatform": False}], children=parts)


def ring_piece(folder, name, band, text, style, start=0.0):
    parsed = parse(text, start, SPEEDS[band])
    return Piece(folder + name, band, parsed, ring(name, parsed, style))


def goal(name, style):
    width = 360.0 / GOAL_SEGMENTS
    segs = [prefab.obj(f"goal_{i:02d}", tag="Success", layer=prefab.PLATFORM_LAYER,
                       rotation=[0, g.norm(width * i), 0],
                       components=[prefab.renderer(sector_mesh(width, bevel=0.1), style.goal_mat),
                                   prefab.sector_collider(width)])
            for i in range(GOAL_SEGMENTS)]
    return prefab.obj(name, components=[{"type": "PlatformEntity", "isTriggerPlatform": False}], children=segs)


def theme_root(root, style):
    """Every piece of the theme's root: the five bands, their special sets, first and goal ring, column."""
    p = style.prefix
    out = []
    for band, folder in BAND_FOLDERS:
        short = folder[1:]
        table = BANDS[band]
        for i, text in enumerate(table):
            out.append(ring_piece(f"{root}{folder}/", f"{p}_{short}_{i + 1:02d}", band, text, style))
        for i, text in enumerate(table[-SPECIAL_SIZE:]):
            out.append(ring_piece(f"{root}{folder}_special/", f"{p}_{short}_bonus_{i + 1:02d}", band,
                                  mirrored(text), style))
    text, start = FIRST_RING
    out.append(ring_piece(root + "zStart/", f"{p}_start", "start", text, style, start))
    out.append(Piece(root + f"zSuccess/{p}_success", "", None, goal(f"{p}_success", style)))
    name = f"{p}_column"
    out.append(Piece(root + "zCylinder/" + name, "", None, style.column(name, style.column_height)))
    return out
