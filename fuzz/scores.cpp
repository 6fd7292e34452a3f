// Random bytes as the score record: every entry read has its texts ended inside their fields
// and no negative score, its listed form fits its buffer, and an entry written back reads as
// an entry of the same score.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "persist/topten.h"

namespace {

bool ended(const char *field, size_t size) {
    return std::memchr(field, '\0', size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (!fp) {
        return 0;
    }
    for (int n = 0; n < 200; n++) {
        toptenentry tt{};
        readentry(fp, &tt);
        if (tt.points == 0) {
            break;
        }
        fuzz::check(tt.points > 0);
        fuzz::check(ended(tt.plrole, sizeof tt.plrole) && ended(tt.plrace, sizeof tt.plrace) &&
                    ended(tt.plgend, sizeof tt.plgend) && ended(tt.plalign, sizeof tt.plalign) &&
                    ended(tt.name, sizeof tt.name) && ended(tt.death, sizeof tt.death));
        char shown[1024];
        format_entry(n + 1, &tt, shown, sizeof shown);
        fuzz::check(std::strlen(shown) < sizeof shown);
        // written back as a line of the record, it reads as an entry again
        char line[1024] = {};
        FILE *out = fmemopen(line, sizeof line - 1, "w");
        fuzz::check(out != nullptr);
        writeentry(out, &tt);
        std::fclose(out);
        FILE *back = fmemopen(line, std::strlen(line), "rb");
        if (back) {
            toptenentry again{};
            readentry(back, &again);
            std::fclose(back);
            fuzz::check(again.points == tt.points);
        }
    }
    std::fclose(fp);
    return 0;
}
