// Random bytes as the quest text file of a data library: the directory is read or refused with
// a reason that fits its buffer, and every message of a directory read is shown, each line
// expanded within its buffer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/role.h"
#include "fuzz_support.h"
#include "persist/dlb.h"
#include "society/questpgr.h"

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
    urole = roles[data[0] % NUM_ROLES];
    fuzz::member_library lib;
    if (!fuzz::open_member_library(lib, "quest.dat", data + 1, size - 1)) {
        return 0;
    }
    dlb_handle *qf = dlb_fopen("quest.dat", "rb");
    fuzz::check(qf != nullptr);
    char why[160];
    qtlists lists{};
    if (read_qtlist(qf, urole.filecode, lists, why, sizeof why)) {
        msg_file = qf;
        qt_list = lists;
        for (const qtmsg *list : {qt_list.common, qt_list.chrole}) {
            for (const qtmsg *m = list; m && m->msgnum > 0; m++) {
                if (list == qt_list.common) {
                    com_pager(m->msgnum);
                } else {
                    qt_pager(m->msgnum);
                }
            }
        }
        unload_qtlist();
    } else {
        fuzz::check(lists.common == nullptr && lists.chrole == nullptr);
        fuzz::check_reason(why, sizeof why);
        dlb_fclose(qf);
    }
    fuzz::close_member_library(lib);
    return 0;
}
