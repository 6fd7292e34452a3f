// The terminal window port: the screen state, the window descriptors and the window operations.
#include "platform/wintty.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/role.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/mapglyph.h"
#include "display/pline.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/rip.h"
#include "platform/getline.h"
#include "platform/pckeys.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/topl.h"
#include "platform/video.h"

// Implements the window operations on a character screen. Each window is a record in wins,
// addressed by its slot number, and ttyDisplay holds the one cursor position that tty_curs and the
// output loops keep in step with the screen. Text and menu lines are first stored in their window,
// then paged by tty_display_qzwindow, and the area they covered is repaired when the window is
// dismissed. tty_init_qzwindows must run before other drawing, since it makes ttyDisplay and the
// base window. Menus follow a fixed order: start, add lines, end, select. Waiting prompts leave
// the player's key in morc.
tty_display_record *ttyDisplay = nullptr;
tty_window_record *wins[MAXWIN];
winid BASE_WINDOW = WIN_ERR;

// While set, the screen shows a part of the map, and tty_curs subtracts clipx and clipy from map
// positions. The two maxima are exclusive: tty_print_glyph draws columns clipx+1 to clipxmax-1 and
// rows clipy to clipymax-1.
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

// Turns an id into its record. An id outside 0 to MAXWIN-1, or one whose slot is empty, goes to
// panic, so callers use the result without testing it for null.
tty_window_record *window_or_panic(winid window) {
    if (window < 0 || window >= MAXWIN || !wins[window]) {
        panic("Bad window id %d", window);
    }
    return wins[window];
}

// Moves by screen position: the base window starts at offset 0,0, so x is the screen column
// counted from 1 and y the screen row counted from 0.
void base_curs(int x, int y) {
    tty_curs(BASE_WINDOW, x, y);
}

// Column 0 counts as not being placed on a map yet; tty_display_file then leaves the map undrawn.
bool hero_has_position() {
    return u.x != 0;
}

int game_over_flag() {
    return program_state.gameover;
}

// Both numbers must agree. tty_cliparound uses this to hold back its redraw while the hero is
// between two levels.
bool hero_on_same_level() {
    return u.level_now.dnum == u.level_prev.dnum && u.level_now.dlevel == u.level_prev.dlevel;
}

} // namespace

void win_tty_init(const char *name) {}

// ---- creation and clearing -------------------------------------------------------------------

winid tty_create_qzwindow(int type) {
    if (type < WINDOW_MESSAGE || type > WINDOW_BASE) {
        panic("Tried to create window type %d\n", type);
    }
    tty_window_record *cw = static_cast<tty_window_record *>(alloc(sizeof(tty_window_record)));
    // Zeroing matters: the null pointers and zero counts are what free_window_info,
    // store_text_line and the menu code take as an empty window.
    std::memset(cw, 0, sizeof *cw);
    cw->type = int8_t(type);
    int rows = ttyrows(), cols = ttycols();
    switch (type) {
    case WINDOW_MESSAGE: {
        // The history length is held between 20 and 60 and written back to the option, so the
        // option and the number of rows allocated below agree: 5 becomes 20, 100 becomes 60.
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
    case WINDOW_STATUS: {
        int offy;
        if (iflags.graphics_mode) {
            offy = rows - 3;
        } else {
            // In text mode the status never starts below row 22. With 25 rows, rows - 2 is 23, so
            // offy becomes 22 and three rows remain; with 24 rows it is 22 and two remain. The
            // third row is what lets status_putstr wrap a long second line.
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
    case WINDOW_MAP:
        // The map starts one row down, which leaves screen row 0 to the messages.
        cw->offx = 0;
        cw->offy = 1;
        cw->rows = 21;
        cw->cols = 80;
        break;
    case WINDOW_MENU:
    case WINDOW_TEXT:
        // No rows are given yet: a text window grows in store_text_line, and a menu gets its size
        // in tty_end_menu.
        cw->cols = int16_t(cols);
        break;
    case WINDOW_BASE:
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
    // Of the types above, message and status windows have a nonzero maxrow here. Message rows
    // start as null pointers, while status rows are zeroed buffers, so the first comparison in
    // status_putstr sees an empty old line.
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
    // For messages maxrow served to size the arrays and now restarts at 0. free_window_info raises
    // it to rows again, so that lines in any slot of the history are freed.
    if (type == WINDOW_MESSAGE) {
        cw->maxrow = 0;
    }
    return id;
}

// Releases what a window stores. With free_data zero the row arrays survive for reuse, emptied of
// their lines; nonzero gives up the arrays too and sets rows to 0. Menu lines, the page list and
// the prompt text go in both cases, so those pointers must not be kept across a clear.
void free_window_info(tty_window_record *cw, boolean free_data) {
    if (cw->data) {
        if (cw->type == WINDOW_MESSAGE && cw->maxrow < cw->rows) {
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
        // The link is read before the line that holds it is freed.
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

// Repaints what a corner window covered: screen rows 0 to ymax-1, from column xmin to the right
// edge. Each row is cleared first and then refilled from the map, because the rows outside the map
// would otherwise keep the window's text. When the hero is swallowed, the special view is redrawn
// instead.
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
        // with no map window yet, no row shows the map
        if (map && y >= mapoffy && y + clipy <= 21) {
            int first = xmin, moff = mapoffx;
            // In tile view a map column takes two text columns, so text column 40 becomes map
            // column 20 before the clipping offset is added.
            if (iflags.graphics_mode && iflags.tile_view) {
                first /= 2;
                moff /= 2;
            }
            // A screen row becomes a map row by adding the clipping offset and taking off the
            // map's own: with mapoffy 1 and clipy 6, screen row 3 shows map row 8.
            row_refresh(first + clipx - moff, 79, y + clipy - mapoffy);
        }
    }
    end_glyphout();
    tty_window_record *st = (WIN_STATUS >= 0 && WIN_STATUS < MAXWIN) ? wins[WIN_STATUS] : nullptr;
    // The corner reached down to the status rows, so they are gone from the screen. The full
    // redraw flag makes status_putstr ignore its stored copy, which would otherwise say that
    // nothing changed.
    if (st && ymax >= st->offy) {
        flags.status_full_redraw = 1;
        bot();
    }
}

// Removes a shown window. At full width, a window that starts below row 0 has its rows cleared to
// the end of the screen, and one that starts at the top has the screen cleared or, with clear
// zero, the whole game screen drawn again. A corner window goes to docorner, with one row more
// than it holds to cover the prompt.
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
    case WINDOW_MESSAGE:
        clear_message_window(window);
        break;
    case WINDOW_STATUS:
        tty_curs(window, 1, 0);
        cl_end();
        tty_curs(window, 1, 1);
        cl_end();
        break;
    case WINDOW_MAP:
        // Clearing the screen for the map wipes the status rows as well, so the next status output
        // must be drawn whole.
        flags.status_full_redraw = 1;
        clear_screen();
        break;
    case WINDOW_BASE:
        clear_screen();
        break;
    case WINDOW_MENU:
    case WINDOW_TEXT:
        if (cw->active) {
            // The screen is repaired before the contents are freed, because the repair still needs
            // maxrow.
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
    // tty_curs counts columns from 1, so curx + 2 leaves one blank before the prompt, and a text
    // window, with one less, starts right at the cursor. From curx 10 the prompt begins at column
    // 11 or 10, counted from 0.
    int x = ttyDisplay->curx + 2 - (cw->type == WINDOW_TEXT ? 1 : 0);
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
    // The key that ends the wait is left in morc, where page_text_window and process_menu_window
    // read it.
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

// Shows stored lines page by page. n is the row within the window and restarts at 0 on each page,
// while i runs on through all the lines. Escape at a prompt sets WIN_CANCEL, which stops this
// listing and makes later text for the window be dropped.
void page_text_window(winid window, tty_window_record *cw) {
    int n = 0;
    const int lastrow = ttyrows() - 1;
    for (int i = 0; i < cw->maxrow; i++) {
        // The last screen row is kept for the prompt. Corner windows need no paging here, since
        // tty_display_qzwindow widens a window whose lines do not fit the screen.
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
        // A corner window has the map behind it, so each row is cleared to the edge first; a
        // full-width one was cleared as a whole.
        if (!full_width(cw)) {
            cl_end();
        }
        if (cw->data[i]) {
            const char *line = cw->data[i];
            // The first stored byte is the attribute plus one, written by store_text_line; the
            // text itself starts at the second byte.
            int attr = static_cast<unsigned char>(line[0]) - 1;
            if (!full_width(cw)) {
                jputchar(' ');
                ttyDisplay->curx++;
            }
            term_start_attr(attr);
            // A two-byte character that would not fit is left out whole.
            for (const char *p = line + 1; *p; p++) {
                int need = ((static_cast<unsigned char>(*p) & 0x80) && p[1]) ? 2 : 1;
                // The last column stays empty. With 80 columns and curx 78, a single byte still
                // fits (79 is below 80), but a two-byte character needs 80 and ends the line.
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
    // A text window has its closing prompt on the bottom row, however few lines it holds. The
    // other kind has it directly under its lines.
    if (cw->type == WINDOW_TEXT) {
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
    // After an Escape the window stays hidden until tty_dismiss_qzwindow clears its flags. For the
    // message window, the next key read through tty_qzgetch lifts it as well.
    if (cw->flags & WIN_CANCEL) {
        return;
    }
    ttyDisplay->lastwin = window;
    ttyDisplay->rawprint = 0;
    switch (cw->type) {
    case WINDOW_MESSAGE:
        display_message_window(window, blocking);
        return;
    case WINDOW_STATUS:
        cw->active = 1;
        return;
    case WINDOW_BASE:
        flushout();
        cw->active = 1;
        return;
    case WINDOW_MAP:
        end_glyphout();
        if (blocking) {
            // Waiting on the map is done through the message line: an empty top line is marked as
            // needing a --More--, so that the blocking display of the message window has something
            // to wait for.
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
    case WINDOW_TEXT:
        // A text window takes the full width through this value: with 80 columns, offx comes out
        // as -1, is raised to 10, and 10 is turned into 0 further down. A menu 40 columns wide
        // gets offx 39 and stays in the corner.
        cw->maxcol = int16_t(ttycols());
        [[fallthrough]];
    case WINDOW_MENU: {
        cw->active = 1;
        int offx = ttycols() - cw->maxcol - 1;
        cw->offx = uint8_t(offx > 10 ? offx : 10);
        if (cw->type == WINDOW_MENU) {
            cw->offy = 0;
        }
        // A message the player has not acknowledged is shown first, because the window is about to
        // clear or cover the top line.
        if (ttyDisplay->toplin == TOPL_NEED_MORE && WIN_MESSAGE != WIN_ERR) {
            tty_display_qzwindow(WIN_MESSAGE, 1);
        }
        if (cw->offx == 10 || cw->maxrow >= ttyrows()) {
            // The window is too wide or too tall for a corner. It takes the full width, and as the
            // clearing may wipe the message row, the top line is marked empty.
            cw->offx = 0;
            clear_window_area(cw);
            ttyDisplay->toplin = TOPL_EMPTY;
        } else if (WIN_MESSAGE != WIN_ERR) {
            tty_clear_qzwindow(WIN_MESSAGE);
        }
        // Menus reach the key loop because tty_start_menu leaves data null and tty_end_menu makes
        // maxrow at least 1. Stored text, or a window with nothing in it, is paged as text.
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
    case WINDOW_MESSAGE:
        // Text still on the top line is shown with a wait before the window goes inactive, so the
        // player does not lose it.
        if (ttyDisplay->toplin) {
            tty_display_qzwindow(window, 1);
        }
        [[fallthrough]];
    case WINDOW_STATUS:
    case WINDOW_BASE:
    case WINDOW_MAP:
        base_curs(1, ttyrows() - 1);
        cw->active = 0;
        break;
    case WINDOW_MENU:
    case WINDOW_TEXT:
        if (cw->active) {
            // The repair redraws map and status, so it is done just while window_inited says that
            // the game's windows stand.
            if (iflags.window_inited) {
                erase_menu_or_text(window, cw, 0);
            }
            cw->active = 0;
        }
        break;
    }
    // Clearing the flags also drops WIN_CANCEL, so the window can be shown again. A caller that
    // wants to know about a cancel must look before it dismisses.
    cw->flags = 0;
}

void tty_destroy_qzwindow(winid window) {
    tty_window_record *cw = window_or_panic(window);
    // Dismissing comes before freeing: erasing the window reads its offsets and maxrow, which
    // free_window_info resets.
    if (cw->active) {
        tty_dismiss_qzwindow(window);
    }
    // From here on, dismissing a menu or text window no longer redraws the game screen.
    if (cw->type == WINDOW_MESSAGE) {
        iflags.window_inited = 0;
    }
    if (cw->type == WINDOW_MAP) {
        clear_screen();
    }
    free_window_info(cw, 1);
    free(cw);
    // The null slot is what tty_create_qzwindow looks for, so the id may soon name another window.
    wins[window] = nullptr;
}

// ---- cursor and output -----------------------------------------------------------------------

void tty_curs(winid window, int x, int y) {
    tty_window_record *cw = window_or_panic(window);
    ttyDisplay->lastwin = window;
    adjust_cursor_flags(window);
    // Callers count x from 1 and y from 0; the record keeps both from 0. On a clipped map with
    // offy 1, clipx 20 and clipy 0, position 30,10 goes to screen column 9, row 11.
    cw->curx = int16_t(x - 1);
    cw->cury = int16_t(y);
    int sx = cw->offx + x - 1;
    int sy = cw->offy + y;
    if (clipping && window == WIN_MAP) {
        sx -= clipx;
        sy -= clipy;
    }
    int cx = ttyDisplay->curx, cy = ttyDisplay->cury;
    // No move is sent when the cursor is already there. This relies on ttyDisplay->curx being
    // advanced with each byte put out; a byte that is not counted would leave later text in the
    // wrong place.
    if (sx == cx && sy == cy) {
        return;
    }
    if (window == WIN_MAP) {
        // The map colour is closed before the cursor jumps, so it does not run on into whatever is
        // written next.
        end_glyphout();
    }
    int dx = sx - cx, dy = sy - cy;
    if (dx < 0) {
        dx = -dx;
    }
    if (dy < 0) {
        dy = -dy;
    }
    // Short moves, up to 3 columns and 3 rows, go through nocmov and longer ones through cmov.
    if (dx <= 3 && dy <= 3) {
        nocmov(sx, sy);
    } else {
        cmov(sx, sy);
    }
    ttyDisplay->curx = uint8_t(sx);
    ttyDisplay->cury = uint8_t(sy);
}

// Writes one byte at a window position and advances both the screen cursor and the window's own.
// For a two-byte character the caller makes two calls at neighbouring columns, as status_putstr
// does.
void tty_putsym(winid window, int x, int y, char ch) {
    tty_window_record *cw = window_or_panic(window);
    switch (cw->type) {
    case WINDOW_STATUS:
    case WINDOW_MAP:
    case WINDOW_BASE:
        tty_curs(window, x, y);
        if (cw->type == WINDOW_MAP) {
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
    // Rows outside the store are dropped without output, as is text that starts in the last column
    // or beyond.
    if (row < 0 || row >= cw->rows || !cw->data || !cw->data[row]) {
        return;
    }
    const int startcol = cw->curx < 0 ? 0 : cw->curx;
    if (startcol >= cw->cols - 1) {
        return;
    }
    char *store = cw->data[row] + startcol;
    const int room = cw->cols - startcol - 1; // bytes the stored copy can hold
    // Emptying the stored copy makes each byte compare as different, so the whole row is drawn
    // again.
    if (flags.status_full_redraw) {
        store[0] = '\0';
    }
    const int oldlen = int(std::strlen(store));
    const char *str = text;
    int len = int(std::strlen(str));
    int wrap = -1;
    // A first row that is too wide loses its beginning: it restarts two bytes before the first
    // colon, so "Name St:10" would start at "St:10".
    if (row == 0 && len >= width) {
        const char *colon = std::strchr(str, ':');
        if (colon && colon - str > 2) {
            str = colon - 2;
            len = int(std::strlen(str));
        }
    } else if (row != 0 && len >= width) {
        // A second row that is too wide is split at its last blank before the edge, if a third row
        // exists and the rest fits on it. With 80 columns, a 100-byte line with that blank at 75
        // leaves 24 bytes for the third row. Otherwise shorten_bot2 supplies a shorter text.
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
            // Both bytes of a pair are compared together and redrawn together, since half a
            // character cannot be replaced on its own.
            bool same = ob[0] == str[i] && ob[0] && ob[1] == str[i + 1];
            if (!same) {
                if (k + 1 >= cw->cols) {
                    break; // would start in the last column: dropped whole
                }
                tty_putsym(window, k, row, str[i]);
                tty_putsym(window, k + 1, row, str[i + 1]);
            }
            for (int b = 0; b < 2; b++) {
                // The old copy is not read past its terminator. Once it has ended, each further
                // byte compares as new and is drawn.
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
        // The first part is stored with the blank it was split at, cut to the room the row has, so
        // the next call can compare against what this row shows.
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
        // The rest is written by the same function, one row down from column 0.
        cw->curx = 0;
        cw->cury = int16_t(row + 1);
        status_putstr(window, cw, str + wrap + 1);
        // The inner call has moved cury for its own row, so it is set again here. After row 1 the
        // next status line must go to row 0, and (1 + 1) % 2 gives that.
        cw->curx = 0;
        cw->cury = int16_t((row + 1) % 2);
        return;
    }
    // New text shorter than the old leaves a tail on the screen, which is cleared from the first
    // column not written.
    if (oldlen > len || flags.status_full_redraw) {
        tty_curs(window, k, row);
        cl_end();
    }
    int n = len < room ? len : room;
    std::memcpy(store, str, size_t(n));
    store[n] = '\0';
    cw->data[row][cw->cols - 1] = '\0';
    // The second row fitted without wrapping, so the remainder of an earlier wrap is removed from
    // the third row and from its stored copy.
    if (row == 1 && cw->rows >= 3 && cw->data[2]) {
        cw->data[2][0] = '\0';
        tty_curs(window, 1, 2);
        cl_end();
    }
    cw->curx = 0;
    // Status lines come in pairs: the row goes from 0 to 1 and back to 0, so callers need not
    // place the cursor between them.
    cw->cury = int16_t((row + 1) % 2);
}

void store_text_line(winid window, tty_window_record *cw, int attr, const char *text) {
    const int width = ttycols();
    // The stored lines fill a screen except for its prompt row: 24 lines on 25 rows. That page is
    // shown at once and its lines are freed, so a long text never holds more than one screen.
    if (cw->type == WINDOW_TEXT && cw->cury == ttyrows() - 1) {
        // A blank line would open a page of its own: at the window's end nothing but a
        // --More--, at the top of the next page only a gap.
        if (!*text) {
            return;
        }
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
        // The arrays grow by 12 rows at a time. New entries must be null, because storing a line
        // first frees whatever its slot holds. A window without rows starts here too, as freeing
        // null arrays does nothing.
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
    // Two bytes are added to the text: the attribute in front and the terminator behind.
    char *line = static_cast<char *>(alloc(size_t(len) + 2));
    // Stored as attribute plus one, so plain text, attribute 0, has a 1 here and not a terminator;
    // page_text_window takes the one off again.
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
        // The search goes back from the right edge for a blank or a newline to split at. With 80
        // columns, a 100-byte text with its blank at 70 keeps 70 bytes here, and the other 29 go
        // to the next line. Without such a place the line stays whole and is cut when shown.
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
    // Text for a window that does not exist is printed raw, so messages from before the windows
    // are made, or after they are gone, still come out.
    if (window < 0 || window >= MAXWIN || !wins[window]) {
        tty_raw_print(text);
        return;
    }
    tty_window_record *cw = wins[window];
    // A cancelled window swallows its text, so a caller may go on sending lines after Escape. The
    // message window is exempt.
    if (!text || ((cw->flags & WIN_CANCEL) && cw->type != WINDOW_MESSAGE)) {
        return;
    }
    const int width = ttycols();
    // A line as wide as the screen loses its doubled blanks; the result is bounded by its
    // buffer, cut at a character boundary.
    static char compressed[256];
    if (cw->type != WINDOW_MESSAGE && int(std::strlen(text)) >= width) {
        size_t o = 0;
        for (const char *p = text; *p; p++) {
            // A blank followed by another is skipped, which keeps the last of a run: "a   b"
            // becomes "a b".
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
    case WINDOW_MESSAGE:
        update_topl(text);
        break;
    case WINDOW_STATUS:
        status_putstr(window, cw, text);
        break;
    case WINDOW_MAP:
        // The stored column counts from 0 and tty_curs from 1, hence the added one. The same holds
        // for the base window below.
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
        // Each string ends by moving to the start of the next row, so successive strings stack
        // downwards.
        tty_curs(window, 1, cw->cury + 1);
        term_end_attr(attr);
        break;
    case WINDOW_BASE: {
        tty_curs(window, cw->curx + 1, cw->cury);
        term_start_attr(attr);
        bool second = false; // the byte completes a two-byte character
        for (const char *p = text; *p; p++) {
            // Base window text wraps at the last column, but not between the two bytes of a
            // character: the flag holds the wrap back for one byte.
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
    case WINDOW_MENU:
    case WINDOW_TEXT:
        store_text_line(window, cw, attr, text);
        break;
    }
}

// ---- map output ------------------------------------------------------------------------------

void end_glyphout() {
    // A colour of 0 means that none is in force, so repeated calls send nothing. The test for a
    // null display lets it run before the port is opened.
    if (ttyDisplay && ttyDisplay->color != 0) {
        term_end_color();
        ttyDisplay->color = 0;
    }
}

void tty_print_glyph(winid window, int x, int y, int glyph) {
    // A cell outside the clipped part is not drawn at all. Column clipx itself is outside:
    // tty_curs would put it one column left of the screen.
    if (clipping && (x <= clipx || y < clipy || x >= clipxmax || y >= clipymax)) {
        return;
    }
    int ch = ' ', color = 0, special = 0;
    mapglyph(glyph, &ch, &color, &special, x, y);
    tty_curs(window, x, y);
    // The colour is switched only when it differs from the last glyph's, so a run of equal colours
    // is set once.
    if (color != ttyDisplay->color) {
        if (ttyDisplay->color != 0) {
            term_end_color();
        }
        ttyDisplay->color = color;
        if (color != 0) {
            term_start_color(color);
        }
    }
    bool reverse =
        ((special & MG_PET) && iflags.hilite_pet) || ((special & MG_DETECT) && iflags.use_inverse);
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
        // After a reversed glyph the colour is closed as well, so the next glyph sets its own from
        // a plain state.
        end_glyphout();
    }
    ttyDisplay->curx++;
    wins[window]->curx++;
}

// Starts with the map's top left corner. Three rows are kept back for the message line and two
// status lines, so 24 rows show 21 map rows.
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
    // The view moves when the hero comes within 5 columns of an edge. With 40 columns showing 20
    // to 60, x 23 moves it to 3 to 43, and x 56 moves it to 40 to 80. The right end is held at 80,
    // the left at 0.
    if (x < clipx + 5) {
        clipx = x - 20 > 0 ? x - 20 : 0;
        clipxmax = clipx + cols;
    } else if (x > clipxmax - 5) {
        clipxmax = clipxmax + 20 < 80 ? clipxmax + 20 : 80;
        clipx = clipxmax - cols;
    }
    // Rows move by half the visible height, with a margin of 2. On 15 screen rows 12 are shown:
    // from 0 to 12, y 11 moves the end to 18 and the start to 6. The end is held at 21.
    if (y < clipy + 2) {
        int half = (clipymax - clipy) / 2;
        clipy = y - half > 0 ? y - half : 0;
        clipymax = clipy + rows - 3;
    } else if (y > clipymax - 2) {
        int half = (clipymax - clipy) / 2;
        clipymax = clipymax + half < 21 ? clipymax + half : 21;
        clipy = clipymax - (rows - 3);
    }
    // The screen is redrawn just when the view really moved. While a level is changing or a game
    // is being restored, the new offsets are kept without drawing.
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
            // The reason for the failure is printed raw and waited on first, and then repeated as
            // an ordinary message. Without complain the map is redrawn if there is one.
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
    winid datawin = tty_create_qzwindow(WINDOW_TEXT);
    tty_window_record *cw = wins[datawin];
    if (complain && WIN_STATUS != WIN_ERR && wins[WIN_STATUS]) {
        int offy = wins[WIN_STATUS]->offy + 3;
        // The text starts below the status lines when there is space: with the status at 22, a
        // 60-row screen gives row 25. On 25 rows, 22 + 12 is too much, and it starts at row 0.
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
        // Storing a line may already have shown a full page. If the player pressed Escape there,
        // the rest of the file is not read.
        if (cw->flags & WIN_CANCEL) {
            break;
        }
    }
    if (any) {
        // Even without blocking this waits for a key, since a text window ends with a prompt. An
        // empty file shows nothing.
        tty_display_qzwindow(datawin, 0);
    }
    tty_destroy_qzwindow(datawin);
    dlb_fclose(f);
}

// ---- synchronising, raw print, keys ----------------------------------------------------------

void tty_mark_synch() {
    flushout();
    mach_present(); // what was drawn reaches the terminal now, not at the next key
}

void tty_wait_synch() {
    // Raw output has disturbed the screen, or there is no display yet, so the wait uses a plain
    // prompt in place of the game's windows.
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
    // The map display above may have removed an open prompt, so a pending --More-- is written
    // again.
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

// The count of raw prints tells tty_wait_synch that text outside the windows is on the screen.
// Displaying a window sets it back to 0.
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
    // Output is flushed before the wait, so the player sees the state the key answers to.
    flushout();
    if (WIN_MESSAGE != WIN_ERR && WIN_MESSAGE >= 0 && WIN_MESSAGE < MAXWIN && wins[WIN_MESSAGE]) {
        // Pressing a key ends an earlier Escape at a message prompt, so messages are shown again
        // from here.
        wins[WIN_MESSAGE]->flags &= ~WIN_CANCEL;
    }
    int key = tgetch();
    // A zero key is handed on as Escape, so callers do not see 0 as a key.
    if (key == 0) {
        key = '\033';
    }
    if (ttyDisplay && ttyDisplay->toplin == TOPL_NEED_MORE) {
        // The key shows that the player has seen the top line, so no --More-- is needed for it
        // afterwards.
        ttyDisplay->toplin = TOPL_SEEN;
    }
    return key;
}

// This port reports keys alone; x, y and mod are left as the caller had them.
int tty_qz_poskey(int *x, int *y, int *mod) {
    return tty_qzgetch();
}

void tty_delay_output() {
    // The flush comes first, so each step of an animation is visible during its 50 ms.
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

// ---- menus -----------------------------------------------------------------------------------

namespace {

// The default menu command keys, in their fixed order.
constexpr char MENU_FIRST_PAGE = '^';
constexpr char MENU_LAST_PAGE = '|';
constexpr char MENU_NEXT_PAGE = '>';
constexpr char MENU_PREVIOUS_PAGE = '<';
constexpr char MENU_SELECT_ALL = '.';
constexpr char MENU_UNSELECT_ALL = '-';
constexpr char MENU_INVERT_ALL = '@';
constexpr char MENU_SELECT_PAGE = ',';
constexpr char MENU_UNSELECT_PAGE = '\\';
constexpr char MENU_INVERT_PAGE = '~';
// Terminated so that add_keys can append it as a string to the keys a page accepts. The same
// constants are the case labels in act_on_menu_key, so a new command has to be added in both
// places.
constexpr char default_menu_cmds[] = {MENU_FIRST_PAGE,
                                      MENU_LAST_PAGE,
                                      MENU_NEXT_PAGE,
                                      MENU_PREVIOUS_PAGE,
                                      MENU_SELECT_ALL,
                                      MENU_UNSELECT_ALL,
                                      MENU_INVERT_ALL,
                                      MENU_SELECT_PAGE,
                                      MENU_UNSELECT_PAGE,
                                      MENU_INVERT_PAGE,
                                      '\0'};
static_assert(sizeof default_menu_cmds == 10 + 1, "ten menu command keys");

constexpr int MENU_TEXT_MAX = 255;
constexpr int MENU_BUF = 128;

tty_window_record *menu_or_panic(winid window) {
    tty_window_record *cw = window_or_panic(window);
    if (cw->type != WINDOW_MENU) {
        panic("Bad window id %d", window);
    }
    return cw;
}

// An all-zero identifier marks headings and blank lines. The callers here zero the whole union
// before setting a_int, so an integer id other than 0 is also seen through the pointer member.
bool selectable(const tty_menu_line *item) {
    return item->identifier.a_void != nullptr;
}

char *dup_text(const char *s) {
    size_t n = std::strlen(s);
    char *d = static_cast<char *>(alloc(n + 1));
    std::memcpy(d, s, n + 1);
    return d;
}

// The byte count of the longest prefix of `s` within `limit` bytes that ends between characters.
int whole_chars(const char *s, int limit) {
    // A byte with its high bit set counts together with the one after it. For two letters followed
    // by two such pairs, a limit of 5 gives 4: the second pair would reach 6.
    int i = 0;
    while (s[i]) {
        int w = ((static_cast<unsigned char>(s[i]) & 0x80) && s[i + 1]) ? 2 : 1;
        if (i + w > limit) {
            break;
        }
        i += w;
    }
    return i;
}

// Appends `add` to the key list `keys` of `size` bytes.
void add_keys(char *keys, size_t size, const char *add) {
    // Keys that do not fit are left out, and the list stays terminated.
    size_t n = std::strlen(keys);
    for (const char *p = add; *p && n + 1 < size; p++) {
        keys[n++] = *p;
    }
    keys[n] = '\0';
}

// Redraws the mark of one line of the page: '-' not selected, '+' all of it, '#' a count.
void set_item_state(winid window, int lineno, const tty_menu_line *item) {
    char ch = item->selected ? (item->count == -1 ? '+' : '#') : '-';
    // draw_menu_line puts a blank before the stored text, so the '-' at index 2 of "a - text"
    // stands in column 4, counted from 1.
    tty_curs(window, 4, lineno);
    term_start_attr(item->attr);
    jputchar(static_cast<unsigned char>(ch));
    ttyDisplay->curx++;
    term_end_attr(item->attr);
}

void select_item(tty_menu_line *item) {
    item->selected = 1;
}

void deselect_item(tty_menu_line *item) {
    item->selected = 0;
    // The count returns to -1, so a line selected again later means all of it and not an old
    // number.
    item->count = -1;
}

void toggle_item(tty_menu_line *item) {
    if (item->selected) {
        deselect_item(item);
    } else {
        select_item(item);
    }
}

enum menu_op { OP_SET, OP_UNSET, OP_INVERT };

void apply_op(tty_menu_line *item, menu_op op) {
    switch (op) {
    case OP_SET:
        select_item(item);
        break;
    case OP_UNSET:
        deselect_item(item);
        break;
    case OP_INVERT:
        toggle_item(item);
        break;
    }
}

bool op_changes(const tty_menu_line *item, menu_op op) {
    // Setting changes lines that are not selected, unsetting those that are, and inverting changes
    // any line. Lines already in the wanted state are not redrawn.
    return op == OP_INVERT || (op == OP_SET) != bool(item->selected);
}

// Applies `op` to the selectable lines of the page (those with group accelerator `group`
// when it is not 0), redrawing their marks.
void op_on_page(winid window, tty_menu_line *start, tty_menu_line *end, menu_op op, char group) {
    int n = 0;
    // n advances for skipped lines too, because it is also the row on the screen where the mark is
    // redrawn.
    for (tty_menu_line *curr = start; curr != end; curr = curr->next, n++) {
        if (!selectable(curr) || (group && curr->gselector != group)) {
            continue;
        }
        if (op_changes(curr, op)) {
            apply_op(curr, op);
            set_item_state(window, n, curr);
        }
    }
}

// The page first, then every other line of the menu (not drawn: it is not on the screen).
void op_on_menu(winid window, tty_window_record *cw, tty_menu_line *start, tty_menu_line *end,
                menu_op op, char group) {
    op_on_page(window, start, end, op, group);
    // Lines of the shown page were handled above and are skipped here, since inverting them twice
    // would undo the change. The page runs from start up to, but not including, end; on the last
    // page end is null.
    bool on_page = false;
    for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
        if (curr == start) {
            on_page = true;
        }
        if (curr == end) {
            on_page = false;
        }
        if (on_page || !selectable(curr) || (group && curr->gselector != group)) {
            continue;
        }
        if (op_changes(curr, op)) {
            apply_op(curr, op);
        }
    }
}

// Draws one line of a page from its window column 1.
void draw_menu_line(winid window, tty_window_record *cw, int k, const tty_menu_line *item) {
    tty_curs(window, 1, k);
    // In a corner the map or an earlier page may stand in this row; a full-width page was cleared
    // before drawing.
    if (cw->offx) {
        cl_end();
    }
    jputchar(' ');
    ttyDisplay->curx++;
    term_start_attr(item->attr);
    const char *s = item->str;
    for (int n = 0; s[n];) {
        int w = ((static_cast<unsigned char>(s[n]) & 0x80) && s[n + 1]) ? 2 : 1;
        if (ttyDisplay->curx + w > ttycols() - 1) {
            break;
        }
        // A line selected earlier, or in advance, gets its mark in place of the '-' when the page
        // is drawn again.
        if (n == 2 && selectable(item) && item->selected) {
            jputchar(item->count == -1 ? '+' : '#');
            ttyDisplay->curx++;
            n++;
            continue;
        }
        for (int b = 0; b < w; b++) {
            jputchar(static_cast<unsigned char>(s[n + b]));
            ttyDisplay->curx++;
        }
        n += w;
    }
    jputchar(0);
    term_end_attr(item->attr);
}

} // namespace

// Empties the window and also gives up its row arrays. With data null, tty_display_qzwindow later
// treats the window as a menu and not as stored text.
void tty_start_menu(winid window) {
    tty_window_record *cw = menu_or_panic(window);
    tty_clear_qzwindow(window);
    // a menu keeps no stored text lines
    free_window_info(cw, 1);
}

void tty_add_menu(winid window, int glyph, const menu_ident *id, char accel, char group_accel,
                  int attr, const char *text, boolean preselected) {
    (void)glyph;
    tty_window_record *cw = menu_or_panic(window);
    if (!text) {
        return;
    }
    cw->nitems++;
    menu_ident ident{};
    if (id) {
        ident = *id;
    }
    // The size covers the four bytes of "a - ", the longest text and the terminator: 4 + 255 + 1 =
    // 260.
    char buf[4 + MENU_TEXT_MAX + 1];
    if (ident.a_void) {
        int len = int(std::strlen(text));
        if (len > MENU_TEXT_MAX) {
            impossible("Menu item too long (%d).", len);
            len = whole_chars(text, MENU_TEXT_MAX);
        }
        // A line without its own letter gets '?' for now; tty_end_menu replaces that first byte
        // with the letter it assigns.
        std::snprintf(buf, sizeof buf, "%c - %.*s", accel ? accel : '?', len, text);
        text = buf;
    }
    tty_menu_line *item = static_cast<tty_menu_line *>(alloc(sizeof(tty_menu_line)));
    std::memset(item, 0, sizeof *item);
    item->identifier = ident;
    item->count = -1;
    item->selected = preselected;
    item->selector = accel;
    item->gselector = group_accel;
    item->attr = attr;
    item->str = dup_text(text);
    // Lines go in at the head, so the list is backwards until tty_end_menu turns it round.
    item->next = cw->mlist;
    cw->mlist = item;
}

void tty_end_menu(winid window, const char *prompt) {
    tty_window_record *cw = menu_or_panic(window);
    // the list was built at its head: put it in the order of adding
    tty_menu_line *prev = nullptr;
    for (tty_menu_line *curr = cw->mlist; curr;) {
        tty_menu_line *next = curr->next;
        curr->next = prev;
        prev = curr;
        curr = next;
    }
    cw->mlist = prev;
    if (prompt) {
        menu_ident none{};
        // Adding still puts lines at the head, and the list is now in reading order. The blank
        // line added first and the prompt added second therefore end up as prompt, blank, then the
        // items.
        tty_add_menu(window, 0, &none, 0, 0, ATR_NONE, "", 0);
        tty_add_menu(window, 0, &none, 0, 0, ATR_NONE, prompt, 0);
    }
    const int cols = ttycols();
    // One row is left for the footer, and a page has at most 52 lines, the number of letters from
    // a to z and A to Z.
    int lmax = ttyrows() - 1;
    if (lmax > 52) {
        lmax = 52;
    }
    if (lmax < 1) {
        lmax = 1;
    }
    // Rounds up: 30 lines with 24 to a page give (30 + 23) / 24 = 2 pages. An empty menu has 0.
    cw->npages = (cw->nitems + lmax - 1) / lmax;
    if (cw->plist_size < cw->npages + 1) {
        std::free(cw->plist);
        // One entry more than there are pages: the null at the end lets plist[page + 1] serve as
        // the end of the last page.
        cw->plist_size = cw->npages + 1;
        cw->plist =
            static_cast<tty_menu_line **>(alloc(sizeof(tty_menu_line *) * size_t(cw->plist_size)));
    }
    cw->cols = 0;
    char letter = 'a';
    int n = 0;
    for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next, n++) {
        if (n % lmax == 0) {
            // Letters start again on each page, so the same letter may stand for different lines
            // on different pages.
            letter = 'a';
            cw->plist[n / lmax] = curr;
        }
        if (selectable(curr) && !curr->selector) {
            curr->str[0] = curr->selector = letter;
            letter = letter == 'z' ? 'A' : char(letter + 1);
        }
        int len = int(std::strlen(curr->str)) + 2;
        // A line too long for the screen is cut between characters. The two columns added to its
        // length are allowed for in the cut.
        if (len > cols) {
            curr->str[whole_chars(curr->str, cols - 2)] = '\0';
            len = cols;
        }
        if (len > cw->cols) {
            cw->cols = int16_t(len);
        }
    }
    cw->plist[cw->npages] = nullptr;
    int len;
    std::free(cw->morestr);
    if (cw->npages > 1) {
        char buf[64];
        // This text just measures the space for a page number. The footer really shown, such as
        // "(1/2)", is made by show_menu_page.
        std::snprintf(buf, sizeof buf, "(%d of %d) ", int(cw->npages), int(cw->npages));
        len = int(std::strlen(buf));
        cw->morestr = dup_text("");
    } else {
        cw->morestr = dup_text("(end) ");
        len = int(std::strlen(cw->morestr));
    }
    if (len > cols) {
        if (cw->npages <= 1) {
            cw->morestr[cols] = '\0';
        }
        len = cols;
    }
    if (len > cw->cols) {
        cw->cols = int16_t(len);
    }
    cw->maxcol = cw->cols;
    // The extra row is the footer's. erase_menu_or_text relies on this height to repair the right
    // number of rows.
    cw->rows = cw->maxrow = int16_t(cw->npages > 1 ? lmax + 1 : cw->nitems + 1);
}

namespace {

// What running a menu keeps between keys: the page on the screen, the keys it accepts, and the
// count being typed.
struct menu_run {
    char *footer = nullptr;
    // The window's own prompt text, kept here while the footer buffer takes its place.
    char *kept_more = nullptr;
    char gacc[MENU_BUF] = "";
    char resp[256] = "";
    // page_end is the first line after the page, or null on the last one.
    tty_menu_line *page_start = nullptr, *page_end = nullptr;
    bool page_shown = false;
    int curr_page = 0, page_lines = 0;
    long count = 0;
    bool counting = false, finished = false;
};

// The group accelerators the player may type: every one in a pick-any menu, only those of a
// single line in a pick-one menu.
void collect_group_accelerators(const tty_window_record *cw, char *gacc, size_t size) {
    if (cw->how == PICK_NONE) {
        return;
    }
    // Counts how many lines share each group key. In a pick-one menu a key on three lines is
    // refused, since it would select all three; a pick-any menu takes it and lists it once.
    int gcnt[256] = {};
    int counted = 0;
    for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
        if (curr->gselector && curr->gselector != curr->selector) {
            counted++;
            gcnt[static_cast<unsigned char>(curr->gselector)]++;
        }
    }
    if (counted > 0) {
        char one[2] = {0, 0};
        for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
            const char g = curr->gselector;
            if (g && !char_in_list(gacc, g) &&
                (cw->how == PICK_ANY || gcnt[static_cast<unsigned char>(g)] == 1)) {
                one[0] = g;
                add_keys(gacc, size, one);
            }
        }
    }
}

// The page is drawn with its footer, and the keys it accepts gathered as its lines go by.
void show_menu_page(winid window, tty_window_record *cw, menu_run &run) {
    // A menu without lines has no pages and still shows its footer as page 0.
    if (run.curr_page < 0 || (cw->npages > 0 && run.curr_page >= cw->npages)) {
        panic("bad menu screen page #%d", run.curr_page);
    }
    if (cw->offx == 0) {
        clear_window_area(cw);
    }
    // The accepted keys are gathered anew for each page, because the line letters differ from page
    // to page.
    run.resp[0] = '\0';
    run.page_start = cw->npages > 0 ? cw->plist[run.curr_page] : nullptr;
    run.page_end = cw->npages > 0 ? cw->plist[run.curr_page + 1] : nullptr;
    run.page_lines = 0;
    for (tty_menu_line *curr = run.page_start; curr != run.page_end;
         curr = curr->next, run.page_lines++) {
        if (curr->selector) {
            char one[2] = {curr->selector, 0};
            add_keys(run.resp, sizeof run.resp, one);
        }
        draw_menu_line(window, cw, run.page_lines, curr);
    }
    // The last page may be shorter than the one before, so the rows below its footer are cleared.
    // At full width the whole area was cleared already.
    if (cw->offx) {
        for (int n = run.page_lines + 1; n < cw->maxrow; n++) {
            tty_curs(window, 1, n);
            cl_end();
        }
    }
    add_keys(run.resp, sizeof run.resp, default_menu_cmds);
    add_keys(run.resp, sizeof run.resp, "0123456789\033\n\r");
    add_keys(run.resp, sizeof run.resp, run.gacc);
    add_keys(run.resp, sizeof run.resp, mapped_menu_cmds);
    if (cw->npages > 1) {
        std::snprintf(run.footer, MENU_BUF, "(%d/%d)", run.curr_page + 1, int(cw->npages));
    } else if (run.kept_more) {
        std::snprintf(run.footer, MENU_BUF, "%s", run.kept_more);
    } else {
        std::snprintf(run.footer, MENU_BUF, "%s", default_more);
    }
    tty_curs(window, 1, run.page_lines);
    cl_end();
    // Drawing the footer also waits for the first key. The footer gets on the screen because
    // cw->morestr points at its buffer.
    dmore(cw, run.resp);
    run.page_shown = true;
}

// A key that is no command: a group accelerator (true, for the caller to toggle its lines), or
// the accelerator of a line of the page, which is picked or let go with the count typed.
bool select_by_key(winid window, tty_window_record *cw, menu_run &run, char key) {
    if (cw->how == PICK_NONE || !char_in_list(run.resp, key)) {
        tty_qzbell();
        return false;
    }
    if (char_in_list(run.gacc, key)) {
        return true;
    }
    int n = 0;
    for (tty_menu_line *curr = run.page_start; curr != run.page_end; curr = curr->next, n++) {
        if (curr->selector != key) {
            continue;
        }
        if (curr->selected) {
            // A count typed before the letter of a selected line changes its number and keeps it
            // selected; the letter without a count lets the line go.
            if (run.counting && run.count > 0) {
                curr->count = int32_t(run.count);
            } else {
                deselect_item(curr);
            }
        } else {
            select_item(curr);
            if (run.counting && run.count > 0) {
                curr->count = int32_t(run.count);
            }
        }
        set_item_state(window, n, curr);
        if (cw->how == PICK_ONE) {
            run.finished = true;
        }
        break;
    }
    return false;
}

// One key of the menu; false when it was a digit that leaves a count, which the next key keeps.
bool act_on_menu_key(winid window, tty_window_record *cw, menu_run &run, char key) {
    bool reset_count = true;
    bool group_key = false;
    switch (key) {
    case '0':
        // A '0' is a group key just when no number is being typed. In "10" it remains a digit.
        if (!run.counting && char_in_list(run.gacc, '0')) {
            group_key = true;
            break;
        }
        [[fallthrough]];
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': {
        long next = run.count * 10 + (key - '0');
        if (next <= 0x7FFFFFFFL) {
            run.count = next;
        }
        // Leading zeros start no count, so a '0' on its own leaves the state as if nothing had
        // been typed.
        if (run.count != 0) {
            run.counting = true;
            reset_count = false;
        }
        break;
    }
    case '\033':
        // The first Escape drops a count being typed. Without a count, Escape deselects everything
        // and cancels the menu.
        if (run.counting) {
            break;
        }
        for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
            deselect_item(curr);
        }
        cw->flags |= WIN_CANCEL;
        run.finished = true;
        break;
    case '\0':
    case '\r':
    case '\n':
        // Return accepts a menu with choices. In one that is just read it falls through and turns
        // the page.
        if (cw->how != PICK_NONE) {
            run.finished = true;
            break;
        }
        [[fallthrough]];
    case MENU_NEXT_PAGE:
        if (cw->npages > 0 && run.curr_page != cw->npages - 1) {
            run.curr_page++;
            run.page_shown = false;
        } else {
            // Going forward from the last page ends the menu, so one key can page through it and
            // close it.
            run.finished = true;
        }
        break;
    case MENU_PREVIOUS_PAGE:
        if (cw->npages > 0 && run.curr_page != 0) {
            run.curr_page--;
            run.page_shown = false;
        }
        break;
    case MENU_FIRST_PAGE:
        if (cw->npages > 0 && run.curr_page != 0) {
            run.curr_page = 0;
            run.page_shown = false;
        }
        break;
    case MENU_LAST_PAGE:
        if (cw->npages > 0 && run.curr_page != cw->npages - 1) {
            run.curr_page = cw->npages - 1;
            run.page_shown = false;
        }
        break;
    case MENU_SELECT_PAGE:
        // Selecting several lines is limited to pick-any menus. The unselect commands below work
        // in each mode, since they cannot leave too many picked.
        if (cw->how == PICK_ANY) {
            op_on_page(window, run.page_start, run.page_end, OP_SET, 0);
        }
        break;
    case MENU_UNSELECT_PAGE:
        op_on_page(window, run.page_start, run.page_end, OP_UNSET, 0);
        break;
    case MENU_INVERT_PAGE:
        if (cw->how == PICK_ANY) {
            op_on_page(window, run.page_start, run.page_end, OP_INVERT, 0);
        }
        break;
    case MENU_SELECT_ALL:
        if (cw->how == PICK_ANY) {
            op_on_menu(window, cw, run.page_start, run.page_end, OP_SET, 0);
        }
        break;
    case MENU_UNSELECT_ALL:
        op_on_menu(window, cw, run.page_start, run.page_end, OP_UNSET, 0);
        break;
    case MENU_INVERT_ALL:
        if (cw->how == PICK_ANY) {
            op_on_menu(window, cw, run.page_start, run.page_end, OP_INVERT, 0);
        }
        break;
    default:
        group_key = select_by_key(window, cw, run, key);
        break;
    }
    if (group_key) {
        // A group key toggles its lines on all pages; those on the shown page are redrawn.
        op_on_menu(window, cw, run.page_start, run.page_end, OP_INVERT, key);
        if (cw->how == PICK_ONE) {
            run.finished = true;
        }
    }
    return reset_count;
}

} // namespace

void process_menu_window(winid window, tty_window_record *cw) {
    menu_run run;
    // The footer buffer stands in for the window's prompt, because dmore prints cw->morestr. The
    // old pointer has to be put back before the buffer is freed, or free_window_info would later
    // free it a second time.
    run.kept_more = cw->morestr;
    run.footer = static_cast<char *>(alloc(MENU_BUF));
    run.footer[0] = '\0';
    cw->morestr = run.footer;
    collect_group_accelerators(cw, run.gacc, sizeof run.gacc);
    while (!run.finished) {
        if (!run.page_shown) {
            show_menu_page(window, cw, run);
        } else {
            // The page is already drawn, so the cursor just returns to the column behind the
            // footer: one blank, then its length, counted from 1.
            tty_curs(window, int(std::strlen(run.footer)) + 2, run.page_lines);
            xwaitforspace(run.resp);
        }
        // Aliases are translated before the key is acted on, so space can page like '>'.
        morc = map_menu_cmd(morc);
        // A count lasts for one key after its digits; any other key clears it.
        if (act_on_menu_key(window, cw, run, morc)) {
            run.count = 0;
            run.counting = false;
        }
    }
    cw->morestr = run.kept_more;
    std::free(run.footer);
}

int tty_select_menu(winid window, int how, menu_pick **picks) {
    tty_window_record *cw = menu_or_panic(window);
    *picks = nullptr;
    // Set before the display, because the loop started there decides by this mode what each key
    // may do.
    cw->how = how;
    morc = 0;
    tty_display_qzwindow(window, 1);
    // Read before dismissing, which clears the flags. A cancel gives -1, while 0 means the menu
    // was closed with nothing picked.
    const bool cancelled = (cw->flags & WIN_CANCEL) != 0;
    tty_dismiss_qzwindow(window);
    if (cancelled) {
        return -1;
    }
    int n = 0;
    for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
        if (curr->selected) {
            n++;
        }
    }
    // The array is made when something was picked and lists the picks in menu order; otherwise the
    // caller's pointer stays null.
    if (n > 0) {
        menu_pick *mi = static_cast<menu_pick *>(alloc(sizeof(menu_pick) * size_t(n)));
        *picks = mi;
        for (tty_menu_line *curr = cw->mlist; curr; curr = curr->next) {
            if (curr->selected) {
                mi->item = curr->identifier;
                mi->count = curr->count;
                mi++;
            }
        }
    }
    return n;
}

char tty_message_menu(char key, int how, const char *text) {
    if (how == PICK_NONE) {
        pline("%s", text);
        return 0;
    }
    ttyDisplay->dismiss_more = key;
    // Cleared so that a key left from an earlier prompt is not taken for the answer.
    morc = 0;
    tty_putstr(WIN_MESSAGE, 0, text);
    if (ttyDisplay->toplin == TOPL_NEED_MORE) {
        more();
        ttyDisplay->toplin = TOPL_NEED_MORE;
        tty_clear_qzwindow(WIN_MESSAGE);
    }
    wins[WIN_MESSAGE]->flags &= ~WIN_STOP;
    ttyDisplay->dismiss_more = 0;
    // The result is the offered key in a pick-one call, Escape if that was pressed, and 0 for
    // anything else.
    return ((how == PICK_ONE && morc == key) || morc == '\033') ? morc : 0;
}

// ---- opening and closing the port, and the start-up dialogs ----------------------------------

namespace {

// The start-up banner: the product and where it comes from, then the Japanese edition's credits.
constexpr const char *banner_lines[] = {
    "",
    "Morvane -- 地下深くの迷宮を巡る冒険",
    "Zethrun 版: 32ビット保護モードの DOS で動きます",
    "Kelm の迷宮に伝わる物語をもとに，Morvane 開発組が作りました",
    "",
    "日本語版",
    "    訳語表・名前の翻訳       Morvane 日本語化組",
    "    漢字の表示と入力         Morvane 日本語化組",
    "    動詞の活用と言い回し     Morvane 日本語化組",
    "    タイル画像               Morvane 画像組",
    "    試し遊び                 迷宮に挑んだすべての冒険者たち",
    "",
};
static_assert(sizeof banner_lines / sizeof banner_lines[0] == 12,
              "an empty line, three lines, an empty line, six credits, an empty line");

enum { PLSEL_DESC_SIZE = 127, PLSEL_QUESTION_SIZE = 128, PLSEL_PROMPT_SIZE = 256 };

// The choice menus share their shape: heading, the compatible choices, a random line and a
// line that gives up.
struct choice_menu {
    const char *heading;
    const char *prompt_format; // takes the description so far
    // Choices use their index plus one, from 1 to the number of entries, so the number after them
    // is free for giving up.
    int quit_id;               // identifier of the line that gives up
};

// The partial description of the hero, rebuilt whenever a choice is settled.
char plsel_desc[PLSEL_DESC_SIZE];

const choice_menu role_menu = {"職業選択", "%s職業を選択してください．", NUM_ROLES + 1};
const choice_menu race_menu = {"種族選択", "%s種族を選択してください．", NUM_RACES + 1};
const choice_menu gend_menu = {"性別選択", "%s性別を選んでください", ROLE_GENDERS + 1};
const choice_menu align_menu = {"属性選択", "%s属性を選んでください", ROLE_ALIGNS + 1};

void update_description() {
    root_plselection_prompt(plsel_desc, PLSEL_DESC_SIZE, flags.init_role, flags.init_race,
                            flags.init_gender, flags.init_align);
}

[[noreturn]] void abandon_menu(menu_pick *picks) {
    // picks may be null here; freeing null does nothing.
    std::free(picks);
    bail(nullptr);
}

void add_choice(winid win, int id, char accel, const char *text) {
    menu_ident any{};
    // The id must not be 0, or the line could not be selected.
    any.a_int = id;
    tty_add_menu(win, 0, &any, accel, 0, ATR_NONE, text, 0);
}

// Runs a filled choice menu; returns the index picked, or gives up.
int run_choice_menu(winid win, const choice_menu &m, int random_id) {
    // The random line carries the id of a choice already drawn by the caller. Picking it therefore
    // returns an ordinary index, and the code below needs no special case.
    add_choice(win, random_id, '*', "適当");
    add_choice(win, m.quit_id, 'q', "中断");
    char prompt[PLSEL_PROMPT_SIZE];
    std::snprintf(prompt, sizeof prompt, m.prompt_format, plsel_desc);
    tty_end_menu(win, prompt);
    menu_pick *picks = nullptr;
    int n = tty_select_menu(win, PICK_ONE, &picks);
    tty_destroy_qzwindow(win);
    // n is tested first, since picks is null after Escape (-1) or Return with nothing picked (0).
    // Both end the start-up like the line for giving up.
    if (n != 1 || picks[0].item.a_int == m.quit_id) {
        abandon_menu(picks);
    }
    int choice = picks[0].item.a_int - 1;
    std::free(picks);
    return choice;
}

winid start_choice_menu(const char *heading) {
    tty_clear_qzwindow(BASE_WINDOW);
    tty_putstr(BASE_WINDOW, 0, heading);
    winid win = tty_create_qzwindow(WINDOW_MENU);
    tty_start_menu(win);
    return win;
}

// Accelerator of a role or race line: the lower-case first letter, upper-cased when the line
// before got the same letter.
char next_accel(const char *english, char *last) {
    char c = lowc(english[0]);
    if (c == *last) {
        c = highc(c);
    }
    *last = c;
    return c;
}

bool choose_at_random(char pick4u, int choice) {
    // The game decides if the player asked it to, if this one trait was set to random, or if
    // random_all covers them all.
    return pick4u == 'y' || choice == ROLE_RANDOM || flags.random_all;
}

// Settles the role against whatever race, gender and alignment are already fixed. If no role fits
// them, randrole supplies one anyway, so a role is set when this returns.
void choose_role(char pick4u) {
    int k;
    if (choose_at_random(pick4u, flags.init_role)) {
        k = pick_role(flags.init_race, flags.init_gender, flags.init_align, PICK_RANDOM);
        if (k < 0) {
            tty_putstr(BASE_WINDOW, 0, "Incompatible role!");
            k = randrole();
        }
    } else {
        winid win = start_choice_menu(role_menu.heading);
        char last = 0;
        for (int i = 0; i < NUM_ROLES; i++) {
            if (ok_role(i, flags.init_race, flags.init_gender, flags.init_align)) {
                add_choice(win, i + 1, next_accel(roles[i].name.m, &last),
                           jtrns_mon(roles[i].name.m));
            }
        }
        // The random choice is drawn before the menu opens, since its id is needed for the random
        // line.
        int r = pick_role(flags.init_race, flags.init_gender, flags.init_align, PICK_RANDOM);
        if (r < 0) {
            r = randrole();
        }
        k = run_choice_menu(win, role_menu, r + 1);
    }
    flags.init_role = k;
}

void choose_race(char pick4u) {
    // Needs a settled role, because both tests for a race take it.
    const int role = flags.init_role;
    int k;
    if (choose_at_random(pick4u, flags.init_race)) {
        k = pick_race(role, flags.init_gender, flags.init_align, PICK_RANDOM);
        if (k < 0) {
            tty_putstr(BASE_WINDOW, 0, "Incompatible race!");
            k = randrace(role);
        }
    } else {
        // Counts the races that fit and remembers the last one. With exactly one there is nothing
        // to ask, and k already holds it; the menu opens for two or more.
        int n = 0;
        k = 0;
        for (int i = 0; i < NUM_RACES; i++) {
            if (ok_race(role, i, flags.init_gender, flags.init_align)) {
                n++;
                k = i;
            }
        }
        // If the gender or alignment given rules out each race, they are ignored and the role
        // alone decides.
        if (n == 0) {
            for (int i = 0; i < NUM_RACES; i++) {
                if (validrace(role, i)) {
                    n++;
                    k = i;
                }
            }
        }
        if (n > 1) {
            winid win = start_choice_menu(race_menu.heading);
            char last = 0;
            for (int i = 0; i < NUM_RACES; i++) {
                if (ok_race(role, i, flags.init_gender, flags.init_align)) {
                    add_choice(win, i + 1, next_accel(races[i].noun, &last),
                               jtrns_mon(races[i].noun));
                }
            }
            int r = pick_race(role, flags.init_gender, flags.init_align, PICK_RANDOM);
            if (r < 0) {
                r = randrace(role);
            }
            k = run_choice_menu(win, race_menu, r + 1);
        }
    }
    flags.init_race = k;
}

void choose_gender(char pick4u) {
    // Role and race are settled by now; tty_player_selection asks in that order.
    const int role = flags.init_role, race = flags.init_race;
    int k;
    if (choose_at_random(pick4u, flags.init_gender)) {
        k = pick_gend(role, race, flags.init_align, PICK_RANDOM);
        if (k < 0) {
            tty_putstr(BASE_WINDOW, 0, "Incompatible gender!");
            k = randgend(role, race);
        }
    } else {
        int n = 0;
        k = 0;
        for (int i = 0; i < ROLE_GENDERS; i++) {
            if (ok_gend(role, race, i, flags.init_align)) {
                n++;
                k = i;
            }
        }
        // When nothing fits the given alignment, whatever role and race allow is counted instead.
        if (n == 0) {
            for (int i = 0; i < ROLE_GENDERS; i++) {
                if (validgend(role, race, i)) {
                    n++;
                    k = i;
                }
            }
        }
        if (n > 1) {
            winid win = start_choice_menu(gend_menu.heading);
            for (int i = 0; i < ROLE_GENDERS; i++) {
                if (ok_gend(role, race, i, flags.init_align)) {
                    add_choice(win, i + 1, genders[i].adj[0], genders[i].jname);
                }
            }
            int r = pick_gend(role, race, flags.init_align, PICK_RANDOM);
            if (r < 0) {
                r = randgend(role, race);
            }
            k = run_choice_menu(win, gend_menu, r + 1);
        }
    }
    flags.init_gender = k;
}

void choose_alignment(char pick4u) {
    const int role = flags.init_role, race = flags.init_race;
    int k;
    if (choose_at_random(pick4u, flags.init_align)) {
        k = pick_align(role, race, flags.init_gender, PICK_RANDOM);
        if (k < 0) {
            tty_putstr(BASE_WINDOW, 0, "Incompatible alignment!");
            k = randalign(role, race);
        }
    } else {
        int n = 0;
        k = 0;
        for (int i = 0; i < ROLE_ALIGNS; i++) {
            if (ok_align(role, race, flags.init_gender, i)) {
                n++;
                k = i;
            }
        }
        // The same second count as for gender, here without the gender the player gave.
        if (n == 0) {
            for (int i = 0; i < ROLE_ALIGNS; i++) {
                if (validalign(role, race, i)) {
                    n++;
                    k = i;
                }
            }
        }
        if (n > 1) {
            winid win = start_choice_menu(align_menu.heading);
            for (int i = 0; i < ROLE_ALIGNS; i++) {
                if (ok_align(role, race, flags.init_gender, i)) {
                    add_choice(win, i + 1, aligns[i].adj[0], aligns[i].jnoun);
                }
            }
            int r = pick_align(role, race, flags.init_gender, PICK_RANDOM);
            if (r < 0) {
                r = randalign(role, race);
            }
            k = run_choice_menu(win, align_menu, r + 1);
        }
    }
    flags.init_align = k;
}

// Asks whether the game should choose for the player: 'y', 'n' or 'q'.
char ask_pick_for_me() {
    char question[PLSEL_QUESTION_SIZE];
    const char *text =
        build_plselection_prompt(question, sizeof question, flags.init_role, flags.init_race,
                                 flags.init_gender, flags.init_align);
    tty_putstr(BASE_WINDOW, 0, "");
    // The row is noted before the question is written, because tty_putstr moves on to the next
    // one.
    const int row = wins[BASE_WINDOW]->cury;
    tty_putstr(BASE_WINDOW, 0, text);
    char c;
    do {
        c = lowc(char(readchar()));
        // Space, Return and Escape count as yes; other keys apart from y, n and q are read over.
        if (c == ' ' || c == '\r' || c == '\n' || c == '\033') {
            c = 'y';
        }
    } while (c != 'y' && c != 'n' && c != 'q');
    const int len = int(std::strlen(text));
    // The answer is echoed right behind the question. A question that fills the row has no place
    // for it, so the window is cleared instead.
    if (len + 1 <= ttycols()) {
        tty_putsym(BASE_WINDOW, len + 1, row, c);
        tty_putstr(BASE_WINDOW, 0, "");
    } else {
        tty_clear_qzwindow(BASE_WINDOW);
    }
    return c;
}

// Takes back the last character of the name on the screen and in the text: both bytes of a
// two-byte character.
void erase_last_character(char *name, int *n) {
    while (*n > 0) {
        // n drops first, so name[*n] is the byte being taken back. If it was the second byte of a
        // pair, the loop goes round once more for the first.
        --*n;
        backsp();
        xputc(' ');
        backsp();
        if (!is_kanji2(name, *n)) {
            break;
        }
    }
    name[*n] = '\0';
}

void echo_name_byte(int c) {
    if (iflags.graphics_mode) {
        cputchar(c);
        // The cursor copies are advanced by hand after cputchar, since tty_curs compares against
        // them on its next move.
        ttyDisplay->curx++;
        wins[BASE_WINDOW]->curx++;
    } else {
        xputc(c);
    }
}

} // namespace

void tty_init_qzwindows(int *argcp, char **argv) {
    (void)argcp;
    (void)argv;
    gettty();
    // The usual 80 by 24 stands unless tty_startup changes it through the pointers.
    int wid = 80, hgt = 24;
    tty_startup(&wid, &hgt);
    setftty();
    // An existing record is reused and cleared, so the port can be opened again.
    if (!ttyDisplay) {
        ttyDisplay = static_cast<tty_display_record *>(alloc(sizeof(tty_display_record)));
    }
    std::memset(ttyDisplay, 0, sizeof *ttyDisplay);
    // The size has to be set before the base window is made, which takes its rows and columns from
    // it.
    ttyDisplay->rows = uint8_t(hgt);
    ttyDisplay->cols = uint8_t(wid);
    BASE_WINDOW = tty_create_qzwindow(WINDOW_BASE);
    wins[BASE_WINDOW]->active = 1;
    ttyDisplay->lastwin = WIN_ERR;
    // Space pages a menu forward; the alias is made once however often the port opens.
    if (map_menu_cmd(' ') == ' ') {
        add_menu_cmd_alias(' ', '>');
    }
    tty_clear_qzwindow(BASE_WINDOW);
    for (const char *line : banner_lines) {
        tty_putstr(BASE_WINDOW, 0, line);
    }
    tty_display_qzwindow(BASE_WINDOW, 0);
}

void tty_player_selection() {
    rigid_role_checks();
    char pick4u = 'n';
    // The question comes up when at least one trait was left open and the player did not ask for
    // everything at random. A trait set to random by itself does not raise it.
    if (!flags.random_all && (flags.init_role == ROLE_NONE || flags.init_race == ROLE_NONE ||
                              flags.init_gender == ROLE_NONE || flags.init_align == ROLE_NONE)) {
        pick4u = ask_pick_for_me();
        if (pick4u == 'q') {
            abandon_menu(nullptr);
        }
    }
    update_description();
    if (flags.init_role < 0) {
        choose_role(pick4u);
        update_description();
    }
    // A race given in advance is asked for again if the settled role does not allow it. Gender and
    // alignment are checked the same way, each against what was settled before, so the order of
    // these steps matters.
    if (flags.init_race < 0 || !validrace(flags.init_role, flags.init_race)) {
        choose_race(pick4u);
        update_description();
    }
    if (flags.init_gender < 0 || !validgend(flags.init_role, flags.init_race, flags.init_gender)) {
        choose_gender(pick4u);
        update_description();
    }
    if (flags.init_align < 0 || !validalign(flags.init_role, flags.init_race, flags.init_align)) {
        choose_alignment(pick4u);
    }
    tty_display_qzwindow(BASE_WINDOW, 0);
}

void tty_askname() {
    static const char who_are_you[] = "あなたは誰？ ";
    tty_putstr(BASE_WINDOW, 0, "");
    for (int tries = 1;; tries++) {
        // Ten empty answers end the program.
        if (tries > 10) {
            bail("Giving up after 10 tries.\n");
        }
        if (tries > 1) {
            // On a retry the cursor goes back one row, so the new question replaces the old
            // prompt.
            tty_curs(BASE_WINDOW, 1, wins[BASE_WINDOW]->cury - 1);
            tty_putstr(BASE_WINDOW, 0, "あなたのキャラクタの名前は？");
            tty_curs(BASE_WINDOW, 1, wins[BASE_WINDOW]->cury);
            cl_end();
        }
        tty_putstr(BASE_WINDOW, 0, who_are_you);
        const int row = wins[BASE_WINDOW]->cury - 1;
        // sizeof counts the terminator, which gives the column just behind the prompt's last byte,
        // counted from 1.
        tty_curs(BASE_WINDOW, int(sizeof who_are_you), row);
        char name[PL_NSIZ] = "";
        int n = 0;
        // The first byte of a pair that found no room: its second byte is refused with it.
        bool drop_second = false;
        // A JIS console sends a two-byte character inside shift escapes; its pairs are kept
        // in their 8-bit form, which the name's conversion takes as it stands.
        bool jis_two_byte = false;
        for (;;) {
            int c = tty_qzgetch();
            if (c == -1) {
                error("End of input\n");
            }
            if (c == '\n') {
                break;
            }
            // With a JIS console an Escape may open a shift sequence. If more input is waiting and
            // '$' or '(' follows, the third byte is read away and '$' turns two-byte input on, '('
            // off. Otherwise it is the Escape key, which empties the name and leads to another
            // try.
            if (c == '\033' && input_kcode == KCODE_JIS && kbhit()) {
                int c2 = tty_qzgetch();
                if (c2 == '$' || c2 == '(') {
                    (void)tty_qzgetch();
                    jis_two_byte = c2 == '$';
                    continue;
                }
            }
            if (c == '\033') {
                n = 0;
                name[0] = '\0';
                break;
            }
            if (jis_two_byte && c > 0x20 && c < 0x7F) {
                // Inside two-byte input the high bit is set on each printable byte, so 0x24 is
                // kept as 0xA4 and the pair tests below recognise it.
                c |= 0x80;
            }
            if (drop_second) {
                drop_second = false;
                // Just a byte that can be the second of a pair is dropped; a lower one, such as
                // Return or backspace, is handled as usual.
                if ((c & 0xFF) >= 0x40) {
                    continue;
                }
            }
            if (c == '\b' || c == 0x7F) {
                erase_last_character(name, &n);
                continue;
            }
            // The name may hold PL_NSIZ - 1 bytes and its terminator. Further bytes are read and
            // ignored until Return.
            if (n > PL_NSIZ - 2) {
                continue;
            }
            // The last byte stored is an open first half, so this byte belongs to it and may take
            // the last free place.
            const bool completes_pair = n > 0 && is_kanji1(name, n - 1);
            if (!completes_pair && (c & 0x80) && n == PL_NSIZ - 2) {
                // a two-byte character at the limit would keep only its first byte
                drop_second = true;
                continue;
            }
            if (input_kcode == KCODE_JIS && !iflags.graphics_mode) {
                jputchar(c & 0xFF); // the 8-bit pair goes back out in the console's JIS
            } else {
                echo_name_byte(c & 0xFF);
            }
            name[n++] = char(c);
            name[n] = '\0';
        }
        if (input_kcode == KCODE_JIS) {
            jputchar(0);
        }
        // A name of blanks only names no one.
        if (std::strspn(name, " ") == std::strlen(name)) {
            n = 0;
        }
        if (n > 0) {
            tty_curs(BASE_WINDOW, 1, row + 1);
            const char *converted = str2ic(name);
            std::snprintf(plname, sizeof plname, "%s", converted ? converted : "");
            // the conversion keeps the length, but a cut must still fall between characters
            size_t len = std::strlen(plname);
            if (len > 0 && is_kanji1(plname, int(len) - 1)) {
                plname[len - 1] = '\0';
            }
            return;
        }
    }
}

void tty_exit_qzwindows(const char *text) {
    tty_suspend_qzwindows(text);
    // every window but the base one goes with its lines: no slot names it any more
    for (int i = 0; i < MAXWIN; i++) {
        // The base window stays, so text can still be put out after the others are gone.
        if (i != BASE_WINDOW && wins[i]) {
            free_window_info(wins[i], 1);
            free(wins[i]);
            wins[i] = nullptr;
        }
    }
    iflags.window_inited = 0;
}

void tty_suspend_qzwindows(const char *text) {
    settty(text);
    if (!text) {
        // Without a closing text an empty line is printed, which leaves the cursor on a row of its
        // own.
        tty_raw_print("");
    }
}

// The terminal is set up again before the redraw, which needs it.
void tty_resume_qzwindows() {
    gettty();
    setftty();
    docrt();
}

// Ends the program from the start-up dialogs. Locks are released while the port is still open,
// then the windows are closed with the text, and the program exits with status 0.
void bail(const char *text) {
    clearlocks();
    tty_exit_qzwindows(text);
    zethrun_exit(0);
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
// The low four bits add up to 0xF; with 0x100 and 0x4000000 that makes 0x0400010F. A changed
// capability bit stops the build here.
static_assert(0x0400010F == (WC_COLOR | WC_HILITE_PET | WC_ASCII_MAP | WC_TILED_MAP | WC_INVERSE |
                             WC_EIGHT_BIT_IN),
              "the tty port's capability word");
