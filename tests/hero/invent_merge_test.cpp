// Stacking: the merge predicate over its rules, the merge itself, and merge prediction.
#include "display/getpos.h"
#include "magic/eat.h"
#include "magic/wield.h"
#include "tests/hero/invent_fixture.h"

#include <functional>

#include "core/role.h"
#include "monsters/monst.h"

namespace invtest {
namespace {

// Five arrows join the ten: addinv returns the old stack, and count and weight are both sums. The
// arrows with enchantment 2 differ, so addinv returns the very object it was given, under the next
// letter.
TEST_F(PackTest, LikeArrowsStackInThePackAndUnlikeOnesDoNot) {
    object *a = addinv(make(ARROW, 10));
    uint32_t wt = a->total_weight;
    object *more = make(ARROW, 5);
    // Read before addinv, because the newcomer is absorbed there and must not be looked at
    // afterwards.
    uint32_t more_wt = more->total_weight;
    object *result = addinv(more);
    EXPECT_EQ(result, a);
    EXPECT_EQ(a->quantity, 15);
    EXPECT_EQ(a->total_weight, wt + more_wt);
    EXPECT_EQ(pack_size(), 1);

    object *sharp = make(ARROW, 3);
    sharp->enchantment = 2;
    EXPECT_EQ(addinv(sharp), sharp);
    EXPECT_EQ(pack_size(), 2);
    EXPECT_EQ(sharp->letter, 'b');
}

// Each row changes a pair of otherwise identical objects; `merges` is the expected verdict.
struct merge_case {
    const char *what;
    int kind;
    // Applied to two objects of the same kind before they are compared. A row may change one of
    // them or both, so it can test a difference or a state that they share.
    std::function<void(object *stack, object *newcomer)> change;
    bool merges;
};

// Each row is judged by mergable alone; no stack is really joined. The candle and torch rows show
// that ages are compared in steps and not by distance: 39 and 40 stay apart although they differ
// by 1, while 40 and 59 join although they differ by 19.
TEST_F(PackTest, TheMergeRulesTable) {
    const merge_case cases[] = {
        {"identical daggers", DAGGER, [](object *, object *) {}, true},
        {"one cursed", DAGGER, [](object *, object *b) { b->cursed = 1; }, false},
        {"blessing known on one (a fighter)", DAGGER,
         [](object *a, object *b) {
             // Both daggers are blessed, and the hero merely does not know it of one. That is
             // enough to keep them apart here; the priest test below takes the same pair and
             // expects them to stack.
             a->blessed = b->blessed = 1;
             b->bless_known = 0;
         },
         false},
        {"different erosion", DAGGER, [](object *, object *b) { b->erosion = 1; }, false},
        {"one proofed weapon", DAGGER, [](object *, object *b) { b->proofed = 1; }, false},
        {"one unpaid", DAGGER, [](object *, object *b) { b->unpaid = 1; }, false},
        {"one greased", DAGGER, [](object *, object *b) { b->greased = 1; }, false},
        {"different artifact", DAGGER, [](object *, object *b) { b->artifact = 1; }, false},
        {"candle ages 39 and 40", WAX_CANDLE,
         [](object *a, object *b) {
             a->age = 39;
             b->age = 40;
         },
         false},
        {"candle ages 40 and 59", WAX_CANDLE,
         [](object *a, object *b) {
             a->age = 40;
             b->age = 59;
         },
         true},
        {"torch ages 39 and 40", TORCH,
         [](object *a, object *b) {
             a->age = 39;
             b->age = 40;
         },
         false},
        {"torch ages 40 and 59", TORCH,
         [](object *a, object *b) {
             a->age = 40;
             b->age = 59;
         },
         true},
        {"two lit torches", TORCH, [](object *a, object *b) { a->lit = b->lit = 1; }, false},
        {"magic candle ages 40 and 59", MAGIC_CANDLE,
         [](object *a, object *b) {
             a->age = 40;
             b->age = 59;
         },
         true},
        {"identical orcish spears", ORCISH_SPEAR, [](object *, object *) {}, true},
        {"lit potion of oil", POT_OIL, [](object *a, object *b) { a->lit = b->lit = 1; }, false},
        {"corpses of two species", CORPSE,
         [](object *a, object *b) {
             a->species = PM_LICHEN;
             b->species = PM_TROLL;
         },
         false},
        {"timed troll corpses", CORPSE,
         [](object *a, object *b) {
             a->species = b->species = PM_TROLL;
             // Only one of the two troll corpses gets the timer here, whereas the lichen row gives
             // one to each.
             a->timer_count = 1;
         },
         false},
        {"timed lichen corpses", CORPSE,
         [](object *a, object *b) {
             a->species = b->species = PM_LICHEN;
             a->timer_count = b->timer_count = 1;
         },
         true},
        {"timed eggs", EGG,
         [](object *a, object *b) {
             a->species = b->species = PM_LICHEN;
             // The timer is on the newcomer this time; in the troll row it is on the stack.
             b->timer_count = 1;
         },
         false},
        {"different eaten food", FOOD_RATION, [](object *, object *b) { b->eaten = 100; }, false},
        {"long swords never stack", LONG_SWORD, [](object *, object *) {}, false},
    };
    for (const merge_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *a = make(c.kind);
        object *b = make(c.kind);
        // Corpses and eggs must not differ in species by chance. The reset comes before the row's
        // change, which may then set a species of its own.
        a->species = b->species = -1;
        c.change(a, b);
        EXPECT_EQ(mergable(a, b), c.merges);
        // mergable only answers and consumes nothing, so both objects are still there to be freed,
        // even after a true verdict.
        dealloc_obj(a);
        dealloc_obj(b);
    }
}

TEST_F(PackTest, APriestIgnoresWhetherTheBlessingIsKnown) {
    // Taking the priest's role is the only difference from the row "blessing known on one (a
    // fighter)" in the table above.
    urole = roles[R_PRIEST];
    object *a = make(DAGGER);
    object *b = make(DAGGER);
    a->blessed = b->blessed = 1;
    b->bless_known = 0;
    EXPECT_TRUE(mergable(a, b));
    dealloc_obj(a);
    dealloc_obj(b);
}

// Three candles of age 40 and one of 59 give 179 / 4, which whole-number division makes 44. The
// ages are a pair that the table above allows to stack; otherwise there would be no mean to check.
TEST_F(PackTest, MergedCandlesTakeTheWeightedMeanAge) {
    object *stack = addinv(make(WAX_CANDLE, 3));
    stack->age = 40;
    object *newcomer = make(WAX_CANDLE, 1);
    // Set before addinv, since the ages decide there whether the candles join at all.
    newcomer->age = 59;
    object *result = addinv(newcomer);
    ASSERT_EQ(result, stack);
    EXPECT_EQ(stack->quantity, 4);
    EXPECT_EQ(stack->age, (40 * 3 + 59) / 4);
}

// One side without a name does not keep daggers apart. The name must survive in the joined stack
// whichever object is left, so the checks go through the pointer that addinv returned.
TEST_F(PackTest, NamedAndUnnamedDaggersStackUnderTheName) {
    object *plain = addinv(make(DAGGER, 2));
    object *named = oname(make(DAGGER), "Sting");
    object *result = addinv(named);
    ASSERT_EQ(pack_size(), 1);
    EXPECT_EQ(result->quantity, 3);
    ASSERT_NE(obj_name(result), nullptr);
    EXPECT_STREQ(obj_name(result), "Sting");
    (void)plain;
}

// Unlike the daggers above, corpses need the name to match. Both orders are asked, because the
// named corpse may be the stack or the newcomer.
TEST_F(PackTest, NamedAndUnnamedCorpsesStayApart) {
    object *a = make(CORPSE);
    a->species = PM_LICHEN;
    // The pointer returned by oname is the one kept, and the species is set through it.
    object *b = oname(make(CORPSE), "Fred");
    b->species = PM_LICHEN;
    EXPECT_FALSE(mergable(a, b));
    EXPECT_FALSE(mergable(b, a));
    dealloc_obj(a);
    dealloc_obj(b);
}

// A kept_from_merging object works for as long as its scope lasts. While it lives, the named pill
// joins no stack from either side; at the closing brace the two are mergable again, as they were
// at the start.
TEST_F(PackTest, AnObjectKeptFromMergingJoinsNoStackUntilTheKeepingEnds) {
    object *stack = addinv(oname(make(PILL, 2), "Gorgonzola"));
    object *like = oname(make(PILL), "Gorgonzola");
    ASSERT_TRUE(mergable(stack, like));
    {
        const kept_from_merging apart(like);
        EXPECT_FALSE(mergable(stack, like));
        EXPECT_FALSE(mergable(like, stack));
        {
            // Ending this inner keeping must bring back the outer one and not lift both.
            const kept_from_merging inner(stack); // a keeping within another
            EXPECT_FALSE(mergable(stack, like));
        }
        EXPECT_FALSE(mergable(like, stack)) << "the outer keeping holds again";
        // addinv would normally join the pill to the stack. During the keeping it must return the
        // pill itself, which makes a second entry in the pack.
        EXPECT_EQ(addinv(like), like) << "it takes a letter of its own";
        EXPECT_EQ(pack_size(), 2);
        EXPECT_EQ(like->extra_length, 0) << "nothing of it was changed for the keeping";
        EXPECT_STREQ(obj_name(like), "Gorgonzola");
    }
    EXPECT_TRUE(mergable(stack, like));
}

TEST_F(PackTest, ABegunPieceOfANamedStackComesBackApartAndTheStackKeepsItsName) {
    // a pill has no nutrition to eat away: the piece and the stack differ in nothing the checks
    // of food compare, and the names are compared where they lie (the sanitizer build stops a
    // read past the piece)
    struct row {
        const char *what;
        int kind;
        int32_t quantity;
        const char *name;
    } rows[] = {
        {"three named pills", PILL, 3, "Gorgonzola"},
        {"two named pills", PILL, 2, "Gorgonzola"},
        {"three pills", PILL, 3, nullptr},
        {"three named corpses", CORPSE, 3, "Gorgonzola"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Each row builds one stack, and touchfood then splits a single piece off it. From three,
        // two stay behind; from two, one stays. The piece is also in the pack, so there are two
        // entries each time.
        object *food = make(r.kind, r.quantity);
        if (r.kind == CORPSE) {
            food->species = PM_NEWT;
            // The species was changed after the corpses were made, so the weight is worked out
            // again to match it.
            food->total_weight = static_cast<uint32_t>(weight(food));
        }
        if (r.name) {
            food = oname(food, r.name);
        }
        object *stack = addinv(food);
        // Remembered to show that the remaining stack keeps its letter and that the piece is the
        // one given a new one.
        const char letter = stack->letter;
        object *piece = touchfood(stack);
        ASSERT_NE(piece, stack);
        EXPECT_EQ(piece->quantity, 1);
        EXPECT_EQ(piece->place, OBJ_INVENT);
        EXPECT_EQ(stack->quantity, r.quantity - 1);
        EXPECT_EQ(stack->letter, letter);
        EXPECT_EQ(pack_size(), 2) << "the piece has a letter of its own";
        EXPECT_EQ(piece->extra_length, 0);
        if (r.name) {
            EXPECT_STREQ(obj_name(stack), r.name);
            EXPECT_STREQ(obj_name(piece), r.name);
        }
        // Both are used up so that the next row starts with an empty pack; otherwise its count of
        // two entries would be wrong.
        useupall(piece);
        useupall(stack);
    }
}

// Two stacks in different slots become one, and the hand wins over the quiver: the joined 5
// daggers carry the weapon bit alone, and uquiver is emptied.
TEST_F(PackTest, AWieldedAndAQuiveredStackMergeWielded) {
    object *wielded = addinv(make(DAGGER, 2));
    setuwep(wielded);
    object *quivered = make(DAGGER, 3);
    quivered->letter = 'q';
    // put it in the pack by hand so both stacks exist side by side
    quivered->next = invent;
    invent = quivered;
    quivered->place = OBJ_INVENT;
    setuqwep(quivered);
    // merged takes the addresses of these pointers and sets the newcomer's to null once it is
    // absorbed, so copies are passed and the quivered pointer is not read again.
    object *stack = wielded;
    object *newcomer = quivered;
    ASSERT_EQ(merged(&stack, &newcomer), 1);
    EXPECT_EQ(newcomer, nullptr);
    EXPECT_EQ(uwep, wielded);
    EXPECT_EQ(uquiver, nullptr);
    EXPECT_EQ(wielded->quantity, 5);
    EXPECT_EQ(static_cast<uint32_t>(wielded->worn_mask), WORN_WEAPON);
}

TEST_F(PackTest, AnAlternateWeaponMergedWithAQuiverStaysAlternate) {
    object *swap = addinv(make(DAGGER, 2));
    setuswapwep(swap);
    object *quivered = make(DAGGER, 3);
    quivered->next = invent;
    invent = quivered;
    quivered->place = OBJ_INVENT;
    quivered->letter = 'q';
    setuqwep(quivered);
    // The quivered stack is the one that survives here, yet it ends up as the alternate weapon.
    // The slot is settled by rank and not by which object absorbs the other, so uswapwep has to
    // move to the surviving object.
    object *stack = quivered;
    object *newcomer = swap;
    ASSERT_EQ(merged(&stack, &newcomer), 1);
    EXPECT_EQ(uswapwep, quivered);
    EXPECT_EQ(uquiver, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(quivered->worn_mask), WORN_ALTERNATE_WEAPON);
}

// merge_choice names the stack an object would join without joining it. For a second scroll of
// this kind it gives null although a like one is carried. For the arrows it gives the stack of 4,
// which stays at 4 while the 2 new ones stay free.
TEST_F(PackTest, MergeChoiceNeverPredictsScareMonsterAndMovesNothing) {
    object *scroll = addinv(make(SCR_SCARE_MONSTER));
    object *other = make(SCR_SCARE_MONSTER);
    EXPECT_EQ(merge_choice(invent, other), nullptr);
    object *arrows = addinv(make(ARROW, 4));
    object *more = make(ARROW, 2);
    EXPECT_EQ(merge_choice(invent, more), arrows);
    EXPECT_EQ(arrows->quantity, 4);
    EXPECT_EQ(more->place, OBJ_FREE);
    // Neither object was taken into the pack, so both are still the test's to free.
    dealloc_obj(other);
    dealloc_obj(more);
    (void)scroll;
}

// The direction is the reverse of addinv: the object passed in survives and takes the older pile
// into itself, so 1 becomes 7. The old arrows must also leave the square, which makes fresh the
// head of the pile with nothing beneath it.
TEST_F(PackTest, StackobjJoinsTheFloorPileIntoTheGivenObject) {
    object *old = make(ARROW, 6);
    place_object(old, 4, 4);
    object *fresh = make(ARROW, 1);
    place_object(fresh, 4, 4);
    stackobj(fresh);
    EXPECT_EQ(fresh->quantity, 7);
    EXPECT_EQ(level.object_grid[4][4], fresh);
    EXPECT_EQ(fresh->link.next_here, nullptr);
}

} // namespace
} // namespace invtest
