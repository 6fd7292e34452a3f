// Beams: the path of a wand's or spell's bolt, and what it does to the monsters and objects it
// meets.
#include "magic/zap.h"
#include "magic/zap_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/mhitm.h"
#include "combat/mhitu.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/uhitm.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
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
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/fountain.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "monsters/muse.h"
#include "monsters/steal.h"
#include "monsters/were.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dokick.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/lock.h"
#include "terrain/trap.h"

using namespace zap_parts;

// ---- beams -------------------------------------------------------------------------------------

namespace {

// One flight under way: where it goes, what it carries, and what it has left behind it.
struct beam_flight {
    int dx, dy;
    int range;
    // One of the beam walker kinds, such as ZAPPED_WAND or KICKED_WEAPON. It decides the starting
    // square, what is drawn, whether a monster ends the flight and which obstacles apply.
    int weapon;
    // The caller's own pointer to the object. hits_bars works through it, so obj below is only a
    // copy and has to be read again after that call.
    object **obj_p;
    object *obj;
    bool lit;
    // Set when the zap breaks a shop's door. The bill is left until the flight is over, so the
    // beam finishes its path before the hero is asked to pay.
    bool shopdoor = false;
    // True until the flight has got past its first square; the iron bars test treats that square
    // differently.
    bool point_blank = true;
    // Number of temporary lights laid so far. They carry the ids 1 to light_count, which is how
    // end_flight_display finds them again.
    int light_count = 0;
};

// Zaps and INVIS_BEAM never open a tmp_at display in start_flight, so nothing may close one for
// them. Any new kind that start_flight draws has to be added here too.
bool flight_is_drawn(const beam_flight &f) {
    return f.weapon == FLASHED_LIGHT || f.weapon == THROWN_WEAPON || f.weapon == KICKED_WEAPON;
}

// bhitpos is global and outlives the flight: it says where the missile or beam ended. Stepping
// back leaves it on the last square the flight could enter instead of inside the wall or off the
// map.
void step_back(const beam_flight &f) {
    bhitpos.x = static_cast<int8_t>(bhitpos.x - f.dx);
    bhitpos.y = static_cast<int8_t>(bhitpos.y - f.dy);
}

// A kicked object leaves from the square in front of the hero; everything else from his own.
void start_flight(beam_flight &f) {
    if (f.weapon == KICKED_WEAPON) {
        bhitpos.x = static_cast<int8_t>(u.x + f.dx);
        bhitpos.y = static_cast<int8_t>(u.y + f.dy);
        // The square in front of the hero counts as the first step. With range 5 and the hero at x
        // 10 kicking east, the object starts at 11 with 4 steps left and can reach 15, the same
        // square as a throw of range 5.
        f.range--;
    } else {
        bhitpos.x = u.x;
        bhitpos.y = u.y;
    }
    if (f.weapon == FLASHED_LIGHT) {
        tmp_at(DISP_BEAM, cmap_to_glyph(S_flashbeam));
    } else if (f.weapon == THROWN_WEAPON || f.weapon == KICKED_WEAPON) {
        int glyph;
        if (hero_hallucinating()) {
            // The random kind runs from 1 to NUM_OBJECTS - 1, leaving out kind 0. A corpse is
            // drawn by its species, not its object kind, so that pick needs a second roll for the
            // species.
            int k = rn2(NUM_OBJECTS - 1) + 1;
            glyph = k == CORPSE ? GLYPH_BODY_OFF + rn2(NUM_SPECIES) : objnum_to_glyph(k);
        } else {
            glyph = f.obj->kind == CORPSE && f.obj->species >= 0 ? GLYPH_BODY_OFF + f.obj->species
                                                                 : objnum_to_glyph(f.obj->kind);
        }
        tmp_at(DISP_FLASH, glyph);
    }
}

void end_flight_display(beam_flight &f) {
    if (!flight_is_drawn(f)) {
        return;
    }
    tmp_at(DISP_END, 0);
    // The lights are removed by the same numbers they were made with, and vision is worked out
    // once after the last is gone. The count goes back to zero so that the same ids cannot be
    // deleted twice.
    if (f.light_count) {
        for (int i = 1; i <= f.light_count; i++) {
            del_light_source(LS_TEMP, id_as_pointer(static_cast<uint32_t>(i)));
        }
        f.light_count = 0;
        vision_recalc(0);
    }
}

// Only thrown and kicked objects can be stopped by bars; zaps, light and INVIS_BEAM pass. The flag
// given to hits_bars is false on the first square of the flight and true one time in five further
// on. When this returns true, bhit steps back, so the object ends in front of the bars.
bool stopped_by_bars(beam_flight &f, int x, int y) {
    if (level.cells[x][y].terrain != TER_IRON_BARS ||
        (f.weapon != THROWN_WEAPON && f.weapon != KICKED_WEAPON)) {
        return false;
    }
    if (!hits_bars(f.obj_p, x - f.dx, y - f.dy, f.point_blank ? false : !rn2(5), 1)) {
        return false;
    }
    f.obj = *f.obj_p;
    return true;
}

// bx and by start as the beam's square and are handed to find_drawbridge by address, so afterwards
// they name the bridge while x and y still name the square hit. Opening needs the beam to be on
// the bridge's wall square; locking works from any square that find_drawbridge accepts.
void zap_drawbridge(const beam_flight &f, int x, int y) {
    int bx = x, by = y;
    if (!find_drawbridge(&bx, &by)) {
        return;
    }
    // Visibility is taken before the switch, because opening, closing or destroying the bridge
    // changes the map that the test reads. Either square in sight is enough.
    const bool seen = pos_in_sight(bx, by) || pos_in_sight(x, y);
    switch (f.obj->kind) {
    case WAN_OPENING:
    case SPE_KNOCK:
        if (is_db_wall(x, y)) {
            if (seen) {
                make_known(f.obj->kind);
            }
            open_drawbridge(bx, by);
        }
        break;
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        if (seen && level.cells[bx][by].terrain == TER_LOWERED_DRAWBRIDGE) {
            make_known(f.obj->kind);
        }
        close_drawbridge(bx, by);
        break;
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        if (level.cells[bx][by].terrain != TER_RAISED_DRAWBRIDGE) {
            destroy_drawbridge(bx, by);
        }
        make_known(f.obj->kind);
        break;
    default:
        break;
    }
}

// The monster met, when it ends the flight; null when the flight goes on past it.
monster *meet_monster(beam_flight &f, monster *mtmp, int x, int y, bhitm_fn fhitm) {
    // A long monster can be met on a square other than its own x and y. This global tells the
    // effect code that the hit was not on the head, so it has to be set before any callback runs.
    notonhead = x != mtmp->x || y != mtmp->y;
    if (f.weapon == FLASHED_LIGHT) {
        // A visible monster ends the light and is handed back to the caller. An invisible one gets
        // the flash here and the light goes on past it, as the null result tells bhit.
        if (!mtmp->invisible) {
            tmp_at(DISP_END, 0);
            return mtmp;
        }
        f.obj->x = u.x;
        f.obj->y = u.y;
        (void)flash_hits_mon(mtmp, f.obj);
        return nullptr;
    }
    if (f.weapon == ZAPPED_WAND) {
        if (fhitm) {
            (void)fhitm(mtmp, f.obj);
        }
        // Each monster costs a zap three steps on top of the one for its square, but does not stop
        // it. A zap with range 8 that meets a monster on its first square goes 8, 7, 4, so it can
        // still travel four more. The callback's result plays no part.
        f.range -= 3;
        return nullptr;
    }
    if (f.weapon != INVIS_BEAM) {
        end_flight_display(f);
    }
    // Thrown and kicked objects end here in every case, the second test below adding the
    // unseen-monster mark. INVIS_BEAM passes a monster only when the square is in sight and the
    // hero cannot spot what stands there.
    if (!pos_in_sight(x, y) || canspotmon(mtmp)) {
        return mtmp;
    }
    if (f.weapon != INVIS_BEAM) {
        map_invisible(x, y);
        return mtmp;
    }
    return nullptr;
}

// True when a kicked object stops here or is gone down a hole or the stairs.
bool hit_objects(beam_flight &f, int x, int y, bhito_fn fhito) {
    if (fhito) {
        // The whole pile costs one step, however many of its objects responded. A callback that
        // returns 0 for everything, or an empty square, costs nothing extra.
        if (bhitpile(f.obj, fhito, x, y)) {
            f.range--;
        }
    } else if (f.weapon == KICKED_WEAPON) {
        // Kicked coins stop on any square that already holds an object. For the rest, ship_object
        // is asked, and a true answer means that the object has left this square, so bhit must
        // return at once without touching it again.
        if ((f.obj->class_code == COIN_CLASS && level.object_grid[x][y]) ||
            ship_object(f.obj, x, y, costly_spot(x, y))) {
            tmp_at(DISP_END, 0);
            return true;
        }
    }
    return false;
}

void zap_door(beam_flight &f, int x, int y) {
    switch (f.obj->kind) {
    case SPE_FORCE_BOLT:
    case SPE_KNOCK:
    case SPE_WIZARD_LOCK:
    case WAN_LOCKING:
    case WAN_OPENING:
    case WAN_STRIKING:
        if (doorlock(f.obj, x, y)) {
            // Striking is identified by its effect on a door even out of sight; the other kinds
            // need the door's square to be visible.
            if (pos_in_sight(x, y) || f.obj->kind == WAN_STRIKING) {
                make_known(f.obj->kind);
            }
            // The door's state is read after doorlock has changed it. A zap is never stopped by a
            // monster or a pile, so it leaves bhit through the loop's end, where shopdoor leads to
            // the payment.
            if (level.cells[x][y].info == D_BROKEN && *in_rooms(x, y, RM_SHOP_BASE)) {
                f.shopdoor = true;
                add_damage(x, y, 400);
            }
        }
        break;
    default:
        break;
    }
}

// True when the object stops on this square: water or lava for a kick, a sink for either.
bool draw_flight_square(beam_flight &f, int x, int y, int typ) {
    // A remembered unseen monster on this square is out of date once the flight has come through,
    // so the mark is wiped before the missile is drawn over it.
    if ((level.cells[x][y].memory & MEM_UNSEEN_MONSTER) && pos_in_sight(x, y)) {
        unmap_object(x, y);
        newsym(x, y);
    }
    if (f.lit) {
        f.light_count++;
        // The count is raised before it is used as the id, so ids start at 1 and match the loop in
        // end_flight_display.
        new_light_source(x, y, 1, LS_TEMP, id_as_pointer(static_cast<uint32_t>(f.light_count)));
        vision_recalc(0);
    }
    tmp_at(x, y);
    win_delay_output();
    if (f.weapon == KICKED_WEAPON && (is_pool(x, y) || is_lava(x, y))) {
        return true;
    }
    // typ is the terrain read before the objects on the square were dealt with. Light shines over
    // a sink; a thrown or kicked object ends on the sink's own square, since bhit does not step
    // back after this.
    return f.weapon != FLASHED_LIGHT && typ == TER_SINK;
}

// Setting the range to 0 ends the flight after the current square, so the ball comes to rest here
// rather than one square back. bhit calls this only while steps remain, so no stop is announced
// for a ball that was about to land anyway.
void stop_heavy_ball(beam_flight &f, int x, int y) {
    object *obj = f.obj;
    if (object *boulder = sobj_at(BOULDER, x, y)) {
        if (pos_in_sight(x, y)) {
            pline("%sは%sに命中した．", The(distant_name(obj, xname)), an(xname(boulder)));
        }
        f.range = 0;
    } else if (obj == uball) {
        // The ball chained to the hero has to be able to make the move like a walker: the test
        // goes from the previous square to this one. If it fails, the chain is said to hold the
        // ball.
        if (!test_move(x - f.dx, y - f.dy, f.dx, f.dy, TEST_MOVE)) {
            if (pos_in_sight(x, y)) {
                pline("%sは鎖によってガクンと止まった．", The(distant_name(obj, xname)));
            }
            f.range = 0;
        } else if (In_sokoban(&u.level_now)) {
            trap *t = t_at(x, y);
            // The comparison depends on the order of the trap kinds: everything numbered from PIT
            // to TRAPDOOR catches the ball in Sokoban.
            if (t && t->kind >= PIT && t->kind <= TRAPDOOR) {
                f.range = 0;
            }
        }
    }
}

} // namespace

// Each square is met in the order a flight meets it: the shopkeeper's catch and the bars before
// anything on the square, the monster before the objects under it, and the door before the wall
// test that would stop the flight short of it.
monster *bhit(int ddx, int ddy, int range, int weapon, bhitm_fn fhitm, bhito_fn fhito,
              object **obj_p) {
    object *obj = *obj_p;
    beam_flight f{
        .dx = ddx,
        .dy = ddy,
        .range = range,
        .weapon = weapon,
        .obj_p = obj_p,
        .obj = obj,
        .lit = weapon == FLASHED_LIGHT ||
               ((weapon == THROWN_WEAPON || weapon == KICKED_WEAPON) && obj && obj->lit),
    };
    start_flight(f);
    // The range is tested and lowered at the top of each step, so inside the body f.range is what
    // remains after this square. Helpers shorten or end the flight by changing it.
    while (f.range-- > 0) {
        bhitpos.x = static_cast<int8_t>(bhitpos.x + ddx);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + ddy);
        const int x = bhitpos.x, y = bhitpos.y;
        if (!isok(x, y)) {
            step_back(f);
            break;
        }
        // A digging tool flying inside a shop can be caught by the shopkeeper. He is then returned
        // as if he were the monster met, with bhitpos on the square where the catch happened.
        if (f.obj && (f.obj->class_code == WEAPON_CLASS || f.obj->class_code == TOOL_CLASS) &&
            objects[f.obj->kind].skill == skill::pick_axe && inside_shop(x, y)) {
            if (monster *shk = shkcatch(f.obj, x, y)) {
                end_flight_display(f);
                return shk;
            }
        }
        // Kept from before the zap acts, so that a door is still handled as a door at the test
        // below. The wall test reads the terrain afresh, because a bridge or door may have changed
        // in between.
        const int typ = level.cells[x][y].terrain;
        if (stopped_by_bars(f, x, y)) {
            step_back(f);
            break;
        }
        if (weapon == ZAPPED_WAND) {
            zap_drawbridge(f, x, y);
        }
        if (monster *mtmp = m_at(x, y)) {
            // A null result means the flight goes on over the same square, so a zap acts on the
            // monster and then on the objects lying beneath it.
            if (monster *met = meet_monster(f, mtmp, x, y, fhitm)) {
                return met;
            }
        } else if (weapon == ZAPPED_WAND && f.obj->kind == WAN_PROBING &&
                   (level.cells[x][y].memory & MEM_UNSEEN_MONSTER)) {
            // Probing a square where no monster stands removes a stale mark of an unseen one.
            unmap_object(x, y);
            newsym(x, y);
        }
        if (hit_objects(f, x, y, fhito)) {
            return nullptr;
        }
        if (weapon == ZAPPED_WAND && (typ == TER_DOOR || typ == TER_SECRET_DOOR)) {
            zap_door(f, x, y);
        }
        // Terrain numbered below TER_POOL blocks flight. A door that zap_door has just opened or
        // broken no longer counts as closed, so the beam goes through, while one it left shut
        // sends bhitpos back a square.
        if (level.cells[x][y].terrain < TER_POOL || closed_door(x, y)) {
            step_back(f);
            break;
        }
        if (weapon != ZAPPED_WAND && weapon != INVIS_BEAM && draw_flight_square(f, x, y, typ)) {
            break;
        }
        if (weapon == THROWN_WEAPON && f.obj->kind == HEAVY_IRON_BALL && f.range > 0) {
            stop_heavy_ball(f, x, y);
        }
        f.point_blank = false;
    }
    end_flight_display(f);
    if (f.shopdoor) {
        pay_for_damage("破壊する", false);
    }
    return nullptr;
}

namespace {

struct golem_row {
    int species;
    const char *word;
};

// Picks the golem that matches the material and the word for it in the message. The stone-like
// group rolls between stone and clay, so two calls with the same material can differ; bhitpile
// therefore calls this once and keeps the row.
golem_row golem_of_material(int material) {
    switch (material) {
    case 0:
    case MAT_FLESH:
        return {PM_FLESH_GOLEM, "有機物"};
    case MAT_WAX:
        return {PM_WAX_GOLEM, "蝋製のもの"};
    case MAT_PAPER:
        return {PM_PAPER_GOLEM, "紙製のもの"};
    case MAT_CLOTH:
        return {PM_ROPE_GOLEM, "布製のもの"};
    case MAT_LEATHER:
        return {PM_LEATHER_GOLEM, "革製のもの"};
    case MAT_WOOD:
        return {PM_WOOD_GOLEM, "木製のもの"};
    case MAT_BONE:
        return {PM_SKELETON, "骨製のもの"};
    case MAT_IRON:
    case MAT_METAL:
    case MAT_MITHRIL:
        return {PM_IRON_GOLEM, "金属製のもの"};
    case MAT_COPPER:
    case MAT_SILVER:
    case MAT_PLATINUM:
    case MAT_GEMSTONE:
    case MAT_MINERAL:
        return {rn2(2) ? PM_STONE_GOLEM : PM_CLAY_GOLEM, "鉱物質のもの"};
    case MAT_GOLD:
        return {PM_GOLD_GOLEM, "金製のもの"};
    case MAT_PLASTIC:
        return {PM_PLASTIC_GOLEM, "プラスチック製のもの"};
    case MAT_GLASS:
        return {PM_GLASS_GOLEM, "ガラス製のもの"};
    default:
        return {PM_STRAW_GOLEM, "物体"};
    }
}

// Objects that golem making must not use up. Both chances given to obj_resists are zero, which
// leaves only what it protects outright; the ball and chain, mail, the three keys and the named
// unique items are listed beside it.
bool golem_keeps(object *o) {
    return o == uball || o == uchain || obj_resists(o, 0, 0) || o->kind == AMULET_OF_YENDOR ||
           o->kind == CANDELABRUM_OF_INVOCATION || o->kind == BELL_OF_OPENING ||
           o->kind == SPE_BOOK_OF_THE_DEAD || o->kind == SCR_MAIL ||
           o->artifact == ART_KEY_OF_LAW || o->artifact == ART_KEY_OF_NEUTRALITY ||
           o->artifact == ART_KEY_OF_CHAOS;
}

} // namespace

int bhitpile(object *obj, bhito_fn fhito, int tx, int ty) {
    int hitanything = 0;
    // A force bolt or striking wakes a statue trap before the pile is walked, so the statue is
    // dealt with as a trap and not just broken. Only the wand is made known here.
    if (obj->kind == SPE_FORCE_BOLT || obj->kind == WAN_STRIKING) {
        trap *t = t_at(tx, ty);
        if (t && t->kind == STATUE_TRAP && activate_statue_trap(t, tx, ty, true) &&
            obj->kind == WAN_STRIKING) {
            make_known(WAN_STRIKING);
        }
    }
    // Cleared before the walk, so that a value found afterwards was set by an object of this pile
    // and not by an earlier square.
    poly_zapped = -1;
    for (object *otmp = level.object_grid[tx][ty]; otmp;) {
        // The link is read first because the callback may destroy the object or move it elsewhere,
        // after which its own link no longer leads through this pile.
        object *next = otmp->link.next_here;
        hitanything += fhito(otmp, obj);
        otmp = next;
    }
    object *first = level.object_grid[tx][ty];
    // A golem needs something to be made from: no object shuddered, the pile is gone, or a single
    // item is left, and the work ends here. One stack of two or more is enough to go on.
    if (poly_zapped == -1 || !first || (!first->link.next_here && first->quantity == 1)) {
        return hitanything;
    }
    const int material = poly_zapped;
    golem_row g = golem_of_material(material);
    species *pm = (mvitals[g.species].mvflags & VITALS_GENOCIDED) ? nullptr : &mons[g.species];
    monster *golem = makemon(pm, first->x, first->y, 0);
    // The golem's weight serves as the number of items to use up. Each object removed lowers it by
    // its quantity, not by its own weight: with 100 needed, a stack of 30 leaves 70.
    long needed = mons[g.species].cwt;
    for (object *o = level.object_grid[tx][ty]; o && needed > 0;) {
        object *next = o->link.next_here;
        // Objects of the right material go with a chance of needed in needed + 1, others with the
        // remaining 1. With 99 needed, a matching object is taken 99 times in 100 and any other
        // once in 100. The odds even out as the need shrinks.
        if (!golem_keeps(o) &&
            ((objects_material(o->kind) == material) == (rn2(needed + 1) != 0))) {
            // The shop is dealt with before the object is deleted, since both calls read it. With
            // the hero in a shop the goods go on his bill; with him outside they count as stolen.
            if (costly_spot(o->x, o->y) && !o->free_of_charge) {
                if (*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
                    addtobill(o, false, false, false);
                } else {
                    (void)stolen_value(o, o->x, o->y, false, true);
                }
            }
            needed = o->quantity >= 32767 ? 0 : needed - o->quantity;
            delobj(o);
        }
        o = next;
    }
    if (golem && pos_in_sight(golem->x, golem->y)) {
        pline("いくつかの%sが溶け，アイテムの山から%sが現れた！", g.word, a_monnam(golem));
    }
    return hitanything;
}

monster *boomhit(int dx, int dy) {
    bhitpos.x = u.x;
    bhitpos.y = u.y;
    int i = 0;
    // Finds the index of the throw's direction, because the curve is flown by stepping through the
    // direction table. If nothing matches, i stays 8 and the loop below wraps it to 0.
    for (i = 0; i < 8; i++) {
        if (xdir[i] == dx && ydir[i] == dy) {
            break;
        }
    }
    tmp_at(DISP_FLASH, cmap_to_glyph(S_boomleft));
    for (int ct = 0; ct < 10; ct++) {
        if (i == 8) {
            i = 0;
        }
        tmp_at(DISP_CHANGE, cmap_to_glyph(ct % 2 ? S_boomleft : S_boomright));
        bhitpos.x = static_cast<int8_t>(bhitpos.x + xdir[i]);
        bhitpos.y = static_cast<int8_t>(bhitpos.y + ydir[i]);
        const int x = bhitpos.x, y = bhitpos.y;
        // isok is asked first so that m_at is never given a square off the map. The first monster
        // met ends the flight, and bhitpos stays on the square where it was hit.
        if (monster *m = isok(x, y) ? m_at(x, y) : nullptr) {
            m_respond(m);
            tmp_at(DISP_END, 0);
            return m;
        }
        if (!isok(x, y) || level.cells[x][y].terrain < TER_POOL || closed_door(x, y)) {
            bhitpos.x = static_cast<int8_t>(bhitpos.x - xdir[i]);
            bhitpos.y = static_cast<int8_t>(bhitpos.y - ydir[i]);
            break;
        }
        if (x == u.x && y == u.y) {
            // The catch succeeds when a roll of 0 to 19 is below dexterity, so dexterity 15
            // catches 15 times in 20, and a fumbling hero never does. A missed catch goes to
            // thitu, and the null result tells the caller that nobody caught it.
            if (!hero_fumbling() && rn2(20) < acurr(A_DEX)) {
                tmp_at(DISP_END, 0);
                You("上手にブーメランを掴まえた．");
                return &youmonst;
            }
            tmp_at(DISP_END, 0);
            (void)thitu(10, rnd(10), nullptr, "ブーメラン");
            return nullptr;
        }
        tmp_at(x, y);
        win_delay_output();
        // The direction turns after every step but the first and the sixth. Counting from the
        // starting index, the ten steps use 0, 0, 1, 2, 3, 4, 4, 5, 6, 7; with the table running
        // round the compass, opposite steps cancel and the tenth lands on the hero again.
        if (ct % 5 != 0) {
            i++;
        }
        if (level.cells[x][y].terrain == TER_SINK) {
            break;
        }
    }
    tmp_at(DISP_END, 0);
    return nullptr;
}

// ---- beam effects on monsters and objects ----------------------------------------------------

namespace {

// What the zapped thing brings to every effect, read once before the effect is chosen.
struct beam_zap {
    bool is_spell;
    // Extra damage of a spell; bhitm leaves it at 0 for wands.
    int bonus;
    const char *hit_text;
    char oclass;
    bool knight_doubles;
};

// What the ending steps are to do after an effect; ended skips them.
struct beam_outcome {
    // By default the target wakes and no mark is left. An effect that returns an empty outcome
    // gets exactly that.
    bool wake = true;
    // Asks for an unseen-monster mark on the beam's square when the hero cannot spot what was hit
    // there.
    bool reveal = false;
    bool ended = false;
};

// The knight's doubling works on the base damage only: the spell's bonus is added after it.
int beam_damage(int base, const beam_zap &zap) {
    // With a roll of 10 and a bonus of 3, a doubling knight deals 23, not 26.
    if (zap.knight_doubles) {
        base *= 2;
    }
    return base + zap.bonus;
}

beam_outcome strike_monster(monster *mtmp, object *otmp, const beam_zap &zap) {
    const char *text = otmp->kind == WAN_STRIKING ? "杖" : zap.hit_text;
    // Magic resistance stops the blow before any roll, and the wand or spell is not made known.
    // The outcome still wakes the monster, as wake keeps its default.
    if (resists_magm(mtmp)) {
        shieldeff(mtmp->x, mtmp->y);
        pline("ボイン！");
        return {.reveal = true};
    }
    // An engulfed hero cannot miss. Otherwise the roll of 1 to 20 must be below 10 plus the armour
    // class: class 0 is hit on 1 to 9, or 45 percent, class 5 on 1 to 14, or 70 percent, and class
    // -9 or lower is never hit.
    if (u_swallowed() || rnd(20) < 10 + find_mac(mtmp)) {
        const int dmg = beam_damage(d(2, 12), zap);
        // The message comes before resist, so its punctuation follows the full roll even when the
        // monster then resists. The damage is handed to resist, and the answer is not needed here.
        hit(text, mtmp, exclam(dmg));
        (void)resist(mtmp, zap.oclass, dmg, 1);
    } else {
        miss(text, mtmp);
    }
    make_known(otmp->kind);
    return {.reveal = true};
}

beam_outcome slow_monster(monster *mtmp, object *otmp, const beam_zap &zap) {
    if (resist(mtmp, zap.oclass, 0, 0)) {
        return {};
    }
    mon_adjust_speed(mtmp, -1, otmp);
    m_dowear(mtmp, false);
    // Slowing an engulfer made of moving air breaks it open and lets the hero out. Other engulfers
    // are merely slowed.
    if (u_swallowed() && mtmp == u.holder &&
        (mtmp->form->mlet == S_VORTEX || mtmp->species_number == PM_AIR_ELEMENTAL)) {
        You("%sの流れを崩壊させた！", mon_nam(mtmp));
        pline("風の壁に巨大な隙間が開いた．．．");
        // what the hero lands on may have tamed it into a new record or killed it
        if (expels(mtmp, mtmp->form, true) != mtmp) {
            return {.ended = true};
        }
    }
    return {};
}

// Corpses it carries come back first, so a living monster is woken only by what rose.
beam_outcome turn_undead_monster(monster *mtmp, const beam_zap &zap) {
    const bool revived = unturn_dead(mtmp) != 0;
    if (!is_undead(mtmp->form)) {
        // For a target that is not undead, the spell works only on the corpses it carries. If none
        // rose, ended keeps the monster asleep and unmarked.
        return {.wake = revived, .ended = !revived};
    }
    const int dmg = beam_damage(rnd(8), zap);
    // While this flag is up, bhito passes over objects marked with bypass. It is raised before
    // resist, whose damage may kill the monster above the pile that the beam reaches next.
    flags.bypasses_set = 1;
    if (!resist(mtmp, zap.oclass, dmg, 0) && mtmp->hp > 0) {
        monflee(mtmp, 0, false, true);
    }
    return {.reveal = true};
}

void polymorph_monster(monster *mtmp, object *otmp, const beam_zap &zap) {
    if (resists_magm(mtmp)) {
        shieldeff(mtmp->x, mtmp->y);
        return;
    }
    if (resist(mtmp, zap.oclass, 0, 0)) {
        return;
    }
    // One in 25 monsters that fail to resist dies of the shock instead of changing; shapechangers
    // are spared that risk.
    if (!mtmp->shapechanger && !rn2(25)) {
        if (canspotmon(mtmp)) {
            pline("%sは身震いした！", Monnam(mtmp));
            make_known(otmp->kind);
        }
        // The beam goes on to the objects on this square after the monster. Marking the inventory
        // first keeps what the dead monster drops from being polymorphed by the same zap.
        for (object *o = mtmp->inventory; o; o = o->next) {
            bypass_obj(o);
        }
        xkilled(mtmp, 3);
    } else if (mon_spec_poly(mtmp, nullptr, 0, otmp->kind != POT_POLYMORPH, canspotmon(mtmp), 0,
                             1)) {
        // A hallucinating hero cannot tell that the shape he sees is a new one, so the change
        // teaches him nothing.
        if (!hero_hallucinating() && canspotmon(mtmp)) {
            make_known(otmp->kind);
        }
    }
}

// The name is taken while the monster is still visible, for the message after the change.
void make_monster_invisible(monster *mtmp) {
    const bool was_visible = !mtmp->invisible;
    char name[MONNAM_BUFSZ];
    std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
    mon_set_minvis(mtmp);
    // The hero notices the change if he sees the square and can see invisible things or detects
    // monsters, or, when not blind, by telepathy from worn or carried things. That reaches a
    // squared distance of 36: six squares in a straight line, but not five by four, which gives
    // 41.
    const bool knows = (pos_in_sight(mtmp->x, mtmp->y) &&
                        (hero_sees_invisible() || u_has(prop::detect_monsters))) ||
                       (!hero_blind() && u.props[prop::telepathy].extrinsic &&
                        dist2(u.x, u.y, mtmp->x, mtmp->y) <= 36);
    if (was_visible && mtmp->invisible && knows) {
        pline("%sは透明になった！", name);
        make_known(WAN_MAKE_INVISIBLE);
    }
}

// An engulfer lets the hero out; any other monster loses its saddle.
void open_monster(monster *mtmp) {
    if (u_swallowed() && mtmp == u.holder) {
        if (is_animal(mtmp->form)) {
            if (hero_blind()) {
                pline("急に突風が吹き込んできた！");
            } else {
                pline("%sは口を開いた！", Monnam(mtmp));
            }
        }
        expels(mtmp, mtmp->form, true);
    } else if (object *saddle = which_armor(mtmp, WORN_SADDLE)) {
        // The saddle's own mask is needed to clear the matching bit on the monster, so it is
        // zeroed only afterwards. The saddle is fully unworn before it leaves the inventory for
        // the floor.
        mtmp->worn_mask &= ~saddle->worn_mask;
        update_mon_intrinsics(mtmp, saddle, false, false);
        saddle->worn_mask = 0;
        obj_extract_self(saddle);
        place_object(saddle, mtmp->x, mtmp->y);
        newsym(mtmp->x, mtmp->y);
    }
}

// A wand's bonus is the same for a blessed and a cursed one. The ranges are 5 to 10 for the
// healing wand and 5 to 20 for the stronger one before their bonuses of 5 and 10, then 5 to 14 for
// the healing spell and 9 to 30 for the last case.
int healing_amount(const object *otmp) {
    switch (otmp->kind) {
    case WAN_HEALING:
        return d(5, 2) + (otmp->blessed || otmp->cursed ? 5 : 0);
    case WAN_EXTRA_HEALING:
        return d(5, 4) + (otmp->blessed || otmp->cursed ? 10 : 0);
    case SPE_HEALING:
        return rnd(10) + 4;
    default:
        return d(3, 8) + 6;
    }
}

// Pestilence is harmed by healing and so is woken; everything else is healed in its sleep.
beam_outcome heal_monster(monster *mtmp, object *otmp, const beam_zap &zap) {
    const bool extra = otmp->kind == WAN_EXTRA_HEALING || otmp->kind == SPE_EXTRA_HEALING;
    // The spell hurts Pestilence for 3d4, or 3d8 in the stronger form. A wand deals no damage but
    // still wakes it, since wake is left at its default.
    if (mtmp->species_number == PM_PESTILENCE) {
        if (zap.is_spell) {
            (void)resist(mtmp, zap.oclass, d(3, extra ? 8 : 4), 1);
        }
        return {.reveal = true};
    }
    // Noted before the message part, which may give the mimic a new disguise or report on the old
    // one instead of saying that a monster looks better.
    const bool disguised_mimic =
        mtmp->form->mlet == S_MIMIC && mtmp->appearance_kind != APPEARANCE_NONE;
    mtmp->hp += healing_amount(otmp);
    // Healing past the maximum raises it by one with a wand and not with a spell. At 18 of 20,
    // healing 7 gives 21 of 21 from a wand and 20 of 20 from a spell.
    if (mtmp->hp > mtmp->hp_max) {
        if (otmp->class_code == WAND_CLASS) {
            mtmp->hp_max++;
        }
        mtmp->hp = mtmp->hp_max;
    }
    // The blindness timer is cleared by any healing, but sight itself is given back only by a wand
    // that is not cursed.
    mtmp->blind_timer = 0;
    if (otmp->class_code == WAND_CLASS && !otmp->cursed) {
        mtmp->can_see = 1;
    }
    if (canspotmon(mtmp)) {
        if (disguised_mimic) {
            if (mtmp->appearance_kind == APPEARANCE_OBJECT && mtmp->appearance == STRANGE_OBJECT) {
                set_mimic_sym(mtmp);
                newsym(mtmp->x, mtmp->y);
            } else {
                mimic_hit_msg(mtmp, otmp->kind);
            }
        } else {
            pline("%sが%s元気に%sようだ．", Monnam(mtmp), extra ? "とても" : "",
                  zap.is_spell ? "なった" : "なりつつある");
        }
        make_known(otmp->kind);
    }
    // Healing a pet or a peaceful monster moves alignment. A healer gains 1; anyone else gets the
    // sign of his alignment type, which can be +1, 0 or -1.
    if (mtmp->tameness || mtmp->peaceful) {
        adjalign(urole.malenum == PM_HEALER ? 1 : sgn(u.align_type));
    }
    return {.wake = false, .reveal = true};
}

// The damage is rolled before the resistance is looked at, even when it goes unused.
void drain_monster(monster *mtmp, object *otmp, const beam_zap &zap) {
    const int dmg = beam_damage(rnd(8), zap);
    if (resists_drli(mtmp)) {
        shieldeff(mtmp->x, mtmp->y);
        return;
    }
    if (!resist(mtmp, zap.oclass, dmg, 0) && mtmp->hp > 0) {
        mtmp->hp -= dmg;
        mtmp->hp_max -= dmg;
        // A monster at level 0 has no level left to lose, so draining kills it even if it has hit
        // points left.
        if (mtmp->hp <= 0 || mtmp->hp_max <= 0 || mtmp->experience_level == 0) {
            xkilled(mtmp, 1);
        } else {
            mtmp->experience_level--;
            if (canspotmon(mtmp)) {
                pline("%sは突然弱々しくなった！", Monnam(mtmp));
            }
        }
    }
    // Reached even when the monster resisted by its roll; the shielded case returned earlier and
    // teaches nothing.
    make_known(otmp->kind);
}

// Only the stone golem and the statue gargoyle have flesh to turn to; others end the zap.
beam_outcome flesh_monster(monster *mtmp) {
    int to;
    if (mtmp->species_number == PM_STONE_GOLEM) {
        to = PM_FLESH_GOLEM;
    } else if (mtmp->species_number == PM_STATUE_GARGOYLE) {
        to = PM_GARGOYLE;
    } else {
        return {.ended = true};
    }
    // Taken before newcham, so the message names the old creature and not the golem or gargoyle it
    // has become.
    char name[MONNAM_BUFSZ];
    std::snprintf(name, sizeof name, "%s", Monnam(mtmp));
    const bool changed = newcham(mtmp, &mons[to], false, false) != 0;
    if (canspotmon(mtmp)) {
        pline(changed ? "%sの身体が肉に変わった！" : "%sの身体が一瞬非常に肉感的に見えた．", name);
    }
    return {};
}

void frighten_monster(monster *mtmp, const beam_zap &zap) {
    // The undead are not frightened. A monster already fleeing with no timer running is left
    // alone, so it gets no second panic message.
    if (!is_undead(mtmp->form) && !resist(mtmp, zap.oclass, 0, 0) &&
        !(mtmp->fleeing && !mtmp->flee_timer)) {
        if (canspotmon(mtmp)) {
            pline("%sはパニックに陥った！", Monnam(mtmp));
        }
        monflee(mtmp, 0, false, true);
    }
}

// Chooses the effect and reports what bhitm should do next. An effect whose target may no longer
// exist as the same monster must return ended, since both closing steps read mtmp.
beam_outcome apply_beam_effect(monster *mtmp, object *otmp, const beam_zap &zap) {
    switch (otmp->kind) {
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        return strike_monster(mtmp, otmp, zap);
    case WAN_SLOW_MONSTER:
    case SPE_SLOW_MONSTER:
        return slow_monster(mtmp, otmp, zap);
    case WAN_SPEED_MONSTER:
        if (!resist(mtmp, zap.oclass, 0, 0)) {
            mon_adjust_speed(mtmp, 1, otmp);
            m_dowear(mtmp, false);
        }
        return {};
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD:
        return turn_undead_monster(mtmp, zap);
    case WAN_POLYMORPH:
    case SPE_POLYMORPH:
    case POT_POLYMORPH:
        polymorph_monster(mtmp, otmp, zap);
        return {};
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        (void)cancel_monst(mtmp, otmp, true, true, false);
        return {};
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        // If the monster was sent away, nothing is left on this square to mark. It still wakes at
        // its new place.
        return {.reveal = !u_teleport_mon(mtmp, true)};
    case WAN_MAKE_INVISIBLE:
        make_monster_invisible(mtmp);
        return {};
    case WAN_NOTHING:
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        return {.wake = false, .reveal = true};
    case WAN_PROBING:
        probe_monster(mtmp);
        make_known(WAN_PROBING);
        return {.wake = false, .reveal = true};
    case WAN_OPENING:
    case SPE_KNOCK:
        open_monster(mtmp);
        return {.ended = true};
    case WAN_HEALING:
    case WAN_EXTRA_HEALING:
    case SPE_HEALING:
    case SPE_EXTRA_HEALING:
        return heal_monster(mtmp, otmp, zap);
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE:
        drain_monster(mtmp, otmp, zap);
        return {};
    case SPE_STONE_TO_FLESH:
        return flesh_monster(mtmp);
    case WAN_LIGHT:
        if (flash_hits_mon(mtmp, otmp)) {
            make_known(WAN_LIGHT);
            return {.reveal = true};
        }
        return {};
    case WAN_SLEEP:
        // The sleep lasts one twelve-sided die plus one for each point of enchantment: a +3 wand
        // rolls 4d12, from 4 to 48. The wand is made known to a hero who can see, whether or not
        // the monster fell asleep.
        if (sleep_monst(mtmp, d(1 + otmp->enchantment, 12), WAND_CLASS)) {
            slept_monst(mtmp);
        }
        if (!hero_blind()) {
            make_known(WAN_SLEEP);
        }
        return {.reveal = true};
    case WAN_FEAR:
        frighten_monster(mtmp, zap);
        return {};
    default:
        // The default outcome follows, so an unexpected kind still wakes the monster.
        impossible("What an interesting effect (%d)", otmp->kind);
        return {};
    }
}

void wake_after_beam(monster *mtmp) {
    if (mtmp->hp > 0) {
        wakeup(mtmp);
        m_respond(mtmp);
        // A shopkeeper hit while the hero is outside every shop sets off after him at once.
        if (mtmp->is_shopkeeper && !*in_rooms(u.x, u.y, RM_SHOP_BASE)) {
            hot_pursuit(mtmp);
        }
    } else if (mtmp->appearance_kind != APPEARANCE_NONE) {
        // A mimic killed in disguise gives it up, so its remains are not shown as the thing it
        // imitated.
        seemimic(mtmp);
    }
}

void mark_unseen_target(monster *mtmp) {
    // The mark goes on bhitpos, where the beam is, rather than on the monster's own coordinates,
    // which can differ for a long monster.
    if (mtmp->hp > 0 && pos_in_sight(bhitpos.x, bhitpos.y) && !canspotmon(mtmp)) {
        map_invisible(bhitpos.x, bhitpos.y);
    }
}

} // namespace

// Waking comes before marking: a mimic that wakes shows itself and needs no unseen mark.
int bhitm(monster *mtmp, object *otmp) {
    const bool is_spell = otmp->class_code == SPBOOK_CLASS;
    const beam_zap zap{
        .is_spell = is_spell,
        .bonus = is_spell ? spell_damage_bonus(otmp->kind) : 0,
        .hit_text = is_spell ? "魔法" : "杖",
        .oclass = otmp->class_code,
        .knight_doubles = quest_artifact_knight(),
    };
    // The effect runs first because it decides both later steps. The result of this function is 0
    // on every path, and the beam walker ignores it.
    const beam_outcome out = apply_beam_effect(mtmp, otmp, zap);
    if (out.ended) {
        return 0;
    }
    if (out.wake) {
        wake_after_beam(mtmp);
    }
    if (out.reveal) {
        mark_unseen_target(mtmp);
    }
    return 0;
}

namespace {

// The species has no flesh to give: its statue or figurine becomes a meatball.
bool fleshless(int pm) {
    return vegetarian(&mons[pm]);
}

// A figurine made flesh comes to life as a monster of its species where it lies; false when
// none could be made.
bool figurine_comes_alive(object *obj, int ox, int oy) {
    monster *m = makemon(&mons[obj->species], ox, oy, 0);
    if (!m) {
        return false;
    }
    // The new monster's own position is used for the sight test, since makemon may have placed it
    // beside the square asked for. obj is gone after the next lines, so a caller that gets true
    // must not touch it.
    const int mx = m->x, my = m->y;
    if (obj->place == OBJ_INVENT) {
        useup(obj);
    } else {
        delobj(obj);
    }
    if (pos_in_sight(mx, my)) {
        pline("人形は動きだした！");
    }
    return true;
}

// Stone to flesh on one object; 1 when it changed.
int stone_to_flesh_obj(object *obj) {
    // The material decides, not the class, so a wand or ring of any other material is left as it
    // is.
    const int mat = objects_material(obj->kind);
    if (mat != MAT_MINERAL && mat != MAT_GEMSTONE) {
        return 0;
    }
    int ox = 0, oy = 0;
    (void)get_obj_location(obj, &ox, &oy, 0);
    int into = 0;
    switch (obj->class_code) {
    case RING_CLASS:
        into = MEAT_RING;
        break;
    case WAND_CLASS:
        into = MEAT_STICK;
        break;
    case GEM_CLASS:
        into = MEATBALL;
        break;
    case ROCK_CLASS:
        if (obj->kind == BOULDER) {
            into = HUGE_CHUNK_OF_MEAT;
        } else if (obj->kind == STATUE || obj->kind == FIGURINE) {
            // The species indexes the table of kinds below, so a value outside it leaves the
            // object unchanged.
            if (obj->species < 0 || obj->species >= NUM_SPECIES) {
                return 0;
            }
            if (fleshless(obj->species)) {
                into = MEATBALL;
                break;
            }
            if (obj->kind == FIGURINE) {
                if (figurine_comes_alive(obj, ox, oy)) {
                    return 1;
                }
            } else if (animate_statue(obj, ox, oy, 2, nullptr)) {
                return 1;
            }
            const species *sp = &mons[obj->species];
            // Unique kinds and those that leave no corpse cannot become one, so the statue stays
            // stone, contents and all.
            if (sp->geno & BIRTH_UNIQUE || sp->geno & BIRTH_NO_CORPSE) {
                return 0;
            }
            // The contents go to the floor before the kind changes, because a corpse is no
            // container. The next link is read first, as taking an object out breaks its place in
            // the chain.
            for (object *c = obj->contents; c;) {
                object *next = c->next;
                obj_extract_self(c);
                place_object(c, ox, oy);
                c = next;
            }
            obj->kind = CORPSE;
            obj->class_code = FOOD_CLASS;
            // The weight follows from the kind, so it is worked out after the change. The early
            // return keeps the species, which the meat conversion at the end would wipe.
            obj->total_weight = static_cast<uint32_t>(weight(obj));
            newsym(ox, oy);
            return 1;
        } else {
            return 0;
        }
        break;
    default:
        if (obj->kind == FIGURINE) {
            // figurines are tools of mineral
            if (obj->species >= 0 && obj->species < NUM_SPECIES && fleshless(obj->species)) {
                into = MEATBALL;
                break;
            }
            if (obj->species >= 0 && obj->species < NUM_SPECIES &&
                figurine_comes_alive(obj, ox, oy)) {
                return 1;
            }
        }
        return 0;
    }
    // The class and weight are derived from the new kind, so the kind is set first. Enchantment
    // and species are cleared because a former ring or wand may carry values that mean nothing for
    // meat.
    obj->kind = static_cast<int16_t>(into);
    obj->class_code = objects[into].class_code;
    obj->enchantment = 0;
    obj->species = -1;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    const species *f = uform_now();
    // Decides only which smell is reported. A form that eats plants but no meat finds it foul; one
    // that eats both does so as a monk, or while the hero has eaten no non-vegan meal.
    const bool herbivore =
        (f->flags1 & BODY_EATS_PLANTS) &&
        (!(f->flags1 & BODY_EATS_MEAT) || urole.malenum == PM_MONK || !u.conduct.non_vegan_meals);
    Norep(herbivore ? "肉の悪臭が漂った．" : "すばらしい香りだ！");
    newsym(ox, oy);
    return 1;
}

} // namespace

int bhito(object *obj, object *otmp) {
    // A marked object is skipped while the flag is up. With the flag down the mark is left over
    // from earlier, so it is cleared and the object is treated normally.
    if (obj->bypass) {
        if (flags.bypasses_set) {
            return 0;
        }
        obj->bypass = 0;
    }
    if (obj->place != OBJ_FLOOR && otmp->kind != SPE_STONE_TO_FLESH) {
        impossible("bhito: obj is not floor or Stone To Flesh spell");
    }
    // No zap affects the chained ball. The chain answers only to opening, which frees the hero;
    // obj may be gone after unpunish, so the function returns without reading it.
    if (obj == uball) {
        return 0;
    }
    if (obj == uchain) {
        if (otmp->kind == WAN_OPENING || otmp->kind == SPE_KNOCK) {
            unpunish();
            make_known(otmp->kind);
            return 1;
        }
        return 0;
    }
    // Nonzero means that the object responded, and through bhitpile this costs the beam one step
    // of range. Cases with no real effect set it to 0.
    int res = 1;
    switch (otmp->kind) {
    case WAN_STRIKING:
    case SPE_FORCE_BOLT:
        if (obj->kind == BOULDER) {
            fracture_rock(obj);
        } else if (obj->kind == STATUE) {
            (void)break_statue(obj);
        } else {
            // The breakage is laid to the hero on his own turn and not while monsters move. The
            // result is 0 either way, so brittle things do not shorten the beam. obj may no longer
            // exist after this.
            if (!flags.monsters_moving) {
                (void)hero_breaks(obj, obj->x, obj->y, false);
            } else {
                (void)breaks(obj, obj->x, obj->y);
            }
            res = 0;
        }
        make_known(otmp->kind);
        break;
    case WAN_DRAINING:
    case SPE_DRAIN_LIFE:
        (void)drain_item(obj);
        break;
    case SPE_HEALING:
    case WAN_HEALING:
    case SPE_EXTRA_HEALING:
    case WAN_EXTRA_HEALING:
    case SPE_SLOW_MONSTER:
    case WAN_SLOW_MONSTER:
    case WAN_SPEED_MONSTER:
    case WAN_NOTHING:
    case WAN_FEAR:
    case WAN_FIREBALL:
        res = 0;
        break;
    case WAN_UNDEAD_TURNING:
    case SPE_TURN_UNDEAD:
        if (obj->kind == EGG) {
            revive_egg(obj);
        } else {
            // An object counts only if something rose from it; an egg counts whether or not it was
            // revived.
            res = revive(obj) != nullptr;
        }
        break;
    case WAN_TELEPORTATION:
    case SPE_TELEPORT_AWAY:
        rloco(obj);
        break;
    case WAN_POLYMORPH:
    case SPE_POLYMORPH: {
        // Sources of polymorph never change. Of the rest, ordinary objects resist 5 times in 100
        // and artifacts 95 times in 100.
        if (obj->kind == WAN_POLYMORPH || obj->kind == SPE_POLYMORPH ||
            obj->kind == POT_POLYMORPH || obj_resists(obj, 5, 95)) {
            res = 0;
            break;
        }
        u.conduct.objects_polymorphed++;
        if (obj->kind == LARGE_BOX || obj->kind == CHEST) {
            (void)boxlock(obj, otmp);
        }
        // Sight is tested before do_osshock, which may destroy the object and with it the
        // position. Nothing reads obj after that call.
        if (obj_shudders(obj)) {
            if (pos_in_sight(obj->x, obj->y)) {
                make_known(otmp->kind);
            }
            do_osshock(obj);
            break;
        }
        object *made = poly_obj(obj, STRANGE_OBJECT);
        // poly_obj may hand back a different object, so the redraw uses the returned one and never
        // the old pointer.
        if (made) {
            newsym(made->x, made->y);
        }
        break;
    }
    case WAN_OPENING:
    case SPE_KNOCK:
    case WAN_LOCKING:
    case SPE_WIZARD_LOCK:
        if (obj->kind == LARGE_BOX || obj->kind == CHEST) {
            res = boxlock(obj, otmp);
            if (res) {
                make_known(otmp->kind);
            }
        } else {
            res = 0;
        }
        break;
    case WAN_CANCELLATION:
    case SPE_CANCELLATION:
        cancel_item(obj);
        newsym(obj->x, obj->y);
        break;
    case WAN_MAKE_INVISIBLE:
        if (obj->kind != MUMMY_WRAPPING && obj->class_code != COIN_CLASS) {
            obj->invisible = 1;
            newsym(obj->x, obj->y);
        }
        break;
    case WAN_PROBING:
        // An object whose details were already known does not count as a response. A container
        // always does, since its contents are shown each time.
        res = !obj->detail_known;
        obj->detail_known = 1;
        // This depends on the order of the object kinds: everything from LARGE_BOX to
        // BAG_OF_TRICKS is taken as a container.
        if ((obj->kind >= LARGE_BOX && obj->kind <= BAG_OF_TRICKS) || obj->kind == MEDICAL_KIT ||
            obj->kind == STATUE) {
            if (!obj->contents) {
                pline("%sは空っぽだ．", xname(obj));
            } else {
                // Only the first layer becomes known; things inside a box within this one keep
                // their state.
                for (object *c = obj->contents; c; c = c->next) {
                    c->detail_known = 1;
                }
                (void)display_cinventory(obj);
            }
            res = 1;
        }
        if (res) {
            make_known(WAN_PROBING);
        }
        break;
    case SPE_STONE_TO_FLESH:
        res = stone_to_flesh_obj(obj);
        break;
    default:
        impossible("What an interesting effect (%d)", otmp->kind);
        break;
    }
    return res;
}
