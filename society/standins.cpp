// Stand-ins for the society work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include <cstdio>
#include <cstring>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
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

void load_qtlist() {}
void unload_qtlist() {}
void com_pager(int msgnum) {
    (void)msgnum;
}
void dosounds() {}
void invault() {}

// ---- commands of religion, quests and shops not built yet ----------------------------------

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

// Stand-ins for quest and shop work still to come: no quest artifact, no usage fees.

// The leader's welcome home waits for the quest's own code: the artifact simply comes back.
void finish_quest(object *obj) {
    (void)obj;
}

// Until temples keep priests no priest is there to anger.
void angry_priest() {}

bool is_quest_artifact(object *obj) {
    (void)obj;
    return false;
}

void artitouch() {}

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

;

void priestini(const level_id *lev, room *sroom, int x, int y, bool high_priest) {
    (void)lev;
    (void)sroom;
    (void)x;
    (void)y;
    (void)high_priest;
}

// Stand-ins for temples and shop damage: no priest exists yet, so every temple is an untended
// one and only its feelings are told.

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

// Stand-ins for the temple and shop talk that object and monster names need.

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

// Until temples exist a priest is named by its species alone.
char *priestname(monster *mon, char *buf) {
    std::snprintf(buf, 256, "%s", species_label(mon));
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
void restpriest(monster *priest, bool ghostly) {
    (void)priest;
    (void)ghostly;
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

// ---- the end of a game: no vault guard or temple priest exists yet to settle with -------------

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

// The fortune-teller does not deal yet.
int gypsy_chat(monster *gypsy) {
    (void)gypsy;
    return cmd_not_built();
}
