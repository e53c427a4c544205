"""How the Python tests wait for a process, a socket or a service: with a deadline of seconds, failing by naming what
they waited for, as tests/Support/Waiting.h does for the others."""

import select
import time

# As in Waiting.h: many times the 7 s of the slowest wait under the sanitizers on a busy machine, and far below the
# quarter of an hour after which ctest gives up.
PATIENCE_SECONDS = 60


def wait_until(deadline_seconds, what, condition):
    """Asks the condition until it holds, a tenth of a second apart; answers what it answered last. Raises TimeoutError
    naming what it waited for once the deadline has passed."""
    end = time.monotonic() + deadline_seconds
    while not (result := condition()):
        if time.monotonic() > end:
            raise TimeoutError(f"waited {deadline_seconds} s in vain for {what}")
        time.sleep(0.1)
    return result


def read_line(stream, what, deadline_seconds=PATIENCE_SECONDS):
    """A line from a process's pipe, which it writes at once."""
    wait_until(deadline_seconds, what, lambda: select.select([stream], [], [], 0)[0])
    return stream.readline()
