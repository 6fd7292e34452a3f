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

void load_qtlist() {}
void unload_qtlist() {}
void com_pager(int msgnum) {
    (void)msgnum;
}
void dosounds() {}
void invault() {}

// ---- commands of religion, quests and shops not built yet ----------------------------------

// Until monsters talk, #chat reaches only the temple priests and the shopkeepers; any other
// monster's talk is not built yet and takes no time.
int dotalk() {
    if (youmonst.form && youmonst.form->sound == MS_SILENT) {
        pline("あなたは%sなので，話すことができない．",
              jtrns_mon_gen(mons[u.species_now].mname, flags.female));
        return 0;
    }
    if (u.props[prop::strangled].intrinsic) {
        You("話せない．あなたは首を絞められている！");
        return 0;
    }
    if (u_swallowed()) {
        pline("外にいる誰も聞きいれなかった．");
        return 0;
    }
    if (u_underwater()) {
        pline("水面下では，あなたの話はろくに理解されない．");
        return 0;
    }
    if (!hero_blind()) {
        if (object *goods = shop_object(u.x, u.y)) {
            price_quote(goods);
            return 1;
        }
    }
    if (!getdir("誰と話しますか？[方向を入れてね]")) {
        return 0;
    }
    if (u.dz) {
        pline("%s向って話をしても意味がない．", u.dz < 0 ? "上へ" : "下へ");
        return 0;
    }
    if (!u.dx && !u.dy) {
        pline("迷宮探検者にとって一人言は悪い癖だ．");
        return 0;
    }
    int x = u.x + u.dx, y = u.y + u.dy;
    monster *mon = isok(x, y) ? level.monster_grid[x][y] : nullptr;
    if (!mon || mon->buried || mon->hidden || mon->appearance_kind == M_AP_FURNITURE ||
        mon->appearance_kind == M_AP_OBJECT) {
        return 0;
    }
    if ((!mon->can_move || mon->asleep) && !mon->is_priest) {
        if (canspotmon(mon)) {
            pline("%sはあなたに気がついていないようだ．", Monnam(mon));
        }
        return 0;
    }
    mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    if (mon->form->sound == MS_PRIEST) {
        priest_talk(mon);
        return 1;
    }
    if (mon->form->sound == MS_SELL) {
        shk_chat(mon);
        return 1;
    }
    return cmd_not_built();
}

// Stand-ins for quest work still to come: no quest artifact.

// The leader's welcome home waits for the quest's own code: the artifact simply comes back.
void finish_quest(object *obj) {
    (void)obj;
}

bool is_quest_artifact(object *obj) {
    (void)obj;
    return false;
}

void artitouch() {}

// Stand-ins for quest and minion work still to come that a level change calls.

bool ok_to_quest() {
    return true;
}

void onquest() {}

bool quest_leader_alive() {
    return false;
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

// ---- the special movers and the quest's monsters

int gd_move(monster *guard) {
    (void)guard;
    return -1;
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

// ---- the end of a game: no vault guard exists yet to settle with ------------------------------

void paygd() {}

// ---- what the fight asks of the vault, the quest and the gods ----------------------------------

// No vault guard leaves a fake corridor yet: it may die at once.
bool grddead(monster *guard) {
    (void)guard;
    return true;
}

void nemdead() {
    quest_status.bits[1] |= 0x40;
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

// The fortune-teller does not deal yet.
int gypsy_chat(monster *gypsy) {
    (void)gypsy;
    return cmd_not_built();
}
