"""A small local web server for the download tests.

Serves the files of a folder on 127.0.0.1 (a free port, printed first on
standard output), over https when given a certificate and key. Every request
line is appended to a log file before it is answered. Special paths:
/status/N answers with status N, /hang never answers, /stall sends part of a
body and then nothing, /late waits a moment before the body. A POST is
logged with the client's name and its body and answered with "received: "
and the body (or the status of /status/N). A CONNECT (the server acting as
a proxy) is logged with its proxy login; without one it is asked for a
login, with one it is refused.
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

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8", "replace")
        with open(args.log, "a") as log:
            log.write("POST %s (%s) %s\n" % (self.path, self.headers.get("User-Agent"), body))
        code = 200
        answer = ("received: " + body).encode("utf-8")
        if self.path.startswith("/status/"):
            code = int(self.path[len("/status/"):])
            answer = b"denied"
        self.send_response(code)
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def do_CONNECT(self):
        login = self.headers.get("Proxy-Authorization")
        with open(args.log, "a") as log:
            log.write("CONNECT %s %s\n" % (self.path, login or "-"))
        if login:
            self.send_response(403)
        else:
            # The client asks again on the same connection.
            self.protocol_version = "HTTP/1.1"
            self.close_connection = False
            self.send_response(407)
            self.send_header("Proxy-Authenticate", 'Basic realm="test"')
        self.send_header("Content-Length", "0")
        self.end_headers()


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
