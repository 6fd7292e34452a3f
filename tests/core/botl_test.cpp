// The status lines: rank titles, the name and strength texts, the second line with its
// conditions, shortening for a narrow window, and what reaches the status window.
#include <set>

#include "display/drawing.h"
#include "support/seen.h"
#include "tests/core/hero_fixture.h"

namespace {

// One line sent to the status window, with the row the cursor was on when the text arrived.
struct status_write {
    int row;
    std::string text;
};
std::vector<status_write> status_writes;
// The row last set by catch_curs, or -1 before the first call. The window calls are plain function
// pointers without a context argument, so the two catchers share their state here.
int status_row = -1;

void catch_curs(winid w, int x, int y) {
    // The row is noted only for a move to column 1 of the status window, which is where a status
    // line starts.
    if (w == WIN_STATUS && x == 1) {
        status_row = y;
    }
}

void catch_putstr(winid w, int attr, const char *text) {
    // Text for other windows or with an attribute is dropped. The cursor call has to come first,
    // because the text itself carries no row.
    if (w == WIN_STATUS && attr == 0) {
        status_writes.push_back({status_row, text});
    }
}

// Sends the status window's output into status_writes and sets up a level 1 Valkyrie with fixed
// numbers, so whole lines can be compared as text.
class Botl : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The whole table is copied before two of its entries are replaced, and TearDown puts it
        // back for the tests that follow.
        saved_procs = windowprocs;
        windowprocs.win_curs = catch_curs;
        windowprocs.win_putstr = catch_putstr;
        saved_status = WIN_STATUS;
        // The catchers compare against this id, so it has to be set before anything is drawn.
        WIN_STATUS = 2;
        status_writes.clear();
        status_row = -1;
        oc_syms[COIN_CLASS] = '$';
        choose(R_VALKYRIE, RACE_HUMAN, GEND_FEMALE, ALIGN_NEUTRAL);
        u.species_now = u.species_natural = urole.malenum;
        youmonst.form = &mons[u.species_now];
        u.exp_level = 1;
        u.hp = u.hp_max = 14;
        u.energy = u.energy_max = 1;
        u.ac = 6;
        // State 1 is the normal one and prints no word. State 0 would print the word for a full
        // stomach.
        u.hunger_state = 1;
        u.align_type = 0;
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 10;
        }
        std::snprintf(plname, sizeof plname, "%s", "Brynja");
        // The padding of the first line depends on the titles of the chosen role, so this has to
        // run after choose.
        max_rank_sz();
        bot2_abbrev = 0;
    }
    void TearDown() override {
        // The raw handler is global too. If it stayed set, later tests would get no status lines.
        bot_set_handler(nullptr);
        windowprocs = saved_procs;
        WIN_STATUS = saved_status;
        HeroTest::TearDown();
    }

    // Builds the second line at a given step of shortening, from 0 for the full line to 4 for the
    // shortest. The step is a global that bot2str reads, so it is put back to 0 afterwards.
    static std::string line2(int level) {
        char buf[BOTLSZ];
        bot2_abbrev = level;
        bot2str(buf);
        bot2_abbrev = 0;
        return buf;
    }

    window_procs saved_procs;
    winid saved_status = -1;
};

testing::AssertionResult has(const std::string &s, const std::string &part) {
    return test_support::holds(s, part);
}

TEST_F(Botl, RankIndexFollowsTheFormula) {
    // Levels 1 and 2 are rank 0, 3 to 29 follow (level + 2) / 4, and 30 and above are rank 8. For
    // example, 5 gives 7 / 4 = 1 and 6 gives 8 / 4 = 2.
    const int cases[][2] = {{1, 0},  {2, 0},  {3, 1},  {5, 1},  {6, 2}, {9, 2},
                            {10, 3}, {26, 7}, {29, 7}, {30, 8}, {31, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(xlev_to_rank(c[0]), c[1]);
    }
}

TEST_F(Botl, EveryRoleGivesItsTitleAndTheLastOneAtLevelThirty) {
    for (int r = 0; r < NUM_ROLES; r++) {
        const role_record &role = roles[r];
        SCOPED_TRACE(role.name.m);
        for (int level : {1, 2, 3, 14, 30}) {
            const role_name &rank = role.rank[xlev_to_rank(level)];
            ASSERT_NE(rank.m, nullptr);
            EXPECT_STREQ(rank_of(level, role.malenum, false), rank.m);
            // a rank without a female title shows the male one to a heroine
            EXPECT_STREQ(rank_of(level, role.malenum, true), rank.f ? rank.f : rank.m);
            // A negative number means the role has no separate female species. Where there is one,
            // the flag and not the species picks the title, so false still gives the male form.
            if (role.femalenum >= 0) {
                EXPECT_STREQ(rank_of(level, role.femalenum, false), rank.m);
            }
        }
        EXPECT_STREQ(rank_of(30, role.malenum, false), role.rank[8].m);
    }
}

TEST_F(Botl, ASpeciesOfNoRoleUsesTheHerosRole) {
    EXPECT_STREQ(rank_of(3, PM_JACKAL, false), urole.rank[1].m);
}

TEST_F(Botl, TitlesNameTheirRole) {
    for (int r = 0; r < NUM_ROLES; r++) {
        for (int j = 0; j < NUM_RANKS; j++) {
            for (const char *title : {roles[r].rank[j].m, roles[r].rank[j].f}) {
                if (!title) {
                    continue;
                }
                SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(j));
                // A name follows the title, so the lookup has to match a beginning and report how
                // many bytes of the text the title takes.
                std::string text = std::string(title) + "のブリュンヒルド";
                int rank = -1, length = -1;
                int species = title_to_mon(text.c_str(), &rank, &length);
                ASSERT_GE(species, 0);
                // the first role in table order whose title begins the text
                bool found = false;
                for (int k = 0; k < NUM_ROLES && !found; k++) {
                    // Some titles can match more than one entry, so the test does not insist on
                    // role r. It accepts the species that came back if that role has a title at
                    // the returned rank with the returned length that starts the text.
                    if (roles[k].malenum != species && roles[k].femalenum != species) {
                        continue;
                    }
                    for (const char *t : {roles[k].rank[rank].m, roles[k].rank[rank].f}) {
                        found |= t && static_cast<int>(std::strlen(t)) == length &&
                                 text.compare(0, length, t) == 0;
                    }
                }
                EXPECT_TRUE(found);
            }
        }
    }
    // Both result pointers may be null when only the species is wanted, and -1 says that no title
    // matched.
    EXPECT_TEXT_EQ(title_to_mon("ただの旅人", nullptr, nullptr), -1);
}

TEST_F(Botl, StrengthText) {
    const std::pair<int, const char *> cases[] = {{3, "3"},       {18, "18"},     {19, "18/01"},
                                                  {117, "18/99"}, {118, "18/**"}, {119, "19"},
                                                  {125, "25"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        u.attr_base[A_STR] = static_cast<int8_t>(c.first);
        EXPECT_STREQ(botl_strength(), c.second);
    }
}

TEST_F(Botl, TheNameIsCutAtTenBytesAndNeverThroughACharacter) {
    // The heroine's title is expected after the name, with the male one as a fallback for ranks
    // that have no female form.
    const std::string title = urole.rank[0].f ? urole.rank[0].f : urole.rank[0].m;
    const std::pair<const char *, std::string> cases[] = {
        {"brynjolfurx", "Brynjolfur "},   // 11 bytes: the first 10, capitalised
        {"abcdefghijkl", "Abcdefghij "},  // 12 bytes
        {"ABCDEFGHI漢字", "ABCDEFGHI_ "}, // byte 9 would start a character
        {"ABCDEFGH漢字", "ABCDEFGH漢 "},  // the character ends at byte 9
        {"ゆき", "ゆき "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        std::snprintf(plname, sizeof plname, "%s", c.first);
        // Name, one space and title make up the whole text, so a cut at the wrong byte shows up as
        // a plain mismatch.
        EXPECT_EQ(botl_player(), c.second + title);
    }
}

TEST_F(Botl, APolymorphedHeroShowsTheFormsName) {
    u.species_now = PM_JACKAL;
    youmonst.form = &mons[PM_JACKAL];
    std::string text = botl_player();
    EXPECT_EQ(text.rfind("Brynja ", 0), 0u);
    // The form's name takes the place of the rank title, and the length check makes sure that
    // something does follow the name.
    EXPECT_FALSE(has(text, urole.rank[0].m));
    EXPECT_GT(text.size(), std::strlen("Brynja "));
}

TEST_F(Botl, SecondLineFields) {
    u.gold = 123;
    u.level_now = {0, 3};
    u.experience = 17;
    flags.showexp = 1;
    flags.time = 1;
    moves = 456;
    std::string l = line2(0);
    // rfind with position 0 tests the start of the line, which fixes the order and spacing of
    // these fields.
    EXPECT_TEXT_EQ(l.rfind("地下:3  $:123 体:14(14) 魔:1(1) 鎧:6 ", 0), 0u) << l;
    EXPECT_TRUE(has(l, " 経験:1/17")) << l;
    EXPECT_TRUE(has(l, " 歩:456 ")) << l;
    // Without showexp the level stays but the slash and the points go.
    flags.showexp = 0;
    EXPECT_TRUE(has(line2(0), " 経験:1")) << "level only";
    EXPECT_FALSE(has(line2(0), " 経験:1/"));
}

TEST_F(Botl, NegativeHitPointsShowAsZero) {
    u.hp = -7;
    EXPECT_TRUE(has(line2(0), "体:0(14)"));
    // While polymorphed the line takes hit points from poly_hp, also held at 0, and shows the
    // form's level as HD.
    u.species_now = PM_JACKAL;
    youmonst.form = &mons[PM_JACKAL];
    u.poly_hp = -1;
    u.poly_hp_max = 3;
    std::string l = line2(0);
    EXPECT_TRUE(has(l, "体:0(3)")) << l;
    EXPECT_TRUE(has(l, " HD:" + std::to_string(mons[PM_JACKAL].mlevel))) << l;
}

TEST_F(Botl, HungerWordsAndTheirAbbreviations) {
    struct hunger_case {
        unsigned state;
        const char *full;
        const char *brief;
    };
    // The full words are padded to eight bytes, and the brief ones are a single character. Step 1
    // still uses the full words, step 2 the brief ones.
    const hunger_case cases[] = {
        {0, " 満腹    ", " 満"}, {2, " ぺこぺこ", " 空"}, {3, " 衰弱    ", " 衰"},
        {4, " ふらふら", " 飢"}, {5, " 卒倒    ", " 暈"}, {6, " 餓死    ", " 餓"},
    };
    for (const hunger_case &c : cases) {
        SCOPED_TRACE(c.state);
        u.hunger_state = c.state;
        EXPECT_TRUE(has(line2(1), c.full));
        EXPECT_TRUE(has(line2(2), c.brief));
    }
    u.hunger_state = 1;
    std::string l = line2(0);
    EXPECT_FALSE(has(l, "        ")) << "not hungry shows nothing, not eight blanks";
    // Nothing may trail the line either, so the blank before an omitted word has to go with it.
    EXPECT_NE(l.back(), ' ');
}

TEST_F(Botl, ConditionsInTheirOrder) {
    u.props[prop::confusion].intrinsic = 5;
    u.props[prop::stunned].intrinsic = 2;
    // Any source counts: this one comes from worn boots, the others from timeouts.
    u.props[prop::levitation].extrinsic = WORN_BOOTS;
    u.props[prop::sick].intrinsic = 10;
    // The value 3 sets both kinds of sickness, which is why food poisoning and illness both appear
    // from one property.
    u.sick_kind = 3;
    u.props[prop::hallucination].intrinsic = 9;
    u.props[prop::slimed].intrinsic = 4;
    u.props[prop::blinded].intrinsic = 3;
    std::string l = line2(1);
    // The order is that of the display and not the order in which the properties were set above.
    EXPECT_TRUE(has(l, " 浮遊 混乱 食毒 病気 盲目 眩暈 幻覚 溶解")) << l;
    EXPECT_TRUE(has(line2(2), " 浮 乱 毒 病 盲 眩 幻 溶"));
    // Resistance hides the word even though the hallucination timeout is still running.
    u.props[prop::hallucination_resistance].extrinsic = WORN_AMULET;
    EXPECT_FALSE(has(line2(1), "幻覚"));
}

TEST_F(Botl, TheOverworldsEyesCancelBlindness) {
    u.props[prop::blinded].intrinsic = 3;
    object *lenses = make(LENSES);
    // Number 58 makes these lenses the artifact that sees through blindness. The timeout stays at
    // 3, so the word returns as soon as the number is cleared.
    lenses->artifact = 58;
    ublindf = lenses;
    EXPECT_FALSE(has(line2(1), "盲目"));
    lenses->artifact = 0;
    EXPECT_TRUE(has(line2(1), "盲目"));
    u.props[prop::blinded].intrinsic = 0;
    EXPECT_FALSE(has(line2(1), "盲目")) << "lenses do not blind";
    // A blindfold blinds by being worn, with no timeout at all.
    ublindf = make(BLINDFOLD);
    EXPECT_TRUE(has(line2(1), "盲目"));
    ublindf = nullptr;
}

TEST_F(Botl, ANarrowWindowShortensStepByStepThenCuts) {
    u.gold = 1234;
    u.level_now = {0, 4};
    u.hunger_state = 2;
    u.props[prop::confusion].intrinsic = 5;
    u.experience = 30;
    flags.showexp = 1;
    flags.time = 1;
    moves = 789;
    const std::string full = line2(0);
    // Each step keeps the cuts before it: 1 drops the gold, 2 shortens the condition words, 3
    // drops experience points and turns, and 4 drops the dungeon level.
    const std::string no_gold = line2(1), brief = line2(2), lean = line2(3), bare = line2(4);
    EXPECT_TRUE(has(full, "$:1234"));
    EXPECT_FALSE(has(no_gold, "$:"));
    EXPECT_TRUE(has(no_gold, " ぺこぺこ 混乱"));
    EXPECT_TRUE(has(brief, " 空 乱"));
    EXPECT_TRUE(has(brief, "経験:1/30"));
    EXPECT_FALSE(has(lean, "経験:1/"));
    EXPECT_FALSE(has(lean, "歩:"));
    EXPECT_TRUE(has(lean, "地下:4"));
    EXPECT_FALSE(has(bare, "地下:"));

    struct width_case {
        size_t width;
        // Refers to the strings built above, which outlive the table.
        const std::string &expected;
    };
    // Shortening begins at step 1, so the gold goes even when the full line would fit. A width
    // equal to the length is enough, and one byte less moves on to the next step.
    const width_case cases[] = {
        {full.size() + 5, no_gold}, {no_gold.size(), no_gold}, {no_gold.size() - 1, brief},
        {brief.size() - 1, lean},   {lean.size() - 1, bare},
    };
    for (const width_case &c : cases) {
        SCOPED_TRACE(c.width);
        // The passed text does not show up in the result: the line is built again from the hero's
        // state.
        EXPECT_EQ(shorten_bot2("ignored", static_cast<int>(c.width)), c.expected);
        EXPECT_EQ(bot2_abbrev, 0);
    }
    // the last resort cut drops a two-byte character whole
    EXPECT_TEXT_EQ(std::string(shorten_bot2("", 3)), "体:");
    // The first character needs two bytes, so a width of 1 leaves nothing.
    EXPECT_EQ(std::string(shorten_bot2("", 1)), "");
    ASSERT_TEXT_EQ(bare.substr(bare.size() - 3), " 乱");
    // One byte less than the shortest line would split its last character. Both bytes go, and the
    // result is two shorter than the line, not one.
    EXPECT_EQ(std::string(shorten_bot2("", static_cast<int>(bare.size()) - 1)),
              bare.substr(0, bare.size() - 2));
}

TEST_F(Botl, LevelDescriptions) {
    char buf[BOTLSZ];
    u.level_now = {0, 7};
    // The result is 0 for an ordinary numbered level and 1 for the places that have a name of
    // their own.
    EXPECT_EQ(describe_level(buf, false), 0);
    EXPECT_TEXT_EQ(buf, "地下:7  ");
    EXPECT_EQ(describe_level(buf, true), 0);
    EXPECT_TRUE(has(buf, "(7階) "));
    u.level_now = {8, 2};
    EXPECT_EQ(describe_level(buf, false), 1);
    EXPECT_TEXT_EQ(buf, "故郷 2 ");
    // The last dungeon shows its name without a level number, while the one before it keeps the
    // number.
    u.level_now = {9, 2};
    EXPECT_EQ(describe_level(buf, false), 1);
    EXPECT_TEXT_EQ(buf, "天上界 ");
}

TEST_F(Botl, BothLinesGoToTheStatusWindow) {
    u.attr_base[A_STR] = 118;
    u.attr_base[A_DEX] = 15;
    u.attr_base[A_CHA] = 7;
    flags.status_dirty = 1;
    flags.status_full_redraw = 1;
    bot();
    ASSERT_EQ(status_writes.size(), 2u);
    EXPECT_EQ(status_writes[0].row, 0);
    EXPECT_EQ(status_writes[1].row, 1);
    const std::string &l1 = status_writes[0].text;
    std::string head = botl_player();
    EXPECT_EQ(l1.rfind(head + "  ", 0), 0u) << l1;
    size_t strength = l1.find("強:18/** 早:15 耐:10 知:10 賢:10 魅:7 中立");
    ASSERT_NE(strength, std::string::npos) << l1;
    // The attributes start in a fixed column, mrank_sz + 15, so the line does not jump when the
    // title changes. A head too long for that pushes them right and keeps two spaces.
    EXPECT_EQ(strength, std::max<size_t>(head.size() + 2, mrank_sz + 15));
    EXPECT_TRUE(has(status_writes[1].text, "体:14(14)"));
    // Both request flags are cleared once the lines are out, otherwise every later call would draw
    // again.
    EXPECT_FALSE(flags.status_dirty);
    EXPECT_FALSE(flags.status_full_redraw);
}

TEST_F(Botl, AlignmentWords) {
    const std::pair<int, const char *> cases[] = {{-1, "混沌"}, {0, "中立"}, {1, "秩序"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        status_writes.clear();
        u.align_type = static_cast<int8_t>(c.first);
        bot();
        ASSERT_FALSE(status_writes.empty());
        const std::string &l1 = status_writes[0].text;
        // The alignment has to be the very end of the line, with no blanks after it.
        EXPECT_EQ(l1.substr(l1.size() - std::strlen(c.second)), c.second);
    }
}

TEST_F(Botl, NothingIsDrawnBeforeTheHeroHasAForm) {
    youmonst.form = nullptr;
    flags.status_dirty = 1;
    bot();
    EXPECT_TRUE(status_writes.empty());
    // The request stays pending, so the lines are drawn once the hero has a form.
    EXPECT_TRUE(flags.status_dirty);
}

TEST_F(Botl, TheLongestTitleSetsThePadding) {
    max_rank_sz();
    size_t longest = 0;
    for (const role_name &r : urole.rank) {
        for (const char *t : {r.m, r.f}) {
            // Lengths are counted in bytes, and a missing female title counts as 0.
            longest = std::max(longest, t ? std::strlen(t) : 0);
        }
    }
    EXPECT_EQ(mrank_sz, static_cast<int>(longest));
}

std::vector<std::string> raw_seen;
// 1 after a call with field names, 0 after one with values, and -1 before any call.
int raw_names_flag = -1;

void raw_receiver(int names, int count, const char **fields, const char **last) {
    raw_names_flag = names;
    raw_seen.assign(fields, fields + count);
    // The last argument points at the final field itself and not one past it.
    EXPECT_EQ(last, fields + count - 1);
}

TEST_F(Botl, ARawReceiverGetsNamesThenValues) {
    raw_seen.clear();
    flags.status_dirty = 0;
    // Setting the handler sends the field names at once and marks the status dirty, so that values
    // follow at the next update.
    bot_set_handler(raw_receiver);
    EXPECT_TRUE(flags.status_dirty);
    ASSERT_FALSE(raw_seen.empty());
    EXPECT_EQ(raw_names_flag, 1);
    EXPECT_EQ(raw_seen.front(), "player");
    EXPECT_EQ(raw_seen.back(), "flags");
    EXPECT_EQ(raw_seen[8], "dlevel");

    u.props[prop::confusion].intrinsic = 3;
    u.hp = -2;
    u.attr_base[A_STR] = 118;
    bot();
    EXPECT_TRUE(status_writes.empty()) << "the two lines are not written";
    EXPECT_EQ(raw_names_flag, 0);
    EXPECT_EQ(raw_seen[1], "18/**");
    EXPECT_EQ(raw_seen[7], "Neutral");
    // Raw values follow the same rules as the drawn lines: strength as text and hit points not
    // below 0.
    EXPECT_EQ(raw_seen[10], "0");
    // Conditions are packed into one number, and confusion alone gives 2.
    EXPECT_EQ(raw_seen.back(), "2");
    // The level text normally ends in blanks, which are trimmed for a raw receiver.
    EXPECT_NE(raw_seen[8].back(), ' ');
}

} // namespace

namespace {

class BotlWere : public Botl {};

TEST_F(BotlWere, TheHerosOwnWereFormShowsTheHerosLevelAsHitDice) {
    // The hero counts as being in their own were form when this species matches the current one.
    // HD then shows the hero's level of 11 and not the level of the species.
    u.were_species = PM_WEREWOLF_ANIMAL;
    u.species_now = PM_WEREWOLF_ANIMAL;
    youmonst.form = &mons[PM_WEREWOLF_ANIMAL];
    u.exp_level = 11;
    u.poly_hp = u.poly_hp_max = 20;
    std::string l = line2(0);
    EXPECT_TRUE(has(l, " HD:11")) << l;
    EXPECT_FALSE(has(l, "経験"));
}

} // namespace
