#!/usr/bin/env python3
"""Serves the reference game's web page and writes what the page logs.

    serve.py --root DIR --port PORT --log FILE

Files come from DIR; POST /log takes lines of JSON, one object a line, and appends each to FILE
(emptied at start), so FILE is the same JSON-lines log as the window program's --log. Bound to
127.0.0.1 only. With --port 0 a free port is chosen; the first line on stdout always names the
address: "serving http://127.0.0.1:PORT/".
"""
import argparse
import functools
import http.server
import json
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, log, lock, **kwargs):
        self.log = log
        self.lock = lock
        super().__init__(*args, **kwargs)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_POST(self):
        if self.path != "/log":
            self.send_error(404)
            return
        length = int(self.headers.get("Content-Length", "0"))
        text = self.rfile.read(length).decode("utf-8")
        lines = [line for line in text.split("\n") if line.strip()]
        for line in lines:
            try:
                if not isinstance(json.loads(line), dict):
                    raise ValueError("not an object")
            except ValueError as error:
                self.send_error(400, "not a JSON object: %s" % error)
                return
        with self.lock:
            for line in lines:
                self.log.write(line + "\n")
            self.log.flush()
        self.send_response(204)
        self.end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serves the game's page and writes its log.")
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log", required=True)
    options = parser.parse_args()
    with open(options.log, "w", encoding="utf-8") as log:
        handler = functools.partial(Handler, directory=options.root, log=log, lock=threading.Lock())
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
        print("serving http://127.0.0.1:%d/" % server.server_address[1], flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        finally:
            server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
