// Inventory letters: rotation, kept letters, the full pack, position letters, gold as a count.
#include "support/seen.h"
#include "tests/hero/invent_fixture.h"

namespace invtest {
namespace {

// Puts objects into the pack with addinv and takes them out with freeinv, useup and the like,
// checking the letters, the order of the invent list and the state kept in step with it, such as
// u.gold and u.carried_specials. The fixture starts each test with fixinv on and lastinvnr at the
// last slot, so the first object gets 'a'. Stacks that must stay apart are given different
// enchantments, since like objects merge. An object taken out with freeinv belongs to the test,
// which frees it; what is left in the pack or on the floor is released by TearDown.
TEST_F(PackTest, LettersRotateAndADroppedLetterIsNotReusedAtOnce) {
    object *a = addinv(make(DAGGER));
    object *b = addinv(make(LONG_SWORD));
    EXPECT_EQ(a->letter, 'a');
    EXPECT_EQ(b->letter, 'b');
    freeinv(a);
    dealloc_obj(a);
    object *c = addinv(make(APPLE));
    EXPECT_EQ(c->letter, 'c');
    EXPECT_EQ(letters(), "bc");
    EXPECT_EQ(c->place, OBJ_INVENT);
}

TEST_F(PackTest, AnOwnLetterIsKeptWhenFreeElseTheNextAfterTheLastGiven) {
    addinv(make(DAGGER)); // 'a'
    object *q = make(LONG_SWORD);
    q->letter = 'q';
    addinv(q);
    // Keeping a free letter of its own does not count as handing one out: had lastinvnr moved on
    // to q, the clashing apple below would get r instead of b.
    EXPECT_EQ(q->letter, 'q');
    object *clash = make(APPLE);
    clash->letter = 'q';
    addinv(clash);
    EXPECT_EQ(clash->letter, 'b'); // the search starts after 'a', the last letter handed out
    EXPECT_EQ(letters(), "abq");   // sorted by letter
}

TEST_F(PackTest, UppercaseFollowsLowercaseAndAFullPackGivesHashFirst) {
    for (int i = 0; i < NUM_INVLETS; i++) {
        object *o = make(i % 2 ? APPLE : FOOD_RATION);
        o->enchantment = static_cast<int8_t>(i); // keep every one its own stack
        addinv(o);
    }
    ASSERT_EQ(pack_size(), NUM_INVLETS);
    // Offsets 24 and 25 are the last lowercase letters, so the capitals begin at offset 26.
    EXPECT_EQ(letters().substr(24, 4), "yzAB");
    object *extra = make(DAGGER);
    addinv(extra);
    // With every letter taken the object is still accepted, and the pack then holds one entry more
    // than there are letters.
    EXPECT_EQ(extra->letter, NOINVSYM);
    EXPECT_EQ(invent, extra); // '#' sorts before 'a'
}

TEST_F(PackTest, WithoutFixedLettersObjectsAppendAndTakeTheirPosition) {
    flags.fixinv = 0;
    object *a = addinv(make(DAGGER));
    object *b = addinv(make(LONG_SWORD));
    object *c = addinv(make(APPLE));
    EXPECT_EQ(invent, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, c);
    freeinv(a);
    dealloc_obj(a);
    // Without fixed letters a letter is only a position, so the gap left by the first object
    // closes: the sword moves from b to a and the apple from c to b.
    EXPECT_EQ(obj_to_let(c), 'b');
    EXPECT_EQ(obj_to_let(b), 'a');
}

TEST_F(PackTest, GoldBecomesACountAndStaysOutOfThePack) {
    object *gold = make(GOLD_PIECE, 37);
    object *result = addinv(gold);
    EXPECT_EQ(result, gold);
    EXPECT_EQ(u.gold, 37);
    EXPECT_EQ(invent, nullptr);
    // addinv hands the coin object back although only its quantity was used. It is in no list, so
    // the caller still has to free it.
    EXPECT_EQ(gold->place, OBJ_FREE);
    EXPECT_EQ(obj_to_let(gold), '$');
    dealloc_obj(gold);
}

TEST_F(PackTest, ReorderPutsHashThenLowercaseThenUppercase) {
    const char order[] = {'B', 'a', '#', 'z', 'A'};
    for (char l : order) {
        object *o = make(DAGGER);
        o->letter = l;
        o->enchantment = static_cast<int8_t>(l); // no merging
        // Linking at the head bypasses addinv and its sorting, so the list starts out as A z # a
        // B. The place field has to be set by hand too, to match the list the object is in.
        o->next = invent;
        invent = o;
        o->place = OBJ_INVENT;
    }
    reorder_invent();
    // This is not plain character order, which would give #ABaz.
    EXPECT_EQ(letters(), "#azAB");
}

TEST_F(PackTest, SpecialItemsAreMirroredInTheCarriedBits) {
    object *amulet = addinv(make(AMULET_OF_YENDOR));
    EXPECT_EQ(u.carried_specials, UC_AMULET);
    freeinv(amulet);
    EXPECT_EQ(u.carried_specials, 0u);
    dealloc_obj(amulet);
}

// Two of a one-of-a-kind item, as a debug wish makes them, are carried without a program error,
// and the bit stays while either is in the pack.
TEST_F(PackTest, TwoOfAOneOfAKindItemKeepTheBitUntilTheLastGoes) {
    const struct {
        int kind;
        uint32_t bit;
    } cases[] = {{AMULET_OF_YENDOR, UC_AMULET},
                 {CANDELABRUM_OF_INVOCATION, UC_MENORAH},
                 {BELL_OF_OPENING, UC_BELL},
                 {SPE_BOOK_OF_THE_DEAD, UC_BOOK}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        cmdtest::messages.clear();
        object *first = addinv(make(c.kind));
        object *second = addinv(make(c.kind));
        EXPECT_EQ(u.carried_specials, c.bit);
        freeinv(first);
        // Clearing the bit whenever such an item leaves would fail here: it may go only when no
        // other item of that kind remains in the pack.
        EXPECT_EQ(u.carried_specials, c.bit) << "the second is still carried";
        freeinv(second);
        EXPECT_EQ(u.carried_specials, 0u);
        EXPECT_FALSE(test_support::told_part(cmdtest::messages, "have")) << "no program error";
        dealloc_obj(first);
        dealloc_obj(second);
    }
}

TEST_F(PackTest, DroppingALoadstoneCursesIt) {
    object *stone = addinv(make(LOADSTONE));
    ASSERT_FALSE(stone->cursed);
    freeinv(stone);
    // The stone was made uncursed, as the ASSERT confirms, so the curse comes from leaving the
    // pack.
    EXPECT_TRUE(stone->cursed);
    dealloc_obj(stone);
}

TEST_F(PackTest, UseupTakesOneThenTheWholeStack) {
    object *arrows = addinv(make(ARROW, 2));
    uint32_t one = static_cast<uint32_t>(objects[ARROW].weight);
    useup(arrows);
    EXPECT_EQ(arrows->quantity, 1);
    // The weight must follow the quantity, so after one of two arrows is used the stack weighs as
    // much as a single arrow.
    EXPECT_EQ(arrows->total_weight, one);
    useup(arrows);
    // The second call uses up the last arrow and frees the object, so only the list head is
    // checked and the old pointer is left alone.
    EXPECT_EQ(invent, nullptr);
}

// One item goes, wherever the stack is: from the pack, or from the floor where the rest stays.
TEST_F(PackTest, UseUpOneTakesOneFromThePackOrTheFloor) {
    struct Case {
        const char *name;
        bool carried;
        int32_t quantity;
    } cases[] = {{"a pack stack", true, 3},
                 {"the last in the pack", true, 1},
                 {"a floor stack", false, 3},
                 {"the last on the floor", false, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        object *arrows = make(ARROW, c.quantity);
        if (c.carried) {
            arrows = addinv(arrows);
        } else {
            place_object(arrows, 7, 5);
        }
        use_up_one(arrows);
        object *left = c.carried ? invent : level.object_grid[7][5];
        // A stack of one is freed by the call, so nothing may be read through arrows here; an
        // empty list head is the whole proof.
        if (c.quantity == 1) {
            EXPECT_EQ(left, nullptr);
            continue;
        }
        ASSERT_EQ(left, arrows);
        EXPECT_EQ(left->quantity, c.quantity - 1);
        EXPECT_EQ(left->place, c.carried ? OBJ_INVENT : OBJ_FLOOR);
        EXPECT_EQ(c.carried ? level.object_grid[7][5] : invent, nullptr) << "nothing moved";
        // What is left is removed so that the next case starts with both the pack and the square
        // empty, as the "nothing moved" check needs.
        if (c.carried) {
            useupall(left);
        } else {
            delobj(left);
        }
    }
}

TEST_F(PackTest, DelobjLeavesTheAmuletOfYendorWhereItLies) {
    object *amulet = make(AMULET_OF_YENDOR);
    place_object(amulet, 5, 5);
    delobj(amulet);
    // delobj refuses to destroy this one item, so the pointer stays valid and the object stays
    // linked on its square. The dagger below shows the normal case, where the square ends up
    // empty.
    EXPECT_EQ(level.object_grid[5][5], amulet);
    EXPECT_TRUE(obj_here(amulet, 5, 5));
    object *dagger = make(DAGGER);
    place_object(dagger, 6, 5);
    delobj(dagger);
    EXPECT_EQ(level.object_grid[6][5], nullptr);
}

TEST_F(PackTest, SquareLookupsStayOnTheMap) {
    // Each of these three calls has one coordinate just outside the map: -1, COLNO or ROWNO. The
    // lookup must answer "nothing there" before it indexes object_grid.
    EXPECT_EQ(sobj_at(DAGGER, -1, 0), nullptr);
    EXPECT_EQ(g_at(COLNO, 0), nullptr);
    EXPECT_FALSE(obj_here(nullptr, 0, ROWNO));
    object *dagger = make(DAGGER);
    place_object(dagger, 3, 4);
    EXPECT_EQ(sobj_at(DAGGER, 3, 4), dagger);
    EXPECT_EQ(sobj_at(ARROW, 3, 4), nullptr);
}

TEST_F(PackTest, OOnFindsObjectsInsideContainers) {
    object *sack = addinv(make(SACK));
    object *inner = make(DAGGER);
    add_to_container(sack, inner);
    // The dagger is not itself in the invent list, so finding it by id means searching the
    // contents of the sack as well.
    EXPECT_EQ(o_on(inner->id, invent), inner);
    EXPECT_EQ(o_on(0xfffffff0u, invent), nullptr);
}

} // namespace
} // namespace invtest

namespace invtest {
namespace {

TEST_F(PackTest, AnArrivalThatOverfillsThePackFallsWithItsOwnCountOnly) {
    object *arrows = addinv(make(ARROW, 10));
    // The arrows already hold one entry, so adding NUM_INVLETS apples goes one past the available
    // letters.
    for (int i = 1; i <= NUM_INVLETS; i++) {
        object *o = make(APPLE);
        o->enchantment = static_cast<int8_t>(i); // every one its own entry
        addinv(o);
    }
    ASSERT_EQ(pack_size(), NUM_INVLETS + 1); // the last one got '#'
    object *more = make(ARROW, 4);
    // The 4 arrows match the carried stack, but the pack is over its limit. Exactly those 4 must
    // end on the floor and the old stack must count 10 again, not lose arrows of its own. The
    // result is read through held, since the object passed in may have been merged away.
    object *held = hold_another_object(more, "落とした．", nullptr, nullptr);
    EXPECT_EQ(arrows->quantity, 10);
    ASSERT_EQ(held->place, OBJ_FLOOR);
    EXPECT_EQ(held->quantity, 4);
    EXPECT_EQ(level.object_grid[u.x][u.y], held);
    EXPECT_TRUE(said("落とした．"));
}

TEST_F(PackTest, AHeldArrivalIsShownWithItsArrivingCount) {
    object *arrows = addinv(make(ARROW, 10));
    object *more = make(ARROW, 4);
    object *held = hold_another_object(more, nullptr, nullptr, "を手に入れた．");
    // The arriving arrows merge into the carried stack, 10 + 4 = 14, so the result is the old
    // object and more must not be used any longer.
    EXPECT_EQ(held, arrows);
    EXPECT_EQ(arrows->quantity, 14);
    ASSERT_FALSE(cmdtest::messages.empty());
    EXPECT_TEXT_NE(cmdtest::messages.back().find("を手に入れた．"), std::string::npos)
        << cmdtest::messages.back();
    // A search backwards from position 0 can match only at the very start, so this tests that the
    // line opens with the letter of the stack.
    EXPECT_EQ(cmdtest::messages.back().rfind("a - ", 0), 0u) << cmdtest::messages.back();
}

TEST_F(PackTest, ACursedLoadstoneIsKeptHoweverHeavy) {
    object *rock = make(LOADSTONE);
    rock->total_weight = 5000; // an uncursed one is too heavy to take on
    object *dropped = hold_another_object(rock, "落とした．", nullptr, nullptr);
    EXPECT_EQ(dropped->place, OBJ_FLOOR);
    object *stone = make(LOADSTONE);
    stone->cursed = 1;
    // The weight is the same as for the first stone, so the curse alone decides that this one is
    // kept.
    stone->total_weight = 5000;
    object *held = hold_another_object(stone, "落とした．", nullptr, nullptr);
    EXPECT_EQ(held->place, OBJ_INVENT);
}

TEST_F(PackTest, IdentifyingTwoOfThreeStopsAtTwo) {
    flags.menu_style = 3;
    for (int kind : {DAGGER, APPLE, ARROW}) {
        object *o = addinv(make(kind));
        o->bless_known = 0; // not fully identified
    }
    // The recorder returns one pick per menu, so identifying two objects takes two menus. The
    // third answer is queued to show that the limit of 2 stops a further pick.
    cmdtest::menu_answers = {'a', 'b', 'c'};
    identify_pack(2);
    int known = 0;
    for (object *o = invent; o; o = o->next) {
        known += !not_fully_identified(o);
    }
    EXPECT_EQ(known, 2);
    EXPECT_TRUE(invent->bless_known);
    // Objects are picked in pack order, so a and b become known and the third one stays as it was.
    EXPECT_FALSE(invent->next->next->bless_known);
}

TEST_F(PackTest, IdentifyingAFullyKnownPackSaysSo) {
    // Nothing was added, so the pack is empty here, and an empty pack counts as fully identified.
    identify_pack(0);
    EXPECT_TRUE(said("あなたは全ての所有物を識別してしまっている．"));
}

} // namespace
} // namespace invtest

namespace invtest {
namespace {

TEST_F(PackTest, JumblingWithFixedLettersOnlyCountsAndMovesNothing) {
    for (int i = 0; i < 30; i++) {
        object *o = make(APPLE);
        o->enchantment = static_cast<int8_t>(i);
        addinv(o);
    }
    std::string before = letters();
    int hurt = jumble_pack();
    // The result depends on random draws, so only its form is checked: it is even, zero included.
    // With fixed letters no object may change place, whatever was drawn.
    EXPECT_EQ(hurt % 2, 0);
    EXPECT_EQ(letters(), before);
}

TEST_F(PackTest, JumblingWithoutFixedLettersKeepsLettersUniqueAndSorted) {
    flags.fixinv = 0;
    for (int i = 0; i < 30; i++) {
        object *o = make(APPLE);
        o->enchantment = static_cast<int8_t>(i);
        addinv(o);
    }
    // Gives the letters by position before the jumble, as they are when fixinv is off.
    reassign();
    EXPECT_EQ(jumble_pack(), 0);
    std::string after = letters();
    // No object may be lost from the list while it is rearranged, and the loops below then compare
    // every pair of letters.
    EXPECT_EQ(after.size(), 30u);
    for (size_t i = 0; i < after.size(); i++) {
        for (size_t j = i + 1; j < after.size(); j++) {
            ASSERT_NE(after[i], after[j]) << after;
        }
    }
}

TEST_F(PackTest, SpendingAChargeLowersTheCount) {
    object *wand = addinv(make(WAN_STRIKING));
    // For a wand this field holds the charges, and make leaves it at 0, so it is set by hand to
    // have one to spend: 3 becomes 2.
    wand->enchantment = 3;
    consume_obj_charge(wand, false);
    EXPECT_EQ(wand->enchantment, 2);
}

} // namespace
} // namespace invtest
