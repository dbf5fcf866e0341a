"""A small local web server for the download tests.

Serves the files of a folder on 127.0.0.1 (a free port, printed first on
standard output), over https when given a certificate and key. Every request
line is appended to a log file before it is answered. Special paths:
/status/N answers with status N, /hang never answers, /stall sends part of a
body and then nothing, /late waits a moment before the body.
"""
import argparse
import functools
import os
import http.server
import ssl
import time

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--log", required=True)
parser.add_argument("--cert")
parser.add_argument("--key")
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *unused):
        pass

    def do_GET(self):
        with open(args.log, "a") as log:
            log.write("GET %s\n" % self.path)
        if self.path.startswith("/status/"):
            code = int(self.path[len("/status/"):])
            self.send_response(code)
            self.send_header("Content-Length", "6")
            self.end_headers()
            self.wfile.write(b"denied")
        elif self.path == "/hang":
            time.sleep(120)
        elif self.path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            time.sleep(120)
        elif self.path == "/late":
            time.sleep(0.3)
            self.send_response(200)
            self.send_header("Content-Length", "4")
            self.end_headers()
            self.wfile.write(b"late")
        else:
            super().do_GET()


server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", 0), functools.partial(Handler, directory=args.root))
server.daemon_threads = True
if args.cert:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
os.close(1)
server.serve_forever()
