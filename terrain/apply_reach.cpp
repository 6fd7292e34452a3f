// The tools of the apply command that reach out from the hero: leashes, whistles, figurines set
// down, the mirror and bells, the bullwhip, polearms, the fishing pole, the grappling hook, and
// the cream pie pushed into the hero's own face.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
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
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// ================================================================ leashes

namespace {

// Both kinds count as seducers when use_leash ties or unties. A seen seducer refuses the leash
// like a nymph, and one that was tied turns hostile once it is let go.
bool is_seducer(const monster *mon) {
    return mon->species_number == PM_SUCCUBUS || mon->species_number == PM_INCUBUS;
}

// The living monster of the level tied by the leash, or null.
monster *leashed_monster(const object *leash) {
    for (monster *m = level.monster_list; m; m = m->next) {
        // A leash keeps the id of its monster in the species field, so the match compares ids.
        // Entries with no hit points left may still be on the list and are passed over, which lets
        // check_leash notice a leash whose monster has died.
        if (m->hp > 0 && static_cast<int32_t>(m->id) == leash->species) {
            return m;
        }
    }
    return nullptr;
}

} // namespace

// Zero in the species field means the leash is free; any other value is the id of the tied
// monster. The tie is stored twice, here and in the monster's leashed flag, and code that changes
// one side must change the other.
bool leash_attached(object *leash) {
    return leash->species != 0;
}

// Counts the leashes in the pack that are in use, for the limit of two in use_leash. Leashes
// holding 0, 17 and 23 give 2.
int number_leashed() {
    int n = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH && o->species) {
            n++;
        }
    }
    return n;
}

// The search covers the hero's pack alone, so a leash lying elsewhere gives null even if it still
// holds the monster's id.
object *get_mleash(monster *mon) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH && o->species == static_cast<int32_t>(mon->id)) {
            return o;
        }
    }
    return nullptr;
}

// Unties starting from the leash. The monster's flag is cleared first because the id needed to
// find it is wiped from the leash at the end. Hit points are not looked at, so a dying monster
// still on the list loses its flag too.
void o_unleash(object *leash) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (static_cast<int32_t>(m->id) == leash->species) {
            m->leashed = 0;
        }
    }
    leash->species = 0;
}

// Unties starting from the monster, and clears each carried leash that holds its id. Callers that
// have already told the player what happened pass false for feedback, as check_leash does when the
// leash snaps.
void m_unleash(monster *mon, bool feedback) {
    if (feedback) {
        if (can_see_monster(mon)) {
            pline("%sは紐を引っぱって逃れた！", Monnam(mon));
        } else {
            Your("紐がたるんで落ちた．");
        }
    }
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH && o->species == static_cast<int32_t>(mon->id)) {
            o->species = 0;
        }
    }
    mon->leashed = 0;
}

// Clears both sides of all ties without pairing them up: the leashes in the pack, and the flags of
// the monsters on the current level.
void unleash_all() {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH) {
            o->species = 0;
        }
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        m->leashed = 0;
    }
}

void use_leash(object *obj) {
    // The limit applies to a free leash alone. With two already in use, applying one of those must
    // still get through, or it could never be taken off.
    if (!obj->species && number_leashed() >= 2) {
        You("これ以上ペットに紐をかけられない．");
        return;
    }
    coord_xy cc{};
    if (!get_adjacent_loc(nullptr, nullptr, u.x, u.y, &cc)) {
        return;
    }
    monster *mon = nullptr;
    bool spotted = false;
    // Choosing the hero's own square means the steed, provided the direction pointed down while
    // riding. In the other cases it is the hero tying himself up, which is refused.
    if (cc.x == u.x && cc.y == u.y) {
        if (!(u.steed && u.dz > 0)) {
            pline("自分を縛る？そりゃ傑作だ．．．");
            return;
        }
        mon = u.steed;
        spotted = true;
    } else {
        mon = level.monster_grid[cc.x][cc.y];
        if (!mon || mon->buried) {
            pline("そこには生き物はいない．");
            return;
        }
        // Remembers whether the hero can spot the monster, so that the messages below do not give
        // away what stands on the square.
        spotted = canspotmon(mon);
    }
    // The refusal drops tameness to zero, so the next test stops the tying and prints its own
    // message as well. A seducer that is not spotted skips this and can be tied if tame.
    if ((mon->form->mlet == S_NYMPH || is_seducer(mon)) && spotted && !mon->leashed) {
        pline("%sはショックを受けたように見える！「私にその気はない！」", Monnam(mon));
        mon->tameness = 0;
        mon->peaceful = 0;
        mon->asleep = 0;
    }
    if (!mon->tameness) {
        if (!spotted) {
            pline("そこには生き物はいない．");
        } else {
            pline("%sは紐で%s！", Monnam(mon), obj->species ? "結ばれていない" : "結べない");
        }
        return;
    }
    // A free leash ties and returns here; from there on the leash is in use and the call is about
    // untying. The flag and the id are set together, and the pet is woken.
    if (!obj->species) {
        if (mon->leashed) {
            pline("%sはすでに結びつけられている．", spotted ? l_monnam(mon) : "怪物");
            return;
        }
        You("%sを紐で結びつけた．", l_monnam(mon));
        mon->leashed = 1;
        obj->species = static_cast<int32_t>(mon->id);
        mon->asleep = 0;
        return;
    }
    // A leash in use can be taken off its own monster and no other; the ids decide, not the
    // position.
    if (obj->species != static_cast<int32_t>(mon->id)) {
        pline("この紐はそれには結ばれていない．");
        return;
    }
    // A cursed leash stays on, and the failed attempt reveals its curse to the hero.
    if (obj->cursed) {
        pline("紐がはずれない！");
        obj->bless_known = 1;
        return;
    }
    mon->leashed = 0;
    obj->species = 0;
    You("%sから紐をはずした．", l_monnam(mon));
    if (is_seducer(mon)) {
        pline("%sは激しく怒り出した！", Monnam(mon));
        mon->tameness = 0;
        mon->peaceful = 0;
    }
}

// The square (x, y) is compared with the hero's own. A leash pulls when the hero is farther from
// the pet than that square is. With the pet at (5,5), the hero at (10,5) and (9,5) passed in, 25
// is more than 16 and the leash is examined; at equal distance nothing happens.
void check_leash(int x, int y) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind != LEASH || !o->species) {
            continue;
        }
        monster *mon = leashed_monster(o);
        // The id matches no living monster here, so the leash is set free. Otherwise the complaint
        // would come back on each later call.
        if (!mon) {
            impossible("leash in use isn't attached to anything?");
            o->species = 0;
            continue;
        }
        if (dist2(u.x, u.y, mon->x, mon->y) <= dist2(x, y, mon->x, mon->y)) {
            continue;
        }
        if (!um_dist(mon->x, mon->y, 3)) {
            continue;
        }
        // An uncursed leash, or one on a monster that does not breathe, cannot strangle. It snaps
        // beyond the limit of 5 and merely tugs below it. The message is printed before m_unleash,
        // which is therefore told to be quiet.
        if (!o->cursed || breathless(mon->form)) {
            if (um_dist(mon->x, mon->y, 5)) {
                pline("%sの紐はパチンと外れた！", Monnam(mon));
                m_unleash(mon, false);
            } else {
                You("紐を引っぱった．");
                if (mon->form->sound != SOUND_SILENT) {
                    // a growl, a yelp or a whimper
                    static constexpr int cries[] = {3, 2, 1};
                    pet_distress(mon, cries[rn2(3)]);
                }
            }
            continue;
        }
        // The distance is tested first, so a pet beyond the limit dies outright and loses no hit
        // points to the roll. Nearer, it loses 1 or 2: a pet with 2 left dies on a roll of 2,
        // while one with 3 survives this pull.
        if (um_dist(mon->x, mon->y, 5) || (mon->hp -= rnd(2)) <= 0) {
            pline("%sは紐に絞め殺された！", mon_nam(mon));
            // The kill count is kept because xkilled may raise it even though the monster comes
            // through with hit points left. In that case the old count is put back.
            const int32_t kills = u.conduct.kills;
            xkilled(mon, 0);
            if (mon->hp > 0) {
                u.conduct.kills = kills; // it lived on
            }
        } else {
            pline("%sは紐で首を絞められた！", Monnam(mon));
            // Tameness falls with a chance of (t-1)/t. At 4 that is three in four; at 1, rn2(1)
            // gives 0, so choking never brings tameness down to zero.
            if (mon->tameness && rn2(mon->tameness)) {
                mon->tameness--;
            }
        }
    }
}

// Brings the leashed monsters of the level beside the hero, and tells whether he is free to go. It
// has side effects even when it returns false: monsters may have been moved and uncursed leashes
// untied before the one that holds him back is reached.
bool next_to_u() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->leashed) {
            continue;
        }
        if (dist2(u.x, u.y, m->x, m->y) > 2) {
            mnexto(m);
        }
        // A squared distance of 2 or less covers the eight neighbours, a diagonal step being 1 +
        // 1. The test is repeated because mnexto may have failed to find room beside the hero.
        if (dist2(u.x, u.y, m->x, m->y) <= 2) {
            continue;
        }
        for (object *o = invent; o; o = o->next) {
            if (o->kind != LEASH || o->species != static_cast<int32_t>(m->id)) {
                continue;
            }
            // A cursed leash cannot slip off, so the monster left behind holds the hero here. An
            // uncursed one is untied on both sides and the loop goes on.
            if (o->cursed) {
                return false;
            }
            You("紐がたるんだような気がした．");
            m->leashed = 0;
            o->species = 0;
        }
    }
    // The leashes no longer hold him, but a steed carrying the amulet still does.
    return !(u.steed && mon_has_amulet(u.steed));
}

// ================================================================ whistles

namespace {

constexpr const char *whistle_str = "笛を吹いて%s音をたてた．";

} // namespace

void use_whistle(object *obj) {
    You(whistle_str, obj->cursed ? "不気味な" : "かん高い");
    wake_nearby();
}

void use_magic_whistle(object *obj) {
    // Half the time a cursed magic whistle does no more than wake the neighbourhood, and calls no
    // pets.
    if (obj->cursed && !rn2(2)) {
        You("調子の高いうなるような音をたてた．");
        wake_nearby();
        return;
    }
    You(whistle_str, hero_hallucinating() ? "ありきたりな" : "奇妙な");
    int seen = 0;
    monster *next = nullptr;
    for (monster *m = level.monster_list; m; m = next) {
        next = m->next; // a trap may kill this one
        if (m->hp <= 0 || !m->tameness) {
            continue;
        }
        // The pet is freed and its pit filled at the old position, so this has to come before
        // mnexto changes the coordinates.
        if (m->trapped) {
            m->trapped = 0;
            fill_pit(m->x, m->y);
        }
        mnexto(m);
        if (canspotmon(m)) {
            seen++;
        }
        // The trap check follows the move because it concerns the square where the pet has
        // arrived. A result of 2 means the trap killed it, and the hero pays with a point of luck.
        if (mintrap(m) == 2) {
            change_luck(-1);
        }
    }
    // The whistle becomes known if at least one pet was spotted arriving; pets that come unseen
    // teach the hero nothing.
    if (seen) {
        discover_object(MAGIC_WHISTLE, true, true);
    }
}

// ================================================================ figurines

bool figurine_location_checks(object *figurine, int x, int y, bool quietly) {
    // Being swallowed matters for a figurine in the pack. One that lies on the floor or is carried
    // by a monster is judged by its square alone.
    if (figurine->place == OBJ_INVENT && u_swallowed()) {
        if (!quietly) {
            pline("ここには十分な場所がない．");
        }
        return false;
    }
    if (!isok(x, y)) {
        if (!quietly) {
            pline("ここには人形を置けない．");
        }
        return false;
    }
    const int species_number = figurine->species;
    // An invalid species number leaves a null pointer, and the tests below then treat the figurine
    // as a creature without special abilities instead of indexing the table out of range.
    const species *p = valid_species(species_number) ? &mons[species_number] : nullptr;
    const int terrain = level.cells[x][y].terrain;
    // Rock bars the figurine unless its creature passes through walls and the square allows that.
    if (IS_ROCK(terrain) && !(p && passes_walls(p) && may_passwall(x, y))) {
        if (!quietly) {
            const bool tree = IS_TREE(terrain) || (terrain == TER_STONE && level.flags.arboreal);
            pline("%sの中には人形を置けない！", tree ? "木" : "固い石");
        }
        return false;
    }
    // A boulder is no obstacle to creatures that pass through walls or throw rocks.
    if (sobj_at(BOULDER, x, y) && !(p && (passes_walls(p) || throws_rocks(p)))) {
        if (!quietly) {
            pline("岩の上には人形を置けない．");
        }
        return false;
    }
    return true;
}

// Timer callback that brings a figurine to life by itself. The figurine arrives as the untyped
// argument, and the call ends either by setting a new timer or by removing and freeing the object,
// so the caller must not use the pointer afterwards.
void fig_transform(void *arg, long timeout) {
    object *figurine = static_cast<object *>(arg);
    if (!figurine) {
        return;
    }
    // If the timer's due turn is not the current one, the change is handled late. The messages for
    // figurines on the floor or carried by a monster are then held back; the one for the hero's
    // pack is printed regardless.
    const bool silent = timeout != monstermoves;
    int x = 0, y = 0;
    bool found = get_obj_location(figurine, &x, &y, 0);
    monster *carrier = figurine->place == OBJ_MINVENT ? figurine->link.carrier : nullptr;
    // A carried figurine shares its square with its bearer, so a free square nearby is needed. One
    // lying on the floor uses its own square.
    if (found && (figurine->place == OBJ_INVENT || carrier)) {
        map_pos cc;
        const species *p = valid_species(figurine->species) ? &mons[figurine->species] : nullptr;
        found = enexto(&cc, x, y, p);
        x = cc.x;
        y = cc.y;
    }
    // With nowhere to appear, the figurine is kept and tries again after 1 to 5000 turns.
    if (!found || !figurine_location_checks(figurine, x, y, true)) {
        (void)start_timer(rnd(5000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
        return;
    }
    const bool seen_square = in_sight(x, y);
    monster *pet = make_familiar(figurine, x, y, true);
    bool redraw = false;
    // No creature may come of it. The messages are skipped then, but the figurine is used up all
    // the same.
    if (pet) {
        char name[MONNAM_BUFSZ];
        std::snprintf(name, sizeof name, "%s", an(m_monnam(pet)));
        switch (figurine->place) {
        case OBJ_INVENT:
            if (hero_blind()) {
                You_feel("%sがあなたの鞄から%s出るのを感じた！", c_common_strings[CS_SOMETHING],
                         locomotion(pet->form, "転げ"));
            } else {
                You("%sがあなたの鞄から%s出た！", name, locomotion(pet->form, "転げ"));
            }
            break;
        case OBJ_FLOOR:
            if (seen_square && !silent) {
                Your("目の前で人形は%sに姿を変えた！", name);
                redraw = true;
            }
            break;
        case OBJ_MINVENT:
            if (seen_square && !silent) {
                char place[MONNAM_BUFSZ + 16];
                if (can_see_monster(carrier)) {
                    std::snprintf(place, sizeof place, "%sの鞄", a_monnam(carrier));
                } else {
                    std::snprintf(place, sizeof place, "%s",
                                  is_pool(carrier->x, carrier->y) ? "何もない水中"
                                                                  : "何もない空中");
                }
                You("%sが%sから%s出るのを見た！", name, place, locomotion(pet->form, "転げ"));
            }
            break;
        default:
            impossible("figurine came to life where? (%d)", int(figurine->place));
            break;
        }
    }
    // The position is copied before the object is freed. The square is redrawn last, once the
    // figurine has gone from the floor and its creature stands there.
    const int fx = figurine->x, fy = figurine->y;
    obj_extract_self(figurine);
    obfree(figurine, nullptr);
    if (redraw) {
        newsym(fx, fy);
    }
}

void apply_figurine(object **figurine) {
    object *obj = *figurine;
    // Checked before a direction is asked for, since no direction would help inside a monster. The
    // check prints the reason itself.
    if (u_swallowed() && !figurine_location_checks(obj, u.x, u.y, false)) {
        return;
    }
    // Backing out of the direction prompt cancels any repeat count and costs no turn.
    if (!getdir(nullptr)) {
        multi = 0;
        flags.turn_used = 0;
        return;
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    if (!figurine_location_checks(obj, x, y, false)) {
        return;
    }
    const char *how = "地面に置く";
    if (u.dx || u.dy) {
        how = "わきに置く";
    } else if (Is_waterlevel(&u.level_now) || Is_airlevel(&u.level_now) || is_pool(x, y)) {
        how = "手放す";
    } else if (u.dz < 0) {
        how = "空中に投げ上げる";
    }
    pline("あなたが人形を%sと，それは姿を変えた．", how);
    (void)make_familiar(obj, x, y, false);
    (void)stop_timer(TT_FIG_TRANSFORM, obj);
    // The transform timer is stopped before the figurine is used up, or fig_transform would later
    // run on an object that no longer exists. The caller's pointer is cleared for the same reason.
    // The figurine is spent whether or not a creature came of it.
    useup(obj);
    *figurine = nullptr;
}

// ================================================================ polearms, fishing pole, hook

namespace {

// These limits are squared distances. Two squares straight give 4, a knight's move 5 and two
// squares diagonally 8, while three straight give 9 and are out of reach.
constexpr int POLE_MIN = 4;    // two steps away: never a neighbour
constexpr int FISHING_MIN = 1; // the fishing pole reaches its neighbours too
constexpr int REACH_MAX = 8;   // whatever the skill
constexpr int NO_PICTURE = MAX_GLYPH;

bool big_monster(const monster *mon) {
    return mon->form->msize > SIZE_MEDIUM;
}

bool strong_monster(const monster *mon) {
    return (mon->form->flags2 & NATURE_STRONG) != 0;
}

// The reaching tool wielded (*res 1 when that took this action) and the square picked into
// (x, y); false when the action ends here, with nothing done.
bool ready_to_reach(object *obj, const char *verb, int *res, int *x, int *y) {
    *res = 0;
    if (u_swallowed()) {
        pline("それを使うだけの広さがない．");
        return false;
    }
    // Wielding the tool uses the action. The callers return this result when they later refuse a
    // target, so picking a square too far away still costs a turn if the tool had to be readied
    // first.
    if (obj != uwep) {
        if (!wield_tool(obj, verb)) {
            return false;
        }
        *res = 1;
    }
    pline("どれを狙う？");
    *x = u.x;
    *y = u.y;
    if (getpos(x, y, true, "狙う場所") < 0) {
        *res = 0; // escape costs nothing, even right after wielding
        return false;
    }
    return true;
}

// The wielded pole hits the monster there as a thrown weapon would.
int pole_hit(monster *mon) {
    // The hit position is set before thitmonst is called, as it would be at the end of a real
    // throw.
    bhitpos.x = static_cast<int8_t>(mon->x);
    bhitpos.y = static_cast<int8_t>(mon->y);
    check_caitiff(mon);
    // The hit points from before the blow show whether it did damage; a miss does not count as a
    // weapon hit in the hero's conduct.
    const int hp = mon->hp;
    (void)thitmonst(mon, uwep, 1);
    if (mon->hp < hp) {
        u.conduct.weapon_hits++;
    }
    return 1;
}

// Striking an empty square also takes the action, hence the 1 on both paths.
int pole_hit_at(int x, int y) {
    if (monster *mon = m_at(x, y)) {
        return pole_hit(mon);
    }
    pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    return 1;
}

// What the fishing pole brings up is put in the pack, or at the hero's feet.
void land_catch(object *obj) {
    // If the pack does not take the catch, it is detached from wherever it is and laid on the
    // hero's square, so it does not get lost.
    if (pickup_object(obj, 1, false) <= 0) {
        obj_extract_self(obj);
        place_object(obj, u.x, u.y);
        newsym(u.x, u.y);
    }
}

int fish(int x, int y) {
    const bool water = is_pool(x, y);
    // One roll picks the outcome before it is known whether the square suits it. Where object,
    // water or sink is lacking, cases 3 to 5 come down to an ordinary blow with the pole, the same
    // as a roll of 6.
    switch (rnd(6)) {
    case 1:
        You("自分自身を引っかけた！");
        losehp(rn2(10) + 10, "釣竿で", KILLED_BY);
        return 1;
    case 2:
        if (monster *mon = m_at(x, y)) {
            map_pos cc;
            // A big or strong monster drags the hero one step towards it half the time. Otherwise
            // the catch lands beside the hero, and if there is no free square near him it is
            // simply hit.
            if ((big_monster(mon) || strong_monster(mon)) && !rn2(2)) {
                You("%sの方に引っ張られた．", surface(x, y));
                hurtle(sgn(x - u.x), sgn(y - u.y), 1, true);
            } else if (enexto(&cc, u.x, u.y, nullptr)) {
                You("%sを釣り上げた！", mon_nam(mon));
                mon->hidden = 0;
                rloc_to(mon, cc.x, cc.y);
            } else {
                pole_hit(mon);
            }
        } else {
            pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        }
        return 1;
    case 3:
        if (object *obj = level.object_grid[x][y]) {
            You("%sから何かを引き上げた！", surface(x, y));
            (void)pickup_object(obj, 1, false);
            newsym(x, y);
            return 1;
        }
        return pole_hit_at(x, y);
    case 4:
        // The counter lets the boots come up once. After that a roll of 4 on water goes on to the
        // rat test and ends as a plain blow.
        if (water && flags.pole_find_count <= 0) {
            if (object *boots = mksobj(LOW_BOOTS, true, false)) {
                flags.pole_find_count++;
                You("%sから何かのゴミを引き上げた！", surface(x, y));
                land_catch(boots);
                return 1;
            }
        }
        if (!species_gone(PM_SEWER_RAT) &&
            (level.cells[x][y].terrain == TER_SINK || level.cells[x][y].terrain == TER_TOILET)) {
            // a rat that cannot be made (the square taken) is no rat to tell of
            if (!m_at(x, y)) {
                if (monster *rat = makemon(&mons[PM_SEWER_RAT], x, y, 0)) {
                    pline("げ！ここには%sがいる！", hero_blind() ? "のたうつ何か" : a_monnam(rat));
                    return 1;
                }
            }
        }
        return pole_hit_at(x, y);
    case 5:
        if (water) {
            if (object *dinner = mksobj(CRAM_RATION, true, false)) {
                You("今日の晩飯を捕獲した！");
                land_catch(dinner);
                return 1;
            }
        }
        return pole_hit_at(x, y);
    default:
        return pole_hit_at(x, y);
    }
}

} // namespace

// The checks run from the cheapest to the target itself: distance, sight, clear path. A polearm
// accepts squared distances 4 to 8, so (1,1) is too close at 2 and (2,2) just fits at 8. A fishing
// pole starts at 1, which rules out the hero's own square.
int use_pole(object *obj) {
    int res = 0, x = 0, y = 0;
    if (!ready_to_reach(obj, "swing", &res, &x, &y)) {
        return res;
    }
    const bool fishing = obj->kind == FISHING_POLE;
    const int d = dist2(u.x, u.y, x, y);
    if (d > REACH_MAX) {
        pline("遠すぎる！");
        return res;
    }
    if (d < (fishing ? FISHING_MIN : POLE_MIN)) {
        pline("近すぎる！");
        return res;
    }
    monster *mon = m_at(x, y);
    // A square out of sight may still be aimed at if the monster on it can be seen.
    if (!in_sight(x, y) && !(mon && can_see_monster(mon))) {
        You("場所が見えなければ狙えない．");
        return res;
    }
    if (!clear_path(u.x, u.y, x, y)) {
        You("ここからそこへは届かない．");
        return res;
    }
    if (fishing) {
        return fish(x, y);
    }
    return pole_hit_at(x, y);
}

int use_grapple(object *obj) {
    int res = 0, x = 0, y = 0;
    if (!ready_to_reach(obj, "cast", &res, &x, &y)) {
        return res;
    }
    const int skill = uwep_skill_type();
    // Without a skill type there is no entry to look up, so the level falls back to restricted and
    // the skills array is not indexed.
    const int level_of_skill = skill != skill::none ? u.skills[skill].level : skill::restricted;
    // The reach is a squared distance again: 4 is two squares straight, 5 adds the knight's move
    // and 8 the second diagonal. Unlike use_pole, there is no lower limit.
    const int reach = skill == skill::none || level_of_skill <= skill::basic ? 4
                      : level_of_skill == skill::skilled                     ? 5
                                                                             : 8;
    if (dist2(u.x, u.y, x, y) > reach) {
        pline("遠すぎる！");
        return res;
    }
    if (!in_sight(x, y)) {
        You("場所が見えなければ狙えない．");
        return res;
    }
    // Without enough skill the hook goes where chance takes it: 0 catches nothing, and 1 to 4 pick
    // the cases below.
    int aim = rn2(5);
    if (skill != skill::none && level_of_skill >= skill::skilled) {
        winid win = win_create_qzwindow(WINDOW_MENU);
        win_start_menu(win);
        char text[128];
        menu_ident id{};
        std::snprintf(text, sizeof text, "%sにある物体", surface(x, y));
        id.a_int = 1;
        win_add_menu(win, NO_PICTURE, &id, 0, 0, ATR_NONE, text, false);
        id.a_int = 2;
        win_add_menu(win, NO_PICTURE, &id, 0, 0, ATR_NONE, "怪物", false);
        id.a_int = 3;
        win_add_menu(win, NO_PICTURE, &id, 0, 0, ATR_NONE, surface(x, y), false);
        win_end_menu(win, "何を狙う？");
        // The new roll runs from 0 to 3, so a skilled hero can no longer hook himself. It stands
        // unless a menu choice replaces it, which succeeds in half the tries when skilled and in
        // 19 of 20 from expert upwards.
        aim = rn2(4);
        menu_pick *picks = nullptr;
        if (win_select_menu(win, PICK_ONE, &picks) > 0 &&
            (level_of_skill >= skill::expert ? rn2(20) : rn2(2))) {
            aim = picks[0].item.a_int;
        }
        std::free(picks);
        win_destroy_qzwindow(win);
    }
    switch (aim) {
    case 1:
        if (object *o = level.object_grid[x][y]) {
            You("%sのものを引っ掛けた！", surface(x, y));
            (void)pickup_object(o, 1, false);
            newsym(x, y);
            return 1;
        }
        break;
    case 2: {
        monster *mon = m_at(x, y);
        if (!mon) {
            break;
        }
        map_pos cc;
        if (mon->form->msize == SIZE_TINY && !rn2(4) && enexto(&cc, u.x, u.y, nullptr)) {
            You("%sを引っ張った！", mon_nam(mon));
            mon->hidden = 0;
            rloc_to(mon, cc.x, cc.y);
            return 1;
        }
        // Monsters that are neither big nor strong are always struck here. A big or strong one is
        // struck three times in four; otherwise the hook holds and control drops into the next
        // case, where the hero is pulled instead.
        if ((!big_monster(mon) && !strong_monster(mon)) || rn2(4)) {
            (void)thitmonst(mon, uwep, 1);
            return 1;
        }
    }
        [[fallthrough]];
    case 3: {
        const int t = level.cells[x][y].terrain;
        // Air, cloud and water give the hook no hold. On other terrain the hero moves one step
        // towards the square, and spoteffects then applies what the place he reached does to him.
        if (t == TER_AIR || t == TER_CLOUD || is_pool(x, y)) {
            pline("フックは%sをさっと切った．", surface(x, y));
        } else {
            You("%sへ引っぱられた！", surface(x, y));
            hurtle(sgn(x - u.x), sgn(y - u.y), 1, false);
            spoteffects(true);
        }
        return 1;
    }
    case 4:
        if (skill == skill::none || level_of_skill <= skill::basic) {
            You("自分自身を引っ掛けた！");
            losehp(rn2(10) + 10, "自分自身を引っ掛けて", KILLED_BY);
            return 1;
        }
        break;
    default:
        break;
    }
    pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    return 1;
}

int use_cream_pie(object *obj) {
    // Blindness and old cream are noted before the pie changes them, because the messages tell new
    // blindness from more of the same.
    const bool was_blind = hero_blind();
    const bool creamed = u.creamed != 0;
    const bool from_stack = obj->quantity > 1;
    // A single pie is split off, and from here on the pointer means that one, so the rest of the
    // stack is left alone.
    if (from_stack) {
        obj = splitobj(obj, 1);
    }
    if (hero_hallucinating()) {
        You("自分の顔にクリームパックをした．");
    } else {
        pline("%s%sに%sを沈めた．", xname(obj), from_stack ? "のひとつ" : "",
              body_part(BODY_PART_FACE));
    }
    if (can_blnd(nullptr, &youmonst, ATTACK_WEAPON, obj)) {
        // The same roll of 1 to 25 is added to the cream and to the blindness timer. With 10 turns
        // left and a roll of 7, the hero is blind for 17.
        const int n = rnd(25);
        u.creamed += static_cast<uint32_t>(n);
        make_blinded(timeout_of(prop::blinded) + n, false);
        if (!hero_blind() || was_blind) {
            pline("やっかいなねばねばが%s全体に%sついた．", body_part(BODY_PART_FACE),
                  creamed ? "さらに" : "");
        } else {
            pline("やっかいなねばねばが%s全体について何も見えなくなった．",
                  body_part(BODY_PART_FACE));
        }
    }
    // The shop's bill is settled while the object still exists; the pie is deleted right after.
    if (obj->unpaid) {
        verbalize("使ったのなら買ってもらうよ！");
        bill_dummy_object(obj);
    }
    obj_extract_self(obj);
    delobj(obj);
    return 0;
}

// ================================================================ the bullwhip

namespace {

// How well the hero handles a whip: 0 to 3.
int whip_proficiency() {
    // An archeologist with dexterity 16 gets 1 + 2 = 3. Dexterity 14 adds nothing yet and 6 to 13
    // is neutral. The result is clamped, so 18 gives no more than 3 and a clumsy, fumbling hero no
    // less than 0.
    int p = role_is(PM_ARCHEOLOGIST) ? 1 : 0;
    const int dex = acurr(A_DEX);
    if (dex <= 5) {
        p--;
    } else if (dex >= 14) {
        p += dex - 14;
    }
    if (hero_fumbling()) {
        p--;
    }
    return p < 0 ? 0 : p > 3 ? 3 : p;
}

// The whip wraps around a monster's weapon; the hero may pull it away.
void whip_at_weapon(monster *mon, object *weapon, int proficiency) {
    // An unskilled hero never gets the weapon, and a fumbling one in one try out of ten.
    const bool gets = proficiency > 0 && (!hero_fumbling() || !rn2(10));
    const char *hand = mbodypart(mon, BODY_PART_HAND);
    char weapon_name[MONNAM_BUFSZ];
    std::snprintf(weapon_name, sizeof weapon_name, "%s", cxname(weapon));
    You("鞭を%sの%sにからませた．", mon_nam(mon), weapon_name);
    if (gets && weapon->cursed) {
        pline("%sは%sの%sにくっついてしまっている%s", weapon_name, mon_nam(mon), hand,
              weapon->bless_known ? "．" : "！");
        weapon->bless_known = 1;
    } else if (gets) {
        // The weapon leaves the monster's inventory and its wielded state before it goes anywhere
        // else. From here it belongs to no one, and each branch below has to find it a place.
        obj_extract_self(weapon);
        possibly_unwield(mon, false);
        setmnotwielded(mon, weapon);
        // Skill widens the roll. At 1 the weapon can but fall at the monster's feet, at 2 it may
        // land at the hero's, and at 3 he may also catch it.
        switch (rn2(proficiency + 1)) {
        case 2:
            You("%sの%sを%sに引き落した！", mon_nam(mon), weapon_name, surface(u.x, u.y));
            place_object(weapon, u.x, u.y);
            stackobj(weapon);
            break;
        case 3:
            // Catching a petrifying corpse with bare hands is fatal unless the hero resists or
            // turns into a stone golem. The change is tried last, after the other conditions have
            // failed to protect him. If he survives, he still receives the corpse.
            if (petrifying_corpse(weapon) && !uarmg && !hero_resists_stoning() &&
                !(poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM))) {
                static char cause[MONNAM_BUFSZ];
                const char *who = jtrns_mon(mons[weapon->species].mname);
                pline("%sの死体を奪ったのは致命的なミスだ．", who);
                std::snprintf(cause, sizeof cause, "%sの死体に触れて", who);
                instapetrify(cause);
            }
            You("%sの%sを奪った！", mon_nam(mon), weapon_name);
            (void)hold_another_object(weapon, "%sを落した！", weapon_name, nullptr);
            break;
        default:
            You("%sを%sの%sから叩き落とした！", the(xname(weapon)), mon_nam(mon), hand);
            place_object(weapon, mon->x, mon->y);
            stackobj(weapon);
            break;
        }
        newsym(mon->x, mon->y);
    } else {
        pline("鞭はほどけた．");
    }
    wakeup(mon);
}

} // namespace

int use_whip(object *obj) {
    int res = 0;
    if (obj != uwep) {
        if (!wield_tool(obj, "lash")) {
            return 0;
        }
        res = 1;
    }
    if (!getdir(nullptr)) {
        return res;
    }
    // Stunning always scrambles the direction, confusion one time in five. The target square is
    // worked out afterwards, so it follows the changed direction.
    if (hero_stunned() || (hero_confused() && !rn2(5))) {
        confdir();
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    monster *mon = isok(x, y) ? m_at(x, y) : nullptr;
    const int proficiency = whip_proficiency();

    if (u_swallowed() && attack(u.holder)) {
        pline("鞭を振るえるほど広くない．");
    } else if (u_underwater()) {
        pline("水の抵抗がありすぎて鞭を振るえない．");
    } else if (u.dz < 0) {
        You("%sの虫を打ち落した．", ceiling(u.x, u.y));
    } else if (u.dz > 0 || (!u.dx && !u.dy)) {
        object *top = level.object_grid[u.x][u.y];
        // A rider aiming down or at himself strikes the steed with a chance of 1 in proficiency +
        // 2: half the time at 0, one in five at 3.
        if (u.steed && !rn2(proficiency + 2)) {
            You("%sを鞭打った！", mon_nam(u.steed));
            kick_steed();
        } else if (hero_levitating() || u.steed) {
            // Levitating or mounted, the hero cannot hit his own foot and aims at the top object
            // below him. It comes up if rnl(6) gives 0 and the pickup succeeds; otherwise the whip
            // unwinds.
            if (top && top->kind == CORPSE && top->species == PM_HORSE) {
                pline("どうして死んだ馬を鞭打つようなことをするの？");
            } else if (top && proficiency > 0) {
                You("鞭を%sの上の%sにからませた．", surface(u.x, u.y), an(singular(top, xname)));
                if (rnl(6) || pickup_object(top, 1, true) < 1) {
                    pline("鞭はほどけた．");
                }
            }
        } else {
            // A negative enchantment or strength bonus can push the sum below 1, as in 1 + 0 - 3 =
            // -2, so it is raised to 1.
            int dam = rnd(2) + dbon() + obj->enchantment;
            if (dam <= 0) {
                dam = 1;
            }
            You("自分の%sを鞭で打ちつけた．", body_part(BODY_PART_FOOT));
            losehp(dam, "自分自身を鞭打って", KILLED_BY);
            flags.status_dirty = 1;
        }
    } else if ((hero_fumbling() || u_has(prop::glib)) && !rn2(5)) {
        pline("鞭が%sからすべり落ちた．", body_part(BODY_PART_HAND));
        dropx(obj);
    } else if (u.trap_time && u.trap_kind == TT_PIT) {
        const char *caught = nullptr;
        bool attacked = false;
        // In a pit the whip looks for an anchor. A big monster serves at any proficiency; a
        // smaller one is attacked, if the hero has any skill, and gives no hold. Furniture and
        // boulders are considered next.
        if (mon && big_monster(mon)) {
            caught = mon_nam(mon);
        } else if (mon && proficiency > 0) {
            if (attack(mon)) {
                return 1;
            }
            pline("ピシッ！");
            attacked = true;
        }
        if (!caught && !attacked) {
            const int t = level.cells[x][y].terrain;
            if (isok(x, y) && IS_FURNITURE(t)) {
                caught = c_common_strings[CS_SOMETHING];
            } else if (isok(x, y) && sobj_at(BOULDER, x, y)) {
                caught = "岩";
            }
        }
        if (caught) {
            You("鞭を%sにからませた．", caught);
            // The pull works with a chance of (p+1)/(p+2): two in three at proficiency 1, four in
            // five at 3, and never at 0.
            if (proficiency > 0 && rn2(proficiency + 2)) {
                map_pos cc{static_cast<int8_t>(x), static_cast<int8_t>(y)};
                bool room = true;
                // A monster occupies the target square, so the hero needs a free one near it. With
                // another anchor he goes to the aimed square itself.
                if (mon) {
                    room = enexto(&cc, mon->x, mon->y, youmonst.form);
                }
                if (room) {
                    You("ぐいと引っぱって穴から抜け出した！");
                    teleds(cc.x, cc.y, true);
                    // The trap counter is cleared once the hero is out, or he would still count as
                    // stuck in the pit at his new position.
                    u.trap_time = 0;
                    vision_full_recalc = 1;
                }
            } else {
                pline("鞭はほどけた．");
            }
            if (mon) {
                wakeup(mon);
            }
        } else if (!attacked) {
            pline("ピシッ！");
        }
    } else if (mon) {
        if (!canspotmon(mon) && !(level.cells[x][y].memory & MEM_UNSEEN_MONSTER)) {
            pline("見えない怪物がいる．");
            map_invisible(x, y);
        }
        if (object *weapon = mon->wielded) {
            whip_at_weapon(mon, weapon, proficiency);
        } else if (mon->appearance_kind != APPEARANCE_NONE && !canspotmon(mon) &&
                   !u_has(prop::protection_from_shape_changers)) {
            stumble_onto_mimic(mon);
        } else {
            You("%sに向って鞭を振るった．", mon_nam(mon));
            // Without proficiency the whip is waved and no attack is made. The crack is heard when
            // attack reports that nothing came of it.
            if (proficiency > 0 && !attack(mon)) {
                pline("ピシッ！");
            }
        }
    } else if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
        You("何もないところで鞭を振るった．");
    } else {
        pline("ピシッ！");
    }
    return 1;
}

// ================================================================ the mirror and bells

namespace {

// How the hero's looks are told: by charisma, and for a beauty by the form's sex.
const char *looks(bool adverb) {
    if (acurr(A_CHA) > 14) {
        if (poly_gender() == 1) {
            return adverb ? "美しく" : "美しい";
        }
        return adverb ? "りりしく" : "りりしい";
    }
    return adverb ? "醜く" : "醜い";
}

// Decides whether the hero can see the mirror itself. It gates messages and leaves the mirror's
// effects on monsters alone.
bool sees_mirror(const object *mirror) {
    return !hero_blind() && (!mirror->invisible || hero_sees_invisible());
}

// The hero looks at himself in the mirror.
void mirror_self(const object *mirror) {
    const species *form = hero_form();
    const bool invisible_form = u.species_now == PM_STALKER || u.species_now == PM_BLACK_LIGHT ||
                                u.species_now == PM_STAR_VAMPIRE;
    // The listed forms count as invisible by nature, even when the hero has no invisibility of his
    // own.
    if (!sees_mirror(mirror) || ((hero_invisible() || invisible_form) && !hero_sees_invisible())) {
        You("自分の%s%sを見ることができない．", looks(false), body_part(BODY_PART_FACE));
    } else if (u.species_now == PM_FLOATING_EYE) {
        if (hero_free_action()) {
            You("一瞬自分のにらみで硬直した．");
        } else {
            pline(hero_hallucinating() ? "おゎ！鏡があなたをにらみ返した！"
                                       : "おゎ！あなたは自分を麻痺させてしまった！");
            // The helpless time is 1 to 36 minus the experience level, so level 10 risks up to 26
            // turns. Negative values passed to nomul are turns the hero cannot act.
            nomul(-rnd(36 - u.exp_level));
            nomovemsg = nullptr;
        }
    } else if (is_vampire(form)) {
        You("鏡に映らない．");
    } else if (u.species_now == PM_UMBER_HULK) {
        pline("ほえ？写ってるのはあなたじゃないみたいだ！");
        // Adds 3 to 12 turns to whatever confusion is left, so repeated looks pile up.
        make_confused(timeout_of(prop::confusion) + d(3, 4), false);
    } else if (hero_hallucinating()) {
        Your("%s顔が見える．", hcolor(nullptr));
    } else if (u_has(prop::sick)) {
        You("%s見える．", "顔色が悪く");
    } else if (u.hunger_state >= WEAK) {
        You("%s見える．", "栄養失調のように");
    } else {
        You("あいかわらず%s見える．", looks(true));
    }
}

// A monster is shown its reflection.
void mirror_monster(monster *mon, object *mirror) {
    const bool seen = can_see_monster(mon);
    const species *p = mon->form;
    const bool mirror_hidden = mirror->invisible && !perceives(p);
    // The first matching branch wins. What keeps a monster from seeing an image, such as sleep,
    // blindness, a hidden mirror or having no reflection, is ruled out before any effect. Monsters
    // that are cancelled or invisible skip the gaze and theft branches, but may still take fright.
    if (mon->asleep) {
        if (seen) {
            pline("%sはとても疲れていて鏡を見ることができない．", Monnam(mon));
        }
    } else if (!mon->can_see) {
        if (seen) {
            pline("%sは今何も見ることができない．", Monnam(mon));
        }
    } else if (mirror_hidden) {
        if (seen) {
            pline("%sには鏡が見えていない．", Monnam(mon));
        }
    } else if (is_vampire(p) || p->mlet == S_GHOST) {
        if (seen) {
            pline("%sは鏡に写らない．", Monnam(mon));
        }
    } else if (!mon->cancelled && !mon->invisible && mon->species_number == PM_MEDUSA) {
        // If something Medusa has reflects her gaze, she is unharmed and nothing more happens.
        if (mon_reflects(mon, "にらみは%sの%sで反射した！")) {
            return;
        }
        if (seen) {
            pline("%sは石になった！", Monnam(mon));
        }
        stoned = true;
        killed(mon);
    } else if (!mon->cancelled && !mon->invisible && mon->species_number == PM_FLOATING_EYE) {
        int tmp = d(mon->experience_level, p->mattk[0].sides);
        // One time in four the dice are replaced by a fixed 120. The sum is capped at 127 below:
        // 20 turns left plus 120 would give 140 and is stored as 127.
        if (!rn2(4)) {
            tmp = 120;
        }
        if (seen) {
            pline("%sは自分の姿を見て動けなくなった．", Monnam(mon));
        } else {
            You_hear("%sが動きをとめた音を聞いた．", c_common_strings[CS_SOMETHING]);
        }
        mon->can_move = 0;
        const int frozen = mon->frozen_timer + tmp;
        mon->frozen_timer = static_cast<uint8_t>(frozen > 127 ? 127 : frozen);
    } else if (!mon->cancelled && !mon->invisible && mon->species_number == PM_UMBER_HULK) {
        if (seen) {
            pline("%sは自分のにらみで混乱した！", Monnam(mon));
        }
        mon->confused = 1;
    } else if (!mon->cancelled && !mon->invisible &&
               (p->mlet == S_NYMPH || mon->species_number == PM_SUCCUBUS)) {
        if (seen) {
            pline("%sは鏡の中の自分の姿にうっとりした．", Monnam(mon));
            pline("彼女はそれを奪った！");
        } else {
            pline("何者かがあなたの鏡を盗んだ！");
        }
        // A mirror in use is taken off before it leaves the pack, and then it passes to the thief.
        // It is no longer the hero's after this, so the caller must not go on using it. The thief
        // teleports away if the level permits.
        if (mirror->worn_mask) {
            remove_worn_item(mirror, true);
        }
        freeinv(mirror);
        (void)mpickobj(mon, mirror);
        if (!tele_restrict(mon)) {
            (void)rloc(mon, false);
        }
    } else if (!(p->mlet == S_UNICORN && likes_gems(p)) && !(p->flags1 & BODY_HUMANOID) &&
               (!mon->invisible || perceives(p)) && rn2(5)) {
        if (seen) {
            pline("%sは鏡に映った自分に怯えた．", Monnam(mon));
        }
        monflee(mon, d(2, 4), false, false);
    } else if (!hero_blind()) {
        // No message here, since it would betray a monster the hero cannot see.
        if (mon->invisible && !hero_sees_invisible()) {
            return;
        }
        if ((mon->invisible && !perceives(p)) || !has_eyes(p)) {
            pline("%sは鏡に映った自分に気がついてないようだ．", Monnam(mon));
        } else {
            pline("%sは鏡に映った自分を無視した．", Monnam(mon));
        }
    }
}

} // namespace

int use_mirror(object *obj) {
    if (!getdir(nullptr)) {
        return 0;
    }
    // A cursed mirror fails half the time, and the action is spent even if the hero cannot see
    // why.
    if (obj->cursed && !rn2(2)) {
        if (sees_mirror(obj)) {
            pline("鏡は曇り，映らなくなった！");
        }
        return 1;
    }
    if (!u.dx && !u.dy && !u.dz) {
        mirror_self(obj);
        return 1;
    }
    // These cases come before the beam because a swallowed or submerged hero, or a vertical
    // direction, gives it no path across the level.
    if (u_swallowed()) {
        if (sees_mirror(obj)) {
            You("%sの%sを映した．", mon_nam(u.holder), mbodypart(u.holder, BODY_PART_STOMACH));
        }
        return 1;
    }
    if (u_underwater()) {
        if (!obj->invisible) {
            pline(hero_hallucinating() ? "魚に化粧直しの機会を与えてやった．"
                                       : "あなたは陰気な水を映した．");
        }
        return 1;
    }
    if (u.dz) {
        if (sees_mirror(obj)) {
            You("%sを映した．", u.dz > 0 ? surface(u.x, u.y) : ceiling(u.x, u.y));
        }
        return 1;
    }
    // bhit receives the address of a separate pointer, so that whatever it does to it leaves obj
    // pointing at the mirror for the call below.
    object *beam = obj;
    monster *mon = bhit(u.dx, u.dy, 80, INVIS_BEAM, nullptr, nullptr, &beam);
    if (!mon || !has_eyes(mon->form)) {
        return 1;
    }
    mirror_monster(mon, obj);
    return 1;
}

void use_bell(object **bell) {
    object *obj = *bell;
    // A bell of opening without charges counts as an ordinary bell. This is settled before a
    // charge is taken, so a bell with 1 left still has its full effect although it drops to 0.
    const bool ordinary = obj->kind != BELL_OF_OPENING || obj->enchantment <= 0;
    const bool invoking = obj->kind == BELL_OF_OPENING && invocation_pos(u.x, u.y) &&
                          level.cells[u.x][u.y].terrain != TER_STAIRS &&
                          level.cells[u.x][u.y].terrain != TER_LADDER;
    You("%sを鳴らした．", the(xname(obj)));
    if (u_underwater() || (u_swallowed() && ordinary)) {
        pline("しかし音はかき消された．");
        return;
    }
    // At the invocation spot an empty bell of opening stays silent, yet the silence is enough to
    // identify it.
    if (invoking && ordinary) {
        pline("しかし，音は鳴らなかった．");
        discover_object(BELL_OF_OPENING, true, true);
        obj->detail_known = 1;
        return;
    }
    if (ordinary) {
        // A cursed bell calls a nymph one time in four, provided none of the three kinds is gone.
        if (obj->cursed && !rn2(4) && !species_gone(PM_WOOD_NYMPH) &&
            !species_gone(PM_WATER_NYMPH) && !species_gone(PM_MOUNTAIN_NYMPH)) {
            species *kind = mkclass(S_NYMPH, 0);
            monster *nymph = kind ? makemon(kind, u.x, u.y, creation_flag::no_inventory) : nullptr;
            if (nymph) {
                You("%sを召喚した！", a_monnam(nymph));
                if (!obj_resists(obj, 93, 100)) {
                    pline("%sは粉々になった！", xname(obj));
                    // The shattered bell is used up and the caller's pointer cleared. The code
                    // after this point does not touch obj again.
                    useup(obj);
                    *bell = nullptr;
                } else {
                    // If the bell survives, one time in three the nymph's speed is changed and one
                    // time in three the hero loses 1 or 2 turns.
                    switch (rn2(3)) {
                    case 1:
                        mon_adjust_speed(nymph, 2, nullptr);
                        break;
                    case 2:
                        nomul(-rnd(2));
                        nomovemsg = "";
                        break;
                    default:
                        break;
                    }
                }
            }
        }
        wake_nearby();
        return;
    }
    // The charge goes before the effect is chosen, so a ring that does nothing costs one as well.
    consume_obj_charge(obj, true);
    if (u_swallowed()) {
        if (!obj->cursed) {
            (void)openit();
        } else {
            pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        }
    } else if (obj->cursed) {
        const map_pos here{u.x, u.y};
        mkundead(&here, false, creation_flag::no_inventory);
        wake_nearby();
    } else if (invoking) {
        pline("%sは不気味な鋭い音を出した．．．", xname(obj));
        // Stores the turn of the ringing in the bell, which leaves a record of when it was rung
        // here.
        obj->age = moves;
        discover_object(BELL_OF_OPENING, true, true);
        obj->detail_known = 1;
        wake_nearby();
    } else if (obj->blessed) {
        // The ball and chain count as one opened thing and openit adds its own. Ball plus two
        // others makes 3 and the plural message; zero leaves the bell unidentified.
        int opened = 0;
        if (uball) {
            unpunish();
            opened++;
        }
        opened += openit();
        if (!opened) {
            pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
        } else {
            pline(opened == 1 ? "何かが開いた．．．" : "まわりの物が開いた．．．");
            discover_object(BELL_OF_OPENING, true, true);
            obj->detail_known = 1;
        }
    } else if (findit()) {
        discover_object(BELL_OF_OPENING, true, true);
        obj->detail_known = 1;
    } else {
        pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    }
}
