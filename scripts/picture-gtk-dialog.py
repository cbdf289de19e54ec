#!/usr/bin/python3
# Opens the GTK 3 print dialog, picks a print queue, fills in the stored-job
# options on its Advanced tab (print type, user name and the masked passcode
# entry) and saves a picture of the dialog. Run by scripts/picture-gtk-dialog,
# which provides the print server (CUPS_SERVER) and the display (DISPLAY).
#
#   picture-gtk-dialog.py QUEUE OUTPUT.png [--dump]
#
# --dump prints the widget tree of the Advanced tab instead of a picture.
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

POLL_MS = 200
WINDOW_SIZE = (720, 900)
GIVE_UP_MS = 60000

# What the picture shows: option label (as the PPD names it) -> choice label
# to pick, or digits/text to type into the option's entry.
PICK = {"Print Type": "Secure Print"}
TYPE = {"Stored Job User Name": "alice", "Secure Print Passcode": "246810"}


def descendants(widget):
    yield widget
    if isinstance(widget, Gtk.Container):
        for child in widget.get_children():
            yield from descendants(child)


def label_text(widget):
    return widget.get_text().rstrip(":") if isinstance(widget, Gtk.Label) else None


def find_dialog():
    for window in Gtk.Window.list_toplevels():
        if isinstance(window, Gtk.Dialog) and window.get_visible():
            for widget in descendants(window):
                if isinstance(widget, Gtk.Notebook):
                    return window, widget
    return None, None


def printer_row(dialog, queue):
    # The printer list is the dialog's first tree view; rows hold the name in
    # a text column.
    for widget in descendants(dialog):
        if isinstance(widget, Gtk.TreeView):
            model = widget.get_model()
            for index, row in enumerate(model):
                if any(isinstance(v, str) and v == queue for v in row):
                    return widget, model.get_iter(Gtk.TreePath(index))
    return None, None


def notebook_page(notebook, title):
    for page in notebook.get_children():
        tab = notebook.get_tab_label(page)
        texts = [label_text(w) for w in descendants(tab)] if tab else []
        if title in texts:
            return page
    return None


def option_widgets(page):
    # Each option is a label beside its option widget in a grid; the label is
    # the option widget's mnemonic label, or its left neighbour.
    found = {}
    for widget in descendants(page):
        if isinstance(widget, Gtk.Grid):
            for child in widget.get_children():
                text = label_text(child)
                if text is None:
                    continue
                top = widget.child_get_property(child, "top-attach")
                left = widget.child_get_property(child, "left-attach")
                neighbour = widget.get_child_at(left + 1, top)
                if neighbour is not None:
                    found[text] = neighbour
    return found


def choose(combo, choice):
    for index, row in enumerate(combo.get_model()):
        if choice in [v for v in row if isinstance(v, str)]:
            combo.set_active(index)
            return True
    return False


def type_into(option, text):
    # As a person does it: pick Custom from the option's list, empty the
    # entry and type; typing goes through the entry's own input filter.
    combo = next(w for w in descendants(option) if isinstance(w, Gtk.ComboBox))
    entry = combo.get_child()
    if not isinstance(entry, Gtk.Entry):
        return False
    choose(combo, "Custom")
    entry.set_text("")
    entry.grab_focus()
    entry.emit("insert-at-cursor", text)
    return entry.get_text() == text


def dump(widget, depth=0):
    extra = ""
    if isinstance(widget, Gtk.Label):
        extra = repr(widget.get_text())
    elif isinstance(widget, Gtk.Entry):
        extra = "visible=%s text=%r" % (widget.get_visibility(), widget.get_text())
    print("  " * depth + type(widget).__name__, extra)
    if isinstance(widget, Gtk.Container):
        for child in widget.get_children():
            dump(child, depth + 1)


class Picture:
    def __init__(self, queue, output, dump_only):
        self.queue, self.output, self.dump_only = queue, output, dump_only
        self.waited = 0
        self.failure = None
        self.step = self.select_queue

    def fail(self, message):
        self.failure = message
        dialog, _ = find_dialog()
        if dialog is not None:
            dialog.response(Gtk.ResponseType.CANCEL)
        return False

    def tick(self):
        self.waited += POLL_MS
        if self.waited > GIVE_UP_MS:
            return self.fail("timed out while waiting for: %s" % self.step.__name__)
        dialog, notebook = find_dialog()
        if dialog is None:
            return True
        done = self.step(dialog, notebook)
        if done is None:  # finished, or failed
            return False
        return True

    def select_queue(self, dialog, notebook):
        view, row = printer_row(dialog, self.queue)
        if view is None:
            return True
        view.get_selection().select_iter(row)
        self.step = self.open_advanced
        return True

    def open_advanced(self, dialog, notebook):
        page = notebook_page(notebook, "Advanced")
        if page is None or not page.get_visible():
            return True  # the queue's options are still loading
        notebook.set_current_page(notebook.page_num(page))
        if self.dump_only:
            dump(page)
            dialog.response(Gtk.ResponseType.CANCEL)
            return None
        self.page = page
        dialog.resize(*WINDOW_SIZE)
        self.step = self.fill_in
        return True

    def fill_in(self, dialog, notebook):
        options = option_widgets(self.page)
        missing = [n for n in list(PICK) + list(TYPE) if n not in options]
        if missing:
            return self.fail("not on the Advanced tab: %s" % ", ".join(missing))
        for name, choice in PICK.items():
            combo = next(w for w in descendants(options[name]) if isinstance(w, Gtk.ComboBox))
            if not choose(combo, choice):
                return self.fail("%s has no choice %s" % (name, choice))
        for name, text in TYPE.items():
            if not type_into(options[name], text):
                return self.fail("%s does not take %r" % (name, text))
        passcode = next(
            w for w in descendants(options["Secure Print Passcode"]) if isinstance(w, Gtk.Entry)
        )
        if passcode.get_visibility():
            return self.fail("the passcode entry is not masked")
        passcode.grab_focus()
        passcode.set_position(-1)
        self.heading = options["Print Type"].get_parent().get_parent()
        self.step = self.scroll
        return True

    def scroll(self, dialog, notebook):
        # The driver's job options sit at the end of the tab: scroll their
        # group to the top of the view.
        view = self.heading.get_ancestor(Gtk.ScrolledWindow)
        if view is None:
            return self.fail("the Advanced tab does not scroll")
        position = self.heading.translate_coordinates(view.get_child(), 0, 0)
        if position is None:
            return True  # not laid out yet
        view.get_vadjustment().set_value(position[1])
        self.step = self.settle
        self.settled = 0
        return True

    def settle(self, dialog, notebook):
        # A few idle rounds for the dialog to lay out and draw its changes.
        self.settled += 1
        if self.settled < 5:
            return True
        window = dialog.get_window()
        width, height = window.get_width(), window.get_height()
        picture = Gdk.pixbuf_get_from_window(window, 0, 0, width, height)
        if picture is None:
            return self.fail("could not read the dialog's window")
        picture.savev(self.output, "png", [], [])
        print("picture-gtk-dialog: wrote %s (%dx%d)" % (self.output, width, height))
        dialog.response(Gtk.ResponseType.CANCEL)
        return None


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: picture-gtk-dialog.py QUEUE OUTPUT.png [--dump]")
    picture = Picture(sys.argv[1], sys.argv[2], "--dump" in sys.argv[3:])
    settings = Gtk.PrintSettings()
    settings.set_printer(picture.queue)
    operation = Gtk.PrintOperation()
    operation.set_print_settings(settings)
    operation.set_n_pages(1)
    operation.connect("draw-page", lambda *args: None)
    GLib.timeout_add(POLL_MS, picture.tick)
    operation.run(Gtk.PrintOperationAction.PRINT_DIALOG, None)
    if picture.failure:
        sys.exit("picture-gtk-dialog: " + picture.failure)


if __name__ == "__main__":
    main()
