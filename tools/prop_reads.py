#!/usr/bin/env python3
"""Finds the hero's property words read outside the home of their predicate.

A property that has a predicate (`hero_levitating`, `hero_magic_resistant`, ...) is asked of
that predicate: the words of the property (intrinsic, extrinsic, blocked) are read in the
predicate's file and nowhere else, or the rule gets a second home that a change to the first
leaves behind. tools/one_home.props names each such property word with its home and its
predicates; tools/one_home.reads lists the reads a rule asks for on purpose (one word alone,
one source of the property), each with its file, its function and the reason.

What counts as a read, outside the home file:
- `u_has(prop::WORD)`;
- a word `u.props[prop::WORD].intrinsic`, `.extrinsic` or `.blocked`, or `timeout_of(prop::WORD)`,
  taken as a truth: in a condition, beside `!`, `&&`, `||`, `?`, returned, or made a bool, masked
  or not;
- the entry `u.props[prop::WORD]` held by a const reference, which is there to be read;
- through a reference that may write it: the entry's words (`entry.intrinsic` of a
  `hero_property &entry = u.props[prop::WORD]`) or a word itself (`uint32_t &word =
  u.props[prop::WORD].intrinsic`), taken as a truth in the block the reference is bound in;
- a helper handed the property number alone, `f(prop::WORD)`, whose result is taken as a truth.
What does not: a word written (`=`, `|=`, `&=`, ...), its address handed to a setter, a timeout
taken as a number (added to, compared by size, handed on as a value, copied into a number), the
binding of a reference that writes it, a helper's result left unused, and the property number
named alone (a table's row, a `case`, an argument beside others). A helper that takes the
property number as a variable hides its read from this check.

Prints each read that is not allowed, and each allowed read that is no longer there, and exits
1 when there is either.
Usage: prop_reads.py [source-dir]
"""
import os
import re
import sys

GAME_DIRS = ["core", "display", "dungeon", "persist", "hero", "monsters", "combat", "magic",
             "terrain", "society", "platform"]
PROPS_FILE = "tools/one_home.props"
READS_FILE = "tools/one_home.reads"
WORDS = {"intrinsic", "extrinsic", "blocked"}
ASSIGN = {"=", "|=", "&=", "^=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>="}
NUMERIC = {"+", "-", "*", "/", "%", "<", ">", "<=", ">=", "<<", ">>", "|", "^"}
NOT_CALLS = {"if", "while", "for", "switch", "return", "sizeof"}
TOKEN = re.compile(r"[A-Za-z_][A-Za-z_0-9]*|\d[\w.]*|<<=|>>=|::|->|&&|\|\||[=!<>+\-*/%&|^]=|"
                   r"\+\+|--|<<|>>|\S")


def strip(text):
    """The text with comments, strings and characters blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c)
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def tokenize(text):
    tokens = []
    for number, line in enumerate(strip(text).split("\n"), 1):
        tokens.extend((m.group(0), number) for m in TOKEN.finditer(line))
    return tokens


def matching_open(toks, close):
    """The index of the '(' that the ')' at close shuts."""
    depth = 0
    for k in range(close, -1, -1):
        if toks[k] == ")":
            depth += 1
        elif toks[k] == "(":
            depth -= 1
            if depth == 0:
                return k
    return -1


def functions(toks):
    """The name of the function each token stands in, or None at file scope."""
    names = [None] * len(toks)
    stack = []  # one entry a brace: the function name it opens, or None
    current = None
    for k, t in enumerate(toks):
        if t == "{":
            opened = None
            if current is None:
                j = k - 1
                while j >= 0 and toks[j] in ("const", "noexcept", "override"):
                    j -= 1
                if j >= 0 and toks[j] == ")":
                    o = matching_open(toks, j)
                    if o > 0 and re.match(r"[A-Za-z_]", toks[o - 1]) and \
                            toks[o - 1] not in NOT_CALLS:
                        opened = toks[o - 1]
            stack.append(opened)
            if opened:
                current = opened
        elif t == "}":
            if stack and stack.pop():
                current = None
        names[k] = current
    return names


def access_at(toks, k, handles):
    """(end, kind, property) of a property access starting at k, or None. handles maps the
    names of the references bound to an entry or a word, in scope at k, to (kind, property)."""
    def at(i, *want):
        return toks[i:i + len(want)] == list(want)
    if toks[k] in handles and (k == 0 or toks[k - 1] not in (".", "->", "::")):
        held, word = handles[toks[k]]
        if held == "entry" and k + 2 < len(toks) and toks[k + 1] == "." and \
                toks[k + 2] in WORDS:
            return k + 2, "word", word
        if held == "word" and (k + 1 >= len(toks) or toks[k + 1] not in ("(", ".", "=")):
            return k, "word", word
        return None
    if toks[k] in ("u_has", "timeout_of") and at(k + 1, "(", "prop", "::") and \
            k + 5 < len(toks) and toks[k + 5] == ")":
        return k + 5, "has" if toks[k] == "u_has" else "timeout", toks[k + 4]
    if at(k, "u", ".", "props", "[", "prop", "::") and k + 7 < len(toks) and toks[k + 7] == "]":
        if k + 9 < len(toks) and toks[k + 8] == "." and toks[k + 9] in WORDS:
            return k + 9, "word", toks[k + 6]
        return k + 7, "entry", toks[k + 6]
    if re.match(r"[A-Za-z_]", toks[k]) and toks[k] not in NOT_CALLS and \
            at(k + 1, "(", "prop", "::") and k + 5 < len(toks) and toks[k + 5] == ")" and \
            (k == 0 or toks[k - 1] not in (".", "->", "::")):
        return k + 5, "helper", toks[k + 4]
    return None


def binding_at(toks, k):
    """(name, kind, property) when a reference that may write is bound at k: `hero_property
    &name = u.props[prop::W]` or `uint32_t &name = u.props[prop::W].word` (or `= f(prop::W)`)."""
    if k + 3 >= len(toks) or toks[k + 1] != "&" or toks[k + 3] != "=" or \
            toks[k] not in ("hero_property", "uint32_t", "auto") or \
            (k > 0 and toks[k - 1] == "const"):
        return None
    access = access_at(toks, k + 4, {})
    if not access:
        return None
    end, kind, word = access
    if end + 1 >= len(toks) or toks[end + 1] != ";":
        return None
    return toks[k + 2], "entry" if kind == "entry" else "word", word


def skip_operand(toks, k):
    """The last index of the operand that starts at k (a name, a number, ~x or a group)."""
    while k < len(toks) and toks[k] in ("~", "!"):
        k += 1
    if k < len(toks) and toks[k] == "(":
        depth = 0
        for j in range(k, len(toks)):
            depth += toks[j] == "("
            depth -= toks[j] == ")"
            if depth == 0:
                return j
    while k + 2 < len(toks) and toks[k + 1] == "::":
        k += 2
    return k


def widen(toks, start, end):
    """The span grown over the parentheses and casts that only wrap it (not over a call's)."""
    while True:
        if start > 0 and end + 1 < len(toks) and toks[start - 1] == "(" and \
                toks[end + 1] == ")" and not is_call(toks, start - 1):
            start, end = start - 1, end + 1
            if start >= 1 and toks[start - 1] == ">":
                j = start - 1
                while j >= 0 and toks[j] != "<":
                    j -= 1
                if j >= 1 and toks[j - 1] == "static_cast":
                    start = j - 1
            continue
        return start, end


def is_call(toks, paren):
    """The '(' at paren opens the arguments of a call."""
    return paren > 0 and re.match(r"[A-Za-z_]", toks[paren - 1]) is not None and \
        toks[paren - 1] not in NOT_CALLS and toks[paren - 1] != "static_cast"


def const_reference(toks, equals):
    """The declaration that ends at the '=' at equals binds a const reference."""
    if equals < 2 or toks[equals - 2] != "&":
        return None
    k = equals - 3
    while k >= 0 and toks[k] not in (";", "{", "}", "(", ","):
        if toks[k] == "const":
            return True
        k -= 1
    return False


def is_read(toks, start, end, kind):
    if kind == "has":
        return True
    if kind == "helper" and start > 0 and toks[start - 1] in (";", "{", "}") and \
            end + 1 < len(toks) and toks[end + 1] == ";":
        return False  # called for what it does
    if kind == "word" and end + 1 < len(toks) and toks[end + 1] == "&":
        end = skip_operand(toks, end + 2)
    start, end = widen(toks, start, end)
    before = toks[start - 1] if start > 0 else ""
    after = toks[end + 1] if end + 1 < len(toks) else ""
    if after in ASSIGN or after in ("++", "--") or before in ("++", "--"):
        return False  # written
    if before == "&" and (start < 2 or toks[start - 2] in ("(", ",", "=", "return", "{")):
        return False  # its address, handed to a setter
    if kind == "entry":
        # held by a reference: read-only when const, else a handle to write it through
        return before == "=" and const_reference(toks, start - 1) is True
    if before in NUMERIC or after in NUMERIC:
        return False  # a number
    if before in ("(", ",") and after in (",", ")"):
        o = start - 1
        if before == ",":
            depth = 0
            while o >= 0:
                if toks[o] in (")", "]"):
                    depth += 1
                elif toks[o] in ("(", "["):
                    if depth == 0:
                        break
                    depth -= 1
                o -= 1
        if o >= 0 and toks[o] == "(" and is_call(toks, o):
            return False  # handed on as a value
    if before == "=" and start >= 3:
        bound = const_reference(toks, start - 1)
        if bound is not None:
            return bound  # a reference that reads it, or one that writes it
        if re.match(r"[A-Za-z_]", toks[start - 3]) and toks[start - 3] != "bool":
            return False  # copied into a number
    return True


def read_table(path, fields):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split(None, fields)
            if len(parts) < fields + 1:
                raise SystemExit(f"{path}:{number}: wants {fields} fields and a reason: {line}")
            rows.append((number, parts))
    return rows


def main(root):
    os.chdir(root)
    homes = {}
    for _, parts in read_table(PROPS_FILE, 2):
        homes[parts[0]] = (parts[1], parts[2].split())
    allowed = {}
    for number, parts in read_table(READS_FILE, 3):
        allowed[(parts[0], parts[1], parts[2])] = number
    used = set()
    found = False
    for d in GAME_DIRS:
        if not os.path.isdir(d):
            continue
        for name in sorted(os.listdir(d)):
            if not name.endswith((".cpp", ".h")):
                continue
            path = f"{d}/{name}"
            with open(path, encoding="utf-8", errors="replace") as f:
                tokens = tokenize(f.read())
            toks = [t for t, _ in tokens]
            where = functions(toks)
            handles = {}  # name -> (kind, property, the brace depth it was bound at)
            depth = 0
            skip_to = -1  # a binding's own right-hand side is not read through it
            for k in range(len(toks)):
                if toks[k] == "{":
                    depth += 1
                elif toks[k] == "}":
                    depth -= 1
                    handles = {n: h for n, h in handles.items() if h[2] <= depth}
                bound = binding_at(toks, k)
                if bound:
                    handles[bound[0]] = (bound[1], bound[2], depth)
                    skip_to = k + 3
                if k <= skip_to:
                    continue
                access = access_at(toks, k, {n: h[:2] for n, h in handles.items()})
                if not access:
                    continue
                end, kind, word = access
                if word not in homes or homes[word][0] == path:
                    continue
                if not is_read(toks, k, end, kind):
                    continue
                function = where[k] or "-"
                key = (path, function, word)
                if key in allowed:
                    used.add(key)
                    continue
                found = True
                home, predicates = homes[word]
                print(f"{path}:{tokens[k][1]}: {function} reads {word} outside {home}: "
                      f"call {' or '.join(predicates)}, or list the read in {READS_FILE}")
    for key, number in sorted(allowed.items(), key=lambda item: item[1]):
        if key not in used:
            found = True
            print(f"{READS_FILE}:{number}: {' '.join(key)} allows a read that is not there")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                                         "..")))
