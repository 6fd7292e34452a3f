// Stand-in for waking the monsters near the hero after a loud noise.
#include "monsters/standins_timers.h"

#include "core/decl.h"
#include "core/kelmlib.h"
#include "dungeon/level.h"

void wake_nearby() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp > 0 && dist2(u.x, u.y, m->x, m->y) < u.exp_level * 20) {
            m->asleep = 0;
        }
    }
}
