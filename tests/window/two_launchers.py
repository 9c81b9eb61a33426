#!/usr/bin/env python3
"""Two launchers started at the same moment on one city, ten times over.

On a virtual X display of its own, a ready-made town is launched twice at once with the launcher that players
use. Each time exactly one game must play, and it must be the game of the launcher that started the only data
server, with the server's address in its settings; the other launcher must say why its game does not play and
end with a non-zero status, and no server may outlive the game that plays. A launcher started while the game
plays starts no server either.

Usage: two_launchers.py LAUNCHER BIN_FOLDER [SCREENSHOT_FOLDER]
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

from real_window import PATIENCE, children, find_window, open_desktop, press, temporary_run

ROUNDS = 10


def settings_of(game):
    """The first settings file that the game was started with, as JSON. The launcher's has no name in any
    folder and is named to the game as one of its own open files, which are under the game's number here."""
    arguments = Path(f"/proc/{game}/cmdline").read_bytes().split(b"\0")
    path = os.fsdecode(arguments[arguments.index(b"--settings") + 1])
    return json.loads(Path(path.replace("/proc/self/", f"/proc/{game}/", 1)).read_text())


def wait_until(run, what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (found := condition()):
        if time.monotonic() > deadline:
            run.fail(f"no {what} within {PATIENCE} s")
        time.sleep(0.1)
    return found


def close_refusal(run, xdotool, launcher, number):
    """Presses the button of the refusal's window until the launcher ends; the names of all it started."""
    # A key that came before the window was ready for it is pressed again.
    seen = set()
    deadline = time.monotonic() + PATIENCE
    while launcher.poll() is None:
        if time.monotonic() > deadline:
            run.fail(f"round {number}: the refused game did not end when its window's button was pressed")
        for pid, name in children(launcher.pid):
            seen.add(name)
            # The window of the game that plays shows beside it, with the same title, and may show after it.
            if name == "plotmere" and (window := find_window(xdotool, pid)):
                press(xdotool, window, "Return")
        try:
            launcher.wait(0.5)
        except subprocess.TimeoutExpired:
            pass
    return seen


def one_round(run, env, xdotool, launcher, home, number):
    logs = [run.folder / f"round-{number}-{side}.log" for side in "ab"]
    run.log = logs[0]
    launchers = []
    for log in logs:
        with log.open("w") as errors:
            launchers.append(run.start([launcher, "--home", home], env=env, stdout=subprocess.DEVNULL,
                                       stderr=errors))

    def refused():
        return [side for side in (0, 1) if "is open in another game" in logs[side].read_text()]

    sides = wait_until(run, "refusal", refused)
    if len(sides) != 1:
        run.fail(f"round {number}: both games were refused")
    loser, winner = sides[0], 1 - sides[0]
    said = logs[loser].read_text()
    if f"plotmere: the city in {home} is open in another game\n" not in said:
        run.fail(f"round {number}: the refused launcher said {said!r}")

    if "plotmere-server" in close_refusal(run, xdotool, launchers[loser], number):
        run.fail(f"round {number}: the refused launcher started a server")
    if launchers[loser].returncode == 0:
        run.fail(f"round {number}: the refused launcher ended with 0")

    if launchers[winner].poll() is not None:
        run.fail(f"round {number}: neither game plays: {logs[winner].read_text()}")
    started = dict((name, pid) for pid, name in children(launchers[winner].pid))
    if "plotmere-server" not in started:
        run.fail(f"round {number}: the launcher of the game that plays has no server beside it")
    address = settings_of(started["plotmere"]).get("dataServerBaseUrl", "")
    if not address.startswith("http://127.0.0.1:"):
        run.fail(f"round {number}: the game that plays has no server's address in its settings: {address!r}")

    if number == ROUNDS:
        # A launcher started while a game plays the city waits for it, and then leaves the refusal to its game.
        log = run.folder / "later.log"
        with log.open("w") as errors:
            later = run.start([launcher, "--home", home], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        if "plotmere-server" in close_refusal(run, xdotool, later, number) or later.returncode == 0:
            run.fail(f"a launcher started while a game played started a server or ended with 0: {log.read_text()}")
        if f"plotmere: the city in {home} is open in another game\n" not in log.read_text():
            run.fail(f"a launcher started while a game played said {log.read_text()!r}")

    launchers[winner].send_signal(signal.SIGTERM)
    try:
        launchers[winner].wait(PATIENCE)
    except subprocess.TimeoutExpired:
        run.fail(f"round {number}: the game did not end on SIGTERM")
    if launchers[winner].returncode != 0:
        run.fail(f"round {number}: the game that played ended with {launchers[winner].returncode}")
    server = started["plotmere-server"]
    wait_until(run, "end of the server", lambda: not Path(f"/proc/{server}").exists()
               or "zombie" in Path(f"/proc/{server}/status").read_text())


def install_launcher(run, launcher, bin_folder):
    """The launcher as installed, beside the programs, in the run's folder."""
    installed = run.folder / "bin"
    installed.mkdir()
    shutil.copy(launcher, installed / "plotmere-local")
    for program in ["plotmere", "plotmere-server"]:
        (installed / program).symlink_to(bin_folder.resolve() / program)
    return installed / "plotmere-local"


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    launcher, bin_folder = Path(sys.argv[1]), Path(sys.argv[2])
    with temporary_run("plotmere-launchers-", Path(sys.argv[3]) if len(sys.argv) == 4 else None) as run:
        installed = install_launcher(run, launcher, bin_folder)
        run.log = run.folder / "round-1-a.log"
        _, env, xdotool = open_desktop(run)
        home = run.folder / "home"
        subprocess.run([bin_folder / "plotmere-bench", "city", "town", "--home", home], check=True)
        for number in range(1, ROUNDS + 1):
            one_round(run, env, xdotool, installed, home, number)
    print(f"two launchers at once, {ROUNDS} times: the game that played had the only server")


if __name__ == "__main__":
    main()
