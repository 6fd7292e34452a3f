// The tools used in place on a level built by hand: listening, wiping, eye covers, pills, the
// unicorn horn, tins and grease, selectors and grenades, the small tools, stones and rubbing.
#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/move_fixture.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "support/key_queue.h"
#include "terrain/apply.h"
#include "terrain/trap.h"

namespace {

using move_test::MoveTest;
using move_test::told;
using move_test::was_told;

using test_support::queued_keys;

// Runs the apply command against a hand-built room with the hero at (12, 6), answering its
// questions from a key queue instead of a keyboard. Each test starts with no fuse running, no eye
// cover and no whetstone job. The role and the window procedures are put back afterwards, because
// tests are free to change them.
class InPlaceTest : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        // Copied before the key queue is set up, so that TearDown restores the table as it stood
        // before this test.
        saved_ = windowprocs;
        test_support::read_keys_from_queue();
        queued_keys.clear();
        // Timers are global: a grenade fuse left by one test would otherwise go off in another, so
        // they are cleared here and again in TearDown.
        clear_timers();
        room_at(10, 5, 14, 8);
        hero_at(12, 6);
        see_all();
        occupation = nullptr;
        ublindf = nullptr;
        uarm = uarmc = uarmu = uarmg = nullptr;
        // Both turn counters start level; the fuse tests then advance monstermoves by hand and the
        // listening tests advance moves.
        monstermoves = moves;
        // Forgets the last listen, so the first one of a test is not charged as a second in the
        // same move.
        stethoscope_last = {-1, 0};
        reset_whetstone();
        // Some tests turn the hero into a healer by writing to urole, so the whole record is kept
        // for TearDown.
        saved_role_ = urole;
    }
    void TearDown() override {
        occupation = nullptr;
        ublindf = nullptr;
        clear_timers();
        urole = saved_role_;
        windowprocs = saved_;
        // The base fixture is torn down last, the reverse of SetUp, once everything this class
        // laid over it is gone.
        MoveTest::TearDown();
    }
    object *held(int kind) {
        // Use the pointer addinv() returns, not the one passed in: it is the object as the pack
        // holds it.
        object *o = addinv(mksobj(kind, false, false));
        // Letters follow the order of the calls (the first object is 'a', the second 'b') and
        // replace whatever addinv() chose, so that apply() can name the object by a key known in
        // advance. They do not wrap after 'z'.
        o->letter = next_letter_++;
        return o;
    }
    // Applies the object with the keys that answer its questions after the object's letter.
    int apply(object *obj, const char *keys = "") {
        // Cleared first, so that was_told() after the call sees only messages of this command.
        told().clear();
        queued_keys.clear(); // an answer no question took is not the next command's
        // The object's letter answers the first question, and the keys follow in order. With a
        // whetstone at 'a' and a sword at 'b', apply(stone, "b") queues 'a' then 'b'.
        queued_keys.push_back(obj->letter);
        for (const char *k = keys; *k; ++k) {
            queued_keys.push_back(*k);
        }
        flags.turn_used = 1;
        // The result is the price of the command: 0 leaves the move unspent, 1 uses it up. Most
        // tests check it beside the message.
        return doapply();
    }
    window_procs saved_{};
    role_record saved_role_{};
    char next_letter_ = 'a';
};

// ---- the stethoscope

TEST_F(InPlaceTest, TheFirstListenOfAMoveIsFreeAndTheSecondCostsIt) {
    object *scope = held(STETHOSCOPE);
    // A free listen depends on both the move number and the movement points. The same pair twice
    // costs the second listen; changing either the points (12 to 0) or the move number makes the
    // next one free again.
    youmonst.movement = 12;
    EXPECT_EQ(apply(scope, "."), 0) << "the first is free";
    EXPECT_TRUE(was_told("の状態"));
    EXPECT_EQ(apply(scope, "."), 1) << "the second in the same move costs it";
    youmonst.movement = 0; // another action spent the points
    EXPECT_EQ(apply(scope, "."), 0);
    moves++;
    youmonst.movement = 12;
    EXPECT_EQ(apply(scope, "."), 0) << "a new move is free again";
}

TEST_F(InPlaceTest, ListeningAtASecretDoorOrCorridorFindsIt) {
    struct row {
        int terrain;
        const char *heard;
        int becomes;
    };
    const row rows[] = {
        {TER_SECRET_DOOR, "うつろな音を聞いた．隠し扉に違いない！", TER_DOOR},
        {TER_SECRET_CORRIDOR, "うつろな音を聞いた．隠し通路に違いない！", TER_CORRIDOR},
    };
    object *scope = held(STETHOSCOPE);
    for (const row &r : rows) {
        SCOPED_TRACE(r.terrain);
        // Cells are indexed by x, then y: (12, 5) is the square just north of the hero, which the
        // key 'k' points at.
        level.cells[12][5].terrain = static_cast<int8_t>(r.terrain);
        // Without a new move the second row's listen would be the second of the same move and
        // return 1 instead of 0.
        moves++;
        EXPECT_EQ(apply(scope, "k"), 0);
        EXPECT_TRUE(was_told(r.heard));
        EXPECT_EQ(level.cells[12][5].terrain, r.becomes);
    }
}

TEST_F(InPlaceTest, AnEmptyFloorOrTheEdgeOfTheMapSaysWhatItSays) {
    object *scope = held(STETHOSCOPE);
    EXPECT_EQ(apply(scope, "l"), 0);
    EXPECT_TRUE(was_told("別に何も聞こえない．"));
    moves++;
    EXPECT_EQ(apply(scope, ">"), 0);
    EXPECT_TRUE(was_told("は十分健康のようだ．"));
    // From the last column, 'l' points off the map, which has an answer of its own.
    hero_at(COLNO - 1, 6);
    moves++;
    EXPECT_EQ(apply(scope, "l"), 0);
    EXPECT_TRUE(was_told("遠くでだれかがタイピングしている音を聞いた．"));
}

TEST_F(InPlaceTest, AHealerListensToTheDeadAndToStatues) {
    urole.malenum = PM_HEALER;
    object *scope = held(STETHOSCOPE);
    // Square (13, 6) is the one east of the hero, where 'l' listens.
    object *corpse = mksobj_at(CORPSE, 13, 6, false, false);
    corpse->species = PM_NEWT;
    EXPECT_EQ(apply(scope, "l"), 0);
    EXPECT_TRUE(was_told("その不幸な生き物は死んでいると結論した．"));

    // Placed on the same square after the corpse, which stays there, so the answer shows which of
    // the two objects is heard.
    object *statue = mksobj_at(STATUE, 13, 6, false, false);
    statue->species = PM_NEWT;
    moves++;
    EXPECT_EQ(apply(scope, "l"), 0);
    EXPECT_TRUE(was_told("は彫像にしては躍動感に満ちている．")) << "a statue on top is told";
}

// ---- towel and eye covers

TEST_F(InPlaceTest, TheTowelWipesHandsThenFaceAndTellsWhenBothAreClean) {
    object *towel = held(TOWEL);
    // Only the hands are dirty at first. The face is soiled after this wipe, so each call has one
    // thing to clean and the third has none.
    set_itimeout(&u.props[prop::glib].intrinsic, 10);
    EXPECT_EQ(apply(towel), 1);
    EXPECT_EQ(timeout_of(prop::glib), 0);
    EXPECT_TRUE(was_told("を拭いた．"));

    u.creamed = 5;
    // Blindness as long as the cream is deep: wiping takes 5 from 5, and nothing is left to keep
    // the hero blind.
    set_itimeout(&u.props[prop::blinded].intrinsic, 5);
    EXPECT_EQ(apply(towel), 1);
    EXPECT_TRUE(was_told("汚れを拭きとった．"));
    EXPECT_EQ(u.creamed, 0u);
    EXPECT_EQ(timeout_of(prop::blinded), 0) << "blind only from the cream: sight comes back";

    EXPECT_EQ(apply(towel), 0);
    EXPECT_TRUE(was_told("は汚れていない．"));
}

TEST_F(InPlaceTest, AFaceWipedOfCreamStaysBlindForItsOtherBlindness) {
    object *towel = held(TOWEL);
    u.creamed = 5;
    // Wiping takes off only the cream's share of the blindness, 30 - 5 = 25, and the message
    // differs from that of a full recovery.
    set_itimeout(&u.props[prop::blinded].intrinsic, 30);
    EXPECT_EQ(apply(towel), 1);
    EXPECT_TRUE(was_told("はさっぱりした．"));
    EXPECT_EQ(timeout_of(prop::blinded), 25);
}

TEST_F(InPlaceTest, ABlindfoldGoesOnAndComesOffAndWaitsForAnotherCover) {
    object *fold = held(BLINDFOLD);
    object *towel = held(TOWEL);
    EXPECT_EQ(apply(fold), 1);
    EXPECT_EQ(ublindf, fold);
    EXPECT_TRUE(hero_blind());
    EXPECT_EQ(apply(towel), 0) << "a worn cover is no towel to wipe with";
    EXPECT_EQ(apply(fold), 1);
    EXPECT_EQ(ublindf, nullptr);
    EXPECT_FALSE(hero_blind());

    EXPECT_EQ(apply(towel), 0) << "nothing to wipe";
    // Put on directly, because applying the towel would only try to wipe with it.
    Blindf_on(towel);
    told().clear();
    // The blindfold is refused while the towel covers the eyes, yet the attempt still costs the
    // move.
    EXPECT_EQ(apply(fold), 1);
    EXPECT_TRUE(was_told("もうタオルを巻いている．"));
    EXPECT_EQ(ublindf, towel);
}

// ---- the medical kit

TEST_F(InPlaceTest, AMedicalKitCuresOnlyTheFirstTroubleAndLosesAPill) {
    urole.malenum = PM_HEALER;
    object *kit = held(MEDICAL_KIT);
    // An empty kit still uses the move.
    EXPECT_EQ(apply(kit), 1);
    EXPECT_TRUE(was_told("医療用品は入っていないようだ．"));

    object *pills = mksobj(PILL, false, false);
    // Two pills for two troubles: the first use must leave one pill, the second none.
    pills->quantity = 2;
    (void)add_to_container(kit, pills);
    // The stored weight must include the pills before it is noted, or the later check that the kit
    // became lighter would compare against a stale figure.
    kit->total_weight = static_cast<uint32_t>(weight(kit));
    const uint32_t full = kit->total_weight;
    make_confused(20, false);
    make_stunned(20, false);
    EXPECT_EQ(apply(kit), 1);
    EXPECT_TRUE(was_told("から白い錠剤を取り出して飲み込んだ．"));
    EXPECT_EQ(timeout_of(prop::confusion), 0);
    EXPECT_EQ(timeout_of(prop::stunned), 20) << "only the first trouble";
    EXPECT_EQ(pills->quantity, 1);
    EXPECT_LT(kit->total_weight, full);

    EXPECT_EQ(apply(kit), 1);
    EXPECT_EQ(timeout_of(prop::stunned), 0);
    EXPECT_EQ(kit->contents, nullptr) << "the last pill is gone";
}

// ---- the unicorn horn

TEST_F(InPlaceTest, AUnicornHornWithNothingToCureSaysNothingHappens) {
    object *horn = held(UNICORN_HORN);
    EXPECT_EQ(apply(horn), 1);
    EXPECT_TRUE(was_told("何も起きなかった．"));
}

TEST_F(InPlaceTest, ABlessedUnicornHornTriesEveryTroubleAndNeverTheUnfixable) {
    object *horn = held(UNICORN_HORN);
    horn->blessed = 1;
    horn->enchantment = 7;
    make_confused(50, false);
    u.attr_base[A_STR] = 10; // six below: three points may come back now, three are beyond
    set_itimeout(&u.props[prop::stoned].intrinsic, 5);
    // Counted while the confusion, the lost strength and the stoning are all still present; after
    // the horn is used the numbers could differ.
    EXPECT_EQ(unfixable_trouble_count(true), 1);
    EXPECT_EQ(unfixable_trouble_count(false), 2);
    EXPECT_EQ(apply(horn), 1);
    // The amount regained is not fixed, so the test accepts 11, 12 or 13.
    EXPECT_LE(u.attr_base[A_STR], 13) << "at most three points at a time";
    EXPECT_GT(u.attr_base[A_STR], 10);
    EXPECT_TRUE(was_told("気分がよりよくなった！")) << "not everything is fine";
    EXPECT_EQ(timeout_of(prop::stoned), 5);
}

TEST_F(InPlaceTest, ACursedUnicornHornNeverCures) {
    object *horn = held(UNICORN_HORN);
    horn->cursed = 1;
    // Repeated from the same confusion and strength each time, because one use would show only one
    // of the horn's possible effects. The bounds allow either value to get worse but not better.
    for (int i = 0; i < 12; i++) {
        make_confused(50, false);
        u.attr_base[A_STR] = 10;
        (void)apply(horn);
        EXPECT_GE(timeout_of(prop::confusion), 50);
        EXPECT_LE(u.attr_base[A_STR], 10);
    }
}

// ---- tins and grease

TEST_F(InPlaceTest, ATinningKitTinsAFreshCorpseOnlyAndSpendsACharge) {
    object *kit = held(TINNING_KIT);
    kit->enchantment = 0;
    // Having no charge is reported before any corpse is asked for, so no further key is queued,
    // and the move is still spent.
    EXPECT_EQ(apply(kit), 1);
    EXPECT_TRUE(was_told("缶詰を作るための缶が切れたようだ．"));
    kit->enchantment = 3;

    object *eaten = held(CORPSE);
    eaten->species = PM_NEWT;
    eaten->eaten = 1;
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid throughout apply().
    EXPECT_EQ(apply(kit, std::string(1, eaten->letter).c_str()), 1);
    EXPECT_EQ(kit->enchantment, 3) << "a partly eaten corpse uses no charge";
    EXPECT_EQ(carrying(TIN), nullptr);

    object *fresh = held(CORPSE);
    fresh->species = PM_NEWT;
    EXPECT_EQ(apply(kit, std::string(1, fresh->letter).c_str()), 1);
    EXPECT_EQ(kit->enchantment, 2);
    object *can = carrying(TIN);
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->species, PM_NEWT);
    EXPECT_EQ(can->enchantment, -1) << "made at home";
}

TEST_F(InPlaceTest, GreaseCoatsAnObjectAndAnEmptyCanSaysSo) {
    object *can = held(CAN_OF_GREASE);
    object *sword = held(LONG_SWORD);
    can->enchantment = 1;
    // Blessing and curse are both removed, so that neither can sway whether the coating succeeds.
    can->cursed = can->blessed = 0;
    EXPECT_EQ(apply(can, std::string(1, sword->letter).c_str()), 1);
    EXPECT_TRUE(sword->greased);
    EXPECT_EQ(can->enchantment, 0);

    can->detail_known = 1;
    // No target letter is queued: an empty can says so without asking what to grease.
    EXPECT_EQ(apply(can), 1);
    EXPECT_TRUE(was_told("は空っぽだ．"));
}

TEST_F(InPlaceTest, SlipperyFingersDropTheCanFirstEvenWhenItIsEmpty) {
    object *can = held(CAN_OF_GREASE);
    // Empty and slippery at once, which fixes the order of the checks: the can slips away before
    // its charge is looked at.
    can->enchantment = 0;
    set_itimeout(&u.props[prop::glib].intrinsic, 5);
    EXPECT_EQ(apply(can), 1);
    EXPECT_TRUE(was_told("から滑り落ちた．"));
    EXPECT_EQ(carrying(CAN_OF_GREASE), nullptr);
}

// ---- selectors, grenades and the small tools

TEST_F(InPlaceTest, GunSelectorsCycleThroughTheirModes) {
    struct row {
        int kind;
        int from;
        int to;
        const char *word;
    };
    // The rifle goes round three modes: automatic, burst, single and back. The submachine gun
    // skips burst. The last row starts the shotgun in burst and expects automatic.
    const row rows[] = {
        {ASSAULT_RIFLE, FIRE_AUTOMATIC, FIRE_BURST, "制限点射モードに変更した．"},
        {ASSAULT_RIFLE, FIRE_BURST, FIRE_SINGLE, "単射モードに変更した．"},
        {ASSAULT_RIFLE, FIRE_SINGLE, FIRE_AUTOMATIC, "連射モードに変更した．"},
        {SUBMACHINE_GUN, FIRE_AUTOMATIC, FIRE_SINGLE, "単射モードに変更した．"},
        {SUBMACHINE_GUN, FIRE_SINGLE, FIRE_AUTOMATIC, "連射モードに変更した．"},
        {AUTO_SHOTGUN, FIRE_BURST, FIRE_AUTOMATIC, "連射モードに変更した．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.word);
        object *gun = held(r.kind);
        gun->alt_mode = static_cast<int8_t>(r.from);
        EXPECT_EQ(apply(gun), 1);
        EXPECT_EQ(gun->alt_mode, r.to);
        EXPECT_TRUE(was_told(r.word));
        EXPECT_TRUE(was_told("のセレクターを"));
    }
}

TEST_F(InPlaceTest, AGrenadeWithItsPinPulledGoesOffWhenItsFuseIsOut) {
    object *grenade = held(FRAG_GRENADE);
    grenade->blessed = 1; // a blessed fuse is always four turns
    const int hp = u.hp;
    EXPECT_EQ(apply(grenade), 1);
    EXPECT_TRUE(was_told("の安全ピンを抜いた．"));
    // Applying it again costs a move but does not restart the count, as the loop below relies on.
    EXPECT_EQ(apply(grenade), 1);
    EXPECT_TRUE(was_told("既に秒読み段階に入っている！"));
    // With a fuse of four, the grenade must still be in the pack after turns 1, 2 and 3, and gone
    // on the fourth.
    for (int turn = 1; turn <= 3; turn++) {
        monstermoves++;
        run_timers();
        ASSERT_EQ(carrying(FRAG_GRENADE), grenade) << "turn " << turn;
    }
    told().clear();
    monstermoves++;
    run_timers();
    EXPECT_EQ(carrying(FRAG_GRENADE), nullptr);
    EXPECT_TRUE(was_told("何かがあなたのナップザックの中で爆発した！"));
    EXPECT_LT(u.hp, hp);
}

TEST_F(InPlaceTest, RearmingARunningFuseShortensItByTheTurnsLeft) {
    object *grenade = held(GAS_GRENADE);
    attach_bomb_blow_timeout(grenade, 5, true);
    monstermoves += 2; // three turns left
    // The new fuse of 5 is cut by the 3 turns still to run: 5 - 3 = 2, so it ends at monstermoves
    // + 2, sooner than the old one would have.
    attach_bomb_blow_timeout(grenade, 5, true);
    ASSERT_NE(timer_base, nullptr);
    EXPECT_EQ(timer_base->timeout, monstermoves + 2);
    // The old timer must be replaced, not joined by another. The check relies on SetUp having
    // emptied the list.
    EXPECT_EQ(timer_base->next, nullptr) << "one fuse";
}

TEST_F(InPlaceTest, ABombInAPoolUnderALevitatingHeroFizzles) {
    object *bomb = mksobj_at(FRAG_GRENADE, 13, 6, false, false);
    level.cells[13][6].terrain = TER_POOL;
    u.props[prop::levitation].extrinsic = 1;
    // A fuse of one turn, so the next run of the timers sets the bomb off right beside the hero,
    // who must lose no hit points.
    attach_bomb_blow_timeout(bomb, 1, false);
    const int hp = u.hp;
    monstermoves++;
    run_timers();
    EXPECT_TRUE(was_told("水柱が上がるのを見た．"));
    EXPECT_EQ(sobj_at(FRAG_GRENADE, 13, 6), nullptr);
    EXPECT_EQ(u.hp, hp);
}

TEST_F(InPlaceTest, TheTinOpenerAndTheSpoonOnlyTalk) {
    object *opener = held(TIN_OPENER);
    EXPECT_EQ(apply(opener), 0);
    EXPECT_TRUE(was_told("缶を持っていない．"));
    // Only having a tin in the pack matters here: it changes the opener's answer from lacking a
    // tin to needing to be wielded.
    held(TIN);
    EXPECT_EQ(apply(opener), 0);
    EXPECT_TRUE(was_told("缶切りを装備していれば"));
    object *spoon = held(SPOON);
    EXPECT_EQ(apply(spoon), 1);
    EXPECT_TRUE(was_told("アンティークなスプーンだ．"));
}

TEST_F(InPlaceTest, TheHornOfPlentyGivesFoodOrAPlainDrinkForACharge) {
    object *horn = held(HORN_OF_PLENTY);
    horn->enchantment = 0;
    EXPECT_EQ(apply(horn), 1);
    EXPECT_TRUE(was_told("何も起きなかった．"));
    // What the horn yields varies, so it is given a single charge forty times over.
    for (int i = 0; i < 40; i++) {
        horn->enchantment = 1;
        EXPECT_EQ(apply(horn), 1);
        EXPECT_EQ(horn->enchantment, 0);
        // The whole pack is walked because the gifts pile up; earlier drinks are simply checked
        // again.
        for (object *o = invent; o; o = o->next) {
            if (o->class_code == POTION_CLASS) {
                EXPECT_NE(o->kind, POT_SICKNESS);
                EXPECT_FALSE(objects_flag(o->kind, KF_MAGICAL));
            }
        }
    }
}

TEST_F(InPlaceTest, TheCameraAsksADirectionFirstAndRefusesUnderWater) {
    object *camera = held(EXPENSIVE_CAMERA);
    camera->enchantment = 0;
    // Escape declines the direction. The camera has no charge, so getting the question at all
    // shows that it comes before the charge is checked.
    EXPECT_EQ(apply(camera, "\033"), 0) << "no direction, no time";
    EXPECT_EQ(apply(camera, "l"), 1);
    EXPECT_TRUE(was_told("何も起きなかった．"));
    u.status_bits |= hero_state::underwater;
    // No direction is queued, since the refusal under water comes before the question.
    EXPECT_EQ(apply(camera), 0);
    EXPECT_TRUE(was_told("水中でのカメラの使用は保証の対象外となります．"));
    u.status_bits &= ~hero_state::underwater;
}

// ---- stones and rubbing

TEST_F(InPlaceTest, RubbingCoinsOnAStoneLeavesTheGoldAsItWas) {
    object *stone = held(FLINT);
    u.gold = 50;
    // The '$' key picks the hero's gold, which is kept in u.gold and needs no pack letter.
    EXPECT_EQ(apply(stone, "$"), 1);
    EXPECT_EQ(u.gold, 50);
    EXPECT_TRUE(was_told("金色のこすり跡を石につけた．"));
}

TEST_F(InPlaceTest, SharpeningNeedsWaterAndAnEdgeAndRunsAsAnOccupation) {
    object *stone = held(WHETSTONE);
    object *blade = held(LONG_SWORD);
    blade->erosion = 1;
    EXPECT_EQ(apply(stone, std::string(1, blade->letter).c_str()), 1);
    EXPECT_TRUE(was_told("それを使うには水が必要だ．"));
    EXPECT_EQ(occupation, nullptr);

    object *club = held(CLUB);
    // The hero's own square becomes water; until now the blade was turned down for the lack of it.
    level.cells[12][6].terrain = TER_POOL;
    EXPECT_EQ(apply(stone, std::string(1, club->letter).c_str()), 1);
    EXPECT_TRUE(was_told("は十分に鋭い．"));

    EXPECT_EQ(apply(stone, std::string(1, blade->letter).c_str()), 1);
    EXPECT_TRUE(was_told("を研ぎ始めた．"));
    // Applying the stone only starts the work. The sharpening itself happens in set_whetstone(),
    // called turn after turn as the occupation.
    EXPECT_EQ(occupation, set_whetstone);
    EXPECT_EQ(whetstoneinfo.object, blade->id);
    int turns = 0;
    // It returns non-zero while work remains. The cap of 1000 makes a job that never finishes fail
    // the test instead of hanging it.
    while (set_whetstone() && turns < 1000) {
        turns++;
    }
    EXPECT_LT(turns, 1000);
    EXPECT_EQ(whetstoneinfo.object, 0u) << "the work is over";
}

TEST_F(InPlaceTest, ALevitatingHeroReachesTheWaterOnlyWhenHeCanEndHisLevitationAtWill) {
    struct floating {
        const char *why;
        uint32_t intrinsic, extrinsic;
        bool reaches;
    };
    // The hero can come down at will only if nothing else keeps him up: worn boots spoil both the
    // controlled potion and the artifact. The last row has the same 100 turns as the first without
    // the controlled bit, so that bit alone decides.
    const floating cases[] = {
        {"a blessed potion's levitation alone", PROP_CONTROLLED | 100, 0, true},
        {"an invoked artifact's alone", 0, static_cast<uint32_t>(FROM_INVOKED_ARTIFACT), true},
        {"a blessed potion's under levitation boots", PROP_CONTROLLED | 100, WORN_BOOTS, false},
        {"an invoked artifact's under levitation boots", 0,
         static_cast<uint32_t>(FROM_INVOKED_ARTIFACT) | WORN_BOOTS, false},
        {"an uncontrolled potion's", 100, 0, false},
    };
    object *stone = held(WHETSTONE);
    object *blade = held(LONG_SWORD);
    level.cells[12][6].terrain = TER_POOL;
    for (const floating &c : cases) {
        SCOPED_TRACE(c.why);
        // A case that reaches the water leaves a job under way, so the record, the occupation and
        // the blade's erosion are set afresh for each row.
        reset_whetstone();
        occupation = nullptr;
        blade->erosion = 1;
        u.props[prop::levitation].intrinsic = c.intrinsic;
        u.props[prop::levitation].extrinsic = c.extrinsic;
        EXPECT_EQ(apply(stone, std::string(1, blade->letter).c_str()), 1);
        // Exactly one of the two messages must appear, so a case cannot pass by saying both or
        // neither.
        EXPECT_EQ(static_cast<bool>(was_told("水に届かない．")), !c.reaches);
        EXPECT_EQ(static_cast<bool>(was_told("を研ぎ始めた．")), c.reaches);
    }
    u.props[prop::levitation] = {};
}

TEST_F(InPlaceTest, ASharpeningWhoseStoneIsGoneStops) {
    object *stone = held(WHETSTONE);
    object *blade = held(LONG_SWORD);
    blade->erosion = 2;
    level.cells[12][6].terrain = TER_POOL;
    EXPECT_EQ(apply(stone, std::string(1, blade->letter).c_str()), 1);
    ASSERT_EQ(whetstoneinfo.stone, stone->id);
    // The stone is used up here and its pointer must not be followed afterwards. The job remembers
    // the stone by id, so the next turn can find that it is missing.
    useup(stone);
    told().clear();
    EXPECT_EQ(set_whetstone(), 0);
    EXPECT_TRUE(was_told("をセットしていないようだ．"));
    EXPECT_EQ(whetstoneinfo.object, 0u);
}

TEST_F(InPlaceTest, RubbingABrassLanternOrAGemThatIsNoStone) {
    object *lantern = held(BRASS_LANTERN);
    // Rubbing is a command of its own, not reached through apply(), so the test queues the letter
    // and clears the messages itself.
    queued_keys.push_back(lantern->letter);
    told().clear();
    EXPECT_EQ(dorub(), 1);
    EXPECT_TRUE(was_told("電気ランプをこすっても意味はないと思うが．．．"));
    EXPECT_EQ(uwep, lantern) << "rubbed in hand";
    object *ruby = held(RUBY);
    queued_keys.push_back(ruby->letter);
    told().clear();
    // A gem that is no touchstone is refused without costing the move, unlike the lantern.
    EXPECT_EQ(dorub(), 0);
    EXPECT_TRUE(was_told("残念．使い方がわからない．"));
}

// ---- a trap for dinner

TEST_F(InPlaceTest, AMetalEatingFormEatsTheBearTrapThatHoldsIt) {
    u.species_now = PM_RUST_MONSTER;
    // The species number and the form pointer describe the same body and must be changed together.
    youmonst.form = &mons[PM_RUST_MONSTER];
    trap *t = maketrap(u.x, u.y, BEAR_TRAP);
    ASSERT_NE(t, nullptr);
    t->seen = 1;
    u.trap_time = 4;
    u.trap_kind = UTRAP_BEAR_TRAP;
    struct row {
        char answer;
        bool eaten;
    };
    // The refusal comes first because it must leave the trap in place for the second row to eat.
    const row rows[] = {{'q', false}, {'y', true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.answer);
        told().clear();
        queued_keys.clear();
        queued_keys.push_back(r.answer);
        const int res = doeat();
        // Three views of one outcome: the trap is gone, the hero is free and the move is spent, or
        // none of these.
        EXPECT_EQ(t_at(u.x, u.y) == nullptr, r.eaten);
        EXPECT_EQ(u.trap_time == 0, r.eaten);
        EXPECT_EQ(res != 0, r.eaten);
    }
    // Messages are cleared for each row, so this looks only at the meal that was accepted.
    EXPECT_TRUE(was_told("熊の罠"));
}

} // namespace
