#!/usr/bin/env python3
"""Composes the tile pictures in dat/tiles from the hand-drawn parts in this folder.

The parts are drawn with role letters: 1 the species' own colour, 2 its darker shade, 3 its
lighter shade, e the eyes, s skin, h hair, a an accent colour; any palette letter stands for
itself and '.' is the background (in an overlay, '.' leaves what is under it and '_' clears it).
Each species takes the body of its class, recoloured to its colour, drawn at its size within
the class, with the features the species list gives it. The result is written as plain grids of
palette letters, which tools/tiledraw.cpp builds into the tile files: the build needs nothing
from here.

    python3 tools/tileart/compose.py <tiledraw> [--sheets DIR]

<tiledraw> is the built tiledraw (its --list names every tile); --sheets also writes contact
sheets of each group as PNG pictures, to look at.
"""
import os
import subprocess
import sys
import zlib

# The parts are imported from this folder: leave no compiled copies of them in the work tree.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

PALETTE = ".rgnbmcwkoGyBMCW"
RGB = [(0, 0, 0), (170, 0, 0), (0, 170, 0), (170, 85, 0), (0, 0, 170), (170, 0, 170),
       (0, 170, 170), (170, 170, 170), (85, 85, 85), (255, 137, 0), (85, 255, 85),
       (255, 255, 85), (85, 85, 255), (255, 85, 255), (85, 255, 255), (255, 255, 255)]
WORD = {"black": "k", "red": "r", "green": "g", "brown": "n", "blue": "b", "magenta": "m",
        "cyan": "c", "gray": "w", "orange": "o", "lgreen": "G", "yellow": "y", "lblue": "B",
        "lmagenta": "M", "lcyan": "C", "white": "W"}
# darker and lighter shade of each colour
DARK = {"r": "n", "g": "k", "n": "k", "b": "k", "m": "b", "c": "b", "w": "k", "k": "k",
        "o": "n", "G": "g", "y": "o", "B": "b", "M": "m", "C": "c", "W": "w"}
LIGHT = {"r": "o", "g": "G", "n": "o", "b": "B", "m": "M", "c": "C", "w": "W", "k": "w",
         "o": "y", "G": "y", "y": "W", "B": "C", "M": "W", "C": "W", "W": "W"}


def grid(text):
    rows = [r for r in text.strip("\n").split("\n")]
    rows = [(r.strip() + "." * 16)[:16] for r in rows]
    rows = (rows + ["." * 16] * 16)[:16]
    return [list(r) for r in rows]


def blank():
    return [["."] * 16 for _ in range(16)]


def copy(g):
    return [list(r) for r in g]


def paint(g, roles):
    """Replaces the role letters by palette letters."""
    out = blank()
    for y in range(16):
        for x in range(16):
            c = g[y][x]
            out[y][x] = roles.get(c, c)
    return out


def overlay(g, part, x0=0, y0=0):
    """Draws a part over g: '.' leaves what is there, '_' clears it."""
    for dy, row in enumerate(part):
        for dx, c in enumerate(row):
            x, y = x0 + dx, y0 + dy
            if 0 <= x < 16 and 0 <= y < 16 and c != ".":
                g[y][x] = "." if c == "_" else c
    return g


def scale(g, size):
    """The picture drawn into a size x size box, standing on the bottom row, centred. Each new
    pixel takes the rarest colour of the pixels it covers, so that eyes and marks survive; it
    is background where most of them are."""
    if size >= 16:
        return copy(g)
    count = {}
    for r in g:
        for c in r:
            count[c] = count.get(c, 0) + 1
    out = blank()
    left = (16 - size) // 2
    top = 16 - size

    def span(i):  # the source lines of new line i: each source line goes to one new line
        a = i * 16 // size
        return range(a, max(a + 1, (i + 1) * 16 // size))

    for y in range(size):
        for x in range(size):
            cover = [g[sy][sx] for sy in span(y) for sx in span(x)]
            drawn = [c for c in cover if c != "."]
            if len(drawn) * 2 >= len(cover) and drawn:
                out[top + y][left + x] = min(drawn, key=lambda c: (count[c], c))
    return out


def aura(g, colour):
    """A glow one pixel round the whole shape."""
    out = copy(g)
    for y in range(16):
        for x in range(16):
            if g[y][x] != ".":
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if 0 <= nx < 16 and 0 <= ny < 16 and g[ny][nx] != ".":
                    out[y][x] = colour
                    break
    return out


# The colours that fade into the black floor: red, blue and dark gray.
DIM = "rbk"


def dim(g):
    """True when 60% or more of the picture's drawn pixels are of the dim colours."""
    drawn = [c for r in g for c in r if c != "."]
    return bool(drawn) and sum(c in DIM for c in drawn) * 10 >= len(drawn) * 6


def lit_edge(g):
    """A dim picture lit from the upper left so that it stands out from the black floor: a pixel
    of a dim colour that makes up a quarter of the picture or more, whose top or left side is
    open, takes its lighter shade where the body behind it is two pixels deep, so that a thin
    line keeps its colour, and eyes and marks keep theirs. A picture still mostly dim has its
    lower right edge lit too where the body is three pixels deep, outlining it all round."""
    if not dim(g):
        return g
    drawn_count = sum(1 for r in g for c in r if c != ".")
    body = [c for c in DIM if sum(r.count(c) for r in g) * 4 >= drawn_count]

    def light(g, sides, depth):
        out = copy(g)
        for y in range(16):
            for x in range(16):
                if g[y][x] in body and any(
                        not drawn(g, x + dx, y + dy) and
                        all(drawn(g, x - k * dx, y - k * dy) for k in range(1, depth))
                        for dx, dy in sides):
                    out[y][x] = LIGHT[g[y][x]]
        return out

    out = light(g, ((0, -1), (-1, 0)), 2)
    return light(out, ((0, 1), (1, 0)), 3) if dim(out) else out


def drawn(g, x, y):
    return 0 <= x < 16 and 0 <= y < 16 and g[y][x] != "."


def recolour(g, old, new, test=lambda x, y: True):
    out = copy(g)
    for y in range(16):
        for x in range(16):
            if g[y][x] == old and test(x, y):
                out[y][x] = new
    return out


def top_of(g):
    for y in range(16):
        for x in range(16):
            if g[y][x] != ".":
                return y, x
    return 16, 8


def columns_at(g, y):
    xs = [x for x in range(16) if g[y][x] != "."]
    return (min(xs), max(xs)) if xs else (7, 8)


def pixels(g):
    return sum(1 for r in g for c in r if c != ".")


def difference(a, b):
    return sum(1 for y in range(16) for x in range(16) if a[y][x] != b[y][x])


def narrow(g):
    """The overview picture, as tiledraw takes two columns into one."""
    count = {}
    for r in g:
        for c in r:
            count[c] = count.get(c, 0) + 1
    out = []
    for y in range(16):
        row = []
        for x in range(8):
            a, b = g[y][2 * x], g[y][2 * x + 1]
            if a == "." or b == ".":
                row.append(b if a == "." else a)
            else:
                row.append(b if count[b] < count[a] else a)
        out.append(row)
    return out


def text_of(g):
    return "\n".join("".join(r) for r in g)


# ---- contact sheets ----------------------------------------------------------------------------


def png(path, width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        c = kind + data
        return len(data).to_bytes(4, "big") + c + zlib.crc32(c).to_bytes(4, "big")

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", width.to_bytes(4, "big") + height.to_bytes(4, "big") +
                      bytes([8, 2, 0, 0, 0])))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def sheet(path, pictures, per_row=12, zoom=3):
    """pictures: list of grids; drawn at zoom with a gray gap, each with its overview beside."""
    cell_w, cell_h = (16 + 8 + 3) * zoom, (16 + 2) * zoom
    rows = (len(pictures) + per_row - 1) // per_row
    width, height = per_row * cell_w, max(1, rows) * cell_h
    lookup = {}
    for i, g in enumerate(pictures):
        n = narrow(g)
        lookup[i] = (g, n)

    def pixel(x, y):
        i = (y // cell_h) * per_row + x // cell_w
        if i not in lookup:
            return (40, 40, 40)
        px, py = (x % cell_w) // zoom, (y % cell_h) // zoom - 1
        g, n = lookup[i]
        if 0 <= py < 16 and px < 16:
            return RGB[PALETTE.index(g[py][px])]
        if 0 <= py < 16 and 17 <= px < 25:
            return RGB[PALETTE.index(n[py][px - 17])]
        return (40, 40, 40)

    png(path, width, height, pixel)


# ---- the listing -------------------------------------------------------------------------------


def listing(tiledraw):
    out = subprocess.run([tiledraw, "--list"], check=True, capture_output=True).stdout
    monsters, objects, maps = [], [], []
    for line in out.decode("latin-1").splitlines():
        f = line.split("\t")
        if f[0] == "monster":
            monsters.append({"tile": int(f[1]), "sym": f[2], "cls": int(f[3]),
                             "colour": WORD[f[4]], "size": int(f[5]), "name": f[6],
                             "class": f[7]})
        elif f[0] == "object":
            objects.append(f[1])
        else:
            maps.append((int(f[1]), f[2]))
    return monsters, objects, maps


def write_group(path, title, entries):
    """entries: (header, grid) pairs."""
    with open(path, "w") as f:
        f.write("# %s\n" % title)
        f.write("# Made by tools/tileart/compose.py from its parts; palette: %s\n" % PALETTE)
        for header, g in entries:
            f.write("\n%s\n%s\n" % (header, text_of(g)))


def main():
    import monsters as monster_art
    import persons as person_art
    import things as thing_art
    import terrain as terrain_art

    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    sheets = None
    if "--sheets" in sys.argv:
        sheets = sys.argv[sys.argv.index("--sheets") + 1]
        os.makedirs(sheets, exist_ok=True)
    mons, objs, maps = listing(sys.argv[1])
    out = os.path.join(ROOT, "dat", "tiles")
    os.makedirs(out, exist_ok=True)
    beasts = [m for m in mons if m["sym"] != "@"]
    people = [m for m in mons if m["sym"] == "@"]
    drawn = {}
    drawn.update(monster_art.draw(beasts))
    drawn.update(person_art.draw(people))
    check_species(mons, drawn)
    entries, last = [], None
    for m in sorted(beasts, key=lambda m: (m["cls"], m["tile"])):
        header = "tile %d %s" % (m["tile"], m["name"])
        if m["cls"] != last:
            header = "# %s\n%s" % (m["class"] or "the class with no symbol", header)
            last = m["cls"]
        entries.append((header, drawn[m["tile"]]))
    write_group(os.path.join(out, "monsters.txt"), "The monsters, by class", entries)
    write_group(os.path.join(out, "persons.txt"), "The persons: humans and elves by role",
                [("tile %d %s" % (m["tile"], m["name"]), drawn[m["tile"]]) for m in people])
    objects = thing_art.draw(objs)
    write_group(os.path.join(out, "objects.txt"), "The objects, one picture an appearance",
                [("object " + k, objects[k]) for k in objs])
    terrain, effects = terrain_art.draw(maps)
    write_group(os.path.join(out, "map.txt"), "The map: features, traps and walls", terrain)
    write_group(os.path.join(out, "effects.txt"),
                "Explosions, beams, the inside of an engulfer, warnings and the unseen", effects)
    if sheets:
        by_class = {}
        for m in mons:
            by_class.setdefault(m["sym"], []).append(drawn[m["tile"]])
        order = sorted(by_class)
        pics = []
        for s in order:
            pics.extend(by_class[s])
            while len(pics) % 12:
                pics.append(blank())
        sheet(os.path.join(sheets, "monsters.png"), pics[:len(pics) // 2 // 12 * 12])
        sheet(os.path.join(sheets, "monsters2.png"), pics[len(pics) // 2 // 12 * 12:])
        sheet(os.path.join(sheets, "objects.png"), [objects[k] for k in objs], per_row=20)
        sheet(os.path.join(sheets, "map.png"), [g for _, g in terrain + effects], per_row=20)
    return 0


def check_species(mons, drawn):
    """Every species its own picture, full and narrow; within a class, told apart at a glance."""
    seen, seen_narrow = {}, {}
    bad = []
    for m in mons:
        g = drawn[m["tile"]]
        t = text_of(g)
        n = text_of(narrow(g))
        if t in seen:
            bad.append("%s looks like %s" % (m["name"], seen[t]))
        if n in seen_narrow:
            bad.append("%s looks like %s in the overview" % (m["name"], seen_narrow[n]))
        seen[t] = m["name"]
        seen_narrow[n] = m["name"]
    by_class = {}
    for m in mons:
        by_class.setdefault(m["cls"], []).append(m)
    for cls, ms in by_class.items():
        for i, a in enumerate(ms):
            for b in ms[i + 1:]:
                d = difference(drawn[a["tile"]], drawn[b["tile"]])
                if d < GLANCE:
                    bad.append("%s and %s differ in only %d pixels" % (a["name"], b["name"], d))
    if bad:
        print("\n".join(bad))
        sys.exit(1)


# two species of one class differ in at least this many pixels
GLANCE = 12

if __name__ == "__main__":
    sys.exit(main())
