// Weapon skills: what #enhance lists and when it lets a skill rise, what rising costs, practice
// that makes a skill ready, and the bonuses the blows get from a skill.
#include <gtest/gtest.h>

#include <string>

#include "combat/weapon.h"
#include "core/hero.h"
#include "support/seen.h"
#include "tests/core/cmd_fixture.h"

namespace {

using cmdtest::menus;
using cmdtest::messages;

// Cases share the global hero u and the captured messages and menus, so they start from one known
// skill list. A test sets level, practice and slots directly, queues a menu letter where one is
// needed, runs the command or use_skill, then reads the hero's record and the captured text.
class SkillTest : public cmdtest::CommandTest {
protected:
    void SetUp() override {
        cmdtest::CommandTest::SetUp();
        fresh();
    }

    // Static and separate from SetUp so that a table-driven test can call it between rows. Slots
    // and advances go back to zero, and a menu answer left unread by the last row is dropped
    // instead of being taken by the next command.
    static void fresh() {
        messages.clear();
        menus.clear();
        cmdtest::menu_answers.clear();
        u.skill_slots = 0;
        u.skills_advanced = 0;
        // a dagger to Expert, long sword to Skilled, bare hands to Master, one school of spells
        static const skill_pair list[] = {{skill::dagger, skill::expert},
                                          {skill::long_sword, skill::skilled},
                                          {skill::bare_handed_combat, 5},
                                          {skill::healing_spell, skill::basic},
                                          {0, 0}};
        // The pair {0, 0} ends the list. A skill that is not in it, such as the axe, is
        // restricted.
        skill_init(list);
    }

    // Writes the record directly, past the rules for rising. The level must fit a signed byte and
    // the practice an unsigned 16-bit count, so a negative practice would wrap to a large one.
    static void set(int s, int level, int practice) {
        u.skills[s].level = static_cast<int8_t>(level);
        u.skills[s].practice = static_cast<uint16_t>(practice);
    }

    // Looks at the latest menu, and matches part of a line because the skill's name shares the
    // line with other text. A menu must have been shown first: back() on an empty list is
    // undefined.
    static bool listed(const std::string &text) {
        for (const cmdtest::menu_line &l : menus.back().lines) {
            if (l.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SkillTest, TheMenuGroupsFightingWeaponsAndSpellsUnderTheirHeadings) {
    EXPECT_EQ(enhance_weapon_skill(), 0);
    // An assertion that ends the test, since what follows reads the last menu.
    ASSERT_EQ(menus.size(), 1u);
    std::vector<std::string> headings;
    for (const cmdtest::menu_line &l : menus.back().lines) {
        if (l.text == "戦いのスキル" || l.text == "武器のスキル" || l.text == "魔法のスキル") {
            headings.push_back(l.text);
        }
    }
    // Comparing whole vectors checks the order of the headings and also that none of them appears
    // twice.
    EXPECT_EQ(headings, (std::vector<std::string>{"戦いのスキル", "武器のスキル", "魔法のスキル"}));
    EXPECT_EQ(menus.back().prompt, "現在のスキル：");
    EXPECT_TRUE(listed("短剣"));
    EXPECT_FALSE(listed("斧")) << "a restricted skill is not listed";
}

TEST_F(SkillTest, BasicToSkilledNeedsItsPracticeAndTwoSlots) {
    struct row {
        int practice, slots, advances;
        bool rises;
    };
    // Each refused row fails one condition while the others are met, so a rule that stopped being
    // checked would show as a wrong rise in its own row.
    const row rows[] = {
        {79, 2, 0, false}, // 20 x 2 x 2 = 80 practice
        {80, 1, 0, false}, // two slots from Basic
        {80, 2, 0, true},
        {80, 2, 60, false}, // no sixty-first advance
    };
    for (const row &r : rows) {
        // Packs the row into one number for the failure text: 80 practice, 1 slot and 0 advances
        // give 80100.
        SCOPED_TRACE(r.practice * 1000 + r.slots * 100 + r.advances);
        fresh();
        set(skill::dagger, skill::basic, r.practice);
        u.skill_slots = r.slots;
        u.skills_advanced = r.advances;
        // Queued for the refused rows too, so that a refusal comes from the rules and not from the
        // lack of a choice.
        cmdtest::menu_answers.push_back('a');
        enhance_weapon_skill();
        EXPECT_EQ(u.skills[skill::dagger].level, r.rises ? skill::skilled : skill::basic);
        if (r.rises) {
            EXPECT_TRUE(test_support::told_part(messages, "短剣のスキルをさらに高めた．"));
            EXPECT_EQ(u.skill_slots, 0);
            EXPECT_EQ(u.skills_advanced, 1);
            // The history is filled from index 0: the first advance is recorded there, and the
            // count of advances becomes 1.
            EXPECT_EQ(u.skill_history[0], skill::dagger);
            EXPECT_EQ(menus.back().prompt, "スキルを選択してください：");
        }
    }
}

TEST_F(SkillTest, ReachingTheMaximumSaysSoAndASecondReadySkillWaitsForTheNextCommand) {
    set(skill::long_sword, skill::basic, 80);
    set(skill::dagger, skill::basic, 80);
    // Raising the long sword from Basic takes 2 of the 4 slots. The 2 left are just what the
    // dagger needs, so it is still ready afterwards and the hint about further skills is due.
    u.skill_slots = 4;
    // the long sword line comes after the dagger's: its accelerator is 'b'
    cmdtest::menu_answers.push_back('b');
    enhance_weapon_skill();
    EXPECT_EQ(u.skills[skill::long_sword].level, skill::skilled);
    EXPECT_TRUE(test_support::told_part(messages, "長剣のスキルを最高に高めた．"));
    EXPECT_TRUE(
        test_support::told_part(messages, "さらにスキルを高めることができそうな気がした！"));
    // One command raises one skill: the dagger is not offered again in a second menu.
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(SkillTest, SlotsRequired) {
    struct row {
        int s, level;
        int slots;
    };
    // For weapons the price follows the level, 2 at Basic and 3 at Skilled. Bare hands pay half of
    // that, rounded up: 3 becomes 2 and 2 becomes 1. The long sword's 3 is doubled to 6 because
    // Skilled is its maximum.
    const row rows[] = {
        {skill::dagger, skill::basic, 2},
        {skill::dagger, skill::skilled, 3},
        {skill::long_sword, skill::skilled, 6}, // at its maximum the count doubles
        {skill::bare_handed_combat, skill::skilled, 2},
        {skill::bare_handed_combat, skill::basic, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.s * 10 + r.level);
        set(r.s, r.level, 0);
        EXPECT_EQ(slots_required(r.s), r.slots);
    }
}

TEST_F(SkillTest, PracticeThatMakesASkillReadySaysSoOnce) {
    set(skill::dagger, skill::basic, 78);
    // Without the two slots a rise from Basic is impossible however much practice there is, and no
    // message would be due.
    u.skill_slots = 2;
    use_skill(skill::dagger, 1);
    EXPECT_TRUE(messages.empty());
    // The first use brings 78 to 79, one short. This one reaches 80, and the change from not ready
    // to ready is what is told. The third, to 81, starts from ready and stays silent.
    use_skill(skill::dagger, 1);
    EXPECT_TRUE(test_support::told_part(messages, "武器のスキルを高める自信が湧いてきた．"));
    messages.clear();
    use_skill(skill::dagger, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(u.skills[skill::dagger].practice, 81);
}

TEST_F(SkillTest, BareHandedBonuses) {
    struct row {
        int martial_arts, bare;
        int hit, dam;
    };
    // Bare-handed combat is at Basic in both rows, so the step from 1 to 3 comes from martial arts
    // alone.
    const row rows[] = {
        {skill::unskilled, skill::basic, 1, 1},
        {skill::basic, skill::basic, 3, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.martial_arts);
        set(skill::martial_arts, r.martial_arts, 0);
        set(skill::bare_handed_combat, r.bare, 0);
        int t = r.martial_arts > skill::unskilled ? skill::martial_arts : skill::bare_handed_combat;
        set(t, r.bare, 0);
        // A null weapon stands for bare hands, for which the bonus comes from the martial arts or
        // bare-handed skill.
        EXPECT_EQ(weapon_hit_bonus(nullptr), r.hit);
        EXPECT_EQ(weapon_dam_bonus(nullptr), r.dam);
    }
}

} // namespace
