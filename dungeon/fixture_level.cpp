// Laying a level from the test harness's file of hand-laid levels in place of making one: the
// file read line by line, each kind of line by its own reader, and the level laid from what was
// read, the rooms first and the monsters with their objects last.
#include "dungeon/fixture_level.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "combat/artifact.h"
#include "combat/tech.h"
#include "core/decl.h"
#include "core/options.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "machine/host.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "society/priest.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

namespace {

struct fixture_monster {
    int x, y; // on the map
    int species;
    bool peaceful, asleep, tame;
    int line;
    int energy = -1; // -1: as it was made
    int level = -1;
    bool cancelled = false;
    bool bare = false;      // made without its kit
    int hp = 0, hp_max = 0; // 0: as made
};

struct fixture_object {
    int x, y; // on the map
    int kind;
    int count;
    int line;
    int buc = 0;         // 1 blessed, -1 cursed
    int enchantment = 0; // or the kind's own value (a tin of spinach is +1)
    bool enchantment_given = false;
    int species = NON_PM; // what a corpse, tin, egg, statue or figurine is of; else the kind's
    int held = 0;         // 1 carried by the monster laid on its square, 2 worn by it, 3 wielded
    std::string artifact; // the artifact it is made, by its English name
    int locked = -1;      // a box: 1 locked, 0 unlocked, -1 as made
    bool lock_broken = false;
    bool trapped = false;
    int fuel = -1; // a light's turns of burning; -1 as made
};

// A door laid closed ('+') made locked or trapped, or keyed to one artifact alone.
struct fixture_door {
    int x, y; // on the map
    bool locked, trapped;
    std::string key; // the artifact whose key alone picks it, by its English name
    int line;
};

struct fixture_trap {
    int x, y; // on the map
    int kind;
    bool seen;
    int line;
};

// A room made a shop: the square it holds, the shop row, and whether its floor is left bare
// for the goods the level lays itself.
struct fixture_shop {
    int x, y;
    int kind;
    bool bare;
    int line;
};

// The words a level gives the shop rows, in the rows' order.
constexpr const char *shop_words[NUM_SHOP_TYPES] = {
    "general", "armour", "books", "liquor", "weapons",   "delicatessen", "jewels",
    "wands",   "tools",  "pets",  "frozen", "rarebooks", "lighting",     "blackmarket"};

struct fixture_map {
    char cell[ROWNO][COLNO + 1]; // cell[y][x] is the map's square (x, y); column 0 stays stone
    bool lit;
    bool quiet;
    bool filler;
    bool lethe; // its water is the river of forgetting's
    bool found;
    long confused;  // turns of confusion the hero arrives with
    long blinded;   // and of blindness
    long nutrition; // the hero's nutrition on arrival, when given
    long exp_level; // the hero's experience level on arrival, when given
    long hp;        // the hero's hit points on arrival, when given
    char tune[6];   // of a level laid as the castle: its drawbridge tune; empty otherwise
    std::vector<fixture_trap> drawbridges; // kind: the side of the wall, 4 added when open
    int branch_x, branch_y, branch_line;   // 0: no branch square given
    std::vector<fixture_monster> monsters;
    std::vector<fixture_object> objects;
    std::vector<fixture_object> furnishings; // kind: the row of what is laid (`furnishing_rows`)
    std::vector<fixture_object> altars;      // kind: the alignment mask; count 1 for a temple
    long gold = -1;                          // the hero's purse on arrival, when given
    long technique = 0;                      // a technique the hero knows on arrival, when given
    long energy = -1;                        // the hero's spell energy on arrival, when given
    long align_record = LONG_MIN;            // the hero's alignment record, when given
    long god_anger = -1;                     // the anger of the hero's god, when given
    std::vector<fixture_object> graves;      // kind: the index of the headstone text, -1 none
    std::vector<fixture_object> burials;     // squares whose laid pile goes under the floor
    std::vector<std::string> headstones;
    std::vector<fixture_trap> traps;
    std::vector<fixture_door> doors;
    std::vector<fixture_shop> shops;
    std::vector<fixture_object> vaults; // a square of each room that becomes a vault
};

// The kind of the class symbol whose actual name is `name`; -1 for none.
int fixture_kind(char sym, const char *name) {
    for (int k = 1; k < NUM_OBJECTS; k++) {
        const char *actual = obj_actual_name(k);
        if (actual && def_oc_syms[objects[k].class_code] == sym && !std::strcmp(actual, name)) {
            return k;
        }
    }
    return -1;
}

[[noreturn]] void bad_fixture(const char *file, int line, const char *why) {
    panic("Level file %s, line %d: %s.", file, line, why);
}

// A square of the map, given as the screen shows it (column x - 1, row y).
[[noreturn]] void bad_square(const char *file, int x, int y, const char *why) {
    panic("Level file %s, level %d, column %d row %d: %s.", file, depth(&u.level_now), x - 1, y,
          why);
}

bool is_floor_char(char c) {
    return c == '.' || c == '<' || c == '>' || c == '{' || c == '\\' || c == '`' || c == '}';
}

// What a line of a laid level may lay on a floor square by a word and its square.
struct furnishing {
    const char *word;
    int terrain;
    const char *off_map;   // the complaint about a square off the map
    const char *off_floor; // and about one that is no room's floor
};
constexpr furnishing furnishing_rows[] = {
    {"sink", TER_SINK, "a sink off the map", "a sink not on a room's floor"},
    {"toilet", TER_TOILET, "a toilet off the map", "a toilet not on a room's floor"},
    {"bars", TER_IRON_BARS, "iron bars off the map", "iron bars not on a room's floor"},
};

// The furnishing a line "<word> <column> <row>" lays, its column and row read; null for a line
// of another kind.
const furnishing *furnishing_line(const char *line, int *col, int *row) {
    for (const furnishing &f : furnishing_rows) {
        const size_t n = std::strlen(f.word);
        if (!std::strncmp(line, f.word, n) && line[n] == ' ' &&
            std::sscanf(line + n, "%d %d", col, row) == 2) {
            return &f;
        }
    }
    return nullptr;
}

// The trap kind of an English trap name; 0 for none.
int trap_kind_named(const char *name) {
    for (int k = 1; k < TRAPNUM; k++) {
        if (!std::strcmp(name, trap_name(k))) {
            return k;
        }
    }
    return 0;
}

bool is_door_char(char c) {
    return c == '+' || c == '\'' || c == ',' || c == 'S';
}

// Reads the map of the level at `depth`, if the file has one.

// The file being read and the line at hand: a fault closes the file before it stops the game.
struct fixture_reader {
    const char *file;
    FILE *fp;
    int line;
};

[[noreturn]] void refuse_line(const fixture_reader &r, const char *why) {
    std::fclose(r.fp);
    bad_fixture(r.file, r.line, why);
}

// "level <depth> [words]": the level of `depth` starts its rows at 0, any other level's lines
// are passed over (`row` -1).
bool read_level_line(const char *line, int depth, fixture_map &m, int &row) {
    int d = 0;
    char words[3][8] = {"", "", ""};
    if (std::sscanf(line, "level %d %7s %7s %7s", &d, words[0], words[1], words[2]) < 1) {
        return false;
    }
    row = -1;
    if (d == depth) {
        auto said = [&words](const char *w) {
            return !std::strcmp(words[0], w) || !std::strcmp(words[1], w) ||
                   !std::strcmp(words[2], w);
        };
        m.found = true;
        m.lit = !said("dark");
        m.quiet = said("quiet");
        m.filler = said("filler");
        m.lethe = said("lethe");
        row = 0;
    }
    return true;
}

bool read_branch_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "branch %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, "a branch off the map");
    }
    m.branch_x = col + 1;
    m.branch_y = row;
    m.branch_line = r.line;
    return true;
}

// The words of a monster line before its species, in any order; where the species' name starts.
const char *read_monster_words(const char *name, const fixture_reader &r, fixture_monster &fm) {
    for (;;) {
        if (std::strncmp(name, "peaceful ", 9) == 0) {
            fm.peaceful = true;
            name += 9;
        } else if (std::strncmp(name, "tame ", 5) == 0) {
            fm.tame = true;
            name += 5;
        } else if (std::strncmp(name, "asleep ", 7) == 0) {
            fm.asleep = true;
            name += 7;
        } else if (std::strncmp(name, "cancelled ", 10) == 0) {
            fm.cancelled = true;
            name += 10;
        } else if (int en = 0, k = 0; std::sscanf(name, "energy %d %n", &en, &k) == 1 && k > 0) {
            if (en < 0 || en > 1000) {
                refuse_line(r, "an energy out of bounds");
            }
            fm.energy = en;
            name += k;
        } else if (int lv = 0, k2 = 0; std::sscanf(name, "level %d %n", &lv, &k2) == 1 && k2 > 0) {
            if (lv < 0 || lv > 49) {
                refuse_line(r, "a monster level out of bounds");
            }
            fm.level = lv;
            name += k2;
        } else if (std::strncmp(name, "bare ", 5) == 0) {
            fm.bare = true;
            name += 5;
        } else if (int hp = 0, hp_max = 0, n_hp = 0;
                   std::sscanf(name, "hp %d/%d %n", &hp, &hp_max, &n_hp) == 2 && n_hp > 0) {
            if (hp < 1 || hp > hp_max || hp_max > 10000) {
                refuse_line(r, "hit points out of bounds");
            }
            fm.hp = hp;
            fm.hp_max = hp_max;
            name += n_hp;
        } else {
            return name;
        }
    }
}

bool read_monster_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "monster %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    fixture_monster fm{col + 1, row, -1, false, false, false, r.line};
    const char *name = read_monster_words(line + used, r, fm);
    fm.species = name_to_mon(name);
    if (fm.species < 0 || fm.species >= NUM_SPECIES || !isok(col + 1, row)) {
        refuse_line(r, "a monster of no species, or off the map");
    }
    m.monsters.push_back(fm);
    return true;
}

// The words of an object line after its count, in any order; where its class symbol starts.
const char *read_object_words(const char *rest, const fixture_reader &r, fixture_object &fo) {
    for (;;) {
        int ench = 0, n_used = 0;
        if (!std::strncmp(rest, "blessed ", 8)) {
            fo.buc = 1;
            rest += 8;
        } else if (!std::strncmp(rest, "cursed ", 7)) {
            fo.buc = -1;
            rest += 7;
        } else if (!std::strncmp(rest, "locked ", 7)) {
            fo.locked = 1;
            rest += 7;
        } else if (!std::strncmp(rest, "unlocked ", 9)) {
            fo.locked = 0;
            rest += 9;
        } else if (!std::strncmp(rest, "broken ", 7)) {
            fo.locked = 0;
            fo.lock_broken = true;
            rest += 7;
        } else if (!std::strncmp(rest, "trapped ", 8)) {
            fo.trapped = true;
            rest += 8;
        } else if ((rest[0] == '+' || rest[0] == '-') &&
                   std::sscanf(rest, "%d %n", &ench, &n_used) == 1 && n_used > 0 && ench >= -127 &&
                   ench <= 127) {
            fo.enchantment = ench;
            fo.enchantment_given = true;
            rest += n_used;
        } else if (std::sscanf(rest, "enchantment %d %n", &ench, &n_used) == 1 && n_used > 0) {
            fo.enchantment = ench < -127 ? -127 : ench > 127 ? 127 : ench;
            fo.enchantment_given = true;
            rest += n_used;
        } else if (std::sscanf(rest, "fuel %d %n", &ench, &n_used) == 1 && n_used > 0) {
            if (ench < 0 || ench > 1500) {
                refuse_line(r, "a light's fuel out of bounds");
            }
            fo.fuel = ench;
            rest += n_used;
        } else {
            return rest;
        }
    }
}

// "<class symbol> <name> [[<species>]] [named <artifact>]": the object's kind, its species
// and the artifact it is made; the kind stays -1 for a name of no kind.
void read_object_name(const char *rest, const fixture_reader &r, fixture_object &fo) {
    if (!rest[0] || rest[1] != ' ') {
        return;
    }
    char name[256] = {};
    std::snprintf(name, sizeof name, "%s", rest + 2);
    // " named <artifact>" at the end makes it that artifact
    if (char *named = std::strstr(name, " named ")) {
        fo.artifact = named + 7;
        *named = '\0';
    }
    // "[species]" after the name: what a corpse, tin, egg, statue or figurine is of
    if (char *open = std::strstr(name, " [")) {
        char *close = std::strchr(open, ']');
        if (!close || close[1]) {
            refuse_line(r, "a species not closed by ']'");
        }
        *close = '\0';
        fo.species = name_to_mon(open + 2);
        *open = '\0';
        if (fo.species < 0) {
            refuse_line(r, "an object of no such species");
        }
    }
    static constexpr char corpse_of[] = "corpse of ";
    if (fo.species == NON_PM && std::strncmp(name, corpse_of, sizeof corpse_of - 1) == 0) {
        fo.species = name_to_mon(name + sizeof corpse_of - 1);
        fo.kind =
            fo.species >= 0 && fo.species < NUM_SPECIES ? fixture_kind(rest[0], "corpse") : -1;
    } else {
        fo.kind = fixture_kind(rest[0], name);
    }
}

bool read_object_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "object %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    fixture_object fo{col + 1, row, -1, 1, r.line};
    const char *rest = line + used;
    if (!std::strncmp(rest, "carried ", 8)) {
        fo.held = 1;
        rest += 8;
    } else if (!std::strncmp(rest, "worn ", 5)) {
        fo.held = 2;
        rest += 5;
    } else if (!std::strncmp(rest, "wielded ", 8)) {
        fo.held = 3;
        rest += 8;
    }
    // a count is never 0, so a leading 0 is the class symbol of an iron ball
    int count = 0, n_used = 0;
    if (rest[0] >= '1' && rest[0] <= '9' && std::sscanf(rest, "%d %n", &count, &n_used) == 1 &&
        n_used > 0) {
        fo.count = count;
        rest += n_used;
    }
    rest = read_object_words(rest, r, fo);
    read_object_name(rest, r, fo);
    if (fo.kind < 0 || fo.count < 1 || fo.count > 32767 || !isok(col + 1, row)) {
        refuse_line(r, "an object of no kind, or off the map");
    }
    // a slime mold's number is the fruit it is named after, which no line can name
    if (fo.kind == SLIME_MOLD && fo.enchantment_given) {
        refuse_line(r, "an enchantment on a slime mold, whose number is its fruit");
    }
    m.objects.push_back(fo);
    return true;
}

bool read_castle_line(const char *line, const fixture_reader &r, fixture_map &m) {
    char notes[8] = "";
    if (std::sscanf(line, "castle %7s", notes) != 1) {
        return false;
    }
    if (std::strlen(notes) != 5 || std::strspn(notes, "ABCDEFG") != 5) {
        refuse_line(r, "a tune of other than five notes A to G");
    }
    std::memcpy(m.tune, notes, sizeof m.tune);
    return true;
}

bool read_drawbridge_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0;
    char side[8] = "", state[8] = "";
    if (std::sscanf(line, "drawbridge %d %d %7s %7s", &col, &row, side, state) < 3) {
        return false;
    }
    static const char *const sides[] = {"north", "south", "east", "west"};
    int dir = -1;
    for (int i = 0; i < 4; i++) {
        if (!std::strcmp(side, sides[i])) {
            dir = i;
        }
    }
    if (dir < 0 || !isok(col + 1, row)) {
        refuse_line(r, "a drawbridge of no side, or off the map");
    }
    m.drawbridges.push_back(
        {col + 1, row, dir + (std::strcmp(state, "open") == 0 ? 4 : 0), false, r.line});
    return true;
}

// A line "hero <word> <n>": what it sets of the hero's arrival, within what bounds.
struct hero_word {
    const char *format;
    long low, high;
    const char *why; // the complaint about a number out of bounds
    long fixture_map::*field;
};
constexpr hero_word hero_words[] = {
    {"hero blind %ld", 1, 0xFFFFFF, "a blindness of no length", &fixture_map::blinded},
    {"hero confused %ld", 1, 0xFFFFFF, "a confusion of no length", &fixture_map::confused},
    {"hero hp %ld", 1, 10000, "hit points out of bounds", &fixture_map::hp},
    {"hero energy %ld", 0, 10000, "spell energy out of bounds", &fixture_map::energy},
    {"hero level %ld", 1, 30, "an experience level out of bounds", &fixture_map::exp_level},
    {"hero nutrition %ld", 1, 5000, "a nutrition out of bounds", &fixture_map::nutrition},
    {"hero gold %ld", 0, 1000000, "gold out of bounds", &fixture_map::gold},
    {"hero technique %ld", 1, 100, "a technique of no number", &fixture_map::technique},
    {"hero alignment %ld", -1000, 1000, "an alignment record out of bounds",
     &fixture_map::align_record},
    {"hero anger %ld", 0, 100, "a god's anger out of bounds", &fixture_map::god_anger},
};

bool read_hero_line(const char *line, const fixture_reader &r, fixture_map &m) {
    for (const hero_word &w : hero_words) {
        long n = 0;
        if (std::sscanf(line, w.format, &n) == 1) {
            if (n < w.low || n > w.high) {
                refuse_line(r, w.why);
            }
            m.*w.field = n;
            return true;
        }
    }
    return false;
}

bool read_furnishing_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0;
    const furnishing *f = furnishing_line(line, &col, &row);
    if (!f) {
        return false;
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, f->off_map);
    }
    m.furnishings.push_back({col + 1, row, static_cast<int>(f - furnishing_rows), 0, r.line});
    return true;
}

bool read_altar_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0;
    char god[12] = "", temple[8] = "";
    if (std::sscanf(line, "altar %d %d %11s %7s", &col, &row, god, temple) < 3) {
        return false;
    }
    static const char *const gods[] = {"unaligned", "chaotic", "neutral", "lawful"};
    static const int masks[] = {AM_NONE, AM_CHAOTIC, AM_NEUTRAL, AM_LAWFUL};
    int mask = -1;
    for (int i = 0; i < 4; i++) {
        if (!std::strcmp(god, gods[i])) {
            mask = masks[i];
        }
    }
    if (mask < 0 || (temple[0] && std::strcmp(temple, "temple")) || col < 0 || col >= COLNO - 2 ||
        row < 0 || row >= ROWNO) {
        refuse_line(r, "an altar of no god, or off the map");
    }
    m.altars.push_back({col + 1, row, mask, temple[0] ? 1 : 0, r.line});
    return true;
}

bool read_door_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "door %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    fixture_door fd{col + 1, row, false, false, "", r.line};
    const char *rest = line + used;
    for (;;) {
        if (!std::strncmp(rest, "locked", 6) && (!rest[6] || rest[6] == ' ')) {
            fd.locked = true;
            rest += rest[6] ? 7 : 6;
        } else if (!std::strncmp(rest, "trapped", 7) && (!rest[7] || rest[7] == ' ')) {
            fd.trapped = true;
            rest += rest[7] ? 8 : 7;
        } else if (!std::strncmp(rest, "key ", 4)) {
            fd.key = rest + 4;
            break;
        } else {
            break;
        }
    }
    if (*rest && fd.key.empty()) {
        refuse_line(r, "a door of words other than locked, trapped and key");
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, "a door off the map");
    }
    m.doors.push_back(fd);
    return true;
}

bool read_vault_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0;
    if (std::sscanf(line, "vault %d %d", &col, &row) != 2) {
        return false;
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, "a vault off the map");
    }
    fixture_object fv{};
    fv.x = col + 1;
    fv.y = row;
    fv.line = r.line;
    m.vaults.push_back(fv);
    return true;
}

bool read_shop_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "shop %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    fixture_shop fs{col + 1, row, -1, false, r.line};
    const char *word = line + used;
    if (std::strncmp(word, "bare ", 5) == 0) {
        fs.bare = true;
        word += 5;
    }
    for (int k = 0; k < NUM_SHOP_TYPES; k++) {
        if (!std::strcmp(word, shop_words[k])) {
            fs.kind = k;
        }
    }
    if (fs.kind < 0 || !isok(col + 1, row)) {
        refuse_line(r, "a shop of no kind, or off the map");
    }
    m.shops.push_back(fs);
    return true;
}

bool read_grave_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "grave %d %d %n", &col, &row, &used) != 2 &&
        std::sscanf(line, "grave %d %d", &col, &row) != 2) {
        return false;
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, "a grave off the map");
    }
    int text = -1;
    if (used > 0 && line[used]) {
        std::string epitaph(line + used);
        while (!epitaph.empty() && (epitaph.back() == '\n' || epitaph.back() == '\r')) {
            epitaph.pop_back();
        }
        if (!epitaph.empty()) {
            text = static_cast<int>(m.headstones.size());
            m.headstones.push_back(epitaph);
        }
    }
    m.graves.push_back({col + 1, row, text, 0, r.line});
    return true;
}

bool read_burial_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0;
    if (std::sscanf(line, "bury %d %d", &col, &row) != 2) {
        return false;
    }
    if (!isok(col + 1, row)) {
        refuse_line(r, "a burial off the map");
    }
    m.burials.push_back({col + 1, row, 0, 0, r.line});
    return true;
}

bool read_trap_line(const char *line, const fixture_reader &r, fixture_map &m) {
    int col = 0, row = 0, used = 0;
    if (std::sscanf(line, "trap %d %d %n", &col, &row, &used) != 2 || used == 0) {
        return false;
    }
    fixture_trap ft{col + 1, row, 0, false, r.line};
    const char *name = line + used;
    if (std::strncmp(name, "seen ", 5) == 0) {
        ft.seen = true;
        name += 5;
    }
    ft.kind = trap_kind_named(name);
    if (ft.kind == MAGIC_PORTAL) {
        refuse_line(r, "a magic portal, which needs its other end elsewhere");
    }
    if (!ft.kind || !isok(col + 1, row)) {
        refuse_line(r, "a trap of no kind, or off the map");
    }
    m.traps.push_back(ft);
    return true;
}

// A row of the map, `n` squares long; `row` is the row it fills, and moves on past it.
void read_map_row(const char *line, size_t n, const fixture_reader &r, fixture_map &m, int &row) {
    if (row >= ROWNO) {
        if (line[0]) {
            refuse_line(r, "more rows than the map has");
        }
        return;
    }
    if (n > COLNO - 1) {
        refuse_line(r, "wider than the map");
    }
    for (size_t c = 0; c < n; c++) {
        if (!std::strchr(" -|.#+',<>{\\`}S", line[c])) {
            refuse_line(r, "a square the map cannot have");
        }
        m.cell[row][c + 1] = line[c];
    }
    row++;
}

// Reads the map of the level at `depth`, if the file has one.
fixture_map read_fixture(const char *file, int depth) {
    fixture_map m{};
    std::memset(m.cell, ' ', sizeof m.cell);
    FILE *fp = host_fopen(file, "r");
    if (!fp) {
        bad_fixture(file, 0, "cannot be read");
    }
    fixture_reader r{file, fp, 0};
    char line[256];
    int row = -1; // the map row the next line fills; -1 outside the level
    while (std::fgets(line, sizeof line, fp)) {
        r.line++;
        size_t n = std::strcspn(line, "\r\n");
        if (line[n] == '\0' && !std::feof(fp)) {
            refuse_line(r, "line too long");
        }
        line[n] = '\0';
        if (read_level_line(line, depth, m, row)) {
            continue;
        }
        if (row < 0) {
            continue; // a comment before the first level, or another level's row
        }
        // the kinds are tried in this order, the first whose words fit taking the line
        if (read_branch_line(line, r, m) || read_monster_line(line, r, m) ||
            read_object_line(line, r, m) || read_castle_line(line, r, m) ||
            read_drawbridge_line(line, r, m) || read_hero_line(line, r, m) ||
            read_furnishing_line(line, r, m) || read_altar_line(line, r, m) ||
            read_door_line(line, r, m) || read_vault_line(line, r, m) ||
            read_shop_line(line, r, m) || read_grave_line(line, r, m) ||
            read_burial_line(line, r, m) || read_trap_line(line, r, m)) {
            continue;
        }
        read_map_row(line, n, r, m, row);
    }
    std::fclose(fp);
    return m;
}

char at(const fixture_map &m, int x, int y) {
    return x >= 0 && x < COLNO && y >= 0 && y < ROWNO ? m.cell[y][x] : ' ';
}

struct rect_room {
    int lx, ly, hx, hy; // the floor
};

// Every room of the map: a rectangle of floor inside a wall that may hold doors.
std::vector<rect_room> find_rooms(const fixture_map &m, const char *file) {
    std::vector<rect_room> found;
    auto wall = [](char c, char kind) { return c == kind || is_door_char(c); };
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            if (at(m, x, y) != '-' || !wall(at(m, x + 1, y), '-') || !wall(at(m, x, y + 1), '|') ||
                !is_floor_char(at(m, x + 1, y + 1))) {
                continue;
            }
            int hx = x + 1, hy = y + 1;
            while (wall(at(m, hx + 1, y), '-')) {
                hx++;
            }
            while (wall(at(m, x, hy + 1), '|')) {
                hy++;
            }
            rect_room r = {x + 1, y + 1, hx - 1, hy};
            bool whole = r.lx <= r.hx && r.ly <= r.hy && at(m, x, hy + 1) == '-';
            for (int cx = x; whole && cx <= hx; cx++) {
                whole = wall(at(m, cx, hy + 1), '-');
            }
            for (int cy = y + 1; whole && cy <= hy; cy++) {
                whole = wall(at(m, hx, cy), '|');
                for (int cx = r.lx; whole && cx <= r.hx; cx++) {
                    whole = is_floor_char(at(m, cx, cy));
                }
            }
            if (!whole || x < 1 || r.hx + 1 >= COLNO || r.hy + 1 >= ROWNO) {
                bad_square(file, x, y, "a room that is no rectangle");
            }
            found.push_back(r);
        }
    }
    // the rooms in the order the level maker sorts them
    std::sort(found.begin(), found.end(),
              [](const rect_room &a, const rect_room &b) { return a.lx < b.lx; });
    return found;
}

// The room whose wall (corners left out) holds the square.
room *room_of_wall(int x, int y) {
    for (int i = 0; i < nroom; i++) {
        room &r = rooms[i];
        bool side = (x == r.low_x - 1 || x == r.high_x + 1) && y >= r.low_y && y <= r.high_y;
        bool top = (y == r.low_y - 1 || y == r.high_y + 1) && x >= r.low_x && x <= r.high_x;
        if (side || top) {
            return &r;
        }
    }
    return nullptr;
}

// A bare shop: the goods and mimics its stocking made go, its keeper stays.
void clear_shop_floor(const room *sroom) {
    for (int x = sroom->low_x; x <= sroom->high_x; x++) {
        for (int y = sroom->low_y; y <= sroom->high_y; y++) {
            while (object *o = level.object_grid[x][y]) {
                delobj(o);
            }
            monster *mon = level.monster_grid[x][y];
            if (mon && mon != sroom->resident) {
                mongone(mon);
            }
        }
    }
}

// What the level gives the hero on arrival.
void give_hero_arrival(const fixture_map &m) {
    if (m.confused) {
        set_itimeout(&u.props[prop::confusion].intrinsic, m.confused);
    }
    if (m.blinded) {
        set_itimeout(&u.props[prop::blinded].intrinsic, m.blinded);
    }
    if (m.nutrition) {
        u.nutrition = static_cast<int32_t>(m.nutrition);
        newuhs(false);
    }
    if (m.exp_level) {
        u.exp_level = static_cast<int32_t>(m.exp_level);
        if (u.exp_level_max < u.exp_level) {
            u.exp_level_max = u.exp_level;
        }
        flags.status_dirty = true;
    }
    if (m.hp) {
        u.hp = u.hp_max = static_cast<int32_t>(m.hp);
        flags.status_dirty = true;
    }
    if (m.energy >= 0) {
        u.energy = u.energy_max = static_cast<int32_t>(m.energy);
        flags.status_dirty = true;
    }
    if (m.gold >= 0) {
        u.gold = static_cast<int32_t>(m.gold);
        flags.status_dirty = true;
    }
    if (m.technique > 0 && m.technique <= MAX_TECH_ID &&
        !tech_known(static_cast<int>(m.technique))) {
        learntech(static_cast<int>(m.technique), TECH_FROM_OUTSIDE, 1);
    }
    if (m.align_record != LONG_MIN) {
        u.align_record = static_cast<int32_t>(m.align_record);
    }
    if (m.god_anger >= 0) {
        u.god_anger = static_cast<int32_t>(m.god_anger);
    }
}

void lay_rooms(const fixture_map &m, const char *file) {
    std::vector<rect_room> found = find_rooms(m, file);
    if (found.size() > MAXNROFROOMS) {
        bad_square(file, 1, 0, "more rooms than a level holds");
    }
    for (const rect_room &r : found) {
        add_room(r.lx, r.ly, r.hx, r.hy, m.lit, RM_ORDINARY, false);
    }
}

// The squares of the map rows, the rooms already laid for the doors and stairs to join.
void lay_squares(const fixture_map &m, const char *file) {
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 1; x < COLNO; x++) {
            char c = at(m, x, y);
            map_cell &cell = level.cells[x][y];
            room *croom = pos_to_room(x, y);
            if (c == '#') {
                cell.terrain = TER_CORRIDOR;
            } else if (is_door_char(c)) {
                room *owner = room_of_wall(x, y);
                if (!owner) {
                    bad_square(file, x, y, "a door outside a room's wall");
                }
                cell.terrain = c == 'S' ? TER_SECRET_DOOR : TER_DOOR;
                cell.info = c == '+' || c == 'S' ? D_CLOSED : c == '\'' ? D_ISOPEN : D_NODOOR;
                (void)add_door(x, y, owner);
            } else if ((c == '<' || c == '>') && croom) {
                bool up = c == '<';
                mkstairs(x, y, up, croom);
                branch_record *br = Is_branchlev(&u.level_now);
                if (cell.terrain != TER_STAIRS && br) {
                    place_branch(br, x, y); // the top level's way out is its branch
                }
                if (cell.terrain != TER_STAIRS) {
                    bad_square(file, x, y, "a staircase this level cannot have");
                }
            } else if (c == '{' && croom) {
                cell.terrain = TER_FOUNTAIN;
                level.flags.fountain_count++;
            } else if (c == '\\' && croom) {
                cell.terrain = TER_THRONE;
            } else if (c == '`' && croom) {
                (void)mksobj_at(BOULDER, x, y, false, false);
            } else if (c == '}' && croom) {
                cell.terrain = TER_POOL;
            } else if (c != ' ' && c != '-' && c != '|' && c != '.') {
                bad_square(file, x, y, "a square outside every room");
            }
        }
    }
}

// The door lines: locks, booby traps and artifact keys on the closed doors laid.
void fit_doors(const fixture_map &m, const char *file) {
    for (const fixture_door &fd : m.doors) {
        map_cell &cell = level.cells[fd.x][fd.y];
        if (cell.terrain != TER_DOOR || cell.info != D_CLOSED) {
            bad_fixture(file, fd.line, "a door line on no closed door");
        }
        cell.info =
            static_cast<uint8_t>((fd.locked ? D_LOCKED : D_CLOSED) | (fd.trapped ? D_TRAPPED : 0));
        if (!fd.key.empty()) {
            int key = 0;
            const char *name = artifact_name(fd.key.c_str(), nullptr);
            for (int i = 1; name && i <= NROFARTIFACTS; i++) {
                if (artilist[i].name == name) {
                    key = i;
                }
            }
            int row = -1;
            for (int i = 0; i < doorindex; i++) {
                if (doors[i].x == fd.x && doors[i].y == fd.y) {
                    row = i;
                }
            }
            if (!key || row < 0) {
                bad_fixture(file, fd.line, "a door keyed to no artifact");
            }
            doors[row].key_artifact = static_cast<int16_t>(key);
        }
    }
}

// The drawbridges, the castle's tune and the branch.
void lay_drawbridges_and_branch(const fixture_map &m, const char *file) {
    for (const fixture_trap &db : m.drawbridges) {
        if (!create_drawbridge(db.x, db.y, db.kind & 3, db.kind >= 4)) {
            bad_fixture(file, db.line, "a drawbridge whose side is no wall");
        }
    }
    if (m.tune[0]) {
        dungeon_topology.castle_level = u.level_now;
        std::memcpy(tune, m.tune, sizeof tune);
    }
    if (m.branch_x) {
        branch_record *br = Is_branchlev(&u.level_now);
        if (br && !made_branch) {
            if (level.cells[m.branch_x][m.branch_y].terrain != TER_ROOM ||
                !pos_to_room(m.branch_x, m.branch_y)) {
                bad_fixture(file, m.branch_line, "a branch on no floor of a room");
            }
            place_branch(br, m.branch_x, m.branch_y);
        }
    }
}

// The vaults, then the shops, stocked and given their keepers.
void make_vaults_and_shops(const fixture_map &m, const char *file) {
    for (const fixture_object &fv : m.vaults) {
        room *vroom = pos_to_room(fv.x, fv.y);
        if (!vroom || vroom->kind != RM_ORDINARY || vroom->door_count > 0) {
            bad_fixture(file, fv.line, "a vault in no room, or in one with a door");
        }
        vroom->kind = RM_VAULT;
        level.flags.has_vault = 1;
        topologize(vroom);
    }
    for (const fixture_shop &fs : m.shops) {
        room *sroom = pos_to_room(fs.x, fs.y);
        if (!sroom || sroom->kind != RM_ORDINARY || sroom->door_count < 1) {
            bad_fixture(file, fs.line, "a shop in no room with a door");
        }
        sroom->kind = static_cast<int8_t>(RM_SHOP_BASE + fs.kind);
        topologize(sroom);
        stock_room(fs.kind, sroom);
        if (!sroom->resident) {
            bad_fixture(file, fs.line, "a shop whose first door has no keeper's spot");
        }
        if (fs.bare) {
            clear_shop_floor(sroom);
        }
    }
}

// Sinks, toilets and bars, the altars with their temples, and the graves.
void lay_furnishings(const fixture_map &m, const char *file) {
    for (const fixture_object &ff : m.furnishings) {
        const furnishing &f = furnishing_rows[ff.kind];
        map_cell &cell = level.cells[ff.x][ff.y];
        if (cell.terrain != TER_ROOM) {
            bad_fixture(file, ff.line, f.off_floor);
        }
        cell.terrain = static_cast<int8_t>(f.terrain);
        if (f.terrain == TER_SINK) {
            level.flags.sink_count++;
        }
    }
    for (const fixture_object &fa : m.altars) {
        map_cell &cell = level.cells[fa.x][fa.y];
        room *croom = pos_to_room(fa.x, fa.y);
        if (cell.terrain != TER_ROOM || !croom) {
            bad_fixture(file, fa.line, "an altar not on a room's floor");
        }
        cell.terrain = TER_ALTAR;
        cell.info = static_cast<uint8_t>(fa.kind);
        if (fa.count) {
            if (level.cells[fa.x + 1][fa.y].terrain != TER_ROOM) {
                bad_fixture(file, fa.line, "a temple altar with no floor east of it");
            }
            croom->kind = RM_TEMPLE;
            priestini(&u.level_now, croom, fa.x, fa.y, false);
            cell.info |= AM_SHRINE;
            level.flags.has_temple = 1;
        }
    }
    for (const fixture_object &fg : m.graves) {
        if (level.cells[fg.x][fg.y].terrain != TER_ROOM || t_at(fg.x, fg.y)) {
            bad_fixture(file, fg.line, "a grave not on a room's bare floor");
        }
        make_grave(fg.x, fg.y, fg.kind >= 0 ? m.headstones[fg.kind].c_str() : nullptr);
    }
}

using held_objects = std::vector<std::pair<object *, const fixture_object *>>;

// The objects, on the floor or kept aside for the monster of their square; the ones laid on
// squares the level buries go under the floor.
// A species genocided before the hero came can no longer be made: its monster is left out of
// the level, with whatever it was to carry, as a level made as always leaves it out.
bool monster_gone(const fixture_monster &fm) {
    return mvitals[fm.species].mvflags & VITALS_GENOCIDED;
}

bool carrier_gone(const fixture_map &m, const fixture_object &fo) {
    for (const fixture_monster &fm : m.monsters) {
        if (fm.x == fo.x && fm.y == fo.y) {
            return monster_gone(fm);
        }
    }
    return false;
}

held_objects lay_objects(const fixture_map &m, const char *file) {
    held_objects held;
    for (const fixture_object &fo : m.objects) {
        if (!ACCESSIBLE(level.cells[fo.x][fo.y].terrain) && !is_pool(fo.x, fo.y)) {
            bad_fixture(file, fo.line, "an object inside rock or a wall");
        }
        if (fo.held && carrier_gone(m, fo)) {
            continue;
        }
        object *o =
            fo.held ? mksobj(fo.kind, false, false) : mksobj_at(fo.kind, fo.x, fo.y, false, false);
        if (!o) {
            bad_fixture(file, fo.line, "an object that cannot be made");
        }
        o->cursed = fo.buc < 0;
        o->blessed = fo.buc > 0;
        // (made without the kind's own setup, which would add to what the line says: a slime
        // mold's number is the fruit it is named after, the options' own as a made one's is)
        o->enchantment =
            static_cast<int8_t>(o->kind == SLIME_MOLD ? current_fruit : fo.enchantment);
        if (fo.locked >= 0) {
            o->locked = fo.locked;
        }
        o->lock_broken = fo.lock_broken;
        if (fo.fuel >= 0) {
            o->age = fo.fuel;
        }
        if (fo.trapped) {
            o->trapped = 1;
        }
        if (fo.species != NON_PM) {
            o->species = fo.species;
        }
        o->quantity = fo.count;
        if (!fo.artifact.empty()) {
            o = oname(o, fo.artifact.c_str());
            if (!o->artifact) {
                bad_fixture(file, fo.line, "an artifact of another kind, or none");
            }
        }
        o->total_weight = static_cast<uint32_t>(weight(o));
        if (fo.held) {
            held.push_back({o, &fo});
        }
    }
    for (const fixture_object &fb : m.burials) {
        if (!level.object_grid[fb.x][fb.y]) {
            bad_fixture(file, fb.line, "a burial of a square with nothing laid on it");
        }
        bury_objs(fb.x, fb.y);
    }
    return held;
}

void lay_monsters(const fixture_map &m, const char *file) {
    for (const fixture_monster &fm : m.monsters) {
        if (!ACCESSIBLE(level.cells[fm.x][fm.y].terrain) || level.monster_grid[fm.x][fm.y]) {
            bad_fixture(file, fm.line, "a monster on a square it cannot take");
        }
        if (monster_gone(fm)) {
            continue;
        }
        monster *mon =
            makemon(&mons[fm.species], fm.x, fm.y,
                    creation_flag::no_wait | (fm.bare ? creation_flag::no_inventory : 0) |
                        (fm.tame ? creation_flag::with_pet_extension : 0));
        if (!mon) {
            bad_fixture(file, fm.line, "a monster that cannot be made");
        }
        if (fm.hp_max) {
            mon->hp = fm.hp;
            mon->hp_max = fm.hp_max;
        }
        // a tame one is a pet as a tamed one is, with the pet's record that saving keeps
        if (fm.tame) {
            initedog(mon);
        }
        mon->peaceful = fm.peaceful || fm.tame;
        mon->tameness = fm.tame ? 10 : 0;
        mon->asleep = fm.asleep;
        mon->cancelled = fm.cancelled;
        if (fm.level >= 0) {
            mon->experience_level = static_cast<uint8_t>(fm.level);
        }
        if (fm.energy >= 0) {
            mon->energy = mon->energy_max = fm.energy;
        }
        set_malign(mon);
    }
}

// The objects kept aside go to the monsters of their squares: carried, saddled, wielded or
// put on.
void hand_objects_to_monsters(const held_objects &held, const char *file) {
    // what is to be worn the monster puts on itself, as a new monster puts on its kit
    held_objects to_wear;
    for (const auto &[o, fo] : held) {
        monster *owner = level.monster_grid[fo->x][fo->y];
        if (!owner) {
            bad_fixture(file, fo->line, "an object carried by no monster");
        }
        const bool wearable = o->class_code == AMULET_CLASS || o->class_code == ARMOR_CLASS;
        if (fo->held == 2 && o->kind == SADDLE) {
            (void)mpickobj(owner, o);
            owner->worn_mask |= WORN_SADDLE;
            o->worn_mask = static_cast<int32_t>(WORN_SADDLE);
            o->species = static_cast<int32_t>(owner->id);
            continue;
        }
        if (fo->held == 3) {
            if (o->class_code != WEAPON_CLASS || owner->wielded) {
                bad_fixture(file, fo->line, "a wielded object that is no weapon, or a second one");
            }
            // a weapon like one of its kit joins that stack, and the stack is what it wields
            object *weapon = nullptr;
            (void)mpickobj(owner, o, &weapon);
            owner->wielded = weapon;
            weapon->worn_mask = static_cast<int32_t>(WORN_WEAPON);
            continue;
        }
        if (fo->held == 2 && !wearable) {
            bad_fixture(file, fo->line, "an object that cannot be worn");
        }
        // a carried stack may merge with one the monster has, and is then gone
        if (!mpickobj(owner, o) && fo->held == 2) {
            to_wear.push_back({o, fo});
        }
    }
    for (const auto &[o, fo] : to_wear) {
        if (!o->worn_mask) {
            m_dowear(level.monster_grid[fo->x][fo->y], true);
        }
    }
    for (const auto &[o, fo] : to_wear) {
        if (!o->worn_mask) {
            bad_fixture(file, fo->line, "an object the monster does not put on");
        }
    }
}

void lay_traps(const fixture_map &m, const char *file) {
    for (const fixture_trap &ft : m.traps) {
        if (!ACCESSIBLE(level.cells[ft.x][ft.y].terrain) || t_at(ft.x, ft.y) ||
            level.cells[ft.x][ft.y].terrain == TER_STAIRS) {
            bad_fixture(file, ft.line, "a trap on a square it cannot take");
        }
        trap *t = maketrap(ft.x, ft.y, ft.kind);
        if (t && ft.seen) {
            t->seen = 1;
        }
    }
}

} // namespace

bool fixture_level_wanted() {
    const char *file = host_getenv("MORVANE_LEVELS");
    return file && *file && u.level_now.dnum == 0;
}

bool fixture_level_laid_here() {
    return fixture_level_wanted() &&
           read_fixture(host_getenv("MORVANE_LEVELS"), depth(&u.level_now)).found;
}

bool make_fixture_level() {
    if (!fixture_level_wanted()) {
        return false;
    }
    const char *file = host_getenv("MORVANE_LEVELS");
    fixture_map m = read_fixture(file, depth(&u.level_now));
    if (!m.found || (m.filler && Is_special(&u.level_now))) {
        return false;
    }
    give_hero_arrival(m);
    // each step finds what the ones before laid: the rooms hold the doors and stairs, a shop
    // needs its door, and a monster hides under or carries the objects of its square
    lay_rooms(m, file);
    lay_squares(m, file);
    fit_doors(m, file);
    lay_drawbridges_and_branch(m, file);
    make_vaults_and_shops(m, file);
    lay_furnishings(m, file);
    const held_objects held = lay_objects(m, file);
    lay_monsters(m, file);
    hand_objects_to_monsters(held, file);
    lay_traps(m, file);
    level.flags.lethe = m.lethe;
    return true;
}

// Read from the file each time rather than noted when the level is laid: a game restored on
// the same file (the next run of the program) keeps its laid levels quiet, and the saved files
// hold nothing of the harness.
bool fixture_level_quiet() {
    if (!fixture_level_wanted()) {
        return false;
    }
    const fixture_map m = read_fixture(host_getenv("MORVANE_LEVELS"), depth(&u.level_now));
    return m.found && m.quiet && !(m.filler && Is_special(&u.level_now));
}
