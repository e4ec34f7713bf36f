#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 only, with the content types a WebAssembly page needs and no
caching, so that a rebuilt site is seen at the next reload. Usage: serve_site.py DIR [PORT]
(PORT 0 picks a free one; the address is printed on the first line). With --tally FILE each
file sent adds a line "PATH BYTES" to FILE (the tests count what a visit downloads)."""
import argparse
import functools
import http.server
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
        ".gz": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def copyfile(self, source, outputfile):
        super().copyfile(source, outputfile)
        if self.server.tally:
            with self.server.tally_lock, open(self.server.tally, "a") as f:
                f.write(f"{self.path.split('?', 1)[0]} {source.tell()}\n")

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    tally = None
    tally_lock = threading.Lock()

    def handle_error(self, request, client_address):
        # A page that goes away mid-download (a reload, a closed tab) is no fault of the site's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder", nargs="?", default=".")
    ap.add_argument("port", nargs="?", type=int, default=8080)
    ap.add_argument("--tally")
    a = ap.parse_args()
    folder = a.folder
    handler = functools.partial(Handler, directory=folder)
    with Server(("127.0.0.1", a.port), handler) as server:
        server.tally = a.tally
        print(f"serving {folder} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
