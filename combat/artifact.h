// The artifact table and the per-game record of which artifacts exist and are discovered; the
// powers artifacts give, and invoking them.
#pragma once

#include <cstdint>

#include "combat/attack.h"

struct object;
struct monster;

// ---- power bits (the same numbering in the wielded and the carried word)
constexpr std::uint32_t POWER_NONE = 0x0;
constexpr std::uint32_t POWER_NEVER_RANDOM = 0x1; // never made at random
constexpr std::uint32_t POWER_RESTRICTED = 0x2;   // cannot be named into being
constexpr std::uint32_t POWER_INTELLIGENT = 0x4;  // self-willed
constexpr std::uint32_t POWER_SPEAKS = 0x8;
constexpr std::uint32_t POWER_UNREAD_BIT_4 = 0x10; // set in the table, read by no rule
constexpr std::uint32_t POWER_WARNING = 0x20;
constexpr std::uint32_t POWER_SPECIAL_ATTACK = 0x40;
constexpr std::uint32_t POWER_UNREAD_BIT_7 = 0x80; // set in the table, read by no rule
constexpr std::uint32_t POWER_LIFE_DRAIN = 0x100;
constexpr std::uint32_t POWER_SEARCHING = 0x200;
constexpr std::uint32_t POWER_BEHEADING = 0x400;
constexpr std::uint32_t POWER_HALLUCINATION_RESISTANCE = 0x800;
constexpr std::uint32_t POWER_TELEPATHY = 0x1000;
constexpr std::uint32_t POWER_STEALTH = 0x2000;
constexpr std::uint32_t POWER_REGENERATION = 0x4000;
constexpr std::uint32_t POWER_ENERGY_REGENERATION = 0x8000;
constexpr std::uint32_t POWER_HALF_SPELL_DAMAGE = 0x10000;
constexpr std::uint32_t POWER_HALF_PHYSICAL_DAMAGE = 0x20000;
constexpr std::uint32_t POWER_TELEPORT_CONTROL = 0x40000;
constexpr std::uint32_t POWER_LUCK = 0x80000;
constexpr std::uint32_t POWER_BONUS_SPECIES = 0x100000;     // target is a species number
constexpr std::uint32_t POWER_BONUS_CLASS = 0x200000;       // target is a class number
constexpr std::uint32_t POWER_BONUS_FLAG_WORD_1 = 0x400000; // target bits of species flags word 1
constexpr std::uint32_t POWER_BONUS_FLAG_WORD_2 = 0x800000; // target bits of species flags word 2
constexpr std::uint32_t POWER_BONUS_ALIGNMENT = 0x1000000;
constexpr std::uint32_t POWER_XRAY_VISION = 0x2000000;
constexpr std::uint32_t POWER_REFLECTION = 0x4000000;
constexpr std::uint32_t POWER_ANY_BONUS = POWER_BONUS_SPECIES | POWER_BONUS_CLASS |
                                          POWER_BONUS_FLAG_WORD_1 | POWER_BONUS_FLAG_WORD_2 |
                                          POWER_BONUS_ALIGNMENT;

// Special invoke powers (above the hero property numbers 1..66).
enum {
    INVOKE_TAMING = 67,
    INVOKE_HEALING = 68,
    INVOKE_ENERGY = 69,
    INVOKE_UNTRAP = 70,
    INVOKE_CHARGING = 71,
    INVOKE_LEVEL_TELEPORT = 72,
    INVOKE_PORTAL = 73,
    INVOKE_ENLIGHTENMENT = 74,
    INVOKE_ARROWS = 75,
    INVOKE_UNDEAD = 76,
    INVOKE_STARE = 77,
    INVOKE_HOLY_LIGHT = 78,
    INVOKE_SHAPE_CHANGERS_RETURN = 79,
    INVOKE_FIRE_ELEMENTAL = 80,
    INVOKE_WATER_ELEMENTAL = 81,
    INVOKE_OBJECT_DETECTION = 82
};

struct artifact_record {
    std::int16_t otyp;     // base object kind; 0 ends the table
    const char *name;      // English; translated for display
    std::uint32_t spfx;    // powers while wielded or worn
    std::uint32_t cspfx;   // powers while carried
    std::uint32_t mtype;   // target of the bonus bits and of the warning power
    attack_entry attk;     // the special attack
    attack_entry defn;     // damage kind resisted while wielded or worn
    attack_entry cary;     // damage kind resisted while carried
    std::uint8_t inv_prop; // invoke power
    std::int8_t alignment;
    std::int16_t role; // species number of the owning role, -1 none
    std::int16_t race; // species number of the owning race, -1 none
    std::int32_t cost;
};

// ---- artifact numbers
enum {
    ART_NONARTIFACT = 0,
    ART_FIREWALL,
    ART_STING,
    ART_GIANTKILLER,
    ART_QUICK_BLADE,
    ART_ORCRIST,
    ART_DRAGONBANE,
    ART_EXCALIBUR,
    ART_SUNSWORD,
    ART_SNICKERSNEE,
    ART_SWORD_OF_JUSTICE,
    ART_DEMONBANE,
    ART_WEREBANE,
    ART_GRAYSWANDIR,
    ART_SKULLCRUSHER,
    ART_TROLLSBANE,
    ART_OGRESMASHER,
    ART_REAPER,
    ART_HOLY_SPEAR_OF_LIGHT,
    ART_MAGICBANE,
    ART_LUCKBLADE,
    ART_SWORD_OF_BALANCE,
    ART_FROST_BRAND,
    ART_FIRE_BRAND,
    ART_VORPAL_BLADE,
    ART_DISRUPTER,
    ART_MJOLLNIR,
    ART_GAUNTLETS_OF_DEFENSE,
    ART_MIRRORBRIGHT,
    ART_DELUDER,
    ART_WHISPERFEET,
    ART_GRIMTOOTH,
    ART_DEEP_FREEZE,
    ART_SERPENTS_TONGUE,
    ART_CLEAVER,
    ART_DOOMBLADE,
    ART_STORMBRINGER,
    ART_THIEFBANE,
    ART_DEATHSWORD,
    ART_BAT_FROM_HELL,
    ART_ELFRIST,
    ART_PLAGUE,
    ART_HELLFIRE,
    ART_HOUCHOU,
    ART_WALLET_OF_PERSEUS,
    ART_NIGHTHORN,
    ART_KEY_OF_LAW,
    ART_EYE_OF_THE_BEHOLDER,
    ART_KEY_OF_NEUTRALITY,
    ART_HAND_OF_VECNA,
    ART_KEY_OF_CHAOS,
    ART_ORB_OF_DETECTION,
    ART_HEART_OF_AHRIMAN,
    ART_SCEPTRE_OF_MIGHT,
    ART_CANDLE_OF_ETERNAL_FLAME,
    ART_STAFF_OF_AESCULAPIUS,
    ART_STORM_WHISTLE,
    ART_MAGIC_MIRROR_OF_MERLIN,
    ART_EYES_OF_THE_OVERWORLD,
    ART_GREAT_DAGGER_OF_GLAURGNAA,
    ART_MITRE_OF_HOLINESS,
    ART_LONGBOW_OF_DIANA,
    ART_MASTER_KEY_OF_THIEVERY,
    ART_TSURUGI_OF_HOSHIMARU,
    ART_PLATINUM_YENDORIAN_EXPRESS_CARD,
    ART_STAKE_OF_VAN_HELSING,
    ART_ORB_OF_FATE,
    ART_EYE_OF_THE_AETHIOPICA,
    ART_CROWN_OF_SAINT_ORLEVAN,
    NROFARTIFACT_END
};
constexpr int NROFARTIFACTS = NROFARTIFACT_END - 1;
static_assert(NROFARTIFACTS == 68 && ART_EXCALIBUR == 7 && ART_HOUCHOU == 43);
static_assert(ART_KEY_OF_LAW == 46 && ART_KEY_OF_CHAOS == 50 && ART_ORB_OF_DETECTION == 51);

// ---- the table: row 0 empty, rows 1..68 the artifacts, row 69 the end row. Changed in place
// only by kelm_artifacts.
extern artifact_record artilist[NROFARTIFACTS + 2];

// ---- the per-game registry (saved with the game)
constexpr int ARTIEXIST_SIZE = NROFARTIFACTS + 2;
constexpr int ARTIDISCO_SIZE = NROFARTIFACTS;
extern std::uint8_t artiexist[ARTIEXIST_SIZE]; // nonzero: made in this game
extern std::uint8_t artidisco[ARTIDISCO_SIZE]; // discovered numbers; the first 0 ends them

struct object;

// ---- procedures
void init_artifacts();
void init_artifacts1();
void kelm_artifacts();
void save_artifacts(int fd);
// Reads the registry back and adjusts the table again; false (and nothing changed) when the
// record is short or names a number outside the table.
bool restore_artifacts(int fd);
const char *artiname(int artinum);
const char *artifact_name(const char *text, std::int16_t *otyp);
int exist_artifact(int otyp, const char *name);
// True when the object is an artifact whose wielded powers have a bit of the mask.
bool spec_ability(const object *obj, std::uint32_t mask);
int nartifact_exist();
void discover_artifact(int artinum);
bool undiscovered_artifact(int artinum);
int disp_artifact_discoveries(int window);
// Makes the object the artifact of that name when one fits.
void artifact_exists(object *obj, const char *name, bool mod);
// Whether the name may not be given to the object.
bool restrict_name(object *obj, const char *name);
// Makes an artifact of obj's kind (or a random one) and returns what came of obj.
object *mk_artifact(object *obj, int alignment);

// ---- powers and touch
bool confers_luck(object *obj);
// Whether the object is a light-giving artifact.
bool artifact_light(const object *obj);
// Artifact defends (wielded) or protects (carried) against the damage kind.
bool defends(int adtyp, const object *obj);
// Dipped into water (told unless silent): the damage kind of the artifact's attack when it
// reacts to water (fire, cold, shock, level drain), else -1.
int artifact_wet(object *obj, bool silent);
bool protects(int adtyp, const object *obj);
// Turns the powers an artifact gives by being carried on or off.
void set_artifact_intrinsic(object *obj, bool on, long mask);
// The artifact's special hit on mdef (either may be youmonst); true when it did something
// and said so. *dmgptr may grow.
bool artifact_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, int dieroll);
// The artifact's to-hit and damage bonuses against the monster (dmg: the damage so far);
// spec_dbon sets spec_dbon_applies.
int spec_abon(object *obj, monster *mon);
int spec_dbon(object *obj, monster *mon, int dmg);
// Whether the creature may hold the artifact (false: it was refused, with its effects).
bool touch_artifact(object *obj, monster *who);

// ---- powers
// Whether the row's bonus and special attack apply to the target (youmonst: the hero).
bool spec_applies(const artifact_record *weap, monster *mon);
// spec_dbon sets it: whether the artifact's damage bonus applied to the target.
extern bool spec_dbon_applies;
bool arti_reflects(object *obj);
bool attacks(int adtyp, const object *obj);
std::uint32_t spec_m2(const object *obj);
bool artifact_has_invprop(const object *obj, int prop);
// The base price of an object: an artifact's own price, or 100 times its kind's when that is 0.
long arti_cost(const object *obj);

// ---- invoking and speaking
// Invokes the object: 1 when that took time.
int arti_invoke(object *obj);
// A speaking artifact says its piece when wielded.
void arti_speak(object *obj);
int doinvoke();
