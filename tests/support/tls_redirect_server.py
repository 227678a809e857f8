"""A TLS server on 127.0.0.1 for the redirect tests: prints its port, then answers
/to-https with a redirect to its own /end, /to-http with one to the plain address
given, and /end with "arrived over tls".
    tls_redirect_server.py CERT KEY PLAIN_URL"""
import http.server
import ssl
import sys

cert, key, plain = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        port = self.server.server_address[1]
        targets = {"/to-https": "https://127.0.0.1:%d/end" % port, "/to-http": plain}
        if self.path in targets:
            self.send_response(302)
            self.send_header("Location", targets[self.path])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body = b"arrived over tls"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
