// Monster item use: a finding step looks at what a monster carries and where it stands and
// records one use; the using step right after it carries that use out. Defensive uses save the
// monster's skin, offensive ones go at the hero, the others improve the monster itself.
#include "monsters/muse.h"

#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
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
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/music.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// One record serves every monster in turn: a finding function fills an item and kind pair and the
// matching using function reads it back. A kind of 0 means nothing is chosen. Each finder resets
// only its own pair, so a choice has to be carried out before the next monster is searched, or
// that search overwrites it.
static item_choice m = {nullptr, nullptr, nullptr, 0, 0, 0};

// Hands out the record itself, not a copy, so whatever a caller changes here alters what the next
// using step does.
item_choice &muse_choice() {
    return m;
}

// The square of the trap last chosen, shared by find_defensive and find_misc. It has meaning only
// while the recorded kind is a trap door, a teleportation trap or a polymorph trap, and a later
// search by either function may move it.
int trapx = 0, trapy = 0;
// True while buzz or mbhit runs for a monster's own use. The users set it just before the call and
// clear it by hand afterwards, so an early return added between the two would leave it set.
bool m_using = false;

namespace {

// The hero saw the monster start a beam: what it hits may then identify the wand.
bool zap_oseen = false;

// For wands and horns the enchantment field counts the charges left: 1 or more can be used, 0 or
// less cannot. The finding step tests this and the using step takes the charge off.
bool charged(const object *obj) {
    return obj->enchantment > 0;
}

bool acidic(const species *p) {
    return p->flags1 & BODY_ACIDIC;
}

bool immobile(const species *p) {
    return p->mmove == 0;
}

// A monster made with nothing of these tables to carry: an animal, a mindless one, one that
// explodes, a ghost or a Keystone Kop.
bool takes_no_random_item(const monster *mon) {
    const species *p = mon->form;
    return is_animal(p) || mindless(p) || attacktype(p, ATTACK_EXPLODE) || p->mlet == S_GHOST ||
           mon->species_number == PM_KEYSTONE_KOP;
}

// Shopkeepers, guards and priests keep to their posts and their trade.
bool keeps_post(const monster *mon) {
    return mon->is_shopkeeper || mon->is_guard || mon->is_priest;
}

// Gazers would blind themselves, or others could not meet their eyes.
bool has_gaze(const species *p) {
    return attacktype(p, ATTACK_GAZE);
}

// The monster's turn has not been reached in any other way since the choice was made, but an
// object can still be gone from its pack (used up, stolen, destroyed): only a pointer found in
// the pack is ever used.
bool still_holds(const monster *mon, const object *obj) {
    for (const object *o = mon->inventory; o; o = o->next) {
        // Only the addresses are compared. The object is not read here, because the recorded
        // pointer may outlive it.
        if (o == obj) {
            return true;
        }
    }
    return false;
}

// traps_seen keeps one bit per trap kind, kind n at bit n - 1. On a level without teleporting, the
// bit of the teleportation trap also stands for having learned that teleporting fails here. On
// other levels the answer is false whatever the bit says.
bool forbids_teleport_known(const monster *mon) {
    return level.flags.no_teleport && (mon->traps_seen & (1u << (TELEP_TRAP - 1)));
}

// Called after a teleport attempt. On a level where teleporting is allowed nothing is recorded, so
// the monster keeps trying there.
void learn_no_teleport(monster *mon) {
    if (level.flags.no_teleport) {
        mon->traps_seen |= 1u << (TELEP_TRAP - 1);
    }
}

// Whether the hero knows or has named the kind already (else the hero may name it).
bool kind_known_or_called(int kind) {
    return objects_flag(kind, KF_KIND_KNOWN) || objects[kind].called_name;
}

// A gender number outside 0 to 2 falls back to the last entry, so the table is not read out of
// bounds.
const char *pronoun_of(monster *mon) {
    static const char *const pronouns[] = {"彼", "彼女", "それ"};
    int g = pronoun_gender(mon);
    return pronouns[g >= 0 && g <= 2 ? g : 2];
}

// The chance falls as more spirits have come out: with a count of 0 it is 1 in 13, with 5 it is 1
// in 23, with 119 it is 1 in 251. From 120 on the first test fails and no die is rolled.
bool bottle_roll(int32_t count) {
    return count < 120 && !rn2(2 * count + 13);
}

// The monster leaves its square for (x, y), its tail in tow.
void move_onto(monster *mon, int x, int y) {
    // The old grid entry is emptied before its square is redrawn, otherwise the monster would
    // still be drawn there. The new square is redrawn last, once the monster and any tail are in
    // place.
    level.monster_grid[mon->x][mon->y] = nullptr;
    newsym(mon->x, mon->y);
    place_monster(mon, x, y);
    if (mon->worm_number) {
        worm_move(mon);
    }
    newsym(x, y);
}

void reveal_trap_square(int x, int y) {
    // A trap in a secret corridor would stay hidden behind the terrain, so the corridor is opened
    // first. unblock_point then tells the vision code that sight passes through the square.
    if (level.cells[x][y].terrain == TER_SECRET_CORRIDOR) {
        level.cells[x][y].terrain = TER_CORRIDOR;
        unblock_point(x, y);
    }
    if (trap *t = t_at(x, y)) {
        seetrap(t);
    }
}

// The next level down, for a monster falling or digging through the floor.
void migrate_down(monster *mon) {
    // Adds one to the ledger number without checking that such a level exists. Callers have to
    // rule out the bottom level first, as the trap door and upstairs cases do.
    migrate_to_level(mon, ledger_no(&u.level_now) + 1, ARRIVE_AT_RANDOM, nullptr);
}

// A teleport use within the level; kind names what the hero may learn from it (0 none).
int mon_tele_within(monster *mon, int kind, bool seen, bool obj_seen) {
    // On a forbidden level the use is spent without moving the monster: the hero may still
    // identify the kind, and the monster remembers, so that its next search passes over teleport
    // items here. This test needs only the monster to be seen, while the successful case below
    // asks for obj_seen.
    if (tele_restrict(mon)) {
        if (kind && seen) {
            discover_object(kind, true, true);
        }
        learn_no_teleport(mon);
        return 2;
    }
    // On this level one attempt in three fails even though teleporting is allowed. Nothing is
    // learned from it, neither by the hero nor by the monster, so it may try again.
    if (On_W_tower_level(&u.level_now) && !rn2(3)) {
        if (seen) {
            pline("%sは一瞬方向感覚を失ったようだ．", Monnam(mon));
        }
        return 2;
    }
    // The discovery comes before rloc, while the monster is still on the square where the hero saw
    // it act.
    if (kind && obj_seen) {
        discover_object(kind, true, true);
    }
    (void)rloc(mon, false);
    return 2;
}

// Whether (x, y), next to the monster, is a square it may jump into for the trap there.
bool trap_square_ok(monster *mon, int x, int y, bool own_square_ok) {
    if (!isok(x, y)) {
        return false;
    }
    // A grid bug cannot move diagonally, so a square that differs from its own in both coordinates
    // is out of its reach.
    if (mon->species_number == PM_GRID_BUG && x != mon->x && y != mon->y) {
        return false;
    }
    // An occupied square is refused. The one exception is the monster's own square, for callers
    // that let it use the trap it already stands on.
    monster *there = level.monster_grid[x][y];
    if (there && !(own_square_ok && there == mon)) {
        return false;
    }
    if (!t_at(x, y)) {
        return false;
    }
    // A boulder bars the way unless the monster is very small, throws rocks or passes through
    // walls.
    if (sobj_at(BOULDER, x, y) && !verysmall(mon->form) && !throws_rocks(mon->form) &&
        !passes_walls(mon->form)) {
        return false;
    }
    return !onscary(x, y, mon);
}

// The spirit of the bottle comes out next to its drinker, the bottle used up. Null when none
// came: *done is then 0 when there was no room for it (the bottle stays shut), else 2.
monster *open_bottle(monster *mon, object *obj, int mndx, bool vis, int *done) {
    map_pos cc;
    // The room for the spirit is looked for before anything is used up. If there is none, *done is
    // 0, precheck returns 0 and the potion is then used like an ordinary one.
    if (!enexto(&cc, mon->x, mon->y, &mons[mndx])) {
        *done = 0;
        return nullptr;
    }
    mquaffmsg(mon, obj);
    // The bottle is gone from here on, even when makemon gives nothing. That is why this failure
    // reports 2, a spent turn, and not 0.
    m_useup(mon, obj);
    monster *spirit = makemon(&mons[mndx], cc.x, cc.y, 0);
    if (!spirit) {
        if (vis) {
            pline("薬は空っぽだったようだ．");
        }
        *done = 2;
    }
    return spirit;
}

// Reached when a recorded kind has no case in a using function. It reports the number and returns
// 0, as if nothing had been used.
int unhandled(monster *mon, int kind) {
    impossible("%s wanted to perform action %d?", Monnam(mon), kind);
    return 0;
}

} // namespace

// ---- shared: the check before a use, and the messages -----------------------------------------

int precheck(monster *mon, object *obj) {
    // Runs between the choice and the use, for the surprises an item may hold. 0 lets the use go
    // on, 1 says the monster died and 2 says its turn is spent. Uses without an item, such as
    // stairs, pass null and go straight on.
    if (!obj) {
        return 0;
    }
    const bool vis = in_sight(mon->x, mon->y);
    if (obj->class_code == POTION_CLASS) {
        // The look decides, not the kind: any potion that appears milky or smoky in this game can
        // hold a spirit.
        const char *look = obj_appearance(obj->kind);
        if (look && !std::strcmp(look, "milky")) {
            if (bottle_roll(flags.ghost_count)) {
                int done = 0;
                if (!open_bottle(mon, obj, PM_GHOST, vis, &done)) {
                    return done;
                }
                if (vis) {
                    pline("%sが瓶を開けると，中から巨大な%sが出てきた！", mon_nam(mon),
                          jtrns_mon(hero_hallucinating() ? rndmonnam() : "ghost"));
                    pline("%sはまっさおになって驚き，動けなくなった．", Monnam(mon));
                }
                // The fright costs the drinker more than this turn: it cannot move until the timer
                // of 3 has run out.
                mon->can_move = 0;
                mon->frozen_timer = 3;
                return 2;
            }
        } else if (look && !std::strcmp(look, "smoky") && bottle_roll(flags.djinni_count)) {
            int done = 0;
            monster *djinni = open_bottle(mon, obj, PM_DJINNI, vis, &done);
            if (!djinni) {
                return done;
            }
            if (vis) {
                pline("煙の中から，%sが現れた！", a_monnam(djinni));
            }
            pline("%sは話した．", vis ? Monnam(djinni) : "何か");
            // An even chance: either the djinni stays as a peaceful monster, or it is removed at
            // once by mongone. set_malign runs after peaceful has changed, so that it works from
            // the new attitude.
            if (rn2(2)) {
                verbalize("解放してくれたのはお前か！");
                djinni->peaceful = 1;
                set_malign(djinni);
            } else {
                verbalize("さらばだ！");
                if (vis) {
                    pline("%sは消えた．", Monnam(djinni));
                }
                mongone(djinni);
            }
            return 2;
        }
    }
    // A cursed wand blows up in one use out of a hundred. The damage grows with the charges: with
    // 4 left it is 6 dice of 6, from 6 to 36 points.
    if (obj->class_code == WAND_CLASS && obj->cursed && !rn2(100)) {
        int dam = d(obj->enchantment + 2, 6);
        if (vis) {
            pline("%sが%sを振ると，それは突然爆発した！", Monnam(mon), an(xname(obj)));
        } else {
            You_hear("遠方で杖が振られて爆発する音を聞いた．");
        }
        // The damage was rolled and the message given first, because both read the wand that is
        // used up here.
        m_useup(mon, obj);
        if (mon->hp <= dam) {
            monkilled(mon, "", DAMAGE_RANDOM_BREATH);
            return 1;
        }
        mon->hp -= dam;
        // The wand is gone but the monster lives. This function is not told which finder chose the
        // wand, so all three kinds are cleared; the caller goes on after the 0, meets kind 0 in
        // its switch and leaves before it touches the lost wand.
        m.defensive_kind = m.offensive_kind = m.misc_kind = 0;
        return 0;
    }
    return 0;
}

void mzapmsg(monster *mon, object *wand, bool self) {
    if (!can_see_monster(mon)) {
        // dist2 gives a squared distance, so 49 means seven squares in a straight line. A wand
        // heard at 5 across and 5 down has 50 and already sounds far away.
        You_hear("%sくで杖を振る音を聞いた．", dist2(mon->x, mon->y, u.x, u.y) <= 49 ? "近" : "遠");
    } else if (self) {
        pline("%sは自分自身に%sを振った！", Monnam(mon), doname(wand));
    } else {
        pline("%sは%sを振った！", Monnam(mon), an(xname(wand)));
        // Only a zap that is seen and not aimed at the monster itself interrupts what the hero is
        // doing.
        stop_occupation();
    }
}

void mquaffmsg(monster *mon, object *potion) {
    if (can_see_monster(mon)) {
        // The look is marked as known before the name is built, so that the message can describe
        // the potion as the hero now sees it.
        potion->look_known = 1;
        pline("%sは%sを飲んだ！", Monnam(mon), singular(potion, doname));
    } else {
        You_hear("ゴクッ！という音を聞いた．");
    }
}

void mreadmsg(monster *mon, object *scroll) {
    const bool seen = can_see_monster(mon);
    // Set in both cases: whether the hero sees the scroll or hears it read, its label becomes
    // known.
    scroll->look_known = 1;
    char name[LINE_SIZE];
    if (seen) {
        std::snprintf(name, sizeof name, "%s", singular(scroll, doname));
    } else {
        // heard, not seen: nothing tells whether the scroll is blessed or cursed, not even the
        // priest's eye
        const uint8_t knew = scroll->bless_known;
        const int16_t role = urole.malenum;
        scroll->bless_known = 0;
        // A priest's role would show the blessing in the name, so the role is hidden while the
        // name is built. Both the role and bless_known are put back right after, and nothing may
        // return in between.
        if (role == PM_PRIEST) {
            urole.malenum = NON_PM;
        }
        std::snprintf(name, sizeof name, "%s", singular(scroll, doname));
        urole.malenum = role;
        scroll->bless_known = knew;
    }
    if (seen) {
        pline("%sは%sを読んだ！", Monnam(mon), name);
    } else {
        You_hear("%sが%sを読む声を聞いた．",
                 x_monnam(mon, ARTICLE_A, nullptr,
                          SUPPRESS_IT | SUPPRESS_INVISIBLE | SUPPRESS_SADDLE, false),
                 name);
    }
    // Given for a seen and for an unheard-of reader alike; only the way the monster is named
    // differs.
    if (mon->confused) {
        pline("混乱しているので，%sは魔法の言葉を間違って唱えた．．．",
              seen ? mon_nam(mon) : pronoun_of(mon));
    }
}

// ---- defensive use ----------------------------------------------------------------------------

namespace {

// Rank of a defensive object in the inventory scan (lower wins), with its use; 0 when the
// object is of no defensive use to the monster here.
struct ranked_use {
    int rank;
    int kind;
};

// The tests run from the best rank to the worst and the first match returns. It changes nothing,
// neither the object nor the record. The flags stuck and trap_under only rule out digging.
ranked_use defensive_rank(monster *mon, object *obj, bool stuck, bool trap_under) {
    const species *p = mon->form;
    const int k = obj->kind;
    // Digging is the best escape but asks the most: a charge, a monster free to leave and not
    // afloat, and a square and level where a hole can lead further down. An item that fails here
    // falls through and gets no other use, since the later tests look for other kinds.
    if (k == WAN_DIGGING && charged(obj) && !stuck && !trap_under && !keeps_post(mon) &&
        !is_floater(p) && !In_sokoban(&u.level_now) &&
        !(level.cells[mon->x][mon->y].info & WALL_UNDIGGABLE &&
          IS_STWALL(level.cells[mon->x][mon->y].terrain)) &&
        !Is_botlevel(&u.level_now) && !In_endgame(&u.level_now) && !is_ice(mon->x, mon->y) &&
        !is_pool(mon->x, mon->y) && !is_lava(mon->x, mon->y) &&
        !(mon->species_number == PM_ZIRVAK_THE_IMPALER && In_Z_tower(&u.level_now))) {
        return {1, def_wand_digging};
    }
    if (k == WAN_TELEPORTATION && charged(obj) && !forbids_teleport_known(mon)) {
        // A monster with the Amulet keeps its place and sends the hero away; one without it zaps
        // itself.
        return {2, mon_has_amulet(mon) ? def_wand_teleport : def_wand_teleport_self};
    }
    // Reading needs working eyes. A cursed scroll would take its reader off the level, so a
    // shopkeeper in his shop, a guard or a priest does not choose it.
    if (k == SCR_TELEPORTATION && mon->can_see && has_eyes(p) &&
        (!obj->cursed ||
         !((mon->is_shopkeeper && inhishop(mon)) || mon->is_guard || mon->is_priest)) &&
        !forbids_teleport_known(mon)) {
        return {3, def_scroll_teleport};
    }
    // For Pestilence the potion of sickness does the work of full healing. The return of zero
    // below shuts out all that follows, so ordinary healing potions are of no use to it.
    if (mon->species_number == PM_PESTILENCE) {
        if (k == POT_SICKNESS) {
            return {4, def_potion_full_healing};
        }
        if (k == WAN_CREATE_MONSTER && charged(obj)) {
            return {5, def_wand_create_monster};
        }
        return {0, 0};
    }
    static const struct {
        int kind;
        bool wand;
        int use;
    } healers[] = {
        {POT_FULL_HEALING, false, def_potion_full_healing},
        {POT_EXTRA_HEALING, false, def_potion_extra_healing},
        {WAN_CREATE_MONSTER, true, def_wand_create_monster},
        {WAN_CREATE_HORDE, true, def_wand_create_horde},
        {POT_HEALING, false, def_potion_healing},
        {WAN_HEALING, true, def_wand_healing},
        {WAN_EXTRA_HEALING, true, def_wand_extra_healing},
    };
    for (int i = 0; i < int(sizeof healers / sizeof healers[0]); i++) {
        if (k == healers[i].kind && (!healers[i].wand || charged(obj))) {
            // The rank comes from the place in the table: 4 for full healing down to 10 for the
            // wand of extra healing. Vampire blood at 11 and the scroll at 12 follow directly, so
            // a new row means raising those two.
            return {4 + i, healers[i].use};
        }
    }
    if (k == POT_VAMPIRE_BLOOD && is_vampire(p)) {
        return {11, def_potion_vampire_blood};
    }
    if (k == SCR_CREATE_MONSTER) {
        return {12, def_scroll_create_monster};
    }
    return {0, 0};
}

// Returns true so that a caller can record the choice and report success in one statement.
bool choose_defensive(object *obj, int kind) {
    m.defensive_item = obj;
    m.defensive_kind = kind;
    return true;
}

// The first of the kinds in the pack, in the order given.
object *first_of(monster *mon, std::initializer_list<int> kinds, int *which) {
    // The outer loop runs over the kinds, so the order of the list counts for more than the order
    // of the pack. A full healing potion at the end of the pack is still found before a healing
    // potion at its start. which is left alone when nothing is found.
    for (int k : kinds) {
        for (object *o = mon->inventory; o; o = o->next) {
            if (o->kind == k) {
                *which = k;
                return o;
            }
        }
    }
    return nullptr;
}

// The healing potions a monster reaches for first when blind or peaceful.
bool choose_healing_potion(monster *mon) {
    int which = 0;
    if (object *o = first_of(mon, {POT_FULL_HEALING, POT_EXTRA_HEALING, POT_HEALING}, &which)) {
        return choose_defensive(o, which == POT_FULL_HEALING    ? def_potion_full_healing
                                   : which == POT_EXTRA_HEALING ? def_potion_extra_healing
                                                                : def_potion_healing);
    }
    return false;
}

} // namespace

// Looks for a way to save the monster's skin, in this order: cures for confusion, stunning and
// blindness, then, if it is hurt enough, a way out on foot, a bugle, and last the items in its
// pack. Only a true result makes the recorded choice valid.
bool find_defensive(monster *mon) {
    const species *p = mon->form;
    // These first returns come before the record is cleared, so after a false the defensive pair
    // may still belong to another monster.
    if (is_animal(p) || mindless(p)) {
        return false;
    }
    // The distance is to where the monster believes the hero to be, not to where the hero is.
    // Beyond 25, five squares in a straight line, it feels no danger.
    if (dist2(mon->x, mon->y, mon->believed_x, mon->believed_y) > 25) {
        return false;
    }
    if (u_swallowed() && u.holder == mon) {
        return false;
    }
    m.defensive_item = nullptr;
    m.defensive_kind = 0;
    const bool stuck = u.holder == mon;

    // These cures come before the check of hit points, so even an unhurt monster uses them. A
    // unicorn uses its own horn, recorded with a null item; others need hands and a horn that is
    // not cursed.
    if (mon->confused || mon->stunned || !mon->can_see) {
        if (is_unicorn(p)) {
            return choose_defensive(nullptr, def_unicorn_horn);
        }
        if (!nohands(p)) {
            for (object *o = mon->inventory; o; o = o->next) {
                if (o->kind == UNICORN_HORN && !o->cursed) {
                    return choose_defensive(o, def_unicorn_horn);
                }
            }
        }
    }
    // A lizard corpse needs no hands, so animals aside, a handless monster can use it too.
    if (mon->confused) {
        for (object *o = mon->inventory; o; o = o->next) {
            if (o->kind == CORPSE && o->species == PM_LIZARD) {
                return choose_defensive(o, def_lizard_corpse);
            }
        }
    }
    // Blindness alone is reason enough to drink here, whatever the hit points. Pestilence is left
    // out because these potions are not its cure.
    if (!mon->can_see && !nohands(p) && mon->species_number != PM_PESTILENCE &&
        choose_healing_potion(mon)) {
        return true;
    }

    const int fraction = u.exp_level < 10 ? 5 : u.exp_level < 14 ? 4 : 3;
    // At 10 hit points or more the monster still feels well while hp times fraction reaches its
    // maximum. With a hero of level 12 the fraction is 4: of a maximum of 60, 15 points give 60
    // and no defence, 14 give 56 and the search goes on. Below 10 points any wound is enough.
    if (mon->hp >= mon->hp_max || (mon->hp >= 10 && mon->hp * fraction >= mon->hp_max)) {
        return false;
    }

    // A peaceful monster only heals itself. It returns here either way, so it neither flees from
    // the hero nor calls up others.
    if (mon->peaceful) {
        if (nohands(p)) {
            return false;
        }
        if (choose_healing_potion(mon)) {
            return true;
        }
        if (is_vampire(p)) {
            for (object *o = mon->inventory; o; o = o->next) {
                if (o->kind == POT_VAMPIRE_BLOOD) {
                    return choose_defensive(o, def_potion_vampire_blood);
                }
            }
        }
        return false;
    }

    const int x = mon->x, y = mon->y;
    const map_cell &here = level.cells[x][y];
    if (here.terrain == TER_STAIRS && !stuck && !immobile(p)) {
        // A floating monster cannot go down by stairs or ladder, but it can go up by them.
        if (x == dnstair.x && y == dnstair.y && !is_floater(p)) {
            m.defensive_kind = def_down_stairs;
        }
        // On the level with ledger number 1 the stairs up are not offered, since there is no level
        // 0 for the monster to arrive on.
        if (x == upstair.x && y == upstair.y && ledger_no(&u.level_now) != 1) {
            m.defensive_kind = def_up_stairs;
        }
    } else if (here.terrain == TER_LADDER && !stuck && !immobile(p)) {
        if (x == upladder.x && y == upladder.y) {
            m.defensive_kind = def_up_ladder;
        }
        if (x == dnladder.x && y == dnladder.y && !is_floater(p)) {
            m.defensive_kind = def_down_ladder;
        }
    } else if (sstairs.x && x == sstairs.x && y == sstairs.y) {
        m.defensive_kind = def_branch_stairs;
    } else if (!stuck && !immobile(p)) {
        for (int xx = x - 1; xx <= x + 1; xx++) {
            for (int yy = y - 1; yy <= y + 1; yy++) {
                // the hero's own line would take it past the hero
                if (xx == u.x || yy == u.y || !trap_square_ok(mon, xx, yy, true)) {
                    continue;
                }
                trap *t = t_at(xx, yy);
                // A trap door or hole takes the place of a teleportation trap found earlier, and
                // the branch below does not let a teleportation trap replace it. Among several of
                // the same kind the last square looked at wins.
                if ((t->kind == HOLE || t->kind == TRAPDOOR) && !is_floater(p) &&
                    !keeps_post(mon) && Can_fall_thru(&u.level_now)) {
                    trapx = xx;
                    trapy = yy;
                    m.defensive_kind = def_trap_door;
                } else if (t->kind == TELEP_TRAP && m.defensive_kind != def_trap_door) {
                    trapx = xx;
                    trapy = yy;
                    m.defensive_kind = def_teleport_trap;
                }
            }
        }
    }
    // Stairs and traps need no hands, so a handless monster keeps such a choice. All that follows
    // is done with items.
    if (nohands(p)) {
        return m.defensive_kind != 0;
    }

    // A soldier with a bugle wakes its fellows. The search covers three squares each way, and one
    // sleeping or helpless mercenary other than a guard is enough. This takes the place of a way
    // out chosen above.
    if (is_mercenary(p)) {
        if (object *bugle = m_carrying(mon, BUGLE)) {
            for (int xx = x - 3; xx <= x + 3; xx++) {
                for (int yy = y - 3; yy <= y + 3; yy++) {
                    if (!isok(xx, yy)) {
                        continue;
                    }
                    monster *other = level.monster_grid[xx][yy];
                    if (other && !other->buried && is_mercenary(other->form) &&
                        other->species_number != PM_GUARD && (other->asleep || !other->can_move)) {
                        m.defensive_item = bugle;
                        m.defensive_kind = def_bugle;
                    }
                }
            }
        }
    }
    // With a way out or a bugle the pack is not searched, so defensive_kind is 0 when the scan
    // below begins.
    if (m.defensive_kind) {
        return true;
    }

    bool trap_under = false;
    if (trap *t = t_at(x, y)) {
        // Pits, webs and bear traps do not stand in the way of digging a hole; any other trap on
        // the square does.
        trap_under =
            !(t->kind == PIT || t->kind == SPIKED_PIT || t->kind == WEB || t->kind == BEAR_TRAP);
    }
    int best = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        // Once something is chosen, each further object has one chance in three of ending the
        // scan, so the same pack does not always give the same choice. A better item two places
        // after the first find is reached with 2/3 times 2/3, or 4 times in 9.
        if (m.defensive_kind && !rn2(3)) {
            break;
        }
        // Nothing ranks above digging, so the rest of the pack cannot improve on it.
        if (m.defensive_kind == def_wand_digging) {
            break;
        }
        ranked_use r = defensive_rank(mon, o, stuck, trap_under);
        // Only a strictly lower rank replaces the choice, so of two equal items the one nearer the
        // front of the pack is kept.
        if (r.rank && (!best || r.rank < best)) {
            best = r.rank;
            m.defensive_item = o;
            m.defensive_kind = r.kind;
        }
    }
    return m.defensive_kind != 0;
}

namespace {

void sees_again(monster *mon, bool seen) {
    mon->can_see = 1;
    // The timer is cleared along with the flag, so that no old blindness is left to run out later.
    mon->blind_timer = 0;
    if (seen) {
        pline("%sはまた見えるようになった．", Monnam(mon));
    }
}

// Hit points regained, capped at the maximum, which grows by `grow` when passed.
void heal_by(monster *mon, int amount, int grow) {
    mon->hp += amount;
    // At 18 of 20 points, a gain of 10 with grow 5 gives 28, which is over the maximum: the
    // maximum becomes 25 and the points are set to 25. A gain that just reaches the maximum does
    // not raise it.
    if (mon->hp > mon->hp_max) {
        mon->hp_max += grow;
        mon->hp = mon->hp_max;
    }
}

// Where monsters called up from water come from: eels under water, crocodiles otherwise.
const species *water_bias(monster *mon) {
    if (!is_pool(mon->x, mon->y)) {
        return nullptr;
    }
    // Callers use this only to have enexto look for a square that suits such a creature. What then
    // appears is left to makemon.
    return &mons[u_underwater() ? PM_GIANT_EEL : PM_CROCODILE];
}

int flee_time_of(monster *mon) {
    // The worse the wounds, the longer the flight: at 10 of 40 points it is 33 - 7 = 26 turns, at
    // full health 3. A monster already fleeing gets 0, which flee_for takes as leaving its flight
    // as it is. The test of hp_max guards the division.
    return mon->fleeing ? 0 : 33 - (30 * mon->hp / (mon->hp_max > 0 ? mon->hp_max : 1));
}

// A defensive use: its user, the item, and what the hero sees of them.
struct defence_use {
    monster *mon;
    object *obj;
    // seen means the hero can see the monster, oseen that there is also an item to recognise.
    // square_seen needs only the square in view, so it may be true for an invisible monster.
    bool seen, oseen, square_seen;
    int fleetim;
};

void flee_for(const defence_use &use) {
    if (use.fleetim && !use.mon->is_arch_enemy) {
        monflee(use.mon, use.fleetim, false, false);
    }
}

void discover_if_seen(const defence_use &use) {
    // Reads the item, so it has to be called before the item is used up.
    if (use.oseen) {
        discover_object(use.obj->kind, true, true);
    }
}

// Away by a wand of teleportation, on itself or on the hero, or by a scroll, which may take
// it off the level.
int defend_by_teleport(const defence_use &use, int kind_used) {
    switch (kind_used) {
    case def_wand_teleport_self:
        // The finding step may choose the wand for these three as well; here the use is dropped,
        // with the turn spent but no charge.
        if ((use.mon->is_shopkeeper && inhishop(use.mon)) || use.mon->is_guard ||
            use.mon->is_priest) {
            return 2;
        }
        flee_for(use);
        mzapmsg(use.mon, use.obj, true);
        use.obj->enchantment--;
        return mon_tele_within(use.mon, use.obj->kind, use.seen, use.oseen);
    case def_wand_teleport:
        // mbhitm has no way to receive what the hero saw, so it is left in zap_oseen for it before
        // the beam starts.
        zap_oseen = use.oseen;
        mzapmsg(use.mon, use.obj, false);
        use.obj->enchantment--;
        m_using = true;
        // The beam gets a range of 6 to 13. mbhitm is called for creatures in its path and bhito
        // for objects.
        mbhit(use.mon, rn2(8) + 6, mbhitm, bhito, use.obj);
        learn_no_teleport(use.mon);
        m_using = false;
        return 2;
    case def_scroll_teleport: {
        if (keeps_post(use.mon)) {
            return 2;
        }
        flee_for(use);
        mreadmsg(use.mon, use.obj);
        // The curse and the kind are copied because the scroll may no longer exist after m_useup.
        const bool cursed = use.obj->cursed;
        const int kind = use.obj->kind;
        m_useup(use.mon, use.obj);
        // A plain reading moves the monster within the level. A cursed scroll or a confused reader
        // takes it to another level instead.
        if (!cursed && !use.mon->confused) {
            return mon_tele_within(use.mon, kind, use.seen, use.seen);
        }
        // The Amulet does not leave the level this way, and there is no leaving the endgame
        // either. The scroll is spent all the same.
        if (mon_has_amulet(use.mon) || In_endgame(&u.level_now)) {
            if (use.seen) {
                pline("%sは一瞬方向感覚を大きく失ったようだ．", Monnam(use.mon));
            }
            return 2;
        }
        int nlev = random_teleport_level();
        // The random level can turn out to be the present one; then the monster just stays where
        // it is.
        if (nlev == depth(&u.level_now)) {
            if (use.seen) {
                pline("%sは一瞬震えた．", Monnam(use.mon));
            }
            return 2;
        }
        level_id dest;
        get_level(&dest, nlev);
        if (use.seen) {
            // Announced before the monster is sent away, while it is still on this level.
            discover_object(SCR_TELEPORTATION, true, true);
        }
        migrate_to_level(use.mon, ledger_no(&dest), ARRIVE_AT_RANDOM, nullptr);
        return 2;
    }
    default:
        return 0;
    }
}

// A hole dug down through the floor, and through it to the level below.
int defend_by_digging(const defence_use &use) {
    flee_for(use);
    mzapmsg(use.mon, use.obj, false);
    // The charge is spent before the floor is examined, so a beam that has no effect still costs
    // one.
    use.obj->enchantment--;
    discover_if_seen(use);
    const map_cell &here = level.cells[use.mon->x][use.mon->y];
    // A hole would destroy stairs, ladders and other fixtures or a drawbridge, so on such squares
    // the beam does nothing.
    if (IS_FURNITURE(here.terrain) || IS_DRAWBRIDGE(here.terrain) ||
        is_drawbridge_wall(use.mon->x, use.mon->y) >= 0 ||
        (sstairs.x && sstairs.x == use.mon->x && sstairs.y == use.mon->y)) {
        pline("掘削光線は効果を発揮しなかった．");
        return 2;
    }
    if (!Can_dig_down(&u.level_now)) {
        if (use.seen) {
            pline("ここの%sは固くて掘れないようだ．", surface(use.mon->x, use.mon->y));
        }
        return 2;
    }
    // maketrap may refuse. Then the monster stays on the level with its turn spent.
    trap *hole = maketrap(use.mon->x, use.mon->y, HOLE);
    if (!hole) {
        return 2;
    }
    seetrap(hole);
    if (use.square_seen) {
        pline("%sは%sに穴を開けた．", Monnam(use.mon), surface(use.mon->x, use.mon->y));
        pline("%sは穴に%s．．．", Monnam(use.mon),
              is_flyer(use.mon->form) ? "飛びこんだ" : "落ちた");
    } else {
        You_hear("何かが%sを通り抜けて落ちる音を聞いた．．．", surface(use.mon->x, use.mon->y));
    }
    // Comes last, because the messages above still need the monster's position on this level.
    migrate_down(use.mon);
    return 2;
}

// Away by a trap door, hole or teleportation trap, or up or down the stairs or a ladder.
int defend_by_way_out(const defence_use &use, int kind_used) {
    switch (kind_used) {
    case def_trap_door: {
        // The trap leads down, so on the bottom level there is nowhere to go and no turn is used.
        if (Is_botlevel(&u.level_now)) {
            return 0;
        }
        flee_for(use);
        trap *t = t_at(trapx, trapy);
        // The trap was recorded by the finding step; if it has gone since, the use is given up
        // with 0. The monster may have begun to flee already.
        if (!t) {
            return 0;
        }
        if (use.square_seen) {
            pline("%sは%sに%s入った！", Monnam(use.mon), t->kind == TRAPDOOR ? "落し扉" : "穴",
                  locomotion(use.mon->form, "飛んで"));
            reveal_trap_square(trapx, trapy);
        }
        // The monster is put on the trap's square first and then leaves from there, so that its
        // old square is redrawn before it goes.
        move_onto(use.mon, trapx, trapy);
        migrate_down(use.mon);
        return 2;
    }
    case def_teleport_trap:
        flee_for(use);
        if (use.square_seen) {
            pline("%sは瞬間移動の罠に%s込んだ！", Monnam(use.mon),
                  locomotion(use.mon->form, "飛び"));
            reveal_trap_square(trapx, trapy);
        }
        move_onto(use.mon, trapx, trapy);
        // Kind 0 is passed because a trap is no object to identify. A forbidden level still
        // teaches the monster that teleporting fails.
        return mon_tele_within(use.mon, 0, use.seen, false);
    case def_up_stairs:
        flee_for(use);
        // In hell, a monster climbing with the Amulet is thrown one level down in one try out of
        // four. The test of depth keeps this off the lowest levels: in a dungeon of 20 it can
        // happen down to level 16, so there is a level below.
        if (In_hell(&u.level_now) && mon_has_amulet(use.mon) && !rn2(4) &&
            dunlev(&u.level_now) < dunlevs_in_dungeon(&u.level_now) - 3) {
            if (use.seen) {
                pline("%sが階段をのぼろうとすると奇妙な力が%sをつつんだ．．．", mon_nam(use.mon),
                      pronoun_of(use.mon));
            }
            migrate_down(use.mon);
        } else {
            if (use.seen) {
                pline("%sは階段をのぼって逃げた！", Monnam(use.mon));
            }
            migrate_to_level(use.mon, ledger_no(&u.level_now) - 1, ARRIVE_DOWN_STAIRS, nullptr);
        }
        return 2;
    case def_down_stairs:
    case def_up_ladder:
    case def_down_ladder: {
        static const struct {
            int kind;
            const char *told;
            int step, arrival;
        } ways[] = {
            {def_down_stairs, "%sは階段を降りて逃げた！", 1, ARRIVE_UP_STAIRS},
            {def_up_ladder, "%sははしごをのぼって逃げた！", -1, ARRIVE_DOWN_LADDER},
            {def_down_ladder, "%sははしごを降りて逃げた！", 1, ARRIVE_UP_LADDER},
        };
        for (const auto &w : ways) {
            if (w.kind == kind_used) {
                flee_for(use);
                if (use.seen) {
                    pline(w.told, Monnam(use.mon));
                }
                migrate_to_level(use.mon, ledger_no(&u.level_now) + w.step, w.arrival, nullptr);
            }
        }
        return 2;
    }
    case def_branch_stairs:
        flee_for(use);
        // Branch stairs lead to another dungeon, so the target is their stored destination and not
        // the ledger number plus or minus one. Going up out of hell, the monster arrives at a
        // random place.
        if (sstairs.up) {
            if (use.seen) {
                pline("%sは階段をのぼって逃げた！", Monnam(use.mon));
            }
            migrate_to_level(use.mon, ledger_no(&sstairs.destination),
                             In_hell(&u.level_now) ? ARRIVE_AT_RANDOM : ARRIVE_BRANCH_STAIRS,
                             nullptr);
        } else {
            if (use.seen) {
                pline("%sは階段を降りて逃げた！", Monnam(use.mon));
            }
            migrate_to_level(use.mon, ledger_no(&sstairs.destination), ARRIVE_BRANCH_STAIRS,
                             nullptr);
        }
        return 2;
    default:
        return 0;
    }
}

// Monsters called up around it by a wand or a scroll.
int defend_by_summoning(const defence_use &use, int kind_used) {
    switch (kind_used) {
    case def_wand_create_monster: {
        map_pos cc;
        // Without a free square nearby nothing is said and no charge is spent.
        if (!enexto(&cc, use.mon->x, use.mon->y, water_bias(use.mon))) {
            return 0;
        }
        mzapmsg(use.mon, use.obj, false);
        use.obj->enchantment--;
        monster *made = makemon(nullptr, cc.x, cc.y, creation_flag::no_wait);
        // The hero learns the wand only when both the zap and the newcomer were noticed.
        if (made && canspotmon(made) && use.oseen) {
            discover_object(WAN_CREATE_MONSTER, true, true);
        }
        return 2;
    }
    case def_wand_create_horde: {
        species *bias = rndmonst();
        map_pos cc;
        // The first search only checks that there is room at all before the charge is spent. The
        // loop then finds a new square for each monster, as those made before it fill up the
        // neighbourhood.
        if (!enexto(&cc, use.mon->x, use.mon->y, bias)) {
            return 0;
        }
        mzapmsg(use.mon, use.obj, false);
        use.obj->enchantment--;
        discover_if_seen(use);
        // Makes 11 to 14 attempts. One that finds no square is skipped, so fewer monsters may
        // come.
        for (int n = 10 + rnd(4); n > 0; n--) {
            if (!enexto(&cc, use.mon->x, use.mon->y, bias)) {
                continue;
            }
            if (monster *made = makemon(rndmonst(), cc.x, cc.y, creation_flag::no_wait)) {
                newsym(made->x, made->y);
            }
        }
        return 2;
    }
    case def_scroll_create_monster: {
        const bool confused = use.mon->confused;
        // Normally one monster. One reading in 73 adds 1 to 4 more, and confusion or a curse adds
        // 12, so the count runs from 1 to 5 or from 13 to 17. The two reasons do not add up to 24.
        int count = 1 + (!rn2(73) ? rnd(4) : 0) + (confused || use.obj->cursed ? 12 : 0);
        const species *bias = confused ? &mons[PM_ACID_BLOB] : water_bias(use.mon);
        mreadmsg(use.mon, use.obj);
        bool noticed = false;
        while (count-- > 0) {
            map_pos cc;
            if (!enexto(&cc, use.mon->x, use.mon->y, bias)) {
                break;
            }
            monster *made = makemon(confused ? &mons[PM_ACID_BLOB] : nullptr, cc.x, cc.y,
                                    creation_flag::no_wait);
            if (made && canspotmon(made)) {
                noticed = true;
            }
        }
        if (noticed) {
            // A newcomer in view gives the scroll away. If none was noticed and the kind has no
            // name yet, the hero is asked to name it; docall needs the scroll, so it is used up
            // only afterwards.
            discover_object(SCR_CREATE_MONSTER, true, true);
        } else if (!kind_known_or_called(SCR_CREATE_MONSTER)) {
            docall(use.obj);
        }
        m_useup(use.mon, use.obj);
        return 2;
    }
    default:
        return 0;
    }
}

// Hit points back from a potion or a wand.
int defend_by_healing(const defence_use &use, int kind_used) {
    switch (kind_used) {
    case def_potion_healing: {
        mquaffmsg(use.mon, use.obj);
        // bcsign makes the number of dice depend on the blessing: 8 when blessed, 6 when plain, 4
        // when cursed. A blessed potion thus gives 8 to 32 points.
        heal_by(use.mon, d(6 + 2 * bcsign(use.obj), 4), 1);
        if (!use.obj->cursed && !use.mon->can_see) {
            sees_again(use.mon, use.seen);
        }
        if (use.seen) {
            pline("%sは気分がよさそうだ．", Monnam(use.mon));
        }
        discover_if_seen(use);
        m_useup(use.mon, use.obj);
        return 2;
    }
    case def_potion_extra_healing: {
        mquaffmsg(use.mon, use.obj);
        heal_by(use.mon, d(6 + 2 * bcsign(use.obj), 8), use.obj->blessed ? 5 : 2);
        // Unlike plain healing, this potion cures blindness even when it is cursed.
        if (!use.mon->can_see) {
            sees_again(use.mon, use.seen);
        }
        if (use.seen) {
            pline("%sはとても気分がよさそうだ．", Monnam(use.mon));
        }
        discover_if_seen(use);
        m_useup(use.mon, use.obj);
        return 2;
    }
    case def_potion_full_healing: {
        mquaffmsg(use.mon, use.obj);
        const bool sickness = use.obj->kind == POT_SICKNESS;
        if (sickness) {
            // Sickness is drunk here by Pestilence alone. Its blessing is taken off so that it
            // gives the smaller raise of 4, and further down it does not cure blindness.
            use.obj->blessed = 0;
        }
        use.mon->hp_max += use.obj->blessed ? 8 : 4;
        use.mon->hp = use.mon->hp_max;
        if (!use.mon->can_see && !sickness) {
            sees_again(use.mon, use.seen);
        }
        if (use.seen) {
            pline("%sは完全に回復したようだ．", Monnam(use.mon));
        }
        discover_if_seen(use);
        m_useup(use.mon, use.obj);
        return 2;
    }
    case def_potion_vampire_blood:
        mquaffmsg(use.mon, use.obj);
        if (!use.obj->cursed) {
            // The same gain of 2 to 10 goes to both the points and the maximum, so the wound stays
            // as deep as it was while the monster has more to lose. Cursed blood gives nothing but
            // is still used up.
            const int gain = rnd(8) + rnd(2);
            use.mon->hp += gain;
            use.mon->hp_max += gain;
            if (use.seen) {
                pline("%sは生命に満ちているように見える．", Monnam(use.mon));
            }
        } else if (use.seen) {
            pline("%sは凝固した血液をいまいましそうに投げ捨てた．", Monnam(use.mon));
        }
        discover_if_seen(use);
        m_useup(use.mon, use.obj);
        return 2;
    case def_wand_healing:
    case def_wand_extra_healing: {
        const bool extra = kind_used == def_wand_extra_healing;
        mzapmsg(use.mon, use.obj, true);
        use.obj->enchantment--;
        int amount = extra ? d(5, 4) : d(5, 2);
        if (bcsign(use.obj)) {
            amount += extra ? 10 : 5;
        }
        heal_by(use.mon, amount, 1);
        if (!use.obj->cursed) {
            use.mon->can_see = 1;
        }
        if (use.seen) {
            pline("%sは気分がよくなってきたようだ．", Monnam(use.mon));
        }
        discover_if_seen(use);
        return 2;
    }
    default:
        return 0;
    }
}

} // namespace

// Carries out the choice left by find_defensive for the same monster. Returns 0 when nothing was
// used, 1 when the monster died and 2 when its turn is spent.
int use_defensive(monster *mon) {
    object *obj = m.defensive_item;
    // A null item is valid here, since stairs, traps and a unicorn's own horn need none. Only a
    // recorded item has to be still in the pack.
    if (obj && !still_holds(mon, obj)) {
        m.defensive_kind = 0;
        m.defensive_item = nullptr;
        return 0;
    }
    if (int i = precheck(mon, obj); i != 0) {
        return i;
    }
    // What the hero sees is settled before the use, because afterwards the monster may have moved,
    // left the level or changed.
    const bool seen = can_see_monster(mon);
    const bool oseen = obj && seen;
    const bool square_seen = in_sight(mon->x, mon->y);
    const defence_use use{mon, obj, seen, oseen, square_seen, flee_time_of(mon)};

    switch (m.defensive_kind) {
    case 0:
        return 0;
    case def_unicorn_horn:
        if (seen) {
            if (obj) {
                pline("%sはユニコーンの角を使った！", Monnam(mon));
            } else {
                pline("%sの角の先端が輝いた！", mon_nam(mon));
            }
        }
        // One use cures one thing: blindness first, and confusion together with stunning only on a
        // later use, when the monster can see.
        if (!mon->can_see) {
            sees_again(mon, seen);
        } else if (mon->confused || mon->stunned) {
            mon->confused = mon->stunned = 0;
            if (seen) {
                pline("%sは平静をとりもどした．", Monnam(mon));
            }
        } else {
            impossible("No need for unicorn horn?");
        }
        return 2;
    case def_bugle:
        if (seen) {
            pline("%sは%sを吹いた！", Monnam(mon), doname(obj));
        } else {
            You_hear("起床ラッパの音を聞いた！");
        }
        awaken_soldiers();
        return 2;
    case def_wand_teleport_self:
    case def_wand_teleport:
    case def_scroll_teleport:
        return defend_by_teleport(use, m.defensive_kind);
    case def_wand_digging:
        return defend_by_digging(use);
    case def_trap_door:
    case def_teleport_trap:
    case def_up_stairs:
    case def_down_stairs:
    case def_up_ladder:
    case def_down_ladder:
    case def_branch_stairs:
        return defend_by_way_out(use, m.defensive_kind);
    case def_wand_create_monster:
    case def_wand_create_horde:
    case def_scroll_create_monster:
        return defend_by_summoning(use, m.defensive_kind);
    case def_potion_healing:
    case def_potion_extra_healing:
    case def_potion_full_healing:
    case def_potion_vampire_blood:
    case def_wand_healing:
    case def_wand_extra_healing:
        return defend_by_healing(use, m.defensive_kind);
    case def_lizard_corpse:
        // Eaten against confusion, not stoning, so the last argument is false and the message
        // about softening flesh is left out.
        mon_consume_unstone(mon, obj, false, false);
        return 2;
    default:
        return unhandled(mon, m.defensive_kind);
    }
}

// Picks an item kind for a new monster to carry, or 0 for none. Monsters of higher difficulty draw
// from a longer list.
int rnd_defensive_item(monster *mon) {
    if (takes_no_random_item(mon)) {
        return 0;
    }
    const species *p = mon->form;
    const int difficulty = monstr[mon->species_number];
    // Each comparison adds 1 when true: a difficulty of 3 draws from 0 to 7, 4 from 0 to 8, 7 from
    // 0 to 9 and 9 from 0 to 10.
    int draw = rn2(8 + (difficulty >= 4) + (difficulty > 6) + (difficulty > 8));
    // On a level without teleporting these two draws are rolled once more. It happens only once,
    // and the second roll may bring them up again.
    if ((draw == 6 || draw == 9) && level.flags.no_teleport) {
        draw = rn2(8 + (difficulty >= 4) + (difficulty > 6) + (difficulty > 8));
    }
    switch (draw) {
    case 0:
    case 1:
        return SCR_TELEPORTATION;
    case 2:
        return SCR_CREATE_MONSTER;
    case 3:
        return POT_HEALING;
    case 4:
        return POT_EXTRA_HEALING;
    case 5:
        return mon->species_number == PM_PESTILENCE ? POT_SICKNESS : POT_FULL_HEALING;
    case 6:
    case 9:
        return !rn2(3) ? WAN_TELEPORTATION : SCR_TELEPORTATION;
    case 7:
        // A monster that could not or would not go down a hole gets nothing, not another item.
        return is_floater(p) || keeps_post(mon) ? 0 : WAN_DIGGING;
    case 8:
    case 10:
        return !rn2(3) ? WAN_CREATE_MONSTER : SCR_CREATE_MONSTER;
    default:
        return 0;
    }
}

// ---- offensive use ----------------------------------------------------------------------------

namespace {} // namespace

namespace {

// True only when the hero wields nothing and wears no armour at all. find_offensive uses it to
// hold back a healer's items from such a hero.
bool hero_bare() {
    return !uwep && !uarmu && !uarm && !uarmh && !uarms && !uarmg && !uarmc && !uarmf;
}

bool metal_helmet(monster *mon) {
    object *helmet = which_armor(mon, WORN_HELMET);
    return helmet && is_metallic(helmet);
}

// Rank in the offensive list (lower wins), and the use; rank 0 when of no use now.
ranked_use offensive_rank(monster *mon, object *obj, bool reflect_skip) {
    const int k = obj->kind;
    const bool wand = obj->class_code == WAND_CLASS;
    if (!reflect_skip) {
        static const struct {
            int kind, use;
        } rays[] = {
            {WAN_DEATH, off_wand_death},
            {WAN_SLEEP, off_wand_sleep},
            {WAN_FIREBALL, off_wand_fireball},
            {WAN_FIRE, off_wand_fire},
            {FIRE_HORN, off_fire_horn},
            {WAN_COLD, off_wand_cold},
            {FROST_HORN, off_frost_horn},
            {WAN_LIGHTNING, off_wand_lightning},
            {WAN_MAGIC_MISSILE, off_wand_magic_missile},
        };
        // The rank is the row plus 1, so the rays take 1 to 9 and the draining wand follows at 10.
        // Putting in another row means moving the ranks below.
        for (int i = 0; i < int(sizeof rays / sizeof rays[0]); i++) {
            // A negative multi means the hero is already helpless, so sleep would be wasted on
            // him. The same reason holds back the potion of paralysis below.
            if (k == rays[i].kind && charged(obj) && !(k == WAN_SLEEP && multi < 0)) {
                return {1 + i, rays[i].use};
            }
        }
    }
    if (wand && k == WAN_DRAINING && charged(obj)) {
        return {10, off_wand_draining};
    }
    if (wand && k == WAN_STRIKING && charged(obj)) {
        return {11, off_wand_striking};
    }
    if (k == POT_PARALYSIS && multi >= 0) {
        return {12, off_potion_paralysis};
    }
    // A monster that attacks by gaze needs the hero's sight, so it does not blind him.
    if (k == POT_BLINDNESS && !has_gaze(mon->form)) {
        return {13, off_potion_blindness};
    }
    static const struct {
        int kind, use;
    } potions[] = {{POT_CONFUSION, off_potion_confusion},
                   {POT_SLEEPING, off_potion_sleeping},
                   {POT_AMNESIA, off_potion_amnesia},
                   {POT_ACID, off_potion_acid}};
    for (int i = 0; i < 4; i++) {
        if (k == potions[i].kind) {
            // Ranks 14 to 17, in the order of the table; the scroll of earth follows at 18.
            return {14 + i, potions[i].use};
        }
    }
    // The reader also gets a boulder on its own head unless the scroll is blessed. So it wants a
    // metal helmet, a body that rocks do not hurt, or confusion; others take the risk one time in
    // ten. The hero has to seem next to it, as a squared distance of 2 is one diagonal step.
    if (k == SCR_EARTH &&
        (metal_helmet(mon) || mon->confused || form_untouched_by_rocks(mon->form) || !rn2(10)) &&
        dist2(mon->x, mon->y, mon->believed_x, mon->believed_y) <= 2 && mon->can_see &&
        has_eyes(mon->form) &&
        (!In_endgame(&u.level_now) || on_level(&u.level_now, &dungeon_topology.earth_level))) {
        return {18, off_scroll_earth};
    }
    if (wand && k == WAN_CANCELLATION && charged(obj)) {
        return {19, off_wand_cancellation};
    }
    return {0, 0};
}

} // namespace

// Looks for an item to use on the hero. Unlike the defensive search it clears its record before
// the checks below, so a false result leaves no old choice behind.
bool find_offensive(monster *mon) {
    const bool lined = lined_up(mon);
    // Rolled once for the whole pack. Against a hero who reflects, half of the searches leave out
    // all rays, and the other half choose as if he did not.
    const bool reflect_skip = hero_reflecting() && rn2(2);
    m.offensive_item = nullptr;
    m.offensive_kind = 0;
    const species *p = mon->form;
    if (mon->peaceful || is_animal(p) || mindless(p) || nohands(p)) {
        return false;
    }
    if (u_swallowed() || in_your_sanctuary(mon, 0, 0)) {
        return false;
    }
    // A monster whose attack heals leaves a hero alone who has put everything off.
    if (dmgtype(p, DAMAGE_HEALING) && hero_bare()) {
        return false;
    }
    // The rays, beams and throws used here travel in a straight line, so without one to the hero
    // the pack is not searched.
    if (!lined) {
        return false;
    }
    int best = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        ranked_use r = offensive_rank(mon, o, reflect_skip);
        if (r.rank && (!best || r.rank < best || r.kind == off_wand_death)) {
            best = r.rank;
            m.offensive_item = o;
            m.offensive_kind = r.kind;
        }
    }
    return m.offensive_kind != 0;
}

namespace {

void drop_boulder_on_monster(int x, int y, bool confused) {
    object *o = falling_rock(confused);
    if (!o) {
        return;
    }
    monster *victim = level.monster_grid[x][y];
    // The rock falls in any case; this test only decides whether it hurts somebody. It lands on
    // the square even when it is empty.
    if (victim && !victim->buried && !form_untouched_by_rocks(victim->form)) {
        if (in_sight(x, y)) {
            pline("%sは%sに命中した！", doname(o), Monnam(victim));
            if (victim->invisible && !canspotmon(victim)) {
                map_invisible(x, y);
            }
        }
        int dam = dmgval(o, victim) * o->quantity;
        object *helmet = which_armor(victim, WORN_HELMET);
        if (helmet && is_metallic(helmet)) {
            if (canspotmon(victim)) {
                pline("幸運にも%sは固い兜を身につけている．", mon_nam(victim));
            } else {
                You_hear("ガツーンという音を聞いた．");
            }
            // A metal helmet holds the damage to 2, however heavy the rock. Other helmets are only
            // mentioned in the message.
            if (dam > 2) {
                dam = 2;
            }
        } else if (helmet && canspotmon(victim)) {
            pline("%sの%sでは防御できなかった．", Monnam(victim), xname(helmet));
        }
        victim->hp -= dam;
        if (victim->hp <= 0) {
            pline("%sは死んだ．", Monnam(victim));
            mondied(victim);
        }
    }
    land_rock(o, x, y);
}

void drop_boulder_on_hero(bool confused) {
    object *o = falling_rock(confused);
    if (!o) {
        return;
    }
    int dam = 0;
    const species *form = &mons[u.species_now];
    // When rocks pass the hero's body or cannot hurt it, dam stays 0 and no hit points are taken,
    // yet the rock still lands.
    if (!form_untouched_by_rocks(form) && !hero_passes_walls()) {
        You("%sがあなたに命中した！", doname(o));
        dam = dmgval(o, &youmonst) * o->quantity;
        if (uarmh && is_metallic(uarmh)) {
            pline("幸運にも，あなたは固い兜を身につけていた．");
            if (dam > 2) {
                dam = 2;
            }
        } else if (uarmh && flags.verbose) {
            Your("%sでは防げなかった．", xname(uarmh));
        }
    }
    // The rock is put down before the damage is dealt, so it already lies on the floor should the
    // blow kill the hero.
    land_rock(o, u.x, u.y);
    if (dam) {
        losehp(dam, "大地の巻物で", 0);
    }
}

int read_earth(monster *mon, object *obj) {
    const bool confused = mon->confused;
    // The position is kept because the rocks, one of which may strike the reader, fall around the
    // place where the scroll was read.
    const int sx = mon->x, sy = mon->y;
    const bool seen = can_see_monster(mon);
    mreadmsg(mon, obj);
    if (canspotmon(mon)) {
        pline("%sの%sの%sからゴロゴロと音が聞こえてきた！", mon_nam(mon),
              obj->blessed ? "まわり" : "真上", ceiling(sx, sy));
        if (seen) {
            discover_object(SCR_EARTH, true, true);
        }
    } else if (in_sight(sx, sy)) {
        pline_The("何もない空間の%sの上からゴロゴロと音が聞こえてきた！", ceiling(sx, sy));
        if (mon->invisible) {
            map_invisible(sx, sy);
        }
        if (seen) {
            discover_object(SCR_EARTH, true, true);
        }
    }
    for (int x = sx - 1; x <= sx + 1; x++) {
        for (int y = sy - 1; y <= sy + 1; y++) {
            // No rock falls through closed doors, solid rock, air or clouds. The hero's square is
            // skipped as well, since he gets his own rock after the loop.
            if (!isok(x, y) || closed_door(x, y) || IS_ROCK(level.cells[x][y].terrain) ||
                level.cells[x][y].terrain == TER_AIR || level.cells[x][y].terrain == TER_CLOUD ||
                (x == u.x && y == u.y)) {
                continue;
            }
            const bool centre = x == sx && y == sy;
            // A plain scroll drops rocks on the reader and around it, a blessed one only around it
            // and a cursed one only on the reader.
            if ((centre && !obj->blessed) || (!centre && !obj->cursed)) {
                drop_boulder_on_monster(x, y, confused);
            }
        }
    }
    // Kept for the test after m_useup, which may do away with the scroll.
    const bool was_cursed = obj->cursed;
    m_useup(mon, obj);
    // The same rule as in the loop: a cursed scroll strikes only its reader, so the hero is
    // spared, and he has to stand next to the place.
    if (distmin(sx, sy, u.x, u.y) == 1 && !was_cursed) {
        drop_boulder_on_hero(confused);
    }
    return mon->hp <= 0 ? 1 : 2;
}

} // namespace

// Carries out the choice left by find_offensive. Every offensive use needs an item, so a null one
// ends it, unlike in use_defensive. Returns 0 for no use, 1 for a dead monster and 2 for a spent
// turn.
int use_offensive(monster *mon) {
    object *obj = m.offensive_item;
    if (!obj || !still_holds(mon, obj)) {
        m.offensive_kind = 0;
        m.offensive_item = nullptr;
        return 0;
    }
    // Offensive potions are thrown and not opened, so no spirit can come out of them and the check
    // is left out.
    if (obj->class_code != POTION_CLASS) {
        if (int i = precheck(mon, obj); i != 0) {
            return i;
        }
    }
    const bool seen = can_see_monster(mon);
    // The direction is the sign of the distance in each coordinate, towards where the monster
    // believes the hero to be. It can be wrong if the hero is displaced or unseen.
    const int dx = sgn(mon->believed_x - mon->x), dy = sgn(mon->believed_y - mon->y);
    switch (m.offensive_kind) {
    case 0:
        return 0;
    case off_wand_death:
    case off_wand_sleep:
    case off_wand_fireball:
    case off_wand_fire:
    case off_wand_cold:
    case off_wand_lightning:
    case off_wand_magic_missile: {
        mzapmsg(mon, obj, false);
        obj->enchantment--;
        if (seen) {
            discover_object(obj->kind, true, true);
        }
        // a monster's wand flies in the blast group of rays, but sleep and death have no
        // blast to burst into: those two go as the plain rays of their wands
        const int element = obj->kind - WAN_MAGIC_MISSILE;
        // The element counts from the magic missile, so that wand gives 0 and the type -30. The
        // wand kinds therefore have to stay numbered in the same order as the rays.
        const int type =
            obj->kind == WAN_SLEEP || obj->kind == WAN_DEATH ? -element : -30 - element;
        m_using = true;
        buzz(type, obj->kind == WAN_MAGIC_MISSILE ? 2 : 6, mon->x, mon->y, dx, dy);
        m_using = false;
        // A ray can bounce back to the one who sent it, so the monster's own hit points are
        // checked afterwards.
        return mon->hp <= 0 ? 1 : 2;
    }
    case off_fire_horn:
    case off_frost_horn: {
        if (seen) {
            discover_object(obj->kind, true, true);
            pline("%sは%sを吹いた！", Monnam(mon), xname(obj));
        } else {
            You_hear("ホルンの音を聞いた．");
        }
        obj->enchantment--;
        m_using = true;
        // The horns give their type directly, in the same form as the wands' -30 minus element.
        // Their strength varies from 6 to 11, where the wands use a fixed 6 or 2.
        buzz(obj->kind == FROST_HORN ? -32 : -31, rn2(6) + 6, mon->x, mon->y, dx, dy);
        m_using = false;
        return mon->hp <= 0 ? 1 : 2;
    }
    case off_wand_striking:
    case off_wand_draining:
    case off_wand_cancellation:
        // As with teleportation, mbhitm reads this to decide whether the hero identifies the wand.
        zap_oseen = seen;
        mzapmsg(mon, obj, false);
        obj->enchantment--;
        m_using = true;
        mbhit(mon, rn2(8) + 6, mbhitm, bhito, obj);
        m_using = false;
        return 2;
    case off_potion_paralysis:
    case off_potion_blindness:
    case off_potion_confusion:
    case off_potion_sleeping:
    case off_potion_acid:
    case off_potion_amnesia:
        // Here the square in view is enough, so a potion thrown by an invisible monster is noticed
        // too.
        if (in_sight(mon->x, mon->y)) {
            obj->look_known = 1;
            pline("%sは%sを強く投げつけた！", Monnam(mon), singular(obj, doname));
        }
        m_throw(mon, mon->x, mon->y, dx, dy,
                distmin(mon->x, mon->y, mon->believed_x, mon->believed_y), obj);
        return 2;
    case off_scroll_earth:
        return read_earth(mon, obj);
    default:
        return unhandled(mon, m.offensive_kind);
    }
}

// Sends a beam square by square from the monster towards where it believes the hero to be, calling
// fhitm on creatures and fhito on objects. The place is kept in the global bhitpos, which mbhitm
// reads, and the direction is also written to the hero's u.dx and u.dy, replacing what was there.
void mbhit(monster *mon, int range, int (*fhitm)(monster *, object *),
           int (*fhito)(object *, object *), object *obj) {
    bhitpos.x = mon->x;
    bhitpos.y = mon->y;
    const int ddx = sgn(mon->believed_x - mon->x), ddy = sgn(mon->believed_y - mon->y);
    u.dx = static_cast<int8_t>(ddx);
    u.dy = static_cast<int8_t>(ddy);
    while (range-- > 0) {
        bhitpos.x = static_cast<int8_t>(bhitpos.x + ddx);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + ddy);
        int x = bhitpos.x, y = bhitpos.y;
        if (!isok(x, y)) {
            // The beam left the map, so the position goes back one step and bhitpos ends on a
            // valid square.
            bhitpos.x = static_cast<int8_t>(bhitpos.x - ddx);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ddy);
            break;
        }
        if (obj->kind == WAN_STRIKING) {
            // find_drawbridge gets copies because it may change the coordinates it is given, while
            // the beam has to go on from its own square.
            int bx = x, by = y;
            if (find_drawbridge(&bx, &by)) {
                destroy_drawbridge(bx, by);
            }
        }
        if (x == u.x && y == u.y) {
            (*fhitm)(&youmonst, obj);
            // A creature costs 3 on top of the 1 for its square but does not stop the beam. With a
            // range of 6, a target on the first square leaves 2, so the beam still covers two
            // squares behind it.
            range -= 3;
        } else if (monster *there = level.monster_grid[x][y]; there && !there->buried) {
            if (in_sight(x, y) && !canspotmon(there)) {
                map_invisible(x, y);
            }
            (*fhitm)(there, obj);
            range -= 3;
        }
        // Objects on the square cost 1 more, and only when bhitpile reports that it affected some.
        // A null fhito skips them.
        if (fhito && bhitpile(obj, fhito, x, y)) {
            range--;
        }
        const int ter = level.cells[x][y].terrain;
        if (obj->kind == WAN_STRIKING && (ter == TER_DOOR || ter == TER_SECRET_DOOR)) {
            if (doorlock(obj, x, y)) {
                discover_object(WAN_STRIKING, true, true);
                // The damage is noted only for an open part of a shop's walls: a real door, now
                // broken, on a shop square. ter still holds the terrain from before the blow, so a
                // secret door does not count.
                if (ter == TER_DOOR && (level.cells[x][y].info & D_BROKEN) &&
                    *in_rooms(x, y, RM_SHOP_BASE)) {
                    add_damage(x, y, 0);
                }
            }
        }
        // The terrain is read again because the blow may just have opened the way: a door broken
        // above no longer stops the beam, while one still closed does. The position then goes back
        // to the last open square.
        const int now = level.cells[x][y].terrain;
        if (IS_ROCK(now) || (now == TER_DOOR && (level.cells[x][y].info & (D_CLOSED | D_LOCKED)))) {
            bhitpos.x = static_cast<int8_t>(bhitpos.x - ddx);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ddy);
            break;
        }
    }
}

// The effect of a monster's wand on one creature, with the hero passed as youmonst. Its return
// value is always 0 and mbhit does not read it.
int mbhitm(monster *target, object *obj) {
    const bool hero = target == &youmonst;
    if (!hero) {
        // Being struck wakes a monster and uncovers a mimic, even if the wand then has no effect
        // on it.
        target->asleep = 0;
        if (target->appearance_kind) {
            seemimic(target);
        }
    }
    switch (obj->kind) {
    case WAN_CANCELLATION:
        (void)cancel_monst(target, obj, false, true, false);
        break;
    case WAN_STRIKING:
        if (hero) {
            if (zap_oseen) {
                discover_object(WAN_STRIKING, true, true);
            }
            if (hero_magic_resistant()) {
                shieldeff(u.x, u.y);
                // Lower armour class makes the hero harder to hit: at 10 a roll of 1 to 19
                // strikes, at 0 a roll of 1 to 9, at -5 only 1 to 4.
                pline("ボイン！");
            } else if (rnd(20) < 10 + u.ac) {
                pline("杖はあなたに命中した！");
                losehp(hero_spell_damage(d(2, 12)), "衝撃の杖によって", 0);
            } else {
                pline("杖ははずれた．");
            }
            stop_occupation();
            nomul(0);
        } else {
            if (resists_magm(target)) {
                shieldeff(target->x, target->y);
                pline("ボイン！");
            } else if (rnd(20) < 10 + find_mac(target)) {
                // The damage is not taken off here: it is handed to resist, which deals it and may
                // reduce it. Its answer is not needed.
                const int dam = d(2, 12);
                hit("杖", target, exclam(dam));
                (void)resist(target, obj->class_code, dam, 1);
            } else {
                miss("杖", target);
            }
            if (in_sight(target->x, target->y) && zap_oseen) {
                discover_object(WAN_STRIKING, true, true);
            }
            if (target->hp > 0 && in_sight(bhitpos.x, bhitpos.y) && !canspotmon(target)) {
                map_invisible(bhitpos.x, bhitpos.y);
            }
        }
        break;
    case WAN_DRAINING: {
        const int n = d(2, 6);
        if (hero) {
            // the shield shows for the property or a polymorphed form, not for a draining
            // blade the hero wields: losexp spares him of that without a word
            if (u_has(prop::drain_resistance) || (upolyd() && resists_drli(&youmonst))) {
                shieldeff(u.x, u.y);
                pline("ボイン！");
            } else {
                losexp("生命力を吸収されて", false);
            }
            if (zap_oseen) {
                discover_object(WAN_DRAINING, true, true);
            }
            stop_occupation();
            nomul(0);
        } else {
            if (resists_drli(target)) {
                shieldeff(target->x, target->y);
            } else if (!resist(target, obj->class_code, n, 0) && target->hp > 0) {
                target->hp_max -= n;
                // A monster with no level left to lose, or whose maximum falls to 0, dies of the
                // draining. Otherwise it loses a level, and its points are cut down to the new
                // maximum.
                if (target->hp_max <= 0 || target->experience_level == 0) {
                    monkilled(target, "", DAMAGE_LEVEL_DRAIN);
                } else {
                    target->experience_level--;
                    if (target->hp > target->hp_max) {
                        target->hp = target->hp_max;
                    }
                    if (can_see_monster(target)) {
                        pline("%sは突然弱くなったように見えた！", Monnam(target));
                    }
                }
            }
            if (in_sight(target->x, target->y) && zap_oseen) {
                discover_object(WAN_DRAINING, true, true);
            }
        }
        break;
    }
    case WAN_TELEPORTATION:
        if (hero) {
            if (zap_oseen) {
                discover_object(WAN_TELEPORTATION, true, true);
            }
            tele();
        } else if (target->is_priest && *in_rooms(target->x, target->y, RM_TEMPLE)) {
            if (in_sight(target->x, target->y)) {
                pline("%sは魔法に抵抗した！", Monnam(target));
            }
            target->asleep = 0;
            if (target->appearance_kind) {
                seemimic(target);
            }
        } else if (!tele_restrict(target)) {
            (void)rloc(target, false);
        }
        break;
    default:
        break;
    }
    return 0;
}

// Picks an offensive item kind for a new monster, or 0 for one that carries none. The two
// strongest wands are rolled for first and on their own, then the table decides.
int rnd_offensive_item(monster *mon) {
    if (takes_no_random_item(mon)) {
        return 0;
    }
    const species *p = mon->form;
    const int difficulty = monstr[mon->species_number];
    if (difficulty > 7 && !rn2(35)) {
        return WAN_DEATH;
    }
    if (difficulty >= 7 && !rn2(25)) {
        return WAN_FIREBALL;
    }
    static const int kinds[13] = {0,
                                  WAN_STRIKING,
                                  POT_ACID,
                                  POT_CONFUSION,
                                  POT_BLINDNESS,
                                  POT_SLEEPING,
                                  POT_PARALYSIS,
                                  WAN_MAGIC_MISSILE,
                                  WAN_SLEEP,
                                  WAN_FIRE,
                                  WAN_COLD,
                                  WAN_LIGHTNING,
                                  WAN_DRAINING};
    // The length of the draw opens the table step by step: difficulty 3 reaches index 7, the magic
    // missile, 6 reaches index 8, sleep, and from 7 on all 13 entries are open. New kinds
    // therefore have to be placed by strength.
    const int draw = rn2(difficulty <= 3 ? 8 : difficulty <= 6 ? 9 : 13);
    if (draw == 0) {
        // Draw 0 gives the scroll of earth only to a monster that can bear its own rock; others
        // get the wand of striking. This is why entry 0 of the table is not read.
        return metal_helmet(mon) || form_untouched_by_rocks(p) ? SCR_EARTH : WAN_STRIKING;
    }
    return kinds[draw];
}

// ---- miscellaneous use ------------------------------------------------------------------------

namespace {

// Ranks what would improve the monster, or disarm the hero; lower wins and 0 means no use. The
// conditions are tested afresh for every object.
ranked_use misc_rank(monster *mon, object *obj) {
    const int k = obj->kind;
    const species *p = mon->form;
    // A squared distance of 1 means straight beside the hero; a diagonal neighbour has 2 and is
    // out of the question. The whip has to be in the monster's hand and the hero has to hold a
    // weapon that is not cursed.
    if (k == BULLWHIP && obj == mon->wielded && dist2(mon->x, mon->y, u.x, u.y) == 1 && uwep &&
        !uwep->cursed && !mon->peaceful) {
        return {1, misc_bullwhip};
    }
    // A peaceful monster turns invisible only if the hero could still see it. One that attacks by
    // gaze has to be seen to do harm, unless it is cancelled and has lost that power.
    const bool may_vanish = !mon->invisible && !mon->invisible_blocked &&
                            (!mon->peaceful || hero_sees_invisible()) &&
                            (!has_gaze(p) || mon->cancelled);
    if (may_vanish && k == WAN_MAKE_INVISIBLE && charged(obj)) {
        return {2, misc_wand_make_invisible};
    }
    if (may_vanish && k == POT_INVISIBILITY) {
        return {3, misc_potion_invisibility};
    }
    const bool may_hasten = mon->speed != 2 && !mon->is_guard;
    if (may_hasten && k == WAN_SPEED_MONSTER && charged(obj)) {
        return {4, misc_wand_speed_monster};
    }
    if (may_hasten && k == POT_SPEED) {
        return {5, misc_potion_speed};
    }
    // Only weak monsters gamble on a new shape, since a strong one would more likely lose by it.
    // One that changes shape by itself has no need of it.
    const bool may_change = !mon->shapechanger && monstr[mon->species_number] < 6;
    if (may_change && k == WAN_POLYMORPH && charged(obj)) {
        return {6, misc_wand_polymorph};
    }
    if (may_change && k == POT_POLYMORPH) {
        return {7, misc_potion_polymorph};
    }
    return {0, 0};
}

// The drinker of a cursed potion is shown to the hero wherever it is: the map is cleared, the
// monster and the hero are drawn, and the window waits. docrt then brings back the normal view.
void aggravate_by_potion(monster *mon) {
    pline("なぜか，あなたは%sの存在に気がついた．", s_suffix(noit_mon_nam(mon)));
    cls();
    show_glyph(mon->x, mon->y,
               hero_hallucinating() ? monnum_to_glyph(rn2(NUM_SPECIES))
                                    : monnum_to_glyph(mon->species_number));
    show_hero_glyph();
    You("%sに腹がたった．", mon_nam(mon));
    win_display_qzwindow(WIN_MAP, true);
    docrt();
    // Setting multi to -1 ends the hero's unconsciousness after one more turn, and nomovemsg is
    // the text given then.
    if (unconscious()) {
        multi = -1;
        nomovemsg = "怒りによって，あなたは完全に正気に戻った．";
    }
    newsym(mon->x, mon->y);
    if (!canspotmon(mon)) {
        map_invisible(mon->x, mon->y);
    }
}

// Tries to pull the hero's weapon away. One use in five gets as far as the whip's blow, and then
// where decides: 0 slips off, 1 drops the weapon on the monster's square, 2 on the hero's, 3 gives
// it to the monster. An ordinary weapon is thus lost in 3 of 20 uses.
int whip_weapon(monster *mon, bool seen) {
    object *weapon = uwep;
    if (!weapon || rn2(5)) {
        return 0;
    }
    int where = rn2(4);
    char name[LINE_SIZE];
    // The name and the hand are copied now, since the weapon leaves the hero's hand before the
    // last messages are given.
    std::snprintf(name, sizeof name, "%s", the(xname(weapon)));
    const bool two_hands = bimanual(weapon);
    char hand[64];
    std::snprintf(hand, sizeof hand, "%s",
                  two_hands ? makeplural(body_part(BODY_PART_HAND)) : body_part(BODY_PART_HAND));
    if (seen) {
        pline("%sはあなたの%sに向かって鞭を打った！", Monnam(mon), hand);
    }
    if (weapon->kind == HEAVY_IRON_BALL) {
        pline("%sは%sにはからみつかなかった．", "鞭", name);
        return 1;
    }
    pline("%sはあなたの装備している%sにからみついた！", "鞭", name);
    // A weapon welded to the hand holds, whatever was rolled. This is tested before anything is
    // taken from the inventory.
    if (welded(weapon)) {
        pline("しかし，それはまだあなたの%sの中にある%s", hand, weapon->bless_known ? "．" : "！");
        pline("鞭は滑ってほどけた．");
        return 1;
    }
    if (where == 0) {
        pline("鞭は滑ってほどけた．");
        return 1;
    }
    if (where == 3 && hates_silver(mon->form) && objects_material(weapon->kind) == MAT_SILVER) {
        where = 2;
    }
    // The weapon is taken from the inventory and the wielded slot is emptied before it is placed
    // anywhere, so that it does not belong to two places at once.
    freeinv(weapon);
    uwepgone();
    if (where == 1) {
        pline("%sは%sをあなたの%sから引き寄せた！", Monnam(mon), name, hand);
        place_object(weapon, mon->x, mon->y);
        newsym(mon->x, mon->y);
    } else if (where == 2) {
        pline("%sは%sを%sに叩き落した！", Monnam(mon), name, surface(u.x, u.y));
        dropy(weapon);
    } else {
        pline("%sは%sを奪い取った！", Monnam(mon), name);
        (void)mpickobj(mon, weapon);
    }
    return 1;
}

} // namespace

// Looks for a use that improves the monster. A polymorph trap next to it comes first and ends the
// search; then the pack is ranked, for monsters with hands.
bool find_misc(monster *mon) {
    const species *p = mon->form;
    // A steed moves with its rider, so it does not walk into a trap by itself.
    const bool fixed = immobile(p) || mon == u.steed;
    const bool stuck = u.holder == mon;
    m.misc_item = nullptr;
    m.misc_kind = 0;
    if (is_animal(p) || mindless(p) || (u_swallowed() && u.holder == mon) ||
        dist2(mon->x, mon->y, mon->believed_x, mon->believed_y) > 36) {
        return false;
    }
    // a level without traps has no polymorph trap to look for around it
    if (ftrap && !stuck && !fixed && !mon->shapechanger && monstr[mon->species_number] < 6) {
        for (int xx = mon->x - 1; xx <= mon->x + 1; xx++) {
            for (int yy = mon->y - 1; yy <= mon->y + 1; yy++) {
                // The monster's own square is refused here through the false argument, so only a
                // trap it can step onto counts.
                if ((xx == u.x && yy == u.y) || !trap_square_ok(mon, xx, yy, false)) {
                    continue;
                }
                if (t_at(xx, yy)->kind == POLY_TRAP) {
                    trapx = xx;
                    trapy = yy;
                    m.misc_kind = misc_polymorph_trap;
                    return true;
                }
            }
        }
    }
    if (nohands(p)) {
        return false;
    }
    int best = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        // Gain level stands outside the ranking: it replaces whatever was chosen, and setting best
        // to 0 lets a later usable item replace it in turn. A cursed one would lift the monster
        // off the level, so those who keep a post pass it over.
        if (o->kind == POT_GAIN_LEVEL && (!o->cursed || !keeps_post(mon))) {
            m.misc_item = o;
            m.misc_kind = misc_potion_gain_level;
            best = 0;
            continue;
        }
        ranked_use r = misc_rank(mon, o);
        if (r.rank && (!best || r.rank < best)) {
            best = r.rank;
            m.misc_item = o;
            m.misc_kind = r.kind;
        }
    }
    return m.misc_kind != 0;
}

// Carries out the choice left by find_misc, with results as in use_defensive. The polymorph trap
// is the one use without an item.
int use_misc(monster *mon) {
    object *obj = m.misc_item;
    if (m.misc_kind != misc_polymorph_trap) {
        if (!obj || !still_holds(mon, obj)) {
            m.misc_kind = 0;
            m.misc_item = nullptr;
            return 0;
        }
        if (int i = precheck(mon, obj); i != 0) {
            return i;
        }
    } else {
        obj = nullptr;
    }
    const bool seen = can_see_monster(mon);
    const bool oseen = obj && seen;
    auto discover_seen = [&] {
        if (oseen) {
            discover_object(obj->kind, true, true);
        }
    };
    auto call = [&] {
        if (!kind_known_or_called(obj->kind)) {
            docall(obj);
        }
    };
    switch (m.misc_kind) {
    case 0:
        return 0;
    case misc_potion_gain_level: {
        mquaffmsg(mon, obj);
        if (!obj->cursed) {
            if (seen) {
                pline("%sは経験を積んだように見える．", Monnam(mon));
            }
            discover_seen();
            m_useup(mon, obj);
            // grow_up gives nothing if the monster did not survive its growth, and this is passed
            // on as 1.
            return grow_up(mon, nullptr) ? 2 : 1;
        }
        level_id above = u.level_now;
        const bool rises = Can_rise_up(mon->x, mon->y, &u.level_now);
        if (rises) {
            get_level(&above, depth(&u.level_now) - 1);
        }
        // above starts as the present level, so if no higher level was found the two are equal and
        // the monster only looks uneasy. The potion is used up either way.
        if (rises && !on_level(&above, &u.level_now)) {
            if (seen) {
                pline("%sは%sを突き抜けた！", Monnam(mon), ceiling(mon->x, mon->y));
                call();
            }
            m_useup(mon, obj);
            migrate_to_level(mon, ledger_no(&above), ARRIVE_AT_RANDOM, nullptr);
        } else {
            if (seen) {
                pline("%sは不安げに見える．", Monnam(mon));
                call();
            }
            m_useup(mon, obj);
        }
        return 2;
    }
    case misc_wand_make_invisible:
    case misc_potion_invisibility: {
        const bool wand = m.misc_kind == misc_wand_make_invisible;
        if (wand) {
            mzapmsg(mon, obj, true);
            obj->enchantment--;
        } else {
            mquaffmsg(mon, obj);
        }
        char name[LINE_SIZE];
        // The name is taken before the monster vanishes; afterwards the hero might only be able to
        // call it "it". For the same reason seen was settled earlier.
        std::snprintf(name, sizeof name, "%s", hero_sees_invisible() ? Monnam(mon) : mon_nam(mon));
        mon_set_minvis(mon);
        // The wand or potion is identified only if the monster really became invisible, which
        // mon_set_minvis may not bring about.
        if (seen && mon->invisible) {
            if (hero_sees_invisible()) {
                pline("%sの身体は%s透過性をもった．", name,
                      hero_hallucinating() ? "ありきたりな" : "奇妙な");
            } else {
                pline("%sは突然見えなくなった．", name);
            }
            discover_seen();
        }
        // What follows is for potions only: the wand keeps its place in the pack, and a curse on
        // it has no such effect.
        if (wand) {
            return 2;
        }
        if (obj->cursed) {
            aggravate_by_potion(mon);
        }
        m_useup(mon, obj);
        return 2;
    }
    case misc_polymorph_trap: {
        if (seen) {
            pline("%sはわざと変化の罠に%s込んだ！", Monnam(mon), locomotion(mon->form, "飛び"));
        }
        // The trap is shown before the monster steps on it, if the hero can see the square, even
        // when the monster itself is unseen.
        if (in_sight(trapx, trapy)) {
            if (trap *t = t_at(trapx, trapy)) {
                seetrap(t);
            }
        }
        move_onto(mon, trapx, trapy);
        (void)mon_poly(mon, false, "%sは姿を変えた！");
        return 2;
    }
    case misc_wand_polymorph:
        mzapmsg(mon, obj, true);
        obj->enchantment--;
        (void)mon_poly(mon, false, "%sは姿を変えた！");
        discover_seen();
        return 2;
    case misc_potion_polymorph: {
        mquaffmsg(mon, obj);
        // The kind is kept because the potion is used up before the change of shape, and the hero
        // learns it only after seeing the result.
        const int kind = obj->kind;
        m_useup(mon, obj);
        (void)mon_poly(mon, false, "%sは突然変化した！");
        if (oseen) {
            discover_object(kind, true, true);
        }
        return 2;
    }
    case misc_potion_speed:
        mquaffmsg(mon, obj);
        // The potion is handed to mon_adjust_speed, so it is used up only after that call.
        mon_adjust_speed(mon, 1, obj);
        m_useup(mon, obj);
        return 2;
    case misc_wand_speed_monster:
        mzapmsg(mon, obj, true);
        obj->enchantment--;
        mon_adjust_speed(mon, 1, obj);
        return 2;
    case misc_bullwhip:
        return whip_weapon(mon, seen);
    default:
        return unhandled(mon, m.misc_kind);
    }
}

// Picks a kind from the third group for a new monster. Weak monsters get polymorph one time in 30,
// of which one in six is the wand, so 1 in 180 in all; a living one then has one chance in 40 of a
// life saving amulet.
int rnd_misc_item(monster *mon) {
    if (takes_no_random_item(mon)) {
        return 0;
    }
    const species *p = mon->form;
    if (monstr[mon->species_number] <= 5 && !rn2(30)) {
        return !rn2(6) ? WAN_POLYMORPH : POT_POLYMORPH;
    }
    if (!rn2(40) && !nonliving(p)) {
        return AMULET_OF_LIFE_SAVING;
    }
    switch (rn2(3)) {
    case 0:
        if (mon->is_guard) {
            return 0;
        }
        return !rn2(6) ? WAN_SPEED_MONSTER : POT_SPEED;
    case 1:
        // Matches the rule in misc_rank: a peaceful monster gets no such item if the hero could
        // not see it afterwards.
        if (mon->peaceful && !hero_sees_invisible()) {
            return 0;
        }
        return !rn2(6) ? WAN_MAKE_INVISIBLE : POT_INVISIBILITY;
    default:
        return POT_GAIN_LEVEL;
    }
}

// Tells whether a monster wants an object enough to go for it. The kinds follow what the finding
// functions can use, along with weapons, tools, amulets and petrifying corpses and eggs, so a new
// use there usually needs a line here too.
bool searches_for_item(monster *mon, object *obj) {
    const species *p = mon->form;
    if (is_animal(p) || mindless(p) || mon->species_number == PM_GHOST) {
        return false;
    }
    const int k = obj->kind;
    if (k == WAN_MAKE_INVISIBLE || k == POT_INVISIBILITY) {
        return !mon->invisible && !mon->invisible_blocked && !has_gaze(p);
    }
    if (k == WAN_SPEED_MONSTER || k == POT_SPEED) {
        return mon->speed != 2;
    }
    switch (obj->class_code) {
    case AMULET_CLASS:
        return (k == AMULET_OF_LIFE_SAVING && !nonliving(p)) || k == AMULET_OF_REFLECTION;
    case TOOL_CLASS:
        if (k == PICK_AXE) {
            return needspick(p);
        }
        if (k == UNICORN_HORN) {
            return !obj->cursed && !is_unicorn(p);
        }
        if (k == FROST_HORN || k == FIRE_HORN) {
            return charged(obj);
        }
        return is_weptool(obj) && (likes_objs(p) || attacktype(p, ATTACK_WEAPON));
    case FOOD_CLASS:
        if (k == CORPSE) {
            const int sp = obj->species;
            const bool petrifier = sp == PM_COCKATRICE || sp == PM_CHICKATRICE ||
                                   sp == PM_BASILISK || sp == PM_ASPHYNX;
            // A petrifying corpse is a weapon for a monster with gloves. Without them it falls
            // through to the test for cures, as does any other corpse.
            if (petrifier && which_armor(mon, WORN_GLOVES)) {
                return true;
            }
            return !resists_stoning(mon) &&
                   (sp == PM_LIZARD ||
                    (sp >= 0 && sp < NUM_SPECIES && acidic(&mons[sp]) && sp != PM_GREEN_SLIME));
        }
        // Only eggs that petrify are wanted.
        if (k == EGG) {
            const int sp = obj->species;
            return sp == PM_COCKATRICE || sp == PM_CHICKATRICE || sp == PM_BASILISK ||
                   sp == PM_ASPHYNX;
        }
        return false;
    case POTION_CLASS:
        if (k == POT_VAMPIRE_BLOOD) {
            return is_vampire(p);
        }
        if (k == POT_BLINDNESS) {
            return !has_gaze(p);
        }
        return k == POT_HEALING || k == POT_EXTRA_HEALING || k == POT_FULL_HEALING ||
               k == POT_POLYMORPH || k == POT_GAIN_LEVEL || k == POT_PARALYSIS ||
               k == POT_SLEEPING || k == POT_ACID || k == POT_CONFUSION || k == POT_AMNESIA;
    case SCROLL_CLASS:
        return k == SCR_TELEPORTATION || k == SCR_CREATE_MONSTER || k == SCR_EARTH;
    case WAND_CLASS:
        if (!charged(obj)) {
            return false;
        }
        if (k == WAN_DIGGING) {
            return !is_floater(p);
        }
        if (k == WAN_POLYMORPH) {
            return monstr[mon->species_number] <= 5;
        }
        // Takes in every wand numbered from the magic missile to the fireball, so the order of
        // these constants matters. A wand added between them would be wanted as well.
        return (k >= WAN_MAGIC_MISSILE && k <= WAN_FIREBALL) || k == WAN_STRIKING ||
               k == WAN_TELEPORTATION || k == WAN_CREATE_MONSTER || k == WAN_CREATE_HORDE ||
               k == WAN_DRAINING || k == WAN_HEALING || k == WAN_EXTRA_HEALING ||
               k == WAN_CANCELLATION;
    default:
        return false;
    }
}

// ---- reflection and the cure of stoning -------------------------------------------------------

bool mon_reflects(monster *mon, const char *fmt) {
    // Always returns true, so each check below can report and answer at once. With a null fmt
    // nothing is printed or identified, which lets a caller just ask whether the monster reflects.
    auto tell = [&](const char *part, int kind) {
        if (fmt) {
            pline(fmt, mon_nam(mon), part);
            if (kind) {
                discover_object(kind, true, true);
            }
        }
        return true;
    };
    // Worn and wielded things are asked before most traits of the body, and the first match is the
    // one named in the message.
    object *shield = which_armor(mon, WORN_SHIELD);
    if (shield && shield->kind == SHIELD_OF_REFLECTION) {
        return tell("盾", SHIELD_OF_REFLECTION);
    }
    if (mon->wielded && spec_ability(mon->wielded, POWER_REFLECTION)) {
        return tell("武器", 0);
    }
    object *amulet = which_armor(mon, WORN_AMULET);
    if (amulet && amulet->kind == AMULET_OF_REFLECTION) {
        return tell("魔除け", AMULET_OF_REFLECTION);
    }
    const int sp = mon->species_number;
    if (sp == PM_NIGHTMARE) {
        return tell("角", 0);
    }
    object *body = which_armor(mon, WORN_BODY_ARMOR);
    if (body && (body->kind == SILVER_DRAGON_SCALE_MAIL || body->kind == SILVER_DRAGON_SCALES)) {
        return tell("鎧", 0);
    }
    if (sp == PM_SILVER_DRAGON || sp == PM_CHROMATIC_DRAGON) {
        return tell("鱗", 0);
    }
    if (sp == PM_DIAMOND_GOLEM || sp == PM_SAPPHIRE_GOLEM || sp == PM_CRYSTAL_GOLEM) {
        return tell("身体", 0);
    }
    return false;
}

bool ureflects(const char *fmt, const char *name) {
    auto tell = [&](const char *part, int kind) {
        // Both the text and the name are needed for a message; with either one missing the
        // function only answers the question.
        if (fmt && name) {
            pline(fmt, name, part);
            if (kind) {
                discover_object(kind, true, true);
            }
        }
        return true;
    };
    // The hero's equipment is read from the bits of the reflection property, each of which tells
    // which slot gives it. A polymorphed hero's own body is asked only when no slot does.
    const uint32_t bits = u.props[prop::reflection].extrinsic;
    if (bits & WORN_SHIELD) {
        return tell("盾", SHIELD_OF_REFLECTION);
    }
    if (bits & WORN_WEAPON) {
        return tell("武器", 0);
    }
    if (bits & WORN_AMULET) {
        return tell("メダリオン", AMULET_OF_REFLECTION);
    }
    if (bits & WORN_BODY_ARMOR) {
        return tell("鎧", 0);
    }
    if (u.species_now == PM_SILVER_DRAGON) {
        return tell("鱗", 0);
    }
    if (u.species_now == PM_DIAMOND_GOLEM || u.species_now == PM_SAPPHIRE_GOLEM ||
        u.species_now == PM_CRYSTAL_GOLEM) {
        return tell("身体", 0);
    }
    return false;
}

// Saves a monster from turning to stone if it carries a cure, and tells whether it did. A monster
// that is eating, asleep or unable to move cannot help itself, and one that resists needs no cure.
bool munstone(monster *mon, bool by_you) {
    if (resists_stoning(mon) || mon->eating_timer || !mon->can_move || mon->asleep) {
        return false;
    }
    for (object *o = mon->inventory; o; o = o->next) {
        // The cures are acid, a lizard corpse and acidic corpses other than green slime. The
        // species number is checked against the table first, since it is used as an index. The
        // first cure in the pack is taken, not the best.
        const bool cure =
            o->kind == POT_ACID ||
            (o->kind == CORPSE && (o->species == PM_LIZARD ||
                                   (o->species >= 0 && o->species < NUM_SPECIES &&
                                    acidic(&mons[o->species]) && o->species != PM_GREEN_SLIME)));
        if (cure) {
            mon_consume_unstone(mon, o, by_you, true);
            return true;
        }
    }
    return false;
}

// Lets a monster eat or drink a cure and applies all that comes of it. by_you decides who gets the
// credit if the acid kills, and stoning whether the monster was turning to stone at all.
void mon_consume_unstone(monster *mon, object *obj, bool by_you, bool stoning) {
    const bool corpse = obj->kind == CORPSE;
    // Everything needed from the object is read up to here, since m_useup may do away with it
    // before the effects are worked out.
    const int nutrit = corpse ? dog_nutrition(mon, obj) : 0;
    const bool acid = obj->kind == POT_ACID;
    const int species_of = corpse ? obj->species : NON_PM;
    const bool acid_corpse =
        corpse && species_of >= 0 && species_of < NUM_SPECIES && acidic(&mons[species_of]);
    const bool lizard = corpse && species_of == PM_LIZARD;
    mon_adjust_speed(mon, -3, nullptr);
    if (can_see_monster(mon)) {
        const int32_t q = obj->quantity;
        // A stack is set to 1 while its name is built, so that the message speaks of one piece,
        // and the true number is put back before m_useup takes one off.
        obj->quantity = 1;
        char name[LINE_SIZE];
        std::snprintf(name, sizeof name, "%s", distant_name(obj, doname));
        obj->quantity = q;
        pline("%sは%sを%s．", Monnam(mon), name, acid ? "飲んだ" : "食べた");
    } else {
        You_hear("%sという音を聞いた．", acid ? "ゴクン" : "クチャクチャ");
    }
    m_useup(mon, obj);
    // The acid costs 1 to 15 points and may kill the monster it was meant to save. Then the
    // function returns at once, without the cure messages or the feeding below.
    if ((acid || acid_corpse) && !resists_acid(mon)) {
        mon->hp -= rnd(15);
        pline("%sは胃酸の調子がとても悪い．", Monnam(mon));
    }
    if (mon->hp <= 0) {
        pline("%sは死んだ！", Monnam(mon));
        // If the hero brought on the stoning, the death counts as his kill; otherwise the monster
        // just dies.
        if (by_you) {
            xkilled(mon, 0);
        } else {
            mondead(mon);
        }
        return;
    }
    if (stoning && can_see_monster(mon)) {
        if (hero_hallucinating()) {
            pline("なんてこった ─ %sは後世に残る芸術作品になれたのに！", mon_nam(mon));
        } else {
            pline("%sの身体は柔らかさを取り戻したようだ！", Monnam(mon));
        }
    }
    // Only the lizard clears confusion here. Acid helps against stoning alone.
    if (lizard && mon->confused) {
        mon->confused = 0;
        if (can_see_monster(mon)) {
            pline("%sは落ち着きを取り戻したようだ．", Monnam(mon));
        }
    }
    if (mon->tameness && !mon->is_minion && nutrit > 0) {
        if (pet_extension *dog = edog(mon)) {
            // A hungry pet starts from the present turn, so its old hunger does not eat up the
            // meal. On turn 5000, a hungry_time of 4000 and 40 of nutrition give 5040, while one
            // of 5200 becomes 5240.
            if (dog->hungry_time < monstermoves) {
                dog->hungry_time = monstermoves;
            }
            dog->hungry_time += nutrit;
            mon->confused = 0;
        }
    }
    // Marks the monster as having acted on this turn.
    mon->last_move = monstermoves;
}
