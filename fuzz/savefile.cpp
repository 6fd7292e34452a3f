// Random bytes as a save file after a good stamp: the restore refuses them and leaves the game
// as it was (no level file written from them), or restores a game whose hero and every object
// and monster of the level lie on the map, and that saves again.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/decl.h"
#include "core/hero.h"
#include "core/pcmain.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "fuzz_support.h"
#include "hero/do.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "persist/version.h"
#include "society/questpgr.h"

namespace {

std::string game_dir;

bool on_map(int x, int y) {
    return x >= 0 && x < COLNO && y >= 0 && y < ROWNO;
}

// Level file 0 as start-up writes it before a saved game is looked for.
void start_again() {
    int fd = create_levelfile(0, nullptr);
    fuzz::check(fd >= 0);
    const unsigned char pid[4] = {1, 0, 0, 0};
    fuzz::check(::write(fd, pid, sizeof pid) == ssize_t(sizeof pid));
    game_close(fd);
}

// The game's files in its directory, the data libraries apart.
int game_files() {
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(game_dir)) {
        const std::string name = e.path().filename().string();
        n += name.rfind("Fuzz.", 0) == 0 && name != "Fuzz.0";
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    // a game begun and saved: what a restore starts from
    game_dir = fuzz::start_game("/tmp/morvane-fuzz-save-XXXXXX", {"-n", "-@", "-u", "Fuzz"});
    fuzz::check(dosave0(false));
    // a restore loads the quest texts itself; the handle the new game opened is given back
    // here, or every input would start from a copy of a handle the one before it closed
    unload_qtlist();
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    test_support::restore_globals();
    windowprocs = window_procs{};
    test_support::fill_quiet_port(windowprocs);
    const std::string save = game_dir + "/Fuzz.sav";
    {
        int fd = open(save.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        fuzz::check(fd >= 0);
        store_version(fd);
        fuzz::write_whole(fd, data, size);
        close(fd);
    }
    start_again();
    const int fd = restore_saved_game();
    fuzz::check(fd >= 0);
    if (dorecover(fd) == 1) {
        fuzz::check(on_map(u.x, u.y));
        for (object *o = level.object_list; o; o = o->next) {
            fuzz::check(on_map(o->x, o->y) && o->kind >= 0 && o->kind < NUM_OBJECTS);
        }
        for (monster *m = level.monster_list; m; m = m->next) {
            fuzz::check(on_map(m->x, m->y));
        }
        fuzz::check(dosave0(false)); // and all of it freed again
    } else {
        // refused whole: nothing of it written, the file kept as it came
        fuzz::check(game_files() == 1);
        struct stat st {};
        fuzz::check(stat(save.c_str(), &st) == 0 && size_t(st.st_size) == size + 16);
        fuzz::check(!program_state.restoring);
    }
    unlink(save.c_str());
    clear_leftover_levelfiles();
    unload_qtlist(); // what the program's end gives back
    return 0;
}
