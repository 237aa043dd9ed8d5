#!/usr/bin/python3
"""A mail or web server on loopback that writes down what it is sent, until its standard input closes.

Usage: loopback_server.py KIND FOLDER, where KIND is smtps, starttls, plain (SMTP without TLS), https or silent.
It prints its port. FOLDER gets its certificate `ca.pem`, a log `received` and the last `attachment`.
"""
import asyncio
import email
import email.policy
import http.server
import logging
import pathlib
import socket
import ssl
import subprocess
import sys
import threading
import urllib.parse
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

PASSWORD = "cl4ve; secreta"
TOKEN = "111-222-333-44444"

kind, folder = sys.argv[1], pathlib.Path(sys.argv[2])


def note(lines):
    with open(folder / "received", "a", encoding="utf-8") as log:
        log.writelines(line + "\n" for line in lines)


def tls():
    certificate, key = folder / "ca.pem", folder / "key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-out", certificate, "-keyout", key], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


class Mailbox:
    async def handle_DATA(self, _server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        lines = [f"login {session.auth_data}", f"envelope {envelope.mail_from} {' '.join(envelope.rcpt_tos)}"]
        lines += [f"{name.lower()}: {mail[name] if name == 'Subject' else raw}" for name, raw in mail.raw_items()]
        body = mail.get_body()
        lines.append(f"{body.get_content_type()} {body.get_content()}")
        for part in mail.iter_attachments():
            lines.append(f"{part.get_content_type()} {part.get_filename()}")
            (folder / "attachment").write_bytes(part.get_content())
        note(lines)
        return "250 OK" if envelope.content.isascii() else "554 Not seven-bit"


def authenticate(_server, _session, _envelope, _mechanism, login):
    return AuthResult(success=login.password.decode() == PASSWORD, handled=False, auth_data=login.login.decode())


async def serve_mail():
    def session():
        return SMTP(Mailbox(), hostname="test", tls_context=context if kind == "starttls" else None,
                    authenticator=authenticate, auth_required=True, auth_require_tls=kind == "starttls")

    server = await asyncio.get_running_loop().create_server(session, sock=listener,
                                                            ssl=context if kind == "smtps" else None)
    await server.serve_forever()


class Service(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        fields = urllib.parse.parse_qsl(self.rfile.read(int(self.headers["content-length"])).decode())
        note([self.path, self.headers["content-type"]] + [f"{name} {value}" for name, value in fields])
        self.send_response(200 if dict(fields)["token"] == TOKEN else 401)
        self.send_header("content-length", "0")
        self.end_headers()


def serve_web():
    server = http.server.HTTPServer(listener.getsockname(), Service, bind_and_activate=False)
    server.socket = context.wrap_socket(listener, server_side=True)
    server.serve_forever()


logging.disable()
warnings.simplefilter("ignore")
note([])
context = tls()
listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1], flush=True)
if kind != "silent":
    threading.Thread(target=serve_web if kind == "https" else lambda: asyncio.run(serve_mail()), daemon=True).start()
sys.stdin.read()
