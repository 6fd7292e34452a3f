// An object handed to a routine that may merge it into a stack: what the caller holds afterwards
// is the stack it joined, never the record merged away. A stack without a name that takes the
// newcomer's name is itself made anew, so the old stack is gone too; the sanitizer build sees
// any read of either.
#include <cstring>

#include "core/hero.h"
#include "display/getpos.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/steal.h"
#include "society/shk.h"
#include "terrain/dothrow.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

constexpr const char *kName = "ひかり";

class MergeIntoStackTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    void TearDown() override {
        setuwep(nullptr);
        u.props[prop::fumbling].intrinsic = 0;
        free_monster_kits();
        free_pack_and_floor();
        MonsterTest::TearDown();
    }

    // Two like daggers, free: the first without a name, the second named, so that the second
    // joins the first and the first takes its name.
    static std::pair<object *, object *> plain_and_named() {
        object *plain = mksobj(DAGGER, false, false);
        plain->cursed = plain->blessed = 0;
        plain->enchantment = 0;
        plain->look_known = 1; // as the hero sees what arrives, or lands at his feet
        plain->quantity = 2;
        object *named = splitobj(plain, 1);
        named = oname(named, kName);
        return {plain, named};
    }

    static bool named_so(object *o) {
        const char *name = obj_name(o);
        return name && std::strcmp(name, kName) == 0;
    }

    static int objects_at(int x, int y) {
        int n = 0;
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            n++;
        }
        return n;
    }
};

TEST_F(MergeIntoStackTest, AMonstersWieldedStackThatTakesTheNewcomersNameIsStillWielded) {
    struct take_case {
        const char *what;
        int (*take)(monster *, object *, object **);
    } cases[] = {
        {"picked up", [](monster *m, object *o, object **held) { return mpickobj(m, o, held); }},
        {"put in its pack",
         [](monster *m, object *o, object **held) { return add_to_minv(m, o, held); }},
    };
    for (const take_case &c : cases) {
        SCOPED_TRACE(c.what);
        // the hero wields a sword of his own, which a monster's object must never touch
        object *sword = addinv(mksobj(LONG_SWORD, false, false));
        setuwep(sword);
        monster *dwarf = put(PM_DWARF, 14, 5);
        ASSERT_NE(dwarf, nullptr);
        auto [plain, named] = plain_and_named();
        ASSERT_EQ(mpickobj(dwarf, plain), 0);
        dwarf->wielded = plain;
        plain->worn_mask = static_cast<int32_t>(WORN_WEAPON);
        object *held = nullptr;
        EXPECT_EQ(c.take(dwarf, named, &held), 1);
        ASSERT_NE(dwarf->wielded, nullptr);
        EXPECT_EQ(dwarf->wielded, dwarf->inventory);
        EXPECT_EQ(held, dwarf->wielded);
        EXPECT_EQ(dwarf->wielded->quantity, 2);
        EXPECT_EQ(dwarf->wielded->worn_mask, static_cast<int32_t>(WORN_WEAPON));
        EXPECT_EQ(dwarf->wielded->link.carrier, dwarf);
        EXPECT_TRUE(named_so(dwarf->wielded));
        EXPECT_EQ(uwep, sword) << "the hero's weapon slot took the monster's dagger";
        EXPECT_EQ(sword->worn_mask & WORN_WEAPON, static_cast<int32_t>(WORN_WEAPON));
        setuwep(nullptr);
        freeinv(sword);
        dealloc_obj(sword);
        free_monster_kits();
        dwarf->wielded = nullptr;
        mongone(dwarf);
        dmonsfree();
    }
}

TEST_F(MergeIntoStackTest, WhatAMonsterTakesIsTheObjectOrTheStackItJoined) {
    monster *dwarf = put(PM_DWARF, 14, 5);
    ASSERT_NE(dwarf, nullptr);
    object *plain = mksobj(DAGGER, false, false);
    plain->quantity = 2;
    object *like = splitobj(plain, 1);
    object *held = like; // anything but null, to see it set
    object *gold = mksobj(GOLD_PIECE, false, false);
    gold->quantity = 7;
    EXPECT_EQ(mpickobj(dwarf, gold, &held), 1);
    EXPECT_EQ(held, nullptr) << "gold goes to the purse";
    EXPECT_EQ(dwarf->gold, 7);
    EXPECT_EQ(mpickobj(dwarf, plain, &held), 0);
    EXPECT_EQ(held, plain);
    EXPECT_EQ(mpickobj(dwarf, like, &held), 1);
    EXPECT_EQ(held, plain);
    EXPECT_EQ(plain->quantity, 2);
}

TEST_F(MergeIntoStackTest, AnObjectLaidOnANamedStackIsTheStackItJoined) {
    struct lay_case {
        const char *what;
        object *(*lay)(object *);
    } cases[] = {
        {"stacked where it lies",
         [](object *o) {
             place_object(o, u.x, u.y);
             return stackobj(o);
         }},
        {"dropped at the hero's feet", [](object *o) { return dropy(o); }},
    };
    for (const lay_case &c : cases) {
        SCOPED_TRACE(c.what);
        auto [plain, named] = plain_and_named();
        place_object(named, u.x, u.y);
        object *laid = c.lay(plain);
        ASSERT_NE(laid, nullptr);
        EXPECT_EQ(laid, level.object_grid[u.x][u.y]);
        EXPECT_EQ(objects_at(u.x, u.y), 1);
        EXPECT_EQ(laid->quantity, 2);
        EXPECT_TRUE(named_so(laid));
        obj_extract_self(laid);
        dealloc_obj(laid);
    }
}

TEST_F(MergeIntoStackTest, AThrownObjectThatHitsTheFloorAndJoinsAStackThereBreaksNothingAfter) {
    auto [plain, named] = plain_and_named();
    place_object(named, u.x, u.y);
    hitfloor(plain);
    EXPECT_EQ(objects_at(u.x, u.y), 1);
    ASSERT_NE(level.object_grid[u.x][u.y], nullptr);
    EXPECT_EQ(level.object_grid[u.x][u.y]->quantity, 2);
}

TEST_F(MergeIntoStackTest, AnArrivalIsTheStackItJoinedHeldOrFallen) {
    // fumbling, the arrival falls at his feet and joins the named stack there, and is gone
    u.props[prop::fumbling].intrinsic = 50;
    auto [plain, named] = plain_and_named();
    place_object(named, u.x, u.y);
    told().clear();
    object *fallen = hold_another_object(plain, "%sを落した！", "短剣", nullptr);
    EXPECT_TRUE(was_told("短剣を落した！"));
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(objects_at(u.x, u.y), 1);
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen, level.object_grid[u.x][u.y]);
    EXPECT_EQ(fallen->place, OBJ_FLOOR);
    EXPECT_EQ(fallen->quantity, 2);
    EXPECT_TRUE(named_so(fallen));
    // held, it is the stack of the pack it joined
    u.props[prop::fumbling].intrinsic = 0;
    auto [again, again_named] = plain_and_named();
    object *kept = addinv(again);
    object *arrived = hold_another_object(again_named, nullptr, nullptr, nullptr);
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived, invent);
    EXPECT_EQ(arrived->quantity, 2);
    EXPECT_TRUE(named_so(arrived));
    (void)kept;
}

TEST_F(MergeIntoStackTest, StacksOfThePackMergedAgainReadNothingMergedAway) {
    // two like daggers left apart in the pack, the first without a name: the pass that merges
    // the pack after stone to flesh takes the name onto the first, a new record
    auto [plain, named] = plain_and_named();
    plain->place = named->place = OBJ_INVENT;
    plain->letter = 'a';
    named->letter = 'b';
    plain->next = named;
    named->next = nullptr;
    invent = plain;
    object *spell = mksobj(SPE_STONE_TO_FLESH, false, false);
    (void)zapyourself(spell, true);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->next, nullptr);
    EXPECT_EQ(invent->quantity, 2);
    EXPECT_TRUE(named_so(invent));
    obfree(spell, nullptr);
}

} // namespace
} // namespace monster_test
