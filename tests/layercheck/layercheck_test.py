#!/usr/bin/env python3
"""The layer checks on a small tree (fixture/): the configuration refuses a link to a
higher layer, and the include check refuses an include of a higher layer and one of a
library that is not linked, while the tree as it stands passes both.

    layercheck_test.py --cmake <cmake> --generator <name> --cmake-dir <root>/cmake --check <layercheck.py>
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ARGS = None


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.fresh_tree()

    def tearDown(self):
        shutil.rmtree(self.work)

    def fresh_tree(self):
        if getattr(self, "work", None):
            shutil.rmtree(self.work)
        self.work = tempfile.mkdtemp(prefix="layercheck-")
        self.tree = os.path.join(self.work, "tree")
        shutil.copytree(os.path.join(HERE, "fixture"), self.tree)

    def configure(self, *options):
        return subprocess.run([ARGS.cmake, "-S", self.tree, "-B", os.path.join(self.work, "build"),
                               "-G", ARGS.generator, f"-DVEK_CMAKE_DIR={ARGS.cmake_dir}", *options],
                              capture_output=True, text=True)

    def check_includes(self):
        self.assertEqual(self.configure().returncode, 0)
        manifest = os.path.join(self.work, "build", "vek_layers.json")
        return subprocess.run([sys.executable, ARGS.check, manifest], capture_output=True, text=True)

    def add_include(self, header, name):
        with open(os.path.join(self.tree, header), "a", encoding="utf-8") as source:
            source.write(f'#include "{name}"\n')

    def test_the_tree_as_it_stands_passes(self):
        done = self.check_includes()
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_a_link_to_a_higher_layer_fails_the_configuration(self):
        done = self.configure("-DVEK_FIXTURE_CORE_DEPS=vek_ui_text")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("vek_core (layer core) links vek_ui_text (layer ui), a higher layer", done.stderr)

    def test_bad_includes_are_named_with_both_libraries(self):
        cases = [
            # (header, include, what the finding says)
            ("src/ui/text/Text.h", "hud/Hud.h",
             'src/ui/text/Text.h: includes "hud/Hud.h" of vek_hud (layer hud), a higher layer than vek_ui_text (layer ui)'),
            ("src/core/Kernel.h", "data/Store.h",
             'src/core/Kernel.h: includes "data/Store.h" of vek_data (layer data), a higher layer than vek_core (layer core)'),
            ("src/ui/text/Text.h", "data/Store.h",
             'src/ui/text/Text.h: includes "data/Store.h" of vek_data, which vek_ui_text does not link'),
            ("src/data/Store.h", "core/Missing.h", 'src/data/Store.h: includes "core/Missing.h" which no include root holds'),
        ]
        for header, name, finding in cases:
            with self.subTest(include=name, into=header):
                self.fresh_tree()
                self.add_include(header, name)
                done = self.check_includes()
                self.assertEqual(done.returncode, 1, done.stdout)
                self.assertIn(finding, done.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--cmake-dir", required=True)
    parser.add_argument("--check", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
