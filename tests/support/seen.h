// What a test saw, told in its failure messages: game text (EUC-JP) shown as UTF-8, with the
// whole list of messages or the whole screen beside the one that was looked for.
#pragma once

#include <iconv.h>

#include <algorithm>
#include <cstddef>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// Game text as UTF-8; a byte that is no EUC-JP character is shown as \xNN.
inline std::string as_utf8(const std::string &euc) {
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return euc;
    }
    size_t i = 0;
    while (i < euc.size()) {
        unsigned char c = static_cast<unsigned char>(euc[i]);
        size_t len = c < 0x80 ? 1 : c == 0x8F ? 3 : 2;
        if (c < 0x80 && (c >= 0x20 || c == '\n') && c != 0x7F) {
            out += static_cast<char>(c);
            i++;
            continue;
        }
        char in[3] = {};
        char conv[8];
        size_t n = std::min(len, euc.size() - i);
        euc.copy(in, n, i);
        char *ip = in, *op = conv;
        size_t il = n, ol = sizeof conv;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (c >= 0x80 && n == len && iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) &&
            il == 0) {
            out.append(conv, static_cast<size_t>(op - conv));
            i += n;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            out += esc;
            i++;
        }
    }
    iconv_close(cd);
    return out;
}

// Messages one a line, numbered, as UTF-8.
inline std::string listing(const std::vector<std::string> &lines) {
    if (lines.empty()) {
        return "  (nothing)\n";
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); i++) {
        out += "  " + std::to_string(i + 1) + ": " + as_utf8(lines[i]) + "\n";
    }
    return out;
}

// Whether one of the lines is exactly `text`; the message lists every line told.
inline testing::AssertionResult told(const std::vector<std::string> &lines,
                                     const std::string &text) {
    for (const std::string &l : lines) {
        if (l == text) {
            return testing::AssertionSuccess()
                   << "\"" << as_utf8(text) << "\" was told; all told:\n"
                   << listing(lines);
        }
    }
    return testing::AssertionFailure() << "\"" << as_utf8(text) << "\" was not told; all told:\n"
                                       << listing(lines);
}

// Whether one of the lines holds `part`.
inline testing::AssertionResult told_part(const std::vector<std::string> &lines,
                                          const std::string &part) {
    for (const std::string &l : lines) {
        if (l.find(part) != std::string::npos) {
            return testing::AssertionSuccess()
                   << "a line holds \"" << as_utf8(part) << "\"; all told:\n"
                   << listing(lines);
        }
    }
    return testing::AssertionFailure() << "no line holds \"" << as_utf8(part) << "\"; all told:\n"
                                       << listing(lines);
}

// Whether a text (a screen, a window, a buffer) holds `part`; the message shows the text.
inline testing::AssertionResult holds(const std::string &text, const std::string &part) {
    if (text.find(part) != std::string::npos) {
        return testing::AssertionSuccess() << "\"" << as_utf8(part) << "\" is in:\n"
                                           << as_utf8(text);
    }
    return testing::AssertionFailure() << "\"" << as_utf8(part) << "\" is not in:\n"
                                       << as_utf8(text);
}

// Two values compared for EXPECT_TEXT_EQ and EXPECT_TEXT_NE: texts and lists of texts are
// shown as UTF-8, anything else as gtest prints it.
template <typename T>
constexpr bool is_text_v = std::is_convertible_v<const T &, std::string_view> &&
                           !std::is_same_v<std::decay_t<T>, std::nullptr_t>;

template <typename T> std::string shown_as(const T &v) {
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return "\n" + listing(v);
    } else if constexpr (std::is_pointer_v<T> && is_text_v<T>) {
        return v ? "\"" + as_utf8(v) + "\"" : std::string("(null)");
    } else if constexpr (is_text_v<T>) {
        return "\"" + as_utf8(std::string(std::string_view(v))) + "\"";
    } else {
        return testing::PrintToString(v);
    }
}

template <typename A, typename B> bool same_value(const A &a, const B &b) {
    if constexpr (is_text_v<A> && is_text_v<B>) {
        if constexpr (std::is_pointer_v<A>) {
            if (!a) {
                return false;
            }
        }
        if constexpr (std::is_pointer_v<B>) {
            if (!b) {
                return false;
            }
        }
        return std::string_view(a) == std::string_view(b);
    } else {
        return a == b;
    }
}

template <typename A, typename B>
testing::AssertionResult text_eq(const char *a_expr, const char *b_expr, const A &a, const B &b) {
    if (same_value(a, b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << a_expr << " is " << shown_as(a) << "\n"
                                       << b_expr << " is " << shown_as(b);
}
template <typename A, typename B>
testing::AssertionResult text_ne(const char *a_expr, const char *b_expr, const A &a, const B &b) {
    if (!same_value(a, b)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << a_expr << " and " << b_expr << " are both " << shown_as(a);
}

inline std::string read_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace test_support

#define EXPECT_TEXT_EQ(a, b) EXPECT_PRED_FORMAT2(test_support::text_eq, a, b)
#define ASSERT_TEXT_EQ(a, b) ASSERT_PRED_FORMAT2(test_support::text_eq, a, b)
#define EXPECT_TEXT_NE(a, b) EXPECT_PRED_FORMAT2(test_support::text_ne, a, b)
