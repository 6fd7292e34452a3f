// Looking at the floor: ':' on bare floor, features with their hints, traps, one object, a
// list, the summary of a big pile, and what a blind hero feels.
#include "core/decl.h"
#include "display/objnam.h"
#include "dungeon/dungeon.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "terrain/trap.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::messages;
using cmdtest::text_lines;

// Switches the hero's blindness through its intrinsic field, where any nonzero value will do for
// these tests. It stays set until switched off, so the tests that need it call blind(false) at
// their end.
void blind(bool on) {
    u.props[prop::blinded].intrinsic = on ? 50 : 0;
}

TEST_F(ObjectsTest, BareFloorShowsNothing) {
    EXPECT_EQ(dolook(), 0);
    ASSERT_EQ(messages.size(), 1u) << test_support::listing(messages);
    EXPECT_TEXT_EQ(messages[0], "なにもみつけられなかった．");
}

// The same fountain is looked at twice. With suppress_alert at 0 the hint about drinking follows
// the description in the same message; with 0x700 only the description is left.
TEST_F(ObjectsTest, AFountainNamesItselfWithTheDrinkingHint) {
    struct row {
        uint32_t suppress_alert;
        bool hint;
    };
    for (const row &r : {row{0, true}, row{0x700, false}}) {
        SCOPED_TRACE(r.suppress_alert);
        messages.clear();
        level.cells[u.x][u.y].terrain = TER_FOUNTAIN;
        flags.suppress_alert = r.suppress_alert;
        EXPECT_EQ(dolook(), 0);
        ASSERT_EQ(messages.size(), 1u) << test_support::listing(messages);
        EXPECT_TEXT_EQ(messages[0], std::string("ここには泉がある．") +
                                        (r.hint ? "  \"q.\"を使って水を飲める．" : ""));
    }
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

// Doors share one terrain type and differ by info: no door, broken, open or closed. The other rows
// leave info at 0. A plain room square at the end gives null and no name.
TEST_F(ObjectsTest, TheFeaturesOfASquare) {
    struct row {
        int terrain;
        int info;
        const char *want;
    };
    const row rows[] = {
        {TER_DOOR, D_NODOOR, "出入口"},
        {TER_DOOR, D_BROKEN, "壊れた扉"},
        {TER_DOOR, D_ISOPEN, "開いた扉"},
        {TER_DOOR, D_CLOSED, "閉じた扉"},
        {TER_THRONE, 0, "華やかな玉座"},
        {TER_SINK, 0, "流し台"},
        {TER_GRAVE, 0, "墓"},
        {TER_ICE, 0, "氷"},
        {TER_LAVA, 0, "溶岩"},
        {TER_POOL, 0, "水たまり"},
        {TER_IRON_BARS, 0, "鉄の棒"},
        {TER_TREE, 0, "木"},
        {TER_LOWERED_DRAWBRIDGE, 0, "降りている跳ね橋"},
    };
    char buf[256];
    for (const row &r : rows) {
        SCOPED_TRACE(r.want);
        level.cells[5][5].terrain = static_cast<int8_t>(r.terrain);
        level.cells[5][5].info = static_cast<uint8_t>(r.info);
        const char *got = dfeature_at(5, 5, buf);
        ASSERT_NE(got, nullptr);
        EXPECT_TEXT_EQ(std::string(got), r.want) << utf8(got);
    }
    // Puts the square back and at the same time sets up the last check, where there is no feature
    // to name.
    level.cells[5][5].terrain = TER_ROOM;
    level.cells[5][5].info = 0;
    EXPECT_EQ(dfeature_at(5, 5, buf), nullptr);
}

// The closed door at 6,5 stands at the end of the bridge at 7,5, which spans west toward it. It
// must therefore be described as the lowered bridge and not as a closed door, and the text is read
// from the caller's buffer.
TEST_F(ObjectsTest, APortcullisReadsAsTheLoweredBridge) {
    level.cells[6][5].terrain = TER_DOOR;
    level.cells[6][5].info = D_CLOSED;
    level.cells[7][5].terrain = TER_LOWERED_DRAWBRIDGE;
    level.cells[7][5].info = 3; // spans west, back to the door
    char buf[256];
    ASSERT_NE(dfeature_at(6, 5, buf), nullptr);
    EXPECT_STREQ(buf, "降りている跳ね橋");
    level.cells[6][5].terrain = level.cells[7][5].terrain = TER_ROOM;
    level.cells[6][5].info = level.cells[7][5].info = 0;
}

TEST_F(ObjectsTest, OneObjectIsNamedAndASeenTrapComesFirst) {
    object *apple = floor_obj(APPLE);
    trap *t = maketrap(u.x, u.y, SQKY_BOARD);
    // Marked as seen by hand, since the hero never came upon it in play.
    t->seen = 1;
    EXPECT_EQ(dolook(), 0);
    ASSERT_EQ(messages.size(), 2u) << test_support::listing(messages);
    EXPECT_TEXT_EQ(messages[0], "ここにはきしむ床板がある．");
    EXPECT_TEXT_EQ(messages[1], std::string(doname(apple)) + "をみつけた．");
    deltrap(t);
}

// The dagger was put down last and is listed first: the pile is read from the top. A heading and
// two objects make the three lines.
TEST_F(ObjectsTest, SeveralObjectsAreListedInAWindow) {
    object *apple = floor_obj(APPLE);
    object *dagger = floor_obj(DAGGER);
    EXPECT_EQ(dolook(), 0);
    ASSERT_EQ(text_lines.size(), 3u);
    EXPECT_TEXT_EQ(text_lines[0], "ここにあるものは．．．");
    EXPECT_TEXT_EQ(text_lines[1], doname(dagger));
    EXPECT_TEXT_EQ(text_lines[2], doname(apple));
}

// Only one apple lies here. The wording follows the count passed in: 5 is いくつか, 11 is 沢山, and 7
// with picked set adds さらに for what is left over.
TEST_F(ObjectsTest, ABigPileIsOnlySummed) {
    struct row {
        int count;
        bool picked;
        const char *want;
    };
    const row rows[] = {
        {5, false, "ここにはいくつかものがある．"},
        {11, false, "ここには沢山のものがある．"},
        {7, true, "ここにはいくつかものがさらにある．"},
    };
    floor_obj(APPLE);
    for (const row &r : rows) {
        SCOPED_TRACE(r.want);
        messages.clear();
        EXPECT_EQ(look_here(r.count, r.picked), 0);
        ASSERT_EQ(messages.size(), 1u) << test_support::listing(messages);
        EXPECT_TEXT_EQ(messages[0], r.want);
    }
}

// Feeling about returns 1 where a look with open eyes returned 0. The ground word follows the
// terrain, 床 on a room floor and 氷 on ice, so ice is named in the first message and must not add a
// third.
TEST_F(ObjectsTest, ABlindHeroFeelsTheFloor) {
    blind(true);
    EXPECT_EQ(dolook(), 1) << "feeling the floor takes the turn";
    ASSERT_EQ(messages.size(), 2u) << test_support::listing(messages);
    EXPECT_TEXT_EQ(messages[0], "あなたは何が床の上にあるのか調べようとした．");
    EXPECT_TEXT_EQ(messages[1], "なにもないような気がする．");

    // ice is its own ground word: it is not reported again
    messages.clear();
    level.cells[u.x][u.y].terrain = TER_ICE;
    EXPECT_EQ(dolook(), 1);
    ASSERT_EQ(messages.size(), 2u) << test_support::listing(messages);
    EXPECT_TEXT_EQ(messages[0], "あなたは何が氷の上にあるのか調べようとした．");
    level.cells[u.x][u.y].terrain = TER_ROOM;

    object *apple = floor_obj(APPLE);
    messages.clear();
    EXPECT_EQ(dolook(), 1);
    // Only the last message is compared, as the one about the attempt comes before it.
    EXPECT_TEXT_EQ(messages.back(), std::string(doname(apple)) + "があるような気がした．");
    blind(false);
}

// Blindness calls for touch and levitation prevents it. Nothing is felt, so dolook returns 0 and
// no turn is spent even though an apple lies there.
TEST_F(ObjectsTest, ABlindLevitatingHeroCannotReach) {
    blind(true);
    u.props[prop::levitation].intrinsic = 10;
    floor_obj(APPLE);
    EXPECT_EQ(dolook(), 0);
    EXPECT_TEXT_EQ(messages.back(), "しかし届かない！");
    u.props[prop::levitation].intrinsic = 0;
    blind(false);
}

TEST_F(ObjectsTest, ABlindHeroOnAnAltarTriesWithTheAltarWords) {
    blind(true);
    level.cells[u.x][u.y].terrain = TER_ALTAR;
    level.cells[u.x][u.y].info = AM_LAWFUL;
    // Sets the name of the lawful god, so the expected text does not hang on the hero's role. It
    // must come out in Japanese as ミトラ, and AM_LAWFUL as 秩序.
    urole.lgod = "Mitra";
    EXPECT_EQ(dolook(), 1);
    ASSERT_GE(messages.size(), 2u) << test_support::listing(messages);
    EXPECT_TEXT_EQ(messages[0], "あなたはここに何があるのか調べようとした．");
    EXPECT_TEXT_EQ(messages[1], "ここにはミトラの祭壇(秩序)がある．");
    level.cells[u.x][u.y].terrain = TER_ROOM;
    level.cells[u.x][u.y].info = 0;
    blind(false);
}

// The corpse lies between the apple and the dagger. With the resistance the list runs to its end:
// a heading and three objects, four lines. Without it, touching the corpse ends the game.
TEST_F(ObjectsTest, ABlindHandOnACockatriceCorpseStopsTheList) {
    floor_obj(APPLE);
    object *corpse = floor_obj(CORPSE);
    corpse->species = PM_COCKATRICE;
    floor_obj(DAGGER);
    blind(true);
    u.props[prop::stoning_resistance].extrinsic = WORN_AMULET; // survives the touch
    // resisting, the touch is not felt: the whole list shows
    EXPECT_EQ(dolook(), 1);
    EXPECT_EQ(text_lines.size(), 4u);
    u.props[prop::stoning_resistance].extrinsic = 0;
    text_lines.clear();
    // the game ends as any game does, by the end of a game
    EXPECT_EXIT(dolook(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    blind(false);
}

} // namespace
} // namespace objtest
