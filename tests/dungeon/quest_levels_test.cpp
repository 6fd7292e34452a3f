// The quest's levels of every role: each is built from its own file, keeps its way in and out
// where the hero can walk to it, holds the role's leader and guardians at home and its nemesis
// and artifact on the goal, and its source names the role's own people and enemies.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/level_support.h"
#include "support/temp_root.h"
#include "terrain/trap.h"

namespace {

std::vector<std::string> &printed() {
    static std::vector<std::string> lines;
    return lines;
}

void keep_line(const char *text) {
    printed().emplace_back(text);
}

enum quest_kind { STRT, LOCA, GOAL, FILA, FILB };
const char *const KIND_NAMES[] = {"strt", "loca", "goal", "fila", "filb"};

class QuestLevelTest : public testing::Test {
protected:
    void SetUp() override {
        const char *dir = std::getenv("MORVANE_GAMEDIR");
        ASSERT_NE(dir, nullptr);
        static std::string data;
        data = std::string(dir) + "/";
        // the game's data is read from its directory; anything written goes to our own
        static std::string own;
        own = test_support::make_temp_dir("questlev") + "/";
        for (auto &p : fqn_prefix) {
            p = own.data();
        }
        fqn_prefix[DATAPREFIX] = data.data();
        // a game directory has its score record, whose entries name some statues
        std::fclose(std::fopen((own + "record").c_str(), "w"));
        saved_raw_print = windowprocs.win_raw_print;
        windowprocs.win_raw_print = keep_line;
        iflags.window_inited = 0;
        dlb_init();
        std::memset(&u, 0, sizeof u);
        std::memset(mvitals, 0, sizeof mvitals);
        flags.debug_mode = 0;
        x_maze_max = 78;
        y_maze_max = 20;
        srandom(7);
        vision_init();
        init_objects();
        init_artifacts();
    }
    void TearDown() override {
        test_support::free_level_contents();
        windowprocs.win_raw_print = saved_raw_print;
        urole = roles[0];
        init_dungeons();
    }

    // Builds the dungeon for role r and finds one quest level of each kind; false when this
    // layout has no level between the locator and the goal.
    bool lay_out(int r, unsigned seed, int8_t dlev[5]) {
        urole = roles[r];
        srandom(seed);
        init_dungeons();
        int8_t q = dungeon_topology.quest_dnum;
        dlev[STRT] = dungeon_topology.qstart_level.dlevel;
        dlev[LOCA] = dungeon_topology.qlocate_level.dlevel;
        dlev[GOAL] = dungeon_topology.nemesis_level.dlevel;
        dlev[FILA] = static_cast<int8_t>(dlev[STRT] + 1);
        dlev[FILB] = static_cast<int8_t>(dlev[LOCA] + 1);
        EXPECT_EQ(dungeon_topology.qstart_level.dnum, q);
        return dlev[FILA] < dlev[LOCA] && dlev[FILB] < dlev[GOAL];
    }

    void make(int8_t dlevel, unsigned seed) {
        test_support::free_level_contents();
        printed().clear();
        srandom(seed);
        u.level_now = {dungeon_topology.quest_dnum, dlevel};
        init_artifacts();                        // a fresh game: no artifact exists yet
        std::memset(mvitals, 0, sizeof mvitals); // nor any unique monster
        reset_rndmonst(-1);                      // the monsters that fit this level
        mklev();
    }

    // The level's monsters of the species, and how many of them are peaceful.
    static int placed(int pm, int *peaceful) {
        int n = 0;
        *peaceful = 0;
        for (monster *m = level.monster_list; m; m = m->next) {
            if (m->hp > 0 && monsndx(m->form) == pm) {
                n++;
                *peaceful += m->peaceful;
            }
        }
        return n;
    }

    void (*saved_raw_print)(const char *) = nullptr;
};

bool passable(int x, int y, bool secrets) {
    int t = level.cells[x][y].terrain;
    return t >= TER_DOOR || (secrets && (t == TER_SECRET_DOOR || t == TER_SECRET_CORRIDOR));
}

// Squares the hero can walk to from (x0, y0); doors are entered and left orthogonally only.
std::vector<std::vector<bool>> walk_from(int x0, int y0, bool secrets) {
    std::vector<std::vector<bool>> seen(COLNO, std::vector<bool>(ROWNO, false));
    std::vector<std::pair<int, int>> todo = {{x0, y0}};
    seen[x0][y0] = true;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                int nx = x + dx, ny = y + dy;
                if (nx < 1 || nx >= COLNO || ny < 0 || ny >= ROWNO || seen[nx][ny] ||
                    !passable(nx, ny, secrets)) {
                    continue;
                }
                auto doorish = [](int t) { return t == TER_DOOR || t == TER_SECRET_DOOR; };
                if (dx && dy &&
                    (doorish(level.cells[x][y].terrain) || doorish(level.cells[nx][ny].terrain))) {
                    continue;
                }
                seen[nx][ny] = true;
                todo.push_back({nx, ny});
            }
        }
    }
    return seen;
}

trap *portal_on_level() {
    for (trap *t = ftrap; t; t = t->next) {
        if (t->kind == MAGIC_PORTAL) {
            return t;
        }
    }
    return nullptr;
}

TEST_F(QuestLevelTest, EveryLevelIsBuiltFromItsFileWithItsWaysInAndOutWalkable) {
    for (int r = 0; r < NUM_ROLES; r++) {
        int8_t dlev[5];
        unsigned seed = 1;
        while (!lay_out(r, seed, dlev) && seed < 40) {
            seed++;
        }
        ASSERT_LT(seed, 40u) << "no quest layout with both fillers for " << roles[r].filecode;
        for (int k = STRT; k <= FILB; k++) {
            for (unsigned clock = 11; clock <= 18; clock++) {
                SCOPED_TRACE(std::string(roles[r].filecode) + "-" + KIND_NAMES[k] + " clock " +
                             std::to_string(clock));
                make(dlev[k], clock);
                for (const std::string &line : printed()) {
                    EXPECT_EQ(line.find("Couldn't"), std::string::npos) << line;
                    EXPECT_EQ(line.find("making a maze"), std::string::npos) << line;
                    EXPECT_EQ(line.find("プログラムに障害発生"), std::string::npos) << "a fault";
                }
                // the role's own people stand where the files put them
                int calm = 0;
                if (k == STRT) {
                    EXPECT_EQ(placed(urole.ldrnum, &calm), 1) << "the leader";
                    EXPECT_EQ(calm, 1) << "a peaceful leader";
                    EXPECT_GE(placed(urole.guardnum, &calm), 4) << "the guardians";
                    EXPECT_GE(calm, 4) << "peaceful guardians";
                } else if (k == GOAL) {
                    EXPECT_EQ(placed(urole.neminum, &calm), 1) << "the nemesis";
                    EXPECT_EQ(calm, 0) << "a hostile nemesis";
                }
                EXPECT_EQ(upstair.x != 0, k != STRT) << "up stairs";
                EXPECT_EQ(dnstair.x != 0, k != GOAL) << "down stairs";
                // the hero comes in through the portal on the home level, by the stairs below
                int ax = upstair.x, ay = upstair.y;
                if (k == STRT) {
                    trap *portal = portal_on_level();
                    ASSERT_NE(portal, nullptr) << "no portal on the home level";
                    ax = portal->tx;
                    ay = portal->ty;
                }
                ASSERT_NE(ax, 0);
                // a drawn map needs no searching on the way down; rooms joined the random
                // way may hide a door, as on any random level
                auto seen = walk_from(ax, ay, !level.flags.maze_level);
                if (dnstair.x) {
                    EXPECT_TRUE(seen[dnstair.x][dnstair.y]) << "down stairs out of reach";
                }
                if (k == GOAL) {
                    auto searched = walk_from(ax, ay, true);
                    object *found = nullptr;
                    // the role's artifact, or its base kind named for it while artifacts
                    // are not made yet
                    const artifact_record &a = artilist[urole.questarti];
                    for (object *o = level.object_list; o; o = o->next) {
                        bool named = o->kind == a.otyp && o->name_length &&
                                     std::strcmp(obj_name(o), a.name) == 0;
                        if (o->artifact == urole.questarti || named) {
                            found = o;
                        }
                    }
                    ASSERT_NE(found, nullptr) << "no quest artifact on the goal";
                    EXPECT_TRUE(searched[found->x][found->y]) << "the artifact is out of reach";
                }
            }
        }
    }
}

// ---- the sources name the role's own people

std::string source_root() {
    return std::string(MORVANE_SOURCE_DIR) + "/";
}

std::vector<std::string> source_lines(const std::string &stem) {
    std::ifstream in(source_root() + "dat/levels/quest/" + stem + ".lvl");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

bool has_word(const std::string &line, const std::string &word) {
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        if (w == word) {
            return true;
        }
    }
    return false;
}

// Monster lines naming the species, and how many of them are peaceful.
int count_species(const std::vector<std::string> &lines, const char *name, bool peaceful) {
    std::string key = std::string("species=\"") + name + "\"";
    int n = 0;
    for (const std::string &l : lines) {
        if (l.rfind("monster ", 0) == 0 && l.find(key) != std::string::npos &&
            has_word(l, "peaceful") == peaceful) {
            n++;
        }
    }
    return n;
}

TEST_F(QuestLevelTest, SourcesNameTheRolesOwnLeaderNemesisArtifactAndEnemies) {
    ASSERT_FALSE(source_root().empty());
    for (int r = 0; r < NUM_ROLES; r++) {
        const role_record &role = roles[r];
        std::string code = role.filecode;
        SCOPED_TRACE(code);
        auto strt = source_lines(code + "-strt");
        auto goal = source_lines(code + "-goal");
        ASSERT_FALSE(strt.empty());
        ASSERT_FALSE(goal.empty());
        EXPECT_EQ(count_species(strt, mons[role.ldrnum].mname, true), 1) << "one peaceful leader";
        EXPECT_GE(count_species(strt, mons[role.guardnum].mname, true), 4) << "guardians";
        EXPECT_EQ(count_species(goal, mons[role.neminum].mname, false), 1) << "the nemesis";
        const artifact_record &a = artilist[role.questarti];
        std::string want =
            std::string("kind=\"") + obj_actual_name(a.otyp) + "\" name=\"" + a.name + "\"";
        int artifacts = 0;
        for (const std::string &l : goal) {
            artifacts += l.rfind("object ", 0) == 0 && l.find(want) != std::string::npos;
        }
        EXPECT_EQ(artifacts, 1) << "the goal holds " << want;
        // no other role's leader, guardians or nemesis turn up in this role's levels
        for (const char *kind : KIND_NAMES) {
            auto lines = source_lines(code + "-" + kind);
            ASSERT_FALSE(lines.empty()) << kind;
            for (int o = 0; o < NUM_ROLES; o++) {
                if (o == r) {
                    continue;
                }
                for (int16_t pm : {roles[o].ldrnum, roles[o].guardnum, roles[o].neminum}) {
                    // the Tourist's nemesis is the Rogue's leader
                    if (pm == role.ldrnum || pm == role.guardnum || pm == role.neminum) {
                        continue;
                    }
                    EXPECT_EQ(count_species(lines, mons[pm].mname, true) +
                                  count_species(lines, mons[pm].mname, false),
                              0)
                        << kind << " names " << mons[pm].mname;
                }
            }
            if (std::string(kind) == "strt") {
                continue;
            }
            // the levels below the home are held by the role's enemies
            int enemies = 0;
            for (int16_t pm : {role.enemy1num, role.enemy2num}) {
                if (pm >= 0) {
                    enemies += count_species(lines, mons[pm].mname, false);
                }
            }
            for (int8_t cls : {role.enemy1sym, role.enemy2sym}) {
                std::string key = std::string("class=") + def_monsyms[cls];
                for (const std::string &l : lines) {
                    enemies += l.rfind("monster ", 0) == 0 && has_word(l, "hostile") &&
                               l.find(key) != std::string::npos;
                }
            }
            EXPECT_GE(enemies, 3) << kind << " has too few of the role's enemies";
        }
    }
}

} // namespace
