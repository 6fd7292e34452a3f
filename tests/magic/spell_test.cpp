// The hero's spells: how long a book takes to study and what studying does to the list, how
// memory fades and is lost, the success chance, what a cast costs and how it fails, and the
// spell menu with its swap.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "display/objnam.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "magic/magic_fixture.h"
#include "magic/potion.h"
#include "magic/spell.h"

namespace {

// What the menu of the spells showed and which lines it offered.
struct menu_capture {
    // Rows pile up over all the menus of one test and headings are kept too, so an index counts
    // from the first row of the first menu.
    std::vector<std::string> lines;
    // Runs parallel to lines: the same index is the same row.
    std::vector<bool> preselected;
    // A pick is the zero-based place of a spell in the list; fake_select adds the 1 that the menu
    // identifiers carry.
    std::vector<std::vector<int>> answers; // the picks of each menu in turn; empty: cancel
    // Counts the menus shown, cancelled ones included, and so is also the index of the next
    // answer.
    int shown = 0;
};
// The window procedures are plain functions without a context argument, so they reach the running
// test's record through this pointer. It is set in SetUp and null outside a test.
menu_capture *capture;

// Any fixed number will do as the window, since none of the fakes looks at the one it is handed.
winid fake_create(int) {
    return 7;
}
void fake_win(winid) {}
void fake_end(winid, const char *) {}
// Keeps only the text and the preselection; the identifier and the accelerator letters are
// dropped, so a test cannot check them here.
void fake_add(winid, int, const menu_ident *, char, char, int, const char *text,
              boolean preselected) {
    capture->lines.emplace_back(text);
    capture->preselected.push_back(preselected != 0);
}
// Plays the player's part in a menu: it takes the next entry of answers and hands back one pick
// for each number in it. The pick array comes from calloc and passes to the caller; nothing here
// frees it.
int fake_select(winid, int how, menu_pick **picks) {
    *picks = nullptr;
    // Running out of answers counts as a cancel, which ends a caller that keeps reopening its
    // menu. A menu that allows no picks also uses up its place in answers.
    if (capture->shown >= static_cast<int>(capture->answers.size()) || how == PICK_NONE) {
        capture->shown++;
        return -1;
    }
    const std::vector<int> &want = capture->answers[capture->shown++];
    if (want.empty()) {
        return -1;
    }
    *picks = static_cast<menu_pick *>(std::calloc(want.size(), sizeof(menu_pick)));
    for (size_t i = 0; i < want.size(); i++) {
        (*picks)[i].item.a_int = want[i] + 1;
        (*picks)[i].count = -1;
    }
    return static_cast<int>(want.size());
}
void fake_display(winid, boolean) {}
// The questions asked, answered from the key queue.
std::vector<std::string> questions;
// The allowed answers and the default are ignored, so the queued key reaches the caller raw and a
// test must queue one that makes sense for the question.
char asked_yn(const char *question, const char *, char) {
    questions.emplace_back(question);
    return static_cast<char>(test_support::queued_key());
}
// Matches a part of any question since the list was last cleared, not just the latest one.
bool asked(const std::string &part) {
    for (const std::string &q : questions) {
        if (q.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The spell-casting values of a role.
struct role_values {
    // The first five fields are penalties or bonuses on casting, where a lower number is better: a
    // negative heal or special_bonus helps the caster.
    int base, heal, shield, armor, special, special_bonus;
};
// A caster whose level 1 spells never fail, and a clumsy one.
constexpr role_values wizardly{1, 0, 3, 10, SPE_MAGIC_MISSILE, -4};
// The three roles below share base 10 and differ in one value each, so a difference in chance
// between them comes from that value alone.
constexpr role_values clumsy{10, 0, 0, 9, SPE_LIGHTNING, -4};
// Differs from clumsy in the healing value only, which lifts the chance of the same level 3 spell
// from 20 to 32.
constexpr role_values healing{10, -3, 0, 9, SPE_LIGHTNING, -4};
// Differs from clumsy in the special spell only, so the bonus of -4 applies to force bolt.
constexpr role_values forceful{10, 0, 0, 9, SPE_FORCE_BOLT, -4};

// Writes the global role. Intelligence is the casting attribute for every set of values, which is
// why the tests vary A_INT.
void set_role(const role_values &r) {
    urole.spelbase = r.base;
    urole.spelheal = r.heal;
    urole.spelshld = r.shield;
    urole.spelarmr = r.armor;
    urole.spelstat = A_INT;
    urole.spelspec = r.special;
    urole.spelsbon = r.special_bonus;
}

// Puts scripted menus and questions in place of the window system and sets up a hero for whom
// level 1 spells always succeed, so that a test sees chance only where it asks for it.
class SpellTest : public MagicTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so that the procedures and hero values set below have the
        // last word.
        MagicTest::SetUp();
        windowprocs.win_create_qzwindow = fake_create;
        windowprocs.win_start_menu = fake_win;
        windowprocs.win_destroy_qzwindow = fake_win;
        windowprocs.win_add_menu = fake_add;
        windowprocs.win_end_menu = fake_end;
        windowprocs.win_select_menu = fake_select;
        windowprocs.win_display_qzwindow = fake_display;
        windowprocs.win_yn_function = asked_yn;
        questions.clear();
        capture = &menu_;
        u.attr_base[A_INT] = u.attr_max[A_INT] = 18;
        // Well fed, so that a cast is not refused for hunger; the refusal test lowers this to 10.
        u.nutrition = 900;
        u.energy = u.energy_max = 50;
        // Basic in these skills is enough for reliable level 1 spells but too little for the offer
        // to pay missing energy with hit points. Tests that need another level overwrite it.
        for (int s = 33; s <= 39; s++) {
            u.skills[s].level = skill::basic;
        }
        set_role(wizardly);
        losespells(); // no book being studied
    }
    void TearDown() override {
        // menu_ goes away with the fixture, so the pointer must not outlive it.
        capture = nullptr;
        MagicTest::TearDown();
    }

    // A spellbook in the pack.
    object *book_of(int kind, bool blessed = true) {
        // The curse state and the charges are set by hand after creation, so that the study time
        // and the outcome do not vary. Blessed is the default because a blessed book is studied
        // without the question about its difficulty; tests of that question or of curses pass
        // false.
        object *o = mksobj(kind, false, false);
        o->blessed = blessed;
        o->cursed = 0;
        o->enchantment = 0;
        addinv(o);
        return o;
    }
    // Studies to the end; the number of turns the occupation ran, the last one included.
    int study_to_end(object *bk) {
        // study_book only begins the study; learn does one turn of it for each call and returns
        // zero on the call that finishes. The loop stands in for the game's turns, so a study of 4
        // turns yields 5.
        EXPECT_EQ(study_book(bk), 1);
        int turns = 1;
        while (learn()) {
            turns++;
            // Stops a study that never finishes from hanging the test; the wrong count then fails
            // the caller's check.
            if (turns > 1000) {
                break;
            }
        }
        return turns;
    }
    // Writes a row of the spell list directly, without any study. It leaves the other rows alone,
    // so the caller sees to it that there is no gap before the row, or makes one on purpose.
    static void know(int row, int kind, int32_t retention) {
        spl_book[row].id = static_cast<int16_t>(kind);
        spl_book[row].level = objects[kind].bonus2;
        spl_book[row].retention = retention;
    }

    // The test framework builds a new fixture for each test, so the record starts empty.
    menu_capture menu_;
};

// Before doubling, the delay counts once for levels 1 and 2, twice for level 3 and as often as the
// level for 5 and 6. Level 3 with delay 3 gives 2 x (2 x 3) = 12 turns, and three charges cut that
// to 12 / 3 = 4.
TEST_F(SpellTest, StudyTakesTheBooksLevelTimesItsDelayAndTeachesTheSpell) {
    struct {
        const char *name;
        int kind;
        int charges;
        int turns; // the occupation's calls, the one that finishes included
    } cases[] = {
        {"level 1, delay 2: twice 2", SPE_FORCE_BOLT, 0, 4 + 1},
        {"level 2, delay 3: twice 3", SPE_CREATE_MONSTER, 0, 6 + 1},
        {"level 3, delay 3: twice 2 x 3", SPE_CURE_SICKNESS, 0, 12 + 1},
        {"level 5, delay 7: twice 5 x 7", SPE_MAGIC_MAPPING, 0, 70 + 1},
        {"level 6, delay 8: twice 6 x 8", SPE_ENCHANT_ARMOR, 0, 96 + 1},
        {"a charged level 3 book: a third of twice 2 x 3", SPE_CURE_SICKNESS, 3, 4 + 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list makes each case a first spell: it lands in row 0, starts at 10000 and gets
        // the message of a newly learned spell.
        std::memset(spl_book, 0, sizeof spl_book);
        object *bk = book_of(c.kind);
        bk->enchantment = static_cast<int8_t>(c.charges);
        hero_lines().clear();
        EXPECT_EQ(study_to_end(bk), c.turns);
        EXPECT_EQ(spl_book[0].id, c.kind);
        EXPECT_EQ(spl_book[0].level, objects[c.kind].bonus2);
        EXPECT_EQ(spl_book[0].retention, 10000);
        EXPECT_TRUE(said("ルーン文字を記憶しはじめた"));
        EXPECT_TRUE(said("習得した"));
        // Finishing the study uses up one charge, and a book without charges stays at 0 rather
        // than going negative.
        EXPECT_EQ(bk->enchantment, c.charges ? c.charges - 1 : 0);
        EXPECT_EQ(bk->species, 1); // studied once
        useup(bk);
    }
}

// Study adds 10000 turns of memory while no more than 60000 are left, so 60000 becomes exactly the
// limit of 70000 and 60001 is turned away. A book already studied more than 30 times goes blank
// instead and leaves the memory as it was.
TEST_F(SpellTest, StudyingAKnownSpellRefreshesItByTheRulesOfRetentionAndWear) {
    struct {
        const char *name;
        int32_t retention;
        int studied;
        int32_t retention_after;
        int studied_after;
        bool blank;
        const char *told;
    } cases[] = {
        {"well known: nothing to learn", 60001, 3, 60001, 3, false, "すでに"},
        {"just below: sharpened to the limit", 60000, 3, 70000, 4, false, "研ぎすまされた"},
        {"forgotten: as new", 0, 3, 10000, 4, false, "研ぎすまされた"},
        {"half known: ten thousand more", 5000, 3, 15000, 4, false, "研ぎすまされた"},
        {"studied 30 times: still readable", 5000, 30, 15000, 31, false, "研ぎすまされた"},
        {"studied 31 times: the ink is gone", 5000, 31, 5000, 31, true, "薄すぎて"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(spl_book, 0, sizeof spl_book);
        know(0, SPE_FORCE_BOLT, c.retention);
        object *bk = book_of(SPE_FORCE_BOLT);
        bk->species = c.studied;
        hero_lines().clear();
        // The number of turns is not of interest here, as some of these books end without teaching
        // anything.
        study_to_end(bk);
        EXPECT_TRUE(said(c.told));
        EXPECT_EQ(spl_book[0].retention, c.retention_after);
        EXPECT_EQ(bk->species, c.studied_after);
        EXPECT_EQ(bk->kind, c.blank ? SPE_BLANK_PAPER : SPE_FORCE_BOLT);
        EXPECT_EQ(spl_book[1].id, 0); // never a second row for the same spell
        useup(bk);
    }
}

// Each extra turn is worth 10 turns of memory. The count gives 95 turns on top of the 4 needed, so
// 99 calls go by before the finishing one and 95 x 10 = 950 is added to the usual 10000.
TEST_F(SpellTest, ACountBuysExtraStudyThatIsAddedToTheRefreshedMemory) {
    know(0, SPE_FORCE_BOLT, 5000);
    object *bk = book_of(SPE_FORCE_BOLT);
    multi = 100;
    test_support::queued_keys = {'y'};
    // base time 4 (2 doubled); the count of 100 asks for 101 turns and ends at 95 more
    EXPECT_EQ(study_to_end(bk), 99 + 1);
    EXPECT_TRUE(asked("少なくとも101ターンを消費しますが学びますか？"));
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(spl_book[0].retention, 5000 + 10000 + 950);

    // declined: no study, and the count is gone
    multi = 100;
    test_support::queued_keys = {'n'};
    // The result is 1 even when the hero declines, so only the absence of a book being studied
    // shows that nothing began.
    EXPECT_EQ(study_book(bk), 1);
    EXPECT_EQ(multi, 0);
    EXPECT_EQ(book_being_studied(), nullptr);

    // a count past 300 asks for 300 turns at most
    multi = 5000;
    test_support::queued_keys = {'q'};
    hero_lines().clear();
    EXPECT_EQ(study_book(bk), 1);
    // The list still holds the earlier questions, but those named 101 turns, so a match on 300 can
    // only come from this call.
    EXPECT_TRUE(asked("少なくとも300ターン"));
}

TEST_F(SpellTest, TheSecondSpellIsAddedToTheRepertoireAndABlankBookTeachesNothing) {
    study_to_end(book_of(SPE_FORCE_BOLT));
    hero_lines().clear();
    study_to_end(book_of(SPE_HEALING));
    // The first spell is announced as learned, a later one as added to the repertoire.
    EXPECT_TRUE(said("\"回復の魔法書\"をレパートリーに加えた"));
    EXPECT_EQ(spl_book[1].id, SPE_HEALING);

    object *blank = book_of(SPE_BLANK_PAPER);
    hero_lines().clear();
    // A blank book is dealt with by study_book itself, so learn is not called here.
    EXPECT_EQ(study_book(blank), 1);
    EXPECT_TRUE(said("この魔法書は真っ白だ．"));
    EXPECT_EQ(spl_book[2].id, 0);
}

// With this level 3 book the ability comes out as intelligence less 2. An ability of 8 brings the
// stronger warning, 16 the milder one, and 23 none at all.
TEST_F(SpellTest, AWizardIsWarnedOfADifficultBookAndMayPutItDown) {
    urole.malenum = PM_WIZARD;
    struct {
        int intel;
        const char *question; // nullptr: not asked
    } cases[] = {
        {18, "この魔法書を理解するのは困難だ．続けますか？"},       // ability 16
        {10, "この魔法書を理解するのはとても困難だ．続けますか？"}, // ability 8
        {25, nullptr},                                              // ability 23
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.intel);
        u.attr_base[A_INT] = u.attr_max[A_INT] = static_cast<int8_t>(c.intel);
        // Must not be blessed, or no question would come up for any intelligence.
        object *bk = book_of(SPE_CURE_SICKNESS, false);
        questions.clear();
        test_support::queued_keys = {'n'};
        EXPECT_EQ(study_book(bk), 1);
        if (c.question) {
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions[0], c.question);
            EXPECT_EQ(book_being_studied(), nullptr);
            // Declining has to release the book again, or it would stay marked as in use.
            EXPECT_FALSE(bk->in_use);
        } else {
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(book_being_studied(), bk);
        }
        // The last case does begin a study; it is dropped here before the book is used up.
        losespells();
        useup(bk);
    }
}

// Progress is kept between calls of study_book: of 12 turns 2 are done before the break, so 10
// remain and then the finishing call, 11 in all.
TEST_F(SpellTest, AnInterruptedStudyResumesWithTheSameBookAndNotAfterItIsGone) {
    object *bk = book_of(SPE_CURE_SICKNESS);
    EXPECT_EQ(study_book(bk), 1);
    EXPECT_EQ(learn(), 1);
    EXPECT_EQ(learn(), 1);
    // Clearing the occupation is all that an interruption does to the study; the book and the
    // turns left are remembered elsewhere.
    occupation = nullptr; // interrupted
    hero_lines().clear();
    EXPECT_EQ(study_book(bk), 1);
    EXPECT_TRUE(said("呪文の学習を再開した．"));
    // Starts at 1 to count the finishing call, on which learn returns zero and the loop body is
    // skipped.
    int more = 1;
    while (learn()) {
        more++;
    }
    EXPECT_EQ(more, 12 - 2 + 1);
    EXPECT_EQ(spl_book[0].id, SPE_CURE_SICKNESS);

    // a book that leaves the game is forgotten as the one being studied
    object *other = book_of(SPE_MAGIC_MAPPING);
    EXPECT_EQ(study_book(other), 1);
    EXPECT_EQ(book_being_studied(), other);
    useup(other);
    // A pointer kept to a used-up book would dangle, and the next learn would read through it.
    EXPECT_EQ(book_being_studied(), nullptr);
    EXPECT_EQ(learn(), 0);
}

// The outcome is random, so many books are read and each must show exactly one of the three
// effects. The test does not demand that all three turn up.
TEST_F(SpellTest, ACursedLevelThreeBookOnlyTeleportsAggravatesOrBlinds) {
    u.props[prop::teleport_control].intrinsic = 0;
    for (int i = 0; i < 60; i++) {
        object *bk = book_of(SPE_CURE_SICKNESS, false);
        bk->cursed = 1;
        hero_lines().clear();
        // Blindness from an earlier round would otherwise be counted as this book's doing.
        u.props[prop::blinded].intrinsic = 0;
        // Zero means that the book survives the reading, which is why it can still be used up
        // below.
        EXPECT_EQ(cursed_book(bk), 0);
        bool blinded = u.props[prop::blinded].intrinsic != 0;
        bool teleported = said("ねじられたような感覚");
        bool aggravated = said("脅迫されているような気がした");
        EXPECT_EQ(int(blinded) + int(teleported) + int(aggravated), 1) << i;
        EXPECT_FALSE(said("呪われかけた"));
        useup(bk);
    }
}

// Ageing walks the list up to the first empty row. Row 0 reaches 0 after two of the five turns and
// stays there, while row 3 is not reached because row 2 is empty.
TEST_F(SpellTest, MemoryFadesOneTurnAtATimeAndNeverBelowNothing) {
    know(0, SPE_FORCE_BOLT, 2);
    know(1, SPE_HEALING, 0);
    know(3, SPE_LIGHT, 500); // past an empty row: not in the list
    for (int t = 0; t < 5; t++) {
        age_spells();
    }
    EXPECT_EQ(spl_book[0].retention, 0);
    EXPECT_EQ(spl_book[1].retention, 0);
    EXPECT_EQ(spl_book[3].retention, 500);

    // a row that holds less than nothing stays as it is rather than running on down
    spl_book[0].retention = INT32_MIN;
    age_spells();
    EXPECT_EQ(spl_book[0].retention, INT32_MIN);
}

TEST_F(SpellTest, AmnesiaWhileConfusedTakesTwoToFiveOfFiveSpellsFromTheEnd) {
    const int kinds[] = {SPE_FORCE_BOLT, SPE_HEALING, SPE_LIGHT, SPE_KNOCK, SPE_SLEEP};
    // Both start outside the possible range of 0 to 5, so the first trial replaces them.
    int fewest = 6, most = -1;
    for (int trial = 0; trial < 200; trial++) {
        for (int i = 0; i < 5; i++) {
            know(i, kinds[i], 10000);
        }
        // Confusion is what raises the smallest loss to two.
        u.props[prop::confusion].intrinsic = 10;
        losespells();
        int left = 0;
        while (left < 5 && spl_book[left].id) {
            EXPECT_EQ(spl_book[left].id, kinds[left]);
            left++;
        }
        // The survivors must be the first rows in their old order. The list ends at its first
        // empty row, so a spell behind a gap would be as good as lost.
        for (int i = left; i < 5; i++) {
            EXPECT_EQ(spl_book[i].id, 0) << "a gap in the list";
        }
        int lost = 5 - left;
        fewest = std::min(fewest, lost);
        most = std::max(most, lost);
    }
    EXPECT_EQ(fewest, 2);
    EXPECT_EQ(most, 5);
}

// A level 3 spell at Basic starts from 99 - 53 = 46. The expected values then fit 46 x (20 - p) /
// 15 - p for a penalty p: 10 gives 30 - 10 = 20, and 7, with the healing bonus of -3, gives 39 - 7
// = 32.
TEST_F(SpellTest, TheSuccessChanceFollowsDressSkillLevelAndTheRolesValues) {
    struct {
        const char *name;
        role_values role;
        int intel, xlev, kind, school_level;
        // The comparison in the loop sorts kinds into slots: ROBE is the cloak, LARGE_SHIELD the
        // shield, and anything else counts as body armour.
        std::vector<int> worn; // armour kinds: body armour, a robe as cloak, a shield
        int chance;
    } cases[] = {
        {"level 1 at Basic: 99 + 20, clamped",
         wizardly,
         18,
         1,
         SPE_FORCE_BOLT,
         skill::basic,
         {},
         100},
        {"level 3 at Basic: 99 - isqrt(2900)",
         wizardly,
         18,
         1,
         SPE_CURE_SICKNESS,
         skill::basic,
         {},
         41},
        {"level 7 unskilled at level 1: minus isqrt(22700) = 150",
         wizardly,
         25,
         1,
         SPE_FINGER_OF_DEATH,
         skill::unskilled,
         {},
         0},
        {"level 7 at Expert: difficulty 5",
         wizardly,
         18,
         1,
         SPE_FINGER_OF_DEATH,
         skill::expert,
         {},
         14},
        {"level 7 unskilled at level 30: difficulty 13",
         wizardly,
         25,
         30,
         SPE_FINGER_OF_DEATH,
         skill::unskilled,
         {},
         15},
        {"a clumsy caster: base 10", clumsy, 18, 1, SPE_CURE_SICKNESS, skill::basic, {}, 20},
        {"a robe as cloak takes the armour penalty off",
         clumsy,
         18,
         1,
         SPE_CURE_SICKNESS,
         skill::basic,
         {ROBE},
         41},
        {"plate mail: 10 + 5 + 9 is clamped to 20",
         clumsy,
         18,
         1,
         SPE_FORCE_BOLT,
         skill::basic,
         {PLATE_MAIL},
         0},
        {"the healing school's bonus", healing, 18, 1, SPE_CURE_SICKNESS, skill::basic, {}, 32},
        {"a large shield quarters the chance",
         clumsy,
         18,
         1,
         SPE_FORCE_BOLT,
         skill::basic,
         {LARGE_SHIELD},
         9},
        {"and halves it for the role's special spell",
         forceful,
         18,
         1,
         SPE_FORCE_BOLT,
         skill::basic,
         {LARGE_SHIELD},
         49},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_role(c.role);
        u.attr_base[A_INT] = u.attr_max[A_INT] = static_cast<int8_t>(c.intel);
        u.exp_level = c.xlev;
        u.skills[objects[c.kind].skill].level = static_cast<int8_t>(c.school_level);
        // Takes off what the case before wore. The slots are set directly, without the steps of
        // putting armour on.
        uarm = uarmc = uarms = nullptr;
        for (int k : c.worn) {
            object *o = make(k);
            (k == ROBE ? uarmc : k == LARGE_SHIELD ? uarms : uarm) = o;
        }
        know(0, c.kind, 10000);
        EXPECT_EQ(percent_success(0), c.chance);
    }
}

// The loss is half the cost of 5 for each level, rounded down: 5 / 2 = 2 at level 1 and 35 / 2 =
// 17 at level 7.
TEST_F(SpellTest, AConfusedHeroAlwaysFailsAndLosesHalfTheEnergy) {
    const int kinds[] = {SPE_FORCE_BOLT,      SPE_CREATE_MONSTER, SPE_CURE_SICKNESS,
                         SPE_DETECT_TREASURE, SPE_MAGIC_MAPPING,  SPE_ENCHANT_ARMOR,
                         SPE_FINGER_OF_DEATH};
    u.props[prop::confusion].intrinsic = 20;
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        int level = objects[kind].bonus2;
        for (int i = 0; i < 20; i++) {
            // Memory, energy and food are refilled for each cast, as repeated failures would drain
            // the hero until casts were refused.
            know(0, kind, 20000);
            u.energy = u.energy_max = 50;
            u.nutrition = 900;
            hero_lines().clear();
            EXPECT_EQ(spelleffects(0, false), 1);
            EXPECT_TRUE(said("呪文を正しく唱えることができなかった．"));
            EXPECT_EQ(u.energy, 50 - 5 * level / 2);
            EXPECT_EQ(spl_book[0].retention, 20000); // a failure costs no memory
        }
    }
}

// A successful cast adds 500 turns of memory, capped at 70000: 69800 would become 70300 and is cut
// back. The level 1 spell takes 5 energy, from 12 to 7.
TEST_F(SpellTest, ACastCostsEnergyAndAddsMemoryUpToTheLimit) {
    struct {
        const char *name;
        int32_t retention, after;
        const char *told; // nullptr: nothing about memory
    } cases[] = {
        {"fresh", 20000, 20500, nullptr},
        {"near the limit", 69800, 70000, nullptr},
        {"fading", 1000, 1500, "この呪文に関する記憶が薄れつつある"},
        {"hard to recall", 100, 600, "呪文を思い出すのに苦労した"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        know(0, SPE_FORCE_BOLT, c.retention);
        u.energy = 12;
        hero_lines().clear();
        test_support::queued_keys = {'l'}; // the direction
        EXPECT_EQ(spelleffects(0, false), 1);
        EXPECT_EQ(u.energy, 7);
        EXPECT_EQ(spl_book[0].retention, c.after);
        if (c.told) {
            EXPECT_TRUE(said(c.told));
        }
    }
}

TEST_F(SpellTest, TheSpellsOfPotionsTakeThePotionsEffect) {
    struct {
        int kind;
        int prop;
    } cases[] = {
        {SPE_HASTE_SELF, prop::fast},
        {SPE_LEVITATION, prop::levitation},
        {SPE_INVISIBILITY, prop::invisible},
    };
    // an expert of every school at level 30: no cast fails
    u.exp_level = 30;
    u.attr_base[A_INT] = u.attr_max[A_INT] = 25;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        u.skills[objects[c.kind].skill].level = skill::expert;
        know(0, c.kind, 20000);
        // Stops the test here if a cast could fail, since a random failure would look like a
        // missing effect below.
        ASSERT_EQ(percent_success(0), 100);
        u.energy = u.energy_max = 50;
        // Cleared first, so that a nonzero word afterwards can only come from this cast.
        u.props[c.prop].intrinsic = 0;
        hero_lines().clear();
        EXPECT_EQ(spelleffects(0, false), 1);
        EXPECT_NE(u.props[c.prop].intrinsic, 0u); // for a while, or for good
        EXPECT_FALSE(said("まだこの世界に届かない"));
        // Keeps one spell's effect, such as levitation, from reaching into the next case.
        u.props[c.prop].intrinsic = 0;
    }
}

// Each refusal returns 0 and leaves the energy as it was, whether the cause is a forgotten spell,
// hunger or too little energy.
TEST_F(SpellTest, RefusalsCostNothingAndAForgottenSpellGivesANightmare) {
    know(0, SPE_FORCE_BOLT, 0);
    hero_lines().clear();
    EXPECT_EQ(spelleffects(0, false), 0);
    EXPECT_TRUE(said("この呪文に関する知識はよじれた．"));
    EXPECT_EQ(u.energy, 50);
    // Which of the two strikes is not fixed, so either one will do.
    EXPECT_TRUE(u.props[prop::confusion].intrinsic || u.props[prop::stunned].intrinsic);

    know(0, SPE_FORCE_BOLT, 20000);
    // A confused hero would fail the casts below for another reason than the one under test.
    u.props[prop::confusion].intrinsic = u.props[prop::stunned].intrinsic = 0;
    u.nutrition = 10;
    EXPECT_EQ(spelleffects(0, false), 0);
    EXPECT_TRUE(said("腹が減りすぎて呪文を唱えられない．"));
    u.nutrition = 900;

    u.energy = 4;
    hero_lines().clear();
    EXPECT_EQ(spelleffects(0, false), 0); // Basic: no offer to pay in blood
    EXPECT_TRUE(said("呪文を唱えるだけの十分な魔力を持っていない．"));
    EXPECT_EQ(u.energy, 4);
    EXPECT_EQ(u.hp, 30);
}

TEST_F(SpellTest, ASkilledCasterShortOfEnergyPaysTheRestInHitPoints) {
    // Skill 33 is the one force bolt is cast with; Skilled is what brings the offer that the Basic
    // hero did not get.
    u.skills[33].level = skill::skilled;
    know(0, SPE_FORCE_BOLT, 20000);
    u.energy = 3;
    // The first key accepts paying with hit points, the second gives the direction. The cast needs
    // 5 energy and 3 are there, so 2 hit points make up the rest: 30 - 2 = 28.
    test_support::queued_keys = {'y', 'l'};
    EXPECT_EQ(spelleffects(0, false), 1);
    EXPECT_EQ(u.hp, 28);
    EXPECT_EQ(u.energy, 0);

    // and declining costs nothing
    u.energy = 3;
    test_support::queued_keys = {'n'};
    EXPECT_EQ(spelleffects(0, false), 0);
    EXPECT_EQ(u.energy, 3);
    EXPECT_EQ(u.hp, 28);
}

// The full hunger of 10 is paid at intelligence 14, half of it at 15, a quarter at 16, rounded
// down to 2, and nothing from 17 up.
TEST_F(SpellTest, AWizardsHungerForACastDependsOnIntelligence) {
    urole.malenum = PM_WIZARD;
    struct {
        int intel;
        int hunger; // of a level 1 spell: energy 5, twice that is 10
    } cases[] = {{18, 0}, {17, 0}, {16, 2}, {15, 5}, {14, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.intel);
        u.attr_base[A_INT] = u.attr_max[A_INT] = static_cast<int8_t>(c.intel);
        know(0, SPE_FORCE_BOLT, 20000);
        u.energy = 50;
        u.nutrition = 900;
        u.props[prop::confusion].intrinsic = 5; // a failed cast still pays its hunger
        (void)spelleffects(0, false);
        EXPECT_EQ(u.nutrition, 900 - c.hunger);
    }
}

TEST_F(SpellTest, TheMenuShowsLevelSchoolAndChanceAndSwapsTwoSpells) {
    know(0, SPE_FORCE_BOLT, 20000);
    know(1, SPE_CURE_SICKNESS, 0);
    u.skills[objects[SPE_CURE_SICKNESS].skill].level = skill::basic;
    // The first menu picks the spell to move, the second its new place, and the third is cancelled
    // to leave. So row 0 goes to row 1 and the two change places.
    menu_.answers = {{0}, {1}, {}};
    EXPECT_EQ(dovspell(), 0);
    ASSERT_GE(menu_.lines.size(), 3u);
    EXPECT_NE(menu_.lines[0].find("レベル"), std::string::npos);
    EXPECT_NE(menu_.lines[0].find("成功率"), std::string::npos);
    EXPECT_NE(menu_.lines[1].find("衝撃"), std::string::npos) << menu_.lines[1];
    EXPECT_NE(menu_.lines[1].find(" 1 "), std::string::npos) << menu_.lines[1];
    EXPECT_NE(menu_.lines[1].find("攻撃"), std::string::npos);
    // The text was recorded before the swap, but the chance is worked out after it, when force
    // bolt sits in row 1; hence the argument of 1 for the first spell's line.
    EXPECT_NE(menu_.lines[1].find(std::to_string(percent_success(1)) + "%"), std::string::npos);
    EXPECT_NE(menu_.lines[2].find(" 3*"), std::string::npos) << "a forgotten spell is starred";
    EXPECT_NE(menu_.lines[2].find("治癒"), std::string::npos);
    // the second menu preselects the spell being moved
    ASSERT_GE(menu_.preselected.size(), 6u);
    // Each menu adds a heading and two spells, so rows 3 to 5 belong to the second menu and row 4
    // is its first spell.
    EXPECT_TRUE(menu_.preselected[4]);
    EXPECT_EQ(spl_book[0].id, SPE_CURE_SICKNESS);
    EXPECT_EQ(spl_book[1].id, SPE_FORCE_BOLT);
    EXPECT_EQ(spl_book[1].retention, 20000);

    std::memset(spl_book, 0, sizeof spl_book);
    hero_lines().clear();
    EXPECT_EQ(dovspell(), 0);
    EXPECT_TRUE(said("呪文を知らない．"));
}

// With two spells only a and b are valid. The prompt turns down c and Z and asks again, then takes
// b as index 1; Escape, key 27, gives up with 0.
TEST_F(SpellTest, TheTraditionalPromptTakesLettersAndRefusesOthers) {
    flags.menu_style = MENU_TRADITIONAL;
    know(0, SPE_FORCE_BOLT, 20000);
    know(1, SPE_HEALING, 20000);
    int spell = -1;
    test_support::queued_keys = {'c', 'Z', 'b'};
    EXPECT_EQ(getspell(&spell), 1);
    EXPECT_EQ(spell, 1);
    EXPECT_TRUE(said("そんな呪文は知らない．"));
    test_support::queued_keys = {27};
    EXPECT_EQ(getspell(&spell), 0);
}

// A spell is known by its book's name: the menu row of every spell and the name the study step
// quotes are the name the hero reads on the book once it is identified. That name ends in the
// word for a spellbook, which is how a wish typed in Japanese finds its class.
TEST_F(SpellTest, EverySpellIsNamedAsItsBookReads) {
    u.exp_level = 30; // no book is too difficult to finish
    // Relies on the kinds of spellbook being numbered without a break from the first to the last
    // named here.
    for (int kind = SPE_FORCE_BOLT; kind <= SPE_ACID_STREAM; kind++) {
        SCOPED_TRACE(obj_actual_name(kind));
        // Identified first, because the name would otherwise be the one shown for an unknown book.
        discover_object(kind, true, false);
        object *bk = book_of(kind);
        const std::string shown = xname(bk);
        EXPECT_GT(shown.size(), std::string("魔法書").size());
        // The last place of the word must be exactly its own length before the end, so a name that
        // merely contains it fails.
        EXPECT_EQ(shown.rfind("魔法書"), shown.size() - std::string("魔法書").size()) << shown;
        std::memset(spl_book, 0, sizeof spl_book);
        hero_lines().clear();
        study_to_end(bk);
        EXPECT_TRUE(said("あなたは\"" + shown + "\"を習得した．"));
        ASSERT_EQ(spl_book[0].id, kind);
        menu_ = {};
        menu_.answers = {{}};
        dovspell();
        ASSERT_GE(menu_.lines.size(), 2u);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // row begins with the name.
        EXPECT_EQ(menu_.lines[1].rfind(shown, 0), 0u) << menu_.lines[1];
        useup(bk);
    }
}

} // namespace
