// Two saves of one game compared as the random-key sweep compares them (tools/random-keys.sh):
// savecompare FIRST LAST. Silent with status 0 when the last holds the same game as the first
// (outside what a restore changes); else the first difference, as an offset into the decoded
// stream, and status 1; status 2 when a file cannot be read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/save_compare.h"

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: savecompare FIRST LAST\n");
        return 2;
    }
    std::string first, last;
    for (int i : {1, 2}) {
        if (!read_whole(argv[i], i == 1 ? first : last)) {
            std::fprintf(stderr, "savecompare: cannot read %s\n", argv[i]);
            return 2;
        }
    }
    if (first == last) {
        return 0;
    }
    const std::string diff = test_support::save_difference(test_support::decoded_save(first),
                                                           test_support::decoded_save(last));
    if (diff.empty()) {
        return 0;
    }
    std::printf("%s\n", diff.c_str());
    return 1;
}
