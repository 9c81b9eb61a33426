#!/usr/bin/env python3
"""The launcher leaves no file of its own behind, however it ends.

On a virtual X display of its own, a ready-made town whose save is secured with the player's passphrase is launched
with the launcher that players use, with a temporary folder of its own, and the launcher is ended once its game
plays: by SIGKILL, which it cannot answer, and by SIGTERM, with the player's settings handed to it through a pipe,
as a shell's `<(...)` hands them. The game must have had its settings (the server's address and the passphrase),
the passphrase must be in no file of the temporary folder while the game plays, the game and the server must end
with the launcher, and the temporary folder must then be empty. The only thing that belongs there is the game's own
private folder, which the game removes as it ends.

Usage: ended_launcher.py BIN_FOLDER [SCREENSHOT_FOLDER]
"""
import json
import os
import signal
import subprocess
from pathlib import Path

from real_window import PATIENCE, children, open_desktop, run_script
from two_launchers import install_launcher, wait_until

# The launcher of this source tree.
LAUNCHER = Path(__file__).resolve().parents[2] / "scripts" / "run"
# The device of the folder, and the one that the town was saved from; on both the game goes on printing.
DEVICE_IDS = ["0123456789abcdef0123456789abcdef", "0123456789abcdef"]
PASSPHRASE = "the player's own passphrase"
# Each ending of the launcher, the status it ends with, and whether the player's settings reach it through a
# pipe, as a shell's `<(...)` hands them, rather than by a file's name.
ENDINGS = [(signal.SIGKILL, -signal.SIGKILL, False), (signal.SIGTERM, 0, True)]


def games_own(entry):
    """Whether an entry of the temporary folder is the private folder that each game makes for itself there."""
    return entry.is_dir() and not entry.is_symlink() and entry.name.startswith("plotmere-") and len(entry.name) == 15


def holding(folder, secret):
    """The files at and under `folder` whose bytes hold `secret`."""
    found = []
    for path in folder.rglob("*"):
        try:
            if path.is_file() and secret.encode() in path.read_bytes():
                found.append(path)
        except OSError:
            continue  # the game's own, removed meanwhile
    return found


def end_while_playing(run, env, launcher, home, ending, status, is_piped):
    name = ending.name
    temporary = run.folder / f"temporary-{name}"
    temporary.mkdir(mode=0o700)
    run.log = run.folder / f"{name}.log"
    settings = run.folder / "settings.json"
    handed = []
    if is_piped:
        reading, writing = os.pipe()
        os.write(writing, settings.read_bytes())
        os.close(writing)
        settings, handed = f"/dev/fd/{reading}", [reading]
    with run.log.open("w") as log:
        started = run.start([launcher, "--home", home, "--settings", settings, "--size", "540x960"],
                            env={**env, "TMPDIR": str(temporary)}, stdout=log, stderr=subprocess.STDOUT,
                            pass_fds=handed)
    for descriptor in handed:
        os.close(descriptor)
    run.wait_for("start of play", lambda: any(line.startswith("time to start = ") for line in run.printed()),
                 started)
    if "playing online" not in run.printed():
        run.fail(f"{name}: the game did not have its server's address")
    if list(home.glob("config.unreadable-*")):
        run.fail(f"{name}: the game could not read a city secured with the player's passphrase")
    programs = children(started.pid)
    if sorted(program for _, program in programs) != ["plotmere", "plotmere-server"]:
        run.fail(f"{name}: the launcher started {programs}")
    if found := holding(temporary, PASSPHRASE):
        run.fail(f"{name}: the passphrase is on the disk while the game plays: {[str(path) for path in found]}")

    started.send_signal(ending)
    try:
        started.wait(PATIENCE)
    except subprocess.TimeoutExpired:
        run.fail(f"{name}: the launcher did not end")
    if started.returncode != status:
        run.fail(f"{name}: the launcher ended with {started.returncode}")
    for pid, program in programs:
        wait_until(run, f"end of the {program} after {name}", lambda: not Path(f"/proc/{pid}").exists()
                   or "zombie" in Path(f"/proc/{pid}/status").read_text())

    left = sorted(temporary.iterdir())
    if launchers := [entry.name for entry in left if not games_own(entry)]:
        run.fail(f"{name}: the launcher left {launchers} in its temporary folder")
    if left:
        run.fail(f"{name}: the game left its own temporary folder {left[0].name}")


def play(run, bin_folder):
    launcher = install_launcher(run, LAUNCHER, bin_folder)
    _, env, _ = open_desktop(run)
    settings = run.folder / "settings.json"
    settings.write_text(json.dumps({"savePassPhrase": PASSPHRASE, "developerDeviceIds": DEVICE_IDS}))
    home = run.folder / "home"
    subprocess.run([bin_folder / "plotmere-bench", "city", "town", "--home", home, "--settings", settings],
                   check=True)
    (home / "device-id").write_text(DEVICE_IDS[0])
    for ending, status, is_piped in ENDINGS:
        end_while_playing(run, env, launcher, home, ending, status, is_piped)


def main():
    run_script(__doc__, play, "an ended launcher: killed or asked, it left nothing in its temporary folder",
               prefix="plotmere-launcher-")


if __name__ == "__main__":
    main()
