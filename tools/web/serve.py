#!/usr/bin/env python3
"""Serves the browser build (build-web/) on 127.0.0.1, compressed as a static host would.

usage: serve.py [FOLDER] [--port N]   (port 0: any free one; the address is printed)
"""
import argparse
import gzip
import http.server
import os
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".png": "image/png"}
SHIPPED = {"index.html", "page.js", "page.css", "first-numbers.js", "first-numbers.wasm",
           "first-numbers.data"}


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    compressed = {}

    def do_GET(self):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        # Only the page's own files: nothing else in the build folder is on offer.
        if name not in SHIPPED:
            self.send_error(404)
            return
        path = os.path.join(self.folder, name)
        try:
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1], "application/octet-stream"))
        self.send_header("Cache-Control", "no-cache")
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            key = (path, os.path.getmtime(path))
            if key not in self.compressed:
                self.compressed[key] = gzip.compress(body, 6)
            body = self.compressed[key]
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, fmt, *args):
        if os.environ.get("FN_SERVE_LOG"):
            sys.stderr.write("serve: " + fmt % args + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", default=os.path.join(os.path.dirname(__file__), "../../build-web"))
    parser.add_argument("--port", type=int, default=8080)
    a = parser.parse_args()
    Handler.folder = os.path.abspath(a.folder)
    if not os.path.isfile(os.path.join(Handler.folder, "index.html")):
        sys.exit(f"serve: no index.html in {Handler.folder}; run `make web` first")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), Handler)
    print(f"serving First Numbers on http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
