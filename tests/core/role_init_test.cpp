// Settling a new hero's choices: name suffixes, role_init, the quest's species and greetings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/botl.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/options.h"
#include "core/role.h"
#include "monsters/monst.h"
#include "platform/windows.h"

namespace {

// Checks how a new hero's choices are settled, from the typed name to the greeting. plnamesuffix
// cuts choices out of plname into flags; role_init completes them, fills urole and urace and edits
// the quest species in mons; Hello and Goodbye build their texts from urole and plname. All of
// this is global state, so tests that settle several heroes call SetUp before each one. The
// fixture also replaces the port's name question with answer_carol, and this counter shows whether
// it was asked.
int askname_calls;

// The port's name question, answered with a fixed name.
void answer_carol() {
    ++askname_calls;
    // The answer goes back through plname itself; the callback returns nothing.
    std::snprintf(plname, sizeof plname, "%s", "Carol");
}

class RoleInit : public ::testing::Test {
protected:
    void SetUp() override {
        saved_procs = windowprocs;
        windowprocs.win_askname = answer_carol;
        askname_calls = 0;
        std::memcpy(saved_mons, mons, sizeof saved_mons);
        flags.init_role = ROLE_NONE;
        flags.init_race = ROLE_NONE;
        flags.init_gender = ROLE_NONE;
        flags.init_align = ROLE_NONE;
        flags.pantheon_role = ROLE_NONE;
        flags.female = 0;
        std::snprintf(plname, sizeof plname, "%s", "Tester");
        // role_init leaves the role's name here and can also take the role from it, so text from
        // an earlier hero could decide the next one.
        pl_character[0] = '\0';
    }
    void TearDown() override {
        windowprocs = saved_procs;
        std::memcpy(mons, saved_mons, sizeof saved_mons);
    }
    void set_name(const char *name) {
        std::snprintf(plname, sizeof plname, "%s", name);
    }

    window_procs saved_procs;
    // The size of this array sets the length of both memcpy calls, so it must have as many rows as
    // mons.
    species saved_mons[NUM_SPECIES + 1];
};

TEST_F(RoleInit, NameSuffixesSetTheInitialChoices) {
    struct suffix_case {
        const char *name;
        const char *left;
        int role, race, gend, align;
    };
    // In the wanted columns -1 means the flag stays at ROLE_NONE. An unknown suffix is cut off but
    // sets nothing, as in "Zed-xyz", and commas turn into spaces, so "Bob,Jr-kni-law" leaves "Bob
    // Jr" with a role and an alignment.
    const suffix_case cases[] = {
        {"Alice-val-dwa-fem", "Alice", R_VALKYRIE, RACE_DWARF, GEND_FEMALE, -1},
        {"Bob,Jr-kni-law", "Bob Jr", R_KNIGHT, -1, -1, ALIGN_LAWFUL},
        {"Eve-random", "Eve", ROLE_RANDOM, -1, -1, -1},
        {"Dan-neu", "Dan", -1, -1, -1, ALIGN_NEUTRAL},
        {"Zed-xyz", "Zed", -1, -1, -1, -1},
        {"a,b,c", "a b c", -1, -1, -1, -1},
        {"Hal-hum-mal", "Hal", -1, RACE_HUMAN, GEND_MALE, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flags of the row before; otherwise Alice's dwarven race would still be set
        // when Bob's row expects none.
        SetUp();
        set_name(c.name);
        plnamesuffix();
        EXPECT_STREQ(plname, c.left);
        EXPECT_EQ(flags.init_role, c.role);
        EXPECT_EQ(flags.init_race, c.race);
        EXPECT_EQ(flags.init_gender, c.gend);
        EXPECT_EQ(flags.init_align, c.align);
        // Something is left of the name in each row, so the port must not be asked for another.
        EXPECT_EQ(askname_calls, 0);
    }
}

TEST_F(RoleInit, ANameOfOnlySuffixesAsksForANewName) {
    set_name("-wiz");
    plnamesuffix();
    EXPECT_EQ(askname_calls, 1);
    EXPECT_STREQ(plname, "Carol");
    // The role was read from the suffix before the name was replaced, and the new name does not
    // undo it.
    EXPECT_EQ(flags.init_role, R_WIZARD);
}

TEST_F(RoleInit, ValkyrieChosenMaleBecomesFemale) {
    flags.init_role = R_VALKYRIE;
    flags.female = 0;
    // A Valkyrie can only be female, so role_init overrules the sex given and updates both
    // flags.female and init_gender. Race and alignment were left open, so the checks accept any
    // valid draw.
    role_init();
    EXPECT_EQ(flags.female, 1);
    EXPECT_EQ(flags.init_gender, GEND_FEMALE);
    EXPECT_TRUE(validrace(R_VALKYRIE, flags.init_race));
    EXPECT_TRUE(validalign(R_VALKYRIE, flags.init_race, flags.init_align));
    EXPECT_STREQ(urole.name.m, "Valkyrie");
    EXPECT_STREQ(pl_character, "Valkyrie");
    EXPECT_STREQ(urace.noun, races[flags.init_race].noun);
}

TEST_F(RoleInit, RoleComesFromTheRoleTextOrAtRandom) {
    // With no init_role the role is looked up from this text; an abbreviation is enough, and
    // role_init then writes the full name back.
    std::snprintf(pl_character, sizeof pl_character, "%s", "wiz");
    role_init();
    EXPECT_EQ(flags.init_role, R_WIZARD);
    EXPECT_STREQ(pl_character, "Wizard");

    for (int i = 0; i < 30; ++i) {
        SetUp();
        // Text that matches no role leads to a random one, hence the repeated runs.
        std::snprintf(pl_character, sizeof pl_character, "%s", "nonsense");
        flags.init_race = RACE_ELF; // may not fit the drawn role: it is then redrawn
        role_init();
        ASSERT_TRUE(validrole(flags.init_role));
        EXPECT_STREQ(pl_character, roles[flags.init_role].name.m);
        EXPECT_TRUE(validrace(flags.init_role, flags.init_race));
        EXPECT_TRUE(validgend(flags.init_role, flags.init_race, flags.init_gender));
        EXPECT_TRUE(validalign(flags.init_role, flags.init_race, flags.init_align));
    }
}

TEST_F(RoleInit, SamuraiAlwaysHuman) {
    for (int i = 0; i < 20; ++i) {
        SetUp();
        flags.init_role = R_SAMURAI;
        role_init();
        EXPECT_EQ(flags.init_race, RACE_HUMAN);
        EXPECT_EQ(flags.init_align, ALIGN_LAWFUL);
    }
}

TEST_F(RoleInit, PriestBorrowsTheGodsOfAnotherRole) {
    for (int i = 0; i < 30; ++i) {
        SetUp();
        // The Priest's row in roles has no gods of its own, so role_init draws another role and
        // takes all three gods from it. Drawing the Priest again would leave the hero without
        // gods.
        flags.init_role = R_PRIEST;
        role_init();
        int p = flags.pantheon_role;
        ASSERT_TRUE(validrole(p));
        EXPECT_NE(p, R_PRIEST);
        EXPECT_STREQ(urole.lgod, roles[p].lgod);
        EXPECT_STREQ(urole.ngod, roles[p].ngod);
        EXPECT_STREQ(urole.cgod, roles[p].cgod);
    }
    // A restored game keeps its pantheon and its sex.
    SetUp();
    flags.init_role = R_PRIEST;
    // A pantheon that is already set is kept and not drawn again, so the lawful god has to be the
    // Samurai's.
    flags.pantheon_role = R_SAMURAI;
    role_init();
    EXPECT_STREQ(urole.lgod, "_Amaterasu Omikami");
    // Others keep their own gods.
    SetUp();
    flags.init_role = R_MONK;
    role_init();
    EXPECT_EQ(flags.pantheon_role, R_MONK);
    EXPECT_STREQ(urole.cgod, "Huan Ti");
}

TEST_F(RoleInit, QuestLeaderGuardiansAndNemesisAreSetForTheHero) {
    flags.init_role = R_ARCHEOLOGIST;
    flags.init_race = RACE_DWARF;
    flags.init_align = ALIGN_LAWFUL;
    role_init();
    const species &leader = mons[PM_LORD_DURNAVEL];
    EXPECT_EQ(leader.sound, SOUND_LEADER);
    EXPECT_TRUE(leader.flags2 & NATURE_PEACEFUL);
    EXPECT_TRUE(leader.flags3 & 0x80);
    // The leader's alignment follows the hero's: 3 for this lawful hero, -3 for the chaotic one
    // below.
    EXPECT_EQ(leader.alignment, 3);
    const species &guard = mons[PM_STUDENT];
    EXPECT_TRUE(guard.flags2 & NATURE_PEACEFUL);
    EXPECT_EQ(guard.alignment, 3);
    // Guardians become peaceful and share the hero's alignment, but unlike the leader they keep
    // their sound, compared here with the copy SetUp took.
    EXPECT_EQ(guard.sound, saved_mons[PM_STUDENT].sound);
    const species &nemesis = mons[PM_MINION_OF_HUHETOTL];
    EXPECT_EQ(nemesis.sound, SOUND_NEMESIS);
    EXPECT_FALSE(nemesis.flags2 & NATURE_PEACEFUL);
    // Comparing with the whole mask requires every bit of it; a plain test for non-zero would pass
    // with just one.
    EXPECT_EQ(nemesis.flags2 & 0x3100000u, 0x3100000u);
    EXPECT_EQ(nemesis.flags3 & 0x50, 0x50);
    // The nemesis keeps the alignment of its table row, where leader and guardians get the hero's.
    EXPECT_EQ(nemesis.alignment, saved_mons[PM_MINION_OF_HUHETOTL].alignment);

    SetUp();
    flags.init_role = R_NECROMANCER;
    flags.init_align = ALIGN_CHAOTIC;
    role_init();
    EXPECT_EQ(mons[PM_DARK_LORD].alignment, -3);
    EXPECT_EQ(mons[PM_EMBALMER].alignment, -3);
}

TEST_F(RoleInit, GreetingsAndFarewellsByRole) {
    struct greet_case {
        int role;
        const char *hello, *hello_bare, *bye, *bye_bare;
    };
    // The bare forms, asked for with 0, drop more than the name: the ending よ goes too, and the
    // knight's farewell also loses 騎士の. The Tourist has one word for both greeting and farewell.
    const greet_case cases[] = {
        {R_KNIGHT, "よくぞ參ったTesterよ", "よくぞ參った", "さらば敬虔なる騎士のTesterよ",
         "さらば敬虔なる"},
        {R_SAMURAI, "よくぞ参られたTesterよ", "よくぞ参られた", "さらば武士道を志すTesterよ",
         "さらば武士道を志す"},
        {R_TOURIST, "アローハTester", "アローハ", "アローハTester", "アローハ"},
        {R_VALKYRIE, "魂の守護者Testerよ", "魂の守護者", "さらば魂の守護者Testerよ",
         "さらば魂の守護者"},
        {R_WIZARD, "ようこそTester", "ようこそ", "さようならTester", "さようなら"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(roles[c.role].name.m);
        // Copying the row is enough here, as the texts depend on urole and on the name Tester from
        // SetUp; role_init is not needed.
        urole = roles[c.role];
        EXPECT_STREQ(Hello(1), c.hello);
        EXPECT_STREQ(Hello(0), c.hello_bare);
        EXPECT_STREQ(Goodbye(1), c.bye);
        EXPECT_STREQ(Goodbye(0), c.bye_bare);
    }
}

} // namespace
