// The stairs through the real binary: the refusals and the question of the top level, and three
// levels down and back up with every level left behind shown exactly as it was.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run_game.h"

namespace {

constexpr int MAP_TOP = 2;     // screen row of map row 1 (row 0 of the map is never used)
constexpr int MAP_BOTTOM = 21; // screen row of map row 20
constexpr int COLS = 80;

std::vector<std::string> rows_of(const std::string &screen) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start <= screen.size()) {
        size_t nl = screen.find('\n', start);
        if (nl == std::string::npos) {
            rows.push_back(screen.substr(start));
            break;
        }
        rows.push_back(screen.substr(start, nl - start));
        start = nl + 1;
    }
    while (rows.size() < 25) {
        rows.emplace_back();
    }
    return rows;
}

// The map part of a screen: the rows a level's memory fills.
std::string map_of(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    std::string out;
    for (int y = MAP_TOP; y <= MAP_BOTTOM; y++) {
        out += rows[size_t(y)] + "\n";
    }
    return out;
}

const char *const CLOCK = "1704067200";
const std::string START = "^[\n^[\n"; // the welcome text and its --More--

game_run play(const std::string &keys, const char *clock = CLOCK) {
    temp_game_dir dir;
    return run_game({"-@", "-u", "Alice"}, dir.path(), {{"MORVANE_CLOCK", clock}}, keys);
}

TEST(Stairs, RefusalsAndTheTopLevelQuestion) {
    struct stairs_case {
        const char *keys;
        const char *first_row;
    };
    const stairs_case cases[] = {
        {">\n", "ここでは降りることができない．"},
        {"<\n", "気をつけろ，多分戻れないぞ！それでも上る？"},
    };
    for (const stairs_case &c : cases) {
        SCOPED_TRACE(c.keys);
        game_run run = play(START + c.keys);
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(rows_of(run.screen)[0].rfind(c.first_row, 0), 0u) << run.screen;
    }
    // any answer but y keeps the hero on the level, and no time passes
    game_run stay = play(START + "<\nn\n");
    ASSERT_EQ(stay.status, 3) << stay.out;
    game_run before = play(START);
    EXPECT_EQ(map_of(stay.screen), map_of(before.screen));
}

// A walker that finds the down staircase of each level from the screen alone: it walks to the
// nearest square next to the unknown until the staircase shows, then onto it.
class walker {
public:
    explicit walker(const char *clock) : clock_(clock), keys_(START) {}

    const std::string &keys() const {
        return keys_;
    }
    std::string last_screen_; // the screen where a walk gave up
    std::string screen() {
        return play(keys_, clock_).screen;
    }

    // Walks until the hero stands on the target symbol; false when the walk gets nowhere.
    bool walk_to(char target, int budget) {
        visited_.clear();
        for (int i = 0; i < budget; i++) {
            game_run run = play(keys_, clock_);
            if (run.status != 3) {
                return false;
            }
            std::vector<std::string> rows = rows_of(run.screen);
            if (rows[0].find("--More--") != std::string::npos) {
                keys_ += "^[\n";
                continue;
            }
            int hx = -1, hy = -1;
            for (int y = MAP_TOP; y <= MAP_BOTTOM && hx < 0; y++) {
                size_t x = rows[size_t(y)].find('@');
                if (x != std::string::npos) {
                    hx = int(x);
                    hy = y;
                }
            }
            if (hx < 0) {
                return false;
            }
            if (under_hero_ == target && last_x_ == hx && last_y_ == hy) {
                return true;
            }
            remember_doors(rows);
            visited_.insert({hx, hy});
            std::string path = plan(rows, hx, hy, target);
            if (path.empty()) {
                last_screen_ = run.screen;
                return false;
            }
            // Closed doors are opened, not walked into: the walk stops before one and opens it.
            int x = hx, y = hy;
            for (char step : path) {
                int nx = x + (step == 'h' ? -1 : step == 'l' ? 1 : 0);
                int ny = y + (step == 'k' ? -1 : step == 'j' ? 1 : 0);
                if (at(rows, nx, ny) == '+') {
                    tries_[{nx, ny}]++;
                    keys_ += "o\n" + std::string(1, step) + "\n";
                    break;
                }
                keys_ += std::string(1, step) + "\n";
                x = nx;
                y = ny;
            }
        }
        return false;
    }

    void press(const std::string &key) {
        keys_ += key + "\n";
        under_hero_ = 0;
    }

private:
    const char *clock_;
    std::string keys_;
    std::set<std::pair<int, int>> visited_;
    std::set<std::pair<int, int>> doors_;      // squares once seen as a closed door
    std::map<std::pair<int, int>, int> tries_; // opening attempts at each door
    char under_hero_ = 0;
    int last_x_ = -1, last_y_ = -1;

    static char at(const std::vector<std::string> &rows, int x, int y) {
        if (y < MAP_TOP || y > MAP_BOTTOM || x < 0 || x >= COLS) {
            return ' ';
        }
        const std::string &r = rows[size_t(y)];
        return size_t(x) < r.size() ? r[size_t(x)] : ' ';
    }

    void remember_doors(const std::vector<std::string> &rows) {
        for (int y = MAP_TOP; y <= MAP_BOTTOM; y++) {
            for (int x = 0; x < COLS; x++) {
                if (at(rows, x, y) == '+') {
                    doors_.insert({x, y});
                }
            }
        }
    }

    bool walkable(const std::vector<std::string> &rows, int x, int y) const {
        char c = at(rows, x, y);
        if (c == '@') {
            return true;
        }
        if (c == '+') {
            auto t = tries_.find({x, y});
            return t == tries_.end() || t->second < 4; // a locked door is given up
        }
        if ((c == '|' || c == '-') && doors_.count({x, y})) {
            return true; // a door the hero opened
        }
        return std::string(".#<>{_)[%?/=!(\"*$").find(c) != std::string::npos;
    }

    // A breadth-first path of orthogonal steps to the target symbol, else to the nearest
    // unvisited square beside the unknown.
    std::string plan(const std::vector<std::string> &rows, int hx, int hy, char target) {
        const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
        const char key[4] = {'h', 'l', 'k', 'j'};
        for (int pass = 0; pass < 2; pass++) {
            std::vector<int> from(COLS * 25, -1);
            std::vector<char> how(COLS * 25, 0);
            std::deque<std::pair<int, int>> queue{{hx, hy}};
            from[size_t(hy * COLS + hx)] = hy * COLS + hx;
            while (!queue.empty()) {
                auto [x, y] = queue.front();
                queue.pop_front();
                bool goal = false;
                if (pass == 0) {
                    goal = at(rows, x, y) == target && !(x == hx && y == hy);
                } else if (!visited_.count({x, y})) {
                    for (int d = 0; d < 4 && !goal; d++) {
                        goal = at(rows, x + dx[d], y + dy[d]) == ' ';
                    }
                }
                if (goal) {
                    std::string path;
                    for (int at_ = y * COLS + x; at_ != hy * COLS + hx; at_ = from[size_t(at_)]) {
                        path.insert(path.begin(), how[size_t(at_)]);
                    }
                    under_hero_ = pass == 0 ? target : 0;
                    last_x_ = x;
                    last_y_ = y;
                    return path;
                }
                for (int d = 0; d < 4; d++) {
                    int nx = x + dx[d], ny = y + dy[d];
                    if (nx < 0 || nx >= COLS || ny < MAP_TOP || ny > MAP_BOTTOM ||
                        from[size_t(ny * COLS + nx)] >= 0 || !walkable(rows, nx, ny)) {
                        continue;
                    }
                    from[size_t(ny * COLS + nx)] = y * COLS + x;
                    how[size_t(ny * COLS + nx)] = key[d];
                    queue.push_back({nx, ny});
                }
            }
        }
        return "";
    }
};

TEST(Stairs, ThreeLevelsDownAndBackShowEachLevelAsItWasLeft) {
    bool done = false;
    for (const char *clock :
         {"1704067200", "1704153600", "1717000000", "1730000000", "1750000000", "1760000000"}) {
        SCOPED_TRACE(clock);
        walker w(clock);
        std::vector<std::string> left; // each level's map as the hero stood on its '>'
        bool ok = true;
        for (int level = 1; level <= 3 && ok; level++) {
            ok = w.walk_to('>', 200);
            if (ok) {
                left.push_back(map_of(w.screen()));
                w.press(">");
            }
        }
        if (!ok) {
            if (std::getenv("STAIRS_DEBUG")) {
                fprintf(stderr, "%s\n---\n%s\n", w.last_screen_.c_str(), w.keys().c_str());
            }
            continue; // a level whose staircase this walker cannot reach: try another game
        }
        // on level 4 the hero stands on its up staircase; back up level by level
        w.press("<");
        for (int level = 3; level >= 1; level--) {
            std::string screen = w.screen();
            std::vector<std::string> rows = rows_of(screen);
            if (rows[0].find("--More--") != std::string::npos) {
                w.press("^[");
                screen = w.screen();
            }
            EXPECT_EQ(map_of(screen), left[size_t(level - 1)]) << "level " << level;
            EXPECT_NE(rows_of(screen)[23].find("地下:" + std::to_string(level)), std::string::npos)
                << screen;
            if (level > 1) {
                ASSERT_TRUE(w.walk_to('<', 60));
                w.press("<");
            }
        }
        done = true;
        break;
    }
    EXPECT_TRUE(done) << "no game of the list let the walker reach three staircases";
}

} // namespace
