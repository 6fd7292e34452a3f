// Monster talk and the fortune-teller: voices by sound kind, #chat's refusals, begging and
// distress; her account, pack, games and pawning.
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

#include "monsters/monster_fixture.h"

#include "core/cmd.h"
#include "core/kelmlib.h"
#include "display/do_name.h"
#include "dungeon/objects.h"
#include "monsters/dog.h"
#include "society/gypsy.h"
#include "society/questpgr.h"
#include "society/sounds.h"
#include "support/memory_at_word.h"

namespace {

using monster_test::MonsterTest;
using monster_test::told;
using monster_test::was_told;

// What the player answers: directions for getdir, lines for getlin, letters for menus.
std::deque<int> &keys() {
    // The queues are function-local statics, so the plain function hooks and the tests share them.
    // They outlive a single test, which is why the fixture's SetUp empties those that hold
    // answers.
    static std::deque<int> k;
    return k;
}
std::deque<std::string> &lines_typed() {
    static std::deque<std::string> l;
    return l;
}
std::deque<char> &menu_choices() {
    static std::deque<char> c;
    return c;
}
std::vector<std::string> &menu_texts() {
    static std::vector<std::string> t;
    return t;
}
std::vector<bool> &menu_selectable() {
    static std::vector<bool> s;
    return s;
}
int next_key() {
    if (keys().empty()) {
        // An empty queue answers with escape, so a prompt the test did not foresee is cancelled
        // instead of waiting for input.
        return 27;
    }
    const int k = keys().front();
    keys().pop_front();
    return k;
}
// Nothing is written through the three position pointers; the answer is a key from the same queue
// as next_key and never a mouse click.
int key_at(int *, int *, int *) {
    return next_key();
}
void typed(const char *, char *out) {
    // With no line queued the answer is escape. A queued empty string is something else: the
    // player pressing return on an empty line, which the stakes test relies on.
    std::string l = lines_typed().empty() ? "\033" : lines_typed().front();
    if (!lines_typed().empty()) {
        lines_typed().pop_front();
    }
    std::strcpy(out, l.c_str());
}
void menu_start(winid) {
    // Cleared at the start of each menu, so after a chat with several menus the texts are those of
    // the last one built.
    menu_texts().clear();
    menu_selectable().clear();
}
void menu_add(winid, int, const menu_ident *id, char, char, int, const char *text, boolean) {
    menu_texts().emplace_back(text);
    menu_selectable().push_back(id && id->a_int != 0);
}
int menu_select(winid, int, menu_pick **picks) {
    *picks = nullptr;
    // No queued choice means the menu is cancelled: -1 and a null pick list. A queued 0 is
    // different, as it returns one pick whose identifier is 0. The pick is allocated afresh and
    // never freed here, so it belongs to the caller.
    if (menu_choices().empty()) {
        return -1;
    }
    const char c = menu_choices().front();
    menu_choices().pop_front();
    *picks = static_cast<menu_pick *>(std::calloc(1, sizeof(menu_pick)));
    (*picks)[0].item.a_int = c;
    (*picks)[0].count = -1;
    return 1;
}
// Directions, letters and yes-or-no answers all come as a question's answer: the next key, or
// yes when none is left.
char answer_yes(const char *, const char *, char) {
    return keys().empty() ? 'y' : char(next_key());
}

class TalkTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        keys().clear();
        lines_typed().clear();
        menu_choices().clear();
        // The hooks go in after the base SetUp, so that nothing it installs replaces them. Every
        // kind of input the talk code may ask for then comes from the queues.
        windowprocs.win_qzgetch = next_key;
        windowprocs.win_qz_poskey = key_at;
        windowprocs.win_getlin = typed;
        windowprocs.win_start_menu = menu_start;
        windowprocs.win_add_menu = menu_add;
        windowprocs.win_select_menu = menu_select;
        windowprocs.win_yn_function = answer_yes;
        // The hero stands at (14, 7), so a monster put at (15, 7) is the one to the east that
        // chat_east speaks to.
        room_with_hero(10, 5, 20, 9, 14, 7);
        flags.moon_phase = 2;
    }
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }
    // Queues the direction east and talks; the result is 1 if the chat took time and 0 if not. The
    // key goes to the back of the queue, so a key left over from before would be taken as the
    // direction instead.
    int chat_east() {
        keys().push_back('l');
        return dotalk();
    }
};

// Sound and time go together: a row with a null text expects a result of 0 and not a word told,
// and the others expect 1 and their line.
TEST_F(TalkTest, EachVoiceIsHeardAndTheSilentOnesTakeNoTime) {
    struct voice_case {
        const char *what;
        int species;
        bool peaceful;
        const char *heard; // null: no sound and no time
    };
    const voice_case cases[] = {
        {"a hostile jackal barks fiercely", PM_JACKAL, false, "激しく吠えた．"},
        {"a peaceful snake keeps still", PM_SNAKE, true, nullptr},
        {"a hostile snake hisses", PM_SNAKE, false, "シーッと鳴いた！"},
        {"a killer bee buzzes angrily", PM_KILLER_BEE, false, "怒ったような羽音をたてた．"},
        {"a peaceful nurse asks the unarmed hero to relax", PM_NURSE, true,
         "おちついて．ちっとも痛くありませんよ．"},
        {"a hostile raven says never again", PM_RAVEN, false, "もう二度と！"},
    };
    for (const voice_case &c : cases) {
        SCOPED_TRACE(c.what);
        told().clear();
        monster *m = put(c.species, 15, 7);
        ASSERT_NE(m, nullptr);
        // Set by hand after creation, so the row decides the temper and not the way the monster
        // was generated.
        m->peaceful = c.peaceful;
        EXPECT_EQ(chat_east(), c.heard ? 1 : 0);
        if (c.heard) {
            EXPECT_TRUE(was_told(c.heard));
        } else {
            EXPECT_TRUE(told().empty());
        }
        // Removed so that the square to the east is free for the next row's monster.
        mongone(m);
    }
}

TEST_F(TalkTest, ChatRefusesOneselfTheAirAndAnUnawareMonsterWithoutTime) {
    keys().push_back('.');
    EXPECT_EQ(dotalk(), 0);
    EXPECT_TRUE(was_told("迷宮探検者にとって一人言は悪い癖だ．"));
    keys().push_back('>');
    EXPECT_EQ(dotalk(), 0);
    EXPECT_TRUE(was_told("下へ向って話をしても意味がない．"));
    // The square to the east is still empty here, and talking to it must say nothing at all, so
    // the earlier refusals are cleared first.
    told().clear();
    EXPECT_EQ(chat_east(), 0);
    EXPECT_TRUE(told().empty());
    monster *m = put(PM_JACKAL, 15, 7);
    m->asleep = 1;
    EXPECT_EQ(chat_east(), 0);
    EXPECT_TRUE(was_told("あなたに気がついていないようだ．"));
}

TEST_F(TalkTest, ADeafHeroStillHearsTheAnswerAndStaysDeaf) {
    flags.sound = 0;
    monster *m = put(PM_WATCHMAN, 15, 7);
    m->peaceful = 1;
    EXPECT_EQ(chat_east(), 1);
    // The opening quotation mark is enough to show that something was spoken, whichever line the
    // watchman picks.
    EXPECT_TRUE(was_told("「"));
    // The answer gets through although sound is off, and the flag must be back at 0 afterwards, or
    // one chat would cure the hero's deafness.
    EXPECT_EQ(flags.sound, 0);
}

TEST_F(TalkTest, ATrappedMonsterThatSaysSoHasItsTrapRememberedUnderItByItsWord) {
    monster *m = put(PM_DWARF, 15, 7);
    ASSERT_NE(m, nullptr);
    m->peaceful = 1;
    trap *t = maketrap(15, 7, BEAR_TRAP);
    ASSERT_NE(t, nullptr);
    m->trapped = 1;
    // The watch is set before the chat because it looks at the square at the moment those words
    // are told. A check made only afterwards could not tell whether the trap was remembered before
    // or after the message.
    test_support::watch_memory_at_word(15, 7, "罠にはまってしまった");
    EXPECT_EQ(chat_east(), 1);
    EXPECT_TRUE(was_told("罠にはまってしまった！"));
    EXPECT_TRUE(t->seen);
    EXPECT_EQ(test_support::watched_memory().trap, int(BEAR_TRAP))
        << "the word waited with the trap unremembered";
}

TEST_F(TalkTest, AHungryPetBegsAndADistressedOneCriesOut) {
    monster *dog = put(PM_LITTLE_DOG, 15, 7);
    ASSERT_NE(dog, nullptr);
    tamedog(dog, nullptr);
    // The pointer is fetched again from the grid, so the test goes on with whatever monster
    // structure stands there after the taming.
    dog = level.monster_grid[15][7];
    ASSERT_NE(edog(dog), nullptr);
    // A hungry time 10 turns in the past makes the dog hungry now, which is the state begging
    // depends on.
    edog(dog)->hungry_time = monstermoves - 10;
    told().clear();
    beg(dog);
    EXPECT_TRUE(was_told("クンクン鳴いた．"));
    told().clear();
    pet_distress(dog, 2);
    EXPECT_TRUE(was_told("キャンキャン鳴いた！"));
    // The dog still occupies (15, 7), so the bee gets another square.
    monster *bee = put(PM_KILLER_BEE, 16, 8);
    told().clear();
    pet_distress(bee, 2); // a bee has no yelp
    EXPECT_TRUE(told().empty());
}

// ---- the fortune-teller ----

class GypsyTest : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        gypsy = put(PM_GYPSY, 15, 7);
        ASSERT_NE(gypsy, nullptr);
        // The fortune-teller's own data must exist before any test reads egyp, so a missing
        // extension stops the setup here.
        gypsy_init(gypsy);
        ASSERT_NE(egyp(gypsy), nullptr);
        u.gold = 0;
        u.fortune_deposit = 0;
        u.fortune_state = 0;
        told().clear();
    }
    monster *gypsy = nullptr;
};

// The entries grow with the gold: with none there are only pawning and help, 20 gold adds two
// more, and at 50 the fortune appears at the top.
TEST_F(GypsyTest, HerMenuOffersWhatThePurseAllows) {
    // This 0 serves the first chat only. The later two find the queue empty and cancel the menu,
    // so no entry is ever carried out and the gold stays as set.
    menu_choices().push_back(0); // nothing chosen
    chat_east();
    EXPECT_EQ(menu_texts(), (std::vector<std::string>{"宝石を質に入れる", "ヘルプ"}));
    u.gold = 20;
    chat_east();
    EXPECT_EQ(menu_texts().size(), 4u);
    u.gold = 50;
    chat_east();
    EXPECT_EQ(menu_texts().front(), "運勢を占う");
}

TEST_F(GypsyTest, AFortuneTakesTheCreditFirstThenTheGold) {
    egyp(gypsy)->credit = 30;
    u.gold = 100;
    // The 30 of credit is used up first and the remaining 20 comes out of the purse, so 100 gold
    // becomes 80.
    gypsy_charge(gypsy, 50);
    EXPECT_EQ(egyp(gypsy)->credit, 0);
    EXPECT_EQ(u.gold, 80);
}

TEST_F(GypsyTest, StakesOfNothingTooLittleTooMuchOrPastTheLongAreRefused) {
    u.gold = 100;
    struct stake_case {
        const char *typed;
        long stake;
        const char *told_text;
    };
    // A refused stake comes back as 0. The row with 26 digits does not fit in a long and must be
    // refused as more than the purse holds, not wrap round to some acceptable number. The stake of
    // 40 is within the 100 gold and is returned as typed.
    const stake_case cases[] = {
        {"0", 0, "まぁ，気にしちゃ駄目よ．"},
        {"", 0, "まぁ，気にしちゃ駄目よ．"},
        {"101", 0, "賭けのお金が足りない！"},
        {"99999999999999999999999999", 0, "賭けのお金が足りない！"},
        {"40", 40, nullptr},
    };
    for (const stake_case &c : cases) {
        SCOPED_TRACE(c.typed);
        told().clear();
        lines_typed().push_back(c.typed);
        EXPECT_EQ(gypsy_bet(gypsy, 1), c.stake);
        if (c.told_text) {
            EXPECT_TRUE(was_told(c.told_text));
        }
    }
}

TEST_F(GypsyTest, AFirstMonteGameIsWonAndTheScoreRises) {
    u.gold = 600;
    lines_typed().push_back("500");
    // Two menus follow each other: the first letter picks the game and the second picks the card.
    menu_choices() = {'m', 'c'};
    chat_east();
    EXPECT_TRUE(was_told("あなたの勝ち！ 簡単じゃなかったかしら？"));
    // The winnings are booked as credit with her, equal to the stake of 500.
    EXPECT_EQ(egyp(gypsy)->credit, 500);
    // The state keeps the letter of the card that was picked.
    EXPECT_EQ(u.fortune_state, 'c');
    // The score starts at 0 and may rise by up to 3, so a range is checked and not one value.
    EXPECT_GE(u.fortune_deposit, 0);
    EXPECT_LE(u.fortune_deposit, 3);
}

TEST_F(GypsyTest, TheShuffledPackHoldsEveryCardOnceAndCardsAreNamed) {
    card_shuffle(gypsy);
    std::vector<int> seen(GYPSY_PACK_SIZE, 0);
    for (int i = 0; i < GYPSY_PACK_SIZE; i++) {
        const int c = card_draw(gypsy);
        // The range is asserted before the card is used as an index, so a bad card ends the test
        // instead of writing outside the counters.
        ASSERT_GE(c, 0);
        ASSERT_LT(c, GYPSY_PACK_SIZE);
        seen[size_t(c)]++;
    }
    // The pack is now used up, and drawing from an empty one gives -1, which is no valid card.
    EXPECT_EQ(card_draw(gypsy), -1);
    // Every counter must be exactly 1, which rules out both a repeated card and a missing one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), GYPSY_PACK_SIZE);
    char name[64];
    card_name(0, name);
    EXPECT_STREQ(name, "剣のエース");
    // The first 52 numbers are the suit cards and the trumps follow, so trump n is card 52 + n: 52
    // is trump 0 and 71 is trump 19.
    card_name(52, name);
    EXPECT_STREQ(name, "切り札のゼロ『愚者』");
    card_name(71, name);
    EXPECT_STREQ(name, "切り札の19『無限』");
}

TEST_F(GypsyTest, NinetyNineRulesPlayAsTabled) {
    // Ranks count from 0 within a suit, so a five is 4 and a king is 12. The fool is trump 0 at 52
    // and the third trump is 55.
    const int five = 4, jack = 10, queen = 11, king = 12, fool = 52, trump3 = 55;
    struct play_case {
        int card, total;
        bool playable;
        int after, pref;
    };
    // A total from 0 to 99 is playable. A five adds 5, so 90 becomes 95 but 97 would be 102; jack
    // and queen take off 10, so 5 would be -5; a king sets 99; the fool gives 100 and can never be
    // played; other trumps leave 42 as it is. nn_play returns the new total even for a card that
    // may not be played.
    const play_case cases[] = {
        {five, 90, true, 95, 3},   {five, 97, false, 102, 3}, {jack, 5, false, -5, 1},
        {queen, 20, true, 10, 1},  {king, 97, true, 99, 2},   {fool, 0, false, 100, 0},
        {trump3, 42, true, 42, 0},
    };
    for (const play_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " on " + std::to_string(c.total));
        EXPECT_EQ(nn_playable(c.card, c.total), c.playable);
        EXPECT_EQ(nn_play(c.card, c.total), c.after);
        EXPECT_EQ(nn_pref(c.card), c.pref);
    }
}

// The Star draws the gem of the month the clock stands in, the month's first day and its last.
TEST_F(GypsyTest, TheStarGivesTheBirthstoneOfTheMonth) {
    // The destructor does the restoring because a failed ASSERT returns from the test at once. The
    // old value is copied into a string, since the pointer from getenv may no longer be valid
    // after setenv; the pointer itself is later only tested for null.
    struct clock_kept { // the clock of the other tests comes back however this one ends
        const char *was = std::getenv("MORVANE_CLOCK");
        const std::string kept = was ? was : "";
        ~clock_kept() {
            if (was) {
                setenv("MORVANE_CLOCK", kept.c_str(), 1);
            } else {
                unsetenv("MORVANE_CLOCK");
            }
        }
    } clock;
    // Indexed by month counted from 0, as tm_mon is, so GARNET belongs to January.
    const int stones[12] = {GARNET, AMETHYST,    AQUAMARINE, DIAMOND,    EMERALD, OPAL,
                            RUBY,   CHRYSOBERYL, SAPPHIRE,   BLACK_OPAL, TOPAZ,   TURQUOISE};
    for (int month = 0; month < 12; month++) {
        // Day 28 exists in every month, February included, so one pair of days serves all twelve.
        for (int day : {1, 28}) {
            SCOPED_TRACE(std::to_string(month + 1) + "/" + std::to_string(day));
            struct tm at = {};
            at.tm_year = 2024 - 1900;
            at.tm_mon = month;
            at.tm_mday = day;
            // Noon keeps the date well away from midnight, and -1 for daylight saving below lets
            // mktime work out the offset itself.
            at.tm_hour = 12;
            at.tm_isdst = -1;
            setenv("MORVANE_CLOCK", std::to_string(static_cast<long long>(mktime(&at))).c_str(), 1);
            ASSERT_EQ(getmonth(), month);
            // 50 gold is enough for the fortune to be on her menu, and it is refilled each round
            // because the reading costs money.
            u.gold = 50;
            gypsy_extension *e = egyp(gypsy);
            e->pack[0] = 52 + 15; // the Star, on top of a pack of one
            // With one card left the next draw must be the one just placed, so no chance is
            // involved.
            e->cards_left = 1;
            menu_choices().push_back('f');
            chat_east();
            object *gem = carrying(stones[month]);
            ASSERT_NE(gem, nullptr);
            EXPECT_TRUE(objects[stones[month]].flags & KF_KIND_KNOWN);
            // Used up so that the round for day 28 cannot find the gem given on day 1 and pass
            // without a new one.
            useup(gem);
        }
    }
}

TEST_F(GypsyTest, IdentifiedGemsArePawnedWholeAndUnknownOnesRefused) {
    flags.fixinv = 1; // the rubies get their letter
    object *rubies = mksobj(RUBY, false, false);
    rubies->quantity = 3;
    // The pointer is taken from addinv, as the pack's entry need not be the object passed in.
    rubies = addinv(rubies);
    ASSERT_NE(rubies, nullptr);
    // The first key is the direction of the fortune-teller and the second names the thing to pawn.
    keys() = {'l', rubies->letter};
    menu_choices().push_back('p');
    dotalk();
    EXPECT_TRUE(was_told("この品は本物かしら？"));
    EXPECT_EQ(egyp(gypsy)->credit, 0);
    // The same rubies are offered again, and only the hero's knowledge of the kind has changed, so
    // that alone turns the refusal into a deal.
    discover_object(RUBY, true, false);
    told().clear();
    keys() = {'l', rubies->letter};
    menu_choices().push_back('p');
    dotalk();
    // One letter pawns the whole stack: three rubies bring three times the listed cost as credit,
    // and none stays in the pack.
    EXPECT_EQ(egyp(gypsy)->credit, 3 * objects[RUBY].cost);
    EXPECT_EQ(carrying(RUBY), nullptr);
}

} // namespace
