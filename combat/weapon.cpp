// Weapon numbers: what an object adds to a roll to hit and the damage it does to a monster,
// and the hero's bonuses from strength and dexterity.
#include "combat/weapon.h"

#include <algorithm>

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "terrain/dbridge.h"

namespace {

// Weapons proper and the tools that fight like them (pick-axes, unicorn horns, lightsabers).
bool weapon_like(const object *obj) {
    return obj->class_code == WEAPON_CLASS ||
           (obj->class_code == TOOL_CLASS && objects[obj->kind].skill != 0);
}

int kind_skill(const object *obj) {
    return objects[obj->kind].skill;
}

bool weapon_of_skill(const object *obj, int skill) {
    return obj->class_code == WEAPON_CLASS && kind_skill(obj) == skill;
}

bool weapon_or_tool_of_skill(const object *obj, int skill) {
    return (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           kind_skill(obj) == skill;
}

// Earth elementals and xorns (through walls, thick hided), stone golems and statue gargoyles:
// what a pick-axe digs into.
bool made_of_stone(const species *ptr) {
    return (passes_walls(ptr) && (ptr->flags1 & M1_THICK_HIDE)) || ptr == &mons[PM_STONE_GOLEM] ||
           ptr == &mons[PM_STATUE_GARGOYLE];
}

// The classes a spear or javelin skewers well.
bool kebabable(const species *ptr) {
    switch (ptr->mlet) {
    case S_XORN:
    case S_DRAGON:
    case S_JABBERWOCK:
    case S_NAGA:
    case S_GIANT:
        return true;
    default:
        return false;
    }
}

int strike_bits(const object *obj) {
    return objects_direction(obj->kind);
}

// One row of the kinds that do more than their die: small is against size 2 or less.
struct kind_extra {
    int kind;
    int (*small)(const object *);
    int (*large)(const object *);
};

int none(const object *) {
    return 0;
}
int plus1(const object *) {
    return 1;
}
int rnd4(const object *) {
    return rnd(4);
}
int rnd6(const object *) {
    return rnd(6);
}
int d24(const object *) {
    return d(2, 4);
}
int d26(const object *) {
    return d(2, 6);
}
int plus6(const object *) {
    return 6;
}
int plus8(const object *) {
    return 8;
}
int plus9(const object *) {
    return 9;
}
int plus10(const object *) {
    return 10;
}
int plus12(const object *) {
    return 12;
}
int plus13(const object *) {
    return 13;
}
int double_small(const object *o) {
    return o->alt_mode ? rnd(9) + 6 : 6;
}
int double_large(const object *o) {
    return o->alt_mode ? rnd(11) + 10 : 10;
}

const kind_extra kind_extras[] = {
    {BATTLE_AXE, rnd4, d24},                             // battle-axe
    {DWARVISH_MATTOCK, none, d26},                       // dwarvish mattock
    {BROADSWORD, rnd4, plus1},                           // broadsword
    {RUNESWORD, rnd4, plus1},                            // runesword
    {ELVEN_BROADSWORD, rnd4, plus1},                     // elven broadsword
    {TWO_HANDED_SWORD, none, d26},                       // two-handed sword
    {TSURUGI, none, d26},                                // tsurugi
    {SILVER_MACE, plus1, none},                          // silver mace
    {MACE, plus1, none},                                 // mace
    {MORNING_STAR, rnd4, plus1},                         // morning star
    {FLAIL, plus1, rnd4},                                // flail
    {WAR_HAMMER, plus1, none},                           // war hammer
    {PARTISAN, none, plus1},                             // partisan
    {SPETUM, plus1, rnd6},                               // spetum
    {RANSEUR, rnd4, rnd4},                               // ranseur
    {BARDICHE, rnd4, d24},                               // bardiche
    {VOULGE, rnd4, rnd4},                                // voulge
    {HALBERD, none, rnd6},                               // halberd
    {GUISARME, rnd4, none},                              // guisarme
    {BILL_GUISARME, rnd4, none},                         // bill-guisarme
    {LUCERN_HAMMER, rnd4, none},                         // lucern hammer
    {TRIDENT, plus1, d24},                               // trident
    {CROSSBOW_BOLT, plus1, plus1},                       // crossbow bolt
    {GREEN_LIGHTSABER, plus9, plus13},                   // green lightsaber
    {BLUE_LIGHTSABER, plus8, plus12},                    // blue lightsaber
    {RED_LIGHTSABER, plus6, plus10},                     // red lightsaber
    {RED_DOUBLE_LIGHTSABER, double_small, double_large}, // red double lightsaber
    {IRON_CHAIN, plus1, plus1},                          // iron chain
    {ACID_VENOM, rnd6, rnd6},                            // acid venom
};

} // namespace

int abon() {
    if (upolyd()) {
        return adj_lev(&mons[u.species_now]) - 3;
    }
    int str = acurr(A_STR);
    int sbon = str <= 5     ? -2
               : str <= 7   ? -1
               : str <= 16  ? 0
               : str <= 117 ? 1
               : str <= 119 ? 2
               : str <= 121 ? 3
               : str <= 123 ? 4
                            : 5;
    int dex = acurr(A_DEX);
    int dbon = dex <= 4    ? -2
               : dex <= 6  ? -1
               : dex <= 14 ? 0
               : dex <= 17 ? 1
               : dex <= 20 ? 2
               : dex <= 23 ? 3
               : dex == 24 ? 4
                           : 5;
    int help = u.exp_level <= 2 ? 1 : 0;
    return sbon + dbon + help;
}

int dbon() {
    if (upolyd()) {
        return 0;
    }
    int str = acurr(A_STR);
    if (str <= 5) {
        return -1;
    }
    if (str <= 15) {
        return 0;
    }
    if (str <= 17) {
        return 1;
    }
    if (str == 18) {
        return 2;
    }
    if (str <= 117) {
        return 3;
    }
    // 18/100 gives 4, and each point above it one more, up to 11 at 25
    return std::min(str - 114, 11);
}

int hitval(object *obj, monster *mon) {
    const species *ptr = mon->form;
    int tmp = 0;
    bool weaponish = weapon_like(obj);
    if (weaponish) {
        tmp += obj->enchantment;
    }
    tmp += objects[obj->kind].bonus1;
    tmp += weapon_hit_bonus(obj);
    if (u.two_weapon && (obj == uwep || obj == uswapwep)) {
        tmp += 2 * skill_bonus(P_TWO_WEAPON_COMBAT) - 5;
    }
    if (weaponish && obj->blessed && (is_undead(ptr) || is_demon(ptr))) {
        tmp += 2;
    }
    if ((weapon_of_skill(obj, P_SPEAR) || weapon_of_skill(obj, P_JAVELIN)) && kebabable(ptr)) {
        tmp += 2;
    }
    if (weaponish && kind_skill(obj) == P_PADDLE &&
        (ptr->mlet == S_ANT || ptr->mlet == S_SPIDER || ptr->mlet == S_XAN)) {
        tmp += 2;
    }
    if (obj->kind == TRIDENT && is_swimmer(ptr)) {
        if (is_pool(mon->x, mon->y)) {
            tmp += 4;
        } else if (ptr->mlet == S_EEL || ptr->mlet == S_SNAKE) {
            tmp += 2;
        }
    }
    if (weapon_or_tool_of_skill(obj, P_PICK_AXE) && made_of_stone(ptr)) {
        tmp += 2;
    }
    if (obj->invisible && !perceives(ptr)) {
        tmp += 3;
    }
    if (obj->artifact) {
        tmp += spec_abon(obj, mon);
    }
    return tmp;
}

int dmgval(object *obj, monster *mon) {
    const species *ptr = mon->form;
    if (obj->kind == CREAM_PIE) {
        return 0;
    }
    if (obj->artifact == ART_HOUCHOU) {
        return 9999;
    }
    const bool small = ptr->msize <= MZ_MEDIUM;
    int die = small ? objects[obj->kind].small_damage : objects[obj->kind].large_damage;
    int tmp = die > 0 ? rnd(die) : 0;
    for (const kind_extra &e : kind_extras) {
        if (e.kind == obj->kind) {
            tmp += small ? e.small(obj) : e.large(obj);
            break;
        }
    }
    const bool weaponish = weapon_like(obj);
    if (weaponish) {
        tmp += obj->enchantment;
        if (tmp < 0) {
            tmp = 0;
        }
    }
    if (objects_material(obj->kind) <= MAT_LEATHER && (ptr->flags1 & M1_THICK_HIDE)) {
        tmp = 0;
    }
    if (ptr == &mons[PM_SHADE] && objects_material(obj->kind) != MAT_SILVER) {
        tmp = 0;
    }
    if (obj->kind == HEAVY_IRON_BALL && tmp > 0) {
        int base = objects[HEAVY_IRON_BALL].weight;
        int wt = static_cast<int>(obj->total_weight);
        if (wt > base) {
            int steps = (wt - base) / 160;
            if (steps > 0) {
                tmp += rnd(4 * steps);
            }
            tmp = std::min(tmp, 25);
        }
    }
    if (weaponish || obj->class_code == GEM_CLASS || obj->class_code == BALL_CLASS ||
        obj->class_code == CHAIN_CLASS) {
        int bonus = 0;
        if (obj->blessed && (is_undead(ptr) || is_demon(ptr))) {
            bonus += rnd(4);
        }
        if (weapon_of_skill(obj, P_AXE) && ptr == &mons[PM_WOOD_GOLEM]) {
            bonus += rnd(4);
        }
        if (objects_material(obj->kind) == MAT_SILVER && hates_silver(ptr)) {
            bonus += rnd(20);
        }
        int strikes = strike_bits(obj);
        if ((strikes & SLASH) && ptr->mlet == S_WORM) {
            bonus += 2;
        }
        if ((strikes & PIERCE) && ptr->mlet == S_BLOB) {
            bonus += 2;
        }
        if ((strikes & SLASH) && ptr->mlet == S_JELLY) {
            bonus += 2;
        }
        if ((weapon_or_tool_of_skill(obj, P_POLEARMS) || weapon_or_tool_of_skill(obj, P_LANCE) ||
             weapon_of_skill(obj, P_SPEAR) || weapon_of_skill(obj, P_JAVELIN)) &&
            is_flyer(ptr)) {
            bonus += 2;
        }
        if (weapon_or_tool_of_skill(obj, P_PICK_AXE) && made_of_stone(ptr)) {
            bonus += 3;
        }
        if (bonus > 1 && obj->artifact && spec_dbon(obj, mon, 25) >= 25) {
            tmp += (bonus + 1) / 2;
        } else {
            tmp += bonus;
        }
    }
    if (tmp > 0) {
        tmp -= std::max<int>(obj->erosion, obj->erosion2);
        if (tmp < 1) {
            tmp = 1;
        }
    }
    return tmp;
}
