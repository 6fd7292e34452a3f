// Water, lava and ice, and drawbridges: raising, lowering and wrecking one decides the fate of
// whoever stands on its two squares.
#include "terrain/dbridge.h"
#include "core/cmd.h"

#include <cstdio>

#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "terrain/trap.h"

namespace {

bool is_span(int x, int y) {
    return isok(x, y) && IS_DRAWBRIDGE(level.cells[x][y].terrain);
}

// ---- the two occupants of a moving bridge

struct entity {
    // Shared by pointer with the level grid, so a slot must be refilled with set_entity after
    // anything that may move or kill its occupant.
    monster *emon;        // the monster there, or youmonst
    // For the hero this is the form from hero_form(), so species tests such as is_flyer also cover
    // a hero in another shape.
    const species *edata; // its form; null: the slot is empty
    int ex, ey;
};

// Slot 0 takes the span square and slot 1 the wall square. e_at searches these two slots rather
// than the monster grid, so do_entity notices another occupant just when its slot is filled.
entity occupants[2];

bool is_hero_entity(const entity *e) {
    return e->emon == &youmonst;
}

// Fills a slot from whatever stands on (x, y) now. The hero is tested first and wins over the
// grid. A buried monster counts as nobody. The coordinates are stored even for an empty slot, so
// emptiness must be read from edata.
void set_entity(int x, int y, entity *e) {
    e->ex = x;
    e->ey = y;
    if (x == u.x && y == u.y) {
        e->emon = &youmonst;
        e->edata = hero_form();
        return;
    }
    monster *m = level.monster_grid[x][y];
    if (!m || m->buried) {
        e->emon = nullptr;
        e->edata = nullptr;
        return;
    }
    e->emon = m;
    // A long worm occupies several squares through one monster record. Where the record's own
    // position differs from the square asked about, a tail segment stands there and gets the
    // tail's species.
    e->edata = m->worm_number && (m->x != x || m->y != y) ? &mons[PM_LONG_WORM_TAIL] : m->form;
}

entity *e_at(int x, int y) {
    for (entity &e : occupants) {
        if (e.edata && e.ex == x && e.ey == y) {
            return &e;
        }
    }
    return nullptr;
}

bool e_inview(const entity *e) {
    if (is_hero_entity(e)) {
        return true;
    }
    if (e->emon->worm_number) {
        return worm_known(e->emon);
    }
    return can_see_monster(e->emon);
}

const char *e_nam(entity *e) {
    return is_hero_entity(e) ? "あなた" : mon_nam(e->emon);
}

char wholebuf[MONNAM_BUFSZ];

// Copies the name into one static buffer, so a second call overwrites the first result. Use it at
// most once per message.
const char *E_phrase(entity *e) {
    std::snprintf(wholebuf, sizeof wholebuf, "%s", is_hero_entity(e) ? "あなた" : Monnam(e->emon));
    return wholebuf;
}

// Asks whether the occupant could live on a square given its terrain now. Callers change the map
// first, then ask. Ghosts pass at once; after that water, lava and the closed portcullis are
// tested in turn, and other ground is harmless.
bool e_survives_at(entity *e, int x, int y) {
    const species *p = e->edata;
    if (p->mlet == S_GHOST) {
        return true;
    }
    if (is_pool(x, y)) {
        if (is_hero_entity(e)) {
            return (hero_water_walking() && !Is_waterlevel(&u.level_now)) || hero_amphibious() ||
                   hero_swimming() || hero_flying() || hero_levitating();
        }
        return is_swimmer(p) || is_flyer(p) || p->mlet == S_EYE;
    }
    if (is_lava(x, y)) {
        if (is_hero_entity(e) && (hero_levitating() || hero_flying())) {
            return true;
        }
        // A hero who neither levitates nor flies falls through to this species test, so one in the
        // form of a salamander still survives.
        return p == &mons[PM_FIRE_ELEMENTAL] || p == &mons[PM_SALAMANDER] || is_flyer(p);
    }
    if (is_db_wall(x, y)) {
        return is_hero_entity(e) ? hero_passes_walls() : passes_walls(p);
    }
    return true;
}

bool automiss(entity *e) {
    if (e->edata->mlet == S_GHOST) {
        return true;
    }
    return is_hero_entity(e) ? hero_passes_walls() : passes_walls(e->edata);
}

// Rolls whether the falling bridge or portcullis misses. The tally is 5 for a flyer able to act, 3
// for a floater, 2 for someone in water when chunks fall, otherwise 0. If rnd(8) rolls 1 to 8, a 5
// gives five chances in eight.
bool e_missed(entity *e, bool chunks) {
    if (automiss(e)) {
        return true;
    }
    const bool acts =
        is_hero_entity(e) ? !u_has(prop::sleepy) : e->emon->can_move && !e->emon->asleep;
    int misses;
    if ((is_flyer(e->edata) || (is_hero_entity(e) && hero_flying())) && acts) {
        misses = 5;
    } else if (e->edata->mlet == S_EYE || (is_hero_entity(e) && hero_levitating())) {
        misses = 3;
    } else if (chunks && is_pool(e->ex, e->ey)) {
        misses = 2;
    } else {
        misses = 0;
    }
    // There is little room under a portcullis: an alert flyer drops from 5 to 2, and a floater
    // from 3 to 0.
    if (is_db_wall(e->ex, e->ey)) {
        misses -= 3;
    }
    return misses >= rnd(8);
}

// Rolls whether the occupant leaps clear. Sleepers, a fumbling hero, immobile monsters and long
// worms fail without a roll. Confusion replaces the base of 4 with 2, stunning takes 3 and the
// portcullis 2, so a merely confused jumper at the portcullis ends at 0.
bool e_jumps(entity *e) {
    if (is_hero_entity(e)) {
        if (u_has(prop::sleepy) || hero_fumbling()) {
            return false;
        }
    } else {
        monster *m = e->emon;
        if (!m->can_move || m->asleep || !e->edata->mmove || m->worm_number ||
            m->species_number == PM_LONG_WORM) {
            return false;
        }
    }
    int tmp = 4;
    if (is_hero_entity(e) ? hero_confused() : e->emon->confused) {
        tmp = 2;
    }
    if (is_hero_entity(e) ? hero_stunned() : e->emon->stunned) {
        tmp -= 3;
    }
    if (is_db_wall(e->ex, e->ey)) {
        tmp -= 2;
    }
    return tmp >= rnd(10);
}

// Kills the occupant, or puts the hero through the matching death. In dest, bit 1 asks for a
// message and bit 2 selects DAMAGE_DIGESTION when monsters are moving; callers pass 3 for a seen
// death and 2 for an unseen one. For a monster the slot is empty afterwards.
void e_died(entity *e, int dest, int how) {
    if (is_hero_entity(e)) {
        if (how == DROWNING) {
            killer = nullptr;
            (void)drown();
        } else if (how == BURNING) {
            killer = nullptr;
            (void)lava_effects();
        } else {
            if (!killer) {
                killer_format = KILLED_BY_AN;
                killer = "降りてきた跳ね橋で";
            }
            done(how);
            // done() can return with the hero still in play. If the square beneath him would kill
            // him again, he is moved to a nearby one that suits his form.
            if (!e_survives_at(e, e->ex, e->ey)) {
                map_pos xy;
                if (enexto(&xy, e->ex, e->ey, youmonst.form)) {
                    pline("%s力があなたを遠くに運んだ．．．",
                          hero_hallucinating() ? "ありきたりな" : "奇妙な");
                    teleds(xy.x, xy.y, false);
                }
            }
        }
        // Any of the three deaths may have left the hero elsewhere, so the slot is brought back in
        // line with his real position.
        e->ex = u.x;
        e->ey = u.y;
        return;
    }
    killer = nullptr;
    monster *m = e->emon;
    if (flags.monsters_moving) {
        monkilled(m, (dest & 1) ? "" : nullptr, (dest & 2) ? DAMAGE_DIGESTION : DAMAGE_PHYSICAL);
    } else {
        xkilled(m, dest);
    }
    // A long worm can lie across both squares and fill both slots. Clearing each slot that points
    // at it keeps the second pass from touching a dead monster.
    for (entity &other : occupants) {
        if (other.emon == m) {
            other.edata = nullptr;
        }
    }
    e->edata = nullptr;
}

// Settles one occupant's fate after the terrain has changed. It is missed, crushed or made to
// jump, then perhaps shifted to the bridge's other square, and finally judged by the ground where
// it ends up. It may call itself for the other occupant. An empty slot returns at once.
void do_entity(entity *e) {
    if (!e->edata) {
        return;
    }
    bool inview = e_inview(e);
    const int oldx = e->ex, oldy = e->ey;
    const bool at_portcullis = is_db_wall(oldx, oldy);
    const int old_terrain = level.cells[oldx][oldy].terrain;
    if (automiss(e) && e_survives_at(e, oldx, oldy)) {
        if (inview && (at_portcullis || IS_DRAWBRIDGE(old_terrain))) {
            pline_The("%sは%sを通り抜けた！", at_portcullis ? "落し格子" : "跳ね橋", e_nam(e));
        }
        if (is_hero_entity(e)) {
            spoteffects(false);
        }
        return;
    }
    bool must_jump = false, relocates = false;
    if (e_missed(e, false)) {
        if (at_portcullis) {
            pline_The("落し格子は%sに命中しなかった！", e_nam(e));
        }
        // Being missed is not enough: the square must also be survivable in its new state. If not,
        // someone at the portcullis has to jump, while someone on the span is carried across.
        if (e_survives_at(e, oldx, oldy)) {
            return;
        }
        if (at_portcullis) {
            must_jump = true;
        } else {
            relocates = true;
        }
    } else {
        // The terrain already shows the new state, so a lowered span here means the bridge has
        // just come down on this occupant, and a failed miss roll kills outright.
        if (old_terrain == TER_LOWERED_DRAWBRIDGE) {
            pline("%sは跳ね橋の下敷になった．", E_phrase(e));
            e_died(e, inview ? 3 : 2, CRUSHING);
            return;
        }
        must_jump = true;
    }
    if (must_jump) {
        if (at_portcullis) {
            if (e_jumps(e)) {
                relocates = true;
            } else {
                if (inview) {
                    pline("%sは落ちてきた落し格子に潰された！", E_phrase(e));
                } else if (flags.sound) {
                    You_hear("何かが潰れる音を聞いた．");
                }
                e_died(e, inview ? 3 : 2, CRUSHING);
                return;
            }
        } else {
            // The sense is reversed from the portcullis case. On the span, a successful jump means
            // getting off the rising bridge and staying over this square, to be judged by what
            // lies below; a failed one means being carried to the wall square.
            relocates = !e_jumps(e);
        }
    }
    // Picks the other square of the pair. From the wall, find_drawbridge moves the coordinates to
    // the span. From the span it leaves them unchanged, and get_wall_for_db then supplies the
    // wall.
    int newx = oldx, newy = oldy;
    (void)find_drawbridge(&newx, &newy);
    if (newx == oldx && newy == oldy) {
        get_wall_for_db(&newx, &newy);
    }
    if (relocates && e_at(newx, newy)) {
        entity *other = e_at(newx, newy);
        if (e_survives_at(other, newx, newy) && automiss(other)) {
            relocates = false;
        } else {
            // The blocker's fate is settled first so that its square may come free. That nested
            // call may in turn want this occupant's square and deal with it there, so if this slot
            // no longer matches the old square, the work is already done.
            while ((other = e_at(newx, newy)) != nullptr && other != e) {
                do_entity(other);
            }
            if (e_at(oldx, oldy) != e) {
                return;
            }
        }
    }
    if (relocates && !e_at(newx, newy)) {
        if (is_hero_entity(e)) {
            // carried over to the square next to him: a punished hero drags ball and chain after
            // him as on a step, never left out of the chain's reach
            bc_put put = bc_plan_put(newx, newy, true);
            // The plan was made while u still held the old square, and the ball and chain are laid
            // once u.x and u.y are new. Keep this order.
            bc_move_for_put(put, newx, newy);
            u.x = static_cast<int8_t>(newx);
            u.y = static_cast<int8_t>(newy);
            bc_lay_after_put(put);
        } else {
            // The old grid square is cleared just when it still points at this monster, so that
            // nobody else standing there is wiped from the map.
            if (level.monster_grid[oldx][oldy] == e->emon) {
                level.monster_grid[oldx][oldy] = nullptr;
            }
            place_monster(e->emon, newx, newy);
            update_monster_region(e->emon);
        }
        e->ex = newx;
        e->ey = newy;
        inview = e_inview(e);
    }
    if (is_db_wall(e->ex, e->ey)) {
        if (inview) {
            if (is_hero_entity(e)) {
                You("閉まりかけの落し格子をころぶようにすり抜けた！");
                if (automiss(e)) {
                    You("通り抜けた！");
                } else {
                    pline_The("跳ね橋は閉じた．．．");
                }
            } else {
                pline("%sは跳ね橋の裏に移動した．", E_phrase(e));
            }
        }
        // Ending up at a closed portcullis is fatal to whoever cannot pass through walls. This is
        // how someone who failed to jump off a rising span dies.
        if (!e_survives_at(e, e->ex, e->ey)) {
            killer_format = KILLED_BY_AN;
            killer = "閉じていく跳ね橋に狭まれて";
            e_died(e, 0, CRUSHING);
        }
        return;
    }
    const bool pool = is_pool(e->ex, e->ey);
    const bool lava = is_lava(e->ex, e->ey);
    if (pool && !inview && flags.sound) {
        You_hear("パシャパシャという音を聞いた．");
    }
    if (e_survives_at(e, e->ex, e->ey)) {
        if (inview && !is_flyer(e->edata) && e->edata->mlet != S_EYE) {
            pline("%sは橋から落ちた．", E_phrase(e));
        }
        return;
    }
    if ((pool || lava) && inview && !is_hero_entity(e)) {
        if (hero_hallucinating()) {
            pline("%sは%sを飲み，消えた．", E_phrase(e), lava ? "溶岩" : "堀");
        } else {
            pline("%sは%sの中に落ちた．", E_phrase(e), lava ? "溶岩" : "堀");
        }
    }
    // For the hero this text lasts just for the crushing case, because e_died clears killer before
    // drowning or burning.
    killer_format = KILLED_BY;
    killer = "跳ね橋から落ちて";
    e_died(e, inview ? 3 : 2, pool ? DROWNING : lava ? BURNING : CRUSHING);
}

// Both squares' occupants meet the moving bridge, the span's first.
void move_occupants(int x, int y, int x2, int y2) {
    set_entity(x, y, &occupants[0]);
    set_entity(x2, y2, &occupants[1]);
    do_entity(&occupants[0]);
    set_entity(x2, y2, &occupants[1]);
    do_entity(&occupants[1]);
}

void delete_trap_at(int x, int y) {
    if (trap *t = t_at(x, y)) {
        deltrap(t);
    }
}

bool hero_sees(int x, int y) {
    return pos_in_sight(x, y);
}

} // namespace

// ---- terrain predicates ----------------------------------------------------------------------

bool is_ice(int x, int y) {
    if (!isok(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    // A bridge square's terrain names the bridge, not the ground below it, so ice under one has to
    // be looked up separately.
    return c.terrain == TER_ICE || underside(c) == DB_ICE;
}

// ---- drawbridge geometry ---------------------------------------------------------------------

int is_drawbridge_wall(int x, int y) {
    // Returns the direction from the span to this wall square, or -1 when no bridge belongs to it.
    // Both terrains are accepted because the portcullis square is a door while the bridge is down.
    if (!isok(x, y)) {
        return -1;
    }
    int t = level.cells[x][y].terrain;
    if (t != TER_DOOR && t != TER_DRAWBRIDGE_WALL) {
        return -1;
    }
    // the span beside the wall square whose direction points back at it
    const struct {
        int dx, dy, dir;
    } tries[] = {{1, 0, DB_WEST}, {-1, 0, DB_EAST}, {0, -1, DB_SOUTH}, {0, 1, DB_NORTH}};
    for (const auto &t2 : tries) {
        int sx = x + t2.dx, sy = y + t2.dy;
        // Adjacency alone is not enough, as the span must point here. For a wall at (10,5), a span
        // at (11,5) counts if its direction is DB_WEST.
        if (is_span(sx, sy) && (level.cells[sx][sy].info & DB_DIR) == t2.dir) {
            return t2.dir;
        }
    }
    return -1;
}

bool is_db_wall(int x, int y) {
    return isok(x, y) && level.cells[x][y].terrain == TER_DRAWBRIDGE_WALL;
}

// Turns either square of a bridge into its span square, in place. On false the coordinates are
// unchanged. The step runs against the stored direction: a wall at (10,5) with DB_NORTH leads to
// the span at (10,6).
bool find_drawbridge(int *x, int *y) {
    if (is_span(*x, *y)) {
        return true;
    }
    switch (is_drawbridge_wall(*x, *y)) {
    case DB_NORTH:
        (*y)++;
        return true;
    case DB_SOUTH:
        (*y)--;
        return true;
    case DB_EAST:
        (*x)--;
        return true;
    case DB_WEST:
        (*x)++;
        return true;
    default:
        return false;
    }
}

// The inverse of find_drawbridge. The coordinates must be those of the span, since the direction
// is read from that square's info and nothing here checks it.
void get_wall_for_db(int *x, int *y) {
    switch (level.cells[*x][*y].info & DB_DIR) {
    case DB_NORTH:
        (*y)--;
        break;
    case DB_SOUTH:
        (*y)++;
        break;
    case DB_EAST:
        (*x)++;
        break;
    default:
        (*x)--;
        break;
    }
}

bool create_drawbridge(int x, int y, int dir, bool open) {
    int wx = x, wy = y;
    switch (dir) {
    case DB_NORTH:
        wy--;
        break;
    case DB_SOUTH:
        wy++;
        break;
    case DB_EAST:
        wx++;
        break;
    default:
        if (dir != DB_WEST) {
            impossible("bad direction in create_drawbridge");
            dir = DB_WEST;
        }
        wx--;
        break;
    }
    // The map is untouched on failure. The portcullis square must be an existing wall, and bounds
    // are tested before the grid is indexed.
    if (!isok(wx, wy) || !isok(x, y) || !IS_WALL(level.cells[wx][wy].terrain)) {
        return false;
    }
    map_cell &span = level.cells[x][y];
    map_cell &wall = level.cells[wx][wy];
    // Read before the span's terrain is overwritten. Anything but lava is recorded as moat.
    const int under = span.terrain == TER_LAVA ? DB_LAVA : DB_MOAT;
    if (open) {
        span.terrain = TER_LOWERED_DRAWBRIDGE;
        wall.terrain = TER_DOOR;
        wall.info = D_NODOOR;
    } else {
        span.terrain = TER_RAISED_DRAWBRIDGE;
        wall.terrain = TER_DRAWBRIDGE_WALL;
        wall.info = WALL_UNDIGGABLE;
    }
    span.horizontal = dir == DB_EAST || dir == DB_WEST;
    wall.horizontal = dir == DB_NORTH || dir == DB_SOUTH;
    // One byte holds both the direction and the ground below; is_drawbridge_wall, get_wall_for_db
    // and destroy_drawbridge mask out their part.
    span.info = static_cast<uint8_t>(dir | under);
    return true;
}

// ---- moving and wrecking a drawbridge --------------------------------------------------------

void open_drawbridge(int x, int y) {
    // Opening a bridge that is already down does nothing, and neither does passing the wall square
    // instead of the span.
    if (!isok(x, y) || level.cells[x][y].terrain != TER_RAISED_DRAWBRIDGE) {
        return;
    }
    int x2 = x, y2 = y;
    get_wall_for_db(&x2, &y2);
    if (hero_sees(x, y) || hero_sees(x2, y2)) {
        You("跳ね橋が開%sくのが見えた！",
            dist2(x2, y2, u.x, u.y) < dist2(x, y, u.x, u.y) ? "いてゆ" : "");
    }
    level.cells[x][y].terrain = TER_LOWERED_DRAWBRIDGE;
    level.cells[x2][y2].terrain = TER_DOOR;
    level.cells[x2][y2].info = D_NODOOR;
    // Both squares must have their new terrain by now, because do_entity reads it to tell a
    // falling bridge from a rising one. Traps and objects are cleared after the occupants are
    // settled.
    move_occupants(x, y, x2, y2);
    (void)revive_nasty(x, y, nullptr);
    // Whatever lies under the descending span is destroyed, after revive_nasty has had its turn at
    // it. Objects on the wall square stay, unlike in close_drawbridge.
    delallobj(x, y);
    delete_trap_at(x, y);
    delete_trap_at(x2, y2);
    newsym(x, y);
    newsym(x2, y2);
    unblock_point(x2, y2);
    if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
        u.events |= EVENT_OPENED_DRAWBRIDGE;
    }
}

void close_drawbridge(int x, int y) {
    if (!isok(x, y) || level.cells[x][y].terrain != TER_LOWERED_DRAWBRIDGE) {
        return;
    }
    int x2 = x, y2 = y;
    get_wall_for_db(&x2, &y2);
    if (hero_sees(x, y) || hero_sees(x2, y2)) {
        bool coming = ((u.x == x || u.y == y) && !u_underwater()) ||
                      dist2(x2, y2, u.x, u.y) < dist2(x, y, u.x, u.y);
        You("跳ね橋が閉じ%sのが見えた！", coming ? "てゆく" : "る");
    }
    const int dir = level.cells[x][y].info & DB_DIR;
    level.cells[x][y].terrain = TER_RAISED_DRAWBRIDGE;
    map_cell &wall = level.cells[x2][y2];
    wall.terrain = TER_DRAWBRIDGE_WALL;
    wall.horizontal = dir == DB_NORTH || dir == DB_SOUTH;
    wall.info = WALL_UNDIGGABLE;
    // As in open_drawbridge, the new terrain comes first, so the portcullis already stands when
    // its occupant is judged.
    move_occupants(x, y, x2, y2);
    // Tested before delallobj empties the square; later there would be nothing left to clatter.
    if (level.object_grid[x][y] && flags.sound) {
        You_hear("ガシャン，ガランという音を聞いた．");
    }
    (void)revive_nasty(x, y, nullptr);
    (void)revive_nasty(x2, y2, nullptr);
    delallobj(x, y);
    delallobj(x2, y2);
    delete_trap_at(x, y);
    delete_trap_at(x2, y2);
    newsym(x, y);
    newsym(x2, y2);
    block_point(x2, y2);
}

void destroy_drawbridge(int x, int y) {
    if (!is_span(x, y)) {
        return;
    }
    map_cell &span = level.cells[x][y];
    int x2 = x, y2 = y;
    // The wall position and the ground below both come from span.info, which is overwritten
    // further down, so they are saved here first.
    get_wall_for_db(&x2, &y2);
    const int under = span.info & DB_UNDER;
    const bool was_raised = span.terrain == TER_RAISED_DRAWBRIDGE;
    if (under == DB_ICE || under == DB_FLOOR) {
        if (hero_sees(x, y)) {
            pline_The("跳ね橋はこなごなになった！");
        } else {
            You_hear("大きなガシャーンという音を聞いた！");
        }
        if (under == DB_ICE) {
            span.terrain = TER_ICE;
            span.info = 16; // an iced moat
        } else {
            span.terrain = TER_ROOM;
            span.info = 0;
        }
    } else {
        const bool lava = under == DB_LAVA;
        const char *word = lava ? "溶岩" : "堀";
        if (was_raised) {
            if (hero_sees(x2, y2)) {
                pline_The("跳ね橋の落し格子が%sに落ちた！", word);
            } else if (flags.sound) {
                You_hear("大きなバッシャーンという音を聞いた！");
            }
        } else if (hero_sees(x, y)) {
            pline_The("跳ね橋は%sにくずれ落ちた！", word);
        } else if (flags.sound) {
            You_hear("大きなバッシャーンという音を聞いた！");
        }
        span.terrain = lava ? TER_LAVA : TER_MOAT;
        span.info = 0;
        // The terrain is already water or lava when the boulder is dropped in again. It goes back
        // on the square if flooreffects returns false.
        if (object *boulder = sobj_at(BOULDER, x, y)) {
            obj_extract_self(boulder);
            if (!flooreffects(boulder, x, y, "落ちる")) {
                place_object(boulder, x, y);
            }
        }
    }
    wake_nearto(x, y, 500);
    map_cell &wall = level.cells[x2][y2];
    wall.terrain = TER_DOOR;
    wall.info = D_NODOOR;
    delete_trap_at(x, y);
    delete_trap_at(x2, y2);
    newsym(x, y);
    newsym(x2, y2);
    // The square is now a doorway, but something on it may still block sight, so the view is
    // opened after asking does_block.
    if (!does_block(x2, y2, &wall)) {
        unblock_point(x2, y2);
    }
    if (on_level(&u.level_now, &dungeon_topology.castle_level)) {
        u.events |= EVENT_OPENED_DRAWBRIDGE;
    }
    // The wall occupant goes first here, and gets no roll: all but ghosts and those who pass
    // through walls are killed by the debris.
    set_entity(x2, y2, &occupants[1]);
    entity *wall_e = &occupants[1];
    if (wall_e->edata && !automiss(wall_e)) {
        bool inview = e_inview(wall_e);
        if (inview) {
            pline("%sは飛び散った瓦礫の破片を浴びた．", E_phrase(wall_e));
        }
        killer_format = KILLED_BY_AN;
        killer = "跳ね橋の爆発で";
        e_died(wall_e, inview ? 3 : 2, CRUSHING);
    }
    // Filled after the wall victim is dealt with, so the slot reflects who is on the span at that
    // point.
    set_entity(x, y, &occupants[0]);
    entity *span_e = &occupants[0];
    if (span_e->edata && !e_missed(span_e, true)) {
        bool inview = e_inview(span_e);
        if (inview) {
            if (is_hero_entity(span_e) || !hero_hallucinating()) {
                pline("大きな鉄の塊が%sに命中した！", e_nam(span_e));
            } else {
                pline("%sは重金属に埋もれた！", E_phrase(span_e));
            }
        } else if (flags.sound && !is_hero_entity(span_e) && !is_pool(x, y)) {
            You_hear("ガランという音を聞いた．");
        }
        killer_format = KILLED_BY_AN;
        killer = "バラバラになった跳ね橋で";
        e_died(span_e, inview ? 3 : 2, CRUSHING);
        // A monster's slot was emptied by e_died, so do_entity returns at once for it. A hero
        // still in play goes on to be judged by do_entity.
        if (level.cells[x][y].terrain == TER_MOAT) {
            do_entity(span_e);
        }
    }
}
