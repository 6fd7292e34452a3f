// The writer holds what it writes to its reader's rules: a level whose records the reader would
// refuse is told as a program error where it is written, put right, and read back whole.
#include "combat/tech.h"
#include "core/hero.h"
#include "core/options.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/light.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "level_image.h"
#include "levfile_fixture.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/hold.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "society/shk.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

#include <array>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

namespace {

class LevelWriterTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        vision_init(); // a monster made or moved redraws what the hero sees of it
        // as in any game: its first id is 1, and the hero stands on the map
        flags.next_ident = 1;
        u.x = 40;
        u.y = 10;
    }
    void TearDown() override {
        invent = nullptr;
        LevelFileTest::TearDown();
    }
    // The program errors told so far (each goes to the panic log).
    std::string program_errors() const {
        return read_file("paniclog");
    }
    // The carried records held to the reader's rules: what the hold told holds `told`, or with
    // null nothing was told.
    void expect_hold_tells(const char *told) const {
        const size_t before = program_errors().size();
        hold_carried_to_reader();
        const std::string now = program_errors().substr(before);
        if (told) {
            EXPECT_NE(now.find(told), std::string::npos) << now;
        } else {
            EXPECT_EQ(now, "");
        }
    }
};

object *on_floor(int kind, int x, int y) {
    object *o = mksobj(kind, false, false);
    place_object(o, x, y);
    return o;
}

int count_floor(int kind) {
    int n = 0;
    for (object *o = level.object_list; o; o = o->next) {
        n += o->kind == kind;
    }
    return n;
}

monster *monster_at_square(int x, int y) {
    monster *m = makemon(&mons[PM_KITTEN], x, y, creation_flag::no_inventory);
    EXPECT_NE(m, nullptr);
    return m;
}

// A room of that floor, ordinary and dark, with no doors.
room room_at(const std::array<int8_t, 4> &floor) {
    room r{};
    r.low_x = floor[0];
    r.high_x = floor[1];
    r.low_y = floor[2];
    r.high_y = floor[3];
    return r;
}

// The level's rooms, with the table's end after them.
void set_rooms(std::initializer_list<std::array<int8_t, 4>> floors) {
    nroom = 0;
    for (const auto &f : floors) {
        rooms[nroom++] = room_at(f);
    }
    rooms[nroom].high_x = -1;
}

// A plain region over (10, 5)-(12, 7), on the level's list.
region *region_here() {
    const region_rect r = {10, 5, 12, 7};
    region *reg = create_region(&r, 1);
    add_region(reg);
    return reg;
}

// A chain of tail segments on those squares, tail end first, as worm w's.
void tail_of(int w, std::initializer_list<std::array<int8_t, 2>> squares) {
    worm_segment **pp = &wtails[w];
    for (const auto &sq : squares) {
        auto *seg = static_cast<worm_segment *>(std::calloc(1, sizeof(worm_segment)));
        seg->wx = sq[0];
        seg->wy = sq[1];
        *pp = seg;
        wheads[w] = seg;
        pp = &seg->nseg;
    }
}

int tail_length(int w) {
    int n = 0;
    for (const worm_segment *seg = wtails[w]; seg; seg = seg->nseg) {
        n++;
    }
    return n;
}

// An egg (or a lamp) that says it lies on the floor but is on none of the level's lists, and
// the timer or light it owns: the level is written without it.
object *stray_egg = nullptr;

bool queued(int func) {
    for (const timer_element *t = timer_base; t; t = t->next) {
        if (t->func_index == func) {
            return true;
        }
    }
    return false;
}

struct bad_state {
    const char *name;
    void (*make)();      // the bad state, on the level the fixture gives
    const char *told;    // what the program error names
    bool (*put_right)(); // the level read back as the writer mended it
};

const bad_state kBadStates[] = {
    {"a floor object left at the stale square (0, 0)",
     [] { on_floor(DAGGER, 0, 0)->quantity = 20; }, "lies off the map at (0, 0)",
     [] {
         for (object *o = level.object_list; o; o = o->next) {
             if (o->kind == DAGGER) {
                 return isok(o->x, o->y) && o->quantity == 20 && level.object_grid[0][0] == nullptr;
             }
         }
         return false;
     }},
    {"a floor object worn as a weapon",
     [] { on_floor(DAGGER, 20, 10)->worn_mask = int32_t(WORN_WEAPON); }, "worn bits of no slot",
     [] { return level.object_grid[20][10] && level.object_grid[20][10]->worn_mask == 0; }},
    {"a floor object with no identity", [] { on_floor(ARROW, 21, 10)->id = 0; }, "no identity",
     [] { return level.object_grid[21][10] && level.object_grid[21][10]->id != 0; }},
    {"a lamp holding more oil than a full one", [] { on_floor(OIL_LAMP, 22, 10)->age = 90000; },
     "fuel beyond what it can hold",
     [] { return level.object_grid[22][10] && level.object_grid[22][10]->age == 1500; }},
    {"a dagger holding an arrow",
     [] {
         object *dagger = on_floor(DAGGER, 24, 10);
         object *arrow = mksobj(ARROW, false, false);
         arrow->place = OBJ_CONTAINED;
         arrow->link.container = dagger;
         dagger->contents = arrow;
     },
     "holds what it cannot hold",
     [] {
         return level.object_grid[24][10] && !level.object_grid[24][10]->contents &&
                count_floor(ARROW) == 0;
     }},
    {"a floor chain that does not end",
     [] {
         object *a = on_floor(ARROW, 25, 10);
         object *b = on_floor(ARROW, 26, 10);
         // the chain comes round to its start
         b->next = a;
         a->next = b;
         level.object_list = b;
     },
     "a chain that does not end", [] { return count_floor(ARROW) >= 1; }},
    {"a monster off the map", [] { monster_at_square(30, 10)->x = 0; }, "a monster off the map",
     [] {
         monster *m = level.monster_list;
         return m && isok(m->x, m->y) && level.monster_grid[m->x][m->y] == m;
     }},
    {"two monsters on one square",
     [] {
         monster_at_square(31, 10);
         monster *second = monster_at_square(32, 10);
         level.monster_grid[32][10] = nullptr;
         second->x = 31;
     },
     "two monsters on one square",
     [] {
         monster *a = level.monster_list, *b = a ? a->next : nullptr;
         return a && b && (a->x != b->x || a->y != b->y) && level.monster_grid[a->x][a->y] == a &&
                level.monster_grid[b->x][b->y] == b;
     }},
    {"a dead monster still on the level", [] { monster_at_square(36, 10)->hp = 0; },
     "a monster record out of range", [] { return level.monster_list == nullptr; }},
    {"a living monster of no hit points at most",
     [] {
         monster *m = monster_at_square(38, 10);
         m->hp = 3;
         m->hp_max = 0;
     },
     "has 3 hit points of 0 at most",
     [] {
         const monster *m = level.monster_list;
         return m && m->hp == 3 && m->hp_max == 3;
     }},
    {"a monster believing the hero off the map",
     [] {
         monster *m = monster_at_square(37, 10);
         m->believed_x = 90;
         m->believed_y = 3;
     },
     "believes the hero is at (90, 3)",
     [] {
         const monster *m = level.monster_list;
         return m && m->believed_x == m->x && m->believed_y == m->y;
     }},
    {"a monster record no level holds, with its pack",
     [] {
         monster *m = monster_at_square(33, 10);
         object *o = mksobj(DAGGER, false, false);
         o->place = OBJ_MINVENT;
         o->link.carrier = m;
         m->inventory = o;
         m->experience_level = 99;
     },
     "a monster record out of range",
     [] { return level.monster_list == nullptr && level.object_grid[33][10] != nullptr; }},
    {"a trap on column 0",
     [] {
         trap *t = maketrap(34, 10, BEAR_TRAP);
         t->tx = 0;
     },
     "a trap of kind", [] { return ftrap == nullptr; }},
    {"shop damage twice on one square",
     [] {
         for (int i = 0; i < 2; i++) {
             level.damage_list = new shop_damage{level.damage_list, 500, 10, 35, 10, TER_ROOM};
         }
     },
     "shop damage at (35, 10)",
     [] { return level.damage_list && level.damage_list->next == nullptr; }},
    {"a map cell of a terrain the table does not know",
     [] { level.cells[50][10].terrain = TER_MAX + 1; }, "a map cell of unknown terrain 37",
     [] { return level.cells[50][10].terrain == TER_ROOM; }},
    {"a staircase off the map",
     [] {
         dnstair = {40, ROWNO, {0, 5}, 0};
     },
     "the down stairs off the map", [] { return dnstair.x == 0 && dnstair.y == 0; }},
    {"a door off the map",
     [] {
         doors[3] = {COLNO + 1, 5, 0};
     },
     "door 3 off the map", [] { return doors[3].x == 0 && doors[3].y == 0; }},
    {"an arrival area reaching off the map", [] { dndest = {1, 1, COLNO, ROWNO + 4, 2, 2, 3, 3}; },
     "the arrival area from above reaches off the map",
     [] {
         return dndest.low_x == 1 && dndest.high_x == COLNO - 1 && dndest.high_y == ROWNO - 1 &&
                dndest.inner_high_x == 3;
     }},
    {"a room whose floor runs off the map",
     [] {
         set_rooms({{10, COLNO + 10, 5, 8}});
     },
     "room 0 has bounds or indexes out of range",
     [] { return nroom == 1 && rooms[0].low_x == 10 && rooms[0].high_x == COLNO - 1; }},
    {"a room counting a subroom it does not have",
     [] {
         set_rooms({{10, 20, 5, 8}});
         subrooms[0] = room_at({12, 13, 6, 7});
         subrooms[1].high_x = -1;
         nsubroom = 1;
         rooms[0].subroom_count = 2;
         rooms[0].subroom_list[0] = &subrooms[0];
     },
     "room 0 counts 2 subrooms, of which 1 can be written",
     [] { return rooms[0].subroom_count == 1 && nsubroom == 1 && subrooms[0].low_x == 12; }},
    {"a subroom that holds itself",
     [] {
         set_rooms({{10, 20, 5, 8}});
         subrooms[0] = room_at({12, 13, 6, 7});
         subrooms[0].subroom_count = 1;
         subrooms[0].subroom_list[0] = &subrooms[0];
         subrooms[1].high_x = -1;
         nsubroom = 1;
         rooms[0].subroom_count = 1;
         rooms[0].subroom_list[0] = &subrooms[0];
     },
     "subroom 0 counts 1 subrooms, of which 0 can be written",
     [] { return nsubroom == 1 && subrooms[0].subroom_count == 0; }},
    {"a timer of an owner kind its callback is never started with",
     [] { start_timer(50, TIMER_LEVEL, TT_HATCH_EGG, nullptr); },
     "(hatch_egg of level 0) has a record no file holds", [] { return !queued(TT_HATCH_EGG); }},
    {"a timer whose owner is not on the level",
     [] {
         stray_egg = mksobj(EGG, false, false);
         stray_egg->place = OBJ_FLOOR;
         stray_egg->x = 40;
         stray_egg->y = 10;
         start_timer(100, TIMER_OBJECT, TT_HATCH_EGG, stray_egg);
         on_floor(EGG, 41, 10);
     },
     "has an owner not written with it",
     [] {
         const bool dropped = !queued(TT_HATCH_EGG) && stray_egg->timer_count == 0 &&
                              level.object_grid[41][10] != nullptr;
         std::free(stray_egg);
         stray_egg = nullptr;
         return dropped;
     }},
    {"a timer of an object that lies nowhere (taken out, its message still told)",
     [] {
         stray_egg = mksobj(EGG, false, false);
         start_timer(100, TIMER_OBJECT, TT_HATCH_EGG, stray_egg);
     },
     "has an owner that lies nowhere",
     [] {
         const bool dropped = !queued(TT_HATCH_EGG) && stray_egg->timer_count == 0;
         std::free(stray_egg);
         stray_egg = nullptr;
         return dropped;
     }},
    {"an engraving off the map",
     [] {
         make_engr_at(30, 5, "abc", 0, ENGRAVE);
         head_engr->engr_x = 0;
     },
     "the engraving at (0, 5): an engraving off the map", [] { return head_engr == nullptr; }},
    {"an engraving of a kind the game does not have",
     [] { make_engr_at(30, 5, "abc", 0, HEADSTONE + 1); }, "(30, 5): an engraving of no kind",
     [] { return head_engr == nullptr; }},
    {"an engraving whose text runs past its length",
     [] {
         make_engr_at(30, 5, "abc", 0, ENGRAVE);
         head_engr->engr_txt[3] = 'd';
     },
     "(30, 5): an engraving whose text does not end", [] { return head_engr == nullptr; }},
    {"two engravings on one square",
     [] {
         make_engr_at(30, 5, "first", 0, ENGRAVE);
         make_engr_at(31, 5, "second", 0, BURN);
         head_engr->engr_x = 30; // the newest, which is read there
     },
     "(30, 5): a second engraving on its square",
     [] {
         return head_engr && !head_engr->next && head_engr->engr_type == BURN &&
                std::strcmp(head_engr->engr_txt, "second") == 0;
     }},
    {"a light source whose owner is not on the level",
     [] {
         stray_egg = mksobj(OIL_LAMP, false, false);
         stray_egg->place = OBJ_FLOOR;
         new_light_source(40, 10, 2, LS_OBJECT, stray_egg);
     },
     "has an owner not written with it",
     [] {
         std::free(stray_egg);
         stray_egg = nullptr;
         return light_base == nullptr;
     }},
    {"a light source of an object that lies nowhere",
     [] {
         stray_egg = mksobj(OIL_LAMP, false, false);
         new_light_source(40, 10, 2, LS_OBJECT, stray_egg);
     },
     "has an owner that lies nowhere",
     [] {
         std::free(stray_egg);
         stray_egg = nullptr;
         return light_base == nullptr;
     }},
    {"a light source with no owner", [] { new_light_source(40, 10, 2, LS_OBJECT, nullptr); },
     "the light source at (40, 10) of object 0 has no owner", [] { return light_base == nullptr; }},
    {"a light source of a range the circle tables do not have",
     [] {
         new_light_source(22, 10, 2, LS_OBJECT, on_floor(OIL_LAMP, 22, 10));
         light_base->range = MAX_LIGHT_RANGE + 5;
     },
     "the light source at (22, 10) of object",
     [] {
         return light_base && !light_base->next && light_base->range == MAX_LIGHT_RANGE &&
                light_base->owner == level.object_grid[22][10];
     }},
    {"a region with a rectangle off the map",
     [] {
         region *reg = region_here();
         reg->rects.push_back({70, 5, 90, 7});
         reg->bounding_box.hx = 90;
     },
     "region 0 has a rectangle off the map",
     [] {
         return n_regions == 1 && regions[0]->rects.size() == 1 &&
                regions[0]->bounding_box.hx == 12;
     }},
    {"a region whose bounds are not its rectangles'", [] { region_here()->bounding_box.lx = 2; },
     "region 0 has bounds that are not its",
     [] { return n_regions == 1 && regions[0]->bounding_box.lx == 10; }},
    {"a region with a callback the table does not have",
     [] { region_here()->inside_f = NUM_REGION_CALLBACKS + 4; }, "region 0 has an unknown callback",
     [] { return n_regions == 1 && regions[0]->inside_f == -1; }},
    {"a region with a broken time to live", [] { region_here()->ttl = -7; },
     "region 0 has a bad time to live",
     // read back at its last turn, as written, for the next turn's expiry
     [] { return n_regions == 1 && regions[0]->ttl == 0; }},
    {"a worm whose number has no tail", [] { monster_at_square(30, 10)->worm_number = 3; },
     "is worm 3 without its own tail",
     [] { return level.monster_list && level.monster_list->worm_number == 0; }},
    {"a worm's tail without its worm",
     [] {
         tail_of(4, {{44, 10}, {45, 10}});
     },
     "the tail of worm 4 has no worm", [] { return wtails[4] == nullptr; }},
    {"a worm segment off the map",
     [] {
         monster_at_square(30, 10)->worm_number = 5;
         tail_of(5, {{29, 10}, {90, 10}, {30, 10}});
     },
     "a segment of worm 5 lies off the map at (90, 10)",
     [] {
         return level.monster_list && level.monster_list->worm_number == 5 && tail_length(5) == 2 &&
                wtails[5]->wx == 29 && wheads[5]->wx == 30;
     }},
};

TEST_F(LevelWriterTest, WhatTheReaderWouldRefuseIsToldPutRightAndReadBack) {
    for (const bad_state &c : kBadStates) {
        SCOPED_TRACE(c.name);
        clear_level();
        write_file("paniclog", "");
        c.make();
        write_level();
        EXPECT_NE(program_errors().find(c.told), std::string::npos) << program_errors();
        savelev(-1, 0, SAVE_FREE);
        ASSERT_TRUE(read_level()) << getlev_error;
        EXPECT_TRUE(c.put_right());
    }
}

// What the reader takes as it is, however the game came by it, the writer writes as it lies: no
// word of it, the live records left as they were, and (but for what the reader sets itself) the
// level read back the same.
TEST_F(LevelWriterTest, WhatTheReaderTakesIsWrittenAsItLies) {
    struct taken_state {
        const char *name;
        void (*make)();
        bool read_back_same; // false: the reader sets what differs itself
    };
    const taken_state cases[] = {
        {"a monster that has not guessed where the hero is",
         [] {
             monster *m = monster_at_square(30, 10);
             m->believed_x = m->believed_y = 0;
         },
         true},
        {"a monster that believes the hero far from where he is",
         [] {
             monster *m = monster_at_square(31, 10);
             m->believed_x = 5;
             m->believed_y = 2;
         },
         true},
        {"a monster that has come by no square yet",
         [] {
             monster *m = monster_at_square(32, 10);
             std::memset(m->track, 0, sizeof m->track);
         },
         true},
        {"a floor object that says it lies in the pack",
         [] { on_floor(ARROW, 23, 10)->place = OBJ_INVENT; }, false},
        {"a box whose contents name another box",
         [] {
             object *box = on_floor(LARGE_BOX, 24, 10);
             object *other = on_floor(LARGE_BOX, 25, 10);
             object *arrow = mksobj(ARROW, false, false);
             arrow->place = OBJ_CONTAINED;
             arrow->link.container = other;
             box->contents = arrow;
         },
         true},
    };
    for (const taken_state &c : cases) {
        SCOPED_TRACE(c.name);
        clear_level();
        write_file("paniclog", "");
        c.make();
        const level_image::picture before = level_image::of_level(level_image::taken::as_lies);
        const level_image::picture read_before =
            level_image::of_level(level_image::taken::as_read_back);
        write_level();
        EXPECT_EQ(program_errors(), "");
        EXPECT_EQ(
            level_image::difference(before, level_image::of_level(level_image::taken::as_lies)),
            "");
        savelev(-1, 0, SAVE_FREE);
        ASSERT_TRUE(read_level()) << getlev_error;
        if (c.read_back_same) {
            EXPECT_EQ(level_image::difference(
                          read_before, level_image::of_level(level_image::taken::as_read_back)),
                      "");
        }
    }
}

// Of two monsters on one square the one the reader would refuse moves, whichever of them the
// grid showed there: the game played on after the write finds each on its own square.
TEST_F(LevelWriterTest, OfTwoMonstersOnOneSquareTheSecondMovesAndTheGridShowsBoth) {
    for (bool second_on_grid : {false, true}) {
        SCOPED_TRACE(second_on_grid ? "the grid shows the second" : "the grid shows the first");
        clear_level();
        monster *second = monster_at_square(31, 10);
        monster *first = monster_at_square(32, 10); // made last, it comes first in the chain
        ASSERT_EQ(level.monster_list, first);
        level.monster_grid[32][10] = nullptr;
        first->x = 31;
        level.monster_grid[31][10] = second_on_grid ? second : first;
        write_level();
        EXPECT_NE(program_errors().find("two monsters on one square"), std::string::npos);
        EXPECT_EQ(first->x, 31);
        EXPECT_TRUE(second->x != 31 || second->y != 10);
        for (monster *m : {first, second}) {
            EXPECT_EQ(level.monster_grid[m->x][m->y], m);
        }
    }
}

// The steed stands under the hero, off the grid: a monster the reader would find on its square
// is the one placed elsewhere, and the steed stays where the hero rides it.
TEST_F(LevelWriterTest, AMonsterOnTheSteedsSquareIsPlacedElsewhere) {
    monster *steed = monster_at_square(42, 10);
    level.monster_grid[42][10] = nullptr;
    steed->x = int8_t(u.x);
    steed->y = int8_t(u.y);
    u.steed = steed;
    const uint32_t steed_id = steed->id;
    monster *other = monster_at_square(43, 10); // first in the list, before the steed
    level.monster_grid[43][10] = nullptr;
    other->x = int8_t(u.x);
    other->y = int8_t(u.y);
    level.monster_grid[u.x][u.y] = other;
    ASSERT_EQ(level.monster_list, other);
    write_level();
    EXPECT_NE(program_errors().find("two monsters on one square"), std::string::npos)
        << program_errors();
    EXPECT_EQ(steed->x, u.x);
    EXPECT_EQ(steed->y, u.y);
    EXPECT_TRUE(other->x != u.x || other->y != u.y);
    savelev(-1, 0, SAVE_FREE);
    u.steed = nullptr;
    ASSERT_TRUE(read_level()) << getlev_error;
    EXPECT_TRUE(restlevelstate(0, steed_id));
    ASSERT_NE(u.steed, nullptr);
    EXPECT_EQ(u.steed->x, u.x);
    EXPECT_EQ(level.monster_grid[u.x][u.y], nullptr) << "the steed is carried off the grid";
    u.steed = nullptr;
}

// An object of extra data no object has: the reader would refuse it, the writer cannot mend it.
object *unwritable(object *o) {
    o->extra_length = -1;
    return o;
}

// An object the writer cannot write and uses up is let go first by everything that held it, so
// that nothing reads it after it is freed: the monster wielding it, the hero's slot, the missile
// in flight, the wand being zapped, the meal under way, the ball of punishment and its chain.
TEST_F(LevelWriterTest, EverythingHoldingAnObjectTheWriterUsesUpLetsGoOfIt) {
    struct holder_case {
        const char *name;
        std::function<void()> hold;   // something holds an unwritable object
        bool carried;                 // it is in the pack (the save's writer holds it)
        std::function<bool()> let_go; // what held it holds it no more
    };
    monster *wielder = nullptr;
    const holder_case cases[] = {
        {"a monster's weapon in hand",
         [&] {
             wielder = monster_at_square(30, 10);
             object *o = unwritable(mksobj(DAGGER, false, false));
             o->place = OBJ_MINVENT;
             o->link.carrier = wielder;
             o->worn_mask = int32_t(WORN_WEAPON);
             wielder->inventory = o;
             wielder->wielded = o;
         },
         false, [&] { return wielder->wielded == nullptr && wielder->inventory == nullptr; }},
        {"the hero's weapon in hand",
         [] {
             object *o = unwritable(mksobj(DAGGER, false, false));
             o->place = OBJ_INVENT;
             o->worn_mask = int32_t(WORN_WEAPON);
             invent = o;
             uwep = o;
         },
         true, [] { return uwep == nullptr && invent == nullptr; }},
        {"a missile in flight", [] { thrownobj = unwritable(on_floor(ARROW, 20, 10)); }, false,
         [] { return thrownobj == nullptr && level.object_list == nullptr; }},
        {"the wand being zapped", [] { current_wand = unwritable(on_floor(WAN_STRIKING, 20, 10)); },
         false, [] { return current_wand == nullptr; }},
        {"the meal under way", [] { victual.food = unwritable(on_floor(FOOD_RATION, 20, 10)); },
         false, [] { return victual.food == nullptr; }},
        {"the ball of punishment",
         [] {
             setworn(on_floor(IRON_CHAIN, u.x, u.y), WORN_CHAIN);
             setworn(unwritable(on_floor(HEAVY_IRON_BALL, u.x, u.y)), WORN_BALL);
         },
         false,
         [] {
             return uball == nullptr && uchain == nullptr && level.object_list &&
                    level.object_list->kind == IRON_CHAIN && level.object_list->worn_mask == 0;
         }},
    };
    for (const holder_case &c : cases) {
        SCOPED_TRACE(c.name);
        clear_level();
        write_file("paniclog", "");
        c.hold();
        if (c.carried) {
            hold_carried_to_reader();
        } else {
            write_level();
        }
        EXPECT_NE(program_errors().find("extra data of a bad length"), std::string::npos)
            << program_errors();
        EXPECT_TRUE(c.let_go());
    }
}

// A sound level is written without a word.
TEST_F(LevelWriterTest, ASoundLevelIsWrittenWithoutAProgramError) {
    on_floor(DAGGER, 20, 10);
    on_floor(OIL_LAMP, 21, 10);
    monster_at_square(30, 10);
    write_level();
    EXPECT_EQ(program_errors(), "");
}

// Two things in the pack worn in one slot, and bits of no slot: the pack written is one the
// reader takes.
TEST_F(LevelWriterTest, APackWornTwiceInOneSlotIsToldAndWrittenOnce) {
    object *a = mksobj(DAGGER, false, false);
    object *b = mksobj(DAGGER, false, false);
    a->place = b->place = OBJ_INVENT;
    a->worn_mask = int32_t(WORN_WEAPON);
    b->worn_mask = int32_t(WORN_WEAPON | WORN_CHAIN);
    a->next = b;
    invent = a;
    ASSERT_FALSE(worn_masks_ok(invent));
    hold_carried_to_reader();
    EXPECT_TRUE(worn_masks_ok(invent));
    EXPECT_EQ(uint32_t(a->worn_mask), WORN_WEAPON);
    EXPECT_EQ(b->worn_mask, 0);
    EXPECT_NE(program_errors().find("claims worn bits"), std::string::npos) << program_errors();
    for (object *o = invent, *next; o; o = next) {
        next = o->next;
        std::free(o);
    }
}

// The game state's timers held to the save reader's rule: a timer whose owner is carried by no
// one the save holds is told and dropped, one whose owner is in the pack is kept.
TEST_F(LevelWriterTest, ASavedTimerWhoseOwnerTheSaveDoesNotHoldIsToldAndDropped) {
    object *carried = mksobj(EGG, false, false);
    carried->place = OBJ_INVENT;
    invent = carried;
    object *lost = mksobj(EGG, false, false);
    lost->place = OBJ_INVENT; // but in no pack
    start_timer(100, TIMER_OBJECT, TT_HATCH_EGG, carried);
    start_timer(200, TIMER_OBJECT, TT_HATCH_EGG, lost);
    hold_carried_to_reader();
    EXPECT_NE(program_errors().find("savegamestate: timer"), std::string::npos) << program_errors();
    EXPECT_NE(program_errors().find("has an owner not written with it"), std::string::npos);
    ASSERT_NE(timer_base, nullptr);
    EXPECT_EQ(timer_base->arg, carried);
    EXPECT_EQ(timer_base->next, nullptr);
    EXPECT_EQ(carried->timer_count, 1);
    EXPECT_EQ(lost->timer_count, 0);
    obj_stop_timers(carried);
    std::free(carried);
    std::free(lost);
}

// The fruit chain held to the save reader's rules: an entry of number 0 would end the chain on
// file and one past the table would be refused; each is told and dropped, and a name that runs
// past its field is cut, the rest written as they are.
TEST_F(LevelWriterTest, TheFruitsTheReaderWouldRefuseAreToldAndDropped) {
    auto fruit = [](int fid, const char *name, fruit_entry *next) {
        auto *f = static_cast<fruit_entry *>(std::calloc(1, sizeof(fruit_entry)));
        f->fid = fid;
        std::snprintf(f->fname, sizeof f->fname, "%s", name);
        f->nextf = next;
        return f;
    };
    fruit_entry *unended = fruit(3, "", nullptr);
    std::memset(unended->fname, 'x', sizeof unended->fname);
    ffruit = fruit(1, "apple", fruit(0, "nothing", fruit(300, "far", fruit(2, "pear", unended))));
    hold_carried_to_reader();
    EXPECT_NE(program_errors().find("fruit 0 (nothing) has a number the table does not have"),
              std::string::npos)
        << program_errors();
    EXPECT_NE(program_errors().find("fruit 300 (far)"), std::string::npos);
    EXPECT_NE(program_errors().find("the name of fruit 3 runs past its field"), std::string::npos);
    std::vector<int> kept;
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        kept.push_back(f->fid);
        EXPECT_TRUE(fruit_record_ok(*f)) << f->fid;
    }
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));
    freefruitchn(ffruit);
    ffruit = nullptr;
}

// The hero held to the save reader's rules: each field out of the range the reader takes is told,
// naming it, and put right; a cause of sickness that runs past its field is cut whole characters
// short of its end; and a holder or a steed that is not on the level is let go of.
TEST_F(LevelWriterTest, TheHeroTheReaderWouldRefuseIsToldAndPutRight) {
    static monster elsewhere{}; // on no level
    elsewhere.id = 987654;
    struct hero_case {
        const char *name;
        void (*spoil)();
        const char *told; // null: none
        bool (*put_right)();
    };
    const hero_case cases[] = {
        {"sound", [] {}, nullptr, [] { return u.x == 40 && u.luck == 2; }},
        {"off the map", [] { u.x = 0; }, "the square of the hero", [] { return u.x == 1; }},
        {"on no level", [] { u.level_now.dlevel = 0; }, "the level of the hero",
         [] { return u.level_now.dlevel == 1; }},
        {"on a level past its dungeon's", [] { u.level_now.dlevel = 9; },
         "level 9 of dungeon 0 is none of the dungeons'", [] { return u.level_now.dlevel == 5; }},
        {"a form of no species", [] { u.species_now = 9999; }, "the form of the hero",
         [] { return u.species_now == u.species_natural; }},
        {"his own species none", [] { u.species_natural = -5; }, "the own species",
         [] { return u.species_natural == u.species_now; }},
        {"a lycanthropy of no species", [] { u.were_species = 9999; }, "the lycanthropy",
         [] { return u.were_species == -1; }},
        {"past the last experience level", [] { u.exp_level = 31; }, "the experience level",
         [] { return u.exp_level == 30; }},
        {"an alignment of no kind", [] { u.align_type = 2; }, "the alignment",
         [] { return u.align_type == 1; }},
        {"to rise as no species", [] { u.rise_as = NUM_SPECIES; }, "the species to rise as",
         [] { return u.rise_as == -1; }},
        {"less than no hit points at most", [] { u.hp_max = -4; }, "the maximum hit points",
         [] { return u.hp_max == 0; }},
        {"a skill above grand master", [] { u.skills[skill::dagger].level = 9; }, "the skills",
         [] { return u.skills[skill::dagger].level == skill::grand_master; }},
        {"more advances than their history holds", [] { u.skills_advanced = MAXSKILLADV + 1; },
         "the skills", [] { return u.skills_advanced == MAXSKILLADV; }},
        {"an advance of no skill",
         [] {
             u.skills_advanced = 2;
             u.skill_history[0] = int8_t(skill::count + 3);
             u.skill_history[1] = int8_t(skill::dagger);
         },
         "the skills",
         [] { return u.skills_advanced == 1 && u.skill_history[0] == skill::dagger; }},
        {"luck past its bounds", [] { u.luck = 11; }, "the luck", [] { return u.luck == 10; }},
        {"luck below its bounds", [] { u.luck = -12; }, "the luck", [] { return u.luck == -10; }},
        {"a prayer timeout below none", [] { u.prayer_timeout = -1; }, "the prayer timeout",
         [] { return u.prayer_timeout == 0; }},
        {"divine anger below none", [] { u.god_anger = -5; }, "the divine anger",
         [] { return u.god_anger == 0; }},
        {"divine protection below none", [] { u.divine_protection = -1; }, "the divine protection",
         [] { return u.divine_protection == 0; }},
        {"gifts below none", [] { u.god_gifts = -1; }, "the gifts of the gods",
         [] { return u.god_gifts == 0; }},
        {"a cause of sickness that does not end",
         [] {
             // one byte, then two-byte characters to the end of the field, the last cut in two
             u.sick_cause[0] = 'x';
             for (int i = 1; i < SICK_CAUSE_LEN; i++) {
                 u.sick_cause[i] = char(i % 2 ? 0xA4 : 0xA2);
             }
         },
         "the cause of sickness",
         [] { return std::strlen(u.sick_cause) == size_t(SICK_CAUSE_LEN - 2); }},
        {"held by a monster not on the level", [] { u.holder = &elsewhere; },
         "the monster holding the hero is not on his level",
         [] { return u.holder == nullptr && ustuck_id == 0; }},
        {"riding a steed not on the level", [] { u.steed = &elsewhere; },
         "the hero's steed is not on his level",
         [] { return u.steed == nullptr && usteed_id == 0; }},
    };
    const hero kept = u;
    const int kept_dungeons = n_dgns;
    const int8_t kept_count = dungeons[0].level_count;
    n_dgns = 1;
    dungeons[0].level_count = 5;
    for (const hero_case &c : cases) {
        SCOPED_TRACE(c.name);
        u = kept;
        u.x = 40;
        u.y = 10;
        u.level_now = {0, 2};
        u.species_now = u.species_natural = PM_ARCHEOLOGIST;
        u.luck = 2;
        std::snprintf(u.sick_cause, sizeof u.sick_cause, "%s", "food");
        c.spoil();
        ustuck_id = u.holder ? u.holder->id : 0;
        usteed_id = u.steed ? u.steed->id : 0;
        expect_hold_tells(c.told);
        EXPECT_TRUE(c.put_right());
        for (const record_rule &r : hero_rules()) {
            EXPECT_TRUE(r.holds()) << r.what;
        }
        EXPECT_TRUE(hero_level_in_dungeons());
    }
    u = kept;
    n_dgns = kept_dungeons;
    dungeons[0].level_count = kept_count;
}

// The flags held to the save reader's rules: each field out of the range the reader takes is
// told, naming it, and put right, and the flags then break none of the reader's rules.
TEST_F(LevelWriterTest, TheFlagsTheReaderWouldRefuseAreToldAndPutRight) {
    struct flags_case {
        const char *name;
        void (*spoil)();
        const char *told; // null: none
        bool (*put_right)();
    };
    const flags_case cases[] = {
        {"sound", [] {}, nullptr, [] { return flags.moon_phase == 3; }},
        {"a moon phase past the last", [] { flags.moon_phase = 9; }, "the moon phase of the flags",
         [] { return flags.moon_phase == 7; }},
        {"a moon phase below the first", [] { flags.moon_phase = -1; }, "the moon phase",
         [] { return flags.moon_phase == 0; }},
        {"a burden past the heaviest", [] { flags.pickup_burden = 6; },
         "the burden that stops a pickup", [] { return flags.pickup_burden == 5; }},
        {"a run style of no kind", [] { flags.run_style = 5; }, "the run style",
         [] { return flags.run_style == 0; }},
        {"the run style of a travel", [] { flags.run_style = RUN_TRAVEL; }, nullptr,
         [] { return flags.run_style == RUN_TRAVEL; }},
        {"a pantheon of no role", [] { flags.pantheon_role = NUM_ROLES; }, "the pantheon",
         [] { return flags.pantheon_role == -1; }},
        {"no next id", [] { flags.next_ident = 0; }, "the next id",
         [] { return flags.next_ident == 1; }},
        {"pickup types that do not end",
         [] { std::memset(flags.pickup_types, '$', sizeof flags.pickup_types); },
         "the pickup types", [] { return std::strlen(flags.pickup_types) == 17; }},
        {"a disclosure that does not end",
         [] { std::memset(flags.disclose, 'y', sizeof flags.disclose); }, "the disclosure",
         [] { return std::strcmp(flags.disclose, "yyyyy") == 0; }},
    };
    const game_flags kept = flags;
    for (const flags_case &c : cases) {
        SCOPED_TRACE(c.name);
        flags.moon_phase = 3;
        flags.pickup_burden = 1;
        flags.run_style = 0;
        flags.pantheon_role = -1;
        flags.next_ident = 700;
        std::strcpy(flags.pickup_types, "$?!");
        std::strcpy(flags.disclose, "nnnnn");
        c.spoil();
        expect_hold_tells(c.told);
        EXPECT_TRUE(c.put_right());
        for (const record_rule &r : flags_rules()) {
            EXPECT_TRUE(r.holds()) << r.what;
        }
    }
    flags = kept;
}

// The spell list held to the save reader's rules: a row remembered out of range or of a level no
// book has is told and kept to its ranges, and a row of no spellbook is told and dropped, the
// rows after it moving up; the rows around it are written as they are.
TEST_F(LevelWriterTest, TheSpellsTheReaderWouldRefuseAreToldAndPutRight) {
    const spell_slot before{SPE_SLEEP, 1, 3000}, after{SPE_LIGHT, 1, 200};
    const int16_t bolt_level = int16_t(spell_level_of(SPE_FORCE_BOLT));
    struct spell_case {
        const char *name;
        spell_slot row;
        const char *told; // null: none
        bool kept;
        spell_slot as; // the row written in its place
    };
    const spell_case cases[] = {
        {"sound",
         {SPE_FORCE_BOLT, bolt_level, 5000},
         nullptr,
         true,
         {SPE_FORCE_BOLT, bolt_level, 5000}},
        {"remembered past the most",
         {SPE_FORCE_BOLT, bolt_level, MAX_RETENTION + 1},
         "kept to its ranges",
         true,
         {SPE_FORCE_BOLT, bolt_level, MAX_RETENTION}},
        {"remembered less than not at all",
         {SPE_FORCE_BOLT, bolt_level, -4},
         "kept to its ranges",
         true,
         {SPE_FORCE_BOLT, bolt_level, 0}},
        {"of a level no book has",
         {SPE_FORCE_BOLT, 9, 100},
         "of level 9 remembered",
         true,
         {SPE_FORCE_BOLT, bolt_level, 100}},
        {"of a scroll", {SCR_IDENTIFY, 1, 100}, "no spellbook, and is dropped", false, {}},
        {"of a kind past the table", {30000, 1, 100}, "is of kind 30000", false, {}},
        {"of a kind below none", {-2, 1, 100}, "is of kind -2", false, {}},
    };
    for (const spell_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(spl_book, 0, sizeof spl_book);
        spl_book[0] = before;
        spl_book[1] = c.row;
        spl_book[2] = after;
        expect_hold_tells(c.told);
        std::vector<spell_slot> want = {before, after};
        if (c.kept) {
            want.insert(want.begin() + 1, c.as);
        }
        for (int i = 0; i < MAXSPELL; i++) {
            SCOPED_TRACE(i);
            const spell_slot w = i < int(want.size()) ? want[size_t(i)] : spell_slot{};
            EXPECT_EQ(spl_book[i].id, w.id);
            EXPECT_EQ(spl_book[i].level, w.level);
            EXPECT_EQ(spl_book[i].retention, w.retention);
            EXPECT_TRUE(spell_row_ok(spl_book[i]));
        }
    }
    std::memset(spl_book, 0, sizeof spl_book);
}

// The technique list held to the save reader's rules: counters below nothing and source bits the
// list does not name are told and kept to their ranges, a technique in a slot that is not walked
// is told and moved to the first free one, and one of no number, known twice or learnt from
// nowhere is told and dropped; the techniques around it are written as they are.
TEST_F(LevelWriterTest, TheTechniquesTheReaderWouldRefuseAreToldAndPutRight) {
    const tech_slot first{T_BERSERK, 0, 0, 0, TECH_FROM_ROLE};
    const tech_slot third{T_VANISH, 2, 40, 0, TECH_FROM_RACE};
    constexpr int last = MAXTECH - 1;
    struct tech_case {
        const char *name;
        int slot;
        tech_slot t;
        const char *told; // null: none
        int kept_at;      // -1: dropped
        tech_slot as;     // what that slot holds afterwards
    };
    const tech_case cases[] = {
        {"sound",
         1,
         {T_KIII, 1, 5, 3, TECH_FROM_ROLE},
         nullptr,
         1,
         {T_KIII, 1, 5, 3, TECH_FROM_ROLE}},
        {"recharging for less than no time",
         1,
         {T_KIII, 0, -3, 0, TECH_FROM_ROLE},
         "kept to its ranges in slot 1",
         1,
         {T_KIII, 0, 0, 0, TECH_FROM_ROLE}},
        {"in use for less than no time",
         1,
         {T_KIII, 0, 0, -1, TECH_FROM_ROLE},
         "in use -1",
         1,
         {T_KIII, 0, 0, 0, TECH_FROM_ROLE}},
        {"a source the list does not name",
         1,
         {T_KIII, 0, 0, 0, TECH_FROM_ROLE | 0x10000000},
         "kept to its ranges",
         1,
         {T_KIII, 0, 0, 0, TECH_FROM_ROLE}},
        {"in the slot that is never walked",
         last,
         {T_KIII, 0, 7, 0, TECH_FROM_OUTSIDE | 3},
         "slot 41 (recharging 7",
         1,
         {T_KIII, 0, 7, 0, TECH_FROM_OUTSIDE | 3}},
        {"learnt from nowhere", 1, {T_KIII, 0, 0, 0, 0}, "learnt from nowhere", -1, {}},
        {"of no number",
         1,
         {MAX_TECH_ID + 1, 0, 0, 0, TECH_FROM_ROLE},
         "technique 42 in slot 1",
         -1,
         {}},
        {"known twice", 1, {T_BERSERK, 0, 0, 0, TECH_FROM_RACE}, "technique 1 in slot 1", -1, {}},
    };
    for (const tech_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(tech_list, 0, sizeof tech_list);
        tech_list[0] = first;
        tech_list[2] = third;
        tech_list[c.slot] = c.t;
        expect_hold_tells(c.told);
        for (int i = 0; i < MAXTECH; i++) {
            SCOPED_TRACE(i);
            const tech_slot want = i == 0           ? first
                                   : i == 2         ? third
                                   : i == c.kept_at ? c.as
                                                    : tech_slot{};
            EXPECT_EQ(tech_list[i].id, want.id);
            EXPECT_EQ(tech_list[i].lev_base, want.lev_base);
            EXPECT_EQ(tech_list[i].timeout, want.timeout);
            EXPECT_EQ(tech_list[i].in_use, want.in_use);
            EXPECT_EQ(tech_list[i].source, want.source);
        }
        EXPECT_TRUE(tech_list_sound(tech_list));
    }
    std::memset(tech_list, 0, sizeof tech_list);
}

// The untold oracles held to the save reader's rules: one at an offset before its file is told
// and dropped, a count below none or past what a file holds is kept to its range, and what is
// written is read back as it was kept.
TEST_F(LevelWriterTest, TheOraclesTheReaderWouldRefuseAreToldAndKeptToItsRules) {
    std::vector<int32_t> many(5000);
    std::iota(many.begin(), many.end(), 0);
    constexpr int32_t as_many = INT32_MIN;
    struct oracle_case {
        const char *name;
        std::vector<int32_t> offsets;
        int32_t count; // as_many: as many as the offsets
        const char *told;
        size_t kept;
    };
    const oracle_case cases[] = {
        {"sound", {0, 40, 90}, as_many, nullptr, 3},
        {"one before its file", {0, -8, 90, -1}, as_many, "untold oracle 1 lies at offset -8", 2},
        {"more than a file holds", many, as_many, "5000 untold oracles, more than a file holds",
         4096},
        {"a count below none", {0, 40}, -3, "-3 untold oracles", 0},
    };
    for (const oracle_case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = program_errors();
        oracle_loc = static_cast<int32_t *>(std::calloc(c.offsets.size(), sizeof(int32_t)));
        std::copy(c.offsets.begin(), c.offsets.end(), oracle_loc);
        oracle_cnt = c.count == as_many ? int32_t(c.offsets.size()) : c.count;
        oracle_flg = 1;
        hold_carried_to_reader();
        const std::string told = program_errors().substr(before.size());
        if (c.told) {
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
        } else {
            EXPECT_EQ(told, "");
        }
        ASSERT_EQ(oracle_cnt, int32_t(c.kept));
        std::vector<int32_t> kept(oracle_loc, oracle_loc + oracle_cnt);
        int fd = ::open(path("oracles").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bufon();
        save_oracles(fd, SAVE_WRITE | SAVE_FREE);
        bflush(fd);
        bclose(fd);
        EXPECT_EQ(oracle_loc, nullptr);
        fd = ::open(path("oracles").c_str(), O_RDONLY);
        minit();
        ASSERT_TRUE(restore_oracles(fd));
        ::close(fd);
        EXPECT_EQ(std::vector<int32_t>(oracle_loc, oracle_loc + oracle_cnt), kept);
        for (int32_t off : kept) {
            EXPECT_TRUE(oracle_offset_ok(off));
        }
        std::free(oracle_loc);
        oracle_loc = nullptr;
        oracle_cnt = 0;
        oracle_flg = 0;
    }
}

// A monster on its way to another level whose record cannot be written goes with what it
// carries and every timer naming it or its pack: none is left pointing at what was freed.
TEST_F(LevelWriterTest, AnUnwritableMigratingMonsterTakesItsTimersAlong) {
    monster *m = monster_at_square(30, 10);
    level.monster_list = m->next;
    level.monster_grid[30][10] = nullptr;
    m->next = nullptr;
    m->hp_max = -5;
    object *egg = mksobj(EGG, false, false);
    egg->place = OBJ_MINVENT;
    egg->link.carrier = m;
    m->inventory = egg;
    migrating_mons = m;
    start_timer(100, TIMER_OBJECT, TT_HATCH_EGG, egg);
    start_timer(100, TIMER_MONSTER, TT_UNPOLY_MON, m);
    hold_carried_to_reader();
    EXPECT_NE(program_errors().find("on its way to another level"), std::string::npos)
        << program_errors();
    EXPECT_EQ(migrating_mons, nullptr);
    EXPECT_EQ(timer_base, nullptr);
}

} // namespace
