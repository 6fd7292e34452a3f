// Choosing objects: the object question with its offered letters and counts, the wrong-class
// answers, the per-action filters, and the class question of several objects.
#include "core/cmd.h"
#include "core/decl.h"
#include "display/objnam.h"
#include "hero/do.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::keys;
using cmdtest::messages;
using cmdtest::questions;

// Calls getobj and ggetobj as the actions do and checks the object returned, the question put and
// the refusals. A zero-ended list opens with codes that decide what is allowed, such as COUNT_CODE
// for a typed count and COIN_CLASS for gold, followed by the accepted classes. Keys are used up in
// order, and a refused letter or count makes getobj ask again, so such tests queue a further
// answer or 27, the escape key, to end the loop. A choice may change the purse, split a stack or
// set multi, so those are checked along with the result.
const char drop_list[] = {COUNT_CODE, COIN_CLASS, ANY_CLASS_CODE, 0};
const char weapon_list[] = {WEAPON_CLASS, 0};

TEST_F(ObjectsTest, EightLettersInARowAreShownAsARange) {
    for (int i = 0; i < 8; i++) {
        object *d = make(DART);
        // Differing enchantments keep the darts from merging into one stack, so eight darts hold
        // the letters a to h.
        d->enchantment = static_cast<int8_t>(i);
        (void)addinv(d);
    }
    keys = {27};
    EXPECT_EQ(getobj(drop_list, "drop"), nullptr);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TEXT_EQ(questions[0], "どれを置きますか？[a-h or ?*]");
    EXPECT_TRUE(told("え？"));
}

TEST_F(ObjectsTest, FiveLettersInARowStayAsTheyAre) {
    for (int i = 0; i < 5; i++) {
        object *d = make(DART);
        d->enchantment = static_cast<int8_t>(i);
        (void)addinv(d);
    }
    keys = {27};
    (void)getobj(drop_list, "drop");
    ASSERT_EQ(questions.size(), 1u);
    // Five letters are still listed one by one while the eight of the test before shrink to a-h,
    // so the two tests bracket the length at which ranges begin.
    EXPECT_TEXT_EQ(questions[0], "どれを置きますか？[abcde or ?*]");
}

TEST_F(ObjectsTest, GoldAndHandsOpenTheOfferedLetters) {
    const char list[] = {COIN_CLASS, ANY_CLASS_CODE, HANDS_CODE, WEAPON_CLASS, 0};
    u.gold = 5;
    (void)addinv(make(DAGGER));
    keys = {27};
    (void)getobj(list, "throw");
    ASSERT_EQ(questions.size(), 1u);
    // The signs for hands and gold come first, in that order, although the list names COIN_CLASS
    // before HANDS_CODE.
    EXPECT_TEXT_EQ(questions[0], "どれを投げますか？[-$a or ?*]");
}

TEST_F(ObjectsTest, ChoosingByLetterGivesThePackObject) {
    object *dagger = addinv(make(DAGGER));
    keys = {'a'};
    EXPECT_EQ(getobj(drop_list, "drop"), dagger);
    // No object has the letter z, so the hero is told so and the question is repeated, which uses
    // the second key.
    keys = {'z', 'a'};
    messages.clear();
    EXPECT_EQ(getobj(drop_list, "drop"), dagger);
    EXPECT_TRUE(told("あなたはそんなものは持っていない．"));
}

TEST_F(ObjectsTest, ACountSplitsTheStackAndTooManyIsRefused) {
    object *arrows = addinv(make(ARROW, 10));
    keys = {'4', 'a'};
    object *part = getobj(drop_list, "drop");
    ASSERT_NE(part, nullptr);
    // The chosen 4 are a new object, while the original pointer keeps the remaining 10 - 4 = 6.
    EXPECT_NE(part, arrows);
    EXPECT_EQ(part->quantity, 4);
    EXPECT_EQ(arrows->quantity, 6);

    // Only 6 arrows are left after the split above, so 99 is refused with that number. Nothing is
    // split, and the escape ends the repeated question.
    keys = {'9', '9', 'a', 27};
    messages.clear();
    EXPECT_EQ(getobj(drop_list, "drop"), nullptr);
    EXPECT_TRUE(told("そんなに沢山は持っていない！せいぜい6本ってとこだ．"));
}

TEST_F(ObjectsTest, ATypedCountIsHeldAt32767) {
    object *arrows = addinv(make(ARROW, 10));
    (void)arrows;
    // digits far past any integer: the count stops growing and never wraps
    keys = {'9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', 'a', 27};
    messages.clear();
    EXPECT_EQ(getobj(drop_list, "drop"), nullptr);
    // Twelve nines do not fit a 32-bit integer. A wrapped value could come out small or negative
    // and be taken as a real count, while a held one is still above 10 and is refused.
    EXPECT_TRUE(told("せいぜい10本ってとこだ．"));
}

TEST_F(ObjectsTest, ADigitWhereNoCountIsTakenIsRefused) {
    object *dagger = addinv(make(DAGGER));
    keys = {'3', 'a'};
    EXPECT_EQ(getobj(weapon_list, "wield"), dagger);
    EXPECT_TRUE(told("このコマンドに数字はつかえない．"));
    // weapon_list has no COUNT_CODE, so the 3 is rejected and the question is put a second time;
    // the letter then answers it.
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(ObjectsTest, GoldByDollar) {
    struct row {
        const char *what;
        int gold;
        std::vector<int> typed;
        long want; // quantity of the gold object, 0 for none
        const char *msg;
    };
    const row rows[] = {
        {"all of it", 30, {'$'}, 30, nullptr},
        {"a count below the purse", 30, {'1', '2', '$'}, 12, nullptr},
        {"a count above the purse", 30, {'9', '9', '$'}, 30, nullptr},
        {"a typed zero", 30, {'0', '$'}, 0, nullptr},
        {"no gold", 0, {'$'}, 0, "一銭も持ってない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        messages.clear();
        u.gold = r.gold;
        keys.assign(r.typed.begin(), r.typed.end());
        object *o = getobj(drop_list, "drop");
        // Gold is moved, not copied: asking for 12 of 30 gives a coin object of 12 and leaves 18
        // in the purse. A count above the purse is cut to what is there, unlike for arrows, where
        // it is refused. The coin object is not in the pack, so the test has to free it.
        if (r.want) {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->class_code, COIN_CLASS);
            EXPECT_EQ(o->quantity, r.want);
            EXPECT_EQ(u.gold, r.gold - r.want);
            dealloc_obj(o);
        } else {
            EXPECT_EQ(o, nullptr);
            EXPECT_EQ(u.gold, r.gold);
        }
        if (r.msg) {
            EXPECT_TRUE(told(r.msg));
        }
    }
}

TEST_F(ObjectsTest, GoldCannotBeEatenByAFormThatEatsNoMetal) {
    const char eat_list[] = {COIN_CLASS, FOOD_CLASS, 0};
    u.gold = 10;
    keys = {'$'};
    EXPECT_EQ(getobj(eat_list, "eat"), nullptr);
    EXPECT_TRUE(told("あなたは金貨を食べることはできない．"));
    // The refusal must come without taking anything out of the purse.
    EXPECT_EQ(u.gold, 10);
}

TEST_F(ObjectsTest, NothingToOfferSaysWhatTheHeroLacks) {
    struct row {
        const char *what;
        const char *list;
        const char *key;
        bool wear_something;
        const char *msg;
    };
    static const char armor_list[] = {ARMOR_CLASS, 0};
    // The first row passes drop_list + 3, which points at the closing zero and so is a list
    // without any codes.
    const row rows[] = {
        {"an empty pack", drop_list + 3, "drop", false, "あなたは置けるものを持っていない．"},
        {"all worn already", armor_list, "wear", true,
         "あなたは他に身につけられるものを持っていない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        messages.clear();
        object *worn = nullptr;
        // The only armour in the pack is already on, so there is nothing else to wear, and the
        // message says "other" rather than claiming the hero has none.
        if (r.wear_something) {
            worn = addinv(make(LEATHER_ARMOR));
            setworn(worn, WORN_BODY_ARMOR);
        }
        EXPECT_EQ(getobj(r.list, r.key), nullptr);
        EXPECT_TRUE(told(r.msg));
        if (worn) {
            setworn(nullptr, WORN_BODY_ARMOR);
        }
    }
}

TEST_F(ObjectsTest, AWrongClassAnswerIsSilly) {
    static const char ring_list[] = {ARMOR_CLASS, 0};
    object *ring = addinv(make(RIN_ADORNMENT));
    (void)addinv(make(LEATHER_ARMOR));
    // Letter a is the ring, outside the accepted class. The answer ends the call with null instead
    // of asking again, and points to the command that fits a ring.
    keys = {'a'};
    EXPECT_EQ(getobj(ring_list, "wear"), nullptr);
    EXPECT_TRUE(told("それを身につけるには'P'コマンドを使うこと．"));
    (void)ring;
    static const char wand_list[] = {WAND_CLASS, 0};
    (void)addinv(make(WAN_LIGHT)); // 'c'
    keys = {'a'};
    messages.clear();
    EXPECT_EQ(getobj(wand_list, "zap"), nullptr);
    EXPECT_TRUE(told("振りかざす？そりゃばかげている．"));
}

TEST_F(ObjectsTest, ThrowingACountOfThreeThrowsOneAndRepeatsTwice) {
    static const char throw_list[] = {COUNT_CODE, WEAPON_CLASS, 0};
    object *daggers = addinv(make(DAGGER, 5));
    keys = {'3', 'a'};
    multi = 0;
    EXPECT_EQ(getobj(throw_list, "throw"), daggers) << "the stack is not split";
    EXPECT_EQ(daggers->quantity, 5);
    // Throwing uses the count as a repeat: one dagger now and 3 - 1 = 2 more turns in multi, with
    // save_cm holding the command to run again. Both are globals and are cleared below so that no
    // later test repeats it.
    EXPECT_EQ(multi, 2);
    EXPECT_NE(save_cm, nullptr);
    multi = 0;
    save_cm = nullptr;
}

TEST_F(ObjectsTest, ACursedLoadstoneIsNeverSplitByACount) {
    object *stones = addinv(make(LOADSTONE, 3));
    stones->cursed = 1;
    keys = {'2', 'a'};
    EXPECT_EQ(getobj(drop_list, "drop"), stones);
    EXPECT_EQ(stones->quantity, 3);
    // The whole stack comes back, and the wanted 2 is parked in species, where the refusing drop
    // finds it.
    EXPECT_EQ(stones->species, 2);
    messages.clear();
    EXPECT_EQ(drop(stones), 0);
    EXPECT_TRUE(told("どういうわけか，あなたは石を置くことはできない！"));
}

TEST_F(ObjectsTest, TheFiltersOfTheActions) {
    object *cloak = addinv(make(ORCISH_CLOAK));
    object *armor = addinv(make(LEATHER_ARMOR));
    setworn(armor, WORN_BODY_ARMOR);
    // The cloak goes on over the armour, which is why the cloak can be taken off (0) and the
    // armour beneath it cannot (1).
    setworn(cloak, WORN_CLOAK);
    object *apple = make(APPLE);
    object *whistle = make(TIN_WHISTLE);
    object *pick = make(PICK_AXE);
    object *lamp = make(OIL_LAMP);
    object *luckstone = make(LUCKSTONE);
    object *ruby = make(RUBY);
    object *dagger = make(DAGGER);
    object *club = make(CLUB);
    struct row {
        const char *key;
        object *obj;
        // 0 lets the object through, while 1 and 2 both turn it away. In these rows 1 goes with
        // what is or is not worn: armour under a cloak, armour already on, or an apple that is not
        // worn at all.
        int want;
    };
    const row rows[] = {
        {"take off", cloak, 0},      {"take off", armor, 1},    {"take off", apple, 1},
        {"wear", armor, 1},          {"wear", apple, 2},        {"wear", whistle, 2},
        {"wield", whistle, 2},       {"wield", pick, 0},        {"eat", apple, 0},
        {"eat", dagger, 2},          {"revive", apple, 2},      {"rub", lamp, 0},
        {"rub", whistle, 2},         {"rub", luckstone, 0},     {"rub", ruby, 2},
        {"poison", dagger, 0},       {"poison", club, 2},       {"poison", apple, 2},
        {"use or apply", dagger, 2}, {"use or apply", pick, 0}, {"use or apply", apple, 2},
        {"zap", apple, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.key) + " " + utf8(xname(r.obj)));
        EXPECT_EQ(ugly_checks("", r.key, r.obj), r.want);
    }
    // These were never added to the pack, so emptying the pack would not free them.
    for (object *o : {apple, whistle, pick, lamp, luckstone, ruby, dagger, club}) {
        dealloc_obj(o);
    }
    setworn(nullptr, WORN_CLOAK);
    setworn(nullptr, WORN_BODY_ARMOR);
}

TEST_F(ObjectsTest, TheClassQuestionWalksTheChosenClasses) {
    object *apple = addinv(make(APPLE));
    object *dagger = addinv(make(DAGGER));
    object *arrows = addinv(make(ARROW, 4));
    lines = {")"};
    // Only the two weapons are asked about, in pack order: yes for the dagger, no for the arrows.
    // The apple's class was not chosen, so it needs no key.
    keys = {'y', 'n'};
    int dropped = ggetobj("drop", drop, 0, false, nullptr);
    EXPECT_EQ(dropped, 1);
    ASSERT_FALSE(prompts.empty());
    EXPECT_NE(prompts[0].find("どの種類のものを置きますか？[%) Uaim]"), std::string::npos)
        << utf8(prompts[0]);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    EXPECT_EQ(arrows->place, OBJ_INVENT);
    EXPECT_EQ(apple->place, OBJ_INVENT);
    EXPECT_TRUE(told("これで全部だ．"));
}

TEST_F(ObjectsTest, TheClassQuestionAsksForAMenu) {
    (void)addinv(make(APPLE));
    (void)addinv(make(DAGGER));
    struct row {
        const char *typed;
        int want;
    };
    // Negative results cannot be mistaken for a number of objects dropped. A plain request for a
    // menu gives -2, and one that also names a class gives -3, so the caller can tell the two
    // apart.
    const row rows[] = {{"m", -2}, {"am", -2}, {")m", -3}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.typed);
        lines = {r.typed};
        EXPECT_EQ(ggetobj("drop", drop, 0, false, nullptr), r.want);
    }
}

} // namespace
} // namespace objtest
