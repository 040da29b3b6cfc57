#!/usr/bin/env python3
"""Window screenshots of the ball's and the rings' effects, at the moments they happen: the win's red ball
and success burst, a streak with its fire, a smash with the shock burst, a ring being cut. Each is a
scripted window run on the script's time (--script-time), so it shows what the headless run of the same
script plays, frame for frame, whatever the drawing costs; the window goes fullscreen at frame 1, so the
X server's screen size is the picture's.

    Xvfb :61 -screen 0 1080x1920x24 &
    DISPLAY=:61 tools/shots/ball_effects.py [--ringfall build/ringfall] [--out docs/screenshots]
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
FULLSCREEN = ["1 key f11 down", "2 key f11 up"]


def steady_drags(step, steps, until):
    """Drags of `steps` moves of `step` pixels from x = 100, one after the other from frame 60."""
    out, f = list(FULLSCREEN), 60
    while f < until:
        out.append(f"{f} down 100 960")
        f += 1
        for i in range(1, steps + 1):
            out.append(f"{f} move {100 + i * step} 960")
            f += 1
        out.append(f"{f} up {100 + steps * step} 960")
        f += 2
    return out


def random_drags(seed, until):
    """Drags of random length, direction and pace, drawn from `seed` (the same seed, the same drags)."""
    rng = random.Random(seed)
    rng.randint(1, 8), rng.randint(1, 50)  # draws the search that found the run made for level and seed
    out, f = list(FULLSCREEN), 40
    while f < until:
        step = rng.choice([-1, 1]) * rng.randint(8, 45)
        steps = rng.randint(3, 16)
        x = 540 - step * steps // 2
        out.append(f"{f} down {x} 960")
        f += 1
        for i in range(1, steps + 1):
            out.append(f"{f} move {x + i * step} 960")
            f += 1
        out.append(f"{f} up {x + steps * step} 960")
        f += rng.randint(2, 40)
    return out


def progress(folder, level, skin):
    """A data folder at `level` with skin `skin` chosen, past the first death and today's daily bonus."""
    entries = ["i BonusCount=0", "s BonusTime=1551787200", "i GameController_FirstDead=1",
               f"i PlayerPrefs_CurrBallID={skin}", f"i PlayerPrefs_CurrLevel={level}"]
    body = "ringfall-settings 1\n" + "".join(e + "\n" for e in entries)
    with open(os.path.join(folder, "settings.txt"), "w") as f:
        f.write(body + f"end {len(entries)} {zlib.crc32(body.encode()):08x}\n")


# name, level, skin, seed, script, frame: level 1 is won at frame 1174 with the football (skin 26); in
# level 8 (seed 38) the ball falls through three rings from frame 312 with the blue planet (skin 33) on,
# and smashes the fourth at frame 320.
WIN = steady_drags(25, 12, 1400)
SMASH = random_drags(163, 1300)
SHOTS = [
    ("ball_win_red", 1, 26, 1, WIN, 1188),
    ("ball_streak_fire", 8, 33, 38, SMASH, 318),
    ("ring_sliced", 8, 33, 38, SMASH, 323),
    ("smash_shock_burst", 8, 33, 38, SMASH, 326),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ringfall", default=os.path.join(ROOT, "build", "ringfall"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--only", help="one shot by name")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: start an X server (Xvfb) of the picture's size first")
    failed = False
    for name, level, skin, seed, script, frame in SHOTS:
        if args.only and name != args.only:
            continue
        with tempfile.TemporaryDirectory() as work:
            data = os.path.join(work, "data")
            os.makedirs(data)
            progress(data, level, skin)
            with open(os.path.join(work, "input.txt"), "w") as f:
                f.write("\n".join(script) + "\n")
            shot = os.path.join(os.path.abspath(args.out), name + ".png")
            run = [args.ringfall, "--frames", str(frame), "--seed", str(seed), "--script-time", "--data-dir", data,
                   "--input", os.path.join(work, "input.txt"), "--screenshot", shot,
                   "--assets", os.path.join(ROOT, "assets"),
                   "--scene-scale", "1"]  # the scene at full size, as a GPU draws it
            code = subprocess.run(run, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
            print(f"{name}: {'written' if code == 0 else f'failed (exit {code})'}")
            failed = failed or code != 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
