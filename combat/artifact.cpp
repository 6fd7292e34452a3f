// The artifact table and the per-game record of which artifacts exist and are discovered.
#include "combat/artifact.h"
#include "dungeon/mkobj.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/mhitm.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monmove.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/trap.h"

namespace {

// Keeps the artifact rules of the game: which artifacts exist, what they add to a hit, who may
// hold them, what they grant while worn or carried, and what invoking them does. The rows in
// shipped_artilist stay constant; kelm_artifacts copies them into artilist and fits that copy to
// the hero, so it has to run before a lookup. An object points at its row through its artifact
// number, which row_of checks, and an object without a row takes the plain path. In combat,
// spec_dbon sets spec_dbon_applies and artifact_hit then reads it to choose the special effect.
// Invoked powers share the object's age as the move before which they refuse to work again.
constexpr attack_entry NO_ATTK = {0, 0, 0, 0};

// A defence row reads only the damage kind.
constexpr attack_entry defends(std::uint8_t damage) {
    // Fills the defn and cary columns of the table. The two-argument function of the same name
    // further down is the query on an object; the argument count tells them apart.
    return {ATTACK_NONE, damage, 0, 0};
}

// clang-format off
// The table as the game ships it; kelm_artifacts adjusts a copy of it for the hero.
const artifact_record shipped_artilist[NROFARTIFACTS + 2] = {
    {0, "", POWER_NONE, POWER_NONE, 0, NO_ATTK, NO_ATTK, NO_ATTK, 0, A_NONE, NON_PM, NON_PM,
     0}, // 0 empty
    {ATHAME, "Firewall",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_FIRE, 4, 4}, defends(DAMAGE_FIRE), NO_ATTK,
     0, A_LAWFUL, PM_FLAME_MAGE, NON_PM, 400}, // 1 Firewall
    {ELVEN_DAGGER, "Sting",
     POWER_WARNING | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_ORC,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, PM_ELF, 800}, // 2 Sting
    {AXE, "Giantkiller",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_GIANT,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 800}, // 3 Giantkiller
    {ELVEN_SHORT_SWORD, "Quick Blade",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 9, 2}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1000}, // 4 Quick Blade
    {ELVEN_BROADSWORD, "Orcrist",
     POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_ORC,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, PM_ELF, 2000}, // 5 Orcrist
    {BROADSWORD, "Dragonbane",
     POWER_RESTRICTED | POWER_BONUS_CLASS,
     POWER_NONE, S_DRAGON,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 500}, // 6 Dragonbane
    {LONG_SWORD, "Excalibur",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_UNREAD_BIT_4 | POWER_UNREAD_BIT_7 | POWER_SEARCHING,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 10}, defends(DAMAGE_LEVEL_DRAIN), NO_ATTK,
     0, A_LAWFUL, PM_KNIGHT, NON_PM, 4000}, // 7 Excalibur
    {LONG_SWORD, "Sunsword",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_UNDEAD,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, defends(DAMAGE_BLINDING), NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1500}, // 8 Sunsword
    {KATANA, "Snickersnee",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 0, 8}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_SAMURAI, NON_PM, 1200}, // 9 Snickersnee
    {LONG_SWORD, "Sword of Justice",
     POWER_RESTRICTED | POWER_BONUS_ALIGNMENT,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 12}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 1500}, // 10 Sword of Justice
    {LONG_SWORD, "Demonbane",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_DEMON,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 2500}, // 11 Demonbane
    {SILVER_SABER, "Werebane",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_LYCANTHROPE,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, defends(DAMAGE_LYCANTHROPY), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 1500}, // 12 Werebane
    {SILVER_SABER, "Grayswandir",
     POWER_RESTRICTED | POWER_HALLUCINATION_RESISTANCE,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 8000}, // 13 Grayswandir
    {CLUB, "Skullcrusher",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 3, 10}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_CAVEMAN, NON_PM, 300}, // 14 Skullcrusher
    {MORNING_STAR, "Trollsbane",
     POWER_RESTRICTED | POWER_BONUS_CLASS,
     POWER_NONE, S_TROLL,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 200}, // 15 Trollsbane
    {WAR_HAMMER, "Ogresmasher",
     POWER_RESTRICTED | POWER_BONUS_CLASS,
     POWER_NONE, S_OGRE,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 200}, // 16 Ogresmasher
    {HALBERD, "Reaper",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 20}, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 1000}, // 17 Reaper
    {SILVER_SPEAR, "Holy Spear of Light",
     POWER_RESTRICTED | POWER_INTELLIGENT | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_UNDEAD,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 10}, NO_ATTK, NO_ATTK,
     INVOKE_HOLY_LIGHT, A_LAWFUL, NON_PM, NON_PM, 4000}, // 18 Holy Spear of Light
    {ATHAME, "Magicbane",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_STUN, 3, 4}, defends(DAMAGE_MAGIC_MISSILE), NO_ATTK,
     0, A_NEUTRAL, PM_WIZARD, NON_PM, 3500}, // 19 Magicbane
    {SHORT_SWORD, "Luckblade",
     POWER_RESTRICTED | POWER_LUCK,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 5}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, PM_GNOME, 1000}, // 20 Luckblade
    {SILVER_SHORT_SWORD, "Sword of Balance",
     POWER_RESTRICTED | POWER_BONUS_ALIGNMENT,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 2, 5}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 5000}, // 21 Sword of Balance
    {LONG_SWORD, "Frost Brand",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_COLD, 5, 0}, defends(DAMAGE_COLD), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 3000}, // 22 Frost Brand
    {LONG_SWORD, "Fire Brand",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_FIRE, 5, 0}, defends(DAMAGE_FIRE), NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 3000}, // 23 Fire Brand
    {LONG_SWORD, "Vorpal Blade",
     POWER_RESTRICTED | POWER_BEHEADING,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 1}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 4000}, // 24 Vorpal Blade
    {MACE, "Disrupter",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_UNDEAD,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 30}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_PRIEST, NON_PM, 500}, // 25 Disrupter
    {HEAVY_HAMMER, "Mjollnir",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_SHOCK, 5, 24}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_VALKYRIE, NON_PM, 4000}, // 26 Mjollnir
    {GAUNTLETS_OF_DEXTERITY, "Gauntlets of Defense",
     POWER_RESTRICTED,
     POWER_HALF_PHYSICAL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     prop::invisible, A_NEUTRAL, PM_MONK, NON_PM, 5000}, // 27 Gauntlets of Defense
    {SHIELD_OF_REFLECTION, "Mirrorbright",
     POWER_RESTRICTED | POWER_HALLUCINATION_RESISTANCE | POWER_REFLECTION,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_HEALER, NON_PM, 5000}, // 28 Mirrorbright
    {CLOAK_OF_DISPLACEMENT, "Deluder",
     POWER_RESTRICTED | POWER_STEALTH | POWER_LUCK,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_WIZARD, NON_PM, 5000}, // 29 Deluder
    {SPEED_BOOTS, "Whisperfeet",
     POWER_RESTRICTED | POWER_STEALTH | POWER_LUCK,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_TOURIST, NON_PM, 5000}, // 30 Whisperfeet
    {ORCISH_DAGGER, "Grimtooth",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 2, 6}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, PM_ORC, 300}, // 31 Grimtooth
    {ATHAME, "Deep Freeze",
     POWER_RESTRICTED | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_COLD, 5, 5}, defends(DAMAGE_COLD), NO_ATTK,
     0, A_CHAOTIC, PM_ICE_MAGE, NON_PM, 400}, // 32 Deep Freeze
    {DAGGER, "Serpent's Tongue",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 2, 0}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_NECROMANCER, NON_PM, 400}, // 33 Serpent's Tongue
    {BATTLE_AXE, "Cleaver",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 3, 6}, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, PM_BARBARIAN, NON_PM, 1500}, // 34 Cleaver
    {ORCISH_SHORT_SWORD, "Doomblade",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 0, 10}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_WEREWOLF, NON_PM, 1000}, // 35 Doomblade
    {RUNESWORD, "Stormbringer",
     POWER_RESTRICTED | POWER_INTELLIGENT | POWER_SPECIAL_ATTACK | POWER_UNREAD_BIT_7 | POWER_LIFE_DRAIN,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_LEVEL_DRAIN, 5, 2}, defends(DAMAGE_LEVEL_DRAIN), NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 8000}, // 36 Stormbringer
    {LONG_SWORD, "Thiefbane",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_LIFE_DRAIN | POWER_BEHEADING | POWER_BONUS_CLASS,
     POWER_NONE, S_HUMAN,
     attack_entry{ATTACK_NONE, DAMAGE_LEVEL_DRAIN, 5, 1}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 1500}, // 37 Thiefbane
    {TWO_HANDED_SWORD, "Deathsword",
     POWER_RESTRICTED | POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_HUMAN,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 14}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_BARBARIAN, NON_PM, 5000}, // 38 Deathsword
    {BASEBALL_BAT, "Bat from Hell",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 3, 20}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_ROGUE, NON_PM, 5000}, // 39 Bat from Hell
    {ORCISH_SPEAR, "Elfrist",
     POWER_BONUS_FLAG_WORD_2,
     POWER_NONE, NATURE_ELF,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 15}, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, PM_WEREWOLF, PM_ORC, 300}, // 40 Elfrist
    {DARK_ELVEN_BOW, "Plague",
     POWER_RESTRICTED | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 7}, defends(DAMAGE_STR_POISON), NO_ATTK,
     0, A_CHAOTIC, PM_DROW, NON_PM, 6000}, // 41 Plague
    {CROSSBOW, "Hellfire",
     POWER_RESTRICTED | POWER_UNREAD_BIT_7,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 7}, defends(DAMAGE_FIRE), NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 4000}, // 42 Hellfire
    {SPOON, "Houchou",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 50000}, // 43 Houchou
    {BAG_OF_HOLDING, "Wallet of Perseus",
     POWER_RESTRICTED,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NONE, NON_PM, NON_PM, 10000}, // 44 Wallet of Perseus
    {UNICORN_HORN, "Nighthorn",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_REFLECTION,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 10000}, // 45 Nighthorn
    {SKELETON_KEY, "The Key of Law",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, NON_PM, NON_PM, 1000}, // 46 The Key of Law
    {EYEBALL, "The Eye of the Beholder",
     POWER_NEVER_RANDOM | POWER_RESTRICTED,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVOKE_STARE, A_NEUTRAL, NON_PM, NON_PM, 500}, // 47 The Eye of the Beholder
    {SKELETON_KEY, "The Key of Neutrality",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_NEUTRAL, NON_PM, NON_PM, 1000}, // 48 The Key of Neutrality
    {SEVERED_HAND, "The Hand of Vecna",
     POWER_NEVER_RANDOM | POWER_RESTRICTED,
     POWER_REGENERATION | POWER_HALF_PHYSICAL_DAMAGE, 0,
     NO_ATTK, defends(DAMAGE_LEVEL_DRAIN), defends(DAMAGE_COLD),
     INVOKE_UNDEAD, A_CHAOTIC, NON_PM, NON_PM, 700}, // 49 The Hand of Vecna
    {SKELETON_KEY, "The Key of Chaos",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_CHAOTIC, NON_PM, NON_PM, 1000}, // 50 The Key of Chaos
    {CRYSTAL_BALL, "The Orb of Detection",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_TELEPATHY | POWER_HALF_SPELL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     prop::invisible, A_LAWFUL, PM_ARCHEOLOGIST, NON_PM, 2500}, // 51 The Orb of Detection
    {LUCKSTONE, "The Heart of Ahriman",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_STEALTH, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     prop::levitation, A_NEUTRAL, PM_BARBARIAN, NON_PM, 2500}, // 52 The Heart of Ahriman
    {MACE, "The Sceptre of Might",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_BONUS_ALIGNMENT,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 3, 5}, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     prop::conflict, A_LAWFUL, PM_CAVEMAN, NON_PM, 2500}, // 53 The Sceptre of Might
    {MAGIC_CANDLE, "The Candle of Eternal Flame",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_WARNING | POWER_TELEPORT_CONTROL, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_COLD),
     INVOKE_FIRE_ELEMENTAL, A_NEUTRAL, PM_FLAME_MAGE, NON_PM, 50000}, // 54 Candle of Eternal Flame
    {QUARTERSTAFF, "The Staff of Aesculapius",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_SPECIAL_ATTACK | POWER_LIFE_DRAIN | POWER_REGENERATION,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_LEVEL_DRAIN, 3, 0}, NO_ATTK, NO_ATTK,
     INVOKE_HEALING, A_NEUTRAL, PM_HEALER, NON_PM, 5000}, // 55 The Staff of Aesculapius
    {MAGIC_WHISTLE, "The Storm Whistle",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_WARNING | POWER_TELEPORT_CONTROL, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_FIRE),
     INVOKE_WATER_ELEMENTAL, A_LAWFUL, PM_ICE_MAGE, NON_PM, 1000}, // 56 The Storm Whistle
    {MIRROR, "The Magic Mirror of Merlin",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_SPEAKS,
     POWER_TELEPATHY, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     0, A_LAWFUL, PM_KNIGHT, NON_PM, 1500}, // 57 The Magic Mirror of Merlin
    {LENSES, "The Eyes of the Overworld",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_XRAY_VISION,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     INVOKE_ENLIGHTENMENT, A_NEUTRAL, PM_MONK, NON_PM, 2500}, // 58 The Eyes of the Overworld
    {GREAT_DAGGER, "The Great Dagger of Glaurgnaa",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_SPECIAL_ATTACK | POWER_LIFE_DRAIN | POWER_BONUS_ALIGNMENT,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_LEVEL_DRAIN, 8, 4}, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     INVOKE_ENERGY, A_CHAOTIC, PM_NECROMANCER, NON_PM, 50000}, // 59 Great Dagger of Glaurgnaa
    {HELM_OF_BRILLIANCE, "The Mitre of Holiness",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_BONUS_CLASS,
     POWER_NONE, S_BLOB,
     NO_ATTK, NO_ATTK, defends(DAMAGE_FIRE),
     INVOKE_ENERGY, A_LAWFUL, PM_PRIEST, NON_PM, 2000}, // 60 The Mitre of Holiness
    {BOW, "The Longbow of Diana",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_REFLECTION,
     POWER_TELEPATHY, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 0}, NO_ATTK, NO_ATTK,
     INVOKE_ARROWS, A_CHAOTIC, PM_RANGER, NON_PM, 4000}, // 61 The Longbow of Diana
    {SKELETON_KEY, "The Master Key of Thievery",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_SPEAKS,
     POWER_WARNING | POWER_HALF_PHYSICAL_DAMAGE | POWER_TELEPORT_CONTROL, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVOKE_UNTRAP, A_CHAOTIC, PM_ROGUE, NON_PM, 3500}, // 62 The Master Key of Thievery
    {TSURUGI, "The Tsurugi of Hoshimaru",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_BEHEADING | POWER_LUCK,
     POWER_NONE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     0, A_LAWFUL, PM_SAMURAI, NON_PM, 4500}, // 63 The Tsurugi of Hoshimaru
    {CREDIT_CARD, "The Platinum Yendorian Express Card",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_UNREAD_BIT_7,
     POWER_TELEPATHY | POWER_HALF_SPELL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     INVOKE_CHARGING, A_NEUTRAL, PM_TOURIST, NON_PM, 7000}, // 64 Platinum Yendorian Express Card
    {WOODEN_STAKE, "The Stake of Van Helsing",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_NONE, 0,
     attack_entry{ATTACK_NONE, DAMAGE_PHYSICAL, 5, 12}, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     0, A_LAWFUL, PM_UNDEAD_SLAYER, NON_PM, 5000}, // 65 The Stake of Van Helsing
    {CRYSTAL_BALL, "The Orb of Fate",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT | POWER_LUCK,
     POWER_WARNING | POWER_HALF_SPELL_DAMAGE | POWER_HALF_PHYSICAL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, NO_ATTK,
     INVOKE_LEVEL_TELEPORT, A_NEUTRAL, PM_VALKYRIE, NON_PM, 3500}, // 66 The Orb of Fate
    {AMULET_OF_ESP, "The Eye of the Aethiopica",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_ENERGY_REGENERATION | POWER_HALF_SPELL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     INVOKE_PORTAL, A_NEUTRAL, PM_WIZARD, NON_PM, 4000}, // 67 The Eye of the Aethiopica
    {HELM_OF_TELEPATHY, "The Crown of Saint Orlevan",
     POWER_NEVER_RANDOM | POWER_RESTRICTED | POWER_INTELLIGENT,
     POWER_HALF_SPELL_DAMAGE, 0,
     NO_ATTK, NO_ATTK, defends(DAMAGE_MAGIC_MISSILE),
     0, A_LAWFUL, PM_YEOMAN, NON_PM, 5000}, // 68 The Crown of Saint Orlevan
    {0, nullptr, POWER_NONE, POWER_NONE, 0, NO_ATTK, NO_ATTK, NO_ATTK, 0, A_NONE, NON_PM, NON_PM,
     0}, // end row
};
// clang-format on

} // namespace

// The working table, indexed by artifact number. Row 0 and the end row both have kind 0, so scans
// start at 1 and stop at the first zero kind. Its contents are rewritten whole by kelm_artifacts,
// so a change made here elsewhere lasts only until the next call.
artifact_record artilist[NROFARTIFACTS + 2];
// Indexed by artifact number: nonzero once that artifact has been made in this game. mk_artifact
// skips such rows, which is what keeps an artifact from being generated twice.
std::uint8_t artiexist[ARTIEXIST_SIZE];
// Artifact numbers in the order of their discovery, packed from the front. The first zero ends the
// list, so a gap would hide whatever follows it.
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
    // At least one text has ended here, so the two are equal only if both have. "Sting" against
    // "Stin" leaves 'g' against the terminator and fails.
    return *a == *b;
}

// The text past a leading word (matched without regard to case), or the text itself.
const char *skip_word(const char *text, const char *word) {
    std::size_t n = std::strlen(word);
    for (std::size_t i = 0; i < n; ++i) {
        // Only the text is lowered, so the word must be given in lower case. A text shorter than
        // the word is not overrun: its terminator differs from the word's character and returns at
        // once.
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return text;
        }
    }
    return text + n;
}

// Number 0 means "not an artifact" and the row after the last artifact is the end mark, so both
// are refused. Callers rely on this before indexing artilist.
bool is_artifact_number(int artinum) {
    return artinum >= 1 && artinum <= NROFARTIFACTS;
}

// The alignment value of the hero's starting alignment.
int start_alignment_value() {
    int a = flags.init_align;
    // An alignment index outside the table yields 0 in place of a read past aligns.
    return (a >= 0 && a < NUM_ALIGNS) ? aligns[a].value : 0;
}

} // namespace

// Begins a game with nothing made and nothing discovered. The role and starting alignment must be
// chosen by now, because kelm_artifacts reads them.
void init_artifacts() {
    std::memset(artiexist, 0, sizeof artiexist);
    std::memset(artidisco, 0, sizeof artidisco);
    kelm_artifacts();
}

// Starts from the shipped rows each time, so a restore in a process that has already run a
// game adjusts the table for the restored hero alone.
void kelm_artifacts() {
    // The adjustments below overwrite alignment and role in place, so the fresh copy is what
    // removes those made for an earlier hero.
    std::memcpy(artilist, shipped_artilist, sizeof artilist);
    int alignment = start_alignment_value();
    int role_pm = urole.malenum;
    if (artilist[1].otyp == 0) {
        return;
    }
    for (int i = 1; artilist[i].otyp; ++i) {
        // Rows tied to the hero's role take the hero's starting alignment, so a chaotic Wizard
        // finds Magicbane, Deluder and The Eye of the Aethiopica chaotic although they ship as
        // neutral. Rows with A_NONE keep it, since they belong to no alignment.
        if (artilist[i].role == role_pm && artilist[i].alignment != A_NONE) {
            artilist[i].alignment = static_cast<std::int8_t>(alignment);
        }
    }
    // For heroes other than Knights Excalibur loses its role. Otherwise touch_artifact would count
    // this self-willed sword as belonging to a foreign role and hold that against the hero. The
    // step follows the loop above, which still needs the shipped role to match a Knight.
    if (role_pm != PM_KNIGHT) {
        artilist[ART_EXCALIBUR].role = NON_PM;
    }
    // The quest artifact is bound to the hero whatever its row says, in both alignment and role.
    // Roles without a valid quest artifact number leave the table as it is.
    if (is_artifact_number(urole.questarti)) {
        artilist[urole.questarti].alignment = static_cast<std::int8_t>(alignment);
        artilist[urole.questarti].role = static_cast<std::int16_t>(role_pm);
    }
}

// Makes sure the hero can train the skill his quest artifact needs. It reads the kind from
// artilist, so init_artifacts has to have filled the table first.
void init_artifacts1() {
    int q = urole.questarti;
    if (!is_artifact_number(q)) {
        return;
    }
    int otyp = artilist[q].otyp;
    int oclass = objects[otyp].class_code;
    int skill = objects[otyp].skill;
    // The local variable does not hide the namespace here: a name before :: is looked up among
    // namespaces and types only, so skill::count still means the skill list's limit. Kinds with a
    // zero or negative skill number have no entry in u.skills that could be raised.
    if ((oclass != WEAPON_CLASS && oclass != TOOL_CLASS) || skill <= 0 || skill >= skill::count) {
        return;
    }
    skill_record &s = u.skills[skill];
    // The level is lifted only to unskilled, so the hero can start to train; the maximum is
    // handled separately below and a higher existing level is left alone.
    if (s.level <= 0) {
        s.level = skill::unskilled;
    }
    if (s.maximum < skill::expert) {
        pline("Warning: %s should be at least expert.  Fixing...", artilist[q].name);
        s.maximum = skill::expert;
    }
}

// restore_artifacts reads these two blocks back in the same order and sizes. The table itself is
// not written, since it can be rebuilt from the shipped rows and the hero.
void save_artifacts(int fd) {
    bwrite(fd, artiexist, sizeof artiexist);
    bwrite(fd, artidisco, sizeof artidisco);
}

// Reads into local buffers and copies them over only after both reads and the check succeed, so a
// false return leaves the current record unchanged. The hero's role and alignment must be restored
// beforehand, because the table is fitted to them at the end.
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

// An invalid number gives an empty text and not null, so the result can be printed or compared
// directly.
const char *artiname(int artinum) {
    return is_artifact_number(artinum) ? artilist[artinum].name : "";
}

// Finds an artifact by a typed name whatever its kind, blind to case and to a leading "the " on
// either side. "the poisoned STING" loses both words and matches Sting. The result points at the
// table's own spelling, to be neither freed nor changed, and otyp is written only on a match and
// may be null.
const char *artifact_name(const char *text, std::int16_t *otyp) {
    if (!text) {
        return nullptr;
    }
    const char *want = skip_word(text, "the ");
    // The order of the two strips matters: "the poisoned X" is reduced to X, while "poisoned the
    // X" keeps its "the " and matches nothing.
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

// Asks about spfx alone, the powers of the artifact itself; those in cspfx, granted by carrying
// it, are not seen here. With several bits in the mask, one match is enough.
bool spec_ability(const object *obj, std::uint32_t mask) {
    return obj && obj->artifact > 0 && obj->artifact <= NROFARTIFACTS &&
           (artilist[obj->artifact].spfx & mask) != 0;
}

int exist_artifact(int otyp, const char *name) {
    if (otyp == 0 || !name || !*name) {
        return 0;
    }
    for (int i = 1; artilist[i].otyp; ++i) {
        // Both the kind and the exact spelling must match, case and leading "The" included, unlike
        // the looser search in artifact_name. A result of 0 can mean an unknown artifact as well
        // as one not made yet.
        if (artilist[i].otyp == otyp && std::strcmp(artilist[i].name, name) == 0) {
            return artiexist[i];
        }
    }
    return 0;
}

int nartifact_exist() {
    int n = 0;
    // Starts at 1 because number 0 stands for no artifact.
    for (int i = 1; i < ARTIEXIST_SIZE; ++i) {
        if (artiexist[i]) {
            ++n;
        }
    }
    return n;
}

void discover_artifact(int artinum) {
    for (int i = 0; i < ARTIDISCO_SIZE; ++i) {
        // Takes the first free slot or the slot that already holds this number, whichever comes
        // first, so discovering the same artifact again adds no second entry. Since the list has
        // no gaps, a known number is met before the first zero.
        if (artidisco[i] == 0 || artidisco[i] == artinum) {
            artidisco[i] = static_cast<std::uint8_t>(artinum);
            return;
        }
    }
    // Reached only when the list is full and does not hold the number.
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

// Lists the discoveries in the order they were made and returns how many lines it wrote. The
// heading goes in with the first entry, so with no discoveries the window is left untouched and
// the result is 0.
int disp_artifact_discoveries(int window) {
    int count = 0;
    for (int i = 0; i < ARTIDISCO_SIZE && artidisco[i]; ++i) {
        int m = artidisco[i];
        // A number without a row ends the listing, which keeps the table access below in range.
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
    if (!obj || !spec_ability(obj, POWER_SPEAKS)) {
        return;
    }
    char buf[RUMOR_BUFSZ];
    // The blessing chooses the kind of rumor asked for: 1 when blessed, -1 when cursed, 0
    // otherwise. An empty answer is replaced by a fixed line, so the object still says something.
    const char *line = getrumor(obj->blessed ? 1 : obj->cursed ? -1 : 0, buf, true);
    if (!*line) {
        line = "噂の真相は新装のため一時閉店．";
    }
    pline("%sはささやいた：", xname(obj));
    verbalize("%s", line);
}

// ---- naming -----------------------------------------------------------------------------------

namespace {

// The common gate from an object to its row: null for a null object, an ordinary object or a
// number outside the table. Functions built on it need just one test for all three cases.
const artifact_record *row_of(const object *obj) {
    return obj && is_artifact_number(obj->artifact) ? &artilist[obj->artifact] : nullptr;
}

// The first row of the kind whose name, past a leading "the ", is exactly the name's rest.
int row_named(int kind, const char *name, bool skip_the) {
    const char *rest = skip_the ? skip_word(name, "the ") : name;
    for (int m = 1; artilist[m].otyp; m++) {
        if (artilist[m].otyp != kind) {
            continue;
        }
        const char *row_rest = skip_the ? skip_word(artilist[m].name, "the ") : artilist[m].name;
        // The comparison minds case, and only the leading "the " is matched loosely. "the Orb of
        // Fate" finds its row, "the orb of fate" does not.
        if (std::strcmp(rest, row_rest) == 0) {
            return m;
        }
    }
    return 0;
}

} // namespace

// Tells whether giving this object the name must be refused because it would claim an artifact. A
// name counts only if it belongs to a row of the object's own kind, so calling a club "Excalibur"
// is no matter here.
bool restrict_name(object *obj, const char *name) {
    if (!obj || !name || !*name) {
        return false;
    }
    int m = row_named(obj->kind, name, true);
    if (!m) {
        return false;
    }
    // Sting, Orcrist and Elfrist carry neither flag, so a single object of the right kind may take
    // their name. A stack is restricted even then, because an artifact is one object.
    return (artilist[m].spfx & (POWER_NEVER_RANDOM | POWER_RESTRICTED)) != 0 || obj->quantity > 1;
}

// Turns a named object into its artifact when mod is true, or undoes that and marks the artifact
// as unmade when it is false. The name must match in full, "The" included; a name that matches no
// row of the kind changes nothing.
void artifact_exists(object *obj, const char *name, bool mod) {
    if (!obj || !name || !*name) {
        return;
    }
    int m = row_named(obj->kind, name, false);
    if (!m) {
        return;
    }
    // Set before the light test below, because artifact_light looks at this very number.
    obj->artifact = static_cast<std::int8_t>(mod ? m : 0);
    if (mod) {
        // The light starts only the first time the artifact comes into being, so artiexist has to
        // be tested before the last line sets it. Sunsword is left out although artifact_light
        // counts it as a light source.
        if (!artiexist[m] && artifact_light(obj) && m != ART_SUNSWORD) {
            begin_burn(obj, false);
        }
        obj->quantity = 1;
        // An object that was changed from another kind has a timer to turn back. The timer is
        // stopped and the old kind forgotten, so the artifact keeps the shape its row requires.
        if (obj->prior_kind) {
            stop_timer(TT_UNPOLY_OBJ, obj);
            obj->prior_kind = 0;
        }
    }
    // Age doubles as the move until which arti_invoke refuses, so zero lets the new artifact be
    // invoked at once.
    obj->age = 0;
    artiexist[m] = mod ? 1 : 0;
}

// Works in two ways. With an alignment it picks a gift for the hero and makes a new object, or
// returns null when nothing fits. With A_NONE it tries to turn the given object into an artifact
// of the same kind, and returns the object unchanged when there is none left.
object *mk_artifact(object *otmp, int alignment) {
    bool by_align = alignment != A_NONE;
    if (!by_align && !otmp) {
        return nullptr;
    }
    int eligible[NROFARTIFACTS];
    int n = 0;
    int chosen = 0;
    for (int m = 1; artilist[m].otyp; m++) {
        const artifact_record &a = artilist[m];
        if (artiexist[m]) {
            continue;
        }
        if (by_align) {
            if (a.spfx & POWER_NEVER_RANDOM) {
                continue;
            }
            // Unaligned artifacts such as Frost Brand are open to any hero, but only after at
            // least one earlier gift.
            if (a.alignment != alignment && !(a.alignment == A_NONE && u.god_gifts > 0)) {
                continue;
            }
            if (a.race != NON_PM && (urace.hatemask & mons[a.race].flags2)) {
                continue;
            }
            // A gift whose bonus would strike the hero's own kind is passed over. The test runs on
            // a copy of the row cut down to its bonus flags, so special attacks and their
            // resistances play no part in it.
            if (a.spfx & POWER_ANY_BONUS) {
                artifact_record bonus_only = a;
                bonus_only.spfx &= POWER_ANY_BONUS;
                int was = u.species_now;
                const species *was_form = youmonst.form;
                // spec_applies looks at the hero's current form, so the natural one is put in for
                // the length of the call. Both fields must be restored before the continue below,
                // or a polymorphed hero would be left with the wrong body.
                u.species_now = u.species_natural;
                youmonst.form = &mons[u.species_natural];
                bool applies = spec_applies(&bonus_only, &youmonst);
                u.species_now = was;
                youmonst.form = const_cast<species *>(was_form);
                if (applies) {
                    continue;
                }
            }
            // An artifact of the hero's own role ends the search and beats whatever was gathered
            // before it. A Wizard asking for his own alignment gets Magicbane, row 19, while it is
            // unmade, and Deluder, row 29, after that.
            if (a.role == urole.malenum) {
                chosen = m;
                break;
            }
        } else {
            if (a.otyp != otmp->kind) {
                continue;
            }
            // Artifacts marked as never random stay out of this path as well, unless the kind
            // itself is one of a kind.
            if ((a.spfx & POWER_NEVER_RANDOM) && !objects_flag(otmp->kind, KF_ONE_OF_A_KIND)) {
                continue;
            }
        }
        eligible[n++] = m;
    }
    if (!chosen) {
        // No candidate: a gift request ends with null, while an object passed in goes back to the
        // caller as it came.
        if (!n) {
            return by_align ? nullptr : otmp;
        }
        chosen = eligible[rn2(n)];
    }
    const artifact_record &a = artilist[chosen];
    if (by_align) {
        // The new object lies on the hero's square while it is named and is taken off again
        // afterwards, so the caller receives an object that is on no list and has to place it.
        otmp = mksobj(a.otyp, true, false);
        place_object(otmp, u.x, u.y);
        otmp = oname(otmp, a.name);
        obj_extract_self(otmp);
    } else {
        otmp = oname(otmp, a.name);
    }
    // Number and record are set here directly, whatever the naming did, so the returned object and
    // artiexist agree.
    otmp->artifact = static_cast<std::int8_t>(chosen);
    artiexist[chosen] = 1;
    return otmp;
}

long arti_cost(const object *obj) {
    const artifact_record *a = row_of(obj);
    if (!a) {
        return objects[obj->kind].cost;
    }
    // A row without a price falls back to a hundred times the cost of its kind. An ordinary object
    // costs what its kind costs.
    return a->cost ? a->cost : 100L * objects[obj->kind].cost;
}

// ---- powers -----------------------------------------------------------------------------------

bool spec_dbon_applies = false;

// The luckstone counts by its kind, the fedora only while it is the helmet being worn, and other
// objects only if their row has the luck power. The object must not be null.
bool confers_luck(object *obj) {
    if (obj->kind == LUCKSTONE || (obj->kind == FEDORA && obj == uarmh)) {
        return true;
    }
    const artifact_record *a = row_of(obj);
    return a && (a->spfx & POWER_LUCK);
}

bool arti_reflects(object *obj) {
    const artifact_record *a = row_of(obj);
    if (!a) {
        return false;
    }
    // A power in cspfx works from the pack, one in spfx only when the object is worn or wielded.
    // Mirrorbright, Nighthorn and The Longbow of Diana have reflection in spfx, so carrying them
    // is not enough.
    if (a->cspfx & POWER_REFLECTION) {
        return true;
    }
    // The bit for being carried is masked out first, since it also sits in worn_mask without the
    // object being worn anywhere.
    return (static_cast<std::uint32_t>(obj->worn_mask) &
            ~static_cast<std::uint32_t>(FROM_CARRIED_ARTIFACT)) &&
           (a->spfx & POWER_REFLECTION);
}

// Compares the damage kind of the row's attack. An ordinary object has no row and answers false
// for any kind.
bool attacks(int adtyp, const object *obj) {
    const artifact_record *a = row_of(obj);
    return a && a->attk.damage == adtyp;
}

// Answers for the defn column, which counts while the artifact is wielded or worn; protects asks
// the same of the cary column, which counts while it is carried.
bool defends(int adtyp, const object *obj) {
    const artifact_record *a = row_of(obj);
    return a && a->defn.damage == adtyp;
}

bool protects(int adtyp, const object *obj) {
    const artifact_record *a = row_of(obj);
    return a && a->cary.damage == adtyp;
}

// The meaning of this value depends on the row's bonus flag: a mask of nature bits for Sting, a
// monster class for Dragonbane. Callers should know which one they hold.
std::uint32_t spec_m2(const object *obj) {
    const artifact_record *a = row_of(obj);
    return a ? a->mtype : 0;
}

bool artifact_light(const object *obj) {
    return obj && (obj->artifact == ART_SUNSWORD || obj->artifact == ART_HOLY_SPEAR_OF_LIGHT ||
                   obj->artifact == ART_CANDLE_OF_ETERNAL_FLAME);
}

bool artifact_has_invprop(const object *obj, int prop) {
    const artifact_record *a = row_of(obj);
    return a && a->inv_prop == prop;
}

namespace {} // namespace

// Decides whether the artifact's bonus works against this target, in three stages: the kind of
// foe, then its alignment, then its resistance to a special attack. For a monster facing a special
// attack it rolls dice, so two calls with the same arguments may disagree.
bool spec_applies(const artifact_record *weap, monster *mon) {
    bool yours = mon == &youmonst;
    const species *ptr = form_of(mon);
    if (!(weap->spfx & (POWER_ANY_BONUS | POWER_SPECIAL_ATTACK))) {
        // A row with neither a bonus flag nor a special attack works on everyone, provided its
        // damage is physical.
        return weap->attk.damage == DAMAGE_PHYSICAL;
    }
    bool applies = true;
    // The first flag found decides what mtype means: a species number, a class letter or a mask
    // for one of the two flag words. A row should therefore set one of these flags at most.
    if (weap->spfx & POWER_BONUS_SPECIES) {
        applies = ptr == &mons[weap->mtype];
    } else if (weap->spfx & POWER_BONUS_CLASS) {
        applies = ptr->mlet == weap->mtype;
    } else if (weap->spfx & POWER_BONUS_FLAG_WORD_1) {
        applies = (ptr->flags1 & weap->mtype) != 0;
    } else if (weap->spfx & POWER_BONUS_FLAG_WORD_2) {
        applies = (ptr->flags2 & weap->mtype) != 0;
        // The hero's own race and lycanthropy do not show in the flags of his form, so they are
        // tested apart. While polymorphed his race no longer counts, but lycanthropy still does.
        if (!applies && yours) {
            bool lycanthrope = (weap->mtype & NATURE_LYCANTHROPE) && u.were_species >= 0;
            applies =
                upolyd() ? lycanthrope
                         : (urace.selfmask & static_cast<std::int32_t>(weap->mtype)) || lycanthrope;
        }
    }
    // Narrows the result found so far and cannot widen it. The blade strikes those of another
    // alignment. A monster's alignment may be any size, so its sign is compared, and a monster
    // with A_NONE leaves the result as it was.
    if (weap->spfx & POWER_BONUS_ALIGNMENT) {
        if (yours) {
            applies = applies && weap->alignment != u.align_type;
        } else if (ptr->alignment != A_NONE) {
            applies = applies && sgn(ptr->alignment) != weap->alignment;
        }
    }
    if (!(weap->spfx & POWER_SPECIAL_ATTACK)) {
        return applies;
    }
    // A wielded artifact that defends against this damage kind cancels the special attack
    // outright, so Fire Brand in hand stops the bonus of Firewall.
    object *held = yours ? uwep : mon->wielded;
    if (held && held->artifact && defends(weap->attk.damage, held)) {
        return false;
    }
    // A monster resists with a chance of mr in a hundred. The roll is made before the damage kind
    // is looked at, so a fire or cold blade uses up a random number here too.
    bool polyd_resists_magic = yours ? hero_magic_resistant() : rn2(100) < ptr->mr;
    // the hero resists by his own tests, a monster by its intrinsics word
    auto resists = [&](bool (*hero_resists)(), std::uint32_t bit) {
        return yours ? hero_resists() : (mon->intrinsics & bit) != 0;
    };
    switch (weap->attk.damage) {
    case DAMAGE_MAGIC_MISSILE:
    case DAMAGE_STUN:
        return applies && !polyd_resists_magic;
    case DAMAGE_FIRE:
        return applies && !resists(hero_resists_fire, RESIST_FIRE);
    case DAMAGE_COLD:
        return applies && !resists(hero_resists_cold, RESIST_COLD);
    case DAMAGE_SHOCK:
        return applies && !resists(hero_resists_shock, RESIST_SHOCK);
    case DAMAGE_STR_POISON:
        return applies && !resists(hero_resists_poison, RESIST_POISON);
    case DAMAGE_LEVEL_DRAIN:
        return applies && !(yours ? hero_resists_drain() : resists_drli(mon));
    case DAMAGE_PETRIFICATION:
        return applies && !resists(hero_resists_stoning, RESIST_STONING);
    default:
        // A row with a special attack has to name one of the damage kinds above. Another kind is
        // reported, and the answer of the earlier stages is returned.
        impossible("Weird weapon special attack.");
        return applies;
    }
}

// The to-hit bonus is the dice column taken as a plain number, not rolled: Sword of Balance gives
// 2 against a target it applies to. Without a row, a bonus or a fitting target it is 0.
int spec_abon(object *otmp, monster *mon) {
    const artifact_record *a = row_of(otmp);
    return a && a->attk.dice && spec_applies(a, mon) ? a->attk.dice : 0;
}

// Returns the extra damage and records in spec_dbon_applies whether the artifact worked on this
// target. artifact_hit and magicbane_hit read that flag afterwards, so a call for another object
// in between would mislead them.
int spec_dbon(object *otmp, monster *mon, int dmg) {
    const artifact_record *a = row_of(otmp);
    // A physical row with neither dice nor sides has no bonus to give, so the flag goes down
    // without asking spec_applies.
    if (!a || (a->attk.damage == DAMAGE_PHYSICAL && !a->attk.dice && !a->attk.sides)) {
        spec_dbon_applies = false;
    } else {
        spec_dbon_applies = spec_applies(a, mon);
    }
    if (!spec_dbon_applies) {
        return 0;
    }
    // The sides column is a fixed addition, not a die. Where it is 0 the bonus equals the damage
    // so far, which doubles it: Frost Brand on a blow of 7 adds 7 for 14, and a blow below 1 still
    // gains 1.
    if (a->attk.sides) {
        return a->attk.sides;
    }
    int s = objects[otmp->kind].skill;
    // Swinging a bow or crossbow does not double its damage. spec_dbon_applies stays true in this
    // case, so the flag does not imply a nonzero bonus.
    if (otmp->class_code == WEAPON_CLASS && s >= skill::bow && s <= skill::crossbow) {
        return 0;
    }
    return dmg < 1 ? 1 : dmg;
}

// ---- special hits -------------------------------------------------------------------------------

namespace {

// Magicbane's effects, mildest first.
enum { MB_PROBE, MB_STUN, MB_SCARE, MB_CANCEL };

// The verb stems of Magicbane's hit, the hallucinated ones second.
const char *const mb_verb[2][4] = {
    {"調べ", "くらくらさせ", "怯えさせ", "浄化し"},
    {"突き刺し", "驚かせ", "くすぐっ", "清め"},
};

// Format strings with two slots, the blade and the victim; behead_hit picks one of them at random.
const char *const behead_msg[2] = {"%sは%sの首を切った！", "%sは%sの首を切り落した！"};

// Damage that kills outright whatever the victim's hit points.
int fatal_damage(monster *mdef) {
    const int hp = mdef == &youmonst ? (upolyd() ? u.poly_hp : u.hp) : mdef->hp;
    // Large enough to kill even if the damage is halved later: for 30 hit points it gives 260, and
    // half of that is 130. For a polymorphed hero the hit points of the current form count.
    return 2 * hp + 200;
}

bool headless(const species *ptr) {
    return (ptr->flags1 & BODY_NO_HEAD) != 0;
}

// A blade passes through a ghost or a body of no fixed shape.
bool blade_passes_through(const species *ptr) {
    return ptr->mlet == S_GHOST || (ptr->flags1 & BODY_AMORPHOUS);
}

// The many-sided hit of Magicbane on a die roll of 8 or less; true when it was shown.
bool magicbane_hit(monster *magr, monster *mdef, object *mb, int *dmgptr, int dieroll, bool vis,
                   char *hittee) {
    const bool youattack = magr == &youmonst, youdefend = mdef == &youmonst;
    const int e = mb->enchantment;
    // a better blade relies less on its rarer effects; past +8 it only probes and stuns
    int scare_dieroll = 4;
    // Each three points of enchantment halve the threshold: 4 up to +2, 2 for +3 to +5, 1 for +6
    // to +8, and 0 from +9. The cancel threshold is half of it, so it runs 2, 1, 0, 0 over the
    // same steps.
    if (e > 2) {
        scare_dieroll = e / 3 >= 3 ? 0 : scare_dieroll >> (e / 3);
    }
    const int cancel_dieroll = scare_dieroll / 2;
    // When the bonus does not apply, the roll is made one worse. At +0 cancelling then needs an
    // original roll of 1 where 2 would have done.
    if (!spec_dbon_applies) {
        dieroll += 1;
    }
    // The chance of a stun falls as the enchantment rises. With the bonus, a +0 blade stuns unless
    // the roll is 0, ten times in eleven, and a +3 blade seven times in eleven; from +10 it no
    // longer does. A negative enchantment counts as 0.
    bool do_stun = std::max(e, 0) < rn2(spec_dbon_applies ? 11 : 7);
    // The stages build on each other: each one reached adds another die of 4, while effect keeps
    // just the last and strongest. A hit that stuns, scares and cancels adds four dice, 4 to 16
    // points, and then acts as a cancel.
    int effect = MB_PROBE;
    *dmgptr += rnd(4);
    if (do_stun) {
        effect = MB_STUN;
        *dmgptr += rnd(4);
    }
    if (dieroll <= scare_dieroll) {
        effect = MB_SCARE;
        *dmgptr += rnd(4);
    }
    if (dieroll <= cancel_dieroll) {
        effect = MB_CANCEL;
        *dmgptr += rnd(4);
    }

    bool shown = false;
    if (youattack || youdefend || vis) {
        shown = true;
        pline("魔力を吸いとる刃が%sを%sた！", hittee,
              mb_verb[hero_hallucinating() ? 1 : 0][effect]);
        // A probe against something the hero cannot see leaves a mark on the map where it was
        // struck.
        if (effect == MB_PROBE && !youdefend && !canspotmon(mdef)) {
            map_invisible(mdef->x, mdef->y);
        }
    }

    bool resisted = false;
    switch (effect) {
    case MB_CANCEL:
        if (youdefend) {
            const int form_before = u.species_now;
            // If cancelling works it replaces the stun; if it is resisted, do_stun keeps its value
            // and the stun may still happen below. The same rule holds for the scare.
            if (!cancel_monst(mdef, mb, youattack, false, false)) {
                resisted = true;
            } else {
                do_stun = false;
                if (u.species_now != form_before) {
                    *dmgptr = 0; // the blow that turned the hero back does no harm
                }
                // The hero loses one point of maximum energy, and one of current energy if there
                // is any, so the current value does not drop below zero here.
                if (u.energy_max > 0) {
                    You("魔力を失った！");
                    u.energy_max--;
                    if (u.energy > 0) {
                        u.energy--;
                    }
                    flags.status_dirty = 1;
                }
            }
        } else if (!cancel_monst(mdef, mb, youattack, false, false)) {
            resisted = true;
        } else {
            do_stun = false;
            if (mdef->species_number == PM_CLAY_GOLEM) {
                mdef->hp = 1; // the word on its brow is gone, not the clay
            }
            // Cancelling a spellcaster feeds the hero: current and maximum energy both rise by
            // one. Monsters that wield the blade gain nothing.
            if (youattack && attacktype(mdef->form, ATTACK_SPELLCASTING)) {
                You("魔力を吸いとった！");
                u.energy++;
                u.energy_max++;
                flags.status_dirty = 1;
            }
        }
        break;
    case MB_SCARE:
        if (youdefend) {
            if (hero_magic_resistant()) {
                resisted = true;
            } else {
                // Fear leaves the hero helpless for three moves. If he was holding the attacker by
                // sticking to it, he lets go.
                nomul(-3);
                nomovemsg = "";
                if (magr && magr == u.holder && sticks(form_of(&youmonst))) {
                    u.holder = nullptr;
                    You("%sを解放した！", mon_nam(magr));
                }
                do_stun = false;
            }
        } else if (rn2(2) && resist(mdef, WEAPON_CLASS, 0, 0)) {
            resisted = true;
        } else {
            // The last argument is true only if the monster has more hit points than this blow
            // will take, so one that is about to die is treated differently.
            monflee(mdef, 3, false, mdef->hp > *dmgptr);
            do_stun = false;
        }
        break;
    case MB_STUN:
        do_stun = true;
        break;
    case MB_PROBE:
        // The hero alone learns from a probe. A +0 blade succeeds each time; otherwise the chance
        // is one in three times the size of the enchantment, one in 6 at +2 or -2. The test for 0
        // comes first so that rn2 is not given 0.
        if (!youdefend && youattack && (e == 0 || !rn2(3 * std::abs(e)))) {
            You("%sの状態を知った．", hittee);
            probe_monster(mdef);
        }
        break;
    }

    if (do_stun) {
        if (youdefend) {
            // Adds 3 to what is left of the hero's stun instead of replacing it. The mask picks
            // the remaining time out of a word that holds other bits too.
            make_stunned((u.props[prop::stunned].intrinsic & PROP_TIMEOUT) + 3, false);
        } else {
            mdef->stunned = 1;
        }
        if (effect == MB_STUN) {
            do_stun = false; // the hit's own message said so
        }
    }
    // Confusion is rolled apart from the other effects, one hit in twelve, and can come on top of
    // any of them.
    bool do_confuse = !rn2(12);
    if (do_confuse) {
        if (youdefend) {
            make_confused((u.props[prop::confusion].intrinsic & PROP_TIMEOUT) + 4, false);
        } else {
            mdef->confused = 1;
        }
    }

    if (youattack || youdefend || vis) {
        // Raises the name inside the caller's buffer, so it must follow the message above, where
        // the name stands in mid-sentence. artifact_hit returns right after this function and does
        // not use the name again.
        upstart(hittee);
        if (resisted) {
            pline("%sは防いだ！", hittee);
            if (youdefend) {
                shieldeff(u.x, u.y);
            } else {
                shieldeff(mdef->x, mdef->y);
            }
        }
        if ((do_stun || do_confuse) && flags.verbose) {
            pline("%sは%s%s", hittee,
                  do_stun && do_confuse ? "よろめき，混乱した"
                  : do_stun             ? "よろめいた"
                                        : "混乱した",
                  do_stun && do_confuse ? "！" : "．");
        }
    }
    return shown;
}

// The Tsurugi's cut on a die roll of 2 or less: it bisects what is not too big for it.
bool tsurugi_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, bool vis,
                 const char *hittee) {
    const char *wepdesc = "斬鉄剣";
    const bool youattack = magr == &youmonst;
    // Inside a monster the hero cuts through it whatever its size, so this test stands before the
    // size and head checks.
    if (youattack && u_swallowed() && mdef == u.holder) {
        You("%sを輪切りにした！", hittee);
        *dmgptr = fatal_damage(mdef);
        return true;
    }
    if (mdef != &youmonst) {
        // A blow that landed on another part of a long body does not bisect, and false hands the
        // plain damage back.
        if (notonhead) {
            return false;
        }
        // Large targets take double damage, with the artifact's own bonus already included, and
        // the blade is not identified by it. Smaller ones die from fatal_damage and the blade
        // becomes known.
        if (mdef->form->msize >= SIZE_LARGE) {
            if (youattack) {
                You("%sに深く斬りつけた！", hittee);
            } else if (vis) {
                pline("%sは%sに深く斬りつけた！", magr ? Monnam(magr) : wepdesc, hittee);
            }
            *dmgptr *= 2;
            return true;
        }
        *dmgptr = fatal_damage(mdef);
        pline("%sが%sを真っ二つにした！", wepdesc, hittee);
        otmp->look_known = 1;
        return true;
    }
    // An invulnerable hero is treated like a large one: damage is doubled, where any other hero of
    // smaller size is cut in two.
    if (form_of(&youmonst)->msize >= SIZE_LARGE || u_invulnerable()) {
        pline("%sはあなたに深く斬りつけた！", magr ? Monnam(magr) : wepdesc);
        *dmgptr *= 2;
        return true;
    }
    *dmgptr = fatal_damage(mdef);
    pline("%sがあなたを真っ二つにした！", wepdesc);
    otmp->look_known = 1;
    return true;
}

// A beheading blade's cut; the result as artifact_hit gives it.
bool behead_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, bool vis,
                const char *hittee) {
    const char *wepdesc = jtrns_obj('A', artilist[otmp->artifact].name);
    const bool youattack = magr == &youmonst;
    // From inside there is no neck to strike, so the hit stays an ordinary one.
    if (youattack && u_swallowed() && mdef == u.holder) {
        return false;
    }
    if (mdef != &youmonst) {
        // Nothing to behead turns the blow into a miss: the damage already counted is wiped out.
        // The result tells only whether a message was shown.
        if (headless(mdef->form) || notonhead || u_swallowed()) {
            if (youattack) {
                pline("なぜか，%sへの攻撃は大きくはずれた．", hittee);
            } else if (vis) {
                pline("なぜか，%sの攻撃は大きくはずれた．", magr ? Monnam(magr) : wepdesc);
            }
            *dmgptr = 0;
            return youattack || vis;
        }
        // The cut does not kill here, but the ordinary damage stands, unlike the miss above that
        // sets it to zero.
        if (blade_passes_through(mdef->form)) {
            pline("%sは%sの%sを空しく通り抜けた．", wepdesc, s_suffix(hittee),
                  mbodypart(mdef, BODY_PART_NECK));
            return true;
        }
        *dmgptr = fatal_damage(mdef);
        pline(behead_msg[rn2(2)], wepdesc, hittee);
        otmp->look_known = 1;
        return true;
    }
    const species *form = form_of(&youmonst);
    if (headless(form)) {
        pline("なぜか，%sの攻撃は大きくはずれた．", magr ? Monnam(magr) : wepdesc);
        *dmgptr = 0;
        return true;
    }
    if (blade_passes_through(form)) {
        pline("%sはあなたの%sを空しく通り抜けた．", wepdesc, body_part(BODY_PART_NECK));
        return true;
    }
    *dmgptr = fatal_damage(mdef);
    // The deadly damage is written even for an invulnerable hero. Only the message differs, and
    // the blade stays unidentified.
    if (u_invulnerable()) {
        pline("%sはあなたの%sに切り込んだ．", wepdesc, body_part(BODY_PART_NECK));
    } else {
        pline(behead_msg[rn2(2)], wepdesc, "あなた");
        otmp->look_known = 1;
    }
    return true;
}

// How a life-draining blade's hit ends: the defender resists and the hit goes on to the bane
// cases, or the drain ends it, told (artifact_hit's true) or unseen.
enum class drain_end { goes_on, told, untold };

// A life-draining blade drains the defender's level.
drain_end drain_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, bool vis,
                    const char *hittee) {
    const bool stormbringer = otmp->artifact == ART_STORMBRINGER;
    if (mdef == &youmonst) {
        if (hero_resists_drain()) {
            return drain_end::goes_on;
        }
        // Taken before losexp lowers it, since the difference is the measure of what the attacker
        // gains.
        const int hp_max_before = u.hp_max;
        if (hero_blind()) {
            pline("%sに生命力を奪われたような気がした！", stormbringer ? "不浄な刃" : "何か");
        } else if (stormbringer) {
            pline("%s刃があなたの生命力を奪った！", hcolor("黒い"));
        } else {
            pline("%sがあなたの生命力を奪った！", The(distant_name(otmp, xname)));
        }
        losexp("生命力を吸収されて", false);
        // The attacker recovers half of the lost maximum, up to its own full health: if the hero's
        // maximum falls from 50 to 41, that is 4 points. A blade with nobody behind it passes a
        // null attacker, and nobody is healed.
        if (magr && magr != &youmonst && magr->hp < magr->hp_max) {
            magr->hp = std::min(magr->hp + (hp_max_before - u.hp_max) / 2, magr->hp_max);
        }
        return drain_end::told;
    }
    // Stormbringer's special attack has already had this resistance tested in spec_applies.
    // Thiefbane has no special attack flag, so for it this is the first and only test.
    if (resists_drli(mdef)) {
        return drain_end::goes_on;
    }
    if (vis) {
        if (stormbringer) {
            pline_The("%s刃が%sの生命力を吸い取った！", hcolor("黒い"), hittee);
        } else {
            pline("%sは%sの生命力を吸い取った！", The(distant_name(otmp, xname)), hittee);
        }
    }
    // A monster at level 0 has no level to lose and dies. Others lose one level and 1 to 8 points
    // of maximum hit points, and take the same number as extra damage.
    if (mdef->experience_level == 0) {
        *dmgptr = fatal_damage(mdef);
    } else {
        const int drain = rnd(8);
        *dmgptr += drain;
        mdef->hp_max -= drain;
        mdef->experience_level--;
        // Half of the drain goes to the attacker, rounded down, so a drain of 1 heals nothing and
        // a drain of 7 heals 3.
        if (drain / 2) {
            if (magr == &youmonst) {
                healup(drain / 2, 0, false, false);
            } else if (magr && magr->hp < magr->hp_max) {
                magr->hp = std::min(magr->hp + drain / 2, magr->hp_max);
            }
        }
    }
    return vis ? drain_end::told : drain_end::untold;
}

// One chance in `odds` that the blade's element reaches the victim's things of the class.
void element_reaches(monster *mdef, int oclass, int adtyp, int odds) {
    if (!rn2(odds)) {
        (void)destroy_mitem(mdef, oclass, adtyp);
    }
}

// Picks the artifacts whose hit can end in a flash that cancels the victim. It goes by artifact
// number, so a new row with a bonus against some foe is not included until it is named here.
bool is_bane(int artifact) {
    switch (artifact) {
    case ART_GIANTKILLER:
    case ART_ORCRIST:
    case ART_DRAGONBANE:
    case ART_DEMONBANE:
    case ART_WEREBANE:
    case ART_TROLLSBANE:
    case ART_OGRESMASHER:
    case ART_THIEFBANE:
    case ART_ELFRIST:
        return true;
    default:
        return false;
    }
}

} // namespace

// Adds the artifact's bonus to the damage and plays out its special hit. True means a message has
// described the blow, so the caller need not give its own. The attacker may be null, and the
// damage may change even when the result is false. The cases below are tried in order, and most of
// them end the hit.
bool artifact_hit(monster *magr, monster *mdef, object *otmp, int *dmgptr, int dieroll) {
    const artifact_record *weap = row_of(otmp);
    if (!weap) {
        return false;
    }
    const bool youattack = magr == &youmonst, youdefend = mdef == &youmonst;
    // The hero can follow the fight if he sees either side, or if he strikes from inside the
    // monster that holds him and is not blind.
    const bool vis = (!youattack && magr && can_see_monster(magr)) ||
                     (!youdefend && can_see_monster(mdef)) ||
                     (youattack && u_swallowed() && mdef == u.holder && !hero_blind());
    // some messages raise the defender's name, and mon_nam's buffer does not last
    char hittee[OBJ_NAME_BUFSZ];
    std::snprintf(hittee, sizeof hittee, "%s", youdefend ? "あなた" : mon_nam(mdef));

    *dmgptr += spec_dbon(otmp, mdef, *dmgptr);
    // spec_dbon has just set the flag, so its call has to come first. The second test matters for
    // rows without a damage bonus, such as The Tsurugi of Hoshimaru, where the flag is down
    // although the blade may still cut.
    const bool bonus_applies = spec_dbon_applies || spec_applies(weap, mdef);
    if (youattack && youdefend) {
        impossible("attacking yourself with weapon?");
        return false;
    }
    // Wider than vis: the hero also notices the blow when he is the victim, or when he hits what
    // holds him even while blind.
    const bool realizes_damage = youdefend || vis || (youattack && mdef == u.holder);

    // The elemental cases depend only on the row's damage kind. If the target resists, the wording
    // gets weaker, but the victim's belongings are still at risk, and this happens whether or not
    // anyone sees it.
    if (attacks(DAMAGE_FIRE, otmp)) {
        if (realizes_damage) {
            pline("灼熱の刃が%s%s", hittee,
                  !spec_dbon_applies                           ? "に命中した．"
                  : form_of(mdef) == &mons[PM_WATER_ELEMENTAL] ? "の一部を消滅させた！"
                                                               : "を焼いた！");
        }
        // Separate rolls for each class: potions and scrolls burn one time in four, spellbooks one
        // in seven. One blow can therefore reach several classes.
        element_reaches(mdef, POTION_CLASS, DAMAGE_FIRE, 4);
        element_reaches(mdef, SCROLL_CLASS, DAMAGE_FIRE, 4);
        element_reaches(mdef, SPBOOK_CLASS, DAMAGE_FIRE, 7);
        // Being struck by a fire blade has one good side for the hero: it burns off slime.
        if (youdefend) {
            burn_away_slime();
        }
        return realizes_damage;
    }
    if (attacks(DAMAGE_COLD, otmp)) {
        if (realizes_damage) {
            pline("氷結の刃が%s%s", hittee, spec_dbon_applies ? "を襲った！" : "に命中した．");
        }
        element_reaches(mdef, POTION_CLASS, DAMAGE_COLD, 4);
        return realizes_damage;
    }
    if (attacks(DAMAGE_SHOCK, otmp)) {
        if (realizes_damage) {
            pline("巨大なハンマーは%sに命中した%s", hittee,
                  spec_dbon_applies ? "！電撃が襲った！" : "．");
        }
        element_reaches(mdef, RING_CLASS, DAMAGE_SHOCK, 5);
        element_reaches(mdef, WAND_CLASS, DAMAGE_SHOCK, 5);
        return realizes_damage;
    }
    if (attacks(DAMAGE_MAGIC_MISSILE, otmp)) {
        if (realizes_damage) {
            pline("想念器で%sを攻撃した%s", hittee,
                  spec_dbon_applies ? "！魔法の矢の雨が降りそそいだ！" : "．");
        }
        return realizes_damage;
    }
    // On a roll above 8 Magicbane falls through to the tests below, where no case fits it, so the
    // hit ends as a plain one with only the bonus damage.
    if (attacks(DAMAGE_STUN, otmp) && dieroll <= 8) {
        return magicbane_hit(magr, mdef, otmp, dmgptr, dieroll, vis, hittee);
    }

    // Beheading blades pass even when the bonus damage does not apply. The Tsurugi has an empty
    // attack row, so spec_dbon gives it nothing and it would otherwise stop here.
    if (!spec_dbon_applies && !spec_ability(otmp, POWER_BEHEADING)) {
        return false;
    }
    if (!bonus_applies) {
        return false;
    }
    if (otmp->artifact == ART_SERPENTS_TONGUE) {
        otmp->look_known = 1;
        pline_The("ねじくれた刃が%sを毒に冒した！", hittee);
        // A resistant victim takes no poison damage, yet the result is true because the messages
        // have already told the blow.
        if (youdefend ? hero_resists_poison() : (mdef->intrinsics & RESIST_POISON) != 0) {
            if (youdefend) {
                You("毒の影響を受けない．");
            } else {
                pline("%sには毒は効かないようだ．．", upstart(hittee));
            }
            return true;
        }
        // Out of ten, four rolls add 3 to 8 points, three add 6 to 16, two add 9 to 24, and the
        // last one kills.
        switch (rnd(10)) {
        case 1:
        case 2:
        case 3:
        case 4:
            *dmgptr += d(1, 6) + 2;
            break;
        case 5:
        case 6:
        case 7:
            *dmgptr += d(2, 6) + 4;
            break;
        case 8:
        case 9:
            *dmgptr += d(3, 6) + 6;
            break;
        default:
            pline_The("毒は致死量だった．．．");
            *dmgptr = fatal_damage(mdef);
            break;
        }
        return true;
    }
    // On a roll of 5 or less it adds 5, 10, 15 or 20 points, on top of the 10 from its row that
    // spec_dbon has already counted.
    if (otmp->artifact == ART_DOOMBLADE && dieroll <= 5) {
        const char *name = jtrns_obj('A', weap->name);
        if (youattack) {
            You("%sを%sに深く突き刺した！", name, hittee);
        } else {
            // a Doomblade that falls on its own has no hand behind it
            pline("%sは%sを%sに深く突き刺した！", magr ? Monnam(magr) : "何者か", name, hittee);
        }
        *dmgptr += 5 * rnd(4);
        return true;
    }
    // Must stand before the life drain: Thiefbane has both powers, beheads on a roll of 2 or less
    // and drains on the higher ones.
    if (spec_ability(otmp, POWER_BEHEADING)) {
        if (otmp->artifact == ART_TSURUGI_OF_HOSHIMARU) {
            if (dieroll <= 2) {
                return tsurugi_hit(magr, mdef, otmp, dmgptr, vis, hittee);
            }
        } else if (dieroll <= 2 ||
                   (otmp->artifact == ART_VORPAL_BLADE && form_of(mdef) == &mons[PM_JABBERWOCK])) {
            return behead_hit(magr, mdef, otmp, dmgptr, vis, hittee);
        }
    }
    if (spec_ability(otmp, POWER_LIFE_DRAIN)) {
        // Only a resisted drain continues to the bane test. For Thiefbane that leaves the flash as
        // a last chance on a roll of 3, since 1 and 2 went to beheading.
        if (drain_end end = drain_hit(magr, mdef, otmp, dmgptr, vis, hittee);
            end != drain_end::goes_on) {
            return end == drain_end::told;
        }
    }
    if (is_bane(otmp->artifact) && dieroll <= 3) {
        if (realizes_damage) {
            pline("%sは%s！", The(xname(otmp)),
                  hero_blind() ? "耳を聾せんばかりの音をたてた" : "光り輝いた");
            pline("それは%sに直撃した！", hittee);
        }
        (void)cancel_monst(mdef, otmp, youattack, true, magr == mdef);
        return true;
    }
    return false;
}

// ---- touching -----------------------------------------------------------------------------------

bool touch_artifact(object *obj, monster *mon) {
    const artifact_record *oart = row_of(obj);
    if (!oart) {
        return true;
    }
    bool yours = mon == &youmonst;
    // Shopkeepers may hold Thiefbane although its bonus is aimed at their own class and the tests
    // below would refuse them.
    if (!yours && mon->is_shopkeeper && obj->artifact == ART_THIEFBANE) {
        return true;
    }
    bool self_willed = (oart->spfx & POWER_INTELLIGENT) != 0;
    bool badclass = false, badalign = false;
    if (yours) {
        // Only self-willed artifacts care about role and race. Alignment matters for the
        // restricted ones, and a hero whose alignment record is below zero counts as misaligned
        // even on the right side.
        badclass = self_willed && ((oart->role != NON_PM && oart->role != urole.malenum) ||
                                   (oart->race != NON_PM && oart->race != urace.malenum));
        badalign = (oart->spfx & POWER_RESTRICTED) && oart->alignment != A_NONE &&
                   (oart->alignment != u.align_type || u.align_record < 0);
    } else {
        const species *ptr = mon->form;
        // Covetous monsters and those in the range of the role species skip the role and alignment
        // tests. The bonus test further down still applies to them.
        bool exempt = (ptr->flags3 & HABIT_COVETOUS) ||
                      (mon->species_number >= PM_ARCHEOLOGIST && mon->species_number <= PM_WIZARD);
        if (!exempt) {
            badclass = self_willed && oart->role != NON_PM && obj->artifact != ART_EXCALIBUR;
            badalign = (oart->spfx & POWER_RESTRICTED) && oart->alignment != A_NONE &&
                       sgn(ptr->alignment) != oart->alignment;
        }
    }
    // An artifact made to harm this creature's kind counts as misaligned too, so a hero who is an
    // orc is unwelcome to Orcrist. The row is cut down to its bonus flags to keep the special
    // attack and its random roll out of the answer.
    if (!badalign && (oart->spfx & POWER_ANY_BONUS)) {
        artifact_record bonus_only = *oart;
        bonus_only.spfx &= POWER_ANY_BONUS;
        badalign = spec_applies(&bonus_only, mon);
    }
    // A self-willed artifact reacts to either fault. Another one reacts only to the alignment,
    // each time against a monster but one time in four against the hero.
    if ((self_willed && (badclass || badalign)) || (badalign && (!yours || !rn2(4)))) {
        if (!yours) {
            return false;
        }
        pline("%sの力を浴びた！", the(xname(obj)));
        bool resists_magic = hero_magic_resistant();
        // Between 8d10 for a self-willed artifact without magic resistance, 8 to 80 points, and
        // 6d6 for an ordinary one with it, 6 to 36 points.
        int dmg = d(resists_magic ? 6 : 8, self_willed ? 10 : 6);
        char cause[OBJ_NAME_BUFSZ];
        std::snprintf(cause, sizeof cause, "%sに触れて", jtrns_obj('A', oart->name));
        losehp(dmg, cause, KILLED_BY);
        exercise(A_WIS, false);
    }
    // The hero is refused only if both role or race and alignment are wrong and the artifact has a
    // will of its own. With one fault he takes the damage and keeps hold of it.
    if (badclass && badalign && self_willed) {
        if (yours) {
            pline("%sは握ろうとするとするりと抜けた！", the(xname(obj)));
        }
        return false;
    }
    return true;
}

// ---- what an artifact gives the hero ------------------------------------------------------------

namespace {

// Zero stands for a damage kind that grants no property, and set_artifact_intrinsic uses it as
// "nothing to do".
int defence_property(int adtyp) {
    switch (adtyp) {
    case DAMAGE_FIRE:
        return prop::fire_resistance;
    case DAMAGE_COLD:
        return prop::cold_resistance;
    case DAMAGE_SHOCK:
        return prop::shock_resistance;
    case DAMAGE_MAGIC_MISSILE:
        return prop::antimagic;
    case DAMAGE_DISINTEGRATION:
        return prop::disintegration_resistance;
    case DAMAGE_STR_POISON:
        return prop::poison_resistance;
    default:
        return 0;
    }
}

// Every source of a property has its own bit, so clearing one mask leaves the property in force
// while a ring or another artifact still supplies it.
void give_or_take(int p, std::uint32_t mask, bool on) {
    if (on) {
        u.props[p].extrinsic |= mask;
    } else {
        u.props[p].extrinsic &= ~mask;
    }
}

} // namespace

// Switches what an artifact grants on or off as it is picked up, wielded, worn or put away. The
// mask tells which: FROM_CARRIED_ARTIFACT selects the cary and cspfx columns, any other slot the
// defn and spfx columns. Calls must come in pairs with the same mask, since the bits set by one
// are cleared by the other.
void set_artifact_intrinsic(object *otmp, bool on, long wp_mask) {
    const artifact_record *oart = row_of(otmp);
    if (!oart) {
        return;
    }
    std::uint32_t mask = static_cast<std::uint32_t>(wp_mask);
    bool carried = wp_mask == FROM_CARRIED_ARTIFACT;
    int dtyp = carried ? oart->cary.damage : oart->defn.damage;
    if (int p = defence_property(dtyp)) {
        bool kept = false;
        // All carried artifacts share one bit, so it may go only when no other carried artifact
        // gives the same protection. Worn slots have bits of their own and need no such search.
        if (carried && !on) {
            for (object *o = invent; o; o = o->next) {
                if (o != otmp && o->artifact && protects(dtyp, o)) {
                    kept = true;
                }
            }
        }
        if (!kept) {
            give_or_take(p, mask, on);
        }
    }
    std::uint32_t spfx = carried ? oart->cspfx : oart->spfx;
    // The same care for the powers. Someone who drops The Orb of Detection but still has The
    // Platinum Yendorian Express Card loses nothing, because the card has the same two cspfx
    // powers and they are struck from the set here.
    if (carried && !on) {
        for (object *o = invent; o; o = o->next) {
            if (o != otmp && o->artifact) {
                spfx &= ~artilist[o->artifact].cspfx;
            }
        }
    }
    if (spfx & POWER_SEARCHING) {
        give_or_take(prop::searching, mask, on);
    }
    if (spfx & POWER_HALLUCINATION_RESISTANCE) {
        make_hallucinated(on ? 0 : 1, !program_state.restoring, static_cast<long>(mask));
        give_or_take(prop::hallucination_resistance, mask, on);
    }
    if (spfx & POWER_TELEPATHY) {
        give_or_take(prop::telepathy, mask, on);
        see_monsters();
    }
    if (spfx & POWER_STEALTH) {
        give_or_take(prop::stealth, mask, on);
    }
    if (spfx & POWER_REGENERATION) {
        give_or_take(prop::regeneration, mask, on);
    }
    if (spfx & POWER_TELEPORT_CONTROL) {
        give_or_take(prop::teleport_control, mask, on);
    }
    if (spfx & POWER_WARNING) {
        // A row with a target mask, as Sting has for orcs, warns of those monsters only and
        // records them in warn_of_species. Rows without one, such as The Orb of Fate, give the
        // general warning.
        if (spec_m2(otmp)) {
            give_or_take(prop::warn_of_monsters, mask, on);
            if (on) {
                flags.warn_of_species |= static_cast<std::int32_t>(spec_m2(otmp));
            } else {
                flags.warn_of_species &= ~static_cast<std::int32_t>(spec_m2(otmp));
            }
        } else {
            give_or_take(prop::warning, mask, on);
        }
        see_monsters();
    }
    if (spfx & POWER_ENERGY_REGENERATION) {
        give_or_take(prop::energy_regeneration, mask, on);
    }
    if (spfx & POWER_HALF_SPELL_DAMAGE) {
        give_or_take(prop::half_spell_damage, mask, on);
    }
    if (spfx & POWER_HALF_PHYSICAL_DAMAGE) {
        give_or_take(prop::half_physical_damage, mask, on);
    }
    if (spfx & POWER_XRAY_VISION) {
        // Sight through walls reaches 3 squares while the lenses are on; -1 switches it off. The
        // view has to be computed anew in either case.
        u.xray_range = on ? 3 : -1;
        vision_full_recalc = 1;
    }
    // Sets the property only for a wielded artifact. For an object in another slot arti_reflects
    // gives the answer from worn_mask.
    if ((spfx & POWER_REFLECTION) && (mask & WORN_WEAPON)) {
        give_or_take(prop::reflection, mask, on);
    }
    // An artifact that leaves the pack takes its invoked property along. Invoking it once more
    // flips the bit off, prints the matching message and starts the waiting time.
    if (carried && !on && oart->inv_prop > 0 && oart->inv_prop < NUM_PROPS &&
        (u.props[oart->inv_prop].extrinsic & FROM_INVOKED_ARTIFACT)) {
        arti_invoke(otmp);
    }
}

// ---- invoking --------------------------------------------------------------------------------

namespace {

const char invoke_types[] = {ANY_CLASS_CODE, 0};

// Speaks up only for an object in the hero's pack; elsewhere the failure stays silent.
void nothing_happens(object *obj) {
    if (obj->place == OBJ_INVENT) {
        You("力が渦巻いているような気がしたが，何も起きなかった．");
    }
}

// Asking too early makes it worse: the waiting time grows by 3d10, 3 to 30 moves, with each
// attempt.
void too_soon(object *obj) {
    You_feel("%sが無視しているように感じた．", the(xname(obj)));
    obj->age += d(3, 10);
}

// A friend made at the hero's side: tamed, and as tame as a pet can be.
void summon_friend(species *ptr) {
    monster *mtmp = makemon(ptr, u.x, u.y, creation_flag::no_wait);
    if (!mtmp) {
        return;
    }
    // Taming may hand back a different monster, and the old pointer must not be used then. If it
    // returns null, the one just made keeps its place.
    if (monster *tamed = tamedog(mtmp, nullptr)) {
        mtmp = tamed;
    }
    mtmp->tameness = 30;
}

// The price shared by the Hand and the Eye of the Beholder: three points each of alignment and
// luck. Repeated use brings luck towards the -10 at which both turn on their owner.
void lose_luck_and_alignment() {
    adjalign(-3);
    u.luck = static_cast<std::int8_t>(u.luck - 3);
}

// The portal the Eye opens to a dungeon the hero has been in; 1 when the invocation was used.
int open_portal(object *obj) {
    if (on_level(&u.level_now, &dungeon_topology.blackmarket_level) && inside_shop(u.x, u.y)) {
        You("一瞬方向感覚を失った．");
        return 1;
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    int lines = 0, only = -1;
    for (int i = 0; i < n_dgns; i++) {
        if (!dungeons[i].deepest_reached) {
            continue;
        }
        menu_ident id{};
        // The menu carries the dungeon index plus one, and the choice is lowered by one again when
        // it is read back.
        id.a_int = i + 1;
        // a line without a picture
        win_add_menu(win, MAX_GLYPH, &id, 0, 0, ATR_NONE, jtrns_obj('d', dungeons[i].name), false);
        lines++;
        only = i;
    }
    win_end_menu(win, "どの迷宮への魔法の入口を開きますか？");
    int chosen = -1;
    // With a single dungeon visited there is nothing to choose and it is taken without asking.
    // With none at all the result stays -1 and nothing happens.
    if (lines > 1) {
        menu_pick *picks = nullptr;
        if (win_select_menu(win, PICK_ONE, &picks) > 0) {
            chosen = picks[0].item.a_int - 1;
        }
        // The menu hands over the list of picks, which is freed here even if the hero chose
        // nothing.
        std::free(picks);
    } else {
        chosen = only;
    }
    win_destroy_qzwindow(win);
    if (chosen < 0 || chosen >= n_dgns) {
        nothing_happens(obj);
        return 1;
    }
    level_id target{static_cast<int8_t>(chosen), 0};
    // A dungeon that begins deeper than the hero now stands is entered at the deepest level he has
    // reached in it, any other at its entry level.
    target.dlevel = dungeons[chosen].depth_start > depth(&u.level_now)
                        ? dungeons[chosen].deepest_reached
                        : dungeons[chosen].entry_level;
    // The target must be filled in before this test, which looks at both ends of the journey.
    // Carrying the Amulet, the endgame or choosing the present dungeon wastes the invocation.
    if (hero_has_amulet() || In_endgame(&u.level_now) || In_endgame(&target) ||
        chosen == u.level_now.dnum) {
        You("一瞬方向感覚を失った．");
        return 1;
    }
    if (hero_blind()) {
        You_feel("一瞬，無重力感を感じた．");
    } else {
        You("チカチカ光る球体に覆われた！");
    }
    goto_level(&target, false, false, false);
    return 1;
}

// Healing: half the lost hit points back, and sickness, slime and blindness mended.
int invoke_healing(object *obj) {
    int hp = upolyd() ? u.poly_hp : u.hp;
    int hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
    // Half of the loss, rounded up: at 10 of 15 hit points it restores 3. At full health the
    // result is 0, and only an ailment makes the invocation worth anything.
    int healamt = (hpmax + 1 - hp) / 2;
    // Blindness from cream on the face is not cured. Only the part that outlasts it counts, and
    // the cure below cuts the blindness down to the cream's own time.
    bool blind_longer = (u.props[prop::blinded].intrinsic & PROP_TIMEOUT) > u.creamed;
    if (healamt || u_has(prop::sick) || u_has(prop::slimed) || blind_longer) {
        You_feel("気分がよくなった．");
    } else {
        nothing_happens(obj);
        return 1;
    }
    if (upolyd()) {
        u.poly_hp += healamt;
    } else {
        u.hp += healamt;
    }
    make_sick(0, nullptr, false, SICK_ALL);
    u.props[prop::slimed].intrinsic = 0;
    if (blind_longer) {
        make_blinded(static_cast<long>(u.creamed), true);
    }
    flags.status_dirty = 1;
    return 1;
}

// Energy: half the lost energy back, at most 120, and all of it when that would be below 12.
int invoke_energy_boost(object *obj) {
    // Missing 300 points gives 150, held to 120. Missing 20 gives 10, which is below 12, so the
    // full 20 come back. With energy already full both steps give 0 and nothing happens.
    int boost = (u.energy_max + 1 - u.energy) / 2;
    if (boost > 120) {
        boost = 120;
    }
    if (boost < 12) {
        boost = u.energy_max - u.energy;
    }
    if (boost > 0) {
        You("魔力が満たされたと感じた．");
        u.energy += boost;
        flags.status_dirty = 1;
    } else {
        nothing_happens(obj);
    }
    return 1;
}

// Arrows that share the artifact's blessing or curse.
int invoke_create_ammo(object *obj) {
    object *arrows = mksobj(ARROW, true, false);
    if (!arrows) {
        nothing_happens(obj);
        return 1;
    }
    // The arrows take over whether their blessing is known as well, so they reveal no more than
    // the artifact does.
    arrows->blessed = obj->blessed;
    arrows->cursed = obj->cursed;
    arrows->bless_known = obj->bless_known;
    // Blessed: a negative enchantment rises to 0 and 1 to 10 arrows are added. Cursed: a positive
    // one drops to 0 and none are added. Neither: 1 to 5 more, enchantment untouched.
    if (obj->blessed) {
        if (arrows->enchantment < 0) {
            arrows->enchantment = 0;
        }
        arrows->quantity += rnd(10);
    } else if (obj->cursed) {
        if (arrows->enchantment > 0) {
            arrows->enchantment = 0;
        }
    } else {
        arrows->quantity += rnd(5);
    }
    // Weight depends on the quantity, so it is worked out after the arrows have been added and
    // before the hero is given them.
    arrows->total_weight = static_cast<std::uint32_t>(weight(arrows));
    hold_another_object(arrows, "突然%sが落ちた．", xname(arrows), nullptr);
    return 1;
}

// The Hand raises the dead to serve the hero, at a price in luck and alignment.
int invoke_summon_undead() {
    // Luck this low costs 5 to 24 hit points, but the dead still come afterwards if the hero
    // survives.
    if (hero_luck() <= -10) {
        pline_The("『手』の冷たい爪があなたを引っかいた！");
        losehp(rn2(20) + 5, "ヴェクナの手によって", KILLED_BY);
    }
    pline("あなたの周りを墓から蘇った怪物どもが取り囲んだ！");
    static const int classes[] = {S_VAMPIRE, S_ZOMBIE, S_ZOMBIE, S_MUMMY, S_GHOST, S_WRAITH};
    // Four to seven attempts. Zombies stand twice in the list and come up two times in six; a
    // class that yields no species just makes the group smaller.
    for (int i = rn2(4) + 4; i > 0; i--) {
        if (species *ptr = mkclass(classes[rn2(6)], 0)) {
            summon_friend(ptr);
        }
    }
    lose_luck_and_alignment();
    return 1;
}

// The Eye's cold look takes two thirds of the life of every living thing in sight.
int invoke_death_gaze() {
    // With luck at -10 or below the gaze kills the hero himself. Should done return, the look
    // around still takes place.
    if (hero_luck() <= -10) {
        pline_The("『目』はあなたを見返した！");
        u.hp = 0;
        killer_format = KILLED_BY;
        killer = "ビホルダーの目によって";
        done(DIED);
    }
    pline_The("『目』はあたりに冷たい視線を投げかけた！");
    for (monster *m = level.monster_list; m; m = m->next) {
        // Undead are spared. The others keep a third, rounded down but at least 1, so 20 hit
        // points become 6 and 2 become 1: the gaze does not kill.
        if (m->hp > 0 && pos_in_sight(m->x, m->y) && !(m->form->flags2 & NATURE_UNDEAD)) {
            pline("%sは苦痛の金切り声を上げた！", Monnam(m));
            m->hp /= 3;
            if (m->hp < 1) {
                m->hp = 1;
            }
        }
    }
    lose_luck_and_alignment();
    return 1;
}

// The light of the artifact fills the room and sears the undead and demons in it, the hero too
// when undead.
int invoke_light_area(object *obj) {
    char name[OBJ_NAME_BUFSZ];
    // The name is copied because later calls that build names may reuse the buffer behind it.
    std::snprintf(name, sizeof name, "%s", The(xname(obj)));
    pline(hero_blind() ? "%sが一時的に暖かくなった！" : "%sが瞬時に明るく輝いた！", name);
    // the room is lit before anyone in it is looked for
    litroom(true, obj);
    vision_recalc(0);
    if (is_undead(hero_form())) {
        You("輝きの中で焼け焦げた！");
        // A reference to whichever pool is in use, so the division below changes the hero
        // directly. Anything under 100 hit points becomes 0 and is fatal, while 250 leaves 2.
        int &hp = upolyd() ? u.poly_hp : u.hp;
        hp /= 100;
        if (hp <= 0) {
            killer_format = KILLED_BY;
            killer = "光の聖槍によって";
            done(DIED);
        }
    }
    int unseen = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        const int d2 = dist2(u.x, u.y, m->x, m->y);
        // Reaches a distance of 9 squares, 81 being its square, and needs a clear line. Each
        // undead or demon in range gets a chance to resist.
        if (m->hp <= 0 || d2 > 81 || !pos_could_see(m->x, m->y) ||
            !(is_undead(m->form) || is_demon(m->form)) || resist(m, 0, 0, 1)) {
            continue;
        }
        if (canspotmon(m)) {
            pline("%sは輝きの中で焼け焦げた！", Monnam(m));
        } else {
            unseen++;
        }
        // Nearer means worse: at squared distance 1 a tenth of the hit points remains, at 81 half.
        // The limit of 81 keeps the divisor at 2 or more, and one point is left in any case.
        m->hp = std::max(m->hp / (10 - d2 / 10), 1);
    }
    if (unseen) {
        You_hear("激痛を訴える%s叫びを聞いた！", unseen > 1 ? "複数の" : "");
    }
    return 1;
}

// A charge for an object of the hero's choice; 0 when none was chosen, and the artifact is
// ready again at once.
int invoke_charge_object(object *obj) {
    object *otmp = getobj(all_count, "charge");
    if (!otmp || otmp == &zeroobj || otmp == &thisplace) {
        // arti_invoke has already set the waiting time by now, so giving up has to clear it again.
        // The result 0 reports that nothing was done.
        obj->age = 0;
        return 0;
    }
    const artifact_record *oart = row_of(obj);
    // The best recharge needs a blessed artifact in the hands of its own role, as a Tourist has
    // with the Express Card. A cursed one gives the cursed effect to anyone.
    recharge(otmp, obj->blessed && role_is(oart->role) ? 1 : obj->cursed ? -1 : 0);
    update_inventory();
    return 1;
}

// Carries out the powers that are numbered past the properties. The result is 1 if the invocation
// was used up and 0 if the hero backed out; in that second case the handler also resets the age,
// which arti_invoke set before the call.
int special_power(object *obj, int power) {
    switch (power) {
    case INVOKE_HEALING:
        return invoke_healing(obj);
    case INVOKE_ENERGY:
        return invoke_energy_boost(obj);
    case INVOKE_ARROWS:
        return invoke_create_ammo(obj);
    case INVOKE_UNDEAD:
        return invoke_summon_undead();
    case INVOKE_STARE:
        return invoke_death_gaze();
    case INVOKE_SHAPE_CHANGERS_RETURN:
        You("もっと慎重深く行動する必要があると感じた．");
        rescham();
        return 1;
    case INVOKE_FIRE_ELEMENTAL:
    case INVOKE_WATER_ELEMENTAL:
        You("精霊を召喚した．");
        summon_friend(
            &mons[power == INVOKE_FIRE_ELEMENTAL ? PM_FIRE_ELEMENTAL : PM_WATER_ELEMENTAL]);
        return 1;
    case INVOKE_HOLY_LIGHT:
        return invoke_light_area(obj);
    case INVOKE_PORTAL:
        return open_portal(obj);
    case INVOKE_TAMING: {
        // the scroll's own magic, read from a plain scroll that is nowhere
        object scroll = zeroobj;
        scroll.kind = SCR_TAMING;
        scroll.class_code = SCROLL_CLASS;
        (void)seffects(&scroll);
        return 1;
    }
    case INVOKE_UNTRAP:
        if (!untrap(true)) {
            obj->age = 0; // nothing was tried: the key is ready again at once
            return 0;
        }
        return 1;
    case INVOKE_CHARGING:
        return invoke_charge_object(obj);
    case INVOKE_LEVEL_TELEPORT:
        level_tele();
        return 1;
    case INVOKE_ENLIGHTENMENT:
        enlightenment(0);
        return 1;
    case INVOKE_OBJECT_DETECTION:
        (void)object_detect(obj, 0, DETECTOR_KEPT); // nothing found never costs the artifact
        return 1;
    default:
        impossible("arti_invoke: power %d?", power);
        return 1;
    }
}

} // namespace

// Serves two kinds of artifact: those with a one-time power, and those that switch a property such
// as levitation on and off. The object must not be null, and for one that cannot be invoked there
// is only the crystal ball's own use or a message.
int arti_invoke(object *obj) {
    const artifact_record *oart = row_of(obj);
    if (!oart || !oart->inv_prop) {
        if (obj->kind == CRYSTAL_BALL) {
            use_crystal_ball(obj);
        } else {
            pline("何も起きなかった．");
        }
        return 1;
    }
    int power = oart->inv_prop;
    // Numbers up to NUM_PROPS - 1 name a property to switch, higher ones a power for
    // special_power.
    if (power > NUM_PROPS - 1) {
        if (obj->age > monstermoves) {
            too_soon(obj);
            return 1;
        }
        // Set before the power runs, because some handlers put it back to 0 when the hero changes
        // his mind.
        obj->age = monstermoves + rnz(100);
        return special_power(obj, power);
    }
    hero_property &p = u.props[power];
    // Flips the bit first and looks at the new state to learn whether this is switching on or off.
    // Only switching on can be refused for being too soon, and then the bit is flipped back;
    // switching off works at any time.
    p.extrinsic ^= FROM_INVOKED_ARTIFACT;
    bool on = (p.extrinsic & FROM_INVOKED_ARTIFACT) != 0;
    if (on && obj->age > monstermoves) {
        p.extrinsic ^= FROM_INVOKED_ARTIFACT;
        too_soon(obj);
        return 1;
    }
    if (!on) {
        // The waiting time starts when the property is switched off, so using it for long costs
        // nothing extra.
        obj->age = monstermoves + rnz(100);
    }
    // If the property also comes from another source, the hero notices no change, and the effects
    // below must not run: he would otherwise land while a ring still holds him up. The artifact's
    // own bit stays as just set.
    if ((p.extrinsic & ~FROM_INVOKED_ARTIFACT) || p.intrinsic) {
        nothing_happens(obj);
        return 1;
    }
    switch (power) {
    case prop::conflict:
        if (on) {
            You("民衆扇動家のような気がした．");
        } else {
            pline("周囲の張りつめた空気が緩むのを感じた．");
        }
        break;
    case prop::levitation:
        if (on) {
            // Floating begins before the square's effects are worked out, so that they are judged
            // for a hero already in the air.
            float_up();
            spoteffects(false);
        } else {
            float_down(0x10ffffffL, FROM_INVOKED_ARTIFACT);
        }
        break;
    case prop::invisible:
        // Blocked invisibility or a blind hero shows no difference, so the map is not redrawn and
        // only the general message appears.
        if (p.blocked || hero_blind()) {
            nothing_happens(obj);
            break;
        }
        newsym(u.x, u.y);
        if (on) {
            Your("身体は%s透過性をもった．．．", hero_hallucinating() ? "ありきたりな" : "奇妙な");
        } else {
            Your("体は次第に見えるようになってきた．．．");
        }
        break;
    default:
        break;
    }
    return 1;
}

// Returns 0 only when no object was chosen or the power was called off, and 1 when the attempt was
// used up. An artifact that refuses the hero's touch ends it before anything is invoked.
int doinvoke() {
    object *obj = getobj(invoke_types, "invoke");
    if (!obj) {
        return 0;
    }
    if (obj->artifact && !touch_artifact(obj, &youmonst)) {
        return 1;
    }
    return arti_invoke(obj);
}

// Tells the caller how a wet artifact reacts: its damage kind for fire, cold, shock and level
// drain, and -1 for any other artifact or a plain object. With silent set the answer is the same
// but no message is shown.
int artifact_wet(object *obj, bool silent) {
    const artifact_record *a = row_of(obj);
    if (!a) {
        return -1;
    }
    switch (a->attk.damage) {
    case DAMAGE_FIRE:
        if (!silent) {
            pline("蒸気の雲が湧き上がった．");
            pline("%sは熱くて触れない．", The(xname(obj)));
        }
        return DAMAGE_FIRE;
    case DAMAGE_COLD:
        if (!silent) {
            pline("凍りついた%sからつららができて落ちた．", xname(obj));
        }
        return DAMAGE_COLD;
    case DAMAGE_SHOCK:
        if (!silent) {
            pline("湿気を含んだ大気は%sの放電で満たされた．", xname(obj));
        }
        return DAMAGE_SHOCK;
    case DAMAGE_LEVEL_DRAIN:
        if (!silent) {
            pline("%sは水を吸収した！", The(xname(obj)));
        }
        return DAMAGE_LEVEL_DRAIN;
    default:
        return -1;
    }
}
