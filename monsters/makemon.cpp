// Monster creation: the record, the new monster's disposition and companions, the random choice
// of species, growing up, and the goods a new monster starts with.
#include "monsters/makemon.h"
#include "combat/artifact.h"
#include "core/alloc.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "society/gypsy.h"
#include "society/quest.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Builds new monsters, picks their species, raises their level and hands out their starting goods.
// makemon first settles the square and the species, then fills the record, rolls level, hit points
// and temper, applies the species' special cases, and last equips it through m_initweap, m_initinv
// and m_dowear. Without a given species it asks rndmonst, which draws from the weights kept in
// rndmonst_state; these are built on first use or after reset_rndmonst(-1). propagate counts
// births and takes a species out of that table at its limit. Code that changes a monster's
// peaceful flag must call set_malign afterwards, because the kill value is derived from it.
const monster zeromonst{};

// Pins the artifact numbers of the three keys that makemon hands out by name, so that a shifted
// artifact table stops the build.
static_assert(ART_KEY_OF_LAW == 46 && ART_KEY_OF_NEUTRALITY == 48 && ART_KEY_OF_CHAOS == 50);

namespace {

bool on_plane(const level_id &plane) {
    return on_level(&u.level_now, &plane);
}

// A trial record of the species for the square tests: only its form is read.
monster trial_of(species *ptr) {
    // The value-initialised record holds nothing but the form, so this must not be given to code
    // that needs a position, an id or an inventory.
    monster m{};
    m.form = ptr;
    return m;
}

// The species flag words of the hero's race that it loves and hates.
bool race_peaceful(const species *ptr) {
    // The race masks use the same bits as flags2, so one shared bit is enough for a match.
    return (ptr->flags2 & static_cast<uint16_t>(urace.lovemask)) != 0;
}
bool race_hostile(const species *ptr) {
    return (ptr->flags2 & static_cast<uint16_t>(urace.hatemask)) != 0;
}

} // namespace

// ---- the record and its disposition ------------------------------------------------------------

int emits_light(const species *ptr) {
    // The result is the light radius that give_monster_light passes on; 0 means no light source is
    // made at all.
    if (ptr->mlet == S_LIGHT || ptr == &mons[PM_FIRE_VORTEX]) {
        return 3;
    }
    if (ptr == &mons[PM_FIRE_ELEMENTAL] || ptr == &mons[PM_FIRE_VAMPIRE]) {
        return 2;
    }
    if (ptr == &mons[PM_FLAMING_SPHERE] || ptr == &mons[PM_SHOCKING_SPHERE] ||
        ptr == &mons[PM_WAX_GOLEM]) {
        return 1;
    }
    return 0;
}

// Tells whether an elemental stands on its own plane. Members of the class other than the four
// named ones have no home and give false, which makes wrong_elem_type keep them off the planes.
bool is_home_elemental(const species *ptr) {
    if (ptr->mlet != S_ELEMENTAL) {
        return false;
    }
    if (ptr == &mons[PM_AIR_ELEMENTAL]) {
        return on_plane(dungeon_topology.air_level);
    }
    if (ptr == &mons[PM_FIRE_ELEMENTAL]) {
        return on_plane(dungeon_topology.fire_level);
    }
    if (ptr == &mons[PM_EARTH_ELEMENTAL]) {
        return on_plane(dungeon_topology.earth_level);
    }
    if (ptr == &mons[PM_WATER_ELEMENTAL]) {
        return on_plane(dungeon_topology.water_level);
    }
    return false;
}

// Decides whether a new monster of the species is peaceful. The tests run from the most binding to
// the weakest and the first match wins: fixed temper, quest role, elf against elf, race, alignment
// sign, and only then the dice. The last line is random, so two calls for one species may differ.
bool peace_minded(const species *ptr) {
    int mal = ptr->alignment, ual = u.align_type;
    if (always_peaceful(ptr)) {
        return true;
    }
    if (always_hostile(ptr)) {
        return false;
    }
    if (ptr->sound == SOUND_LEADER || ptr->sound == SOUND_GUARDIAN) {
        return true;
    }
    if (ptr->sound == SOUND_NEMESIS) {
        return false;
    }
    // Elves of opposite alignment signs are hostile even where the race masks would make them
    // friends, so this must stay ahead of the race tests. A zero alignment on either side does not
    // trigger it.
    if (is_elf(ptr) && youmonst.form && is_elf(youmonst.form) &&
        ((mal < 0 && ual > 0) || (mal > 0 && ual < 0))) {
        return false;
    }
    if (race_peaceful(ptr)) {
        return true;
    }
    if (race_hostile(ptr)) {
        return false;
    }
    // Only the signs are compared: a neutral hero matches only species of alignment 0, whatever
    // the size of the others.
    if (sgn(mal) != sgn(ual)) {
        return false;
    }
    // Carrying the Amulet turns coaligned chaotic species hostile; lawful and neutral ones still
    // go on to the tests below.
    if (mal < 0 && hero_has_amulet()) {
        return false;
    }
    if (is_minion_species(ptr)) {
        return u.align_record >= 0;
    }
    // A record of -15 or worse makes the first draw rn2(1), which is 0, so nothing is peaceful.
    // With record 0 and alignment 3 the chance is 15/16 times 4/5, which is 3 in 4. Alignment 0
    // halves the chance through rn2(2).
    int record = std::max(u.align_record, -15);
    return rn2(record + 16) && rn2(std::abs(mal) + 2);
}

// Computes kill_align from alignment, temper and hero. It reads mon->peaceful, so it has to run
// after the last change to that flag; makemon, m_initgrp and clone_mon call it again for this
// reason.
void set_malign(monster *mon) {
    int a = mon->form->alignment;
    // Priests and minions carry their own alignment in the first extension byte, and it replaces
    // the species' one. The length test keeps a record without an extension from being read past
    // its end.
    if ((mon->is_priest || mon->is_minion) && mon->extension_length > 0) {
        a = static_cast<int8_t>(mon_extension(mon)[0]);
    }
    if (mon->is_priest || mon->is_minion) {
        // A_NONE is a marker, not a number on the scale, so it is left unscaled and forces
        // hostility. Other priest and minion alignments count fivefold, for example 3 becomes 15.
        if (a == A_NONE) {
            mon->peaceful = 0;
        } else {
            a *= 5;
        }
    }
    bool coaligned = sgn(a) == sgn(u.align_type);
    int absmal = std::abs(a);
    int value;
    if (mon->form->sound == SOUND_LEADER) {
        // A quest leader has a fixed value that no other branch may replace, so this test comes
        // first.
        value = -20;
    } else if (a == A_NONE) {
        value = mon->peaceful ? 0 : 20;
    } else if (always_peaceful(mon->form)) {
        // The floor of 5 gives weight to species near neutral: alignment 0 yields -15 when
        // peaceful and 15 when hostile.
        int k = std::max(5, absmal);
        value = mon->peaceful ? -3 * k : 3 * k;
    } else if (always_hostile(mon->form)) {
        value = coaligned ? 0 : std::max(5, absmal);
    } else if (coaligned) {
        // A coaligned species of alignment 7 yields 7 when hostile but -21 when peaceful, so
        // harming a friend costs three times what an enemy gives.
        int k = std::max(3, absmal);
        value = mon->peaceful ? -3 * k : k;
    } else {
        value = absmal;
    }
    // The field is one signed byte. A scaled alignment of 70 on a peaceful coaligned priest would
    // give -210, which must be held at -128 instead of wrapping round to a positive value.
    mon->kill_align = static_cast<int8_t>(std::clamp(value, -128, 127));
}

// Records a birth and answers whether the species was still open to creation before it. makemon
// ignores the answer, so a species named outright can still be made after it is extinct; only the
// random choice respects the flag.
bool propagate(int mndx, bool tally, bool ghostly) {
    vitals_row &v = mvitals[mndx];
    int limit = mbirth_limit(mndx);
    // Read before the unique flag is set below, so that the first birth of a unique species still
    // reports true.
    bool gone = (v.mvflags & VITALS_GONE) != 0;
    bool result = v.born < limit && !gone;
    if (mons[mndx].geno & BIRTH_UNIQUE) {
        // A unique species is closed by its first birth, even when the caller asked for no tally.
        v.mvflags |= VITALS_EXTINCT;
    }
    // The count stops at 255. A ghostly birth counts only while the species is still open.
    if (v.born < 255 && tally && (!ghostly || result)) {
        v.born++;
    }
    // Reaching the limit marks the species extinct once and takes its weight out of the random
    // table. Without the reset, rndmonst could draw it and end in its impossible() message.
    // Species never drawn at random are not marked here.
    if (v.born >= limit && !(mons[mndx].geno & BIRTH_NEVER_RANDOM) &&
        !(v.mvflags & VITALS_EXTINCT)) {
        v.mvflags |= VITALS_EXTINCT;
        reset_rndmonst(mndx);
    }
    return result;
}

// Fixed hit points in place of a dice roll. makemon uses the result as it stands for the whole
// S_GOLEM class, so a new species of that class needs an entry here or it would start with 0 hit
// points.
int golemhp(int mndx) {
    switch (mndx) {
    case PM_STRAW_GOLEM:
        return 40;
    case PM_PAPER_GOLEM:
        return 36;
    case PM_WAX_GOLEM:
        return 40;
    case PM_PLASTIC_GOLEM:
        return 60;
    case PM_ROPE_GOLEM:
        return 60;
    case PM_GOLD_GOLEM:
        return 80;
    case PM_LEATHER_GOLEM:
        return 80;
    case PM_WOOD_GOLEM:
        return 100;
    case PM_FLESH_GOLEM:
        return 120;
    case PM_CLAY_GOLEM:
        return 150;
    case PM_STONE_GOLEM:
        return 180;
    case PM_GLASS_GOLEM:
        return 140;
    case PM_IRON_GOLEM:
        return 240;
    case PM_FRANKENSTEINS_MONSTER:
        return 400;
    case PM_RUBY_GOLEM:
        return 250;
    case PM_DIAMOND_GOLEM:
        return 270;
    case PM_SAPPHIRE_GOLEM:
        return 280;
    case PM_STEEL_GOLEM:
        return 290;
    case PM_CRYSTAL_GOLEM:
        return 300;
    case PM_GARGOYLE:
        return 46;
    case PM_STATUE_GARGOYLE:
        return 140;
    default:
        return 0;
    }
}

// ---- a mimic's disguise ---------------------------------------------------------------------

namespace {

// Object classes a mimic may pretend to be; 18 and 19 stand for the up and down stairs.
constexpr int MIMIC_UPSTAIRS = 18;
// The two stairs stand first so that a shop mimic can skip them by drawing from index 2 on, while
// in a plain room all eighteen entries are in the draw.
constexpr int MIMIC_CLASSES[18] = {
    MIMIC_UPSTAIRS, 19,           RING_CLASS,   WAND_CLASS,  WEAPON_CLASS, FOOD_CLASS,
    COIN_CLASS,     SCROLL_CLASS, POTION_CLASS, ARMOR_CLASS, AMULET_CLASS, TOOL_CLASS,
    ROCK_CLASS,     GEM_CLASS,    SPBOOK_CLASS, S_MIMIC_DEF, S_MIMIC_DEF,  S_MIMIC_DEF};

// The wall kinds that, standing to the left of a door, mean the wall line runs sideways; the mimic
// then shows the horizontal door symbol.
bool horizontal_wall_kind(int t) {
    return t == TER_HORIZONTAL_WALL || t == TER_TOP_LEFT_CORNER || t == TER_BOTTOM_LEFT_CORNER ||
           t == TER_CROSS_WALL || t == TER_T_UP_WALL || t == TER_T_DOWN_WALL ||
           t == TER_T_RIGHT_WALL;
}

} // namespace

// Chooses what a mimic looks like from its surroundings: an object on its square, a wall or door,
// a maze, or the kind of room. It reads mon->x and mon->y, so the monster must already be placed.
// Null is ignored.
void set_mimic_sym(monster *mon) {
    if (!mon) {
        return;
    }
    int mx = mon->x, my = mon->y;
    int t = level.cells[mx][my].terrain;
    // kind 1 means that appear holds a map symbol, kind 2 that it holds an object kind. Each
    // branch that picks a symbol must switch kind to 1, or the number would be read as an object.
    int kind = 2;
    unsigned appear = STRANGE_OBJECT;
    bool blocks = false;
    // Stays -1 while a branch has set appear itself; a class of 0 or more is turned into a
    // concrete look at the end.
    int cls = -1;
    if (object *top = level.object_grid[mx][my]) {
        // The mimic copies the top object already lying there, so the square looks unchanged.
        appear = static_cast<unsigned>(top->kind);
    } else if (t == TER_DOOR || IS_WALL(t) || t == TER_SECRET_DOOR || t == TER_SECRET_CORRIDOR) {
        kind = 1;
        // Column 0 has no left neighbour; stone stands in for it, which leads to the vertical
        // door.
        int left = mx > 0 ? static_cast<int>(level.cells[mx - 1][my].terrain) : TER_STONE;
        appear = horizontal_wall_kind(left) ? S_hcdoor : S_vcdoor;
        blocks = true;
    } else if (level.flags.maze_level && rn2(2)) {
        appear = STATUE;
    } else {
        int roomno = level.cells[mx][my].room_number - ROOMOFFSET;
        // A number below ROOMOFFSET has no entry in rooms[], so the lookup is skipped and a
        // boulder is shown.
        if (roomno < 0) {
            appear = BOULDER;
            blocks = true;
        } else {
            int rt = rooms[roomno].kind;
            if (rt == RM_ZOO || rt == RM_VAULT) {
                appear = GOLD_PIECE;
            } else if (rt == 9) { // the fortune-teller's hall
                if (rn2(2)) {
                    appear = STATUE;
                } else {
                    kind = 1;
                    appear = S_fountain;
                }
            } else if (rt == RM_TEMPLE) {
                kind = 1;
                appear = S_altar;
            } else if (rt >= RM_SHOP_BASE) {
                // The shop answers with a negative number for one exact object kind, a positive
                // one for a class, and 0 for no preference. So -s is the kind itself and needs no
                // further draw.
                int s = get_shop_item(rt - RM_SHOP_BASE);
                if (s < 0) {
                    appear = static_cast<unsigned>(-s);
                } else {
                    // rn2(16) + 2 gives indexes 2 to 17, which leaves out both stairs.
                    cls = s ? s : MIMIC_CLASSES[rn2(16) + 2];
                }
            } else {
                cls = MIMIC_CLASSES[rn2(18)];
            }
        }
    }
    if (cls >= 0) {
        if (cls == MIMIC_UPSTAIRS) {
            kind = 1;
            appear = S_upstair;
        } else if (cls > MIMIC_UPSTAIRS) {
            kind = 1;
            appear = S_dnstair;
        } else if (cls == COIN_CLASS) {
            appear = GOLD_PIECE;
        } else {
            // A throwaway object is made just to learn a random kind of the class. Its contents go
            // first, then the object, so nothing of it stays in the level.
            object *otmp = mkobj(cls, false);
            appear = static_cast<unsigned>(otmp->kind);
            delete_contents(otmp);
            dealloc_obj(otmp);
        }
    }
    mon->appearance_kind = static_cast<uint8_t>(kind);
    mon->appearance = appear;
    // A boulder or door shuts off the view, but an invisible mimic that the hero cannot see must
    // not, or the view would be cut by something not shown.
    if (blocks && !(mon->invisible && !hero_sees_invisible())) {
        block_point(mx, my);
    }
}

// ---- making one monster ---------------------------------------------------------------------

namespace {

// A random square for a new monster: bounded draws, then a scan of the level.
bool random_square(species *ptr, unsigned gpflags, int *px, int *py) {
    monster trial = trial_of(ptr);
    // Without a species there is no form to test, so goodpos gets null and judges the square
    // without a monster.
    monster *who = ptr ? &trial : nullptr;
    int sight_redraws = 0;
    for (int tries = 0; tries < 2000; tries++) {
        // x runs from 2 to COLNO - 2, the same columns as the scan below.
        int x = rn2(COLNO - 3) + 2, y = rn2(ROWNO);
        if (!goodpos(x, y, who, gpflags)) {
            continue;
        }
        // Outside level creation, squares in the hero's view are turned down up to 50 times, so
        // monsters tend to appear out of sight. After that a visible square is accepted, which
        // keeps an open, lit level from using up all the tries.
        if (!in_mklev && sight_redraws < 50 && pos_in_sight(x, y)) {
            sight_redraws++;
            continue;
        }
        *px = x;
        *py = y;
        return true;
    }
    int count = 0;
    for (int x = 2; x < COLNO - 1; x++) {
        for (int y = 0; y < ROWNO; y++) {
            // Picks evenly in one pass without a list: the n-th fitting square replaces the choice
            // with chance 1 in n. The first one is always taken, since rn2(1) is 0, so a positive
            // count means that both outputs are set.
            if (goodpos(x, y, who, gpflags) && !rn2(++count)) {
                *px = x;
                *py = y;
            }
        }
    }
    return count > 0;
}

// Registers the light at the monster's current square, so it has to run after place_monster.
void give_monster_light(monster *mon) {
    if (int range = emits_light(mon->form)) {
        new_light_source(mon->x, mon->y, range, LS_MONSTER, mon);
    }
}

} // namespace

// Makes one monster and returns it, or null when the square or species does not allow it. A
// position of 0, 0 means anywhere, the hero's own square means next to the hero, and a null
// species means a random one that may bring a group. Use the returned pointer, as naming can
// replace the record on the way.
monster *makemon(species *ptr, int x, int y, int mmflags) {
    // Taken before x and y are moved, so it still tells further down that the caller aimed at the
    // hero.
    bool byyou = x == u.x && y == u.y;
    bool allow_minvent = !(mmflags & creation_flag::no_inventory);
    bool countbirth = !(mmflags & creation_flag::no_tally);
    unsigned gpflags = (mmflags & creation_flag::ignore_water) ? creation_flag::ignore_water : 0;
    // Remembered because ptr is filled in below; only a randomly chosen species brings companions.
    bool anymon = ptr == nullptr;

    if (x == 0 && y == 0) {
        if (!random_square(ptr, gpflags, &x, &y)) {
            return nullptr;
        }
    } else if (byyou && !in_mklev) {
        map_pos bypos;
        if (!enexto_core(&bypos, u.x, u.y, ptr, gpflags)) {
            return nullptr;
        }
        x = bypos.x;
        y = bypos.y;
    }
    if (!isok(x, y)) {
        return nullptr;
    }
    // A buried monster does not occupy the square. Otherwise the call fails unless the caller
    // allows a neighbouring square.
    if (monster *there = level.monster_grid[x][y]; there && !there->buried) {
        map_pos pos;
        if (!(mmflags & creation_flag::adjacent_ok) || !enexto_core(&pos, x, y, ptr, gpflags)) {
            return nullptr;
        }
        x = pos.x;
        y = pos.y;
    }

    int mndx;
    if (ptr) {
        mndx = monsndx(ptr);
        // Genocide is the one state that stops a named species; an extinct one is still made.
        if (mvitals[mndx].mvflags & VITALS_GENOCIDED) {
            return nullptr;
        }
    } else {
        // Up to 51 species are drawn until one can live on the square. If none fits, the last one
        // drawn is used all the same, so this loop does not fail for want of a match.
        for (int tries = 0; tries <= 50; tries++) {
            ptr = rndmonst();
            if (!ptr) {
                return nullptr;
            }
            monster trial = trial_of(ptr);
            if (goodpos(x, y, &trial, gpflags)) {
                break;
            }
        }
        mndx = monsndx(ptr);
    }
    (void)propagate(mndx, countbirth, false);

    // The record and its extension are one allocation. The species' own extension comes first in
    // the sum, then room for either a pet or a minion; when both flags are set the pet one wins.
    // No return of null follows from here on, so each tallied birth belongs to a real monster.
    int xlth = ptr->extension_length;
    if (mmflags & creation_flag::with_pet_extension) {
        xlth += PET_EXTENSION_LEN;
    } else if (mmflags & creation_flag::with_minion_extension) {
        xlth += MINION_EXTENSION_LEN;
    }
    monster *mon = static_cast<monster *>(alloc(sizeof(monster) + static_cast<size_t>(xlth)));
    // The fresh memory is raw, so the empty record is copied over it and the extension is zeroed
    // separately; the template covers just sizeof(monster).
    std::memcpy(static_cast<void *>(mon), &zeromonst, sizeof zeromonst);
    std::memset(mon_extension(mon), 0, static_cast<size_t>(xlth));
    mon->next = level.monster_list;
    level.monster_list = mon;
    mon->id = next_ident();
    set_mon_data(mon, ptr, 0);
    if (ptr->sound == SOUND_LEADER) {
        quest_status.leader_id = mon->id; // the quest knows its leader by this id alone
    }

    mon->species_number = static_cast<int16_t>(mndx);
    mon->extension_length = static_cast<int16_t>(xlth);
    mon->experience_level = static_cast<uint8_t>(adj_lev(ptr));
    mon->birth_species = mndx;
    // A player-monster's level follows the hero and the depth rather than the species. With hero
    // level 10 and difficulty 9 it is rn2(6) + rn2(10) / 2 + 2, from 2 to 11. The lower bounds of
    // 1 keep rn2 from getting a zero range.
    if (mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD) {
        int a = std::max(1, u.exp_level / 2 + 1);
        int b = std::max(1, level_difficulty() + 1);
        int lvl = rn2(a);
        lvl += rn2(b) / 2;
        mon->experience_level = static_cast<uint8_t>(lvl + 2);
    }

    int lvl = mon->experience_level;
    int hp;
    if (ptr->mlet == S_GOLEM) {
        // The order of these tests matters: the classes with hit points of their own must be
        // caught before the general level dice at the end.
        hp = golemhp(mndx);
    } else if (is_rider(ptr)) {
        hp = d(10, 8) + 20;
    } else if (ptr->mlevel >= 50) {
        // Species of level 50 and up have fixed hit points, and their level is taken back from
        // them: 106 gives 200 hit points and level 50.
        hp = 2 * ptr->mlevel - 12;
        mon->experience_level = static_cast<uint8_t>(hp / 4);
    } else if (ptr->mlet == S_DRAGON && mndx > PM_BABY_YELLOW_DRAGON) {
        // Grown dragons get the full 8 points a level in the endgame; elsewhere level 10 gives 40
        // plus 10d4.
        hp = In_endgame(&u.level_now) ? 8 * lvl : 4 * lvl + d(lvl, 4);
    } else if (lvl == 0) {
        // Level 0 would roll no dice at all, so it gets 1 to 4 points instead of 0.
        hp = rnd(4);
    } else {
        hp = d(lvl, 8);
        if (is_home_elemental(ptr)) {
            // An elemental on its own plane has three times the rolled points.
            hp *= 3;
        } else {
            // Everyone else gains 1 or 2 extra points a level, one draw for the whole monster:
            // level 5 has 5d8 plus 5 or 10.
            hp = d(lvl, 8) + lvl * rnd(2);
        }
    }
    mon->hp = mon->hp_max = hp;
    // Read again because the branch for level 50 and up has just changed it.
    lvl = mon->experience_level;
    if (mindless(ptr)) {
        mon->energy = mon->energy_max = 0;
    } else {
        mon->energy = mon->energy_max = d(2 * lvl, 4) + lvl * rnd(2);
    }

    if (ptr->flags2 & NATURE_FEMALE) {
        mon->female = 1;
    } else if (ptr->flags2 & NATURE_MALE) {
        mon->female = 0;
    } else {
        mon->female = static_cast<uint8_t>(rn2(2));
    }

    if (In_sokoban(&u.level_now) && !mindless(ptr)) {
        // Traps are remembered as bits, the kind less one. Minds in Sokoban start out knowing its
        // pits and holes, so they do not walk into them unawares.
        mon->traps_seen = (1u << (PIT - 1)) | (1u << (HOLE - 1));
    }
    if (ptr->sound == SOUND_LEADER) {
        mon->traps_seen |= 1u << (MAGIC_PORTAL - 1);
    }

    // From here on mon->x and mon->y are valid. The mimic, the light, the worm tail and the group
    // below all depend on it.
    place_monster(mon, x, y);
    mon->can_move = 1;
    mon->can_see = 1;
    // The default temper. It must stand before the switch, because orcs, unicorns and bribing
    // princes overwrite it.
    mon->peaceful = (mmflags & creation_flag::angry) ? 0 : peace_minded(ptr);
    mon->traitor = 0;

    switch (ptr->mlet) {
    case S_LEPRECHAUN:
        mon->asleep = 1;
        break;
    case S_MIMIC:
        // Needs the square, and therefore comes after place_monster.
        set_mimic_sym(mon);
        break;
    case S_NYMPH:
    case S_JABBERWOCK:
        // Four in five are asleep, unless the hero carries the Amulet.
        if (rn2(5) && !hero_has_amulet()) {
            mon->asleep = 1;
        }
        if (mndx == PM_PIXIE) {
            mon->invisible = 1;
        }
        break;
    case S_ORC:
        if (urace.malenum == PM_ELF) {
            mon->peaceful = 0;
        }
        break;
    case S_SPIDER:
    case S_SNAKE:
        // While the level is being built an object is dropped first, so that species which hide
        // under things have something to hide under.
        if (in_mklev && x && y) {
            (void)mkobj_at(0, x, y, true);
        }
        if (hides_under(ptr) && level.object_grid[x][y]) {
            mon->hidden = 1;
        }
        break;
    case S_UNICORN:
        if (likes_gems(ptr)) {
            // A unicorn's temper follows the alignment signs alone and replaces the dice of
            // peace_minded.
            mon->peaceful = sgn(u.align_type) == sgn(ptr->alignment);
        }
        break;
    case S_LIGHT:
    case S_ELEMENTAL:
        if (mndx == PM_STALKER || mndx == PM_BLACK_LIGHT) {
            mon->invisible = 1;
            mon->perm_invisible = 1;
        }
        break;
    case S_BAT:
        if (In_hell(&u.level_now) &&
            (mndx == PM_BAT || mndx == PM_GIANT_BAT || mndx == PM_VAMPIRE_BAT)) {
            mon_adjust_speed(mon, 2, nullptr);
        }
        break;
    case S_VAMPIRE:
        if (mndx == PM_STAR_VAMPIRE) {
            mon->invisible = 1;
            mon->perm_invisible = 1;
        }
        break;
    case S_EEL:
        // Eels are hidden only in water; one placed on dry ground is in plain view.
        if (is_pool(x, y)) {
            mon->hidden = 1;
        }
        break;
    default:
        break;
    }
    give_monster_light(mon);

    int item = 0;
    int cham = pm_to_cham(mndx);
    // A shape changer takes on a random species at once, and skips the special goods below. With
    // the hero protected it keeps its own shape and is handled like any other monster. ptr and
    // mndx go on naming the species first chosen.
    if (cham && !u_has(prop::protection_from_shape_changers)) {
        mon->shapechanger = static_cast<uint8_t>(cham);
        (void)mon_spec_poly(mon, rndmonst(), 0, false, false, false, false);
    } else {
        if (mndx == PM_WIZARD_OF_YENDOR) {
            mon->is_arch_enemy = 1;
            // The counter rises for each one made; only the first, and only on the earth plane,
            // gets the digging spell.
            if (flags.arch_enemy_count++ == 0 && on_plane(dungeon_topology.earth_level)) {
                item = SPE_DIG;
            }
        } else if (mndx == PM_DJINNI) {
            flags.djinni_count++;
        } else if (mndx == PM_GHOST) {
            flags.ghost_count++;
            if (!(mmflags & creation_flag::no_name)) {
                // Naming can move the record, so the returned pointer replaces mon; the old one
                // must not be used again.
                mon = christen_monst(mon, rndghostname());
            }
        } else if (mndx == PM_NIGHTMARE || mndx == PM_BEHOLDER || mndx == PM_VECNA) {
            int art = mndx == PM_NIGHTMARE  ? ART_KEY_OF_LAW
                      : mndx == PM_BEHOLDER ? ART_KEY_OF_NEUTRALITY
                                            : ART_KEY_OF_CHAOS;
            // The key is made as a plain one, then turned into the artifact by its name, and its
            // curse or blessing is cleared, so each of the three carriers holds an uncursed key.
            object *key = mksobj(SKELETON_KEY, true, false);
            key = oname(key, artiname(art));
            key->cursed = 0;
            key->blessed = 0;
            (void)mpickobj(mon, key);
        } else if (mndx == PM_GYPSY) {
            gypsy_init(mon);
        } else if (mndx == PM_ZIRVAK_THE_IMPALER) {
            item = CANDELABRUM_OF_INVOCATION;
        } else if (mndx == PM_TALVORIS) {
            item = TWO_HANDED_SWORD;
        } else if (ptr->sound == SOUND_NEMESIS) {
            item = BELL_OF_OPENING;
        } else if (mndx == PM_PESTILENCE) {
            item = POT_SICKNESS;
        }
        // item stays 0 for most species. The quest items pass through mongets, which sets their
        // fixed state.
        if (item && allow_minvent) {
            (void)mongets(mon, item);
        }
    }

    if (!in_mklev) {
        if (byyou) {
            // The monster was called to the hero's side, so it is drawn now and given its idea of
            // where the hero is.
            newsym(mon->x, mon->y);
            set_apparxy(mon);
        }
    } else if (((is_demon(ptr) && !is_lord(ptr) && !is_prince(ptr)) || mndx == PM_WUMPUS ||
                mndx == PM_LONG_WORM || mndx == PM_GIANT_EEL) &&
               !hero_has_amulet() && rn2(5)) {
        // Applies only to monsters made with the level: four in five of these dangerous kinds
        // sleep, but not once the hero has the Amulet.
        mon->asleep = 1;
    }

    if (is_demon(ptr) && is_prince(ptr) && ptr->sound == SOUND_BRIBE) {
        // A bribable prince arrives unseen and peaceful, so that it can bargain; Excalibur in the
        // hero's hand makes it hostile at once. Both settle the temper, so this block stands
        // before set_malign.
        mon->invisible = 1;
        mon->perm_invisible = 1;
        mon->peaceful = 1;
        mon->avenge = 0;
        if (uwep && uwep->artifact == ART_EXCALIBUR) {
            mon->peaceful = 0;
            mon->tameness = 0;
        }
    }
    if (mndx == PM_LONG_WORM) {
        // The number is kept to 0 to 31, and 0 means no tail: such a worm is just a head. The tail
        // is made first and laid out only if it has segments.
        mon->worm_number = static_cast<uint16_t>(get_wormno() & 31);
        if (mon->worm_number) {
            initworm(mon, rn2(5));
            if (count_wsegs(mon)) {
                place_worm_tail_randomly(mon, mon->x, mon->y);
            }
        }
    }
    // The temper is final for this monster here, so its kill value can be worked out.
    set_malign(mon);

    // Companions are made by makemon with the species given, so anymon is false for them and a
    // group cannot call up further groups.
    if (anymon) {
        if ((ptr->geno & BIRTH_SMALL_GROUPS) && rn2(2)) {
            m_initgrp(mon, mon->x, mon->y, 3);
        } else if (ptr->geno & BIRTH_LARGE_GROUPS) {
            m_initgrp(mon, mon->x, mon->y, rn2(3) ? 10 : 3);
        } else if (ptr->geno & BIRTH_VERY_LARGE_GROUPS) {
            // The largest groups draw from up to 20 in 2 of 3 cases, up to 10 in 2 of 9 and up to
            // 3 in 1 of 9.
            m_initgrp(mon, mon->x, mon->y, rn2(3) ? 20 : rn2(3) ? 10 : 3);
        }
    }

    if (allow_minvent) {
        // Weapons come first, then other goods, and m_dowear last, so that the armour from both
        // steps is there to be put on.
        if (attacktype(ptr, ATTACK_WEAPON)) {
            m_initweap(mon);
        }
        m_initinv(mon);
        m_dowear(mon, true);
    } else {
        // The special cases above, such as the keys, may already have given something, so the
        // inventory is emptied and not merely left unfilled.
        discard_minvent(mon);
        mon->inventory = nullptr;
    }

    if (!(mmflags & creation_flag::no_wait)) {
        if (ptr->flags3 & HABIT_WAITS_FOR_HERO) {
            mon->strategy |= STRAT_WAITFORU;
        }
        if (ptr->flags3 & HABIT_STAYS_CLOSE) {
            mon->strategy |= STRAT_CLOSE;
        }
    }
    if (!in_mklev) {
        newsym(mon->x, mon->y);
    }
    return mon;
}

// Surrounds mon with hostile monsters of its species. n is the upper bound of the draw, not the
// number made: peaceful draws and failed placements use up their turn.
void m_initgrp(monster *mon, int x, int y, int n) {
    species *ptr = mon->form;
    int cnt = rnd(n);
    // For a hero of level 4 or less the draw is halved and then raised to at least 1: a roll of 9
    // becomes 4, a roll of 1 stays 1.
    if (u.exp_level <= 4) {
        cnt /= 2;
    }
    cnt = std::max(cnt, 1);
    map_pos mm = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
    while (cnt--) {
        if (peace_minded(ptr)) {
            continue;
        }
        // mm takes on each new position, so the next search starts from the last member and the
        // group spreads outward instead of ringing the first one.
        if (enexto(&mm, mm.x, mm.y, ptr)) {
            if (monster *m = makemon(ptr, mm.x, mm.y, 0)) {
                // makemon rolled its own temper, which may have come out peaceful. It is forced to
                // hostile and the kill value worked out anew.
                m->peaceful = 0;
                m->avenge = 0;
                set_malign(m);
            }
        }
    }
}

// Splits a monster in two and returns the new half, or null if it cannot. x of 0 means next to the
// original. The copy shares no goods, extension or office with it, and the original loses the hit
// points the copy gets.
monster *clone_mon(monster *mon, int x, int y) {
    // A single hit point cannot be shared between two living halves, and an extinct species may
    // not multiply this way.
    if (mon->hp <= 1 || (mvitals[monsndx(mon->form)].mvflags & VITALS_EXTINCT)) {
        return nullptr;
    }
    map_pos pos;
    if (x == 0) {
        if (!enexto(&pos, mon->x, mon->y, mon->form)) {
            return nullptr;
        }
    } else if (!isok(x, y)) {
        return nullptr;
    } else {
        pos = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
        monster *there = level.monster_grid[x][y];
        if (there && !enexto(&pos, x, y, mon->form)) {
            return nullptr;
        }
    }
    // Looks once more at the square that was finally chosen; two monsters must not share it,
    // though a buried one does not count.
    if (level.monster_grid[pos.x][pos.y] && !level.monster_grid[pos.x][pos.y]->buried) {
        return nullptr;
    }
    monster *m2 = static_cast<monster *>(alloc(sizeof(monster)));
    // Copies only the fixed part of the record. The extension and the name behind it are left out,
    // so their lengths must be set to 0 below, or later code would read beyond this allocation.
    std::memcpy(static_cast<void *>(m2), mon, sizeof(monster));
    m2->next = level.monster_list;
    level.monster_list = m2;
    m2->id = next_ident();
    m2->x = pos.x;
    m2->y = pos.y;
    // The copied pointers still lead to the original's objects. Unless they are cleared, both
    // monsters would own the same things.
    m2->inventory = nullptr;
    m2->wielded = nullptr;
    m2->worn_mask = 0;
    m2->leashed = 0;
    m2->gold = 0;
    m2->hp_max = mon->hp_max;
    // Halving rounds down for the copy and the original keeps the rest: 7 points become 3 and 4,
    // so the sum is unchanged.
    m2->hp = mon->hp / 2;
    mon->hp -= m2->hp;
    m2->energy_max = mon->energy_max;
    m2->energy = mon->energy / 2;
    mon->energy = mon->energy / 2;
    // These offices rely on data in the extension, which the copy does not have.
    m2->is_shopkeeper = 0;
    m2->is_guard = 0;
    m2->is_priest = 0;
    m2->is_gypsy = 0;
    m2->extension_length = 0;
    m2->name_length = 0;
    // The tail belongs to the original; a copied number would tie two heads to one tail.
    m2->worm_number = 0;
    place_monster(m2, m2->x, m2->y);
    give_monster_light(m2);
    if (mon_name(mon)) {
        // The name was not copied with the record, so it is given anew; the returned pointer takes
        // the place of m2.
        m2 = christen_monst(m2, mon_name(mon));
    } else if (mon->is_shopkeeper) {
        m2 = christen_monst(m2, shkname(mon));
    }
    // Outside the monsters' own turn the copy may lose its loyalty, with chance 1 in r. Luck 0 or
    // below gives 1 in 2, luck 3 gives 1 in 5.
    if (!flags.monsters_moving) {
        int r = std::max(2 + hero_luck(), 2);
        if (mon->tameness) {
            if (!rn2(r)) {
                m2->tameness = 0;
            }
        } else if (mon->peaceful) {
            if (!rn2(r)) {
                m2->peaceful = 0;
            }
        }
    }
    newsym(m2->x, m2->y);
    if (m2->tameness) {
        if (mon->is_minion) {
            // A minion's extension has to go along, so a larger record is built, filled from the
            // copy and from the original's extension, and put in its place by replmon. The min
            // keeps the copying inside both extensions.
            monster *m3 = static_cast<monster *>(alloc(sizeof(monster) + PRIEST_EXTENSION_LEN));
            std::memcpy(static_cast<void *>(m3), m2, sizeof(monster));
            m3->extension_length = PRIEST_EXTENSION_LEN;
            m3->name_length = 0;
            std::memset(mon_extension(m3), 0, PRIEST_EXTENSION_LEN);
            std::memcpy(
                mon_extension(m3), mon_extension(mon),
                static_cast<size_t>(std::min<int>(PRIEST_EXTENSION_LEN, mon->extension_length)));
            replmon(m2, m3);
            m2 = m3;
        } else {
            // The copy has no room for pet data yet. It is set back to untamed and tamed afresh;
            // if that succeeds and both records are long enough, the original's pet data is copied
            // over.
            m2->tameness = 0;
            if (monster *tamed = tamedog(m2, nullptr)) {
                m2 = tamed;
                if (m2->extension_length >= PET_EXTENSION_LEN &&
                    mon->extension_length >= PET_EXTENSION_LEN) {
                    std::memcpy(mon_extension(m2), mon_extension(mon), PET_EXTENSION_LEN);
                }
            }
        }
    }
    // Tameness and temper may have changed above, so the kill value is derived last.
    set_malign(m2);
    return m2;
}

// Makes cnt monsters beside the hero and returns whether at least one of them was seen, not
// whether one was made.
bool create_critters(int cnt, species *ptr) {
    bool seen = false; // the hero saw one come
    bool ask = flags.debug_mode;
    while (cnt-- > 0) {
        if (ask) {
            if (create_particular()) {
                seen = true;
                continue;
            }
            // One refused prompt ends the asking; this monster and the remaining ones are then
            // made in the ordinary way.
            ask = false;
        }
        int x = u.x, y = u.y;
        map_pos c;
        // Under water a random monster is aimed at a square where a giant eel could live. The
        // species stays open, and makemon draws one that suits that square.
        if (!ptr && u_underwater() && enexto(&c, x, y, &mons[PM_GIANT_EEL])) {
            x = c.x;
            y = c.y;
        }
        // Passing the hero's own square makes makemon look for a free one nearby.
        monster *mon = makemon(ptr, x, y, 0);
        if (mon && canspotmon(mon)) {
            seen = true;
        }
    }
    return seen;
}

// Uses up one charge and returns how many monsters came. The wrong object or an empty bag gives 0
// without costing anything.
int bagotricks(object *bag) {
    if (!bag || bag->kind != BAG_OF_TRICKS) {
        impossible("bad bag o' tricks");
        return 0;
    }
    if (bag->enchantment < 1) {
        pline("何も起きなかった．");
        return 0;
    }
    // The charge is spent before the monsters are made, so it is gone even if none finds room.
    consume_obj_charge(bag, true);
    // Usually one monster; with chance 1 in 23 there are 2 to 8.
    int cnt = !rn2(23) ? rn2(7) + 2 : 1;
    int made = 0;
    while (cnt-- > 0) {
        if (makemon(nullptr, u.x, u.y, 0)) {
            made++;
        }
    }
    // The hero learns what the bag is only if something really came out.
    if (made) {
        discover_object(BAG_OF_TRICKS, true, true);
    }
    return made;
}

// ---- choosing a species -----------------------------------------------------------------------

namespace {

// The weights behind rndmonst. choice_count is the sum of mchoices, and -1 means that the table
// has to be built. A change to a weight must change the sum by the same amount, or the draw runs
// off the end.
struct {
    int choice_count = -1;
    uint8_t mchoices[NUM_RANDOM_SPECIES] = {};
} rndmonst_state;

// The alignment mode of the level: the special level's own when it has one, else its dungeon's.
// The special-level lookup is kept until the turn counter moves.
int level_align_mode() {
    static int looked_at = -1;
    static special_level_node *special = nullptr;
    static level_id looked_where{};
    // The level is compared as well as the turn, because the hero can change levels within one
    // turn. A null result is kept too, so an ordinary level is not looked up again and again.
    if (looked_at != moves || !on_level(&looked_where, &u.level_now)) {
        special = Is_special(&u.level_now);
        looked_at = moves;
        looked_where = u.level_now;
    }
    if (special) {
        return special->flags.alignment;
    }
    if (u.level_now.dnum >= 0 && u.level_now.dnum < MAXDUNGEON) {
        return dungeons[u.level_now.dnum].flags.alignment;
    }
    return 0;
}

} // namespace

// Extra weight for species that suit the level's alignment, 0 to 2 for alignments from -20 to 20.
// On a lawful level 20 gives 2, 0 gives 1 and -20 gives 0; a neutral level gives 2 at 0 and 1 at
// 10. A level without a mode adds nothing.
int align_shift(const species *ptr) {
    int a = ptr->alignment;
    switch (level_align_mode()) {
    case 1: // chaotic
        return (20 - a) / 20;
    case 2: // neutral
        return (20 - std::abs(a)) / 10;
    case 4: // lawful
        return (a + 20) / 20;
    default:
        return 0;
    }
}

namespace {

// On the elemental planes only what belongs there is made.
bool wrong_elem_type(const species *ptr) {
    // Elementals are decided first and by their home alone; the tests below for swimming, flying
    // and fire concern the other classes.
    if (ptr->mlet == S_ELEMENTAL) {
        return !is_home_elemental(ptr);
    }
    // Earth takes all who are not elementals.
    if (on_plane(dungeon_topology.earth_level)) {
        return false;
    }
    if (on_plane(dungeon_topology.water_level)) {
        return !is_swimmer(ptr);
    }
    if (on_plane(dungeon_topology.fire_level)) {
        return !(ptr->mresists & RESIST_FIRE);
    }
    if (on_plane(dungeon_topology.air_level)) {
        bool flies = is_flyer(ptr);
        // On the air plane flyers may come, except the trapper class, and so may some that hover
        // or have no solid body.
        return !((flies && ptr->mlet != S_TRAPPER) || (!flies && ptr->mlet == S_EYE) ||
                 amorphous(ptr) || ptr->mlet == S_GHOST || ptr->mlet == S_VORTEX ||
                 ptr == &mons[PM_AIR_ELEMENTAL]);
    }
    return false;
}

// Shared by both passes of pm_mkclass. They must skip the same species, since the second pass
// counts down the sum that the first one built. The four named species are left out whatever the
// mask.
bool mkclass_skips(int mndx, int mask) {
    return (mvitals[mndx].mvflags & VITALS_GONE) || (mons[mndx].geno & mask) || mndx == PM_ORC ||
           mndx == PM_GIANT || mndx == PM_ELF || mndx == PM_HUMAN;
}

} // namespace

// Tells whether random creation must leave a species out here and now. The answer depends on the
// level and on the vitals, so the table in rndmonst_state goes stale when either changes.
bool uncommon(int mndx) {
    const species &p = mons[mndx];
    if (p.geno & (BIRTH_NEVER_RANDOM | BIRTH_UNIQUE)) {
        return true;
    }
    if (mvitals[mndx].mvflags & VITALS_GONE) {
        return true;
    }
    if (In_hell(&u.level_now)) {
        // In Gehennom lawful species are left out; elsewhere it is the ones that belong only
        // there.
        return p.alignment > 0;
    }
    return (p.geno & BIRTH_ONLY_IN_GEHENNOM) != 0;
}

// With -1 the whole table is dropped and built again at the next draw. With a species only its
// weight is removed, which is enough when it dies out.
void reset_rndmonst(int mndx) {
    if (mndx == -1) {
        rndmonst_state.choice_count = -1;
    } else if (mndx >= 0 && mndx < NUM_RANDOM_SPECIES && rndmonst_state.choice_count > 0) {
        // The sum drops by the weight before the weight is cleared; the other way round the sum
        // would stay too high.
        rndmonst_state.choice_count -= rndmonst_state.mchoices[mndx];
        rndmonst_state.mchoices[mndx] = 0;
    }
}

int rndmonst_total() {
    return rndmonst_state.choice_count;
}

// Draws a random species for the current level, or null if none fits. The quest and the Oracle's
// level may answer first; otherwise the pick comes from the weight table.
species *rndmonst() {
    if (In_quest(&u.level_now)) {
        // The quest may have no suggestion of its own, and then the ordinary draw goes on.
        if (species *ptr = qt_montype()) {
            return ptr;
        }
    }
    if (on_plane(dungeon_topology.oracle_level)) {
        // 19 times in 20 when the groundhog flag is set, otherwise 1 in 20. This pick does not go
        // through the table.
        if (flags.groundhog ? rn2(20) != 0 : rn2(20) == 0) {
            return &mons[PM_WOODCHUCK];
        }
    }
    if (rndmonst_state.choice_count < 0) {
        // Set to 0 before the search, so that when every species is uncommon the table counts as
        // built and empty, and later calls return null at once.
        rndmonst_state.choice_count = 0;
        int mndx = 0;
        for (; mndx < NUM_RANDOM_SPECIES; mndx++) {
            // Skips ahead to the first usable species and clears the weights passed over, so that
            // none are left from an earlier table.
            if (!uncommon(mndx)) {
                break;
            }
            rndmonst_state.mchoices[mndx] = 0;
        }
        if (mndx == NUM_RANDOM_SPECIES) {
            return nullptr;
        }
        int zlevel = level_difficulty();
        // The strength window: at difficulty 12 with hero level 9 it runs from 2 to 11. The bounds
        // are compared with monstr, not with the species' level.
        int minmlev = zlevel / 6;
        int maxmlev = (zlevel + u.exp_level + 1) / 2;
        // The astral level is part of the endgame but open to all kinds, so the plane test does
        // not apply there.
        bool elemlevel = In_endgame(&u.level_now) && !on_plane(dungeon_topology.astral_level);
        bool hell = In_hell(&u.level_now);
        for (; mndx < NUM_RANDOM_SPECIES; mndx++) {
            const species *ptr = &mons[mndx];
            rndmonst_state.mchoices[mndx] = 0;
            if (monstr[mndx] < minmlev || monstr[mndx] > maxmlev) {
                continue;
            }
            if (elemlevel && wrong_elem_type(ptr)) {
                continue;
            }
            if (uncommon(mndx)) {
                continue;
            }
            if (hell && (ptr->geno & BIRTH_NEVER_IN_GEHENNOM)) {
                continue;
            }
            // The weight is the species' own frequency plus the alignment bonus. It is checked
            // before being stored in one byte, as a cut-off value would no longer agree with the
            // sum.
            int ct = (ptr->geno & BIRTH_FREQUENCY) + align_shift(ptr);
            if (ct < 0 || ct > 127) {
                panic("rndmonst: bad count [#%d: %d]", mndx, ct);
            }
            rndmonst_state.choice_count += ct;
            rndmonst_state.mchoices[mndx] = static_cast<uint8_t>(ct);
        }
    }
    if (rndmonst_state.choice_count <= 0) {
        return nullptr;
    }
    // Walks the weights until the draw is used up. With weights 0, 3 and 2 a draw of 4 becomes 4,
    // 1 and -1, so the third species is taken. A weight of 0 cannot end the walk, because ct is at
    // least 1 when it gets there.
    int ct = rnd(rndmonst_state.choice_count);
    int mndx = 0;
    for (; mndx < NUM_RANDOM_SPECIES; mndx++) {
        ct -= rndmonst_state.mchoices[mndx];
        if (ct <= 0) {
            break;
        }
    }
    // A species that became uncommon after the table was built shows that a reset_rndmonst call
    // was left out; null is returned rather than that species.
    if (mndx == NUM_RANDOM_SPECIES || uncommon(mndx)) {
        impossible("rndmonst: bad `mndx' [#%d]", mndx);
        return nullptr;
    }
    return &mons[mndx];
}

// Picks a species of one class by its frequency and returns its index, or -1 if the class is
// unknown or has nothing to offer. Bits in allowed lift the ban on unique or never-random species.
// It relies on the members of a class standing together in mons[].
int pm_mkclass(int mclass, int allowed) {
    if (mclass < 1 || mclass >= MAXMCLASSES_SPECIES) {
        impossible("mkclass called with bad class!");
        return -1;
    }
    int maxmlev = level_difficulty() / 2;
    int mask = (BIRTH_NEVER_RANDOM | BIRTH_UNIQUE) & ~allowed;
    int first = 0;
    // Finds the start of the class; the loops below stop at its end or earlier.
    while (first < NUM_RANDOM_SPECIES && mons[first].mlet != mclass) {
        first++;
    }
    if (first == NUM_RANDOM_SPECIES) {
        return -1;
    }
    int num = 0;
    int last = first;
    for (; last < NUM_RANDOM_SPECIES && mons[last].mlet == mclass; last++) {
        if (mkclass_skips(last, mask)) {
            continue;
        }
        if (allowed & 0x10000) {
            // With this bit the class is cut hard at four times the usual strength. Stopping at
            // the first one above it assumes that strength rises within the class.
            if (monstr[last] > 4 * maxmlev) {
                break;
            }
        } else if (num && monstr[last] > maxmlev && monstr[last] != monstr[last - 1] && rn2(2)) {
            break;
        }
        num += mons[last].geno & BIRTH_FREQUENCY;
    }
    if (!num) {
        return -1;
    }
    // The draw is counted down over the same species that were summed above; last is the first one
    // left out.
    num = rnd(num);
    for (int i = first; i < last; i++) {
        if (mkclass_skips(i, mask)) {
            continue;
        }
        num -= mons[i].geno & BIRTH_FREQUENCY;
        // A species whose adjusted level is above twice the hero's takes one more off the draw, so
        // the choice tends to stop there and not go on to a still stronger one. The step is left
        // out when the next species has the same level.
        if (num > 0 && adj_lev(&mons[i]) > 2 * u.exp_level &&
            !(i + 1 < NUM_RANDOM_SPECIES && mons[i + 1].mlevel == mons[i].mlevel)) {
            num--;
        }
        if (num <= 0) {
            return i;
        }
    }
    return last - 1 >= first ? last - 1 : -1;
}

species *mkclass(int mclass, int allowed) {
    int mndx = pm_mkclass(mclass, allowed);
    return mndx < 0 ? nullptr : &mons[mndx];
}

// Births allowed before propagate declares a species extinct. A limit above 255 could not be
// reached, because the count stops there.
int mbirth_limit(int mndx) {
    if (mndx == PM_NAZGUL) {
        return 9;
    }
    if (mndx == PM_ERINYS) {
        return 3;
    }
    return 120;
}

// Shifts a species' level toward the depth and the hero. Base 10 at difficulty 20 with hero level
// 14 gives 10 + 10/5 + 4/4 = 13, under the ceiling of 15. A base of 0 stays 0, since its ceiling
// is 0.
int adj_lev(const species *ptr) {
    if (ptr == &mons[PM_WIZARD_OF_YENDOR]) {
        // This one gains a level for each earlier death, up to 49.
        int tmp = ptr->mlevel + mvitals[PM_WIZARD_OF_YENDOR].died;
        return std::min(tmp, 49);
    }
    if (ptr->mlevel >= 50) {
        return 50;
    }
    int base = ptr->mlevel;
    int t = base;
    int e = level_difficulty() - base;
    if (e < 0) {
        // A species too deep for this level loses just one level, however large the gap.
        t--;
    } else {
        t += e / 5;
    }
    e = u.exp_level - base;
    if (e > 0) {
        t += e / 4;
    }
    // No more than one and a half times the base, and at most 49, since 50 is reserved for the
    // fixed-level species above.
    int upper = std::min(3 * base / 2, 49);
    return std::clamp(t, 0, std::max(upper, 0));
}

// Raises a monster's hit points and perhaps its level, and turns it into its grown form when the
// level is reached. The result is its present species, or null if it is dead or died by growing,
// so callers must not use mon after null. A null victim stands for growth without a kill.
species *grow_up(monster *mon, monster *victim) {
    if (mon->hp <= 0) {
        return nullptr;
    }
    species *ptr = mon->form;
    // A monster in a shape other than its birth species does not grow.
    if (ptr != &mons[mon->birth_species]) {
        return ptr;
    }
    int oldtype = monsndx(ptr);
    int newtype = little_to_big(oldtype);
    if (newtype == PM_PRIEST && mon->female) {
        newtype = PM_PRIESTESS;
    }
    int max_increase, cur_increase, lev_limit, hp_threshold;
    if (victim) {
        // The most hit points the present level can hold; going past it brings the next level.
        // Level 3 has 24, level 0 has 4, and an elemental at home three times as much.
        hp_threshold = mon->experience_level * 8;
        if (!mon->experience_level) {
            hp_threshold = 4;
        } else if (ptr->mlet == S_GOLEM) {
            // Golems do not follow the level dice, so the next step of ten is used: a maximum of
            // 45 gives 49.
            hp_threshold = (mon->hp_max / 10 + 1) * 10 - 1;
        } else if (is_home_elemental(ptr)) {
            hp_threshold *= 3;
        }
        lev_limit = 3 * ptr->mlevel / 2;
        // The limit must let the monster reach the level at which it changes into its bigger form.
        if (oldtype != newtype && mons[newtype].mlevel > lev_limit) {
            lev_limit = mons[newtype].mlevel;
        }
        max_increase = rnd(victim->experience_level + 1);
        // One kill lifts the maximum at most one point past the threshold, so it brings one level
        // at most. With threshold 24 and maximum 22 the gain is cut to 3.
        if (mon->hp_max + max_increase > hp_threshold + 1) {
            max_increase = std::max(hp_threshold + 1 - mon->hp_max, 0);
        }
        cur_increase = max_increase > 1 ? rn2(max_increase) : 0;
    } else {
        // Without a victim the threshold is 0, so the test below always passes and a level is
        // gained each time.
        max_increase = cur_increase = rnd(8) + rnd(2);
        hp_threshold = 0;
        lev_limit = 50;
    }
    mon->hp_max += max_increase;
    mon->energy_max += max_increase;
    mon->hp += cur_increase;
    mon->energy += cur_increase;
    if (mon->hp_max <= hp_threshold) {
        return ptr;
    }
    lev_limit = std::max(lev_limit, static_cast<int>(mons[newtype].mlevel));
    // Player-monsters may rise to 30. Others get at least 5, and at most 49 unless the species
    // itself starts at 50 or more.
    if (oldtype >= PM_ARCHEOLOGIST && oldtype <= PM_WIZARD) {
        lev_limit = 30;
    } else if (lev_limit < 5) {
        lev_limit = 5;
    } else if (lev_limit > 49) {
        lev_limit = ptr->mlevel >= 50 ? 50 : 49;
    }
    // Raised before the tests, which look at the new level; it is taken back below if it goes over
    // the limit.
    mon->experience_level++;
    if (mon->experience_level >= mons[newtype].mlevel && newtype != oldtype) {
        species *nptr = &mons[newtype];
        // The grown form no longer exists in this game, so growing into it kills. The monster
        // takes on the new form before mondied, and the death is thus that of the grown species.
        if (mvitals[newtype].mvflags & VITALS_GENOCIDED) {
            if (canspotmon(mon)) {
                pline("%sがは成長して%sになったとたんに%sしまった！", Monnam(mon),
                      jtrns_mon_gen(nptr->mname, mon->female),
                      nonliving(nptr) ? "倒れて" : "死んで");
            }
            set_mon_data(mon, nptr, -1);
            mondied(mon);
            return nullptr;
        }
        set_mon_data(mon, nptr, 1);
        newsym(mon->x, mon->y);
        // The new form may keep the level it has just reached, even if the limit worked out for
        // the old form was lower.
        lev_limit = mon->experience_level;
        ptr = nptr;
    }
    if (mon->experience_level > lev_limit) {
        mon->experience_level--;
        // The point that crossed the threshold is given back along with the level, so the maximum
        // returns to what this level can hold.
        if (mon->hp_max == hp_threshold + 1) {
            mon->hp_max--;
        }
    }
    mon->hp_max = std::min(mon->hp_max, 400);
    mon->energy_max = std::min(mon->energy_max, 400);
    mon->hp = std::min(mon->hp, mon->hp_max);
    mon->energy = std::min(mon->energy, mon->energy_max);
    // Makes the grown form the birth species. Otherwise the test at the top would take it for a
    // changed shape and the monster would stop growing.
    if (mon->birth_species != monsndx(mon->form)) {
        mon->birth_species = monsndx(mon->form);
    }
    return ptr;
}

// ---- starting goods ----------------------------------------------------------------------------

namespace {

// A new object of the kind, as the monster may receive it; null for kind 0.
object *made_for(monster *mon, int kind) {
    if (!kind) {
        return nullptr;
    }
    object *otmp = mksobj(kind, true, false);
    if (!otmp) {
        return nullptr;
    }
    const species *ptr = mon->form;
    if (ptr->mlet == S_DEMON) {
        // Demons do not carry blessed goods; a blessed one is cursed instead.
        if (otmp->blessed) {
            curse(otmp);
        }
    } else if (is_minion_species(ptr) && ptr->alignment > 0 &&
               !(ptr == &mons[PM_ANGEL] && mon->is_minion && mon->extension_length > 0 &&
                 static_cast<int8_t>(mon_extension(mon)[0]) <= 0)) {
        // Lawful minions get uncursed, proofed goods without a negative enchantment. An angel
        // whose extension names a neutral or chaotic alignment is left out by the test above.
        otmp->cursed = 0;
        if (otmp->enchantment < 0) {
            otmp->enchantment = 0;
        }
        otmp->proofed = 1;
    } else if (In_endgame(&u.level_now) && mon->species_number >= PM_ARCHEOLOGIST &&
               mon->species_number <= PM_WIZARD && otmp->class_code == WEAPON_CLASS &&
               objects[otmp->kind].skill >= skill::first_sword &&
               objects[otmp->kind].skill <= skill::last_sword) {
        // In the endgame the swords of player-monsters have +3 to +5, whatever mksobj rolled.
        otmp->enchantment = static_cast<int8_t>(rn2(3) + 3);
    }
    if (kind == CANDELABRUM_OF_INVOCATION) {
        // Brings the candelabrum into its fixed starting state, empty and unlit, whatever mksobj
        // or the bearer's rules did to it.
        otmp->enchantment = 0;
        otmp->lit = 0;
        otmp->age = 0;
        otmp->blessed = 0;
        otmp->cursed = 0;
    } else if (kind == BELL_OF_OPENING) {
        otmp->blessed = 0;
        otmp->cursed = 0;
    } else if (kind == SPE_BOOK_OF_THE_DEAD) {
        otmp->blessed = 0;
        otmp->cursed = 1;
    }
    if (is_prince(ptr)) {
        // A prince's weapon has at least +1 and its armour is not below 0.
        if (otmp->class_code == WEAPON_CLASS && otmp->enchantment < 1) {
            otmp->enchantment = 1;
        } else if (otmp->class_code == ARMOR_CLASS && otmp->enchantment < 0) {
            otmp->enchantment = 0;
        }
    }
    return otmp;
}

// Gives n of the kind as one stack (the grenades of the soldiers' kits are counted exactly).
void give_stack(monster *mon, int kind, int n) {
    if (object *otmp = made_for(mon, kind)) {
        otmp->quantity = n;
        // mksobj weighed the object with its own quantity, so the weight has to be worked out
        // again.
        otmp->total_weight = static_cast<uint32_t>(weight(otmp));
        (void)mpickobj(mon, otmp);
    }
}

// The kind of cloak that looks like an opera cloak in this game.
int opera_cloak_kind() {
    // Looks are tied to kinds separately, so the kind is found by its look, through the armour
    // block that starts at bases[ARMOR_CLASS]. If no kind has this look, the cloak of invisibility
    // is given.
    for (int k = bases[ARMOR_CLASS]; k < NUM_OBJECTS && objects[k].class_code == ARMOR_CLASS; k++) {
        const char *look = obj_appearance(k);
        if (look && std::strcmp(look, "opera cloak") == 0) {
            return k;
        }
    }
    return CLOAK_OF_INVISIBILITY;
}

} // namespace

int mongets(monster *mon, int kind) {
    object *otmp = made_for(mon, kind);
    if (!otmp) {
        return 0;
    }
    // Read before the object is handed over: it may merge into a stack there and no longer exist.
    int spe = otmp->enchantment;
    (void)mpickobj(mon, otmp);
    return spe;
}

// Gives a stack of 3 to n + 2 missiles: 12 means 3 to 14, and 1 means exactly 3. It calls mksobj
// directly, so the adjustments of made_for for demons, minions and princes do not apply.
void m_initthrow(monster *mon, int kind, int n) {
    object *otmp = mksobj(kind, true, false);
    otmp->quantity = rn2(n) + 3;
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    if (kind == ORCISH_ARROW) {
        otmp->trapped = 1; // poisoned
    }
    (void)mpickobj(mon, otmp);
}

// The general weapon draw for species without a kit. Only results 1 to 7 give something, so a
// smaller range means better odds: an ordinary monster is armed in 7 of 14 cases, a lord in 7 of
// 12, a prince with the nasty flag in 7 of 8.
void m_initweap_normal(monster *mon) {
    const species *ptr = mon->form;
    int bias = is_lord(ptr) + is_prince(ptr) * 2 + ((ptr->flags2 & NATURE_EXTRA_NASTY) ? 1 : 0);
    bool strong = (ptr->flags2 & NATURE_STRONG) != 0;
    switch (rnd(14 - 2 * bias)) {
    case 1:
        if (strong) {
            (void)mongets(mon, BATTLE_AXE);
        } else {
            m_initthrow(mon, DART, 12);
        }
        break;
    case 2:
        if (strong) {
            (void)mongets(mon, TWO_HANDED_SWORD);
        } else {
            (void)mongets(mon, CROSSBOW);
            m_initthrow(mon, CROSSBOW_BOLT, 12);
        }
        break;
    case 3:
        (void)mongets(mon, BOW);
        m_initthrow(mon, ARROW, 12);
        break;
    case 4:
        if (strong) {
            (void)mongets(mon, LONG_SWORD);
        } else {
            m_initthrow(mon, DAGGER, 3);
        }
        break;
    case 5:
        (void)mongets(mon, strong ? LUCERN_HAMMER : AKLYS);
        break;
    case 6:
        (void)mongets(mon, strong ? AXE : SHORT_SWORD);
        break;
    case 7:
        (void)mongets(mon, strong ? MACE : CLUB);
        break;
    default:
        break;
    }
}

namespace {

// Each piece is drawn on its own, so the kit ranges from a single blade to a full set. The spears
// come as exactly three.
void mordor_kit(monster *mon) {
    (void)mongets(mon, !rn2(3) ? SCIMITAR : ORCISH_DAGGER);
    if (!rn2(3)) {
        (void)mongets(mon, ORCISH_SHIELD);
    }
    if (!rn2(3)) {
        (void)mongets(mon, KNIFE);
    }
    if (!rn2(4)) {
        m_initthrow(mon, ORCISH_SPEAR, 1);
    }
    if (!rn2(3)) {
        (void)mongets(mon, KNIFE);
    }
    if (!rn2(3)) {
        (void)mongets(mon, ORCISH_CHAIN_MAIL);
    }
}

void uruk_hai_kit(monster *mon) {
    if (!rn2(3)) {
        (void)mongets(mon, ORCISH_CLOAK);
    }
    (void)mongets(mon, !rn2(3) ? ORCISH_SHORT_SWORD : ORCISH_DAGGER);
    if (!rn2(3)) {
        (void)mongets(mon, IRON_SHOES);
    }
    if (!rn2(3)) {
        (void)mongets(mon, ORCISH_BOW);
        // The arrows come only with the bow, and m_initthrow makes orcish arrows poisoned.
        m_initthrow(mon, ORCISH_ARROW, 12);
    }
    if (!rn2(3)) {
        (void)mongets(mon, URUK_HAI_SHIELD);
    }
}

void dwarf_kit(monster *mon) {
    if (rn2(7)) {
        (void)mongets(mon, DWARVISH_CLOAK);
    }
    if (rn2(7)) {
        (void)mongets(mon, IRON_SHOES);
    }
    // One dwarf in four is fully armed, with either the mattock or an axe and shield; the rest
    // have a pick-axe or a dagger.
    if (!rn2(4)) {
        (void)mongets(mon, DWARVISH_SHORT_SWORD);
        if (rn2(2)) {
            (void)mongets(mon, DWARVISH_MATTOCK);
        } else {
            (void)mongets(mon, AXE);
            (void)mongets(mon, DWARVISH_ROUNDSHIELD);
        }
        (void)mongets(mon, DWARVISH_IRON_HELM);
        if (!rn2(4)) {
            (void)mongets(mon, DWARVISH_MITHRIL_COAT);
        }
    } else {
        (void)mongets(mon, !rn2(3) ? PICK_AXE : DAGGER);
    }
}

void hobbit_kit(monster *mon) {
    switch (rn2(3)) {
    case 0:
        (void)mongets(mon, DAGGER);
        break;
    case 1:
        (void)mongets(mon, ELVEN_DAGGER);
        break;
    default:
        (void)mongets(mon, SLING);
        m_initthrow(mon, ROCK, 2);
        break;
    }
    // One in ten wears mithril, and half of the others, 45 in 100 overall, wear leather.
    if (!rn2(10)) {
        (void)mongets(mon, ELVEN_MITHRIL_COAT);
    } else if (rn2(2)) {
        (void)mongets(mon, LEATHER_ARMOR);
    }
    if (!rn2(10)) {
        (void)mongets(mon, DWARVISH_CLOAK);
    }
}

// Weapons of the mercenaries, the shopkeeper and the Yeoman Warders.
void mercenary_weapons(monster *mon, int mndx) {
    // w1 and w2 are the main and the second weapon and are handed over at the end. Ammunition and
    // extras are given inside the cases.
    int w1 = 0, w2 = 0;
    switch (mndx) {
    case PM_SHOPKEEPER:
        (void)mongets(mon, SHOTGUN);
        for (int i = 0; i < 3; i++) {
            m_initthrow(mon, SHOTGUN_SHELL, 20);
        }
        if (!rn2(4)) {
            w1 = DAGGER;
        }
        if (!rn2(7)) {
            w2 = SPEAR;
        }
        break;
    case PM_SOLDIER:
        w1 = !rn2(2) ? SUBMACHINE_GUN : RIFLE;
        // Two calls for 3 to 27 rounds each; the shopkeeper and the higher ranks are supplied in
        // the same way.
        m_initthrow(mon, BULLET, 25);
        m_initthrow(mon, BULLET, 25);
        w2 = !rn2(2) ? DAGGER : KNIFE;
        // Exactly one grenade, hence give_stack; m_initthrow would give at least three.
        give_stack(mon, FRAG_GRENADE, 1);
        break;
    case PM_SERGEANT:
        if (rn2(2)) {
            w1 = AUTO_SHOTGUN;
            m_initthrow(mon, SHOTGUN_SHELL, 10);
            m_initthrow(mon, SHOTGUN_SHELL, 10);
        } else {
            w1 = ASSAULT_RIFLE;
            m_initthrow(mon, BULLET, 30);
            m_initthrow(mon, BULLET, 30);
        }
        w2 = !rn2(2) ? KNIFE : DAGGER;
        m_initthrow(mon, !rn2(2) ? GAS_GRENADE : FRAG_GRENADE, 5);
        if (!rn2(5)) {
            (void)mongets(mon, GRENADE_LAUNCHER);
        }
        break;
    case PM_LIEUTENANT:
        if (rn2(2)) {
            w1 = HEAVY_MACHINE_GUN;
            for (int i = 0; i < 3; i++) {
                m_initthrow(mon, BULLET, 50);
            }
        } else {
            w1 = SUBMACHINE_GUN;
            m_initthrow(mon, BULLET, 30);
            m_initthrow(mon, BULLET, 30);
        }
        w2 = !rn2(2) ? DAGGER : KNIFE;
        give_stack(mon, rn2(2) ? FRAG_GRENADE : GAS_GRENADE, 2);
        break;
    case PM_CAPTAIN:
        if (rn2(2)) {
            w1 = AUTO_SHOTGUN;
            m_initthrow(mon, SHOTGUN_SHELL, 20);
            m_initthrow(mon, SHOTGUN_SHELL, 20);
        } else if (rn2(2)) {
            w1 = HEAVY_MACHINE_GUN;
            for (int i = 0; i < 3; i++) {
                m_initthrow(mon, BULLET, 60);
            }
        } else {
            w1 = ASSAULT_RIFLE;
            m_initthrow(mon, BULLET, 60);
            m_initthrow(mon, BULLET, 60);
        }
        if (rn2(2)) {
            w2 = ROCKET_LAUNCHER;
            m_initthrow(mon, ROCKET, 5);
        } else if (rn2(2)) {
            (void)mongets(mon, GRENADE_LAUNCHER);
            m_initthrow(mon, rn2(2) ? FRAG_GRENADE : GAS_GRENADE, 5);
        } else {
            w2 = rn2(2) ? SILVER_SABER : DAGGER;
        }
        break;
    case PM_WATCHMAN:
        if (!rn2(3)) {
            // Draws from twelve object kinds in a row starting at PARTISAN, so their order in the
            // object table must be kept.
            w1 = PARTISAN + rn2(12);
            w2 = !rn2(2) ? KNIFE : DAGGER;
        } else {
            w1 = rn2(2) ? SPEAR : SHORT_SWORD;
        }
        break;
    case PM_WATCH_CAPTAIN:
        w1 = rn2(2) ? LONG_SWORD : SILVER_SABER;
        break;
    case PM_CHIEF_YEOMAN_WARDER:
        w1 = rn2(2) ? BROADSWORD : LONG_SWORD;
        break;
    case PM_YEOMAN_WARDER:
        w1 = rn2(2) ? FLAIL : MACE;
        break;
    default:
        if (!rn2(4)) {
            w1 = DAGGER;
        }
        if (!rn2(7)) {
            w2 = SPEAR;
        }
        break;
    }
    if (w1) {
        (void)mongets(mon, w1);
    }
    // Whoever has no second weapon, and no dagger as the first, gets a knife in one case out of
    // four.
    if (!w2 && w1 != DAGGER && !rn2(4)) {
        w2 = KNIFE;
    }
    if (w2) {
        (void)mongets(mon, w2);
    }
}

void elf_kit(monster *mon, int mndx) {
    // Drow have a fixed kit and take no part in the draws for the other elves.
    if (mndx == PM_DROW) {
        (void)mongets(mon, DARK_ELVEN_MITHRIL_COAT);
        (void)mongets(mon, DARK_ELVEN_SHORT_SWORD);
        (void)mongets(mon, DARK_ELVEN_BOW);
        m_initthrow(mon, DARK_ELVEN_ARROW, 12);
        return;
    }
    if (rn2(2)) {
        (void)mongets(mon, !rn2(4) ? ELVEN_MITHRIL_COAT : ELVEN_CLOAK);
    }
    if (!rn2(3)) {
        (void)mongets(mon, ELVEN_LEATHER_HELM);
    } else if (!rn2(4)) {
        (void)mongets(mon, ELVEN_BOOTS);
    }
    if (!rn2(3)) {
        (void)mongets(mon, ELVEN_DAGGER);
    }
    // One of three fighting styles: archer, swordsman, or, in half of the last cases, spear and
    // shield.
    switch (rn2(3)) {
    case 0:
        if (!rn2(4)) {
            (void)mongets(mon, ELVEN_SHIELD);
        }
        if (rn2(3)) {
            (void)mongets(mon, ELVEN_SHORT_SWORD);
        }
        (void)mongets(mon, ELVEN_BOW);
        m_initthrow(mon, ELVEN_ARROW, 12);
        break;
    case 1:
        (void)mongets(mon, ELVEN_BROADSWORD);
        if (rn2(2)) {
            (void)mongets(mon, ELVEN_SHIELD);
        }
        break;
    default:
        if (rn2(2)) {
            (void)mongets(mon, ELVEN_SPEAR);
            (void)mongets(mon, ELVEN_SHIELD);
        }
        break;
    }
    if (mndx == PM_ELVENKING) {
        // Two in three have a pick-axe, but one made together with the earth plane always does.
        if (rn2(3) || (in_mklev && on_plane(dungeon_topology.earth_level))) {
            (void)mongets(mon, PICK_AXE);
        }
        if (!rn2(50)) {
            (void)mongets(mon, CRYSTAL_BALL);
        }
    }
}

void set_gold(monster *mon, int amount) {
    mon->gold = amount;
}

// The goods of a player-monster of the role species.
void player_monster_kit(monster *mon, int mndx) {
    int lvl = mon->experience_level;
    switch (mndx) {
    case PM_ARCHEOLOGIST:
        (void)mongets(mon, BULLWHIP);
        (void)mongets(mon, LEATHER_JACKET);
        (void)mongets(mon, FEDORA);
        if (rn2(2)) {
            (void)mongets(mon, PICK_AXE);
        }
        set_gold(mon, d(lvl, 15));
        break;
    case PM_BARBARIAN:
        (void)mongets(mon, BATTLE_AXE);
        if (!rn2(2)) {
            (void)mongets(mon, TWO_HANDED_SWORD);
        }
        (void)mongets(mon, RING_MAIL);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_CAVEMAN:
    case PM_CAVEWOMAN:
        (void)mongets(mon, CLUB);
        if (rn2(3)) {
            (void)mongets(mon, BOW);
            m_initthrow(mon, ARROW, 18);
        }
        (void)mongets(mon, LEATHER_ARMOR);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_FLAME_MAGE:
        (void)mongets(mon, QUARTERSTAFF);
        (void)mongets(mon, STUDDED_LEATHER_ARMOR);
        (void)mongets(mon, WAN_FIRE);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_HEALER:
        (void)mongets(mon, SCALPEL);
        (void)mongets(mon, LEATHER_GLOVES);
        (void)mongets(mon, WAN_HEALING);
        (void)mongets(mon, WAN_SLEEP);
        set_gold(mon, d(lvl, 20));
        break;
    case PM_ICE_MAGE:
        (void)mongets(mon, QUARTERSTAFF);
        (void)mongets(mon, STUDDED_LEATHER_ARMOR);
        (void)mongets(mon, WAN_COLD);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_KNIGHT:
    case PM_YEOMAN:
        (void)mongets(mon, LONG_SWORD);
        (void)mongets(mon, PLATE_MAIL);
        (void)mongets(mon, LARGE_SHIELD);
        (void)mongets(mon, HELMET);
        (void)mongets(mon, LEATHER_GLOVES);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_MONK:
        set_gold(mon, d(lvl, 5));
        break;
    case PM_NECROMANCER:
        (void)mongets(mon, ATHAME);
        if (!rn2(4)) {
            (void)mongets(mon, PICK_AXE);
        }
        (void)mongets(mon, rnd_offensive_item(mon));
        (void)mongets(mon, rnd_defensive_item(mon));
        set_gold(mon, d(lvl, 15));
        break;
    case PM_PRIEST:
    case PM_PRIESTESS:
        (void)mongets(mon, MACE);
        (void)mongets(mon, ROBE + rn2(4));
        (void)mongets(mon, SMALL_SHIELD);
        if (!rn2(4)) {
            // One priest in four carries one to four potions of holy water. They are made without
            // random setup and blessed by hand.
            int k = rn2(4) + 1;
            while (k--) {
                object *water = mksobj(POT_WATER, false, false);
                water->blessed = 1;
                water->cursed = 0;
                (void)mpickobj(mon, water);
            }
        }
        set_gold(mon, d(lvl, 15));
        break;
    case PM_RANGER:
        break;
    case PM_ROGUE:
        (void)mongets(mon, SHORT_SWORD);
        (void)mongets(mon, LEATHER_ARMOR);
        set_gold(mon, d(lvl, 25));
        break;
    case PM_SAMURAI:
        (void)mongets(mon, KATANA);
        if (rn2(2)) {
            (void)mongets(mon, SHORT_SWORD);
        }
        if (rn2(3)) {
            (void)mongets(mon, YUMI);
            m_initthrow(mon, YA, 18);
        }
        (void)mongets(mon, SPLINT_MAIL);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_TOURIST:
        m_initthrow(mon, DART, 18);
        (void)mongets(mon, HAWAIIAN_SHIRT);
        if (rn2(2)) {
            (void)mongets(mon, EXPENSIVE_CAMERA);
        }
        set_gold(mon, d(lvl, 20));
        break;
    case PM_UNDEAD_SLAYER:
        (void)mongets(mon, SILVER_SPEAR);
        (void)mongets(mon, CHAIN_MAIL);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_VALKYRIE:
        (void)mongets(mon, LONG_SWORD);
        if (!rn2(3)) {
            m_initthrow(mon, DAGGER, 4);
        }
        (void)mongets(mon, SMALL_SHIELD);
        set_gold(mon, d(lvl, 15));
        break;
    case PM_WIZARD:
        (void)mongets(mon, ATHAME);
        (void)mongets(mon, rnd_offensive_item(mon));
        (void)mongets(mon, rnd_offensive_item(mon));
        (void)mongets(mon, rnd_defensive_item(mon));
        set_gold(mon, d(lvl, 15));
        break;
    default:
        break;
    }
    // Two draws each for offensive, defensive and miscellaneous items. Each succeeds with chance
    // level in 40, so level 10 gets a quarter of them and level 40 or more gets all six.
    int (*const draws[6])(monster *) = {rnd_offensive_item, rnd_offensive_item, rnd_defensive_item,
                                        rnd_defensive_item, rnd_misc_item,      rnd_misc_item};
    for (auto draw : draws) {
        if (lvl > rn2(40)) {
            (void)mongets(mon, draw(mon));
        }
    }
}

bool sound_is_quest_boss(const species *ptr) {
    return ptr->sound == SOUND_LEADER || ptr->sound == SOUND_NEMESIS;
}

// Sends each kind of human to its kit; the first match wins. What is left gets nothing here unless
// it is a priest, or a quest leader or nemesis facing a priest hero.
void human_kit(monster *mon) {
    const species *ptr = mon->form;
    int mndx = monsndx(ptr);
    if (is_mercenary(ptr) || mndx == PM_SHOPKEEPER || mndx == PM_CHIEF_YEOMAN_WARDER ||
        mndx == PM_YEOMAN_WARDER) {
        mercenary_weapons(mon, mndx);
        return;
    }
    if (is_elf(ptr)) {
        elf_kit(mon, mndx);
        return;
    }
    // Three player-monsters in four get the full kit; the fourth goes on to the test below and may
    // end up without gear.
    if (mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD && rn2(4)) {
        player_monster_kit(mon, mndx);
        return;
    }
    if (ptr->sound == SOUND_PRIEST || (sound_is_quest_boss(ptr) && role_is(PM_PRIEST))) {
        object *mace = mksobj(MACE, false, false);
        // The mace has +1 to +3 and is cursed in half of the cases.
        mace->enchantment = static_cast<int8_t>(rnd(3));
        if (!rn2(2)) {
            curse(mace);
        }
        (void)mpickobj(mon, mace);
        if (In_mines(&u.level_now) && !rn2(4)) {
            // In the mines one priest in four has a torch. It is lit only on a dark square, and
            // only while it still exists as an object of its own.
            object *torch = mksobj(TORCH, true, false);
            // one merged into a torch already carried is gone
            if (!mpickobj(mon, torch) && !level.cells[mon->x][mon->y].lit) {
                begin_burn(torch, false);
            }
        }
    }
}

} // namespace

// Chooses starting weapons by the species' class letter and, within it, by species. Classes
// without a case use m_initweap_normal. makemon calls it only for species with a weapon attack,
// before m_initinv.
void m_initweap(monster *mon) {
    const species *ptr = mon->form;
    int mndx = monsndx(ptr);
    switch (ptr->mlet) {
    case S_HUMANOID:
        if (is_dwarf(ptr)) {
            dwarf_kit(mon);
        } else if (ptr->flags2 & NATURE_HOBBIT) {
            hobbit_kit(mon);
        } else if (mndx == PM_MIND_FLAYER) {
            if (rn2(2)) {
                (void)mongets(mon, ROBE);
            }
        } else if (mndx == PM_MASTER_MIND_FLAYER) {
            // One in ten wears the robe of protection, 81 in 100 the plain robe and 9 in 100 the
            // robe of power.
            if (!rn2(10)) {
                (void)mongets(mon, ROBE_OF_PROTECTION);
            } else if (rn2(10)) {
                (void)mongets(mon, ROBE);
            } else {
                (void)mongets(mon, ROBE_OF_POWER);
            }
        }
        break;
    case S_KOBOLD:
        if (!rn2(4)) {
            m_initthrow(mon, ORCISH_SPEAR, 1);
        } else {
            m_initthrow(mon, DART, 12);
        }
        (void)mongets(mon, rn2(4) ? ORCISH_DAGGER : ORCISH_SHORT_SWORD);
        break;
    case S_ORC:
        if (rn2(2)) {
            (void)mongets(mon, ORCISH_HELM);
        }
        switch (mndx) {
        case PM_GOBLIN:
            (void)mongets(mon, !rn2(3) ? ORCISH_SHORT_SWORD : ORCISH_DAGGER);
            break;
        case PM_HOBGOBLIN:
            if (!rn2(3)) {
                (void)mongets(mon, MORNING_STAR);
            } else {
                (void)mongets(mon, !rn2(3) ? ORCISH_SHORT_SWORD : ORCISH_DAGGER);
            }
            break;
        case PM_MORDOR_ORC:
            mordor_kit(mon);
            break;
        case PM_URUK_HAI:
            uruk_hai_kit(mon);
            break;
        case PM_ORC_CAPTAIN:
            // A captain is equipped like one of the two orc tribes, with even odds.
            if (rn2(2)) {
                uruk_hai_kit(mon);
            } else {
                mordor_kit(mon);
            }
            break;
        case PM_ORC_SHAMAN:
            break;
        default:
            if (rn2(2)) {
                (void)mongets(mon, rn2(2) ? SCIMITAR : ORCISH_DAGGER);
            }
            break;
        }
        break;
    case S_ANGEL: {
        // Lords always have the sword, other angels one time in twenty. It is named as an
        // artifact, blessed and proofed, and its enchantment is raised to a roll of 0 to 3 if it
        // was lower.
        if (!rn2(20) || is_lord(ptr)) {
            object *sword = mksobj(LONG_SWORD, true, false);
            sword = oname(sword, artiname(rn2(2) ? ART_DEMONBANE : ART_SUNSWORD));
            bless(sword);
            sword->proofed = 1;
            int e = rn2(4);
            if (sword->enchantment < e) {
                sword->enchantment = static_cast<int8_t>(e);
            }
            (void)mpickobj(mon, sword);
        }
        object *shield =
            mksobj((!rn2(4) || is_lord(ptr)) ? SHIELD_OF_REFLECTION : LARGE_SHIELD, true, false);
        // The shield's random state is wiped: uncursed, proofed and exactly +0, whichever of the
        // two kinds it is.
        shield->cursed = 0;
        shield->proofed = 1;
        shield->enchantment = 0;
        (void)mpickobj(mon, shield);
        break;
    }
    case S_CENTAUR:
        if (rn2(2)) {
            if (mndx == PM_FOREST_CENTAUR) {
                (void)mongets(mon, BOW);
                m_initthrow(mon, ARROW, 12);
            } else {
                (void)mongets(mon, CROSSBOW);
                m_initthrow(mon, CROSSBOW_BOLT, 12);
            }
        }
        break;
    case S_GIANT:
        if (rn2(2)) {
            (void)mongets(mon, mndx == PM_ETTIN ? CLUB : BOULDER);
        }
        break;
    case S_KOP:
        if (!rn2(4)) {
            m_initthrow(mon, CREAM_PIE, 2);
        }
        if (!rn2(3)) {
            (void)mongets(mon, rn2(2) ? CLUB : RUBBER_HOSE);
        }
        break;
    case S_OGRE: {
        // The odds for the battle-axe are one in chance: 3 for the king, 6 for a lord, 12 for the
        // rest, who otherwise get a club.
        int chance = mndx == PM_OGRE_KING ? 3 : mndx == PM_OGRE_LORD ? 6 : 12;
        (void)mongets(mon, !rn2(chance) ? BATTLE_AXE : CLUB);
        break;
    }
    case S_TROLL:
        if (rn2(2)) {
            static constexpr int polearms[4] = {RANSEUR, PARTISAN, GLAIVE, SPETUM};
            (void)mongets(mon, polearms[rn2(4)]);
        }
        break;
    case S_WRAITH:
        (void)mongets(mon, KNIFE);
        (void)mongets(mon, LONG_SWORD);
        break;
    case S_ZOMBIE:
        if (!rn2(4)) {
            (void)mongets(mon, LEATHER_ARMOR);
        }
        if (!rn2(4)) {
            (void)mongets(mon, !rn2(3) ? SHORT_SWORD : KNIFE);
        }
        break;
    case S_GNOME:
        switch (mndx) {
        case PM_GNOLL:
            if (!rn2(3)) {
                (void)mongets(mon, ORCISH_HELM);
            }
            if (!rn2(3)) {
                (void)mongets(mon, STUDDED_LEATHER_ARMOR);
            }
            if (!rn2(3)) {
                (void)mongets(mon, ORCISH_SHIELD);
            }
            if (!rn2(4)) {
                (void)mongets(mon, SPEAR);
            }
            break;
        case PM_GNOLL_WARRIOR:
            if (rn2(2)) {
                (void)mongets(mon, ORCISH_HELM);
            }
            if (!rn2(20)) {
                (void)mongets(mon, ORANGE_DRAGON_SCALE_MAIL);
            } else if (!rn2(3)) {
                (void)mongets(mon, SPLINT_MAIL);
            } else {
                (void)mongets(mon, SCALE_MAIL);
            }
            if (rn2(2)) {
                (void)mongets(mon, ORCISH_SHIELD);
            }
            if (!rn2(3)) {
                (void)mongets(mon, KATANA);
            }
            break;
        case PM_GNOLL_CHIEFTAIN:
            (void)mongets(mon, ORCISH_HELM);
            (void)mongets(mon, !rn2(10) ? BLUE_DRAGON_SCALE_MAIL : CRYSTAL_PLATE_MAIL);
            (void)mongets(mon, ORCISH_SHIELD);
            (void)mongets(mon, KATANA);
            (void)mongets(mon, rnd_offensive_item(mon));
            break;
        case PM_GNOLL_SHAMAN:
            if (!rn2(10)) {
                (void)mongets(mon, SILVER_DRAGON_SCALE_MAIL);
            } else if (!rn2(5)) {
                (void)mongets(mon, RED_DRAGON_SCALE_MAIL);
            } else {
                (void)mongets(mon, CRYSTAL_PLATE_MAIL);
            }
            (void)mongets(mon, ATHAME);
            m_initthrow(mon, SHURIKEN, 12);
            (void)mongets(mon, rnd_offensive_item(mon));
            (void)mongets(mon, rnd_offensive_item(mon));
            break;
        default:
            // Gnomes other than the gnolls take the general draw.
            m_initweap_normal(mon);
            break;
        }
        break;
    case S_HUMAN:
        human_kit(mon);
        break;
    case S_DEMON:
        switch (mndx) {
        case PM_HORNED_DEVIL:
            (void)mongets(mon, !rn2(4) ? BULLWHIP : TRIDENT);
            break;
        case PM_BALROG:
            (void)mongets(mon, BULLWHIP);
            (void)mongets(mon, BROADSWORD);
            break;
        case PM_YEENOGHU:
            (void)mongets(mon, FLAIL);
            break;
        case PM_ORCUS:
            (void)mongets(mon, WAN_DEATH);
            break;
        case PM_DISPATER:
            (void)mongets(mon, WAN_STRIKING);
            break;
        default:
            break;
        }
        // Real demons get the general draw on top of what their own case gave.
        if (is_demon(ptr)) {
            m_initweap_normal(mon);
        }
        break;
    case S_LIZARD:
        if (mndx == PM_SALAMANDER) {
            if (rn2(7)) {
                (void)mongets(mon, SPEAR);
            } else {
                (void)mongets(mon, !rn2(3) ? STILETTO : TRIDENT);
            }
        }
        break;
    default:
        m_initweap_normal(mon);
        break;
    }
    // A small chance for each monster that comes here, level in 200: level 10 has 5 in 100.
    if (mon->experience_level > rn2(200)) {
        (void)mongets(mon, rnd_offensive_item(mon));
    }
}

namespace {

// Armour of a mercenary against its protection budget.
void dress_mercenary(monster *mon, int mndx) {
    int tally;
    int tier; // 0 plate, 1 mail, 2 light
    switch (mndx) {
    case PM_GUARD:
        tally = -1;
        tier = 1;
        break;
    case PM_SERGEANT:
        tally = 0;
        tier = 1;
        break;
    case PM_SOLDIER:
    case PM_WATCHMAN:
    case PM_YEOMAN_WARDER:
        tally = 3;
        tier = 2;
        break;
    case PM_CAPTAIN:
        tally = -3;
        tier = 0;
        break;
    case PM_LIEUTENANT:
    case PM_WATCH_CAPTAIN:
    case PM_CHIEF_YEOMAN_WARDER:
        tally = -2;
        tier = 0;
        break;
    default:
        // An unknown mercenary is reported but still dressed, with middle values.
        impossible("odd mercenary %d?", mndx);
        tally = 0;
        tier = 1;
        break;
    }
    if (mndx == PM_CHIEF_YEOMAN_WARDER) {
        (void)mongets(mon, TALLOW_CANDLE);
    }
    // Body armour is tried from the rank's tier downward. Each tier succeeds in four of five cases
    // and otherwise passes on to the next; the last one always gives something.
    if (tier == 0) {
        if (rn2(5)) {
            tally += 7 + mongets(mon, rn2(5) ? PLATE_MAIL : CRYSTAL_PLATE_MAIL);
        } else {
            tier = 1;
        }
    }
    if (tier == 1) {
        if (rn2(5)) {
            tally += 6 + mongets(mon, rn2(3) ? SPLINT_MAIL : BANDED_MAIL);
        } else {
            tier = 2;
        }
    }
    if (tier == 2) {
        if (rn2(5)) {
            tally += 3 + mongets(mon, rn2(3) ? RING_MAIL : STUDDED_LEATHER_ARMOR);
        } else {
            tally += 2 + mongets(mon, LEATHER_ARMOR);
        }
    }
    // Each piece with its chance of 2 in 3, else the other with 1 in 6 of what is left.
    if (tally < 10 && rn2(3)) {
        tally += 1 + mongets(mon, HELMET);
    } else if (tally < 10 && !rn2(6)) {
        tally += 1 + mongets(mon, DENTED_POT);
    }
    if (tally < 10 && rn2(3)) {
        tally += 1 + mongets(mon, SMALL_SHIELD);
    } else if (tally < 10 && !rn2(6)) {
        tally += 2 + mongets(mon, LARGE_SHIELD);
    }
    if (tally < 10 && rn2(3)) {
        tally += 1 + mongets(mon, LOW_BOOTS);
    } else if (tally < 10 && !rn2(6)) {
        tally += 2 + mongets(mon, HIGH_BOOTS);
    }
    if (tally < 10 && rn2(3)) {
        tally += 1 + mongets(mon, LEATHER_GLOVES);
    } else if (tally < 10 && !rn2(6)) {
        tally += 1 + mongets(mon, LEATHER_CLOAK);
    }
    // Provisions after the armour, outside the tally. Guards and the watch captain get none, the
    // watchman perhaps a whistle.
    switch (mndx) {
    case PM_GUARD:
    case PM_WATCH_CAPTAIN:
        break;
    case PM_WATCHMAN:
        if (rn2(3)) {
            (void)mongets(mon, TIN_WHISTLE);
        }
        break;
    default:
        if (!rn2(3)) {
            (void)mongets(mon, K_RATION);
        }
        if (!rn2(2)) {
            (void)mongets(mon, C_RATION);
        }
        if (mndx != PM_SOLDIER && !rn2(3)) {
            (void)mongets(mon, BUGLE);
        }
        break;
    }
}

} // namespace

// Gives the goods that are not weapons: armour, magic items, gems and gold, by class and species.
// At the end come two rare items by level and a chance of gold, which each monster reaches except
// most soldiers.
void m_initinv(monster *mon) {
    const species *ptr = mon->form;
    int mndx = monsndx(ptr);
    int lvl = mon->experience_level;
    switch (ptr->mlet) {
    case S_LEPRECHAUN:
        mon->gold = d(level_difficulty(), 30);
        break;
    case S_NYMPH:
        if (!rn2(2)) {
            (void)mongets(mon, MIRROR);
        }
        if (!rn2(2)) {
            (void)mongets(mon, POT_OBJECT_DETECTION);
        }
        break;
    case S_GIANT:
        if (mndx == PM_MINOTAUR) {
            if (!rn2(3) || (in_mklev && on_plane(dungeon_topology.earth_level))) {
                (void)mongets(mon, WAN_DIGGING);
            }
        } else if (is_giant(ptr)) {
            // Below level 2 the range would be 0, which rn2 must not get, so the count is 0. Level
            // 8 brings 0 to 3 draws, each a stack of 3 or 4 stones.
            for (int cnt = lvl / 2 > 0 ? rn2(lvl / 2) : 0; cnt; cnt--) {
                object *gem = mksobj(rnd_class(DILITHIUM_CRYSTAL, LAST_GLASS), false, false);
                gem->quantity = rn2(2) + 3;
                gem->total_weight = static_cast<uint32_t>(weight(gem));
                (void)mpickobj(mon, gem);
            }
        }
        break;
    case S_LICH:
        if (mndx == PM_MASTER_LICH && !rn2(13)) {
            (void)mongets(mon, rn2(7) ? ATHAME : WAN_NOTHING);
        } else if (mndx == PM_ARCH_LICH && !rn2(3)) {
            object *otmp = mksobj(rn2(3) ? ATHAME : QUARTERSTAFF, true, rn2(13) == 0);
            // An enchantment below +2 is rolled again as +1 to +3, so the weapon is never
            // negative.
            if (otmp->enchantment < 2) {
                otmp->enchantment = static_cast<int8_t>(rnd(3));
            }
            if (!rn2(4)) {
                otmp->proofed = 1;
            }
            (void)mpickobj(mon, otmp);
        }
        break;
    case S_MUMMY:
        if (rn2(7)) {
            (void)mongets(mon, MUMMY_WRAPPING);
        }
        break;
    case S_QUANTMECH:
        if (mndx == PM_QUANTUM_MECHANIC && !rn2(20)) {
            object *box = mksobj(LARGE_BOX, false, false);
            box->enchantment = 1; // the box with a cat of its own
            (void)mpickobj(mon, box);
        } else if (mndx == PM_DOCTOR_FRANKENSTEIN) {
            (void)mongets(mon, LAB_COAT);
            (void)mongets(mon, WAN_POLYMORPH);
            (void)mongets(mon, POT_POLYMORPH);
        }
        break;
    case S_VAMPIRE:
        if (mndx != PM_FIRE_VAMPIRE && mndx != PM_STAR_VAMPIRE) {
            (void)mongets(mon, opera_cloak_kind());
            // Half of them carry blood; the chance that it is a vampire's is level in 30, for
            // example 12 in 30 at level 12.
            if (rn2(2)) {
                (void)mongets(mon, rn2(30) < lvl ? POT_VAMPIRE_BLOOD : POT_BLOOD);
            }
        }
        break;
    case S_WRAITH:
        if (!rn2(2)) {
            (void)mongets(mon, ROBE);
        }
        if (mndx == PM_NAZGUL) {
            // Made without random setup and then cursed, so the ring is always cursed.
            object *ring = mksobj(RIN_INVISIBILITY, false, false);
            curse(ring);
            (void)mpickobj(mon, ring);
        }
        break;
    case S_HUMAN:
        if (is_mercenary(ptr) || mndx == PM_CHIEF_YEOMAN_WARDER || mndx == PM_YEOMAN_WARDER) {
            dress_mercenary(mon, mndx);
            // Fourteen soldiers in fifteen stop here and miss the random items and the gold below.
            if (mndx == PM_SOLDIER && rn2(15)) {
                return;
            }
        } else if (mndx == PM_SHOPKEEPER) {
            (void)mongets(mon, SKELETON_KEY);
            // The cases fall through on purpose: a roll of 1 gives all four things, 4 only the
            // wand. So the wand is certain, the scroll comes in 3 of 4 cases, extra healing in 2
            // and healing in 1.
            switch (rnd(4)) {
            case 1:
                (void)mongets(mon, POT_HEALING);
                [[fallthrough]];
            case 2:
                (void)mongets(mon, POT_EXTRA_HEALING);
                [[fallthrough]];
            case 3:
                (void)mongets(mon, SCR_TELEPORTATION);
                [[fallthrough]];
            default:
                (void)mongets(mon, WAN_TELEPORTATION);
                break;
            }
        } else if (ptr->sound == SOUND_PRIEST || (sound_is_quest_boss(ptr) && role_is(PM_PRIEST))) {
            if (rn2(7)) {
                (void)mongets(mon, ROBE + rn2(4));
            } else {
                (void)mongets(mon, rn2(3) ? CLOAK_OF_PROTECTION : CLOAK_OF_MAGIC_RESISTANCE);
            }
            (void)mongets(mon, SMALL_SHIELD);
            // Sets 20 to 29 gold pieces, so the gold draw at the end passes this monster by.
            mon->gold = rn2(10) + 20;
        } else if (sound_is_quest_boss(ptr) && urole.malenum == PM_MONK) {
            (void)mongets(mon, rn2(11) ? ROBE : CLOAK_OF_MAGIC_RESISTANCE);
        }
        break;
    case S_DEMON:
        if (mndx == PM_ICE_DEVIL) {
            if (!rn2(4)) {
                (void)mongets(mon, SPEAR);
            }
        } else if (mndx == PM_CTHULHU) {
            (void)mongets(mon, AMULET_OF_YENDOR);
            (void)mongets(mon, WAN_DEATH);
            (void)mongets(mon, POT_FULL_HEALING);
        } else if (mndx == PM_ASMODEUS) {
            (void)mongets(mon, WAN_COLD);
            (void)mongets(mon, WAN_FIRE);
        }
        break;
    default:
        break;
    }
    // Both items have a chance of level in 200, drawn separately, so a monster may get both.
    if (lvl > rn2(200)) {
        (void)mongets(mon, rnd_defensive_item(mon));
    }
    if (lvl > rn2(200)) {
        (void)mongets(mon, rnd_misc_item(mon));
    }
    // One in five gold lovers without gold gets some, with one die for each level of difficulty.
    // The dice are smaller for those who already carry something.
    if (likes_gold(ptr) && !mon->gold && !rn2(5)) {
        mon->gold = d(level_difficulty(), mon->inventory ? 5 : 10);
    }
}
