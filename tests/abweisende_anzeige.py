#!/usr/bin/env python3
"""An X display that refuses: it listens on the socket of display NUMMER and closes every
connection at once, as a server under load now and then resets one. Given a server's display
ZIEL and a FIFO, it does so until a line arrives on the FIFO, and from then on passes each
connection on to that server. Each connection it took is one line "abgewiesen" or "weiter" in
PROTOKOLL. It writes "bereit" to standard output once it listens, and ends on SIGTERM.

abweisende_anzeige.py NUMMER PROTOKOLL [ZIEL FIFO]
"""

import os
import signal
import socket
import sys
import threading


def leite(von, nach):
    # With the file descriptors that client and server pass each other (shared memory).
    try:
        while True:
            daten, fds, _, _ = socket.recv_fds(von, 65536, 64)
            if not daten:
                break
            gesendet = socket.send_fds(nach, [daten], fds) if fds else nach.send(daten)
            nach.sendall(daten[gesendet:])
            for fd in fds:
                os.close(fd)
    except OSError:
        pass
    for s in (von, nach):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def main():
    nummer, protokoll = sys.argv[1], sys.argv[2]
    ziel = sys.argv[3] if len(sys.argv) > 3 else None
    pfad = f"/tmp/.X11-unix/X{nummer}"
    hoerer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    hoerer.bind(pfad)
    signal.signal(signal.SIGTERM, lambda *_: (os.unlink(pfad), os._exit(0)))
    hoerer.listen(64)
    weiter = threading.Event()
    if ziel:
        def warte():
            with open(sys.argv[4]) as fifo:
                fifo.readline()
            weiter.set()
        threading.Thread(target=warte, daemon=True).start()
    print("bereit", flush=True)
    with open(protokoll, "a", buffering=1) as log:
        while True:
            verbindung, _ = hoerer.accept()
            if not weiter.is_set():
                log.write("abgewiesen\n")
                verbindung.close()
                continue
            log.write("weiter\n")
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(f"/tmp/.X11-unix/X{ziel}")
            for a, b in ((verbindung, server), (server, verbindung)):
                threading.Thread(target=leite, args=(a, b), daemon=True).start()


if __name__ == "__main__":
    main()
