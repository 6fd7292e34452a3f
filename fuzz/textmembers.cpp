// Random bytes as the rumor or the oracle member of a data library: every rumor drawn fits its
// buffer on one line, and the oracles are told from inside the member, or the member is refused
// as unusable for the rest of the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "persist/dlb.h"
#include "persist/rumors.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) {
        return 0;
    }
    fuzz::start_input();
    srandom(data[0]);
    const bool oracles = data[0] & 1;
    fuzz::member_library lib;
    if (!fuzz::open_member_library(lib, oracles ? "joracles" : "jrumors", data + 1, size - 1)) {
        return 0;
    }
    true_rumor_size = true_rumor_start = true_rumor_end = 0;
    false_rumor_size = false_rumor_start = false_rumor_end = 0;
    oracle_flg = 0;
    oracle_cnt = 0;
    if (oracles) {
        outoracle(true);
        for (int i = 0; i < 4; i++) {
            outoracle(false);
        }
        fuzz::check(oracle_cnt >= 0);
        std::free(oracle_loc);
        oracle_loc = nullptr;
        oracle_cnt = 0;
    } else {
        for (int truth = -1; truth <= 1; truth++) {
            for (int i = 0; i < 3; i++) {
                char buf[RUMOR_BUFSZ];
                std::memset(buf, 'x', sizeof buf);
                getrumor(truth, buf, i == 2);
                const size_t n = strnlen(buf, sizeof buf);
                fuzz::check(n < sizeof buf && !std::memchr(buf, '\n', n));
            }
        }
    }
    fuzz::close_member_library(lib);
    return 0;
}
