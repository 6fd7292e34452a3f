#!/usr/bin/env python3
"""tools/prop_reads.py on small trees of its own: a property word read in its predicate's home,
outside it, and outside it where the allow-list gives a reason; which forms are reads; and an
allow-list line that no longer allows anything."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                     "prop_reads.py")

PROPS = """# word home predicates
levitation  core/hero.cpp  hero_levitating
"""


def run(files, reads=""):
    """Lays the files out in a fresh tree and runs the check on it: (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        tree = dict(files)
        tree["tools/one_home.props"] = PROPS
        tree["tools/one_home.reads"] = "# file function word reason\n" + reads
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


def in_function(body):
    return "bool sample() {\n" + body + "\n}\n"


class HomesAndAllowedReads(unittest.TestCase):
    HOME = {"core/hero.cpp": in_function("    return u_has(prop::levitation);")}

    def test_a_read_in_the_home_passes(self):
        self.assertEqual(run(self.HOME), (0, ""))

    def test_a_read_outside_the_home_fails_naming_the_place_and_the_predicate(self):
        files = dict(self.HOME)
        files["magic/potion.cpp"] = "\n\n" + in_function("    if (u_has(prop::levitation)) {}")
        code, out = run(files)
        self.assertEqual(code, 1)
        self.assertIn("magic/potion.cpp:4: sample reads levitation outside core/hero.cpp", out)
        self.assertIn("call hero_levitating", out)

    def test_a_read_the_list_allows_passes(self):
        files = dict(self.HOME)
        files["hero/teleport.cpp"] = in_function(
            "    return u.props[prop::levitation].intrinsic != 0;")
        reads = "hero/teleport.cpp  sample  levitation  only his own levitation counts here\n"
        self.assertEqual(run(files, reads), (0, ""))

    def test_the_list_allows_one_function_not_the_whole_file(self):
        files = dict(self.HOME)
        files["hero/teleport.cpp"] = (
            in_function("    return u.props[prop::levitation].intrinsic != 0;") +
            "bool other() {\n    return u_has(prop::levitation);\n}\n")
        reads = "hero/teleport.cpp  sample  levitation  only his own levitation counts here\n"
        code, out = run(files, reads)
        self.assertEqual(code, 1)
        self.assertIn("hero/teleport.cpp:5: other reads levitation", out)
        self.assertNotIn("sample reads", out)

    def test_an_allowed_read_that_is_gone_fails(self):
        reads = "hero/teleport.cpp  sample  levitation  only his own levitation counts here\n"
        code, out = run(self.HOME, reads)
        self.assertEqual(code, 1)
        self.assertIn("tools/one_home.reads:2: hero/teleport.cpp sample levitation allows a read "
                      "that is not there", out)

    def test_an_allowed_line_without_a_reason_is_refused(self):
        code, out = run(self.HOME, "hero/teleport.cpp  sample  levitation\n")
        self.assertNotEqual(code, 0)
        self.assertIn("wants 3 fields and a reason", out)


class WhatIsARead(unittest.TestCase):
    CASES = [
        # (why, a statement in a function outside the home, is a read)
        ("u_has as a condition", "if (u_has(prop::levitation)) {}", True),
        ("a word negated", "bool b = !u.props[prop::levitation].extrinsic;", True),
        ("a word in a condition", "if (u.props[prop::levitation].intrinsic) {}", True),
        ("a word beside ||", "bool b = x || u.props[prop::levitation].blocked;", True),
        ("a word compared with 0", "return u.props[prop::levitation].intrinsic != 0;", True),
        ("a word masked in a condition",
         "if (!(u.props[prop::levitation].extrinsic & ~WORN_BOOTS)) {}", True),
        ("the timeout as a truth", "if (timeout_of(prop::levitation)) {}", True),
        ("the timeout made a bool", "bool b = timeout_of(prop::levitation);", True),
        ("the entry held to be read",
         "const hero_property &lev = u.props[prop::levitation];", True),
        ("a word read through the entry's reference",
         "hero_property &lev = u.props[prop::levitation]; if (lev.intrinsic) {}", True),
        ("a word read through its own reference",
         "uint32_t &w = u.props[prop::levitation].intrinsic; if (!w) {}", True),
        ("a helper's answer as a truth", "if (!permanent(prop::levitation)) {}", True),
        ("a word written", "u.props[prop::levitation].intrinsic = 0;", False),
        ("a word written through the entry's reference",
         "hero_property &lev = u.props[prop::levitation]; lev.intrinsic = 0;", False),
        ("a word's reference handed to a setter",
         "uint32_t &w = u.props[prop::levitation].intrinsic; set_itimeout(&w, 1);", False),
        ("a name that held the entry in a block that is closed",
         "{ hero_property &lev = u.props[prop::levitation]; lev.intrinsic = 0; }\n"
         "    if (lev.intrinsic) {}", False),
        ("a helper called for what it does", "grant_forever(prop::levitation);", False),
        ("a helper handed the number beside others", "if (f(prop::levitation, 2)) {}", False),
        ("a word or-ed into", "u.props[prop::levitation].intrinsic |= PROP_FROM_OUTSIDE;", False),
        ("its address handed to a setter",
         "set_itimeout(&u.props[prop::levitation].intrinsic, 3);", False),
        ("the timeout added to", "make_floating(timeout_of(prop::levitation) + 2);", False),
        ("the masked timeout added to",
         "f((u.props[prop::levitation].intrinsic & PROP_TIMEOUT) + 1);", False),
        ("the timeout compared by size", "if (timeout_of(prop::levitation) > 2) {}", False),
        ("a cast word added to",
         "f(static_cast<long>(u.props[prop::levitation].intrinsic) + 4);", False),
        ("a word handed on as a value", "f(itimeout_incr(u.props[prop::levitation].intrinsic, 9));",
         False),
        ("a word copied into a number", "uint32_t w = u.props[prop::levitation].extrinsic;", False),
        ("the permanent bits kept in a write",
         "w = (u.props[prop::levitation].intrinsic & ~PROP_TIMEOUT) | 1;", False),
        ("the entry held to be written", "hero_property &lev = u.props[prop::levitation];", False),
        ("the number in a table", "static const int rows[] = {prop::levitation, 3};", False),
        ("the number as a case", "switch (p) { case prop::levitation: break; }", False),
        ("a comment", "// u_has(prop::levitation)", False),
        ("a string", 'pline("u_has(prop::levitation)");', False),
        ("a word with no predicate", "if (u_has(prop::jumping)) {}", False),
    ]

    def test_each_form(self):
        for why, statement, read in self.CASES:
            with self.subTest(why):
                code, out = run({"magic/sample.cpp": in_function("    " + statement)})
                self.assertEqual(code, 1 if read else 0, out)
                self.assertEqual("reads levitation" in out, read, out)


if __name__ == "__main__":
    unittest.main()
