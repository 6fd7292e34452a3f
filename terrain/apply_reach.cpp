// The tools of the apply command that reach out from the hero: leashes, whistles, figurines set
// down, the mirror and bells, the bullwhip, polearms, the fishing pole, the grappling hook, and
// the cream pie pushed into the hero's own face.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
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
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "society/shk.h"
#include "society/sounds.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// ================================================================ leashes

namespace {

bool is_seducer(const monster *mon) {
    return mon->species_number == PM_SUCCUBUS || mon->species_number == PM_INCUBUS;
}

// The living monster of the level tied by the leash, or null.
monster *leashed_monster(const object *leash) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && static_cast<int32_t>(m->id) == leash->species) {
            return m;
        }
    }
    return nullptr;
}

} // namespace

bool leash_attached(object *leash) {
    return leash->species != 0;
}

int number_leashed() {
    int n = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH && o->species) {
            n++;
        }
    }
    return n;
}

object *get_mleash(monster *mon) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LEASH && o->species == static_cast<int32_t>(mon->id)) {
            return o;
        }
    }
    return nullptr;
}

void o_unleash(object *leash) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (static_cast<int32_t>(m->id) == leash->species) {
            m->leashed = 0;
        }
    }
    leash->species = 0;
}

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
        spotted = canspotmon(mon);
    }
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
    if (obj->species != static_cast<int32_t>(mon->id)) {
        pline("この紐はそれには結ばれていない．");
        return;
    }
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

void check_leash(int x, int y) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind != LEASH || !o->species) {
            continue;
        }
        monster *mon = leashed_monster(o);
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
        if (!o->cursed || breathless(mon->form)) {
            if (um_dist(mon->x, mon->y, 5)) {
                pline("%sの紐はパチンと外れた！", Monnam(mon));
                m_unleash(mon, false);
            } else {
                You("紐を引っぱった．");
                if (mon->form->sound != MS_SILENT) {
                    // a growl, a yelp or a whimper
                    static constexpr int cries[] = {3, 2, 1};
                    pet_distress(mon, cries[rn2(3)]);
                }
            }
            continue;
        }
        if (um_dist(mon->x, mon->y, 5) || (mon->hp -= rnd(2)) <= 0) {
            pline("%sは紐に絞め殺された！", mon_nam(mon));
            const int32_t kills = u.conduct.kills;
            xkilled(mon, 0);
            if (mon->hp > 0) {
                u.conduct.kills = kills; // it lived on
            }
        } else {
            pline("%sは紐で首を絞められた！", Monnam(mon));
            if (mon->tameness && rn2(mon->tameness)) {
                mon->tameness--;
            }
        }
    }
}

bool next_to_u() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->leashed) {
            continue;
        }
        if (dist2(u.x, u.y, m->x, m->y) > 2) {
            mnexto(m);
        }
        if (dist2(u.x, u.y, m->x, m->y) <= 2) {
            continue;
        }
        for (object *o = invent; o; o = o->next) {
            if (o->kind != LEASH || o->species != static_cast<int32_t>(m->id)) {
                continue;
            }
            if (o->cursed) {
                return false;
            }
            You("紐がたるんだような気がした．");
            m->leashed = 0;
            o->species = 0;
        }
    }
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
        if (m->trapped) {
            m->trapped = 0;
            fill_pit(m->x, m->y);
        }
        mnexto(m);
        if (canspotmon(m)) {
            seen++;
        }
        if (mintrap(m) == 2) {
            change_luck(-1);
        }
    }
    if (seen) {
        discover_object(MAGIC_WHISTLE, true, true);
    }
}

// ================================================================ figurines

bool figurine_location_checks(object *figurine, int x, int y, bool quietly) {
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
    const species *p = valid_species(species_number) ? &mons[species_number] : nullptr;
    const int terrain = level.cells[x][y].terrain;
    if (IS_ROCK(terrain) && !(p && passes_walls(p) && may_passwall(x, y))) {
        if (!quietly) {
            const bool tree = IS_TREE(terrain) || (terrain == TER_STONE && level.flags.arboreal);
            pline("%sの中には人形を置けない！", tree ? "木" : "固い石");
        }
        return false;
    }
    if (sobj_at(BOULDER, x, y) && !(p && (passes_walls(p) || throws_rocks(p)))) {
        if (!quietly) {
            pline("岩の上には人形を置けない．");
        }
        return false;
    }
    return true;
}

void fig_transform(void *arg, long timeout) {
    object *figurine = static_cast<object *>(arg);
    if (!figurine) {
        return;
    }
    const bool silent = timeout != monstermoves;
    int x = 0, y = 0;
    bool found = get_obj_location(figurine, &x, &y, 0);
    monster *carrier = figurine->place == OBJ_MINVENT ? figurine->link.carrier : nullptr;
    if (found && (figurine->place == OBJ_INVENT || carrier)) {
        map_pos cc;
        const species *p = valid_species(figurine->species) ? &mons[figurine->species] : nullptr;
        found = enexto(&cc, x, y, p);
        x = cc.x;
        y = cc.y;
    }
    if (!found || !figurine_location_checks(figurine, x, y, true)) {
        (void)start_timer(rnd(5000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
        return;
    }
    const bool seen_square = in_sight(x, y);
    monster *pet = make_familiar(figurine, x, y, true);
    bool redraw = false;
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
    const int fx = figurine->x, fy = figurine->y;
    obj_extract_self(figurine);
    obfree(figurine, nullptr);
    if (redraw) {
        newsym(fx, fy);
    }
}

void apply_figurine(object **figurine) {
    object *obj = *figurine;
    if (u_swallowed() && !figurine_location_checks(obj, u.x, u.y, false)) {
        return;
    }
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
    useup(obj);
    *figurine = nullptr;
}
