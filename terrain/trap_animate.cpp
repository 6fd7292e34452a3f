// Things traps set moving: the rolling boulder and the statue that comes to life; and the touch
// that turns to stone, the drain of magical energy, and the test that the hero is out cold.
#include <cstdio>
#include <cstring>

#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/steal.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

// ---- the rolling boulder ---------------------------------------------------------------------

namespace {

// One object on its way from a launch point.
struct flight {
    object *obj;
    int otyp;
    int x, y; // where it is now
    int dx, dy;
    int dist;   // squares still to go
    int ex, ey; // where it comes to rest
    bool roll;
    // Set as soon as obj has been destroyed, sent elsewhere or handed to a monster. From then on
    // obj must not be used, nothing is laid down, and end_flight answers 2.
    bool used_up = false;
};

// The object to launch, taken off the floor; a boulder missing at the start is looked for at
// the far end and rolls back from there.
object *take_launched_object(int otyp, int &x1, int &y1, int &x2, int &y2) {
    object *otmp = sobj_at(otyp, x1, y1);
    if (!otmp && otyp == BOULDER) {
        otmp = sobj_at(otyp, x2, y2);
        if (otmp) {
            // The ends are swapped through the references, so the caller works out direction and
            // distance from where the boulder really lies.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    }
    if (!otmp) {
        return nullptr;
    }
    // Only one object of a stack is launched; splitobj leaves the rest on the floor.
    object *single = otmp->quantity == 1 ? otmp : splitobj(otmp, 1);
    obj_extract_self(single);
    newsym(x1, y1);
    // Digging progress belongs to the boulder or statue that stood here. With that object gone the
    // record is wiped, so the effort cannot carry over to whatever is dug at this square next.
    if ((otyp == BOULDER || otyp == STATUE) && digging.x == x1 && digging.y == y1 &&
        on_level(&digging.level, &u.level_now)) {
        std::memset(&digging, 0, sizeof digging);
    }
    return single;
}

// Runs once, after the object has left the floor and before the first step. It opens the tmp_at
// display that end_flight closes, so every launch that gets this far must also reach end_flight.
void begin_flight(flight &f, int style) {
    if (f.roll && (style & LAUNCH_UNSEEN) && f.otyp == BOULDER) {
        You_hear(hero_hallucinating() ? "誰かがボーリングをしている音を聞いた．"
                                      : "遠くのゴロゴロという音を聞いた．");
    }
    // The mark travels with the rolling boulder, passes to any boulder it knocks on, and is
    // cleared again when the object comes to rest.
    if (f.roll && (style & LAUNCH_KNOWN)) {
        f.obj->trapped = 1;
    }
    if (!pos_in_sight(f.x, f.y)) {
        curs_on_u();
    }
    tmp_at(DISP_FLASH, objnum_to_glyph(hero_hallucinating() ? rnd(NUM_OBJECTS - 1) : f.otyp));
}

// A monster on the square catches the object or is struck by it; the hero is struck. True when
// the flight ends here.
bool strike_who_is_there(flight &f) {
    // a hit lays the object down where it struck, or hands it back to roll on from there
    bhitpos.x = static_cast<int8_t>(f.x);
    bhitpos.y = static_cast<int8_t>(f.y);
    if (monster *mon = m_at(f.x, f.y)) {
        // A rock-throwing monster catches the boulder two times in three; otherwise it goes
        // through the same hit test as other monsters.
        if (f.otyp == BOULDER && throws_rocks(mon->form) && rn2(3)) {
            if (can_see_monster(mon)) {
                pline("%sは岩をつかみ取った．", Monnam(mon));
            } else {
                You_hear("聞こえていた轟音が不意に止まった．");
            }
            // The mark is cleared before the handover, because after mpickobj the boulder belongs
            // to the monster and the flight no longer touches it.
            f.obj->trapped = 0;
            (void)mpickobj(mon, f.obj);
            f.used_up = true;
            return true;
        }
        if (ohitmon(nullptr, mon, f.obj, f.roll ? -1 : f.dist, false)) {
            f.used_up = true;
            return true;
        }
    } else if (f.x == u.x && f.y == u.y) {
        if (multi) {
            nomul(0);
        }
        // Hit or miss, the flight goes on past the hero: this branch falls through to the false
        // below, and a hit only interrupts what he was doing.
        if (thitu(9 + f.obj->enchantment, dmgval(f.obj, &youmonst), f.obj, nullptr)) {
            stop_occupation();
        }
    }
    return false;
}

// A rolling boulder sets off a land mine, vanishes through a teleporter, or drops into a pit or
// hole; true when it stops on the square.
bool boulder_springs_trap(flight &f, trap *t) {
    const int x = f.x, y = f.y;
    switch (t->kind) {
    case LANDMINE:
        // rn2(10) gives 0 to 9, so the mine goes off for 3 to 9, seven times in ten. On 0 to 2 the
        // trap stays and the boulder rolls on.
        if (rn2(10) > 2) {
            if (pos_in_sight(x, y)) {
                pline("ちゅどーん！！転がってきた岩が%sによって爆破された．", trap_jname(LANDMINE));
            } else {
                pline("ちゅどーん！！");
            }
            deltrap(t);
            del_engr_at(x, y);
            f.obj->trapped = 0;
            // The boulder has to lie on the floor before it is broken up, since scatter then
            // throws about what lies on this square.
            place_object(f.obj, x, y);
            fracture_rock(f.obj);
            scatter(x, y, 4, MAY_DESTROY | MAY_HIT | MAY_FRACTURE | VIS_EFFECTS, nullptr);
            if (pos_in_sight(x, y)) {
                newsym(x, y);
            }
            // The function still returns false here; the caller looks at used_up before it looks
            // at the answer, and that is what ends the flight.
            f.used_up = true;
        }
        return false;
    case LEVEL_TELEP:
    case TELEP_TRAP:
        if (pos_in_sight(x, y)) {
            pline("転がってきた岩が突然消えた！");
        } else {
            pline("ゴロゴロという音が突然止まった．");
        }
        f.obj->trapped = 0;
        if (t->kind == TELEP_TRAP) {
            rloco(f.obj);
            seetrap(t);
            f.used_up = true;
        } else {
            int newlev = random_teleport_level();
            // The boulder leaves only if the roll names another depth and the hero is not in the
            // endgame.
            if (newlev != depth(&u.level_now) && !In_endgame(&u.level_now)) {
                level_id dest;
                get_level(&dest, newlev);
                add_to_migration(f.obj);
                // While the object waits among the migrating ones, its coordinates hold the
                // destination's dungeon and level numbers, and worn_mask holds the way it is to
                // arrive. None of the three has its usual meaning until then.
                f.obj->x = dest.dnum;
                f.obj->y = dest.dlevel;
                f.obj->worn_mask = ARRIVE_AT_RANDOM;
                seetrap(t);
                f.used_up = true;
            }
        }
        return false;
    case PIT:
    case SPIKED_PIT:
    case HOLE:
    case TRAPDOOR:
        // The resting place is moved to the trap's square first, so that a boulder which
        // flooreffects does not consume is laid down here and not one square back.
        f.ex = x;
        f.ey = y;
        if (flooreffects(f.obj, x, y, "落ちる")) {
            f.used_up = true;
        }
        return true;
    default:
        return false;
    }
}

// The rolling boulder stops against the one lying here, which rolls on in its place.
void boulder_meets_boulder(flight &f) {
    const int x = f.x, y = f.y;
    object *other = sobj_at(BOULDER, x, y);
    if (!other) {
        return;
    }
    if (pos_in_sight(x, y)) {
        int nx = x + f.dx, ny = y + f.dy;
        // isok comes first because it guards the index into level.cells. The step onto this square
        // is already taken off dist, so 0 means the struck boulder has no way left to go, which is
        // reported as hitting a wall.
        bool wall = !isok(nx, ny) || f.dist == 0 || IS_ROCK(level.cells[nx][ny].terrain);
        pline("%s大きな音を立てた！",
              wall ? "転がってきた岩が壁に激突して" : "転がってきた岩が別の岩に激突して");
    } else {
        You_hear("巨大な物体が激突する音を聞いた！");
    }
    obj_extract_self(other);
    // The two boulders change roles: the arriving one is laid down unmarked, and the struck one
    // takes over the mark, the remaining distance and the direction. Only f.obj changes, so the
    // flight loop notices nothing.
    other->trapped = f.obj->trapped;
    f.obj->trapped = 0;
    place_object(f.obj, x, y);
    f.obj = other;
    wake_nearto(x, y, 100);
}

// What a rolling object meets on the floor; true when the flight ends here.
bool roll_over_square(flight &f, trap *t) {
    // Falling to another level is tried before the traps, because a shipped object is gone and
    // must not set off anything here.
    if (down_gate(f.x, f.y) != -1 && ship_object(f.obj, f.x, f.y, false)) {
        f.used_up = true;
        return true;
    }
    const bool stops = t && f.otyp == BOULDER && boulder_springs_trap(f, t);
    // This has to be tested before stops: a boulder that was blown up or teleported answers false,
    // and flooreffects below would otherwise be called with it.
    if (f.used_up) {
        return true;
    }
    if (stops) {
        f.dist = 0;
        return true;
    }
    if (flooreffects(f.obj, f.x, f.y, "落ちる")) {
        f.used_up = true;
        return true;
    }
    if (f.otyp == BOULDER) {
        boulder_meets_boulder(f);
    }
    return false;
}

// Only a boulder breaks doors. The square is changed while the boulder is on it, before the bars
// ahead are looked at.
void break_closed_door(const flight &f) {
    if (f.otyp != BOULDER || !closed_door(f.x, f.y)) {
        return;
    }
    if (pos_in_sight(f.x, f.y)) {
        pline("岩は扉を破壊して通り抜けた．");
    }
    level.cells[f.x][f.y].info = D_BROKEN;
    // With no squares left the boulder comes to rest in this doorway, so the point is opened to
    // sight only when it rolls on.
    if (f.dist) {
        unblock_point(f.x, f.y);
    }
}

// True when iron bars ahead stop the object here.
bool launched_object_stopped_by_bars(flight &f) {
    const int nx = f.x + f.dx, ny = f.y + f.dy;
    if (f.dist <= 0 || !isok(nx, ny) || level.cells[nx][ny].terrain != TER_IRON_BARS) {
        return false;
    }
    // The object rests on the near side of the bars, so the resting place is set before hits_bars
    // decides.
    f.ex = f.x;
    f.ey = f.y;
    // hits_bars is given the address of the pointer and may null it when the object does not
    // survive; that is why f.obj is tested again below. The fourth argument is true one time in
    // twenty.
    if (!hits_bars(&f.obj, f.x, f.y, !rn2(20), 0)) {
        return false;
    }
    if (!f.obj) {
        f.used_up = true;
    }
    return true;
}

// Moves the object one square on; false when the flight ends there.
bool fly_one_square(flight &f) {
    // The step is counted before it is taken, so everything called below sees the squares left
    // after this one.
    f.dist--;
    tmp_at(f.x, f.y);
    if (pos_in_sight(f.x, f.y)) {
        for (int i = 0; i < (f.roll ? 2 : 1); i++) {
            win_delay_output();
        }
    }
    f.x += f.dx;
    f.y += f.dy;
    if (!isok(f.x, f.y)) {
        // Off the map the step is taken back, and the object rests on the last valid square.
        f.x -= f.dx;
        f.y -= f.dy;
        f.ex = f.x;
        f.ey = f.y;
        return false;
    }
    trap *t = t_at(f.x, f.y);
    // the trap is the one the square had before anything the object did here
    if (strike_who_is_there(f) || (f.roll && roll_over_square(f, t))) {
        return false;
    }
    break_closed_door(f);
    if (launched_object_stopped_by_bars(f)) {
        return false;
    }
    // The resting place moves up only after the square has been passed without the flight ending.
    f.ex = f.x;
    f.ey = f.y;
    return true;
}

// Closes the display in every case, then lays the object down unless it was used up. The answer is
// launch_obj's own: 2 for used up, 1 for lying somewhere.
int end_flight(flight &f) {
    tmp_at(DISP_END, 0);
    if (f.used_up) {
        return 2;
    }
    f.obj->trapped = 0;
    place_object(f.obj, f.ex, f.ey);
    newsym(f.ex, f.ey);
    return 1;
}

} // namespace

// The two ends should share a row, column or diagonal, since each step moves by the signs of the
// differences. From (10, 5) to (14, 5) the step is (1, 0) and the distance 4, so the object visits
// x 11 to 14. Equal ends give distance 0, and the object is put straight back.
int launch_obj(int otyp, int x1, int y1, int x2, int y2, int style) {
    object *single = take_launched_object(otyp, x1, y1, x2, y2);
    if (!single) {
        return 0;
    }
    // The values are matched to the fields by position, so the order of the fields in flight must
    // be kept. The resting place starts as the launch square.
    flight f{single,
             otyp,
             x1,
             y1,
             sgn(x2 - x1),
             sgn(y2 - y1),
             distmin(x1, y1, x2, y2),
             x1,
             y1,
             (style & ROLL) != 0};
    begin_flight(f, style);
    while (f.dist > 0 && !f.used_up && fly_one_square(f)) {
    }
    return end_flight(f);
}

// ---- statues that come to life ---------------------------------------------------------------

monster *animate_statue(object *statue, int x, int y, int cause, int *fail_reason) {
    // Worked out at the start, because the statue is deleted before the guilt message needs the
    // answer. Bit 1 of enchantment marks a historic statue; bits 2 and 4, used below, fix the sex.
    const bool historic =
        urole.malenum == PM_ARCHEOLOGIST && !flags.monsters_moving && (statue->enchantment & 1);
    char statuename[OBJ_NAME_BUFSZ];
    // The name is copied now, since the message that uses it comes after the statue is gone.
    std::snprintf(statuename, sizeof statuename, "%s", xname(statue));
    monster *mon = nullptr;
    // A statue that holds a saved monster gives that very monster back. If montraits yields
    // nothing, the code below makes a new one of the statue's species.
    if (statue->attachment == OATTACHED_MONST) {
        map_pos cc{static_cast<int8_t>(x), static_cast<int8_t>(y)};
        mon = montraits(statue, &cc);
        if (mon && mon->tameness && !mon->is_minion) {
            wary_dog(mon, true);
        }
    }
    if (!mon) {
        int mnum =
            statue->species >= 0 && statue->species < NUM_SPECIES ? statue->species : PM_HUMAN;
        species *ptr = &mons[mnum];
        if (cause == ANIMATE_SPELL && ptr->mlet == S_GOLEM) {
            ptr = &mons[PM_FLESH_GOLEM];
        }
        const bool unique = (ptr->geno & BIRTH_UNIQUE) != 0;
        // Without a spell a unique monster is refused before anything is changed, so the statue
        // stays whole and activate_statue_trap can go on to the next one.
        if (unique && cause != ANIMATE_SPELL) {
            if (fail_reason) {
                *fail_reason = AS_MON_IS_UNIQUE;
            }
            return nullptr;
        }
        // A spell cast on the statue of a unique monster or a guardian yields a doppelganger in
        // that shape, not the real one.
        if (cause == ANIMATE_SPELL && (unique || ptr->sound == SOUND_GUARDIAN)) {
            mon = makemon(&mons[PM_DOPPELGANGER], x, y,
                          creation_flag::no_inventory | creation_flag::no_tally |
                              creation_flag::adjacent_ok);
            if (mon && mon->shapechanger && mon->species_number == PM_DOPPELGANGER) {
                (void)newcham(mon, ptr, false, false);
            }
        } else {
            mon = makemon(ptr, x, y,
                          creation_flag::no_inventory |
                              (cause == ANIMATE_SPELL ? creation_flag::adjacent_ok : 0));
        }
    }
    if (!mon) {
        if (fail_reason) {
            *fail_reason = AS_NO_MON;
        }
        return nullptr;
    }
    // A statue in use as worn or wielded gear must be taken off before delobj destroys it.
    if (statue->worn_mask) {
        remove_worn_item(statue, true);
    }
    if (statue->enchantment & 2) {
        mon->female = 0;
    } else if (statue->enchantment & 4) {
        mon->female = 1;
    }
    if (const char *name = obj_name(statue)) {
        char kept[OBJ_NAME_BUFSZ];
        std::snprintf(kept, sizeof kept, "%s", name);
        // The monster must be taken again from the return value; later steps use that pointer.
        mon = christen_monst(mon, kept);
    }
    // Each pass takes the first object out, so the loop ends when the statue is empty. This must
    // come before delobj, and before m_dowear, which picks armour from what the monster now
    // carries.
    while (object *inner = statue->contents) {
        obj_extract_self(inner);
        (void)add_to_minv(mon, inner);
    }
    m_dowear(mon, true);
    delobj(statue);
    if (mon->appearance_kind) {
        seemimic(mon);
    } else {
        mon->hidden = 0;
    }
    const bool spotted = canspotmon(mon);
    // On the hero's own square, or with a spell, the change itself is described, and only here
    // does a historic statue cost alignment. The other branches cover a shattered statue and one
    // noticed at another square.
    if ((x == u.x && y == u.y) || cause == ANIMATE_SPELL) {
        const char *verb = !spotted ? "消え失せ" : nonliving(mon->form) ? "動き出し" : "生命を帯び";
        if (cause == ANIMATE_SPELL) {
            pline("%sが%sた！", upstart(statuename), verb);
        } else {
            pline("彫像は%sた！", verb);
        }
        if (historic) {
            You_feel("歴史的な彫像がなくなってしまったことに罪を感じた．");
            adjalign(-1);
        }
    } else if (cause == ANIMATE_SHATTER) {
        pline("砕けるかわりに，彫像は%sた！", spotted ? "生命を帯び" : "消え失せ");
    } else {
        You("%sが彫像のふりをしているのに気づいた．", spotted ? a_monnam(mon) : "何か");
        stop_occupation();
    }
    // With the statue gone and no other object on the square, a polymorphed hero has nothing left
    // to hide under.
    if (x == u.x && y == u.y && upolyd() && !level.object_grid[x][y]) {
        u.status_bits &= ~hero_state::hidden;
    }
    if (fail_reason) {
        *fail_reason = AS_OK;
    }
    return mon;
}

// Uses up the trap whether or not a statue comes to life. Statues on the square are tried from the
// top until one wakes, and null is returned if none does. The trap pointer is dead after the call.
monster *activate_statue_trap(trap *t, int x, int y, bool shatter) {
    monster *mon = nullptr;
    object *statue = sobj_at(STATUE, x, y);
    deltrap(t);
    while (statue) {
        int why = AS_OK;
        mon = animate_statue(statue, x, y, shatter ? ANIMATE_SHATTER : ANIMATE_NORMAL, &why);
        // Only a refused unique monster leads on to the next statue; failure to create a monster
        // ends the search.
        if (mon || why != AS_MON_IS_UNIQUE) {
            break;
        }
        object *next = statue->link.next_here;
        while (next && next->kind != STATUE) {
            next = next->link.next_here;
        }
        statue = next;
    }
    show_or_feel(x, y);
    return mon;
}

// ---- stoning by touch ------------------------------------------------------------------------

void instapetrify(const char *str) {
    if (hero_resists_stoning()) {
        return;
    }
    // A form that turns into a stone golem survives this way, but only if polymon succeeds;
    // otherwise death follows.
    if (youmonst.form && poly_when_stoned(youmonst.form) && polymon(PM_STONE_GOLEM)) {
        return;
    }
    You("石になった．．．");
    killer_format = KILLED_BY_AN;
    // Only the pointer is kept, so the text must outlive this call. selftouch uses static buffers
    // for that reason.
    killer = str;
    done(STONING);
}

void minstapetrify(monster *mon, bool byplayer) {
    if (resists_stoning(mon)) {
        return;
    }
    // A monster that becomes a golem is changed and lives on, so neither kill below is reached.
    if (poly_when_stoned(mon->form)) {
        mon_to_stone(mon);
        return;
    }
    mon_adjust_speed(mon, -3, nullptr);
    if (pos_in_sight(mon->x, mon->y)) {
        pline("%sは石になった．", Monnam(mon));
    }
    if (byplayer) {
        // The flag is raised before xkilled so that it already stands while the hero's kill is
        // handled.
        stoned = true;
        xkilled(mon, 0);
    } else {
        monstone(mon);
    }
}

// Checks the wielded weapon and, when fighting with two, the second one as well. Each hand has its
// own buffer, so a second touch does not overwrite the text that killer may still point to.
void selftouch(const char *arg) {
    static char kbuf[2][OBJ_NAME_BUFSZ];
    object *weapons[2] = {uwep, u.two_weapon ? uswapwep : nullptr};
    for (int i = 0; i < 2; i++) {
        object *w = weapons[i];
        // An empty hand arrives here as null. Resistance is asked again for each hand, because the
        // first touch may have turned the hero into a stone golem.
        if (!petrifying_corpse(w) || hero_resists_stoning()) {
            continue;
        }
        const char *name = jtrns_mon(mons[w->species].mname);
        pline("%s%sの死体に触った．", arg, name);
        std::snprintf(kbuf[i], sizeof kbuf[i], "%sの死体に触れて", name);
        instapetrify(kbuf[i]);
    }
}

void mselftouch(monster *mon, const char *arg, bool byplayer) {
    object *w = mon->wielded;
    if (!petrifying_corpse(w)) {
        return;
    }
    if (pos_in_sight(mon->x, mon->y)) {
        // With a lead-in text the monster's name stands inside the sentence; without one it opens
        // the sentence, hence the two naming functions.
        pline("%s%sは%sの死体に触った．", arg ? arg : "", arg ? mon_nam(mon) : Monnam(mon),
              jtrns_mon(mons[w->species].mname));
    }
    minstapetrify(mon, byplayer);
}

bool uunstone() {
    hero_property &st = u.props[prop::stoned];
    if (!(st.intrinsic & PROP_TIMEOUT)) {
        return false;
    }
    // Only the countdown bits are cleared; other bits of the property stay. The remembered cause
    // of death goes too, as it belonged to this countdown.
    st.intrinsic &= ~PROP_TIMEOUT;
    delayed_killer = nullptr;
    if (hero_hallucinating()) {
        pline("なんてことだ！%s芸術作品になれたかもしれないのに！",
              acurr(A_CHA) > 15 ? "貴重な" : "");
    } else {
        You("体が軟らかくなったような気がした！");
    }
    return true;
}

// ---- drained energy and being out cold -------------------------------------------------------

namespace {

// What the current energy cannot cover comes off the maximum. With 5 of 20 and a drain of 8,
// energy falls to -3, the maximum drops to 17 and energy is set to 0. With 2 of 4 and a drain of
// 10, the maximum would be -4 and stops at 0. A drain that energy covers leaves the maximum alone.
void drain_energy(int32_t &en, int32_t &enmax, int n) {
    en -= n;
    if (en < 0) {
        enmax += en;
        if (enmax < 0) {
            enmax = 0;
        }
        en = 0;
    }
}

} // namespace

void drain_en(int n) {
    if (!u.energy_max) {
        return;
    }
    You("魔力が吸いとられたような気がした！");
    drain_energy(u.energy, u.energy_max, n);
    // The energy shown to the player has changed, so the status display is marked for redrawing.
    flags.status_dirty = 1;
}

void mon_drain_en(monster *mon, int n) {
    // A monster with no maximum has nothing to lose, and no message is given; drain_en treats the
    // hero alike.
    if (!mon->energy_max) {
        return;
    }
    if (can_see_monster(mon)) {
        pline("%sは気力が弱まったようだ！", Monnam(mon));
    }
    drain_energy(mon->energy, mon->energy_max, n);
}

// A negative multi means the hero is helpless, but that also covers causes in which he is awake,
// so the wake-up message tells them apart. A missing message or a running sleep counts as out
// cold.
bool unconscious() {
    if (multi >= 0) {
        return false;
    }
    // The messages are compared by their first bytes only, 18 for the Japanese and 14 for the
    // English. Whoever rewords a message about regaining consciousness must change these openings
    // and counts with it.
    return !nomovemsg || u.asleep_turn || !std::strncmp(nomovemsg, "あなたは正気づいた", 18) ||
           !std::strncmp(nomovemsg, "あなたはまた正気づ", 18) ||
           !std::strncmp(nomovemsg, "You regain con", 14) ||
           !std::strncmp(nomovemsg, "You are consci", 14);
}
