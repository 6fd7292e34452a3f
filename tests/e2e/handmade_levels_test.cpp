// Special levels through the real binary: walking down from the first level over laid levels,
// the hero reaches the Gnomish Mines by their branch, the Oracle and the big room where the clock
// puts them, each shown as its file draws it; the first Sokoban level is known whole as soon as
// the hero climbs into it; and a refused level file leaves a maze in its level's place.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/run_game.h"

namespace {

// The clock of every game here; the levels' depths are found by walking, not assumed.
const char *const CLOCK = "1760000000";
const std::string START = "sp\nsp\nsp\nsp\n"; // the welcome and its --More--
constexpr int DEEPEST = 16;                   // the deepest level a walk here goes to

// Every level down to DEEPEST laid as a closet with both staircases, where no special level is:
// the hero comes down on '<' at map (5, 2), its '>' lies one step east and the level's branch,
// if it has one, one step further. `plain` depths are laid even when a special level is there.
std::string closets(const std::vector<int> &plain = {}) {
    std::string s;
    for (int d = 1; d <= DEEPEST + 1; d++) {
        bool laid = false;
        for (int p : plain) {
            laid = laid || p == d;
        }
        s += "level " + std::to_string(d) + " quiet" + (laid ? "" : " filler") +
             "\n\n   -----\n   |<>.|\n   -----\nbranch 6 2\n";
    }
    return s;
}

// The keys that take the hero down `n` closets from the first level.
std::string down(int n) {
    std::string k;
    for (int i = 0; i < n; i++) {
        k += "l\n>\n";
    }
    return k;
}

// Repacks the game directory's first data library with member `name` holding `bytes` in place
// of what it held, every other member kept as it was.
void replace_member(const temp_game_dir &dir, const std::string &name, const std::string &bytes) {
    const std::string lib = read_file(dir.file("qzshare"));
    std::istringstream in(lib);
    long revision = 0, count = 0, names = 0, first = 0, total = 0;
    in >> revision >> count >> names >> first >> total;
    std::vector<std::pair<std::string, long>> members;
    for (long i = 0; i < count; i++) {
        std::string member;
        long offset = 0;
        in >> member >> offset;
        members.push_back({member.substr(1), offset}); // past the handling character
    }
    ASSERT_EQ(long(members.size()), count);
    std::string cmd = std::string(MORVANE_GAMEDIR) + "/librarian '" + dir.file("qzshare") + "'";
    bool found = false;
    for (size_t i = 0; i < members.size(); i++) {
        const long end = i + 1 < members.size() ? members[i + 1].second : total;
        std::string body = lib.substr(size_t(members[i].second), size_t(end - members[i].second));
        if (members[i].first == name) {
            body = bytes;
            found = true;
        }
        const std::string file = dir.file("member" + std::to_string(i));
        write_file(file, body);
        cmd += " '" + members[i].first + "=" + file + "'";
    }
    ASSERT_TRUE(found) << name;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// The bytes of member `name` of the game's own first library.
std::string member_of_library(const std::string &name) {
    temp_game_dir dir;
    const std::string lib = read_file(dir.file("qzshare"));
    std::istringstream in(lib);
    long revision = 0, count = 0, names = 0, first = 0, total = 0;
    in >> revision >> count >> names >> first >> total;
    std::string prev;
    long prev_offset = -1;
    for (long i = 0; i < count; i++) {
        std::string member;
        long offset = 0;
        in >> member >> offset;
        if (prev == name) {
            return lib.substr(size_t(prev_offset), size_t(offset - prev_offset));
        }
        prev = member.substr(1);
        prev_offset = offset;
    }
    return prev == name ? lib.substr(size_t(prev_offset), size_t(total - prev_offset)) : "";
}

game_run play(const std::vector<int> &plain, const std::string &keys,
              const std::string &member = "", const std::string &bytes = "") {
    temp_game_dir dir;
    if (!member.empty()) {
        replace_member(dir, member, bytes);
    }
    return run_game({"-u", "Seer-val-hum-fem"}, dir.path(),
                    {{"MORVANE_CLOCK", CLOCK}, laid_levels(dir, closets(plain)), no_pet()},
                    START + keys);
}

std::vector<std::string> screen_rows(const std::string &screen) {
    std::vector<std::string> rows = rows_of(screen);
    rows.resize(25);
    return rows;
}

// The screen's glyph at map square (x, y): map row y is screen row y + 1, column x is x - 1.
// A screen row is UTF-8: Japanese text lies only on the message and status rows.
char glyph(const std::vector<std::string> &rows, int x, int y) {
    const std::string &r = rows[size_t(y + 1)];
    return x - 1 < int(r.size()) ? r[size_t(x - 1)] : ' ';
}

int depth_of(const std::string &screen) {
    size_t at = screen.find("地下:");
    return at == std::string::npos ? -1
                                   : std::atoi(screen.c_str() + at + std::string("地下:").size());
}

bool on_a_closet(const std::string &screen) {
    std::vector<std::string> rows = screen_rows(screen);
    return rows[3].rfind("   |@>", 0) == 0;
}

// The first map of a level source (its lines from "map" to "endmap"), as rows.
std::vector<std::string> map_of_source(const std::string &name) {
    std::ifstream in(std::string(MORVANE_SOURCE_DIR) + "/dat/levels/" + name);
    std::vector<std::string> rows;
    bool in_map = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "endmap") {
            break;
        }
        if (in_map) {
            rows.push_back(line);
        }
        in_map = in_map || line == "map";
    }
    return rows;
}

// Where a centred map lands, as the level maker puts it.
void centred(const std::vector<std::string> &map, int *x0, int *y0) {
    size_t w = 0;
    for (const std::string &r : map) {
        w = std::max(w, r.size());
    }
    *x0 = (78 - int(w) - 2) / 2 + 2;
    *y0 = (20 - int(map.size()) - 2) / 2 + 2;
    *x0 += !(*x0 % 2);
    *y0 += !(*y0 % 2);
}

bool wall(char c) {
    return c == '-' || c == '|';
}

// How the screen agrees with the drawn map: squares shown that match it, and squares shown that
// contradict it (a wall where it has floor, floor where it has a wall or rock). With `whole`,
// every square of the map must be shown, as mapped levels are.
struct agreement {
    int matched = 0, contradicted = 0, unseen = 0;
    std::string first_fault;
};

agreement compare(const std::vector<std::string> &rows, const std::vector<std::string> &map) {
    agreement a;
    int x0, y0;
    centred(map, &x0, &y0);
    for (size_t j = 0; j < map.size(); j++) {
        for (size_t i = 0; i < map[j].size(); i++) {
            const char f = map[j][i];
            const int x = x0 + int(i), y = y0 + int(j);
            const char s = glyph(rows, x, y);
            bool ok;
            if (s == ' ') {
                a.unseen += f != ' ';
                continue;
            }
            if (wall(f)) {
                ok = wall(s);
            } else if (f == ' ') {
                ok = false;
            } else if (f == '0') {
                ok = s == '`';
            } else if (f == '^') {
                ok = s == '^';
            } else {
                ok = !wall(s); // floor shows floor, or what stands or lies on it
            }
            if (ok) {
                a.matched++;
            } else if (a.contradicted++ == 0) {
                a.first_fault = "map " + std::to_string(x) + "," + std::to_string(y) + " drawn '" +
                                f + "' shown '" + s + "'";
            }
        }
    }
    return a;
}

// Walks down the closets with some depths laid plain; the first level that is no closet.
struct special {
    int depth = -1;
    game_run run;
};

special first_special_below(const std::vector<int> &plain, int from) {
    special sp;
    for (int k = from; k <= DEEPEST; k++) {
        game_run run = play(plain, down(k));
        EXPECT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(depth_of(run.screen), k + 1) << run.screen;
        if (!on_a_closet(run.screen)) {
            sp.depth = k + 1;
            sp.run = run;
            return sp;
        }
    }
    return sp;
}

// ---- the Oracle's court, as dat/levels/oracle.lvl draws it

struct spot {
    int x, y;
};

// The fountains and statues of the court, and where the Oracle sits, from the source.
void court_of_source(std::vector<spot> *fountains, std::vector<spot> *statues, spot *oracle, int *w,
                     int *h) {
    std::ifstream in(std::string(MORVANE_SOURCE_DIR) + "/dat/levels/oracle.lvl");
    bool court = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("room", 0) == 0) {
            court = line.find("name=court") != std::string::npos;
            size_t at = line.find("size=");
            if (court && at != std::string::npos) {
                std::sscanf(line.c_str() + at, "size=%d,%d", w, h);
            }
            continue;
        }
        spot s{};
        if (!court || std::sscanf(line.c_str(), "%*s %d,%d", &s.x, &s.y) != 2) {
            continue;
        }
        if (line.rfind("fountain ", 0) == 0) {
            fountains->push_back(s);
        } else if (line.rfind("object ", 0) == 0 && line.find("\"statue\"") != std::string::npos &&
                   line.find("chance=") == std::string::npos) {
            statues->push_back(s);
        } else if (line.find("species=\"Oracle\"") != std::string::npos) {
            *oracle = s;
        }
    }
}

void expect_the_oracles_court(const std::string &screen) {
    std::vector<spot> fountains, statues;
    spot oracle{};
    int w = 0, h = 0;
    court_of_source(&fountains, &statues, &oracle, &w, &h);
    ASSERT_EQ(fountains.size(), 4u);
    ASSERT_GT(w, 0);
    std::vector<std::string> rows = screen_rows(screen);
    // the court is found by its first fountain; its floor begins that far up and to the left
    int fx = -1, fy = -1;
    for (int y = 1; y < 21 && fx < 0; y++) {
        for (int x = 1; x < 80 && fx < 0; x++) {
            if (glyph(rows, x, y) == '{') {
                fx = x;
                fy = y;
            }
        }
    }
    ASSERT_GE(fx, 0) << "no fountain in sight\n" << screen;
    const int lx = fx - fountains[0].x, ly = fy - fountains[0].y;
    for (const spot &f : fountains) {
        EXPECT_EQ(glyph(rows, lx + f.x, ly + f.y), '{') << f.x << "," << f.y << "\n" << screen;
    }
    for (const spot &s : statues) {
        char c = glyph(rows, lx + s.x, ly + s.y);
        EXPECT_TRUE(c == '`' || c == 'C') << "statue " << s.x << "," << s.y << "\n" << screen;
    }
    EXPECT_EQ(glyph(rows, lx + oracle.x, ly + oracle.y), '@') << "the Oracle\n" << screen;
    // the hero stands in the court's west column, on the way in from above
    bool hero_west = false;
    for (int y = ly; y < ly + h; y++) {
        hero_west = hero_west || glyph(rows, lx, y) == '@';
    }
    EXPECT_TRUE(hero_west) << screen;
    // its four corners are wall and its floor is open
    for (spot c :
         {spot{lx - 1, ly - 1}, spot{lx + w, ly - 1}, spot{lx - 1, ly + h}, spot{lx + w, ly + h}}) {
        EXPECT_EQ(glyph(rows, c.x, c.y), '-') << "corner " << c.x << "," << c.y << "\n" << screen;
    }
    for (int y = ly; y < ly + h; y++) {
        for (int x = lx; x < lx + w; x++) {
            EXPECT_FALSE(wall(glyph(rows, x, y))) << x << "," << y << "\n" << screen;
        }
    }
}

TEST(HandMadeLevels, WalkingDownReachesTheMinesTheOracleAndTheBigRoomAsDrawn) {
    // the Oracle is the first level below the first that is no closet
    special oracle = first_special_below({}, 1);
    ASSERT_GE(oracle.depth, 5) << "no special level above the Oracle's depths";
    ASSERT_LE(oracle.depth, 9);
    expect_the_oracles_court(oracle.run.screen);
    // the court is her centre: stepping in while she sits there, the hero is welcomed by name
    EXPECT_NE(oracle.run.screen.find("おおSeer，デルファイの神託所によくぞまいられた！"),
              std::string::npos)
        << oracle.run.screen;

    // on past the Oracle, laid as a closet, to the big room, which this clock makes
    special big = first_special_below({oracle.depth}, oracle.depth);
    ASSERT_GE(big.depth, 10) << big.run.screen;
    ASSERT_LE(big.depth, 12) << big.run.screen;
    std::vector<std::string> rows = screen_rows(big.run.screen);
    int best = -1;
    for (const char *variant : {"bigroom-1.lvl", "bigroom-2.lvl"}) {
        agreement a = compare(rows, map_of_source(variant));
        SCOPED_TRACE(variant);
        if (a.contradicted == 0 && a.matched >= 150) {
            best = a.matched;
        }
    }
    EXPECT_GT(best, 0) << "the screen shows neither big room as drawn\n" << big.run.screen;

    // the Mines' branch lies on one of levels 2 to 4: the closet there shows a second '>'
    int branch = -1;
    for (int k = 1; k <= 3 && branch < 0; k++) {
        game_run run = play({}, down(k));
        if (screen_rows(run.screen)[3].rfind("   |@>>|", 0) == 0) {
            branch = k + 1;
        }
    }
    ASSERT_GT(branch, 0) << "no branch staircase on levels 2 to 4";
    game_run mines = play({}, down(branch - 1) + "l\nl\n>\n");
    ASSERT_EQ(mines.status, 3) << mines.out;
    EXPECT_EQ(depth_of(mines.screen), branch + 1) << mines.screen;
    // a cave: no closet and no room's door; the hero has open ground beside the stairs
    rows = screen_rows(mines.screen);
    EXPECT_FALSE(on_a_closet(mines.screen)) << mines.screen;
    int hx = -1, hy = -1, open = 0;
    for (int y = 1; y < 21; y++) {
        for (int x = 1; x < 80; x++) {
            char c = glyph(rows, x, y);
            EXPECT_NE(c, '+') << "a door in the Mines\n" << mines.screen;
            if (c == '@') {
                hx = x;
                hy = y;
            }
        }
    }
    ASSERT_GT(hx, 0) << mines.screen;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            open += glyph(rows, hx + dx, hy + dy) == '.';
        }
    }
    EXPECT_GT(open, 0) << mines.screen;
}

TEST(HandMadeLevels, SokobansFirstLevelIsKnownWholeOnArrival) {
    special oracle = first_special_below({}, 4);
    ASSERT_GT(oracle.depth, 0);
    // Sokoban's branch climbs from the level below the Oracle; its first level is its lowest
    game_run run = play({oracle.depth}, down(oracle.depth) + "l\nl\n<\n^[\n");
    ASSERT_EQ(run.status, 3) << run.out;
    std::vector<std::string> rows = screen_rows(run.screen);
    bool known = false;
    for (const char *variant : {"soko4-1.lvl", "soko4-2.lvl"}) {
        std::vector<std::string> map = map_of_source(variant);
        ASSERT_FALSE(map.empty()) << variant;
        agreement a = compare(rows, map);
        int squares = 0;
        for (const std::string &r : map) {
            for (char c : r) {
                squares += c != ' ';
            }
        }
        if (a.contradicted == 0) {
            EXPECT_EQ(a.unseen, 0) << variant << " is not mapped whole\n" << run.screen;
            EXPECT_EQ(a.matched, squares) << variant << "\n" << run.screen;
            known = true;
        }
    }
    EXPECT_TRUE(known) << "the screen shows no first Sokoban level as drawn\n" << run.screen;
}

// A level file of a kind the game does not know, or cut short, is refused by name and the level
// is a plain maze in its place: cells on odd squares, walls on the even squares between them.
TEST(HandMadeLevels, ARefusedOracleFileGivesAMazeInItsPlace) {
    special oracle = first_special_below({}, 4);
    ASSERT_GT(oracle.depth, 0);
    const std::string good = member_of_library("oracle.lev");
    ASSERT_GT(good.size(), 40u);
    std::string unknown = good;
    unknown[16] = 3; // the kind byte after the version stamp
    const struct {
        const char *what;
        std::string bytes;
        const char *logged;
    } rows[] = {
        {"kind 3", unknown, "Couldn't load \"oracle.lev\" - making a maze."},
        {"cut short", good.substr(0, good.size() / 2), "oracle.lev: "},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        temp_game_dir dir;
        replace_member(dir, "oracle.lev", r.bytes);
        std::map<std::string, std::string> env = {
            {"MORVANE_CLOCK", CLOCK}, laid_levels(dir, closets()), no_pet()};
        game_run run = run_game({"-u", "Seer-val-hum-fem"}, dir.path(), env,
                                START + down(oracle.depth - 1) + "^[\n");
        ASSERT_EQ(run.status, 3) << run.out;
        EXPECT_EQ(depth_of(run.screen), oracle.depth) << run.screen;
        std::string log = read_file(dir.file("paniclog"));
        EXPECT_NE(log.find(r.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Couldn't load \"oracle.lev\" - making a maze."), std::string::npos)
            << log;
        // the hero stands on a cell of the maze, its four corners wall posts; no court is drawn
        std::vector<std::string> shown = screen_rows(run.screen);
        int hx = -1, hy = -1;
        for (int y = 1; y < 21; y++) {
            for (int x = 1; x < 80; x++) {
                EXPECT_NE(glyph(shown, x, y), '{') << run.screen;
                if (glyph(shown, x, y) == '@') {
                    hx = x;
                    hy = y;
                }
            }
        }
        ASSERT_GT(hx, 0) << run.screen;
        EXPECT_TRUE(hx % 2 == 1 && hy % 2 == 1) << hx << "," << hy << "\n" << run.screen;
        // the walls may be of any of the maze's materials (stone; cloud or bars '#'; moat or lava
        // '}'; ice '.'), as the level's roll falls, but they are one material
        const char post = glyph(shown, hx - 1, hy - 1);
        EXPECT_TRUE(wall(post) || post == '#' || post == '}' || post == '.') << run.screen;
        for (int dx : {-1, 1}) {
            for (int dy : {-1, 1}) {
                const char c = glyph(shown, hx + dx, hy + dy);
                EXPECT_TRUE(c == post || (wall(c) && wall(post))) << run.screen;
            }
        }
    }
}

} // namespace
