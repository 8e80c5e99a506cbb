#!/usr/bin/python3
# A WebKitGTK browser window (WebKit2 4.1, as GNOME Web and other WebKit browsers use it) that the
# tests and the benchmark drive line by line on standard input, as the other browsers are driven
# through their own protocols. Runs on an X display (tests/auf_x_server.sh). Each command answers
# one line:
#   oeffne URL         -> "GELADEN" once the page has loaded
#   js FUNCTION-BODY   -> "WERT JSON", the body's return value (awaited when it is a promise)
#   bild PNG           -> "BILD", a snapshot of the visible part of the page
#   pid                -> "PID N", the process id of this browser (its WebKit processes are its children)
#   ende               -> the window closes
import json
import os
import sys

# A virtual X server has no GPU: the page is drawn in software, as a plain X display would.
os.environ.setdefault("WEBKIT_DISABLE_DMABUF_RENDERER", "1")
os.environ.setdefault("LIBGL_ALWAYS_SOFTWARE", "1")

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

breite, hoehe = (int(w) for w in (sys.argv[1:3] if len(sys.argv) >= 3 else ("1280", "1000")))


def antworte(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


# A profile of its own that nothing outlives, and no data the test did not give it.
kontext = WebKit2.WebContext.new_with_website_data_manager(WebKit2.WebsiteDataManager.new_ephemeral())
ansicht = WebKit2.WebView.new_with_context(kontext)
einstellungen = ansicht.get_settings()
# The check page reads the list in the frame beside it, both from files.
einstellungen.set_allow_file_access_from_file_urls(True)
einstellungen.set_allow_universal_access_from_file_urls(True)
einstellungen.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
fenster = Gtk.Window()
fenster.set_default_size(breite, hoehe)
fenster.add(ansicht)
fenster.connect("destroy", lambda *_: Gtk.main_quit())
fenster.show_all()


def geladen(_ansicht, ereignis):
    if ereignis == WebKit2.LoadEvent.FINISHED:
        antworte("GELADEN")


ansicht.connect("load-changed", geladen)


def wert(quelle, ergebnis):
    try:
        antworte("WERT " + quelle.call_async_javascript_function_finish(ergebnis).to_json(0))
    except GLib.Error as fehler:
        antworte("WERT " + json.dumps({"fehler": fehler.message}))


def bild(quelle, ergebnis, datei):
    quelle.get_snapshot_finish(ergebnis).write_to_png(datei)
    antworte("BILD")


def befehl(kanal, _bedingung):
    zeile = kanal.readline()
    if not zeile:
        Gtk.main_quit()
        return False
    was, _, rest = zeile.rstrip("\n").partition(" ")
    if was == "oeffne":
        ansicht.load_uri(rest)
    elif was == "js":
        ansicht.call_async_javascript_function(rest, -1, None, None, None, None, wert)
    elif was == "bild":
        ansicht.get_snapshot(WebKit2.SnapshotRegion.VISIBLE, WebKit2.SnapshotOptions.NONE, None, bild, rest)
    elif was == "pid":
        antworte("PID %d" % os.getpid())
    elif was == "ende":
        Gtk.main_quit()
        return False
    else:
        antworte("FEHLER unknown command " + was)
    return True


GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, befehl)
Gtk.main()
