// Writing with a marker (the ink each kind takes, the blessing of the result, the names typed)
// and playing instruments (the drawbridge tune and its clues, the twins of charged kinds), with
// typed text of every length and byte.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/kelmlib.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "magic/magic_fixture.h"
#include "magic/music.h"
#include "magic/write.h"
#include "monsters/mon.h"
#include "support/memory_at_word.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

namespace {

// What the next line typed at a prompt will be, and the prompts asked.
std::string typed_line;
// Both prompt hooks below append to this list, and MarkerTest empties it before each test.
std::vector<std::string> prompts;

// Answers a line prompt with typed_line, which a test sets before the call. A longer text is cut
// as the port would cut it: 300 letters Z arrive as 255 and a terminator.
void fake_getlin(const char *prompt, char *out) {
    prompts.emplace_back(prompt);
    // the port fills at most 255 bytes and a terminator
    std::snprintf(out, 256, "%s", typed_line.c_str());
}
// Answers a question with the next queued key, so a test has to queue its keys in the order in
// which the game will ask.
char asked_yn(const char *question, const char *, char) {
    prompts.emplace_back(question);
    return static_cast<char>(test_support::queued_key());
}
void no_display(winid, boolean) {}

// Lines of text that a player may type: long, cut in the middle of a character, broken
// two-byte codes, control characters.
std::vector<std::string> hostile_lines() {
    std::vector<std::string> lines = {
        "",
        std::string(255, 'a'),
        std::string(300, 'Z'),
        std::string(254, '\xA4'),
        "\xA4",
        "\x8E",
        "\x8F\xA1",
        "\xFF\xFE\xFD",
        "\x01\x02\x03\x7F",
        "\t\t\t",
        "\x1B",
        "scroll of \xA4",
        "scroll of ",
        "of of of of",
        "spellbook " + std::string(240, '\xB0'),
        " armour armour armour",
    };
    // The fixed seed makes the 200 random lines the same in every run, so a failure can be
    // repeated.
    std::mt19937 gen(7);
    for (int i = 0; i < 200; i++) {
        std::string s;
        // Lengths run from 0 to 255, so the longest random line still fits the prompt's buffer
        // uncut.
        int len = static_cast<int>(gen() % 256);
        for (int k = 0; k < len; k++) {
            // The remainder is 0 to 254, and adding 1 gives 1 to 255. A zero byte would end the
            // line early, as it is passed on as a C string.
            char c = static_cast<char>(gen() % 255 + 1);
            s.push_back(c);
        }
        lines.push_back(s);
    }
    return lines;
}

class MarkerTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        // The prompt hooks are set after the base SetUp, so that nothing it installs can replace
        // them.
        windowprocs.win_getlin = fake_getlin;
        windowprocs.win_yn_function = asked_yn;
        windowprocs.win_display_qzwindow = no_display;
        prompts.clear();
    }
    object *carry(int kind, int charges = 0) {
        object *o = mksobj(kind, false, false);
        // The charge count is a signed byte, so a test can ask for at most 127; the highest used
        // here is 120.
        o->enchantment = static_cast<int8_t>(charges);
        o->blessed = o->cursed = 0;
        addinv(o);
        return o;
    }
    // Writes the text on the paper with the pen; the result of dowrite.
    int write(object *pen, object *paper, const std::string &text) {
        // dowrite asks for the paper by its inventory letter and then for the name. Assigning the
        // queue also drops any keys left from an earlier call, and clearing the lines makes said()
        // answer for this writing alone.
        test_support::queued_keys = {paper->letter};
        typed_line = text;
        hero_lines().clear();
        return dowrite(pen);
    }
};

TEST_F(MarkerTest, IdentifyNeedsSevenChargesAndUsesSevenToThirteen) {
    discover_object(SCR_IDENTIFY, true, false);
    // Six charges are one short of the least that this scroll may need, so the pen is refused
    // before any ink or paper is spent, though the call still returns 1.
    object *pen = carry(MAGIC_MARKER, 6);
    object *paper = carry(SCR_BLANK_PAPER);
    EXPECT_EQ(write(pen, paper, "identify"), 1);
    EXPECT_TRUE(said("マーカは乾きすぎておりうまく書けなかった！"));
    EXPECT_EQ(pen->enchantment, 6);
    EXPECT_EQ(carried_count(SCR_BLANK_PAPER), 1);
    EXPECT_EQ(carried_count(SCR_IDENTIFY), 0);

    // The starting values lie outside the possible range, so the first writing replaces both.
    int least = 100, most = 0;
    for (int i = 0; i < 150; i++) {
        // Refilled each time, so 99 minus what is left is the cost of this one writing, and even a
        // cost of 13 cannot run the pen dry.
        pen->enchantment = 99;
        paper = carry(SCR_BLANK_PAPER);
        EXPECT_EQ(write(pen, paper, "identify"), 1);
        int used = 99 - pen->enchantment;
        least = std::min(least, used);
        most = std::max(most, used);
    }
    EXPECT_EQ(least, 7);
    EXPECT_EQ(most, 13);
    EXPECT_EQ(carried_count(SCR_IDENTIFY), 150);
    // The sheet from the refused first try is still there: 1 + 150 carried - 150 written leaves 1.
    EXPECT_EQ(carried_count(SCR_BLANK_PAPER), 1);

    // seven is enough to try; a pen that runs dry halfway loses the scroll
    pen->enchantment = 7;
    int wasted = 0, written = 0;
    for (int i = 0; i < 40; i++) {
        // With seven charges a writing succeeds when its cost comes out at exactly 7. Any cost
        // from 8 to 13 dries the pen, and the scroll is lost; either way no ink is left.
        pen->enchantment = 7;
        paper = carry(SCR_BLANK_PAPER);
        // Counted anew each round, since the 150 scrolls written earlier are still carried and
        // success shows as a rise in the count.
        long before = carried_count(SCR_IDENTIFY);
        write(pen, paper, "identify");
        if (carried_count(SCR_IDENTIFY) > before) {
            written++;
            EXPECT_EQ(pen->enchantment, 0);
        } else {
            wasted++;
            EXPECT_TRUE(said("書いている途中でマーカは乾ききった！"));
            EXPECT_EQ(pen->enchantment, 0);
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_GT(wasted, 0);
}

TEST_F(MarkerTest, ALevelSevenBookNeedsThirtyFiveCharges) {
    discover_object(SPE_FINGER_OF_DEATH, true, false);
    object *pen = carry(MAGIC_MARKER, 34);
    // One blank book serves both writings, because the refused one does not use it up.
    object *blank = carry(SPE_BLANK_PAPER);
    write(pen, blank, "finger of death");
    EXPECT_TRUE(said("乾きすぎて"));
    EXPECT_EQ(pen->enchantment, 34);
    // A hundred charges exceed the highest cost of 69, so the pen cannot run dry and the outcome
    // rests on the writing itself.
    pen->enchantment = 100;
    write(pen, blank, "finger of death");
    int used = 100 - pen->enchantment;
    // Writing a book may fail by chance even with enough ink, so both endings are accepted, each
    // with its own message. Ink is spent in both.
    if (carried_count(SPE_FINGER_OF_DEATH)) {
        // The cost runs from the least needed to one below its double: 35 to 69 here, as it was 7
        // to 13 for the identify scroll.
        EXPECT_GE(used, 35);
        EXPECT_LE(used, 69);
        EXPECT_TRUE(said("魔法書は妙に反りかえり"));
    } else {
        EXPECT_GT(used, 0);
        EXPECT_TRUE(said("魔法書には書ききれなかった"));
    }
}

TEST_F(MarkerTest, TheBlessingOfTheResultComesFromMarkerAndPaper) {
    discover_object(SCR_LIGHT, true, false);
    struct {
        int pen, paper; // 1 blessed, -1 cursed
        // The result has the sign of the two values added: a blessed pen (1) on cursed paper (-1)
        // gives 0, and blessed on blessed gives 2, which is still just blessed.
        int result;
    } cases[] = {{1, -1, 0}, {1, 0, 1}, {0, 0, 0}, {-1, 0, -1}, {1, 1, 1}, {-1, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.pen) + " " + std::to_string(c.paper));
        object *pen = carry(MAGIC_MARKER, 99);
        pen->blessed = c.pen > 0;
        pen->cursed = c.pen < 0;
        object *paper = carry(SCR_BLANK_PAPER);
        paper->blessed = c.paper > 0;
        paper->cursed = c.paper < 0;
        write(pen, paper, "light");
        std::vector<object *> made = carried(SCR_LIGHT);
        // Asserted, because the next lines read made[0].
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->blessed ? 1 : made[0]->cursed ? -1 : 0, c.result);
        // Scroll and pen are used up before the next row, so that the list of light scrolls again
        // holds exactly one.
        useup(made[0]);
        useup(pen);
    }
}

TEST_F(MarkerTest, NamesAreReadWithTheirPrefixesAndTheBritishSpelling) {
    discover_object(SCR_ENCHANT_ARMOR, true, false);
    discover_object(SCR_ENCHANT_WEAPON, true, false);
    object *pen = carry(MAGIC_MARKER, 120);
    const struct {
        const char *text;
        // The reading drops a leading "scroll of" or a bare "of", ignores case and extra spaces,
        // and takes "armour" for "armor". So the second row comes down to "enchant weapon".
        int kind;
    } cases[] = {{"scroll of enchant armour", SCR_ENCHANT_ARMOR},
                 {"  SCROLL   OF  Enchant   Weapon ", SCR_ENCHANT_WEAPON},
                 {"of enchant armor", SCR_ENCHANT_ARMOR}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        long before = carried_count(c.kind);
        // Refilled for each row, so a missing scroll means that the name was misread and not that
        // the ink ran out.
        pen->enchantment = 120;
        write(pen, carry(SCR_BLANK_PAPER), c.text);
        EXPECT_EQ(carried_count(c.kind), before + 1);
    }
}

TEST_F(MarkerTest, RefusalsKeepTheInkAndThePaper) {
    object *pen = carry(MAGIC_MARKER, 50);
    object *paper = carry(SCR_BLANK_PAPER);
    struct {
        const char *text;
        const char *told;
    } cases[] = {
        {"blank paper", "白紙に白紙を書く？！"},
        {"no such thing", "そのような巻物はない！"},
        {"mail of", "そのような巻物はない！"},
    };
    // The same pen and sheet go through every row, which works because a refusal spends neither.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(write(pen, paper, c.text), 1);
        EXPECT_TRUE(said(c.told));
        EXPECT_EQ(pen->enchantment, 50);
        EXPECT_EQ(carried_count(SCR_BLANK_PAPER), 1);
    }
    // A light scroll could not be written here whatever the ink: the paper already has writing on
    // it, and that is what the hero is told.
    object *written = carry(SCR_IDENTIFY);
    EXPECT_EQ(write(pen, written, "light"), 1);
    EXPECT_TRUE(said("巻物は白紙じゃない！"));
    // This name is recognised, unlike "no such thing", but it is refused with a message of its
    // own, and the ink stays at 50.
    object *dead = carry(SPE_BLANK_PAPER);
    EXPECT_EQ(write(pen, dead, "Book of the Dead"), 1);
    EXPECT_TRUE(said("一介の迷宮冒険家にはそれは書けない．"));
    EXPECT_EQ(pen->enchantment, 50);
}

TEST_F(MarkerTest, AnyLineTypedIsReadSafely) {
    object *pen = carry(MAGIC_MARKER, 50);
    object *paper = carry(SCR_BLANK_PAPER);
    object *book = carry(SPE_BLANK_PAPER);
    for (const std::string &line : hostile_lines()) {
        // Each line is tried on a scroll and on a book, since both kinds of prefix occur among the
        // lines. The 216 lines make 432 writings.
        for (object *stock : {paper, book}) {
            EXPECT_EQ(write(pen, stock, line), 1);
            // None of the lines names a real kind, so one pen and two blanks last through the
            // whole loop.
            EXPECT_EQ(pen->enchantment, 50) << "ink spent on a name of nothing";
        }
    }
    EXPECT_EQ(carried_count(SCR_BLANK_PAPER), 1);
    EXPECT_EQ(carried_count(SPE_BLANK_PAPER), 1);
}

// ---- instruments ----------------------------------------------------------------------------

class InstrumentTest : public MarkerTest {
protected:
    void SetUp() override {
        MarkerTest::SetUp();
        std::snprintf(tune, sizeof tune, "%s", "ABCDE");
        // The tune works the bridge just on the castle level, so the level the hero stands on is
        // declared to be the castle.
        dungeon_topology.castle_level = u.level_now;
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                level.cells[x][y].terrain = TER_ROOM;
            }
        }
        // a raised drawbridge east of the hero: its span on the moat, its wall beyond
        level.cells[11][5].terrain = TER_MOAT;
        // The bridge runs east, so its wall is one column past the span, at x 12. Both squares get
        // their terrain before create_drawbridge, which builds on them.
        level.cells[12][5].terrain = TER_VERTICAL_WALL;
        ASSERT_TRUE(create_drawbridge(11, 5, DB_EAST, false));
        horn = carry(TOOLED_HORN);
    }
    // Plays a typed tune (not improvised); the result.
    int play(const std::string &notes) {
        // The 'n' declines to improvise, which leads to the prompt for notes. One key is enough
        // while the tune is not yet known; after that a second question is asked.
        test_support::queued_keys = {'n'};
        typed_line = notes;
        hero_lines().clear();
        return do_play_instrument(horn);
    }
    int knowledge() const {
        // The mask keeps the tune bits and the shift brings them down to a small number: 0 for
        // nothing learned, 1 for knowing that there is a mechanism, 2 for knowing the tune.
        return static_cast<int>((u.events & EVENT_TUNE_KNOWLEDGE) >> 5);
    }
    object *horn = nullptr;
};

TEST_F(InstrumentTest, WrongTunesAreScoredInGearsAndTumblers) {
    struct {
        const char *played;
        int gears, tumblers;
    } cases[] = {
        {"BACDE", 3, 2}, {"AAAAA", 1, 0}, {"ABCDEF", 5, 0}, {"EDCBA", 1, 4},  {"", 0, 0},
        {"GGGGG", 0, 0}, {"ABC", 3, 0},   {"EABCD", 0, 5},  {"ABCDEA", 5, 0}, {"AB", 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.played);
        // Started at -1, so that a score of 0 shows that the function wrote its results.
        int g = -1, t = -1;
        score_tune(c.played, &g, &t);
        EXPECT_EQ(g, c.gears);
        EXPECT_EQ(t, c.tumblers);
    }
}

TEST_F(InstrumentTest, TwoLettersSwappedGiveTheirClueAndTheTuneWorksTheBridge) {
    EXPECT_EQ(play("BACDE"), 1);
    EXPECT_TRUE(said("2の金具がカチっとなり，3の歯車がまわる音を聞いた．"));
    EXPECT_TRUE(said("奇妙な音を出した"));
    EXPECT_EQ(knowledge(), 1);
    EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);

    EXPECT_EQ(play("ABCDE"), 0); // no time
    EXPECT_EQ(level.cells[11][5].terrain, TER_LOWERED_DRAWBRIDGE);
    EXPECT_EQ(knowledge(), 2);

    // now the tune is known and offered: it closes the bridge again
    test_support::queued_keys = {'n', 'y'};
    hero_lines().clear();
    EXPECT_EQ(do_play_instrument(horn), 0);
    EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);
}

TEST_F(InstrumentTest, OtherCluesAndTheirLessons) {
    EXPECT_EQ(play("EDCBA"), 1);
    EXPECT_TRUE(said("4の金具がカチっとなり，1の歯車がまわる音を聞いた．"));
    EXPECT_EQ(play("EABCD"), 1);
    EXPECT_TRUE(said("5の金具がカチっとなる音を聞いた．"));
    EXPECT_EQ(play("AAAAA"), 1);
    EXPECT_TRUE(said("1の歯車が回る音を聞いた．"));
    // Clues with fewer than five gears teach that a mechanism exists, and no more.
    EXPECT_EQ(knowledge(), 1);
    // the whole tune and one more: no match, but five gears teach it
    EXPECT_EQ(play("ABCDEF"), 1);
    EXPECT_TRUE(said("5の歯車が回る音を聞いた．"));
    EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);
    EXPECT_EQ(knowledge(), 2);
}

TEST_F(InstrumentTest, LowerCaseAndHAreReadAsTheNotes) {
    std::snprintf(tune, sizeof tune, "%s", "ABCDB");
    // Spaces at both ends are dropped, the letters become capitals and H is read as B, the note
    // that German calls H. So "  abcdh  " becomes ABCDB and lowers the bridge.
    EXPECT_EQ(play("  abcdh  "), 0);
    EXPECT_EQ(level.cells[11][5].terrain, TER_LOWERED_DRAWBRIDGE);
}

TEST_F(InstrumentTest, AnEmptyTuneOnlyTeachesThatThereIsAMechanism) {
    EXPECT_EQ(play(""), 1);
    EXPECT_TRUE(said("奇妙な音を出した"));
    EXPECT_FALSE(said("金具"));
    EXPECT_FALSE(said("歯車"));
    // A tune without gears or tumblers gives no clue, but the attempt still raises the knowledge
    // to 1.
    EXPECT_EQ(knowledge(), 1);
}

TEST_F(InstrumentTest, TheTuneAwayFromTheBridgeOrOffTheCastleChangesNothing) {
    // The hero now stands 29 columns from the span. At that distance the right tune opens nothing,
    // and a nearly right one gives no clue and no knowledge.
    u.x = 40;
    EXPECT_EQ(play("ABCDE"), 1);
    EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);
    EXPECT_EQ(knowledge(), 0);
    EXPECT_EQ(play("BACDE"), 1);
    EXPECT_FALSE(said("金具"));

    u.x = 10;
    // Back beside the bridge, the hero plays the right tune again. The castle is now said to be
    // another level, which alone is enough to stop it.
    dungeon_topology.castle_level = {0, 20};
    EXPECT_EQ(play("ABCDE"), 1);
    EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);
}

TEST_F(InstrumentTest, ADeafHeroHearsNoClue) {
    // The same tune gives a clue in the test above. Without sound the clue is not told, so nothing
    // is learned from it either.
    flags.sound = 0;
    EXPECT_EQ(play("BACDE"), 1);
    EXPECT_FALSE(said("金具"));
    EXPECT_EQ(knowledge(), 0);
}

TEST_F(InstrumentTest, UnderWaterNothingIsPlayed) {
    u.status_bits |= hero_state::underwater;
    hero_lines().clear();
    EXPECT_EQ(do_play_instrument(horn), 0);
    EXPECT_TRUE(said("水の中では音楽を奏でられない！"));
}

TEST_F(InstrumentTest, AnyLineTypedAsATuneIsReadSafely) {
    for (const std::string &line : hostile_lines()) {
        int r = play(line);
        // Each line has to pass for a wrong tune, however long it is: the call returns 1, the
        // strange sound is made and the bridge stays up.
        EXPECT_EQ(r, 1);
        EXPECT_TRUE(said("奇妙な音を出した"));
        EXPECT_EQ(level.cells[11][5].terrain, TER_RAISED_DRAWBRIDGE);
    }
}

TEST_F(InstrumentTest, ChargedKindsThatCannotWorkPlayAsTheirTwins) {
    // a magic harp out of charges plays as a wooden harp and spends nothing
    object *harp = carry(MAGIC_HARP, 0);
    // The 'y' chooses to improvise, which is the way to an instrument's own effect, so no notes
    // are asked for.
    test_support::queued_keys = {'y'};
    hero_lines().clear();
    EXPECT_EQ(do_play_instrument(harp), 2);
    // The wooden harp may answer with either message, so both are accepted.
    EXPECT_TRUE(said("ポローンという音を出した") || said("軽快な音楽を奏でた"));
    EXPECT_EQ(harp->enchantment, 0);

    // a confused hero's charged flute is a wooden flute that fails, and keeps its charge
    object *flute = carry(MAGIC_FLUTE, 5);
    // The flute has charges this time, so it is the confusion that keeps its magic from working.
    u.props[prop::confusion].intrinsic = 10;
    test_support::queued_keys = {'y'};
    hero_lines().clear();
    EXPECT_EQ(do_play_instrument(flute), 2);
    EXPECT_TRUE(said("あなたが奏でたものは音楽とはとても呼べない．．．"));
    EXPECT_TRUE(said("吹いた"));
    EXPECT_EQ(flute->enchantment, 5);

    // working, it spends one
    u.props[prop::confusion].intrinsic = 0;
    test_support::queued_keys = {'y'};
    hero_lines().clear();
    EXPECT_EQ(do_play_instrument(flute), 2);
    EXPECT_TRUE(said("柔らかい音色を奏でた．"));
    EXPECT_EQ(flute->enchantment, 4);
}

// The magic harp tames every monster within its reach, each tamed one's record replaced as it
// goes: the walk over the level's monsters goes on past them (the sanitizer build catches a
// reading of a replaced record).
TEST_F(InstrumentTest, TheMagicHarpTamesEveryMonsterWithinItsReach) {
    u.exp_level = 4; // a reach of squared distance 2: the eight squares around the hero
    std::vector<monster *> near;
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            // The hero's own square and the bridge's span are passed over, which leaves 8 - 1 = 7
            // places for newts.
            if ((x != u.x || y != u.y) && level.cells[x][y].terrain == TER_ROOM) {
                monster *m = makemon(&mons[PM_NEWT], x, y, creation_flag::no_inventory);
                ASSERT_NE(m, nullptr);
                near.push_back(m);
            }
        }
    }
    // Three columns away is a squared distance of 9, well beyond the reach of 2.
    monster *far = makemon(&mons[PM_NEWT], u.x + 3, u.y, creation_flag::no_inventory);
    ASSERT_NE(far, nullptr);
    ASSERT_EQ(near.size(), 7u); // the drawbridge's span holds none
    object *harp = carry(MAGIC_HARP, 5);
    test_support::queued_keys = {'y'};
    EXPECT_EQ(do_play_instrument(harp), 2);
    EXPECT_EQ(harp->enchantment, 4);
    int tame = 0;
    // Taming replaces a monster's record, so the pointers in `near` may be stale by now and must
    // not be followed. The tamed ones are found again through the level's list.
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->tameness) {
            tame++;
            EXPECT_LE(dist2(u.x, u.y, m->x, m->y), 2);
        }
    }
    EXPECT_EQ(tame, 7);
    // The far newt was not tamed, so its record was not replaced and the old pointer can still be
    // compared and read.
    EXPECT_EQ(m_at(u.x + 3, u.y), far);
    EXPECT_EQ(far->tameness, 0);
}

TEST_F(InstrumentTest, TheBugleRousesSoldiersAndTheHornScaresTheNear) {
    monster *soldier = makemon(&mons[PM_SOLDIER], 14, 5, creation_flag::no_inventory);
    ASSERT_NE(soldier, nullptr);
    // Both marks are set by hand, so that finding them cleared shows that the bugle woke the
    // soldier and turned him hostile.
    soldier->peaceful = 1;
    soldier->asleep = 1;
    object *bugle = carry(BUGLE);
    test_support::queued_keys = {'y'};
    EXPECT_EQ(do_play_instrument(bugle), 2);
    EXPECT_FALSE(soldier->peaceful);
    EXPECT_FALSE(soldier->asleep);
}

} // namespace

namespace {

// Plays the drum of earthquake until the floor opens under the hero (at level 1 each square of
// the five by five opens one time in 13); false when it never did.
bool quake_until_the_floor_opens(object *drum) {
    // At one chance in 13, three hundred plays without an opening are next to impossible:
    // (12/13)^300 is about 4 in 10^11.
    for (int i = 0; i < 300; i++) {
        // A trap already under the hero would be taken for one that the quake opened, so it is
        // removed first.
        if (trap *t = t_at(u.x, u.y)) {
            deltrap(t);
        }
        // Refilled before every play, so the drum never runs out. When the function returns, the
        // drum is at 4.
        drum->enchantment = 5;
        test_support::queued_keys = {'y'};
        // Cleared each time, so the caller's said() looks at the play that opened the floor.
        hero_lines().clear();
        EXPECT_EQ(do_play_instrument(drum), 2);
        if (t_at(u.x, u.y)) {
            return true;
        }
    }
    return false;
}

TEST_F(InstrumentTest, TheEarthquakeOpensAChasmThatAGroundedHeroFallsIn) {
    // Column 40 keeps the quake away from the drawbridge squares at 11 and 12.
    u.x = 40;
    object *drum = carry(DRUM_OF_EARTHQUAKE, 5);
    ASSERT_TRUE(quake_until_the_floor_opens(drum));
    EXPECT_TRUE(said("あなたの回りの迷宮が揺れた！"));
    EXPECT_TRUE(said("地割れに落ちた！"));
    EXPECT_EQ(u.trap_kind, static_cast<uint32_t>(UTRAP_PIT));
    EXPECT_GE(u.trap_time, 2u);
    EXPECT_LE(u.trap_time, 7u);
    // The hero starts with 30 hit points, so any lower number means that the fall hurt.
    EXPECT_LT(u.hp, 30);
    EXPECT_EQ(drum->enchantment, 4); // one charge a play
    // nothing opens farther than twice the force from the hero
    for (trap *t = ftrap; t; t = t->next) {
        EXPECT_LE(std::abs(t->tx - u.x), 2);
        EXPECT_LE(std::abs(t->ty - u.y), 2);
    }
}

TEST_F(InstrumentTest, AMonsterFallingIntoTheChasmInSightHasThePitRememberedUnderItByItsWord) {
    u.x = 40;
    // Remembered squares are what this test reads, so the level must allow the hero to keep them.
    level.flags.hero_memory = 1;
    // a lit floor: the fall is seen, and told
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            level.cells[x][y].lit = 1;
        }
    }
    // Terrain and light were written straight into the cells, so the vision data is rebuilt before
    // the quake. Otherwise the soldier's fall might not count as seen.
    vision_reset();
    vision_recalc(0);
    const int fall_x = u.x + 1, fall_y = u.y;
    monster *soldier = makemon(&mons[PM_SOLDIER], fall_x, fall_y, creation_flag::no_inventory);
    ASSERT_NE(soldier, nullptr);
    soldier->hp = soldier->hp_max = 100; // it lives through the fall
    object *drum = carry(DRUM_OF_EARTHQUAKE, 5);
    // The watch is set before the first play because it takes the remembered square at the moment
    // the message appears. The last text leaves out the hero's own fall, whose message contains
    // the same words.
    test_support::watch_memory_at_word(fall_x, fall_y, "は地割れに落ちた", "あなたは");
    for (int i = 0; i < 300 && !t_at(fall_x, fall_y); i++) {
        // The hero's square may open before the soldier's does. That pit is removed before the
        // next play, so the hero's square is clear again.
        if (trap *t = t_at(u.x, u.y)) {
            deltrap(t);
        }
        drum->enchantment = 5;
        test_support::queued_keys = {'y'};
        EXPECT_EQ(do_play_instrument(drum), 2);
    }
    ASSERT_NE(t_at(fall_x, fall_y), nullptr);
    EXPECT_TRUE(soldier->trapped);
    // Checked as it was when the message came, not as it is now: the pit has to be in the hero's
    // memory before the player reads of the fall.
    EXPECT_EQ(test_support::watched_memory().trap, int(PIT))
        << "the word waited with the pit unremembered";
}

TEST_F(InstrumentTest, AFloatingHeroStaysAboveTheChasm) {
    u.x = 40;
    u.props[prop::levitation].intrinsic = 100;
    object *drum = carry(DRUM_OF_EARTHQUAKE, 5);
    // The chasm does open under the hero, so the unchanged hit points and the zero trap time come
    // from the levitation and not from a quake that missed.
    ASSERT_TRUE(quake_until_the_floor_opens(drum));
    EXPECT_TRUE(said("地割れが足元に開いた！"));
    EXPECT_TRUE(said("落ちなかった！"));
    EXPECT_EQ(u.trap_time, 0u);
    EXPECT_EQ(u.hp, 30);
}

} // namespace
