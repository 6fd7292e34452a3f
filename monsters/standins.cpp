// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/dogmove.h"
#include "monsters/makemon.h"
#include "monsters/mcastu.h"
#include "monsters/minion.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mplayer.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "monsters/worm.h"

// Stand-ins for the pets, the arch-enemy and the lycanthropes still to be built.

void amulet() {}
void intervene() {}
void you_were() {}

void aggravate() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0) {
            m->asleep = 0;
        }
    }
}

// Stand-ins for monster work still to come that a level change calls.

void resurrect() {}

void create_mplayers(int num, bool special) {
    (void)num;
    (void)special;
}

void restore_cham(monster *mon) {
    (void)mon;
}

// Stand-ins for the monster work the level maker needs: no species is chosen yet, so callers
// fall back to a random monster.

species *ndemon(int alignment) {
    (void)alignment;
    return nullptr;
}

// Stand-ins for monster code: no traps or water act on monsters yet.

// Stand-ins for monster work still to come that objects need. No level-based choice of
// species exists yet, so callers fall back on their own draw.

int can_be_hatched(int mndx) {
    (void)mndx;
    return -1;
}

bool dead_species(int mndx, bool egg) {
    (void)egg;
    if (mndx < 0 || mndx >= NUMMONS) {
        return false;
    }
    return (mvitals[mndx].mvflags & G_EXTINCT) != 0;
}

bool mon_has_amulet(monster *mon) {
    (void)mon;
    return false;
}
// ---- monster inventories: no kits are given yet; what a monster picks up goes into its pack

// ---- stand-ins that the monsters' turns and creation reach ------------------------------------

// No town watch stands on these levels yet.
void angry_guards(bool silent) {
    (void)silent;
}

// No species changes shape yet.
int pm_to_cham(int mndx) {
    (void)mndx;
    return 0;
}

int tactics(monster *mon) {
    (void)mon;
    return 0;
}
void cuss(monster *mon) {
    (void)mon;
}
int demon_talk(monster *mon) {
    (void)mon;
    return 0;
}
void were_change(monster *mon) {
    (void)mon;
}


// The endgame's adventurers have no words of their own yet: they keep silent.
void mplayer_talk(monster *mon) {
    (void)mon;
}

// Player-monsters are made as plain monsters of their species until their kit is built.
monster *mk_mplayer(species *ptr, int x, int y, bool special) {
    (void)special;
    return makemon(ptr, x, y, 0);
}

// ---- what the fight asks of monster work still to come -----------------------------------------

// No golem is healed or slowed by its element yet.
void golemeffects(monster *mon, int damtype, int dam) {
    (void)mon;
    (void)damtype;
    (void)dam;
}

// No monster changes its form yet.
int newcham(monster *mon, species *ptr, bool polyspot, bool msg) {
    (void)ptr;
    (void)polyspot;
    if (msg && canspotmon(mon)) {
        pline("%sは一瞬ゆらいだが，この世界ではまだ姿は変わらない．", Monnam(mon));
    }
    return 0;
}

// The arch-enemy does not rise again yet.
void wizdead() {}

void dog_hungry_later(monster *mon, int turns) {
    (void)mon;
    (void)turns;
}

void msummon(monster *mon) {
    if (canspotmon(mon)) {
        pline("%sは仲間を呼んだが，この世界ではまだ誰も来ない．", Monnam(mon));
    }
}

void new_were(monster *mon) {
    if (canspotmon(mon)) {
        pline("%sは姿を変えようとしたが，この世界にはまだ変身がない．", Monnam(mon));
    }
}

int were_summon(species *ptr, bool yours, int *visible, char *genbuf) {
    (void)ptr;
    (void)yours;
    (void)genbuf;
    *visible = 0;
    return 0;
}

// A disguised mimic shows nothing yet when magic reaches it.
void mimic_hit_msg(monster *mtmp, int otyp) {
    (void)mtmp;
    (void)otyp;
}

// Purification without the beast's punishments: the lycanthropy goes and a hero in the
// beast's form comes back to his own.
void you_unwere(bool purify) {
    if (purify) {
        You("浄められたような気がした．");
        u.were_species = NON_PM;
    }
    if (u.species_now != u.species_natural && u.species_now == u.were_species) {
        rehumanize();
    }
}

// An egg is of its parent's own species until the growing-up table is consulted.
int egg_type_from_parent(int pm, bool force_ordinary) {
    (void)force_ordinary;
    return pm;
}

// ---- what spells ask of the arch-enemy's work still to come ---------------------------------

// Until the list of nasty monsters is built, a summoning brings one monster the level would
// make, beside the hero.
int nasty(monster *summoner) {
    (void)summoner;
    monster *m = makemon(nullptr, u.x, u.y, NO_MM_WAIT);
    if (!m) {
        return 0;
    }
    m->asleep = 0;
    m->peaceful = 0;
    m->tameness = 0;
    set_malign(m);
    return 1;
}

// The arch-enemy's double is not built yet.
void clonewiz() {
    pline("しかし，分身はまだこの世界に現れない．");
}
