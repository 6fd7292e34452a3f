// Line of sight: what the hero could see and sees now, kept per square in two alternating
// buffers, with the run tables that make the scan fast.
#pragma once

#include <cstdint>

#include "dungeon/level.h"

// vision bits of a square
enum : uint8_t { COULD_SEE = 0x01, IN_SIGHT = 0x02, TEMP_LIT = 0x04 };
// The hero sees the square now.
bool in_sight(int x, int y);

extern uint8_t **viz_array; // the current buffer's rows
extern int8_t *viz_rmin, *viz_rmax;
extern uint8_t vision_full_recalc;
extern uint8_t viz_clear[ROWNO][COLNO];
extern uint8_t *viz_clear_rows[ROWNO];
extern int8_t left_ptrs[ROWNO][COLNO];
extern int8_t right_ptrs[ROWNO][COLNO];
extern const uint8_t circle_start[16];
extern const uint8_t circle_data[136];
// the seen-from bit of a square by where the hero stands: [row offset + 1][column offset + 1]
extern const uint8_t seenv_matrix[3][3];

void vision_init();
void vision_reset();
void vision_recalc(int control);
int does_block(int x, int y, const map_cell *cell);
void block_point(int x, int y);
void unblock_point(int x, int y);
int clear_path(int x1, int y1, int x2, int y2);
void do_clear_area(int scol, int srow, int range, void (*func)(int, int, void *), void *arg);
bool pos_could_see(int x, int y);
bool pos_in_sight(int x, int y);
