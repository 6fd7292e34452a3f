// Pet behaviour: how a pet moves, eats and fetches.
#include "monsters/dogmove.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "hero/track.h"
#include "magic/eat.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "society/priest.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

namespace {

// The pet's goal of this move and its kind (a food grade; UNDEF: none yet, APPORT: fetch or
// follow).
int gx, gy, gtyp;

// How a phase of a pet's move ends: it goes on to the next phase, or the move is over with the
// pet where it stood (dog_move's 0), having moved or spent its turn (1), or dead (2).
enum class pet_phase { goes_on, stayed, acted, died };

// Both goes_on and stayed give 0, so a caller must test for goes_on before converting: dog_move
// does this after each phase and converts only an ending that finishes the move.
int move_result(pet_phase end) {
    return end == pet_phase::died ? 2 : end == pet_phase::acted ? 1 : 0;
}

// How a pet goes at its goal this move, or that it stays where it is.
enum class pet_course { towards, away, at_random, stays_put };

// The approach mode of a course: 1 towards the goal, -1 away, 0 at random.
int approach_of(pet_course course) {
    // choose_pet_step multiplies the change in squared distance by this sign, so a product below
    // zero marks an improvement whether the pet approaches or flees. stays_put would also give 0,
    // but dog_move returns before asking for it.
    return course == pet_course::towards ? 1 : course == pet_course::away ? -1 : 0;
}

// Gold is counted in a field of its own and not as an inventory object, so a pet that holds
// nothing but gold still has something to drop.
bool is_pet_dropping(monster *mon) {
    return droppables(mon) != nullptr || mon->gold > 0;
}

// For a minion or a summoned monster dog_move works with a null extension: hunger, dropping,
// picking up and the search for food are all skipped, and the hero becomes the goal.
bool has_extension_in_use(monster *mon) {
    return !mon->is_minion && !mon->summoned && edog(mon) != nullptr;
}

// These two kinds see holiness the other way round: wherever other pets shun cursed objects, they
// shun blessed ones.
bool demon_or_undead(const species *p) {
    return is_demon(p) || is_undead(p);
}

// With one of these classes on top of the pile under it, dog_invent neither eats nor picks up
// anything.
bool nofetch_class(int oclass) {
    return oclass == BALL_CLASS || oclass == CHAIN_CLASS || oclass == ROCK_CLASS;
}

// Multiplier for the nutrition of food: the smaller the eater, the longer a meal lasts. Food worth
// 100 keeps a tiny pet fed for 800 turns, one of the default size for 500 and a gigantic one for
// 200.
int size_factor(int msize) {
    switch (msize) {
    case SIZE_TINY:
        return 8;
    case SIZE_SMALL:
        return 6;
    case SIZE_LARGE:
        return 4;
    case SIZE_HUGE:
        return 3;
    case SIZE_GIGANTIC:
        return 2;
    default:
        return 5;
    }
}

// The whole pile is searched, and a single hated object is enough to spoil the square.
bool cursed_object_at(monster *mon, int x, int y) {
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if (demon_or_undead(mon->form) ? o->blessed : o->cursed) {
            return true;
        }
    }
    return false;
}

// Judges the one square by its water, lava and boulder, not the way to it; can_reach_location
// applies the same test to each square along a path.
bool could_reach_item(monster *mon, int x, int y) {
    if (is_pool(x, y) && !is_swimmer(mon->form)) {
        return false;
    }
    int mndx = monsndx(mon->form);
    if (is_lava(x, y) && mndx != PM_FIRE_ELEMENTAL && mndx != PM_SALAMANDER) {
        return false;
    }
    if (sobj_at(BOULDER, x, y) && !throws_rocks(mon->form)) {
        return false;
    }
    return true;
}

// Whether the pet can get from (x, y) to (tx, ty) by squares ever nearer to it.
bool can_reach_location(monster *mon, int x, int y, int tx, int ty) {
    if (x == tx && y == ty) {
        return true;
    }
    // Each step must strictly lower the squared distance, which is what ends the recursion. From
    // (5,5) to (8,5) the distance is 9, so only (6,4), (6,5) and (6,6), at 5, 4 and 5, are tried.
    // A path that first has to lead away from the target is therefore not found.
    int dist = dist2(x, y, tx, ty);
    for (int i = x - 1; i <= x + 1; i++) {
        for (int j = y - 1; j <= y + 1; j++) {
            if (!isok(i, j) || dist2(i, j, tx, ty) >= dist) {
                continue;
            }
            int t = level.cells[i][j].terrain;
            if (IS_ROCK(t) && !passes_walls(mon->form) && (!tunnels(mon->form) || !may_dig(i, j))) {
                continue;
            }
            // A closed door blocks the path here without asking whether the pet could open it,
            // although pet_allow_flags may later let it through one.
            if (closed_door(i, j)) {
                continue;
            }
            if (!could_reach_item(mon, i, j)) {
                continue;
            }
            if (can_reach_location(mon, i, j, tx, ty)) {
                return true;
            }
        }
    }
    return false;
}

// Callback for do_clear_area: leaves in gx and gy the visited square nearest the hero. The best
// distance so far is kept in the caller's int, which must start above any real distance; of
// equally near squares the first one stays.
void wantdoor(int x, int y, void *distance) {
    int *d = static_cast<int *>(distance);
    int ndist = dist2(x, y, u.x, u.y);
    if (*d > ndist) {
        gx = x;
        gy = y;
        *d = ndist;
    }
}

// Starving: the move goes on, or the pet died of it.
pet_phase dog_hunger(monster *mtmp, pet_extension *e) {
    // Being hungry has no effect here for 500 turns. With hungry_time 1000, turns up to 1500 pass
    // freely and the weakening below can come from turn 1501.
    if (monstermoves <= e->hungry_time + 500) {
        return pet_phase::goes_on;
    }
    // A species that eats neither meat nor plants cannot starve: its hunger is pushed 500 turns
    // ahead each time it falls due.
    if (!(mtmp->form->flags1 & (BODY_EATS_MEAT | BODY_EATS_PLANTS))) {
        e->hungry_time = monstermoves + 500;
        return pet_phase::goes_on;
    }
    // A zero penalty means the pet is not yet weakened, so this stage happens once per famine. Of
    // 30 maximum hit points 10 remain and 20 are stored for dog_eat to give back. With a maximum
    // of 2 the new one is 0, the current hit points follow it down, and the pet falls through to
    // its death below.
    if (!e->hp_max_penalty) {
        mtmp->confused = 1;
        int newmax = mtmp->hp_max / 3;
        e->hp_max_penalty = mtmp->hp_max - newmax;
        mtmp->hp_max = newmax;
        if (mtmp->hp > mtmp->hp_max) {
            mtmp->hp = mtmp->hp_max;
        }
        if (mtmp->hp >= 1) {
            if (pos_in_sight(mtmp->x, mtmp->y)) {
                pline("%sは空腹のため混乱している．", Monnam(mtmp));
            } else if (pos_could_see(mtmp->x, mtmp->y)) {
                beg(mtmp);
            } else {
                You("%sが心配になった．", y_monnam(mtmp));
            }
            stop_occupation();
            return pet_phase::goes_on;
        }
    } else if (monstermoves <= e->hungry_time + 750 && mtmp->hp >= 1) {
        // A weakened pet holds out until 750 turns past hungry_time: with hungry_time 1000 it
        // still lives on turn 1750 and dies on its move of turn 1751.
        return pet_phase::goes_on;
    }
    if (mtmp->leashed && mtmp != u.steed) {
        Your("紐はたるんだ．");
    } else if (pos_in_sight(mtmp->x, mtmp->y)) {
        pline("%sは飢えで死んだ．", Monnam(mtmp));
    } else {
        You("%s気分におそわれた．", hero_hallucinating() ? "がっかりした" : "悲しい");
    }
    // The messages above need the pet's name, position and leash, so they come before its death.
    // After this dog_move returns at once without touching the record.
    mondied(mtmp);
    return pet_phase::died;
}

// Drops, eats or picks up what is at hand: the move goes on, or its turn went to eating where it
// stands, or it died of what it ate.
pet_phase dog_invent(monster *mtmp, pet_extension *e, int udist) {
    int omx = mtmp->x, omy = mtmp->y;
    if (!mtmp->can_move || mtmp->asleep) {
        return pet_phase::goes_on;
    }
    if (is_pet_dropping(mtmp)) {
        // Two rolls must succeed. The first gets likelier close to the hero or with low apport,
        // the second succeeds apport times in ten. Beside the hero (udist 1) with apport 10, the
        // first comes to 1/2 + 1/2 * 1/10 = 55% and the second is certain.
        if ((!rn2(udist + 1) || !rn2(e->apport)) && rn2(10) < e->apport) {
            relobj(mtmp, mtmp->invisible, true);
            // Each drop wears the training down a little but stops at 1, so dropping alone cannot
            // bring the argument of rn2(e->apport) to 0.
            if (e->apport > 1) {
                e->apport--;
            }
            // Distance and time of the drop are kept for dog_eat, which sets the reward for a
            // treat from the hero by how near and how recent the drop was.
            e->drop_distance = static_cast<uint32_t>(udist);
            e->drop_time = moves;
        }
        // A pet with something to drop neither eats nor picks up during this phase, whether or not
        // it let go of its load.
        return pet_phase::goes_on;
    }
    // Only the top object of the pile is considered; what lies beneath waits until that one is
    // gone.
    object *obj = level.object_grid[omx][omy];
    if (!obj || nofetch_class(obj->class_code) || obj->kind == SCR_MAIL) {
        return pet_phase::goes_on;
    }
    int edible = dogfood(mtmp, obj);
    // Lower grades are more wanted, so this accepts DOGFOOD and CADAVER at any time, and ACCFOOD
    // only while the pet is weakened by hunger.
    if ((edible <= CADAVER || (e->hp_max_penalty && edible == ACCFOOD)) &&
        could_reach_item(mtmp, obj->x, obj->y)) {
        return dog_eat(mtmp, obj, omx, omy, false) == 2 ? pet_phase::died : pet_phase::acted;
    }
    bool hated = demon_or_undead(mtmp->form) ? obj->blessed : obj->cursed;
    // The training gives a chance of (apport + 3) in 20, so 13 in 20 at apport 10. The last pair
    // of rolls holds the pet back near the hero: at udist 1 rn2(1) is 0, which leaves only the 1
    // in apport chance, while farther off the first roll mostly succeeds. std::max keeps its
    // argument above zero.
    if (can_carry(mtmp, obj) && could_reach_item(mtmp, obj->x, obj->y) && !hated &&
        rn2(20) < e->apport + 3 && (rn2(std::max(udist, 1)) || !rn2(e->apport))) {
        bool seen = flags.verbose && pos_in_sight(omx, omy);
        // A pet without hands manages at most 10 pieces per level. From a larger pile of coins it
        // takes just that share, so at level 3 it takes 30 of 100 and the rest stays on the floor;
        // any other stack above the limit is left alone.
        if (nohands(mtmp->form) && obj->quantity > 10L * mtmp->experience_level) {
            if (obj->class_code == COIN_CLASS && mtmp->experience_level > 0) {
                int take = 10 * mtmp->experience_level;
                if (seen) {
                    pline("%sは%d枚の金貨を拾った．", Monnam(mtmp), take);
                }
                obj->quantity -= take;
                obj->total_weight = static_cast<uint32_t>(weight(obj));
                mtmp->gold += take;
                newsym(omx, omy);
            }
        } else {
            if (seen) {
                pline("%sは%sを拾った．", Monnam(mtmp), distant_name(obj, doname));
            }
            // The object must leave the floor's lists before it joins the pet's inventory. The
            // message above comes first because it still describes the object on the floor, and
            // obj is not used again once mpickobj has it.
            obj_extract_self(obj);
            newsym(omx, omy);
            (void)mpickobj(mtmp, obj);
            if (attacktype(mtmp->form, ATTACK_WEAPON) && mtmp->weapon_check == 1) {
                mtmp->weapon_check = 3;
                (void)mon_wield_item(mtmp);
            }
            m_dowear(mtmp, false);
        }
    }
    return pet_phase::goes_on;
}

// Picks the goal of the move and how the pet goes at it, or that it stays put.
pet_course dog_goal(monster *mtmp, pet_extension *e, int after, int udist, bool whistled) {
    int omx = mtmp->x, omy = mtmp->y;
    bool in_masters_sight = pos_could_see(omx, omy);
    bool dog_has_minvent = droppables(mtmp) != nullptr;
    // APPORT makes the hero a goal to walk straight to. It also ends the later test on gtyp before
    // e->hungry_time is read, which matters because e may be null here.
    if (!e || mtmp->leashed) {
        gtyp = APPORT;
        gx = u.x;
        gy = u.y;
    } else {
        gtyp = UNDEF;
        gx = gy = 0;
        // Objects are looked for up to five squares away in each direction, with the window
        // clipped to the map; columns start at 1.
        int minx = std::max(1, omx - 5), maxx = std::min(COLNO - 1, omx + 5);
        int miny = std::max(0, omy - 5), maxy = std::min(ROWNO - 1, omy + 5);
        for (object *obj = level.object_list; obj; obj = obj->next) {
            int nx = obj->x, ny = obj->y;
            if (nx < minx || nx > maxx || ny < miny || ny > maxy) {
                continue;
            }
            int otyp = dogfood(mtmp, obj);
            // Keeps the search from going back to a worse grade. gtyp starts at UNDEF, so TABU
            // drops out as greater and UNDEF by the second test.
            if (otyp > gtyp || otyp == UNDEF) {
                continue;
            }
            // Food in a pile with a hated object is passed over, unless the pet is weakened by
            // hunger and the grade is better than MANFOOD.
            if (cursed_object_at(mtmp, nx, ny) && !(e->hp_max_penalty && otyp < MANFOOD)) {
                continue;
            }
            // The cheap test of the target square comes before the recursive search for a path.
            if (!could_reach_item(mtmp, nx, ny) || !can_reach_location(mtmp, omx, omy, nx, ny)) {
                continue;
            }
            if (otyp < MANFOOD) {
                // Worse grades were skipped above, so the distance decides only between equal
                // grades: a better grade wins from any distance, an equal one only when nearer.
                if (otyp < gtyp || dist2(nx, ny, omx, omy) < dist2(gx, gy, omx, omy)) {
                    gx = nx;
                    gy = ny;
                    gtyp = otyp;
                }
            } else if (gtyp == UNDEF && in_masters_sight && !dog_has_minvent &&
                       (!level.cells[omx][omy].lit || level.cells[u.x][u.y].lit) &&
                       (otyp == MANFOOD || clear_path(omx, omy, nx, ny)) && rn2(8) < e->apport &&
                       can_carry(mtmp, obj)) {
                // A thing to fetch is taken up only while no goal exists, so the first one found
                // stays until real food replaces it: food grades are below APPORT. The roll
                // succeeds apport times in eight, certainly from 8 on. Because MANFOOD is also
                // stored as APPORT, the pet goes to it without being hungry.
                gx = nx;
                gy = ny;
                gtyp = APPORT;
            }
        }
    }

    int appr;
    // DOGFOOD and things to fetch are worth going for at any time; CADAVER and ACCFOOD draw the
    // pet only once hungry_time has come. Otherwise the goal found is dropped in favour of the
    // hero. Without an extension gtyp is APPORT, so e is not read.
    if (gtyp == UNDEF || (gtyp != DOGFOOD && gtyp != APPORT && monstermoves < e->hungry_time)) {
        gx = u.x;
        gy = u.y;
        // With after set, a pet within two squares in a straight line, or one diagonally, is near
        // enough and does not move.
        if (after && udist <= 4) {
            return pet_course::stays_put;
        }
        // Three squares off in a straight line (9) already brings the pet back, even when it is
        // fleeing. Nearer than that it runs if fleeing and wanders if not.
        appr = udist >= 9 ? 1 : mtmp->fleeing ? -1 : 0;
        if (udist > 1) {
            // Reasons to close in despite being near: the hero stands on terrain below TER_ROOM, a
            // one in four chance, a recent whistle, or a load the pet may want to deliver.
            if (level.cells[u.x][u.y].terrain < TER_ROOM || !rn2(4) || whistled ||
                (dog_has_minvent && e && rn2(e->apport))) {
                appr = 1;
            }
        }
        if (appr == 0) {
            // A wandering pet turns towards the hero if anything in the hero's pack is DOGFOOD to
            // it.
            for (object *o = invent; o; o = o->next) {
                if (dogfood(mtmp, o) == DOGFOOD) {
                    appr = 1;
                    break;
                }
            }
        }
    } else {
        appr = 1;
    }
    // Confusion comes last so that it overrides every reason above; the goal remains but no longer
    // steers the steps.
    if (mtmp->confused) {
        appr = 0;
    }

    // The hero is the goal but out of view, so walking straight there could end at a wall. A
    // substitute is tried in order: the hero's track, the goal remembered from an earlier move,
    // then the square in reach of view that lies nearest the hero.
    if (gx == u.x && gy == u.y && !in_masters_sight) {
        map_pos *cp = gettrack(omx, omy);
        if (cp) {
            gx = cp->x;
            gy = cp->y;
            if (e) {
                e->old_goal_x = 0;
            }
        } else if (e && e->old_goal_x > 0 && (e->old_goal_x != omx || e->old_goal_y != omy)) {
            // The remembered goal is used once and cleared, so the next move without a track
            // searches anew. It is skipped when the pet already stands on it, as it would lead
            // nowhere.
            gx = e->old_goal_x;
            gy = e->old_goal_y;
            e->old_goal_x = 0;
        } else {
            int fardist = 6724; // 82 * 82
            // 82 marks that wantdoor found nothing and is tested below. If it is still there, or
            // the best square is the pet's own, the goal falls back to the hero's position.
            gx = gy = 82;
            do_clear_area(omx, omy, 9, wantdoor, &fardist);
            if (gx == 82 || (gx == omx && gy == omy)) {
                gx = u.x;
                gy = u.y;
            } else if (e) {
                // Stored for the next move, when the hero may still be out of view. A column of 0
                // means that nothing is stored.
                e->old_goal_x = static_cast<int8_t>(gx);
                e->old_goal_y = static_cast<int8_t>(gy);
            }
        }
    } else if (e) {
        // The pet sees the hero or has another goal, so an older remembered square is out of date.
        e->old_goal_x = 0;
    }
    return appr > 0 ? pet_course::towards : appr < 0 ? pet_course::away : pet_course::at_random;
}

// The pet leaves the monster on the square alone.
bool leaves_alone(monster *mtmp, monster *mtmp2) {
    const species *p = mtmp->form;
    const species *p2 = mtmp2->form;
    // A pet of level 5 still attacks level 6 but not level 7. Mindless and summoned pets lack this
    // caution.
    if (mtmp2->experience_level >= mtmp->experience_level + 2 && !mtmp->summoned && !mindless(p)) {
        return true;
    }
    // These passive monsters are mostly spared, yet not for certain: nine times in ten the eye, if
    // the pet could meet its gaze, and the cube; 15 times in 16 the spore. Because of the rolls,
    // the answer for the same pair can differ from one call to the next.
    int mndx2 = monsndx(p2);
    if (mndx2 == PM_FLOATING_EYE && rn2(10) && mtmp->can_see && !(p->flags1 & BODY_NO_EYES) &&
        mtmp2->can_see && (perceives(p) || !mtmp2->invisible)) {
        return true;
    }
    if (mndx2 == PM_GELATINOUS_CUBE && rn2(10)) {
        return true;
    }
    if (mndx2 == PM_GAS_SPORE && rn2(16)) {
        return true;
    }
    // No attack when the worst passive answer could use up the pet's current hit points. A pet
    // that attacks by exploding ignores this.
    if (!attacktype(p, ATTACK_EXPLODE) && max_passive_dmg(mtmp2, mtmp) >= mtmp->hp) {
        return true;
    }
    // Gives a comparable alignment for minions, priests and unicorns, and INT_MIN for anything
    // else. The extension is raw bytes whose first holds the alignment, hence the check of its
    // length and the memcpy.
    auto align_of = [](monster *m) -> int {
        if ((m->is_minion || m->is_priest) && m->extension_length >= 1) {
            int8_t a;
            std::memcpy(&a, mon_extension(m), 1);
            return a;
        }
        if (is_unicorn(m->form)) {
            return sgn(m->form->alignment);
        }
        return INT_MIN;
    };
    int a1 = align_of(mtmp), a2 = align_of(mtmp2);
    // Servants of the same alignment do not fight: a minion storing 1 spares a unicorn of positive
    // alignment. Without the INT_MIN test any two monsters of no alignment would count as allies.
    if (a1 == a2 && a1 != INT_MIN) {
        return true;
    }
    bool conflict = u_has(prop::conflict);
    // Peaceful monsters are spared by a pet below a quarter of its hit points: at 7 of 30 it holds
    // back (28 < 30), at 8 it does not. Quest leaders and guardians are spared at any health.
    // Conflict lifts both rules.
    if ((mtmp->hp * 4 < mtmp->hp_max || p2->sound == SOUND_LEADER || p2->sound == SOUND_GUARDIAN) &&
        mtmp2->peaceful && !conflict) {
        return true;
    }
    // Biting or clawing these could turn the pet to stone, so only one that resists stoning
    // attacks them.
    if ((mndx2 == PM_CHICKATRICE || mndx2 == PM_COCKATRICE || mndx2 == PM_BASILISK ||
         mndx2 == PM_ASPHYNX) &&
        !(mtmp->intrinsics & RESIST_STONING)) {
        return true;
    }
    return false;
}

} // namespace

// Returns the first object the pet would part with, or null; the callers here only test whether
// there is one. An intelligent digger that needs a tool keeps one, and any pet that is neither
// animal nor mindless keeps one uncursed unicorn horn. Further ones count as droppable.
object *droppables(monster *mon) {
    bool keep_pick =
        !is_animal(mon->form) && !mindless(mon->form) && tunnels(mon->form) && needspick(mon->form);
    bool keep_horn = !is_animal(mon->form) && !mindless(mon->form);
    bool kept_pick = false, kept_horn = false;
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->worn_mask || o == mon->wielded) {
            continue;
        }
        // A mattock is not held back while the pet wears a shield, so it then counts as something
        // to drop.
        if (keep_pick && !kept_pick &&
            (o->kind == PICK_AXE ||
             (o->kind == DWARVISH_MATTOCK && !(mon->worn_mask & WORN_SHIELD)))) {
            kept_pick = true;
            continue;
        }
        if (keep_horn && !kept_horn && o->kind == UNICORN_HORN && !o->cursed) {
            kept_horn = true;
            continue;
        }
        return o;
    }
    return nullptr;
}

// Returns how many turns the meal puts hunger off and, as a side effect, sets eating_timer to the
// time it takes. dog_eat adjusts both afterwards, so it must call this first, while the object
// still exists.
int dog_nutrition(monster *mtmp, object *obj) {
    int nutrit;
    if (obj->class_code == FOOD_CLASS) {
        if (obj->kind == CORPSE && obj->species >= 0 && obj->species < NUM_SPECIES) {
            // Corpses take longer by weight, one turn for each 64 units: a weight of 1000 gives 3
            // + 15 = 18 turns.
            mtmp->eating_timer = 3 + (mons[obj->species].cwt >> 6);
            nutrit = mons[obj->species].cnutrit;
        } else {
            mtmp->eating_timer = objects[obj->kind].delay;
            nutrit = objects[obj->kind].nutrition;
        }
        nutrit *= size_factor(mtmp->form->msize);
        // A partly eaten item shortens the meal and its nutrition alike; the size factor is
        // already included.
        if (obj->eaten) {
            mtmp->eating_timer = eaten_stat(mtmp->eating_timer, obj);
            nutrit = eaten_stat(nutrit, obj);
        }
    } else if (obj->class_code == COIN_CLASS) {
        // Coins feed little but take little time: 500 of them give 25 turns of nutrition in a
        // single turn of eating.
        mtmp->eating_timer = std::max(1, obj->quantity / 2000 + 1);
        nutrit = std::max(0, obj->quantity / 20);
    } else {
        // Other objects feed five times their listed nutrition whatever the size of the eater, and
        // the time goes by the weight of the whole stack.
        mtmp->eating_timer = static_cast<int32_t>(obj->total_weight / 20 + 1);
        nutrit = 5 * objects[obj->kind].nutrition;
    }
    return nutrit;
}

// Gives 2 when the pet died of the meal and 1 otherwise. A pet without an extension gets 1 with
// the object left as it was.
int dog_eat(monster *mtmp, object *obj, int x, int y, bool devour) {
    pet_extension *e = edog(mtmp);
    if (!e) {
        return 1;
    }
    // Hunger is counted from now, so time spent hungry need not be made up first. With hungry_time
    // 1000 on turn 1400, a meal of 500 lasts until 1900, not 1500.
    if (e->hungry_time < monstermoves) {
        e->hungry_time = monstermoves;
    }
    int nutrit = dog_nutrition(mtmp, obj);
    // The species field is consulted only for corpses, eggs and tins; for anything else the
    // special effects below stay off.
    int fspecies =
        (obj->kind == CORPSE || obj->kind == EGG || obj->kind == TIN) ? obj->species : NON_PM;
    bool poly = fspecies == PM_CHAMELEON;
    bool grow = fspecies == PM_WRAITH;
    bool heal = fspecies == PM_NURSE;
    bool vampire = (mtmp->form->flags2 & NATURE_VAMPIRE) != 0;
    // Devouring halves the time but yields three quarters of the food, 75 out of 100. A vampire
    // that does not devour gets a fifth of both, rounded up, so 12 becomes 3.
    if (devour) {
        if (mtmp->eating_timer > 1) {
            mtmp->eating_timer /= 2;
        }
        if (nutrit > 1) {
            nutrit = nutrit * 3 / 4;
        }
    } else if (vampire) {
        mtmp->eating_timer = (mtmp->eating_timer + 4) / 5;
        nutrit = (nutrit + 4) / 5;
    }
    e->hungry_time += nutrit;
    mtmp->confused = 0;
    // Undoes the cut made by dog_hunger and, by clearing the penalty, lets a later famine start
    // again with the weakening stage. The current hit points stay low.
    if (e->hp_max_penalty) {
        mtmp->hp_max += e->hp_max_penalty;
        e->hp_max_penalty = 0;
    }
    // The guard keeps a timer of 1 from being halved to 0.
    if (mtmp->fleeing && mtmp->flee_timer > 1) {
        mtmp->flee_timer /= 2;
    }
    if (mtmp->tameness < 20) {
        mtmp->tameness++;
    }
    // The meal may lie on another square than the pet's, in which case both are redrawn.
    if (x != mtmp->x || y != mtmp->y) {
        newsym(x, y);
        newsym(mtmp->x, mtmp->y);
    }
    // the meal is told once it is eaten: the pet is fed already, and a save made at the word of
    // it (a hang-up) would keep the food on the floor to be eaten again
    message_hold told_once_eaten;
    // A meal in water is told only to a hero who is underwater too; elsewhere, seeing either the
    // food's square or the pet's is enough.
    if (!(is_pool(x, y) && !u_underwater()) &&
        (pos_in_sight(x, y) || pos_in_sight(mtmp->x, mtmp->y))) {
        const char *what = obj->class_code == FOOD_CLASS ? singular(obj, doname) : doname(obj);
        pline("%sは%s%s．", can_see_monster(mtmp) ? noit_Monnam(mtmp) : "何か", what,
              vampire  ? "に噛み付いている"
              : devour ? "をむさぼり食っている"
                       : "を食べている");
    }
    // favourite food from the hero's own hand teaches it to bring things back
    if (obj->letter && dogfood(mtmp, obj) == DOGFOOD) {
        // The reward shrinks with the distance of the last drop and the time since it. Dropped at
        // distance 1 and fed 9 turns later, the sum is 10 and apport rises by 20; above 200 the
        // division gives nothing. The test also keeps zero out of the division.
        long spent = static_cast<long>(e->drop_distance) + monstermoves - e->drop_time;
        if (spent > 0) {
            e->apport += static_cast<int32_t>(200 / spent);
        }
    }
    // A rust monster spits a proofed object out: the object survives without its proofing and the
    // pet is stunned, though the feeding above still counts.
    if (monsndx(mtmp->form) == PM_RUST_MONSTER && obj->proofed) {
        obj->proofed = 0;
        mtmp->stunned = 1;
        if (flags.verbose && can_see_monster(mtmp)) {
            pline("%sは%sをペッと吐き出した！", Monnam(mtmp), distant_name(obj, doname));
        }
    } else if (obj == uball) {
        // The hero's punishment is ended before the ball it depends on is deleted.
        unpunish();
        delobj(obj);
    } else if (obj == uchain) {
        unpunish();
    } else if (obj->quantity > 1 && obj->class_code == FOOD_CLASS) {
        // One piece of a food stack is eaten, and the weight must be worked out again for the
        // rest. Stacks of other classes go whole in the branch below.
        obj->quantity--;
        obj->total_weight = static_cast<uint32_t>(weight(obj));
    } else {
        delobj(obj);
    }
    // obj may be deleted by now, which is why these three effects were read from it at the start.
    if (poly) {
        (void)mon_spec_poly(mtmp, nullptr, 0, false, pos_in_sight(mtmp->x, mtmp->y), false, true);
    } else if (grow) {
        // Growth by this meal stops 15 levels above the species' base: with base 3, a pet of level
        // 17 still grows and one of level 18 does not. A null from grow_up means the pet did not
        // survive it.
        if (mtmp->experience_level < mtmp->form->mlevel + 15 && !grow_up(mtmp, nullptr)) {
            return 2;
        }
    } else if (heal) {
        mtmp->hp = mtmp->hp_max;
    }
    return 1;
}

bool betrayed(monster *mtmp) {
    pet_extension *e = edog(mtmp);
    int udist = dist2(mtmp->x, mtmp->y, u.x, u.y);
    // Only an adjacent pet, or one on the hero's square, can turn, and only with at least the
    // hero's hit points. The tameness roll lets 16 in 22 through at tameness 5, one in 22 at 20
    // and none above. Abuse raises the last chance: 1 in 2 without any, 9 in 10 after 8 times.
    if (udist < 4 && !mtmp->is_minion && !mtmp->summoned && !rn2(3) &&
        (mtmp->form->flags3 & HABIT_MAY_BETRAY) && !mindless(mtmp->form) && mtmp->hp >= u.hp &&
        rn2(22) > mtmp->tameness && rn2((e ? e->abuse : 0) + 2)) {
        if (can_see_monster(mtmp)) {
            pline("%sはあなたに敵対した！", Monnam(mtmp));
        } else {
            pline("あなたは%sを不安に感じた．", y_monnam(mtmp));
        }
        // Both must be cleared, or the monster would remain peaceful or a pet while marked as a
        // traitor.
        mtmp->peaceful = 0;
        mtmp->tameness = 0;
        mtmp->traitor = 1;
        newsym(mtmp->x, mtmp->y);
        return true;
    }
    return false;
}

namespace {

// What a pet may move onto, as the candidate squares' flag word; none when a god's servant left
// rather than be set on the hero.
std::optional<long> pet_allow_flags(monster *mtmp) {
    // Granted to every pet. The flags only widen what mfndpos offers; choose_pet_step still
    // decides which traps and monsters to avoid.
    long allowflags = ALLOW_M | ALLOW_TRAPS | ALLOW_SSM | ALLOW_SANCT;
    if (passes_walls(mtmp->form)) {
        allowflags |= ALLOW_ROCK | ALLOW_WALL;
    }
    if (passes_bars(mtmp->form) && !In_sokoban(&u.level_now)) {
        allowflags |= ALLOW_BARS;
    }
    if (throws_rocks(mtmp->form)) {
        allowflags |= ALLOW_ROCK;
    }
    if (u_has(prop::conflict) && In_endgame(&u.level_now) && !resist(mtmp, RING_CLASS, 0, 0)) {
        if (mtmp->is_minion && !mtmp->summoned) {
            // a god's servant will not be set on the hero: it leaves, and sends others
            if (canspotmon(mtmp)) {
                pline("%sはあなたを非難した：", Monnam(mtmp));
                verbalize("闘争を望んでいるようだから，もっと与えてやろう！");
            }
            // The servant is gone from here on, so the loop uses only the hero's position. One to
            // four angels are tried, fewer arriving if enexto finds no room, and the empty result
            // makes dog_move report 2.
            mongone(mtmp);
            for (int i = rnd(4); i > 0; i--) {
                map_pos mm;
                if (enexto(&mm, u.x, u.y, &mons[PM_ANGEL])) {
                    (void)mk_roamer(&mons[PM_ANGEL], u.align_type, mm.x, mm.y, false);
                }
            }
            return std::nullopt;
        }
        allowflags |= ALLOW_U;
    }
    // A pet holding the hero lets go, unless conflict or confusion drives it or the hero's own
    // form is the one that sticks.
    if (!u_has(prop::conflict) && !mtmp->confused && mtmp == u.holder && !sticks(youmonst.form)) {
        unstuck(mtmp);
        You("動けるようになった！");
    }
    // A mindless pet in flight does not attack: without this flag squares with monsters are not
    // open to it.
    if (mindless(mtmp->form) && mtmp->fleeing) {
        allowflags &= ~ALLOW_M;
    }
    if (can_open_doors(mtmp->form)) {
        allowflags |= OPENDOOR;
        // A key matters only to a pet that can open doors at all, hence the nested test.
        if (m_carrying(mtmp, SKELETON_KEY)) {
            allowflags |= BUSTDOOR;
        }
    }
    if (is_giant(mtmp->form)) {
        allowflags |= BUSTDOOR;
    }
    if (tunnels(mtmp->form)) {
        allowflags |= ALLOW_DIG;
    }
    return allowflags;
}

// The candidate squares without a cursed object (blessed, for a demon or undead) that the pet
// shuns, and without a monster it may not move onto.
int uncursed_squares(monster *mtmp, const map_pos *poss, const long *info, int cnt) {
    // The count sets the odds in choose_pet_step: the more acceptable squares there are, the less
    // likely the pet is to step on a hated object or back onto its track.
    int uncursedcnt = 0;
    for (int i = 0; i < cnt; i++) {
        int nx = poss[i].x, ny = poss[i].y;
        if (m_at(nx, ny) && !(info[i] & ALLOW_M)) {
            continue;
        }
        if (cursed_object_at(mtmp, nx, ny)) {
            continue;
        }
        uncursedcnt++;
    }
    return uncursedcnt;
}

// The pet attacks the monster on the square it chose, and may be struck back; the move is over
// with the pet where it stood, or dead.
pet_phase pet_fights(monster *mtmp, monster *mtmp2, int nx, int ny) {
    // True when the pet strikes a square other than the one holding the target's own position, as
    // with a long body. It is shared state read by the fighting code, so it is set before the blow
    // and reset before the reply, which is aimed at the pet itself.
    notonhead = nx != mtmp2->x || ny != mtmp2->y;
    int mstatus = mattackm(mtmp, mtmp2);
    if (mstatus & FIGHT_ATTACKER_DIED) {
        return pet_phase::died;
    }
    // A target that was hit and survived strikes back three times in four, provided it has not yet
    // moved this turn, is not scared by the pet's square and is still next to it.
    if ((mstatus & FIGHT_HIT) && !(mstatus & FIGHT_DEFENDER_DIED) && rn2(4) &&
        mtmp2->last_move != monstermoves && !onscary(mtmp->x, mtmp->y, mtmp2) &&
        monnear(mtmp2, mtmp->x, mtmp->y)) {
        notonhead = false;
        mstatus = mattackm(mtmp2, mtmp);
        // The roles are swapped in this second fight, so the defender who died is the pet.
        if (mstatus & FIGHT_DEFENDER_DIED) {
            return pet_phase::died;
        }
    }
    return pet_phase::stayed;
}

// One call's record of a pet's move: the pet and its extension (null when not in use), its
// distance from the hero, how it goes at its goal, where it stands and the candidate squares.
struct pet_move {
    monster *pet;
    pet_extension *e;
    int after;
    int udist;
    bool whistled;
    int appr; // 1 towards the goal, -1 away, 0 at random
    int omx, omy;
    // poss and info run in parallel, and only the first cnt entries are valid. Nine is a square
    // with its eight neighbours.
    map_pos poss[9];
    long info[9];
    int cnt;
};

// The square a pet chooses to step to, and what it finds there.
struct pet_step {
    int x, y;               // the pet's own square when it stays
    // -1 as long as no square is chosen. Wherever choose_pet_step changes x and y it sets this as
    // well, so a changed position guarantees a valid index for take_pet_step.
    int index = -1;         // the square's entry among the candidates
    bool reluctant[9] = {}; // a cursed object lies there, and the pet goes unwillingly
    object *food = nullptr; // the food it goes to eat
};

// Weighs the candidates against the goal: food it would eat ends the search, a cursed object
// or its own recent track turns it away mostly; a monster on a square it attacks ends its move
// there, else the move goes on to the step chosen.
pet_phase choose_pet_step(const pet_move &m, pet_step &step) {
    monster *mtmp = m.pet;
    pet_extension *e = m.e;
    const map_pos *poss = m.poss;
    const long *info = m.info;
    const int cnt = m.cnt, udist = m.udist, appr = m.appr;
    int uncursedcnt = uncursed_squares(mtmp, poss, info, cnt);
    // Starts as the distance from the pet's own square to the goal and then follows the square
    // chosen so far, so later candidates compete with that one.
    int step_dist = dist2(step.x, step.y, gx, gy);
    int chcnt = 0;
    for (int i = 0; i < cnt; i++) {
        int nx = poss[i].x, ny = poss[i].y;
        step.reluctant[i] = false;
        // On a leash the pet may not choose a square beyond squared distance 4 from the hero.
        if (mtmp->leashed && dist2(nx, ny, u.x, u.y) > 4) {
            continue;
        }
        // A follower without an extension may not stray: beyond four squares it takes only steps
        // that bring it nearer to the hero.
        if (!e && dist2(nx, ny, u.x, u.y) > 16 && dist2(nx, ny, u.x, u.y) >= udist) {
            continue;
        }
        monster *mtmp2 = m_at(nx, ny);
        // The first monster the pet is willing to attack ends the search, whatever the squares
        // after it offer. With after set it holds still instead of fighting. Buried monsters do
        // not count.
        if ((info[i] & ALLOW_M) && mtmp2 && !mtmp2->buried) {
            if (leaves_alone(mtmp, mtmp2)) {
                continue;
            }
            return m.after ? pet_phase::stayed : pet_fights(mtmp, mtmp2, nx, ny);
        }
        if (info[i] & ALLOW_TRAPS) {
            // A leashed pet does not refuse the trap but makes its distress heard. A free one
            // steps onto a trap already seen only one time in 40.
            if (mtmp->leashed) {
                if (flags.sound) {
                    pet_distress(mtmp, 1);
                }
            } else {
                trap *t = t_at(nx, ny);
                if (t && t->seen && rn2(40)) {
                    continue;
                }
            }
        }
        if (e) {
            bool stop = false;
            // The search goes on past a hated object, so wanted food deeper in the pile still wins
            // and clears the reluctance.
            for (object *obj = level.object_grid[nx][ny]; obj; obj = obj->link.next_here) {
                if (demon_or_undead(mtmp->form) ? obj->blessed : obj->cursed) {
                    step.reluctant[i] = true;
                } else if (demon_or_undead(mtmp->form) && obj->blessed) {
                    break;
                } else {
                    int edible = dogfood(mtmp, obj);
                    if (edible <= CADAVER ||
                        (edible == ACCFOOD && e->hungry_time <= monstermoves)) {
                        step.x = nx;
                        step.y = ny;
                        step.index = i;
                        step.reluctant[i] = false;
                        step.food = obj;
                        stop = true;
                        break;
                    }
                }
            }
            if (stop) {
                return pet_phase::goes_on;
            }
        }
        // A hated object is accepted rarely: with 4 good squares, once in 52 tries. If no square
        // is good the penalty falls away, since otherwise the pet would be stuck; the test also
        // keeps the argument of rn2 positive.
        if (step.reluctant[i] && !mtmp->leashed && uncursedcnt > 0 && rn2(13 * uncursedcnt)) {
            continue;
        }
        int k = e ? uncursedcnt : cnt;
        bool skip = false;
        // Recent squares are avoided, the latest most of all: with k = 5 the last square left is
        // refused 19 times in 20, the fourth last 7 in 8. With a single choice the loop does not
        // run, so the pet can leave a dead end the way it came.
        for (int j = 0; j < std::min(4, k - 1) && !skip; j++) {
            if (nx == mtmp->track[j][0] && ny == mtmp->track[j][1] && rn2(4 * (k - j))) {
                skip = true;
            }
        }
        if (skip) {
            continue;
        }
        int ndist = dist2(nx, ny, gx, gy);
        int j = (ndist - step_dist) * appr;
        // Below zero is better and is taken. A tie replaces the choice one time in chcnt, so with
        // appr 0, where all products are 0, every square weighed ends up equally likely. A worse
        // square has a 1 in 3 roll while nothing is chosen and a 1 in 12 roll in any case, but
        // none after a whistle. Towards the goal from 25, a square at 16 gives -9 and one at 36
        // gives 11.
        if ((j == 0 && !rn2(++chcnt)) || j < 0 ||
            (j > 0 && !m.whistled && ((step.index < 0 && !rn2(3)) || !rn2(12)))) {
            step.x = nx;
            step.y = ny;
            step_dist = ndist;
            if (j < 0) {
                // Ties are counted anew against the better square.
                chcnt = 0;
            }
            step.index = i;
        }
    }
    return pet_phase::goes_on;
}

// The pet takes the chosen step: onto the hero (an attack, which snaps a leash), or onto the
// square, noting its track and eating what drew it there.
int take_pet_step(const pet_move &m, const pet_step &step) {
    // Must be called only with a changed position, since step.index is used unchecked to read info
    // and reluctant.
    monster *mtmp = m.pet;
    const int omx = m.omx, omy = m.omy;
    if (m.info[step.index] & ALLOW_U) {
        if (mtmp->leashed) {
            pline("%sは紐を切って自由になった！", Monnam(mtmp));
            // The leash goes first, so the attack is made by a free pet. The result 0 reports that
            // the pet stays on its square.
            m_unleash(mtmp, false);
        }
        (void)mattacku(mtmp);
        return 0;
    }
    // If a region refuses the passage, the pet keeps its place but its turn is spent.
    if (!m_in_out_region(mtmp, step.x, step.y)) {
        return 1;
    }
    // The old grid entry is cleared before the pet is placed anew, and only if it is still this
    // pet's, so no other monster is wiped from the map.
    if (level.monster_grid[omx][omy] == mtmp) {
        level.monster_grid[omx][omy] = nullptr;
    }
    place_monster(mtmp, step.x, step.y);
    if (step.reluctant[step.index] && (pos_in_sight(omx, omy) || pos_in_sight(step.x, step.y))) {
        pline("%sはいやいや動いた．", Monnam(mtmp));
    }
    // Shifted from the far end so that no entry is overwritten before it is copied. Entry 0 then
    // takes the square just left, which choose_pet_step avoids most strongly.
    for (int j = 3; j > 0; j--) {
        mtmp->track[j][0] = mtmp->track[j - 1][0];
        mtmp->track[j][1] = mtmp->track[j - 1][1];
    }
    mtmp->track[0][0] = static_cast<int8_t>(omx);
    mtmp->track[0][1] = static_cast<int8_t>(omy);
    // The meal follows the move because dog_eat compares the food's square with the pet's, and the
    // pet may die of it.
    if (step.food && dog_eat(mtmp, step.food, step.x, step.y, false) == 2) {
        return 2;
    }
    return 1;
}

// A pet that stayed put but is leashed too far off is pulled beside the hero.
void pull_on_leash(monster *mtmp, int omx, int omy) {
    // pulled along: next to the hero towards the pet, else the nearest free square around
    int dx = sgn(omx - u.x), dy = sgn(omy - u.y);
    // The eight neighbours in order around the hero, so that adding or subtracting 1 from the
    // index moves to the next square along the circle.
    static const int8_t ring[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    int start = 0;
    for (int d = 0; d < 8; d++) {
        if (ring[d][0] == dx && ring[d][1] == dy) {
            start = d;
        }
    }
    // Tries the pet's own side first, then squares ever farther round on alternating sides, and
    // the opposite one last. Adding 8 keeps the index from going negative: start 0 with step -3
    // gives 5.
    static const int order[8] = {0, 1, -1, 2, -2, 3, -3, 4};
    for (int step : order) {
        const int8_t *r = ring[(start + step + 8) % 8];
        int cx = u.x + r[0], cy = u.y + r[1];
        // If none of the eight squares will do, the pet stays where it is.
        if (isok(cx, cy) && goodpos(cx, cy, mtmp, 0) && m_in_out_region(mtmp, cx, cy)) {
            if (level.monster_grid[omx][omy] == mtmp) {
                level.monster_grid[omx][omy] = nullptr;
            }
            place_monster(mtmp, cx, cy);
            newsym(cx, cy);
            newsym(omx, omy);
            set_apparxy(mtmp);
            break;
        }
    }
}

} // namespace

// Returns 0 when the pet stays, 1 when it moved or spent its turn, and 2 when it died or left;
// after a 2 the pet must no longer be treated as present. The phases depend on their order:
// hunger, betrayal, things at hand, goal, then step, as each may end the move or change what the
// next one reads.
int dog_move(monster *mtmp, int after) {
    pet_extension *e = has_extension_in_use(mtmp) ? edog(mtmp) : nullptr;
    int omx = mtmp->x, omy = mtmp->y;
    if (e) {
        if (pet_phase end = dog_hunger(mtmp, e); end != pet_phase::goes_on) {
            return move_result(end);
        }
    }
    int udist = dist2(omx, omy, u.x, u.y);
    if (mtmp == u.steed) {
        // Under conflict an unresisting steed throws its rider, and that uses up its move.
        if (u_has(prop::conflict) && !resist(mtmp, RING_CLASS, 0, 0)) {
            dismount_steed(2);
            return 1;
        }
        // A steed shares the hero's square, so its real distance would be 0; it is treated as
        // adjacent for the odds in dog_invent.
        udist = 1;
    } else if (!udist) {
        return 0;
    }
    if (!rn2(850) && betrayed(mtmp)) {
        return 1;
    }
    bool whistled = false;
    if (e) {
        if (pet_phase end = dog_invent(mtmp, e, udist); end != pet_phase::goes_on) {
            return move_result(end);
        }
        // A whistle counts for the turn it was blown and the four after it.
        whistled = monstermoves - e->whistle_time < 5;
    }
    // A steed may starve, eat or pick things up above, but it does not choose its own steps.
    if (mtmp == u.steed) {
        return 0;
    }
    const pet_course course = dog_goal(mtmp, e, after, udist, whistled);
    if (course == pet_course::stays_put) {
        return 0;
    }

    const std::optional<long> allowflags = pet_allow_flags(mtmp);
    if (!allowflags) {
        return 2;
    }
    pet_move m{mtmp, e, after, udist, whistled, approach_of(course), omx, omy, {}, {}, 0};
    m.cnt = mfndpos(mtmp, m.poss, m.info, *allowflags);
    pet_step step;
    // Starting from the pet's own square makes an unchanged position mean that no candidate was
    // chosen.
    step.x = omx;
    step.y = omy;
    if (pet_phase end = choose_pet_step(m, step); end != pet_phase::goes_on) {
        return move_result(end);
    }
    if (step.x != omx || step.y != omy) {
        return take_pet_step(m, step);
    }
    // udist was measured before the move and still holds, since the pet has not stepped.
    if (mtmp->leashed && udist > 4) {
        pull_on_leash(mtmp, omx, omy);
    }
    return 1;
}
