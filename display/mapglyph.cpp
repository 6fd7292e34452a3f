// What the window port draws for a glyph: its character, colour and highlighting bits.
#include "display/mapglyph.h"

#include "core/color.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/drawing.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "platform/video.h"

namespace {

// Turns a glyph number into what gets drawn: a character, a colour and highlighting bits. Each
// kind of glyph fills its own block of numbers, and mapglyph tests the blocks from the highest
// start downwards, so the first offset that is not negative tells both the block and the place in
// it. Monster-shaped glyphs then go through the species table by way of two small lookups, one for
// the class letter's index and one for the colour. Colour is settled last, when switched-off or
// unusable colours become CLR_NONE.
int species_class(int n) {
    return mons[n].mlet;
}

int species_color(int n) {
    return mons[n].mcolor;
}

} // namespace

void mapglyph(int glyph, int *character, int *color, int *special, int x, int y) {
    const bool use_color = iflags.color != 0;
    int ch;
    int col = CLR_NONE;
    int special_bits = 0;
    int offset;

    // A number outside every range draws as the empty cell rather than reading past a table.
    if (glyph < 0 || glyph >= MAX_GLYPH) {
        glyph = cmap_to_glyph(S_stone);
    }

    // The order of these tests must follow the falling order of the block starts: a lower block
    // tested earlier would also accept the numbers of the blocks above it.
    if ((offset = glyph - GLYPH_WARNING_OFF) >= 0) {
        ch = warnsyms[offset];
        col = def_warnsyms[offset].color;
    } else if ((offset = glyph - GLYPH_SWALLOW_OFF) >= 0) {
        // The offset packs two values: the remainder picks the piece of the picture, the quotient
        // the species whose colour it takes.
        ch = showsyms[S_sw_tl + offset % NUM_SWALLOW_PARTS];
        col = species_color(offset / NUM_SWALLOW_PARTS);
    } else if ((offset = glyph - GLYPH_ZAP_OFF) >= 0) {
        ch = showsyms[S_vbeam + offset % NUM_ZAPDIRS];
        col = zapcolors[offset / NUM_ZAPDIRS];
    } else if ((offset = glyph - GLYPH_EXPLODE_OFF) >= 0) {
        ch = showsyms[S_explode1 + offset % MAXEXPCHARS];
        col = explcolors[offset / MAXEXPCHARS];
    } else if ((offset = glyph - GLYPH_CMAP_OFF) >= 0) {
        ch = showsyms[offset];
        // Lit and dark corridors that share a character tell apart only by colour.
        if (offset == S_litcorr && showsyms[S_litcorr] == showsyms[S_corr]) {
            col = CLR_WHITE;
        } else {
            col = defsyms[offset].color;
        }
    } else if ((offset = glyph - GLYPH_OBJ_OFF) >= 0) {
        if (offset == BOULDER && iflags.boulder) {
            ch = iflags.boulder;
        } else {
            ch = oc_syms[objects[offset].class_code];
        }
        col = objects[offset].colour;
    } else if ((offset = glyph - GLYPH_RIDDEN_OFF) >= 0) {
        ch = monsyms[species_class(offset)];
        col = species_color(offset);
        special_bits = MG_RIDDEN;
    } else if ((offset = glyph - GLYPH_BODY_OFF) >= 0) {
        ch = oc_syms[objects[CORPSE].class_code];
        col = species_color(offset);
        special_bits = MG_CORPSE;
    } else if ((offset = glyph - GLYPH_DETECT_OFF) >= 0) {
        ch = monsyms[species_class(offset)];
        col = species_color(offset);
        special_bits = MG_DETECT;
    } else if (glyph == GLYPH_INVISIBLE) {
        ch = 'I';
        col = CLR_NONE;
        special_bits = MG_INVIS;
    } else if ((offset = glyph - GLYPH_PET_OFF) >= 0) {
        ch = monsyms[species_class(offset)];
        col = species_color(offset);
        special_bits = MG_PET;
    } else {
        offset = glyph - GLYPH_MON_OFF;
        ch = monsyms[species_class(offset)];
        col = species_color(offset);
        // The hero is drawn white only while showrace is on and he has his natural species;
        // changed into something else, he keeps that species' colour.
        if (use_color && x == u.x && y == u.y && iflags.showrace &&
            u.species_now == u.species_natural) {
            col = CLR_WHITE;
        }
    }

    if (!use_color || !has_color(col)) {
        col = CLR_NONE;
    }
    *character = ch;
    *color = col;
    *special = special_bits;
}
