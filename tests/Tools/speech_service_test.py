"""tools/speech-service speaks whatever text it is given as text, bounds its work, and drops clients that dawdle."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "Support"))
from speech_clients import Service, ask, at_once, exchange, read_all, speech_request, trickle  # noqa: E402

LONG_TEXT = ("Nel mezzo del cammin di nostra vita mi ritrovai per una selva oscura, ché la diritta via era smarrita. "
             * 10)[:1000]


class TextTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.service = Service().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.service.__exit__()

    def test_markup_and_control_characters_are_spoken_as_text(self):
        texts = ["[[" + "a" * 719 + "]]", "[[" + "a" * 996, "[\u00ad[" + "h" * 800 + "]]", "]][[" * 250,
                 "\x00\x01\x1b\x7f\x85\x9b" * 166, "<speak><audio src='/etc/passwd'/></speak>", "\x01" * 1000,
                 # Letters spelled out one by one, as far as words go.
                 "a." * 200, "e.g. " * 60, "\u00e0 . " * 120, "\u4e2d." * 100, "_." * 200, "a\u00ad." * 150]
        for voice in ("En-gb", "It-it"):
            for text in texts:
                with self.subTest(voice=voice, text=text[:20]):
                    self.assertTrue(ask(self.service, text, voice).is_speech())

    def test_phonemes_are_read_as_letters(self):
        phonemes, word = ask(self.service, "[[h@'loU]]"), ask(self.service, "hello")
        self.assertGreater(len(phonemes.body), 1.5 * len(word.body))

    def test_an_embedded_command_changes_nothing(self):
        # Read as a blank, it leaves "20S" to be read as text, at the usual speed.
        words = " one two three four five six seven eight nine ten"
        commanded, plain = ask(self.service, "\x0120S" + words), ask(self.service, " 20S" + words)
        self.assertAlmostEqual(len(commanded.body), len(plain.body), delta=len(plain.body) / 10)


class BoundsTest(unittest.TestCase):
    def test_a_crowd_beyond_the_workers_and_their_queue_is_turned_away_at_once(self):
        # Time enough for the texts that are spoken, however busy the machine.
        options = ["--answer-seconds", "60", "--deadline-seconds", "90"]
        with Service("--workers", "1", "--waiting", "1", *options) as service:
            finished = []

            def client():
                answer = ask(service, LONG_TEXT, "It-it")
                finished.append(answer.status)
                return answer

            answers = at_once([client] * 6)
            self.assertEqual(sum(answer.is_speech() for answer in answers), 2, answers)
            self.assertTrue(all(answer.is_speech() or answer.is_refusal() for answer in answers), answers)
            # The refusals did not wait for the texts that were spoken.
            self.assertEqual(finished, [503] * 4 + [200] * 2)
            self.assertTrue(ask(service, "again").is_speech())

    def test_an_answer_that_cannot_come_in_time_is_a_refusal(self):
        with Service("--answer-seconds", "0.05") as service:
            self.assertTrue(ask(service, LONG_TEXT).is_refusal())
            self.assertEqual(service.children(), [])


class ClientTest(unittest.TestCase):
    def test_a_trickling_client_is_dropped_at_its_deadline_while_others_are_served(self):
        # Headers that never end.
        request = speech_request("slowly")[:-2] + b"X-Slowly: " + b"a" * 100
        with Service("--deadline-seconds", "3", "--answer-seconds", "2.5") as service:
            sent, answer = at_once([lambda: trickle(service, request, 0.05), lambda: ask(service, "meanwhile")])
            self.assertLess(sent, len(request))
            self.assertTrue(answer.is_speech())

    def test_idle_clients_beyond_the_bound_are_turned_away_and_the_others_dropped(self):
        with Service("--connections", "3", "--deadline-seconds", "3", "--answer-seconds", "2.5") as service:
            idle = [service.connect() for _ in range(3)]
            time.sleep(0.2)  # for the service to take them in
            self.assertTrue(ask(service, "crowded").is_refusal())
            for connection in idle:
                with connection:
                    self.assertEqual(read_all(connection), b"")
            self.assertTrue(ask(service, "free").is_speech())

    def test_oversized_and_odd_requests(self):
        cases = [
            (b"GET /translate_tts?q=" + b"a" * 40000 + b"&tl=En-gb HTTP/1.1\r\n\r\n", 414),
            (speech_request("header", headers="X: " + "a" * 40000 + "\r\n"), 431),
            (speech_request("headers", headers="X: a\r\n" * 200), 431),
            (speech_request("a" * 1001), 400),
            (speech_request("body", headers="Content-Length: 2000000\r\n") + b"a" * 2000000, 200),
            (speech_request("lying body", headers="Content-Length: 99999999999\r\n"), 200),
            (b"POST /translate_tts HTTP/1.1\r\nContent-Length: 5\r\n\r\nq=abc", 501),
            # No version, so no headers follow: the answer comes at once, with a status line.
            (b"GET /translate_tts?q=x&tl=En-gb\r\n", 400),
            (b"GET\t/translate_tts?q=x&tl=En-gb\n", 400),
            (b"GET\r\n", 400),
            (b"GET /translate_tts?q=x&tl=En-gb HTTP/1.1 HTTP/1.1\r\n\r\n", 400),
            (b"GET /translate_tts?q=x&tl=En-gb HTTP/2.0\r\n\r\n", 505),
            (b"GET /translate_tts?q=x&tl=En-gb http/1.1\r\n\r\n", 400),
        ]
        with Service() as service:
            for request, status in cases:
                with self.subTest(request=request[:40], status=status):
                    self.assertEqual(exchange(service, request).status, status)
            self.assertNotIn("Traceback", service.log())


if __name__ == "__main__":
    unittest.main()
