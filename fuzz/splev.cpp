// Random bytes as a special-level file: the loader's check refuses them with a reason, or
// accepts a file whose every count lies within the game's bounds; a file cut short by even one
// byte is never accepted.
#include <cstdint>
#include <string>

#include "dungeon/sp_lev.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    std::string why;
    int parts = -1;
    if (!sp_check_bytes(data, size, &why, &parts)) {
        fuzz::check(!why.empty() && why.size() < 128);
        return 0;
    }
    fuzz::check(why.empty());
    // a rooms level has no map parts; a maze level has one to nine
    fuzz::check(parts == 0 || (parts >= 1 && parts <= SP_MAX_PARTS));
    if (size > 0) {
        std::string cut_why;
        fuzz::check(!sp_check_bytes(data, size - 1, &cut_why, nullptr) && !cut_why.empty());
    }
    return 0;
}
