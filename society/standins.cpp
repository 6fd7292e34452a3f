// Stand-ins for the society work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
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

void load_qtlist() {}
void unload_qtlist() {}
void com_pager(int msgnum) { (void)msgnum; }
void dosounds() {}
void invault() {}

// ---- commands of religion, quests and shops not built yet ----------------------------------

int dopay() {
    return cmd_not_built();
}

int dotalk() {
    return cmd_not_built();
}

int dosacrifice() {
    return cmd_not_built();
}

int dopray() {
    return cmd_not_built();
}

int doturn() {
    return cmd_not_built();
}

// Stand-in for finding an object by its id. Only the current level's lists exist yet.

// Stand-ins for quest and shop work still to come: no quest artifact, no shops, no bills.

bool is_quest_artifact(object *obj) {
    (void)obj;
    return false;
}

void artitouch() {}

void delete_contents(object *obj) {
    while (object *inner = obj->contents) {
        obj_extract_self(inner);
        delete_contents(inner);
        obfree(inner, nullptr);
    }
}

bool same_price(object *a, object *b) {
    (void)a;
    (void)b;
    return true;
}

int inside_shop(int x, int y) {
    (void)x;
    (void)y;
    return 0;
}

bool inhishop(monster *shk) {
    (void)shk;
    return false;
}

bool is_fshk(monster *mon) {
    (void)mon;
    return false;
}

void check_unpaid(object *obj) {
    (void)obj;
}

void check_unpaid_usage(object *obj, bool altusage) {
    (void)obj;
    (void)altusage;
}

int doinvbill(int mode) {
    (void)mode;
    return 0;
}

void shopper_financial_report() {}

long stolen_value(object *obj, int x, int y, bool peaceful, bool silent) {
    (void)obj;
    (void)x;
    (void)y;
    (void)peaceful;
    (void)silent;
    return 0;
}

// Stand-ins for quest and minion work still to come that a level change calls.

bool ok_to_quest() {
    return true;
}

void onquest() {}

bool quest_leader_alive() {
    return false;
}

void reset_hostility(monster *mon) {
    (void)mon;
}

// A minion is made as a plain monster of its species, peaceful when asked, until minions
// keep an alignment of their own.
monster *mk_roamer(species *ptr, int alignment, int x, int y, bool peaceful) {
    (void)alignment;
    monster *mon = makemon(ptr, x, y, 0);
    if (mon) {
        mon->peaceful = peaceful ? 1 : 0;
        set_malign(mon);
    }
    return mon;
}

// Stand-ins for the shop and temple work the level maker needs.

const shop_type shtypes[NUM_SHOP_TYPES + 1] = {
    {"雑貨屋", 0, 24},                    // general store
    {"中古鎧商会", ARMOR_CLASS, 20},      // used armour
    {"古書店", SCROLL_CLASS, 4},          // second-hand books
    {"お酒の百貨店", POTION_CLASS, 4},    // liquor
    {"武器専門小売店", WEAPON_CLASS, 20}, // weapons
    {"食品店", FOOD_CLASS, 4},            // delicatessen
    {"宝石店", RING_CLASS, 4},            // jewellery
    {"おシャレな洋品店", WAND_CLASS, 4},  // wands and fine clothes
    {"道具屋", TOOL_CLASS, 4},            // tools
    {"ペット専門店", FOOD_CLASS, 4},      // pets
    {"冷凍食品店", FOOD_CLASS, 4},        // frozen food
    {"貴重本専門店", SPBOOK_CLASS, 4},    // rare books
    {"照明店", TOOL_CLASS, 0},            // lighting
    {"闇市", 0, 0},                       // black market
    {nullptr, 0, 0},                      // end
};

void stock_room(int shop_index, room *sroom) {
    (void)shop_index;
    (void)sroom;
    level.flags.has_shop = 1;
}

void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest) {
    (void)lev;
    (void)sroom;
    (void)x;
    (void)y;
    (void)high_priest;
}

// Stand-ins for shops and temples: no shopkeeper or priest exists yet, so every temple is an
// untended one and only its feelings are told.

void u_left_shop(char *left, bool noisy) {
    (void)left;
    (void)noisy;
}

void u_entered_shop(char *entered) {
    (void)entered;
}

void intemple(int roomno) {
    (void)roomno;
    for (const int8_t *r = u.rooms_prev; *r; r++) {
        if (rooms[*r - ROOMOFFSET].kind == RM_TEMPLE) {
            return;
        }
    }
    switch (rn2(3)) {
    case 0:
        You("ぞっとした．．．");
        break;
    case 1:
        You("見つめられているような気がした．");
        break;
    default:
        pline("あなたの%sを震えが走った．", body_part(BP_LIGHT_HEADED));
        break;
    }
}

bool block_door(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

bool block_entry(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

void add_damage(int x, int y, long cost) {
    (void)x;
    (void)y;
    (void)cost;
}

void pay_for_damage(const char *dmgstr, bool cant_mollify) {
    (void)dmgstr;
    (void)cant_mollify;
}

// The talking kinds ask in words; the animal noises wait for the monsters' talk.
void beg(monster *mon) {
    if (!mon->can_move || mon->asleep || !(mon->form->flags1 & (M1_CARNIVORE | M1_HERBIVORE))) {
        return;
    }
    if (mon->form->sound >= MS_HUMANOID) {
        if (!canspotmon(mon)) {
            map_invisible(mon->x, mon->y);
        }
        verbalize("はらぺこだ．");
    }
}

void pet_distress(monster *mon, int how) {
    (void)mon;
    (void)how;
}

// Stand-ins for the shop and temple services that object and monster names need.

namespace {
const char *species_label(monster *mon) {
    if (mon->species_number < 0 || mon->species_number >= NUMMONS) {
        return "何か";
    }
    return jtrns_mon(mons[mon->species_number].mname);
}
} // namespace

char *shk_your(char *buf, object *obj) {
    std::strcpy(buf, obj->place == OBJ_INVENT ? "あなたの" : "");
    return buf;
}

// No bills exist yet: the list price of the stack.
long unpaid_cost(object *obj) {
    if (obj->kind < 0 || obj->kind >= NUM_OBJECTS) {
        return 0;
    }
    return static_cast<long>(objects[obj->kind].cost) * obj->quantity;
}

long contained_cost(object *obj, monster *shkp, long price, bool usell, bool unpaid_only) {
    (void)obj;
    (void)shkp;
    (void)usell;
    (void)unpaid_only;
    return price;
}

// No shops are built yet.
bool costly_spot(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

// Until temples exist a priest is named by its species alone.
char *priestname(monster *mon, char *buf) {
    std::snprintf(buf, 256, "%s", species_label(mon));
    return buf;
}

// Until shops exist a shopkeeper answers to its own name, else its species.
const char *shkname(monster *shkp) {
    const char *n = mon_name(shkp);
    return n ? n : species_label(shkp);
}

// Stand-ins for shop work still to come that objects need: there are no bills yet, so
// freeing an object is only freeing it.

void obfree(object *obj, object *merge_into) {
    (void)merge_into;
    dealloc_obj(obj);
}

void splitbill(object *obj, object *copy) {
    (void)obj;
    (void)copy;
}

void addtobill(object *obj, bool in_inventory, bool dummy, bool silent) {
    (void)obj;
    (void)in_inventory;
    (void)dummy;
    (void)silent;
}

void subfrombill(object *obj, monster *shkp) {
    (void)obj;
    (void)shkp;
}

monster *shop_keeper(int room) {
    (void)room;
    return nullptr;
}

// ---- the special movers and the quest's monsters

int shk_move(monster *shk) {
    (void)shk;
    return -1;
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
void replshk(monster *old_shk, monster *new_shk) {
    (void)old_shk;
    (void)new_shk;
}
void blkmar_guards(monster *shk) {
    (void)shk;
}
int get_shop_item(int shop_kind) {
    (void)shop_kind;
    return 0;
}
int gd_move(monster *guard) {
    (void)guard;
    return -1;
}
int pri_move(monster *priest) {
    (void)priest;
    return -1;
}
bool p_coaligned(monster *priest) {
    (void)priest;
    return false;
}
bool in_your_sanctuary(monster *mon, int x, int y) {
    (void)mon;
    (void)x;
    (void)y;
    return false;
}
species *qt_montype() {
    return nullptr;
}
int quest_info(int what) {
    switch (what) {
    case 0:
        return urole.questarti;
    case MS_LEADER:
        return urole.ldrnum;
    case MS_NEMESIS:
        return urole.neminum;
    case MS_GUARDIAN:
        return urole.guardnum;
    default:
        impossible("quest_info(%d)", what);
        return -1;
    }
}
void quest_stat_check(monster *mon) {
    (void)mon;
}
void quest_talk(monster *mon) {
    (void)mon;
}
void gypsy_init(monster *gypsy) {
    gypsy->peaceful = 1;
    gypsy->asleep = 0;
}
void restshk(monster *shk, bool ghostly) {
    (void)shk;
    (void)ghostly;
}
void set_residency(monster *shk, bool leaving) {
    (void)shk;
    (void)leaving;
}
void restpriest(monster *priest, bool ghostly) {
    (void)priest;
    (void)ghostly;
}

// Stand-ins for selling and shop theft until shops trade: nothing is bought, nothing is owed.

void sellobj(object *obj, int x, int y) {
    (void)obj;
    (void)x;
    (void)y;
}

void sellobj_state(int mode) {
    (void)mode;
}

void costly_gold(int x, int y, long amount) {
    (void)x;
    (void)y;
    (void)amount;
}

void remote_burglary(int x, int y) {
    (void)x;
    (void)y;
}

// Stand-ins until the gods are built: the role's god of an alignment, by name.
const char *align_gname(int alignment) {
    const char *god = alignment == 1    ? urole.lgod
                      : alignment == 0  ? urole.ngod
                      : alignment == -1 ? urole.cgod
                                        : "Moloch";
    if (!god) {
        god = "Moloch";
    }
    if (*god == '_') {
        god++;
    }
    return jtrns_mon(god);
}

const char *u_gname() {
    return align_gname(u.align_type);
}

const char *a_gname() {
    const map_cell &cell = level.cells[u.x][u.y];
    if (cell.terrain != TER_ALTAR) {
        return nullptr;
    }
    const int a = cell.info & AM_MASK;
    return align_gname(a == AM_LAWFUL ? 1 : a == AM_NEUTRAL ? 0 : a == AM_CHAOTIC ? -1 : -128);
}

// No prayer is answered before prayer is built, so none is safe.
int can_pray(bool praying) {
    (void)praying;
    return 0;
}

// ---- the end of a game: no shop, vault guard or temple priest exists yet to settle with ------

bool paybill(int how) {
    (void)how;
    return false;
}

void finish_paybill() {}

void paygd() {}

void clearpriests() {}
// ---- what the fight asks of the vault, the quest and the gods ----------------------------------

// No vault guard leaves a fake corridor yet: it may die at once.
bool grddead(monster *guard) {
    (void)guard;
    return true;
}

void nemdead() {
    quest_status.bits[1] |= 0x40;
}

void ghod_hitsu(monster *priest) {
    (void)priest;
    You_feel("神が見ている気がした．");
}

void hot_pursuit(monster *shkp) {
    (void)shkp;
}

void picked_container(object *obj) {
    for (object *o = obj->contents; o; o = o->next) {
        o->free_of_charge = 0;
        if (o->contents) {
            picked_container(o);
        }
    }
}

void shopdig(int fall) {
    (void)fall;
}

// The noise of a calling monster, by the kind of voice it has; the talk code gives each species
// its own words.
const char *growl_sound(monster *mon) {
    switch (mon->form->sound) {
    case MS_BARK:
    case MS_GROWL:
        return "唸った";
    case MS_MEW:
        return "鳴いた";
    case MS_ROAR:
        return "吼えた";
    case MS_SQUEAK:
        return "キーキー鳴いた";
    case MS_SQUAWK:
        return "ギャーギャー鳴いた";
    case MS_HISS:
        return "シューッと鳴いた";
    case MS_BUZZ:
        return "ブーンと唸った";
    default:
        return "叫んだ";
    }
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

// No trouble is known to prayer yet.
int unfixable_trouble_count(bool major) {
    (void)major;
    return 0;
}

// The altar's god does not answer yet: the hero feels the slight all the same.
void altar_wrath(int x, int y) {
    (void)x;
    (void)y;
    You_feel("罪を感じた．");
}
