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

void polyself(int how) { (void)how; }

void set_uasmon() {
    youmonst.form = (u.species_now >= 0 && u.species_now < NUMMONS) ? &mons[u.species_now]
                                                                     : nullptr;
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

void mdamageu(monster *mon, int n) {
    (void)mon;
    losehp(n, "monster", 1);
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

// Until forms are built the hero is always of human shape.
const char *body_part(int part) {
    return mbodypart(&youmonst, part);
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

// Stand-in until engulfing is built: nothing engulfs the hero yet; should anything have, it
// lets go and the hero stands where it stood.
void expels(monster *mon, species *form, bool message) {
    (void)form;
    (void)message;
    u.status_bits &= ~US_SWALLOWED;
    u.swallow_time = 0;
    u.holder = nullptr;
    if (mon) {
        u.x = mon->x;
        u.y = mon->y;
    }
}

// ---- monsters' attacks: no blow lands yet, but the hero is told of each one

int mattacku(monster *mon) {
    // ranged attacks are not built either: only a monster whose blows reach says so
    if (distmin(mon->x, mon->y, u.x, u.y) > 1) {
        return 0;
    }
    if (canspotmon(mon)) {
        pline("%sはあなたに襲いかかったが，この世界にはまだ戦いがない．", Monnam(mon));
    } else {
        pline("何者かがあなたに襲いかかったが，この世界にはまだ戦いがない．");
    }
    return 0;
}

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

// Stand-ins for the body words of forms, until forms have their own: every body is a human's.

namespace {

const char *const humanoid_parts[] = {
    "腕", // arm
    "目", // eye
    "顔", // face
    "指", // finger
    "指先", // fingertip
    "足", // foot
    "手", // hand
    "手にする", // handedness
    "頭", // head
    "足", // leg
    "めまいがした", // dizziness
    "首", // neck
    "背骨", // spine
    "爪先", // toe
    "髪", // hair
    "血", // blood
    "肺", // lung
    "鼻", // nose
    "胃", // stomach
};

} // namespace

const char *mbodypart(monster *mon, int part) {
    (void)mon;
    if (part < 0 || part >= static_cast<int>(sizeof humanoid_parts / sizeof humanoid_parts[0])) {
        return "体";
    }
    return humanoid_parts[part];
}

// Stand-ins for polymorph and for hits with objects: no new form is taken, and a hit leaves
// the monster standing.

bool polymon(int species) {
    (void)species;
    return false;
}

bool hmon(monster *mon, object *obj, int how) {
    (void)mon;
    (void)obj;
    (void)how;
    return true;
}
