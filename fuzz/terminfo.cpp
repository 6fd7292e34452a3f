// Random bytes as the compiled terminfo entry of the player's terminal: the reader takes what
// the entry's sections allow, never reads past the file, and what it keeps stays inside it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "machine/terminfo.h"

namespace {

void check(bool ok) {
    if (!ok) {
        abort();
    }
}

// One directory for the whole run, with the entry's own directory in it; gone when the run ends.
struct entry_dir {
    std::string dir;
    std::string path;
    entry_dir() {
        char made[] = "/tmp/morvane-fuzz-terminfo-XXXXXX";
        check(mkdtemp(made) != nullptr);
        dir = made;
        setenv("TERMINFO", made, 1);
        unsetenv("TERMINFO_DIRS");
        setenv("HOME", made, 1);
        check(mkdir((dir + "/f").c_str(), 0700) == 0);
        path = dir + "/f/fuzzed";
    }
    ~entry_dir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string &entry_path() {
    static const entry_dir entry;
    return entry.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string &path = entry_path();
    FILE *f = std::fopen(path.c_str(), "wb");
    check(f != nullptr);
    check(std::fwrite(data, 1, size, f) == size);
    check(std::fclose(f) == 0);
    mach_terminal t = mach_read_terminal("fuzzed");
    // every string kept is a piece of the file
    for (const std::string *s : {&t.enter_full, &t.leave_full, &t.keypad_on, &t.keypad_off,
                                 &t.plain, &t.cursor_shown, &t.clear}) {
        check(s->size() < size || s->empty());
    }
    check(t.known || t.clear.empty());
    return 0;
}
