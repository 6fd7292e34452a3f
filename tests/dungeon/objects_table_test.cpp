// The object kind table over all its rows: class layout, odds, start knowledge, the rows other
// code relies on, and the set-up a new game gives it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/o_init.h"
#include "dungeon/objects.h"

namespace {

// One expected row of the table, tying a kind constant to the two texts its row must hold.
// EveryConstantNamesItsRow walks these entries and compares them with obj_descr, so a renamed kind
// or a reworded appearance has to be changed here too.
struct named_kind {
    // Doubles as the row number: the tests index both obj_descr and shipped_objects with it.
    int kind;
    // Null for the rows that hold only a spare appearance, such as SCR_NONAME1.
    const char *name;
    // Null when the kind has no separate unidentified look. KindsWithoutAppearanceStartKnown ties
    // the same null in obj_descr to the flag that makes a kind known from the start.
    const char *appearance;
};

// Every kind constant with the English name and appearance of its row.
const named_kind kind_names[] = {
    {STRANGE_OBJECT, "strange object", nullptr},
    {ORCISH_DAGGER, "orcish dagger", "crude dagger"},
    {DAGGER, "dagger", nullptr},
    {ATHAME, "athame", nullptr},
    {SILVER_DAGGER, "silver dagger", nullptr},
    {ELVEN_DAGGER, "elven dagger", "runed dagger"},
    {DARK_ELVEN_DAGGER, "dark elven dagger", "black runed dagger"},
    {WOODEN_STAKE, "wooden stake", nullptr},
    {GREAT_DAGGER, "great dagger", nullptr},
    {WORM_TOOTH, "worm tooth", nullptr},
    {KNIFE, "knife", nullptr},
    {STILETTO, "stiletto", nullptr},
    {SCALPEL, "scalpel", nullptr},
    {CRYSKNIFE, "crysknife", nullptr},
    {AXE, "axe", nullptr},
    {BATTLE_AXE, "battle-axe", "double-headed axe"},
    {DWARVISH_MATTOCK, "dwarvish mattock", "broad pick"},
    {ORCISH_SHORT_SWORD, "orcish short sword", "crude short sword"},
    {SHORT_SWORD, "short sword", nullptr},
    {SILVER_SHORT_SWORD, "silver short sword", nullptr},
    {DWARVISH_SHORT_SWORD, "dwarvish short sword", "broad short sword"},
    {ELVEN_SHORT_SWORD, "elven short sword", "runed short sword"},
    {DARK_ELVEN_SHORT_SWORD, "dark elven short sword", "black runed short sword"},
    {BROADSWORD, "broadsword", nullptr},
    {RUNESWORD, "runesword", "runed broadsword"},
    {ELVEN_BROADSWORD, "elven broadsword", "runed broadsword"},
    {LONG_SWORD, "long sword", nullptr},
    {SILVER_LONG_SWORD, "silver long sword", nullptr},
    {KATANA, "katana", "samurai sword"},
    {TWO_HANDED_SWORD, "two-handed sword", nullptr},
    {TSURUGI, "tsurugi", "long samurai sword"},
    {SCIMITAR, "scimitar", "curved sword"},
    {RAPIER, "rapier", nullptr},
    {SILVER_SABER, "silver saber", nullptr},
    {CLUB, "club", nullptr},
    {AKLYS, "aklys", "thonged club"},
    {BASEBALL_BAT, "baseball bat", nullptr},
    {FLY_SWATTER, "fly swatter", nullptr},
    {SILVER_MACE, "silver mace", nullptr},
    {MACE, "mace", nullptr},
    {MORNING_STAR, "morning star", nullptr},
    {FLAIL, "flail", nullptr},
    {WAR_HAMMER, "war hammer", nullptr},
    {HEAVY_HAMMER, "heavy hammer", nullptr},
    {QUARTERSTAFF, "quarterstaff", "staff"},
    {PARTISAN, "partisan", "vulgar polearm"},
    {GLAIVE, "glaive", "single-edged polearm"},
    {SPETUM, "spetum", "forked polearm"},
    {RANSEUR, "ranseur", "hilted polearm"},
    {BARDICHE, "bardiche", "long poleaxe"},
    {VOULGE, "voulge", "pole cleaver"},
    {HALBERD, "halberd", "angled poleaxe"},
    {FAUCHARD, "fauchard", "pole sickle"},
    {GUISARME, "guisarme", "pruning hook"},
    {BILL_GUISARME, "bill-guisarme", "hooked polearm"},
    {LUCERN_HAMMER, "lucern hammer", "pronged polearm"},
    {BEC_DE_CORBIN, "bec de corbin", "beaked polearm"},
    {ORCISH_SPEAR, "orcish spear", "crude spear"},
    {SPEAR, "spear", nullptr},
    {SILVER_SPEAR, "silver spear", nullptr},
    {ELVEN_SPEAR, "elven spear", "runed spear"},
    {DWARVISH_SPEAR, "dwarvish spear", "stout spear"},
    {JAVELIN, "javelin", "throwing spear"},
    {TRIDENT, "trident", nullptr},
    {LANCE, "lance", nullptr},
    {ORCISH_BOW, "orcish bow", "crude bow"},
    {BOW, "bow", nullptr},
    {ELVEN_BOW, "elven bow", "runed bow"},
    {DARK_ELVEN_BOW, "dark elven bow", "black runed bow"},
    {YUMI, "yumi", "long bow"},
    {ORCISH_ARROW, "orcish arrow", "crude arrow"},
    {ARROW, "arrow", nullptr},
    {SILVER_ARROW, "silver arrow", nullptr},
    {ELVEN_ARROW, "elven arrow", "runed arrow"},
    {DARK_ELVEN_ARROW, "dark elven arrow", "black runed arrow"},
    {YA, "ya", "bamboo arrow"},
    {SLING, "sling", nullptr},
    {PISTOL, "pistol", nullptr},
    {SUBMACHINE_GUN, "submachine gun", nullptr},
    {HEAVY_MACHINE_GUN, "heavy machine gun", nullptr},
    {RIFLE, "rifle", nullptr},
    {ASSAULT_RIFLE, "assault rifle", nullptr},
    {SNIPER_RIFLE, "sniper rifle", nullptr},
    {SHOTGUN, "shotgun", nullptr},
    {AUTO_SHOTGUN, "auto shotgun", nullptr},
    {ROCKET_LAUNCHER, "rocket launcher", nullptr},
    {GRENADE_LAUNCHER, "grenade launcher", nullptr},
    {BULLET, "bullet", nullptr},
    {SILVER_BULLET, "silver bullet", nullptr},
    {SHOTGUN_SHELL, "shotgun shell", nullptr},
    {ROCKET, "rocket", nullptr},
    {FRAG_GRENADE, "frag grenade", nullptr},
    {GAS_GRENADE, "gas grenade", nullptr},
    {STICK_OF_DYNAMITE, "stick of dynamite", "red stick"},
    {CROSSBOW, "crossbow", nullptr},
    {CROSSBOW_BOLT, "crossbow bolt", nullptr},
    {DART, "dart", nullptr},
    {SHURIKEN, "shuriken", "throwing star"},
    {BOOMERANG, "boomerang", nullptr},
    {BULLWHIP, "bullwhip", nullptr},
    {RUBBER_HOSE, "rubber hose", nullptr},
    {HAWAIIAN_SHIRT, "Hawaiian shirt", nullptr},
    {T_SHIRT, "T-shirt", nullptr},
    {PLATE_MAIL, "plate mail", nullptr},
    {CRYSTAL_PLATE_MAIL, "crystal plate mail", nullptr},
    {BRONZE_PLATE_MAIL, "bronze plate mail", nullptr},
    {SPLINT_MAIL, "splint mail", nullptr},
    {BANDED_MAIL, "banded mail", nullptr},
    {DWARVISH_MITHRIL_COAT, "dwarvish mithril-coat", nullptr},
    {DARK_ELVEN_MITHRIL_COAT, "dark elven mithril-coat", nullptr},
    {ELVEN_MITHRIL_COAT, "elven mithril-coat", nullptr},
    {CHAIN_MAIL, "chain mail", nullptr},
    {ORCISH_CHAIN_MAIL, "orcish chain mail", "crude chain mail"},
    {SCALE_MAIL, "scale mail", nullptr},
    {STUDDED_LEATHER_ARMOR, "studded leather armor", nullptr},
    {RING_MAIL, "ring mail", nullptr},
    {ORCISH_RING_MAIL, "orcish ring mail", "crude ring mail"},
    {LEATHER_ARMOR, "leather armor", nullptr},
    {LEATHER_JACKET, "leather jacket", nullptr},
    {ROBE, "robe", "red robe"},
    {ROBE_OF_PROTECTION, "robe of protection", "blue robe"},
    {ROBE_OF_POWER, "robe of power", "orange robe"},
    {ROBE_OF_WEAKNESS, "robe of weakness", "green robe"},
    {GRAY_DRAGON_SCALE_MAIL, "gray dragon scale mail", nullptr},
    {SILVER_DRAGON_SCALE_MAIL, "silver dragon scale mail", nullptr},
    {SHIMMERING_DRAGON_SCALE_MAIL, "shimmering dragon scale mail", nullptr},
    {DEEP_DRAGON_SCALE_MAIL, "deep dragon scale mail", nullptr},
    {RED_DRAGON_SCALE_MAIL, "red dragon scale mail", nullptr},
    {WHITE_DRAGON_SCALE_MAIL, "white dragon scale mail", nullptr},
    {ORANGE_DRAGON_SCALE_MAIL, "orange dragon scale mail", nullptr},
    {BLACK_DRAGON_SCALE_MAIL, "black dragon scale mail", nullptr},
    {BLUE_DRAGON_SCALE_MAIL, "blue dragon scale mail", nullptr},
    {GREEN_DRAGON_SCALE_MAIL, "green dragon scale mail", nullptr},
    {YELLOW_DRAGON_SCALE_MAIL, "yellow dragon scale mail", nullptr},
    {GRAY_DRAGON_SCALES, "gray dragon scales", nullptr},
    {SILVER_DRAGON_SCALES, "silver dragon scales", nullptr},
    {SHIMMERING_DRAGON_SCALES, "shimmering dragon scales", nullptr},
    {DEEP_DRAGON_SCALES, "deep dragon scales", nullptr},
    {RED_DRAGON_SCALES, "red dragon scales", nullptr},
    {WHITE_DRAGON_SCALES, "white dragon scales", nullptr},
    {ORANGE_DRAGON_SCALES, "orange dragon scales", nullptr},
    {BLACK_DRAGON_SCALES, "black dragon scales", nullptr},
    {BLUE_DRAGON_SCALES, "blue dragon scales", nullptr},
    {GREEN_DRAGON_SCALES, "green dragon scales", nullptr},
    {YELLOW_DRAGON_SCALES, "yellow dragon scales", nullptr},
    {MUMMY_WRAPPING, "mummy wrapping", nullptr},
    {ORCISH_CLOAK, "orcish cloak", "coarse mantelet"},
    {DWARVISH_CLOAK, "dwarvish cloak", "hooded cloak"},
    {OILSKIN_CLOAK, "oilskin cloak", "slippery cloak"},
    {ELVEN_CLOAK, "elven cloak", "faded pall"},
    {LAB_COAT, "lab coat", "white coat"},
    {LEATHER_CLOAK, "leather cloak", nullptr},
    {CLOAK_OF_PROTECTION, "cloak of protection", "tattered cape"},
    {POISONOUS_CLOAK, "poisonous cloak", "dirty rag"},
    {CLOAK_OF_INVISIBILITY, "cloak of invisibility", "opera cloak"},
    {CLOAK_OF_MAGIC_RESISTANCE, "cloak of magic resistance", "ornamental cope"},
    {CLOAK_OF_DISPLACEMENT, "cloak of displacement", "piece of cloth"},
    {ELVEN_LEATHER_HELM, "elven leather helm", "leather hat"},
    {ORCISH_HELM, "orcish helm", "iron skull cap"},
    {DWARVISH_IRON_HELM, "dwarvish iron helm", "hard hat"},
    {FEDORA, "fedora", nullptr},
    {CORNUTHAUM, "cornuthaum", "conical hat"},
    {DUNCE_CAP, "dunce cap", "conical hat"},
    {DENTED_POT, "dented pot", nullptr},
    {HELMET, "helmet", "plumed helmet"},
    {HELM_OF_BRILLIANCE, "helm of brilliance", "etched helmet"},
    {HELM_OF_OPPOSITE_ALIGNMENT, "helm of opposite alignment", "crested helmet"},
    {HELM_OF_TELEPATHY, "helm of telepathy", "visored helmet"},
    {LEATHER_GLOVES, "leather gloves", "old gloves"},
    {GAUNTLETS_OF_FUMBLING, "gauntlets of fumbling", "padded gloves"},
    {GAUNTLETS_OF_POWER, "gauntlets of power", "riding gloves"},
    {GAUNTLETS_OF_SWIMMING, "gauntlets of swimming", "black gloves"},
    {GAUNTLETS_OF_DEXTERITY, "gauntlets of dexterity", "fencing gloves"},
    {SMALL_SHIELD, "small shield", nullptr},
    {ELVEN_SHIELD, "elven shield", "blue and green shield"},
    {URUK_HAI_SHIELD, "Uruk-hai shield", "white-handed shield"},
    {ORCISH_SHIELD, "orcish shield", "red-eyed shield"},
    {LARGE_SHIELD, "large shield", nullptr},
    {DWARVISH_ROUNDSHIELD, "dwarvish roundshield", "large round shield"},
    {SHIELD_OF_REFLECTION, "shield of reflection", "polished silver shield"},
    {LOW_BOOTS, "low boots", "walking shoes"},
    {IRON_SHOES, "iron shoes", "hard shoes"},
    {HIGH_BOOTS, "high boots", "jackboots"},
    {SPEED_BOOTS, "speed boots", "combat boots"},
    {WATER_WALKING_BOOTS, "water walking boots", "jungle boots"},
    {JUMPING_BOOTS, "jumping boots", "hiking boots"},
    {ELVEN_BOOTS, "elven boots", "mud boots"},
    {KICKING_BOOTS, "kicking boots", "steel boots"},
    {FUMBLE_BOOTS, "fumble boots", "riding boots"},
    {LEVITATION_BOOTS, "levitation boots", "snow boots"},
    {RIN_ADORNMENT, "adornment", "wooden"},
    {RIN_HUNGER, "hunger", "topaz"},
    {RIN_MOOD, "mood", "ridged"},
    {RIN_PROTECTION, "protection", "black onyx"},
    {RIN_PROTECTION_FROM_SHAPE_CHANGERS, "protection from shape changers", "shiny"},
    {RIN_SLEEPING, "sleeping", "wedding"},
    {RIN_STEALTH, "stealth", "jade"},
    {RIN_SUSTAIN_ABILITY, "sustain ability", "bronze"},
    {RIN_WARNING, "warning", "diamond"},
    {RIN_AGGRAVATE_MONSTER, "aggravate monster", "sapphire"},
    {RIN_COLD_RESISTANCE, "cold resistance", "brass"},
    {RIN_GAIN_CONSTITUTION, "gain constitution", "opal"},
    {RIN_GAIN_DEXTERITY, "gain dexterity", "obsidian"},
    {RIN_GAIN_INTELLIGENCE, "gain intelligence", "plain"},
    {RIN_GAIN_STRENGTH, "gain strength", "granite"},
    {RIN_GAIN_WISDOM, "gain wisdom", "glass"},
    {RIN_INCREASE_ACCURACY, "increase accuracy", "clay"},
    {RIN_INCREASE_DAMAGE, "increase damage", "coral"},
    {RIN_SLOW_DIGESTION, "slow digestion", "steel"},
    {RIN_INVISIBILITY, "invisibility", "wire"},
    {RIN_POISON_RESISTANCE, "poison resistance", "pearl"},
    {RIN_SEE_INVISIBLE, "see invisible", "engagement"},
    {RIN_SHOCK_RESISTANCE, "shock resistance", "copper"},
    {RIN_FIRE_RESISTANCE, "fire resistance", "iron"},
    {RIN_FREE_ACTION, "free action", "twisted"},
    {RIN_LEVITATION, "levitation", "agate"},
    {RIN_REGENERATION, "regeneration", "moonstone"},
    {RIN_SEARCHING, "searching", "tiger eye"},
    {RIN_TELEPORTATION, "teleportation", "silver"},
    {RIN_CONFLICT, "conflict", "ruby"},
    {RIN_POLYMORPH, "polymorph", "ivory"},
    {RIN_POLYMORPH_CONTROL, "polymorph control", "emerald"},
    {RIN_TELEPORT_CONTROL, "teleport control", "gold"},
    {AMULET_OF_CHANGE, "amulet of change", "square"},
    {AMULET_OF_DRAIN_RESISTANCE, "amulet of drain resistance", "warped"},
    {AMULET_OF_ESP, "amulet of ESP", "circular"},
    {AMULET_OF_FLYING, "amulet of flying", "convex"},
    {AMULET_OF_LIFE_SAVING, "amulet of life saving", "spherical"},
    {AMULET_OF_MAGICAL_BREATHING, "amulet of magical breathing", "octagonal"},
    {AMULET_OF_REFLECTION, "amulet of reflection", "hexagonal"},
    {AMULET_OF_RESTFUL_SLEEP, "amulet of restful sleep", "triangular"},
    {AMULET_OF_STRANGULATION, "amulet of strangulation", "oval"},
    {AMULET_OF_UNCHANGING, "amulet of unchanging", "concave"},
    {AMULET_VERSUS_POISON, "amulet versus poison", "pyramidal"},
    {AMULET_VERSUS_STONE, "amulet versus stone", "lunate"},
    {FAKE_AMULET_OF_YENDOR, "cheap plastic imitation of the Amulet of Yendor", "Amulet of Yendor"},
    {AMULET_OF_YENDOR, "Amulet of Yendor", "Amulet of Yendor"},
    {LARGE_BOX, "large box", nullptr},
    {CHEST, "chest", nullptr},
    {ICE_BOX, "ice box", nullptr},
    {SACK, "sack", "bag"},
    {OILSKIN_SACK, "oilskin sack", "bag"},
    {BAG_OF_HOLDING, "bag of holding", "bag"},
    {BAG_OF_TRICKS, "bag of tricks", "bag"},
    {SKELETON_KEY, "skeleton key", "key"},
    {LOCK_PICK, "lock pick", nullptr},
    {CREDIT_CARD, "credit card", nullptr},
    {TALLOW_CANDLE, "tallow candle", "candle"},
    {WAX_CANDLE, "wax candle", "candle"},
    {MAGIC_CANDLE, "magic candle", "candle"},
    {OIL_LAMP, "oil lamp", "lamp"},
    {BRASS_LANTERN, "brass lantern", nullptr},
    {MAGIC_LAMP, "magic lamp", "lamp"},
    {TIN_WHISTLE, "tin whistle", "whistle"},
    {MAGIC_WHISTLE, "magic whistle", "whistle"},
    {WOODEN_FLUTE, "wooden flute", "flute"},
    {MAGIC_FLUTE, "magic flute", "flute"},
    {TOOLED_HORN, "tooled horn", "horn"},
    {FROST_HORN, "frost horn", "horn"},
    {FIRE_HORN, "fire horn", "horn"},
    {HORN_OF_PLENTY, "horn of plenty", "horn"},
    {WOODEN_HARP, "wooden harp", "harp"},
    {MAGIC_HARP, "magic harp", "harp"},
    {BELL, "bell", nullptr},
    {BUGLE, "bugle", nullptr},
    {LEATHER_DRUM, "leather drum", "drum"},
    {DRUM_OF_EARTHQUAKE, "drum of earthquake", "drum"},
    {LAND_MINE, "land mine", nullptr},
    {BEARTRAP, "beartrap", nullptr},
    {SPOON, "spoon", nullptr},
    {PICK_AXE, "pick-axe", nullptr},
    {FISHING_POLE, "fishing pole", nullptr},
    {GRAPPLING_HOOK, "grappling hook", "iron hook"},
    {UNICORN_HORN, "unicorn horn", nullptr},
    {TORCH, "torch", nullptr},
    {GREEN_LIGHTSABER, "green lightsaber", "lightsaber"},
    {BLUE_LIGHTSABER, "blue lightsaber", "lightsaber"},
    {RED_LIGHTSABER, "red lightsaber", "lightsaber"},
    {RED_DOUBLE_LIGHTSABER, "red double lightsaber", "double lightsaber"},
    {EXPENSIVE_CAMERA, "expensive camera", nullptr},
    {MIRROR, "mirror", "looking glass"},
    {CRYSTAL_BALL, "crystal ball", "glass orb"},
    {LENSES, "lenses", nullptr},
    {BLINDFOLD, "blindfold", nullptr},
    {TOWEL, "towel", nullptr},
    {SADDLE, "saddle", nullptr},
    {LEASH, "leash", nullptr},
    {STETHOSCOPE, "stethoscope", nullptr},
    {TINNING_KIT, "tinning kit", nullptr},
    {MEDICAL_KIT, "medical kit", "leather bag"},
    {TIN_OPENER, "tin opener", nullptr},
    {CAN_OF_GREASE, "can of grease", nullptr},
    {FIGURINE, "figurine", nullptr},
    {MAGIC_MARKER, "magic marker", nullptr},
    {BANDAGE, "bandage", nullptr},
    {PHIAL, "phial", nullptr},
    {CANDELABRUM_OF_INVOCATION, "Candelabrum of Invocation", "candelabrum"},
    {BELL_OF_OPENING, "Bell of Opening", "silver bell"},
    {TRIPE_RATION, "tripe ration", nullptr},
    {CORPSE, "corpse", nullptr},
    {EGG, "egg", nullptr},
    {MEATBALL, "meatball", nullptr},
    {MEAT_STICK, "meat stick", nullptr},
    {HUGE_CHUNK_OF_MEAT, "huge chunk of meat", nullptr},
    {MEAT_RING, "meat ring", nullptr},
    {EYEBALL, "eyeball", nullptr},
    {SEVERED_HAND, "severed hand", nullptr},
    {KELP_FROND, "kelp frond", nullptr},
    {EUCALYPTUS_LEAF, "eucalyptus leaf", nullptr},
    {CLOVE_OF_GARLIC, "clove of garlic", nullptr},
    {SPRIG_OF_WOLFSBANE, "sprig of wolfsbane", nullptr},
    {APPLE, "apple", nullptr},
    {CARROT, "carrot", nullptr},
    {PEAR, "pear", nullptr},
    {ASIAN_PEAR, "asian pear", nullptr},
    {BANANA, "banana", nullptr},
    {ORANGE, "orange", nullptr},
    {MUSHROOM, "mushroom", nullptr},
    {MELON, "melon", nullptr},
    {SLIME_MOLD, "slime mold", nullptr},
    {LUMP_OF_ROYAL_JELLY, "lump of royal jelly", nullptr},
    {CREAM_PIE, "cream pie", nullptr},
    {SANDWICH, "sandwich", nullptr},
    {CANDY_BAR, "candy bar", nullptr},
    {FORTUNE_COOKIE, "fortune cookie", nullptr},
    {PANCAKE, "pancake", nullptr},
    {TORTILLA, "tortilla", nullptr},
    {CHEESE, "cheese", nullptr},
    {PILL, "pill", nullptr},
    {HOLY_WAFER, "holy wafer", nullptr},
    {LEMBAS_WAFER, "lembas wafer", nullptr},
    {CRAM_RATION, "cram ration", nullptr},
    {FOOD_RATION, "food ration", nullptr},
    {K_RATION, "K-ration", nullptr},
    {C_RATION, "C-ration", nullptr},
    {TIN, "tin", nullptr},
    {POT_BOOZE, "booze", "brown"},
    {POT_FRUIT_JUICE, "fruit juice", "dark"},
    {POT_SEE_INVISIBLE, "see invisible", "magenta"},
    {POT_SICKNESS, "sickness", "fizzy"},
    {POT_SLEEPING, "sleeping", "effervescent"},
    {POT_CLAIRVOYANCE, "clairvoyance", "luminescent"},
    {POT_CONFUSION, "confusion", "orange"},
    {POT_HALLUCINATION, "hallucination", "sky blue"},
    {POT_HEALING, "healing", "purple-red"},
    {POT_EXTRA_HEALING, "extra healing", "puce"},
    {POT_RESTORE_ABILITY, "restore ability", "pink"},
    {POT_BLINDNESS, "blindness", "yellow"},
    {POT_ESP, "ESP", "muddy"},
    {POT_GAIN_ENERGY, "gain energy", "cloudy"},
    {POT_INVISIBILITY, "invisibility", "brilliant blue"},
    {POT_MONSTER_DETECTION, "monster detection", "bubbly"},
    {POT_OBJECT_DETECTION, "object detection", "smoky"},
    {POT_ENLIGHTENMENT, "enlightenment", "swirly"},
    {POT_FULL_HEALING, "full healing", "black"},
    {POT_LEVITATION, "levitation", "cyan"},
    {POT_POLYMORPH, "polymorph", "golden"},
    {POT_SPEED, "speed", "dark green"},
    {POT_ACID, "acid", "white"},
    {POT_OIL, "oil", "murky"},
    {POT_GAIN_ABILITY, "gain ability", "ruby"},
    {POT_GAIN_LEVEL, "gain level", "milky"},
    {POT_INVULNERABILITY, "invulnerability", "icy"},
    {POT_PARALYSIS, "paralysis", "emerald"},
    {POT_WATER, "water", "clear"},
    {POT_BLOOD, "blood", "blood-red"},
    {POT_VAMPIRE_BLOOD, "vampire blood", "blood-red"},
    {POT_AMNESIA, "amnesia", "sparkling"},
    {SCR_CREATE_MONSTER, "create monster", "LEP GEX VEN ZEA"},
    {SCR_TAMING, "taming", "PRIRUTSENIE"},
    {SCR_LIGHT, "light", "VERR YED HORRE"},
    {SCR_FOOD_DETECTION, "food detection", "YUM YUM"},
    {SCR_GOLD_DETECTION, "gold detection", "THARR"},
    {SCR_IDENTIFY, "identify", "KERNOD WEL"},
    {SCR_MAGIC_MAPPING, "magic mapping", "ELAM EBOW"},
    {SCR_CONFUSE_MONSTER, "confuse monster", "NR 9"},
    {SCR_SCARE_MONSTER, "scare monster", "XIXAXA XOXAXA XUXAXA"},
    {SCR_ENCHANT_WEAPON, "enchant weapon", "DAIYEN FOOELS"},
    {SCR_ENCHANT_ARMOR, "enchant armor", "ZELGO MER"},
    {SCR_REMOVE_CURSE, "remove curse", "PRATYAVAYAH"},
    {SCR_TELEPORTATION, "teleportation", "VENZAR BORGAVVE"},
    {SCR_FIRE, "fire", "ANDOVA BEGARIN"},
    {SCR_EARTH, "earth", "KIRJE"},
    {SCR_DESTROY_ARMOR, "destroy armor", "JUYED AWK YACC"},
    {SCR_AMNESIA, "amnesia", "DUAM XNAHT"},
    {SCR_CHARGING, "charging", "KELMEM MUCHE"},
    {SCR_GENOCIDE, "genocide", "ELBIB YLOH"},
    {SCR_PUNISHMENT, "punishment", "VE FORBRYDERNE"},
    {SCR_STINKING_CLOUD, "stinking cloud", "VELOX NEB"},
    {SCR_NONAME1, nullptr, "FOOBIE BLETCH"},
    {SCR_NONAME2, nullptr, "TEMOV"},
    {SCR_NONAME3, nullptr, "GARVEN DEH"},
    {SCR_NONAME4, nullptr, "READ ME"},
    {SCR_MAIL, "mail", "stamped"},
    {SCR_BLANK_PAPER, "blank paper", "unlabeled"},
    {SPE_FORCE_BOLT, "force bolt", "red"},
    {SPE_CREATE_MONSTER, "create monster", "turquoise"},
    {SPE_DRAIN_LIFE, "drain life", "velvet"},
    {SPE_COMMAND_UNDEAD, "command undead", "dark"},
    {SPE_SUMMON_UNDEAD, "summon undead", "black"},
    {SPE_STONE_TO_FLESH, "stone to flesh", "thick"},
    {SPE_HEALING, "healing", "white"},
    {SPE_CURE_BLINDNESS, "cure blindness", "yellow"},
    {SPE_CURE_SICKNESS, "cure sickness", "indigo"},
    {SPE_EXTRA_HEALING, "extra healing", "plaid"},
    {SPE_RESTORE_ABILITY, "restore ability", "light brown"},
    {SPE_CREATE_FAMILIAR, "create familiar", "glittering"},
    {SPE_LIGHT, "light", "cloth"},
    {SPE_DETECT_MONSTERS, "detect monsters", "leather"},
    {SPE_DETECT_FOOD, "detect food", "cyan"},
    {SPE_CLAIRVOYANCE, "clairvoyance", "dark blue"},
    {SPE_DETECT_UNSEEN, "detect unseen", "violet"},
    {SPE_IDENTIFY, "identify", "bronze"},
    {SPE_DETECT_TREASURE, "detect treasure", "gray"},
    {SPE_MAGIC_MAPPING, "magic mapping", "dusty"},
    {SPE_CONFUSE_MONSTER, "confuse monster", "orange"},
    {SPE_SLOW_MONSTER, "slow monster", "light green"},
    {SPE_CAUSE_FEAR, "cause fear", "light blue"},
    {SPE_CHARM_MONSTER, "charm monster", "magenta"},
    {SPE_ENCHANT_WEAPON, "enchant weapon", "dull"},
    {SPE_ENCHANT_ARMOR, "enchant armor", "thin"},
    {SPE_PROTECTION, "protection", "wide"},
    {SPE_RESIST_POISON, "resist poison", "big"},
    {SPE_RESIST_SLEEP, "resist sleep", "fuzzy"},
    {SPE_ENDURE_COLD, "endure cold", "deep"},
    {SPE_ENDURE_HEAT, "endure heat", "spotted"},
    {SPE_INSULATE, "insulate", "long"},
    {SPE_REMOVE_CURSE, "remove curse", "wrinkled"},
    {SPE_TURN_UNDEAD, "turn undead", "copper"},
    {SPE_JUMPING, "jumping", "torn"},
    {SPE_HASTE_SELF, "haste self", "purple"},
    {SPE_ENLIGHTEN, "enlighten", "faded"},
    {SPE_INVISIBILITY, "invisibility", "dark brown"},
    {SPE_LEVITATION, "levitation", "tan"},
    {SPE_TELEPORT_AWAY, "teleport away", "gold"},
    {SPE_PASSWALL, "passwall", "ochre"},
    {SPE_POLYMORPH, "polymorph", "silver"},
    {SPE_KNOCK, "knock", "pink"},
    {SPE_FLAME_SPHERE, "flame sphere", "canvas"},
    {SPE_FREEZE_SPHERE, "freeze sphere", "hardcover"},
    {SPE_WIZARD_LOCK, "wizard lock", "dark green"},
    {SPE_DIG, "dig", "parchment"},
    {SPE_CANCELLATION, "cancellation", "shining"},
    {SPE_MAGIC_MISSILE, "magic missile", "vellum"},
    {SPE_FIREBALL, "fireball", "ragged"},
    {SPE_CONE_OF_COLD, "cone of cold", "dog eared"},
    {SPE_SLEEP, "sleep", "mottled"},
    {SPE_FINGER_OF_DEATH, "finger of death", "stained"},
    {SPE_LIGHTNING, "lightning", "rainbow"},
    {SPE_POISON_BLAST, "poison blast", "tattered"},
    {SPE_ACID_STREAM, "acid stream", "colorful"},
    {SPE_NONAME1, nullptr, "tartan"},
    {SPE_NONAME2, nullptr, "stylish"},
    {SPE_NONAME3, nullptr, "psychedelic"},
    {SPE_NONAME4, nullptr, "spiral-bound"},
    {SPE_NONAME5, nullptr, "left-handed"},
    {SPE_NONAME6, nullptr, "stapled"},
    {SPE_BLANK_PAPER, "blank paper", "plain"},
    {SPE_BOOK_OF_THE_DEAD, "Book of the Dead", "papyrus"},
    {WAN_LIGHT, "light", "glass"},
    {WAN_NOTHING, "nothing", "oak"},
    {WAN_ENLIGHTENMENT, "enlightenment", "crystal"},
    {WAN_HEALING, "healing", "bamboo"},
    {WAN_LOCKING, "locking", "aluminum"},
    {WAN_MAKE_INVISIBLE, "make invisible", "marble"},
    {WAN_OPENING, "opening", "zinc"},
    {WAN_PROBING, "probing", "uranium"},
    {WAN_SECRET_DOOR_DETECTION, "secret door detection", "balsa"},
    {WAN_SLOW_MONSTER, "slow monster", "tin"},
    {WAN_SPEED_MONSTER, "speed monster", "brass"},
    {WAN_STRIKING, "striking", "ebony"},
    {WAN_UNDEAD_TURNING, "undead turning", "copper"},
    {WAN_DRAINING, "draining", "ceramic"},
    {WAN_CANCELLATION, "cancellation", "platinum"},
    {WAN_CREATE_MONSTER, "create monster", "maple"},
    {WAN_FEAR, "fear", "rusty"},
    {WAN_POLYMORPH, "polymorph", "silver"},
    {WAN_TELEPORTATION, "teleportation", "iridium"},
    {WAN_CREATE_HORDE, "create horde", "black"},
    {WAN_EXTRA_HEALING, "extra healing", "bronze"},
    {WAN_WISHING, "wishing", "pine"},
    {WAN_DIGGING, "digging", "iron"},
    {WAN_MAGIC_MISSILE, "magic missile", "steel"},
    {WAN_FIRE, "fire", "hexagonal"},
    {WAN_COLD, "cold", "short"},
    {WAN_SLEEP, "sleep", "runed"},
    {WAN_DEATH, "death", "long"},
    {WAN_LIGHTNING, "lightning", "curved"},
    {WAN_FIREBALL, "fireball", "octagonal"},
    {WAN_NONAME1, nullptr, "forked"},
    {WAN_NONAME2, nullptr, "spiked"},
    {WAN_NONAME3, nullptr, "jeweled"},
    {GOLD_PIECE, "gold piece", nullptr},
    {DILITHIUM_CRYSTAL, "dilithium crystal", "white"},
    {DIAMOND, "diamond", "white"},
    {RUBY, "ruby", "red"},
    {JACINTH, "jacinth", "orange"},
    {SAPPHIRE, "sapphire", "blue"},
    {BLACK_OPAL, "black opal", "black"},
    {EMERALD, "emerald", "green"},
    {TURQUOISE, "turquoise", "green"},
    {CITRINE, "citrine", "yellow"},
    {AQUAMARINE, "aquamarine", "green"},
    {AMBER, "amber", "yellowish brown"},
    {TOPAZ, "topaz", "yellowish brown"},
    {JET, "jet", "black"},
    {OPAL, "opal", "white"},
    {CHRYSOBERYL, "chrysoberyl", "yellow"},
    {GARNET, "garnet", "red"},
    {AMETHYST, "amethyst", "violet"},
    {JASPER, "jasper", "red"},
    {FLUORITE, "fluorite", "violet"},
    {OBSIDIAN, "obsidian", "black"},
    {AGATE, "agate", "orange"},
    {JADE, "jade", "green"},
    {WORTHLESS_WHITE_GLASS, "worthless piece of white glass", "white"},
    {WORTHLESS_BLUE_GLASS, "worthless piece of blue glass", "blue"},
    {WORTHLESS_RED_GLASS, "worthless piece of red glass", "red"},
    {WORTHLESS_YELLOWISH_BROWN_GLASS, "worthless piece of yellowish brown glass",
     "yellowish brown"},
    {WORTHLESS_ORANGE_GLASS, "worthless piece of orange glass", "orange"},
    {WORTHLESS_YELLOW_GLASS, "worthless piece of yellow glass", "yellow"},
    {WORTHLESS_BLACK_GLASS, "worthless piece of black glass", "black"},
    {WORTHLESS_GREEN_GLASS, "worthless piece of green glass", "green"},
    {WORTHLESS_VIOLET_GLASS, "worthless piece of violet glass", "violet"},
    {LUCKSTONE, "luckstone", "gray"},
    {HEALTHSTONE, "healthstone", "gray"},
    {LOADSTONE, "loadstone", "gray"},
    {TOUCHSTONE, "touchstone", "gray"},
    {WHETSTONE, "whetstone", "gray"},
    {FLINT, "flint", "gray"},
    {ROCK, "rock", nullptr},
    {BOULDER, "boulder", nullptr},
    {STATUE, "statue", nullptr},
    {HEAVY_IRON_BALL, "heavy iron ball", nullptr},
    {IRON_CHAIN, "iron chain", nullptr},
    {BLINDING_VENOM, "blinding venom", "splash of venom"},
    {ACID_VENOM, "acid venom", "splash of venom"},
};

} // namespace

namespace {

// Adds the odds of the rows from first to last, both ends included. A single-row class therefore
// gives that row's own value: 492 to 492 returns the 1000 of the gold row. If first lies above
// last the loop does not run and the sum is 0.
int class_sum(const object_kind *table, int first, int last) {
    int sum = 0;
    for (int i = first; i <= last; i++) {
        sum += table[i].probability;
    }
    return sum;
}

// Makes a table text comparable. Building a std::string from a null pointer is undefined, and
// comparing two bare char pointers would compare addresses instead of letters. With this, two
// nulls match each other, and a null against a real text fails with a readable message.
std::string str(const char *s) {
    return s ? s : "(null)";
}

// A class and its block of rows, with last included in the block.
struct class_range {
    int cls;
    int first;
    int last;
};

// The blocks join without a gap or an overlap, each one starting one row after the previous one
// ends, as with 1 to 100 and then 101 to 189. The bounds are written as plain row numbers, so a
// row added or removed in the middle of the table moves every later bound here, as well as the
// numbers in nameless, telling_rows, the armour groups and shuffle_groups.
const class_range class_ranges[] = {
    {ILLOBJ_CLASS, 0, 0},     {WEAPON_CLASS, 1, 100},   {ARMOR_CLASS, 101, 189},
    {RING_CLASS, 190, 222},   {AMULET_CLASS, 223, 236}, {TOOL_CLASS, 237, 297},
    {FOOD_CLASS, 298, 335},   {POTION_CLASS, 336, 367}, {SCROLL_CLASS, 368, 394},
    {SPBOOK_CLASS, 395, 458}, {WAND_CLASS, 459, 491},   {COIN_CLASS, 492, 492},
    {GEM_CLASS, 493, 530},    {ROCK_CLASS, 531, 532},   {BALL_CLASS, 533, 533},
    {CHAIN_CLASS, 534, 534},  {VENOM_CLASS, 535, 536},
};

} // namespace

// Checks each row of each block for its class code, then looks one row past the last kind. The
// tests that sum or walk a class by its first and last row rest on this layout.
TEST(ObjectTable, ClassesStandContiguousInCodeOrder) {
    for (const class_range &r : class_ranges) {
        SCOPED_TRACE(r.cls);
        for (int i = r.first; i <= r.last; i++) {
            EXPECT_EQ(shipped_objects[i].class_code, r.cls) << "row " << i;
        }
    }
    // The table has one row more than there are kinds. Index NUM_OBJECTS must therefore be
    // readable, and it must be blank: class code 0, no flags, no odds and no texts, so that it
    // cannot pass for a kind.
    const object_kind &end = shipped_objects[NUM_OBJECTS];
    EXPECT_EQ(end.class_code, 0);
    EXPECT_EQ(end.flags, 0u);
    EXPECT_EQ(end.probability, 0);
    EXPECT_EQ(obj_descr[NUM_OBJECTS].name, nullptr);
    EXPECT_EQ(obj_descr[NUM_OBJECTS].descr, nullptr);
}

// Joins the constants, the texts and the shipped table. A row slipped into one table but not the
// others shifts every later entry, so it shows up here as a long run of mismatches starting at the
// place of the slip.
TEST(ObjectTable, EveryConstantNamesItsRow) {
    // The count and the uniqueness check in the loop work together: with as many entries as rows
    // and no row named twice, constants that all lie in the table's range must name each row
    // exactly once. The ASSERT ends the test on a wrong count, before the row by row comparison.
    ASSERT_EQ(std::size(kind_names), static_cast<size_t>(NUM_OBJECTS));
    std::set<int> seen;
    for (const named_kind &n : kind_names) {
        SCOPED_TRACE(n.kind);
        // insert reports false in second when the value was already in the set, which is how two
        // constants with the same number are caught.
        EXPECT_TRUE(seen.insert(n.kind).second) << "two constants for one row";
        EXPECT_EQ(str(obj_descr[n.kind].name), str(n.name));
        EXPECT_EQ(str(obj_descr[n.kind].descr), str(n.appearance));
        // In the shipped table each row points at its own texts. The shuffling tests at the end
        // depend on it: they read descr_index as the number of the row whose look a kind has
        // taken, so a value equal to the kind itself means that nothing moved.
        EXPECT_EQ(shipped_objects[n.kind].name_index, n.kind);
        EXPECT_EQ(shipped_objects[n.kind].descr_index, n.kind);
    }
}

// Sums the odds class by class. Because most classes must come to exactly 1000, raising the odds
// of one kind means lowering another of the same class by the same amount.
TEST(ObjectTable, ClassOddsAddUpToAThousand) {
    for (const class_range &r : class_ranges) {
        SCOPED_TRACE(r.cls);
        int sum = class_sum(shipped_objects, r.first, r.last);
        // Rings and the strange object carry no odds in the table, so their sum is 0 instead of
        // 1000.
        if (r.cls == RING_CLASS || r.cls == ILLOBJ_CLASS) {
            EXPECT_EQ(sum, 0);
        } else if (r.cls == GEM_CLASS) {
            // The gem class is checked in two parts, glass and plain stones at 829 and precious
            // gems at 171, which together make 1000. Fixing each part catches odds moved from one
            // side to the other, which the total alone would hide.
            EXPECT_EQ(class_sum(shipped_objects, FIRST_GLASS, ROCK), 829);
            EXPECT_EQ(class_sum(shipped_objects, r.first, LAST_GEM), 171);
        } else {
            EXPECT_EQ(sum, 1000);
        }
    }
}

// Ties the known flag to the missing appearance in both directions: a kind with nothing to tell
// apart must start known, and a kind with an appearance must not.
TEST(ObjectTable, KindsWithoutAppearanceStartKnown) {
    for (int i = 0; i < NUM_OBJECTS; i++) {
        SCOPED_TRACE(i);
        bool known = (shipped_objects[i].flags & KF_KIND_KNOWN) != 0;
        // CROSSBOW and GOLD_PIECE are the two exceptions: neither has an appearance, yet both must
        // start without the known flag.
        bool expected = obj_descr[i].descr == nullptr && i != CROSSBOW && i != GOLD_PIECE;
        EXPECT_EQ(known, expected);
        EXPECT_EQ(shipped_objects[i].flags & KF_PRE_KNOWN, 0u);
        EXPECT_EQ(shipped_objects[i].flags >> 18, 0u) << "the flag word has 24 bits";
    }
}

// The rows that carry only a spare appearance can never be made.
TEST(ObjectTable, RowsWithoutNameAreNeverGenerated) {
    // Three runs of rows: four at the end of the shuffled scrolls, six at the end of the shuffled
    // spellbooks and three at the end of the wands. They match the NONAME entries of kind_names.
    const int nameless[] = {389, 390, 391, 392, 451, 452, 453, 454, 455, 456, 489, 490, 491};
    for (int i = 0; i < NUM_OBJECTS; i++) {
        SCOPED_TRACE(i);
        bool listed = std::find(std::begin(nameless), std::end(nameless), i) != std::end(nameless);
        // Compared as a yes or no for every row, so a name missing from any row outside the list
        // fails just as a name on a listed row does.
        EXPECT_EQ(obj_descr[i].name == nullptr, listed);
        if (listed) {
            EXPECT_EQ(shipped_objects[i].probability, 0);
            // These rows lie inside the ranges that a new game shuffles, so their look can pass to
            // a real kind, and that kind's own look to them. A null here could leave a real
            // scroll, book or wand without an appearance.
            EXPECT_NE(obj_descr[i].descr, nullptr);
        }
    }
}

namespace {

// One row of the shipped table with its fields spelled out, the flag word split into its plain
// flags, direction and material.
struct telling_row {
    int row;
    uint32_t flags;
    // Filled by position, in the order declared here. All of these are ints, so two values swapped
    // in a row still compile and show up only as a failed comparison.
    int dir, mat, skill, prop, cls, delay, colour, prob, wt, cost, sdam, ldam, b1, b2, nutr;
};

// Short names that keep each row of telling_rows on one line.
constexpr uint32_t KN = KF_KIND_KNOWN, MG = KF_MERGEABLE, DT = KF_HAS_DETAIL, MA = KF_MAGICAL,
                   CH = KF_CHARGEABLE, NW = KF_UNWISHABLE, BK = KF_BULKY, HD = KF_HARD;

// Samples from nearly every class, with the values written as numbers so that a change to a
// constant cannot hide a change to the table. Row 26, the long sword, reads as direction 2,
// material 11, skill 7, class 2, delay 0, colour 6, odds 50, weight 40, cost 15, damage 8 and 12,
// both bonuses 0 and nutrition 40.
const telling_row telling_rows[] = {
    {2, KN | MG | DT | CH, 1, 11, 1, 0, 2, 0, 6, 25, 10, 4, 4, 3, 2, 0, 10},
    {26, KN | DT | CH, 2, 11, 7, 0, 2, 0, 6, 50, 40, 15, 8, 12, 0, 0, 40},
    {71, KN | MG | DT | CH, 1, 11, -23, 0, 2, 0, 6, 50, 1, 2, 6, 6, 0, 0, 1},
    {106, KN | DT | CH | BK, 0, 11, 0, 0, 3, 5, 6, 65, 400, 80, 0, 0, 6, 1, 400},
    {152, DT | MA | CH, 0, 6, 5, 22, 3, 0, 3, 9, 10, 50, 0, 0, 3, 3, 10},
    {193, DT | MA | CH, 0, 21, 0, 22, 4, 0, 8, 0, 3, 100, 0, 0, 0, 0, 15},
    {227, MA, 0, 11, 0, 43, 5, 0, 6, 60, 20, 150, 0, 0, 0, 0, 20},
    {237, KN | BK, 0, 8, 0, 0, 6, 0, 3, 40, 350, 8, 0, 0, 0, 0, 350},
    {299, KN | MG, 0, 4, 0, 0, 7, 1, 3, 0, 0, 5, 0, 0, 0, 0, 0},
    {332, KN | MG, 0, 3, 0, 0, 7, 5, 3, 380, 20, 45, 0, 0, 0, 0, 800},
    {364, MG, 0, 19, 0, 0, 8, 0, 6, 55, 20, 100, 0, 0, 0, 0, 10},
    {373, MG | MA, 0, 5, 35, 0, 9, 0, 15, 185, 5, 20, 0, 0, 0, 0, 6},
    {395, DT | MA | CH, 2, 5, 33, 0, 10, 2, 1, 25, 50, 100, 0, 0, 0, 1, 20},
    {480, DT | MA | CH, 1, 8, 0, 0, 11, 0, 3, 5, 7, 500, 0, 0, 0, 0, 30},
    {482, DT | MA | CH, 3, 11, 0, 0, 11, 0, 6, 50, 7, 150, 0, 0, 0, 0, 30},
    {492, MG, 0, 15, 0, 0, 12, 0, 11, 1000, 1, 1, 0, 0, 0, 0, 0},
    {494, MG | HD, 0, 20, -24, 0, 13, 0, 15, 3, 1, 4000, 3, 3, 0, 0, 15},
    {524, MG | MA, 0, 21, -24, 0, 13, 0, 7, 10, 10, 60, 3, 3, 0, 0, 10},
    {531, KN | BK, 0, 21, 0, 0, 14, 0, 7, 100, 6000, 0, 20, 20, 0, 0, 2000},
    {533, KN, 0, 11, 0, 0, 15, 0, 6, 1000, 480, 10, 25, 25, 0, 0, 200},
    {535, MG | NW, 0, 1, 0, 0, 17, 0, 3, 500, 1, 0, 0, 0, 0, 0, 0},
};

} // namespace

// Takes the packed flag word of each sample apart and compares the pieces, then compares the plain
// fields one by one. The helpers further down read the same packed bits, so a changed bit layout
// fails here as well as in the tests built on them.
TEST(ObjectTable, TellingRowsHoldTheirValues) {
    for (const telling_row &t : telling_rows) {
        SCOPED_TRACE(t.row);
        const object_kind &k = shipped_objects[t.row];
        // Keeps the low ten bits, which hold the plain flags. The comparison is exact, so a flag
        // that a sample leaves out must be clear. Direction and material sit above these bits and
        // are checked on the next lines.
        EXPECT_EQ(k.flags & 0x3ffu, t.flags);
        // The mask drops the other bits before the shift moves the value down. In row 26 direction
        // 2 is stored as 2 << 10, which is 2048, and material 11 as 11 << 13, which is 90112. The
        // cast makes both sides of the comparison signed.
        EXPECT_EQ(static_cast<int>((k.flags & KF_DIR_MASK) >> KF_DIR_SHIFT), t.dir);
        EXPECT_EQ(static_cast<int>((k.flags & KF_MAT_MASK) >> KF_MAT_SHIFT), t.mat);
        EXPECT_EQ(k.skill, t.skill);
        EXPECT_EQ(k.property, t.prop);
        EXPECT_EQ(k.class_code, t.cls);
        EXPECT_EQ(k.delay, t.delay);
        EXPECT_EQ(k.colour, t.colour);
        EXPECT_EQ(k.probability, t.prob);
        EXPECT_EQ(k.weight, t.wt);
        EXPECT_EQ(k.cost, t.cost);
        EXPECT_EQ(k.small_damage, t.sdam);
        EXPECT_EQ(k.large_damage, t.ldam);
        EXPECT_EQ(k.bonus1, t.b1);
        EXPECT_EQ(k.bonus2, t.b2);
        EXPECT_EQ(k.nutrition, t.nutr);
    }
}

namespace {
// The same field means different things by class. Weapons hold a skill, negative for ammunition
// and missiles; armour holds the body slot it covers; spellbooks hold their school, 33 to 39; gems
// hold -24, the negated skill of the sling. Check the class before reading a meaning into the
// number.
int skill_of(int k) {
    return shipped_objects[k].skill;
}
// Reads the material out of the flag word. The shift of 13 is written out, so it has to stay equal
// to KF_MAT_SHIFT if the layout of the word ever changes.
int material_of(int k) {
    return static_cast<int>((shipped_objects[k].flags & KF_MAT_MASK) >> 13);
}
// Reads the direction out of the flag word. The shift of 10 must stay equal to KF_DIR_SHIFT. For
// wands and spellbooks the results are NODIR, IMMEDIATE or RAY, stored as 1, 2 and 3; weapon rows
// hold values in these bits too.
int dir_of(int k) {
    return static_cast<int>((shipped_objects[k].flags & KF_DIR_MASK) >> 10);
}
// True when at least one bit of f is set, so a combined mask asks for any of its flags and not for
// all of them.
bool flag_of(int k, uint32_t f) {
    return (shipped_objects[k].flags & f) != 0;
}
} // namespace

// Walks the weapon rows and checks the skill range, the match between ammunition and launcher, and
// the use of bonus2 as an ammunition group. The short list at the end then pins the exact skill
// and group of the kinds that get shot or thrown.
TEST(ObjectTable, WeaponSkillsAndAmmunitionFitTheirLaunchers) {
    for (int k = 1; k <= 100; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        int s = skill_of(k);
        // Positive skills cover hand weapons and launchers, negative ones the things shot or
        // thrown. Zero fits neither range, so a weapon row left without a skill fails, unless it
        // is the stick of dynamite.
        bool melee = s >= 1 && s <= 32;
        bool missile = s <= -23 && s >= -29;
        EXPECT_TRUE(melee || missile || k == STICK_OF_DYNAMITE);
        EXPECT_TRUE(shipped_objects[k].flags & KF_HAS_DETAIL);
        // Only -23 to -26 need a launcher. Darts, shuriken and boomerangs, at -27 to -29, are
        // thrown by hand and have no partner to look for.
        if (s <= -23 && s >= -26) {
            // ammunition: some launcher of the negated skill takes its group
            bool fits = false;
            for (int l = 1; l <= 100; l++) {
                // Both the skill and the group must agree. A bullet at -25 with group 1 needs a
                // weapon of skill 25 whose bonus2 is also 1; a firearm of another group does not
                // count. Arrows at -23 have group 0, which matches the bows because they use no
                // group either.
                fits |= skill_of(l) == -s && shipped_objects[l].bonus2 == shipped_objects[k].bonus2;
            }
            EXPECT_TRUE(fits);
            // Ammunition has to stack, since it is handled by the bundle.
            EXPECT_TRUE(flag_of(k, KF_MERGEABLE));
        }
        // The firearm skill covers many launchers that take different rounds, so only these rows,
        // guns and rounds alike, carry a group in bonus2. Every other weapon must hold AMMO_NONE
        // there.
        if (s == 25 || s == -25) {
            EXPECT_GE(shipped_objects[k].bonus2, AMMO_BULLET);
            EXPECT_LE(shipped_objects[k].bonus2, AMMO_GRENADE);
        } else {
            EXPECT_EQ(shipped_objects[k].bonus2, AMMO_NONE);
        }
        // Compared for every weapon row, so the rocket must have the flag and no other weapon may.
        EXPECT_EQ(flag_of(k, KF_EXPLODES), k == ROCKET);
    }
    // Written as plain numbers on purpose of the check: the loop above proves only that some
    // launcher fits, and a round moved together with its launcher to another skill or group would
    // still pass it.
    const struct {
        int kind, skill, group;
    } ammo[] = {{BULLET, -25, 1},        {SILVER_BULLET, -25, 1},
                {SHOTGUN_SHELL, -25, 2}, {ROCKET, -25, 3},
                {FRAG_GRENADE, -25, 4},  {GAS_GRENADE, -25, 4},
                {ARROW, -23, 0},         {YA, -23, 0},
                {CROSSBOW_BOLT, -26, 0}, {DART, -27, 0},
                {SHURIKEN, -28, 0},      {BOOMERANG, -29, 0}};
    for (const auto &a : ammo) {
        SCOPED_TRACE(obj_descr[a.kind].name);
        EXPECT_EQ(skill_of(a.kind), a.skill);
        EXPECT_EQ(shipped_objects[a.kind].bonus2, a.group);
    }
    // Dynamite must not count as a firearm round. With -25 it would also need a launcher and a
    // group in the checks above.
    EXPECT_NE(skill_of(STICK_OF_DYNAMITE), -25);
}

// Pins the launcher rows, in which the two damage fields are used for other things: small_damage
// holds the range and large_damage the rate of fire. Code that reads these fields as damage has to
// tell launchers apart first.
TEST(ObjectTable, LaunchersCarryTheirRangeAndRateOfFire) {
    const struct {
        // The rate may be negative, as with the -5 of the rocket launcher, so the field has to
        // stay signed. Bows and the sling hold 0 for both range and rate.
        int kind, range, rate, skill;
    } launchers[] = {
        {PISTOL, 15, 0, 25},
        {SUBMACHINE_GUN, 10, 3, 25},
        {HEAVY_MACHINE_GUN, 20, 8, 25},
        {RIFLE, 22, -1, 25},
        {ASSAULT_RIFLE, 20, 5, 25},
        {SNIPER_RIFLE, 25, -3, 25},
        {SHOTGUN, 3, -1, 25},
        {AUTO_SHOTGUN, 3, 2, 25},
        {ROCKET_LAUNCHER, 20, -5, 25},
        {GRENADE_LAUNCHER, 6, -3, 25},
        {CROSSBOW, 12, -1, 26},
        {ORCISH_BOW, 0, 0, 23},
        {BOW, 0, 0, 23},
        {ELVEN_BOW, 0, 0, 23},
        {DARK_ELVEN_BOW, 0, 0, 23},
        {YUMI, 0, 0, 23},
        {SLING, 0, 0, 24},
    };
    for (const auto &l : launchers) {
        SCOPED_TRACE(obj_descr[l.kind].name);
        EXPECT_EQ(shipped_objects[l.kind].small_damage, l.range);
        EXPECT_EQ(shipped_objects[l.kind].large_damage, l.rate);
        EXPECT_EQ(skill_of(l.kind), l.skill);
    }
}

// Checks that each stretch of armour rows has one slot in its skill field. The armour ranges that
// a new game shuffles each lie inside a single stretch here, so a look cannot pass from, say,
// gloves to boots.
TEST(ObjectTable, ArmourSlotsAndShuffleGroupsAgree) {
    const struct {
        // Suits appear twice because the four robes, rows 119 to 122, stand between the leather
        // jacket and the dragon armour and are worn in the cloak slot. Together the stretches
        // cover 101 to 189 without a gap.
        int first, last, slot;
    } groups[] = {{101, 102, ARM_SHIRT},  {103, 118, ARM_SUIT},   {119, 122, ARM_CLOAK},
                  {123, 144, ARM_SUIT},   {145, 156, ARM_CLOAK},  {157, 167, ARM_HELM},
                  {168, 172, ARM_GLOVES}, {173, 179, ARM_SHIELD}, {180, 189, ARM_BOOTS}};
    for (const auto &g : groups) {
        for (int k = g.first; k <= g.last; k++) {
            SCOPED_TRACE(obj_descr[k].name);
            EXPECT_EQ(skill_of(k), g.slot);
            // Every piece of armour keeps bonus2 within 0 to 3, both ends included.
            EXPECT_GE(shipped_objects[k].bonus2, 0);
            EXPECT_LE(shipped_objects[k].bonus2, 3);
            EXPECT_GT(shipped_objects[k].weight, 0);
            EXPECT_TRUE(flag_of(k, KF_CHARGEABLE));
        }
    }
}

// First checks single kinds by name, then whole runs of rows: potions, scrolls with spellbooks,
// and gems.
TEST(ObjectTable, MaterialsOtherCodeTestsFor) {
    const struct {
        int kind, mat;
    } cases[] = {
        {HEAVY_IRON_BALL, MAT_IRON}, {IRON_CHAIN, MAT_IRON},      {GOLD_PIECE, MAT_GOLD},
        {BOULDER, MAT_MINERAL},      {STATUE, MAT_MINERAL},       {ROCK, MAT_MINERAL},
        {SILVER_DAGGER, MAT_SILVER}, {SILVER_ARROW, MAT_SILVER},  {SILVER_SABER, MAT_SILVER},
        {TALLOW_CANDLE, MAT_WAX},    {WAX_CANDLE, MAT_WAX},       {CORPSE, MAT_FLESH},
        {MUMMY_WRAPPING, MAT_CLOTH}, {BLINDING_VENOM, MAT_LIQUID}};
    for (const auto &c : cases) {
        SCOPED_TRACE(obj_descr[c.kind].name);
        EXPECT_EQ(material_of(c.kind), c.mat);
    }
    // Potions swap materials along with their looks in a new game. As all of them are glass, that
    // swap changes nothing for them.
    for (int k = POT_BOOZE; k <= POT_AMNESIA; k++) {
        EXPECT_EQ(material_of(k), MAT_GLASS) << k;
    }
    // One loop covers two classes, which works because the spellbook rows follow straight after
    // the scrolls, rows 368 to 458. The blank and nameless rows are included.
    for (int k = SCR_CREATE_MONSTER; k <= SPE_BOOK_OF_THE_DEAD; k++) {
        EXPECT_EQ(material_of(k), MAT_PAPER) << k;
    }
    for (int k = DILITHIUM_CRYSTAL; k <= ROCK; k++) {
        SCOPED_TRACE(k);
        // Picks the material by position: rows up to LAST_GEM are real gemstones, the following
        // ones up to LAST_GLASS are glass imitations, and the gray stones and the rock at the end
        // are mineral. The luckstone stands after the glass, so it has to be mineral.
        int want = k <= LAST_GEM ? MAT_GEMSTONE : k <= LAST_GLASS ? MAT_GLASS : MAT_MINERAL;
        EXPECT_EQ(material_of(k), want);
        // The sling has skill 24, so -24 marks every gem, glass piece and stone as something it
        // can shoot.
        EXPECT_EQ(skill_of(k), -24);
        EXPECT_TRUE(flag_of(k, KF_MERGEABLE));
    }
}

// Candles burn for twenty turns per unit of price.
TEST(ObjectTable, CandlePricesGiveTheirBurnTime) {
    // Price and burning time are bound together: the tallow candle costs 10, giving 200 turns, and
    // the wax candle 20, giving 400. A new price for either one changes how long it burns.
    EXPECT_EQ(20 * shipped_objects[TALLOW_CANDLE].cost, 200);
    EXPECT_EQ(20 * shipped_objects[WAX_CANDLE].cost, 400);
}

// Most tools are not weapons, but these ones are fought with and so carry a weapon skill.
TEST(ObjectTable, LightsabersAndWeaponToolsCarrySkills) {
    // Relies on the four lightsaber constants standing in a row. Their skill, 32, is the highest
    // that the weapon test allows for hand weapons.
    for (int k = GREEN_LIGHTSABER; k <= RED_DOUBLE_LIGHTSABER; k++) {
        EXPECT_EQ(skill_of(k), 32) << k;
        EXPECT_TRUE(flag_of(k, KF_CHARGEABLE)) << k;
    }
    // The pick-axe is a tool and the mattock a weapon, yet both must use the same skill, 4, so
    // that training with one counts for the other.
    EXPECT_EQ(skill_of(PICK_AXE), 4);
    EXPECT_EQ(skill_of(DWARVISH_MATTOCK), 4);
    EXPECT_EQ(skill_of(UNICORN_HORN), 31);
    EXPECT_TRUE(flag_of(DWARVISH_MATTOCK, KF_BULKY));
}

// Checks the castable books, then the direction of every wand. For a book, bonus2 is the spell
// level, skill the school and delay the time that goes with learning it.
TEST(ObjectTable, SpellbooksHaveLevelsSchoolsAndDirections) {
    // Stops at the last real spell. The nameless spares, the blank book and the Book of the Dead
    // follow it and need not have a level or a school.
    for (int k = SPE_FORCE_BOLT; k <= SPE_ACID_STREAM; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        EXPECT_GE(shipped_objects[k].bonus2, 1);
        EXPECT_LE(shipped_objects[k].bonus2, 7);
        EXPECT_GE(skill_of(k), 33);
        EXPECT_LE(skill_of(k), 39);
        EXPECT_GE(dir_of(k), NODIR);
        EXPECT_LE(dir_of(k), RAY);
        // The price follows from the level: force bolt at level 1 costs 100, and a level 7 book
        // must cost 700. A level cannot be changed without its price.
        EXPECT_EQ(shipped_objects[k].cost, 100 * shipped_objects[k].bonus2);
        EXPECT_GT(shipped_objects[k].delay, 0);
    }
    // Runs on through the nameless wands, which must hold a valid direction as well. Those rows
    // have no name, so the trace prints the row number.
    for (int k = WAN_LIGHT; k <= WAN_NONAME3; k++) {
        SCOPED_TRACE(k);
        EXPECT_GE(dir_of(k), NODIR);
        EXPECT_LE(dir_of(k), RAY);
    }
    EXPECT_EQ(dir_of(WAN_DIGGING), RAY);
    EXPECT_EQ(dir_of(WAN_STRIKING), IMMEDIATE);
    EXPECT_EQ(dir_of(WAN_CREATE_MONSTER), NODIR);
}

// The books a starting kit names outright are low enough to learn and of a school the role
// may train.
TEST(ObjectTable, StartingSpellbooksSuitTheirRoles) {
    // The schools are the skill numbers that spellbooks carry, 33 to 39. The lists only point at
    // their elements, which live as long as kits because they are written inside its initialiser.
    const struct {
        const char *role;
        std::initializer_list<int> schools;
        std::initializer_list<int> books;
    } kits[] = {
        {"Archeologist",
         {33, 34, 35, 36, 37, 38, 39},
         {SPE_DETECT_FOOD, SPE_DETECT_MONSTERS, SPE_LIGHT, SPE_KNOCK, SPE_WIZARD_LOCK}},
        {"Flame Mage", {33, 34, 35, 36, 37, 38, 39}, {SPE_DETECT_MONSTERS, SPE_LIGHT}},
        {"Ice Mage", {33, 34, 35, 36, 37, 38, 39}, {SPE_CONFUSE_MONSTER, SPE_SLOW_MONSTER}},
        {"Monk", {33, 34, 35, 36, 37, 38, 39}, {SPE_HEALING, SPE_PROTECTION, SPE_SLEEP}},
        {"Necromancer",
         {33, 39},
         {SPE_FORCE_BOLT, SPE_KNOCK, SPE_MAGIC_MISSILE, SPE_CREATE_MONSTER, SPE_WIZARD_LOCK,
          SPE_SUMMON_UNDEAD, SPE_COMMAND_UNDEAD, SPE_DRAIN_LIFE}},
        {"Priest",
         {33, 34, 35, 36, 37, 38, 39},
         {SPE_FORCE_BOLT, SPE_SLEEP, SPE_RESIST_POISON, SPE_RESIST_SLEEP, SPE_DETECT_FOOD,
          SPE_DETECT_MONSTERS, SPE_LIGHT, SPE_KNOCK, SPE_WIZARD_LOCK}},
        {"Wizard",
         {33, 34, 35, 36, 37, 38, 39},
         {SPE_FORCE_BOLT, SPE_SLEEP, SPE_RESIST_POISON, SPE_RESIST_SLEEP, SPE_DETECT_FOOD,
          SPE_DETECT_MONSTERS, SPE_LIGHT, SPE_KNOCK, SPE_WIZARD_LOCK, SPE_MAGIC_MISSILE,
          SPE_CONFUSE_MONSTER, SPE_SLOW_MONSTER, SPE_CURE_BLINDNESS, SPE_ENDURE_HEAT,
          SPE_ENDURE_COLD, SPE_INSULATE, SPE_CREATE_MONSTER, SPE_HEALING}},
    };
    for (const auto &kit : kits) {
        SCOPED_TRACE(kit.role);
        for (int b : kit.books) {
            SCOPED_TRACE(obj_descr[b].name);
            // At most level 3. With the pricing rule for books, that also means none of these
            // costs more than 300.
            EXPECT_LE(shipped_objects[b].bonus2, 3);
            // find returns the end of the list when the school is absent. The Necromancer shows
            // the check at work: only 33 and 39 are allowed there, so a book of school 34 would
            // fail, while the same book would pass for the other roles.
            EXPECT_NE(std::find(kit.schools.begin(), kit.schools.end(), skill_of(b)),
                      kit.schools.end());
        }
    }
}

// Deeper levels open the precious gems from the cheap end, so the most valuable come last.
TEST(ObjectTable, PreciousGemsFallInValueDownTheRows) {
    // Ends one row early because each step looks at row k + 1. Equal prices are allowed; only a
    // rise from one row to the next fails. A new gem therefore has to go in at the place its price
    // gives it, not at the end of the run.
    for (int k = DILITHIUM_CRYSTAL; k < LAST_GEM; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        EXPECT_GE(shipped_objects[k].cost, shipped_objects[k + 1].cost);
        EXPECT_TRUE(flag_of(k, KF_HAS_DETAIL) == false);
    }
    // Glass is worth nothing in the table, so the price alone tells it from a gem of the same
    // colour.
    for (int k = FIRST_GLASS; k <= LAST_GLASS; k++) {
        EXPECT_EQ(shipped_objects[k].cost, 0) << k;
    }
}

// Starts at 1, which leaves out the strange object in row 0.
TEST(ObjectTable, EveryRealKindWeighsSomething) {
    for (int k = 1; k < NUM_OBJECTS; k++) {
        SCOPED_TRACE(k);
        // The corpse row holds a weight of 0, so it would fail the first check. The skip also
        // passes over its colour and price.
        if (k == CORPSE) {
            continue;
        }
        EXPECT_GT(shipped_objects[k].weight, 0);
        // Colours are numbered below 16, so a larger value would lie outside the set.
        EXPECT_LT(shipped_objects[k].colour, 16);
        EXPECT_GE(shipped_objects[k].cost, 0);
    }
}

// The tools that object creation gives charges are exactly the chargeable ones.
TEST(ObjectTable, ChargedToolsAreTheChargeableOnes) {
    // Holds every tool expected to have charges. A tool that gains or loses charges needs both its
    // flag in the table and its entry here changed.
    const std::set<int> charged = {BAG_OF_TRICKS,      MAGIC_FLUTE,           FROST_HORN,
                                   FIRE_HORN,          HORN_OF_PLENTY,        MAGIC_HARP,
                                   DRUM_OF_EARTHQUAKE, GREEN_LIGHTSABER,      BLUE_LIGHTSABER,
                                   RED_LIGHTSABER,     RED_DOUBLE_LIGHTSABER, EXPENSIVE_CAMERA,
                                   CRYSTAL_BALL,       TINNING_KIT,           CAN_OF_GREASE,
                                   MAGIC_MARKER,       BELL_OF_OPENING};
    // Covers the whole tool class, rows 237 to 297, and compares in both directions: a listed tool
    // without the flag fails, and so does a flagged tool that is not listed.
    for (int k = LARGE_BOX; k <= BELL_OF_OPENING; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        EXPECT_EQ(flag_of(k, KF_CHARGEABLE), charged.count(k) == 1);
        // A tool with charges or with a weapon skill must also have the detail flag. That takes in
        // tools without charges too, such as the pick-axe with its skill of 4.
        if (flag_of(k, KF_CHARGEABLE) || skill_of(k) != 0) {
            EXPECT_TRUE(flag_of(k, KF_HAS_DETAIL));
        }
    }
}

// Whatever the game hands out several at a time, or counts out for a wish, or stacks by rule,
// stacks again once split: a kind made in quantity without the mergeable flag would come apart
// for good at its first throw or drop. The kinds that the game says never stack stay apart.
// Every row is held to each rule that names it; rows that no rule names are free.
TEST(ObjectTable, EveryKindStacksAsItsMakingAndCountingSay) {
    // One reason for a kind to stack or not, together with a test that picks the kinds it speaks
    // for. Several rules may pick the same kind; they must then agree, as two with opposite
    // answers could not both pass.
    struct stacking_rule {
        // Shown in the failure message, so it should tell the reader which use of the kind breaks.
        const char *why;
        bool stacks;
        // A std::function, because the rules mix lambdas of different types, with and without
        // captures, in one array.
        std::function<bool(int)> names;
    };
    // Turns a list of kinds into a test for membership. The kinds are copied into a set that the
    // returned lambda holds by value: the elements of an initializer_list may be gone once the
    // call is over, so keeping the list itself would leave the rule reading dead memory.
    auto among = [](std::initializer_list<int> kinds) {
        std::set<int> set(kinds);
        return [set](int k) { return set.count(k) == 1; };
    };
    // Used by reference inside the rules below, which is fine as long as the rules do not outlive
    // this test.
    auto cls = [](int k) { return shipped_objects[k].class_code; };
    // The rules overlap on purpose. The food rule leaves out the corpse and the meat ring; the
    // corpse returns under the rows fixed as stacking, while no rule names the meat ring, so its
    // flag is free. The bundle rule ends at skill -28 and so leaves out the boomerang, which the
    // wish rule takes in by going on to -29.
    const stacking_rule rules[] = {
        {"weapons made in bundles of six to eleven", true,
         [&](int k) { return cls(k) == WEAPON_CLASS && skill_of(k) >= -28 && skill_of(k) <= -23; }},
        {"ammunition and missiles of which a wish brings up to twenty", true,
         [&](int k) {
             // Tools are asked as well as weapons, because both can carry a missile skill. The gem
             // part takes in the whole row of gems and stones, whose skill is -24.
             return ((cls(k) == WEAPON_CLASS || cls(k) == TOOL_CLASS) && skill_of(k) >= -29 &&
                     skill_of(k) <= -23) ||
                    (cls(k) == GEM_CLASS && skill_of(k) >= -26 && skill_of(k) <= -23) || k == ROCK;
         }},
        {"candles, of which a wish brings up to seven", true,
         among({TALLOW_CANDLE, WAX_CANDLE, MAGIC_CANDLE})},
        {"candles and torches, which stack when their burning times are alike", true,
         among({TALLOW_CANDLE, WAX_CANDLE, MAGIC_CANDLE, TORCH})},
        {"torches, made one to three at a time", true, among({TORCH})},
        {"a lit potion of oil never stacks, an unlit one does", true, among({POT_OIL})},
        {"food made two at a time now and then, kelp in ones and twos", true,
         [&](int k) { return cls(k) == FOOD_CLASS && k != CORPSE && k != MEAT_RING; }},
        {"gems and stones made two at a time now and then, rocks by the handful", true,
         [&](int k) { return cls(k) == GEM_CLASS; }},
        {"the starting kits' stacks handed over whole, the races' kinds among them", true,
         among({DAGGER, SILVER_DAGGER, ELVEN_DAGGER, ORCISH_DAGGER, DARK_ELVEN_DAGGER, DART, ARROW,
                ELVEN_ARROW, ORCISH_ARROW, DARK_ELVEN_ARROW, YA, BULLET, SILVER_BULLET,
                CROSSBOW_BOLT, TORCH})},
        {"the starting kits' food made one by one that meets again in the pack", true,
         among({FOOD_RATION, TRIPE_RATION, CRAM_RATION, LEMBAS_WAFER, HOLY_WAFER, APPLE, CARROT,
                ORANGE, FORTUNE_COOKIE, CLOVE_OF_GARLIC, SPRIG_OF_WOLFSBANE})},
        {"the starting kits' stones, potions and scrolls made one by one", true,
         among({FLINT, ROCK, POT_HEALING, POT_EXTRA_HEALING, POT_WATER, POT_BLOOD,
                POT_VAMPIRE_BLOOD, SCR_GOLD_DETECTION, SCR_TELEPORTATION, SCR_MAGIC_MAPPING})},
        {"whatever a starting kit's random potion or scroll can be", true,
         [&](int k) {
             // Odds of 0 mean that the random choice cannot land on the row, so the nameless
             // scrolls drop out of this rule.
             return (cls(k) == POTION_CLASS || cls(k) == SCROLL_CLASS) &&
                    shipped_objects[k].probability > 0;
         }},
        {"the stacks monsters are armed with", true,
         among({ORCISH_SPEAR, DART, CROSSBOW_BOLT, ARROW, DAGGER, CREAM_PIE, ORCISH_ARROW, SHURIKEN,
                SHOTGUN_SHELL, BULLET, FRAG_GRENADE, GAS_GRENADE, ROCKET, ELVEN_ARROW,
                DARK_ELVEN_ARROW, YA, ROCK})},
        {"the gems giants carry, three or four of a kind", true,
         [](int k) { return k >= DILITHIUM_CRYSTAL && k <= WORTHLESS_VIOLET_GLASS; }},
        {"the pills a medical kit gives one at a time", true, among({PILL})},
        {"the kinds whose rows the game fixes as stacking", true,
         among({DAGGER, ARROW, CORPSE, FOOD_RATION, POT_WATER, SCR_IDENTIFY, GOLD_PIECE, DIAMOND,
                LUCKSTONE, BLINDING_VENOM})},
        {"boots, of which two pairs wished for still come as one", false,
         [](int k) { return k >= LOW_BOOTS && k <= LEVITATION_BOOTS; }},
        {"the kinds whose rows the game fixes as never stacking", false,
         among({LONG_SWORD, SPLINT_MAIL, CLOAK_OF_PROTECTION, RIN_PROTECTION, AMULET_OF_LIFE_SAVING,
                LARGE_BOX, SPE_FORCE_BOLT, WAN_WISHING, WAN_MAGIC_MISSILE, BOULDER,
                HEAVY_IRON_BALL})},
    };
    for (int k = 0; k < NUM_OBJECTS; k++) {
        // Falls back to the appearance for the nameless rows, which are required to have one.
        SCOPED_TRACE(obj_descr[k].name ? obj_descr[k].name : obj_descr[k].descr);
        for (const stacking_rule &r : rules) {
            // Each rule is asked about each row. The long sword is picked only by the last rule,
            // which wants the mergeable flag clear; the dagger is picked by several rules, and all
            // of them want it set.
            if (r.names(k)) {
                SCOPED_TRACE(r.why);
                // Compares the flag with the expected answer, so a flag set on a kind that must
                // stay apart fails just like a missing one.
                EXPECT_EQ(flag_of(k, KF_MERGEABLE), r.stacks) << "row " << k;
            }
        }
    }
}

// Casting aims the spells that take a direction and hands the rest to their effects at once;
// zapping asks no direction only of the wands whose effect needs none.
TEST(ObjectTable, DirectionsMatchHowSpellsAndWandsAreUsed) {
    // Spells that need a target direction but do not travel as a ray. A spell that stands in none
    // of the three lists is held only to the general range of directions, in
    // SpellbooksHaveLevelsSchoolsAndDirections.
    const int aimed[] = {SPE_FORCE_BOLT,    SPE_DRAIN_LIFE,   SPE_STONE_TO_FLESH, SPE_HEALING,
                         SPE_EXTRA_HEALING, SPE_SLOW_MONSTER, SPE_TURN_UNDEAD,    SPE_TELEPORT_AWAY,
                         SPE_POLYMORPH,     SPE_KNOCK,        SPE_WIZARD_LOCK,    SPE_CANCELLATION};
    // Spells and wands that send out a ray, listed together since both classes keep their
    // direction in the same bits.
    const int rays[] = {SPE_DIG,         SPE_SLEEP,        SPE_FINGER_OF_DEATH, SPE_MAGIC_MISSILE,
                        SPE_FIREBALL,    SPE_CONE_OF_COLD, SPE_LIGHTNING,       SPE_POISON_BLAST,
                        SPE_ACID_STREAM, WAN_DIGGING,      WAN_MAGIC_MISSILE,   WAN_FIRE,
                        WAN_COLD,        WAN_SLEEP,        WAN_DEATH,           WAN_LIGHTNING,
                        WAN_FIREBALL};
    // These take effect without asking for a direction. Marking one of them as aimed would make
    // the player choose a direction that has no use.
    const int unaimed[] = {SPE_LIGHT,
                           SPE_DETECT_UNSEEN,
                           SPE_CREATE_MONSTER,
                           SPE_COMMAND_UNDEAD,
                           SPE_SUMMON_UNDEAD,
                           SPE_DETECT_FOOD,
                           SPE_IDENTIFY,
                           SPE_MAGIC_MAPPING,
                           SPE_CONFUSE_MONSTER,
                           SPE_CAUSE_FEAR,
                           SPE_CHARM_MONSTER,
                           SPE_REMOVE_CURSE,
                           SPE_RESTORE_ABILITY,
                           SPE_DETECT_MONSTERS,
                           SPE_HASTE_SELF,
                           SPE_INVISIBILITY,
                           SPE_LEVITATION,
                           SPE_JUMPING,
                           SPE_CURE_BLINDNESS,
                           SPE_CURE_SICKNESS,
                           SPE_PROTECTION,
                           WAN_LIGHT,
                           WAN_SECRET_DOOR_DETECTION,
                           WAN_CREATE_MONSTER,
                           WAN_CREATE_HORDE,
                           WAN_WISHING,
                           WAN_ENLIGHTENMENT};
    for (int k : aimed) {
        EXPECT_EQ(dir_of(k), IMMEDIATE) << obj_descr[k].name;
    }
    for (int k : rays) {
        EXPECT_EQ(dir_of(k), RAY) << obj_descr[k].name;
    }
    for (int k : unaimed) {
        EXPECT_EQ(dir_of(k), NODIR) << obj_descr[k].name;
    }
    // Walks a run of wands instead of listing them. The three left out stand inside the run but
    // need no direction, and the list above already holds them to NODIR. A wand inserted between
    // these two ends is expected to be aimed unless it is added to the exceptions.
    for (int k = WAN_LOCKING; k <= WAN_EXTRA_HEALING; k++) {
        if (k != WAN_SECRET_DOOR_DETECTION && k != WAN_CREATE_MONSTER && k != WAN_CREATE_HORDE) {
            EXPECT_EQ(dir_of(k), IMMEDIATE) << obj_descr[k].name;
        }
    }
}

// Eating takes the kind's delay in turns and gives the kind's nutrition.
TEST(ObjectTable, FoodTakesItsTurnsAndFeeds) {
    // Lists every food except the corpse and the tin. The table's delay field serves as the eating
    // time here, while for armour the same field is the time to put it on.
    const struct {
        int kind, turns, nutrition;
    } foods[] = {
        {TRIPE_RATION, 2, 200},
        {EGG, 1, 80},
        {MEATBALL, 1, 5},
        {MEAT_STICK, 1, 5},
        {MEAT_RING, 1, 5},
        {HUGE_CHUNK_OF_MEAT, 20, 2000},
        {EYEBALL, 1, 10},
        {SEVERED_HAND, 1, 40},
        {KELP_FROND, 1, 30},
        {EUCALYPTUS_LEAF, 1, 30},
        {CLOVE_OF_GARLIC, 1, 40},
        {SPRIG_OF_WOLFSBANE, 1, 40},
        {APPLE, 1, 50},
        {CARROT, 1, 50},
        {PEAR, 1, 50},
        {ASIAN_PEAR, 1, 75},
        {BANANA, 1, 80},
        {ORANGE, 1, 80},
        {MUSHROOM, 1, 90},
        {MELON, 1, 100},
        {SLIME_MOLD, 1, 250},
        {LUMP_OF_ROYAL_JELLY, 1, 200},
        {CREAM_PIE, 1, 100},
        {SANDWICH, 1, 100},
        {CANDY_BAR, 1, 100},
        {FORTUNE_COOKIE, 1, 40},
        {PANCAKE, 2, 200},
        {TORTILLA, 2, 80},
        {CHEESE, 2, 250},
        {PILL, 1, 0},
        {HOLY_WAFER, 1, 150},
        {LEMBAS_WAFER, 2, 800},
        {CRAM_RATION, 3, 600},
        {FOOD_RATION, 5, 800},
        {K_RATION, 1, 400},
        {C_RATION, 1, 300},
    };
    for (const auto &f : foods) {
        SCOPED_TRACE(obj_descr[f.kind].name);
        // A food ration must have delay 5 and nutrition 800, while a lembas wafer feeds as much in
        // 2 turns, so both numbers have to be kept in step when balancing foods.
        EXPECT_EQ(shipped_objects[f.kind].delay, f.turns);
        EXPECT_EQ(shipped_objects[f.kind].nutrition, f.nutrition);
    }
}

// Turns to put armour on: heavy suits 5, leather 3, mithril and robes 1, most helmets and
// gloves 1, boots 2, and no wait for cloaks, shields, shirts or the jacket.
TEST(ObjectTable, ArmourTakesItsTimeToPutOn) {
    // Works out the expected delay of every armour row, 101 to 189, from its kind or its slot. The
    // tests on single kinds come first and the slot tests after them, so that a kind can differ
    // from the rest of its slot.
    for (int k = HAWAIIAN_SHIRT; k <= LEVITATION_BOOTS; k++) {
        SCOPED_TRACE(obj_descr[k].name);
        int slot = skill_of(k);
        // Stays 0 for whatever no branch below picks: shirts, shields, cloaks other than robes,
        // and the leather jacket.
        int want = 0;
        // Metal suits are named in pieces because the studded leather armour stands between the
        // scale mail and the ring mail and takes 3 turns. The last range covers the dragon scale
        // mails and the loose scales alike.
        if ((k >= PLATE_MAIL && k <= BANDED_MAIL) || k == CHAIN_MAIL || k == ORCISH_CHAIN_MAIL ||
            k == SCALE_MAIL || k == RING_MAIL || k == ORCISH_RING_MAIL ||
            (k >= GRAY_DRAGON_SCALE_MAIL && k <= YELLOW_DRAGON_SCALES)) {
            want = 5;
        } else if (k == STUDDED_LEATHER_ARMOR || k == LEATHER_ARMOR) {
            want = 3;
        } else if ((k >= DWARVISH_MITHRIL_COAT && k <= ELVEN_MITHRIL_COAT) ||
                   (k >= ROBE && k <= ROBE_OF_WEAKNESS)) {
            // Robes must be picked by kind, as their slot is the same as that of the cloaks, which
            // take no time at all.
            want = 1;
        } else if (slot == ARM_HELM) {
            // The fedora and the dented pot go on at once; every other helmet takes a turn.
            want = k == FEDORA || k == DENTED_POT ? 0 : 1;
        } else if (slot == ARM_GLOVES) {
            want = 1;
        } else if (slot == ARM_BOOTS) {
            want = 2;
        }
        EXPECT_EQ(shipped_objects[k].delay, want);
    }
}

namespace {

// The ranges a new game shuffles, and whether material moves with the appearance.
struct shuffle_group {
    // Both ends belong to the range.
    int first;
    int last;
    // When false, a kind keeps its own material under a borrowed look, which is the case for all
    // the armour ranges. When true, the material comes from the row that lends the look.
    bool with_material;
};
// Ranges end short of the rows whose looks are fixed: amulets stop at 234 before the two of
// Yendor, potions at 363 before water, scrolls at 392 before mail, and books at 456 before the
// blank one. The nameless rows are inside, so their spare looks take part. No two ranges overlap,
// so a kind belongs to one group at most.
const shuffle_group shuffle_groups[] = {
    {190, 222, true},  {223, 234, true},  {336, 363, true},  {368, 392, true},
    {395, 456, true},  {459, 491, true},  {535, 536, true},  {164, 167, false},
    {168, 172, false}, {119, 122, false}, {152, 156, false}, {183, 189, false},
};

// Finds the group of a kind, or null for a kind outside all ranges. The pointer leads into the
// constant array above, so it stays valid and the same for every kind of the group; the
// permutation test uses it as a map key.
const shuffle_group *group_of(int kind) {
    for (const shuffle_group &g : shuffle_groups) {
        if (kind >= g.first && kind <= g.last) {
            return &g;
        }
    }
    return nullptr;
}

// Takes the row itself and not its number, unlike material_of, because the tests below compare
// rows of the live table with rows of the shipped one.
int material(const object_kind &k) {
    return static_cast<int>((k.flags & KF_MAT_MASK) >> 13);
}

// Takes a copy of the live table's looks, one entry per kind, so that the result of one set-up can
// be held against the next after the table has been overwritten.
std::vector<int> appearances() {
    std::vector<int> v;
    for (int i = 0; i < NUM_OBJECTS; i++) {
        v.push_back(objects[i].descr_index);
    }
    return v;
}

void new_game(unsigned seed) {
    ::srandom(seed);
    // Must come after the seeding, so that the shuffle draws from a known sequence. Since the
    // tests call this many times in one process, each set-up has to begin from the shipped
    // arrangement; shuffling the result of the last one would break the check that equal seeds
    // give equal looks.
    init_objects();
}

} // namespace

// For several seeds, compares the live table after set-up with the shipped one, row by row. Each
// kind falls into one of three cases: a member of a shuffle group, one of three gems that may
// change colour, or a kind that must not change at all.
TEST(ObjectTableInit, AppearancesMoveOnlyInsideTheirGroups) {
    for (unsigned seed : {1u, 2u, 3u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        new_game(seed);
        // Collects the looks handed out in each group. Declared inside the loop, so each seed
        // starts with an empty map.
        std::map<const shuffle_group *, std::vector<int>> seen;
        for (int k = 0; k < NUM_OBJECTS; k++) {
            SCOPED_TRACE(k);
            const object_kind &now = objects[k];
            int d = now.descr_index;
            const shuffle_group *g = group_of(k);
            // The shipped row that the borrowed look belongs to. Colour and hardness have to be
            // those of this row, not of the kind that now wears it.
            const object_kind &look = shipped_objects[d];
            if (g != nullptr) {
                EXPECT_GE(d, g->first);
                EXPECT_LE(d, g->last);
                seen[g].push_back(d);
                EXPECT_EQ(now.colour, look.colour);
                EXPECT_EQ(now.flags & KF_HARD, look.flags & KF_HARD);
                // A ring of row 193 that looks like row 190 must have the material of row 190.
                // Gloves of row 168 that look like row 171 must keep the material of row 168.
                EXPECT_EQ(material(now), material(g->with_material ? look : shipped_objects[k]));
            } else if (k == TURQUOISE || k == AQUAMARINE) {
                // These two gems either keep their look or take the sapphire's. They are not
                // swapped, so more than one gem can show the same look, and the permutation check
                // below does not apply to them.
                EXPECT_TRUE(d == k || d == SAPPHIRE);
                EXPECT_EQ(now.colour, look.colour);
            } else if (k == FLUORITE) {
                // Fluorite has four possible looks, its own and three borrowed ones, and its
                // colour must follow the one it gets.
                EXPECT_TRUE(d == k || d == SAPPHIRE || d == DIAMOND || d == EMERALD);
                EXPECT_EQ(now.colour, look.colour);
            } else {
                EXPECT_EQ(d, k);
                EXPECT_EQ(now.colour, shipped_objects[k].colour);
                // The whole flag word is compared here. Shuffled kinds cannot be checked this way,
                // because their hardness and material bits may come from another row.
                EXPECT_EQ(now.flags, shipped_objects[k].flags);
            }
        }
        // each group is a permutation of its own appearances
        for (auto &[g, v] : seen) {
            // Each kind of the group has added one look, so after sorting a full permutation reads
            // as first, first + 1 and so on. For gloves that is 168 to 172. If 169 had been given
            // out twice and 170 not at all, the third entry would be 169 where 170 is expected.
            std::sort(v.begin(), v.end());
            for (int i = 0; i < static_cast<int>(v.size()); i++) {
                EXPECT_EQ(v[i], g->first + i);
            }
        }
    }
}

TEST(ObjectTableInit, FixedAppearancesStay) {
    // The kinds left outside the shuffle ranges in their classes. Some share the same words, such
    // as blood and vampire blood, so the check goes by row number, which would show a swap that
    // the text could not.
    const int fixed[] = {
        POT_WATER,        POT_BLOOD, POT_VAMPIRE_BLOOD, POT_AMNESIA,     FAKE_AMULET_OF_YENDOR,
        AMULET_OF_YENDOR, SCR_MAIL,  SCR_BLANK_PAPER,   SPE_BLANK_PAPER, SPE_BOOK_OF_THE_DEAD};
    // Twenty seeds, because a single shuffle could leave a row in its place by chance.
    for (unsigned seed = 1; seed <= 20; seed++) {
        new_game(seed);
        for (int k : fixed) {
            EXPECT_EQ(objects[k].descr_index, k) << "seed " << seed << " kind " << k;
        }
    }
}

// Shows that the looks depend on the seed alone: repeating a seed gives the same table even though
// another set-up ran in between, and the neighbouring seed gives a different one.
TEST(ObjectTableInit, SameSeedSameAppearancesOtherSeedOthers) {
    new_game(424242);
    std::vector<int> first = appearances();
    new_game(424242);
    EXPECT_EQ(appearances(), first);
    new_game(424243);
    // One kind with a different look is enough to pass. With so many shuffled rows, two seeds
    // giving the very same arrangement is not to be expected.
    EXPECT_NE(appearances(), first);
}
