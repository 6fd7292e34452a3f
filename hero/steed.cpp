// Riding: saddling, mounting and dismounting, the steed's exercise, and the one way into the
// monster grid.
#include "hero/steed.h"

#include <cstdint>

#include "core/decl.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "monsters/makemon.h"

bool in_steed_dismounting = false;

void place_monster(monster *mon, int x, int y) {
    if (mon == u.steed) {
        impossible("placing %s onto map?", "steed");
        return;
    }
    if (mon->hp <= 0 && !(mon->is_guard && x == 0 && y == 0)) {
        impossible("placing %s onto map?", "defunct monster");
        return;
    }
    mon->x = static_cast<int8_t>(x);
    mon->y = static_cast<int8_t>(y);
    level.monster_grid[x][y] = mon;
}

void rider_cant_reach() {
    You("まだ十分に技量を積んでいないので，%sから届かない．", y_monnam(u.steed));
}

char *steed_name(const char *adjective) {
    return x_monnam(u.steed, mon_name(u.steed) ? ARTICLE_NONE : ARTICLE_THE, adjective,
                    SUPPRESS_SADDLE, false);
}
