"""Ring geometry shared by every piece, and the angular arithmetic the checks use.

Yaw is measured about the tower axis in degrees, clockwise seen from above: yaw 0 is local +z, yaw 90 is +x.
A segment turned to yaw c with span a covers [c - a/2, c + a/2]. In an unrotated ring the ball sits at yaw
180 (local -z, towards the camera), 9.4 units from the axis.
"""

import math
import os
import re

# The measures the game's code uses too are defined once, in game/core/SceneGeometry.h; read from there.
_SHARED_HEADER = os.path.join(os.path.dirname(__file__), "..", "..", "game", "core", "SceneGeometry.h")


def _shared_measures():
    with open(_SHARED_HEADER, encoding="utf-8") as f:
        found = dict(re.findall(r"^inline constexpr float k(\w+) = ([0-9.]+)f;", f.read(), re.M))
    return {name: float(value) for name, value in found.items()}


def _measure(measures, name):
    if name not in measures:
        raise SystemExit(f"{os.path.normpath(_SHARED_HEADER)} does not define k{name}")
    return measures[name]


_MEASURES = _shared_measures()
RING_SPACING = _measure(_MEASURES, "RingSpacing")
COLUMN_RADIUS = _measure(_MEASURES, "ColumnRadius")
INNER_RADIUS = _measure(_MEASURES, "RingInnerRadius")
OUTER_RADIUS = _measure(_MEASURES, "RingOuterRadius")
THICKNESS = _measure(_MEASURES, "RingThickness")
BALL_RADIUS = _measure(_MEASURES, "BallRadius")
BALL_TRACK = _measure(_MEASURES, "BallTrack")
STAVE_HEIGHT = _measure(_MEASURES, "StaveSegmentHeight")
STAVE_RADIUS = _measure(_MEASURES, "StaveRadius")
BALL_YAW = 180.0

# Half-width the ball takes up at its track radius: its centre must stay this far from a segment's edge.
BALL_HALF_ANGLE = math.degrees(math.asin(BALL_RADIUS / BALL_TRACK))
# While the ball crosses the 0.8-thick ring (its centre travels 1.8 units, about 0.1 s at the speed it falls
# back onto a ring) a brisk drag still turns the tower by some 8 degrees; a gap leaves that much either way.
TURN_MARGIN = 8.0
MIN_GAP = 2.0 * (BALL_HALF_ANGLE + TURN_MARGIN)

EPS = 1e-3


def norm(yaw):
    """Yaw folded into [0, 360)."""
    y = math.fmod(yaw, 360.0)
    if y < 0:
        y += 360.0
    return 0.0 if abs(y - 360.0) < 1e-9 else y


def covered(intervals):
    """Union of (start, width) arcs as sorted, merged (start, end) pairs on [0, 360)."""
    pieces = []
    for start, width in intervals:
        if width >= 360.0 - EPS:
            return [(0.0, 360.0)]
        s = norm(start)
        e = s + width
        if e > 360.0:
            pieces.append((s, 360.0))
            pieces.append((0.0, e - 360.0))
        else:
            pieces.append((s, e))
    pieces.sort()
    merged = []
    for s, e in pieces:
        if merged and s <= merged[-1][1] + EPS:
            merged[-1] = (merged[-1][0], max(merged[-1][1], e))
        else:
            merged.append((s, e))
    return merged


def free_arcs(intervals):
    """The arcs no interval covers, as (start, width), an arc across yaw 0 kept whole."""
    cov = covered(intervals)
    if not cov:
        return [(0.0, 360.0)]
    gaps = []
    for (s0, e0), (s1, _) in zip(cov, cov[1:]):
        if s1 - e0 > EPS:
            gaps.append((e0, s1 - e0))
    wrap = (360.0 - cov[-1][1]) + cov[0][0]
    if wrap > EPS:
        gaps.append((cov[-1][1], wrap))
    return gaps
