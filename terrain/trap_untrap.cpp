// Disarming traps: the untrap command on floor traps, monsters held in pits, boxes and doors;
// and the traps of boxes and doors going off.
#include <cstdio>
#include <cstring>

#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// Body parts.
enum { ARM = 0, FINGER = 3, HAND = 6 };
// Dismount reason of a fall.
// The remembered appearances of a mimic passing for a closed door.
constexpr uint32_t S_VCDOOR = 15, S_HCDOOR = 16;

// coloured_gas picks from this with rn2(6) when the hero can't see the colour, so the entry count
// and that argument must change together.
const char *const blindgas[6] = {"むしむしする",       "無臭の",      "刺激臭のする", "冷たい",
                                 "ツンとしたにおいの", "ひりひりする"};

// Hallucination counts as confusion throughout the untrap code: it raises the failure odds in
// untrap_prob and replaces real detection in boxes and doors with false finds.
bool untrap_confused() {
    return hero_confused() || hero_hallucinating();
}

// Accepts null and gives false for it. A tool counts only when its object type has a skill,
// meaning it is used as a weapon.
bool weapon_welded(const object *o) {
    return o && o == uwep && o->cursed &&
           (o->class_code == WEAPON_CLASS ||
            (o->class_code == TOOL_CLASS && objects[o->kind].skill != 0));
}

char ynq(const char *question) {
    return yn_function(question, ynqchars, 'y');
}

// The question about a box with the longest name of it that keeps the question short.
void box_question(char *qbuf, object *box) {
    // Names are tried from the most detailed to the plainest. snprintf cuts text at QUESTION_SIZE
    // - 1 characters, so a result of exactly that length may be cut and is rejected too. If no
    // name fits, the last, shortened text stays in the buffer. The caller must supply at least
    // QUESTION_SIZE bytes.
    const char *names[3] = {doname(box), simple_typename(box->kind), "箱"};
    for (const char *name : names) {
        std::snprintf(qbuf, QUESTION_SIZE, "%sがある．罠を調べますか？", name);
        if (std::strlen(qbuf) < QUESTION_SIZE - 1) {
            return;
        }
    }
}

// A monster freed by the hero may take it kindly.
void reward_untrap(trap *t, monster *mon) {
    // No thanks for freeing a monster from the hero's own trap, and no alignment gain either.
    if (t->made_by_hero) {
        return;
    }
    // rnl leans towards low numbers when luck is good, so a lucky hero wins the monster over more
    // often. Sleeping, immobile, mindless and human monsters are left as they are.
    if (rnl(10) < 8 && !mon->peaceful && !mon->asleep && mon->can_move && !mindless(mon->form) &&
        mon->form->mlet != S_HUMAN) {
        mon->peaceful = 1;
        set_malign(mon);
        pline("%sは喜んでいる．", Monnam(mon));
    }
    // Rolled separately from the monster's gratitude, so alignment can rise even if the monster
    // stays hostile.
    if (!rn2(3) && !rnl(8) && u.align_type == 1) {
        adjalign(1);
        You_feel("正しいことをしたような気がした．");
    }
}

// Tells whether the hero can lift wt; stuff only chooses the wording of the refusal. Even a
// refused monster may turn peaceful, though the roll is much harsher than in reward_untrap (below
// 3 instead of below 8).
bool try_lift(monster *mon, trap *t, int wt, bool stuff) {
    const int wc = weight_cap();
    // Integer division sets the limit at one and a half times the capacity: with wc 1000, wt 1499
    // gives 2998 / 1000 = 2 and passes, while 1500 gives 3 and is refused.
    if ((wt * 2) / wc > 2) {
        pline("%sは%s持ちあげることができない．", Monnam(mon),
              stuff ? "物を持ちすぎており" : "重すぎて");
        if (!t->made_by_hero && !mon->peaceful && mon->can_move && !mindless(mon->form) &&
            mon->form->mlet != S_HUMAN && rnl(10) < 3) {
            mon->peaceful = 1;
            set_malign(mon);
            pline("%sはあなたの努力に感謝しているようだ．", Monnam(mon));
        }
        return false;
    }
    return true;
}

// The hero reaches into the pit for the monster held there.
int help_monster_out(monster *mon, trap *t) {
    // Returns 0 if nothing was attempted and 1 once the hero has spent effort, whether or not the
    // monster comes out.
    if (!mon->trapped) {
        pline("%sは罠にかかっていない．", Monnam(mon));
        return 0;
    }
    if (check_capacity(nullptr)) {
        return 1;
    }
    // Rolled once and used twice. An alert monster dodges before any contact, but a sleeping or
    // frozen one is touched first, so a failed grip on it still runs the petrification check
    // below.
    const bool fails = untrap_prob(t) != 0;
    if (fails && !mon->asleep && mon->can_move) {
        You("%sを差し延べようとしたが%sは警戒している．", makeplural(body_part(ARM)), mon_nam(mon));
        return 1;
    }
    // Bare hands on a petrifying monster are fatal unless the hero turns into a stone golem; in
    // that case the rescue carries on below with the same roll.
    if (touch_petrifies(mon->form) && !uarmg && !hero_resists_stoning()) {
        const char *name = jtrns_mon_gen(mon->form->mname, mon->female);
        You("罠にかかっている%sを素%sで掴んだ．", name, body_part(HAND));
        if (poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM)) {
            win_display_qzwindow(WIN_MESSAGE, 0);
        } else {
            // Static, so the cause of death stays valid after this function has returned.
            static char kbuf[OBJ_NAME_BUFSZ];
            std::snprintf(kbuf, sizeof kbuf, "罠にかかっている%sを助けようとして", name);
            instapetrify(kbuf);
            return 1;
        }
    }
    if (fails) {
        You("%sを引き上げようとしたが，しっかりと掴むことができなかった．", mon_nam(mon));
        if (mon->asleep) {
            mon->asleep = 0;
            pline("%sは目を覚ました．", Monnam(mon));
        }
        return 1;
    }
    You("%sを伸ばして%sをつかんだ．", body_part(ARM), mon_nam(mon));
    if (mon->asleep) {
        mon->asleep = 0;
        // A frozen monster recovers with a chance of one in its remaining timer: a timer of 5
        // gives one in five. A zero timer is replaced by 1, since rn2 needs a positive argument,
        // and then recovery is certain.
        pline("%sは目を覚ました．", Monnam(mon));
    } else if (!mon->can_move && !rn2(mon->frozen_timer ? mon->frozen_timer : 1)) {
        mon->can_move = 1;
        mon->frozen_timer = 0;
        pline("%sは身震いした．", Monnam(mon));
    }
    // Weighed in two steps, first the body alone and then with its load, so that the refusal can
    // tell a monster that is too heavy from one that carries too much.
    int wt = inv_weight() + mon->form->cwt;
    if (!try_lift(mon, t, wt, false)) {
        return 1;
    }
    wt += curr_mon_load(mon);
    if (!try_lift(mon, t, wt, true)) {
        return 1;
    }
    You("%sを落し穴から引っぱり出した．", mon_nam(mon));
    mon->trapped = 0;
    fill_pit(mon->x, mon->y);
    reward_untrap(t, mon);
    return 1;
}

// A bungled disarm of a trap next to the hero: he steps onto it.
void move_into_trap(trap *t) {
    // The ball must agree to the move before the position changes; if drag_ball refuses, the hero
    // stays put and the trap does not go off. The old position is kept in prev_x and prev_y
    // because the redraw and the leash check below need it. spoteffects comes after all of that
    // and sets off what lies on the new square.
    const int x = t->tx, y = t->ty;
    int bc_control = 0, bx = 0, by = 0, cx = 0, cy = 0;
    bool delay = false;
    if (uball && !drag_ball(x, y, &bc_control, &bx, &by, &cx, &cy, &delay, true)) {
        return;
    }
    u.prev_x = u.x;
    u.prev_y = u.y;
    u.x = static_cast<int8_t>(x);
    u.y = static_cast<int8_t>(y);
    // ball and chain on the ground again before the leash is told of
    if (uball) {
        move_bc(0, bc_control, bx, by, cx, cy);
    }
    u.moved = 1;
    newsym(u.prev_x, u.prev_y);
    vision_recalc(1);
    check_leash(u.prev_x, u.prev_y);
    spoteffects(false);
    exercise(A_WIS, false);
}

// Shared by arrow and dart traps; otyp is the ammunition left behind. Results 0 and 1 of
// try_disarm pass straight through as this command's own result, as in the other disarm functions.
int disarm_shooting_trap(trap *t, int otyp) {
    int fails = try_disarm(t, false);
    if (fails < 2) {
        return fails;
    }
    You("%s罠を解除した．", set_you[t->made_by_hero]);
    // rnl(50) lies in 0 to 49, so 1 to 50 missiles are recovered, and more of them when luck is
    // good.
    cnv_trap_obj(otyp, 50 - rnl(50), t);
    return 1;
}

// Needs an uncursed item: unlit oil or grease with charges left. A wrong choice is not refused; it
// is passed on as a forced failure, so the mishap can still happen.
int disarm_squeaky_board(trap *t) {
    static const char oil[] = {ANY_CLASS_CODE, TOOL_CLASS, POTION_CLASS, 0};
    object *obj = getobj(oil, "untrap with");
    if (!obj) {
        return 0;
    }
    const bool bad = obj->cursed || !((obj->kind == POT_OIL && !obj->lit) ||
                                      (obj->kind == CAN_OF_GREASE && obj->enchantment > 0));
    int fails = try_disarm(t, bad);
    if (fails < 2) {
        return fails;
    }
    // Success proves the item was suitable, so anything that is not grease here must be oil.
    if (obj->kind == CAN_OF_GREASE) {
        consume_obj_charge(obj, true);
    } else {
        discover_object(POT_OIL, true, true);
        useup(obj);
    }
    You("きしむ板を修理した．");
    // The coordinates are copied out because t must not be read after deltrap.
    int x = t->tx, y = t->ty;
    deltrap(t);
    newsym(x, y);
    more_experienced(1, 5);
    return 1;
}

// Has three outcomes: a held monster is released and the trap stays in place, an empty bear trap
// becomes an object, and an empty web is removed.
int disarm_holding_trap(trap *t) {
    int fails = try_disarm(t, false);
    if (fails < 2) {
        return fails;
    }
    const int x = t->tx, y = t->ty;
    const bool bear = t->kind == BEAR_TRAP;
    if (monster *mon = m_at(x, y)) {
        mon->trapped = 0;
        You("%s%sを%sからはずした", bear ? set_you[t->made_by_hero] : web_you[t->made_by_hero],
            bear ? "熊の罠" : "くもの巣", mon_nam(mon));
        reward_untrap(t, mon);
    } else if (bear) {
        You("%s熊の罠を解除した．", set_you[t->made_by_hero]);
        cnv_trap_obj(BEARTRAP, 1, t);
    } else {
        You("%sくもの巣を取り除いた．", web_you[t->made_by_hero]);
        deltrap(t);
    }
    newsym(x, y);
    return 1;
}

int disarm_landmine(trap *t) {
    int fails = try_disarm(t, false);
    if (fails < 2) {
        return fails;
    }
    You("%s%sを解除した．", set_you[t->made_by_hero], trap_jname(LANDMINE));
    cnv_trap_obj(LAND_MINE, 1, t);
    return 1;
}

int disarm_rust_trap(trap *t) {
    int fails = try_disarm(t, false);
    if (fails < 2) {
        return fails;
    }
    You("%sを解除した！", trap_jname(RUST_TRAP));
    const int x = t->tx, y = t->ty;
    deltrap(t);
    // Terrain and fountain_count are changed together so that the level's count matches its map.
    level.cells[x][y].terrain = TER_FOUNTAIN;
    level.flags.fountain_count++;
    newsym(x, y);
    return 1;
}

// Water puts the fire out, while oil explodes before any disarm roll and uses up the whole stack.
// Cursed water or another potion leads to a forced failure.
int disarm_fire_trap(trap *t) {
    static const char disarmpotion[] = {ANY_CLASS_CODE, POTION_CLASS, 0};
    object *obj = getobj(disarmpotion, "untrap with");
    if (!obj) {
        return 0;
    }
    if (obj->kind == POT_OIL) {
        Your("油瓶は爆発した！");
        splatter_burning_oil(t->tx, t->ty);
        useupall(obj);
        return 1;
    }
    const bool bad = obj->cursed || obj->kind != POT_WATER;
    int fails = try_disarm(t, bad);
    if (fails < 2) {
        return fails;
    }
    useup(obj);
    discover_object(POT_WATER, true, true);
    You("何とかして作動ランプを消した！");
    // rnl(4) is 0 to 3, so 1 to 4 potions of oil are gained.
    cnv_trap_obj(POT_OIL, 4 - rnl(4), t);
    more_experienced(1, 5);
    newexplevel();
    return 1;
}

// The box search of the hero's own square; trap_skipped: a floor trap was passed over.
int untrap_boxes(bool force, bool confused, bool trap_skipped) {
    // Offers each box on the square in turn until the player says yes to one or quits; saying yes
    // to searching settles the command, except when a found trap is then declined.
    for (object *box = level.object_grid[u.x][u.y]; box; box = box->link.next_here) {
        if (!is_box(box)) {
            continue;
        }
        char qbuf[QUESTION_SIZE];
        box_question(qbuf, box);
        switch (ynq(qbuf)) {
        case 'q':
            return 0;
        case 'n':
            continue;
        default:
            break;
        }
        if (u.steed && u.skills[skill::riding].level < skill::basic) {
            You("まだ十分に技量を積んでいないので，%sから届かない．", mon_nam(u.steed));
            return 0;
        }
        // A clear-headed hero finds a real trap with odds that grow by level: 10 in 30 at level 1,
        // 10 in 20 at level 11, certain from level 21. A confused hero doesn't really search but
        // imagines a trap one time in three, whether or not there is one.
        bool found = (box->trapped && (force || (!confused && rn2(31 - u.exp_level) < 10))) ||
                     (!force && confused && !rn2(3));
        if (!found) {
            You("罠を発見できなかった．");
            return 1;
        }
        You("%sに罠を発見した！", doname(box));
        if (!confused) {
            exercise(A_WIS, true);
        }
        switch (ynq("解除しますか？")) {
        case 'q':
            return 1;
        case 'n':
            // Remembered so that the closing message speaks of no other traps, not of no traps at
            // all.
            trap_skipped = true;
            continue;
        default:
            break;
        }
        // Reached when the find was imagined by a confused hero.
        if (!box->trapped) {
            pline("その%sに罠はない．", xname(box));
            return 1;
        }
        exercise(A_DEX, true);
        // Success is a roll of at most skill on 1 to 75 plus half the difficulty. Dexterity 18 at
        // level 10 gives 28, or 56 for a Rogue; at difficulty 10 the die has 80 sides, so the
        // chances are 35% and 70%.
        int skill = acurr(A_DEX) + u.exp_level;
        if (role_is(PM_ROGUE)) {
            skill *= 2;
        }
        // Confusion or fumbling fails outright unless force is set. chest_trap may destroy the
        // box, so box must not be used after this call.
        if (!force && (confused || hero_fumbling() || rnd(75 + level_difficulty() / 2) > skill)) {
            (void)chest_trap(box, FINGER, true);
        } else {
            You("解除した！");
            box->trapped = 0;
        }
        return 1;
    }
    if (trap_skipped) {
        You("他の罠を見つけられなかった．");
    } else {
        pline("ここには知る限り罠はない．");
    }
    return 0;
}

// A door next to the hero, searched for a trap and the trap taken out.
int untrap_door(int x, int y, trap *t, bool force, bool confused) {
    // t serves only to word the refusal when the square holds no door.
    map_cell &cell = level.cells[x][y];
    if (!IS_DOOR(cell.terrain)) {
        if (t && t->seen) {
            You("罠を解除できなかった．");
        } else {
            pline("そこには知る限り罠はない．");
        }
        return 0;
    }
    // Broken, open and missing doors end here without costing a turn; the rest are searched.
    switch (cell.info & (D_BROKEN | D_ISOPEN | D_CLOSED | D_LOCKED)) {
    case D_BROKEN:
        pline("この扉は壊されている．");
        return 0;
    case D_ISOPEN:
        pline("この扉は安全に開いている．");
        return 0;
    case D_NODOOR:
        pline("そこには扉がない%s．", hero_blind() ? "ようだ" : "ように見える");
        return 0;
    default:
        break;
    }
    // Works like the box search but is harder: 10 in 40 at level 1 and 10 in 20 at level 21.
    // Confusion again yields only imagined finds.
    bool found =
        ((cell.info & D_TRAPPED) && (force || (!confused && rn2(41 - u.exp_level) < 10))) ||
        (!force && confused && !rn2(3));
    if (!found) {
        You("扉に罠を発見できなかった．");
        return 1;
    }
    You("扉に仕掛けられた罠を発見した！");
    exercise(A_WIS, true);
    // The search itself has already cost the turn, so declining returns 1.
    if (ynq("解除しますか？") != 'y') {
        return 1;
    }
    if (!(cell.info & D_TRAPPED)) {
        pline("扉に罠はなかった．");
        return 1;
    }
    // Unlike with boxes, dexterity plays no part. Level 10 gives 25, or 45 for a Rogue, against
    // the same die as for boxes.
    int skill = 15 + (role_is(PM_ROGUE) ? u.exp_level * 3 : u.exp_level);
    exercise(A_DEX, true);
    if (force || (!confused && !hero_fumbling() && rnd(75 + level_difficulty() / 2) <= skill)) {
        You("罠を解除した！");
        cell.info &= ~D_TRAPPED;
    } else {
        You("罠を作動させてしまった！");
        b_trapped("扉", FINGER);
        // Overwriting the whole field clears the trap flag along with the door state. The square
        // then no longer blocks sight, so vision and the map are updated, and a door belonging to
        // a shop is recorded as damage.
        cell.info = D_NODOOR;
        unblock_point(x, y);
        newsym(x, y);
        if (*in_rooms(x, y, RM_SHOP_BASE)) {
            add_damage(x, y, 0);
        }
    }
    return 1;
}

} // namespace

// Runs the checks on the hero's body and load before a direction is asked for, so that a refusal
// costs no turn.
int dountrap() {
    if (near_capacity() >= HVY_ENCUMBER) {
        pline("罠を解除しようにも物を持ちすぎている．");
        return 0;
    }
    // A handless form may still go on if it makes webs; a form that cannot move may not.
    if ((nohands(hero_form()) && !webmaker(hero_form())) || !hero_form()->mmove) {
        pline("で，どうやってそれをするつもりなんだい？");
        return 0;
    }
    // Must come before the next test: here the hero is the one holding on, and otherwise the
    // general message about busy hands would appear.
    if (u.holder && sticks(hero_form())) {
        pline("あなたはまず，%sを放してやらねばならないだろう．", mon_nam(u.holder));
        return 0;
    }
    if (u.holder || (weapon_welded(uwep) && objects_flag(uwep->kind, KF_BULKY))) {
        Your("%sではそんなことをする余裕はなさそうだ．", body_part(HAND));
        return 0;
    }
    return untrap(false);
}

// Tries the known floor trap first, then boxes on the hero's own square, or a door on a
// neighbouring one. force reaches only the box and door code; floor traps are rolled without it.
int untrap(bool force) {
    const bool confused = untrap_confused();
    if (!getdir(nullptr)) {
        return 0;
    }
    const int x = u.x + u.dx, y = u.y + u.dy;
    if (!isok(x, y)) {
        pline("そこには知る限り罠はない．");
        return 0;
    }
    const bool own_square = !u.dx && !u.dy;
    bool box_here = false;
    if (own_square) {
        for (object *o = level.object_grid[x][y]; o; o = o->link.next_here) {
            box_here |= is_box(o);
        }
    }
    bool trap_skipped = false;
    trap *t = t_at(x, y);
    // An undiscovered trap isn't mentioned and falls through to the box or door search.
    if (t && t->seen) {
        const char *the_trap = trap_jname(t->kind);
        bool deal = true;
        if (box_here) {
            // A pit can't be dealt with while a box lies there, so the command moves on to the box
            // without asking.
            if (t->kind == PIT || t->kind == SPIKED_PIT) {
                You("%s%sに対してはたいしたことはできない．",
                    u.trap_time ? "自分がはまっている" : "すぐそばの", the_trap);
                deal = false;
            } else {
                char qbuf[QUESTION_SIZE];
                std::snprintf(qbuf, sizeof qbuf, "箱と%sがある．%s？", the_trap,
                              t->kind == WEB ? "取り除く" : "解除する");
                switch (ynq(qbuf)) {
                case 'q':
                    return 0;
                case 'n':
                    deal = false;
                    break;
                default:
                    break;
                }
            }
            trap_skipped = !deal;
        }
        if (deal) {
            if (u.trap_time) {
                You("罠にかかったままでは%sを解除できない！", the_trap);
                return 1;
            }
            // Each case returns, so the code after this block runs only when no seen trap was
            // there or it was passed over.
            switch (t->kind) {
            case ARROW_TRAP:
                return disarm_shooting_trap(t, ARROW);
            case DART_TRAP:
                return disarm_shooting_trap(t, DART);
            case SQKY_BOARD:
                return disarm_squeaky_board(t);
            case BEAR_TRAP:
            case WEB:
                return disarm_holding_trap(t);
            case LANDMINE:
                return disarm_landmine(t);
            case RUST_TRAP:
                return disarm_rust_trap(t);
            case FIRE_TRAP:
                return disarm_fire_trap(t);
            case PIT:
            case SPIKED_PIT: {
                if (own_square) {
                    You("もう落し穴の端にいる．");
                    return 0;
                }
                monster *mon = m_at(x, y);
                if (!mon) {
                    pline("なんとか埋めることを考えてみたら？");
                    return 0;
                }
                return help_monster_out(mon, t);
            }
            default:
                You("%s罠は解除できない．", own_square ? "この" : "その");
                return 0;
            }
        }
    }
    if (own_square) {
        return untrap_boxes(force, confused, trap_skipped);
    }
    // Must precede the door code, because the square under a mimic need not be a door. Protection
    // from shape changers rules out the disguise.
    if (monster *mon = m_at(x, y); mon && mon->appearance_kind == 1 &&
                                   (mon->appearance == S_VCDOOR || mon->appearance == S_HCDOOR) &&
                                   !u_has(prop::protection_from_shape_changers)) {
        stumble_onto_mimic(mon);
        return 1;
    }
    return untrap_door(x, y, t, force, confused);
}

// Rolls one attempt: 0 means success, so the chance is one in the final value. Penalties are added
// first, then fumbling doubles the sum, then bonuses come off. A confused, fumbling hero at a web
// has (30 + 1) * 2 = 62; a Ranger at his own trap of another kind has 3 - 1 - 1 = 1 and cannot
// fail.
int untrap_prob(trap *t) {
    int chance = 3;
    if (t->kind == WEB && !webmaker(hero_form())) {
        chance = 30;
    }
    if (untrap_confused()) {
        chance++;
    }
    if (hero_blind()) {
        chance++;
    }
    if (hero_stunned()) {
        chance += 2;
    }
    if (hero_fumbling()) {
        chance *= 2;
    }
    if (t->made_by_hero) {
        chance--;
    }
    if (role_is(PM_ROGUE)) {
        if (rn2(60) < u.exp_level) {
            chance--;
        }
        if ((u.carried_specials & UC_QUESTART) && chance > 1) {
            chance--;
        }
    } else if (role_is(PM_RANGER) && chance > 1) {
        chance--;
    }
    return rn2(chance > 0 ? chance : 1);
}

// Returns 0 if the hero can't even try, 1 for a failed attempt and 2 for success. The caller
// carries out the disarming itself; this function handles the obstacles and the consequences of
// failure.
int try_disarm(trap *t, bool force_failure) {
    const int x = t->tx, y = t->ty;
    const int kind = t->kind;
    // Relies on u.dx and u.dy still holding the direction that untrap asked for.
    const bool under_u = !u.dx && !u.dy;
    const bool holding = kind == BEAR_TRAP || kind == WEB;
    monster *mon = m_at(x, y);
    // Past this test, a non-null mon is known to be stuck in a bear trap or web, which the failure
    // branch below depends on.
    if (mon && (!mon->trapped || !holding)) {
        pline("そこには%sがいる．", Monnam(mon));
        return 0;
    }
    if (sobj_at(BOULDER, x, y) && !under_u && !hero_passes_walls()) {
        pline("あなたの行く手には岩がある．");
        return 0;
    }
    // Reaching diagonally between two blocked squares takes a light load and a body no larger than
    // medium.
    if (!under_u && u.dx && u.dy && bad_rock(&youmonst, u.x, y) && bad_rock(&youmonst, x, u.y)) {
        if ((invent && inv_weight() + weight_cap() > 600) || hero_form()->msize > SIZE_MEDIUM) {
            You("%sに届かない！", trap_jname(kind));
            return 0;
        }
    }
    if (!can_reach_floor()) {
        if (u.steed && u.skills[skill::riding].level < skill::basic) {
            You("まだ十分に技量を積んでいないので，%sから届かない．", mon_nam(u.steed));
        } else {
            You("%sに届かない！", trap_jname(kind));
        }
        return 0;
    }
    // With force_failure set the roll is skipped and 2 can't be returned.
    if (!force_failure && !untrap_prob(t)) {
        return 2;
    }
    // Zero means a harmless failure, and good luck makes it likelier.
    if (rnl(5)) {
        pline("うわっ．．．");
        if (mon) {
            if (kind == BEAR_TRAP) {
                if (mon->tameness) {
                    abuse_dog(mon);
                }
                mon->hp -= rnd(4);
                if (mon->hp <= 0) {
                    killed(mon);
                }
            } else if (webmaker(hero_form())) {
                pline("%sはからまったままだ．", Monnam(mon));
            } else if (trap *web = maketrap(u.x, u.y, WEB)) {
                // The hero is caught in a fresh web on his own square, not in the monster's. The
                // rider falls only if dotrap really left him stuck.
                pline_The("くもの巣があなたにからんできた．ますます捕まってしまった！");
                dotrap(web, NOWEBMSG);
                if (u.steed && u.trap_time) {
                    dismount_steed(DISMOUNT_FELL);
                }
            }
        } else if (under_u) {
            dotrap(t, 0);
        } else {
            move_into_trap(t);
        }
    } else {
        pline("%s%sを解除するのは困難だ．",
              t->made_by_hero ? "あなたの仕掛けた"
              : under_u       ? "この"
                              : "その",
              trap_jname(kind));
    }
    return 1;
}

// ---- box and door traps ----------------------------------------------------------------------

namespace {

// True when the hero's luck makes the trap come to nothing.
bool luck_saves(int luck) {
    // Saves on a roll above 7: at luck 0 that is 5 in 13, at luck 13 it is 18 in 26. From luck -5
    // down the roll can't exceed 7, so nothing is saved. The first test keeps the argument of rn2
    // positive.
    if (luck <= -13 || rn2(13 + luck) <= 7) {
        return false;
    }
    const char *what;
    // Picks the wording alone; the real effect of the trap has not been rolled yet.
    switch (rn2(13)) {
    case 0:
    case 1:
    case 2:
    case 3:
        what = "ガス雲は吹き飛んだ";
        break;
    case 4:
    case 5:
    case 6:
        what = "毒針は刺さらなかった";
        break;
    case 7:
    case 8:
        what = "炎はシューっと消えた";
        break;
    case 9:
    case 10:
        what = "電撃が放出されたがアースされていた";
        break;
    default:
        what = "爆発は不発だった";
        break;
    }
    pline("が運のよいことに%s！", what);
    return true;
}

// The box and everything on the hero's square are destroyed; in a shop they are charged for.
void box_explodes(object *box, int bx, int by) {
    monster *shkp = nullptr;
    bool costly = false;
    if (costly_spot(box->x, box->y)) {
        shkp = shop_keeper(*in_rooms(box->x, box->y, RM_SHOP_BASE));
        costly = shkp != nullptr;
    }
    // True when the hero stands in the same shop as the box. He then merely runs up a debt; from
    // outside, the shopkeeper is angered.
    const bool insider =
        costly && *u.shops &&
        *in_rooms(u.x, u.y, RM_SHOP_BASE) == *in_rooms(box->x, box->y, RM_SHOP_BASE);
    static char kbuf[OBJ_NAME_BUFSZ];
    // The name is taken while the box still exists, because losehp needs it after the box has been
    // destroyed.
    std::snprintf(kbuf, sizeof kbuf, "%sの爆発で", xname(box));
    pline("%sは爆発した！", xname(box));
    long loss = 0;
    // The box is priced before its contents are deleted.
    if (costly) {
        loss += stolen_value(box, box->x, box->y, shkp->peaceful, true);
    }
    delete_contents(box);
    // Ball and chain must be released before the sweep, which deletes every object on the hero's
    // square.
    if (uball && uball->place != OBJ_INVENT &&
        ((uball->place == OBJ_FLOOR && uball->x == u.x && uball->y == u.y) ||
         (uchain && uchain->place == OBJ_FLOOR && uchain->x == u.x && uchain->y == u.y))) {
        unpunish();
    }
    bool box_gone = false;
    // The successor is read before delobj removes the current object. The box was already charged
    // for above, so it is left out of the sum.
    for (object *o = level.object_grid[u.x][u.y], *next; o; o = next) {
        next = o->link.next_here;
        if (costly && o != box) {
            loss += stolen_value(o, o->x, o->y, shkp->peaceful, true);
        }
        box_gone |= o == box;
        delobj(o);
    }
    // The box may be carried or lie elsewhere, in which case the sweep did not reach it.
    if (!box_gone) {
        if (box->place == OBJ_INVENT) {
            useupall(box);
        } else {
            delobj(box);
        }
    }
    wake_nearby();
    losehp(d(6, 6), kbuf, KILLED_BY_AN);
    exercise(A_STR, false);
    if (costly && loss) {
        if (insider) {
            You("器物破損で%ld%sの借りをつくった．", loss, currency(loss));
        } else {
            You("%ld%s分の損害を引きおこした！", loss, currency(loss));
            make_angry_shk(shkp, bx, by);
        }
    }
}

// Resistance spares the hero but not his rings and wands, which are put at risk either way.
void electric_shock() {
    You("電気ショックをくらった！");
    int dmg;
    if (hero_resists_shock()) {
        shieldeff(u.x, u.y);
        pline("しかしあなたは影響を受けない．");
        dmg = 0;
    } else {
        dmg = d(4, 4);
    }
    destroy_item(RING_CLASS, DAMAGE_SHOCK);
    destroy_item(WAND_CLASS, DAMAGE_SHOCK);
    if (dmg) {
        losehp(dmg, "電気ショックで", KILLED_BY_AN);
    }
}

void paralysis() {
    if (hero_free_action()) {
        You("一瞬硬直した．");
    } else {
        You("突然その場で動けなくなった！");
        // Between 5 and 30 turns of helplessness.
        nomul(-d(5, 6));
        exercise(A_DEX, false);
        nomovemsg = c_common_strings[CS_MOVE_AGAIN];
    }
}

void coloured_gas(object *box) {
    char adj[OBJ_NAME_BUFSZ];
    if (hero_blind()) {
        std::snprintf(adj, sizeof adj, "%s", blindgas[rn2(6)]);
    } else {
        std::snprintf(adj, sizeof adj, "%s", jconj_adj(rndcolor()));
    }
    pline("%sガス雲が%sの底で渦まいた．", adj, xname(box));
    if (!hero_stunned()) {
        if (hero_hallucinating()) {
            pline("なんて素敵なんだ！");
        } else if (hero_blind()) {
            You("%s，めまいがした．．．", stagger(hero_form(), "よろめき"));
        } else {
            You("%s，景色がぼやけてきた．．．", stagger(hero_form(), "よろめき"));
        }
    }
    // The time left is added in, so a new dose extends the old one: 10 turns of stun become 26 to
    // 32. Hallucination grows by 16 to 20.
    make_stunned((u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + 16 + rn2(7), false);
    make_hallucinated((u.props[prop::hallucination].intrinsic & PROP_TIMEOUT) + 16 + rn2(5), false,
                      0);
}

} // namespace

// Returns true only if the box was destroyed; after that the caller must not touch it. Luck is
// used twice, first to escape the trap altogether and then to soften the effect.
bool chest_trap(object *box, int bodypart, bool disarm) {
    int bx, by;
    if (get_obj_location(box, &bx, &by, 3)) {
        // The position is stored in the box because box_explodes looks up the shop through it.
        box->x = static_cast<int8_t>(bx);
        box->y = static_cast<int8_t>(by);
    }
    box->trapped = 0; // the trap fires once
    You(disarm ? "罠を作動させてしまった！" : "罠にひっかかった！");
    win_display_qzwindow(WIN_MESSAGE, 0);
    const int luck = hero_luck();
    if (luck_saves(luck)) {
        return false;
    }
    // Higher rolls are worse. Usually the range shrinks with luck: at luck 0 it is 0 to 12, which
    // excludes needle, poison gas and explosion, and the explosion needs luck -9 or lower. One
    // time in twenty luck is ignored and anything from 0 to 25 can come up. Luck of 13 or more is
    // handled apart because rn2 needs a positive argument.
    int roll = rn2(20) ? (luck >= 13 ? 0 : rn2(13 - luck)) : rn2(26);
    switch (roll) {
    case 25:
    case 24:
    case 23:
    case 22:
    case 21:
        box_explodes(box, bx, by);
        return true;
    case 20:
    case 19:
    case 18:
    case 17:
        pline("有毒ガスが%sから渦まいた．", xname(box));
        poisoned("ガス雲", A_STR, "ガス雲", 15);
        exercise(A_CON, false);
        break;
    case 16:
    case 15:
    case 14:
    case 13:
        You_feel("%sチクッという痛みを感じた．", body_part(bodypart));
        poisoned("針", A_CON, "毒針", 10);
        exercise(A_CON, false);
        break;
    case 12:
    case 11:
    case 10:
    case 9:
        dofiretrap(box);
        break;
    case 8:
    case 7:
    case 6:
        electric_shock();
        break;
    case 5:
    case 4:
    case 3:
        paralysis();
        break;
    case 2:
    case 1:
    case 0:
        coloured_gas(box);
        break;
    default:
        impossible("bad chest trap");
        break;
    }
    bot();
    return false;
}

void b_trapped(const char *item, int bodypart) {
    const int lvl = level_difficulty();
    // The two formulas meet without a jump: difficulty 4 and 5 both give 1 to 9, and difficulty 10
    // gives 1 to 12.
    const int dmg = lvl < 5 ? rnd(lvl + 5) : rnd(lvl / 2 + 7);
    pline("ちゅどーん！！%sにブービートラップが仕掛けられていた！", The(item));
    wake_nearby();
    losehp(dmg, "ブービートラップの爆発で", KILLED_BY_AN);
    exercise(A_STR, false);
    if (bodypart) {
        exercise(A_CON, false);
    }
    // The damage doubles as the number of turns added to any stun still running.
    make_stunned((u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + dmg, true);
}
