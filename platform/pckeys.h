// The keyboard: keypad and Alt tables, the special keys acted on at once, and the key read.
#pragma once

#include <cstdint>

enum { KEYPADLO = 0x47, KEYPADHI = 0x53 };

struct pad_keys {
    unsigned char normal, shift, cntrl;
};

extern const pad_keys keypad[KEYPADHI - KEYPADLO + 1]; // number_pad off
extern const pad_keys numpad[KEYPADHI - KEYPADLO + 1]; // number_pad on
extern const char scanmap[38];                         // Alt with scan codes 10h-35h; 0 = none
extern const char scanmap2[12]; // Alt with scan codes 78h-83h (the top-row digits)

// One key as a byte: keypad turned into movement keys, Alt into meta keys, Enter as LF.
int tgetch();
// 0 not a special key, a key to return, or -1 when the key was handled and another is read.
int pckeys(unsigned char scan, unsigned char shift);
// True when a key can be read without waiting (BIOS keyboard status).
bool kbhit();
