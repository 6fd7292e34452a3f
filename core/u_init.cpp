// The hero of a new game: first values, the starting kit of the role, the object kinds known
// from the start and the role's skill limits.
#include "core/u_init.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "combat/polyself.h"
#include "combat/tech.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "machine/host.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/monst.h"
#include "society/vault.h"

namespace {

// Gives a new hero first values, starting objects, known object kinds and skill limits. u_init
// clears the hero record and sets defaults, then role_kit edits the rows of the role's kit and
// passes them to ini_inv, which turns them into inventory, worn armour, readied weapons and learnt
// spells. race_kit follows it, and the attributes come after both, so that strength can be fitted
// to the load. The role procedures and ini_inv change the live kit tables, Skill_P, the nocreate
// kinds and slayer_variant, so reset_kits has to restore them before another hero is built.
constexpr int8_t U = UNDEF_SPE;
// U in the enchantment column and UB in the blessing column tell ini_inv to leave what the object
// maker rolled. Another value there, 0 included, is written into the object. A curse is cleared in
// either case.
constexpr uint8_t UB = UNDEF_BLESS;
// The class column does two jobs: a nonzero class keeps ini_inv's loop going, and in a row whose
// kind is 0 it is the class the random object is drawn from.
constexpr int8_t W = WEAPON_CLASS, A = ARMOR_CLASS, R = RING_CLASS, T = TOOL_CLASS;
constexpr int8_t F = FOOD_CLASS, P = POTION_CLASS, S = SCROLL_CLASS, B = SPBOOK_CLASS;
constexpr int8_t WA = WAND_CLASS, G = GEM_CLASS;
// Closes each kit. ini_inv stops at class 0, not at kind 0, because kind 0 is a valid row that
// asks for a random object.
constexpr kit_item END = {0, 0, 0, 0, 0};

// clang-format off
constexpr kit_item Archeologist_shipped[] = {
    {BULLWHIP, 2, W, 1, UB},            // 0
    {LEATHER_JACKET, 0, A, 1, UB},      // 1
    {FEDORA, 0, A, 1, UB},              // 2
    {FOOD_RATION, 0, F, 3, 0},          // 3
    {0, U, B, 1, 1},                    // 4 chosen at the start
    {0, U, S, 2, UB},                   // 5
    {PICK_AXE, U, T, 1, UB},            // 6
    {TINNING_KIT, U, T, 1, UB},         // 7
    {TOUCHSTONE, 0, G, 1, 0},           // 8
    {SACK, 0, T, 1, 0},                 // 9
    END};
// Row order decides what is readied: ini_inv wields the first weapon that is neither ammunition
// nor missile and makes the second the alternate. barbarian_kit relies on rows 0 and 1 being that
// pair when it swaps their kinds.
constexpr kit_item Barbarian_shipped[] = {
    {TWO_HANDED_SWORD, 0, W, 1, UB},    // 0
    {AXE, 0, W, 1, UB},                 // 1
    {RING_MAIL, 0, A, 1, UB},           // 2
    {FOOD_RATION, 0, F, 2, 0},          // 3
    END};
// The 15 flints are a placeholder that caveman_kit overwrites with 10 to 20. Flint and rock are
// gems, not weapons, so ini_inv makes them one at a time instead of as a ready stack.
constexpr kit_item Cave_man_shipped[] = {
    {CLUB, 1, W, 1, UB},                // 0
    {SLING, 2, W, 1, UB},               // 1
    {FLINT, 0, G, 15, UB},              // 2
    {ROCK, 0, G, 3, 0},                 // 3
    {LEATHER_ARMOR, 0, A, 1, UB},       // 4
    END};
// Shares its layout with Ice_Mage, above all row 9 as the book still to be chosen, because
// mage_kit fills that row for both roles by the same index.
constexpr kit_item Flame_Mage_shipped[] = {
    {QUARTERSTAFF, 1, W, 1, 1},         // 0
    {STUDDED_LEATHER_ARMOR, 0, A, 1, UB}, // 1
    {FOOD_RATION, 0, F, 2, 0},          // 2
    {0, U, P, 1, UB},                   // 3
    {0, U, S, 1, UB},                   // 4
    {WAN_FIRE, U, WA, 1, UB},           // 5
    {0, U, R, 1, UB},                   // 6
    {SPE_FLAME_SPHERE, U, B, 1, 1},     // 7
    {SPE_FIREBALL, U, B, 1, 1},         // 8
    {0, U, B, 1, 1},                    // 9 chosen at the start
    END};
constexpr kit_item Healer_shipped[] = {
    {SCALPEL, 1, W, 1, UB},             // 0
    {LEATHER_GLOVES, 1, A, 1, UB},      // 1
    {STETHOSCOPE, 0, T, 1, 0},          // 2
    {MEDICAL_KIT, 0, T, 1, 0},          // 3
    {POT_HEALING, 0, P, 4, UB},         // 4
    {POT_EXTRA_HEALING, 0, P, 4, UB},   // 5
    {WAN_SLEEP, U, WA, 1, UB},          // 6
    {WAN_HEALING, U, WA, 1, UB},        // 7
    {SPE_HEALING, U, B, 1, 1},          // 8
    {SPE_STONE_TO_FLESH, U, B, 1, 1},   // 9
    {APPLE, 0, F, 10, 0},               // 10
    END};
// Row 6 is a random ring; for both mage roles kit_refused turns down the fire and cold resistance
// rings, so the draw is repeated until something else comes.
constexpr kit_item Ice_Mage_shipped[] = {
    {QUARTERSTAFF, 1, W, 1, 1},         // 0
    {STUDDED_LEATHER_ARMOR, 0, A, 1, UB}, // 1
    {FOOD_RATION, 0, F, 2, 0},          // 2
    {0, U, P, 1, UB},                   // 3
    {0, U, S, 1, UB},                   // 4
    {WAN_COLD, U, WA, 1, UB},           // 5
    {0, U, R, 1, UB},                   // 6
    {SPE_FREEZE_SPHERE, U, B, 1, 1},    // 7
    {SPE_CONE_OF_COLD, U, B, 1, 1},     // 8
    {0, U, B, 1, 1},                    // 9 chosen at the start
    END};
// The shield stands after the lance, and putting a shield on empties the alternate weapon place.
// The lance of row 1 is set there first and loses the place at row 4; moving the rows would change
// what the knight has ready.
constexpr kit_item Knight_shipped[] = {
    {LONG_SWORD, 1, W, 1, UB},          // 0
    {LANCE, 0, W, 1, UB},               // 1
    {PLATE_MAIL, 0, A, 1, UB},          // 2
    {HELMET, 0, A, 1, UB},              // 3
    {LARGE_SHIELD, 0, A, 1, UB},        // 4
    {LEATHER_GLOVES, 0, A, 1, UB},      // 5
    {APPLE, 0, F, 10, 0},               // 6
    {CARROT, 0, F, 10, 0},              // 7
    END};
// Row 2 must be given a kind before the kit is used; monk_kit does it. Row 3 is a random scroll,
// for which kit_refused has a test of its own for this role.
constexpr kit_item Monk_shipped[] = {
    {LEATHER_GLOVES, 2, A, 1, UB},      // 0
    {ROBE, 1, A, 1, UB},                // 1
    {0, U, B, 1, 1},                    // 2 chosen at the start
    {0, U, S, 1, UB},                   // 3
    {POT_HEALING, 0, P, 3, UB},         // 4
    {FOOD_RATION, 0, F, 3, 0},          // 5
    {APPLE, 0, F, 5, UB},               // 6
    {ORANGE, 0, F, 5, UB},              // 7
    {FORTUNE_COOKIE, 0, F, 3, UB},      // 8
    END};
// Rows 1 to 3 are random and have counts above 1, so each unit is a separate draw: two rings,
// three potions and three scrolls. The second ring differs from the first because nocreate4
// remembers it.
constexpr kit_item Necromancer_shipped[] = {
    {QUARTERSTAFF, 1, W, 1, 1},         // 0
    {0, U, R, 2, UB},                   // 1
    {0, U, P, 3, UB},                   // 2
    {0, U, S, 3, UB},                   // 3
    {SPE_SUMMON_UNDEAD, 0, B, 1, 1},    // 4
    {SPE_COMMAND_UNDEAD, 0, B, 1, 1},   // 5
    {SPE_DRAIN_LIFE, 0, B, 1, 1},       // 6
    {WAN_DRAINING, U, WA, 1, UB},       // 7
    {0, U, B, 1, 1},                    // 8 chosen at the start
    {PICK_AXE, U, T, 1, UB},            // 9
    END};
// Apart from the columns marked U, these rows are fully settled: blessing is 1 throughout, which
// makes the four potions of water holy water. Row 7 is also read by raise_priest_school, so its
// index must not move.
constexpr kit_item Priest_shipped[] = {
    {MACE, 0, W, 1, 1},                 // 0
    {ROBE, 0, A, 1, 1},                 // 1
    {SMALL_SHIELD, 2, A, 1, 1},         // 2
    {POT_WATER, 0, P, 4, 1},            // 3
    {CLOVE_OF_GARLIC, 0, F, 1, 1},      // 4
    {SPRIG_OF_WOLFSBANE, 0, F, 1, 1},   // 5
    {SPE_HEALING, U, B, 1, 1},          // 6
    {0, U, B, 1, 1},                    // 7 chosen at the start
    {0, U, S, 1, 1},                    // 8
    END};
// ranger_kit adds 0 to 9 to both arrow counts. The +2 arrows stand before the +0 ones so that they
// are the stack ini_inv puts in the quiver, which takes the first ammunition it meets.
constexpr kit_item Ranger_shipped[] = {
    {DAGGER, 1, W, 1, UB},              // 0
    {BOW, 1, W, 1, UB},                 // 1
    {ARROW, 2, W, 50, UB},              // 2
    {ARROW, 0, W, 30, UB},              // 3
    {CLOAK_OF_DISPLACEMENT, 2, A, 1, UB}, // 4
    {CRAM_RATION, 0, F, 4, 0},          // 5
    END};
// rogue_kit rewrites rows 1 and 2 by index: new counts for the daggers and darts, or a pistol with
// bullets in their place.
constexpr kit_item Rogue_shipped[] = {
    {SHORT_SWORD, 0, W, 1, UB},         // 0
    {DAGGER, 0, W, 10, 0},              // 1
    {DART, 0, W, 25, UB},               // 2
    {LEATHER_ARMOR, 1, A, 1, UB},       // 3
    {POT_SICKNESS, 0, P, 1, 0},         // 4
    {SCR_GOLD_DETECTION, 0, S, 4, 1},   // 5
    {SCR_TELEPORTATION, 0, S, 4, 1},    // 6
    {LOCK_PICK, 9, T, 1, 0},            // 7
    {OILSKIN_SACK, 0, T, 1, 0},         // 8
    END};
// The katana comes first and is wielded, the short sword second and becomes the alternate weapon;
// the bow finds both places taken and stays in the pack. The count of row 3 is replaced by
// samurai_kit.
constexpr kit_item Samurai_shipped[] = {
    {KATANA, 0, W, 1, UB},              // 0
    {SHORT_SWORD, 0, W, 1, UB},         // 1
    {YUMI, 0, W, 1, UB},                // 2
    {YA, 0, W, 25, UB},                 // 3
    {SPLINT_MAIL, 0, A, 1, UB},         // 4
    END};
// Row 1 means twelve separate draws of random food, not twelve of one kind: ini_inv goes back to
// make_kit_object for each unit of a row that is neither weapon nor tool.
constexpr kit_item Tourist_shipped[] = {
    {DART, 2, W, 25, UB},               // 0
    {0, U, F, 12, 0},                   // 1
    {POT_EXTRA_HEALING, 0, P, 2, UB},   // 2
    {SCR_MAGIC_MAPPING, 0, S, 6, UB},   // 3
    {HAWAIIAN_SHIRT, 0, A, 1, UB},      // 4
    {EXPENSIVE_CAMERA, U, T, 1, 0},     // 5
    {CREDIT_CARD, 0, T, 1, 0},          // 6
    END};
// Rows 1 to 4 are the ones undead_slayer_kit may rewrite, so their indexes are fixed. As they
// stand they serve the fourth variant, which changes nothing.
constexpr kit_item UndeadSlayer_shipped[] = {
    {WOODEN_STAKE, 0, W, 1, UB},        // 0
    {SILVER_SPEAR, 0, W, 1, UB},        // 1
    {SILVER_DAGGER, 0, W, 5, UB},       // 2
    {HELMET, 0, A, 1, UB},              // 3
    {CHAIN_MAIL, 0, A, 1, UB},          // 4
    {CLOVE_OF_GARLIC, 0, F, 5, 1},      // 5
    {SPRIG_OF_WOLFSBANE, 0, F, 5, 1},   // 6
    {HOLY_WAFER, 0, F, 4, 0},           // 7
    {POT_WATER, 0, P, 4, 1},            // 8
    END};
constexpr kit_item Valkyrie_shipped[] = {
    {SPEAR, 1, W, 1, UB},               // 0
    {DAGGER, 0, W, 5, UB},              // 1
    {SMALL_SHIELD, 3, A, 1, UB},        // 2
    {FOOD_RATION, 0, F, 1, 0},          // 3
    END};
// Rows 6 to 9 take one book from each of four lists in wizard_kit; a row left at kind 0 would
// yield a random book instead. The wand is drawn before the rings, so a wand of polymorph can bar
// the ring of polymorph control.
constexpr kit_item Wizard_shipped[] = {
    {QUARTERSTAFF, 1, W, 1, 1},         // 0
    {CLOAK_OF_MAGIC_RESISTANCE, 0, A, 1, UB}, // 1
    {0, U, WA, 1, UB},                  // 2
    {0, U, R, 2, UB},                   // 3
    {0, U, P, 3, UB},                   // 4
    {0, U, S, 3, UB},                   // 5
    {0, U, B, 1, 1},                    // 6 chosen at the start
    {0, U, B, 1, 1},                    // 7 chosen at the start
    {0, U, B, 1, 1},                    // 8 chosen at the start
    {0, U, B, 1, 1},                    // 9 chosen at the start
    END};
// With blessing 0 and the curse cleared by ini_inv, the three potions of water are plain water,
// unlike the blessed ones of the Priest and UndeadSlayer.
constexpr kit_item Yeoman_shipped[] = {
    {SHORT_SWORD, 2, W, 1, UB},         // 0
    {PARTISAN, 1, W, 1, UB},            // 1
    {LEATHER_ARMOR, 1, A, 1, UB},       // 2
    {HIGH_BOOTS, 0, A, 1, UB},          // 3
    {LEATHER_GLOVES, 0, A, 1, UB},      // 4
    {APPLE, 0, F, 10, 0},               // 5
    {CARROT, 0, F, 10, 0},              // 6
    {POT_WATER, 0, P, 3, 0},            // 7
    {FISHING_POLE, 0, T, 1, 0},         // 8
    END};
// The one-row kits from here on are extras, handed out after the main kit by a role's or race's
// procedure or by u_init. They are used up like the main kits, so one table serves one ini_inv
// call between resets.
constexpr kit_item Tinopener_shipped[] = {{TIN_OPENER, 0, T, 1, 0}, END};
constexpr kit_item Lamp_shipped[] = {{OIL_LAMP, 1, T, 1, 0}, END};
constexpr kit_item Magicmarker_shipped[] = {{MAGIC_MARKER, U, T, 1, 0}, END};
// Torches are tools, so the count of 2 becomes one object of quantity 2 in a single pass.
constexpr kit_item Torch_shipped[] = {{TORCH, 0, T, 2, 0}, END};
constexpr kit_item Leash_shipped[] = {{LEASH, 0, T, 1, 0}, END};
constexpr kit_item Towel_shipped[] = {{TOWEL, 0, T, 1, 0}, END};
constexpr kit_item Blindfold_shipped[] = {{BLINDFOLD, 0, T, 1, 0}, END};
// The flute is a default; race_kit puts a random entry of trotyp in its place before handing the
// row over.
constexpr kit_item Instrument_shipped[] = {{WOODEN_FLUTE, 0, T, 1, 0}, END};
// Two independent draws of random food, given to orcs whose role qualifies in race_kit.
constexpr kit_item Xtra_food_shipped[] = {{0, U, F, 2, 0}, END};
// Given in explore mode. The 3 is written over whatever number of charges the wand was made with.
constexpr kit_item Wishing_shipped[] = {{WAN_WISHING, 3, WA, 1, 0}, END};
// clang-format on

} // namespace

// clang-format off
const skill_pair Skill_A[] = {
    {skill::dagger, skill::basic},
    {skill::knife, skill::basic},
    {skill::pick_axe, skill::expert},
    {skill::short_sword, skill::basic},
    {skill::scimitar, skill::skilled},
    {skill::saber, skill::expert},
    {skill::club, skill::skilled},
    {skill::paddle, skill::basic},
    {skill::quarterstaff, skill::skilled},
    {skill::sling, skill::skilled},
    {skill::firearm, skill::skilled},
    {skill::dart, skill::basic},
    {skill::boomerang, skill::expert},
    {skill::whip, skill::expert},
    {skill::unicorn_horn, skill::skilled},
    {skill::attack_spell, skill::basic},
    {skill::healing_spell, skill::basic},
    {skill::divination_spell, skill::expert},
    {skill::enchantment_spell, skill::basic},
    {skill::protection_spell, skill::basic},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::skilled},
    {skill::bare_handed_combat, skill::expert},
    {skill::two_weapon_combat, skill::basic},
    {0, 0}};
// The barbarian's limits cover either starting pair: two-handed sword with axe, or the battle-axe
// with short sword that barbarian_kit can swap in.
const skill_pair Skill_B[] = {
    {skill::dagger, skill::basic},
    {skill::axe, skill::expert},
    {skill::pick_axe, skill::skilled},
    {skill::short_sword, skill::expert},
    {skill::broad_sword, skill::skilled},
    {skill::long_sword, skill::skilled},
    {skill::two_handed_sword, skill::expert},
    {skill::scimitar, skill::skilled},
    {skill::saber, skill::basic},
    {skill::club, skill::skilled},
    {skill::paddle, skill::skilled},
    {skill::mace, skill::skilled},
    {skill::morning_star, skill::skilled},
    {skill::flail, skill::basic},
    {skill::hammer, skill::expert},
    {skill::quarterstaff, skill::basic},
    {skill::spear, skill::skilled},
    {skill::trident, skill::skilled},
    {skill::bow, skill::basic},
    {skill::attack_spell, skill::skilled},
    {skill::body_spell, skill::skilled},
    {skill::bare_handed_combat, skill::master},
    {skill::two_weapon_combat, skill::basic},
    {skill::riding, skill::basic},
    {0, 0}};
const skill_pair Skill_C[] = {
    {skill::dagger, skill::basic},
    {skill::knife, skill::skilled},
    {skill::axe, skill::skilled},
    {skill::pick_axe, skill::basic},
    {skill::club, skill::expert},
    {skill::paddle, skill::expert},
    {skill::mace, skill::expert},
    {skill::morning_star, skill::basic},
    {skill::flail, skill::skilled},
    {skill::hammer, skill::skilled},
    {skill::quarterstaff, skill::expert},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::expert},
    {skill::javelin, skill::skilled},
    {skill::trident, skill::skilled},
    {skill::bow, skill::expert},
    {skill::sling, skill::skilled},
    {skill::boomerang, skill::expert},
    {skill::unicorn_horn, skill::basic},
    {skill::enchantment_spell, skill::basic},
    {skill::matter_spell, skill::skilled},
    {skill::bare_handed_combat, skill::master},
    {0, 0}};
const skill_pair Skill_F[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::axe, skill::basic},
    {skill::short_sword, skill::expert},
    {skill::long_sword, skill::skilled},
    {skill::scimitar, skill::skilled},
    {skill::saber, skill::skilled},
    {skill::paddle, skill::basic},
    {skill::mace, skill::basic},
    {skill::hammer, skill::basic},
    {skill::quarterstaff, skill::skilled},
    {skill::whip, skill::basic},
    {skill::unicorn_horn, skill::skilled},
    {skill::attack_spell, skill::skilled},
    {skill::healing_spell, skill::basic},
    {skill::divination_spell, skill::expert},
    {skill::enchantment_spell, skill::basic},
    {skill::protection_spell, skill::basic},
    {skill::body_spell, skill::skilled},
    {skill::matter_spell, skill::expert},
    {skill::bare_handed_combat, skill::skilled},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::skilled},
    {0, 0}};
const skill_pair Skill_H[] = {
    {skill::dagger, skill::skilled},
    {skill::knife, skill::expert},
    {skill::short_sword, skill::skilled},
    {skill::scimitar, skill::basic},
    {skill::saber, skill::basic},
    {skill::club, skill::skilled},
    {skill::paddle, skill::skilled},
    {skill::mace, skill::basic},
    {skill::quarterstaff, skill::expert},
    {skill::polearms, skill::basic},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::sling, skill::skilled},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::skilled},
    {skill::unicorn_horn, skill::expert},
    {skill::attack_spell, skill::basic},
    {skill::healing_spell, skill::expert},
    {skill::divination_spell, skill::basic},
    {skill::enchantment_spell, skill::basic},
    {skill::protection_spell, skill::basic},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::basic},
    {skill::bare_handed_combat, skill::basic},
    {skill::riding, skill::basic},
    {0, 0}};
const skill_pair Skill_I[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::long_sword, skill::skilled},
    {skill::quarterstaff, skill::skilled},
    {skill::polearms, skill::basic},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::lance, skill::basic},
    {skill::whip, skill::basic},
    {skill::unicorn_horn, skill::skilled},
    {skill::attack_spell, skill::skilled}, // a school its kit teaches reaches Skilled
    {skill::healing_spell, skill::skilled},
    {skill::divination_spell, skill::basic},
    {skill::enchantment_spell, skill::expert},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::expert},
    {skill::bare_handed_combat, skill::skilled},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::skilled},
    {0, 0}};
const skill_pair Skill_K[] = {
    {skill::dagger, skill::basic},
    {skill::knife, skill::basic},
    {skill::axe, skill::skilled},
    {skill::pick_axe, skill::basic},
    {skill::short_sword, skill::skilled},
    {skill::broad_sword, skill::skilled},
    {skill::long_sword, skill::expert},
    {skill::two_handed_sword, skill::skilled},
    {skill::scimitar, skill::basic},
    {skill::saber, skill::skilled},
    {skill::club, skill::basic},
    {skill::paddle, skill::basic},
    {skill::mace, skill::skilled},
    {skill::morning_star, skill::skilled},
    {skill::flail, skill::basic},
    {skill::hammer, skill::basic},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::skilled},
    {skill::javelin, skill::skilled},
    {skill::trident, skill::basic},
    {skill::lance, skill::expert},
    {skill::bow, skill::basic},
    {skill::crossbow, skill::skilled},
    {skill::healing_spell, skill::skilled},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::basic},
    {skill::bare_handed_combat, skill::expert},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::expert},
    {0, 0}};
// Names martial_arts where the lists of most roles name bare_handed_combat; Skill_S does the same.
// The two skills do not occur together in one list.
const skill_pair Skill_Mon[] = {
    {skill::paddle, skill::skilled},
    {skill::quarterstaff, skill::skilled},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::bow, skill::basic},
    {skill::shuriken, skill::basic},
    {skill::attack_spell, skill::basic},
    {skill::healing_spell, skill::expert},
    {skill::divination_spell, skill::basic},
    {skill::enchantment_spell, skill::skilled},
    {skill::protection_spell, skill::expert},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::basic},
    {skill::martial_arts, skill::grand_master},
    {0, 0}};
// Names just two spell schools, attack and matter. kit_refused turns down a randomly drawn book of
// a school missing from the role's list, so for this role a book of another school would fail that
// test.
const skill_pair Skill_N[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::axe, skill::skilled},
    {skill::pick_axe, skill::skilled},
    {skill::club, skill::skilled},
    {skill::mace, skill::basic},
    {skill::quarterstaff, skill::expert},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::sling, skill::skilled},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::basic},
    {skill::attack_spell, skill::expert},
    {skill::matter_spell, skill::expert},
    {skill::bare_handed_combat, skill::basic},
    {0, 0}};
// The constant source of Skill_P. It is kept apart because raise_priest_school raises limits in
// the live table, and a raise must not carry over to the next hero.
constexpr skill_pair Skill_P_shipped[] = {
    {skill::long_sword, skill::skilled},
    {skill::club, skill::expert},
    {skill::paddle, skill::expert},
    {skill::mace, skill::expert},
    {skill::morning_star, skill::expert},
    {skill::flail, skill::expert},
    {skill::hammer, skill::expert},
    {skill::quarterstaff, skill::expert},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::skilled},
    {skill::javelin, skill::skilled},
    {skill::trident, skill::skilled},
    {skill::lance, skill::basic},
    {skill::bow, skill::basic},
    {skill::sling, skill::basic},
    {skill::crossbow, skill::basic},
    {skill::dart, skill::basic},
    {skill::shuriken, skill::basic},
    {skill::boomerang, skill::basic},
    {skill::unicorn_horn, skill::skilled},
    {skill::attack_spell, skill::basic},
    {skill::healing_spell, skill::expert},
    {skill::divination_spell, skill::expert},
    {skill::enchantment_spell, skill::basic},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::basic},
    {skill::bare_handed_combat, skill::basic},
    {0, 0}};
// Firearm is listed at expert beside dagger and dart, so the limits fit both the usual weapons and
// the pistol that rogue_kit may hand out.
const skill_pair Skill_R[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::expert},
    {skill::short_sword, skill::expert},
    {skill::broad_sword, skill::skilled},
    {skill::long_sword, skill::skilled},
    {skill::two_handed_sword, skill::basic},
    {skill::scimitar, skill::skilled},
    {skill::saber, skill::skilled},
    {skill::club, skill::skilled},
    {skill::paddle, skill::skilled},
    {skill::mace, skill::skilled},
    {skill::morning_star, skill::basic},
    {skill::flail, skill::basic},
    {skill::hammer, skill::basic},
    {skill::polearms, skill::basic},
    {skill::spear, skill::basic},
    {skill::firearm, skill::expert},
    {skill::crossbow, skill::expert},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::skilled},
    {skill::divination_spell, skill::skilled},
    {skill::body_spell, skill::skilled},
    {skill::matter_spell, skill::skilled},
    {skill::bare_handed_combat, skill::expert},
    {skill::two_weapon_combat, skill::expert},
    {skill::riding, skill::basic},
    {0, 0}};
const skill_pair Skill_Ran[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::axe, skill::skilled},
    {skill::pick_axe, skill::basic},
    {skill::short_sword, skill::basic},
    {skill::morning_star, skill::basic},
    {skill::flail, skill::skilled},
    {skill::hammer, skill::basic},
    {skill::quarterstaff, skill::basic},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::skilled},
    {skill::javelin, skill::expert},
    {skill::trident, skill::basic},
    {skill::bow, skill::expert},
    {skill::sling, skill::expert},
    {skill::crossbow, skill::expert},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::skilled},
    {skill::boomerang, skill::expert},
    {skill::whip, skill::basic},
    {skill::healing_spell, skill::basic},
    {skill::divination_spell, skill::expert},
    {skill::body_spell, skill::basic},
    {skill::bare_handed_combat, skill::basic},
    {skill::riding, skill::basic},
    {0, 0}};
const skill_pair Skill_S[] = {
    {skill::dagger, skill::basic},
    {skill::knife, skill::skilled},
    {skill::short_sword, skill::expert},
    {skill::broad_sword, skill::skilled},
    {skill::long_sword, skill::expert},
    {skill::two_handed_sword, skill::expert},
    {skill::scimitar, skill::basic},
    {skill::saber, skill::basic},
    {skill::paddle, skill::basic},
    {skill::flail, skill::skilled},
    {skill::quarterstaff, skill::basic},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::lance, skill::skilled},
    {skill::bow, skill::expert},
    {skill::shuriken, skill::expert},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::basic},
    {skill::martial_arts, skill::master},
    {skill::two_weapon_combat, skill::expert},
    {skill::riding, skill::skilled},
    {0, 0}};
const skill_pair Skill_T[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::axe, skill::basic},
    {skill::pick_axe, skill::basic},
    {skill::short_sword, skill::expert},
    {skill::broad_sword, skill::basic},
    {skill::long_sword, skill::basic},
    {skill::two_handed_sword, skill::basic},
    {skill::scimitar, skill::skilled},
    {skill::saber, skill::skilled},
    {skill::paddle, skill::basic},
    {skill::mace, skill::basic},
    {skill::morning_star, skill::basic},
    {skill::flail, skill::basic},
    {skill::hammer, skill::basic},
    {skill::quarterstaff, skill::basic},
    {skill::polearms, skill::basic},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::lance, skill::basic},
    {skill::bow, skill::basic},
    {skill::sling, skill::basic},
    {skill::firearm, skill::basic},
    {skill::crossbow, skill::basic},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::basic},
    {skill::boomerang, skill::basic},
    {skill::whip, skill::basic},
    {skill::unicorn_horn, skill::skilled},
    {skill::divination_spell, skill::basic},
    {skill::enchantment_spell, skill::basic},
    {skill::body_spell, skill::skilled},
    {skill::bare_handed_combat, skill::skilled},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::basic},
    {0, 0}};
// Spear, firearm, crossbow and whip all reach expert, one for each weapon that undead_slayer_kit's
// four variants put in row 1.
const skill_pair Skill_U[] = {
    {skill::dagger, skill::expert},
    {skill::long_sword, skill::skilled},
    {skill::club, skill::skilled},
    {skill::paddle, skill::skilled},
    {skill::mace, skill::skilled},
    {skill::morning_star, skill::skilled},
    {skill::flail, skill::skilled},
    {skill::hammer, skill::skilled},
    {skill::quarterstaff, skill::skilled},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::expert},
    {skill::javelin, skill::skilled},
    {skill::bow, skill::basic},
    {skill::sling, skill::basic},
    {skill::firearm, skill::expert},
    {skill::crossbow, skill::expert},
    {skill::dart, skill::basic},
    {skill::shuriken, skill::basic},
    {skill::boomerang, skill::basic},
    {skill::whip, skill::expert},
    {skill::unicorn_horn, skill::skilled},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::skilled},
    {skill::matter_spell, skill::basic},
    {skill::bare_handed_combat, skill::grand_master},
    {0, 0}};
const skill_pair Skill_V[] = {
    {skill::dagger, skill::expert},
    {skill::axe, skill::expert},
    {skill::pick_axe, skill::skilled},
    {skill::short_sword, skill::skilled},
    {skill::broad_sword, skill::skilled},
    {skill::long_sword, skill::expert},
    {skill::two_handed_sword, skill::expert},
    {skill::scimitar, skill::basic},
    {skill::saber, skill::basic},
    {skill::hammer, skill::expert},
    {skill::quarterstaff, skill::basic},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::skilled},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::lance, skill::skilled},
    {skill::sling, skill::basic},
    {skill::body_spell, skill::basic},
    {skill::matter_spell, skill::expert},
    {skill::bare_handed_combat, skill::expert},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::skilled},
    {0, 0}};
const skill_pair Skill_W[] = {
    {skill::dagger, skill::expert},
    {skill::knife, skill::skilled},
    {skill::axe, skill::skilled},
    {skill::short_sword, skill::basic},
    {skill::club, skill::skilled},
    {skill::paddle, skill::basic},
    {skill::mace, skill::basic},
    {skill::quarterstaff, skill::expert},
    {skill::polearms, skill::skilled},
    {skill::spear, skill::basic},
    {skill::javelin, skill::basic},
    {skill::trident, skill::basic},
    {skill::sling, skill::skilled},
    {skill::dart, skill::expert},
    {skill::shuriken, skill::basic},
    {skill::attack_spell, skill::expert},
    {skill::healing_spell, skill::skilled},
    {skill::divination_spell, skill::skilled},
    {skill::enchantment_spell, skill::skilled},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::skilled},
    {skill::matter_spell, skill::skilled},
    {skill::bare_handed_combat, skill::basic},
    {skill::riding, skill::basic},
    {0, 0}};
const skill_pair Skill_Y[] = {
    {skill::dagger, skill::skilled},
    {skill::knife, skill::basic},
    {skill::axe, skill::skilled},
    {skill::short_sword, skill::expert},
    {skill::broad_sword, skill::basic},
    {skill::long_sword, skill::skilled},
    {skill::saber, skill::skilled},
    {skill::paddle, skill::skilled},
    {skill::hammer, skill::basic},
    {skill::quarterstaff, skill::skilled},
    {skill::polearms, skill::expert},
    {skill::spear, skill::basic},
    {skill::javelin, skill::skilled},
    {skill::trident, skill::skilled},
    {skill::lance, skill::skilled},
    {skill::bow, skill::expert},
    {skill::sling, skill::basic},
    {skill::firearm, skill::skilled},
    {skill::crossbow, skill::skilled},
    {skill::dart, skill::basic},
    {skill::whip, skill::basic},
    {skill::unicorn_horn, skill::basic},
    {skill::enchantment_spell, skill::skilled},
    {skill::protection_spell, skill::skilled},
    {skill::body_spell, skill::basic},
    {skill::bare_handed_combat, skill::skilled},
    {skill::two_weapon_combat, skill::skilled},
    {skill::riding, skill::expert},
    {0, 0}};

// clang-format on
skill_pair Skill_P[std::size(Skill_P_shipped)];

// Declares the editable copy of a kit with as many rows as its shipped table, the end row
// included, so that reset_kits can copy it whole. Until that copy is made the array is all zero,
// which ini_inv reads as an empty kit because the first class is 0.
#define LIVE_KIT(name) kit_item name[std::size(name##_shipped)]
LIVE_KIT(Archeologist);
LIVE_KIT(Barbarian);
LIVE_KIT(Cave_man);
LIVE_KIT(Flame_Mage);
LIVE_KIT(Healer);
LIVE_KIT(Ice_Mage);
LIVE_KIT(Knight);
LIVE_KIT(Monk);
LIVE_KIT(Necromancer);
LIVE_KIT(Priest);
LIVE_KIT(Ranger);
LIVE_KIT(Rogue);
LIVE_KIT(Samurai);
LIVE_KIT(Tourist);
LIVE_KIT(UndeadSlayer);
LIVE_KIT(Valkyrie);
LIVE_KIT(Wizard);
LIVE_KIT(Yeoman);
LIVE_KIT(Tinopener);
LIVE_KIT(Lamp);
LIVE_KIT(Magicmarker);
LIVE_KIT(Torch);
LIVE_KIT(Leash);
LIVE_KIT(Towel);
LIVE_KIT(Blindfold);
LIVE_KIT(Instrument);
LIVE_KIT(Xtra_food);
LIVE_KIT(Wishing);
#undef LIVE_KIT

// clang-format off
const inv_sub inv_subs[] = {
    {PM_ELF, DAGGER, ELVEN_DAGGER},
    {PM_ELF, SPEAR, ELVEN_SPEAR},
    {PM_ELF, SHORT_SWORD, ELVEN_SHORT_SWORD},
    {PM_ELF, BOW, ELVEN_BOW},
    {PM_ELF, ARROW, ELVEN_ARROW},
    {PM_ELF, HELMET, ELVEN_LEATHER_HELM},
    {PM_ELF, CLOAK_OF_DISPLACEMENT, ELVEN_CLOAK},
    {PM_ELF, CRAM_RATION, LEMBAS_WAFER},
    {PM_ORC, DAGGER, ORCISH_DAGGER},
    {PM_ORC, SPEAR, ORCISH_SPEAR},
    {PM_ORC, SHORT_SWORD, ORCISH_SHORT_SWORD},
    {PM_ORC, BOW, ORCISH_BOW},
    {PM_ORC, ARROW, ORCISH_ARROW},
    {PM_ORC, HELMET, ORCISH_HELM},
    {PM_ORC, SMALL_SHIELD, ORCISH_SHIELD},
    {PM_ORC, RING_MAIL, ORCISH_RING_MAIL},
    {PM_ORC, CHAIN_MAIL, ORCISH_CHAIN_MAIL},
    {PM_DWARF, SPEAR, DWARVISH_SPEAR},
    {PM_DWARF, SHORT_SWORD, DWARVISH_SHORT_SWORD},
    {PM_DWARF, HELMET, DWARVISH_IRON_HELM},
    {PM_GNOME, BOW, CROSSBOW},
    {PM_GNOME, ARROW, CROSSBOW_BOLT},
    {PM_WEREWOLF, FOOD_RATION, TRIPE_RATION},
    {PM_WEREWOLF, SILVER_SPEAR, SPEAR},
    {PM_WEREWOLF, SILVER_DAGGER, DAGGER},
    {PM_WEREWOLF, SILVER_BULLET, BULLET},
    {PM_DROW, DAGGER, DARK_ELVEN_DAGGER},
    {PM_DROW, SHORT_SWORD, DARK_ELVEN_SHORT_SWORD},
    {PM_DROW, BOW, DARK_ELVEN_BOW},
    {PM_DROW, ARROW, DARK_ELVEN_ARROW},
    {PM_VAMPIRE, POT_FRUIT_JUICE, POT_BLOOD},
    {PM_VAMPIRE, FOOD_RATION, POT_VAMPIRE_BLOOD},
    {-1, 0, 0}};
// The first column is an alignment, not a species, and -1 is the chaotic one, so the end mark has
// to be another value: -128. Searching for the -1 that ends inv_subs would stop at the first real
// row.
const inv_sub inv_asubs[] = {
    {-1, HOLY_WAFER, LEMBAS_WAFER}, // chaotic
    {-128, 0, 0}};
// clang-format on

const int16_t trotyp[6] = {WOODEN_FLUTE, TOOLED_HORN, WOODEN_HARP, BELL, BUGLE, LEATHER_DRUM};

// Kinds that later random draws must refuse, 0 meaning none. make_kit_object sets them and
// kit_refused reads them. They hold across rows and across ini_inv calls, so a wand in the kit can
// affect a ring further down; reset_kits clears them.
int16_t nocreate = 0, nocreate2 = 0, nocreate3 = 0, nocreate4 = 0;

namespace {

// Ties a live kit to its constant source, so that reset_kits can restore the whole set in one
// loop.
struct kit_copy {
    // Edited by the role procedures and counted down by ini_inv.
    kit_item *live;
    // Read by reset_kits and not written through this pointer.
    const kit_item *shipped;
    // Counts the end row too. Without it the copy would leave the live table's own end mark to
    // chance.
    size_t rows;
};
// Takes the row count from the shipped table, whose size also sets the size of the live one, so
// the copy cannot overrun.
#define KIT_COPY(name)                                                                             \
    { name, name##_shipped, std::size(name##_shipped) }
// A new kit needs a row here besides its two tables. A live table left out stays all zero and
// ini_inv gives nothing from it. The entries are addresses and sizes fixed at compile time, so
// they are in place when kits_ready runs reset_kits at start-up.
const kit_copy kit_copies[] = {
    KIT_COPY(Archeologist), KIT_COPY(Barbarian),  KIT_COPY(Cave_man),     KIT_COPY(Flame_Mage),
    KIT_COPY(Healer),       KIT_COPY(Ice_Mage),   KIT_COPY(Knight),       KIT_COPY(Monk),
    KIT_COPY(Necromancer),  KIT_COPY(Priest),     KIT_COPY(Ranger),       KIT_COPY(Rogue),
    KIT_COPY(Samurai),      KIT_COPY(Tourist),    KIT_COPY(UndeadSlayer), KIT_COPY(Valkyrie),
    KIT_COPY(Wizard),       KIT_COPY(Yeoman),     KIT_COPY(Tinopener),    KIT_COPY(Lamp),
    KIT_COPY(Magicmarker),  KIT_COPY(Torch),      KIT_COPY(Leash),        KIT_COPY(Towel),
    KIT_COPY(Blindfold),    KIT_COPY(Instrument), KIT_COPY(Xtra_food),    KIT_COPY(Wishing),
};
#undef KIT_COPY

// The live tables start as shipped.
[[maybe_unused]] const bool kits_ready = (reset_kits(), true);

// Maps a role, by its male species number, to its skill limits. The number is urole.malenum for
// female heroes as well.
struct role_skill_row {
    int species;
    const skill_pair *list;
};
// The order of rows does not matter, since role_skills searches by species. The priest's row
// points at the live Skill_P, so a raised limit is seen through it.
const role_skill_row role_skill_rows[] = {
    {PM_ARCHEOLOGIST, Skill_A}, {PM_BARBARIAN, Skill_B}, {PM_CAVEMAN, Skill_C},
    {PM_FLAME_MAGE, Skill_F},   {PM_HEALER, Skill_H},    {PM_ICE_MAGE, Skill_I},
    {PM_KNIGHT, Skill_K},       {PM_MONK, Skill_Mon},    {PM_NECROMANCER, Skill_N},
    {PM_PRIEST, Skill_P},       {PM_ROGUE, Skill_R},     {PM_RANGER, Skill_Ran},
    {PM_SAMURAI, Skill_S},      {PM_TOURIST, Skill_T},   {PM_UNDEAD_SLAYER, Skill_U},
    {PM_VALKYRIE, Skill_V},     {PM_WIZARD, Skill_W},    {PM_YEOMAN, Skill_Y},
};
// Stops the build when a role is added without a row. It compares counts and does not look at
// which species the rows name.
static_assert(std::size(role_skill_rows) == NUM_ROLES, "one skill list a role");

// Walks the list up to the pair whose skill is 0. A null list, which role_skills returns for a
// species that is no role, counts as listing nothing.
bool skill_listed(const skill_pair *list, int skill) {
    for (const skill_pair *p = list; list && p->skill; p++) {
        if (p->skill == skill) {
            return true;
        }
    }
    return false;
}

// A random kit object the hero must not start with.
bool kit_refused(int otyp) {
    // Refused for every role. The test is by kind, so it bears on random rows alone: a kit row
    // that names its kind goes through mksobj and does not come here, which is how Wishing can
    // give the wand of wishing.
    static constexpr int16_t never[] = {
        POT_HALLUCINATION, POT_ACID,        SCR_AMNESIA,           SCR_FIRE,
        SCR_BLANK_PAPER,   SPE_BLANK_PAPER, RIN_AGGRAVATE_MONSTER, RIN_HUNGER,
        RIN_SLEEPING,      WAN_NOTHING,     WAN_WISHING,           RIN_LEVITATION};
    for (int16_t k : never) {
        if (otyp == k) {
            return true;
        }
    }
    // The nonzero test comes first in each pair so that an unset place, 0, matches nothing.
    if ((nocreate && otyp == nocreate) || (nocreate2 && otyp == nocreate2) ||
        (nocreate3 && otyp == nocreate3) || (nocreate4 && otyp == nocreate4)) {
        return true;
    }
    // Bears on the random ring in row 6 of both mage kits. The spell kinds would matter for a
    // random book.
    if ((role_is(PM_FLAME_MAGE) || role_is(PM_ICE_MAGE)) &&
        (otyp == RIN_FIRE_RESISTANCE || otyp == RIN_COLD_RESISTANCE || otyp == SPE_ENDURE_HEAT ||
         otyp == SPE_ENDURE_COLD)) {
        return true;
    }
    if (urace.malenum == PM_HOBBIT && otyp == RIN_INVISIBILITY) {
        return true;
    }
    if (role_is(PM_NECROMANCER) && otyp == AMULET_OF_DRAIN_RESISTANCE) {
        return true;
    }
    // The monk's row 3 draws a random scroll, so this can send it back for another.
    if (role_is(PM_MONK) && otyp == SCR_ENCHANT_WEAPON) {
        return true;
    }
    // Force bolt reaches the wizard through the choice for row 6, which names its kind and so
    // bypasses this refusal.
    if (role_is(PM_WIZARD) && otyp == SPE_FORCE_BOLT) {
        return true;
    }
    // A random book passes with a bonus2 of 3 or less and a school the role has a limit for. When
    // role_skills finds no list, skill_listed is false and so every book is refused.
    if (objects[otyp].class_code == SPBOOK_CLASS &&
        (objects[otyp].bonus2 > 3 ||
         !skill_listed(role_skills(urole.malenum), spell_skilltype(otyp)))) {
        return true;
    }
    return false;
}

// Ammunition is told by a negative skill value from -26 to -23, both ends included. Gems count
// here as well as weapons, so sling stones qualify. ini_inv sends such kinds to the quiver and not
// to a hand.
bool is_ammo_kind(int otyp) {
    int cls = objects[otyp].class_code;
    int sk = objects[otyp].skill;
    return (cls == WEAPON_CLASS || cls == GEM_CLASS) && sk >= -26 && sk <= -23;
}

// The range from -29 to -27 adjoins that of is_ammo_kind without overlapping it, so a kind is one
// or the other. Tools count here, while gems do not.
bool is_missile_kind(int otyp) {
    int cls = objects[otyp].class_code;
    int sk = objects[otyp].skill;
    return (cls == WEAPON_CLASS || cls == TOOL_CLASS) && sk >= -29 && sk <= -27;
}

// Returns the address of the hero's pointer for the slot, so the caller can tell two cases apart:
// null means the number is no slot, and a null pointer behind the address means the slot is empty.
// ini_inv looks through it but does the wearing with setworn.
object **armor_slot(int slot) {
    switch (slot) {
    case ARM_SUIT:
        return &uarm;
    case ARM_SHIELD:
        return &uarms;
    case ARM_HELM:
        return &uarmh;
    case ARM_GLOVES:
        return &uarmg;
    case ARM_BOOTS:
        return &uarmf;
    case ARM_CLOAK:
        return &uarmc;
    case ARM_SHIRT:
        return &uarmu;
    default:
        return nullptr;
    }
}

// Lamp when rn2(100) > 50, else torches.
kit_item *a_light() {
    // rn2(100) gives 0 to 99, so 51 to 99 pick the lamp: 49 chances in 100, against 51 for the
    // torches. The result is a live table, ready for ini_inv.
    return rn2(100) > 50 ? Lamp : Torch;
}

// The Priest's starting book raises its school's limit.
void raise_priest_school() {
    // Reads the book that priest_kit has just put in row 7. Called earlier, it would find kind 0
    // and raise a limit by the wrong school.
    int book = Priest[7].kind;
    int school = spell_skilltype(book);
    skill_pair *pair = nullptr;
    for (skill_pair *p = Skill_P; p->skill; p++) {
        if (p->skill == school) {
            pair = p;
            break;
        }
    }
    // A school without a pair has no limit to raise; the player is told and the table stays as it
    // was.
    if (!pair) {
        pline("Warning: No entry for %s in Skill array.", obj_typename(book));
        return;
    }
    // The simple case: a limit up to skilled goes up one step. An attack book, for example, moves
    // attack_spell from basic to skilled.
    if (pair->max_level <= skill::skilled) {
        pair->max_level++;
        return;
    }
    // Keeps the replacement raise among spell schools, since Skill_P also holds weapon skills at
    // skilled and basic that must not be picked.
    auto spell_pair = [](const skill_pair *p) {
        return p->skill >= skill::first_spell && p->skill <= skill::last_spell;
    };
    // Reached when the book's own school is already above skilled, so the raise goes to another
    // school. With the shipped limits, a divination book finds divination at expert; protection is
    // the one school at skilled, so count is 1, rn2(1) is 0 and protection becomes expert.
    int count = 0;
    for (skill_pair *p = Skill_P; p->skill; p++) {
        count += spell_pair(p) && p->max_level == skill::skilled;
    }
    if (count) {
        int pick = rn2(count);
        for (skill_pair *p = Skill_P; p->skill; p++) {
            // The countdown comes last in the condition, so pick goes down only on pairs that
            // qualify, and the pair numbered pick is the one changed.
            if (spell_pair(p) && p->max_level == skill::skilled && pick-- == 0) {
                p->max_level = skill::expert;
                break;
            }
        }
        return;
    }
    // count is still 0 here, because the branch above returns otherwise, so it can be used again
    // without a reset.
    for (skill_pair *p = Skill_P; p->skill; p++) {
        count += spell_pair(p) && (p->max_level == skill::basic || p->max_level == skill::skilled);
    }
    // Nothing is left to raise. Leaving now also keeps rn2 from being called with 0.
    if (!count) {
        return;
    }
    int pick = rn2(count);
    for (skill_pair *p = Skill_P; p->skill; p++) {
        // The condition has to match the counting loop exactly. If it were narrower, pick could
        // run past the last pair and no limit would rise.
        if (spell_pair(p) && (p->max_level == skill::basic || p->max_level == skill::skilled) &&
            pick-- == 0) {
            p->max_level++;
            break;
        }
    }
}

// Covers kinds not flagged magical, as knows_class passes over the others.
void knows_weapons_and_armor() {
    knows_class(WEAPON_CLASS);
    knows_class(ARMOR_CLASS);
}

void knows_list(std::initializer_list<int> kinds) {
    for (int k : kinds) {
        knows_object(k);
    }
}

// The undead slayer's weapon variant; 1 is the crossbow, which leaves orcs no extra food.
int slayer_variant = -1;

// Shows the pattern the role procedures follow: settle the open rows, call ini_inv, draw the
// extras, add knowledge, then set the skill limits. The blindfold has 1 chance in 4 and the towel,
// tried after a miss, 3 in 16, so the hero gets at most one of them.
void archeologist_kit() {
    static constexpr int16_t books[] = {SPE_DETECT_FOOD, SPE_DETECT_MONSTERS, SPE_LIGHT, SPE_KNOCK,
                                        SPE_WIZARD_LOCK};
    // rnd(5) gives 1 to 5, hence the -1 for an index from 0 to 4. The other book lists are indexed
    // the same way, so the number must follow the length of the array.
    Archeologist[4].kind = books[rnd(5) - 1];
    ini_inv(Archeologist);
    if (!rn2(4)) {
        ini_inv(Blindfold);
    } else if (!rn2(4)) {
        ini_inv(Towel);
    }
    if (!rn2(4)) {
        ini_inv(Leash);
    }
    // Either the tin opener or a light, not both; the light comes in 3 games of 16.
    if (!rn2(4)) {
        ini_inv(Tinopener);
    } else if (!rn2(4)) {
        ini_inv(a_light());
    }
    if (!rn2(8)) {
        ini_inv(Magicmarker);
    }
    knows_list({TOUCHSTONE, SACK});
    skill_init(Skill_A);
}

// Values 50 to 99 swap both weapons, an even chance. Only the kinds change: enchantment, count and
// blessing columns keep what the shipped rows say. The swap has to precede ini_inv, which reads
// the rows.
void barbarian_kit() {
    if (rn2(100) > 49) {
        Barbarian[0].kind = BATTLE_AXE;
        Barbarian[1].kind = SHORT_SWORD;
    }
    ini_inv(Barbarian);
    if (!rn2(6)) {
        ini_inv(Torch);
    }
    knows_weapons_and_armor();
    skill_init(Skill_B);
}

void caveman_kit() {
    // Replaces the 1 that u_init sets shortly before role_kit; set the other way round, it would
    // be lost.
    u.night_vision = 2;
    // 10 to 20 flints. The count must stay within the byte it is cast to, as must the other counts
    // rolled in these procedures.
    Cave_man[2].quantity = static_cast<uint8_t>(10 + rn2(11));
    ini_inv(Cave_man);
    skill_init(Skill_C);
}

// Serves both mage roles, which differ in kit, book list and skill list. One row index and one
// draw suffice because the two kits have the same layout.
void mage_kit() {
    bool flame = role_is(PM_FLAME_MAGE);
    kit_item *kit = flame ? Flame_Mage : Ice_Mage;
    static constexpr int16_t flame_books[] = {SPE_DETECT_MONSTERS, SPE_LIGHT};
    static constexpr int16_t ice_books[] = {SPE_CONFUSE_MONSTER, SPE_SLOW_MONSTER};
    kit[9].kind = (flame ? flame_books : ice_books)[rnd(2) - 1];
    ini_inv(kit);
    // A chain of tries that yields at most one extra: lamp 1 in 5, blindfold 4 in 25, magic marker
    // 16 in 125.
    if (!rn2(5)) {
        ini_inv(Lamp);
    } else if (!rn2(5)) {
        ini_inv(Blindfold);
    } else if (!rn2(5)) {
        ini_inv(Magicmarker);
    }
    skill_init(flame ? Skill_F : Skill_I);
}

void healer_kit() {
    // 1001 to 2000 gold. gold_start gets the same amount here, and u_init later adds the gold that
    // hidden_gold finds.
    u.gold = u.gold_start = 1001 + rn2(1000);
    ini_inv(Healer);
    // knows_class skips magical kinds, so potions the healer should know in spite of that flag
    // have to be named one by one in the list after it.
    knows_class(POTION_CLASS);
    knows_list({POT_SICKNESS, POT_BLINDNESS, POT_HALLUCINATION, POT_RESTORE_ABILITY,
                POT_FULL_HEALING, HEALTHSTONE});
    // Three separate draws, not a chain, so a healer may get all three extras or none.
    if (!rn2(5)) {
        ini_inv(Lamp);
    }
    if (!rn2(5)) {
        ini_inv(Magicmarker);
    }
    if (!rn2(5)) {
        ini_inv(Blindfold);
    }
    skill_init(Skill_H);
}

void knight_kit() {
    ini_inv(Knight);
    knows_weapons_and_armor();
    // Or-ing the bit in keeps whatever adjabil may have put in this field earlier in u_init.
    u.props[prop::jumping].intrinsic |= PROP_FROM_OUTSIDE;
    skill_init(Skill_K);
}

void monk_kit() {
    static constexpr int16_t books[] = {SPE_HEALING, SPE_PROTECTION, SPE_SLEEP};
    // Thirds of 0 to 89: up to 29 picks healing, 30 to 59 protection, 60 and above sleep. A roll
    // of 45 gives 45 / 30 = 1, protection.
    Monk[2].kind = books[rn2(90) / 30];
    ini_inv(Monk);
    if (!rn2(5)) {
        ini_inv(Magicmarker);
    } else if (!rn2(10)) {
        ini_inv(Lamp);
    }
    knows_class(ARMOR_CLASS);
    skill_init(Skill_Mon);
}

// The chosen book is one more besides the three named in rows 4 to 6, and none of the five choices
// repeats those. Marker and blindfold are drawn apart, so both can come.
void necromancer_kit() {
    static constexpr int16_t books[] = {SPE_FORCE_BOLT, SPE_KNOCK, SPE_MAGIC_MISSILE,
                                        SPE_CREATE_MONSTER, SPE_WIZARD_LOCK};
    Necromancer[8].kind = books[rnd(5) - 1];
    ini_inv(Necromancer);
    knows_class(SPBOOK_CLASS);
    if (!rn2(5)) {
        ini_inv(Magicmarker);
    }
    if (!rn2(5)) {
        ini_inv(Blindfold);
    }
    skill_init(Skill_N);
}

// The steps depend on one another: row 7 is chosen, ini_inv hands the book over,
// raise_priest_school reads the row's kind, and skill_init comes last so that it is given the
// raised limits.
void priest_kit() {
    static constexpr int16_t books[] = {SPE_FORCE_BOLT,   SPE_SLEEP,       SPE_RESIST_POISON,
                                        SPE_RESIST_SLEEP, SPE_DETECT_FOOD, SPE_DETECT_MONSTERS,
                                        SPE_LIGHT,        SPE_KNOCK,       SPE_WIZARD_LOCK};
    Priest[7].kind = books[rnd(9) - 1];
    ini_inv(Priest);
    if (!rn2(10)) {
        ini_inv(Magicmarker);
    } else if (!rn2(10)) {
        ini_inv(a_light());
    }
    knows_object(POT_WATER);
    raise_priest_school();
    skill_init(Skill_P);
}

// Gives 50 to 59 of the better arrows and 30 to 39 of the plain ones. Race substitution happens
// later, in make_kit_object, so the counts hold for bolts and racial arrows too.
void ranger_kit() {
    Ranger[2].quantity = static_cast<uint8_t>(50 + rn2(10));
    Ranger[3].quantity = static_cast<uint8_t>(30 + rn2(10));
    ini_inv(Ranger);
    skill_init(Skill_Ran);
}

void rogue_kit() {
    Rogue[1].quantity = static_cast<uint8_t>(6 + rn2(10));
    Rogue[2].quantity = static_cast<uint8_t>(25 + rn2(10));
    // 0 to 29 pass, 30 chances in 100. The pistol's count has to go back to 1, since row 1 already
    // holds the 6 to 15 rolled for daggers and ini_inv would make that many pistols. The bullets
    // keep the 25 to 34 rolled for darts.
    if (rn2(100) <= 29) {
        Rogue[1].kind = PISTOL;
        Rogue[1].quantity = 1;
        Rogue[2].kind = BULLET;
    }
    u.gold = u.gold_start = 1500 + rn2(500);
    ini_inv(Rogue);
    if (!rn2(5)) {
        ini_inv(Blindfold);
    }
    knows_object(OILSKIN_SACK);
    skill_init(Skill_R);
}

void samurai_kit() {
    // 26 to 45 arrows, made as one stack because they are weapons.
    Samurai[3].quantity = static_cast<uint8_t>(26 + rn2(20));
    ini_inv(Samurai);
    if (!rn2(5)) {
        ini_inv(Blindfold);
    }
    knows_weapons_and_armor();
    skill_init(Skill_S);
}

// 21 to 40 darts and 1000 to 1499 gold. The extras form a chain of four tries at 1 in 25, so about
// 15 tourists in 100 get one and nobody gets two.
void tourist_kit() {
    Tourist[0].quantity = static_cast<uint8_t>(21 + rn2(20));
    u.gold = u.gold_start = 1000 + rn2(500);
    ini_inv(Tourist);
    if (!rn2(25)) {
        ini_inv(Tinopener);
    } else if (!rn2(25)) {
        ini_inv(Leash);
    } else if (!rn2(25)) {
        ini_inv(Towel);
    } else if (!rn2(25)) {
        ini_inv(Magicmarker);
    }
    skill_init(Skill_T);
}

void undead_slayer_kit() {
    // 0 to 99 divided by 25 gives 0 to 3, a quarter of the games each. The value is kept beyond
    // this procedure because race_kit reads it.
    slayer_variant = rn2(100) / 25;
    switch (slayer_variant) {
    case 0:
        UndeadSlayer[1].kind = PISTOL;
        UndeadSlayer[2].kind = SILVER_BULLET;
        // 30 to 39 rounds instead of the 5 daggers the row had; without a new count the gun would
        // come with 5.
        UndeadSlayer[2].quantity = static_cast<uint8_t>(30 + rn2(10));
        break;
    case 1:
        UndeadSlayer[1].kind = CROSSBOW;
        UndeadSlayer[2].kind = CROSSBOW_BOLT;
        UndeadSlayer[2].quantity = static_cast<uint8_t>(30 + rn2(10));
        // This variant also trades armour: the helmet becomes +1 low boots and the chain mail a +1
        // leather jacket. The new kinds fill other or equal slots through ini_inv, which looks up
        // the slot from the kind.
        UndeadSlayer[3].kind = LOW_BOOTS;
        UndeadSlayer[3].enchantment = 1;
        UndeadSlayer[4].kind = LEATHER_JACKET;
        UndeadSlayer[4].enchantment = 1;
        break;
    case 2:
        // The whip takes the spear's place in row 1 and the silver daggers of row 2 stay.
        UndeadSlayer[1].kind = BULLWHIP;
        UndeadSlayer[1].enchantment = 2;
        break;
    // Variant 3 keeps the shipped rows: stake, silver spear, five silver daggers, helmet and chain
    // mail.
    default:
        break;
    }
    ini_inv(UndeadSlayer);
    knows_weapons_and_armor();
    if (!rn2(6)) {
        ini_inv(Lamp);
    }
    skill_init(Skill_U);
}

void valkyrie_kit() {
    ini_inv(Valkyrie);
    if (!rn2(6)) {
        ini_inv(a_light());
    }
    knows_weapons_and_armor();
    skill_init(Skill_V);
}

// The four lists share no kind, so the wizard starts with four different books: one of attack or
// sleep, one resistance, one of the detect list and one of the remaining nine. Named kinds are not
// put to kit_refused.
void wizard_kit() {
    static constexpr int16_t attack[] = {SPE_FORCE_BOLT, SPE_SLEEP};
    static constexpr int16_t resist[] = {SPE_RESIST_POISON, SPE_RESIST_SLEEP};
    static constexpr int16_t detect[] = {SPE_DETECT_FOOD, SPE_DETECT_MONSTERS, SPE_LIGHT, SPE_KNOCK,
                                         SPE_WIZARD_LOCK};
    static constexpr int16_t other[] = {SPE_MAGIC_MISSILE,  SPE_CONFUSE_MONSTER, SPE_SLOW_MONSTER,
                                        SPE_CURE_BLINDNESS, SPE_ENDURE_HEAT,     SPE_ENDURE_COLD,
                                        SPE_INSULATE,       SPE_CREATE_MONSTER,  SPE_HEALING};
    Wizard[6].kind = attack[rnd(2) - 1];
    Wizard[7].kind = resist[rnd(2) - 1];
    Wizard[8].kind = detect[rnd(5) - 1];
    Wizard[9].kind = other[rnd(9) - 1];
    ini_inv(Wizard);
    knows_class(SPBOOK_CLASS);
    if (!rn2(5)) {
        ini_inv(Magicmarker);
    }
    if (!rn2(5)) {
        ini_inv(Blindfold);
    }
    skill_init(Skill_W);
}

// No row is open and no extra is drawn, so this kit is the same in each game apart from what the
// object maker rolls and the race replaces.
void yeoman_kit() {
    ini_inv(Yeoman);
    knows_weapons_and_armor();
    skill_init(Skill_Y);
}

// Each role's procedure changes its kit's rows before handing the kit over, and draws the extras
// after it: the rows must be settled before they are turned into objects.
void role_kit() {
    // Switches on the male species number, which stands for the role whatever the hero's sex. A
    // number without a case gives no kit and sets no skills.
    switch (urole.malenum) {
    case PM_ARCHEOLOGIST:
        archeologist_kit();
        break;
    case PM_BARBARIAN:
        barbarian_kit();
        break;
    case PM_CAVEMAN:
        caveman_kit();
        break;
    case PM_FLAME_MAGE:
    case PM_ICE_MAGE:
        mage_kit();
        break;
    case PM_HEALER:
        healer_kit();
        break;
    case PM_KNIGHT:
        knight_kit();
        break;
    case PM_MONK:
        monk_kit();
        break;
    case PM_NECROMANCER:
        necromancer_kit();
        break;
    case PM_PRIEST:
        priest_kit();
        break;
    case PM_RANGER:
        ranger_kit();
        break;
    case PM_ROGUE:
        rogue_kit();
        break;
    case PM_SAMURAI:
        samurai_kit();
        break;
    case PM_TOURIST:
        tourist_kit();
        break;
    case PM_UNDEAD_SLAYER:
        undead_slayer_kit();
        break;
    case PM_VALKYRIE:
        valkyrie_kit();
        break;
    case PM_WIZARD:
        wizard_kit();
        break;
    case PM_YEOMAN:
        yeoman_kit();
        break;
    default:
        break;
    }
}

// Has to run after role_kit: the orc's case reads the slayer variant drawn there, and the extras
// of a race join an inventory that already holds the role's kit.
void race_kit() {
    switch (urace.malenum) {
    case PM_DWARF:
        knows_list({DWARVISH_SPEAR, DWARVISH_SHORT_SWORD, DWARVISH_MATTOCK, DWARVISH_IRON_HELM,
                    DWARVISH_MITHRIL_COAT, DWARVISH_CLOAK, DWARVISH_ROUNDSHIELD});
        break;
    case PM_ORC:
        // Orcs get the two extra foods unless they are wizards, mages of either sort or
        // necromancers, or slayers who drew the crossbow. slayer_variant is -1 for other roles, so
        // the last test cannot catch them.
        if (!role_is(PM_WIZARD) && !role_is(PM_FLAME_MAGE) && !role_is(PM_ICE_MAGE) &&
            !role_is(PM_NECROMANCER) && !(role_is(PM_UNDEAD_SLAYER) && slayer_variant == 1)) {
            ini_inv(Xtra_food);
        }
        knows_list({ORCISH_SHORT_SWORD, ORCISH_ARROW, ORCISH_BOW, ORCISH_SPEAR, ORCISH_DAGGER,
                    ORCISH_CHAIN_MAIL, ORCISH_RING_MAIL, ORCISH_HELM, ORCISH_SHIELD,
                    URUK_HAI_SHIELD, ORCISH_CLOAK});
        break;
    case PM_ELF:
        if (role_is(PM_PRIEST) || role_is(PM_WIZARD)) {
            // The bound 6 is the length of trotyp. The kind must be set before ini_inv reads the
            // row.
            Instrument[0].kind = trotyp[rn2(6)];
            ini_inv(Instrument);
        }
        knows_list({ELVEN_SHORT_SWORD, ELVEN_ARROW, ELVEN_BOW, ELVEN_SPEAR, ELVEN_DAGGER,
                    ELVEN_BROADSWORD, ELVEN_MITHRIL_COAT, ELVEN_LEATHER_HELM, ELVEN_SHIELD,
                    ELVEN_BOOTS, ELVEN_CLOAK});
        break;
    case PM_DROW:
        knows_list({DARK_ELVEN_SHORT_SWORD, DARK_ELVEN_ARROW, DARK_ELVEN_BOW, DARK_ELVEN_DAGGER,
                    DARK_ELVEN_MITHRIL_COAT});
        break;
    case PM_VAMPIRE:
        // Vampires begin with worse alignment and luck. It happens here, after u_init has cleared
        // the record, or the clearing would wipe it out.
        adjalign(-5);
        change_luck(-1);
        break;
    case PM_WEREWOLF:
        // Overwrites the -1, meaning none, that u_init stores before the kits are handed out.
        u.were_species = PM_WEREWOLF_ANIMAL; // the form the hero turns into
        break;
    default:
        break;
    }
}

// One kit object of the row, before identification.
object *make_kit_object(const kit_item *row) {
    // A nonzero kind is made as named, after substitution; kind 0 is drawn from the row's class.
    // The two paths do not mix: a random object is not substituted, and a named one is not
    // refused.
    int otyp = row->kind;
    if (otyp) {
        if (urace.malenum != PM_HUMAN) {
            // The first match ends the search, so a replacement is not replaced again from the
            // same table. A werewolf's silver spear becomes a spear and stays one.
            for (const inv_sub *s = inv_subs; s->who != -1; s++) {
                if (s->who == urace.malenum && s->kind == otyp) {
                    otyp = s->replacement;
                    break;
                }
            }
        }
        // Runs on the kind the race table left, and for humans too. A chaotic slayer's holy wafers
        // turn into lembas wafers here. align_type must be set by now, which u_init does before
        // role_kit.
        for (const inv_sub *s = inv_asubs; s->who != -128; s++) {
            if (s->who == u.align_type && s->kind == otyp) {
                otyp = s->replacement;
                break;
            }
        }
        return mksobj(otyp, true, false);
    }
    object *obj = mkobj(row->oclass, false);
    // Each refused object is freed before the next is drawn, since it has not joined the inventory
    // and nothing else holds it. The loop ends only if the class has a kind that passes
    // kit_refused.
    while (kit_refused(obj->kind)) {
        dealloc_obj(obj);
        obj = mkobj(row->oclass, false);
    }
    otyp = obj->kind;
    // Lifts a chargeable object of 0 or below to at least 1, as rne starts at 1. The random rows
    // have U for enchantment, so ini_inv leaves this value alone.
    if (objects_flag(otyp, KF_CHARGEABLE) && obj->enchantment <= 0) {
        obj->enchantment = static_cast<int8_t>(rne(3));
    }
    // Keeps polymorph control and a means of polymorph from turning up together by chance.
    // Whichever is drawn first bars the other: a wizard whose wand is polymorph cannot draw the
    // control ring two rows later.
    if (otyp == RIN_POLYMORPH_CONTROL) {
        nocreate = RIN_POLYMORPH;
        nocreate2 = SPE_POLYMORPH;
        nocreate3 = POT_POLYMORPH;
    } else if (otyp == RIN_POLYMORPH || otyp == POT_POLYMORPH || otyp == WAN_POLYMORPH) {
        nocreate = RIN_POLYMORPH_CONTROL;
    }
    // Remembers the last random ring or book. For a row of two rings, the second draw then has to
    // differ from the first. One place is enough for two; a third draw could repeat the first.
    if (obj->class_code == RING_CLASS || obj->class_code == SPBOOK_CLASS) {
        nocreate4 = static_cast<int16_t>(otyp);
    }
    return obj;
}

} // namespace

// Null for a species that is no role; skill_listed accepts that. For the priest it returns the
// live list, so the answer reflects a raised limit once raise_priest_school has run.
const skill_pair *role_skills(int species) {
    for (const role_skill_row &r : role_skill_rows) {
        if (r.species == species) {
            return r.list;
        }
    }
    return nullptr;
}

// Undoes what building a hero changes in this state: rows edited by the role procedures, counts
// run down by ini_inv, raised priest limits, barred kinds and the slayer's variant. Knowledge of
// object kinds is not part of it. It runs once at start-up through kits_ready.
void reset_kits() {
    for (const kit_copy &k : kit_copies) {
        std::memcpy(k.live, k.shipped, k.rows * sizeof(kit_item));
    }
    // Both arrays have the same length, as Skill_P is declared with the size of its source, so the
    // size of one serves for both.
    std::memcpy(Skill_P, Skill_P_shipped, sizeof Skill_P);
    nocreate = nocreate2 = nocreate3 = nocreate4 = 0;
    slayer_variant = -1;
}

// Two marks are set: the kind is discovered, and it is flagged as known from the start. The flag
// lives in the global objects table, outside what reset_kits restores.
void knows_object(int kind) {
    discover_object(kind, true, false);
    objects[kind].flags |= KF_PRE_KNOWN;
}

void knows_class(int oclass) {
    // Starts at 1 because kind 0 is no object a hero could know; in the kits it stands for a
    // random choice. Magical kinds are passed over, so knowing a class does not give away its
    // magic items.
    for (int k = 1; k < NUM_OBJECTS; k++) {
        if (objects[k].class_code == oclass && !objects_flag(k, KF_MAGICAL)) {
            knows_object(k);
        }
    }
}

// Works through the kit one object at a time until class 0, using the row's own count as the loop
// counter. It therefore needs a live table and leaves its counts at 0; reset_kits must run before
// the same table is used again. Row order matters, since the first armour for a slot and the first
// weapons get the places.
void ini_inv(kit_item *trop) {
    while (trop->oclass) {
        object *obj = make_kit_object(trop);
        // The kind comes from the object, not the row, because make_kit_object may have drawn or
        // substituted it. The tests below all go by this final kind.
        int otyp = obj->kind;

        obj->look_known = obj->bless_known = obj->proof_known = 1;
        if (objects_flag(otyp, KF_HAS_DETAIL)) {
            obj->detail_known = 1;
        }
        // Clears a curse the object maker may have rolled, even where the blessing column is UB,
        // so a kit object is blessed or uncursed.
        obj->cursed = 0;
        if (u.align_type != -1) {
            obj->trapped = 0; // only chaotic heroes start with poisoned weapons
        }
        // Weapons and tools come as one stack. Setting the row's count to 1 makes the decrement at
        // the end finish the row: 25 darts become one object of 25 in one pass, while 12 foods
        // take 12 passes of one each.
        if (obj->class_code == WEAPON_CLASS || obj->class_code == TOOL_CLASS) {
            obj->quantity = trop->quantity;
            trop->quantity = 1;
        } else {
            // one object a unit of the row: the row's count is what the hero gets
            obj->quantity = 1;
        }
        if (trop->enchantment != UNDEF_SPE) {
            obj->enchantment = trop->enchantment;
        }
        if (trop->blessing != UNDEF_BLESS) {
            obj->blessed = trop->blessing;
        }
        // The weight depends on the quantity, so it is worked out after the count is final and
        // before the object goes into the pack.
        obj->total_weight = static_cast<uint32_t>(weight(obj));
        // From here on the object that addinv returns is used, since joining the pack can merge it
        // into a stack already there and end the one handed in.
        obj = addinv(obj);

        // Kinds that have an unidentified appearance are also made known as a kind, so later finds
        // are recognised. Kinds without one have nothing to discover.
        if (obj_appearance(otyp) && obj->detail_known) {
            discover_object(otyp, true, false);
        }
        if (otyp == OIL_LAMP) {
            discover_object(POT_OIL, true, false);
        }
        if (obj->class_code == ARMOR_CLASS) {
            int slot = objects[otyp].skill;
            object **worn = armor_slot(slot);
            // Two tests: the number must be a real slot, and the slot must still be empty. A
            // second piece for the same slot stays in the pack.
            if (worn && !*worn) {
                setworn(obj, armor_slot_mask(slot));
                // A shield leaves no hand for a second weapon, so the alternate weapon is taken
                // out of its place. That undoes a choice made by an earlier row; a later weapon
                // row could fill the place again.
                if (slot == ARM_SHIELD) {
                    setuswapwep(nullptr);
                }
            }
        }
        // Tools with a skill number, such as the pick-axe, are readied like weapons. The
        // archeologist wields the bullwhip of row 0, and the pick-axe of row 6 becomes the
        // alternate.
        bool weptool = obj->class_code == TOOL_CLASS && objects[otyp].skill != 0;
        if (obj->class_code == WEAPON_CLASS || weptool || otyp == TIN_OPENER || otyp == FLINT ||
            otyp == ROCK) {
            // Ammunition and missiles go to the quiver or stay in the pack; they do not fall
            // through to a hand when the quiver is taken. That keeps the ranger's second stack of
            // arrows from being wielded.
            if (is_ammo_kind(otyp) || is_missile_kind(otyp)) {
                if (!uquiver) {
                    setuqwep(obj);
                }
            } else if (!uwep) {
                setuwep(obj);
            } else if (!uswapwep) {
                setuswapwep(obj);
            }
        }
        // Learns the book's spell at once. Blank paper shares the class but has no spell to learn.
        // The spell slots must have been emptied first, which u_init does at its start.
        if (obj->class_code == SPBOOK_CLASS && otyp != SPE_BLANK_PAPER) {
            initialspell(obj);
        }
        // The decrement counts the object just made. While units remain, the same row is used
        // again, and a random row is drawn afresh each time.
        if (--trop->quantity > 0) {
            continue; // the same row again
        }
        trop++;
    }
}

// The order is strict: clear the record, set species and alignment, hand out the kits, then fit
// the attributes to the load. The kits read alignment, role and race. It does not reset the kit
// tables itself, so they must be fresh when it is called.
void u_init() {
    flags.novice = 1;
    flags.female = flags.init_gender == GEND_FEMALE;

    for (tech_slot &t : tech_list) {
        t = tech_slot{};
    }
    // Resets just the id of each slot. It must precede the kits, whose books add spells through
    // ini_inv.
    for (spell_slot &s : spl_book) {
        s.id = 0;
    }

    // Zeroes the whole hero record. Whatever is set in it earlier is lost, so the defaults that
    // are not 0 have to follow.
    std::memset(&u, 0, sizeof u);
    u.level_now.dnum = 0;
    u.level_now.dlevel = 1;
    u.level_prev.dnum = 0;
    u.level_prev.dlevel = 0;
    u.level_goto = u.level_now;
    u.moved = 0;
    flags.status_dirty = 1;
    u.holder = nullptr;
    u.deaths = 0;
    // -1 stands for none; the 0 left by the clearing would read as a species number.
    u.rise_as = -1;

    // A role without a female species has a negative femalenum, and then the male number serves
    // both sexes. init_uasmon comes next because it works from the species set here.
    u.species_now = u.species_natural =
        flags.female && urole.femalenum >= 0 ? urole.femalenum : urole.malenum;
    init_uasmon();

    // Hit points are rolled while the level is still 0. The level becomes 1 only after adjabil has
    // been told of the step from 0 to 1.
    u.exp_level = 0;
    u.hp = u.hp_max = newhp();
    // Fixed parts of role and race plus one die from each. The tests skip a die of size 0, which
    // rnd cannot roll. With fixed parts 1 and 1, a role die of 3 and no race die, the energy is 3
    // to 5.
    u.energy_max = urole.enadv.infix + urace.enadv.infix;
    if (urole.enadv.inrnd > 0) {
        u.energy_max += rnd(urole.enadv.inrnd);
    }
    if (urace.enadv.inrnd > 0) {
        u.energy_max += rnd(urace.enadv.inrnd);
    }
    u.energy = u.energy_max;
    u.spell_protection = 0;

    adjabil(0, 1);
    u.exp_level_max = u.exp_level = 1;

    init_uhunger();
    u.prayer_timeout = 300;
    u.were_species = -1;
    // An unset or out-of-range choice leaves align_type at the 0 from the clearing. This has to be
    // settled before role_kit, as ini_inv and the alignment substitutions depend on it.
    if (flags.init_align >= 0 && flags.init_align < ROLE_ALIGNS) {
        u.align_type = aligns[flags.init_align].value;
    }
    u.align_base[0] = u.align_base[1] = u.align_type;
    u.birth_time = host_time();
    // The default for every hero; it stands before role_kit because caveman_kit raises it to 2.
    u.night_vision = 1;
    u.xray_range = -1;

    role_kit();
    race_kit();

    if (flags.explore_mode) {
        ini_inv(Wishing);
    }
    if (flags.debug_mode) {
        read_wizkit();
    }
    // Comes after the kits, so that gold inside the objects they brought is counted. Roles that
    // set no gold add to the 0 from the clearing.
    u.gold_start += hidden_gold();

    // Passes 70 to 79, so heroes differ a little in their total.
    init_attr(70 + rn2(10));
    // Waits until the kits have been worn, since the armour class depends on the armour.
    find_ac();
    max_rank_sz();

    for (int i = 0; i < NUM_ATTRS; i++) {
        // Each attribute has 1 chance in 20 of a shift by -2 to 4: rn2(7) gives 0 to 6, less 2.
        if (!rn2(20)) {
            int xd = rn2(7) - 2;
            (void)adjattrib(i, xd, 1);
            // After a drop the maximum is brought down to the new value, so the loss is part of
            // the hero and cannot be restored as if it were drained.
            if (u.attr_base[i] < u.attr_max[i]) {
                u.attr_max[i] = u.attr_base[i];
            }
        }
    }
    // A result above 0 means the hero carries more than the limit. Strength goes up a point at a
    // time with the load checked again after each; constitution is tried when strength will not
    // rise, and the loop gives up when neither does, so a heavy kit cannot hold it for ever.
    while (inv_weight() > 0) {
        if (adjattrib(A_STR, 1, 1)) {
            continue;
        }
        if (adjattrib(A_CON, 1, 1)) {
            continue;
        }
        break;
    }
}
