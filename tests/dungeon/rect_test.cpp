// Free rectangles for room placement.
#include <gtest/gtest.h>

#include "dungeon/rect.h"

namespace {

// Exercises the table of free rectangles that room placement draws from, held in the shared rect
// array with its count in rect_cnt. Each test calls init_rect first, because the table outlives a
// test, then adds, removes or splits rectangles and reads the entries directly. Corners are
// inclusive, given as low x, low y, high x, high y.
bool same(const map_rect &a, const map_rect &b) {
    return a.low_x == b.low_x && a.low_y == b.low_y && a.high_x == b.high_x && a.high_y == b.high_y;
}

TEST(Rect, StartsAsTheWholeMap) {
    init_rect();
    ASSERT_EQ(rect_cnt, 1);
    // With one entry in the table, a random pick can only return it, so each draw must give the
    // whole map.
    for (int i = 0; i < 20; i++) {
        EXPECT_TRUE(same(*rnd_rect(), map_rect{0, 0, 79, 20}));
    }
}

TEST(Rect, MiddleCutLeavesFourStripsInOrder) {
    init_rect();
    // Each strip stops two short of the cut: rows end at 10 - 2 = 8 and start at 10 + 2 = 12,
    // columns end at 28 and start at 47. Strips keep the full width or height, so they overlap at
    // the corners.
    map_rect cut = {30, 10, 45, 10};
    split_rects(&rect[0], &cut);
    ASSERT_EQ(rect_cnt, 4);
    EXPECT_TRUE(same(rect[0], map_rect{0, 0, 79, 8}));   // above
    EXPECT_TRUE(same(rect[1], map_rect{0, 0, 28, 20}));  // left
    EXPECT_TRUE(same(rect[2], map_rect{0, 12, 79, 20})); // below
    EXPECT_TRUE(same(rect[3], map_rect{47, 0, 79, 20})); // right
}

TEST(Rect, NarrowStripsAreNotKept) {
    init_rect();
    // above and below leave 7 rows each, not more than their threshold of 8
    map_rect cut = {30, 8, 45, 12};
    split_rects(&rect[0], &cut);
    ASSERT_EQ(rect_cnt, 2);
    EXPECT_TRUE(same(rect[0], map_rect{0, 0, 28, 20}));
    EXPECT_TRUE(same(rect[1], map_rect{47, 0, 79, 20}));
}

TEST(Rect, StripAtItsThresholdIsDropped) {
    init_rect();
    // above: gap = low_y - 0 - 1 = 8 equals the threshold 8 of a rectangle reaching row 20
    map_rect cut = {10, 9, 69, 11};
    split_rects(&rect[0], &cut);
    for (int i = 0; i < rect_cnt; i++) {
        // A strip kept above this cut would end at row 9 - 2 = 7.
        EXPECT_NE(rect[i].high_y, 7) << "the strip above is kept at its threshold";
    }
    init_rect();
    map_rect cut2 = {10, 10, 69, 11}; // gap 9 > 8: kept
    split_rects(&rect[0], &cut2);
    bool above = false;
    for (int i = 0; i < rect_cnt; i++) {
        above |= same(rect[i], map_rect{0, 0, 79, 8});
    }
    EXPECT_TRUE(above);
}

TEST(Rect, ContainedRectangleIsNotAddedTwice) {
    init_rect();
    map_rect inner = {5, 5, 10, 10};
    add_rect(&inner);
    EXPECT_EQ(rect_cnt, 1);
}

TEST(Rect, RemoveMissingDoesNothingAndTableFullDrops) {
    init_rect();
    map_rect none = {1, 1, 2, 2};
    remove_rect(&none);
    EXPECT_EQ(rect_cnt, 1);
    // The whole map would contain every small rectangle, so the table is emptied by hand first.
    // Each one added has its own column, so none contains another and only the limit can refuse
    // the last five.
    rect_cnt = 0;
    for (int i = 0; i < MAXRECT + 5; i++) {
        map_rect r = {int8_t(i), 0, int8_t(i), 0};
        add_rect(&r);
    }
    EXPECT_EQ(rect_cnt, MAXRECT);
}

TEST(Rect, OverlappingRectanglesAreAllCut) {
    init_rect();
    rect[0] = {0, 0, 50, 20};
    rect[1] = {30, 0, 79, 20};
    rect_cnt = 2;
    // Columns 35 to 45 lie in both rectangles, so splitting from rect[0] must cut rect[1] too.
    map_rect cut = {35, 5, 45, 15};
    split_rects(&rect[0], &cut);
    for (int i = 0; i < rect_cnt; i++) {
        const map_rect &c = rect[i];
        bool overlaps = c.high_x >= cut.low_x && c.high_y >= cut.low_y && cut.high_x >= c.low_x &&
                        cut.high_y >= c.low_y;
        EXPECT_FALSE(overlaps) << i;
    }
}

} // namespace
