#!/usr/bin/env python3
"""Serves a folder on the loopback address only, as a static web host would: the browser build
for ./zagraj.sh --web, and the tests' pages (tests/support/przegladarka.py).

    serwuj.py FOLDER [PORT]   serves FOLDER on http://127.0.0.1:PORT/ (8000, else a free port)
                              and prints the address; Ctrl-C stops it
"""
import http.server
import os
import sys
import urllib.parse


def serwer(katalog, port=0, dodatkowe=None):
    """An HTTP server of katalog on 127.0.0.1:port (0: any free one), with other folders under
    the prefixes given ({"/dema/": folder}). Files are sent with "no-cache", so that a new build
    is seen at once."""
    korzenie = dict(dodatkowe or {})
    korzenie["/"] = os.path.abspath(katalog)

    class Obsluga(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                              **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                                 ".js": "text/javascript"})

        def translate_path(self, sciezka):
            sciezka = urllib.parse.unquote(urllib.parse.urlsplit(sciezka).path)
            for przedrostek in sorted(korzenie, key=len, reverse=True):
                if sciezka.startswith(przedrostek):
                    reszta = os.path.normpath("/" + sciezka[len(przedrostek):]).lstrip("/")
                    return os.path.join(korzenie[przedrostek], reszta)
            return ""

        def end_headers(self):
            self.send_header("Cache-Control", "no-cache")
            super().end_headers()

        def log_message(self, *_):
            pass

    return http.server.ThreadingHTTPServer(("127.0.0.1", port), Obsluga)


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    try:
        s = serwer(argv[1], int(argv[2]) if len(argv) == 3 else 8000)
    except OSError:   # taken: any free port
        s = serwer(argv[1])
    print("Zorbit3D in the browser: http://127.0.0.1:%d/" % s.server_address[1], flush=True)
    try:
        s.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
