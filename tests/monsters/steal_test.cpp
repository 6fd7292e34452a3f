// Theft: a thief meeting a hero with nothing to take, how much gold a leprechaun takes, the pile
// under the hero's feet, a nymph that takes one thing, and what a carrier lets go.
#include <functional>
#include <vector>

#include "combat/weapon.h"
#include "core/flag.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/light.h"
#include "display/objnam.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/mon.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

class StealTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
        u.gold = 0;
    }
    void TearDown() override {
        free_monster_kits();
        free_pack_and_floor();
        u.gold = 0;
        MonsterTest::TearDown();
    }
};

TEST_F(StealTest, AHeroWithNothingToTakeIsToldSoAndTheThiefMayFlee) {
    struct empty_case {
        const char *what;
        bool scales; // dragon scales merged into the skin, the only thing carried
        bool blind;
        const char *text;
    } cases[] = {
        {"an empty pack", false, false,
         "水のニンフはあなたから盗もうとしたが，何も盗むものがなかった！"},
        {"only scales in the skin", true, false,
         "はあなたから盗もうとしたが，何も盗むものがなかった！"},
        {"a blind hero", false, true, "誰かがあなたから盗もうとしたが，何も盗むものがなかった．"},
    };
    for (const empty_case &c : cases) {
        SCOPED_TRACE(c.what);
        object *skin = nullptr;
        if (c.scales) {
            skin = mksobj(RED_DRAGON_SCALES, false, false);
            (void)addinv(skin);
            uskin = skin;
        }
        u.props[prop::blinded].intrinsic = c.blind ? 50 : 0;
        monster *nymph = put(PM_WATER_NYMPH, 13, 5);
        ASSERT_NE(nymph, nullptr);
        told().clear();
        EXPECT_EQ(steal(nymph, nullptr), 1);
        EXPECT_TRUE(was_told(c.text));
        EXPECT_EQ(nymph->inventory, nullptr);
        uskin = nullptr;
        u.props[prop::blinded].intrinsic = 0;
        mongone(nymph);
        dmonsfree();
        if (skin) {
            freeinv(skin);
            dealloc_obj(skin);
        }
    }
}

TEST_F(StealTest, ANymphNextToTheHeroTakesTheOneThingItCarries) {
    object *o = mksobj(DAGGER, false, false);
    o->cursed = 0;
    (void)addinv(o);
    monster *nymph = put(PM_WATER_NYMPH, 13, 5);
    ASSERT_NE(nymph, nullptr);
    char name[OBJ_NAME_BUFSZ];
    told().clear();
    EXPECT_EQ(steal(nymph, name), 1);
    EXPECT_EQ(invent, nullptr);
    ASSERT_NE(nymph->inventory, nullptr);
    EXPECT_EQ(nymph->inventory->kind, DAGGER);
    EXPECT_TRUE(was_told("を盗んだ．"));
    EXPECT_NE(name[0], '\0');
    EXPECT_TRUE(nymph->avenge);

    // from two squares off it takes nothing
    object *p = mksobj(DAGGER, false, false);
    (void)addinv(p);
    monster *far = put(PM_WATER_NYMPH, 14, 5);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(steal(far, nullptr), 0);
    EXPECT_EQ(invent, p);
}

TEST_F(StealTest, AThingStolenJoinsTheSameThingTheThiefCarries) {
    // the nymph carries a dagger like the hero's: the stolen one merges into it and its own
    // record goes, which nothing after the theft may read (the sanitizer build sees it)
    object *hers = mksobj(DAGGER, false, false);
    hers->cursed = 0;
    hers->quantity = 2;
    object *mine = splitobj(hers, 1);
    (void)addinv(mine);
    // both seen, as the theft's message sees the hero's
    hers->look_known = mine->look_known = 1;
    monster *nymph = put(PM_WATER_NYMPH, 13, 5);
    ASSERT_NE(nymph, nullptr);
    (void)mpickobj(nymph, hers);
    told().clear();
    EXPECT_EQ(steal(nymph, nullptr), 1);
    EXPECT_EQ(invent, nullptr);
    int daggers = 0;
    for (object *o = nymph->inventory; o; o = o->next) {
        daggers += o->kind == DAGGER;
    }
    EXPECT_EQ(daggers, 1); // one stack (her kit may hold more)
    EXPECT_EQ(hers->quantity, 2);
    EXPECT_TRUE(was_told("を盗んだ．"));
}

TEST_F(StealTest, HowMuchGoldAThiefTakes) {
    struct gold_case {
        int32_t purse;
        long low, high;
    } cases[] = {
        {50, 50, 50}, // all of a small purse
        {99, 99, 99},
        {5000, 1, 5000},   // some of a middling one
        {20000, 1, 10000}, // never more than ten thousand
    };
    for (const gold_case &c : cases) {
        SCOPED_TRACE(c.purse);
        u.gold = c.purse;
        for (int i = 0; i < 50; i++) {
            long g = somegold();
            EXPECT_GE(g, c.low);
            EXPECT_LE(g, c.high);
        }
    }
}

TEST_F(StealTest, ALeprechaunTakesTheBiggerPileUnderTheHerosFeet) {
    u.gold = 10;
    (void)mkgold(500, u.x, u.y);
    monster *lep = put(PM_LEPRECHAUN, 13, 5);
    ASSERT_NE(lep, nullptr);
    told().clear();
    stealgold(lep);
    EXPECT_EQ(lep->gold, 500);
    EXPECT_EQ(u.gold, 10);
    EXPECT_EQ(level.object_grid[u.x][u.y], nullptr);
    EXPECT_TRUE(was_told("元から金貨をひったくった！"));
}

TEST_F(StealTest, ALeprechaunLightensThePurse) {
    u.gold = 300;
    monster *lep = put(PM_LEPRECHAUN, 13, 5);
    ASSERT_NE(lep, nullptr);
    told().clear();
    stealgold(lep);
    EXPECT_GT(lep->gold, 0);
    EXPECT_EQ(u.gold + lep->gold, 300);
    EXPECT_TRUE(was_told("財布は軽くなった．"));
    EXPECT_TRUE(lep->fleeing);
}

TEST_F(StealTest, WhatACarrierLetsGoNoLongerHoldsItsWieldOrItsWear) {
    // off the map (as a guard parked outside its vault is) what it lets go is used up with it:
    // a weapon freed there must not stay wielded, which the next look at it would read
    struct let_go_case {
        const char *what;
        bool on_map;
        bool dying;
    } cases[] = {
        {"dying off the map", false, true},
        {"letting go off the map", false, false},
        {"dying on the map", true, true},
    };
    for (const let_go_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = put(PM_SOLDIER, 14, 5);
        ASSERT_NE(m, nullptr);
        object *sword = mksobj(LONG_SWORD, false, false);
        object *mail = mksobj(RING_MAIL, false, false);
        (void)add_to_minv(m, sword);
        (void)add_to_minv(m, mail);
        m->wielded = sword;
        sword->worn_mask = static_cast<int32_t>(WORN_WEAPON);
        m->worn_mask |= WORN_BODY_ARMOR;
        mail->worn_mask = static_cast<int32_t>(WORN_BODY_ARMOR);
        if (!c.on_map) {
            level.monster_grid[m->x][m->y] = nullptr;
            m->x = m->y = 0;
        }
        if (c.dying) {
            m_detach(m, m->form);
        } else {
            relobj(m, 0, false);
            EXPECT_EQ(m->worn_mask & WORN_BODY_ARMOR, 0u);
        }
        EXPECT_EQ(m->inventory, nullptr);
        EXPECT_EQ(m->wielded, nullptr);
        int left = 0;
        for (object *o = level.object_grid[14][5]; o; o = o->link.next_here) {
            EXPECT_EQ(o->worn_mask, 0);
            left++;
        }
        EXPECT_EQ(left, c.on_map ? 2 : 0);
        while (object *o = level.object_grid[14][5]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        if (!c.dying) {
            mongone(m);
        }
        dmonsfree();
    }
}

// What a monster seen standing beside the hero lets go is remembered under it as it falls, each
// thing before the word of the next can wait on a key (a save taken there keeps the memory the
// restore's redraw would make); a blind hero remembers nothing he did not feel.
TEST_F(StealTest, WhatASeenMonsterLetsGoIsRememberedUnderItAsItFalls) {
    enum how { one_thing, whole_pack, unwielded };
    struct fall_case {
        const char *what;
        how way;    // one thing let go, the whole pack as a pet drops it, or the weapon it
                    // wields as a form without weapons (the dog's) lets it go
        long gold;  // gold it carries
        bool blind; // the hero
    } cases[] = {
        {"one thing let go", one_thing, 0, false},
        {"a pet's pack dropped", whole_pack, 0, false},
        {"only gold dropped", whole_pack, 40, false},
        {"a weapon its form cannot wield", unwielded, 0, false},
        {"a blind hero", whole_pack, 40, true},
    };
    const int x = 13, y = 5;
    const auto remembered = [&] {
        return int((level.cells[x][y].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);
    };
    for (const fall_case &c : cases) {
        SCOPED_TRACE(c.what);
        u.props[prop::blinded].intrinsic = c.blind ? 50 : 0;
        see_all();
        monster *m = put(PM_LITTLE_DOG, x, y);
        ASSERT_NE(m, nullptr);
        newsym(x, y);
        ASSERT_EQ(remembered(), 0);
        m->gold = c.gold;
        if (c.gold == 0) {
            (void)add_to_minv(m, mksobj(DAGGER, false, false));
            (void)add_to_minv(m, mksobj(APPLE, false, false));
        }
        object *first = m->inventory;
        if (c.way == whole_pack) {
            relobj(m, 0, true);
        } else if (c.way == one_thing) {
            obj_extract_self(first);
            mdrop_obj(m, first, true);
        } else {
            m->wielded = first;
            first->worn_mask = static_cast<int32_t>(WORN_WEAPON);
            possibly_unwield(m, false);
            EXPECT_EQ(m->wielded, nullptr);
        }
        object *top = level.object_grid[x][y];
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(remembered(), c.blind ? 0 : top->kind + 1);
        if (c.way != whole_pack) {
            EXPECT_EQ(top, first);
        }
        while (object *o = level.object_grid[x][y]) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
        level.cells[x][y].memory &= ~MEM_OBJECT_MASK;
        mongone(m);
        dmonsfree();
    }
    u.props[prop::blinded].intrinsic = 0;
}

// Where the thing watched lies each time a word is told: a word can wait on a key, and a save
// taken there (a hang-up) keeps only what lies in a pack or on the floor.
object *watched = nullptr;
std::vector<int> places_told;

void note_place(const char *text) {
    move_test::capture(text);
    if (watched) {
        places_told.push_back(watched->place);
    }
}

// A thing a monster lets go or takes is in a pack or on the floor at every word of it, never out
// of both (the weapon a new form cannot wield, a drop, a pet's pack, a theft from the hero).
TEST_F(StealTest, WhatIsLetGoOrTakenLiesInAPackOrOnTheFloorAtEveryWordOfIt) {
    struct word_case {
        const char *what;
        const char *word;              // what must have been told
        std::function<object *()> act; // does it; the thing watched
    };
    std::vector<word_case> cases = {
        {"a weapon its new form cannot wield", "を置いた",
         [this] {
             monster *m = put(PM_LITTLE_DOG, 13, 5);
             object *dagger = mksobj(DAGGER, false, false);
             (void)add_to_minv(m, dagger);
             m->wielded = dagger;
             dagger->worn_mask = static_cast<int32_t>(WORN_WEAPON);
             watched = dagger;
             possibly_unwield(m, false);
             return dagger;
         }},
        {"a pet's pack", "を置いた",
         [this] {
             monster *m = put(PM_LITTLE_DOG, 13, 5);
             object *apple = mksobj(APPLE, false, false);
             (void)add_to_minv(m, apple);
             watched = apple;
             relobj(m, 0, true);
             return apple;
         }},
        {"the weapon a pet keeps while it drops the rest of its pack", "を置いた",
         [this] {
             monster *m = put(PM_LITTLE_DOG, 13, 5);
             // the apple behind the dagger in the pack: the dagger is passed over first
             (void)add_to_minv(m, mksobj(APPLE, false, false));
             object *dagger = mksobj(DAGGER, false, false);
             (void)add_to_minv(m, dagger);
             EXPECT_EQ(m->inventory, dagger);
             m->wielded = dagger;
             dagger->worn_mask = static_cast<int32_t>(WORN_WEAPON);
             watched = dagger;
             relobj(m, 0, true);
             EXPECT_EQ(m->wielded, dagger);
             EXPECT_EQ(dagger->place, OBJ_MINVENT);
             return dagger;
         }},
        {"a thing a nymph steals", "を盗んだ",
         [this] {
             object *dagger = mksobj(DAGGER, false, false);
             dagger->cursed = 0;
             (void)addinv(dagger);
             monster *nymph = put(PM_WATER_NYMPH, 13, 5);
             watched = dagger;
             (void)steal(nymph, nullptr);
             return dagger;
         }},
        {"a thing dropped where it is seen", "を置いた",
         [this] {
             monster *m = put(PM_LITTLE_DOG, 13, 5);
             object *apple = mksobj(APPLE, false, false);
             (void)add_to_minv(m, apple);
             watched = apple;
             mdrop_obj(m, apple, true);
             return apple;
         }},
    };
    for (const word_case &c : cases) {
        SCOPED_TRACE(c.what);
        told().clear();
        places_told.clear();
        windowprocs.win_raw_print = note_place;
        (void)c.act();
        windowprocs.win_raw_print = move_test::capture;
        watched = nullptr;
        EXPECT_TRUE(was_told(c.word)) << test_support::listing(told());
        ASSERT_FALSE(places_told.empty());
        for (int place : places_told) {
            EXPECT_NE(place, OBJ_FREE) << "told while it lay nowhere";
        }
        free_monster_kits();
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0) {
                mongone(m);
            }
        }
        dmonsfree();
        while (object *o = level.object_list) {
            obj_extract_self(o);
            dealloc_obj(o);
        }
    }
}

// The lights of an object, counted in the light list.
int lights_of(const object *obj) {
    int n = 0;
    for (light_source *ls = light_base; ls; ls = ls->next) {
        n += ls->type == LS_OBJECT && ls->owner == obj;
    }
    return n;
}

TEST_F(StealTest, ALitThingAnEngulferTakesInGoesOutWithItsBurnAndItsLight) {
    // a burning lamp, a lightsaber and a magic lamp (whose flame has no burn to stop), each
    // taken in by a fog cloud: it comes out later unlit, no burn left to end, no light carried
    for (const int kind : {OIL_LAMP, GREEN_LIGHTSABER, MAGIC_LAMP}) {
        SCOPED_TRACE(kind);
        monster *cloud = put(PM_FOG_CLOUD, 13, 5);
        ASSERT_NE(cloud, nullptr);
        object *light = mksobj(kind, false, false);
        light->age = 500;
        light->enchantment = 1; // a magic lamp with its djinni burns
        begin_burn(light, false);
        ASSERT_TRUE(light->lit);
        ASSERT_EQ(lights_of(light), 1);
        (void)mpickobj(cloud, light);
        EXPECT_FALSE(light->lit);
        EXPECT_EQ(light->timer_count, 0) << "a burn left running on the unlit thing";
        EXPECT_EQ(lights_of(light), 0) << "its light still carried";
        mongone(cloud);
    }
}

} // namespace
} // namespace monster_test
