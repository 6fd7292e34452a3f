// Monsters eating and picking up: the carrying limits, what a monster may take, old corpses,
// the gelatinous cube, gold and the wanted objects.
#include <cstring>

#include "display/display.h"
#include "dungeon/mkobj.h"
#include "magic/worn.h"
#include "monsters/steal.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

// Lays objects under a monster, calls one of the eating or picking-up routines, and checks the
// return value, where each object ended up and what was told. For the eaters 0 means nothing was
// eaten and 1 a meal; meatmetal also gives 2 when the meal turned the eater to stone. Objects laid
// later lie higher in the pile, so the order of the floor calls decides what a monster meets
// first. Some tests seed the random numbers just before the call, because chance can spare an
// object.
class MonEatTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(10, 3, 30, 10, 12, 5);
        flags.verbose = 1;
    }
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }
    static object *floor(int kind, int x, int y, int32_t quantity = 1) {
        object *o = mksobj(kind, false, false);
        o->quantity = quantity;
        o->cursed = o->blessed = 0;
        // Worked out again because mksobj set the weight before the quantity was changed. A pile
        // of 30 gold pieces would otherwise keep its old weight.
        o->total_weight = static_cast<uint32_t>(weight(o));
        place_object(o, x, y);
        return o;
    }
    // Counts the dagger objects in the pile, not their quantities, so a stack of several would
    // count as one.
    static int daggers_at(int x, int y) {
        int n = 0;
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            n += o->kind == DAGGER;
        }
        return n;
    }
};

TEST_F(MonEatTest, TheLoadAMonsterCanCarry) {
    struct row {
        const char *what;
        uint16_t cwt;
        uint8_t size;
        bool strong;
        int want;
    };
    // A strong monster carries 1000 * cwt / 1450, so a cwt of 2000 gives 1379, and one without
    // strength half as much, as in 500 for the human. With no weight to go by, size decides. A cwt
    // of 1 would round down to 0, but the limit never falls below 1.
    const row rows[] = {
        {"a human", 1450, SIZE_HUMAN, false, 500},
        {"a strong human", 1450, SIZE_HUMAN, true, 1000},
        {"a strong heavy one", 2000, SIZE_HUGE, true, 1379},
        {"a weightless small one", 0, SIZE_SMALL, false, 250},
        {"a feather", 1, SIZE_TINY, false, 1},
    };
    // The species table is shared by all tests, so the whole entry is saved here and put back at
    // the end. The assertion that can leave the test early comes before the first change.
    species saved = mons[PM_HUMAN];
    monster *m = put(PM_HUMAN, 20, 5);
    ASSERT_NE(m, nullptr);
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        mons[PM_HUMAN].cwt = r.cwt;
        mons[PM_HUMAN].msize = r.size;
        // Built from the saved flags and not the current ones, so a row does not inherit the
        // strength of the row before.
        mons[PM_HUMAN].flags2 =
            r.strong ? (saved.flags2 | NATURE_STRONG) : (saved.flags2 & ~NATURE_STRONG);
        EXPECT_EQ(max_mon_load(m), r.want);
    }
    mons[PM_HUMAN] = saved;
}

TEST_F(MonEatTest, AGiantNeverCountsItsBoulders) {
    monster *giant = put(PM_HILL_GIANT, 20, 5);
    ASSERT_NE(giant, nullptr);
    object *boulder = floor(BOULDER, 20, 5);
    // The object has to leave the floor pile before it can go into a monster's pack.
    obj_extract_self(boulder);
    (void)mpickobj(giant, boulder);
    object *dagger = floor(DAGGER, 20, 5);
    obj_extract_self(dagger);
    (void)mpickobj(giant, dagger);
    // Both objects are in the pack, so an equal weight here means that the boulder added nothing.
    EXPECT_EQ(curr_mon_load(giant), static_cast<int>(dagger->total_weight));
}

TEST_F(MonEatTest, WhoMayCarryWhat) {
    object *dagger = floor(DAGGER, 25, 8);
    object *silver = floor(SILVER_SABER, 25, 8);
    object *corpse = floor(CORPSE, 25, 8);
    corpse->species = PM_COCKATRICE;
    monster *orc = put(PM_HILL_ORC, 20, 5);
    monster *vampire = put(PM_VAMPIRE, 21, 5);
    monster *nymph = put(PM_WATER_NYMPH, 22, 5);
    monster *jelly = put(PM_BLUE_JELLY, 23, 5);
    ASSERT_TRUE(orc && vampire && nymph && jelly);
    EXPECT_TRUE(can_carry(orc, dagger));
    EXPECT_FALSE(can_carry(orc, corpse)) << "a petrifying corpse in bare hands";
    EXPECT_FALSE(can_carry(vampire, silver));
    EXPECT_TRUE(can_carry(nymph, silver));
    EXPECT_FALSE(can_carry(jelly, dagger)) << "a form that takes nothing";
    orc->peaceful = 1;
    EXPECT_FALSE(can_carry(orc, dagger)) << "a peaceful monster takes nothing";
    // The orc is still marked peaceful, so this shows that tameness outweighs peacefulness.
    orc->tameness = 5;
    EXPECT_TRUE(can_carry(orc, dagger)) << "a tame one may";
}

TEST_F(MonEatTest, AGhoulEatsACorpseFiftyTurnsOld) {
    monster *ghoul = put(PM_GHOUL, 20, 5);
    ASSERT_NE(ghoul, nullptr);
    object *corpse = floor(CORPSE, 20, 5);
    corpse->species = PM_JACKAL;
    // The age field holds the turn the corpse dates from, so with the clock at 1000 a value of 951
    // makes it 49 turns old. The limit is inclusive: 50 turns is enough. The refused corpse stays
    // on the floor and serves again for the second call.
    monstermoves = 1000;
    corpse->age = 951; // 49 turns
    EXPECT_EQ(meatcorpse(ghoul), 0);
    EXPECT_EQ(level.object_grid[20][5], corpse);
    corpse->age = 950; // 50 turns
    EXPECT_EQ(meatcorpse(ghoul), 1);
    EXPECT_EQ(level.object_grid[20][5], nullptr);
    EXPECT_EQ(ghoul->eating_timer, 2);
    EXPECT_TRUE(was_told("を食べている！"));
}

TEST_F(MonEatTest, TheCubeEatsWhatIsOrganicAndEngulfsTheRest) {
    monster *cube = put(PM_GELATINOUS_CUBE, 20, 5);
    ASSERT_NE(cube, nullptr);
    // Built from the bottom up: boulder, dagger, apple, corpse. A single call has to work through
    // the whole pile and leave only the boulder.
    object *boulder = floor(BOULDER, 20, 5);
    object *dagger = floor(DAGGER, 20, 5);
    floor(APPLE, 20, 5);
    object *corpse = floor(CORPSE, 20, 5);
    corpse->species = PM_COCKATRICE; // the cube resists stoning: it eats this too
    srandom(8);                      // the draws of obj_resists
    EXPECT_EQ(meatobj(cube), 1);
    EXPECT_TRUE(was_told("は林檎を食べている！"));
    EXPECT_TRUE(was_told("を飲み込んだ．"));
    EXPECT_EQ(dagger->place, OBJ_MINVENT);
    EXPECT_EQ(dagger->link.carrier, cube);
    // a boulder is neither eaten nor engulfed; the apple and the corpse are gone
    EXPECT_EQ(level.object_grid[20][5], boulder);
    // With the boulder at the head of the pile and nothing below it, the square holds nothing
    // else.
    EXPECT_EQ(boulder->link.next_here, nullptr);
}

TEST_F(MonEatTest, ATameCubeEatsNothing) {
    monster *cube = put(PM_GELATINOUS_CUBE, 20, 5);
    ASSERT_NE(cube, nullptr);
    cube->tameness = 10;
    object *apple = floor(APPLE, 20, 5);
    EXPECT_EQ(meatobj(cube), 0);
    EXPECT_EQ(apple->place, OBJ_FLOOR);
}

TEST_F(MonEatTest, GoldGoesToTheMonsterPurse) {
    monster *lep = put(PM_LEPRECHAUN, 20, 5);
    ASSERT_NE(lep, nullptr);
    floor(GOLD_PIECE, 20, 5, 30);
    // The leprechaun may be created with gold of its own, so the gain is measured and not the
    // total.
    int before = lep->gold;
    mpickgold(lep);
    EXPECT_EQ(lep->gold, before + 30);
    EXPECT_EQ(level.object_grid[20][5], nullptr);
    EXPECT_TRUE(was_told("は金貨を拾った．"));
}

TEST_F(MonEatTest, AMonsterPicksUpOneWantedObjectACall) {
    monster *orc = put(PM_HILL_ORC, 20, 5);
    ASSERT_NE(orc, nullptr);
    object *dagger = floor(DAGGER, 20, 5);
    object *axe = floor(AXE, 20, 5);
    // The corpse lies above both weapons, so the first call has to pass over it to reach the axe.
    object *corpse = floor(CORPSE, 20, 5);
    corpse->species = PM_JACKAL;
    // The list of wanted classes ends with 0. Food is in it so that the corpse is refused for what
    // it is, not for its class.
    const char weapons[] = {WEAPON_CLASS, FOOD_CLASS, 0};
    EXPECT_TRUE(mpickstuff(orc, weapons));
    EXPECT_EQ(axe->place, OBJ_MINVENT) << "the top of the pile first";
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
    EXPECT_TRUE(was_told("は斧を拾った．"));
    EXPECT_TRUE(mpickstuff(orc, weapons));
    EXPECT_EQ(dagger->place, OBJ_MINVENT);
    EXPECT_FALSE(mpickstuff(orc, weapons)) << "a plain corpse is not taken";
    EXPECT_EQ(corpse->place, OBJ_FLOOR);
    // The same object becomes a lizard corpse, so its species is the only thing that changes
    // between the refusal and the pick-up.
    corpse->species = PM_LIZARD;
    EXPECT_TRUE(mpickstuff(orc, weapons)) << "a lizard corpse is";
}

// A monster seen taking armour from under it and putting it on: the floor is remembered bare
// by the time the word of its putting it on is told (that word may wait on a key, and a save
// taken there keeps the memory a restore's redraw would make), and after.
TEST_F(MonEatTest, TheFloorAMonsterTakesArmourFromIsRememberedBareBeforeItPutsItOn) {
    // Static because the print hook below is a plain function pointer, and its lambda can capture
    // no local variable.
    static int remembered_at_word = -1;
    // Stands for a message that never came, which has to differ from 0, the value of a square
    // remembered without an object. It is set on each run because a static keeps its last value.
    remembered_at_word = -1;
    const auto remembered = [] {
        return int((level.cells[20][5].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);
    };
    monster *orc = put(PM_HILL_ORC, 20, 5);
    ASSERT_NE(orc, nullptr);
    (void)floor(LEATHER_ARMOR, 20, 5);
    // Puts the armour into the map's memory first, so there is something to forget. The memory
    // holds the kind plus one, which leaves 0 free to mean no object.
    newsym(20, 5);
    ASSERT_EQ(remembered(), LEATHER_ARMOR + 1);
    const auto saved_print = windowprocs.win_raw_print;
    windowprocs.win_raw_print = [](const char *text) {
        if (std::strstr(text, "身につけた")) {
            remembered_at_word =
                int((level.cells[20][5].memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);
        }
        // Passes the text on to the usual capture, or was_told would find nothing.
        move_test::capture(text);
    };
    const char armour[] = {ARMOR_CLASS, 0};
    EXPECT_TRUE(mpickstuff(orc, armour));
    // Put back before the checks. The expectation above does not leave the test when it fails, so
    // this line is still reached.
    windowprocs.win_raw_print = saved_print;
    EXPECT_TRUE(was_told("身につけた．"));
    EXPECT_EQ(remembered_at_word, 0);
    EXPECT_EQ(remembered(), 0);
}

TEST_F(MonEatTest, APeacefulMonsterPicksUpNothing) {
    monster *orc = put(PM_HILL_ORC, 20, 5);
    ASSERT_NE(orc, nullptr);
    orc->peaceful = 1;
    object *dagger = floor(DAGGER, 20, 5);
    const char weapons[] = {WEAPON_CLASS, 0};
    EXPECT_FALSE(mpickstuff(orc, weapons));
    EXPECT_EQ(dagger->place, OBJ_FLOOR);
}

TEST_F(MonEatTest, ARustMonsterSpitsOutProofedIronAndEatsThePlainIronBelow) {
    monster *rust = put(PM_RUST_MONSTER, 20, 5);
    ASSERT_NE(rust, nullptr);
    // The weight is read at once and no pointer is kept, because this is the dagger that gets
    // eaten.
    const int plain_weight = static_cast<int>(floor(DAGGER, 20, 5)->total_weight);
    object *proofed = floor(DAGGER, 20, 5); // on top: met first
    proofed->proofed = 1;
    srandom(3);
    // One call deals with both daggers: the proofed one on top is spat out, then the plain one
    // below is eaten. That is why the result is a meal although the eater also ends up stunned.
    EXPECT_EQ(meatmetal(rust), 1);
    EXPECT_TRUE(was_told("をペッと吐き出した！"));
    EXPECT_TRUE(rust->stunned);
    EXPECT_EQ(proofed->proofed, 0);
    EXPECT_EQ(daggers_at(20, 5), 1); // the plain one is eaten, the spat-out one lies there
    // Half the weight eaten, rounded down, plus one: a weight of 10 would give 6. The spat-out
    // dagger adds nothing.
    EXPECT_EQ(rust->eating_timer, plain_weight / 2 + 1);
    // the spat-out dagger has lost what saved it
    rust->stunned = 0;
    EXPECT_EQ(meatmetal(rust), 1);
    EXPECT_EQ(daggers_at(20, 5), 0);
}

TEST_F(MonEatTest, TheRustMonsterWantsIronOnlyWhereTheMoleTakesAnyMetal) {
    monster *rust = put(PM_RUST_MONSTER, 20, 5);
    ASSERT_NE(rust, nullptr);
    floor(BRONZE_PLATE_MAIL, 20, 5);
    object *saber = floor(SILVER_SABER, 20, 5);
    EXPECT_EQ(meatmetal(rust), 0);
    // The saber was laid last, so finding it still at the head shows that the refused pile was not
    // disturbed.
    EXPECT_EQ(level.object_grid[20][5], saber);
    monster *mole = put(PM_ROCK_MOLE, 22, 5);
    ASSERT_NE(mole, nullptr);
    floor(BRONZE_PLATE_MAIL, 22, 5);
    object *top = floor(SILVER_SABER, 22, 5);
    srandom(3);
    EXPECT_EQ(meatmetal(mole), 1);
    // Shows only that the saber is no longer on top, not what became of the mail beneath it.
    EXPECT_NE(level.object_grid[22][5], top);
}

TEST_F(MonEatTest, NoMetalEaterSwallowsStrangulationOrSlowDigestion) {
    monster *mole = put(PM_ROCK_MOLE, 20, 5);
    ASSERT_NE(mole, nullptr);
    object *amulet = floor(AMULET_OF_STRANGULATION, 20, 5);
    object *ring = floor(RIN_SLOW_DIGESTION, 20, 5);
    // The mole eats other metal, so a result of 0 comes from these two kinds being refused.
    EXPECT_EQ(meatmetal(mole), 0);
    EXPECT_EQ(amulet->place, OBJ_FLOOR);
    EXPECT_EQ(ring->place, OBJ_FLOOR);
}

TEST_F(MonEatTest, ATinOfCockatriceStonesAnEaterThatDoesNotResist) {
    struct row {
        const char *what;
        bool resists;
        int want;
    };
    const row rows[] = {{"no resistance: a statue", false, 2}, {"resistant: a meal", true, 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        monster *mole = put(PM_ROCK_MOLE, 20, 5);
        ASSERT_NE(mole, nullptr);
        if (r.resists) {
            mole->intrinsics |= RESIST_STONING;
        }
        object *tin = floor(TIN, 20, 5);
        tin->species = PM_COCKATRICE;
        srandom(3);
        EXPECT_EQ(meatmetal(mole), r.want);
        bool statue = false;
        for (object *o = level.object_grid[20][5]; o; o = o->link.next_here) {
            statue |= o->kind == STATUE;
        }
        EXPECT_EQ(statue, !r.resists);
        EXPECT_EQ(was_told("は石になった！"), !r.resists);
        // The mole that turned to stone has already left the level, so only the resistant one is
        // still there to remove.
        if (r.resists) {
            mongone(mole);
        }
        // Empties the square so that a statue from the first row is not counted in the second. The
        // head is read anew each time because delobj takes it off the pile.
        while (object *o = level.object_grid[20][5]) {
            delobj(o);
        }
        told().clear();
    }
}

TEST_F(MonEatTest, AMealHealsByTheKindsWeightAndNeverPastTheMaximum) {
    monster *mole = put(PM_ROCK_MOLE, 20, 5);
    ASSERT_NE(mole, nullptr);
    mole->hp_max = 20;
    // One point below the maximum, so a meal that healed more than a single point would overshoot
    // if it were not capped at 20.
    mole->hp = 19;
    floor(DAGGER, 20, 5);
    srandom(3);
    EXPECT_EQ(meatmetal(mole), 1);
    EXPECT_EQ(mole->hp, 20);
    // The same mole on the same square with another dagger: only its tameness makes meatmetal
    // return 0 now.
    mole->tameness = 5; // a pet eats as pets do, not here
    floor(DAGGER, 20, 5);
    EXPECT_EQ(meatmetal(mole), 0);
}

} // namespace
} // namespace monster_test
