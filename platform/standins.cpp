// Stand-ins for the platform work still to be built: each does the neutral thing its callers
// expect, until the function's own module replaces it.
#include "platform/tile.h"
#include "platform/vidtxt.h"
#include "platform/vidvga.h"

// ---- the VGA back end: off until it is built -------------------------------------------------

void vga_get_scr_size() {
    txt_get_scr_size();
}

void vga_gotoloc(int x, int y) {}

void vga_backsp() {}

void vga_clear_screen(int colour) {}

void vga_cl_end(int x, int y) {}

void vga_cl_eos(int y) {}

void vga_xputs(const char *text, int x, int y) {}

void vga_xputc(int c, int attr) {}

void vga_xputc2(int c1, int c2, int attr) {}

void vga_xputg(int glyph, int ch, unsigned special) {}

void vga_tty_end_screen() {}

void vga_update_positionbar(char *text) {}

void vga_DrawCursor() {}

void vga_HideCursor() {}

void vga_Init() {}

void vga_Finish() {}

void vga_tty_startup(int *wid, int *hgt) {
    txt_startup(wid, hgt);
}

int vga_detect() {
    return 0;
}

void vga_cliparound(int x, int y) {}

void vga_refresh() {}

void vga_userpan(int left) {}

// ---- tiles: until tile files are read, every glyph shows the tile of its own number ---------

namespace {
struct identity_tiles {
    identity_tiles() {
        for (int g = 0; g < GLYPH_COUNT; g++) {
            glyph2tile[g] = static_cast<int16_t>(g);
        }
    }
} fill_identity_tiles;
} // namespace

// The identity tiles have no substitute walls: every level keeps the tiles it has.
void substitute_tiles(const level_id *lev) {
    (void)lev;
}
