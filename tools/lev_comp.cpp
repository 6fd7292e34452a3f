// Compiles one special-level source (dat/levels/*.lvl, the language of dat/levels/README) into
// the ".lev" file the level loader reads.
//
// usage: lev_comp <source.lvl> <output.lev>
//
// Monster, object, trap and class names are checked against the game's own tables, which this
// tool links; texts are converted from UTF-8 to EUC-JP. Any fault stops the tool with the
// source's name and line number and leaves no output.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

#include "display/drawing.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "persist/version.h"

namespace {

// Both are bounds for part_origin, which uses them only to work out where a part's map will land.
// Squares themselves run to column 79 and row 20, as parse_pos and parse_box check.
constexpr int X_MAZE_MAX = 78, Y_MAZE_MAX = 20; // the game's maze bounds
// MAX_LIST serves four limits: place lists in a part, places in a list, areas in a part and
// classes in a list. MAX_WALKS counts over the whole level, MAX_PARTS over the maze and
// MAX_SUBROOMS for one parent room.
constexpr int MAX_LIST = 10, MAX_PARTS = 9, MAX_WALKS = 50, MAX_SUBROOMS = 24;
constexpr int MAX_COUNT = 127; // one signed count byte

// The file name and line are globals so that the smallest helper can call fail without being
// handed a position. compile counts g_line up before it looks at a line, so the first line is 1.
std::string g_file;
int g_line = 0;

// Ends the process, so callers need no error path and code after a failed check may rely on it.
// main opens the output only after compile and encode are through, hence a fault in the source
// leaves no file behind.
[[noreturn]] void fail(const std::string &what) {
    std::fprintf(stderr, "%s:%d: %s\n", g_file.c_str(), g_line, what.c_str());
    std::exit(1);
}

// ---- byte output

void put8(std::string &out, int v) {
    // Only the low byte is kept, so negative codes are stored in two's complement: -1 becomes FF
    // and -11 becomes F5.
    out += char(v & 0xFF);
}
// Low byte first. A negative value keeps its sign bits in the high byte: -127 is written as 81 FF.
void put16(std::string &out, int v) {
    put8(out, v);
    put8(out, v >> 8);
}
// The 64-bit parameter takes both a signed -1 and a full uint32_t flag or version word without
// change; the low 32 bits go out, lowest byte first.
void put32(std::string &out, int64_t v) {
    for (int i = 0; i < 4; i++) {
        put8(out, int(v >> (8 * i)));
    }
}

// ---- text

std::string to_euc(const std::string &utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == (iconv_t)-1) {
        fail("no UTF-8 to EUC-JP conversion on this system");
    }
    // Room for the worst case: an ASCII byte stays one byte, and a longer UTF-8 sequence has at
    // least two bytes while an EUC-JP character has at most three, so twice the length is enough.
    std::string out(utf8.size() * 2 + 8, '\0');
    // iconv takes a non-const pointer to its input although it only reads the text through it.
    char *in = const_cast<char *>(utf8.data());
    size_t inleft = utf8.size();
    char *op = out.data();
    size_t outleft = out.size();
    size_t r = iconv(cd, &in, &inleft, &op, &outleft);
    iconv_close(cd);
    // A character that EUC-JP lacks, or malformed UTF-8, stops the compile; nothing is replaced or
    // dropped silently.
    if (r == (size_t)-1) {
        fail("text not expressible in EUC-JP: \"" + utf8 + "\"");
    }
    // outleft is the part of the buffer iconv did not use, so this cuts the string to the
    // converted bytes.
    out.resize(out.size() - outleft);
    return out;
}

// One word of a line: a bare word, key=value, or a quoted text (quoted says a value came from
// double quotes, so that "any" as a text is not the keyword any).
struct word {
    // A bare word sits in key and leaves value empty.
    std::string key, value;
    // Tells name="" (a setting with an empty value) from the bare word name; make_args sorts words
    // by it.
    bool has_value = false;
};

// Scans by hand since quotes may stand anywhere in a word: name="big cat" gives key name and value
// big cat, with the quotes dropped. Pieces that touch are joined into one word.
std::vector<word> split(const std::string &line) {
    std::vector<word> out;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            i++;
        }
        // A # opens a comment only where a word would begin. Inside a word it is an ordinary
        // character, so fill=# still reaches terrain_by_name as the corridor character.
        if (i >= n || line[i] == '#') {
            break;
        }
        word w;
        std::string cur;
        bool in_value = false;
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            char c = line[i];
            // Everything up to the closing quote is copied here, so blanks, = and # inside quotes
            // never reach the tests that split words and settings.
            if (c == '"') {
                i++;
                while (i < n && line[i] != '"') {
                    if (line[i] == '\\' && i + 1 < n) {
                        i++;
                        cur += line[i] == 'n' ? '\n' : line[i];
                    } else {
                        cur += line[i];
                    }
                    i++;
                }
                // The scanner sees one line at a time, so a quoted text cannot run on to the next
                // line.
                if (i >= n) {
                    fail("unterminated quoted text");
                }
                i++;
                continue;
            }
            // Only the first = divides key from value: text=a=b gives key text and value a=b.
            if (c == '=' && !in_value) {
                w.key = cur;
                cur.clear();
                in_value = true;
                w.has_value = true;
                i++;
                continue;
            }
            cur += c;
            i++;
        }
        if (in_value) {
            w.value = cur;
        } else {
            w.key = cur;
        }
        out.push_back(w);
    }
    return out;
}

// Takes a decimal number that fills the whole string; "12x" is refused because strtol stops at the
// x and *end is not the terminator.
int to_int(const std::string &s, const char *what) {
    // strtol would read an empty string as 0 with *end at the terminator, so it has to be caught
    // first.
    if (s.empty()) {
        fail(std::string("missing number for ") + what);
    }
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would
    // otherwise be taken for a failure.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end || errno) {
        fail(std::string("not a number for ") + what + ": " + s);
    }
    return int(v);
}

// Empty pieces are kept and nothing is trimmed: "3," gives "3" and "", an empty string gives one
// empty piece. Callers check the count, and to_int then refuses an empty number.
std::vector<std::string> commas(const std::string &s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// ---- names

int map_char_terrain(char c) {
    // These codes are written to the file as they stand. The marks < > 0 ^ and { are left out on
    // purpose, since they mean floor plus a record and finish_map handles them.
    switch (c) {
    case ' ':
        return 0; // stone
    case '|':
        return 1; // vertical wall
    case '-':
        return 2; // horizontal wall
    case 'X':
        return 7; // boundary wall, floor once the part is filled
    case 'T':
        return 13; // tree
    case 'S':
        return 14; // secret door
    case 'H':
        return 15; // secret corridor
    case 'P':
        return 16; // pool
    case '}':
        return 17; // moat
    case 'W':
        return 18; // water
    case 'L':
        return 20; // lava
    case 'F':
        return 21; // iron bars
    case '+':
        return 22; // door
    case '#':
        return 23; // corridor
    case '.':
        return 24; // floor
    case '\\':
        return 28; // throne
    case 'K':
        return 29; // sink
    case 'G':
        return 31; // grave
    case 'I':
        return 33; // ice
    case 'A':
        return 35; // air
    case 'C':
        return 36; // cloud
    default:
        // Not fatal here, since callers use -1 as a test: compile checks map rows with it and
        // terrain_by_name tries it before giving up.
        return -1;
    }
}

// Accepts a word from the table or a single map character, so "lava" and "L" both give 20. The
// word "wall" gives 2, the same code as '-'.
int terrain_by_name(const std::string &s) {
    static const std::map<std::string, int> names = {
        {"stone", 0},  {"wall", 2},  {"tree", 13}, {"pool", 16},     {"moat", 17},
        {"water", 18}, {"lava", 20}, {"bars", 21}, {"corridor", 23}, {"floor", 24},
        {"ice", 33},   {"air", 35},  {"cloud", 36}};
    auto it = names.find(s);
    if (it != names.end()) {
        return it->second;
    }
    if (s.size() == 1 && map_char_terrain(s[0]) >= 0) {
        return map_char_terrain(s[0]);
    }
    fail("unknown terrain: " + s);
}

// An unknown name is fatal, so a negative result is a value from the table, such as -1 for
// "random", and never a sign of failure.
int pick(const std::string &s, const std::map<std::string, int> &table, const char *what) {
    auto it = table.find(s);
    if (it == table.end()) {
        fail(std::string("unknown ") + what + ": " + s);
    }
    return it->second;
}

// statement_region adds 35 to a kind for a prefilled region. The numbers must therefore stay below
// 35, or a plain kind and a prefilled one would share a code.
const std::map<std::string, int> ROOM_KINDS = {
    {"ordinary", 0},    {"throne", 2},        {"swamp", 3},       {"vault", 4},
    {"beehive", 5},     {"morgue", 6},        {"barracks", 7},    {"zoo", 8},
    {"oracle", 9},      {"temple", 10},       {"realzoo", 11},    {"giantcourt", 12},
    {"leprechaun", 13}, {"dragonlair", 14},   {"foodroom", 15},   {"cockatrice", 16},
    {"anthole", 17},    {"lemurepit", 18},    {"migohive", 19},   {"fungusfarm", 20},
    {"shop", 21},       {"armourshop", 22},   {"bookshop", 23},   {"liquorshop", 24},
    {"weaponshop", 25}, {"delicatessen", 26}, {"jeweller", 27},   {"wandshop", 28},
    {"toolshop", 29},   {"petshop", 30},      {"frozenfood", 31}, {"rarebooks", 32},
    {"lighting", 33},   {"blackmarket", 34}};

// finish_map writes number 13, the hole, directly for a '^' in a map, so that code must agree with
// this table.
const std::map<std::string, int> TRAPS = {
    {"random", 0},     {"arrow", 1},      {"dart", 2},       {"rock", 3},     {"squeaky", 4},
    {"bear", 5},       {"landmine", 6},   {"boulder", 7},    {"sleepgas", 8}, {"rust", 9},
    {"fire", 10},      {"pit", 11},       {"spikedpit", 12}, {"hole", 13},    {"trapdoor", 14},
    {"teleport", 15},  {"levelport", 16}, {"web", 18},       {"statue", 19},  {"magic", 20},
    {"antimagic", 21}, {"polymorph", 22}};

// The states of an existing door are single bits, which lets statement_door add 0x10 for a trap.
// The value 0 has no door and -1 leaves the state open, so neither can carry that bit.
const std::map<std::string, int> DOOR_STATES = {{"none", 0},   {"broken", 1}, {"open", 2},
                                                {"closed", 4}, {"locked", 8}, {"random", -1}};

// Shared by altars and monsters and stored as a signed byte. monster_record uses -12 for "not
// given", so no entry here may take that value.
const std::map<std::string, int> ALIGNS = {
    {"unaligned", 0}, {"chaotic", 1},  {"neutral", 2},  {"lawful", 4},   {"hero", 3},
    {"other", 7},     {"random1", -1}, {"random2", -2}, {"random3", -3}, {"dungeon", -11}};

const std::map<std::string, int> ENGRAVINGS = {{"dust", 1}, {"engrave", 2}, {"burn", 3},
                                               {"mark", 4}, {"blood", 5},   {"headstone", 6}};

const std::map<std::string, int> LREGIONS = {{"downstair", 0}, {"upstair", 1},  {"portal", 2},
                                             {"branch", 3},    {"teleport", 4}, {"uptele", 5},
                                             {"downtele", 6}};

// One bit for each word; statement_flags ORs them together, so naming a flag twice changes
// nothing.
const std::map<std::string, int> FLAGS = {
    {"noteleport", 0x01}, {"hardfloor", 0x02}, {"nomap", 0x04}, {"shortsighted", 0x08},
    {"arboreal", 0x10},   {"spooky", 0x20},    {"lethe", 0x40}};

// The match is exact, capitals included, and the first species with the name is taken. The index
// returned is what the record stores, so the order of mons is part of the file's meaning.
int species_by_name(const std::string &s) {
    for (int i = 0; i < NUM_SPECIES; i++) {
        if (s == mons[i].mname) {
            return i;
        }
    }
    fail("no such monster: " + s);
}

// Goes through name_index to reach the name, and passes over entry 0 and kinds without a name. The
// whole table is searched even after a hit, because the name must be shown to be unique.
int object_by_name(const std::string &s) {
    int found = -1;
    for (int i = 1; i < NUM_OBJECTS; i++) {
        const char *n = obj_descr[shipped_objects[i].name_index].name;
        if (n && s == n) {
            // Two kinds with one name would make the level depend on table order, so such a name
            // is refused.
            if (found >= 0) {
                fail("object name names more than one kind: " + s);
            }
            found = i;
        }
    }
    if (found < 0) {
        fail("no such object: " + s);
    }
    return found;
}

// Entry 0 is skipped, as in is_objclass_symbol, so its symbol is not accepted as a class. Both
// functions share one signature because class_of takes either as a pointer.
bool is_monclass_symbol(char c) {
    for (int i = 1; i < MAXMCLASSES; i++) {
        if (def_monsyms[i] == c) {
            return true;
        }
    }
    return false;
}

bool is_objclass_symbol(char c) {
    for (int i = 1; i < MAXOCLASSES; i++) {
        if (def_oc_syms[i] == c) {
            return true;
        }
    }
    return false;
}

// The explanation may be null, so it is tested before the compare. monster_record uses this for
// looks=feature:NAME.
bool is_map_feature(const std::string &s) {
    for (int i = 0; i < MAXPCHARS; i++) {
        if (defsyms[i].explanation && s == defsyms[i].explanation) {
            return true;
        }
    }
    return false;
}

// ---- the level being compiled

struct position {
    // Negative numbers are codes for "any", a list entry or an area rather than coordinates;
    // parse_pos makes them.
    int x = 0, y = 0;
};

struct box {
    // Both corners belong to the box, so x1 equal to x2 is one column wide.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Records as the file holds them, already encoded.
struct part {
    // Placement defaults to the centre. The sizes stay 0 until finish_map measures the rows,
    // except that a whole-map part is set to 1 by 1.
    int halign = 3, valign = 3, xsize = 0, ysize = 0;
    // Set for a part that covers the level made by the cave statement. Such a part never has rows
    // or terrain.
    bool whole = false;
    // The map as drawn, gathered line by line until endmap.
    std::vector<std::string> rows;
    // One code for each square, row after row, xsize times ysize in all. While it is empty the
    // part has no finished map, and active_part and statement_part test just that.
    std::vector<int> terrain;
    // Names exist only in the source. The file refers to lists and areas by these indexes, counted
    // from 0 in order of declaration.
    std::map<std::string, int> place_index, area_index;
    std::vector<std::vector<position>> places;
    std::string objclasses, monclasses;
    std::vector<std::string> lregions, areas, regions, doors, drawbridges, walks, nodig, nophase,
        ladders, stairs, altars, fountains, traps, monsters, objects, gold, engravings;
    // nareas hands out the next area index and so must stay equal to the size of the areas list.
    int nlregions = 0, nareas = 0;
};

struct lroom {
    // parent holds the name of an earlier room and is empty for a room of its own.
    std::string name, parent;
    // -1 means the choice is left open ("random") for place, size, alignment and light.
    int x = -1, y = -1, w = -1, h = -1, xalign = -1, yalign = -1, kind = 0, chance = 0, lit = -1,
        filled = 0;
    std::vector<std::string> doors, stairs, altars, fountains, sinks, pools, traps, monsters,
        objects, gold, engravings;
};

struct level_source {
    // 0 until a rooms or maze line has been read; compile refuses other statements before that.
    int kind = 0; // 1 rooms, 2 maze
    int fill = 0;
    // Slot 0 says whether a cave was asked for, and slots 2 to 7 hold its settings. All eight are
    // written to the file, cave or not.
    int cave[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint32_t flags = 0;
    std::string message;
    std::string objclasses, monclasses; // rooms level
    std::vector<lroom> rooms;
    std::vector<std::string> corridors;
    std::vector<part> parts;
    // Counted here and not in a part, because the limit of 50 holds for all parts together.
    int walks = 0;
    bool cave_made() const {
        return cave[0] != 0;
    }
};

// The one level being built: the statements fill it, compile checks that it is complete and encode
// reads it. Records inside are already bytes, so encode has little left but order and counts.
level_source L;

// The pointer leads into a vector, so it is good only until statement_part adds another part;
// fetch it afresh in each statement.
part *cur_part() {
    return L.parts.empty() ? nullptr : &L.parts.back();
}

// The part a statement belongs to: there must be one, and its map must be drawn.
part *active_part(const char *what) {
    // The kind is tested first so that a statement in a rooms level gets a message about the level
    // and not about a missing part.
    if (L.kind != 2) {
        fail(std::string(what) + " belongs to a maze level");
    }
    part *p = cur_part();
    if (!p) {
        fail(std::string(what) + " before the first part");
    }
    // Positions and boxes are checked against xsize and ysize, which finish_map sets. Before the
    // map is drawn both are 0 and each fixed position would fail with a misleading message.
    if (!p->whole && p->terrain.empty()) {
        fail(std::string(what) + " comes after its part's map");
    }
    return p;
}
// Like cur_part, this points into a vector and goes stale when statement_room adds a room.
lroom *cur_room() {
    return L.rooms.empty() ? nullptr : &L.rooms.back();
}

// Where a part lands, as the loader places it (for checking fixed positions and sizes).
void part_origin(const part &p, int *xstart, int *ystart) {
    // These starting values also serve the placement "same" (0), which matches no case below and
    // is checked as if it stood at 3.
    int xs = 3, ys = 3;
    switch (p.halign) {
    case 1:
        xs = 3;
        break;
    case 2:
        xs = (X_MAZE_MAX - p.xsize - 2) / 4 + 2;
        break;
    case 3:
        // A centred map 20 columns wide gives (78 - 20 - 2) / 2 + 2 = 30, which the step to odd
        // columns turns into 31.
        xs = (X_MAZE_MAX - p.xsize - 2) / 2 + 2;
        break;
    case 4:
        xs = (3 * (X_MAZE_MAX - p.xsize) - 6) / 4 + 2;
        break;
    case 5:
        xs = X_MAZE_MAX - p.xsize - 1;
        break;
    }
    switch (p.valign) {
    case 1:
        ys = 3;
        break;
    case 3:
        ys = (Y_MAZE_MAX - p.ysize - 2) / 2 + 2;
        break;
    case 5:
        ys = Y_MAZE_MAX - p.ysize - 1;
        break;
    }
    // Both origins are forced to odd squares, and before the fit test below, since the step can
    // push a tall map past the last row.
    if (!(xs & 1)) {
        xs++;
    }
    if (!(ys & 1)) {
        ys++;
    }
    // Moves a map that sticks out by two rows, which keeps the origin odd: 19 rows placed at the
    // top begin at 3, would end past row 20, and so start at 1.
    if (ys < 0 || ys + p.ysize > 21) {
        ys = ys <= 0 ? ys + 2 : ys - 2;
        // With 21 rows only row 0 fits, so the odd origin is given up for a map of full height.
        if (p.ysize == 21) {
            ys = 0;
        }
    }
    *xstart = xs;
    *ystart = ys;
}

// A position code: x,y fixed; any; any,y or x,any (rooms); LIST[j]; @AREA.
position parse_pos(const std::string &s, bool in_room) {
    position p;
    if (s == "any") {
        // Inside a map part -1 already means the first place list, so "any" needs a code of its
        // own there: lists take -1 to -10 and areas -11, which leaves -12.
        p.x = in_room ? -1 : -12;
        p.y = in_room ? -1 : -12;
        return p;
    }
    if (!s.empty() && s[0] == '@') {
        part *pt = cur_part();
        // Rooms have neither areas nor place lists, and their codes would clash with the -1 that
        // means "any" in a room.
        if (!pt || in_room) {
            fail("an area is known only inside a map part: " + s);
        }
        auto it = pt->area_index.find(s.substr(1));
        if (it == pt->area_index.end()) {
            fail("no area of that name in this part: " + s);
        }
        // x marks the position as an area and y carries its index, one up and negated so that
        // index 0 can be told from a coordinate: the third area gives -11,-3.
        p.x = -11;
        p.y = -(it->second + 1);
        return p;
    }
    size_t lb = s.find('[');
    if (lb != std::string::npos && s.back() == ']') {
        part *pt = cur_part();
        if (!pt || in_room) {
            fail("a place list is known only inside a map part: " + s);
        }
        auto it = pt->place_index.find(s.substr(0, lb));
        if (it == pt->place_index.end()) {
            fail("no place list of that name in this part: " + s);
        }
        // Takes the digits between the brackets. Entries count from 0.
        int j = to_int(s.substr(lb + 1, s.size() - lb - 2), "place entry");
        if (j < 0 || j >= int(pt->places[size_t(it->second)].size())) {
            fail("place entry out of its list: " + s);
        }
        // List and entry are both stored one up and negated: entry 0 of the second list becomes
        // -2,-1.
        p.x = -(it->second + 1);
        p.y = -(j + 1);
        return p;
    }
    std::vector<std::string> c = commas(s);
    if (c.size() != 2) {
        fail("not a position: " + s);
    }
    // In a room one coordinate may be fixed and the other left open, as in any,3; in a map part
    // the word stands for the whole position only, so to_int refuses it here.
    if (in_room && c[0] == "any") {
        p.x = -1;
    } else {
        p.x = to_int(c[0], "x");
    }
    if (in_room && c[1] == "any") {
        p.y = -1;
    } else {
        p.y = to_int(c[1], "y");
    }
    if (p.x < (in_room ? -1 : 0) || p.y < (in_room ? -1 : 0)) {
        fail("negative position: " + s);
    }
    // Only parts have an upper bound to check against; a room may still have a random size at this
    // point.
    if (!in_room) {
        part *pt = cur_part();
        if (pt && !pt->whole && (p.x >= pt->xsize || p.y >= pt->ysize)) {
            fail("position outside its map part: " + s);
        }
        // In a whole-map part positions count over the entire level, so the level's edges take the
        // place of the 1 by 1 size.
        if (pt && pt->whole && (p.x > 79 || p.y > 20)) {
            fail("position outside the map: " + s);
        }
    }
    return p;
}

box parse_box(const std::string &s, bool absolute) {
    std::vector<std::string> c = commas(s);
    if (c.size() != 4) {
        fail("not a box (x1,y1,x2,y2): " + s);
    }
    box b{to_int(c[0], "x1"), to_int(c[1], "y1"), to_int(c[2], "x2"), to_int(c[3], "y2")};
    // Equal corners pass and give a single row, column or square.
    if (b.x1 > b.x2 || b.y1 > b.y2 || b.x1 < 0 || b.y1 < 0) {
        fail("box corners out of order: " + s);
    }
    part *pt = cur_part();
    if (absolute) {
        // Absolute boxes use level coordinates, and column 0 is refused. region_like depends on
        // that column never being used when it writes an empty exclusion box.
        if (b.x1 < 1 || b.x2 > 79 || b.y2 > 20) {
            fail("box outside the map: " + s);
        }
    } else if (pt && !pt->whole && (b.x2 >= pt->xsize || b.y2 >= pt->ysize)) {
        fail("box outside its map part: " + s);
    }
    return b;
}

// key=value words of a line, the bare words in order.
struct args {
    std::map<std::string, std::string> kv;
    std::vector<std::string> bare;
    // Holds each name a statement has asked for, present or not. done compares the words of the
    // line with it, so a misspelt setting is reported and not ignored.
    std::map<std::string, bool> used;

    // Asking counts as use, even when the answer is no.
    bool has(const std::string &k) {
        used[k] = true;
        return kv.count(k) != 0;
    }
    std::string get(const std::string &k, const std::string &def = "") {
        used[k] = true;
        auto it = kv.find(k);
        return it == kv.end() ? def : it->second;
    }
    // A bare word is marked only if it is found. The word stays in bare, so a position must still
    // be the first bare word when take_pos runs.
    bool flag(const std::string &f) {
        for (auto &b : bare) {
            if (b == f) {
                used[f] = true;
                return true;
            }
        }
        return false;
    }
    // Call this after the last get, has or flag of a statement; a setting asked for later would be
    // reported as unknown.
    void done() {
        for (auto &k : kv) {
            if (!used.count(k.first)) {
                fail("unknown setting: " + k.first);
            }
        }
        for (auto &b : bare) {
            if (!used.count(b)) {
                fail("unknown word: " + b);
            }
        }
    }
};

// from skips the keyword. The words keep their order in bare, which take_pos, places and corridor
// rely on.
args make_args(const std::vector<word> &w, size_t from) {
    args a;
    for (size_t i = from; i < w.size(); i++) {
        if (w[i].has_value) {
            // A map would let the second value replace the first without a word, so a repeated key
            // is refused.
            if (a.kv.count(w[i].key)) {
                fail("setting given twice: " + w[i].key);
            }
            a.kv[w[i].key] = w[i].value;
        } else {
            a.bare.push_back(w[i].key);
        }
    }
    return a;
}

// Without the setting a record has chance 100. Rooms do not use this function, since their scale
// differs: there 0 means always.
int chance_of(args &a) {
    int c = to_int(a.get("chance", "100"), "chance");
    if (c < 0 || c > 100) {
        fail("chance must be 0..100");
    }
    return c;
}

int lit_of(const std::string &s) {
    if (s == "yes") {
        return 1;
    }
    if (s == "no") {
        return 0;
    }
    if (s == "random") {
        return -1;
    }
    fail("lit must be yes, no or random: " + s);
}

void add(std::vector<std::string> &list, std::string rec) {
    // put_list writes the length as one byte that must stay within a signed count. The test comes
    // before the push, so the list ends at 127 at most.
    if (list.size() >= MAX_COUNT) {
        fail("more than 127 records of one kind");
    }
    list.push_back(std::move(rec));
}

// The position word of a record: the first bare word.
std::string take_pos(args &a, const char *what) {
    if (a.bare.empty()) {
        fail(std::string(what) + " needs a position");
    }
    // The word is removed as well as marked, so that words read after it, such as flags, are
    // looked up without it.
    a.used[a.bare[0]] = true;
    std::string p = a.bare[0];
    a.bare.erase(a.bare.begin());
    return p;
}

// The lists a record goes to: a room's or the current part's.
bool in_room_context() {
    // Decides more than the target list: parse_pos uses different codes for "any" in a room and in
    // a part.
    return L.kind == 1;
}

void need_context(const char *what) {
    // After this returns, the current room or part exists, so callers use cur_room or cur_part
    // without testing for null.
    if (L.kind == 1 && !cur_room()) {
        fail(std::string(what) + " before the first room");
    }
    if (L.kind == 2) {
        (void)active_part(what);
    }
    if (L.kind == 0) {
        fail("the first line must say rooms or maze");
    }
}

// The class a record names: -11 random, -(j + 1) entry j of the part's class list, or the
// class symbol itself.
int class_of(args &a, bool (*is_symbol)(char), const char *what) {
    std::string c = a.get("class", "random");
    if (c == "random") {
        return -11;
    }
    // "list:0" is cut after its five leading characters and gives -1, "list:9" gives -10. Random
    // is -11, just beyond them, and a plain symbol is its own character code.
    if (c.rfind("list:", 0) == 0) {
        int j = to_int(c.substr(5), "class list entry");
        if (j < 0 || j >= MAX_LIST) {
            fail("class list entry 0..9");
        }
        return -(j + 1);
    }
    if (c.size() != 1 || !is_symbol(c[0])) {
        fail(std::string("no such ") + what + " class: " + c);
    }
    return c[0];
}

std::string monster_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "monster"), in_room);
    int species = -1, cls = -11;
    std::string sp = a.get("species");
    if (!sp.empty()) {
        species = species_by_name(sp);
        // The class is taken from the species so the record always carries one, and so the
        // disguise test below works for either way of naming the monster.
        cls = def_monsyms[mons[species].mlet];
        if (a.has("class")) {
            fail("give a species or a class, not both");
        }
    } else {
        cls = class_of(a, is_monclass_symbol, "monster");
    }
    // Stands for "no alignment given" and lies outside the values of ALIGNS.
    int align = -12;
    if (a.has("align")) {
        align = pick(a.get("align"), ALIGNS, "alignment");
    }
    // -1 leaves the choice open. The words peaceful and hostile, asleep and awake settle it as 1
    // or 0.
    int peaceful = -1, asleep = -1;
    if (a.flag("peaceful")) {
        peaceful = 1;
    }
    if (a.flag("hostile")) {
        peaceful = 0;
    }
    if (a.flag("asleep")) {
        asleep = 1;
    }
    if (a.flag("awake")) {
        asleep = 0;
    }
    // Converted before its length is taken, since the record counts EUC-JP bytes, not those of the
    // source.
    std::string name = a.has("name") ? to_euc(a.get("name")) : "";
    int appear_kind = 0;
    std::string appear;
    if (a.has("looks")) {
        std::string l = a.get("looks");
        // looks=object:boulder is cut at the first colon into the kind "object" and the name
        // "boulder".
        size_t colon = l.find(':');
        if (colon == std::string::npos) {
            fail("looks=feature:NAME or looks=object:NAME");
        }
        std::string k = l.substr(0, colon);
        appear = l.substr(colon + 1);
        if (k == "feature") {
            appear_kind = 1;
            if (!is_map_feature(appear)) {
                fail("no such map feature: " + appear);
            }
        } else if (k == "object") {
            // The lookup after this serves only as a check that the object exists; the record
            // keeps the name, not the index.
            appear_kind = 2;
            (void)object_by_name(appear);
        } else {
            fail("looks=feature:NAME or looks=object:NAME");
        }
        // The test is on the class symbol, so a monster of random class (-11) or a class from a
        // list cannot have looks either.
        if (cls != 'm') {
            fail("only mimics take a disguise");
        }
    }
    int chance = chance_of(a);
    a.done();
    std::string r;
    // A fixed head of 20 bytes comes first, with the lengths of both texts at its front. The texts
    // follow without terminators, so a reader needs those lengths to find the next record.
    put32(r, int64_t(name.size()));
    put32(r, int64_t(appear.size()));
    put16(r, species);
    put8(r, align);
    put8(r, p.x);
    put8(r, p.y);
    put8(r, chance);
    put8(r, cls);
    put8(r, appear_kind);
    put8(r, peaceful);
    put8(r, asleep);
    put16(r, 0);
    return r + name + appear;
}

std::string object_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "object"), in_room);
    int otype = -1, cls = -11;
    std::string k = a.get("kind");
    if (!k.empty()) {
        otype = object_by_name(k);
        // The class symbol comes from the object table, so kind alone is enough and a class beside
        // it could only contradict it.
        cls = def_oc_syms[shipped_objects[otype].class_code];
        if (a.has("class")) {
            fail("give a kind or a class, not both");
        }
    } else {
        cls = class_of(a, is_objclass_symbol, "object");
    }
    int corpse = -1;
    if (a.has("of")) {
        std::string s = a.get("of");
        // -1 means no "of" was given, -2 asks for a random species, and 0 or more is a species
        // index.
        corpse = s == "random" ? -2 : species_by_name(s);
    }
    // -127 means "not given". The range test starts at -126 so that nobody can type that value by
    // chance.
    int spe = -127;
    if (a.has("spe")) {
        spe = to_int(a.get("spe"), "spe");
        if (spe < -126 || spe > 127) {
            fail("spe out of range");
        }
    }
    // 0 leaves the blessing open, which differs from the word uncursed (2).
    int curse = 0;
    if (a.flag("blessed")) {
        curse = 1;
    }
    if (a.flag("uncursed")) {
        curse = 2;
    }
    if (a.flag("cursed")) {
        curse = 3;
    }
    // 0 is an ordinary object, 1 one that lies inside a container, 2 the container itself.
    int contained = 0;
    if (a.flag("inside")) {
        contained = 1;
    }
    if (a.flag("container")) {
        if (contained) {
            fail("inside and container at once");
        }
        contained = 2;
    }
    uint32_t fl = 0;
    if (a.flag("lit")) {
        fl |= 0x01;
    }
    if (a.flag("buried")) {
        fl |= 0x02;
    }
    std::string name = a.has("name") ? to_euc(a.get("name")) : "";
    int chance = chance_of(a);
    a.done();
    std::string r;
    // The head is 24 bytes, followed by the name. finish_map writes the same layout by hand for a
    // boulder, so a change here must be made there too.
    put32(r, int64_t(name.size()));
    put32(r, corpse);
    put16(r, otype);
    put16(r, spe);
    put8(r, p.x);
    put8(r, p.y);
    put8(r, chance);
    put8(r, cls);
    put8(r, contained);
    put8(r, curse);
    put16(r, 0);
    put32(r, fl);
    return r + name;
}

std::string spot_record(args &a, const char *what, bool in_room) {
    position p = parse_pos(take_pos(a, what), in_room);
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    return r;
}

std::string stair_record(args &a, const char *what, bool in_room) {
    position p = parse_pos(take_pos(a, what), in_room);
    bool up = a.flag("up"), down = a.flag("down");
    // Equal values mean that neither word or both were given, and one test catches the two cases.
    if (up == down) {
        fail(std::string(what) + " must be up or down");
    }
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    // 1 is up. finish_map writes the same three bytes for < and >, and the ladder statement shares
    // this function.
    put8(r, up ? 1 : 0);
    return r;
}

std::string altar_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "altar"), in_room);
    int align = pick(a.get("align", "random1"), ALIGNS, "alignment");
    static const std::map<std::string, int> shrines = {
        {"no", 0}, {"yes", 1}, {"high", 2}, {"random", -1}};
    int shrine = pick(a.get("shrine", "no"), shrines, "shrine");
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put8(r, align);
    put8(r, shrine);
    return r;
}

std::string trap_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "trap"), in_room);
    int kind = pick(a.get("kind", "random"), TRAPS, "trap");
    int chance = chance_of(a);
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put8(r, chance);
    put8(r, kind);
    return r;
}

std::string gold_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "gold"), in_room);
    std::string amt = a.get("amount", "random");
    // The amount is held in 64 bits and -1 stands for random; zero is refused so that a gold
    // record always means some gold.
    int64_t amount = amt == "random" ? -1 : to_int(amt, "amount");
    if (amount == 0 || amount < -1) {
        fail("gold amount must be positive or random");
    }
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    // Two filler bytes put the 32-bit amount at offset 4 of the record.
    put16(r, 0);
    put32(r, amount);
    return r;
}

std::string engraving_record(args &a, bool in_room) {
    position p = parse_pos(take_pos(a, "engrave"), in_room);
    int type = pick(a.get("type", "dust"), ENGRAVINGS, "engraving type");
    // has is used and not an empty check on the value, so text="" is accepted while a missing text
    // is not.
    if (!a.has("text")) {
        fail("engrave needs text=\"...\"");
    }
    std::string text = to_euc(a.get("text"));
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put16(r, 0);
    // The length counts converted bytes, and the text comes after the 12-byte head.
    put32(r, int64_t(text.size()));
    put8(r, type);
    put8(r, 0);
    put16(r, 0);
    return r + text;
}

// ---- statements

void statement_kind(const std::vector<word> &w) {
    // Rooms and maze fill different members of L, and encode writes only one set, so the kind may
    // not change halfway.
    if (L.kind) {
        fail("the level kind is given twice");
    }
    args a = make_args(w, 1);
    if (w[0].key == "rooms") {
        L.kind = 1;
    } else {
        L.kind = 2;
        std::string f = a.get("fill", "stone");
        // "grid" is no terrain and takes -1, which no terrain code uses. A rooms level leaves fill
        // at 0, and encode does not write it.
        L.fill = f == "grid" ? -1 : terrain_by_name(f);
    }
    a.done();
}

void statement_message(args &a) {
    if (a.bare.size() != 1 || !a.kv.empty()) {
        fail("message \"text\"");
    }
    // Marks the text itself as used, or the done call in compile would report it as an unknown
    // word.
    a.used[a.bare[0]] = true;
    std::string t = to_euc(a.bare[0]);
    // Several message lines build one text, joined by line breaks.
    if (!L.message.empty()) {
        L.message += '\n';
    }
    L.message += t;
    // encode writes this length as a single byte. The count is in EUC-JP bytes and includes the
    // line breaks.
    if (L.message.size() > 255) {
        fail("the level message is longer than 255 bytes");
    }
}

void statement_flags(args &a) {
    for (auto &b : a.bare) {
        L.flags |= uint32_t(pick(b, FLAGS, "level flag"));
        a.used[b] = true;
    }
}

void statement_cave(args &a) {
    // Slot 0 is set just below, so a second cave statement is caught here and cannot mix its
    // settings with the first.
    if (L.cave_made()) {
        fail("cave given twice");
    }
    L.cave[0] = 1;
    // The first "floor" is the setting's name, the second its default terrain, which gives 24;
    // rock falls back to stone, 0.
    L.cave[2] = terrain_by_name(a.get("floor", "floor"));
    L.cave[3] = terrain_by_name(a.get("rock", "stone"));
    L.cave[4] = a.flag("smooth");
    L.cave[5] = a.flag("join");
    L.cave[6] = lit_of(a.get("lit", "random"));
    L.cave[7] = a.flag("walls");
}

void statement_part(args &a) {
    if (L.kind != 2) {
        fail("part belongs to a maze level");
    }
    if (L.parts.size() >= MAX_PARTS) {
        fail("more than 9 map parts");
    }
    part p;
    static const std::map<std::string, int> h = {{"left", 1},      {"halfleft", 2}, {"center", 3},
                                                 {"halfright", 4}, {"right", 5},    {"same", 0}};
    static const std::map<std::string, int> v = {
        {"top", 1}, {"center", 3}, {"bottom", 5}, {"same", 0}};
    if (a.flag("whole")) {
        // A whole-map part has no drawing of its own, so the cave must supply the level's squares.
        // compile lets cave appear only before the first part, so the order is fixed.
        if (!L.cave_made()) {
            fail("a whole-map part needs a cave");
        }
        p.whole = true;
        // The file still gets a size for this part, but no terrain follows it. Checks that need
        // real bounds test whole instead.
        p.xsize = p.ysize = 1;
        p.halign = p.valign = 1;
    } else {
        p.halign = pick(a.get("h", "center"), h, "horizontal placement");
        p.valign = pick(a.get("v", "center"), v, "vertical placement");
    }
    // From here cur_part returns the new part; pointers to earlier parts may no longer hold.
    L.parts.push_back(p);
}

// Runs at endmap and turns the drawn rows into terrain codes, with records for the marks. From
// then on active_part lets other statements use the part.
void finish_map(part &p) {
    if (p.rows.empty()) {
        fail("an empty map");
    }
    size_t width = 0;
    // The longest row sets the width, so rows need not be padded in the source.
    for (auto &r : p.rows) {
        width = std::max(width, r.size());
    }
    p.xsize = int(width);
    p.ysize = int(p.rows.size());
    if (p.ysize > 21) {
        fail("a map taller than 21 rows");
    }
    int xs, ys;
    part_origin(p, &xs, &ys);
    // Columns 1 to 79 are usable: a left-placed map starts at 3, so 77 columns fit (3 + 77 = 80)
    // and 78 do not.
    if (xs < 1 || xs + p.xsize > 80) {
        fail("the map does not fit across the level where its placement puts it");
    }
    if (ys < 0 || ys + p.ysize > 21) {
        fail("the map does not fit down the level where its placement puts it");
    }
    for (int y = 0; y < p.ysize; y++) {
        std::string row = p.rows[size_t(y)];
        // Short rows are filled with blanks, which map_char_terrain reads as stone.
        row.resize(width, ' ');
        for (int x = 0; x < p.xsize; x++) {
            char c = row[size_t(x)];
            int t;
            // marks that stand for floor with a feature on it
            if (c == '<' || c == '>') {
                t = 24;
                std::string r;
                put8(r, x);
                put8(r, y);
                // The comparison gives 1 for < (up) and 0 for >, as in stair_record.
                put8(r, c == '<');
                p.stairs.push_back(r);
            } else if (c == '0') {
                t = 24;
                std::string r;
                // Same bytes as object_record gives for a boulder with nothing else set: no name,
                // "of" at -1, spe at -127, chance 100.
                put32(r, 0);
                put32(r, -1);
                put16(r, object_by_name("boulder"));
                put16(r, -127);
                put8(r, x);
                put8(r, y);
                put8(r, 100);
                put8(r, def_oc_syms[shipped_objects[object_by_name("boulder")].class_code]);
                put8(r, 0);
                put8(r, 0);
                put16(r, 0);
                put32(r, 0);
                p.objects.push_back(r);
            } else if (c == '^') {
                t = 24;
                std::string r;
                put8(r, x);
                put8(r, y);
                // Chance 100, then the kind, in the order of trap_record.
                put8(r, 100);
                put8(r, 13); // a hole
                p.traps.push_back(r);
            } else if (c == '{') {
                t = 24;
                std::string r;
                put8(r, x);
                put8(r, y);
                p.fountains.push_back(r);
            } else {
                t = map_char_terrain(c);
                if (t < 0) {
                    fail(std::string("unknown map character '") + c + "'");
                }
            }
            // Each square adds exactly one code, marks included, so the list matches xsize times
            // ysize. The file stores no row breaks and depends on that.
            p.terrain.push_back(t);
        }
    }
}

void statement_places(args &a) {
    part *p = active_part("places");
    // Needs the list's name and at least one place, so an empty list cannot arise.
    if (a.bare.size() < 2 || !a.kv.empty()) {
        fail("places NAME x,y ...");
    }
    if (p->places.size() >= MAX_LIST) {
        fail("more than 10 place lists in one part");
    }
    std::string name = a.bare[0];
    if (p->place_index.count(name)) {
        fail("a second place list named " + name);
    }
    std::vector<position> list;
    for (size_t i = 1; i < a.bare.size(); i++) {
        if (list.size() >= MAX_LIST) {
            fail("more than 10 places in one list");
        }
        std::vector<std::string> c = commas(a.bare[i]);
        if (c.size() != 2) {
            fail("not a place: " + a.bare[i]);
        }
        position q{to_int(c[0], "x"), to_int(c[1], "y")};
        // Places in a list must be plain squares; codes such as any are not taken here, since
        // to_int wants numbers.
        if (q.x < 0 || q.y < 0 || (!p->whole && (q.x >= p->xsize || q.y >= p->ysize))) {
            fail("place outside its map part: " + a.bare[i]);
        }
        list.push_back(q);
    }
    for (auto &b : a.bare) {
        a.used[b] = true;
    }
    // The index is the size before the push, which is where the new list lands. Swapping these two
    // lines would make every name point one list too far.
    p->place_index[name] = int(p->places.size());
    p->places.push_back(list);
}

std::string region_like(args &a, int kind, const std::string &name) {
    // Read before the box, because it decides which bounds parse_box applies to both boxes.
    bool absolute = a.flag("abs");
    box in = parse_box(take_pos(a, "area"), absolute);
    box out{0, 0, 0, 0};
    bool has_out = a.has("not");
    if (has_out) {
        out = parse_box(a.get("not"), absolute);
    }
    std::string r;
    put8(r, in.x1);
    put8(r, in.y1);
    put8(r, in.x2);
    put8(r, in.y2);
    if (has_out) {
        put8(r, out.x1);
        put8(r, out.y1);
        put8(r, out.x2);
        put8(r, out.y2);
    } else {
        // an absolute box in column 0, which is never a square of play, excludes nothing
        put8(r, 0);
        put8(r, 0);
        put8(r, 0);
        put8(r, 0);
    }
    put8(r, absolute);
    // Says whether the exclusion box is absolute. Without "not" it must be 1: zeros read relative
    // to the part would exclude the part's own top left square.
    put8(r, absolute || !has_out);
    put8(r, kind);
    put8(r, 0);
    // The 16 fixed bytes end with the length of the name, which an lregion uses for its
    // destination and an area leaves empty.
    put32(r, int64_t(name.size()));
    return r + name;
}

void statement_area(args &a) {
    part *p = active_part("area");
    if (p->nareas >= MAX_LIST) {
        fail("more than 10 areas in one part");
    }
    if (a.bare.empty()) {
        fail("area NAME x1,y1,x2,y2");
    }
    std::string name = a.bare[0];
    a.used[name] = true;
    // With the name gone the box becomes the first bare word, where region_like looks for it.
    a.bare.erase(a.bare.begin());
    if (p->area_index.count(name)) {
        fail("a second area named " + name);
    }
    // The index must equal the record's place in p->areas, so the record is added in the same
    // statement and nowhere else.
    p->area_index[name] = p->nareas++;
    add(p->areas, region_like(a, 0, ""));
    a.done();
}

void statement_lregion(args &a) {
    part *p = active_part("lregion");
    // kind has no default here: a missing one gives an empty string, which pick refuses.
    int kind = pick(a.get("kind"), LREGIONS, "region kind");
    std::string dest = a.get("dest");
    if (kind == 2 && dest.empty()) {
        fail("a portal region needs dest=LEVEL");
    }
    std::string rec = region_like(a, kind, dest);
    a.done();
    add(p->lregions, rec);
    p->nlregions++;
}

void statement_region(args &a) {
    part *p = active_part("region");
    box b = parse_box(take_pos(a, "region"), false);
    int kind = pick(a.get("kind", "ordinary"), ROOM_KINDS, "room kind");
    int lit = lit_of(a.get("lit", "random"));
    bool irregular = a.flag("irregular");
    if (a.flag("prefilled")) {
        // Prefilled shifts the kind past the end of ROOM_KINDS: a temple, 10, becomes 45.
        kind += 35;
    }
    a.done();
    std::string r;
    put8(r, b.x1);
    put8(r, b.y1);
    put8(r, b.x2);
    put8(r, b.y2);
    put8(r, kind);
    put8(r, lit);
    put8(r, irregular);
    add(p->regions, r);
}

void statement_door(args &a) {
    need_context("door");
    int state = pick(a.get("state", "random"), DOOR_STATES, "door state");
    if (a.flag("trapped")) {
        // Covers both none (0) and random (-1), where the bit below would have no door to describe
        // or would be lost among bits already set.
        if (state <= 0) {
            fail("only a door that is there can be trapped");
        }
        // A locked, trapped door becomes 8 + 16 = 24.
        state |= 0x10;
    }
    int key = to_int(a.get("key", "0"), "key");
    // In a rooms level a door is given by wall and place along it, not by coordinates. Both forms
    // are six bytes, but the fields differ, so the level kind decides how they are read.
    if (L.kind == 1) {
        static const std::map<std::string, int> walls = {
            {"top", 1}, {"bottom", 2}, {"right", 4}, {"left", 8}, {"random", -1}};
        int wall = pick(a.get("wall", "random"), walls, "wall");
        std::string ps = a.get("pos", "random");
        int pos = ps == "random" ? -1 : to_int(ps, "pos");
        int secret = 0;
        if (a.has("secret")) {
            static const std::map<std::string, int> s = {{"yes", 1}, {"no", 0}, {"random", -1}};
            secret = pick(a.get("secret"), s, "secret");
        }
        a.done();
        std::string r;
        put8(r, wall);
        put8(r, pos);
        put8(r, secret);
        put8(r, state);
        put16(r, key);
        add(cur_room()->doors, r);
        return;
    }
    position p = parse_pos(take_pos(a, "door"), false);
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put8(r, state);
    put8(r, 0);
    put16(r, key);
    add(cur_part()->doors, r);
}

void statement_drawbridge(args &a) {
    need_context("drawbridge");
    // need_context also succeeds in a rooms level that has a room, so the kind has to be tested
    // separately.
    if (L.kind != 2) {
        fail("drawbridges belong to maze levels");
    }
    position p = parse_pos(take_pos(a, "drawbridge"), false);
    static const std::map<std::string, int> dirs = {
        {"north", 0}, {"south", 1}, {"east", 2}, {"west", 3}};
    int dir = pick(a.get("dir"), dirs, "direction");
    bool open = a.flag("open");
    a.done();
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put8(r, dir);
    put8(r, open);
    add(cur_part()->drawbridges, r);
}

void statement_mazewalk(args &a) {
    need_context("mazewalk");
    if (L.kind != 2) {
        fail("mazewalks belong to maze levels");
    }
    position p = parse_pos(take_pos(a, "mazewalk"), false);
    static const std::map<std::string, int> dirs = {
        {"up", 1}, {"down", 2}, {"right", 4}, {"left", 8}};
    int dir = pick(a.get("dir"), dirs, "direction");
    a.done();
    // Counts up before the test, so the 50th walk passes and the 51st fails.
    if (++L.walks > MAX_WALKS) {
        fail("more than 50 mazewalks");
    }
    std::string r;
    put8(r, p.x);
    put8(r, p.y);
    put8(r, dir);
    add(cur_part()->walks, r);
}

void statement_box(args &a, std::vector<std::string> &list, const char *what) {
    // Takes boxes relative to the part. The caller chooses the list, which is how nodig and
    // nophase share this code.
    box b = parse_box(take_pos(a, what), false);
    a.done();
    std::string r;
    put8(r, b.x1);
    put8(r, b.y1);
    put8(r, b.x2);
    put8(r, b.y2);
    add(list, r);
}

void statement_room(args &a) {
    if (L.kind != 1) {
        fail("room belongs to a rooms level");
    }
    lroom r;
    r.name = a.get("name");
    r.parent = a.get("in");
    if (!r.parent.empty()) {
        // Only rooms already read are searched, so a parent must come before its subrooms and a
        // room cannot be its own parent.
        const lroom *par = nullptr;
        for (auto &o : L.rooms) {
            if (o.name == r.parent) {
                par = &o;
            }
        }
        if (!par) {
            fail("no earlier room named " + r.parent);
        }
        // Subrooms are counted by the parent's name each time, before the new room is added.
        int subs = 0;
        for (auto &o : L.rooms) {
            subs += o.parent == r.parent;
        }
        if (subs >= MAX_SUBROOMS) {
            fail("more than 24 subrooms in one room");
        }
    }
    std::string at = a.get("at", "random");
    if (at != "random") {
        std::vector<std::string> c = commas(at);
        if (c.size() != 2) {
            fail("at=X,Y or at=random");
        }
        r.x = c[0] == "random" ? -1 : to_int(c[0], "x");
        r.y = c[1] == "random" ? -1 : to_int(c[1], "y");
        // Only a room of its own is placed on the 5 by 5 grid. For a subroom the numbers are not
        // held to 1..5.
        if (r.parent.empty() &&
            ((r.x != -1 && (r.x < 1 || r.x > 5)) || (r.y != -1 && (r.y < 1 || r.y > 5)))) {
            fail("a room's grid cell runs 1..5");
        }
    }
    std::string size = a.get("size", "random");
    if (size != "random") {
        std::vector<std::string> c = commas(size);
        if (c.size() != 2) {
            fail("size=W,H or size=random");
        }
        // Width and height go together: unlike at and place, a single side cannot be "random",
        // because to_int refuses the word.
        r.w = to_int(c[0], "width");
        r.h = to_int(c[1], "height");
        if (r.w < 1 || r.h < 1 || r.w > 75 || r.h > 17) {
            fail("room size out of range");
        }
    }
    std::string place = a.get("place", "random");
    if (place != "random") {
        static const std::map<std::string, int> h = {{"left", 1}, {"center", 3}, {"right", 5}};
        static const std::map<std::string, int> v = {{"top", 1}, {"center", 3}, {"bottom", 5}};
        std::vector<std::string> c = commas(place);
        if (c.size() != 2) {
            fail("place=H,V or place=random");
        }
        r.xalign = c[0] == "random" ? -1 : pick(c[0], h, "placement");
        r.yalign = c[1] == "random" ? -1 : pick(c[1], v, "placement");
    }
    r.kind = pick(a.get("kind", "ordinary"), ROOM_KINDS, "room kind");
    // The scale differs from chance_of: 0, the default, means the room is always made, and 100 is
    // not accepted.
    r.chance = to_int(a.get("chance", "0"), "chance");
    if (r.chance < 0 || r.chance > 99) {
        fail("a room's chance runs 0 (always) .. 99");
    }
    r.lit = lit_of(a.get("lit", "random"));
    r.filled = a.flag("filled");
    a.done();
    // The room is added only after every check, and statements that follow go to it through
    // cur_room.
    L.rooms.push_back(r);
}

void statement_corridor(args &a) {
    if (L.kind != 1) {
        fail("corridor belongs to a rooms level");
    }
    std::string rec;
    if (a.flag("random")) {
        // A first byte of -1 marks the random form. Five zeros fill the record to the six bytes
        // that two ends take, as no length is stored.
        put8(rec, -1);
        for (int i = 0; i < 5; i++) {
            put8(rec, 0);
        }
    } else {
        if (a.bare.size() != 2) {
            fail("corridor ROOM:WALL:N ROOM:WALL:N, or corridor random");
        }
        static const std::map<std::string, int> walls = {
            {"top", 1}, {"bottom", 2}, {"right", 4}, {"left", 8}};
        for (int end = 0; end < 2; end++) {
            std::string s = a.bare[size_t(end)];
            a.used[s] = true;
            // Only the second end may be missing. It keeps its three bytes, so the record's size
            // does not change.
            if (end == 1 && s == "none") {
                put8(rec, -1);
                put8(rec, 0);
                put8(rec, 0);
                continue;
            }
            std::vector<std::string> c;
            std::string cur;
            for (char ch : s) {
                if (ch == ':') {
                    c.push_back(cur);
                    cur.clear();
                } else {
                    cur += ch;
                }
            }
            c.push_back(cur);
            if (c.size() != 3) {
                fail("a corridor end is ROOM:WALL:N");
            }
            // Rooms are named by index from 0 in source order, not by name, so a corridor has to
            // come after both rooms it joins.
            int room = to_int(c[0], "room index");
            if (room < 0 || room >= int(L.rooms.size())) {
                fail("no room of that index");
            }
            put8(rec, room);
            put8(rec, pick(c[1], walls, "wall"));
            put8(rec, to_int(c[2], "door number"));
        }
    }
    a.done();
    if (L.corridors.size() >= MAX_COUNT) {
        fail("more than 127 corridors");
    }
    L.corridors.push_back(rec);
}

void statement_classes(args &a, bool monsters) {
    // In a maze cur_part cannot be null here, since compile calls active_part before this.
    std::string &dest = L.kind == 1 ? (monsters ? L.monclasses : L.objclasses)
                                    : (monsters ? cur_part()->monclasses : cur_part()->objclasses);
    if (L.kind == 1 && !L.rooms.empty()) {
        fail("class lists of a rooms level come before the rooms");
    }
    for (auto &b : a.bare) {
        a.used[b] = true;
        if (b.size() != 1 || !(monsters ? is_monclass_symbol(b[0]) : is_objclass_symbol(b[0]))) {
            fail("not a class symbol: " + b);
        }
        // Appends, so a second statement extends the list. The order matters, because class=list:j
        // refers to these entries by index.
        dest += b;
    }
    if (dest.size() > MAX_LIST) {
        fail("more than 10 classes in one list");
    }
}

// A content record for the current room or part.
void statement_content(const std::string &kw, args &a) {
    // This call guarantees that the one of r and p chosen below is not null; the other stays null
    // and is never touched, as each conditional evaluates only its own side.
    need_context(kw.c_str());
    bool in_room = in_room_context();
    lroom *r = in_room ? cur_room() : nullptr;
    part *p = in_room ? nullptr : cur_part();
    if (kw == "monster") {
        add(in_room ? r->monsters : p->monsters, monster_record(a, in_room));
    } else if (kw == "object") {
        add(in_room ? r->objects : p->objects, object_record(a, in_room));
    } else if (kw == "gold") {
        add(in_room ? r->gold : p->gold, gold_record(a, in_room));
    } else if (kw == "engrave") {
        add(in_room ? r->engravings : p->engravings, engraving_record(a, in_room));
    } else if (kw == "trap") {
        add(in_room ? r->traps : p->traps, trap_record(a, in_room));
    } else if (kw == "altar") {
        add(in_room ? r->altars : p->altars, altar_record(a, in_room));
    } else if (kw == "fountain") {
        add(in_room ? r->fountains : p->fountains, spot_record(a, "fountain", in_room));
    } else if (kw == "stair") {
        add(in_room ? r->stairs : p->stairs, stair_record(a, "stair", in_room));
    } else if (kw == "sink" || kw == "pool") {
        // A maze map draws these as terrain, the pool with P and the sink with K, so only rooms
        // take them as statements.
        if (!in_room) {
            fail(kw + " belongs to a room; a maze map draws it");
        }
        add(kw == "sink" ? r->sinks : r->pools, spot_record(a, kw.c_str(), true));
    } else if (kw == "ladder") {
        if (in_room) {
            fail("ladders belong to maze levels");
        }
        // Ladders use the stair layout but have their own list.
        add(p->ladders, stair_record(a, "ladder", false));
    } else if (kw == "nodig" || kw == "nophase") {
        if (in_room) {
            fail(kw + " belongs to maze levels");
        }
        statement_box(a, kw == "nodig" ? p->nodig : p->nophase, kw.c_str());
    }
}

// ---- output

void put_list(std::string &out, const std::vector<std::string> &list, bool reversed) {
    put8(out, int(list.size()));
    // Reverses the order of whole records, not of their bytes. encode asks for it with rooms and
    // not with parts.
    if (reversed) {
        for (size_t i = list.size(); i-- > 0;) {
            out += list[i];
        }
    } else {
        for (auto &r : list) {
            out += r;
        }
    }
}

void put_classes(std::string &out, const std::string &c) {
    put8(out, int(c.size()));
    out += c;
}

void put_text16(std::string &out, const std::string &s) {
    put16(out, int(s.size()));
    out += s;
}

// Writes L in the file's fixed order with nothing to mark the fields, so any change in order,
// width or count changes the format. Call it only after compile has returned.
std::string encode() {
    std::string out;
    const uint32_t words4[4] = {VERSION_WORD, FEATURE_WORD, CONFIG_WORD1, CONFIG_WORD2};
    // The same four words that open the dungeon file, lowest byte first, 16 bytes in all.
    for (uint32_t w : words4) {
        put32(out, w);
    }
    put8(out, L.kind);
    for (int b : L.cave) {
        put8(out, b);
    }
    put32(out, L.flags);
    // statement_message keeps this at 255 or less, so one byte holds it.
    put8(out, int(L.message.size()));
    out += L.message;
    if (L.kind == 1) {
        put_classes(out, L.objclasses);
        put_classes(out, L.monclasses);
        put8(out, int(L.rooms.size()));
        for (auto &r : L.rooms) {
            put_text16(out, r.name);
            put_text16(out, r.parent);
            // Ten one-byte values; the -1 that means random is stored as FF.
            for (int v :
                 {r.x, r.y, r.w, r.h, r.xalign, r.yalign, r.kind, r.chance, r.lit, r.filled}) {
                put8(out, v);
            }
            for (auto *list : {&r.doors, &r.stairs, &r.altars, &r.fountains, &r.sinks, &r.pools,
                               &r.traps, &r.monsters, &r.objects, &r.gold, &r.engravings}) {
                put_list(out, *list, true);
            }
        }
        put8(out, int(L.corridors.size()));
        for (auto &c : L.corridors) {
            out += c;
        }
        // A rooms level ends after its corridors. What follows is written for a maze only.
        return out;
    }
    put8(out, L.fill);
    put8(out, int(L.parts.size()));
    for (auto &p : L.parts) {
        put8(out, p.halign);
        put8(out, p.valign);
        put8(out, p.xsize);
        put8(out, p.ysize);
        // For a whole-map part the size bytes are followed at once by the region lists, and no
        // square is written.
        if (!p.whole) {
            for (int t : p.terrain) {
                put8(out, t);
            }
        }
        put_list(out, p.lregions, false);
        put_list(out, p.areas, false);
        put_classes(out, p.objclasses);
        put8(out, int(p.places.size()));
        // All list lengths come first, then the x values and y values of each list. Lists of 2 and
        // 1 places give: 2, 2, 1, x x, y y, x, y.
        for (auto &l : p.places) {
            put8(out, int(l.size()));
        }
        for (auto &l : p.places) {
            for (auto &q : l) {
                put8(out, q.x);
            }
            for (auto &q : l) {
                put8(out, q.y);
            }
        }
        put_classes(out, p.monclasses);
        // The order of these lists is part of the format; each starts with its count, even when
        // that is 0.
        for (auto *list : {&p.regions, &p.doors, &p.drawbridges, &p.walks, &p.nodig, &p.nophase,
                           &p.ladders, &p.stairs, &p.altars, &p.fountains, &p.traps, &p.monsters,
                           &p.objects, &p.gold, &p.engravings}) {
            put_list(out, *list, false);
        }
    }
    return out;
}

// The statements that check every word they are given themselves; null for any other.
void (*own_checked_statement(const std::string &kw))(args &) {
    // A statement listed here must call done itself, because compile moves on to the next line
    // without doing so.
    static const struct {
        const char *kw;
        void (*run)(args &);
    } statements[] = {
        {"area", statement_area},
        {"lregion", statement_lregion},
        {"region", statement_region},
        {"door", statement_door},
        {"drawbridge", statement_drawbridge},
        {"mazewalk", statement_mazewalk},
        {"room", statement_room},
        {"corridor", statement_corridor},
    };
    for (const auto &st : statements) {
        if (kw == st.kw) {
            return st.run;
        }
    }
    return nullptr;
}

void compile(std::istream &in) {
    std::string line;
    bool in_map = false;
    while (std::getline(in, line)) {
        // Counted before any test, so blank lines and map rows count too and fail reports the
        // right line.
        g_line++;
        // main opens the source in binary mode, so a carriage return would otherwise end up as an
        // unknown map character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Map rows bypass split: there blanks and # are terrain, not separators and comments.
        if (in_map) {
            // map rows are taken as drawn; a row of "endmap" alone closes the map
            std::string t = line;
            // Trims a copy just for the endmap test; the row itself keeps its blanks, which count
            // towards the map's width.
            while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) {
                t.pop_back();
            }
            size_t lead = t.find_first_not_of(" \t");
            if (lead != std::string::npos && t.substr(lead) == "endmap") {
                finish_map(*cur_part());
                in_map = false;
                continue;
            }
            // A tab has no fixed width in columns, so it is refused with its own message before
            // the character test.
            if (line.find('\t') != std::string::npos) {
                fail("a tab in a map row");
            }
            for (char c : line) {
                // Checking here names the row at fault, while finish_map runs only at endmap. The
                // null byte is tested apart because strchr also finds the string's terminator.
                if (map_char_terrain(c) < 0 && (c == '\0' || !std::strchr("<>0^{", c))) {
                    fail(std::string("unknown map character '") + c + "'");
                }
            }
            cur_part()->rows.push_back(line);
            continue;
        }
        std::vector<word> w = split(line);
        if (w.empty()) {
            continue;
        }
        // A line that begins with key=value has no keyword. The empty string matches no statement
        // and ends in the error at the bottom.
        const std::string kw = w[0].has_value ? "" : w[0].key;
        // Handled before the test of L.kind, since this is the statement that sets it.
        if (kw == "rooms" || kw == "maze") {
            statement_kind(w);
            continue;
        }
        if (!L.kind) {
            fail("the first line must say rooms or maze");
        }
        args a = make_args(w, 1);
        if (kw == "message") {
            statement_message(a);
        } else if (kw == "flags") {
            statement_flags(a);
        } else if (kw == "cave") {
            // Parts rely on the cave being known, so it cannot be added once a part or room
            // exists.
            if (!L.parts.empty() || !L.rooms.empty()) {
                fail("cave comes before the first part");
            }
            statement_cave(a);
        } else if (kw == "part") {
            // Only the last part can be without a map, so checking it whenever a new one starts
            // covers all but the final part, which is checked after the loop.
            if (cur_part() && !cur_part()->whole && cur_part()->terrain.empty()) {
                fail("the part before has no map");
            }
            statement_part(a);
        } else if (kw == "map") {
            part *p = cur_part();
            // Rows left from an earlier map show that this part was already drawn.
            if (!p || p->whole || !p->rows.empty()) {
                fail("map belongs once to each part that is not whole");
            }
            // From the next line on, text is taken as map rows until endmap.
            in_map = true;
        } else if (kw == "objclasses" || kw == "monclasses") {
            if (L.kind == 2) {
                (void)active_part(kw.c_str());
            }
            statement_classes(a, kw == "monclasses");
        } else if (kw == "places") {
            statement_places(a);
        } else if (auto *own = own_checked_statement(kw)) {
            // These statements, and the content ones below, have already called done, hence the
            // continue past the call at the end of the loop.
            own(a);
            continue;
        } else if (kw == "monster" || kw == "object" || kw == "gold" || kw == "engrave" ||
                   kw == "trap" || kw == "altar" || kw == "fountain" || kw == "stair" ||
                   kw == "sink" || kw == "pool" || kw == "ladder" || kw == "nodig" ||
                   kw == "nophase") {
            statement_content(kw, a);
            continue;
        } else {
            fail("unknown statement: " + (kw.empty() ? w[0].key + "=" : kw));
        }
        a.done();
    }
    // At the end of the source an open map still has its rows but no terrain, so this comes first
    // and gives the clearer message.
    if (in_map) {
        fail("map without endmap");
    }
    if (!L.kind) {
        fail("an empty level");
    }
    if (L.kind == 2) {
        if (L.parts.empty()) {
            fail("a maze level needs at least one part");
        }
        // Catches the last part, which had no later part statement to check it.
        for (auto &p : L.parts) {
            if (!p.whole && p.terrain.empty()) {
                fail("a part without its map");
            }
        }
    }
    if (L.kind == 1 && L.rooms.empty()) {
        fail("a rooms level needs at least one room");
    }
}

} // namespace

int main(int argc, char **argv) {
    // A wrong call returns 2; a fault in the source or a failed read or write returns 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s source.lvl output.lev\n", argv[0]);
        return 2;
    }
    g_file = argv[1];
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    compile(in);
    g_line = 0;
    std::string bytes = encode();
    // The bytes go to a neighbouring file first, so a failed write does not touch an output from
    // an earlier run.
    std::string tmp = std::string(argv[2]) + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "wb");
    // fclose is part of the test because buffered bytes may reach the disk only then, and a full
    // disk would show up no sooner.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f)) {
        std::perror(tmp.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    // The output gets its real name only once it is complete. If that fails, the temporary file is
    // removed.
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::perror(argv[2]);
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
