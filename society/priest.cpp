// Temple priests: made beside their altars, greeting the hero who walks in, milling about the
// altar, taking donations, keeping sanctuary and calling their god down on whoever strikes
// them; and the roaming priests and Angels that have no temple.
#include "society/priest.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "society/pray.h"
#include "society/shk.h"

namespace {

bool is_priest_species(int mndx) {
    return mndx == PM_ALIGNED_PRIEST || mndx == PM_HIGH_PRIEST;
}

bool in_sanctum_level() {
    return on_level(&u.level_now, &dungeon_topology.sanctum_level);
}

int8_t level_byte(int v) {
    return static_cast<int8_t>(v);
}

// The shrine's level is kept as two separate bytes, so a level_id is rebuilt here for on_level to
// compare with the hero's level.
bool on_shrine_level(const priest_extension *pri) {
    level_id shrine{pri->shrine_dnum, pri->shrine_dlevel};
    return on_level(&shrine, &u.level_now);
}

// The priest of the temple the hero stands in, if any.
monster *hero_temple_priest() {
    // temple_occupied returns 0 outside a temple, and findpriest wants a priest standing in that
    // very room, so a temple whose priest has wandered off also gives null.
    int temple = temple_occupied(u.rooms);
    return temple ? findpriest(temple) : nullptr;
}

} // namespace

// Decides whether the extension bytes may be read as a priest_extension, the test epri relies on.
// The length comes first, since a shorter block could not hold the record at all.
bool carries_priest_record(const monster *mon) {
    if (mon->extension_length < PRIEST_EXTENSION_LEN) {
        return false;
    }
    // is_priest outranks the species, so a temple priest turned into something else keeps its
    // shrine record.
    if (mon->is_priest) {
        return true;
    }
    const int mndx = mon->species_number;
    if (!is_priest_species(mndx) && mndx != PM_ANGEL) {
        return false;
    }
    // a roamer's or pet minion's record holds its alignment and renegade flag; any other
    // extension this long was made a pet's (tamed, or made with a pet's record), or belongs to
    // what it was before a polymorph, and has no priest's record in its first bytes
    return mon->is_minion || mon->extension_length < PET_EXTENSION_LEN;
}

// With no record to ask, the species' own alignment is cut down to its sign, so a species
// alignment of -7 gives -1.
int priest_alignment(monster *mon) {
    if (const priest_extension *pri = epri(mon)) {
        return pri->shrine_alignment;
    }
    return sgn(mons[mon->species_number].alignment);
}

// The pointer aims into the monster's own extension, so writing through it changes the monster. It
// is null for a null monster or one without a record, which callers must test unless they already
// know better.
priest_extension *epri(monster *mon) {
    return mon && carries_priest_record(mon)
               ? reinterpret_cast<priest_extension *>(mon_extension(mon))
               : nullptr;
}

// Checks raw record bytes before they are believed. They are copied out rather than cast, so they
// need no particular alignment, but the caller must supply at least sizeof(priest_extension) of
// them. temple_room may be 0 or 1 (the values mk_roamer writes) or a room number from ROOMOFFSET
// up; anything between the two ranges is refused.
bool priest_extension_ok(const uint8_t *bytes) {
    priest_extension pri;
    std::memcpy(&pri, bytes, sizeof pri);
    int a = pri.shrine_alignment;
    return (a == A_NONE || (a >= -1 && a <= 1)) && pri.altar_x >= 0 && pri.altar_x < COLNO &&
           pri.altar_y >= 0 && pri.altar_y < ROWNO &&
           (pri.temple_room <= 1 ||
            (pri.temple_room >= ROOMOFFSET && pri.temple_room < ROOMOFFSET + MAXNROFROOMS * 2));
}

// ---- making priests ---------------------------------------------------------------------

void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest) {
    // The priest starts on the square just east of the altar. Whoever stands there is moved away
    // first, because two monsters never share a square.
    int px = x + 1, py = y;
    if (monster *there = level.monster_grid[px][py]; there && !there->buried) {
        (void)rloc(there, false);
    }
    monster *priest = makemon(&mons[high_priest ? PM_HIGH_PRIEST : PM_ALIGNED_PRIEST], px, py,
                              creation_flag::no_wait);
    if (!priest) {
        return;
    }
    // is_priest is not set yet, so here epri recognises the record by species and extension length
    // alone.
    priest_extension *pri = epri(priest);
    if (!pri) {
        return;
    }
    // sroom must point into the rooms array, since its index comes from pointer subtraction: the
    // room at index 2 is stored as ROOMOFFSET + 2. That is the same numbering temple_occupied
    // returns and findpriest compares.
    pri->temple_room = static_cast<uint8_t>((sroom - rooms) + ROOMOFFSET);
    pri->shrine_alignment = static_cast<int8_t>(mask_to_align(level.cells[x][y].info & AM_MASK));
    pri->altar_x = static_cast<int8_t>(x);
    pri->altar_y = static_cast<int8_t>(y);
    pri->shrine_dnum = level_byte(lev->dnum);
    pri->shrine_dlevel = level_byte(lev->dlevel);
    // Setting each bit marks all trap kinds as already seen.
    priest->traps_seen = ~0u;
    priest->peaceful = 1;
    priest->is_priest = 1;
    priest->asleep = 0;
    // set_malign has to follow the change to peaceful; the same order is kept wherever this code
    // alters a monster's attitude.
    set_malign(priest);
    if (high_priest && pri->shrine_alignment == A_NONE && in_sanctum_level()) {
        (void)mongets(priest, AMULET_OF_YENDOR);
    }
    // rn2(3) yields 0 to 2, so the priest gets two to four spellbooks.
    for (int n = rn2(3) + 2; n > 0; n--) {
        if (object *book = mkobj(SPBOOK_CLASS, false)) {
            (void)mpickobj(priest, book);
        }
    }
    // A priest without a cloak always gets a robe, one that has a cloak gets it half the time.
    if (rn2(2) || !which_armor(priest, WORN_CLOAK)) {
        bool coaligned = p_coaligned(priest);
        // The robe is one of power with chance 1 in 2 when the priest shares the hero's alignment
        // and 1 in 5 otherwise. The same test then decides whether it is uncursed or cursed.
        object *robe =
            mksobj(!rn2(coaligned ? 2 : 5) ? ROBE_OF_POWER : ROBE_OF_PROTECTION, true, false);
        if (coaligned) {
            uncurse(robe);
        } else {
            curse(robe);
        }
        (void)mpickobj(priest, robe);
        m_dowear(priest, true);
        // A robe the priest did not put on is taken out of its inventory and freed, so it never
        // carries a spare one. It must be unlinked before obfree.
        if (!(robe->worn_mask & WORN_CLOAK)) {
            obj_extract_self(robe);
            obfree(robe, nullptr);
        }
    }
}

// Makes a priest or Angel with no temple. Other species give null before anything on the map is
// disturbed; null also comes back when makemon fails, though by then a monster standing on the
// square has already been moved.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful) {
    int mndx = monsndx(ptr);
    if (mndx != PM_ALIGNED_PRIEST && mndx != PM_ANGEL) {
        return nullptr;
    }
    if (monster *there = level.monster_grid[x][y]; there && !there->buried) {
        (void)rloc(there, false);
    }
    monster *roamer = makemon(ptr, x, y, 0);
    if (!roamer) {
        return nullptr;
    }
    if (priest_extension *pri = epri(roamer)) {
        pri->shrine_alignment = static_cast<int8_t>(alignment);
        // A roamer has no room, so the field serves as a flag: 1 marks a renegade, hostile
        // although it follows the hero's own alignment. priestname turns that mark into a title.
        pri->temple_room = alignment == u.align_type && !peaceful ? 1 : 0;
    }
    // With is_minion set, carries_priest_record accepts a roamer's record even when the extension
    // is as long as a pet's.
    roamer->is_minion = 1;
    roamer->peaceful = peaceful ? 1 : 0;
    roamer->asleep = 0;
    roamer->traps_seen = ~0u;
    set_malign(roamer);
    return roamer;
}

// Brings a roamer's attitude into line with the hero's present alignment. One of another alignment
// turns hostile and loses its tameness; one of the same alignment keeps its attitude, so a hostile
// renegade stays hostile. Either way its square is redrawn.
void reset_hostility(monster *roamer) {
    if (!roamer->is_minion ||
        (roamer->species_number != PM_ALIGNED_PRIEST && roamer->species_number != PM_ANGEL)) {
        return;
    }
    priest_extension *pri = epri(roamer);
    if (pri && pri->shrine_alignment != u.align_type) {
        roamer->peaceful = 0;
        roamer->tameness = 0;
        set_malign(roamer);
    }
    newsym(roamer->x, roamer->y);
}

// Rebinds the record to the level the hero is on when ghostly is set. Altar position and room
// number stay as they were; only the level changes, which is what on_shrine_level and through it
// histemple_at compare.
void restpriest(monster *priest, bool ghostly) {
    priest_extension *pri = epri(priest);
    if (ghostly && pri && u.level_now.dlevel) {
        pri->shrine_dnum = level_byte(u.level_now.dnum);
        pri->shrine_dlevel = level_byte(u.level_now.dlevel);
    }
}

void clearpriests() {
    for (monster *m = level.monster_list, *next; m; m = next) {
        // The successor is read before mongone can take m off the list.
        next = m->next;
        priest_extension *pri = epri(m);
        // Only living temple priests whose shrine lies on another level go. Roamers lack is_priest
        // and are left alone.
        if (m->hp > 0 && m->is_priest && pri && !on_shrine_level(pri)) {
            mongone(m);
        }
    }
}

// ---- temples -------------------------------------------------------------------------------

int temple_occupied(const int8_t *room_list) {
    // The list ends with a zero entry. Entries below ROOMOFFSET give a negative r and are skipped
    // before rooms is indexed. The value returned still carries the offset, so it can go straight
    // to findpriest, but ROOMOFFSET must be subtracted to index rooms.
    for (; *room_list; room_list++) {
        int r = *room_list - ROOMOFFSET;
        if (r >= 0 && r < MAXNROFROOMS * 2 && rooms[r].kind == RM_TEMPLE) {
            return *room_list;
        }
    }
    return 0;
}

// Room numbers repeat from level to level, so a matching number is not enough: the shrine's level
// must be the current one too.
bool histemple_at(monster *priest, int x, int y) {
    priest_extension *pri = epri(priest);
    if (!pri || !isok(x, y)) {
        return false;
    }
    const char *here = in_rooms(x, y, RM_TEMPLE);
    // The cast makes the room character unsigned like temple_room, so the comparison does not
    // depend on the sign of char.
    return *here && static_cast<uint8_t>(*here) == pri->temple_room && on_shrine_level(pri);
}

// Looks at the altar as it is now. If it has been destroyed, has lost its shrine bit or has been
// converted to another alignment, the priest no longer has a shrine.
bool has_shrine(monster *priest) {
    priest_extension *pri = epri(priest);
    if (!pri || !isok(pri->altar_x, pri->altar_y)) {
        return false;
    }
    const map_cell &cell = level.cells[pri->altar_x][pri->altar_y];
    return cell.terrain == TER_ALTAR && (cell.info & AM_SHRINE) &&
           mask_to_align(cell.info & AM_MASK) == pri->shrine_alignment;
}

// A priest counts only while alive and inside its own temple. One that has been lured or
// teleported out is not found, and the temple then behaves as untended in intemple and
// in_your_sanctuary.
monster *findpriest(int roomno) {
    for (monster *m = level.monster_list; m; m = m->next) {
        priest_extension *pri = epri(m);
        if (m->hp > 0 && m->is_priest && pri && pri->temple_room == roomno &&
            histemple_at(m, m->x, m->y)) {
            return m;
        }
    }
    return nullptr;
}

bool p_coaligned(monster *priest) {
    priest_extension *pri = epri(priest);
    return pri && pri->shrine_alignment == u.align_type;
}

void intemple(int roomno) {
    // The greeting belongs to the moment of entry: if the hero's previous rooms already included a
    // temple, nothing is said again.
    if (temple_occupied(u.rooms_prev)) {
        return;
    }
    monster *priest = findpriest(roomno);
    if (!priest) {
        switch (rn2(3)) {
        case 0:
            You("ぞっとした．．．");
            break;
        case 1:
            You("見つめられているような気がした．");
            break;
        default:
            pline("あなたの%sを震えが走った．", body_part(BODY_PART_SPINE));
            break;
        }
        // One visit in five to an untended temple raises a hostile ghost, and the fright costs the
        // hero three helpless turns.
        if (!rn2(5)) {
            monster *ghost = makemon(&mons[PM_GHOST], u.x, u.y, creation_flag::no_wait);
            if (ghost) {
                if (can_see_monster(ghost) || monster_sensed(ghost)) {
                    pline("巨大な幽霊があなたのすぐそばに現れた！");
                } else {
                    You("すぐそばに何かがいるのを感じた！");
                }
                ghost->peaceful = 0;
                set_malign(ghost);
                if (flags.verbose) {
                    You("まっさおになって驚き，動けなくなった．");
                }
                nomul(-3);
                nomovemsg = "あなたは平静を取り戻した．";
            }
        }
        return;
    }
    const bool shrined = has_shrine(priest);
    // This covers the high priest in the endgame as well as in the sanctum. The endgame one still
    // gives the ordinary greeting below but skips the closing line about the hero's feelings.
    const bool sanctum = priest->species_number == PM_HIGH_PRIEST &&
                         (in_sanctum_level() || In_endgame(&u.level_now));
    const bool can_speak = priest->can_move && !priest->asleep && flags.sound;
    if (can_speak) {
        char name[LINE_SIZE];
        if (can_see_monster(priest)) {
            if (sanctum && !hero_hallucinating()) {
                // the god of the sanctum is not named
                priest->is_priest = 0;
                std::snprintf(name, sizeof name, "%s", Monnam(priest));
                // The flag must be restored at once, since findpriest and other temple code
                // recognise a temple priest by it.
                priest->is_priest = 1;
            } else {
                std::snprintf(name, sizeof name, "%s", Monnam(priest));
            }
        } else {
            std::snprintf(name, sizeof name, "近くで誰か");
        }
        pline("%sが詠唱した：", name);
    }
    if (sanctum && in_sanctum_level()) {
        if (priest->peaceful) {
            if (can_speak) {
                verbalize("異教徒よ！お前はモーロックの聖域に踏み込んでいる！");
                verbalize("立ちされ！");
            }
            // Hostility does not depend on speech: a sleeping or muted priest of the sanctum turns
            // hostile too.
            priest->peaceful = 0;
            set_malign(priest);
        } else if (can_speak) {
            verbalize("おまえはこの神聖な場所を汚している！");
        }
        return;
    }
    if (can_speak) {
        verbalize("巡礼者よ，おまえは%s地にいる！", shrined ? "神聖なる" : "不浄の");
    }
    if (!sanctum) {
        // The welcoming feeling needs a true shrine, a shared alignment and a record of -3 or
        // better; at -4 the hero already feels unwelcome.
        if (!shrined || !p_coaligned(priest) || u.align_record < -3) {
            You("%s近づきがたい気持ちがした．．．", shrined ? "奇妙に" : "");
        } else {
            You("奇妙に満ち足りた気持ちになった．");
        }
    }
}

// Tells whether a spot enjoys the temple's protection. When mon is given its own position replaces
// x and y; with a null mon the coordinates are used as passed. Minions and Riders are refused at
// once, so sanctuary never holds them back.
bool in_your_sanctuary(monster *mon, int x, int y) {
    if (mon) {
        if (is_minion_species(mon->form) || is_rider(mon->form)) {
            return false;
        }
        x = mon->x;
        y = mon->y;
    }
    if (u.align_record < -3) {
        return false;
    }
    // The hero and the spot must be in the same temple, so standing in the temple does not protect
    // against a square outside it.
    int temple = temple_occupied(u.rooms);
    if (!temple || !isok(x, y) ||
        temple != temple_occupied(reinterpret_cast<const int8_t *>(in_rooms(x, y, RM_TEMPLE)))) {
        return false;
    }
    monster *priest = findpriest(temple);
    // The protection lasts only while a peaceful, coaligned priest is in the temple and its shrine
    // is intact.
    return priest && has_shrine(priest) && p_coaligned(priest) && priest->peaceful;
}

void angry_priest() {
    monster *priest = hero_temple_priest();
    if (!priest) {
        return;
    }
    wakeup(priest);
    // findpriest returns only monsters with a record, so pri needs no null test here.
    priest_extension *pri = epri(priest);
    const map_cell &cell = level.cells[pri->altar_x][pri->altar_y];
    if (cell.terrain != TER_ALTAR || mask_to_align(cell.info & AM_MASK) != pri->shrine_alignment) {
        // With its altar gone or converted the priest becomes a roamer. is_minion replaces
        // is_priest, which keeps the record readable, and the room number is cleared so that it is
        // not taken for a renegade.
        priest->is_priest = 0;
        priest->is_minion = 1;
        pri->temple_room = 0;
    }
}

// ---- the priest's move ---------------------------------------------------------------------

int pri_move(monster *priest) {
    // The -1 tells the caller that the priest is outside its temple and made no move here.
    // Otherwise the result is 0 when it attacked or stayed put and 1 when it stepped.
    if (!histemple_at(priest, priest->x, priest->y)) {
        return -1;
    }
    priest_extension *pri = epri(priest);
    int gx = pri->altar_x, gy = pri->altar_y;
    // The goal is the altar or one of its eight neighbours, picked afresh each move, so the priest
    // mills about instead of settling on one square.
    gx += rn2(3) - 1;
    gy += rn2(3) - 1;
    bool avoid = true;
    // Conflict makes even a peaceful priest act as an enemy unless it resists.
    if (!priest->peaceful || (u_has(prop::conflict) && !resist(priest, RING_CLASS, 0, 0))) {
        if (monnear(priest, u.x, u.y)) {
            if (u_has(prop::displaced)) {
                Your("幻影は%sをだませなかった！", mon_nam(priest));
            }
            (void)mattacku(priest);
            return 0;
        }
        // The chase stays within the temple. If the hero is inside but unseen, the priest stops
        // keeping out of line yet still heads for the altar.
        if (histemple_at(priest, u.x, u.y)) {
            avoid = false;
            if (priest->can_see && m_canseeu(priest)) {
                gx = u.x;
                gy = u.y;
            }
        }
    } else if (hero_invisible()) {
        avoid = false;
    }
    return move_special(priest, false, 1, false, avoid, priest->x, priest->y, gx, gy);
}

// Takes one step for a priest or shopkeeper and returns 1 if it moved. omx, omy must be the
// mover's present square, because that grid entry is cleared. A nonzero approach looks for a
// square nearer to gx, gy; zero wanders at random.
int move_special(monster *mon, bool in_his_shop, int8_t approach, bool hero_on_door, bool avoid,
                 int omx, int omy, int gx, int gy) {
    if (omx == gx && omy == gy) {
        return 0;
    }
    // A confused mover forgets both its goal and its wish to keep out of line.
    if (mon->confused) {
        avoid = false;
        approach = 0;
    }
    const species *ptr = mon->form;
    long allowflags = ALLOW_SSM;
    if (!mon->is_shopkeeper) {
        allowflags |= ALLOW_SANCT;
    }
    if (passes_walls(ptr)) {
        allowflags |= ALLOW_ROCK | ALLOW_WALL;
    }
    if (throws_rocks(ptr)) {
        allowflags |= ALLOW_ROCK;
    }
    if (tunnels(ptr)) {
        allowflags |= ALLOW_DIG;
    }
    if (!nohands(ptr) && !verysmall(ptr)) {
        allowflags |= OPENDOOR;
        if (m_carrying(mon, SKELETON_KEY)) {
            allowflags |= BUSTDOOR;
        }
    }
    if (is_giant(ptr)) {
        allowflags |= BUSTDOOR;
    }
    map_pos poss[9];
    long info[9];
    int cnt = mfndpos(mon, poss, info, allowflags);

    if (mon->is_shopkeeper && avoid && hero_on_door) {
        // the position finder marks the squares in line with the hero
        bool out_of_line = false;
        for (int i = 0; i < cnt && !out_of_line; i++) {
            out_of_line = !(info[i] & NOTONL);
        }
        // Keeping out of line is given up when each square on offer lies in line, as it would
        // otherwise rule out all of them.
        avoid = out_of_line;
    }

    int nix = omx, niy = omy;
    for (int pass = 0; pass < 2; pass++) {
        int chcnt = 0;
        for (int i = 0; i < cnt; i++) {
            int nx = poss[i].x, ny = poss[i].y;
            int terrain = level.cells[nx][ny].terrain;
            // This terrain test is narrower than the movement flags above: a priest steps only on
            // room floor or an altar, so it does not walk onto a door even though it can open one.
            // A shopkeeper is free of the limit when outside his shop or following.
            bool usable = terrain == TER_ROOM || (mon->is_priest && terrain == TER_ALTAR) ||
                          (mon->is_shopkeeper && (!in_his_shop || is_fshk(mon)));
            // the finder offers the hero's square and another monster's only to an attack (a
            // confused mover is offered them all): this step attacks nothing, and two never
            // share a square
            if (info[i] & (ALLOW_U | ALLOW_M)) {
                usable = false;
            }
            if (!usable || (avoid && (info[i] & NOTONL))) {
                continue;
            }
            if (approach == 0) {
                // Picks evenly without counting first: the first square is taken for certain, the
                // second replaces it with chance 1/2, the third with 1/3, so among three each ends
                // up with 1/3.
                if (!rn2(++chcnt)) {
                    nix = nx;
                    niy = ny;
                }
            } else if (dist2(nx, ny, gx, gy) < dist2(nix, niy, gx, gy)) {
                nix = nx;
                niy = ny;
            }
        }
        // a priest that keeps out of the hero's line and finds nowhere better still moves
        // when it stands in that line itself
        if (pass == 0 && mon->is_priest && avoid && nix == omx && niy == omy &&
            online2(omx, omy, u.x, u.y)) {
            avoid = false;
            continue;
        }
        break;
    }

    if (nix != omx || niy != omy) {
        // The old grid entry is cleared before the monster is placed, so it is never listed on two
        // squares.
        level.monster_grid[omx][omy] = nullptr;
        place_monster(mon, nix, niy);
        newsym(omx, omy);
        newsym(nix, niy);
        // A shopkeeper who has just stepped back into his shop causes the hero's special rooms to
        // be checked again.
        if (mon->is_shopkeeper && !in_his_shop && inhishop(mon)) {
            check_special_room(false);
        }
        return 1;
    }
    return 0;
}

// ---- talk and names --------------------------------------------------------------------------

namespace {

const char *const cranky_msgs[] = {
    "汝説法を望むのか，あぁ？汝には一言で十分だ！",
    "話す？私に言えることはこれだけだ！",
    "巡礼者よ，汝に語ることなど何もない．",
};

void turn_hostile(monster *priest) {
    priest->peaceful = 0;
    set_malign(priest);
}

} // namespace

void priest_talk(monster *priest) {
    // The contact is counted before anything else, so even a refused conversation adds to it.
    u.conduct.god_contacts++;
    const bool strayed = u.align_record < 0;
    const bool in_temple = histemple_at(priest, priest->x, priest->y);
    // A roamer of the hero's own alignment takes offence at a negative record; a temple priest
    // does not mind it here.
    if (priest->fleeing || (!priest->is_priest && p_coaligned(priest) && strayed)) {
        pline("%sはあなたにかかずらいたくないようだ！", Monnam(priest));
        turn_hostile(priest);
        return;
    }
    // Talking to a priest away from its temple always ends in hostility, even if it was peaceful.
    // A sleeping or frozen one is fully roused first, so that it can act on its anger.
    if (!in_temple || !priest->peaceful || !priest->can_move || priest->asleep) {
        if (!priest->can_move || priest->asleep) {
            pline("%sは瞑想から我に返った！", Monnam(priest));
            priest->can_move = 1;
            priest->frozen_timer = 0;
            priest->asleep = 0;
        }
        turn_hostile(priest);
        verbalize("%s", cranky_msgs[rn2(3)]);
        return;
    }
    if (!has_shrine(priest)) {
        verbalize("立ち去れ！汝はこの神聖なる場所を汚している．");
        turn_hostile(priest);
        return;
    }
    if (u.gold <= 0) {
        if (p_coaligned(priest) && !strayed) {
            if (priest->gold > 0) {
                // The gift is two coins, or one when that is all the priest has, so its purse
                // never goes negative.
                long given = priest->gold == 1 ? 1 : 2;
                pline("%sはあなたがエール酒を飲めるように，%sを与えた．", Monnam(priest),
                      given == 1 ? "金貨1枚" : "金貨2枚");
                priest->gold -= static_cast<int32_t>(given);
                u.gold += static_cast<int32_t>(given);
                flags.status_dirty = 1;
            } else {
                pline("%sは清貧の美徳について説教した．", Monnam(priest));
            }
            exercise(A_WIS, true);
        } else {
            pline("%sは興味を示さない．", Monnam(priest));
        }
        return;
    }

    pline("%sはあなたに寺院への寄贈を求めた．", Monnam(priest));
    long offer = bribe(priest);
    long level_unit = u.exp_level;
    // Read after bribe returns, so the comparisons below set the gift against what the hero has
    // left. At level 5 the steps lie at 1000, 2000 and 3000: a gift of 800 is called stingy with
    // 1700 left (more than 1600) but welcomed with 1600.
    long left = u.gold;
    if (offer == 0) {
        verbalize("汝は自らの行いを後悔することとなろう！");
        if (p_coaligned(priest)) {
            adjalign(-1);
        }
    } else if (offer < 200 * level_unit) {
        if (left > offer * 2) {
            verbalize("ケチめ．");
        } else {
            verbalize("汝の寄贈に報いようぞ．");
            exercise(A_WIS, true);
        }
    } else if (offer < 400 * level_unit) {
        verbalize("汝，まさに敬虔なり．");
        if (left < offer * 2) {
            if (p_coaligned(priest) && u.align_record < -3) {
                adjalign(1);
            }
            verbalize("汝に祝福を．");
            // Clairvoyance is extended by 500 to 999 turns.
            incr_itimeout(&u.props[prop::clairvoyant].intrinsic, 500 + rn2(500));
        }
    } else if (offer < 600 * level_unit && u.divine_protection < 20 &&
               (u.divine_protection < 9 || !rn2(u.divine_protection))) {
        verbalize("汝が献身に報わん．");
        grant_protection();
    } else {
        verbalize("汝自身の真価は大いに認められた．");
        if (left < offer * 2 && p_coaligned(priest)) {
            // A negative record is wiped to 0 only if more than 5000 turns have passed since the
            // last cleansing; sooner than that, the gift is worth two points.
            if (strayed && moves - u.cleansed_turn > 5000) {
                u.align_record = 0;
                u.cleansed_turn = moves;
            } else {
                adjalign(2);
            }
        }
    }
}

// buf must hold MONNAM_BUFSZ bytes and is also the return value. The name is built piece by piece,
// and text past the end is cut off.
char *priestname(monster *mon, char *buf) {
    constexpr size_t size = MONNAM_BUFSZ;
    const bool hallu = hero_hallucinating();
    const char *base =
        hallu ? rndmonnam() : jtrns_mon_gen(mons[mon->species_number].mname, mon->female);
    std::snprintf(buf, size, "%s", mon->invisible ? "透明な" : "");
    auto add = [buf](const char *text) {
        size_t len = std::strlen(buf);
        std::snprintf(buf + len, size - len, "%s", text);
    };
    const int mndx = mon->species_number;
    priest_extension *pri = epri(mon);
    if (mon->is_priest || mndx == PM_ALIGNED_PRIEST || mndx == PM_ANGEL) {
        add(halu_gname(priest_alignment(mon)));
        add("の");
        if (mndx == PM_ANGEL && mon->tameness) {
            add("警護の");
        }
        // A temple priest in another shape is shown with its species name followed by the clerical
        // title.
        if (!is_priest_species(mndx)) {
            add(base);
        }
        if (mndx == PM_ANGEL) {
            return buf;
        }
        // Without is_priest a nonzero temple_room can only be the renegade mark.
        if (!mon->is_priest && pri && pri->temple_room) {
            add("裏切り者の");
        }
        if (mndx == PM_HIGH_PRIEST) {
            add(hallu ? "無能大臣" : mon->female ? "女教皇" : "法王");
        } else {
            add(hallu ? "無能官僚" : mon->female ? "尼僧" : "僧侶");
        }
        return buf;
    }
    // Monsters reaching this point usually get null from epri, so the alignment is read straight
    // from the first extension byte, with A_NONE when there is no extension.
    int alignment = mon->extension_length > 0 ? static_cast<int8_t>(mon_extension(mon)[0]) : A_NONE;
    add(halu_gname(alignment));
    add("の");
    add(base);
    return buf;
}

// ---- the god strikes -------------------------------------------------------------------------

void ghod_hitsu(monster *priest) {
    // The god answers only while the hero is in a temple and the priest's shrine still stands.
    int temple = temple_occupied(u.rooms);
    priest_extension *pri = epri(priest);
    if (!temple || !pri || !has_shrine(priest)) {
        return;
    }
    const room &troom = rooms[temple - ROOMOFFSET];
    const int lx = troom.low_x, hx = troom.high_x, ly = troom.low_y, hy = troom.high_y;
    const int ax = pri->altar_x, ay = pri->altar_y;
    // The direction from priest to hero. A source that would send the bolt the same way is
    // rejected below, because the priest could stand in its path.
    const int dx = sgn(u.x - priest->x), dy = sgn(u.y - priest->y);
    int x = ax, y = ay;
    bool from_altar = false;

    // linedup must run first, since it sets tbx and tby, the direction from altar to hero that the
    // next test reads. The altar is the preferred source whenever its line is usable.
    if ((u.x != ax || u.y != ay) && linedup(u.x, u.y, ax, ay) &&
        !(sgn(tbx) == dx && sgn(tby) == dy)) {
        from_altar = true;
    } else if (IS_DOOR(level.cells[u.x][u.y].terrain)) {
        map_pos pick[2];
        int n = 0;
        auto consider = [&](int cx, int cy, bool ok) {
            if (ok) {
                pick[n++] = {static_cast<int8_t>(cx), static_cast<int8_t>(cy)};
            }
        };
        // A door lies in the wall, one square outside the room's bounds. The bolt comes from the
        // opposite side of the same row unless the priest blocks it; then it comes diagonally from
        // the top or bottom row. With the hero at (10,5) and a room spanning x 11 to 20 and y 3 to
        // 8, the points are (12,3) and (13,8), chosen by a coin flip. If neither fits in the room
        // there is no strike.
        if (u.x == lx - 1) {
            x = hx;
            y = u.y;
            if (dy == 0 && sgn(u.x - hx) == dx) {
                int x1 = u.x + (u.y - ly), x2 = u.x + (hy - u.y);
                consider(x1, ly, x1 <= hx);
                consider(x2, hy, x2 <= hx);
                if (!n) {
                    return;
                }
                map_pos p = pick[n == 2 && rn2(2) ? 1 : 0];
                x = p.x;
                y = p.y;
            }
        } else if (u.x == hx + 1) {
            x = lx;
            y = u.y;
            if (dy == 0 && sgn(u.x - lx) == dx) {
                int x1 = u.x - (u.y - ly), x2 = u.x - (hy - u.y);
                consider(x1, ly, x1 >= lx);
                consider(x2, hy, x2 >= lx);
                if (!n) {
                    return;
                }
                map_pos p = pick[n == 2 && rn2(2) ? 1 : 0];
                x = p.x;
                y = p.y;
            }
        } else if (u.y == ly - 1) {
            x = u.x;
            y = hy;
            if (dx == 0 && sgn(u.y - hy) == dy) {
                int y1 = u.y + (u.x - lx), y2 = u.y + (hx - u.x);
                consider(lx, y1, y1 <= hy);
                consider(hx, y2, y2 <= hy);
                if (!n) {
                    return;
                }
                map_pos p = pick[n == 2 && rn2(2) ? 1 : 0];
                x = p.x;
                y = p.y;
            }
        } else if (u.y == hy + 1) {
            x = u.x;
            y = ly;
            if (dx == 0 && sgn(u.y - ly) == dy) {
                int y1 = u.y - (u.x - lx), y2 = u.y - (hx - u.x);
                consider(lx, y1, y1 >= ly);
                consider(hx, y2, y2 >= ly);
                if (!n) {
                    return;
                }
                map_pos p = pick[n == 2 && rn2(2) ? 1 : 0];
                x = p.x;
                y = p.y;
            }
        } else {
            from_altar = true;
        }
    } else {
        // Inside the room the candidates are the ends of the hero's column and row. With the hero
        // at (15,5) and the priest at (15,3) the top end is dropped, leaving three.
        map_pos cand[4];
        int n = 0;
        auto column_point = [&](int cy) {
            if (!(dx == 0 && sgn(u.y - cy) == dy)) {
                cand[n++] = {static_cast<int8_t>(u.x), static_cast<int8_t>(cy)};
            }
        };
        auto row_point = [&](int cx) {
            if (!(dy == 0 && sgn(u.x - cx) == dx)) {
                cand[n++] = {static_cast<int8_t>(cx), static_cast<int8_t>(u.y)};
            }
        };
        column_point(ly);
        column_point(hy);
        row_point(lx);
        row_point(hx);
        // A priest on another square has dx or dy nonzero, which leaves at least the column pair
        // or the row pair untouched, so this should not happen.
        if (!n) {
            impossible("Omnipresent priest?");
            return;
        }
        map_pos p = cand[rn2(n)];
        x = p.x;
        y = p.y;
    }
    // A point chosen along the walls must still have a clear line to the hero, otherwise the god
    // stays silent.
    if (!from_altar && !linedup(u.x, u.y, x, y)) {
        return;
    }
    if (from_altar) {
        x = ax;
        y = ay;
    }
    const char *god = a_gname_at(ax, ay);
    switch (rn2(3)) {
    case 0:
        pline("%sは怒りの声をあげた：「汝，苦しむがよい！」", god);
        break;
    case 1:
        pline("%sの声が響いた：「我が下僕に歯向かう覚悟はできたか！」", god);
        break;
    default:
        pline("%sの声が聞こえる：「汝，我が聖堂を汚したり！」", god);
        break;
    }
    // The bolt travels by unit steps: from (12,3) towards a hero at (10,5) the direction is
    // (-1,1).
    buzz(-15, 6, x, y, sgn(u.x - x), sgn(u.y - y));
    // Wisdom suffers for the offence itself, whether or not the bolt hits.
    exercise(A_WIS, false);
}
