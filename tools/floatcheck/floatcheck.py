#!/usr/bin/env python3
"""Fails when a file of the build compiles without -ffp-contract=off.

The battle's results must be the same on every processor. arm64 has fused multiply-add
in its base instruction set, which x86-64 has not, so a compile that lets the compiler
contract a * b + c into one rounding gives other numbers there. Every target takes the
flag (VEK_FP_OPTIONS in cmake/VekTargets.cmake); this reads the build's
compile_commands.json and names each file compiled without it.
"""
import json
import sys


def main(argv):
    if len(argv) != 2:
        print("usage: floatcheck.py BUILD/compile_commands.json", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        commands = json.load(f)
    def line(entry):
        return entry.get("command") or " ".join(entry.get("arguments", []))

    loose = sorted(entry["file"] for entry in commands if "-ffp-contract=off" not in line(entry))
    for path in loose:
        print(f"floatcheck: compiled without -ffp-contract=off: {path}")
    print(f"floatcheck: {len(commands) - len(loose)} of {len(commands)} compiles keep floating point uncontracted")
    return 1 if loose else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
