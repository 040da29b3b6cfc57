"""The ring designs of Ringfall, one table per difficulty band (pattern syntax: pattern.py).

Each band has sixteen designs: the first eight go to set 1, the last eight to set 2 (offered from level 3
on). The tower turns every ring by a random angle, so where a design starts does not matter; only the first
ring is laid at a fixed yaw. Start rings have wide gaps and no hazard; easy rings one small hazard; normal
rings several; hard rings narrow gaps, many hazards and moving parts; very hard rings (endless mode only)
all of that, faster.
"""

from geometry import MIN_GAP

# Default speeds of the moving parts, per band: swing in degrees per second, lift and grow in the units the
# components take (a cycle lasts 2 x amount / speed seconds).
SPEEDS = {
    "start": {"swing": 22.5, "lift": 2.0, "grow": 2.5},
    "easy": {"swing": 22.5, "lift": 2.0, "grow": 2.5},
    "normal": {"swing": 30.0, "lift": 2.0, "grow": 2.5},
    "hard": {"swing": 40.0, "lift": 2.5, "grow": 3.0},
    "veryhard": {"swing": 50.0, "lift": 3.0, "grow": 4.0},
}

# What each band allows: hazard arcs (min, max), plain gap widths (min, max), moving parts (min, max).
RULES = {
    "start": {"hazards": (0, 0), "gap": (60.0, 360.0), "moving": (0, 0)},
    "easy": {"hazards": (1, 1), "gap": (50.0, 120.0), "moving": (0, 0), "hazard_width": 25.0},
    "normal": {"hazards": (2, 4), "gap": (45.0, 60.0), "moving": (0, 2)},
    "hard": {"hazards": (3, 8), "gap": (MIN_GAP, 45.0), "moving": (1, 6)},
    "veryhard": {"hazards": (4, 10), "gap": (MIN_GAP, 40.0), "moving": (2, 8)},
}

START = [
    "k280 g80",                      # one wide mouth
    "k120 g60 k120 g60",             # two doors opposite
    "k150 g75 k60 g75",              # an island between two gaps
    "k90 g60 k90 g60 k60",
    "k250 g110",                     # the widest gap
    "k60 g60 k60 g60 k60 g60",       # three even doors
    "k180 g80 k40@bump g60",
    "k130 g90 k50 g90",
    "k300 g60",
    "k110 g70 k110 g70",
    "k240 g120",
    "k200 g60 k40 g60",
    "k75 g65 k75 g65 k80",
    "k170 g65 k60@bump g65",
    "k96 g64 k96 g64 k40",
    "k290 g70",
]

EASY = [
    "k160 g70 k50 x20 k60",          # the first black key, well away from the gap
    "k120 g60 k120 x20 k40",
    "k105 g65 k90 g65 k20 x15",
    "x20 k140 g75 k125",
    "k90 g60 k45 x20 k45 g60 k40",
    "k200 g80 k60 x20",
    "k130 x20 k130 g80",
    "k80 g55 k80 g55 k70 x20",
    "k150 g70 k120 x20@bump",
    "k60 x15 k60 g65 k95 g65",
    "k170 g60 k40 x25 k65",
    "k110 g70 k70 x20 k90",
    "k140 g75 k25 x20 k100",
    "k85 g60 k85 x20 k50 g60",
    "k120 g60 k40 x20 k120",
    "k95 g70 k100 g70 x25",          # a black key alone between two gaps
]

NORMAL = [
    "k80 x20 k80 g50 k60 x20 k*",
    "k60 x20 k60 g50 k60 x20 k40 g50",
    "k50 x15 k50 x15 k50 g55 k70 x15 k*",
    "k100 g50 k40 x20 k40 g50 k40 x20",
    "x20 k70 g45 k70 x20 k90 g45",
    "k75 x25 k75 g55 k50 x25 k*",
    "k70 x20@bump k50 g50 k80 x20@bump k20 g50",
    "k80 x20 k30 g55 k30 x30 k30 g55 k*",
    "k40 x20 k40 x20 k40 x20 k40 g50 k*",       # a picket fence
    "k100@lift1.2 g50 k60 x25 k60 x25 k*",      # a rising block of keys
    "k50 g45 k50 x20 k50 g45 k50 x20 k*",
    "x30 k80 g50 k40 x15 k40 g50 k*",
    "k65 x20 k65 g60 k65 x20 k*",
    "k45 x20 k45 g45 k45 x20 k45 g45 k30 x20",
    "k110 sw130/x20/15 k60 x20 k*",             # a black key pacing a wide gap
    "k70 x20 k70 g50 k40 x20 k40 x20 k*",
]

HARD = [
    "k40 x20 k40 g40 k40 x20@grow2.5 k40 x20 k40 g40 k*",
    "k50 x20 k50 x20 k40 g38 k42 sw100/x20/25",          # a black key sweeping a lane
    "k30 x15 k30 x15@grow2.5 k30 g40 k30 x15 k30 x15@grow2.5 k30 g40 k*",
    "k60@lift1.5 x20 k60@lift1.5 g40 k35 x20@grow2 k35 x20 k30 g40",
    "sw110/k50/30 k30 x20 k30 g40 k35 x20 k35 x20 k*",   # a sliding door of keys
    "k40 x25 k40@lift1.2 g38 k40 x25 k40@lift1.2 g38 x25 k*",
    "k50 x20@bump k50 x20@bump k50 g42 k50 x20@grow3 k*",
    "k35 sw90/x20/20 k35 x20 k40 g40 k40 x20 k*",
    "x20@lift2 k45 x20@lift2 k45 g40 k45 x20 k45 g40 k*",  # black keys that jump up
    "k30 x20 k30 x20@grow2.5 k30 x20 k30 g38 k40 x20@grow2.5 k40 g42",
    "sw100/x25/25 k40 x20 k40 g40 k40 x20@grow2.5 k*",
    "k45 x15 k45 x15@lift1.5 k45 g36 k45 x15@lift1.5 k45 x15 k*",  # one narrow gap in a long fence
    "k50@bump x30 k50@bump g40 k50@bump x30 k30 x20@grow2.5 k20 g40",
    "sw120/k50/35 k25 x20 k25 x20 k25 g40 k25 x20 k*",
    "x20@grow3 k40 x20@grow3 k40 g40 k40 x20 k40 x20 k40 g40",
    "k70@lift1.2 x20 k50 g38 k50 x20 k50 x20 k*",
]

VERYHARD = [
    "k30 x20 k30 x20@grow3 k30 g36 k25 sw90/x20/25 k25 x20 k*",
    "sw90/x20/25 k25 x20@grow3 k25 g38 k25 x20 k* sw90/x20/25",
    "k25 x15 k25 x15 k25 x15 k25 g36 k25 x15@grow3 k25 x15@grow3 k25 x15 k*",
    "sw120/k60/30 k20 x20 k20 g36 k20 x20@lift2 k20 x20@lift2 k20 x20 k*",
    "x20@grow3.5 k35 x20@grow3.5 k35 g38 k35 sw80/x20/20 k35 x20 k*",
    "k30@lift1.5 x25 k30@lift1.5 g36 k25 x25 k25 sw100/x25/25 k20 x20 k*",
    "sw100/k40/30 x20 k20 g36 sw80/x20/20 k20 x20 k20 x15 k*",
    "k30 x20@bump k30 x20@grow3 k30 x20@bump k30 g36 k30 x20@lift2 k*",
]

BANDS = {"start": START, "easy": EASY, "normal": NORMAL, "hard": HARD, "veryhard": VERYHARD}

# The first ring: keys all round but one gap, laid so the gap sits at yaw 60..120, on the right of the
# tower and well away from the ball at yaw 180. The ball starts at rest on a key.
FIRST_RING = ("g60 k300", 60.0)

# The goal ring: a full ring of goal segments.
GOAL_SEGMENTS = 12
