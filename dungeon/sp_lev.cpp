// Special-level files: the whole file is read and checked first, so that a damaged file is
// refused before anything is drawn; then the level is built from it in the order the file
// gives, with the position, class and alignment codes resolved as the records say.
#include "dungeon/sp_lev.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/version.h"
#include "society/pray.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// What a load leaves behind for the rest of the program sits in these globals. reset_state empties
// lregions and lev_message once the file has been read whole and accepted; take_level_regions and
// load_common then fill them. A refused file therefore leaves both as the previous load set them.
std::vector<lev_region> lregions;
std::string lev_message;
// A permutation of the three alignment masks, carried over from load to load and shuffled again by
// load_common. Alignment codes -1, -2 and -3 index it, so within one level these three codes stand
// for three different alignments.
int8_t ralign[3] = {AM_CHAOTIC, AM_NEUTRAL, AM_LAWFUL};
// Marks with 1 the squares that draw_part has set from a map part. maze1xy keeps off marked
// squares and build_maze_level counts them to learn how much maze is left to stock; load_special
// clears it before building.
uint8_t sp_map[COLNO][ROWNO];
// The reason the last load_special refused a file. It stays empty when the member could not be
// opened or its version was refused, so a false return with an empty text is a different case from
// a damaged file.
char sp_load_error[128];

namespace {

// ---- the records of a level file, as read

struct spot_rec {
    // Coordinates here are codes as much as positions. Outside a room, get_location reads x >= 0
    // as an offset into the current part, -1 to -10 as a list of random places with y choosing the
    // entry, -11 as a placement area chosen by y, and anything lower as a random square of the
    // part. Inside a room, get_room_loc reads a negative value as a random one.
    int8_t x, y;
};
struct stair_rec {
    int8_t x, y, up;
};
struct altar_rec {
    // shrine is 0 for a bare altar, 1 for a shrine, 2 for a shrine whose priest is made with the
    // last argument of priestini true, and -1 for a coin toss between 0 and 1.
    int8_t x, y, align, shrine;
};
struct trap_rec {
    // chance is a percentage, tested against rn2(100): 100 makes the trap each time and 0 makes
    // none.
    int8_t x, y, chance, kind;
};
struct gold_rec {
    int8_t x, y;
    // An amount of -1 stands for a random sum from 1 to 200.
    int32_t amount;
};
struct engr_rec {
    int8_t x, y, type;
    std::string text;
};
// A species of -1 asks for a random member of the class. In peaceful and asleep, -1 leaves the
// monster as it was made, while 0 and 1 overwrite the state. An align of -12 selects the plain
// creation path in create_monster; other codes go through mk_roamer.
struct mon_rec {
    int16_t species;
    int8_t align, x, y, chance, cls, appear_kind, peaceful, asleep;
    std::string name, appear;
};
// Several fields hold a value meaning "leave as made": corpse -1, spe -127, curse 0. A corpse of
// -2 draws a random species. containment 2 makes the object the current container and 1 puts it
// into that container, so a container's record must come before those of its contents. Bit 0x01 of
// flags lights the object and bit 0x02 buries it.
struct obj_rec {
    int32_t corpse;
    int16_t otype, spe;
    int8_t x, y, chance, cls, containment, curse;
    uint32_t flags;
    std::string name;
};
// wall is one bit: 1 above the floor, 2 below, 4 to the right, 8 to the left. In wall, pos, secret
// and state alike, -1 means that create_door draws the value.
struct room_door_rec {
    int8_t wall, pos, secret, state;
    int16_t key;
};
struct door_rec {
    int8_t x, y, state;
    int16_t key;
};
struct bridge_rec {
    int8_t x, y, dir, open;
};
struct walk_rec {
    int8_t x, y, dir;
};
struct box_rec {
    int8_t x1, y1, x2, y2;
};
struct region_rec {
    int8_t x1, y1, x2, y2, kind, lit, irregular;
};
// A square is drawn from the box `in` and refused when it falls in the box `out`. in_abs and
// out_abs tell whether the box already holds level coordinates; when zero, the part's origin is
// added.
struct area_rec {
    box_rec in, out;
    int8_t in_abs, out_abs, kind;
    std::string name;
};
// A room with an empty parent is built from the top level, the others by way of their parent's
// subrooms list. chance is the percentage for keeping the room's kind; 0 keeps it without a draw.
struct room_rec {
    std::string name, parent;
    int8_t x, y, w, h, xalign, yalign, kind, chance, lit, filled;
    std::vector<room_door_rec> doors;
    std::vector<stair_rec> stairs;
    std::vector<altar_rec> altars;
    std::vector<spot_rec> fountains, sinks, pools;
    std::vector<trap_rec> traps;
    std::vector<mon_rec> monsters;
    std::vector<obj_rec> objects;
    std::vector<gold_rec> gold;
    std::vector<engr_rec> engravings;
    std::vector<int> subrooms; // indexes of its subroom records
    room *built = nullptr;
};
struct corridor_rec {
    int8_t src_room, src_wall, src_door, dest_room, dest_wall, dest_door;
};
struct part_rec {
    int8_t halign, valign, xsize, ysize;
    // Set by place_part when the record stands for the whole cave instead of a drawn map; such a
    // part has no terrain bytes in the file, so terrain stays empty.
    bool whole = false;
    // The part's squares row by row: square (x, y) is at y * xsize + x.
    std::vector<int8_t> terrain;
    std::vector<area_rec> lregions, areas;
    std::string robjects, rmonst;
    // The lists of random places, one inner vector for each list. take_part_lists copies them into
    // rloc_x and rloc_y and shuffles each list there.
    std::vector<std::vector<spot_rec>> places;
    std::vector<region_rec> regions;
    std::vector<door_rec> doors;
    std::vector<bridge_rec> bridges;
    std::vector<walk_rec> walks;
    std::vector<box_rec> nodig, nophase;
    std::vector<stair_rec> ladders, stairs;
    std::vector<altar_rec> altars;
    std::vector<spot_rec> fountains;
    std::vector<trap_rec> traps;
    std::vector<mon_rec> monsters;
    std::vector<obj_rec> objects;
    std::vector<gold_rec> gold;
    std::vector<engr_rec> engravings;
};
// The whole file in memory, filled by read_file before the level is touched. kind 1 uses the rooms
// members and kind 2 the maze members; the other group keeps its defaults.
struct sp_file {
    int kind = 0;
    lev_init init{};
    uint32_t flags = 0;
    std::string message;
    // rooms level
    std::string robjects, rmonst;
    std::vector<room_rec> rooms;
    std::vector<corridor_rec> corridors;
    // maze level
    int8_t fill = 0;
    int numpart = 0;
    std::vector<part_rec> parts;
};

// ---- reading the bytes, every count and length bounded

struct reader {
    // A cursor over bytes owned by the caller, which must outlive the reader. pos stays at or
    // below n, since it moves after need has approved the step or, for the version stamp, after
    // the same test.
    const uint8_t *p;
    size_t n, pos = 0;
    std::string why;

    // Keeps the first reason given, so a caller further up that fails too cannot hide the original
    // cause. Returning false lets a check be written as `return fail(...)`.
    bool fail(const char *what) {
        if (why.empty()) {
            why = what;
        }
        return false;
    }
    bool need(size_t k) {
        // The subtraction cannot wrap because pos does not pass n. Written as pos + k > n, the sum
        // could wrap for a huge k and let the read through.
        if (n - pos < k) {
            return fail("the file ends too soon");
        }
        return true;
    }
    bool s8(int8_t *v) {
        if (!need(1)) {
            return false;
        }
        *v = int8_t(p[pos++]);
        return true;
    }
    bool u8(uint8_t *v) {
        if (!need(1)) {
            return false;
        }
        *v = p[pos++];
        return true;
    }
    // The low byte comes first: bytes 0x2C 0x01 give 300, and 0xFF 0xFF gives -1 through the cast
    // to a signed type. The value does not depend on the byte order of the machine.
    bool s16(int16_t *v) {
        if (!need(2)) {
            return false;
        }
        *v = int16_t(uint16_t(p[pos] | (p[pos + 1] << 8)));
        pos += 2;
        return true;
    }
    bool s32(int32_t *v) {
        if (!need(4)) {
            return false;
        }
        // Put together in an unsigned word so that shifting the fourth byte into the top bit is
        // well defined; the sign appears in the final cast. Bytes FE FF FF FF give -2.
        uint32_t w = 0;
        for (int i = 0; i < 4; i++) {
            w |= uint32_t(p[pos + size_t(i)]) << (8 * i);
        }
        pos += 4;
        *v = int32_t(w);
        return true;
    }
    // Passes over filler bytes, with the same bound check as a read so that a file cut off inside
    // the filler is refused as well.
    bool skip(size_t k) {
        if (!need(k)) {
            return false;
        }
        pos += k;
        return true;
    }
    bool text(int32_t len, std::string *out) {
        // The sign is tested before the length is turned into a size_t, where -1 would become an
        // enormous count.
        if (len < 0 || len > SP_MAX_TEXT) {
            return fail("a text longer than the game allows");
        }
        if (!need(size_t(len))) {
            return false;
        }
        out->assign(reinterpret_cast<const char *>(p + pos), size_t(len));
        pos += size_t(len);
        // Texts are handed on later with c_str(), where a zero byte would silently cut them short;
        // a text holding one is refused here.
        if (out->find('\0') != std::string::npos) {
            return fail("a text holding a zero byte");
        }
        return true;
    }
    // A count byte of a list, at most max.
    bool count(int max, int *out) {
        int8_t c;
        if (!s8(&c)) {
            return false;
        }
        // The count is a signed byte, so a stored 0x80 reads as -128 and is refused rather than
        // taken for 128. On failure *out is left alone.
        if (c < 0 || c > max) {
            return fail("a list longer than the game allows");
        }
        *out = c;
        return true;
    }
};

// Codes 0, 1, 2 and 4 are masks, 3 and 7 are relative to the hero, -1 to -3 index ralign and -11
// is random. Monsters may also go below -11, which create_monster needs for its -12 case; an altar
// may not.
bool valid_align(int code, bool monster) {
    return code == 0 || code == 1 || code == 2 || code == 3 || code == 4 || code == 7 ||
           (code >= -3 && code <= -1) || code == -11 || (monster && code <= -11);
}

// -1 is accepted as "no kind given". The shop kinds follow RM_SHOP_BASE without a gap, so one
// upper bound covers ordinary, special and shop rooms.
bool valid_room_kind(int kind) {
    return kind == -1 || (kind >= 0 && kind < RM_SHOP_BASE + NUM_SHOP_TYPES);
}

// Negative values pass because they are codes that record_class resolves later; only a symbol has
// to name a class already known.
bool valid_monclass(int c) {
    return c < 0 || def_char_to_monclass(char(c)) != MAXMCLASSES;
}

bool valid_objclass(int c) {
    return c < 0 || def_char_to_objclass(char(c)) != MAXOCLASSES;
}

// Stricter than the class field of a record: a code or a zero is refused, because these lists are
// what the codes point into and a zero in robjects or rmonst means "no entry". The bound
// SP_MAX_LIST is the size of those arrays, and take_classes copies without a check of its own.
bool read_classes(reader &r, std::string *out, bool monsters) {
    int n;
    if (!r.count(SP_MAX_LIST, &n)) {
        return false;
    }
    out->clear();
    for (int i = 0; i < n; i++) {
        int8_t c;
        if (!r.s8(&c)) {
            return false;
        }
        if (c <= 0 || !(monsters ? valid_monclass(c) : valid_objclass(c))) {
            return r.fail("an unknown class symbol");
        }
        *out += char(c);
    }
    return true;
}

// Reads a count byte and then that many records through `one`, which returns false with the reason
// already in the reader. The limit of 127 is the largest value of the signed count byte. After a
// failure the list may be partly filled, which does no harm because the callers give up the whole
// file.
template <typename T, typename F> bool read_list(reader &r, std::vector<T> *out, F one) {
    int n;
    if (!r.count(127, &n)) {
        return false;
    }
    out->clear();
    for (int i = 0; i < n; i++) {
        T rec{};
        if (!one(r, rec)) {
            return false;
        }
        out->push_back(std::move(rec));
    }
    return true;
}

bool read_spot(reader &r, spot_rec &s) {
    return r.s8(&s.x) && r.s8(&s.y);
}
bool read_stair(reader &r, stair_rec &s) {
    return r.s8(&s.x) && r.s8(&s.y) && r.s8(&s.up);
}
bool read_altar(reader &r, altar_rec &a) {
    if (!(r.s8(&a.x) && r.s8(&a.y) && r.s8(&a.align) && r.s8(&a.shrine))) {
        return false;
    }
    if (!valid_align(a.align, false) || a.shrine < -1 || a.shrine > 2) {
        return r.fail("an altar of no known alignment");
    }
    return true;
}
bool read_trap(reader &r, trap_rec &t) {
    if (!(r.s8(&t.x) && r.s8(&t.y) && r.s8(&t.chance) && r.s8(&t.kind))) {
        return false;
    }
    if (t.kind < 0 || t.kind >= TRAPNUM) {
        return r.fail("an unknown trap");
    }
    return true;
}
bool read_gold(reader &r, gold_rec &g) {
    // Two filler bytes stand between the coordinates and the amount, which puts the amount at
    // offset 4 of the record.
    return r.s8(&g.x) && r.s8(&g.y) && r.skip(2) && r.s32(&g.amount);
}
bool read_engr(reader &r, engr_rec &e) {
    int32_t len;
    // The length of the text comes before the engraving's type, but the text itself follows the
    // fixed part and its three filler bytes, so len is kept until the type has been checked.
    if (!(r.s8(&e.x) && r.s8(&e.y) && r.skip(2) && r.s32(&len) && r.s8(&e.type) && r.skip(3))) {
        return false;
    }
    if (e.type < ENGR_DUST || e.type > HEADSTONE) {
        return r.fail("an unknown engraving");
    }
    return r.text(len, &e.text);
}
bool read_monster(reader &r, mon_rec &m) {
    int32_t nlen, alen;
    // Both text lengths lead the record while the texts trail it, the name first and the
    // appearance second. The order of this chain is the layout of the file; moving a read shifts
    // all that follow it.
    if (!(r.s32(&nlen) && r.s32(&alen) && r.s16(&m.species) && r.s8(&m.align) && r.s8(&m.x) &&
          r.s8(&m.y) && r.s8(&m.chance) && r.s8(&m.cls) && r.s8(&m.appear_kind) &&
          r.s8(&m.peaceful) && r.s8(&m.asleep) && r.skip(2))) {
        return false;
    }
    // record_species indexes mons and mvitals with this number without testing the upper end, so
    // the range has to be settled here.
    if (m.species < -1 || m.species >= NUM_SPECIES) {
        return r.fail("a monster of no known species");
    }
    if (!valid_monclass(m.cls) || !valid_align(m.align, true) || m.peaceful < -1 ||
        m.peaceful > 1 || m.asleep < -1 || m.asleep > 1) {
        return r.fail("a monster record out of range");
    }
    return (nlen == 0 || r.text(nlen, &m.name)) && (alen == 0 || r.text(alen, &m.appear));
}
bool read_object(reader &r, obj_rec &o) {
    int32_t nlen;
    if (!(r.s32(&nlen) && r.s32(&o.corpse) && r.s16(&o.otype) && r.s16(&o.spe) && r.s8(&o.x) &&
          r.s8(&o.y) && r.s8(&o.chance) && r.s8(&o.cls) && r.s8(&o.containment) && r.s8(&o.curse) &&
          r.skip(2))) {
        return false;
    }
    int32_t fl;
    if (!r.s32(&fl)) {
        return false;
    }
    o.flags = uint32_t(fl);
    // Type 0 is refused while -1 stands for a random type of the class. Keeping spe within -127 to
    // 127 lets create_object narrow it to int8_t without changing it.
    if (o.otype < -1 || o.otype == 0 || o.otype >= NUM_OBJECTS || o.corpse < -2 ||
        o.corpse >= NUM_SPECIES || o.spe < -127 || o.spe > 127 || !valid_objclass(o.cls) ||
        o.curse < 0 || o.curse > 3) {
        return r.fail("an object record out of range");
    }
    return nlen == 0 || r.text(nlen, &o.name);
}
bool read_box(reader &r, box_rec &b) {
    return r.s8(&b.x1) && r.s8(&b.y1) && r.s8(&b.x2) && r.s8(&b.y2);
}
bool read_area(reader &r, area_rec &a) {
    int8_t unused;
    int32_t len;
    if (!(read_box(r, a.in) && read_box(r, a.out) && r.s8(&a.in_abs) && r.s8(&a.out_abs) &&
          r.s8(&a.kind) && r.s8(&unused) && r.s32(&len))) {
        // A false return here needs no reason of its own: the read that failed has already stored
        // one.
        return false;
    }
    return len == 0 || r.text(len, &a.name);
}

bool read_room(reader &r, room_rec &rm) {
    int16_t len;
    // A length of zero or less means no text, so the name stays empty. For the parent just below,
    // empty is what marks a top-level room.
    if (!r.s16(&len) || (len > 0 && !r.text(len, &rm.name))) {
        return false;
    }
    if (!r.s16(&len) || (len > 0 && !r.text(len, &rm.parent))) {
        return false;
    }
    if (!(r.s8(&rm.x) && r.s8(&rm.y) && r.s8(&rm.w) && r.s8(&rm.h) && r.s8(&rm.xalign) &&
          r.s8(&rm.yalign) && r.s8(&rm.kind) && r.s8(&rm.chance) && r.s8(&rm.lit) &&
          r.s8(&rm.filled))) {
        return false;
    }
    // A width or height is a positive size or -1 for a random one; 0 is refused because build_room
    // would work out a floor that ends before it begins.
    if (!valid_room_kind(rm.kind) || rm.lit < -1 || rm.lit > 1 || rm.chance < 0 ||
        rm.chance > 100 || rm.w == 0 || rm.h == 0 || rm.w < -1 || rm.h < -1) {
        return r.fail("a room record out of range");
    }
    auto door = [](reader &rd, room_door_rec &d) {
        if (!(rd.s8(&d.wall) && rd.s8(&d.pos) && rd.s8(&d.secret) && rd.s8(&d.state) &&
              rd.s16(&d.key))) {
            return false;
        }
        // The wall must be a single bit or -1. create_door panics on another value, so a bad one
        // is stopped while the file is still being read.
        if (d.wall != -1 && d.wall != 1 && d.wall != 2 && d.wall != 4 && d.wall != 8) {
            return rd.fail("a door on no wall");
        }
        if (d.secret < -1 || d.secret > 1 || d.state < -1 || d.state > 0x1F) {
            return rd.fail("a door record out of range");
        }
        return true;
    };
    // The order of the lists is their order in the file. The && chain stops at the first damaged
    // list, before the next would be read from the wrong place.
    bool ok = read_list(r, &rm.doors, door) && read_list(r, &rm.stairs, read_stair) &&
              read_list(r, &rm.altars, read_altar) && read_list(r, &rm.fountains, read_spot) &&
              read_list(r, &rm.sinks, read_spot) && read_list(r, &rm.pools, read_spot) &&
              read_list(r, &rm.traps, read_trap) && read_list(r, &rm.monsters, read_monster) &&
              read_list(r, &rm.objects, read_object) && read_list(r, &rm.gold, read_gold) &&
              read_list(r, &rm.engravings, read_engr);
    if (!ok) {
        return false;
    }
    // a rooms level stores each list last record first; the loader works from its first
    // element, so the lists are turned round to the order they are used in
    auto turn = [](auto &v) { std::reverse(v.begin(), v.end()); };
    turn(rm.doors);
    turn(rm.stairs);
    turn(rm.altars);
    turn(rm.fountains);
    turn(rm.sinks);
    turn(rm.pools);
    turn(rm.traps);
    turn(rm.monsters);
    turn(rm.objects);
    turn(rm.gold);
    turn(rm.engravings);
    return true;
}

// Where a map part lands: xstart and ystart, from the previous part's when the alignment says
// so; false when it cannot lie on the map.
bool place_part(const part_rec &p, bool cave, int *xs, int *ys, bool *whole) {
    // An alignment without a case leaves *xs as the previous part set it. Were x_maze_max 78 and
    // xsize 20, halign 2 would give (78 - 20 - 2) / 4 + 2 = 16, halign 3 gives 30, halign 4 gives
    // (174 - 6) / 4 + 2 = 44 and halign 5 gives 57; the step to odd numbers below makes them 17,
    // 31, 45 and 57.
    switch (p.halign) {
    case 1:
        *xs = 3;
        break;
    case 2:
        *xs = (x_maze_max - p.xsize - 2) / 4 + 2;
        break;
    case 3:
        *xs = (x_maze_max - p.xsize - 2) / 2 + 2;
        break;
    case 4:
        *xs = (3 * (x_maze_max - p.xsize) - 6) / 4 + 2;
        break;
    case 5:
        *xs = x_maze_max - p.xsize - 1;
        break;
    default:
        break;
    }
    switch (p.valign) {
    case 1:
        *ys = 3;
        break;
    case 3:
        *ys = (y_maze_max - p.ysize - 2) / 2 + 2;
        break;
    case 5:
        *ys = y_maze_max - p.ysize - 1;
        break;
    default:
        break;
    }
    // Parts start on odd coordinates because the maze's passages run on odd columns and rows. An
    // even start would put the part's edges out of step with the maze around it.
    if (!(*xs % 2)) {
        (*xs)++;
    }
    if (!(*ys % 2)) {
        (*ys)++;
    }
    *whole = false;
    // A part that sticks out is moved by 2 so that its row stays odd. Were ROWNO 21, a part 20
    // high at row 3 would end at 23, move to row 1 and end exactly at 21. A part as high as the
    // map can lie at row 0 alone, and is put there.
    if (*ys < 0 || *ys + p.ysize > ROWNO) {
        *ys += *ys <= 0 ? 2 : -2;
        if (p.ysize == ROWNO) {
            *ys = 0;
        }
        if (*ys < 0 || *ys + p.ysize > ROWNO) {
            return false;
        }
    }
    // In a cave level a size of at most 1 by 1 means the whole map. The width checks below are
    // skipped, since place_and_draw_part then sets origin and size itself.
    if (cave && p.xsize <= 1 && p.ysize <= 1) {
        *whole = true;
        return true;
    }
    // Column 0 is refused as an origin, and the right edge may reach COLNO but not pass it.
    // draw_part relies on this, as it writes level.cells without a bounds check.
    return p.xsize >= 1 && p.ysize >= 1 && *xs >= 1 && *xs + p.xsize <= COLNO;
}

// xs and ys carry the origin from one part to the next, because a part may inherit it, and walks
// carries the running total of mazewalks. Placement is worked out while reading so that a part
// that cannot fit is refused before the level is drawn on.
bool read_part(reader &r, part_rec &p, bool cave, int *xs, int *ys, int *walks) {
    if (!(r.s8(&p.halign) && r.s8(&p.valign) && r.s8(&p.xsize) && r.s8(&p.ysize))) {
        return false;
    }
    if (!place_part(p, cave, xs, ys, &p.whole)) {
        return r.fail("a map part that does not fit on the level");
    }
    if (!p.whole) {
        size_t n = size_t(p.xsize) * size_t(p.ysize);
        // One check covers the whole map, so the loop below can take its bytes straight from the
        // buffer.
        if (!r.need(n)) {
            return false;
        }
        for (size_t i = 0; i < n; i++) {
            int8_t t = int8_t(r.p[r.pos++]);
            if (t < 0 || t > TER_MAX) {
                return r.fail("a square of no known terrain");
            }
            p.terrain.push_back(t);
        }
    }
    auto lregion = [](reader &rd, area_rec &a) {
        if (!read_area(rd, a)) {
            return false;
        }
        // Seven kinds are known, 0 to 6. This test applies to the level regions alone; the
        // placement areas read next share the record layout but their kind is not looked at.
        if (a.kind < 0 || a.kind > 6) {
            return rd.fail("a level region of no known kind");
        }
        return true;
    };
    if (!read_list(r, &p.lregions, lregion)) {
        return false;
    }
    int n;
    if (!r.count(SP_MAX_LIST, &n)) {
        return false;
    }
    for (int i = 0; i < n; i++) {
        area_rec a;
        if (!read_area(r, a)) {
            return false;
        }
        p.areas.push_back(a);
    }
    if (!read_classes(r, &p.robjects, false)) {
        return false;
    }
    int m;
    if (!r.count(SP_MAX_LIST, &m)) {
        return false;
    }
    // All the list lengths are stored first and the lists follow, each with its x values together
    // and then its y values. Lengths 2 and 1 are thus followed by x0 x1 y0 y1 for the first list
    // and x0 y0 for the second.
    std::vector<int> lens;
    for (int k = 0; k < m; k++) {
        int c;
        if (!r.count(SP_MAX_LIST, &c)) {
            return false;
        }
        lens.push_back(c);
    }
    for (int k = 0; k < m; k++) {
        std::vector<spot_rec> list(static_cast<size_t>(lens[size_t(k)]));
        for (auto &s : list) {
            if (!r.s8(&s.x)) {
                return false;
            }
        }
        for (auto &s : list) {
            if (!r.s8(&s.y)) {
                return false;
            }
        }
        p.places.push_back(list);
    }
    if (!read_classes(r, &p.rmonst, true)) {
        return false;
    }
    auto region = [](reader &rd, region_rec &g) {
        if (!(rd.s8(&g.x1) && rd.s8(&g.y1) && rd.s8(&g.x2) && rd.s8(&g.y2) && rd.s8(&g.kind) &&
              rd.s8(&g.lit) && rd.s8(&g.irregular))) {
            return false;
        }
        // 35 added to a kind marks a room that comes already stocked, so it is taken off before
        // the kind is judged. valid_room_kind lets -1 through, which a region may not have, hence
        // the extra test for a negative kind.
        int kind = g.kind >= 35 ? g.kind - 35 : g.kind;
        if (!valid_room_kind(kind) || kind < 0 || g.lit < -1 || g.lit > 1) {
            return rd.fail("a region record out of range");
        }
        return true;
    };
    auto door = [](reader &rd, door_rec &d) {
        int8_t unused;
        if (!(rd.s8(&d.x) && rd.s8(&d.y) && rd.s8(&d.state) && rd.s8(&unused) && rd.s16(&d.key))) {
            return false;
        }
        if (d.state < -1 || d.state > 0x1F) {
            return rd.fail("a door record out of range");
        }
        return true;
    };
    auto bridge = [](reader &rd, bridge_rec &b) {
        return rd.s8(&b.x) && rd.s8(&b.y) && rd.s8(&b.dir) && rd.s8(&b.open);
    };
    auto walk = [](reader &rd, walk_rec &w) {
        if (!(rd.s8(&w.x) && rd.s8(&w.y) && rd.s8(&w.dir))) {
            return false;
        }
        // Unlike a room's door, a mazewalk has no random direction; build_maze_level panics on a
        // value outside these four.
        if (w.dir != 1 && w.dir != 2 && w.dir != 4 && w.dir != 8) {
            return rd.fail("a mazewalk in no known direction");
        }
        return true;
    };
    if (!(read_list(r, &p.regions, region) && read_list(r, &p.doors, door) &&
          read_list(r, &p.bridges, bridge) && read_list(r, &p.walks, walk))) {
        return false;
    }
    *walks += int(p.walks.size());
    // The limit is on the level's total and not on one part's, because the walks of the parts are
    // gathered in one walklist and carried out together at the end.
    if (*walks > SP_MAX_WALKS) {
        return r.fail("more mazewalks than the game allows");
    }
    // What is left of the part, in file order. create_part_contents later uses the last seven
    // lists in this same order.
    return read_list(r, &p.nodig, read_box) && read_list(r, &p.nophase, read_box) &&
           read_list(r, &p.ladders, read_stair) && read_list(r, &p.stairs, read_stair) &&
           read_list(r, &p.altars, read_altar) && read_list(r, &p.fountains, read_spot) &&
           read_list(r, &p.traps, read_trap) && read_list(r, &p.monsters, read_monster) &&
           read_list(r, &p.objects, read_object) && read_list(r, &p.gold, read_gold) &&
           read_list(r, &p.engravings, read_engr);
}

bool read_file(reader &r, sp_file &f) {
    uint8_t vbytes[VERSION_STAMP_SIZE];
    if (!r.need(VERSION_STAMP_SIZE)) {
        return false;
    }
    // Copies from the start of the buffer, which is right because nothing has been read before the
    // stamp and pos is still 0. load_special judges the version before it comes here.
    std::memcpy(vbytes, r.p, VERSION_STAMP_SIZE);
    r.pos += VERSION_STAMP_SIZE;
    int8_t kind;
    if (!r.s8(&kind)) {
        return false;
    }
    if (kind != 1 && kind != 2) {
        return r.fail("not a level file of a known kind");
    }
    f.kind = kind;
    // Eight bytes are read although seven are used: init[1] is passed over when the structure is
    // filled below.
    int8_t init[8];
    for (auto &b : init) {
        if (!r.s8(&b)) {
            return false;
        }
    }
    f.init = lev_init{init[0], init[2], init[3], init[4] != 0, init[5] != 0, init[6], init[7] != 0};
    // The terrain and light are checked only for a cave, since mkmap is not called when style is 0
    // and the values then have no effect.
    if (f.init.style && (f.init.fg < 0 || f.init.fg > TER_MAX || f.init.bg < 0 ||
                         f.init.bg > TER_MAX || f.init.lit < -1 || f.init.lit > 1)) {
        return r.fail("a cave of no known terrain");
    }
    int32_t fl;
    uint8_t mlen;
    // The message length is an unsigned byte, so it can reach 255 before text() compares it with
    // SP_MAX_TEXT.
    if (!r.s32(&fl) || !r.u8(&mlen) || !r.text(mlen, &f.message)) {
        return false;
    }
    f.flags = uint32_t(fl);
    if (kind == 1) {
        if (!read_classes(r, &f.robjects, false) || !read_classes(r, &f.rmonst, true)) {
            return false;
        }
        int nrooms;
        if (!r.count(127, &nrooms)) {
            return false;
        }
        for (int i = 0; i < nrooms; i++) {
            room_rec rm;
            if (!read_room(r, rm)) {
                return false;
            }
            f.rooms.push_back(std::move(rm));
        }
        // subrooms are linked to the first room of their parent's name
        int tops = 0, subs = 0;
        // Room indexes are stored rather than pointers, in the order of the file. The first room
        // with the wanted name is taken when several share it. A room whose parent matches no name
        // joins no list, is not counted in subs, and is not built.
        for (size_t i = 0; i < f.rooms.size(); i++) {
            room_rec &rm = f.rooms[i];
            if (rm.parent.empty()) {
                tops++;
                continue;
            }
            for (room_rec &par : f.rooms) {
                if (par.name == rm.parent) {
                    if (par.subrooms.size() >= SP_MAX_SUBS) {
                        return r.fail("more subrooms in one room than the game allows");
                    }
                    par.subrooms.push_back(int(i));
                    subs++;
                    break;
                }
            }
        }
        // Both counts are held to the same limit separately, so a level may have that many top
        // rooms and that many subrooms.
        if (tops > SP_MAX_ROOMS || subs > SP_MAX_ROOMS) {
            return r.fail("more rooms than the game allows");
        }
        int ncorr;
        if (!r.count(127, &ncorr)) {
            return false;
        }
        for (int i = 0; i < ncorr; i++) {
            corridor_rec c;
            if (!(r.s8(&c.src_room) && r.s8(&c.src_wall) && r.s8(&c.src_door) &&
                  r.s8(&c.dest_room) && r.s8(&c.dest_wall) && r.s8(&c.dest_door))) {
                return false;
            }
            auto wall_ok = [](int w) { return w == 1 || w == 2 || w == 4 || w == 8; };
            // A negative source room stands for "join the rooms by the usual rules" and carries no
            // walls worth checking. Otherwise the source wall must be one of the four bits, and
            // the destination is checked when it names a room.
            if (c.src_room >= 0 &&
                (!wall_ok(c.src_wall) || c.src_room >= SP_MAX_ROOMS ||
                 (c.dest_room >= 0 && (!wall_ok(c.dest_wall) || c.dest_room >= SP_MAX_ROOMS)))) {
                return r.fail("a corridor between no known walls");
            }
            f.corridors.push_back(c);
        }
    } else {
        if (!r.s8(&f.fill)) {
            return false;
        }
        // -1 asks for the maze pattern that build_maze_level works out; other values are a terrain
        // spread over the whole background.
        if (f.fill < -1 || f.fill > TER_MAX) {
            return r.fail("a background of no known terrain");
        }
        int8_t p;
        if (!r.s8(&p)) {
            return false;
        }
        // Stored before the range test because load_special prints it in its panic message and
        // sp_check_bytes hands it to its caller, even when it is refused.
        f.numpart = p;
        if (p <= 0 || p > SP_MAX_PARTS) {
            // load_special compares the reason with this exact word to choose a panic over an
            // ordinary refusal. Changing the text here means changing it there.
            return r.fail("numpart");
        }
        // The first part starts from (3, 3), the same origin that reset_state gives the loader.
        int xs = 3, ys = 3, walks = 0;
        for (int i = 0; i < p; i++) {
            part_rec part;
            if (!read_part(r, part, f.init.style != 0, &xs, &ys, &walks)) {
                return false;
            }
            f.parts.push_back(std::move(part));
        }
    }
    // The bytes must come out even. Leftover bytes mean that a count or length was not what the
    // writer meant, so they are treated as damage.
    if (r.pos != r.n) {
        return r.fail("the file holds more than a level");
    }
    version_stamp stamp;
    version_stamp_from_bytes(vbytes, &stamp);
    (void)stamp;
    return true;
}

// ---- the loader's state while a level is built

int xstart, ystart, xsize, ysize;
// The random classes that the codes -1 to -10 of object and monster records point into. A zero
// entry means that the list was shorter, and the class is then drawn freely.
char robjects[SP_MAX_LIST], rmonst[SP_MAX_LIST];
// The first index is the list and the second the place in it; -1 in either coordinate marks an
// unused entry, which get_location answers with false.
int8_t rloc_x[SP_MAX_LIST][SP_MAX_LIST], rloc_y[SP_MAX_LIST][SP_MAX_LIST];
std::vector<area_rec> rarea;
std::vector<walk_rec> walklist;
// The container that later records with containment 1 go into. It stays the same until another
// record has containment 2 or a new level is loaded.
object *container_obj;
// Indexed by room number: 0 leaves the room alone, 1 has fill_room stock it, 2 tells fill_room
// that it comes stocked. Set by make_part_regions, read by fill_part_rooms and cleared for each
// part.
int8_t fill_mark[(MAXNROFROOMS + 1) * 2];

// Forgets the previous level. Filling the int8_t arrays with byte -1 gives each element the value
// -1, their "unused" mark. sp_map and fill_mark are not cleared here; load_special and
// take_part_lists see to them.
void reset_state() {
    std::memset(robjects, 0, sizeof robjects);
    std::memset(rmonst, 0, sizeof rmonst);
    std::memset(rloc_x, -1, sizeof rloc_x);
    std::memset(rloc_y, -1, sizeof rloc_y);
    rarea.clear();
    walklist.clear();
    container_obj = nullptr;
    lregions.clear();
    lev_message.clear();
    xstart = 3;
    ystart = 3;
    xsize = ysize = 0;
}

int random_lit() {
    // Deeper levels are darker. At depth 1 rnd(2) is below 11 in both cases, so 76 of 77 rooms are
    // lit; at depth 20 rnd(21) is below 11 in 10 of 21 cases, which gives about 47 in 100. Depth 0
    // still draws from 1, as the 1 is added first.
    return rnd(1 + std::abs(depth(&u.level_now))) < 11 && rn2(77) ? 1 : 0;
}

// The alignment mask an alignment code names.
int align_code_mask(int code) {
    // The hero's alignment that codes 3 and 7 are measured against: 3 gives the mask of this one
    // and 7 that of a different one picked by noncoalignment.
    const int start = u.align_base[1];
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 4:
        return code;
    case 3:
        return align_to_mask(start);
    case 7:
        return align_to_mask(noncoalignment(start));
    case -1:
    case -2:
    case -3:
        // Code -1 reads ralign[0] and code -3 reads ralign[2]. The cases above keep the index
        // within 0 to 2.
        return ralign[-code - 1];
    default:
        return induced_align(80);
    }
}

void load_common(const sp_file &f) {
    // ralign is shuffled at every load
    int i = rn2(3);
    // One of three entries goes to the end, then a coin toss orders the other two: 3 times 2 gives
    // the six orders the same chance.
    std::swap(ralign[i], ralign[2]);
    if (rn2(2)) {
        std::swap(ralign[0], ralign[1]);
    }
    level.flags.maze_level = f.kind == 2;
    if (f.init.style) {
        // A copy is changed because the file is const; a light of -1 must become 0 or 1 before
        // mkmap sees it.
        lev_init init = f.init;
        if (init.lit < 0) {
            init.lit = static_cast<int8_t>(rn2(2));
        }
        mkmap(&init);
    }
    // The bits of the file switch flags on and switch none off, so a flag that was set before the
    // load remains set.
    level_flags &lf = level.flags;
    if (f.flags & 0x01) {
        lf.no_teleport = 1;
    }
    if (f.flags & 0x02) {
        lf.hard_floor = 1;
    }
    if (f.flags & 0x04) {
        lf.no_magic_mapping = 1;
    }
    if (f.flags & 0x08) {
        lf.short_sighted = 1;
    }
    if (f.flags & 0x10) {
        lf.arboreal = 1;
    }
    if (f.flags & 0x20) {
        lf.spooky = 1;
    }
    if (f.flags & 0x40) {
        lf.lethe = 1;
    }
    lev_message = f.message;
}

// Copies the symbols without a closing zero and shuffles just the part it filled. Entries past the
// list's length keep what they held. The length was bounded by read_classes, and `into` must have
// room for SP_MAX_LIST entries.
void take_classes(const std::string &list, char *into) {
    for (size_t i = 0; i < list.size(); i++) {
        into[i] = list[i];
    }
    sp_lev_shuffle(into, nullptr, int(list.size()));
}

// ---- creating what the records name

// The class the record's code names: a symbol, an entry of the random class list, or -1 for a
// random monster.
int record_class(const mon_rec &m) {
    int cls = -1; // random
    if (m.cls >= 0) {
        cls = def_char_to_monclass(char(m.cls));
    } else if (m.cls > -11) {
        // Code -3 reads rmonst[2]. A zero there means the level's list had no such entry, and the
        // class stays random, as it does for codes of -11 and below.
        char c = rmonst[-m.cls - 1];
        cls = c ? def_char_to_monclass(c) : -1;
    }
    if (cls == MAXMCLASSES) {
        panic("create_monster: unknown monster class '%c'", m.cls);
    }
    return cls;
}

// A dwarvish or gnomish hero finds the Mines' folk undead, or his enemies in their place.
int mines_inhabitant(int id) {
    switch (id) {
    case PM_DWARF:
        return PM_DWARF_ZOMBIE;
    case PM_DWARF_LORD:
        return PM_DWARF_MUMMY;
    case PM_DWARF_KING:
        return PM_WAR_ORC;
    case PM_GNOME:
        return PM_GNOME_ZOMBIE;
    case PM_GNOME_LORD:
        return PM_GNOME_MUMMY;
    case PM_GNOMISH_WIZARD:
        return PM_ORC_SHAMAN;
    case PM_GNOME_KING:
        return PM_OGRE;
    default:
        return id;
    }
}

// The species of the record's monster into `pm` (null: a random one); false when no monster
// is made at all, its unique species being dead.
bool record_species(const mon_rec &m, int cls, species **pm) {
    *pm = nullptr;
    // With a random class the species in the record is not looked at; *pm stays null and the
    // creating call chooses.
    if (cls < 0) {
        return true;
    }
    if (m.species < 0) {
        *pm = mkclass(cls, 0x10200);
        return true;
    }
    int id = m.species;
    // Tested on the hero's race, so that the folk who would be the hero's own kin are swapped. The
    // swap comes before the tests for dead species, which must judge the monster that will really
    // appear.
    if (In_mines(&u.level_now) && (urace.malenum == PM_DWARF || urace.malenum == PM_GNOME)) {
        id = mines_inhabitant(id);
    }
    // A unique monster that is dead must not return in another shape, so the whole record is
    // dropped. An ordinary species that is gone is replaced instead: *pm becomes null below and a
    // random monster takes its place.
    if ((mons[id].geno & BIRTH_UNIQUE) && (mvitals[id].mvflags & VITALS_EXTINCT)) {
        return false;
    }
    *pm = (mvitals[id].mvflags & VITALS_GONE) ? nullptr : &mons[id];
    return true;
}

// Where the monster goes: in its room, or outside rooms on ground it can stand on, moved
// beside a monster already there; false when no place is found.
bool record_monster_spot(const mon_rec &m, const species *pm, room *croom, int8_t *x, int8_t *y) {
    *x = m.x;
    *y = m.y;
    if (croom) {
        get_room_loc(x, y, croom);
    } else {
        int classes = DRY;
        if (pm) {
            const int id = monsndx(pm);
            // Eels are kept to water, fire elementals and salamanders may also stand in lava, and
            // other swimmers may be on land or in water. Monsters without these traits, and random
            // ones whose species is not known yet, are put on dry ground.
            if ((pm->flags1 & BODY_SWIMS) || id == PM_FIRE_ELEMENTAL || id == PM_SALAMANDER) {
                if (pm->mlet == S_EEL) {
                    classes = WET;
                } else if (id == PM_FIRE_ELEMENTAL || id == PM_SALAMANDER) {
                    classes = DRY | HOT;
                } else {
                    classes = DRY | WET;
                }
            }
        }
        if (!get_location(x, y, classes)) {
            return false;
        }
    }
    // A buried monster does not hold its square. When enexto finds nothing near, the coordinates
    // are left as they were and the creation call gets the occupied square.
    monster *there = level.monster_grid[*x][*y];
    if (there && !there->buried) {
        map_pos cc;
        if (enexto(&cc, *x, *y, pm)) {
            *x = cc.x;
            *y = cc.y;
        }
    }
    return true;
}

// A mimic of the record takes the look of the furniture or object its appearance text names.
void disguise_record_mimic(const mon_rec &m, monster *mtmp, int x, int y) {
    const char *text = m.appear.c_str();
    switch (m.appear_kind) {
    case 1: {
        int i;
        // The text must equal a symbol's explanation exactly. When no entry matches, i ends at
        // MAXPCHARS, the mismatch is reported and the mimic keeps the look it was made with.
        for (i = 0; i < MAXPCHARS; i++) {
            if (defsyms[i].explanation && !std::strcmp(defsyms[i].explanation, text)) {
                break;
            }
        }
        if (i < MAXPCHARS) {
            mtmp->appearance_kind = 1;
            mtmp->appearance = uint32_t(i);
        } else {
            impossible("create_monster: can't find feature \"%s\"", text);
        }
        break;
    }
    case 2: {
        int i;
        // Starts at 1, so object 0 is not a look a mimic can be given by name; the same number is
        // refused as an object type by read_object.
        for (i = 1; i < NUM_OBJECTS; i++) {
            const char *n = obj_descr[objects[i].name_index].name;
            if (n && !std::strcmp(n, text)) {
                break;
            }
        }
        if (i < NUM_OBJECTS) {
            mtmp->appearance_kind = 2;
            mtmp->appearance = uint32_t(i);
        } else {
            impossible("create_monster: can't find object \"%s\"", text);
        }
        break;
    }
    case 0:
        impossible("create_monster: mon has an appearance, \"%s\", but no type", text);
        break;
    default:
        impossible("create_monster: unimplemented mon appear type [%d,\"%s\"]", m.appear_kind,
                   text);
        break;
    }
    // A mimic posing as something that stops sight must block it from now on, so the question is
    // asked once the new appearance is in place.
    if (does_block(x, y, &level.cells[x][y])) {
        block_point(x, y);
    }
}

// Draws the chance, settles class, alignment, species and square in turn, and then makes the
// monster. Name, disguise, temper and sleep come after creation, because each of them corrects
// what the creating call chose by itself.
void create_monster(const mon_rec &m, room *croom) {
    // rn2(100) gives 0 to 99, so a chance of 30 lets the 30 values 0 to 29 through.
    if (rn2(100) >= m.chance) {
        return;
    }
    const int cls = record_class(m);
    const int amask = align_code_mask(m.align);
    species *pm = nullptr;
    int8_t x = 0, y = 0;
    if (!record_species(m, cls, &pm) || !record_monster_spot(m, pm, croom, &x, &y)) {
        return;
    }
    monster *mtmp;
    // Any code other than -12 gives the monster an alignment of its own by way of mk_roamer, where
    // a peaceful of -1 counts as hostile at first. With -12, a species in the range of hero roles
    // becomes a player-like monster and the rest come from makemon.
    if (m.align != -12) {
        mtmp = mk_roamer(pm, mask_to_align(amask), x, y, m.peaceful > 0);
    } else if (pm && monsndx(pm) >= PM_ARCHEOLOGIST && monsndx(pm) <= PM_WIZARD) {
        mtmp = mk_mplayer(pm, x, y, false);
    } else {
        mtmp = makemon(pm, x, y, 0);
    }
    if (!mtmp) {
        return;
    }
    if (!m.name.empty()) {
        // The returned pointer replaces the old one: naming may hand back another monster
        // structure, and the lines below must work on that one.
        mtmp = christen_monst(mtmp, m.name.c_str());
    }
    if (!m.appear.empty() && mtmp->form->mlet == S_MIMIC) {
        disguise_record_mimic(m, mtmp, x, y);
    }
    if (m.peaceful >= 0) {
        mtmp->peaceful = m.peaceful ? 1 : 0;
        // Must follow the change of temper, since the alignment value of killing the monster
        // depends on whether it is peaceful.
        set_malign(mtmp);
    }
    if (m.asleep >= 0) {
        mtmp->asleep = m.asleep ? 1 : 0;
    }
}

// Makes the object on the floor first and then bends it to the record: enchantment, curse,
// species, egg timer, name, container, contents, light and burial. The order matters, for the egg
// needs its final species, and an object bound for a container leaves through an early return.
void create_object(const obj_rec &o, room *croom) {
    if (rn2(100) >= o.chance) {
        return;
    }
    int8_t x = o.x, y = o.y;
    if (croom) {
        get_room_loc(&x, &y, croom);
    } else if (!get_location(&x, &y, DRY)) {
        return;
    }
    // A c of 0 means any class. It comes from a class code of -11 or lower, or from an entry that
    // robjects does not have; code -2 reads robjects[1]. The record's type is then ignored.
    char c = 0; // random class
    if (o.cls >= 0) {
        c = char(o.cls);
    } else if (o.cls > -11) {
        c = robjects[-o.cls - 1];
    }
    const bool artif = o.name.empty();
    object *otmp;
    if (!c) {
        otmp = mkobj_at(0, x, y, artif);
    } else {
        int oclass = def_char_to_objclass(c);
        if (o.otype == -1) {
            if (oclass == MAXOCLASSES) {
                panic("create_object:  unexpected object class '%c'", c);
            }
            // Coins on the floor go through mkgold and are fetched back with g_at, so that the
            // steps below act on the pile that lies there. Coins that belong to a container are
            // made like other objects.
            if (oclass == COIN_CLASS && !o.containment) {
                (void)mkgold(0, x, y);
                otmp = g_at(x, y);
            } else {
                otmp = mkobj_at(oclass, x, y, artif);
            }
        } else {
            otmp = mksobj_at(o.otype, x, y, true, artif);
        }
    }
    if (!otmp) {
        return;
    }
    if (o.spe != -127) {
        otmp->enchantment = static_cast<int8_t>(o.spe);
    }
    switch (o.curse) {
    case 1:
        bless(otmp);
        break;
    case 2:
        // Clearing both states gives a plainly uncursed object, whatever the random creation had
        // chosen.
        unbless(otmp);
        uncurse(otmp);
        break;
    case 3:
        curse(otmp);
        break;
    default:
        break;
    }
    if (o.corpse != -1) {
        // The species of a corpse, statue or egg bears on its weight, so the weight is worked out
        // again straight after.
        otmp->species = o.corpse == -2 ? rndmonnum() : o.corpse;
        otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    }
    // The hatching timer depends on the species, which may have changed above or changes here on
    // the spiders' level. An egg of a dead species loses its timer; another living one gets it set
    // anew.
    if (otmp->kind == EGG) {
        if (In_spiders(&u.level_now)) {
            otmp->species = PM_GIANT_SPIDER;
            otmp->age = monstermoves;
        }
        if (otmp->species >= 0 && otmp->species < NUM_SPECIES) {
            if (dead_species(otmp->species, true)) {
                (void)stop_timer(TT_HATCH_EGG, otmp); // the egg will never hatch
            } else {
                attach_egg_hatch_timeout(otmp);
            }
        }
    }
    if (!o.name.empty()) {
        otmp = oname(otmp, o.name.c_str());
    }
    if (o.containment == 1) {
        if (container_obj) {
            // The object was created on the floor and must be taken off it before it joins the
            // container, or it would hang in two lists. The container's weight is then brought up
            // to date, and the return skips stacking, lighting and burial.
            remove_object(otmp);
            (void)add_to_container(container_obj, otmp);
            container_weight(container_obj);
            return;
        }
        impossible("create_object: no container");
    } else if (o.containment == 2) {
        // Empties what random creation put in, so that the box holds just what the following
        // records place there.
        delete_contents(otmp);
        container_obj = otmp;
    } else if (o.containment) {
        impossible("containment type %d?", o.containment);
    }
    // Applies to statues whose record names no species. A throwaway monster of that species is
    // made at (0, 0), off the map, its belongings are moved into the statue, and it is removed
    // again.
    if (otmp->kind == STATUE && o.corpse == -1 &&
        on_level(&u.level_now, &dungeon_topology.medusa_level) && otmp->species >= 0 &&
        otmp->species < NUM_SPECIES) {
        // a statue of Medusa's victim holds what the victim carried
        int sp = otmp->species;
        monster *was = makemon(&mons[sp], 0, 0, 0);
        // A species proof against stoning cannot have been turned to stone by Medusa, so another
        // is drawn until one fits or makemon returns null.
        while (was && stone_proof_species(sp)) {
            mongone(was);
            sp = rndmonnum();
            was = makemon(&mons[sp], 0, 0, 0);
        }
        if (was) {
            otmp->species = monsndx(was->form);
            // Each pass takes the first object out of the inventory, which is what brings the loop
            // to its end. The worn mask is cleared first, as nothing in a statue is being worn.
            while (object *obj = was->inventory) {
                obj->worn_mask = 0;
                obj_extract_self(obj);
                (void)add_to_container(otmp, obj);
            }
            otmp->total_weight = static_cast<uint32_t>(weight(otmp));
            mongone(was);
        }
    }
    // Stacking may merge the object into one already lying there, so the returned pointer is used
    // for lighting and burying.
    otmp = stackobj(otmp);
    if (o.flags & 0x01) {
        begin_burn(otmp, false);
    }
    if (o.flags & 0x02) {
        (void)bury_an_obj(otmp);
    }
}

// Puts down the altar and, in a temple, its priest. The square's terrain and alignment are written
// before priestini is called, and the shrine bit is added after, since it is or-ed into the
// alignment mask.
void create_altar(const altar_rec &a, room *croom) {
    int8_t x = a.x, y = a.y;
    bool croom_is_temple = true;
    if (croom) {
        get_free_room_loc(&x, &y, croom);
        croom_is_temple = croom->kind == RM_TEMPLE;
    } else {
        if (!get_location(&x, &y, DRY)) {
            return;
        }
        // in_rooms gives a string of room numbers shifted by ROOMOFFSET; an empty one means that
        // the square is in no temple, and the altar then stays without a priest.
        const char *rms = in_rooms(x, y, RM_TEMPLE);
        croom = *rms ? &rooms[*rms - ROOMOFFSET] : nullptr;
        croom_is_temple = croom != nullptr;
    }
    map_cell &c = level.cells[x][y];
    // Overwriting stairs or a ladder would cut the level off, so the altar is given up instead.
    if (c.terrain == TER_STAIRS || c.terrain == TER_LADDER) {
        return;
    }
    const int amask = align_code_mask(a.align == -11 ? -11 : a.align);
    int shrine = a.shrine;
    if (shrine == -1) {
        shrine = rn2(2);
    }
    // The altar replaces what stood here, so the level's count of fountains or sinks must go down
    // with it. The test for a count above zero keeps it from wrapping.
    if (c.terrain == TER_FOUNTAIN && level.flags.fountain_count) {
        level.flags.fountain_count--;
    } else if (c.terrain == TER_SINK && level.flags.sink_count) {
        level.flags.sink_count--;
    }
    c.terrain = TER_ALTAR;
    c.info = static_cast<uint8_t>(amask);
    // A priest needs a temple as well as a shrine: an altar marked as a shrine in an ordinary room
    // stays a bare altar.
    if (croom_is_temple && croom && shrine) {
        priestini(&u.level_now, croom, x, y, shrine > 1);
        c.info |= AM_SHRINE;
        level.flags.has_temple = 1;
    }
}

void create_trap(const trap_rec &t, room *croom) {
    if (rn2(100) >= t.chance) {
        return;
    }
    int8_t x = t.x, y = t.y;
    if (croom) {
        get_free_room_loc(&x, &y, croom);
    } else if (!get_location(&x, &y, DRY)) {
        return;
    }
    map_pos pos{x, y};
    // The square is settled here and handed over, so mktrap does not look for one of its own.
    mktrap(t.kind, true, nullptr, &pos);
}

// Shared by gold and engravings. In a room the coordinates are offsets from its corner; outside
// they go through get_location, whose false means that the code names no place and the record is
// skipped.
bool content_spot(int8_t *x, int8_t *y, room *croom) {
    if (croom) {
        get_room_loc(x, y, croom);
        return true;
    }
    return get_location(x, y, DRY);
}

void create_gold(const gold_rec &g, room *croom) {
    int8_t x = g.x, y = g.y;
    if (!content_spot(&x, &y, croom)) {
        return;
    }
    (void)mkgold(g.amount == -1 ? rnd(200) : g.amount, x, y);
}

void create_engraving(const engr_rec &e, room *croom) {
    int8_t x = e.x, y = e.y;
    if (!content_spot(&x, &y, croom)) {
        return;
    }
    make_engr_at(x, y, e.text.c_str(), 0, e.type);
}

void create_feature(int fx, int fy, room *croom, int terrain) {
    int8_t x = static_cast<int8_t>(fx), y = static_cast<int8_t>(fy);
    if (croom) {
        if (x < 0 && y < 0) {
            bool found = false;
            // Both coordinates are set back to -1 on each try, because get_room_loc has replaced
            // them with the last square drawn. After 200 occupied squares the feature is left out
            // without a message.
            for (int tries = 0; tries < 200 && !found; tries++) {
                x = y = -1;
                get_room_loc(&x, &y, croom);
                found = !occupied(x, y);
            }
            if (!found) {
                return;
            }
        } else {
            get_room_loc(&x, &y, croom);
        }
    } else if (!get_location(&x, &y, DRY)) {
        return;
    }
    map_cell &c = level.cells[x][y];
    // A feature does not replace furniture of another kind, such as stairs or an altar placed
    // earlier.
    if (IS_FURNITURE(c.terrain) && c.terrain != terrain) {
        return;
    }
    c.terrain = static_cast<int8_t>(terrain);
    if (terrain == TER_FOUNTAIN) {
        level.flags.fountain_count++;
    } else if (terrain == TER_SINK) {
        level.flags.sink_count++;
    }
}

// Settles whether the door is secret and its state, then looks for a square on a wall that will
// take it. The drawn values are fixed once, outside the loop; wall and position are drawn again on
// each try.
void create_door(const room_door_rec &d, room *broom) {
    int secret = d.secret == -1 ? rn2(2) : d.secret;
    int state = d.state;
    if (state == -1) {
        if (secret) {
            // A secret door is closed four times in five and otherwise locked, with a trap on one
            // in twenty. It cannot be open or missing, as that would give it away.
            state = rn2(5) ? D_CLOSED : D_LOCKED;
            if (!rn2(20)) {
                state |= D_TRAPPED;
            }
        } else if (rn2(3)) {
            state = D_NODOOR;
        } else {
            // Reached one time in three. Overall a plain door comes out as no door in 30 of 45
            // cases, open in 3, closed in 10 and locked in 2; one in 25 of the closed or locked
            // ones is trapped.
            state = !rn2(5) ? D_ISOPEN : rn2(6) ? D_CLOSED : D_LOCKED;
            if (state != D_ISOPEN && !rn2(25)) {
                state |= D_TRAPPED;
            }
        }
    }
    for (int tries = 0; tries <= 100; tries++) {
        // 1 << rn2(4) gives one of the wall bits 1, 2, 4 and 8. A record that fixes both wall and
        // position tests the same square on each of the 101 tries.
        int wall = d.wall == -1 ? 1 << rn2(4) : d.wall;
        int dpos = d.pos;
        if (dpos == -1) {
            // a floor one square across leaves one place on that wall
            int span = (wall == 4 || wall == 8) ? broom->high_y - broom->low_y
                                                : broom->high_x - broom->low_x;
            // With low_x 5 and high_x 9 the span is 4 and the offset 0 to 3, so the door comes to
            // columns 5 to 8.
            dpos = span > 0 ? rn2(span) : 0;
        }
        int x, y;
        switch (wall) {
        case 1:
            x = broom->low_x + dpos;
            y = broom->low_y - 1;
            break;
        case 2:
            x = broom->low_x + dpos;
            y = broom->high_y + 1;
            break;
        case 4:
            x = broom->high_x + 1;
            y = broom->low_y + dpos;
            break;
        case 8:
            x = broom->low_x - 1;
            y = broom->low_y + dpos;
            break;
        default:
            panic("create_door: No wall for door!");
        }
        if (isok(x, y) && okdoor(x, y)) {
            int i = add_door(x, y, broom);
            // A negative index means the door list took no entry. The door is still drawn, but
            // there is no place to record its key.
            if (i >= 0) {
                doors[i].key_artifact = d.key;
            }
            level.cells[x][y].terrain = secret ? TER_SECRET_DOOR : TER_DOOR;
            level.cells[x][y].info = static_cast<uint8_t>(state);
            return;
        }
    }
    impossible("create_door: Can't find a proper place!");
}

// ---- rooms levels

void build_room(sp_file &f, room_rec &r, room *parent) {
    int kind = r.kind;
    // When the draw fails, the special room becomes an ordinary one and is still built with its
    // contents.
    if (r.chance && rn2(100) >= r.chance) {
        kind = RM_ORDINARY;
    }
    room *aroom;
    if (parent) {
        const int pw = parent->high_x - parent->low_x + 1;
        const int ph = parent->high_y - parent->low_y + 1;
        // The random sizes below are drawn with rnd(pw - 3) and rnd(ph - 3), which need an
        // argument of at least 1. The contents of the subroom are dropped with it.
        if (pw <= 3 || ph <= 3) {
            return;
        }
        int w = r.w, h = r.h, x = r.x, y = r.y;
        if (w == -1) {
            w = rnd(pw - 3);
        }
        if (h == -1) {
            h = rnd(ph - 3);
        }
        // a subroom as wide as its parent leaves no room to draw; one square is the least
        if (x == -1) {
            x = rnd(std::max(1, pw - w - 1)) - 1;
        }
        if (y == -1) {
            y = rnd(std::max(1, ph - h - 1)) - 1;
        }
        // An offset of 1 would put the subroom's wall right beside the parent's own; moved to 0,
        // the two share one wall. The far side works alike: in a parent 10 wide, a subroom of
        // width 4 at offset 5 has 5 + 4 + 1 = 10, so it moves to 6 and covers columns 6 to 9. Rows
        // are treated the same way.
        if (x == 1) {
            x = 0;
        }
        if (x + w + 1 == pw) {
            x++;
        }
        if (y == 1) {
            y = 0;
        }
        if (y + h + 1 == ph) {
            y++;
        }
        if (kind == -1) {
            kind = RM_ORDINARY;
        }
        int lit = r.lit == -1 ? random_lit() : r.lit;
        // Tested before add_subroom, which appends to the global and the parent's list. When
        // either is full, the subroom is left out quietly.
        if (nsubroom >= MAXNROFROOMS || parent->subroom_count >= MAX_SUBROOMS) {
            return;
        }
        add_subroom(parent, parent->low_x + x, parent->low_y + y, parent->low_x + x + w - 1,
                    parent->low_y + y + h - 1, lit, kind, false);
        aroom = &subrooms[nsubroom - 1];
    } else {
        if (nroom >= MAXNROFROOMS) {
            impossible("Too many rooms on new level!");
            return;
        }
        // The slot the new room will take, noted before create_room raises nroom.
        aroom = &rooms[nroom];
        if (!create_room(r.x, r.y, r.w, r.h, r.xalign, r.yalign, kind, r.lit)) {
            return;
        }
    }
    r.built = aroom;
    // Subrooms are built, contents and all, before anything is put in this room, so the draws
    // below meet the floor as the subrooms have left it.
    for (int sub : r.subrooms) {
        build_room(f, f.rooms[size_t(sub)], aroom);
    }
    for (const stair_rec &s : r.stairs) {
        int8_t x = s.x, y = s.y;
        get_free_room_loc(&x, &y, aroom);
        mkstairs(x, y, s.up == 1, aroom);
    }
    for (const spot_rec &s : r.sinks) {
        create_feature(s.x, s.y, aroom, TER_SINK);
    }
    for (const spot_rec &s : r.pools) {
        create_feature(s.x, s.y, aroom, TER_POOL);
    }
    for (const spot_rec &s : r.fountains) {
        create_feature(s.x, s.y, aroom, TER_FOUNTAIN);
    }
    for (const altar_rec &a : r.altars) {
        create_altar(a, aroom);
    }
    for (const room_door_rec &d : r.doors) {
        create_door(d, aroom);
    }
    for (const trap_rec &t : r.traps) {
        create_trap(t, aroom);
    }
    for (const mon_rec &m : r.monsters) {
        create_monster(m, aroom);
    }
    for (const obj_rec &o : r.objects) {
        create_object(o, aroom);
    }
    for (const gold_rec &g : r.gold) {
        create_gold(g, aroom);
    }
    for (const engr_rec &e : r.engravings) {
        create_engraving(e, aroom);
    }
    // Runs after the doors and contents are in. Stocking by kind comes last and looks at the kind
    // the built room really has, so a room that lost its chance is not filled.
    topologize(aroom);
    if (aroom->kind != RM_ORDINARY && r.filled) {
        fill_room(aroom, false);
    }
}

// sort_rooms moves rooms to other slots of the array, after which the stair pointers may point at
// a different room. Each pointer is kept when its room still holds the staircase and looked up
// afresh otherwise. An x of 0 means that the level has no such staircase.
void fix_stair_rooms() {
    auto inside = [](const room *r, const stairway &s) {
        return r && s.x >= r->low_x && s.x <= r->high_x && s.y >= r->low_y && s.y <= r->high_y;
    };
    auto find = [](const stairway &s) -> room * {
        for (int i = 0; i < nroom; i++) {
            room *r = &rooms[i];
            if (s.x >= r->low_x && s.x <= r->high_x && s.y >= r->low_y && s.y <= r->high_y) {
                return r;
            }
        }
        return nullptr;
    };
    if (dnstair.x && !inside(dnstairs_room, dnstair)) {
        if (!(dnstairs_room = find(dnstair))) {
            panic("Couldn't find dnstair room in fix_stair_rooms!");
        }
    }
    if (upstair.x && !inside(upstairs_room, upstair)) {
        if (!(upstairs_room = find(upstair))) {
            panic("Couldn't find upstair room in fix_stair_rooms!");
        }
    }
}

void build_rooms_level(sp_file &f) {
    take_classes(f.robjects, robjects);
    take_classes(f.rmonst, rmonst);
    for (room_rec &r : f.rooms) {
        if (r.parent.empty()) {
            build_room(f, r, nullptr);
        }
    }
    for (const corridor_rec &c : f.corridors) {
        // The record that asks for ordinary corridors. Sorting renumbers the rooms, so a corridor
        // record that follows this one counts rooms in the sorted order.
        if (c.src_room == -1) {
            sort_rooms();
            fix_stair_rooms();
            makecorridors();
            continue;
        }
        // Fewer rooms may have been built than the file lists, so a number beyond the last room is
        // passed over and not treated as an error.
        if (c.src_room >= nroom) {
            continue;
        }
        map_pos org, dest;
        if (!search_door(&rooms[c.src_room], &org.x, &org.y, c.src_wall, c.src_door)) {
            continue;
        }
        if (c.dest_room == -1 || c.dest_room >= nroom) {
            continue;
        }
        if (!search_door(&rooms[c.dest_room], &dest.x, &dest.y, c.dest_wall, c.dest_door)) {
            continue;
        }
        // Moves an end of the corridor from the door to the square outside it. Digging from the
        // door's own square would start in the wall.
        auto off_wall = [](map_pos *p, int wall) {
            switch (wall) {
            case 1:
                p->y--;
                break;
            case 2:
                p->y++;
                break;
            case 4:
                p->x++;
                break;
            case 8:
                p->x--;
                break;
            default:
                break;
            }
        };
        off_wall(&org, c.src_wall);
        off_wall(&dest, c.dest_wall);
        (void)dig_corridor(&org, &dest, false, TER_CORRIDOR, TER_STONE);
    }
}

// ---- maze levels

void draw_part(const part_rec &p) {
    for (int y = 0; y < ysize; y++) {
        for (int x = 0; x < xsize; x++) {
            const int mx = xstart + x, my = ystart + y;
            map_cell &c = level.cells[mx][my];
            // With xsize 10, the square at x 3, y 2 is element 23.
            c.terrain = p.terrain[size_t(y * xsize + x)];
            c.info = 0;
            c.horizontal = 0;
            c.lit = 0;
            c.room_number = NO_ROOM;
            c.room_edge = 0;
            if (c.terrain == TER_SECRET_DOOR) {
                c.info = D_CLOSED;
            }
            // Squares are drawn from left to right, so the left neighbour is already final. A door
            // with a wall on its left stands in a horizontal wall. At x 0 the neighbour lies
            // outside the part and is not consulted; make_part_doors may still correct the result
            // from the square above.
            if ((c.terrain == TER_DOOR || c.terrain == TER_SECRET_DOOR) && x > 0) {
                const map_cell &left = level.cells[mx - 1][my];
                if (IS_WALL(left.terrain) || left.horizontal) {
                    c.horizontal = 1;
                }
            }
            if (c.terrain == TER_HORIZONTAL_WALL || c.terrain == TER_IRON_BARS) {
                c.horizontal = 1;
            }
            if (c.terrain == TER_LAVA) {
                c.lit = 1;
            }
            sp_map[mx][my] = 1;
        }
    }
}

bool resolve_box(const box_rec &b, bool absolute, int8_t *x1, int8_t *y1, int8_t *x2, int8_t *y2) {
    *x1 = b.x1;
    *y1 = b.y1;
    *x2 = b.x2;
    *y2 = b.y2;
    // Level coordinates are taken as they stand. Otherwise each corner is resolved like any other
    // position, which adds the part's origin; a corner that cannot be resolved makes the whole box
    // fail.
    if (absolute) {
        return true;
    }
    return get_location(x1, y1, DRY | WET) && get_location(x2, y2, DRY | WET);
}

// Where the part lies, its squares drawn (or the whole map taken for a cave), and the cave's
// rooms under it gone when the cave was joined.
void place_and_draw_part(const sp_file &f, const part_rec &p) {
    // Starts from the previous origin, because an alignment without a rule of its own keeps it.
    // The new origin and size become the loader's state, which get_location uses for the rest of
    // this part.
    int xs = xstart, ys = ystart;
    bool whole = false;
    (void)place_part(p, f.init.style != 0, &xs, &ys, &whole);
    xstart = xs;
    ystart = ys;
    xsize = p.xsize;
    ysize = p.ysize;
    if (whole) {
        // The whole cave starts at column 1, so the width is one less than the map's, and nothing
        // is drawn because mkmap has already made the squares.
        xstart = 1;
        ystart = 0;
        xsize = COLNO - 1;
        ysize = ROWNO;
    } else {
        draw_part(p);
    }
    if (f.init.style && f.init.joined) {
        remove_rooms(xstart, ystart, xstart + xsize, ystart + ysize);
    }
}

// The part's level regions go in front of those already read.
void take_level_regions(const part_rec &p) {
    // Collected apart and inserted in one go, which keeps the order within the part: after a part
    // with a1 and a2 and a second with b1, lregions holds b1, a1, a2.
    std::vector<lev_region> added;
    for (const area_rec &a : p.lregions) {
        lev_region r;
        if (!resolve_box(a.in, a.in_abs, &r.x1, &r.y1, &r.x2, &r.y2) ||
            !resolve_box(a.out, a.out_abs, &r.nx1, &r.ny1, &r.nx2, &r.ny2)) {
            panic("reading special level with region located nowhere");
        }
        r.kind = a.kind;
        r.name = a.name;
        added.push_back(r);
    }
    lregions.insert(lregions.begin(), added.begin(), added.end());
}

// The placement areas, the random object classes, the random places and the random monster
// classes, each shuffled as it is taken; the fill marks cleared.
void take_part_lists(const part_rec &p) {
    // Replaced and not added to, so the area codes of a part count from its own first area.
    rarea = p.areas;
    take_classes(p.robjects, robjects);
    for (size_t k = 0; k < p.places.size(); k++) {
        const auto &list = p.places[k];
        for (size_t j = 0; j < list.size(); j++) {
            rloc_x[k][j] = list[j].x;
            rloc_y[k][j] = list[j].y;
        }
        // Both coordinate arrays go through the same swaps, which keeps each x with its y. After
        // that, position code (-2, -1) means whichever place came first in the second list.
        sp_lev_shuffle(reinterpret_cast<char *>(rloc_x[k]), reinterpret_cast<char *>(rloc_y[k]),
                       int(list.size()));
    }
    take_classes(p.rmonst, rmonst);
    std::memset(fill_mark, 0, sizeof fill_mark);
}

// A region that makes no room is only lit or darkened; lit, it takes in its walls too.
void light_region(int x1, int y1, int x2, int y2, int lit) {
    if (lit) {
        // Column 0 is not part of the playing field, so the widened box stops at column 1; the
        // other three sides stop at the edge of the map.
        x1 = std::max(1, x1 - 1);
        y1 = std::max(0, y1 - 1);
        x2 = std::min(COLNO - 1, x2 + 1);
        y2 = std::min(ROWNO - 1, y2 + 1);
    }
    for (int x = x1; x <= x2; x++) {
        for (int y = y1; y <= y2; y++) {
            // draw_part lights lava by itself, and darkening a region must not put it out.
            if (level.cells[x][y].terrain != TER_LAVA) {
                level.cells[x][y].lit = static_cast<uint8_t>(lit);
            }
        }
    }
}

// Turns regions into light or rooms. A rectangular ordinary region that is not marked as prefilled
// is only lit; the others become rooms, with their filling noted in fill_mark for later, when the
// doors exist.
void make_part_regions(const part_rec &p) {
    for (const region_rec &g : p.regions) {
        int kind = g.kind;
        bool prefilled = false;
        if (kind >= 35) {
            kind -= 35;
            prefilled = true;
        }
        int lit = g.lit == -1 ? random_lit() : g.lit;
        int8_t x1 = g.x1, y1 = g.y1, x2 = g.x2, y2 = g.y2;
        if (!get_location(&x1, &y1, DRY | WET) || !get_location(&x2, &y2, DRY | WET)) {
            panic("reading special level with region located nowhere");
        }
        if (kind == RM_ORDINARY && !prefilled && !g.irregular) {
            light_region(x1, y1, x2, y2, lit);
            continue;
        }
        if (nroom >= MAXNROFROOMS) {
            // With the room list full the region still gets its light, and the rest of the list is
            // still worked through.
            impossible("Too many rooms on new level!");
            light_region(x1, y1, x2, y2, lit);
            continue;
        }
        if (kind != RM_ORDINARY) {
            // nroom is the number the room is about to get from add_room, so the mark has to be
            // set before the call.
            fill_mark[nroom] = prefilled ? 2 : 1;
        }
        if (g.irregular) {
            // The bounds start as the single first square and flood_fill_rm widens them as it
            // spreads, so they must be set before the fill and read after it. The fill has also
            // seen to the light, which is why add_room is told false and the room's own lit is
            // written afterwards.
            min_rx = max_rx = x1;
            min_ry = max_ry = y1;
            flood_fill_rm(x1, y1, nroom + ROOMOFFSET, lit, true);
            add_room(min_rx, min_ry, max_rx, max_ry, false, kind, true);
            rooms[nroom - 1].lit = static_cast<int8_t>(lit);
            rooms[nroom - 1].irregular = 1;
        } else {
            add_room(x1, y1, x2, y2, lit, kind, true);
            topologize(&rooms[nroom - 1]);
        }
    }
}

// The doors, each entered in the door list once for every room whose wall holds it.
void make_part_doors(const part_rec &p) {
    for (const door_rec &d : p.doors) {
        int8_t x = d.x, y = d.y;
        int state = d.state;
        if (state == -1) {
            // The shift gives 0, 1, 2, 4 or 8 with the same chance, so just one state bit or none
            // is set.
            state = (1 << rn2(5)) >> 1;
        }
        if (!get_location(&x, &y, DRY)) {
            continue;
        }
        map_cell &c = level.cells[x][y];
        if (c.terrain == TER_SECRET_DOOR) {
            // A secret door has to look shut, so states below D_CLOSED are raised to it. A plain
            // door square gets its terrain here, even if the map drew something else.
            if (state < D_CLOSED) {
                state = D_CLOSED;
            }
        } else {
            c.terrain = TER_DOOR;
        }
        c.info = static_cast<uint8_t>(state);
        if (y > 0) {
            const map_cell &above = level.cells[x][y - 1];
            // A wall above means that the door stands in a vertical wall, which overrules what
            // draw_part concluded from the left neighbour.
            if (IS_WALL(above.terrain) || above.horizontal) {
                c.horizontal = 0;
            }
        }
        if (doorindex >= DOORMAX) {
            impossible("Too many doors?");
            continue;
        }
        bool taken = false;
        // The loop goes on after a match because a door in a wall shared by two rooms belongs to
        // both. The test box is the floor widened by one square, which is where the walls are.
        for (int i = 0; rooms[i].high_x >= 0 && i < nroom; i++) {
            room *r = &rooms[i];
            if (x >= r->low_x - 1 && x <= r->high_x + 1 && y >= r->low_y - 1 &&
                y <= r->high_y + 1) {
                if (doorindex >= DOORMAX) {
                    impossible("Too many doors?");
                    break;
                }
                int k = add_door(x, y, r);
                if (k >= 0) {
                    doors[k].key_artifact = d.key;
                }
                taken = true;
            }
        }
        // A door that touches no room is still listed, without an owner, so that its key has an
        // entry to be kept in.
        if (!taken && doorindex < DOORMAX) {
            int k = add_door(x, y, nullptr);
            if (k >= 0) {
                doors[k].key_artifact = d.key;
            }
        }
    }
}

// The rooms marked for filling are filled, and the cross walls that bounded the part become
// floor.
void fill_part_rooms(const part_rec &p) {
    // Reads the marks of make_part_regions, and runs after make_part_doors so the rooms are
    // stocked with their doors in place.
    for (int i = 0; i < (MAXNROFROOMS + 1) * 2 && i < nroom; i++) {
        if (fill_mark[i]) {
            fill_room(&rooms[i], fill_mark[i] == 2);
        }
    }
    // The terrain list is searched first, so that a part without cross walls is spared the second
    // pass over its squares.
    bool cross = false;
    for (int8_t t : p.terrain) {
        cross = cross || t == TER_CROSS_WALL;
    }
    if (cross) {
        for (int x = xstart; x < xstart + xsize; x++) {
            for (int y = ystart; y < ystart + ysize; y++) {
                if (level.cells[x][y].terrain == TER_CROSS_WALL) {
                    level.cells[x][y].terrain = TER_ROOM;
                }
            }
        }
    }
}

// The drawbridges, the mazewalks kept for later, and the undiggable and phase-proof boxes.
void make_part_bridges_and_walks(const part_rec &p) {
    for (const bridge_rec &b : p.bridges) {
        int8_t x = b.x, y = b.y;
        if (!get_location(&x, &y, DRY | WET)) {
            continue;
        }
        if (!create_drawbridge(x, y, b.dir, b.open != 0)) {
            impossible("Cannot create drawbridge.");
        }
    }
    for (const walk_rec &w : p.walks) {
        int8_t x = w.x, y = w.y;
        if (!get_location(&x, &y, DRY | WET)) {
            continue;
        }
        // Stored as resolved level coordinates: the origin and the random places belong to this
        // part and will have changed by the time build_maze_level takes the walks up.
        walklist.push_back({x, y, w.dir});
    }
    for (const box_rec &b : p.nodig) {
        int8_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
        if (get_location(&x1, &y1, DRY | WET) && get_location(&x2, &y2, DRY | WET)) {
            // Works on walls already drawn. A later part drawn over the same squares resets their
            // info and with it this mark.
            set_wall_property(x1, y1, x2, y2, WALL_UNDIGGABLE);
        }
    }
    for (const box_rec &b : p.nophase) {
        int8_t x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
        if (get_location(&x1, &y1, DRY | WET) && get_location(&x2, &y2, DRY | WET)) {
            set_wall_property(x1, y1, x2, y2, WALL_UNPASSABLE);
        }
    }
}

void make_part_ladders(const part_rec &p) {
    for (const stair_rec &s : p.ladders) {
        int8_t x = s.x, y = s.y;
        if (!get_location(&x, &y, DRY)) {
            continue;
        }
        map_cell &c = level.cells[x][y];
        // The square, the global position and the direction in info must agree. There is one
        // upladder and one dnladder, so a second ladder of the same direction takes over the
        // recorded position.
        c.terrain = TER_LADDER;
        if (s.up == 1) {
            upladder.x = x;
            upladder.y = y;
            c.info = LA_UP;
        } else {
            dnladder.x = x;
            dnladder.y = y;
            c.info = LA_DOWN;
        }
    }
}

// The staircases, each kept more than 8 squares from the one made before it when 100 more
// draws allow.
void make_part_stairs(const part_rec &p) {
    bool have_prev = false;
    int8_t prev_x = 0, prev_y = 0;
    for (const stair_rec &s : p.stairs) {
        int8_t x = s.x, y = s.y;
        if (!get_location(&x, &y, DRY)) {
            continue;
        }
        bool placed = true;
        for (int tries = 0;
             have_prev && tries < 100 && std::max(std::abs(x - prev_x), std::abs(y - prev_y)) <= 8;
             tries++) {
            x = s.x;
            y = s.y;
            if (!get_location(&x, &y, DRY)) {
                placed = false;
                break;
            }
        }
        if (!placed) {
            continue;
        }
        // A staircase and a trap cannot share a square, so a trap already there gives way.
        if (trap *t = t_at(x, y)) {
            deltrap(t);
        }
        mkstairs(x, y, s.up == 1, nullptr);
        have_prev = true;
        prev_x = x;
        prev_y = y;
    }
}

// Altars, fountains, traps, monsters, objects, gold and engravings, in that order.
void create_part_contents(const part_rec &p) {
    for (const altar_rec &a : p.altars) {
        create_altar(a, nullptr);
    }
    for (const spot_rec &s : p.fountains) {
        create_feature(s.x, s.y, nullptr, TER_FOUNTAIN);
    }
    for (const trap_rec &t : p.traps) {
        create_trap(t, nullptr);
    }
    for (const mon_rec &m : p.monsters) {
        create_monster(m, nullptr);
    }
    for (const obj_rec &o : p.objects) {
        create_object(o, nullptr);
    }
    for (const gold_rec &g : p.gold) {
        create_gold(g, nullptr);
    }
    for (const engr_rec &e : p.engravings) {
        create_engraving(e, nullptr);
    }
}

// The order carries the dependencies: drawing sets the origin that positions are measured from,
// the lists fill the random places and classes that later steps look up, regions create the rooms
// that doors attach to, and the contents go onto finished terrain.
void load_part(const sp_file &f, const part_rec &p) {
    place_and_draw_part(f, p);
    take_level_regions(p);
    take_part_lists(p);
    make_part_regions(p);
    make_part_doors(p);
    fill_part_rooms(p);
    make_part_bridges_and_walks(p);
    make_part_ladders(p);
    make_part_stairs(p);
    create_part_contents(p);
}

void build_maze_level(const sp_file &f) {
    if (!f.init.style) {
        for (int x = 2; x <= x_maze_max; x++) {
            for (int y = 0; y <= y_maze_max; y++) {
                int t = f.fill;
                if (f.fill == -1) {
                    // Stone on squares where both coordinates are odd and in the top two rows,
                    // wall elsewhere: (3, 3) is stone and (4, 3) is wall. The mazewalks later
                    // carve from one odd square to the next.
                    t = (y < 2 || (x % 2 && y % 2)) ? TER_STONE : TER_HORIZONTAL_WALL;
                }
                level.cells[x][y].terrain = static_cast<int8_t>(t);
            }
        }
    }
    for (const part_rec &p : f.parts) {
        load_part(f, p);
    }
    // Walks are carried out from the last recorded to the first, and after all parts are drawn, so
    // that no part is laid over a finished passage.
    for (size_t i = walklist.size(); i-- > 0;) {
        int x = walklist[i].x, y = walklist[i].y;
        const int dir = walklist[i].dir;
        switch (dir) {
        case 1:
            y--;
            break;
        case 2:
            y++;
            break;
        case 4:
            x++;
            break;
        case 8:
            x--;
            break;
        default:
            panic("load_maze: bad MAZEWALK direction");
        }
        if (!isok(x, y)) {
            continue;
        }
        // The first square of the walk is opened, unless the map has a door there, which must
        // remain.
        if (!IS_DOOR(level.cells[x][y].terrain)) {
            level.cells[x][y].terrain = TER_ROOM;
            level.cells[x][y].info = 0;
        }
        // walkfrom has to start on odd coordinates. A walk to the right from (11, 7) opens (12,
        // 7), moves on to 13 and opens that too, and the maze grows from (13, 7).
        if (!(x % 2)) {
            x += dir == 4 ? 1 : -1;
            if (isok(x, y)) {
                level.cells[x][y].terrain = TER_ROOM;
            }
        }
        if (!(y % 2)) {
            y += dir == 2 ? 1 : -1;
        }
        if (isok(x, y)) {
            walkfrom(x, y);
        }
    }
    // Wall shapes depend on their neighbours, so they are worked out once all walks have been cut.
    wallification(1, 0, COLNO - 1, ROWNO - 1, false);

    // Random stocking is meant for maze passages; a level without mazewalks keeps just what its
    // records placed.
    if (walklist.empty()) {
        return;
    }
    const int total = (x_maze_max - 2) * (y_maze_max - 2);
    int drawn = 0;
    for (int x = 2; x < x_maze_max; x++) {
        for (int y = 0; y < y_maze_max; y++) {
            drawn += sp_map[x][y] != 0;
        }
    }
    // The squares that no part has drawn. When they are a tenth of the total or less, the level
    // counts as fully drawn and gets nothing extra.
    const int free = total - drawn;
    if (free <= total / 10) {
        return;
    }
    // The share of free squares scales the amounts. With 400 of 1000 free it is 40, which gives 1
    // to 8 objects, 1 to 4 boulders, 1 to 4 monsters, and 0 to 5 each of gold piles and traps.
    // Taking at least 1 keeps a zero from reaching rnd or rn2.
    const int pct = free * 100 / total;
    map_pos mm;
    for (int n = rnd(std::max(1, pct / 5)); n; n--) {
        maze1xy(&mm, DRY);
        (void)mkobj_at(rn2(2) ? GEM_CLASS : 0, mm.x, mm.y, true);
    }
    for (int n = rnd(std::max(1, pct * 12 / 100)); n; n--) {
        maze1xy(&mm, DRY);
        (void)mksobj_at(BOULDER, mm.x, mm.y, true, false);
    }
    // Half of these levels get a single minotaur, whatever their size.
    for (int n = rn2(2); n; n--) {
        maze1xy(&mm, DRY);
        (void)makemon(&mons[PM_MINOTAUR], mm.x, mm.y, 0);
    }
    for (int n = rnd(std::max(1, pct * 12 / 100)); n; n--) {
        maze1xy(&mm, DRY | WET);
        (void)makemon(nullptr, mm.x, mm.y, 0);
    }
    for (int n = rn2(std::max(1, pct * 15 / 100)); n; n--) {
        maze1xy(&mm, DRY);
        (void)mkgold(0, mm.x, mm.y);
    }
    for (int n = rn2(std::max(1, pct * 15 / 100)); n; n--) {
        maze1xy(&mm, DRY);
        int kind = rndtrap();
        // A boulder resting on a pit or hole would be at odds with the trap, so on such a square
        // the kind is drawn again until it is neither.
        if (level.object_grid[mm.x][mm.y] && sobj_at(BOULDER, mm.x, mm.y)) {
            while (kind == PIT || kind == SPIKED_PIT || kind == HOLE || kind == TRAPDOOR) {
                kind = rndtrap();
            }
        }
        (void)maketrap(mm.x, mm.y, kind);
    }
}

// The whole member's bytes; false when it cannot be opened or read.
bool read_member(const char *name, std::vector<uint8_t> *out) {
    dlb_handle *fd = dlb_fopen(name, "rb");
    if (!fd) {
        return false;
    }
    out->clear();
    char buf[4096];
    int n;
    // A count of zero or less ends the loop. What has been read up to then is passed on, and
    // read_file judges whether it makes a complete level.
    while ((n = dlb_fread(buf, 1, sizeof buf, fd)) > 0) {
        out->insert(out->end(), buf, buf + n);
        if (out->size() > 1 << 20) {
            break; // no level file is this long
        }
    }
    dlb_fclose(fd);
    return true;
}

} // namespace

// ---- loading

bool sp_check_bytes(const uint8_t *data, size_t size, std::string *why, int *numpart) {
    reader r{data, size};
    sp_file f;
    bool ok = read_file(r, f);
    if (numpart) {
        *numpart = f.numpart;
    }
    if (why) {
        *why = ok ? "" : r.why;
    }
    return ok;
}

// Reads, checks the version, parses the whole file, and only then resets the state and builds.
// False therefore means that the present map is unchanged; once reset_state has run, there is no
// way back other than a panic.
bool load_special(const char *name) {
    sp_load_error[0] = '\0';
    std::vector<uint8_t> bytes;
    if (!read_member(name, &bytes)) {
        return false;
    }
    // version_stamp_from_bytes takes a fixed number of bytes from the buffer, so the length must
    // be known to suffice before the call.
    if (bytes.size() < VERSION_STAMP_SIZE) {
        std::snprintf(sp_load_error, sizeof sp_load_error, "%s", "the file ends too soon");
        return false;
    }
    version_stamp stamp;
    version_stamp_from_bytes(bytes.data(), &stamp);
    if (!check_version(&stamp, name, true)) {
        return false;
    }
    reader r{bytes.data(), bytes.size()};
    sp_file f;
    if (!read_file(r, f)) {
        // A bad number of parts stops the game, while other damage is reported through
        // sp_load_error and left to the caller. read_file has already stored the number that is
        // printed.
        if (f.kind == 2 && r.why == "numpart") {
            panic("load_maze error: numpart = %d", f.numpart);
        }
        std::snprintf(sp_load_error, sizeof sp_load_error, "%s", r.why.c_str());
        return false;
    }
    reset_state();
    std::memset(sp_map, 0, sizeof sp_map);
    load_common(f);
    if (f.kind == 1) {
        build_rooms_level(f);
    } else {
        build_maze_level(f);
    }
    return true;
}

// ---- placement

bool is_ok_location(int x, int y, int classes) {
    // On the water level each square will do, whatever its terrain and the classes asked for.
    if (Is_waterlevel(&u.level_now)) {
        return true;
    }
    if (classes & DRY) {
        // DRY is a fixed list of open ground. Doors, stairs and furniture are not on it, so random
        // placement keeps off them. The classes add up: DRY | WET accepts either.
        int t = level.cells[x][y].terrain;
        if (t == TER_ROOM || t == TER_AIR || t == TER_CLOUD || t == TER_ICE || t == TER_CORRIDOR) {
            return true;
        }
    }
    if ((classes & WET) && is_pool(x, y)) {
        return true;
    }
    if ((classes & HOT) && is_lava(x, y)) {
        return true;
    }
    return false;
}

// Turns a position code into level coordinates, using the origin and lists of the current part.
// False means that the code points to a place or area the part does not have, and the caller skips
// the record. classes guides the random searches alone; fixed and listed places are taken without
// a look at the terrain.
bool get_location(int8_t *px, int8_t *py, int classes) {
    int x = *px, y = *py;
    if (x >= 0) {
        x += xstart;
        y += ystart;
    } else if (x > -11) {
        // The code (-1, -3) means list 0, entry 2. Here y is an index, so it gets its own range
        // check before the tables are read.
        const int k = -x - 1, j = -y - 1;
        if (j < 0 || j >= SP_MAX_LIST || rloc_x[k][j] == -1 || rloc_y[k][j] == -1) {
            return false;
        }
        x = xstart + rloc_x[k][j];
        y = ystart + rloc_y[k][j];
    } else if (x == -11) {
        const int a = -y - 1;
        if (a < 0 || a >= int(rarea.size())) {
            return false;
        }
        // The inner and outer boxes are shifted independently, since one may be given in level
        // coordinates and the other relative to the part.
        const area_rec &A = rarea[size_t(a)];
        const int dx = A.in_abs ? 0 : xstart, dy = A.in_abs ? 0 : ystart;
        const int ex = A.out_abs ? 0 : xstart, ey = A.out_abs ? 0 : ystart;
        auto good = [&](int tx, int ty) {
            return isok(tx, ty) && is_ok_location(tx, ty, classes) &&
                   !(tx >= A.out.x1 + ex && tx <= A.out.x2 + ex && ty >= A.out.y1 + ey &&
                     ty <= A.out.y2 + ey);
        };
        bool found = false;
        // A hundred random tries keep the choice spread out; then a scan of the box finds a square
        // if there is one. The panic is thus reached when no square of the box fits, not through
        // bad luck.
        for (int tries = 0; tries < 100 && !found; tries++) {
            x = A.in.x1 + rn2(A.in.x2 - A.in.x1 + 1) + dx;
            y = A.in.y1 + rn2(A.in.y2 - A.in.y1 + 1) + dy;
            found = good(x, y);
        }
        for (int tx = A.in.x1 + dx; tx <= A.in.x2 + dx && !found; tx++) {
            for (int ty = A.in.y1 + dy; ty <= A.in.y2 + dy && !found; ty++) {
                if (good(tx, ty)) {
                    x = tx;
                    y = ty;
                    found = true;
                }
            }
        }
        if (!found) {
            panic("get_location:  can't find a place!");
        }
    } else {
        // The same two stages over the whole part. This needs xsize and ysize of at least 1, which
        // holds once place_and_draw_part has run.
        bool found = false;
        for (int tries = 0; tries < 100 && !found; tries++) {
            x = xstart + rn2(xsize);
            y = ystart + rn2(ysize);
            found = isok(x, y) && is_ok_location(x, y, classes);
        }
        for (int tx = xstart; tx < xstart + xsize && !found; tx++) {
            for (int ty = ystart; ty < ystart + ysize && !found; ty++) {
                if (isok(tx, ty) && is_ok_location(tx, ty, classes)) {
                    x = tx;
                    y = ty;
                    found = true;
                }
            }
        }
        if (!found) {
            panic("get_location:  can't find a place!");
        }
    }
    // A position off the map is reported and moved to the far corner of the maze, and the result
    // still counts as found, so callers can index the map with it.
    if (!isok(x, y)) {
        impossible("get_location:  (%d,%d) out of bounds", x, y);
        x = x_maze_max;
        y = y_maze_max;
    }
    *px = static_cast<int8_t>(x);
    *py = static_cast<int8_t>(y);
    return true;
}

void get_room_loc(int8_t *x, int8_t *y, room *croom) {
    // With both coordinates open, somexy chooses the square, which allows for rooms that are not
    // plain rectangles. With one open, that one is drawn along the room's width or height and the
    // other is kept as an offset.
    if (*x < 0 && *y < 0) {
        map_pos c;
        if (!somexy(croom, &c)) {
            panic("get_room_loc : can't find a place!");
        }
        *x = c.x;
        *y = c.y;
        return;
    }
    if (*x < 0) {
        *x = static_cast<int8_t>(rn2(croom->high_x - croom->low_x + 1));
    }
    if (*y < 0) {
        *y = static_cast<int8_t>(rn2(croom->high_y - croom->low_y + 1));
    }
    *x = static_cast<int8_t>(*x + croom->low_x);
    *y = static_cast<int8_t>(*y + croom->low_y);
    // a fixed offset beyond the floor stays on it
    if (*x > croom->high_x) {
        *x = croom->high_x;
    }
    if (*y > croom->high_y) {
        *y = croom->high_y;
    }
}

void get_free_room_loc(int8_t *x, int8_t *y, room *croom) {
    // The codes are kept because get_room_loc overwrites what it is given; without the copy, the
    // second try would take the first result for a fixed offset.
    const int8_t codex = *x, codey = *y;
    for (int tries = 0; tries <= 100; tries++) {
        int8_t tx = codex, ty = codey;
        get_room_loc(&tx, &ty, croom);
        if (level.cells[tx][ty].terrain == TER_ROOM) {
            *x = tx;
            *y = ty;
            return;
        }
    }
    // Also reached when the record fixes both coordinates and that square is not plain floor,
    // since all 101 tries then look at the same one.
    panic("get_free_room_loc:  can't find a place!");
}

// Picks an odd square that no part has drawn and whose terrain fits. After 2000 tries it settles
// for the last square drawn, which may fail these tests, so callers get a position in any case.
void maze1xy(map_pos *m, int classes) {
    int x, y;
    int tries = 0;
    do {
        x = 3 + rn2(x_maze_max - 3);
        y = 3 + rn2(y_maze_max - 3);
        if (++tries > 2000) {
            break;
        }
    } while (!(x % 2) || !(y % 2) || sp_map[x][y] || !is_ok_location(x, y, classes));
    m->x = static_cast<int8_t>(x);
    m->y = static_cast<int8_t>(y);
}

// Swaps from the end, choosing among the entries not yet settled, which makes all orders equally
// likely. A length of 0 or 1 changes nothing. list2 may be null; when given, it takes the same
// swaps so that pairs stay together.
void sp_lev_shuffle(char *list1, char *list2, int n) {
    for (int i = n - 1; i > 0; i--) {
        int j = rn2(i + 1);
        if (j != i) {
            std::swap(list1[i], list1[j]);
            if (list2) {
                std::swap(list2[i], list2[j]);
            }
        }
    }
}

// Returns one of the two alignments that differ from the given one: 0 gives -1 or 1, 1 gives -1 or
// 0, and -1 gives 1 or 0.
int noncoalignment(int alignment) {
    int k = rn2(2);
    if (!alignment) {
        return k ? -1 : 1;
    }
    return k ? -alignment : 0;
}

// walls is a mask of the permitted walls, with the same bits as elsewhere: 1 above, 2 below, 4
// right, 8 left. A draw that lands on a forbidden wall uses up one of the 100 tries, so a narrow
// mask leaves fewer real attempts.
void create_secret_door(room *croom, int walls) {
    for (int tries = 0; tries < 100; tries++) {
        int x = croom->low_x + rn2(croom->high_x - croom->low_x + 1);
        int y = croom->low_y + rn2(croom->high_y - croom->low_y + 1);
        switch (rn2(4)) {
        case 0:
            if (!(walls & 1)) {
                continue;
            }
            y = croom->low_y - 1;
            break;
        case 1:
            if (!(walls & 2)) {
                continue;
            }
            y = croom->high_y + 1;
            break;
        case 2:
            if (!(walls & 4)) {
                continue;
            }
            x = croom->high_x + 1;
            break;
        default:
            if (!(walls & 8)) {
                continue;
            }
            x = croom->low_x - 1;
            break;
        }
        if (isok(x, y) && okdoor(x, y)) {
            level.cells[x][y].terrain = TER_SECRET_DOOR;
            level.cells[x][y].info = D_CLOSED;
            (void)add_door(x, y, croom);
            return;
        }
    }
    impossible("couldn't create secret door on any walls 0x%x", walls);
}

// Walks along one wall from its left or upper end and returns the door numbered cnt, counting from
// 0: with cnt 1 the first door is passed and the second is returned. Secret doors count too. When
// there are too few, *px and *py are not touched.
bool search_door(room *croom, int8_t *px, int8_t *py, int wall, int cnt) {
    int x, y, dx, dy;
    switch (wall) {
    case 1:
        x = croom->low_x;
        y = croom->low_y - 1;
        dx = 1;
        dy = 0;
        break;
    case 2:
        x = croom->low_x;
        y = croom->high_y + 1;
        dx = 1;
        dy = 0;
        break;
    case 4:
        x = croom->high_x + 1;
        y = croom->low_y;
        dx = 0;
        dy = 1;
        break;
    case 8:
        x = croom->low_x - 1;
        y = croom->low_y;
        dx = 0;
        dy = 1;
        break;
    default:
        panic("search_door: Bad wall!");
    }
    // One coordinate stays fixed on the wall while the other runs, so the limits must allow one
    // square beyond the floor on both axes; a limit at high_x would end the search on the right
    // wall before it began.
    while (x <= croom->high_x + 1 && y <= croom->high_y + 1) {
        if (isok(x, y)) {
            int t = level.cells[x][y].terrain;
            if (IS_DOOR(t) || t == TER_SECRET_DOOR) {
                if (cnt-- <= 0) {
                    *px = static_cast<int8_t>(x);
                    *py = static_cast<int8_t>(y);
                    return true;
                }
            }
        }
        x += dx;
        y += dy;
    }
    return false;
}

// Adds bits to the info of stone and wall squares and leaves the bits already there. The box is
// cut to the map, and one whose corners are reversed marks nothing.
void set_wall_property(int x1, int y1, int x2, int y2, int bits) {
    for (int x = std::max(0, x1); x <= x2 && x < COLNO; x++) {
        for (int y = std::max(0, y1); y <= y2 && y < ROWNO; y++) {
            if (IS_STWALL(level.cells[x][y].terrain)) {
                level.cells[x][y].info |= static_cast<uint8_t>(bits);
            }
        }
    }
}

// Stocks a special room and sets the level flag that tells others it exists. A prefilled room
// skips the stocking but, unless it is a shop, still gets its flag. A null or ordinary room is
// left alone.
void fill_room(room *croom, bool prefilled) {
    if (!croom || croom->kind == RM_ORDINARY) {
        return;
    }
    const int kind = croom->kind;
    if (!prefilled) {
        switch (kind) {
        case RM_THRONE:
        case RM_BEEHIVE:
        case RM_MORGUE:
        case RM_BARRACKS:
        case RM_ZOO:
        case RM_LEMURE_PIT:
        case RM_MIGO_HIVE:
        case RM_FUNGUS_FARM:
            fill_zoo(croom);
            break;
        case RM_VAULT:
            for (int x = croom->low_x; x <= croom->high_x; x++) {
                for (int y = croom->low_y; y <= croom->high_y; y++) {
                    // At depth 5 each square of a vault gets rn2(500) + 51, that is 51 to 550
                    // gold. At depth 0 the argument falls back to 1, so rn2 is not given a zero,
                    // and the amount is 51.
                    int d = std::abs(depth(&u.level_now));
                    (void)mkgold(rn2(d > 0 ? d * 100 : 1) + 51, x, y);
                }
            }
            break;
        default:
            if (kind >= RM_SHOP_BASE) {
                stock_room(kind - RM_SHOP_BASE, croom);
                level.flags.has_shop = 1;
                // Shops set their one flag here and need none of those below.
                return;
            }
            break;
        }
    } else if (kind >= RM_SHOP_BASE) {
        return; // a shop drawn already stocked has neither stock nor flag here
    }
    level_flags &f = level.flags;
    switch (kind) {
    case RM_THRONE:
        f.has_throne_room = 1;
        break;
    case RM_SWAMP:
        f.has_swamp = 1;
        break;
    case RM_VAULT:
        f.has_vault = 1;
        break;
    case RM_BEEHIVE:
        f.has_beehive = 1;
        break;
    case RM_MORGUE:
        f.has_morgue = 1;
        break;
    case RM_BARRACKS:
        f.has_barracks = 1;
        break;
    case RM_ZOO:
        f.has_zoo = 1;
        break;
    case RM_TEMPLE:
        f.has_temple = 1;
        break;
    case RM_LEMURE_PIT:
        f.has_lemure_pit = 1;
        break;
    case RM_MIGO_HIVE:
        f.has_migo_hive = 1;
        break;
    case RM_FUNGUS_FARM:
        f.has_fungus_farm = 1;
        break;
    default:
        break;
    }
}

// Draws kinds from 1 to TRAPNUM - 1 until the level allows one; the `continue` inside the switch
// goes back to the draw. Holes and magic portals are not given out at random, trapdoors need a
// floor that can be dug, teleporters a level that permits them, and the two rock traps are kept
// out of the endgame.
int rndtrap() {
    for (;;) {
        int kind = rnd(TRAPNUM - 1);
        switch (kind) {
        case HOLE:
        case MAGIC_PORTAL:
            continue;
        case TRAPDOOR:
            if (!Can_dig_down(&u.level_now)) {
                continue;
            }
            break;
        case TELEP_TRAP:
        case LEVEL_TELEP:
            if (level.flags.no_teleport) {
                continue;
            }
            break;
        case ROCKTRAP:
        case ROLLING_BOULDER_TRAP:
            if (In_endgame(&u.level_now)) {
                continue;
            }
            break;
        default:
            break;
        }
        return kind;
    }
}
