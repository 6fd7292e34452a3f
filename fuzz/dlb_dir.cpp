// Random bytes as a data library: the directory reader either refuses them or yields a
// directory whose names lie in the name space and whose members lie in the library, and every
// read of a member stays inside it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/dlb.h"

namespace {

void check(bool ok) {
    if (!ok) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        return 0;
    }
    FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (!fp) {
        return 0;
    }
    dlb_library lib{};
    if (!read_library_directory(fp, &lib)) {
        check(lib.dir == nullptr && lib.sspace == nullptr);
        fclose(fp);
        return 0;
    }
    check(lib.nentries >= 0 && lib.nentries <= DLB_MAX_ENTRIES);
    for (int i = 0; i < lib.nentries; ++i) {
        const dlb_entry &e = lib.dir[i];
        check(e.name >= lib.sspace && e.name < lib.sspace + lib.strsize);
        check(strnlen(e.name, lib.sspace + lib.strsize - e.name) <
              static_cast<size_t>(lib.sspace + lib.strsize - e.name));
        check(e.offset >= 0 && e.size >= 0);
    }

    // Read the first member every way the game does, through an open library slot.
    lib.fdata = fp;
    lib.fmark = -1;
    dlb_libs[0] = lib;
    dlb_libs[1] = dlb_library{};
    dlb_procs = &lib_dlb_procs;
    dlb_initialized = true;
    if (lib.nentries > 0) {
        dlb_handle *dp = dlb_fopen(lib.dir[0].name, "rb");
        check(dp != nullptr && dp->fp == nullptr);
        char buf[64];
        int32_t seen = 0;
        while (dlb_fgets(buf, sizeof buf, dp)) {
            check(strlen(buf) < sizeof buf);
            check(dlb_ftell(dp) <= dp->size);
            ++seen;
        }
        dlb_fseek(dp, static_cast<long>(data[0]) - 128, SEEK_END);
        while (dlb_fgetc(dp) != -1) {
            check(dlb_ftell(dp) <= dp->size);
        }
        dlb_fseek(dp, 0, SEEK_SET);
        while (dlb_fread(buf, 7, 3, dp) > 0) {
            check(dlb_ftell(dp) <= dp->size);
        }
        dlb_fclose(dp);
        (void)seen;
    }
    dlb_initialized = false;
    close_library(&dlb_libs[0]);
    return 0;
}
