// The quest: the bits of its status, the leader's and the nemesis' talk, who may enter, and the
// quest's end.
#include "society/quest.h"

#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "society/questpgr.h"
#include "terrain/trap.h"

// Keeps quest progress as single bits and two three-bit counters packed into the bytes of
// quest_status, and picks the numbered message and the consequence that fit them. onquest reacts
// to an arrival on a level, while quest_talk and quest_chat send a monster to the leader's,
// nemesis' or guardians' lines. The leader's side judges the hero through is_pure, then grants the
// quest, sends the hero off through expulsion or closes the matter through finish_quest.
quest_status_record quest_status = {};

namespace {

// ---- the bits of the status record, by byte and mask ----
constexpr uint8_t Q0_FIRST_START = 0x01;
constexpr uint8_t Q0_MET_LEADER = 0x02;
constexpr uint8_t Q0_NOT_READY = 0x1c; // a count 0-7 in bits 2-4
constexpr uint8_t Q0_LEADER_ANGRY = 0x20;
constexpr uint8_t Q0_GOT_QUEST = 0x40;
constexpr uint8_t Q0_FIRST_LOCATE = 0x80;
constexpr uint8_t Q1_GOAL_VISITS = 0x1c; // a count 0-7 in bits 2-4
constexpr uint8_t Q1_MET_NEMESIS = 0x20;
constexpr uint8_t Q1_KILLED_NEMESIS = 0x40;
constexpr uint8_t Q1_IN_BATTLE = 0x80;
constexpr uint8_t Q2_CHEATER = 0x01;
constexpr uint8_t Q2_TOUCHED_ARTIFACT = 0x02;
constexpr uint8_t Q2_GOT_THANKS = 0x08;
constexpr uint8_t Q2_LEADER_DEAD = 0x10;

constexpr int MIN_QUEST_LEVEL = 10;
constexpr int MIN_QUEST_ALIGN = 20;
// The largest value the three-bit field can hold; a higher limit would need a wider mask.
constexpr int MAX_NOT_READY = 7;

bool bit(int byte, uint8_t mask) {
    return (quest_status.bits[byte] & mask) != 0;
}
void set_bit(int byte, uint8_t mask, bool on) {
    quest_status.bits[byte] =
        uint8_t(on ? quest_status.bits[byte] | mask : quest_status.bits[byte] & ~mask);
}
int not_ready() {
    return (quest_status.bits[0] & Q0_NOT_READY) >> 2;
}
// Clears the field before writing it, leaving the other flags of byte 0 alone: n = 5 stores 0x14.
// A count of 8 would wrap to 0, so callers test for 7 before adding one.
void set_not_ready(int n) {
    quest_status.bits[0] = uint8_t((quest_status.bits[0] & ~Q0_NOT_READY) | ((n & 7) << 2));
}
int goal_visits() {
    return (quest_status.bits[1] & Q1_GOAL_VISITS) >> 2;
}
void set_goal_visits(int n) {
    quest_status.bits[1] = uint8_t((quest_status.bits[1] & ~Q1_GOAL_VISITS) | ((n & 7) << 2));
}

bool on_start() {
    return on_level(&u.level_now, &dungeon_topology.qstart_level);
}
bool on_locate() {
    return on_level(&u.level_now, &dungeon_topology.qlocate_level);
}
bool on_goal() {
    return on_level(&u.level_now, &dungeon_topology.nemesis_level);
}
bool carrying_artifact() {
    return (u.carried_specials & UC_QUESTART) != 0;
}

void exercise_wisdom() {
    exercise(A_WIS, true);
}

// The order of the tests matters: thanks already given outrank the artifact, and the artifact
// outranks a quest already granted. Handing it in therefore works even if the quest was never
// assigned.
void chat_with_leader() {
    if (carrying_artifact() && !bit(1, Q1_MET_NEMESIS)) {
        set_bit(2, Q2_CHEATER, true);
    }
    if (bit(2, Q2_GOT_THANKS)) {
        if (hero_has_amulet()) {
            finish_quest(nullptr);
        } else {
            qt_pager(90);
        }
        return;
    }
    // The carried flag only says that the artifact is held; the loop finds the object that
    // finish_quest needs. If none matches, the ordinary talk goes on.
    if (carrying_artifact()) {
        for (object *o = invent; o; o = o->next) {
            if (is_quest_artifact(o)) {
                finish_quest(o);
                return;
            }
        }
    }
    if (bit(0, Q0_GOT_QUEST)) {
        qt_pager(25 + rn2(10));
        return;
    }
    if (!bit(0, Q0_MET_LEADER)) {
        qt_pager(15);
        set_bit(0, Q0_MET_LEADER, true);
        set_not_ready(0);
    } else {
        qt_pager(16);
    }
    // Away from the start level the leader only greets; judging and expelling happen at home.
    if (!on_start()) {
        return;
    }
    // Being too low in level does not use up one of the counted refusals below.
    if (u.exp_level < MIN_QUEST_LEVEL) {
        qt_pager(19);
        exercise_wisdom();
        expulsion(false);
        return;
    }
    const int purity = is_pure(true);
    if (purity < 0) {
        com_pager(60);
        expulsion(true);
    } else if (purity == 0) {
        qt_pager(20);
        // Seven refusals for poor alignment raise the count from 0 to 7; the eighth finds it full
        // and seals the quest.
        if (not_ready() == MAX_NOT_READY) {
            qt_pager(18);
            expulsion(true);
        } else {
            set_not_ready(not_ready() + 1);
            exercise_wisdom();
            expulsion(false);
        }
    } else {
        qt_pager(21);
        exercise_wisdom();
        set_bit(0, Q0_GOT_QUEST, true);
    }
}

} // namespace

bool is_quest_leader(const monster *mon) {
    return quest_status.leader_id != 0 && mon->id == quest_status.leader_id;
}

// Speaks only on a real change of level, on a special level, while the quest is not completed.
void onquest() {
    if ((u.events & EVENT_QUEST_COMPLETED) || on_level(&u.level_now, &u.level_prev) ||
        !Is_special(&u.level_now)) {
        return;
    }
    if (on_start()) {
        if (!bit(0, Q0_FIRST_START)) {
            qt_pager(1);
            set_bit(0, Q0_FIRST_START, true);
        } else if (u.level_prev.dnum != u.level_now.dnum ||
                   u.level_prev.dlevel < u.level_now.dlevel) {
            qt_pager(not_ready() <= 2 ? 2 : 3);
        }
    } else if (on_locate()) {
        if (u.level_now.dlevel > u.level_prev.dlevel) {
            if (!bit(0, Q0_FIRST_LOCATE)) {
                qt_pager(35);
                set_bit(0, Q0_FIRST_LOCATE, true);
            } else if (!bit(1, Q1_KILLED_NEMESIS)) {
                qt_pager(36);
            }
        }
    } else if (on_goal() && !bit(1, Q1_KILLED_NEMESIS)) {
        if (goal_visits() == 0) {
            qt_pager(40);
            set_goal_visits(1);
        } else {
            qt_pager(41);
            // Stops at 7, since one more would wrap the field to 0 and bring back the
            // first-arrival message.
            if (goal_visits() < 7) {
                set_goal_visits(goal_visits() + 1);
            }
        }
    }
}

void nemdead() {
    if (!bit(1, Q1_KILLED_NEMESIS)) {
        set_bit(1, Q1_KILLED_NEMESIS, true);
        qt_pager(80);
    }
}

void artitouch() {
    if (!bit(2, Q2_TOUCHED_ARTIFACT)) {
        set_bit(2, Q2_TOUCHED_ARTIFACT, true);
        qt_pager(70);
        exercise_wisdom();
    }
}

// Returns -1 when the base alignment differs from the starting one, 1 when the current type also
// matches and the record is at least 20, and 0 otherwise. With a record of 19 the answer is 0.
int is_pure(bool talk) {
    const int start = u.align_base[1];
    const int type = u.align_type;
    const int base = u.align_base[0];
    if (flags.debug_mode && talk) {
        if (type != start) {
            Your("現在の属性は生来の%sではなく%sになっている．", align_str(start), align_str(type));
        } else if (base != start) {
            You("変更されている．");
        } else if (u.align_record < MIN_QUEST_ALIGN) {
            Your("属性値は現在%dで%d必要だ．", int(u.align_record), MIN_QUEST_ALIGN);
            if (yn_function("直す？", "yn", 'y') == 'y') {
                // Raised before the verdict below reads the record, so the same call can already
                // return 1.
                u.align_record = MIN_QUEST_ALIGN;
            }
        }
    }
    if (base != start) {
        return -1;
    }
    return u.align_record >= MIN_QUEST_ALIGN && type == start ? 1 : 0;
}

bool ok_to_quest() {
    return (bit(0, Q0_GOT_QUEST) || bit(2, Q2_GOT_THANKS)) && is_pure(false) > 0;
}

bool quest_leader_alive() {
    return !bit(2, Q2_LEADER_DEAD);
}

void expulsion(bool seal) {
    branch_record *br = dungeon_branch("The Quest");
    if (!br) {
        return;
    }
    // Picks the end of the branch that lies in the other dungeon from the hero's.
    const level_id dest = br->end1.dnum == u.level_now.dnum ? br->end2 : br->end1;
    // Read before the event is set below; otherwise a first sealing would look like a repeated
    // one.
    const bool expelled_before = (u.events & EVENT_EXPELLED_FROM_QUEST) != 0;
    const int portal_flag = expelled_before ? 0 : seal ? -1 : 1;
    schedule_goto(&dest, false, false, portal_flag, nullptr, nullptr);
    if (seal) {
        u.events |= EVENT_EXPELLED_FROM_QUEST;
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                // Returning at once keeps the loop from reading the next pointer of a deleted
                // trap.
                deltrap(t);
                return;
            }
        }
        // After an earlier expulsion a missing portal is expected, so only the first sealing
        // reports it.
        if (!expelled_before) {
            impossible("quest portal already gone?");
        }
    }
}

// A null obj means a talk about the Amulet after the thanks: it leaves the completed event as it
// is.
void finish_quest(object *obj) {
    if (hero_has_amulet()) {
        qt_pager(91);
        for (object *o = invent; o; o = o->next) {
            if (o->kind == AMULET_OF_YENDOR) {
                fully_identify_obj(o);
            }
        }
    } else {
        // Chosen before the thanks bit is set below, so the first time gives 81.
        qt_pager(bit(2, Q2_GOT_THANKS) ? 82 : 81);
        if (!carrying(BELL_OF_OPENING)) {
            com_pager(5);
        }
    }
    set_bit(2, Q2_GOT_THANKS, true);
    if (obj) {
        u.events |= EVENT_QUEST_COMPLETED;
        fully_identify_obj(obj);
        update_inventory();
    }
}

// Anger is recorded on any level and no function here clears it, so a leader pacified later still
// expels the hero on the start level.
void leader_speaks(monster *leader) {
    if (!leader->peaceful) {
        set_bit(0, Q0_LEADER_ANGRY, true);
        leader->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
    }
    if (!on_start()) {
        return;
    }
    if (bit(0, Q0_LEADER_ANGRY)) {
        qt_pager(18);
        expulsion(true);
        return;
    }
    chat_with_leader();
}

// The visit count is shared with onquest, so arrivals and speeches both advance it. After a first
// arrival (1) the speeches run 50, then 51 at counts 2 and 3, 52 at 4 to 6, and at 7 a random
// taunt one time in five.
void nemesis_speaks() {
    if (bit(1, Q1_IN_BATTLE)) {
        if (!rn2(5)) {
            qt_pager(60 + rn2(10));
        }
        return;
    }
    const int visits = goal_visits();
    if (carrying_artifact()) {
        qt_pager(53);
    } else if (visits == 1 || !bit(1, Q1_MET_NEMESIS)) {
        qt_pager(50);
    } else if (visits <= 3) {
        qt_pager(51);
    } else if (visits <= 6) {
        qt_pager(52);
    } else if (!rn2(5)) {
        qt_pager(60 + rn2(10));
    }
    if (visits < 7) {
        set_goal_visits(visits + 1);
    }
    set_bit(1, Q1_MET_NEMESIS, true);
}

void quest_chat(monster *mon) {
    if (is_quest_leader(mon)) {
        chat_with_leader();
        return;
    }
    switch (mon->form->sound) {
    case SOUND_NEMESIS:
        qt_pager(60 + rn2(10));
        set_bit(1, Q1_MET_NEMESIS, true);
        break;
    case SOUND_GUARDIAN:
        if (carrying_artifact() && bit(1, Q1_KILLED_NEMESIS)) {
            qt_pager(10 + rn2(5));
        } else {
            qt_pager(5 + rn2(5));
        }
        break;
    default:
        impossible("quest_chat: Unknown quest character %s.", mon_nam(mon));
    }
}

// Clearing the waiting flags makes the prisoner's thanks and the alignment gain of 3 happen once,
// as the test requires one of them.
void quest_talk(monster *mon) {
    if (is_quest_leader(mon)) {
        leader_speaks(mon);
        return;
    }
    if (mon->species_number == PM_PRISONER && (mon->strategy & (STRAT_WAITFORU | STRAT_CLOSE))) {
        pline("%sは言った：", Monnam(mon));
        verbalize("ついに自由だ！");
        mon->strategy &= ~(STRAT_WAITFORU | STRAT_CLOSE);
        mon->peaceful = 1;
        adjalign(3);
        angry_guards(false);
        return;
    }
    if (mon->form->sound == SOUND_NEMESIS) {
        nemesis_speaks();
    }
}

// Recomputes the battle bit on each call for a nemesis, clearing it as well as setting it;
// nemesis_speaks relies on it to choose taunts over the staged speeches.
void quest_stat_check(monster *mon) {
    if (mon->form->sound == SOUND_NEMESIS) {
        set_bit(1, Q1_IN_BATTLE, mon->can_move && !mon->asleep && monnear(mon, u.x, u.y));
    }
}
