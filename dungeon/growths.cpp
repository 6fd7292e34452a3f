// The level changing by itself: herbs on lit floors multiply and spread, kelp multiplies in
// water, trees take root beside trees and drop ripe fruit, objects drift on the current, and
// lightning strikes from the clouds of the Plane of Air.
#include "dungeon/growths.h"

#include <algorithm>
#include <iterator>

#include "core/allmain.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/zap.h"
#include "society/shk.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// One call to dgn_growths is one round of slow change: it tries a tree seedling, then one herb
// drawn from the table, now and then a falling fruit, and last the drift of an object. Each step
// gets a random square through rndmappos and returns false when that square holds nothing to work
// on, so a round often changes little. The steps share nothing but the level's cells and object
// piles. catchup_dgn_growths runs the same rounds silently, while do_storms works apart from them.
struct herb_row {
    int kind;
    // Chooses the habitat: true sends the herb to grow_water_herbs, false to grow_herbs. Herbs of
    // one habitat don't count towards the crowding limit of the other.
    bool watery;
};
constexpr herb_row herb_info[] = {
    {SPRIG_OF_WOLFSBANE, false}, // 310
    {CLOVE_OF_GARLIC, false},    // 309
    {CARROT, false},             // 312
    {KELP_FROND, true},          // 307
};
// dgn_growths draws its row with rn2(4), so a table of another length needs that draw changed too.
static_assert(std::size(herb_info) == 4);

// One more of the herb, weighing what the pile now weighs.
void grow_one(object *herb) {
    herb->quantity++;
    herb->total_weight = uint32_t(weight(herb));
}

} // namespace

// A coordinate of -1 asks for a random one; any other value is pulled onto the map. x starts at 1
// because column 0 is not used, while y starts at 0.
void rndmappos(int *x, int *y) {
    *x = *x == -1 ? 1 + rn2(COLNO - 1) : std::clamp(*x, 1, COLNO - 1);
    *y = *y == -1 ? rn2(ROWNO) : std::clamp(*y, 0, ROWNO - 1);
}

// Adds up the different herbs of one habitat on the square, so two carrots and a clove of garlic
// count as 3. A square off the map counts 0.
int count_herbs_at(int x, int y, bool watery) {
    if (!isok(x, y)) {
        return 0;
    }
    int n = 0;
    for (const herb_row &h : herb_info) {
        if (h.watery == watery) {
            if (object *o = sobj_at(h.kind, x, y)) {
                n += o->quantity;
            }
        }
    }
    return n;
}

// Reads the cell directly, so callers must pass a square on the map. The limit covers all herbs of
// the habitat together: at 2 one more may grow, at 3 growth stops. Land herbs also need light;
// water herbs don't.
bool herb_can_grow_at(int x, int y, bool watery) {
    if (inside_shop(x, y)) {
        return false;
    }
    const map_cell &c = level.cells[x][y];
    if (watery) {
        return water_or_raised_bridge(c.terrain) && count_herbs_at(x, y, true) <= 2;
    }
    const bool open_door =
        c.terrain == TER_DOOR && (c.info == D_NODOOR || c.info == D_BROKEN || c.info == D_ISOPEN);
    return c.lit && (c.terrain == TER_CORRIDOR || c.terrain == TER_ROOM || open_door) &&
           count_herbs_at(x, y, false) <= 2;
}

// Kelp only thickens where it already lies; unlike grow_herbs, this never starts a pile on a
// neighbouring square.
bool grow_water_herbs(int kind, int x, int y) {
    rndmappos(&x, &y);
    object *herb = sobj_at(kind, x, y);
    if (!herb || !herb_can_grow_at(x, y, true)) {
        return false;
    }
    grow_one(herb);
    return true;
}

bool grow_herbs(int kind, int x, int y, bool show_message, bool update) {
    rndmappos(&x, &y);
    object *herb = sobj_at(kind, x, y);
    if (!herb || !herb_can_grow_at(x, y, false)) {
        return false;
    }
    // rn2(3) gives 0 to 2, so a single herb grows here two times in three and a pair one time in
    // three. Otherwise the herb tries to spread.
    if (herb->quantity <= rn2(3)) {
        grow_one(herb);
        return true;
    }
    // Starting at a random direction and wrapping round all eight keeps the spread from favouring
    // one side.
    const int start = rn2(8);
    for (int i = 0; i < 8; i++) {
        coord_xy step{};
        dtoxy(&step, (start + i) % 8);
        const int nx = x + step.x, ny = y + step.y;
        if (!isok(nx, ny) || !herb_can_grow_at(nx, ny, false)) {
            continue;
        }
        if (object *there = sobj_at(kind, nx, ny)) {
            // The same odds as for the parent pile; a neighbour that fails the roll is passed over
            // and the next direction is tried.
            if (there->quantity > rn2(3)) {
                continue;
            }
            grow_one(there);
            return true;
        }
        object *sprout = mksobj(kind, true, false);
        // A new patch is one herb whatever count mksobj gave it, and the weight has to be worked
        // out again after the count changes.
        sprout->quantity = 1;
        sprout->total_weight = uint32_t(weight(sprout));
        place_object(sprout, nx, ny);
        if (update) {
            newsym(nx, ny);
        }
        if (pos_in_sight(nx, ny) && show_message && flags.verbose) {
            Norep("あなたは急に%sが%sの上で成長していることに気づいた．",
                  kind == CLOVE_OF_GARLIC ? "にんにく" : an(xname(sprout)), surface(nx, ny));
        }
        return true;
    }
    return false;
}

// Moves the top object of the square one step in the given direction, if both squares are water
// and its weight is no more than force.
bool water_current(int x, int y, int direction, int force, bool show_message, bool update) {
    rndmappos(&x, &y);
    coord_xy step{};
    dtoxy(&step, direction);
    const int nx = x + step.x, ny = y + step.y;
    if (!isok(nx, ny) || !water_or_raised_bridge(terrain_at(x, y)) ||
        !water_or_raised_bridge(terrain_at(nx, ny))) {
        return false;
    }
    object *o = level.object_grid[x][y];
    if (!o || o->place != OBJ_FLOOR) {
        return false;
    }
    // A pile is split, so only a part of it can drift at one time. From here on, o is the part
    // splitobj returned.
    if (o->quantity > 1) {
        o = splitobj(o, o->quantity - 1);
    }
    if (int(o->total_weight) > force) {
        // Too heavy to move: the part split off is merged back into the pile it came from.
        stackobj(o);
        return false;
    }
    if (show_message && u_underwater()) {
        const bool from_seen = pos_in_sight(x, y), to_seen = pos_in_sight(nx, ny);
        // The wording depends on which ends of the move the hero sees: both, only the arrival, or
        // only the departure. With neither in sight there is no message.
        const char *ending = to_seen     ? (from_seen ? "いる" : "あなたに近づいてくる")
                             : from_seen ? "あなたから遠ざかっていく"
                                         : nullptr;
        if (ending) {
            Norep("%sは暗い水%s%s．", An(xname(o)), flags.verbose ? "の流れにのって" : "に浮いて",
                  ending);
        }
    }
    obj_extract_self(o);
    place_object(o, nx, ny);
    stackobj(o);
    if (update) {
        newsym(x, y);
        newsym(nx, ny);
    }
    return true;
}

// Drops one fruit beside a tree that is not yet marked TREE_LOOTED, on the first suitable square
// from a random direction.
bool drop_ripe_treefruit(int x, int y, bool show_message, bool update) {
    rndmappos(&x, &y);
    if (!tree_like(terrain_at(x, y)) || (level.cells[x][y].info & TREE_LOOTED) || !may_dig(x, y)) {
        return false;
    }
    const int start = rn2(8);
    for (int i = 0; i < 8; i++) {
        coord_xy step{};
        dtoxy(&step, (start + i) % 8);
        const int nx = x + step.x, ny = y + step.y;
        if (!isok(nx, ny)) {
            return false;
        }
        const int t = terrain_at(nx, ny);
        // Terrain up to TER_DOOR can't take the fruit, except water, which lies in that range and
        // is let through.
        if (t <= TER_DOOR && !water_or_raised_bridge(t)) {
            continue;
        }
        object *fruit = rnd_treefruit_at(nx, ny);
        if (!fruit) {
            continue;
        }
        fruit->quantity = 1;
        fruit->total_weight = uint32_t(weight(fruit));
        // The fruit is taken off whatever list holds it before place_object puts it down, since an
        // object may be on only one.
        obj_extract_self(fruit);
        if (show_message) {
            const bool seen = pos_in_sight(nx, ny), tree_seen = pos_in_sight(x, y);
            if (tree_seen || seen) {
                Norep("%sが%s%s落ちてきた．", seen ? An(xname(fruit)) : "何か",
                      tree_seen ? "木から" : "どこかから",
                      tree_seen && water_or_raised_bridge(t) ? "水の中に" : "");
            } else if (dist2(nx, ny, u.x, u.y) <= 8 && fruit->kind != EUCALYPTUS_LEAF) {
                // Heard only when neither tree nor landing square is in sight and the fruit falls
                // close by: a squared distance of 8 is two squares off diagonally. Eucalyptus
                // leaves fall without a sound.
                You_hear("%sという音を聞いた！",
                         water_or_raised_bridge(t) || t == TER_FOUNTAIN ? "ドプン" : "コトン");
            }
        }
        place_object(fruit, nx, ny);
        stackobj(fruit);
        // Five times in six this fruit is the tree's last; otherwise it may drop another in a
        // later round.
        if (rn2(6)) {
            level.cells[x][y].info |= TREE_LOOTED;
        }
        if (update) {
            newsym(nx, ny);
        }
        return true;
    }
    return false;
}

bool seed_tree(int x, int y) {
    rndmappos(&x, &y);
    if (!tree_like(terrain_at(x, y)) || !may_dig(x, y)) {
        return false;
    }
    const int d = rn2(8);
    coord_xy step{};
    dtoxy(&step, d);
    int tx = x + step.x, ty = y + step.y;
    // One time in three the seed goes a second step, straight on or turned one direction further.
    // From direction 7 the turn wraps to 0.
    if (!rn2(3)) {
        dtoxy(&step, (d + rn2(2)) % 8);
        tx += step.x;
        ty += step.y;
    }
    if (!isok(tx, ty)) {
        return false;
    }
    const map_cell &c = level.cells[tx][ty];
    monster *m = level.monster_grid[tx][ty];
    // The seedling needs a lit, empty floor or corridor square out of the hero's sight, so no tree
    // appears before his eyes. A buried monster doesn't prevent it.
    if (!c.lit || pos_in_sight(tx, ty) || inside_shop(tx, ty) ||
        (c.terrain != TER_CORRIDOR && c.terrain != TER_ROOM) || (tx == u.x && ty == u.y) ||
        (m && !m->buried) || t_at(tx, ty) || level.object_grid[tx][ty]) {
        return false;
    }
    // Counts the squares off the map or of terrain up to TER_DOOR in the 3 by 3 block around the
    // spot. Two are accepted, three refuse the tree, which keeps trees out of narrow places.
    int closed = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            closed += !isok(tx + dx, ty + dy) || terrain_at(tx + dx, ty + dy) <= TER_DOOR;
        }
    }
    if (closed > 2) {
        return false;
    }
    level.cells[tx][ty].terrain = TER_TREE;
    // Clears the mark so the new tree can bear fruit, whatever the info bits held for the old
    // floor.
    level.cells[tx][ty].info &= uint8_t(~TREE_LOOTED);
    // The tree now stops sight, so vision must be told once the terrain has changed.
    block_point(tx, ty);
    return true;
}

void dgn_growths(int showmsg, int update) {
    const herb_row &row = herb_info[rn2(4)];
    (void)seed_tree(-1, -1);
    if (row.watery) {
        (void)grow_water_herbs(row.kind, -1, -1);
    } else {
        (void)grow_herbs(row.kind, -1, -1, showmsg, update);
    }
    if (!rn2(30)) {
        (void)drop_ripe_treefruit(-1, -1, showmsg, update);
    }
    // On the water level the current carries weights up to 200, elsewhere up to 25.
    const int force = on_level(&u.level_now, &dungeon_topology.water_level) ? 200 : 25;
    (void)water_current(-1, -1, rn2(8), force, showmsg, update);
}

// Replays missed rounds with no messages or redrawing, at most 32767 of them to bound the work.
// Zero or a negative count does nothing.
void catchup_dgn_growths(int rounds) {
    if (rounds < 0) {
        return;
    }
    for (int i = std::min(rounds, 32767); i > 0; i--) {
        dgn_growths(0, 0);
    }
}

void do_storms() {
    if (!on_level(&u.level_now, &dungeon_topology.air_level) || rn2(8)) {
        return;
    }
    // Doubling n sets the number of bolts tried: a start of 20 gives 20 and 40, so two, while 33
    // or more gives one and 1 gives seven.
    for (int n = rnd(64); n <= 64; n *= 2) {
        int x = 0, y = 0;
        bool found = false;
        // The search for a cloud gives up after 99 squares, and that bolt is then skipped.
        for (int tries = 0; tries < 99 && !found; tries++) {
            x = rnd(COLNO - 1);
            y = rn2(ROWNO);
            found = terrain_at(x, y) == TER_CLOUD;
        }
        if (found) {
            const int dx = rn2(3) - 1, dy = rn2(3) - 1;
            // A bolt needs a direction; when both draws are 0, one time in nine, none is fired.
            if (dx || dy) {
                buzz(-15, 8, x, y, dx, dy);
            }
        }
    }
    // Runs once per storm, whether or not a bolt was fired. A hero inside a cloud is stunned for
    // three moves unless invulnerable; elsewhere he only hears thunder.
    if (terrain_at(u.x, u.y) == TER_CLOUD) {
        pline("ピカッ！！ゴロゴロゴロゴロ！！ドーン！");
        if (!u_invulnerable()) {
            stop_occupation();
            nomul(-3);
            nomovemsg = nullptr;
        }
    } else {
        You_hear("雷の音を聞いた．");
    }
}
