// Text the console or the screen wrapped at its width, read as the one line it was written as.
// A wrap falls inside a word or on a blank, and the blanks beside a line break are not kept as
// text (a screen row loses its trailing blanks, the console may leave the blank at the end of one
// row or at the start of the next): so a break, with the blanks beside it, stands for a run of
// blanks of the text looked for or for nothing, and every other character must be there as it is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace test_support {

// `text` with each line break and the blanks beside it taken out; `breaks[i]` tells whether a
// break stood just before `joined[i]` (one entry more than `joined` has characters, for a break
// at its end).
struct unwrapped_text {
    std::string joined;
    std::vector<bool> breaks;
};

inline unwrapped_text unwrap(const std::string &text) {
    unwrapped_text u;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            while (!u.joined.empty() && u.joined.back() == ' ') {
                u.joined.pop_back();
                u.breaks.pop_back();
            }
            while (i + 1 < text.size() &&
                   (text[i + 1] == ' ' || text[i + 1] == '\n' || text[i + 1] == '\r')) {
                ++i;
            }
            pending = true;
            continue;
        }
        u.joined += c;
        u.breaks.push_back(pending);
        pending = false;
    }
    u.breaks.push_back(pending);
    return u;
}

// Whether `wanted` (one line, as it was written) stands in `wrapped` as the console or the
// screen broke it.
inline bool holds_wrapped(const std::string &wrapped, const std::string &wanted) {
    const unwrapped_text u = unwrap(wrapped);
    const std::string &s = u.joined;
    for (size_t start = 0; start <= s.size(); ++start) {
        size_t i = start, j = 0;
        while (j < wanted.size()) {
            if (wanted[j] == ' ' && u.breaks[i]) {
                while (j < wanted.size() && wanted[j] == ' ') {
                    ++j; // the blanks the break took away
                }
                continue;
            }
            if (i < s.size() && s[i] == wanted[j]) {
                ++i;
                ++j;
                continue;
            }
            break;
        }
        if (j == wanted.size()) {
            return true;
        }
    }
    return false;
}

} // namespace test_support
