// Things traps set moving: the rolling boulder and the statue that comes to life; and the touch
// that turns to stone, the drain of magical energy, and the test that the hero is out cold.
#include <cstdio>
#include <cstring>

#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {} // namespace

// ---- the rolling boulder ---------------------------------------------------------------------

int launch_obj(int otyp, int x1, int y1, int x2, int y2, int style) {
    object *otmp = sobj_at(otyp, x1, y1);
    if (!otmp && otyp == BOULDER) {
        otmp = sobj_at(otyp, x2, y2);
        if (otmp) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    }
    if (!otmp) {
        return 0;
    }
    object *single = otmp->quantity == 1 ? otmp : splitobj(otmp, 1);
    obj_extract_self(single);
    newsym(x1, y1);
    if ((otyp == BOULDER || otyp == STATUE) && digging.x == x1 && digging.y == y1 &&
        on_level(&digging.level, &u.level_now)) {
        std::memset(&digging, 0, sizeof digging);
    }
    int dist = distmin(x1, y1, x2, y2);
    const int dx = sgn(x2 - x1), dy = sgn(y2 - y1);
    int x = x1, y = y1;
    const bool roll = (style & ROLL) != 0;
    if (roll && (style & LAUNCH_UNSEEN) && otyp == BOULDER) {
        You_hear(hero_hallucinating() ? "誰かがボーリングをしている音を聞いた．"
                                      : "遠くのゴロゴロという音を聞いた．");
    }
    if (roll && (style & LAUNCH_KNOWN)) {
        single->trapped = 1;
    }
    const int delay = roll ? 2 : 1;
    if (!pos_in_sight(x1, y1)) {
        curs_on_u();
    }
    tmp_at(DISP_FLASH, objnum_to_glyph(hero_hallucinating() ? rnd(NUM_OBJECTS - 1) : otyp));
    bool used_up = false;
    int ex = x1, ey = y1; // where it comes to rest
    while (dist > 0 && !used_up) {
        dist--;
        tmp_at(x, y);
        if (pos_in_sight(x, y)) {
            for (int i = 0; i < delay; i++) {
                win_delay_output();
            }
        }
        x += dx;
        y += dy;
        if (!isok(x, y)) {
            x -= dx;
            y -= dy;
            ex = x;
            ey = y;
            break;
        }
        trap *t = t_at(x, y);
        if (monster *mon = m_at(x, y)) {
            if (otyp == BOULDER && throws_rocks(mon->form) && rn2(3)) {
                if (can_see_monster(mon)) {
                    pline("%sは岩をつかみ取った．", Monnam(mon));
                } else {
                    You_hear("聞こえていた轟音が不意に止まった．");
                }
                single->trapped = 0;
                (void)mpickobj(mon, single);
                used_up = true;
                break;
            }
            if (ohitmon(nullptr, mon, single, roll ? -1 : dist, false)) {
                used_up = true;
                break;
            }
        } else if (x == u.x && y == u.y) {
            if (multi) {
                nomul(0);
            }
            if (thitu(9 + single->enchantment, dmgval(single, &youmonst), single, nullptr)) {
                stop_occupation();
            }
        }
        if (roll) {
            if (down_gate(x, y) != -1 && ship_object(single, x, y, false)) {
                used_up = true;
                break;
            }
            bool stops = false;
            if (t && otyp == BOULDER) {
                switch (t->kind) {
                case LANDMINE:
                    if (rn2(10) > 2) {
                        if (pos_in_sight(x, y)) {
                            pline("ちゅどーん！！転がってきた岩が%sによって爆破された．",
                                  trap_jname(LANDMINE));
                        } else {
                            pline("ちゅどーん！！");
                        }
                        deltrap(t);
                        del_engr_at(x, y);
                        single->trapped = 0;
                        place_object(single, x, y);
                        fracture_rock(single);
                        scatter(x, y, 4, MAY_DESTROY | MAY_HIT | MAY_FRACTURE | VIS_EFFECTS,
                                nullptr);
                        if (pos_in_sight(x, y)) {
                            newsym(x, y);
                        }
                        used_up = true;
                    }
                    break;
                case LEVEL_TELEP:
                case TELEP_TRAP:
                    if (pos_in_sight(x, y)) {
                        pline("転がってきた岩が突然消えた！");
                    } else {
                        pline("ゴロゴロという音が突然止まった．");
                    }
                    single->trapped = 0;
                    if (t->kind == TELEP_TRAP) {
                        rloco(single);
                        seetrap(t);
                        used_up = true;
                    } else {
                        int newlev = random_teleport_level();
                        if (newlev != depth(&u.level_now) && !In_endgame(&u.level_now)) {
                            level_id dest;
                            get_level(&dest, newlev);
                            add_to_migration(single);
                            single->x = dest.dnum;
                            single->y = dest.dlevel;
                            single->worn_mask = ARRIVE_AT_RANDOM;
                            seetrap(t);
                            used_up = true;
                        }
                    }
                    break;
                case PIT:
                case SPIKED_PIT:
                case HOLE:
                case TRAPDOOR:
                    ex = x;
                    ey = y;
                    stops = true;
                    if (flooreffects(single, x, y, "落ちる")) {
                        used_up = true;
                    }
                    break;
                default:
                    break;
                }
            }
            if (used_up) {
                break;
            }
            if (stops) {
                dist = 0;
                break;
            }
            if (flooreffects(single, x, y, "落ちる")) {
                used_up = true;
                break;
            }
            if (otyp == BOULDER) {
                if (object *other = sobj_at(BOULDER, x, y)) {
                    if (pos_in_sight(x, y)) {
                        int nx = x + dx, ny = y + dy;
                        bool wall =
                            !isok(nx, ny) || dist == 0 || IS_ROCK(level.cells[nx][ny].terrain);
                        pline("%s大きな音を立てた！", wall ? "転がってきた岩が壁に激突して"
                                                           : "転がってきた岩が別の岩に激突して");
                    } else {
                        You_hear("巨大な物体が激突する音を聞いた！");
                    }
                    obj_extract_self(other);
                    other->trapped = single->trapped;
                    single->trapped = 0;
                    place_object(single, x, y);
                    single = other;
                    wake_nearto(x, y, 100);
                }
            }
        }
        if (otyp == BOULDER && closed_door(x, y)) {
            if (pos_in_sight(x, y)) {
                pline("岩は扉を破壊して通り抜けた．");
            }
            level.cells[x][y].info = D_BROKEN;
            if (dist) {
                unblock_point(x, y);
            }
        }
        if (dist > 0 && isok(x + dx, y + dy) &&
            level.cells[x + dx][y + dy].terrain == TER_IRON_BARS) {
            ex = x;
            ey = y;
            if (hits_bars(&single, x, y, !rn2(20), 0)) {
                if (!single) {
                    used_up = true;
                }
                break;
            }
        }
        ex = x;
        ey = y;
    }
    tmp_at(DISP_END, 0);
    if (used_up) {
        return 2;
    }
    single->trapped = 0;
    place_object(single, ex, ey);
    newsym(ex, ey);
    return 1;
}

// ---- statues that come to life ---------------------------------------------------------------

monster *animate_statue(object *statue, int x, int y, int cause, int *fail_reason) {
    const bool historic =
        urole.malenum == PM_ARCHEOLOGIST && !flags.monsters_moving && (statue->enchantment & 1);
    char statuename[OBJ_NAME_BUFSZ];
    std::snprintf(statuename, sizeof statuename, "%s", xname(statue));
    monster *mon = nullptr;
    if (statue->attachment == OATTACHED_MONST) {
        map_pos cc{static_cast<int8_t>(x), static_cast<int8_t>(y)};
        mon = montraits(statue, &cc);
        if (mon && mon->tameness && !mon->is_minion) {
            wary_dog(mon, true);
        }
    }
    if (!mon) {
        int mnum =
            statue->species >= 0 && statue->species < NUM_SPECIES ? statue->species : PM_HUMAN;
        species *ptr = &mons[mnum];
        if (cause == ANIMATE_SPELL && ptr->mlet == S_GOLEM) {
            ptr = &mons[PM_FLESH_GOLEM];
        }
        const bool unique = (ptr->geno & BIRTH_UNIQUE) != 0;
        if (unique && cause != ANIMATE_SPELL) {
            if (fail_reason) {
                *fail_reason = AS_MON_IS_UNIQUE;
            }
            return nullptr;
        }
        if (cause == ANIMATE_SPELL && (unique || ptr->sound == SOUND_GUARDIAN)) {
            mon = makemon(&mons[PM_DOPPELGANGER], x, y,
                          creation_flag::no_inventory | creation_flag::no_tally |
                              creation_flag::adjacent_ok);
            if (mon && mon->shapechanger && mon->species_number == PM_DOPPELGANGER) {
                (void)newcham(mon, ptr, false, false);
            }
        } else {
            mon = makemon(ptr, x, y,
                          creation_flag::no_inventory |
                              (cause == ANIMATE_SPELL ? creation_flag::adjacent_ok : 0));
        }
    }
    if (!mon) {
        if (fail_reason) {
            *fail_reason = AS_NO_MON;
        }
        return nullptr;
    }
    if (statue->worn_mask) {
        remove_worn_item(statue, true);
    }
    if (statue->enchantment & 2) {
        mon->female = 0;
    } else if (statue->enchantment & 4) {
        mon->female = 1;
    }
    if (const char *name = obj_name(statue)) {
        char kept[OBJ_NAME_BUFSZ];
        std::snprintf(kept, sizeof kept, "%s", name);
        mon = christen_monst(mon, kept);
    }
    while (object *inner = statue->contents) {
        obj_extract_self(inner);
        (void)add_to_minv(mon, inner);
    }
    m_dowear(mon, true);
    delobj(statue);
    if (mon->appearance_kind) {
        seemimic(mon);
    } else {
        mon->hidden = 0;
    }
    const bool spotted = canspotmon(mon);
    if ((x == u.x && y == u.y) || cause == ANIMATE_SPELL) {
        const char *verb = !spotted ? "消え失せ" : nonliving(mon->form) ? "動き出し" : "生命を帯び";
        if (cause == ANIMATE_SPELL) {
            pline("%sが%sた！", upstart(statuename), verb);
        } else {
            pline("彫像は%sた！", verb);
        }
        if (historic) {
            You_feel("歴史的な彫像がなくなってしまったことに罪を感じた．");
            adjalign(-1);
        }
    } else if (cause == ANIMATE_SHATTER) {
        pline("砕けるかわりに，彫像は%sた！", spotted ? "生命を帯び" : "消え失せ");
    } else {
        You("%sが彫像のふりをしているのに気づいた．", spotted ? a_monnam(mon) : "何か");
        stop_occupation();
    }
    if (x == u.x && y == u.y && upolyd() && !level.object_grid[x][y]) {
        u.status_bits &= ~hero_state::hidden;
    }
    if (fail_reason) {
        *fail_reason = AS_OK;
    }
    return mon;
}

monster *activate_statue_trap(trap *t, int x, int y, bool shatter) {
    monster *mon = nullptr;
    object *statue = sobj_at(STATUE, x, y);
    deltrap(t);
    while (statue) {
        int why = AS_OK;
        mon = animate_statue(statue, x, y, shatter ? ANIMATE_SHATTER : ANIMATE_NORMAL, &why);
        if (mon || why != AS_MON_IS_UNIQUE) {
            break;
        }
        object *next = statue->link.next_here;
        while (next && next->kind != STATUE) {
            next = next->link.next_here;
        }
        statue = next;
    }
    if (hero_blind()) {
        feel_location(x, y);
    } else {
        newsym(x, y);
    }
    return mon;
}

// ---- stoning by touch ------------------------------------------------------------------------

void instapetrify(const char *str) {
    if (hero_resists_stoning()) {
        return;
    }
    if (youmonst.form && poly_when_stoned(youmonst.form) && polymon(PM_STONE_GOLEM)) {
        return;
    }
    You("石になった．．．");
    killer_format = KILLED_BY_AN;
    killer = str;
    done(STONING);
}

void minstapetrify(monster *mon, bool byplayer) {
    if (resists_stoning(mon)) {
        return;
    }
    if (poly_when_stoned(mon->form)) {
        mon_to_stone(mon);
        return;
    }
    mon_adjust_speed(mon, -3, nullptr);
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%sは石になった．", Monnam(mon));
    }
    if (byplayer) {
        stoned = true;
        xkilled(mon, 0);
    } else {
        monstone(mon);
    }
}

void selftouch(const char *arg) {
    static char kbuf[2][OBJ_NAME_BUFSZ];
    object *weapons[2] = {uwep, u.two_weapon ? uswapwep : nullptr};
    for (int i = 0; i < 2; i++) {
        object *w = weapons[i];
        if (!petrifying_corpse(w) || hero_resists_stoning()) {
            continue;
        }
        const char *name = jtrns_mon(mons[w->species].mname);
        pline("%s%sの死体に触った．", arg, name);
        std::snprintf(kbuf[i], sizeof kbuf[i], "%sの死体に触れて", name);
        instapetrify(kbuf[i]);
    }
}

void mselftouch(monster *mon, const char *arg, bool byplayer) {
    object *w = mon->wielded;
    if (!petrifying_corpse(w)) {
        return;
    }
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%s%sは%sの死体に触った．", arg ? arg : "", arg ? mon_nam(mon) : Monnam(mon),
              jtrns_mon(mons[w->species].mname));
    }
    minstapetrify(mon, byplayer);
}

bool uunstone() {
    hero_property &st = u.props[prop::stoned];
    if (!(st.intrinsic & PROP_TIMEOUT)) {
        return false;
    }
    st.intrinsic &= ~PROP_TIMEOUT;
    delayed_killer = nullptr;
    if (hero_hallucinating()) {
        pline("なんてことだ！%s芸術作品になれたかもしれないのに！",
              acurr(A_CHA) > 15 ? "貴重な" : "");
    } else {
        You("体が軟らかくなったような気がした！");
    }
    return true;
}

// ---- drained energy and being out cold -------------------------------------------------------

namespace {

void drain_energy(int32_t &en, int32_t &enmax, int n) {
    en -= n;
    if (en < 0) {
        enmax += en;
        if (enmax < 0) {
            enmax = 0;
        }
        en = 0;
    }
}

} // namespace

void drain_en(int n) {
    if (!u.energy_max) {
        return;
    }
    You("魔力が吸いとられたような気がした！");
    drain_energy(u.energy, u.energy_max, n);
    flags.status_dirty = 1;
}

void mon_drain_en(monster *mon, int n) {
    if (!mon->energy_max) {
        return;
    }
    if (can_see_monster(mon)) {
        pline("%sは気力が弱まったようだ！", Monnam(mon));
    }
    drain_energy(mon->energy, mon->energy_max, n);
}

bool unconscious() {
    if (multi >= 0) {
        return false;
    }
    return !nomovemsg || u.asleep_turn || !std::strncmp(nomovemsg, "あなたは正気づいた", 18) ||
           !std::strncmp(nomovemsg, "あなたはまた正気づ", 18) ||
           !std::strncmp(nomovemsg, "You regain con", 14) ||
           !std::strncmp(nomovemsg, "You are consci", 14);
}
