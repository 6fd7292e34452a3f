// Pets: what a pet makes of food, how hunger takes its hit points and a meal gives them back,
// the starting pet's name given once, and the followers that go down the stairs with the hero.
#include <functional>

#include "core/options.h"
#include "display/getpos.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "monsters/dog.h"
#include "monsters/dogmove.h"
#include "monsters/mon.h"
#include "persist/savelev.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

// Fixture for pets on a level with one room. The chosen pet, its name, petname_used and the list
// mydogs are globals that outlive a test, so SetUp saves or clears them and TearDown puts them
// back. Most tests make a pet with pet(), change a field of its record through edog(), call one
// routine and read the record again.
class DogTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
        saved_pet = preferred_pet;
        std::memcpy(saved_dogname, dogname, sizeof dogname);
        petname_used = 0;
        mydogs = nullptr;
    }
    void TearDown() override {
        // Pets still waiting to arrive are on no level, so they are moved back to the level's list
        // first, where the cleanup after this can find them. mydogs steps on before m->next is
        // overwritten, or the rest of the list would be lost.
        while (monster *m = mydogs) {
            mydogs = m->next;
            m->next = level.monster_list;
            level.monster_list = m;
        }
        free_monster_kits();
        preferred_pet = saved_pet;
        std::memcpy(dogname, saved_dogname, sizeof dogname);
        petname_used = 0;
        MonsterTest::TearDown();
    }
    // A pet of the species at (x, y) with a fresh pet record.
    monster *pet(int mndx, int x, int y) {
        // The flag for the pet extension makes room for the record that initedog fills in
        // afterwards. makemon can fail and return null, which is passed on, so callers check for
        // it.
        monster *m = makemon(&mons[mndx], x, y,
                             creation_flag::no_inventory | creation_flag::no_wait |
                                 creation_flag::with_pet_extension);
        if (m) {
            // A sleeping or waiting pet might not act when a test calls its move.
            m->asleep = 0;
            m->strategy = 0;
            initedog(m);
        }
        return m;
    }
    static object *food(int kind, int species = NON_PM) {
        object *o = mksobj(kind, false, false);
        // Curses and blessings are cleared so that the grade depends on kind, species and hunger
        // alone.
        o->cursed = o->blessed = 0;
        if (species != NON_PM) {
            o->species = species;
            // Stamped with the current turn, so that a corpse counts as fresh.
            o->age = monstermoves;
        }
        // Worked out last, because a corpse weighs what its species weighs.
        o->total_weight = static_cast<uint32_t>(weight(o));
        return o;
    }
    char saved_pet = 0;
    char saved_dogname[sizeof dogname] = {};
};

TEST_F(DogTest, WhatAPetMakesOfFood) {
    // Several cases come in pairs that differ only in hunger: starving turns the kitten's apple
    // from MANFOOD to ACCFOOD, and the dog's own kind from TABU to ACCFOOD.
    struct food_case {
        const char *what;
        int pet;
        int kind;
        int species;
        bool starving;
        int grade;
    } cases[] = {
        {"a dog and tripe", PM_LITTLE_DOG, TRIPE_RATION, NON_PM, false, DOGFOOD},
        {"a kitten and an apple", PM_KITTEN, APPLE, NON_PM, false, MANFOOD},
        {"a starving kitten and an apple", PM_KITTEN, APPLE, NON_PM, true, ACCFOOD},
        {"a pony and an apple", PM_PONY, APPLE, NON_PM, false, DOGFOOD},
        {"a pony and tripe", PM_PONY, TRIPE_RATION, NON_PM, false, MANFOOD},
        {"a dog and a fresh newt corpse", PM_LITTLE_DOG, CORPSE, PM_NEWT, false, CADAVER},
        {"a dog and a cockatrice corpse", PM_LITTLE_DOG, CORPSE, PM_COCKATRICE, false, TABU},
        {"a dog and a jackal corpse of its own class", PM_LITTLE_DOG, CORPSE, PM_JACKAL, false,
         TABU},
        {"a starving dog and a jackal corpse", PM_LITTLE_DOG, CORPSE, PM_JACKAL, true, ACCFOOD},
        {"a dog and a dagger", PM_LITTLE_DOG, DAGGER, NON_PM, false, APPORT},
    };
    for (const food_case &c : cases) {
        SCOPED_TRACE(c.what);
        monster *m = pet(c.pet, 20, 5);
        ASSERT_NE(m, nullptr);
        // A pet counts as starving once it has lost maximum hit points to hunger, so any penalty
        // above 0 will do.
        edog(m)->hp_max_penalty = c.starving ? 5 : 0;
        object *o = food(c.kind, c.species);
        EXPECT_EQ(dogfood(m, o), c.grade);
        dealloc_obj(o);
        mongone(m);
        dmonsfree();
    }
}

TEST_F(DogTest, StarvingTakesTwoThirdsOfTheMaximumHitPointsAndAMealGivesThemBack) {
    monster *m = pet(PM_LITTLE_DOG, 14, 5);
    ASSERT_NE(m, nullptr);
    m->hp = m->hp_max = 11;
    pet_extension *e = edog(m);
    // One turn past the 500 a hungry pet can go before it weakens.
    e->hungry_time = monstermoves - 501;
    (void)dog_move(m, 0);
    EXPECT_TRUE(was_told("空腹のため混乱している．"));
    EXPECT_TRUE(m->confused);
    // A third of 11, rounded down, is 3. The 8 taken away are kept in hp_max_penalty so that a
    // meal can give back exactly that many, and current hit points are cut to the new maximum.
    EXPECT_EQ(m->hp_max, 3);
    EXPECT_EQ(m->hp, 3);
    EXPECT_EQ(e->hp_max_penalty, 8);

    object *meal = food(TRIPE_RATION);
    // The meal lies on the pet's present square, read from the monster because dog_move may have
    // moved it.
    place_object(meal, m->x, m->y);
    EXPECT_EQ(dog_eat(m, meal, m->x, m->y, false), 1);
    // 3 and the penalty of 8 make 11 again, and the penalty is cleared so that it cannot be given
    // back twice.
    EXPECT_EQ(m->hp_max, 11);
    EXPECT_EQ(e->hp_max_penalty, 0);
    EXPECT_FALSE(m->confused);
    EXPECT_GT(e->hungry_time, monstermoves);
}

// A pet that fed by its blow (blood sucked, a brain eaten) gets hungry that much later; a
// minion keeps no hunger at all.
TEST_F(DogTest, APetFedByItsBlowGetsHungryLater) {
    monster *m = pet(PM_LITTLE_DOG, 14, 5);
    ASSERT_NE(m, nullptr);
    edog(m)->hungry_time = monstermoves - 20;
    dog_hungry_later(m, 45);
    // The 45 turns are added to the old time and not to the present one: 20 turns ago and 45 more
    // is 25 turns from now.
    EXPECT_EQ(edog(m)->hungry_time, monstermoves + 25);
    m->is_minion = 1;
    dog_hungry_later(m, 45); // no pet record to change, and nothing else touched
    // Cleared again so that the record can be read as a pet's. The hunger time must be the one
    // from before the minion's call.
    m->is_minion = 0;
    EXPECT_EQ(edog(m)->hungry_time, monstermoves + 25);
}

TEST_F(DogTest, APetThatEatsNothingNeverStarves) {
    monster *m = pet(PM_GAS_SPORE, 14, 5); // neither meat nor plants
    ASSERT_NE(m, nullptr);
    int hp_max = m->hp_max;
    // 600 turns late would starve a pet that eats. Here the time is simply moved to 500 turns
    // ahead, with no hit points lost and no confusion.
    edog(m)->hungry_time = monstermoves - 600;
    (void)dog_move(m, 0);
    EXPECT_EQ(edog(m)->hungry_time, monstermoves + 500);
    EXPECT_EQ(m->hp_max, hp_max);
    EXPECT_FALSE(m->confused);
}

TEST_F(DogTest, TheStartingPetIsNamedOnlyOnce) {
    preferred_pet = 'd';
    dogname[0] = '\0';
    // The test changes the role, which the fixture does not save, so it keeps its own copy to put
    // back at the end.
    role_record saved_role = urole;
    // With no pet fixed by the role, the choice falls to preferred_pet, and the caveman role
    // supplies the dog's name.
    urole.petnum = NON_PM;
    urole.malenum = PM_CAVEMAN;
    monster *first = makedog();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(mon_name(first), nullptr);
    EXPECT_STREQ(mon_name(first), "スラッシャー");
    EXPECT_GT(first->tameness, 0);
    // Same settings as the first call; only petname_used, cleared in SetUp, has changed in
    // between, so the second dog gets no name.
    monster *second = makedog();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(mon_name(second), nullptr);
    urole = saved_role;
}

TEST_F(DogTest, AFigurineOfAnExtinctSpeciesCrumbles) {
    // the Nazgul, of whom only nine are ever born
    object *fig = mksobj(FIGURINE, false, false);
    fig->species = PM_NAZGUL;
    // Marks the kind as used up without making nine of them.
    mvitals[PM_NAZGUL].mvflags |= VITALS_EXTINCT;
    told().clear();
    EXPECT_EQ(make_familiar(fig, 14, 5, false), nullptr);
    EXPECT_TRUE(was_told("．．．そして塵の山になった．"));
    EXPECT_EQ(count_monsters(), 0);
    // The failed call leaves the figurine with the caller, so the test frees it.
    dealloc_obj(fig);

    // without a figurine a familiar comes tame, awake and with its pet record
    preferred_pet = 'c';
    int tame = 0;
    for (int i = 0; i < 10; i++) {
        monster *m = make_familiar(nullptr, 14, 5, true);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->asleep);
        // The record is looked up only when the monster is tame, and the sum must reach 10, so
        // every familiar has to be both.
        tame += m->tameness > 0 && edog(m) != nullptr;
        mongone(m);
        dmonsfree();
    }
    EXPECT_EQ(tame, 10);
}

TEST_F(DogTest, AFollowerStaysBehindWhileItEats) {
    monster *hungry = pet(PM_LITTLE_DOG, 13, 5);
    monster *fed = pet(PM_KITTEN, 11, 5);
    ASSERT_NE(hungry, nullptr);
    ASSERT_NE(fed, nullptr);
    // Time left on a meal is what holds the kitten back; the dog beside the hero has none and goes
    // along.
    fed->eating_timer = 5;
    keepdogs(false);
    EXPECT_EQ(mydogs, hungry);
    // The dog is alone on the list. A traveller has x at 0 and is off the grid, while the eater
    // keeps its square.
    EXPECT_EQ(hungry->next, nullptr);
    EXPECT_EQ(hungry->x, 0);
    EXPECT_EQ(level.monster_grid[13][5], nullptr);
    EXPECT_EQ(level.monster_grid[11][5], fed);
    EXPECT_TRUE(was_told("はまだ食べている．"));

    losedogs();
    EXPECT_EQ(mydogs, nullptr);
    EXPECT_NE(hungry->x, 0);
    // dist2 is a squared distance, so 2 at most means a square next to the hero, diagonals
    // included: 1 and 1 make 2.
    EXPECT_LE(dist2(hungry->x, hungry->y, u.x, u.y), 2);
}

TEST_F(DogTest, ADamagedPetRecordIsNoPetRecord) {
    // spoil is a plain function pointer, which works because these lambdas capture nothing. Each
    // one damages a single field, so a wrong answer points at that field's rule.
    struct record_case {
        const char *what;
        void (*spoil)(pet_extension &);
        bool ok;
    } cases[] = {
        {"a fresh record", [](pet_extension &) {}, true},
        {"a goal off the map", [](pet_extension &e) { e.old_goal_x = COLNO; }, false},
        {"a goal spent, its row kept", [](pet_extension &e) { e.old_goal_x = 0; }, true},
        {"a goal below the map", [](pet_extension &e) { e.old_goal_y = ROWNO; }, false},
        {"negative training", [](pet_extension &e) { e.apport = -3; }, false},
        {"no training at all", [](pet_extension &e) { e.apport = 0; }, false},
        {"negative abuse", [](pet_extension &e) { e.abuse = -1; }, false},
        {"a penalty below zero", [](pet_extension &e) { e.hp_max_penalty = -8; }, false},
        {"bits past the killed flag", [](pet_extension &e) { e.killed_by_hero = 0x80; }, false},
    };
    monster *m = pet(PM_LITTLE_DOG, 14, 5);
    ASSERT_NE(m, nullptr);
    for (const record_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same pet serves all cases, so its record is made fresh each time; otherwise one
        // case's damage would still be there in the next.
        initedog(m);
        c.spoil(*edog(m));
        EXPECT_EQ(pet_extension_ok(mon_extension(m)), c.ok);
    }
}

// Taming puts a new record with a pet's fields in the old one's place, the name kept after them;
// a minion made a pet gets the same record with its god's alignment at its head.
TEST_F(DogTest, TamingAndAPetMinionGetANewRecordWithThePetsFields) {
    monster *wild = christen_monst(put(PM_JACKAL, 14, 5), "Rex");
    ASSERT_NE(wild, nullptr);
    // An unusual value to recognise the monster by: it must survive the move to a new record.
    wild->hp = 3;
    // From here on only the returned pointer is used, since the new record has taken the old one's
    // place on the level as well.
    monster *tame = tamedog(wild, nullptr);
    ASSERT_NE(tame, nullptr);
    EXPECT_EQ(level.monster_grid[14][5], tame);
    EXPECT_EQ(tame->hp, 3) << "the rest of the record is the monster's own";
    EXPECT_EQ(tame->extension_length, PET_EXTENSION_LEN);
    ASSERT_NE(mon_name(tame), nullptr);
    EXPECT_STREQ(mon_name(tame), "Rex");
    ASSERT_NE(edog(tame), nullptr);
    EXPECT_EQ(edog(tame)->apport, 10);
    // A newly tamed pet gets hungry 1000 turns from now.
    EXPECT_EQ(edog(tame)->hungry_time, monstermoves + 1000);
    EXPECT_GT(tame->tameness, 0);

    ASSERT_EQ(make_pet_minion(PM_ANGEL, A_CHAOTIC), 1);
    // The call returns only success, so the angel is taken from the head of the list, where a new
    // monster goes. The form check makes sure it is the right one.
    monster *angel = level.monster_list;
    ASSERT_EQ(angel->form, &mons[PM_ANGEL]);
    EXPECT_EQ(angel->extension_length, PET_EXTENSION_LEN);
    EXPECT_TRUE(angel->is_minion);
    // The extension is an array of unsigned bytes, so a chaotic -1 is stored as 255 and must be
    // cast back to a signed byte to compare equal.
    EXPECT_EQ(static_cast<int8_t>(mon_extension(angel)[0]), A_CHAOTIC);
    EXPECT_EQ(angel->tameness, 10);
    EXPECT_EQ(level.monster_grid[angel->x][angel->y], angel);
}

// Each record a monster's extension is made with, alone or with another, as the game makes it:
// the level writer takes it, the priest's record is read only where one is, and a pet's fields
// only where they are. A pet's record takes the first bytes a priest's would: a tame high priest
// or Angel made or tamed as a pet holds no priest's record, a pet minion Angel holds both.
TEST_F(DogTest, EveryExtensionMadeIsARecordTheWriterTakes) {
    // make is a std::function because many of the lambdas capture the fixture to reach put and
    // pet. A null result means the monster could not be made and fails the case.
    struct made_case {
        const char *what;
        std::function<monster *()> make;
        int length;
        bool priest, pet;
    } cases[] = {
        {"a jackal", [this] { return put(PM_JACKAL, 14, 5); }, 0, false, false},
        {"a pet made with its record", [this] { return pet(PM_LITTLE_DOG, 14, 5); },
         PET_EXTENSION_LEN, false, true},
        {"a jackal tamed", [this] { return tamedog(put(PM_JACKAL, 14, 5), nullptr); },
         PET_EXTENSION_LEN, false, true},
        {"an aligned priest", [this] { return put(PM_ALIGNED_PRIEST, 14, 5); },
         PRIEST_EXTENSION_LEN, true, false},
        {"a roaming Angel", [] { return mk_roamer(&mons[PM_ANGEL], A_LAWFUL, 14, 5, true); },
         PRIEST_EXTENSION_LEN, true, false},
        {"a roaming priest",
         [] { return mk_roamer(&mons[PM_ALIGNED_PRIEST], A_CHAOTIC, 14, 5, false); },
         PRIEST_EXTENSION_LEN, true, false},
        {"a minion with its alignment",
         [] {
             monster *m =
                 makemon(&mons[PM_AIR_ELEMENTAL], 14, 5, creation_flag::with_minion_extension);
             // makemon only makes room for the minion's extension; the flag and the alignment in
             // its first byte are set here.
             m->is_minion = 1;
             mon_extension(m)[0] = static_cast<uint8_t>(A_NEUTRAL);
             return m;
         },
         MINION_EXTENSION_LEN, false, false},
        {"a tame high priest", [this] { return pet(PM_HIGH_PRIEST, 14, 5); },
         PRIEST_EXTENSION_LEN + PET_EXTENSION_LEN, false, true},
        {"a tame aligned priest", [this] { return pet(PM_ALIGNED_PRIEST, 14, 5); },
         PRIEST_EXTENSION_LEN + PET_EXTENSION_LEN, false, true},
        {"a tame Angel", [this] { return pet(PM_ANGEL, 14, 5); },
         PRIEST_EXTENSION_LEN + PET_EXTENSION_LEN, false, true},
        {"an Angel tamed", [this] { return tamedog(put(PM_ANGEL, 14, 5), nullptr); },
         PET_EXTENSION_LEN, false, true},
        {"a pet minion Angel",
         [] { return make_pet_minion(PM_ANGEL, A_LAWFUL) ? level.monster_list : nullptr; },
         PET_EXTENSION_LEN, true, false},
        {"a pet minion elemental",
         [] { return make_pet_minion(PM_AIR_ELEMENTAL, A_NEUTRAL) ? level.monster_list : nullptr; },
         PET_EXTENSION_LEN, false, false},
        {"a pet shopkeeper's kind", [this] { return pet(PM_SHOPKEEPER, 14, 5); },
         SHOP_EXTENSION_LEN + PET_EXTENSION_LEN, false, true},
        {"a pet polymorphed into an Angel",
         [this] {
             monster *m = pet(PM_LITTLE_DOG, 14, 5);
             // Polymorph leaves the extension as it was: this Angel keeps a pet's record and gains
             // no priest's, so the length stays that of a pet.
             return newcham(m, &mons[PM_ANGEL], false, false) ? m : nullptr;
         },
         PET_EXTENSION_LEN, false, true},
        {"an aligned priest polymorphed into a jackal",
         [this] {
             monster *m = put(PM_ALIGNED_PRIEST, 14, 5);
             return newcham(m, &mons[PM_JACKAL], false, false) ? m : nullptr;
         },
         PRIEST_EXTENSION_LEN, false, false},
        {"a fortune-teller polymorphed into a jackal",
         [this] {
             monster *m = put(PM_GYPSY, 14, 5);
             // The fortune-teller's record is filled in before the change of shape, so the jackal
             // is tested carrying real data.
             gypsy_init(m);
             return newcham(m, &mons[PM_JACKAL], false, false) ? m : nullptr;
         },
         GYPSY_EXTENSION_LEN, false, false},
        {"a pet minion Angel split",
         [] {
             if (!make_pet_minion(PM_ANGEL, A_LAWFUL)) {
                 // The cast gives both returns the same type, which a lambda without a declared
                 // return type needs.
                 return static_cast<monster *>(nullptr);
             }
             monster *angel = level.monster_list;
             // Enough hit points to be shared between the angel and its copy.
             angel->hp = angel->hp_max = 40;
             flags.monsters_moving = 1; // split by a monster's blow: the copy stays tame
             monster *copy = clone_mon(angel, 0, 0);
             // Cleared at once, as the flag is global and later cases expect it unset.
             flags.monsters_moving = 0;
             return copy;
         },
         PRIEST_EXTENSION_LEN, true, false},
    };
    for (const made_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty level, with 14, 5 free and the newest monster alone at the head
        // of the list. The calls nest within the framework's own: this TearDown ends the SetUp
        // before it, and the last SetUp is ended by the framework.
        TearDown();
        SetUp();
        monster *m = c.make();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->extension_length, c.length);
        EXPECT_EQ(epri(m) != nullptr, c.priest);
        // Tameness is tested first, so the pet's fields are looked for only in a tame monster. A
        // pet minion is tame too but has no such fields, and so counts as false.
        EXPECT_EQ(m->tameness && edog(m) != nullptr, c.pet);
        const char *fault = monster_record_fault(m);
        // The text is streamed only when the check fails, and then it is not null.
        EXPECT_EQ(fault, nullptr) << fault;
        if (m->tameness && !m->is_minion) {
            // the pet's moves write its record: a priest's reading stays out of it
            edog(m)->drop_time = 0x7f7f7f7f;
            // Both fields now hold large values, so if the check took these bytes for a priest's
            // record it could find a fault that was not there before.
            edog(m)->drop_distance = 0x7f7f7f7f;
            EXPECT_EQ(monster_record_fault(m), nullptr);
        }
    }
}

} // namespace
} // namespace monster_test
