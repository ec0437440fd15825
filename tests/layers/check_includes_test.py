#!/usr/bin/env python3
"""The include check on scratch trees under the real table of docs/architecture.md: a tree
that keeps to the layers passes, and each kind of wrong include fails naming the line."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "check-includes.py")
TABLE = os.path.join(ROOT, "docs", "architecture.md")

# A small tree that keeps to the layers: every kind of include the check must let through.
GOOD = {
    "core/model.h": "#pragma once\n#include <vector>\n",
    "core/model.cpp": '#include "core/model.h"\n',
    "engine/run.h": '#pragma once\n#include "core/model.h"\n',
    "solver/search.cpp": '#include "engine/run.h"\n#include "core/model.h"\n',
    "cli/main.cpp": '#include "solver/search.h"\n#include <cstdio>\n',
    "ui/pictures/pictures.h": "#pragma once\n#include <QPixmap>\n",
    "ui/surface.cpp": '#include "pictures/pictures.h"\n#include "engine/run.h"\n',
    "editor/mainwindow.cpp": '#include "editor/dialogs/moves.h"\n#include "ui/surface.h"\n'
    '#include "mainwindow.moc"\n',
    "editor/dialogs/moves.h": '#pragma once\n#include <QDialog>\n#include "ui/surface.h"\n',
    "app/main.cpp": '#include "editor/mainwindow.h"\n#include "play/window.h"\n',
}

# One wrong line added to the good tree, and what the report must say about it.
BAD = [
    ("a plain layer includes a window layer", "engine/bad.cpp", '#include "ui/surface.h"',
     "src/engine/bad.cpp:1: `engine` may not include `ui`"),
    ("a layer includes the one above it", "core/bad.h", '#include "engine/run.h"',
     "`core` may not include `engine`"),
    ("a Qt header in the core", "core/bad.cpp", "#include <QString>",
     "`core` has no Qt, but includes <QString>"),
    ("a Qt header by module path in zeka-cli", "cli/bad.cpp", "#include <QtCore/QFile>",
     "`cli` has no Qt, but includes <QtCore/QFile>"),
    ("Qt's platform headers in the solver", "solver/bad.cpp",
     "  #  include <qpa/qwindowsysteminterface.h>", "`solver` has no Qt"),
    ("one window includes another", "play/bad.cpp", '#include "editor/mainwindow.h"',
     "`play` may not include `editor`"),
    ("a dialog includes the window it lives under", "editor/dialogs/bad.cpp",
     '#include "editor/mainwindow.h"', "`editor/dialogs` may not include `editor`"),
    ("the cli includes a window", "cli/bad.cpp", '#include "solvewindows/solvewindow.h"',
     "`cli` may not include `solvewindows`"),
    ("a header that is nowhere", "solver/bad.cpp", '#include "nowhere.h"',
     '"nowhere.h" is in no folder of src/'),
    ("a folder with no row", "newthing/bad.cpp", '#include "core/model.h"',
     "src/newthing/bad.cpp: its folder is in no layer"),
]


def write_tree(root, files):
    for name, text in files.items():
        path = os.path.join(root, "src", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(root):
    return subprocess.run(
        [sys.executable, SCRIPT, "--root", root, "--table", TABLE],
        capture_output=True, text=True, check=False)


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_to_the_layers_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, GOOD)
            result = run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(result.stdout, "")

    def test_each_wrong_include_fails_and_is_named(self):
        for case, name, line, expected in BAD:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                files = dict(GOOD)
                files[name] = files.get(name, "") + line + "\n"
                write_tree(root, files)
                result = run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(expected, result.stdout)
                # Only the wrong line is reported.
                self.assertEqual(len(result.stdout.splitlines()), 1, result.stdout)

    def test_a_row_naming_an_unknown_folder_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, GOOD)
            table = os.path.join(root, "table.md")
            with open(table, "w", encoding="utf-8") as f:
                f.write("<!-- layers:begin -->\n| folder | layer | Qt | may include |\n"
                        "|---|---|---|---|\n| `core` | data | no | `kore` |\n<!-- layers:end -->\n")
            result = subprocess.run([sys.executable, SCRIPT, "--root", root, "--table", table],
                                    capture_output=True, text=True, check=False)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("`kore`", result.stderr)


if __name__ == "__main__":
    unittest.main()
