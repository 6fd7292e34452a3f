// Level files in tests: a plain level written and read back, and its plain bytes and back: level
// files code runs of zero bytes as a zero and the run's length less one, so a test that damages one
// field works on the plain bytes.
#pragma once

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/decl.h"
#include "core/hero.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist_fixture.h"

inline std::string plain_bytes(const std::string &coded) {
    std::string out;
    for (size_t i = 0; i < coded.size(); i++) {
        if (coded[i] != '\0') {
            out += coded[i];
        } else if (i + 1 < coded.size()) {
            out.append(size_t(static_cast<unsigned char>(coded[++i])) + 1, '\0');
        }
    }
    return out;
}

inline std::string coded_bytes(const std::string &plain) {
    std::string out;
    for (size_t i = 0; i < plain.size();) {
        if (plain[i] != '\0') {
            out += plain[i++];
            continue;
        }
        size_t run = 0;
        while (i < plain.size() && plain[i] == '\0' && run < 256) {
            run++;
            i++;
        }
        out += '\0';
        out += static_cast<char>(run - 1);
    }
    return out;
}

constexpr int LEDGER = 4;

// A level of open floor written to its level file and read back.
class LevelFileTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        clear_level();
        u.level_now = {0, int8_t(LEDGER)};
        u.steed = nullptr;
        kelmpid = 1;
        monstermoves = moves = 500;
    }
    void TearDown() override {
        clear_level();
        PersistTest::TearDown();
    }

    static void clear_level() {
        savelev(-1, 0, SAVE_FREE);
        std::memset(static_cast<void *>(&level), 0, sizeof level);
        nroom = nsubroom = 0;
        rooms[0].high_x = -1;
        std::memset(doors, 0, sizeof doors);
        upstair = dnstair = upladder = dnladder = sstairs = stairway{};
        updest = dndest = arrival_area{};
        for (int x = 1; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                level.cells[x][y].terrain = TER_ROOM;
            }
        }
    }

    std::string file_name() const {
        char name[64];
        std::snprintf(name, sizeof name, "1lock.%d", LEDGER);
        return dir + "/" + name;
    }

    // The level written to its file and kept in memory; the file's plain bytes.
    std::string write_level() {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = create_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        bufon();
        savelev(fd, LEDGER, SAVE_WRITE);
        bclose(fd);
        std::ifstream in(file_name(), std::ios::binary);
        return plain_bytes(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    void put_file(const std::string &plain) {
        std::ofstream(file_name(), std::ios::binary) << coded_bytes(plain);
    }

    bool read_level() {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = open_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        minit();
        bool ok = getlev(fd, kelmpid, LEDGER, false);
        game_close(fd);
        return ok;
    }
};
