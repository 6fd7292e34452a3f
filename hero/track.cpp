// The hero's track: a ring of the hero's last squares, newest at utpnt - 1.
#include "hero/track.h"

#include "core/hero.h"
#include "core/kelmlib.h"

namespace {

map_pos utrack[UTSZ];
int utcnt = 0;
int utpnt = 0;

} // namespace

void initrack() {
    utcnt = utpnt = 0;
}

void settrack() {
    if (utcnt < UTSZ) {
        utcnt++;
    }
    if (utpnt == UTSZ) {
        utpnt = 0;
    }
    utrack[utpnt].x = u.x;
    utrack[utpnt].y = u.y;
    utpnt++;
}

map_pos *gettrack(int x, int y) {
    int cnt = utcnt;
    int ndx = utpnt;
    while (cnt-- > 0) {
        if (ndx == 0) {
            ndx = UTSZ - 1;
        } else {
            ndx--;
        }
        int d = distmin(x, y, utrack[ndx].x, utrack[ndx].y);
        if (d == 0) {
            return nullptr;
        }
        if (d == 1) {
            return &utrack[ndx];
        }
        if (d > 2) {
            // a far monster skips entries by its distance: nearer footsteps cannot be older
            cnt -= d - 2;
            if (cnt <= 0) {
                return nullptr;
            }
            ndx -= d - 2;
            if (ndx < 0) {
                ndx += UTSZ;
            }
        }
    }
    return nullptr;
}
