"""Deterministic JSON text for the prefab files.

Short values stay on one line, longer objects and lists are broken one item per line, so the committed
files are small, readable and diff well. Keys keep the order in which the generator built them.
"""

import json

LINE = 160  # wide enough that a component fits on one line


def number(x):
    """A float rounded to 4 places, written as an int when it is whole (22.5, 0, 1.5)."""
    if isinstance(x, bool) or isinstance(x, int):
        return x
    r = round(float(x), 4)
    if r == 0:
        return 0  # no "-0"
    return int(r) if r == int(r) else r


def _clean(value):
    if isinstance(value, dict):
        return {k: _clean(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_clean(v) for v in value]
    if isinstance(value, float):
        return number(value)
    return value


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _write(value, indent, out):
    flat = _inline(value)
    if len(flat) + indent <= LINE or not isinstance(value, (dict, list)) or not value:
        out.append(flat)
        return
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        out.append("{\n")
        items = list(value.items())
        for i, (k, v) in enumerate(items):
            out.append(pad + json.dumps(k, ensure_ascii=False) + ": ")
            _write(v, indent + 2, out)
            out.append(",\n" if i + 1 < len(items) else "\n")
        out.append(" " * indent + "}")
    else:
        out.append("[\n")
        for i, v in enumerate(value):
            out.append(pad)
            _write(v, indent + 2, out)
            out.append(",\n" if i + 1 < len(value) else "\n")
        out.append(" " * indent + "]")


def dumps(value):
    out = []
    _write(_clean(value), 0, out)
    return "".join(out) + "\n"
