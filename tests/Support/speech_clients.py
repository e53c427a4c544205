"""Starts tools/speech-service and talks to it as the game does, and as clients that mean it harm do."""

import contextlib
import socket
import subprocess
import sys
import threading
import tempfile
import time
from pathlib import Path
from urllib.parse import quote

from waiting import PATIENCE_SECONDS, read_line, wait_until  # noqa: F401 - for those who wait on the service

SERVICE = Path(__file__).resolve().parents[2] / "tools" / "speech-service"


class Service:
    """The service on a free port, with the given options, for as long as the context lasts."""

    def __init__(self, *options):
        self.options = options

    def __enter__(self):
        # A file, which never fills up as a pipe would.
        self.errors = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([sys.executable, str(SERVICE), "--port", "0", *self.options],
                                        stdout=subprocess.PIPE, stderr=self.errors, text=True)
        try:
            self.port = int(read_line(self.process.stdout, "the address of the service").rsplit(":", 1)[1])
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise
        return self

    def __exit__(self, *_):
        self.process.terminate()
        try:
            self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise TimeoutError(f"waited {PATIENCE_SECONDS} s in vain for the service to end") from None
        finally:
            self.process.stdout.close()
            self.errors.close()

    def log(self):
        self.errors.seek(0)
        return self.errors.read()

    def is_running(self):
        return self.process.poll() is None

    def threads(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("Threads:"))

    def children(self):
        """The programs it has running."""
        names = []
        # Each thread has children of its own.
        for children in Path(f"/proc/{self.process.pid}/task").glob("*/children"):
            with contextlib.suppress(FileNotFoundError, ProcessLookupError):
                names += [Path(f"/proc/{child}/comm").read_text().strip() for child in children.read_text().split()]
        return names

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=PATIENCE_SECONDS)


def speech_request(text, voice="En-gb", headers=""):
    """What the game sends for a chunk, escaped more thoroughly than it does, which the service reads the same."""
    return (f"GET /translate_tts?ie=UTF-8&client=tw-ob&q={quote(text, safe='')}&tl={voice} HTTP/1.1\r\n"
            f"Host: 127.0.0.1\r\nAccept: audio/mpeg\r\n{headers}\r\n").encode()


class Answer:
    def __init__(self, data):
        head, _, self.body = data.partition(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        self.status = int(lines[0].split()[1]) if lines[0].startswith("HTTP/") else None
        self.headers = {key.lower(): value.strip() for key, _, value in (line.partition(":") for line in lines[1:])}

    def is_speech(self):
        return (self.status == 200 and self.headers.get("content-type") == "audio/mpeg"
                and int(self.headers["content-length"]) == len(self.body) > 0)

    def is_refusal(self):
        return self.status == 503 and self.headers.get("retry-after", "").isdigit()

    def __repr__(self):
        return f"Answer({self.status}, {self.headers}, {len(self.body)} bytes)"


def read_all(connection):
    """What the service answers until it closes the connection; a reset counts as a close."""
    data = bytearray()
    with contextlib.suppress(ConnectionResetError):
        while chunk := connection.recv(64 * 1024):
            data += chunk
    return bytes(data)


def exchange(service, request):
    """Sends the request whole and reads the answer; the service may answer and close before it has all of it."""
    with service.connect() as connection:
        with contextlib.suppress(BrokenPipeError, ConnectionResetError):
            connection.sendall(request)
        return Answer(read_all(connection))


def ask(service, text, voice="En-gb"):
    return exchange(service, speech_request(text, voice))


def trickle(service, request, pause):
    """Sends a byte at a time with a pause after each, until the request is sent or the service drops the connection.
    Answers the number of bytes sent."""
    with service.connect() as connection:
        for sent in range(len(request)):
            try:
                connection.sendall(request[sent:sent + 1])
            except (BrokenPipeError, ConnectionResetError):
                return sent
            time.sleep(pause)
            # A connection that the service has closed reads as ended, or as reset.
            connection.setblocking(False)
            try:
                if connection.recv(1, socket.MSG_PEEK) == b"":
                    return sent + 1
            except BlockingIOError:
                pass
            except ConnectionResetError:
                return sent + 1
            finally:
                connection.settimeout(PATIENCE_SECONDS)
        return len(request)


def at_once(tasks):
    """Runs the tasks each on a thread of its own, started together; answers their results in order."""
    start = threading.Barrier(len(tasks))
    results = [None] * len(tasks)
    failures = []

    def run(index, task):
        try:
            start.wait(PATIENCE_SECONDS)
            results[index] = task()
        except Exception as error:  # noqa: BLE001 - reported below, on the test's thread
            failures.append(error)

    threads = [threading.Thread(target=run, args=pair, daemon=True) for pair in enumerate(tasks)]
    for thread in threads:
        thread.start()
    end = time.monotonic() + PATIENCE_SECONDS
    for thread in threads:
        thread.join(max(0, end - time.monotonic()))
    if failures:
        raise failures[0]
    if any(thread.is_alive() for thread in threads):
        raise TimeoutError("a client is still waiting")
    return results
