// Randomly damaged copies of the dungeon description: each is either refused with the one
// message that names its file, or builds a sound dungeon the hero can start in.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "dungeon/dungeon.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "support/game_state.h"
#include "support/library_image.h"
#include "support/seen.h"

namespace {

namespace fs = std::filesystem;

// What is unsound in the dungeon just built; empty when nothing is.
std::string unsound() {
    if (n_dgns < 1 || n_dgns > MAXDUNGEON - 1) {
        return "dungeon count";
    }
    if (dungeons[0].depth_start != 1 || dungeons[0].ledger_start != 0) {
        return "the first dungeon does not start at depth 1";
    }
    for (int i = 0; i < n_dgns; i++) {
        const dungeon_record &d = dungeons[i];
        if (d.level_count < 1 || d.level_count > LEV_LIMIT) {
            return std::string(d.name) + ": level count";
        }
        if (i > 0 && d.ledger_start != dungeons[i - 1].ledger_start + dungeons[i - 1].level_count) {
            return std::string(d.name) + ": ledger gap";
        }
    }
    if (dungeons[n_dgns - 1].ledger_start + dungeons[n_dgns - 1].level_count > 127) {
        return "too many ledgers";
    }
    auto inside = [](const level_id &l) {
        return l.dnum >= 0 && l.dnum < n_dgns && l.dlevel >= 1 &&
               l.dlevel <= dungeons[l.dnum].level_count;
    };
    std::set<std::pair<int, int>> taken;
    for (special_level_node *x = sp_levchn; x; x = x->next) {
        if (!inside(x->level)) {
            return std::string(x->proto) + ": outside its dungeon";
        }
        if (!taken.insert({x->level.dnum, x->level.dlevel}).second) {
            return std::string(x->proto) + ": shares its level";
        }
    }
    std::set<int> entered;
    for (branch_record *b = branches; b; b = b->next) {
        bool floating = b->end1.dnum == n_dgns; // placed later, as the vault's portal is
        if ((!floating && !inside(b->end1)) || !inside(b->end2) || b->kind < 0 || b->kind > 3) {
            return "a branch end outside the dungeons";
        }
        entered.insert(b->end2.dnum);
    }
    for (int i = 1; i < n_dgns; i++) {
        if (!entered.count(i)) {
            return std::string(dungeons[i].name) + ": no branch leads there";
        }
    }
    level_id start = {0, 1};
    if (In_endgame(&start) || In_hell(&start) || In_quest(&start) || In_sokoban(&start) ||
        In_mines(&start)) {
        return "the hero would start outside the main dungeon";
    }
    if (!inside(dungeon_topology.astral_level) || !inside(dungeon_topology.medusa_level) ||
        !inside(dungeon_topology.castle_level) || !inside(dungeon_topology.sanctum_level)) {
        return "a level the game needs is missing";
    }
    return "";
}

std::vector<std::string> &printed() {
    static std::vector<std::string> lines;
    return lines;
}
void print_line(const char *text) {
    printed().emplace_back(text);
}

enum verdict { REFUSED, SOUND, UNSOUND, CRASHED };

// Builds the dungeon from the description in a child, so that a refusal (which ends the
// program) ends only the child. `why` gets what an unsound or crashed build showed.
verdict build_in_child(std::string *why) {
    int pipefd[2];
    if (pipe(pipefd) != 0) {
        *why = "no pipe";
        return CRASHED;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        windowprocs.win_raw_print = print_line;
        init_dungeons();
        std::string bad = unsound();
        ssize_t w = write(pipefd[1], bad.data(), bad.size());
        (void)w;
        _exit(bad.empty() ? 0 : 2);
    }
    close(pipefd[1]);
    char buf[256];
    ssize_t got = read(pipefd[0], buf, sizeof buf);
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    *why = got > 0 ? std::string(buf, size_t(got)) : "";
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case 0:
            return SOUND;
        case 1:
            return REFUSED;
        case 2:
            return UNSOUND;
        }
    }
    *why += " (status " + std::to_string(status) + ")";
    return CRASHED;
}

// One copy damaged one of four ways: bytes set at random, a bit turned, a field set to a
// small number (the likeliest way past a range check), or the file cut short.
std::string damaged(const std::string &good, std::mt19937 &rng) {
    std::string bad = good;
    auto at = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    switch (at(4)) {
    case 0:
        for (size_t k = 1 + at(3); k > 0; k--) {
            bad[at(bad.size())] = char(at(256));
        }
        break;
    case 1:
        bad[at(bad.size())] ^= char(1 << at(8));
        break;
    case 2: {
        size_t pos = 16 + 2 * at((bad.size() - 18) / 2);
        int v = int(at(191)) - 60;
        bad[pos] = char(v & 0xFF);
        bad[pos + 1] = char((v >> 8) & 0xFF);
        break;
    }
    default:
        bad.resize(at(bad.size()));
        break;
    }
    return bad;
}

// The reader in this process: refused with a reason, or built.
bool read_here(const std::string &file, char *why, size_t size) {
    FILE *fp = std::fopen(file.c_str(), "rb");
    if (!fp) {
        std::snprintf(why, size, "unreadable");
        return false;
    }
    dlb_handle handle{};
    handle.fp = fp; // the plain file, as the data library falls back to it
    std::memset(&dungeon_topology, 0, sizeof dungeon_topology); // as a new program has it
    bool ok = read_dungeons(&handle, why, size);
    std::fclose(fp);
    return ok;
}

TEST(DungeonDamage, EveryDamagedCopyIsRefusedWithOneMessageOrBuildsASoundDungeon) {
    const std::string dir = test_support::game_dir();
    const std::string good = test_support::read_text(dir + "dungeon");
    ASSERT_GT(good.size(), 100u);
    // a first library without the description, so that the plain file is read
    {
        std::ofstream first(dir + "qzshare", std::ios::binary | std::ios::trunc);
        first << make_library({{"other", "nothing here\n"}});
    }
    ASSERT_TRUE(dlb_init());
    std::string unused;
    ASSERT_EQ(build_in_child(&unused), SOUND) << "the description as shipped: " << unused;

    std::mt19937 rng(20240101);
    int refused = 0, sound = 0;
    for (int copy = 0; copy < 3000; copy++) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        std::string bad = damaged(good, rng);
        {
            FILE *f = std::fopen((dir + "dungeon").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(bad.data(), 1, bad.size(), f);
            std::fclose(f);
        }
        char why[160];
        srandom(unsigned(copy));
        if (read_here(dir + "dungeon", why, sizeof why)) {
            EXPECT_EQ(unsound(), "");
            sound++;
            continue;
        }
        refused++;
        EXPECT_GT(std::strlen(why), 0u);
        EXPECT_EQ(n_dgns, 0) << "nothing of a refused description is kept";
        EXPECT_EQ(sp_levchn, nullptr);
        EXPECT_EQ(branches, nullptr);
        // One refusal in fifty goes the whole way: the game refuses to start with one line.
        if (refused % 50 != 1) {
            continue;
        }
        fs::remove(dir + "paniclog");
        std::string seen;
        ASSERT_EQ(build_in_child(&seen), REFUSED) << seen;
        std::string log = test_support::read_text(dir + "paniclog");
        // "<version> <date>: panic Dungeon description not valid: <why> ("<file>").\n"
        EXPECT_NE(log.find(": panic Dungeon description not valid: "), std::string::npos)
            << test_support::as_utf8(log);
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << test_support::as_utf8(log);
        EXPECT_NE(log.find("dungeon\").\n"), std::string::npos)
            << "names the file: " << test_support::as_utf8(log);
    }
    // both ways were taken often enough for the check to mean something
    EXPECT_GT(refused, 1000);
    EXPECT_GT(sound, 100);
    std::printf("%d refused, %d sound\n", refused, sound);
}

} // namespace
