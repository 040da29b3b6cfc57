"""Checks every design against the rules of its band before any file is written."""

from geometry import MIN_GAP, covered, free_arcs
from pattern import plain_gaps

from designs import RULES


class DesignError(ValueError):
    pass


def _hazard_arcs(arcs):
    return [a for a in arcs if a.kind == "x" or (a.kind == "sw" and a.block_kind == "x")]


def _hazard_width(a):
    return a.block_width if a.kind == "sw" else a.width


def _moving_arcs(arcs):
    return [a for a in arcs if a.motion and a.motion.kind != "bump"]


def open_gaps(ring):
    """Free arcs that stay free whatever the moving parts do."""
    return free_arcs([s.sweep() for s in ring.segments])


def check_sweeps(ring):
    """No part may pass through another: what each arc covers while it moves must not overlap the rest."""
    groups = {}
    for s in ring.segments:
        groups.setdefault(s.group, []).append(s.sweep())
    spans = [covered(g) for g in groups.values()]
    total = sum(e - s for g in spans for s, e in g)
    union = sum(e - s for s, e in covered([(s, e - s) for g in spans for s, e in g]))
    if abs(union - total) > 1e-3:
        raise DesignError("moving parts would pass through other parts")


def check_ring(band, ring):
    rule = RULES[band]
    check_sweeps(ring)
    gaps = open_gaps(ring)
    if not any(w >= MIN_GAP for _, w in gaps):
        raise DesignError(f"no gap stays at least {MIN_GAP:.1f} degrees wide")
    lo, hi = rule["gap"]
    for w in plain_gaps(ring.arcs):
        if not lo - 1e-6 <= w <= hi + 1e-6:
            raise DesignError(f"a {w:g} degree gap is outside {lo:.1f}..{hi:g} for the {band} band")
    hazards = _hazard_arcs(ring.arcs)
    lo, hi = rule["hazards"]
    if not lo <= len(hazards) <= hi:
        raise DesignError(f"{len(hazards)} hazards, the {band} band wants {lo}..{hi}")
    limit = rule.get("hazard_width")
    if limit and any(_hazard_width(a) > limit for a in hazards):
        raise DesignError(f"a hazard wider than {limit:g} degrees in the {band} band")
    moving = _moving_arcs(ring.arcs)
    lo, hi = rule["moving"]
    if not lo <= len(moving) <= hi:
        raise DesignError(f"{len(moving)} moving parts, the {band} band wants {lo}..{hi}")
