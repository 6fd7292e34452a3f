// The vault and its guard.
#include "society/vault.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"
#include "society/sounds.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

namespace {

int32_t gold_in(object *list) {
    int32_t sum = 0;
    for (object *o = list; o; o = o->next) {
        if (o->class_code == COIN_CLASS) {
            sum += o->quantity;
        } else if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}

} // namespace

int32_t hidden_gold() {
    int32_t sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->contents) {
            sum += gold_in(o->contents);
        }
    }
    return sum;
}

// ---- the guard's record and its corridor

namespace {

monster *unburied_monster_at(int x, int y) {
    monster *mon = level.monster_grid[x][y];
    return mon && !mon->buried ? mon : nullptr;
}

const room &guarded_vault(const guard_extension *e) {
    return rooms[e->vroom];
}

// The wall type that belongs at (x, y) of the ring around the vault.
int ring_wall_type(const room &v, int x, int y) {
    const int lx = v.low_x - 1, hx = v.high_x + 1, ly = v.low_y - 1, hy = v.high_y + 1;
    if (x == lx) {
        return y == ly ? TER_TOP_LEFT_CORNER : y == hy ? TER_BOTTOM_LEFT_CORNER : TER_VERTICAL_WALL;
    }
    if (x == hx) {
        return y == ly   ? TER_TOP_RIGHT_CORNER
               : y == hy ? TER_BOTTOM_RIGHT_CORNER
                         : TER_VERTICAL_WALL;
    }
    return TER_HORIZONTAL_WALL;
}

void make_doorway(int x, int y) {
    level.cells[x][y].terrain = TER_DOOR;
    level.cells[x][y].info = D_NODOOR;
}

// Takes the guard off its square, to (0, 0) off the map, where it waits for its corridor.
void park_guard(monster *guard) {
    guard_extension *e = egd(guard);
    const int x = guard->x, y = guard->y;
    if (isok(x, y) && level.monster_grid[x][y] == guard) {
        level.monster_grid[x][y] = nullptr;
        newsym(x, y);
    }
    guard->x = guard->y = 0;
    e->ogx = e->ogy = 0;
}

void move_guard_to(monster *guard, int x, int y) {
    const int ox = guard->x, oy = guard->y;
    if (isok(ox, oy) && level.monster_grid[ox][oy] == guard) {
        level.monster_grid[ox][oy] = nullptr;
        newsym(ox, oy);
    }
    place_monster(guard, x, y);
    newsym(x, y);
}

// The guard steps where it must go (the gold to pick up, the next square of its corridor) with
// the square to itself: a monster standing there is sent away first.
void step_guard_to(monster *guard, int x, int y) {
    if (monster *mon = unburied_monster_at(x, y); mon && mon != guard) {
        verbalize("目の前から消えろ，クソったれ！");
        (void)rloc(mon, false);
    }
    move_guard_to(guard, x, y);
}

// The doorway the guard opened gets its wall back.
void close_doorway(monster *guard) {
    guard_extension *e = egd(guard);
    const fake_corridor_square &door = e->fakecorr[0];
    level.cells[door.x][door.y].terrain = int8_t(door.saved_terrain);
    level.cells[door.x][door.y].info = 0;
    if (door.saved_terrain < TER_DOOR) {
        block_point(door.x, door.y);
    }
    newsym(door.x, door.y);
}

// How the hero learns that the guard comes for them in anger.
void angry_guard_alarm(monster *guard) {
    if (!pos_in_sight(guard->x, guard->y) || !monster_visible(guard)) {
        You_hear("番兵の鋭い笛の音を聞いた．");
    } else {
        You(um_dist(guard->x, guard->y, 2) ? "怒った%sが近づいてくるのを見た．"
                                           : "怒った%sと対峙した．",
            l_monnam(guard));
    }
}

void restfakecorr(monster *guard) {
    if (clear_fcorr(guard, false)) {
        mongone(guard);
    }
}

bool owner_named(const char *answer) {
    return !strcasecmp(answer, "Talvoris") || !strcasecmp(answer, "Talvoros") ||
           !std::strcmp(answer, "タルヴォリス") || !strcasecmp(answer, "Talvorite") ||
           !std::strcmp(answer, "タルヴォライト");
}

// The answer starts with a letter of the alphabet or a two-byte character.
bool answer_starts_with_name(const char *answer) {
    const unsigned char c = static_cast<unsigned char>(answer[0]);
    return std::isalpha(c) || c >= 0x80;
}

// The corridor square nearest the hero, by rings of growing radius, whose step toward the hero
// is stone or corridor: the guard's goal.
bool find_goal(int *gx, int *gy) {
    for (int dd = 2; dd < COLNO; dd++) {
        for (int y = u.y - dd; y <= u.y + dd; y++) {
            if (y < 0 || y >= ROWNO) {
                continue;
            }
            const bool edge_row = y == u.y - dd || y == u.y + dd;
            for (int x = u.x - dd; x <= u.x + dd; x += edge_row ? 1 : 2 * dd) {
                if (x < 1 || x >= COLNO || terrain_at(x, y) != TER_CORRIDOR) {
                    continue;
                }
                const int lx = x + sgn(u.x - x), ly = y + sgn(u.y - y);
                const int t = terrain_at(lx, ly);
                if (t == TER_STONE || t == TER_CORRIDOR) {
                    *gx = x;
                    *gy = y;
                    return true;
                }
                goto next_radius;
            }
        }
    next_radius:;
    }
    return false;
}

// The first square toward the goal from the hero's room that is not floor: where the guard
// comes in. False when there is none to come in by.
bool find_doorway(int gx, int gy, int *dx, int *dy) {
    int x = u.x, y = u.y;
    if (terrain_at(x, y) != TER_ROOM) {
        static const int steps[8][2] = {{1, 0}, {0, 1},   {-1, 0}, {0, -1},
                                        {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        for (const auto &s : steps) {
            if (isok(x + s[0], y + s[1]) && terrain_at(x + s[0], y + s[1]) == TER_ROOM) {
                x += s[0];
                y += s[1];
                break;
            }
        }
    }
    while (terrain_at(x, y) == TER_ROOM) {
        if (std::abs(gx - x) >= std::abs(gy - y)) {
            x += sgn(gx - x);
        } else {
            y += sgn(gy - y);
        }
    }
    if (x == u.x && y == u.y) {
        auto fits = [](int px, int py, int wall) {
            return isok(px, py) && (terrain_at(px, py) == wall || terrain_at(px, py) == TER_DOOR);
        };
        if (fits(x + 1, y, TER_HORIZONTAL_WALL)) {
            x++;
        } else if (fits(x - 1, y, TER_HORIZONTAL_WALL)) {
            x--;
        } else if (fits(x, y + 1, TER_VERTICAL_WALL)) {
            y++;
        } else if (fits(x, y - 1, TER_VERTICAL_WALL)) {
            y--;
        } else {
            return false;
        }
    }
    *dx = x;
    *dy = y;
    return true;
}

} // namespace

guard_extension *egd(monster *guard) {
    return guard && guard->is_guard && guard->extension_length >= GUARD_EXTENSION_LEN
               ? reinterpret_cast<guard_extension *>(mon_extension(guard))
               : nullptr;
}

bool guard_extension_ok(const uint8_t *bytes) {
    guard_extension e;
    std::memcpy(&e, bytes, sizeof e);
    if (e.fcbeg < 0 || e.fcbeg > e.fcend || e.fcend > FCSIZ || e.vroom < 0 ||
        e.vroom >= MAXNROFROOMS || (e.flags & ~(GD_DONE | GD_ASKING)) || !isok(e.gdx, e.gdy) ||
        (!isok(e.ogx, e.ogy) && (e.ogx || e.ogy))) {
        return false;
    }
    for (int i = 0; i < e.fcend; i++) {
        const fake_corridor_square &s = e.fakecorr[i];
        if (!isok(s.x, s.y) || s.saved_terrain > TER_MAX) {
            return false;
        }
    }
    return true;
}

int vault_occupied(const int8_t *room_numbers) {
    for (const int8_t *p = room_numbers; *p; p++) {
        if (*p >= ROOMOFFSET && rooms[*p - ROOMOFFSET].kind == RM_VAULT) {
            return *p;
        }
    }
    return 0;
}

monster *findgd() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->is_guard) {
            continue;
        }
        if (guard_extension *e = egd(m); e && on_level(&e->gdlevel, &u.level_now)) {
            return m;
        }
    }
    return nullptr;
}

bool gd_sound() {
    return !vault_occupied(u.rooms) && !findgd();
}

bool in_fcorridor(monster *guard, int x, int y) {
    guard_extension *e = egd(guard);
    for (int i = e->fcbeg; i < e->fcend; i++) {
        if (e->fakecorr[i].x == x && e->fakecorr[i].y == y) {
            return true;
        }
    }
    return false;
}

bool clear_fcorr(monster *guard, bool forceshow) {
    guard_extension *e = egd(guard);
    if (!on_level(&e->gdlevel, &u.level_now)) {
        return true;
    }
    while (e->fcbeg < e->fcend) {
        const fake_corridor_square &s = e->fakecorr[e->fcbeg];
        const bool hero_in_corridor = in_fcorridor(guard, u.x, u.y);
        if ((guard->hp <= 0 || !hero_in_corridor) && (e->flags & GD_DONE)) {
            forceshow = true;
        }
        if ((u.x == s.x && u.y == s.y && guard->hp > 0) ||
            (!forceshow && pos_could_see(s.x, s.y)) ||
            (uball && uball->place == OBJ_FLOOR && uball->x == s.x && uball->y == s.y)) {
            return false;
        }
        if (monster *mon = unburied_monster_at(s.x, s.y)) {
            // a creature is never walled in: with the hero in the corridor it keeps its square
            if (mon == guard || hero_in_corridor) {
                return false;
            }
            if (mon->tameness) {
                pet_distress(mon, 2);
            }
            (void)rloc(mon, false);
        }
        level.cells[s.x][s.y].terrain = int8_t(s.saved_terrain);
        level.cells[s.x][s.y].info = 0;
        map_location(s.x, s.y, 1);
        if (s.saved_terrain < TER_DOOR) {
            block_point(s.x, s.y);
        }
        e->fcbeg++;
    }
    if (guard->hp <= 0) {
        pline("通路は消え失せた．");
        if (terrain_at(u.x, u.y) <= TER_SECRET_CORRIDOR) {
            You("石の中にいる．");
        }
    }
    return true;
}

void wallify_vault(monster *guard) {
    guard_extension *e = egd(guard);
    const room &v = guarded_vault(e);
    bool moved_gold = false, fixed = false;
    for (int x = v.low_x - 1; x <= v.high_x + 1; x++) {
        for (int y = v.low_y - 1; y <= v.high_y + 1; y++) {
            const bool ring =
                x == v.low_x - 1 || x == v.high_x + 1 || y == v.low_y - 1 || y == v.high_y + 1;
            if (!ring || !isok(x, y) || IS_WALL(terrain_at(x, y)) || in_fcorridor(guard, x, y)) {
                continue;
            }
            if (monster *mon = unburied_monster_at(x, y); mon && mon != guard) {
                if (mon->tameness) {
                    pet_distress(mon, 2);
                }
                (void)rloc(mon, false);
            }
            if (object *gold = g_at(x, y)) {
                obj_extract_self(gold);
                newsym(x, y);
                const int gx = v.low_x + rn2(2), gy = v.low_y + rn2(2);
                place_object(gold, gx, gy);
                stackobj(gold);
                newsym(gx, gy);
                moved_gold = true;
            }
            if (trap *t = t_at(x, y)) {
                deltrap(t);
            }
            level.cells[x][y].terrain = int8_t(ring_wall_type(v, x, y));
            level.cells[x][y].info = 0;
            // shown as the wall it is again, seen or not
            const uint8_t bits = viz_array[y][x];
            viz_array[y][x] |= COULD_SEE | IN_SIGHT;
            newsym(x, y);
            viz_array[y][x] = bits;
            block_point(x, y);
            fixed = true;
        }
    }
    if (!moved_gold && !fixed) {
        return;
    }
    if (in_fcorridor(guard, guard->x, guard->y) ||
        (isok(guard->x, guard->y) && pos_in_sight(guard->x, guard->y))) {
        pline("%sは呪文を呟いた．", Monnam(guard));
    } else {
        You_hear("遠方で呪文を詠唱する声を聞いた．");
    }
    if (moved_gold) {
        pline("奇妙な力が金貨を倉庫へ運んだ．");
    }
    if (fixed) {
        pline("壊された倉庫の壁は魔法で復元された！");
    }
}

// ---- the guard comes

namespace {

// The guard finds nobody it could lead, and goes.
void leave_puzzled(monster *guard) {
    pline("困惑しながら，%sは去っていった．", genders[pronoun_gender(guard)].he);
    mongone(guard);
}

// The guard who has come asks the hero's name and acts on the answer.
void ask_name(monster *guard, guard_extension *e) {
    stop_occupation();
    nomul(0);
    unmul("");
    char answer[LINE_SIZE] = "";
    for (int tries = 0; tries < 5; tries++) {
        win_getlin("「見ない顔だな，おまえは誰だ？」-", answer);
        (void)mungspaces(answer);
        if (answer_starts_with_name(answer)) {
            break;
        }
    }
    e->flags &= uint8_t(~GD_ASKING);
    if (u.align_type == A_LAWFUL && strncasecmp(answer, plname, std::strlen(plname)) != 0) {
        adjalign(-1);
    }
    if (owner_named(answer)) {
        if (!mvitals[PM_TALVORIS].died) {
            verbalize("いや，こりゃ，えーと，お騒がせした．");
            mongone(guard);
        } else {
            setmangry(guard);
            verbalize("ほう！死の世界から戻ってきたのか？ 私が送り返してやろう！");
            if (!guard->wielded) {
                guard->weapon_check = NEED_HTH_WEAPON;
                (void)mon_wield_item(guard);
            }
        }
        return;
    }
    verbalize("知らんな．");
    if (!u.gold && !hidden_gold()) {
        verbalize("私の後についてきなさい．");
    } else {
        if (!u.gold) {
            verbalize("お前は金貨を隠してるな．");
        }
        verbalize("お前の持っている金貨はこの倉庫から盗んだ金貨ばかりだな．");
        verbalize("それをそっくり戻してから，私の後についてきなさい．");
    }
    e->fcbeg = 0;
    const int x = e->ogx, y = e->ogy;
    const int here = terrain_at(x, y);
    e->fakecorr[0] = {int8_t(x), int8_t(y),
                      uint8_t(IS_WALL(here) ? here : ring_wall_type(guarded_vault(e), x, y))};
    make_doorway(x, y);
    unblock_point(x, y);
    e->fcend = 1;
    e->warncnt = 1;
}

} // namespace

void invault() {
    const int vault_room = vault_occupied(u.rooms);
    if (!vault_room) {
        u.vault_time = 0;
        return;
    }
    ++u.vault_time;
    if (monster *guard = findgd()) {
        if (guard_extension *e = egd(guard); e && (e->flags & GD_ASKING)) {
            ask_name(guard, e); // the question a save cut short
        }
        return;
    }
    if (u.vault_time % 30 != 0) {
        return;
    }
    int gx = 0, gy = 0;
    if (!find_goal(&gx, &gy)) {
        impossible("Not a single corridor on this level??");
        tele();
        return;
    }
    int x = 0, y = 0;
    if (!find_doorway(gx, gy, &x, &y)) {
        return;
    }
    monster *guard = makemon(&mons[PM_GUARD], x, y, 0);
    if (!guard) {
        return;
    }
    guard->is_guard = 1;
    guard_extension *e = egd(guard);
    if (!e) {
        // a guard without its record cannot lead anyone
        guard->is_guard = 0;
        mongone(guard);
        return;
    }
    guard->peaceful = 1;
    set_malign(guard);
    e->flags &= uint8_t(~GD_DONE);
    e->ogx = int8_t(x);
    e->ogy = int8_t(y);
    e->gdlevel = u.level_now;
    e->vroom = vault_room - ROOMOFFSET;
    e->warncnt = 0;
    reset_faint();
    if (canspotmon(guard)) {
        pline("突然，倉庫の%sが入ってきた！", l_monnam(guard));
    } else {
        pline("誰かが倉庫に入ってきた．");
    }
    newsym(guard->x, guard->y);
    if (youmonst.appearance_kind == APPEARANCE_OBJECT || (u.status_bits & hero_state::hidden)) {
        if (youmonst.appearance_kind == APPEARANCE_OBJECT && youmonst.appearance != GOLD_PIECE) {
            verbalize("おい！誰がここに%sを置いて行ったんだ？", mimic_obj_name(&youmonst));
        }
        leave_puzzled(guard);
        return;
    }
    if (u.props[prop::strangled].intrinsic || form_of(&youmonst)->sound == SOUND_SILENT ||
        multi < 0) {
        verbalize("話せるようになったら戻って来るからな！");
        mongone(guard);
        return;
    }
    // the goal is set before the question, so that a save while it waits keeps a guard whose
    // record is whole
    e->gdx = int8_t(gx);
    e->gdy = int8_t(gy);
    e->flags |= GD_ASKING;
    ask_name(guard, e);
}

// ---- the guard leads

namespace {

// The guard's state as its move begins, read once: every step below asks it.
struct guard_turn {
    monster *guard;
    guard_extension *e;
    bool u_in_vault;
    bool grd_in_vault;
    bool semi_dead;
    bool u_carry_gold;
};

// The guard is done here: it leaves the map, and its corridor closes as the hero's sight allows.
int guard_leaves(const guard_turn &t, bool disappear_told) {
    monster *guard = t.guard;
    const int x = guard->x, y = guard->y;
    const bool seen = isok(x, y) && canspotmon(guard);
    char name[LINE_SIZE];
    std::snprintf(name, sizeof name, "%s", l_monnam(guard));
    wallify_vault(guard);
    park_guard(guard);
    restfakecorr(guard);
    if (t.semi_dead) {
        return -2;
    }
    if (in_fcorridor(guard, u.x, u.y) || (isok(x, y) && pos_could_see(x, y))) {
        if (!disappear_told && seen) {
            pline("突然，%sは消えた．", name);
        }
        return 1;
    }
    return -2;
}

// An angry guard moves as any monster, once it has put its vault and corridor to rights.
int hostile_guard_move(const guard_turn &t) {
    monster *guard = t.guard;
    if (t.semi_dead) {
        t.e->flags |= GD_DONE;
        return guard_leaves(t, false);
    }
    if (!t.u_in_vault && (t.grd_in_vault || (in_fcorridor(guard, guard->x, guard->y) &&
                                             !in_fcorridor(guard, u.x, u.y)))) {
        (void)rloc(guard, false);
        wallify_vault(guard);
        (void)clear_fcorr(guard, true);
        angry_guard_alarm(guard);
        return -1;
    }
    if (!in_fcorridor(guard, guard->x, guard->y)) {
        (void)clear_fcorr(guard, true);
    }
    return -1;
}

// The guard waits in the doorway it opened, warning a hero who stays inside; nothing when the
// hero stands by it ready to follow.
std::optional<int> wait_in_doorway(const guard_turn &t) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    if (t.u_in_vault && (t.u_carry_gold || um_dist(guard->x, guard->y, 1))) {
        if (e->warncnt == 3) {
            verbalize("繰り返す！%s私についてこい！", !t.u_carry_gold ? ""
                                                      : u.gold        ? "金貨を置いて"
                                                               : "隠し持ってる金貨を置いて");
        }
        if (e->warncnt == 7) {
            verbalize("警告はしたぞ，悪党め！");
            mnexto(guard);
            close_doorway(guard);
            guard->peaceful = 0;
            return -1;
        }
        if (!is_fainted() && multi >= 0) {
            e->warncnt++;
        }
        return 0;
    }
    if (t.u_in_vault) {
        return std::nullopt;
    }
    if (t.u_carry_gold) { // out by magic, and with the gold
        (void)rloc(guard, false);
        close_doorway(guard);
        guard->peaceful = 0;
        angry_guard_alarm(guard);
        return -1;
    }
    verbalize("立ち去れ．");
    wallify_vault(guard);
    e->flags |= GD_DONE;
    return guard_leaves(t, false);
}

// Along the corridor: a guard left behind by its hero gives up, and one whose hero still has
// gold demands it; nothing when the lead goes on.
std::optional<int> check_the_led(const guard_turn &t) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    const fake_corridor_square &door = e->fakecorr[0];
    if (e->fcend > 2 && in_fcorridor(guard, guard->x, guard->y) && !(e->flags & GD_DONE) &&
        !in_fcorridor(guard, u.x, u.y) && terrain_at(door.x, door.y) == door.saved_terrain) {
        pline("%sは困惑しながら，消えた．", Monnam(guard));
        return guard_leaves(t, true);
    }
    if (t.u_carry_gold && (in_fcorridor(guard, u.x, u.y) || t.u_in_vault)) {
        if (guard->x == 0) {
            restfakecorr(guard);
            return -2;
        }
        if (e->warncnt <= 5) {
            e->warncnt = 6;
            verbalize("金を全部置いてゆけ，ならず者め！");
            return 0;
        }
        verbalize("そう来るならこちらも対処させてもらうぞ，盗人め！");
        guard->peaceful = 0;
        return -1;
    }
    return std::nullopt;
}

// Gold dropped in the corridor is the vault's: the guard takes the last heap of it and stays
// where it was; nothing when the corridor holds none.
std::optional<int> gather_corridor_gold(const guard_turn &t) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    int gm = 0, gn = 0;
    for (int i = e->fcbeg; i < e->fcend; i++) {
        if (g_at(e->fakecorr[i].x, e->fakecorr[i].y)) {
            gm = e->fakecorr[i].x;
            gn = e->fakecorr[i].y;
        }
    }
    if (!gm) {
        return std::nullopt;
    }
    const int x = guard->x, y = guard->y;
    bool moved = false;
    if (gm == u.x && gn == u.y) {
        object *gold = g_at(gm, gn);
        guard->gold += gold->quantity;
        delobj(gold);
        newsym(gm, gn);
    } else if (gm == x && gn == y) {
        mpickgold(guard);
    } else {
        step_guard_to(guard, gm, gn);
        mpickgold(guard);
        moved = true;
    }
    if (pos_in_sight(gm, gn)) {
        pline("%sは%s金貨を拾った．", Monnam(guard), guard->peaceful ? "怒りを静め" : "");
    }
    if (moved) {
        move_guard_to(guard, x, y);
    }
    if (!guard->peaceful) {
        return -1;
    }
    e->warncnt = 5;
    return 0;
}

// The next square of the corridor, where it is dug or opened.
struct corridor_step {
    int x, y;
    int terrain; // what the square was before
};

enum class way_out { none, opened, reached };

// Open ground beside the guard that is neither its corridor nor the vault ends the lead: a
// passage there is opened as the last square, a room or door is reached at once.
way_out way_out_beside(const guard_turn &t, corridor_step *s) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    const int x = guard->x, y = guard->y;
    for (int nx = x - 1; nx <= x + 1; nx++) {
        for (int ny = y - 1; ny <= y + 1; ny++) {
            if ((nx != x && ny != y) || (nx == x && ny == y) || !isok(nx, ny)) {
                continue;
            }
            const int typ = terrain_at(nx, ny);
            if (typ <= TER_DRAWBRIDGE_WALL || water_or_raised_bridge(typ) ||
                in_fcorridor(guard, nx, ny) || *in_rooms(nx, ny, RM_VAULT)) {
                continue;
            }
            e->flags |= GD_DONE;
            if (typ >= TER_DOOR || e->fcend >= FCSIZ) {
                return way_out::reached;
            }
            if (typ == TER_SECRET_CORRIDOR) {
                level.cells[nx][ny].terrain = TER_CORRIDOR;
            } else {
                make_doorway(nx, ny);
            }
            *s = {nx, ny, typ};
            return way_out::opened;
        }
    }
    return way_out::none;
}

// One square toward the goal, around what cannot be dug through: a wall with a room beyond it
// becomes a doorway, anything else a corridor. False when the corridor can hold no more.
bool step_toward_goal(const guard_turn &t, corridor_step *s) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    const int x = guard->x, y = guard->y;
    int nx = x, ny = y, typ = 0;
    const int gx = e->gdx, gy = e->gdy;
    int dx = sgn(gx - x), dy = sgn(gy - y);
    if (std::abs(gx - x) >= std::abs(gy - y)) {
        nx += dx;
    } else {
        ny += dy;
    }
    bool opened = false;
    while ((typ = terrain_at(nx, ny)) != TER_STONE) {
        const int bx = 2 * nx - x, by = 2 * ny - y;
        if (isok(bx, by) && !water_or_raised_bridge(typ) && terrain_at(bx, by) >= TER_ROOM) {
            opened = true;
            break;
        }
        if (dy && nx != x) {
            nx = x;
            ny = y + dy;
            continue;
        }
        if (dx && ny != y) {
            ny = y;
            nx = x + dx;
            dy = 0;
            continue;
        }
        if (typ >= TER_ROOM) {
            opened = true;
        }
        break;
    }
    if (e->fcend >= FCSIZ) {
        // the corridor can hold no more: the guard gives up leading here, and what it dug
        // closes behind it as ever
        e->flags |= GD_DONE;
        return false;
    }
    if (opened) {
        make_doorway(nx, ny);
    } else {
        level.cells[nx][ny].terrain = TER_CORRIDOR;
    }
    *s = {nx, ny, typ};
    return true;
}

// The guard digs the next square and steps onto it, or, with open ground reached, leaves.
int lead_on(const guard_turn &t) {
    monster *guard = t.guard;
    guard_extension *e = t.e;
    corridor_step s{};
    // a hero still in the vault is led toward the goal; one outside may be at open ground
    const way_out out = t.u_in_vault ? way_out::none : way_out_beside(t, &s);
    if (out == way_out::reached || (out == way_out::none && !step_toward_goal(t, &s))) {
        return guard_leaves(t, false);
    }
    unblock_point(s.x, s.y);
    if (pos_in_sight(s.x, s.y)) {
        newsym(s.x, s.y);
    }
    e->fakecorr[e->fcend++] = {int8_t(s.x), int8_t(s.y), uint8_t(s.terrain)};
    if (e->flags & GD_DONE) {
        return guard_leaves(t, false);
    }
    e->ogx = guard->x;
    e->ogy = guard->y;
    step_guard_to(guard, s.x, s.y);
    restfakecorr(guard);
    return 1;
}

} // namespace

// The steps are tried in this order, each ending the move when it decides: the angry guard
// first, then the waiting, the checks on the hero led, the gold left behind, a hero who lags,
// and only then the next square dug.
int gd_move(monster *guard) {
    guard_extension *e = egd(guard);
    if (!e || !on_level(&e->gdlevel, &u.level_now)) {
        return -1;
    }
    const bool u_in_vault = vault_occupied(u.rooms) != 0;
    if (e->flags & GD_ASKING) {
        // waits for the answer the hero's next turn in the vault gives; one who has left is
        // nobody the guard came for
        if (u_in_vault) {
            return 0;
        }
        leave_puzzled(guard);
        return -2;
    }
    const guard_turn t{
        guard,          e,
        u_in_vault,     isok(guard->x, guard->y) && *in_rooms(guard->x, guard->y, RM_VAULT) != 0,
        guard->hp <= 0, u.gold + hidden_gold() > 0};
    if (!t.u_in_vault && !t.grd_in_vault) {
        wallify_vault(guard);
    }
    if (!guard->peaceful) {
        return hostile_guard_move(t);
    }
    if (std::abs(e->ogx - guard->x) > 1 || std::abs(e->ogy - guard->y) > 1) {
        return -1; // teleported away from its corridor
    }
    if (e->fcend == 1) {
        if (std::optional<int> r = wait_in_doorway(t)) {
            return *r;
        }
    }
    if (e->fcend > 1) {
        if (std::optional<int> r = check_the_led(t)) {
            return *r;
        }
    }
    if (!(e->flags & GD_DONE)) {
        if (std::optional<int> r = gather_corridor_gold(t)) {
            return *r;
        }
    }
    if (um_dist(guard->x, guard->y, 1) || (e->flags & GD_DONE)) {
        if (!(e->flags & GD_DONE) && !rn2(10)) {
            verbalize("離れるな！");
        }
        restfakecorr(guard);
        return 0;
    }
    return lead_on(t);
}

bool grddead(monster *guard) {
    if (!egd(guard)) {
        return true;
    }
    bool dispose = clear_fcorr(guard, true);
    if (!dispose) {
        park_guard(guard);
        dispose = clear_fcorr(guard, true);
    }
    return dispose;
}

void paygd() {
    monster *guard = findgd();
    if (!u.gold || !guard) {
        return;
    }
    int gx = u.x, gy = u.y;
    if (u.vault_time) {
        Your("%ld%sは魔法の記念倉庫に入った．", long(u.gold), currency(u.gold));
    } else {
        if (guard->peaceful) {
            mongone(guard);
            return;
        }
        mnexto(guard);
        pline("%sはあなたの金貨を倉庫に送った．", Monnam(guard));
        const room &v = guarded_vault(egd(guard));
        gx = v.low_x + rn2(2);
        gy = v.low_y + rn2(2);
        char text[LINE_SIZE];
        std::snprintf(text, sizeof text, "タルヴォリス殿へ: これは%sの%sから取り戻した金貨です．",
                      jtrns_mon(mons[urole.malenum].mname), plname);
        make_grave(gx, gy, text);
    }
    object *coins = mkgoldobj(u.gold);
    place_object(coins, gx, gy);
    stackobj(coins);
    mongone(guard);
}
