#include "display/detect.h"

#include "combat/artifact.h"
#include "combat/mhitu.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

namespace {

// The hero sees m: a long worm with segments by what is known of it, anything else on a
// square in sight or by infravision, and visible in either case.
bool monster_seen(monster *m) {
    if (m->species_number == PM_LONG_WORM && m->worm_number) {
        return worm_known(m);
    }
    return (pos_in_sight(m->x, m->y) || monster_seen_by_infravision(m)) && monster_visible(m);
}

bool monster_spotted(monster *m) {
    return monster_seen(m) || monster_sensed(m);
}

// A monster that hides under objects by nature, or lurks in water.
bool hides_by_nature(monster *m) {
    return (m->form->flags1 & M1_HIDE) || m->form->mlet == S_EEL;
}

bool remembers_unseen_monster(int x, int y) {
    return (level.cells[x][y].memory & MEM_UNSEEN_MONSTER) != 0;
}

// The search aid: a searching artifact wielded, lenses worn by a hero who can see.
int search_aid() {
    int fund = (uwep && spec_ability(uwep, SPFX_SEARCH)) ? uwep->enchantment : 0;
    if (ublindf && ublindf->kind == LENSES && !hero_blind()) {
        fund += 2;
    }
    return fund > 5 ? 5 : fund;
}

// The monster part of a search by command; true when the search ends here.
bool search_monster(int x, int y, monster *m) {
    if (m->appearance_kind != M_AP_NOTHING) {
        seemimic(m);
    } else if (monster_spotted(m)) {
        return false; // nothing hidden about it
    } else if (m->hidden && hides_by_nature(m)) {
        m->hidden = 0;
        newsym(x, y);
    }
    exercise(A_WIS, true);
    if (!monster_spotted(m)) {
        if (remembers_unseen_monster(x, y)) {
            return false; // already marked: found once, not every turn
        }
        You("見えない怪物の気配を感じた！");
        map_invisible(x, y);
    } else if (!monster_sensed(m)) {
        You("%sを見つけた．", a_monnam(m));
    }
    return true;
}

} // namespace

int dosearch() {
    return dosearch0(0);
}

int dosearch0(int automatic) {
    if (u_swallowed()) {
        if (!automatic) {
            pline("何を探すんだい？非常口？");
        }
        return 1;
    }
    const int fund = search_aid();
    const bool touching = hero_blind() && !automatic;
    for (int x = u.x - 1; x < u.x + 2; x++) {
        for (int y = u.y - 1; y < u.y + 2; y++) {
            if (!isok(x, y) || (x == u.x && y == u.y)) {
                continue;
            }
            if (touching) {
                feel_location(x, y);
            }
            map_cell &cell = level.cells[x][y];
            if (cell.terrain == TER_SECRET_DOOR) {
                if (rnl(7 - fund)) {
                    continue;
                }
                cvt_sdoor_to_door(&cell);
                exercise(A_WIS, true);
                nomul(0);
                if (touching) {
                    feel_location(x, y);
                } else {
                    newsym(x, y);
                }
            } else if (cell.terrain == TER_SECRET_CORRIDOR) {
                if (rnl(7 - fund)) {
                    continue;
                }
                cell.terrain = TER_CORRIDOR;
                unblock_point(x, y);
                exercise(A_WIS, true);
                nomul(0);
                newsym(x, y);
            } else {
                monster *m = level.monster_grid[x][y];
                if (m && m->buried) {
                    m = nullptr;
                }
                if (!automatic && m && search_monster(x, y, m)) {
                    return 1;
                }
                if (!automatic && !m && !hero_blind() && remembers_unseen_monster(x, y)) {
                    unmap_object(x, y);
                    newsym(x, y);
                }
                trap *t = t_at(x, y);
                if (t && !t->seen && !rnl(8)) {
                    nomul(0);
                    if (t->kind == STATUE_TRAP) {
                        if (activate_statue_trap(t, x, y, false)) {
                            exercise(A_WIS, true);
                        }
                        return 1;
                    }
                    find_trap(t);
                }
            }
        }
    }
    return 1;
}

void find_trap(trap *t) {
    const int k = hero_hallucinating() ? rnd(TRAPNUM - 1) : t->kind;
    t->seen = 1;
    exercise(A_WIS, true);
    if (hero_blind()) {
        feel_location(t->tx, t->ty);
    } else {
        newsym(t->tx, t->ty);
    }
    const uint32_t memory = level.cells[t->tx][t->ty].memory;
    const bool hidden = (memory & (MEM_OBJECT_MASK | MEM_UNSEEN_MONSTER)) != 0;
    if (hidden) {
        cls();
        map_trap(t, 1);
        show_hero_glyph();
    }
    You("%sを見つけた．", jtrns_obj('^', defsyms[41 + k].explanation));
    if (hidden) {
        win_display_qzwindow(WIN_MAP, 1);
        docrt();
    }
}

void cvt_sdoor_to_door(map_cell *cell) {
    int state = cell->info & (D_LOCKED | D_TRAPPED);
    if (!(state & D_LOCKED)) {
        state |= D_CLOSED;
    }
    cell->terrain = TER_DOOR;
    cell->info = static_cast<uint8_t>(state);
}

void findone(int x, int y, void *arg) {
    int &count = *static_cast<int *>(arg);
    map_cell &cell = level.cells[x][y];
    if (cell.terrain == TER_SECRET_DOOR) {
        cvt_sdoor_to_door(&cell);
        magic_map_background(x, y, 0);
        newsym(x, y);
        count++;
    } else if (cell.terrain == TER_SECRET_CORRIDOR) {
        cell.terrain = TER_CORRIDOR;
        unblock_point(x, y);
        magic_map_background(x, y, 0);
        newsym(x, y);
        count++;
    } else if (trap *t = t_at(x, y); t && !t->seen && t->kind != STATUE_TRAP) {
        t->seen = 1;
        newsym(x, y);
        count++;
    }
    monster *m = level.monster_grid[x][y];
    if (m && !m->buried) {
        if (m->appearance_kind != M_AP_NOTHING) {
            seemimic(m);
            count++;
        }
        if (m->hidden && hides_by_nature(m)) {
            m->hidden = 0;
            newsym(x, y);
            count++;
        }
        if (!monster_spotted(m) && !remembers_unseen_monster(x, y)) {
            map_invisible(x, y);
        }
    } else if (remembers_unseen_monster(x, y)) {
        unmap_object(x, y);
        newsym(x, y);
        count++;
    }
}

int findit() {
    if (u_swallowed()) {
        return 0;
    }
    int count = 0;
    do_clear_area(u.x, u.y, 6, findone, &count);
    return count;
}

void openone(int x, int y, void *arg) {
    int &count = *static_cast<int *>(arg);
    for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
        if ((o->kind == LARGE_BOX || o->kind == CHEST) && o->locked) {
            o->locked = 0;
            count++;
        }
    }
    map_cell &cell = level.cells[x][y];
    if (cell.terrain == TER_SECRET_DOOR ||
        (cell.terrain == TER_DOOR && (cell.info & (D_CLOSED | D_LOCKED)))) {
        if (cell.terrain == TER_SECRET_DOOR) {
            cvt_sdoor_to_door(&cell);
        }
        if (cell.info & D_TRAPPED) {
            if (dist2(u.x, u.y, x, y) < 3) {
                b_trapped("扉", 0);
            } else {
                Norep("あなたは爆発%s！", pos_in_sight(x, y) ? "を見た"
                                          : flags.sound      ? "音を聞いた"
                                                             : "の衝撃を感じた");
            }
            wake_nearto(x, y, 11 * 11);
            cell.info = D_NODOOR;
        } else {
            cell.info = D_ISOPEN;
        }
        unblock_point(x, y);
        newsym(x, y);
        count++;
    } else if (cell.terrain == TER_SECRET_CORRIDOR) {
        cell.terrain = TER_CORRIDOR;
        unblock_point(x, y);
        newsym(x, y);
        count++;
    } else if (trap *t = t_at(x, y)) {
        if (!t->seen && t->kind != STATUE_TRAP) {
            t->seen = 1;
            newsym(x, y);
            count++;
        }
    } else if (int bx = x, by = y; find_drawbridge(&bx, &by)) {
        open_drawbridge(bx, by);
        count++;
    }
}

int openit() {
    if (u_swallowed()) {
        monster *engulfer = u.holder;
        if (engulfer && (engulfer->form->flags1 & M1_ANIMAL)) {
            if (hero_blind()) {
                pline("何者かの口が開いた！");
            } else {
                pline("%sは口を開いた！", Monnam(engulfer));
            }
        }
        expels(engulfer, engulfer ? engulfer->form : nullptr, true);
        return -1;
    }
    int count = 0;
    do_clear_area(u.x, u.y, 6, openone, &count);
    return count;
}

void sokoban_detect() {
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            map_cell &c = level.cells[x][y];
            c.seen_from = 255;
            c.was_lit = 1;
            map_background(x, y, 1);
            for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
                if (o->kind == BOULDER) {
                    map_object(o, 1);
                }
            }
        }
    }
    for (trap *t = ftrap; t; t = t->next) {
        t->seen = 1;
        map_trap(t, 1);
    }
}
