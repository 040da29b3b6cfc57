"""The football theme: rings of pitch, mown in light and dark stripes, hazards as red advertising boards
with a white band, a white goal ring and a green column chalked with white lines, which stands still
while the tower turns."""

import geometry as g
from theme_pieces import Style, banded_column, on_top, sector_mesh, theme_root

ROOT = "Platforms/_4Platform_Football/"
COLUMN_HEIGHT = 125.6
LINE_STEP = 31.4  # the column's chalk lines: four to a segment
BOARD_TOP = 0.5  # a hazard's board: how far above the grass its top stands (its frame lies on it)


def segment(index, seg):
    if seg.kind == "hazard":
        # A board stands taller than the grass, so a hazard reads by its shape as well as its colour.
        board = sector_mesh(seg.width - 1.0, inner=g.INNER_RADIUS + 0.6, outer=g.OUTER_RADIUS - 0.6,
                            thickness=BOARD_TOP)
        return [on_top("band", board, "Football01_HazardBand", lift=BOARD_TOP / 2)]
    stripe = sector_mesh(seg.width, inner=g.INNER_RADIUS + 0.3, outer=g.OUTER_RADIUS - 0.3, thickness=0.04)
    material = "Football01_GrassLight" if index % 2 == 0 else "Football01_GrassDark"
    return [on_top("stripe", stripe, material)]


def mesh(seg):
    return sector_mesh(seg.width - 0.3, bevel=0.12)


def column(name, height):
    return banded_column(name, height, body_mat="Football01_Column", band_mat="Football01_ColumnLine",
                         step=LINE_STEP, band_radius=g.COLUMN_RADIUS + 0.04, band_height=0.5, band_name="line")


STYLE = Style(prefix="pitch", segment=segment, normal_mat="Football01_Grass", hazard_mat="Football01_Hazard",
              goal_mat="Football01_Goal", column=column, column_height=COLUMN_HEIGHT,
              hazard_frame="Football01_HazardFrame", hazard_frame_lift=BOARD_TOP, mesh=mesh)


def pieces():
    return theme_root(ROOT, STYLE)
