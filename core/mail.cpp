// The mail daemon: now and then, with the mail option on, a daemon rushes to the hero with a
// scroll of mail and rushes back before it vanishes.
#include "core/mail.h"

#include <cstdlib>
#include <initializer_list>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/rumors.h"
#include "platform/windows.h"

int32_t mustgetmail = -1;

namespace {

constexpr const char *mail_text[] = {"どいたどいた！", "気をつけろ！", "じゃまするよ！"};

// The square gets back the monster it held before the daemon passed over it.
void give_square_back(int x, int y, monster *m) {
    if (m && m->x == x && m->y == y) {
        place_monster(m, x, y);
    } else {
        level.monster_grid[x][y] = m; // a long worm's tail, or nobody
    }
}

// Where the daemon comes from: beside a hero who cannot see it coming, else a staircase in
// view, else the farthest point of view; false when there is none.
bool start_square(int *sx, int *sy) {
    if (hero_blind() && !hero_telepathic()) {
        map_pos at;
        if (!enexto(&at, u.x, u.y, nullptr)) {
            return false;
        }
        *sx = at.x;
        *sy = at.y;
        return true;
    }
    for (const stairway *s : {&upstair, &dnstair}) {
        if (s->x && (viz_array[s->y][s->x] & COULD_SEE)) {
            *sx = s->x;
            *sy = s->y;
            return true;
        }
    }
    for (int lax = 0; lax < 2; lax++) {
        int best = -1;
        for (int y = 0; y < ROWNO; y++) {
            if (viz_rmin[y] >= viz_rmax[y]) {
                continue;
            }
            for (int x : {int(viz_rmin[y]), int(viz_rmax[y])}) {
                const int d = dist2(x, y, u.x, u.y);
                if (d <= best) {
                    continue;
                }
                if (lax) {
                    *sx = x;
                    *sy = y;
                    best = d;
                    continue;
                }
                map_pos at;
                if (enexto(&at, x, y, nullptr) && (viz_array[at.y][at.x] & COULD_SEE) &&
                    !(viz_array[at.y][at.x] & IN_SIGHT)) {
                    *sx = at.x;
                    *sy = at.y;
                    best = d;
                }
            }
        }
        if (best >= 0) {
            return true;
        }
    }
    return false;
}

// Where the daemon stops: the free square beside the hero nearest the start.
bool stop_square(int sx, int sy, int *tx, int *ty) {
    int best = -1;
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            if (!isok(x, y) || (x == u.x && y == u.y) || level.cells[x][y].terrain < TER_DOOR ||
                m_at(x, y)) {
                continue;
            }
            const int d = dist2(sx, sy, x, y);
            if (best < 0 || d < best || (d == best && rn2(2))) {
                *tx = x;
                *ty = y;
                best = d;
            }
        }
    }
    if (best >= 0) {
        return true;
    }
    map_pos at;
    if (!enexto(&at, u.x, u.y, &mons[PM_MAIL_DAEMON])) {
        return false;
    }
    *tx = at.x;
    *ty = at.y;
    return true;
}

void show_step(monster *daemon, int x, int y) {
    place_monster(daemon, x, y);
    newsym(x, y);
    flush_screen(0);
    win_delay_output();
}

// Rushes the daemon from `at` toward (tx, ty), drawn only while it steps; `at` becomes the square
// it stopped on. True when it ends on a square no other monster holds. Its record stands only
// on squares it holds alone: while it crosses a monster or the hero it keeps the last square of
// its own it passed, so that at each word it says (a moment a hang-up saves) no two of them
// share a square.
bool md_rush(monster *daemon, map_pos &at, int tx, int ty) {
    int fx = at.x, fy = at.y;
    if (level.monster_grid[fx][fy] == daemon) {
        level.monster_grid[fx][fy] = nullptr;
        newsym(fx, fy);
    }
    int alone_x = daemon->x, alone_y = daemon->y;
    for (;;) {
        int d = dist2(fx, fy, tx, ty);
        int nx = 0, ny = 0;
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                const int x = fx + dx, y = fy + dy;
                if (!isok(x, y) || level.cells[x][y].terrain <= TER_DRAWBRIDGE_WALL) {
                    continue;
                }
                if (const int dd = dist2(x, y, tx, ty); dd < d) {
                    nx = x;
                    ny = y;
                    d = dd;
                }
            }
        }
        if (!nx || (nx == tx && ny == ty)) {
            if (nx) {
                fx = nx;
                fy = ny;
            }
            break;
        }
        monster *m = m_at(nx, ny);
        const bool hero_there = nx == u.x && ny == u.y;
        if (m) {
            verbalize("%s", mail_text[rn2(3)]);
        } else if (hero_there) {
            verbalize("ちょっとしつれい．");
        }
        show_step(daemon, nx, ny);
        give_square_back(nx, ny, m);
        newsym(nx, ny);
        if (m || hero_there) {
            daemon->x = static_cast<int8_t>(alone_x);
            daemon->y = static_cast<int8_t>(alone_y);
        } else {
            alone_x = nx;
            alone_y = ny;
        }
        fx = nx;
        fy = ny;
    }
    at.x = static_cast<int8_t>(fx);
    at.y = static_cast<int8_t>(fy);
    monster *m = m_at(fx, fy);
    if (!m) {
        show_step(daemon, fx, fy);
        return true;
    }
    // drawn among the crowd while it speaks, its record where it last stood alone
    level.monster_grid[fx][fy] = daemon;
    newsym(fx, fy);
    verbalize("ここは混みすぎ．ここで待ってるよ．");
    give_square_back(fx, fy, m);
    newsym(fx, fy);
    return false;
}

void deliver_mail() {
    int sx = 0, sy = 0, tx = 0, ty = 0;
    if (!start_square(&sx, &sy) || !stop_square(sx, sy, &tx, &ty)) {
        return;
    }
    monster *daemon = makemon(&mons[PM_MAIL_DAEMON], sx, sy, 0);
    if (!daemon) {
        return;
    }
    map_pos at = {daemon->x, daemon->y};
    if (md_rush(daemon, at, tx, ty)) {
        verbalize("%s，%s．", Hello(1), "メールを持ってきたよ");
        object *scroll = mksobj(SCR_MAIL, false, false);
        if (dist2(at.x, at.y, u.x, u.y) > 2) {
            verbalize("ほらよ！");
        }
        win_display_qzwindow(WIN_MESSAGE, false);
        (void)hold_another_object(scroll, "おっと！", nullptr, nullptr);
    }
    (void)md_rush(daemon, at, sx, sy);
    mongone(daemon);
}

} // namespace

void ckmailstatus() {
    if (u_swallowed() || !flags.mail) {
        return;
    }
    if (mustgetmail < 0) {
        mustgetmail = moves > 1999 ? 2000 + rn2(3000) : 100 + rn2(2000);
        return;
    }
    if (--mustgetmail > 0) {
        return;
    }
    deliver_mail();
    mustgetmail = -1;
}

void readmail(object *scroll) {
    char buf[LINE_SIZE];
    const char *text = getrumor(bcsign(scroll), buf, true);
    if (!text || !*text) {
        text = "噂の真相は刷新のため休刊している．";
    }
    if (hero_blind()) {
        pline("不幸にも何と書いてあるのか見ることができない．");
    } else {
        pline("それを読んだ：\"%s\"", text);
    }
}
