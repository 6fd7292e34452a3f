// The keys of one game of the long random-key sweep (tools/random-keys.sh), one a line as the
// key script spells them: keydraw [--kind 1|2] [--debug] SEED COUNT. The first kind plays as a
// player's hands fall, the second what the first plays little, with the debug commands when the
// game is played in debug mode. The tests draw theirs from the same header.
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/random_keys.h"
#include "support/sweep_names.h"

namespace {

// A name of the game's tables (EUC-JP) as a key script types it (UTF-8); empty when any of it
// has no UTF-8 form.
std::string utf8_of(iconv_t cd, const std::string &euc) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(euc.size() * 3 + 4, '\0');
    char *ip = const_cast<char *>(euc.data());
    size_t il = euc.size();
    char *op = out.data();
    size_t ol = out.size();
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) {
        return "";
    }
    out.resize(out.size() - ol);
    return out;
}

// The sweep's names as UTF-8, without those that have no UTF-8 form.
typed_names names_as_typed() {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "keydraw: no converter from EUC-JP\n");
        std::exit(2);
    }
    typed_names names = test_support::sweep_typed_names();
    for (std::vector<std::string> *list : {&names.objects, &names.monsters}) {
        std::vector<std::string> typed;
        for (const std::string &name : *list) {
            std::string utf8 = utf8_of(cd, name);
            if (!utf8.empty()) {
                typed.push_back(utf8);
            }
        }
        *list = typed;
    }
    iconv_close(cd);
    return names;
}

int usage() {
    std::fprintf(stderr, "usage: keydraw [--kind 1|2] [--debug] SEED COUNT\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    int kind = 1;
    bool debug = false;
    int at = 1;
    for (; at < argc && argv[at][0] == '-' && argv[at][1] == '-'; at++) {
        if (!std::strcmp(argv[at], "--debug")) {
            debug = true;
        } else if (!std::strcmp(argv[at], "--kind") && at + 1 < argc) {
            kind = std::atoi(argv[++at]);
        } else {
            return usage();
        }
    }
    if (argc - at != 2 || (kind != 1 && kind != 2)) {
        return usage();
    }
    const unsigned long long seed = std::strtoull(argv[at], nullptr, 10);
    const int count = std::atoi(argv[at + 1]);
    const std::string keys =
        kind == 1 ? played_key_lines(static_cast<uint32_t>(seed), count, sweep_skip)
                  : varied_key_lines(static_cast<uint32_t>(seed), count, sweep_skip,
                                     debug ? names_as_typed() : typed_names{}, debug);
    std::fwrite(keys.data(), 1, keys.size(), stdout);
    return 0;
}
