// The self-knowledge report, the attributes command and the conduct report: the sentences each
// state of the hero gives, in the tense of a game in play or over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cmd_fixture.h"
#include "core/cmd.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "support/level_support.h"
#include "support/seen.h"

using namespace cmdtest;

namespace {

// Puts the hero into a fixed plain state, so that each test changes just the fields its sentences
// depend on. report() runs enlightenment() and hands back the lines collected in text_lines; has()
// then looks for one whole sentence among them, so most tests don't care where in the report it
// stands.
class SelfReport : public CommandTest {
protected:
    // The base set-up runs first, so the values given here are the ones that hold. youmonst.form
    // is pointed at the entry for u.species_now because the two describe the same body and must
    // agree; a test that changes one has to change the other.
    void SetUp() override {
        CommandTest::SetUp();
        youmonst.form = &mons[u.species_now];
        u.align_type = 0;
        u.align_base[0] = u.align_base[1] = 0;
        u.were_species = NON_PM;
        u.prayer_timeout = 300; // a new hero's: too soon for a prayer to be safe
    }
    // The steed is unlinked before the level's contents are freed: the riding test leaves u.steed
    // on a monster from makemon, and the pointer must not outlive it.
    void TearDown() override {
        u.steed = nullptr;
        test_support::free_level_contents();
        CommandTest::TearDown();
    }
    // The report's lines, heading and blank line included.
    static std::vector<std::string> report(int final) {
        // text_lines gathers whatever is shown, so without this an earlier report would still be
        // in the result. The lines are returned by value, which lets a test hold one report while
        // it asks for the next.
        text_lines.clear();
        enlightenment(final);
        return text_lines;
    }
    static bool has(const std::vector<std::string> &lines, const std::string &line) {
        return test_support::told(lines, line);
    }
};

// Sign picks bonus or penalty. The size is given in words while the game is in play and debug mode
// is off: 3 is slight, 4 moderate, -7 and 12 large, 13 stronger still. With final set or in debug
// mode the number itself is printed, as in +3, -7 or +2.
TEST_F(SelfReport, CombatBonusPhrases) {
    struct row {
        int amount;
        int final;
        bool debug;
        const char *phrase;
    } rows[] = {
        {3, 0, false, "命中率に僅かなボーナス"},
        {3, 1, false, "命中率に+3ボーナス"},
        {-7, 0, false, "命中率に大きなペナルティ"},
        {-7, 1, false, "命中率に-7ペナルティ"},
        {4, 0, false,
         "命中率に中程度の"
         "ボーナス"},
        {12, 0, false, "命中率に大きなボーナス"},
        {13, 0, false, "命中率に強大なボーナス"},
        {-1, 0, false, "命中率に僅かなペナルティ"},
        {2, 0, true, "命中率に+2ボーナス"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.amount << " final " << r.final << " debug " << r.debug);
        flags.debug_mode = r.debug;
        char buf[ENLGHT_BUFSZ];
        EXPECT_TEXT_EQ(std::string(enlght_combatinc("命中率", r.amount, r.final, buf)), r.phrase);
    }
    u.hit_bonus = 3;
    // The last row left debug mode on, and there a bonus of 3 would read as +3 and not as the
    // words expected from the full report below.
    flags.debug_mode = 0;
    EXPECT_TRUE(has(report(0), "あなたは命中率に僅かなボーナスをもっている．"));
}

// One hero state is reported twice, so every difference comes from the argument: 0 gives the
// present tense and the prayer line, 1 gives the past tense and adds the confusion that was
// already set during the first report.
TEST_F(SelfReport, HeadingAndTenseFollowTheEndOfTheGame) {
    u.props[prop::confusion].intrinsic = 5;
    std::vector<std::string> playing = report(0);
    // Must stop the test on failure, since the heading and the blank line are read by index next.
    ASSERT_GE(playing.size(), 2u);
    EXPECT_TEXT_EQ(playing[0], "現在の属性：");
    EXPECT_EQ(playing[1], "");
    EXPECT_TRUE(has(playing, "あなたは名ばかりの信仰心をもっている．"));
    EXPECT_TRUE(has(playing, "あなたは安全に祈ることができない．"));
    EXPECT_FALSE(has(playing, "あなたは混乱状態であった．")) << "passing states only at the end";

    std::vector<std::string> over = report(1);
    EXPECT_TEXT_EQ(over[0], "最終属性：");
    EXPECT_TRUE(has(over, "あなたは名ばかりの信仰心をもっていた．"));
    EXPECT_TRUE(has(over, "あなたは混乱状態であった．"));
    EXPECT_FALSE(has(over, "あなたは安全に祈ることができない．")) << "no prayer at the end";
}

// The rows pin the edges between standings: 4 and 3 give different sentences, and so do -3 and -4.
// A shifted comparison in the report would show up there first.
TEST_F(SelfReport, StandingByAlignmentRecord) {
    struct row {
        int record;
        const char *line;
    } rows[] = {
        {20, "あなたは敬虔な信仰心をもっている．"}, {14, "あなたは誠実な信仰心をもっている．"},
        {9, "あなたは忠実な信仰心をもっている．"},  {4, "あなたは大げさな信仰心をもっている．"},
        {3, "あなたは通常の信仰心をもっている．"},  {1, "あなたは迷い多き信仰心をもっている．"},
        {-3, "あなたは信仰に迷いをもっている．"},   {-4, "あなたは罪を負っている．"},
        {-9, "あなたは信仰から逸脱している．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.record);
        u.align_record = r.record;
        EXPECT_TRUE(has(report(0), r.line));
    }
    // Debug mode adds the figures behind the words: the record of 3 is printed as 3, while luck
    // and health read as zero.
    flags.debug_mode = 1;
    u.align_record = 3;
    std::vector<std::string> lines = report(0);
    EXPECT_TRUE(has(lines, "あなたの属性値は3である．"));
    EXPECT_TRUE(has(lines, "あなたの運はゼロである．"));
    EXPECT_TRUE(has(lines, "あなたの健康度はゼロである．"));
}

// Two conditions are varied one at a time. A timeout of 300 with neutral luck is too early, a
// timeout of 0 is fine, and the same 0 with luck at -1 is unsafe again.
TEST_F(SelfReport, APrayerIsSafeOnlyWhenTheGodWouldHearIt) {
    struct row {
        int timeout;
        int luck;
        const char *line;
    };
    const row rows[] = {
        {300, 0, "あなたは安全に祈ることができない．"},
        {0, 0, "あなたは安全に祈ることができる．"},
        {0, -1, "あなたは安全に祈ることができない．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.line);
        u.prayer_timeout = r.timeout;
        u.luck = static_cast<int8_t>(r.luck);
        EXPECT_TRUE(has(report(0), r.line));
    }
}

// The final argument has three meanings here: 0 is a game in play, 1 one that ended with the hero
// alive, 2 one that ended in death. Two deaths in play are told as a count, while at the end a
// single death gets the plain sentence and three put the number in brackets.
TEST_F(SelfReport, DeathsAsTheGameStands) {
    struct row {
        int deaths;
        int final;
        const char *line; // the last line; null when no death line is written
    } rows[] = {
        {0, 0, nullptr},
        {2, 0, "あなたは二度死んでいる．"},
        {0, 1, "あなたは生き延びた．"},
        {5, 1, "あなたは5回死んだ後復活していた．"},
        {1, 2, "あなたは死んでいる．"},
        {3, 2, "あなたは(3回！)死んでいる．"},
        {0, 2, "あなたは死んでいる．"}, // a program error, read as one death
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.deaths << " final " << r.final);
        u.deaths = r.deaths;
        std::vector<std::string> lines = report(r.final);
        if (r.line) {
            EXPECT_TEXT_EQ(lines.back(), r.line);
        } else {
            // The death line closes the report when there is one. Without it the prayer line must
            // be last, which holds because the fixture's timeout of 300 makes prayer unsafe;
            // changing that value would break this check too.
            EXPECT_TEXT_EQ(lines.back(), "あなたは安全に祈ることができない．");
        }
    }
}

// Each mask bit adds one kind to the sentence. Bits without a name of their own, here 0x4, come
// out as "something", whether alone or after a named kind. With three kinds the first two are
// parted by a comma and the last is joined by a conjunction.
TEST_F(SelfReport, WarnedKindsAreListed) {
    u.props[prop::warn_of_monsters].extrinsic = 1;
    struct row {
        long mask;
        const char *line;
    } rows[] = {
        {0x80 | 0x8000 | 0x2, "あなたはオーク，悪魔及びアンデッドの存在を感じる能力をもっている．"},
        {0x80 | 0x4, "あなたはオーク及び何かの存在を感じる能力をもっている．"},
        {0x4, "あなたは何かの存在を感じる能力をもっている．"},
        {0x8000, "あなたは悪魔の存在を感じる能力をもっている．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.mask);
        flags.warn_of_species = r.mask;
        EXPECT_TRUE(has(report(0), r.line));
    }
}

// Luck of 10 and -5 is told in words. A carried luckstone then adds lines on which luck no longer
// times out: neither blessed nor cursed it holds both kinds, blessed it holds good luck only.
TEST_F(SelfReport, LuckAndTheLuckstone) {
    u.luck = 10;
    EXPECT_TRUE(has(report(0), "あなたは猛烈に幸福である．"));
    u.luck = -5;
    EXPECT_TRUE(has(report(0), "あなたはとても不幸である．"));
    u.luck = 0;
    object *stone = mksobj(LUCKSTONE, false, false);
    // Both flags are cleared by hand so that the first report surely meets an uncursed, unblessed
    // stone.
    stone->blessed = stone->cursed = 0;
    (void)addinv(stone);
    std::vector<std::string> lines = report(0);
    EXPECT_TRUE(has(lines, "悪運は時間切れにならない．"));
    EXPECT_TRUE(has(lines, "幸運は時間切れにならない．"));
    // The stone is already carried, so blessing it in place is enough for the next report to
    // differ.
    stone->blessed = 1;
    lines = report(0);
    EXPECT_FALSE(has(lines, "悪運は時間切れにならない．"));
    EXPECT_TRUE(has(lines, "幸運は時間切れにならない．"));
}

// Both reports are for a dead hero with the same steed; the killer text alone decides whether the
// steed is named. A riding accident leaves it out, death by a jackal keeps it in.
TEST_F(SelfReport, TheSteedOfARidingAccidentIsNotMentioned) {
    monster *pony = makemon(&mons[PM_PONY], 11, 5, 0);
    ASSERT_NE(pony, nullptr);
    u.steed = pony;
    u.deaths = 1;
    // Looks for a part of the sentence, so the check does not depend on how the steed is named in
    // front of it.
    auto rides = [](const std::vector<std::string> &lines) {
        return test_support::told_part(lines, "に乗っていた");
    };
    killer = "騎乗中の事故で";
    EXPECT_FALSE(rides(report(2)));
    killer = "ジャッカルに";
    EXPECT_TRUE(rides(report(2)));
    // killer is a global, so it is put back to null and not left for the next test to inherit.
    killer = nullptr;
}

// Resistance can come from the hero's own property or from the body worn at the moment. The first
// report shows cold and no fire; after the change of form fire appears although no fire property
// was set, so it can only come from the dragon.
TEST_F(SelfReport, ResistancesOfTheHeroAndOfTheForm) {
    u.props[prop::cold_resistance].intrinsic = PROP_FROM_ROLE_LEVELS;
    std::vector<std::string> lines = report(0);
    EXPECT_TRUE(has(lines, "あなたは寒さへの耐性をもっている．"));
    EXPECT_FALSE(has(lines, "あなたは火への耐性をもっている．"));
    // a red dragon's form resists fire of itself
    u.species_now = PM_RED_DRAGON;
    youmonst.form = &mons[PM_RED_DRAGON];
    lines = report(0);
    EXPECT_TRUE(has(lines, "あなたは火への耐性をもっている．"));
    EXPECT_TRUE(test_support::told(lines, "あなたは赤ドラゴンに変化している．"));
}

// ---- the attributes command --------------------------------------------------------------

class Attributes : public SelfReport {
protected:
    // Finds the menu by its title among those shown so far, and gives null when there is none. The
    // pointer goes into menus, so it should be used before anything more is shown.
    static const shown_menu *attributes_menu() {
        for (const shown_menu &m : menus) {
            if (m.prompt == "基本属性") {
                return &m;
            }
        }
        return nullptr;
    }
};

TEST_F(Attributes, MenuOfStartNowAndGods) {
    std::snprintf(plname, sizeof plname, "%s", "Brunhild");
    flags.female = flags.init_gender = 1;
    // An attribute value chosen here so that headings can be told from plain lines: the loop below
    // gathers exactly the lines that carry 4.
    iflags.menu_headings = 4;
    EXPECT_EQ(doattributes(), 0);
    const shown_menu *menu = attributes_menu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> headings;
    for (const menu_line &l : menu->lines) {
        EXPECT_EQ(l.ident, 0) << "nothing to pick";
        if (l.attr == 4) {
            headings.push_back(l.text);
        }
    }
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_TEXT_EQ(headings[0], "開始");
    EXPECT_TEXT_EQ(headings[1], "現在");
    EXPECT_TEXT_EQ(headings[2], "神");
    char want[64];
    // Names are padded to 15 and values to 12, counted in bytes by snprintf. "Brunhild" has 8, so
    // four spaces must follow it in the menu line as well.
    std::snprintf(want, sizeof want, "%-15s: %-12s", "名前", "Brunhild");
    EXPECT_EQ(menu->lines[1].text, want);
    EXPECT_TRUE(text_lines.empty()) << "no self-knowledge report outside debug and explore mode";
}

// The first call has no answer queued and goes on to the report. For the second, the old lines are
// cleared, or they would look like a report that should not be there.
TEST_F(Attributes, ExploreModeFollowsWithTheReportUnlessCancelled) {
    flags.explore_mode = 1;
    doattributes();
    ASSERT_FALSE(text_lines.empty());
    EXPECT_TEXT_EQ(text_lines[0], "現在の属性：");

    text_lines.clear();
    // The answer is queued before the command runs because the menu takes it during the call; -1
    // stands for a cancelled menu.
    menu_answers.push_back(-1);
    doattributes();
    EXPECT_TRUE(text_lines.empty()) << "a cancelled menu shows no report";
}

// ---- conduct --------------------------------------------------------------------------------

TEST_F(SelfReport, ConductOfAHeroWhoKeptEverything) {
    text_lines.clear();
    EXPECT_EQ(doconduct(), 0);
    // The whole list is compared, so order, heading, blank line and the absence of extra lines all
    // count, unlike the checks made through has().
    const std::vector<std::string> want = {
        "自発的挑戦:",
        "",
        "あなたは食事をしていない．",
        "あなたは無神論者である．",
        "あなたは装備している武器で攻撃していない．",
        "あなたは平和主義者である．",
        "あなたは読み書きしていない．",
        "あなたは怪物を虐殺していない．",
        "あなたは物体を変化させていない．",
        "あなたは変化していない．",
        "あなたは願い事をしていない．",
        "あなたは禁欲を貫いている．",
    };
    EXPECT_TEXT_EQ(text_lines, want);
}

TEST_F(SelfReport, ConductCountsAndWhatOnlyDebugModeShows) {
    // Three meals of which one was not vegan, with no meat count set, make the hero a vegetarian
    // and not a vegan.
    u.conduct.meals = 3;
    u.conduct.non_vegan_meals = 1;
    u.conduct.weapon_hits = 4;
    u.conduct.wishes = 2;
    mvitals[PM_NEWT].mvflags |= VITALS_GENOCIDED;
    // The expected sentence is built from the game's own count, so it stays right whatever that
    // count is once the newt is marked.
    const int genocides = num_genocides();
    char genocide_line[64];
    std::snprintf(genocide_line, sizeof genocide_line, "%d種の怪物を虐殺した．", genocides);

    text_lines.clear();
    show_conduct(1);
    EXPECT_TRUE(has(text_lines, "あなたは菜食主義者であった．"));
    EXPECT_TRUE(has(text_lines, "2回願い事をした．"));
    EXPECT_TRUE(has(text_lines, "あなたは聖器を願わなかった．"));
    EXPECT_TRUE(has(text_lines, genocide_line)) << "genocides count in every mode";
    EXPECT_FALSE(test_support::told_part(text_lines, "装備")) << "weapon hits only in debug mode";

    // The same counters are shown again with two changes: debug mode brings out the 4 weapon hits,
    // and the argument 0 turns the wish line into the tense of a game in play.
    flags.debug_mode = 1;
    text_lines.clear();
    show_conduct(0);
    EXPECT_TRUE(has(text_lines, "あなたは4回装備した武器を使用している．"));
    EXPECT_TRUE(has(text_lines, "2回願い事をしている．"));
}

} // namespace
