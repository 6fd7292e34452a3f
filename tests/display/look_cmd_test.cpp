// The look commands: ';' names what a picked square shows, '/' explains a typed or picked
// symbol, '^' names a trap next to the hero.
#include "combat/polyself.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/pager.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "support/seen.h"
#include "terrain/trap.h"
#include "tests/core/cmd_fixture.h"

namespace {

using cmdtest::keys;
using cmdtest::messages;

// Replies for text prompts, taken from the front by line_answer. A test fills the queue before it
// runs the command, and SetUp empties it so that no reply carries over from an earlier test.
std::deque<std::string> typed_lines;

// Installed as the line prompt by SetUp. With nothing queued it answers a lone escape character,
// so a prompt the test did not plan for still gets a reply.
void line_answer(const char *, char *out) {
    std::string a = typed_lines.empty() ? std::string("\033") : typed_lines.front();
    if (!typed_lines.empty()) {
        typed_lines.pop_front();
    }
    // At most 255 bytes and the terminator are written, so the caller's buffer must hold 256.
    std::snprintf(out, 256, "%s", a.c_str());
}

// Fixture that drives a command with scripted input: keys feeds the single keystrokes, typed_lines
// the typed text, and the output is read back from messages. Each test first puts the glyph or
// trap it needs on a square near the hero, then calls the command.
class LookTest : public cmdtest::CommandTest {
protected:
    void SetUp() override {
        cmdtest::CommandTest::SetUp();
        windowprocs.win_getlin = line_answer;
        typed_lines.clear();
        init_objects();
        switch_graphics(0);
        clear_glyph_buffer();
        // Every test starts from an empty list, so the loop in TearDown deletes just the traps
        // made since.
        ftrap = nullptr;
        flags.verbose = 1;
        urace = races[RACE_HUMAN];
    }
    void TearDown() override {
        while (ftrap) {
            // The loop ends because deltrap takes the head off the list; ftrap then points to the
            // next trap or is null.
            deltrap(ftrap);
        }
        cmdtest::CommandTest::TearDown();
    }
    // The explanation line: the last message that begins with the symbol.
    static std::string answer() {
        // Takes the last message whatever it begins with. With no messages it gives an empty
        // string, because back() on an empty container is undefined.
        return messages.empty() ? std::string() : messages.back();
    }
    static std::string told() {
        return test_support::listing(messages);
    }
};

TEST_F(LookTest, TheQuickLookNamesAnObjectOnTheSquare) {
    show_glyph(u.x + 1, u.y, objnum_to_glyph(DAGGER));
    // The 'l' moves the cursor one square right, onto the dagger's glyph, and ';' picks that
    // square.
    keys = {'l', ';'};
    EXPECT_EQ(doquickwhatis(), 0);
    // A search with rfind from position 0 can match only at the very start, so 0 means the line
    // begins with this text.
    EXPECT_EQ(answer().rfind(")       武器", 0), 0u) << told();
    EXPECT_NE(answer().find(" (短剣)"), std::string::npos) << told();
    EXPECT_TRUE(cmdtest::questions.empty()) << "the quick look asks nothing";
}

TEST_F(LookTest, TheHeroOfAnotherRaceIsYou) {
    struct row {
        int race;
        bool you;
    };
    for (const row &r : {row{RACE_DWARF, true}, row{RACE_HUMAN, false}, row{RACE_ELF, false}}) {
        SCOPED_TRACE(r.race);
        // Cleared for each row, or a row that printed nothing would be judged by the message of
        // the row before.
        messages.clear();
        urace = races[r.race];
        show_glyph(u.x, u.y, monnum_to_glyph(u.species_now));
        keys = {';'};
        (void)doquickwhatis();
        EXPECT_EQ(answer().find("またはあなた") != std::string::npos, r.you) << told();
        EXPECT_NE(answer().find("という名の"), std::string::npos) << told();
    }
}

// An invisible hero who senses himself is told the senses he does it by; a race that sees in the
// infrared gives its form infravision with no property of it.
TEST_F(LookTest, AnUnseenHeroIsToldTheSensesHeKnowsHimselfBy) {
    struct row {
        int race;
        uint32_t infravision; // the property's intrinsic word
        const char *want;
    };
    const row rows[] = {
        {RACE_DWARF, 0, " [視認：赤外線，テレパシー]"},
        {RACE_HUMAN, 0, " [視認：テレパシー]"},
        {RACE_HUMAN, PROP_FROM_OUTSIDE, " [視認：赤外線，テレパシー]"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.want);
        messages.clear();
        urace = races[r.race];
        // The race is set before this call and the property words after it, so the row's own
        // values are in force when the look runs.
        init_uasmon();
        u.props[prop::invisible].intrinsic = PROP_FROM_OUTSIDE;
        u.props[prop::telepathy].extrinsic = WORN_AMULET;
        u.props[prop::infravision].intrinsic = r.infravision;
        show_glyph(u.x, u.y, monnum_to_glyph(u.species_now));
        keys = {';'};
        (void)doquickwhatis();
        EXPECT_NE(answer().find(r.want), std::string::npos) << told();
    }
}

// The 'n' declines to pick a square, so the symbol is read through line_answer instead. The second
// row is a symbol that explains nothing and gets the refusal message.
TEST_F(LookTest, ATypedSymbolIsExplained) {
    struct row {
        const char *typed;
        const char *want;
    };
    const row rows[] = {
        {")", ")       武器"},
        {"9", "そんな名前は聞いたことがない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.typed);
        messages.clear();
        keys = {'n'};
        typed_lines = {r.typed};
        EXPECT_EQ(dowhatis(), 0);
        EXPECT_EQ(answer().rfind(r.want, 0), 0u) << told();
    }
}

TEST_F(LookTest, ASymbolSharedByTwoThingsListsBoth) {
    keys = {'n'};
    typed_lines = {"/"};
    (void)dowhatis();
    std::string a = answer();
    EXPECT_NE(a.find("杖"), std::string::npos) << told();
    EXPECT_NE(a.find("または"), std::string::npos) << told();
}

TEST_F(LookTest, TheQuestionCanBeDeclined) {
    keys = {'q'};
    EXPECT_EQ(dowhatis(), 0);
    EXPECT_TRUE(messages.empty()) << told();
}

TEST_F(LookTest, ALookAtASeenTrapNamesIt) {
    trap *t = maketrap(u.x - 1, u.y, SQKY_BOARD);
    // The glyph shown below comes from trap_to_glyph directly, so the seen mark has to be set here
    // by hand.
    t->seen = 1;
    show_glyph(u.x - 1, u.y, trap_to_glyph(SQKY_BOARD));
    keys = {'h', ';'};
    (void)doquickwhatis();
    EXPECT_EQ(answer().rfind("^       罠", 0), 0u) << told();
    EXPECT_NE(answer().find("(きしむ床板)"), std::string::npos) << told();
}

TEST_F(LookTest, TheTrapBesideTheHeroIsNamed) {
    struct row {
        int kind;
        bool by_hero;
        bool seen;
        char dir;
        const char *want;
    };
    const row rows[] = {
        {PIT, true, true, 'l', "それはあなたが掘った落とし穴だ．"},
        {PIT, false, true, 'l', "それは落とし穴だ．"},
        {WEB, true, true, 'l', "それはあなたが張った蜘蛛の巣だ．"},
        {PIT, false, false, 'l', "そこには罠はみあたらない．"},
        {TRAPDOOR, false, true, '<', "そこには罠はみあたらない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.want);
        messages.clear();
        // A '<' row puts the trap under the hero, other rows one square to the right. The trapdoor
        // row is seen, yet the answer is that no trap is found there.
        trap *t = maketrap(r.dir == '<' ? u.x : u.x + 1, u.y, r.kind);
        t->seen = r.seen;
        t->made_by_hero = r.by_hero;
        keys = {r.dir};
        EXPECT_EQ(doidtrap(), 0);
        EXPECT_TEXT_EQ(answer(), r.want) << told();
        // The next row may use the same square, so this trap must go first.
        deltrap(t);
    }
}

TEST_F(LookTest, AppendStrAddsEachTextOnce) {
    char buf[256] = "a       犬";
    EXPECT_EQ(append_str(buf, "狼"), 1);
    EXPECT_EQ(append_str(buf, "狼"), 0);
    EXPECT_STREQ(buf, "a       犬または狼");
    // 300 bytes cannot fit in what is left of the 256-byte buffer. The text is cut to fill it, 255
    // bytes and the terminator, and the call still returns 1.
    std::string big(300, 'x');
    EXPECT_EQ(append_str(buf, big.c_str()), 1);
    EXPECT_EQ(std::strlen(buf), 255u);
}

} // namespace
