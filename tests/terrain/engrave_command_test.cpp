// The engrave command on a level built by hand: how much a blade, an athame and a marker can
// write and what the writing costs them, and a question to add to old writing answered 'q'.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/decl.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/move_fixture.h"
#include "magic/worn.h"
#include "platform/windows.h"
#include "support/key_queue.h"
#include "terrain/engrave.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

// What the player types at the text prompt.
std::string typed;

// Ignores the prompt and copies `typed`, cut to 255 characters and a terminator, so the buffer
// passed in must hold 256 bytes.
void type_text(const char *, char *out) {
    std::snprintf(out, 256, "%s", typed.c_str());
}

// The tests engrave on the hero's square (12, 6), the one that written() reads and TearDown
// clears.
class EngraveCommandTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        // Saved before the key queue and the text prompt are hooked in, so that TearDown puts back
        // the untouched table.
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        windowprocs.win_getlin = type_text;
        queued_keys.clear();
        room_at(10, 5, 14, 8);
        hero_at(12, 6);
        see_all();
    }
    void TearDown() override {
        del_engr_at(12, 6);
        uwep = nullptr;
        // A carved text leaves `multi` negative, which would make the next test begin with a
        // helpless hero.
        multi = 0;
        nomovemsg = nullptr;
        windowprocs = saved_;
        MoveTest::TearDown();
    }
    object *held(int kind, int enchantment) {
        object *o = addinv(mksobj(kind, false, false));
        // The letter is fixed because write_with() answers the object question with it; two held
        // objects in one test would share it.
        o->letter = 'a';
        o->enchantment = static_cast<int8_t>(enchantment);
        o->cursed = o->blessed = 0;
        return o;
    }
    // Writes with the object (null: fingers) the text given; the command's result.
    int write_with(object *obj, const std::string &text) {
        told().clear();
        queued_keys.push_back(obj ? obj->letter : '-');
        typed = text;
        return doengrave();
    }
    std::string written() {
        engraving *e = engr_at(12, 6);
        return e ? e->engr_txt : "";
    }
    window_procs saved_{};
};

// The numbers fit two letters for each point of enchantment and one more: from 0 down to -3 is
// three points, 3 * 2 + 1 = 7, so the eighth letter is lost. The hero is then busy for seven
// turns, one per letter.
TEST_F(EngraveCommandTest, APlainBladeCarvesSevenLettersAndIsLeftAtMinusThree) {
    object *sword = held(LONG_SWORD, 0);
    uwep = sword;
    EXPECT_EQ(write_with(sword, "Elbereth"), 1);
    EXPECT_EQ(written(), "Elberet");
    EXPECT_EQ(sword->enchantment, -3);
    EXPECT_EQ(multi, -7);
    EXPECT_TRUE(was_told("「Elberet」とまでしか書けなかった．"));
    EXPECT_EQ(engr_at(12, 6)->engr_type, ENGRAVE);
}

TEST_F(EngraveCommandTest, AnUncursedAthameEngravesAtOnceWithoutDulling) {
    object *athame = held(ATHAME, 0);
    uwep = athame;
    EXPECT_EQ(write_with(athame, "Elbereth"), 1);
    EXPECT_EQ(written(), "Elbereth");
    EXPECT_EQ(athame->enchantment, 0);
    EXPECT_EQ(multi, 0);
}

// Three charges at two letters each pay for six of the ten letters.
TEST_F(EngraveCommandTest, AMarkerOfThreeChargesRunsDryAfterSixLetters) {
    object *marker = held(MAGIC_MARKER, 3);
    EXPECT_EQ(write_with(marker, "abcdefghij"), 1);
    EXPECT_TRUE(was_told("マーカは乾ききった．"));
    EXPECT_EQ(marker->enchantment, 0);
    EXPECT_EQ(written(), "abcdef");
}

TEST_F(EngraveCommandTest, FingersWriteInTheDustAndQuittingTheAddQuestionTakesNoTime) {
    EXPECT_EQ(write_with(nullptr, "Elbereth"), 1);
    EXPECT_EQ(written(), "Elbereth");
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(engr_at(12, 6)->engr_type, ENGR_DUST);
    told().clear();
    queued_keys.push_back('-');
    queued_keys.push_back('q');
    // This text would show up in written() if the 'q' did not end the command before the prompt's
    // answer was used.
    typed = "more";
    EXPECT_EQ(doengrave(), 0);
    EXPECT_TRUE(was_told("え？"));
    EXPECT_EQ(written(), "Elbereth");
}

// Text of blanks alone counts as nothing typed, so no empty engraving may be left behind.
TEST_F(EngraveCommandTest, NothingTypedWritesNothingAndTakesNoTime) {
    EXPECT_EQ(write_with(nullptr, "   "), 0);
    EXPECT_TRUE(was_told("え？"));
    EXPECT_EQ(engr_at(12, 6), nullptr);
}

} // namespace
