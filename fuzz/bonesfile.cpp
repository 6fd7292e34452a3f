// Random bytes as a bones file after a good stamp: the level is refused (a damaged file, or bones
// of another level) and stays empty, or is loaded with every object, monster and trap on the map.
#include <fcntl.h>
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
#include "core/timeout.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "fuzz_support.h"
#include "machine/host.h"
#include "monsters/monst.h"
#include "persist/bones.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist/version.h"
#include "terrain/trap.h"

namespace {

bool on_map(int x, int y) {
    return x >= 0 && x < COLNO && y >= 0 && y < ROWNO;
}

// Debug mode asks before bones are taken and deleted: both are answered yes, the rest as asked.
char answer(const char *question, const char *, char def) {
    return std::strcmp(question, "Get bones?") == 0 || std::strcmp(question, "Unlink bones?") == 0
               ? 'y'
               : def;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    // the game whose second level the seed's bones were left on
    (void)fuzz::start_game("/tmp/morvane-fuzz-bones-XXXXXX",
                           {"-n", "-p", "Valkyrie", "-@", "-u", "Fuzz"});
    // the hero about to arrive on the second level, which has no level yet
    savelev(-1, ledger_no(&u.level_now), SAVE_FREE);
    u.level_now = {0, 2};
    flags.debug_mode = 1;
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    test_support::restore_globals();
    windowprocs = window_procs{};
    windowprocs.win_yn_function = answer;
    test_support::fill_quiet_port(windowprocs);
    char name[BONES_NAME_SIZE];
    set_bonesfile_name(name, &u.level_now);
    const std::string path = fqname(name, BONESPREFIX, 0);
    {
        int fd = host_open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        fuzz::check(fd >= 0);
        store_version(fd);
        fuzz::write_whole(fd, data, size);
        close(fd);
    }
    if (getbones()) {
        for (object *o = level.object_list; o; o = o->next) {
            fuzz::check(on_map(o->x, o->y) && o->kind >= 0 && o->kind < NUM_OBJECTS);
        }
        for (monster *m = level.monster_list; m; m = m->next) {
            fuzz::check(on_map(m->x, m->y) && m->hp_max != -100);
        }
        for (trap *t = ftrap; t; t = t->next) {
            fuzz::check(on_map(t->tx, t->ty));
        }
    } else {
        fuzz::check(level.object_list == nullptr && level.monster_list == nullptr &&
                    ftrap == nullptr);
    }
    fuzz::check(!program_state.restoring);
    host_unlink(path.c_str());
    savelev(-1, 0, SAVE_FREE);
    clear_timers();
    return 0;
}
