#!/usr/bin/env python3
"""A small web server on 127.0.0.1 for the download tests of win32_tests.exe.

Usage: test_http_server.py PORT_FILE [CERT_DIR]
Listens on free ports, writes "HTTP_PORT HTTPS_PORT" (0 when there is no HTTPS) to PORT_FILE, and
exits by itself after ten minutes. The HTTPS side uses a fresh self-signed certificate, which a
client that checks certificates must refuse.

  /bytes/N     N bytes (byte i is i * 7 mod 256) with a Content-Length
  /unsized/N   the same without a Content-Length, ended by closing the connection
  /redirect    302 to /bytes/10
  /drop        closes the connection without an answer
  /silent      answers nothing for 5 seconds, then closes
  /trickle     announces 100 bytes and sends one every 100 ms
  anything else: 404
"""
import http.server
import os
import ssl
import subprocess
import sys
import threading
import time

LIFETIME_SECONDS = 600


def pattern(size):
    return bytes(i * 7 % 256 for i in range(size))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path
        if path.startswith("/bytes/") or path.startswith("/unsized/"):
            size = int(path.rsplit("/", 1)[1])
            self.send_response(200)
            if path.startswith("/bytes/"):
                self.send_header("Content-Length", str(size))
            self.end_headers()
            self.wfile.write(pattern(size))
        elif path == "/redirect":
            self.send_response(302)
            self.send_header("Location", "/bytes/10")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/drop":
            self.close_connection = True
        elif path == "/silent":
            time.sleep(5)
            self.close_connection = True
        elif path == "/trickle":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            for byte in pattern(100):
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(0.1)
        else:
            self.send_error(404)


def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def https_server(cert_dir):
    cert = os.path.join(cert_dir, "self_signed.pem")
    key = os.path.join(cert_dir, "self_signed.key")
    made = subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           "/CN=127.0.0.1", "-keyout", key, "-out", cert], capture_output=True, timeout=60)
    if made.returncode != 0:
        return None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    port_file = sys.argv[1]
    cert_dir = sys.argv[2] if len(sys.argv) > 2 else None
    http_port = serve(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
    secure = https_server(cert_dir) if cert_dir else None
    https_port = serve(secure) if secure else 0
    with open(port_file + ".tmp", "w") as f:
        f.write(f"{http_port} {https_port}\n")
    os.replace(port_file + ".tmp", port_file)
    time.sleep(LIFETIME_SECONDS)


if __name__ == "__main__":
    main()
