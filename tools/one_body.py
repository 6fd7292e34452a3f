#!/usr/bin/env python3
"""Finds short game functions that say the same thing under two names.

Lists the functions defined in the given files with ctags (functions of a namespace or of no
scope: member functions of records are left out), takes those whose body is at most ten lines,
and compares their bodies with comments and white space folded and the parameters renamed by
position. Two functions of one body are one rule with two homes: a change to one would leave
the other behind. Pairs that are true coincidences are listed in the pairs file with the reason.

Prints each group of names that share a body and exits 1 when a group is not allowed.
Usage: one_body.py <pairs file> <source file>...
"""
import re
import subprocess
import sys

MAX_BODY_LINES = 10
KEYWORDS = {
    "return", "if", "else", "for", "while", "do", "switch", "case", "default", "break",
    "continue", "true", "false", "nullptr", "const", "static", "int", "bool", "char", "long",
    "short", "unsigned", "signed", "void", "auto", "sizeof", "constexpr", "inline", "struct",
    "static_cast", "reinterpret_cast", "const_cast", "uint8_t", "int8_t", "uint16_t",
    "int16_t", "uint32_t", "int32_t", "size_t", "std",
}
IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|[A-Za-z_][A-Za-z_0-9]*|\d[\w.]*|\S')


def strip_comments(text):
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def parameter_names(signature):
    inner = signature.strip()
    if inner.startswith("(") and inner.endswith(")"):
        inner = inner[1:-1]
    names = []
    depth = 0
    part = ""
    for c in inner + ",":
        if c in "(<[":
            depth += 1
        elif c in ")>]":
            depth -= 1
        if c == "," and depth == 0:
            decl = part.split("=")[0]
            words = IDENT.findall(decl)
            if words and words[-1] not in KEYWORDS and len(words) > 1:
                names.append(words[-1])
            part = ""
        else:
            part += c
    return names


def body_of(lines, start, end):
    text = strip_comments("\n".join(lines[start - 1:end]))
    # the body is what stands between the first brace after the parameter list and the last
    close = text.find(")")
    open_brace = text.find("{", close if close >= 0 else 0)
    last = text.rfind("}")
    if open_brace < 0 or last <= open_brace:
        return None
    return text[open_brace + 1:last]


def normalise(body, params):
    rename = {p: "@%d" % i for i, p in enumerate(params)}
    tokens = TOKEN.findall(body)
    out = []
    for i, t in enumerate(tokens):
        # a field of a record keeps its name, whatever the parameters are called
        member = i > 0 and (tokens[i - 1] == "." or tokens[i - 2:i] == ["-", ">"])
        out.append(t if member else rename.get(t, t))
    return " ".join(out)


def says_something(tokens_text, own_name):
    # a body that only hands back a constant or a parameter says no rule of its own
    tokens = tokens_text.split()
    for t in tokens:
        if IDENT.fullmatch(t) and t not in KEYWORDS and t != own_name:
            return True
    return len(tokens) > 3


def function_rows(sources):
    """Name, file, first and last line and signature of each function the files define."""
    command = ["ctags", "-x", "--c++-kinds=f", "--fields=+neSZ", "--language-force=C++", "-f",
               "-", "--_xformat=%N\t%F\t%n\t%e\t%S\t%{scopeKind}"] + sources
    try:
        listed = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                check=True).stdout.decode("utf-8", errors="replace")
    except (OSError, subprocess.CalledProcessError) as failure:
        sys.exit("one_body.py: cannot list the functions with ctags: %s" % failure)
    for row in listed.split("\n"):
        fields = row.split("\t")
        if len(fields) < 6 or fields[5] not in ("", "-", "namespace"):
            continue
        yield fields[:5]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().split("\n")[-1])
    pairs_file, sources = sys.argv[1], sys.argv[2:]
    allowed = set()
    with open(pairs_file, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) >= 2:
                allowed.add(frozenset(line[:2]))
    cache = {}
    groups = {}
    for name, path, start, end, signature in function_rows(sources):
        start, end = int(start), int(end)
        if path not in cache:
            with open(path, encoding="utf-8", errors="replace") as src:
                cache[path] = src.read().split("\n")
        body = body_of(cache[path], start, end)
        if body is None:
            continue
        if len([ln for ln in body.split("\n") if ln.strip()]) > MAX_BODY_LINES:
            continue
        key = normalise(body, parameter_names(signature))
        if not key or not says_something(key, name):
            continue
        # the arity is part of the question a function answers
        key = "%d|%s" % (len(parameter_names(signature)), key)
        groups.setdefault(key, {})[name] = path
    found = 0
    for key, members in sorted(groups.items(), key=lambda kv: sorted(kv[1])):
        if len(members) < 2:
            continue
        names = sorted(members)
        open_pairs = [(a, b) for i, a in enumerate(names) for b in names[i + 1:]
                      if frozenset((a, b)) not in allowed]
        if not open_pairs:
            continue
        found += 1
        print("one body under %d names: %s" % (
            len(names), ", ".join("%s (%s)" % (n, members[n]) for n in names)))
        print("    " + key.split("|", 1)[1][:160])
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
