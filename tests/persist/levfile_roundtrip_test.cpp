// A level written changes nothing of the game, and read back is the level that was left: games
// of random keys, on the rich laid levels and on made ones, stop every few turns to write the
// level they are on (and the game state) and read the level back, and compare every record of
// it with a picture taken before. The game runs whole in a child (start-up, its turns); what it
// finds lands in a file the test reads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "combat/tech.h"
#include "core/allmain.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "level_image.h"
#include "magic/spell.h"
#include "monsters/dog.h"
#include "monsters/monst.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/random_keys.h"
#include "support/temp_root.h"

namespace {

std::string read_all(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the game-state writer writes of the game, as lines: the pack and what is on its way, the
// hero and the flags as their records hold them, the spells, techniques, fruits and oracles.
level_image::picture carried_picture() {
    level_image::picture p;
    level_image::add_chain(p, "pack", invent);
    level_image::add_chain(p, "on its way", migrating_objs);
    int n = 0;
    for (monster *m = migrating_mons; m && n < 5000; m = m->next, n++) {
        level_image::add_monster(p, m, n);
    }
    uint8_t hero_rec[HERO_RECORD_SIZE] = {};
    save_hero(hero_rec);
    p.add("hero " + level_image::hex(hero_rec, sizeof hero_rec));
    uint8_t flags_rec[FLAGS_RECORD_SIZE] = {};
    save_flags(flags_rec);
    p.add("flags " + level_image::hex(flags_rec, sizeof flags_rec));
    p.add("spells " +
          level_image::hex(reinterpret_cast<const uint8_t *>(spl_book), sizeof spl_book));
    p.add("techniques " +
          level_image::hex(reinterpret_cast<const uint8_t *>(tech_list), sizeof tech_list));
    for (const fruit_entry *f = ffruit; f; f = f->nextf) {
        p.add("fruit " + std::to_string(f->fid) + " " + f->fname);
    }
    std::string oracles = "oracles " + std::to_string(oracle_cnt) + ":";
    for (int i = 0; oracle_loc && i < oracle_cnt; i++) {
        oracles += " " + std::to_string(oracle_loc[i]);
    }
    p.add(oracles);
    return p;
}

struct checker {
    std::string dir, results;
    int checks = 0;

    void tell(const std::string &what) {
        if (FILE *f = std::fopen(results.c_str(), "a")) {
            std::fprintf(f, "%s\n", what.c_str());
            std::fclose(f);
        }
    }
    std::string program_errors() const {
        return read_all(dir + "/paniclog");
    }

    // Where the game stands now is one a level change could meet: between two commands, with
    // nothing going on over several turns.
    static bool at_rest() {
        return !occupation && multi == 0 && !u_swallowed() && u.hp > 0 && u.level_now.dlevel > 0;
    }

    // The level and the game state written, changing nothing; the level read back as it was.
    void check(int pass) {
        const std::string at = "pass " + std::to_string(pass) + " on level " +
                               std::to_string(u.level_now.dlevel) + ": ";
        const size_t errors_before = program_errors().size();
        const int ledger = ledger_no(&u.level_now);
        const level_image::picture level_before =
            level_image::of_level(level_image::taken::as_lies);
        const level_image::picture read_before =
            level_image::of_level(level_image::taken::as_read_back);
        const level_image::picture carried_before = carried_picture();
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = create_levelfile(ledger, err);
        if (fd < 0) {
            tell(at + "no level file: " + err);
            return;
        }
        bufon();
        savelev(fd, ledger, SAVE_WRITE);
        bclose(fd);
        if (std::string d = level_image::difference(
                level_before, level_image::of_level(level_image::taken::as_lies));
            !d.empty()) {
            tell(at + "the level writer changed the level: " + d);
        }
        const std::string state_file = dir + "/state";
        fd = ::open(state_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bufon();
        savegamestate(fd, SAVE_WRITE);
        bclose(fd);
        if (std::string d = level_image::difference(carried_before, carried_picture());
            !d.empty()) {
            tell(at + "the game-state writer changed the game: " + d);
        }
        if (program_errors().size() != errors_before) {
            tell(at + "a sound game was told as a program error: " +
                 program_errors().substr(errors_before));
        }
        // as going down and coming back reads it
        const uint32_t holder = u.holder ? u.holder->id : 0;
        const uint32_t steed = u.steed ? u.steed->id : 0;
        savelev(-1, ledger, SAVE_FREE);
        fd = open_levelfile(ledger, err);
        minit();
        const bool read = fd >= 0 && getlev(fd, kelmpid, ledger, false);
        if (fd >= 0) {
            game_close(fd);
        }
        if (!read) {
            tell(at + "the level written was refused: " + getlev_error);
            std::exit(4);
        }
        take_back_bc();
        if (!restlevelstate(holder, steed)) {
            tell(at + "the hero's holder or steed did not come back");
            std::exit(4);
        }
        vision_full_recalc = 1;
        if (std::string d = level_image::difference(
                read_before, level_image::of_level(level_image::taken::as_read_back));
            !d.empty()) {
            tell(at + "the level read back is not the level written: " + d);
        }
        tell("checked");
    }
};

checker the_checker;

// Plays the keys, checking the level every few turns at rest; the game ends when the keys do.
[[noreturn]] void play_checked(const std::string &dir, const std::string &levels, uint32_t clock,
                               const std::string &keys) {
    setenv("ZETHRUNDIR", dir.c_str(), 1);
    setenv("MORVANE_CLOCK", std::to_string(clock).c_str(), 1);
    setenv("MORVANE_PRESENTER", "headless", 1);
    const std::string script = dir + "/keys";
    std::ofstream(script) << "sp\nsp\nsp\nsp\n" << keys;
    setenv("MORVANE_KEYS", script.c_str(), 1);
    setenv("MORVANE_DUMP", (dir + "/screen").c_str(), 1);
    if (!levels.empty()) {
        setenv("MORVANE_LEVELS", levels.c_str(), 1);
    }
    char a0[] = "zethrun", a1[] = "-n", a2[] = "-@", a3[] = "-u", a4[] = "Rounds";
    char *argv[] = {a0, a1, a2, a3, a4, nullptr};
    pcmain(5, argv);
    u.hp = u.hp_max = 30000; // a long life, so that most of the keys are played
    the_checker.dir = dir;
    the_checker.results = dir + "/results";
    moveloop_start();
    for (int pass = 1;; pass++) {
        moveloop_pass();
        if (pass % 7 == 0 && checker::at_rest()) {
            the_checker.check(pass);
        }
    }
}

bool ended_whole(int status) {
    return WIFEXITED(status) &&
           (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}

TEST(LevelRoundTrip, RandomGamesWriteLevelsThatChangeNothingAndReadBackAsTheyWere) {
    const std::string rich = std::string(MORVANE_SOURCE_DIR) + "/tests/support/rich_levels.txt";
    struct game {
        const char *name;
        bool rich_levels;
        uint32_t clock;
    };
    const game games[] = {
        {"the rich laid levels", true, 1704067200},
        {"the rich laid levels, another game", true, 1790480000},
        {"made levels", false, 1704153613},
        {"made levels, another game", false, 1813000000},
    };
    for (const game &g : games) {
        SCOPED_TRACE(g.name);
        const std::string dir = test_support::make_temp_dir("roundtrip");
        ASSERT_FALSE(dir.empty());
        for (const char *lib : {"qzshare", "qzushare"}) {
            std::filesystem::copy_file(test_support::game_dir() + lib, dir + "/" + lib);
        }
        const std::string keys = played_key_lines(g.clock, 3000, sweep_skip);
        EXPECT_EXIT(play_checked(dir, g.rich_levels ? rich : "", g.clock, keys), ended_whole, "");
        const std::string results = read_all(dir + "/results");
        std::string faults;
        int checks = 0;
        for (size_t at = 0, end; at < results.size(); at = end + 1) {
            end = results.find('\n', at);
            const std::string line = results.substr(at, end - at);
            if (line == "checked") {
                checks++;
            } else if (faults.size() < 4000) {
                faults += line + "\n";
            }
        }
        EXPECT_EQ(faults, "");
        EXPECT_GE(checks, 20) << "the game stopped before most of its keys were played";
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

} // namespace
