#!/usr/bin/env python3
"""Writes the game's configuration tables under assets/Data/.

The level, segment and endless tables follow the difficulty rules below; the melodies come from
melodies.txt beside this script and the skins from the SKINS list. Edit the rules or the lists and run
the script again; the tables it writes say so in their first row. With --check it writes nothing and fails
when a committed table is not what the rules write.

Every table uses the game's table format: the first cell of a row is a marker, the first row whose marker
holds '*' names the columns, later '*' rows are records and every other row is a note for whoever edits
the table.
"""
import functools
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "assets", "Data")

# Every ring of a story tower sits 16 units below the one before it, whatever its band, so the band
# heights that size the background column are all one ring step.
STORY_RING_STEP = 16

STORY_COLUMNS = [
    "id", "name",
    "startCount", "startCount_special", "startHeight", "startAngleMin", "startAngleMax",
    "easyCount", "easyCount_special", "easyHeight", "easyAngleMin", "easyAngleMax",
    "middleCount", "middleCount_special", "middleCount_begin", "middleHeight", "middleAngleMin",
    "middleAngleMax",
    "hardCount", "hardCount_special", "hardCount_easy", "hardHeight", "hardAngleMin", "hardAngleMax",
    "veryHardCount", "veryHardCount_special", "veryHardCount_easy", "veryHardHeight", "veryHardAngleMin",
    "veryHardAngleMax",
    "count", "chat01", "chat02", "chat03",
]

ENDLESS_COLUMNS = [
    "id", "startCount", "startHeight", "startAngleMin", "startAngleMax",
    "easyCount", "easyHeight", "easyAngleMin", "easyAngleMax",
    "middleCount", "middleHeight", "middleAngleMin", "middleAngleMax",
    "hardCount", "hardHeight", "hardAngleMin", "hardAngleMax",
    "veryHardCount", "veryHardHeight", "veryHardAngleMin", "veryHardAngleMax", "count",
]

# Lines for the success screen's chat, at a few milestone levels; every other level has none ("NULL").
CHATS = {
    1: ("Nice landing!", "Drag sideways to turn the tower.", "Drop through the gaps, and stay off the hazards."),
    5: ("Five levels already!", "Fall through three rings in a row...", "...and the ball smashes the next one."),
    10: ("Level 10, well played.", "From here the rings turn further apart.", "NULL"),
    20: ("Twenty levels!", "Hard rings join the tower now.", "Keep your eyes on the gap below."),
    30: ("Thirty, and still bouncing.", "Every level plays a new tune.", "NULL"),
    40: ("Level 40. Impressive.", "Long towers ahead; take them ring by ring.", "NULL"),
    50: ("Halfway to a hundred!", "A new ball is waiting in the gallery.", "NULL"),
    60: ("Sixty levels down.", "The turns get wide, so plan one ring ahead.", "NULL"),
    70: ("Seventy! Your fingers are quick.", "NULL", "NULL"),
    80: ("Level 80.", "Only the bravest get this far.", "NULL"),
    90: ("Ninety levels!", "The last ten are the tallest towers.", "NULL"),
    100: ("Level 100. You beat every tower!", "The towers keep coming, though.", "How far can you go?"),
}


def lerp(a, b, t):
    return a + (b - a) * t


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


def story_rings(level, base_start, base_end, curve):
    """Ring count of a level: a rising curve, shaped within every block of ten levels.

    The fifth level of a block is a breather (a fifth shorter), the tenth a challenge (an eighth longer),
    and the levels between grow a little, so the player meets a rhythm rather than a flat slope.
    """
    t = (level - 1) / 99
    phase = (level - 1) % 10
    rings = base_start + (base_end - base_start) * t ** curve
    if phase == 4:
        rings *= 0.8
    elif phase == 9:
        rings *= 1.12
    else:
        rings *= 1 + 0.015 * phase
    return int(clamp(round(rings), 8, 60))


# The tower's table is tuned for people from what the bot's player models measured (tools/curve). The
# rule, so that it can be carried on:
#
# 1. Risk of a ring. A casual player's first-try rate of a level is about e^-L, where the level's load L is
#    the sum of its rings' risks: start 0, easy 0.043, normal 0.105, hard 0.148 (RING_RISK). Measured on a
#    table of 93 made-up rows (23 laid out by hand, 70 drawn over every mix of the bands, 8 to 50 rings),
#    played by the casual model at the first try, 20 seeds for the hand-laid rows and 30 for the others;
#    tools/curve/risks.py plays such a table and fits it (to within 0.001 of these). The fit matches
#    the rates within their noise (chi squared 87 over 93 rows), and a risk growing with the ring's place
#    in the tower fits no better.
#    So what makes a level hard is the mix of its rings, not its length: start rings are free.
# 2. The load grows evenly, from none at level 1 to LOAD_TOP at level 100 (about 0.032 a level), so the
#    casual first-try rate falls by the same share every level, from 1 to about 0.04.
# 3. The mix the load is spent on follows smooth curves (`tuned_target`): easy rings first (up to six, by
#    level 9), then normal rings take the growth, and hard rings from level HARD_FROM up to HARD_TOP at
#    level 100; the length grows from 8 to about 42 rings (44 at level 100), start rings making up the rest.
# 4. Each level is the level before it plus one or two small steps (a ring more, or a ring one band
#    harder; `STEPS`), the steps that bring it nearest to those curves and its load nearest to the even
#    load. So no level is easier or shorter than the one before, none repeats an earlier one, and on the
#    table as it stands none is more than 0.062 of load harder than the one before (a casual first-try
#    rate 6 % lower); a third of the steps only add a start ring.
#
# To retune, measure the risks again after a change to the rings, the bot's models or the game's feel
# (tools/curve/risks.py), put them in RING_RISK, choose LOAD_TOP for the last level's rate, run this script,
# and measure the curve (tools/curve/curve.py).
RING_RISK = (0.0, 0.043, 0.105, 0.148)  # start, easy, normal, hard: a casual player's risk of one ring
LOAD_TOP = 3.2  # the load of level 100: a casual player wins it at the first try about once in 25
TUNED_RINGS = (8, 42)  # about as many rings at level 1 and at level 100
HARD_TOP, HARD_FROM = 15, 12  # hard rings at level 100, and the level they start growing from
EASY_TOP = (6, 5)  # easy rings once the easy band is full (by level 9), and at level 100
# One step from a level to the next: a ring more in one band, or a ring moved one band harder.
STEPS = [(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1), (-1, 1, 0, 0), (0, -1, 1, 0), (0, 0, -1, 1)]


def load_of(bands):
    """A level's load: the sum of its rings' risks (bands: start, easy, normal, hard)."""
    return sum(risk * rings for risk, rings in zip(RING_RISK, bands))


def tuned_target(level):
    """The smooth curves of a level: (start, easy, normal, hard) as real numbers, and its load."""
    t = (level - 1) / 99
    load = LOAD_TOP * t
    count = lerp(TUNED_RINGS[0], TUNED_RINGS[1], t)
    easy = min(lerp(EASY_TOP[0], EASY_TOP[1], clamp((level - 40) / 60, 0, 1)), load / RING_RISK[1])
    hard = HARD_TOP * clamp((level - HARD_FROM) / (100 - HARD_FROM), 0, 1) ** 1.3
    middle = max(0.0, (load - RING_RISK[1] * easy - RING_RISK[3] * hard) / RING_RISK[2])
    return (count - easy - middle - hard, easy, middle, hard), load


def next_bands(bands, level, earlier):
    """The bands of `level` from those of the level before it: the one or two steps that come nearest to
    the level's curves and load (a load 0.05 off weighs as much as a ring), keeping three start rings."""
    want, load = tuned_target(level)
    best = None
    for n in (1, 2):
        for steps in itertools.combinations_with_replacement(STEPS, n):
            new = tuple(sum(parts) for parts in zip(bands, *steps))
            if min(new) < 0 or new[0] < 3 or new in earlier:
                continue
            off = sum((have - w) ** 2 for have, w in zip(new, want)) + ((load_of(new) - load) / 0.05) ** 2
            score = off + 0.2 * n  # one step rather than two when they come as near
            if best is None or score < best[0]:
                best = (score, new)
    return best[1]


@functools.cache
def tuned_story_table():
    """The bands (start, easy, normal, hard) of every story level. Level 1 has start rings only, so a
    newcomer learns to drag before meeting a hazard."""
    levels = [(8, 0, 0, 0)]
    for level in range(2, 101):
        levels.append(next_bands(levels[-1], level, set(levels)))
    return levels


def tuned_story_bands(level):
    """The bands of a level of the table the tower is built from: start, easy, normal, hard, count."""
    start, easy, middle, hard = tuned_story_table()[level - 1]
    return start, easy, middle, hard, start + easy + middle + hard


def story_row(level, steep):
    """One story level. `steep` is the classic table (melody count and success chat only), which keeps
    the first curve; the other is the tuned table the tower is built from."""
    t = (level - 1) / 99
    if steep:
        start, easy, middle, hard, count = classic_story_bands(level)
    else:
        start, easy, middle, hard, count = tuned_story_bands(level)
    chats = CHATS.get(level, ("NULL", "NULL", "NULL"))
    step = STORY_RING_STEP
    return {
        "id": level, "name": f"Level {level}",
        # The special, start-type and easy-type rings belong to the old ring placement, which is
        # switched off; they stay 0.
        "startCount": start, "startCount_special": 0, "startHeight": step,
        "startAngleMin": 20, "startAngleMax": round(40 + 15 * t),
        "easyCount": easy, "easyCount_special": 0, "easyHeight": step,
        "easyAngleMin": round(35 + 15 * t), "easyAngleMax": round(60 + 15 * t),
        "middleCount": middle, "middleCount_special": 0, "middleCount_begin": 0, "middleHeight": step,
        "middleAngleMin": round(60 + 20 * t), "middleAngleMax": round(100 + 20 * t),
        "hardCount": hard, "hardCount_special": 0, "hardCount_easy": 0, "hardHeight": step,
        "hardAngleMin": round(90 + 20 * t), "hardAngleMax": round(140 + 35 * t),
        "veryHardCount": 0, "veryHardCount_special": 0, "veryHardCount_easy": 0, "veryHardHeight": step,
        "veryHardAngleMin": 120, "veryHardAngleMax": 180,
        "count": count, "chat01": chats[0], "chat02": chats[1], "chat03": chats[2],
    }


def classic_story_bands(level):
    """The classic table's bands: a rising ring count with a rhythm in every block of ten levels."""
    t = (level - 1) / 99
    phase = (level - 1) % 10
    count = story_rings(level, 8, 58, 0.72)
    start = 4 if level <= 2 else (3 if level <= 30 else 2)
    easy = 4 if level == 1 else (5 if level <= 20 else (4 if t < 0.7 else 3))
    if level <= 2:
        easy = count - start  # the first levels are start and easy rings only
    easy = min(easy, count - start)
    rest = count - start - easy
    hard_share = 0.0
    if level >= 4:
        hard_share = 0.6 * ((level - 4) / 96) ** 0.65
    if phase == 4:
        hard_share *= 0.5
    elif phase == 9:
        hard_share = min(hard_share + 0.08, 0.65)
    hard = round(rest * hard_share)
    return start, easy, rest - hard, hard, count


SEGMENTS = 12  # difficulty segments of the adaptive difficulty; new players start in segment 5

# The story level each difficulty segment plays like: the segments of the adaptive difficulty follow the
# tuned story curve, so that a group-B player meets the same towers a group-A player does. New players
# start in segment 5, a tower like level 10's (the old segment 5 was a tower of 28 rings, 7 of them hard).
SEGMENT_LEVELS = [1, 3, 5, 8, 10, 15, 23, 34, 47, 62, 80, 100]


def segment_row(segment):
    """One difficulty segment: the tuned row of its story level, under the segment's number."""
    row = story_row(SEGMENT_LEVELS[segment - 1], False)
    row.update({"id": segment, "name": f"Segment {segment}", "chat01": "NULL", "chat02": "NULL",
                "chat03": "NULL"})
    return row


def segment_rule(segment):
    """The rule of a segment. A clean win allows about 1.6 bounces per ring in segment 1, falling to one
    bounce per ring at the top; low segments forgive more deaths before moving down, and every move down
    in a row asks for one more death before the next."""
    t = (segment - 1) / (SEGMENTS - 1)
    rings = segment_row(segment)["count"]
    first = 4 if segment <= 3 else (3 if segment <= 8 else 2)
    return {"id": segment, "up_touch": round(rings * lerp(1.6, 1.0, t)),
            "down_dead1": first, "down_dead2": first + 1, "down_dead3": first + 2}


# Endless stretches: (start, easy, middle, hard, count). Beyond the easy band the band of every ring is
# drawn: middle with chance M / (C - S - E), otherwise hard with chance (M + H) / (C - S - E), otherwise
# very hard. A run starts gentle: the first stretch is mostly start and easy rings. Each stretch after it
# has fewer of those and more hard rings, and the last one, all but its two easy rings drawn and half of
# them hard or very hard, comes at ring 107, about a minute into a run at the expert bot's 1.8 rings a
# second (`ringfall bot --endless 2000 --continue never`, seeds 1-8: six of eight runs pass 2000 rings);
# the casual model's runs end between rings 18 and 58, within their first minute. It repeats for ever,
# its two easy rings a short breather each time round.
ENDLESS = [
    (5, 9, 6, 0, 20),
    (2, 6, 10, 2, 20),
    (1, 4, 10, 5, 20),
    (1, 3, 9, 8, 22),
    (0, 2, 8, 12, 24),
    (0, 2, 6, 14, 28),
]


def endless_row(index, bands):
    start, easy, middle, hard, count = bands
    t = index / (len(ENDLESS) - 1)
    return {
        "id": index + 1,
        # In endless mode the band heights are the real gap above each ring.
        "startCount": start, "startHeight": 15, "startAngleMin": 20, "startAngleMax": 40,
        "easyCount": easy, "easyHeight": 15, "easyAngleMin": 30, "easyAngleMax": round(55 + 10 * t),
        "middleCount": middle, "middleHeight": 16,
        "middleAngleMin": round(50 + 15 * t), "middleAngleMax": round(85 + 20 * t),
        "hardCount": hard, "hardHeight": 17,
        "hardAngleMin": round(70 + 20 * t), "hardAngleMax": round(120 + 40 * t),
        "veryHardCount": count - start - easy - middle - hard, "veryHardHeight": 18,
        "veryHardAngleMin": 120, "veryHardAngleMax": 180,
        "count": count,
    }


# Skins: (condition kinds, value, type text, condition text, model). Skins 1 to 15 are unlocked on the
# first launch. Kinds: 1 levels passed, 2 story best score, 3 days played, 4 endless best score, 5 none.
STARTERS = ["Red", "Orange", "Yellow", "Lime", "Green", "Mint", "Cyan", "Sky", "Blue", "Indigo", "Violet",
            "Pink", "White", "Grey", "Black"]
SKINS = [("1", 1, "Classic", f"{colour}, ready from the start", f"Ball_Basic_{i:02d}")
         for i, colour in enumerate(STARTERS, 1)] + [
    ("1", 3, "Level", "Pass level 3", "Ball_Candy_01"),
    ("1", 5, "Level", "Pass level 5", "Ball_Candy_02"),
    ("3", 2, "Daily", "Play on 2 different days", "Ball_Sun_01"),
    ("2", 100, "Score", "Reach a best score of 100", "Ball_Star_01"),
    ("1", 8, "Level", "Pass level 8", "Ball_Fruit_01"),
    ("3", 3, "Daily", "Play on 3 different days", "Ball_Sun_02"),
    ("2", 300, "Score", "Reach a best score of 300", "Ball_Star_02"),
    ("1", 12, "Level", "Pass level 12", "Ball_Fruit_02"),
    ("2|4", 500, "Score", "Best score of 500 in any mode", "Ball_Planet_01"),
    ("3", 5, "Daily", "Play on 5 different days", "Ball_Moon_01"),
    ("1", 16, "Level", "Pass level 16", "Ball_Football_01"),
    ("2", 800, "Score", "Reach a best score of 800", "Ball_Star_03"),
    ("1", 20, "Level", "Pass level 20", "Ball_Note_01"),
    ("4", 100, "Endless", "Score 100 in endless mode", "Ball_Fire_01"),
    ("3", 7, "Daily", "Play on 7 different days", "Ball_Moon_02"),
    ("1", 25, "Level", "Pass level 25", "Ball_Ice_01"),
    ("2", 1500, "Score", "Reach a best score of 1500", "Ball_Gem_01"),
    ("2|4", 2500, "Score", "Best score of 2500 in any mode", "Ball_Planet_02"),
    ("1", 30, "Level", "Pass level 30", "Ball_Note_02"),
    ("3", 10, "Daily", "Play on 10 different days", "Ball_Flower_01"),
    ("4", 300, "Endless", "Score 300 in endless mode", "Ball_Fire_02"),
    ("1", 40, "Level", "Pass level 40", "Ball_Ice_02"),
    ("2", 4000, "Score", "Reach a best score of 4000", "Ball_Gem_02"),
    ("3", 14, "Daily", "Play on 14 different days", "Ball_Flower_02"),
    ("1", 50, "Level", "Pass level 50", "Ball_Crown_01"),
    ("2|4", 6000, "Score", "Best score of 6000 in any mode", "Ball_Planet_03"),
    ("3", 21, "Daily", "Play on 21 different days", "Ball_Rainbow_01"),
    ("1", 75, "Level", "Pass level 75", "Ball_Crown_02"),
    ("2", 10000, "Score", "Reach a best score of 10000", "Ball_Gem_03"),
    ("1", 100, "Level", "Pass level 100", "Ball_Rainbow_02"),
    ("3", 30, "Daily", "Play on 30 different days", "Ball_Crown_03"),
    ("5", 1, "Secret", "Coming soon", "Ball_Mystery_01"),
]


def read_melodies():
    melodies = []
    with open(os.path.join(HERE, "melodies.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != 3:
                sys.exit(f"melodies.txt:{number}: expected 'id | name | notes'")
            notes = parts[2].replace(" ", "")
            if not notes.isdigit() or not any(c in "1234567" for c in notes):
                sys.exit(f"melodies.txt:{number}: notes must be digits with at least one note 1 to 7")
            melodies.append({"id": int(parts[0]), "name": parts[1], "startCount": notes})
    ids = [m["id"] for m in melodies]
    if ids != list(range(1, 101)):
        sys.exit("melodies.txt: the melodies must be numbered 1 to 100 in order")
    return melodies


def cell(value):
    text = str(value)
    if any(c in text for c in ',"\r\n') or text.startswith('"'):
        text = '"' + text.replace('"', '""') + '"'
    return text


# With --check, write_table compares instead of writing, and names each table that differs here.
CHECK = {"on": False, "differ": []}


def write_table(name, notes, columns, rows):
    lines = [",".join(["#", cell(f"Generated by tools/tables/make_tables.py: {notes}")])]
    lines.append(",".join(["*"] + columns))
    for row in rows:
        lines.append(",".join(["*"] + [cell(row[c]) for c in columns]))
    text = "\n".join(lines) + "\n"
    path = os.path.join(DATA, name + ".csv")
    if CHECK["on"]:
        try:
            with open(path, encoding="utf-8", newline="") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            CHECK["differ"].append(path)
        return
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def check_story(row):
    low = row["startCount"] + row["easyCount"]
    high = low + row["middleCount"] + row["hardCount"]
    assert low <= row["count"] <= high, row


def main():
    CHECK["on"] = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not CHECK["on"]:
        sys.exit("usage: make_tables.py [--check]   (--check: compare with the committed tables)")
    if not CHECK["on"]:
        os.makedirs(DATA, exist_ok=True)
    for name, steep, notes in [
        ("StageStory", True, "story levels (melody count and success chat); the classic curve"),
        ("StageStory_fbg", False, "story levels the tower is built from, tuned for people; 8 rings to 44"),
    ]:
        rows = [story_row(level, steep) for level in range(1, 101)]
        for row in rows:
            check_story(row)
        write_table(name, notes, STORY_COLUMNS, rows)

    segments = [segment_row(s) for s in range(1, SEGMENTS + 1)]
    for row in segments:
        check_story(row)
    write_table("Segment", "difficulty segments, 1 easiest; new players start in 5", STORY_COLUMNS, segments)
    write_table("Segment_Condition", "one rule per row of the Segment table",
                ["id", "up_touch", "down_dead1", "down_dead2", "down_dead3"],
                [segment_rule(s) for s in range(1, SEGMENTS + 1)])

    endless = [endless_row(i, bands) for i, bands in enumerate(ENDLESS)]
    for row in endless:
        assert row["veryHardCount"] >= 0 and row["count"] > row["startCount"] + row["easyCount"], row
    write_table("StageEndless", "stretches of the endless tower; the last one repeats", ENDLESS_COLUMNS, endless)

    write_table("music", "melodies from tools/tables/melodies.txt, one per story level",
                ["id", "name", "startCount"], read_melodies())

    skins = [{"id": i, "condition": kinds, "value": value, "desc": f"{kind}|{text}",
              "icon": f"ball_icon_{i:02d}", "prefab": model}
             for i, (kinds, value, kind, text, model) in enumerate(SKINS, 1)]
    write_table("Skin", "ball skins; 1 to 15 are unlocked on the first launch",
                ["id", "condition", "value", "desc", "icon", "prefab"], skins)
    if CHECK["on"]:
        for path in CHECK["differ"]:
            print(f"check: {os.path.relpath(path, os.path.join(HERE, '..', '..'))} differs from what the rules write; run tools/tables/make_tables.py")
        if CHECK["differ"]:
            sys.exit(1)
        print("check: the configuration tables match their rules")


if __name__ == "__main__":
    main()
