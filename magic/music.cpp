// Musical instruments: improvised playing with each kind's effect, the castle's drawbridge
// tune with its clues of gears and tumblers, and the earthquake of the drum.
#include "magic/music.h"

#include <cstdio>
#include <cstring>

#include "combat/mhitm.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

namespace {

// Length of the castle tune; scoring looks at no more than this many letters of what was played.
constexpr int TUNE_LEN = 5;

// What the hero knows of the tune: 0 at first, 1 once a wrong tune has been tried in the
// stronghold with sound on, 2 once the tune is known and can be offered as a ready answer.
int tune_knowledge() {
    return static_cast<int>((u.events & EVENT_TUNE_KNOWLEDGE) >> 5);
}

// Clears the old value before putting the new one in, so the other event bits survive. Only the
// low two bits of k are kept: k = 2 is stored as 2 << 5 = 64.
void set_tune_knowledge(int k) {
    u.events = (u.events & ~EVENT_TUNE_KNOWLEDGE) | (static_cast<uint32_t>(k & 3) << 5);
}

// Both fields change together, so no leftover countdown stays on a monster that can already move.
void can_move_again(monster *m) {
    m->can_move = 1;
    m->frozen_timer = 0;
}

// The snakes near the hero come out and sway to the music.
void charm_snakes(int distance) {
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        // dist2 is a squared distance. A level 10 hero passes 30, which reaches five squares in a
        // straight line (25) but not six (36).
        if (!monster_alive(mtmp) || mtmp->form->mlet != S_SNAKE || !mtmp->can_move ||
            dist2(u.x, u.y, mtmp->x, mtmp->y) >= distance) {
            continue;
        }
        // Kept before the overwrite, because the message mentions growing calm only for a snake
        // that was not peaceful already.
        bool was_peaceful = mtmp->peaceful;
        mtmp->peaceful = 1;
        mtmp->avenge = 0;
        // Must be read before hidden is cleared: it separates a snake that was in view all along
        // from one the music has just brought out. The redraw follows the clearing, so a revealed
        // snake is on the map before its message appears.
        bool could_see = !mtmp->hidden && can_see_monster(mtmp);
        mtmp->hidden = 0;
        newsym(mtmp->x, mtmp->y);
        if (can_see_monster(mtmp)) {
            if (could_see) {
                pline("%sは動きを止め，音楽に合わせてゆらゆらしはじめ%sた．", Monnam(mtmp),
                      was_peaceful ? "" : "，おとなしくなっ");
            } else {
                You("%sが音楽に合わせてゆらゆらしているのに気づいた．", a_monnam(mtmp));
            }
        }
    }
}

// The nymphs near the hero are soothed.
void calm_nymphs(int distance) {
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        if (!monster_alive(mtmp) || mtmp->form->mlet != S_NYMPH || !mtmp->can_move ||
            dist2(u.x, u.y, mtmp->x, mtmp->y) >= distance) {
            continue;
        }
        // Sleeping nymphs are woken as well as pacified, whereas charm_snakes leaves sleep alone.
        // Nymphs that cannot move were already skipped.
        mtmp->asleep = 0;
        mtmp->peaceful = 1;
        mtmp->avenge = 0;
        if (can_see_monster(mtmp)) {
            pline("%sは楽しげに音楽に聞きいり，おとなしくなったようだ．", Monnam(mtmp));
        }
    }
}

// Each monster nearer than the squared distance gets its own roll of 10 to 100 for the length of
// its sleep. The asleep flag and slept_monst follow only when sleep_monst reports success, so a
// monster that resists is left as it was.
void put_monsters_to_sleep(int distance) {
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        if (monster_alive(mtmp) && dist2(u.x, u.y, mtmp->x, mtmp->y) < distance &&
            sleep_monst(mtmp, d(10, 10), TOOL_CLASS)) {
            mtmp->asleep = 1;
            slept_monst(mtmp);
        }
    }
}

// Tames whatever fails its resistance check. The bound is inclusive here, unlike in the other area
// effects: the harp passes 1 for a level 1 hero, which covers the four orthogonal neighbours, and
// 2 from level 4, which adds the diagonals.
void charm_monsters(int distance) {
    // Inside an engulfer only the engulfer can be charmed; the rest of the level is left out even
    // when it resists.
    if (u_swallowed()) {
        if (u.holder && !resist(u.holder, TOOL_CLASS, 0, 0)) {
            (void)tamedog(u.holder, nullptr);
        }
        return;
    }
    for (monster *mtmp = level.monster_list, *next; mtmp; mtmp = next) {
        next = mtmp->next; // taming puts a new record in this one's place and frees it
        if (monster_alive(mtmp) && dist2(u.x, u.y, mtmp->x, mtmp->y) <= distance &&
            !resist(mtmp, TOOL_CLASS, 0, 0)) {
            (void)tamedog(mtmp, nullptr);
        }
    }
}

bool hero_floats_over_chasm() {
    return hero_levitating() || hero_flying() || hero_clinging();
}

// A pit opens at (x, y); whatever stands there falls in.
void open_chasm(int x, int y) {
    // No trap means no chasm: the square and its occupants are left untouched.
    trap *chasm = maketrap(x, y, PIT);
    if (!chasm) {
        return;
    }
    chasm->seen = 1;
    level.cells[x][y].info = D_NODOOR;
    // drawn before any word of what falls in can wait on a key: the pit is remembered under
    // the monster or the hero it holds as a save made at that word remembers it
    newsym(x, y);
    monster *mtmp = level.monster_grid[x][y];
    // A buried monster counts as absent, so it neither falls nor takes damage.
    if (mtmp && mtmp->buried) {
        mtmp = nullptr;
    }
    // A boulder goes in ahead of anyone standing here. The monster is released from any trap, and
    // the early return skips the falls below for monster and hero alike. The boulder is taken off
    // the floor before flooreffects receives it.
    if (object *boulder = sobj_at(BOULDER, x, y)) {
        if (pos_in_sight(x, y)) {
            pline("ドドーン！岩は%s地割れに落ちた！", x == u.x && y == u.y ? "あなたの下の" : "");
        }
        if (mtmp) {
            mtmp->trapped = 0;
        }
        obj_extract_self(boulder);
        (void)flooreffects(boulder, x, y, "");
        return;
    }
    if (mtmp) {
        // Fliers and clingers stay above the pit: not trapped, not hurt.
        if (mtmp->form->flags1 & (BODY_FLIES | BODY_CLINGS)) {
            return;
        }
        mtmp->trapped = 1;
        if (pos_in_sight(x, y)) {
            pline("%sは地割れに落ちた！", Monnam(mtmp));
        } else if (flags.sound && (mtmp->form->flags1 & BODY_HUMANOID)) {
            You_hear("叫び声を聞いた！");
        }
        // Touching something deadly during the fall may already kill the monster, so life is
        // checked again before the 1 to 6 points of damage. Without that check a dead monster
        // could be killed twice.
        mselftouch(mtmp, "落下中，", true);
        if (monster_alive(mtmp)) {
            mtmp->hp -= rnd(6);
            if (mtmp->hp <= 0) {
                if (pos_in_sight(x, y)) {
                    pline("%s%sは死んだ！", mtmp->tameness ? "かわいそうな" : "", mon_nam(mtmp));
                } else {
                    pline("何者かは死んだ！");
                }
                xkilled(mtmp, 0);
            }
        }
        return;
    }
    if (x == u.x && y == u.y) {
        if (hero_floats_over_chasm()) {
            pline("地割れが足元に開いた！");
            You("落ちなかった！");
        } else {
            You("地割れに落ちた！");
            u.trap_kind = UTRAP_PIT;
            // Holds the hero for 2 to 7, on top of 1 to 6 points of damage. The trap state is set
            // before losehp, so it is already in place if the damage proves fatal.
            u.trap_time = static_cast<uint32_t>(2 + rn2(6));
            losehp(rnd(6), "地割れに落ちて", KILLED_BY);
            selftouch("落ちながら，あなたは");
        }
    }
}

// Shakes a square reaching twice the force from the hero on each side, clipped to the map from
// column 1 and row 1. The drum passes (level - 1) / 3 + 1, so a level 14 hero gets force 5 and a
// reach of 10 squares.
void earthquake(int force) {
    int start_x = u.x - force * 2, start_y = u.y - force * 2;
    int end_x = u.x + force * 2, end_y = u.y + force * 2;
    if (start_x < 1) {
        start_x = 1;
    }
    if (start_y < 1) {
        start_y = 1;
    }
    if (end_x >= COLNO) {
        end_x = COLNO - 1;
    }
    if (end_y >= ROWNO) {
        end_y = ROWNO - 1;
    }
    for (int x = start_x; x <= end_x; x++) {
        for (int y = start_y; y <= end_y; y++) {
            monster *mtmp = level.monster_grid[x][y];
            // Waking and shaking loose happen on every square in the area, before the roll that
            // decides whether the ground there breaks.
            if (mtmp && !mtmp->buried) {
                wakeup(mtmp);
                if (mtmp->hidden && (mtmp->form->flags1 & BODY_HIDES)) {
                    mtmp->hidden = 0;
                    if (pos_in_sight(x, y)) {
                        pline("%sは揺すられ，天井から落ちてきた！", Amonnam(mtmp));
                    } else {
                        You_hear("ドンドンという音を聞いた．");
                    }
                    if (x == u.x && y == u.y) {
                        You("落ちてきた%sを簡単にかわした．", mon_nam(mtmp));
                    }
                    newsym(x, y);
                }
            }
            // A square is hit with a chance of 1 in (14 - force): 1 in 13 at force 1, 1 in 4 at
            // force 10. The force must stay below 14 for the roll to have a valid range.
            if (rn2(14 - force)) {
                continue;
            }
            map_cell &cell = level.cells[x][y];
            // Read before the terrain changes, since a broken door alters what is in sight.
            bool seen = pos_in_sight(x, y);
            switch (cell.terrain) {
            case TER_DOOR:
                if (artifact_door(x, y)) {
                    break;
                }
                // Only a doorway with no door left opens into a pit. A square with a door in it
                // merely loses the door, so it takes a second hit to become a chasm.
                if (cell.info == D_NODOOR) {
                    open_chasm(x, y);
                    break;
                }
                if (seen) {
                    pline_The("扉はこなごなになった．");
                }
                if (*in_rooms(x, y, RM_SHOP_BASE)) {
                    add_damage(x, y, 0);
                }
                // The door state has to change before sight and map are refreshed, or both would
                // still be worked out from the old door.
                cell.info = D_NODOOR;
                unblock_point(x, y);
                newsym(x, y);
                break;
            case TER_CORRIDOR:
            case TER_ROOM:
                open_chasm(x, y);
                break;
            case TER_FOUNTAIN:
                if (seen) {
                    pline("泉の水は地割れに飲み込まれ，干上がった．");
                }
                open_chasm(x, y);
                break;
            case TER_THRONE:
                if (seen) {
                    pline("玉座は地割れに飲み込まれた．");
                }
                open_chasm(x, y);
                break;
            case TER_SINK:
                if (seen) {
                    pline("流し台は地割れに飲み込まれた．");
                }
                open_chasm(x, y);
                break;
            case TER_TOILET:
                if (seen) {
                    pline("トイレは地割れに飲み込まれた．");
                }
                open_chasm(x, y);
                break;
            case TER_GRAVE:
                if (seen) {
                    pline("墓石は崩れ，地割れに飲み込まれた．");
                }
                open_chasm(x, y);
                break;
            case TER_ALTAR:
                // Altars on these two levels withstand the quake.
                if (on_level(&u.level_now, &dungeon_topology.astral_level) ||
                    on_level(&u.level_now, &dungeon_topology.sanctum_level)) {
                    break;
                }
                if (seen) {
                    pline("祭壇は地割れに飲み込まれた．");
                }
                open_chasm(x, y);
                break;
            default:
                break;
            }
        }
    }
}

// Whether the charged kind plays as itself: not when confused or out of charges.
bool works(const object *instr) {
    return instr->enchantment > 0 && !hero_confused();
}

// The nine squares around the hero, row by row, each on the map.
template <typename F> bool first_near(F f) {
    for (int y = u.y - 1; y <= u.y + 1; y++) {
        for (int x = u.x - 1; x <= u.x + 1; x++) {
            // The bounds test comes first, so the callback may index the level's cells without
            // checking. The scan stops at the first square accepted, and anything the callback
            // recorded belongs to that square.
            if (isok(x, y) && f(x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Scores like Mastermind: a gear is the right note in the right place, a tumbler a right note in
// the wrong place. matched marks notes of the tune already counted, so none counts twice. With the
// tune AABCD and ACAEE played, the first A is a gear, C claims the fourth note and the second A
// claims the second: 1 gear, 2 tumblers.
void score_tune(const char *played, int *gears, int *tumblers) {
    bool matched[TUNE_LEN] = {};
    *gears = *tumblers = 0;
    const size_t len = std::strlen(played);
    // Short input is scored on the letters it has, and letters past the fifth are ignored.
    for (int x = 0; x < TUNE_LEN && static_cast<size_t>(x) < len; x++) {
        if (played[x] == tune[x]) {
            (*gears)++;
            matched[x] = true;
            continue;
        }
        for (int y = 0; y < TUNE_LEN; y++) {
            // Keeps back a note that a later turn of the loop will count as a gear, as matched
            // does not show it yet. With the tune ABCDE and BB played, the first B earns nothing,
            // because the second B is the exact hit.
            bool played_has_it = static_cast<size_t>(y) < len && played[y] == tune[y];
            if (!matched[y] && tune[y] == played[x] && !played_has_it) {
                (*tumblers)++;
                matched[y] = true;
                break;
            }
        }
    }
}

// Wakes and unfreezes everything nearer than the squared distance; those within a third of it also
// flee unless they resist. A level 10 hero's tooled horn passes 300, so monsters below 300 wake
// and those below 100 may run.
void awaken_monsters(int distance) {
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        if (!monster_alive(mtmp)) {
            continue;
        }
        int d2 = dist2(u.x, u.y, mtmp->x, mtmp->y);
        if (d2 < distance) {
            mtmp->asleep = 0;
            can_move_again(mtmp);
            if (d2 < distance / 3 && !resist(mtmp, TOOL_CLASS, 0, 0)) {
                monflee(mtmp, 0, false, true);
            }
        }
    }
}

// Works on the whole level regardless of distance, and turns even peaceful mercenaries hostile.
// PM_GUARD is the one exception.
void awaken_soldiers() {
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        if (!monster_alive(mtmp) || !(mtmp->form->flags2 & NATURE_MERCENARY) ||
            mtmp->species_number == PM_GUARD) {
            continue;
        }
        mtmp->peaceful = 0;
        mtmp->asleep = 0;
        can_move_again(mtmp);
        if (can_see_monster(mtmp)) {
            pline("%sは戦闘準備に入った！", Monnam(mtmp));
        } else {
            // Norep suppresses an immediate repeat, so a barracks full of unseen soldiers gives
            // one line instead of dozens.
            Norep("あなたは武装を準備するカチャカチャという音を聞いた．");
        }
    }
}

int do_improvisation(object *instr) {
    const bool confused = hero_confused();
    if (confused) {
        pline("あなたが奏でたものは音楽とはとても呼べない．．．");
    } else {
        You("%sを奏ではじめた．", the(xname(instr)));
    }
    // The local kind selects the effect, while instr->kind keeps the real one. A frost horn with
    // no charges becomes TOOLED_HORN here and merely wakes monsters.
    int kind = instr->kind;
    // a charged kind that cannot work plays as its plain twin
    switch (kind) {
    case MAGIC_FLUTE:
        kind = works(instr) ? kind : WOODEN_FLUTE;
        break;
    case FROST_HORN:
    case FIRE_HORN:
        kind = works(instr) ? kind : TOOLED_HORN;
        break;
    case MAGIC_HARP:
        kind = works(instr) ? kind : WOODEN_HARP;
        break;
    case DRUM_OF_EARTHQUAKE:
        kind = works(instr) ? kind : LEATHER_DRUM;
        break;
    default:
        break;
    }
    // The kinds still match for a charged instrument only if it works, and the list keeps plain
    // instruments from being charged. The charge goes before the effect, so a horn whose direction
    // prompt is cancelled has spent it anyway.
    if (kind == instr->kind && (kind == MAGIC_FLUTE || kind == FROST_HORN || kind == FIRE_HORN ||
                                kind == MAGIC_HARP || kind == DRUM_OF_EARTHQUAKE)) {
        consume_obj_charge(instr, true);
    }
    switch (kind) {
    case MAGIC_FLUTE:
        You("柔らかい音色を奏でた．");
        put_monsters_to_sleep(u.exp_level * 5);
        exercise(A_DEX, true);
        break;
    case WOODEN_FLUTE: {
        // Needs a total above 25. With dexterity 18 the roll gives at most 17, so level 8 always
        // fails, level 9 succeeds 1 time in 18, and from level 26 success is certain.
        bool good = rn2(acurr(A_DEX)) + u.exp_level > 25;
        pline("%sを%sた．", xname(instr), good ? "奏で" : "吹い");
        if (good) {
            charm_snakes(u.exp_level * 3);
        }
        exercise(A_DEX, true);
        break;
    }
    case FROST_HORN:
    case FIRE_HORN:
        // Without a direction the horn only shakes, and the break also skips its discovery.
        if (!getdir(nullptr)) {
            pline("%sは震えた．", xname(instr));
            break;
        }
        // All three components zero means the hero chose himself, so the horn's power strikes him
        // rather than leaving as a ray.
        if (!u.dx && !u.dy && !u.dz) {
            int damage = zapyourself(instr, true);
            if (damage) {
                losehp(damage, "自分自身の魔法のホルンの力を浴びて", KILLED_BY);
            }
        } else {
            // The ray is rolled with 6 to 11 dice; the first argument tells frost (2) from fire
            // (1).
            buzz(kind == FROST_HORN ? 2 : 1, rn2(6) + 6, u.x, u.y, u.dx, u.dy);
        }
        discover_object(kind, true, true);
        break;
    case TOOLED_HORN:
        You("身震いするような低い音を奏でた．");
        awaken_monsters(u.exp_level * 30);
        exercise(A_WIS, false);
        break;
    case MAGIC_HARP:
        pline("%sはとても魅力的な音楽を奏でた．", xname(instr));
        charm_monsters((u.exp_level - 1) / 3 + 1);
        exercise(A_DEX, true);
        break;
    case WOODEN_HARP: {
        bool good = rn2(acurr(A_DEX)) + u.exp_level > 25;
        You("%s．", good ? "軽快な音楽を奏でた" : "ポローンという音を出した");
        if (good) {
            calm_nymphs(u.exp_level * 3);
        }
        exercise(A_DEX, true);
        break;
    }
    case BUGLE:
        You("%sから大きな耳障りな音を出した．", the(xname(instr)));
        awaken_soldiers();
        exercise(A_WIS, false);
        break;
    case DRUM_OF_EARTHQUAKE:
        You("重厚な雷のような音を奏でた！");
        pline("あなたの回りの迷宮が揺れた！");
        // The ground breaks first, so monsters that fell are already trapped or dead when the
        // noise wakes and frightens the others. The noise has a fixed range here, not one that
        // grows with level.
        earthquake((u.exp_level - 1) / 3 + 1);
        awaken_monsters(COLNO * ROWNO);
        discover_object(DRUM_OF_EARTHQUAKE, true, true);
        break;
    case LEATHER_DRUM:
        You("耳が聞こえなくなるくらい叩いた！");
        awaken_monsters(u.exp_level * 40);
        exercise(A_WIS, false);
        break;
    default:
        impossible("What a weird instrument (%d)!", kind);
        break;
    }
    return 2;
}

// Returns 0 when nothing can be played under water or when the tune moves the bridge, 1 for any
// other tune, and the result of do_improvisation otherwise.
int do_play_instrument(object *instr) {
    if (u_underwater()) {
        You("水の中では音楽を奏でられない！");
        return 0;
    }
    // Drums cannot carry a tune, so they go straight to improvising and the question is not asked.
    if (instr->kind == LEATHER_DRUM || instr->kind == DRUM_OF_EARTHQUAKE ||
        yn_function("即興で演奏する？", "yn", 'n') != 'n') {
        return do_improvisation(instr);
    }
    // the line the port fills holds 256 bytes; what is scored is only its first letters
    char buf[256] = {};
    if (tune_knowledge() == 2 && yn_function("通過の調べを演奏する？", "yn", 'n') == 'y') {
        std::snprintf(buf, sizeof buf, "%s", tune);
    } else {
        win_getlin("どのような調べを演奏しますか？[A-G から5音をいれてね]", buf);
        // Ends the string whatever the input routine left there, before mungspaces and the loop
        // walk along it.
        buf[sizeof buf - 1] = '\0';
        (void)mungspaces(buf);
        // Folds the input to capitals and takes H as B, so "h" and "b" are the same note in the
        // comparison and the scoring.
        for (char *s = buf; *s; s++) {
            *s = highc(*s);
            if (*s == 'H') {
                *s = 'B';
            }
        }
    }
    You("%sから奇妙な音を出した！", the(xname(instr)));
    // Elsewhere a tune is only a noise, giving no clue and no exercise.
    if (!Is_stronghold(&u.level_now)) {
        return 1;
    }
    exercise(A_WIS, true);
    if (!std::strcmp(buf, tune)) {
        int bx = 0, by = 0;
        // find_drawbridge gets copies because it may change them: a square beside the hero can
        // lead to a bridge whose own position is different. bx and by receive that position.
        bool found = first_near([&](int x, int y) {
            int fx = x, fy = y;
            if (!find_drawbridge(&fx, &fy)) {
                return false;
            }
            bx = fx;
            by = fy;
            return true;
        });
        // The right tune played out of reach of the bridge teaches nothing, and the hero's
        // knowledge stays as it was.
        if (!found) {
            return 1;
        }
        set_tune_knowledge(2);
        if (level.cells[bx][by].terrain == TER_LOWERED_DRAWBRIDGE) {
            close_drawbridge(bx, by);
        } else {
            open_drawbridge(bx, by);
        }
        return 0;
    }
    if (!flags.sound) {
        return 1;
    }
    // Recorded before the check for a nearby bridge, so a wrong tune played anywhere in the
    // stronghold counts.
    if (tune_knowledge() == 0) {
        set_tune_knowledge(1);
    }
    // Clues are heard only with the bridge, raised or lowered, or its wall within one square of
    // the hero.
    bool near_bridge = first_near([](int x, int y) {
        int t = level.cells[x][y].terrain;
        return t == TER_RAISED_DRAWBRIDGE || t == TER_LOWERED_DRAWBRIDGE ||
               is_drawbridge_wall(x, y) >= 0;
    });
    if (!near_bridge) {
        return 1;
    }
    int gears, tumblers;
    score_tune(buf, &gears, &tumblers);
    // With neither gears nor tumblers nothing is printed, and that silence is itself the clue that
    // no note fits.
    if (tumblers) {
        if (gears) {
            You_hear("%dの金具がカチっとなり，%dの歯車がまわる音を聞いた．", tumblers, gears);
        } else {
            You_hear("%dの金具がカチっとなる音を聞いた．", tumblers);
        }
    } else if (gears) {
        You_hear("%dの歯車が回る音を聞いた．", gears);
        // An exact match was dealt with above, so five gears here mean a line that starts with the
        // tune and runs on. The bridge does not move, but the tune is now known.
        if (gears == TUNE_LEN) {
            set_tune_knowledge(2);
        }
    }
    return 1;
}
