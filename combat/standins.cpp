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

void adjtech(int oldlevel, int newlevel) {
    (void)oldlevel;
    (void)newlevel;
}

// Stand-ins for artifact work still to come: no artifact gives powers yet.

// Stand-ins for artifact work still to come that objects need: nothing becomes an artifact.

// Stand-in for the hero-form service the Japanese word tables call.

// Stand-in for the technique clocks the countdowns run each turn.

void tech_timeout() {}

// Stand-ins for the artifact naming rules that object naming needs.

// ---- monsters' weapons: no monster chooses a weapon yet --------------------------------------

// No technique is ever in use yet, so none can end.
void docalm() {}
