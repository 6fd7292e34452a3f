// The hero's timed afflictions: the timeout word and its clamps, and the setters of
// confusion, stun, blindness, hallucination, sickness and vomiting with what they tell.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/hero_fixture.h"
#include "core/timeout.h"
#include "magic/potion.h"
#include "magic/worn.h"

namespace {

class StatusTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        u.hp = u.hp_max = 20;
        u.attr_base[A_CON] = u.attr_max[A_CON] = 16;
    }
    static uint32_t &word(int p) {
        return u.props[p].intrinsic;
    }
    // The lines told by one call, with whether the status lines were marked.
    template <typename F> std::vector<std::string> told_by(F f) {
        hero_lines().clear();
        flags.status_dirty = 0;
        f();
        return hero_lines();
    }
};

TEST_F(StatusTest, TimeoutsClampToTwentyFourBitsAndKeepThePermanentFlags) {
    struct {
        long in, out;
    } clamps[] = {{0xFFFFFE, 0xFFFFFE},
                  {0xFFFFFF, 0xFFFFFF},
                  {0x1000000, 0xFFFFFF},
                  {LONG_MAX, 0xFFFFFF},
                  {1, 1},
                  {0, 0},
                  {-5, 0},
                  {LONG_MIN, 0}};
    for (const auto &c : clamps) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(itimeout(c.in), c.out);
    }
    struct {
        uint32_t word;
        long incr;
        uint32_t after;
    } steps[] = {
        {0x04000010, -20, 0x04000000},     // the permanent flag stays, the count stops at 0
        {0x04FFFFF0, 100, 0x04FFFFFF},     // and never runs into the flags
        {0x03000005, 5, 0x0300000A},       // two flags at once
        {0x00000000, INT_MAX, 0x00FFFFFF}, // a huge increment does not wrap
        {0x17FFFFFF, INT_MIN, 0x17000000}, // nor a huge decrement
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.word);
        uint32_t w = s.word;
        incr_itimeout(&w, s.incr);
        EXPECT_EQ(w, s.after);
    }
    EXPECT_EQ(itimeout_incr(0x04000010, 5), 0x15); // the permanent bits of old are ignored
}

TEST_F(StatusTest, EachAfflictionStartsAndEndsWithItsMessage) {
    struct setter_case {
        const char *name;
        int prop;
        void (*set)(long xtime);
        const char *start; // nullptr: nothing (the caller tells it)
        const char *end;
    } cases[] = {
        {"confusion", prop::confusion, [](long t) { make_confused(t, true); }, nullptr,
         "あなたは混乱がおさまった．"},
        {"stun", prop::stunned, [](long t) { make_stunned(t, true); }, "あなたはくらくらした．．．",
         "あなたはだんだんしっかりしてきた．"},
        {"blindness", prop::blinded, [](long t) { make_blinded(t, true); },
         "暗黒の雲があなたを覆った．", "あなたはまた見えるようになった．"},
        {"hallucination", prop::hallucination, [](long t) { make_hallucinated(t, true, 0); },
         "ワーオ！何もかも全宇宙的視野で見える！", "何もかもが＊退屈＊に見える．"},
        {"sickness", prop::sick,
         [](long t) { make_sick(t, t ? "腐った肉を食べて" : nullptr, true, SICK_VOMITABLE); },
         "あなたは病気で死にそうだ．", "ああ助かった！"},
        {"vomiting", prop::vomiting, [](long t) { make_vomiting(t, true); }, nullptr,
         "あなたは吐き気がおさまった．"},
    };
    for (const setter_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> start = told_by([&] { c.set(30); });
        EXPECT_EQ(word(c.prop) & PROP_TIMEOUT, 30u);
        if (c.start) {
            EXPECT_TRUE(test_support::told(start, c.start));
        } else {
            EXPECT_TRUE(start.empty()) << test_support::listing(start);
        }
        if (c.prop != prop::vomiting) {
            EXPECT_TRUE(flags.status_dirty);
        }

        // setting it again replaces the timeout, it does not add
        (void)told_by([&] { c.set(5); });
        EXPECT_EQ(word(c.prop) & PROP_TIMEOUT, 5u);

        std::vector<std::string> end = told_by([&] { c.set(0); });
        EXPECT_EQ(word(c.prop), 0u);
        EXPECT_TRUE(test_support::told(end, c.end));
        if (c.prop != prop::vomiting) {
            EXPECT_TRUE(flags.status_dirty);
        }

        // ending what is not there says nothing and leaves the status lines alone
        std::vector<std::string> again = told_by([&] { c.set(0); });
        EXPECT_TRUE(again.empty()) << test_support::listing(again);
        EXPECT_FALSE(flags.status_dirty);
    }
}

TEST_F(StatusTest, TheCountdownEndsEachAfflictionWithItsMessage) {
    struct {
        int prop;
        const char *end;
    } cases[] = {
        {prop::confusion, "あなたは混乱がおさまった．"},
        {prop::stunned, "あなたはだんだんしっかりしてきた．"},
        {prop::blinded, "あなたはまた見えるようになった．"},
        {prop::hallucination, "何もかもが＊退屈＊に見える．"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prop);
        word(c.prop) = 2;
        std::vector<std::string> first = told_by([] { qz_timeout(); });
        EXPECT_FALSE(test_support::told(first, c.end));
        std::vector<std::string> second = told_by([] { qz_timeout(); });
        EXPECT_TRUE(test_support::told(second, c.end));
        EXPECT_EQ(word(c.prop), 0u);
    }
}

TEST_F(StatusTest, HallucinatingAndBlindHeroesHearOtherWords) {
    word(prop::hallucination) = 50;
    EXPECT_TRUE(told_by([] { make_confused(0, true); }).empty()); // not confused: nothing
    word(prop::confusion) = 3;
    EXPECT_TRUE(test_support::told(told_by([] { make_confused(0, true); }),
                                   "あなたはヘロヘロがおさまった．"));
    word(prop::stunned) = 3;
    EXPECT_TRUE(test_support::told(told_by([] { make_stunned(0, true); }),
                                   "あなたはへろりらがおさまった．"));
    EXPECT_TRUE(test_support::told(told_by([] { make_blinded(10, true); }),
                                   "暗いよー，狭いよー，恐いよー！"));
    EXPECT_TRUE(test_support::told(told_by([] { make_blinded(0, true); }),
                                   "素晴らしい！また何もかもが全宇宙的視野だ！"));
    // a blind hero feels the world change rather than sees it
    word(prop::hallucination) = 0;
    word(prop::blinded) = 10;
    EXPECT_TRUE(test_support::told(told_by([] { make_hallucinated(10, true, 0); }),
                                   "ワーオ！何もかも全宇宙的視野で感じる！"));
    // talk false says nothing at all
    EXPECT_TRUE(told_by([] { make_hallucinated(0, false, 0); }).empty());
}

TEST_F(StatusTest, StunWhileRidingRocksInTheSaddle) {
    monster steed{};
    u.steed = &steed;
    EXPECT_TRUE(test_support::told(told_by([] { make_stunned(4, true); }),
                                   "あなたは鞍の上でぐらぐらした．"));
    u.steed = nullptr;
}

TEST_F(StatusTest, SicknessWorsensIsCuredByKindAndKeepsAShortCause) {
    make_sick(100, "腐った肉を食べて", false, SICK_NONVOMITABLE);
    EXPECT_EQ(word(prop::sick), 100u);
    EXPECT_STREQ(u.sick_cause, "腐った肉を食べて");

    // a shorter time is the fatal turn for the worse; it replaces, it is not added
    EXPECT_TRUE(test_support::told(told_by([] { make_sick(50, nullptr, true, SICK_VOMITABLE); }),
                                   "あなたの病状は致命的に悪化したようだ．"));
    EXPECT_EQ(word(prop::sick), 50u);
    EXPECT_EQ(u.sick_kind & SICK_ALL, SICK_ALL);
    EXPECT_TRUE(test_support::told(told_by([] { make_sick(40, nullptr, true, SICK_VOMITABLE); }),
                                   "あなたの病状はさらに悪化したようだ．"));

    // curing one kind leaves the other and doubles what time is left
    EXPECT_TRUE(test_support::told(told_by([] { make_sick(0, nullptr, true, SICK_VOMITABLE); }),
                                   "あなたはちょっとよくなった．"));
    EXPECT_EQ(word(prop::sick), 80u);
    EXPECT_EQ(u.sick_kind & SICK_ALL, SICK_NONVOMITABLE);
    // a kind the hero does not have cures nothing
    (void)told_by([] { make_sick(0, nullptr, true, SICK_VOMITABLE); });
    EXPECT_EQ(word(prop::sick), 80u);

    // a cause longer than the field keeps 82 bytes, cut between whole characters
    std::string longcause;
    for (int i = 0; i < 50; i++) {
        longcause += "病";
    }
    longcause = "x" + longcause; // odd: a two-byte character straddles byte 82
    make_sick(60, longcause.c_str(), false, SICK_NONVOMITABLE);
    EXPECT_EQ(std::strlen(u.sick_cause), 81u);
    EXPECT_EQ(std::string(u.sick_cause), longcause.substr(0, 81));

    // sickness resistance keeps everything as it was
    u.props[prop::sickness_resistance].intrinsic = PROP_FROM_OUTSIDE;
    make_sick(0, nullptr, false, SICK_ALL);
    EXPECT_TRUE(told_by([] { make_sick(20, "何か", true, SICK_ALL); }).empty());
    EXPECT_EQ(word(prop::sick), 0u);
    EXPECT_STREQ(u.sick_cause, "");
}

// The cause of sickness is set whole: a shorter cause, or a cure, leaves nothing of the one
// before in the field, which the hero's record writes whole.
TEST_F(StatusTest, ACauseOfSicknessSetAnewLeavesNothingOfTheOneBefore) {
    const std::string longer = "腐った肉と腐った卵と腐った何かを食べて";
    for (bool cured : {false, true}) {
        SCOPED_TRACE(cured ? "cured" : "a shorter cause");
        make_sick(100, longer.c_str(), false, SICK_NONVOMITABLE);
        ASSERT_EQ(std::string(u.sick_cause), longer);
        if (cured) {
            make_sick(0, nullptr, false, SICK_ALL);
        } else {
            make_sick(50, "何か", false, SICK_NONVOMITABLE);
        }
        const size_t kept = std::strlen(u.sick_cause);
        EXPECT_EQ(kept, cured ? 0u : std::strlen("何か"));
        for (size_t i = kept; i < sizeof u.sick_cause; i++) {
            ASSERT_EQ(u.sick_cause[i], '\0') << "byte " << i;
        }
        make_sick(0, nullptr, false, SICK_ALL);
    }
}

TEST_F(StatusTest, TheEyesOfTheOverworldHideBlindnessButNotItsMoments) {
    object *eyes = make(LENSES);
    eyes->artifact = ART_EYES_OF_THE_OVERWORLD;
    ublindf = eyes;
    std::vector<std::string> start = told_by([] { make_blinded(20, true); });
    EXPECT_TRUE(test_support::told(start, "あなたの視界は一瞬薄暗くなったが，すぐに元に戻った．"));
    EXPECT_FALSE(flags.status_dirty);
    std::vector<std::string> end = told_by([] { make_blinded(0, true); });
    EXPECT_TRUE(test_support::told(end, "あなたの視界は一瞬まぶしく輝いたが，すぐに元に戻った．"));
    EXPECT_FALSE(flags.status_dirty);

    // a blindfold only makes the eyes twitch and itch
    object *fold = make(BLINDFOLD);
    ublindf = fold;
    EXPECT_TRUE(test_support::told(told_by([] { make_blinded(20, true); }),
                                   "あなたの目は一瞬ピクピクした．"));
    EXPECT_TRUE(test_support::told(told_by([] { make_blinded(0, true); }),
                                   "あなたの目は一瞬かゆくなった．"));
    ublindf = nullptr;
}

TEST_F(StatusTest, HallucinationResistanceBitsAndTheirMask) {
    word(prop::hallucination) = 40;
    // a resisting item put on: the world looks plain again
    EXPECT_EQ(make_hallucinated(0, true, WORN_AMULET), 1);
    EXPECT_TRUE(test_support::told(hero_lines(), "何もかもが＊退屈＊に見える．"));
    EXPECT_EQ(u.props[prop::hallucination_resistance].extrinsic, WORN_AMULET);
    EXPECT_EQ(word(prop::hallucination), 40u); // the timeout is not touched
    // taken off again
    EXPECT_EQ(make_hallucinated(40, false, WORN_AMULET), 1);
    EXPECT_EQ(u.props[prop::hallucination_resistance].extrinsic, 0u);

    // a hero who does not hallucinate: nothing changes and nothing is said
    word(prop::hallucination) = 0;
    EXPECT_EQ(make_hallucinated(0, true, WORN_AMULET), 0);
    EXPECT_TRUE(told_by([] { make_hallucinated(0, true, WORN_AMULET); }).empty());

    // resisted hallucination runs out unseen, with only a blink
    u.props[prop::hallucination_resistance].extrinsic = WORN_AMULET;
    word(prop::hallucination) = 3;
    EXPECT_EQ(make_hallucinated(0, true, 0), 0);
    EXPECT_TRUE(
        test_support::told(hero_lines(), "あなたの視界は一瞬平凡になったが，すぐに元に戻った．"));
}

TEST_F(StatusTest, HealupHealsRaisesTheMaximumAndCures) {
    u.hp = 5;
    u.hp_max = 20;
    healup(10, 5, false, false);
    EXPECT_EQ(u.hp, 15);
    EXPECT_EQ(u.hp_max, 20);
    healup(10, 5, false, false); // past the maximum: it rises by nxtra and the hero is full
    EXPECT_EQ(u.hp, 25);
    EXPECT_EQ(u.hp_max, 25);
    healup(10, 0, false, false); // nxtra 0 caps at the maximum
    EXPECT_EQ(u.hp, 25);
    healup(INT_MAX, INT_MAX, false, false); // never wraps
    EXPECT_EQ(u.hp, INT_MAX);
    EXPECT_EQ(u.hp_max, INT_MAX);

    u.hp = u.hp_max = 20;
    word(prop::sick) = 30;
    u.sick_kind = SICK_ALL;
    word(prop::blinded) = 30;
    std::vector<std::string> lines = told_by([] { healup(0, 0, true, false); });
    EXPECT_EQ(word(prop::sick), 0u);
    EXPECT_EQ(word(prop::blinded), 30u);
    EXPECT_EQ(u.hp, 20);
    EXPECT_TRUE(flags.status_dirty);
    EXPECT_TRUE(test_support::told(lines, "ああ助かった！"));

    // a polymorphed hero heals the form
    u.species_now = PM_JACKAL;
    u.poly_hp = 2;
    u.poly_hp_max = 8;
    healup(3, 0, false, true);
    EXPECT_EQ(u.poly_hp, 5);
    EXPECT_EQ(u.hp, 20);
    EXPECT_EQ(word(prop::blinded), 0u);
}

TEST_F(StatusTest, AStrangeFeelingComesInOrdinaryWordsWhileHallucinating) {
    EXPECT_TRUE(test_support::told(
        told_by([] { strange_feeling(nullptr, "あなたは寒気がした．"); }), "あなたは寒気がした．"));
    flags.novice = 1; // a beginner is told no more than the feeling
    EXPECT_TRUE(
        test_support::told(told_by([] { strange_feeling(nullptr, "あなたは寒気がした．"); }),
                           "あなたは奇妙な気分におそわれたが，すぐに消え去った．"));
    flags.novice = 0;
    word(prop::hallucination) = 5;
    EXPECT_TRUE(test_support::told(told_by([] { strange_feeling(nullptr, nullptr); }),
                                   "あなたはありきたりな気分におそわれたが，すぐに消え去った．"));
}

} // namespace
