"""Ends the real game as a desktop does: a log pipe that closes, a terminal that hangs up, a display that goes away and
a second copy on the same settings file, and SIGTERM, SIGINT and a closed window in a copy whose pictures are damaged.
None of these may cost the game or a change that it has not saved yet.

Usage: desktop_test.py PATH-OF-LUMENFOLD
"""

import contextlib
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

from window_test import NEW_GAME, PATIENCE_SECONDS, PORTRAIT, SKIP, Player, ask_to_close, expect, running, start_display

DISPLAY_SIZE = (400, 500)
# In shares of the screen from the top left.
SETTINGS = (0.304, 0.879)
NEXT_LANGUAGE = (0.811, 0.525)
LOWER_MUSIC = (0.459, 0.358)


def png_chunk(kind, data, length=None):
    return struct.pack(">I", len(data) if length is None else length) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data))


def installed_copy(program, folder):
    """A copy of the game as it is installed, in the folder, whose content is links to the build's but for two
    damaged pictures: the menu's logo with a text of 3 kB after its header, cut inside that text, and the first card's
    picture in 139 bytes, whose text claims 2 GiB. Answers the copy's program."""
    build = Path(program).resolve().parents[1]
    (folder / "bin").mkdir()
    for name in ("lumenfold", "liblumenfold-http.so", "liblumenfold-video.so"):
        shutil.copy2(build / "bin" / name, folder / "bin" / name)
    content = folder / "share" / "lumenfold"
    for source in (build / "source-content", build / "content"):
        for path in source.resolve().rglob("*"):
            if path.is_file():
                link = content / path.relative_to(source.resolve())
                link.parent.mkdir(parents=True, exist_ok=True)
                if not link.exists():
                    link.symlink_to(path)
    header = 33
    for name, damage in (("menu/logo.png", lambda png: (png[:header] + png_chunk(b"tEXt", b"Comment\0" + b"x" * 2992)
                                                        + png[header:])[:1033]),
                         ("cards/card1.png", lambda png: (png[:header] + struct.pack(">I", 0x7FFFFFFF)
                                                          + b"tEXtComment\0").ljust(139, b"y"))):
        path = content / "art" / name
        png = path.read_bytes()
        path.unlink()
        path.write_bytes(damage(png))
    return folder / "bin" / "lumenfold"


def expect_the_pictures_refused(desktop, names):
    log = (desktop.folder / "log").read_text(errors="replace")
    errors = [line for line in log.splitlines() if line.startswith("error: ")]
    expect(len(errors) == len(names) and all(f"art/{name}: " in error for name, error in zip(names, errors)),
           f"the errors were not one for each damaged picture:\n{errors}")
    expect("libpng" not in log and len(log) < 1_000_000, f"a library wrote to the log:\n{log[:2000]}")


def end_with_damaged_pictures(program):
    """In the menu, whose logo is damaged, and on the board, where the card ahead is: each way of ending the game
    ends it, with its changes saved."""
    with contextlib.ExitStack() as stack:
        copy = installed_copy(program, Path(stack.enter_context(tempfile.TemporaryDirectory())))
        endings = (("SIGTERM", lambda game, player: game.send_signal(signal.SIGTERM)),
                   ("SIGINT", lambda game, player: game.send_signal(signal.SIGINT)),
                   ("a closed window", lambda game, player: ask_to_close(player.window)))
        for name, end in endings:
            desktop = Desktop(copy, stack)
            game = desktop.start()
            player = desktop.player(game)
            change_without_saving(desktop, player)
            end(game, player)
            expect(game.wait(PATIENCE_SECONDS) == 0, f"after {name} the game ended with status {game.returncode}")
            expect_the_change_saved(desktop)
            expect_the_pictures_refused(desktop, ["menu/logo.png"])

        desktop = Desktop(copy, stack)
        game = desktop.start()
        player = desktop.player(game)
        player.wait_for_log(">> START LEVEL: 1.1", clicking=NEW_GAME)
        player.wait_for_log("art/cards/card1.png", clicking=SKIP)
        game.send_signal(signal.SIGTERM)
        expect(game.wait(PATIENCE_SECONDS) == 0, f"on the board the game ended with status {game.returncode}")
        expect("HasSaveGame" in saved(desktop.folder), "the game was not saved")
        expect_the_pictures_refused(desktop, ["menu/logo.png", "cards/card1.png"])


def saved(folder):
    path = folder / "settings"
    return path.read_text() if path.exists() else ""


class Desktop:
    """A display of its own, and games started on it with their logs in files."""

    def __init__(self, program, stack):
        self.program = program
        self.stack = stack
        self.folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        self.server = start_display(stack, self.folder, DISPLAY_SIZE)

    def start(self, settings="settings", log="log", **options):
        options.setdefault("stderr", self.stack.enter_context(open(self.folder / log, "w")))
        return self.stack.enter_context(running(
            [self.program, "--verbose", "--settings", self.folder / settings, "--size", "{}x{}".format(*PORTRAIT),
             "--scene", "MainMenu"], **options))

    def player(self, game):
        player = Player(game, self.folder)
        player.find_window()
        return player


def change_without_saving(desktop, player):
    """Lowers the music in the settings, which is saved only when the game ends. The language is saved at once, and
    so tells when the settings are open."""
    def open_settings():
        player.click(SETTINGS)
        time.sleep(1)
        player.click(NEXT_LANGUAGE)

    player.wait_for("the settings to open", lambda: '"Lang"' in saved(desktop.folder), open_settings)
    time.sleep(1)
    for _ in range(3):
        player.click(LOWER_MUSIC)
        time.sleep(0.3)
    time.sleep(1)
    expect('"MusicVolume" = 10' in saved(desktop.folder), "the music was saved before the game ended")


def expect_the_change_saved(desktop):
    text = saved(desktop.folder)
    expect('"MusicVolume" = 10' not in text and '"MusicVolume"' in text, f"the change was lost:\n{text}")


def hang_up(program):
    with contextlib.ExitStack() as stack:
        desktop = Desktop(program, stack)
        game = desktop.start()
        change_without_saving(desktop, desktop.player(game))
        game.send_signal(signal.SIGHUP)
        expect(game.wait(PATIENCE_SECONDS) == 0, f"after a hang-up the game ended with status {game.returncode}")
        expect_the_change_saved(desktop)


def lose_the_display(program):
    with contextlib.ExitStack() as stack:
        desktop = Desktop(program, stack)
        game = desktop.start()
        change_without_saving(desktop, desktop.player(game))
        desktop.server.kill()
        game.wait(PATIENCE_SECONDS)
        expect_the_change_saved(desktop)
        expect("saving first" in (desktop.folder / "log").read_text(), "the save was not logged")


def close_the_log_pipe_under_nohup(program):
    with contextlib.ExitStack() as stack:
        desktop = Desktop(program, stack)
        reader, writer = os.pipe()
        # As nohup starts it: the game is then meant to outlive its terminal.
        game = desktop.start(stderr=writer, preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
        os.close(writer)
        os.close(reader)
        # Every step of the menu is logged, and lines are lost, not the game.
        player = desktop.player(game)
        player.click(SETTINGS)
        game.send_signal(signal.SIGHUP)
        time.sleep(2)
        expect(game.poll() is None, f"the game ended with status {game.returncode}, with its log closed and under nohup")
        ask_to_close(player.window)
        expect(game.wait(PATIENCE_SECONDS) == 0, f"the game ended with status {game.returncode}")


def start_a_second_copy(program):
    with contextlib.ExitStack() as stack:
        desktop = Desktop(program, stack)
        first = desktop.start()
        player = desktop.player(first)
        change_without_saving(desktop, player)
        before = saved(desktop.folder)

        # Also under another name, through a link, as a second copy may be given.
        os.symlink(desktop.folder / "settings", desktop.folder / "link")
        for name in ("settings", "link"):
            second = desktop.start(settings=name, log="second log", stdout=subprocess.DEVNULL)
            try:
                expect(second.wait(PATIENCE_SECONDS / 10) == 1, f"a second copy ended with status {second.returncode}")
            except subprocess.TimeoutExpired:
                raise AssertionError("a second copy went on running") from None
            log = (desktop.folder / "second log").read_text()
            expect("Lumenfold is already running with the settings in" in log, f"the second copy said:\n{log}")
        expect(saved(desktop.folder) == before, "the second copy wrote to the file")
        expect(first.poll() is None, "the first copy ended")

        # A copy that was killed leaves its lock file behind, but not its lock.
        first.kill()
        first.wait(PATIENCE_SECONDS)
        expect((desktop.folder / "settings.lock").exists(), "there was no lock file")
        third = desktop.start(log="third log")
        ask_to_close(desktop.player(third).window)
        expect(third.wait(PATIENCE_SECONDS) == 0, f"a copy after a killed one ended with status {third.returncode}")


def main(program):
    for trial in (close_the_log_pipe_under_nohup, hang_up, lose_the_display, start_a_second_copy,
                  end_with_damaged_pictures):
        print(trial.__name__, flush=True)
        trial(program)


if __name__ == "__main__":
    main(sys.argv[1])
