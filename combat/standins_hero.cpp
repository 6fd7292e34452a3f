// Stand-ins for skill, technique and hero-form work still to come that the new hero needs.
#include "combat/standins_hero.h"

#include "combat/standins.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/pline.h"
#include "monsters/monst.h"

tech_slot tech_list[MAXTECH];

namespace {

constexpr int P_ISRESTRICTED = -1;
constexpr int P_UNSKILLED = 1;
constexpr int P_BASIC = 2;
constexpr int P_EXPERT = 4;
constexpr int P_RIDING = 43;

// English skill names, by skill number, for error reports.
const char *const skill_names[P_NUM_SKILLS] = {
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

} // namespace

// The role's starting skills. Raising the skills of the kit's weapons to Basic (and a
// restricted one to Skilled, with its warning) waits for the skill code itself.
void skill_init(const skill_pair *list) {
    for (skill_record &s : u.skills) {
        s.level = P_ISRESTRICTED;
        s.maximum = P_ISRESTRICTED;
        s.practice = 0;
    }
    for (const skill_pair *p = list; p->skill != 0; p++) {
        if (p->skill <= 0 || p->skill >= P_NUM_SKILLS) {
            continue;
        }
        skill_record &s = u.skills[p->skill];
        s.maximum = p->max_level;
        if (s.level == P_ISRESTRICTED) {
            s.level = P_UNSKILLED;
        }
        if (s.maximum > P_EXPERT) {
            s.level = P_BASIC;
        }
    }
    if (urole.petnum == PM_PONY) {
        u.skills[P_RIDING].level = P_BASIC;
    }
    for (int i = 0; i < P_NUM_SKILLS; i++) {
        skill_record &s = u.skills[i];
        if (s.level == P_ISRESTRICTED) {
            continue;
        }
        if (s.level > s.maximum) {
            impossible("skill_init: curr > max: %s", skill_names[i]);
            s.maximum = s.level;
        }
        int l1 = s.level - 1;
        s.practice = static_cast<uint16_t>((s.level < s.maximum ? 20 : 200) * l1 * l1);
    }
}

void add_weapon_skill(int n) {
    u.skill_slots += n;
}

void lose_weapon_skill(int n) {
    u.skill_slots -= n;
    if (u.skill_slots < 0) {
        u.skill_slots = 0;
    }
}

void adjtech(int oldlevel, int newlevel) {
    (void)oldlevel;
    (void)newlevel;
}

void init_uasmon() {
    set_uasmon();
}
