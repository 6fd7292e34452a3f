// Free space for random rooms, as a small list of possibly overlapping rectangles.
#include "dungeon/rect.h"

#include <algorithm>

#include "core/flag.h"
#include "core/rnd.h"
#include "display/pline.h"

// Keeps the list of free rectangles packed in the first rect_cnt entries, in no lasting order.
// init_rect starts it with the whole map; a caller then picks a rectangle, places something in it
// and calls split_rects, which takes the used area out and adds back the strips left around it.
// Removal moves entries, so pointers into the table do not outlast a change.
map_rect rect[MAXRECT];
int rect_cnt;

void init_rect() {
    rect_cnt = 1;
    rect[0] = {0, 0, 79, 20};
}

map_rect *rnd_rect() {
    return rect_cnt > 0 ? &rect[rn2(rect_cnt)] : nullptr;
}

map_rect *get_rect(const map_rect *r) {
    for (int i = 0; i < rect_cnt; i++) {
        map_rect &c = rect[i];
        if (r->low_x >= c.low_x && r->low_y >= c.low_y && r->high_x <= c.high_x &&
            r->high_y <= c.high_y) {
            return &c;
        }
    }
    return nullptr;
}

int get_rect_ind(const map_rect *r) {
    for (int i = 0; i < rect_cnt; i++) {
        const map_rect &c = rect[i];
        if (c.low_x == r->low_x && c.low_y == r->low_y && c.high_x == r->high_x &&
            c.high_y == r->high_y) {
            return i;
        }
    }
    return -1;
}

void remove_rect(const map_rect *r) {
    int i = get_rect_ind(r);
    if (i >= 0) {
        // The last entry fills the gap, so a pointer to slot i now shows another rectangle.
        rect[i] = rect[--rect_cnt];
    }
}

void add_rect(const map_rect *r) {
    if (rect_cnt >= MAXRECT) {
        if (flags.debug_mode) {
            pline("MAXRECT may be too small.");
        }
        return;
    }
    if (get_rect(r)) {
        // Space already covered by one free rectangle is not listed twice.
        return;
    }
    rect[rect_cnt++] = *r;
}

void split_rects(map_rect *r1, const map_rect *r2) {
    // r1 may point into the table, where the removal overwrites it, so the cuts below work from
    // this copy.
    map_rect old = *r1;
    remove_rect(r1);

    // Every other free rectangle the room touches loses the overlap too; the recursion changes
    // the table while this walk goes on over the positions counted at its start.
    for (int i = rect_cnt - 1; i >= 0; i--) {
        if (i >= rect_cnt) {
            continue; // dropped by a deeper cut: nothing left there to carve
        }
        map_rect &c = rect[i];
        if (c.high_x >= r2->low_x && c.high_y >= r2->low_y && r2->high_x >= c.low_x &&
            r2->high_y >= c.low_y) {
            map_rect cut = {std::max(c.low_x, r2->low_x), std::max(c.low_y, r2->low_y),
                            std::min(c.high_x, r2->high_x), std::min(c.high_y, r2->high_y)};
            if (cut.low_x <= cut.high_x && cut.low_y <= cut.high_y) {
                split_rects(&c, &cut);
            }
        }
    }

    map_rect strip;
    // With old rows 0 to 20 and a room starting at row 10, 9 is more than 8, so rows 0 to 8 stay
    // free. Narrower strips are dropped.
    if (r2->low_y - old.low_y - 1 > (old.high_y <= 19 ? 10 : 8)) {
        strip = old;
        strip.high_y = int8_t(r2->low_y - 2);
        add_rect(&strip);
    }
    if (r2->low_x - old.low_x - 1 > (old.high_x <= 78 ? 12 : 9)) {
        strip = old;
        strip.high_x = int8_t(r2->low_x - 2);
        add_rect(&strip);
    }
    if (old.high_y - r2->high_y - 1 > (old.low_y > 0 ? 10 : 8)) {
        strip = old;
        strip.low_y = int8_t(r2->high_y + 2);
        add_rect(&strip);
    }
    if (old.high_x - r2->high_x - 1 > (old.low_x > 0 ? 12 : 9)) {
        strip = old;
        strip.low_x = int8_t(r2->high_x + 2);
        add_rect(&strip);
    }
}
