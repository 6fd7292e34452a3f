// Special rooms: shops, temples, swamps and the monster-filled rooms; the room queries of
// play; and the room table on file.
#include "dungeon/mkroom.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/decl.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/teleport.h"
#include "machine/host.h"
#include "magic/zap.h"
#include "monsters/minion.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "society/priest.h"
#include "society/shknam.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

// Turns ordinary rooms of a finished layout into shops, temples, swamps and monster rooms, answers
// questions about rooms, and moves the room table to and from a file. Requests enter through
// mkroom; most go on to mkzoo, which picks a room, marks its kind and has fill_zoo stock it square
// by square. The code shares the rooms and subrooms tables, both ended by a high_x of -1, and the
// level's cells and flags. Before saving, hold_rooms_to_reader must bring the table within what
// rest_rooms accepts, since both sides walk the same tree of subrooms in the same order.
const squad_row squadprob[NSQUAD] = {
    {PM_SOLDIER, 80},   // soldier
    {PM_SERGEANT, 15},  // sergeant
    {PM_LIEUTENANT, 4}, // lieutenant
    {PM_CAPTAIN, 1},    // captain
};

namespace {

// A draw over a range that may be empty: an empty range gives 0.
int rn2_or_zero(int n) {
    // Guards draws whose range grows from the level difficulty or from a gold amount, both of
    // which can come out as 0.
    return n > 0 ? rn2(n) : 0;
}

// The number that level.cells[][].room_number carries for this room: its index in the table plus
// ROOMOFFSET. The pointer must therefore point into the table itself; a copy of a room would give
// a meaningless number.
int room_number_of(const room *r) {
    return static_cast<int>(r - rooms) + ROOMOFFSET;
}

bool is_big(const room *sroom) {
    // Both bounds are inclusive, hence the + 1. A 5 by 4 floor has 20 squares and is not big; 7 by
    // 3 has 21 and is.
    return (sroom->high_x - sroom->low_x + 1) * (sroom->high_y - sroom->low_y + 1) > 20;
}

// Lights the floor and the ring of walls around it, so the loops run one square past the bounds on
// each side.
void light_room(room *sroom) {
    for (int x = sroom->low_x - 1; x <= sroom->high_x + 1; x++) {
        for (int y = sroom->low_y - 1; y <= sroom->high_y + 1; y++) {
            level.cells[x][y].lit = 1;
        }
    }
    sroom->lit = 1;
}

// Makes one shop in the first suitable room in table order. In debug mode the SHOPTYPE variable
// can choose the stock by its first character, or divert to another kind of special room
// altogether. An i of -1 means that no stock has been chosen yet and it is rolled further down.
void mkshop() {
    const char *ep = flags.debug_mode ? host_getenv("SHOPTYPE") : nullptr;
    int i = -1;
    if (ep) {
        switch (*ep) {
        case 'z':
        case 'Z':
            mkzoo(RM_ZOO);
            return;
        case 'm':
        case 'M':
            mkzoo(RM_MORGUE);
            return;
        case 'b':
        case 'B':
            mkzoo(RM_BEEHIVE);
            return;
        case 'p':
        case 'P':
            mkzoo(RM_LEMURE_PIT);
            return;
        case 'i':
        case 'I':
            mkzoo(RM_MIGO_HIVE);
            return;
        case 'f':
        case 'F':
            mkzoo(RM_FUNGUS_FARM);
            return;
        case 't':
        case 'T':
        case '\\':
            mkzoo(RM_THRONE);
            return;
        case 's':
        case 'S':
            mkzoo(RM_BARRACKS);
            return;
        case 'a':
        case 'A':
            mkzoo(RM_ANTHOLE);
            return;
        case 'c':
        case 'C':
            mkzoo(RM_COCKATRICE_NEST);
            return;
        case 'l':
        case 'L':
            mkzoo(RM_LEPRECHAUN_HALL);
            return;
        case '_':
            mktemple();
            return;
        case '}':
            mkswamp();
            return;
        default:
            break;
        }
        if (*ep == 'g' || *ep == 'G') {
            i = 0;
        } else {
            // Any other character is matched against the symbol of the object class each shop type
            // sells. When none matches, i stays -1 and the type is rolled as usual.
            for (int j = 0; shtypes[j].name; j++) {
                if (*ep == def_oc_syms[shtypes[j].oclass]) {
                    i = j;
                    break;
                }
            }
        }
    }
    room *sroom = rooms;
    for (;; sroom++) {
        if (sroom->high_x < 0) {
            return;
        }
        if (sroom - rooms >= nroom) {
            impossible("rooms not closed by -1?");
            return;
        }
        if (sroom->kind != RM_ORDINARY || has_dnstairs(sroom) || has_upstairs(sroom)) {
            continue;
        }
        // A shop wants exactly one door. With SHOPTYPE set, any room that has a door will do, so
        // that a test shop is easier to get.
        if ((ep && sroom->door_count != 0) || sroom->door_count == 1) {
            break;
        }
    }
    if (!sroom->lit) {
        light_room(sroom);
    }
    if (i < 0) {
        int j = rnd(100);
        // Subtracts each row's chance from the roll until nothing is left. With chances of 40 and
        // 10 in the first rows, a roll of 45 leaves 5 after row 0 and -5 after row 1, so row 1 is
        // taken. The look ahead at row i + 1 stops the walk on the last named row even if the
        // chances add up to less than 100.
        for (i = 0; shtypes[i + 1].name && (j -= shtypes[i].chance) > 0; i++) {
        }
        // Wand and spellbook shops are kept out of rooms of more than 20 squares; such a room gets
        // the first shop type instead.
        if (is_big(sroom) &&
            (shtypes[i].oclass == WAND_CLASS || shtypes[i].oclass == SPBOOK_CLASS)) {
            i = 0;
        }
    }
    // The kind carries the shop type as an offset from RM_SHOP_BASE, which is why search_special
    // can take any kind from that base up as a shop. It is set before the room is handed on to be
    // numbered and stocked.
    sroom->kind = static_cast<int8_t>(RM_SHOP_BASE + i);
    topologize(sroom);
    stock_room(i, sroom);
}

// Rolls a soldier's rank, with higher ranks coming in as the difficulty grows. The running sums
// are 80, 95, 99 and 100. At difficulty 10 the roll is 1 to 90: up to 79 gives a soldier, 80 to 90
// a sergeant. Null when the chosen species is gone.
species *squadmon() {
    int sel_prob = rnd(80 + level_difficulty());
    int cpro = 0, mndx = -1;
    for (const squad_row &row : squadprob) {
        cpro += row.weight;
        if (cpro > sel_prob) {
            mndx = row.species;
            break;
        }
    }
    // Rolls of 100 and more pass every row, which takes a difficulty of at least 20. All four
    // ranks are then equally likely, so deep barracks hold far more officers than the weights
    // suggest.
    if (mndx < 0) {
        mndx = squadprob[rn2(NSQUAD)].species;
    }
    return species_gone(mndx) ? nullptr : &mons[mndx];
}

species *fungus_farm_mon() {
    static constexpr int16_t table[17] = {
        PM_LICHEN,        PM_LICHEN,      PM_BROWN_MOLD,    PM_YELLOW_MOLD,   PM_GREEN_MOLD,
        PM_RED_MOLD,      PM_SHRIEKER,    PM_VIOLET_FUNGUS, PM_BLUE_JELLY,    PM_DISGUSTING_MOLD,
        PM_BLACK_MOLD,    PM_GRAY_OOZE,   PM_SPOTTED_JELLY, PM_BROWN_PUDDING, PM_GREEN_SLIME,
        PM_BLACK_PUDDING, PM_OCHRE_JELLY,
    };
    int diff = level_difficulty();
    // The table is ordered so that a longer prefix adds harder species: the first 12 entries below
    // difficulty 13, 14 entries from 13 to 20, all 17 above that. New entries must keep this
    // order, and these counts must follow them.
    int mndx = table[rn2(diff > 20 ? 17 : diff < 13 ? 12 : 14)];
    return species_gone(mndx) ? nullptr : &mons[mndx];
}

// The species for one square of a monster room. (tx, ty) is the spot fill_zoo chose beforehand; in
// the two hives the queen goes there and the others around her. Null means that no species is
// named, either because the kind has no rule here, as with RM_ZOO, or because the helper found its
// choice gone; fill_zoo passes it on to makemon as it is.
species *zoo_species(int type, int sx, int sy, int tx, int ty) {
    bool centre = sx == tx && sy == ty;
    switch (type) {
    case RM_THRONE:
        return courtmon();
    case RM_BARRACKS:
        return squadmon();
    case RM_MORGUE:
        return morguemon();
    case RM_BEEHIVE:
        return &mons[centre ? PM_QUEEN_BEE : PM_KILLER_BEE];
    case RM_LEPRECHAUN_HALL:
        return &mons[PM_LEPRECHAUN];
    case RM_COCKATRICE_NEST:
        return &mons[rn2(4) ? PM_COCKATRICE : PM_CHICKATRICE];
    case RM_ANTHOLE:
        return antholemon();
    case RM_REAL_ZOO:
        return realzoomon();
    case RM_GIANT_COURT:
        return mkclass(S_GIANT, 0);
    case RM_DRAGON_LAIR:
        return mkclass(S_DRAGON, 0);
    case RM_FOOD_ROOM:
        return mkclass(S_FOOD, 0);
    case RM_LEMURE_PIT:
        return &mons[rn2(10) ? PM_LEMURE : PM_HORNED_DEVIL];
    case RM_MIGO_HIVE:
        return &mons[centre ? PM_MIGO_QUEEN : rn2(2) ? PM_MIGO_DRONE : PM_MIGO_WARRIOR];
    case RM_FUNGUS_FARM:
        return fungus_farm_mon();
    default:
        return nullptr;
    }
}

// Scatters the objects that go with the room's kind on one square. The rolls within a kind are
// mostly independent, so one morgue square can get a corpse, a box and a grave together. goldlim
// is the gold budget of the whole room and is drawn down from square to square.
void zoo_square_objects(int type, int sx, int sy, const room *sroom, int *goldlim) {
    switch (type) {
    case RM_ZOO:
    case RM_LEPRECHAUN_HALL:
    case RM_DRAGON_LAIR: {
        int i;
        if (sroom->door_count) {
            const door_entry &door = doors[sroom->first_door];
            int dx = sx - door.x, dy = sy - door.y;
            int d2 = dx * dx + dy * dy;
            // Gold grows with the fourth power of the distance from the first door, so the richest
            // piles lie deepest in the room. A square 3 across and 2 down from the door has d2 =
            // 13 and i = 169, which gives 10 to 178 gold.
            i = d2 * d2;
        } else {
            i = *goldlim;
        }
        // Once a pile would use up the remaining budget, it falls back to a small amount. At
        // difficulty 4 a zoo starts with 2000; a square 7 away would ask for 2401 and gets i = 20.
        // A room without doors takes this path on each square, because i was set equal to the
        // limit. The budget may drop below zero, and the small amount then goes on being used.
        if (i >= *goldlim) {
            i = 5 * level_difficulty();
        }
        *goldlim -= i;
        (void)mkgold(10 + rn2_or_zero(i), sx, sy);
        break;
    }
    case RM_MORGUE:
        if (!rn2(5)) {
            (void)mk_tt_object(CORPSE, sx, sy);
        }
        if (!rn2(10)) {
            (void)mksobj_at(rn2(3) ? LARGE_BOX : CHEST, sx, sy, true, false);
        }
        if (!rn2(5)) {
            make_grave(sx, sy, nullptr);
        }
        break;
    case RM_BARRACKS:
        if (!rn2(20)) {
            (void)mksobj_at(rn2(3) ? LARGE_BOX : CHEST, sx, sy, true, false);
        }
        if (!rn2(5)) {
            make_grave(sx, sy, nullptr);
        }
        break;
    case RM_BEEHIVE:
        if (!rn2(3)) {
            (void)mksobj_at(LUMP_OF_ROYAL_JELLY, sx, sy, true, false);
        }
        break;
    case RM_FUNGUS_FARM:
        if (!rn2(3)) {
            (void)mksobj_at(SLIME_MOLD, sx, sy, true, false);
        }
        break;
    case RM_MIGO_HIVE:
        // One square in ten gets a diamond, one a ruby, two an agate, two a fluorite, and the
        // other four nothing.
        switch (rn2(10)) {
        case 9:
            (void)mksobj_at(DIAMOND, sx, sy, true, false);
            break;
        case 8:
            (void)mksobj_at(RUBY, sx, sy, true, false);
            break;
        case 7:
        case 6:
            (void)mksobj_at(AGATE, sx, sy, true, false);
            break;
        case 5:
        case 4:
            (void)mksobj_at(FLUORITE, sx, sy, true, false);
            break;
        default:
            break;
        }
        break;
    case RM_COCKATRICE_NEST:
        if (!rn2(3)) {
            object *sobj = mk_tt_object(STATUE, sx, sy);
            if (sobj) {
                // Puts 0 to 4 random objects into the statue. The result of add_to_container is
                // not needed, as nothing more is done with the object, which may have merged into
                // another.
                for (int i = rn2(5); i; i--) {
                    if (object *inner = mkobj(0, false)) {
                        (void)add_to_container(sobj, inner);
                    }
                }
                // add_to_container leaves the weight alone, so the statue would go on weighing as
                // if empty without this.
                sobj->total_weight = static_cast<uint32_t>(weight(sobj));
            }
        }
        break;
    case RM_ANTHOLE:
        if (!rn2(3)) {
            (void)mkobj_at(FOOD_CLASS, sx, sy, false);
        }
        break;
    default:
        break;
    }
}

// The floor square inside the room next to its first door.
bool beside_first_door(const room *sroom, int sx, int sy) {
    // A room without doors has no valid first_door, so the door table must not be read for it.
    if (!sroom->door_count) {
        return false;
    }
    const door_entry &d = doors[sroom->first_door];
    // Just the square straight in from the door counts, not its diagonal neighbours. The test in
    // fill_zoo for irregular rooms is wider and takes in the diagonals.
    return (sx == sroom->low_x && d.x == sx - 1 && d.y == sy) ||
           (sx == sroom->high_x && d.x == sx + 1 && d.y == sy) ||
           (sy == sroom->low_y && d.y == sy - 1 && d.x == sx) ||
           (sy == sroom->high_y && d.y == sy + 1 && d.x == sx);
}

// The topmost corpse of the pile, or null. Following link.next_here is right because the objects
// in the grid lie on the floor, where that is the meaningful member of the union.
object *corpse_at(int x, int y) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (o->kind == CORPSE) {
            return o;
        }
    }
    return nullptr;
}

// A buried monster does not count as standing on the square.
bool monster_at(int x, int y) {
    monster *m = level.monster_grid[x][y];
    return m && !m->buried;
}

// ---- one room record on file

template <class IO> void room_fields(IO &io, room &r) {
    // One list of offsets serves both the writer and the reader, so the two cannot drift apart.
    // Changing an offset changes the file format.
    io.field(0, r.low_x);
    io.field(1, r.high_x);
    io.field(2, r.low_y);
    io.field(3, r.high_y);
    io.field(4, r.kind);
    io.field(5, r.lit);
    io.field(6, r.door_count);
    io.field(7, r.first_door);
    io.field(8, r.subroom_count);
    io.field(9, r.irregular);
    for (int i = 0; i < MAX_SUBROOMS; i++) {
        // The pointer slots lie 4 bytes apart from offset 12. The 24th ends at 108, where the
        // resident is kept, so MAX_SUBROOMS cannot go above 24 without moving that field.
        io.pointer(12 + 4 * i, r.subroom_list[i]);
    }
    io.pointer(108, r.resident);
}

// Writes a room and then, depth first, its subrooms. Null subrooms are passed over although
// subroom_count still counts them, while rest_room reads exactly that many records;
// hold_rooms_to_reader must have closed such gaps first. depth_left ends the recursion should a
// subroom lead back to a room above it.
void save_room(int fd, const room &r, int depth_left) {
    uint8_t buf[ROOM_RECORD_SIZE];
    room_to_bytes(r, buf);
    bwrite(fd, buf, sizeof buf);
    if (depth_left <= 0) {
        return;
    }
    for (int i = 0; i < r.subroom_count && i < MAX_SUBROOMS; i++) {
        if (r.subroom_list[i]) {
            save_room(fd, *r.subroom_list[i], depth_left - 1);
        }
    }
}

constexpr int LAST_ROOM_KIND = RM_SHOP_BASE + NUM_SHOP_TYPES - 1;

// Reads one record and its subrooms into `table` (laid out as `rooms`); subroom pointers
// point at the live subroom slots the table will be copied into.
bool rest_room(int fd, room *table, room &r, int *nsub) {
    uint8_t buf[ROOM_RECORD_SIZE];
    if (mread(fd, buf, sizeof buf) != 0) {
        return false;
    }
    room_from_bytes(r, buf);
    // The record must pass before its subroom_count is used, since that count drives the loop
    // below and indexes subroom_list.
    if (!room_record_sane(r)) {
        return false;
    }
    for (int i = 0; i < r.subroom_count; i++) {
        if (!subroom_fits(*nsub)) {
            return false;
        }
        // The slot is claimed before the subroom's own subrooms are read, so slots are numbered in
        // the order the records were written. The limit on the total also limits how deep a
        // damaged file can drive the recursion.
        int k = (*nsub)++;
        room &sub = table[MAXNROFROOMS + 1 + k];
        // Pointers read from the file mean nothing in this run. The address of the live slot is
        // stored instead, and it becomes right once rest_rooms copies the table over.
        r.subroom_list[i] = &subrooms[k];
        if (!rest_room(fd, table, sub, nsub)) {
            return false;
        }
        sub.resident = nullptr;
    }
    // The saved pointer to the resident is likewise dropped, so whoever needs the resident has to
    // set it again after loading.
    r.resident = nullptr;
    return true;
}

} // namespace

// ---- making special rooms

void mkroom(int kind) {
    // The particular shop kind asked for is not passed on: mkshop rolls the type itself.
    if (kind >= RM_SHOP_BASE) {
        mkshop();
        return;
    }
    switch (kind) {
    case RM_SWAMP:
        mkswamp();
        break;
    case RM_TEMPLE:
        mktemple();
        break;
    case RM_THRONE:
    case RM_BEEHIVE:
    case RM_MORGUE:
    case RM_BARRACKS:
    case RM_ZOO:
    case RM_REAL_ZOO:
    case RM_GIANT_COURT:
    case RM_LEPRECHAUN_HALL:
    case RM_DRAGON_LAIR:
    case RM_FOOD_ROOM:
    case RM_COCKATRICE_NEST:
    case RM_ANTHOLE:
    case RM_LEMURE_PIT:
    case RM_MIGO_HIVE:
    case RM_FUNGUS_FARM:
        mkzoo(kind);
        break;
    default:
        impossible("Tried to make a room of type %d.", kind);
        break;
    }
}

// Looks for an ordinary room from a random start, wrapping round so that each room is tried at
// most once: with 6 rooms and a start at 4 the order is 4, 5, 0, 1, 2, 3. Strict callers get no
// room with stairs. Null when nothing fits, which callers must expect.
room *pick_room(bool strict) {
    if (nroom <= 0) {
        return nullptr;
    }
    room *sroom = &rooms[rn2(nroom)];
    for (int i = nroom; i--; sroom++) {
        if (sroom == &rooms[nroom]) {
            sroom = &rooms[0];
        }
        if (sroom->high_x < 0) {
            return nullptr;
        }
        if (sroom->kind != RM_ORDINARY) {
            continue;
        }
        if (!strict) {
            // A room with the way up is refused outright, while one with the way down still passes
            // one time in three.
            if (has_upstairs(sroom) || (has_dnstairs(sroom) && rn2(3))) {
                continue;
            }
        } else if (has_upstairs(sroom) || has_dnstairs(sroom)) {
            continue;
        }
        // A single door is preferred. Other rooms pass one time in five when not strict, and at
        // once in debug mode.
        if (sroom->door_count == 1 || (!strict && !rn2(5)) || flags.debug_mode) {
            return sroom;
        }
    }
    return nullptr;
}

void mkzoo(int kind) {
    room *sroom = pick_room(kind == RM_FOOD_ROOM);
    if (sroom) {
        // fill_zoo takes its type from the room, so the kind must be set before the call. When no
        // room was found, nothing is made.
        sroom->kind = static_cast<int8_t>(kind);
        fill_zoo(sroom);
    }
}

// Stocks a room whose kind is already set. It first settles the special spot (tx, ty) or the gold
// budget, then puts a sleeping monster and objects on each usable square, and last lays the throne
// and sets the level flag for the kind.
void fill_zoo(room *sroom) {
    const int type = sroom->kind;
    const int rmno = room_number_of(sroom);
    int tx = 0, ty = 0, goldlim = 0;
    map_pos mm;
    switch (type) {
    case RM_THRONE:
    case RM_GIANT_COURT: {
        bool placed = false;
        // A maze level may already have a throne in the room; that one is kept as the spot.
        if (level.flags.maze_level) {
            for (int x = sroom->low_x; x <= sroom->high_x && !placed; x++) {
                for (int y = sroom->low_y; y <= sroom->high_y; y++) {
                    if (level.cells[x][y].terrain == TER_THRONE) {
                        tx = x;
                        ty = y;
                        placed = true;
                        break;
                    }
                }
            }
        }
        // Up to 100 random squares are tried for one that is not occupied. If all fail, the last
        // one tried is used anyway.
        for (int i = 100; !placed && i > 0; i--) {
            if (somexy(sroom, &mm)) {
                tx = mm.x;
                ty = mm.y;
            }
            placed = !occupied(tx, ty);
        }
        break;
    }
    case RM_BEEHIVE:
    case RM_MIGO_HIVE:
        // The middle of the room, to the right of centre when the width is even: columns 10 to 14
        // give 12, and so do 10 to 13.
        tx = sroom->low_x + (sroom->high_x - sroom->low_x + 1) / 2;
        ty = sroom->low_y + (sroom->high_y - sroom->low_y + 1) / 2;
        // The middle of the bounding box of an irregular room can lie outside its shape or on its
        // edge, where the main loop places nothing and the queen would never appear.
        if (sroom->irregular &&
            (level.cells[tx][ty].room_number != rmno || level.cells[tx][ty].room_edge)) {
            if (somexy(sroom, &mm)) {
                tx = mm.x;
                ty = mm.y;
            }
        }
        break;
    case RM_ZOO:
    case RM_LEPRECHAUN_HALL:
        goldlim = 500 * level_difficulty();
        break;
    case RM_DRAGON_LAIR:
        goldlim = 1500 * level_difficulty();
        break;
    default:
        break;
    }
    const bool has_doors = sroom->door_count > 0;
    for (int sx = sroom->low_x; sx <= sroom->high_x; sx++) {
        for (int sy = sroom->low_y; sy <= sroom->high_y; sy++) {
            const map_cell &c = level.cells[sx][sy];
            if (sroom->irregular) {
                // The bounds of an irregular room are just a box around it, so each square is
                // checked for belonging to the room and not being its edge.
                if (c.room_number != rmno || c.room_edge) {
                    continue;
                }
                if (has_doors) {
                    const door_entry &d = doors[sroom->first_door];
                    if (std::abs(sx - d.x) <= 1 && std::abs(sy - d.y) <= 1) {
                        continue;
                    }
                }
            } else if (c.terrain <= TER_DOOR || beside_first_door(sroom, sx, sy)) {
                continue;
            }
            // The new throne is laid after this loop, so this leaves free only a throne that stood
            // there before.
            if (type == RM_THRONE && c.terrain == TER_THRONE) {
                continue;
            }
            species *ptr = zoo_species(type, sx, sy, tx, ty);
            if (monster *mon = makemon(ptr, sx, sy, creation_flag::no_wait)) {
                mon->asleep = 1;
                if (type == RM_THRONE && mon->peaceful) {
                    // Everyone in a throne room is hostile. set_malign comes after the change so
                    // that it works from the new attitude.
                    mon->peaceful = 0;
                    set_malign(mon);
                }
            }
            // Runs whether or not a monster could be made, so a square can hold treasure with
            // nobody on it.
            zoo_square_objects(type, sx, sy, sroom, &goldlim);
        }
    }
    switch (type) {
    case RM_THRONE:
    case RM_GIANT_COURT:
        level.cells[tx][ty].terrain = TER_THRONE;
        // The gold and the chest share one square. At difficulty 4 the gold is 10 to 209.
        if (somexy(sroom, &mm)) {
            (void)mkgold(10 + rn2_or_zero(50 * level_difficulty()), mm.x, mm.y);
            if (object *chest = mksobj_at(CHEST, mm.x, mm.y, true, false)) {
                chest->enchantment = 2; // the throne-room chest
            }
        }
        level.flags.has_throne_room = 1;
        break;
    case RM_BEEHIVE:
        level.flags.has_beehive = 1;
        break;
    case RM_MORGUE:
        level.flags.has_morgue = 1;
        break;
    case RM_ZOO:
    case RM_REAL_ZOO:
        level.flags.has_zoo = 1;
        break;
    case RM_BARRACKS:
        level.flags.has_barracks = 1;
        break;
    case RM_LEMURE_PIT:
        level.flags.has_lemure_pit = 1;
        break;
    case RM_MIGO_HIVE:
        level.flags.has_migo_hive = 1;
        break;
    case RM_FUNGUS_FARM:
        level.flags.has_fungus_farm = 1;
        break;
    default:
        break;
    }
}

species *courtmon() {
    // The first part gives 0 to 59 at any depth and the second adds up to 3 times the difficulty
    // less 1. At difficulty 1 the most is 61, just enough for an orc; dragons, above 200, need a
    // difficulty of at least 48.
    int i = rn2(60) + rn2_or_zero(3 * level_difficulty());
    if (i > 200) {
        return mkclass(S_DRAGON, 0);
    } else if (i > 130) {
        return mkclass(S_GIANT, 0);
    } else if (i > 85) {
        return mkclass(S_TROLL, 0);
    } else if (i > 75) {
        return mkclass(S_CENTAUR, 0);
    } else if (i > 60) {
        return mkclass(S_ORC, 0);
    } else if (i > 45) {
        return &mons[PM_BUGBEAR];
    } else if (i > 30) {
        return &mons[PM_HOBGOBLIN];
    } else if (i > 15) {
        return mkclass(S_GNOME, 0);
    }
    return mkclass(S_KOBOLD, 0);
}

species *realzoomon() {
    // The same roll as in courtmon with other thresholds. The top row, above 175, can first come
    // up at difficulty 40.
    int i = rn2(60) + rn2_or_zero(3 * level_difficulty());
    int mndx = i > 175   ? PM_JUMBO_THE_ELEPHANT
               : i > 115 ? PM_MASTODON
               : i > 85  ? PM_PYTHON
               : i > 70  ? PM_MUMAK
               : i > 55  ? PM_TIGER
               : i > 45  ? PM_PANTHER
               : i > 25  ? PM_JAGUAR
               : i > 15  ? PM_APE
                         : PM_MONKEY;
    return &mons[mndx];
}

species *morguemon() {
    // hd runs from 0 to the difficulty less 1, so demons need a difficulty of at least 12 and
    // vampires at least 10, and even then not each roll allows them. The tests go in order: an i
    // below 10 that did not give a demon falls through to a ghost.
    int i = rn2(100), hd = rn2_or_zero(level_difficulty());
    if (hd > 10 && i < 10) {
        if (In_hell(&u.level_now) || In_endgame(&u.level_now)) {
            return mkclass(S_DEMON, 0);
        }
        return ndemon(A_NONE);
    }
    if (hd > 8 && i > 85) {
        return mkclass(S_VAMPIRE, 0);
    }
    if (i < 20) {
        return &mons[PM_GHOST];
    }
    if (i < 40) {
        return &mons[PM_WRAITH];
    }
    return mkclass(S_ZOMBIE, 0);
}

species *antholemon() {
    // No random draw is made, so all the ants of one hole are of the same species. A birth time of
    // 1002 at difficulty 5 gives 1007 % 4 = 3, giant ants; at difficulty 6 it gives 0, soldier
    // ants.
    long k = (static_cast<long>(u.birth_time) + level_difficulty()) % 4;
    int mndx = k == 0 ? PM_SOLDIER_ANT : k == 1 ? PM_FIRE_ANT : k == 2 ? PM_SNOW_ANT : PM_GIANT_ANT;
    return species_gone(mndx) ? nullptr : &mons[mndx];
}

void mkundead(const map_pos *pos, bool revive_corpses, int mm_flags) {
    // At difficulty 19 this is 2 plus 1 to 5, so 3 to 7 undead.
    int cnt = (level_difficulty() + 1) / 10 + rnd(5);
    while (cnt--) {
        species *mdat = morguemon();
        map_pos cc;
        // The place is sought for the rolled species. When there is none, this one is lost and
        // still counts towards the total.
        if (!enexto(&cc, pos->x, pos->y, mdat)) {
            continue;
        }
        object *corpse = revive_corpses ? corpse_at(cc.x, cc.y) : nullptr;
        // A corpse lying on the chosen square rises instead of the rolled species. If there is
        // none, or revive fails, the rolled monster is made there.
        if (!corpse || !revive(corpse)) {
            (void)makemon(mdat, cc.x, cc.y, mm_flags);
        }
    }
    level.flags.graveyard = 1;
}

void mkswamp() {
    if (nroom <= 0) {
        return;
    }
    int eelct = 0;
    for (int i = 0; i < 5; i++) {
        // Five draws with repeats allowed. A room already turned into a swamp is no longer
        // ordinary and is passed over, so a level gets between 0 and 5 swamps.
        room *sroom = &rooms[rn2(nroom)];
        if (sroom->high_x < 0 || sroom->kind != RM_ORDINARY || has_upstairs(sroom) ||
            has_dnstairs(sroom)) {
            continue;
        }
        sroom->kind = RM_SWAMP;
        for (int sx = sroom->low_x; sx <= sroom->high_x; sx++) {
            for (int sy = sroom->low_y; sy <= sroom->high_y; sy++) {
                // Squares with an object, a monster or a trap stay as they are, and so do those
                // near a door, which keeps the entrance free of water.
                if (level.object_grid[sx][sy] || monster_at(sx, sy) || t_at(sx, sy) ||
                    nexttodoor(sx, sy)) {
                    continue;
                }
                // Pools form a chessboard: (10, 5) adds up to 15 and is flooded, (10, 6) stays dry
                // and may get a fungus.
                if ((sx + sy) % 2) {
                    level.cells[sx][sy].terrain = TER_POOL;
                    // eelct runs across all the swamps of the call. The first pool gets a sea
                    // monster for certain to be tried, later ones one time in four. Of these, 8 in
                    // 10 are giant eels, and piranhas and electric eels take 1 in 10 each.
                    if (!eelct || !rn2(4)) {
                        int mndx = rn2(5) ? PM_GIANT_EEL : rn2(2) ? PM_PIRANHA : PM_ELECTRIC_EEL;
                        (void)makemon(&mons[mndx], sx, sy, creation_flag::no_wait);
                        eelct++;
                    }
                } else if (!rn2(4)) {
                    (void)makemon(mkclass(S_FUNGUS, 0), sx, sy, creation_flag::no_wait);
                }
            }
        }
        level.flags.has_swamp = 1;
    }
}

void mktemple() {
    room *sroom = pick_room(true);
    if (!sroom) {
        return;
    }
    sroom->kind = RM_TEMPLE;
    // The middle square, to the left of centre when the width is even: columns 10 to 13 give 11.
    int x = sroom->low_x + (sroom->high_x - sroom->low_x) / 2;
    int y = sroom->low_y + (sroom->high_y - sroom->low_y) / 2;
    map_cell &c = level.cells[x][y];
    c.terrain = TER_ALTAR;
    // This assignment replaces the whole of info, so the shrine bit has to be added after it or it
    // would be lost.
    c.info = static_cast<uint8_t>(induced_align(80) & AM_MASK);
    priestini(&u.level_now, sroom, x, y, false);
    c.info |= AM_SHRINE;
    level.flags.has_temple = 1;
}

// ---- room queries

bool nexttodoor(int x, int y) {
    // Looks at the square itself and its eight neighbours, secret doors included. Neighbours off
    // the map are skipped, and column 0 counts as off the map.
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            int nx = x + dx, ny = y + dy;
            if (nx < 1 || nx >= COLNO || ny < 0 || ny >= ROWNO) {
                continue;
            }
            int t = level.cells[nx][ny].terrain;
            if (IS_DOOR(t) || t == TER_SECRET_DOOR) {
                return true;
            }
        }
    }
    return false;
}

bool has_dnstairs(const room *sroom) {
    if (sroom == dnstairs_room) {
        return true;
    }
    // sstairs.x is 0 when the level has no such extra staircase, and its room must not be compared
    // then. Rooms are compared by address, so pass the entry of the table and not a copy.
    return sstairs.x && !sstairs.up && sroom == sstairs_room;
}

bool has_upstairs(const room *sroom) {
    if (sroom == upstairs_room) {
        return true;
    }
    return sstairs.x && sstairs.up && sroom == sstairs_room;
}

int somex(const room *croom) {
    // Both bounds are inclusive: 10 to 14 draws from 5 columns.
    return croom->low_x + rn2(croom->high_x - croom->low_x + 1);
}

int somey(const room *croom) {
    return croom->low_y + rn2(croom->high_y - croom->low_y + 1);
}

// Counts the walls as inside, one square beyond the floor on each side. somexy relies on this to
// stay off the walls of subrooms.
bool inside_room(const room *croom, int x, int y) {
    return x >= croom->low_x - 1 && x <= croom->high_x + 1 && y >= croom->low_y - 1 &&
           y <= croom->high_y + 1;
}

// Picks a random floor square of the room itself, outside its subrooms. It can fail, so callers
// must test the result before they use the position.
bool somexy(const room *croom, map_pos *c) {
    auto put = [c](int x, int y) {
        c->x = static_cast<int8_t>(x);
        c->y = static_cast<int8_t>(y);
    };
    if (croom->irregular) {
        const int rn = room_number_of(croom);
        for (int i = 0; i < 100; i++) {
            int x = somex(croom), y = somey(croom);
            if (!level.cells[x][y].room_edge && level.cells[x][y].room_number == rn) {
                put(x, y);
                return true;
            }
        }
        // When 100 random draws miss, a plain scan finds the first square that belongs to the
        // room, so false here means that the irregular room has no such square at all.
        for (int x = croom->low_x; x <= croom->high_x; x++) {
            for (int y = croom->low_y; y <= croom->high_y; y++) {
                if (!level.cells[x][y].room_edge && level.cells[x][y].room_number == rn) {
                    put(x, y);
                    return true;
                }
            }
        }
        return false;
    }
    // A plain room without subrooms needs no test: any square within its bounds will do.
    if (!croom->subroom_count) {
        put(somex(croom), somey(croom));
        return true;
    }
    for (int try_cnt = 1; try_cnt <= 100; try_cnt++) {
        int x = somex(croom), y = somey(croom);
        if (IS_WALL(level.cells[x][y].terrain)) {
            continue;
        }
        bool in_sub = false;
        for (int i = 0; i < croom->subroom_count; i++) {
            if (croom->subroom_list[i] && inside_room(croom->subroom_list[i], x, y)) {
                in_sub = true;
                break;
            }
        }
        if (in_sub) {
            continue;
        }
        put(x, y);
        return try_cnt < 100;
    }
    return false;
}

// The first match, main rooms before subrooms, or null. ANY_SPECIAL takes in shops too. Both loops
// run until a high_x below 0, so the two tables must be closed by their end marks.
room *search_special(int kind) {
    auto matches = [kind](const room &r) {
        return (kind == ANY_SPECIAL && r.kind != RM_ORDINARY) ||
               (kind == ANY_SHOP && r.kind >= RM_SHOP_BASE) || r.kind == kind;
    };
    for (room *r = rooms; r->high_x >= 0; r++) {
        if (matches(*r)) {
            return r;
        }
    }
    for (room *r = subrooms; r->high_x >= 0; r++) {
        if (matches(*r)) {
            return r;
        }
    }
    return nullptr;
}

// ---- the room table on file

void room_to_bytes(const room &r, uint8_t out[ROOM_RECORD_SIZE]) {
    // Clears the gaps between the fields, so that no stray memory reaches the file and equal rooms
    // give equal bytes.
    std::memset(out, 0, ROOM_RECORD_SIZE);
    // room_fields takes a changeable room because the reader shares it, hence the copy.
    room copy = r;
    record_writer w{out};
    room_fields(w, copy);
}

void room_from_bytes(room &r, const uint8_t in[ROOM_RECORD_SIZE]) {
    record_reader rd{in};
    room_fields(rd, r);
}

// Writes the number of main rooms and then each room followed by its subrooms. The number of
// subrooms is not stored; rest_rooms counts them while reading.
void save_rooms(int fd) {
    uint8_t count[4];
    record_writer w{count};
    int32_t n = nroom;
    w.field(0, n);
    bwrite(fd, count, sizeof count);
    for (int i = 0; i < nroom; i++) {
        save_room(fd, rooms[i], MAXNROFROOMS);
    }
}

// Reads everything into a table of its own and touches the live rooms only after the last record
// has passed, so a false return leaves them as they were.
bool rest_rooms(int fd) {
    uint8_t count[4];
    if (mread(fd, count, sizeof count) != 0) {
        return false;
    }
    record_reader rd{count};
    int32_t n = 0;
    rd.field(0, n);
    if (!room_count_fits(n)) {
        return false;
    }
    // Static because it is large. It keeps its contents between calls, so it must be cleared each
    // time.
    static room table[(MAXNROFROOMS + 1) * 2];
    std::memset(static_cast<void *>(table), 0, sizeof table);
    int nsub = 0;
    for (int i = 0; i < n; i++) {
        if (!rest_room(fd, table, table[i], &nsub)) {
            return false;
        }
    }
    // Fills rooms and subrooms in one copy, which depends on subrooms following directly after the
    // MAXNROFROOMS + 1 entries of rooms.
    std::memcpy(static_cast<void *>(rooms), table, sizeof table);
    nroom = n;
    nsubroom = nsub;
    // The unused entries are all zero, and a high_x of 0 would pass for a room. Without these
    // marks the searches would run past the last one.
    rooms[nroom].high_x = -1;
    subrooms[nsubroom].high_x = -1;
    return true;
}

// Tells whether a record can be used for indexing the map, the door table and the subroom list.
// first_door may equal DOORMAX, but then door_count must be 0. An end mark, with its high_x of -1,
// does not pass.
bool room_record_sane(const room &r) {
    return r.low_x >= 0 && r.high_x < COLNO && r.low_x <= r.high_x && r.low_y >= 0 &&
           r.high_y < ROWNO && r.low_y <= r.high_y && r.kind >= 0 && r.kind <= LAST_ROOM_KIND &&
           r.door_count >= 0 && r.first_door >= 0 && r.first_door <= DOORMAX &&
           r.first_door + r.door_count <= DOORMAX && r.subroom_count >= 0 &&
           r.subroom_count <= MAX_SUBROOMS && r.irregular <= 1;
}

bool room_count_fits(int32_t n) {
    // A count of MAXNROFROOMS still leaves one entry for the end mark.
    return n >= 0 && n <= MAXNROFROOMS;
}

bool subroom_fits(int subrooms_before) {
    return subrooms_before < MAXNROFROOMS;
}

namespace {

// Every field of a room kept to its range: the floor on the map and not inside out, a kind the
// table has, its doors within the door table, no more subrooms than a room keeps.
void clamp_room(room &r) {
    // The order matters: each low bound is settled first because it is the lower limit of the high
    // one. A low_x of 30 with a high_x of 12 becomes a room one column wide, at 30.
    r.low_x = int8_t(std::clamp<int>(r.low_x, 0, COLNO - 1));
    r.high_x = int8_t(std::clamp<int>(r.high_x, r.low_x, COLNO - 1));
    r.low_y = int8_t(std::clamp<int>(r.low_y, 0, ROWNO - 1));
    r.high_y = int8_t(std::clamp<int>(r.high_y, r.low_y, ROWNO - 1));
    if (r.kind < 0 || r.kind > LAST_ROOM_KIND) {
        r.kind = RM_ORDINARY;
    }
    r.first_door = int8_t(std::clamp<int>(r.first_door, 0, DOORMAX));
    // Depends on first_door being in range already, so that the limit cannot be negative.
    r.door_count = int8_t(std::clamp<int>(r.door_count, 0, DOORMAX - r.first_door));
    r.subroom_count = int8_t(std::clamp<int>(r.subroom_count, 0, MAX_SUBROOMS));
    r.irregular = r.irregular ? 1 : 0;
}

// The rooms met so far in the walk of the table the writer makes, and the subrooms among them.
struct room_walk {
    // Holds all the main rooms from the start, so a subroom pointer that leads to a main room is
    // recognised as well.
    std::vector<const room *> met;
    int subrooms = 0;
};

// One room and the subrooms it holds, as the room writer writes them: a record out of range is
// kept to its ranges, and a room counts only the subrooms that are there, that the table holds
// and that are not written already (a subroom that holds its own room again is let go).
void hold_room(room &r, const char *what, int index, room_walk &walk) {
    if (!room_record_sane(r)) {
        impossible("savelev: %s %d has bounds or indexes out of range", what, index);
        clamp_room(r);
    }
    int kept = 0;
    // Closes the gaps in place: A, null, B becomes A, B with a count of 2. kept never passes i, so
    // no slot is overwritten before it has been read.
    for (int i = 0; i < r.subroom_count; i++) {
        room *sub = r.subroom_list[i];
        r.subroom_list[i] = nullptr;
        if (!sub || !subroom_fits(walk.subrooms) ||
            std::find(walk.met.begin(), walk.met.end(), sub) != walk.met.end()) {
            continue;
        }
        r.subroom_list[kept++] = sub;
        // Noted before going down into it, so a subroom that leads back to itself is dropped and
        // the recursion ends. The subroom count also goes up before the call, the same order in
        // which rest_room claims its slots.
        walk.met.push_back(sub);
        hold_room(*sub, "subroom", walk.subrooms++, walk);
    }
    if (kept != r.subroom_count) {
        impossible("savelev: %s %d counts %d subrooms, of which %d can be written", what, index,
                   int(r.subroom_count), kept);
        r.subroom_count = int8_t(kept);
    }
}

} // namespace

// Repairs the live room table so that what save_rooms writes will be accepted by rest_rooms,
// reporting each thing it has to change. It alters the rooms in play, not a copy.
void hold_rooms_to_reader() {
    if (!room_count_fits(nroom)) {
        impossible("savelev: %d rooms, more than a level holds", nroom);
        nroom = std::clamp(nroom, 0, int(MAXNROFROOMS));
        rooms[nroom].high_x = -1;
    }
    room_walk walk;
    // All main rooms must be entered before the first one is walked, or a subroom pointer to a
    // later main room would be taken for a new subroom.
    for (int i = 0; i < nroom; i++) {
        walk.met.push_back(&rooms[i]);
    }
    for (int i = 0; i < nroom; i++) {
        hold_room(rooms[i], "room", i, walk);
    }
}
