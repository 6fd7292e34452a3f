// Containers and looting: putting in and taking out, the bag of holding's weight and its
// explosions, the ice box's clock, cursed bags, boxes on the floor and the #loot command.
#include "core/decl.h"
#include "core/rnd.h"
#include "display/objnam.h"
#include "hero/do.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "society/shk.h"
#include "tests/hero/objects_fixture.h"

namespace objtest {
namespace {

using cmdtest::keys;
using cmdtest::messages;
using cmdtest::questions;

// A container holding the objects given (in that order).
object *holding(object *box, std::initializer_list<object *> inside) {
    for (object *o : inside) {
        (void)add_to_container(box, o);
    }
    container_weight(box);
    return box;
}

TEST_F(ObjectsTest, ABagOfHoldingIntoABagOfHoldingExplodes) {
    object *outer = addinv(make(BAG_OF_HOLDING)); // 'a'
    object *inner = addinv(make(BAG_OF_HOLDING)); // 'b'
    (void)inner;
    int hp = u.hp;
    // empty: straight to putting in; one class in the pack: no class question
    keys = {'y', 'y'};
    object *bag = outer;
    EXPECT_EQ(use_container(&bag, true), 1);
    EXPECT_EQ(bag, nullptr) << "the bag is gone";
    EXPECT_EQ(invent, nullptr);
    EXPECT_TRUE(told("を中に入れたとたん，魔法の爆発を浴びた！"));
    EXPECT_LT(u.hp, hp);
    EXPECT_GE(u.hp, hp - 36);
}

TEST_F(ObjectsTest, WhatMakesABagOfHoldingExplode) {
    struct row {
        const char *what;
        int kind;
        int enchantment;
        bool with_bag_inside;
        bool explodes;
    };
    const row rows[] = {
        {"a bag of holding", BAG_OF_HOLDING, 0, false, true},
        {"a charged bag of tricks", BAG_OF_TRICKS, 5, false, true},
        {"an empty bag of tricks holding a bag", BAG_OF_TRICKS, 0, true, false},
        {"a charged wand of cancellation", WAN_CANCELLATION, 3, false, true},
        {"a spent wand of cancellation", WAN_CANCELLATION, 0, false, false},
        {"a sack holding a bag of holding", SACK, 0, true, true},
        {"a plain sack", SACK, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        object *o = make(r.kind);
        o->enchantment = static_cast<int8_t>(r.enchantment);
        if (r.with_bag_inside) {
            (void)holding(o, {make(BAG_OF_HOLDING)});
        }
        for (int i = 0; i < 20; i++) {
            EXPECT_EQ(mbag_explodes(o, 0), r.explodes);
        }
        delete_contents(o);
        dealloc_obj(o);
    }
}

TEST_F(ObjectsTest, DeeperBagsExplodeLessOften) {
    // a bag of holding at depth 2 explodes 3 times in 4, at depth 8 9 times in 128
    struct row {
        int depth;
        int low, high; // per thousand
    };
    srandom(99);
    object *bag = make(BAG_OF_HOLDING);
    for (const row &r : {row{2, 700, 800}, row{8, 40, 110}}) {
        SCOPED_TRACE(r.depth);
        int hits = 0;
        for (int i = 0; i < 2000; i++) {
            hits += mbag_explodes(bag, r.depth);
        }
        EXPECT_GT(hits * 1000 / 2000, r.low);
        EXPECT_LT(hits * 1000 / 2000, r.high);
    }
    dealloc_obj(bag);
}

TEST_F(ObjectsTest, ABagOfHoldingWeighsHalfItsLoadAndAQuarterWhenBlessed) {
    const int bag_weight = objects[BAG_OF_HOLDING].weight;
    struct row {
        const char *what;
        bool blessed, cursed;
        int load_weight; // of 10 daggers (100) inside
    };
    const row rows[] = {
        {"uncursed", false, false, 50},
        {"blessed", true, false, 25},
        {"cursed", false, true, 200},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        object *bag = addinv(make(BAG_OF_HOLDING));
        bag->blessed = r.blessed;
        bag->cursed = r.cursed;
        object *daggers = addinv(make(DAGGER, 10));
        keys = {'y', 'y'}; // put in? the daggers?
        lines = {")"};     // the weapons
        object *b = bag;
        (void)use_container(&b, true);
        ASSERT_EQ(bag->contents, daggers);
        EXPECT_EQ(static_cast<int>(bag->total_weight), bag_weight + r.load_weight);
        if (!r.cursed) {
            // and out again (a cursed bag might eat them): the bag weighs its own weight
            keys = {'y', 'y', 'n'}; // take out? the daggers? put in?
            b = bag;
            (void)use_container(&b, true);
            EXPECT_EQ(bag->contents, nullptr);
            EXPECT_EQ(static_cast<int>(bag->total_weight), bag_weight);
            EXPECT_EQ(daggers->place, OBJ_INVENT);
            extract_nobj(daggers, &invent);
        } else {
            obj_extract_self(daggers);
        }
        dealloc_obj(daggers);
        extract_nobj(bag, &invent);
        dealloc_obj(bag);
    }
}

TEST_F(ObjectsTest, LiftingOutOfABlessedBagCountsAQuarterAsFreed) {
    // a load that leaves only a little room; the bag's share of the boulder-heavy object is freed
    object *bag = addinv(make(BAG_OF_HOLDING));
    bag->blessed = 1;
    object *rocks = make(ROCK, 40); // weight 10 each: 400, counted as 100 in the bag
    (void)holding(bag, {rocks});
    object *load = addinv(make(LARGE_BOX));
    // spare room of 301: the rocks add 400 - 100 = 300 and fit without a question
    load->total_weight = static_cast<uint32_t>(weight_cap() - 301 - bag->total_weight);
    long count = rocks->quantity;
    EXPECT_EQ(lift_object(rocks, bag, &count, false), 1);
    EXPECT_EQ(count, 40);
    EXPECT_TRUE(questions.empty());
}

TEST_F(ObjectsTest, TheIceBoxKeepsTheAgeACorpseHadGoingIn) {
    object *box = addinv(make(ICE_BOX));
    object *corpse = addinv(make(CORPSE));
    corpse->species = PM_JACKAL;
    monstermoves = 100;
    corpse->age = 90;  // ten turns dead
    keys = {'y', 'y'}; // put in? the corpse?
    lines = {"%"};     // the food
    object *b = box;
    (void)use_container(&b, true);
    ASSERT_EQ(box->contents, corpse);
    monstermoves = 1100;
    keys = {'y', 'y', 'n'};
    b = box;
    (void)use_container(&b, true);
    EXPECT_EQ(corpse->place, OBJ_INVENT);
    EXPECT_EQ(monstermoves - corpse->age, 10);
    monstermoves = 1;
}

TEST_F(ObjectsTest, ACursedBagNeverLosesTheAmulet) {
    object *bag = addinv(make(BAG_OF_HOLDING));
    bag->cursed = 1;
    object *amulet = make(AMULET_OF_YENDOR);
    (void)holding(bag, {amulet});
    for (int i = 0; i < 8; i++) {
        (void)holding(bag, {make(DART)});
    }
    srandom(11);
    for (int i = 0; i < 60; i++) {
        keys = {'q'};
        object *b = bag;
        (void)use_container(&b, true);
    }
    bool still = false;
    int darts = 0;
    for (object *o = bag->contents; o; o = o->next) {
        still |= o == amulet;
        darts += o->kind == DART;
    }
    EXPECT_TRUE(still);
    EXPECT_LT(darts, 8) << "some of the rest vanished";
    EXPECT_TRUE(told("が消滅したのを見た！") || told("は消え去った！"));
}

TEST_F(ObjectsTest, TheCatInTheBoxIsDeadWhereNoneCanBePlaced) {
    // solid rock all around: nowhere for a cat to stand
    for (auto &column : level.cells) {
        for (map_cell &cell : column) {
            cell.terrain = TER_STONE;
        }
    }
    level.cells[u.x][u.y].terrain = TER_ROOM;
    object *box = floor_obj(LARGE_BOX);
    box->enchantment = 1;
    keys = {'q'};
    object *b = box;
    EXPECT_EQ(use_container(&b, false), 1);
    EXPECT_EQ(box->enchantment, 0);
    ASSERT_NE(box->contents, nullptr);
    EXPECT_EQ(box->contents->kind, CORPSE);
    EXPECT_EQ(box->contents->species, PM_HOUSECAT);
    EXPECT_TRUE(told("は死んでいる！"));
}

TEST_F(ObjectsTest, LootingOpensTheBoxesHere) {
    object *box = floor_obj(LARGE_BOX);
    object *locked = floor_obj(CHEST);
    locked->locked = 1;
    (void)holding(box, {make(APPLE)});
    // the chest (on top) is locked; the box: take out? the apple? put in?
    keys = {'y', 'y', 'y', 'y', 'n'};
    EXPECT_EQ(doloot(), 1);
    EXPECT_TRUE(told("むーん，鍵がかかっているようだ．"));
    EXPECT_TRUE(told("慎重に"));
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->kind, APPLE);
    EXPECT_EQ(box->contents, nullptr);
}

TEST_F(ObjectsTest, LootingWithNothingHereAndNoOneBeside) {
    EXPECT_EQ(doloot(), 0);
    EXPECT_TRUE(told("ここには開けられるものはない．"));
}

TEST_F(ObjectsTest, ConfusedLootingLeavesABribe) {
    u.gold = 40;
    u.props[prop::confusion].intrinsic = 5;
    srandom(5);
    EXPECT_EQ(doloot(), 0);
    EXPECT_TRUE(told("オーケー，ここに賄賂を置いておこう．"));
    std::vector<object *> here = pile();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0]->class_code, COIN_CLASS);
    EXPECT_EQ(u.gold + here[0]->quantity, 40);
    u.props[prop::confusion].intrinsic = 0;
}

TEST_F(ObjectsTest, SayingNoToTheBoxesStillOffersTheSaddleBeside) {
    floor_obj(LARGE_BOX);
    monster horse{};
    horse.form = &mons[PM_PONY];
    horse.species_number = PM_PONY;
    horse.hp = horse.hp_max = 10;
    horse.x = static_cast<int8_t>(u.x + 1);
    horse.y = u.y;
    object *saddle = make(SADDLE);
    saddle->worn_mask = 0x100000;
    saddle->place = OBJ_MINVENT;
    saddle->link.carrier = &horse;
    horse.inventory = saddle;
    horse.worn_mask = 0x100000;
    level.monster_grid[u.x + 1][u.y] = &horse;
    srandom(2);
    keys = {'n', 'l', 'y'};
    EXPECT_GE(doloot(), 1);
    ASSERT_GE(questions.size(), 3u);
    EXPECT_NE(questions[2].find("から鞍をはずしますか？"), std::string::npos) << utf8(questions[2]);
    EXPECT_EQ(horse.inventory, nullptr);
    EXPECT_EQ(horse.worn_mask, 0u);
    EXPECT_EQ(invent, saddle);
    EXPECT_EQ(saddle->worn_mask, 0);
    level.monster_grid[u.x + 1][u.y] = nullptr;

    // 'q' to the boxes ends the command at once
    questions.clear();
    keys = {'q'};
    EXPECT_EQ(doloot(), 0);
    EXPECT_EQ(questions.size(), 1u);
}

TEST_F(ObjectsTest, ContainersRefuseWhatCannotGoIn) {
    object *sack = addinv(make(SACK));
    object *armor = addinv(make(LEATHER_ARMOR));
    setworn(armor, WORN_BODY_ARMOR);
    object *box = addinv(make(LARGE_BOX));
    object *amulet = addinv(make(AMULET_OF_YENDOR));
    // put in: yes; the class question: everything
    keys = {'y'};
    lines = {"a"};
    object *b = sack;
    (void)use_container(&b, true);
    for (const char *msg : {"身につけているものをしまうことはできない．", "は大きすぎて",
                            "は詰めることはできない．"}) {
        EXPECT_TRUE(told(msg)) << utf8(msg) << "\n";
    }
    for (object *o : {armor, box, amulet, sack}) {
        EXPECT_EQ(o->place, OBJ_INVENT);
    }
    EXPECT_EQ(sack->contents, nullptr);
    setworn(nullptr, WORN_BODY_ARMOR);
}

TEST_F(ObjectsTest, AContainerPutIntoItselfIsATopologyProblem) {
    flags.menu_style = MENU_PARTIAL;
    object *sack = addinv(make(SACK));
    keys = {'y'};                  // put in
    cmdtest::menu_answers = {'a'}; // the sack itself
    object *b = sack;
    (void)use_container(&b, true);
    EXPECT_TRUE(told("それは興味をそそられるトポロジーの問題だ．"));
    EXPECT_EQ(sack->place, OBJ_INVENT);
}

} // namespace
} // namespace objtest
