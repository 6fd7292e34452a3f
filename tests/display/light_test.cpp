// Light sources: what they light, how candles and stacks shine, and their file form.
#include "display_fixture.h"

#include <cstdio>
#include <unistd.h>

#include "core/kelmlib.h"
#include "core/timeout.h"
#include "persist/save.h"

using namespace display_test;

namespace {

// Exercises the list of light sources headed by light_base: how sources are made, split, merged,
// moved and deleted, which cells they light once vision runs, and how they pass through a file. A
// new source goes to the head of the list, and many checks rely on that order. The file tests
// write through the buffered writer, rewind, restore, and then relink; between the last two steps
// a restored source names its owner by id instead of by pointer. Timers are cleared around the
// tests because burning objects own timers as well as light. Messages collected in rec show
// whether a problem was reported.
class LightTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        clear_timers();
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        // The descriptor belongs to the stream, so closing the stream in TearDown closes it too,
        // and fd must not be closed separately.
        fd = fileno(file);
    }
    void TearDown() override {
        std::fclose(file);
        clear_timers();
        DisplayTest::TearDown();
    }

    // Sets the place and the lit flag by hand; nothing here links the object into an inventory
    // list or starts a burn timer. Tests that need real burning call begin_burn as well.
    object *carried(int kind) {
        object *o = loose_obj(kind);
        o->place = OBJ_INVENT;
        o->lit = 1;
        return o;
    }
    int count_sources() const {
        int n = 0;
        for (light_source *ls = light_base; ls; ls = ls->next) {
            n++;
        }
        return n;
    }
    // viz_array is indexed by row first, the reverse of level.cells, which takes the column first.
    bool temp_lit(int x, int y) const {
        return (viz_array[y][x] & TEMP_LIT) != 0;
    }

    // The bytes the save code would put through the record writer.
    void save(int range, int mode = COUNT_SAVE | WRITE_SAVE) {
        bufon();
        save_light_sources(fd, mode, range);
        // Flushing comes before buffering is turned off, so that the bytes are in the file when a
        // test seeks back to read them.
        bflush(fd);
        bufoff();
    }
    // Sends handmade bytes through the same writer as a real save, so the restore code meets
    // damaged input the way it would meet a saved file.
    void write_raw(const std::vector<uint8_t> &bytes) {
        bufon();
        bwrite(fd, bytes.data(), unsigned(bytes.size()));
        bflush(fd);
        bufoff();
    }
    // Writing and reading share one file position. Without the seek the first read would begin
    // behind the bytes just written.
    void rewind_for_reading() {
        lseek(fd, 0, SEEK_SET);
        minit();
    }
    // Builds the 16 bytes of one saved source: four zero bytes, the column, the row, then range,
    // flags and type in two bytes each and the owner's id in four, low byte first. Id 424242, or
    // 0x67932, becomes 32 79 06 00, and a type of -1 becomes ff ff.
    static std::vector<uint8_t> record(int x, int y, int range, int flags, int type, uint32_t id) {
        return {0,
                0,
                0,
                0,
                uint8_t(x),
                uint8_t(y),
                uint8_t(range),
                uint8_t(range >> 8),
                uint8_t(flags),
                uint8_t(flags >> 8),
                uint8_t(type),
                uint8_t(type >> 8),
                uint8_t(id),
                uint8_t(id >> 8),
                uint8_t(id >> 16),
                uint8_t(id >> 24)};
    }
    // The record count leads the file as four bytes, low byte first, so 2 becomes 02 00 00 00.
    static std::vector<uint8_t> count_bytes(uint32_t n) {
        return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    }

    FILE *file = nullptr;
    int fd = -1;
};

// Legal ranges run from 1 to 15. The cases sit just outside both ends, and 15 is then accepted.
TEST_F(LightTest, IllegalRangesMakeNothing) {
    for (int range : {0, 16, -1}) {
        SCOPED_TRACE(range);
        // Emptied for each range so that entry 0 is the message of this call and not of an earlier
        // one.
        rec.raw.clear();
        new_light_source(5, 5, range, LS_TEMP, id_as_pointer(1));
        EXPECT_EQ(light_base, nullptr);
        ASSERT_FALSE(rec.raw.empty());
        EXPECT_EQ(rec.raw[0], "new_light_source:  illegal range " + std::to_string(range));
    }
    EXPECT_EQ(any_light_source(), 0);
    new_light_source(5, 5, 15, LS_TEMP, id_as_pointer(1));
    EXPECT_EQ(any_light_source(), 1);
}

// Both lamps share the hero's cell, so the smaller area lies wholly inside the larger and the
// smaller source loses its shown flag. With range 4 from (40,10) the light ends at column 44 and
// reaches up to row 6.
TEST_F(LightTest, TwoCarriedLampsLightOnlyTheLargerArea) {
    room(20, 3, 60, 17, false);
    hero_at(40, 10);
    object *small = carried(OIL_LAMP);
    object *large = carried(BRASS_LANTERN);
    new_light_source(40, 10, 2, LS_OBJECT, small);
    new_light_source(40, 10, 4, LS_OBJECT, large); // the head of the list
    start_vision();
    ASSERT_EQ(light_base->owner, large);
    EXPECT_TRUE(light_base->flags & LIGHT_SHOWN);
    EXPECT_FALSE(light_base->next->flags & LIGHT_SHOWN);
    EXPECT_TRUE(temp_lit(44, 10));
    EXPECT_TRUE(pos_in_sight(44, 10));
    EXPECT_FALSE(temp_lit(45, 10));
    EXPECT_TRUE(temp_lit(40, 6));
    // Three columns and two rows from the hero is beyond the small lamp's range of 2, so this
    // floor is seen by the light of the large one.
    EXPECT_EQ(glyph_at(43, 12), FLOOR);
}

TEST_F(LightTest, FloorLampBeyondAWallLightsWhatItHasALineTo) {
    room(10, 3, 25, 9, false);
    room(30, 3, 45, 9, false);
    object *lamp = put_obj(OIL_LAMP, 28, 6); // in the rock between the rooms
    lamp->lit = 1;
    // Opens row 6 from the lamp westward: corridor at 28 and 27, then a doorway without a door at
    // 26. Column 29 stays wall, so light can leave on one side only.
    level.cells[28][6].terrain = TER_CORRIDOR;
    level.cells[27][6].terrain = TER_CORRIDOR;
    level.cells[26][6].terrain = TER_DOOR;
    level.cells[26][6].info = D_NODOOR;
    new_light_source(28, 6, 3, LS_OBJECT, lamp);
    hero_at(15, 6);
    start_vision();
    EXPECT_TRUE(temp_lit(28, 6));
    // Column 25 is exactly 3 from the lamp, the edge of its range. Column 30 is nearer, at 2, but
    // the wall at 29 stops the light, so distance alone does not decide.
    EXPECT_TRUE(temp_lit(25, 6)); // through the doorway
    EXPECT_TRUE(pos_in_sight(25, 6));
    EXPECT_FALSE(temp_lit(30, 6)); // behind the next room's wall
    EXPECT_TRUE(temp_lit(29, 6));  // that wall itself is reached
}

TEST_F(LightTest, LampInAClosedContainerWaitsForAPosition) {
    hero_at(40, 10);
    // The object plays the box merely by being the lamp's container; its own kind is not what the
    // test is about.
    object *box = loose_obj(LENSES);
    object *lamp = loose_obj(OIL_LAMP);
    lamp->place = OBJ_CONTAINED;
    lamp->link.container = box;
    lamp->lit = 1;
    new_light_source(0, 0, 2, LS_OBJECT, lamp);
    ASSERT_TRUE(light_base->flags & LIGHT_POSITION_UNKNOWN);
    start_vision();
    EXPECT_TRUE(light_base->flags & LIGHT_POSITION_UNKNOWN);
    // A source without a position leaves the recalculation flag set after the vision pass, so the
    // next pass tries again to place it.
    EXPECT_EQ(vision_full_recalc, 1);

    // Once the box lies on the floor, the lamp's position can be found through its container, and
    // the next look fills it in.
    box->place = OBJ_FLOOR;
    box->x = 42;
    box->y = 10;
    look();
    EXPECT_FALSE(light_base->flags & LIGHT_POSITION_UNKNOWN);
    EXPECT_EQ(light_base->x, 42);
    EXPECT_EQ(light_base->y, 10);
    EXPECT_FALSE(light_base->flags & LIGHT_SHOWN); // inside the box it sheds no light
}

// For plain candles the range grows by one at each power of 7: up to 6 candles give 2, 7 to 48
// give 3, 49 to 342 give 4, and 343 give 5. The candelabrum goes by its enchantment instead, with
// steps at 4 and 7. The cases stand on both sides of these steps.
TEST_F(LightTest, CandleRanges) {
    object *o = loose_obj(WAX_CANDLE);
    struct range_case {
        int kind;
        int quantity;
        int enchantment;
        int range;
    };
    const range_case cases[] = {
        {WAX_CANDLE, 1, 0, 2},
        {WAX_CANDLE, 6, 0, 2},
        {TALLOW_CANDLE, 7, 0, 3},
        {MAGIC_CANDLE, 48, 0, 3},
        {WAX_CANDLE, 49, 0, 4},
        {WAX_CANDLE, 342, 0, 4},
        {WAX_CANDLE, 343, 0, 5},
        {CANDELABRUM_OF_INVOCATION, 1, 0, 2},
        {CANDELABRUM_OF_INVOCATION, 1, 3, 2},
        {CANDELABRUM_OF_INVOCATION, 1, 4, 3},
        {CANDELABRUM_OF_INVOCATION, 1, 6, 3},
        {CANDELABRUM_OF_INVOCATION, 1, 7, 4},
        {OIL_LAMP, 1, 0, 3},
    };
    for (const range_case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " x" << c.quantity << " spe " << c.enchantment);
        // One object serves all cases, so the three fields the result varies with are overwritten
        // each time.
        o->kind = int16_t(c.kind);
        o->quantity = c.quantity;
        o->enchantment = int8_t(c.enchantment);
        EXPECT_EQ(candle_light_range(o), c.range);
    }
}

TEST_F(LightTest, SplitCandleStackOfSevenShinesRadiusTwoEach) {
    object *src = carried(WAX_CANDLE);
    src->quantity = 7;
    new_light_source(0, 0, candle_light_range(src), LS_OBJECT, src);
    ASSERT_EQ(light_base->range, 3);
    object *dest = loose_obj(WAX_CANDLE);
    // The quantities must be divided before the call, because the new ranges are worked out from
    // them. Stacks of 3 and 4 are both below 7, so the range of 3 falls to 2 for each.
    src->quantity = 3;
    dest->quantity = 4;
    // Cleared so that the 1 checked at the end can only come from the split asking for new vision.
    vision_full_recalc = 0;
    obj_split_light_source(src, dest);
    ASSERT_EQ(count_sources(), 2);
    EXPECT_EQ(light_base->owner, dest);
    EXPECT_EQ(light_base->range, 2);
    EXPECT_EQ(light_base->next->owner, src);
    EXPECT_EQ(light_base->next->range, 2);
    EXPECT_TRUE(dest->lit);
    EXPECT_EQ(vision_full_recalc, 1);
}

TEST_F(LightTest, MergingEndsTheMergedStacksBurning) {
    // both burn for real, each with its burn timer, as lit candles do
    object *a = carried(WAX_CANDLE);
    object *b = carried(WAX_CANDLE);
    a->age = b->age = 100;
    begin_burn(a, false);
    begin_burn(b, false);
    // The surviving stack already holds its merged quantity when the call is made. Seven candles
    // raise its range to 3, while the source of the first argument goes away.
    b->quantity = 7;
    obj_merge_light_sources(a, b);
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->owner, b);
    EXPECT_EQ(light_base->range, 3);
    EXPECT_FALSE(a->lit);
}

// The source is handed over and not remade: its owner changes, and the lit flag goes from the old
// object to the new one.
TEST_F(LightTest, MovingALightGivesItToTheNewObject) {
    object *a = carried(OIL_LAMP);
    object *b = loose_obj(OIL_LAMP);
    new_light_source(0, 0, 2, LS_OBJECT, a);
    obj_move_light_source(a, b);
    EXPECT_EQ(light_base->owner, b);
    EXPECT_FALSE(a->lit);
    EXPECT_TRUE(b->lit);
}

// Burning needs both a kind that can burn and the lit flag. Lenses and a boulder do not burn even
// when lit is set, and the other kinds stop as soon as it is cleared.
TEST_F(LightTest, WhatBurns) {
    object *o = loose_obj(OIL_LAMP);
    struct burn_case {
        int kind;
        bool burns;
    };
    const burn_case cases[] = {
        {TALLOW_CANDLE, true},
        {WAX_CANDLE, true},
        {MAGIC_CANDLE, true},
        {OIL_LAMP, true},
        {BRASS_LANTERN, true},
        {MAGIC_LAMP, true},
        {TORCH, true},
        {CANDELABRUM_OF_INVOCATION, true},
        {POT_OIL, true},
        {GREEN_LIGHTSABER, true},
        {RED_DOUBLE_LIGHTSABER, true},
        {LENSES, false},
        {BOULDER, false},
    };
    for (const burn_case &c : cases) {
        SCOPED_TRACE(c.kind);
        o->kind = int16_t(c.kind);
        o->lit = 1;
        EXPECT_EQ(obj_is_burning(o), c.burns ? 1 : 0);
        EXPECT_EQ(obj_sheds_light(o), c.burns ? 1 : 0);
        o->lit = 0;
        EXPECT_EQ(obj_is_burning(o), 0);
    }
}

TEST_F(LightTest, SnuffingPutsOutOnlyTheFirstBurningObjectThere) {
    // both burn for real, each with its burn timer, as lit lamps and torches do
    object *a = put_obj(OIL_LAMP, 30, 10);
    // The torch is put down last and is the one met first on that cell, so it goes out and the
    // lamp keeps burning.
    object *b = put_obj(TORCH, 30, 10);
    a->age = b->age = 100;
    begin_burn(a, false);
    begin_burn(b, false);
    snuff_light_source(30, 10);
    EXPECT_FALSE(b->lit);
    EXPECT_TRUE(a->lit);
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->owner, a);
}

TEST_F(LightTest, DeletingAnUnknownSourceIsReported) {
    object *a = carried(OIL_LAMP);
    new_light_source(0, 0, 2, LS_OBJECT, a);
    // A source is matched by type and owner together. The right pointer under the wrong type finds
    // nothing, and the list stays as it was.
    del_light_source(LS_MONSTER, a);
    EXPECT_EQ(count_sources(), 1);
    ASSERT_FALSE(rec.raw.empty());
    // Searching backwards from position 0 tests for a prefix. The digits after 0x change from run
    // to run and are left out.
    EXPECT_EQ(rec.raw[0].rfind("del_light_source: not found type=1, id=0x", 0), 0u);
    del_light_source(LS_OBJECT, a);
    EXPECT_EQ(count_sources(), 0);
}

// Id 0 stands for the hero. The second argument is a set of bits choosing where to look: 1 covers
// monsters on the level, and 6 leaves that bit out, so the same id is not found. A monster with no
// hit points left is passed over as well.
TEST_F(LightTest, FindMonsterById) {
    monster *m = put_mon(PM_JACKAL, 30, 10);
    EXPECT_EQ(find_mid(0, 7), &youmonst);
    EXPECT_EQ(find_mid(m->id, 1), m);
    EXPECT_EQ(find_mid(m->id, 6), nullptr);
    m->hp = 0;
    EXPECT_EQ(find_mid(m->id, 1), nullptr);
    EXPECT_EQ(find_mid(999999, 7), nullptr);
}

// ---- the file form -----------------------------------------------------------------------------

TEST_F(LightTest, SaveWritesEachFieldAndRestoreReversesTheOrder) {
    object *lamp = put_obj(OIL_LAMP, 30, 10);
    monster *glow = put_mon(PM_JACKAL, 33, 12);
    new_light_source(30, 10, 2, LS_OBJECT, lamp);
    new_light_source(33, 12, 1, LS_MONSTER, glow);
    new_light_source(31, 11, 1, LS_TEMP, id_as_pointer(77)); // never saved
    save(RANGE_LEVEL);

    // The count is 2 although the list holds three sources, since the fixed light is left out of
    // both the count and the records. The records follow list order, newest first, so the monster
    // precedes the lamp.
    std::vector<uint8_t> want = count_bytes(2);
    for (auto r : {record(33, 12, 1, LIGHT_OWNER_IS_ID, LS_MONSTER, glow->id),
                   record(30, 10, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, lamp->id)}) {
        want.insert(want.end(), r.begin(), r.end());
    }
    rewind_for_reading();
    std::vector<uint8_t> got(want.size());
    ASSERT_EQ(mread(fd, got.data(), unsigned(got.size())), 0);
    EXPECT_EQ(got, want);
    // the records in memory are left as they were
    EXPECT_EQ(light_base->next->owner, glow);
    // Owners are written as ids, but the live source must still hold a pointer afterwards, or
    // later vision passes would take an id for an address.
    EXPECT_FALSE(light_base->next->flags & LIGHT_OWNER_IS_ID);

    // Freeing without the write mode drops the two saved sources and leaves the file as it is for
    // the restore below.
    save_light_sources(fd, FREE_SAVE, RANGE_LEVEL);
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->type, LS_TEMP);

    rewind_for_reading();
    ASSERT_TRUE(restore_light_sources(fd));
    // Restoring adds to the list and does not replace it: the fixed light stays, and the two
    // records go in front of it.
    ASSERT_EQ(count_sources(), 3);
    light_source *first = light_base, *second = light_base->next;
    EXPECT_EQ(first->type, LS_OBJECT); // reversed: the file held the monster first
    EXPECT_EQ(second->type, LS_MONSTER);
    EXPECT_EQ(second->next->type, LS_TEMP);
    EXPECT_TRUE(first->flags & LIGHT_OWNER_IS_ID);

    // while not linked, a source is found by its owner's id
    del_light_source(LS_MONSTER, glow);
    EXPECT_EQ(count_sources(), 2);

    // Turns the remaining ids back into pointers and clears the id flag; an owner pointer may be
    // followed only after this step.
    relink_light_sources(false);
    EXPECT_EQ(first->owner, lamp);
    EXPECT_FALSE(first->flags & LIGHT_OWNER_IS_ID);
    EXPECT_TRUE(rec.raw.empty());
}

// A zero count is still written, so the restore code has four bytes to read. Freeing passes over
// the fixed light just as writing does.
TEST_F(LightTest, SavingOnlyFixedLightsWritesAZeroCount) {
    new_light_source(31, 11, 1, LS_TEMP, id_as_pointer(77));
    save(RANGE_LEVEL, COUNT_SAVE | WRITE_SAVE | FREE_SAVE);
    EXPECT_EQ(count_sources(), 1);
    rewind_for_reading();
    uint8_t bytes[8] = {};
    EXPECT_EQ(mread(fd, bytes, 4), 0);
    // The combined value is zero only if all four bytes are.
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
    // A negative result means the file has ended: no record follows the count.
    EXPECT_LT(mread(fd, bytes, 1), 0);
}

// Where the owner is decides the range: a carried lamp goes with the game, one on the floor with
// its level. Each lamp is counted in exactly one range, so neither is saved twice nor lost.
TEST_F(LightTest, CarriedLightsBelongToTheGameRange) {
    object *carried_lamp = carried(OIL_LAMP);
    object *floor_lamp = put_obj(OIL_LAMP, 30, 10);
    new_light_source(0, 0, 2, LS_OBJECT, carried_lamp);
    new_light_source(30, 10, 2, LS_OBJECT, floor_lamp);
    EXPECT_EQ(maybe_write_ls(fd, RANGE_GLOBAL, false), 1);
    EXPECT_EQ(maybe_write_ls(fd, RANGE_LEVEL, false), 1);
    save_light_sources(fd, FREE_SAVE, RANGE_GLOBAL);
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->owner, floor_lamp);
}

TEST_F(LightTest, MonsterSourceRelinksToItsMonster) {
    monster *glow = put_mon(PM_JACKAL, 33, 12);
    new_light_source(33, 12, 1, LS_MONSTER, glow);
    // Freeing while saving empties the list, so the source found later must have come from the
    // file.
    save(RANGE_LEVEL, COUNT_SAVE | WRITE_SAVE | FREE_SAVE);
    ASSERT_EQ(light_base, nullptr);
    rewind_for_reading();
    ASSERT_TRUE(restore_light_sources(fd));
    relink_light_sources(false);
    ASSERT_NE(light_base, nullptr);
    EXPECT_EQ(light_base->owner, glow);
    EXPECT_EQ(light_base->flags, 0);
    del_light_source(LS_MONSTER, glow);
    EXPECT_EQ(light_base, nullptr);
    EXPECT_TRUE(rec.raw.empty());
}

// Both lights share place, range and type, so the number kept in the owner pointer is all that
// tells them apart. The one deleted is the older, behind the head.
TEST_F(LightTest, FixedLightIsFoundByItsNumber) {
    new_light_source(31, 11, 2, LS_TEMP, id_as_pointer(77));
    new_light_source(31, 11, 2, LS_TEMP, id_as_pointer(78));
    del_light_source(LS_TEMP, id_as_pointer(77));
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->owner, id_as_pointer(78));
}

TEST_F(LightTest, SourceWhoseOwnerCannotBeRelinkedIsRemoved) {
    object *lamp = put_obj(OIL_LAMP, 30, 10);
    std::vector<uint8_t> bytes = count_bytes(2);
    for (auto r : {record(30, 10, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, lamp->id),
                   record(5, 5, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, 424242)}) {
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    write_raw(bytes);
    rewind_for_reading();
    // Restoring accepts an id that no object has, because owners are looked up only when
    // relinking. The second record is at the head by then, so relinking has to remove the first
    // source of the list and go on to the lamp.
    ASSERT_TRUE(restore_light_sources(fd));
    relink_light_sources(false);
    ASSERT_EQ(count_sources(), 1);
    EXPECT_EQ(light_base->owner, lamp);
    ASSERT_FALSE(rec.raw.empty());
    EXPECT_EQ(rec.raw[0], "relink_light_sources: cant find o_id 424242");
    hero_at(40, 10);
    start_vision(); // the remaining source is used safely
    EXPECT_TRUE(light_base->flags & LIGHT_SHOWN);
}

// Each bad record breaks one rule, with values just past a limit where there is one: ranges 0 and
// 16, column 80, row 21. A good record comes before it, so a refusal must also discard what was
// already read, and just the fixed light made beforehand remains.
TEST_F(LightTest, DamagedRecordsAreRefusedWhole) {
    struct damaged_case {
        const char *name;
        std::vector<uint8_t> bad;
    };
    const damaged_case cases[] = {
        {"range 0", record(5, 5, 0, LIGHT_OWNER_IS_ID, LS_OBJECT, 1)},
        {"range 16", record(5, 5, 16, LIGHT_OWNER_IS_ID, LS_OBJECT, 1)},
        {"fixed light", record(5, 5, 2, LIGHT_OWNER_IS_ID, LS_TEMP, 1)},
        {"unknown type", record(5, 5, 2, LIGHT_OWNER_IS_ID, 9, 1)},
        {"negative type", record(5, 5, 2, LIGHT_OWNER_IS_ID, -1, 1)},
        {"owner not an id", record(5, 5, 2, 0, LS_OBJECT, 1)},
        {"unknown flag", record(5, 5, 2, LIGHT_OWNER_IS_ID | 0x40, LS_OBJECT, 1)},
        {"column off the map", record(80, 5, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, 1)},
        {"row off the map", record(5, 21, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, 1)},
    };
    new_light_source(31, 11, 1, LS_TEMP, id_as_pointer(77));
    for (const damaged_case &c : cases) {
        SCOPED_TRACE(c.name);
        // ftruncate does not move the file position, so the seek is needed too; otherwise the next
        // write would start at the old position and leave a gap of zeros in front.
        ASSERT_EQ(ftruncate(fd, 0), 0);
        lseek(fd, 0, SEEK_SET);
        std::vector<uint8_t> bytes = count_bytes(2);
        auto good = record(5, 5, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, 1);
        bytes.insert(bytes.end(), good.begin(), good.end());
        bytes.insert(bytes.end(), c.bad.begin(), c.bad.end());
        write_raw(bytes);
        rewind_for_reading();
        EXPECT_FALSE(restore_light_sources(fd));
        EXPECT_EQ(count_sources(), 1);
    }
}

TEST_F(LightTest, ShortOrOversizedFilesAreRefused) {
    struct short_case {
        const char *name;
        std::vector<uint8_t> bytes;
    };
    // Claims three records but supplies one, so reading fails midway and the record already read
    // must not stay in the list.
    std::vector<uint8_t> truncated = count_bytes(3);
    auto one = record(5, 5, 2, LIGHT_OWNER_IS_ID, LS_OBJECT, 1);
    truncated.insert(truncated.end(), one.begin(), one.end());
    const short_case cases[] = {
        {"no count", {1, 0}},
        {"fewer records than counted", truncated},
        {"negative count", count_bytes(0x80000000u)},
        {"absurd count", count_bytes(10000000)},
    };
    for (const short_case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases differ in length. Without truncation the bare count of the third case would be
        // followed by the 16 record bytes left by the second.
        ASSERT_EQ(ftruncate(fd, 0), 0);
        lseek(fd, 0, SEEK_SET);
        write_raw(c.bytes);
        rewind_for_reading();
        EXPECT_FALSE(restore_light_sources(fd));
        EXPECT_EQ(count_sources(), 0);
    }
}

TEST_F(LightTest, DebugListing) {
    hero_at(40, 10);
    wiz_light_sources();
    std::vector<std::string> want = {"Mobile light sources: hero @ (40,10)", "", "<none>"};
    EXPECT_EQ(rec.text, want);

    // Cleared so that the indexes below count from the title of the second listing.
    rec.text.clear();
    object *lamp = put_obj(OIL_LAMP, 3, 4);
    new_light_source(3, 4, 2, LS_OBJECT, lamp);
    EXPECT_EQ(wiz_light_sources(), 0);
    ASSERT_EQ(rec.text.size(), 5u);
    EXPECT_EQ(rec.text[2], "location range flags  type    id");
    EXPECT_EQ(rec.text[3], "-------- ----- ------ ----  -------");
    // The row is compared as a prefix because the id at its end varies. Its flags read 0x0000
    // since no vision pass has marked the new source as shown.
    EXPECT_EQ(rec.text[4].rfind("   3, 4    2   0x0000  obj  ", 0), 0u);
}

} // namespace
