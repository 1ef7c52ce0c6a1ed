#!/usr/bin/env python3
"""Checks what the client's libraries include against the layer order and their links.

Every include root is shared by all targets, so the compiler accepts any header of the
tree anywhere. This check reads the libraries, their layers and their links from the
file the configuration writes (<build>/vek_layers.json, see cmake/VekLayers.cmake) and
scans the sources of every layered library: each quoted include must be a header of the
library itself, or of a library it links (directly or through the libraries it links),
and never of a higher layer or of tools/ and tests/.

    layercheck.py <build>/vek_layers.json

Prints one line per finding and exits 1 when there is any.
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


class Library:
    def __init__(self, entry, root):
        self.target = entry["target"]
        self.folder = os.path.normpath(os.path.join(root, entry["folder"]))
        self.layer = entry["layer"]
        self.rank = int(entry["rank"]) if entry["rank"] != "" else None
        self.generated = os.path.normpath(entry["generated"]) if entry["generated"] else None
        self.deps = entry["deps"]


class Tree:
    def __init__(self, manifest):
        self.root = os.path.normpath(manifest["root"])
        self.libraries = {entry["target"]: Library(entry, self.root) for entry in manifest["libraries"]}
        self.by_folder = {lib.folder: lib for lib in self.libraries.values() if lib.generated is None}
        # Shorter first: the common generated folder is searched before the ones inside it,
        # as the compiler's include order has it.
        self.generated = sorted((lib for lib in self.libraries.values() if lib.generated),
                                key=lambda lib: len(lib.generated))
        self._reach = {}

    def reach(self, target):
        """The libraries a target links, directly or through the ones it links."""
        if target not in self._reach:
            seen, todo = set(), list(self.libraries[target].deps)
            while todo:
                dep = todo.pop()
                if dep in seen or dep not in self.libraries:
                    continue
                seen.add(dep)
                todo.extend(self.libraries[dep].deps)
            self._reach[target] = seen
        return self._reach[target]

    def owner(self, path):
        """The library a file belongs to: the generated folder it lies in, else the
        nearest library folder above it; None outside every library."""
        for lib in reversed(self.generated):
            if path.startswith(lib.generated + os.sep):
                return lib
        folder = os.path.dirname(path)
        while folder.startswith(self.root):
            if folder in self.by_folder:
                return self.by_folder[folder]
            if folder == self.root:
                break
            folder = os.path.dirname(folder)
        return None

    def resolve(self, including_file, name):
        roots = [os.path.dirname(including_file), self.root, os.path.join(self.root, "src")]
        roots += [lib.generated for lib in self.generated]
        for root in roots:
            candidate = os.path.normpath(os.path.join(root, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    def sources(self, lib):
        for folder, dirs, files in os.walk(lib.folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                if name.endswith(SOURCE_SUFFIXES) and self.owner(path) is lib:
                    yield path

    def findings(self):
        for lib in sorted(self.libraries.values(), key=lambda lib: lib.target):
            if lib.rank is None or lib.generated is not None:
                continue
            for path in self.sources(lib):
                with open(path, encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for name in INCLUDE.findall(text):
                    problem = self.judge(lib, path, name)
                    if problem:
                        yield f"{os.path.relpath(path, self.root)}: includes \"{name}\" {problem}"

    def judge(self, lib, path, name):
        resolved = self.resolve(path, name)
        if resolved is None:
            return "which no include root holds"
        owner = self.owner(resolved)
        if owner is lib:
            return None
        if owner is None or owner.rank is None:
            where = os.path.relpath(resolved, self.root)
            return f"({where}), which belongs to no layer of the client; {lib.target} may not use it"
        if owner.rank > lib.rank:
            return (f"of {owner.target} (layer {owner.layer}), a higher layer than "
                    f"{lib.target} (layer {lib.layer})")
        if owner.target not in self.reach(lib.target):
            return (f"of {owner.target}, which {lib.target} does not link: declare it in "
                    f"its DEPS or move the code")
        return None


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as manifest:
        tree = Tree(json.load(manifest))
    problems = list(tree.findings())
    for problem in problems:
        print(problem)
    if problems:
        print(f"layercheck: {len(problems)} include(s) break the layers or the declared links", file=sys.stderr)
        return 1
    print(f"layercheck: the includes of {sum(1 for lib in tree.libraries.values() if lib.rank is not None)} "
          "libraries follow the layers and their links")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
