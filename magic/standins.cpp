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

// ---- commands of objects in use and magic not built yet ------------------------------------

// Until reading is built, only spellbooks can be read: each is studied.
int doread() {
    static const char books[] = {SPBOOK_CLASS, 0};
    object *obj = getobj(books, "read");
    return obj ? study_book(obj) : 0;
}

bool split_mon(monster *mon, monster *attacker) {
    (void)mon;
    (void)attacker;
    return false;
}


// Stand-in for the ball-and-chain work still to come: nobody is punished yet.

void unpunish() {}

// Stand-ins for amnesia still to come: no level is ever forgotten yet.

void forget_map(int howmuch) {
    (void)howmuch;
}

void forget_traps() {}



// Stand-ins for worn-item and eating work still to come that objects need.

// Stand-ins for vomiting, hunger and hearing that the countdowns call.

// Stand-ins for the object-use work that renaming an object reaches.

// ---- magic on monsters that their creation and turns reach


monster *create_particular() {
    return nullptr;
}

// Stand-ins for wielding, wearing, eating and charging, with the rules callers rely on until
// those Parts are built.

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

void forget_levels(int percent) {
    (void)percent;
}

void forget_objects(int percent) {
    (void)percent;
}

// ---- what magic on objects asks of wearing, potions and scrolls still to come -----------------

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

// ---- what spells ask of drinking and thrones still to come --------------------------------

// Genocide is not built yet: the court's order goes unheard.
void do_genocide(int how) {
    (void)how;
    pline("しかし，粛清の命令はまだ誰にも届かない．");
}
