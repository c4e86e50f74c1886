#!/usr/bin/env python3
"""A small web server on 127.0.0.1 for the download tests of win32_tests.exe.

Usage: test_http_server.py PORT_FILE [CERT_DIR]
Listens on free ports, writes "HTTP_PORT HTTPS_PORT TRUSTED_HTTPS_PORT" (0 for each HTTPS side that
could not be made) to PORT_FILE, and exits by itself after ten minutes. Certificates are made afresh in
CERT_DIR: the first HTTPS side shows a self-signed one, which a client that checks certificates must
refuse; the second shows one for localhost issued by a test authority whose certificate is left in
CERT_DIR/test_ca.der, for the test to make trusted.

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


def openssl(*args):
    return subprocess.run(["openssl", *args], capture_output=True, timeout=60).returncode == 0


def https_on(cert, key):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def self_signed_server(cert_dir):
    cert = os.path.join(cert_dir, "self_signed.pem")
    key = os.path.join(cert_dir, "self_signed.key")
    if not openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-keyout", key, "-out", cert):
        return None
    return https_on(cert, key)


def trusted_server(cert_dir):
    path = lambda name: os.path.join(cert_dir, name)
    extensions = path("leaf.ext")
    with open(extensions, "w") as f:
        f.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                "extendedKeyUsage=serverAuth\nsubjectAltName=DNS:localhost\n")
    made = (openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Zephyrin test authority",
                    "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
                    "-keyout", path("test_ca.key"), "-out", path("test_ca.pem"))
            and openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", path("leaf.key"),
                        "-out", path("leaf.csr"))
            and openssl("x509", "-req", "-in", path("leaf.csr"), "-CA", path("test_ca.pem"), "-CAkey",
                        path("test_ca.key"), "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out",
                        path("leaf.pem"))
            and openssl("x509", "-in", path("test_ca.pem"), "-outform", "DER", "-out", path("test_ca.der.tmp")))
    if not made:
        return None
    with open(path("chain.pem"), "w") as chain:
        for name in ("leaf.pem", "test_ca.pem"):
            with open(path(name)) as part:
                chain.write(part.read())
    server = https_on(path("chain.pem"), path("leaf.key"))
    # The authority's key is needed no more: nothing else can be issued in its name.
    os.remove(path("test_ca.key"))
    os.replace(path("test_ca.der.tmp"), path("test_ca.der"))
    return server


def main():
    port_file = sys.argv[1]
    cert_dir = sys.argv[2] if len(sys.argv) > 2 else None
    http_port = serve(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
    ports = [http_port]
    for make in (self_signed_server, trusted_server):
        secure = make(cert_dir) if cert_dir else None
        ports.append(serve(secure) if secure else 0)
    with open(port_file + ".tmp", "w") as f:
        f.write(" ".join(map(str, ports)) + "\n")
    os.replace(port_file + ".tmp", port_file)
    time.sleep(LIFETIME_SECONDS)


if __name__ == "__main__":
    main()
