// Stand-ins for the combat work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/end.h"

// ---- techniques and the hero's own polymorph -------------------------------------------------

int tech_inuse(int tech) {
    (void)tech;
    return 0;
}

// ---- commands of polymorphed forms, skills and techniques not built yet ---------------------

int enhance_weapon_skill() {
    return cmd_not_built();
}

int doinvoke() {
    return cmd_not_built();
}

int dotech() {
    return cmd_not_built();
}

int dobreathe() {
    return cmd_not_built();
}

int dospit() {
    return cmd_not_built();
}

int dogaze() {
    return cmd_not_built();
}

int dosummon() {
    return cmd_not_built();
}

int domindblast() {
    return cmd_not_built();
}

// Stand-ins for the artifact powers the light sources ask about.

// No artifact powers are built yet: none gives light.
bool artifact_light(const object *obj) {
    (void)obj;
    return false;
}

// Stand-ins for skill, technique and hero-form work still to come that the new hero needs.

namespace {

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

// Stand-ins for artifact work still to come: no artifact gives powers yet.

void set_artifact_intrinsic(object *obj, bool on, long mask) {
    (void)obj;
    (void)on;
    (void)mask;
}

bool touch_artifact(object *obj, monster *who) {
    (void)obj;
    (void)who;
    return true;
}

bool defends(int adtyp, const object *obj) {
    (void)adtyp;
    (void)obj;
    return false;
}

bool protects(int adtyp, const object *obj) {
    (void)adtyp;
    (void)obj;
    return false;
}

// Stand-ins for artifact work still to come that objects need: nothing becomes an artifact.

object *mk_artifact(object *obj, int alignment) {
    (void)alignment;
    return obj;
}

bool confers_luck(object *obj) {
    if (obj->kind == LUCKSTONE) {
        return true;
    }
    return obj->artifact > 0 && obj->artifact <= NROFARTIFACTS &&
           (artilist[obj->artifact].spfx & SPFX_LUCK) != 0;
}

// Stand-in for the hero-form service the Japanese word tables call.

// Stand-in for the technique clocks the countdowns run each turn.

void tech_timeout() {}

// Stand-ins for the artifact naming rules that object naming needs.

bool restrict_name(object *obj, const char *name) {
    (void)obj;
    (void)name;
    return false;
}

void artifact_exists(object *obj, const char *name, bool mod) {
    (void)obj;
    (void)name;
    (void)mod;
}

// ---- monsters' weapons: no monster chooses a weapon yet --------------------------------------

object *select_hwep(monster *mon) {
    (void)mon;
    return nullptr;
}

// ---- monsters' attacks: no blow lands yet, but the hero is told of each one

object *select_rwep(monster *mon) {
    (void)mon;
    return nullptr;
}

int mon_wield_item(monster *mon) {
    (void)mon;
    return 0;
}

// ---- the monsters' side of a fight, still to come: what the hero's blows ask of it -------------

// ---- artifact hits: no artifact strikes harder yet ---------------------------------------------

bool artifact_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, int dieroll) {
    (void)magr;
    (void)mdef;
    (void)otmp;
    (void)dmgptr;
    (void)dieroll;
    return false;
}

int spec_abon(object *obj, monster *mon) {
    (void)obj;
    (void)mon;
    return 0;
}

int spec_dbon(object *obj, monster *mon, int tmp) {
    (void)obj;
    (void)mon;
    (void)tmp;
    return 0;
}

// ---- skills: no blow trains a skill or gains from one yet --------------------------------------

int weapon_type(object *obj) {
    if (!obj) {
        return P_NONE;
    }
    int skill = objects[obj->kind].skill;
    return skill < 0 ? -skill : skill;
}

int uwep_skill_type() {
    return weapon_type(uwep);
}

int weapon_hit_bonus(object *obj) {
    (void)obj;
    return 0;
}

int weapon_dam_bonus(object *obj) {
    (void)obj;
    return 0;
}

int skill_bonus(int skill) {
    (void)skill;
    return 0;
}

void use_skill(int skill, int degree) {
    (void)skill;
    (void)degree;
}

// ---- monsters' weapons: a monster simply lets go of what it wielded ----------------------------

void setmnotwielded(monster *mon, object *obj) {
    if (obj) {
        obj->worn_mask &= ~static_cast<int32_t>(W_WEP);
    }
    if (mon->wielded == obj) {
        mon->wielded = nullptr;
    }
}

void possibly_unwield(monster *mon, bool polyspot) {
    (void)polyspot;
    if (mon->wielded && mon->wielded->place != OBJ_MINVENT) {
        mon->wielded = nullptr;
    }
}

// ---- the hero's forms: no form is taken yet -----------------------------------------------------

// No technique is ever in use yet, so none can end.
void docalm() {}

// No artifact reacts to water yet.
int artifact_wet(object *obj, bool hero) {
    (void)obj;
    (void)hero;
    return -1;
}
