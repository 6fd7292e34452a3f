#!/usr/bin/env python3
"""The body check of tools/one_home.sh (tools/one_body.py) run on a small fixture of its own.

The fixture holds a ten-line body and its copy under other names, parameters, comments and blank
lines; a body one token apart; a pair of short bodies listed as allowed; an eleven-line pair past
the limit; and a record's member function with the ten-line body.
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools", "one_body.py")
FIXTURE = os.path.join(HERE, "one_body_fixture")
PAIRS = os.path.join(FIXTURE, "pairs")


def check(pairs):
    """The checker's exit status and report on the fixture's files, with that pairs file."""
    sources = sorted(os.path.join(FIXTURE, f) for f in os.listdir(FIXTURE) if f.endswith(".cpp"))
    run = subprocess.run([sys.executable, CHECKER, pairs] + sources, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, universal_newlines=True)
    return run.returncode, run.stdout + run.stderr


def groups(report):
    """Each group the report names, as a set of (name, file) pairs."""
    found = []
    for line in report.splitlines():
        if line.startswith("one body under "):
            members = line.split(": ", 1)[1].split(", ")
            found.append({(m.split(" (")[0], os.path.basename(m.split(" (")[1].rstrip(")")))
                          for m in members})
    return found


class OneBodyCheck(unittest.TestCase):
    def test_only_the_ten_line_copy_is_reported(self):
        status, report = check(PAIRS)
        self.assertEqual(status, 1, report)
        self.assertEqual(groups(report),
                         [{("carried_load", "loads.cpp"), ("total_weight", "weights.cpp")}],
                         report)

    def test_the_allowed_pair_is_one_body_that_its_line_lets_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            no_pairs = os.path.join(tmp, "pairs")
            with open(no_pairs, "w", encoding="utf-8") as f:
                f.write("# nothing allowed\n")
            status, report = check(no_pairs)
        self.assertEqual(status, 1, report)
        self.assertIn({("is_heavy", "weights.cpp"), ("is_loud", "loads.cpp")}, groups(report),
                      report)
        self.assertEqual(len(groups(report)), 2, report)

    def test_every_group_listed_passes_silently(self):
        with tempfile.TemporaryDirectory() as tmp:
            pairs = os.path.join(tmp, "pairs")
            with open(PAIRS, encoding="utf-8") as f:
                listed = f.read()
            with open(pairs, "w", encoding="utf-8") as f:
                f.write(listed + "total_weight carried_load    listed here as a coincidence\n")
            status, report = check(pairs)
        self.assertEqual((status, report), (0, ""))


if __name__ == "__main__":
    unittest.main(verbosity=2)
