#!/usr/bin/env python3
"""Fails when an #include under src/ points the wrong way between the layers.

The layers and the folders each may include are the table in docs/architecture.md
(between its "layers:begin" and "layers:end" marks); this script holds no list of its own.
Every `#include "..."` line of every .h/.cpp file under src/ is placed in a folder of that
table (the longest folder the path starts with) and must name the including file's own
folder or one of those it may include; a folder marked as having no Qt may include no Qt
header (<QWidget>, <QtCore/...>, <qpa/...>, <qglobal.h>, ...) either. A file in a folder
missing from the table is an error too, so a new folder is placed in a layer when it is made.

Usage: scripts/check-includes.py [--root DIR] [--table FILE]
  --root   the tree whose src/ is checked (default: this checkout)
  --table  the file holding the table (default: ROOT/docs/architecture.md)
Exit status 0 when every include is allowed, 1 with one line per offence otherwise.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/.*|qpa/.*|private/.*|q[a-z0-9_]+\.h)$")
FOLDER = re.compile(r"`([^`]+)`")


class Layer:
    def __init__(self, folder, qt, allowed):
        self.folder = folder
        self.qt = qt
        self.allowed = allowed


def read_table(path):
    """The rows between the marks: | `folder` | layer | Qt: yes/no | `a`, `b` or - |"""
    layers = {}
    inside = False
    heading_seen = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if "layers:begin" in line:
                inside = True
                continue
            if "layers:end" in line:
                break
            if not inside or not line.startswith("|") or line.startswith("|--"):
                continue
            if not heading_seen:
                heading_seen = True
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            names = FOLDER.findall(cells[0])
            if len(cells) != 4 or len(names) != 1:
                sys.exit(f"{path}:{number}: a row is | `folder` | what | yes or no | `folder`, ... |")
            qt = cells[2].lower()
            if qt not in ("yes", "no"):
                sys.exit(f"{path}:{number}: the Qt column says yes or no, not {cells[2]!r}")
            layers[names[0]] = Layer(names[0], qt == "yes", FOLDER.findall(cells[3]))
    if not layers:
        sys.exit(f"{path}: no layer table between the layers:begin and layers:end marks")
    for layer in layers.values():
        for other in layer.allowed:
            if other not in layers:
                sys.exit(f"{path}: `{layer.folder}` may include `{other}`, which is no row")
    return layers


def folder_of(path, layers):
    """The table's folder that holds a path relative to src/ (the longest that matches)."""
    best = None
    for folder in layers:
        if (path == folder or path.startswith(folder + "/")) and (
            best is None or len(folder) > len(best)
        ):
            best = folder
    return best


def check(root, layers):
    src = os.path.join(root, "src")
    offences = []
    for directory, subdirs, files in os.walk(src):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            own = folder_of(relative, layers)
            if own is None:
                offences.append(
                    f"src/{relative}: its folder is in no layer of docs/architecture.md"
                )
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    where = f"src/{relative}:{number}"
                    kind, header = match.groups()
                    if kind == "<":
                        if not layers[own].qt and QT_HEADER.match(header):
                            offences.append(f"{where}: `{own}` has no Qt, but includes <{header}>")
                        continue
                    target = folder_of(header, layers)
                    if target is None and not header.endswith(".moc"):
                        # A header beside the including file, named without its folder.
                        beside = os.path.normpath(os.path.join(os.path.dirname(relative), header))
                        if os.path.exists(os.path.join(src, beside)):
                            target = folder_of(beside.replace(os.sep, "/"), layers)
                        if target is None:
                            offences.append(f'{where}: "{header}" is in no folder of src/')
                            continue
                    if target is None:
                        continue  # moc's output
                    if target != own and target not in layers[own].allowed:
                        offences.append(f'{where}: `{own}` may not include `{target}` ("{header}")')
    return offences


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=here)
    parser.add_argument("--table")
    args = parser.parse_args()
    table = args.table or os.path.join(args.root, "docs", "architecture.md")
    offences = check(args.root, read_table(table))
    for offence in offences:
        print(offence)
    if offences:
        print(f"{len(offences)} include(s) against the layers of {table}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
