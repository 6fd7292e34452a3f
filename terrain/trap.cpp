// The traps of the current level.
#include "terrain/trap.h"

trap *ftrap;

trap *t_at(int x, int y) {
    for (trap *t = ftrap; t; t = t->next) {
        if (t->tx == x && t->ty == y) {
            return t;
        }
    }
    return nullptr;
}
