// The gods through the real binary: #pray, a toilet's god, #offer at altars, a temple's priest
// greeting the hero and taking a donation, and #turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "laid_rooms.h"
#include "run_game.h"

namespace {

using e2e::top_line;

// The status row that holds the level, the purse, the hit points and the turn.
std::string status_line(const game_run &run) {
    return e2e::status_row(run);
}

// The messages the keys bring, through every --More-- that follows them: the top lines of the
// game run once more with each further space.
std::string messages_after(const std::string &who, const std::string &levels,
                           const std::string &keys, game_run *last = nullptr) {
    std::string told;
    std::string more;
    for (int i = 0; i < 12; i++) {
        game_run run = play_timed(who, levels, "_" + keys + more);
        std::string top = top_line(run);
        told += top + "\n";
        if (last) {
            *last = run;
        }
        if (run.status != 3 || top.find("--More--") == std::string::npos) {
            break;
        }
        more += "_";
    }
    return told;
}

const char *const hero = "Alice-val-hum-fem"; // a neutral valkyrie: Odin's
const std::string pray = "#pray~";

TEST(ReligionE2e, APrayerAsksFirstAndNoUsesNoTime) {
    game_run run = play_timed(hero, three_row_room_with(""), "_" + pray);
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_NE(top_line(run).find("祈りますか？"), std::string::npos) << run.screen;
    run = play_timed(hero, three_row_room_with(""), "_" + pray + "n");
    EXPECT_NE(status_line(run).find("歩:1"), std::string::npos) << run.screen;
}

TEST(ReligionE2e, ALowHeroPraysAfterTheTimeoutAndIsHealedAndPrayingAgainAngersTheGod) {
    const std::string levels = three_row_room_with("hero hp 5\nhero alignment 10\n");
    game_run last;
    // the timeout of a new hero runs down below a major trouble's limit while he searches
    std::string told = messages_after(hero, levels, "150s" + pray + "y", &last);
    EXPECT_NE(told.find("あなたはオーディンに祈りを捧げた．"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたはかすかな光につつまれた．"), std::string::npos) << told;
    EXPECT_NE(told.find("祈り終えた．"), std::string::npos) << told;
    EXPECT_NE(told.find("オーディンが上機嫌であるような気がした．"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは気分がとてもよくなった．"), std::string::npos) << told;
    // healed whole, and the most he may have grown by one to five points, as the roll falls
    int hp = -1, hp_max = -1;
    const std::string row = status_line(last);
    const size_t at = row.find("体:");
    ASSERT_NE(at, std::string::npos) << last.screen;
    ASSERT_EQ(std::sscanf(row.c_str() + at + std::strlen("体:"), "%d(%d)", &hp, &hp_max), 2)
        << last.screen;
    EXPECT_EQ(hp, hp_max) << last.screen;
    EXPECT_GE(hp_max, 6) << last.screen;
    EXPECT_LE(hp_max, 10) << last.screen;
    // the three helpless turns of the prayer pass
    EXPECT_NE(status_line(last).find("歩:154"), std::string::npos) << last.screen;

    told = messages_after(hero, levels, "150s" + pray + "y____" + pray + "y");
    size_t again = told.rfind("あなたはオーディンに祈りを捧げた．");
    ASSERT_NE(again, std::string::npos) << told;
    std::string answer = told.substr(again);
    EXPECT_EQ(answer.find("かすかな光"), std::string::npos) << answer;
    const bool angry =
        answer.find("あなたはオーディンが立腹しているような気がした．") != std::string::npos ||
        answer.find("「汝傲慢なり，定命の者よ．」") != std::string::npos;
    EXPECT_TRUE(angry) << answer;
}

TEST(ReligionE2e, AVeryAngryGodAsksWhetherHeWasPrayedToWithOneQuestionMark) {
    // which of its wraths an angry god shows falls as the dice do: the games of one clock after
    // another are played until one shows the question, and the history holds the lines whole
    const std::string levels = three_row_room_with("hero anger 5\n");
    std::string history;
    for (long clock = 1704067200; clock < 1704067200 + 80 * 1000 && history.empty();
         clock += 1000) {
        temp_game_dir dir;
        const game_run run =
            run_game({"-u", hero}, dir.path(),
                     {laid_levels(dir, levels),
                      {"MORVANEOPTIONS", "pettype:none,msg_window:full"},
                      {"MORVANE_CLOCK", std::to_string(clock)}},
                     greeting_keys + named_keys("_" + pray + "y________") + "^P\n");
        if (run.screen.find("「汝，我に祈りを求めしか") != std::string::npos) {
            history = run.screen;
        }
    }
    ASSERT_FALSE(history.empty()) << "no game of eighty showed the question";
    EXPECT_NE(history.find("「汝，我に祈りを求めしか？」"), std::string::npos) << history;
    EXPECT_EQ(history.find("？？"), std::string::npos) << history;
    EXPECT_NE(history.find("「死ね，定命の者よ！」"), std::string::npos) << history;
}

TEST(ReligionE2e, TheGodOfTheToiletCuresWithoutTheHelplessTurns) {
    game_run last;
    std::string told = messages_after(hero, three_row_room_with("toilet 23 10\nhero confused 50\n"),
                                      "l" + pray + "y", &last);
    EXPECT_NE(told.find("あなたは厠の神に祈った．"), std::string::npos) << told;
    EXPECT_NE(told.find("彼はあなたに微笑みかけた．"), std::string::npos) << told;
    EXPECT_EQ(told.find("祈り終えた．"), std::string::npos) << told;
    EXPECT_NE(status_line(last).find("歩:3"), std::string::npos) << last.screen;
}

TEST(ReligionE2e, AnOfferingNeedsAnAltarAndAFreshCorpseVanishesOnTheHerosOwn) {
    const std::string levels =
        three_row_room_with("altar 23 10 neutral\nobject 23 10 % corpse [jackal]\n");
    game_run run = play_timed(hero, levels, "_#offer~");
    EXPECT_EQ(top_line(run), "あなたは祭壇の上に立っていない．") << run.screen;
    // stepping onto the altar picks the corpse up
    std::string told = messages_after(hero, levels, "l#offer~" + std::string(1, 'e'));
    EXPECT_NE(told.find("あなたの献上物は炎を上げ消え去った！"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは希望が見えてきたような気がした．"), std::string::npos) << told;
}

TEST(ReligionE2e, AnOfferingOfTheHerosOwnRaceStainsTheAltarWithTheBloodOfTheCorpsesRace) {
    struct row {
        const char *who;
        const char *corpse;
        const char *race; // whose blood stains the neutral altar
    } rows[] = {
        {"Alice-val-hum-fem", "human", "人間"},
        {"Alice-val-dwa-fem", "dwarf", "ドワーフ"},
        {"Alice-ran-elf-fem", "elf", "エルフ"},
        {"Alice-ran-elf-fem", "Woodland-elf", "エルフ"},
        {"Alice-bar-dro-fem", "drow", "ドロウ"},
        {"Alice-val-dop-fem", "human", "人間"}, // a doppelganger passes for human
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.who) + " " + r.corpse);
        const std::string levels = three_row_room_with(
            std::string("altar 23 10 neutral\nobject 23 10 % corpse [") + r.corpse + "]\n");
        // stepping onto the altar picks the corpse up and tells the letter it took, a heavy
        // load with a --More-- behind
        std::string take = "l", letter;
        for (int i = 0; i < 3; i++) {
            const std::string top = top_line(play_timed(r.who, levels, "_" + take));
            if (letter.empty() && top.find(" - ") == 1) {
                letter = top.substr(0, 1);
            }
            if (top.find("--More--") == std::string::npos) {
                break;
            }
            take += "_";
        }
        ASSERT_FALSE(letter.empty());
        std::string told = messages_after(r.who, levels, take + "#offer~" + letter);
        EXPECT_NE(told.find(std::string("祭壇は") + r.race + "の血で汚れている．"),
                  std::string::npos)
            << told;
    }
}

// A temple east of a room of its own, entered through a door; its altar is Odin's.
std::string temple(const std::string &lines) {
    return "level 1 quiet\n" + lines +
           "\n\n\n\n\n\n\n\n"
           "                    ---------    ---------------\n"
           "                    |.......|    |.............|\n"
           "                    |.<.....'####'.............|\n"
           "                    |.......|    |.............|\n"
           "                    ---------    ---------------\n";
}

TEST(ReligionE2e, AFellowBelieversTempleGreetsThePilgrim) {
    std::string told = messages_after(hero, temple("altar 38 10 neutral temple\n"), "llllllllllll");
    EXPECT_NE(told.find("オーディンの僧侶が詠唱した："), std::string::npos) << told;
    EXPECT_NE(told.find("「巡礼者よ，おまえは神聖なる地にいる！」"), std::string::npos) << told;
    EXPECT_NE(told.find("あなたは奇妙に満ち足りた気持ちになった．"), std::string::npos) << told;
}

TEST(ReligionE2e, ADonationIsAnsweredByItsSizeForTheHerosLevel) {
    // the priest stands east of the altar, right beside the hero on the stairs
    const std::string levels = e2e::temple_beside_the_stairs;
    game_run run = play_timed(hero, levels, "_#chat~h");
    EXPECT_EQ(top_line(run), "オーディンの僧侶はあなたに寺院への寄贈を求めた．--More--")
        << run.screen;
    struct row {
        const char *gift;
        const char *answer;
        const char *purse;
    };
    const row rows[] = {
        {"999", "「汝の寄贈に報いようぞ．」", "$:1 "},
        {"1000", "「汝，まさに敬虔なり．」", "$:0 "},
        // more than any purse holds gives all of it, and no more
        {"99999999999999999999", "「汝，まさに敬虔なり．」", "$:0 "},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.gift);
        game_run last;
        std::string told =
            messages_after(hero, levels, "#chat~h_" + std::string(r.gift) + "~", &last);
        EXPECT_NE(told.find(r.answer), std::string::npos) << told;
        EXPECT_NE(status_line(last).find(r.purse), std::string::npos) << last.screen;
    }
}

TEST(ReligionE2e, AValkyrieCannotTurnUndeadAndAPriestDrivesThemOff) {
    const std::string undead = "monster 26 10 kobold zombie\nmonster 27 11 gnome zombie\n";
    game_run run = play_timed(hero, three_row_room_with(undead), "_#turn~");
    EXPECT_EQ(top_line(run), "あなたは不死の生き物を土に戻す方法を知らない！") << run.screen;
    EXPECT_NE(status_line(run).find("歩:1"), std::string::npos) << run.screen;

    std::string told = messages_after(
        "Bob-pri-hum-mal", three_row_room_with("hero technique 11\n" + undead), "#turn~");
    EXPECT_NE(told.find("に祈りを込めて，あなたは秘密の聖句を吟じた．"), std::string::npos) << told;
    EXPECT_NE(told.find("コボルドのゾンビは怯えて逃げ出した！"), std::string::npos) << told;
    EXPECT_NE(told.find("ノームのゾンビは怯えて逃げ出した！"), std::string::npos) << told;
}

TEST(ReligionE2e, TheSelfReportTellsWhetherAPrayerWouldBeSafe) {
    // a hero low on hit points may pray safely once a new hero's timeout has run down enough
    struct row {
        const char *keys;
        const char *told;
    };
    const row rows[] = {
        {"", "あなたは安全に祈ることができない．"},
        {"150s", "あなたは安全に祈ることができる．"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.told);
        temp_game_dir dir;
        std::string keys = greeting_keys + named_keys("_" + std::string(r.keys)) + "^X\nsp\n";
        game_run run =
            run_game({"-D", "-u", "tolmen", "-p", "valkyrie"}, dir.path(),
                     {laid_levels(dir, three_row_room_with("hero hp 5\n")), no_pet()}, keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_NE(run.screen.find(r.told), std::string::npos) << run.screen;
    }
}

// Every text that names a god names one of the hero's pantheon, the one drawn for a priest: the
// story told at the start, the attributes' list of gods, and in a laid temple its priest, its
// altar and a prayer on it, each naming the god of the temple's side. Each role is played with a
// temple of its own side; the priests on three clocks each, which draw them other pantheons,
// with a temple of every side.
TEST(ReligionE2e, TheStoryTheTempleThePrayerAndTheAttributesNameOneGod) {
    struct hero_case {
        const char *who;  // name, role, race, gender, alignment
        const char *side; // the hero's, as the level file words it
        long clock;
    };
    const hero_case heroes[] = {
        {"Alice-arc-hum-fem-law", "lawful", 1704067200},
        {"Alice-bar-hum-mal-cha", "chaotic", 1704067200},
        {"Alice-cav-dwa-fem-law", "lawful", 1704067200},
        {"Alice-fla-hum-mal-neu", "neutral", 1704067200},
        {"Alice-hea-gno-fem-neu", "neutral", 1704067200},
        {"Alice-kni-hum-mal-law", "lawful", 1704067200},
        {"Alice-mon-hum-fem-cha", "chaotic", 1704067200},
        {"Alice-nec-hum-mal-cha", "chaotic", 1704067200},
        {"Alice-rog-hum-fem-cha", "chaotic", 1704067200},
        {"Alice-ran-hum-mal-neu", "neutral", 1704067200},
        {"Alice-sam-hum-fem-law", "lawful", 1704067200},
        {"Alice-tou-hum-mal-neu", "neutral", 1704067200},
        {"Alice-und-hum-fem-law", "lawful", 1704067200},
        {"Alice-val-hum-fem-neu", "neutral", 1704067200},
        {"Alice-wiz-hum-mal-cha", "chaotic", 1704067200},
        {"Alice-yeo-hum-mal-law", "lawful", 1704067200},
        {"Alice-pri-hum-fem-law", "lawful", 1704502745},
        {"Alice-pri-hum-fem-neu", "neutral", 1704621530},
        {"Alice-pri-hum-fem-cha", "chaotic", 1704558178},
        {"Alice-pri-hum-mal-neu", "neutral", 1704534421},
        {"Alice-pri-hum-mal-cha", "chaotic", 1704653206},
    };
    // each side as the level file words it, and as the list of gods labels its god
    struct side_word {
        const char *side;
        const char *label; // none for the unaligned god, whom the list does not name
    };
    const side_word sides[] = {
        {"lawful", "秩序"}, {"neutral", "中立"}, {"chaotic", "混沌"}, {"unaligned", nullptr}};
    // the hero on the stairs without a purse, which the priest would ask for; the altar south-west
    // of him, its priest south of him
    const std::string temple_level = "level 1 quiet\nhero gold 0\n\n\n\n"
                                     "        -------\n"
                                     "        |..<..|\n"
                                     "        |.....|\n"
                                     "        |.....|\n"
                                     "        -------\n";
    for (const hero_case &h : heroes) {
        SCOPED_TRACE(h.who);
        const bool priest = std::strstr(h.who, "-pri-") != nullptr;
        auto play = [&](const char *side, const std::string &keys, const char *options) {
            temp_game_dir dir;
            const std::string levels = temple_level + "altar 10 5 " + side + " temple\n";
            return run_game({"-n", "-u", h.who}, dir.path(),
                            {laid_levels(dir, levels),
                             {"MORVANEOPTIONS", options},
                             {"MORVANE_CLOCK", std::to_string(h.clock)}},
                            keys);
        };
        // the gods of the hero's pantheon, and the one the hero was born to, from the list
        const game_run listed = play(h.side, "sp\nsp\nsp\nsp\n^X\n", "legacy,pettype:none");
        ASSERT_EQ(listed.status, 3) << listed.out << listed.screen;
        std::map<std::string, std::string> god_of; // by the list's label
        std::string god;
        for (const std::string &row : rows_of(listed.screen)) {
            for (const side_word &s : sides) {
                const std::string label = s.label ? s.label : "";
                size_t at = s.label ? row.find(label + " ") : std::string::npos;
                size_t colon = row.find(": ", at == std::string::npos ? 0 : at);
                if (at == std::string::npos || colon == std::string::npos) {
                    continue;
                }
                const std::string name =
                    row.substr(colon + 2, row.find(' ', colon + 2) - colon - 2);
                god_of[label] = name;
                if (row.find("(初") != std::string::npos) {
                    god = name;
                }
            }
        }
        ASSERT_FALSE(god.empty()) << listed.screen;
        ASSERT_EQ(god_of.size(), 3u) << listed.screen;
        // the story, shown once the temple's greeting is read
        const game_run story = play(h.side, "sp\nsp\n", "legacy,pettype:none");
        EXPECT_TRUE(e2e::shows(story.screen, god + "に仕える者として育てられた"));
        for (const side_word &s : sides) {
            if (!priest && std::strcmp(s.side, h.side) != 0) {
                continue;
            }
            SCOPED_TRACE(s.side);
            const std::string temple_god = s.label ? god_of[s.label] : "モーロック";
            // the priest looked at, talked to, the altar stood on and prayed on; the unaligned
            // temple's priest is no friend of the hero, and only looked at and his altar read
            const bool unaligned = s.label == nullptr;
            const std::string keys = unaligned ? "sp\nsp\nsp\nsp\n;\nj\n.\nb\n:\n^P\n"
                                               : "sp\nsp\nsp\nsp\n;\nj\n.\n#chat\n^J\nj\nb\n:\n"
                                                 "#pray\n^J\ny\n" +
                                                     repeat_key("sp", 6) + "^P\n";
            const game_run temple = play(s.side, keys, "legacy,pettype:none,msg_window:f");
            ASSERT_EQ(temple.status, 3) << temple.out << temple.screen;
            EXPECT_TRUE(e2e::shows(temple.screen, "ここには" + temple_god + "の祭壇"));
            EXPECT_TRUE(e2e::shows(temple.screen, temple_god + "の僧侶") ||
                        e2e::shows(temple.screen, temple_god + "の尼僧"));
            if (!unaligned) {
                EXPECT_TRUE(e2e::shows(temple.screen, "あなたは" + temple_god + "に祈りを捧げた"));
            }
        }
    }
}

} // namespace
