// The monster life cycle: movement points and the monsters' pass, the level's monster list and
// the records on it, the squares a monster may step to, waking, anger and poison.
#include "monsters/mon.h"
#include "combat/artifact.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Counts monsters that m_detach has let go but that still sit on the level's list. dmonsfree
// compares it with what it frees and sets it back to zero, so each death must pass through
// m_detach exactly once.
int pending_removals = 0;

namespace {
// The steed whose death is putting the hero down: off the map and no longer his steed while his
// landing is told, which may wait on a key (a hang-up saves there)
monster *steed_put_down = nullptr;
} // namespace

// Buried monsters stay in the grid but are hidden from callers. Code that has to clear or restore
// a square reads level.monster_grid directly instead.
monster *m_at(int x, int y) {
    monster *m = level.monster_grid[x][y];
    return m && !m->buried ? m : nullptr;
}

// ---- movement points and the monsters' pass ---------------------------------------------------

int mcalcmove(monster *mon) {
    // Speed 1 is slow and gives about two thirds, speed 2 is fast and gives about four thirds: a
    // base of 12 becomes 25 / 3 = 8 or 50 / 3 = 16. The added 1 and 2 adjust the integer rounding.
    int mmove = mon->form->mmove;
    if (mon->speed == 1) {
        mmove = (2 * mmove + 1) / 3;
    } else if (mon->speed == 2) {
        mmove = (4 * mmove + 2) / 3;
    }
    // A galloping steed gets four or five thirds of its speed with equal chance, so 12 becomes 16
    // or 20. It applies on top of the slow or fast adjustment.
    if (mon == u.steed && u.gallop_time && flags.move_repeat) {
        mmove = ((rn2(2) ? 4 : 5) * mmove) / 3;
    }
    return mmove;
}

namespace {

// A hider out of the hero's sight may take cover again; true when it stays hidden this pass.
bool stays_hidden(monster *mon) {
    // Hiding again needs a monster that is not already disguised, is out of sight and wins a 1 in
    // 3 draw. It may not be holding the hero, nor be sensed by him from an adjacent square
    // (squared distance 2 or less).
    bool rehide = !mon->shapechanger && !mon->cancelled && !mon->appearance_kind &&
                  !pos_in_sight(mon->x, mon->y) && !rn2(3) && mon != u.holder &&
                  !(monster_sensed(mon) && dist2(mon->x, mon->y, u.x, u.y) <= 2);
    if (rehide) {
        if (mon->form->mlet == S_MIMIC) {
            set_mimic_sym(mon);
            return true;
        }
        if (level.cells[mon->x][mon->y].terrain == TER_ROOM) {
            mon->hidden = 1;
            return true;
        }
    }
    // A monster that was already concealed before this call also stays put. movemon has charged
    // its movement points by then, so waiting in hiding costs it the move.
    return mon->appearance_kind == APPEARANCE_FURNITURE ||
           mon->appearance_kind == APPEARANCE_OBJECT || mon->hidden;
}

// Records given way to new ones (tamed, renamed) or taken off the level's list (gone to another
// level, dug through, sent away) since the program began: a pass over the list that holds one
// ahead knows by it that the one held may be gone.
unsigned long list_changes = 0;

// The listed record of the monster, living or dead; null when none is.
monster *listed_record(uint32_t id) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->id == id) {
            return m;
        }
    }
    return nullptr;
}

} // namespace

// One pass gives each monster that has enough movement points a single move. The result tells the
// caller whether some monster still has points for a further pass.
int movemon() {
    int somebody_can_move = 0;
    monster *next = nullptr;
    uint32_t id = 0, next_id = 0;
    unsigned long changes = list_changes;
    // a move can tame the next monster as well (a trap the hero is let out onto) and free its
    // record: the next is then found again by its id. It can also send the next one off the
    // level (a wand blown up beside it digs a hole under it): the pass goes on with the one that
    // now follows this monster, and never with a monster on its way to another level.
    const auto step_on = [&] {
        if (list_changes != changes && next) {
            next = listed_record(next_id);
            if (!next) {
                monster *self = listed_record(id);
                next = self ? self->next : nullptr;
            }
        }
    };
    for (monster *mon = level.monster_list; mon; step_on(), mon = next) {
        // The successor is noted before the move because relmon clears the next pointer of a
        // monster it takes off the list; reading it afterwards could end the pass early.
        next = mon->next;
        id = mon->id;
        next_id = next ? next->id : 0;
        changes = list_changes;
        // The dead stay on the list until dmonsfree at the end, so they have to be skipped here.
        if (mon->hp <= 0 || mon->movement < NORMAL_SPEED) {
            continue;
        }
        // The points are paid before anything happens, so drowning, hiding or fighting uses up the
        // move as well. A monster holding twice NORMAL_SPEED moves now and asks for another pass.
        mon->movement -= NORMAL_SPEED;
        if (mon->movement >= NORMAL_SPEED) {
            somebody_can_move = 1;
        }
        // Hiding and the conflict test below ask what is in sight, so pending vision changes from
        // the previous monster's move are worked out first.
        if (vision_full_recalc) {
            vision_recalc(0);
        }
        if (minliquid(mon)) {
            continue;
        }
        if (is_hider(mon->form) && stays_hidden(mon)) {
            continue;
        }
        // Under conflict a monster within six squares of the hero, with a line of sight, first
        // looks for another monster to fight. It takes its ordinary move only if fightm returns 0.
        if (u_has(prop::conflict) && !mon->is_arch_enemy && mon->can_see &&
            pos_could_see(mon->x, mon->y) && dist2(mon->x, mon->y, u.x, u.y) <= 36) {
            if (fightm(mon)) {
                continue;
            }
        }
        (void)dochugw(mon);
    }
    // A light may have moved with its bearer during the pass, so the field of view is marked for a
    // fresh computation.
    if (any_light_source()) {
        vision_full_recalc = 1;
    }
    // Freed only now, after the loop: during the pass a dead monster's record must remain
    // readable, both for the loop and for the functions it calls.
    dmonsfree();
    if (u.goto_kind) {
        deferred_goto();
        // The hero has left for another level, so the answer gathered about the old level's
        // monsters no longer applies.
        return 0;
    }
    return somebody_can_move;
}

void mcalcdistress() {
    monster *next;
    for (monster *mon = level.monster_list; mon; mon = next) {
        next = mon->next;
        if (mon->hp <= 0) {
            continue;
        }
        // A species with no speed gains no movement points and so is skipped by movemon, where the
        // water and lava check is otherwise made. It is made here instead.
        if (mon->form->mmove == 0) {
            if (vision_full_recalc) {
                vision_recalc(0);
            }
            if (minliquid(mon)) {
                continue;
            }
        }
        mon_regen(mon, false);
        if (mon->shapechanger && !rn2(6)) {
            bool shown = pos_in_sight(mon->x, mon->y) && flags.verbose;
            (void)mon_spec_poly(mon, nullptr, 0, false, shown, false, false);
        }
        were_change(mon);
        // The state is restored only at the moment a running timer reaches zero. A timer that is
        // already zero is left alone, so a monster blind or immobile without a timer stays that
        // way. The two timers below work alike.
        if (mon->blind_timer && !--mon->blind_timer) {
            mon->can_see = 1;
        }
        if (mon->frozen_timer && !--mon->frozen_timer) {
            mon->can_move = 1;
        }
        if (mon->flee_timer && !--mon->flee_timer) {
            mon->fleeing = 0;
        }
    }
}

// True means that the monster died here and the caller must leave it alone. False covers dry
// ground, immunity, mere damage and a monster whose life was saved and who was moved elsewhere.
bool minliquid(monster *mon) {
    const species *ptr = mon->form;
    int x = mon->x, y = mon->y;
    // past the door lies ground without water or lava; only a fountain or an eel has more to do
    if (int t = level.cells[x][y].terrain;
        t > TER_DOOR && t != TER_FOUNTAIN && ptr->mlet != S_EEL) {
        return false;
    }
    bool in_pool = is_pool(x, y) && !is_flyer(ptr) && ptr->mlet != S_EYE;
    bool in_lava = is_lava(x, y) && !is_flyer(ptr) && ptr->mlet != S_EYE;
    bool in_fountain = level.cells[x][y].terrain == TER_FOUNTAIN;
    // A steed carried by a flying or levitating hero does not touch the liquid.
    if (mon == u.steed && (hero_flying() || hero_levitating())) {
        return false;
    }
    // only the water and the lava have anything to show
    bool seen = (in_pool || in_lava) && pos_in_sight(x, y);
    // Two times in three a gremlin in water or a fountain tries to split, and a successful split
    // may use up the fountain or pool through dryup. It takes no other harm from the water than
    // wet belongings.
    if (ptr == &mons[PM_GREMLIN] && (in_pool || in_fountain) && rn2(3)) {
        if (split_mon(mon, nullptr)) {
            dryup(x, y);
        }
        if (in_pool) {
            water_damage(mon->inventory, false, false);
        }
        return false;
    }
    if (ptr == &mons[PM_IRON_GOLEM] && in_pool && !rn2(5)) {
        int dam = d(2, 6);
        if (seen) {
            pline("%sは錆びた．", Monnam(mon));
        }
        mon->hp -= dam;
        // The maximum drops only if it stays positive. With a maximum of 20 and damage of 8 it
        // becomes 12; with a maximum of 8 it is left as it is while the current points still fall.
        if (mon->hp_max > dam) {
            mon->hp_max -= dam;
        }
        if (mon->hp < 1) {
            mondead(mon);
            // mondead may bring the monster back by life saving or a return to its former shape,
            // so its hit points are read again before death is reported.
            if (mon->hp < 1) {
                return true;
            }
        }
        water_damage(mon->inventory, false, false);
        return false;
    }
    if (in_lava) {
        if (is_clinger(ptr) || ptr == &mons[PM_FIRE_ELEMENTAL] || ptr == &mons[PM_SALAMANDER]) {
            return false;
        }
        // Without fire resistance lava kills at once. With it the monster loses one point and is
        // moved away below, unless that was its last.
        if (!(mon->intrinsics & RESIST_FIRE)) {
            if (seen) {
                pline("%sは%sた．", Monnam(mon),
                      ptr == &mons[PM_WATER_ELEMENTAL] ? "沸騰し尽くし" : "燃えてカラカラになっ");
            }
            mondead(mon);
        } else {
            if (--mon->hp <= 0) {
                if (seen) {
                    pline("%sは炎に呑まれた．", Monnam(mon));
                }
                mondead(mon);
            } else if (seen) {
                pline("%sはちょっと焦げた．", Monnam(mon));
            }
        }
        // Reached by the fire-resistant and by those mondead brought back. The belongings burn
        // before the move, since fire_damage is given the lava square's position; without the move
        // the monster would still be standing in lava.
        if (mon->hp > 0) {
            (void)fire_damage(mon->inventory, false, false, mon->x, mon->y);
            (void)rloc(mon, false);
            return false;
        }
        return true;
    }
    if (in_pool) {
        // Clinging, swimming, amphibious and breathless monsters are at home here. The rest drown.
        if (is_clinger(ptr) || is_swimmer(ptr) || amphibious(ptr) || breathless(ptr)) {
            return false;
        }
        if (seen) {
            pline("%sは溺れた．", Monnam(mon));
        }
        if (u_swallowed() && mon == u.holder) {
            pline("%sは水流に沈み．あなたを吐き出した．", Monnam(mon));
        }
        mondead(mon);
        // A monster that survives drowning is moved away first, as it would otherwise still be in
        // the water at the next check.
        if (mon->hp > 0) {
            (void)rloc(mon, false);
            water_damage(mon->inventory, false, false);
            return false;
        }
        return true;
    }
    // An eel that gets here is out of water. It loses a point each time but is not brought below
    // 1, and it flees for a moment. The water level is exempt.
    if (ptr->mlet == S_EEL && !on_level(&u.level_now, &dungeon_topology.water_level)) {
        if (mon->hp > 1) {
            mon->hp--;
        }
        monflee(mon, 2, false, false);
    }
    return false;
}

// ---- the level's monster list -----------------------------------------------------------------

void dmonsfree() {
    int count = 0;
    // The walk keeps the address of the link and not the node, so unlinking works the same at the
    // head as in the middle. After a removal the link already names the next monster and must not
    // be advanced.
    for (monster **link = &level.monster_list; *link;) {
        monster *mon = *link;
        if (mon->hp <= 0) {
            *link = mon->next;
            free_monster_record(mon);
            count++;
        } else {
            link = &mon->next;
        }
    }
    // A mismatch means that a monster lost its hit points without passing through m_detach, or was
    // detached twice. It is reported, and the count starts afresh.
    if (count != pending_removals) {
        impossible("dmonsfree: %d removed doesn't match %d pending", count, pending_removals);
    }
    pending_removals = 0;
}

// Takes the monster off the grid and the list but does not free it: the caller now owns the
// record. A monster that is not listed is a fatal error.
void relmon(monster *mon) {
    if (!level.monster_list) {
        panic("relmon: no fmon available.");
    }
    // The square is cleared only if it really holds this monster, because another may have been
    // placed there, or this one may not be on the map, as a steed is not.
    if (isok(mon->x, mon->y) && level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    for (monster **link = &level.monster_list; *link; link = &(*link)->next) {
        if (*link == mon) {
            *link = mon->next;
            mon->next = nullptr;
            list_changes++;
            return;
        }
    }
    panic("relmon: mon not in list.");
}

// Puts a new record in the place of an old one and frees the old. The new record must already hold
// the copied fields, including position and inventory; this function redirects what refers to the
// monster by address: carried objects, grid, lights, timers, holder, steed and shop.
void replmon(monster *old_mon, monster *new_mon) {
    for (object *o = new_mon->inventory; o; o = o->next) {
        o->link.carrier = new_mon;
    }
    // Both records share the same object chain after the copy. Emptying the old one leaves the
    // objects with a single owner.
    old_mon->inventory = nullptr;
    relmon(old_mon);
    if (old_mon != u.steed) {
        place_monster(new_mon, new_mon->x, new_mon->y);
    }
    if (new_mon->worm_number) {
        place_wsegs(new_mon);
    }
    if (int range = emits_light(new_mon->form)) {
        // Light sources are found by the address of their monster, so the old entry has to go and
        // a new one be made.
        del_light_source(LS_MONSTER, old_mon);
        new_light_source(new_mon->x, new_mon->y, range, LS_MONSTER, new_mon);
    }
    // stop_timer gives the turn the timer was due, and the new one takes the turns remaining: due
    // at 1005 on turn 1000 means 5 more. An overdue timer gets 1.
    if (long due = stop_timer(TT_UNPOLY_MON, old_mon)) {
        (void)start_timer(std::max(1L, due - monstermoves), TIMER_MONSTER, TT_UNPOLY_MON, new_mon);
    }
    new_mon->next = level.monster_list;
    level.monster_list = new_mon;
    if (u.holder == old_mon) {
        u.holder = new_mon;
        flags.status_dirty = 1;
    }
    if (u.steed == old_mon) {
        u.steed = new_mon;
    }
    if (old_mon->is_shopkeeper) {
        replshk(old_mon, new_mon);
    }
    // From here on a pointer to the old record is invalid; the counter makes movemon look its next
    // monster up again by id.
    list_changes++;
    std::free(old_mon);
}

// Ends a monster's presence on the map while its record stays listed with zero hit points until
// dmonsfree. The species is passed separately because mondead may have changed the form since, and
// the light source belongs to the form in which it died.
void m_detach(monster *mon, const species *ptr) {
    mon_stop_timers(mon);
    if (mon->leashed) {
        m_unleash(mon, false);
    }
    mon->trapped = 0;
    mon->hp = 0;
    relobj(mon, 0, false);
    // Relies on the position still being set: the coordinates are kept after the square is
    // cleared, since the redraw, the hero's release and the pit filling below need them.
    if (isok(mon->x, mon->y) && level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    // counted for the end of the moves from here on, where nothing detaches it again: what
    // follows may wait on a --More--, and the save there frees it with the count
    pending_removals++;
    // the shop lets go of its keeper before anything is drawn or told (a redraw inside him, a
    // boulder filling his pit), each a moment a hang-up saves, when the dead keeper is freed
    if (mon->is_shopkeeper) {
        shkgone(mon);
    }
    if (emits_light(ptr)) {
        del_light_source(LS_MONSTER, mon);
    }
    if (mon->x) {
        newsym(mon->x, mon->y);
    }
    unstuck(mon);
    if (mon->x) {
        fill_pit(mon->x, mon->y);
    }
    if (mon->worm_number) {
        wormgone(mon);
    }
}

// Removes a monster without a death: no corpse, no death count and no life saving. Special objects
// are dropped first, then the rest of the pack and the gold are destroyed, so m_detach finds
// nothing more to leave on the floor.
void mongone(monster *mon) {
    mon->hp = 0;
    if (mon == u.steed) {
        dismount_steed(DISMOUNT_GENERIC);
    }
    mdrop_special_objs(mon);
    discard_minvent(mon);
    mon->gold = 0;
    m_detach(mon, mon->form);
}

void unstuck(monster *mon) {
    if (u.holder != mon) {
        return;
    }
    // the hero is let go before the screen is drawn again: the redraw may wait on a --More--, a
    // moment a hang-up saves, and a dying holder is freed by that save
    u.holder = nullptr;
    flags.status_dirty = 1;
    // A swallowed hero comes out on the monster's square. His position is set before the ball and
    // chain are put back and the map is drawn, as both depend on where he stands.
    if (u_swallowed()) {
        u.x = mon->x;
        u.y = mon->y;
        u.status_bits &= ~hero_state::engulfed;
        u.swallow_time = 0;
        if (uball) {
            placebc();
        }
        vision_full_recalc = 1;
        docrt();
    }
}

// Brings the monster beside the hero. A steed merely takes over his coordinates, as it has no grid
// square of its own, and when enexto finds no room the monster stays where it was.
void mnexto(monster *mon) {
    if (mon == u.steed) {
        mon->x = u.x;
        mon->y = u.y;
        return;
    }
    map_pos pos;
    if (enexto(&pos, u.x, u.y, mon->form)) {
        rloc_to(mon, pos.x, pos.y);
    }
}

// Moves a monster to the square or as near as possible. The result is 1 only if another monster
// stood there and ended up elsewhere; 0 covers success without displacement, already being there,
// and finding no place.
int mnearto(monster *mon, int x, int y, bool move_other) {
    if (mon->x == x && mon->y == y) {
        return 0;
    }
    monster *other = nullptr;
    if (move_other) {
        other = level.monster_grid[x][y];
        if (other && other->buried) {
            other = nullptr;
        }
        if (other) {
            if (other->worm_number) {
                // The occupant is lifted off the grid before goodpos is asked, otherwise the
                // square would count as taken. If no place is found it is put back, tail included.
                remove_worm(other);
            } else {
                level.monster_grid[x][y] = nullptr;
            }
        }
    }
    map_pos target = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
    if (!goodpos(x, y, mon, 0) && !enexto(&target, x, y, mon->form)) {
        if (other) {
            place_monster(other, x, y);
            if (other->worm_number) {
                place_wsegs(other);
            }
        }
        return 0;
    }
    rloc_to(mon, target.x, target.y);
    if (other) {
        // The square now belongs to the newcomer. With its position zeroed the displaced monster
        // is not taken to be there already, and passing false for move_other stops the recursion
        // after one step.
        other->x = 0;
        other->y = 0;
        (void)mnearto(other, x, y, false);
        return (other->x != x || other->y != y) ? 1 : 0;
    }
    return 0;
}

object *mlifesaver(monster *mon) {
    // Golems, the undead and other nonliving monsters get no benefit from the amulet, even when
    // they wear it.
    if (nonliving(mon->form)) {
        return nullptr;
    }
    object *amulet = which_armor(mon, WORN_AMULET);
    return amulet && amulet->kind == AMULET_OF_LIFE_SAVING ? amulet : nullptr;
}

// Settles a death through the hit points: without a working amulet they become 0, with one they
// are restored to the maximum. Callers must read them afterwards to learn whether the monster
// lives.
void lifesaved_monster(monster *mon) {
    object *lifesave = mlifesaver(mon);
    if (!lifesave) {
        mon->hp = 0;
        return;
    }
    bool shown = pos_in_sight(mon->x, mon->y) || (u_swallowed() && u.holder == mon);
    if (shown) {
        pline("しかし．．．");
        pline("%sのメダリオンが輝きはじめた！", Monnam(mon));
        discover_object(AMULET_OF_LIFE_SAVING, true, true);
        if (attacktype(mon->form, ATTACK_EXPLODE) || attacktype(mon->form, ATTACK_EXPLODE_DEATH)) {
            pline("%sは再構成された！", Monnam(mon));
        } else {
            pline("%sはとても気分がよさそうだ！", Monnam(mon));
        }
        pline_The("メダリオンはこなごなにくだけてしまった！");
    }
    m_useup(mon, lifesave);
    mon->can_move = 1;
    mon->frozen_timer = 0;
    if (mon->tameness && !mon->is_minion) {
        wary_dog(mon, false);
    }
    // A drained maximum of zero or less would make the revived monster dead again at once, so it
    // gets 10.
    if (mon->hp_max <= 0) {
        mon->hp_max = 10;
    }
    mon->hp = mon->hp_max;
    // The amulet is spent in vain if the species has been genocided.
    if (mvitals[monsndx(mon->form)].mvflags & VITALS_GENOCIDED) {
        if (shown) {
            pline("しかし%sは虐殺されている．．．", mon_nam(mon));
        }
        mon->hp = 0;
    }
}

// ---- candidate squares ------------------------------------------------------------------------

bool monnear(monster *mon, int x, int y) {
    // Squared distances 0, 1 and 2 are the own square, the four straight neighbours and the four
    // diagonal ones. A grid bug does not reach diagonally, so 2 is refused for it.
    int distance = dist2(mon->x, mon->y, x, y);
    if (distance == 2 && mon->form == &mons[PM_GRID_BUG]) {
        return false;
    }
    return distance < 3;
}

namespace {

bool wielded_skill_is(const object *obj, int skill) {
    return obj && (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           objects[obj->kind].skill == skill;
}

bool carries(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind == kind) {
            return true;
        }
    }
    return false;
}

// Two monsters who fight on sight whatever their orders.
bool natural_enemies(const species *a, const species *b) {
    return (a == &mons[PM_PURPLE_WORM] && b == &mons[PM_SHRIEKER]) || (is_elf(a) && is_orc(b)) ||
           (is_orc(a) && is_elf(b)) || (a->mlet == S_ANGEL && is_demon(b)) ||
           (is_demon(a) && b->mlet == S_ANGEL) ||
           (a == &mons[PM_WOODCHUCK] && b == &mons[PM_ORACLE]);
}

// Whether the trap could do something to this monster. If not, the square is offered as though no
// trap lay there, even when the monster has seen that kind before.
bool trap_concerns(monster *mon, const trap *t) {
    const species *p = mon->form;
    switch (t->kind) {
    case RUST_TRAP:
        return p == &mons[PM_FLAMING_SPHERE] || p == &mons[PM_IRON_GOLEM];
    case STATUE_TRAP:
        return false;
    case PIT:
    case SPIKED_PIT:
    case HOLE:
    case TRAPDOOR:
        // Flyers and clingers pass over pits and holes, except in Sokoban, where these concern
        // every monster.
        return !(is_flyer(p) || p->mlet == S_EYE || is_clinger(p)) || In_sokoban(&u.level_now);
    case SLP_GAS_TRAP:
        return !(mon->intrinsics & RESIST_SLEEP);
    case BEAR_TRAP:
        return !(p->msize <= SIZE_SMALL || amorphous(p) || is_flyer(p));
    case FIRE_TRAP:
        return !(mon->intrinsics & RESIST_FIRE);
    case SQKY_BOARD:
        return !is_flyer(p);
    case WEB:
        return !(amorphous(p) || p == &mons[PM_CAVE_SPIDER] || p == &mons[PM_RECLUSE_SPIDER] ||
                 p == &mons[PM_PHASE_SPIDER] || p == &mons[PM_WERESPIDER] ||
                 p == &mons[PM_BARKING_SPIDER] || p == &mons[PM_GIANT_SPIDER]);
    default:
        return true;
    }
}

// What the monster's body lets it cross, the same for every square around it.
struct candidate_body {
    bool wantpool, poolok, lavaok, thrudoor, rockok, treeok, sees_hero, displaced;
    bool in_doorway; // its own square is an existing door: no diagonal out of it
    bool grid_bug;   // moves only along the axes
    bool bulky;      // too big or too laden to squeeze diagonally between two rocks
};

// An existing door, neither broken nor an empty doorway.
bool real_door(const map_cell &c) {
    return IS_DOOR(c.terrain) && (c.info & 0x1e);
}

candidate_body body_of(monster *mon, long flag) {
    const species *mdat = mon->form;
    candidate_body b{};
    // Eels want water and are therefore left out of the swimmers, for whom water is merely
    // allowed. ground_admits combines the two values.
    b.wantpool = mdat->mlet == S_EEL;
    b.poolok = is_flyer(mdat) || is_clinger(mdat) || (is_swimmer(mdat) && !b.wantpool);
    b.lavaok = is_flyer(mdat) || is_clinger(mdat) || mdat == &mons[PM_FIRE_ELEMENTAL] ||
               mdat == &mons[PM_SALAMANDER];
    b.thrudoor = (flag & (ALLOW_WALL | BUSTDOOR)) != 0;
    if (flag & ALLOW_DIG) {
        // Three cases: a species that digs with its body gets through rock and trees; one stuck
        // with a cursed tool in hand can use just that tool; another may switch to a digging tool
        // it carries, unless a shield is worn.
        if (!needspick(mdat)) {
            b.rockok = b.treeok = true;
        } else if (mon->wielded && mon->wielded->cursed && !mon->weapon_check) {
            b.rockok = wielded_skill_is(mon->wielded, skill::pick_axe);
            b.treeok = mon->wielded->class_code == WEAPON_CLASS &&
                       objects[mon->wielded->kind].skill == skill::axe;
        } else {
            bool shield = which_armor(mon, WORN_SHIELD) != nullptr;
            b.rockok = (carries(mon, PICK_AXE) || carries(mon, DWARVISH_MATTOCK)) && !shield;
            b.treeok = (carries(mon, AXE) || carries(mon, BATTLE_AXE)) && !shield;
        }
        // A monster able to dig through rock or wood is not stopped by a closed or locked door
        // either.
        b.thrudoor |= b.rockok || b.treeok;
    }
    b.sees_hero = mon->can_see && (!hero_invisible() || perceives(mdat));
    b.displaced = u_has(prop::displaced);
    b.in_doorway = real_door(level.cells[mon->x][mon->y]);
    b.grid_bug = mdat == &mons[PM_GRID_BUG];
    b.bulky = mdat->msize > SIZE_HUMAN || curr_mon_load(mon) > 600;
    return b;
}

// One search of the squares around a monster: who looks, with what body and permissions, from
// where, and the candidates accepted so far.
struct candidate_search {
    monster *mon;
    candidate_body body;
    long nflag; // the permissions of this try
    int x, y;   // the monster's own square
    map_pos *poss;
    long *info;
    int cnt;
};

// One of the eight squares around the monster.
struct neighbour {
    int x, y;
    bool diagonal;
};

// Whether the ground of the neighbour lets the monster in: rock, bars, doors, the diagonal out
// of or into a doorway, water and lava.
[[gnu::always_inline]] inline bool ground_admits(const candidate_search &s, const neighbour &n) {
    const species *mdat = s.mon->form;
    const candidate_body &b = s.body;
    const long nflag = s.nflag;
    const bool diagonal = n.diagonal;
    const int nx = n.x, ny = n.y;
    const map_cell &cell = level.cells[nx][ny];
    int ntyp = cell.terrain;
    // past the door come the open grounds: no rock, bars, door, water or lava to weigh
    if (ntyp > TER_DOOR) {
        return !(diagonal && (b.grid_bug || b.in_doorway)) && (!b.wantpool || b.poolok);
    }
    if (IS_ROCK(ntyp)) {
        // Rock needs either the right to walk through walls or a fitting tool, and the square must
        // allow it too. Plain stone on an arboreal level counts as wood and needs an axe, not a
        // pick.
        bool pass = (nflag & ALLOW_WALL) && may_passwall(nx, ny);
        bool tree_like = ntyp == TER_TREE || (ntyp == TER_STONE && level.flags.arboreal);
        bool dig = (tree_like ? b.treeok : b.rockok) && may_dig(nx, ny);
        if (!pass && !dig) {
            return false;
        }
    }
    if (ntyp == TER_IRON_BARS && !(nflag & ALLOW_BARS)) {
        return false;
    }
    if (IS_DOOR(ntyp)) {
        bool closed = cell.info & D_CLOSED, locked = cell.info & D_LOCKED;
        // A locked artifact door stops even amorphous monsters and door breakers, and permission
        // to unlock does not help. A merely closed one asks for OPENDOOR.
        if (artifact_door(nx, ny)) {
            if ((closed && !(nflag & OPENDOOR)) || locked) {
                return false;
            }
        } else if (!amorphous(mdat) && !b.thrudoor &&
                   ((closed && !(nflag & OPENDOOR)) || (locked && !(nflag & UNLOCKDOOR)))) {
            return false;
        }
    }
    // No diagonal step leads into or out of an existing door, and a grid bug makes none at all.
    if (diagonal && (b.grid_bug || real_door(cell) || b.in_doorway)) {
        return false;
    }
    bool water = is_pool(nx, ny);
    // Water must match the wish for it unless the monster copes with both. An eel with wantpool
    // set refuses dry squares, and a walker without poolok refuses wet ones.
    return (water == b.wantpool || b.poolok) && (!is_lava(nx, ny) || b.lavaok);
}

// The permissions that the neighbour needs of the monster, from what stands and lies there and
// where the hero is, into `here`; false when the flags do not grant one of them.
[[gnu::always_inline]] inline bool square_permissions(const candidate_search &s, const neighbour &n,
                                                      long &here) {
    monster *mon = s.mon;
    const species *mdat = mon->form;
    const candidate_body &b = s.body;
    const long nflag = s.nflag;
    const bool diagonal = n.diagonal;
    const int x = s.x, y = s.y, nx = n.x, ny = n.y;
    here = 0;
    int checkx = nx, checky = ny;
    // A monster that sees a displaced hero and steps towards his image is tested for scary things
    // at his real square instead.
    if (b.displaced && b.sees_hero && nx == mon->believed_x && ny == mon->believed_y) {
        checkx = u.x;
        checky = u.y;
    }
    if ((level.object_grid[nx][ny] || b.displaced) && onscary(checkx, checky, mon)) {
        if (!(nflag & ALLOW_SSM)) {
            return false;
        }
        here |= ALLOW_SSM;
    }
    bool hero_sq = nx == u.x && ny == u.y;
    if (hero_sq || (nx == mon->believed_x && ny == mon->believed_y)) {
        if (hero_sq) {
            // Looking at the hero's true square corrects the monster's belief about where he is,
            // so this test has a side effect and must run only for squares it could enter.
            mon->believed_x = u.x;
            mon->believed_y = u.y;
        }
        if (!(nflag & ALLOW_U)) {
            return false;
        }
        here |= ALLOW_U;
    } else if (monster *other = level.monster_grid[nx][ny]; other && !other->buried) {
        long mmflag = nflag;
        // Natural enemies get permission to attack for this one square, even a pet among them,
        // without changing the flags of the whole search.
        if (natural_enemies(mdat, other->form)) {
            mmflag |= ALLOW_M | ALLOW_TM;
        }
        if (!(mmflag & ALLOW_M)) {
            return false;
        }
        here |= ALLOW_M;
        if (other->tameness) {
            if (!(mmflag & ALLOW_TM)) {
                return false;
            }
            here |= ALLOW_TM;
        }
    }
    // The sanctuary matters only when stepping in from outside the temple; a monster already
    // inside moves about freely.
    if (!hero_sq && level.flags.has_temple && *in_rooms(nx, ny, RM_TEMPLE) &&
        !*in_rooms(x, y, RM_TEMPLE) && in_your_sanctuary(nullptr, nx, ny)) {
        if (!(nflag & ALLOW_SANCT)) {
            return false;
        }
        here |= ALLOW_SANCT;
    }
    if (level.object_grid[nx][ny]) {
        if (sobj_at(CLOVE_OF_GARLIC, nx, ny)) {
            if (nflag & NOGARLIC) {
                return false;
            }
            here |= NOGARLIC;
        }
        if (sobj_at(BOULDER, nx, ny)) {
            if (!(nflag & ALLOW_ROCK)) {
                return false;
            }
            here |= ALLOW_ROCK;
        }
    }
    // With NOTONL set, squares in line with the hero are refused. Without it they are accepted and
    // marked, so the caller can still weigh them.
    if (b.sees_hero && online2(nx, ny, u.x, u.y)) {
        if (nflag & NOTONL) {
            return false;
        }
        here |= NOTONL;
    }
    // the body before the rock: it is the cheaper test, and neither changes anything
    if (diagonal && b.bulky && bad_rock(mon, x, ny) && bad_rock(mon, nx, y)) {
        return false;
    }
    if (trap *t = ftrap ? t_at(nx, ny) : nullptr) {
        if (t->kind == NO_TRAP || t->kind >= TRAPNUM) {
            impossible("A monster looked at a very strange trap of type %d.", int(t->kind));
            return false;
        }
        if (trap_concerns(mon, t)) {
            // Bit kind - 1 of traps_seen records the kinds the monster knows: kind 3 is bit 2,
            // value 4. A known kind is refused without ALLOW_TRAPS; an unknown one is accepted but
            // still marked for the caller.
            if (!(nflag & ALLOW_TRAPS) && (mon->traps_seen & (1u << (t->kind - 1)))) {
                return false;
            }
            here |= ALLOW_TRAPS;
        }
    }
    return true;
}

// One of the eight squares around, at (dx, dy) from the monster.
[[gnu::always_inline]] inline void consider_square(candidate_search &s, int dx, int dy) {
    const neighbour n{s.x + dx, s.y + dy, dx != 0 && dy != 0};
    if (n.x < 1 || n.x > COLNO - 1 || n.y < 0 || n.y > ROWNO - 1) {
        return;
    }
    long here = 0;
    // the ground first: the permission tests may move where the monster believes the hero is,
    // and only for a square it could enter
    if (!ground_admits(s, n) || !square_permissions(s, n, here)) {
        return;
    }
    s.poss[s.cnt] = {static_cast<int8_t>(n.x), static_cast<int8_t>(n.y)};
    s.info[s.cnt] = here;
    s.cnt++;
}

// The eight squares around, column by column from the west: the order in which the candidates
// are listed decides among equally good squares and how many numbers the choice draws. They are
// weighed in a loop: one small body runs faster than eight copies of it.
constexpr int8_t neighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                     {0, 1},   {1, -1}, {1, 0},  {1, 1}};

} // namespace

// Fills poss and info in step and returns how many squares were accepted. Both arrays must have
// room for eight entries. Each info value tells which permissions that square would use, so the
// caller knows whether a step is a move, an attack or a risk.
int mfndpos(monster *mon, map_pos *poss, long *info, long flag) {
    candidate_search s{mon, body_of(mon, flag), flag, mon->x, mon->y, poss, info, 0};
    for (;;) {
        s.cnt = 0;
        s.nflag = flag;
        // A confused monster is allowed everything and no longer avoids the hero's line; a blind
        // one does not notice scary things. Both are worked out from the original flags on each
        // try.
        if (mon->confused) {
            s.nflag |= ALLOW_ALL;
            s.nflag &= ~NOTONL;
        }
        if (!mon->can_see) {
            s.nflag |= ALLOW_SSM;
        }
        for (const auto &d : neighbours) {
            consider_square(s, d[0], d[1]);
        }
        // an eel stranded on dry land looks again for any square at all
        if (!s.cnt && s.body.wantpool && !is_pool(s.x, s.y)) {
            // Clearing wantpool lets dry squares pass and also makes this condition false, so the
            // search is repeated at most once.
            s.body.wantpool = false;
            continue;
        }
        return s.cnt;
    }
}

// ---- eating and picking up -------------------------------------------------------------------

namespace {

bool petrifier_corpse(const object *obj) {
    int pm = obj->species;
    return obj->kind == CORPSE &&
           (pm == PM_COCKATRICE || pm == PM_BASILISK || pm == PM_CHICKATRICE || pm == PM_ASPHYNX);
}

bool resists_stoning(monster *mon) {
    return ((mon->form->mresists | mon->intrinsics) & RESIST_STONING) != 0;
}

// What the hero is told of an object the monster takes: its full name up close.
const char *seen_name(monster *mon, object *obj) {
    return dist2(u.x, u.y, mon->x, mon->y) <= 5 ? doname(obj) : distant_name(obj, doname);
}

} // namespace

// Boulders weigh nothing for species that throw them; can_carry likewise lets such a species take
// a boulder without looking at the load.
int curr_mon_load(monster *mon) {
    bool rocks_free = (mon->form->flags2 & NATURE_THROWS_BOULDERS) != 0;
    int load = 0;
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind == BOULDER && rocks_free) {
            continue;
        }
        load += static_cast<int>(o->total_weight);
    }
    return load;
}

int max_mon_load(monster *mon) {
    const species *ptr = mon->form;
    bool strong = (ptr->flags2 & NATURE_STRONG) != 0;
    long load = 0;
    // A bodiless weight falls back on size. Otherwise the limit is 1000 for strong species up to
    // weight 1450 and proportional beyond or for the weak: a strong 2900 carries 2000, a weak 725
    // gets 500, halved to 250. The result is at least 1.
    if (!ptr->cwt) {
        load = 500L * ptr->msize;
    } else if (strong && ptr->cwt <= 1450) {
        load = 1000;
    } else {
        load = 1000L * ptr->cwt / 1450;
    }
    if (!strong) {
        load /= 2;
    }
    return load < 1 ? 1 : static_cast<int>(load);
}

// The order of the tests matters. Bodily limits, deadly corpses and silver come first and bind
// shopkeepers too; the shopkeeper's yes then comes before the refusal for peaceful monsters, and
// weight is judged last.
bool can_carry(monster *mon, object *obj) {
    const species *ptr = mon->form;
    if (ptr->flags1 & BODY_CANNOT_PICK_UP) {
        return false;
    }
    // Gloves or resistance to stoning make a petrifying corpse harmless to carry.
    if (petrifier_corpse(obj) && !which_armor(mon, WORN_GLOVES) && !resists_stoning(mon)) {
        return false;
    }
    if (obj->kind == CORPSE &&
        (obj->species == PM_DEATH || obj->species == PM_PESTILENCE || obj->species == PM_FAMINE)) {
        return false;
    }
    // Monsters that hate silver refuse it, with one exception: a covetous one may still take the
    // Bell of Opening.
    if (objects_material(obj->kind) == MAT_SILVER && hates_silver(ptr) &&
        !(obj->kind == BELL_OF_OPENING && (ptr->flags3 & HABIT_COVETOUS))) {
        return false;
    }
    if (mon == u.steed) {
        return false;
    }
    if (mon->is_shopkeeper) {
        return true;
    }
    if (mon->peaceful && !mon->tameness) {
        return false;
    }
    if (obj->kind == BOULDER && (ptr->flags2 & NATURE_THROWS_BOULDERS)) {
        return true;
    }
    if (ptr->mlet == S_NYMPH) {
        return obj->class_code != ROCK_CLASS;
    }
    return curr_mon_load(mon) + static_cast<int>(obj->total_weight) <= max_mon_load(mon);
}

int meatcorpse(monster *mon) {
    if (mon->tameness) {
        return 0;
    }
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = o->link.next_here) {
        // Only corpses at least 50 turns old are eaten: one with age 100 becomes a meal from turn
        // 150. One corpse is consumed per call, and 0 means that nothing suited.
        if (o->kind != CORPSE || o->age + 50 > monstermoves) {
            continue;
        }
        if (pos_in_sight(mon->x, mon->y) && flags.verbose) {
            char name[MONNAM_BUFSZ];
            std::snprintf(name, sizeof name, "%s", Monnam(mon));
            pline("%sは%sを食べている！", name, distant_name(o, doname));
        } else if (flags.sound && flags.verbose) {
            You("何かをむさぼり食らう恐ろしい音を聞いた！");
        }
        mon->eating_timer = 2;
        delobj(o);
        newsym(mon->x, mon->y);
        return 1;
    }
    return 0;
}

// Returns 0 when nothing was eaten, 1 after a meal and 2 when the meal killed the monster; after 2
// the caller must not let it act any more. One object is eaten per call.
int meatmetal(monster *mon) {
    if (mon->tameness) {
        return 0; // a pet's meals are its own
    }
    const bool rusty = mon->form == &mons[PM_RUST_MONSTER];
    object *next = nullptr;
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = next) {
        next = o->link.next_here;
        int mat = objects_material(o->kind);
        // A rust monster eats iron only. The others accept the run of materials from MAT_IRON to
        // MAT_MITHRIL, which depends on the order of the material codes.
        if (rusty ? mat != MAT_IRON : (mat < MAT_IRON || mat > MAT_MITHRIL)) {
            continue;
        }
        if (obj_resists(o, 5, 95) || !touch_artifact(o, mon)) {
            continue;
        }
        const bool shown = pos_in_sight(mon->x, mon->y) && flags.verbose;
        char name[MONNAM_BUFSZ];
        std::snprintf(name, sizeof name, "%s", Monnam(mon));
        if (rusty && o->proofed) {
            // the proofing is what it cannot stomach: it bites the proofing off and gives up
            if (shown) {
                pline("%sは%sを食べている！", name, distant_name(o, doname));
            }
            o->proofed = 0;
            mon->stunned = 1;
            if (can_see_monster(mon) && flags.verbose) {
                pline("%sは%sをペッと吐き出した！", name, distant_name(o, doname));
            }
            continue;
        }
        if (o->kind == AMULET_OF_STRANGULATION || o->kind == RIN_SLOW_DIGESTION) {
            continue;
        }
        if (shown) {
            pline("%sは%sを食べている！", name, distant_name(o, doname));
        } else if (flags.sound && flags.verbose) {
            You_hear("バリバリと食べる音を聞いた．");
        }
        // Chewing takes half the object's weight plus one turn, so a weight of 30 keeps it busy
        // for 16. Healing uses the listed weight of the kind and stops at the maximum.
        mon->eating_timer = static_cast<int32_t>(o->total_weight / 2u + 1u);
        if (mon->hp < mon->hp_max) {
            mon->hp = std::min(mon->hp + static_cast<int>(objects[o->kind].weight), mon->hp_max);
        }
        // The punishment is lifted before the ball is destroyed, so the hero is not left chained
        // to an object that no longer exists.
        if (o == uball) {
            unpunish();
            delobj(o);
        } else if (o == uchain) {
            unpunish(); // the chain goes with the punishment
        } else {
            const bool food = o->kind == CORPSE || o->kind == EGG || o->kind == TIN;
            // The species is read before delobj, since the object cannot be looked at afterwards.
            // Other kinds of object get NON_PM and trigger no effect.
            const int pm = food ? o->species : NON_PM;
            const bool poly = pm == PM_CHAMELEON, grow = pm == PM_WRAITH, heal = pm == PM_NURSE;
            const bool stone = pm == PM_COCKATRICE || pm == PM_CHICKATRICE || pm == PM_BASILISK ||
                               pm == PM_ASPHYNX || pm == PM_MEDUSA;
            delobj(o);
            // the square is remembered without it before a word of what the meal does waits
            newsym(mon->x, mon->y);
            if (poly) {
                (void)mon_spec_poly(mon, nullptr, 0, false, shown, false, false);
            } else if (grow) {
                if (grow_up(mon, nullptr) == nullptr) {
                    return 2;
                }
            } else if (stone) {
                // A golem-like eater turns to stone golem form instead of dying; one without
                // stoning resistance becomes a statue, which is reported as 2.
                if (poly_when_stoned(mon->form)) {
                    mon_to_stone(mon);
                } else if (!(mon->intrinsics & RESIST_STONING)) {
                    if (can_see_monster(mon)) {
                        pline("%sは石になった！", name);
                    }
                    monstone(mon);
                    return 2;
                }
            } else if (heal) {
                mon->hp = mon->hp_max;
            }
        }
        if (rnd(25) <= 2) {
            (void)mksobj_at(ROCK, mon->x, mon->y, true, false);
        }
        newsym(mon->x, mon->y);
        return 1;
    }
    return 0;
}

int meatobj(monster *mon) {
    if (mon->tameness) {
        return 0;
    }
    int ate = 0, engulfed = 0;
    // (its square, kept: growing up may kill it)
    const int x = mon->x, y = mon->y;
    char engulf_text[OBJ_NAME_BUFSZ + MONNAM_BUFSZ] = "";
    object *next = nullptr;
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = next) {
        next = o->link.next_here;
        bool seen = pos_in_sight(mon->x, mon->y);
        // Materials below MAT_BONE are the edible, organic ones. What is not edible or resists is
        // swallowed whole further down, apart from rocks and the hero's ball and chain.
        if (objects_material(o->kind) < MAT_BONE && !obj_resists(o, 5, 95) &&
            touch_artifact(o, mon)) {
            if ((petrifier_corpse(o) && !resists_stoning(mon)) ||
                o->kind == AMULET_OF_STRANGULATION || o->kind == RIN_SLOW_DIGESTION) {
                continue;
            }
            ate++;
            if (seen && flags.verbose) {
                char name[MONNAM_BUFSZ];
                std::snprintf(name, sizeof name, "%s", Monnam(mon));
                pline("%sは%sを食べている！", name, distant_name(o, doname));
            } else if (flags.sound && flags.verbose) {
                You_hear("ごくんと飲み込む音を聞いた．");
            }
            if (mon->hp < mon->hp_max) {
                mon->hp += objects[o->kind].weight;
                if (mon->hp > mon->hp_max) {
                    mon->hp = mon->hp_max;
                }
            }
            // A medical kit is digested with its contents. From another container the objects pass
            // into the eater's pack before the container is deleted.
            if (o->kind == MEDICAL_KIT) {
                delete_contents(o);
            } else {
                while (object *inside = o->contents) {
                    obj_extract_self(inside);
                    if (o->kind == ICE_BOX && inside->kind == CORPSE) {
                        // Inside an ice box the age field holds an elapsed age; taken out, it
                        // becomes a date again. With 30 stored on turn 1000 it is set to 970, and
                        // decay is started anew.
                        inside->age = monstermoves - inside->age;
                        start_corpse_timeout(inside);
                    }
                    (void)mpickobj(mon, inside);
                }
            }
            bool food = o->kind == CORPSE || o->kind == EGG || o->kind == TIN;
            bool died_growing = false;
            if (food && o->species == PM_CHAMELEON) {
                (void)mon_spec_poly(mon, nullptr, 0, false, seen && flags.verbose, false, false);
            } else if (food && o->species == PM_WRAITH) {
                died_growing = grow_up(mon, nullptr) == nullptr;
            } else if (food && o->species == PM_NURSE) {
                mon->hp = mon->hp_max;
            }
            delobj(o);
            // the square is remembered without it before the next word can wait on a key
            newsym(x, y);
            // Only the gelatinous cube goes on through the whole pile; another eater stops after
            // one object, with 2 if growing up killed it.
            if (mon->form != &mons[PM_GELATINOUS_CUBE]) {
                return died_growing ? 2 : 1;
            }
        } else if (o->class_code != ROCK_CLASS && o != uball && o != uchain) {
            engulfed++;
            char name[MONNAM_BUFSZ];
            std::snprintf(name, sizeof name, "%s", Monnam(mon));
            // The first swallowed object is named. From the second on a general sentence replaces
            // it, so the loop ends in a single message however much is taken in.
            if (engulfed == 1) {
                std::snprintf(engulf_text, sizeof engulf_text, "%sは%sを飲み込んだ．", name,
                              distant_name(o, doname));
            } else if (engulfed == 2) {
                std::snprintf(engulf_text, sizeof engulf_text, "%sはいくつかの物を飲み込んだ．",
                              name);
            }
            obj_extract_self(o);
            (void)mpickobj(mon, o);
            // seen or not, the cube's square is remembered as it now lies, as a deleted meal's
            // is: the word of what it swallowed can wait on a key, and a hang-up there saves
            // that memory
            newsym(mon->x, mon->y);
        } else if (mon->invisible) {
            newsym(mon->x, mon->y);
        }
    }
    if (engulfed) {
        if (pos_in_sight(mon->x, mon->y) && flags.verbose) {
            pline("%s", engulf_text);
        } else if (flags.sound && flags.verbose) {
            You_hear("ズルズルという音を聞いた．");
        }
    }
    return (ate || engulfed) ? 1 : 0;
}

void mpickgold(monster *mon) {
    object *gold = g_at(mon->x, mon->y);
    if (!gold) {
        return;
    }
    bool golden = objects_material(gold->kind) == MAT_GOLD;
    mon->gold += gold->quantity;
    delobj(gold);
    if (pos_in_sight(mon->x, mon->y)) {
        if (flags.verbose && !mon->is_guard) {
            pline("%sは%sを拾った．", Monnam(mon), golden ? "金貨" : "お金");
        }
        newsym(mon->x, mon->y);
    }
}

// Takes the first object on the square that is wanted and can be carried, then returns true, so
// one call picks up one stack. Without a class list searches_for_item decides what is wanted. A
// shopkeeper in his own shop takes nothing.
bool mpickstuff(monster *mon, const char *classes) {
    if (mon->is_shopkeeper && inhishop(mon)) {
        return false;
    }
    bool sees_invisible = (mon->form->flags1 & BODY_SEES_INVISIBLE) != 0;
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = o->link.next_here) {
        bool wanted =
            classes ? std::strchr(classes, o->class_code) != nullptr : searches_for_item(mon, o);
        if (!wanted) {
            continue;
        }
        // Corpses are passed over except by nymphs, unless they petrify, are acidic or come from a
        // lizard.
        if (o->kind == CORPSE && mon->form->mlet != S_NYMPH && !petrifier_corpse(o) &&
            o->species != PM_LIZARD &&
            !(o->species >= 0 && o->species < NUM_SPECIES &&
              (mons[o->species].flags1 & BODY_ACIDIC))) {
            continue;
        }
        if (!touch_artifact(o, mon) || !can_carry(mon, o) || is_pool(mon->x, mon->y) ||
            (o->invisible && !sees_invisible)) {
            continue;
        }
        if (pos_in_sight(mon->x, mon->y) && flags.verbose) {
            char name[MONNAM_BUFSZ];
            std::snprintf(name, sizeof name, "%s", Monnam(mon));
            pline("%sは%sを拾った．", name, seen_name(mon, o));
        }
        obj_extract_self(o);
        // A boulder blocks sight, so the square is opened again once the boulder has left it.
        if (o->kind == BOULDER) {
            unblock_point(mon->x, mon->y);
        }
        (void)mpickobj(mon, o);
        // the floor is remembered without it before a word of what the monster puts on can
        // wait on a key; its look once dressed is drawn after
        newsym(mon->x, mon->y);
        m_dowear(mon, false);
        newsym(mon->x, mon->y);
        return true;
    }
    return false;
}

// ---- waking, anger and poison -----------------------------------------------------------------

namespace {

const char *const poiseff[NUM_ATTRS] = {"とても衰弱した",   "頭に血がのぼった",
                                        "判断力を失った",   "思うように動けない",
                                        "とても気分が悪い", "じんましんがあらわれた"};

} // namespace

void poisontell(int typ) {
    You("%s．", poiseff[typ]);
}

void poisoned(const char *reason, int typ, const char *pkiller, int fatal) {
    bool thrown_weapon = fatal < 0;
    // A negative value marks a thrown weapon and widens the draw by 20. With 10 the lethal result
    // 0 comes up 1 time in 10, with -10 only 1 time in 30.
    if (thrown_weapon) {
        fatal = -fatal;
    }
    bool blast = std::strcmp(reason, "blast") == 0 || std::strcmp(reason, "風") == 0 ||
                 std::strcmp(reason, "息") == 0;
    if (!blast && !thrown_weapon) {
        pline("%sは毒におかされている！", reason);
    }
    // the property or the hero's own monster record spares him, not his form's species
    if (u_has(prop::poison_resistance) || (youmonst.intrinsics & RESIST_POISON)) {
        if (blast) {
            shieldeff(u.x, u.y);
        }
        pline("毒は効かなかったようだ．");
        return;
    }
    int i = rn2(fatal + 20 * (thrown_weapon ? 1 : 0));
    // Charisma poison does not kill outright: its 0 falls through to the attribute loss. That loss
    // is 1 for a thrown weapon and 3 to 5 otherwise.
    if (i == 0 && typ != A_CHA) {
        if (u_invulnerable()) {
            You("傷つかない！");
        } else {
            u.hp = -1;
            pline("毒は致死量だった．．．");
        }
    } else if (i <= 5) {
        if (adjattrib(typ, thrown_weapon ? -1 : -(3 + rn2(3)), 1)) {
            You("%s！", poiseff[typ]);
        }
    } else {
        // Results above 5 cost hit points, 1 to 6 for a thrown weapon and 6 to 15 otherwise.
        // Halving rounds up, so at least one point is lost.
        int dam = thrown_weapon ? rnd(6) : 6 + rn2(10);
        if (hero_half_physical_damage()) {
            dam = (dam + 1) / 2;
        }
        static char cause[MONNAM_BUFSZ];
        std::snprintf(cause, sizeof cause, "%sの攻撃で", pkiller);
        losehp(dam, cause, KILLED_BY_AN);
    }
    // Shared by the lethal draw, which set -1 above, and by ordinary damage that used up the last
    // points.
    if (u.hp <= 0) {
        killer_format = KILLED_BY_AN;
        killer = pkiller;
        done(POISONING);
    }
    (void)encumber_msg();
}

void m_respond(monster *mon) {
    if (mon->form->sound == SOUND_SHRIEK) {
        if (flags.sound) {
            pline("%sは金切り声をあげた．", Monnam(mon));
            stop_occupation();
        }
        if (!rn2(8)) {
            (void)makemon(nullptr, 0, 0, 0);
        }
        aggravate();
    }
    if (mon->form == &mons[PM_MEDUSA]) {
        // Only the first gaze in Medusa's attack list is used, so one response gives one gaze.
        for (const attack_entry &a : mon->form->mattk) {
            if (a.kind == ATTACK_GAZE) {
                (void)gazemu(mon, &a);
                break;
            }
        }
    }
}

void wake_nearby() {
    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        // The reach is a squared distance growing with the hero's level: at level 5 it is 100, so
        // monsters less than 10 squares away wake.
        if (mon->hp <= 0 || dist2(u.x, u.y, mon->x, mon->y) >= u.exp_level * 20) {
            continue;
        }
        mon->asleep = 0;
        // Minions use the extension for other data, so only a real pet of sufficient extension
        // length gets the time written.
        if (mon->tameness && !mon->is_minion && mon->extension_length >= PET_EXTENSION_LEN) {
            // as if whistled for: the pet extension's whistle time
            int32_t now = moves;
            std::memcpy(mon_extension(mon) + 12, &now, sizeof now);
        }
    }
}

// The distance is squared, and 0 stands for the whole level.
void wake_nearto(int x, int y, int distance) {
    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        if (mon->hp > 0 && mon->asleep &&
            (distance == 0 || dist2(mon->x, mon->y, x, y) < distance)) {
            mon->asleep = 0;
        }
    }
}

void seemimic(monster *mon) {
    unsigned old_kind = mon->appearance_kind;
    unsigned old_appearance = mon->appearance;
    // The disguise is cleared before does_block and newsym are asked, so that they judge the
    // monster as it really is.
    mon->appearance_kind = APPEARANCE_NONE;
    mon->appearance = 0;
    bool blocked_sight =
        (old_kind == 1 && (old_appearance == S_vcdoor || old_appearance == S_hcdoor)) ||
        (old_kind == 2 && old_appearance == BOULDER);
    // A door or boulder disguise blocked the view. The square is opened only if nothing else
    // there, such as a real closed door, still blocks it.
    if (blocked_sight && !does_block(mon->x, mon->y, &level.cells[mon->x][mon->y])) {
        unblock_point(mon->x, mon->y);
    }
    newsym(mon->x, mon->y);
}

void wakeup(monster *mon) {
    mon->asleep = 0;
    mon->eating_timer = 0;
    setmangry(mon);
    if (mon->appearance_kind) {
        seemimic(mon);
    } else if (flags.force_fight && !flags.monsters_moving && mon->hidden) {
        mon->hidden = 0;
        newsym(mon->x, mon->y);
    }
}

void setmangry(monster *mon) {
    // Attacking a monster ends its waiting, even if it was hostile or tame and nothing further
    // happens below.
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    bool market = on_level(&u.level_now, &dungeon_topology.blackmarket_level);
    if (market && mon->is_shopkeeper && !mon->peaceful) {
        blkmar_guards(mon);
    }
    // Penalties, messages and the guardians' anger apply only to the change from peaceful to
    // hostile, so repeated blows do not add up. Pets are not angered here.
    if (!mon->peaceful || mon->tameness) {
        return;
    }
    mon->peaceful = 0;
    if (mon->is_priest) {
        // Angering a priest of the hero's own alignment costs 5; angering another one earns 2.
        adjalign(p_coaligned(mon) ? -5 : 2);
    } else {
        adjalign(-1);
    }
    if (pos_could_see(mon->x, mon->y)) {
        if ((mon->form->flags1 & BODY_HUMANOID) || mon->is_shopkeeper || mon->is_guard) {
            pline("%sは怒った！", Monnam(mon));
        } else if (flags.verbose && flags.sound) {
            pet_distress(mon, 3);
        }
    }
    if (market) {
        if (mon->is_shopkeeper) {
            blkmar_guards(mon);
        } else if (mon_name(mon)) {
            // In the black market, angering a named monster inside the shop rouses the keeper too.
            // wakeup calls back into this function for him, and he takes the shopkeeper branch.
            if (monster *shk = shop_keeper(inside_shop(mon->x, mon->y))) {
                wakeup(shk);
            }
        }
    }
    int leader = quest_info(SOUND_LEADER);
    // Attacking the quest leader during the hero's own move turns the peaceful guardians on the
    // level hostile. One message is given, however many of them he can spot.
    if (!flags.monsters_moving && leader >= 0 && mon->form == &mons[leader]) {
        int guardian = quest_info(SOUND_GUARDIAN);
        int seen = 0;
        for (monster *g = level.monster_list; guardian >= 0 && g; g = g->next) {
            if (g->hp > 0 && g->form == &mons[guardian] && g->peaceful) {
                g->peaceful = 0;
                if (canspotmon(g)) {
                    seen++;
                }
            }
        }
        if (seen && !hero_hallucinating()) {
            pline("%sも怒った．．．", jtrns_mon(mons[guardian].mname));
        }
    }
}

// ---- death -------------------------------------------------------------------------------------

const int16_t cham_to_pm[4] = {
    -1,              // not a shape-changer
    PM_CHAMELEON,    // chameleon
    PM_DOPPELGANGER, // doppelganger
    PM_SANDESTIN,    // sandestin
};

// Set by a caller before xkilled to have the victim become a statue. xkilled clears it on both
// outcomes, survival and death, so it does not spill over to the next kill.
bool stoned = false;

namespace {

// Golems, vortices, the undead and manes are destroyed rather than killed.
const char *death_verb(const species *ptr) {
    return nonliving(ptr) ? "倒された" : "殺された";
}

// The hero saw the monster die where it was (a long worm by any part of it).
bool death_seen(monster *mon) {
    if (mon->worm_number) {
        return worm_known(mon);
    }
    return pos_in_sight(mon->x, mon->y);
}

// The pet extension's mark that the hero killed (or tried to kill) it.
void pet_killed_by_hero(monster *mon) {
    constexpr int FLAGS_OFFSET = 36;
    // Writes at a fixed byte of the pet extension without a check. The caller must have made sure
    // that the monster has an extension of that length and layout, as xkilled does.
    mon_extension(mon)[FLAGS_OFFSET] |= 0x1;
}

// A corpse or statue keeps the monster itself when it may come back as it was.
bool keeps_traits(monster *mon) {
    const species *ptr = mon->form;
    return mon->is_shopkeeper || mon->is_gypsy || mon->tameness || (ptr->geno & BIRTH_UNIQUE) ||
           is_rider(ptr) || ptr->mlet == S_TROLL ||
           (ptr->mlet == S_FUNGUS && ptr != &mons[PM_LICHEN]) || is_quest_leader(mon) ||
           dmgtype(ptr, DAMAGE_CHARM_THEFT) || dmgtype(ptr, DAMAGE_SEDUCTION);
}

// The treasure of a small monster may not be large.
bool too_big_for_small(const object *obj) {
    if (obj->kind == FOOD_RATION || obj->kind == LEASH || obj->kind == FIGURINE) {
        return false;
    }
    const int skill = objects[obj->kind].skill;
    const bool weapon = obj->class_code == WEAPON_CLASS;
    const bool weptool = weapon || obj->class_code == TOOL_CLASS;
    // Weight above 3, bulk or a long weapon rules the object out; the three kinds excepted above
    // are allowed whatever they weigh.
    return obj->total_weight > 3 || objects_flag(obj->kind, KF_BULKY) ||
           (weapon && (skill == skill::spear || skill == skill::javelin)) ||
           (weptool && (skill == skill::polearms || skill == skill::lance)) ||
           obj->kind == MORNING_STAR;
}

} // namespace

// Carries out a death, but the monster may survive it: a guard may be kept by grddead, a temporary
// shape may fall away, or an amulet may work. Callers must test the hit points afterwards before
// leaving a corpse or counting a kill.
void mondead(monster *mon) {
    if (mon->hp != 0) {
        mon->hp = -1;
    }
    if (mon->is_guard && !grddead(mon)) {
        return;
    }
    // A running timer means that the shape was temporary. The monster returns to its birth species
    // with half its maximum points, and life saving is not used up.
    if (stop_timer(TT_UNPOLY_MON, mon)) {
        const bool noticed = (u_swallowed() && u.holder == mon) || pos_in_sight(mon->x, mon->y);
        // newcham scales the current points in proportion, so they are made positive before the
        // change; they are halved from the new maximum afterwards.
        mon->hp = mon->hp_max;
        if (noticed) {
            pline("だがちょっと待て．．．");
        }
        const int birth = mon->birth_species;
        if (birth >= 0 && birth < NUM_SPECIES && newcham(mon, &mons[birth], false, noticed)) {
            mon->hp = mon->hp_max / 2;
            if (mon->hp > 0) {
                return;
            }
        } else {
            if (noticed) {
                pline("%sは震えた！", Monnam(mon));
            }
            mon->hp = 0;
        }
    }
    lifesaved_monster(mon);
    if (mon->hp > 0) {
        return;
    }
    if (mon == u.steed) {
        steed_put_down = mon;
        dismount_steed(0);
        steed_put_down = nullptr;
    }
    // Kept because the form may change just below, while m_detach still needs the form whose light
    // was shining.
    species *died_as = mon->form;
    if (mon->shapechanger && mon->shapechanger < 4) {
        // A shape-changer dies as what it really is, so the death count, and the corpse made from
        // the form afterwards, belong to its own kind.
        set_mon_data(mon, &mons[cham_to_pm[mon->shapechanger]], -1);
    } else if (is_were(mon->form) && !is_human(mon->form)) {
        // a lycanthrope dies in its human form, whose death is counted
        set_mon_data(mon, &mons[counter_were(monsndx(mon->form))], -1);
    }
    const int mndx = monsndx(mon->form);
    vitals_count_death(mndx);
    if (is_quest_leader(mon)) {
        quest_status.bits[2] |= 0x10;
    }
    if (mndx == PM_MAIL_DAEMON) {
        mvitals[mndx].mvflags |= VITALS_GENOCIDED;
    }
    if (mon->form->mlet == S_KOP) {
        // One time in five a replacement arrives at the down stairs, one time in five at a random
        // place, and otherwise none comes.
        switch (rnd(5)) {
        case 1:
            (void)makemon(mon->form, dnstair.x, dnstair.y, 0);
            break;
        case 2:
            (void)makemon(mon->form, 0, 0, 0);
            break;
        default:
            break;
        }
    }
    if (mon->is_arch_enemy) {
        wizdead();
    }
    if (mon->form->sound == SOUND_NEMESIS) {
        nemdead();
    }
    // The hero's remembered mark for an unseen monster would now be false, so it is wiped from the
    // map.
    if (isok(mon->x, mon->y) && memory_glyph(mon->x, mon->y) == GLYPH_INVISIBLE) {
        unmap_object(mon->x, mon->y);
    }
    m_detach(mon, died_as);
}

void let_go_the_dying() {
    // a steed dying under the hero is off the map, its square his: he is put down where he stands,
    // and it is let go there, its pack (the saddle) at his feet
    monster *steed = u.steed && u.steed->hp <= 0 ? u.steed : steed_put_down;
    steed_put_down = nullptr;
    if (steed && steed->hp <= 0) {
        if (steed == u.steed) {
            u.steed = nullptr;
            u.gallop_time = 0;
            flags.status_dirty = 1;
        }
        // m_detach drops belongings at the monster's position, so a steed, having none of its own
        // on the map, first gets the hero's.
        steed->x = u.x;
        steed->y = u.y;
        vitals_count_death(monsndx(steed->form));
        m_detach(steed, steed->form);
    }
    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        // one that death has let go already is off its square (m_detach)
        if (mon->hp > 0 || !isok(mon->x, mon->y) || level.monster_grid[mon->x][mon->y] != mon) {
            continue;
        }
        // The death is finished in its bare form, with a count and the release, and without the
        // messages and revivals of mondead.
        vitals_count_death(monsndx(mon->form));
        m_detach(mon, mon->form);
    }
}

void mondied(monster *mon) {
    mondead(mon);
    if (mon->hp > 0) {
        return;
    }
    // corpse_chance must come first and run even on squares that take no corpse, because it also
    // sets off death explosions and clouds.
    if (corpse_chance(mon, nullptr, false) &&
        (accessible(mon->x, mon->y) || is_pool(mon->x, mon->y))) {
        (void)make_corpse(mon);
    }
}

// Death by something other than the hero. A null text keeps it silent, an empty text gives no
// cause. Visibility and tameness are noted beforehand, as the death changes both the square and
// the record.
void monkilled(monster *mon, const char *fltxt, int how) {
    const bool seen = death_seen(mon);
    if (seen && fltxt) {
        if (*fltxt) {
            pline("%sは%sによって%s！", Monnam(mon), fltxt, death_verb(mon->form));
        } else {
            pline("%sは%s！", Monnam(mon), death_verb(mon->form));
        }
    }
    const bool sad = !seen && mon->tameness && !mon->summoned;
    // These two kinds of death leave no body, so the corpse step of mondied is skipped.
    if (how == DAMAGE_DIGESTION || how == -DAMAGE_RANDOM_BREATH) {
        mondead(mon);
    } else {
        mondied(mon);
    }
    if (sad && mon->hp <= 0) {
        You("悲しい気持におそわれたが，すぐに過ぎさった．");
    }
}

void mon_xkilled(monster *mon, const char *fltxt, int how) {
    const bool seen = death_seen(mon);
    if (seen && fltxt) {
        pline("%sは%s%s%s！", Monnam(mon), fltxt, *fltxt ? "によって" : "", death_verb(mon->form));
    }
    const bool sad = !seen && mon->tameness && !mon->summoned;
    // The same two causes become bit 2 of dest, which tells xkilled to leave no remains. Bit 1
    // stays off because the message was given here.
    xkilled(mon, how == DAMAGE_DIGESTION || how == -DAMAGE_RANDOM_BREATH ? 2 : 0);
    if (sad && mon->hp <= 0) {
        You("悲しい気持におそわれたが，すぐに過ぎさった．");
    }
}

void killed(monster *mon) {
    xkilled(mon, 1);
}

// Death by the hero's hand. Bit 1 of dest announces the kill, bit 2 leaves no remains. After the
// death come treasure and corpse, then luck, experience and alignment; if the monster survives,
// these are all skipped.
void xkilled(monster *mon, int dest) {
    // Position and engulfment are noted first, since detaching the monster releases the hero and
    // clears the holder.
    const int x = mon->x, y = mon->y;
    const bool inside = u_swallowed() && u.holder == mon;
    u.conduct.kills++;
    if (dest & 1) {
        if (inside || canspotmon(mon)) {
            You("%s%sを倒した！", mon->tameness ? "かわいそうな" : "", mon_nam(mon));
        } else {
            You("何者かを倒した！");
        }
    }
    if (mon->trapped && isok(x, y)) {
        if (trap *t = t_at(x, y);
            t && (t->kind == PIT || t->kind == SPIKED_PIT) && sobj_at(BOULDER, x, y)) {
            // A boulder lying over the monster's pit will fill it, so no remains are made there.
            dest |= 2;
        }
    }
    if (mon->tameness && !mon->is_minion && mon->extension_length >= PET_EXTENSION_LEN) {
        pet_killed_by_hero(mon);
    }
    if (stoned) {
        monstone(mon);
    } else {
        mondead(mon);
    }
    if (mon->hp > 0) {
        stoned = false;
        if (!inside && !pos_in_sight(x, y)) {
            pline("いや，違うかも．．．");
        }
        return;
    }
    species *ptr = mon->form;
    const int mndx = monsndx(ptr);
    bool leave_things = true;
    if (stoned) {
        stoned = false;
        leave_things = false;
    } else if ((dest & 2) ||
               (level.flags.graveyard && is_undead(ptr) && mndx != PM_VECNA && rn2(3))) {
        // In a graveyard two out of three slain undead leave nothing, Vecna excepted.
        leave_things = false;
    }
    if (leave_things) {
        bool redisp = false;
        if (mndx == PM_MAIL_DAEMON) {
            if (object *mail = mksobj_at(SCR_MAIL, x, y, false, false)) {
                stackobj(mail);
            }
            redisp = true;
        }
        // Nothing is left on a square that cannot hold objects, nor on the hero's own. A hero who
        // was inside the monster now stands there, and the square takes effect on him.
        if ((!accessible(x, y) && !is_pool(x, y)) || (x == u.x && y == u.y)) {
            if (inside) {
                spoteffects(true);
            }
            newsym(x, y);
        } else {
            // One kill in six leaves a random object, but not for species without hands or
            // corpses. An object too large for a small monster is deleted again, so small ones
            // leave treasure less often.
            if (!rn2(6) && !(mvitals[mndx].mvflags & MV_NOCORPSE) && !nohands(ptr) &&
                ptr->mlet != S_KOP) {
                if (object *treasure = mkobj_at(0, x, y, true)) {
                    if (ptr->msize < SIZE_MEDIUM && too_big_for_small(treasure)) {
                        delobj(treasure);
                    } else {
                        redisp = true;
                    }
                }
            }
            if (corpse_chance(mon, nullptr, false)) {
                (void)make_corpse(mon);
            }
            if (redisp) {
                newsym(x, y);
            }
        }
    }

    // the punishments, in this order
    if (is_human(ptr) && !always_hostile(ptr) && mon->kill_align <= 0 &&
        !(mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD) && u.align_type != -1) {
        u.props[prop::telepathy].intrinsic &= ~PROP_PERMANENT;
        change_luck(-2);
        You("殺人鬼だ！");
        if (hero_blind() && !hero_telepathic()) {
            see_monsters();
        }
    }
    // Killing a peaceful monster costs luck half of the time, killing a pet each time. This is
    // added to the penalties above and below.
    if ((mon->peaceful && !rn2(2)) || mon->tameness) {
        change_luck(-1);
    }
    if (ptr->mlet == S_UNICORN && likes_gems(ptr) &&
        ((ptr->alignment > 0) - (ptr->alignment < 0)) ==
            ((u.align_type > 0) - (u.align_type < 0))) {
        change_luck(-5);
        You("罪を感じた．．．");
    }
    more_experienced(experience(mon), 0);
    newexplevel();

    // The stake grows with time: on turn 2000 it is 20. A leader's death then wipes out the
    // alignment record and takes 10 more, a nemesis brings 5, and a guardian costs 2.
    const int limit = 10 + moves / 200;
    if (is_quest_leader(mon)) {
        adjalign(-(u.align_record + limit / 2));
        pline("%sよくない行為だった．．．", (u.events & EVENT_QUEST_COMPLETED) ? "たぶん" : "");
    } else if (ptr->sound == SOUND_NEMESIS) {
        adjalign(limit / 4);
    } else if (ptr->sound == SOUND_GUARDIAN) {
        adjalign(-(limit / 8));
        pline("%s", hero_hallucinating() ? "シンジマッター！" : "よくない行為だった．．．");
    } else if (mon->is_priest) {
        if (p_coaligned(mon)) {
            adjalign(-2);
            u.divine_protection = 0;
        } else {
            adjalign(2);
        }
        if (ptr->alignment == A_NONE) {
            adjalign(limit / 4);
        }
    } else if (mon->tameness) {
        adjalign(-15);
        if (hero_hallucinating()) {
            pline("聴衆の喝采を浴びた！");
        } else {
            You_hear("遠くで雷鳴を聞いた．．．");
        }
    } else if (mon->peaceful) {
        adjalign(-5);
        pline("%s", hero_hallucinating() ? "シンジマッター！"
                                         : "神は恐らくこれをよしとしないだろう．．．");
    }
    // The value stored on the monster itself is added on top of whichever case applied above.
    adjalign(mon->kill_align);
}

void monstone(monster *mon) {
    const int x = mon->x, y = mon->y;
    lifesaved_monster(mon);
    if (mon->hp > 0) {
        return;
    }
    mon->trapped = 0;
    const species *ptr = mon->form;
    // A tiny monster usually ends as a mere rock: half of the time, or two times in three for
    // common species. Its belongings are then dropped by m_detach within mondead.
    if (ptr->msize == SIZE_TINY && rn2(2 + ((ptr->geno & BIRTH_FREQUENCY) >= 3 ? 1 : 0))) {
        (void)mksobj_at(ROCK, x, y, true, false);
    } else {
        object *kept = nullptr;
        // The pack is emptied one object at a time, undoing worn effects and the wielded state
        // before the mask is cleared. Boulders and objects that resist go to the floor; the others
        // wait in a private chain, linked by next, for the statue.
        while (object *o = mon->inventory) {
            obj_extract_self(o);
            if (o->worn_mask) {
                update_mon_intrinsics(mon, o, false, true);
            }
            obj_no_longer_held(o);
            if (o->worn_mask & WORN_WEAPON) {
                setmnotwielded(mon, o);
            }
            o->worn_mask = 0;
            if (o->kind == BOULDER || obj_resists(o, 0, 0)) {
                if (!flooreffects(o, x, y, "落ちる")) {
                    place_object(o, x, y);
                }
            } else {
                if (o->lit) {
                    end_burn(o, true);
                }
                o->next = kept;
                kept = o;
            }
        }
        mon->worn_mask = 0;
        mon->wielded = nullptr;
        object *statue =
            mkcorpstat(STATUE, keeps_traits(mon) ? mon : nullptr, monsndx(ptr), x, y, false);
        if (statue) {
            if (char *name = mon_name(mon)) {
                statue = oname(statue, name);
            }
            while (object *o = kept) {
                kept = o->next;
                o->next = nullptr;
                (void)add_to_container(statue, o);
            }
            if (mon->gold > 0) {
                if (object *gold = mksobj(GOLD_PIECE, false, false)) {
                    gold->quantity = mon->gold;
                    gold->total_weight = static_cast<uint32_t>(weight(gold));
                    (void)add_to_container(statue, gold);
                }
                mon->gold = 0;
            }
            if (ptr->geno & BIRTH_UNIQUE) {
                statue->enchantment = 1;
            }
            // The weight is taken after the contents and gold are in, because both add to it.
            statue->total_weight = static_cast<uint32_t>(weight(statue));
            stackobj(statue);
        } else {
            // Without a statue the chain would be lost, so its objects are laid on the floor.
            while (object *o = kept) {
                kept = o->next;
                o->next = nullptr;
                place_object(o, x, y);
            }
        }
    }
    if (memory_glyph(x, y) == GLYPH_INVISIBLE) {
        unmap_object(x, y);
    }
    if (pos_in_sight(x, y)) {
        newsym(x, y);
    }
    const bool inside = u_swallowed() && u.holder == mon;
    (void)stop_timer(TT_UNPOLY_MON, mon);
    // The shape timer was stopped just above; otherwise mondead would turn the monster back to its
    // birth species although its statue already stands there.
    mondead(mon);
    if (inside && is_animal(ptr)) {
        object *statue = sobj_at(STATUE, x, y);
        You("新しくできた%sから%s出た．", statue ? xname(statue) : "彫像",
            locomotion(youmonst.form, "飛び"));
    }
}

void mon_to_stone(monster *mon) {
    if (mon->form->mlet != S_GOLEM) {
        impossible("Can't polystone %s!", a_monnam(mon));
        return;
    }
    const bool seen = can_see_monster(mon);
    if (seen) {
        pline("%sは凝固した．．．", Monnam(mon));
    }
    const int before = monsndx(mon->form);
    if (newcham(mon, &mons[PM_STONE_GOLEM], false, false)) {
        // If it was a golem by birth and not for a time, stone becomes its birth species too, so a
        // later return to that species keeps it stone.
        if (mon->birth_species == before) {
            mon->birth_species = PM_STONE_GOLEM;
        }
        if (seen) {
            pline("なんと%sになってしまった．", a_monnam(mon));
        }
    } else if (seen) {
        pline("．．．そして普通に戻った．");
    }
}

// ---- corpses -----------------------------------------------------------------------------------

int undead_to_corpse(int mndx) {
    // Several undead share one living species, and vampires count as human. An index outside the
    // list comes back unchanged.
    switch (mndx) {
    case PM_KOBOLD_MUMMY:
    case PM_KOBOLD_ZOMBIE:
        return PM_KOBOLD;
    case PM_GNOME_MUMMY:
    case PM_GNOME_ZOMBIE:
        return PM_GNOME;
    case PM_ORC_MUMMY:
    case PM_ORC_ZOMBIE:
        return PM_ORC;
    case PM_DWARF_MUMMY:
    case PM_DWARF_ZOMBIE:
        return PM_DWARF;
    case PM_ELF_MUMMY:
    case PM_ELF_ZOMBIE:
        return PM_ELF;
    case PM_HUMAN_MUMMY:
    case PM_HUMAN_ZOMBIE:
    case PM_VAMPIRE:
    case PM_VAMPIRE_LORD:
    case PM_VAMPIRE_MAGE:
        return PM_HUMAN;
    case PM_ETTIN_MUMMY:
    case PM_ETTIN_ZOMBIE:
        return PM_ETTIN;
    case PM_GIANT_MUMMY:
    case PM_GIANT_ZOMBIE:
        return PM_GIANT;
    case PM_TROLL_MUMMY:
        return PM_TROLL;
    default:
        return mndx;
    }
}

// Reduces a species to its race. Quest guardians are looked up first because mode chooses for
// them: nonzero gives the matching role, zero gives human. A species of no listed race, or an
// invalid index, is returned as it is.
int genus(int mndx, int mode) {
    struct guardian_row {
        int guardian;
        int role;
    };
    static constexpr guardian_row guardians[] = {
        {PM_STUDENT, PM_ARCHEOLOGIST}, // student
        {PM_CHIEFTAIN, PM_BARBARIAN},  // chieftain
        {PM_NEANDERTHAL, PM_CAVEMAN},  // neanderthal
        {PM_ATTENDANT, PM_HEALER},     // attendant
        {PM_PAGE, PM_KNIGHT},          // page
        {PM_ABBOT, PM_MONK},           // abbot
        {PM_ACOLYTE, PM_PRIEST},       // acolyte
        {PM_HUNTER, PM_RANGER},        // hunter
        {PM_THUG, PM_ROGUE},           // thug
        {PM_ROSHI, PM_SAMURAI},        // roshi
        {PM_GUIDE, PM_TOURIST},        // guide
        {PM_WARRIOR, PM_VALKYRIE},     // warrior
        {PM_APPRENTICE, PM_WIZARD},    // apprentice
    };
    for (const guardian_row &g : guardians) {
        if (g.guardian == mndx) {
            return mode ? g.role : PM_HUMAN;
        }
    }
    if (mndx < 0 || mndx >= NUM_SPECIES) {
        return mndx;
    }
    const uint32_t f2 = mons[mndx].flags2;
    if (f2 & NATURE_HUMAN) {
        return PM_HUMAN;
    }
    if (f2 & NATURE_ELF) {
        return PM_ELF;
    }
    if (f2 & NATURE_DWARF) {
        return PM_DWARF;
    }
    if (f2 & NATURE_GNOME) {
        return PM_GNOME;
    }
    if (f2 & NATURE_ORC) {
        return PM_ORC;
    }
    return mndx;
}

// Answers whether a body is left, but also carries out what the death sets off, so it must be
// called once per death. The attacker and the swallowed flag matter only for explosions.
bool corpse_chance(monster *mon, monster *magr, bool was_swallowed) {
    const species *ptr = mon->form;
    const int mndx = monsndx(ptr);
    if (mndx == PM_ZIRVAK_THE_IMPALER || ptr->mlet == S_LICH) {
        if (pos_in_sight(mon->x, mon->y) && !was_swallowed) {
            pline("%sの体は粉々になった．", Monnam(mon));
        }
        // A lich crumbles and leaves no body. For Vecna the answer is still true, since
        // make_corpse turns it into the severed hand.
        return mndx == PM_VECNA;
    }
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind != ATTACK_EXPLODE_DEATH) {
            continue;
        }
        // With no dice given the level decides: level 3 and 6 sides roll 4d6. With neither dice
        // nor sides the blast does nothing.
        int dmg = a.dice ? d(a.dice, a.sides) : a.sides ? d(mon->experience_level + 1, a.sides) : 0;
        static char killer_buf[MONNAM_BUFSZ];
        // A monster exploding inside its eater hurts only the eater, be it the hero or a monster.
        // The open blast over the surrounding squares is the other branch.
        if (was_swallowed && magr) {
            if (magr == &youmonst) {
                pline("%sの中で爆発が起きた！", body_part(BODY_PART_STOMACH));
                std::snprintf(killer_buf, sizeof killer_buf, "%sの爆発で", jtrns_mon(ptr->mname));
                if (hero_half_physical_damage()) {
                    dmg = (dmg + 1) / 2;
                }
                losehp(dmg, killer_buf, 0);
            } else {
                if (flags.sound) {
                    You_hear("爆発音を聞いた．");
                }
                magr->hp -= dmg;
                if (magr->hp <= 0) {
                    mondied(magr);
                }
                if (magr->hp <= 0) {
                    if (canspotmon(magr)) {
                        pline("%sはビリっと破れた！", Monnam(magr));
                    }
                } else if (can_see_monster(magr)) {
                    pline("%sは消化不良のようだ．", Monnam(magr));
                }
            }
        } else {
            std::snprintf(killer_buf, sizeof killer_buf, "%sの爆発", jtrns_mon(ptr->mname));
            // The cause of death is set before the blast because the hero may die in it.
            killer = killer_buf;
            killer_format = 0;
            explode(mon->x, mon->y, -1, dmg, MON_EXPLODE, EXPL_NOXIOUS);
        }
        return false;
    }
    if (mndx == PM_CTHULHU) {
        if (pos_in_sight(mon->x, mon->y)) {
            pline("%sの身体が有毒なガスの中で溶けてゆく！", s_suffix(Monnam(mon)));
        } else {
            You_hear("しゅーしゅー，ぶくぶくという音を聞いた！");
        }
        create_cthulhu_death_cloud(mon->x, mon->y, 3, 8);
        return false;
    }
    if (level.flags.graveyard && is_undead(ptr) && mndx != PM_VECNA && rn2(3)) {
        return false;
    }
    if (ptr->msize > SIZE_MEDIUM || mndx == PM_LIZARD || ptr->mlet == S_GOLEM ||
        (mndx >= PM_ARCHEOLOGIST && mndx <= PM_WIZARD) || is_rider(ptr)) {
        return true;
    }
    // The rest leave a corpse 1 time in 2, with one step worse for a rare species and one for a
    // tiny one: rare and tiny together give 1 in 4.
    const int a = (ptr->geno & BIRTH_FREQUENCY) < 2 ? 1 : 0;
    const int b = ptr->msize == SIZE_TINY ? 1 : 0;
    return !rn2(2 + a + b);
}

namespace {

// d(n, s) objects of the kind at (x, y), each made on its own; the last one.
object *golem_leavings(int kind, int count, int x, int y, bool init) {
    object *last = nullptr;
    for (int i = 0; i < count; i++) {
        if (object *o = mksobj_at(kind, x, y, init, false)) {
            last = o;
        }
    }
    return last;
}

// One of the artifacts that a few uniques leave, cursed, on the square.
object *artifact_leaving(int kind, int artinum, int x, int y) {
    object *obj = mksobj(kind, true, false);
    if (!obj) {
        return nullptr;
    }
    // The object becomes the artifact by being given its name. The weight is worked out after the
    // quantity is forced to 1, and the object is placed only once it is complete.
    obj = oname(obj, artiname(artinum));
    obj->quantity = 1;
    curse(obj);
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    place_object(obj, x, y);
    obj = stackobj(obj);
    newsym(x, y);
    return obj;
}

// The horn, tooth, scales or pegasus that comes with the corpse of a few species; false for
// the others.
bool corpse_extras(monster *mon, int mndx, int x, int y) {
    switch (mndx) {
    case PM_WHITE_UNICORN:
    case PM_GRAY_UNICORN:
    case PM_BLACK_UNICORN:
        // A unicorn that had been revived keeps its horn only 1 time in 20; the ordinary corpse
        // still follows.
        if (mon->revived && rn2(20)) {
            if (can_see_monster(mon)) {
                pline("最近再生した%sの角は粉々になった．", s_suffix(Monnam(mon)));
            }
        } else {
            (void)mksobj_at(UNICORN_HORN, x, y, true, false);
        }
        return true;
    case PM_LONG_WORM:
        (void)mksobj_at(WORM_TOOTH, x, y, true, false);
        return true;
    case PM_GRAY_DRAGON:
    case PM_SILVER_DRAGON:
    case PM_SHIMMERING_DRAGON:
    case PM_DEEP_DRAGON:
    case PM_RED_DRAGON:
    case PM_WHITE_DRAGON:
    case PM_ORANGE_DRAGON:
    case PM_BLACK_DRAGON:
    case PM_BLUE_DRAGON:
    case PM_GREEN_DRAGON:
    case PM_YELLOW_DRAGON:
        // Scales drop 1 time in 3, or 1 in 20 from a revived dragon. The kind is found by offset,
        // so scales and dragon species must be listed in the same order.
        if (!rn2(mon->revived ? 20 : 3)) {
            const int kind = GRAY_DRAGON_SCALES + (mndx - PM_GRAY_DRAGON);
            if (object *scales = mksobj_at(kind, x, y, false, false)) {
                scales->enchantment = 0;
                scales->cursed = 0;
                scales->blessed = 0;
            }
        }
        return true;
    case PM_MEDUSA:
        if (monster *pegasus = makemon(&mons[PM_PEGASUS], x, y, 0)) {
            You("何かが%sの死体から飛び出してくるのを%s．", mon_nam(mon),
                hero_blind() ? "感じた" : "見た");
            pegasus->peaceful = 1;
            pegasus->tameness = 0;
        }
        return true;
    default:
        return false;
    }
}

// What a golem made of things leaves in place of a corpse, into `obj` (the last object made);
// false for the other species.
bool golem_leavings_of(int mndx, int x, int y, object **obj) {
    switch (mndx) {
    case PM_LEATHER_GOLEM:
        *obj = golem_leavings(LEATHER_ARMOR, d(2, 4), x, y, true);
        return true;
    case PM_WOOD_GOLEM:
        *obj = golem_leavings(QUARTERSTAFF, d(2, 4), x, y, true);
        return true;
    case PM_CLAY_GOLEM:
        *obj = mksobj_at(ROCK, x, y, false, false);
        // A clay golem leaves a single stack of 50 to 69 rocks, so the weight has to be recomputed
        // after the quantity is set.
        if (*obj) {
            (*obj)->quantity = 50 + rn2(20);
            (*obj)->total_weight = static_cast<uint32_t>(weight(*obj));
        }
        return true;
    case PM_GLASS_GOLEM:
        for (int n = d(2, 4); n > 0; n--) {
            // Each piece is drawn separately from the nine object kinds that follow JADE, so a
            // mixture is left.
            if (object *o = mksobj_at(JADE + rnd(9), x, y, true, false)) {
                *obj = o;
            }
        }
        return true;
    case PM_IRON_GOLEM:
    case PM_STEEL_GOLEM:
        *obj = golem_leavings(IRON_CHAIN, d(2, 6), x, y, true);
        return true;
    case PM_RUBY_GOLEM:
        *obj = golem_leavings(RUBY, d(2, 4), x, y, true);
        return true;
    case PM_DIAMOND_GOLEM:
        *obj = golem_leavings(DIAMOND, d(2, 4), x, y, true);
        return true;
    case PM_SAPPHIRE_GOLEM:
        *obj = golem_leavings(SAPPHIRE, d(2, 4), x, y, true);
        return true;
    case PM_CRYSTAL_GOLEM:
        for (int n = d(2, 4); n > 0; n--) {
            if (object *o = mksobj_at(rnd_class(bases[GEM_CLASS], LAST_GEM), x, y, true, false)) {
                *obj = o;
            }
        }
        return true;
    case PM_PLASTIC_GOLEM:
        *obj = golem_leavings(CREDIT_CARD, d(2, 2), x, y, true);
        return true;
    case PM_GOLD_GOLEM:
        *obj = mkgold(200 - rnl(101), x, y);
        return true;
    case PM_WAX_GOLEM:
        *obj = golem_leavings(WAX_CANDLE, d(2, 4), x, y, true);
        return true;
    case PM_PAPER_GOLEM:
        *obj = golem_leavings(SCR_BLANK_PAPER, rnd(4), x, y, true);
        return true;
    default:
        return false;
    }
}

// The corpse of an undead, or of a monster like one, a hundred turns old already; false for
// the other species.
bool old_corpse(monster *mon, int mndx, int x, int y, object **obj) {
    switch (mndx) {
    case PM_WIGHT:
    case PM_GHOUL:
    case PM_GHAST:
    case PM_FRANKENSTEINS_MONSTER:
        *obj = mkcorpstat(CORPSE, nullptr, mndx, x, y, true);
        if (*obj) {
            (*obj)->age -= 100;
        }
        return true;
    case PM_VAMPIRE:
    case PM_VAMPIRE_LORD:
    case PM_VAMPIRE_MAGE:
    case PM_KOBOLD_MUMMY:
    case PM_GNOME_MUMMY:
    case PM_ORC_MUMMY:
    case PM_DWARF_MUMMY:
    case PM_ELF_MUMMY:
    case PM_HUMAN_MUMMY:
    case PM_ETTIN_MUMMY:
    case PM_GIANT_MUMMY:
    case PM_TROLL_MUMMY:
    case PM_KOBOLD_ZOMBIE:
    case PM_GNOME_ZOMBIE:
    case PM_ORC_ZOMBIE:
    case PM_DWARF_ZOMBIE:
    case PM_ELF_ZOMBIE:
    case PM_HUMAN_ZOMBIE:
    case PM_ETTIN_ZOMBIE:
    case PM_GIANT_ZOMBIE:
        *obj = mkcorpstat(CORPSE, mon, undead_to_corpse(mndx), x, y, true);
        if (*obj) {
            (*obj)->age -= 100;
        }
        return true;
    default:
        return false;
    }
}

// The ordinary corpse, unless the species leaves none; then what is left is named as the
// monster was (a golem's leavings are not), unseen when the hero neither sees nor senses the
// monster, and stacked.
object *finish_remains(monster *mon, object *obj, int mndx, int x, int y, bool plain_corpse,
                       bool golem) {
    if (plain_corpse) {
        if (mvitals[mndx].mvflags & MV_NOCORPSE) {
            // The species' genocide or no-corpse mark stops the body here, though horns or scales
            // made earlier remain on the square.
            return nullptr;
        }
        obj = mkcorpstat(CORPSE, keeps_traits(mon) ? mon : nullptr, mndx, x, y, true);
    }
    if (golem) {
        // With the length at zero mon_name finds no name below, so the golem's materials are not
        // named after it.
        mon->name_length = 0;
    }
    if (!obj) {
        newsym(x, y);
        return nullptr;
    }
    if (flags.bypasses_set) {
        bypass_obj(obj);
    }
    if (char *name = mon_name(mon)) {
        obj = oname(obj, name);
    }
    if (hero_blind() && !monster_sensed(mon)) {
        obj->look_known = 0;
    }
    obj->invisible = mon->perm_invisible;
    obj = stackobj(obj);
    newsym(x, y);
    return obj;
}

} // namespace

// Tries the special cases in turn: extras that accompany a corpse, golem materials, aged undead
// bodies, then single species. Only one group applies. finish_remains then names, marks and stacks
// the result, and the return value is the last object made, or null.
object *make_corpse(monster *mon) {
    const species *ptr = mon->form;
    const int mndx = monsndx(ptr);
    const int x = mon->x, y = mon->y;
    object *obj = nullptr;
    bool plain_corpse = false; // the row ends with an ordinary corpse
    bool golem = false;        // golem leavings carry no name
    if (corpse_extras(mon, mndx, x, y)) {
        plain_corpse = true;
    } else if (golem_leavings_of(mndx, x, y, &obj)) {
        golem = true;
    } else if (!old_corpse(mon, mndx, x, y, &obj)) {
        switch (mndx) {
        case PM_STONE_GOLEM:
            obj = mkcorpstat(STATUE, nullptr, mndx, x, y, false);
            break;
        case PM_KILLER_TRIPE_RATION:
            (void)mksobj_at(TRIPE_RATION, x, y, true, false);
            newsym(x, y);
            // These leave food instead of a body, so they skip the naming and stacking, draw the
            // square themselves and return null.
            return nullptr;
        case PM_KILLER_FOOD_RATION:
            (void)mksobj_at(FOOD_RATION, x, y, true, false);
            newsym(x, y);
            return nullptr;
        case PM_NIGHTMARE:
            pline("あとには彼女の角だけが残った．．．");
            return artifact_leaving(UNICORN_HORN, ART_NIGHTHORN, x, y);
        case PM_BEHOLDER:
            pline("あとには一つの目玉だけが残った．．．");
            return artifact_leaving(EYEBALL, ART_EYE_OF_THE_BEHOLDER, x, y);
        case PM_VECNA:
            pline("あとには一本の腕だけが残った．．．");
            return artifact_leaving(SEVERED_HAND, ART_HAND_OF_VECNA, x, y);
        default:
            plain_corpse = true;
            break;
        }
    }
    return finish_remains(mon, obj, mndx, x, y, plain_corpse, golem);
}

// ---- after a genocide ------------------------------------------------------------------------

namespace {

// Eggs of a dead species in the chain never hatch; containers are looked into, eggs are not.
void kill_eggs(object *chain) {
    for (object *o = chain; o; o = o->next) {
        if (o->kind == EGG) {
            // The egg flag makes a genocided young form count as well: the egg is dead even if
            // only the hatchling's species is gone.
            if (o->species >= 0 && o->species < NUM_SPECIES && dead_species(o->species, true)) {
                (void)stop_timer(TT_HATCH_EGG, o);
            }
        } else if (o->contents) {
            kill_eggs(o->contents);
        }
    }
}

} // namespace

int can_be_hatched(int mndx) {
    if (mndx == PM_SCORPIUS) {
        mndx = PM_SCORPION;
    }
    // The growth chain is followed to its adult, since laying eggs is a property of the adult
    // species. Killer bees and gargoyles are accepted by themselves.
    mndx = little_to_big(mndx);
    if (mndx == PM_KILLER_BEE || mndx == PM_GARGOYLE) {
        return mndx;
    }
    if (valid_species(mndx) && (mons[mndx].flags1 & BODY_LAYS_EGGS)) {
        if (!rn2(77)) {
            return mndx; // the rare egg of the breeding form
        }
        // Queens and winged gargoyles hatch from an egg only in the 1 in 77 case above; otherwise
        // NON_PM says no.
        return mndx == PM_QUEEN_BEE || mndx == PM_WINGED_GARGOYLE ? NON_PM : mndx;
    }
    return NON_PM;
}

// The reverse view of can_be_hatched: a queen bee or winged gargoyle normally lays eggs of the
// ordinary kind, and 1 time in 77, unless forbidden, of its own.
int egg_type_from_parent(int pm, bool force_ordinary) {
    if (!force_ordinary && !rn2(77)) {
        return pm;
    }
    if (pm == PM_QUEEN_BEE) {
        return PM_KILLER_BEE;
    }
    if (pm == PM_WINGED_GARGOYLE) {
        return PM_GARGOYLE;
    }
    return pm;
}

bool dead_species(int mndx, bool egg) {
    if (!valid_species(mndx)) {
        return false;
    }
    if (mvitals[mndx].mvflags & VITALS_GENOCIDED) {
        return true;
    }
    // For an egg the youngest form is asked about too. An invalid index counts as not dead.
    const int young = big_to_little(mndx);
    return egg && valid_species(young) && (mvitals[young].mvflags & VITALS_GENOCIDED);
}

void golemeffects(monster *mon, int damtype, int dam) {
    int heal = 0;
    bool slow = false;
    if (mon->form == &mons[PM_FLESH_GOLEM]) {
        if (damtype == DAMAGE_SHOCK) {
            heal = dam / 6;
        } else if (damtype == DAMAGE_FIRE || damtype == DAMAGE_COLD) {
            slow = true;
        }
    } else if (mon->form == &mons[PM_IRON_GOLEM]) {
        if (damtype == DAMAGE_SHOCK) {
            slow = true;
        } else if (damtype == DAMAGE_FIRE) {
            heal = dam;
        }
    }
    // A golem that is already slow is not slowed again.
    if (slow && mon->speed != 1) {
        mon_adjust_speed(mon, -1, nullptr);
    }
    if (heal && mon->hp < mon->hp_max) {
        mon->hp = std::min(mon->hp + dam, mon->hp_max);
        if (pos_in_sight(mon->x, mon->y)) {
            pline("%sは元気になったように見える．", Monnam(mon));
        }
    }
}

namespace {

bool is_watch(const monster *m) {
    return m->form == &mons[PM_WATCHMAN] || m->form == &mons[PM_WATCH_CAPTAIN];
}

} // namespace

// Turns the peaceful watchmen on the level hostile and wakes them. False means there were none.
// The messages come after the loop, so the whole watch has changed before one of them can pause
// the game.
bool angry_guards(bool silent) {
    int count = 0, near = 0, seen = 0, woken = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !is_watch(m) || !m->peaceful) {
            continue;
        }
        count++;
        if (pos_in_sight(m->x, m->y) && m->can_move) {
            if (dist2(m->x, m->y, u.x, u.y) == 2) {
                near++;
            } else {
                seen++;
            }
        }
        if (m->asleep || m->frozen_timer) {
            woken++;
            m->asleep = 0;
            m->frozen_timer = 0;
        }
        m->peaceful = 0;
    }
    if (!count) {
        return false;
    }
    if (silent) {
        return true;
    }
    if (woken) {
        pline("番兵は目を覚ました！");
    }
    if (near) {
        pline("番兵は怒った！");
    } else if (seen && !hero_blind()) {
        You("怒った番兵が近寄ってくるのが見えた！");
    }
    if (!near && !seen && flags.sound) {
        You_hear("番兵の笛がけたたましく鳴るのを聞いた．");
    }
    return true;
}

void pacify_guards() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && is_watch(m)) {
            m->peaceful = 1;
        }
    }
}

void mimic_hit_msg(monster *mtmp, int otyp) {
    if (mtmp->appearance_kind != APPEARANCE_OBJECT ||
        (otyp != SPE_HEALING && otyp != SPE_EXTRA_HEALING)) {
        return;
    }
    const int kind = static_cast<int>(mtmp->appearance);
    // The stored appearance is used as an index into the object tables, so a value outside them is
    // ignored.
    if (kind < 0 || kind >= NUM_OBJECTS) {
        return;
    }
    char name[OBJ_NAME_BUFSZ];
    std::snprintf(name, sizeof name, "%s", The(simple_typename(kind)));
    pline("%sは以前よりより鮮やかな%sになったようだ．", name, c_obj_colors[objects[kind].colour]);
}

void kill_genocided_monsters() {
    bool kind_gone[4] = {false, false, false, false};
    for (int k = 1; k <= 3; k++) {
        kind_gone[k] = (mvitals[cham_to_pm[k]].mvflags & VITALS_GENOCIDED) != 0;
    }
    for (monster *m = level.monster_list, *next; m; m = next) {
        next = m->next; // the monster may die or change form below
        if (m->hp <= 0) {
            continue;
        }
        int kind = m->shapechanger;
        // Two separate questions follow: is the present shape gone, and is the shape-changer's own
        // kind gone? If only the shape is, it takes another; if its own kind is, it dies in
        // whatever shape it wears.
        bool own_gone = kind > 0 && kind <= 3 && kind_gone[kind];
        if (mvitals[m->species_number].mvflags & VITALS_GENOCIDED) {
            if (kind > 0 && kind <= 3 && !own_gone) {
                (void)mon_spec_poly(m, nullptr, 0, false, false, true, true);
            } else {
                mondead(m);
            }
        } else if (own_gone) {
            mondead(m);
        }
        // If the monster died, its eggs are on the floor by now, and the sweep over
        // level.object_list below reaches them.
        kill_eggs(m->inventory);
    }
    kill_eggs(invent);
    kill_eggs(level.object_list);
    kill_eggs(level.buried_object_list);
}

// ---- the debug consistency check

namespace {

// A long worm lies on the squares of its tail as well as its head's.
bool worm_tail_at(const monster *worm, int x, int y) {
    if (!worm->worm_number) {
        return false;
    }
    for (const worm_segment *seg = wtails[worm->worm_number]; seg; seg = seg->nseg) {
        if (seg->wx == x && seg->wy == y) {
            return true;
        }
    }
    return false;
}

} // namespace

// Checks that each grid entry agrees with the monster's own position, allowing for long worm
// tails. It only reports and changes nothing.
void mon_sanity_check() {
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            const monster *m = level.monster_grid[x][y];
            if (!m || (m->x == x && m->y == y) || worm_tail_at(m, x, y)) {
                continue;
            }
            char buf[32];
            pline("monster sanity: mon %s (%s) at (%d,%d) is also on (%d,%d)", fmt_ptr(m, buf),
                  m->form ? m->form->mname : "?", m->x, m->y, x, y);
        }
    }
}

// ---- change of form ----------------------------------------------------------------------------

namespace {

// The animals a chameleon picks from, built on first need.
int16_t *animal_list = nullptr;
int animal_list_count = 0;

bool naturally_invisible(const species *ptr) {
    return ptr == &mons[PM_STALKER] || ptr == &mons[PM_BLACK_LIGHT] ||
           ptr == &mons[PM_STAR_VAMPIRE];
}

// The role whose male and female forms the species is one of; null for any other.
const role_record *role_of_form(int mndx) {
    for (int r = 0; r < NUM_ROLES; r++) {
        if (roles[r].malenum == mndx || (roles[r].femalenum >= 0 && roles[r].femalenum == mndx)) {
            return &roles[r];
        }
    }
    return nullptr;
}

// Whether a change between two role forms of one role is only a change of sex: the rank at
// the monster's level has no title of its own for women.
bool sex_change_only(int from, int to, int level) {
    if (!is_role_form(from) || !is_role_form(to)) {
        return false;
    }
    const role_record *a = role_of_form(from);
    if (!a || a != role_of_form(to)) {
        return false;
    }
    // Starts at the rank for the level and goes down to the nearest one that has a title, as not
    // every rank has its own.
    for (int i = xlev_to_rank(level); i >= 0; i--) {
        if (a->rank[i].m) {
            return a->rank[i].f == nullptr;
        }
    }
    return true;
}

// A species a random change may land on.
bool acceptable_form(int mndx) {
    if (mvitals[mndx].mvflags & VITALS_GENOCIDED) {
        return false;
    }
    // These four stand for whole races and are refused as shapes. Role forms are accepted before
    // the human test below, which would otherwise reject them.
    if (mndx == PM_ORC || mndx == PM_GIANT || mndx == PM_ELF || mndx == PM_HUMAN) {
        return false;
    }
    if (is_role_form(mndx)) {
        return true;
    }
    return !is_human(&mons[mndx]) && !(mons[mndx].flags2 & NATURE_NO_POLYMORPH_TARGET);
}

// One draw of a new form by the monster's kind of changing.
int draw_form(monster *mon) {
    // A chameleon picks an animal 1 time in 3. A doppelganger picks something nasty 1 time in 7,
    // else a role or quest figure 2 times in 3. A sandestin picks something nasty 6 times in 7.
    // What is left over is drawn from the random species.
    switch (mon->shapechanger) {
    case 1:
        if (!rn2(3)) {
            if (!animal_list) {
                mon_animal_list(true);
            }
            if (animal_list_count > 0) {
                return animal_list[rn2(animal_list_count)];
            }
        }
        break;
    case 2:
        if (!rn2(7)) {
            return pick_nasty();
        }
        if (rn2(3)) {
            return PM_ARCHEOLOGIST + rn2(20);
        }
        break;
    case 3:
        if (rn2(7)) {
            return pick_nasty();
        }
        break;
    // A monster that is no shape-changer but wears dragon scales or mail becomes the matching
    // dragon. The offsets need armour and dragons listed in the same order.
    default: {
        object *armor = which_armor(mon, WORN_BODY_ARMOR);
        if (armor && armor->kind >= GRAY_DRAGON_SCALES && armor->kind <= YELLOW_DRAGON_SCALES) {
            return armor->kind - GRAY_DRAGON_SCALES + PM_GRAY_DRAGON;
        }
        if (armor && armor->kind >= GRAY_DRAGON_SCALE_MAIL &&
            armor->kind <= YELLOW_DRAGON_SCALE_MAIL) {
            return armor->kind - GRAY_DRAGON_SCALE_MAIL + PM_GRAY_DRAGON;
        }
        break;
    }
    }
    return rn2(NUM_RANDOM_SPECIES);
}

// In debug mode with monster polymorph control the player names the form; NON_PM when the
// answer gives none.
int asked_form(monster *mon) {
    char prompt[LINE_SIZE];
    std::snprintf(prompt, sizeof prompt,
                  "%sをどのようなモンスターに変身させますか？ [名前を入れてね]", mon_nam(mon));
    // Five attempts, and escape gives up early. Either way NON_PM sends random_form on to its own
    // draws.
    for (int tries = 0; tries < 5; tries++) {
        char buf[LINE_SIZE] = {};
        win_getlin(prompt, buf);
        (void)mungspaces(buf);
        if (buf[0] == '\033') {
            break;
        }
        const int pm = typed_species(buf);
        if (valid_species(pm)) {
            return pm;
        }
        You("%sをそれに変化させることはできない．", mon_nam(mon));
    }
    pline("いい加減にしろ！");
    return NON_PM;
}

// A random new form, up to 100 draws; null when none passes.
species *random_form(monster *mon) {
    int asked = NON_PM;
    if (flags.debug_mode && iflags.mon_polycontrol) {
        asked = asked_form(mon);
    }
    // A form named by the player is taken without the acceptable_form test.
    if (valid_species(asked)) {
        return &mons[asked];
    }
    for (int tries = 0; tries < 100; tries++) {
        const int mndx = draw_form(mon);
        if (valid_species(mndx) && acceptable_form(mndx)) {
            return &mons[mndx];
        }
    }
    return nullptr;
}

// Stands for the average hit points of a level: eight per level below 50, the species' level from
// there on, and 4 for level 0, which keeps the division in newcham from dividing by zero.
int scaled_divisor(int level, const species *ptr) {
    const int d = level < 50 ? level * 8 : ptr->mlevel;
    return d ? d : 4;
}

// The change's consequences for a hero held or engulfed by the monster; false when the hero let
// out landed on what took the record away.
bool check_holder_form(monster *mon, species *old_form) {
    if (u.holder != mon) {
        return true;
    }
    if (u_swallowed()) {
        // If the new form cannot engulf, the hero comes out. A solid body is torn open and left
        // with 1 hit point, while ghosts, vortices and the like simply release him.
        if (!attacktype(mon->form, ATTACK_ENGULF)) {
            const species *p = mon->form;
            if (p->mlet != S_GHOST && !amorphous(p) && p->mlet != S_VORTEX &&
                p != &mons[PM_AIR_ELEMENTAL] && p != &mons[PM_YELLOW_LIGHT]) {
                You("%s%sを破り出た！", mon_nam(mon), is_animal(p) ? "の胃袋" : "");
                mon->hp = 1;
            }
            // what the hero lands on may tame it into a new record or kill it
            return expels(mon, old_form, false) == mon;
        }
        swallowed(0);
    } else if (!sticks(mon->form) && !sticks(hero_form())) {
        unstuck(mon);
    }
    return true;
}

// A form that cannot throw boulders lets go of those it carries.
void drop_boulders(monster *mon, bool polyspot) {
    for (object *o = mon->inventory, *next; o; o = next) {
        // The successor is noted first because the object leaves this chain and flooreffects may
        // consume it.
        next = o->next;
        if (o->kind != BOULDER) {
            continue;
        }
        if (polyspot) {
            bypass_obj(o);
        }
        obj_extract_self(o);
        if (!flooreffects(o, mon->x, mon->y, "")) {
            place_object(o, mon->x, mon->y);
        }
    }
}

} // namespace

// The inverse of cham_to_pm; the numbers in both must agree, since restore_cham goes one way and
// back again.
int pm_to_cham(int mndx) {
    switch (mndx) {
    case PM_CHAMELEON:
        return 1;
    case PM_DOPPELGANGER:
        return 2;
    case PM_SANDESTIN:
        return 3;
    default:
        return 0;
    }
}

void mon_animal_list(bool build) {
    if (!build) {
        std::free(animal_list);
        animal_list = nullptr;
        animal_list_count = 0;
        return;
    }
    if (animal_list) {
        // The list is built once and kept until a call with false frees it. At least one element
        // is allocated, even if no animal were found.
        return;
    }
    int16_t found[NUM_RANDOM_SPECIES];
    int n = 0;
    for (int i = 0; i < NUM_RANDOM_SPECIES; i++) {
        if (is_animal(&mons[i])) {
            found[n++] = static_cast<int16_t>(i);
        }
    }
    animal_list = static_cast<int16_t *>(alloc(sizeof(int16_t) * (n ? n : 1)));
    std::memcpy(animal_list, found, sizeof(int16_t) * n);
    animal_list_count = n;
}

// Gives the monster another species, a random one if ptr is null, and returns 1 if it changed. It
// fails for a genocided species, for the same species, or when no random form passes. After 1 the
// record may already be dead or gone if the hero was released.
int newcham(monster *mon, species *ptr, bool polyspot, bool msg) {
    char oldname[MONNAM_BUFSZ] = {};
    // The old name and visibility are taken now, because the messages near the end speak of the
    // form that no longer exists by then.
    const bool seen_before = can_see_monster(mon);
    if (seen_before && msg) {
        std::snprintf(oldname, sizeof oldname, "%s",
                      x_monnam(mon, ARTICLE_THE, nullptr, SUPPRESS_SADDLE, false));
        oldname[0] = highc(oldname[0]);
    }
    if (!ptr) {
        ptr = random_form(mon);
        if (!ptr) {
            return 0;
        }
    } else if (mvitals[monsndx(ptr)].mvflags & VITALS_GENOCIDED) {
        return 0;
    }
    if (ptr->flags2 & NATURE_MALE) {
        mon->female = 0;
    } else if (ptr->flags2 & NATURE_FEMALE) {
        mon->female = 1;
    } else if (!(ptr->flags2 & NATURE_NEUTER) && !rn2(10)) {
        // A species of no fixed sex flips the monster's sex 1 time in 10. This happens before the
        // test for an unchanged species, so it can take place even when 0 is returned.
        mon->female = !mon->female;
    }
    const int new_index = monsndx(ptr);
    if (In_endgame(&u.level_now) && is_role_form(new_index) && mon->name_length) {
        char *name = mon_name(mon);
        if (char *blank = std::strchr(name, ' ')) {
            *blank = '\0';
            // The name is cut at its first blank and the length counts the terminator: "Aa Bb"
            // becomes "Aa" with length 3.
            mon->name_length = static_cast<uint8_t>(std::strlen(name) + 1);
        }
    }
    species *old_form = mon->form;
    if (ptr == old_form) {
        return 0;
    }
    enum { CHANGE_PLAIN, CHANGE_SEX, CHANGE_WERE } kind = CHANGE_PLAIN;
    if (msg) {
        if (sex_change_only(monsndx(old_form), new_index, mon->experience_level)) {
            kind = CHANGE_SEX;
        } else if (is_were(old_form) && counter_were(monsndx(old_form)) == new_index) {
            kind = CHANGE_WERE;
        }
    }
    if (mon->worm_number) {
        wormgone(mon);
        // Removing the worm also takes its head off the grid, so the monster is put back on its
        // own square.
        place_monster(mon, mon->x, mon->y);
    }
    const int divisor = scaled_divisor(mon->experience_level, ptr);
    mon->experience_level = static_cast<uint8_t>(adj_lev(ptr));
    const int multiplier = scaled_divisor(mon->experience_level, ptr);
    // Hit points keep their proportion. Going from level 5 to level 10, 20 points become 20 * 80 /
    // 40 = 40. The product is formed in long, and the result is at least 1, so the change alone
    // does not kill.
    const long hp = long(mon->hp) * multiplier / divisor;
    const long hp_max = long(mon->hp_max) * multiplier / divisor;
    if (hp >= 0) {
        mon->hp = static_cast<int32_t>(std::max(hp, 1L));
    }
    if (hp_max >= 0) {
        mon->hp_max = static_cast<int32_t>(std::max(hp_max, 1L));
    }
    set_mon_data(mon, ptr, 0);
    const int old_light = emits_light(old_form), new_light = emits_light(ptr);
    if (old_light != new_light) {
        if (old_light) {
            del_light_source(LS_MONSTER, mon);
        }
        if (new_light) {
            new_light_source(mon->x, mon->y, new_light, LS_MONSTER, mon);
        }
    }
    // Invisibility that belongs to the old form goes with it, while invisibility gained otherwise
    // is kept through the change.
    if (!mon->perm_invisible || naturally_invisible(old_form)) {
        mon->perm_invisible = naturally_invisible(ptr);
    }
    mon->invisible = mon->invisible_blocked ? 0 : mon->perm_invisible;
    // The monster stays hidden only if the new form can hide here: under an object, or as an eel
    // in water.
    if (!(hides_under(ptr) && level.object_grid[mon->x][mon->y]) &&
        !(ptr->mlet == S_EEL && is_pool(mon->x, mon->y))) {
        mon->hidden = 0;
    }
    steed_form_check(false);
    // A form that can neither pass through nor dig itself out of the rock it stands in (a shade
    // in a wall turned into a hulk) is put on the nearest square it can stand on: left there it
    // would be walled in, or set to dig what will not be dug.
    if (IS_ROCK(level.cells[mon->x][mon->y].terrain) && !passes_walls(ptr) &&
        !(tunnels(ptr) && !needspick(ptr) && may_dig(mon->x, mon->y)) && mon != u.steed &&
        mon != u.holder) {
        map_pos pos;
        if (enexto(&pos, mon->x, mon->y, ptr)) {
            rloc_to(mon, pos.x, pos.y);
        }
    }
    // get_wormno returning 0 means no number is free, and the worm then stays without a tail.
    if (ptr == &mons[PM_LONG_WORM] && (mon->worm_number = get_wormno()) != 0) {
        initworm(mon, rn2(5));
        if (count_wsegs(mon)) {
            place_worm_tail_randomly(mon, mon->x, mon->y);
        }
    }
    newsym(mon->x, mon->y);
    if (msg) {
        if ((u_swallowed() && u.holder == mon) || canspotmon(mon)) {
            if (kind == CHANGE_SEX) {
                pline("%sは突然とても%sらしくなった！", oldname, mon->female ? "女" : "男");
            } else if (kind == CHANGE_WERE) {
                // The first four letters of a lycanthrope's name are skipped, so "werewolf" is
                // looked up as "wolf".
                pline("%sは%sの姿になった！", oldname,
                      is_human(ptr) ? "人間" : jtrns_mon(ptr->mname + 4));
            } else {
                const uint8_t name_length = mon->name_length;
                // The monster's own name is hidden for the moment so that the message tells the
                // new species, and is put back afterwards.
                mon->name_length = 0;
                pline("%sは%sになった！", oldname,
                      new_index == PM_GREEN_SLIME
                          ? "スライム"
                          : x_monnam(mon, ARTICLE_A, nullptr, SUPPRESS_SADDLE, false));
                mon->name_length = name_length;
            }
        } else if (seen_before) {
            pline("%sは突然消えた！", oldname);
        }
    }
    if (!check_holder_form(mon, old_form)) {
        // the record is gone (tamed anew or killed where the hero landed): nothing more of it
        return 1;
    }
    // Gear is settled last, for the new body: the weapon, then armour that breaks or falls off.
    // Only then is it known whether gloves still cover the hands from a petrifying object, and
    // whether there is room to put something on.
    possibly_unwield(mon, polyspot);
    mon_break_armor(mon, polyspot);
    if (!which_armor(mon, WORN_GLOVES)) {
        mselftouch(mon, "石化への耐性がなくなって，", false);
    }
    m_dowear(mon, false);
    if (!throws_rocks(ptr)) {
        drop_boulders(mon, polyspot);
    }
    return 1;
}

void restore_cham(monster *mon) {
    if (u_has(prop::protection_from_shape_changers)) {
        if (mon->shapechanger) {
            const int kind = mon->shapechanger;
            // The kind is cleared before the change so that the monster stays in its true form.
            // That form is enough to find the kind again later through pm_to_cham.
            mon->shapechanger = 0;
            (void)newcham(mon, &mons[cham_to_pm[kind]], false, false);
        } else if (is_were(mon->form) && !is_human(mon->form)) {
            new_were(mon);
        }
    } else if (!mon->shapechanger) {
        mon->shapechanger = static_cast<uint8_t>(pm_to_cham(monsndx(mon->form)));
    }
}

void rescham() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0) {
            continue;
        }
        if (m->shapechanger) {
            const int kind = m->shapechanger;
            // Under protection each shape-changer goes back to its true form and loses its kind;
            // restartcham sets the kind again from that form.
            m->shapechanger = 0;
            (void)newcham(m, &mons[cham_to_pm[kind]], false, can_see_monster(m));
        }
        if (is_were(m->form) && m->form->mlet != S_HUMAN) {
            new_were(m);
        }
        if (m->appearance_kind && pos_in_sight(m->x, m->y)) {
            seemimic(m);
            // A revealed mimic is put to sleep, and restartcham looks for just such sleeping
            // mimics to disguise them again.
            m->asleep = 1;
        }
    }
}

void restartcham() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0) {
            continue;
        }
        m->shapechanger = static_cast<uint8_t>(pm_to_cham(monsndx(m->form)));
        if (m->form->mlet == S_MIMIC && m->asleep && pos_in_sight(m->x, m->y)) {
            set_mimic_sym(m);
            newsym(m->x, m->y);
        }
    }
}
