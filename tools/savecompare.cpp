// Saves of one game compared as the random-key sweep compares them (tools/random-keys.sh):
// savecompare FIRST NEXT... Each save is compared with the one before it. Silent with status 0
// when each holds the same game as the one before (outside what a restore changes, and whatever
// order a restore gives the lists it turns round); else the first difference, as an offset into
// the decoded stream with the record it lies in (and, of more than two saves, which two: "(saves
// 2 and 3)"), and status 1; status 2 when a file cannot be read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/save_compare.h"

namespace {

bool read_whole(const char *path, std::string &into) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    into.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: savecompare FIRST NEXT...\n");
        return 2;
    }
    std::vector<std::string> saves(size_t(argc - 1));
    for (int i = 1; i < argc; i++) {
        if (!read_whole(argv[i], saves[size_t(i - 1)])) {
            std::fprintf(stderr, "savecompare: cannot read %s\n", argv[i]);
            return 2;
        }
    }
    for (size_t i = 1; i < saves.size(); i++) {
        if (saves[i] == saves[i - 1]) {
            continue;
        }
        const std::string diff = save_compare::save_difference(
            save_compare::decoded_save(saves[i - 1]), save_compare::decoded_save(saves[i]));
        if (!diff.empty()) {
            if (saves.size() > 2) {
                std::printf("%s (saves %zu and %zu)\n", diff.c_str(), i, i + 1);
            } else {
                std::printf("%s\n", diff.c_str());
            }
            return 1;
        }
    }
    return 0;
}
