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

// Stand-ins for technique and hero-form work still to come that the new hero needs.

void adjtech(int oldlevel, int newlevel) {
    (void)oldlevel;
    (void)newlevel;
}

void init_uasmon() {
    set_uasmon();
}

void mdamageu(monster *mon, int n) {
    (void)mon;
    losehp(n, "monster", 1);
}

// Stand-in for the hero-form service the Japanese word tables call.

// Until forms are built the hero is always of human shape.
const char *body_part(int part) {
    return mbodypart(&youmonst, part);
}

// Stand-in for the technique clocks the countdowns run each turn.

void tech_timeout() {}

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

// ---- the monsters' side of a fight, still to come: what the hero's blows ask of it -------------

// The species' own entry: no attack is changed by the ones before it yet.
const attack_entry *getmattk(const species *ptr, int indx, const int prev_result[],
                             attack_entry *alt) {
    (void)prev_result;
    (void)alt;
    return &ptr->mattk[indx];
}

// No armour cancels magic yet.
int magic_negation(monster *mon) {
    (void)mon;
    return 0;
}

const char *mpoisons_subj(monster *mon, const attack_entry *mattk) {
    (void)mon;
    (void)mattk;
    return "攻撃";
}

// Nobody seduces anybody yet.
int could_seduce(monster *magr, monster *mdef, const attack_entry *mattk) {
    (void)magr;
    (void)mdef;
    (void)mattk;
    return 0;
}

monster *cloneu() {
    pline("しかし，この世界ではまだ分裂できない．");
    return nullptr;
}

// No monster falls asleep from a blow yet.
bool sleep_monst(monster *mon, int amt, int how) {
    (void)mon;
    (void)amt;
    (void)how;
    return false;
}

void slept_monst(monster *mon) {
    (void)mon;
}

// ---- artifact hits: no artifact strikes harder yet ---------------------------------------------

bool artifact_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, int dieroll) {
    (void)magr;
    (void)mdef;
    (void)otmp;
    (void)dmgptr;
    (void)dieroll;
    return false;
}

// ---- the hero's forms: no form is taken and no body is told apart yet --------------------------

bool polymon(int species) {
    (void)species;
    pline("しかし，この世界ではまだ姿は変わらない．");
    return false;
}

namespace {

// The words of a human body, by body-part number.
const char *const humanoid_parts[NUM_BODY_PARTS] = {
    "腕",           // arm
    "目",           // eye
    "顔",           // face
    "指",           // finger
    "指先",         // fingertip
    "足",           // foot
    "手",           // hand
    "手にする",     // handed
    "頭",           // head
    "足",           // leg
    "めまいがした", // light headed
    "首",           // neck
    "背骨",         // spine
    "爪先",         // toe
    "髪",           // hair
    "血",           // blood
    "肺",           // lung
    "鼻",           // nose
    "胃",           // stomach
};

} // namespace

const char *mbodypart(monster *mon, int part) {
    (void)mon;
    if (part < 0 || part >= NUM_BODY_PARTS) {
        return "体";
    }
    return humanoid_parts[part];
}

void ugolemeffects(int damtype, int dam) {
    (void)damtype;
    (void)dam;
}

// ---- explosions: a blast is told and reaches only the hero beside it ---------------------------

void explode(int x, int y, int type, int dam, int olet, int expltype) {
    (void)type;
    (void)olet;
    (void)expltype;
    if (pos_in_sight(x, y)) {
        pline("爆発が起きた！");
    } else if (flags.sound) {
        You_hear("爆発音を聞いた．");
    }
    if (distmin(x, y, u.x, u.y) <= 1 && dam > 0) {
        losehp(dam, killer ? killer : "爆発で", killer ? killer_format : 1);
    }
}
