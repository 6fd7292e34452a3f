// The words for the parts of a creature's body, the sex word of the hero's form, and golem
// forms healed by the element that hurts others.
#include <string>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "core/decl.h"
#include "core/hero_fixture.h"
#include "display/jconj.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"

namespace {

class BodyPartTest : public HeroTest {};

TEST_F(BodyPartTest, EachSpeciesNamesItsPartsByTheFirstRuleThatFits) {
    struct part_case {
        int species;
        int part;
        const char *word;
    } cases[] = {
        {PM_HUMAN, BODY_PART_HAND, "手"},
        {PM_HUMAN, BODY_PART_HANDED, "手にする"},
        {PM_HUMAN, BODY_PART_LIGHT_HEADED, "めまいがした"},
        {PM_MIND_FLAYER, BODY_PART_HAND, "手"}, // humanoid
        {PM_MIND_FLAYER, BODY_PART_HAIR, "髪"},
        {PM_FOREST_CENTAUR, BODY_PART_HAND, "手"}, // humanoid hands come before the horse's
        {PM_FOREST_CENTAUR, BODY_PART_HAIR, "たてがみ"},
        {PM_PONY, BODY_PART_HAND, "前爪"},
        {PM_ROTHE, BODY_PART_HAIR, "毛皮"}, // the animal's, not the horse's
        {PM_ROTHE, BODY_PART_FOOT, "後蹄"},
        {PM_YELLOW_LIGHT, BODY_PART_HAND, "光"},
        {PM_YELLOW_LIGHT, BODY_PART_EYE, "目"}, // on to the animal table
        {PM_RED_DRAGON, BODY_PART_HAIR, "鱗"},
        {PM_RED_DRAGON, BODY_PART_HAND, "前爪"},
        {PM_SHARK, BODY_PART_HAIR, "頭"},
        {PM_SHARK, BODY_PART_ARM, "ひれ"},
        {PM_GIANT_EEL, BODY_PART_STOMACH, "胃"},
        {PM_JELLYFISH, BODY_PART_TOE, "触手"},
        {PM_BROWN_PUDDING, BODY_PART_EYE, "黒い斑点"},
        {PM_FLOATING_EYE, BODY_PART_EYE, "角膜"},
        {PM_FLOATING_EYE, BODY_PART_HAND, "触手"},
        {PM_RAVEN, BODY_PART_NOSE, "くちばし"},
        {PM_SNAKE, BODY_PART_NECK, "首"},
        {PM_SNAKE, BODY_PART_SPINE, "体"},
        {PM_BROWN_PUDDING, BODY_PART_BLOOD, "体液"},
        {PM_FOG_CLOUD, BODY_PART_HEAD, "渦の中心"},
        {PM_LICHEN, BODY_PART_HEAD, "傘"},
        {PM_WOLF, BODY_PART_TOE, "後爪先"},
    };
    for (const part_case &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        SCOPED_TRACE(c.part);
        monster m{};
        m.form = &mons[c.species];
        EXPECT_TEXT_EQ(mbodypart(&m, c.part), c.word);
        // the hero's own form is asked the same way
        youmonst.form = &mons[c.species];
        EXPECT_TEXT_EQ(body_part(c.part), c.word);
    }
}

// Messages put the handedness word into "何も…ていない": the word of every form that can hold a
// weapon must be a verb the conjugation knows, or the text would read "…するにしていない".
TEST_F(BodyPartTest, EveryHandednessWordOfAFormWithHandsConjugates) {
    for (int pm = 0; pm < NUM_SPECIES; pm++) {
        if (nohands(&mons[pm])) {
            continue;
        }
        monster m{};
        m.form = &mons[pm];
        const std::string word = mbodypart(&m, BODY_PART_HANDED);
        const std::string held = jconj(word.c_str(), "ていない");
        SCOPED_TRACE(mons[pm].mname);
        EXPECT_NE(held, word);
        const std::string te = "ていない", de = "でいない";
        const bool ends_right =
            held.size() > te.size() && (held.compare(held.size() - te.size(), te.size(), te) == 0 ||
                                        held.compare(held.size() - de.size(), de.size(), de) == 0);
        EXPECT_TRUE(ends_right) << held;
    }
}

TEST_F(BodyPartTest, TheFormsSexWordIsNeuterForBeastsAndNeuters) {
    struct {
        int species;
        bool female;
        int gender;
    } cases[] = {
        {PM_HUMAN, false, 0},
        {PM_HUMAN, true, 1},
        {PM_WOLF, true, 2},        // not humanoid
        {PM_STONE_GOLEM, true, 2}, // humanoid but neuter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        youmonst.form = &mons[c.species];
        flags.female = c.female;
        EXPECT_EQ(poly_gender(), c.gender);
    }
}

TEST_F(BodyPartTest, GolemFormsHealFromTheirElement) {
    struct golem_case {
        int species;
        int damtype;
        int damage;
        int hp, hpmax;
        int after;
        bool told;
    } cases[] = {
        {PM_IRON_GOLEM, DAMAGE_FIRE, 20, 10, 40, 30, true},
        {PM_IRON_GOLEM, DAMAGE_FIRE, 20, 35, 40, 40, true},   // capped at the maximum
        {PM_IRON_GOLEM, DAMAGE_FIRE, 20, 40, 40, 40, false},  // already whole
        {PM_IRON_GOLEM, DAMAGE_SHOCK, 20, 10, 40, 10, false}, // the wrong element
        {PM_FLESH_GOLEM, DAMAGE_SHOCK, 12, 10, 40, 12, true},
        {PM_FLESH_GOLEM, DAMAGE_SHOCK, 5, 10, 40, 10, false}, // 5 / 6 heals nothing
        {PM_STONE_GOLEM, DAMAGE_FIRE, 20, 10, 40, 10, false},
    };
    for (const golem_case &c : cases) {
        SCOPED_TRACE(mons[c.species].mname);
        SCOPED_TRACE(c.damage);
        u.species_natural = PM_HUMAN;
        u.species_now = c.species;
        youmonst.form = &mons[c.species];
        u.poly_hp = c.hp;
        u.poly_hp_max = c.hpmax;
        hero_lines().clear();
        ugolemeffects(c.damtype, c.damage);
        EXPECT_EQ(u.poly_hp, c.after);
        EXPECT_EQ(test_support::told(hero_lines(), "奇妙なことに，前より気分がよくなった．") ==
                      true,
                  c.told)
            << test_support::listing(hero_lines());
    }
    // the hero in his own body is no golem
    u.species_now = u.species_natural = PM_IRON_GOLEM;
    u.hp = 10;
    u.poly_hp = 10;
    ugolemeffects(DAMAGE_FIRE, 20);
    EXPECT_EQ(u.poly_hp, 10);
}

} // namespace
