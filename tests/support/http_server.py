#!/usr/bin/env python3
# The tests' local HTTP server: serves a folder like "python3 -m http.server"
# and adds a few misbehaving paths, each with the file path (or address) as
# the rest of the path:
#   /stall/<file>     the headers (with the file's length), then nothing
#   /trickle/<file>   one byte every 0.2 s (slow, never slower than 1 byte/s)
#   /endless/<name>   a body without a length that never ends
#   /loop/<n>         a redirect to /loop/<n+1>, without end
#   /to/<address>     a redirect to the address ("ftp://...", "file:///...")
# Prints "port N" once listening on 127.0.0.1 (N chosen by the system).
import functools
import http.server
import os
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path
        if path.startswith("/stall/"):
            return self.slow(path[len("/stall/"):], stall=True)
        if path.startswith("/trickle/"):
            return self.slow(path[len("/trickle/"):], stall=False)
        if path.startswith("/endless/"):
            return self.endless()
        if path.startswith("/loop/"):
            n = int(path[len("/loop/"):] or "0")
            return self.redirect("/loop/%d" % (n + 1))
        if path.startswith("/to/"):
            return self.redirect(path[len("/to/"):])
        return super().do_GET()

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def slow(self, name, stall):
        file = os.path.join(self.directory, name)
        if not os.path.isfile(file):
            return self.send_error(404)
        with open(file, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            if stall:
                self.wfile.flush()
                time.sleep(120)
                return
            for i in range(len(data)):
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
                time.sleep(0.2)
        except OSError:
            pass  # the client gave up

    def endless(self):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        chunk = b"x" * 65536
        try:
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass


def main():
    folder = sys.argv[1]
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
