// Random bytes as the dungeon description: the reader refuses them with a reason, or builds a
// dungeon structure whose every level, special level and branch lies inside its dungeons.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "core/flag.h"
#include "dungeon/dungeon.h"
#include "fuzz_support.h"
#include "persist/dlb.h"

namespace {

bool inside(const level_id &l) {
    return l.dnum >= 0 && l.dnum < n_dgns && l.dlevel >= 1 &&
           l.dlevel <= dungeons[l.dnum].level_count;
}

void check_structure() {
    fuzz::check(n_dgns >= 1 && n_dgns < MAXDUNGEON);
    fuzz::check(dungeons[0].depth_start == 1 && dungeons[0].ledger_start == 0);
    for (int i = 0; i < n_dgns; i++) {
        fuzz::check(dungeons[i].level_count >= 1 && dungeons[i].level_count <= LEV_LIMIT);
        if (i > 0) {
            fuzz::check(dungeons[i].ledger_start ==
                        dungeons[i - 1].ledger_start + dungeons[i - 1].level_count);
        }
    }
    fuzz::check(dungeons[n_dgns - 1].ledger_start + dungeons[n_dgns - 1].level_count <= 127);
    std::set<std::pair<int, int>> taken;
    for (special_level_node *x = sp_levchn; x; x = x->next) {
        fuzz::check(inside(x->level));
        fuzz::check(taken.insert({x->level.dnum, x->level.dlevel}).second);
    }
    for (branch_record *b = branches; b; b = b->next) {
        fuzz::check((b->end1.dnum == n_dgns || inside(b->end1)) && inside(b->end2));
    }
    level_id start = {0, 1};
    fuzz::check(!In_endgame(&start) && !In_hell(&start));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    srandom(size ? data[0] : 1u);
    flags.debug_mode = size > 1 && (data[1] & 1); // every optional dungeon kept, or a draw each
    FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (!fp) {
        return 0;
    }
    dlb_handle handle{};
    handle.fp = fp; // read as the plain file the data library falls back to
    dlb_initialized = true;
    char why[160];
    if (read_dungeons(&handle, why, sizeof why)) {
        check_structure();
    } else {
        fuzz::check_reason(why, sizeof why);
        fuzz::check(n_dgns == 0 && sp_levchn == nullptr && branches == nullptr);
    }
    free_dungeons();
    std::fclose(fp);
    dlb_initialized = false;
    return 0;
}
