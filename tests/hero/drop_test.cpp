// Dropping: 'd' and 'D', what the hero cannot let go of, altars, sinks, and what a square does
// to a boulder or any object arriving on it.
#include "core/rnd.h"
#include "hero/do.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::keys;
using cmdtest::menu_answers;
using cmdtest::menus;
using cmdtest::messages;
using cmdtest::questions;

// Drops objects through dodrop, doddrop, drop, dropx and flooreffects, then checks where each one
// ended: its place field, the pile under the hero, level.object_grid or u.gold. Answers are queued
// in keys, lines or menu_answers before the call, and the row loops that check messages clear them
// first, so that one row cannot pass on another's text. The hero's square or a neighbour becomes
// an altar, sink, pool or lava for a test and is plain room again by its end. Once an object is
// reported gone its pointer must not be used, while one handed back free has to be released by the
// test.
TEST_F(ObjectsTest, DroppingACountedStackDropsThatMany) {
    object *arrows = addinv(make(ARROW, 10)); // 'a'
    keys = {'3', 'a'};
    EXPECT_EQ(dodrop(), 1);
    // The digit is taken as a count before the letter: 3 of the 10 arrows are split off and
    // dropped, and the pack object keeps the other 7.
    EXPECT_EQ(arrows->quantity, 7);
    std::vector<object *> here = pile();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0]->kind, ARROW);
    EXPECT_EQ(here[0]->quantity, 3);
    EXPECT_TRUE(told("あなたは"));
    EXPECT_TRUE(told("を置いた．"));
}

TEST_F(ObjectsTest, DroppingWithNothingToDropSaysSo) {
    EXPECT_EQ(dodrop(), 0);
    EXPECT_TRUE(told("あなたは置けるものを持っていない．"));
    EXPECT_TRUE(questions.empty());
}

TEST_F(ObjectsTest, DroppingGoldByCountLeavesTheRestInThePurse) {
    u.gold = 50;
    // The digits build up one number, 2 then 20, and '$' ends it, so 50 - 20 = 30 stays in the
    // purse.
    keys = {'2', '0', '$'};
    EXPECT_EQ(dodrop(), 1);
    EXPECT_EQ(u.gold, 30);
    std::vector<object *> here = pile();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0]->class_code, COIN_CLASS);
    EXPECT_EQ(here[0]->quantity, 20);
    EXPECT_EQ(invent, nullptr);
}

TEST_F(ObjectsTest, DropSeveralByMenuTakesTheWholePurseAndNoGoldObjectStays) {
    struct row {
        const char *what;
        int style;
    };
    const row rows[] = {{"full menus", MENU_FULL}, {"partial menus", MENU_PARTIAL}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        flags.menu_style = static_cast<int8_t>(r.style);
        u.gold = 100;
        // Letters are handed out starting after lastinvnr. Winding it back on each pass gives the
        // new apple 'a' and the purse 'b', which is the letter picked below; without it the second
        // pass would hand out later letters.
        lastinvnr = NUM_INVLETS - 1;
        object *apple = addinv(make(APPLE));
        menu_answers.clear();
        // Each menu takes one answer from the queue. Full style shows the category menu before the
        // object menu and needs two answers, partial style needs one.
        if (r.style == MENU_FULL) {
            menu_answers.push_back('a'); // the category menu: everything
        }
        menu_answers.push_back('b'); // the purse, under the letter it was given
        EXPECT_EQ(doddrop(), 1);
        EXPECT_EQ(u.gold, 0);
        std::vector<object *> here = pile();
        ASSERT_EQ(here.size(), 1u);
        EXPECT_EQ(here[0]->quantity, 100);
        EXPECT_EQ(invent, apple) << "the purse never stays a pack object";
        EXPECT_EQ(apple->next, nullptr);
        // The pile is emptied before the next row, which again expects exactly one object on the
        // floor.
        for (object *o : here) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        extract_nobj(apple, &invent);
        dealloc_obj(apple);
    }
}

// The menu recorder of these tests gives back the counts a test sets here.
long next_pick_count = -1;

// Wraps the shared recorder, which hands back a count of -1 with a pick, and overwrites that count
// in the first pick. The n > 0 test matters because picks is null when nothing was chosen or the
// menu was cancelled.
int counted_select(winid w, int how, menu_pick **picks) {
    int n = invtest::record_select_menu(w, how, picks);
    if (n > 0 && next_pick_count >= 0) {
        (*picks)[0].count = static_cast<int32_t>(next_pick_count);
    }
    return n;
}

TEST_F(ObjectsTest, DropSeveralWithACountOfGoldDropsThatPart) {
    flags.menu_style = MENU_PARTIAL;
    windowprocs.win_select_menu = counted_select;
    u.gold = 100;
    next_pick_count = 40;
    menu_answers = {'a'}; // the purse, the only line
    EXPECT_EQ(doddrop(), 1);
    // This variable outlives the test, so it is reset before the ASSERT below, which could leave
    // the function early and let 40 leak into a later menu.
    next_pick_count = -1;
    EXPECT_EQ(u.gold, 60);
    std::vector<object *> here = pile();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0]->quantity, 40);
    EXPECT_EQ(invent, nullptr) << "no gold object is left in the pack";
}

TEST_F(ObjectsTest, DropSeveralTraditionallyAsksClassesThenEachObject) {
    object *apple = addinv(make(APPLE));   // 'a'
    object *dagger = addinv(make(DAGGER)); // 'b'
    lines = {"a"};
    // The typed 'a' takes every class at once, and both objects go down with no key queued. The
    // result is the number of objects dropped, 2.
    EXPECT_EQ(doddrop(), 2);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    ASSERT_FALSE(prompts.empty());
    EXPECT_NE(prompts[0].find("どの種類のものを置きますか？["), std::string::npos);
    EXPECT_TRUE(told("これで全部だ．"));
}

TEST_F(ObjectsTest, WhatTheHeroCannotLetGoOf) {
    object *armor = addinv(make(LEATHER_ARMOR));
    setworn(armor, WORN_BODY_ARMOR);
    object *stone = addinv(make(LOADSTONE));
    stone->cursed = 1;
    stone->species = 3; // a count the chooser left
    struct row {
        object *obj;
        const char *msg;
    };
    const row rows[] = {
        {armor, "あなたが身につけているものを置くことはできない．"},
        {stone, "どういうわけか，あなたは石を置くことはできない！"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.msg);
        messages.clear();
        EXPECT_EQ(drop(r.obj), 0);
        EXPECT_TRUE(told(r.msg));
        EXPECT_EQ(r.obj->place, OBJ_INVENT);
    }
    // The refusal also resets species to -1, so the 3 left by the earlier choice does not stay on
    // the stone, and it reveals the curse that held it.
    EXPECT_EQ(stone->species, -1);
    EXPECT_TRUE(stone->bless_known);
    setworn(nullptr, WORN_BODY_ARMOR);
}

TEST_F(ObjectsTest, TheWieldedWeaponIsUnwieldedWhenDropped) {
    object *dagger = addinv(make(DAGGER));
    setuwep(dagger);
    EXPECT_EQ(drop(dagger), 1);
    // uwep has to be cleared along with the drop, or it would go on pointing at an object that
    // lies on the floor.
    EXPECT_EQ(uwep, nullptr);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    object *cursed = addinv(make(LONG_SWORD));
    cursed->cursed = 1;
    setuwep(cursed);
    // A cursed wielded weapon is stuck to the hand: drop returns 0, no time is used, and uwep must
    // stay as it was.
    EXPECT_EQ(drop(cursed), 0);
    EXPECT_EQ(uwep, cursed);
    setuwep(nullptr);
}

TEST_F(ObjectsTest, AnAltarTellsTheBlessingOfWhatIsDropped) {
    level.cells[u.x][u.y].terrain = TER_ALTAR;
    struct row {
        bool blessed, cursed;
        const char *msg;
    };
    const row rows[] = {
        {false, false, "を祭壇の上に置いた．"},
        {true, false, "が祭壇に触れると琥珀色に光った．"},
        {false, true, "が祭壇に触れると黒く光った．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.msg);
        messages.clear();
        object *o = addinv(make(DAGGER));
        o->blessed = r.blessed;
        o->cursed = r.cursed;
        // Cleared beforehand so that the check after the drop shows the altar itself set it.
        o->bless_known = 0;
        EXPECT_EQ(drop(o), 1);
        EXPECT_TRUE(told(r.msg));
        EXPECT_TRUE(o->bless_known);
        EXPECT_EQ(o->place, OBJ_FLOOR);
    }
    // One contact is counted per drop, the uncursed dagger included: three rows, three contacts.
    EXPECT_EQ(u.conduct.god_contacts, 3);
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, ARingDownTheSink) {
    level.cells[u.x][u.y].terrain = TER_SINK;
    struct row {
        int kind;
        const char *msg;
        bool comes_back;
    };
    const row rows[] = {
        {RIN_SEARCHING, "を失った気がしたが，気のせいだった！", true},
        {RIN_SLOW_DIGESTION, "指輪は逆流した！", true},
        {RIN_SUSTAIN_ABILITY, "水の流れが一定になったようだ．", false},
        {RIN_STEALTH, "一瞬，流し台が床に溶けこんだように見えた．", false},
        {RIN_SLEEPING, "排水管から大きないびきが聞こえてきた．", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.msg);
        messages.clear();
        discover_object(r.kind, true, false); // no naming question
        // Reseeding for each row makes its random draws the same on every run, whatever the rows
        // before it used up.
        srandom(7);
        object *ring = addinv(make(r.kind));
        EXPECT_EQ(drop(ring), 1);
        EXPECT_TRUE(told("を排水口に落した．"));
        EXPECT_TRUE(told(r.msg));
        std::vector<object *> here = pile();
        // A ring that comes back must be the same object, with in_use cleared again. For the other
        // rows the ring may already be freed, so its pointer is not touched and only what the pile
        // holds is released.
        if (r.comes_back) {
            ASSERT_EQ(here.size(), 1u);
            EXPECT_EQ(here[0], ring);
            EXPECT_FALSE(ring->in_use);
        }
        for (object *o : here) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, ABoulderFillsWaterNineTimesInTen) {
    in_sight(u.x + 1, u.y);
    int filled = 0;
    const int tries = 200;
    for (int i = 0; i < tries; i++) {
        level.cells[u.x + 1][u.y].terrain = TER_POOL;
        object *boulder = make(BOULDER);
        bool gone = flooreffects(boulder, u.x + 1, u.y, "落ちる");
        EXPECT_TRUE(gone);
        // The boulder is gone whether or not it filled the water, so the terrain is the only sign
        // of success. The pool is laid anew on each pass because a fill turns it into room.
        if (level.cells[u.x + 1][u.y].terrain == TER_ROOM) {
            filled++;
        }
    }
    // At nine in ten, 200 tries give about 180 fills with a spread near 4, so a lower bound of 160
    // leaves ample room. The chance of 200 fills out of 200 is below one in a million.
    EXPECT_GT(filled, tries * 8 / 10);
    EXPECT_LT(filled, tries);
    EXPECT_TRUE(told("と大きなしぶきがあがった．"));
    level.cells[u.x + 1][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, APushedBoulderFillsThePoolWithItsMessage) {
    level.cells[u.x + 1][u.y].terrain = TER_POOL;
    // a draw that fills: rn2(10) not 0
    for (unsigned seed = 1;; seed++) {
        srandom(seed);
        if (rn2(10) != 0) {
            // The trial draw used up the number it tested, so the generator is seeded again to
            // make it come up once more. A new random draw between here and the call under test
            // would shift the result.
            srandom(seed);
            break;
        }
    }
    object *boulder = make(BOULDER);
    place_object(boulder, u.x + 1, u.y);
    EXPECT_TRUE(boulder_hits_pool(boulder, u.x + 1, u.y, true));
    EXPECT_EQ(level.cells[u.x + 1][u.y].terrain, TER_ROOM);
    EXPECT_TRUE(told("の中へ押しこんだ．"));
    EXPECT_TRUE(told("さぁ渡れるぞ！"));
    // The boulder had been placed on the pool's square, so filling the pool must also unlink it
    // from there.
    EXPECT_EQ(level.object_grid[u.x + 1][u.y], nullptr);
}

TEST_F(ObjectsTest, LavaTakesTheBoulderMostlyAndBurnsAHeroBeside) {
    level.cells[u.x + 1][u.y].terrain = TER_LAVA;
    for (unsigned seed = 1;; seed++) {
        srandom(seed);
        if (rn2(10) != 0) {
            srandom(seed);
            break;
        }
    }
    int hp = u.hp;
    object *boulder = make(BOULDER);
    EXPECT_TRUE(flooreffects(boulder, u.x + 1, u.y, "落ちる"));
    // Lava reads the draw the other way round from water: a nonzero rn2(10), which fills a pool,
    // leaves lava as it was. The boulder is used up all the same.
    EXPECT_EQ(level.cells[u.x + 1][u.y].terrain, TER_LAVA);
    EXPECT_TRUE(told("どろどろの溶岩でダメージを受けた！"));
    EXPECT_LT(u.hp, hp);
    level.cells[u.x + 1][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, ABoulderFillsAPitButNotOnASurvivingTrappedMonster) {
    trap *pit = maketrap(u.x + 2, u.y, PIT);
    pit->seen = 1;
    in_sight(u.x + 2, u.y);
    object *boulder = make(BOULDER);
    EXPECT_TRUE(flooreffects(boulder, u.x + 2, u.y, "落ちる"));
    EXPECT_EQ(t_at(u.x + 2, u.y), nullptr);
    EXPECT_TRUE(told("岩は落し穴を埋めた．"));

    // Filling the first pit deleted its trap, so the old pointer is dead and a new pit is needed.
    pit = maketrap(u.x + 2, u.y, PIT);
    monster mon{};
    mon.form = &mons[PM_JACKAL];
    mon.species_number = PM_JACKAL;
    mon.hp = mon.hp_max = 100; // more than any boulder's blow takes
    mon.trapped = 1;
    mon.x = static_cast<int8_t>(u.x + 2);
    mon.y = u.y;
    // The monster is a local variable known to the level only through this grid entry, which must
    // be cleared before the test returns or it would dangle.
    level.monster_grid[u.x + 2][u.y] = &mon;
    boulder = make(BOULDER);
    // False means the boulder was not used up. It still belongs to the caller, which is why the
    // test frees it, and the pit stays under the monster.
    EXPECT_FALSE(flooreffects(boulder, u.x + 2, u.y, "落ちる"));
    EXPECT_EQ(t_at(u.x + 2, u.y), pit);
    level.monster_grid[u.x + 2][u.y] = nullptr;
    dealloc_obj(boulder);
    deltrap(pit);
}

TEST_F(ObjectsTest, AnObjectDroppedIntoWaterStaysThere) {
    level.cells[u.x][u.y].terrain = TER_POOL;
    object *dagger = addinv(make(DAGGER));
    dropx(dagger);
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    EXPECT_EQ(level.object_grid[u.x][u.y], dagger);
    level.cells[u.x][u.y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, APotionOfAcidThatBurstsInWaterIsUsedUpThereAndASackLettingWaterInStays) {
    // water spares an object one time in four at no luck: each try is either a burst, told and
    // the potion gone, or the potion laid in the water as it came
    const int x = u.x + 1, y = u.y;
    level.cells[x][y].terrain = TER_POOL;
    in_sight(x, y);
    int bursts = 0;
    for (int i = 0; i < 40; i++) {
        SCOPED_TRACE(i);
        cmdtest::messages.clear();
        object *acid = make(POT_ACID);
        const bool gone = flooreffects(acid, x, y, "落ちる");
        EXPECT_EQ(gone, told("薬瓶が爆発した！")) << "used up exactly when it burst";
        // A true result means the potion no longer exists, so only the other branch may read it.
        // There flooreffects has not placed the object: it is still free, and laying it down is
        // the caller's job.
        if (gone) {
            bursts++;
        } else {
            EXPECT_EQ(acid->kind, POT_ACID);
            EXPECT_EQ(acid->place, OBJ_FREE);
            dealloc_obj(acid);
        }
        // what bursts inside a sack is the sack's loss, not the sack: it stays to be laid there
        object *sack = make(SACK);
        (void)add_to_container(sack, make(POT_ACID));
        EXPECT_FALSE(flooreffects(sack, x, y, "落ちる"));
        EXPECT_EQ(sack->kind, SACK);
        // Whether the acid in the sack burst differs from pass to pass, so its contents are not
        // checked; whatever is left is released before the sack.
        delete_contents(sack);
        dealloc_obj(sack);
    }
    EXPECT_GT(bursts, 0);
    level.cells[x][y].terrain = TER_ROOM;
}

TEST_F(ObjectsTest, ACrysknifeLeftBehindTurnsBackIntoATooth) {
    object *knife = make(CRYSKNIFE);
    obj_no_longer_held(knife);
    // The kind changes in place, so the same pointer is still good afterwards.
    EXPECT_EQ(knife->kind, WORM_TOOTH);
    dealloc_obj(knife);
}

} // namespace
} // namespace objtest
