// Pictures drawn over the map for a moment (missiles, rays, flashes) that leave the map as it
// was, and the small views that replace the map while the hero is engulfed, underwater or
// buried.
#include "display/tmp_at.h"

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"

// Running animations form a stack linked through previous, with this pointer at its top. A flash
// begun during a beam takes every later position until its own DISP_END brings the beam back.
tmp_glyph *tglyph = nullptr;
tmp_glyph tgfirst;

namespace {

constexpr int BLANK = GLYPH_CMAP_OFF; // map symbol 0

// swallowed's last drawing place
int sw_lastx = 0, sw_lasty = 0;
// under_water's
int uw_lastx = 0, uw_lasty = 0;
bool uw_dela = false;
// under_ground's
bool ug_dela = false;

constexpr int shield_static[21] = {
    S_ss1, S_ss2, S_ss3, S_ss2, S_ss1, S_ss2, S_ss4, S_ss1, S_ss2, S_ss3, S_ss2,
    S_ss1, S_ss2, S_ss4, S_ss1, S_ss2, S_ss3, S_ss2, S_ss1, S_ss2, S_ss4,
};
static_assert(S_ss1 == 72 && S_ss4 == 75);

// Records come from new, except the one in static storage, which delete must not touch.
void release(tmp_glyph *rec) {
    if (rec != &tgfirst) {
        delete rec;
    }
}

void blank_around(int cx, int cy) {
    for (int y = cy - 1; y <= cy + 1; y++) {
        for (int x = cx - 1; x <= cx + 1; x++) {
            if (isok(x, y)) {
                show_glyph(x, y, BLANK);
            }
        }
    }
}

bool beam_style(int style) {
    return style == DISP_BEAM || style == DISP_BEAM_ALWAYS;
}

} // namespace

void tmp_at(int x, int y) {
    // Columns are never negative, so one argument can carry either a position or a request; -1 to
    // -4 start an animation, with y as its glyph.
    if (x >= DISP_FLASH_ALWAYS && x <= DISP_BEAM) {
        tmp_glyph *rec = tglyph ? new tmp_glyph{} : &tgfirst;
        rec->previous = tglyph;
        rec->count = 0;
        rec->style = x;
        rec->glyph = y;
        rec->continuation = nullptr;
        tglyph = rec;
        flush_screen(0);
        return;
    }
    if (x == DISP_FREEMEM) {
        // the program's end asks this whether or not an animation runs: nothing left is fine
        while (tglyph) {
            tmp_glyph *rec = tglyph;
            tglyph = rec->previous;
            for (tmp_glyph *r = rec->continuation; r;) {
                tmp_glyph *older = r->continuation;
                release(r);
                r = older;
            }
            release(rec);
        }
        return;
    }
    // Everything below works on the top record, so a start call must come first; DISP_FREEMEM is
    // handled above because it may come with nothing running.
    if (!tglyph) {
        panic("tmp_at: tglyph not initialized");
    }
    switch (x) {
    case DISP_CHANGE:
        tglyph->glyph = y;
        return;
    case DISP_END: {
        tmp_glyph *rec = tglyph;
        // A beam left its glyph on every saved square, so each is redrawn through all its records;
        // a flash has at most one square to restore.
        if (beam_style(rec->style)) {
            for (tmp_glyph *r = rec; r;) {
                for (int i = 0; i < r->count; i++) {
                    newsym(r->saved[i].x, r->saved[i].y);
                }
                tmp_glyph *older = r->continuation;
                if (r != rec) {
                    release(r);
                }
                r = older;
            }
        } else if (rec->count > 0) {
            newsym(rec->saved[0].x, rec->saved[0].y);
        }
        tglyph = rec->previous;
        release(rec);
        return;
    }
    default:
        break;
    }
    tmp_glyph *rec = tglyph;
    if (beam_style(rec->style)) {
        if (!pos_in_sight(x, y) && rec->style == DISP_BEAM) {
            return;
        }
        // A full record stays behind as the continuation of a new one, which takes over the top of
        // the stack and the previous link. A beam of 200 squares ends as records of 40, 80 and 80,
        // newest first.
        if (rec->count >= TMP_AT_MAX_SAVED) {
            tmp_glyph *more = new tmp_glyph{};
            more->style = rec->style;
            more->glyph = rec->glyph;
            more->previous = rec->previous;
            rec->previous = nullptr;
            more->continuation = rec;
            more->count = 0;
            tglyph = rec = more;
        }
        rec->saved[rec->count].x = int8_t(x);
        rec->saved[rec->count].y = int8_t(y);
        rec->count++;
    } else {
        // The old square is restored before the sight test, so a flash that moves out of sight
        // vanishes; the zero count then leaves DISP_END nothing to redraw.
        if (rec->count > 0) {
            newsym(rec->saved[0].x, rec->saved[0].y);
            rec->count = 0;
        }
        if (!pos_in_sight(x, y) && rec->style != DISP_FLASH_ALWAYS) {
            return;
        }
        rec->saved[0].x = int8_t(x);
        rec->saved[0].y = int8_t(y);
        rec->count = 1;
    }
    show_glyph(x, y, rec->glyph);
    flush_screen(0);
}

// A nonzero first clears the whole screen; otherwise only the three by three block around the last
// drawing place is blanked, so that place must be recorded at the end.
void swallowed(int first) {
    if (first) {
        cls();
    } else {
        blank_around(sw_lastx, sw_lasty);
    }
    int hx = u.x, hy = u.y;
    int s = u.holder ? u.holder->species_number : 0;
    auto part = [&](int x, int y, int sym) {
        if (isok(x, y)) {
            show_glyph(x, y, swallow_to_glyph(s, sym));
        }
    };
    if (hy - 1 >= 0) {
        part(hx - 1, hy - 1, S_sw_tl);
        part(hx, hy - 1, S_sw_tc);
        part(hx + 1, hy - 1, S_sw_tr);
    }
    part(hx - 1, hy, S_sw_ml);
    part(hx + 1, hy, S_sw_mr);
    if (hy + 1 < ROWNO) {
        part(hx - 1, hy + 1, S_sw_bl);
        part(hx, hy + 1, S_sw_bc);
        part(hx + 1, hy + 1, S_sw_br);
    }
    show_hero_glyph();
    sw_lastx = hx;
    sw_lasty = hy;
}

// Mode 2 draws nothing and only notes that a clear is owed. The next call that passes the first
// test clears the screen, whatever its mode, and draws the pools around the hero.
void under_water(int mode) {
    if (Is_waterlevel(&u.level_now) || u_swallowed()) {
        return;
    }
    if (mode == 1 || uw_dela) {
        cls();
        uw_dela = false;
    } else if (mode == 2) {
        uw_dela = true;
        return;
    } else {
        blank_around(uw_lastx, uw_lasty);
    }
    for (int y = u.y - 1; y <= u.y + 1; y++) {
        for (int x = u.x - 1; x <= u.x + 1; x++) {
            if (!isok(x, y) || !is_pool(x, y)) {
                continue;
            }
            // A blind hero gets only his own square redrawn; the neighbouring pools are blanked.
            if (hero_blind() && !(x == u.x && y == u.y)) {
                show_glyph(x, y, BLANK);
            } else {
                newsym(x, y);
            }
        }
    }
    uw_lastx = u.x;
    uw_lasty = u.y;
}

void under_ground(int mode) {
    if (u_swallowed()) {
        return;
    }
    // A clear ends the call here, so the hero's square is redrawn only by a plain call with no
    // clear owed.
    if (mode == 1 || ug_dela) {
        cls();
        ug_dela = false;
        return;
    }
    if (mode == 2) {
        ug_dela = true;
        return;
    }
    newsym(u.x, u.y);
}

void shieldeff(int x, int y) {
    if (!flags.sparkle || !pos_in_sight(x, y)) {
        return;
    }
    for (int sym : shield_static) {
        show_glyph(x, y, GLYPH_CMAP_OFF + sym);
        // Each of the 21 frames is flushed before the delay, or it would not be shown in its turn;
        // newsym then puts the square back.
        flush_screen(1);
        win_delay_output();
    }
    newsym(x, y);
}
