#!/usr/bin/python3
"""Loopback FTP and HTTP servers for the transfer tests.

start DIR USER PASSWORD: serves the FTP root DIR/wurzel for one account and a
few what-is-my-IP pages, both on 127.0.0.1 with ports chosen by the system;
writes "ftp_port http_port" to DIR/ports once both listen, then runs detached.
stop DIR: ends the server started for DIR.

Test hooks: the lines of DIR/nlst-extra are added to every listing of a folder
"schach"; every command but PASS is appended to DIR/befehle.log; while
DIR/anmeldung-langsam holds a number, every PASS is answered that many seconds
late (the whole server waits meanwhile).
"""
import http.server
import os
import signal
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

SEITEN = {
    "/gut": (200, b"<html><body>Your IP: 203.0.113.7</body></html>"),
    "/lokal": (200, b"<html><body>Your IP: 127.0.0.1</body></html>"),
    "/ungueltig": (200, b"Address: 999.1.1.1, also 198.51.100.1"),
    "/null": (200, b"0.0.0.0"),
    "/nichts": (200, b"no address on this page"),
    "/nullen": (200, b"ip=010.001.002.003;"),
    "/fehler500": (500, b"203.0.113.99"),
    "/riesig": (200, b"x" * (2 * 1024 * 1024) + b" 198.51.100.9"),
}


def starten(ordner, benutzer, kennwort):
    wurzel = os.path.join(ordner, "wurzel")
    os.makedirs(wurzel, exist_ok=True)
    extra = os.path.join(ordner, "nlst-extra")
    protokoll = os.path.join(ordner, "befehle.log")
    langsam = os.path.join(ordner, "anmeldung-langsam")

    class Dateisystem(AbstractedFS):
        def listdir(self, path):
            namen = super().listdir(path)
            if os.path.basename(path.rstrip("/")) == "schach" and os.path.exists(extra):
                with open(extra, encoding="utf-8", newline="") as f:
                    namen += [z for z in f.read().split("\n") if z]
            return namen

    class Handler(FTPHandler):
        abstracted_fs = Dateisystem

        def pre_process_command(self, line, cmd, arg):
            if cmd != "PASS":
                with open(protokoll, "a", encoding="utf-8") as f:
                    f.write(line + "\n")
            elif os.path.exists(langsam):
                try:
                    with open(langsam, encoding="utf-8") as f:
                        time.sleep(min(float(f.read()), 10.0))
                except (OSError, ValueError):
                    pass
            return super().pre_process_command(line, cmd, arg)

    autorisierer = DummyAuthorizer()
    autorisierer.add_user(benutzer, kennwort, wurzel, perm="elradfmw")
    Handler.authorizer = autorisierer
    Handler.passive_ports = None
    Handler.auth_failed_timeout = 0.2
    ftp = FTPServer(("127.0.0.1", 0), Handler)

    class Seiten(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if self.path == "/langsam":
                self.send_response(200)
                self.end_headers()
                self.wfile.write(b"Your IP: ")
                self.wfile.flush()
                time.sleep(5)
                return
            status, inhalt = SEITEN.get(self.path, (404, b"not found"))
            self.send_response(status)
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt)

        def log_message(self, *args):
            pass

    web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Seiten)
    web.daemon_threads = True
    threading.Thread(target=web.serve_forever, daemon=True).start()

    neu = os.path.join(ordner, "ports.neu")
    with open(neu, "w") as f:
        f.write("%d %d\n" % (ftp.address[1], web.server_address[1]))
    os.replace(neu, os.path.join(ordner, "ports"))
    ftp.serve_forever(handle_exit=True)


def main():
    befehl, ordner = sys.argv[1], os.path.abspath(sys.argv[2])
    if befehl == "stop":
        try:
            with open(os.path.join(ordner, "pid")) as f:
                os.kill(int(f.read()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
        return 0
    os.makedirs(ordner, exist_ok=True)
    for alt in ("ports", "pid"):
        if os.path.exists(os.path.join(ordner, alt)):
            os.remove(os.path.join(ordner, alt))
    if os.fork() == 0:
        # Detached, with no handle on the caller's output, so ctest sees the
        # setup end while the server runs on.
        os.setsid()
        log = os.open(os.path.join(ordner, "server.log"), os.O_WRONLY | os.O_CREAT | os.O_APPEND)
        nul = os.open(os.devnull, os.O_RDONLY)
        os.dup2(nul, 0)
        os.dup2(log, 1)
        os.dup2(log, 2)
        with open(os.path.join(ordner, "pid"), "w") as f:
            f.write(str(os.getpid()))
        try:
            starten(ordner, sys.argv[3], sys.argv[4])
        finally:
            os._exit(0)
    for _ in range(200):
        if os.path.exists(os.path.join(ordner, "ports")):
            return 0
        time.sleep(0.05)
    print("server did not start; see", os.path.join(ordner, "server.log"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
