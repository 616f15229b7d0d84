#!/usr/bin/env python3
"""Serves the browser build (build-web/) on 127.0.0.1, compressed and revalidated (ETag) as a
static host would.

usage: serve.py [FOLDER] [--port N]   (port 0: any free one; the address is printed)
"""
import argparse
import gzip
import http.server
import json
import os
import re
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".png": "image/png", ".svg": "image/svg+xml",
         ".webmanifest": "application/manifest+json"}


def shipped(folder):
    """The page's files: the service worker and every file it keeps (the build writes their list into it)."""
    with open(os.path.join(folder, "sw.js")) as f:
        m = re.search(r"^const FILES = (\{.*?\});$", f.read(), re.M | re.S)
    return ["sw.js"] + list(json.loads(m.group(1)))


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    files = set()
    compressed = {}

    def do_GET(self):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        # Only the page's own files: nothing else in the build folder is on offer.
        if name not in self.files:
            self.send_error(404)
            return
        path = os.path.join(self.folder, name)
        try:
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_error(404)
            return
        stat = os.stat(path)
        tag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        if tag in self.headers.get("If-None-Match", ""):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("ETag", tag)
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
    if not os.path.isfile(os.path.join(Handler.folder, "sw.js")):
        sys.exit(f"serve: no sw.js in {Handler.folder}; run `make web` first")
    Handler.files = set(shipped(Handler.folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), Handler)
    print(f"serving First Numbers on http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
