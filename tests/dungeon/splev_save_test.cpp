// Every level made from a file, in the dungeons of a hundred games: written to its level file,
// read back, and written again, the two files are the same bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "display/light.h"
#include "dungeon/splev_fixture.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "support/game_state.h"
#include "terrain/engrave.h"

namespace {

class LevelSaveTest : public splev_test::SplevTest {
protected:
    // The level file last named (the lock name carries the ledger once a file is made).
    static std::string file_bytes() {
        std::ifstream in(test_support::game_dir() + std::string(lock), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The current level written to its level file (freed when mode says so); the bytes.
    static std::string write_level(int ledger, int mode) {
        char err[LEVELFILE_ERRBUF_SIZE] = "";
        int fd = create_levelfile(ledger, err);
        EXPECT_GE(fd, 0) << err;
        if (fd < 0) {
            return "";
        }
        bufon();
        savelev(fd, ledger, mode);
        bclose(fd);
        return file_bytes();
    }

    static bool read_level(int ledger) {
        char err[LEVELFILE_ERRBUF_SIZE] = "";
        int fd = open_levelfile(ledger, err);
        EXPECT_GE(fd, 0) << err;
        if (fd < 0) {
            return false;
        }
        minit();
        bool ok = getlev(fd, kelmpid, ledger, false);
        game_close(fd);
        return ok;
    }

    template <class Node> static void reverse(Node *&head) {
        Node *back = nullptr;
        while (Node *n = head) {
            head = n->next;
            n->next = back;
            back = n;
        }
        head = back;
    }

    // The levels a file makes: the special levels, and every level of a dungeon that has its
    // own kind of level (every dungeon but the main one, whose other levels are rooms).
    static std::vector<level_id> file_levels() {
        std::vector<level_id> out;
        for (int8_t d = 0; d < n_dgns; d++) {
            for (int8_t l = 1; l <= dungeons[d].level_count; l++) {
                level_id lev{d, l};
                if (d != 0 || Is_special(&lev)) {
                    out.push_back(lev);
                }
            }
        }
        return out;
    }
};

TEST_F(LevelSaveTest, EveryFileLevelOfAHundredGamesWritesTheSameBytesAfterReadingBack) {
    kelmpid = 1;
    int made = 0;
    for (unsigned clock = 1; clock <= 100; clock++) {
        urole = roles[clock % NUM_ROLES];
        srandom(clock);
        flags.debug_mode = 1;
        init_dungeons();
        flags.debug_mode = 0;
        for (const level_id &lev : file_levels()) {
            const special_level_node *sp = Is_special(&lev);
            SCOPED_TRACE("clock " + std::to_string(clock) + ", " + dungeons[lev.dnum].name +
                         " level " + std::to_string(lev.dlevel) + (sp ? " " : "") +
                         (sp ? sp->proto : ""));
            make_at(lev, clock * 7919u + unsigned(lev.dnum * 64 + lev.dlevel));
            ASSERT_TRUE(no_fault());
            const int ledger = ledger_no(&lev);
            std::string first = write_level(ledger, SAVE_WRITE | SAVE_FREE);
            ASSERT_FALSE(first.empty());
            ASSERT_TRUE(read_level(ledger)) << getlev_error;
            // the reader pushes each light source and engraving at the head of its list, so
            // they come back in reverse order; put back in order, the level is what it was,
            // byte for byte
            reverse(light_base);
            reverse(head_engr);
            std::string second = write_level(ledger, SAVE_WRITE | SAVE_FREE);
            ASSERT_EQ(first.size(), second.size());
            ASSERT_TRUE(first == second) << "the second writing differs";
            made++;
        }
    }
    EXPECT_GT(made, 100 * 50);
}

} // namespace
