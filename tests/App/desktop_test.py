"""Ends the real game as a desktop does: a log pipe that closes, a terminal that hangs up, a display that goes away and
a second copy on the same settings file. None of these may cost the game or a change that it has not saved yet.

Usage: desktop_test.py PATH-OF-LUMENFOLD
"""

import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from window_test import PATIENCE_SECONDS, PORTRAIT, Player, ask_to_close, expect, running, start_display

DISPLAY_SIZE = (400, 500)
# In shares of the screen from the top left.
SETTINGS = (0.304, 0.879)
NEXT_LANGUAGE = (0.811, 0.525)
LOWER_MUSIC = (0.459, 0.358)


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
    for trial in (close_the_log_pipe_under_nohup, hang_up, lose_the_display, start_a_second_copy):
        print(trial.__name__, flush=True)
        trial(program)


if __name__ == "__main__":
    main(sys.argv[1])
