"""Plays the real game in a window on a display of its own: from the splash to the first card, then resized and closed.

Usage: window_test.py PATH-OF-LUMENFOLD

Nothing here depends on speed: each step waits for what the game logs or draws, and a click is repeated until it counts.
"""

import contextlib
import ctypes
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "Support"))
from waiting import PATIENCE_SECONDS, read_line, wait_until  # noqa: E402

DISPLAY_SIZE = (800, 600)
PORTRAIT = (270, 480)
LANDSCAPE = (800, 400)

# Places on the game's screen, in shares of its width and height from the top left.
NEW_GAME = (0.5, 0.674)
# Left of the pause button, which takes its place and must not get a click too many.
SKIP = (0.82, 0.05)
CARD_AHEAD = (0.5, 0.37)


class ClientMessage(ctypes.Structure):
    """An XEvent of this kind, padded to the size of the union."""

    KIND = 33
    _fields_ = [("kind", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message", ctypes.c_ulong),
                ("bits", ctypes.c_int), ("data", ctypes.c_long * 24)]


def ask_to_close(window):
    """What a window manager sends for the close button. This xdotool could only destroy the window."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    event = ClientMessage(kind=ClientMessage.KIND, window=window, bits=32)
    event.message = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(event))
    x11.XCloseDisplay(display)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, stdout=subprocess.PIPE, text=True,
                          timeout=PATIENCE_SECONDS).stdout


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(PATIENCE_SECONDS / 10)
            except subprocess.TimeoutExpired:
                process.kill()


def start_display(stack, folder, size):
    """A display of this size, which keeps its picture in the folder, and on which the games started from now on play,
    without a sound card. Answers its server, which ends with the stack."""
    # It picks a free display and prints its number once that can be used.
    server = stack.enter_context(running(
        ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", "{}x{}x24".format(*size)],
        stdout=subprocess.PIPE, text=True))
    display = int(read_line(server.stdout, "the number of the display"))
    os.environ.update(DISPLAY=f":{display}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    # The graphics driver leaks as it is unloaded. The tests without a window look for leaks of our own.
    if "detect_leaks=0" not in os.environ.get("ASAN_OPTIONS", ""):
        os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    return server


class Player:
    def __init__(self, game, folder):
        self.game = game
        self.folder = folder
        self.window = None
        self.size = PORTRAIT

    def log(self):
        return (self.folder / "log").read_text(errors="replace")

    def wait_for(self, what, condition, meanwhile=lambda: None):
        def holds():
            expect(self.game.poll() is None, f"the game ended before {what}")
            if condition():
                return True
            meanwhile()
            # With the wait's own pause, a click every quarter of a second.
            time.sleep(0.15)
            return False

        wait_until(PATIENCE_SECONDS, what, holds)

    def wait_for_log(self, text, clicking=None):
        self.wait_for(f'"{text}"', lambda: text in self.log(), lambda: clicking and self.click(clicking))

    def find_window(self):
        """Waits for the game's window, moves it to the top left of the display and waits for the menu in it."""
        found = []
        self.wait_for("the window", lambda: found, lambda: found.extend(map(int, subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Lumenfold$"], stdout=subprocess.PIPE, text=True,
            timeout=PATIENCE_SECONDS).stdout.split())))
        self.window = found[0]
        xdotool("windowmove", self.window, 0, 0)
        self.wait_for("the menu to be drawn", self.shows_a_picture_between_bars)

    def screen_span(self):
        """The left edge and the width of the game's screen, which stands between bars in a window wider than 3:4."""
        width = min(self.size[0], self.size[1] * 3 // 4)
        return (self.size[0] - width) // 2, width

    def click(self, place):
        left, width = self.screen_span()
        xdotool("mousemove", "--window", self.window, int(left + place[0] * width), int(place[1] * self.size[1]),
                "click", 1)

    def colors_between(self, left, right):
        """On the window's middle row. The display keeps its picture in an XWD file."""
        picture = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">25I", picture)
        header_bytes, row_bytes, palette_entries = header[0], header[12], header[19]
        row = header_bytes + 12 * palette_entries + row_bytes * (self.size[1] // 2)
        return {picture[row + 4 * x:row + 4 * x + 3] for x in range(left, right)}

    def shows_a_picture_between_bars(self):
        left, width = self.screen_span()
        bars = self.colors_between(0, left) | self.colors_between(left + width + 1, self.size[0])
        return len(bars) <= 1 and len(self.colors_between(left, left + width)) > 20

    def play(self):
        self.wait_for_log("Language = ")
        self.find_window()
        self.wait_for_log(">> START LEVEL: 1.1", clicking=NEW_GAME)

        # Where the screen now lies, there was no window before.
        self.size = LANDSCAPE
        xdotool("windowsize", self.window, *self.size)
        self.wait_for_log("PROCESS>> dialogue1")
        self.wait_for_log("PROCESS>> tutorial1", clicking=SKIP)
        self.wait_for_log("carta già processata tutta", clicking=SKIP)
        self.wait_for("the board to be drawn at the new size", self.shows_a_picture_between_bars)
        self.wait_for_log("Cliccata carta: card", clicking=CARD_AHEAD)

        ask_to_close(self.window)
        expect(self.game.wait(PATIENCE_SECONDS) == 0, f"the game ended with status {self.game.returncode}")
        expect("error: " not in self.log(), "an error was logged")
        expect("HasSaveGame" in (self.folder / "settings").read_text(), "the game was not saved")


def expect(condition, complaint):
    if not condition:
        raise AssertionError(complaint)


def main(program):
    with contextlib.ExitStack() as stack:
        folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        start_display(stack, folder, DISPLAY_SIZE)
        game = stack.enter_context(running(
            [program, "--verbose", "--settings", folder / "settings", "--size", "{}x{}".format(*PORTRAIT)],
            stderr=stack.enter_context(open(folder / "log", "w"))))
        player = Player(game, folder)
        try:
            player.play()
        finally:
            print(player.log())


if __name__ == "__main__":
    main(sys.argv[1])
