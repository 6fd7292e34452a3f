// Leashes on a level built by hand: the tug, the snap and the strangling after a step away,
// the leash whose pet is gone, and a pet brought beside the hero before he leaves the level.
#include <gtest/gtest.h>

#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/dog.h"
#include "terrain/apply.h"
#include "tests/monsters/monster_fixture.h"

namespace monster_test {
namespace {

class LeashTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        room_with_hero(5, 3, 40, 10, 10, 5);
    }
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }
    // A tame little dog at (x, y) tied to a new leash in the pack.
    object *leashed_dog(int x, int y, monster **dog) {
        monster *m = makemon(&mons[PM_LITTLE_DOG], x, y,
                             creation_flag::no_inventory | creation_flag::no_wait |
                                 creation_flag::with_pet_extension);
        initedog(m);
        m->asleep = 0;
        object *leash = addinv(mksobj(LEASH, false, false));
        leash->cursed = 0;
        leash->species = static_cast<int32_t>(m->id);
        m->leashed = 1;
        *dog = m;
        return leash;
    }
};

TEST_F(LeashTest, AStepAwayTugsAtFourSquaresAndSnapsBeyondFive) {
    const struct {
        int dog_x;
        const char *told; // null: nothing said
        bool still_tied;
    } cases[] = {
        {13, nullptr, true},                 // three squares off: the leash is slack
        {14, "紐を引っぱった．", true},      // four: a tug
        {16, "紐はパチンと外れた！", false}, // six: it snaps
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dog_x);
        monster *dog = nullptr;
        object *leash = leashed_dog(c.dog_x, 5, &dog);
        told().clear();
        // the hero has just stepped west, away from the dog
        hero_at(10, 5);
        check_leash(11, 5);
        if (c.told) {
            EXPECT_TRUE(was_told(c.told));
        } else {
            EXPECT_TRUE(told().empty());
        }
        EXPECT_EQ(leash->species != 0, c.still_tied);
        EXPECT_EQ(dog->leashed != 0, c.still_tied);
        // stepping toward the pet never pulls
        told().clear();
        check_leash(9, 5);
        EXPECT_TRUE(told().empty());
        o_unleash(leash);
        useup(leash);
        mongone(dog);
    }
}

TEST_F(LeashTest, ACursedLeashStranglesABreathingPetThatIsFarOff) {
    monster *dog = nullptr;
    object *leash = leashed_dog(16, 5, &dog);
    leash->cursed = 1;
    check_leash(11, 5);
    EXPECT_TRUE(was_told("紐に絞め殺された！"));
    EXPECT_LE(dog->hp, 0);
    EXPECT_EQ(u.conduct.kills, 1) << "the hero killed it";
}

TEST_F(LeashTest, ALeashWhosePetIsGoneIsLetGo) {
    monster *dog = nullptr;
    object *leash = leashed_dog(12, 5, &dog);
    leash->species = 99999; // no monster of the level has this id
    check_leash(11, 5);
    EXPECT_EQ(leash->species, 0);
    EXPECT_EQ(number_leashed(), 0);
}

TEST_F(LeashTest, APetFarOffIsBroughtBesideTheHeroBeforeHeLeaves) {
    monster *dog = nullptr;
    object *leash = leashed_dog(30, 8, &dog);
    EXPECT_TRUE(next_to_u());
    EXPECT_LE(dist2(dog->x, dog->y, u.x, u.y), 2);
    EXPECT_EQ(get_mleash(dog), leash);
    m_unleash(dog, false);
    EXPECT_EQ(leash->species, 0);
    EXPECT_EQ(dog->leashed, 0);
}

} // namespace
} // namespace monster_test
