// The artifact table and the per-game record of which artifacts exist and are discovered.
#include "combat/artifact.h"
#include "dungeon/mkobj.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/objnam.h"
#include "dungeon/objects.h"
#include "monsters/monst.h"
#include "persist/save.h"
#include "platform/windows.h"

namespace {

constexpr attack_entry NO_ATTK = {0, 0, 0, 0};
constexpr std::int8_t SKILL_UNSKILLED = 1;
constexpr std::int8_t SKILL_EXPERT = 4;

// A defence row reads only the damage kind.
constexpr attack_entry defends(std::uint8_t damage) {
    return {AT_NONE, damage, 0, 0};
}

// clang-format off
// The table as the game ships it; kelm_artifacts adjusts a copy of it for the hero.
const artifact_record shipped_artilist[NROFARTIFACTS + 2] = {
    {0, "", SPFX_NONE, SPFX_NONE, 0, NO_ATTK, NO_ATTK, NO_ATTK, 0, A_NONE, NON_PM, NON_PM,
     0}, // 0 empty
    {ATHAME, "Firewall",
     SPFX_RESTR | SPFX_ATTK | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_FIRE, 4, 4}, defends(AD_FIRE), NO_ATTK,
     0, A_LAWFUL, PM_FLAME_MAGE, NON_PM, 400}, // 1 Firewall
    {ELVEN_DAGGER, "Sting",
     SPFX_WARN | SPFX_DFLAG2,
     SPFX_NONE, M2_ORC,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, PM_ELF, 800}, // 2 Sting
    {AXE, "Giantkiller",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_GIANT,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 800}, // 3 Giantkiller
    {ELVEN_SHORT_SWORD, "Quick Blade",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 9, 2}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1000}, // 4 Quick Blade
    {ELVEN_BROADSWORD, "Orcrist",
     SPFX_DFLAG2,
     SPFX_NONE, M2_ORC,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, PM_ELF, 2000}, // 5 Orcrist
    {BROADSWORD, "Dragonbane",
     SPFX_RESTR | SPFX_DCLAS,
     SPFX_NONE, S_DRAGON,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 500}, // 6 Dragonbane
    {LONG_SWORD, "Excalibur",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_SEEK | SPFX_DEFN | SPFX_SEARCH,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 10}, defends(AD_LEVEL_DRAIN), NO_ATTK,
     0, A_LAWFUL, PM_KNIGHT, NON_PM, 4000}, // 7 Excalibur
    {LONG_SWORD, "Sunsword",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_UNDEAD,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, defends(AD_BLINDING), NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1500}, // 8 Sunsword
    {KATANA, "Snickersnee",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 0, 8}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_SAMURAI, NON_PM, 1200}, // 9 Snickersnee
    {LONG_SWORD, "Sword of Justice",
     SPFX_RESTR | SPFX_DALIGN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 12}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 1500}, // 10 Sword of Justice
    {LONG_SWORD, "Demonbane",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_DEMON,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 2500}, // 11 Demonbane
    {SILVER_SABER, "Werebane",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_WERE,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, defends(AD_LYCANTHROPY), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 1500}, // 12 Werebane
    {SILVER_SABER, "Grayswandir",
     SPFX_RESTR | SPFX_HALRES,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 8000}, // 13 Grayswandir
    {CLUB, "Skullcrusher",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 3, 10}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_CAVEMAN, NON_PM, 300}, // 14 Skullcrusher
    {MORNING_STAR, "Trollsbane",
     SPFX_RESTR | SPFX_DCLAS,
     SPFX_NONE, S_TROLL,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 200}, // 15 Trollsbane
    {WAR_HAMMER, "Ogresmasher",
     SPFX_RESTR | SPFX_DCLAS,
     SPFX_NONE, S_OGRE,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 200}, // 16 Ogresmasher
    {HALBERD, "Reaper",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 20}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 1000}, // 17 Reaper
    {SILVER_SPEAR, "Holy Spear of Light",
     SPFX_RESTR | SPFX_INTEL | SPFX_DFLAG2,
     SPFX_NONE, M2_UNDEAD,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 10}, NO_ATTK, NO_ATTK,
     INVK_LIGHT_AREA, A_LAWFUL, NON_PM, NON_PM, 4000}, // 18 Holy Spear of Light
    {ATHAME, "Magicbane",
     SPFX_RESTR | SPFX_ATTK | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_STUN, 3, 4}, defends(AD_MAGIC_MISSILE), NO_ATTK,
     0, A_NEUTRAL, PM_WIZARD, NON_PM, 3500}, // 19 Magicbane
    {SHORT_SWORD, "Luckblade",
     SPFX_RESTR | SPFX_LUCK,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 5}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, PM_GNOME, 1000}, // 20 Luckblade
    {SILVER_SHORT_SWORD, "Sword of Balance",
     SPFX_RESTR | SPFX_DALIGN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 2, 5}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 5000}, // 21 Sword of Balance
    {LONG_SWORD, "Frost Brand",
     SPFX_RESTR | SPFX_ATTK | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_COLD, 5, 0}, defends(AD_COLD), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 3000}, // 22 Frost Brand
    {LONG_SWORD, "Fire Brand",
     SPFX_RESTR | SPFX_ATTK | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_FIRE, 5, 0}, defends(AD_FIRE), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 3000}, // 23 Fire Brand
    {LONG_SWORD, "Vorpal Blade",
     SPFX_RESTR | SPFX_BEHEAD,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 1}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 4000}, // 24 Vorpal Blade
    {MACE, "Disrupter",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_UNDEAD,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 30}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_PRIEST, NON_PM, 500}, // 25 Disrupter
    {HEAVY_HAMMER, "Mjollnir",
     SPFX_RESTR | SPFX_ATTK,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_SHOCK, 5, 24}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_VALKYRIE, NON_PM, 4000}, // 26 Mjollnir
    {GAUNTLETS_OF_DEXTERITY, "Gauntlets of Defense",
     SPFX_RESTR,
     SPFX_HPHDAM, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     prop::invisible, A_NEUTRAL, PM_MONK, NON_PM, 5000}, // 27 Gauntlets of Defense
    {SHIELD_OF_REFLECTION, "Mirrorbright",
     SPFX_RESTR | SPFX_HALRES | SPFX_REFLECT,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_HEALER, NON_PM, 5000}, // 28 Mirrorbright
    {CLOAK_OF_DISPLACEMENT, "Deluder",
     SPFX_RESTR | SPFX_STLTH | SPFX_LUCK,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_WIZARD, NON_PM, 5000}, // 29 Deluder
    {SPEED_BOOTS, "Whisperfeet",
     SPFX_RESTR | SPFX_STLTH | SPFX_LUCK,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_TOURIST, NON_PM, 5000}, // 30 Whisperfeet
    {ORCISH_DAGGER, "Grimtooth",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 2, 6}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, PM_ORC, 300}, // 31 Grimtooth
    {ATHAME, "Deep Freeze",
     SPFX_RESTR | SPFX_ATTK | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_COLD, 5, 5}, defends(AD_COLD), NO_ATTK,
     0, A_CHAOTIC, PM_ICE_MAGE, NON_PM, 400}, // 32 Deep Freeze
    {DAGGER, "Serpent's Tongue",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 2, 0}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_NECROMANCER, NON_PM, 400}, // 33 Serpent's Tongue
    {BATTLE_AXE, "Cleaver",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 3, 6}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_BARBARIAN, NON_PM, 1500}, // 34 Cleaver
    {ORCISH_SHORT_SWORD, "Doomblade",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 0, 10}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_WEREWOLF, NON_PM, 1000}, // 35 Doomblade
    {RUNESWORD, "Stormbringer",
     SPFX_RESTR | SPFX_INTEL | SPFX_ATTK | SPFX_DEFN | SPFX_DRLI,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_LEVEL_DRAIN, 5, 2}, defends(AD_LEVEL_DRAIN), NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 8000}, // 36 Stormbringer
    {LONG_SWORD, "Thiefbane",
     SPFX_NOGEN | SPFX_RESTR | SPFX_DRLI | SPFX_BEHEAD | SPFX_DCLAS,
     SPFX_NONE, S_HUMAN,
     attack_entry{AT_NONE, AD_LEVEL_DRAIN, 5, 1}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 1500}, // 37 Thiefbane
    {TWO_HANDED_SWORD, "Deathsword",
     SPFX_RESTR | SPFX_DFLAG2,
     SPFX_NONE, M2_HUMAN,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 14}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_BARBARIAN, NON_PM, 5000}, // 38 Deathsword
    {BASEBALL_BAT, "Bat from Hell",
     SPFX_RESTR,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 3, 20}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_ROGUE, NON_PM, 5000}, // 39 Bat from Hell
    {ORCISH_SPEAR, "Elfrist",
     SPFX_DFLAG2,
     SPFX_NONE, M2_ELF,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 15}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_WEREWOLF, PM_ORC, 300}, // 40 Elfrist
    {DARK_ELVEN_BOW, "Plague",
     SPFX_RESTR | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 7}, defends(AD_STR_POISON), NO_ATTK,
     0, A_CHAOTIC, PM_DROW, NON_PM, 6000}, // 41 Plague
    {CROSSBOW, "Hellfire",
     SPFX_RESTR | SPFX_DEFN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 7}, defends(AD_FIRE), NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 4000}, // 42 Hellfire
    {SPOON, "Houchou",
     SPFX_RESTR,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 50000}, // 43 Houchou
    {BAG_OF_HOLDING, "Wallet of Perseus",
     SPFX_RESTR,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 10000}, // 44 Wallet of Perseus
    {UNICORN_HORN, "Nighthorn",
     SPFX_NOGEN | SPFX_RESTR | SPFX_REFLECT,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 10000}, // 45 Nighthorn
    {SKELETON_KEY, "The Key of Law",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1000}, // 46 The Key of Law
    {EYEBALL, "The Eye of the Beholder",
     SPFX_NOGEN | SPFX_RESTR,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVK_DEATH_GAZE, A_NEUTRAL, NON_PM, NON_PM, 500}, // 47 The Eye of the Beholder
    {SKELETON_KEY, "The Key of Neutrality",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 1000}, // 48 The Key of Neutrality
    {SEVERED_HAND, "The Hand of Vecna",
     SPFX_NOGEN | SPFX_RESTR,
     SPFX_REGEN | SPFX_HPHDAM, 0,
     NO_ATTK, defends(AD_LEVEL_DRAIN), defends(AD_COLD),
     INVK_SUMMON_UNDEAD, A_CHAOTIC, NON_PM, NON_PM, 700}, // 49 The Hand of Vecna
    {SKELETON_KEY, "The Key of Chaos",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 1000}, // 50 The Key of Chaos
    {CRYSTAL_BALL, "The Orb of Detection",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_ESP | SPFX_HSPDAM, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     prop::invisible, A_LAWFUL, PM_ARCHEOLOGIST, NON_PM, 2500}, // 51 The Orb of Detection
    {LUCKSTONE, "The Heart of Ahriman",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_STLTH, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     prop::levitation, A_NEUTRAL, PM_BARBARIAN, NON_PM, 2500}, // 52 The Heart of Ahriman
    {MACE, "The Sceptre of Might",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_DALIGN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 3, 5}, NO_ATTK, defends(AD_MAGIC_MISSILE),
     prop::conflict, A_LAWFUL, PM_CAVEMAN, NON_PM, 2500}, // 53 The Sceptre of Might
    {MAGIC_CANDLE, "The Candle of Eternal Flame",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_WARN | SPFX_TCTRL, 0,
     NO_ATTK, NO_ATTK, defends(AD_COLD),
     INVK_FIRE_ELEMENTAL, A_NEUTRAL, PM_FLAME_MAGE, NON_PM, 50000}, // 54 Candle of Eternal Flame
    {QUARTERSTAFF, "The Staff of Aesculapius",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_ATTK | SPFX_DRLI | SPFX_REGEN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_LEVEL_DRAIN, 3, 0}, NO_ATTK, NO_ATTK,
     INVK_HEALING, A_NEUTRAL, PM_HEALER, NON_PM, 5000}, // 55 The Staff of Aesculapius
    {MAGIC_WHISTLE, "The Storm Whistle",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_WARN | SPFX_TCTRL, 0,
     NO_ATTK, NO_ATTK, defends(AD_FIRE),
     INVK_WATER_ELEMENTAL, A_LAWFUL, PM_ICE_MAGE, NON_PM, 1000}, // 56 The Storm Whistle
    {MIRROR, "The Magic Mirror of Merlin",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_SPEAK,
     SPFX_ESP, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     0, A_LAWFUL, PM_KNIGHT, NON_PM, 1500}, // 57 The Magic Mirror of Merlin
    {LENSES, "The Eyes of the Overworld",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_XRAY,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     INVK_ENLIGHTENING, A_NEUTRAL, PM_MONK, NON_PM, 2500}, // 58 The Eyes of the Overworld
    {GREAT_DAGGER, "The Great Dagger of Glaurgnaa",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_ATTK | SPFX_DRLI | SPFX_DALIGN,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_LEVEL_DRAIN, 8, 4}, NO_ATTK, defends(AD_MAGIC_MISSILE),
     INVK_ENERGY_BOOST, A_CHAOTIC, PM_NECROMANCER, NON_PM, 50000}, // 59 Great Dagger of Glaurgnaa
    {HELM_OF_BRILLIANCE, "The Mitre of Holiness",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_DCLAS,
     SPFX_NONE, S_BLOB,
     NO_ATTK, NO_ATTK, defends(AD_FIRE),
     INVK_ENERGY_BOOST, A_LAWFUL, PM_PRIEST, NON_PM, 2000}, // 60 The Mitre of Holiness
    {BOW, "The Longbow of Diana",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_REFLECT,
     SPFX_ESP, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     INVK_CREATE_AMMO, A_CHAOTIC, PM_RANGER, NON_PM, 4000}, // 61 The Longbow of Diana
    {SKELETON_KEY, "The Master Key of Thievery",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_SPEAK,
     SPFX_WARN | SPFX_HPHDAM | SPFX_TCTRL, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVK_UNTRAP, A_CHAOTIC, PM_ROGUE, NON_PM, 3500}, // 62 The Master Key of Thievery
    {TSURUGI, "The Tsurugi of Hoshimaru",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_BEHEAD | SPFX_LUCK,
     SPFX_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_SAMURAI, NON_PM, 4500}, // 63 The Tsurugi of Hoshimaru
    {CREDIT_CARD, "The Platinum Yendorian Express Card",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_DEFN,
     SPFX_ESP | SPFX_HSPDAM, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     INVK_CHARGE_OBJ, A_NEUTRAL, PM_TOURIST, NON_PM, 7000}, // 64 Platinum Yendorian Express Card
    {WOODEN_STAKE, "The Stake of Van Helsing",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_NONE, 0,
     attack_entry{AT_NONE, AD_PHYSICAL, 5, 12}, NO_ATTK, defends(AD_MAGIC_MISSILE),
     0, A_LAWFUL, PM_UNDEAD_SLAYER, NON_PM, 5000}, // 65 The Stake of Van Helsing
    {CRYSTAL_BALL, "The Orb of Fate",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL | SPFX_LUCK,
     SPFX_WARN | SPFX_HSPDAM | SPFX_HPHDAM, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVK_LEV_TELE, A_NEUTRAL, PM_VALKYRIE, NON_PM, 3500}, // 66 The Orb of Fate
    {AMULET_OF_ESP, "The Eye of the Aethiopica",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_EREGEN | SPFX_HSPDAM, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     INVK_CREATE_PORTAL, A_NEUTRAL, PM_WIZARD, NON_PM, 4000}, // 67 The Eye of the Aethiopica
    {HELM_OF_TELEPATHY, "The Crown of Saint Orlevan",
     SPFX_NOGEN | SPFX_RESTR | SPFX_INTEL,
     SPFX_HSPDAM, 0,
     NO_ATTK, NO_ATTK, defends(AD_MAGIC_MISSILE),
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 5000}, // 68 The Crown of Saint Orlevan
    {0, nullptr, SPFX_NONE, SPFX_NONE, 0, NO_ATTK, NO_ATTK, NO_ATTK, 0, A_NONE, NON_PM, NON_PM,
     0}, // end row
};
// clang-format on

} // namespace

artifact_record artilist[NROFARTIFACTS + 2];
std::uint8_t artiexist[ARTIEXIST_SIZE];
std::uint8_t artidisco[ARTIDISCO_SIZE];

namespace {

// Case-blind comparison of whole texts.
bool same_nocase(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

// The text past a leading word (matched without regard to case), or the text itself.
const char *skip_word(const char *text, const char *word) {
    std::size_t n = std::strlen(word);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return text;
        }
    }
    return text + n;
}

bool is_artifact_number(int artinum) {
    return artinum >= 1 && artinum <= NROFARTIFACTS;
}

// The alignment value of the hero's starting alignment.
int start_alignment_value() {
    int a = flags.init_align;
    return (a >= 0 && a < NUM_ALIGNS) ? aligns[a].value : 0;
}

} // namespace

void init_artifacts() {
    std::memset(artiexist, 0, sizeof artiexist);
    std::memset(artidisco, 0, sizeof artidisco);
    kelm_artifacts();
}

// Starts from the shipped rows each time, so a restore in a process that has already run a
// game adjusts the table for the restored hero alone.
void kelm_artifacts() {
    std::memcpy(artilist, shipped_artilist, sizeof artilist);
    int alignment = start_alignment_value();
    int role_pm = urole.malenum;
    if (artilist[1].otyp == 0) {
        return;
    }
    for (int i = 1; artilist[i].otyp; ++i) {
        if (artilist[i].role == role_pm && artilist[i].alignment != A_NONE) {
            artilist[i].alignment = static_cast<std::int8_t>(alignment);
        }
    }
    if (role_pm != PM_KNIGHT) {
        artilist[ART_EXCALIBUR].role = NON_PM;
    }
    if (is_artifact_number(urole.questarti)) {
        artilist[urole.questarti].alignment = static_cast<std::int8_t>(alignment);
        artilist[urole.questarti].role = static_cast<std::int16_t>(role_pm);
    }
}

void init_artifacts1() {
    int q = urole.questarti;
    if (!is_artifact_number(q)) {
        return;
    }
    int otyp = artilist[q].otyp;
    int oclass = objects[otyp].class_code;
    int skill = objects[otyp].skill;
    if ((oclass != WEAPON_CLASS && oclass != TOOL_CLASS) || skill <= 0 || skill >= P_NUM_SKILLS) {
        return;
    }
    skill_record &s = u.skills[skill];
    if (s.level <= 0) {
        s.level = SKILL_UNSKILLED;
    }
    if (s.maximum < SKILL_EXPERT) {
        pline("Warning: %s should be at least expert.  Fixing...", artilist[q].name);
        s.maximum = SKILL_EXPERT;
    }
}

void save_artifacts(int fd) {
    bwrite(fd, artiexist, sizeof artiexist);
    bwrite(fd, artidisco, sizeof artidisco);
}

bool restore_artifacts(int fd) {
    std::uint8_t exist[ARTIEXIST_SIZE];
    std::uint8_t found[ARTIDISCO_SIZE];
    if (mread(fd, exist, sizeof exist) < 0 || mread(fd, found, sizeof found) < 0) {
        return false;
    }
    // A discovery number outside the table would index past it later: refuse the record.
    for (int i = 0; i < ARTIDISCO_SIZE && found[i]; ++i) {
        if (!is_artifact_number(found[i])) {
            return false;
        }
    }
    std::memcpy(artiexist, exist, sizeof artiexist);
    std::memcpy(artidisco, found, sizeof artidisco);
    kelm_artifacts();
    return true;
}

const char *artiname(int artinum) {
    return is_artifact_number(artinum) ? artilist[artinum].name : "";
}

const char *artifact_name(const char *text, std::int16_t *otyp) {
    if (!text) {
        return nullptr;
    }
    const char *want = skip_word(text, "the ");
    want = skip_word(want, "poisoned ");
    for (int i = 1; artilist[i].otyp; ++i) {
        if (same_nocase(want, skip_word(artilist[i].name, "the "))) {
            if (otyp) {
                *otyp = artilist[i].otyp;
            }
            return artilist[i].name;
        }
    }
    return nullptr;
}

bool spec_ability(const object *obj, std::uint32_t mask) {
    return obj && obj->artifact > 0 && obj->artifact <= NROFARTIFACTS &&
           (artilist[obj->artifact].spfx & mask) != 0;
}

int exist_artifact(int otyp, const char *name) {
    if (otyp == 0 || !name || !*name) {
        return 0;
    }
    for (int i = 1; artilist[i].otyp; ++i) {
        if (artilist[i].otyp == otyp && std::strcmp(artilist[i].name, name) == 0) {
            return artiexist[i];
        }
    }
    return 0;
}

int nartifact_exist() {
    int n = 0;
    for (int i = 1; i < ARTIEXIST_SIZE; ++i) {
        if (artiexist[i]) {
            ++n;
        }
    }
    return n;
}

void discover_artifact(int artinum) {
    for (int i = 0; i < ARTIDISCO_SIZE; ++i) {
        if (artidisco[i] == 0 || artidisco[i] == artinum) {
            artidisco[i] = static_cast<std::uint8_t>(artinum);
            return;
        }
    }
    impossible("couldn't discover artifact (%d)", artinum);
}

bool undiscovered_artifact(int artinum) {
    for (int i = 0; i < ARTIDISCO_SIZE && artidisco[i]; ++i) {
        if (artidisco[i] == artinum) {
            return false;
        }
    }
    return true;
}

int disp_artifact_discoveries(int window) {
    int count = 0;
    for (int i = 0; i < ARTIDISCO_SIZE && artidisco[i]; ++i) {
        int m = artidisco[i];
        if (!is_artifact_number(m)) {
            break;
        }
        const menu_ident none = {};
        if (count == 0) {
            win_add_menu(window, MAX_GLYPH, &none, 0, 0, iflags.menu_headings, "聖器", 0);
        }
        const artifact_record &a = artilist[m];
        char line[256];
        std::snprintf(line, sizeof line, "  %s [%s %s]", jtrns_obj('A', a.name),
                      align_str(a.alignment), simple_typename(a.otyp));
        win_add_menu(window, objnum_to_glyph(a.otyp), &none, 0, 0, 0, line, 0);
        ++count;
    }
    return count;
}

void arti_speak(object *obj) {
    if (!obj || !spec_ability(obj, SPFX_SPEAK)) {
        return;
    }
    // The game carries no rumour file yet, so the artifact always has the empty rumour's line.
    pline("%sはささやいた：", xname(obj));
    verbalize("%s", "噂の真相は新装のため一時閉店．");
}
