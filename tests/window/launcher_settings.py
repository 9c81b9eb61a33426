#!/usr/bin/env python3
"""The launcher checks the player's settings files before it starts anything, and hands the game the good ones.

The launcher that players use runs here beside the real data server and a stand-in for the game, which prints the
settings files that it is handed and what they hold. A settings file that the game could not play with (one that
is missing, a folder, not JSON, not one JSON object, or with an empty name, given alone or after a good one, by name
or through a pipe as a shell's `<(...)` hands it) must end the launcher with a line that names it, before it starts
the server or the game, and with nothing made in the city's folder. Good files, given by name and through pipes,
must reach the game in their order with all that they hold, though the launcher has read the pipes already, and
a pipe named twice reaches it twice.

Usage: launcher_settings.py LAUNCHER BIN_FOLDER
"""
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

# Prints the settings files of its command line, each with its bytes, once it has read them all. The first is the
# launcher's own.
STAND_IN = """#!/usr/bin/env python3
import json, sys
print("started", flush=True)
names = [sys.argv[i + 1] for i, argument in enumerate(sys.argv) if argument == "--settings"]
print(json.dumps([[name, open(name).read()] for name in names]))
"""
GOOD = '{"savePassPhrase": "the player\'s own"}'


def fail(reason):
    sys.exit(f"launcher settings: {reason}")


def launch(launcher, home, settings, handed=()):
    """The launcher's status, printing and errors, started with `settings` as its files and `handed` as
    pipes that hold the bytes of each, named as `<(...)` names them."""
    passed, names, pipes = [], [], {}
    for name in settings:
        if name in handed:
            if name not in pipes:
                reading, writing = os.pipe()
                os.write(writing, handed[name].encode())
                os.close(writing)
                passed.append(reading)
                pipes[name] = f"/dev/fd/{reading}"
            name = pipes[name]
        names += ["--settings", name]
    try:
        return subprocess.run([launcher, "--home", home, *names], capture_output=True, text=True, pass_fds=passed,
                              timeout=60)
    finally:
        for descriptor in passed:
            os.close(descriptor)


def check_refusals(launcher, folder):
    good, broken, listed = folder / "good.json", folder / "broken.json", folder / "listed.json"
    good.write_text(GOOD)
    broken.write_text('{"savePassPhrase": ')
    listed.write_text("[1]")
    missing = folder / "missing.json"
    # The files given, those of them that are pipes, and the line that the launcher must end with.
    cases = [
        ([missing], {}, f"run: cannot read the settings file {missing}: No such file or directory"),
        ([folder], {}, f"run: cannot read the settings file {folder}: Is a directory"),
        ([broken], {}, f"run: {broken}: the settings must be one JSON object"),
        ([good, listed], {}, f"run: {listed}: the settings must be one JSON object"),
        ([""], {}, "run: the name of a settings file is empty"),
        (["piped"], {"piped": "NaN"}, "the settings must be one JSON object"),
    ]
    for number, (settings, handed, refusal) in enumerate(cases):
        home = folder / f"refused {number}"
        ended = launch(launcher, home, settings, handed)
        case = f"{[str(name) for name in settings]}"
        if home.exists():
            fail(f"{case}: the launcher made {sorted(str(path.relative_to(home)) for path in home.rglob('*'))}")
        if ended.stdout:
            fail(f"{case}: the game was started")
        if ended.returncode == 0 or refusal not in ended.stderr:
            fail(f"{case}: the launcher ended with {ended.returncode} and said {ended.stderr!r}")


def check_handed_on(launcher, folder):
    good = folder / "good.json"
    home = folder / "played"
    piped = ['{"helpPageUrl": "pages/help.html"}', '{"faqPageUrl": ""}']
    # The second pipe named twice, as a shell's `5< <(...)` named twice names it.
    played = launch(launcher, home, [good, "first", "second", "second"], {"first": piped[0], "second": piped[1]})
    if played.returncode != 0:
        fail(f"the launcher failed with good settings: {played.stderr}")
    handed = json.loads(played.stdout.splitlines()[-1])
    if [text for _, text in handed[1:]] != [GOOD, *piped, piped[1]]:
        fail(f"the game was handed {handed}")
    if handed[1][0] != str(good):
        fail(f"the player's file was handed as {handed[1][0]}, not by its name")
    if "savePassPhrase" in handed[0][1]:
        fail("the player's passphrase was copied into the launcher's own settings")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    launcher, bin_folder = Path(sys.argv[1]), Path(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="plotmere-launcher-settings-") as temporary:
        folder = Path(temporary)
        installed = folder / "bin"
        installed.mkdir()
        (installed / "plotmere-local").write_bytes(launcher.read_bytes())
        (installed / "plotmere").write_text(STAND_IN)
        for program in ["plotmere-local", "plotmere"]:
            (installed / program).chmod(0o755)
        (installed / "plotmere-server").symlink_to(bin_folder.resolve() / "plotmere-server")
        check_refusals(installed / "plotmere-local", folder)
        check_handed_on(installed / "plotmere-local", folder)
    print("launcher settings: each unusable file ended the launcher before it started anything; good ones reached "
          "the game")


if __name__ == "__main__":
    main()
