#!/usr/bin/env python3
"""Installs a build into a prefix of its own and starts the game there, away from the source and build trees.

The installed game opens real windows, on a virtual display of the test's own that stays up between them.

Usage: installation_test.py BUILD_FOLDER
"""
import fcntl
import json
import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

# The helpers of the tests whose games open real windows: their display, and the search for a game's window.
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "window"))
from real_window import children, find_window, open_desktop, temporary_run  # noqa: E402

# Every wait is ample for a loaded machine drawing through software GL; none is a fixed sleep.
PATIENCE = 240


def check(condition, failure):
    if not condition:
        sys.exit(f"installation: {failure}")


def wait_for(what, condition, process):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if process.poll() is not None:
            check(False, f"the game ended while waiting for {what}: {process.communicate()[1]}")
        check(time.monotonic() < deadline, f"no {what} within {PATIENCE} s")
        time.sleep(0.2)


def check_layout(prefix):
    for path in ["bin/plotmere", "bin/plotmere-server", "bin/plotmere-local", "share/plotmere/data/settings.json",
                 "share/plotmere/fonts/pm.ttf", "share/plotmere/images/ui.png", "share/plotmere/audio/build.mp3",
                 "share/plotmere/pages/help.html"]:
        check((prefix / path).is_file(), f"{path} is not installed")
    assets = prefix / "share/plotmere"
    settings = json.loads((assets / "data/settings.json").read_text())
    for key in ["privacyPolicyUrl", "supportPageUrl", "helpPageUrl", "faqPageUrl", "changeLogUrl"]:
        page = settings[key]
        check(page.startswith("http") or (assets / page).is_file(), f"{key} names {page}, which is not installed")
    strays = [str(path.relative_to(assets)) for path in assets.rglob(".*")] + \
        [name for name in ["desktop"] if (assets / name).exists()]
    check(not strays, f"the assets hold what the game never reads: {strays}")

    entry = dict(line.split("=", 1) for line in (prefix / "share/applications/plotmere.desktop").read_text().splitlines()
                 if "=" in line)
    check(entry["Exec"] == f'"{prefix}/bin/plotmere-local"', f"the desktop entry runs {entry['Exec']}")
    for size in [16, 32, 48, 128, 256]:
        icon = prefix / f"share/icons/hicolor/{size}x{size}/apps/{entry['Icon']}.png"
        check(icon.is_file(), f"there is no icon of {size} pixels")
        header = icon.read_bytes()[:24]
        check(header[:8] == b"\x89PNG\r\n\x1a\n" and int.from_bytes(header[16:20], "big") == size,
              f"{icon} is not a PNG of {size} pixels")

    licences = prefix / "share/doc/plotmere/licences"
    for package in ["fonts-roboto-unhinted", "fonts-play", "fonts-noto-cjk", "fonts-material-design-icons-iconfont",
                    "iso-flags-svg", "timgm6mb-soundfont"]:
        check((licences / package).is_file() and "License" in (licences / package).read_text(),
              f"the licence of {package} is missing")


def check_build_tree_untouched(build, prefix, since):
    """An install writes what it installs into its own prefix only: through a file of the build tree, two installs
    at once would each install what the other made. The manifest is CMake's own record of the install."""
    named = []
    for folder, _, names in os.walk(build):
        for name in names:
            path = Path(folder) / name
            try:
                if name.startswith("install_manifest") or path.is_symlink() or path.stat().st_mtime < since:
                    continue
                if bytes(prefix) in path.read_bytes():
                    named.append(str(path.relative_to(build)))
            except OSError:
                continue  # gone meanwhile, or not a file to read
    check(not named, f"the install wrote its prefix into the build tree: {named}")


def check_assets_found(build, prefix, folder):
    """Plays past the terms into a new city with the driver set among the installed programs, so that it looks
    for the assets where the game does. The game records every asset it fails to find."""
    driver = prefix / "bin/plotmere-drive"
    shutil.copy(build / "bin/plotmere-drive", driver)
    script = ["waitFor ACCEPT", "tapText ACCEPT", "waitFor skip the tutorial", "wait 10000", "status", "quit"]
    replies = subprocess.run([driver, "--home", folder], input="\n".join(script) + "\n", capture_output=True,
                             text=True, check=True, cwd=folder).stdout.splitlines()
    driver.unlink()
    check(len(replies) == len(script), f"the driver answered {len(replies)} commands of {len(script)}: {replies}")
    status = json.loads(replies[script.index("status")])
    check(all(json.loads(reply)["ok"] for reply in replies), f"the driver failed: {replies}")
    check(status["scene"] == "level", f"the city did not come up: {status}")
    check(not status["missingAssets"], f"the installed game misses {status['missingAssets']}")


class Desktop:
    """The test's virtual display, on which the desktop entry's command is started as a player's desktop would."""

    def __init__(self, run, prefix):
        self.prefix = prefix
        _, self.env, self.xdotool = open_desktop(run)

    def launch(self, folder):
        return subprocess.Popen([self.prefix / "bin/plotmere-local", "--home", folder], cwd=folder, env=self.env,
                                stderr=subprocess.PIPE, text=True)

    def play_and_end(self, launcher):
        """Waits for the window of the launcher's game, then ends the launcher, and with it the game; what the
        launcher printed."""
        def window():
            games = [pid for pid, name in children(launcher.pid) if name == "plotmere"]
            return games and find_window(self.xdotool, games[0])

        try:
            wait_for("window", window, launcher)
            launcher.send_signal(signal.SIGTERM)
            _, errors = launcher.communicate(timeout=PATIENCE)
            check(launcher.returncode == 0, f"the game failed: {errors}")
            return errors
        finally:
            launcher.kill()


def check_game_runs(desktop, folder):
    """The desktop entry's command comes up with its server beside it and ends cleanly when asked to."""
    launcher = desktop.launch(folder)
    # The launcher starts the game once the server listens.
    wait_for("local server", (folder / "server/plotmere.db").is_file, launcher)
    desktop.play_and_end(launcher)


def check_second_launcher_starts_no_server(desktop, folder):
    """While another launcher's server runs on the city, the desktop entry's command starts the game alone: two
    launches at once, before either game holds the city, would otherwise both start a server on its database."""
    (folder / "server").mkdir(mode=0o700)
    lock = os.open(folder / "server/lock", os.O_RDONLY | os.O_CREAT, 0o600)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        desktop.play_and_end(desktop.launch(folder))
    finally:
        os.close(lock)
    check(not (folder / "server/plotmere.db").exists(), "a second launcher started a server on the city's database")


def check_launcher_without_a_server_plays(desktop, folder):
    """Where the server's folder cannot be made, as in a city's folder that is read only, the desktop entry's
    command still starts the game, offline, and says why it has no server."""
    (folder / "server").write_text("")
    errors = desktop.play_and_end(desktop.launch(folder))
    check("run: no local server: " in errors, f"the launcher did not say why it has no server: {errors}")


def check_launcher_help(prefix, folder):
    """The desktop entry's command answers --help with the game's help, and touches no city for it."""
    shown = subprocess.run([prefix / "bin/plotmere-local", "--help"], env={**os.environ, "XDG_DATA_HOME": folder},
                           capture_output=True, text=True, check=True).stdout
    check(shown.startswith("Plotmere") and "--settings FILE" in shown, f"the launcher's help reads {shown!r}")
    check(not any(folder.iterdir()), f"the launcher's help wrote {[str(path) for path in folder.rglob('*')]}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1])
    with temporary_run("plotmere-install-") as run:
        prefix = run.folder / "prefix"
        desktop = Desktop(run, prefix)
        # File times lag the clock by up to a tick of the kernel's.
        since = time.time() - 1
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        check_build_tree_untouched(build, prefix, since)
        check_layout(prefix)
        for name in ["driven", "played", "launched twice", "no server", "helped"]:
            (run.folder / name).mkdir()
        check_launcher_help(prefix, run.folder / "helped")
        check_assets_found(build, prefix, run.folder / "driven")
        check_game_runs(desktop, run.folder / "played")
        check_second_launcher_starts_no_server(desktop, run.folder / "launched twice")
        check_launcher_without_a_server_plays(desktop, run.folder / "no server")


if __name__ == "__main__":
    main()
