// The hero record `u`: the player's character beside its objects, and its fixed file layout.
#pragma once

#include <cstdint>
#include <ctime>

struct monster;
struct species;

// A level named by its dungeon and its level number within that dungeon (1 = the top level).
struct level_id {
    int8_t dnum;
    int8_t dlevel;
};

// One entry of the property array; `intrinsic` holds a timeout in its low 24 bits and the
// permanent grant bits above.
struct hero_property {
    uint32_t extrinsic; // worn-slot bits of the items conferring the property
    uint32_t blocked;   // worn-slot bits of the items blocking it
    uint32_t intrinsic;
};

// Intrinsic word bits.
constexpr uint32_t PROP_TIMEOUT = 0x00FFFFFF;
constexpr uint32_t PROP_FROM_ROLE_LEVELS = 0x01000000; // role level table
constexpr uint32_t PROP_FROM_RACE_LEVELS = 0x02000000; // race level table
constexpr uint32_t PROP_FROM_OUTSIDE = 0x04000000;     // corpses, potions, prayer and the like
constexpr uint32_t PROP_PERMANENT =
    PROP_FROM_ROLE_LEVELS | PROP_FROM_RACE_LEVELS | PROP_FROM_OUTSIDE;
constexpr uint32_t PROP_CONTROLLED = 0x10000000; // a controlled effect

// Property numbers (part of the saved record and of the object and artifact tables).
namespace prop {
enum : int {
    fire_resistance = 1,
    cold_resistance = 2,
    sleep_resistance = 3,
    disintegration_resistance = 4,
    shock_resistance = 5,
    poison_resistance = 6,
    acid_resistance = 7,
    stoning_resistance = 8,
    adorned = 9,
    regeneration = 10,
    searching = 11,
    see_invisible = 12,
    invisible = 13,
    teleportitis = 14,
    teleport_control = 15,
    polymorphitis = 16,
    polymorph_control = 17,
    levitation = 18,
    stealth = 19,
    aggravate_monster = 20,
    conflict = 21,
    protection = 22,
    protection_from_shape_changers = 23,
    warning = 24,
    telepathy = 25,
    fast = 26,
    stunned = 27,
    confusion = 28,
    sick = 29,
    blinded = 30,
    sleepy = 31,
    wounded_legs = 32,
    stoned = 33,
    strangled = 34,
    hallucination = 35,
    hallucination_resistance = 36,
    fumbling = 37,
    jumping = 38,
    water_walking = 39,
    hunger = 40,
    glib = 41,
    reflection = 42,
    life_saving = 43,
    antimagic = 44,
    displaced = 45,
    clairvoyant = 46,
    vomiting = 47,
    energy_regeneration = 48,
    magical_breathing = 49,
    half_spell_damage = 50,
    half_physical_damage = 51,
    sickness_resistance = 52,
    drain_resistance = 53,
    undead_warning = 54,
    invulnerable = 55,
    free_action = 56,
    swimming = 57,
    slimed = 58,
    fixed_abilities = 59,
    flying = 60,
    unchanging = 61,
    passes_walls = 62,
    slow_digestion = 63,
    infravision = 64,
    warn_of_monsters = 65,
    detect_monsters = 66,
    last = 66
};
} // namespace prop
constexpr int NUM_PROPS = prop::last + 1; // entry 0 stands for no property

struct skill_record {
    int8_t level; // -1 restricted, 1 Unskilled .. 6 Grand Master
    int8_t maximum;
    uint16_t practice;
};
// Skill numbers: 1 to 32 weapons, 33 to 39 spell schools, 40 to 43 fighting; the kind table's
// skill byte carries the weapon ones (negated for ammunition and missiles). Then the levels.
namespace skill {
constexpr int none = 0;
constexpr int dagger = 1;
constexpr int knife = 2;
constexpr int axe = 3;
constexpr int pick_axe = 4;
constexpr int short_sword = 5;
constexpr int broad_sword = 6;
constexpr int long_sword = 7;
constexpr int two_handed_sword = 8;
constexpr int scimitar = 9;
constexpr int saber = 10;
constexpr int club = 11;
constexpr int paddle = 12;
constexpr int mace = 13;
constexpr int morning_star = 14;
constexpr int flail = 15;
constexpr int hammer = 16;
constexpr int quarterstaff = 17;
constexpr int polearms = 18;
constexpr int spear = 19;
constexpr int javelin = 20;
constexpr int trident = 21;
constexpr int lance = 22;
constexpr int bow = 23;
constexpr int sling = 24;
constexpr int firearm = 25;
constexpr int crossbow = 26;
constexpr int dart = 27;
constexpr int shuriken = 28;
constexpr int boomerang = 29;
constexpr int whip = 30;
constexpr int unicorn_horn = 31;
constexpr int lightsaber = 32;
constexpr int attack_spell = 33;
constexpr int healing_spell = 34;
constexpr int divination_spell = 35;
constexpr int enchantment_spell = 36;
constexpr int protection_spell = 37;
constexpr int body_spell = 38;
constexpr int matter_spell = 39;
constexpr int bare_handed_combat = 40;
constexpr int martial_arts = 41;
constexpr int two_weapon_combat = 42;
constexpr int riding = 43;
// the ranges asked about: the swords, the spell schools; and how many there are
constexpr int first_sword = short_sword;
constexpr int last_sword = saber;
constexpr int first_spell = attack_spell;
constexpr int last_spell = matter_spell;
constexpr int count = 44;
// the levels of a skill record
constexpr int restricted = -1;
constexpr int unskilled = 1;
constexpr int basic = 2;
constexpr int skilled = 3;
constexpr int expert = 4;
constexpr int master = 5;
constexpr int grand_master = 6;
} // namespace skill
constexpr int MAXSKILLADV = 60;

// Attributes, in this order.
constexpr int NUM_ATTRS = 6;
enum { A_STR, A_INT, A_WIS, A_DEX, A_CON, A_CHA };

struct hero_conduct {
    int32_t non_vegetarian_meals;
    int32_t non_vegan_meals;
    int32_t meals;
    int32_t god_contacts;
    int32_t weapon_hits;
    int32_t kills;
    int32_t reads_and_writes;
    int32_t objects_polymorphed;
    int32_t self_polymorphs;
    int32_t wishes;
    int32_t artifact_wishes;
    int32_t celibacy_broken;
};

// u.status_bits
namespace hero_state {
constexpr uint32_t engulfed = 0x01;
constexpr uint32_t underwater = 0x02;
constexpr uint32_t hidden = 0x04;
constexpr uint32_t natural_female = 0x08;
constexpr uint32_t invulnerable = 0x10;
constexpr uint32_t buried = 0x20;
constexpr uint32_t senses_unsafe_food = 0x40;
} // namespace hero_state

// u.events, first and second byte
constexpr uint32_t EVENT_ORACLE_CONSULTED_CHEAPLY = 0x0001;
constexpr uint32_t EVENT_ORACLE_CONSULTED_AT_LENGTH = 0x0002;
constexpr uint32_t EVENT_SUMMONED_TO_QUEST = 0x0004;
constexpr uint32_t EVENT_EXPELLED_FROM_QUEST = 0x0008;
constexpr uint32_t EVENT_QUEST_COMPLETED = 0x0010;
constexpr uint32_t EVENT_TUNE_KNOWLEDGE = 0x0060; // 0 none, 1 knows of it, 2 knows it
constexpr uint32_t EVENT_OPENED_DRAWBRIDGE = 0x0080;
constexpr uint32_t EVENT_PERFORMED_INVOCATION = 0x0100;
constexpr uint32_t EVENT_ENTERED_UNDERWORLD = 0x0200;
constexpr uint32_t EVENT_CROWNING = 0x0C00; // 0 none, 1 to 3 the title granted
constexpr uint32_t EVENT_KILLED_ARCH_ENEMY = 0x1000;
constexpr uint32_t EVENT_ASCENDED = 0x2000;

// u.carried_specials
constexpr uint32_t UC_AMULET = 0x01;
constexpr uint32_t UC_BELL = 0x02;
constexpr uint32_t UC_BOOK = 0x04;
constexpr uint32_t UC_MENORAH = 0x08;
constexpr uint32_t UC_QUESTART = 0x10;

constexpr int SICK_CAUSE_LEN = 83;

struct hero {
    int8_t x, y;
    int8_t dx, dy, dz;
    int8_t travel_x, travel_y;
    int8_t prev_x, prev_y;
    level_id level_now;
    level_id level_prev;
    level_id level_goto;
    uint8_t goto_kind;
    uint8_t moved;
    int32_t run_turn;
    int32_t exp_level;
    int32_t exp_level_max;
    uint32_t trap_time;
    uint32_t trap_kind;
    int8_t rooms[5];
    int8_t rooms_prev[5];
    int8_t rooms_entered[5];
    int8_t shops[5];
    int8_t shops_prev[5];
    int8_t shops_entered[5];
    int8_t shops_left[5];
    int32_t nutrition;
    uint32_t hunger_state;
    hero_property props[NUM_PROPS];
    uint32_t confuse_touch;
    char sick_cause[SICK_CAUSE_LEN];
    uint8_t sick_kind; // bits 0-1
    int32_t night_vision;
    int32_t xray_range;
    int32_t ball_glyph;
    int32_t chain_glyph;
    int32_t ball_chain_order;
    int32_t ball_chain_felt;
    int32_t species_natural;
    int32_t species_now;
    int32_t poly_hp;
    int32_t poly_hp_max;
    int32_t poly_turns;
    int8_t natural_attr[NUM_ATTRS];
    int8_t natural_attr_max[NUM_ATTRS];
    int32_t were_species;
    uint32_t creamed;
    uint32_t swallow_time;
    uint32_t status_bits;
    hero_conduct conduct;
    uint32_t demigod_timer;
    uint32_t events;
    uint32_t carried_specials;
    int8_t attr_base[NUM_ATTRS];
    int8_t attr_exercise[NUM_ATTRS];
    int8_t attr_bonus[NUM_ATTRS];
    int8_t attr_max[NUM_ATTRS];
    int8_t attr_temp[NUM_ATTRS];
    int8_t attr_timer[NUM_ATTRS];
    int8_t align_type;
    int32_t align_record;
    int8_t align_base[2];
    int8_t luck;
    int8_t luck_bonus;
    int8_t hit_bonus;
    int32_t health_bonus;
    int8_t damage_bonus;
    int8_t ac;
    uint8_t spell_protection;
    uint8_t spell_protection_timer;
    uint8_t spell_protection_interval;
    int32_t hp;
    int32_t hp_max;
    int32_t energy;
    int32_t energy_max;
    int32_t god_anger;
    int32_t god_gifts;
    int32_t divine_protection;
    int32_t prayer_timeout;
    int32_t gold;
    int32_t gold_start;
    int32_t experience;
    int32_t score_experience;
    int32_t cleansed_turn;
    int32_t asleep_turn;
    int32_t vault_time;
    monster *holder;
    monster *steed;
    int32_t gallop_time;
    int32_t ride_turns;
    int32_t deaths;
    int32_t rise_as;
    time_t birth_time; // stored in 4 bytes
    int32_t fortune_deposit;
    int8_t fortune_state;
    int32_t skill_slots;
    int32_t skills_advanced;
    int8_t skill_history[MAXSKILLADV];
    skill_record skills[skill::count];
    uint8_t two_weapon;
};

extern hero u;

// ---- the saved form ----------------------------------------------------------------------

constexpr int HERO_RECORD_SIZE = 1516;
// Where the record keeps the links to the monster holding the hero and to the steed.
constexpr int HERO_HOLDER_AT = 1232;
constexpr int HERO_STEED_AT = 1236;

// Writes `u` into its 1516-byte little-endian file layout (padding zero, pointers zero).
void save_hero(uint8_t out[HERO_RECORD_SIZE]);
// Reads `u` back from that layout; the two monster pointers come back null for the restore
// code to link again.
void rest_hero(const uint8_t in[HERO_RECORD_SIZE]);

// ---- derived values ----------------------------------------------------------------------

inline bool upolyd() {
    return u.species_now != u.species_natural;
}
inline int hero_luck() {
    return u.luck + u.luck_bonus;
}
inline bool u_swallowed() {
    return (u.status_bits & hero_state::engulfed) != 0;
}
inline bool u_invulnerable() {
    return (u.status_bits & hero_state::invulnerable) != 0;
}
inline bool u_underwater() {
    return (u.status_bits & hero_state::underwater) != 0;
}
inline bool u_buried() {
    return (u.status_bits & hero_state::buried) != 0;
}
// The hunger state of a hero who has fainted from hunger.
constexpr uint32_t HUNGER_FAINTED = 5;
inline bool is_fainted() {
    return u.hunger_state == HUNGER_FAINTED;
}
// Has the property: its intrinsic or extrinsic word is nonzero.
inline bool u_has(int prop) {
    return u.props[prop].intrinsic || u.props[prop].extrinsic;
}
// The turns left on the property's timeout (the low bits of its intrinsic word).
inline long timeout_of(int prop) {
    return static_cast<long>(u.props[prop].intrinsic & PROP_TIMEOUT);
}
// The hit points that count now: the form's while polymorphed.
inline int hero_hp() {
    return upolyd() ? u.poly_hp : u.hp;
}
// The maximum that counts now: the form's while polymorphed.
inline int hero_hp_max() {
    return upolyd() ? u.poly_hp_max : u.hp_max;
}
// The hero carries the Amulet (the steed's pack does not count).
inline bool hero_has_amulet() {
    return (u.carried_specials & UC_AMULET) != 0;
}

// ---- the hero's state as the form and the worn items make it --------------------------------
// Each counts the current form as well as the property words: a floating form levitates, a
// flying steed flies, a stalker or bat form is stunned.

// The hero's current form: the species the hero's own monster record points at (the race's
// version of the role's species while unpolymorphed), else the species of the current number;
// the table's empty end row for a number out of range.
const species *hero_form();
// The current form has a bit of `flag1` in its first flag word.
bool hero_form_has(uint32_t flag1);
bool hero_levitating();
// Levitation the hero can end at will: granted under control, or by an invoked artifact.
bool levitates_at_will();
bool hero_flying();
// Stealth, from any source, not blocked by a worn item.
bool hero_stealthy();
bool hero_stunned();
bool hero_confused();
bool hero_passes_walls();
bool hero_water_walking();
// Magical breathing, or a form that needs no air.
bool hero_breathes_anywhere();
bool hero_half_physical_damage();
// What n points of a spell's harm (damage, or turns of a spell's effect) come to on the hero:
// half, rounded up, when spells do him half damage.
int hero_spell_damage(int n);
// A grid bug's form moves only along the axes.
bool hero_is_grid_bug();
// The current form is the species of number `n`.
bool hero_form_is(int n);
// The form is of the floating-eye class: it floats whatever it wears.
bool hero_form_floats();
bool hero_clinging();
bool hero_swimming();
// Can live in water: magical breathing, or a form that breathes water or no air.
bool hero_amphibious();
bool hero_teleportitis();
bool hero_teleport_control();
bool hero_fumbling();
bool hero_wounded_legs();
bool hero_unchanging();
// Telepathy from any source, or a form that reads minds.
bool hero_telepathic();
// A worn reflector, or a form whose scales or body throw a gaze back.
bool hero_reflecting();
// Regeneration from any source, or a form that regenerates.
bool hero_regenerates();
// Infravision from any source, or a form that sees in the infrared (the races' forms among them).
bool hero_infravision();

// ---- resistances: what protects the hero from an element or a magic ------------------------
// The form resists by its species' bits or by what it has gained.
bool hero_form_resists(uint32_t resist_bit);
// A property by either of its words, or the form's resistance bit.
bool hero_resists_prop(int property, uint32_t resist_bit);
bool hero_resists_fire();
bool hero_resists_cold();
bool hero_resists_sleep();
bool hero_resists_shock();
bool hero_resists_poison();
bool hero_resists_disintegration();
// Acid and stoning resistance come only from worn items and the form.
bool hero_resists_acid();
bool hero_resists_stoning();
bool hero_resists_drain();
// Sickness resistance: the intrinsic word (no item gives it), a fungus's or a ghoul's form, or a
// wielded artifact that defends against disease.
bool hero_resists_sickness();
// A worn item's hallucination resistance, or a form that hallucinates others.
bool hero_resists_hallucination();
// A worn item of magic resistance, or a polymorphed form that resists magic.
bool hero_magic_resistant();
// Free action comes only from worn items.
bool hero_free_action();
// The hero's form has no hands, or no limbs at all.
bool hero_handless();
bool hero_limbless();
