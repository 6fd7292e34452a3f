// Stand-ins for the monsters work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdlib>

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

monster *makedog() {
    return nullptr;
}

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

void keepdogs(bool pets_only) {
    (void)pets_only;
}

void losedogs() {}

void update_mlstmv() {}

void kill_genocided_monsters() {}

void resurrect() {}

void create_mplayers(int num, bool special) {
    (void)num;
    (void)special;
}

void mon_catchup_elapsed_time(monster *mon, long turns) {
    (void)mon;
    (void)turns;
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

void abuse_dog(monster *mon) {
    (void)mon;
}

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

int mpickobj(monster *mon, object *obj) {
    return add_to_minv(mon, obj);
}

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

// No migration list exists yet: a monster that leaves the level is lost to it.
void migrate_to_level(monster *mon, int ledger, int arrival, map_pos *cc) {
    (void)ledger;
    (void)arrival;
    (void)cc;
    mongone(mon);
}
monster *tamedog(monster *mon, object *food) {
    (void)mon;
    (void)food;
    return nullptr;
}
void wary_dog(monster *mon, bool was_dead) {
    (void)mon;
    (void)was_dead;
}
int dog_move(monster *mon, int after) {
    (void)mon;
    (void)after;
    return 0;
}

// A dying monster's goods fall where it stood (no special objects are kept apart yet).
void relobj(monster *mon, int show, bool is_pet) {
    (void)show;
    (void)is_pet;
    bool on_map = isok(mon->x, mon->y) && mon->x;
    while (object *o = mon->inventory) {
        mon->inventory = o->next;
        o->next = nullptr;
        o->place = OBJ_FREE;
        o->worn_mask = 0;
        if (on_map) {
            place_object(o, mon->x, mon->y);
        } else {
            dealloc_obj(o);
        }
    }
    mon->wielded = nullptr;
    mon->worn_mask = 0;
    if (mon->gold > 0 && on_map) {
        (void)mkgold(mon->gold, mon->x, mon->y);
    }
    mon->gold = 0;
    if (on_map) {
        newsym(mon->x, mon->y);
    }
}
void mdrop_special_objs(monster *mon) {
    (void)mon;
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

// Missiles are not thrown yet, so nobody is lined up; breath does not reach doors.
bool lined_up(monster *mon) {
    (void)mon;
    return false;
}
void breamspot(monster *mon, const attack_entry *mattk, int dx, int dy) {
    (void)mon;
    (void)mattk;
    (void)dx;
    (void)dy;
}
void m_useup(monster *mon, object *obj) {
    if (obj->quantity > 1) {
        obj->quantity--;
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        return;
    }
    extract_nobj(obj, &mon->inventory);
    if (mon->wielded == obj) {
        mon->wielded = nullptr;
    }
    mon->worn_mask &= ~static_cast<uint32_t>(obj->worn_mask);
    obj->worn_mask = 0;
    obj->place = OBJ_FREE;
    dealloc_obj(obj);
}

// Monsters use no items and cast no spells yet.
bool find_defensive(monster *mon) {
    (void)mon;
    return false;
}
int use_defensive(monster *mon) {
    (void)mon;
    return 0;
}
bool find_offensive(monster *mon) {
    (void)mon;
    return false;
}
bool find_misc(monster *mon) {
    (void)mon;
    return false;
}
int use_misc(monster *mon) {
    (void)mon;
    return 0;
}
int rnd_offensive_item(monster *mon) {
    (void)mon;
    return 0;
}
int rnd_defensive_item(monster *mon) {
    (void)mon;
    return 0;
}
int rnd_misc_item(monster *mon) {
    (void)mon;
    return 0;
}
bool searches_for_item(monster *mon, object *obj) {
    (void)mon;
    (void)obj;
    return false;
}
int castmu(monster *mon, const attack_entry *mattk, bool thinks_it_foundyou, bool foundyou) {
    (void)mon;
    (void)mattk;
    (void)thinks_it_foundyou;
    (void)foundyou;
    return 0;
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

// Nothing reflects yet.
bool mon_reflects(monster *mon, const char *fmt) {
    (void)mon;
    (void)fmt;
    return false;
}

bool ureflects(const char *fmt, const char *name) {
    (void)fmt;
    (void)name;
    return false;
}

// No monster carries a cure for stoning yet.
bool munstone(monster *mon, bool by_you) {
    (void)mon;
    (void)by_you;
    return false;
}

// The arch-enemy does not rise again yet.
void wizdead() {}

// Stand-in for iron bars until monster missiles are built: bars stop whatever flies at them,
// and nothing breaks on them.
bool hits_bars(object **obj_p, int x, int y, bool always_hit, int whodidit) {
    (void)obj_p;
    (void)x;
    (void)y;
    (void)always_hit;
    (void)whodidit;
    return true;
}

// Stand-in for the flight of monster missiles: one that meets a monster misses it.
int ohitmon(monster *thrower, monster *target, object *obj, int range, bool verbose) {
    (void)thrower;
    (void)target;
    (void)obj;
    (void)range;
    (void)verbose;
    return 0;
}

// Stand-in for theft: what the hero wears or wields simply comes off.
void remove_worn_item(object *obj, bool unchain) {
    (void)unchain;
    if (obj->worn_mask) {
        setworn(nullptr, obj->worn_mask);
    }
}

int breamu(monster *mon, const attack_entry *mattk) {
    (void)mattk;
    if (!lined_up(mon)) {
        return 1;
    }
    if (mon->cancelled) {
        if (flags.sound) {
            if (canspotmon(mon)) {
                pline("%sは咳きこんだ．", Monnam(mon));
            } else {
                You_hear("咳の音を聞いた．");
            }
        }
        return 0;
    }
    if (canspotmon(mon)) {
        pline("%sは息を吐こうとしたが，この世界にはまだ息の攻撃がない．", Monnam(mon));
    }
    return 1;
}

int buzzmu(monster *mon, const attack_entry *mattk) {
    if (mattk->damage > 10 || mon->cancelled) {
        return 0;
    }
    if (lined_up(mon) && canspotmon(mon)) {
        pline("%sは呪文を放とうとしたが，この世界にはまだ呪文がない．", Monnam(mon));
    }
    return 1;
}

void dog_hungry_later(monster *mon, int turns) {
    (void)mon;
    (void)turns;
}

void initedog(monster *mon) {
    mon->tameness = (mon->form->flags2 & M2_DOMESTIC) ? 10 : 5;
    mon->peaceful = 1;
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

int spitmu(monster *mon, const attack_entry *mattk) {
    (void)mattk;
    if (lined_up(mon) && canspotmon(mon)) {
        pline("%sは毒を吐こうとしたが，この世界にはまだ毒吐きがない．", Monnam(mon));
    }
    return 0;
}

int steal(monster *mon, char *objnambuf) {
    objnambuf[0] = '\0';
    pline("%sはあなたの持ち物に手を伸ばしたが，この世界にはまだ盗みがない．", Monnam(mon));
    return 0;
}

void stealamulet(monster *mon) {
    pline("%sはあなたの宝物に手を伸ばしたが，この世界にはまだ盗みがない．", Monnam(mon));
}

void stealgold(monster *mon) {
    pline("%sはあなたの金貨に手を伸ばしたが，この世界にはまだ盗みがない．", Monnam(mon));
}

void thrwmu(monster *mon) {
    if (lined_up(mon) && canspotmon(mon)) {
        pline("%sは飛び道具を構えたが，この世界にはまだ飛び道具がない．", Monnam(mon));
    }
}

int use_offensive(monster *mon) {
    (void)mon;
    return 0;
}

int were_summon(species *ptr, bool yours, int *visible, char *genbuf) {
    (void)ptr;
    (void)yours;
    (void)genbuf;
    *visible = 0;
    return 0;
}

// No monster uses an item through these routines yet.
bool m_using = false;

// No pet is called up by magic yet: the hero is told nothing came.
monster *make_familiar(object *figurine, int x, int y, bool quietly) {
    (void)figurine;
    (void)x;
    (void)y;
    (void)quietly;
    pline("しかし，何も現れなかった．");
    return nullptr;
}

monster *make_helper(int species_no, int x, int y) {
    (void)species_no;
    (void)x;
    (void)y;
    Norep("しかし，何も現れなかった．");
    return nullptr;
}

// A disguised mimic shows nothing yet when magic reaches it.
void mimic_hit_msg(monster *mtmp, int otyp) {
    (void)mtmp;
    (void)otyp;
}
