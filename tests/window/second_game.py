#!/usr/bin/env python3
"""A second game on a city that a game plays, and the end of the first by the hang-up of its terminal.

On a virtual X display of its own, a ready-made town is played in a real window. A second game started on the
same folder must write nothing, say why on its standard error and in a window of its own, and end with status 1
once that window's button is pressed. The first is then sent SIGHUP, as when its terminal is closed, and must
end as closing its window does: through a save of the record and the map.

Usage: second_game.py BIN_FOLDER [SCREENSHOT_FOLDER]
"""
import json
import signal
import subprocess
import time

from real_window import PATIENCE, expect_saving_end, find_window, open_desktop, press, run_script

# The device of the folder, and the one that the town was saved from; on both the game goes on printing.
DEVICE_IDS = ["0123456789abcdef0123456789abcdef", "0123456789abcdef"]


def footprint(folder):
    """Each file and folder at and under `folder`, with all that a write to it would change."""
    found = {}
    for path in [folder, *sorted(folder.rglob("*"))]:
        status = path.lstat()
        found[str(path)] = (status.st_ino, status.st_size, status.st_mtime_ns)
    return found


def play(run, bin_folder):
    _, env, xdotool = open_desktop(run)

    home = run.folder / "home"
    subprocess.run([bin_folder / "plotmere-bench", "city", "town", "--home", home], check=True)
    (home / "device-id").write_text(DEVICE_IDS[0])
    settings = run.folder / "settings.json"
    settings.write_text(json.dumps({"developerDeviceIds": DEVICE_IDS}))
    command = [bin_folder / "plotmere", "--home", home, "--settings", settings, "--size", "540x960"]

    with run.log.open("w") as log:
        first = run.start(command, env=env, stdout=log, stderr=subprocess.STDOUT)
    run.wait_for("start of play", lambda: any(line.startswith("time to start = ") for line in run.printed()),
                 first)

    # Stopped, the first writes nothing meanwhile, and keeps its hold of the city.
    first.send_signal(signal.SIGSTOP)
    before = footprint(home)
    refusal = run.folder / "second.log"
    with refusal.open("w") as errors:
        second = run.start(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)
    # The first's window shows beside it, with the same title.
    run.wait_for("the second game's window", lambda: find_window(xdotool, second.pid), second)
    window = find_window(xdotool, second.pid)
    # A key that came before the window was ready for it is pressed again.
    deadline = time.monotonic() + PATIENCE
    while second.poll() is None:
        if time.monotonic() > deadline:
            run.fail("the second game did not end when its window's button was pressed")
        press(xdotool, window, "Return")
        try:
            second.wait(1)
        except subprocess.TimeoutExpired:
            pass
    code = second.returncode
    said = refusal.read_text()
    if code != 1 or said != f"plotmere: the city in {home} is open in another game\n":
        run.fail(f"the second game ended with {code}, saying {said!r}")
    if footprint(home) != before:
        run.fail("the second game wrote into the city's folder")
    first.send_signal(signal.SIGCONT)

    time.sleep(2)
    expect_saving_end(run, first, home, lambda: first.send_signal(signal.SIGHUP), "SIGHUP")


def main():
    run_script(__doc__, play,
               "second game: refused in a window of its own, wrote nothing; the first saved on SIGHUP")


if __name__ == "__main__":
    main()
