"""Writing and checking a generator's output: a map of paths under the asset folder to their texts.
The piece and effect generators share it; each says which committed files are its own and stale."""


def write(files, assets, stale, summary):
    """Removes the stale files, writes the texts that differ and prints `summary(changed)`."""
    for rel in stale:
        (assets / rel).unlink()
        print(f"removed {rel}")
    changed = 0
    for rel, text in sorted(files.items()):
        target = assets / rel
        if target.exists() and target.read_text(encoding="utf-8") == text:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")
        changed += 1
    print(summary(changed))


def check(files, assets, stale, tool, noun):
    """0 when every file is there as generated and none is stale; otherwise prints each problem and
    returns 1."""
    problems = []
    for rel, text in sorted(files.items()):
        target = assets / rel
        if not target.exists():
            problems.append(f"missing {rel}")
        elif target.read_text(encoding="utf-8") != text:
            problems.append(f"differs {rel}")
    problems += [f"not generated {rel}" for rel in stale]
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problems: run {tool} and commit the result")
        return 1
    print(f"{len(files)} {noun} match the generator")
    return 0
