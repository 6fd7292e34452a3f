// Inside a death test the printed lines leave through stderr, where the matcher can see them:
// as hex, since the game's text is EUC-JP and the matcher's is not.
#pragma once

#include <cstdio>
#include <string>

namespace test_support {

inline std::string hex(const std::string &s) {
    std::string out;
    char b[3];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}

// A raw-print hook: every line as "[hex]" on stderr.
inline void hex_to_stderr(const char *text) {
    std::fprintf(stderr, "[%s]\n", hex(text).c_str());
}

// The death-test pattern that matches the line among the others.
inline std::string hex_line(const std::string &text) {
    return "\\[" + hex(text) + "\\]";
}

} // namespace test_support
