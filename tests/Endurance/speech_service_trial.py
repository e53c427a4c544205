"""Round after round of clients that mean tools/speech-service harm, all at once: texts made to be taken for markup,
clients that trickle, idle or never read, requests huge, lying about their body, malformed or of no version, and
crowds. After each round the service must still speak, with no thread or program left over.

LUMENFOLD_ENDURANCE chooses the rounds as for the other trials: "long" for all of them, "17" for that one, "100-199"
for those; when it is not set, the first few.
"""

import os
import random
import socket
import struct
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "Support"))
from speech_clients import (PATIENCE_SECONDS, Answer, Service, ask, at_once, exchange,  # noqa: E402
                            read_all, speech_request, trickle, wait_until)

SHORT_FORM = 3
LONG_FORM = 40
DEADLINE_SECONDS = 3
OPTIONS = ["--workers", "2", "--waiting", "2", "--connections", "12", "--deadline-seconds", str(DEADLINE_SECONDS),
           "--answer-seconds", "2"]
VOICES = ["En-gb", "It-it"]
PIECES = ["[[", "]]", "[", "]", "<", ">", "&", "&amp;", "&#65;", "<speak>", "</speak>", "<break time='9s'/>",
          "<audio src='/etc/passwd'/>", "<prosody rate='x-slow'>", "\x01", "\x0180S", "\x01200A", "\x0199P", "\x00",
          "\x1b", "\x7f", "\x85", "\x9b", "\u00ad", "\u200c", "\u2028", "\ufeff", "\u0300", "\U0001F600", "\ufffd",
          "'", "\u2019", "\u00e0", "\u00e8", "\u00e9", "...", "!", "?", ";", "-", "_", "@", "#", "%", "\\", "/",
          "0", "9", "123456789", ".", ",", " ", "\t", "\n", "\r", "a", "Z", "h@'loU", "ciao", "Mr.", "e.g."]


def hostile_text(rng):
    length = rng.randint(1, 1000)
    shape = rng.randrange(5)
    if shape == 0:
        text = "".join(rng.choice(PIECES) for _ in range(length))
    elif shape == 1:
        text = "[[" + "".join(rng.choice("abcdefghijklmnopqrstuvwxyz@'%,:;=_|/~0123456789") for _ in range(length))
    elif shape == 2:
        text = rng.choice(PIECES) * length
    elif shape == 3:
        text = "".join(chr(rng.choice([rng.randrange(1, 0x250), rng.randrange(0xE000, 0x10FFFF)]))
                       for _ in range(length))
    else:
        letters = rng.choice(["ab", "e.g", "\u00e0\u00e9", "\u0436", "\u4e2d", "\u05be", "_", "\u24d0", "\U0001d41a"])
        text = "".join(rng.choice(letters) + rng.choice(["", "\u00ad", "\u0300", "_"]) * rng.randrange(2)
                       + rng.choice([".", ". ", " . ", ".,", "..", ".!", ""]) for _ in range(length))
    return text[:1000]


# Each client says what went wrong, or nothing.


def speaks_text(service, rng):
    text, voice = hostile_text(rng), rng.choice(VOICES)
    answer = ask(service, text, voice)
    if not (answer.is_speech() or answer.is_refusal()):
        return f"{answer} for {text!r} in {voice}"


def trickles(service, rng):
    request = speech_request("slowly")[:-2] + b"X-Slowly: " + b"a" * 1000
    if trickle(service, request, rng.uniform(0.05, 0.3)) == len(request):
        return "a client that trickled was never dropped"


def idles(service, rng):
    with service.connect() as connection:
        if (data := read_all(connection)) and not data.startswith(b"HTTP/1.0 503"):
            return f"an idle client was answered {data[:20]!r}"


def asks_hugely(service, rng):
    size = rng.choice([40_000, 1_000_000, 5_000_000])
    if rng.randrange(2):
        request = b"GET /translate_tts?tl=En-gb&q=" + b"a" * size + b" HTTP/1.1\r\n\r\n"
    else:
        request = speech_request("huge", headers="X-Many: a\r\n" * (size // 10))
    if (status := exchange(service, request).status) not in (414, 431, 503, None):
        return f"a request of {size} bytes was answered {status}"


def sends_a_body(service, rng):
    size = rng.randrange(512 * 1024)
    stated = size if rng.randrange(2) else rng.choice([0, 10**12, -1])
    request = speech_request("body", headers=f"Content-Length: {stated}\r\n") + b"a" * size
    if not ((answer := exchange(service, request)).is_speech() or answer.is_refusal()):
        return f"a request with a body of {size} bytes, said to be {stated}, was answered {answer}"


def never_reads(service, rng):
    with service.connect() as connection:
        connection.sendall(speech_request("Non legge mai. " * 60, "It-it"))
        time.sleep(rng.uniform(0, DEADLINE_SECONDS + 0.5))


def sends_garbage(service, rng):
    request = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 2000))) + b"\r\n\r\n"
    if exchange(service, request).status in (200, 500):
        return f"garbage was answered as a request: {request[:40]!r}"


def omits_the_version(service, rng):
    """Sends a request line as HTTP/0.9 did, or one word of it, and waits for the answer without closing."""
    words = [rng.choice(["GET", "HEAD", "POST", "get", "X" * rng.randrange(1, 3000)])]
    if rng.randrange(4):
        words.append(rng.choice(["/translate_tts?tl=En-gb&q=", "/", "*", "/%00"]) + "a" * rng.randrange(3000))
    line = rng.choice([" ", "\t", "  "]).join(words) + rng.choice(["\r\n", "\n"])
    with service.connect() as connection:
        connection.sendall(line.encode())
        answer = Answer(read_all(connection))
    if answer.status not in (400, 414, 503):
        return f"a request line with no version, {line[:40]!r}, was answered {answer}"


def hangs_up_halfway(service, rng):
    request = speech_request("halfway")
    with service.connect() as connection:
        connection.sendall(request[:rng.randrange(len(request) - 3)])
        connection.shutdown(2 if rng.randrange(2) else 1)
        if rng.randrange(2):
            read_all(connection)


def resets(service, rng):
    request = speech_request("Resets. " * 100, rng.choice(VOICES))
    with service.connect() as connection:
        connection.sendall(request[:rng.randrange(len(request) + 1)])
        time.sleep(rng.uniform(0, 0.5))
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))


def crowds(service, rng):
    voices = [rng.choice(VOICES) for _ in range(rng.randint(5, 15))]
    answers = at_once([lambda voice=voice: ask(service, "La folla.", voice) for voice in voices])
    if not all(answer.is_speech() or answer.is_refusal() for answer in answers):
        return f"a crowd was answered {answers}"


CLIENTS = [speaks_text, speaks_text, trickles, idles, asks_hugely, sends_a_body, never_reads, sends_garbage,
           omits_the_version, hangs_up_halfway, resets, crowds]


def play_round(service, seed, threads):
    rng = random.Random(seed)
    clients = [rng.choice(CLIENTS) for _ in range(rng.randint(3, 10))]
    seeds = [rng.getrandbits(32) for _ in clients]
    problems = at_once([lambda client=client, seed=seed: client(service, random.Random(seed))
                        for client, seed in zip(clients, seeds)])
    problems = [problem for problem in problems if problem]
    try:
        if not service.is_running():
            problems.append("the service has ended")
        else:
            wait_until(PATIENCE_SECONDS, "the service to speak again",
                       lambda: ask(service, "Ancora qui.", "It-it").is_speech())
            wait_until(PATIENCE_SECONDS, f"the threads to come down to {threads}, and the programs to end",
                       lambda: service.threads() <= threads and not service.children())
    except TimeoutError as error:
        problems.append(f"{error}: {service.threads()} threads, and {service.children()} running")
    if "Traceback" in (log := service.log()):
        problems.append(log)
    return [client.__name__ for client in clients], problems


def chosen_seeds():
    wanted = os.environ.get("LUMENFOLD_ENDURANCE")
    if wanted is None:
        return range(1, SHORT_FORM + 1)
    if wanted == "long":
        return range(1, LONG_FORM + 1)
    first, _, last = wanted.partition("-")
    try:
        first, last = int(first), int(last or first)
    except ValueError:
        sys.exit('LUMENFOLD_ENDURANCE takes "long", a seed, or seeds as in "100-199"')
    return range(first, last + 1)


def main():
    with Service(*OPTIONS) as service:
        threads = service.threads()
        for seed in chosen_seeds():
            clients, problems = play_round(service, seed, threads)
            if problems:
                print(f"Round {seed} of {', '.join(clients)}:", *problems, sep="\n  ")
                sys.exit(f"replay with LUMENFOLD_ENDURANCE={seed}")
            print(f"Round {seed}: {', '.join(clients)}", flush=True)


if __name__ == "__main__":
    main()
