// Random bytes as the text of a wish: the parser answers every text of any length or bytes
// without running past a buffer, and what it makes stays inside the object's bounds.
#include <cstdint>
#include <cstring>

#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/objnam.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "fuzz_support.h"
#include "society/shk.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::fill_quiet_port(windowprocs);
    init_objects();
    vision_init();
    n_dgns = 1;
    dungeons[0].level_count = 30;
    dungeons[0].depth_start = 1;
    dungeon_topology.quest_dnum = -1;
    u.level_now = {0, 3};
    u.x = 10;
    u.y = 10;
    moves = monstermoves = 500;
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    // the first byte chooses the mode; the rest, cut as the line input cuts it, is the text
    const uint8_t mode = size ? data[0] : 0;
    flags.debug_mode = (mode & 1) != 0;
    // a person's wish in debug mode may make terrain the hero could die on: the kit's lines
    const bool from_user = !flags.debug_mode && (mode & 2);
    char text[256];
    size_t n = size > 1 ? size - 1 : 0;
    n = n < sizeof text - 1 ? n : sizeof text - 1;
    if (n) {
        std::memcpy(text, data + 1, n);
    }
    text[n] = '\0';
    object nothing = zeroobj;
    object *o = readobjnam(text, &nothing, from_user);
    fuzz::check(strnlen(text, sizeof text) < sizeof text);
    if (o && o != &nothing && o != &zeroobj) {
        fuzz::check(o->kind >= 0 && o->kind < NUM_OBJECTS && o->quantity >= 1);
        fuzz::check(o->recharge_count <= 7 && o->erosion <= 3 && o->erosion2 <= 3);
        fuzz::check(o->place == OBJ_FREE);
        delete_contents(o);
        dealloc_obj(o);
    }
    clear_timers();
    return 0;
}
