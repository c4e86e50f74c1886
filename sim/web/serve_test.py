#!/usr/bin/env python3
"""The page server: the address it prints, the files it serves, and the log it writes from /log."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "serve.py")


class ServeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.dir.name, "root")
        os.mkdir(self.root)
        with open(os.path.join(self.root, "game.html"), "w", encoding="utf-8") as page:
            page.write("<title>Balloon Sky - Zove Games</title>")
        self.log = os.path.join(self.dir.name, "game.log")
        with open(self.log, "w", encoding="utf-8") as stale:
            stale.write('{"t":0,"event":"from before"}\n')
        self.server = subprocess.Popen(
            [sys.executable, SERVER, "--root", self.root, "--port", "0", "--log", self.log],
            stdout=subprocess.PIPE, text=True)
        self.first_line = self.server.stdout.readline()

    def tearDown(self):
        self.server.terminate()
        self.server.wait(10)
        self.server.stdout.close()
        self.dir.cleanup()

    def url(self, path):
        self.assertRegex(self.first_line, r"^serving http://127\.0\.0\.1:[1-9][0-9]*/\n$")
        return self.first_line.split()[1] + path

    def post(self, body):
        request = urllib.request.Request(self.url("log"), data=body.encode("utf-8"), method="POST")
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.status

    def test_serves_the_root_and_appends_posted_lines_in_order(self):
        with urllib.request.urlopen(self.url("game.html"), timeout=10) as reply:
            self.assertIn(b"Balloon Sky - Zove Games", reply.read())
        self.assertEqual(self.post('{"t":3,"event":"page","zoom":100,"dpi":96}\n'), 204)
        self.assertEqual(self.post('{"t":4,"event":"screen"}\n\n{"event":"view","t":5}\n'), 204)
        with open(self.log, encoding="utf-8") as log:
            lines = log.read().splitlines()
        self.assertEqual([json.loads(line)["t"] for line in lines], [3, 4, 5])

    def test_refuses_what_is_not_a_line_of_json_objects_and_writes_none_of_it(self):
        for body in ['{"t":1}\n{"t":', "[1,2]\n", "plain text\n"]:
            with self.subTest(body=body):
                with self.assertRaises(urllib.error.HTTPError) as refused:
                    self.post(body)
                self.assertEqual(refused.exception.code, 400)
        with self.assertRaises(urllib.error.HTTPError) as elsewhere:
            urllib.request.urlopen(urllib.request.Request(self.url("other"), data=b"{}", method="POST"), timeout=10)
        self.assertEqual(elsewhere.exception.code, 404)
        with open(self.log, encoding="utf-8") as log:
            self.assertEqual(log.read(), "")


if __name__ == "__main__":
    unittest.main()
