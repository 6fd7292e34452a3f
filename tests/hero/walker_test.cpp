// A walker on real first levels, one a clock: it steps through the hero's own commands (moves,
// the open command, the search command) from the up stairs to the down stairs, opening the
// closed doors on its way and searching beside the secret doors and corridors that cut it off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <queue>
#include <string>

#include "core/cmd_fixture.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/detect.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/track.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/key_queue.h"
#include "support/level_support.h"
#include "support/quiet_port.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

using test_support::queued_keys;
// At most four messages are kept: a fifth push drops the oldest. The walk does not clear them
// between levels, so the first ones in a failure report can come from the level before.
std::deque<std::string> last_told;
void quiet(const char *text) {
    last_told.push_back(text);
    if (last_told.size() > 4) {
        last_told.pop_front();
    }
}

// Indexed by [dx + 1][dy + 1], column first, so the rows here run down the map, not across it. A
// step of dx 1, dy 0 reads [2][1], which is 'l'. The middle entry stands for no step at all.
const char direction_keys[3][3] = {{'y', 'h', 'b'}, {'k', '.', 'j'}, {'u', 'l', 'n'}};

// LOCKED_OUT is an accepted end, which the test counts; LOST fails the test for that level.
enum walk_end { REACHED, LOCKED_OUT, LOST };

class WalkerTest : public testing::Test {
protected:
    void SetUp() override {
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(dir, nullptr);
        static std::string prefix;
        // fqn_prefix keeps raw pointers into this string, so it is static: a local string would
        // leave them dangling once SetUp returns. Each SetUp fills it again and points them at the
        // new data.
        prefix = std::string(dir) + "/";
        for (auto &p : fqn_prefix) {
            p = prefix.data();
        }
        saved_ = windowprocs;
        window_procs quiet_port{};
        quiet_port.name = "quiet";
        test_support::fill_quiet_port(quiet_port);
        // The whole table is copied first and win_raw_print set after it, since the copy would
        // overwrite the hook that fills last_told.
        windowprocs = quiet_port;
        windowprocs.win_raw_print = quiet;
        test_support::read_keys_from_queue();
        iflags.window_inited = 0;
        dlb_init();
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        flags = {};
        x_maze_max = 78;
        y_maze_max = 20;
        // Seeded ahead of the init calls, so whatever they draw from random() repeats from run to
        // run.
        srandom(1);
        vision_init();
        init_objects();
        init_dungeons();
    }
    void TearDown() override {
        test_support::free_level_contents();
        windowprocs = saved_;
    }
    // Builds the level for one clock. The old contents are freed before anything is reset,
    // random() is seeded before mklev draws from it, and the hero's fields are filled in after the
    // memset that would wipe them.
    void new_level(unsigned clock) {
        test_support::free_level_contents();
        srandom(clock);
        std::memset(&u, 0, sizeof u);
        std::memset(static_cast<void *>(&youmonst), 0, sizeof youmonst);
        u.species_now = u.species_natural = PM_HUMAN;
        youmonst.form = &mons[PM_HUMAN];
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = u.attr_max[i] = 16;
        }
        u.hp = u.hp_max = 20;
        u.level_now = {0, 1};
        u.xray_range = -1;
        flags.verbose = 1;
        multi = 0;
        mklev();
        // the walk is through the terrain: the level's monsters, who cannot be fought yet,
        // would only stand in the way, and its traps would hold, move or drop the walker
        test_support::free_level_monsters();
        // The loop takes the head of the list each time and ends when deltrap has unlinked the
        // last trap.
        while (ftrap) {
            deltrap(ftrap);
        }
        // The hero must stand on the stairs before vision is worked out, because what is seen
        // depends on the hero's square.
        u_on_upstairs();
        level.flags.hero_memory = 1;
        vision_reset();
        vision_recalc(0);
        initrack();
    }

    // A door whose frame forbids diagonal steps.
    static bool framed_door(int x, int y) {
        const map_cell &c = level.cells[x][y];
        // The low five bits of info hold the door's state, and the mask drops the bits above them.
        // An empty doorway or a broken door has no frame left to catch on, so diagonal steps
        // through it stay allowed.
        return c.terrain == TER_DOOR && (c.info & 0x1F) != D_NODOOR && (c.info & 0x1F) != D_BROKEN;
    }
    static bool walkable(int x, int y, bool through_locked) {
        const map_cell &c = level.cells[x][y];
        // This leans on the order of the terrain constants: whatever sorts below TER_DOOR counts
        // as blocked. A boulder noted as unmoved blocks too, even when through_locked is set.
        if (c.terrain < TER_DOOR || unmoved_boulder_[x][y]) {
            return false; // a boulder in the way is pushed, unless it would not move
        }
        // A door that is closed but not locked is walkable here, because step_to opens it on
        // arrival. through_locked lifts the lock test and nothing else.
        return through_locked || c.terrain != TER_DOOR || !(c.info & D_LOCKED);
    }
    // The first step of a shortest way from the hero to a square `goal` accepts, or false.
    template <class Goal>
    static bool first_step(bool through_locked, Goal goal, int &sx, int &sy, int *gx = nullptr,
                           int *gy = nullptr) {
        // Holds for each square the one it was reached from, packed as x * ROWNO + y, with -1 for
        // not reached. If ROWNO were 21, (10,5) would pack to 215, and 215 / 21 and 215 % 21 give
        // 10 and 5 back. The table is shared by all calls, so a goal must not start a search of
        // its own.
        static int from[COLNO][ROWNO];
        for (auto &col : from) {
            for (int &f : col) {
                f = -1;
            }
        }
        std::queue<int> q;
        q.push(u.x * ROWNO + u.y);
        // The start is its own predecessor. That keeps the search from entering it again and gives
        // the walk back along the path a place to stop.
        from[u.x][u.y] = u.x * ROWNO + u.y;
        while (!q.empty()) {
            int x = q.front() / ROWNO, y = q.front() % ROWNO;
            q.pop();
            // Squares leave the queue in order of distance, so the first one accepted is a nearest
            // one. The hero's own square is tested before the rest.
            if (goal(x, y)) {
                if (gx) {
                    *gx = x;
                    *gy = y;
                }
                while (from[x][y] != u.x * ROWNO + u.y) {
                    int p = from[x][y];
                    x = p / ROWNO;
                    y = p % ROWNO;
                }
                sx = x;
                sy = y;
                // When the hero already stands on a goal there is no step to take, and the result
                // is false just as for an unreachable goal. Callers must test the hero's own
                // square first if they need to tell the two apart.
                return !(x == u.x && y == u.y);
            }
            for (int dx = -1; dx <= 1; dx++) {
                for (int dy = -1; dy <= 1; dy++) {
                    int nx = x + dx, ny = y + dy;
                    // The bounds come before the lookup in from, which would otherwise read
                    // outside the table. Column 0 is left out of the map.
                    if ((!dx && !dy) || nx < 1 || nx >= COLNO || ny < 0 || ny >= ROWNO ||
                        from[nx][ny] >= 0 || !walkable(nx, ny, through_locked)) {
                        continue;
                    }
                    // A diagonal is refused when either end is a framed door, as the hero can
                    // neither enter nor leave one that way. Without this the search would keep
                    // offering a step that domove refuses.
                    if (dx && dy && (framed_door(x, y) || framed_door(nx, ny))) {
                        continue;
                    }
                    from[nx][ny] = x * ROWNO + y;
                    q.push(nx * ROWNO + ny);
                }
            }
        }
        return false;
    }
    // Reads the real terrain, which the hero has not discovered. Once a search turns the secret
    // into an ordinary door or corridor, the answer changes by itself and the walk goes on.
    static bool beside_secret(int x, int y) {
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                int nx = x + dx, ny = y + dy;
                if (nx >= 1 && nx < COLNO && ny >= 0 && ny < ROWNO &&
                    (level.cells[nx][ny].terrain == TER_SECRET_DOOR ||
                     level.cells[nx][ny].terrain == TER_SECRET_CORRIDOR)) {
                    return true;
                }
            }
        }
        return false;
    }
    // The square must be the hero's own or one of its eight neighbours; farther away the index
    // leaves the table.
    static char key_towards(int x, int y) {
        return direction_keys[x - u.x + 1][y - u.y + 1];
    }

    // One step towards (sx, sy): a closed door there is opened first. False when the hero
    // has been stopped in the same place too often.
    bool step_to(int sx, int sy) {
        // Each step is logged like "(10,5>11,5)", and the log is cut to its last 200 characters,
        // so an entry at the front can be partial.
        trace_ += "(" + std::to_string(u.x) + "," + std::to_string(u.y) + ">" + std::to_string(sx) +
                  "," + std::to_string(sy) + ")";
        if (trace_.size() > 200) {
            trace_.erase(0, trace_.size() - 200);
        }
        map_cell &c = level.cells[sx][sy];
        if (c.terrain == TER_DOOR && (c.info & D_CLOSED)) {
            // The direction has to be queued before doopen, which asks for it. The hero stays put,
            // and a door that does not open is tried again on the next action; stuck_ is left
            // alone, so the action limit in walk bounds these tries.
            queued_keys.push_back(key_towards(sx, sy));
            doopen();
            return true;
        }
        int ox = u.x, oy = u.y;
        u.dx = static_cast<int8_t>(sx - u.x);
        u.dy = static_cast<int8_t>(sy - u.y);
        flags.turn_used = 1;
        domove();
        // The hero did not move and the boulder is still there, so the square is marked and the
        // next search goes round it. Otherwise the same shortest way would be offered again until
        // the walk gave up.
        if (u.x == ox && u.y == oy && sobj_at(BOULDER, sx, sy)) {
            unmoved_boulder_[sx][sy] = 1;
        }
        // Counts moves in a row that left the hero in place; a single real move sets it back to 0.
        // The twentieth such move makes the result false.
        stuck_ = (u.x == ox && u.y == oy) ? stuck_ + 1 : 0;
        return stuck_ < 20;
    }

    // The way is worked out afresh for each action, since opened doors, found secrets and shifted
    // boulders change the map. The stairs come first, then searching on the spot, then walking to
    // a secret, and a lock is blamed when none of these is possible.
    walk_end walk() {
        auto at_stairs = [](int x, int y) { return x == dnstair.x && y == dnstair.y; };
        stuck_ = 0;
        // Steps, door openings and searches all count against this limit, which ends a search that
        // never finds its secret.
        for (int action = 0; action < 6000; action++) {
            if (at_stairs(u.x, u.y)) {
                return REACHED;
            }
            int sx, sy;
            if (first_step(false, at_stairs, sx, sy)) {
                if (!step_to(sx, sy)) {
                    return LOST;
                }
                continue;
            }
            // Cut off: the nearest dead end beside a secret, searched until it gives way.
            if (beside_secret(u.x, u.y)) {
                dosearch0(0);
                continue;
            }
            if (first_step(false, beside_secret, sx, sy)) {
                if (!step_to(sx, sy)) {
                    return LOST;
                }
                continue;
            }
            // What a locked door shuts off: the stairs, or a secret that leads on.
            if (first_step(true, at_stairs, sx, sy) || first_step(true, beside_secret, sx, sy)) {
                return LOCKED_OUT;
            }
            int reach = 0;
            // A goal that accepts nothing makes the search flood the whole reachable area. It
            // counts the squares and marks them in seen_ for map_text, and it leaves sx and sy
            // untouched.
            first_step(
                true,
                [&reach](int x, int y) {
                    reach++;
                    seen_[x][y] = 1;
                    return false;
                },
                sx, sy);
            trace_ += " reach " + std::to_string(reach);
            return LOST;
        }
        return LOST;
    }

    static std::string told_text() {
        std::string out;
        for (const std::string &t : last_told) {
            out += t + " / ";
        }
        return out;
    }
    // The level as the walker sees it, for a failure message.
    std::string map_text() {
        std::string out;
        for (int y = 0; y < ROWNO; y++) {
            for (int x = 0; x < COLNO; x++) {
                const map_cell &c = level.cells[x][y];
                char ch = ' ';
                if (x == u.x && y == u.y) {
                    // The first match wins, so the hero hides a reached mark and a reached mark
                    // hides the terrain below it. The '*' marks appear when the walk ended with
                    // nowhere left to go, since that branch of walk is what fills seen_.
                    ch = '@';
                } else if (seen_[x][y]) {
                    ch = '*';
                } else if (x == dnstair.x && y == dnstair.y) {
                    ch = '>';
                } else if (c.terrain == TER_SECRET_DOOR) {
                    ch = 'S';
                } else if (c.terrain == TER_SECRET_CORRIDOR) {
                    ch = 's';
                } else if (c.terrain == TER_DOOR) {
                    ch = (c.info & D_LOCKED) ? 'L' : (c.info & D_CLOSED) ? '+' : '|';
                } else if (sobj_at(BOULDER, x, y)) {
                    ch = '0';
                } else if (c.terrain == TER_CORRIDOR) {
                    ch = '#';
                } else if (c.terrain >= TER_ROOM) {
                    ch = t_at(x, y) ? '^' : '.';
                } else if (c.terrain != TER_STONE) {
                    ch = '-';
                }
                out += ch;
            }
            out += '\n';
        }
        return out;
    }

    window_procs saved_{};
    int stuck_ = 0;
    std::string trace_;
    // Static because the static helpers and the flood's lambda use these two maps without a
    // fixture object. Their squares belong to one level, so the test clears both before each walk.
    static inline char seen_[COLNO][ROWNO];
    static inline char unmoved_boulder_[COLNO][ROWNO];
};

TEST_F(WalkerTest, OpensDoorsAndSearchesDeadEndsToTheDownStairsOfLevelOne) {
    int reached = 0, locked_out = 0;
    for (unsigned clock = 1700000000; clock < 1700000200; clock++) {
        SCOPED_TRACE(clock);
        new_level(clock);
        std::memset(seen_, 0, sizeof seen_);
        std::memset(unmoved_boulder_, 0, sizeof unmoved_boulder_);
        // Column 0 is not part of the map, so an x of 0 means that no stairs were placed.
        ASSERT_TRUE(dnstair.x) << "level 1 has its down stairs";
        walk_end end = walk();
        EXPECT_NE(end, LOST) << "hero stopped at " << int(u.x) << "," << int(u.y) << " going "
                             << int(u.dx) << "," << int(u.dy) << " multi " << multi << " trap "
                             << u.trap_time << " " << trace_ << "\n"
                             << map_text() << "last told: " << told_text();
        reached += end == REACHED;
        locked_out += end == LOCKED_OUT;
    }
    RecordProperty("locked_out", locked_out);
    std::printf("reached the down stairs on %d clocks; a locked door stood in the way on %d\n",
                reached, locked_out);
    // Being locked out is allowed on single levels, but at least 151 of the 200 walks must arrive,
    // so a change that shuts many levels off still fails.
    EXPECT_GT(reached, 150);
}

} // namespace
