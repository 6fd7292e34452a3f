// Picking up: the pickup command and automatic pickup, the lift limits, gold, the knapsack's
// 52 entries, the object menus and the touch of special objects.
#include "combat/polyself.h"
#include "core/cmd.h"
#include "display/objnam.h"
#include "hero/do.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "terrain/trap.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::keys;
using cmdtest::menu_answers;
using cmdtest::menus;
using cmdtest::messages;
using cmdtest::questions;

// Calls dopickup() and pickup() with objects laid on the hero's square and checks where the
// objects end up, what the hero was told and what he was asked. Answers must be queued before the
// call that uses them: keys for one-key questions, lines for the line prompt, menu_answers for
// menus. Messages pile up from call to call, so a test clears them where an old line could mislead
// a later check. Gold is counted in u.gold, while other objects join the list at invent.
TEST_F(ObjectsTest, APickedObjectGetsItsLetterOrJoinsItsStack) {
    object *arrows = addinv(make(ARROW, 5)); // 'a'
    object *apple = floor_obj(APPLE);
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(apple->place, OBJ_INVENT);
    EXPECT_EQ(apple->letter, 'b');
    EXPECT_TRUE(told(std::string("b - ") + doname(apple) + "．"));

    object *more = floor_obj(ARROW, 3);
    (void)more;
    keys = {'y'};
    messages.clear();
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(arrows->quantity, 8);
    EXPECT_EQ(pack_size(), 2);
    EXPECT_TRUE(pile().empty());
    // the line names the stack it joined, with the count that arrived
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().substr(0, 4), "a - ");
}

TEST_F(ObjectsTest, NothingHereToPickUp) {
    // The result is 0 here, whereas an object that was offered and then refused still gives 1, as
    // with the full pack below.
    EXPECT_EQ(dopickup(), 0);
    EXPECT_TRUE(told("ここには拾えるものはない．"));
}

TEST_F(ObjectsTest, AFullPackRefusesWhatMergesWithNothingButTakesWhatMerges) {
    // 52 darts that merge with nothing else there: each has its own enchantment
    for (int i = 0; i < 52; i++) {
        object *d = make(DART, 1);
        // The enchantments run from -26 to 25, so no two darts stack; the one with enchantment 0
        // comes at i = 26.
        d->enchantment = static_cast<int8_t>(i - 26);
        (void)addinv(d);
    }
    object *dagger = floor_obj(DAGGER);
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_TRUE(told("あなたのナップザックはこれ以上アイテムを詰め込めない．"));
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    EXPECT_EQ(pack_size(), 52);

    // The dagger must leave the floor chain before it is freed, or the pile would keep a pointer
    // to freed memory.
    obj_extract_self(dagger);
    dealloc_obj(dagger);
    object *dart = floor_obj(DART); // enchantment 0 matches one of the 52
    messages.clear();
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_FALSE(told("詰め込めない"));
    EXPECT_EQ(pack_size(), 52);
    EXPECT_TRUE(pile().empty());
    (void)dart;
}

TEST_F(ObjectsTest, GoldWithRoomForPartOfItTakesThatPart) {
    // a load that leaves room for exactly 30 coins beside the 19 in the purse
    object *load = addinv(make(LARGE_BOX));
    u.gold = 19;
    // This is three times the capacity less 1, one unit under the load at which the next test
    // finds no room at all. Of the 100 coins 30 fit: 19 + 30 = 49 in the purse, 100 - 30 = 70 on
    // the floor.
    load->total_weight = static_cast<uint32_t>(2 * weight_cap() + weight_cap() - 1);
    object *gold = floor_obj(GOLD_PIECE, 100);
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(u.gold, 49);
    EXPECT_EQ(gold->quantity, 70);
    EXPECT_EQ(gold->place, OBJ_FLOOR);
    EXPECT_TRUE(told("あなたはここにある100枚の金貨の一部しか運べない．"));
    EXPECT_TRUE(told("30枚の金貨はずっしりと肩にのしかかった．"));
    // the purse is a count: no gold object joined the pack
    for (object *o = invent; o; o = o->next) {
        EXPECT_NE(o->class_code, COIN_CLASS);
    }
}

TEST_F(ObjectsTest, GoldWithNoRoomAtAllStaysAndSaysSo) {
    object *load = addinv(make(LARGE_BOX));
    load->total_weight = static_cast<uint32_t>(3 * weight_cap());
    floor_obj(GOLD_PIECE, 10);
    keys = {'y'};
    (void)dopickup();
    EXPECT_EQ(u.gold, 0);
    EXPECT_TRUE(told("ここには10枚の金貨があるが，これ以上持てない．"));
}

TEST_F(ObjectsTest, AllTheGoldGoesToThePurse) {
    object *gold = floor_obj(GOLD_PIECE, 25);
    (void)gold;
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(u.gold, 25);
    EXPECT_TRUE(pile().empty());
    EXPECT_TRUE(told("25枚の金貨．"));
}

TEST_F(ObjectsTest, TheMenuInterfacesOfferThePileAndTakeThePick) {
    flags.menu_style = MENU_FULL;
    object *apple = floor_obj(APPLE);
    object *dagger = floor_obj(DAGGER);
    // class by class: the dagger (weapons) comes first
    menu_answers = {'a'};
    EXPECT_EQ(dopickup(), 1);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TEXT_EQ(menus[0].prompt, "何を拾いますか？");
    // Two classes, with a heading and an object apiece, make at least four lines. The answer 'a'
    // picks the dagger under the first heading.
    ASSERT_GE(menus[0].lines.size(), 4u);
    EXPECT_TEXT_EQ(menus[0].lines[0].text, "武器");
    EXPECT_EQ(dagger->place, OBJ_INVENT);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
}

TEST_F(ObjectsTest, OneObjectUnderAMenuInterfaceComesWithoutAMenu) {
    flags.menu_style = MENU_PARTIAL;
    object *apple = floor_obj(APPLE);
    EXPECT_EQ(dopickup(), 1);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(apple->place, OBJ_INVENT);
}

TEST_F(ObjectsTest, ACountTakesThatManyOffTheStack) {
    object *arrows = floor_obj(ARROW, 10);
    keys = {'y'};
    // A negative argument is a count: -4 splits the 10 arrows into 6 on the floor and 4 in a pack
    // entry of their own.
    EXPECT_EQ(pickup(-4), 1);
    EXPECT_EQ(arrows->quantity, 6);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->quantity, 4);
}

TEST_F(ObjectsTest, TheTraditionalClassQuestionThenOneQuestionAnObject) {
    object *apple = floor_obj(APPLE);
    object *dagger = floor_obj(DAGGER);
    object *arrows = floor_obj(ARROW, 6);
    // The answer ')' limits the pickup to weapons, so the apple is passed over without a question
    // and two questions are asked, not three.
    lines = {")"};
    // the pile is arrows, dagger, apple: 'y' to the arrows with a count, 'n' to the dagger
    keys = {'#', 'n'};
    yn_number = 2;
    // '#' counts come through the port's count reading; the fake hands over yn_number
    EXPECT_EQ(dopickup(), 1);
    EXPECT_TRUE(told("ここにはいくつかものがある．"));
    ASSERT_FALSE(prompts.empty());
    EXPECT_NE(prompts[0].find("どの種類のものを拾いますか？["), std::string::npos);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find("を拾いますか？"), std::string::npos);
    EXPECT_EQ(arrows->quantity, 4);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->quantity, 2);
}

TEST_F(ObjectsTest, AutomaticPickupTakesTheClassesAskedFor) {
    flags.autopickup = 1;
    // pickup_types is a string of class codes ended by '\0'. The argument 1 makes the pickup
    // automatic, so this list decides what is taken.
    flags.pickup_types[0] = COIN_CLASS;
    flags.pickup_types[1] = '\0';
    object *apple = floor_obj(APPLE);
    floor_obj(GOLD_PIECE, 7);
    EXPECT_EQ(pickup(1), 1);
    EXPECT_EQ(u.gold, 7);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    // what stays is told
    EXPECT_TRUE(told("をみつけた．"));
}

TEST_F(ObjectsTest, AutomaticPickupOffOnlyTellsWhatLiesThere) {
    object *apple = floor_obj(APPLE);
    EXPECT_EQ(pickup(1), 0);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    EXPECT_TRUE(told(std::string(doname(apple)) + "をみつけた．"));
}

TEST_F(ObjectsTest, AutomaticPickupOnWaterTakesNothing) {
    flags.autopickup = 1;
    object *apple = floor_obj(APPLE);
    // On water the automatic call takes nothing and tells nothing, whereas on dry floor with
    // autopickup off it still reports the apple.
    level.cells[u.x][u.y].terrain = TER_POOL;
    EXPECT_EQ(pickup(1), 0);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    EXPECT_TRUE(messages.empty()) << test_support::listing(messages);
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, TheScrollOfScareMonsterOnItsWayToDust) {
    struct row {
        const char *what;
        bool blessed, cursed;
        int enchantment;
        bool taken;
        int enchantment_after;
    };
    // The enchantment marks an earlier pickup: a fresh scroll goes from 0 to 1 when taken, and one
    // already at 1 turns to dust. A blessed scroll loses its blessing instead and stays at 0, so
    // it is then like a fresh one.
    const row rows[] = {
        {"blessed: becomes uncursed", true, false, 0, true, 0},
        {"fresh: marked", false, false, 0, true, 1},
        {"marked: dust", false, false, 1, false, 0},
        {"cursed: dust", false, true, 0, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        messages.clear();
        object *scroll = floor_obj(SCR_SCARE_MONSTER);
        scroll->blessed = r.blessed;
        scroll->cursed = r.cursed;
        scroll->enchantment = static_cast<int8_t>(r.enchantment);
        discover_object(SCR_SCARE_MONSTER, true, false); // no naming question
        keys = {'y'};
        EXPECT_EQ(dopickup(), 1);
        if (r.taken) {
            ASSERT_EQ(invent, scroll);
            EXPECT_FALSE(scroll->blessed);
            EXPECT_EQ(scroll->enchantment, r.enchantment_after);
            // The scroll leaves the pack again because the later rows expect invent to hold their
            // own scroll or nothing.
            extract_nobj(scroll, &invent);
            dealloc_obj(scroll);
        } else {
            EXPECT_TRUE(told("その巻物はあなたが拾い上げると塵となってしまった．"));
            EXPECT_TRUE(pile().empty());
            EXPECT_EQ(invent, nullptr);
        }
    }
}

TEST_F(ObjectsTest, ACockatriceCorpseIsSafeInGloves) {
    object *gloves = addinv(make(LEATHER_GLOVES));
    setworn(gloves, WORN_GLOVES);
    object *corpse = floor_obj(CORPSE);
    corpse->species = PM_COCKATRICE;
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(corpse->place, OBJ_INVENT);
}

TEST_F(ObjectsTest, ACockatriceCorpseInBareHandsIsTheEnd) {
    object *corpse = floor_obj(CORPSE);
    corpse->species = PM_COCKATRICE;
    // EXPECT_EXIT runs the call in a child process that inherits the queued key, so the key is set
    // first and the test program outlives the hero.
    keys = {'y'};
    // the game ends as any game does, by the end of a game
    EXPECT_EXIT(dopickup(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// A golem that touches it becomes a stone golem instead of a statue, and takes the corpse.
TEST_F(ObjectsTest, AGolemTouchingACockatriceCorpseBecomesAStoneGolemAndTakesIt) {
    // This is asserted because a hero still in his own form would die of the touch and, with no
    // child process here, end the whole test program.
    ASSERT_TRUE(polymon(PM_FLESH_GOLEM));
    object *corpse = floor_obj(CORPSE);
    corpse->species = PM_COCKATRICE;
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(u.species_now, PM_STONE_GOLEM);
    EXPECT_EQ(corpse->place, OBJ_INVENT);
}

TEST_F(ObjectsTest, APitsEdgeIsOutOfReachAndItsBottomIsNot) {
    object *apple = floor_obj(APPLE);
    trap *pit = maketrap(u.x, u.y, PIT);
    pit->seen = 1;
    EXPECT_EQ(dopickup(), 0);
    EXPECT_TRUE(told("あなたは落し穴の底に手が届かなかった．"));
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    // Until now the hero counted as standing at the edge, and the call gave up before using a key.
    // A nonzero trap_time with trap_kind 1 puts him at the bottom.
    u.trap_time = 3;
    u.trap_kind = 1; // in the pit
    keys = {'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(apple->place, OBJ_INVENT);
    u.trap_time = 0;
    deltrap(pit);
}

TEST_F(ObjectsTest, AHeavyLoadAsksBeforeBurdeningTheHero) {
    object *load = addinv(make(LARGE_BOX));
    // The load is 5 under the capacity and the dagger's 10 brings it to 5 over. The first key
    // accepts the dagger, the second answers the question about the burden.
    load->total_weight = static_cast<uint32_t>(weight_cap() - 5);
    object *dagger = floor_obj(DAGGER); // weight 10
    keys = {'y', 'n'};
    EXPECT_EQ(dopickup(), 1);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[1].find("を持ったら少しふらついた．続けますか？"), std::string::npos);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    keys = {'y', 'y'};
    EXPECT_EQ(dopickup(), 1);
    EXPECT_EQ(dagger->place, OBJ_INVENT);
}

TEST_F(ObjectsTest, QueryObjlistAutoselectsTheOnlyCandidate) {
    object *apple = floor_obj(APPLE);
    floor_obj(DAGGER);
    val_for_n_or_more = 1;
    menu_pick *picks = nullptr;
    // The filter lets one of the two objects through, so AUTOSELECT_SINGLE fills picks without a
    // menu. The array is on the heap and the caller frees it.
    int n = query_objlist("x", level.object_grid[u.x][u.y], BY_NEXTHERE | AUTOSELECT_SINGLE, &picks,
                          PICK_ONE, [](object *o) { return o->kind == APPLE; });
    ASSERT_EQ(n, 1);
    EXPECT_EQ(picks[0].item.a_void, apple);
    EXPECT_EQ(picks[0].count, 1);
    EXPECT_TRUE(menus.empty());
    std::free(picks);
    EXPECT_EQ(query_objlist("x", level.object_grid[u.x][u.y], BY_NEXTHERE | SIGNAL_NOMENU, &picks,
                            PICK_ONE, [](object *) { return false; }),
              -1);
}

TEST_F(ObjectsTest, SafeQbufTakesTheFirstTextThatFits) {
    std::string long_name(120, 'x');
    // The texts are tried in order: a first one that fits wins, the 120-byte name gives way to the
    // second, and when both are too long the third is used.
    EXPECT_STREQ(safe_qbuf("", 17, "短い名前", "b", "c"), "短い名前");
    EXPECT_STREQ(safe_qbuf("", 17, long_name.c_str(), "短剣", "これ"), "短剣");
    EXPECT_STREQ(safe_qbuf("", 17, long_name.c_str(), long_name.c_str(), "これ"), "これ");
}

TEST_F(ObjectsTest, TheBurdenMessagesFollowTheLoad) {
    (void)encumber_msg(); // settle the last load
    object *load = addinv(make(LARGE_BOX));
    // encumber_msg() reports a change since its last call, which is why the load was settled
    // first. 10 over the capacity gives SLT_ENCUMBER, and a load of 1 then gives the message of
    // relief.
    load->total_weight = static_cast<uint32_t>(weight_cap() + 10);
    messages.clear();
    EXPECT_EQ(encumber_msg(), SLT_ENCUMBER);
    EXPECT_TRUE(told("あなたの動きは荷物のために少し遅くなった．"));
    load->total_weight = 1;
    messages.clear();
    EXPECT_EQ(encumber_msg(), UNENCUMBERED);
    EXPECT_TRUE(told("あなたの動きは楽になった．"));
}

} // namespace
} // namespace objtest
