#!/usr/bin/env python3
"""Plays the first minute of a new install in a real window, with the real mouse and keyboard.

On a virtual X display of its own, beside a local data server, the game is asked to show its terms, on a desktop
whose page opener fails, and must say so with the page's address; then its terms are accepted, the tutorial is
skipped, the build menu is opened by a click and closed by Escape, and the window is closed. What happened is
read back from the screen, from the game's own printing and from the files it saved.

Every test whose games open real windows shares what is here: the one way to start its virtual display, the
search for a game's window, the pressing of a key in it, and the main of such a script.

Usage: real_window.py BIN_FOLDER [SCREENSHOT_FOLDER]
"""
import contextlib
import ctypes
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

# The content is 540 by 960 points, so a window of that size shows a point as a pixel.
WINDOW = (540, 960)
# The title of each of the game's windows, the alert of a game refused its city included.
TITLE = "Plotmere"
# Every wait is ample for a loaded machine drawing through software GL; none is a fixed sleep.
PATIENCE = 240
# A click that the game was not yet ready for is made again after this long.
RETRY = 5

# Where the layout puts what is clicked, in window pixels.
ACCEPT = (337, 535)
SHOW_ME = (203, 535)
SKIP_TUTORIAL = (450, 943)
BUILD_BUTTON = (33, 940)
# Parts of the screen that tell the stages apart, as (left, top, right, bottom).
ACCEPT_BUTTON_FACE = (310, 528, 364, 532)
TUTORIAL_BUBBLE = (200, 722, 430, 734)
BUILD_BUTTON_FACE = (24, 926, 42, 932)
MENU_CLOSE_BUTTON = (512, 4, 522, 8)

DEVICE_ID = "0123456789abcdef0123456789abcdef"
# The desktop's page opener, which fails as one without a browser does, once it has noted the address.
FAILING_OPENER = """#!/bin/sh
echo "$1" >> "$(dirname "$0")/asked"
exit 3
"""


def is_green(colour):
    red, green, blue = colour
    return green > 140 and green > red + 40 and green > blue + 40


def is_orange(colour):
    red, green, blue = colour
    return red > 180 and 60 < green < red - 40 and blue < green - 20


def is_red(colour):
    red, green, blue = colour
    return red > 160 and green < red - 80 and blue < red - 80


def is_white(colour):
    return min(colour) > 225


class Screen:
    """The framebuffer that the virtual display keeps in a file, in the dump format of X."""

    def __init__(self, file):
        self.file = file
        self.origin = (0, 0)

    def pixels(self):
        data = self.file.read_bytes()
        header = struct.unpack(">25I", data[:100])
        size, width, height, bytes_per_line, colours = header[0], header[4], header[5], header[12], header[19]
        return width, height, bytes_per_line, data[size + colours * 12:]

    def average(self, box):
        _, _, stride, pixels = self.pixels()
        left, top, right, bottom = box
        totals = [0, 0, 0]
        for y in range(top + self.origin[1], bottom + self.origin[1]):
            row = y * stride
            for x in range(left + self.origin[0], right + self.origin[0]):
                blue, green, red = pixels[row + x * 4:row + x * 4 + 3]
                totals = [totals[0] + red, totals[1] + green, totals[2] + blue]
        count = (right - left) * (bottom - top)
        return tuple(total / count for total in totals)

    def save_png(self, path):
        width, height, stride, pixels = self.pixels()
        rows = b"".join(b"\0" + bytes(channel for x in range(width)
                                      for channel in pixels[y * stride + x * 4:y * stride + x * 4 + 3][::-1])
                        for y in range(height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                         + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Run:
    def __init__(self, folder, shots):
        self.folder = folder
        self.shots = shots
        self.processes = []
        self.screen = None
        self.log = folder / "game.log"

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def printed(self):
        return self.log.read_text(errors="replace").splitlines()

    def wait_for(self, what, condition, game):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if game.poll() is not None:
                self.fail(f"the game ended while waiting for {what}")
            if time.monotonic() > deadline:
                self.fail(f"no {what} within {PATIENCE} s")
            time.sleep(0.2)

    def fail(self, reason):
        if self.shots and self.screen:
            self.shots.mkdir(parents=True, exist_ok=True)
            self.screen.save_png(self.shots / "real-window-failure.png")
        tail = "\n".join(self.printed()[-30:])
        raise SystemExit(f"real window: {reason}\n--- the game's last lines:\n{tail}")


def start_display(run):
    """A virtual display on a number that no other is using, which it finds itself. It stays up until the run
    ends: a display that reset when its last client left would refuse a game that came during the reset."""
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing; scripts/install-packages installs it")
    readable, writable = os.pipe()
    frames = run.folder / "frames"
    frames.mkdir()
    run.start(["Xvfb", "-displayfd", str(writable), "-screen", "0", f"{WINDOW[0]}x{WINDOW[1]}x24",
               "-fbdir", str(frames), "-nolisten", "tcp", "-noreset"],
              pass_fds=[writable], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writable)
    with os.fdopen(readable) as answer:
        number = answer.readline().strip()
    if not number:
        raise SystemExit("real window: Xvfb did not start")
    return f":{number}", Screen(frames / "Xvfb_screen0")


def open_desktop(run, check=False):
    """A virtual display of the run's own: its name, the environment that puts a game on it, and xdotool on it,
    which by default hands back what it printed whatever its status. The environment gives the games a temporary
    folder in the run's, so that what a game that dies leaves there goes with the run."""
    display, run.screen = start_display(run)
    temporary = run.folder / "temporary"
    temporary.mkdir(mode=0o700, exist_ok=True)
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy", "TMPDIR": str(temporary)}

    def xdotool(*arguments, check=check):
        return subprocess.run(["xdotool", *map(str, arguments)], env=env, check=check, capture_output=True,
                              text=True).stdout
    return display, env, xdotool


def find_window(xdotool, pid):
    """The shown window of the game of process `pid`, or None while it shows none. Without `--all` a search
    finds the windows that meet any one of its conditions, such as another game's window of the same title.
    A window found is read back before it is handed on, and one that is not the game's ends the test."""
    found = xdotool("search", "--all", "--onlyvisible", "--pid", pid, "--name", f"^{TITLE}$", check=False)
    for window in found.split():
        owner = xdotool("getwindowpid", window, check=False).strip()
        if not owner:
            continue  # closed since the search
        title = xdotool("getwindowname", window, check=False).removesuffix("\n")
        if (owner, title) != (str(pid), TITLE):
            raise SystemExit(f"real window: the search for the window of process {pid} found window {window}, "
                             f"of process {owner}, titled {title!r}")
        return int(window)
    return None


def press(xdotool, window, key):
    """Presses `key` in `window`, once the window has the focus. Keys go to the window with the focus, which each
    game's window takes as it shows: another game's window shown after this one would have them otherwise."""
    xdotool("windowfocus", window)
    if xdotool("getwindowfocus").strip() == str(window):
        xdotool("key", key)


def children(pid):
    """The programs that a process has started, each as (pid, program's name)."""
    found = []
    for entry in Path("/proc").iterdir():
        try:
            # The name is in brackets and may hold spaces; the parent comes second after it.
            stat = (entry / "stat").read_text()
            if int(stat[stat.rindex(")") + 2:].split()[1]) == pid:
                found.append((int(entry.name), (entry / "comm").read_text().strip()))
        except (ValueError, OSError):
            continue  # not a process, or gone meanwhile
    return found


def start_server(run, bin_folder):
    server = run.start([bin_folder / "plotmere-server", "--port", "0", "--db", run.folder / "server.db"],
                       stdout=subprocess.PIPE, text=True)
    return json.loads(server.stdout.readline() or "{}")


def close_window(display, window):
    """What a window manager sends when the player closes the window."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]

    connection = x11.XOpenDisplay(display.encode())
    message = ClientMessage(type=33, window=window, format=32,
                            message_type=x11.XInternAtom(connection, b"WM_PROTOCOLS", 0))
    message.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(message))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def expect_saving_end(run, game, home, end, what):
    """Ends the game by `end`, and fails unless it ends well, through a save of the record and the map."""
    saves = run.printed().count("save! config")
    saved = (home / "data").stat().st_mtime_ns
    end()
    try:
        code = game.wait(PATIENCE)
    except subprocess.TimeoutExpired:
        run.fail(f"the game did not end on {what}")
    if code != 0:
        run.fail(f"the game ended with {code} on {what}")
    if run.printed().count("save! config") <= saves or (home / "data").stat().st_mtime_ns == saved:
        run.fail(f"the game did not save the city on {what}")


def play(run, bin_folder):
    display, env, xdotool = open_desktop(run, check=True)

    home = run.folder / "home"
    home.mkdir()
    # The game goes on printing on a developer's device.
    (home / "device-id").write_text(DEVICE_ID)
    settings = run.folder / "settings.json"
    settings.write_text(json.dumps({**start_server(run, bin_folder), "developerDeviceIds": [DEVICE_ID]}))

    opener = run.folder / "opener"
    opener.mkdir()
    (opener / "xdg-open").write_text(FAILING_OPENER)
    (opener / "xdg-open").chmod(0o755)
    with run.log.open("w") as log:
        game = run.start([bin_folder / "plotmere", "--home", home, "--settings", settings,
                          "--size", f"{WINDOW[0]}x{WINDOW[1]}"], env={**env, "PATH": f"{opener}:{env['PATH']}"},
                         stdout=log, stderr=subprocess.STDOUT)

    run.wait_for("window", lambda: find_window(xdotool, game.pid), game)
    window = find_window(xdotool, game.pid)
    geometry = xdotool("getwindowgeometry", "--shell", window)
    place = dict(line.split("=") for line in geometry.split())
    run.screen.origin = (int(place["X"]), int(place["Y"]))
    if (int(place["WIDTH"]), int(place["HEIGHT"])) != WINDOW:
        run.fail(f"the window is {place['WIDTH']} by {place['HEIGHT']}")

    def click(point):
        xdotool("mousemove", "--window", window, *point)
        xdotool("click", "1")

    def shows(box, colour_test):
        return lambda: colour_test(run.screen.average(box))

    def printed_count(line):
        return sum(1 for printed in run.printed() if printed == line)

    def until(what, action, done, may_repeat):
        """Acts, and acts again every few seconds while what should have changed has not."""
        next_time = 0

        def tried():
            nonlocal next_time
            if done():
                return True
            if time.monotonic() >= next_time and (next_time == 0 or may_repeat()):
                action()
                next_time = time.monotonic() + RETRY
            return False

        run.wait_for(what, tried, game)

    run.wait_for("terms dialog", shows(ACCEPT_BUTTON_FACE, is_green), game)
    unopened = "the page could not be opened; open it by hand: "

    def told():
        return [line.removeprefix(unopened) for line in run.printed() if line.startswith(unopened)]
    until("word that the terms' page was not opened", lambda: click(SHOW_ME), told, lambda: True)
    asked = (opener / "asked").read_text().split()
    if not told()[0].endswith("/privacy.html") or asked[:len(told())] != told():
        run.fail(f"the page opener was asked for {asked}, and the game told {told()}")
    until("start of play", lambda: click(ACCEPT),
          lambda: any(line.startswith("time to start = ") for line in run.printed()),
          shows(ACCEPT_BUTTON_FACE, is_green))
    if "playing online" not in run.printed():
        run.fail("the game did not find its data server")
    run.wait_for("tutorial", shows(TUTORIAL_BUBBLE, is_white), game)
    # Nothing is saved while the tutorial runs; skipping it saves the new city.
    if (home / "config").exists():
        run.fail("the tutorial saved")
    # The skip button takes clicks only once its step has been up for half a second.
    until("save at the end of the tutorial", lambda: click(SKIP_TUTORIAL),
          lambda: printed_count("save! config") > 0 and (home / "data").exists(), shows(TUTORIAL_BUBBLE, is_white))

    run.wait_for("build button", shows(BUILD_BUTTON_FACE, is_orange), game)
    until("build menu", lambda: click(BUILD_BUTTON), shows(MENU_CLOSE_BUTTON, is_red),
          shows(BUILD_BUTTON_FACE, is_orange))
    if is_orange(run.screen.average(BUILD_BUTTON_FACE)):
        run.fail("the bottom bar stayed above the build menu")
    if run.shots:
        run.shots.mkdir(parents=True, exist_ok=True)
        run.screen.save_png(run.shots / "real-window-build-menu.png")
    until("bottom bar after the build menu", lambda: press(xdotool, window, "Escape"),
          shows(BUILD_BUTTON_FACE, is_orange), shows(MENU_CLOSE_BUTTON, is_red))
    if is_red(run.screen.average(MENU_CLOSE_BUTTON)):
        run.fail("the build menu stayed open")

    expect_saving_end(run, game, home, lambda: close_window(display, window), "the closing of its window")


@contextlib.contextmanager
def temporary_run(prefix, shots=None):
    """A run in a temporary folder, which ends every process that it started, the latest first."""
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        run = Run(Path(folder), shots)
        try:
            yield run
        finally:
            run.stop_all()


def run_script(doc, play, done, prefix="plotmere-window-"):
    """The main of a script whose command line is BIN_FOLDER [SCREENSHOT_FOLDER]: plays `play(run, bin_folder)`
    in a temporary folder, ends every process that it started, and prints `done` when nothing failed."""
    if len(sys.argv) not in (2, 3):
        sys.exit(doc)
    with temporary_run(prefix, Path(sys.argv[2]) if len(sys.argv) == 3 else None) as run:
        play(run, Path(sys.argv[1]))
    print(done)


def main():
    run_script(__doc__, play,
               "real window: the terms, the tutorial, the build menu and the closing of the window all took effect")

if __name__ == "__main__":
    main()
