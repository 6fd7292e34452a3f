// Screen primitives dispatched to the text or VGA back end; attributes, colours, video options.
#include "platform/video.h"

#include <cstring>

#include "core/decl.h"
#include "core/kelmlib.h"
#include "platform/vidtxt.h"
#include "platform/vidvga.h"
#include "platform/wintty.h"

// Routes screen primitives to the BIOS text back end or the VGA back end, and keeps the state they
// share: the current attribute, the colour tables and the parsed video options. Two flags steer
// the routing: iflags.use_vga is the choice, iflags.graphics_mode the mode the adapter is in now,
// so a VGA game still writes through the text calls until gr_init has switched modes. Option
// values come first, then tty_startup fills in sizes, attributes and colours without undoing what
// the options set. Output starts at the port's cursor record once ttyDisplay exists.
screen_size_record tc_gbl_data = {0, 0};

int attrib_text_normal = 7;
int attrib_text_intense = 15;
int attrib_gr_normal = 7;
int attrib_gr_intense = 15;
// Zero counts as "none chosen": xputc and xputc2 put the normal attribute in its place.
int g_attribute = 7;

boolean monoflag = 0;
boolean colorflag = 0;
boolean shadeflag = 0;
// Indexed by game colour, and read in text mode only; graphics mode uses the game's number as it
// is. Holds nothing useful until init_ttycolor has run.
char ttycolors[16];
const char *const schoice[3] = {"dark", "normal", "light"};
// The entries point into schoice, before and after assign_videoshades, so nothing here is
// allocated or freed.
const char *shade[3] = {schoice[0], schoice[1], schoice[2]};

boolean inmap = 0;
boolean cursor_flag = 0;
int cursor_type = 3;

namespace {

// Game colour -> console colour when no option has set it.
constexpr char default_ttycolors[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

bool in_graphics() {
    return iflags.graphics_mode != 0;
}

int normal_attr() {
    return in_graphics() ? attrib_gr_normal : attrib_text_normal;
}

int intense_attr() {
    return in_graphics() ? attrib_gr_intense : attrib_text_intense;
}

// After a clear moved the hardware cursor, it goes back where the port believes it is, and the
// base window's cursor follows.
void base_cursor_back() {
    // Before the port exists there is no recorded position to return to, so the cursor stays where
    // the clear left it.
    if (!ttyDisplay) {
        return;
    }
    int x = ttyDisplay->curx, y = ttyDisplay->cury;
    if (BASE_WINDOW >= 0 && BASE_WINDOW < MAXWIN && wins[BASE_WINDOW]) {
        wins[BASE_WINDOW]->curx = int16_t(x);
        wins[BASE_WINDOW]->cury = int16_t(y);
    }
    // nocmov and not cmov, because the record already holds this position.
    nocmov(x, y);
}

// Where output goes: the port's screen cursor, or the hardware cursor before the port exists.
int cur_x() {
    if (ttyDisplay) {
        return ttyDisplay->curx;
    }
    int x, y;
    txt_get_cursor(&x, &y);
    return x;
}

int cur_y() {
    if (ttyDisplay) {
        return ttyDisplay->cury;
    }
    int x, y;
    txt_get_cursor(&x, &y);
    return y;
}

} // namespace

// ---- primitives ------------------------------------------------------------------------------

void get_scr_size() {
    // The choice goes by use_vga and not by the current mode, so the VGA grid's size can be had
    // before the mode switch.
    if (iflags.use_vga) {
        vga_get_scr_size();
    } else {
        txt_get_scr_size();
    }
}

void cmov(int x, int y) {
    if (ttyDisplay) {
        // The record is 8 bits wide, so columns and rows must stay within 0..255.
        ttyDisplay->curx = uint8_t(x);
        ttyDisplay->cury = uint8_t(y);
    }
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_gotoloc(x, y);
        }
    } else {
        txt_gotoxy(x, y);
    }
}

// Moves the back end's cursor only. The port's record keeps its old value, which base_cursor_back
// relies on.
void nocmov(int x, int y) {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_gotoloc(x, y);
        }
    } else {
        txt_gotoxy(x, y);
    }
}

void home() {
    if (ttyDisplay) {
        if (BASE_WINDOW >= 0 && BASE_WINDOW < MAXWIN && wins[BASE_WINDOW]) {
            wins[BASE_WINDOW]->curx = 0;
            wins[BASE_WINDOW]->cury = 0;
        }
        ttyDisplay->curx = ttyDisplay->cury = 0;
    }
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_gotoloc(0, 0);
        }
    } else {
        txt_gotoxy(0, 0);
    }
}

// The port's record is not stepped back here; cur_x goes on giving the old column until the caller
// changes ttyDisplay->curx.
void backsp() {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_backsp();
        }
    } else {
        txt_backsp();
    }
}

// Clearing leaves the cursor at the top left; the port's record of it follows.
void clear_screen() {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_clear_screen(0);
        }
    } else {
        txt_clear_screen();
    }
    if (ttyDisplay) {
        ttyDisplay->curx = ttyDisplay->cury = 0;
    }
}

void cl_end() {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_cl_end(cur_x(), cur_y());
        }
    } else {
        txt_cl_end(cur_x(), cur_y());
    }
    base_cursor_back();
}

void cl_eos() {
    if (in_graphics()) {
        if (iflags.use_vga) {
            // The VGA routine clears the rest of its own cursor row itself and is told only where
            // the full rows begin, hence the + 1. The text routine reads its row from the hardware
            // cursor.
            vga_cl_eos(cur_y() + 1);
        }
    } else {
        txt_cl_eos();
    }
    base_cursor_back();
}

// Both back ends pass xputc and xputc2 to jbuffer as the output routines, so the attribute is
// picked there. The port's cursor record is not advanced.
void xputs(const char *text) {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_xputs(text, cur_x(), cur_y());
        }
    } else {
        txt_xputs(text, cur_x(), cur_y());
    }
}

void xputc(int c) {
    int attr = g_attribute ? g_attribute : normal_attr();
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_xputc(c, attr);
        }
    } else {
        txt_xputc(c, attr);
    }
}

void xputc2(int c1, int c2) {
    int attr = g_attribute ? g_attribute : normal_attr();
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_xputc2(c1, c2, attr);
        }
    } else {
        txt_xputc2(c1, c2, attr);
    }
}

void xputg(int glyph, int ch, unsigned special) {
    // Without tiles the glyph and its special bits are dropped and the cell is an ordinary
    // character in the current attribute.
    if (in_graphics() && iflags.use_vga && iflags.tile_view) {
        vga_xputg(glyph, ch, special);
    } else {
        xputc(ch);
    }
}

void tty_end_screen() {
    if (in_graphics()) {
        if (iflags.use_vga) {
            vga_tty_end_screen();
        }
    } else {
        txt_clear_screen();
    }
}

void video_update_positionbar(char *text) {
    if (in_graphics() && iflags.use_vga) {
        vga_update_positionbar(text);
    }
}

void DrawCursor() {
    if (iflags.use_vga) {
        vga_DrawCursor();
    }
}

void HideCursor() {
    if (iflags.use_vga) {
        vga_HideCursor();
    }
}

void gr_init() {
    if (iflags.use_vga) {
        vga_Init();
    }
}

void gr_finish() {
    // After a fall back to text both flags are 0 and nothing is left to undo, since the tile files
    // were closed on that path.
    if (in_graphics() && iflags.use_vga) {
        vga_Finish();
    }
}

// ---- attributes and colours ------------------------------------------------------------------

void term_start_attr(int attr) {
    switch (attr) {
    case ATR_BOLD:
        g_attribute = intense_attr();
        break;
    case ATR_ULINE:
        // On a monochrome adapter 1 is underlined, 87h blinking and 70h reverse video; elsewhere
        // these attributes all become the intense one.
        g_attribute = monoflag ? 1 : intense_attr();
        break;
    case ATR_BLINK:
        g_attribute = monoflag ? 0x87 : intense_attr();
        break;
    case ATR_INVERSE:
        g_attribute = monoflag ? 0x70 : intense_attr();
        break;
    default:
        g_attribute = normal_attr();
        break;
    }
}

// Whatever attribute is ended, the normal one returns; nested attributes and a colour set before
// are not remembered.
void term_end_attr(int attr) {
    g_attribute = normal_attr();
}

void term_start_color(int color) {
    if (monoflag) {
        g_attribute = normal_attr();
        return;
    }
    // A colour outside 0..15 leaves the current attribute as it was, and keeps the table index in
    // range.
    if (color < 0 || color > 15) {
        return;
    }
    // With the default table, colour 1 becomes console attribute 4 in text mode and stays 1 in
    // graphics. Colour 0 gives 0 in both, which xputc then shows as the normal attribute.
    g_attribute = in_graphics() ? color : ttycolors[color];
}

void term_end_color() {
    g_attribute = normal_attr();
}

void standoutbeg() {
    g_attribute = intense_attr();
}

void standoutend() {
    g_attribute = normal_attr();
}

void term_start_raw_bold() {
    g_attribute = intense_attr();
}

void term_end_raw_bold() {
    g_attribute = normal_attr();
}

boolean has_color(int color) {
    return !monoflag;
}

void adjust_cursor_flags(int window) {
    // The second test matters while WIN_MAP itself is still WIN_ERR: an invalid window must not
    // pass for the map.
    inmap = (window == WIN_MAP && window != WIN_ERR) ? 1 : 0;
    cursor_flag = inmap;
}

// ---- start and stop --------------------------------------------------------------------------

void tty_startup(int *wid, int *hgt) {
    // These are starting values; the back end's startup below may replace them, as VGA does with
    // its intense attribute.
    attrib_text_normal = 7;
    attrib_text_intense = 15;
    attrib_gr_normal = 7;
    attrib_gr_intense = 15;
    g_attribute = 7;
    if (iflags.use_vga) {
        vga_tty_startup(wid, hgt);
    } else {
        txt_startup(wid, hgt);
    }
    if (*wid < 80 || *hgt < 24) {
        setclipped();
    }
    init_ttycolor();
    monoflag = txt_monoadapt_check() ? 1 : 0;
}

void tty_qzbell() {
    txt_qzbell();
}

void init_ttycolor() {
    // Three groups: colours 1-6 and 9-14 belong to videocolors, 7, 8 and 15 to videoshades, and 0
    // to neither. With only colorflag set, 0, 7, 8 and 15 return to their defaults and the other
    // twelve stay.
    for (int i = 0; i < 16; i++) {
        bool by_colors = (i >= 1 && i <= 6) || (i >= 9 && i <= 14);
        bool by_shades = i == 7 || i == 8 || i == 15;
        if ((by_colors && colorflag) || (by_shades && shadeflag)) {
            continue; // an option has set it
        }
        ttycolors[i] = default_ttycolors[i];
    }
}

// ---- option values ---------------------------------------------------------------------------

int assign_video(const char *value) {
    // Cleared before the value is looked at, so a refused value leaves text mode selected.
    iflags.graphics_mode = 0;
    iflags.use_vga = 0;
    iflags.has_vga = 0;
    if (!strncmpi(value, "def", 3)) {
        return 1;
    }
    if (!strncmpi(value, "vga", 3)) {
        iflags.use_vga = 1;
        iflags.has_vga = 1;
        return 1;
    }
    if (!strncmpi(value, "auto", 4)) {
        // "auto" is accepted even when no VGA is found; the game then simply stays in text mode.
        if (vga_detect()) {
            iflags.has_vga = 1;
            iflags.BIOS = 1;
            iflags.rawio = 1;
            iflags.use_vga = 1;
        }
        return 1;
    }
    return 0;
}

int assign_videocolors(const char *value) {
    // The flag must drop first, or init_ttycolor would keep the colours of an earlier value.
    colorflag = 0;
    init_ttycolor();
    // The whole value is checked before any number is stored, so a refused one leaves the defaults
    // in place.
    for (const char *p = value; *p; p++) {
        char c = *p;
        if (!(c >= '0' && c <= '9') && c != ' ' && c != '\t' && c != '\n' && c != '-') {
            return 0;
        }
    }
    // The n-th number sets the n-th colour listed: "4-2-6" gives colours 1, 2 and 3 the values 4,
    // 2 and 6, and the rest keep their defaults.
    static const int order[12] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14};
    int n = 0;
    const char *p = value;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '-') {
            p++;
        }
        if (!*p) {
            break;
        }
        int v = 0;
        while (*p >= '0' && *p <= '9') {
            // Digits stop counting once the value reaches 1000, so a long run cannot overflow:
            // "12345" is read as 1234.
            if (v < 1000) {
                v = v * 10 + (*p - '0');
            }
            p++;
        }
        if (n < 12) {
            ttycolors[order[n]] = char(v);
        }
        n++;
    }
    colorflag = 1;
    return 1;
}

int assign_videoshades(const char *value) {
    enum { SHADE_BUFSZ = 120 };
    // The value is worked on in a buffer of this size; a longer one is refused.
    if (std::strlen(value) > SHADE_BUFSZ - 1) {
        return 0;
    }
    char buf[SHADE_BUFSZ];
    std::strcpy(buf, value);
    struct word_choice {
        const char *word;
        int len;
        int color;
        int shade_index; // into schoice
    };
    static const word_choice choices[] = {
        {"black", 5, 8, 0},  {"dark", 4, 8, 0},   {"gray", 4, 7, 1},   {"grey", 4, 7, 1},
        {"medium", 6, 7, 1}, {"normal", 6, 7, 1}, {"white", 5, 15, 2}, {"light", 5, 15, 2},
    };
    static const int target[3] = {8, 7, 15}; // dark, normal, bright shade
    char *words[3] = {nullptr, nullptr, nullptr};
    char *p = buf;
    for (int i = 0; i < 3; i++) {
        while (*p == ' ' || *p == '\t' || *p == '-') {
            p++;
        }
        if (!*p) {
            // Fewer than three words are refused before any shade has been changed.
            return 0;
        }
        words[i] = p;
        while (*p && *p != ' ' && *p != '\t' && *p != '-') {
            p++;
        }
        if (*p) {
            *p++ = '\0';
        }
    }
    for (int i = 0; i < 3; i++) {
        const word_choice *hit = nullptr;
        for (const word_choice &c : choices) {
            // Only the choice's own length is compared, so a longer word that begins with it
            // matches too. "light-gray-dark" sets colour 8 to 15, 7 to 7 and 15 to 8.
            if (!strncmpi(words[i], c.word, c.len)) {
                hit = &c;
                break;
            }
        }
        if (!hit) {
            shadeflag = 0;
            return 0;
        }
        shade[i] = schoice[hit->shade_index];
        ttycolors[target[i]] = char(hit->color);
        shadeflag = 1;
    }
    return 1;
}

// Checks the value only; nothing is stored.
int assign_soundcard(const char *value) {
    if (!strncmpi(value, "def", 3) || !strncmpi(value, "auto", 4)) {
        return 1;
    }
    return 0;
}
