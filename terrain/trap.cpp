// The traps of the current level: making, finding, retyping and removing them, and what they do
// to the hero and to the monsters that meet them.
#include "terrain/trap.h"
#include "core/cmd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/explode.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/quest.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"

#include "core/attrib.h"
#include "core/hero.h"
#include "display/display.h"
#include "display/pline.h"

trap *ftrap;

const char *const set_you[2] = {"", "あなたの仕掛けた"};
const char *const web_you[2] = {"", "あなたが張った"};
const char *const dig_you[2] = {"", "あなたが掘った"};

namespace {

// Body parts asked of body_part and mbodypart.
enum { ARM = 0, FINGER = 3, FOOT = 5, HAND = 6, HEAD = 8, LEG = 9, SPINE = 12 };

bool floor_kind(int kind) {
    switch (kind) {
    case SQKY_BOARD:
    case BEAR_TRAP:
    case LANDMINE:
    case FIRE_TRAP:
    case PIT:
    case SPIKED_PIT:
    case HOLE:
    case TRAPDOOR:
    case TELEP_TRAP:
    case LEVEL_TELEP:
    case WEB:
    case MAGIC_TRAP:
    case ANTI_MAGIC:
        return true;
    default:
        return false;
    }
}

bool is_pit_kind(int kind) {
    return kind == PIT || kind == SPIKED_PIT;
}

bool is_hole_kind(int kind) {
    return kind == HOLE || kind == TRAPDOOR;
}

// A new missile of the kind for a trap: one, unpoisoned.
object *trap_missile(int otyp) {
    object *otmp = mksobj(otyp, true, false);
    otmp->quantity = 1;
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    otmp->trapped = 0;
    return otmp;
}

// Webs tear for these, whatever their strength.
bool tears_webs(const species *ptr) {
    static const int tearers[] = {PM_JABBERWOCK,  PM_TITANOTHERE, PM_BALUCHITHERIUM, PM_MASTODON,
                                  PM_PURPLE_WORM, PM_IRON_GOLEM,  PM_BALROG,         PM_KRAKEN};
    for (int pm : tearers) {
        if (ptr == &mons[pm]) {
            return true;
        }
    }
    return false;
}

// Amorphous, whirly (vortex or air elemental) or unsolid: a web or a bear trap passes through.
bool slips_through(const species *ptr) {
    return amorphous(ptr) || ptr->mlet == S_VORTEX || ptr == &mons[PM_AIR_ELEMENTAL] ||
           (ptr->flags1 & BODY_UNSOLID);
}

// Acidic, or a gelatinous cube or fire elemental: such a body destroys a web it meets.
bool destroys_webs(const species *ptr) {
    return (ptr->flags1 & BODY_ACIDIC) || ptr == &mons[PM_GELATINOUS_CUBE] ||
           ptr == &mons[PM_FIRE_ELEMENTAL];
}

bool long_worm_over_five(monster *mon) {
    return mon->species_number == PM_LONG_WORM && mon->worm_number && count_wsegs(mon) > 5;
}

bool recursive_mine = false;

} // namespace

// ---- names and the hero's conditions ---------------------------------------------------------

bool webmaker(const species *ptr) {
    static const int spinners[] = {PM_CAVE_SPIDER,       PM_RECLUSE_SPIDER, PM_PHASE_SPIDER,
                                   PM_WERESPIDER_ANIMAL, PM_BARKING_SPIDER, PM_GIANT_SPIDER};
    for (int pm : spinners) {
        if (ptr == &mons[pm]) {
            return true;
        }
    }
    return false;
}

const char *trap_name(int kind) {
    if (kind < 1 || kind >= TRAPNUM) {
        return "strange trap";
    }
    return defsyms[trap_to_defsym(kind)].explanation;
}

const char *trap_jname(int kind) {
    return jtrns_obj('^', trap_name(kind));
}

bool um_dist(int x, int y, int n) {
    return std::abs(u.x - x) > n || std::abs(u.y - y) > n;
}

// ---- traps on the level ----------------------------------------------------------------------

trap *t_at(int x, int y) {
    for (trap *t = ftrap; t; t = t->next) {
        if (t->tx == x && t->ty == y) {
            return t;
        }
    }
    return nullptr;
}

bool isclearpath(int *x, int *y, int dist, int dx, int dy) {
    int cx = *x, cy = *y;
    while (dist-- > 0) {
        cx += dx;
        cy += dy;
        if (!isok(cx, cy) || IS_ROCK(level.cells[cx][cy].terrain) || closed_door(cx, cy)) {
            return false;
        }
    }
    *x = cx;
    *y = cy;
    return true;
}

namespace {

// The two ends a rolling boulder trap's boulder runs between; a boulder waits at the first.
void mkroll_launch(trap *t, int x, int y) {
    int distance = 4 + rn2(5);
    int dir = rn2(8);
    int tries = 0;
    bool found = false;
    int cx = x, cy = y, ox = x, oy = y;
    while (distance >= 2) {
        const int dx = xdir[dir], dy = ydir[dir];
        cx = x;
        cy = y;
        ox = x;
        oy = y;
        if (!is_pool(x + distance * dx, y + distance * dy) &&
            isclearpath(&cx, &cy, distance, dx, dy) && isclearpath(&ox, &oy, distance, -dx, -dy)) {
            found = true;
            break;
        }
        dir = (dir + 1) & 7;
        if (++tries % 8 == 0) {
            distance--;
        }
    }
    if (found) {
        object *boulder = mksobj(BOULDER, true, false);
        boulder->quantity = 1;
        boulder->total_weight = static_cast<uint32_t>(weight(boulder));
        place_object(boulder, cx, cy);
        stackobj(boulder);
    } else {
        cx = ox = x;
        cy = oy = y;
    }
    t->launch_x = static_cast<int8_t>(cx);
    t->launch_y = static_cast<int8_t>(cy);
    t->launch2_x = static_cast<int8_t>(ox);
    t->launch2_y = static_cast<int8_t>(oy);
    newsym(cx, cy);
}

// A pit, hole or trap door opens the square: shop damage, the door gone, the floor made plain.
void open_the_floor(int x, int y, int kind) {
    map_cell &cell = level.cells[x][y];
    int ter = cell.terrain;
    bool edge = IS_DOOR(ter) || IS_WALL(ter);
    if (*in_rooms(x, y, RM_SHOP_BASE) && (is_hole_kind(kind) || edge)) {
        add_damage(x, y, edge && !flags.monsters_moving ? 200 : 0);
    }
    cell.info = 0;
    if (IS_ROOM(ter)) {
        cell.terrain = TER_ROOM;
    } else if (ter == TER_STONE || ter == TER_SECRET_CORRIDOR) {
        cell.terrain = TER_CORRIDOR;
    } else if (IS_WALL(ter) || ter == TER_SECRET_DOOR) {
        cell.terrain = level.flags.maze_level  ? TER_ROOM
                       : level.flags.cavernous ? TER_CORRIDOR
                                               : TER_DOOR;
    }
    // a door or wall opened into the floor stops blocking sight
    unblock_point(x, y);
    unearth_objs(x, y);
}

// A statue of a random species with what such a monster would carry inside it.
void make_statue_trap_statue(int x, int y) {
    object *statue = mkcorpstat(STATUE, nullptr, rndmonnum(), x, y, false);
    if (!statue) {
        return;
    }
    monster *mon =
        makemon(&mons[statue->species], 0, 0, creation_flag::no_wait | creation_flag::no_tally);
    if (!mon) {
        return;
    }
    while (object *o = mon->inventory) {
        obj_extract_self(o);
        o->worn_mask = 0;
        (void)add_to_container(statue, o);
    }
    statue->total_weight = static_cast<uint32_t>(weight(statue));
    mon->wielded = nullptr;
    mon->worn_mask = 0;
    mongone(mon);
}

} // namespace

trap *maketrap(int x, int y, int kind) {
    trap *t = t_at(x, y);
    bool fresh = t == nullptr;
    if (t) {
        if (t->kind == MAGIC_PORTAL) {
            return nullptr;
        }
        if (u.trap_time && u.x == x && u.y == y) {
            bool keeps = (u.trap_kind == TT_BEARTRAP && kind == BEAR_TRAP) ||
                         (u.trap_kind == TT_WEB && kind == WEB) ||
                         (u.trap_kind == TT_PIT && is_pit_kind(kind));
            if (!keeps &&
                (u.trap_kind == TT_BEARTRAP || u.trap_kind == TT_WEB || u.trap_kind == TT_PIT)) {
                u.trap_time = 0;
            }
        }
    } else {
        t = new trap{};
        t->tx = static_cast<int8_t>(x);
        t->ty = static_cast<int8_t>(y);
        t->launch_x = t->launch_y = -1;
        t->launch2_x = t->launch2_y = -1;
    }
    t->kind = static_cast<uint8_t>(kind);
    switch (kind) {
    case ROLLING_BOULDER_TRAP:
        mkroll_launch(t, x, y);
        break;
    case PIT:
    case SPIKED_PIT:
    case HOLE:
    case TRAPDOOR:
        open_the_floor(x, y, kind);
        break;
    case STATUE_TRAP:
        make_statue_trap_statue(x, y);
        break;
    default:
        break;
    }
    t->seen = kind == HOLE;
    t->once = 0;
    t->made_by_hero = 0;
    t->dst.dnum = t->dst.dlevel = -1;
    if (fresh) {
        t->next = ftrap;
        ftrap = t;
    }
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
    impossible("deltrap: trap not on the list");
}

int delfloortrap(trap *t) {
    if (!t || !floor_kind(t->kind)) {
        return 0;
    }
    if (t->tx == u.x && t->ty == u.y) {
        u.trap_time = 0;
        u.trap_kind = 0;
    } else if (monster *mon = m_at(t->tx, t->ty)) {
        mon->trapped = 0;
    }
    deltrap(t);
    return 1;
}

void seetrap(trap *t) {
    if (!t->seen) {
        t->seen = 1;
        newsym(t->tx, t->ty);
    }
}

void cnv_trap_obj(int otyp, int count, trap *t) {
    object *otmp = mksobj(otyp, true, false);
    if (!otmp) {
        deltrap(t);
        return;
    }
    otmp->quantity = count;
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    if (otyp != DART) {
        otmp->trapped = 0; // only a dart trap's darts may be poisoned
    }
    int x = t->tx, y = t->ty;
    place_object(otmp, x, y);
    if (t->made_by_hero && costly_spot(x, y)) {
        sellobj(otmp, x, y);
    }
    stackobj(otmp);
    newsym(x, y);
    deltrap(t);
}

void fill_pit(int x, int y) {
    trap *t = t_at(x, y);
    if (!t || !is_pit_kind(t->kind)) {
        return;
    }
    if (object *boulder = sobj_at(BOULDER, x, y)) {
        obj_extract_self(boulder);
        (void)flooreffects(boulder, x, y, "はまる");
    }
}

void blow_up_landmine(trap *t) {
    int x = t->tx, y = t->ty;
    scatter(x, y, 4, MAY_DESTROY | MAY_HIT | MAY_FRACTURE | VIS_EFFECTS, nullptr);
    del_engr_at(x, y);
    wake_nearto(x, y, 400);
    if (IS_DOOR(level.cells[x][y].terrain) && !artifact_door(x, y)) {
        level.cells[x][y].info = D_BROKEN;
        unblock_point(x, y);
    }
    t->kind = PIT;
    t->made_by_hero = 0;
    seetrap(t);
}

// ---- the hero meets a trap -------------------------------------------------------------------

namespace {

// An arrow or a dart flies at the hero.
void shooting_trap(trap *t, int otyp) {
    bool dart = otyp == DART;
    if (t->seen && t->once && !rn2(15)) {
        You_hear(dart ? "プチッという音を聞いた．" : "ガチャッという大きな音を聞いた！");
        deltrap(t);
        newsym(u.x, u.y);
        return;
    }
    t->once = 1;
    seetrap(t);
    pline(dart ? "小さな投げ矢が飛んできた！" : "矢が飛んできた！");
    object *otmp = trap_missile(otyp);
    if (dart && !rn2(6)) {
        otmp->trapped = 1;
    }
    if (u.steed && !rn2(2) && steedintrap(t, otmp)) {
        return;
    }
    const char *what = dart ? "投げ矢" : "矢";
    if (thitu(dart ? 7 : 8, dmgval(otmp, &youmonst), otmp, what)) {
        if (dart && otmp->trapped) {
            poisoned(what, A_CON, "小さな投げ矢", -10);
        }
        obfree(otmp, nullptr);
    } else {
        place_object(otmp, u.x, u.y);
        if (!hero_blind()) {
            otmp->look_known = 1;
        }
        stackobj(otmp);
        newsym(u.x, u.y);
    }
}

void falling_rock_trap(trap *t) {
    if (t->seen && t->once && !rn2(15)) {
        pline("落し扉が%sに開いたが，何も落ちてこなかった！", ceiling(u.x, u.y));
        deltrap(t);
        newsym(u.x, u.y);
        return;
    }
    int dmg = d(2, 6);
    t->once = 1;
    seetrap(t);
    object *otmp = mksobj_at(ROCK, u.x, u.y, true, false);
    otmp->quantity = 1;
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    pline("落し扉が%sに開き，%sがあなたの%sに落ちてきた！", ceiling(u.x, u.y), xname(otmp),
          body_part(HEAD));
    if (uarmh) {
        int mat = objects_material(uarmh->kind);
        if (mat >= MAT_IRON && mat <= MAT_MITHRIL) {
            pline("幸運にも，あなたは固い兜を身につけていた．");
            dmg = 2;
        } else if (flags.verbose) {
            Your("%sでは防げなかった．", xname(uarmh));
        }
    }
    if (!hero_blind()) {
        otmp->look_known = 1;
    }
    stackobj(otmp);
    newsym(u.x, u.y);
    losehp(dmg, "落岩で", KILLED_BY_AN);
    exercise(A_STR, false);
}

void squeaky_board() {
    if (hero_levitating() || hero_flying()) {
        if (!hero_blind()) {
            pline(hero_hallucinating() ? "床の仕上材のしわに気がついた．"
                                       : "足元の緩んだ板に気がついた．");
        }
    } else {
        pline("足元の板が大きくきしんだ．");
        wake_nearby();
    }
}

void bear_trap(trap *t) {
    if (hero_levitating() || hero_flying()) {
        return;
    }
    seetrap(t);
    const char *by = set_you[t->made_by_hero];
    if (slips_through(hero_form())) {
        pline("%s熊の罠があなたを通り抜けて閉じた．", by);
        return;
    }
    if (!u.steed && hero_form()->msize <= SIZE_SMALL) {
        pline("%s熊の罠がはるか頭上で閉じた．", by);
        return;
    }
    u.trap_kind = TT_BEARTRAP;
    u.trap_time = static_cast<uint32_t>(4 + rn2(4));
    if (u.steed) {
        pline("%s熊の罠は%sの%sに噛みついた！", by, steed_name(nullptr), mbodypart(u.steed, FOOT));
    } else {
        pline("%s熊の罠があなたの%sに噛みついた！", by, body_part(FOOT));
        if (u.species_now == PM_OWLBEAR || u.species_now == PM_BUGBEAR) {
            You("怒りの咆哮をあげた！");
        }
    }
    exercise(A_DEX, false);
}

void land_mine(trap *t, bool already_seen, unsigned trflags) {
    const char *by = set_you[t->made_by_hero];
    uint32_t steed_id = 0;
    object *saddle = nullptr;
    if (!hero_levitating() && !hero_flying()) {
        if (recursive_mine) {
            return;
        }
        seetrap(t);
        pline("ちゅどーん！！%s%sの起爆スイッチを踏んだ！", by, trap_jname(LANDMINE));
        if (u.steed) {
            steed_id = u.steed->id;
        }
        recursive_mine = true;
        (void)steedintrap(t, nullptr);
        recursive_mine = false;
        saddle = sobj_at(SADDLE, u.x, u.y);
        // Wounding names the sides hurt, and a later wound replaces the side of an earlier one:
        // the second blow names both legs so that both stay wounded.
        set_wounded_legs(WORN_LEFT_RING, 41 + rn2(35));
        set_wounded_legs(WORN_LEFT_RING | WORN_RIGHT_RING, 41 + rn2(35));
        exercise(A_DEX, false);
    } else {
        char what[OBJ_NAME_BUFSZ];
        if (!already_seen) {
            if (rn2(3)) {
                return;
            }
            seetrap(t);
            pline("足元の土の中に%s%sの起爆スイッチをみつけた．", by, trap_jname(LANDMINE));
            std::snprintf(what, sizeof what, "%s", "何かのスイッチ");
        } else {
            pline("ここには%s%sの起爆スイッチがある．", by, trap_jname(LANDMINE));
            if (rn2(3)) {
                return;
            }
            std::snprintf(what, sizeof what, "%s%s", by, trap_jname(LANDMINE));
        }
        pline("ちゅどーん！！%s%sが反応した！",
              (trflags & FORCETRAP) ? "不器用なせいで" : "空気の流れに", what);
    }
    blow_up_landmine(t);
    if (steed_id && saddle && !u.steed) {
        (void)keep_saddle_with_steedcorpse(steed_id, level.object_grid[u.x][u.y], saddle);
    }
    newsym(u.x, u.y);
    losehp(rnd(16), "地雷を踏んで", KILLED_BY_AN);
    if (trap *pit = t_at(u.x, u.y)) {
        dotrap(pit, RECURSIVETRAP);
    }
    fill_pit(u.x, u.y);
}

void rolling_boulder_trap(trap *t, bool already_seen) {
    seetrap(t);
    pline("カチッ！あなたは%sのスイッチを踏んだ！", trap_jname(ROLLING_BOULDER_TRAP));
    int style = ROLL | (already_seen ? LAUNCH_KNOWN : 0);
    if (!launch_obj(BOULDER, t->launch_x, t->launch_y, t->launch2_x, t->launch2_y, style)) {
        deltrap(t);
        newsym(u.x, u.y);
        pline("運のよいことに岩は転がってこなかった．");
    }
}

void sleeping_gas_trap(trap *t) {
    seetrap(t);
    if (hero_resists_sleep() || hero_form_has(BODY_BREATHLESS)) {
        You("ガス雲につつまれた！");
    } else {
        pline("あなたはガス雲で眠ってしまった！");
        fall_asleep(-rnd(25), true);
    }
    (void)steedintrap(t, nullptr);
}

// The spray of a rust trap puts out or erodes a weapon the hero holds.
void rust_weapon(object *wep) {
    if (!wep) {
        return;
    }
    if (!snuff_lit(wep)) {
        erode_obj(wep, false, true);
    }
}

void rust_trap(trap *t) {
    seetrap(t);
    static const char spray[] = "水が噴出して";
    int hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
    if (u.species_now == PM_IRON_GOLEM || u.species_now == PM_FLAMING_SPHERE) {
        bool golem = u.species_now == PM_IRON_GOLEM;
        pline("%sあなたに命中した！", spray);
        You(golem ? "錆に覆われた！" : "消火された！");
        int dam = hero_half_physical_damage() ? (hpmax + 1) / 2 : hpmax;
        losehp(dam, golem ? "完全に錆びて" : "ずぶぬれになって", KILLED_BY);
        return;
    }
    if (u.species_now == PM_GREMLIN && rn2(3)) {
        pline("%sあなたに命中した！", spray);
        (void)split_mon(&youmonst, nullptr);
        return;
    }
    switch (rn2(5)) {
    case 0:
        pline("%sあなたの%sに命中した！", spray, body_part(HEAD));
        (void)rust_dmg(uarmh, "兜", ERODE_RUST, true, &youmonst);
        break;
    case 1:
        pline("%sあなたの左%sに命中した！", spray, body_part(ARM));
        if (!rust_dmg(uarms, "盾", ERODE_RUST, true, &youmonst)) {
            if (u.two_weapon) {
                rust_weapon(uswapwep);
            } else if (uwep &&
                       (uwep->class_code == WEAPON_CLASS || uwep->class_code == TOOL_CLASS) &&
                       objects_flag(uwep->kind, KF_BULKY)) {
                rust_weapon(uwep);
            }
            (void)rust_dmg(uarmg, "小手", ERODE_RUST, true, &youmonst);
        }
        break;
    case 2:
        pline("%sあなたの右%sに命中した！", spray, body_part(ARM));
        rust_weapon(uwep);
        (void)rust_dmg(uarmg, "小手", ERODE_RUST, true, &youmonst);
        break;
    default:
        pline("%sあなたに命中した！", spray);
        for (object *o = invent; o; o = o->next) {
            if (o->lit) {
                (void)snuff_lit(o);
            }
        }
        if (uarmc) {
            (void)rust_dmg(uarmc, cloak_simple_name(uarmc), ERODE_RUST, true, &youmonst);
        } else if (uarm) {
            (void)rust_dmg(uarm, "鎧", ERODE_RUST, true, &youmonst);
        } else if (uarmu) {
            (void)rust_dmg(uarmu, "シャツ", ERODE_RUST, true, &youmonst);
        }
        break;
    }
    win_update_inventory();
}

void pit_trap(trap *t, unsigned trflags) {
    bool soko = In_sokoban(&u.level_now);
    bool already_seen = t->seen;
    bool spiked = t->kind == SPIKED_PIT;
    const char *by = dig_you[t->made_by_hero];
    const char *spikes = spiked ? "トゲだらけの" : "";
    if (!soko && (hero_levitating() || hero_flying())) {
        return;
    }
    seetrap(t);
    if (!soko && hero_clinging()) {
        if (already_seen) {
            You("足元に%s%s落し穴を発見した．", by, spikes);
        } else {
            pline("%s%s落し穴が足元に開いた！", by, spikes);
            pline("しかし，あなたは落ちなかった！");
        }
        return;
    }
    if (!soko) {
        char rider[MONNAM_BUFSZ + 16];
        if (!u.steed) {
            std::snprintf(rider, sizeof rider, "%s", "は");
        } else if (trflags & RECURSIVETRAP) {
            std::snprintf(rider, sizeof rider, "と%sは", steed_name(nullptr));
        } else {
            std::snprintf(rider, sizeof rider, "は%sを道連れに", steed_name("かわいそうな"));
        }
        pline("あなた%s%s落し穴に落ちた！", rider, by);
    }
    if (urole.malenum == PM_RANGER && on_level(&u.level_now, &dungeon_topology.qlocate_level) &&
        !t->once && !t->made_by_hero) {
        pline("幸い，底なしの穴にも底があった．．．");
        t->once = 1;
    } else if (u.species_now == PM_PIT_VIPER || u.species_now == PM_PIT_FIEND) {
        pline("この落し穴はいい仕事をしている．");
    }
    if (spiked) {
        if (u.steed) {
            pline("%sは%s！", upstart(steed_name("かわいそうな")), "鋭い鉄のトゲトゲの上に落ちた");
        } else {
            You("%s！", "鋭い鉄のトゲトゲの上に落ちた");
        }
    }
    if (!hero_passes_walls()) {
        u.trap_time = static_cast<uint32_t>(2 + rn2(6));
    }
    u.trap_kind = TT_PIT;
    if (!steedintrap(t, nullptr)) {
        if (spiked) {
            losehp(rnd(10), "トゲだらけの落し穴に落ちて", KILLED_BY);
            if (!rn2(6)) {
                poisoned("トゲ", A_STR, "落し穴のトゲ", 8);
            }
        } else {
            losehp(rnd(6), "落し穴に落ちて", KILLED_BY);
        }
        if (uball && uball->place != OBJ_INVENT) {
            unplacebc();
            ballfall();
            placebc();
        }
        selftouch("落下中，あなたは");
        vision_full_recalc = 1;
        exercise(A_STR, false);
        exercise(A_DEX, false);
    }
}

void web_trap(trap *t, unsigned trflags) {
    bool web_msg = !(trflags & NOWEBMSG);
    const char *by = web_you[t->made_by_hero];
    seetrap(t);
    if (slips_through(hero_form())) {
        if ((hero_form()->flags1 & BODY_ACIDIC) || u.species_now == PM_GELATINOUS_CUBE ||
            u.species_now == PM_FIRE_ELEMENTAL) {
            if (web_msg) {
                You("%sくもの巣を%s！", by,
                    u.species_now == PM_FIRE_ELEMENTAL ? "焼いた" : "溶かした");
            }
            deltrap(t);
            newsym(u.x, u.y);
        } else if (web_msg) {
            You("%sくもの巣をするりと通り抜けた．", by);
        }
        return;
    }
    if (webmaker(hero_form())) {
        if (web_msg) {
            if (t->made_by_hero) {
                You("自分で張ったくもの巣の上を歩いた．");
            } else {
                pline("ここにはくもの巣がある．");
            }
        }
        return;
    }
    if (web_msg) {
        char verb[MONNAM_BUFSZ + 16];
        if (u.steed) {
            std::snprintf(verb, sizeof verb, "あなたと%s", steed_name("かわいそうな"));
            pline("%s%sくもの巣にひっかかった！", verb, by);
        } else {
            You("%s%sくもの巣にひっかかった！",
                hero_levitating() ? "浮きながら" : locomotion(hero_form(), "つまずいて"), by);
        }
    }
    u.trap_kind = TT_WEB;
    int str = acurr(A_STR);
    if (u.steed && web_msg) {
        monster *steed = u.steed;
        steed->x = u.x;
        steed->y = u.y;
        if (mintrap(steed) == 0) {
            return;
        }
        steed->trapped = 0;
        if (steed->form->flags2 & NATURE_STRONG) {
            u.trap_time = static_cast<uint32_t>(rnd(2));
            return;
        }
        web_msg = false;
    }
    int turns;
    if (str <= 3) {
        turns = 6 + rn2(6);
    } else if (str <= 5) {
        turns = 4 + rn2(6);
    } else if (str <= 8) {
        turns = 4 + rn2(4);
    } else if (str <= 11) {
        turns = 2 + rn2(4);
    } else if (str <= 14) {
        turns = 2 + rn2(2);
    } else if (str <= 17) {
        turns = rnd(2);
    } else if (str <= 68) {
        turns = 1;
    } else {
        turns = 0;
        if (web_msg) {
            You("%sくもの巣を切り裂いた！", by);
        }
        deltrap(t);
        newsym(u.x, u.y);
    }
    u.trap_time = static_cast<uint32_t>(turns);
}

void anti_magic_field(trap *t) {
    seetrap(t);
    if (hero_magic_resistant()) {
        shieldeff(u.x, u.y);
        You_feel("一瞬脱力感に襲われた．");
    } else {
        drain_en(rnd(u.exp_level > 0 ? u.exp_level : 1) + 1);
    }
}

void polymorph_trap(trap *t) {
    seetrap(t);
    char how[MONNAM_BUFSZ + 32];
    if (u.steed) {
        std::snprintf(how, sizeof how, "%sとともに飛び込んだ",
                      x_monnam(u.steed, ARTICLE_NONE, nullptr, SUPPRESS_SADDLE, false));
    } else {
        std::snprintf(how, sizeof how, "%s込んだ",
                      hero_levitating() ? "浮いたまま飛び" : locomotion(hero_form(), "踏み"));
    }
    You("変化の罠に%s！", how);
    if (!hero_magic_resistant() && !hero_unchanging()) {
        (void)steedintrap(t, nullptr);
        deltrap(t);
        newsym(u.x, u.y);
        You_feel("変化が訪れたような気がした．");
        polyself(0);
    } else {
        shieldeff(u.x, u.y);
        You_feel("一瞬違和感を覚えた．");
    }
}

void magic_portal(trap *t) {
    seetrap(t);
    if (u.steed && (on_level(&t->dst, &dungeon_topology.blackmarket_level) ||
                    on_level(&u.level_now, &dungeon_topology.blackmarket_level))) {
        pline("%sが一瞬輝いたように見えた．", upstart(steed_name(nullptr)));
        return;
    }
    domagicportal(t);
}

} // namespace

void dotrap(trap *t, unsigned trflags) {
    const int kind = t->kind;
    const bool already_seen = t->seen;
    nomul(0);
    if (In_sokoban(&u.level_now) && (is_pit_kind(kind) || is_hole_kind(kind))) {
        pline("強い気流があなたを%sへと引き寄せた！", trap_jname(kind));
    } else if (already_seen) {
        if ((hero_levitating() || hero_flying()) &&
            (is_pit_kind(kind) || kind == HOLE || kind == BEAR_TRAP)) {
            You("%s%sの上%s．", set_you[t->made_by_hero], trap_jname(kind),
                hero_levitating() ? "に浮いている" : "を飛んでいる");
            return;
        }
        if (!hero_fumbling() && kind != MAGIC_PORTAL && kind != ANTI_MAGIC &&
            !(trflags & FORCETRAP) && (!rn2(5) || (is_pit_kind(kind) && hero_clinging()))) {
            You("%s%sをするりと避けた．", set_you[t->made_by_hero], trap_jname(kind));
            return;
        }
    }
    if (u.steed && kind >= 1 && kind < TRAPNUM) {
        u.steed->traps_seen |= 1u << (kind - 1);
    }
    switch (kind) {
    case ARROW_TRAP:
        shooting_trap(t, ARROW);
        break;
    case DART_TRAP:
        shooting_trap(t, DART);
        break;
    case ROCKTRAP:
        falling_rock_trap(t);
        break;
    case SQKY_BOARD:
        seetrap(t);
        squeaky_board();
        break;
    case BEAR_TRAP:
        bear_trap(t);
        break;
    case LANDMINE:
        land_mine(t, already_seen, trflags);
        break;
    case ROLLING_BOULDER_TRAP:
        rolling_boulder_trap(t, already_seen);
        break;
    case SLP_GAS_TRAP:
        sleeping_gas_trap(t);
        break;
    case RUST_TRAP:
        rust_trap(t);
        break;
    case FIRE_TRAP:
        seetrap(t);
        dofiretrap(nullptr);
        break;
    case PIT:
    case SPIKED_PIT:
        pit_trap(t, trflags);
        break;
    case HOLE:
    case TRAPDOOR:
        if (!Can_fall_thru(&u.level_now)) {
            seetrap(t);
            impossible("dotrap: %ss cannot exist on this level.", trap_name(kind));
            break;
        }
        fall_through(true);
        break;
    case TELEP_TRAP:
        seetrap(t);
        tele_trap(t);
        break;
    case LEVEL_TELEP:
        seetrap(t);
        level_tele_trap(t);
        break;
    case MAGIC_PORTAL:
        magic_portal(t);
        break;
    case WEB:
        web_trap(t, trflags);
        break;
    case STATUE_TRAP:
        (void)activate_statue_trap(t, u.x, u.y, false);
        break;
    case MAGIC_TRAP:
        seetrap(t);
        domagictrap(t);
        if (t_at(u.x, u.y) == t || u.steed) {
            (void)steedintrap(t_at(u.x, u.y), nullptr);
        }
        break;
    case ANTI_MAGIC:
        anti_magic_field(t);
        break;
    case POLY_TRAP:
        polymorph_trap(t);
        break;
    default:
        seetrap(t);
        impossible("You hit a trap of type %u", unsigned(kind));
        break;
    }
}

int steedintrap(trap *t, object *missile) {
    monster *steed = u.steed;
    if (!steed || !t) {
        return 0;
    }
    steed->x = u.x;
    steed->y = u.y;
    const bool in_sight = !hero_blind();
    bool killed = false;
    switch (t->kind) {
    case ARROW_TRAP:
    case DART_TRAP:
        if (!missile) {
            impossible(t->kind == ARROW_TRAP ? "steed hit by non-existant arrow?"
                                             : "steed hit by non-existant dart?");
            return 0;
        }
        killed = thitm(0, steed, missile, 0, false);
        break;
    case LANDMINE:
        killed = thitm(0, steed, nullptr, rnd(16), false);
        break;
    case PIT:
    case SPIKED_PIT:
        killed =
            steed->hp < 1 || thitm(0, steed, nullptr, t->kind == PIT ? rnd(6) : rnd(10), false);
        break;
    case SLP_GAS_TRAP:
        if (!(steed->intrinsics & RESIST_SLEEP) && !breathless(steed->form) && !steed->asleep &&
            steed->can_move) {
            steed->can_move = 0;
            int turns = rnd(25);
            steed->frozen_timer = static_cast<uint8_t>(turns > 127 ? 127 : turns);
            if (in_sight) {
                pline("%sは突然眠ってしまった！", Monnam(steed));
            }
        }
        return 1;
    case POLY_TRAP:
        if (resists_magm(steed)) {
            return 0;
        }
        if (!resist(steed, WAND_CLASS, 0, 0)) {
            (void)newcham(steed, nullptr, false, false);
            if (!can_saddle(steed) || !can_ride(steed)) {
                dismount_steed(DISMOUNT_POLY);
            } else {
                You("%sの鞍の上でなんとか姿勢を整えた．",
                    x_monnam(steed, mon_name(steed) ? ARTICLE_NONE : ARTICLE_A, nullptr,
                             SUPPRESS_SADDLE, false));
            }
        }
        return 1;
    default:
        return 0;
    }
    if (killed) {
        dismount_steed(DISMOUNT_POLY);
        return 2;
    }
    return 1;
}

bool keep_saddle_with_steedcorpse(uint32_t steed_id, object *chain, object *saddle) {
    if (!steed_id) {
        return false;
    }
    for (object *o = chain; o; o = o->place == OBJ_FLOOR ? o->link.next_here : o->next) {
        if (o->kind == CORPSE) {
            monster *traits = get_mtraits(o, false);
            if (traits && traits->id == steed_id) {
                int x, y;
                if (get_obj_location(o, &x, &y, 0)) {
                    obj_extract_self(saddle);
                    place_object(saddle, x, y);
                    stackobj(saddle);
                }
                return true;
            }
        }
        if (o->contents && keep_saddle_with_steedcorpse(steed_id, o->contents, saddle)) {
            return true;
        }
    }
    return false;
}

// ---- the magic trap --------------------------------------------------------------------------

void domagictrap(trap *t) {
    if (!rn2(30)) {
        deltrap(t);
        newsym(u.x, u.y);
        You("魔法の爆発を浴びた！");
        losehp(rnd(10), "魔法の爆発を浴びて", KILLED_BY_AN);
        Your("身体は魔法のエネルギーを少し吸いとった！");
        u.energy = u.energy_max = u.energy_max + 2;
        flags.status_dirty = 1;
        return;
    }
    int fate = rnd(20);
    if (fate < 10) {
        int cnt = rnd(4);
        if (!resists_blnd(&youmonst)) {
            You("まばゆい光で一瞬目がくらんだ！");
            make_blinded(10 + rn2(5), false);
            if (!hero_blind()) {
                Your("%s", c_common_strings[CS_VISION_CLEARS]);
            }
        } else if (!hero_blind()) {
            You("まばゆい光を浴びた！");
        } else {
            You_hear("耳をつんざくような咆哮を聞いた！");
        }
        while (cnt--) {
            (void)makemon(nullptr, u.x, u.y, creation_flag::no_wait);
        }
        return;
    }
    switch (fate) {
    case 10:
    case 11:
        break;
    case 12:
        dofiretrap(nullptr);
        break;
    case 13:
        pline("あなたの%sを悪寒が走った！", body_part(SPINE));
        break;
    case 14:
        if (hero_hallucinating()) {
            pline("ふにゃ？月が吠えている．");
        } else {
            You_hear("遠方の遠吠を聞いた．");
        }
        break;
    case 15:
        if (on_level(&u.level_now, &dungeon_topology.qstart_level)) {
            bool odd = flags.female || (upolyd() && (hero_form()->flags2 & NATURE_NEUTER));
            You("%s自分を放蕩息子のように感じた．", odd ? "奇妙なことに" : "");
        } else {
            You("突然%sが恋しくなった．", hero_hallucinating() ? "青森"
                                          : In_quest(&u.level_now) || at_dgn_entrance("The Quest")
                                              ? "すぐそこにある故郷"
                                              : "はるかかなたの故郷");
        }
        break;
    case 16: {
        Your("ナップザックは激しく揺れた！");
        int moved = jumble_pack();
        if (moved) {
            losehp(moved, "激しく揺れたナップザックで", KILLED_BY);
        }
        break;
    }
    case 17:
        pline(hero_hallucinating() ? "ハンバーガーの匂いがした．" : "肉の焦げる臭いがした．");
        break;
    case 18:
        You_feel("疲れを感じた．");
        break;
    case 19:
        (void)adjattrib(A_CHA, 1, 0);
        for (int x = u.x - 1; x <= u.x + 1; x++) {
            for (int y = u.y - 1; y <= u.y + 1; y++) {
                if (!isok(x, y)) {
                    continue;
                }
                if (monster *mon = m_at(x, y)) {
                    (void)tamedog(mon, nullptr);
                }
            }
        }
        break;
    default: {
        // the remove curse of a clear head, whatever the hero's state
        hero_property &conf = u.props[prop::confusion];
        uint32_t saved = conf.intrinsic;
        conf.intrinsic = 0;
        object pseudo = zeroobj;
        pseudo.kind = SCR_REMOVE_CURSE;
        pseudo.class_code = SCROLL_CLASS;
        seffects(&pseudo);
        conf.intrinsic = saved;
        break;
    }
    }
}

// ---- a monster meets a trap ------------------------------------------------------------------

bool thitm(int tlev, monster *mon, object *obj, int d_override, bool nocorpse) {
    bool strike;
    if (d_override) {
        strike = true;
    } else if (obj) {
        strike = find_mac(mon) + tlev + obj->enchantment <= rnd(20);
    } else {
        strike = find_mac(mon) + tlev <= rnd(20);
    }
    const bool seen = pos_in_sight(mon->x, mon->y);
    bool killed = false;
    int dam = 1;
    if (!strike) {
        if (obj && seen) {
            pline("もう少しで%sが%sに命中するところだった！", doname(obj), Monnam(mon));
        }
    } else {
        if (obj && seen) {
            pline("%sが%sに命中した！", doname(obj), Monnam(mon));
        }
        if (d_override) {
            dam = d_override;
        } else if (obj) {
            dam = dmgval(obj, mon);
            if (dam < 1) {
                dam = 1;
            }
        }
        mon->hp -= dam;
        if (mon->hp <= 0) {
            int x = mon->x, y = mon->y;
            monkilled(mon, nullptr, nocorpse ? -DAMAGE_RANDOM_BREATH : DAMAGE_PHYSICAL);
            if (mon->hp <= 0) {
                newsym(x, y);
                killed = true;
            }
        }
    }
    if (obj) {
        if (!strike || d_override) {
            place_object(obj, mon->x, mon->y);
            stackobj(obj);
        } else {
            dealloc_obj(obj);
        }
    }
    return killed;
}

namespace {

struct trap_meeting {
    monster *mon;
    trap *t;
    bool in_sight;
    bool see_it;
    bool inescapable;
};

int mon_shooting_trap(trap_meeting &m, int otyp) {
    trap *t = m.t;
    monster *mon = m.mon;
    if (t->seen && t->once && !rn2(15)) {
        if (m.in_sight && m.see_it) {
            pline("%sは罠を作動させたようだが何も起こらなかった．", Monnam(mon));
        }
        deltrap(t);
        newsym(mon->x, mon->y);
        return 0;
    }
    t->once = 1;
    object *otmp = trap_missile(otyp);
    if (otyp == DART && !rn2(6)) {
        otmp->trapped = 1;
    }
    if (m.in_sight) {
        seetrap(t);
    }
    return thitm(otyp == DART ? 7 : 8, mon, otmp, 0, false) ? 2 : -1;
}

int mon_falling_rock(trap_meeting &m) {
    trap *t = m.t;
    monster *mon = m.mon;
    if (t->seen && t->once && !rn2(15)) {
        if (m.in_sight && m.see_it) {
            pline("%sの上に落とし扉が開いたが，何も落ちてこなかった！", mon_nam(mon));
        }
        deltrap(t);
        newsym(mon->x, mon->y);
        return 0;
    }
    t->once = 1;
    object *otmp = trap_missile(ROCK);
    if (m.in_sight) {
        seetrap(t);
    }
    return thitm(0, mon, otmp, d(2, 6), false) ? 2 : -1;
}

// The monster's part of a fire trap (also the magic trap's flash of fire): 2 when it died.
int mon_fire_trap(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    const int x = mon->x, y = mon->y;
    if (m.in_sight) {
        pline("火柱が%sの足元の%sから立ちのぼった！", mon_nam(mon), surface(x, y));
    } else if (m.see_it) {
        You("火柱が%sから立ちのぼるのを見た！", surface(x, y));
    }
    bool killed = false;
    if (mon->intrinsics & RESIST_FIRE) {
        if (m.in_sight) {
            shieldeff(x, y);
            pline("が，%sは傷つかない．", mon_nam(mon));
        }
    } else {
        int dam = d(2, 4);
        int form = 0;
        switch (mon->species_number) {
        case PM_PAPER_GOLEM:
            form = mon->hp_max;
            break;
        case PM_STRAW_GOLEM:
            form = mon->hp_max / 2;
            break;
        case PM_WOOD_GOLEM:
            form = mon->hp_max / 4;
            break;
        case PM_LEATHER_GOLEM:
            form = mon->hp_max / 8;
            break;
        default:
            break;
        }
        if (form > dam) {
            dam = form;
        }
        killed = thitm(0, mon, nullptr, dam, mon->species_number == PM_PAPER_GOLEM);
        if (!killed) {
            mon->hp_max -= rn2(dam + 1);
            if (mon->hp_max < 1) {
                mon->hp_max = 1;
            }
            if (mon->hp > mon->hp_max) {
                mon->hp = mon->hp_max;
            }
        }
    }
    if (!killed) {
        if (burnarmor(mon) || rn2(3)) {
            (void)destroy_mitem(mon, SCROLL_CLASS, DAMAGE_FIRE);
            (void)destroy_mitem(mon, SPBOOK_CLASS, DAMAGE_FIRE);
            (void)destroy_mitem(mon, POTION_CLASS, DAMAGE_FIRE);
        }
    }
    if (burn_floor_paper(x, y, m.see_it, false) && !m.see_it && distmin(u.x, u.y, x, y) <= 3 &&
        dist2(u.x, u.y, x, y) <= 9) {
        You("煙くささを感じた．");
    }
    if (is_ice(x, y)) {
        melt_ice(x, y);
    }
    if (m.see_it && t_at(x, y) == t) {
        seetrap(t);
    }
    return killed ? 2 : -1;
}

void mon_rust_weapon(monster *mon, object *wep) {
    if (!wep) {
        return;
    }
    if (!snuff_lit(wep)) {
        erode_obj(wep, false, true);
    }
}

int mon_rust_trap(trap_meeting &m) {
    monster *mon = m.mon;
    static const char spray[] = "水が噴出して";
    if (m.in_sight) {
        seetrap(m.t);
    }
    switch (rn2(5)) {
    case 0:
        if (m.in_sight) {
            pline("%s，%sの%sに命中した！", spray, mon_nam(mon), mbodypart(mon, HEAD));
        }
        (void)rust_dmg(which_armor(mon, WORN_HELMET), "兜", ERODE_RUST, true, mon);
        break;
    case 1:
        if (m.in_sight) {
            pline("%s，%sの左%sに命中した！", spray, mon_nam(mon), mbodypart(mon, ARM));
        }
        if (!rust_dmg(which_armor(mon, WORN_SHIELD), "盾", ERODE_RUST, true, mon)) {
            object *wep = mon->wielded;
            if (wep && (wep->class_code == WEAPON_CLASS || wep->class_code == TOOL_CLASS) &&
                objects_flag(wep->kind, KF_BULKY)) {
                erode_obj(wep, false, true);
            }
        }
        (void)rust_dmg(which_armor(mon, WORN_GLOVES), "小手", ERODE_RUST, true, mon);
        break;
    case 2:
        if (m.in_sight) {
            pline("%s，%sの右%sに命中した！", spray, mon_nam(mon), mbodypart(mon, ARM));
        }
        mon_rust_weapon(mon, mon->wielded);
        (void)rust_dmg(which_armor(mon, WORN_GLOVES), "小手", ERODE_RUST, true, mon);
        break;
    default:
        if (m.in_sight) {
            pline("%s，%sに命中した！", spray, mon_nam(mon));
        }
        for (object *o = mon->inventory; o; o = o->next) {
            if (o->lit) {
                (void)snuff_lit(o);
            }
        }
        if (object *cloak = which_armor(mon, WORN_CLOAK)) {
            (void)rust_dmg(cloak, cloak_simple_name(cloak), ERODE_RUST, true, mon);
        } else if (object *suit = which_armor(mon, WORN_BODY_ARMOR)) {
            (void)rust_dmg(suit, "鎧", ERODE_RUST, true, mon);
        } else if (object *shirt = which_armor(mon, WORN_SHIRT)) {
            (void)rust_dmg(shirt, "シャツ", ERODE_RUST, true, mon);
        }
        break;
    }
    if (mon->species_number == PM_IRON_GOLEM) {
        if (m.in_sight) {
            pline("%sはバラバラに崩れた！", Monnam(mon));
        } else if (mon->tameness) {
            pline("%sよ，安らかに錆びん事を．", mon_nam(mon));
        }
        mondied(mon);
        if (mon->hp <= 0) {
            return 2;
        }
    } else if (mon->species_number == PM_FLAMING_SPHERE) {
        if (m.in_sight) {
            pline("%sは消火された！", Monnam(mon));
        }
        mondied(mon);
        if (mon->hp <= 0) {
            return 2;
        }
    } else if (mon->species_number == PM_GREMLIN && rn2(3)) {
        (void)split_mon(mon, nullptr);
    }
    return -1;
}

int mon_land_mine(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    if (rn2(3)) {
        return -1;
    }
    const int x = mon->x, y = mon->y;
    if (is_flyer(mon->form)) {
        bool was_seen = t->seen;
        if (m.in_sight && !t->seen) {
            pline("%sの足元の土の山に起爆スイッチが現れた．", mon_nam(mon));
            seetrap(t);
        }
        if (rn2(3)) {
            return -1;
        }
        if (m.in_sight) {
            newsym(x, y);
            pline("空気の流れに%sが反応した！", was_seen ? trap_jname(LANDMINE) : "何かのスイッチ");
        }
    } else if (m.in_sight) {
        newsym(x, y);
        pline("ちゅどーん！！%sは%s%sの起爆スイッチを踏んだ！", Monnam(mon),
              set_you[t->made_by_hero], trap_jname(LANDMINE));
    }
    if (!m.in_sight) {
        pline("ちゅどーん！あなたは遠方にの発音を聞いた！");
    }
    blow_up_landmine(t);
    bool killed = thitm(0, mon, nullptr, rnd(16), false);
    if (!killed && mintrap(mon) == 2) {
        killed = true;
    }
    fill_pit(x, y);
    if (mon->hp < 1) {
        killed = true;
    }
    if (unconscious()) {
        multi = -1;
        nomovemsg = "爆発音があなたを目覚めさせた！";
    }
    return killed ? 2 : -1;
}

int mon_pit(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    const species *ptr = mon->form;
    const char *verb = "落ちる";
    if (is_flyer(ptr) || is_floater(ptr) || is_clinger(ptr) || long_worm_over_five(mon)) {
        if (!m.inescapable) {
            return -1;
        }
        verb = "ずり落ちる";
    }
    if (!passes_walls(ptr)) {
        mon->trapped = 1;
    }
    if (m.in_sight) {
        pline("%sは%s落し穴に%s！", Monnam(mon), set_you[t->made_by_hero], jpast(verb));
        if (mon->species_number == PM_PIT_VIPER || mon->species_number == PM_PIT_FIEND) {
            pline("この落し穴はいい仕事をしている．");
        }
        seetrap(t);
    }
    mselftouch(mon, "落下中，", false);
    if (mon->hp <= 0) {
        return 2;
    }
    return thitm(0, mon, nullptr, t->kind == PIT ? rnd(6) : rnd(10), false) ? 2 : -1;
}

int mon_hole(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    const species *ptr = mon->form;
    if (!Can_fall_thru(&u.level_now)) {
        impossible("mintrap: %ss cannot exist on this level.", trap_name(t->kind));
        return -1;
    }
    bool in_sight = m.in_sight;
    if (is_flyer(ptr) || is_floater(ptr) || mon->species_number == PM_WUMPUS ||
        long_worm_over_five(mon) || ptr->msize >= SIZE_HUGE) {
        if (!m.inescapable) {
            return -1;
        }
        if (in_sight) {
            pline("%sは引きずり込まれたようだ！", Monnam(mon));
            seetrap(t);
        }
        in_sight = false;
    }
    int r = mlevel_tele_trap(mon, t, m.inescapable, in_sight);
    return r ? r : -1;
}

int mon_web(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    const species *ptr = mon->form;
    const char *by = web_you[t->made_by_hero];
    if (webmaker(ptr)) {
        return -1;
    }
    bool tear = false;
    if (slips_through(ptr)) {
        if (destroys_webs(ptr)) {
            if (m.in_sight) {
                pline("%s%sくもの巣を%s！", Monnam(mon), by,
                      ptr == &mons[PM_FIRE_ELEMENTAL] ? "焼いた" : "溶かした");
            }
            deltrap(t);
            newsym(mon->x, mon->y);
        } else if (m.in_sight) {
            pline("%sは%sくもの巣をするりと通り抜けた．", Monnam(mon), by);
            seetrap(t);
        }
        return -1;
    }
    if (tears_webs(ptr)) {
        tear = true;
    } else if ((mon->species_number == PM_OWLBEAR || mon->species_number == PM_BUGBEAR) &&
               !m.in_sight) {
        if (flags.sound) {
            You_hear("混乱した熊の咆哮を聞いた！");
        }
        mon->trapped = 1;
        return -1;
    } else if (is_giant(ptr) || (ptr->mlet == S_DRAGON && (ptr->flags2 & NATURE_EXTRA_NASTY)) ||
               long_worm_over_five(mon)) {
        tear = true;
    }
    if (tear) {
        if (m.in_sight) {
            pline("%sは%sくもの巣を引き裂いた！", Monnam(mon), by);
        }
        deltrap(t);
        newsym(mon->x, mon->y);
        return -1;
    }
    mon->trapped = 1;
    if (m.in_sight) {
        pline("%sは%sくもの巣につかまった．", Monnam(mon), by);
        seetrap(t);
    }
    return -1;
}

int mon_magic_trap(trap_meeting &m) {
    monster *mon = m.mon;
    if (!rn2(30)) {
        deltrap(m.t);
        newsym(mon->x, mon->y);
        if (m.in_sight) {
            pline("%sは魔法の爆発を浴びた．", Monnam(mon));
        }
        if (thitm(0, mon, nullptr, rnd(10), false)) {
            return 2;
        }
        if (m.in_sight) {
            pline("%sは魔力が満たされたように見える．", Monnam(mon));
        }
        mon->energy_max += 2;
        mon->energy = mon->energy_max;
        return -1;
    }
    if (!rn2(21)) {
        return mon_fire_trap(m);
    }
    return -1;
}

// The free monster's meeting with its square's trap: -1 for the trapped flag, else the result.
int mon_meets(trap_meeting &m) {
    monster *mon = m.mon;
    trap *t = m.t;
    const species *ptr = mon->form;
    switch (t->kind) {
    case ARROW_TRAP:
        return mon_shooting_trap(m, ARROW);
    case DART_TRAP:
        return mon_shooting_trap(m, DART);
    case ROCKTRAP:
        return mon_falling_rock(m);
    case SQKY_BOARD:
        if (is_flyer(ptr)) {
            return -1;
        }
        if (m.in_sight) {
            pline("%sの足元の板が大きくきしんだ．", mon_nam(mon));
            seetrap(t);
        } else {
            You_hear("遠くできしむ音を聞いた．");
        }
        wake_nearto(mon->x, mon->y, 40);
        return -1;
    case BEAR_TRAP:
        if (ptr->msize > SIZE_SMALL && !amorphous(ptr) && !is_flyer(ptr) && !slips_through(ptr)) {
            mon->trapped = 1;
            if (m.in_sight) {
                pline("%sは%s熊の罠につかまった！", Monnam(mon), set_you[t->made_by_hero]);
                seetrap(t);
            } else if ((mon->species_number == PM_OWLBEAR || mon->species_number == PM_BUGBEAR) &&
                       flags.sound) {
                You_hear("怒り狂う熊の咆哮を聞いた！");
            }
        }
        return -1;
    case LANDMINE:
        return mon_land_mine(m);
    case ROLLING_BOULDER_TRAP: {
        if (is_flyer(ptr)) {
            return -1;
        }
        newsym(mon->x, mon->y);
        if (m.in_sight) {
            pline("カチッ！%sは%sのスイッチを踏んだ！", Monnam(mon),
                  t->seen ? trap_jname(ROLLING_BOULDER_TRAP) : "何か");
        }
        if (launch_obj(BOULDER, t->launch_x, t->launch_y, t->launch2_x, t->launch2_y,
                       ROLL | (m.in_sight ? 0 : LAUNCH_UNSEEN))) {
            if (m.in_sight && t_at(mon->x, mon->y) == t) {
                seetrap(t);
            }
            if (mon->hp < 1) {
                return 2;
            }
        } else {
            deltrap(t);
            newsym(mon->x, mon->y);
        }
        return -1;
    }
    case SLP_GAS_TRAP:
        if (!(mon->intrinsics & RESIST_SLEEP) && !breathless(ptr) && !mon->asleep &&
            mon->can_move) {
            mon->can_move = 0;
            int turns = rnd(25);
            mon->frozen_timer = static_cast<uint8_t>(turns);
            if (m.in_sight) {
                pline("%sは突然眠りに落ちた！", Monnam(mon));
                seetrap(t);
            }
        }
        return -1;
    case RUST_TRAP:
        return mon_rust_trap(m);
    case FIRE_TRAP:
        return mon_fire_trap(m);
    case PIT:
    case SPIKED_PIT:
        return mon_pit(m);
    case HOLE:
    case TRAPDOOR:
        return mon_hole(m);
    case TELEP_TRAP:
        mtele_trap(mon, t, m.in_sight);
        return -1;
    case LEVEL_TELEP:
    case MAGIC_PORTAL: {
        int r = mlevel_tele_trap(mon, t, m.inescapable, m.in_sight);
        return r ? r : -1;
    }
    case WEB:
        return mon_web(m);
    case STATUE_TRAP:
        return -1;
    case MAGIC_TRAP:
        return mon_magic_trap(m);
    case ANTI_MAGIC:
        if (m.in_sight) {
            seetrap(t);
        }
        if (!resists_magm(mon)) {
            mon_drain_en(mon, mon->experience_level ? rnd(mon->experience_level) + 1 : 1);
        } else if (m.in_sight) {
            shieldeff(mon->x, mon->y);
            pline("%sは傷つかない．", Monnam(mon));
        }
        return -1;
    case POLY_TRAP:
        if (resists_magm(mon)) {
            shieldeff(mon->x, mon->y);
        } else if (!resist(mon, WAND_CLASS, 0, 0)) {
            if (newcham(mon, nullptr, false, false) && m.in_sight) {
                pline("%sは変化した！", Monnam(mon));
            }
            if (m.in_sight && t_at(mon->x, mon->y) == t) {
                seetrap(t);
            }
        }
        return -1;
    default:
        impossible("Some monster encountered a strange trap of type %d.", int(t->kind));
        return -1;
    }
}

} // namespace

int mintrap(monster *mon) {
    trap *t = t_at(mon->x, mon->y);
    if (!t) {
        mon->trapped = 0;
        return 0;
    }
    const int kind = t->kind;
    if (mon->trapped) {
        if (!t->seen && pos_in_sight(mon->x, mon->y) && can_see_monster(mon) &&
            (is_pit_kind(kind) || kind == BEAR_TRAP || kind == HOLE || kind == WEB)) {
            seetrap(t);
        }
        if (!rn2(40)) {
            if (sobj_at(BOULDER, mon->x, mon->y) && is_pit_kind(kind)) {
                if (!rn2(2)) {
                    mon->trapped = 0;
                    if (can_see_monster(mon)) {
                        pline("%sは自由になった．", Monnam(mon));
                    }
                    fill_pit(mon->x, mon->y);
                }
            } else {
                mon->trapped = 0;
            }
        } else if (metallivorous(mon->form)) {
            if (kind == BEAR_TRAP) {
                if (can_see_monster(mon)) {
                    pline("%sは熊の罠を食べている！", Monnam(mon));
                }
                deltrap(t);
                mon->eating_timer = 5;
                mon->trapped = 0;
            } else if (kind == SPIKED_PIT) {
                if (can_see_monster(mon)) {
                    pline("%sはトゲトゲを食べている！", Monnam(mon));
                }
                t->kind = PIT;
                mon->eating_timer = 5;
            }
        }
        return mon->trapped;
    }

    trap_meeting m{mon, t, false, false, false};
    m.inescapable = mon == u.steed ||
                    ((kind == PIT || kind == HOLE) && In_sokoban(&u.level_now) && !t->made_by_hero);
    const uint32_t bit = kind >= 1 && kind < TRAPNUM ? 1u << (kind - 1) : 0;
    if (mon == u.steed || m.inescapable) {
        mon->traps_seen |= bit;
    } else if ((mon->traps_seen & bit) || (kind == HOLE && !mindless(mon->form))) {
        if (rn2(4)) {
            return 0;
        }
    } else {
        mon->traps_seen |= bit;
    }
    if (t->made_by_hero && rnl(5)) {
        setmangry(mon);
    }
    m.in_sight = mon == u.steed || can_see_monster(mon);
    m.see_it = pos_in_sight(mon->x, mon->y);
    int r = mon_meets(m);
    return r >= 0 ? r : mon->trapped;
}

bool hero_in_pit() {
    return u.trap_time && u.trap_kind == TT_PIT;
}
