// Stand-ins for the magic work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <initializer_list>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/sit.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "display/display.h"

// Stand-ins for the magic work still to be built: nothing is worn, eaten or cast yet.

void gethungry() {}
void reset_eat() {}

bool maybe_finished_meal(bool stopping) {
    (void)stopping;
    return false;
}

// ---- commands of objects in use and magic not built yet ------------------------------------

int doeat() {
    return cmd_not_built();
}

int dodrink() {
    return cmd_not_built();
}

// Until reading is built, only spellbooks can be read: each is studied.
int doread() {
    static const char books[] = {SPBOOK_CLASS, 0};
    object *obj = getobj(books, "read");
    return obj ? study_book(obj) : 0;
}

int dodip() {
    return cmd_not_built();
}

int dosit() {
    return cmd_not_built();
}

bool split_mon(monster *mon, monster *attacker) {
    (void)mon;
    (void)attacker;
    return false;
}

void dryup(int x, int y) {
    (void)x;
    (void)y;
}




// Stand-in for the ball-and-chain work still to come: nobody is punished yet.

void unpunish() {}

// Stand-ins for amnesia still to come: no level is ever forgotten yet.

void forget_map(int howmuch) {
    (void)howmuch;
}

void forget_traps() {}



// Stand-ins for worn-item and eating work still to come that objects need.

int eaten_stat(int base, object *obj) {
    long full = obj->kind == CORPSE && obj->species >= 0 && obj->species < NUMMONS
                    ? mons[obj->species].cnutrit
                    : objects[obj->kind].nutrition;
    if (full <= 0) {
        return base;
    }
    if (static_cast<long>(obj->eaten) > full) {
        impossible("partly eaten food (%ld) more nutritious than untouched food (%ld)",
                   static_cast<long>(obj->eaten), full);
        return base;
    }
    long v = static_cast<long>(base) * static_cast<long>(obj->eaten) / full;
    return v < 1 ? 1 : static_cast<int>(v);
}

// Until meals are counted in parts, food stays as whole as it was made.
void consume_oeaten(object *obj, int amount) {
    (void)obj;
    (void)amount;
}

// Stand-ins for vomiting, hunger and hearing that the countdowns call.

void vomit() {
    nomul(-2);
}

void morehungry(int n) {
    u.nutrition -= n;
}

int Hear_again() {
    flags.sound = 1;
    return 0;
}

// Stand-ins for the object-use work that renaming an object reaches.

void food_substitution(object *old_obj, object *new_obj) {
    (void)old_obj;
    (void)new_obj;
}

// ---- magic on monsters that their creation and turns reach


monster *create_particular() {
    return nullptr;
}

// Stand-ins for wielding, wearing, eating and charging, with the rules callers rely on until
// those Parts are built.

bool is_edible(object *obj) {
    return obj->class_code == FOOD_CLASS;
}

bool can_reach_floorobj() {
    if (!can_reach_floor()) {
        return false;
    }
    if (!is_pool(u.x, u.y) && !is_lava(u.x, u.y)) {
        return true;
    }
    bool boots_walk =
        (u.props[prop::water_walking].extrinsic & W_ARMF) && !Is_waterlevel(&u.level_now);
    bool clings = (mons[u.species_now].flags1 & M1_CLING) != 0;
    bool breathless = (mons[u.species_now].flags1 & M1_BREATHLESS) != 0;
    return !boots_walk && !clings && !(hero_flying() && !breathless);
}

bool is_chargeable(object *obj) {
    if (obj->class_code == WAND_CLASS) {
        return true;
    }
    if (obj->class_code == SPBOOK_CLASS) {
        return obj->kind != SPE_BOOK_OF_THE_DEAD;
    }
    if (obj->class_code == RING_CLASS) {
        return objects_flag(obj->kind, KF_CHARGEABLE) &&
               (objects_flag(obj->kind, KF_KIND_KNOWN) || objects[obj->kind].called_name);
    }
    return obj->class_code == TOOL_CLASS && objects_flag(obj->kind, KF_CHARGEABLE);
}

// ---- what the fight asks of magic and equipment still to come ----------------------------------



// A potion only breaks on the monster: no potion acts on one yet.
void potionhit(monster *mon, object *obj, bool your_fault) {
    (void)your_fault;
    pline("瓶は%sに当たって割れた．", mon_nam(mon));
    obfree(obj, nullptr);
}

// The meal is counted, without the risk of choking yet.
void lesshungry(int n) {
    long sum = static_cast<long>(u.nutrition) + n;
    u.nutrition = static_cast<int32_t>(sum > 2000 ? 2000 : sum);
}

void newuhs(bool incr) {
    (void)incr;
}

// No form bites for blood yet.
bool bite_monster(monster *mon) {
    (void)mon;
    return false;
}



void forget(int howmuch) {
    forget_map(howmuch);
    forget_traps();
}


int seffects(object *sobj) {
    if (sobj->kind != SCR_REMOVE_CURSE) {
        pline("しかし，その巻物の力はまだこの世界に届かない．");
        return 0;
    }
    const bool confused = u_has(prop::confusion);
    const bool hallu = u_has(prop::hallucination);
    if (confused && hallu) {
        You("フォースの力が向けられているのを感じた！");
    } else if (confused) {
        You("助けて欲しいような気がした．");
    } else if (hallu) {
        You("宇宙原理の調和に触れたような気がした．");
    } else {
        pline("誰かがあなたを助けているような気がした．");
    }
    if (sobj->cursed) {
        pline("巻物はこなごなになった．");
        return 0;
    }
    for (object *o = invent; o; o = o->next) {
        uint32_t worn = o->worn_mask & ~(W_BALL | 0x1000u | 0x2000u);
        if (!sobj->blessed) {
            worn &= ~(W_SWAPWEP | W_QUIVER); // spare weapons count only for a blessed scroll
        }
        if (sobj->blessed || worn || o->kind == LOADSTONE || o->kind == HEALTHSTONE) {
            if (confused) {
                blessorcurse(o, 2);
            } else {
                uncurse(o);
            }
        }
    }
    return 0;
}

void attrcurse() {
    You_feel("何かを失いかけたが，この世界ではまだ何も失われない．");
}

void forget_levels(int percent) {
    (void)percent;
}

void forget_objects(int percent) {
    (void)percent;
}

// ---- what magic on objects asks of wearing, potions and scrolls still to come -----------------

// No vapour acts on the hero yet.
void potionbreathe(object *obj) {
    (void)obj;
}

// Every species may still be made: genocide is still to come.
bool cant_create(int *mtype, bool revival) {
    (void)mtype;
    (void)revival;
    return false;
}

// Lighting and darkening a room is still to come.
void litroom(bool on, object *obj) {
    (void)obj;
    if (on) {
        pline("辺りが一瞬明るくなったが，この世界ではまだ光は留まらない．");
    }
}

// Stoning cannot be cured yet.
void fix_petrification() {}

// ---- what spells ask of drinking and thrones still to come --------------------------------

// A spell that works as a potion: the hero is told its power has not come yet.
int peffects(object *obj) {
    (void)obj;
    pline("しかし，その魔力はまだこの世界に届かない．");
    return 0;
}

void rndcurse() {
    You_feel("何かに呪われかけたが，この世界ではまだ何も呪われない．");
}

void take_gold() {
    You_feel("財布が軽くなりかけたが，この世界ではまだ何も失われない．");
}
