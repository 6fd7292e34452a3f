// The keys of one game of the long random-key sweep (tools/random-keys.sh), one a line as the
// key script spells them: keydraw SEED COUNT. The tests draw theirs from the same header.
#include <cstdio>
#include <cstdlib>

#include "support/random_keys.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: keydraw SEED COUNT\n");
        return 2;
    }
    const unsigned long long seed = std::strtoull(argv[1], nullptr, 10);
    const int count = std::atoi(argv[2]);
    const std::string keys = played_key_lines(static_cast<uint32_t>(seed), count, sweep_skip);
    std::fwrite(keys.data(), 1, keys.size(), stdout);
    return 0;
}
