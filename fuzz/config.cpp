// Random bytes as a configuration file and as an option string: every line is taken or
// reported, no buffer is overrun, and the option state stays inside its ranges.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/decl.h"
#include "core/flag.h"
#include "core/options.h"
#include "fuzz_support.h"
#include "persist/files.h"

namespace {

// The player's answer when an empty name in the file makes the game ask for one; the quiet
// port asks nobody, and the question would be asked for ever.
void answer_name() {
    std::snprintf(plname, sizeof plname, "%s", "Fuzz");
}

// Where no file of the game's own is found, and none is made.
char nowhere[] = "/nonexistent-morvane-fuzz/";

void free_option_lists() {
    free_menu_coloring();
    // the text options and directory lines leave copies of their own
    for (char *&p : iflags.fonts) {
        std::free(p);
        p = nullptr;
    }
    for (char *&p : iflags.window_colors) {
        std::free(p);
        p = nullptr;
    }
    std::free(iflags.tile_file);
    iflags.tile_file = nullptr;
    free_prefix_copies();
    for (char *&p : fqn_prefix) {
        if (!p) {
            p = nowhere;
        }
    }
    while (ffruit) {
        fruit_entry *next = ffruit->nextf;
        std::free(ffruit);
        ffruit = next;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::require_euc_build();
    for (const char *v : {"MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS", "WIZKIT"}) {
        unsetenv(v);
    }
    for (char *&p : fqn_prefix) {
        p = nowhere;
    }
    test_support::fill_quiet_port(windowprocs);
    windowprocs.win_askname = answer_name;
    initoptions();
    free_option_lists(); // the start state owns no lists
    test_support::record_globals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::start_input();
    // the bytes as a file that lives in memory only
    int fd = fuzz::memory_file(data, size);
    std::string file = "/proc/self/fd/" + std::to_string(fd);
    read_config_file(file.c_str());
    close(fd);
    // the first line once more, as the option variable would give it
    char opts[256];
    size_t n = 0;
    while (n < size && n + 1 < sizeof opts && data[n] != '\n' && data[n] != '\0') {
        opts[n] = char(data[n]);
        n++;
    }
    opts[n] = '\0';
    parseoptions(opts, 1, 0);
    fuzz::check(strnlen(plname, sizeof plname) < sizeof plname);
    fuzz::check(strnlen(pl_fruit, sizeof pl_fruit) < sizeof pl_fruit);
    fuzz::check(strnlen(configfile, sizeof configfile) < sizeof configfile);
    for (char *p : fqn_prefix) {
        fuzz::check(p == nullptr || strnlen(p, FQN_MAX_FILENAME) < FQN_MAX_FILENAME);
    }
    free_option_lists();
    return 0;
}
