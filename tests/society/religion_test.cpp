// The gods and their names, how a prayer is judged and answered, the troubles a pleased god
// fixes, the anger of gods, sacrifice, and the turning of undead.
#include <climits>
#include <cstring>
#include <string>

#include "monsters/monster_fixture.h"

#include "combat/artifact.h"
#include "core/attrib.h"
#include "core/rnd.h"
#include "display/jtrns.h"
#include "dungeon/mkroom.h"
#include "hero/kelm.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "society/pray.h"
#include "society/priest.h"
#include "support/key_queue.h"
#include "support/seen.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

class ReligionTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        saved_role = urole;
        urole = roles[R_VALKYRIE];
        u.align_type = u.align_base[0] = u.align_base[1] = A_NEUTRAL;
        // With this record, and luck, timeout and anger at zero, a prayer without any trouble
        // succeeds. Each test then changes only what it is about.
        u.align_record = 10;
        u.luck = 0;
        u.prayer_timeout = 0;
        u.god_anger = 0;
        u.were_species = NON_PM;
        room_with_hero(10, 5, 20, 10, 12, 7);
    }
    void TearDown() override {
        urole = saved_role;
        MonsterTest::TearDown();
    }
    static void altar_here(int mask) {
        // Turns the hero's own square into an altar, which stays until the terrain is set again. A
        // later call just replaces the mask.
        level.cells[u.x][u.y].terrain = TER_ALTAR;
        level.cells[u.x][u.y].info = static_cast<uint8_t>(mask);
    }
    role_record saved_role{};
};

// ---- gods and their names -----------------------------------------------------------------

TEST_F(ReligionTest, EveryRoleNamesItsThreeGodsAndTheirTitles) {
    struct row {
        int role;
        const char *lawful, *neutral, *chaotic;
    };
    // the pantheons as the game's own gods are named; a leading underscore marks a goddess
    const row rows[] = {
        {R_ARCHEOLOGIST, "Quetzalcoatl", "Camaxtli", "Huhetotl"},
        {R_BARBARIAN, "Mitra", "Crom", "Set"},
        {R_CAVEMAN, "Anu", "_Ishtar", "Anshar"},
        {R_FLAME_MAGE, "Earth", "Fire", "Ash"},
        {R_HEALER, "_Athena", "Hermes", "Poseidon"},
        {R_ICE_MAGE, "Air", "Frost", "Smoke"},
        {R_KNIGHT, "Lugh", "_Brigit", "Manannan Mac Lir"},
        {R_MONK, "Shan Lai Ching", "Chih Sung-tzu", "Huan Ti"},
        {R_NECROMANCER, "Nharlotep", "Zugguthobal", "Gothuulbe"},
        {R_ROGUE, "Issek", "Mog", "Kos"},
        {R_RANGER, "Mercury", "_Venus", "Mars"},
        {R_SAMURAI, "_Amaterasu Omikami", "Raijin", "Susanowo"},
        {R_TOURIST, "Blind Io", "_The Lady", "Offler"},
        {R_UNDEAD_SLAYER, "Seeker", "Osiris", "Seth"},
        {R_VALKYRIE, "Tyr", "Odin", "Loki"},
        {R_WIZARD, "Ptah", "Thoth", "Anhur"},
        {R_YEOMAN, "His Majesty", "His Holiness", "The Commons"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(roles[r.role].name.m);
        urole = roles[r.role];
        const int aligns[] = {A_LAWFUL, A_NEUTRAL, A_CHAOTIC};
        const char *names[] = {r.lawful, r.neutral, r.chaotic};
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(names[i]);
            // The underscore is only a mark: it is cut off before the name is translated, must not
            // lead the name the game shows, and decides which title is expected.
            const bool goddess = names[i][0] == '_';
            std::string shown = jtrns_mon(goddess ? names[i] + 1 : names[i]);
            EXPECT_TEXT_EQ(align_gname(aligns[i]), shown);
            EXPECT_NE(std::string(align_gname(aligns[i])).find('_'), 0u);
            EXPECT_TEXT_EQ(align_gtitle(aligns[i]), goddess ? "女神" : "主神");
        }
    }
    // the priests have no gods of their own: they borrow a pantheon at the start
    EXPECT_EQ(roles[R_PRIEST].lgod, nullptr);
    // The priest's record has null god names, yet a title must still come back, and Moloch's name
    // does not depend on the role at all.
    urole = roles[R_PRIEST];
    EXPECT_TEXT_EQ(align_gtitle(A_LAWFUL), "主神");
    EXPECT_TEXT_EQ(align_gname(A_NONE), jtrns_mon("Moloch"));
}

TEST_F(ReligionTest, OddAlignmentsAndAltarsNameTheRightGod) {
    // 5 is no alignment, so the answer is "someone" rather than a god.
    EXPECT_TEXT_EQ(align_gname(5), "誰か");
    EXPECT_TEXT_EQ(align_gtitle(A_NONE), "主神");
    // Asked before any altar is placed: a_gname names the god of the altar under the hero and
    // gives null where there is none.
    EXPECT_EQ(a_gname(), nullptr);
    altar_here(AM_NONE);
    EXPECT_TEXT_EQ(a_gname(), jtrns_mon("Moloch"));
    // The shrine bit shares the byte with the alignment and must be masked off before the god is
    // looked up.
    altar_here(AM_CHAOTIC | AM_SHRINE);
    EXPECT_TEXT_EQ(a_gname(), jtrns_mon("Loki"));
    EXPECT_EQ(altar_alignment(u.x, u.y), A_CHAOTIC);
    told().clear();
    // Without words to speak, the god's voice is one line that ends in a colon.
    godvoice(A_LAWFUL, nullptr);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_TRUE(told()[0].rfind("：") == told()[0].size() - std::string("：").size());
    EXPECT_TRUE(was_told(std::string(jtrns_mon("Tyr")) + "の声が"));
}

// ---- prayer --------------------------------------------------------------------------------

TEST_F(ReligionTest, APrayerIsJudgedByTroubleTimeoutLuckAndStanding) {
    struct row {
        const char *what;
        int hp;     // 20 of 20 is no trouble; 2 a major one
        bool minor; // hungry
        int timeout;
        int luck;
        int anger;
        int altar_mask; // -1 no altar
        int type;
    };
    // The timeouts stand on both sides of each limit: 0 and 1 without trouble, 100 and 101 with a
    // minor one, 200 and 201 with a major one. The other rows keep the timeout at 0, so only luck,
    // anger or the altar can change the verdict.
    const row rows[] = {
        {"no trouble, timeout 0", 20, false, 0, 0, 0, -1, 3},
        {"no trouble, timeout 1 is too soon", 20, false, 1, 0, 0, -1, 0},
        {"minor trouble, timeout 100", 20, true, 100, 0, 0, -1, 3},
        {"minor trouble, timeout 101", 20, true, 101, 0, 0, -1, 0},
        {"major trouble, timeout 200", 2, false, 200, 0, 0, -1, 3},
        {"major trouble, timeout 201", 2, false, 201, 0, 0, -1, 0},
        {"bad luck", 20, false, 0, -1, 0, -1, 1},
        {"an angry god", 20, false, 0, 0, 1, -1, 1},
        {"another god's altar", 20, false, 0, 0, 0, AM_LAWFUL, 2},
        {"the hero's own altar", 20, false, 0, 0, 0, AM_NEUTRAL, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        u.hp = r.hp;
        u.hunger_state = r.minor ? 2 : 1;
        u.prayer_timeout = r.timeout;
        u.luck = static_cast<int8_t>(r.luck);
        u.god_anger = r.anger;
        if (r.altar_mask >= 0) {
            altar_here(r.altar_mask);
        } else {
            // Puts plain floor back, so that an altar from another row cannot decide this one.
            level.cells[u.x][u.y].terrain = TER_ROOM;
        }
        // can_pray(false) answers whether the prayer would succeed, which is type 3 alone. It also
        // sets p_type, so it has to run before the next line reads it.
        EXPECT_TRUE(can_pray(false) == (r.type == 3));
        EXPECT_EQ(p_type, r.type);
    }
}

TEST_F(ReligionTest, ADemonFormMayPrayOnlyToAChaoticGod) {
    // The hero's changed shape is recorded in two places, the species number and the form, and
    // both are set to the same monster.
    u.species_now = PM_IMP;
    youmonst.form = &mons[PM_IMP];
    struct row {
        int mask;
        const char *word;
    };
    // An altar of no alignment is refused with the same word as a lawful one.
    for (const row &r : {row{AM_LAWFUL, "秩序"}, row{AM_NONE, "秩序"}, row{AM_NEUTRAL, "中立"}}) {
        SCOPED_TRACE(r.word);
        altar_here(r.mask);
        told().clear();
        EXPECT_FALSE(can_pray(true));
        EXPECT_TRUE(was_told(std::string(r.word) + "の神に祈りをささげるのはあなたの信念に背く"));
    }
    // The hero is still neutral; what lets the demon form go on is the alignment of the altar.
    altar_here(AM_CHAOTIC);
    EXPECT_TRUE(can_pray(true));
}

TEST_F(ReligionTest, AGoodPrayerHealsAndSetsANewTimeoutAndASecondAngersTheGod) {
    u.hp = 2;
    u.hp_max = 20;
    u.exp_level = 1;
    ASSERT_EQ(in_trouble(), TROUBLE_HIT);
    ASSERT_TRUE(can_pray(true));
    ASSERT_EQ(p_type, 3);
    // prayer_done acts on the p_type that can_pray left behind, so the two must be called in this
    // order.
    EXPECT_EQ(prayer_done(), 1);
    EXPECT_EQ(u.hp, u.hp_max);
    EXPECT_GT(u.prayer_timeout, 0);
    // praying again at once is too soon: the god is upset and luck falls
    told().clear();
    // can_pray(true) returns true even for a prayer bound to fail; the verdict is in p_type. The
    // first prayer healed the hero, so no trouble is left and any timeout above 0 is too soon.
    ASSERT_TRUE(can_pray(true));
    EXPECT_EQ(p_type, 0);
    (void)prayer_done();
    EXPECT_EQ(u.god_anger, 1);
    EXPECT_EQ(u.luck, -3);
}

TEST_F(ReligionTest, TheTimeoutLuckAndAngerNeverWrap) {
    u.prayer_timeout = INT32_MAX - 3;
    // INT32_MAX - 3 + 1000 does not fit in 32 bits, so the sum has to stop at the largest value
    // instead of turning negative.
    add_prayer_timeout(1000);
    EXPECT_EQ(u.prayer_timeout, INT32_MAX);
    // INT32_MAX less INT32_MAX + 10 would be -10, and the timeout stops at 0.
    add_prayer_timeout(-static_cast<long>(INT32_MAX) - 10);
    EXPECT_EQ(u.prayer_timeout, 0);
    // a hopeless prayer, again and again: luck stays at its floor, the timeout at its ceiling
    u.prayer_timeout = INT32_MAX;
    u.luck = -10;
    u.hp = u.hp_max = 500; // the anger's lightning may strike; this hero is not to die of it
    u.props[prop::shock_resistance].intrinsic = PROP_FROM_OUTSIDE;
    u.props[prop::disintegration_resistance].intrinsic = PROP_FROM_OUTSIDE;
    for (int i = 0; i < 20; i++) {
        ASSERT_TRUE(can_pray(true));
        // can_pray judges a hero with luck this low as type 1. Setting the type afterwards sends
        // each round down the path of a prayer made too soon.
        p_type = 0;
        u.prayer_timeout = INT32_MAX;
        (void)prayer_done();
        ASSERT_GE(u.prayer_timeout, 0);
        ASSERT_GE(u.luck, -10);
        ASSERT_GE(u.god_anger, 0);
        // Healed after each round, so that damage does not add up over the twenty prayers.
        u.hp = u.hp_max;
    }
}

TEST_F(ReligionTest, PrayingOnAToiletCuresIllnessWithoutAGod) {
    level.cells[u.x][u.y].terrain = TER_TOILET;
    // Without the confirmation, dopray asks no question that the test would have to answer.
    flags.prayconfirm = 0;
    u.props[prop::sick].intrinsic = 20;
    u.sick_kind = 1;
    // 300 is above the limit of 200 for a major trouble, so a god would have found this prayer too
    // soon. The illness is cured all the same and the timeout stays as it was.
    u.prayer_timeout = 300;
    EXPECT_EQ(dopray(), 1);
    EXPECT_TRUE(was_told("あなたは厠の神に祈った．"));
    EXPECT_TRUE(was_told("彼はあなたに微笑みかけた．"));
    EXPECT_EQ(u.props[prop::sick].intrinsic, 0u);
    EXPECT_EQ(multi, 0) << "no helpless turns";
    EXPECT_EQ(u.prayer_timeout, 300);
}

// ---- troubles ------------------------------------------------------------------------------

TEST_F(ReligionTest, HealingRaisesALowMaximumOnly) {
    struct row {
        int hp_max;
        bool grows;
    };
    // At level 1 the limit lies between 15, which still grows, and 16, which does not.
    for (const row &r : {row{3, true}, row{15, true}, row{16, false}, row{40, false}}) {
        SCOPED_TRACE(r.hp_max);
        u.exp_level = 1;
        u.hp_max = r.hp_max;
        u.hp = 1;
        fix_worst_trouble(TROUBLE_HIT);
        EXPECT_EQ(u.hp, u.hp_max);
        if (r.grows) {
            // The maximum grows by 1 to 5 but ends at 6 or more: from 3 it may become 6 to 8, from
            // 15 it may become 16 to 20.
            EXPECT_GE(u.hp_max, std::max(6, r.hp_max + 1));
            EXPECT_LE(u.hp_max, std::max(6, r.hp_max + 5));
        } else {
            EXPECT_EQ(u.hp_max, r.hp_max);
        }
    }
}

TEST_F(ReligionTest, AStrainedHeroHasTheLoadstoneUncursedFirst) {
    object *helmet = mksobj(ORCISH_HELM, false, false);
    helmet->cursed = 1;
    helmet->place = OBJ_INVENT;
    invent = helmet;
    setworn(helmet, WORN_HELMET);
    object *stone = mksobj(LOADSTONE, false, false);
    stone->cursed = 1;
    stone->place = OBJ_INVENT;
    // The stone goes in at the head of the inventory, before the helmet, yet the first check still
    // expects the helmet; the order of the list does not decide.
    stone->next = invent;
    invent = stone;
    // The weight is set by hand, so the same cursed stone is first no burden and then, at 5000,
    // enough to strain the hero. Nothing else changes between the two checks.
    stone->total_weight = 10;
    EXPECT_EQ(worst_cursed_item(), helmet) << "an unburdened hero";
    stone->total_weight = 5000;
    EXPECT_EQ(worst_cursed_item(), stone) << "a strained hero";
    // Empties the slot, so that no worn pointer to this helmet is left for the next test.
    setworn(nullptr, WORN_HELMET);
}

// Each trouble a god fixes goes by its own remedy: afterwards the hero is no longer in it.
TEST_F(ReligionTest, EachTroubleIsMendedByItsOwnRemedy) {
    struct trouble_case {
        int trouble;
        void (*cause)(); // puts the hero in the trouble
        // Part of the message expected when the trouble is mended; an empty string means that no
        // message is checked.
        const char *told;
    };
    auto worn_cursed = [](int kind, uint32_t slot) {
        object *o = mksobj(kind, false, false);
        o->cursed = 1;
        o->place = OBJ_INVENT;
        o->next = invent;
        invent = o;
        setworn(o, slot);
    };
    // The causes are stored as plain function pointers, which only lambdas without captures can
    // become. A static pointer can be used inside them without being captured.
    static void (*wear)(int, uint32_t) = nullptr;
    wear = worn_cursed;
    // The cases run on one hero, and nothing is reset between them. Each remedy must leave the
    // hero free of trouble before the next cause is applied.
    const trouble_case cases[] = {
        {TROUBLE_STONED, [] { u.props[prop::stoned].intrinsic = 5; }, "軟らかくなった"},
        {TROUBLE_SLIMED, [] { u.props[prop::slimed].intrinsic = 5; }, "スライムは消え去った"},
        {TROUBLE_STRANGLED, [] { u.props[prop::strangled].intrinsic = 5; }, "呼吸できる"},
        {TROUBLE_SICK,
         [] {
             u.props[prop::sick].intrinsic = 5;
             u.sick_kind = SICK_ALL; // food poisoning and illness both
         },
         "気分がよくなった"},
        {TROUBLE_STARVING, [] { u.hunger_state = 3; }, "食欲は満たされた"},
        {TROUBLE_HIT, [] { u.hp = 1; }, "気分がとてもよくなった"},
        {TROUBLE_FUMBLING, [] { wear(GAUNTLETS_OF_FUMBLING, WORN_GLOVES); }, "やわらかく輝いた"},
        {TROUBLE_CURSED_ITEMS, [] { wear(ORCISH_HELM, WORN_HELMET); }, "やわらかく輝いた"},
        {TROUBLE_BLIND, [] { u.props[prop::blinded].intrinsic = 5; }, "回復してきたようだ"},
        {TROUBLE_POISONED, [] { u.attr_base[A_STR] = u.attr_max[A_STR] - 2; }, "健康状態は回復"},
        {TROUBLE_HUNGRY, [] { u.hunger_state = 2; }, "食欲は満たされた"},
        {TROUBLE_STUNNED, [] { u.props[prop::stunned].intrinsic = 5; }, ""},
        {TROUBLE_CONFUSED, [] { u.props[prop::confusion].intrinsic = 5; }, ""},
        {TROUBLE_HALLUCINATION, [] { u.props[prop::hallucination].intrinsic = 5; }, "カンザス"},
        {TROUBLE_LOW_ENERGY,
         [] {
             u.energy = 0;
             u.energy_max = 20;
         },
         "魔力が戻ってきた"},
        // last: the blindfold stays on, and a blind hero sees no glow
        {TROUBLE_CURSED_BLINDFOLD, [] { wear(BLINDFOLD, WORN_EYE_COVER); }, ""},
    };
    for (const trouble_case &c : cases) {
        SCOPED_TRACE(c.trouble);
        c.cause();
        // Makes sure that the cause brought about exactly this trouble, and that no worse one
        // hides it.
        ASSERT_EQ(in_trouble(), c.trouble);
        told().clear();
        fix_worst_trouble(c.trouble);
        if (*c.told) {
            EXPECT_TRUE(was_told(c.told));
        }
        EXPECT_EQ(in_trouble(), TROUBLE_NONE);
    }
    ASSERT_NE(ublindf, nullptr);
    // The curse is gone, since no trouble is left, but the hero has not learned so.
    EXPECT_FALSE(ublindf->bless_known) << "the blind hero saw no glow";
    for (uint32_t slot : {WORN_EYE_COVER, WORN_GLOVES, WORN_HELMET}) {
        setworn(nullptr, slot);
    }
}

// ---- anger ---------------------------------------------------------------------------------

TEST_F(ReligionTest, AnAltarsWrathDependsOnWhoseAltarItIs) {
    altar_here(AM_NEUTRAL);
    told().clear();
    // Read before the altar's wrath, because the loss is measured against it.
    const int wisdom = u.attr_base[A_WIS];
    altar_wrath(u.x, u.y);
    EXPECT_TRUE(was_told("「汝，我が祭壇を汚すか！」"));
    EXPECT_EQ(u.attr_base[A_WIS], wisdom - 1);
    // Another god's altar takes luck instead of wisdom. Luck began at 0, so the -1 below also
    // shows that the hero's own altar left it alone.
    altar_here(AM_LAWFUL);
    told().clear();
    altar_wrath(u.x, u.y);
    EXPECT_TRUE(was_told("ささやき声が聞こえる(たぶん"));
    EXPECT_EQ(u.luck, -1);
}

// ---- sacrifice -----------------------------------------------------------------------------

TEST_F(ReligionTest, AnOfferingNeedsAnAltar) {
    // Refused before any item is asked for, so the test queues no key; the 0 means that no time
    // passes.
    EXPECT_EQ(dosacrifice(), 0);
    EXPECT_TRUE(was_told("あなたは祭壇の上に立っていない．"));
}

TEST_F(ReligionTest, TheBloodOfTheHerosOwnKindWithNoRoomForADemonEndsInOneFullStop) {
    // a closet of one square in the rock: the demon lord the blood calls finds no place
    std::memset(level.cells, 0, sizeof level.cells);
    // The room from SetUp is forgotten along with its cells, so the closet becomes the only room
    // of the level.
    nroom = 0;
    room_with_hero(12, 7, 12, 7, 12, 7);
    altar_here(AM_CHAOTIC);
    // A copy is kept, because urace is a global that the test changes and must put back at its
    // end.
    const race_record was = urace;
    urace = races[RACE_HUMAN];
    object *corpse = mksobj(CORPSE, false, false);
    ASSERT_NE(corpse, nullptr);
    corpse->species = PM_HUMAN; // of the hero's own kind
    // Dated to the current turn, which makes it a fresh corpse.
    corpse->age = monstermoves;
    corpse = addinv(corpse);
    // Set after addinv, which may give the object a letter of its own, so that the queued key 'a'
    // is sure to pick this corpse.
    corpse->letter = 'a';
    test_support::read_keys_from_queue();
    test_support::queued_keys = {'a'};
    told().clear();
    (void)dosacrifice();
    EXPECT_TRUE(was_told("血が祭壇からあふれ，祭壇は"));
    EXPECT_TRUE(was_told("雲は消えた．"));
    // Two full stops in a row would mean that the message was ended twice.
    EXPECT_FALSE(was_told("．．"));
    // No demon was placed, and with a single square there was no free one beside the hero.
    EXPECT_EQ(count_monsters(), 0);
    urace = was;
}

// ---- turning undead --------------------------------------------------------------------------

TEST_F(ReligionTest, WithoutTheArtTheHeroCannotTurnUndead) {
    EXPECT_EQ(doturn(), 0);
    EXPECT_TRUE(was_told("あなたは不死の生き物を土に戻す方法を知らない！"));
}

TEST_F(ReligionTest, TurningReachesUndeadInRangeAndNoFurther) {
    u.exp_level = 1;                              // range 6 squared: 36
    monster *near = put(PM_KOBOLD_ZOMBIE, 18, 7); // 36 away
    monster *far = put(PM_KOBOLD_ZOMBIE, 19, 7);  // 49 away
    monster *living = put(PM_JACKAL, 13, 7);
    // Called after the monsters are placed, so that they are in view when the turning begins.
    see_all();
    EXPECT_EQ(turn_undead(), 1);
    // A negative multi counts helpless turns: turning takes the hero two of them.
    EXPECT_EQ(multi, -2);
    EXPECT_TRUE(near->fleeing) << "too low a level to destroy it, so it flees";
    EXPECT_FALSE(far->fleeing);
    // The jackal stands right beside the hero and is still left alone, since it is not undead.
    EXPECT_FALSE(living->fleeing);
    EXPECT_EQ(u.conduct.god_contacts, 1);
}

TEST_F(ReligionTest, ARefusedTurningTakesNoTimeButCounts) {
    // The god's anger alone causes the refusal; the zombie is well in range, two squares away.
    u.god_anger = 7;
    monster *zombie = put(PM_KOBOLD_ZOMBIE, 14, 7);
    zombie->asleep = 1;
    EXPECT_EQ(turn_undead(), 0);
    EXPECT_TRUE(was_told("はあなたを無視したようだ．"));
    // The attempt counts as turning to a god even though it was refused and returned 0.
    EXPECT_EQ(u.conduct.god_contacts, 1);
    EXPECT_EQ(zombie->asleep, 0) << "the level wakes";
}

} // namespace
