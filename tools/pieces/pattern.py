"""Ring patterns: the compact text a ring design is written in, and the segments it turns into.

A pattern is a row of arcs laid clockwise from a start yaw, their widths in degrees summing to 360:

    k<w>            white keys (safe, "Normal"), split into keys of about KEY_WIDTH degrees
    x<w>            a hazard ("Fail"): black keys
    g<w>            a gap
    k*              white keys filling whatever the other arcs leave of the circle
    sw<L>/<k|x><w>/<A>[/<speed>]
                    a swing lane L degrees wide: a block of w degrees of keys or hazard in its middle
                    swings A degrees either way about the tower axis (PlatformRotate)
    ...@lift<h>[/<speed>]   the keys rise h units and sink back (PlatformVerticalMove)
    ...@grow<s>[/<speed>]   the keys grow to s times their height and back (PlatformScale)
    ...@bump                the keys squash when the ball touches them (PlatformAnimation10)

Speeds left out come from the band's defaults.
"""

import re
from dataclasses import dataclass, field

from geometry import norm

KEY_WIDTH = 24.0
MIN_KEY = 12.0


@dataclass
class Motion:
    kind: str  # "swing", "lift", "grow" or "bump"
    amount: float = 0.0  # swing: degrees either way; lift: units up; grow: height factor
    speed: float = 0.0


@dataclass
class Segment:
    kind: str  # "key", "hazard" or "goal"
    centre: float  # yaw of the rest pose
    width: float
    motion: Motion | None = None
    group: int = 0  # the arc it was cut from; a swinging block moves as one

    def sweep(self):
        """(start, width) of every yaw the segment covers while it moves."""
        if self.motion and self.motion.kind == "swing":
            a = self.motion.amount
            # The rest pose is one end of the swing (the tween starts there).
            return (self.centre - self.width / 2, self.width + 2 * a)
        return (self.centre - self.width / 2, self.width)


@dataclass
class Arc:
    kind: str  # "k", "x", "g" or "sw"
    width: float
    motion: Motion | None = None
    block_kind: str = ""  # swing lanes: "k" or "x"
    block_width: float = 0.0


@dataclass
class Ring:
    arcs: list
    start: float = 0.0
    segments: list = field(default_factory=list)


class PatternError(ValueError):
    pass


_ARC = re.compile(r"^([kxg])(\*|\d+(?:\.\d+)?)(?:@(\w+?)(-?\d+(?:\.\d+)?)?(?:/(\d+(?:\.\d+)?))?)?$")
_LANE = re.compile(r"^sw(\d+(?:\.\d+)?)/([kx])(\d+(?:\.\d+)?)/(\d+(?:\.\d+)?)(?:/(\d+(?:\.\d+)?))?$")


def _motion(name, amount, speed, speeds):
    if name is None:
        return None
    if name not in ("lift", "grow", "bump"):
        raise PatternError(f"unknown motion '{name}'")
    if name == "bump":
        return Motion("bump")
    if amount is None:
        raise PatternError(f"motion '{name}' needs an amount")
    return Motion(name, float(amount), float(speed) if speed else speeds[name])


def parse_arcs(text, speeds):
    arcs = []
    for token in text.split():
        lane = _LANE.match(token)
        if lane:
            width, block, bw, amp, speed = lane.groups()
            motion = Motion("swing", float(amp), float(speed) if speed else speeds["swing"])
            arcs.append(Arc("sw", float(width), motion, block, float(bw)))
            continue
        m = _ARC.match(token)
        if not m:
            raise PatternError(f"cannot read '{token}'")
        kind, width, name, amount, speed = m.groups()
        if kind == "g" and name:
            raise PatternError(f"a gap cannot move: '{token}'")
        w = -1.0 if width == "*" else float(width)
        arcs.append(Arc(kind, w, _motion(name, amount, speed, speeds)))
    fill = [a for a in arcs if a.width < 0]
    if len(fill) > 1 or any(a.kind != "k" for a in fill):
        raise PatternError("only one 'k*' filler is allowed")
    rest = 360.0 - sum(a.width for a in arcs if a.width >= 0)
    for a in fill:
        a.width = rest
    total = sum(a.width for a in arcs)
    if abs(total - 360.0) > 1e-6:
        raise PatternError(f"arcs sum to {total:g} degrees, not 360")
    return arcs


def _split(kind, start, width, motion, group):
    n = max(1, round(width / KEY_WIDTH))
    step = width / n
    return [Segment(kind, start + step * (i + 0.5), step, motion, group) for i in range(n)]


def segments_of(arcs, start):
    """The ring's segments in yaw order, each at its rest pose."""
    out = []
    yaw = start
    for group, a in enumerate(arcs):
        if a.kind in ("k", "x"):
            out += _split("key" if a.kind == "k" else "hazard", yaw, a.width, a.motion, group)
        elif a.kind == "sw":
            amp = a.motion.amount
            if a.block_width + 2 * amp > a.width + 1e-6:
                raise PatternError(f"a {a.block_width:g} block swinging {amp:g} either way leaves its "
                                   f"{a.width:g} lane")
            # The block rests at the lane's start end and swings to its far end.
            rest = yaw + (a.width - a.block_width) / 2 - amp
            out += _split("key" if a.block_kind == "k" else "hazard", rest, a.block_width, a.motion, group)
        yaw += a.width
    for s in out:
        if s.width < MIN_KEY - 1e-6:
            raise PatternError(f"a {s.width:g} degree key is too thin (at least {MIN_KEY:g})")
        s.centre = norm(s.centre)
    return out


def parse(text, start=0.0, speeds=None):
    speeds = speeds or {"swing": 22.5, "lift": 5.0, "grow": 5.0}
    arcs = parse_arcs(text, speeds)
    return Ring(arcs, start, segments_of(arcs, start))


def mirrored(text):
    """The same ring laid the other way round."""
    return " ".join(reversed(text.split()))


def plain_gaps(arcs):
    """Widths of the runs of 'g' arcs, the circle taken as closed."""
    if all(a.kind == "g" for a in arcs):
        return [360.0]
    # Start after a non-gap arc so no run is cut at the seam.
    first = next(i for i, a in enumerate(arcs) if a.kind != "g")
    order = arcs[first:] + arcs[:first]
    runs, run = [], 0.0
    for a in order:
        if a.kind == "g":
            run += a.width
        elif run:
            runs.append(run)
            run = 0.0
    if run:
        runs.append(run)
    return runs
