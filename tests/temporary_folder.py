#!/usr/bin/env python3
"""Notes what the temporary folder holds as a test run begins, and fails at its end on whatever the run added.

The check needs a temporary folder of the run's own, given by TMPDIR: the shared one gains what other programs
make meanwhile, so without TMPDIR the check is skipped. What stands in the folder at the start may stay, and
may go: a game clears the private folders that earlier games left.

Usage: temporary_folder.py note|check NOTE_FILE
"""
import os
import sys
from pathlib import Path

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


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("note", "check"):
        sys.exit(__doc__)
    note = Path(sys.argv[2])
    if sys.argv[1] == "note":
        note.write_text("".join(f"{entry}\n" for entry in sorted(entries())))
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
