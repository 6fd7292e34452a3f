// The hero record's file layout: 1516 bytes, little-endian, at fixed offsets.
#include "core/hero.h"

#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "core/decl.h"
#include "core/record_io.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"

namespace {

// Every field of the record with its offset in the file, in the record's order.
template <class Io> void hero_fields(Io &io) {
    // Offsets are written as numbers here, not taken from the struct, so the hero's members can
    // move in memory without changing the file. save_hero() and rest_hero() run this same list
    // with a writer or a reader; an offset changed here changes both and breaks older saves.
    io.field(0, u.x);
    io.field(1, u.y);
    io.field(2, u.dx);
    io.field(3, u.dy);
    io.field(4, u.dz);
    io.field(6, u.travel_x);
    io.field(7, u.travel_y);
    io.field(8, u.prev_x);
    io.field(9, u.prev_y);
    io.field(10, u.level_now.dnum);
    io.field(11, u.level_now.dlevel);
    io.field(12, u.level_prev.dnum);
    io.field(13, u.level_prev.dlevel);
    io.field(14, u.level_goto.dnum);
    io.field(15, u.level_goto.dlevel);
    io.field(16, u.goto_kind);
    io.field(17, u.moved);
    io.field(20, u.run_turn);
    io.field(24, u.exp_level);
    io.field(28, u.exp_level_max);
    io.field(32, u.trap_time);
    io.field(36, u.trap_kind);
    io.array(40, u.rooms);
    io.array(45, u.rooms_prev);
    io.array(50, u.rooms_entered);
    io.array(55, u.shops);
    io.array(60, u.shops_prev);
    io.array(65, u.shops_entered);
    io.array(70, u.shops_left);
    io.field(76, u.nutrition);
    io.field(80, u.hunger_state);
    // Each property takes 12 bytes, three 4-byte slots: for i = 2 they start at 108, 112 and 116.
    // The space up to 888 holds 67 properties, so a NUM_PROPS above that would run into
    // confuse_touch.
    for (int i = 0; i < NUM_PROPS; i++) {
        io.field(84 + 12 * i, u.props[i].extrinsic);
        io.field(88 + 12 * i, u.props[i].blocked);
        io.field(92 + 12 * i, u.props[i].intrinsic);
    }
    io.field(888, u.confuse_touch);
    io.array(892, u.sick_cause);
    io.field(975, u.sick_kind);
    io.field(976, u.night_vision);
    io.field(980, u.xray_range);
    io.field(984, u.ball_glyph);
    io.field(988, u.chain_glyph);
    io.field(992, u.ball_chain_order);
    io.field(996, u.ball_chain_felt);
    io.field(1000, u.species_natural);
    io.field(1004, u.species_now);
    io.field(1008, u.poly_hp);
    io.field(1012, u.poly_hp_max);
    io.field(1016, u.poly_turns);
    io.array(1020, u.natural_attr);
    io.array(1026, u.natural_attr_max);
    io.field(1032, u.were_species);
    io.field(1036, u.creamed);
    io.field(1040, u.swallow_time);
    io.field(1044, u.status_bits);
    io.field(1048, u.conduct.non_vegetarian_meals);
    io.field(1052, u.conduct.non_vegan_meals);
    io.field(1056, u.conduct.meals);
    io.field(1060, u.conduct.god_contacts);
    io.field(1064, u.conduct.weapon_hits);
    io.field(1068, u.conduct.kills);
    io.field(1072, u.conduct.reads_and_writes);
    io.field(1076, u.conduct.objects_polymorphed);
    io.field(1080, u.conduct.self_polymorphs);
    io.field(1084, u.conduct.wishes);
    io.field(1088, u.conduct.artifact_wishes);
    io.field(1092, u.conduct.celibacy_broken);
    io.field(1096, u.demigod_timer);
    io.field(1100, u.events);
    io.field(1104, u.carried_specials);
    io.array(1108, u.attr_base);
    io.array(1114, u.attr_exercise);
    io.array(1120, u.attr_bonus);
    io.array(1126, u.attr_max);
    io.array(1132, u.attr_temp);
    io.array(1138, u.attr_timer);
    io.field(1144, u.align_type);
    io.field(1148, u.align_record);
    io.array(1152, u.align_base);
    io.field(1154, u.luck);
    io.field(1155, u.luck_bonus);
    io.field(1156, u.hit_bonus);
    io.field(1160, u.health_bonus);
    io.field(1164, u.damage_bonus);
    io.field(1165, u.ac);
    io.field(1166, u.spell_protection);
    io.field(1167, u.spell_protection_timer);
    io.field(1168, u.spell_protection_interval);
    io.field(1172, u.hp);
    io.field(1176, u.hp_max);
    io.field(1180, u.energy);
    io.field(1184, u.energy_max);
    io.field(1188, u.god_anger);
    io.field(1192, u.god_gifts);
    io.field(1196, u.divine_protection);
    io.field(1200, u.prayer_timeout);
    io.field(1204, u.gold);
    io.field(1208, u.gold_start);
    io.field(1212, u.experience);
    io.field(1216, u.score_experience);
    io.field(1220, u.cleansed_turn);
    io.field(1224, u.asleep_turn);
    io.field(1228, u.vault_time);
    // Holder and steed are pointers, and an address means nothing in another run, so they go
    // through pointer() and not field().
    io.pointer(HERO_HOLDER_AT, u.holder);
    io.pointer(HERO_STEED_AT, u.steed);
    io.field(1240, u.gallop_time);
    io.field(1244, u.ride_turns);
    io.field(1248, u.deaths);
    io.field(1252, u.rise_as);
    // The slot is four bytes, 1256 to 1259, whatever the width of the time type in memory.
    io.time4(1256, u.birth_time);
    io.field(1260, u.fortune_deposit);
    io.field(1264, u.fortune_state);
    io.field(1268, u.skill_slots);
    io.field(1272, u.skills_advanced);
    io.array(1276, u.skill_history);
    // Four bytes a skill: i = 3 uses 1348, 1349 and 1350 onwards. The table has room for 44 skills
    // before two_weapon at 1512.
    for (int i = 0; i < skill::count; i++) {
        io.field(1336 + 4 * i, u.skills[i].level);
        io.field(1337 + 4 * i, u.skills[i].maximum);
        io.field(1338 + 4 * i, u.skills[i].practice);
    }
    io.field(1512, u.two_weapon);
}

} // namespace

void save_hero(uint8_t out[HERO_RECORD_SIZE]) {
    // The offsets leave gaps that hero_fields() never writes; clearing first makes them zero
    // rather than leftover bytes.
    std::memset(out, 0, HERO_RECORD_SIZE);
    record_writer w{out};
    hero_fields(w);
}

void rest_hero(const uint8_t in[HERO_RECORD_SIZE]) {
    record_reader r{in};
    hero_fields(r);
    // The text always ends inside its field, whatever the file held.
    u.sick_cause[SICK_CAUSE_LEN - 1] = '\0';
}

// ---- the hero's state ---------------------------------------------------------------------

const species *hero_form() {
    if (youmonst.form) {
        return youmonst.form;
    }
    // A number outside 0 to NUM_SPECIES - 1 selects the extra entry at NUM_SPECIES, so the result
    // is never null and callers can dereference it unchecked. The table needs that entry at its
    // end.
    int n = u.species_now;
    return &mons[n >= 0 && n < NUM_SPECIES ? n : NUM_SPECIES];
}

// Given several bits at once, a single match is enough.
bool hero_form_has(uint32_t flag1) {
    return (hero_form()->flags1 & flag1) != 0;
}

namespace {

const species &form() {
    return *hero_form();
}

bool form_has(uint32_t flag1) {
    return hero_form_has(flag1);
}

} // namespace

bool hero_stealthy() {
    // A blocking source cancels stealth whatever grants it.
    return u_has(prop::stealth) && !u.props[prop::stealth].blocked;
}

bool hero_levitating() {
    return u_has(prop::levitation) || hero_form_floats();
}

// True needs a source the hero can end, a controlled intrinsic or an invoked artifact, and nothing
// else holding the hero up: any other extrinsic source, a masked intrinsic bit or a floating form
// makes it false. The mask leaves out the low 24 bits and bit 28, so those never veto.
bool levitates_at_will() {
    const hero_property &lev = u.props[prop::levitation];
    return ((lev.intrinsic & PROP_CONTROLLED) || (lev.extrinsic & FROM_INVOKED_ARTIFACT)) &&
           !(lev.intrinsic & 0xEF000000u) && !(lev.extrinsic & ~FROM_INVOKED_ARTIFACT) &&
           !hero_form_floats();
}

bool hero_flying() {
    // The steed's flight counts for the rider. Both the steed and its form may be null, so they
    // are tested first.
    return u_has(prop::flying) || form_has(BODY_FLIES) ||
           (u.steed && u.steed->form && (u.steed->form->flags1 & BODY_FLIES));
}

bool hero_stunned() {
    return u_has(prop::stunned) || u.species_now == PM_STALKER || form().mlet == S_BAT;
}

bool hero_confused() {
    return u_has(prop::confusion);
}

bool hero_passes_walls() {
    return u_has(prop::passes_walls) || form_has(BODY_PASSES_WALLS);
}

bool hero_water_walking() {
    return u_has(prop::water_walking);
}

bool hero_breathes_anywhere() {
    return u_has(prop::magical_breathing) || form_has(BODY_BREATHLESS);
}

bool hero_half_physical_damage() {
    return u_has(prop::half_physical_damage);
}

int hero_spell_damage(int n) {
    // Halves rounding up: 7 becomes 4 and 1 stays 1, so a positive amount never drops to 0.
    return u_has(prop::half_spell_damage) ? (n + 1) / 2 : n;
}

bool hero_is_grid_bug() {
    return u.species_now == PM_GRID_BUG;
}

bool hero_form_is(int n) {
    // Compares addresses, so youmonst.form has to point into mons itself; a copy of an entry would
    // match no species.
    return hero_form() == &mons[n];
}

bool hero_form_floats() {
    return form().mlet == S_EYE;
}

bool hero_clinging() {
    return form_has(BODY_CLINGS);
}

bool hero_swimming() {
    return u_has(prop::swimming) || form_has(BODY_SWIMS) ||
           (u.steed && u.steed->form && (u.steed->form->flags1 & BODY_SWIMS));
}

bool hero_amphibious() {
    // Either bit is enough. A form with only BODY_AMPHIBIOUS passes here but not in
    // hero_breathes_anywhere(). experience() relies on this: an eel that wraps is worth 1000 more
    // when the result is false.
    return u_has(prop::magical_breathing) || form_has(BODY_AMPHIBIOUS | BODY_BREATHLESS);
}

bool hero_teleportitis() {
    return u_has(prop::teleportitis) || form_has(BODY_TELEPORTS);
}

bool hero_teleport_control() {
    return u_has(prop::teleport_control) || form_has(BODY_CONTROLS_TELEPORT);
}

bool hero_fumbling() {
    return u_has(prop::fumbling);
}

bool hero_wounded_legs() {
    return u_has(prop::wounded_legs);
}

bool hero_unchanging() {
    return u_has(prop::unchanging);
}

bool hero_telepathic() {
    return u_has(prop::telepathy) || hero_form_is(PM_FLOATING_EYE) ||
           hero_form_is(PM_MIND_FLAYER) || hero_form_is(PM_MASTER_MIND_FLAYER);
}

bool hero_reflecting() {
    // Only extrinsic reflection or one of the four forms counts; intrinsic bits of the property
    // are not looked at.
    return u.props[prop::reflection].extrinsic || hero_form_is(PM_SILVER_DRAGON) ||
           hero_form_is(PM_CRYSTAL_GOLEM) || hero_form_is(PM_SAPPHIRE_GOLEM) ||
           hero_form_is(PM_DIAMOND_GOLEM);
}

bool hero_regenerates() {
    return u_has(prop::regeneration) || form_has(BODY_REGENERATES);
}

bool hero_infravision() {
    return u_has(prop::infravision) || (form().flags3 & HABIT_INFRAVISION) != 0;
}

// ---- resistances ------------------------------------------------------------------------------

bool hero_form_resists(uint32_t resist_bit) {
    // Joins two sources, the form's own resistances and those in youmonst.intrinsics. What u.props
    // grants is separate, and hero_resists_prop() adds it.
    return ((form().mresists | youmonst.intrinsics) & resist_bit) != 0;
}

bool hero_resists_prop(int property, uint32_t resist_bit) {
    return u_has(property) || hero_form_resists(resist_bit);
}

bool hero_resists_fire() {
    return hero_resists_prop(prop::fire_resistance, RESIST_FIRE);
}

bool hero_resists_cold() {
    return hero_resists_prop(prop::cold_resistance, RESIST_COLD);
}

bool hero_resists_sleep() {
    return hero_resists_prop(prop::sleep_resistance, RESIST_SLEEP);
}

bool hero_resists_shock() {
    return hero_resists_prop(prop::shock_resistance, RESIST_SHOCK);
}

bool hero_resists_poison() {
    return hero_resists_prop(prop::poison_resistance, RESIST_POISON);
}

bool hero_resists_disintegration() {
    return hero_resists_prop(prop::disintegration_resistance, RESIST_DISINTEGRATION);
}

bool hero_resists_acid() {
    // Does not go through hero_resists_prop(): of the property itself only the extrinsic part
    // counts, so an intrinsic bit in u.props gives no acid resistance. Stoning follows the same
    // rule.
    return u.props[prop::acid_resistance].extrinsic || hero_form_resists(RESIST_ACID);
}

bool hero_resists_stoning() {
    return u.props[prop::stoning_resistance].extrinsic || hero_form_resists(RESIST_STONING);
}

bool hero_resists_drain() {
    // losexp() asks this before taking a level, unless the loss is forced.
    return u_has(prop::drain_resistance) || resists_drli(&youmonst);
}

bool hero_resists_sickness() {
    // The reverse of the acid rule: here the property's intrinsic bits count and its extrinsic
    // ones do not. Protection from disease can also come from uwep.
    return u.props[prop::sickness_resistance].intrinsic || form().mlet == S_FUNGUS ||
           hero_form_is(PM_GHOUL) || defends(DAMAGE_DISEASE, uwep);
}

bool hero_resists_hallucination() {
    // The form counts only while upolyd() holds, so a hero in natural shape needs the extrinsic
    // source.
    return u.props[prop::hallucination_resistance].extrinsic ||
           (upolyd() && dmgtype(hero_form(), DAMAGE_HALLUCINATION));
}

bool hero_magic_resistant() {
    return u.props[prop::antimagic].extrinsic || (upolyd() && resists_magm(&youmonst));
}

bool hero_free_action() {
    return u.props[prop::free_action].extrinsic != 0;
}

bool hero_handless() {
    return form_has(BODY_NO_HANDS);
}

bool hero_limbless() {
    // Comparing with the whole mask demands both bits. A form that lacks hands but has limbs gives
    // false, where form_has() with the two bits would say true.
    return (form().flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) == (BODY_NO_HANDS | BODY_NO_LIMBS);
}
