// Arriving on a square: the rooms entered, their one-time messages, and room membership.
#include "monsters/mondata.h"
#include "move_fixture.h"
#include "support/seen.h"

namespace move_test {
namespace {

// Puts the hero on squares by hand and calls check_special_room(false) to see which rooms count as
// newly entered and what is told. Membership is remembered in u.rooms between calls, so a repeated
// entry needs a call made outside the room in between. The last tests query in_rooms(), which
// returns a string with one character per room, the room's index plus ROOMOFFSET.
TEST_F(MoveTest, AThroneRoomAnnouncesItselfOnceAndTurnsOrdinary) {
    int r = room_at(10, 5, 15, 8, RM_THRONE);
    level.flags.has_throne_room = 1;
    door_at(16, 6, D_NODOOR);
    level.cells[16][6].room_number = SHARED;
    hero_at(17, 6);
    corridor_at(17, 6);
    check_special_room(false);
    EXPECT_TRUE(told().empty());
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        told().clear();
        hero_at(15, 6);
        check_special_room(false);
        EXPECT_EQ(told().size(), pass == 0 ? 1u : 0u);
        if (pass == 0) {
            EXPECT_TEXT_EQ(told()[0], "あなたは華やかな玉座の間に入った！");
        }
        hero_at(17, 6);
        check_special_room(false);
    }
    // The second pass was silent because the first entry made the room ordinary; the level's
    // throne room flag goes with it.
    EXPECT_EQ(rooms[r].kind, RM_ORDINARY);
    EXPECT_EQ(level.flags.has_throne_room, 0);
}

TEST_F(MoveTest, ATempleSpeaksOnEveryEntry) {
    int r = room_at(10, 5, 15, 8, RM_TEMPLE);
    corridor_at(17, 6);
    // the ghost an untended temple may raise has its own test; here only the feeling is told
    const uint8_t ghosts = mvitals[PM_GHOST].mvflags;
    mvitals[PM_GHOST].mvflags |= VITALS_GENOCIDED;
    for (int pass = 0; pass < 3; pass++) {
        SCOPED_TRACE(pass);
        told().clear();
        hero_at(12, 6);
        check_special_room(false);
        EXPECT_EQ(told().size(), 1u);
        told().clear();
        hero_at(13, 6); // moving within the temple says nothing more
        check_special_room(false);
        EXPECT_TRUE(told().empty());
        // Without this call outside, the next pass would count as moving within the temple.
        hero_at(17, 6);
        check_special_room(false);
    }
    EXPECT_EQ(rooms[r].kind, RM_TEMPLE);
    // SetUp does not reset mvitals, so the old flags are put back for later tests. The checks
    // above do not end the test on failure, so this line is still reached.
    mvitals[PM_GHOST].mvflags = ghosts;
}

TEST_F(MoveTest, EntryMessagesFollowTheRoomKind) {
    struct row {
        int kind;
        const char *text;
    };
    const row rows[] = {
        {RM_BEEHIVE, "あなたは巨大な蜂の巣に入った！"},
        {RM_ZOO, "ボリック宝箱動物園にようこそ！"},
        {RM_BARRACKS, "あなたは放置されたままの兵舍に入った．"},
        {RM_GIANT_COURT, "あなたは巨大な玉座がある部屋に入った！"},
        {RM_FUNGUS_FARM, "あなたはキノコで一杯の部屋に入った！"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.kind);
        std::memset(&level, 0, sizeof level);
        // Each row builds its room at index 0 again. With the old membership left in place, the
        // hero would seem to be inside already and no entry would be told.
        std::memset(u.rooms, 0, sizeof u.rooms);
        nroom = 0;
        rooms[0].high_x = -1;
        room_at(10, 5, 15, 8, r.kind);
        told().clear();
        hero_at(12, 6);
        check_special_room(false);
        ASSERT_FALSE(told().empty());
        // Only the last line is compared, so other lines may come before it.
        EXPECT_EQ(told().back(), r.text);
    }
}

TEST_F(MoveTest, ASharedWallBelongsToBothRoomsNewestFoundFirst) {
    // The first room's walls reach x 15 and so do the second's. room_at() finds a room number
    // already set on that edge and marks it SHARED.
    room_at(10, 5, 14, 8);
    room_at(16, 5, 20, 8);
    // the wall column 15 is shared by both rooms
    ASSERT_EQ(level.cells[15][6].room_number, SHARED);
    const char *both = in_rooms(15, 6, 0);
    ASSERT_EQ(std::strlen(both), 2u);
    EXPECT_EQ(both[0], 1 + ROOMOFFSET);
    EXPECT_EQ(both[1], 0 + ROOMOFFSET);
    EXPECT_STREQ(in_rooms(12, 6, 0), std::string(1, ROOMOFFSET).c_str());
    EXPECT_STREQ(in_rooms(40, 15, 0), "");
}

TEST_F(MoveTest, InRoomsNeverReadsOffTheMapEdge) {
    // A shared mark sends the search to neighbouring squares, and at these two corners some of
    // those lie outside the map.
    level.cells[0][0].room_number = SHARED_PLUS;
    level.cells[COLNO - 1][ROWNO - 1].room_number = SHARED;
    EXPECT_STREQ(in_rooms(0, 0, 0), "");
    EXPECT_STREQ(in_rooms(COLNO - 1, ROWNO - 1, 0), "");
}

} // namespace
} // namespace move_test
