#!/usr/bin/env python3
"""Window screenshots of each shipped theme in play (docs/screenshots/theme_<name>.png): the ball a moment
after it has fallen through a ring, with the theme's trail and light point behind it and the break effect
of the ring it passed; and the theme pick scene (theme_pick.png) as it opens. A headless run of the same script finds that moment in its trace (the first ring
passed, the fifth entry of its pass); the window then plays the script on the script's time
(--script-time), so it shows that run frame for frame, and goes fullscreen at frame 1.

    Xvfb :62 -screen 0 1080x1920x24 &
    DISPLAY=:62 tools/shots/themes.py [--ringfall build/ringfall] [--out docs/screenshots] [--only Glow01|pick]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from ball_effects import FULLSCREEN, ROOT, progress, steady_drags  # noqa: E402

# theme, file name, level, frames after the pass: long enough for the break effect to spread.
THEMES = [
    ("piano", "theme_piano", 3, 12),
    ("Glow01", "theme_glow01", 3, 12),
    ("neonLight", "theme_neonlight", 3, 12),
    ("BasketBall01", "theme_basketball01", 3, 12),
    ("football01", "theme_football01", 3, 12),
]
SCRIPT = steady_drags(25, 12, 1400)
PICK_FRAMES = 90  # the pick's buttons have faded in


def first_ring_passed(trace):
    """The frame of the first pass of a ring's last entry (the ring itself) before any death."""
    with open(trace) as f:
        for line in f:
            event = json.loads(line)
            if event.get("kind") != "message":
                continue
            if event["name"] == "Messenger_GameFail":
                return None
            if event["name"] == "Messenger_PassPlatform" and event.get("args") == [4]:
                return event["frame"]
    return None


def run(ringfall, work, theme, level, frames, extra):
    data = os.path.join(work, f"data-{len(os.listdir(work))}")
    os.makedirs(data)
    progress(data, level, 1)
    command = [ringfall, "--frames", str(frames), "--theme", theme, "--data-dir", data, "--input",
               os.path.join(work, "input.txt"), "--assets", os.path.join(ROOT, "assets"),
               "--scene-scale", "1"] + extra  # the scene at full size, as a GPU draws it
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ringfall", default=os.path.join(ROOT, "build", "ringfall"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--only", help="one theme by name, or pick")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: start an X server (Xvfb) of the picture's size first")
    failed = False
    if not args.only or args.only == "pick":
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "input.txt"), "w") as f:
                f.write("\n".join(FULLSCREEN) + "\n")
            shot = os.path.join(os.path.abspath(args.out), "theme_pick.png")
            code = run(args.ringfall, work, "piano", 1, PICK_FRAMES,
                       ["--scene", "change", "--script-time", "--screenshot", shot])
            print(f"theme_pick: {'written' if code == 0 else f'failed (exit {code})'}")
            failed = failed or code != 0
    for theme, name, level, after in THEMES:
        if args.only and theme != args.only:
            continue
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "input.txt"), "w") as f:
                f.write("\n".join(SCRIPT) + "\n")
            trace = os.path.join(work, "trace.jsonl")
            run(args.ringfall, work, theme, level, 1400, ["--headless", "--trace", trace])
            passed = first_ring_passed(trace)
            if passed is None:
                print(f"{name}: the script passes no ring before a death in {theme}")
                failed = True
                continue
            shot = os.path.join(os.path.abspath(args.out), name + ".png")
            code = run(args.ringfall, work, theme, level, passed + after, ["--script-time", "--screenshot", shot])
            print(f"{name}: {'written' if code == 0 else f'failed (exit {code})'} (frame {passed + after})")
            failed = failed or code != 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
