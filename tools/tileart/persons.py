"""The persons: one figure, dressed by role with hand-drawn headgear, tools and clothes."""
from compose import DARK, LIGHT, aura, copy, grid, lit_edge, overlay, paint, recolour

FIGURE = grid("""
................
................
......hhhh......
.....hssssh.....
.....sesses.....
.....ssssss.....
......ssss......
....11111111....
...1111111111...
...s11111111s...
...s.111111.s...
...s.111111.s...
.....222222.....
.....22..22.....
.....22..22.....
....nnn..nnn....
""")

# Parts as (x, y, rows) on the figure; '.' leaves what is under, '_' clears.
HEAD = {
    "fedora": (3, 1, ["..nnnnnn..", "nnnnnnnnnn"]),
    "helmet": (5, 1, [".wwww.", "wwwwww", "w.ww.w"]),
    "winged": (3, 0, ["W........W", "WW.wwww.WW", ".Wwwwwwww.", "...w..w..."]),
    "pointy": (4, 0, ["...bb...", "..bbyb..", ".bbbbbb.", "bbbbbbbb"]),
    "pointy_r": (4, 0, ["...rr...", "..rryr..", ".rrrrrr.", "rrrrrrrr"]),
    "pointy_c": (4, 0, ["...CC...", "..CCWC..", ".CCCCCC.", "CCCCCCCC"]),
    "pointy_m": (4, 0, ["...mm...", "..mmym..", ".mmmmmm.", "mmmmmmmm"]),
    "hood": (4, 1, ["..kkkk..", ".kkkkkk.", "kk....kk", "k......k", "k......k"]),
    "hood_g": (4, 1, ["..gggg..", ".gggggg.", "gg....gg", "g......g"]),
    "hood_n": (4, 1, ["..nnnn..", ".nnnnnn.", "nn....nn", "n......n", "n......n"]),
    "hood_w": (4, 1, ["..WWWW..", ".WWWWWW.", "WW....WW", "W......W", "W......W"]),
    "topknot": (6, 0, [".kk.", ".kk.", "kkkk"]),
    "bonnet": (3, 1, ["..kkkkkk..", "kkkkrrkkkk"]),
    "bonnet_r": (3, 1, ["..rrrrrr..", "rrrryyrrrr"]),
    "sunhat": (2, 1, ["...yyyyyy...", "yyyyyyyyyyyy"]),
    "cap": (4, 1, [".bbbbbb.", "bbbbbbbbb"]),
    "cap_g": (4, 1, [".gggggg.", "gggggggg"]),
    "mitre": (5, 0, ["..WW..", ".WyyW.", ".WWWW."]),
    "crown": (5, 0, ["y.yy.y", "yyyyyy"]),
    "circlet": (5, 2, ["yyCyyy"]),
    "nurse": (5, 1, [".WWWW.", "WWrrWW"]),
    "mask": (5, 4, ["kkkkkk"]),
    "ninja": (4, 1, ["..kkkk..", ".kkkkkk.", "kkkkkkkk", "k.s..s.k", "kkkkkkkk", ".kkkkkk."]),
    "scarf": (4, 1, ["..mmmm..", ".mmmmmm.", "mm....mm", "m......m"]),
    "bald": (5, 2, ["_ssss_", "s....s"]),
    "long_hair": (4, 2, ["..hhhh..", ".h....h.", "h......h", "h......h", "h......h",
                         "h......h"]),
    "wild_hair": (4, 1, ["h.hhhh.h", ".hhhhhh.", "h......h", "h......h"]),
    "beard": (5, 5, [".hhhh.", "..hh.."]),
    "ears_elf": (4, 3, ["s......s", "s......s"]),
    "snakes": (3, 0, ["G..G..G..G", ".G.G.GG.G.", "..GGGGGG..", ".G......G.", "G........G"]),
    "horns": (4, 0, ["W......W", "W......W", ".W....W."]),
    "goggles": (5, 3, ["CCkkCC"]),
    "tophat": (5, 0, [".kkkk.", ".kkkk.", "kkkkkk"]),
    "headband": (5, 2, ["rrrrrr"]),
    "tiara": (5, 2, ["W.y..W"]),
    "laurel": (4, 2, ["G......G"]),
    "skullcap": (5, 1, [".kkkk.", "kkkkkk"]),
    # the animal a were-creature becomes shows through its human form
    "ears_round": (4, 0, [".11..11.", "1111111.", ".1....1."]),
    "ears_pointed": (4, 0, ["1......1", "11....11", ".1....1."]),
    "ears_cat": (4, 0, ["11....11", "111..111"]),
    "tongue": (7, 6, ["rr", "r.r"]),
}

HAND = {  # held in the figure's right hand (the left of the picture)
    "sword": (2, 3, [".W.", ".W.", ".W.", ".W.", ".W.", ".W.", "yyy", ".n."]),
    "greatsword": (1, 0, ["..W.", "..W.", ".WW.", ".WW.", ".WW.", ".WW.", ".WW.", ".WW.",
                          ".WW.", "yyyy", "..n."]),
    "katana": (0, 2, ["W...", "W...", ".W..", ".W..", ".W..", "..W.", "..W.", "..yy", "...k"]),
    "staff": (2, 1, ["nn", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n",
                     ".n", ".n"]),
    "fire_staff": (1, 0, ["ry.", "yry", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.",
                          ".n.", ".n.", ".n.", ".n.", ".n."]),
    "ice_staff": (1, 0, [".C.", "CWC", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.",
                         ".n.", ".n.", ".n.", ".n.", ".n."]),
    "skull_staff": (1, 0, ["WWW", "WkW", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.", ".n.",
                           ".n.", ".n.", ".n.", ".n.", ".n.", ".n."]),
    "snake_staff": (1, 1, [".y.", "GyG", "Gy.", ".yG", "Gy.", ".y.", ".y.", ".y.", ".y.",
                           ".y.", ".y.", ".y.", ".y."]),
    "pick": (0, 5, ["wwwww", "w.n..", "..n..", "..n..", "..n..", "..n..", "..n..", "..n.."]),
    "club": (1, 5, [".nn", "nnn", "nnn", ".n.", ".n.", ".n.", ".n."]),
    "bow": (0, 5, [".n.", "n.W", "n.W", "n.W", "n.W", "n.W", "n.W", ".n."]),
    "dagger": (2, 8, [".W.", ".W.", "yyy"]),
    "mace": (1, 5, ["www", "www", ".n.", ".n.", ".n.", ".n."]),
    "halberd": (0, 0, ["..W.", ".WW.", "WWn.", "WWn.", "..n.", "..n.", "..n.", "..n.",
                       "..n.", "..n.", "..n.", "..n.", "..n.", "..n.", "..n."]),
    "spear": (2, 1, [".W", ".W", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n", ".n",
                     ".n", ".n", ".n"]),
    "stake": (2, 8, [".n.", ".n.", ".n.", "..."]),
    "crossbow": (0, 8, ["nnnnn", "..n..", "..n.."]),
    "rifle": (1, 4, [".k.", ".k.", ".k.", ".k.", "kkk", ".nn", ".nn"]),
    "scalpel": (2, 9, [".W.", ".w."]),
    "wand": (2, 7, [".W", ".k", ".k", ".k"]),
    "whip": (0, 8, ["n..", ".n.", "..n", "..n"]),
    "torch": (1, 6, [".ry", "yry", ".n.", ".n.", ".n.", ".n."]),
    "scythe": (0, 1, ["WWWW", "...n", "...n", "...n", "...n", "...n", "...n", "...n", "...n",
                      "...n", "...n", "...n", "...n"]),
    "money": (1, 10, ["yyy", "yyy"]),
    "chain": (1, 10, ["w.w", ".w.", "w.w"]),
    "candle": (2, 7, [".y", ".W", ".W"]),
    "fist": (2, 10, ["ss", "ss"]),
    "club_spiked": (1, 4, ["W.W", "nnn", "nWn", ".n.", ".n.", ".n.", ".n."]),
    "trident": (0, 1, ["c.c.c", "ccccc", "..n..", "..n..", "..n..", "..n..", "..n..", "..n..",
                       "..n..", "..n..", "..n..", "..n.."]),
}

OFF = {  # held in the figure's left hand (the right of the picture)
    "shield": (11, 8, ["wwww", "wyyw", "wyyw", ".ww."]),
    "shield_r": (11, 8, ["rrrr", "rWWr", "rWWr", ".rr."]),
    "fire": (12, 8, [".y.", "yry", "rrr"]),
    "ice": (12, 8, [".C.", "CWC", ".C."]),
    "holy": (12, 7, [".y.", "yyy", ".y.", ".y."]),
    "camera": (11, 9, ["kkkk", "kWCk", "kkkk"]),
    "orb": (12, 8, [".C.", "CWC", ".C."]),
    "book": (11, 9, ["rrrr", "rWWr", "rrrr"]),
    "bandage": (12, 9, ["WWW", "WrW"]),
    "lute": (11, 8, [".nn.", "nnnn", "nkkn", ".nn."]),
    "bag": (12, 10, [".n.", "nnn", "nnn"]),
    "lamp": (12, 9, [".y.", "yyy", ".n."]),
    "map": (11, 9, ["WWWW", "WnWW", "WWnW"]),
    "spray": (12, 8, ["wW.", "ww.", "ww."]),
    "flask": (12, 8, [".W.", "WGW", "GGG"]),
    "cross": (12, 7, [".W.", "WWW", ".W.", ".W."]),
    "stake_l": (12, 9, ["n", "n", "W"]),
    "dagger_l": (12, 8, [".W", ".W", "yy"]),
    "fist_l": (12, 10, ["ss", "ss"]),
    "heart": (12, 8, ["r.r", "rrr", ".r."]),
    "net": (11, 8, ["w.w.", ".w.w", "w.w.", ".w.w"]),
    "shuriken": (12, 8, ["W.W", ".W.", "W.W"]),
    "clipboard": (11, 8, ["nnnn", "nWWn", "nWWn", "nnnn"]),
    "coin": (12, 9, ["yy", "yy"]),
    "skull": (12, 8, ["WWW", "WkW", ".W."]),
    "earth": (12, 8, [".n.", "nwn", ".n."]),
    "water": (12, 8, [".C.", "CBC", ".C."]),
    "keys": (12, 9, ["yy.", ".yy", ".y."]),
}

BODY = {  # clothes over the figure
    "robe": (4, 12, [".111111.", "11111111", "11111111", "1111111111"]),
    "robe_long": (3, 11, ["..111111..", "..111111..", ".11111111.", ".11111111.",
                          "1111111111"]),
    "fur": (4, 7, ["nnnnnnnn", "nnnnnnnnn"]),
    "fur_skirt": (5, 12, ["nnnnnn", "n.nn.n"]),
    "armour": (4, 7, ["wwwwwwww", "wwwwwwwww", ".wwwwwww", ".wwwwww"]),
    "plate": (4, 7, ["wwwwwwww", "wWwwwwWww", ".wwwwww", ".wwwwww"]),
    "apron": (5, 9, ["WWWWWW", "WWWWWW", "WWWWWW"]),
    "stripes": (4, 8, ["kkkkkkkkk", "", "kkkkkk"]),
    "hawaii": (4, 7, ["yGy.yGyy", "Gy.yGy.yG", ".yGy.yG", ".Gy.yGy"]),
    "belt": (5, 11, ["yyyyyy"]),
    "sash": (5, 7, ["r.....", ".r....", "..r...", "...r.."]),
    "cape": (3, 7, ["k........k", "k........k", "k........k", "k........k", "kk......kk",
                    "kk......kk", "kk......kk"]),
    "cape_r": (3, 7, ["r........r", "r........r", "r........r", "r........r", "rr......rr",
                      "rr......rr", "rr......rr"]),
    "labcoat": (4, 7, ["WWWWWWWW", "WWW11WWWW", ".WW11WWW", ".WW11WWW", ".WWWWWW",
                       ".WW..WW"]),
    "skirt": (4, 12, [".111111.", "11111111"]),
    "bare": (4, 7, ["ssssssss", "sss11ssss"]),
    "claws": (2, 11, ["W........W"]),
    "tail_n": (11, 11, ["...n", "..n.", ".n.."]),
    "tail": (12, 10, ["...1", "..1.", ".1..", "1..."]),
    "scales": (4, 7, ["3.3.3.3.", ".3.3.3.3.", "3.3.3.3.", ".3.3.3."]),
    "legs6": (1, 7, ["1............1", ".1..........1.", "1............1", ".1..........1."]),
    "mail": (4, 7, ["cwcwcwcw", "wcwcwcwcw", ".cwcwcw", ".wcwcwc"]),
    "belt_n": (5, 11, ["nnnnnn"]),
    "quiver": (10, 4, ["W.W", ".nW", "..n", "..n"]),
    "cross_r": (7, 8, [".r.", "rrr", ".r."]),
    "stole": (6, 7, ["y..y", "y..y", "y..y", "y..y", "y..y", "y..y", "y..y"]),
}


def dress(roles, gear):
    g = copy(FIGURE)
    for item in gear:
        for table in (BODY, HEAD, HAND, OFF):
            if item in table:
                x, y, rows = table[item]
                g = overlay(g, rows, x, y)
                break
        else:
            if "=" not in item:
                raise SystemExit("no such part: " + item)
    return paint(g, roles)


# What each role wears, its guardians too (and the ninja, in black): the colour of its tunic or
# robe, and what is worn under the rest of its dress.
DRESS = {
    "archeologist": ("n", []),
    "barbarian": ("k", ["bare"]),
    "caveman": ("n", []),
    "cavewoman": ("n", []),
    "flame mage": ("r", []),
    "healer": ("W", ["cross_r"]),
    "ice mage": ("c", []),
    "knight": ("B", []),
    "monk": ("y", []),
    "necromancer": ("k", []),
    "priest": ("W", ["stole"]),
    "priestess": ("W", ["stole"]),
    "ranger": ("g", ["quiver", "belt_n"]),
    "rogue": ("w", []),
    "samurai": ("b", []),
    "tourist": ("W", []),
    "undead slayer": ("k", []),
    "valkyrie": ("C", ["mail"]),
    "yeoman": ("r", ["belt"]),
    "wizard": ("B", []),
    "ninja": ("k", []),
}

# The guardians of each role's quest.
GUARDIAN = {
    "student": "archeologist", "chieftain": "barbarian", "neanderthal": "caveman",
    "igniter": "flame mage", "attendant": "healer", "froster": "ice mage", "page": "knight",
    "abbot": "monk", "embalmer": "necromancer", "acolyte": "priest", "hunter": "ranger",
    "thug": "rogue", "roshi": "samurai", "guide": "tourist", "exterminator": "undead slayer",
    "warrior": "valkyrie", "apprentice": "wizard", "Yeoman Warder": "yeoman",
}

ROLE = {
    "archeologist": ["fedora", "pick", "lamp"],
    "barbarian": ["fur", "wild_hair", "greatsword"],
    "caveman": ["fur", "fur_skirt", "wild_hair", "beard", "club"],
    "cavewoman": ["fur", "fur_skirt", "long_hair", "club"],
    "flame mage": ["robe", "pointy_r", "fire_staff", "fire"],
    "healer": ["robe", "snake_staff", "bandage"],
    "ice mage": ["robe", "pointy_c", "ice_staff", "ice"],
    "knight": ["plate", "helmet", "sword", "shield"],
    "monk": ["robe_long", "bald", "belt_n", "fist", "fist_l"],
    "necromancer": ["robe_long", "hood", "skull_staff"],
    "priest": ["robe_long", "mitre", "mace", "holy"],
    "priestess": ["robe_long", "long_hair", "mace", "holy"],
    "ranger": ["hood_g", "bow"],
    "rogue": ["mask", "dagger", "dagger_l"],
    "samurai": ["topknot", "katana", "sash"],
    "tourist": ["hawaii", "sunhat", "camera"],
    "undead slayer": ["tophat", "stake", "cross", "cape"],
    "valkyrie": ["winged", "long_hair", "sword", "shield"],
    "yeoman": ["bonnet_r", "halberd"],
    "wizard": ["robe", "pointy", "staff"],
}

# The leader of each role's quest, the guardians about them, by the role they stand for.
LEADER = {
    "Lord Durnavel": "archeologist", "Pelias": "barbarian", "Shaman Karnov": "caveman",
    "High Flame Mage": "flame mage", "Kalimedes": "healer", "High Ice Mage": "ice mage",
    "King Arthur": "knight", "Grand Master": "monk", "Dark Lord": "necromancer",
    "Arch Priest": "priest", "Orion": "ranger", "Master of Thieves": "rogue",
    "Lord Sato": "samurai", "Twoflower": "tourist", "Van Helsing": "undead slayer",
    "Norn": "valkyrie", "Neferet the Green": "wizard", "Chief Yeoman Warder": "yeoman",
}

OTHERS = {
    # the guardians of the quests, dressed as the lesser of their role
    "student": ["fedora", "book"],
    "chieftain": ["fur", "wild_hair", "club_spiked"],
    "neanderthal": ["fur_skirt", "bare", "wild_hair", "club"],
    "igniter": ["robe", "fire", "torch"],
    "attendant": ["nurse", "bandage", "scalpel"],
    "froster": ["robe", "ice", "hood_w"],
    "page": ["armour", "sword"],
    "abbot": ["robe_long", "hood_n", "belt"],
    "embalmer": ["robe", "hood", "flask"],
    "acolyte": ["robe", "bald", "candle"],
    "hunter": ["cap_g", "bow", "bag", "fur"],
    "thug": ["mask", "club"],
    "ninja": ["ninja", "shuriken", "katana"],
    "roshi": ["robe_long", "bald", "staff", "beard"],
    "guide": ["sunhat", "map"],
    "exterminator": ["cap", "spray"],
    "warrior": ["helmet", "long_hair", "spear", "shield"],
    "apprentice": ["robe", "pointy", "wand"],
    "Yeoman Warder": ["bonnet", "spear"],
    # the enemies at the ends of the quests
    "Thoth Amon": ["robe_long", "pointy_m", "skull_staff", "fire"],
    "Water Mage": ["robe", "hood_w", "trident", "water"],
    "Earth Mage": ["robe", "hood_n", "staff", "earth"],
    "Master Kaen": ["robe_long", "bald", "belt", "fist", "fist_l", "beard"],
    "Master Assassin": ["ninja", "dagger", "dagger_l"],
    "Tsukikage Ryomaru": ["topknot", "katana", "sash", "mask"],
    "Dark One": ["robe_long", "hood", "wand", "skull"],
    "Colonel Vexley": ["armour", "cap", "rifle"],
    # the rest of humankind
    "human": [],
    "wererat": ["ears_round", "claws", "tail"],
    "werejackal": ["ears_pointed", "claws", "tail"],
    "werewolf": ["ears_pointed", "wild_hair", "beard", "claws", "tail"],
    "werepanther": ["ears_cat", "claws", "tail"],
    "weretiger": ["ears_cat", "claws", "stripes", "tail"],
    "weresnake": ["scales", "tongue", "bald"],
    "werespider": ["legs6", "net"],
    "gibberling": ["wild_hair", "claws", "bare"],
    "grimlock": ["bald", "claws", "club"],
    "elf": ["ears_elf", "sword"],
    "Woodland-elf": ["ears_elf", "hood_g", "bow"],
    "Green-elf": ["ears_elf", "bow", "laurel"],
    "Grey-elf": ["ears_elf", "long_hair", "sword"],
    "High-elf": ["ears_elf", "circlet", "spear"],
    "elf-lord": ["ears_elf", "circlet", "sword", "shield"],
    "drow": ["ears_elf", "long_hair", "dagger", "dagger_l"],
    "Elvenking": ["ears_elf", "crown", "sword", "robe"],
    "doppelganger": ["robe", "wild_hair"],
    "mugger": ["mask", "club", "bag"],
    "nurse": ["nurse", "skirt", "heart"],
    "gypsy": ["scarf", "skirt", "coin"],
    "shopkeeper": ["apron", "money", "beard"],
    "black marketeer": ["tophat", "bag", "beard"],
    "guard": ["helmet", "mail", "spear", "keys"],
    "prisoner": ["stripes", "chain", "bald"],
    "Oracle": ["robe_long", "long_hair", "orb"],
    "aligned priest": ["robe_long", "mitre", "holy", "candle"],
    "high priest": ["cape_r", "robe_long", "mitre", "holy", "mace", "crown"],
    "soldier": ["helmet", "armour", "spear"],
    "sergeant": ["helmet", "armour", "sword", "shield_r"],
    "lieutenant": ["helmet", "sword", "shield"],
    "captain": ["helmet", "plate", "sword", "shield"],
    "watchman": ["cap_g", "spear", "lamp"],
    "watch captain": ["cap_g", "sword", "lamp"],
    "Medusa": ["snakes", "robe"],
    "Wizard of Yendor": ["robe_long", "pointy_m", "staff", "orb", "beard"],
    "Talvoris": ["robe_long", "horns", "skull_staff", "book"],
}


def draw(people):
    out = {}
    for m in people:
        name = m["name"]
        main = m["colour"]
        if name in ROLE:
            gear = ROLE[name]
        elif name in LEADER:
            gear = ROLE[LEADER[name]] + ["crown_leader"]
        elif name in OTHERS:
            gear = OTHERS[name]
        else:
            raise SystemExit("no clothes for " + name)
        hair = "y" if name in ("valkyrie", "Norn", "Grey-elf", "Oracle") else "n"
        if main in "nk":
            hair = "k" if main == "n" else "w"
        if "elf" in name.lower() or name in ("drow", "Elvenking"):
            hair = "W" if name in ("drow", "Grey-elf") else "y"
        role = GUARDIAN.get(name, name)
        under = []
        if role in DRESS:
            main, under = DRESS[role]
        roles = {"1": main, "2": DARK[main] if main != "W" else "w", "3": LIGHT[main],
                 "e": "k", "s": "o", "h": hair}
        if main == "k":
            roles["2"] = "w"
        g = dress(roles, under + [x for x in gear if x != "crown_leader"])
        if "crown_leader" in gear:
            # a leader wears a gold collar and belt over the role's dress
            g = overlay(g, ["yyyyyy"], 5, 7)
        if name == "doppelganger":
            g = recolour(g, "W", "M", lambda x, y: x >= 8)
        if name == "gibberling":
            g = aura(g, "k")
        out[m["tile"]] = lit_edge(g)
    return out
