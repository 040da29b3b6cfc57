#!/usr/bin/python3
"""Fits the risk of one ring of each band to a measured difficulty curve.

A level is won at the first try when every ring of it is passed, so -ln(first-try rate) is about the sum
over its rings of each ring's risk. Given the curve (difficulty_curve.csv) and the story table the curve was
measured on, this fits, per model, one risk per ring for the easy, normal and hard bands (start rings have
no hazard), by least squares with no risk below 0, on the levels whose rate lies between 0.03 and 0.97. tools/tables/make_tables.py takes its risks from this fit.

    tools/curve/fit.py docs/difficulty_curve_before.csv assets/Data/StageStory_fbg.csv
"""
import csv
import math
import sys

import numpy


def read_story(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        lines = [line for line in csv.reader(f) if line and line[0].startswith("*")]
    header = lines[0][1:]
    for line in lines[1:]:
        row = dict(zip(header, line[1:]))
        rows[int(row["id"])] = {k: int(row[k]) for k in ["easyCount", "middleCount", "hardCount"]}
    return rows


def features(row):
    return [row["easyCount"], row["middleCount"], row["hardCount"]]


def non_negative_fit(xs, ys):
    """Least squares with every risk at least 0: a band whose fitted risk is negative is left out and the
    rest fitted again."""
    keep = list(range(xs.shape[1]))
    while True:
        risk = numpy.zeros(xs.shape[1])
        part, *_ = numpy.linalg.lstsq(xs[:, keep], ys, rcond=None)
        risk[keep] = part
        if (part >= 0).all() or len(keep) == 1:
            return numpy.clip(risk, 0, None)
        keep.pop(int(numpy.argmin(part)))


def fit(curve_path, story_path):
    story = read_story(story_path)
    per_model = {}
    with open(curve_path, encoding="utf-8") as f:
        for r in csv.DictReader(f):
            per_model.setdefault(r["model"], []).append((int(r["level"]), float(r["first_try_rate"])))
    names = ["easy", "normal", "hard"]
    out = {}
    for model, points in per_model.items():
        xs, ys = [], []
        for level, rate in points:
            if 0.03 <= rate <= 0.97:
                xs.append(features(story[level]))
                ys.append(-math.log(rate))
        if len(xs) < len(names):
            print(f"{model}: too few levels between 0.03 and 0.97 ({len(xs)})")
            continue
        risk = non_negative_fit(numpy.array(xs), numpy.array(ys))
        out[model] = dict(zip(names, risk))
        print(f"{model}: " + ", ".join(f"{n} {v:.4f}" for n, v in zip(names, risk)) + f" ({len(xs)} levels)")
    return out


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    fit(sys.argv[1], sys.argv[2])
