// The monster life cycle: movement points and the monsters' pass, the level's monster list and
// the records on it, the squares a monster may step to, waking, anger and poison.
#include "monsters/mon.h"
#include "combat/artifact.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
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
#include "society/priest.h"
#include "society/quest.h"
#include "society/shk.h"
#include "society/sounds.h"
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

int pending_removals = 0;

namespace {

bool hero_flies_or_floats() {
    const species *form = youmonst.form;
    return u_has(prop::flying) || (form && is_flyer(form)) ||
           (u.steed && is_flyer(u.steed->form)) || u_has(prop::levitation) ||
           (form && form->mlet == S_EYE);
}

} // namespace

bool hero_invisible() {
    if (u.props[prop::invisible].blocked) {
        return false;
    }
    const species *form = youmonst.form;
    return u_has(prop::invisible) ||
           (form && (form == &mons[PM_STALKER] || form == &mons[PM_BLACK_LIGHT] ||
                     form == &mons[PM_STAR_VAMPIRE]));
}

// ---- movement points and the monsters' pass ---------------------------------------------------

int mcalcmove(monster *mon) {
    int mmove = mon->form->mmove;
    if (mon->speed == 1) {
        mmove = (2 * mmove + 1) / 3;
    } else if (mon->speed == 2) {
        mmove = (4 * mmove + 2) / 3;
    }
    if (mon == u.steed && u.gallop_time && flags.move_repeat) {
        mmove = ((rn2(2) ? 4 : 5) * mmove) / 3;
    }
    return mmove;
}

namespace {

// A hider out of the hero's sight may take cover again; true when it stays hidden this pass.
bool stays_hidden(monster *mon) {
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
    return mon->appearance_kind == M_AP_FURNITURE || mon->appearance_kind == M_AP_OBJECT ||
           mon->hidden;
}

} // namespace

int movemon() {
    int somebody_can_move = 0;
    monster *next;
    for (monster *mon = level.monster_list; mon; mon = next) {
        next = mon->next;
        if (mon->hp <= 0 || mon->movement < NORMAL_SPEED) {
            continue;
        }
        mon->movement -= NORMAL_SPEED;
        if (mon->movement >= NORMAL_SPEED) {
            somebody_can_move = 1;
        }
        if (vision_full_recalc) {
            vision_recalc(0);
        }
        if (minliquid(mon)) {
            continue;
        }
        if (is_hider(mon->form) && stays_hidden(mon)) {
            continue;
        }
        if (u_has(prop::conflict) && !mon->is_arch_enemy && mon->can_see &&
            pos_could_see(mon->x, mon->y) && dist2(mon->x, mon->y, u.x, u.y) <= 36) {
            if (fightm(mon)) {
                continue;
            }
        }
        (void)dochugw(mon);
    }
    if (any_light_source()) {
        vision_full_recalc = 1;
    }
    dmonsfree();
    if (u.goto_kind) {
        deferred_goto();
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

bool minliquid(monster *mon) {
    const species *ptr = mon->form;
    int x = mon->x, y = mon->y;
    bool in_pool = is_pool(x, y) && !is_flyer(ptr) && ptr->mlet != S_EYE;
    bool in_lava = is_lava(x, y) && !is_flyer(ptr) && ptr->mlet != S_EYE;
    bool in_fountain = level.cells[x][y].terrain == TER_FOUNTAIN;
    if (mon == u.steed && hero_flies_or_floats()) {
        return false;
    }
    bool seen = pos_in_sight(x, y);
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
        if (mon->hp_max > dam) {
            mon->hp_max -= dam;
        }
        if (mon->hp < 1) {
            mondead(mon);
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
        if (!(mon->intrinsics & MR_FIRE)) {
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
        if (mon->hp > 0) {
            (void)fire_damage(mon->inventory, false, false, mon->x, mon->y);
            (void)rloc(mon, false);
            return false;
        }
        return true;
    }
    if (in_pool) {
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
        if (mon->hp > 0) {
            (void)rloc(mon, false);
            water_damage(mon->inventory, false, false);
            return false;
        }
        return true;
    }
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
    if (count != pending_removals) {
        impossible("dmonsfree: %d removed doesn't match %d pending", count, pending_removals);
    }
    pending_removals = 0;
}

void relmon(monster *mon) {
    if (!level.monster_list) {
        panic("relmon: no fmon available.");
    }
    if (isok(mon->x, mon->y) && level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
    }
    for (monster **link = &level.monster_list; *link; link = &(*link)->next) {
        if (*link == mon) {
            *link = mon->next;
            mon->next = nullptr;
            return;
        }
    }
    panic("relmon: mon not in list.");
}

void replmon(monster *old_mon, monster *new_mon) {
    for (object *o = new_mon->inventory; o; o = o->next) {
        o->link.carrier = new_mon;
    }
    old_mon->inventory = nullptr;
    relmon(old_mon);
    if (old_mon != u.steed) {
        place_monster(new_mon, new_mon->x, new_mon->y);
    }
    if (new_mon->worm_number) {
        place_wsegs(new_mon);
    }
    if (int range = emits_light(new_mon->form)) {
        del_light_source(LS_MONSTER, old_mon);
        new_light_source(new_mon->x, new_mon->y, range, LS_MONSTER, new_mon);
    }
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
    std::free(old_mon);
}

void m_detach(monster *mon, const species *ptr) {
    mon_stop_timers(mon);
    if (mon->leashed) {
        m_unleash(mon, false);
    }
    mon->trapped = 0;
    mon->hp = 0;
    relobj(mon, 0, false);
    if (isok(mon->x, mon->y) && level.monster_grid[mon->x][mon->y] == mon) {
        level.monster_grid[mon->x][mon->y] = nullptr;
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
    if (mon->is_shopkeeper) {
        shkgone(mon);
    }
    if (mon->worm_number) {
        wormgone(mon);
    }
    pending_removals++;
}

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
    if (u_swallowed()) {
        u.x = mon->x;
        u.y = mon->y;
        u.status_bits &= ~US_SWALLOWED;
        u.swallow_time = 0;
        if (uball) {
            placebc();
        }
        vision_full_recalc = 1;
        docrt();
    }
    flags.status_dirty = 1;
    u.holder = nullptr;
}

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
        other->x = 0;
        other->y = 0;
        (void)mnearto(other, x, y, false);
        return (other->x != x || other->y != y) ? 1 : 0;
    }
    return 0;
}

object *mlifesaver(monster *mon) {
    if (nonliving(mon->form)) {
        return nullptr;
    }
    object *amulet = which_armor(mon, W_AMUL);
    return amulet && amulet->kind == AMULET_OF_LIFE_SAVING ? amulet : nullptr;
}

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
        if (attacktype(mon->form, AT_EXPLODE) || attacktype(mon->form, AT_EXPLODE_DEATH)) {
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
    if (mon->hp_max <= 0) {
        mon->hp_max = 10;
    }
    mon->hp = mon->hp_max;
    if (mvitals[monsndx(mon->form)].mvflags & G_GENOD) {
        if (shown) {
            pline("しかし%sは虐殺されている．．．", mon_nam(mon));
        }
        mon->hp = 0;
    }
}

// ---- candidate squares ------------------------------------------------------------------------

bool monnear(monster *mon, int x, int y) {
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
        return !(is_flyer(p) || p->mlet == S_EYE || is_clinger(p)) || In_sokoban(&u.level_now);
    case SLP_GAS_TRAP:
        return !(mon->intrinsics & MR_SLEEP);
    case BEAR_TRAP:
        return !(p->msize <= MZ_SMALL || amorphous(p) || is_flyer(p));
    case FIRE_TRAP:
        return !(mon->intrinsics & MR_FIRE);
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

} // namespace

int mfndpos(monster *mon, map_pos *poss, long *info, long flag) {
    const species *mdat = mon->form;
    int x = mon->x, y = mon->y;
    bool wantpool = mdat->mlet == S_EEL;
    bool poolok = is_flyer(mdat) || is_clinger(mdat) || (is_swimmer(mdat) && !wantpool);
    bool lavaok = is_flyer(mdat) || is_clinger(mdat) || mdat == &mons[PM_FIRE_ELEMENTAL] ||
                  mdat == &mons[PM_SALAMANDER];
    bool thrudoor = (flag & (ALLOW_WALL | BUSTDOOR)) != 0;
    bool rockok = false, treeok = false;
    if (flag & ALLOW_DIG) {
        if (!needspick(mdat)) {
            rockok = treeok = true;
        } else if (mon->wielded && mon->wielded->cursed && !mon->weapon_check) {
            rockok = wielded_skill_is(mon->wielded, P_PICK_AXE);
            treeok = mon->wielded->class_code == WEAPON_CLASS &&
                     objects[mon->wielded->kind].skill == P_AXE;
        } else {
            bool shield = which_armor(mon, W_ARMS) != nullptr;
            rockok = (carries(mon, PICK_AXE) || carries(mon, DWARVISH_MATTOCK)) && !shield;
            treeok = (carries(mon, AXE) || carries(mon, BATTLE_AXE)) && !shield;
        }
        thrudoor |= rockok || treeok;
    }
    bool sees_hero = mon->can_see && (!hero_invisible() || perceives(mdat));
    bool displaced = u_has(prop::displaced);

    for (;;) {
        int cnt = 0;
        long nflag = flag;
        if (mon->confused) {
            nflag |= ALLOW_ALL;
            nflag &= ~NOTONL;
        }
        if (!mon->can_see) {
            nflag |= ALLOW_SSM;
        }
        int maxx = std::min(x + 1, COLNO - 1), maxy = std::min(y + 1, ROWNO - 1);
        for (int nx = std::max(1, x - 1); nx <= maxx; nx++) {
            for (int ny = std::max(0, y - 1); ny <= maxy; ny++) {
                if (nx == x && ny == y) {
                    continue;
                }
                const map_cell &cell = level.cells[nx][ny];
                int ntyp = cell.terrain;
                if (IS_ROCK(ntyp)) {
                    bool pass = (nflag & ALLOW_WALL) && may_passwall(nx, ny);
                    bool tree_like =
                        ntyp == TER_TREE || (ntyp == TER_STONE && level.flags.arboreal);
                    bool dig = (tree_like ? treeok : rockok) && may_dig(nx, ny);
                    if (!pass && !dig) {
                        continue;
                    }
                }
                if (ntyp == TER_IRON_BARS && !(nflag & ALLOW_BARS)) {
                    continue;
                }
                if (IS_DOOR(ntyp)) {
                    bool closed = cell.info & D_CLOSED, locked = cell.info & D_LOCKED;
                    if (artifact_door(nx, ny)) {
                        if ((closed && !(nflag & OPENDOOR)) || locked) {
                            continue;
                        }
                    } else if (!amorphous(mdat) && !thrudoor &&
                               ((closed && !(nflag & OPENDOOR)) ||
                                (locked && !(nflag & UNLOCKDOOR)))) {
                        continue;
                    }
                }
                if (nx != x && ny != y) {
                    // an existing door, neither broken nor an empty doorway
                    auto real_door = [](const map_cell &c) {
                        return IS_DOOR(c.terrain) && (c.info & 0x1e);
                    };
                    if (mdat == &mons[PM_GRID_BUG] || real_door(cell) ||
                        real_door(level.cells[x][y])) {
                        continue;
                    }
                }
                bool water = is_pool(nx, ny);
                if (!(water == wantpool || poolok) || (is_lava(nx, ny) && !lavaok)) {
                    continue;
                }
                long here = 0;
                int checkx = nx, checky = ny;
                if (displaced && sees_hero && nx == mon->believed_x && ny == mon->believed_y) {
                    checkx = u.x;
                    checky = u.y;
                }
                if ((level.object_grid[nx][ny] || displaced) && onscary(checkx, checky, mon)) {
                    if (!(nflag & ALLOW_SSM)) {
                        continue;
                    }
                    here |= ALLOW_SSM;
                }
                bool hero_sq = nx == u.x && ny == u.y;
                if (hero_sq || (nx == mon->believed_x && ny == mon->believed_y)) {
                    if (hero_sq) {
                        mon->believed_x = u.x;
                        mon->believed_y = u.y;
                    }
                    if (!(nflag & ALLOW_U)) {
                        continue;
                    }
                    here |= ALLOW_U;
                } else if (monster *other = level.monster_grid[nx][ny]; other && !other->buried) {
                    long mmflag = nflag;
                    if (natural_enemies(mdat, other->form)) {
                        mmflag |= ALLOW_M | ALLOW_TM;
                    }
                    if (!(mmflag & ALLOW_M)) {
                        continue;
                    }
                    here |= ALLOW_M;
                    if (other->tameness) {
                        if (!(mmflag & ALLOW_TM)) {
                            continue;
                        }
                        here |= ALLOW_TM;
                    }
                }
                if (!hero_sq && level.flags.has_temple && *in_rooms(nx, ny, RM_TEMPLE) &&
                    !*in_rooms(x, y, RM_TEMPLE) && in_your_sanctuary(nullptr, nx, ny)) {
                    if (!(nflag & ALLOW_SANCT)) {
                        continue;
                    }
                    here |= ALLOW_SANCT;
                }
                if (level.object_grid[nx][ny]) {
                    if (sobj_at(CLOVE_OF_GARLIC, nx, ny)) {
                        if (nflag & NOGARLIC) {
                            continue;
                        }
                        here |= NOGARLIC;
                    }
                    if (sobj_at(BOULDER, nx, ny)) {
                        if (!(nflag & ALLOW_ROCK)) {
                            continue;
                        }
                        here |= ALLOW_ROCK;
                    }
                }
                if (sees_hero && online2(nx, ny, u.x, u.y)) {
                    if (nflag & NOTONL) {
                        continue;
                    }
                    here |= NOTONL;
                }
                if (nx != x && ny != y && bad_rock(mon, x, ny) && bad_rock(mon, nx, y) &&
                    (mdat->msize > MZ_HUMAN || curr_mon_load(mon) > 600)) {
                    continue;
                }
                if (trap *t = t_at(nx, ny)) {
                    if (t->kind == NO_TRAP || t->kind >= TRAPNUM) {
                        impossible("A monster looked at a very strange trap of type %d.",
                                   int(t->kind));
                        continue;
                    }
                    if (trap_concerns(mon, t)) {
                        if (!(nflag & ALLOW_TRAPS) && (mon->traps_seen & (1u << (t->kind - 1)))) {
                            continue;
                        }
                        here |= ALLOW_TRAPS;
                    }
                }
                poss[cnt] = {static_cast<int8_t>(nx), static_cast<int8_t>(ny)};
                info[cnt] = here;
                cnt++;
            }
        }
        if (!cnt && wantpool && !is_pool(x, y)) {
            wantpool = false;
            continue;
        }
        return cnt;
    }
}

// ---- eating and picking up -------------------------------------------------------------------

namespace {

bool petrifier_corpse(const object *obj) {
    int pm = obj->species;
    return obj->kind == CORPSE &&
           (pm == PM_COCKATRICE || pm == PM_BASILISK || pm == PM_CHICKATRICE || pm == PM_ASPHYNX);
}

bool mon_resists_stoning(monster *mon) {
    return ((mon->form->mresists | mon->intrinsics) & MR_STONE) != 0;
}

// Silver burns lycanthropes, vampires, demons, the shade and imps other than the tengu.
bool hates_silver(const species *ptr) {
    return (ptr->flags2 & (M2_WERE | M2_VAMPIRE | M2_DEMON)) ||
           monsndx(ptr) == PM_SHADE || (ptr->mlet == S_IMP && monsndx(ptr) != PM_TENGU);
}

// What the hero is told of an object the monster takes: its full name up close.
const char *seen_name(monster *mon, object *obj) {
    return dist2(u.x, u.y, mon->x, mon->y) <= 5 ? doname(obj) : distant_name(obj, doname);
}

} // namespace

int curr_mon_load(monster *mon) {
    bool rocks_free = (mon->form->flags2 & M2_ROCKTHROW) != 0;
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
    bool strong = (ptr->flags2 & M2_STRONG) != 0;
    long load = 0;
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

bool can_carry(monster *mon, object *obj) {
    const species *ptr = mon->form;
    if (ptr->flags1 & M1_NOTAKE) {
        return false;
    }
    if (petrifier_corpse(obj) && !which_armor(mon, W_ARMG) && !mon_resists_stoning(mon)) {
        return false;
    }
    if (obj->kind == CORPSE &&
        (obj->species == PM_DEATH || obj->species == PM_PESTILENCE || obj->species == PM_FAMINE)) {
        return false;
    }
    if (objects_material(obj->kind) == MAT_SILVER && hates_silver(ptr) &&
        !(obj->kind == BELL_OF_OPENING && (ptr->flags3 & M3_COVETOUS))) {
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
    if (obj->kind == BOULDER && (ptr->flags2 & M2_ROCKTHROW)) {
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

int meatobj(monster *mon) {
    if (mon->tameness) {
        return 0;
    }
    int ate = 0, engulfed = 0;
    char engulf_text[OBJ_NAME_BUFSZ + MONNAM_BUFSZ] = "";
    object *next = nullptr;
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = next) {
        next = o->link.next_here;
        bool seen = pos_in_sight(mon->x, mon->y);
        if (objects_material(o->kind) < MAT_BONE && !obj_resists(o, 5, 95) &&
            touch_artifact(o, mon)) {
            if ((petrifier_corpse(o) && !mon_resists_stoning(mon)) ||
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
            if (o->kind == MEDICAL_KIT) {
                delete_contents(o);
            } else {
                while (object *inside = o->contents) {
                    obj_extract_self(inside);
                    if (o->kind == ICE_BOX && inside->kind == CORPSE) {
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
            if (mon->form != &mons[PM_GELATINOUS_CUBE]) {
                return died_growing ? 2 : 1;
            }
        } else if (o->class_code != ROCK_CLASS && o != uball && o != uchain) {
            engulfed++;
            char name[MONNAM_BUFSZ];
            std::snprintf(name, sizeof name, "%s", Monnam(mon));
            if (engulfed == 1) {
                std::snprintf(engulf_text, sizeof engulf_text, "%sは%sを飲み込んだ．", name,
                              distant_name(o, doname));
            } else if (engulfed == 2) {
                std::snprintf(engulf_text, sizeof engulf_text, "%sはいくつかの物を飲み込んだ．",
                              name);
            }
            obj_extract_self(o);
            (void)mpickobj(mon, o);
        }
        if (mon->invisible) {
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

bool mpickstuff(monster *mon, const char *classes) {
    if (mon->is_shopkeeper && inhishop(mon)) {
        return false;
    }
    bool sees_invisible = (mon->form->flags1 & M1_SEE_INVIS) != 0;
    for (object *o = level.object_grid[mon->x][mon->y]; o; o = o->link.next_here) {
        bool wanted = classes ? std::strchr(classes, o->class_code) != nullptr
                              : searches_for_item(mon, o);
        if (!wanted) {
            continue;
        }
        if (o->kind == CORPSE && mon->form->mlet != S_NYMPH && !petrifier_corpse(o) &&
            o->species != PM_LIZARD &&
            !(o->species >= 0 && o->species < NUMMONS && (mons[o->species].flags1 & M1_ACID))) {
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
        if (o->kind == BOULDER) {
            unblock_point(mon->x, mon->y);
        }
        (void)mpickobj(mon, o);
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
    if (thrown_weapon) {
        fatal = -fatal;
    }
    bool blast = std::strcmp(reason, "blast") == 0 || std::strcmp(reason, "風") == 0 ||
                 std::strcmp(reason, "息") == 0;
    if (!blast && !thrown_weapon) {
        pline("%sは毒におかされている！", reason);
    }
    if (u_has(prop::poison_resistance) || (youmonst.intrinsics & MR_POISON)) {
        if (blast) {
            shieldeff(u.x, u.y);
        }
        pline("毒は効かなかったようだ．");
        return;
    }
    int i = rn2(fatal + 20 * (thrown_weapon ? 1 : 0));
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
        int dam = thrown_weapon ? rnd(6) : 6 + rn2(10);
        if (u_has(prop::half_physical_damage)) {
            dam = (dam + 1) / 2;
        }
        static char cause[MONNAM_BUFSZ];
        std::snprintf(cause, sizeof cause, "%sの攻撃で", pkiller);
        losehp(dam, cause, KILLED_BY_AN);
    }
    if (u.hp <= 0) {
        killer_format = KILLED_BY_AN;
        killer = pkiller;
        done(POISONING);
    }
    (void)encumber_msg();
}

void m_respond(monster *mon) {
    if (mon->form->sound == MS_SHRIEK) {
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
        for (const attack_entry &a : mon->form->mattk) {
            if (a.kind == AT_GAZE) {
                (void)gazemu(mon, &a);
                break;
            }
        }
    }
}

void wake_nearby() {
    for (monster *mon = level.monster_list; mon; mon = mon->next) {
        if (mon->hp <= 0 || dist2(u.x, u.y, mon->x, mon->y) >= u.exp_level * 20) {
            continue;
        }
        mon->asleep = 0;
        if (mon->tameness && !mon->is_minion && mon->extension_length >= PET_EXTENSION_LEN) {
            // as if whistled for: the pet extension's whistle time
            int32_t now = moves;
            std::memcpy(mon_extension(mon) + 12, &now, sizeof now);
        }
    }
}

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
    mon->appearance_kind = M_AP_NOTHING;
    mon->appearance = 0;
    bool blocked_sight =
        (old_kind == 1 && (old_appearance == S_vcdoor || old_appearance == S_hcdoor)) ||
        (old_kind == 2 && old_appearance == BOULDER);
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
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    bool market = on_level(&u.level_now, &dungeon_topology.blackmarket_level);
    if (market && mon->is_shopkeeper && !mon->peaceful) {
        blkmar_guards(mon);
    }
    if (!mon->peaceful || mon->tameness) {
        return;
    }
    mon->peaceful = 0;
    if (mon->is_priest) {
        adjalign(p_coaligned(mon) ? -5 : 2);
    } else {
        adjalign(-1);
    }
    if (pos_could_see(mon->x, mon->y)) {
        if ((mon->form->flags1 & M1_HUMANOID) || mon->is_shopkeeper || mon->is_guard) {
            pline("%sは怒った！", Monnam(mon));
        } else if (flags.verbose && flags.sound) {
            pet_distress(mon, 3);
        }
    }
    if (market) {
        if (mon->is_shopkeeper) {
            blkmar_guards(mon);
        } else if (mon_name(mon)) {
            if (monster *shk = shop_keeper(inside_shop(mon->x, mon->y))) {
                wakeup(shk);
            }
        }
    }
    int leader = quest_info(MS_LEADER);
    if (!flags.monsters_moving && leader >= 0 && mon->form == &mons[leader]) {
        int guardian = quest_info(MS_GUARDIAN);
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
