// Weapons: the to-hit and damage numbers of weapons; weapon skills (the role's starting skills,
// training by use, advancing with #enhance, the slots experience levels give and take, the
// bonuses of blows); and the weapons monsters choose and wield.
#include "combat/weapon.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"

// The sign carries meaning: a launcher has the positive skill and its ammunition the same number
// negated, and missiles thrown by hand are negative too. Callers that want the skill to train go
// through weapon_type, which drops the sign.
int kind_skill(const object *obj) {
    return objects[obj->kind].skill;
}

// The range test relies on bow, sling, firearms and crossbow being numbered in one unbroken run; a
// skill inserted among them would count as a launcher.
bool is_launcher(const object *obj) {
    int s = kind_skill(obj);
    return obj->class_code == WEAPON_CLASS && s >= skill::bow && s <= skill::crossbow;
}

// Negating the skills turns the range round, so the lower bound is the crossbow and the upper the
// bow. Gems are let in because sling stones belong to that class.
bool is_ammo(const object *obj) {
    int s = kind_skill(obj);
    return (obj->class_code == WEAPON_CLASS || obj->class_code == GEM_CLASS) &&
           s >= -skill::crossbow && s <= -skill::bow;
}

// For ammunition, bonus2 holds the type of round, not a number to add to anything.
bool is_grenade(const object *obj) {
    return is_ammo(obj) && objects[obj->kind].bonus2 == AMMO_GRENADE;
}

// Dart, shuriken and boomerang, again as negated skills. This range does not overlap that of
// is_ammo, so no object is both.
bool is_missile(const object *obj) {
    int s = kind_skill(obj);
    return (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           s >= -skill::boomerang && s <= -skill::dart;
}

bool is_pole(const object *obj) {
    int s = kind_skill(obj);
    return (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           (s == skill::polearms || s == skill::lance);
}

bool is_lightsaber(const object *obj) {
    return kind_skill(obj) == skill::lightsaber;
}

// Opposite skills alone are not enough: bullets and shotguns share the firearm skill, and the
// equal bonus2 is what keeps shells out of a rifle. Either pointer may be null, and the answer is
// then false.
bool ammo_and_launcher(const object *ammo, const object *launcher) {
    return ammo && launcher && is_ammo(ammo) && kind_skill(launcher) == -kind_skill(ammo) &&
           objects[ammo->kind].bonus2 == objects[launcher->kind].bonus2;
}

namespace {

// Weapons proper and the tools that fight like them (pick-axes, unicorn horns, lightsabers).
bool weapon_like(const object *obj) {
    return obj->class_code == WEAPON_CLASS ||
           (obj->class_code == TOOL_CLASS && objects[obj->kind].skill != 0);
}

// The signed skill is compared, so ammunition and missiles do not match a positive skill here.
bool weapon_of_skill(const object *obj, int skill) {
    return obj->class_code == WEAPON_CLASS && kind_skill(obj) == skill;
}

// Unlike weapon_of_skill this lets tools in, which matters for skills such as the pick-axe that
// tools can carry.
bool weapon_or_tool_of_skill(const object *obj, int skill) {
    return (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) &&
           kind_skill(obj) == skill;
}

// Earth elementals and xorns (through walls, thick hided), stone golems and statue gargoyles:
// what a pick-axe digs into.
bool made_of_stone(const species *ptr) {
    // The golem and the gargoyle are recognised by address, so ptr must point into mons itself; a
    // copied species record would not match.
    return (passes_walls(ptr) && (ptr->flags1 & BODY_THICK_HIDE)) || ptr == &mons[PM_STONE_GOLEM] ||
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
    // The object is handed over so that a row can depend on its state; just the double
    // lightsaber's pair reads it, the other functions ignore it.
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
// With alt_mode set the second blade is lit and the bonus runs from 7 to 15; with one blade it is
// a flat 6.
int double_small(const object *o) {
    return o->alt_mode ? rnd(9) + 6 : 6;
}
// The large counterpart: 11 to 21 with both blades, 10 with one.
int double_large(const object *o) {
    return o->alt_mode ? rnd(11) + 10 : 10;
}

// These amounts come on top of the kind's own die. A battle-axe against a large monster rolls its
// large_damage die and adds d(2,4). dmgval stops at the first matching row, so a second row for a
// kind would be ignored, and a kind without a row adds nothing.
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
    // A polymorphed hero hits by the level of the form; strength, dexterity and the beginner's
    // help below do not count.
    if (upolyd()) {
        return adj_lev(&mons[u.species_now]) - 3;
    }
    int str = acurr(A_STR);
    // Strength is stored on one scale: 3 to 18 as they are, 18/01 to 18/100 as 19 to 118, and 19
    // to 25 as 119 to 125. So 18/50 is 68 and gives 1, 18/100 is 118 and gives 2, and 25 gives 5.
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
    // The first two experience levels hit one better. At level 1 with strength 18/50 and dexterity
    // 15 the sum is 1 + 1 + 1 = 3.
    int help = u.exp_level <= 2 ? 1 : 0;
    return sbon + dbon + help;
}

int dbon() {
    // A form's blows get no strength bonus from the hero.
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
    // A plain 18 stands apart from 18/01 and up (19 to 117 on the stored scale), which give 3.
    if (str == 18) {
        return 2;
    }
    if (str <= 117) {
        return 3;
    }
    // 18/100 gives 4, and each point above it one more, up to 11 at 25
    return std::min(str - 114, 11);
}

// Sums the to-hit parts that depend on the object and its target; the result may be negative. The
// hero's own part comes from abon, and the skill part is drawn in through weapon_hit_bonus.
int hitval(object *obj, monster *mon) {
    const species *ptr = mon->form;
    int tmp = 0;
    bool weaponish = weapon_like(obj);
    if (weaponish) {
        tmp += obj->enchantment;
    }
    // The kind's own bonus1 counts for any object, while enchantment above is read just for
    // weapons and weapon-like tools.
    tmp += objects[obj->kind].bonus1;
    tmp += weapon_hit_bonus(obj);
    // Fighting with two weapons costs both hands alike: Basic skill gives 2 * 0 - 5 = -5, Expert 2
    // * 2 - 5 = -1, Unskilled 2 * -2 - 5 = -9. Another object, such as one thrown from the pack,
    // is spared.
    if (u.two_weapon && (obj == uwep || obj == uswapwep)) {
        tmp += 2 * skill_bonus(skill::two_weapon_combat) - 5;
    }
    if (weaponish && obj->blessed && (is_undead(ptr) || is_demon(ptr))) {
        tmp += 2;
    }
    if ((weapon_of_skill(obj, skill::spear) || weapon_of_skill(obj, skill::javelin)) &&
        kebabable(ptr)) {
        tmp += 2;
    }
    if (weaponish && kind_skill(obj) == skill::paddle &&
        (ptr->mlet == S_ANT || ptr->mlet == S_SPIDER || ptr->mlet == S_XAN)) {
        tmp += 2;
    }
    // The bonus of 4 asks whether the target's square is water. On dry land eels and snakes that
    // swim still give 2, other swimmers nothing.
    if (obj->kind == TRIDENT && is_swimmer(ptr)) {
        if (is_pool(mon->x, mon->y)) {
            tmp += 4;
        } else if (ptr->mlet == S_EEL || ptr->mlet == S_SNAKE) {
            tmp += 2;
        }
    }
    if (weapon_or_tool_of_skill(obj, skill::pick_axe) && made_of_stone(ptr)) {
        tmp += 2;
    }
    // A monster that cannot see invisible things cannot parry what it does not see.
    if (obj->invisible && !perceives(ptr)) {
        tmp += 3;
    }
    if (obj->artifact) {
        tmp += spec_abon(obj, mon);
    }
    return tmp;
}

// Rolls the damage of the object itself against this target. The order matters: die and kind
// extras, enchantment, immunities that reset to 0, the iron ball's weight, the bonuses against
// certain monsters, and erosion last. Strength and skill are not part of it; see dbon and
// weapon_dam_bonus.
int dmgval(object *obj, monster *mon) {
    const species *ptr = mon->form;
    // Leaves before the enchantment and the bonuses, which could otherwise lift a pie above 0.
    if (obj->kind == CREAM_PIE) {
        return 0;
    }
    // Returned at once, so neither hide, shade nor erosion reduces it.
    if (obj->artifact == ART_HOUCHOU) {
        return 9999;
    }
    const bool small = ptr->msize <= SIZE_MEDIUM;
    int die = small ? objects[obj->kind].small_damage : objects[obj->kind].large_damage;
    // A kind may have no die for this size, and rnd needs a range of at least 1.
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
        // A roll of 1 with enchantment -3 makes -2, which is held at 0 here so that the bonuses
        // below start from nothing instead of first paying off a debt.
        if (tmp < 0) {
            tmp = 0;
        }
    }
    // Relies on the order of the material numbers: those up to MAT_LEATHER count as too soft for a
    // thick hide. This resets the sum but does not end the calculation, so a blessed weapon can
    // still add its bonus below.
    if (objects_material(obj->kind) <= MAT_LEATHER && (ptr->flags1 & BODY_THICK_HIDE)) {
        tmp = 0;
    }
    if (ptr == &mons[PM_SHADE] && objects_material(obj->kind) != MAT_SILVER) {
        tmp = 0;
    }
    // A ball heavier than its kind's base weight hits harder: each full 160 above it widens the
    // extra roll by 4. At 480 above, steps is 3 and rnd(12) is added; the total is then capped at
    // 25. A blow already reduced to 0 stays there.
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
    // Bonuses against particular monsters are limited to things that fight as weapons, gems, balls
    // and chains; other objects go straight to the erosion step.
    if (weaponish || obj->class_code == GEM_CLASS || obj->class_code == BALL_CLASS ||
        obj->class_code == CHAIN_CLASS) {
        int bonus = 0;
        if (obj->blessed && (is_undead(ptr) || is_demon(ptr))) {
            bonus += rnd(4);
        }
        if (weapon_of_skill(obj, skill::axe) && ptr == &mons[PM_WOOD_GOLEM]) {
            bonus += rnd(4);
        }
        if (objects_material(obj->kind) == MAT_SILVER && hates_silver(ptr)) {
            bonus += rnd(20);
        }
        // One weapon can have both the slash and the pierce bit, so these are separate tests and
        // not a choice of one.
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
        if ((weapon_or_tool_of_skill(obj, skill::polearms) ||
             weapon_or_tool_of_skill(obj, skill::lance) || weapon_of_skill(obj, skill::spear) ||
             weapon_of_skill(obj, skill::javelin)) &&
            is_flyer(ptr)) {
            bonus += 2;
        }
        if (weapon_or_tool_of_skill(obj, skill::pick_axe) && made_of_stone(ptr)) {
            bonus += 3;
        }
        // When spec_dbon answers at least 25 for a blow of 25, the bonus is halved, rounding up: 7
        // becomes 4. A bonus of 1 would halve to 1 anyway, so the question is not asked for it.
        if (bonus > 1 && obj->artifact && spec_dbon(obj, mon, 25) >= 25) {
            tmp += (bonus + 1) / 2;
        } else {
            tmp += bonus;
        }
    }
    // The worse of the two kinds of erosion is taken off, not their sum. A hit that did damage
    // keeps at least 1: 3 damage with erosion 3 becomes 0 and is raised to 1. A blow of 0 stays 0.
    if (tmp > 0) {
        tmp -= std::max<int>(obj->erosion, obj->erosion2);
        if (tmp < 1) {
            tmp = 1;
        }
    }
    return tmp;
}

namespace {

constexpr int NO_GLYPH = MAX_GLYPH; // a menu line without a picture

// English skill names by number; shown through the translation table.
const char *const skill_names[skill::count] = {
    "no skill",
    "dagger",
    "knife",
    "axe",
    "pick-axe",
    "short sword",
    "broadsword",
    "long sword",
    "two-handed sword",
    "scimitar",
    "saber",
    "club",
    "paddle",
    "mace",
    "morning star",
    "flail",
    "hammer",
    "quarterstaff",
    "polearms",
    "spear",
    "javelin",
    "trident",
    "lance",
    "bow",
    "sling",
    "firearms",
    "crossbow",
    "dart",
    "shuriken",
    "boomerang",
    "whip",
    "unicorn horn",
    "lightsaber",
    "attack spells",
    "healing spells",
    "divination spells",
    "enchantment spells",
    "protection spells",
    "body spells",
    "matter spells",
    "bare-handed combat",
    "martial arts",
    "two-handed combat",
    "riding",
};

// The three groups must stay unbroken and in the order weapons, spells, fighting. Much code below
// tests one bound alone, such as s < FIRST_SPELL for a weapon or s >= FIRST_FIGHT for fighting.
constexpr int FIRST_WEAPON = skill::dagger;
constexpr int LAST_WEAPON = skill::lightsaber;
constexpr int FIRST_SPELL = skill::attack_spell;
constexpr int LAST_SPELL = skill::matter_spell;
constexpr int FIRST_FIGHT = skill::bare_handed_combat;
constexpr int LAST_FIGHT = skill::riding;

// Both ends are included. The heading is shown as it stands, without going through the translation
// table.
struct skill_range {
    int first, last;
    const char *heading;
};
// The order here is the order of the sections in the #enhance menu, not that of the skill numbers.
const skill_range skill_ranges[] = {
    {FIRST_FIGHT, LAST_FIGHT, "戦いのスキル"},
    {FIRST_WEAPON, LAST_WEAPON, "武器のスキル"},
    {FIRST_SPELL, LAST_SPELL, "魔法のスキル"},
};

// Gives a reference into the hero's record, so callers change it in place. There is no range
// check: s must already be from 0 to skill::count - 1.
skill_record &rec(int s) {
    return u.skills[s];
}

bool restricted(int s) {
    return rec(s).level == skill::restricted;
}

// Practice needed to leave the given level: 20 from Unskilled (1), 80 from Basic (2), 180 from
// Skilled (3), 320 from Expert (4). Practice is not used up by an advance, so these are totals.
long practice_needed(int level) {
    return 20L * level * level;
}

const char *skill_name(int s) {
    return jtrns_obj('K', skill_names[s]);
}

bool martial_arts_above_unskilled() {
    return rec(skill::martial_arts).level > skill::unskilled;
}

const char *level_word(int s) {
    switch (rec(s).level) {
    case 1:
        return "初心者";
    case 2:
        return "入門者";
    case 3:
        return "熟練者";
    case 4:
        return "エキスパート";
    case 5:
        return "マスター";
    case 6:
        return s <= LAST_WEAPON ? "大魔法使い" : s <= LAST_SPELL ? "伝説の者" : "グランドマスター";
    default:
        return "不明";
    }
}

// The form's second attack is a weapon attack: two weapons are for it.
bool form_fights_with_two() {
    // The species table stands in while youmonst has no form set.
    const species *form = youmonst.form ? youmonst.form : &mons[u.species_now];
    return form->mattk[1].kind == ATTACK_WEAPON;
}

// Keeps a skill off the menu when the hero is restricted in it, or when it is two-weapon combat
// and the present form has no second weapon attack.
bool listed(int s) {
    return !restricted(s) && (s != skill::two_weapon_combat || form_fights_with_two());
}

// The bonus of a skill level: Unskilled (and restricted) the given penalty, then 0 to 4.
int level_bonus(int level, int unskilled, const char *who) {
    switch (level) {
    case skill::restricted:
    case skill::unskilled:
        return unskilled;
    case skill::basic:
        return 0;
    case skill::skilled:
        return 1;
    case skill::expert:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        // An unexpected level is reported under the caller's name, and play goes on with the
        // unskilled penalty.
        impossible("%s: bad skill %d", who, level);
        return unskilled;
    }
}

} // namespace

// ---- rules -----------------------------------------------------------------------------------

int slots_required(int s) {
    int n = rec(s).level;
    if (s >= FIRST_FIGHT) {
        return (n + 1) / 2;
    }
    if (n >= rec(s).maximum) {
        n *= 2;
    }
    return n < 0 ? 0 : n;
}

// The full test for an advance now: room below the maximum, enough practice, space in the history
// and enough slots. Speedy, in debug mode, waives all but the first.
bool can_advance(int s, bool speedy) {
    const skill_record &r = rec(s);
    if (r.level == skill::restricted || r.level >= r.maximum) {
        return false;
    }
    if (speedy && flags.debug_mode) {
        return true;
    }
    return r.practice >= practice_needed(r.level) && u.skills_advanced < MAXSKILLADV &&
           u.skill_slots >= slots_required(s);
}

// The same test without the slots. The menu asks it after can_advance has failed, so true there
// means that slots are what is missing.
bool could_advance(int s) {
    const skill_record &r = rec(s);
    return r.level != skill::restricted && r.level < r.maximum &&
           r.practice >= practice_needed(r.level) && u.skills_advanced < MAXSKILLADV;
}

// At its maximum and practised ten times beyond the normal need: for a skill that ends at Expert,
// 10 * 320 = 3200. It has no effect on play here beyond the mark in the menu.
bool peaked_skill(int s) {
    const skill_record &r = rec(s);
    return r.level != skill::restricted && r.level >= r.maximum &&
           r.practice >= 10 * practice_needed(r.level);
}

// With skill::none no group is named. Record 0 stays restricted after skill_init, so that call
// also picks the wording for restricted skills.
void give_may_advance_msg(int s) {
    const char *kind = s >= FIRST_WEAPON && s <= LAST_WEAPON ? "武器の"
                       : s >= FIRST_SPELL && s <= LAST_SPELL ? "魔法の"
                       : s >= FIRST_FIGHT && s <= LAST_FIGHT ? "戦いの"
                                                             : "";
    You("%sスキルを高める%s．", kind, restricted(s) ? "確信が持てた" : "自信が湧いてきた");
}

// The skill an object trains and is used with. A null object means bare hands, which count as
// martial arts once that skill is above Unskilled. Classes other than weapon, tool and gem have no
// skill.
int weapon_type(object *obj) {
    if (!obj) {
        return martial_arts_above_unskilled() ? skill::martial_arts : skill::bare_handed_combat;
    }
    if (obj->class_code != WEAPON_CLASS && obj->class_code != TOOL_CLASS &&
        obj->class_code != GEM_CLASS) {
        return skill::none;
    }
    int s = objects[obj->kind].skill;
    // Dropping the sign makes an arrow train the bow and a bullet the firearm.
    return s < 0 ? -s : s;
}

// While two weapons are in use, the two-weapon skill takes the place of the primary weapon's own.
int uwep_skill_type() {
    return u.two_weapon ? skill::two_weapon_combat : weapon_type(uwep);
}

// Adds practice and tells the hero when this very step makes an advance possible. Comparing before
// and after keeps the message from coming back with each later blow. Skill 0 and numbers out of
// range are ignored, so callers may pass the result of weapon_type unchecked.
void use_skill(int s, int degree) {
    if (s <= 0 || s >= skill::count) {
        return;
    }
    bool before = can_advance(s, false);
    // Summed in a long and then held within 0 to 65535, because the record is 16 bits wide and
    // would wrap; degree may be negative.
    long p = static_cast<long>(rec(s).practice) + degree;
    rec(s).practice = static_cast<uint16_t>(p < 0 ? 0 : p > 0xFFFF ? 0xFFFF : p);
    if (!before && can_advance(s, false)) {
        give_may_advance_msg(s);
    }
}

namespace {

// The weapon-practice countdown, live during one practice occupation.
int practice_counter = 0;

} // namespace

bool practice_weapon() {
    int t = weapon_type(uwep);
    int lvl = rec(t).level;
    // The test t > 0 keeps out objects without a skill. Slots are not asked about, since practice
    // is worth having before they are there.
    bool possible = t > 0 && lvl != skill::restricted && lvl < rec(t).maximum &&
                    u.skills_advanced < MAXSKILLADV;
    if (!possible &&
        !(flags.debug_mode &&
          yn_function("そのスキルは通常なら頭打ちですが，更に修行しますか？", "yn", 'n') == 'y')) {
        if (lvl < rec(t).maximum) {
            pline("%sのスキルを高めるにはまだ経験が足りない．", skill_name(t));
        } else {
            You("%sのスキルをこれ以上高める事ができない．", skill_name(t));
        }
        return false;
    }
    if (uwep) {
        You("%sを振り，真剣に修行を開始した．", doname(uwep));
    } else {
        You("%sを振り，真剣に修行を開始した．", makeplural(body_part(BODY_PART_ARM)));
    }
    // Counts up to 0, so a full session is ten turns of practice plus one closing call that pays
    // the bonus.
    practice_counter = -10;
    set_occupation(practice, "修行する", 0);
    return true;
}

// The occupation callback: 1 means call again, 0 means finished. From -10 the first ten calls each
// give 1 point and bring the counter to 0; the eleventh gives the bonus. A session broken off
// earlier keeps its single points but gets no bonus.
int practice() {
    int t = weapon_type(uwep);
    if (practice_counter != 0) {
        practice_counter++;
        use_skill(t, 1);
        return 1;
    }
    You("修行を終えた．");
    // The value for a restricted skill, which has no practice threshold to take a third of.
    long bonus = 166;
    if (!restricted(t)) {
        int lvl = rec(t).level;
        // A third of what the present level asks: at Basic 80 / 3 = 26, or 800 / 3 = 266 when
        // Basic is already the maximum.
        bonus = (lvl < rec(t).maximum ? practice_needed(lvl) : 10 * practice_needed(lvl)) / 3;
    }
    use_skill(t, static_cast<int>(bonus));
    return 0;
}

// Opens a restricted skill as Unskilled with Basic as its ceiling. A skill that is already open is
// left alone, so its level and practice are not lost.
void unrestrict_weapon_skill(int s) {
    if (s > 0 && s < skill::count && restricted(s)) {
        rec(s).level = skill::unskilled;
        rec(s).maximum = skill::basic;
        rec(s).practice = 0;
    }
}

// ---- the start and experience levels ------------------------------------------------------------

void skill_init(const skill_pair *list) {
    for (skill_record &s : u.skills) {
        s.level = skill::restricted;
        s.maximum = skill::restricted;
        s.practice = 0;
    }
    for (const skill_pair *p = list; p->skill != 0; p++) {
        if (p->skill <= 0 || p->skill >= skill::count) {
            continue;
        }
        skill_record &s = rec(p->skill);
        s.maximum = p->max_level;
        if (s.level == skill::restricted) {
            s.level = skill::unskilled;
        }
        // A role that can pass Expert in a skill starts it at Basic instead of Unskilled.
        if (s.maximum > skill::expert) {
            s.level = skill::basic;
        }
    }
    for (object *o = invent; o; o = o->next) {
        // a torch is a club in the hand, but the kit carries it for its light: it must not
        // teach the role a skill its list leaves out (and warn of it on the first screen)
        int s = o->kind == TORCH ? skill::none : weapon_type(o);
        // A spellbook teaches the skill of its spell's school; weapon_type would give none for its
        // class.
        if (o->class_code == SPBOOK_CLASS) {
            s = spell_skilltype(o->kind);
        }
        if (o->kind == SADDLE) {
            s = skill::riding;
        }
        if (s > 0 && s < skill::count) {
            // Carrying the thing from the start means knowing how to use it. A list that leaves
            // the skill out or stops below Skilled is raised, with a warning, so that the skill
            // has room to grow.
            rec(s).level = skill::basic;
            if (rec(s).maximum < skill::skilled) {
                pline("Warning: %s should be at least skilled.  Fixing...", skill_name(s));
                rec(s).maximum = skill::skilled;
            }
        }
    }
    // A role whose pet is a pony can ride from the start, saddle or not. This touches the level
    // alone; the loop below lifts the maximum if it is lower.
    if (urole.petnum == PM_PONY) {
        rec(skill::riding).level = skill::basic;
    }
    for (int i = 0; i < skill::count; i++) {
        skill_record &s = rec(i);
        if (s.level == skill::restricted) {
            continue;
        }
        if (s.level > s.maximum) {
            impossible("skill_init: curr > max: %s", skill_names[i]);
            s.maximum = s.level;
        }
        // Starts the practice at the threshold that led to the present level: Unskilled 0, Basic
        // 20 * 1 * 1 = 20. A skill already at its maximum gets ten times that, 200 for Basic, in
        // line with the larger need peaked_skill uses.
        int l1 = s.level - 1;
        s.practice = static_cast<uint16_t>((s.level < s.maximum ? 20 : 200) * l1 * l1);
    }
}

namespace {

// Some weapon skill other than the whip on the advanced list is still Skilled or better.
bool disarm_still_trained() {
    // A skill has one entry for each step gained, but the level tested is the present one. An old
    // entry of a skill since lowered below Skilled therefore does not count.
    for (int i = 0; i < u.skills_advanced; i++) {
        int s = u.skill_history[i];
        if (s > 0 && s < FIRST_SPELL && s != skill::whip && rec(s).level >= skill::skilled) {
            return true;
        }
    }
    return false;
}

} // namespace

// New slots can make several skills ready at once. Counting the ready ones before and after gives
// a single general message, and none when the slots change nothing.
void add_weapon_skill(int n) {
    int before = 0, after = 0;
    for (int i = 0; i < skill::count; i++) {
        before += can_advance(i, false);
    }
    u.skill_slots += n;
    for (int i = 0; i < skill::count; i++) {
        after += can_advance(i, false);
    }
    if (after > before) {
        give_may_advance_msg(skill::none);
    }
}

// Takes n slots back. Free slots go first; when there are none, the latest advance is undone, so
// steps are lost in the reverse of the order in which they were gained.
void lose_weapon_skill(int n) {
    while (n-- > 0) {
        if (u.skill_slots > 0) {
            u.skill_slots--;
        } else if (u.skills_advanced > 0) {
            int s = u.skill_history[--u.skills_advanced];
            // A history entry stands for a step above Unskilled, so a level this low means that
            // the record and the history disagree.
            if (rec(s).level <= skill::unskilled) {
                panic("lose_weapon_skill (%d)", s);
            }
            rec(s).level--;
            // Undoing the step returns its price, and one slot of it pays for the loss. A weapon
            // skill falling from Skilled to Basic gives back 2 and leaves 1. The level must be
            // lowered first, as slots_required reads it.
            u.skill_slots = slots_required(s) - 1;
            // Mirrors the gain in enhance_weapon_skill: the technique goes when this step took the
            // skill just below Skilled and no other advanced weapon skill still supports it.
            if (s < FIRST_SPELL && s != skill::whip && rec(s).level == skill::skilled - 1 &&
                tech_known(T_DISARM) && !disarm_still_trained()) {
                learntech(T_DISARM, TECH_FROM_OUTSIDE, -1);
            }
        }
    }
}

// ---- #enhance --------------------------------------------------------------------------------

int enhance_weapon_skill() {
    bool speedy = false;
    if (flags.debug_mode && yn_function("修練なしにスキルを上昇させますか？", "yn", 'n') == 'y') {
        speedy = true;
    }
    for (;;) {
        // A first pass over the skills: the widest name sets the column width, and the three
        // counts decide which explanations, indents and selection mode the menu uses.
        int longest = 0, to_advance = 0, eventually = 0, maxxed = 0;
        for (int i = 0; i < skill::count; i++) {
            if (i == skill::none || !listed(i)) {
                continue;
            }
            int w = static_cast<int>(std::strlen(skill_name(i)));
            if (w > longest) {
                longest = w;
            }
            if (can_advance(i, speedy)) {
                to_advance++;
            } else if (could_advance(i)) {
                eventually++;
            } else if (peaked_skill(i)) {
                maxxed++;
            }
        }
        winid win = win_create_qzwindow(WINDOW_MENU);
        win_start_menu(win);
        menu_ident none{};
        if (eventually || maxxed) {
            if (eventually) {
                char buf[OBJ_NAME_BUFSZ];
                // At level 30 there are no further levels to bring slots, so the hint speaks of
                // slots becoming available instead of more experience.
                std::snprintf(buf, sizeof buf, "(\"*\"がついているスキルは%s高められる．)",
                              u.exp_level >= 30 ? "スキルスロットが使えるようになれば"
                                                : "もっと経験をつめば");
                win_add_menu(win, NO_GLYPH, &none, 0, 0, ATR_NONE, buf, false);
            }
            if (maxxed) {
                win_add_menu(win, NO_GLYPH, &none, 0, 0, ATR_NONE,
                             "(\"#\"がついているスキルはこれ以上高められない．)", false);
            }
            win_add_menu(win, NO_GLYPH, &none, 0, 0, ATR_NONE, "", false);
        }
        for (const skill_range &range : skill_ranges) {
            win_add_menu(win, NO_GLYPH, &none, 0, 0, iflags.menu_headings, range.heading, false);
            for (int i = range.first; i <= range.last; i++) {
                if (!listed(i)) {
                    continue;
                }
                bool ready = can_advance(i, speedy);
                // Rows that cannot be picked are indented to line up with those that have a menu
                // letter or a mark; with none of these in the menu the indent is dropped.
                const char *prefix = ready                                ? ""
                                     : could_advance(i)                   ? "  * "
                                     : peaked_skill(i)                    ? "  # "
                                     : (to_advance + eventually + maxxed) ? "    "
                                                                          : "";
                char buf[OBJ_NAME_BUFSZ];
                const char *name = skill_name(i);
                if (flags.debug_mode) {
                    long need = rec(i).level < rec(i).maximum ? practice_needed(rec(i).level)
                                                              : 10 * practice_needed(rec(i).level);
                    if (restricted(i)) {
                        need = 500;
                    }
                    if (iflags.menu_tab_sep) {
                        std::snprintf(buf, sizeof buf, " %s%s\t%s\t%5d(%4ld)", prefix, name,
                                      level_word(i), rec(i).practice, need);
                    } else {
                        std::snprintf(buf, sizeof buf, " %s%-*s %-12s %4d(%4ld)", prefix, longest,
                                      name, level_word(i), rec(i).practice, need);
                    }
                } else if (iflags.menu_tab_sep) {
                    std::snprintf(buf, sizeof buf, " %s%s\t[%s]", prefix, name, level_word(i));
                } else {
                    std::snprintf(buf, sizeof buf, " %s %-*s [%s]", prefix, longest, name,
                                  level_word(i));
                }
                menu_ident id{};
                // An id of 0 makes the row plain text. Skills are stored as number plus one, and
                // the 1 is taken off again after the choice.
                id.a_int = ready ? i + 1 : 0;
                win_add_menu(win, NO_GLYPH, &id, 0, 0, ATR_NONE, buf, false);
            }
        }
        char prompt[OBJ_NAME_BUFSZ];
        std::snprintf(prompt, sizeof prompt, "%s",
                      to_advance ? "スキルを選択してください：" : "現在のスキル：");
        if (flags.debug_mode && !speedy) {
            size_t used = std::strlen(prompt);
            std::snprintf(prompt + used, sizeof prompt - used, "  (%d slot%s available)",
                          u.skill_slots, u.skill_slots == 1 ? "" : "s");
        }
        win_end_menu(win, prompt);
        menu_pick *picks = nullptr;
        int n = win_select_menu(win, to_advance ? PICK_ONE : PICK_NONE, &picks);
        win_destroy_qzwindow(win);
        // Closing the menu without a choice ends the command; the list is freed here too, since
        // both ways out own it.
        if (n <= 0) {
            std::free(picks);
            return 0;
        }
        int s = picks[0].item.a_int - 1;
        std::free(picks);
        if (s <= 0 || s >= skill::count) {
            return 0;
        }
        // Paid before the level rises, because slots_required prices the step from the present
        // level. After the increment the price would be that of the next step.
        u.skill_slots -= slots_required(s);
        rec(s).level++;
        // The history is what lose_weapon_skill pops from, so each advance has to be entered here
        // in order; the bound protects the fixed array.
        if (u.skills_advanced < MAXSKILLADV) {
            u.skill_history[u.skills_advanced++] = static_cast<int8_t>(s);
        }
        Your("%sのスキルを%s高めた．", skill_name(s),
             rec(s).level < rec(s).maximum ? "さらに" : "最高に");
        // The first weapon skill to reach Skilled, whip aside, brings the disarming technique.
        // Testing for exactly Skilled ties it to this step.
        if (s < FIRST_SPELL && s != skill::whip && rec(s).level == skill::skilled &&
            !tech_known(T_DISARM)) {
            learntech(T_DISARM, TECH_FROM_OUTSIDE, 1);
            You("相手の武器を叩き落す方法を学習した！");
        }
        bool more = false;
        for (int i = 0; i < skill::count; i++) {
            more = more || can_advance(i, speedy);
        }
        if (!more) {
            return 0;
        }
        if (!speedy) {
            You("さらにスキルを高めることができそうな気がした！");
            return 0;
        }
    }
}

// ---- bonuses ---------------------------------------------------------------------------------

int weapon_hit_bonus(object *obj) {
    int t = weapon_type(obj);
    int bonus = 0;
    if (t == skill::none) {
        return 0;
    }
    if (t >= FIRST_WEAPON && t <= LAST_WEAPON) {
        bonus = level_bonus(rec(t).level, -4, "weapon_hit_bonus");
    } else if (t == skill::bare_handed_combat || t == skill::martial_arts) {
        int l = rec(t).level < 1 ? 1 : rec(t).level;
        // The product is formed before the halving. Bare hands at Basic give 1 * 3 / 2 = 1;
        // martial arts at level 6 give 2 * 7 / 2 = 7. A restricted skill is treated as Unskilled
        // and still gives 1.
        bonus = ((martial_arts_above_unskilled() ? 1 : 0) + 1) * (l + 1) / 2;
    }
    if (u.steed) {
        // Skilled and Expert riders fall to the default and neither gain nor lose accuracy; their
        // gain is in weapon_dam_bonus.
        switch (rec(skill::riding).level) {
        case skill::restricted:
        case skill::unskilled:
            bonus -= 2;
            break;
        case skill::basic:
            bonus -= 1;
            break;
        case 5:
            bonus += 1;
            break;
        case 6:
            bonus += 2;
            break;
        default:
            break;
        }
        // The lance is made for the saddle, so it gets 1 back whatever the riding level.
        if (t == skill::lance) {
            bonus++;
        }
    }
    return bonus;
}

// The damage share of the skill, built like weapon_hit_bonus but with a milder penalty of -2 for
// an unskilled weapon.
int weapon_dam_bonus(object *obj) {
    int t = weapon_type(obj);
    int bonus = 0;
    if (t == skill::none) {
        return 0;
    }
    if (t >= FIRST_WEAPON && t <= LAST_WEAPON) {
        bonus = level_bonus(rec(t).level, -2, "weapon_dam_bonus");
    } else if (t == skill::bare_handed_combat || t == skill::martial_arts) {
        int l = rec(t).level < 1 ? 1 : rec(t).level;
        // Bare hands give half the level, rounded down: 0 at Unskilled, 1 at Basic. Martial arts
        // triple the level first, so level 6 gives 3 * 6 / 2 = 9.
        bonus = ((martial_arts_above_unskilled() ? 2 : 0) + 1) * l / 2;
    }
    // Riding adds damage at Skilled and Expert and, unlike the to-hit bonus, never takes any away.
    if (u.steed) {
        if (rec(skill::riding).level == skill::skilled) {
            bonus += 1;
        } else if (rec(skill::riding).level == skill::expert) {
            bonus += 2;
        }
    }
    return bonus;
}

// The bonus of a skill by its number, for callers that have no object to ask about; riding plays
// no part. hitval uses it for two-weapon combat.
int skill_bonus(int s) {
    if (s == skill::none) {
        return 0;
    }
    if (s == skill::bare_handed_combat || s == skill::martial_arts) {
        return ((martial_arts_above_unskilled() ? 1 : 0) + 1) * rec(s).level / 2;
    }
    return level_bonus(rec(s).level, -2, "skill_bonus");
}

// ---- monsters' weapons -----------------------------------------------------------------------

object *propellor = nullptr;

namespace {

// The values of a monster's weapon_check. WANTS_WEAPON says that it is free to arm itself but not
// yet with what; a caller must choose one of the later values before mon_wield_item, which reports
// WANTS_WEAPON as an error. WANTS_NOTHING makes that function return at once.
enum {
    WANTS_NOTHING = 0,
    WANTS_WEAPON = 1,
    WANTS_RANGED = 2,
    WANTS_HTH = 3,
    WANTS_PICK = 4,
    WANTS_AXE = 5,
    WANTS_PICK_OR_AXE = 6
};

// Melee weapons, best first.
const int hwep[] = {CORPSE,
                    TSURUGI,
                    RUNESWORD,
                    HEAVY_HAMMER,
                    DWARVISH_MATTOCK,
                    RED_DOUBLE_LIGHTSABER,
                    RED_LIGHTSABER,
                    BLUE_LIGHTSABER,
                    GREEN_LIGHTSABER,
                    TWO_HANDED_SWORD,
                    BATTLE_AXE,
                    KATANA,
                    UNICORN_HORN,
                    CRYSKNIFE,
                    TRIDENT,
                    LONG_SWORD,
                    ELVEN_BROADSWORD,
                    BROADSWORD,
                    SCIMITAR,
                    SILVER_SABER,
                    SILVER_SHORT_SWORD,
                    SILVER_LONG_SWORD,
                    SILVER_MACE,
                    MORNING_STAR,
                    DARK_ELVEN_SHORT_SWORD,
                    ELVEN_SHORT_SWORD,
                    DWARVISH_SHORT_SWORD,
                    SHORT_SWORD,
                    ORCISH_SHORT_SWORD,
                    MACE,
                    AXE,
                    DWARVISH_SPEAR,
                    SILVER_SPEAR,
                    ELVEN_SPEAR,
                    SPEAR,
                    ORCISH_SPEAR,
                    FLAIL,
                    BULLWHIP,
                    QUARTERSTAFF,
                    JAVELIN,
                    AKLYS,
                    CLUB,
                    PICK_AXE,
                    FLY_SWATTER,
                    RUBBER_HOSE,
                    WAR_HAMMER,
                    SILVER_DAGGER,
                    ELVEN_DAGGER,
                    WOODEN_STAKE,
                    DAGGER,
                    ORCISH_DAGGER,
                    ATHAME,
                    SCALPEL,
                    KNIFE,
                    TORCH,
                    WORM_TOOTH};
// select_hwep takes the first kind it finds carried, so a new kind's place in the table is its
// rank; the count here has to change with it.
static_assert(sizeof hwep / sizeof hwep[0] == 56);

// Missiles, best first.
const int rwep[] = {SPOON,         FRAG_GRENADE,   GAS_GRENADE,
                    ROCKET,        SILVER_BULLET,  BULLET,
                    SHOTGUN_SHELL, DWARVISH_SPEAR, SILVER_SPEAR,
                    ELVEN_SPEAR,   SPEAR,          ORCISH_SPEAR,
                    JAVELIN,       SHURIKEN,       YA,
                    SILVER_ARROW,  ELVEN_ARROW,    DARK_ELVEN_ARROW,
                    ARROW,         ORCISH_ARROW,   CROSSBOW_BOLT,
                    SILVER_DAGGER, ELVEN_DAGGER,   DARK_ELVEN_DAGGER,
                    DAGGER,        ORCISH_DAGGER,  KNIFE,
                    FLINT,         ROCK,           LOADSTONE,
                    LUCKSTONE,     DART,           CREAM_PIE};
// The place of DART matters beyond its rank: select_rwep looks for a sling and loose gems when it
// reaches that entry, after flint, rocks and the grey stones have had their turn.
static_assert(sizeof rwep / sizeof rwep[0] == 33);

// Polearms for reaching past a square.
const int pwep[] = {HALBERD,  BARDICHE, SPETUM, BILL_GUISARME, VOULGE,
                    RANSEUR,  GUISARME, GLAIVE, LUCERN_HAMMER, BEC_DE_CORBIN,
                    FAUCHARD, PARTISAN, LANCE};

// A marker to compare by address, meaning that no launcher is needed; null means one is needed and
// missing. The object itself is constant and must not be written through this pointer.
object *no_launcher() {
    return const_cast<object *>(&zeroobj);
}

bool silver_kind(int kind) {
    return objects_material(kind) == MAT_SILVER;
}

bool two_handed_kind(int kind) {
    return objects_flag(kind, KF_BULKY);
}

// The condition for two-handed weapons: enough strength, and no shield taking up the other hand.
bool strongmonst_unshielded(monster *mon) {
    return (mon->form->flags2 & NATURE_STRONG) && !(mon->worn_mask & WORN_SHIELD);
}

// The launcher for ammunition of the kind, none when it is not carried; zeroobj when thrown.
object *launcher_for(monster *mon, int kind) {
    int s = objects[kind].skill;
    // Daggers, spears and the like have positive skills and are thrown as they are.
    if (s >= 0) {
        return no_launcher();
    }
    // Returns the first kind carried, so the lists below are in order of preference.
    auto first_of = [mon](std::initializer_list<int> kinds) -> object * {
        for (int k : kinds) {
            if (object *o = m_carrying(mon, k)) {
                return o;
            }
        }
        return nullptr;
    };
    switch (-s) {
    case skill::sling:
        return m_carrying(mon, SLING);
    case skill::bow:
        return first_of({YUMI, ELVEN_BOW, DARK_ELVEN_BOW, BOW, ORCISH_BOW});
    case skill::crossbow:
        return m_carrying(mon, CROSSBOW);
    case skill::firearm:
        switch (objects[kind].bonus2) {
        case AMMO_BULLET:
            return first_of(
                {HEAVY_MACHINE_GUN, ASSAULT_RIFLE, SUBMACHINE_GUN, SNIPER_RIFLE, RIFLE, PISTOL});
        case AMMO_SHELL:
            return first_of({AUTO_SHOTGUN, SHOTGUN});
        case AMMO_ROCKET:
            return m_carrying(mon, ROCKET_LAUNCHER);
        // A grenade can also be thrown by hand, so a missing launcher does not rule it out as it
        // does for bullets and rockets.
        case AMMO_GRENADE: {
            object *l = m_carrying(mon, GRENADE_LAUNCHER);
            return l ? l : no_launcher();
        }
        default:
            return nullptr;
        }
    // Negative skills other than these, such as the dart's, belong to missiles that need no
    // launcher.
    default:
        return no_launcher();
    }
}

const char *hand_word(monster *mon, object *held) {
    const char *hand = mbodypart(mon, BODY_PART_HAND);
    return bimanual(held) ? makeplural(hand) : hand;
}

} // namespace

// The first object of the kind that the monster could really use. Unfit ones are passed over and
// the search goes on, so a later one of the same kind can still be chosen.
object *oselect(monster *mon, int kind) {
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->kind != kind) {
            continue;
        }
        // Corpses and eggs serve as weapons just when touching the creature turns to stone.
        if ((kind == CORPSE || kind == EGG) && !touch_petrifies(o->species)) {
            continue;
        }
        // A lightsaber is passed over when both its enchantment and its age are used up; either
        // one above 0 is enough.
        if (objects[kind].skill == skill::lightsaber && o->enchantment <= 0 && o->age <= 0) {
            continue;
        }
        if (o->artifact && !touch_artifact(o, mon)) {
            continue;
        }
        return o;
    }
    return nullptr;
}

// Picks a melee weapon: a usable artifact of any kind first, then a club for giants, then the
// table from the top. Null when nothing fits.
object *select_hwep(monster *mon) {
    bool strong = strongmonst_unshielded(mon);
    for (object *o = mon->inventory; o; o = o->next) {
        if (o->class_code == WEAPON_CLASS && o->artifact && touch_artifact(o, mon) &&
            (strong || !two_handed_kind(o->kind))) {
            return o;
        }
    }
    if (mon->form->flags2 & NATURE_GIANT) {
        if (object *club = oselect(mon, CLUB)) {
            return club;
        }
    }
    bool silver_hater = hates_silver(mon->form);
    for (int kind : hwep) {
        // A petrifying corpse heads the table, but wielding it takes gloves.
        if (kind == CORPSE && !(mon->worn_mask & WORN_GLOVES)) {
            continue;
        }
        if (two_handed_kind(kind) && !strong) {
            continue;
        }
        if (silver_hater && silver_kind(kind)) {
            continue;
        }
        if (object *o = oselect(mon, kind)) {
            return o;
        }
    }
    return nullptr;
}

object *select_rwep(monster *mon) {
    // with nothing carried every search below finds nothing, and a crowd asks this each turn
    if (!mon->inventory) {
        // Callers read propellor after this call, so it must not keep the value of an earlier
        // monster.
        propellor = nullptr;
        return nullptr;
    }
    // Eggs, pies and boulders below are thrown by hand, so this value stands for all three.
    propellor = no_launcher();
    if (object *egg = oselect(mon, EGG)) {
        return egg;
    }
    if (mon->form->mlet == S_KOP) {
        if (object *pie = oselect(mon, CREAM_PIE)) {
            return pie;
        }
    }
    if (mon->form->flags2 & NATURE_THROWS_BOULDERS) {
        if (object *b = oselect(mon, BOULDER)) {
            return b;
        }
    }
    // Measured to where the monster believes the hero is. The limit of 13 takes in squares 2 by 3
    // away (4 + 9) and leaves out 4 in a straight line (16).
    int dx = mon->x - mon->believed_x, dy = mon->y - mon->believed_y;
    // The bounds come before the lookup because the position indexes viz_array directly.
    if (dx * dx + dy * dy <= 13 && mon->x >= 0 && mon->y >= 0 &&
        (viz_array[mon->y][mon->x] & COULD_SEE)) {
        bool strong = strongmonst_unshielded(mon);
        bool silver_hater = hates_silver(mon->form);
        for (int kind : pwep) {
            if ((strong || !two_handed_kind(kind)) && !(silver_hater && silver_kind(kind))) {
                if (object *o = oselect(mon, kind)) {
                    // A polearm must be in hand to be used, so it is its own propellor and
                    // mon_wield_item will wield it.
                    propellor = o;
                    return o;
                }
            }
        }
    }
    for (int kind : rwep) {
        // Monsters that like gems keep them. For others any gem-class object will do as a sling
        // stone, except a cursed loadstone, which cannot be let go.
        if (kind == DART && !(mon->form->flags2 & NATURE_LIKES_GEMS)) {
            if (object *sling = m_carrying(mon, SLING)) {
                for (object *o = mon->inventory; o; o = o->next) {
                    if (o->class_code == GEM_CLASS && !(o->kind == LOADSTONE && o->cursed)) {
                        propellor = sling;
                        return o;
                    }
                }
            }
        }
        propellor = launcher_for(mon, kind);
        // With a cursed weapon stuck in the hand and the search given up, just ammunition for that
        // very weapon remains usable. Clearing propellor skips the rest, things thrown by hand
        // included.
        if (mon->wielded && mon->wielded->cursed && mon->wielded != propellor &&
            mon->weapon_check == WANTS_NOTHING) {
            propellor = nullptr;
        }
        if (!propellor) {
            continue;
        }
        // Searched for here instead of through oselect, which would stop at the first loadstone
        // even if it were cursed and hide an uncursed one behind it.
        if (kind == LOADSTONE) {
            for (object *o = mon->inventory; o; o = o->next) {
                if (o->kind == LOADSTONE && !o->cursed) {
                    return o;
                }
            }
            continue;
        }
        object *o = oselect(mon, kind);
        // Artifacts are not thrown away, and a cursed object in the hand cannot leave it.
        if (o && !o->artifact && (!o->cursed || o != mon->wielded)) {
            return o;
        }
    }
    // The last kind tried may have left a launcher or the marker behind although no missile was
    // found.
    propellor = nullptr;
    return nullptr;
}

void setmnotwielded(monster *mon, object *obj) {
    if (!obj) {
        return;
    }
    // Let go of before anything is told: a save at the message (a hang-up at its --More--)
    // must find the weapon as it is now, and a restore finds a wielded weapon by its slot.
    const bool was_lit = artifact_light(obj) && obj->lit;
    if (was_lit) {
        end_burn(obj, false);
    }
    obj->worn_mask &= ~static_cast<int32_t>(WORN_WEAPON);
    // mon_wield_item has already put the new weapon in this slot when it calls here for the old
    // one, so the slot is cleared just when it still holds obj.
    if (mon->wielded == obj) {
        mon->wielded = nullptr;
    }
    if (was_lit && can_see_monster(mon)) {
        pline("%sが持つ%sの輝きが消えた．", mon_nam(mon), xname(obj));
    }
}

void mon_ignite_lightsaber(object *obj, monster *mon) {
    if (objects[obj->kind].skill != skill::lightsaber) {
        return;
    }
    if (obj->lit) {
        // a lit double saber lights its second blade, unless a curse puts the whole out
        if (obj->kind == RED_DOUBLE_LIGHTSABER && !obj->alt_mode) {
            // A cursed saber has one chance in four of going out altogether instead of lighting
            // its second blade.
            if (obj->cursed && !rn2(4)) {
                lightsaber_deactivate(obj, true);
            } else {
                pline("%sは%sの柄頭側の光の刃も発現させた．", Monnam(mon), xname(obj));
                obj->alt_mode = 1;
            }
        }
        return;
    }
    // A cursed saber fails to light half of the time; it stays unlit and a later call may try
    // again.
    if (obj->cursed && !rn2(2)) {
        if (can_see_monster(mon)) {
            pline("%sの%sの光の刃はまたたいて消えた．", Monnam(mon), xname(obj));
        }
        return;
    }
    if (can_see_monster(mon)) {
        // Seeing the blade lit tells the hero what kind it is; an unseen monster lights it without
        // giving that away.
        discover_object(obj->kind, true, true);
        pline("%sは%sの光の刃を発現させた．", Monnam(mon), xname(obj));
    }
    begin_burn(obj, false);
}

// Carries out the wish in weapon_check. The result is 1 when the monster spent its move, by
// changing weapons or struggling with a cursed one, and 0 when it is still free to act.
int mon_wield_item(monster *mon) {
    if (mon->weapon_check == WANTS_NOTHING) {
        return 0;
    }
    object *obj = nullptr;
    switch (mon->weapon_check) {
    case WANTS_RANGED:
        // The missile returned is ignored: what has to be in the hand is the launcher or polearm
        // left in propellor.
        select_rwep(mon);
        obj = propellor;
        break;
    case WANTS_HTH:
        obj = select_hwep(mon);
        break;
    case WANTS_PICK:
        obj = m_carrying(mon, PICK_AXE);
        // The mattock needs both hands, so it is no substitute for a monster with a shield.
        if (!obj && !(mon->worn_mask & WORN_SHIELD)) {
            obj = m_carrying(mon, DWARVISH_MATTOCK);
        }
        break;
    case WANTS_AXE:
        obj = m_carrying(mon, BATTLE_AXE);
        if (!obj || (mon->worn_mask & WORN_SHIELD)) {
            obj = m_carrying(mon, AXE);
        }
        break;
    case WANTS_PICK_OR_AXE:
        obj = m_carrying(mon, DWARVISH_MATTOCK);
        if (!obj) {
            obj = m_carrying(mon, BATTLE_AXE);
        }
        // With a shield the two-handed choices above are dropped again, and the one-handed
        // pick-axe or axe is looked for.
        if (!obj || (mon->worn_mask & WORN_SHIELD)) {
            obj = m_carrying(mon, PICK_AXE);
            if (!obj) {
                obj = m_carrying(mon, AXE);
            }
        }
        break;
    default:
        impossible("weapon_check %d for %s?", mon->weapon_check, mon_nam(mon));
        return 0;
    }
    // Nothing to wield, or a missile thrown by hand. The wish goes back to the open state so that
    // a new one can be made.
    if (!obj || obj == &zeroobj) {
        mon->weapon_check = WANTS_WEAPON;
        return 0;
    }
    object *mw = mon->wielded;
    // The kind is compared, not the object: changing one dagger for another is not worth a move. A
    // lightsaber already held may still need lighting.
    if (mw && mw->kind == obj->kind) {
        mon_ignite_lightsaber(obj, mon);
        mon->weapon_check = WANTS_WEAPON;
        return 0;
    }
    // A cursed weapon stays in the hand, a corpse excepted. The attempt costs the move, and a hero
    // who sees it learns of the curse.
    if (mw && mw->cursed && mw->kind != CORPSE) {
        if (can_see_monster(mon)) {
            char hand[OBJ_NAME_BUFSZ];
            std::snprintf(hand, sizeof hand, "%s", hand_word(mon, mw));
            if (obj->kind == PICK_AXE) {
                pline("武器が%sから離れないため，%sは%sを装備できない．", hand, mon_nam(mon),
                      xname(obj));
            } else {
                pline("%sは%sを装備しようとした．", Monnam(mon), doname(obj));
                pline("%sの%sは%sから離れない！", Monnam(mon), xname(mw), hand);
            }
            mw->bless_known = 1;
        }
        // Giving up the wish keeps the monster from trying again each turn. select_rwep also reads
        // this value to rule out attacks that need a free hand.
        mon->weapon_check = WANTS_NOTHING;
        return 1;
    }
    // The new weapon is in the hand, slot and all, before the old one's message or this one's:
    // a save at either message (a hang-up at its --More--) keeps what the monster wields.
    mon->wielded = obj;
    obj->worn_mask = static_cast<int32_t>(WORN_WEAPON);
    setmnotwielded(mon, mw);
    mon->weapon_check = WANTS_WEAPON;
    if (can_see_monster(mon)) {
        pline("%sは%sを装備した！", Monnam(mon), doname(obj));
        if (obj->cursed && obj->kind != CORPSE) {
            pline("%sは%sの%sに癒着した！", xname(obj), mon_nam(mon), hand_word(mon, obj));
            obj->bless_known = 1;
        }
    }
    if (artifact_light(obj) && !obj->lit) {
        begin_burn(obj, false);
        if (can_see_monster(mon)) {
            pline("%sは%sの%sの中で輝いた！", xname(obj), mon_nam(mon), hand_word(mon, obj));
        }
    }
    mon_ignite_lightsaber(obj, mon);
    return 1;
}

// Brings the wielded slot back in line after the monster's pack or form has changed.
void possibly_unwield(monster *mon, bool polyspot) {
    object *mw = mon->wielded;
    if (!mw) {
        return;
    }
    bool carried = false;
    // Just the address is compared, so nothing is read through mw before it is known to be in the
    // pack.
    for (object *o = mon->inventory; o; o = o->next) {
        carried = carried || o == mw;
    }
    if (!carried) {
        mon->wielded = nullptr;
        mon->weapon_check = WANTS_WEAPON;
        return;
    }
    // The new form has no weapon attack, so the weapon is let go, cursed or not, and dropped on
    // the monster's square.
    if (!attacktype(mon->form, ATTACK_WEAPON)) {
        setmnotwielded(mon, mw);
        mon->wielded = nullptr;
        mon->weapon_check = WANTS_NOTHING;
        // told while it is still in the pack: a save at the message keeps it there
        if (pos_in_sight(mon->x, mon->y)) {
            pline("%sは%sを置いた．", Monnam(mon), distant_name(mw, doname));
        }
        // Out of the pack first, as an object can be in one list at a time. When flooreffects
        // returns true it has dealt with the object, which then must not be placed or touched
        // again.
        obj_extract_self(mw);
        if (!flooreffects(mw, mon->x, mon->y, "落ちる")) {
            if (polyspot) {
                bypass_obj(mw);
            }
            place_object(mw, mon->x, mon->y);
            stackobj(mw);
        }
        // redrawn once it lies there, so that the hero remembers it under the monster
        if (pos_in_sight(mon->x, mon->y)) {
            newsym(mon->x, mon->y);
        }
        return;
    }
    // The form can still fight with weapons: a cursed one stays and ends the search, otherwise the
    // monster may look for something better.
    mon->weapon_check = mw->cursed ? WANTS_NOTHING : WANTS_WEAPON;
}
