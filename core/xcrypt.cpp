// The scramble of the game's outside text files: one pass by position, its own inverse.
#include "core/xcrypt.h"

namespace {

// Only characters with one of these bits are touched, and the masks below leave both alone, so
// a scrambled character still qualifies, and no control character, newline or zero can appear.
constexpr unsigned char XCRYPT_TEST_BITS = 0x60;
// The masks, taken in turn by position; each stays inside the low five bits.
constexpr unsigned char xcrypt_masks[] = {0x05, 0x12, 0x09, 0x1C, 0x03, 0x16, 0x0B};
constexpr int XCRYPT_CYCLE = sizeof xcrypt_masks;
static_assert(XCRYPT_CYCLE == 7, "the cycle is part of every scrambled data file");

} // namespace

char *xcrypt(const char *s, char *buf) {
    int i = 0;
    for (; s[i] != '\0'; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c & XCRYPT_TEST_BITS) {
            c ^= xcrypt_masks[i % XCRYPT_CYCLE];
        }
        buf[i] = static_cast<char>(c);
    }
    buf[i] = '\0';
    return buf;
}
