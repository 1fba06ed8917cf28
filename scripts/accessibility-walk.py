#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs Linkfold over a small set of data files and reads its windows through AT-SPI, as a
screen reader does. Every list, button and text box that is showing must have a name, list
lines must be read without the blanks that pad their fields, and a password is read as "hidden
password", never in the clear. The main window is read first; the
Passwords and Email Addresses windows are then opened through their buttons' press actions."""

import os
import subprocess
import sys
import time

import pyatspi

NAMED_ROLES = {
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
}
LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX}
ITEM_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL}
TIMEOUT = 20.0
# The one password of the data files: it is never read out, only "hidden password" is.
SECRET = "s3cret"


def field(text, width):
    return text.encode("cp1252").ljust(width, b" ")[:width]


def write_data(folder):
    """One row in every table, each field padded to its width as the files hold it."""
    files = {
        "pageno.lf": field("Untitled", 50),
        "urls 1.lf": field("Example", 120) + field("http://example.org/", 260) + field("", 400)
        + field(SECRET, 50) + field("Ann", 60),
        "passwords.lf": field("alice", 50) + field(SECRET, 50) + field("       NONE", 25),
        "email.lf": field("Ann", 60) + field("ann@example.org", 60) + field("       NONE", 25),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"accessibility-check: {what} did not appear on the accessibility bus")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title and \
                child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def walk(node, path, report, list_name=None):
    role = node.getRole()
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    name = node.name or ""
    where = f"{path} > {node.getRoleName()}"
    if showing and role in NAMED_ROLES:
        report["checked"].setdefault(node.getRoleName(), 0)
        report["checked"][node.getRoleName()] += 1
        if not name.strip():
            report["problems"].append(f"unnamed {node.getRoleName()} in {path}")
    if role in ITEM_ROLES:
        report["checked"].setdefault(node.getRoleName(), 0)
        report["checked"][node.getRoleName()] += 1
        if name != name.strip():
            report["problems"].append(f"{where} \"{name.strip()}\" is read with padding blanks")
        report["items"].setdefault(list_name, []).append(name)
    if SECRET in name:
        report["problems"].append(f"{where} reads the password in the clear")
    if role in LIST_ROLES and showing:
        report["lists"].append(name)
        list_name = name
    for child in node:
        if child is not None:
            walk(child, f"{path} > {name or node.getRoleName()}", report, list_name)


def check(win, title, lists, password_list):
    report = {"checked": {}, "problems": [], "lists": [], "items": {}}
    walk(win, title, report)
    missing = [name for name in lists if name not in report["lists"]]
    if missing:
        report["problems"].append(f"{title}: lists not found: {', '.join(missing)}")
    passwords = report["items"].get(password_list, [])
    if password_list and passwords != ["hidden password"]:
        report["problems"].append(
            f"{title}: the {password_list} list reads {passwords}, not [\"hidden password\"]")
    counts = ", ".join(f"{n} {role}" for role, n in sorted(report["checked"].items()))
    print(f"{title}: {counts}")
    return report["problems"]


def press(win, name):
    for node in pyatspi.findAllDescendants(
            win, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click"):
                action.doAction(i)
                return
    sys.exit(f"accessibility-check: no button \"{name}\" to press in {win.name}")


def main():
    program, data = sys.argv[1], sys.argv[2]
    write_data(data)
    linkfold = subprocess.Popen([program], cwd=data)
    problems = []
    try:
        app = wait_for("Linkfold", lambda: application(linkfold.pid))
        main_window = wait_for("the main window", lambda: window(app, "Linkfold"))
        problems += check(main_window, "Linkfold",
                          ["Description", "URL", "Associated Password", "Associated E-Mail"],
                          "Associated Password")
        books = [("Passwords", "Passwords", ["Login Name", "Password", "Expiry Date"], "Password"),
                 ("E-Mail", "Email Addresses", ["Name", "E-mail Address", "Mailing Date"], None)]
        for button, title, lists, password_list in books:
            press(main_window, button)
            book = wait_for(f"the {title} window", lambda: window(app, title))
            problems += check(book, title, lists, password_list)
            press(book, "Done")
            wait_for(f"the closing of the {title} window",
                     lambda: True if window(app, title) is None else None)
    finally:
        linkfold.terminate()
        linkfold.wait(timeout=TIMEOUT)
    for problem in problems:
        print(f"accessibility-check: {problem}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
