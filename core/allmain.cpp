// The main turn loop: movement points, turns, the hero's actions; and stopping occupations.
#include "core/allmain.h"

#include <cstring>

#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/mail.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/fixture_level.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkmaze.h"
#include "dungeon/o_init.h"
#include "dungeon/region.h"
#include "hero/do.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "hero/track.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/were.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "platform/pcsys.h"
#include "platform/windows.h"
#include "society/sounds.h"
#include "society/vault.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// A form change waiting for the hero to be able to take it.
enum { CHANGE_NONE, CHANGE_POLYMORPH, CHANGE_WERE };
// Holds at most one waiting change. teleport_and_change_form rolls for a new one only while this
// is CHANGE_NONE, and a change stays here across turns while the hero is helpless (multi < 0) or
// unchanging. moveloop_start clears it, so nothing carries over into a new session.
int pending_change = CHANGE_NONE;

constexpr int TECH_BLINK = 29;
constexpr int TECH_CHI_HEALING = 32;

// Pairs of bytes, a marker followed by its column, closed by a zero byte. Four stair calls and the
// hero fill at most 10 bytes before the terminator.
char pbar[80];

// The turn's redraw asks the property words of its own list alone: blindness, not a blindfold;
// hallucination under no worn resistance, whatever the form.
bool u_blind() {
    return u_has(prop::blinded);
}

bool u_hallucinating() {
    return u.props[prop::hallucination].intrinsic &&
           !u.props[prop::hallucination_resistance].extrinsic;
}

// The stairs markers of the position bar show only stairs the hero remembers seeing.
void add_marker(int &n, char marker, const stairway &st, int sym1, int sym2) {
    // Column 0 stands for no stairway. The length test keeps a byte for the terminator: at n = 78
    // a pair would fill bytes 78 and 79 and leave no room for it, so it is refused.
    if (!st.x || n + 2 >= static_cast<int>(sizeof pbar)) {
        return;
    }
    int sym = static_cast<int>(level.cells[st.x][st.y].memory & MEM_BACKGROUND_MASK);
    if (sym == sym1 || sym == sym2) {
        pbar[n++] = marker;
        pbar[n++] = static_cast<char>(st.x);
    }
}

void update_positionbar() {
    int n = 0;
    add_marker(n, '<', upstair, S_upstair, S_upladder);
    // sstairs is offered once as a way up and once as a way down. The symbol remembered at its
    // cell matches at most one of the two calls, and that picks the marker.
    add_marker(n, '<', sstairs, S_upstair, S_upladder);
    add_marker(n, '>', dnstair, S_dnstair, S_dnladder);
    add_marker(n, '>', sstairs, S_dnstair, S_dnladder);
    if (u.x) {
        pbar[n++] = '@';
        pbar[n++] = static_cast<char>(u.x);
    }
    pbar[n] = '\0';
    win_update_positionbar(pbar);
}

} // namespace

// Contains random rolls, so two calls with the same state may differ; new_turn calls it once a
// turn. A steed that has just carried the hero sets the pace alone, without the hero's own speed
// or technique bonuses, but the load still slows it.
int hero_move_amount(int wtcap) {
    int moveamt;
    if (u.steed && u.moved) {
        moveamt = mcalcmove(u.steed);
    } else {
        moveamt = youmonst.form ? youmonst.form->mmove : NORMAL_SPEED;
        const hero_property &speed = u.props[prop::fast];
        // Speed from an item or from a non-permanent intrinsic bit gives 6 points and another 6
        // one time in three: a base of 12 averages 20. Purely permanent speed gives 6 two times in
        // three, averaging 16.
        if ((speed.intrinsic & ~PROP_PERMANENT) || speed.extrinsic) {
            moveamt += NORMAL_SPEED / 2;
            if (rn2(3) == 0) {
                moveamt += NORMAL_SPEED / 2;
            }
        } else if (speed.intrinsic) {
            if (rn2(3) != 0) {
                moveamt += NORMAL_SPEED / 2;
            }
        }
        if (tech_inuse(TECH_BLINK)) {
            moveamt += (rn2(3) == 0) ? 14 : 8;
        }
    }
    // The part taken away is rounded down, which favours the hero. From 12 points, loads 1 to 4
    // leave 9, 6, 3 and 2 (12 * 7 / 8 is 10, and 12 - 10 is 2).
    switch (wtcap) {
    case 1:
        moveamt -= moveamt / 4;
        break;
    case 2:
        moveamt -= moveamt / 2;
        break;
    case 3:
        moveamt -= (moveamt * 3) / 4;
        break;
    case 4:
        moveamt -= (moveamt * 7) / 8;
        break;
    default:
        break;
    }
    return moveamt;
}

namespace {

// The first three cases exclude each other: a stranded eel form, a hurt polymorphed body, then the
// hero's own hit points. A polymorphed hero whose form is at full health therefore falls through
// to healing u.hp. The technique and the load penalty below are checked separately after them.
void regenerate_hp(int wtcap) {
    // health_bonus may be negative, so cursed stones lower both the level and the constitution
    // used for healing.
    int heal_level = u.exp_level + u.health_bonus;
    int con = acurr(A_CON) + u.health_bonus;
    bool regen = hero_regenerates();

    if (upolyd() && youmonst.form && youmonst.form->mlet == S_EEL && !is_pool(u.x, u.y) &&
        !Is_waterlevel(&u.level_now)) {
        // An eel form out of water dries out one point a turn but stops at 1. Below 1 the form is
        // already spent, and the hero returns to the natural body.
        if (u.poly_hp > 1) {
            u.poly_hp--;
            flags.status_dirty = 1;
        } else if (u.poly_hp < 1) {
            rehumanize();
        }
    } else if (upolyd() && u.poly_hp < u.poly_hp_max) {
        if (u.poly_hp < 1) {
            rehumanize();
        } else if (regen || (wtcap < 2 && moves % 20 == 0)) {
            u.poly_hp++;
            flags.status_dirty = 1;
        }
    } else if (u.hp < u.hp_max && (wtcap < 2 || !u.moved || regen)) {
        // Above level 9 healing comes every third turn, with a cap that grows by level: at heal
        // level 12 and constitution 16 the roll is 1 to 16, cut to 3. With constitution 12 or less
        // it stays 1.
        if (heal_level > 9 && moves % 3 == 0) {
            int heal = 1;
            if (con > 12) {
                heal = rnd(con);
                if (heal > heal_level - 9) {
                    heal = heal_level - 9;
                }
            }
            u.hp += heal;
            if (u.hp > u.hp_max) {
                u.hp = u.hp_max;
            }
            flags.status_dirty = 1;
        } else if (regen) {
            // Regeneration also serves high levels on the turns that are not multiples of 3, so
            // such a hero heals every turn.
            u.hp++;
            flags.status_dirty = 1;
        } else if (heal_level <= 9 && moves % (42 / (u.exp_level + 2) + 1) == 0) {
            u.hp++;
            flags.status_dirty = 1;
        }
    }

    // Trades one energy for one hit point each turn, on top of whatever was healed above.
    if (!u_invulnerable() && u.energy > 0 && u.hp < u.hp_max && tech_inuse(TECH_CHI_HEALING)) {
        u.energy--;
        u.hp++;
        flags.status_dirty = 1;
    }

    if (wtcap > 2 && u.moved &&
        ((wtcap == 3 && moves % 30 == 0) || (wtcap > 3 && moves % 10 == 0))) {
        // Bound by reference so that the loss lands on the body in use. The last hit point is not
        // taken; the hero passes out instead.
        int32_t &hp = upolyd() ? u.poly_hp : u.hp;
        if (hp > 1) {
            hp--;
            flags.status_dirty = 1;
        } else {
            You("疲労で意識を失った！");
            exercise(A_CON, false);
            fall_asleep(-10, false);
        }
    }
}

// new_turn calls this even for an invulnerable hero, passing a load of 0 so that the burden does
// not hold energy back.
void regenerate_energy(int wtcap) {
    if (u.energy >= u.energy_max) {
        return;
    }
    int k = (urole.malenum == roles[R_WIZARD].malenum) ? 3 : 4;
    // The interval at level 1 is 44 * 4 / 6 = 29 turns, or 22 for a wizard. The division reaches
    // zero at level 44, so exp_level has to stay below that. A hero with load 2 or more gets this
    // only while not in repeated movement.
    if (u_has(prop::energy_regeneration) ||
        ((wtcap < 2 || !flags.move_repeat) && moves % ((45 - u.exp_level) * k / 6) == 0)) {
        // Gains 1 up to (WIS + INT) / 15 + 1: with 18 in both, 36 / 15 is 2 and the gain is 1 to
        // 3.
        u.energy += rn2((acurr(A_WIS) + acurr(A_INT)) / 15 + 1) + 1;
        if (u.energy > u.energy_max) {
            u.energy = u.energy_max;
        }
        flags.status_dirty = 1;
    }
}

void teleport_and_change_form() {
    if (hero_teleportitis() && !rn2(85)) {
        int old_x = u.x;
        int old_y = u.y;
        tele();
        // tele may leave the hero in place, so the old position is compared first; the leash check
        // needs it as well.
        if (u.x != old_x || u.y != old_y) {
            if (!next_to_u()) {
                check_leash(old_x, old_y);
            }
            pushch(0);
            savech(0);
        }
    }
    // A waiting change is dropped once its cause is gone, so a cured hero does not change later.
    if (pending_change == CHANGE_POLYMORPH && !u_has(prop::polymorphitis)) {
        pending_change = CHANGE_NONE;
    } else if (pending_change == CHANGE_WERE && u.were_species == -1) {
        pending_change = CHANGE_NONE;
    }
    if (pending_change == CHANGE_NONE) {
        if (u_has(prop::polymorphitis) && !rn2(100)) {
            pending_change = CHANGE_POLYMORPH;
        } else if (u.were_species >= 0 && !upolyd() && !rn2(80 - 20 * night())) {
            // With night() at 1 the chance rises from 1 in 80 to 1 in 60. This roll is made only
            // when the polymorph roll did not hit, and only in the hero's natural form.
            pending_change = CHANGE_WERE;
        }
    }
    // Whatever the hero was doing is stopped before the body changes, since the action belongs to
    // the old form.
    if (pending_change != CHANGE_NONE && !hero_unchanging() && multi >= 0) {
        if (occupation) {
            stop_occupation();
        } else {
            nomul(0);
        }
        if (pending_change == CHANGE_POLYMORPH) {
            polyself(0);
        } else {
            you_were();
        }
        pending_change = CHANGE_NONE;
    }
}

// Everything that happens once a game turn, in its fixed order.
void new_turn(int wtcap) {
    mcalcdistress();
    // Points are added to what is left over, so a slow monster saves up across turns until it can
    // act.
    for (monster *mtmp = level.monster_list; mtmp; mtmp = mtmp->next) {
        mtmp->movement += mcalcmove(mtmp);
    }
    // Chance of a new random monster each turn: 1 in 25 once the arch enemy has been killed, which
    // outranks depth, then 1 in 50 below the castle, else 1 in 70.
    int odds = (u.events & EVENT_KILLED_ARCH_ENEMY)                            ? 25
               : (depth(&u.level_now) > depth(&dungeon_topology.castle_level)) ? 50
                                                                               : 70;
    if (!rn2(odds) && !fixture_level_quiet()) {
        (void)makemon(nullptr, 0, 0, 0);
    }
    // The sum is formed as an int and clamped, because the field holds 16 bits and would otherwise
    // wrap.
    int moved = youmonst.movement + hero_move_amount(wtcap);
    youmonst.movement = static_cast<int16_t>(moved < 0 ? 0 : moved > 32767 ? 32767 : moved);

    settrack();
    monstermoves++;
    // Advanced before the periodic work below, so each test of moves % n there sees the number of
    // the new turn.
    moves++;

    if (flags.bypasses_set) {
        clear_bypasses();
    }
    if (u.props[prop::glib].intrinsic) {
        glibr();
    }
    qz_timeout();
    run_regions();
    dgn_growths(1, 1);
    if (u.prayer_timeout > 0) {
        u.prayer_timeout--;
    }
    if (flags.time && !flags.run_style) {
        flags.status_dirty = 1;
    }
    // An invulnerable hero neither heals nor loses hit points here; clearing wtcap affects the
    // energy step that follows.
    if (u_invulnerable()) {
        wtcap = 0;
    } else {
        regenerate_hp(wtcap);
    }
    regenerate_energy(wtcap);
    if (!u_invulnerable()) {
        teleport_and_change_form();
    }
    if (u_has(prop::searching) && multi >= 0) {
        (void)dosearch0(1);
    }
    dosounds();
    do_storms();
    gethungry();
    age_spells();
    exerchk();
    invault();
    if (u.carried_specials & UC_AMULET) {
        amulet();
    }
    if (!rn2(40 + acurr(A_DEX))) {
        u_wipe_engr(rnd(3));
    }
    // The timer is unsigned, so it is decremented only when nonzero. At zero intervene runs and
    // the timer restarts at 50 to 249 turns.
    if ((u.events & EVENT_KILLED_ARCH_ENEMY) && !u_invulnerable()) {
        if (u.demigod_timer) {
            u.demigod_timer--;
        }
        if (!u.demigod_timer) {
            intervene();
            u.demigod_timer = static_cast<uint32_t>(rn2(200) + 50);
        }
    }
    restore_attrib();
    if (Is_waterlevel(&u.level_now)) {
        movebubbles();
    } else if (u_underwater()) {
        under_water(0);
    } else if (u_buried()) {
        under_ground(0);
    }
    // A negative multi counts helpless turns up to zero: -3 needs three new turns before unmul
    // runs. A level change requested meanwhile is carried out at once.
    if (multi < 0) {
        if (++multi == 0) {
            unmul(nullptr);
            if (u.goto_kind) {
                deferred_goto();
            }
        }
    }
}

// Monsters spend their points until the hero has 12 again, starting new turns as needed.
void monsters_and_turns() {
    // Pays for the action just taken. A hero with 24 points keeps 12, skips the loop and acts
    // again before any monster; one with 15 keeps 3 and has to wait for new points.
    youmonst.movement -= NORMAL_SPEED;
    while (youmonst.movement < NORMAL_SPEED) {
        int wtcap = encumber_msg();
        int moved;
        flags.monsters_moving = 1;
        do {
            moved = movemon();
            // The points were below 12 on entry to the outer loop, so this can hold only if they
            // rose during the monsters' moves. The hero then gets the next action without further
            // waiting.
            if (youmonst.movement > NORMAL_SPEED) {
                break;
            }
        } while (moved);
        flags.monsters_moving = 0;
        // A new turn starts only when movemon reports nothing more to do; otherwise monsters would
        // be handed new points before spending the old ones.
        if (!moved && youmonst.movement < NORMAL_SPEED) {
            new_turn(wtcap);
        }
    }
}

void sinking_in_lava(bool didmove) {
    if (!u.trap_time || u.trap_kind != UTRAP_LAVA) {
        return;
    }
    if (!is_lava(u.x, u.y)) {
        u.trap_time = 0;
        return;
    }
    if (u_invulnerable()) {
        return;
    }
    // Counted as a plain number: a counter below 256 sinks the hero too, never wraps.
    long long left = static_cast<long long>(u.trap_time) - 256;
    u.trap_time = static_cast<uint32_t>(left < 0 ? 0 : left);
    // Each call takes 256. From 600 the counter drops to 344 and the hero sinks on; the next call
    // leaves 88, below 256, and the hero dissolves.
    if (left < 256) {
        killer_format = KILLED_BY;
        killer = "どろどろの溶岩で";
        You("溶岩に深く沈み，溶けた．");
        done(DISSOLVED);
    } else if (didmove && !u.moved) {
        Norep("あなたは溶岩の中に沈み込んでいく．");
        // A turn spent without getting away adds 1 to 4, little beside the 256 taken by each call.
        u.trap_time += static_cast<uint32_t>(rnd(4));
    }
}

} // namespace

// Must run before the first pass, which relies on the tables and hooks set up here. Full moon and
// Friday the 13th each shift luck by one, so together they cancel out.
void moveloop_start() {
    flags.moon_phase = phase_of_the_moon();
    if (flags.moon_phase == FULL_MOON) {
        pline("ラッキー！今晩は満月だ．");
        change_luck(1);
    } else if (flags.moon_phase == NEW_MOON) {
        pline("注意しろ！今晩は新月だ．");
    }
    flags.friday13 = friday_13th();
    if (flags.friday13) {
        pline("用心しろ！１３日の金曜日にはよくないことがある．");
        change_luck(-1);
    }
    program_state.calendar_luck = 1;
    flags.groundhog = groundhog_day();
    if (flags.groundhog) {
        pline("今日は幸せな聖燭節の日！春の到来！");
    }
    initrack();
    decl_init();
    monst_init();
    monstr_init();
    objects_init();
    if (flags.debug_mode) {
        add_debug_extended_commands();
    }
    (void)encumber_msg();
    if (defer_see_monsters) {
        defer_see_monsters = 0;
        see_monsters();
    }
    u.level_prev.dlevel = u.level_now.dlevel;
    // Gives the hero the price of exactly one action to start with.
    youmonst.movement = NORMAL_SPEED;
    pending_change = CHANGE_NONE;
}

void moveloop_pass() {
    // Travel, running, occupations and counts may go on for many turns without a key read.
    check_hangup();
    if (program_state.hung_up) {
        hangup_end(); // an ending let go on without the player did not come: play stops here
    }
    win_get_qz_event();
    update_positionbar();

    // This is the flag left by the previous pass: the monsters respond to that action now, before
    // the next one is chosen.
    bool didmove = flags.turn_used;
    if (didmove) {
        monsters_and_turns();
    }

    find_ac();
    // During repeated movement a sighted hero skips these refreshes, vision included; the check
    // near the end of the pass still picks up a pending recalculation.
    if (!flags.move_repeat || u_blind()) {
        if (u_hallucinating()) {
            see_monsters();
            see_objects();
            see_traps();
            if (u_swallowed()) {
                swallowed(0);
            }
        } else if (u.props[prop::telepathy].extrinsic || u_has(prop::warning) ||
                   u_has(prop::warn_of_monsters)) {
            see_monsters();
        }
        if (vision_full_recalc) {
            vision_recalc(0);
        }
    }
    if (flags.status_dirty || flags.status_full_redraw) {
        bot();
    }
    // An action is taken to cost a turn unless something clears this flag, as the interrupted
    // count below does.
    flags.turn_used = 1;

    // An occupation runs one step a pass and returns early, so no command is read and the lava and
    // clairvoyance steps are skipped. A zero result from the callback means it is finished.
    if (multi >= 0 && occupation) {
        bool aborted = false;
        if (key_waiting()) {
            int ch = pgetchar();
            if (ch == 1) {
                stop_occupation();
                reset_eat();
                aborted = true;
            } else {
                // Any other key goes back in the queue to be read as a command later, and the
                // occupation carries on.
                pushch(ch);
            }
        }
        if (!aborted) {
            if (!(*occupation)()) {
                occupation = nullptr;
            }
            if (monster_nearby()) {
                stop_occupation();
                reset_eat();
            }
        }
        if (++occtime % 7 == 0) {
            win_display_qzwindow(WIN_MAP, 0);
        }
        return;
    }

    const hero_property &clairvoyance = u.props[prop::clairvoyant];
    // Comes up on every fifteenth turn with even odds, about once in 30 turns. A blocked property
    // stops it even for a hero carrying the Amulet.
    if (((u.carried_specials & UC_AMULET) || clairvoyance.intrinsic || clairvoyance.extrinsic) &&
        !clairvoyance.blocked && !In_endgame(&u.level_now) && moves % 15 == 0 && !rn2(2)) {
        do_vicinity_map();
    }
    sinking_in_lava(didmove);
    if (iflags.sanity_check) {
        sanity_check();
    }
    win_cliparound(u.x, u.y);
    // Cleared only after sinking_in_lava has read the previous action's value. What this pass's
    // action sets is read on the next pass by the movement, healing and lava code.
    u.moved = 0;

    if (multi > 0) {
        // lookaround may cancel the count; the pass then ends without spending a turn.
        lookaround();
        if (!multi) {
            flags.turn_used = 0;
            if (flags.time) {
                flags.status_dirty = 1;
            }
            return;
        }
        if (flags.move_repeat) {
            // Counts of 80 and above do not run down, so such a movement goes on until something
            // stops it. On the last counted step the flags are cleared before domove.
            if (multi < 80 && --multi == 0) {
                flags.travel_active = 0;
                iflags.travel_first = 0;
                flags.move_repeat = 0;
                flags.run_style = 0;
            }
            domove();
        } else {
            --multi;
            rkelm(save_cm);
        }
    } else if (multi == 0) {
        // Only a hero with no count pending is asked for a command. With multi negative neither
        // branch runs, yet turn_used stays 1, so turns keep passing and the helplessness runs out.
        ckmailstatus();
        rkelm(nullptr);
    }

    if (u.goto_kind) {
        deferred_goto();
    } else if (flags.time && (!flags.turn_used || !flags.move_repeat)) {
        flags.status_dirty = 1;
    }
    if (vision_full_recalc) {
        vision_recalc(0);
    }
    // Redraws the map on every seventh turn while travelling, otherwise on every seventh value of
    // the count.
    if ((!flags.run_style || !iflags.runmode) && multi &&
        (flags.travel_active ? moves % 7 == 0 : multi % 7 == 0)) {
        if (flags.time && flags.run_style) {
            flags.status_dirty = 1;
        }
        win_display_qzwindow(WIN_MAP, 0);
    }
}

void moveloop() {
    moveloop_start();
    for (;;) {
        moveloop_pass();
    }
}

void stop_occupation() {
    if (!occupation) {
        return;
    }
    // The interruption message is left out when maybe_finished_meal reports true. It is asked
    // while occupation is still set, before the state is cleared.
    if (!maybe_finished_meal(true)) {
        You("%sのを中断した．", occtxt);
    }
    occupation = nullptr;
    flags.status_dirty = 1;
    nomul(0);
    pushch(0);
}
