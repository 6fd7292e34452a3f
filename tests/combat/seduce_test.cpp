// The succubus and incubus on a level built by hand: who can charm whom, the refusals, armour
// taken off or kept by the hero's answers, rings of adornment taken or put on, the embrace and
// the bill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/attack.h"
#include "combat/mhitu.h"
#include "core/hero.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/monster_fixture.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

std::vector<char> answers;

char answer(const char *question, const char *, char def) {
    told().emplace_back(question);
    if (answers.empty()) {
        (void)def;
        return 'y'; // a hero who is asked and not told otherwise says yes
    }
    char c = answers.front();
    answers.erase(answers.begin());
    return c;
}

class SeduceTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        windowprocs.win_yn_function = answer;
        answers.clear();
        room_with_hero(10, 5, 20, 10, 14, 7);
        u.hp = u.hp_max = 100;
        // a level to spare: a level-1 hero drained by the embrace dies of it
        u.exp_level = u.exp_level_max = 5;
        u.gold = 0;
        flags.female = 0;
    }

    void TearDown() override {
        for (monster *m = level.monster_list; m; m = m->next) {
            while (object *o = m->inventory) {
                m->inventory = o->next;
                o->place = OBJ_FREE;
                dealloc_obj(o);
            }
        }
        MonsterTest::TearDown();
    }

    // A piece the hero carries, worn in the slot when one is given.
    object *carried(int kind, uint32_t slot) {
        object *o = mksobj(kind, false, false);
        o->cursed = 1; // cursed pieces come off all the same
        o = addinv(o);
        if (slot) {
            setworn(o, slot);
        }
        return o;
    }

    // Charisma that asks rarely (the least it counts for is 3) or always.
    void charisma(int cha) {
        u.attr_base[A_CHA] = u.attr_max[A_CHA] = static_cast<int8_t>(cha);
    }

    monster *seducer(int pm) {
        monster *m = put(pm, 15, 7);
        m->female = pm == PM_SUCCUBUS;
        return m;
    }
};

TEST_F(SeduceTest, WhoCanCharmWhom) {
    monster *succubus = seducer(PM_SUCCUBUS);
    monster *incubus = put(PM_INCUBUS, 16, 7);
    monster *nymph = put(PM_WATER_NYMPH, 16, 8);
    monster *jackal = put(PM_JACKAL, 13, 7);
    nymph->female = 1;
    flags.female = 0;
    u.species_now = u.species_natural = PM_HUMAN;
    const attack_entry seduce{ATTACK_BITE, DAMAGE_SEDUCTION, 0, 0};
    EXPECT_EQ(could_seduce(succubus, &youmonst, &seduce), 1);
    EXPECT_EQ(could_seduce(incubus, &youmonst, &seduce), 0);
    EXPECT_EQ(could_seduce(nymph, &youmonst, nullptr), 1);
    EXPECT_EQ(could_seduce(jackal, &youmonst, nullptr), 0);
    flags.female = 1;
    EXPECT_EQ(could_seduce(incubus, &youmonst, &seduce), 1);
    EXPECT_EQ(could_seduce(nymph, &youmonst, nullptr), 2);
    // a demon's claw is no charm
    const attack_entry claw{ATTACK_CLAW, DAMAGE_PHYSICAL, 1, 3};
    EXPECT_EQ(could_seduce(incubus, &youmonst, &claw), 0);
}

TEST_F(SeduceTest, RefusalsAndSleep) {
    monster *succubus = seducer(PM_SUCCUBUS);
    succubus->cancelled = 1;
    EXPECT_EQ(doseduce(succubus), 0);
    EXPECT_TRUE(was_told("サキュバスはひどく頭が痛いふりをした．"))
        << test_support::listing(told());
    succubus->cancelled = 0;
    succubus->special_timer = 10;
    told().clear();
    EXPECT_EQ(doseduce(succubus), 0);
    EXPECT_TRUE(was_told("サキュバスは頭が痛いふりをした．")) << test_support::listing(told());
    succubus->special_timer = 0;
    multi = -5;
    u.asleep_turn = monstermoves;
    told().clear();
    EXPECT_EQ(doseduce(succubus), 0);
    EXPECT_TRUE(was_told("サキュバスは返事がないので気が萎えたようだ．"))
        << test_support::listing(told());
    multi = 0;
    u.asleep_turn = 0;
}

TEST_F(SeduceTest, ArmourComesOffAndTheEmbraceFollows) {
    charisma(0); // rarely asked, and then the answer is yes: every piece comes off, cursed or not
    object *shield = carried(SMALL_SHIELD, WORN_SHIELD);
    object *suit = carried(LEATHER_ARMOR, WORN_BODY_ARMOR);
    object *boots = carried(LOW_BOOTS, WORN_BOOTS);
    monster *succubus = seducer(PM_SUCCUBUS);
    const int level_before = u.exp_level;
    EXPECT_EQ(doseduce(succubus), 1);
    EXPECT_TRUE(was_told("サキュバスに引きつけられてるような気がした．"))
        << test_support::listing(told());
    EXPECT_TRUE(was_told("服を脱がせながら耳もとでささやいた．")) << test_support::listing(told());
    // each piece asked for or simply taken
    for (const char *piece : {"「スーツを", "「ブーツを", "「盾を"}) {
        EXPECT_TRUE(was_told(piece)) << piece << test_support::listing(told());
    }
    EXPECT_EQ(uarm, nullptr);
    EXPECT_EQ(uarms, nullptr);
    EXPECT_EQ(uarmf, nullptr);
    EXPECT_EQ(shield->worn_mask | suit->worn_mask | boots->worn_mask, 0);
    EXPECT_TRUE(was_told("が抱き合うと，時が止まったように感じた．．．"))
        << test_support::listing(told());
    EXPECT_EQ(u.conduct.celibacy_broken, 1);
    // one of the outcomes of the embrace is told
    EXPECT_TRUE(was_told("楽しんだようだ．．．") || was_told("楽しめたようだ．．．"))
        << test_support::listing(told());
    (void)level_before;
}

TEST_F(SeduceTest, WhatIsSaidAsEachPieceComesOff) {
    charisma(3);
    struct remark_case {
        int kind;
        uint32_t slot;
        bool female;
        const char *word, *text;
    } cases[] = {
        {LEATHER_ARMOR, WORN_BODY_ARMOR, false, "スーツ",
         "「スーツを脱いで．．．もうちょっと寄りそって．」"},
        {LEATHER_CLOAK, WORN_CLOAK, true, "外套", "「外套を脱いで．．．そうそう．」"},
        {SMALL_SHIELD, WORN_SHIELD, false, "盾", "「盾を脱いで．．．そうそう．」"},
        {LOW_BOOTS, WORN_BOOTS, true, "ブーツ", "「ブーツを脱いで．．．綺麗な足だね．」"},
        {LOW_BOOTS, WORN_BOOTS, false, "ブーツ",
         "「ブーツを脱いで．．．うふっ，たくましい足ね．」"},
        {LEATHER_GLOVES, WORN_GLOVES, true, "小手", "「小手を脱いで．．．なんて素敵な手だ．」"},
        {LEATHER_GLOVES, WORN_GLOVES, false, "小手", "「小手を脱いで．．．たくましい腕ね．」"},
        {HAWAIIAN_SHIRT, WORN_SHIRT, true, "シャツ", "「シャツを脱いで．．．きれいな体だ．」"},
        {HAWAIIAN_SHIRT, WORN_SHIRT, false, "シャツ", "「シャツを脱いで．．．たくましいのね．」"},
        {ORCISH_HELM, WORN_HELMET, true, "兜", "「兜を脱いで．．．なんて綺麗な髪なんだ．」"},
        {ORCISH_HELM, WORN_HELMET, false, "兜",
         "「兜を脱いで．．．兜を取ったらなかなかイカスじゃない．」"},
    };
    for (const remark_case &c : cases) {
        SCOPED_TRACE(c.text);
        flags.female = c.female;
        bool said = false;
        for (int tries = 0; tries < 60 && !said; tries++) {
            object *piece = carried(c.kind, c.slot);
            told().clear();
            mayberem(piece, c.word);
            EXPECT_EQ(piece->worn_mask, 0); // asked or not, the answer is yes
            said = was_told(c.text);
        }
        EXPECT_TRUE(said) << test_support::listing(told());
    }
    // nothing worn, nothing said
    told().clear();
    mayberem(nullptr, "兜");
    mayberem(carried(ORCISH_HELM, 0), "兜");
    EXPECT_TRUE(told().empty()) << test_support::listing(told());
}

TEST_F(SeduceTest, AnsweringNoKeepsTheSuitOnAndEndsItThere) {
    charisma(25); // always asked
    object *suit = carried(LEATHER_ARMOR, WORN_BODY_ARMOR);
    object *boots = carried(LOW_BOOTS, WORN_BOOTS);
    monster *incubus = seducer(PM_INCUBUS);
    flags.female = 1;
    answers = {'n', 'y'}; // the suit stays, the boots come off
    EXPECT_EQ(doseduce(incubus), 1);
    EXPECT_TRUE(was_told("「スーツを取っていい，")) << test_support::listing(told());
    EXPECT_TRUE(was_told("「ブーツを取っていい，")) << test_support::listing(told());
    EXPECT_EQ(uarm, suit);
    EXPECT_EQ(uarmf, nullptr);
    EXPECT_EQ(boots->worn_mask, 0);
    EXPECT_TRUE(was_told("チャーミングだ．．．といいのに．")) << test_support::listing(told());
    EXPECT_FALSE(was_told("抱き合う")) << test_support::listing(told());
    EXPECT_EQ(u.conduct.celibacy_broken, 0);
}

TEST_F(SeduceTest, TheSuccubusTakesRingsOfAdornment) {
    charisma(0);
    object *ring = carried(RIN_ADORNMENT, WORN_LEFT_RING);
    monster *succubus = seducer(PM_SUCCUBUS);
    EXPECT_EQ(doseduce(succubus), 1);
    EXPECT_TRUE(was_told("がとても気にいって，それを取りあげた．"))
        << test_support::listing(told());
    EXPECT_EQ(uleft, nullptr);
    EXPECT_EQ(ring->place, OBJ_MINVENT);
    EXPECT_EQ(succubus->inventory, ring);
    EXPECT_EQ(invent, nullptr);
}

TEST_F(SeduceTest, TheIncubusPutsRingsOnAndARefusalStillTellsTheirKind) {
    flags.female = 1;
    charisma(25);
    object *ring = carried(RIN_ADORNMENT, 0);
    monster *incubus = seducer(PM_INCUBUS);
    answers = {'n'};
    EXPECT_EQ(doseduce(incubus), 1);
    EXPECT_TRUE(was_told("私のために指にはめてくれないかい？」")) << test_support::listing(told());
    EXPECT_EQ(ring->worn_mask, 0);
    EXPECT_TRUE(objects_flag(RIN_ADORNMENT, KF_KIND_KNOWN));

    // asked no more, he puts it on the right hand
    charisma(0);
    incubus->special_timer = 0;
    monster *again = put(PM_INCUBUS, 15, 8);
    told().clear();
    EXPECT_EQ(doseduce(again), 1);
    EXPECT_TRUE(was_told("をあなたの右手にはめた．")) << test_support::listing(told());
    EXPECT_EQ(uright, ring);

    // with both hands on adornment he leaves the other rings in the pack alone
    object *second = carried(RIN_ADORNMENT, WORN_LEFT_RING);
    object *third = carried(RIN_ADORNMENT, 0);
    monster *third_one = put(PM_INCUBUS, 16, 8);
    told().clear();
    EXPECT_EQ(doseduce(third_one), 1);
    EXPECT_EQ(uleft, second);
    EXPECT_EQ(uright, ring);
    EXPECT_EQ(third->worn_mask, 0);
    EXPECT_FALSE(was_told("はめた．")) << test_support::listing(told());
}

TEST_F(SeduceTest, TheBill) {
    charisma(0);
    struct bill_case {
        const char *name;
        long gold;
        bool peaceful;
        const char *text;
        long left; // -1: less than before
    } cases[] = {
        {"no gold: the company is free", 0, false, "これはおごりよ！", 0},
        {"a purse to pay from", 5000, false, "サキュバスはサービス料として", -1},
        // a fifth of a price of at least 501 is more than three pieces: all three go
        {"a peaceful one's fifth", 3, true, "サキュバスはサービス料として3", 0},
    };
    for (const bill_case &c : cases) {
        SCOPED_TRACE(c.name);
        bool billed = false;
        for (int tries = 0; tries < 40 && !billed; tries++) {
            monster *succubus = seducer(PM_SUCCUBUS);
            ASSERT_NE(succubus, nullptr);
            succubus->peaceful = c.peaceful;
            u.gold = c.gold;
            told().clear();
            EXPECT_EQ(doseduce(succubus), 1);
            EXPECT_EQ(succubus->gold + u.gold, c.gold);
            if (was_told("あなたに金を払うよう要求したが，あなたは拒んだ．．．")) {
                EXPECT_EQ(u.gold, c.gold);
                continue; // charm enough to refuse; try again
            }
            billed = true;
            EXPECT_TRUE(was_told(c.text)) << test_support::listing(told());
            if (c.left >= 0) {
                EXPECT_EQ(u.gold, c.left);
            } else {
                EXPECT_LT(u.gold, c.gold);
            }
            mongone(succubus);
        }
        EXPECT_TRUE(billed);
    }
}

} // namespace
