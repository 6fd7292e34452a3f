// The VGA tile mode: mode 12h, tiles drawn through the planes, panning, the overview and
// traditional views, the position bar, the cursor and the pet's heart.
#include "platform/vidvga.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/decl.h"
#include "core/hero.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "machine/machine.h"
#include "persist/end.h"
#include "persist/files.h"
#include "platform/pctiles.h"
#include "platform/tile.h"
#include "platform/video.h"
#include "platform/vidtxt.h"
#include "platform/windows.h"
#include "platform/wintty.h"

namespace {

// Drives mode 12h: text goes through the BIOS character calls, while tiles, the position bar and
// the cursor are written straight into the four colour planes. vga_xputg caches each map cell
// before drawing it, and panning or a refresh repaints from that cache. The columns
// clipx..clipxmax are the part of the map in view, shared by the drawing, the bar and the panning
// code. The pixels under the cursor are kept aside and must be put back or dropped before the
// picture beneath changes. vga_Init has to succeed before any drawing, since it opens the tile
// files, fills the line table and switches the mode; vga_Finish undoes it.
constexpr int SCREEN_LINES = 480;
constexpr int BYTES_PER_LINE = 80;
constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_ROWS = 29;
constexpr int viewport_size = 40;
constexpr int MAP_FIRST_LINE = 16;                 // text row 1
constexpr int MAP_LAST_LINE = 16 + 16 * ROWNO - 1; // 351
constexpr int TEXT_ATTRIBUTE = 14;                 // every character drawn in graphics mode
constexpr int BLANK_GLYPH = 3598;
constexpr int PET_FIRST = 612, PET_LAST = 1223;
constexpr int PBAR_HERO_COLOUR = 14, PBAR_OTHER_COLOUR = 9, PBAR_FRAME_COLOUR = 15;

// Ports and registers of mode 12h.
// (the data port of each is the next one, reached by the word written to the index port)
constexpr uint16_t SEQ_INDEX = 0x3C4, GC_INDEX = 0x3CE;
constexpr uint16_t PEL_MASK = 0x3C6, DAC_WRITE = 0x3C8, DAC_DATA = 0x3C9;
constexpr uint8_t SEQ_MAP_MASK = 2, GC_READ_MAP = 4, GC_MODE = 5, GC_BIT_MASK = 8;

uint32_t screentable[SCREEN_LINES];

struct map_entry {
    int glyph;
    int ch;
    int attr;
    unsigned special;
};
// Holds the whole map, including columns out of view, so that a pan can show them without asking
// the game again. Row 0 is text row 1. Glyphs kept here must be valid indexes into glyph2tile.
map_entry map[ROWNO][COLNO];

int curcol = 0, currow = 0; // the back end's cursor, in text cells
int cursor_color = 7;
int petmark_color = 12;

// A cell's four planes (plane 0 first), 16 lines of up to 2 bytes.
struct cell_planes {
    // Byte b of line r is at r * width + b; a cell one byte wide uses only the first 16 of the 32.
    uint8_t bytes[4][32];
};
struct saved_cell {
    // True exactly while the cursor is painted and its background is waiting here.
    bool held;
    int line;  // first pixel line
    int byte;  // first byte column
    int width; // bytes per line
    cell_planes under;
};
saved_cell undercursor = {};

// Pairs of a symbol and its column, ended by a zero symbol.
char pbar[SCREEN_COLS + 2];
const uint8_t *font8x16 = nullptr;

constexpr uint8_t heart[5] = {0x6C, 0xFE, 0x7C, 0x38, 0x10};
constexpr uint8_t narrow_heart[5] = {0x50, 0xF8, 0x70, 0x20, 0x00};

// ---- the planes ----------------------------------------------------------------------------

void out_index(uint16_t index_port, uint8_t index, uint8_t value) {
    // The index port selects the register that the following data write reaches, so the two writes
    // must stay in this order and together.
    mach_vga_port_out(index_port, index);
    mach_vga_port_out(uint16_t(index_port + 1), value);
}

// Bit p lets writes reach plane p. The drawing routines leave 0Fh, all planes, behind them.
void map_mask(uint8_t m) {
    out_index(SEQ_INDEX, SEQ_MAP_MASK, m);
}

// The CPU reads one plane at a time, so getting a pixel's full colour takes four reads.
void read_map(int plane) {
    out_index(GC_INDEX, GC_READ_MAP, uint8_t(plane));
}

// Write mode 0 with every bit written: what the CPU writes lands as it is.
void plain_writes() {
    out_index(GC_INDEX, GC_MODE, 0);
    out_index(GC_INDEX, GC_BIT_MASK, 0xFF);
}

// Write mode 2 (mask FFh): each byte written paints its 8 pixels in the colour given.
void fill_span(int line, int first_byte, int last_byte, int colour) {
    out_index(GC_INDEX, GC_MODE, 2);
    out_index(GC_INDEX, GC_BIT_MASK, 0xFF);
    map_mask(0x0F);
    for (int b = first_byte; b <= last_byte; b++) {
        mach_vga_mem_write(screentable[line] + uint32_t(b), uint8_t(colour));
    }
    // The other routines count on write mode 0; left in mode 2, their bytes would be taken as
    // colours instead of pixel bits.
    plain_writes();
}

void fill_lines(int first, int last, int colour) {
    for (int line = first; line <= last; line++) {
        fill_span(line, 0, BYTES_PER_LINE - 1, colour);
    }
}

// Pixels under `mask` of one byte take the colour; the others stay.
void paint_masked(int line, int byte, uint8_t mask, int colour) {
    // Needs write mode 0 with the full bit mask, as plain_writes leaves it. Each plane is read,
    // merged and written back: with mask F0h and colour 14 (binary 1110), plane 0 has its four
    // left pixels cleared and planes 1 to 3 have them set.
    uint32_t at = screentable[line] + uint32_t(byte);
    for (int p = 0; p < 4; p++) {
        read_map(p);
        uint8_t old = mach_vga_mem_read(at);
        uint8_t now = uint8_t((old & ~mask) | (((colour >> p) & 1) ? mask : 0));
        map_mask(uint8_t(1 << p));
        mach_vga_mem_write(at, now);
    }
    map_mask(0x0F);
}

// A tile as the files hold it (planes for colour bits 8, 4, 2, 1) into a cell `width` bytes wide.
void put_tile(const uint8_t *data, int line, int byte, int width) {
    plain_writes();
    for (int chunk = 0; chunk < 4; chunk++) {
        // The data starts with the plane for colour bit 8, so chunk 0 goes to plane 3 and chunk 3
        // to plane 0. A tile two bytes wide has 32 bytes per chunk, 128 in all.
        map_mask(uint8_t(8 >> chunk));
        const uint8_t *src = data + chunk * 16 * width;
        for (int r = 0; r < 16; r++) {
            for (int b = 0; b < width; b++) {
                mach_vga_mem_write(screentable[line + r] + uint32_t(byte + b), src[r * width + b]);
            }
        }
    }
    map_mask(0x0F);
}

void save_cell(saved_cell &s, int line, int byte, int width) {
    s.line = line;
    s.byte = byte;
    s.width = width;
    // The width may be at most 2, or the 32 bytes of a plane would overflow.
    for (int p = 0; p < 4; p++) {
        read_map(p);
        for (int r = 0; r < 16; r++) {
            for (int b = 0; b < width; b++) {
                s.under.bytes[p][r * width + b] =
                    mach_vga_mem_read(screentable[line + r] + uint32_t(byte + b));
            }
        }
    }
    s.held = true;
}

void restore_cell(saved_cell &s) {
    // With nothing held this does nothing, so hiding a cursor that is not shown is harmless.
    if (!s.held) {
        return;
    }
    plain_writes();
    for (int p = 0; p < 4; p++) {
        // Saved planes run from 0 upwards, the reverse of a tile's chunks, hence 1 << p here.
        map_mask(uint8_t(1 << p));
        for (int r = 0; r < 16; r++) {
            for (int b = 0; b < s.width; b++) {
                mach_vga_mem_write(screentable[s.line + r] + uint32_t(s.byte + b),
                                   s.under.bytes[p][r * s.width + b]);
            }
        }
    }
    map_mask(0x0F);
    s.held = false;
}

// ---- cells of the map ----------------------------------------------------------------------

bool views_all_columns() {
    // In these two views a map cell is one byte wide and all columns fit; in the normal view a
    // cell takes two bytes and only 40 columns show.
    return iflags.overview_mode || iflags.traditional_view;
}

int cell_line(int row) {
    return MAP_FIRST_LINE + 16 * row;
}

void draw_petmark(int line, int byte) {
    const uint8_t *shape = iflags.overview_mode ? narrow_heart : heart;
    for (int r = 0; r < 5; r++) {
        if (shape[r]) {
            // Painted over the tile's first byte, so it has to come after put_tile.
            paint_masked(line + r, byte, shape[r], petmark_color);
        }
    }
}

// The character of a cell in the traditional view, through the BIOS.
void draw_character(int col, int row, int ch) {
    // Map row 0 lies on text row 1, below the message line.
    bios_set_cursor(row + 1, col);
    bios_write_char_attr(uint8_t(ch), TEXT_ATTRIBUTE, 1);
}

// A cached cell in the current view; false when its tile cannot be read.
bool draw_cell(int col, int row) {
    const map_entry &e = map[row][col];
    if (iflags.traditional_view) {
        draw_character(col, row, e.ch);
        return true;
    }
    int tile = glyph2tile[e.glyph];
    const uint8_t *planes = nullptr;
    int byte, width;
    if (iflags.overview_mode) {
        // The tile readers return nonzero on failure.
        if (ReadPlanarTileFile_O(tile, &planes)) {
            return false;
        }
        byte = col;
        width = 1;
    } else {
        if (col < clipx || col > clipxmax) {
            // A cell out of view counts as drawn; it stays in the cache and appears when the view
            // reaches it.
            return true;
        }
        if (ReadPlanarTileFile(tile, &planes)) {
            return false;
        }
        // Screen position is relative to the view: with clipx 20, map column 25 starts at byte 10.
        byte = 2 * (col - clipx);
        width = 2;
    }
    put_tile(planes, cell_line(row), byte, width);
    if (e.glyph >= PET_FIRST && e.glyph <= PET_LAST && iflags.hilite_pet) {
        draw_petmark(cell_line(row), byte);
    }
    return true;
}

void empty_map_cache() {
    for (auto &row : map) {
        for (map_entry &e : row) {
            // The character 0 marks a cell as never drawn, which the traditional view tests for in
            // place of the blank glyph.
            e = {BLANK_GLYPH, 0, 0, 0};
        }
    }
}

bool view_valid() {
    // The view's ends are used as byte columns of the position bar, so they must lie on the
    // screen.
    return clipx >= 0 && clipx <= clipxmax && clipxmax < SCREEN_COLS;
}

void vga_redrawmap(bool clear) {
    if (clear) {
        fill_lines(MAP_FIRST_LINE, MAP_LAST_LINE, 0);
    }
    int first = views_all_columns() ? 0 : clipx, last = views_all_columns() ? COLNO - 1 : clipxmax;
    for (int row = 0; row < ROWNO; row++) {
        for (int col = first; col <= last && col < COLNO; col++) {
            const map_entry &e = map[row][col];
            // After a clear these cells are black already and are skipped. Without a clear they
            // have to be drawn, or old pictures would stay in their places.
            if (clear && (iflags.traditional_view ? e.ch == 0 : e.glyph == BLANK_GLYPH)) {
                continue;
            }
            if (!draw_cell(col, row)) {
                pline("vga_redrawmap: Error reading tile (%d,%d)", e.glyph, glyph2tile[e.glyph]);
            }
        }
    }
    // Drawing characters moves the BIOS cursor, so it goes back to the back end's own position.
    bios_set_cursor(currow, curcol);
}

// ---- the position bar ----------------------------------------------------------------------

int pbar_line() {
    return 16 * tc_gbl_data.rows - 64;
}

// A font character at a byte column, its set pixels in the colour, the rest left as they are.
void pbar_char(int byte, unsigned char ch, int colour) {
    // The font pointer is null until vga_Init has set it.
    if (byte < 0 || byte >= BYTES_PER_LINE || !font8x16) {
        return;
    }
    int top = pbar_line();
    for (int r = 0; r < 16; r++) {
        uint8_t bits = font8x16[ch * 16 + r];
        if (bits) {
            paint_masked(top + r, byte, bits, colour);
        }
    }
}

void positionbar() {
    if (!iflags.tile_view || !view_valid()) {
        return;
    }
    int top = pbar_line();
    // The bar gives each map column one byte, whatever the view. The frame colour fills
    // clipx..clipxmax to show which part is visible, and the rest is black between the top and
    // bottom lines.
    fill_span(top, 0, BYTES_PER_LINE - 1, PBAR_FRAME_COLOUR);
    for (int line = top + 1; line < top + 15; line++) {
        if (clipx > 0) {
            fill_span(line, 0, clipx - 1, 0);
        }
        fill_span(line, clipx, clipxmax, PBAR_FRAME_COLOUR);
        if (clipxmax < BYTES_PER_LINE - 1) {
            fill_span(line, clipxmax + 1, BYTES_PER_LINE - 1, 0);
        }
    }
    fill_span(top + 15, 0, BYTES_PER_LINE - 1, PBAR_FRAME_COLOUR);
    int hero_col = -1;
    // Symbols are painted after the background, since pbar_char leaves the pixels around a symbol
    // as they are.
    for (int i = 0; i + 1 < int(sizeof pbar) && pbar[i]; i += 2) {
        unsigned char sym = static_cast<unsigned char>(pbar[i]);
        int col = static_cast<unsigned char>(pbar[i + 1]);
        if (sym == '@') {
            hero_col = col;
        }
        pbar_char(col, sym, sym == '@' ? PBAR_HERO_COLOUR : PBAR_OTHER_COLOUR);
    }
    if (inmap && curcol >= 0 && hero_col != curcol + 1) {
        pbar_char(curcol + 1, '_', PBAR_HERO_COLOUR);
    }
}

// ---- modes ---------------------------------------------------------------------------------

void vga_SwitchMode(int mode) {
    if (mode == 3 || mode == 0x12) {
        bios_set_mode(mode);
        // This flag is what the dispatching code tests, so it must change together with the mode.
        iflags.graphics_mode = (iflags.use_vga && mode == 0x12) ? 1 : 0;
        return;
    }
    // The screen is put in text mode first, so the message below is printed on a text screen.
    bios_set_mode(3);
    iflags.graphics_mode = 0;
    g_attribute = attrib_text_normal;
    impossible("vga_SwitchMode: Bad video mode requested 0x%X", mode);
}

void vga_SetPalette(const uint8_t *palette) {
    mach_vga_port_out(PEL_MASK, 0xFF);
    // One start index is enough: the DAC moves to the next colour by itself after three component
    // writes.
    mach_vga_port_out(DAC_WRITE, 0);
    for (int i = 0; i < 16 * 3; i++) {
        // The DAC takes 6-bit components and the file holds 8-bit ones: 255 becomes 63.
        mach_vga_port_out(DAC_DATA, uint8_t(palette[i] >> 2));
    }
    for (int i = 0; i < 16; i++) {
        // Makes colour i use DAC entry i. The mode's default registers point some colours at
        // entries above 15, which the loop before has not loaded.
        bios_set_palette_register(i, i);
    }
}

// Tiles cannot be shown: the reason told, the text mode kept, on the text screen's own size (80 x
// 24, or the rows the BIOS reports with the BIOS option), which a game in text asks of the
// terminal in any case.
void revert_to_text(int failure, std::initializer_list<const char *> why = {}) {
    CloseTileFile(false);
    CloseTileFile(true);
    char buf[80];
    std::snprintf(buf, sizeof buf, "Reverting to TTY mode, tile initialization failure (%d).",
                  failure);
    win_raw_print(buf);
    // each tile file that could not be used, by name, with what is wrong with it
    for (const char *line : why) {
        if (line) {
            win_raw_print(str2ic(line));
        }
    }
    win_wait_synch();
    // From here the dispatching code takes the text branches. graphics_mode is not touched, so it
    // must already be 0 when this is called.
    iflags.use_vga = 0;
    iflags.tile_view = 0;
    iflags.overview_mode = 0;
    txt_get_scr_size();
}

void whole_map_view() {
    clipx = 0;
    clipxmax = SCREEN_COLS - 1;
}

void recentre_view() {
    // Puts the cursor 20 columns from the left edge where it can: column 30 gives the view 10..49,
    // while column 5 is held at 0..39.
    int x = curcol - 20;
    int most = SCREEN_COLS - 41;
    clipx = x < 0 ? 0 : (x > most ? most : x);
    clipxmax = clipx + viewport_size - 1;
}

} // namespace

// ---- the back end --------------------------------------------------------------------------

void vga_get_scr_size() {
    tc_gbl_data.cols = SCREEN_COLS;
    tc_gbl_data.rows = SCREEN_ROWS;
}

void vga_tty_startup(int *wid, int *hgt) {
    vga_get_scr_size();
    *wid = tc_gbl_data.cols;
    *hgt = tc_gbl_data.rows;
    attrib_gr_normal = 7;
    attrib_gr_intense = 13;
    g_attribute = attrib_gr_normal;
}

void vga_gotoloc(int x, int y) {
    // The fixed size stands in while the screen record is still empty.
    int cols = tc_gbl_data.cols > 0 ? tc_gbl_data.cols : SCREEN_COLS;
    int rows = tc_gbl_data.rows > 0 ? tc_gbl_data.rows : SCREEN_ROWS;
    // Positions off the screen are held at its edge, so curcol and currow stay valid cells; a
    // newline on the last row therefore stays on that row.
    curcol = x < 0 ? 0 : (x > cols - 1 ? cols - 1 : x);
    currow = y < 0 ? 0 : (y > rows - 1 ? rows - 1 : y);
    bios_set_cursor(currow, curcol);
}

void vga_backsp() {
    vga_gotoloc(curcol > 0 ? curcol - 1 : 0, currow);
}

void vga_xputc(int c, int attr) {
    (void)attr;
    if (c == '\n') {
        vga_gotoloc(0, currow + 1);
        return;
    }
    if (c == '\r') {
        vga_gotoloc(0, currow); // a return, as the console makes it, draws nothing
        return;
    }
    bios_set_cursor(currow, curcol);
    bios_write_char_attr(uint8_t(c), TEXT_ATTRIBUTE, 1);
    // There is no wrapping: in the last column the cursor stays, and the next character overwrites
    // this one.
    if (curcol < tc_gbl_data.cols - 1) {
        curcol++;
    }
    bios_set_cursor(currow, curcol);
}

void vga_xputc2(int c1, int c2, int attr) {
    (void)attr;
    bios_set_cursor(currow, curcol);
    bios_write_char_attr(uint8_t(c1), TEXT_ATTRIBUTE, 1);
    // In the last column the second byte has no cell and is left out. From column 78 of 80 the
    // pair fills 78 and 79, and the cursor stops at 79.
    if (curcol < tc_gbl_data.cols - 1) {
        bios_set_cursor(currow, curcol + 1);
        bios_write_char_attr(uint8_t(c2), TEXT_ATTRIBUTE, 1);
    }
    curcol = curcol + 2 < tc_gbl_data.cols ? curcol + 2 : tc_gbl_data.cols - 1;
    bios_set_cursor(currow, curcol);
}

void vga_xputs(const char *text, int x, int y) {
    kanji_pending state = {0, 0};
    for (const char *p = text; *p; p++) {
        // The cursor is placed only where a character begins; moving it between the two bytes of a
        // pair would disturb the pending character.
        if (!state.pending) {
            vga_gotoloc(x, y);
        }
        x++;
        jbuffer(static_cast<unsigned char>(*p), &state, nullptr, xputc, xputc2);
    }
}

void vga_cl_end(int x, int y) {
    int count = tc_gbl_data.cols - 1 - x;
    vga_gotoloc(x, y);
    if (count > 0) {
        bios_write_char_attr(' ', TEXT_ATTRIBUTE, count);
    }
    vga_gotoloc(x, y);
}

void vga_cl_eos(int y) {
    // Clearing rows moves the back end's cursor, so the position is kept and restored at the end.
    int x = curcol, cy = currow;
    vga_cl_end(x, cy);
    for (int row = y; row <= tc_gbl_data.rows - 2; row++) {
        vga_gotoloc(0, row);
        bios_write_char_attr(' ', TEXT_ATTRIBUTE, tc_gbl_data.cols - 1);
    }
    vga_gotoloc(x, cy);
}

void vga_clear_screen(int colour) {
    // The console's own cells are blanked too, so that a later character does not bring back
    // the text around it.
    bios_scroll_up(0, 0, 0, 0, MACH_ROWS_MAX - 1, MACH_COLS - 1);
    fill_lines(0, SCREEN_LINES - 1, colour);
    if (iflags.tile_view) {
        // Otherwise the next redraw would bring back the map that was just cleared.
        empty_map_cache();
    }
    // The saved pixels come from before the clear; restoring them would paint a piece of the old
    // picture.
    undercursor.held = false;
    vga_gotoloc(0, 0);
}

void vga_xputg(int glyph, int ch, unsigned special) {
    // The caller moves the cursor to the map cell first; text row 1 is map row 0. Outside the map
    // nothing is stored and the cursor does not move on.
    int col = curcol, row = currow - 1;
    if (col < 0 || col >= COLNO || row < 0 || row >= ROWNO) {
        return;
    }
    if (glyph < 0 || glyph >= GLYPH_COUNT) {
        glyph = BLANK_GLYPH;
    }
    // Must come before draw_cell, which takes the cell from the cache and not from these
    // arguments.
    map[row][col] = {glyph, ch, g_attribute ? g_attribute : attrib_gr_normal, special};
    if (!draw_cell(col, row)) {
        pline("vga_xputg: Error reading tile (%d,%d) from file", glyph, glyph2tile[glyph]);
    }
    // Advances even when the cell was out of view, because curcol counts map columns here and not
    // places on the screen.
    vga_gotoloc(curcol < tc_gbl_data.cols - 1 ? curcol + 1 : curcol, currow);
}

void vga_tty_end_screen() {
    vga_clear_screen(0);
    vga_SwitchMode(3);
}

void vga_update_positionbar(char *text) {
    char now[sizeof pbar];
    // strncpy fills the rest with zeros and the last two bytes are set below, so memcmp can
    // compare the whole buffers without meeting leftover bytes.
    std::strncpy(now, text ? text : "", SCREEN_COLS);
    now[SCREEN_COLS] = now[SCREEN_COLS + 1] = '\0';
    if (std::memcmp(now, pbar, sizeof pbar) != 0) {
        std::memcpy(pbar, now, sizeof pbar);
        positionbar();
    }
}

void vga_DrawCursor() {
    // A second draw would save the cursor's own pixels as background, and hiding it would then
    // leave them on the screen.
    if (!iflags.graphics_mode || undercursor.held) {
        return;
    }
    bool in_map = inmap && currow >= 1 && currow <= ROWNO;
    if (in_map && cursor_type == 0) {
        return;
    }
    // Only a tile in the normal view is two bytes wide; text and the whole-map views use one.
    bool wide = in_map && iflags.tile_view && !views_all_columns();
    int line = 16 * currow, byte = curcol, width = 1;
    if (wide) {
        if (curcol < clipx || curcol > clipxmax) {
            return;
        }
        byte = 2 * (curcol - clipx);
        width = 2;
    }
    // Has to precede the painting, so that the copy holds the picture without the cursor.
    save_cell(undercursor, line, byte, width);
    // Outside the map the cursor is an underline, whatever style is set.
    int type = in_map ? cursor_type : 2;
    auto hline = [&](int r) {
        for (int b = 0; b < width; b++) {
            paint_masked(line + r, byte + b, 0xFF, cursor_color);
        }
    };
    // the outermost pixels of the cell: 0x80 in its first byte, 0x01 in its last
    auto sides = [&](int r, uint8_t left, uint8_t right) {
        if (width == 1) {
            paint_masked(line + r, byte, uint8_t(left | right), cursor_color);
        } else {
            paint_masked(line + r, byte, left, cursor_color);
            paint_masked(line + r, byte + 1, right, cursor_color);
        }
    };
    if (type == 2) {
        hline(15);
    } else if (type == 1) {
        hline(0);
        hline(15);
        for (int r = 1; r < 15; r++) {
            sides(r, 0x80, 0x01);
        }
    } else if (type == 3) {
        for (int r : {0, 1, 14, 15}) {
            sides(r, 0xC0, 0x03);
        }
    }
}

void vga_HideCursor() {
    if (iflags.graphics_mode) {
        restore_cell(undercursor);
    }
}

void vga_Init() {
    // Each cause has its own bit, so the number told names them all: both files failing to open
    // gives 3, an unreadable header alone gives 4.
    int failure = 0;
    static uint8_t header[TILE_HEADER_SIZE];
    static char full_why[FQN_MAX_FILENAME + 160], overview_why[FQN_MAX_FILENAME + 160];
    full_why[0] = overview_why[0] = '\0';
    if (OpenTileFile("MORVANE1.tib", false)) {
        failure += 1;
        std::snprintf(full_why, sizeof full_why, "%s", tile_file_refusal());
    }
    if (OpenTileFile("MORVANEo.tib", true)) {
        failure += 2;
        std::snprintf(overview_why, sizeof overview_why, "%s", tile_file_refusal());
    }
    // The header can be read only from a file that was opened; it also supplies the palette used
    // further down.
    if (!(failure & 1) && ReadTileFileHeader(header)) {
        failure += 4;
        std::snprintf(full_why, sizeof full_why, "%s", tile_file_refusal());
    }
    if (failure) {
        revert_to_text(
            failure, {full_why[0] ? full_why : nullptr, overview_why[0] ? overview_why : nullptr});
        return;
    }
    for (int i = 0; i < SCREEN_LINES; i++) {
        screentable[i] = uint32_t(i * BYTES_PER_LINE);
    }
    vga_SwitchMode(0x12);
    // The mode is read back because asking for it does not prove that the screen changed.
    if (bios_get_mode(nullptr) != 0x12) {
        // a screen that cannot show graphics (a terminal with no window to open) would hide the
        // map: the game stays in text as when the tiles fail
        failure = 8;
    }
    if (failure) {
        iflags.graphics_mode = 0; // the mode never changed
        revert_to_text(failure);
        return;
    }
    // Installed only once nothing can fail any more; a game that fell back to text keeps its own
    // routine.
    windowprocs.win_cliparound = vga_cliparound;
    vga_SetPalette(header + TILE_PALETTE_OFFSET);
    // Set before vga_clear_screen, which empties the map cache only when this is on.
    iflags.tile_view = 1;
    iflags.overview_mode = 0;
    g_attribute = attrib_gr_normal;
    font8x16 = bios_font_8x16();
    vga_clear_screen(0);
    clipx = 0;
    clipxmax = viewport_size - 1;
}

void vga_Finish() {
    CloseTileFile(false);
    CloseTileFile(true);
    vga_SwitchMode(3);
    windowprocs.win_cliparound = tty_cliparound;
    g_attribute = attrib_text_normal;
    iflags.tile_view = 0;
}

int vga_detect() {
    int combination = bios_display_combination();
    return combination == 7 || combination == 8;
}

void vga_cliparound(int x, int y) {
    (void)y;
    if (!iflags.tile_view || views_all_columns()) {
        return;
    }
    int oldx = clipx;
    // The view moves when x comes within five columns of an edge. With 0..39 in view, x = 35 makes
    // it 16..55 on a map that reaches that far, leaving x 20 columns from the right edge.
    if (x < clipx + 5) {
        clipx = x - 20 > 0 ? x - 20 : 0;
        clipxmax = clipx + viewport_size - 1;
    } else if (x > clipxmax - 5) {
        clipxmax = x + 20 < COLNO - 1 ? x + 20 : COLNO - 1;
        clipx = clipxmax - (viewport_size - 1);
    }
    // A repaint happens only when the view has moved, the two level records agree and no game is
    // being restored; otherwise just the range changes.
    if (clipx != oldx && on_level(&u.level_now, &u.level_prev) && !program_state.restoring) {
        // The picture under the cursor is about to move, so its saved pixels no longer belong
        // there.
        undercursor.held = false;
        vga_redrawmap(true);
        positionbar();
    }
}

void vga_userpan(int right) {
    if (views_all_columns()) {
        return;
    }
    if (right) {
        // Aiming ten columns beyond the edge sets off the pan in vga_cliparound: from 0..39 the
        // target is 49 and the view becomes 30..69, if the map is wide enough.
        vga_cliparound(clipxmax + 10 < COLNO - 1 ? clipxmax + 10 : COLNO - 1, 0);
    } else {
        vga_cliparound(clipx - 10 > 0 ? clipx - 10 : 0, 0);
    }
    positionbar();
    vga_DrawCursor();
}

void vga_overview(int on) {
    if (on) {
        // Only the flag and the range change here; the screen shows the new view after a redraw
        // such as vga_refresh.
        iflags.overview_mode = 1;
        whole_map_view();
    } else {
        iflags.overview_mode = 0;
        recentre_view();
    }
}

void vga_traditional(int on) {
    if (on) {
        iflags.traditional_view = 1;
        whole_map_view();
    } else {
        iflags.traditional_view = 0;
        // With the overview still on, the view must go on covering the whole map.
        if (!iflags.overview_mode) {
            recentre_view();
        }
    }
}

void vga_refresh() {
    // Remembered before the flag is dropped, so that the cursor can be drawn again on the new
    // picture with a fresh copy of what is under it.
    bool cursor_was_shown = undercursor.held;
    undercursor.held = false; // the redraw covers it
    positionbar();
    vga_redrawmap(true);
    if (cursor_was_shown) {
        vga_DrawCursor();
    }
}

const uint8_t *vga_FontPtrs() {
    return bios_font_8x16();
}
