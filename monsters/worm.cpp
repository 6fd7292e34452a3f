// Long worms: the segments of their tails, moving, growing, being cut and being seen, and the
// level file's section that keeps them.
#include "monsters/worm.h"

#include <algorithm>
#include <cstdlib>

#include "combat/mhitu.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"

// Each long worm is a singly linked chain running from tail end to head end, and the monster grid
// points at the same monster from the squares its tail covers. The arrays share one index, the
// worm number, and a null wheads entry marks a number as free. Moving appends a segment at the
// head end and drops one at the tail end; growth is a move that skips the drop. A new worm takes a
// number from get_wormno, then its chain from initworm, and only then a place on the map. For the
// level file, hold_worms_to_reader repairs the chains, save_worm writes them and rest_worm
// rebuilds them.
worm_segment *wtails[MAX_NUM_WORMS];
worm_segment *wheads[MAX_NUM_WORMS];
int32_t wgrowtime[MAX_NUM_WORMS];

namespace {

constexpr int MAX_WORM_HP = 500;
constexpr int GOODPOS_TRIES = 50;

// The memory comes zeroed, so nseg is null and a new segment is already a valid head end.
worm_segment *new_seg(int x, int y) {
    auto *seg = static_cast<worm_segment *>(std::calloc(1, sizeof(worm_segment)));
    if (!seg) {
        panic("Memory allocation failure; cannot get %u bytes", unsigned(sizeof(worm_segment)));
    }
    seg->wx = int8_t(x);
    seg->wy = int8_t(y);
    return seg;
}

// The worm takes the square of one of its tail segments on the monster grid.
void place_worm_seg(monster *worm, int x, int y) {
    level.monster_grid[x][y] = worm;
}

void remove_monster_at(int x, int y) {
    level.monster_grid[x][y] = nullptr;
}

// Frees a chain from curr to its end, clearing the grid at each placed segment.
void toss_wsegs(worm_segment *curr, bool display_update) {
    // Neither wtails nor wheads is touched here, so the caller must see that they no longer point
    // into the freed chain.
    while (curr) {
        worm_segment *next = curr->nseg;
        if (curr->wx) {
            remove_monster_at(curr->wx, curr->wy);
            if (display_update) {
                newsym(curr->wx, curr->wy);
            }
        }
        std::free(curr);
        curr = next;
    }
}

// Drops the tail-end segment; a one-segment chain stays as it is.
void shrink_worm(int wnum) {
    // The last segment belongs to the head; freeing it would leave wheads dangling.
    if (wtails[wnum] == wheads[wnum]) {
        return;
    }
    worm_segment *seg = wtails[wnum];
    wtails[wnum] = seg->nseg;
    // Without this cut toss_wsegs would follow the link and free the whole worm.
    seg->nseg = nullptr;
    toss_wsegs(seg, true);
}

// A random neighbour of (x, y) that is never (x, y) itself; one off the map is refused by the
// placement test.
void random_dir(int x, int y, int *nx, int *ny) {
    *nx = x + (x <= 1 ? rn2(2) : x > COLNO - 1 ? -rn2(2) : rn2(3) - 1);
    // If the column changed, the row may stay; if not, the row has to move by one.
    if (*nx != x) {
        *ny = y + (y <= 1 ? rn2(2) : y > ROWNO - 1 ? -rn2(2) : rn2(3) - 1);
    } else {
        *ny = y + (y <= 1 ? 1 : y > ROWNO - 1 ? -1 : rn2(2) ? 1 : -1);
    }
}

} // namespace

// The number is not reserved: it stays free until a chain is stored in wheads, so two calls in a
// row return the same one.
int get_wormno() {
    for (int i = 1; i < MAX_NUM_WORMS; i++) {
        if (!wheads[i]) {
            return i;
        }
    }
    return 0;
}

// The worm must already carry its number, and the slot must be empty, since an old chain would be
// overwritten unfreed. A wseg_count of 3 makes four segments, three of tail and one for the head,
// all at 0, 0 until they are laid out.
void initworm(monster *worm, int wseg_count) {
    const int wnum = worm->worm_number;
    if (!wnum) {
        return;
    }
    worm_segment *seg;
    if (wseg_count) {
        seg = new_seg(0, 0);
        wtails[wnum] = seg;
        for (int i = 0; i < wseg_count; i++) {
            seg->nseg = new_seg(0, 0);
            seg = seg->nseg;
        }
    } else {
        seg = new_seg(worm->x, worm->y);
        wtails[wnum] = seg;
    }
    wheads[wnum] = seg;
    wgrowtime[wnum] = 0;
}

// Call this after the head has moved: wheads still holds the square it left, while worm->x and
// worm->y give the new one.
void worm_move(monster *worm) {
    const int wnum = worm->worm_number;
    worm_segment *seg = wheads[wnum];
    if (!wnum || !seg) {
        return;
    }
    // the old head-end square becomes a tail square
    place_worm_seg(worm, seg->wx, seg->wy);
    newsym(seg->wx, seg->wy);
    seg->nseg = new_seg(worm->x, worm->y);
    wheads[wnum] = seg->nseg;
    // With a growth turn of 103, moves made before turn 103 drop a segment again, and the first
    // move from 103 on keeps it.
    if (wgrowtime[wnum] > moves) {
        shrink_worm(wnum); // as long as it was
        return;
    }
    if (!wgrowtime[wnum]) {
        wgrowtime[wnum] = moves + rnd(5);
    } else {
        // The step of 3 to 17 is added to the old growth turn, not to the current one, so a worm
        // that is long overdue grows on several moves running until it catches up.
        wgrowtime[wnum] += rn2(15) + 3;
    }
    worm->hp += 3;
    if (worm->hp > MAX_WORM_HP) {
        worm->hp = MAX_WORM_HP;
    }
    if (worm->hp > worm->hp_max) {
        worm->hp_max = worm->hp;
    }
}

// A worm that could not move pays with a tail segment and up to 3 hit points, but this never kills
// it: 5 becomes 2, and 4 or less becomes 1.
void worm_nomove(monster *worm) {
    if (!worm->worm_number || !wheads[worm->worm_number]) {
        return;
    }
    shrink_worm(worm->worm_number);
    worm->hp = worm->hp > 3 ? worm->hp - 3 : 1;
}

void wormgone(monster *worm) {
    const int wnum = worm->worm_number;
    worm->worm_number = 0;
    if (!wnum) {
        return;
    }
    // The chain includes the head's segment, so the monster's own grid square is emptied too; a
    // caller that keeps the monster must place it again.
    toss_wsegs(wtails[wnum], true);
    wtails[wnum] = wheads[wnum] = nullptr;
}

void wormhitu(monster *worm) {
    const int wnum = worm->worm_number;
    for (worm_segment *seg = wnum ? wtails[wnum] : nullptr; seg; seg = seg->nseg) {
        // A squared distance below 3 covers the adjacent squares: a diagonal neighbour gives 2, a
        // square two away gives 4. Each segment that near makes a full attack.
        if (dist2(seg->wx, seg->wy, u.x, u.y) < 3) {
            if (mattacku(worm)) {
                return; // the worm died of it
            }
        }
    }
}

bool cutworm(monster *worm, int x, int y, object *weapon) {
    const int wnum = worm->worm_number;
    if (!wnum || (x == worm->x && y == worm->y)) {
        return false;
    }
    int cut_chance = rnd(20);
    if (weapon && weapon->class_code == WEAPON_CLASS && objects[weapon->kind].skill >= 1 &&
        objects[weapon->kind].skill <= 10) {
        cut_chance += 10; // a blade that cuts
    }
    // A plain hit cuts on a roll of 17 to 20, or 20%; the bonus of 10 lowers the needed roll to 7,
    // or 70%.
    if (cut_chance <= 16) {
        return false;
    }
    worm_segment *curr = wtails[wnum];
    while (curr && !(curr->wx == x && curr->wy == y)) {
        curr = curr->nseg;
    }
    if (!curr) {
        impossible("cutworm:  no segment at (%d,%d)", x, y);
        return false;
    }
    // Nothing lies behind the tail end to split off, so the worm is only shortened and loses no
    // hit points.
    if (curr == wtails[wnum]) {
        shrink_worm(wnum);
        return true;
    }
    // the worm keeps what lies beyond the hit segment; the rest ends at it
    worm_segment *new_tail = wtails[wnum];
    // In a chain A-B-C-D-H hit at C, the worm keeps D-H, and A-B-C becomes a separate chain whose
    // head end is C.
    wtails[wnum] = curr->nseg;
    curr->nseg = nullptr;

    // Only one cut in three tries for a second worm, and even then a number must be free;
    // otherwise the severed part is discarded.
    const int new_wnum = rn2(3) ? 0 : get_wormno();
    monster *new_worm = nullptr;
    if (new_wnum) {
        // The grid still names the old worm here; the square is cleared for the clone that is to
        // stand on it.
        remove_monster_at(x, y);
        new_worm = clone_mon(worm, x, y);
    }
    if (!new_worm) {
        if (flags.monsters_moving) {
            pline("%sの尾の一部が切り落とされた．", mon_nam(worm));
        } else {
            You("%sの尾の一部を切り落とした．", mon_nam(worm));
        }
        toss_wsegs(new_tail, true);
        // Halving stops at 1, so the cut itself cannot kill.
        if (worm->hp > 1) {
            worm->hp /= 2;
        }
        return true;
    }
    new_worm->worm_number = uint16_t(new_wnum);
    // Both worms end at the reduced level: 4 and 5 become 3, 6 becomes 4, and levels below 4 stay.
    if (worm->experience_level >= 4) {
        worm->experience_level =
            uint8_t(worm->experience_level == 4 ? 3 : worm->experience_level - 2);
    }
    new_worm->experience_level = worm->experience_level;
    const int lvl = worm->experience_level;
    new_worm->hp_max = new_worm->hp = lvl ? d(lvl, 8) : 1;
    // This tests the reduced level, so only a worm that was level 6 or higher has its maximum
    // rolled again.
    if (lvl > 3) {
        worm->hp_max = d(lvl, 8);
        if (worm->hp > worm->hp_max) {
            worm->hp = worm->hp_max;
        }
    }
    wtails[new_wnum] = new_tail;
    wheads[new_wnum] = curr;
    wgrowtime[new_wnum] = 0;
    // The severed squares still point at the old worm; this hands them to the new one, and needs
    // its number and both chain ends set first.
    place_wsegs(new_worm);
    if (flags.monsters_moving) {
        pline("%sは真っぷたつになった．", Monnam(worm));
    } else {
        You("%sを真っぷたつにした．", mon_nam(worm));
    }
    return true;
}

void see_wsegs(monster *worm) {
    const int wnum = worm->worm_number;
    for (worm_segment *curr = wnum ? wtails[wnum] : nullptr; curr && curr != wheads[wnum];
         curr = curr->nseg) {
        newsym(curr->wx, curr->wy);
    }
}

void detect_wsegs(monster *worm, bool use_detection_glyph) {
    const int wnum = worm->worm_number;
    for (worm_segment *curr = wnum ? wtails[wnum] : nullptr; curr && curr != wheads[wnum];
         curr = curr->nseg) {
        // While the hero hallucinates, a new species is rolled for each segment, so one tail shows
        // as many monsters.
        const int species = hero_hallucinating() ? rn2(NUM_SPECIES) : PM_LONG_WORM_TAIL;
        show_glyph(curr->wx, curr->wy,
                   use_detection_glyph ? detected_monnum_to_glyph(species)
                                       : monnum_to_glyph(species));
    }
}

void place_wsegs(monster *worm) {
    const int wnum = worm->worm_number;
    // The head's segment is left out, because that square belongs to the placing of the monster
    // itself.
    for (worm_segment *curr = wnum ? wtails[wnum] : nullptr; curr && curr != wheads[wnum];
         curr = curr->nseg) {
        if (curr->wx) {
            place_worm_seg(worm, curr->wx, curr->wy);
        }
    }
}

// Unlike wormgone, this keeps the chain, its coordinates and the worm number, so place_wsegs can
// put the same tail back.
void remove_worm(monster *worm) {
    const int wnum = worm->worm_number;
    for (worm_segment *curr = wnum ? wtails[wnum] : nullptr; curr; curr = curr->nseg) {
        if (curr->wx) {
            remove_monster_at(curr->wx, curr->wy);
            newsym(curr->wx, curr->wy);
        }
    }
    // a worm without a chain still leaves its own square
    if (isok(worm->x, worm->y) && level.monster_grid[worm->x][worm->y] == worm) {
        // The square is cleared only while it still names this worm, so another monster standing
        // there stays.
        level.monster_grid[worm->x][worm->y] = nullptr;
    }
}

void place_worm_tail_randomly(monster *worm, int x, int y) {
    const int wnum = worm->worm_number;
    if (!wnum) {
        return;
    }
    if (!wtails[wnum] || !wheads[wnum]) {
        impossible("place_worm_tail_randomly: wormno is set without a tail!");
        return;
    }
    // The chain is rebuilt in reverse. From a-b-c, a becomes the head end at (x, y), b goes beside
    // a, and c beside b, giving c-b-a. Old squares are not cleared from the grid, so a worm
    // already on the map must be taken off first.
    worm_segment *curr = wtails[wnum];
    wheads[wnum] = curr;
    curr = curr->nseg;
    wheads[wnum]->nseg = nullptr;
    wheads[wnum]->wx = int8_t(x);
    wheads[wnum]->wy = int8_t(y);
    int ox = x, oy = y;
    while (curr) {
        int nx = ox, ny = oy, fails = 0;
        do {
            random_dir(ox, oy, &nx, &ny);
        } while (!goodpos(nx, ny, worm, 0) && ++fails <= GOODPOS_TRIES);
        if (fails >= GOODPOS_TRIES) {
            // The segments placed so far already form a complete chain, so the worm simply ends up
            // shorter.
            toss_wsegs(curr, false); // no room for the rest of it
            return;
        }
        place_worm_seg(worm, nx, ny);
        curr->wx = int8_t(ox = nx);
        curr->wy = int8_t(oy = ny);
        worm_segment *next = curr->nseg;
        curr->nseg = wtails[wnum];
        wtails[wnum] = curr;
        curr = next;
        newsym(nx, ny);
    }
}

int count_wsegs(monster *worm) {
    const int wnum = worm->worm_number;
    int n = 0;
    // Counting starts at the second segment, which leaves one out for the head: five segments give
    // 4, the wseg_count that would make the same chain in initworm.
    for (worm_segment *curr = wnum && wtails[wnum] ? wtails[wnum]->nseg : nullptr; curr;
         curr = curr->nseg) {
        n++;
    }
    return n;
}

bool worm_known(monster *worm) {
    const int wnum = worm->worm_number;
    for (worm_segment *curr = wnum ? wtails[wnum] : nullptr; curr; curr = curr->nseg) {
        // viz_array is indexed row first, the opposite of the monster grid.
        if (isok(curr->wx, curr->wy) && viz_array && (viz_array[curr->wy][curr->wx] & IN_SIGHT)) {
            return true;
        }
    }
    return false;
}

// ---- the level file's section ------------------------------------------------------------

void save_worm(int fd, int mode) {
    // The layout is a count and its coordinate pairs for each worm from 1 up, then the growth
    // turns from index 0. Slot 0 thus has a growth turn but no count, and the reader must follow
    // the same order.
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        uint8_t word[4];
        for (int i = 1; i < MAX_NUM_WORMS; i++) {
            int32_t count = 0;
            for (worm_segment *curr = wtails[i]; curr; curr = curr->nseg) {
                count++;
            }
            record_writer{word}.put(0, count);
            bwrite(fd, word, sizeof word);
            for (worm_segment *curr = wtails[i]; curr; curr = curr->nseg) {
                const int8_t xy[2] = {curr->wx, curr->wy};
                bwrite(fd, xy, sizeof xy);
            }
        }
        for (int i = 0; i < MAX_NUM_WORMS; i++) {
            record_writer{word}.put(0, wgrowtime[i]);
            bwrite(fd, word, sizeof word);
        }
    }
    // Writing comes first, so one call can do both. Only the memory goes here; grid and screen are
    // left alone.
    if (mode & SAVE_FREE) {
        for (int i = 1; i < MAX_NUM_WORMS; i++) {
            for (worm_segment *curr = wtails[i]; curr;) {
                worm_segment *next = curr->nseg;
                std::free(curr);
                curr = next;
            }
            wtails[i] = wheads[i] = nullptr;
        }
    }
}

// The old chains are overwritten without being freed, so they must be released beforehand. The
// grid is not filled in here either.
void rest_worm(const worm_section &section) {
    for (int i = 1; i < MAX_NUM_WORMS; i++) {
        worm_segment *first = nullptr, *last = nullptr;
        for (const worm_segment &s : section.chain[i]) {
            worm_segment *seg = new_seg(s.wx, s.wy);
            if (last) {
                last->nseg = seg;
            } else {
                first = seg;
            }
            last = seg;
        }
        wtails[i] = first;
        wheads[i] = last;
    }
    for (int i = 0; i < MAX_NUM_WORMS; i++) {
        wgrowtime[i] = section.growtime[i];
    }
}

bool worm_length_fits(int64_t n) {
    return n >= 0 && n <= COLNO * ROWNO;
}

const monster *worm_without_own_tail(const monster *list, const bool has_tail[MAX_NUM_WORMS],
                                     bool owned[MAX_NUM_WORMS]) {
    // The marks are complete only when the result is null; otherwise they stop at the offending
    // monster. Worm numbers index both arrays directly and must be below MAX_NUM_WORMS.
    std::fill(owned, owned + MAX_NUM_WORMS, false);
    for (const monster *m = list; m; m = m->next) {
        if (!m->worm_number) {
            continue;
        }
        if (owned[m->worm_number] || !has_tail[m->worm_number]) {
            return m;
        }
        owned[m->worm_number] = true;
    }
    return nullptr;
}

void hold_worms_to_reader() {
    bool has_tail[MAX_NUM_WORMS] = {};
    for (int w = 1; w < MAX_NUM_WORMS; w++) {
        worm_segment *last = nullptr;
        int64_t n = 0;
        // pp is the address of the link leading to the current segment, so the first segment is
        // unlinked just like a later one, and wtails follows by itself.
        for (worm_segment **pp = &wtails[w]; *pp;) {
            worm_segment *seg = *pp;
            if (!worm_length_fits(n + 1)) {
                impossible("savelev: the tail of worm %d does not end", w);
                *pp = nullptr; // what lies beyond is the chain come round again
                break;
            }
            if (!on_grid(seg->wx, seg->wy)) {
                impossible("savelev: a segment of worm %d lies off the map at (%d, %d)", w,
                           int(seg->wx), int(seg->wy));
                *pp = seg->nseg;
                std::free(seg);
                continue;
            }
            n++;
            last = seg;
            pp = &seg->nseg;
        }
        // The head end is taken from the walk, as the old one may have been cut off or dropped.
        wheads[w] = last;
        has_tail[w] = wtails[w] != nullptr;
    }
    bool owned[MAX_NUM_WORMS];
    // Each pass clears one number, so the loop ends. When two monsters carry number 5, the first
    // in the list keeps it. The last pass leaves owned complete for the loop below.
    while (const monster *m = worm_without_own_tail(level.monster_list, has_tail, owned)) {
        impossible("savelev: monster %u is worm %d without its own tail", unsigned(m->id),
                   int(m->worm_number));
        // a worm with no tail
        const_cast<monster *>(m)->worm_number = 0;
    }
    for (int w = 1; w < MAX_NUM_WORMS; w++) {
        if (has_tail[w] && !owned[w]) {
            impossible("savelev: the tail of worm %d has no worm", w);
            // the grid under it is not the tail's: the squares are left as they are
            for (worm_segment *seg = wtails[w], *next; seg; seg = next) {
                next = seg->nseg;
                std::free(seg);
            }
            wtails[w] = wheads[w] = nullptr;
        }
    }
}
