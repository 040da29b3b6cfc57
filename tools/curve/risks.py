#!/usr/bin/python3
"""Measures the risk of one ring of each band for a player model, on made-up levels.

A level is won at the first try when every ring of it is passed, so its first-try rate is about e^-L, where
L, the level's load, is the sum of its rings' risks. This writes a measurement story table into a copy of
the assets (rows with chosen start, easy, normal and hard counts: a few laid out by hand and the rest drawn
over every mix, 8 to 50 rings), lets the model play each row once per seed from a fresh data folder, and
fits one risk per band by the most likely fit (no risk below 0). tools/tables/make_tables.py takes its
RING_RISK from this.

    tools/curve/risks.py                        casual model, seeds 1-30, 4 at a time
    tools/curve/risks.py --model novice --seeds 1-20 --work /tmp/risks-novice
    tools/curve/risks.py --from-raw             fit the kept results again

Prints each row's rate and what the fit makes of it, the risks, and chi squared over the rows (about the
number of rows less four when the fit explains the rates within their noise).
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

import numpy

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "tables"))
import make_tables  # noqa: E402  (the table's columns and row layout)

BANDS = ["start", "easy", "normal", "hard"]
LINE = re.compile(r"level (\d+): (won|lost)")

# Rows laid out by hand: the easy band alone, the normal band after a few easy rings, the hard band after
# normal and after easy rings, and start rings alone.
HAND_ROWS = [(8, 0, 0, 0), (3, 2, 0, 0), (3, 5, 0, 0), (3, 8, 0, 0), (3, 12, 0, 0), (3, 16, 0, 0),
             (3, 4, 1, 0), (3, 4, 2, 0), (3, 4, 4, 0), (3, 4, 7, 0), (3, 4, 10, 0), (3, 4, 14, 0),
             (3, 4, 20, 0), (3, 4, 28, 0), (3, 0, 1, 0), (3, 0, 6, 0), (3, 4, 10, 2), (3, 4, 10, 5),
             (3, 4, 10, 9), (3, 4, 10, 14), (3, 4, 0, 6), (12, 0, 0, 0), (3, 4, 0, 1)]


def drawn_rows(count, seed=7):
    """Rows over every mix, each of a load a casual player wins now and then (a rough guess of it)."""
    draw = random.Random(seed)
    rows = []
    while len(rows) < count:
        row = (draw.choice([3, 3, 4, 6, 10, 14]), draw.randint(0, 8), draw.randint(0, 22),
               draw.choice([0, 0, 1, 2, 3, 5, 7, 10, 14]))
        guess = 0.05 * row[1] + 0.1 * row[2] + 0.15 * row[3]
        if guess <= 3.2 and 8 <= sum(row) <= 50:
            rows.append(row)
    return rows


def write_assets(work, rows):
    """A copy of the assets whose story table holds `rows` as levels 1 to len(rows)."""
    assets = os.path.join(work, "assets")
    if os.path.exists(assets):
        shutil.rmtree(assets)
    shutil.copytree(os.path.join(ROOT, "assets"), assets)
    table = []
    for level in range(1, 101):
        start, easy, middle, hard = rows[min(level, len(rows)) - 1]
        row = make_tables.story_row(level, False)
        row.update({"startCount": start, "easyCount": easy, "middleCount": middle, "hardCount": hard,
                    "count": start + easy + middle + hard})
        table.append(row)
    make_tables.DATA = os.path.join(assets, "Data")
    make_tables.write_table("StageStory_fbg", "made-up levels to measure the risk of a ring",
                            make_tables.STORY_COLUMNS, table)
    return assets


def play_seed(args, assets, count, seed):
    command = ["nice", "-n", "10", args.ringfall, "bot", "--fresh", "--skill", args.model, "--levels",
               f"1-{count}", "--seed", str(seed), "--assets", assets, "--level-frames", str(60 * 180)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    won = {}
    for line in done.stdout.splitlines():
        m = LINE.match(line.strip())
        if m:
            won[int(m.group(1))] = m.group(2) == "won"
    if len(won) != count:
        sys.exit(f"risks: seed {seed}: {len(won)} of {count} levels reported\n{done.stderr[-2000:]}")
    return seed, won


def play(args, rows):
    assets = write_assets(args.work, rows)
    first, last = (int(x) for x in args.seeds.split("-"))
    wins = [0] * len(rows)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for seed, won in pool.map(lambda s: play_seed(args, assets, len(rows), s), range(first, last + 1)):
            print(f"risks: seed {seed} played", file=sys.stderr, flush=True)
            for level, w in won.items():
                wins[level - 1] += w
    with open(os.path.join(args.work, "results.csv"), "w", encoding="utf-8") as f:
        f.write("start,easy,normal,hard,wins,runs\n")
        for row, w in zip(rows, wins):
            f.write(",".join(str(x) for x in (*row, w, last - first + 1)) + "\n")


def read_results(work):
    with open(os.path.join(work, "results.csv"), encoding="utf-8") as f:
        lines = f.read().split("\n")[1:]
    data = numpy.array([[int(x) for x in line.split(",")] for line in lines if line], dtype=float)
    return data[:, :4], data[:, 4], data[:, 5]


def fit(rings, wins, runs):
    """The risks (one per band, none below 0) under which the measured wins are most likely: projected
    gradient ascent of the log-likelihood, with a step that halves until the likelihood grows."""
    def likelihood(risk):
        p = numpy.clip(numpy.exp(-rings @ risk), 1e-9, 1 - 1e-9)
        return numpy.sum(wins * numpy.log(p) + (runs - wins) * numpy.log(1 - p))

    risk = numpy.full(rings.shape[1], 0.05)
    step = 1e-4
    now = likelihood(risk)
    for _ in range(20000):
        p = numpy.clip(numpy.exp(-rings @ risk), 1e-9, 1 - 1e-9)
        slope = rings.T @ (-wins + (runs - wins) * p / (1 - p))
        while step > 1e-12:
            trial = numpy.maximum(risk + step * slope, 0.0)
            better = likelihood(trial)
            if better >= now:
                break
            step /= 2
        if better - now < 1e-9:
            break
        risk, now, step = trial, better, step * 2
    return risk


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--ringfall", default=os.path.join(ROOT, "build", "ringfall"))
    parser.add_argument("--model", default="casual", choices=["novice", "casual", "expert"])
    parser.add_argument("--seeds", default="1-30", help="seeds A-B, each plays every row once")
    parser.add_argument("--rows", type=int, default=70, help="rows drawn over every mix, after the hand-laid ones")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--work", default="/tmp/ringfall-risks", help="folder for the assets copy and results")
    parser.add_argument("--from-raw", action="store_true", help="fit the results kept in --work")
    args = parser.parse_args()
    rows = HAND_ROWS + drawn_rows(args.rows)
    if len(rows) > 100:
        sys.exit("risks: the story table holds 100 rows at most")
    os.makedirs(args.work, exist_ok=True)
    if not args.from_raw:
        play(args, rows)
    rings, wins, runs = read_results(args.work)
    risk = fit(rings, wins, runs)
    expected = numpy.exp(-rings @ risk)
    for row, w, n, e in zip(rings.astype(int), wins, runs, expected):
        print(f"{tuple(row)}: won {int(w)} of {int(n)}, fit {e:.2f}")
    spread = runs * expected * (1 - expected) + 1e-9
    chi2 = numpy.sum((wins - runs * expected) ** 2 / spread)
    print("risk of a ring: " + ", ".join(f"{b} {r:.3f}" for b, r in zip(BANDS, risk)))
    print(f"chi squared {chi2:.1f} over {len(rings)} rows")


if __name__ == "__main__":
    main()
