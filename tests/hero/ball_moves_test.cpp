// A punished hero moved by what is not a plain step (a closing drawbridge, a recoil, a pet that
// trades places, a step a region refuses) keeps ball and chain in reach: after the move, and at
// every message the move brings, each a moment a hang-up saves the game, as the save finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/mkobj.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/read.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "persist/restore.h"
#include "terrain/dbridge.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

// Ball and chain as a save at this moment would write them: what is off the map laid at the
// hero's feet, then the rule the restore holds them to.
bool sound_as_saved() {
    lay_unplaced_bc();
    const bool sound = punishment_sound();
    lift_unplaced_bc();
    return sound;
}

// The messages at which a save would have found ball and chain apart.
std::vector<std::string> &unsound_at() {
    static std::vector<std::string> lines;
    return lines;
}

void note_message(const char *text) {
    move_test::capture(text);
    if (!sound_as_saved()) {
        unsound_at().emplace_back(text);
    }
}

std::string joined(const std::vector<std::string> &lines) {
    std::string out;
    for (const std::string &l : lines) {
        out += l + "\n";
    }
    return out;
}

class BallMovesTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 9);
        hero_at(14, 7);
        see_all();
        u.hp = u.hp_max = 50;
        punish(nullptr);
        windowprocs.win_raw_print = note_message;
        unsound_at().clear();
    }
    void TearDown() override {
        while (n_regions > 0) {
            remove_region(regions[0]);
        }
        if (uball) {
            unpunish();
        }
        MoveTest::TearDown();
    }

    // Puts the object on (x, y), from the floor or from nowhere.
    static void lay(object *o, int x, int y) {
        if (o->place == OBJ_FLOOR) {
            movobj(o, x, y);
        } else {
            place_object(o, x, y);
        }
    }

    // ball, chain and hero from west to east on the row
    void in_a_row(int ballx, int chainx, int herox, int y) {
        hero_at(herox, y);
        lay(uball, ballx, y);
        lay(uchain, chainx, y);
    }
};

// The hero in the doorway of a lowered bridge, his chain and ball in the corridor behind him,
// when the bridge closes: he is crushed by the portcullis (and lives on, in explore mode, put
// somewhere free) or jumps clear onto the span, which is water again, and he is carried there.
TEST_F(BallMovesTest, ADrawbridgeClosingOnTheHeroTakesBallAndChainAlong) {
    corridor_at(15, 3);
    corridor_at(15, 2);
    flags.explore_mode = 1;                             // death refused
    u.props[prop::magical_breathing].extrinsic = 0x100; // the moat drowns nobody
    int carried = 0;
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        level.cells[15][5].terrain = TER_MOAT;
        level.cells[15][4].terrain = TER_HORIZONTAL_WALL;
        ASSERT_TRUE(create_drawbridge(15, 5, DB_NORTH, true));
        hero_at(15, 4);
        lay(uball, 15, 2);
        lay(uchain, 15, 3);
        u.hp = u.hp_max;
        u.trap_time = 0;
        u.status_bits &= ~hero_state::underwater;
        told().clear();
        unsound_at().clear();
        srandom(seed);
        close_drawbridge(15, 5);
        ASSERT_NE(uball, nullptr);
        EXPECT_TRUE(unsound_at().empty()) << joined(unsound_at());
        EXPECT_TRUE(punishment_sound()) << "the hero at (" << int(u.x) << ", " << int(u.y) << ")";
        if (u.x == 15 && u.y == 5) {
            carried++;
            EXPECT_TRUE(was_told("あなたは橋から落ちた．"));
            // dragged one square after him as on a step: nothing of it lies on the span
            EXPECT_EQ(uball->x, 15);
            EXPECT_EQ(uball->y, 3);
        }
        // the bridge as it was, for the next draw
        level.cells[15][5].terrain = TER_ROOM;
        level.cells[15][5].info = 0;
    }
    EXPECT_GT(carried, 0) << "the hero jumps clear onto the span on some draws";
}

// A step the regions refuse, once the ball was lifted to follow it, leaves ball and chain lying
// where they lay, where they were left off the map.
TEST_F(BallMovesTest, AStepARegionRefusesLeavesBallAndChainWhereTheyLay) {
    region_rect r{16, 7, 16, 7};
    region *keep_out = create_region(&r, 1);
    keep_out->can_enter_f = EXPIRE_GAS_CLOUD; // a cloud still thick keeps the hero out
    keep_out->arg = 10;
    add_region(keep_out);
    // the hero on (15, 7) steps east, onto the cloud
    struct start {
        const char *what;
        int ballx, chainx;
    } starts[] = {
        {"the chain under him, in reach of the square stepped to", 14, 15},
        {"only the chain would move", 14, 14},
        {"the ball would be dragged", 13, 14},
    };
    for (const start &s : starts) {
        SCOPED_TRACE(s.what);
        in_a_row(s.ballx, s.chainx, 15, 7);
        keep_out->arg = 10; // (each refusal thins the cloud)
        multi = 0;
        step(1, 0);
        EXPECT_EQ(u.x, 15) << "the cloud keeps the hero out";
        ASSERT_EQ(uball->place, OBJ_FLOOR);
        ASSERT_EQ(uchain->place, OBJ_FLOOR);
        EXPECT_EQ(uball->x, s.ballx);
        EXPECT_EQ(uchain->x, s.chainx);
        EXPECT_EQ(multi, 0) << "nothing was dragged";
        EXPECT_TRUE(punishment_sound());
    }
}

// A displacer beast trades places with the hero (as often as not; the other times he fights
// it), and that is told once he stands on its square: ball and chain are on the ground by then,
// in his reach, whether he sees them move or, blind, only feels them.
TEST_F(BallMovesTest, ADisplacerBeastsTradeOfPlacesFindsBallAndChainInReach) {
    struct sight {
        const char *what;
        bool blind;
    } sights[] = {{"seeing", false}, {"blind", true}};
    for (const sight &s : sights) {
        SCOPED_TRACE(s.what);
        u.props[prop::blinded].intrinsic = s.blind ? 500 : 0;
        int traded = 0;
        for (unsigned seed = 1; seed <= 12; seed++) {
            SCOPED_TRACE(seed);
            in_a_row(12, 13, 14, 7);
            if (s.blind) {
                set_bc(0);
            }
            monster *beast = makemon(&mons[PM_DISPLACER_BEAST], 15, 7, creation_flag::no_inventory);
            ASSERT_NE(beast, nullptr);
            beast->hp = beast->hp_max = 500; // (the other times it is struck, and lives)
            see_all();
            told().clear();
            unsound_at().clear();
            srandom(seed);
            step(1, 0);
            if (was_told("と位置を交換した．")) {
                traded++;
                EXPECT_EQ(u.x, 15);
                EXPECT_EQ(beast->x, 14);
            }
            EXPECT_TRUE(unsound_at().empty()) << joined(unsound_at());
            EXPECT_TRUE(punishment_sound());
            mongone(beast);
            multi = 0;
        }
        EXPECT_GT(traded, 0) << "the beast trades places on some draws";
    }
}

// A recoil carries a hero who holds his ball over seen traps, each told as he passes it: the
// chain goes with him, and lies at his feet where he stops.
TEST_F(BallMovesTest, ARecoilOverSeenTrapsTakesTheChainAlong) {
    in_a_row(14, 15, 15, 7);
    obj_extract_self(uball); // (from the floor into the pack, as a pick-up takes it)
    (void)addinv(uball);
    ASSERT_EQ(uball->place, OBJ_INVENT);
    for (int x = 16; x <= 17; x++) {
        trap *t = maketrap(x, 7, SQKY_BOARD);
        t->seen = 1;
    }
    told().clear();
    hurtle(1, 0, 3, true);
    EXPECT_EQ(u.x, 18);
    EXPECT_TRUE(was_told("真上を通過した")) << "the traps passed are told";
    EXPECT_TRUE(unsound_at().empty()) << joined(unsound_at());
    EXPECT_EQ(uchain->place, OBJ_FLOOR);
    EXPECT_EQ(uchain->x, 18);
    EXPECT_TRUE(punishment_sound());
}

} // namespace
