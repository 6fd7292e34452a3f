// Locks on a level built by hand: picking a box and a door with each tool, the attempt that
// resumes and the one whose target went away, the artifact-keyed door, forcing a box and a door
// with a weapon, and locking magic on boxes and doors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "combat/artifact.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/key_queue.h"
#include "support/temp_root.h"
#include "terrain/apply.h"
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
        reset_trapset();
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

// The record written by `save` into a file of the test's own, read back by `restore`.
template <class Save, class Restore> bool round_trip(Save save, Restore restore) {
    const std::string name = test_support::temp_file_name("lockwork");
    int fd = open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    bufon();
    save(fd, SAVE_WRITE);
    bflush(fd);
    bufoff();
    lseek(fd, 0, SEEK_SET);
    minit();
    const bool ok = restore(fd);
    close(fd);
    return ok;
}

TEST_F(LockTest, AnAttemptBrokenOffIsResumedAfterASaveAndADamagedOneRefused) {
    object *pick = held(LOCK_PICK);
    pick->blessed = 1;
    box_here(true)->cursed = 1;
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 3;
    for (unsigned seed = 1; seed < 50 && !occupation; seed++) {
        reset_pick();
        srandom(seed);
        keys(".y");
        ASSERT_EQ(pick_lock(&pick), 1);
        work(1);
    }
    ASSERT_NE(occupation, nullptr);
    stop_occupation();
    ASSERT_TRUE(round_trip(save_lock_work, [](int fd) {
        reset_pick(); // what the restore brings back, not what memory kept
        return restore_lock_work(fd);
    }));
    told().clear();
    EXPECT_EQ(pick_lock(&pick), 1);
    EXPECT_TRUE(was_told("錠をはずすのを再開した．"));
    stop_occupation();

    // a record of more turns than any attempt takes is refused
    EXPECT_FALSE(round_trip(
        [](int fd, int) {
            uint8_t rec[LOCK_WORK_FILE_SIZE] = {};
            rec[0] = 5;   // a box
            rec[8] = 245; // picked with a lock pick
            rec[16] = 51; // for longer than the fifty turns
            bwrite(fd, rec, sizeof rec);
        },
        restore_lock_work));
}

TEST_F(LockTest, ForcingWantsAFitWeaponAndBreaksTheBoxLock) {
    object *box = box_here(true);
    EXPECT_EQ(doforce(), 0);
    EXPECT_TRUE(was_told("武器なしで鍵をこじあけることはできない．"));
    object *hose = held(RUBBER_HOSE);
    uwep = hose;
    told().clear();
    EXPECT_EQ(doforce(), 0);
    EXPECT_TRUE(was_told("適切な武器なしで鍵をこじあけることはできない．"));

    object *dagger = held(DAGGER);
    dagger->cursed = 1; // a cursed blade never breaks
    uwep = dagger;
    told().clear();
    keys(".y");
    ASSERT_EQ(doforce(), 1);
    EXPECT_TRUE(was_told("鍵穴に入れてガチャガチャした．"));
    work(60);
    EXPECT_TRUE(was_told("錠をこじ開けた．"));
    EXPECT_FALSE(box->locked);
    EXPECT_TRUE(box->lock_broken) << "a blade never smashes the box";
    EXPECT_EQ(level.object_grid[u.x][u.y], box);
    told().clear();
    keys(".");
    EXPECT_EQ(doforce(), 0);
    EXPECT_TRUE(was_told("その錠はもう壊れている．"));
}

TEST_F(LockTest, ForcingADoorBreaksItOpenAndAnArtifactDoorHolds) {
    object *mace = held(MACE);
    uwep = mace;
    door_at(15, 6, D_CLOSED);
    keys("ly");
    ASSERT_EQ(doforce(), 1);
    u.dx = 1;
    u.dy = 0;
    work(60);
    EXPECT_EQ(state(), D_NODOOR) << "a blunt weapon leaves no door";
    EXPECT_TRUE(was_told("あなたはドアを壊して開けた．"));

    doors[0] = {15, 6, ART_MASTER_KEY_OF_THIEVERY};
    doorindex = 1;
    door_at(15, 6, D_LOCKED);
    told().clear();
    keys("l");
    EXPECT_EQ(doforce(), 0);
    EXPECT_TRUE(was_told("この扉はあまりにも強固でこじ開けることができない．"));
}

TEST_F(LockTest, LockingMagicOnDoorsByState) {
    object *wand = mksobj(WAN_LOCKING, false, false);
    struct row {
        int state;
        int after;
        bool result;
        const char *told;
    };
    const row rows[] = {
        {D_ISOPEN, D_LOCKED, true, "扉は勢いよく閉まり，鍵がかかった！"},
        {D_CLOSED, D_LOCKED, true, "扉に鍵がかかった！"},
        {D_BROKEN, D_LOCKED, true, "壊れた扉が集まって元通りになり，鍵がかかった！"},
        {D_NODOOR, D_LOCKED, true, "ほこりがたちこめ，集まって扉になった！"},
        {D_LOCKED, D_LOCKED, false, nullptr},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.state);
        door_at(15, 6, r.state);
        told().clear();
        EXPECT_EQ(doorlock(wand, 15, 6), r.result);
        EXPECT_EQ(state(), r.after);
        if (r.told) {
            EXPECT_TRUE(was_told(r.told));
        }
    }
    // a trap in the doorway scatters the dust
    door_at(15, 6, D_NODOOR);
    maketrap(15, 6, SQKY_BOARD);
    told().clear();
    EXPECT_FALSE(doorlock(wand, 15, 6));
    EXPECT_EQ(state(), D_NODOOR);
    EXPECT_TRUE(was_told("ほこりが出入口に立ちこめたが，あっと言うまに飛び散った．"));
    dealloc_obj(wand);
}

TEST_F(LockTest, OpeningAndStrikingMagicSpareTheArtifactDoor) {
    object *opening = mksobj(WAN_OPENING, false, false);
    object *striking = mksobj(WAN_STRIKING, false, false);
    door_at(15, 6, D_LOCKED);
    EXPECT_TRUE(doorlock(opening, 15, 6));
    EXPECT_TRUE(was_told("扉の鍵ははずれた！"));
    EXPECT_EQ(state(), D_CLOSED);
    EXPECT_TRUE(doorlock(striking, 15, 6));
    EXPECT_EQ(state(), D_BROKEN);

    doors[0] = {15, 6, ART_MASTER_KEY_OF_THIEVERY};
    doorindex = 1;
    door_at(15, 6, D_LOCKED);
    EXPECT_FALSE(doorlock(opening, 15, 6));
    EXPECT_FALSE(doorlock(striking, 15, 6));
    EXPECT_EQ(state(), D_LOCKED);

    // boxes: opening a box whose lock is broken mends it and says nothing
    object *box = box_here(false);
    box->lock_broken = 1;
    told().clear();
    EXPECT_FALSE(boxlock(box, opening));
    EXPECT_FALSE(box->lock_broken);
    EXPECT_TRUE(told().empty());
    object *locking = mksobj(WAN_LOCKING, false, false);
    EXPECT_TRUE(boxlock(box, locking));
    EXPECT_TRUE(box->locked);
    EXPECT_TRUE(boxlock(box, opening));
    EXPECT_FALSE(box->locked);
    for (object *w : {opening, striking, locking}) {
        dealloc_obj(w);
    }
}

TEST_F(LockTest, ALandMineIsSetOverTurnsAndResumedWhereItWas) {
    object *mine = held(LAND_MINE);
    u.attr_base[A_DEX] = u.attr_max[A_DEX] = 13; // three turns
    use_trap(mine);
    EXPECT_TRUE(was_told("あなたは地雷を仕掛けはじめた．"));
    EXPECT_EQ(work(1), 1);
    stop_occupation();
    ASSERT_TRUE(round_trip(save_trap_setting, [](int fd) {
        reset_trapset();
        return restore_trap_setting(fd);
    }));
    told().clear();
    use_trap(mine);
    EXPECT_TRUE(was_told("あなたは地雷を仕掛けるのを再開した．"));
    EXPECT_EQ(work(10), 2) << "the two turns that were left";
    trap *t = t_at(u.x, u.y);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, LANDMINE);
    EXPECT_TRUE(t->made_by_hero && t->seen);
    EXPECT_TRUE(was_told("あなたは地雷を仕掛け終えた．"));
    for (object *o = invent; o; o = o->next) {
        EXPECT_NE(o->kind, LAND_MINE) << "the mine became the trap";
    }
}

TEST_F(LockTest, NoTrapIsSetOnStairsOrATrapAndAMovedHeroStartsOver) {
    object *trap_obj = held(BEARTRAP);
    level.cells[u.x][u.y].terrain = TER_STAIRS;
    dnstair = {static_cast<int8_t>(u.x), static_cast<int8_t>(u.y)};
    use_trap(trap_obj);
    EXPECT_TRUE(was_told("階段の上では罠を仕掛けられない！"));
    EXPECT_EQ(occupation, nullptr);
    dnstair = {};
    level.cells[u.x][u.y].terrain = TER_ROOM;
    maketrap(u.x, u.y, SQKY_BOARD)->seen = 0; // unseen, and still in the way
    told().clear();
    use_trap(trap_obj);
    EXPECT_TRUE(was_told("ここでは罠を仕掛けられない！"));

    hero_at(13, 6);
    use_trap(trap_obj);
    EXPECT_EQ(work(1), 1);
    stop_occupation();
    hero_at(12, 6); // stepped away: the setting is not followed
    told().clear();
    use_trap(trap_obj);
    EXPECT_FALSE(was_told("再開した"));
    EXPECT_TRUE(was_told("仕掛けはじめた．"));
}

TEST_F(LockTest, APickingWhoseDoorIsBrokenOrWhoseHeroTurnedAwayEnds) {
    doors[0] = {15, 6, ART_MASTER_KEY_OF_THIEVERY}; // the pick never gets anywhere
    doorindex = 1;
    object *pick = held(LOCK_PICK);
    pick->blessed = 1;
    keys("ly");
    ASSERT_EQ(pick_lock(&pick), 1);
    u.dx = 1;
    u.dy = 0;
    EXPECT_EQ(work(1), 1);
    ASSERT_NE(occupation, nullptr);
    door_at(15, 6, D_BROKEN); // kicked in by someone else
    told().clear();
    EXPECT_EQ(work(5), 1);
    EXPECT_EQ(occupation, nullptr);
    EXPECT_TRUE(was_told("この扉は壊れてしまっている．"));

    door_at(15, 6, D_LOCKED);
    told().clear();
    keys("ly");
    ASSERT_EQ(pick_lock(&pick), 1);
    u.dx = -1; // the hero's last direction points elsewhere now
    EXPECT_EQ(work(5), 1);
    EXPECT_EQ(occupation, nullptr);
    EXPECT_EQ(state(), D_LOCKED);
}

} // namespace
