// Animations drawn over the map leave it as it was; the engulfed, underwater and buried views.
#include "display_fixture.h"

using namespace display_test;

namespace {

// Plays short animations over a lit room and reads the glyph buffer back after each phase. tmp_at
// takes a style and a glyph to open, then coordinates, then DISP_END to restore or DISP_FREEMEM to
// discard, and tglyph points at the running record in between. The later tests use the same
// fixture for under_ground, swallowed and shieldeff, with the counters in rec showing clears,
// delays and prints.
constexpr int BEAM = 3745;
constexpr int MISSILE = GLYPH_OBJ_OFF + 20;

class TmpAtTest : public DisplayTest {
protected:
    // A lit room with a dark corridor leading east from a doorway.
    void SetUp() override {
        DisplayTest::SetUp();
        room(10, 3, 25, 9, true);
        level.cells[26][6].terrain = TER_DOOR;
        level.cells[26][6].info = D_NODOOR;
        corridor(27, 70, 6);
        hero_at(15, 6);
        start_vision();
        flush_screen(0);
        rec.prints.clear();
    }
};

TEST_F(TmpAtTest, BeamInSightOnlyDrawsAndRestoresTheCellsInSight) {
    tmp_at(DISP_BEAM, BEAM);
    for (int x = 16; x <= 40; x++) {
        tmp_at(x, 6);
    }
    // 25 cells are offered; ten floor cells and the doorway are kept, and the other 14 are neither
    // drawn nor counted.
    EXPECT_EQ(tglyph->count, 11); // 16..26: the corridor beyond is dark
    EXPECT_EQ(glyph_at(20, 6), BEAM);
    EXPECT_EQ(glyph_at(30, 6), BLANK);
    tmp_at(DISP_END, 0);
    EXPECT_EQ(tglyph, nullptr);
    EXPECT_EQ(glyph_at(20, 6), FLOOR);
    EXPECT_EQ(glyph_at(26, 6), GLYPH_CMAP_OFF + back_to_cmap(26, 6));
    EXPECT_EQ(glyph_at(30, 6), BLANK);
}

TEST_F(TmpAtTest, LongBeamChainsRecordsAndRestoresEveryCell) {
    tmp_at(DISP_BEAM_ALWAYS, BEAM);
    // bounce back and forth along the room: 150 cells
    for (int i = 0; i < 150; i++) {
        // Columns run 10..25 and rows 4..8, so the path repeats after 80 cells: i = 80 is (10, 4)
        // again. A cell visited twice takes two records.
        int x = 10 + (i % 16);
        tmp_at(x, 4 + (i / 16) % 5);
    }
    ASSERT_NE(tglyph, &tgfirst);
    EXPECT_EQ(tglyph->continuation, &tgfirst);
    // The full record hangs on continuation because both belong to one animation; previous stays
    // null, as no outer one is waiting.
    EXPECT_EQ(tglyph->previous, nullptr);
    EXPECT_EQ(tgfirst.count, TMP_AT_MAX_SAVED);
    EXPECT_EQ(tglyph->count, 150 - TMP_AT_MAX_SAVED);
    tmp_at(DISP_END, 0);
    EXPECT_EQ(tglyph, nullptr);
    for (int x = 10; x <= 25; x++) {
        for (int y = 4; y <= 8; y++) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Asks only that no beam is left, since the block includes the hero's own cell at (15,
            // 6).
            EXPECT_NE(glyph_at(x, y), BEAM);
        }
    }
}

TEST_F(TmpAtTest, FlashOutOfSightErasesItsLastCellAndDrawsNothing) {
    tmp_at(DISP_FLASH, MISSILE);
    tmp_at(25, 6);
    EXPECT_EQ(glyph_at(25, 6), MISSILE);
    tmp_at(26, 6);
    EXPECT_EQ(glyph_at(25, 6), FLOOR);
    tmp_at(30, 6);
    EXPECT_NE(glyph_at(26, 6), MISSILE);
    EXPECT_EQ(glyph_at(30, 6), BLANK);
    // The last cell was erased and no new one kept, so the next step out of sight has nothing to
    // erase.
    EXPECT_EQ(tglyph->count, 0);
    tmp_at(31, 6);
    EXPECT_EQ(glyph_at(31, 6), BLANK);
    tmp_at(DISP_END, 0);
}

TEST_F(TmpAtTest, FlashAlwaysDrawsOutOfSight) {
    tmp_at(DISP_FLASH_ALWAYS, MISSILE);
    tmp_at(30, 6);
    EXPECT_EQ(glyph_at(30, 6), MISSILE);
    tmp_at(DISP_END, 0);
    EXPECT_EQ(glyph_at(30, 6), BLANK);
}

TEST_F(TmpAtTest, InnerAnimationEndsFirstAndTheOuterResumes) {
    tmp_at(DISP_BEAM, BEAM);
    tmp_at(17, 6);
    tmp_at(DISP_FLASH, MISSILE);
    tmp_at(20, 5);
    EXPECT_EQ(glyph_at(20, 5), MISSILE);
    tmp_at(DISP_END, 0);
    EXPECT_EQ(glyph_at(20, 5), FLOOR);
    // The outer animation held tgfirst all along, so the inner one needed a record of its own.
    EXPECT_EQ(tglyph, &tgfirst);
    EXPECT_EQ(tglyph->style, DISP_BEAM);
    tmp_at(18, 6);
    EXPECT_EQ(glyph_at(18, 6), BEAM);
    EXPECT_EQ(glyph_at(17, 6), BEAM);
    // The new glyph applies to the cells that follow, in the same record, so one DISP_END restores
    // 17 and 19 alike.
    tmp_at(DISP_CHANGE, BEAM + 1);
    tmp_at(19, 6);
    EXPECT_EQ(glyph_at(19, 6), BEAM + 1);
    tmp_at(DISP_END, 0);
    EXPECT_EQ(glyph_at(17, 6), FLOOR);
    EXPECT_EQ(glyph_at(19, 6), FLOOR);
}

TEST_F(TmpAtTest, DiscardDropsEveryRecordWithoutRedrawing) {
    tmp_at(DISP_BEAM, BEAM);
    tmp_at(17, 6);
    tmp_at(DISP_BEAM, BEAM);
    tmp_at(18, 6);
    // One call drops both nested animations, where DISP_END would close only the inner one.
    tmp_at(DISP_FREEMEM, 0);
    EXPECT_EQ(tglyph, nullptr);
    EXPECT_EQ(glyph_at(17, 6), BEAM);
}

// The program's end discards whatever is left, and nothing running is not a fault.
TEST_F(TmpAtTest, DiscardWithNothingRunningIsNoPanic) {
    tmp_at(DISP_FREEMEM, 0);
    EXPECT_EQ(tglyph, nullptr);
}

TEST_F(TmpAtTest, UnderGroundStartsEmptyThenDrawsTheHero) {
    u.status_bits |= hero_state::buried;
    under_ground(1);
    EXPECT_EQ(rec.map_clears, 1);
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            ASSERT_EQ(glyph_at(x, y), BLANK);
        }
    }
    under_ground(0);
    EXPECT_EQ(glyph_at(15, 6), GLYPH_MON_OFF + PM_HUMAN);
}

TEST_F(TmpAtTest, UnderGroundDelayedClearComesAtTheNextUpdate) {
    u.status_bits |= hero_state::buried;
    // Mode 2 only notes that a clear is due. The next call spends itself on that clear, so the
    // hero is not drawn yet.
    under_ground(2);
    EXPECT_EQ(rec.map_clears, 0);
    under_ground(0);
    EXPECT_EQ(rec.map_clears, 1);
    EXPECT_EQ(glyph_at(15, 6), BLANK);
}

TEST_F(TmpAtTest, SwallowedViewRingsTheHero) {
    monster *engulfer = put_mon(PM_JACKAL, 15, 6);
    u.holder = engulfer;
    u.status_bits |= hero_state::engulfed;
    swallowed(1);
    // Parts in screen order, with -1 for the hero in the middle. Each monster has eight glyphs:
    // the cell below the hero is 82, giving GLYPH_SWALLOW_OFF + 8 * PM_JACKAL + 6.
    const int parts[3][3] = {{76, 77, 78}, {79, -1, 80}, {81, 82, 83}};
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            SCOPED_TRACE(testing::Message() << dx << "," << dy);
            int part = parts[dy + 1][dx + 1];
            int want = part < 0 ? GLYPH_MON_OFF + PM_HUMAN
                                : GLYPH_SWALLOW_OFF + 8 * PM_JACKAL + (part - 76);
            EXPECT_EQ(glyph_at(15 + dx, 6 + dy), want);
        }
    }
    EXPECT_EQ(glyph_at(20, 6), BLANK);
    // The new ring covers columns 15..17, so (14, 6) from the old ring has to be erased.
    hero_at(16, 6);
    swallowed(0);
    EXPECT_EQ(glyph_at(14, 6), BLANK);
    EXPECT_EQ(glyph_at(16, 6), GLYPH_MON_OFF + PM_HUMAN);
}

TEST_F(TmpAtTest, ShieldSparkleOnlyWithTheOptionOn) {
    flags.sparkle = 0;
    shieldeff(18, 6);
    EXPECT_EQ(rec.delays, 0);
    EXPECT_TRUE(rec.prints.empty());

    flags.sparkle = 1;
    shieldeff(18, 6);
    EXPECT_EQ(rec.delays, 21);
    EXPECT_EQ(glyph_at(18, 6), FLOOR);
    EXPECT_EQ(rec.prints.front().glyph, GLYPH_CMAP_OFF + S_ss1);

    rec.delays = 0;
    shieldeff(40, 6); // out of sight
    EXPECT_EQ(rec.delays, 0);
}

} // namespace
