// The species table against the rules its rows must keep: order, class runs, difficulty,
// the fully given rows, the rows other code tests by number, and every named constant.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/monstr.h"
#include "monsters/mthrowu.h"

namespace {

// The difficulty rule, written out from scratch so that it checks the stored table.
int difficulty_from_row(int i) {
    // The row is read with bare numbers and not with the named constants, so a constant that
    // changes its value cannot shift the stored table and this check together. The index must lie
    // inside the table, because nothing here tests it.
    const species &s = mons[i];
    // The base is the level itself up to 49. From 50 on it is squeezed: level 50 gives 2 * 44 / 4
    // = 22, and level 51 gives 90 / 4, cut to 22 as well, since the product is taken before the
    // division.
    int t = s.mlevel >= 50 ? 2 * (s.mlevel - 6) / 4 : s.mlevel;
    // Bonus points are gathered in n and turned into levels at the end, so one more point often
    // changes nothing. The giant ant collects four: one for geno bit 0x80, one for armor class 3,
    // one for speed 18 and one for its single attack.
    int n = 0;
    if (s.geno & 0x80) {
        n += 1;
    }
    if (s.geno & 0x40) {
        n += 2;
    }
    if (s.geno & 0x2000) {
        n += 4;
    }
    // This point is given once per species however many attacks match, hence the break. The
    // archeologist has two attacks of kind 254 and still gets one point here; the loop further
    // down counts the attacks one by one.
    for (const attack_entry &a : s.mattk) {
        if (a.kind == 10 || a.kind == 12 || a.kind == 15 || a.kind == 254 || a.kind == 255) {
            n += 1;
            break;
        }
    }
    // Lower armor class is better, and the two lines stack: 3 earns one point, -5 earns two, and 4
    // earns none.
    n += s.ac < 4 ? 1 : 0;
    n += s.ac < 0 ? 1 : 0;
    n += s.mmove >= 18 ? 1 : 0;
    n += (s.flags2 & 0x2000000) ? 5 : 0;
    // Here each slot counts for itself. An unused slot has kind 0 and adds nothing. The
    // archeologist's two attacks of kind 254 give two points for being there and two more because
    // flags2 holds 0x4000000. With the one from the loop above that makes 5, and 10 + 5 / 3 + 1 =
    // 12.
    for (const attack_entry &a : s.mattk) {
        n += a.kind > 0 ? 1 : 0;
        n += a.kind == 255 ? 1 : 0;
        n += (a.kind == 254 && (s.flags2 & 0x4000000)) ? 1 : 0;
    }
    // Damage is scored apart from the kind of attack. For the Wizard of Yendor, damages 252 and
    // 241 add one point each, and the first attack adds another because 2 * 12 = 24 is over 23.
    // Dice times sides is the highest roll, not the average.
    for (const attack_entry &a : s.mattk) {
        int d = a.damage;
        if (d == 15 || d == 18 || d == 7 || d == 30 || d == 31 || d == 29) {
            // Six damage numbers weigh double. They have to be tested before the general branch
            // below, which would otherwise take them for one point.
            n += 2;
        } else if (d != 0 && i != 218) {
            // Row 218, the grid bug, gets no point for its damage 6. It is left with n = 2 and
            // difficulty 0 + 2 / 3 + 1 = 1; a third point would lift it to 2. The row is known by
            // its number, so it must follow the species if rows are inserted before it.
            n += 1;
        }
        n += a.dice * a.sides > 23 ? 1 : 0;
    }
    // Row 120, the leprechaun, loses two points. It has exactly two, one for the attack and one
    // for its damage, so n falls to 0 and level 5 becomes 4 through the first branch below.
    // Without this step it would be 6. The row number is fixed here too.
    if (i == 120) {
        n -= 2;
    }
    // Three cases with whole-number division. No points: one below the base. One to five: base + n
    // / 3 + 1, so the giant ant with 4 gets 2 + 1 + 1 = 4. Six or more: base + n / 2, so the
    // gibberling with exactly 6 gets 6 + 3 = 9.
    int v = n == 0 ? t - 1 : n >= 6 ? t + n / 2 : t + n / 3 + 1;
    // A base of 0 with no points would give -1, so the result is cut off at 0.
    return v < 0 ? 0 : v;
}

// Both ends belong to the run, so {0, 19, 1} stands for twenty rows. A class may own several runs:
// 53 covers 433 to 470 and comes back from 538 on, so mlet does not identify an entry.
struct class_run {
    int first, last, mlet;
};
// Which class each stretch of rows belongs to.
const class_run class_runs[] = {
    {0, 19, 1},     {20, 26, 2},    {27, 32, 3},    {33, 56, 4},    {57, 64, 5},    {65, 78, 6},
    {79, 82, 7},    {83, 94, 8},    {95, 104, 9},   {105, 111, 10}, {112, 119, 11}, {120, 121, 12},
    {122, 124, 13}, {125, 131, 14}, {132, 144, 15}, {145, 147, 16}, {148, 166, 17}, {167, 178, 18},
    {179, 191, 19}, {192, 193, 20}, {194, 200, 21}, {201, 206, 22}, {207, 217, 23}, {218, 222, 24},
    {223, 224, 25}, {225, 232, 26}, {233, 242, 27}, {243, 254, 28}, {255, 257, 29}, {258, 281, 30},
    {282, 286, 31}, {287, 295, 32}, {296, 307, 33}, {308, 319, 34}, {320, 321, 36}, {322, 325, 37},
    {326, 329, 38}, {330, 338, 39}, {339, 346, 40}, {347, 351, 41}, {352, 358, 42}, {359, 361, 43},
    {362, 363, 44}, {364, 372, 45}, {373, 379, 46}, {380, 381, 47}, {382, 387, 48}, {388, 391, 49},
    {392, 392, 50}, {393, 399, 51}, {400, 413, 52}, {414, 432, 55}, {433, 470, 53}, {471, 473, 54},
    {474, 508, 56}, {509, 515, 57}, {516, 527, 58}, {528, 530, 59}, {531, 533, 60}, {534, 534, 61},
    {535, 535, 21}, {536, 536, 5},  {537, 537, 38}, {538, 575, 53}, {576, 576, 56}, {577, 577, 53},
    {578, 578, 30}, {579, 579, 53}, {580, 580, 34}, {581, 581, 53}, {582, 582, 30}, {583, 583, 53},
    {584, 585, 56}, {586, 586, 19}, {587, 588, 53}, {589, 589, 48}, {590, 590, 34}, {591, 611, 53},
};

// A number paired with a species name. What index means depends on the list: in named_rows it is
// the row in mons, in QuotedDifficulties the expected difficulty, and in SoundsOfTheSampleSpecies
// the expected sound number.
struct named_row {
    int index;
    const char *name;
};
// Position carries meaning here: entry i has to describe row i of mons. A species added in the
// middle of the table needs its line at the same place in this list.
const named_row named_rows[] = {
    {PM_GIANT_ANT, "giant ant"},
    {PM_GIANT_TICK, "giant tick"},
    {PM_KILLER_BEE, "killer bee"},
    {PM_GIANT_FLEA, "giant flea"},
    {PM_SOLDIER_ANT, "soldier ant"},
    {PM_FIRE_ANT, "fire ant"},
    {PM_SNOW_ANT, "snow ant"},
    {PM_GIANT_BEETLE, "giant beetle"},
    {PM_GIANT_LOUSE, "giant louse"},
    {PM_TSETSE_FLY, "tsetse fly"},
    {PM_MIGO_DRONE, "migo drone"},
    {PM_QUEEN_BEE, "queen bee"},
    {PM_YELLOW_JACKET, "yellow jacket"},
    {PM_BLACK_WASP, "black wasp"},
    {PM_MIGO_WARRIOR, "migo warrior"},
    {PM_GIANT_WASP, "giant wasp"},
    {PM_SPITTING_BEETLE, "spitting beetle"},
    {PM_MIGO_QUEEN, "migo queen"},
    {PM_ASSASSIN_BUG, "assassin bug"},
    {PM_KILLER_BEETLE, "killer beetle"},
    {PM_ACID_BLOB, "acid blob"},
    {PM_QUIVERING_BLOB, "quivering blob"},
    {PM_GELATINOUS_CUBE, "gelatinous cube"},
    {PM_JIGGLING_BLOB, "jiggling blob"},
    {PM_LAVA_BLOB, "lava blob"},
    {PM_STATIC_BLOB, "static blob"},
    {PM_BURBLING_BLOB, "burbling blob"},
    {PM_CHICKEN, "chicken"},
    {PM_COCKATOO, "cockatoo"},
    {PM_CHICKATRICE, "chickatrice"},
    {PM_COCKATRICE, "cockatrice"},
    {PM_PYROLISK, "pyrolisk"},
    {PM_PARROT, "parrot"},
    {PM_JACKAL, "jackal"},
    {PM_FOX, "fox"},
    {PM_COYOTE, "coyote"},
    {PM_WEREJACKAL_ANIMAL, "werejackal"},
    {PM_LITTLE_DOG, "little dog"},
    {PM_DOG, "dog"},
    {PM_LARGE_DOG, "large dog"},
    {PM_PIT_BULL, "pit bull"},
    {PM_DINGO_PUPPY, "dingo puppy"},
    {PM_DINGO, "dingo"},
    {PM_LARGE_DINGO, "large dingo"},
    {PM_WOLF, "wolf"},
    {PM_DEATH_DOG, "death dog"},
    {PM_RABID_WOLF, "rabid wolf"},
    {PM_WEREWOLF_ANIMAL, "werewolf"},
    {PM_WARG, "warg"},
    {PM_WINTER_WOLF_CUB, "winter wolf cub"},
    {PM_WINTER_WOLF, "winter wolf"},
    {PM_HELL_HOUND_PUP, "hell hound pup"},
    {PM_WOLVERINE, "wolverine"},
    {PM_SHADOW_WOLF, "shadow wolf"},
    {PM_MIST_WOLF, "mist wolf"},
    {PM_HELL_HOUND, "hell hound"},
    {PM_CERBERUS, "Cerberus"},
    {PM_GAS_SPORE, "gas spore"},
    {PM_FLOATING_EYE, "floating eye"},
    {PM_GLOWING_EYE, "glowing eye"},
    {PM_FREEZING_SPHERE, "freezing sphere"},
    {PM_FLAMING_SPHERE, "flaming sphere"},
    {PM_SHOCKING_SPHERE, "shocking sphere"},
    {PM_BLOODSHOT_EYE, "bloodshot eye"},
    {PM_BLINKING_EYE, "blinking eye"},
    {PM_KITTEN, "kitten"},
    {PM_HOUSECAT, "housecat"},
    {PM_JAGUAR, "jaguar"},
    {PM_LYNX, "lynx"},
    {PM_PANTHER, "panther"},
    {PM_WEREPANTHER_ANIMAL, "werepanther"},
    {PM_LARGE_CAT, "large cat"},
    {PM_KAMADAN, "kamadan"},
    {PM_DISPLACER_BEAST, "displacer beast"},
    {PM_CATERWAUL, "caterwaul"},
    {PM_TIGER, "tiger"},
    {PM_WERETIGER_ANIMAL, "weretiger"},
    {PM_SABRE_TOOTHED_CAT, "sabre-toothed cat"},
    {PM_HELLCAT, "hellcat"},
    {PM_GREMLIN, "gremlin"},
    {PM_GARGOYLE, "gargoyle"},
    {PM_WINGED_GARGOYLE, "winged gargoyle"},
    {PM_STATUE_GARGOYLE, "statue gargoyle"},
    {PM_HOBBIT, "hobbit"},
    {PM_DWARF, "dwarf"},
    {PM_DWARF_THIEF, "dwarf thief"},
    {PM_BUGBEAR, "bugbear"},
    {PM_DWARF_LORD, "dwarf lord"},
    {PM_DWARF_KING, "dwarf king"},
    {PM_DUERGAR, "duergar"},
    {PM_DEEP_ONE, "deep one"},
    {PM_MIND_FLAYER, "mind flayer"},
    {PM_MASTER_MIND_FLAYER, "master mind flayer"},
    {PM_DEEPER_ONE, "deeper one"},
    {PM_DEEPEST_ONE, "deepest one"},
    {PM_MANES, "manes"},
    {PM_HOMUNCULUS, "homunculus"},
    {PM_DRETCH, "dretch"},
    {PM_IMP, "imp"},
    {PM_LEMURE, "lemure"},
    {PM_QUASIT, "quasit"},
    {PM_RUTTERKIN, "rutterkin"},
    {PM_TENGU, "tengu"},
    {PM_NUPPERIBO, "nupperibo"},
    {PM_BLOOD_IMP, "blood imp"},
    {PM_BLUE_JELLY, "blue jelly"},
    {PM_SPOTTED_JELLY, "spotted jelly"},
    {PM_CLEAR_JELLY, "clear jelly"},
    {PM_OCHRE_JELLY, "ochre jelly"},
    {PM_YELLOW_JELLY, "yellow jelly"},
    {PM_ORANGE_JELLY, "orange jelly"},
    {PM_RANCID_JELLY, "rancid jelly"},
    {PM_KOBOLD, "kobold"},
    {PM_LARGE_KOBOLD, "large kobold"},
    {PM_KOBOLD_LORD, "kobold lord"},
    {PM_KOBOLD_SHAMAN, "kobold shaman"},
    {PM_SWAMP_KOBOLD, "swamp kobold"},
    {PM_ROCK_KOBOLD, "rock kobold"},
    {PM_KOBOLD_WARRIOR, "kobold warrior"},
    {PM_KROO_THE_KOBOLD_KING, "Kroo the Kobold King"},
    {PM_LEPRECHAUN, "leprechaun"},
    {PM_LEPRECHAUN_WIZARD, "leprechaun wizard"},
    {PM_SMALL_MIMIC, "small mimic"},
    {PM_LARGE_MIMIC, "large mimic"},
    {PM_GIANT_MIMIC, "giant mimic"},
    {PM_WOOD_NYMPH, "wood nymph"},
    {PM_WATER_NYMPH, "water nymph"},
    {PM_MOUNTAIN_NYMPH, "mountain nymph"},
    {PM_PIXIE, "pixie"},
    {PM_BROWNIE, "brownie"},
    {PM_QUICKLING, "quickling"},
    {PM_APHRODITE, "Aphrodite"},
    {PM_GOBLIN, "goblin"},
    {PM_HOBGOBLIN, "hobgoblin"},
    {PM_ORC, "orc"},
    {PM_HILL_ORC, "hill orc"},
    {PM_MORDOR_ORC, "Mordor orc"},
    {PM_URUK_HAI, "Uruk-hai"},
    {PM_ORC_SHAMAN, "orc shaman"},
    {PM_ORC_CAPTAIN, "orc-captain"},
    {PM_WAR_ORC, "war orc"},
    {PM_GREAT_ORC, "great orc"},
    {PM_GRUND_THE_ORC_KING, "Grund the Orc King"},
    {PM_SNOW_ORC, "snow orc"},
    {PM_DEMON_ORC, "demon orc"},
    {PM_ROCK_PIERCER, "rock piercer"},
    {PM_IRON_PIERCER, "iron piercer"},
    {PM_GLASS_PIERCER, "glass piercer"},
    {PM_LAMB, "lamb"},
    {PM_ROTHE, "rothe"},
    {PM_GIANT_BADGER, "giant badger"},
    {PM_SCRAMPER, "scramper"},
    {PM_SHEEP, "sheep"},
    {PM_GOAT, "goat"},
    {PM_SQUEALER, "squealer"},
    {PM_MUMAK, "mumak"},
    {PM_LEOCROTTA, "leocrotta"},
    {PM_COW, "cow"},
    {PM_MANGLER, "mangler"},
    {PM_WUMPUS, "wumpus"},
    {PM_BULL, "bull"},
    {PM_TITANOTHERE, "titanothere"},
    {PM_BALUCHITHERIUM, "baluchitherium"},
    {PM_MASTODON, "mastodon"},
    {PM_JUMBO_THE_ELEPHANT, "Jumbo the Elephant"},
    {PM_JUGGERNAUT, "juggernaut"},
    {PM_CATOBLEPAS, "catoblepas"},
    {PM_SEWER_RAT, "sewer rat"},
    {PM_RABBIT, "rabbit"},
    {PM_BLACK_RAT, "black rat"},
    {PM_GIANT_RAT, "giant rat"},
    {PM_RABID_RAT, "rabid rat"},
    {PM_RABID_RABBIT, "rabid rabbit"},
    {PM_PACK_RAT, "pack rat"},
    {PM_WERERAT_ANIMAL, "wererat"},
    {PM_ROCK_MOLE, "rock mole"},
    {PM_WOODCHUCK, "woodchuck"},
    {PM_HELLRAT, "hellrat"},
    {PM_RAT_KING, "the Rat King"},
    {PM_CAVE_SPIDER, "cave spider"},
    {PM_CENTIPEDE, "centipede"},
    {PM_RECLUSE_SPIDER, "recluse spider"},
    {PM_GIANT_SPIDER, "giant spider"},
    {PM_BARKING_SPIDER, "barking spider"},
    {PM_SCORPION, "scorpion"},
    {PM_CARRION_CRAWLER, "carrion crawler"},
    {PM_NICKELPEDE, "nickelpede"},
    {PM_GIANT_SCORPION, "giant scorpion"},
    {PM_GIRTAB, "Girtab"},
    {PM_SHELOB, "Shelob"},
    {PM_PHASE_SPIDER, "phase spider"},
    {PM_WERESPIDER_ANIMAL, "werespider"},
    {PM_LURKER_ABOVE, "lurker above"},
    {PM_TRAPPER, "trapper"},
    {PM_WHITE_UNICORN, "white unicorn"},
    {PM_GRAY_UNICORN, "gray unicorn"},
    {PM_BLACK_UNICORN, "black unicorn"},
    {PM_PONY, "pony"},
    {PM_HORSE, "horse"},
    {PM_WARHORSE, "warhorse"},
    {PM_PEGASUS, "Pegasus"},
    {PM_FOG_CLOUD, "fog cloud"},
    {PM_DUST_VORTEX, "dust vortex"},
    {PM_ICE_VORTEX, "ice vortex"},
    {PM_ENERGY_VORTEX, "energy vortex"},
    {PM_STEAM_VORTEX, "steam vortex"},
    {PM_FIRE_VORTEX, "fire vortex"},
    {PM_LARVA, "larva"},
    {PM_MAGGOT, "maggot"},
    {PM_DUNG_WORM, "dung worm"},
    {PM_ACID_WORM, "acid worm"},
    {PM_BLOODWORM, "bloodworm"},
    {PM_TUNNEL_WORM, "tunnel worm"},
    {PM_BABY_LONG_WORM, "baby long worm"},
    {PM_BABY_PURPLE_WORM, "baby purple worm"},
    {PM_LONG_WORM, "long worm"},
    {PM_PURPLE_WORM, "purple worm"},
    {PM_ROT_WORM, "rot worm"},
    {PM_GRID_BUG, "grid bug"},
    {PM_SPARK_BUG, "spark bug"},
    {PM_ARC_BUG, "arc bug"},
    {PM_LIGHTNING_BUG, "lightning bug"},
    {PM_XAN, "xan"},
    {PM_YELLOW_LIGHT, "yellow light"},
    {PM_BLACK_LIGHT, "black light"},
    {PM_ECHIDNA, "echidna"},
    {PM_PLATYPUS, "platypus"},
    {PM_KOALA, "koala"},
    {PM_WOMBAT, "wombat"},
    {PM_TASMANIAN_DEVIL, "Tasmanian devil"},
    {PM_WALLABY, "wallaby"},
    {PM_WALLAROO, "wallaroo"},
    {PM_KANGAROO, "kangaroo"},
    {PM_COUATL, "couatl"},
    {PM_ALEAX, "Aleax"},
    {PM_MOVANIC_DEVA, "movanic deva"},
    {PM_MONADIC_DEVA, "monadic deva"},
    {PM_ASTRAL_DEVA, "astral deva"},
    {PM_ANGEL, "Angel"},
    {PM_KI_RIN, "ki-rin"},
    {PM_ARCHON, "Archon"},
    {PM_PLANETAR, "Planetar"},
    {PM_SOLAR, "Solar"},
    {PM_BAT, "bat"},
    {PM_GIANT_BAT, "giant bat"},
    {PM_RHUMBAT, "rhumbat"},
    {PM_ATHOL, "athol"},
    {PM_RAVEN, "raven"},
    {PM_VAMPIRE_BAT, "vampire bat"},
    {PM_HELLBAT, "hellbat"},
    {PM_MONGBAT, "mongbat"},
    {PM_MOBAT, "mobat"},
    {PM_HARPY, "harpy"},
    {PM_BYAKHEE, "byakhee"},
    {PM_NIGHTGAUNT, "nightgaunt"},
    {PM_PLAINS_CENTAUR, "plains centaur"},
    {PM_FOREST_CENTAUR, "forest centaur"},
    {PM_MOUNTAIN_CENTAUR, "mountain centaur"},
    {PM_BABY_GRAY_DRAGON, "baby gray dragon"},
    {PM_BABY_SILVER_DRAGON, "baby silver dragon"},
    {PM_BABY_SHIMMERING_DRAGON, "baby shimmering dragon"},
    {PM_BABY_DEEP_DRAGON, "baby deep dragon"},
    {PM_BABY_RED_DRAGON, "baby red dragon"},
    {PM_BABY_WHITE_DRAGON, "baby white dragon"},
    {PM_BABY_ORANGE_DRAGON, "baby orange dragon"},
    {PM_BABY_BLACK_DRAGON, "baby black dragon"},
    {PM_BABY_BLUE_DRAGON, "baby blue dragon"},
    {PM_BABY_GREEN_DRAGON, "baby green dragon"},
    {PM_BABY_YELLOW_DRAGON, "baby yellow dragon"},
    {PM_GRAY_DRAGON, "gray dragon"},
    {PM_SILVER_DRAGON, "silver dragon"},
    {PM_SHIMMERING_DRAGON, "shimmering dragon"},
    {PM_DEEP_DRAGON, "deep dragon"},
    {PM_RED_DRAGON, "red dragon"},
    {PM_WHITE_DRAGON, "white dragon"},
    {PM_ORANGE_DRAGON, "orange dragon"},
    {PM_BLACK_DRAGON, "black dragon"},
    {PM_BLUE_DRAGON, "blue dragon"},
    {PM_GREEN_DRAGON, "green dragon"},
    {PM_YELLOW_DRAGON, "yellow dragon"},
    {PM_WYVERN, "wyvern"},
    {PM_HYDRA, "hydra"},
    {PM_STALKER, "stalker"},
    {PM_AIR_ELEMENTAL, "air elemental"},
    {PM_FIRE_ELEMENTAL, "fire elemental"},
    {PM_EARTH_ELEMENTAL, "earth elemental"},
    {PM_WATER_ELEMENTAL, "water elemental"},
    {PM_LICHEN, "lichen"},
    {PM_BROWN_MOLD, "brown mold"},
    {PM_YELLOW_MOLD, "yellow mold"},
    {PM_GREEN_MOLD, "green mold"},
    {PM_RED_MOLD, "red mold"},
    {PM_SHRIEKER, "shrieker"},
    {PM_VIOLET_FUNGUS, "violet fungus"},
    {PM_DISGUSTING_MOLD, "disgusting mold"},
    {PM_BLACK_MOLD, "black mold"},
    {PM_GNOME, "gnome"},
    {PM_GNOME_THIEF, "gnome thief"},
    {PM_GNOME_LORD, "gnome lord"},
    {PM_GNOMISH_WIZARD, "gnomish wizard"},
    {PM_DEEP_GNOME, "deep gnome"},
    {PM_GNOME_WARRIOR, "gnome warrior"},
    {PM_RUGGO_THE_GNOME_KING, "Ruggo the Gnome King"},
    {PM_GNOME_KING, "gnome king"},
    {PM_GNOLL, "gnoll"},
    {PM_GNOLL_WARRIOR, "gnoll warrior"},
    {PM_GNOLL_CHIEFTAIN, "gnoll chieftain"},
    {PM_GNOLL_SHAMAN, "gnoll shaman"},
    {PM_GIANT, "giant"},
    {PM_STONE_GIANT, "stone giant"},
    {PM_HILL_GIANT, "hill giant"},
    {PM_FIRE_GIANT, "fire giant"},
    {PM_FROST_GIANT, "frost giant"},
    {PM_ETTIN, "ettin"},
    {PM_TITAN, "titan"},
    {PM_STORM_GIANT, "storm giant"},
    {PM_MINOTAUR, "minotaur"},
    {PM_LARGEST_GIANT, "the Largest Giant"},
    {PM_FATHER_DAGON, "Father Dagon"},
    {PM_MOTHER_HYDRA, "Mother Hydra"},
    {PM_JABBERWOCK, "jabberwock"},
    {PM_VORPAL_JABBERWOCK, "vorpal jabberwock"},
    {PM_KEYSTONE_KOP, "Keystone Kop"},
    {PM_KOP_SERGEANT, "Kop Sergeant"},
    {PM_KOP_LIEUTENANT, "Kop Lieutenant"},
    {PM_KOP_KAPTAIN, "Kop Kaptain"},
    {PM_LICH, "lich"},
    {PM_DEMILICH, "demilich"},
    {PM_MASTER_LICH, "master lich"},
    {PM_ARCH_LICH, "arch-lich"},
    {PM_KOBOLD_MUMMY, "kobold mummy"},
    {PM_GNOME_MUMMY, "gnome mummy"},
    {PM_ORC_MUMMY, "orc mummy"},
    {PM_DWARF_MUMMY, "dwarf mummy"},
    {PM_ELF_MUMMY, "elf mummy"},
    {PM_HUMAN_MUMMY, "human mummy"},
    {PM_ETTIN_MUMMY, "ettin mummy"},
    {PM_GIANT_MUMMY, "giant mummy"},
    {PM_TROLL_MUMMY, "troll mummy"},
    {PM_RED_NAGA_HATCHLING, "red naga hatchling"},
    {PM_BLACK_NAGA_HATCHLING, "black naga hatchling"},
    {PM_GOLDEN_NAGA_HATCHLING, "golden naga hatchling"},
    {PM_GUARDIAN_NAGA_HATCHLING, "guardian naga hatchling"},
    {PM_RED_NAGA, "red naga"},
    {PM_BLACK_NAGA, "black naga"},
    {PM_GOLDEN_NAGA, "golden naga"},
    {PM_GUARDIAN_NAGA, "guardian naga"},
    {PM_OGRE, "ogre"},
    {PM_OGRE_LORD, "ogre lord"},
    {PM_OGRE_MAGE, "ogre mage"},
    {PM_OGRE_KING, "ogre king"},
    {PM_SHADOW_OGRE, "shadow ogre"},
    {PM_GRAY_OOZE, "gray ooze"},
    {PM_BROWN_PUDDING, "brown pudding"},
    {PM_MOLDY_PUDDING, "moldy pudding"},
    {PM_BLACK_PUDDING, "black pudding"},
    {PM_GREEN_SLIME, "green slime"},
    {PM_SHOGGOTH, "shoggoth"},
    {PM_GIANT_SHOGGOTH, "giant shoggoth"},
    {PM_QUANTUM_MECHANIC, "quantum mechanic"},
    {PM_GENETIC_ENGINEER, "genetic engineer"},
    {PM_DOCTOR_FRANKENSTEIN, "Doctor Frankenstein"},
    {PM_RUST_MONSTER, "rust monster"},
    {PM_DISENCHANTER, "disenchanter"},
    {PM_GARTER_SNAKE, "garter snake"},
    {PM_SNAKE, "snake"},
    {PM_WATER_MOCCASIN, "water moccasin"},
    {PM_PIT_VIPER, "pit viper"},
    {PM_PYTHON, "python"},
    {PM_COBRA, "cobra"},
    {PM_KING_COBRA, "king cobra"},
    {PM_WERESNAKE_ANIMAL, "weresnake"},
    {PM_ASPHYNX, "asphynx"},
    {PM_TROLL, "troll"},
    {PM_ICE_TROLL, "ice troll"},
    {PM_ROCK_TROLL, "rock troll"},
    {PM_TWO_HEADED_TROLL, "two-headed troll"},
    {PM_WATER_TROLL, "water troll"},
    {PM_OLOG_HAI, "Olog-hai"},
    {PM_BLACK_TROLL, "black troll"},
    {PM_UMBER_HULK, "umber hulk"},
    {PM_WATER_HULK, "water hulk"},
    {PM_VAMPIRE, "vampire"},
    {PM_VAMPIRE_LORD, "vampire lord"},
    {PM_FIRE_VAMPIRE, "fire vampire"},
    {PM_STAR_VAMPIRE, "star vampire"},
    {PM_VAMPIRE_MAGE, "vampire mage"},
    {PM_ZIRVAK_THE_IMPALER, "Zirvak the Impaler"},
    {PM_BARROW_WIGHT, "barrow wight"},
    {PM_WIGHT, "wight"},
    {PM_WRAITH, "wraith"},
    {PM_NAZGUL, "Nazgul"},
    {PM_XORN, "xorn"},
    {PM_MONKEY, "monkey"},
    {PM_APE, "ape"},
    {PM_OWLBEAR, "owlbear"},
    {PM_YETI, "yeti"},
    {PM_CARNIVOROUS_APE, "carnivorous ape"},
    {PM_SASQUATCH, "sasquatch"},
    {PM_ZRUTY, "zruty"},
    {PM_KOBOLD_ZOMBIE, "kobold zombie"},
    {PM_GNOME_ZOMBIE, "gnome zombie"},
    {PM_ORC_ZOMBIE, "orc zombie"},
    {PM_DWARF_ZOMBIE, "dwarf zombie"},
    {PM_ELF_ZOMBIE, "elf zombie"},
    {PM_HUMAN_ZOMBIE, "human zombie"},
    {PM_GHOUL, "ghoul"},
    {PM_GHOUL_MAGE, "ghoul mage"},
    {PM_ETTIN_ZOMBIE, "ettin zombie"},
    {PM_GHAST, "ghast"},
    {PM_GIANT_ZOMBIE, "giant zombie"},
    {PM_SKELETON, "skeleton"},
    {PM_GHOUL_QUEEN, "ghoul queen"},
    {PM_GUG, "gug"},
    {PM_STRAW_GOLEM, "straw golem"},
    {PM_PAPER_GOLEM, "paper golem"},
    {PM_WAX_GOLEM, "wax golem"},
    {PM_PLASTIC_GOLEM, "plastic golem"},
    {PM_ROPE_GOLEM, "rope golem"},
    {PM_GOLD_GOLEM, "gold golem"},
    {PM_LEATHER_GOLEM, "leather golem"},
    {PM_WOOD_GOLEM, "wood golem"},
    {PM_FLESH_GOLEM, "flesh golem"},
    {PM_CLAY_GOLEM, "clay golem"},
    {PM_STONE_GOLEM, "stone golem"},
    {PM_GLASS_GOLEM, "glass golem"},
    {PM_IRON_GOLEM, "iron golem"},
    {PM_FRANKENSTEINS_MONSTER, "Frankenstein's Monster"},
    {PM_RUBY_GOLEM, "ruby golem"},
    {PM_DIAMOND_GOLEM, "diamond golem"},
    {PM_SAPPHIRE_GOLEM, "sapphire golem"},
    {PM_STEEL_GOLEM, "steel golem"},
    {PM_CRYSTAL_GOLEM, "crystal golem"},
    {PM_HUMAN, "human"},
    {PM_WERERAT, "wererat"},
    {PM_WEREJACKAL, "werejackal"},
    {PM_WEREWOLF, "werewolf"},
    {PM_WEREPANTHER, "werepanther"},
    {PM_WERETIGER, "weretiger"},
    {PM_WERESNAKE, "weresnake"},
    {PM_WERESPIDER, "werespider"},
    {PM_GIBBERLING, "gibberling"},
    {PM_GRIMLOCK, "grimlock"},
    {PM_ELF, "elf"},
    {PM_WOODLAND_ELF, "Woodland-elf"},
    {PM_GREEN_ELF, "Green-elf"},
    {PM_GREY_ELF, "Grey-elf"},
    {PM_HIGH_ELF, "High-elf"},
    {PM_ELF_LORD, "elf-lord"},
    {PM_DROW, "drow"},
    {PM_ELVENKING, "Elvenking"},
    {PM_DOPPELGANGER, "doppelganger"},
    {PM_MUGGER, "mugger"},
    {PM_NURSE, "nurse"},
    {PM_GYPSY, "gypsy"},
    {PM_SHOPKEEPER, "shopkeeper"},
    {PM_BLACK_MARKETEER, "black marketeer"},
    {PM_GUARD, "guard"},
    {PM_PRISONER, "prisoner"},
    {PM_ORACLE, "Oracle"},
    {PM_ALIGNED_PRIEST, "aligned priest"},
    {PM_HIGH_PRIEST, "high priest"},
    {PM_SOLDIER, "soldier"},
    {PM_SERGEANT, "sergeant"},
    {PM_LIEUTENANT, "lieutenant"},
    {PM_CAPTAIN, "captain"},
    {PM_WATCHMAN, "watchman"},
    {PM_WATCH_CAPTAIN, "watch captain"},
    {PM_MEDUSA, "Medusa"},
    {PM_WIZARD_OF_YENDOR, "Wizard of Yendor"},
    {PM_TALVORIS, "Talvoris"},
    {PM_SHADOW, "shadow"},
    {PM_GHOST, "ghost"},
    {PM_SHADE, "shade"},
    {PM_WATER_DEMON, "water demon"},
    {PM_HORNED_DEVIL, "horned devil"},
    {PM_SPINED_DEVIL, "spined devil"},
    {PM_BEARDED_DEVIL, "bearded devil"},
    {PM_SUCCUBUS, "succubus"},
    {PM_INCUBUS, "incubus"},
    {PM_ERINYS, "erinys"},
    {PM_BARBED_DEVIL, "barbed devil"},
    {PM_MARILITH, "marilith"},
    {PM_BAR_LGURA, "bar-lgura"},
    {PM_CHASME, "chasme"},
    {PM_VROCK, "vrock"},
    {PM_BABAU, "babau"},
    {PM_HEZROU, "hezrou"},
    {PM_BONE_DEVIL, "bone devil"},
    {PM_ICE_DEVIL, "ice devil"},
    {PM_NALFESHNEE, "nalfeshnee"},
    {PM_NABASSU, "nabassu"},
    {PM_PIT_FIEND, "pit fiend"},
    {PM_BALROG, "balrog"},
    {PM_JUIBLEX, "Juiblex"},
    {PM_YEENOGHU, "Yeenoghu"},
    {PM_ORCUS, "Orcus"},
    {PM_GERYON, "Geryon"},
    {PM_DISPATER, "Dispater"},
    {PM_BAALZEBUB, "Baalzebub"},
    {PM_ASMODEUS, "Asmodeus"},
    {PM_DEMOGORGON, "Demogorgon"},
    {PM_CTHULHU, "Cthulhu"},
    {PM_DEATH, "Death"},
    {PM_PESTILENCE, "Pestilence"},
    {PM_FAMINE, "Famine"},
    {PM_MAIL_DAEMON, "mail daemon"},
    {PM_DJINNI, "djinni"},
    {PM_SANDESTIN, "sandestin"},
    {PM_JELLYFISH, "jellyfish"},
    {PM_PIRANHA, "piranha"},
    {PM_GIANT_EEL, "giant eel"},
    {PM_SHARK, "shark"},
    {PM_GIANT_CRAB, "giant crab"},
    {PM_ELECTRIC_EEL, "electric eel"},
    {PM_KRAKEN, "kraken"},
    {PM_NEWT, "newt"},
    {PM_GECKO, "gecko"},
    {PM_IGUANA, "iguana"},
    {PM_BABY_CROCODILE, "baby crocodile"},
    {PM_LIZARD, "lizard"},
    {PM_GILA_MONSTER, "gila monster"},
    {PM_CHAMELEON, "chameleon"},
    {PM_CROCODILE, "crocodile"},
    {PM_SALAMANDER, "salamander"},
    {PM_RHAUMBUSUN, "rhaumbusun"},
    {PM_BASILISK, "basilisk"},
    {PM_KOMODO_DRAGON, "komodo dragon"},
    {PM_BAD_EGG, "bad egg"},
    {PM_KILLER_TRIPE_RATION, "killer tripe ration"},
    {PM_KILLER_FOOD_RATION, "killer food ration"},
    {PM_PILE_OF_KILLER_COINS, "pile of killer coins"},
    {PM_LARGE_PILE_OF_KILLER_COINS, "large pile of killer coins"},
    {PM_HUGE_PILE_OF_KILLER_COINS, "huge pile of killer coins"},
    {PM_LONG_WORM_TAIL, "long worm tail"},
    {PM_NIGHTMARE, "Nightmare"},
    {PM_BEHOLDER, "Beholder"},
    {PM_VECNA, "Vecna"},
    {PM_ARCHEOLOGIST, "archeologist"},
    {PM_BARBARIAN, "barbarian"},
    {PM_CAVEMAN, "caveman"},
    {PM_CAVEWOMAN, "cavewoman"},
    {PM_FLAME_MAGE, "flame mage"},
    {PM_HEALER, "healer"},
    {PM_ICE_MAGE, "ice mage"},
    {PM_KNIGHT, "knight"},
    {PM_MONK, "monk"},
    {PM_NECROMANCER, "necromancer"},
    {PM_PRIEST, "priest"},
    {PM_PRIESTESS, "priestess"},
    {PM_RANGER, "ranger"},
    {PM_ROGUE, "rogue"},
    {PM_SAMURAI, "samurai"},
    {PM_TOURIST, "tourist"},
    {PM_UNDEAD_SLAYER, "undead slayer"},
    {PM_VALKYRIE, "valkyrie"},
    {PM_YEOMAN, "yeoman"},
    {PM_WIZARD, "wizard"},
    {PM_LORD_DURNAVEL, "Lord Durnavel"},
    {PM_PELIAS, "Pelias"},
    {PM_SHAMAN_KARNOV, "Shaman Karnov"},
    {PM_HIGH_FLAME_MAGE, "High Flame Mage"},
    {PM_KALIMEDES, "Kalimedes"},
    {PM_HIGH_ICE_MAGE, "High Ice Mage"},
    {PM_KING_ARTHUR, "King Arthur"},
    {PM_GRAND_MASTER, "Grand Master"},
    {PM_DARK_LORD, "Dark Lord"},
    {PM_ARCH_PRIEST, "Arch Priest"},
    {PM_ORION, "Orion"},
    {PM_MASTER_OF_THIEVES, "Master of Thieves"},
    {PM_LORD_SATO, "Lord Sato"},
    {PM_TWOFLOWER, "Twoflower"},
    {PM_VAN_HELSING, "Van Helsing"},
    {PM_NORN, "Norn"},
    {PM_NEFERET_THE_GREEN, "Neferet the Green"},
    {PM_CHIEF_YEOMAN_WARDER, "Chief Yeoman Warder"},
    {PM_MINION_OF_HUHETOTL, "Minion of Huhetotl"},
    {PM_THOTH_AMON, "Thoth Amon"},
    {PM_CHROMATIC_DRAGON, "Chromatic Dragon"},
    {PM_WATER_MAGE, "Water Mage"},
    {PM_CYCLOPS, "Cyclops"},
    {PM_EARTH_MAGE, "Earth Mage"},
    {PM_IXOTH, "Ixoth"},
    {PM_MASTER_KAEN, "Master Kaen"},
    {PM_MAUGNESHAAGAR, "Maugneshaagar"},
    {PM_NALZOK, "Nalzok"},
    {PM_SCORPIUS, "Scorpius"},
    {PM_MASTER_ASSASSIN, "Master Assassin"},
    {PM_TSUKIKAGE_RYOMARU, "Tsukikage Ryomaru"},
    {PM_COUNT_DRACULA, "Count Dracula"},
    {PM_LORD_SURTUR, "Lord Surtur"},
    {PM_DARK_ONE, "Dark One"},
    {PM_COLONEL_VEXLEY, "Colonel Vexley"},
    {PM_STUDENT, "student"},
    {PM_CHIEFTAIN, "chieftain"},
    {PM_NEANDERTHAL, "neanderthal"},
    {PM_IGNITER, "igniter"},
    {PM_FROSTER, "froster"},
    {PM_ATTENDANT, "attendant"},
    {PM_PAGE, "page"},
    {PM_ABBOT, "abbot"},
    {PM_EMBALMER, "embalmer"},
    {PM_ACOLYTE, "acolyte"},
    {PM_HUNTER, "hunter"},
    {PM_THUG, "thug"},
    {PM_NINJA, "ninja"},
    {PM_ROSHI, "roshi"},
    {PM_GUIDE, "guide"},
    {PM_EXTERMINATOR, "exterminator"},
    {PM_WARRIOR, "warrior"},
    {PM_APPRENTICE, "apprentice"},
    {PM_YEOMAN_WARDER, "Yeoman Warder"},
};
// The tests walk this list with NUM_SPECIES as the bound, so a list that is too short would be
// read past its end. A species added to the table without a name here stops the build instead.
static_assert(sizeof(named_rows) / sizeof(named_rows[0]) == NUM_SPECIES);

// Gives the matching row numbers in rising order, which is why callers can compare the result with
// a list written in table order. The end row is not offered to pred. As pred is a plain function
// pointer, a lambda passed here cannot capture anything.
std::vector<int> rows_where(bool (*pred)(const species &)) {
    std::vector<int> out;
    for (int i = 0; i < NUM_SPECIES; ++i) {
        if (pred(mons[i])) {
            out.push_back(i);
        }
    }
    return out;
}

// FNV-1a over every field of every row (the end row too), little-endian, names with their
// terminating zero: padding between fields plays no part.
class table_digest {
public:
    // The byte is mixed in before the multiplication; that order is what makes it FNV-1a and not
    // FNV-1. The product wraps at 64 bits, which is well defined for an unsigned type. State
    // carries over between calls, so the result depends on the order in which bytes arrive.
    void bytes(const void *p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h_ = (h_ ^ static_cast<const unsigned char *>(p)[i]) * 0x100000001b3ULL;
        }
    }
    // Feeds a value as sizeof(T) bytes. T is deduced from the member, so widening a field from one
    // byte to two changes the digest even when no value in the table changes.
    template <typename T> void field(T v) {
        // The step through the unsigned type of the same width keeps a negative value from being
        // extended with ones: an 8-bit -5 becomes 0xfb and not 0xfffffffffffffffb.
        auto u = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(v));
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Shifting picks the lowest byte first whatever the byte order of the machine, so the
            // pinned digest is the same on little-endian and big-endian hosts. 0x8a4 held in 16
            // bits goes in as 0xa4, then 0x08.
            unsigned char b = static_cast<unsigned char>(u >> (8 * i));
            bytes(&b, 1);
        }
    }
    // Reading the value neither ends nor resets the digest, so more bytes can be added afterwards.
    std::uint64_t value() const {
        return h_;
    }

private:
    // The starting value that the 64-bit FNV-1a scheme prescribes. Another start would give other
    // digests for the same table.
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// The sequence of field calls is part of the digest. Reordering them, leaving one out or adding
// one for a new member changes the result although the table is the same, and the pinned number
// then has to be taken anew.
std::uint64_t species_table_digest() {
    table_digest d;
    for (int i = 0; i <= NUM_SPECIES; ++i) {
        const species &s = mons[i];
        if (s.mname) {
            // The zero at the end of the name is hashed as well, so that a letter moved from the
            // end of a name into the next field cannot go unnoticed.
            d.bytes(s.mname, std::strlen(s.mname) + 1);
        } else {
            // A row without a name feeds one marker byte. An empty name would feed a single zero
            // byte, so the two cases stay apart. The end row takes this branch.
            d.field<std::uint8_t>(0xff);
        }
        d.field(s.mlet);
        d.field(s.mlevel);
        d.field(s.mmove);
        d.field(s.ac);
        d.field(s.mr);
        d.field(s.alignment);
        d.field(s.geno);
        // Attacks go in member by member and slot by slot, unused slots included, so moving an
        // attack to another slot changes the digest too.
        for (const attack_entry &a : s.mattk) {
            d.field(a.kind);
            d.field(a.damage);
            d.field(a.dice);
            d.field(a.sides);
        }
        d.field(s.cwt);
        d.field(s.cnutrit);
        d.field(s.extension_length);
        d.field(s.sound);
        d.field(s.msize);
        d.field(s.mresists);
        d.field(s.mconveys);
        d.field(s.flags1);
        d.field(s.flags2);
        d.field(s.flags3);
        d.field(s.mcolor);
    }
    return d.value();
}

// Every breath of the table comes out as a ray of one of the eight elements (or of a random one)
// but the two that no ray carries: the shimmering dragon's, which stuns, and the deep dragon's,
// which drains levels. Those two are held.
TEST(SpeciesTable, EveryBreathIsARayButTheTwoThatAreHeld) {
    // Names are collected as a set, so a species that held back two such breaths would still
    // appear once.
    std::set<std::string> held;
    for (int i = 0; i < NUM_SPECIES; i++) {
        for (const attack_entry &a : mons[i].mattk) {
            if (a.kind != ATTACK_BREATH) {
                continue;
            }
            SCOPED_TRACE(mons[i].mname);
            if (a.damage == DAMAGE_RANDOM_BREATH || breath_has_ray(a.damage)) {
                // The comparison is of addresses: ray_breath has to return this very entry inside
                // mons, not an equal copy and not another slot of the same species.
                EXPECT_EQ(ray_breath(&mons[i]), &a);
            } else {
                held.insert(mons[i].mname);
                EXPECT_TRUE(a.damage == DAMAGE_STUN || a.damage == DAMAGE_LEVEL_DRAIN);
                // The question is put to the whole species, so a species with a held breath may
                // not have a second breath that does make a ray.
                EXPECT_EQ(ray_breath(&mons[i]), nullptr);
            }
        }
    }
    // Equality works in both directions: a third species with a held breath fails here, and so
    // does either of these two once its breath gets a ray. The outer parentheses are needed
    // because the macro would otherwise split its arguments at the comma between the braces.
    EXPECT_EQ(held, (std::set<std::string>{"shimmering dragon", "deep dragon"}));
}

} // namespace

// The rows are written with named constants; this digest of the compiled table was taken when
// they were bare numbers, so a slip in spelling a row out changes it. A deliberate change to
// the table pins the new digest in the same commit.
TEST(SpeciesTable, CompiledTableIsPinned) {
    // On a mismatch the digest is computed again and printed in hex, in the form in which it has
    // to be pasted here. The message does not tell which row changed; the other tests narrow that
    // down for the fields they look at.
    EXPECT_EQ(species_table_digest(), 0x84349f0988b6dcdaULL)
        << std::hex << "digest 0x" << species_table_digest() << ": the species table changed";
}

// The rules every row keeps: magic resistance is a percentage, and a unique species cannot be
// genocided (the given rows mark none so). The queen bee is not unique: every beehive has its
// queen, and her eggs hatch.
TEST(SpeciesTable, MagicResistanceIsAPercentageAndUniquesStayOutOfGenocide) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        const species &s = mons[i];
        // The row number is put before the name because the two forms of a lycanthrope share one
        // name. Building the string needs a name that is not null, so the loop stops before the
        // end row.
        SCOPED_TRACE(std::to_string(i) + " " + s.mname);
        EXPECT_GE(s.mr, 0);
        EXPECT_LE(s.mr, 100);
        // The rule runs one way. A unique species must not be genocidable, but a species that is
        // not unique may lack the genocide bit without failing here.
        if (s.geno & BIRTH_UNIQUE) {
            EXPECT_FALSE(s.geno & BIRTH_GENOCIDABLE) << "a unique species is genocidable";
        }
    }
    EXPECT_FALSE(mons[PM_QUEEN_BEE].geno & BIRTH_UNIQUE);
    EXPECT_TRUE(mons[PM_QUEEN_BEE].geno & BIRTH_GENOCIDABLE);
    EXPECT_EQ(mons[PM_MAIL_DAEMON].mr, 100);
}

// Two different slips are told apart. A constant with the wrong value fails on index, while rows
// swapped in the table leave the constants alone and fail on the name.
TEST(SpeciesTable, EveryNamedConstantIsItsRow) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(named_rows[i].name);
        EXPECT_EQ(named_rows[i].index, i);
        // This one is an ASSERT: a missing name inside the table ends the test at once instead of
        // going on through the rows behind it.
        ASSERT_NE(mons[i].mname, nullptr);
        EXPECT_STREQ(mons[i].mname, named_rows[i].name);
    }
}

// The table holds NUM_SPECIES + 1 rows, and the last one marks the end for code that walks it
// until the name is null.
TEST(SpeciesTable, EndsWithAnAllZeroRow) {
    static const species zero{};
    // memcmp looks at the padding between members as well as at the members, so both objects need
    // zero bytes in the gaps. A local object without static would promise nothing about them.
    EXPECT_EQ(std::memcmp(&mons[NUM_SPECIES], &zero, sizeof zero), 0);
    EXPECT_EQ(mons[NUM_SPECIES].mname, nullptr);
}

// Checks class_runs in both directions: the rows of a run have the class it states, and the runs
// together account for the whole table.
TEST(SpeciesTable, ClassesFollowTheRowOrder) {
    int covered = 0;
    for (const class_run &r : class_runs) {
        for (int i = r.first; i <= r.last; ++i) {
            SCOPED_TRACE(mons[i].mname);
            EXPECT_EQ(mons[i].mlet, r.mlet);
            // Runs 0 to 19 and 20 to 26 bring the count to 27, and so on to the last row. A gap
            // between two runs leaves the total short, so a new species has to be taken into a run
            // here.
            ++covered;
        }
    }
    EXPECT_EQ(covered, NUM_SPECIES);
}

// Among the rows that random choice may use, a class must not stop and start again. The loop
// starts at 1 because each row is compared with the one before it, and the bound matters: at row
// 535 class 21 returns after its run from 194 to 200.
TEST(SpeciesTable, EachClassIsOneRunAmongRandomRows) {
    std::set<int> finished;
    for (int i = 1; i < NUM_RANDOM_SPECIES; ++i) {
        if (mons[i].mlet != mons[i - 1].mlet) {
            SCOPED_TRACE(mons[i].mname);
            // Going from row 19 to row 20 closes class 1. If insert reports that the class was
            // already in the set, it has now ended twice, which means it was split.
            EXPECT_TRUE(finished.insert(mons[i - 1].mlet).second);
            // The class that begins must not have been closed before. This catches the split at
            // the row where the class returns, while the line above would notice it only when the
            // second stretch ends.
            EXPECT_EQ(finished.count(mons[i].mlet), 0u);
        }
    }
    EXPECT_EQ(mons[PM_LONG_WORM_TAIL].mlet, S_WORM_TAIL);
    // The tail is a class of its own with a single row, kept out of random choice by its flag.
    EXPECT_TRUE(mons[PM_LONG_WORM_TAIL].geno & BIRTH_NEVER_RANDOM);
}

// Compares the stored difficulties with the rule worked out again for each row. If a row's level,
// speed, armor class, attacks or the flags used by the rule change, monstr has to change with it.
TEST(SpeciesTable, DifficultyFollowsTheRuleForEveryRow) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_EQ(monstr[i], difficulty_from_row(i));
        // The rule is cut off at 0, but no row may land there: a species of level 1 without a
        // single bonus point would come out as 0 and fail.
        EXPECT_GE(monstr[i], 1);
        EXPECT_LE(monstr[i], 61);
    }
}

// Fixed numbers next to the computed ones, so that an error made alike in the rule and in the
// stored table still shows. The first member of each pair is the difficulty, not a row.
TEST(SpeciesTable, QuotedDifficulties) {
    // Three of them worked through: the shopkeeper has level 24 and 8 points, 24 + 8 / 2 = 28;
    // Death has level 30 and 13 points, 30 + 13 / 2 = 36; the long worm tail has level 0 and one
    // point for armor class 0, 0 + 1 / 3 + 1 = 1.
    const named_row cases[] = {
        {4, "giant ant"},         {1, "grid bug"},       {4, "leprechaun"},   {9, "gibberling"},
        {37, "Wizard of Yendor"}, {11, "long worm"},     {25, "gray dragon"}, {10, "air elemental"},
        {4, "straw golem"},       {28, "shopkeeper"},    {36, "Death"},       {1, "long worm tail"},
        {12, "archeologist"},     {22, "Lord Durnavel"},
    };
    for (const named_row &c : cases) {
        SCOPED_TRACE(c.name);
        int i = name_to_mon(c.name);
        // The result is used as an index on the next line, so a negative answer has to end the
        // test here.
        ASSERT_GE(i, 0);
        EXPECT_EQ(monstr[i], c.index);
    }
}

// Choosing within a class stops at the first species that is too strong, so the species it
// may choose stand in rising difficulty.
TEST(SpeciesTable, StrengthRisesInsideEachClass) {
    // One slot per class, holding the last row of that class that counted, or -1 while there has
    // been none. The class number is used directly as the index, so it has to stay below
    // MAXMCLASSES_SPECIES.
    int prev[MAXMCLASSES_SPECIES];
    for (int &p : prev) {
        p = -1;
    }
    for (int i = 0; i < NUM_RANDOM_SPECIES; ++i) {
        // Rows left out here may stand anywhere in their class with any difficulty. That covers
        // species never created at random, unique ones and the four named by constant. They do not
        // touch prev, so the rows on either side of them are compared with each other.
        if ((mons[i].geno & (BIRTH_NEVER_RANDOM | BIRTH_UNIQUE)) || i == PM_ORC || i == PM_GIANT ||
            i == PM_ELF || i == PM_HUMAN) {
            continue;
        }
        SCOPED_TRACE(mons[i].mname);
        int c = mons[i].mlet;
        if (prev[c] >= 0) {
            // Equal difficulty is allowed; only a drop fails. The message names the earlier
            // species, since the one to be moved may be either of the two.
            EXPECT_GE(monstr[i], monstr[prev[c]]) << "after " << mons[prev[c]].mname;
        }
        prev[c] = i;
    }
}

// One whole row as expected values, in wider types than a table may use, so that a wrong value is
// not trimmed to fit. The flag words are unsigned because some have the top bit set, such as
// 0xb6100000. atk lists the used attacks and leaves out the empty slots.
struct full_row {
    int index;
    int mlet, lvl, spd, ac, mr, aln, gen;
    std::vector<attack_entry> atk;
    int wt, nut, ext, snd, size;
    unsigned res, conv, f1, f2, f3;
    int col;
};

TEST(SpeciesTable, FullyGivenRows) {
    // The values are given by position in the order of full_row's members, so a member inserted
    // there shifts the numbers behind it in each of these rows. The first number is the row in
    // mons: 0 is the giant ant, 455 the shopkeeper and 534 the long worm tail.
    const full_row rows[] = {
        {0, 1, 2, 18, 3,          0,        0, 0x8a4, {{2, 0, 1, 4}}, 10, 10, 0,
         0, 0, 0, 0,  0x20442000, 0x100000, 0, 3},
        {120, 12, 5,  15, 8,          20, 0,         0x824,      {{1, 20, 1, 2}}, 60,
         30,  0,  17, 0,  0x10000000, 0,  0x2020000, 0x10100000, 0x200,           2},
        {215, 23, 8, 3, 5,          10,        0, 0x822, {{2, 0, 1, 4}}, 1500, 500, 0,
         0,   7,  0, 0, 0x204c6800, 0x6100000, 0, 3},
        {218, 24, 0, 12, 9,          0, 0,       0x8b3,    {{2, 6, 1, 1}}, 15,
         10,  0,  8, 0,  0x10000030, 0, 0x40000, 0x100000, 0x200,          5},
        {269,  30,         18,
         9,    -4,         20,
         4,    0x23,       {{12, 1, 4, 6}, {2, 0, 4, 8}, {1, 0, 3, 4}, {1, 0, 3, 4}},
         4500, 1500,       0,
         3,    7,          0x40000000,
         0,    0x21602001, 0xb6100000,
         0,    7},
        {283, 31, 8,    36, 2,        30,        0, 0x812, {{11, 0, 1, 10}}, 0, 0, 0,
         0,   4,  0xa0, 0,  0x11f001, 0x4040000, 0, 6},
        {414, 55, 3, 12, 10, 0,          0, 0x11,    {{1, 0, 1, 2}, {1, 0, 1, 2}},
         400, 0,  0, 0,  3,  0x10000024, 0, 0x30400, 0x140000,
         0,   11},
        {441, 53, 6, 12, 10,         0,          -2,    0x2421, {{254, 0, 1, 8}}, 1450, 400, 0,
         11,  2,  0, 0,  0x60020000, 0x40000009, 0x600, 7},
        {455,   53,  24,   18, -6, 50, 0, 0x200,      {{254, 0, 4, 4}, {254, 0, 4, 4}},
         1450,  400, 3312, 34, 2,  0,  0, 0x60020000, 0xc4200009,
         0x200, 15},
        {469,   53,  30, 12, -8, 100,  -128, 0x1200,     {{1, 252, 2, 12}, {255, 241, 0, 0}},
         1450,  400, 0,  29, 2,  0x21, 0x21, 0x67820401, 0x86111009,
         0x25f, 5},
        {503,   56, 30, 12, -5, 100,  0, 0x1200,    {{5, 37, 8, 8}, {5, 37, 8, 8}},
         1450,  1,  0,  30, 2,  0xb7, 0, 0x5820001, 0x7180001,
         0x300, 5},
        {534, 61, 0, 0, 0, 0, 0, 0x1210, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0x1, 0, 3},
        {538,   53,  10, 12, 10, 1, 3, 0x200,      {{254, 0, 1, 6}, {254, 0, 1, 6}},
         1450,  400, 0,  20, 2,  0, 0, 0x60020060, 0x44000009,
         0x200, 15},
        {558, 53, 20, 12, 0,          30,         20,    0x1200, {{254, 0, 1, 6}}, 1450, 400, 0,
         31,  2,  0,  0,  0x60020060, 0xc4290009, 0x280, 5},
    };
    for (const full_row &r : rows) {
        const species &s = mons[r.index];
        SCOPED_TRACE(s.mname);
        EXPECT_EQ(s.mlet, r.mlet);
        EXPECT_EQ(s.mlevel, r.lvl);
        EXPECT_EQ(s.mmove, r.spd);
        EXPECT_EQ(s.ac, r.ac);
        EXPECT_EQ(s.mr, r.mr);
        EXPECT_EQ(s.alignment, r.aln);
        EXPECT_EQ(s.geno, r.gen);
        for (int k = 0; k < ATTACKS_PER_SPECIES; ++k) {
            // Slots beyond the listed attacks are expected to be zero. Row 0 lists one attack, so
            // an extra attack in its second slot fails; row 534 lists none, so its slots must all
            // be empty.
            attack_entry want = k < static_cast<int>(r.atk.size()) ? r.atk[k] : attack_entry{};
            // The entry is compared as raw bytes, so the message tells which slot differs but not
            // which of its members.
            EXPECT_EQ(std::memcmp(&s.mattk[k], &want, sizeof want), 0) << "attack " << k;
        }
        EXPECT_EQ(s.cwt, r.wt);
        EXPECT_EQ(s.cnutrit, r.nut);
        EXPECT_EQ(s.extension_length, r.ext);
        EXPECT_EQ(s.sound, r.snd);
        EXPECT_EQ(s.msize, r.size);
        EXPECT_EQ(s.mresists, r.res);
        EXPECT_EQ(s.mconveys, r.conv);
        EXPECT_EQ(s.flags1, r.f1);
        EXPECT_EQ(s.flags2, r.f2);
        EXPECT_EQ(s.flags3, r.f3);
        EXPECT_EQ(s.mcolor, r.col);
    }
}

// Pins the extension length of the whole table, zero included. A species that gains an extension
// fails until it has a branch here, and so does one of the listed species if its length changes.
TEST(SpeciesTable, ExtensionLengths) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        int want = 0;
        if (i == PM_ALIGNED_PRIEST || i == PM_HIGH_PRIEST || i == PM_ANGEL) {
            want = 6;
        } else if (i == PM_GYPSY) {
            want = 80;
        } else if (i == PM_SHOPKEEPER || i == PM_BLACK_MARKETEER) {
            want = 3312;
        } else if (i == PM_GUARD) {
            want = 324;
        }
        EXPECT_EQ(mons[i].extension_length, want);
    }
}

// Lists which rows carry certain flags. Setting such a flag on one more species, or clearing it on
// one of these, has to be matched here.
TEST(SpeciesTable, RowsCountedByFlag) {
    std::vector<int> deathray =
        rows_where([](const species &s) { return (s.mresists & RESIST_DEATH_RAY) != 0; });
    EXPECT_EQ(deathray.size(), 30u);
    // The total of 30 does not tell which rows they are, so eight are checked by name. One of the
    // others could trade places with a new row without failing this part; the digest would still
    // change.
    for (int i : {PM_STATUE_GARGOYLE, PM_MOVANIC_DEVA, PM_MONADIC_DEVA, PM_ASTRAL_DEVA, PM_ANGEL,
                  PM_KI_RIN, PM_ARCHON, PM_SHRIEKER}) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(mons[i].mresists & RESIST_DEATH_RAY);
    }
    // rows_where returns rows in table order and vectors compare element by element, so the
    // expected list must follow the table too. A correct set in another order fails.
    EXPECT_EQ(rows_where([](const species &s) { return (s.mresists & RESIST_LEVEL_DRAIN) != 0; }),
              (std::vector<int>{PM_DEEP_DRAGON, PM_UNDEAD_SLAYER}));
    EXPECT_EQ(rows_where([](const species &s) { return (s.geno & BIRTH_VERY_LARGE_GROUPS) != 0; }),
              (std::vector<int>{PM_GIBBERLING, PM_GRIMLOCK}));
    EXPECT_EQ(rows_where([](const species &s) { return (s.flags2 & NATURE_MERCENARY) != 0; }),
              (std::vector<int>{PM_GUARD, PM_SOLDIER, PM_SERGEANT, PM_LIEUTENANT, PM_CAPTAIN,
                                PM_WATCHMAN, PM_WATCH_CAPTAIN}));
    // Fourteen rows, the animal forms first because they stand among the beasts of their class and
    // the human forms come later in the table. They are the same seven pairs that the test on
    // repeated names counts.
    EXPECT_EQ(rows_where([](const species &s) { return (s.flags2 & NATURE_LYCANTHROPE) != 0; }),
              (std::vector<int>{PM_WEREJACKAL_ANIMAL, PM_WEREWOLF_ANIMAL, PM_WEREPANTHER_ANIMAL,
                                PM_WERETIGER_ANIMAL, PM_WERERAT_ANIMAL, PM_WERESPIDER_ANIMAL,
                                PM_WERESNAKE_ANIMAL, PM_WERERAT, PM_WEREJACKAL, PM_WEREWOLF,
                                PM_WEREPANTHER, PM_WERETIGER, PM_WERESNAKE, PM_WERESPIDER}));
}

// The loops run from one constant to another, so these tests also rest on the order of the rows: a
// demon inserted between two of the bounds is held to the rank of that stretch.
TEST(SpeciesTable, DemonRanksAndMinions) {
    for (int i = PM_WATER_DEMON; i <= PM_BALROG; ++i) {
        SCOPED_TRACE(mons[i].mname);
        // The mask keeps the three rank bits and the comparison asks for the exact pattern, so an
        // ordinary demon that is also marked lord or prince fails.
        EXPECT_EQ(mons[i].flags2 & (NATURE_DEMON | NATURE_LORD | NATURE_PRINCE), NATURE_DEMON);
        EXPECT_LT(mons[i].alignment, 0) << "chaotic minions are drawn from these";
    }
    for (int i : {PM_JUIBLEX, PM_YEENOGHU}) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_EQ(mons[i].flags2 & (NATURE_DEMON | NATURE_LORD | NATURE_PRINCE),
                  NATURE_DEMON | NATURE_LORD);
    }
    for (int i = PM_ORCUS; i <= PM_DEMOGORGON; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_EQ(mons[i].flags2 & (NATURE_DEMON | NATURE_LORD | NATURE_PRINCE),
                  NATURE_DEMON | NATURE_PRINCE);
        EXPECT_TRUE(mons[i].geno & BIRTH_UNIQUE);
    }
    for (int i = PM_COUATL; i <= PM_SOLAR; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(mons[i].flags2 & NATURE_MINION);
        EXPECT_GT(mons[i].alignment, 0);
        // Both sides are truth values, so the line works in both directions: minions before the
        // Archon must not be lords, and from the Archon to Solar they must be.
        EXPECT_EQ((mons[i].flags2 & NATURE_LORD) != 0, i >= PM_ARCHON);
    }
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        // Checked over the whole table and in both directions: these four make the bribe sound and
        // no other species may. The other princes are covered by this as well and have to have a
        // different sound.
        EXPECT_EQ(mons[i].sound == SOUND_BRIBE,
                  i == PM_GERYON || i == PM_DISPATER || i == PM_BAALZEBUB || i == PM_ASMODEUS);
    }
}

// Ties sound numbers to species by name. The first member of a pair is the expected sound, so
// several names may share one: Death, Pestilence and Famine have 30.
TEST(SpeciesTable, SoundsOfTheSampleSpecies) {
    const named_row cases[] = {
        {0, "giant ant"},     {1, "jackal"},      {2, "kitten"},          {3, "mumak"},
        {4, "jaguar"},        {5, "sewer rat"},   {6, "tengu"},           {7, "chickatrice"},
        {8, "killer bee"},    {9, "gargoyle"},    {10, "white unicorn"},  {11, "gibberling"},
        {12, "deep one"},     {13, "wumpus"},     {15, "squealer"},       {16, "skeleton"},
        {17, "gremlin"},      {18, "lich"},       {19, "leocrotta"},      {20, "hobbit"},
        {21, "Keystone Kop"}, {22, "soldier"},    {23, "guard"},          {24, "prisoner"},
        {25, "nurse"},        {26, "wood nymph"}, {27, "vampire"},        {28, "Geryon"},
        {29, "dretch"},       {30, "Death"},      {30, "Pestilence"},     {30, "Famine"},
        {34, "shopkeeper"},   {35, "Oracle"},     {36, "aligned priest"}, {37, "titan"},
        {39, "giant"},        {40, "gypsy"},      {41, "lamb"},           {42, "chicken"},
        {43, "cow"},          {44, "cockatoo"},
    };
    for (const named_row &c : cases) {
        SCOPED_TRACE(c.name);
        int i = name_to_mon(c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(mons[i].sound, c.index);
    }
    // The two forms share the name wererat, so a lookup by name could not tell which of them it
    // had found. They are addressed by constant instead.
    EXPECT_EQ(mons[PM_WERERAT].sound, SOUND_WERE);
    EXPECT_EQ(mons[PM_WERERAT_ANIMAL].sound, SOUND_WERE);
    for (int i = PM_LORD_DURNAVEL; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        // The tests build on each other: a row reaches the second one only if it stands after the
        // quest leaders, and the third only if it stands after the nemeses as well. The ninja, row
        // 605, is past both bounds and gets the humanoid sound, while its neighbors are guardians.
        int want = i <= PM_CHIEF_YEOMAN_WARDER ? SOUND_LEADER
                   : i <= PM_COLONEL_VEXLEY    ? SOUND_NEMESIS
                   : i == PM_NINJA             ? SOUND_HUMANOID
                                               : SOUND_GUARDIAN;
        EXPECT_EQ(mons[i].sound, want);
    }
}

// Looks at the tail of the table, where roles, quest leaders and nemeses stand in unbroken
// stretches. The loops take each stretch by its first and last constant, so a row put at either
// edge needs the bound moved.
TEST(SpeciesTable, QuestAndRoleRows) {
    for (int i = PM_ARCHEOLOGIST; i <= PM_WIZARD; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(mons[i].flags2 & NATURE_HUMAN);
        EXPECT_TRUE(mons[i].geno & BIRTH_NEVER_RANDOM);
    }
    // The order of the two attacks is checked here, claw in the first slot and kick in the second,
    // not just that both are present.
    EXPECT_EQ(mons[PM_MONK].mattk[0].kind, ATTACK_CLAW);
    EXPECT_EQ(mons[PM_MONK].mattk[1].kind, ATTACK_KICK);
    for (int i : {PM_FLAME_MAGE, PM_ICE_MAGE, PM_NECROMANCER, PM_WIZARD}) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(attacktype(&mons[i], ATTACK_SPELLCASTING));
    }
    // Comparing with the whole mask asks for all of its bits. The nemeses below pass as soon as
    // one bit of it is set.
    EXPECT_EQ(mons[PM_WIZARD_OF_YENDOR].flags3 & HABIT_COVETOUS, HABIT_COVETOUS);
    for (int i = PM_MINION_OF_HUHETOTL; i <= PM_COLONEL_VEXLEY; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(mons[i].flags3 & HABIT_COVETOUS);
        EXPECT_TRUE(mons[i].geno & BIRTH_UNIQUE);
    }
    // Being unique also binds these rows to the earlier rule that a unique species cannot be
    // genocided.
    for (int i = PM_LORD_DURNAVEL; i <= PM_CHIEF_YEOMAN_WARDER; ++i) {
        SCOPED_TRACE(mons[i].mname);
        EXPECT_TRUE(mons[i].flags2 & NATURE_PEACEFUL);
        EXPECT_TRUE(mons[i].geno & BIRTH_UNIQUE);
    }
}

// Two checks in one pass: kinds and damages come from fixed sets, and the attacks of a species
// stand together at the front. A new kind or damage number has to be added to the sets before a
// row may use it.
TEST(SpeciesTable, AttackAndDamageKindsAreKnown) {
    const std::set<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 254, 255};
    std::set<int> damages = {240, 241, 242, 252, 253};
    // Fills in 0 to 45 without 9 and 10. Together with the five high numbers above, this is what a
    // row may use; 46, for example, is refused.
    for (int d = 0; d <= 45; ++d) {
        if (d != 9 && d != 10) {
            damages.insert(d);
        }
    }
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        bool ended = false;
        for (const attack_entry &a : mons[i].mattk) {
            EXPECT_EQ(kinds.count(a.kind), 1u) << int(a.kind);
            EXPECT_EQ(damages.count(a.damage), 1u) << int(a.damage);
            // An entry counts as empty when its four members are zero. One with kind 0 but with
            // dice set is still an attack for this check.
            bool zero = a.kind == 0 && a.damage == 0 && a.dice == 0 && a.sides == 0;
            // The test comes before ended is updated, so the first empty entry passes, and so do
            // further empty ones. With the slots attack, empty, attack, the third one fails.
            EXPECT_FALSE(ended && !zero) << "an attack after the all-zero entry";
            ended = ended || zero;
        }
    }
}

// Rules between flags that exclude each other. They forbid pairs but demand none, so a species
// marked neither male, female nor neuter passes.
TEST(SpeciesTable, BodiesAndSexesAreConsistent) {
    for (int i = 0; i < NUM_SPECIES; ++i) {
        SCOPED_TRACE(mons[i].mname);
        const species &s = mons[i];
        EXPECT_FALSE((s.flags2 & NATURE_MALE) && (s.flags2 & NATURE_FEMALE));
        EXPECT_FALSE((s.flags2 & NATURE_NEUTER) && (s.flags2 & (NATURE_MALE | NATURE_FEMALE)));
        EXPECT_FALSE((s.flags2 & NATURE_HOSTILE) && (s.flags2 & NATURE_PEACEFUL));
        // The sizes run up to huge without a gap and then jump to gigantic. A value between the
        // two is refused.
        EXPECT_TRUE(s.msize <= SIZE_HUGE || s.msize == SIZE_GIGANTIC);
        EXPECT_LT(s.mcolor, 16);
        // Only the low eight bits may be used in mconveys; any higher bit is an error in the row.
        EXPECT_EQ(s.mconveys & ~0xffu, 0u);
    }
    for (int i : {PM_WHITE_UNICORN, PM_GRAY_UNICORN, PM_BLACK_UNICORN}) {
        EXPECT_TRUE(mons[i].flags2 & NATURE_LIKES_GEMS);
    }
}

// Lookups by name rely on names being distinct, with the lycanthropes as the known exception.
TEST(SpeciesTable, NamesAreUniqueExceptTheTwoFormsOfEachLycanthrope) {
    std::set<std::string> seen;
    int repeats = 0;
    for (int i = 0; i < NUM_SPECIES; ++i) {
        // insert reports false when the name is already in the set, so the check falls on the
        // second row with that name. For the lycanthropes that is the human form, since the animal
        // form comes earlier in the table.
        if (!seen.insert(mons[i].mname).second) {
            SCOPED_TRACE(mons[i].mname);
            EXPECT_TRUE(mons[i].flags2 & NATURE_LYCANTHROPE);
            ++repeats;
        }
    }
    // One repeat for each of the seven pairs. A name used three times would count twice and break
    // the total.
    EXPECT_EQ(repeats, 7);
}

// The births and deaths kept per species stop at 255 and do not wrap around to 0. The newt's
// counters are set just below and at that limit to show both the last step up and the standstill.
TEST(SpeciesTable, CountsSaturate) {
    // mvitals is shared by the whole program, so the row is copied first and put back at the end.
    // The checks in between are EXPECTs, which let the test run on, so the row is restored even
    // when one of them fails.
    vitals_row saved = mvitals[PM_NEWT];
    mvitals[PM_NEWT].born = 254;
    mvitals[PM_NEWT].died = 255;
    // Births go from 254 to 255, the last step that still counts. The second birth below and the
    // death, which starts at 255, must leave the numbers where they are.
    vitals_count_birth(PM_NEWT);
    EXPECT_EQ(mvitals[PM_NEWT].born, 255);
    vitals_count_birth(PM_NEWT);
    vitals_count_death(PM_NEWT);
    EXPECT_EQ(mvitals[PM_NEWT].born, 255);
    EXPECT_EQ(mvitals[PM_NEWT].died, 255);
    // Row numbers just outside the table, one below the first and one past the last species. No
    // result is checked; the calls have to return without bringing the test down.
    vitals_count_birth(-1);
    vitals_count_death(NUM_SPECIES);
    mvitals[PM_NEWT] = saved;
}
