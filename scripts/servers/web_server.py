#!/usr/bin/python3
"""A web server for the tests: web_server.py FOLDER CERTIFICATE... It prints its ports, one for
HTTP and then one for HTTPS with each certificate, which is a file that holds its key too.

/MANNER/PATH answers with the file FOLDER/PATH, always of the same date, in one of these manners:

  plain      as any server would
  chunked    without saying the length, except to HEAD
  cut        with half of the body, and then it hangs up
  chunkedcut both of these
  undated    without "last-modified"
  headonly   with an error page for GET
  private    only to the user "ana" with the password "tajna"
  loop       with a redirect to itself
  to-SCHEME-PORT  with a redirect to the plain answer there
"""

import base64
import http.server
import pathlib
import ssl
import sys
import threading
import urllib.parse

ROOT = pathlib.Path(sys.argv[1])
DATE = "Sun, 06 Nov 1994 08:49:37 GMT"
LOGIN = "Basic " + base64.b64encode(b"ana:tajna").decode()


class Request(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        _, manner, name = urllib.parse.unquote(self.path.partition("?")[0]).split("/", 2)
        if manner == "loop":
            self.answer(302, {"Location": self.path})
        elif manner.startswith("to-"):
            _, scheme, port = manner.split("-")
            self.answer(302, {"Location": f"{scheme}://localhost:{port}/plain/{name}"})
        elif manner == "private" and self.headers["Authorization"] != LOGIN:
            self.answer(401, {"WWW-Authenticate": 'Basic realm="updates"'})
        elif ".." in name or name.startswith("/") or not (ROOT / name).is_file():
            self.answer(404, {}, b"No such file")
        elif manner == "headonly" and self.command == "GET":
            self.answer(503, {}, b"Come back later")
        else:
            headers = {} if manner == "undated" else {"Last-Modified": DATE}
            self.answer(200, headers, (ROOT / name).read_bytes(), manner)

    do_HEAD = do_GET

    def answer(self, status, headers, body=b"", manner="plain"):
        if "chunked" in manner and self.command == "GET":
            headers["Transfer-Encoding"] = "chunked"
            body = b"%x\r\n%b\r\n0\r\n\r\n" % (len(body), body)
        else:
            headers["Content-Length"] = len(body)
        if "cut" in manner:
            body = body[: len(body) // 2]
            self.close_connection = True
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command == "GET":
            self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 64


def serve(certificate=None):
    server = Server(("127.0.0.1", 0), Request)
    if certificate:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate)
        server.socket = context.wrap_socket(
            server.socket, server_side=True, do_handshake_on_connect=False
        )
    threading.Thread(target=server.serve_forever).start()
    return server.server_port


print(serve(), *map(serve, sys.argv[2:]), flush=True)
