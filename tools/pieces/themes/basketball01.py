"""The basketball theme: rings of polished maple court with a painted line along their rims, hazards as
red-hot panels with a dark seam, an orange goal ring and a navy column banded in white like a stand's
pole, which stands still while the tower turns."""

import geometry as g
from theme_pieces import Style, banded_column, on_top, sector_mesh, theme_root

ROOT = "Platforms/_2Platform_BasketBall/"
COLUMN_HEIGHT = 125.6
BAND_STEP = 15.7  # the column's white bands: eight to a segment


def segment(index, seg):
    if seg.kind == "hazard":
        seam = sector_mesh(max(seg.width - 6.0, 3.0), inner=g.INNER_RADIUS + 3.8, outer=g.INNER_RADIUS + 4.6,
                           thickness=0.05)
        return [on_top("seam", seam, "BasketBall01_HazardSeam")]
    # The court's line along the rim, and every other plank a shade darker, so the floor reads as boards.
    line = sector_mesh(seg.width, inner=g.OUTER_RADIUS - 1.0, outer=g.OUTER_RADIUS - 0.55, thickness=0.05)
    material = "BasketBall01_Line" if index % 2 == 0 else "BasketBall01_LineDark"
    return [on_top("line", line, material)]


def mesh(seg):
    return sector_mesh(seg.width - 0.4, bevel=0.18)


def column(name, height):
    return banded_column(name, height, body_mat="BasketBall01_Column", band_mat="BasketBall01_ColumnBand",
                         step=BAND_STEP, band_radius=g.COLUMN_RADIUS + 0.05, band_height=0.9)


STYLE = Style(prefix="court", segment=segment, normal_mat="BasketBall01_Maple", hazard_mat="BasketBall01_Hazard",
              goal_mat="BasketBall01_Goal", column=column, column_height=COLUMN_HEIGHT,
              hazard_frame="BasketBall01_HazardFrame", hazard_frame_lift=0.03, mesh=mesh)


def pieces():
    return theme_root(ROOT, STYLE)
