// Locks on a level built by hand: picking a box and a door with each tool, the attempt that
// resumes and the one whose target went away, the artifact-keyed door, forcing a box and a door
// with a weapon, and locking magic on boxes and doors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "combat/artifact.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "support/key_queue.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

class LockTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        queued_keys.clear();
        room_at(10, 5, 14, 8);
        hero_at(14, 6);
        door_at(15, 6, D_LOCKED);
        corridor_at(16, 6);
        see_all();
        doorindex = 0;
        reset_pick();
        occupation = nullptr;
    }
    void TearDown() override {
        occupation = nullptr;
        reset_pick();
        uwep = nullptr;
        doorindex = 0;
        windowprocs = saved_;
        MoveTest::TearDown();
    }
    int state() const {
        return level.cells[15][6].info & 0x1F;
    }
    object *held(int kind) {
        object *o = mksobj(kind, false, false);
        return addinv(o);
    }
    object *box_here(bool locked) {
        object *b = mksobj(LARGE_BOX, false, false);
        b->locked = locked;
        place_object(b, u.x, u.y);
        return b;
    }
    // Keys answered in order by the next questions.
    void keys(const char *ks) {
        for (const char *k = ks; *k; k++) {
            queued_keys.push_back(*k);
        }
    }
    // Runs the occupation turn by turn until it ends or `turns` pass; the turns it ran.
    int work(int turns) {
        int n = 0;
        while (occupation && n < turns) {
            n++;
            if (!occupation()) {
                occupation = nullptr;
            }
        }
        return n;
    }
    window_procs saved_{};
};

TEST_F(LockTest, APickedBoxFlipsItsLockBothWays) {
    object *pick = held(LOCK_PICK);
    object *box = box_here(true);
    keys(".y");
    ASSERT_EQ(pick_lock(&pick), 1);
    EXPECT_EQ(flags.turn_used, 0) << "the command takes no time; the work does";
    work(60);
    EXPECT_FALSE(box->locked);
    EXPECT_TRUE(was_told("あなたは錠をはずすのに成功した．"));
    keys(".y");
    ASSERT_EQ(pick_lock(&pick), 1);
    work(60);
    EXPECT_TRUE(box->locked);
    EXPECT_TRUE(was_told("あなたは箱に鍵をかけるのに成功した．"));
}

TEST_F(LockTest, TheBoxQuestionNamesTheToolsVerbAndRefusals) {
    struct row {
        int tool;
        bool locked, broken;
        const char *told;
    };
    const row rows[] = {
        {CREDIT_CARD, false, false, "じゃそんなことはできない．"},
        {LOCK_PICK, false, true, "あなたは壊れた錠を"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        object *tool = held(r.tool);
        tool->blessed = 1; // never breaks
        object *box = box_here(r.locked);
        box->lock_broken = r.broken;
        told().clear();
        keys(".y");
        EXPECT_EQ(pick_lock(&tool), 0);
        EXPECT_TRUE(was_told(r.told));
        EXPECT_EQ(occupation, nullptr);
        obj_extract_self(box);
        dealloc_obj(box);
    }
    object *pick = held(LOCK_PICK);
    told().clear();
    keys(".");
    EXPECT_EQ(pick_lock(&pick), 0);
    EXPECT_TRUE(was_told("ここには鍵穴のついている物はないようだ．"));
}

TEST_F(LockTest, AnInterruptedAttemptResumesAndOneWhoseBoxIsGoneEndsQuietly) {
    object *pick = held(LOCK_PICK);
    pick->blessed = 1;
    object *box = box_here(true);
    box->cursed = 1;
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 3; // 12 per cent, halved: 6
    srandom(7);
    keys(".y");
    ASSERT_EQ(pick_lock(&pick), 1);
    // interrupted after two turns of work, unless it already worked
    work(2);
    if (!occupation) {
        GTEST_SKIP() << "the lock gave at once under this seed";
    }
    stop_occupation();
    told().clear();
    ASSERT_EQ(pick_lock(&pick), 1);
    EXPECT_TRUE(was_told("錠をはずすのを再開した．")) << "no new question: the same box";
    EXPECT_NE(occupation, nullptr);

    // the box is carried off: the next turn of the work ends it, and nothing else happens
    obj_extract_self(box);
    EXPECT_EQ(work(1), 1);
    EXPECT_EQ(occupation, nullptr);
    told().clear();
    keys(".");
    EXPECT_EQ(pick_lock(&pick), 0);
    EXPECT_FALSE(was_told("錠をはずすのを再開した．"));
    EXPECT_TRUE(was_told("ここには鍵穴のついている物はないようだ．"));
    dealloc_obj(box);
}

TEST_F(LockTest, AKeyUnlocksTheDoorAndLocksItAgain) {
    object *key = held(SKELETON_KEY);
    key->blessed = 1;
    keys("ly");
    ASSERT_EQ(pick_lock(&key), 1);
    u.dx = 1;
    u.dy = 0;
    work(60);
    EXPECT_EQ(state(), D_CLOSED);
    EXPECT_TRUE(was_told("あなたは扉の錠をはずすのに成功した．"));
    keys("ly");
    ASSERT_EQ(pick_lock(&key), 1);
    work(60);
    EXPECT_EQ(state(), D_LOCKED);
}

TEST_F(LockTest, TheDoorRefusesWhatCannotBePicked) {
    struct row {
        int state;
        int tool;
        const char *told;
    };
    const row rows[] = {
        {D_BROKEN, LOCK_PICK, "この扉は壊れてしまっている．"},
        {D_ISOPEN, LOCK_PICK, "開いた扉に鍵はかけられない．"},
        {D_NODOOR, LOCK_PICK, "この戸口には扉がない．"},
        {D_CLOSED, CREDIT_CARD, "クレジットカードで鍵をかけることはできない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        door_at(15, 6, r.state);
        object *tool = held(r.tool);
        told().clear();
        keys("l");
        EXPECT_EQ(pick_lock(&tool), 0);
        EXPECT_TRUE(was_told(r.told));
    }
}

TEST_F(LockTest, AnArtifactKeyedDoorTakesOnlyItsOwnKey) {
    doors[0] = {15, 6, ART_MASTER_KEY_OF_THIEVERY};
    doorindex = 1;
    object *key = held(SKELETON_KEY);
    key->blessed = 1;
    keys("ly");
    EXPECT_EQ(pick_lock(&key), 0);
    EXPECT_TRUE(was_told("あなたの鍵は合わないようだ．"));
    // the refusal leaves nothing for the next key to carry on with
    told().clear();
    keys("ly");
    EXPECT_EQ(pick_lock(&key), 0);
    EXPECT_FALSE(was_told("再開した"));
    EXPECT_EQ(state(), D_LOCKED);

    // a lock pick keeps trying and never succeeds; it gives up after its fifty turns
    object *pick = held(LOCK_PICK);
    pick->blessed = 1;
    told().clear();
    keys("ly");
    ASSERT_EQ(pick_lock(&pick), 1);
    u.dx = 1;
    u.dy = 0;
    EXPECT_EQ(work(100), 51);
    EXPECT_EQ(state(), D_LOCKED);
    EXPECT_TRUE(was_told("錠をはずすのをあきらめた．"));
}

TEST_F(LockTest, ThePlainKeyCannotCarryOnAnArtifactKeysAttemptAtAnotherDoor) {
    // work on an ordinary door with an artifact key, interrupted
    door_at(13, 4, D_LOCKED); // the room's north wall, a second door
    doors[0] = {13, 4, ART_MASTER_KEY_OF_THIEVERY};
    doorindex = 1;
    object *master = held(SKELETON_KEY);
    master->artifact = ART_MASTER_KEY_OF_THIEVERY; // the one key the north door takes
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 3;
    // a seed under which the lock holds through the first turn, so the attempt is left half done
    for (unsigned seed = 1; seed < 50 && !occupation; seed++) {
        door_at(15, 6, D_LOCKED);
        reset_pick();
        srandom(seed);
        keys("ly");
        ASSERT_EQ(pick_lock(&master), 1);
        u.dx = 1;
        u.dy = 0;
        work(1);
    }
    ASSERT_NE(occupation, nullptr);
    stop_occupation();
    // a plain key starts anew, aims at the keyed door and is refused
    hero_at(13, 5);
    object *plain = held(SKELETON_KEY);
    plain->blessed = 1;
    told().clear();
    keys("ky");
    EXPECT_EQ(pick_lock(&plain), 0);
    EXPECT_TRUE(was_told("あなたの鍵は合わないようだ．")) << ::testing::PrintToString(told());
    // applied again it must not resume at the keyed door
    told().clear();
    keys("ky");
    EXPECT_EQ(pick_lock(&plain), 0);
    EXPECT_FALSE(was_told("再開した"));
    EXPECT_EQ(level.cells[13][4].info & 0x1F, D_LOCKED);
}

} // namespace
