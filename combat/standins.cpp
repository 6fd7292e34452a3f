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

// Stand-in for the technique clocks the countdowns run each turn.

void tech_timeout() {}

// ---- monsters' attacks: no blow lands yet, but the hero is told of each one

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

// ---- the hero's forms: no form is taken yet -----------------------------------------------------

bool polymon(int species) {
    (void)species;
    pline("しかし，この世界ではまだ姿は変わらない．");
    return false;
}

// No technique is ever in use yet, so none can end.
void docalm() {}

// The succubus and incubus encounter is not built: the monster's charm is told and fails.
int doseduce(monster *mon) {
    pline("%sはあなたを誘惑しようとしたが，この世界にはまだ誘惑がない．", Monnam(mon));
    return 0;
}
