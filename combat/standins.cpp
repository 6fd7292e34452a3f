// Stand-ins for the combat work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "combat/artifact.h"
#include "combat/attack.h"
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
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "monsters/mon.h"
#include "monsters/monst.h"

// ---- techniques and the hero's own polymorph -------------------------------------------------

int tech_inuse(int tech) {
    (void)tech;
    return 0;
}

void rehumanize() {
    u.species_now = u.species_natural;
    set_uasmon();
}

// No form can be taken yet: the change the hero felt coming does not happen.
void polyself(int how) {
    (void)how;
    pline("しかし，この世界ではまだ姿は変わらない．");
}

bool polymon(int species) {
    (void)species;
    pline("しかし，この世界ではまだ姿は変わらない．");
    return false;
}

void set_uasmon() {
    youmonst.form =
        (u.species_now >= 0 && u.species_now < NUMMONS) ? &mons[u.species_now] : nullptr;
}

// ---- commands of polymorphed forms, skills and techniques not built yet ---------------------

int polyatwill() {
    return cmd_not_built();
}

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

int doremove() {
    return cmd_not_built();
}

int dogaze() {
    return cmd_not_built();
}

int dosummon() {
    return cmd_not_built();
}

int dospinweb() {
    return cmd_not_built();
}

int dohide() {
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

// Stand-ins for the fight code: until blows exist a bump into a monster spends the step,
// except that a safe pet is left for the step to swap places with.

bool attack(monster *mon) {
    if (mon->tameness && flags.safe_pet && canspotmon(mon) && !u_has(prop::confusion) &&
        !hero_hallucinating() && !u_has(prop::stunned)) {
        return false;
    }
    nomul(0);
    pline("%sに攻撃しようとしたが，この世界にはまだ戦いがない．", mon_nam(mon));
    return true;
}

void stumble_onto_mimic(monster *mon) {
    (void)mon;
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

// ---- gazes at the hero: a gaze is only a look yet

int gazemu(monster *mon, const attack_entry *mattk) {
    (void)mattk;
    if (canspotmon(mon)) {
        pline("%sはあなたをにらみつけた．", Monnam(mon));
    }
    return 0;
}

int mattackm(monster *magr, monster *mdef) {
    (void)magr;
    (void)mdef;
    return MM_MISS;
}

int fightm(monster *mon) {
    (void)mon;
    return 0;
}

object *select_rwep(monster *mon) {
    (void)mon;
    return nullptr;
}

int mon_wield_item(monster *mon) {
    (void)mon;
    return 0;
}

// Stand-in for hits with objects: a hit leaves the monster standing.

bool hmon(monster *mon, object *obj, int how) {
    (void)mon;
    (void)obj;
    (void)how;
    return true;
}

// ---- weapon numbers, artifact hits and the protections of monster blows --------------------

// A weapon's small-monster die and its enchantment, until the full damage table is built.
int dmgval(object *otmp, monster *mon) {
    (void)mon;
    int dice = objects[otmp->kind].small_damage;
    int dmg = dice > 0 ? rnd(dice) : 0;
    if (otmp->class_code == WEAPON_CLASS) {
        dmg += otmp->enchantment;
    }
    return dmg < 0 ? 0 : dmg;
}

// A weapon's own to-hit bonus and its enchantment.
int hitval(object *otmp, monster *mon) {
    (void)mon;
    int tmp = 0;
    if (otmp->class_code == WEAPON_CLASS) {
        tmp += otmp->enchantment + objects[otmp->kind].bonus1;
    }
    return tmp;
}

// No artifact strikes with a power of its own yet.
bool artifact_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, int dieroll) {
    (void)magr;
    (void)mdef;
    (void)otmp;
    (void)dmgptr;
    (void)dieroll;
    return false;
}

// Monsters wear nothing yet, so no worn piece ever keeps a blow from touching.
long attk_protection(int aatyp) {
    (void)aatyp;
    return 0;
}

// No technique is ever in use yet, so none can end.
void docalm() {}

// The succubus and incubus encounter is not built: the monster's charm is told and fails.
int doseduce(monster *mon) {
    pline("%sはあなたを誘惑しようとしたが，この世界にはまだ誘惑がない．", Monnam(mon));
    return 0;
}
