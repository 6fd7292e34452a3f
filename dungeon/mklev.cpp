// Making a new level of rooms joined by corridors, and the room, door, niche, trap and stair
// primitives the other level makers share.
#include "dungeon/mklev.h"
#include "display/getpos.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "combat/tech.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/light.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/fixture_level.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/rect.h"
#include "dungeon/region.h"
#include "dungeon/sp_lev.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "machine/host.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "persist/bones.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Builds one whole level in the shared level record and its room, door and stair tables. mklev
// empties the record, then takes a laid fixture, a special-level or maze maker, or
// make_room_level, and finishes with minerals, room numbers and wall state. On a room level, rooms
// are dug into free rectangles, sorted from left to right, given stairs, joined by corridors, and
// then given niches, a vault, special rooms, a branch and ordinary contents. That order matters:
// later steps find rooms by index or pointer and read the kinds and terrain that earlier ones
// left. The room list ends at the entry whose high_x is -1, so code that touches rooms[nroom] must
// keep that mark.
int8_t vault_x = -1, vault_y;
// Set by place_branch once it has dealt with a branch, so a second call on the same level does
// nothing. clear_level resets it for the next level.
bool made_branch;
const map_cell zerorm{};
// Connection labels, one for each room index. Each room starts with its own index, and join gives
// both of its rooms the smaller label, so different labels mean the corridor passes still have a
// pair to join. Only the two joined rooms change, not others that carry the old label.
int smeq[MAXNROFROOMS + 1];
// Indexed by trap kind. makeniche writes the text on the room square in front of a trapped niche;
// a null entry means no engraving.
const char *const trap_engravings[TRAP_KINDS_WITH_ZERO] = {
    nullptr,                  // no trap
    nullptr,                  // arrow trap
    nullptr,                  // dart trap
    nullptr,                  // falling rock trap
    nullptr,                  // squeaky board
    nullptr,                  // bear trap
    nullptr,                  // land mine
    nullptr,                  // rolling boulder trap
    nullptr,                  // sleeping gas trap
    nullptr,                  // rust trap
    nullptr,                  // fire trap
    nullptr,                  // pit
    nullptr,                  // spiked pit
    nullptr,                  // hole
    "ジルヴァクはここにいる", // trap door
    "ad aerarium",            // teleportation trap
    "ad aerarium",            // level teleporter
    nullptr,                  // magic portal
    nullptr,                  // web
    nullptr,                  // statue trap
    nullptr,                  // magic trap
    nullptr,                  // anti-magic field
    nullptr,                  // polymorph trap
};

namespace {

constexpr int XLIM = 4, YLIM = 3; // stone kept around an ordinary room
constexpr int VAULT_XLIM = 5, VAULT_YLIM = 4;

int cur_depth() {
    return depth(&u.level_now);
}

// Squares a corridor may be dug through or laid over.
bool diggable_for_corridor(int x, int y, int floor, int rock) {
    // The bounds test must come before the cell is read, because dig_corridor asks about squares
    // one step beyond the one it stands on.
    if (!isok(x, y)) {
        return false;
    }
    int t = level.cells[x][y].terrain;
    return t == rock || t == floor || t == TER_SECRET_CORRIDOR;
}

// ---- stairs

// A random square of the room that is not occupied: random draws first, then a scan.
bool free_square_in(const room *croom, map_pos *out) {
    for (int tries = 0; tries < 100; tries++) {
        int x = somex(croom), y = somey(croom);
        if (!occupied(x, y)) {
            set_pos(out, x, y);
            return true;
        }
    }
    // A crowded room can defeat the random draws, so the scan makes sure that a single free square
    // is still found. The result is false only when the whole rectangle is occupied.
    for (int x = croom->low_x; x <= croom->high_x; x++) {
        for (int y = croom->low_y; y <= croom->high_y; y++) {
            if (!occupied(x, y)) {
                set_pos(out, x, y);
                return true;
            }
        }
    }
    return false;
}

// The down stairs go into a random room, except on the bottom level, and the up stairs into a
// different room when there is one. With a single room both share it, which is why the up stairs
// go through free_square_in: the down stairs already count as occupied.
void make_stairs() {
    if (nroom == 0) {
        return;
    }
    room *croom = &rooms[rn2(nroom)];
    if (!Is_botlevel(&u.level_now)) {
        mkstairs(somex(croom), somey(croom), false, croom);
    }
    if (nroom > 1) {
        room *troom = croom;
        // Drawing from one room fewer and stepping on after a hit always gives another room
        // without a retry. With 5 rooms the draw is 0 to 3; if the down stairs are in room 3 and 3
        // is drawn again, the step leads to room 4, still inside the table.
        croom = &rooms[rn2(nroom - 1)];
        if (croom == troom) {
            croom++;
        }
    }
    if (u.level_now.dlevel != 1) {
        map_pos p;
        if (free_square_in(croom, &p)) {
            mkstairs(p.x, p.y, true, croom);
        }
    }
}

// ---- niches

void make_niches() {
    // Gives 1 to nroom / 2 + 1 attempts, so 6 rooms mean 1 to 4. makeniche may find no place, so
    // this is an upper bound on the niches made.
    int ct = rnd(nroom / 2 + 1);
    int dep = cur_depth();
    // Each flag is dropped as soon as its niche is attempted, so a level tries at most one
    // level-teleporter niche (deeper than 15) and one trap-door niche (depths 6 to 24).
    bool ltptr = !level.flags.no_teleport && dep > 15;
    bool vamp = dep > 5 && dep < 25;
    while (ct--) {
        if (ltptr && !rn2(6)) {
            ltptr = false;
            makeniche(LEVEL_TELEP);
        } else if (vamp && !rn2(6)) {
            vamp = false;
            makeniche(TRAPDOOR);
        } else {
            makeniche(NO_TRAP);
        }
    }
}

// ---- the Fort Ludios portal in a vault

void mk_knox_portal(int x, int y) {
    // Ties the loose end of the Fort Ludios branch to this level and puts its portal in the given
    // vault square. One end of the branch is the fort itself; source points at the other, which is
    // filled in here.
    branch_record *br = dungeon_branch("Fort Ludios");
    level_id *source;
    if (on_level(&dungeon_topology.knox_level, &br->end1)) {
        source = &br->end2;
    } else {
        // place_branch acts only once on a level, so a level that already has a branch of its own
        // is passed over here.
        if (Is_branchlev(&u.level_now)) {
            return;
        }
        source = &br->end1;
    }
    // A dungeon number below n_dgns means that the end is already attached to a real dungeon, so
    // the portal is placed once in a game. While it is loose, a qualifying vault gets it one time
    // in three, or at once in debug mode.
    if (source->dnum < n_dgns || (rn2(3) && !flags.debug_mode)) {
        return;
    }
    // Only levels of the Oracle's dungeon qualify, deeper than 10, above Medusa, and not the one
    // with the Quest entrance.
    if (!(u.level_now.dnum == dungeon_topology.oracle_level.dnum && !at_dgn_entrance("The Quest") &&
          cur_depth() > 10 && cur_depth() < depth(&dungeon_topology.medusa_level))) {
        return;
    }
    // The end must be assigned before place_branch runs, because that compares the branch's ends
    // with the current level to learn which side it is on.
    assign_level(source, &u.level_now);
    insert_branch(br, true);
    place_branch(br, x, y);
}

// Turns the spot that makerooms reserved into a real room. Corridors have been dug since then, so
// the spot is checked again, and if it is spoilt one new spot is sought. The widths here are
// spans, last minus first: 1 by 1 means a floor of 2 by 2.
void make_vault(int *room_threshold) {
    if (vault_x == -1) {
        return;
    }
    int vx = vault_x, vy = vault_y, w = 1, h = 1;
    bool fitted = check_room(&vx, &w, &vy, &h, true);
    if (!fitted && rect_cnt > 0 && create_room(-1, -1, 2, 2, -1, -1, RM_VAULT, true)) {
        vx = rooms[nroom].low_x;
        vy = rooms[nroom].low_y;
        fitted = check_room(&vx, &w, &vy, &h, true);
    }
    if (!fitted) {
        // create_room writes a vault's corner into rooms[nroom] without adding the room, so the
        // end mark of the list is put back before giving up.
        rooms[nroom].high_x = -1;
        return;
    }
    vault_x = static_cast<int8_t>(vx);
    vault_y = static_cast<int8_t>(vy);
    add_room(vx, vy, vx + w, vy + h, true, RM_VAULT, false);
    level.flags.has_vault = 1;
    // The vault has just raised nroom by one. Raising the threshold too keeps it from counting as
    // one of the rooms that make a shop possible.
    ++*room_threshold;
    fill_room(&rooms[nroom - 1], false);
    mk_knox_portal(vx + w, vy + h);
    if (!level.flags.no_teleport && !rn2(3)) {
        makeniche(TELEP_TRAP);
    }
}

// ---- at most one special room of each group

void make_special_rooms(int room_threshold) {
    const int D = cur_depth();
    const int medusa_depth = depth(&dungeon_topology.medusa_level);
    if (flags.debug_mode && host_getenv("SHOPTYPE")) {
        mkroom(RM_SHOP_BASE);
        return;
    }
    // A shop needs at least room_threshold rooms: 3, plus one for a branch and one for a vault.
    // The depth test always passes at depths 2 and 3 and then thins out, to 3 in 10 at depth 10. A
    // level that tries for a shop skips the groups below.
    if (D > 1 && D < medusa_depth && nroom >= room_threshold && rn2(D) < 3) {
        mkroom(RM_SHOP_BASE);
        return;
    }
    // Within a chain a later kind is tried only when the earlier ones failed, so its real chance
    // is a little lower than its own draw: at depth 10 the hall comes up in 11/12 of 1/8. A kind
    // whose species is gone fails its test, and the chain moves on.
    if (D > 4 && !rn2(12)) {
        mkroom(RM_THRONE);
    } else if (D > 5 && !rn2(8) && !species_gone(PM_LEPRECHAUN)) {
        mkroom(RM_LEPRECHAUN_HALL);
    } else if (D > 14 && !rn2(12)) {
        mkroom(RM_GIANT_COURT);
    } else if (D > 14 && !rn2(7) && !species_gone(PM_SOLDIER)) {
        mkroom(RM_BARRACKS);
    }
    if (D > 9 && !rn2(12) && !species_gone(PM_KILLER_BEE)) {
        mkroom(RM_BEEHIVE);
    } else if (D > 12 && !rn2(8)) {
        mkroom(RM_ANTHOLE);
    }
    if (D > 6 && !rn2(12)) {
        mkroom(RM_ZOO);
    } else if (D > 7 && !rn2(25)) {
        mkroom(RM_FUNGUS_FARM);
    } else if (D > 9 && !rn2(15)) {
        mkroom(RM_REAL_ZOO);
    }
    if (D > 8 && !rn2(13)) {
        mkroom(RM_TEMPLE);
    } else if (D > 11 && !rn2(14)) {
        mkroom(RM_MORGUE);
    } else if (D > 13 && !rn2(15)) {
        mkroom(RM_FOOD_ROOM);
    } else if (D > 18 && !rn2(7)) {
        mkroom(RM_SWAMP);
    }
    if (D > 16 && !rn2(8) && !species_gone(PM_COCKATRICE)) {
        mkroom(RM_COCKATRICE_NEST);
    } else if (D > 20 && !rn2(20)) {
        mkroom(RM_DRAGON_LAIR);
    } else if (D > 25 && !rn2(20) && !species_gone(PM_MIGO_DRONE)) {
        mkroom(RM_MIGO_HIVE);
    } else if (In_hell(&u.level_now) && !rn2(12) && !species_gone(PM_LEMURE)) {
        mkroom(RM_LEMURE_PIT);
    }
}

// ---- the contents of an ordinary room

// A square for a piece of furniture: not occupied and beside no door.
bool furniture_spot(const room *croom, map_pos *out) {
    // False means that the piece is simply left out: the callers return without touching terrain
    // or counts. Keeping away from doors stops furniture from standing right in a doorway's path.
    for (int tries = 0; tries < 200; tries++) {
        if (!somexy(croom, out)) {
            return false;
        }
        if (!occupied(out->x, out->y) && !bydoor(out->x, out->y)) {
            return true;
        }
    }
    return false;
}

void mkfount(const room *croom) {
    map_pos m;
    if (!furniture_spot(croom, &m)) {
        return;
    }
    map_cell &c = level.cells[m.x][m.y];
    c.terrain = TER_FOUNTAIN;
    if (!rn2(7)) {
        c.horizontal = 1; // a magic fountain
    }
    // The count in the level flags has to go up together with the terrain, which is why the early
    // return above comes before both.
    level.flags.fountain_count++;
}

void mksink(const room *croom, int terrain) {
    map_pos m;
    if (!furniture_spot(croom, &m)) {
        return;
    }
    level.cells[m.x][m.y].terrain = static_cast<int8_t>(terrain);
    // Sinks and toilets share this one counter, whichever terrain was passed in.
    level.flags.sink_count++;
}

void mkaltar(const room *croom) {
    map_pos m;
    if (!furniture_spot(croom, &m)) {
        return;
    }
    static constexpr uint8_t amask[3] = {AM_CHAOTIC, AM_NEUTRAL, AM_LAWFUL};
    map_cell &c = level.cells[m.x][m.y];
    c.terrain = TER_ALTAR;
    // Only an alignment bit is stored. AM_SHRINE stays clear, so this is a plain altar and not a
    // temple's.
    c.info = amask[rn2(3)];
}

void mkgrave(const room *croom) {
    // Drawn once and kept, because the headstone text and the bell laid on the grave must go
    // together.
    bool dobell = !rn2(10);
    map_pos m;
    if (!furniture_spot(croom, &m)) {
        return;
    }
    make_grave(m.x, m.y, dobell ? "ベルに救われた！" : nullptr);
    if (!rn2(3)) {
        (void)mkgold(0, m.x, m.y);
    }
    // Buries 0 to 4 cursed objects. The position is set by hand because add_to_buried receives
    // only the object.
    for (int tryct = rn2(5); tryct; tryct--) {
        object *otmp = mkobj(0, true);
        if (!otmp) {
            break;
        }
        curse(otmp);
        otmp->x = m.x;
        otmp->y = m.y;
        add_to_buried(otmp);
    }
    if (dobell) {
        (void)mksobj_at(BELL, m.x, m.y, true, false);
    }
}

// Fills one ordinary room by independent draws, so a room can get several of these things or none.
// It runs after stairs and branch are placed; furniture and traps avoid them through occupied.
void fill_ordinary_room(room *croom) {
    const int D = cur_depth();
    // While the hero carries the Amulet each ordinary room gets a monster; otherwise it is one in
    // three. If the random pick is a giant spider, it gets a web, unless the square is already
    // occupied.
    if ((u.carried_specials & UC_AMULET) || !rn2(3)) {
        int x = somex(croom), y = somey(croom);
        monster *tmonst = makemon(nullptr, x, y, 0);
        if (tmonst && tmonst->form == &mons[PM_GIANT_SPIDER] && !occupied(x, y)) {
            (void)maketrap(x, y, WEB);
        }
    }
    // Each pass adds a trap with a chance of 1 in x. At difficulty 12, x is 6, which averages one
    // trap in five rooms. The floor of 2 matters: with x at 1 the draw would always be 0 and the
    // loop would never end.
    int x = 8 - level_difficulty() / 6;
    if (x <= 1) {
        x = 2;
    }
    while (!rn2(x)) {
        mktrap(0, false, croom, nullptr);
    }
    if (!rn2(3)) {
        (void)mkgold(0, somex(croom), somey(croom));
    }
    if (!rn2(10)) {
        mkfount(croom);
    }
    if (!rn2(60)) {
        mksink(croom, TER_SINK);
    }
    if (!rn2(3)) {
        mksink(croom, TER_TOILET);
    }
    // Graves grow commoner with depth: 1 in 60 at depth 10, and 1 in 2 from depth 39 on. The floor
    // of 2 also keeps the argument of rn2 positive at greater depths.
    x = 80 - D * 2;
    if (x < 2) {
        x = 2;
    }
    if (!rn2(x)) {
        mkgrave(croom);
    }
    if (!rn2(60)) {
        mkaltar(croom);
    }
    if (!rn2(20)) {
        (void)mkcorpstat(STATUE, nullptr, -1, somex(croom), somey(croom), true);
    }
    // The odds shrink as rooms grow in number, so the level as a whole gets a similar amount of
    // boxes: 1 in 15 for each room when there are 6. Boxes outnumber chests two to one.
    if (!rn2(nroom * 5 / 2)) {
        (void)mksobj_at(rn2(3) ? LARGE_BOX : CHEST, somex(croom), somey(croom), true, false);
    }
    if (!rn2(27 + 3 * std::abs(D))) {
        char buf[256];
        random_engraving(buf);
        if (buf[0]) {
            int ex, ey;
            do {
                ex = somex(croom);
                ey = somey(croom);
            } while (level.cells[ex][ey].terrain != TER_ROOM && !rn2(40));
            // The loop above can end on a square that is not plain floor, so the terrain is looked
            // at again before anything is written on it.
            int t = level.cells[ex][ey].terrain;
            if (!water_or_raised_bridge(t) && !IS_FURNITURE(t)) {
                make_engr_at(ex, ey, buf, 0L, MARK);
            }
        }
    }
    if (!rn2(5)) {
        (void)mkobj_at(0, somex(croom), somey(croom), true);
        int tryct = 0;
        while (!rn2(4)) {
            // Each further object has a chance of 1 in 4, so the cap is practically out of reach;
            // it only guards against a runaway loop.
            if (++tryct > 100) {
                impossible("tryct overflow4");
                break;
            }
            (void)mkobj_at(0, somex(croom), somey(croom), true);
        }
    }
}

// ---- kelp, buried gold and gems

void place_or_bury(object *otmp, int x, int y) {
    // The position is stored before the draw because the burying branch passes on only the object.
    // One object in three is buried; the others are embedded in the stone as ordinary floor
    // objects.
    otmp->x = static_cast<int8_t>(x);
    otmp->y = static_cast<int8_t>(y);
    if (!rn2(3)) {
        add_to_buried(otmp);
    } else {
        place_object(otmp, x, y);
    }
}

// Tells whether the square and its eight neighbours are solid stone and the square itself may be
// dug. There is no bounds check, so the caller must stay at least one square inside the map, as
// the loops of mineralize do.
bool solid_stone_around(int x, int y) {
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (level.cells[x + dx][y + dy].terrain != TER_STONE) {
                return false;
            }
        }
    }
    return !(level.cells[x][y].info & WALL_UNDIGGABLE);
}

// Makes two passes: kelp into pools and moats, then gold and gems into solid stone. Kelp grows on
// special levels and in Gehennom as well, because the tests that rule out minerals come only after
// the first pass.
void mineralize() {
    const level_id *lev = &u.level_now;
    if (In_endgame(lev)) {
        return;
    }
    for (int x = 2; x < COLNO - 2; x++) {
        for (int y = 1; y < ROWNO - 1; y++) {
            int t = level.cells[x][y].terrain;
            if ((t == TER_POOL && !rn2(10)) || (t == TER_MOAT && !rn2(30))) {
                (void)mksobj_at(KELP_FROND, x, y, true, false);
            }
        }
    }
    special_level_node *sp = Is_special(lev);
    bool oracle = on_level(lev, &dungeon_topology.oracle_level);
    // True for mine levels other than the town, including plain filler levels, where sp is null.
    // These and the Oracle are the special levels that still get minerals.
    bool mine_not_town = In_mines(lev) && !(sp && sp->flags.town);
    if (In_hell(lev) || In_Z_tower(lev) || level.flags.arboreal ||
        (sp && !oracle && !mine_not_town)) {
        return;
    }
    // Chances out of 1000 for each square. At depth 12 gold is 24 and gems 6; in the mines the
    // same depth gives 48 and 18. The quest divides them instead, by 4 and 6.
    int goldprob = 20 + cur_depth() / 3;
    int gemprob = goldprob / 4;
    if (In_mines(lev)) {
        goldprob *= 2;
        gemprob *= 3;
    } else if (In_quest(lev)) {
        goldprob /= 4;
        gemprob /= 6;
    }
    for (int x = 2; x < COLNO - 2; x++) {
        for (int y = 1; y < ROWNO - 1; y++) {
            // A shortcut down the column. Open ground at y + 1 spoils the surroundings of y, y + 1
            // and y + 2, so all three are skipped: from y = 5 the loop goes on at 8. The next test
            // works alike for the square itself and skips two.
            if (level.cells[x][y + 1].terrain != TER_STONE) {
                y += 2;
                continue;
            }
            if (level.cells[x][y].terrain != TER_STONE) {
                y += 1;
                continue;
            }
            if (!solid_stone_around(x, y)) {
                continue;
            }
            if (rn2(1000) < goldprob) {
                object *otmp = mksobj(GOLD_PIECE, false, false);
                if (otmp) {
                    // The amount is 2 to goldprob * 3 + 1, so 2 to 73 at a probability of 24. It
                    // is set after the object was made, so the weight has to be worked out again.
                    otmp->quantity = 1 + rnd(goldprob * 3);
                    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
                    place_or_bury(otmp, x, y);
                }
            }
            if (rn2(1000) < gemprob) {
                // One hit yields a cluster: on dungeon level 12 it is 1 to 6 draws. A draw that
                // gives a plain rock is thrown away and not repeated, so the cluster can come out
                // smaller or empty.
                for (int cnt = rnd(2 + dunlev(lev) / 3); cnt > 0; cnt--) {
                    object *otmp = mkobj(GEM_CLASS, false);
                    if (!otmp) {
                        break;
                    }
                    if (otmp->kind == ROCK) {
                        dealloc_obj(otmp);
                    } else {
                        place_or_bury(otmp, x, y);
                    }
                }
            }
        }
    }
}

// ---- choosing where a branch goes

bool branch_spot_in(const room *croom, map_pos *m) {
    // Branch stairs or a portal may replace only corridor or room floor, and only where occupied
    // finds nothing.
    auto usable = [](int x, int y) {
        int t = level.cells[x][y].terrain;
        return !occupied(x, y) && (t == TER_CORRIDOR || t == TER_ROOM);
    };
    for (int tries = 0; tries < 100; tries++) {
        if (!somexy(croom, m)) {
            impossible("Can't place branch!");
            continue;
        }
        if (usable(m->x, m->y)) {
            return true;
        }
    }
    for (int x = croom->low_x; x <= croom->high_x; x++) {
        for (int y = croom->low_y; y <= croom->high_y; y++) {
            if (usable(x, y)) {
                set_pos(m, x, y);
                return true;
            }
        }
    }
    return false;
}

// Picks the room and square for a branch. On a level without rooms the square comes from mazexy
// and the room is null, which place_branch stores as it is. The found flag is false only when the
// chosen room had no usable square.
room *find_branch_room(map_pos *m, bool *found) {
    *found = true;
    if (!nroom) {
        mazexy(m);
        return nullptr;
    }
    room *croom;
    // With more than two rooms, those with stairs and the special ones are avoided, which works
    // only because stairs and room kinds are already settled. After 100 draws the last room is
    // taken whatever it is, so the search always ends.
    if (nroom > 2) {
        int tryct = 0;
        do {
            croom = &rooms[rn2(nroom)];
        } while ((croom == dnstairs_room || croom == upstairs_room || croom->kind != RM_ORDINARY) &&
                 ++tryct < 100);
    } else {
        croom = &rooms[rn2(nroom)];
    }
    *found = branch_spot_in(croom, m);
    return croom;
}

} // namespace

// Gives null for a square in no room, such as a corridor. On overlapping rectangles the room
// earliest in the table wins. Subrooms are not searched.
room *pos_to_room(int x, int y) {
    for (int i = 0; i < nroom; i++) {
        if (inside_room(&rooms[i], x, y)) {
            return &rooms[i];
        }
    }
    return nullptr;
}

// ---- clearing the level record

void clear_level() {
    // Brings the level record back to empty stone and the tables to no entries. The object,
    // monster and damage lists are only dropped here, not freed.
    for (auto &column : level.cells) {
        for (auto &cell : column) {
            cell = zerorm;
        }
    }
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.object_grid[x][y] = nullptr;
            level.monster_grid[x][y] = nullptr;
        }
    }
    level.object_list = nullptr;
    level.buried_object_list = nullptr;
    level.monster_list = nullptr;
    level.damage_list = nullptr;
    std::memset(&level.flags, 0, sizeof level.flags);
    // Must follow the memset, which has just cleared it. It is the one flag that starts out set.
    level.flags.hero_memory = 1;
    nroom = 0;
    // Loops over the rooms stop at a high_x that is not positive, so an empty table needs its end
    // mark as much as nroom = 0. The subroom table likewise.
    rooms[0].high_x = -1;
    nsubroom = 0;
    subrooms[0].high_x = -1;
    doorindex = 0;
    init_rect();
    // The value -1 tells make_vault that no place has been reserved. Without the reset it would
    // act on the previous level's spot.
    vault_x = -1;
    for (stairway *s : {&upstair, &dnstair, &upladder, &dnladder, &sstairs}) {
        s->x = 0;
        s->y = 0;
    }
    made_branch = false;
    // the arrival areas are the new level's own, or none
    updest = arrival_area{};
    dndest = arrival_area{};
    clear_regions();
}

// ---- level making

void mklev() {
    // a level the test harness lays is laid exactly as written, never replaced by bones
    if (!fixture_level_laid_here() && getbones()) {
        return;
    }
    // True while the level is being built. Both ways out below must clear it again.
    in_mklev = true;
    if (dungeon_topology.wiz1_level.dlevel == 0) {
        init_dungeons();
    }
    oinit();
    clear_level();
    if (make_fixture_level()) {
        // A fixture is final as laid: it gets room numbers and wall state but no bounding of
        // digging and no minerals.
        in_mklev = false;
        for (int i = 0; i < nroom; i++) {
            topologize(&rooms[i]);
        }
        set_wall_state();
        return;
    }

    const level_id *lev = &u.level_now;
    // The first match wins, from the most particular to the most general: a level with its own
    // definition, a dungeon with a prototype, mines, quest, Gehennom. Levels deeper than Medusa in
    // her dungeon are mazes four times in five; whatever is left is made of rooms.
    if (special_level_node *sp = Is_special(lev)) {
        makemaz(sp->proto);
    } else if (dungeons[lev->dnum].proto[0]) {
        makemaz("");
    } else if (In_mines(lev)) {
        makemaz("minefill");
    } else if (In_quest(lev)) {
        char name[32];
        std::snprintf(name, sizeof name, "%s-loca", urole.filecode);
        special_level_node *loca = find_level(name);
        // The quest has two fillers. With the locate level at 6, level 5 uses the one ending in a
        // and level 7 the one ending in b; b also serves when no locate level is found.
        char which = loca && lev->dlevel < loca->level.dlevel ? 'a' : 'b';
        std::snprintf(name, sizeof name, "%s-fil%c", urole.filecode, which);
        makemaz(name);
    } else if (In_hell(lev)) {
        makemaz("");
    } else if (lev->dnum == dungeon_topology.medusa_level.dnum &&
               depth(lev) > depth(&dungeon_topology.medusa_level) && rn2(5)) {
        makemaz("");
    } else {
        make_room_level();
    }

    bound_digging();
    mineralize();
    in_mklev = false;
    if (level.flags.has_morgue) {
        level.flags.graveyard = 1;
    }
    // Room numbers are written last, when the room table has its final order and subrooms. Maze
    // levels skip this step.
    if (!level.flags.maze_level) {
        for (int i = 0; i < nroom; i++) {
            topologize(&rooms[i]);
        }
    }
    set_wall_state();
}

// Sorting comes right after the digging because later steps keep indices and pointers into the
// table: the stairs remember their room's address and the corridors its index. The branch is
// placed after the special rooms so that it can avoid them, and before the filling so that nothing
// is put on its square.
void make_room_level() {
    makerooms();
    sort_rooms();
    make_stairs();
    branch_record *branchp = Is_branchlev(&u.level_now);
    int room_threshold = branchp ? 4 : 3;
    makecorridors();
    make_niches();
    make_vault(&room_threshold);
    make_special_rooms(room_threshold);
    place_branch(branchp, 0, 0);
    for (room *croom = rooms; croom->high_x > 0; croom++) {
        if (croom->kind == RM_ORDINARY) {
            fill_ordinary_room(croom);
        }
    }
}

// Adds rooms until no free rectangle is left, the table is full or an ordinary room cannot be
// fitted. Once more than five rooms exist, one attempt may be made at a vault, which at this stage
// is only a reserved place.
void makerooms() {
    bool tried_vault = false;
    while (nroom < MAXNROFROOMS && rect_cnt > 0) {
        if (nroom > 5 && rn2(2) && !tried_vault) {
            tried_vault = true;
            if (create_room(-1, -1, 2, 2, -1, -1, RM_VAULT, true)) {
                // The corner has to be copied out because the next room reuses this slot; nroom
                // was not raised. The reserved ground is already cut from the free rectangles, so
                // later rooms stay off it.
                vault_x = rooms[nroom].low_x;
                vault_y = rooms[nroom].low_y;
                rooms[nroom].high_x = -1;
            }
        } else if (!create_room(-1, -1, -1, -1, -1, -1, RM_ORDINARY, -1)) {
            return;
        }
    }
}

// Digs one room, or for a vault only finds its place and leaves the corner in rooms[nroom]. An
// argument of -1 asks for a random value. Random rooms and vaults are fitted into a free
// rectangle; others go by a coarse grid of 5 by 5 places. False means that no place was found and
// no room was added.
bool create_room(int x, int y, int w, int h, int xalign, int yalign, int kind, int lit) {
    if (kind == -1) {
        kind = RM_ORDINARY;
    }
    const bool vault = kind == RM_VAULT;
    const int xlim = vault ? VAULT_XLIM : XLIM, ylim = vault ? VAULT_YLIM : YLIM;
    // Down to depth 9 the first draw always passes, so nearly all rooms are lit; at depth 19 it is
    // one in two. The second draw leaves 1 room in 77 dark even near the surface.
    if (lit == -1) {
        lit = rnd(1 + std::abs(cur_depth())) <= 10 && rn2(77) ? 1 : 0;
    }
    const bool fully_random = x < 0 && y < 0 && w < 0 && xalign < 0 && yalign < 0;
    for (int attempt = 0; attempt < 101; attempt++) {
        map_rect *r1 = nullptr;
        map_rect r2;
        int xabs, yabs, wtmp, htmp;
        if (fully_random || vault) {
            r1 = rnd_rect();
            if (!r1) {
                return false;
            }
            const int hx = r1->high_x, hy = r1->high_y, lx = r1->low_x, ly = r1->low_y;
            int dx, dy;
            if (vault) {
                dx = dy = 1;
            } else {
                dx = 2 + rn2(hx - lx > 28 ? 12 : 8);
                dy = 2 + rn2(4);
                // Spans are 2 to 13 by 2 to 5, with the product held to 50: 13 by 5 would be 65,
                // so the height drops to 50 / 13 = 3.
                if (dx * dy > 50) {
                    dy = 50 / dx;
                }
            }
            // Inside the map the margin is needed on both sides, 8 columns for an ordinary room. A
            // rectangle that touches the map's edge needs it on one side only, so 5 are enough.
            const int xborder = lx > 0 && hx < COLNO - 1 ? 2 * xlim : xlim + 1;
            const int yborder = ly > 0 && hy < ROWNO - 1 ? 2 * ylim : ylim + 1;
            if (hx - lx < dx + 3 + xborder || hy - ly < dy + 3 + yborder) {
                continue;
            }
            // With a rectangle from column 0 to 79 and a span of 6, the draw is 0 to 65, so the
            // room starts at column 3 to 68 and ends at 74 at the latest. This leaves room for its
            // wall and margin.
            xabs = lx + (lx > 0 ? xlim : 3) + rn2(hx - (lx > 0 ? lx : 3) - dx - xborder + 1);
            yabs = ly + (ly > 0 ? ylim : 2) + rn2(hy - (ly > 0 ? ly : 2) - dy - yborder + 1);
            // A room in a rectangle of full map height that reaches below the middle may be moved
            // to the top rows. This always happens to the first such room and later once in nroom
            // times, and leaves usable ground below it.
            if (ly == 0 && hy >= ROWNO - 1 && (!nroom || !rn2(nroom)) && yabs + dy > ROWNO / 2) {
                yabs = 2 + rn2(3);
                if (nroom < 4 && dy > 1) {
                    dy--;
                }
            }
            if (!check_room(&xabs, &dx, &yabs, &dy, vault)) {
                continue;
            }
            // From here on the sizes are counts, not spans. A room at column 10 with a span of 4
            // is 5 wide, covers 10 to 14, and takes 9 to 15 from the free rectangle with its
            // walls.
            wtmp = dx + 1;
            htmp = dy + 1;
            r2 = {static_cast<int8_t>(xabs - 1), static_cast<int8_t>(yabs - 1),
                  static_cast<int8_t>(xabs + wtmp), static_cast<int8_t>(yabs + htmp)};
        } else {
            int xtmp = x, ytmp = y, margin = 0;
            if (xtmp < 0 && ytmp < 0) {
                xtmp = rnd(5);
                ytmp = rnd(5);
                margin = 1;
            }
            if (w < 0 || h < 0) {
                wtmp = 3 + rn2(15);
                htmp = 2 + rn2(8);
            } else {
                wtmp = w;
                htmp = h;
            }
            int xal = xalign == -1 ? rnd(3) : xalign;
            int yal = yalign == -1 ? rnd(3) : yalign;
            // Turns a grid place into map squares: a grid cell is 16 columns wide, so place 3
            // starts at column 33. Alignment 3 centres the room in its cell and 5 pushes it to the
            // far side; other values leave it at the near side.
            xabs = (xtmp - 1) * COLNO / 5 + 1;
            yabs = (ytmp - 1) * ROWNO / 5 + 1;
            if (xal == 3) {
                xabs += (COLNO / 5 - wtmp) / 2;
            } else if (xal == 5) {
                xabs += COLNO / 5 - wtmp;
            }
            if (yal == 3) {
                yabs += (ROWNO / 5 - htmp) / 2;
            } else if (yal == 5) {
                yabs += ROWNO / 5 - htmp;
            }
            // A wide room in the last cell could leave the map, so it is pulled back: 15 columns
            // starting at 65 would end at 79, and become 62 to 76.
            if (xabs + wtmp - 1 > COLNO - 2) {
                xabs = COLNO - wtmp - 3;
            }
            if (xabs < 2) {
                xabs = 2;
            }
            if (yabs + htmp - 1 > ROWNO - 2) {
                yabs = ROWNO - htmp - 3;
            }
            if (yabs < 2) {
                yabs = 2;
            }
            r2 = {static_cast<int8_t>(xabs - 1), static_cast<int8_t>(yabs - 1),
                  static_cast<int8_t>(xabs + wtmp + margin),
                  static_cast<int8_t>(yabs + htmp + margin)};
            r1 = get_rect(&r2);
            if (!r1) {
                continue;
            }
        }
        split_rects(r1, &r2);
        if (vault) {
            rooms[nroom].low_x = static_cast<int8_t>(xabs);
            rooms[nroom].low_y = static_cast<int8_t>(yabs);
        } else {
            // Must come before add_room, which raises nroom: the label belongs to the room about
            // to be added.
            smeq[nroom] = nroom;
            add_room(xabs, yabs, xabs + wtmp - 1, yabs + htmp - 1, lit != 0, kind, false);
        }
        return true;
    }
    return false;
}

// Fits a rectangle, given as corner and span, onto empty stone with its margin, and writes the
// moved or shrunken result back. A vault's span of 1 leaves nothing to shrink, so it either passes
// unchanged or fails.
bool check_room(int *lowx, int *ddx, int *lowy, int *ddy, bool vault) {
    int hix = *lowx + *ddx, hiy = *lowy + *ddy;
    const int xlim = vault ? VAULT_XLIM : XLIM, ylim = vault ? VAULT_YLIM : YLIM;
    if (*lowx < 3) {
        *lowx = 3;
    }
    if (*lowy < 2) {
        *lowy = 2;
    }
    if (hix > COLNO - 3) {
        hix = COLNO - 3;
    }
    if (hiy > ROWNO - 3) {
        hiy = ROWNO - 3;
    }
    for (;;) {
        if (hix <= *lowx || hiy <= *lowy) {
            return false;
        }
        bool shrunk = false;
        for (int x = *lowx - xlim; x <= hix + xlim && !shrunk; x++) {
            if (x <= 0 || x >= COLNO) {
                continue;
            }
            int y = *lowy - ylim < 0 ? 0 : *lowy - ylim;
            int ymax = hiy + ylim > ROWNO - 1 ? ROWNO - 1 : hiy + ylim;
            for (; y <= ymax; y++) {
                if (level.cells[x][y].terrain != TER_STONE) {
                    // Anything but stone within the margin ends the attempt one time in three.
                    // Otherwise the rectangle is cut back on both axes and scanned again from the
                    // start, since the new bounds have new margins.
                    if (!rn2(3)) {
                        return false;
                    }
                    // The edge moves just far enough to restore the margin. For an ordinary room
                    // starting at column 10, an obstacle at column 7 moves the start to 12, which
                    // leaves the four columns 8 to 11 between them.
                    if (x < *lowx) {
                        *lowx = x + xlim + 1;
                    } else {
                        hix = x - xlim - 1;
                    }
                    if (y < *lowy) {
                        *lowy = y + ylim + 1;
                    } else {
                        hiy = y - ylim - 1;
                    }
                    shrunk = true;
                    break;
                }
            }
        }
        if (!shrunk) {
            break;
        }
    }
    *ddx = hix - *lowx;
    *ddy = hiy - *lowy;
    return true;
}

void sort_rooms() {
    // A stable insertion sort on the first byte. Each room's doors are its own run of the table
    // and move with it; but a level file sorts its rooms after they are laid out and filled, when
    // the map's squares and the records of their keepers and priests name each room by its place
    // in the table: those names follow the room to its new place.
    int place_of[MAXNROFROOMS]; // the new place of the room first at each place
    int first_at[MAXNROFROOMS]; // the first place of the room now at each place
    for (int i = 0; i < nroom; i++) {
        first_at[i] = i;
    }
    for (int i = 1; i < nroom; i++) {
        room r = rooms[i];
        const int was = first_at[i];
        int j = i - 1;
        // The strict comparison keeps rooms with the same left edge in their old order.
        while (j >= 0 && rooms[j].low_x > r.low_x) {
            rooms[j + 1] = rooms[j];
            first_at[j + 1] = first_at[j];
            j--;
        }
        rooms[j + 1] = r;
        first_at[j + 1] = was;
    }
    bool moved = false;
    for (int i = 0; i < nroom; i++) {
        // Turns the table round, from old place by new place to new place by old place. With
        // first_at 2, 0, 1 the result is place_of 1, 2, 0.
        place_of[first_at[i]] = i;
        moved |= first_at[i] != i;
    }
    if (!moved) {
        return;
    }
    // Numbers below ROOMOFFSET are markers for no room or shared walls, and those from ROOMOFFSET
    // + nroom up can belong to subrooms, which do not move; both pass through unchanged.
    auto renamed = [&](int number) {
        return number >= ROOMOFFSET && number < ROOMOFFSET + nroom
                   ? place_of[number - ROOMOFFSET] + ROOMOFFSET
                   : number;
    };
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            map_cell &c = level.cells[x][y];
            c.room_number = static_cast<uint8_t>(renamed(c.room_number));
        }
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        if (shop_extension *e = m->is_shopkeeper ? eshk(m) : nullptr) {
            e->shop_room = static_cast<int8_t>(renamed(e->shop_room));
        }
        if (priest_extension *e = m->is_priest ? epri(m) : nullptr) {
            e->temple_room = static_cast<uint8_t>(renamed(e->temple_room));
        }
    }
}

// Joins rooms in four passes: each with its right neighbour (with a 1 in 50 chance to stop early),
// then with the next but one, then pairs whose labels still differ, and last some extra corridors
// that may end blindly. The first passes can fail to dig, which is what the third is for.
void makecorridors() {
    for (int a = 0; a < nroom - 1; a++) {
        join(a, a + 1, false);
        if (!rn2(50)) {
            break;
        }
    }
    for (int a = 0; a < nroom - 2; a++) {
        if (smeq[a] != smeq[a + 2]) {
            join(a, a + 2, false);
        }
    }
    bool any = true;
    for (int a = 0; any && a < nroom; a++) {
        // The pass goes on only while the room just looked at still needed a join; the first room
        // that agrees with all the others ends it.
        any = false;
        for (int b = 0; b < nroom; b++) {
            if (smeq[a] != smeq[b]) {
                join(a, b, false);
                any = true;
            }
        }
    }
    if (nroom > 2) {
        for (int i = rn2(nroom) + 4; i; i--) {
            int a = rn2(nroom);
            // The shift by two skips the room itself and its right neighbour, which the first pass
            // already dealt with. With 6 rooms and a = 2, the draws 0 to 3 become rooms 0, 1, 4
            // and 5.
            int b = rn2(nroom - 2);
            if (b >= a) {
                b += 2;
            }
            join(a, b, true);
        }
    }
}

// Joins two rooms by a door in each and a corridor between. The facing walls follow from the
// rooms' positions: right, above, left, otherwise below. With nxcor the corridor is an extra one,
// which may be refused or break off.
void join(int a, int b, bool nxcor) {
    room *croom = &rooms[a], *troom = &rooms[b];
    if (troom->high_x < 0 || croom->high_x < 0 || doorindex >= DOORMAX) {
        return;
    }
    map_pos dd, tt;
    int dx = 0, dy = 0;
    if (troom->low_x > croom->high_x) {
        dx = 1;
        finddpos(&dd, croom->high_x + 1, croom->low_y, croom->high_x + 1, croom->high_y);
        finddpos(&tt, troom->low_x - 1, troom->low_y, troom->low_x - 1, troom->high_y);
    } else if (troom->high_y < croom->low_y) {
        dy = -1;
        finddpos(&dd, croom->low_x, croom->low_y - 1, croom->high_x, croom->low_y - 1);
        finddpos(&tt, troom->low_x, troom->high_y + 1, troom->high_x, troom->high_y + 1);
    } else if (troom->high_x < croom->low_x) {
        dx = -1;
        finddpos(&dd, croom->low_x - 1, croom->low_y, croom->low_x - 1, croom->high_y);
        finddpos(&tt, troom->high_x + 1, troom->low_y, troom->high_x + 1, troom->high_y);
    } else {
        dy = 1;
        finddpos(&dd, croom->low_x, croom->high_y + 1, croom->high_x, croom->high_y + 1);
        finddpos(&tt, troom->low_x, troom->low_y - 1, troom->high_x, troom->low_y - 1);
    }
    map_pos org, dest;
    // The doors stand in the walls, so the digging starts and ends one square outside them.
    set_pos(&org, dd.x + dx, dd.y + dy);
    set_pos(&dest, tt.x - dx, tt.y - dy);
    if (!isok(org.x, org.y) || !isok(dest.x, dest.y)) {
        return;
    }
    if (nxcor && level.cells[org.x][org.y].terrain != TER_STONE) {
        return;
    }
    // An extra corridor makes a door only where okdoor allows it; a needed one takes whatever
    // square finddpos gave.
    if (okdoor(dd.x, dd.y) || !nxcor) {
        dodoor(dd.x, dd.y, croom);
    }
    int floor = level.flags.arboreal ? TER_ROOM : TER_CORRIDOR;
    // When the digging gives up, the far door is not made and the labels stay as they were, so a
    // later pass can try the pair again. The near door and the part already dug remain.
    if (!dig_corridor(&org, &dest, nxcor, floor, TER_STONE)) {
        return;
    }
    if (okdoor(tt.x, tt.y) || !nxcor) {
        dodoor(tt.x, tt.y, troom);
    }
    if (smeq[a] < smeq[b]) {
        smeq[b] = smeq[a];
    } else {
        smeq[a] = smeq[b];
    }
}

// Digs from one square to the other, both included, one step at a time. It turns towards the
// longer remaining distance and steers round obstacles. False means that it gave up; the squares
// dug so far stay dug.
bool dig_corridor(const map_pos *from, const map_pos *to, bool nxcor, int floor, int rock) {
    int xx = from->x, yy = from->y;
    const int tx = to->x, ty = to->y;
    if (xx <= 0 || yy <= 0 || tx <= 0 || ty <= 0 || xx > COLNO - 1 || tx > COLNO - 1 ||
        yy > ROWNO - 1 || ty > ROWNO - 1) {
        return false;
    }
    if (xx == tx && yy == ty) {
        return true;
    }
    int dx = 0, dy = 0;
    if (tx > xx) {
        dx = 1;
    } else if (ty > yy) {
        dy = 1;
    } else if (tx < xx) {
        dx = -1;
    } else {
        dy = -1;
    }
    // Steps back once so that the first step of the loop lands on the starting square and digs it
    // too.
    xx -= dx;
    yy -= dy;
    int cct = 0;
    while (xx != tx || yy != ty) {
        // The step limit stops a path that circles an obstacle. An extra corridor also has a
        // chance of 1 in 35 at each step to break off, which leaves a dead end.
        if (cct++ > 500 || (nxcor && !rn2(35))) {
            return false;
        }
        xx += dx;
        yy += dy;
        if (xx >= COLNO - 1 || xx <= 0 || yy <= 0 || yy >= ROWNO - 1) {
            return false;
        }
        map_cell &crm = level.cells[xx][yy];
        if (crm.terrain == rock) {
            // One square in 100 becomes a hidden corridor, but only where the path is made of
            // corridor; forest paths of room floor have no hidden squares.
            if (floor != TER_CORRIDOR || rn2(100)) {
                crm.terrain = static_cast<int8_t>(floor);
                if (nxcor && !rn2(50)) {
                    (void)mksobj_at(BOULDER, xx, yy, true, false);
                }
            } else {
                crm.terrain = TER_SECRET_CORRIDOR;
            }
        } else if (crm.terrain != floor && crm.terrain != TER_SECRET_CORRIDOR) {
            return false;
        }
        const int dix = std::abs(xx - tx), diy = std::abs(yy - ty);
        // Moving up or down with 10 columns and 2 rows to go, it turns sideways if that square can
        // be dug. If not, it tries to go straight on.
        if (dy && diy < dix) {
            int ndx = tx > xx ? 1 : -1;
            if (diggable_for_corridor(xx + ndx, yy, floor, rock)) {
                dx = ndx;
                dy = 0;
                continue;
            }
        } else if (dx && dix < diy) {
            int ndy = ty > yy ? 1 : -1;
            if (diggable_for_corridor(xx, yy + ndy, floor, rock)) {
                dy = ndy;
                dx = 0;
                continue;
            }
        }
        if (diggable_for_corridor(xx + dx, yy + dy, floor, rock)) {
            continue;
        }
        // Blocked ahead: turn to the other axis, towards the target if possible, otherwise away
        // from it. If both sides are blocked, the next step meets the obstacle and returns false.
        if (dx) {
            dx = 0;
            dy = ty < yy ? -1 : 1;
            if (!diggable_for_corridor(xx, yy + dy, floor, rock)) {
                dy = -dy;
            }
        } else {
            dy = 0;
            dx = tx < xx ? -1 : 1;
            if (!diggable_for_corridor(xx + dx, yy, floor, rock)) {
                dx = -dx;
            }
        }
    }
    return true;
}

// Makes at most one niche: a square of corridor behind the top or bottom wall of an ordinary room.
// Eight rooms are tried. Here dy points out of the room, so yy + dy is the niche and yy - dy the
// floor square in front of the wall.
void makeniche(int trap_kind) {
    if (doorindex >= DOORMAX || nroom == 0) {
        return;
    }
    for (int vct = 8; vct--;) {
        room *aroom = &rooms[rn2(nroom)];
        if (aroom->kind != RM_ORDINARY) {
            continue;
        }
        // Rooms with a single door are passed over four times in five.
        if (aroom->door_count == 1 && rn2(5)) {
            continue;
        }
        int dy;
        map_pos dd;
        if (rn2(2)) {
            dy = 1;
            finddpos(&dd, aroom->low_x, aroom->high_y + 1, aroom->high_x, aroom->high_y + 1);
        } else {
            dy = -1;
            finddpos(&dd, aroom->low_x, aroom->low_y - 1, aroom->high_x, aroom->low_y - 1);
        }
        const int xx = dd.x, yy = dd.y;
        if (!isok(xx, yy + dy) || level.cells[xx][yy + dy].terrain != TER_STONE) {
            continue;
        }
        if (!isok(xx, yy - dy)) {
            continue;
        }
        int inside = level.cells[xx][yy - dy].terrain;
        if (water_or_raised_bridge(inside) || IS_FURNITURE(inside)) {
            continue;
        }
        map_cell &rm = level.cells[xx][yy + dy];
        if (trap_kind || !rn2(4)) {
            rm.terrain = TER_SECRET_CORRIDOR;
            if (trap_kind) {
                // This must be settled before maketrap. The changed kind also steers what follows:
                // a rock trap is not marked once and has no engraving.
                if ((trap_kind == HOLE || trap_kind == TRAPDOOR) && !Can_fall_thru(&u.level_now)) {
                    trap_kind = ROCKTRAP;
                }
                trap *ttmp = maketrap(xx, yy + dy, trap_kind);
                if (ttmp) {
                    if (trap_kind != ROCKTRAP) {
                        ttmp->once = 1;
                    }
                    if (trap_engravings[trap_kind]) {
                        // The text goes on the room side, where it can be found while the niche is
                        // still hidden. Wiping it at once leaves it partly worn.
                        make_engr_at(xx, yy - dy, trap_engravings[trap_kind], 0L, ENGR_DUST);
                        wipe_engr_at(xx, yy - dy, 5);
                    }
                }
            }
            dosdoor(xx, yy, aroom, TER_SECRET_DOOR);
        } else {
            rm.terrain = TER_CORRIDOR;
            // One time in seven the niche gets no door at all and is closed on all sides. The
            // scroll inside is then a way out, so it is left away where the level forbids
            // teleporting.
            if (rn2(7)) {
                dosdoor(xx, yy, aroom, rn2(5) ? TER_SECRET_DOOR : TER_DOOR);
            } else {
                if (!level.flags.no_teleport) {
                    (void)mksobj_at(SCR_TELEPORTATION, xx, yy + dy, true, false);
                }
                if (!rn2(3)) {
                    (void)mkobj_at(0, xx, yy + dy, true);
                }
            }
        }
        return;
    }
}

// Puts stairs on the map and records their place and room. It silently refuses up stairs on a
// dungeon's first level and down stairs on its last. The room may be null, as when the invocation
// calls it.
void mkstairs(int x, int y, bool up, room *croom) {
    if (!x) {
        impossible("mkstairs:  bogus stair attempt at <%d,%d>", x, y);
        return;
    }
    const int lev = dunlev(&u.level_now);
    if ((lev == 1 && up) || (lev == real_dunlevs_in_dungeon(&u.level_now) && !up)) {
        return;
    }
    if (up) {
        upstair.x = static_cast<int8_t>(x);
        upstair.y = static_cast<int8_t>(y);
        upstairs_room = croom;
    } else {
        dnstair.x = static_cast<int8_t>(x);
        dnstair.y = static_cast<int8_t>(y);
        dnstairs_room = croom;
    }
    map_cell &c = level.cells[x][y];
    c.terrain = TER_STAIRS;
    c.info = up ? LA_UP : LA_DOWN;
}

// Lays one trap. A kind out of range asks for a random one suited to the level's difficulty. A
// given position is used without the occupied test; otherwise the square is drawn from the maze or
// the room, and after 200 failures no trap is made.
void mktrap(int kind, bool in_maze, room *croom, const map_pos *pos) {
    if (pos && is_pool(pos->x, pos->y)) {
        return;
    }
    const int lvl = level_difficulty();
    if (kind <= NO_TRAP || kind >= TRAPNUM) {
        if (In_hell(&u.level_now) && !rn2(5)) {
            kind = FIRE_TRAP;
        } else {
            for (;;) {
                // Draws again until a kind is allowed. The loop ends because kinds without a case
                // of their own always pass. A hole passes only one time in seven, and a magic
                // portal is never drawn.
                kind = rnd(TRAPNUM - 1);
                bool ok = true;
                switch (kind) {
                case LANDMINE:
                    ok = lvl >= 6;
                    break;
                case ROLLING_BOULDER_TRAP:
                case SLP_GAS_TRAP:
                    ok = lvl >= 2;
                    break;
                case FIRE_TRAP:
                    ok = In_hell(&u.level_now);
                    break;
                case SPIKED_PIT:
                    ok = lvl >= 5;
                    break;
                case HOLE:
                    ok = !rn2(7);
                    break;
                case TELEP_TRAP:
                    ok = !level.flags.no_teleport;
                    break;
                case LEVEL_TELEP:
                    ok = lvl >= 5 && !level.flags.no_teleport;
                    break;
                case MAGIC_PORTAL:
                    ok = false;
                    break;
                case WEB:
                    ok = lvl >= 7;
                    break;
                case STATUE_TRAP:
                case POLY_TRAP:
                    ok = lvl >= 8;
                    break;
                default:
                    break;
                }
                if (ok) {
                    break;
                }
            }
        }
    }
    if ((kind == HOLE || kind == TRAPDOOR) && !Can_fall_thru(&u.level_now)) {
        kind = ROCKTRAP;
    }
    map_pos m;
    if (pos) {
        m = *pos;
    } else {
        bool found = false;
        for (int tryct = 0; tryct < 200; tryct++) {
            if (in_maze) {
                mazexy(&m);
            } else if (!croom || !somexy(croom, &m)) {
                return;
            }
            // A boulder would stand over the opening of a pit or hole, so these kinds avoid such
            // squares. occupied looks at traps and terrain but not at objects, so it would not
            // notice.
            bool pitlike = kind == PIT || kind == SPIKED_PIT || kind == HOLE || kind == TRAPDOOR;
            if (!occupied(m.x, m.y) && !(pitlike && sobj_at(BOULDER, m.x, m.y))) {
                found = true;
                break;
            }
        }
        if (!found) {
            return;
        }
    }
    (void)maketrap(m.x, m.y, kind);
    if (kind == WEB) {
        (void)makemon(&mons[PM_GIANT_SPIDER], m.x, m.y, 0);
    }
}

// Places the level's end of a branch as a portal or as special stairs. An x of 0 asks for a room
// and square to be chosen; a null branch is ignored, so callers may pass a failed lookup.
void place_branch(branch_record *br, int x, int y) {
    if (!br || made_branch) {
        return;
    }
    room *croom;
    if (!x) {
        map_pos m;
        bool found;
        croom = find_branch_room(&m, &found);
        if (!found) {
            return;
        }
        x = m.x;
        y = m.y;
    } else {
        croom = pos_to_room(x, y);
    }
    bool make_stairs_here;
    const level_id *dest;
    bool up;
    // The direction is stored as seen from end1, so at the other end it is reversed: if end1_up is
    // set, the stairs go up from end1 and down from end2.
    if (on_level(&br->end1, &u.level_now)) {
        make_stairs_here = br->kind != BR_NO_END1;
        dest = &br->end2;
        up = br->end1_up != 0;
    } else {
        make_stairs_here = br->kind != BR_NO_END2;
        dest = &br->end1;
        up = br->end1_up == 0;
    }
    if (br->kind == BR_PORTAL) {
        mkportal(x, y, dest->dnum, dest->dlevel);
    } else if (make_stairs_here) {
        sstairs.x = static_cast<int8_t>(x);
        sstairs.y = static_cast<int8_t>(y);
        assign_level(&sstairs.destination, dest);
        sstairs.up = up ? 1 : 0;
        sstairs_room = croom;
        map_cell &c = level.cells[x][y];
        c.terrain = TER_STAIRS;
        c.info = up ? LA_UP : LA_DOWN;
    }
    // Set even when the branch kind puts no stairs at this end: the branch is dealt with either
    // way.
    made_branch = true;
}

// Tells whether a square is taken for building: a trap, furniture, lava, water or the invocation
// spot. Objects and monsters do not count. The square must be on the map.
bool occupied(int x, int y) {
    int t = level.cells[x][y].terrain;
    return t_at(x, y) || IS_FURNITURE(t) || is_lava(x, y) || is_pool(x, y) ||
           (Invocation_lev(&u.level_now) && x == inv_pos.x && y == inv_pos.y);
}

// Looks only at the four straight neighbours; a door at a diagonal does not count.
bool bydoor(int x, int y) {
    static constexpr int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &d : dirs) {
        int nx = x + d[0], ny = y + d[1];
        if (isok(nx, ny)) {
            int t = level.cells[nx][ny].terrain;
            if (IS_DOOR(t) || t == TER_SECRET_DOOR) {
                return true;
            }
        }
    }
    return false;
}

// Only plain straight walls will do, not corners or joins, and no door may be right beside
// another.
bool okdoor(int x, int y) {
    int t = level.cells[x][y].terrain;
    return (t == TER_HORIZONTAL_WALL || t == TER_VERTICAL_WALL) && doorindex < DOORMAX &&
           !bydoor(x, y);
}

// Always gives a square of the wall stretch: a random good one, else the first good one, else an
// existing door, else simply a corner of the stretch. A caller that needs a proper place must ask
// okdoor again, as join does.
void finddpos(map_pos *cc, int xl, int yl, int xh, int yh) {
    int x = xh > xl ? xl + rn2(xh - xl + 1) : xl;
    int y = yh > yl ? yl + rn2(yh - yl + 1) : yl;
    if (okdoor(x, y)) {
        set_pos(cc, x, y);
        return;
    }
    for (x = xl; x <= xh; x++) {
        for (y = yl; y <= yh; y++) {
            if (okdoor(x, y)) {
                set_pos(cc, x, y);
                return;
            }
        }
    }
    for (x = xl; x <= xh; x++) {
        for (y = yl; y <= yh; y++) {
            int t = level.cells[x][y].terrain;
            if (IS_DOOR(t) || t == TER_SECRET_DOOR) {
                set_pos(cc, x, y);
                return;
            }
        }
    }
    set_pos(cc, xl, yh);
}

// ---- room and door primitives

void add_room(int lowx, int lowy, int hix, int hiy, bool lit, int kind, bool special) {
    room *croom = &rooms[nroom];
    do_room_or_subroom(croom, lowx, lowy, hix, hiy, lit, kind, special, true);
    // The entry behind the last room becomes the end mark. This is why the table has one entry
    // more than MAXNROFROOMS; with 40 rooms the mark lies just before the subrooms.
    croom[1].high_x = -1;
    nroom++;
}

void add_subroom(room *parent, int lowx, int lowy, int hix, int hiy, bool lit, int kind,
                 bool special) {
    // Both limits are needed: the first protects the shared subroom table and its end mark, the
    // second the parent's own list.
    if (nsubroom >= MAXNROFROOMS || parent->subroom_count >= MAX_SUBROOMS) {
        impossible("add_subroom: too many subrooms");
        return;
    }
    room *croom = &subrooms[nsubroom];
    do_room_or_subroom(croom, lowx, lowy, hix, hiy, lit, kind, special, false);
    parent->subroom_list[parent->subroom_count++] = croom;
    croom[1].high_x = -1;
    nsubroom++;
}

void do_room_or_subroom(room *croom, int lowx, int lowy, int hix, int hiy, bool lit, int kind,
                        bool special, bool is_room) {
    // Keeps the floor far enough inside that the walls at low - 1 and high + 1 are still on the
    // map: a high_x of 78 puts the wall in column 79, the last one.
    if (!lowx) {
        lowx++;
    }
    if (!lowy) {
        lowy++;
    }
    if (hix > COLNO - 2) {
        hix = COLNO - 2;
    }
    if (hiy > ROWNO - 2) {
        hiy = ROWNO - 2;
    }
    if (lit) {
        for (int x = lowx - 1; x <= hix + 1; x++) {
            for (int y = lowy - 1; y <= hiy + 1; y++) {
                level.cells[x][y].lit = 1;
            }
        }
        croom->lit = 1;
    } else {
        croom->lit = 0;
    }
    croom->low_x = static_cast<int8_t>(lowx);
    croom->low_y = static_cast<int8_t>(lowy);
    croom->high_x = static_cast<int8_t>(hix);
    croom->high_y = static_cast<int8_t>(hiy);
    croom->kind = static_cast<int8_t>(kind);
    croom->door_count = 0;
    // Only provisional: add_door sets it again when the room gets its first door.
    croom->first_door = static_cast<int8_t>(doorindex);
    croom->subroom_count = 0;
    croom->irregular = 0;
    croom->subroom_list[0] = nullptr;
    croom->resident = nullptr;
    // A special room gets only its record and light; its terrain is not touched here.
    if (special) {
        return;
    }
    for (int x = lowx - 1; x <= hix + 1; x++) {
        for (int y : {lowy - 1, hiy + 1}) {
            level.cells[x][y].terrain = TER_HORIZONTAL_WALL;
            level.cells[x][y].horizontal = 1;
        }
    }
    for (int y = lowy; y <= hiy; y++) {
        for (int x : {lowx - 1, hix + 1}) {
            level.cells[x][y].terrain = TER_VERTICAL_WALL;
            level.cells[x][y].horizontal = 0;
        }
    }
    for (int x = lowx; x <= hix; x++) {
        for (int y = lowy; y <= hiy; y++) {
            level.cells[x][y].terrain = TER_ROOM;
        }
    }
    // A room's corners overwrite the horizontal wall laid there above. A subroom's walls can meet
    // its parent's, so wallification works out the shapes instead.
    if (is_room) {
        level.cells[lowx - 1][lowy - 1].terrain = TER_TOP_LEFT_CORNER;
        level.cells[hix + 1][lowy - 1].terrain = TER_TOP_RIGHT_CORNER;
        level.cells[lowx - 1][hiy + 1].terrain = TER_BOTTOM_LEFT_CORNER;
        level.cells[hix + 1][hiy + 1].terrain = TER_BOTTOM_RIGHT_CORNER;
    } else {
        wallification(lowx - 1, lowy - 1, hix + 1, hiy + 1, false);
    }
}

// Returns the new door's index, or -1 when the table is full. Indices of doors behind the new one
// go up by one, so an index kept from before may be out of date.
int add_door(int x, int y, room *aroom) {
    if (doorindex >= DOORMAX) {
        return -1;
    }
    // Each room's doors are one run of the table. A room's new door goes at the end of its own
    // run (its first door at the end of the table); every other run behind it moves up. Rooms
    // and subrooms are not kept in the order of their runs: a level file sorts its rooms or
    // gives a subroom its doors after the rooms had theirs.
    int i = doorindex;
    if (!aroom) {
        // a door of no room goes before every room's run
        for (room *table : {rooms, subrooms}) {
            const int count = table == rooms ? nroom : nsubroom;
            for (int k = 0; k < count; k++) {
                if (table[k].door_count > 0 && table[k].first_door < i) {
                    i = table[k].first_door;
                }
            }
        }
    } else {
        if (aroom->door_count > 0) {
            i = aroom->first_door + aroom->door_count;
        } else {
            aroom->first_door = static_cast<int8_t>(i);
        }
        aroom->door_count++;
    }
    if (i < 0 || i > doorindex) {
        i = doorindex;
    }
    for (int j = doorindex; j > i; j--) {
        doors[j] = doors[j - 1];
    }
    doors[i].x = static_cast<int8_t>(x);
    doors[i].y = static_cast<int8_t>(y);
    doors[i].key_artifact = 0;
    doorindex++;
    // Say room A has doors 0 and 1 and room B door 2. A new door for A takes index 2, B's door
    // moves to 3, and B's first_door must follow. Rooms without doors are left alone, since their
    // start is set with their first door.
    auto move_up = [aroom, i](room *table, int count) {
        for (int k = 0; k < count; k++) {
            room *r = &table[k];
            if (r != aroom && r->door_count > 0 && r->first_door >= i) {
                r->first_door++;
            }
        }
    };
    move_up(rooms, nroom);
    move_up(subrooms, nsubroom);
    return i;
}

// Makes the door itself, draws its state and enters it in the table. Shop doors are never trapped:
// a visible one is open or, one time in three, drawn like any other, and a secret one is locked.
void dosdoor(int x, int y, room *aroom, int terrain) {
    const bool shdoor = *in_rooms(x, y, RM_SHOP_BASE) != '\0';
    map_cell &c = level.cells[x][y];
    // finddpos can hand back a square that is already a door; anything that is not a wall becomes
    // an ordinary door, since a secret one has to look like a wall.
    if (!IS_WALL(c.terrain)) {
        terrain = TER_DOOR;
    }
    c.terrain = static_cast<int8_t>(terrain);
    if (terrain == TER_DOOR) {
        // Two ordinary doorways in three have no door. Of the others, 1 in 5 is open, then 1 in 6
        // of the rest is locked and the remainder closed.
        if (!rn2(3)) {
            if (!rn2(5)) {
                c.info = D_ISOPEN;
            } else if (!rn2(6)) {
                c.info = D_LOCKED;
            } else {
                c.info = D_CLOSED;
            }
            if (c.info != D_ISOPEN && !shdoor && level_difficulty() >= 5 && !rn2(25)) {
                c.info |= D_TRAPPED;
            }
        } else {
            c.info = shdoor ? D_ISOPEN : D_NODOOR;
        }
        // From difficulty 9 on, a trapped door is replaced one time in five by an empty doorway
        // with a mimic in it, unless all three mimic species are gone.
        if ((c.info & D_TRAPPED) && level_difficulty() >= 9 && !rn2(5) &&
            !(species_gone(PM_SMALL_MIMIC) && species_gone(PM_LARGE_MIMIC) &&
              species_gone(PM_GIANT_MIMIC))) {
            c.info = D_NODOOR;
            if (species *p = mkclass(S_MIMIC, 0)) {
                if (monster *m = makemon(p, x, y, 0)) {
                    set_mimic_sym(m);
                }
            }
        }
    } else {
        c.info = shdoor || !rn2(5) ? D_LOCKED : D_CLOSED;
        if (!shdoor && level_difficulty() >= 4 && !rn2(20)) {
            c.info |= D_TRAPPED;
        }
    }
    (void)add_door(x, y, aroom);
}

void dodoor(int x, int y, room *aroom) {
    if (doorindex >= DOORMAX) {
        impossible("DOORMAX exceeded?");
        return;
    }
    dosdoor(x, y, aroom, rn2(8) ? TER_DOOR : TER_SECRET_DOOR);
}

// Writes the room's number, its table index plus 3, on its floor and walls, then does the same for
// its subrooms. Since subrooms lie behind the rooms in the same array, the one formula serves
// both.
void topologize(room *croom) {
    const int roomno = static_cast<int>(croom - rooms) + ROOMOFFSET;
    const int lowx = croom->low_x, lowy = croom->low_y;
    const int hix = croom->high_x, hiy = croom->high_y;
    // A room already numbered is not done twice, which would turn its walls into shared ones. An
    // irregular room does not fill its rectangle, so it is left alone too.
    if (level.cells[lowx][lowy].room_number == roomno || croom->irregular) {
        return;
    }
    for (int x = lowx; x <= hix; x++) {
        for (int y = lowy; y <= hiy; y++) {
            level.cells[x][y].room_number = static_cast<uint8_t>(roomno);
        }
    }
    auto wall = [roomno](int x, int y) {
        map_cell &c = level.cells[x][y];
        c.room_edge = 1;
        // A wall square that already has a number borders more than one room and becomes SHARED.
        c.room_number = static_cast<uint8_t>(c.room_number ? SHARED : roomno);
    };
    for (int x = lowx - 1; x <= hix + 1; x++) {
        wall(x, lowy - 1);
        wall(x, hiy + 1);
    }
    // The corners were done with the rows above. Visiting them again would find this room's own
    // number there and mark them as shared.
    for (int y = lowy; y <= hiy; y++) {
        wall(lowx - 1, y);
        wall(hix + 1, y);
    }
    for (int i = 0; i < croom->subroom_count; i++) {
        topologize(croom->subroom_list[i]);
    }
}

// ---- the invocation

void mkinvokearea() {
    // Opens the area ring by ring from the invocation spot outwards, showing each ring before the
    // next. The stairs come last, because mkinvpos turns the centre into plain floor first.
    pline("あなたの下の床が激しく揺れ動いた！");
    pline("まわりの壁がねじれて崩壊してゆく！");
    win_display_qzwindow(WIN_MESSAGE, true);
    int xmin = inv_pos.x, xmax = inv_pos.x, ymin = inv_pos.y, ymax = inv_pos.y;
    mkinvpos(xmin, ymin, 0);
    for (int dist = 1; dist < 7; dist++) {
        xmin--;
        xmax++;
        // the area is wider than it is high
        if (dist != 3) {
            ymin--;
            ymax++;
            // The rows leave out the corners, which the side columns below include, so no square
            // of a ring is handled twice. After six rings the area is 13 wide and 11 high.
            for (int x = xmin + 1; x < xmax; x++) {
                mkinvpos(x, ymin, dist);
                mkinvpos(x, ymax, dist);
            }
        }
        for (int y = ymin; y <= ymax; y++) {
            mkinvpos(xmin, y, dist);
            mkinvpos(xmax, y, dist);
        }
        flush_screen(1);
        win_delay_output();
    }
    You("下に続く吹き抜け階段の上に立っている！");
    mkstairs(u.x, u.y, false, nullptr);
    newsym(u.x, u.y);
    vision_full_recalc = 1;
}

// Remakes one square of the ring at distance dist: removes trap and boulders, resets the cell,
// then lays floor, fire or water. Only the two outermost rings may run off the usable map; nearer
// the centre that stops the game.
void mkinvpos(int x, int y, int dist) {
    if (x < 3 || x >= x_maze_max || y < 3 || y >= y_maze_max) {
        if (dist >= 5) {
            return;
        }
        panic("mkinvpos: <%d,%d> (%d) off map edge!", x, y, dist);
    }
    if (trap *ttmp = t_at(x, y)) {
        deltrap(ttmp);
    }
    bool first = true;
    for (object *otmp = level.object_grid[x][y]; otmp;) {
        // Taken before the boulder is handled, since that can free it or take it off this pile.
        object *next = otmp->link.next_here;
        if (otmp->kind == BOULDER) {
            // The first boulder is broken up by fracture_rock, except where fire or water will be;
            // those and further boulders on the square are removed whole.
            if (first && dist != 1 && dist != 4 && dist != 5) {
                fracture_rock(otmp);
            } else {
                obj_extract_self(otmp);
                dealloc_obj(otmp);
            }
            first = false;
        }
        otmp = next;
    }
    map_cell &c = level.cells[x][y];
    c.seen_from = 0;
    c.info = 0;
    if (dist < 6) {
        c.lit = 1;
    }
    c.was_lit = 1;
    c.horizontal = 0;
    // The sight table is indexed by row first, unlike the map, and is skipped when there is none.
    // Rings 0 to 5 are lit and marked as in sight, the outermost only as could be seen.
    if (viz_array) {
        viz_array[y][x] = dist < 6 ? (IN_SIGHT | COULD_SEE) : COULD_SEE;
    }
    switch (dist) {
    // The centre stands in a ring of fire traps, already seen, then two rings of floor, two of
    // moat and one more of floor.
    case 1:
        if (!is_pool(x, y)) {
            c.terrain = TER_ROOM;
            if (trap *t = maketrap(x, y, FIRE_TRAP)) {
                t->seen = 1;
            }
        }
        break;
    case 0:
    case 2:
    case 3:
    case 6:
        c.terrain = TER_ROOM;
        break;
    case 4:
    case 5:
        c.terrain = TER_MOAT;
        break;
    default:
        impossible("mkinvpos called with dist %d", dist);
        break;
    }
    // the blocking tables are read from the map: sight is told once the rock is gone
    unblock_point(x, y);
    newsym(x, y);
}
