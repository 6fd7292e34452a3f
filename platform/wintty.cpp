// The terminal window port: the screen state, the window descriptors and the window operations.
#include "platform/wintty.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/standins.h"
#include "core/standins_platform.h"
#include "display/jlib.h"
#include "display/mapglyph.h"
#include "display/pline.h"
#include "display/standins.h"
#include "display/standins_platform.h"
#include "machine/host.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/standins_platform.h"
#include "platform/pckeys.h"
#include "platform/pcsys.h"
#include "platform/standins.h"
#include "platform/video.h"

tty_display_record *ttyDisplay = nullptr;
tty_window_record *wins[MAXWIN];
winid BASE_WINDOW = WIN_ERR;

boolean clipping = 0;
int clipx = 0, clipy = 0, clipxmax = 0, clipymax = 0;

namespace {

const char default_more[] = "--More--";
const char quitchars[] = " \r\n\033";

// The screen size: the display record's, or the back end's while the record is not made yet.
int ttyrows() {
    if (ttyDisplay) {
        return ttyDisplay->rows;
    }
    return tc_gbl_data.rows > 0 ? tc_gbl_data.rows : 24;
}

int ttycols() {
    if (ttyDisplay) {
        return ttyDisplay->cols;
    }
    return tc_gbl_data.cols > 0 ? tc_gbl_data.cols : 80;
}

tty_window_record *window_or_panic(winid window) {
    if (window < 0 || window >= MAXWIN || !wins[window]) {
        panic("Bad window id %d", window);
    }
    return wins[window];
}

void base_curs(int x, int y) {
    tty_curs(BASE_WINDOW, x, y);
}

bool hero_has_position() {
    return u.x != 0;
}

int game_over_flag() {
    return program_state.gameover;
}

bool hero_on_same_level() {
    return u.level_now.dnum == u.level_prev.dnum && u.level_now.dlevel == u.level_prev.dlevel;
}

} // namespace

void win_tty_init(const char *name) {}

// ---- creation and clearing -------------------------------------------------------------------

winid tty_create_qzwindow(int type) {
    if (type < NHW_MESSAGE || type > NHW_BASE) {
        panic("Tried to create window type %d\n", type);
    }
    tty_window_record *cw = static_cast<tty_window_record *>(alloc(sizeof(tty_window_record)));
    std::memset(cw, 0, sizeof *cw);
    cw->type = int8_t(type);
    int rows = ttyrows(), cols = ttycols();
    switch (type) {
    case NHW_MESSAGE: {
        int hist = int(iflags.msghistory);
        if (hist < 20) {
            hist = 20;
        }
        if (hist > 60) {
            hist = 60;
        }
        iflags.msghistory = uint32_t(hist);
        cw->offx = 0;
        cw->offy = 0;
        cw->rows = int16_t(hist);
        cw->cols = 0;
        cw->maxrow = cw->rows;
        cw->maxcol = 0;
        break;
    }
    case NHW_STATUS: {
        int offy;
        if (iflags.graphics_mode) {
            offy = rows - 3;
        } else {
            offy = rows - 2 < 22 ? rows - 2 : 22;
        }
        if (offy < 0) {
            offy = 0;
        }
        cw->offx = 0;
        cw->offy = uint8_t(offy);
        cw->rows = int16_t(rows - offy < 3 ? 2 : 3);
        cw->cols = int16_t(cols < 80 ? cols : 80);
        cw->maxrow = cw->rows;
        cw->maxcol = cw->cols;
        break;
    }
    case NHW_MAP:
        cw->offx = 0;
        cw->offy = 1;
        cw->rows = 21;
        cw->cols = 80;
        break;
    case NHW_MENU:
    case NHW_TEXT:
        cw->cols = int16_t(cols);
        break;
    case NHW_BASE:
        cw->rows = int16_t(rows);
        cw->cols = int16_t(cols);
        break;
    }
    winid id = WIN_ERR;
    for (int i = 0; i < MAXWIN; i++) {
        if (!wins[i]) {
            id = i;
            break;
        }
    }
    if (id == WIN_ERR) {
        free(cw);
        panic("No window slots!");
    }
    wins[id] = cw;
    if (cw->maxrow > 0) {
        cw->data = static_cast<char **>(alloc(sizeof(char *) * size_t(cw->maxrow)));
        cw->datlen = static_cast<int16_t *>(alloc(sizeof(int16_t) * size_t(cw->maxrow)));
        for (int i = 0; i < cw->maxrow; i++) {
            if (cw->maxcol > 0) {
                cw->data[i] = static_cast<char *>(alloc(size_t(cw->maxcol)));
                std::memset(cw->data[i], 0, size_t(cw->maxcol));
                cw->datlen[i] = cw->maxcol;
            } else {
                cw->data[i] = nullptr;
                cw->datlen[i] = 0;
            }
        }
    }
    if (type == NHW_MESSAGE) {
        cw->maxrow = 0;
    }
    return id;
}

void free_window_info(tty_window_record *cw, boolean free_data) {
    if (cw->data) {
        if (cw->type == NHW_MESSAGE && cw->maxrow < cw->rows) {
            cw->maxrow = cw->rows;
        }
        for (int i = 0; i < cw->maxrow; i++) {
            if (cw->data[i]) {
                free(cw->data[i]);
                cw->data[i] = nullptr;
                if (cw->datlen) {
                    cw->datlen[i] = 0;
                }
            }
        }
        if (free_data) {
            free(cw->data);
            cw->data = nullptr;
            free(cw->datlen);
            cw->datlen = nullptr;
            cw->rows = 0;
        }
    }
    cw->maxrow = cw->maxcol = 0;
    while (cw->mlist) {
        tty_menu_line *next = cw->mlist->next;
        free(cw->mlist->str);
        free(cw->mlist);
        cw->mlist = next;
    }
    free(cw->plist);
    cw->plist = nullptr;
    cw->plist_size = cw->npages = cw->nitems = cw->how = 0;
    free(cw->morestr);
    cw->morestr = nullptr;
}

void docorner(int xmin, int ymax) {
    if (u_swallowed()) {
        swallowed(1);
        return;
    }
    tty_window_record *map = (WIN_MAP >= 0 && WIN_MAP < MAXWIN) ? wins[WIN_MAP] : nullptr;
    int mapoffx = map ? map->offx : 0;
    int mapoffy = map ? map->offy : 1;
    for (int y = 0; y < ymax; y++) {
        base_curs(xmin, y);
        cl_end();
        if (y >= mapoffy && y + clipy <= 21) {
            int first = xmin, moff = mapoffx;
            if (iflags.graphics_mode && iflags.tile_view) {
                first /= 2;
                moff /= 2;
            }
            row_refresh(first + clipx - moff, 79, y + clipy - mapoffy);
        }
    }
    end_glyphout();
    tty_window_record *st = (WIN_STATUS >= 0 && WIN_STATUS < MAXWIN) ? wins[WIN_STATUS] : nullptr;
    if (st && ymax >= st->offy) {
        flags.status_full_redraw = 1;
        bot();
    }
}

void erase_menu_or_text(winid window, tty_window_record *cw, boolean clear) {
    if (cw->offx == 0) {
        if (cw->offy) {
            base_curs(1, cw->offy);
            cl_eos();
        } else if (clear) {
            clear_screen();
        } else {
            docrt();
        }
    } else {
        docorner(cw->offx, cw->maxrow + 1);
    }
}

void tty_clear_qzwindow(winid window) {
    tty_window_record *cw = window_or_panic(window);
    ttyDisplay->lastwin = window;
    switch (cw->type) {
    case NHW_MESSAGE:
        clear_message_window(window);
        break;
    case NHW_STATUS:
        tty_curs(window, 1, 0);
        cl_end();
        tty_curs(window, 1, 1);
        cl_end();
        break;
    case NHW_MAP:
        flags.status_full_redraw = 1;
        clear_screen();
        break;
    case NHW_BASE:
        clear_screen();
        break;
    case NHW_MENU:
    case NHW_TEXT:
        if (cw->active) {
            erase_menu_or_text(window, cw, 1);
        }
        free_window_info(cw, 0);
        break;
    }
    cw->curx = cw->cury = 0;
}

// ---- showing ---------------------------------------------------------------------------------

void dmore(tty_window_record *cw, const char *keys) {
    const char *prompt = cw->morestr ? cw->morestr : default_more;
    int x = ttyDisplay->curx + 2 - (cw->type == NHW_TEXT ? 1 : 0);
    base_curs(x, ttyDisplay->cury);
    if (flags.standout) {
        standoutbeg();
    }
    jputchar(0);
    for (const char *p = prompt; *p; p++) {
        jputchar(static_cast<unsigned char>(*p));
        ttyDisplay->curx++;
    }
    jputchar(0);
    if (flags.standout) {
        standoutend();
    }
    xwaitforspace(keys);
}

namespace {

bool full_width(const tty_window_record *cw) {
    return cw->offx == 0;
}

void clear_window_area(tty_window_record *cw) {
    if (cw->offy) {
        base_curs(1, cw->offy);
        cl_eos();
    } else {
        clear_screen();
    }
}

void page_text_window(winid window, tty_window_record *cw) {
    int n = 0;
    const int lastrow = ttyrows() - 1;
    for (int i = 0; i < cw->maxrow; i++) {
        if (full_width(cw) && cw->offy + n == lastrow) {
            tty_curs(window, 1, n);
            cl_end();
            dmore(cw, quitchars);
            if (morc == '\033') {
                cw->flags |= WIN_CANCEL;
                return;
            }
            clear_window_area(cw);
            n = 0;
        }
        tty_curs(window, 1, n++);
        if (!full_width(cw)) {
            cl_end();
        }
        if (cw->data[i]) {
            const char *line = cw->data[i];
            int attr = static_cast<unsigned char>(line[0]) - 1;
            if (!full_width(cw)) {
                jputchar(' ');
                ttyDisplay->curx++;
            }
            term_start_attr(attr);
            // A two-byte character that would not fit is left out whole.
            for (const char *p = line + 1; *p; p++) {
                int need = ((static_cast<unsigned char>(*p) & 0x80) && p[1]) ? 2 : 1;
                if (ttyDisplay->curx + need >= ttycols()) {
                    break;
                }
                for (int b = 0; b < need; b++) {
                    ttyDisplay->curx++;
                    jputchar(static_cast<unsigned char>(p[b]));
                }
                p += need - 1;
            }
            jputchar(0);
            term_end_attr(attr);
        }
    }
    if (cw->type == NHW_TEXT) {
        base_curs(cw->offx + 1, lastrow);
    } else {
        base_curs(cw->offx + 1, n);
    }
    cl_end();
    dmore(cw, quitchars);
    if (morc == '\033') {
        cw->flags |= WIN_CANCEL;
    }
}

} // namespace

void tty_display_qzwindow(winid window, boolean blocking) {
    tty_window_record *cw = window_or_panic(window);
    if (cw->flags & WIN_CANCEL) {
        return;
    }
    ttyDisplay->lastwin = window;
    ttyDisplay->rawprint = 0;
    switch (cw->type) {
    case NHW_MESSAGE:
        display_message_window(window, blocking);
        return;
    case NHW_STATUS:
        cw->active = 1;
        return;
    case NHW_BASE:
        flushout();
        cw->active = 1;
        return;
    case NHW_MAP:
        end_glyphout();
        if (blocking) {
            if (!ttyDisplay->toplin) {
                ttyDisplay->toplin = TOPL_NEED_MORE;
            }
            if (WIN_MESSAGE != WIN_ERR) {
                tty_display_qzwindow(WIN_MESSAGE, 1);
            }
            return;
        }
        flushout();
        cw->active = 1;
        return;
    case NHW_TEXT:
        cw->maxcol = int16_t(ttycols());
        [[fallthrough]];
    case NHW_MENU: {
        cw->active = 1;
        int offx = ttycols() - cw->maxcol - 1;
        cw->offx = uint8_t(offx > 10 ? offx : 10);
        if (cw->type == NHW_MENU) {
            cw->offy = 0;
        }
        if (ttyDisplay->toplin == TOPL_NEED_MORE && WIN_MESSAGE != WIN_ERR) {
            tty_display_qzwindow(WIN_MESSAGE, 1);
        }
        if (cw->offx == 10 || cw->maxrow >= ttyrows()) {
            cw->offx = 0;
            clear_window_area(cw);
            ttyDisplay->toplin = TOPL_EMPTY;
        } else if (WIN_MESSAGE != WIN_ERR) {
            tty_clear_qzwindow(WIN_MESSAGE);
        }
        if (cw->data || !cw->maxrow) {
            page_text_window(window, cw);
        } else {
            process_menu_window(window, cw);
        }
        return;
    }
    }
}

void tty_dismiss_qzwindow(winid window) {
    tty_window_record *cw = window_or_panic(window);
    switch (cw->type) {
    case NHW_MESSAGE:
        if (ttyDisplay->toplin) {
            tty_display_qzwindow(window, 1);
        }
        [[fallthrough]];
    case NHW_STATUS:
    case NHW_BASE:
    case NHW_MAP:
        base_curs(1, ttyrows() - 1);
        cw->active = 0;
        break;
    case NHW_MENU:
    case NHW_TEXT:
        if (cw->active) {
            if (iflags.window_inited) {
                erase_menu_or_text(window, cw, 0);
            }
            cw->active = 0;
        }
        break;
    }
    cw->flags = 0;
}

void tty_destroy_qzwindow(winid window) {
    tty_window_record *cw = window_or_panic(window);
    if (cw->active) {
        tty_dismiss_qzwindow(window);
    }
    if (cw->type == NHW_MESSAGE) {
        iflags.window_inited = 0;
    }
    if (cw->type == NHW_MAP) {
        clear_screen();
    }
    free_window_info(cw, 1);
    free(cw);
    wins[window] = nullptr;
}

// ---- cursor and output -----------------------------------------------------------------------

void tty_curs(winid window, int x, int y) {
    tty_window_record *cw = window_or_panic(window);
    ttyDisplay->lastwin = window;
    adjust_cursor_flags(window);
    cw->curx = int16_t(x - 1);
    cw->cury = int16_t(y);
    int sx = cw->offx + x - 1;
    int sy = cw->offy + y;
    if (clipping && window == WIN_MAP) {
        sx -= clipx;
        sy -= clipy;
    }
    int cx = ttyDisplay->curx, cy = ttyDisplay->cury;
    if (sx == cx && sy == cy) {
        return;
    }
    if (window == WIN_MAP) {
        end_glyphout();
    }
    int dx = sx - cx, dy = sy - cy;
    if (dx < 0) {
        dx = -dx;
    }
    if (dy < 0) {
        dy = -dy;
    }
    if (dx <= 3 && dy <= 3) {
        nocmov(sx, sy);
    } else {
        cmov(sx, sy);
    }
    ttyDisplay->curx = uint8_t(sx);
    ttyDisplay->cury = uint8_t(sy);
}

void tty_putsym(winid window, int x, int y, char ch) {
    tty_window_record *cw = window_or_panic(window);
    switch (cw->type) {
    case NHW_STATUS:
    case NHW_MAP:
    case NHW_BASE:
        tty_curs(window, x, y);
        if (cw->type == NHW_MAP) {
            cputchar(static_cast<unsigned char>(ch));
        } else {
            jputchar(static_cast<unsigned char>(ch));
        }
        ttyDisplay->curx++;
        cw->curx++;
        break;
    default:
        impossible("Can't putsym to window type %d", cw->type);
        break;
    }
}

namespace {

// Writes one status row against its stored copy, drawing only what differs.
void status_putstr(winid window, tty_window_record *cw, const char *text) {
    const int width = ttycols();
    const int row = cw->cury;
    if (row < 0 || row >= cw->rows || !cw->data || !cw->data[row]) {
        return;
    }
    const int startcol = cw->curx < 0 ? 0 : cw->curx;
    if (startcol >= cw->cols - 1) {
        return;
    }
    char *store = cw->data[row] + startcol;
    const int room = cw->cols - startcol - 1; // bytes the stored copy can hold
    if (flags.status_full_redraw) {
        store[0] = '\0';
    }
    const int oldlen = int(std::strlen(store));
    const char *str = text;
    int len = int(std::strlen(str));
    int wrap = -1;
    if (row == 0 && len >= width) {
        const char *colon = std::strchr(str, ':');
        if (colon && colon - str > 2) {
            str = colon - 2;
            len = int(std::strlen(str));
        }
    } else if (row != 0 && len >= width) {
        if (row + 1 < cw->rows) {
            int i;
            for (i = width - 1; i > 0; i--) {
                if (str[i] == ' ') {
                    break;
                }
            }
            if (i > 0 && int(std::strlen(str + i + 1)) < width) {
                wrap = i;
            }
        }
        if (wrap < 0) {
            str = shorten_bot2(str, width);
            len = int(std::strlen(str));
        }
    }
    const char *ob = store;
    int k = startcol + 1;
    int i = 0;
    while (str[i] && k < cw->cols) {
        if (i == wrap) {
            break;
        }
        unsigned char c = static_cast<unsigned char>(str[i]);
        if ((c & 0x80) && str[i + 1]) {
            bool same = ob[0] == str[i] && ob[0] && ob[1] == str[i + 1];
            if (!same) {
                if (k + 1 >= cw->cols) {
                    break; // would start in the last column: dropped whole
                }
                tty_putsym(window, k, row, str[i]);
                tty_putsym(window, k + 1, row, str[i + 1]);
            }
            for (int b = 0; b < 2; b++) {
                if (*ob) {
                    ob++;
                }
            }
            k += 2;
            i += 2;
        } else {
            if (*ob != str[i]) {
                tty_putsym(window, k, row, str[i]);
            }
            if (*ob) {
                ob++;
            }
            k++;
            i++;
        }
    }
    if (wrap >= 0 && i == wrap) {
        int n = wrap < room ? wrap : room;
        std::memcpy(store, str, size_t(n));
        int end = wrap + 1 < room ? wrap + 1 : room;
        if (end > n) {
            std::memset(store + n, ' ', size_t(end - n));
        }
        store[end] = '\0';
        if (oldlen > end || flags.status_full_redraw) {
            tty_curs(window, startcol + wrap + 1, row);
            cl_end();
        }
        cw->curx = 0;
        cw->cury = int16_t(row + 1);
        status_putstr(window, cw, str + wrap + 1);
        cw->curx = 0;
        cw->cury = int16_t((row + 1) % 2);
        return;
    }
    if (oldlen > len || flags.status_full_redraw) {
        tty_curs(window, k, row);
        cl_end();
    }
    int n = len < room ? len : room;
    std::memcpy(store, str, size_t(n));
    store[n] = '\0';
    cw->data[row][cw->cols - 1] = '\0';
    if (row == 1 && cw->rows >= 3 && cw->data[2]) {
        cw->data[2][0] = '\0';
        tty_curs(window, 1, 2);
        cl_end();
    }
    cw->curx = 0;
    cw->cury = int16_t((row + 1) % 2);
}

void store_text_line(winid window, tty_window_record *cw, int attr, const char *text) {
    const int width = ttycols();
    if (cw->type == NHW_TEXT && cw->cury == ttyrows() - 1) {
        cw->maxcol = int16_t(width);
        cw->offx = 0;
        tty_display_qzwindow(window, 1);
        for (int i = 0; i < cw->maxrow; i++) {
            free(cw->data[i]);
            cw->data[i] = nullptr;
        }
        cw->maxrow = cw->cury = 0;
    }
    if (cw->cury >= cw->rows) {
        int newrows = cw->rows + 12;
        char **data = static_cast<char **>(alloc(sizeof(char *) * size_t(newrows)));
        int16_t *datlen = static_cast<int16_t *>(alloc(sizeof(int16_t) * size_t(newrows)));
        for (int i = 0; i < newrows; i++) {
            data[i] = i < cw->rows ? cw->data[i] : nullptr;
            datlen[i] = i < cw->rows ? cw->datlen[i] : 0;
        }
        free(cw->data);
        free(cw->datlen);
        cw->data = data;
        cw->datlen = datlen;
        cw->rows = int16_t(newrows);
    }
    int len = int(std::strlen(text));
    int row = cw->cury;
    free(cw->data[row]);
    char *line = static_cast<char *>(alloc(size_t(len) + 2));
    line[0] = char(attr + 1);
    std::memcpy(line + 1, text, size_t(len) + 1);
    cw->data[row] = line;
    cw->datlen[row] = int16_t(len + 2 > 32767 ? 32767 : len + 2);
    if (len + 1 > cw->maxcol) {
        cw->maxcol = int16_t(len + 1 > 32767 ? 32767 : len + 1);
    }
    cw->cury++;
    if (cw->cury > cw->maxrow) {
        cw->maxrow = cw->cury;
    }
    if (len + 1 > width) {
        int i;
        for (i = width - 1; i > 0; i--) {
            if (line[1 + i] == ' ' || line[1 + i] == '\n') {
                break;
            }
        }
        if (i > 0) {
            line[1 + i] = '\0';
            store_text_line(window, cw, attr, line + 1 + i + 1);
        }
    }
}

} // namespace

void tty_putstr(winid window, int attr, const char *text) {
    jputchar(0);
    if (window < 0 || window >= MAXWIN || !wins[window]) {
        tty_raw_print(text);
        return;
    }
    tty_window_record *cw = wins[window];
    if (!text || ((cw->flags & WIN_CANCEL) && cw->type != NHW_MESSAGE)) {
        return;
    }
    const int width = ttycols();
    // A line as wide as the screen loses its doubled blanks; the result is bounded by its
    // buffer, cut at a character boundary.
    static char compressed[256];
    if (cw->type != NHW_MESSAGE && int(std::strlen(text)) >= width) {
        size_t o = 0;
        for (const char *p = text; *p; p++) {
            if (*p == ' ' && p[1] == ' ') {
                continue;
            }
            bool pair = (static_cast<unsigned char>(*p) & 0x80) && p[1];
            size_t need = pair ? 2 : 1;
            if (o + need > sizeof compressed - 1) {
                break;
            }
            compressed[o++] = *p;
            if (pair) {
                compressed[o++] = *++p;
            }
        }
        compressed[o] = '\0';
        text = compressed;
    }
    ttyDisplay->lastwin = window;
    switch (cw->type) {
    case NHW_MESSAGE:
        update_topl(text);
        break;
    case NHW_STATUS:
        status_putstr(window, cw, text);
        break;
    case NHW_MAP:
        tty_curs(window, cw->curx + 1, cw->cury);
        term_start_attr(attr);
        for (const char *p = text; *p; p++) {
            int need = ((static_cast<unsigned char>(*p) & 0x80) && p[1]) ? 2 : 1;
            if (ttyDisplay->curx + need - 1 >= width - 1) {
                break;
            }
            for (int b = 0; b < need; b++) {
                cputchar(static_cast<unsigned char>(p[b]));
                ttyDisplay->curx++;
            }
            p += need - 1;
        }
        cputchar(0);
        tty_curs(window, 1, cw->cury + 1);
        term_end_attr(attr);
        break;
    case NHW_BASE: {
        tty_curs(window, cw->curx + 1, cw->cury);
        term_start_attr(attr);
        bool second = false; // the byte completes a two-byte character
        for (const char *p = text; *p; p++) {
            if (!second && ttyDisplay->curx >= width - 1) {
                cw->curx = 0;
                cw->cury++;
                tty_curs(window, cw->curx + 1, cw->cury);
            }
            jputchar(static_cast<unsigned char>(*p));
            ttyDisplay->curx++;
            second = !second && (static_cast<unsigned char>(*p) & 0x80);
        }
        jputchar(0);
        tty_curs(window, 1, cw->cury + 1);
        term_end_attr(attr);
        break;
    }
    case NHW_MENU:
    case NHW_TEXT:
        store_text_line(window, cw, attr, text);
        break;
    }
}

// ---- map output ------------------------------------------------------------------------------

void end_glyphout() {
    if (ttyDisplay && ttyDisplay->color != 0) {
        term_end_color();
        ttyDisplay->color = 0;
    }
}

void tty_print_glyph(winid window, int x, int y, int glyph) {
    if (clipping && (x <= clipx || y < clipy || x >= clipxmax || y >= clipymax)) {
        return;
    }
    int ch = ' ', color = 0, special = 0;
    mapglyph(glyph, &ch, &color, &special, x, y);
    tty_curs(window, x, y);
    if (color != ttyDisplay->color) {
        if (ttyDisplay->color != 0) {
            term_end_color();
        }
        ttyDisplay->color = color;
        if (color != 0) {
            term_start_color(color);
        }
    }
    bool reverse = ((special & 8) && iflags.hilite_pet) || ((special & 4) && iflags.use_inverse);
    if (reverse) {
        term_start_attr(ATR_INVERSE);
    }
    if (iflags.graphics_mode && iflags.tile_view) {
        xputg(glyph, ch, unsigned(special));
    } else {
        jputchar(ch);
    }
    if (reverse) {
        term_end_attr(ATR_INVERSE);
        end_glyphout();
    }
    ttyDisplay->curx++;
    wins[window]->curx++;
}

void setclipped() {
    clipping = 1;
    clipx = clipy = 0;
    clipxmax = ttycols();
    clipymax = ttyrows() - 3;
}

void tty_cliparound(int x, int y) {
    if (!clipping) {
        return;
    }
    int oldx = clipx, oldy = clipy;
    const int cols = ttycols(), rows = ttyrows();
    if (x < clipx + 5) {
        clipx = x - 20 > 0 ? x - 20 : 0;
        clipxmax = clipx + cols;
    } else if (x > clipxmax - 5) {
        clipxmax = clipxmax + 20 < 80 ? clipxmax + 20 : 80;
        clipx = clipxmax - cols;
    }
    if (y < clipy + 2) {
        int half = (clipymax - clipy) / 2;
        clipy = y - half > 0 ? y - half : 0;
        clipymax = clipy + rows - 3;
    } else if (y > clipymax - 2) {
        int half = (clipymax - clipy) / 2;
        clipymax = clipymax + half < 21 ? clipymax + half : 21;
        clipy = clipymax - (rows - 3);
    }
    if ((clipx != oldx || clipy != oldy) && hero_on_same_level() && !program_state.restoring) {
        doredraw();
    }
}

// ---- files -----------------------------------------------------------------------------------

void tty_display_file(const char *name, boolean complain) {
    if (WIN_MESSAGE != WIN_ERR) {
        tty_clear_qzwindow(WIN_MESSAGE);
    }
    dlb_handle *f = dlb_fopen(name, "r");
    if (!f) {
        if (complain) {
            home();
            tty_mark_synch();
            tty_raw_print("");
            std::perror(name);
            tty_wait_synch();
            pline("Cannot open \"%s\".", name);
        } else if (hero_has_position()) {
            docrt();
        }
        return;
    }
    winid datawin = tty_create_qzwindow(NHW_TEXT);
    tty_window_record *cw = wins[datawin];
    if (complain && WIN_STATUS != WIN_ERR && wins[WIN_STATUS]) {
        int offy = wins[WIN_STATUS]->offy + 3;
        cw->offy = uint8_t(wins[WIN_STATUS]->offy + 12 > ttyrows() ? 0 : offy);
    }
    char buf[256];
    bool any = false;
    while (dlb_fgets(buf, sizeof buf, f)) {
        if (char *cr = std::strchr(buf, '\n')) {
            *cr = '\0';
        }
        if (char *cr = std::strchr(buf, '\r')) {
            *cr = '\0';
        }
        // tabs expand within the line buffer's own size
        char line[256];
        std::snprintf(line, sizeof line, "%s", buf);
        tabexpand(line);
        tty_putstr(datawin, 0, line);
        any = true;
        if (cw->flags & WIN_CANCEL) {
            break;
        }
    }
    if (any) {
        tty_display_qzwindow(datawin, 0);
    }
    tty_destroy_qzwindow(datawin);
    dlb_fclose(f);
}

// ---- synchronising, raw print, keys ----------------------------------------------------------

void tty_mark_synch() {
    flushout();
}

void tty_wait_synch() {
    if (!ttyDisplay || ttyDisplay->rawprint) {
        getreturn("to continue");
        if (ttyDisplay) {
            ttyDisplay->rawprint = 0;
        }
        return;
    }
    if (WIN_MAP != WIN_ERR && WIN_MAP >= 0 && WIN_MAP < MAXWIN && wins[WIN_MAP]) {
        tty_display_qzwindow(WIN_MAP, 0);
    }
    if (ttyDisplay->inmore) {
        addtopl(default_more);
        flushout();
    } else if (ttyDisplay->inread > game_over_flag()) {
        ttyDisplay->toplin = TOPL_QUESTION;
        tty_doprev_message();
        tty_doprev_message();
        ttyDisplay->intr++;
        flushout();
    }
}

void tty_raw_print(const char *text) {
    if (ttyDisplay) {
        ttyDisplay->rawprint++;
    }
    msmsg("%s\n", text);
}

void tty_raw_print_bold(const char *text) {
    if (ttyDisplay) {
        ttyDisplay->rawprint++;
    }
    term_start_raw_bold();
    msmsg("%s", text);
    term_end_raw_bold();
    msmsg("\n");
}

int tty_qzgetch() {
    flushout();
    if (WIN_MESSAGE != WIN_ERR && WIN_MESSAGE >= 0 && WIN_MESSAGE < MAXWIN && wins[WIN_MESSAGE]) {
        wins[WIN_MESSAGE]->flags &= ~WIN_CANCEL;
    }
    int key = tgetch();
    if (key == 0) {
        key = '\033';
    }
    if (ttyDisplay && ttyDisplay->toplin == TOPL_NEED_MORE) {
        ttyDisplay->toplin = TOPL_SEEN;
    }
    return key;
}

int tty_qz_poskey(int *x, int *y, int *mod) {
    return tty_qzgetch();
}

void tty_delay_output() {
    if (flags.timed_delay) {
        flushout();
        host_delay_ms(50);
    }
}

void tty_get_qz_event() {}

void tty_update_inventory() {}

void tty_number_pad(int state) {}

void tty_start_screen() {}

void tty_update_positionbar(char *text) {
    video_update_positionbar(text);
}

// ---- the port's table ------------------------------------------------------------------------

const window_procs tty_procs = {
    "tty",
    WC_COLOR | WC_HILITE_PET | WC_ASCII_MAP | WC_TILED_MAP | WC_INVERSE | WC_EIGHT_BIT_IN,
    0,
    tty_init_qzwindows,
    tty_player_selection,
    tty_askname,
    tty_get_qz_event,
    tty_exit_qzwindows,
    tty_suspend_qzwindows,
    tty_resume_qzwindows,
    tty_create_qzwindow,
    tty_clear_qzwindow,
    tty_display_qzwindow,
    tty_destroy_qzwindow,
    tty_curs,
    tty_putstr,
    tty_display_file,
    tty_start_menu,
    tty_add_menu,
    tty_end_menu,
    tty_select_menu,
    tty_message_menu,
    tty_update_inventory,
    tty_mark_synch,
    tty_wait_synch,
    tty_cliparound,
    tty_update_positionbar,
    tty_print_glyph,
    tty_raw_print,
    tty_raw_print_bold,
    tty_qzgetch,
    tty_qz_poskey,
    tty_qzbell,
    tty_doprev_message,
    tty_yn_function,
    tty_getlin,
    tty_get_ext_cmd,
    tty_number_pad,
    tty_delay_output,
    tty_start_screen,
    tty_end_screen,
    genl_outrip,
    genl_preference_update,
};
static_assert(0x0400010F == (WC_COLOR | WC_HILITE_PET | WC_ASCII_MAP | WC_TILED_MAP | WC_INVERSE |
                             WC_EIGHT_BIT_IN),
              "the tty port's capability word");
