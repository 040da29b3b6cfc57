"""The glow theme: rounded slabs of pale light with a bright strip along their tops, hazards with dark
tops in a frame of pink light and sides burning magenta, a dark column ringed with light that stands
still while the tower turns."""

import geometry as g
from theme_pieces import Style, banded_column, on_top, sector_mesh, theme_root

ROOT = "Platforms/_0Platform_Glow/"
COLUMN_HEIGHT = 125.6
BAND_STEP = 7.85  # the column's light rings: sixteen to a segment


def _strip(name, seg, material):
    mesh = sector_mesh(max(seg.width - 5.0, 4.0), inner=g.INNER_RADIUS + 1.2, outer=g.OUTER_RADIUS - 0.9,
                       thickness=0.05)
    return on_top(name, mesh, material, lift=0.04)


def segment(index, seg):
    # A hazard's light is its frame (the Style's), round a dark top.
    if seg.kind == "hazard":
        return []
    return [_strip("glow", seg, "Glow01_KeyGlow")]


def mesh(seg):
    return sector_mesh(seg.width - 0.6, bevel=0.35)


def column(name, height):
    return banded_column(name, height, body_mat="Glow01_Column", band_mat="Glow01_ColumnRing", step=BAND_STEP,
                         band_radius=g.COLUMN_RADIUS - 0.25, band_height=0.25, band_name="ring", segments=48)


STYLE = Style(prefix="glow", segment=segment, normal_mat="Glow01_Key", hazard_mat="Glow01_Hazard",
              goal_mat="Glow01_Goal", column=column, column_height=COLUMN_HEIGHT,
              hazard_frame="Glow01_HazardFrame", hazard_frame_lift=0.07, mesh=mesh)


def pieces():
    return theme_root(ROOT, STYLE)
