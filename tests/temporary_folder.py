#!/usr/bin/env python3
"""Notes what the temporary folder holds as a test run begins, and fails at its end on whatever the run added.

As it notes, it also fails on any test of the build that the check does not come after, named: each must need
the fixture `temporaryFolder`.

The check needs a temporary folder of the run's own, given by TMPDIR: the shared one gains what other programs
make meanwhile, so without TMPDIR the check is skipped. What stands in the folder at the start may stay, and
may go: a game clears the private folders that earlier games left.

Usage: temporary_folder.py note NOTE_FILE CTEST BUILD_FOLDER | check NOTE_FILE
"""
import json
import os
import subprocess
import sys
from pathlib import Path

# That every test of a run needs, so that it runs between the noting and the check.
FIXTURE = "temporaryFolder"
# The status with which ctest counts the check as skipped.
SKIPPED = 77
# Of each entry left, the names of so many of the files under it are told.
NAMES_TOLD = 5


def folder():
    return Path(os.environ.get("TMPDIR") or "/tmp")


def entries():
    try:
        return {entry.name for entry in folder().iterdir()}
    except OSError:
        return set()


def told(entry):
    """The entry, with some of what it holds, which tells the test that made it."""
    path = folder() / entry
    if path.is_symlink() or not path.is_dir():
        return entry
    held = sorted(str(inner.relative_to(path)) for inner in path.rglob("*"))
    more = f", and {len(held) - NAMES_TOLD} more" if len(held) > NAMES_TOLD else ""
    return f"{entry}/ holding {held[:NAMES_TOLD] or 'nothing'}{more}"


def unchecked(ctest, build):
    """The names of the build's tests that run outside the fixture, but for the fixture's own."""
    listed = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                            check=True, timeout=300)
    names = []
    for test in json.loads(listed.stdout)["tests"]:
        fixtures = [value for found in test.get("properties", []) if found["name"].startswith("FIXTURES_")
                    for value in found["value"]]
        if FIXTURE not in fixtures:
            names.append(test["name"])
    return names


def main():
    if not (sys.argv[1:2] == ["note"] and len(sys.argv) == 5 or sys.argv[1:2] == ["check"] and len(sys.argv) == 3):
        sys.exit(__doc__)
    note = Path(sys.argv[2])
    if sys.argv[1] == "note":
        note.write_text("".join(f"{entry}\n" for entry in sorted(entries())))
        if outside := unchecked(*sys.argv[3:5]):
            sys.exit(f"{len(outside)} tests run outside the check of the temporary folder; let each need the fixture "
                     f"{FIXTURE} (plotmere_check_temporary_folder):\n" + "\n".join(f"  {name}" for name in outside))
        return
    if not os.environ.get("TMPDIR"):
        print("TMPDIR is not set: the shared temporary folder is not checked")
        sys.exit(SKIPPED)
    found = set(note.read_text().splitlines()) if note.exists() else set()
    added = sorted(entries() - found)
    if added:
        sys.exit(f"the test run left {len(added)} in its temporary folder {folder()}:\n"
                 + "\n".join(f"  {told(entry)}" for entry in added))
    print(f"the test run left its temporary folder {folder()} as it found it")


if __name__ == "__main__":
    main()
