// Explosions: one engine for every blast (fireballs, broken wands, burning oil, gas spores,
// grenades), and the flinging of objects by a force.
#include "combat/explode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/attack.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/zap.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/dothrow.h"
#include "terrain/trap.h"

namespace {

// The border piece of each neighbour mask (1 left, 2 right, 4 below, 8 above).
constexpr int blast_symbols[16] = {4, 5, 3, 4, 1, 2, 0, 1, 7, 8, 6, 7, 4, 5, 3, 4};

// On the hero's own square the grid entry is set aside for the steed, so a riding hero's mount is
// struck there and an unmounted hero gives null. Buried monsters count as absent, which keeps them
// out of both the shield pass and the damage.
monster *monster_on(int x, int y) {
    monster *m = level.monster_grid[x][y];
    if (x == u.x && y == u.y) {
        m = u.steed;
    }
    return m && !m->buried ? m : nullptr;
}

// Whether a monster (its resistance bits) withstands the element of an explosion.
bool mon_explode_resists(monster *m, int adtyp, int olet) {
    switch (adtyp) {
    case DAMAGE_MAGIC_MISSILE:
        return resists_magm(m);
    case DAMAGE_DISINTEGRATION:
        // Disintegration from a wand is treated as death magic: what withstands it is being
        // nonliving or a demon, and resistance to disintegration plays no part. From another
        // source the ordinary resistance decides.
        if (olet == WAND_CLASS) {
            return nonliving(m->form) || is_demon(m->form);
        }
        return mon_resists_ad(m, DAMAGE_DISINTEGRATION);
    case DAMAGE_PHYSICAL:
        return false;
    default:
        return mon_resists_ad(m, adtyp);
    }
}

// The hero's counterpart of mon_explode_resists, with the same exception for a wand. It goes by
// the species the hero has now, so a polymorphed hero is judged by the present form. Physical
// blasts are never resisted.
bool hero_explode_resists(int adtyp, int olet) {
    if (adtyp == DAMAGE_DISINTEGRATION && olet == WAND_CLASS) {
        return nonliving(&mons[u.species_now]) || is_demon(&mons[u.species_now]);
    }
    return adtyp != DAMAGE_PHYSICAL && hero_resists(adtyp);
}

// The name shown in messages and in the cause of death. Elements 3, 8 and 9 have none and give
// null, which do_explode takes as an invalid type.
const char *explosion_name(int element, int olet) {
    switch (element) {
    case 0:
        return "魔力の爆風";
    case 1:
        return olet == BURNING_OIL ? "燃えている油" : olet == SCROLL_CLASS ? "火柱" : "火の玉";
    case 2:
        return "氷の球体";
    case 4:
        return olet == WAND_CLASS ? "死の空間" : "分解空間";
    case 5:
        return "雷の球体";
    case 6:
        return "毒ガスの雲";
    case 7:
        return "酸のしぶき";
    default:
        return nullptr;
    }
}

// What the hero's engulfer feels of the element.
const char *engulfer_feels(int adtyp, int olet) {
    switch (adtyp) {
    case DAMAGE_FIRE:
        return "胸焼けをおこした";
    case DAMAGE_COLD:
        return "芯から冷えた";
    case DAMAGE_DISINTEGRATION:
        return olet == WAND_CLASS ? "純粋なエネルギーに曝された" : "穴をあけられた";
    case DAMAGE_SHOCK:
        return "感電した";
    case DAMAGE_STR_POISON:
        return "毒に冒された";
    case DAMAGE_ACID:
        return "胃がムカムカした";
    default:
        return "パリパリになった";
    }
}

// The hero's part of a wand explosion, by role. A blast of 30 costs a wizard 6, a healer 15 and
// the other roles 30. Monsters on the same squares still take the full 30.
int wand_share_for_hero(int dam) {
    switch (urole.malenum) {
    case PM_PRIEST:
    case PM_FLAME_MAGE:
    case PM_ICE_MAGE:
    case PM_NECROMANCER:
    case PM_WIZARD:
        return dam / 5;
    case PM_HEALER:
    case PM_KNIGHT:
        return dam / 2;
    default:
        return dam;
    }
}

// The monster's side of the blast on its square.
void blast_monster(monster *m, explode_location &loc, int dam, int adtyp, int olet, int dest,
                   bool yours, const char *str) {
    // dest 0 is an ordinary blast; above 0 the messages about monsters are held back, and 2 is a
    // blast away from the hero's level of notice, which do_explode neither draws nor lets hurt the
    // hero.
    const bool silent = dest > 0;
    if (u_swallowed() && m == u.holder) {
        if (is_animal(m->form) && !silent) {
            pline("%sは%s！", Monnam(m), engulfer_feels(adtyp, olet));
        }
    } else if (!silent && pos_in_sight(loc.x, loc.y)) {
        // A disguised monster is revealed before it is named, so that the message and the map
        // agree.
        if (m->appearance_kind) {
            seemimic(m);
        }
        pline("%sは%sにつつまれた！", Monnam(m), str);
    }
    int idamres = 0, idamnonres = 0;
    // These three elements also destroy carried items. Damage from burning scrolls and books is
    // kept apart from that of potions, wands and rings, because a monster shielded against the
    // element escapes the first sum but not the second.
    if (adtyp == DAMAGE_FIRE || adtyp == DAMAGE_COLD || adtyp == DAMAGE_SHOCK) {
        idamres += destroy_mitem(m, SCROLL_CLASS, adtyp);
        idamres += destroy_mitem(m, SPBOOK_CLASS, adtyp);
        idamnonres += destroy_mitem(m, POTION_CLASS, adtyp);
        idamnonres += destroy_mitem(m, WAND_CLASS, adtyp);
        idamnonres += destroy_mitem(m, RING_CLASS, adtyp);
    }
    // Bit 2 was set by shield_pass. With dam 20, idamres 3 and idamnonres 2, a shielded monster
    // loses 2 here, an unshielded one 25, and an unshielded one that passes the resist roll 10 + 5
    // = 15.
    if (loc.shielded & 2) {
        golemeffects(m, adtyp, dam + idamres);
        m->hp -= idamnonres;
    } else {
        int mdam = dam;
        if (resist(m, static_cast<char>(olet), 0, 0)) {
            if (pos_in_sight(loc.x, loc.y) && !silent) {
                pline("%sは%sに抵抗した！", Monnam(m), str);
            }
            mdam = dam / 2;
        }
        // The doublings come after the halving and they stack. An engulfer holding the hero that
        // resists a blast of 20 goes to 10 and then back to 20; if it also withstands the opposite
        // element, fire against cold, it takes 40. Item damage is added afterwards and is never
        // scaled.
        if (u_swallowed() && m == u.holder) {
            mdam *= 2;
        }
        if ((adtyp == DAMAGE_FIRE && mon_resists_ad(m, DAMAGE_COLD)) ||
            (adtyp == DAMAGE_COLD && mon_resists_ad(m, DAMAGE_FIRE))) {
            mdam *= 2;
        }
        m->hp -= mdam + idamres + idamnonres;
        if (m->hp > 0 && dest < 2) {
            showdmg(mdam + idamres + idamnonres);
        }
    }
    // Tested after both branches, since a shielded monster can still die of its exploding potions,
    // wands or rings. Only a blast credited to the hero goes through xkilled.
    if (m->hp <= 0) {
        if (yours) {
            xkilled(m, silent ? 0 : 1);
        } else {
            monkilled(m, "", adtyp);
        }
    } else if (yours && !flags.monsters_moving) {
        // A survivor is angered only by the hero's own blast, and not while the monsters are
        // taking their moves.
        setmangry(m);
    }
}

// hurt is 1 for a shielded hero and 2 for an unshielded one. A shielded hero still has armour and
// belongings exposed to the element and loses no hit points; only the subtraction below depends on
// the 2.
void hero_takes_blast(int damu, int hurt, int type, int adtyp, int olet, bool yours,
                      const char *str) {
    if ((type >= 0 || adtyp == DAMAGE_PHYSICAL || olet == WEAPON_CLASS) && flags.verbose &&
        olet != SCROLL_CLASS) {
        You("%sにつつまれた！", str);
    }
    if (adtyp == DAMAGE_FIRE) {
        burn_away_slime();
    }
    if (u_invulnerable()) {
        damu = 0;
        You("傷つかない！");
    } else if (adtyp == DAMAGE_PHYSICAL && hero_half_physical_damage()) {
        // Halved rounding up, so 7 becomes 4 and a single point stays 1. It applies to physical
        // blasts alone; an elemental one keeps its full amount.
        damu = (damu + 1) / 2;
    }
    if (adtyp == DAMAGE_FIRE) {
        (void)burnarmor(&youmonst);
    }
    if (adtyp == DAMAGE_FIRE || adtyp == DAMAGE_COLD || adtyp == DAMAGE_SHOCK) {
        destroy_item(SCROLL_CLASS, adtyp);
        destroy_item(SPBOOK_CLASS, adtyp);
        destroy_item(POTION_CLASS, adtyp);
        destroy_item(RING_CLASS, adtyp);
        destroy_item(WAND_CLASS, adtyp);
    }
    ugolemeffects(adtyp, damu);
    if (hurt == 2) {
        // A polymorphed hero loses the hit points of the assumed form, and the death test below
        // reads the same counter.
        if (upolyd()) {
            u.poly_hp -= damu;
        } else {
            u.hp -= damu;
        }
        flags.status_dirty = 1;
        if (flags.showdmg && damu) {
            pline("[%d pts.]", damu);
        }
    }
    if (upolyd() ? u.poly_hp <= 0 : u.hp <= 0) {
        if (upolyd()) {
            // Running out of the form's hit points ends the form and not the game. With polymorph
            // control lose_form_level is always called first, otherwise one time in three.
            if (u_has(prop::polymorph_control) || !rn2(3)) {
                lose_form_level();
            }
            rehumanize();
        } else {
            // Static because killer keeps pointing at this text after the block is left.
            static char cause[2 * OBJ_NAME_BUFSZ];
            // The hero is blamed only for a blast that is the hero's own, has a type of 0 or above
            // and did not come from a scroll. Others are named without blame, and a monster's
            // explosion takes the format with an article.
            if (type >= 0 && olet != SCROLL_CLASS && yours) {
                std::snprintf(cause, sizeof cause, "自分の起こした%sに巻き込まれて", str);
                killer_format = KILLED_BY;
            } else {
                std::snprintf(cause, sizeof cause, "%sに巻き込まれて", str);
                killer_format = olet == MON_EXPLODE ? KILLED_BY_AN : KILLED_BY;
            }
            killer = cause;
            done(adtyp == DAMAGE_FIRE ? BURNING : DIED);
        }
    }
    exercise(A_STR, false);
}

} // namespace

// ---- regions ---------------------------------------------------------------------------------

explode_region *create_explode_region() {
    // An empty region owns no array; the first square added allocates it. Whoever creates a region
    // must release it with free_explode_region, as do_explode does not.
    return new explode_region{nullptr, 0, 0};
}

void add_location_to_explode_region(explode_region *reg, int x, int y) {
    // A square is kept once however often it is added. Chained grenades reach the same squares
    // repeatedly, and a duplicate would be struck twice by one blast.
    for (int i = 0; i < reg->count; i++) {
        if (reg->locations[i].x == x && reg->locations[i].y == y) {
            return;
        }
    }
    if (reg->count == reg->capacity) {
        // Room grows 32, 64, 128 and so on. The old entries are copied before their array is
        // deleted, so pointers into locations do not survive an addition.
        int cap = reg->capacity ? reg->capacity * 2 : 32;
        if (cap > 32767) {
            return; // more squares than a map has: never reached
        }
        auto *more = new explode_location[cap];
        if (reg->count) {
            std::memcpy(more, reg->locations, sizeof(explode_location) * reg->count);
        }
        delete[] reg->locations;
        reg->locations = more;
        reg->capacity = static_cast<int16_t>(cap);
    }
    reg->locations[reg->count++] = {static_cast<int8_t>(x), static_cast<int8_t>(y), 0, 0};
}

// Orders by row and then by column, so that the squares to the left of and above a given one come
// before it. join_blast_borders depends on exactly this order.
int compare_explode_location(const void *a, const void *b) {
    const auto *p = static_cast<const explode_location *>(a);
    const auto *q = static_cast<const explode_location *>(b);
    return p->y != q->y ? p->y - q->y : p->x - q->x;
}

// Accepts null, and a region to which nothing was added.
void free_explode_region(explode_region *reg) {
    if (reg) {
        delete[] reg->locations;
        delete reg;
    }
}

// ---- the blast -----------------------------------------------------------------------------

void explode(int x, int y, int type, int dam, int olet, int expltype) {
    explode_region *reg = create_explode_region();
    // The blast covers the square and its eight neighbours, less those off the map or of terrain
    // below TER_POOL. isok is tested first because it guards the index into the cells.
    for (int i = -1; i <= 1; i++) {
        for (int j = -1; j <= 1; j++) {
            if (isok(x + i, y + j) && level.cells[x + i][y + j].terrain >= TER_POOL) {
                add_location_to_explode_region(reg, x + i, y + j);
            }
        }
    }
    // The blast is credited to the hero whenever the monsters are not moving. The region stays
    // owned here, so it is freed even when do_explode turns back early on a bad type.
    do_explode(x, y, reg, type, dam, olet, expltype, 0, !flags.monsters_moving);
    free_explode_region(reg);
}

namespace {

// Who stands shielded on each square, with unseen monsters marked; whether any square is seen
// and whether any is shielded.
void shield_pass(explode_region *reg, int adtyp, int olet, bool &visible, bool &any_shield) {
    visible = false;
    any_shield = false;
    for (int i = 0; i < reg->count; i++) {
        explode_location &loc = reg->locations[i];
        // Bit 1 stands for the hero and bit 2 for a monster, so a resisting hero on a resisting
        // steed gives 3. Both are judged before anything is struck, and the damage loop reads the
        // bits set here.
        loc.shielded = 0;
        if (loc.x == u.x && loc.y == u.y && hero_explode_resists(adtyp, olet)) {
            loc.shielded |= 1;
        }
        if (monster *m = monster_on(loc.x, loc.y)) {
            if (mon_explode_resists(m, adtyp, olet)) {
                loc.shielded |= 2;
            }
            if (pos_in_sight(loc.x, loc.y) && !canspotmon(m)) {
                map_invisible(loc.x, loc.y);
            }
        } else if (level.cells[loc.x][loc.y].memory & MEM_UNSEEN_MONSTER) {
            // No monster stands here, so a remembered unseen one is wiped from the map.
            unmap_object(loc.x, loc.y);
            newsym(loc.x, loc.y);
        }
        visible = visible || pos_in_sight(loc.x, loc.y);
        any_shield = any_shield || loc.shielded;
    }
}

// Each square's border piece, by which of its neighbours to the left and above are in the
// blast; the squares are sorted first, so that those neighbours come before it.
void join_blast_borders(explode_region *reg) {
    // Sorting changes the region itself. When a blast is drawn, the later damage loop therefore
    // goes row by row; undrawn, it follows the order in which the squares were added.
    std::qsort(reg->locations, reg->count, sizeof(explode_location), compare_explode_location);
    for (int i = 0; i < reg->count; i++) {
        reg->locations[i].blast = 0;
    }
    for (int i = 0; i < reg->count; i++) {
        explode_location &loc = reg->locations[i];
        // Only earlier squares are searched, and each pair found marks both ends. That fills in
        // the right and below bits without a second search.
        for (int j = i - 1; j >= 0; j--) {
            explode_location &o = reg->locations[j];
            if (o.y == loc.y && o.x == loc.x - 1) {
                loc.blast |= 1;
                o.blast |= 2;
            }
            if (o.y == loc.y - 1 && o.x == loc.x) {
                loc.blast |= 8;
                o.blast |= 4;
            }
        }
    }
    for (int i = 0; i < reg->count; i++) {
        // The mask is replaced by its border piece. In a full three by three blast the top left
        // square has neighbours right and below, 2 + 4 = 6, which gives piece 0; the centre has
        // 15, piece 4; the bottom right has 1 + 8 = 9, piece 8.
        reg->locations[i].blast = static_cast<uint8_t>(blast_symbols[reg->locations[i].blast & 15]);
    }
}

// The shield's sparkle over the shielded squares, which then show the blast again.
void shield_sparkle(explode_region *reg, int expltype) {
    static constexpr int sparkle[21] = {S_ss1, S_ss2, S_ss3, S_ss2, S_ss1, S_ss2, S_ss4,
                                        S_ss1, S_ss2, S_ss3, S_ss2, S_ss1, S_ss2, S_ss4,
                                        S_ss1, S_ss2, S_ss3, S_ss2, S_ss1, S_ss2, S_ss4};
    // Each frame is drawn on all shielded squares before one flush and one delay, so that they
    // sparkle in step.
    for (int frame : sparkle) {
        for (int i = 0; i < reg->count; i++) {
            if (reg->locations[i].shielded) {
                show_glyph(reg->locations[i].x, reg->locations[i].y, cmap_to_glyph(frame));
            }
        }
        curs_on_u();
        flush_screen(1);
        win_delay_output();
    }
    for (int i = 0; i < reg->count; i++) {
        if (reg->locations[i].shielded) {
            show_glyph(reg->locations[i].x, reg->locations[i].y,
                       explosion_to_glyph(expltype, reg->locations[i].blast));
        }
    }
}

// The blast drawn over its squares for a moment, with the shield's sparkle.
void show_blast(explode_region *reg, int expltype, bool any_shield) {
    join_blast_borders(reg);
    for (int i = 0; i < reg->count; i++) {
        const explode_location &loc = reg->locations[i];
        int glyph = explosion_to_glyph(expltype, loc.blast);
        // The first square opens the temporary display and the later ones just change its glyph.
        // The squares thus stay up together until DISP_END takes them down.
        if (i == 0) {
            tmp_at(DISP_BEAM, glyph);
        } else {
            tmp_at(DISP_CHANGE, glyph);
        }
        tmp_at(loc.x, loc.y);
    }
    curs_on_u();
    if (any_shield && flags.sparkle) {
        shield_sparkle(reg, expltype);
    } else {
        flush_screen(1);
        win_delay_output();
        win_delay_output();
    }
    tmp_at(DISP_END, 0);
}

} // namespace

void do_explode(int x, int y, explode_region *reg, int type, int dam, int olet, int expltype,
                int dest, bool yours) {
    // The reduced share is for the hero alone; the damage loop gives monsters the full dam.
    int damu = olet == WAND_CLASS ? wand_share_for_hero(dam) : dam;
    int adtyp = DAMAGE_PHYSICAL;
    const char *str = nullptr;
    static char monster_cause[OBJ_NAME_BUFSZ];
    if (olet == MON_EXPLODE) {
        // The exploding monster's description arrives in killer. It is copied before killer is
        // cleared, as the messages and a possible cause of death still need it. Such a blast stays
        // physical.
        std::snprintf(monster_cause, sizeof monster_cause, "%s", killer ? killer : "");
        str = monster_cause;
        killer = nullptr;
    } else {
        // The last digit of type picks the element, whatever the sign: 11 and -11 are both fire,
        // 16 and -16 both poison gas.
        int element = std::abs(type) % 10;
        str = explosion_name(element, olet);
        static constexpr int element_ad[8] = {
            DAMAGE_MAGIC_MISSILE,  DAMAGE_FIRE,  DAMAGE_COLD,       DAMAGE_SLEEP,
            DAMAGE_DISINTEGRATION, DAMAGE_SHOCK, DAMAGE_STR_POISON, DAMAGE_ACID};
        // This must come before the table is read: it has eight entries, while the element can be
        // 8 or 9. Element 3 is turned away here too, although the table has a row for it.
        if (!str) {
            impossible("explosion base type %d?", type);
            return;
        }
        adtyp = element_ad[element];
    }
    const bool remote = dest == 2;

    bool visible, any_shield;
    shield_pass(reg, adtyp, olet, visible, any_shield);

    // the blast's own light is up while it is drawn and while it strikes
    static int light_owner;
    const bool lights = !remote && (adtyp == DAMAGE_FIRE || adtyp == DAMAGE_SHOCK);
    if (lights) {
        // The address of light_owner identifies this light; the removal further down must pass the
        // same one.
        new_light_source(x, y, 2, LS_TEMP, &light_owner);
        vision_recalc(0);
    }

    if (visible && !remote) {
        show_blast(reg, expltype, any_shield);
    } else if (!remote) {
        // An unseen explosion loses its monster's name: the later messages and the cause of death
        // use the plain word for an explosion.
        if (olet == MON_EXPLODE) {
            str = "爆発";
        }
        if (flags.sound) {
            You_hear("%s爆発音を聞いた．", is_pool(x, y) ? "くぐもった" : "");
        }
    }

    // the monsters and the floor take the blast before the hero does
    int hero_hurt = 0;
    bool shopdamage = false;
    // With no damage the blast is still drawn or heard and still wakes monsters, but nothing is
    // struck.
    if (dam) {
        for (int i = 0; i < reg->count; i++) {
            explode_location &loc = reg->locations[i];
            if (loc.x == u.x && loc.y == u.y) {
                // Only noted here. The hero is struck once, after the loop.
                hero_hurt = (loc.shielded & 1) ? 1 : 2;
            }
            // Types -1 to -9 leave the floor alone. The -11 and -16 of grenades that are not the
            // hero's do affect it.
            if (type >= 0 || type < -9) {
                (void)zap_over_floor(loc.x, loc.y, type, &shopdamage);
            }
            if (monster *m = monster_on(loc.x, loc.y)) {
                if (m->hp > 0) {
                    blast_monster(m, loc, dam, adtyp, olet, dest, yours, str);
                }
            }
        }
    }
    if (hero_hurt && !remote) {
        hero_takes_blast(damu, hero_hurt, type, adtyp, olet, yours, str);
    }

    if (lights) {
        del_light_source(LS_TEMP, &light_owner);
        vision_recalc(0);
    }
    if (shopdamage) {
        pay_for_damage(adtyp == DAMAGE_FIRE             ? "燃やす"
                       : adtyp == DAMAGE_COLD           ? "粉々にする"
                       : adtyp == DAMAGE_DISINTEGRATION ? "分解する"
                                                        : "破壊する",
                       false);
    }
    // The noise grows with the square of the damage and has a floor: damage 5 gives 25, raised to
    // 50, and damage 20 gives 400.
    int range = dam * dam;
    wake_nearto(x, y, range > 50 ? range : 50);
}

// ---- scattering --------------------------------------------------------------------------------

namespace {

// One object in flight: where it is now, its step, and the squares it has left. obj becomes null
// once a monster hit has consumed it.
struct scatter_chain {
    scatter_chain *next;
    object *obj;
    int ox, oy;
    int dx, dy;
    int range;
    bool stopped;
};

} // namespace

// Throws the given object, or the whole pile on the square when obj is null, in random directions.
// First each piece is broken or set flying, then all fly in step, then they land. Returns the
// quantity that left the square or hit a monster; pieces broken at the start are not counted.
long scatter(int sx, int sy, int force, unsigned flags_in, object *obj) {
    // the flights here set the hit position as each strikes; a flight that set this scatter off
    // (a grenade's, a boulder's) finds its own again afterwards
    const map_pos flight_was_at = bhitpos;
    scatter_chain *head = nullptr;
    int farthest = 0;
    long total = 0;
    bool given = obj != nullptr;
    object *otmp;
    while ((otmp = given ? obj : level.object_grid[sx][sy]) != nullptr) {
        // A stack is broken into random parts that fly separately. From 5, rnd(4) takes 1 to 4 and
        // leaves at least one, which a later turn of the loop takes up, until a single object
        // remains.
        if (otmp->quantity > 1) {
            int32_t qtmp = otmp->quantity - 1;
            if (qtmp > 32767) {
                qtmp = 32767;
            }
            object *rest = otmp;
            otmp = splitobj(rest, rnd(qtmp));
            if (!otmp) {
                break;
            }
            if (given) {
                obj = rest;
            }
        } else if (given) {
            // The last of a given object is in hand. Clearing obj makes the test at the end of the
            // loop stop there and not go on to the floor pile.
            obj = nullptr;
        }
        obj_extract_self(otmp);
        bool used_up = false;
        if ((flags_in & MAY_FRACTURE) && (otmp->kind == BOULDER || otmp->kind == STATUE) &&
            rn2(10)) {
            if (otmp->kind == BOULDER) {
                pline("%sはバラバラに砕けた．", Doname2(otmp));
                // obj_extract_self has just lifted the boulder, so it is put back on the floor
                // before it is broken. The statue below is handled alike.
                place_object(otmp, sx, sy);
                fracture_rock(otmp);
                if (object *b = sobj_at(BOULDER, sx, sy)) {
                    obj_extract_self(b);
                    place_object(b, sx, sy); // back on top of the pile
                }
            } else {
                // A statue trap goes with its statue; otherwise the trap would remain with nothing
                // to spring from.
                if (trap *t = t_at(sx, sy)) {
                    if (t->kind == STATUE_TRAP) {
                        deltrap(t);
                    }
                }
                pline("%sは崩れ倒れた．", Doname2(otmp));
                place_object(otmp, sx, sy);
                (void)break_statue(otmp);
            }
            used_up = true;
        } else if ((flags_in & MAY_DESTROY) &&
                   (!rn2(10) || objects_material(otmp->kind) == MAT_GLASS || otmp->kind == EGG)) {
            // Glass and eggs are always tried for breaking, other things one time in ten. The
            // object must lie on the floor for that, and is lifted again if it survives so that it
            // can fly.
            place_object(otmp, sx, sy);
            if (breaks(otmp, sx, sy)) {
                used_up = true;
            } else {
                obj_extract_self(otmp);
            }
        }
        if (!used_up) {
            auto *st = new scatter_chain{};
            st->next = head;
            head = st;
            st->obj = otmp;
            st->ox = sx;
            st->oy = sy;
            int dir = rn2(8);
            st->dx = xdir[dir];
            st->dy = ydir[dir];
            // Each full 40 of weight costs one square of reach. With force 4, a weight of 100
            // leaves 4 - 2 = 2 and the range is 1 or 2. Heavy objects are held to 1, so that rnd
            // gets a positive number.
            int reach = force - static_cast<int>(otmp->total_weight) / 40;
            st->range = rnd(reach < 1 ? 1 : reach);
            if (st->range > farthest) {
                farthest = st->range;
            }
        }
        if (given && !obj) {
            break;
        }
    }
    // Each round moves every flying object by at most one square. farthest is the longest range
    // drawn, so the rounds suffice for all of them.
    for (; farthest > 0; farthest--) {
        for (scatter_chain *st = head; st; st = st->next) {
            if (st->stopped || st->range <= 0) {
                continue;
            }
            int bx = st->ox + st->dx, by = st->oy + st->dy;
            // The obstacle is tested before the step, so a stopped object lies on the last open
            // square and never inside a wall or closed door.
            if (!isok(bx, by) || level.cells[bx][by].terrain < TER_POOL || closed_door(bx, by)) {
                st->stopped = true;
                continue;
            }
            st->range--;
            monster *m = level.monster_grid[bx][by];
            if (m && !m->buried && (flags_in & MAY_HITMON)) {
                // A monster in the way costs a second square of range, whether or not it is hit.
                // An object that misses flies on over it.
                st->range--;
                // a hit lays what survives it down where it struck, as a missile's would: its
                // flight ended away from the square it left
                bhitpos.x = static_cast<int8_t>(bx);
                bhitpos.y = static_cast<int8_t>(by);
                // Read before the hit, since the object may be gone afterwards.
                const int32_t quantity = st->obj->quantity;
                if (ohitmon(nullptr, m, st->obj, 1, false)) {
                    total += quantity;
                    st->obj = nullptr;
                    st->stopped = true;
                }
            } else if (bx == u.x && by == u.y && (flags_in & MAY_HITYOU)) {
                nomul(0);
                // Enchantment and a large body make the hero easier to hit: a +2 object has 10, or
                // 11 against a large form.
                int hitvalu = 8 + st->obj->enchantment;
                if (mons[u.species_now].msize >= SIZE_LARGE) {
                    hitvalu++;
                }
                int hitu = thitu(hitvalu, dmgval(st->obj, &youmonst), st->obj, nullptr);
                if (hitu) {
                    st->range -= 3;
                    stop_occupation();
                }
            }
            st->ox = bx;
            st->oy = by;
        }
    }
    for (scatter_chain *st = head; st;) {
        scatter_chain *next = st->next;
        if (st->obj) {
            // counted before it joins a stack there, which may free it
            if (st->ox != sx || st->oy != sy) {
                total += st->obj->quantity;
            }
            place_object(st->obj, st->ox, st->oy);
            stackobj(st->obj);
        }
        newsym(st->ox, st->oy);
        delete st;
        st = next;
    }
    newsym(sx, sy);
    bhitpos = flight_was_at;
    return total;
}

void splatter_burning_oil(int x, int y) {
    // Type 11 is fire, and being positive it also affects the floor. BURNING_OIL selects the oil's
    // name in the messages.
    explode(x, y, 11, d(4, 4), BURNING_OIL, EXPL_FIERY);
}

// Counts how many of n independent draws succeed, each with a chance of one in sides. Zero or
// fewer draws give 0.
int dp(int n, int sides) {
    int hits = 0;
    while (n-- > 0) {
        if (!rn2(sides)) {
            hits++;
        }
    }
    return hits;
}

// ---- grenades and dynamite -------------------------------------------------------------------

namespace {

// Grenades and the firearm ammunition the fire uses up (bullets, shells, rockets).
bool is_firearm_ammo(const object *o) {
    // Ammunition carries the negative of its launcher's skill, which tells it from the firearms
    // themselves.
    return o->class_code == WEAPON_CLASS && objects[o->kind].skill == -skill::firearm;
}

// What one chain of explosions gathers. The callbacks get it through their untyped data pointer
// and fill the three regions; the blasts follow only when the chain has ended.
struct grenade_collector {
    explode_region *fiery, *gas, *dig;
    bool yours;
};

// Declared ahead because it and grenade_fiery_callback call each other.
void grenade_effects(object *source, int x, int y, grenade_collector *gc);

bool grenade_fiery_callback(void *data, int x, int y) {
    auto *gc = static_cast<grenade_collector *>(data);
    if (level.cells[x][y].terrain < TER_POOL) {
        return true;
    }
    add_location_to_explode_region(gc->fiery, x, y);
    // Fire sets off whatever lies or is carried on the square it reaches, which may spread further
    // fire, gas or digging. The chain ends because a new spread needs explosives that have just
    // been used up.
    grenade_effects(nullptr, x, y, gc);
    return false;
}

bool grenade_gas_callback(void *data, int x, int y) {
    auto *gc = static_cast<grenade_collector *>(data);
    if (level.cells[x][y].terrain < TER_POOL) {
        return true;
    }
    add_location_to_explode_region(gc->gas, x, y);
    return false;
}

bool grenade_dig_callback(void *data, int x, int y) {
    auto *gc = static_cast<grenade_collector *>(data);
    // The square is considered before the terrain is tested, so a wall can itself be dug. The fire
    // and gas callbacks turn back without adding it.
    if (dig_check(nullptr, false, x, y)) {
        add_location_to_explode_region(gc->dig, x, y);
    }
    return level.cells[x][y].terrain < TER_POOL;
}

// Counts the halvings down to 0: 1 gives 1, 3 gives 2, 4 gives 3 and 8 gives 4. Doubling the
// explosives thus adds just one to the spread.
int halvings(int n) {
    int r = 0;
    for (; n > 0; n /= 2) {
        r++;
    }
    return r;
}

struct amounts {
    int fire, gas, dig;
};

// What an explosive caught in the fire adds, and how much of it goes; -1: leave it.
int explosive_share(object *o, amounts &a) {
    // Each grenade has one chance in ten of going off, so 0 is a possible answer. Dynamite goes as
    // a whole stack and counts double for fire: 3 sticks add 6 fire and 3 dig. Ammunition is
    // consumed without adding to the blast.
    switch (o->kind) {
    case FRAG_GRENADE: {
        int n = dp(o->quantity, 10);
        a.fire += n;
        return n;
    }
    case GAS_GRENADE: {
        int n = dp(o->quantity, 10);
        a.gas += n;
        return n;
    }
    case STICK_OF_DYNAMITE:
        a.fire += 2 * o->quantity;
        a.dig += o->quantity;
        return o->quantity;
    default:
        return is_firearm_ammo(o) ? o->quantity : -1;
    }
}

void grenade_effects(object *source, int x, int y, grenade_collector *gc) {
    amounts a{0, 0, 0};
    if (source) {
        if (source->kind == GAS_GRENADE) {
            a.gas = source->quantity;
        } else if (source->kind == FRAG_GRENADE) {
            a.fire = source->quantity;
        } else if (source->kind == STICK_OF_DYNAMITE) {
            a.fire = 2 * source->quantity;
            a.dig = source->quantity;
        }
        // Place and position are read before the object is extracted and freed. The caller's
        // pointer is dead after obfree.
        bool on_floor = source->place == OBJ_FLOOR;
        int ox = source->x, oy = source->y;
        if (source->place != OBJ_FREE) {
            obj_extract_self(source);
        }
        obfree(source, nullptr);
        if (on_floor) {
            newsym(ox, oy);
        }
    }
    // A monster or hero that withstands fire keeps its own belongings out of the chain and also
    // shelters what lies on the floor beneath it.
    bool floor_too = true;
    if (monster *m = monster_on(x, y); m && m->hp > 0) {
        if (mon_resists_ad(m, DAMAGE_FIRE)) {
            floor_too = false;
        } else {
            for (object *o = m->inventory; o;) {
                // The next link is saved first because using up the object may free it.
                object *next = o->next;
                int n = explosive_share(o, a);
                if (n > 0) {
                    if (n >= o->quantity) {
                        m_useup(m, o);
                    } else {
                        o->quantity -= n;
                        // The weight is that of the whole stack and must follow its quantity.
                        o->total_weight = static_cast<uint32_t>(weight(o));
                    }
                }
                o = next;
            }
        }
    }
    if (x == u.x && y == u.y) {
        if (hero_resists_fire()) {
            floor_too = false;
        } else {
            for (object *o = invent; o;) {
                object *next = o->next;
                int n = explosive_share(o, a);
                for (int i = 0; i < n; i++) {
                    // Asked before useup, after which the last of a stack may no longer be read.
                    bool last = o->quantity == 1;
                    useup(o);
                    if (last) {
                        break;
                    }
                }
                o = next;
            }
        }
    }
    if (floor_too) {
        for (object *o = level.object_grid[x][y]; o;) {
            object *next = o->link.next_here;
            int n = explosive_share(o, a);
            if (n > 0) {
                if (gc->yours) {
                    useupf(o, n);
                } else if (n >= o->quantity) {
                    delobj(o);
                } else {
                    o->quantity -= n;
                    o->total_weight = static_cast<uint32_t>(weight(o));
                }
            }
            o = next;
        }
    }
    // The spreading waits until the lists have been walked, because the fire callback comes back
    // into this function and may remove objects from those same lists.
    if (a.gas > 0) {
        xpathto(halvings(a.gas), x, y, grenade_gas_callback, gc);
    }
    if (a.fire > 0) {
        xpathto(halvings(a.fire), x, y, grenade_fiery_callback, gc);
    }
    if (a.dig > 0) {
        xpathto(halvings(a.dig), x, y, grenade_dig_callback, gc);
    }
}

} // namespace

void arm_bomb(object *obj, bool yours) {
    if (!is_grenade(obj)) {
        return;
    }
    // A cursed bomb has a fuse of 2 to 6, a blessed one exactly 4, and others 3 or 4.
    int fuse = obj->cursed ? rn2(5) + 2 : obj->blessed ? 4 : rn2(2) + 3;
    attach_bomb_blow_timeout(obj, fuse, yours);
}

void grenade_explode(object *obj, int x, int y, bool yours, int dest) {
    grenade_collector gc{create_explode_region(), create_explode_region(), create_explode_region(),
                         yours};
    // This uses up obj and gathers the whole chain before anything is struck. The caller must not
    // touch obj afterwards.
    grenade_effects(obj, x, y, &gc);
    if (gc.fiery->count) {
        // However many grenades joined in, there is a single fire blast of 3d6 over the union of
        // their squares. More explosives widen it and do not deepen it.
        do_explode(x, y, gc.fiery, yours ? 11 : -11, d(3, 6), WEAPON_CLASS, EXPL_FIERY, dest,
                   yours);
    }
    wake_nearto(x, y, 400);
    bool shop_hit = false;
    for (int i = 0; i < gc.dig->count; i++) {
        int dx = gc.dig->locations[i].x, dy = gc.dig->locations[i].y;
        int t = level.cells[dx][dy].terrain;
        // Walls and doors are reported to the watch, and inside a shop recorded as damage. The
        // shopkeeper's demand waits until the end, so it is made once for all the squares.
        if ((t >= TER_VERTICAL_WALL && t <= TER_DRAWBRIDGE_WALL) || t == TER_DOOR) {
            watch_dig(nullptr, dx, dy, true);
            if (*in_rooms(dx, dy, RM_SHOP_BASE)) {
                add_damage(dx, dy, 0);
                shop_hit = true;
            }
        }
        digactualhole(dx, dy, nullptr, PIT);
    }
    // Landmines caught in the fire go off after the main blast and the digging, and before the gas
    // spreads.
    for (int i = 0; i < gc.fiery->count; i++) {
        if (trap *t = t_at(gc.fiery->locations[i].x, gc.fiery->locations[i].y)) {
            if (t->kind == LANDMINE) {
                blow_up_landmine(t);
            }
        }
    }
    if (gc.gas->count) {
        do_explode(x, y, gc.gas, yours ? 16 : -16, d(3, 6), WEAPON_CLASS, EXPL_NOXIOUS, dest,
                   yours);
    }
    if (shop_hit) {
        pay_for_damage("傷つける", false);
    }
    free_explode_region(gc.fiery);
    free_explode_region(gc.gas);
    free_explode_region(gc.dig);
}
