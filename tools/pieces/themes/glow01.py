"""The glow theme: rounded slabs of pale light with a bright strip along their tops, hazards with dark
tops in a frame of pink light and sides burning magenta, a dark column ringed with light that stands
still while the tower turns."""

import geometry as g
import prefab
from theme_pieces import Style, sector_mesh, theme_root

ROOT = "Platforms/_0Platform_Glow/"
COLUMN_HEIGHT = 125.6
BAND_STEP = 7.85  # the column's light rings: sixteen to a segment


def _strip(name, seg, material):
    mesh = sector_mesh(max(seg.width - 5.0, 4.0), inner=g.INNER_RADIUS + 1.2, outer=g.OUTER_RADIUS - 0.9,
                       thickness=0.05)
    return prefab.obj(name, position=[0, g.THICKNESS / 2 + 0.04, 0],
                      components=[prefab.renderer(mesh, material)])


def segment(index, seg):
    # A hazard's light is its frame (the Style's), round a dark top.
    if seg.kind == "hazard":
        return []
    return [_strip("glow", seg, "Glow01_KeyGlow")]


def mesh(seg):
    return sector_mesh(seg.width - 0.6, bevel=0.35)


def column(name, height):
    rings = [prefab.obj(f"ring_{i:02d}", position=[0, -height / 2 + BAND_STEP * (i + 0.5), 0],
                        components=[prefab.renderer(prefab.cylinder(g.COLUMN_RADIUS - 0.25, 0.25, 48),
                                                    "Glow01_ColumnRing")])
             for i in range(int(height / BAND_STEP))]
    return prefab.obj(name, components=[prefab.renderer(prefab.cylinder(g.COLUMN_RADIUS - 0.3, height, 48),
                                                        "Glow01_Column")], children=rings)


STYLE = Style(prefix="glow", segment=segment, normal_mat="Glow01_Key", hazard_mat="Glow01_Hazard",
              goal_mat="Glow01_Goal", column=column, column_height=COLUMN_HEIGHT,
              hazard_frame="Glow01_HazardFrame", hazard_frame_lift=0.07, mesh=mesh)


def pieces():
    return theme_root(ROOT, STYLE)
