#!/usr/bin/python3
"""Measures the difficulty curve of the story levels with the bot's player models.

Every level is played from a fresh data folder by each model over many seeds, up to a few tries a level
(each try a new game, so a new tower, as a player's restart gives). From that, per level and model:

- first_try_rate: the share of seeds whose first try won the level;
- deaths_per_win: deaths over wins, across all tries;
- seconds_per_win: the mean play time until the win, the lost tries included;
- seconds_max: the longest time until a win (the expert's stalls show here).

Writes docs/difficulty_curve.csv, docs/difficulty_curve.png (matplotlib) and docs/difficulty_curve.md
(the table by blocks of ten levels). The raw bot reports are kept in --raw so the figures can be made
again with --from-raw without playing. Runs the bot under nice, --jobs processes at a time.

    tools/curve/curve.py                              all three models, seeds 1-20, 3 tries
    tools/curve/curve.py --models expert --tries 1 --out /tmp/sweep   only the expert's sweep
    tools/curve/curve.py --models casual --levels 54-59 --first-seed 21 --seeds 60 --out /tmp/again
                                                      a level in doubt and the five before, on more seeds

It prints what the curve is judged by (docs/bot.md, "How the curve is judged"): per model the levels not
won on every seed, the longest win against its level's median, the levels much harder than the five
before them, the first-try rate by blocks of ten, and for the casual model how the rates lie around the
planned e^-load of the table played.
"""
import argparse
import concurrent.futures
import csv
import math
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MODELS = ["novice", "casual", "expert"]
LINE = re.compile(r"level (\d+): (won|lost), (\d+) frames, (\d+) bounces, \d+ rings smashed, (\d+) deaths"
                  r".*?(?:, (\d+) tries)?$")
FPS = 60.0


def parse_report(text):
    """Per level of one bot report: (won, frames, deaths, tries)."""
    rows = {}
    for line in text.splitlines():
        m = LINE.match(line.strip())
        if m:
            rows[int(m.group(1))] = (m.group(2) == "won", int(m.group(3)), int(m.group(5)),
                                     int(m.group(6) or 1))
    return rows


def seeds_of(args, model):
    count = args.expert_seeds if model == "expert" and args.expert_seeds else args.seeds
    return range(args.first_seed, args.first_seed + count)


def played(path):
    """True when the report at `path` is whole: the bot's summary line ends it."""
    if not os.path.exists(path):
        return False
    with open(path, encoding="utf-8") as f:
        return any(line.startswith("bot: ") for line in f)


def run_one(args, model, seed):
    path = os.path.join(args.raw, f"{model}-seed{seed}.txt")
    if args.resume and played(path):
        return model, seed
    command = ["nice", "-n", "10", args.ringfall, "bot", "--fresh", "--skill", model, "--levels", args.levels,
               "--seed", str(seed), "--tries", str(args.tries),
               "--level-frames", str(args.level_frames), "--assets", args.assets]
    with open(path, "w", encoding="utf-8") as f:
        done = subprocess.run(command, stdout=f, stderr=subprocess.PIPE, text=True, check=False)
    # A level the bot could not play (assets or data it could not read) is no measurement.
    problems = [line for line in done.stderr.splitlines() if line.startswith("ringfall: bot: level")]
    if problems:
        os.replace(path, path + ".failed")
        sys.exit(f"curve: {model} seed {seed}: {problems[0]}")
    return model, seed


def play(args):
    os.makedirs(args.raw, exist_ok=True)
    jobs = [(m, s) for m in args.models for s in seeds_of(args, m)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for model, seed in pool.map(lambda j: run_one(args, *j), jobs):
            print(f"curve: {model} seed {seed} played", file=sys.stderr, flush=True)


def gather(args):
    """{model: {level: [(won, frames, deaths, tries) per seed]}}"""
    results = {}
    for model in args.models:
        for seed in seeds_of(args, model):
            path = os.path.join(args.raw, f"{model}-seed{seed}.txt")
            if not os.path.exists(path):
                sys.exit(f"curve: {path} is missing; play first (drop --from-raw)")
            with open(path, encoding="utf-8") as f:
                for level, row in parse_report(f.read()).items():
                    results.setdefault(model, {}).setdefault(level, []).append(row)
    return results


def summarise(runs):
    wins = [r for r in runs if r[0]]
    deaths = sum(r[2] for r in runs)
    first = sum(1 for r in runs if r[0] and r[3] == 1)
    seconds = [r[1] / FPS for r in wins]
    return {
        "wins": len(wins),
        "deaths": deaths,
        "seconds_won": sum(seconds),
        "runs": len(runs),
        "first_try_rate": first / len(runs),
        "win_rate": len(wins) / len(runs),
        "deaths_per_win": deaths / len(wins) if wins else float("nan"),
        "seconds_per_win": statistics.mean(seconds) if seconds else float("nan"),
        "seconds_median": statistics.median(seconds) if seconds else float("nan"),
        "seconds_max": max(seconds) if seconds else float("nan"),
    }


def write_csv(path, table):
    fields = ["level", "model", "runs", "first_try_rate", "win_rate", "deaths_per_win", "seconds_per_win",
              "seconds_median", "seconds_max"]
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(fields)
        for (model, level), s in sorted(table.items(), key=lambda kv: (MODELS.index(kv[0][0]), kv[0][1])):
            w.writerow([level, model] + [s["runs"]] +
                       [f"{s[k]:.3f}" for k in fields[3:]])


def blocks_markdown(table, models, levels):
    lines = ["| levels | " + " | ".join(f"{m} first try | {m} deaths/win | {m} s/win" for m in models) + " |",
             "|---|" + "---|" * (3 * len(models))]
    for start in range(min(levels), max(levels) + 1, 10):
        block = [lv for lv in levels if start <= lv < start + 10]
        cells = []
        for m in models:
            rows = [table[(m, lv)] for lv in block if (m, lv) in table]
            runs = sum(r["runs"] for r in rows)
            wins = sum(r["wins"] for r in rows)
            first = sum(r["first_try_rate"] * r["runs"] for r in rows) / runs
            dpw = f"{sum(r['deaths'] for r in rows) / wins:.2f}" if wins else "no win"
            spw = f"{sum(r['seconds_won'] for r in rows) / wins:.1f}" if wins else "-"
            cells += [f"{first:.2f}", dpw, spw]
        lines.append(f"| {block[0]}-{block[-1]} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def binomial_at_most(wins, runs, rate):
    """The chance of `wins` or fewer in `runs` tries that each win at `rate`."""
    return sum(math.comb(runs, k) * rate ** k * (1 - rate) ** (runs - k) for k in range(wins + 1))


def spikes(table, model, levels, chance=0.01):
    """Levels much harder than the five before them: the first-try wins of such a level are so few that a
    level as hard as the five before (their mean first-try rate) would give that few or fewer less than
    once in 100. The noise of the seeds is in the measure, so one level in a hundred is flagged now and
    then on an even curve: a flagged level is played again on more seeds before it counts as a spike.
    Returns (level, wins, runs, mean rate of the five before, chance) for each."""
    found = []
    for lv in levels:
        before = [table[(model, b)]["first_try_rate"] for b in range(lv - 5, lv) if (model, b) in table]
        if len(before) < 5:
            continue
        row = table[(model, lv)]
        wins = round(row["first_try_rate"] * row["runs"])
        p = binomial_at_most(wins, row["runs"], statistics.mean(before))
        if p < chance:
            found.append((lv, wins, row["runs"], statistics.mean(before), p))
    return found


def block_rates(table, model, levels):
    """The first-try rate of each block of ten levels."""
    rates = []
    for start in range(min(levels), max(levels) + 1, 10):
        rows = [table[(model, lv)] for lv in levels if start <= lv < start + 10 and (model, lv) in table]
        rates.append(sum(r["first_try_rate"] * r["runs"] for r in rows) / sum(r["runs"] for r in rows))
    return rates


def planned_loads(assets):
    """{level: load} of the story table in `assets`, from the rings' risks the table is tuned by."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "tables"))
    import make_tables
    path = os.path.join(assets, "Data", "StageStory_fbg.csv")
    with open(path, encoding="utf-8") as f:
        lines = [line for line in csv.reader(f) if line and "*" in line[0]]
    header = lines[0][1:]
    loads = {}
    for line in lines[1:]:
        row = dict(zip(header, line[1:]))
        bands = [int(row[k]) for k in ["startCount", "easyCount", "middleCount", "hardCount"]]
        loads[int(row["id"])] = make_tables.load_of(bands)
    return loads


def against_plan(table, model, levels, loads):
    """How the first-try rates lie around the planned e^-load: the levels within two standard deviations
    of it for their seeds, and those more than two under it (harder than planned)."""
    within, harder = 0, []
    for lv in levels:
        row, planned = table[(model, lv)], math.exp(-loads[lv])
        spread = math.sqrt(max(planned * (1 - planned), 1e-9) / row["runs"])
        z = (row["first_try_rate"] - planned) / spread
        within += abs(z) <= 2
        if z < -2:
            harder.append(lv)
    return within, harder


def rolling_mean(values, width):
    """The mean of the values within width // 2 of each, leaving out the missing ones (NaN)."""
    out = []
    for i in range(len(values)):
        near = [v for v in values[max(0, i - width // 2):i + width // 2 + 1] if not math.isnan(v)]
        out.append(statistics.mean(near) if near else float("nan"))
    return out


def plot(path, table, models, levels, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, axes = plt.subplots(3, 1, figsize=(9, 10), sharex=True)
    colours = {"novice": "#d95f02", "casual": "#1b9e77", "expert": "#7570b3"}
    for m in models:
        xs = [lv for lv in levels if (m, lv) in table]
        for ax, key in zip(axes, ["first_try_rate", "deaths_per_win", "seconds_per_win"]):
            ys = [table[(m, lv)][key] for lv in xs]
            # Each level thin, and the mean of five levels around it bold, to see the trend through the noise
            # of a few seeds.
            ax.plot(xs, ys, color=colours.get(m), linewidth=0.8, alpha=0.45)
            ax.plot(xs, rolling_mean(ys, 5), label=m, color=colours.get(m), linewidth=2.0)
    axes[0].set_ylabel("share won at the first try")
    axes[0].set_ylim(-0.02, 1.02)
    axes[1].set_ylabel("deaths per win")
    axes[2].set_ylabel("seconds per win")
    axes[2].set_xlabel("story level")
    for ax in axes:
        ax.grid(True, alpha=0.3)
    axes[0].legend(loc="lower left")
    axes[0].set_title(title)
    fig.tight_layout()
    fig.savefig(path, dpi=80)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--ringfall", default=os.path.join(ROOT, "build", "ringfall"))
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"),
                        help="the assets the bot plays (a copy keeps the run apart from edits and merges)")
    parser.add_argument("--models", default=",".join(MODELS))
    parser.add_argument("--seeds", type=int, default=20, help="N seeds for every model (1 to N)")
    parser.add_argument("--expert-seeds", type=int, default=20,
                        help="seeds for the expert, whose sweep must win every level (default 20)")
    parser.add_argument("--first-seed", type=int, default=1,
                        help="the first seed: seeds FIRST to FIRST+N-1 (more seeds for a level in doubt)")
    parser.add_argument("--levels", default="1-100")
    parser.add_argument("--tries", type=int, default=3, help="tries a level at most, until it is won")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--level-frames", type=int, default=60 * 180,
                        help="frames a try may take (default three minutes); longer counts as lost")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"), help="folder for the CSV, PNG and table")
    parser.add_argument("--raw", default=None, help="folder for the bot reports (default OUT/curve-raw)")
    parser.add_argument("--from-raw", action="store_true", help="make the figures from the kept reports")
    parser.add_argument("--resume", action="store_true", help="play only what the kept reports lack")
    parser.add_argument("--title", default="Difficulty curve of the story levels",
                        help="the plot's title and the table's first line: say the seeds and tries")
    args = parser.parse_args()
    args.models = [m for m in args.models.split(",") if m]
    if any(m not in MODELS for m in args.models):
        sys.exit(f"curve: models are {', '.join(MODELS)}")
    args.raw = args.raw or os.path.join(args.out, "curve-raw")
    os.makedirs(args.out, exist_ok=True)

    began = time.monotonic()
    if not args.from_raw:
        play(args)
    results = gather(args)
    table = {(m, lv): summarise(runs) for m, per in results.items() for lv, runs in per.items()}
    levels = sorted({lv for (_, lv) in table})
    write_csv(os.path.join(args.out, "difficulty_curve.csv"), table)
    plot(os.path.join(args.out, "difficulty_curve.png"), table, args.models, levels, args.title)
    blocks = blocks_markdown(table, args.models, levels)
    loads = planned_loads(args.assets) if levels and max(levels) <= 100 else {}
    with open(os.path.join(args.out, "difficulty_curve.md"), "w", encoding="utf-8") as f:
        f.write(f"{args.title}.\n\n{blocks}\n")
    print(blocks)
    for m in args.models:
        lost = sum(1 for lv in levels if table[(m, lv)]["win_rate"] < 1.0)
        worst = max(levels, key=lambda lv: -1.0 if math.isnan(table[(m, lv)]["seconds_max"])
                    else table[(m, lv)]["seconds_max"])
        ratio = max((table[(m, lv)]["seconds_max"] / table[(m, lv)]["seconds_median"] for lv in levels
                     if table[(m, lv)]["seconds_median"] > 0), default=float("nan"))
        found = ", ".join(f"{lv} ({w} of {n} won, {mean:.2f} the five before, chance {p:.4f})"
                          for lv, w, n, mean, p in spikes(table, m, levels))
        print(f"curve: {m}: {lost} levels not won on every seed within the tries; "
              f"longest win {table[(m, worst)]['seconds_max']:.1f} s (level {worst}); "
              f"worst longest/median {ratio:.2f}")
        print(f"curve: {m}: levels much harder than the five before: {found or 'none'}")
        blocks = block_rates(table, m, levels)
        rises = [f"{10 * i + min(levels)}-{10 * i + min(levels) + 9}" for i in range(1, len(blocks))
                 if blocks[i] > blocks[i - 1]]
        print(f"curve: {m}: first-try rate by blocks of ten " + " ".join(f"{b:.2f}" for b in blocks) +
              f"; blocks above the one before: {', '.join(rises) or 'none'}")
        if m == "casual" and loads:
            within, harder = against_plan(table, m, levels, loads)
            print(f"curve: casual: {within} of {len(levels)} levels within two standard deviations of the "
                  f"planned e^-load; more than two under it: {harder or 'none'}")
    print(f"curve: {time.monotonic() - began:.0f} s wall", file=sys.stderr)


if __name__ == "__main__":
    main()
