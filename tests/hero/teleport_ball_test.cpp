// A punished hero put on a square next to him (crawling out of water, mounting, pulled out of a
// pit): the ball is dragged after him, and when it will not be dragged it comes along as on a
// teleport, never left out of the chain's reach.
#include <gtest/gtest.h>

#include "dungeon/mkobj.h"
#include "hero/ball.h"
#include "hero/move_fixture.h"
#include "hero/teleport.h"
#include "magic/read.h"
#include "persist/restore.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::was_told;

class TeleportBallTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        room_at(10, 5, 20, 9);
        hero_at(14, 7);
        see_all();
        u.hp = u.hp_max = 50;
        punish(nullptr);
        // the ball two squares west of the hero, the chain between them
        movobj(uball, 12, 7);
        movobj(uchain, 13, 7);
    }
    void TearDown() override {
        unpunish();
        MoveTest::TearDown();
    }
};

TEST_F(TeleportBallTest, PutOnTheNextSquareTheHeroDragsTheBall) {
    teleds(15, 7, true);
    EXPECT_EQ(u.x, 15);
    EXPECT_EQ(u.y, 7);
    // the ball takes the chain's square, the chain the square the hero left
    EXPECT_EQ(uball->x, 13);
    EXPECT_EQ(uchain->x, 14);
    EXPECT_TRUE(punishment_sound());
}

// The ball that will not be dragged (a hero too loaded to drag it; a chain over a pit or water
// that pulls him back onto it) leaves him on the square all the same, with ball and chain at
// his feet and no hold of the square he was pulled to.
TEST_F(TeleportBallTest, ABallThatWillNotBeDraggedComesAlongAsOnATeleport) {
    struct refusal {
        const char *what;
        void (*make)();
        const char *told;
    } refusals[] = {
        {"too loaded to drag it",
         [] {
             object *rocks = mksobj(ROCK, false, false);
             rocks->total_weight = 2000;
             rocks->place = OBJ_INVENT;
             rocks->next = invent;
             invent = rocks;
         },
         "重い鉄球をひきずることができない"},
        {"the chain over a pit", [] { (void)maketrap(13, 7, PIT); }, "鉄球にぐいと引っぱられた！"},
        {"the chain over water", [] { level.cells[13][7].terrain = TER_POOL; },
         "鉄球にぐいと引っぱられた！"},
    };
    for (const refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        hero_at(14, 7);
        movobj(uball, 12, 7);
        movobj(uchain, 13, 7);
        u.trap_time = 0;
        r.make();
        teleds(15, 7, true);
        EXPECT_TRUE(was_told(r.told));
        EXPECT_EQ(u.x, 15);
        EXPECT_EQ(u.y, 7);
        EXPECT_EQ(uchain->x, 15);
        EXPECT_EQ(uchain->y, 7);
        EXPECT_EQ(uball->x, 15);
        EXPECT_EQ(uball->y, 7);
        EXPECT_EQ(u.trap_time, 0u);
        EXPECT_TRUE(punishment_sound());
        // the square as it was, for the next case
        while (invent && invent != uball && invent->kind == ROCK) {
            object *o = invent;
            invent = o->next;
            o->place = OBJ_FREE;
            dealloc_obj(o);
        }
        if (trap *t = t_at(13, 7)) {
            deltrap(t);
        }
        level.cells[13][7].terrain = TER_ROOM;
    }
}

} // namespace
