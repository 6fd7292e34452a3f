// Stand-ins for the society work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "society/gypsy.h"
#include "society/pray.h"
#include "society/priest.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "society/sounds.h"
#include "society/vault.h"

// Stand-ins for the quest, sounds and vault work still to be built.

void dosounds() {}
void invault() {}

// ---- commands of religion, quests and shops not built yet ----------------------------------


// Stand-ins for quest and shop work still to come: no quest artifact, no usage fees.


void check_unpaid(object *obj) {
    (void)obj;
}

void check_unpaid_usage(object *obj, bool altusage) {
    (void)obj;
    (void)altusage;
}

long stolen_value(object *obj, int x, int y, bool peaceful, bool silent) {
    (void)obj;
    (void)x;
    (void)y;
    (void)peaceful;
    (void)silent;
    return 0;
}

// Stand-ins for quest and minion work still to come that a level change calls.


// Stand-ins for shop damage.

void add_damage(int x, int y, long cost) {
    (void)x;
    (void)y;
    (void)cost;
}

void pay_for_damage(const char *dmgstr, bool cant_mollify) {
    (void)dmgstr;
    (void)cant_mollify;
}


// Stand-ins for the shop talk that object names need.

char *shk_your(char *buf, object *obj) {
    std::strcpy(buf, obj->place == OBJ_INVENT ? "あなたの" : "");
    return buf;
}

// ---- the special movers and the quest's monsters

// Until keepers walk by their own rule, a keeper in its shop keeps to its post just inside the
// door while the hero owes it or carries a digging tool, and steps aside from it for a
// customer next to it who owes nothing; anywhere else it moves as any monster does.
int shk_move(monster *shk) {
    shop_extension *e = eshk(shk);
    if (!e || !inhishop(shk) || !shk->peaceful || e->following) {
        return -1;
    }
    const bool owes = e->bill_count || e->debit || e->robbed;
    const bool digger = carrying(PICK_AXE) || carrying(DWARVISH_MATTOCK);
    const bool at_post = shk->x == e->own_x && shk->y == e->own_y;
    int gx = shk->x, gy = shk->y;
    if (!at_post && (owes || digger)) {
        if (level.monster_grid[e->own_x][e->own_y] || (u.x == e->own_x && u.y == e->own_y) ||
            dist2(shk->x, shk->y, e->own_x, e->own_y) > 2) {
            return 0;
        }
        gx = e->own_x;
        gy = e->own_y;
    } else if (at_post && !owes && !digger && dist2(shk->x, shk->y, u.x, u.y) <= 2) {
        for (int dx = -1; dx <= 1 && gx == shk->x && gy == shk->y; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                int x = shk->x + dx, y = shk->y + dy;
                if (!isok(x, y) || !inside_shop(x, y) || level.cells[x][y].terrain != TER_ROOM ||
                    level.monster_grid[x][y] || (x == u.x && y == u.y) ||
                    online2(x, y, e->door_x, e->door_y)) {
                    continue;
                }
                gx = x;
                gy = y;
                break;
            }
        }
    }
    if (gx == shk->x && gy == shk->y) {
        return 0;
    }
    level.monster_grid[shk->x][shk->y] = nullptr;
    newsym(shk->x, shk->y);
    place_monster(shk, gx, gy);
    newsym(gx, gy);
    return 1;
}
void after_shk_move(monster *shk) {
    (void)shk;
}
void make_angry_shk(monster *shk, int x, int y) {
    (void)x;
    (void)y;
    setmangry(shk);
}
void shkgone(monster *shk) {
    (void)shk;
}
void blkmar_guards(monster *shk) {
    (void)shk;
}
int gd_move(monster *guard) {
    (void)guard;
    return -1;
}

// ---- the end of a game: no vault guard exists yet to settle with ------------------------------

void paygd() {}

// ---- what the fight asks of the vault, the quest and the gods ----------------------------------

// No vault guard leaves a fake corridor yet: it may die at once.
bool grddead(monster *guard) {
    (void)guard;
    return true;
}


void hot_pursuit(monster *shkp) {
    (void)shkp;
}

void shopdig(int fall) {
    (void)fall;
}


// Stand-in until shopkeepers forgive: the shopkeeper is calmed, and no debt is settled yet.
void make_happy_shk(monster *shk, bool silently) {
    (void)silently;
    shk->peaceful = 1;
}

// No shopkeeper catches anything yet.
monster *shkcatch(object *obj, int x, int y) {
    (void)obj;
    (void)x;
    (void)y;
    return nullptr;
}

// Until the unicorn horn counts the troubles it cannot cure, none is counted.
int unfixable_trouble_count(bool major) {
    (void)major;
    return 0;
}


// ---- what the shops ask of theft, the Kops, the keepers' moves and their services ---------------

// No robbery is reckoned yet: a hero who leaves owing is not yet a thief.
bool rob_shop(monster *shk) {
    (void)shk;
    return false;
}

void call_kops(monster *shk, bool nearshop) {
    (void)shk;
    (void)nearshop;
}

void home_shk(monster *shk, bool kill_kops) {
    (void)shk;
    (void)kill_kops;
}

// The keepers' other services are not offered yet.
void shk_other_services() {}

// Until the keepers talk, a keeper has nothing to say and quotes no prices.
void shk_chat(monster *shk) {
    pline("%sは何も言うことがないようだ．", Monnam(shk));
}
object *shop_object(int x, int y) {
    (void)x;
    (void)y;
    return nullptr;
}
void price_quote(object *first) {
    (void)first;
}

