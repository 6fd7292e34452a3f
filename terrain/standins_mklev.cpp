// Stand-ins for the terrain work the level maker needs. Traps are recorded, because level
// making asks where they are; graves change the terrain; engravings are not kept yet.
#include "terrain/standins_mklev.h"

#include "dungeon/level.h"



trap *maketrap(int x, int y, int kind) {
    if (kind <= NO_TRAP || kind >= TRAPNUM) {
        return nullptr;
    }
    trap *t = t_at(x, y);
    if (!t) {
        t = new trap{};
        t->next = ftrap;
        ftrap = t;
    }
    t->tx = static_cast<int8_t>(x);
    t->ty = static_cast<int8_t>(y);
    t->kind = static_cast<uint8_t>(kind);
    t->seen = 0;
    t->once = 0;
    t->made_by_hero = 0;
    t->dst = level_id{};
    return t;
}

void deltrap(trap *t) {
    for (trap **pp = &ftrap; *pp; pp = &(*pp)->next) {
        if (*pp == t) {
            *pp = t->next;
            delete t;
            return;
        }
    }
}

void make_grave(int x, int y, const char *text) {
    (void)text;
    int8_t &ter = level.cells[x][y].terrain;
    if ((ter == TER_ROOM || ter == TER_GRAVE) && !t_at(x, y)) {
        ter = TER_GRAVE;
    }
}

void make_engr_at(int x, int y, const char *text, long time, int kind) {
    (void)x;
    (void)y;
    (void)text;
    (void)time;
    (void)kind;
}

void random_engraving(char *buf) {
    buf[0] = '\0';
}

void wipe_engr_at(int x, int y, int count) {
    (void)x;
    (void)y;
    (void)count;
}

void del_engr_at(int x, int y) {
    (void)x;
    (void)y;
}
