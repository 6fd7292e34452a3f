// Techniques: which role and race learns which at what level, learning from two sources and
// forgetting, the clocks, the limit, the command's refusals and timeouts, and the monk's chains.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/jtrns.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "support/seen.h"
#include "tests/core/cmd_fixture.h"

namespace {

using cmdtest::keys;
using cmdtest::menus;
using cmdtest::messages;

// The technique list, the hero, the role and the race are globals. A test usually calls become()
// to fill the list through adjtech, queues keys for the command, runs dotech or a clock tick, and
// then reads the slot, the messages and the menus. A result of 0 from dotech means that no turn
// was used.
class TechTest : public cmdtest::CommandTest {
protected:
    void SetUp() override {
        cmdtest::CommandTest::SetUp();
        clear_techs();
        urace = races[RACE_HUMAN];
        // In this style dotech asks for a technique by letter and reads it from keys. The test of
        // the menu switches to the full style itself.
        flags.menu_style = MENU_TRADITIONAL;
        moves = monstermoves = 1;
    }
    void TearDown() override {
        clear_techs();
        // Some tests wield an object on their own stack or one they free. Clearing the pointer
        // here covers a test that an assertion ended early.
        uwep = nullptr;
        cmdtest::CommandTest::TearDown();
    }
    // A value-initialised slot is all zero, and id 0 marks a slot as free.
    static void clear_techs() {
        for (tech_slot &t : tech_list) {
            t = tech_slot{};
        }
    }
    // The hero of that role and race, raised from nothing to the level.
    static void become(int role, int race, int level) {
        // The list is emptied first, so a second call in one test does not inherit techniques,
        // timeouts or turns in use from the hero before. Role and race must be in place before
        // adjtech runs, as they choose the tables.
        clear_techs();
        urole = roles[role];
        urace = races[race];
        u.exp_level = 1;
        adjtech(0, 1);
        // Levels are gained one at a time, with the hero's level set before each call as in play.
        // Raising to 7 runs adjtech(0, 1), then (1, 2) and so on to (6, 7), so each row is granted
        // at its own level.
        for (int l = 2; l <= level; l++) {
            u.exp_level = l;
            adjtech(l - 1, l);
        }
    }
    // Searches for part of a message among all those captured since the last clear. A test that
    // expects silence has to clear the list at the right moment, or an older message will count.
    static bool said(const std::string &text) {
        for (const std::string &m : messages) {
            if (m.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// What each table grants, as "level:name" in the order learnt (by id within a level); the hero
// is raised to 30.
std::vector<std::string> granted(int role, int race) {
    std::vector<std::string> out;
    for (tech_slot &t : tech_list) {
        t = tech_slot{};
    }
    urole = roles[role];
    urace = races[race];
    // Ids start at 1, so the array has one more place than there are techniques and index 0 stays
    // unused.
    bool seen_id[MAX_TECH_ID + 1] = {};
    for (int l = 1; l <= 30; l++) {
        u.exp_level = l;
        adjtech(l - 1, l);
        // Scanning ids upwards after each level gives a fixed order within the level, whichever
        // slots the techniques landed in.
        for (int id = 1; id <= MAX_TECH_ID; id++) {
            int n = get_tech_no(id);
            // a technique learnt at level l has level 1 there: its base is l - 1
            if (n >= 0 && !seen_id[id] && tech_list[n].lev_base == l - 1) {
                // Remembered so that a technique still held at later levels is reported once, at
                // the level where it was learnt.
                seen_id[id] = true;
                out.push_back(std::to_string(l) + ":" + tech_names[id]);
            }
        }
    }
    return out;
}

TEST_F(TechTest, EveryRoleAndRaceTableGrantsItsTechniquesAtTheirLevels) {
    struct role_case {
        int role;
        std::vector<std::string> grants;
    } const role_cases[] = {
        {R_ARCHEOLOGIST, {"1:research"}},
        {R_BARBARIAN, {"1:berserk"}},
        {R_CAVEMAN, {"1:primal roar"}},
        {R_FLAME_MAGE,
         {"1:reinforce memory", "3:power surge", "5:draw energy", "10:sigil of tempest",
          "20:sigil of discharge"}},
        {R_HEALER, {"1:surgery", "20:revivification"}},
        {R_ICE_MAGE,
         {"1:reinforce memory", "5:draw energy", "10:sigil of tempest", "12:power surge",
          "20:sigil of discharge"}},
        {R_KNIGHT, {"1:healing hands", "1:turn undead"}},
        {R_MONK,
         {"1:chained blitz", "1:pummel", "1:air dash", "2:chi strike", "4:chi healing",
          "6:elemental fist", "8:draw energy", "10:ground slam", "11:ward against flame",
          "13:ward against ice", "15:ward against lightning", "17:spirit bomb", "20:power surge"}},
        {R_NECROMANCER,
         {"1:reinforce memory", "1:raise zombies", "10:power surge", "15:sigil of tempest"}},
        {R_PRIEST, {"1:turn undead", "1:blessing"}},
        {R_RANGER, {"1:missile flurry"}},
        {R_ROGUE, {"1:critical strike", "15:cutthroat"}},
        {R_SAMURAI, {"1:kiii"}},
        {R_TOURIST, {}},
        {R_UNDEAD_SLAYER, {"1:weapon practice", "1:turn undead"}},
        {R_VALKYRIE, {"1:weapon practice"}},
        {R_YEOMAN, {"1:calm steed"}},
        {R_WIZARD,
         {"1:reinforce memory", "3:draw energy", "5:power surge", "7:sigil of control",
          "14:sigil of tempest", "20:sigil of discharge"}},
    };
    // Rows learnt at one level come out in id order.
    for (const role_case &c : role_cases) {
        // Names the failing role in the output, since a mismatch in the lists alone does not say
        // whose table it was.
        SCOPED_TRACE(roles[c.role].filecode);
        // A human gains nothing from race, as the empty human row below confirms, so the list
        // shows the role's table alone. Whole lists are compared: a missing, an extra or a
        // misplaced technique fails.
        EXPECT_EQ(granted(c.role, RACE_HUMAN), c.grants);
    }
    struct race_case {
        int race;
        std::vector<std::string> grants;
    } const race_cases[] = {
        {RACE_VAMPIRE, {"1:dazzle", "1:draw blood"}},
        {RACE_LYCANTHROPE, {"1:eviscerate", "10:berserk"}},
        {RACE_HOBBIT, {"1:blink"}},
        {RACE_GNOME, {"1:vanish", "7:tinker"}},
        {RACE_ELF, {}},
        {RACE_DROW, {}},
        {RACE_DWARF, {"1:rage eruption"}},
        {RACE_DOPPELGANGER, {"1:liquid leap"}},
        {RACE_HUMAN, {}},
        {RACE_ORC, {}},
    };
    for (const race_case &c : race_cases) {
        SCOPED_TRACE(races[c.race].filecode);
        // The tourist plays the same part here: the role has no techniques, so what is granted
        // comes from the race.
        EXPECT_EQ(granted(R_TOURIST, c.race), c.grants);
    }
    // Caveman and Priest stand for both sexes: the female monster numbers name no table.
    EXPECT_EQ(tech_table_of(PM_CAVEWOMAN), nullptr);
    EXPECT_EQ(tech_table_of(PM_PRIESTESS), nullptr);
    EXPECT_EQ(tech_table_of(PM_HUMAN), nullptr);
    EXPECT_EQ(tech_table_of(PM_ORC), nullptr);
}

TEST_F(TechTest, AGnomeIsToldOfTinkerAtSevenAndOfLosingItAtSix) {
    become(R_TOURIST, RACE_GNOME, 6);
    EXPECT_FALSE(tech_known(T_TINKER));
    EXPECT_FALSE(said("細工")) << "level-1 rows arrive silently";
    // The level is set before adjtech is told of the change, on the way up and on the way down
    // alike.
    u.exp_level = 7;
    adjtech(6, 7);
    EXPECT_TRUE(said("細工の技能の使い方を覚えた！"));
    // Technique level is the hero's level less the slot's base: learnt at 7 the base is 6, and 7 -
    // 6 = 1.
    EXPECT_EQ(techlev_of(T_TINKER), 1);
    u.exp_level = 6;
    // The larger level comes first for a loss. Tinker belongs to level 7 and goes when the hero
    // leaves it.
    adjtech(7, 6);
    EXPECT_TRUE(said("細工の技能の使い方を忘れてしまった！"));
    EXPECT_FALSE(tech_known(T_TINKER));
    EXPECT_TRUE(tech_known(T_VANISH)) << "a level-1 technique is never taken by level loss";
}

TEST_F(TechTest, ALycanthropeBarbarianGrantedBerserkAgainKeepsBaseZeroAndIsReady) {
    become(R_BARBARIAN, RACE_LYCANTHROPE, 9);
    // The pointer stays good through both calls to adjtech because the technique keeps its slot
    // when a second source is added or taken away.
    tech_slot *t = &tech_list[get_tech_no(T_BERSERK)];
    t->timeout = 300;
    messages.clear();
    u.exp_level = 10;
    // The race grants at 10 what the role granted at 1. A new entry would have had base 9, and so
    // technique level 1 at this point. The entry keeps base 0 and level 10, gains the second
    // source bit, and has its timeout of 300 cleared.
    adjtech(9, 10);
    EXPECT_FALSE(said("狂戦士化")) << "already known: no message";
    EXPECT_EQ(t->lev_base, 0);
    EXPECT_EQ(t->timeout, 0);
    EXPECT_EQ(t->source, TECH_FROM_ROLE | TECH_FROM_RACE);
    // drained below 10 the race grant goes, the role's stays
    u.exp_level = 9;
    // Takes away the race's bit alone. The technique is forgotten when no source is left, and the
    // role still gives it.
    adjtech(10, 9);
    EXPECT_TRUE(tech_known(T_BERSERK));
    EXPECT_EQ(t->source, TECH_FROM_ROLE);
}

TEST_F(TechTest, DisarmFromOutsideKeepsItsOwnBaseAndGoesWhenItsSourceGoes) {
    become(R_VALKYRIE, RACE_HUMAN, 5);
    // The last argument is the technique level wanted. For a hero of level 5 that makes the base 5
    // - 1 = 4.
    learntech(T_DISARM, TECH_FROM_OUTSIDE, 1);
    EXPECT_EQ(techlev_of(T_DISARM), 1);
    // The base of an outside grant is packed into the source field as well, in the bits of this
    // mask. They are the lowest bits, so the masked value can be compared with 4 without a shift.
    EXPECT_EQ(tech_list[get_tech_no(T_DISARM)].source & TECH_OUTSIDE_BASE, 4);
    // A negative level takes the source away again. It was the only one, so the slot is freed.
    learntech(T_DISARM, TECH_FROM_OUTSIDE, -1);
    EXPECT_FALSE(tech_known(T_DISARM));
    // Searching for id 0 finds the first free slot. The Valkyrie's own technique holds slot 0,
    // hence 1.
    EXPECT_EQ(get_tech_no(0), 1) << "the freed slot is the first free one again";
}

TEST_F(TechTest, AbortingRageTakesBackWhatIsLeftOfTheBoostButLeavesOneHitPoint) {
    become(R_TOURIST, RACE_DWARF, 1);
    u.hp = 5;
    u.hp_max = 60;
    // Ten turns in use mean that 9 points of the boost are left. The maximum falls from 60 to 51,
    // while 5 - 9 = -4 is raised to 1, so that ending the rage does not kill the hero.
    tech_list[get_tech_no(T_RAGE)].in_use = 10;
    aborttech(T_RAGE);
    EXPECT_EQ(u.hp_max, 51);
    EXPECT_EQ(u.hp, 1);
    EXPECT_EQ(tech_inuse(T_RAGE), 0);
}

TEST_F(TechTest, TheClockCountsInUseAndTimeoutTogetherAndTellsTheEnd) {
    become(R_SAMURAI, RACE_HUMAN, 1);
    tech_slot &t = tech_list[get_tech_no(T_KIII)];
    // Two turns are the shortest span that shows both kinds of tick: from 2 to 1 in silence, then
    // from 1 to 0 with the message. The timeout runs beside it and does not wait for the use to
    // end.
    t.in_use = 2;
    t.timeout = 5;
    tech_timeout();
    EXPECT_EQ(t.in_use, 1);
    EXPECT_EQ(t.timeout, 4);
    EXPECT_FALSE(said("落ち着いた"));
    tech_timeout();
    EXPECT_EQ(t.in_use, 0);
    EXPECT_EQ(t.timeout, 3);
    EXPECT_TRUE(said("落ち着いた．"));
}

TEST_F(TechTest, ATouristHasNoTechniqueAndTheCommandTakesNoTime) {
    become(R_TOURIST, RACE_HUMAN, 1);
    // No key is queued: with an empty list the command answers before it asks for a letter.
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(said("特殊技能を全く持っていない．"));
}

TEST_F(TechTest, TheSamuraiShoutsThenIsRefusedWhileInUseAndWhileRecharging) {
    become(R_SAMURAI, RACE_HUMAN, 1);
    keys = {'a'};
    EXPECT_EQ(dotech(), 1);
    ASSERT_FALSE(cmdtest::questions.empty());
    EXPECT_EQ(cmdtest::questions.back(), "どの特殊技能を使いますか？ [a ?]");
    EXPECT_TRUE(said("殺してやる殺してやる殺してやる"));
    tech_slot &t = tech_list[get_tech_no(T_KIII)];
    EXPECT_GT(t.in_use, 2);
    // a level-1 technique gets 99/100 of its base 500..1499
    EXPECT_GE(t.timeout, 495);
    // The scaling is an integer division that drops the remainder: 500 x 99 / 100 = 495, and 1499
    // x 99 / 100 = 1484.
    EXPECT_LE(t.timeout, 1484);
    // The slot is now both in use and recharging, and the refusal names the use, so that check
    // comes first.
    keys = {'a'};
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(said("その特殊技能は現在使用中だ！"));
    // With the use ended the timeout of at least 495 is what refuses, in the words for a long
    // wait. The 50 set further down gets the words for a shorter one.
    t.in_use = 0;
    keys = {'a'};
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(said("その特殊技能が再び使用できるようになるまで，かなり時間がかかる．"));
    t.timeout = 50;
    keys = {'a'};
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(said("しばらく時間がかかる．"));
}

TEST_F(TechTest, ALetterNamingNothingIsRefusedAndAskedAgain) {
    become(R_SAMURAI, RACE_HUMAN, 1);
    // Neither 'b', past the one technique, nor '@' ends the question. The escape key, 27, does,
    // and without it the command would go on asking.
    keys = {'b', '@', 27};
    EXPECT_EQ(dotech(), 0);
    int refused = 0;
    for (const std::string &m : messages) {
        // The comparison yields 0 or 1, so the sum is the number of messages holding the refusal.
        refused += m.find("その特殊技能を知らない．") != std::string::npos;
    }
    EXPECT_EQ(refused, 2);
}

TEST_F(TechTest, TheMenuShowsEachTechniquesStateAndOnlyReadyOnesCanBePicked) {
    become(R_MONK, RACE_HUMAN, 4);
    // The two timeouts fall on either side of the point where the menu changes its word: 200 is
    // still far off, 20 is nearly ready. Pummel is in use with no timeout, which the menu still
    // treats as ready.
    tech_list[get_tech_no(T_DASH)].timeout = 200;
    tech_list[get_tech_no(T_BLITZ)].timeout = 20;
    tech_list[get_tech_no(T_PUMMEL)].in_use = 3;
    flags.menu_style = MENU_FULL;
    // No menu answer is queued, so nothing is picked and no turn is used.
    EXPECT_EQ(dotech(), 0);
    ASSERT_EQ(menus.size(), 1u);
    const cmdtest::shown_menu &m = menus.back();
    EXPECT_EQ(m.prompt, "特殊技能選択");
    struct row {
        int tech;
        const char *state;
        bool pickable;
    } const rows[] = {{T_PUMMEL, "使用中", true}, // in use yet ready: picking it is refused
                      {T_DASH, "準備中", false},
                      {T_BLITZ, "もうすぐ", false},
                      {T_CHI_STRIKE, "準備完了", true},
                      {T_CHI_HEALING, "準備完了", true}};
    for (const row &r : rows) {
        SCOPED_TRACE(tech_names[r.tech]);
        bool found = false;
        for (const cmdtest::menu_line &l : m.lines) {
            // The line shows the translated name, so the table's English name goes through the
            // same translation before the search.
            if (l.text.find(jtrns_obj('T', tech_names[r.tech])) == std::string::npos) {
                continue;
            }
            found = true;
            EXPECT_NE(l.text.find(r.state), std::string::npos) << l.text;
            // An identifier of 0 marks a line that cannot be picked. Such a line also begins with
            // four spaces, which keeps its text in column with the lines that have a letter.
            EXPECT_EQ(l.ident != 0, r.pickable) << l.text;
            EXPECT_EQ(l.text.rfind("    ", 0) == 0, !r.pickable) << l.text;
        }
        // Without this a technique absent from the menu would pass, as the checks inside the loop
        // would not run for it.
        EXPECT_TRUE(found);
    }
    // with nothing ready the menu is only a list
    for (tech_slot &t : tech_list) {
        // Free slots keep their zeros: a timeout on a slot without a technique would describe
        // nothing.
        if (t.id) {
            t.timeout = 7;
        }
    }
    EXPECT_EQ(dotech(), 0);
    EXPECT_EQ(menus.back().prompt, "現在覚えている特殊技能");
}

TEST_F(TechTest, AtTheLimitARechargingTechniqueIsUsedAndNoTimeoutIsSet) {
    become(R_SAMURAI, RACE_HUMAN, 1);
    tech_slot &t = tech_list[get_tech_no(T_KIII)];
    t.timeout = 400;
    // One hit point of 20 puts the hero at the limit. The technique then works in spite of the 400
    // turns left, and they stay as they were instead of being replaced by a new timeout.
    u.hp = 1;
    u.hp_max = 20;
    keys = {'a'};
    EXPECT_EQ(dotech(), 1);
    EXPECT_EQ(t.timeout, 400);
    // polymorphed the same hero is not at the limit
    t.in_use = 0;
    // A present species different from the natural one is what marks the hero as polymorphed. Hit
    // points and timeout are unchanged, so the refusal comes from the form alone.
    u.species_now = PM_JACKAL;
    keys = {'a'};
    EXPECT_EQ(dotech(), 0);
    u.species_now = u.species_natural;
}

TEST_F(TechTest, AHighLevelTechniqueRechargesFasterAndFromLevelHundredAtOnce) {
    become(R_SAMURAI, RACE_HUMAN, 1);
    tech_slot &t = tech_list[get_tech_no(T_KIII)];
    struct lev_case {
        // At hero level 1 the bases -49, -99 and -120 give technique levels 50, 100 and 121. The
        // timeout is scaled by what is missing to 100: half of 500..1499 is 250..749, and from 100
        // up nothing is left. The bases are within the range of the signed byte they are stored
        // in.
        int base;
        int low, high;
    } const cases[] = {{-49, 250, 749}, {-99, 0, 0}, {-120, 0, 0}};
    for (const lev_case &c : cases) {
        SCOPED_TRACE(c.base);
        t.lev_base = static_cast<int8_t>(c.base);
        // The use before leaves turns in use, and a timeout in the first case. Either would refuse
        // the next command.
        t.in_use = t.timeout = 0;
        keys = {'a'};
        EXPECT_EQ(dotech(), 1);
        EXPECT_GE(t.timeout, c.low);
        EXPECT_LE(t.timeout, c.high);
    }
}

TEST_F(TechTest, SigilsCostEnergyButTakeNoTurnAndStartNoTimeout) {
    become(R_WIZARD, RACE_HUMAN, 7);
    u.energy = u.energy_max = 40;
    int k = 0;
    // A letter counts the techniques held, not the slots, so free slots in front are skipped. With
    // three techniques ahead of it the sigil would be 'd'.
    for (int i = 0; i < USED_TECH_SLOTS && tech_list[i].id != T_SIGIL_CONTROL; i++) {
        k += tech_list[i].id != 0;
    }
    keys = {'a' + k};
    EXPECT_EQ(dotech(), 0);
    EXPECT_EQ(u.energy, 40 - 30);
    // The sigil is left running with no timeout beside it; the energy is the price of using it.
    EXPECT_GT(tech_inuse(T_SIGIL_CONTROL), 0);
    EXPECT_EQ(tech_list[get_tech_no(T_SIGIL_CONTROL)].timeout, 0);
}

TEST_F(TechTest, AWardDoesNothingWhenTheResistanceIsPermanent) {
    become(R_MONK, RACE_HUMAN, 11);
    u.energy = 5;
    // This source makes the resistance permanent, so a ward that lends it for a time has nothing
    // to add.
    u.props[prop::fire_resistance].intrinsic = PROP_FROM_OUTSIDE;
    int k = 0;
    for (int i = 0; i < USED_TECH_SLOTS && tech_list[i].id != T_WARD_FIRE; i++) {
        k += tech_list[i].id != 0;
    }
    keys = {'a' + k};
    messages.clear();
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(messages.empty() || !said("火除け"));
    // Exact equality also shows that no count of turns was mixed into the field that holds the
    // permanent source.
    EXPECT_EQ(u.props[prop::fire_resistance].intrinsic, PROP_FROM_OUTSIDE);
}

// The chain the monk types, as direction keys ending with '.'.
struct chain_case {
    const char *typed; // the letters of the moves: L R U D
    int lev;           // the hero's level (chained blitz is learnt at 1)
    bool falls;        // "こけた！"
};

// Turns the letters into the movement keys h, l, k and j and adds the '.' that ends a chain. "LRD"
// becomes h, l, j and '.'. A letter other than L, R or U is taken as down, so a typing slip in a
// case would not be reported.
std::vector<int> direction_keys(const char *typed) {
    std::vector<int> out;
    for (const char *p = typed; *p; p++) {
        out.push_back(*p == 'L' ? 'h' : *p == 'R' ? 'l' : *p == 'U' ? 'k' : 'j');
    }
    out.push_back('.');
    return out;
}

TEST_F(TechTest, AChainedBlitzIsReadMoveByMoveAndFallsApartByTheRules) {
    const chain_case cases[] = {
        {"LLDDRDR", 20, true},  // chi strike's short row, then DR matches nothing
        {"LRLRLR", 5, false},   // pummel then pummel by its other row
        {"LRLLRL", 5, true},    // the same row twice in a row
        {"RRLL", 5, false},     // a starter may follow a starter
        {"RRLRLDDDD", 4, true}, // a third move needs level 5
        {"RRLRLDDDD", 10, false}, {"DDDDRR", 20, true}, // nothing follows a finisher
    };
    // The chain RRLRLDDDD appears twice with different levels: it falls at 4 and stands at 10, so
    // the level alone decides. Hence the level is traced beside the letters.
    for (const chain_case &c : cases) {
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.lev);
        // Called for each case because the chain before has left a timeout on its technique, which
        // would refuse the next one.
        become(R_MONK, RACE_HUMAN, c.lev);
        u.energy = u.energy_max = 100;
        messages.clear();
        keys.clear();
        // A placeholder at the front, replaced below once the real letter has been counted. The
        // order matters: first the letter, then the direction, then the moves.
        keys.push_back('a'); // chained blitz is the first row of the monk's table
        keys.push_back('l'); // the direction of every blow
        for (int k : direction_keys(c.typed)) {
            keys.push_back(k);
        }
        int slot = get_tech_no(T_BLITZ);
        tech_slot first = tech_list[0];
        // Pummel holds the first slot, so the letter of the chained blitz has to be counted from
        // the slots before it.
        ASSERT_EQ(first.id, T_PUMMEL);
        // pick it by its letter
        int letter = 0;
        for (int i = 0; i < slot; i++) {
            letter += tech_list[i].id != 0;
        }
        keys.front() = 'a' + letter;
        EXPECT_EQ(dotech(), 1);
        EXPECT_EQ(u.energy, 90) << "a chain costs 10 whether it stands or falls";
        EXPECT_EQ(said("こけた！"), c.falls);
        // The chain recharges after a fall as well, so a failed attempt cannot be repeated at
        // once.
        EXPECT_GT(tech_list[slot].timeout, 0);
    }
}

TEST_F(TechTest, TheBlitzAndTheMonksBlowsRefuseAWieldedWeapon) {
    // Level 10 is the lowest at which the monk knows ground slam. For an unknown technique
    // get_tech_no is negative, the count below would stay 0 and the letter would name another one.
    become(R_MONK, RACE_HUMAN, 10);
    object sword{};
    uwep = &sword;
    for (int tech : {T_BLITZ, T_PUMMEL, T_G_SLAM}) {
        SCOPED_TRACE(tech_names[tech]);
        int letter = 0;
        for (int i = 0; i < get_tech_no(tech); i++) {
            letter += tech_list[i].id != 0;
        }
        messages.clear();
        keys = {'a' + letter};
        EXPECT_EQ(dotech(), 0);
        EXPECT_TRUE(said("武器を持っていてはこの技は使えない！"));
    }
    // The sword is a local object, so the pointer must be gone before the test returns.
    uwep = nullptr;
}

TEST_F(TechTest, RevivificationCostsMoreHitPointsThanAWeakHealerHas) {
    become(R_HEALER, RACE_HUMAN, 20);
    // Having exactly the cost is not enough: paying 99 of 99 would leave nothing, so the hero
    // needs at least one point more. The refusal comes before anything is paid, as the last check
    // shows.
    u.hp = u.hp_max = 99; // the cost at technique level 1 is 99
    int letter = 0;
    for (int i = 0; i < get_tech_no(T_REVIVE); i++) {
        letter += tech_list[i].id != 0;
    }
    keys = {'a' + letter};
    EXPECT_EQ(dotech(), 0);
    EXPECT_TRUE(said("蘇生を行うだけの充分な力がない！"));
    EXPECT_EQ(u.hp, 99);
}

TEST_F(TechTest, WeaponPracticeTrainsTenTurnsAndIsRefusedAtTheSkillsPeak) {
    become(R_VALKYRIE, RACE_HUMAN, 1);
    object *sword = mksobj(LONG_SWORD, false, false);
    sword->detail_known = 1;
    uwep = sword;
    // A reference into the hero's own record, so what the command and the training write is seen
    // here directly.
    skill_record &s = u.skills[skill::long_sword];
    struct practice_case {
        int level, maximum;
        int turn; // what the command answers
        const char *told;
    } const cases[] = {
        {skill::basic, skill::basic, 0, "スキルをこれ以上高める事ができない．"},
        {skill::unskilled, skill::skilled, 1, "真剣に修行を開始した．"},
    };
    for (const practice_case &c : cases) {
        SCOPED_TRACE(c.told);
        s.level = static_cast<int8_t>(c.level);
        s.maximum = static_cast<int8_t>(c.maximum);
        s.practice = 0;
        // Weapon practice is the Valkyrie's one technique, so slot 0 and the letter 'a' name the
        // same thing. A timeout or an occupation left from the case before would blur this one.
        tech_list[0].timeout = 0;
        occupation = nullptr;
        messages.clear();
        keys = {'a'};
        EXPECT_EQ(dotech(), c.turn);
        EXPECT_TRUE(said(c.told));
        // A refusal starts no timeout, so the hero can try again at once with another weapon.
        EXPECT_EQ(tech_list[0].timeout > 0, c.turn == 1);
    }
    ASSERT_EQ(occupation, practice);
    // The test calls the occupation itself in place of the game's turn loop. It answers 1 while
    // there is more to do, and the eleventh call finishes with 0.
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(practice(), 1);
    }
    EXPECT_EQ(practice(), 0);
    EXPECT_TRUE(said("修行を終えた．"));
    // The bonus is 20 / 3 = 6 with the remainder dropped, so a count that began at 0 ends at 16.
    EXPECT_EQ(s.practice, 10 + 20 / 3) << "ten turns of one, then a third of what Unskilled needs";
    // The hand is emptied before the object is freed, so that the hero is not left holding a freed
    // weapon.
    uwep = nullptr;
    occupation = nullptr;
    obfree(sword, nullptr);
}

TEST_F(TechTest, ARestoredListWithABadEntryIsNotSound) {
    become(R_MONK, RACE_HUMAN, 4);
    // The list must pass as it is, or the failures below would prove nothing about the change made
    // in each case.
    EXPECT_TRUE(tech_list_sound(tech_list));
    struct bad_case {
        const char *what;
        // A plain function pointer is enough, as the lambdas capture nothing. Each breaks one rule
        // in a list that is otherwise good.
        void (*spoil)(tech_slot *);
    } const cases[] = {
        {"an id past the last", [](tech_slot *t) { t[0].id = 42; }},
        {"an id twice", [](tech_slot *t) { t[1].id = t[0].id; }},
        {"a negative timeout", [](tech_slot *t) { t[0].timeout = -1; }},
        {"negative turns in use", [](tech_slot *t) { t[0].in_use = -5; }},
        {"no source", [](tech_slot *t) { t[0].source = 0; }},
        {"an unknown source bit", [](tech_slot *t) { t[0].source |= 0x10000000; }},
        {"the slot never used",
         [](tech_slot *t) {
             // The entry is moved, not copied: its old place is emptied so that the id is not held
             // twice, and its position in the last slot is the one thing wrong.
             t[41] = t[0];
             t[0] = tech_slot{};
         }},
    };
    for (const bad_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so faults do not add up and the real list stays whole.
        tech_slot copy[MAXTECH];
        std::memcpy(copy, tech_list, sizeof copy);
        c.spoil(copy);
        EXPECT_FALSE(tech_list_sound(copy));
    }
}

} // namespace
