#!/usr/bin/env python3
"""The layer check run on small planted trees: python3 layers_test.py <path of scripts/layers>."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None

FOUNDATIONS = "game/battle/board/ColorEnum.h the board's colours\n"
# A clean tree: each file includes its own layer or a lower one, or a foundation.
CLEAN = {
    "engine/core/Math.h": "#pragma once\n",
    "game/battle/board/ColorEnum.h": '#pragma once\n#include "engine/core/Math.h"\n',
    "game/battle/board/Grid.h": '#pragma once\n#include "game/battle/board/ColorEnum.h"\n',
    "game/battle/combat/Hero.cpp": '#include "game/battle/board/Grid.h"\n#include "game/content/Stars.h"\n',
    "game/content/Stars.h": '#pragma once\n#include <vector>\n#include "game/battle/board/ColorEnum.h"\n',
    "game/menus/MainMenu.cpp": '#include "game/menus/MainMenu.h"\n#include "game/battle/board/Grid.h"\n',
    "game/menus/MainMenu.h": "#pragma once\n",
    "game/tutorials/TutorialManager.h": "#pragma once\n",
}


class LayersTest(unittest.TestCase):
    def plant(self, files, foundations=FOUNDATIONS):
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(shutil.rmtree, root)
        files = dict(files)
        files["scripts/layers-foundations.txt"] = foundations
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        return root

    def run_check(self, root, *options):
        done = subprocess.run([sys.executable, SCRIPT, "--root", root, *options], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_clean_tree_passes(self):
        status, out = self.run_check(self.plant(CLEAN))
        self.assertEqual(status, 0, out)
        self.assertIn("layers: no upward include", out)

    def test_upward_includes_fail_and_name_their_line(self):
        cases = [
            # (file, text, the line the check prints)
            ("game/content/Stars.cpp", '#include <vector>\n\n#include "game/battle/board/Grid.h"\n',
             "game/content/Stars.cpp:3: content includes battle: game/battle/board/Grid.h"),
            ("game/menus/MapView.cpp", '  #  include "game/tutorials/TutorialManager.h"\n',
             "game/menus/MapView.cpp:1: menus includes tutorials: game/tutorials/TutorialManager.h"),
            # A relative path reaches the same header.
            ("game/battle/board/Line.cpp", '#include "../../menus/MainMenu.h"\n',
             "game/battle/board/Line.cpp:1: battle includes menus: game/menus/MainMenu.h"),
            ("engine/core/Log.cpp", '#include "game/battle/board/ColorEnum.h"\n',
             "engine/core/Log.cpp:1: engine includes battle: game/battle/board/ColorEnum.h"),
            # A foundation drags in nothing from above content.
            ("game/battle/board/ColorEnum.h", '#pragma once\n#include "game/battle/board/Grid.h"\n',
             "game/battle/board/ColorEnum.h:2: foundation includes battle: game/battle/board/Grid.h"),
        ]
        for path, text, line in cases:
            with self.subTest(path):
                status, out = self.run_check(self.plant({**CLEAN, path: text}))
                self.assertEqual(status, 1, out)
                self.assertIn(line, out.splitlines())

    def test_a_foundation_may_be_included_from_below(self):
        tree = {**CLEAN, "game/sequencing/Order.cpp": '#include "game/battle/board/ColorEnum.h"\n'}
        self.assertEqual(self.run_check(self.plant(tree))[0], 0)
        # Without the listing the same include climbs.
        status, out = self.run_check(self.plant(tree, foundations=""))
        self.assertEqual(status, 1, out)
        self.assertIn("game/sequencing/Order.cpp:1: sequencing includes battle: game/battle/board/ColorEnum.h", out)

    def test_bad_data_and_unknown_folders_fail(self):
        cases = [
            ({**CLEAN, "game/widgets/Knob.cpp": "\n"}, FOUNDATIONS,
             "game/widgets/Knob.cpp: game/widgets/ is in no layer"),
            (CLEAN, "game/battle/board/ColorEnum.h\n",
             "scripts/layers-foundations.txt:1: game/battle/board/ColorEnum.h has no reason"),
            (CLEAN, FOUNDATIONS + "game/battle/board/Gone.h a header since moved\n",
             "scripts/layers-foundations.txt:2: game/battle/board/Gone.h does not exist"),
        ]
        for tree, foundations, line in cases:
            with self.subTest(line):
                status, out = self.run_check(self.plant(tree, foundations=foundations))
                self.assertEqual(status, 1, out)
                self.assertIn(line, out.splitlines())


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
