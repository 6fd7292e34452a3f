// The object kinds of the game: the kind table, its names and appearances, and the kind numbers.
#pragma once

#include <array>
#include <cstdint>

// ---- object classes (class_code) and their default map symbols -------------------------------
enum {
    // The class numbers start at 1, so a class_code can index bases directly and a zeroed code
    // names no class. Renumbering a class means renumbering its slot in that array too.
    ILLOBJ_CLASS = 1,
    WEAPON_CLASS = 2,
    ARMOR_CLASS = 3,
    RING_CLASS = 4,
    AMULET_CLASS = 5,
    TOOL_CLASS = 6,
    FOOD_CLASS = 7,
    POTION_CLASS = 8,
    SCROLL_CLASS = 9,
    SPBOOK_CLASS = 10,
    WAND_CLASS = 11,
    COIN_CLASS = 12,
    GEM_CLASS = 13,
    ROCK_CLASS = 14,
    BALL_CLASS = 15,
    CHAIN_CLASS = 16,
    VENOM_CLASS = 17,
    // One past the last class, not a class itself. As the size of bases it gives VENOM_CLASS, 17,
    // the last valid index.
    MAXOCLASSES = 18
};

// The symbols follow the order of the class numbers, and no two classes share one, so a default
// symbol is enough to tell the class. A new class needs a character not already taken here.
constexpr char ILLOBJ_SYM = ']';
constexpr char WEAPON_SYM = ')';
constexpr char ARMOR_SYM = '[';
constexpr char RING_SYM = '=';
constexpr char AMULET_SYM = '"';
constexpr char TOOL_SYM = '(';
constexpr char FOOD_SYM = '%';
constexpr char POTION_SYM = '!';
constexpr char SCROLL_SYM = '?';
constexpr char SPBOOK_SYM = '+';
constexpr char WAND_SYM = '/';
constexpr char GOLD_SYM = '$';
constexpr char GEM_SYM = '*';
constexpr char ROCK_SYM = '`';
constexpr char BALL_SYM = '0';
constexpr char CHAIN_SYM = '_';
constexpr char VENOM_SYM = '.';

// ---- materials (bits 13-17 of the kind flags) ------------------------------------------------
enum {
    // A material is a number and not a bit: it is stored in a field five bits wide, which can hold
    // 0 to 31. With 21 as the highest there is room for ten more before KF_MAT_MASK has to grow.
    MAT_NONE = 0,
    MAT_LIQUID = 1,
    MAT_WAX = 2,
    MAT_VEGGY = 3,
    MAT_FLESH = 4,
    MAT_PAPER = 5,
    MAT_CLOTH = 6,
    MAT_LEATHER = 7,
    MAT_WOOD = 8,
    MAT_BONE = 9,
    MAT_DRAGON_HIDE = 10,
    // The order from here matters: is_metallic_kind takes the whole run from MAT_IRON to
    // MAT_MITHRIL as metal, so a new material put between them counts as metal at once.
    MAT_IRON = 11,
    MAT_METAL = 12,
    MAT_COPPER = 13,
    MAT_SILVER = 14,
    MAT_GOLD = 15,
    MAT_PLATINUM = 16,
    MAT_MITHRIL = 17,
    MAT_PLASTIC = 18,
    MAT_GLASS = 19,
    MAT_GEMSTONE = 20,
    // The highest material also sizes materialnm, which has 22 words for the numbers 0 to 21. A
    // material added after this one must take over both that bound and a word in the table.
    MAT_MINERAL = 21
};
// The word for each material, by number.
extern const char *const materialnm[MAT_MINERAL + 1];

// ---- kind flags ------------------------------------------------------------------------------
enum : uint32_t {
    // The flags up to KF_HARD are single bits and may be combined freely. The fields above them
    // are numbers packed into the same word, so they must be masked and shifted before they are
    // compared.
    KF_KIND_KNOWN = 1u << 0,
    KF_MERGEABLE = 1u << 1,
    KF_HAS_DETAIL = 1u << 2,
    KF_PRE_KNOWN = 1u << 3,
    KF_MAGICAL = 1u << 4,
    KF_CHARGEABLE = 1u << 5,
    KF_ONE_OF_A_KIND = 1u << 6,
    KF_UNWISHABLE = 1u << 7,
    KF_BULKY = 1u << 8,
    KF_HARD = 1u << 9,
    // This is a shift count, not a flag, though it stands in the same enum. Handed to
    // objects_flag, its value 10 is binary 1010 and would test KF_MERGEABLE and KF_PRE_KNOWN
    // instead.
    KF_DIR_SHIFT = 10,
    // Covers bits 10, 11 and 12, so the field holds 0 to 7. Setting a new direction means clearing
    // these bits first, since or-ing IMMEDIATE (2) over NODIR (1) would give RAY (3).
    KF_DIR_MASK = 7u << 10,
    KF_MAT_SHIFT = 13,
    // Covers bits 13 to 17, right above the direction field. Widening the direction field would
    // run into it.
    KF_MAT_MASK = 31u << 13,
    // Not a bit of its own: it overlaps KF_DIR_MASK. EXPLOSION (4) and EXPLOSION_PIERCE (5) have
    // it set, while the blows 0 to 3 and the wand directions 1 to 3 leave it clear, so storing the
    // direction also settles whether the kind explodes.
    KF_EXPLODES = 1u << 12 // the high direction bit: the kind explodes where it lands
};

// Values of the direction field: wands and spellbooks ...
enum { NODIR = 1, IMMEDIATE = 2, RAY = 3 };
// ... and weapons (kind of blow).
enum { WHACK = 0, PIERCE = 1, SLASH = 2, PIERCE_SLASH = 3, EXPLOSION = 4, EXPLOSION_PIERCE = 5 };

// Armour slots (the skill field of armour).
enum {
    // These share the skill field with weapon skills and spell schools, and 0 is a real slot here.
    // Look at class_code first: a skill of 0 means a suit only for armour.
    ARM_SUIT = 0,
    ARM_SHIELD = 1,
    ARM_HELM = 2,
    ARM_GLOVES = 3,
    ARM_BOOTS = 4,
    ARM_CLOAK = 5,
    ARM_SHIRT = 6
};

// Ammunition groups of firearms and their ammunition (bonus2 of weapons).
enum { AMMO_NONE = 0, AMMO_BULLET = 1, AMMO_SHELL = 2, AMMO_ROCKET = 3, AMMO_GRENADE = 4 };

// ---- records ---------------------------------------------------------------------------------

// One row of the kind table.
struct object_kind {
    // Kept apart from descr_index so that a kind keeps its actual name when the appearances are
    // dealt out anew.
    int16_t name_index;  // row of obj_descr giving the actual name
    // If the rows 340 and 341 exchange this index, obj_appearance swaps what the two kinds look
    // like, while obj_actual_name goes on giving the same names.
    int16_t descr_index; // row of obj_descr giving the appearance (moved by shuffling)
    // Copying a row copies only the pointer, so two rows would then own one string. Overwriting a
    // row that has a name loses the string unless it is released or moved first.
    char *called_name;   // the player's #call name, owned by the table; null when none
    // Read the packed direction and material through objects_direction and objects_material, and
    // the single bits through objects_flag.
    uint32_t flags;      // KF_* bits, direction and material (24 bits used)
    // Signed because launchers store the skill negated. A launcher and its ammunition then have
    // the same skill number with opposite signs, and code that wants the bare skill must take the
    // sign off.
    int8_t skill;        // weapon skill, minus launcher skill, armour slot or spell school
    uint8_t property;    // hero property conferred, 0 none
    int8_t class_code;
    // One field with three meanings, so its value says nothing until class_code is known. As a
    // signed byte it holds at most 127.
    int8_t delay; // armour: turns to don; spellbooks: study factor; food: turns to eat
    uint8_t colour;
    int16_t probability; // generation weight within the class, per thousand
    uint16_t weight;
    int16_t cost;
    // Launchers reuse both damage fields for other things, so rule a launcher out before rolling
    // damage from them. A 0 here then means no limit on range and not no damage.
    int8_t small_damage; // launchers: range (0 no limit)
    int8_t large_damage; // launchers: rate of fire (signed)
    int8_t bonus1;       // weapons: to-hit; armour: armour class
    // Four classes of use share this field. For firearms and their ammunition it holds an AMMO_
    // number, and the two belong together when the numbers are equal and not AMMO_NONE.
    int8_t bonus2;       // armour: magic cancellation; spellbooks: level; firearms: ammo group
    uint16_t nutrition;
};

// One row of the name table: the English actual name and unidentified appearance.
struct object_descr {
    // A kind reaches name and descr through two separate indexes, so one row can give its name to
    // one kind and its appearance to another. Either pointer can be null and has to be tested
    // before it is printed.
    const char *name;
    const char *descr;
};

// One more than ACID_VENOM, 536, the highest kind number. Adding a kind means raising this
// together with the enum and the rows of the tables, which are all indexed by the same number.
constexpr int NUM_OBJECTS = 537;    // kinds; the tables carry one more, all-zero end row
// Smaller than object_kind is in memory, where the pointer and the padding take more room. A saved
// row therefore cannot be a plain copy of the struct, and sizeof must not be used in place of this
// number.
constexpr int SAVED_KIND_SIZE = 28; // bytes of one kind row in the save block

// ---- globals ---------------------------------------------------------------------------------

extern std::array<object_kind, NUM_OBJECTS + 1> objects;   // the live table of this game
// The same index names the same kind here and in objects. This table is const, so whatever changes
// in the live rows during a game, the values they began with can still be read here.
extern const object_kind shipped_objects[NUM_OBJECTS + 1]; // the table as the game ships it
extern const object_descr obj_descr[NUM_OBJECTS + 1];

// This works because the kinds of a class lie next to each other in the numbering. By the enum
// below, weapons begin at row 1 and armour at row 101, so weapons end at row 100.
extern int bases[MAXOCLASSES]; // first row of each class (entry 0 unused)
// Has room for each kind once and, unlike the tables above, no end row: index 537 is out of range
// here.
extern int16_t disco[NUM_OBJECTS];
extern const int16_t uniq_objs[4];

// ---- field helpers ---------------------------------------------------------------------------

inline int objects_material(int kind) {
    // The mask drops the other flags before the shift brings the number down. Iron, 11, is stored
    // as 0x16000 and comes back as 11. The kind is not checked, so it must be a row of the table.
    return static_cast<int>((objects[kind].flags & KF_MAT_MASK) >> KF_MAT_SHIFT);
}
inline int objects_direction(int kind) {
    // The result can be up to 7 because KF_EXPLODES is its high bit. Stored bits of 0x1400 give 5,
    // EXPLOSION_PIERCE. Whether 1 means NODIR or PIERCE depends on the class of the kind.
    return static_cast<int>((objects[kind].flags & KF_DIR_MASK) >> KF_DIR_SHIFT);
}
inline bool objects_flag(int kind, uint32_t bit) {
    // True when at least one of the given bits is set, not when all are. With a mask of several
    // bits, such as KF_MAT_MASK, it only tells that the field is not zero.
    return (objects[kind].flags & bit) != 0;
}
// Actual name of a kind (null for the rows that only carry an appearance).
inline const char *obj_actual_name(int kind) {
    // Goes through name_index of the live row instead of using the kind as the row of obj_descr.
    // The kind must be in range.
    return obj_descr[objects[kind].name_index].name;
}
// Current appearance of a kind (null when it has none).
inline const char *obj_appearance(int kind) {
    // Reads the live descr_index, so the answer is right for this game only after the appearances
    // have been shuffled.
    return obj_descr[objects[kind].descr_index].descr;
}

// ---- kind numbers ----------------------------------------------------------------------------
enum {
    // A kind number is at once the row in objects and the offset of its glyph, and each is written
    // out by hand. Putting a kind in the middle means renumbering all that follow, with their
    // table rows. Kind 0 is a real row, which valid_kind accepts.
    STRANGE_OBJECT = 0,
    // weapons
    ORCISH_DAGGER = 1,
    DAGGER = 2,
    ATHAME = 3,
    SILVER_DAGGER = 4,
    ELVEN_DAGGER = 5,
    DARK_ELVEN_DAGGER = 6,
    WOODEN_STAKE = 7,
    GREAT_DAGGER = 8,
    WORM_TOOTH = 9,
    KNIFE = 10,
    STILETTO = 11,
    SCALPEL = 12,
    CRYSKNIFE = 13,
    AXE = 14,
    BATTLE_AXE = 15,
    DWARVISH_MATTOCK = 16,
    ORCISH_SHORT_SWORD = 17,
    SHORT_SWORD = 18,
    SILVER_SHORT_SWORD = 19,
    DWARVISH_SHORT_SWORD = 20,
    ELVEN_SHORT_SWORD = 21,
    DARK_ELVEN_SHORT_SWORD = 22,
    BROADSWORD = 23,
    RUNESWORD = 24,
    ELVEN_BROADSWORD = 25,
    LONG_SWORD = 26,
    SILVER_LONG_SWORD = 27,
    KATANA = 28,
    TWO_HANDED_SWORD = 29,
    TSURUGI = 30,
    SCIMITAR = 31,
    RAPIER = 32,
    SILVER_SABER = 33,
    CLUB = 34,
    AKLYS = 35,
    BASEBALL_BAT = 36,
    FLY_SWATTER = 37,
    SILVER_MACE = 38,
    MACE = 39,
    MORNING_STAR = 40,
    FLAIL = 41,
    WAR_HAMMER = 42,
    HEAVY_HAMMER = 43,
    QUARTERSTAFF = 44,
    PARTISAN = 45,
    GLAIVE = 46,
    SPETUM = 47,
    RANSEUR = 48,
    BARDICHE = 49,
    VOULGE = 50,
    HALBERD = 51,
    FAUCHARD = 52,
    GUISARME = 53,
    BILL_GUISARME = 54,
    LUCERN_HAMMER = 55,
    BEC_DE_CORBIN = 56,
    ORCISH_SPEAR = 57,
    SPEAR = 58,
    SILVER_SPEAR = 59,
    ELVEN_SPEAR = 60,
    DWARVISH_SPEAR = 61,
    JAVELIN = 62,
    TRIDENT = 63,
    LANCE = 64,
    ORCISH_BOW = 65,
    BOW = 66,
    ELVEN_BOW = 67,
    DARK_ELVEN_BOW = 68,
    YUMI = 69,
    ORCISH_ARROW = 70,
    ARROW = 71,
    SILVER_ARROW = 72,
    ELVEN_ARROW = 73,
    DARK_ELVEN_ARROW = 74,
    YA = 75,
    SLING = 76,
    PISTOL = 77,
    SUBMACHINE_GUN = 78,
    HEAVY_MACHINE_GUN = 79,
    RIFLE = 80,
    ASSAULT_RIFLE = 81,
    SNIPER_RIFLE = 82,
    SHOTGUN = 83,
    AUTO_SHOTGUN = 84,
    ROCKET_LAUNCHER = 85,
    GRENADE_LAUNCHER = 86,
    BULLET = 87,
    SILVER_BULLET = 88,
    SHOTGUN_SHELL = 89,
    ROCKET = 90,
    FRAG_GRENADE = 91,
    GAS_GRENADE = 92,
    STICK_OF_DYNAMITE = 93,
    CROSSBOW = 94,
    CROSSBOW_BOLT = 95,
    DART = 96,
    SHURIKEN = 97,
    BOOMERANG = 98,
    BULLWHIP = 99,
    RUBBER_HOSE = 100,
    // armour
    HAWAIIAN_SHIRT = 101,
    T_SHIRT = 102,
    PLATE_MAIL = 103,
    CRYSTAL_PLATE_MAIL = 104,
    BRONZE_PLATE_MAIL = 105,
    SPLINT_MAIL = 106,
    BANDED_MAIL = 107,
    DWARVISH_MITHRIL_COAT = 108,
    DARK_ELVEN_MITHRIL_COAT = 109,
    ELVEN_MITHRIL_COAT = 110,
    CHAIN_MAIL = 111,
    ORCISH_CHAIN_MAIL = 112,
    SCALE_MAIL = 113,
    STUDDED_LEATHER_ARMOR = 114,
    RING_MAIL = 115,
    ORCISH_RING_MAIL = 116,
    LEATHER_ARMOR = 117,
    LEATHER_JACKET = 118,
    ROBE = 119,
    ROBE_OF_PROTECTION = 120,
    ROBE_OF_POWER = 121,
    ROBE_OF_WEAKNESS = 122,
    // The eleven mails, 123 to 133, and the eleven sets of scales, 134 to 144, list their colours
    // in the same order. Adding 11 turns a mail into its scales: red mail is 127 and red scales
    // are 138. Keep both runs in step.
    GRAY_DRAGON_SCALE_MAIL = 123,
    SILVER_DRAGON_SCALE_MAIL = 124,
    SHIMMERING_DRAGON_SCALE_MAIL = 125,
    DEEP_DRAGON_SCALE_MAIL = 126,
    RED_DRAGON_SCALE_MAIL = 127,
    WHITE_DRAGON_SCALE_MAIL = 128,
    ORANGE_DRAGON_SCALE_MAIL = 129,
    BLACK_DRAGON_SCALE_MAIL = 130,
    BLUE_DRAGON_SCALE_MAIL = 131,
    GREEN_DRAGON_SCALE_MAIL = 132,
    YELLOW_DRAGON_SCALE_MAIL = 133,
    GRAY_DRAGON_SCALES = 134,
    SILVER_DRAGON_SCALES = 135,
    SHIMMERING_DRAGON_SCALES = 136,
    DEEP_DRAGON_SCALES = 137,
    RED_DRAGON_SCALES = 138,
    WHITE_DRAGON_SCALES = 139,
    ORANGE_DRAGON_SCALES = 140,
    BLACK_DRAGON_SCALES = 141,
    BLUE_DRAGON_SCALES = 142,
    GREEN_DRAGON_SCALES = 143,
    YELLOW_DRAGON_SCALES = 144,
    MUMMY_WRAPPING = 145,
    ORCISH_CLOAK = 146,
    DWARVISH_CLOAK = 147,
    OILSKIN_CLOAK = 148,
    ELVEN_CLOAK = 149,
    LAB_COAT = 150,
    LEATHER_CLOAK = 151,
    CLOAK_OF_PROTECTION = 152,
    POISONOUS_CLOAK = 153,
    CLOAK_OF_INVISIBILITY = 154,
    CLOAK_OF_MAGIC_RESISTANCE = 155,
    CLOAK_OF_DISPLACEMENT = 156,
    ELVEN_LEATHER_HELM = 157,
    ORCISH_HELM = 158,
    DWARVISH_IRON_HELM = 159,
    FEDORA = 160,
    CORNUTHAUM = 161,
    DUNCE_CAP = 162,
    DENTED_POT = 163,
    HELMET = 164,
    HELM_OF_BRILLIANCE = 165,
    HELM_OF_OPPOSITE_ALIGNMENT = 166,
    HELM_OF_TELEPATHY = 167,
    LEATHER_GLOVES = 168,
    GAUNTLETS_OF_FUMBLING = 169,
    GAUNTLETS_OF_POWER = 170,
    GAUNTLETS_OF_SWIMMING = 171,
    GAUNTLETS_OF_DEXTERITY = 172,
    SMALL_SHIELD = 173,
    ELVEN_SHIELD = 174,
    URUK_HAI_SHIELD = 175,
    ORCISH_SHIELD = 176,
    LARGE_SHIELD = 177,
    DWARVISH_ROUNDSHIELD = 178,
    SHIELD_OF_REFLECTION = 179,
    LOW_BOOTS = 180,
    IRON_SHOES = 181,
    HIGH_BOOTS = 182,
    SPEED_BOOTS = 183,
    WATER_WALKING_BOOTS = 184,
    JUMPING_BOOTS = 185,
    ELVEN_BOOTS = 186,
    KICKING_BOOTS = 187,
    FUMBLE_BOOTS = 188,
    LEVITATION_BOOTS = 189,
    // rings
    RIN_ADORNMENT = 190,
    RIN_HUNGER = 191,
    RIN_MOOD = 192,
    RIN_PROTECTION = 193,
    RIN_PROTECTION_FROM_SHAPE_CHANGERS = 194,
    RIN_SLEEPING = 195,
    RIN_STEALTH = 196,
    RIN_SUSTAIN_ABILITY = 197,
    RIN_WARNING = 198,
    RIN_AGGRAVATE_MONSTER = 199,
    RIN_COLD_RESISTANCE = 200,
    RIN_GAIN_CONSTITUTION = 201,
    RIN_GAIN_DEXTERITY = 202,
    RIN_GAIN_INTELLIGENCE = 203,
    RIN_GAIN_STRENGTH = 204,
    RIN_GAIN_WISDOM = 205,
    RIN_INCREASE_ACCURACY = 206,
    RIN_INCREASE_DAMAGE = 207,
    RIN_SLOW_DIGESTION = 208,
    RIN_INVISIBILITY = 209,
    RIN_POISON_RESISTANCE = 210,
    RIN_SEE_INVISIBLE = 211,
    RIN_SHOCK_RESISTANCE = 212,
    RIN_FIRE_RESISTANCE = 213,
    RIN_FREE_ACTION = 214,
    RIN_LEVITATION = 215,
    RIN_REGENERATION = 216,
    RIN_SEARCHING = 217,
    RIN_TELEPORTATION = 218,
    RIN_CONFLICT = 219,
    RIN_POLYMORPH = 220,
    RIN_POLYMORPH_CONTROL = 221,
    RIN_TELEPORT_CONTROL = 222,
    // amulets
    AMULET_OF_CHANGE = 223,
    AMULET_OF_DRAIN_RESISTANCE = 224,
    AMULET_OF_ESP = 225,
    AMULET_OF_FLYING = 226,
    AMULET_OF_LIFE_SAVING = 227,
    AMULET_OF_MAGICAL_BREATHING = 228,
    AMULET_OF_REFLECTION = 229,
    AMULET_OF_RESTFUL_SLEEP = 230,
    AMULET_OF_STRANGULATION = 231,
    AMULET_OF_UNCHANGING = 232,
    AMULET_VERSUS_POISON = 233,
    AMULET_VERSUS_STONE = 234,
    FAKE_AMULET_OF_YENDOR = 235,
    AMULET_OF_YENDOR = 236,
    // tools
    LARGE_BOX = 237,
    CHEST = 238,
    // LARGE_BOX, 237, to BAG_OF_TRICKS, 243, is the run that is_container_kind tests by its two
    // ends. A tool put between them is taken for a container.
    ICE_BOX = 239,
    SACK = 240,
    OILSKIN_SACK = 241,
    BAG_OF_HOLDING = 242,
    BAG_OF_TRICKS = 243,
    SKELETON_KEY = 244,
    LOCK_PICK = 245,
    CREDIT_CARD = 246,
    // The three candles must stay adjacent, with this one first and MAGIC_CANDLE last, since
    // is_candle_kind compares only with those two.
    TALLOW_CANDLE = 247,
    WAX_CANDLE = 248,
    MAGIC_CANDLE = 249,
    OIL_LAMP = 250,
    BRASS_LANTERN = 251,
    MAGIC_LAMP = 252,
    TIN_WHISTLE = 253,
    MAGIC_WHISTLE = 254,
    WOODEN_FLUTE = 255,
    MAGIC_FLUTE = 256,
    TOOLED_HORN = 257,
    FROST_HORN = 258,
    FIRE_HORN = 259,
    HORN_OF_PLENTY = 260,
    WOODEN_HARP = 261,
    MAGIC_HARP = 262,
    BELL = 263,
    BUGLE = 264,
    LEATHER_DRUM = 265,
    DRUM_OF_EARTHQUAKE = 266,
    LAND_MINE = 267,
    BEARTRAP = 268,
    SPOON = 269,
    PICK_AXE = 270,
    FISHING_POLE = 271,
    GRAPPLING_HOOK = 272,
    UNICORN_HORN = 273,
    TORCH = 274,
    GREEN_LIGHTSABER = 275,
    BLUE_LIGHTSABER = 276,
    RED_LIGHTSABER = 277,
    RED_DOUBLE_LIGHTSABER = 278,
    EXPENSIVE_CAMERA = 279,
    MIRROR = 280,
    CRYSTAL_BALL = 281,
    LENSES = 282,
    BLINDFOLD = 283,
    TOWEL = 284,
    SADDLE = 285,
    LEASH = 286,
    STETHOSCOPE = 287,
    TINNING_KIT = 288,
    // A container that lies outside the run of boxes and bags, which is why is_container_kind
    // names it separately.
    MEDICAL_KIT = 289,
    TIN_OPENER = 290,
    CAN_OF_GREASE = 291,
    FIGURINE = 292,
    MAGIC_MARKER = 293,
    BANDAGE = 294,
    PHIAL = 295,
    CANDELABRUM_OF_INVOCATION = 296,
    BELL_OF_OPENING = 297,
    // food
    TRIPE_RATION = 298,
    CORPSE = 299,
    EGG = 300,
    MEATBALL = 301,
    MEAT_STICK = 302,
    HUGE_CHUNK_OF_MEAT = 303,
    MEAT_RING = 304,
    EYEBALL = 305,
    SEVERED_HAND = 306,
    KELP_FROND = 307,
    EUCALYPTUS_LEAF = 308,
    CLOVE_OF_GARLIC = 309,
    SPRIG_OF_WOLFSBANE = 310,
    APPLE = 311,
    CARROT = 312,
    PEAR = 313,
    ASIAN_PEAR = 314,
    BANANA = 315,
    ORANGE = 316,
    MUSHROOM = 317,
    MELON = 318,
    SLIME_MOLD = 319,
    LUMP_OF_ROYAL_JELLY = 320,
    CREAM_PIE = 321,
    SANDWICH = 322,
    CANDY_BAR = 323,
    FORTUNE_COOKIE = 324,
    PANCAKE = 325,
    TORTILLA = 326,
    CHEESE = 327,
    PILL = 328,
    HOLY_WAFER = 329,
    LEMBAS_WAFER = 330,
    CRAM_RATION = 331,
    FOOD_RATION = 332,
    K_RATION = 333,
    C_RATION = 334,
    TIN = 335,
    // potions
    POT_BOOZE = 336,
    POT_FRUIT_JUICE = 337,
    POT_SEE_INVISIBLE = 338,
    POT_SICKNESS = 339,
    POT_SLEEPING = 340,
    POT_CLAIRVOYANCE = 341,
    POT_CONFUSION = 342,
    POT_HALLUCINATION = 343,
    POT_HEALING = 344,
    POT_EXTRA_HEALING = 345,
    POT_RESTORE_ABILITY = 346,
    POT_BLINDNESS = 347,
    POT_ESP = 348,
    POT_GAIN_ENERGY = 349,
    POT_INVISIBILITY = 350,
    POT_MONSTER_DETECTION = 351,
    POT_OBJECT_DETECTION = 352,
    POT_ENLIGHTENMENT = 353,
    POT_FULL_HEALING = 354,
    POT_LEVITATION = 355,
    POT_POLYMORPH = 356,
    POT_SPEED = 357,
    POT_ACID = 358,
    POT_OIL = 359,
    POT_GAIN_ABILITY = 360,
    POT_GAIN_LEVEL = 361,
    POT_INVULNERABILITY = 362,
    POT_PARALYSIS = 363,
    POT_WATER = 364,
    POT_BLOOD = 365,
    POT_VAMPIRE_BLOOD = 366,
    POT_AMNESIA = 367,
    // scrolls
    SCR_CREATE_MONSTER = 368,
    SCR_TAMING = 369,
    SCR_LIGHT = 370,
    SCR_FOOD_DETECTION = 371,
    SCR_GOLD_DETECTION = 372,
    SCR_IDENTIFY = 373,
    SCR_MAGIC_MAPPING = 374,
    SCR_CONFUSE_MONSTER = 375,
    SCR_SCARE_MONSTER = 376,
    SCR_ENCHANT_WEAPON = 377,
    SCR_ENCHANT_ARMOR = 378,
    SCR_REMOVE_CURSE = 379,
    SCR_TELEPORTATION = 380,
    SCR_FIRE = 381,
    SCR_EARTH = 382,
    SCR_DESTROY_ARMOR = 383,
    SCR_AMNESIA = 384,
    SCR_CHARGING = 385,
    SCR_GENOCIDE = 386,
    SCR_PUNISHMENT = 387,
    SCR_STINKING_CLOUD = 388,
    // The entries without a name still take up the rows 389 to 392, so a walk over the scrolls
    // meets them and must cope with what they hold.
    SCR_NONAME1 = 389,
    SCR_NONAME2 = 390,
    SCR_NONAME3 = 391,
    SCR_NONAME4 = 392,
    SCR_MAIL = 393,
    SCR_BLANK_PAPER = 394,
    // spellbooks
    SPE_FORCE_BOLT = 395,
    SPE_CREATE_MONSTER = 396,
    SPE_DRAIN_LIFE = 397,
    SPE_COMMAND_UNDEAD = 398,
    SPE_SUMMON_UNDEAD = 399,
    SPE_STONE_TO_FLESH = 400,
    SPE_HEALING = 401,
    SPE_CURE_BLINDNESS = 402,
    SPE_CURE_SICKNESS = 403,
    SPE_EXTRA_HEALING = 404,
    SPE_RESTORE_ABILITY = 405,
    SPE_CREATE_FAMILIAR = 406,
    SPE_LIGHT = 407,
    SPE_DETECT_MONSTERS = 408,
    SPE_DETECT_FOOD = 409,
    SPE_CLAIRVOYANCE = 410,
    SPE_DETECT_UNSEEN = 411,
    SPE_IDENTIFY = 412,
    SPE_DETECT_TREASURE = 413,
    SPE_MAGIC_MAPPING = 414,
    SPE_CONFUSE_MONSTER = 415,
    SPE_SLOW_MONSTER = 416,
    SPE_CAUSE_FEAR = 417,
    SPE_CHARM_MONSTER = 418,
    SPE_ENCHANT_WEAPON = 419,
    SPE_ENCHANT_ARMOR = 420,
    SPE_PROTECTION = 421,
    SPE_RESIST_POISON = 422,
    SPE_RESIST_SLEEP = 423,
    SPE_ENDURE_COLD = 424,
    SPE_ENDURE_HEAT = 425,
    SPE_INSULATE = 426,
    SPE_REMOVE_CURSE = 427,
    SPE_TURN_UNDEAD = 428,
    SPE_JUMPING = 429,
    SPE_HASTE_SELF = 430,
    SPE_ENLIGHTEN = 431,
    SPE_INVISIBILITY = 432,
    SPE_LEVITATION = 433,
    SPE_TELEPORT_AWAY = 434,
    SPE_PASSWALL = 435,
    SPE_POLYMORPH = 436,
    SPE_KNOCK = 437,
    SPE_FLAME_SPHERE = 438,
    SPE_FREEZE_SPHERE = 439,
    SPE_WIZARD_LOCK = 440,
    SPE_DIG = 441,
    SPE_CANCELLATION = 442,
    SPE_MAGIC_MISSILE = 443,
    SPE_FIREBALL = 444,
    SPE_CONE_OF_COLD = 445,
    SPE_SLEEP = 446,
    SPE_FINGER_OF_DEATH = 447,
    SPE_LIGHTNING = 448,
    SPE_POISON_BLAST = 449,
    SPE_ACID_STREAM = 450,
    SPE_NONAME1 = 451,
    SPE_NONAME2 = 452,
    SPE_NONAME3 = 453,
    SPE_NONAME4 = 454,
    SPE_NONAME5 = 455,
    SPE_NONAME6 = 456,
    SPE_BLANK_PAPER = 457,
    SPE_BOOK_OF_THE_DEAD = 458,
    // wands
    WAN_LIGHT = 459,
    WAN_NOTHING = 460,
    WAN_ENLIGHTENMENT = 461,
    WAN_HEALING = 462,
    WAN_LOCKING = 463,
    WAN_MAKE_INVISIBLE = 464,
    WAN_OPENING = 465,
    WAN_PROBING = 466,
    WAN_SECRET_DOOR_DETECTION = 467,
    WAN_SLOW_MONSTER = 468,
    WAN_SPEED_MONSTER = 469,
    WAN_STRIKING = 470,
    WAN_UNDEAD_TURNING = 471,
    WAN_DRAINING = 472,
    WAN_CANCELLATION = 473,
    WAN_CREATE_MONSTER = 474,
    WAN_FEAR = 475,
    WAN_POLYMORPH = 476,
    WAN_TELEPORTATION = 477,
    WAN_CREATE_HORDE = 478,
    WAN_EXTRA_HEALING = 479,
    WAN_WISHING = 480,
    WAN_DIGGING = 481,
    WAN_MAGIC_MISSILE = 482,
    WAN_FIRE = 483,
    WAN_COLD = 484,
    WAN_SLEEP = 485,
    WAN_DEATH = 486,
    WAN_LIGHTNING = 487,
    WAN_FIREBALL = 488,
    WAN_NONAME1 = 489,
    WAN_NONAME2 = 490,
    WAN_NONAME3 = 491,
    // coins
    GOLD_PIECE = 492,
    // gems and stones
    DILITHIUM_CRYSTAL = 493,
    DIAMOND = 494,
    RUBY = 495,
    JACINTH = 496,
    SAPPHIRE = 497,
    BLACK_OPAL = 498,
    EMERALD = 499,
    TURQUOISE = 500,
    CITRINE = 501,
    AQUAMARINE = 502,
    AMBER = 503,
    TOPAZ = 504,
    JET = 505,
    OPAL = 506,
    CHRYSOBERYL = 507,
    GARNET = 508,
    AMETHYST = 509,
    JASPER = 510,
    FLUORITE = 511,
    OBSIDIAN = 512,
    AGATE = 513,
    // The precious stones end here and the worthless glass begins with the next number. LAST_GEM
    // and FIRST_GLASS rely on that border.
    JADE = 514,
    WORTHLESS_WHITE_GLASS = 515,
    WORTHLESS_BLUE_GLASS = 516,
    WORTHLESS_RED_GLASS = 517,
    WORTHLESS_YELLOWISH_BROWN_GLASS = 518,
    WORTHLESS_ORANGE_GLASS = 519,
    WORTHLESS_YELLOW_GLASS = 520,
    WORTHLESS_BLACK_GLASS = 521,
    WORTHLESS_GREEN_GLASS = 522,
    WORTHLESS_VIOLET_GLASS = 523,
    // First of the six gray stones, 524 to 529. The next number, ROCK, is not one of them, so a
    // new gray stone has to go before FLINT or move LAST_GRAY_STONE.
    LUCKSTONE = 524,
    HEALTHSTONE = 525,
    LOADSTONE = 526,
    TOUCHSTONE = 527,
    WHETSTONE = 528,
    FLINT = 529,
    ROCK = 530,
    // large stones, ball, chain, venoms
    BOULDER = 531,
    STATUE = 532,
    HEAVY_IRON_BALL = 533,
    IRON_CHAIN = 534,
    BLINDING_VENOM = 535,
    // The last kind. Its number plus one is NUM_OBJECTS, and its glyph is 3061 + 536 = 3597.
    ACID_VENOM = 536
};

// Ends of the ranges other code walks.
constexpr int LAST_GEM = JADE; // the last precious gem
// Both ends of this range are included, giving nine kinds of glass, 515 to 523. Loops over it must
// run with <= and not with <.
constexpr int FIRST_GLASS = WORTHLESS_WHITE_GLASS;
constexpr int LAST_GLASS = WORTHLESS_VIOLET_GLASS;
constexpr int FIRST_GRAY_STONE = LUCKSTONE;
constexpr int LAST_GRAY_STONE = FLINT;
inline bool is_candle_kind(int kind) {
    // True for 247, 248 and 249; OIL_LAMP, 250, is already outside. It only compares numbers, so a
    // kind out of range just gives false.
    return kind >= TALLOW_CANDLE && kind <= MAGIC_CANDLE;
}
inline bool is_gray_stone(int kind) {
    // FLINT, 529, is included and ROCK, 530, is not. The table is not read, so any number may be
    // asked about.
    return kind >= FIRST_GRAY_STONE && kind <= LAST_GRAY_STONE;
}
// DAGGER, kind 2, has glyph 3063, and taking the base away again gives the kind back. The range is
// 3061 to 3597, as long as the glyphs keep the order of the kinds.
constexpr int OBJ_GLYPH_BASE = 3061; // glyph of kind k is OBJ_GLYPH_BASE + k

// ---- questions about a kind ------------------------------------------------------------------

// A kind number that names a row of the table.
inline bool valid_kind(int kind) {
    // The end row, 537, can be read in objects but is not a kind, so it fails here. Test a number
    // of doubtful origin with this before handing it to the helpers that read the table, which do
    // no check.
    return kind >= 0 && kind < NUM_OBJECTS;
}
// The hero knows what objects of the kind are.
inline bool kind_known(int kind) {
    // Knowledge belongs to the whole kind, not to a single object, and is read from the live
    // table.
    return objects_flag(kind, KF_KIND_KNOWN);
}
// Iron through mithril.
inline bool is_metallic_kind(int kind) {
    int m = objects_material(kind);
    // Copper (13), silver, gold and platinum (16) lie between the two ends and so count. Dragon
    // hide (10) and plastic (18) fall just outside.
    return m >= MAT_IRON && m <= MAT_MITHRIL;
}
// The boxes, chests, sacks and bags that hold other objects, and the medical kit.
inline bool is_container_kind(int kind) {
    // The range covers 237 to 243 and the last test adds 289. The answer says what sort of kind it
    // is, not whether an object of it holds something.
    return (kind >= LARGE_BOX && kind <= BAG_OF_TRICKS) || kind == MEDICAL_KIT;
}
