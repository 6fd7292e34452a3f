// Temporary animations over the map (beams, missiles, flashes) and the records that let them
// restore what they drew over.
#pragma once

#include <cstdint>

// First argument of tmp_at: the styles that start an animation, and the other calls.
enum {
    DISP_BEAM = -1,         // a trail, only where in sight
    DISP_BEAM_ALWAYS = -2,  // a trail, also out of sight
    DISP_FLASH = -3,        // one cell at a time, only where in sight
    DISP_FLASH_ALWAYS = -4, // one cell at a time, also out of sight
    DISP_CHANGE = -5,       // a new glyph for the running animation
    DISP_END = -6,          // end the innermost animation
    DISP_FREEMEM = -7       // discard every record without redrawing
};

constexpr int TMP_AT_MAX_SAVED = 80;

struct tmp_glyph {
    struct {
        int8_t x, y;
    } saved[TMP_AT_MAX_SAVED];
    int count;
    int style;
    int glyph;
    tmp_glyph *continuation; // the older record of the same animation this one overflowed
    tmp_glyph *previous;     // the animation running when this one started
};

extern tmp_glyph *tglyph; // the innermost running animation, or null
extern tmp_glyph tgfirst; // the record of the outermost animation, never freed
