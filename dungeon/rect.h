// The free rectangles of the map that new rooms may still be placed in.
#pragma once

#include <cstdint>

// Inclusive map coordinates; note both low corners come first.
struct nhrect {
    int8_t low_x, low_y, high_x, high_y;
};

enum { MAXRECT = 50 };

extern nhrect rect[MAXRECT];
extern int rect_cnt;

void init_rect();
nhrect *rnd_rect();
nhrect *get_rect(const nhrect *r);
int get_rect_ind(const nhrect *r);
void remove_rect(const nhrect *r);
void add_rect(const nhrect *r);
void split_rects(nhrect *r1, const nhrect *r2);
