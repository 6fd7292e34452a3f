// The apply command on a level built by hand: the load it refuses, objects of no use, the
// handlers still to come that take no turn, and the classes the prompt offers.
#include <gtest/gtest.h>

#include "core/cmd.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/zap.h"
#include "support/key_queue.h"
#include "terrain/apply.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

class ApplyTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        queued_keys.clear();
        room_at(10, 5, 14, 8);
        hero_at(12, 6);
        see_all();
        occupation = nullptr;
        reset_pick();
        reset_trapset();
    }
    void TearDown() override {
        occupation = nullptr;
        reset_trapset();
        windowprocs = saved_;
        MoveTest::TearDown();
    }
    // An object put in the pack under the next free letter.
    object *held(int kind) {
        object *o = addinv(mksobj(kind, false, false));
        o->letter = next_letter_++;
        return o;
    }
    // Applies the object: its letter answers the prompt.
    int apply(object *obj) {
        told().clear();
        queued_keys.push_back(obj->letter);
        flags.turn_used = 1;
        return doapply();
    }
    window_procs saved_{};
    char next_letter_ = 'a';
};

TEST_F(ApplyTest, AnOverloadedHeroAppliesNothing) {
    held(LOCK_PICK);
    carry(20000);
    told().clear();
    EXPECT_EQ(doapply(), 0);
    EXPECT_TRUE(was_told("あなたは物を持ちすぎており，そんなことはできない．"));
}

TEST_F(ApplyTest, WhatHasNoUseSaysSoAndTakesNoTime) {
    held(LOCK_PICK); // a tool, so the prompt is asked at all
    struct row {
        int kind;
    };
    const row rows[] = {{RUBBER_HOSE}, {BANDAGE}, {PHIAL}, {LONG_SWORD}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.kind);
        object *obj = held(r.kind);
        EXPECT_EQ(apply(obj), 0);
        EXPECT_TRUE(was_told("残念．使い方がわからない．"));
    }
}

TEST_F(ApplyTest, TheWhistlesAreBlownAndSpendTheTurn) {
    const int kinds[] = {TIN_WHISTLE, MAGIC_WHISTLE};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        object *obj = held(kind);
        obj->cursed = 0;
        EXPECT_EQ(apply(obj), 1);
        EXPECT_TRUE(was_told("笛を吹いて"));
        EXPECT_FALSE(was_told("そのコマンドはまだ使えない．"));
    }
}

TEST_F(ApplyTest, AWandIsBrokenOnlyWhenMeantAndByAStrongHero) {
    object *wand = held(WAN_NOTHING);
    wand->enchantment = 3;
    // applies the wand and answers the question
    auto break_it = [&](char answer) {
        told().clear();
        queued_keys.push_back(wand->letter);
        queued_keys.push_back(answer);
        flags.turn_used = 1;
        return doapply();
    };
    EXPECT_EQ(break_it('n'), 0) << "declined: no time";
    EXPECT_EQ(carrying(WAN_NOTHING), wand);

    u.attr_base[A_STR] = u.attr_max[A_STR] = 9;
    EXPECT_EQ(break_it('y'), 0) << "too weak: no time";
    EXPECT_TRUE(was_told("を壊すだけの力がない！"));
    EXPECT_EQ(carrying(WAN_NOTHING), wand);

    u.attr_base[A_STR] = u.attr_max[A_STR] = 16;
    EXPECT_EQ(break_it('y'), 1);
    EXPECT_TRUE(was_told("の上にかかげ二つにへし折った！"));
    EXPECT_TRUE(was_told("しかし，何も起きなかった．．．"));
    EXPECT_EQ(carrying(WAN_NOTHING), nullptr) << "the wand is gone";
}

// Every kind of wand broken: the record goes whatever its blast did, and each kind's blast does
// what is its own.
TEST_F(ApplyTest, ABrokenWandBurstsByItsKindAndIsGone) {
    struct row {
        int kind;
        int charges;
        const char *told; // a message the blast gives, or nullptr
    };
    const row rows[] = {
        {WAN_NOTHING, 4, "しかし，何も起きなかった．．．"},
        {WAN_STRIKING, 0, "しかし，何も起きなかった．．．"},
        {WAN_STRIKING, 4, "魔力の壁があなたの周囲をなぎ倒した！"},
        {WAN_CREATE_MONSTER, 2, nullptr},
        {WAN_DIGGING, 4, nullptr},
        {WAN_LIGHT, 3, nullptr},
        {WAN_HEALING, 3, nullptr},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.kind);
        u.hp = u.hp_max = 500;
        object *wand = held(r.kind);
        wand->enchantment = r.charges;
        told().clear();
        wand_explode(wand, true);
        EXPECT_EQ(carrying(r.kind), nullptr);
        EXPECT_EQ(current_wand, nullptr);
        if (r.told) {
            EXPECT_TRUE(was_told(r.told));
        }
        if (r.kind == WAN_DIGGING) {
            int pits = 0;
            for (int i = 0; i < 8; i++) {
                pits += t_at(u.x + xdir[i], u.y + ydir[i]) != nullptr;
            }
            EXPECT_EQ(pits, 8) << "every floor square around is dug";
        }
    }
}

TEST_F(ApplyTest, ALockToolRefusedStillCostsTheTurn) {
    object *pick = held(LOCK_PICK);
    queued_keys.push_back(pick->letter);
    queued_keys.push_back('.');
    told().clear();
    EXPECT_EQ(doapply(), 1);
    EXPECT_TRUE(was_told("ここには鍵穴のついている物はないようだ．"));
}

} // namespace
