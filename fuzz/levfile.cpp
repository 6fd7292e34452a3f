// Random bytes as a level file: getlev refuses them with a reason and leaves the level as it
// was, or makes a level whose every object, monster and trap lies on the map.
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "fuzz_support.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "terrain/trap.h"

namespace {

bool on_map(int x, int y) {
    return x >= 0 && x < COLNO && y >= 0 && y < ROWNO;
}

void check_level() {
    for (int x = 0; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            fuzz::check(level.cells[x][y].terrain >= 0 && level.cells[x][y].terrain <= TER_MAX);
        }
    }
    for (object *o = level.object_list; o; o = o->next) {
        fuzz::check(on_map(o->x, o->y) && o->kind >= 0 && o->kind < NUM_OBJECTS);
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        fuzz::check(on_map(m->x, m->y));
    }
    for (trap *t = ftrap; t; t = t->next) {
        fuzz::check(on_map(t->tx, t->ty));
    }
    fuzz::check(nroom >= 0 && nroom <= MAXNROFROOMS && doorindex >= 0 && doorindex <= DOORMAX);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::fill_quiet_port(windowprocs);
    init_objects();
    vision_init(); // the sight tables the level's doors and boulders are entered in
    // one main dungeon of 30 levels, the hero on its third
    n_dgns = 1;
    dungeons[0].level_count = 30;
    dungeons[0].depth_start = 1;
    dungeon_topology.quest_dnum = -1;
    u.level_now = {0, 3};
    moves = monstermoves = 500;
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    minit();
    int fd = fuzz::memory_file(data, size);
    // no game number or level to match: a foreign record would end the game on purpose
    bool ghostly = size > 0 && (data[size - 1] & 1);
    if (getlev(fd, 0, 0, ghostly)) {
        check_level();
    } else {
        fuzz::check_reason(getlev_error, sizeof getlev_error);
        fuzz::check(level.object_list == nullptr && level.monster_list == nullptr &&
                    ftrap == nullptr);
    }
    close(fd);
    savelev(-1, 0, SAVE_FREE);
    clear_timers();
    return 0;
}
