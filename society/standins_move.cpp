// Stand-ins for shops and temples: no shopkeeper or priest exists yet, so every temple is an
// untended one and only its feelings are told.
#include "society/standins_move.h"

#include <cstring>

#include "combat/standins_platform.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "display/pline.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"

void u_left_shop(char *left, bool noisy) {
    (void)left;
    (void)noisy;
}

void u_entered_shop(char *entered) {
    (void)entered;
}

void intemple(int roomno) {
    (void)roomno;
    for (const int8_t *r = u.rooms_prev; *r; r++) {
        if (rooms[*r - ROOMOFFSET].kind == RM_TEMPLE) {
            return;
        }
    }
    switch (rn2(3)) {
    case 0:
        You("ぞっとした．．．");
        break;
    case 1:
        You("見つめられているような気がした．");
        break;
    default:
        pline("あなたの%sを震えが走った．", body_part(10));
        break;
    }
}

bool block_door(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

bool block_entry(int x, int y) {
    (void)x;
    (void)y;
    return false;
}

void add_damage(int x, int y, long cost) {
    (void)x;
    (void)y;
    (void)cost;
}

void pay_for_damage(const char *dmgstr, bool cant_mollify) {
    (void)dmgstr;
    (void)cant_mollify;
}

void pet_distress(monster *mon, int how) {
    (void)mon;
    (void)how;
}
