// Opening and closing the door next to the hero on a level built by hand: every state of the
// door, what stands in the doorway, the hero's form, and the roll on strength, dexterity and
// constitution.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/attrib.h"
#include "dungeon/mkobj.h"
#include "hero/move_fixture.h"
#include "monsters/makemon.h"
#include "support/key_queue.h"
#include "terrain/lock.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

// Fixture with a closed door at (15,6), between the hero at (14,6) and a corridor square. The
// commands ask for a direction, so a test queues the answering key before calling doopen() or
// doclose(), then checks the returned turn cost, the message and the door bits left in the cell.
// Tests that depend on the roll reseed the generator for each try.
class DoorTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        // Copied before the key queue is installed, since the teardown puts this copy back.
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        room_at(10, 5, 14, 8);
        hero_at(14, 6);
        door_at(15, 6, D_CLOSED);
        corridor_at(16, 6);
        see_all();
    }
    void TearDown() override {
        windowprocs = saved_;
        MoveTest::TearDown();
    }
    int state() const {
        // Keeps the low five bits of info. The trapped bit is among them, so a locked trapped door
        // can be compared whole.
        return level.cells[15][6].info & 0x1F;
    }
    // The command aimed east ('l').
    int east(int (*command)()) {
        told().clear();
        // Queued ahead of the call, because the command reads its direction while it runs.
        queued_keys.push_back('l');
        return command();
    }
    window_procs saved_{};
};

TEST_F(DoorTest, OpeningAnswersEveryDoorState) {
    struct row {
        int state;
        const char *told;
    };
    const row rows[] = {
        {D_NODOOR, "出入口には扉がない．"},
        {D_BROKEN, "扉は壊れている．"},
        {D_ISOPEN, "扉はもう開いている．"},
        {D_LOCKED, "扉には鍵が掛かっている．"},
        {D_LOCKED | D_TRAPPED, "扉には鍵が掛かっている．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        door_at(15, 6, r.state);
        EXPECT_EQ(east(doopen), 0);
        EXPECT_TRUE(was_told(r.told));
        EXPECT_EQ(state(), r.state); // a locked trapped door stays trapped
    }
    // Only the terrain changes, while info still holds the last row's locked and trapped bits. The
    // answer must therefore come from the terrain.
    level.cells[15][6].terrain = TER_ROOM;
    EXPECT_EQ(east(doopen), 0);
    EXPECT_TRUE(was_told("そこには扉はないように見える．"));
}

TEST_F(DoorTest, ClosedDoorOpensWithTheRollOrSticks) {
    int opened = 0, stuck = 0;
    for (int seed = 0; seed < 200; seed++) {
        // Closed again for each seed, as the try before may have opened it.
        door_at(15, 6, D_CLOSED);
        srandom(static_cast<unsigned>(seed));
        // A try costs the turn whether the door opens or sticks.
        EXPECT_EQ(east(doopen), 1);
        if (state() == D_ISOPEN) {
            EXPECT_TRUE(was_told("扉は開いた．"));
            opened++;
        } else {
            EXPECT_EQ(state(), D_CLOSED);
            EXPECT_TRUE(was_told("なかなか開かない！"));
            stuck++;
        }
    }
    // Str, Dex and Con 16: rnl(20) < 16 four times in five at luck 0
    EXPECT_GT(opened, 130);
    EXPECT_GT(stuck, 10);
}

TEST_F(DoorTest, WeakHeroRarelyOpensADoor) {
    for (int i = 0; i < NUM_ATTRS; i++) {
        // All three attributes in the roll are 3, so their average is 3 and a try succeeds 3 times
        // in 20, about 30 of the 200.
        u.attr_base[i] = u.attr_max[i] = 3;
    }
    int opened = 0;
    for (int seed = 0; seed < 200; seed++) {
        door_at(15, 6, D_CLOSED);
        srandom(static_cast<unsigned>(seed));
        east(doopen);
        opened += state() == D_ISOPEN;
    }
    EXPECT_LT(opened, 60); // rnl(20) < 3
}

TEST_F(DoorTest, OpenedDoorLetsSightThroughAndClosingBlocksItAgain) {
    // Repeats with a new seed until a roll succeeds. The cap of 50 keeps a door that never opens
    // from hanging the test, and the ASSERT below then reports it.
    for (int seed = 0; state() != D_ISOPEN && seed < 50; seed++) {
        srandom(static_cast<unsigned>(seed));
        east(doopen);
    }
    ASSERT_EQ(state(), D_ISOPEN);
    EXPECT_FALSE(does_block(15, 6, &level.cells[15][6]));
    // Closing can fail on a roll too, so it gets the same retries.
    for (int seed = 0; state() != D_CLOSED && seed < 50; seed++) {
        srandom(static_cast<unsigned>(seed));
        east(doclose);
    }
    ASSERT_EQ(state(), D_CLOSED);
    EXPECT_TRUE(was_told("扉は閉じた．"));
    EXPECT_TRUE(does_block(15, 6, &level.cells[15][6]));
}

TEST_F(DoorTest, ClosingIsRefusedWhenSomethingIsInTheDoorway) {
    door_at(15, 6, D_ISOPEN);
    object *rock = mksobj(ROCK, false, false);
    place_object(rock, 15, 6);
    EXPECT_EQ(east(doclose), 0);
    EXPECT_TRUE(was_told("何かが出入口にある．"));
    EXPECT_EQ(state(), D_ISOPEN);
}

TEST_F(DoorTest, ClosingOnTheHerosOwnSquareCostsATurn) {
    door_at(14, 6, D_ISOPEN);
    told().clear();
    // The hero's own square is answered with '.', so east() cannot be used here.
    queued_keys.push_back('.');
    EXPECT_EQ(doclose(), 1);
    EXPECT_TRUE(was_told("あなたが出入口にいるので閉まらない！"));
}

TEST_F(DoorTest, ClosingAnswersEveryOtherState) {
    struct row {
        int state;
        const char *told;
    };
    const row rows[] = {
        {D_NODOOR, "この戸口には扉がない．"},
        {D_BROKEN, "この扉は壊れてしまっている．"},
        {D_CLOSED, "扉はもう閉じている．"},
        {D_LOCKED, "扉はもう閉じている．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        door_at(15, 6, r.state);
        EXPECT_EQ(east(doclose), 0);
        EXPECT_TRUE(was_told(r.told));
    }
}

TEST_F(DoorTest, HandlessOrTinyHeroCannotOpen) {
    youmonst.form = &mons[PM_NEWT]; // tiny, no hands
    EXPECT_EQ(east(doopen), 0);
    EXPECT_TRUE(was_told("何も開けることができない！手がないんだもの！"));
    // The door is already closed, yet the message is about hands: the hero's form is judged before
    // the state of the door.
    EXPECT_EQ(east(doclose), 0);
    EXPECT_TRUE(was_told("閉めることができない！手がないんだもの！"));
    EXPECT_EQ(state(), D_CLOSED);
}

TEST_F(DoorTest, HeroInAPitReachesNoDoor) {
    // A nonzero trap_time is what marks the hero as held, and trap_kind says by what, here a pit.
    u.trap_time = 3;
    u.trap_kind = 1;
    EXPECT_EQ(east(doopen), 0);
    EXPECT_TRUE(was_told("落し穴の中からは届かない．"));
}

TEST_F(DoorTest, WalkingIntoAClosedDoorSaysItIsClosed) {
    told().clear();
    step(1, 0);
    EXPECT_EQ(u.x, 14);
    // Either message will do, since walking into the door can also end in a bump. What must hold
    // both times is that the hero has not moved.
    EXPECT_TRUE(was_told("扉は閉まっている．") || was_told("いてっ！頭を扉にぶつけた．"));
}

} // namespace
