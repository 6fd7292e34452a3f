// The scramble of the outside text files: its own inverse, and it never makes a control byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xcrypt.h"

namespace {

std::string scramble(const std::string &s) {
    std::vector<char> buf(s.size() + 1);
    return xcrypt(s.c_str(), buf.data());
}

TEST(Xcrypt, IsItsOwnInverseAndKeepsControlBytes) {
    const std::vector<std::string> texts = {
        "",
        "abc",
        "The quick brown fox\tjumps\n",
        "占い師は言った：「汝の運命は迷宮の底にある」\n",
        std::string("\x7f\x80\x9f\xa0\xff ~", 6),
        std::string(300, 'z'),
    };
    for (const auto &t : texts) {
        SCOPED_TRACE(t);
        std::string s = scramble(t);
        ASSERT_EQ(s.size(), t.size());
        EXPECT_EQ(scramble(s), t);
        for (size_t i = 0; i < t.size(); ++i) {
            unsigned char in = static_cast<unsigned char>(t[i]);
            unsigned char out = static_cast<unsigned char>(s[i]);
            if ((in & 0x60) == 0) {
                EXPECT_EQ(out, in) << "control and 0x80-0x9F bytes are left alone, at " << i;
            } else {
                EXPECT_NE(out & 0x60, 0) << "no control byte, newline or zero appears, at " << i;
            }
        }
    }
    EXPECT_NE(scramble("ordinary text"), "ordinary text");
}

// The scrambled data files are made by the build's tool with the same cycle: pinned here.
TEST(Xcrypt, CycleIsFixed) {
    EXPECT_EQ(scramble("abcdefgh"), "dpjxfplm");
}

} // namespace
