#!/usr/bin/env python3
"""The alert of a game refused its city waits for the player, and still answers every way of closing it.

On a virtual X display of its own, a game is started on a folder whose city another process holds. Its alert
must be drawn, then stand for a few seconds, with the pointer moving over it, on well under a tenth of a
processor, and end the game on Return, Escape, a click on its button, the window's close, a resize followed
by Return, and the signals that ask a program to end.

Usage: refused_alert.py BIN_FOLDER [SCREENSHOT_FOLDER]
"""
import fcntl
import itertools
import os
import signal
import subprocess
import time
from pathlib import Path

from real_window import PATIENCE, RETRY, close_window, find_window, is_white, open_desktop, press, run_script

# The alert's window is 520 by 300 at one point a pixel, centred on the display's 540 by 960.
ALERT_WINDOW = (10, 330, 520, 300)
# A blank strip inside the left edge of the alert's card, in window pixels, as shown and after a resize.
CARD_MARGIN = (55, 80, 65, 140)
RESIZED = (540, 360)
RESIZED_CARD_MARGIN = (60, 120, 72, 170)
CLOSE_BUTTON = (260, 200)
# Over this long standing, the alert may use at most a tenth of one processor; it used about half.
STANDING = 4
BUSIEST_SHARE = 0.1


def processor_seconds(pid):
    """User and system time of a process so far."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def play(run, bin_folder):
    display, env, xdotool = open_desktop(run)

    home = run.folder / "home"
    home.mkdir()
    # The city's hold, as a game that plays it has it.
    hold = (home / "lock").open("w")
    fcntl.flock(hold, fcntl.LOCK_EX | fcntl.LOCK_NB)

    def refused(what, close, measure=False):
        with run.log.open("w") as errors:
            game = run.start([bin_folder / "plotmere", "--home", home], env=env, stdout=subprocess.DEVNULL,
                             stderr=errors)
        run.wait_for(f"the alert's window ({what})", lambda: find_window(xdotool, game.pid), game)
        window = find_window(xdotool, game.pid)
        run.screen.origin = ALERT_WINDOW[:2]
        run.wait_for(f"the alert ({what})", lambda: is_white(run.screen.average(CARD_MARGIN)), game)
        if measure:
            if run.shots:
                run.shots.mkdir(parents=True, exist_ok=True)
                run.screen.save_png(run.shots / "refused-alert.png")
            # The pointer wanders over it meanwhile, which changes nothing that it shows.
            before = processor_seconds(game.pid)
            end = time.monotonic() + STANDING
            for step in itertools.count():
                if time.monotonic() >= end:
                    break
                xdotool("mousemove", "--window", window, 20 + step * 7 % 480, 20 + step * 3 % 260)
                time.sleep(0.02)
            used = processor_seconds(game.pid) - before
            if game.poll() is not None:
                run.fail("the refused game ended while its alert stood")
            if used > STANDING * BUSIEST_SHARE:
                run.fail(f"the alert used {used:.2f} s of processor time in {STANDING} s of standing")

        # A key or click that came before the window was ready for it is made again.
        deadline = time.monotonic() + PATIENCE
        while game.poll() is None:
            if time.monotonic() > deadline:
                run.fail(f"the refused game did not end on {what}")
            close(window, game)
            try:
                game.wait(RETRY)
            except subprocess.TimeoutExpired:
                pass
        return game.returncode, run.log.read_text()

    said = f"plotmere: the city in {home} is open in another game\n"

    def expect(what, close, codes, measure=False):
        code, printed = refused(what, close, measure)
        if code not in codes or printed != said:
            run.fail(f"on {what} the refused game ended with {code}, saying {printed!r}")

    def key(name):
        return lambda window, _: press(xdotool, window, name)

    def click(window, _):
        xdotool("mousemove", "--window", window, *CLOSE_BUTTON)
        xdotool("click", "1")

    def resize_then_return(window, game):
        xdotool("windowmove", window, 0, 0)
        xdotool("windowsize", window, *RESIZED)
        run.screen.origin = (0, 0)
        # Drawn again where the old frame never was.
        run.wait_for("the alert after a resize", lambda: is_white(run.screen.average(RESIZED_CARD_MARGIN)), game)
        key("Return")(window, game)

    expect("Return", key("Return"), {1}, measure=True)
    expect("Escape", key("Escape"), {1})
    expect("a click on its button", click, {1})
    expect("the window's close", lambda window, _: close_window(display, window), {1})
    expect("a resize and Return", resize_then_return, {1})
    # Refused the city, the game has nothing to save, and may end as the signal says.
    for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        expect(ending.name, lambda _, game, ending=ending: game.send_signal(ending), {1, -ending})


def main():
    run_script(__doc__, play,
               "refused alert: stood idle, and closed on keys, a click, the window's close, a resize and signals")


if __name__ == "__main__":
    main()
