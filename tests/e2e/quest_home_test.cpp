// The quest home through the real binary: a debug-mode valkyrie is sent to her home level with
// the level teleport, finds the leader by looking at the people around the altar, and talks to
// him; what the leader says and where the hero ends up follow her level and alignment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::shows;

// The news and the welcome, each closed with escape.
const std::string START = "^[\n^[\n";

// The depth of the level whose portal leads to the quest, as the debug level teleport's menu
// tells it for a game of these arguments (the dungeon's shape is drawn at the start).
int portal_depth() {
    temp_game_dir dir;
    const game_run run =
        run_game({"-D", "-u", "tolmen-val-hum-fem-neu"}, dir.path(),
                 {laid_levels(dir, small_room_with("")), {"MORVANEOPTIONS", "pettype:none"}},
                 START + "^V\n?\n^J\n");
    const std::string mark = "Portal to The Quest: ";
    const size_t at = run.screen.find(mark);
    return at == std::string::npos ? 0 : std::atoi(run.screen.c_str() + at + mark.size());
}

// The hero is laid on a first level of that experience level and alignment record (a neutral
// valkyrie, whose leader is the Norn); the portal's level is a quiet room with the portal in it,
// so that nothing there breaks into the keys between the visits home.
std::string levels_for(int exp_level, int alignment) {
    static const int portal = portal_depth();
    EXPECT_GT(portal, 1) << "no portal to the quest in the debug menu";
    const std::string room = small_room_with("");
    const std::string header = "level 1 quiet\n";
    return header + "hero level " + std::to_string(exp_level) + "\nhero alignment " +
           std::to_string(alignment) + "\n" + room.substr(header.size()) + "level " +
           std::to_string(portal) + " quiet\n" + room.substr(header.size()) + "branch 26 10\n";
}

game_run play_home(const std::string &levels, const std::string &keys) {
    temp_game_dir dir;
    return run_game(
        {"-D", "-u", "tolmen-val-hum-fem-neu"}, dir.path(),
        {laid_levels(dir, levels), {"MORVANEOPTIONS", "msg_window:r,pettype:none,time"}},
        START + keys);
}

// A few words of the valkyrie's quest message of that number as the text source writes it: the
// first run of plain text on its first line, between the escapes that expand to names.
std::string words_of_message(int number) {
    std::ifstream in(MORVANE_SOURCE_DIR "/dat/quest.txt");
    std::string line, text;
    const std::string header = "@Val " + std::to_string(number) + " ";
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside) {
            inside = line.rfind(header, 0) == 0;
            continue;
        }
        if (!line.empty()) {
            text = line;
            break;
        }
    }
    // plain runs between the escapes; the longest, cut to eight characters so that a long line
    // the window wraps still holds it
    std::string best, run;
    auto keep = [&] {
        if (run.size() > best.size()) {
            best = run;
        }
        run.clear();
    };
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '%') {
            keep();
            i++; // the escape's letter, then the modifiers after it
            while (i + 1 < text.size() && std::strchr("AaCpPsSt", text[i + 1])) {
                i++;
            }
            continue;
        }
        run += text[i];
    }
    keep();
    // whole characters only: UTF-8 lead bytes start each one
    std::string cut;
    int chars = 0;
    for (size_t i = 0; i < best.size() && chars <= 8; i++) {
        const unsigned char c = static_cast<unsigned char>(best[i]);
        if ((c & 0xc0) != 0x80 && ++chars > 8) {
            break;
        }
        cut += best[i];
    }
    EXPECT_GE(cut.size(), 6u) << "no plain words in quest message " << number;
    return cut;
}

struct square {
    int x = -1, y = -1;
};

// The map squares of the screen (rows 1 to 21) showing that character.
std::vector<square> squares_showing(const std::string &screen, char c) {
    std::vector<square> out;
    std::vector<std::string> rows = rows_of(screen);
    for (int y = 1; y < int(rows.size()) && y <= 21; y++) {
        for (int x = 0; x < int(rows[size_t(y)].size()); x++) {
            if (rows[size_t(y)][size_t(x)] == c) {
                out.push_back({x, y});
            }
        }
    }
    return out;
}

char at(const std::string &screen, square s) {
    std::vector<std::string> rows = rows_of(screen);
    if (s.y < 0 || s.y >= int(rows.size()) || s.x < 0 || s.x >= int(rows[size_t(s.y)].size())) {
        return ' ';
    }
    return rows[size_t(s.y)][size_t(s.x)];
}

// The cursor keys that move a position prompt from one square to another.
std::string cursor_from_to(square from, square to) {
    std::string keys;
    for (int x = from.x; x < to.x; x++) {
        keys += "l\n";
    }
    for (int x = from.x; x > to.x; x--) {
        keys += "h\n";
    }
    for (int y = from.y; y < to.y; y++) {
        keys += "j\n";
    }
    for (int y = from.y; y > to.y; y--) {
        keys += "k\n";
    }
    return keys;
}

// The direction key from one square to a neighbour of it.
std::string direction_to(square from, square to) {
    static const char *const keys[3][3] = {{"y", "k", "u"}, {"h", ".", "l"}, {"b", "j", "n"}};
    return keys[to.y - from.y + 1][to.x - from.x + 1];
}

// A game of keys on the home level, that walks the hero to the leader wherever he stands now:
// the people around the hero are looked at (the look costs no time) until the leader is found,
// and the hero teleports next to him until he is beside her.
class HomeVisit {
public:
    using runner = std::function<game_run(const std::string &keys)>;

    // A new game of those levels.
    explicit HomeVisit(const std::string &levels)
        : play_([levels](const std::string &keys) { return play_home(levels, keys); }) {}
    // A game that goes on from where another left the hero, played by the runner.
    HomeVisit(runner play, std::string keys, square hero)
        : play_(std::move(play)), keys_(std::move(keys)), hero_(hero) {}

    // Up the level teleport to the home level; the first time, its arrival text is closed. The
    // map is shown whole and the hero stands on the altar.
    void go_home(bool first_time) {
        keys_ += "^V\nVal-strt\n^J\n";
        if (first_time) {
            keys_ += "sp\n";
        }
        keys_ += "^F\n";
        const game_run run = play_(keys_);
        ASSERT_EQ(run.status, 3) << run.out;
        const std::vector<square> altars = squares_showing(run.screen, '_');
        ASSERT_EQ(altars.size(), 1u) << run.screen;
        keys_ += "^T\n_\n.\n";
        hero_ = altars[0];
    }

    // Beside the leader, and the chat toward him begun.
    void talk_to_leader() {
        for (int tries = 0; tries < 8; tries++) {
            const game_run run = play_(keys_);
            ASSERT_EQ(run.status, 3) << run.out;
            square leader = find_leader(run.screen);
            ASSERT_NE(leader.x, -1) << "no leader in sight:\n" << run.screen;
            if (std::abs(leader.x - hero_.x) <= 1 && std::abs(leader.y - hero_.y) <= 1) {
                keys_ += "0x23\nchat\n^J\n" + direction_to(hero_, leader) + "\n";
                return;
            }
            square free = free_beside(run.screen, leader);
            ASSERT_NE(free.x, -1) << "no room beside the leader:\n" << run.screen;
            keys_ += "^T\n" + cursor_from_to(hero_, free) + ".\n";
            hero_ = free;
        }
        FAIL() << "the leader was never reached";
    }

    void keys(const std::string &more) {
        keys_ += more;
    }
    game_run now() const {
        return play_(keys_);
    }
    game_run now_with(const std::string &more) const {
        return play_(keys_ + more);
    }
    const std::string &keys() const {
        return keys_;
    }
    square hero() const {
        return hero_;
    }

private:
    // Every person in sight is looked at with the look command and the history tells which one
    // the leader is (the newest look first).
    square find_leader(const std::string &screen) {
        std::vector<square> people;
        for (square s : squares_showing(screen, '@')) {
            if (!(s.x == hero_.x && s.y == hero_.y)) {
                people.push_back(s);
            }
        }
        for (size_t from = 0; from < people.size(); from += 6) {
            std::string looks;
            const size_t to = std::min(people.size(), from + 6);
            for (size_t i = from; i < to; i++) {
                looks += ";\n" + cursor_from_to(hero_, people[i]) + ".\n";
            }
            const game_run run = play_(keys_ + looks + "^P\n");
            std::vector<std::string> told;
            for (const std::string &row : rows_of(run.screen)) {
                if (row.find("(友好的") != std::string::npos) {
                    told.push_back(row);
                }
            }
            if (told.size() < to - from) {
                continue;
            }
            for (size_t i = from; i < to; i++) {
                if (told[to - 1 - i].find("ノルン") != std::string::npos) {
                    return people[i];
                }
            }
        }
        return {};
    }

    static square free_beside(const std::string &screen, square s) {
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                const square n{s.x + dx, s.y + dy};
                if ((dx || dy) && at(screen, n) == '.') {
                    return n;
                }
            }
        }
        return {};
    }

    runner play_;
    std::string keys_;
    square hero_;
};

bool on_home_level(const game_run &run) {
    return run.screen.find("故郷") != std::string::npos;
}

TEST(QuestHome, ALowLevelHeroMeetsTheLeaderAndIsSentBackThroughThePortal) {
    HomeVisit visit(levels_for(5, 20));
    visit.go_home(true);
    visit.talk_to_leader();
    game_run run = visit.now();
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, words_of_message(15))); // the first meeting
    visit.keys("sp\n");
    run = visit.now();
    EXPECT_TRUE(shows(run.screen, words_of_message(19))); // not yet experienced enough
    visit.keys("sp\n");
    run = visit.now();
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_FALSE(on_home_level(run)) << run.screen;
    // back on the portal, which stays open
    visit.keys(":\n");
    EXPECT_TRUE(shows(visit.now().screen, "魔法の入口"));
}

TEST(QuestHome, APureHeroOfLevelFourteenIsGivenTheQuestAndTheLeaderRemembersAfterASave) {
    const std::string levels = levels_for(14, 20);
    HomeVisit visit(levels);
    visit.go_home(true);
    visit.talk_to_leader();
    visit.keys("sp\n");
    game_run run = visit.now();
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(shows(run.screen, words_of_message(21))); // the quest given
    visit.keys("sp\n");
    run = visit.now();
    EXPECT_TRUE(on_home_level(run)) << run.screen;

    // saved there and restored, the leader remembers: what he says now is one of his
    // encouragements, not a first meeting
    temp_game_dir saved;
    const std::map<std::string, std::string> env = {
        laid_levels(saved, levels), {"MORVANEOPTIONS", "msg_window:r,pettype:none,time"}};
    const std::vector<std::string> who = {"-D", "-u", "tolmen-val-hum-fem-neu"};
    run = run_game(who, saved.path(), env, START + visit.keys() + "S\ny\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string bytes = read_file(saved.file("tolmen.sav"));
    ASSERT_FALSE(bytes.empty());
    auto resumed = [&](const std::string &keys) {
        for (const auto &e : std::filesystem::directory_iterator(saved.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("tolmen.", 0) == 0) {
                std::filesystem::remove(e.path());
            }
        }
        write_file(saved.file("tolmen.sav"), bytes);
        return run_game(who, saved.path(), env, keys);
    };
    HomeVisit back(resumed, "sp\nsp\nsp\nn\n", visit.hero());
    run = back.now();
    ASSERT_EQ(run.status, 3) << run.out;
    EXPECT_TRUE(on_home_level(run)) << run.screen;
    back.talk_to_leader();
    run = back.now();
    ASSERT_EQ(run.status, 3) << run.out;
    bool encouraged = false;
    for (int n = 25; n <= 34; n++) {
        encouraged = encouraged || run.screen.find(words_of_message(n)) != std::string::npos;
    }
    EXPECT_TRUE(encouraged) << run.screen;
    EXPECT_FALSE(shows(run.screen, words_of_message(15)));
}

TEST(QuestHome, AnImpureHeroIsTurnedAwaySevenTimesAndTheEighthTimeSentAwayForGood) {
    HomeVisit visit(levels_for(14, 0));
    // the debug game offers to mend the alignment record; she says no
    const std::string refuse = "sp\nsp\nn\n";
    for (int time = 1; time <= 8; time++) {
        SCOPED_TRACE("visit " + std::to_string(time));
        visit.go_home(time == 1);
        visit.talk_to_leader();
        game_run run = visit.now();
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_TRUE(shows(run.screen, words_of_message(time == 1 ? 15 : 16)));
        visit.keys(refuse);
        run = visit.now();
        EXPECT_TRUE(shows(run.screen, words_of_message(20))); // not pure enough
        visit.keys("sp\n");
        if (time == 8) {
            run = visit.now();
            EXPECT_TRUE(shows(run.screen, words_of_message(18))); // sent away for good
            visit.keys("sp\n");
        }
        run = visit.now();
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_FALSE(on_home_level(run)) << run.screen;
        const game_run look = visit.now_with(":\n");
        if (time < 8) {
            EXPECT_TRUE(shows(look.screen, "魔法の入口"));
        } else {
            EXPECT_FALSE(shows(look.screen, "魔法の入口")); // the portal is sealed
        }
    }
}

} // namespace
