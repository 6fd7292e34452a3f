// The timer queue: order, stopping, splitting, locality, and its block on file.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"

namespace {

// Starts, runs, stops, saves and restores timers, checking the list at timer_base, whose front is
// the timer due soonest. The fixture puts the clock at turn 100 and the next id at 1, so due turns
// and ids can be worked out by hand. Saved blocks go through a scratch file and are read back
// decoded, to be compared with records built byte by byte. A restored timer holds its owner's id
// until relink_timers turns it into a pointer. Fatal paths run in a child process that must exit
// with a non-zero status; death by a signal does not count.
bool exited_nonzero(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

// Owns the scratch file and resets the globals that the queue reads. The queue holds plain
// pointers to objects and monsters that are locals of the test body, so those owners must outlive
// their use through the queue.
class TimerQueueTest : public testing::Test {
protected:
    void SetUp() override {
        clear_timers();
        timer_id = 1;
        // Due turns are absolute: a timer started for 10 turns is due at 110, and the expected
        // values below all rest on this 100.
        monstermoves = 100;
        migrating_mons = nullptr;
        mydogs = nullptr;
        // An empty level means that an owner can be found there only if the test has linked it
        // into one of the level's lists.
        std::memset(&level, 0, sizeof level);
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        // The descriptor belongs to the stream, so the fclose in TearDown closes both and fd must
        // not be closed by itself.
        fd = fileno(file);
    }
    void TearDown() override {
        clear_timers();
        migrating_mons = nullptr;
        std::fclose(file);
    }

    // An object record on the floor (level range) with the given id.
    static object floor_obj(uint32_t id) {
        object o{};
        o.id = id;
        o.place = OBJ_FLOOR;
        return o;
    }

    // Ids in list order from the front, so one comparison checks both which timers are queued and
    // how they are sorted.
    static std::vector<uint32_t> queue_ids() {
        std::vector<uint32_t> ids;
        for (timer_element *t = timer_base; t; t = t->next) {
            ids.push_back(t->tid);
        }
        return ids;
    }

    // Writes one block into an emptied file and returns it decoded. The default mode leaves the
    // live queue alone; adding FREE_SAVE also takes the written range off it. The flush must come
    // before buffering ends and before the file is read back.
    std::vector<uint8_t> save(int range, int mode = COUNT_SAVE | WRITE_SAVE) {
        truncate_file();
        lseek(fd, 0, SEEK_SET);
        bufon();
        save_timers(fd, mode, range);
        bflush(fd);
        bufoff();
        return file_bytes();
    }
    // What the reader gives back of the whole file (the writer codes zero runs).
    std::vector<uint8_t> file_bytes() {
        rewind_for_reading();
        std::vector<uint8_t> bytes;
        uint8_t b;
        while (mread(fd, &b, 1) == 0) {
            bytes.push_back(b);
        }
        return bytes;
    }
    // Puts raw bytes through the record writer and rewinds for reading.
    void write_raw(const std::vector<uint8_t> &bytes) {
        truncate_file();
        lseek(fd, 0, SEEK_SET);
        bufon();
        bwrite(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
        bflush(fd);
        bufoff();
        rewind_for_reading();
    }
    void truncate_file() {
        if (ftruncate(fd, 0) != 0) {
            ADD_FAILURE() << "cannot empty the scratch file";
        }
        // ftruncate does not move the file offset. Without the seek, a write after a longer block
        // would start past the end and leave a gap of zeros.
        lseek(fd, 0, SEEK_SET);
    }
    void rewind_for_reading() {
        lseek(fd, 0, SEEK_SET);
        // The seek moves the position underneath the record reader, so its state is started afresh
        // along with it.
        minit();
    }

    FILE *file = nullptr;
    int fd = -1;
};

// Appends the low byte first, whatever the host's byte order: 0x1234 becomes 34 12 00 00.
void put32(std::vector<uint8_t> &v, uint32_t x) {
    for (int i = 0; i < 4; i++) {
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    }
}

// One 24-byte record as the file lays it out.
std::vector<uint8_t> record(int32_t due, uint32_t id, int16_t kind, int16_t func, uint32_t owner,
                            uint8_t flags) {
    std::vector<uint8_t> r;
    put32(r, 0);
    put32(r, static_cast<uint32_t>(due));
    put32(r, id);
    r.push_back(static_cast<uint8_t>(kind));
    r.push_back(static_cast<uint8_t>(static_cast<uint16_t>(kind) >> 8));
    r.push_back(static_cast<uint8_t>(func));
    r.push_back(static_cast<uint8_t>(static_cast<uint16_t>(func) >> 8));
    put32(r, owner);
    r.push_back(flags);
    r.insert(r.end(), 3, 0);
    return r;
}

// The due turns are 110, 110, 105 and 112. A new timer goes in front of those already due on the
// same turn, hence 2 before 1.
TEST_F(TimerQueueTest, SameTurnTimersFireNewestFirst) {
    object egg = floor_obj(7);
    start_timer(10, TIMER_OBJECT, TT_HATCH_EGG, &egg); // id 1
    start_timer(10, TIMER_OBJECT, TT_HATCH_EGG, &egg); // id 2
    start_timer(5, TIMER_OBJECT, TT_HATCH_EGG, &egg);  // id 3
    start_timer(12, TIMER_LEVEL, TT_BOMB_BLOW, nullptr);
    EXPECT_EQ(queue_ids(), (std::vector<uint32_t>{3, 2, 1, 4}));
    EXPECT_EQ(egg.timer_count, 3);

    // One turn short of 110: only the timer due at 105 may fire. On turn 110 itself both remaining
    // egg timers go, which shows that a timer fires on its due turn and not the turn after.
    monstermoves = 109;
    run_timers();
    EXPECT_EQ(queue_ids(), (std::vector<uint32_t>{2, 1, 4}));
    monstermoves = 110;
    run_timers();
    EXPECT_EQ(queue_ids(), (std::vector<uint32_t>{4}));
    EXPECT_EQ(egg.timer_count, 0);
}

// The egg's timers are due at 130 and 120, so the first match in the queue is the one started
// second. The result is the absolute due turn, and 0 means that no timer matched both the callback
// and the owner.
TEST_F(TimerQueueTest, StopTimerTakesTheFirstMatchAndReturnsItsTurn) {
    object egg = floor_obj(7);
    object other = floor_obj(8);
    start_timer(30, TIMER_OBJECT, TT_HATCH_EGG, &egg);
    start_timer(20, TIMER_OBJECT, TT_HATCH_EGG, &egg);
    start_timer(10, TIMER_OBJECT, TT_HATCH_EGG, &other);
    EXPECT_EQ(stop_timer(TT_FIG_TRANSFORM, &egg), 0); // another callback
    EXPECT_EQ(stop_timer(TT_HATCH_EGG, &egg), 120);
    EXPECT_EQ(egg.timer_count, 1);
    EXPECT_EQ(stop_timer(TT_HATCH_EGG, &egg), 130);
    EXPECT_EQ(stop_timer(TT_HATCH_EGG, &egg), 0);
    EXPECT_EQ(egg.timer_count, 0);
    // This timer is due at 110, ahead of both of the egg's, yet it stays: the owner has to match
    // too.
    EXPECT_EQ(other.timer_count, 1);
}

TEST_F(TimerQueueTest, StoppingABurnTimerRunsItsCleanup) {
    object lamp = floor_obj(9);
    lamp.x = 5;
    lamp.y = 5;
    lamp.lit = 1;
    lamp.age = 100;
    // The cleanup puts the light out as well, so the lamp needs a real light source for the last
    // check to mean something.
    new_light_source(5, 5, 1, LS_OBJECT, &lamp);
    start_timer(50, TIMER_OBJECT, TT_BURN_OBJECT, &lamp);
    monstermoves = 120;
    EXPECT_EQ(stop_timer(TT_BURN_OBJECT, &lamp), 150);
    EXPECT_EQ(lamp.lit, 0);
    EXPECT_EQ(lamp.age, 130); // the 30 turns not burnt are given back
    EXPECT_EQ(light_base, nullptr);
}

// The timer is due at 140. Splitting at turn 110 gives the part a timer for that same turn, not
// for 110 + 40 = 150, and moving it to another object keeps the turn as well.
TEST_F(TimerQueueTest, SplitAndMoveKeepTurnsAndCounts) {
    object stack = floor_obj(1);
    object part = floor_obj(2);
    object moved = floor_obj(3);
    start_timer(40, TIMER_OBJECT, TT_ROT_CORPSE, &stack);
    monstermoves = 110;
    obj_split_timers(&stack, &part);
    EXPECT_EQ(stack.timer_count, 1);
    EXPECT_EQ(part.timer_count, 1);
    // A move hands the timers over, so the count goes from 1 to 0 on one side and from 0 to 1 on
    // the other; a split leaves the source's count as it was.
    obj_move_timers(&part, &moved);
    EXPECT_EQ(part.timer_count, 0);
    EXPECT_EQ(moved.timer_count, 1);
    EXPECT_EQ(stop_timer(TT_ROT_CORPSE, &moved), 140);
    obj_stop_timers(&stack);
    EXPECT_EQ(stack.timer_count, 0);
    EXPECT_EQ(timer_base, nullptr);
}

// Valid indexes run from 0 to NUM_TIME_FUNCS - 1, so these are the nearest bad values on either
// side. The empty pattern accepts any error text.
TEST_F(TimerQueueTest, BadCallbackIndexIsFatal) {
    EXPECT_EXIT(start_timer(1, TIMER_LEVEL, NUM_TIME_FUNCS, nullptr), exited_nonzero, "");
    EXPECT_EXIT(start_timer(1, TIMER_LEVEL, -1, nullptr), exited_nonzero, "");
}

TEST_F(TimerQueueTest, CountMismatchWhenMovingIsFatal) {
    object a = floor_obj(1);
    object b = floor_obj(2);
    start_timer(5, TIMER_OBJECT, TT_ROT_CORPSE, &a);
    // One timer is queued but the object claims two. The move compares the number it finds with
    // the count and stops the program when they differ.
    a.timer_count = 2;
    EXPECT_EXIT(obj_move_timers(&a, &b), exited_nonzero, "");
}

// A timer goes with its owner, not with the level it was started on. What the hero carries and
// what travels with a migrating monster belongs to the global block, and a contained object
// follows its container.
TEST_F(TimerQueueTest, LevelSaveLeavesCarriedAndTravellingOwnersTimers) {
    object on_floor = floor_obj(1);
    object carried = floor_obj(2);
    carried.place = OBJ_INVENT;
    monster traveller{};
    traveller.id = 50;
    migrating_mons = &traveller;
    object with_traveller = floor_obj(3);
    with_traveller.place = OBJ_MINVENT;
    with_traveller.link.carrier = &traveller;
    object in_box = floor_obj(4);
    in_box.place = OBJ_CONTAINED;
    in_box.link.container = &carried;

    start_timer(10, TIMER_OBJECT, TT_ROT_CORPSE, &on_floor);
    start_timer(11, TIMER_OBJECT, TT_ROT_CORPSE, &carried);
    start_timer(12, TIMER_MONSTER, TT_UNPOLY_MON, &traveller);
    start_timer(13, TIMER_OBJECT, TT_ROT_CORPSE, &with_traveller);
    start_timer(14, TIMER_OBJECT, TT_ROT_CORPSE, &in_box);
    start_timer(15, TIMER_LEVEL, TT_BOMB_BLOW, nullptr);
    start_timer(16, TIMER_GLOBAL, TT_BOMB_BLOW, nullptr);

    save(RANGE_LEVEL, COUNT_SAVE | WRITE_SAVE | FREE_SAVE);
    // Ids 1 (on the floor) and 6 (level timer) went out with the level. Id 5 stays because its box
    // is in the inventory.
    EXPECT_EQ(queue_ids(), (std::vector<uint32_t>{2, 3, 4, 5, 7}));
    std::vector<uint8_t> global = save(RANGE_GLOBAL, COUNT_SAVE | WRITE_SAVE | FREE_SAVE);
    EXPECT_EQ(timer_base, nullptr);
    // Two leading 32-bit numbers and five records: 8 + 5 * 24 = 128 bytes.
    ASSERT_EQ(global.size(), 8u + 5 * TIMER_RECORD_SIZE);
    EXPECT_EQ(global[4], 5); // the count follows timer_id
}

TEST_F(TimerQueueTest, SaveAndRestoreKeepTheBlockByteForByte) {
    monster pet{};
    pet.id = 77;
    // Being on this list puts the pet's timer in global range, and lets relinking find the pet by
    // its id later.
    mydogs = &pet;
    object carried = floor_obj(0x1234);
    carried.place = OBJ_INVENT;
    start_timer(30, TIMER_OBJECT, TT_HATCH_EGG, &carried);
    start_timer(30, TIMER_MONSTER, TT_UNPOLY_MON, &pet);
    object lamp = floor_obj(0x99);
    lamp.place = OBJ_INVENT;
    start_timer(5, TIMER_OBJECT, TT_BURN_OBJECT, &lamp);
    std::vector<uint8_t> first = save(RANGE_GLOBAL);

    // timer_id, count, then the records in queue order with owners as ids
    std::vector<uint8_t> expected;
    // Three timers took ids 1 to 3, so the next id to hand out is 4.
    put32(expected, 4);
    put32(expected, 3);
    for (const auto &r : {record(105, 3, TIMER_OBJECT, TT_BURN_OBJECT, 0x99, TM_NEEDS_FIXUP),
                          record(130, 2, TIMER_MONSTER, TT_UNPOLY_MON, 77, TM_NEEDS_FIXUP),
                          record(130, 1, TIMER_OBJECT, TT_HATCH_EGG, 0x1234, TM_NEEDS_FIXUP)}) {
        expected.insert(expected.end(), r.begin(), r.end());
    }
    EXPECT_EQ(first, expected);
    // writing swaps the owner back: the live timers still point at their owners
    EXPECT_EQ(timer_base->next->arg, &pet);

    // Freeing without writing just empties the queue; the bytes to restore are already in first.
    save(RANGE_GLOBAL, FREE_SAVE);
    ASSERT_EQ(timer_base, nullptr);
    // A wrong value on purpose: the check for 4 below then passes only if the restore took the
    // number from the block.
    timer_id = 999;
    carried.place = OBJ_FLOOR;
    lamp.place = OBJ_FLOOR;
    carried.next = &lamp;
    level.object_list = &carried; // where the object finder looks
    write_raw(first);
    ASSERT_TRUE(restore_timers(fd, RANGE_GLOBAL, false, 0));
    // Restoring alone leaves ids in the owner fields, so the pointer checks below are valid only
    // after this call.
    relink_timers(false);
    EXPECT_EQ(timer_id, 4u);
    EXPECT_EQ(queue_ids(), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(timer_base->next->arg, &pet);
    EXPECT_EQ(timer_base->arg, &lamp);
    EXPECT_EQ(timer_base->next->next->arg, &carried);
    // Back in the inventory, both objects are in global range again; otherwise the second save
    // would leave their timers out of the block.
    carried.place = OBJ_INVENT;
    lamp.place = OBJ_INVENT;
    level.object_list = nullptr;
    EXPECT_EQ(save(RANGE_GLOBAL), first);
}

TEST_F(TimerQueueTest, BonesRestoreShiftsEveryTimer) {
    std::vector<uint8_t> block;
    // A level block begins with the record count; the next timer id is stored in the global block
    // alone.
    put32(block, 2);
    for (const auto &r : {record(150, 8, TIMER_MONSTER, TT_UNPOLY_MON, 11, TM_NEEDS_FIXUP),
                          record(400, 9, TIMER_OBJECT, TT_ROT_CORPSE, 12, TM_NEEDS_FIXUP)}) {
        block.insert(block.end(), r.begin(), r.end());
    }
    struct shift_case {
        bool ghostly;
        int32_t first, second;
    };
    // With ghostly set, the adjustment of 500 is added to each due turn: 150 becomes 650 and 400
    // becomes 900. Otherwise the same argument is passed but has no effect.
    for (const shift_case &c : {shift_case{true, 650, 900}, shift_case{false, 150, 400}}) {
        SCOPED_TRACE(c.ghostly);
        clear_timers();
        write_raw(block);
        ASSERT_TRUE(restore_timers(fd, RANGE_LEVEL, c.ghostly, 500));
        ASSERT_NE(timer_base, nullptr);
        ASSERT_NE(timer_base->next, nullptr);
        EXPECT_EQ(timer_base->timeout, c.first);
        EXPECT_EQ(timer_base->next->timeout, c.second);
    }
}

// Each bad record follows a good one, so a reader that queued records as it went would leave the
// good one behind. A refusal must change neither the queue nor timer_id.
TEST_F(TimerQueueTest, DamagedBlockIsRefusedWhole) {
    std::vector<uint8_t> good = record(150, 8, TIMER_OBJECT, TT_ROT_CORPSE, 5, TM_NEEDS_FIXUP);
    struct damage_case {
        const char *what;
        std::vector<uint8_t> bad_record;
    };
    const damage_case cases[] = {
        {"callback past the table", record(150, 9, TIMER_LEVEL, NUM_TIME_FUNCS, 0, 0)},
        {"negative callback", record(150, 9, TIMER_LEVEL, -1, 0, 0)},
        {"unknown kind", record(150, 9, NUM_TIMER_KINDS, TT_BOMB_BLOW, 0, 0)},
        {"negative kind", record(150, 9, -1, TT_BOMB_BLOW, 0, 0)},
        {"object owner given as a pointer", record(150, 9, TIMER_OBJECT, TT_ROT_CORPSE, 5, 0)},
        {"level timer asking for an owner",
         record(150, 9, TIMER_LEVEL, TT_BOMB_BLOW, 5, TM_NEEDS_FIXUP)},
        {"unknown flag bits",
         record(150, 9, TIMER_OBJECT, TT_ROT_CORPSE, 5, TM_NEEDS_FIXUP | 0x80)},
        {"object callback on a monster",
         record(150, 9, TIMER_MONSTER, TT_ROT_CORPSE, 5, TM_NEEDS_FIXUP)},
        {"monster callback on an object",
         record(150, 9, TIMER_OBJECT, TT_UNPOLY_MON, 5, TM_NEEDS_FIXUP)},
        {"global timer with an object callback",
         record(150, 9, TIMER_GLOBAL, TT_BOMB_BLOW, 0x41414141, 0)},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        clear_timers();
        // A timer that is live before the restore has to survive the refusal, which is why the
        // expected queue size is 1 and not 0.
        start_timer(3, TIMER_GLOBAL, TT_BOMB_BLOW, nullptr);
        uint32_t id_before = timer_id;
        std::vector<uint8_t> block;
        put32(block, 12345); // timer_id
        put32(block, 2);
        block.insert(block.end(), good.begin(), good.end());
        block.insert(block.end(), c.bad_record.begin(), c.bad_record.end());
        write_raw(block);
        EXPECT_FALSE(restore_timers(fd, RANGE_GLOBAL, false, 0));
        EXPECT_EQ(queue_ids().size(), 1u); // the good record before the bad one is not kept
        EXPECT_EQ(timer_id, id_before);
    }
    // Nothing follows the count in the file. Both a negative and an oversized number must be
    // refused with the queue left empty.
    for (int32_t count : {-1, 70000}) {
        SCOPED_TRACE(count);
        clear_timers();
        std::vector<uint8_t> block;
        put32(block, static_cast<uint32_t>(count));
        write_raw(block);
        EXPECT_FALSE(restore_timers(fd, RANGE_LEVEL, false, 0));
        EXPECT_EQ(timer_base, nullptr);
    }
}

TEST_F(TimerQueueTest, OwnerMissingAfterRestoreIsFatal) {
    std::vector<uint8_t> block;
    put32(block, 1);
    std::vector<uint8_t> r = record(150, 9, TIMER_OBJECT, TT_ROT_CORPSE, 4242, TM_NEEDS_FIXUP);
    block.insert(block.end(), r.begin(), r.end());
    write_raw(block);
    // The record itself is well formed, so reading succeeds. The unknown owner comes to light when
    // relinking looks for id 4242.
    ASSERT_TRUE(restore_timers(fd, RANGE_LEVEL, false, 0));
    EXPECT_EXIT(relink_timers(false), exited_nonzero, "");
}

// The window hooks are plain function pointers, so the lambdas put in them cannot capture a local
// list. The lines live here across tests and have to be cleared before each use.
std::vector<std::string> &listed() {
    static std::vector<std::string> lines;
    return lines;
}

TEST_F(TimerQueueTest, DebugListingShowsTheQueueInOrder) {
    window_procs saved = windowprocs;
    windowprocs.win_create_qzwindow = [](int) -> winid { return 5; };
    windowprocs.win_putstr = [](winid, int, const char *text) { listed().emplace_back(text); };
    windowprocs.win_display_qzwindow = [](winid, boolean) {};
    windowprocs.win_destroy_qzwindow = [](winid) {};

    listed().clear();
    wiz_timeout_queue();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Current time = 100.", "",
                                                  "Active timeout queue:", "", "<empty>"}));

    object egg = floor_obj(3);
    start_timer(7, TIMER_OBJECT, TT_HATCH_EGG, &egg);
    start_timer(2, TIMER_LEVEL, TT_BOMB_BLOW, nullptr);
    listed().clear();
    wiz_timeout_queue();
    windowprocs = saved;
    // Four lines of preamble, the column heading and two timers.
    ASSERT_EQ(listed().size(), 7u);
    EXPECT_EQ(listed()[4], "timeout  id   kind   call");
    // rfind with position 0 matches at the start of the line alone. The text after the bracket
    // depends on the callback's argument and is not compared.
    EXPECT_EQ(listed()[5].rfind("  102      2  level  bomb_blow(", 0), 0u) << listed()[5];
    EXPECT_EQ(listed()[6].rfind("  107      1  object hatch_egg(", 0), 0u) << listed()[6];
}

// A bones level gives its objects and monsters new ids, so a saved owner id is first translated
// through the map: 12 leads to the corpse with id 40, and 13 to the ghost with id 41.
TEST_F(TimerQueueTest, BonesOwnersAreFoundThroughTheIdMap) {
    std::vector<uint8_t> block;
    put32(block, 2);
    for (const auto &r : {record(150, 8, TIMER_OBJECT, TT_ROT_CORPSE, 12, TM_NEEDS_FIXUP),
                          record(160, 9, TIMER_MONSTER, TT_UNPOLY_MON, 13, TM_NEEDS_FIXUP)}) {
        block.insert(block.end(), r.begin(), r.end());
    }
    object corpse = floor_obj(40);
    level.object_list = &corpse;
    monster ghost{};
    ghost.id = 41;
    ghost.hp = 5;
    level.monster_list = &ghost;
    clear_id_mapping();
    add_id_mapping(12, 40);
    add_id_mapping(13, 41);
    write_raw(block);
    ASSERT_TRUE(restore_timers(fd, RANGE_LEVEL, true, 0));
    relink_timers(true);
    ASSERT_NE(timer_base, nullptr);
    EXPECT_EQ(timer_base->arg, &corpse);
    EXPECT_EQ(timer_base->next->arg, &ghost);
    // The mark that says the owner is still an id must be gone once the pointer is in place.
    EXPECT_EQ(timer_base->flags, 0);

    // an id the map does not know is an inconsistency
    clear_timers();
    clear_id_mapping();
    write_raw(block);
    ASSERT_TRUE(restore_timers(fd, RANGE_LEVEL, true, 0));
    EXPECT_EXIT(relink_timers(true), exited_nonzero, "");
    // The lists point at locals of this test, so they are unhooked before those go out of scope.
    level.object_list = nullptr;
    level.monster_list = nullptr;
}

// Timers are saved with the callback's number, so a row that moved in the table would make a saved
// timer call something else.
TEST_F(TimerQueueTest, CallbackNumbersNameTheirRows) {
    const std::pair<int, const char *> rows[] = {
        {TT_ROT_ORGANIC, "rot_organic"},     {TT_ROT_CORPSE, "rot_corpse"},
        {TT_MOLDY_CORPSE, "moldy_corpse"},   {TT_REVIVE_MON, "revive_mon"},
        {TT_BURN_OBJECT, "burn_object"},     {TT_HATCH_EGG, "hatch_egg"},
        {TT_FIG_TRANSFORM, "fig_transform"}, {TT_UNPOLY_MON, "unpoly_mon"},
        {TT_BOMB_BLOW, "bomb_blow"},         {TT_UNPOLY_OBJ, "unpoly_obj"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.second);
        EXPECT_STREQ(timeout_funcs[r.first].name, r.second);
        EXPECT_NE(timeout_funcs[r.first].f, nullptr);
        // only the two that hold something back on an early stop have a cleanup
        bool cleans = r.first == TT_BURN_OBJECT || r.first == TT_UNPOLY_OBJ;
        EXPECT_EQ(timeout_funcs[r.first].cleanup != nullptr, cleans);
    }
}

TEST_F(TimerQueueTest, SanityCheckNamesAnObjectThatDoesNotCountItsTimer) {
    window_procs saved = windowprocs;
    boolean inited = iflags.window_inited;
    iflags.window_inited = 0; // messages go to the raw print
    windowprocs.win_raw_print = [](const char *text) { listed().emplace_back(text); };
    object counted = floor_obj(1);
    object lost = floor_obj(2);
    start_timer(5, TIMER_OBJECT, TT_ROT_CORPSE, &counted);
    start_timer(6, TIMER_OBJECT, TT_ROT_CORPSE, &lost); // timer 2
    // The timer stays queued while its owner claims to have none. The correctly counted object
    // must produce no message, hence exactly one line.
    lost.timer_count = 0;
    listed().clear();
    timer_sanity_check();
    windowprocs = saved;
    iflags.window_inited = inited;
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].rfind("timer sanity: untimed obj ", 0), 0u);
    EXPECT_NE(listed()[0].find(", timer 2"), std::string::npos) << listed()[0];
}

} // namespace
