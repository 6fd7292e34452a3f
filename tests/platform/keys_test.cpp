// The keyboard: keypad tables, Alt keys, function keys, Enter, through DOS and the BIOS.
#include "port_fixture.h"

#include "platform/pckeys.h"

namespace {

// Puts keys into the machine's queue as scan code, character and shift state, and checks the one
// character the game gets from tgetch. iflags.BIOS selects the path: the BIOS path sees the shift
// state and can tell more keys apart than the DOS path. iflags.number_pad selects between letters
// and digits on the keypad. Both flags are globals, so the tests set the one they depend on before
// reading.
enum { RSHIFT = 1, LSHIFT = 2, CTRL = 4, ALT = 8 };

// The cast keeps keys with the top bit set positive, so Alt+Q compares as 0xF1 even where char is
// signed.
int key_of(int scan, int ch, int shift) {
    mach_push_key(scan, ch, shift);
    return static_cast<unsigned char>(tgetch());
}

// Without number_pad, shift gives the capital and Ctrl the control character: 'K' & 0x1F is 0x0B.
// With it, shift sets the top bit of a digit, '7' (0x37) becoming 0xB7, while Ctrl leaves the
// digit plain.
TEST_F(PortTest, KeypadThroughTheBios) {
    iflags.BIOS = 1;
    struct Case {
        bool numpad;
        int scan, shift, want;
    } cases[] = {
        {false, 0x48, 0, 'k'},      {false, 0x48, LSHIFT, 'K'},
        {false, 0x48, RSHIFT, 'K'}, {false, 0x48, CTRL, 'K' & 0x1F},
        {false, 0x47, 0, 'y'},      {false, 0x4F, CTRL, 'B' & 0x1F},
        {false, 0x4C, LSHIFT, 'g'}, {false, 0x53, 0, '.'},
        {false, 0x53, CTRL, ':'},   {false, 0x4A, 0, 'm'},
        {false, 0x4E, LSHIFT, 'P'}, {true, 0x48, 0, '8'},
        {true, 0x47, LSHIFT, 0xB7}, {true, 0x47, CTRL, '7'},
        {true, 0x52, RSHIFT, 0xB0}, {true, 0x4A, CTRL, 'P' & 0x1F},
        {true, 0x53, LSHIFT, ':'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.numpad) + " scan " + std::to_string(c.scan) + " shift " +
                     std::to_string(c.shift));
        iflags.number_pad = c.numpad;
        EXPECT_EQ(c.want, key_of(c.scan, 0xE0, c.shift));
    }
}

// The shift state is pushed with the key but must make no difference here: up is 'k' with or
// without Shift or Ctrl.
TEST_F(PortTest, KeypadThroughDosHasNoShiftColumns) {
    iflags.BIOS = 0;
    struct Case {
        bool numpad;
        int scan, shift, want;
    } cases[] = {
        {false, 0x48, 0, 'k'}, {false, 0x48, LSHIFT, 'k'}, {false, 0x48, CTRL, 'k'},
        {true, 0x48, 0, '8'},  {true, 0x47, LSHIFT, '7'},  {false, 0x51, 0, 'n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scan);
        iflags.number_pad = c.numpad;
        EXPECT_EQ(c.want, key_of(c.scan, 0, c.shift));
    }
}

// The meta key is the plain character with 0x80 added: 'q' is 0x71 and gives 0xF1, '1' is 0x31 and
// gives 0xB1. Letters are taken in lower case.
TEST_F(PortTest, AltKeysBecomeMetaKeys) {
    struct Case {
        bool bios;
        int scan, shift, want;
    } cases[] = {
        {true, 0x10, ALT, 0xF1}, // Alt+Q
        {true, 0x78, ALT, 0xB1}, // Alt+1
        {true, 0x83, ALT, 0xBD}, // Alt+=
        {true, 0x1E, ALT, 0xE1}, // Alt+A
        {true, 0x1C, ALT, '\n'}, // Alt+Enter: the map's LF is not printable
        {false, 0x10, 0, 0xF1},  // DOS: Alt+Q
        {false, 0x78, 0, 0},     // DOS knows no Alt digits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.bios) + " " + std::to_string(c.scan));
        iflags.BIOS = c.bios;
        EXPECT_EQ(c.want, key_of(c.scan, 0, c.shift));
    }
}

TEST_F(PortTest, EnterArrivesAsLineFeed) {
    for (int bios : {0, 1}) {
        SCOPED_TRACE(bios);
        iflags.BIOS = bios;
        EXPECT_EQ('\n', key_of(0x1C, '\r', 0));
        // Ctrl+J sends a line feed of its own, which must pass through unchanged; the 'a' below
        // shows that ordinary keys do too.
        EXPECT_EQ('\n', key_of(0x24, '\n', CTRL));
        EXPECT_EQ('a', key_of(0x1E, 'a', 0));
    }
}

TEST_F(PortTest, FunctionKeys) {
    iflags.BIOS = 1;
    EXPECT_EQ('?', key_of(0x3B, 0, 0)) << "F1 is help";
    EXPECT_EQ(0, key_of(0x3C, 0, 0)) << "F2 is no key";
    // F3 cycles the cursor style (even in text mode) and is swallowed; so are F4, F5 and
    // the Ctrl arrows while their conditions fail.
    cursor_type = 3;
    mach_push_key(0x3D, 0, 0);
    mach_push_key(0x3E, 0, 0);
    mach_push_key(0x3F, 0, 0);
    mach_push_key(0x73, 0, CTRL);
    mach_push_key(0x1E, 'a', 0);
    // A single call has to skip the four swallowed keys and return the letter queued after them.
    EXPECT_EQ('a', tgetch());
    EXPECT_EQ(0, cursor_type);
    iflags.BIOS = 0;
    EXPECT_EQ(0, key_of(0x3B, 0, 0)) << "through DOS every function key is no key";
}

} // namespace
