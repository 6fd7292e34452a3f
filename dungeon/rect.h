// The free rectangles of the map that new rooms may still be placed in.
#pragma once

#include <cstdint>

// Inclusive map coordinates; note both low corners come first.
struct map_rect {
    int8_t low_x, low_y, high_x, high_y;
};

enum { MAXRECT = 50 };

extern map_rect rect[MAXRECT];
extern int rect_cnt;

void init_rect();
map_rect *rnd_rect();
map_rect *get_rect(const map_rect *r);
int get_rect_ind(const map_rect *r);
void remove_rect(const map_rect *r);
void add_rect(const map_rect *r);
void split_rects(map_rect *r1, const map_rect *r2);
