// Line of sight: what the hero could see and does see, by shadow casting over run tables of the
// squares that let sight through. The same scan serves light sources and area effects.
#include "display/vision.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/light.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "terrain/trap.h"

uint8_t **viz_array;
int8_t *viz_rmin, *viz_rmax;
uint8_t vision_full_recalc;
uint8_t viz_clear[ROWNO][COLNO];
uint8_t *viz_clear_rows[ROWNO];
int8_t left_ptrs[ROWNO][COLNO];
int8_t right_ptrs[ROWNO][COLNO];

const uint8_t seenv_matrix[3][3] = {{0x04, 0x02, 0x01}, {0x08, 0xFF, 0x80}, {0x10, 0x20, 0x40}};

const uint8_t circle_start[16] = {0, 0, 2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 90, 104, 119};
const uint8_t circle_data[136] = {
    1,  1,                                                      // 1
    2,  2,  1,                                                  // 2
    3,  3,  2,  1,                                              // 3
    4,  4,  4,  3,  2,                                          // 4
    5,  5,  5,  4,  3,  2,                                      // 5
    6,  6,  6,  5,  5,  4,  2,                                  // 6
    7,  7,  7,  6,  6,  5,  4,  2,                              // 7
    8,  8,  8,  7,  7,  6,  6,  4,  2,                          // 8
    9,  9,  9,  9,  8,  8,  7,  6,  5,  3,                      // 9
    10, 10, 10, 10, 9,  9,  8,  7,  6,  5,  3,                  // 10
    11, 11, 11, 11, 10, 10, 9,  9,  8,  7,  5,  3,              // 11
    12, 12, 12, 12, 11, 11, 10, 10, 9,  8,  7,  5,  3,          // 12
    13, 13, 13, 13, 12, 12, 12, 11, 10, 10, 9,  7,  6, 3,       // 13
    14, 14, 14, 14, 13, 13, 13, 12, 12, 11, 10, 9,  8, 6, 3,    // 14
    15, 15, 15, 15, 14, 14, 14, 13, 13, 12, 11, 10, 9, 8, 6, 3, // 15
    16,                                                         // end of every scan
};
static_assert(sizeof(circle_data) == 136);

namespace {

uint8_t could_see[2][ROWNO][COLNO];
uint8_t *cs_rows0[ROWNO], *cs_rows1[ROWNO];
int8_t cs_rmin0[ROWNO], cs_rmax0[ROWNO], cs_rmin1[ROWNO], cs_rmax1[ROWNO];

// parameters of the scan in progress
int start_row, start_col, step;
uint8_t **cs_rows;
int8_t *cs_left, *cs_right;
void (*vis_func)(int, int, void *);
void *varg;

// whether the hero was under water when the blocking tables were built: a moat blocks sight
// only then, so the tables follow him as he goes under or comes up, whatever took him there
bool tables_underwater = false;

bool is_clear(int row, int col) {
    return viz_clear_rows[row][col] != 0;
}

void mark(int col, int row) {
    if (vis_func) {
        vis_func(col, row, varg);
    } else {
        cs_rows[row][col] |= COULD_SEE;
        if (col < cs_left[row]) {
            cs_left[row] = int8_t(col);
        }
        if (col > cs_right[row]) {
            cs_right[row] = int8_t(col);
        }
    }
}

void mark_range(int row, int from, int to) {
    if (vis_func) {
        for (int c = from; c <= to; c++) {
            vis_func(c, row, varg);
        }
        return;
    }
    if (from > to) {
        return;
    }
    // the work buffer holds nothing but could-see bits while the scan runs
    std::memset(cs_rows[row] + from, COULD_SEE, size_t(to - from + 1));
    cs_left[row] = int8_t(std::min(int(cs_left[row]), from));
    cs_right[row] = int8_t(std::max(int(cs_right[row]), to));
}

// Rebuilds the clear bytes and run pointers of one row from what blocks in it now.
void build_row(int y) {
    auto blocks = [&](int x) {
        if (x == 0) {
            return true;
        }
        return level.cells[x][y].terrain < TER_POOL || does_block(x, y, &level.cells[x][y]);
    };
    int x = 0;
    while (x < COLNO) {
        bool b = blocks(x);
        int s = x;
        while (x + 1 < COLNO && blocks(x + 1) == b) {
            x++;
        }
        int e = x;
        for (int i = s; i <= e; i++) {
            if (b) {
                viz_clear[y][i] = 0;
                left_ptrs[y][i] = int8_t(s);
                right_ptrs[y][i] = int8_t(e);
            } else {
                viz_clear[y][i] = 1;
                left_ptrs[y][i] = int8_t(s == 0 ? 0 : s - 1);
                right_ptrs[y][i] = int8_t(e == COLNO - 1 ? COLNO - 1 : e + 1);
            }
        }
        x++;
    }
}

void right_side(int row, int left, int right_mark, const uint8_t *limits) {
    int nrow = row + step;
    bool deeper = nrow >= 0 && nrow < ROWNO && (!limits || limits[0] >= limits[1]);
    int lim_max;
    if (limits) {
        lim_max = std::min(COLNO - 1, start_col + int(*limits));
        limits++;
    } else {
        lim_max = COLNO - 1;
    }
    right_mark = std::min(right_mark, lim_max);

    while (left <= right_mark) {
        int right_edge = std::min(int(right_ptrs[row][left]), lim_max);
        if (!is_clear(row, left)) {
            if (right_edge > right_mark) {
                right_edge = is_clear(row - step, right_mark) ? right_mark + 1 : right_mark;
            }
            mark_range(row, left, right_edge);
            left = right_edge + 1;
            continue;
        }
        if (left != start_col) {
            while (left <= right_edge && !clear_path(start_col, start_row, left, row)) {
                left++;
            }
            if (left > lim_max) {
                return;
            }
            if (left == lim_max) {
                mark(left, row);
                return;
            }
            if (left >= right_edge) {
                left = right_edge;
                continue;
            }
        }
        int i;
        if (right_mark < right_edge) {
            // The search for a clear path may have carried left past right_mark; the scan
            // then starts at left, which is known to be visible.
            int from = std::max(right_mark, left);
            i = from - 1;
            for (int c = from; c <= right_edge; c++) {
                if (!clear_path(start_col, start_row, c, row)) {
                    break;
                }
                i = c;
            }
        } else {
            i = right_edge;
        }
        if (i == left && left == start_col && left <= COLNO - 2 && !is_clear(row, left + 1)) {
            i = left + 1;
        }
        i = std::min(i, lim_max);
        mark_range(row, left, i);
        if (deeper) {
            right_side(nrow, left, i, limits);
        }
        left = i + 1;
    }
}

void left_side(int row, int left_mark, int right, const uint8_t *limits) {
    int nrow = row + step;
    bool deeper = nrow >= 0 && nrow < ROWNO && (!limits || limits[0] >= limits[1]);
    int lim_min;
    if (limits) {
        lim_min = std::max(0, start_col - int(*limits));
        limits++;
    } else {
        lim_min = 0;
    }
    left_mark = std::max(left_mark, lim_min);

    while (right >= left_mark) {
        int left_edge = std::max(int(left_ptrs[row][right]), lim_min);
        if (!is_clear(row, right)) {
            if (left_edge < left_mark) {
                left_edge = is_clear(row - step, left_mark) ? left_mark - 1 : left_mark;
            }
            mark_range(row, left_edge, right);
            right = left_edge - 1;
            continue;
        }
        if (right != start_col) {
            while (right >= left_edge && !clear_path(start_col, start_row, right, row)) {
                right--;
            }
            if (right < lim_min) {
                return;
            }
            if (right == lim_min) {
                mark(right, row);
                return;
            }
            if (right <= left_edge) {
                right = left_edge;
                continue;
            }
        }
        int i;
        if (left_mark > left_edge) {
            int from = std::min(left_mark, right);
            i = from + 1;
            for (int c = from; c >= left_edge; c--) {
                if (!clear_path(start_col, start_row, c, row)) {
                    break;
                }
                i = c;
            }
        } else {
            i = left_edge;
        }
        if (i == right && right == start_col && right >= 1 && !is_clear(row, right - 1)) {
            i = right - 1;
        }
        i = std::max(i, lim_min);
        mark_range(row, i, right);
        if (deeper) {
            left_side(nrow, i, right, limits);
        }
        right = i - 1;
    }
}

void view_from(int srow, int scol, uint8_t **rows, int8_t *left_most, int8_t *right_most, int range,
               void (*func)(int, int, void *), void *arg) {
    start_row = srow;
    start_col = scol;
    cs_rows = rows;
    cs_left = left_most;
    cs_right = right_most;
    vis_func = func;
    varg = arg;

    int left, right;
    if (is_clear(srow, scol)) {
        left = left_ptrs[srow][scol];
        right = right_ptrs[srow][scol];
    } else {
        left = scol == 0 ? 0 : is_clear(srow, scol - 1) ? left_ptrs[srow][scol - 1] : scol - 1;
        right = scol == COLNO - 1          ? COLNO - 1
                : is_clear(srow, scol + 1) ? right_ptrs[srow][scol + 1]
                                           : scol + 1;
    }
    const uint8_t *limits = nullptr;
    if (range) {
        if (range < 1 || range > 15) {
            panic("view_from called with range %d", range);
        }
        limits = circle_data + circle_start[range] + 1;
        left = std::max(left, scol - range);
        right = std::min(right, scol + range);
    }
    mark_range(srow, left, right);

    step = 1;
    if (srow + 1 < ROWNO) {
        if (scol < COLNO - 1) {
            right_side(srow + 1, scol, right, limits);
        }
        if (scol > 0) {
            left_side(srow + 1, left, scol, limits);
        }
    }
    step = -1;
    if (srow - 1 >= 0) {
        if (scol < COLNO - 1) {
            right_side(srow - 1, scol, right, limits);
        }
        if (scol > 0) {
            left_side(srow - 1, left, scol, limits);
        }
    }
}

bool pit_trapped() {
    return u.trap_time && u.trap_kind == UTRAP_PIT;
}

// The square is within radius r of (cx, cy) by the circle tables.
bool in_circle(int x, int y, int cx, int cy, int r) {
    int dy = std::abs(y - cy);
    return dy <= r && std::abs(x - cx) <= circle_data[circle_start[r] + dy];
}

// ---- the comparison of the old buffer with the new one, which makes the seen squares seen

// Eight squares at once: the bytes of eight neighbouring columns of a row.
constexpr uint64_t EIGHT = 0x0101010101010101ull;

uint64_t eight_bytes(const uint8_t *p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One square of a row: what the hero sees of it now against what he saw, with the seen-from bit
// sv of its direction from him and dx the column step toward him.
void compare_square(int x, int y, int dx, int dy, uint8_t sv, const uint8_t *old_row) {
    map_cell &c = level.cells[x][y];
    uint8_t *new_row = viz_array[y];
    uint8_t nb = new_row[x], ob = old_row[x];
    auto seen_now = [&]() {
        uint8_t before = c.seen_from;
        c.seen_from |= sv;
        if (!(ob & IN_SIGHT) || c.seen_from != before) {
            newsym(x, y);
        }
    };
    if (nb & IN_SIGHT) {
        seen_now();
    } else if ((nb & COULD_SEE) && (c.lit || (nb & TEMP_LIT))) {
        bool seen = true;
        int t = c.terrain;
        if (((t >= TER_VERTICAL_WALL && t <= TER_DRAWBRIDGE_WALL) || t == TER_SECRET_DOOR ||
             t == TER_DOOR) &&
            !viz_clear[y][x]) {
            // a wall shows its lit face only: the square before it on the hero's side is lit
            int nx = x + dx, ny = y + dy;
            seen = nx >= 0 && nx < COLNO && ny >= 0 && ny < ROWNO &&
                   (level.cells[nx][ny].lit || (viz_array[ny][nx] & TEMP_LIT));
        }
        if (seen) {
            new_row[x] |= IN_SIGHT;
            seen_now();
        } else if ((ob & IN_SIGHT) || ((ob ^ nb) & COULD_SEE)) {
            newsym(x, y);
        }
    } else if ((nb & COULD_SEE) && c.was_lit) {
        c.was_lit = 0;
        newsym(x, y);
    } else if ((ob & IN_SIGHT) || ((ob ^ nb) & COULD_SEE)) {
        newsym(x, y);
    }
}

// A square's seen-from byte and the byte after it, which holds its lit bit, as one word: one
// test then tells a lit square seen from a direction. lit_word is the lit bit in that word, 0 when
// the compiler lays the record out otherwise (then every square goes the long way).
uint16_t seen_and_lit(const map_cell &c) {
    uint16_t w;
    std::memcpy(&w, reinterpret_cast<const unsigned char *>(&c) + offsetof(map_cell, seen_from),
                sizeof w);
    return w;
}

uint16_t lit_word_of_layout() {
    map_cell probe{};
    probe.lit = 1;
    uint16_t w = seen_and_lit(probe);
    return w > 0xFF ? w : 0;
}

const uint16_t lit_word = lit_word_of_layout();

// The columns from..to of a row, all on one side of the hero (or his own column), so of one
// seen-from bit sv, dx the column step toward him. In a lit room nearly every square could be
// seen and was in sight before, is lit, was seen from here already and, if it blocks, shows its
// lit face to the hero: such a square only takes its in-sight bit, eight at a time where eight
// are so; every other goes through compare_square.
void compare_stretch(int y, int from, int to, int dx, int dy, uint8_t sv, const uint8_t *old_row) {
    uint8_t *new_row = viz_array[y];
    const uint8_t *clear = viz_clear[y];
    const uint16_t want = lit_word ? uint16_t(lit_word | sv) : 0;
    auto plainly_seen = [&](int x) {
        return want && new_row[x] == COULD_SEE && (old_row[x] & IN_SIGHT) &&
               (seen_and_lit(level.cells[x][y]) & want) == want &&
               (clear[x] || level.cells[x + dx][y + dy].lit);
    };
    int x = from;
    for (; x + 7 <= to; x += 8) {
        uint64_t nb = eight_bytes(new_row + x), ob = eight_bytes(old_row + x);
        if (want && nb == EIGHT * COULD_SEE && (ob & EIGHT * IN_SIGHT) == EIGHT * IN_SIGHT) {
            const map_cell(*columns)[ROWNO] = &level.cells[x];
            unsigned all = want, faces = lit_word;
            for (int k = 0; k < 8; k++) {
                all &= seen_and_lit(columns[k][y]);
            }
            if (eight_bytes(clear + x) != EIGHT) {
                for (int k = 0; k < 8; k++) {
                    faces &=
                        clear[x + k] ? lit_word : seen_and_lit(level.cells[x + k + dx][y + dy]);
                }
            }
            if (all == want && faces == lit_word) {
                nb |= EIGHT * IN_SIGHT;
                std::memcpy(new_row + x, &nb, sizeof nb);
                continue;
            }
        }
        for (int k = 0; k < 8; k++) {
            if (plainly_seen(x + k)) {
                new_row[x + k] = COULD_SEE | IN_SIGHT;
            } else {
                compare_square(x + k, y, dx, dy, sv, old_row);
            }
        }
    }
    for (; x <= to; x++) {
        if (plainly_seen(x)) {
            new_row[x] = COULD_SEE | IN_SIGHT;
        } else {
            compare_square(x, y, dx, dy, sv, old_row);
        }
    }
}

// Every row between the wider of its old and new bounds, left to right, the rows from the top,
// so that the squares are redrawn in that order.
void compare_buffers(uint8_t **old, const int8_t *old_min, const int8_t *old_max, int hx, int hy) {
    for (int y = 0; y < ROWNO; y++) {
        int from = std::min(old_min[y], viz_rmin[y]), to = std::max(old_max[y], viz_rmax[y]);
        if (from > to) {
            continue;
        }
        int dy = hy > y ? 1 : hy < y ? -1 : 0;
        const uint8_t *sv = seenv_matrix[dy + 1];
        compare_stretch(y, from, std::min(to, hx - 1), 1, dy, sv[0], old[y]);
        if (from <= hx && hx <= to) {
            compare_stretch(y, hx, hx, 0, dy, sv[1], old[y]);
        }
        compare_stretch(y, std::max(from, hx + 1), to, -1, dy, sv[2], old[y]);
    }
}

// ---- the phases of a recalculation

// One of the two buffers: its rows and the bounds of each row.
struct vision_buffer {
    uint8_t **rows;
    int8_t *rmin, *rmax;
};

// The buffer not in use, emptied.
vision_buffer clear_work_buffer() {
    vision_buffer work = viz_array == cs_rows0 ? vision_buffer{cs_rows1, cs_rmin1, cs_rmax1}
                                               : vision_buffer{cs_rows0, cs_rmin0, cs_rmax0};
    for (int y = 0; y < ROWNO; y++) {
        std::memset(work.rows[y], 0, COLNO);
        work.rmin[y] = COLNO - 1;
        work.rmax[y] = 0;
    }
    return work;
}

// The work buffer becomes the current one; what was current is returned, to compare with.
vision_buffer make_current(const vision_buffer &work) {
    vision_buffer old{viz_array, viz_rmin, viz_rmax};
    viz_array = work.rows;
    viz_rmin = work.rmin;
    viz_rmax = work.rmax;
    return old;
}

void set_bits(const vision_buffer &work, int x, int y, uint8_t bits) {
    work.rows[y][x] |= bits;
    work.rmin[y] = int8_t(std::min(int(work.rmin[y]), x));
    work.rmax[y] = int8_t(std::max(int(work.rmax[y]), x));
}

// The blind hero could see what he would, yet sees nothing: what was in sight is drawn again
// from memory.
void see_while_blind(const vision_buffer &work) {
    view_from(u.y, u.x, work.rows, work.rmin, work.rmax, 0, nullptr, nullptr);
    vision_buffer old = make_current(work);
    for (int y = 0; y < ROWNO; y++) {
        int from = std::min(old.rmin[y], work.rmin[y]), to = std::max(old.rmax[y], work.rmax[y]);
        for (int x = from; x <= to; x++) {
            if (old.rows[y][x] & IN_SIGHT) {
                newsym(x, y);
            }
        }
    }
    if (!program_state.panicking) {
        newsym(u.x, u.y);
    }
}

// What the hero could see from where he is: under water the pools beside him, in a pit the
// squares around it, else all that a line of sight reaches. True under water.
bool what_could_be_seen(const vision_buffer &work) {
    int hx = u.x, hy = u.y;
    if ((u.status_bits & hero_state::underwater) && !Is_waterlevel(&u.level_now)) {
        for (int y = hy - 1; y <= hy + 1; y++) {
            for (int x = hx - 1; x <= hx + 1; x++) {
                if (x >= 1 && x < COLNO && y >= 0 && y < ROWNO &&
                    IS_POOL(level.cells[x][y].terrain)) {
                    set_bits(work, x, y, COULD_SEE | IN_SIGHT);
                }
            }
        }
        return true;
    }
    if (pit_trapped()) {
        for (int y = std::max(0, hy - 1); y <= std::min(ROWNO - 1, hy + 1); y++) {
            for (int x = std::max(0, hx - 1); x <= std::min(COLNO - 1, hx + 1); x++) {
                set_bits(work, x, y, COULD_SEE | IN_SIGHT);
            }
        }
        return false;
    }
    view_from(hy, hx, work.rows, work.rmin, work.rmax, 0, nullptr, nullptr);
    return false;
}

// X-ray sight puts every square of its circle in sight, seen from everywhere.
void see_through_xray(const vision_buffer &work) {
    int hx = u.x, hy = u.y, xr = u.xray_range;
    if (xr == 0) {
        set_bits(work, hx, hy, IN_SIGHT);
        level.cells[hx][hy].seen_from = 0xFF;
        return;
    }
    if (xr < 0 || xr > 15) {
        return;
    }
    for (int y = std::max(0, hy - xr); y <= std::min(ROWNO - 1, hy + xr); y++) {
        for (int x = std::max(0, hx - xr); x <= std::min(COLNO - 1, hx + xr); x++) {
            if (!in_circle(x, y, hx, hy, xr)) {
                continue;
            }
            bool had = (work.rows[y][x] & IN_SIGHT) && level.cells[x][y].seen_from == 0xFF;
            set_bits(work, x, y, IN_SIGHT);
            level.cells[x][y].seen_from = 0xFF;
            if (!had) {
                newsym(x, y);
            }
        }
    }
}

// Night vision, where it reaches farther than x-ray sight, puts in sight what could be seen
// within its circle.
void see_by_night_vision(const vision_buffer &work) {
    int hx = u.x, hy = u.y, nv = u.night_vision;
    if (u.xray_range >= nv) {
        return;
    }
    if (nv == 0) {
        set_bits(work, hx, hy, IN_SIGHT);
        level.cells[hx][hy].seen_from = 0xFF;
        return;
    }
    if (nv < 0 || nv > 15) {
        return;
    }
    for (int y = std::max(0, hy - nv); y <= std::min(ROWNO - 1, hy + nv); y++) {
        for (int x = std::max(0, hx - nv); x <= std::min(COLNO - 1, hx + nv); x++) {
            if (in_circle(x, y, hx, hy, nv) && work.rows[y][x]) {
                work.rows[y][x] |= IN_SIGHT;
            }
        }
    }
}
} // namespace

uint8_t **cur_rows() {
    return viz_array;
}

void vision_init() {
    for (int y = 0; y < ROWNO; y++) {
        cs_rows0[y] = could_see[0][y];
        cs_rows1[y] = could_see[1][y];
        viz_clear_rows[y] = viz_clear[y];
    }
    viz_array = cs_rows0;
    viz_rmin = cs_rmin0;
    viz_rmax = cs_rmax0;
    std::memset(could_see, 0, sizeof could_see);
    for (int y = 0; y < ROWNO; y++) {
        cs_rmin0[y] = cs_rmin1[y] = COLNO - 1;
        cs_rmax0[y] = cs_rmax1[y] = 0;
    }
    vision_full_recalc = 0;
}

int does_block(int x, int y, const map_cell *cell) {
    int t = cell->terrain;
    if (t < TER_POOL || t == TER_CLOUD || t == TER_WATER ||
        (t == TER_MOAT && (u.status_bits & hero_state::underwater))) {
        return 1;
    }
    if (t == TER_DOOR && (cell->info & (D_CLOSED | D_LOCKED | D_TRAPPED))) {
        return 1;
    }
    if (sobj_at(BOULDER, x, y)) {
        return 1;
    }
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried && (!m->invisible || hero_sees_invisible())) {
        if ((m->appearance_kind == APPEARANCE_FURNITURE &&
             (m->appearance == S_vcdoor || m->appearance == S_hcdoor)) ||
            (m->appearance_kind == APPEARANCE_OBJECT && m->appearance == BOULDER)) {
            return 1;
        }
    }
    return 0;
}

void vision_reset() {
    viz_array = cs_rows0;
    viz_rmin = cs_rmin0;
    viz_rmax = cs_rmax0;
    std::memset(could_see, 0, sizeof could_see);
    std::memset(viz_clear, 0, sizeof viz_clear);
    for (int y = 0; y < ROWNO; y++) {
        cs_rmin0[y] = cs_rmin1[y] = COLNO - 1;
        cs_rmax0[y] = cs_rmax1[y] = 0;
        build_row(y);
    }
    tables_underwater = u_underwater();
    iflags.vision_inited = 1;
    vision_full_recalc = 1;
}

void block_point(int x, int y) {
    if (!is_clear(y, x)) {
        return;
    }
    build_row(y);
    if (viz_array && viz_array[y][x]) {
        vision_full_recalc = 1;
    }
}

void unblock_point(int x, int y) {
    if (is_clear(y, x) || x == 0) {
        return;
    }
    build_row(y);
    if (viz_array && viz_array[y][x]) {
        vision_full_recalc = 1;
    }
}

int clear_path(int x1, int y1, int x2, int y2) {
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = sgn(x2 - x1), sy = sgn(y2 - y1);
    bool ymajor = dy > dx;
    int dmaj = ymajor ? dy : dx, dmin = ymajor ? dx : dy;
    int err = 2 * dmin - dmaj;
    int x = x1, y = y1;
    for (int k = 1; k < dmaj; k++) {
        if (ymajor) {
            y += sy;
        } else {
            x += sx;
        }
        if (err >= 0) {
            if (ymajor) {
                x += sx;
            } else {
                y += sy;
            }
            err -= 2 * dmaj;
        }
        err += 2 * dmin;
        if (!viz_clear[y][x]) {
            return 0;
        }
    }
    return 1;
}

void vision_recalc(int control) {
    vision_full_recalc = 0;
    if (in_mklev || !iflags.vision_inited) {
        return;
    }
    if (u_underwater() != tables_underwater) {
        for (int y = 0; y < ROWNO; y++) {
            build_row(y);
        }
        tables_underwater = u_underwater();
    }
    vision_buffer work = clear_work_buffer();
    bool sees_nothing = (u.status_bits & hero_state::engulfed) || control == 2;
    if (!sees_nothing && hero_blind()) {
        see_while_blind(work);
        return;
    }
    if (!sees_nothing) {
        bool underwater = what_could_be_seen(work);
        see_through_xray(work);
        if (!underwater) {
            see_by_night_vision(work);
        }
    }
    do_light_sources(work.rows);
    vision_buffer old = make_current(work);
    compare_buffers(old.rows, old.rmin, old.rmax, u.x, u.y);
    if (!program_state.panicking) {
        newsym(u.x, u.y);
    }
}

void do_clear_area(int scol, int srow, int range, void (*func)(int, int, void *), void *arg) {
    if (scol != u.x || srow != u.y) {
        view_from(srow, scol, nullptr, nullptr, nullptr, range, func, arg);
        return;
    }
    if (range < 1 || range > 15) {
        panic("do_clear_area:  illegal range %d", range);
    }
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    for (int y = std::max(0, srow - range); y <= std::min(ROWNO - 1, srow + range); y++) {
        for (int x = std::max(0, scol - range); x <= std::min(COLNO - 1, scol + range); x++) {
            if (in_circle(x, y, scol, srow, range) && (viz_array[y][x] & COULD_SEE)) {
                func(x, y, arg);
            }
        }
    }
}

bool pos_could_see(int x, int y) {
    return viz_array[y][x] & COULD_SEE;
}

bool pos_in_sight(int x, int y) {
    return viz_array[y][x] & IN_SIGHT;
}

bool in_sight(int x, int y) {
    return isok(x, y) && viz_array && (viz_array[y][x] & IN_SIGHT);
}
