"""The neon theme: black glass tiles with a gap between each, a pink tube along their outer rim and a
cyan one at the column, hazards glowing orange, a black column striped with neon that stands still."""

import geometry as g
import prefab
from theme_pieces import Style, on_top, sector_mesh, theme_root

ROOT = "Platforms/_11Platform_NeonLight/"
COLUMN_HEIGHT = 125.6
STRIPES = 8  # neon stripes down the column


def _tube(name, seg, inner, outer, material):
    mesh = sector_mesh(max(seg.width - 2.2, 4.0), inner=inner, outer=outer, thickness=0.22)
    return on_top(name, mesh, material, lift=0.08)


def segment(index, seg):
    if seg.kind == "hazard":
        return [_tube("tube", seg, g.OUTER_RADIUS - 0.7, g.OUTER_RADIUS - 0.25, "NeonLight_TubeRed")]
    return [_tube("outerTube", seg, g.OUTER_RADIUS - 0.7, g.OUTER_RADIUS - 0.25, "NeonLight_TubePink"),
            _tube("innerTube", seg, g.INNER_RADIUS + 0.45, g.INNER_RADIUS + 0.8, "NeonLight_TubeCyan")]


def mesh(seg):
    return sector_mesh(seg.width - 1.6, thickness=g.THICKNESS, bevel=0.0)


def column(name, height):
    stripes = []
    for i in range(STRIPES):
        material = "NeonLight_TubePink" if i % 2 == 0 else "NeonLight_TubeCyan"
        yaw = 360.0 / STRIPES * i
        stripes.append(prefab.obj(f"stripe_{i:02d}", rotation=[0, yaw, 0], children=[
            prefab.obj("tube", position=[0, 0, g.COLUMN_RADIUS - 0.35],
                       components=[prefab.renderer({"shape": "box", "size": [0.22, height, 0.22]}, material)])]))
    return prefab.obj(name, components=[prefab.renderer(prefab.cylinder(g.COLUMN_RADIUS - 0.4, height, 48),
                                                        "NeonLight_Column")], children=stripes)


STYLE = Style(prefix="neonlight", segment=segment, normal_mat="NeonLight_Tile", hazard_mat="NeonLight_Hazard",
              goal_mat="NeonLight_Goal", column=column, column_height=COLUMN_HEIGHT,
              hazard_frame="NeonLight_HazardFrame", mesh=mesh)


def pieces():
    return theme_root(ROOT, STYLE)
