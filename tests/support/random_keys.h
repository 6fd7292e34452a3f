// Random key scripts for the games of random keys, in-process and through the binary alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// `count` random keys of the low 128 (none of `skip`, no NUL) drawn from `seed`, one a line as
// the key script spells a byte ("0x41").
inline std::string random_key_lines(uint32_t seed, int count, const std::string &skip) {
    std::string keys;
    for (int n = 0; n < count;) {
        seed = seed * 1103515245u + 12345u;
        unsigned char c = static_cast<unsigned char>((seed >> 16) & 0x7F);
        if (c == 0 || skip.find(static_cast<char>(c)) != std::string::npos) {
            continue;
        }
        char line[8];
        std::snprintf(line, sizeof line, "0x%02X\n", c);
        keys += line;
        n++;
    }
    return keys;
}
