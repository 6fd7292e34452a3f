// The object kind table: every kind with its numbers, and the English names and appearances.
#include "dungeon/objects.h"

#include "core/color.h"

namespace {

// Short names that keep one kind to one line.
constexpr uint32_t KN = KF_KIND_KNOWN;
// Set on kinds such as daggers, arrows, candles, food, potions, scrolls, gems and coins. Rings,
// amulets, armor, wands and spellbooks go without it, and none of their helpers adds it. Only
// VENOM adds this flag itself; in the other helpers a new row gets it only if the row names it.
// Within one group it can differ from row to row: the crossbow bolt has it and the crossbow does
// not.
constexpr uint32_t MG = KF_MERGEABLE;
// WEAPON, ARMOR and WAND add this flag themselves, so their rows never name it. In rings, tools
// and spellbooks the row decides: the ring of adornment has it and the ring of hunger does not. It
// can stand without CH, as on the pick-axe, grappling hook, unicorn horn and torch, but no row
// here has CH without it. Keep that pairing when a chargeable kind is added.
constexpr uint32_t DT = KF_HAS_DETAIL;
// WAND adds this for every wand, and UNIQ already contains it; in the other groups the row must
// say so. Potions and scrolls are mixed: healing has it, while booze, fruit juice, sickness, acid,
// oil, water and blood do not, nor do mail and blank paper. The flag is separate from the property
// number: the robe of power has MA with property 0.
constexpr uint32_t MA = KF_MAGICAL;
// Added by WEAPON, ARMOR and WAND for their whole class. Among rings it marks those such as
// adornment, protection, the gain rings and the two increase rings; the other rings carry MA with
// no CH. Tools name it one by one: the magic flute has it and the wooden flute does not, although
// both are described simply as a flute.
constexpr uint32_t CH = KF_CHARGEABLE;
// This is set by hand and does not follow from the weight. The lance weighs 180 without it, while
// the tsurugi at 60 and the quarterstaff at 40 have it. When a weight is changed the flag stays as
// it was, so decide on both separately. Large boxes, polearms, most of the firearms, boulders and
// statues are among the kinds that carry it.
constexpr uint32_t BK = KF_BULKY;
// Hardness is a choice of the row, not a result of the material. Diamond and citrine are both
// gemstone, yet only diamond has this flag; the ring of gain strength is mineral and has it, while
// the ring of protection is mineral and does not. One wand row, the jeweled one, has it too and is
// made of iron. A new stone needs the flag named if it is to be hard.
constexpr uint32_t HD = KF_HARD;
// The three flags go together on the Amulet of Yendor, the Candelabrum of Invocation, the Bell of
// Opening and the Book of the Dead. The last two add DT and CH in their rows, since UNIQ covers
// neither. Those four rows also have probability 0. The cheap plastic imitation of the amulet has
// no flags at all, which is what sets its record apart besides the cost and the name.
constexpr uint32_t UNIQ = KF_MAGICAL | KF_ONE_OF_A_KIND | KF_UNWISHABLE;
// Only VENOM uses this name. UNIQ takes the same bit straight from KF_UNWISHABLE, so a row with
// UNIQ has no need to add NW.
constexpr uint32_t NW = KF_UNWISHABLE;

// For weapons the direction argument of OBJ holds the kind of damage, and these are the names the
// WEAPON rows pass there. They are plain ints so that they fit the same parameter as the
// directions below. Only the rocket uses boom. Helpers that pass a literal 0 in that place, such
// as TOOL and GEM, give their kinds whatever the value 0 means in this field.
constexpr int whack = WHACK, pierce = PIERCE, slash = SLASH, pi_sl = PIERCE_SLASH, boom = EXPLOSION;
// These fill the same bits of the flags word as the damage names above, but for wands and
// spellbooks. A reader of the field must therefore look at the class first: the same stored number
// means a kind of damage on a dagger and a direction on a wand. Spell and wand rows of one magic
// agree in many cases, such as sleep, which is ray in both.
constexpr int nodir = NODIR, immed = IMMEDIATE, ray = RAY;

// Each row gives one of these, unless its helper fixes the material: AMULET uses iron, POTION
// glass, SCROLL and SPELLBOOK paper, VENOM liquid. The number is packed into the flags word by OBJ
// and is also the index into materialnm at the end, whose entries stand in the same order as this
// list. A new material thus needs a name here, a string there and room in the packed bits.
constexpr int nomat = MAT_NONE, liquid = MAT_LIQUID, wax = MAT_WAX, veggy = MAT_VEGGY,
              flesh = MAT_FLESH, paper = MAT_PAPER, cloth = MAT_CLOTH, leather = MAT_LEATHER,
              wood = MAT_WOOD, bone = MAT_BONE, dragon = MAT_DRAGON_HIDE, iron = MAT_IRON,
              metal = MAT_METAL, copper = MAT_COPPER, silver = MAT_SILVER, gold = MAT_GOLD,
              platinum = MAT_PLATINUM, mithril = MAT_MITHRIL, plastic = MAT_PLASTIC,
              glass = MAT_GLASS, gemstone = MAT_GEMSTONE, mineral = MAT_MINERAL;

// Colours and materials are both plain ints, so the compiler does not notice when a row swaps the
// two. Take care with words that suggest either: silver and gold are materials here, while the
// colour beside them is usually gray or yellow. The colour is not worked out from the material, so
// iron kinds may be cyan, black, red or another colour. Only the strange object uses none.
constexpr int none = CLR_NONE, red = CLR_RED, green = CLR_GREEN, brown = CLR_BROWN, blue = CLR_BLUE,
              magenta = CLR_MAGENTA, cyan = CLR_CYAN, gray = CLR_GRAY, black = CLR_BLACK,
              orange = CLR_ORANGE, lgreen = CLR_BRIGHT_GREEN, yellow = CLR_YELLOW,
              lblue = CLR_BRIGHT_BLUE, lmagenta = CLR_BRIGHT_MAGENTA, lcyan = CLR_BRIGHT_CYAN,
              white = CLR_WHITE;

// Every row except the empty one at the end is built here, either through one of the helpers below
// or directly, as the strange object and the gold piece are. All seventeen arguments are
// positional numbers, and the helpers exist to fix the ones a class does not vary. Several fields
// change meaning with the class: skill is also an armor slot or a spell school, and the two
// bonuses are also armor values or a spell level.
constexpr object_kind OBJ(int row, uint32_t fl, int dir, int mat, int skill, int prop, int cls,
                          int delay, int clr, int prob, int wt, int cost, int sdam, int ldam,
                          int b1, int b2, int nutr) {
    // The braces give every field a defined value before the assignments below. A field added to
    // object_kind and not set here therefore starts as zero or its own default in all rows, and
    // the function stays usable in a constant expression.
    object_kind k{};
    // The row number is typed by hand and serves as the index into obj_descr. It must equal the
    // position of the entry in shipped_objects, since the two tables are matched by that number
    // alone. For example the dagger is entry 2, passes 2, and finds its name in obj_descr row 2.
    // The cast leaves room up to 32767, far above the last row in use, 536.
    k.name_index = static_cast<int16_t>(row);
    // The appearance starts out as the kind's own row but has an index of its own, apart from the
    // name. Were descr_index of potion 336 set to 340, it would still be booze by name_index while
    // its appearance became effervescent. The colour and the material live in this record and not
    // in obj_descr, so changing the index alone leaves both as they were.
    k.descr_index = static_cast<int16_t>(row);
    // No kind ships with a called name, and null stands for that. The braces above have the same
    // effect; the line states the starting value openly.
    k.called_name = nullptr;
    // The direction and the material share one word with the yes-or-no flags. A shift binds
    // tighter than the bitwise or, so each value is moved to its place first and then merged. The
    // casts make the shifts unsigned. Nothing is masked, so dir and mat must be nonnegative and
    // fit their fields, and fl must leave those bits clear. For the dagger the word is KN, MG, DT
    // and CH together with pierce and iron in their places.
    k.flags = fl | static_cast<uint32_t>(dir) << KF_DIR_SHIFT |
              static_cast<uint32_t>(mat) << KF_MAT_SHIFT;
    // The sign matters for weapons, which is why the type is signed. A launcher has a positive
    // number and its ammunition the same number negated: bows have 23 and arrows -23, the crossbow
    // 26 and its bolt -26, the sling 24 and every gem -24. Firearms and their ammunition use 25
    // and -25. Armor keeps its slot in this field, scrolls and spellbooks their school, so compare
    // it only between kinds whose classes use it alike.
    k.skill = static_cast<int8_t>(skill);
    // Zero means that the kind gives no property through this field; the ring of gain strength and
    // the gauntlets of power have 0. The numbers are shared by all classes, so kinds with a like
    // effect must use the same one: 42 stands on silver dragon scale mail, the shield of
    // reflection and the amulet of reflection, and 13 on both the cloak and the ring of
    // invisibility. The highest in the table is 63.
    k.property = static_cast<uint8_t>(prop);
    // The class tells a reader how to take the fields that classes share, such as skill, direction
    // and the two bonuses. Each helper fixes it except LARGE, which is given one by its rows.
    // Kinds of one class stand next to each other in the table, weapons in rows 1 to 100 and armor
    // in 101 to 189, for instance.
    k.class_code = static_cast<int8_t>(cls);
    // Only armor, food and spellbooks give a delay here; the other helpers pass 0. Examples are 5
    // for plate mail, 20 for the huge chunk of meat and 10 for the spellbook of finger of death.
    // The field is a signed byte, so a value must not go above 127.
    k.delay = static_cast<int8_t>(delay);
    // The colour goes with the appearance the row ships with, such as yellow for the potion
    // described as yellow. It is cut to one unsigned byte, so each colour constant must lie
    // between 0 and 255 to come through unchanged.
    k.colour = static_cast<uint8_t>(clr);
    // These are shares within a class, and in each class from weapons to venom, rings excepted,
    // they add up to 1000. For amulets, 130 + 60 + 150 + 60 + 60 + 65 + 75 + 115 + 130 + 45 + 80 +
    // 30 gives 1000. A kind that is added or made more common must take its share from others of
    // its class if the total is to hold. Kinds with 0, such as the athame or dragon scales, add
    // nothing to it.
    k.probability = static_cast<int16_t>(prob);
    // Unsigned sixteen bits hold up to 65535; the heaviest kind, the boulder, uses 6000. Zero
    // appears on the corpse, whose weight this table does not give.
    k.weight = static_cast<uint16_t>(wt);
    // The largest value that fits is 32767, and the Amulet of Yendor comes close with 30000. The
    // cast would turn a bigger number into another one with no message from the compiler: 40000
    // would be stored as -25536. Kinds with cost 0 include the rock, the worthless glass, the
    // boulder and the imitation amulet.
    k.cost = static_cast<int16_t>(cost);
    // This is the damage against small targets for ordinary weapons. On firearms and the crossbow
    // it holds the range instead, 15 for the pistol and 12 for the crossbow, while the bows and
    // the sling have 0. Whoever reads it must tell a launcher by its positive skill number before
    // taking it as damage.
    k.small_damage = static_cast<int8_t>(sdam);
    // The field is signed because launchers put their rate of fire here and it can be below zero:
    // the submachine gun has 3, the crossbow -1 and the rocket launcher -5. On other weapons it is
    // the damage against large targets, which may be higher or lower than the small one, as with
    // the long sword's 8 and 12 and the two-handed sword's 12 and 6.
    k.large_damage = static_cast<int8_t>(ldam);
    // Weapons and tools keep their bonus to hit here, from -5 for the rocket launcher to 4 for the
    // sniper rifle. Armor uses the same field for its ac number, such as 7 for plate mail. The
    // other helpers pass 0.
    k.bonus1 = static_cast<int8_t>(b1);
    // Three classes use this field in three ways. Firearms and their ammunition hold the group
    // that matches them: the pistol and the bullet have 1, the shotgun and its shell 2, the rocket
    // launcher and the rocket 3, the grenade launcher and the grenades 4. Armor keeps its mc
    // number here and spellbooks their level. Ordinary weapons have 0, which is therefore no
    // ammunition group.
    k.bonus2 = static_cast<int8_t>(b2);
    // Food gives this number in its row; weapons, armor and tools use their weight for it, and
    // most other classes a fixed small amount. The statue has the highest value, 2500, which a
    // byte could not hold. Zero on food, as on the corpse, the tin and the pill, means that the
    // table itself gives no figure for them.
    k.nutrition = static_cast<uint16_t>(nutr);
    // The record is returned by value, so a row needs no storage beyond its place in the array.
    // Since shipped_objects is constexpr, all these calls are worked out while compiling. A
    // narrowing that is cast, as above, is still accepted there, so the ranges of the fields have
    // to be kept by whoever writes the row.
    return k;
}

// Launchers give range and rate of fire in the damage pair; firearms their ammunition group.
constexpr object_kind WEAPON(int row, uint32_t fl, int dir, int mat, int skill, int clr, int prob,
                             int wt, int cost, int sdam, int ldam, int hit, int b2) {
    // The weight is passed a second time as nutrition, so changing the weight of a weapon changes
    // both. Property and delay are fixed at 0, which means a weapon row cannot grant a property.
    // For the dagger, WEAPON(2, KN | MG, pierce, iron, 1, cyan, 25, 10, 4, 4, 3, 2, 0) gives
    // weight 10, cost 4, damage 4 and 3, bonus 2 to hit, group 0 and nutrition 10.
    return OBJ(row, fl | DT | CH, dir, mat, skill, 0, WEAPON_CLASS, 0, clr, prob, wt, cost, sdam,
               ldam, hit, b2, wt);
}
// The slot travels in the skill field of the record. As the rows use it, 0 is body armor, 1 a
// shield, 2 headgear, 3 gloves, 4 footwear, 5 a cloak or robe and 6 a shirt. Slot, property and
// delay stand side by side as plain numbers, so their order is easily confused: elven boots read
// 4, 19, 2 for slot 4, property 19 and delay 2.
constexpr object_kind ARMOR(int row, uint32_t fl, int mat, int slot, int prop, int delay, int clr,
                            int prob, int wt, int cost, int ac, int mc) {
    // The ac and mc numbers become bonus1 and bonus2, and both damage fields are 0. Plate mail,
    // for instance, ends with bonus1 7, bonus2 2, delay 5 and weight 450, which also becomes its
    // nutrition. DT and CH are added for every piece, so a row names only what differs, such as
    // KN, BK or MA. The direction bits stay 0 because armor has neither a damage kind nor a
    // direction.
    return OBJ(row, fl | DT | CH, 0, mat, slot, prop, ARMOR_CLASS, delay, clr, prob, wt, cost, 0, 0,
               ac, mc, wt);
}
// Rings have no weight of generation of their own: the game spreads it evenly at start.
constexpr object_kind RING(int row, uint32_t fl, int mat, int prop, int clr, int cost) {
    // Every ring weighs 3 and counts 15 as nutrition, whatever it is made of. The probability
    // stored here is 0 for all of them, so a ring's share must not be read from this table before
    // the game has filled it in. Material and colour follow the shipped appearance: the ring of
    // hunger looks like topaz and is given as gemstone and yellow. The property may be 0, as for
    // mood and the gain rings.
    return OBJ(row, fl, 0, mat, 0, prop, RING_CLASS, 0, clr, 0, 3, cost, 0, 0, 0, 0, 15);
}
// Material, colour and weight are not parameters because all amulets share them. That keeps the
// real Amulet of Yendor and its plastic imitation alike in iron, cyan and weight 20, and obj_descr
// gives the two the same appearance. What the records differ in is the flags, the cost of 30000
// against 0, and the row number. A separate material for one of them would end that likeness.
constexpr object_kind AMULET(int row, uint32_t fl, int prop, int prob, int cost) {
    // The record gets weight 20 and nutrition 20, written as two separate numbers, so changing one
    // leaves the other alone. Neither DT nor CH is added, unlike in WEAPON, ARMOR and WAND. The
    // shares of the twelve ordinary amulets add up to 1000, and the two Yendor rows have 0.
    return OBJ(row, fl, 0, iron, 0, prop, AMULET_CLASS, 0, cyan, prob, 20, cost, 0, 0, 0, 0, 20);
}
// No flags are added here, so a tool with charges must name DT and CH in its row. The skill is for
// tools that can be wielded as weapons and uses the same numbers as WEAPON: the pick-axe shares 4
// with the dwarvish mattock, the grappling hook 15 with the flail and the torch 11 with the club.
// The lightsabers have 32, a number no weapon row uses. Other tools pass 0 together with zero
// damage.
constexpr object_kind TOOL(int row, uint32_t fl, int mat, int skill, int clr, int prob, int wt,
                           int cost, int sdam, int ldam, int hit) {
    // The direction is 0 for all tools, so a tool used as a weapon cannot choose its damage kind
    // as a WEAPON row does. Property and bonus2 are fixed at 0 too; a tool that gives the wearer
    // something, if one is needed, would have to get it by way of a new parameter. The weight
    // serves again as nutrition: the chest has 600 for both. For the pick-axe, damage 6 and 3 and
    // bonus 0 go through unchanged.
    return OBJ(row, fl, 0, mat, skill, 0, TOOL_CLASS, 0, clr, prob, wt, cost, sdam, ldam, hit, 0,
               wt);
}
// The material tells flesh from plant food, and the row must choose it: tripe ration and egg are
// flesh, cream pie and cheese are veggy. The tin is metal, since the row describes the container.
// All food rows pass KN and MG themselves, as the helper adds nothing. The delay varies from 0 for
// the tin to 20 for the huge chunk of meat.
constexpr object_kind FOOD(int row, uint32_t fl, int mat, int delay, int clr, int prob, int wt,
                           int cost, int nutr) {
    // Unlike weapons, armor and tools, food keeps weight and nutrition apart. The food ration
    // weighs 20 and gives 800, while the lembas wafer gives the same 800 at weight 5. Damage,
    // bonuses, skill and property are all 0. The corpse is stored with weight 0 and nutrition 0,
    // so code that needs either figure for a corpse cannot take it from this record.
    return OBJ(row, fl, 0, mat, 0, 0, FOOD_CLASS, delay, clr, prob, wt, cost, 0, 0, 0, 0, nutr);
}
// The colour belongs to the shipped appearance and not to the effect, so it should be chosen with
// the word in obj_descr: clairvoyance is luminescent and white, invisibility is brilliant blue and
// lblue. Colours repeat, and blood and vampire blood even share their word and colour, so neither
// identifies a potion. The two blood rows have probability 0.
constexpr object_kind POTION(int row, uint32_t fl, int clr, int prob, int cost) {
    // All potions are glass, weigh 20 and count 10 as nutrition. Oil, water and the rest differ
    // only in flags, colour, share and cost, which is why the rows are so short.
    return OBJ(row, fl, 0, glass, 0, 0, POTION_CLASS, 0, clr, prob, 20, cost, 0, 0, 0, 0, 10);
}
// A scroll carries the spell school its magic belongs to.
constexpr object_kind SCROLL(int row, uint32_t fl, int school, int prob, int cost) {
    // The school goes into the skill field, as for spellbooks, and uses the same numbers, 33 to
    // 39. It is set row by row and need not match the book of the same name: identify has 35 in
    // both, but create monster is 37 as a scroll and 39 as a book. The nameless scrolls, mail and
    // blank paper have 0, no school. Colour is white for all, since scrolls are told apart by
    // their label in obj_descr.
    return OBJ(row, fl, 0, paper, school, 0, SCROLL_CLASS, 0, white, prob, 5, cost, 0, 0, 0, 0, 6);
}
// The level comes last in the row, after the cost, and ends in bonus2. For the books that hold a
// spell, the cost is 100 times the level: force bolt has level 1 and cost 100, cancellation level
// 7 and cost 700. Blank paper, at cost 60 and level 0, and the Book of the Dead, at 10000 and
// level 7, stand outside that rule. The delay is set per book and follows no such formula.
constexpr object_kind SPELLBOOK(int row, uint32_t fl, int dir, int school, int delay, int clr,
                                int prob, int cost, int level) {
    // Each book weighs 50, counts 20 as nutrition and is paper, whatever its appearance says; the
    // one described as leather is paper as well. The helper adds no flags, so the rows name DT, MA
    // and CH, and blank paper can go without all three. The nameless rows 451 to 456 have
    // probability 0, so they take no part in the class total of 1000 while still supplying an
    // appearance each.
    return OBJ(row, fl, dir, paper, school, 0, SPBOOK_CLASS, delay, clr, prob, 50, cost, 0, 0, 0,
               level, 20);
}
// The flags argument holds only what goes beyond the flags each wand gets, so it is 0 in every row
// but the jeweled one, which adds HD. The direction is the part that matters most when a row is
// added. Rows 481 to 488 are the rays, from digging to fireball; the others are nodir or immed.
// The three nameless rows at the end have probability 0 and cost 0.
constexpr object_kind WAND(int row, uint32_t fl, int dir, int mat, int clr, int prob, int cost) {
    // Each wand weighs 7 and counts 30 as nutrition, with no damage, bonus or skill. The fixed DT,
    // MA and CH also apply to the wand of nothing, so its flags do not give it away. The material
    // follows the appearance: oak is wood, zinc is metal, crystal is glass.
    return OBJ(row, fl | DT | MA | CH, dir, mat, 0, 0, WAND_CLASS, 0, clr, prob, 7, cost, 0, 0, 0,
               0, 30);
}
// Every gem and stone is sling ammunition.
constexpr object_kind GEM(int row, uint32_t fl, int mat, int clr, int prob, int wt, int cost,
                          int nutr) {
    // The fixed -24 is the negated skill of the sling in row 76, which is 24; if the sling's
    // number changes, this one has to change with it. All gems and stones do damage 3 to both
    // sizes, so a diamond and a piece of glass hit alike. The weight is a parameter because of the
    // stones: gems and glass weigh 1, most stones 10 and the loadstone 500.
    return OBJ(row, fl, 0, mat, -24, 0, GEM_CLASS, 0, clr, prob, wt, cost, 3, 3, 0, 0, nutr);
}
// This helper serves three classes, so the row must name the class: boulder and statue are
// ROCK_CLASS, the heavy iron ball is BALL_CLASS and the iron chain is CHAIN_CLASS. The class
// stands between the material and the colour, and all three are plain ints. The probabilities
// again add up to 1000 per class: 100 and 900 for the two rocks, and 1000 each for the ball and
// the chain, which are alone in theirs.
constexpr object_kind LARGE(int row, uint32_t fl, int mat, int cls, int clr, int prob, int wt,
                            int cost, int dmg, int nutr) {
    // One damage number is used for both small and large targets: 20 for the boulder, 25 for the
    // ball and 4 for the chain. Nutrition is given apart from the weight, so the boulder weighs
    // 6000 and counts 2000. No flags are added, and skill stays 0, so none of these kinds is tied
    // to a weapon skill.
    return OBJ(row, fl, 0, mat, 0, 0, cls, 0, clr, prob, wt, cost, dmg, dmg, 0, 0, nutr);
}
// Flags are not a parameter here, since both kinds of venom take the same ones. The two rows share
// their appearance, colour and probability of 500, and differ only in name and damage.
constexpr object_kind VENOM(int row, int clr, int prob, int dmg) {
    // The damage goes to both sizes, 0 for blinding venom and 6 for acid venom. Cost and nutrition
    // are 0, and the weight is 1. NW keeps venom out of what may be wished for, and MG lets equal
    // ones merge.
    return OBJ(row, MG | NW, 0, liquid, 0, 0, VENOM_CLASS, 0, clr, prob, 1, 0, dmg, dmg, 0, 0, 0);
}

} // namespace

// The position of an entry, its first argument and its row in obj_descr must all be the same
// number. A kind put in the middle therefore means renumbering every later row in both tables; the
// bound comes from NUM_OBJECTS, and an array with more entries than that does not compile. Keep
// each class together and its probabilities at 1000 in total. The empty last entry marks the end
// and is no kind. This array is never written to; play changes only the copy in objects.
constexpr object_kind shipped_objects[NUM_OBJECTS + 1] = {
    OBJ(0, KN, 0, nomat, 0, 0, ILLOBJ_CLASS, 0, none, 0, 0, 0, 0, 0, 0, 0, 0), // strange object
    WEAPON(1, MG, pierce, iron, 1, black, 12, 10, 4, 3, 3, 2, 0),              // orcish dagger
    WEAPON(2, KN | MG, pierce, iron, 1, cyan, 25, 10, 4, 4, 3, 2, 0),          // dagger
    WEAPON(3, KN | MG, pi_sl, iron, 1, cyan, 0, 10, 4, 4, 3, 2, 0),            // athame
    WEAPON(4, KN | MG, pierce, silver, 1, gray, 3, 12, 40, 4, 3, 2, 0),        // silver dagger
    WEAPON(5, MG, pierce, wood, 1, brown, 10, 10, 4, 5, 3, 2, 0),              // elven dagger
    WEAPON(6, MG, pierce, metal, 1, black, 6, 10, 4, 5, 3, 2, 0),              // dark elven dagger
    WEAPON(7, KN, pierce, wood, 1, brown, 2, 20, 30, 6, 6, 0, 0),              // wooden stake
    WEAPON(8, KN, pierce, iron, 1, cyan, 2, 20, 50, 6, 6, 1, 0),               // great dagger
    WEAPON(9, KN, pierce, bone, 2, white, 0, 20, 2, 2, 2, 0, 0),               // worm tooth
    WEAPON(10, KN | MG, pi_sl, iron, 2, cyan, 20, 5, 4, 3, 2, 0, 0),           // knife
    WEAPON(11, KN | MG, pierce, iron, 2, cyan, 5, 5, 4, 3, 2, 0, 0),           // stiletto
    WEAPON(12, KN, pierce, metal, 2, cyan, 0, 5, 6, 3, 3, 2, 0),               // scalpel
    WEAPON(13, KN, pierce, mineral, 2, white, 0, 20, 100, 10, 10, 3, 0),       // crysknife
    WEAPON(14, KN, slash, iron, 3, cyan, 30, 60, 8, 6, 4, 0, 0),               // axe
    WEAPON(15, BK, slash, iron, 3, cyan, 10, 120, 40, 8, 8, 0, 0),             // battle-axe
    WEAPON(16, BK, whack, iron, 4, cyan, 13, 120, 50, 12, 8, -1, 0),           // dwarvish mattock
    WEAPON(17, 0, pierce, iron, 5, black, 12, 30, 10, 5, 8, 0, 0),             // orcish short sword
    WEAPON(18, KN, pierce, iron, 5, cyan, 8, 30, 10, 6, 8, 0, 0),              // short sword
    WEAPON(19, KN, pierce, silver, 5, gray, 2, 35, 60, 6, 8, 0, 0),            // silver short sword
    WEAPON(20, 0, pierce, iron, 5, cyan, 6, 30, 10, 7, 8, 0, 0),          // dwarvish short sword
    WEAPON(21, 0, pierce, wood, 5, brown, 2, 30, 10, 8, 8, 0, 0),         // elven short sword
    WEAPON(22, 0, pierce, metal, 5, black, 2, 30, 10, 8, 8, 0, 0),        // dark elven short sword
    WEAPON(23, KN, slash, iron, 6, cyan, 8, 70, 10, 6, 8, 0, 0),          // broadsword
    WEAPON(24, 0, slash, iron, 6, black, 0, 40, 300, 6, 8, 0, 0),         // runesword
    WEAPON(25, 0, slash, wood, 6, brown, 4, 70, 10, 6, 6, 0, 0),          // elven broadsword
    WEAPON(26, KN, slash, iron, 7, cyan, 50, 40, 15, 8, 12, 0, 0),        // long sword
    WEAPON(27, KN, slash, silver, 7, gray, 2, 40, 75, 8, 12, 0, 0),       // silver long sword
    WEAPON(28, 0, slash, iron, 7, cyan, 4, 40, 80, 10, 12, 1, 0),         // katana
    WEAPON(29, KN | BK, slash, iron, 8, cyan, 22, 150, 50, 12, 6, 0, 0),  // two-handed sword
    WEAPON(30, BK, slash, metal, 8, cyan, 0, 60, 500, 16, 8, 2, 0),       // tsurugi
    WEAPON(31, 0, slash, iron, 9, cyan, 15, 40, 15, 8, 8, 0, 0),          // scimitar
    WEAPON(32, KN, pierce, iron, 10, cyan, 4, 28, 20, 6, 8, 1, 0),        // rapier
    WEAPON(33, KN, slash, silver, 10, gray, 6, 40, 75, 8, 8, 0, 0),       // silver saber
    WEAPON(34, KN, whack, wood, 11, brown, 12, 30, 3, 6, 3, 0, 0),        // club
    WEAPON(35, 0, whack, iron, 11, cyan, 8, 15, 4, 6, 3, 0, 0),           // aklys
    WEAPON(36, KN, whack, wood, 12, brown, 2, 30, 20, 8, 6, 0, 0),        // baseball bat
    WEAPON(37, KN, whack, plastic, 12, red, 2, 10, 3, 1, 1, 0, 0),        // fly swatter
    WEAPON(38, KN, whack, silver, 13, gray, 2, 36, 65, 6, 7, 0, 0),       // silver mace
    WEAPON(39, KN, whack, iron, 13, cyan, 30, 30, 5, 6, 7, 0, 0),         // mace
    WEAPON(40, KN, whack, iron, 14, cyan, 12, 120, 10, 4, 6, 0, 0),       // morning star
    WEAPON(41, KN, whack, iron, 15, cyan, 25, 15, 4, 6, 5, 0, 0),         // flail
    WEAPON(42, KN, whack, iron, 16, cyan, 15, 50, 5, 4, 4, 0, 0),         // war hammer
    WEAPON(43, KN, whack, iron, 16, cyan, 2, 60, 50, 6, 6, 0, 0),         // heavy hammer
    WEAPON(44, BK, whack, wood, 17, brown, 11, 40, 5, 6, 6, 0, 0),        // quarterstaff
    WEAPON(45, BK, pierce, iron, 18, cyan, 5, 80, 10, 6, 6, 0, 0),        // partisan
    WEAPON(46, BK, slash, iron, 18, cyan, 8, 75, 6, 6, 10, 0, 0),         // glaive
    WEAPON(47, BK, pierce, iron, 18, cyan, 5, 50, 5, 6, 6, 0, 0),         // spetum
    WEAPON(48, BK, pierce, iron, 18, cyan, 5, 50, 6, 4, 4, 0, 0),         // ranseur
    WEAPON(49, BK, slash, iron, 18, cyan, 4, 120, 7, 4, 4, 0, 0),         // bardiche
    WEAPON(50, BK, slash, iron, 18, cyan, 4, 125, 5, 4, 4, 0, 0),         // voulge
    WEAPON(51, BK, pi_sl, iron, 18, cyan, 8, 150, 10, 10, 6, 0, 0),       // halberd
    WEAPON(52, BK, pi_sl, iron, 18, cyan, 6, 60, 5, 6, 8, -1, 0),         // fauchard
    WEAPON(53, BK, slash, iron, 18, cyan, 6, 80, 5, 4, 8, -1, 0),         // guisarme
    WEAPON(54, BK, pi_sl, iron, 18, cyan, 4, 120, 7, 4, 10, 0, 0),        // bill-guisarme
    WEAPON(55, BK, whack, iron, 18, cyan, 5, 150, 7, 4, 6, 0, 0),         // lucern hammer
    WEAPON(56, BK, pierce, iron, 18, cyan, 4, 100, 8, 8, 6, 0, 0),        // bec de corbin
    WEAPON(57, MG, pierce, iron, 19, black, 13, 30, 3, 5, 8, 0, 0),       // orcish spear
    WEAPON(58, KN, pierce, iron, 19, cyan, 35, 30, 3, 6, 8, 0, 0),        // spear
    WEAPON(59, KN, pierce, silver, 19, gray, 2, 36, 40, 6, 8, 0, 0),      // silver spear
    WEAPON(60, 0, pierce, wood, 19, brown, 10, 30, 3, 7, 8, 0, 0),        // elven spear
    WEAPON(61, 0, pierce, iron, 19, cyan, 12, 35, 3, 8, 8, 0, 0),         // dwarvish spear
    WEAPON(62, MG, pierce, iron, 20, cyan, 10, 20, 3, 6, 6, 0, 0),        // javelin
    WEAPON(63, KN, pierce, iron, 21, cyan, 8, 25, 5, 6, 4, 0, 0),         // trident
    WEAPON(64, KN, pierce, iron, 22, cyan, 4, 180, 10, 6, 8, 0, 0),       // lance
    WEAPON(65, 0, whack, wood, 23, black, 12, 30, 60, 0, 0, 0, 0),        // orcish bow
    WEAPON(66, KN, whack, wood, 23, brown, 24, 30, 60, 0, 0, 0, 0),       // bow
    WEAPON(67, 0, whack, wood, 23, brown, 12, 30, 60, 0, 0, 0, 0),        // elven bow
    WEAPON(68, 0, whack, wood, 23, black, 6, 30, 60, 0, 0, 0, 0),         // dark elven bow
    WEAPON(69, 0, whack, wood, 23, brown, 0, 30, 60, 0, 0, 0, 0),         // yumi
    WEAPON(70, MG, pierce, iron, -23, black, 20, 1, 2, 5, 6, 0, 0),       // orcish arrow
    WEAPON(71, KN | MG, pierce, iron, -23, cyan, 50, 1, 2, 6, 6, 0, 0),   // arrow
    WEAPON(72, KN | MG, pierce, silver, -23, gray, 12, 1, 5, 6, 6, 0, 0), // silver arrow
    WEAPON(73, MG, pierce, wood, -23, brown, 20, 1, 2, 7, 6, 0, 0),       // elven arrow
    WEAPON(74, MG, pierce, wood, -23, black, 12, 1, 2, 7, 6, 0, 0),       // dark elven arrow
    WEAPON(75, MG, pierce, metal, -23, cyan, 15, 1, 4, 7, 7, 1, 0),       // ya
    WEAPON(76, KN, whack, leather, 24, brown, 40, 3, 20, 0, 0, 0, 0),     // sling
    WEAPON(77, KN, whack, iron, 25, black, 2, 20, 100, 15, 0, 0, 1),      // pistol
    WEAPON(78, KN, whack, iron, 25, black, 1, 25, 250, 10, 3, 0, 1),      // submachine gun
    WEAPON(79, KN | BK, whack, iron, 25, black, 1, 500, 2000, 20, 8, -4, 1), // heavy machine gun
    WEAPON(80, KN | BK, whack, iron, 25, black, 1, 30, 150, 22, -1, 1, 1),   // rifle
    WEAPON(81, KN | BK, whack, iron, 25, black, 1, 40, 1000, 20, 5, 0, 1),   // assault rifle
    WEAPON(82, KN | BK, whack, iron, 25, black, 1, 50, 4000, 25, -3, 4, 1),  // sniper rifle
    WEAPON(83, KN | BK, whack, iron, 25, black, 1, 35, 200, 3, -1, 3, 2),    // shotgun
    WEAPON(84, KN | BK, whack, iron, 25, black, 1, 60, 1500, 3, 2, 0, 2),    // auto shotgun
    WEAPON(85, KN | BK, whack, iron, 25, gray, 1, 750, 3500, 20, -5, -5, 3), // rocket launcher
    WEAPON(86, KN | BK, whack, iron, 25, gray, 1, 55, 1500, 6, -3, -3, 4),   // grenade launcher
    WEAPON(87, KN | MG, pierce, iron, -25, gray, 6, 1, 5, 8, 10, 0, 1),      // bullet
    WEAPON(88, KN | MG, pierce, silver, -25, gray, 2, 1, 15, 8, 10, 0, 1),   // silver bullet
    WEAPON(89, KN | MG, pierce, plastic, -25, red, 3, 1, 10, 12, 6, 0, 2),   // shotgun shell
    WEAPON(90, KN | MG, boom, iron, -25, black, 1, 20, 450, 20, 20, 0, 3),   // rocket
    WEAPON(91, KN | MG, whack, iron, -25, green, 3, 10, 350, 2, 2, 0, 4),    // frag grenade
    WEAPON(92, KN | MG, whack, iron, -25, gray, 2, 10, 350, 2, 2, 0, 4),     // gas grenade
    WEAPON(93, MG, whack, paper, 0, red, 2, 30, 150, 0, 0, 0, 0),            // stick of dynamite
    WEAPON(94, 0, whack, wood, 26, brown, 30, 50, 40, 12, -1, 0, 0),         // crossbow
    WEAPON(95, KN | MG, pierce, iron, -26, cyan, 51, 1, 2, 4, 6, 0, 0),      // crossbow bolt
    WEAPON(96, KN | MG, pierce, iron, -27, cyan, 50, 1, 2, 3, 2, 0, 0),      // dart
    WEAPON(97, MG, pierce, iron, -28, cyan, 35, 1, 5, 8, 6, 2, 0),           // shuriken
    WEAPON(98, KN | MG, whack, wood, -29, brown, 15, 5, 20, 9, 9, 0, 0),     // boomerang
    WEAPON(99, KN, whack, leather, 30, brown, 2, 20, 4, 2, 1, 0, 0),         // bullwhip
    WEAPON(100, KN, whack, plastic, 30, black, 0, 20, 3, 4, 3, 0, 0),        // rubber hose
    ARMOR(101, KN, cloth, 6, 0, 0, magenta, 8, 5, 3, 0, 0),                  // Hawaiian shirt
    ARMOR(102, KN, cloth, 6, 0, 0, white, 2, 5, 2, 0, 0),                    // T-shirt
    ARMOR(103, KN | BK, iron, 0, 0, 5, cyan, 44, 450, 600, 7, 2),            // plate mail
    ARMOR(104, KN | BK, glass, 0, 0, 5, white, 10, 450, 820, 7, 2),          // crystal plate mail
    ARMOR(105, KN | BK, copper, 0, 0, 5, yellow, 25, 450, 400, 6, 2),        // bronze plate mail
    ARMOR(106, KN | BK, iron, 0, 0, 5, cyan, 65, 400, 80, 6, 1),             // splint mail
    ARMOR(107, KN | BK, iron, 0, 0, 5, cyan, 62, 250, 90, 4, 1),             // banded mail
    ARMOR(108, KN, mithril, 0, 0, 1, gray, 10, 150, 240, 4, 3),     // dwarvish mithril-coat
    ARMOR(109, KN, mithril, 0, 0, 1, black, 3, 150, 240, 5, 3),     // dark elven mithril-coat
    ARMOR(110, KN, mithril, 0, 0, 1, gray, 15, 150, 240, 5, 3),     // elven mithril-coat
    ARMOR(111, KN, iron, 0, 0, 5, cyan, 72, 300, 75, 5, 1),         // chain mail
    ARMOR(112, 0, iron, 0, 0, 5, black, 20, 300, 75, 4, 1),         // orcish chain mail
    ARMOR(113, KN, iron, 0, 0, 5, cyan, 62, 250, 45, 4, 1),         // scale mail
    ARMOR(114, KN, leather, 0, 0, 3, brown, 72, 200, 15, 3, 1),     // studded leather armor
    ARMOR(115, KN, iron, 0, 0, 5, cyan, 66, 250, 100, 3, 1),        // ring mail
    ARMOR(116, 0, iron, 0, 0, 5, black, 20, 250, 80, 2, 1),         // orcish ring mail
    ARMOR(117, KN, leather, 0, 0, 3, brown, 82, 150, 5, 2, 1),      // leather armor
    ARMOR(118, KN, leather, 0, 0, 0, black, 12, 30, 10, 1, 0),      // leather jacket
    ARMOR(119, 0, cloth, 5, 0, 1, red, 3, 15, 50, 2, 1),            // robe
    ARMOR(120, MA, cloth, 5, 22, 1, blue, 3, 15, 100, 3, 3),        // robe of protection
    ARMOR(121, MA, cloth, 5, 0, 1, orange, 3, 15, 100, 2, 2),       // robe of power
    ARMOR(122, MA, cloth, 5, 0, 1, green, 3, 15, 50, 2, 1),         // robe of weakness
    ARMOR(123, KN | MA, dragon, 0, 44, 5, gray, 0, 40, 900, 9, 0),  // gray dragon scale mail
    ARMOR(124, KN | MA, dragon, 0, 42, 5, lcyan, 0, 40, 900, 9, 0), // silver dragon scale mail
    ARMOR(125, KN | MA, dragon, 0, 45, 5, cyan, 0, 40, 900, 9, 0),  // shimmering dragon scale mail
    ARMOR(126, KN | MA, dragon, 0, 53, 5, magenta, 0, 40, 900, 9, 0), // deep dragon scale mail
    ARMOR(127, KN | MA, dragon, 0, 1, 5, red, 0, 40, 900, 9, 0),      // red dragon scale mail
    ARMOR(128, KN | MA, dragon, 0, 2, 5, white, 0, 40, 900, 9, 0),    // white dragon scale mail
    ARMOR(129, KN | MA, dragon, 0, 3, 5, orange, 0, 40, 900, 9, 0),   // orange dragon scale mail
    ARMOR(130, KN | MA, dragon, 0, 4, 5, black, 0, 40, 1200, 9, 0),   // black dragon scale mail
    ARMOR(131, KN | MA, dragon, 0, 5, 5, blue, 0, 40, 900, 9, 0),     // blue dragon scale mail
    ARMOR(132, KN | MA, dragon, 0, 6, 5, green, 0, 40, 900, 9, 0),    // green dragon scale mail
    ARMOR(133, KN | MA, dragon, 0, 7, 5, yellow, 0, 40, 900, 9, 0),   // yellow dragon scale mail
    ARMOR(134, KN | MA, dragon, 0, 44, 5, gray, 0, 40, 500, 3, 0),    // gray dragon scales
    ARMOR(135, KN | MA, dragon, 0, 42, 5, lcyan, 0, 40, 500, 3, 0),   // silver dragon scales
    ARMOR(136, KN | MA, dragon, 0, 45, 5, cyan, 0, 40, 500, 3, 0),    // shimmering dragon scales
    ARMOR(137, KN | MA, dragon, 0, 53, 5, magenta, 0, 40, 500, 3, 0), // deep dragon scales
    ARMOR(138, KN | MA, dragon, 0, 1, 5, red, 0, 40, 500, 3, 0),      // red dragon scales
    ARMOR(139, KN | MA, dragon, 0, 2, 5, white, 0, 40, 500, 3, 0),    // white dragon scales
    ARMOR(140, KN | MA, dragon, 0, 3, 5, orange, 0, 40, 500, 3, 0),   // orange dragon scales
    ARMOR(141, KN | MA, dragon, 0, 4, 5, black, 0, 40, 700, 3, 0),    // black dragon scales
    ARMOR(142, KN | MA, dragon, 0, 5, 5, blue, 0, 40, 500, 3, 0),     // blue dragon scales
    ARMOR(143, KN | MA, dragon, 0, 6, 5, green, 0, 40, 500, 3, 0),    // green dragon scales
    ARMOR(144, KN | MA, dragon, 0, 7, 5, yellow, 0, 40, 500, 3, 0),   // yellow dragon scales
    ARMOR(145, KN, cloth, 5, 0, 0, gray, 0, 3, 2, 0, 1),              // mummy wrapping
    ARMOR(146, 0, cloth, 5, 0, 0, black, 8, 10, 40, 0, 1),            // orcish cloak
    ARMOR(147, 0, cloth, 5, 0, 0, blue, 8, 10, 50, 0, 1),             // dwarvish cloak
    ARMOR(148, 0, cloth, 5, 0, 0, green, 8, 10, 50, 1, 2),            // oilskin cloak
    ARMOR(149, MA, cloth, 5, 19, 0, black, 8, 10, 60, 1, 1),          // elven cloak
    ARMOR(150, MA, cloth, 5, 7, 0, white, 8, 10, 60, 0, 2),           // lab coat
    ARMOR(151, KN, leather, 5, 0, 0, brown, 8, 15, 40, 1, 1),         // leather cloak
    ARMOR(152, MA, cloth, 5, 22, 0, brown, 9, 10, 50, 3, 3),          // cloak of protection
    ARMOR(153, MA, cloth, 5, 0, 0, brown, 4, 10, 40, 0, 1),           // poisonous cloak
    ARMOR(154, MA, cloth, 5, 13, 0, magenta, 10, 10, 60, 1, 1),       // cloak of invisibility
    ARMOR(155, MA, cloth, 5, 44, 0, white, 2, 10, 60, 1, 1),          // cloak of magic resistance
    ARMOR(156, MA, cloth, 5, 45, 0, gray, 10, 10, 50, 1, 1),          // cloak of displacement
    ARMOR(157, 0, leather, 2, 0, 1, brown, 6, 3, 8, 1, 0),            // elven leather helm
    ARMOR(158, 0, iron, 2, 0, 1, black, 6, 30, 10, 1, 0),             // orcish helm
    ARMOR(159, 0, iron, 2, 0, 1, cyan, 6, 30, 20, 2, 0),              // dwarvish iron helm
    ARMOR(160, KN, cloth, 2, 0, 0, brown, 0, 3, 1, 0, 0),             // fedora
    ARMOR(161, MA, cloth, 2, 46, 1, blue, 3, 4, 80, 0, 2),            // cornuthaum
    ARMOR(162, MA, cloth, 2, 0, 1, blue, 3, 4, 1, 0, 0),              // dunce cap
    ARMOR(163, KN, iron, 2, 0, 0, black, 2, 10, 8, 1, 0),             // dented pot
    ARMOR(164, 0, iron, 2, 0, 1, cyan, 10, 30, 10, 1, 0),             // helmet
    ARMOR(165, MA, iron, 2, 0, 1, gray, 6, 50, 50, 1, 0),             // helm of brilliance
    ARMOR(166, MA, iron, 2, 0, 1, yellow, 6, 50, 50, 1, 0),           // helm of opposite alignment
    ARMOR(167, MA, iron, 2, 25, 1, cyan, 2, 50, 50, 1, 0),            // helm of telepathy
    ARMOR(168, 0, leather, 3, 0, 1, brown, 16, 10, 8, 1, 0),          // leather gloves
    ARMOR(169, MA, leather, 3, 37, 1, white, 8, 10, 50, 1, 0),        // gauntlets of fumbling
    ARMOR(170, MA, iron, 3, 0, 1, brown, 8, 30, 50, 1, 0),            // gauntlets of power
    ARMOR(171, MA, leather, 3, 57, 1, black, 8, 10, 50, 1, 0),        // gauntlets of swimming
    ARMOR(172, MA, leather, 3, 0, 1, gray, 8, 10, 50, 1, 0),          // gauntlets of dexterity
    ARMOR(173, KN, wood, 1, 0, 0, brown, 6, 30, 3, 1, 0),             // small shield
    ARMOR(174, 0, wood, 1, 0, 0, green, 2, 40, 7, 2, 0),              // elven shield
    ARMOR(175, 0, iron, 1, 0, 0, white, 2, 50, 7, 1, 0),              // Uruk-hai shield
    ARMOR(176, 0, iron, 1, 0, 0, red, 2, 50, 7, 1, 0),                // orcish shield
    ARMOR(177, KN | BK, iron, 1, 0, 0, cyan, 7, 100, 10, 2, 0),       // large shield
    ARMOR(178, 0, iron, 1, 0, 0, cyan, 4, 100, 10, 2, 0),             // dwarvish roundshield
    ARMOR(179, MA, silver, 1, 42, 0, gray, 3, 50, 50, 2, 0),          // shield of reflection
    ARMOR(180, 0, leather, 4, 0, 2, brown, 25, 10, 8, 1, 0),          // low boots
    ARMOR(181, 0, iron, 4, 0, 2, cyan, 7, 50, 16, 2, 0),              // iron shoes
    ARMOR(182, 0, leather, 4, 0, 2, black, 15, 20, 12, 2, 0),         // high boots
    ARMOR(183, MA, leather, 4, 26, 2, brown, 12, 20, 50, 1, 0),       // speed boots
    ARMOR(184, MA, leather, 4, 39, 2, green, 12, 15, 50, 1, 0),       // water walking boots
    ARMOR(185, MA, leather, 4, 38, 2, brown, 12, 20, 50, 1, 0),       // jumping boots
    ARMOR(186, MA, leather, 4, 19, 2, brown, 12, 15, 8, 1, 0),        // elven boots
    ARMOR(187, MA, iron, 4, 0, 2, cyan, 12, 50, 8, 1, 0),             // kicking boots
    ARMOR(188, MA, leather, 4, 37, 2, brown, 12, 20, 30, 1, 0),       // fumble boots
    ARMOR(189, MA, leather, 4, 18, 2, white, 12, 15, 30, 1, 0),       // levitation boots
    RING(190, DT | MA | CH, wood, 9, brown, 100),                     // adornment
    RING(191, MA | HD, gemstone, 40, yellow, 100),                    // hunger
    RING(192, MA, copper, 0, yellow, 100),                            // mood
    RING(193, DT | MA | CH, mineral, 22, black, 100),                 // protection
    RING(194, MA, silver, 23, gray, 100),                 // protection from shape changers
    RING(195, MA, gold, 31, yellow, 100),                 // sleeping
    RING(196, MA, mineral, 19, green, 100),               // stealth
    RING(197, MA, copper, 59, yellow, 100),               // sustain ability
    RING(198, MA | HD, gemstone, 24, white, 100),         // warning
    RING(199, MA | HD, gemstone, 20, blue, 150),          // aggravate monster
    RING(200, MA, copper, 2, yellow, 150),                // cold resistance
    RING(201, DT | MA | CH, mineral, 0, white, 150),      // gain constitution
    RING(202, DT | MA | CH, glass, 0, black, 150),        // gain dexterity
    RING(203, DT | MA | CH, iron, 0, cyan, 150),          // gain intelligence
    RING(204, DT | MA | CH | HD, mineral, 0, black, 150), // gain strength
    RING(205, DT | MA | CH, glass, 0, lcyan, 150),        // gain wisdom
    RING(206, DT | MA | CH, mineral, 0, red, 150),        // increase accuracy
    RING(207, DT | MA | CH, mineral, 0, orange, 150),     // increase damage
    RING(208, MA, iron, 63, cyan, 200),                   // slow digestion
    RING(209, MA, iron, 13, cyan, 150),                   // invisibility
    RING(210, MA, bone, 6, white, 150),                   // poison resistance
    RING(211, MA, gold, 12, yellow, 150),                 // see invisible
    RING(212, MA, copper, 5, yellow, 150),                // shock resistance
    RING(213, MA, iron, 1, cyan, 200),                    // fire resistance
    RING(214, MA, iron, 56, cyan, 200),                   // free action
    RING(215, MA | HD, mineral, 18, red, 200),            // levitation
    RING(216, MA, mineral, 10, lcyan, 200),               // regeneration
    RING(217, MA | HD, gemstone, 11, brown, 200),         // searching
    RING(218, MA, silver, 14, gray, 200),                 // teleportation
    RING(219, MA | HD, gemstone, 21, red, 300),           // conflict
    RING(220, MA, bone, 16, white, 300),                  // polymorph
    RING(221, MA | HD, gemstone, 17, green, 300),         // polymorph control
    RING(222, MA, gold, 15, yellow, 300),                 // teleport control
    AMULET(223, MA, 0, 130, 150),                         // amulet of change
    AMULET(224, MA, 53, 60, 150),                         // amulet of drain resistance
    AMULET(225, MA, 25, 150, 150),                        // amulet of ESP
    AMULET(226, MA, 60, 60, 150),                         // amulet of flying
    AMULET(227, MA, 43, 60, 150),                         // amulet of life saving
    AMULET(228, MA, 49, 65, 150),                         // amulet of magical breathing
    AMULET(229, MA, 42, 75, 150),                         // amulet of reflection
    AMULET(230, MA, 31, 115, 150),                        // amulet of restful sleep
    AMULET(231, MA, 34, 130, 150),                        // amulet of strangulation
    AMULET(232, MA, 61, 45, 150),                         // amulet of unchanging
    AMULET(233, MA, 6, 80, 150),                          // amulet versus poison
    AMULET(234, MA, 8, 30, 150),                          // amulet versus stone
    AMULET(235, 0, 0, 0, 0),        // cheap plastic imitation of the Amulet of Yendor
    AMULET(236, UNIQ, 0, 0, 30000), // Amulet of Yendor
    TOOL(237, KN | BK, wood, 0, brown, 40, 350, 8, 0, 0, 0),              // large box
    TOOL(238, KN | BK, wood, 0, brown, 35, 600, 16, 0, 0, 0),             // chest
    TOOL(239, KN | BK, plastic, 0, white, 5, 900, 42, 0, 0, 0),           // ice box
    TOOL(240, 0, cloth, 0, brown, 35, 15, 2, 0, 0, 0),                    // sack
    TOOL(241, 0, cloth, 0, brown, 5, 15, 100, 0, 0, 0),                   // oilskin sack
    TOOL(242, MA, cloth, 0, brown, 20, 15, 100, 0, 0, 0),                 // bag of holding
    TOOL(243, DT | MA | CH, cloth, 0, brown, 20, 15, 100, 0, 0, 0),       // bag of tricks
    TOOL(244, 0, iron, 0, cyan, 78, 3, 10, 0, 0, 0),                      // skeleton key
    TOOL(245, KN, iron, 0, cyan, 60, 4, 20, 0, 0, 0),                     // lock pick
    TOOL(246, KN, plastic, 0, white, 15, 1, 10, 0, 0, 0),                 // credit card
    TOOL(247, MG, wax, 0, white, 20, 2, 10, 0, 0, 0),                     // tallow candle
    TOOL(248, MG, wax, 0, white, 5, 2, 20, 0, 0, 0),                      // wax candle
    TOOL(249, MG | MA, wax, 0, white, 2, 2, 500, 0, 0, 0),                // magic candle
    TOOL(250, 0, copper, 0, yellow, 45, 20, 10, 0, 0, 0),                 // oil lamp
    TOOL(251, KN, copper, 0, yellow, 30, 30, 12, 0, 0, 0),                // brass lantern
    TOOL(252, MA, copper, 0, yellow, 15, 20, 50, 0, 0, 0),                // magic lamp
    TOOL(253, 0, metal, 0, cyan, 60, 3, 10, 0, 0, 0),                     // tin whistle
    TOOL(254, MA, metal, 0, cyan, 30, 3, 10, 0, 0, 0),                    // magic whistle
    TOOL(255, 0, wood, 0, brown, 4, 5, 12, 0, 0, 0),                      // wooden flute
    TOOL(256, DT | MA | CH, wood, 0, brown, 2, 5, 36, 0, 0, 0),           // magic flute
    TOOL(257, 0, bone, 0, white, 5, 18, 15, 0, 0, 0),                     // tooled horn
    TOOL(258, DT | MA | CH, bone, 0, white, 2, 18, 50, 0, 0, 0),          // frost horn
    TOOL(259, DT | MA | CH, bone, 0, white, 2, 18, 50, 0, 0, 0),          // fire horn
    TOOL(260, DT | MA | CH, bone, 0, white, 2, 18, 50, 0, 0, 0),          // horn of plenty
    TOOL(261, 0, wood, 0, brown, 4, 30, 50, 0, 0, 0),                     // wooden harp
    TOOL(262, DT | MA | CH, wood, 0, brown, 2, 30, 50, 0, 0, 0),          // magic harp
    TOOL(263, KN, copper, 0, yellow, 2, 30, 50, 0, 0, 0),                 // bell
    TOOL(264, KN, copper, 0, yellow, 4, 10, 15, 0, 0, 0),                 // bugle
    TOOL(265, 0, leather, 0, brown, 4, 25, 25, 0, 0, 0),                  // leather drum
    TOOL(266, DT | MA | CH, leather, 0, brown, 2, 25, 25, 0, 0, 0),       // drum of earthquake
    TOOL(267, KN | BK, iron, 0, red, 0, 300, 180, 0, 0, 0),               // land mine
    TOOL(268, KN | BK, iron, 0, cyan, 0, 200, 60, 0, 0, 0),               // beartrap
    TOOL(269, KN, metal, 0, gray, 1, 1, 1, 0, 0, 0),                      // spoon
    TOOL(270, KN | DT, iron, 4, cyan, 20, 100, 50, 6, 3, 0),              // pick-axe
    TOOL(271, KN, wood, 0, brown, 5, 30, 50, 0, 0, 0),                    // fishing pole
    TOOL(272, DT, iron, 15, cyan, 5, 30, 50, 2, 6, 0),                    // grappling hook
    TOOL(273, KN | DT | BK, bone, 31, white, 0, 20, 100, 12, 12, 1),      // unicorn horn
    TOOL(274, KN | MG | DT, wood, 11, brown, 25, 20, 8, 6, 3, 0),         // torch
    TOOL(275, DT | MA | CH, plastic, 32, green, 1, 60, 500, 4, 4, 2),     // green lightsaber
    TOOL(276, DT | MA | CH, plastic, 32, blue, 1, 60, 500, 4, 4, 2),      // blue lightsaber
    TOOL(277, DT | MA | CH, plastic, 32, red, 1, 60, 500, 4, 4, 2),       // red lightsaber
    TOOL(278, DT | MA | CH | BK, plastic, 32, red, 1, 60, 1000, 4, 4, 2), // red double lightsaber
    TOOL(279, KN | DT | CH, plastic, 0, black, 15, 12, 200, 0, 0, 0),     // expensive camera
    TOOL(280, 0, glass, 0, gray, 45, 13, 10, 0, 0, 0),                    // mirror
    TOOL(281, DT | MA | CH, glass, 0, lcyan, 15, 150, 60, 0, 0, 0),       // crystal ball
    TOOL(282, KN, glass, 0, white, 5, 3, 80, 0, 0, 0),                    // lenses
    TOOL(283, KN, cloth, 0, black, 45, 2, 20, 0, 0, 0),                   // blindfold
    TOOL(284, KN, cloth, 0, magenta, 45, 2, 50, 0, 0, 0),                 // towel
    TOOL(285, KN, leather, 0, brown, 5, 200, 150, 0, 0, 0),               // saddle
    TOOL(286, KN, leather, 0, brown, 50, 12, 20, 0, 0, 0),                // leash
    TOOL(287, KN, iron, 0, cyan, 25, 2, 75, 0, 0, 0),                     // stethoscope
    TOOL(288, KN | DT | CH, iron, 0, cyan, 15, 100, 30, 0, 0, 0),         // tinning kit
    TOOL(289, 0, leather, 0, brown, 10, 30, 60, 0, 0, 0),                 // medical kit
    TOOL(290, KN, iron, 0, cyan, 35, 4, 30, 0, 0, 0),                     // tin opener
    TOOL(291, KN | DT | CH, iron, 0, cyan, 15, 15, 20, 0, 0, 0),          // can of grease
    TOOL(292, KN, mineral, 0, white, 25, 50, 80, 0, 0, 0),                // figurine
    TOOL(293, KN | DT | MA | CH, plastic, 0, red, 15, 2, 50, 0, 0, 0),    // magic marker
    TOOL(294, KN | MG, cloth, 0, white, 15, 1, 5, 0, 0, 0),               // bandage
    TOOL(295, KN, glass, 0, lcyan, 5, 5, 30, 0, 0, 0),                    // phial
    TOOL(296, UNIQ, gold, 0, yellow, 0, 10, 5000, 0, 0, 0),           // Candelabrum of Invocation
    TOOL(297, DT | CH | UNIQ, silver, 0, gray, 0, 10, 5000, 0, 0, 0), // Bell of Opening
    FOOD(298, KN | MG, flesh, 2, brown, 15, 10, 15, 200),             // tripe ration
    FOOD(299, KN | MG, flesh, 1, brown, 0, 0, 5, 0),                  // corpse
    FOOD(300, KN | MG, flesh, 1, white, 85, 1, 9, 80),                // egg
    FOOD(301, KN | MG, flesh, 1, brown, 0, 1, 5, 5),                  // meatball
    FOOD(302, KN | MG, flesh, 1, brown, 0, 1, 5, 5),                  // meat stick
    FOOD(303, KN | MG, flesh, 20, brown, 0, 400, 105, 2000),          // huge chunk of meat
    FOOD(304, KN | MG, flesh, 1, brown, 0, 5, 5, 5),                  // meat ring
    FOOD(305, KN | MG, flesh, 1, white, 0, 1, 5, 10),                 // eyeball
    FOOD(306, KN | MG, flesh, 1, brown, 0, 1, 5, 40),                 // severed hand
    FOOD(307, KN | MG, veggy, 1, green, 0, 1, 6, 30),                 // kelp frond
    FOOD(308, KN | MG, veggy, 1, green, 3, 1, 6, 30),                 // eucalyptus leaf
    FOOD(309, KN | MG, veggy, 1, white, 7, 1, 7, 40),                 // clove of garlic
    FOOD(310, KN | MG, veggy, 1, green, 7, 1, 7, 40),                 // sprig of wolfsbane
    FOOD(311, KN | MG, veggy, 1, red, 20, 2, 7, 50),                  // apple
    FOOD(312, KN | MG, veggy, 1, orange, 20, 2, 7, 50),               // carrot
    FOOD(313, KN | MG, veggy, 1, green, 10, 2, 7, 50),                // pear
    FOOD(314, KN | MG, veggy, 1, yellow, 10, 2, 7, 75),               // asian pear
    FOOD(315, KN | MG, veggy, 1, yellow, 10, 2, 9, 80),               // banana
    FOOD(316, KN | MG, veggy, 1, orange, 10, 2, 9, 80),               // orange
    FOOD(317, KN | MG, veggy, 1, white, 10, 2, 7, 90),                // mushroom
    FOOD(318, KN | MG, veggy, 1, lcyan, 10, 5, 10, 100),              // melon
    FOOD(319, KN | MG, veggy, 1, magenta, 75, 5, 17, 250),            // slime mold
    FOOD(320, KN | MG, veggy, 1, yellow, 3, 2, 15, 200),              // lump of royal jelly
    FOOD(321, KN | MG, veggy, 1, white, 30, 10, 10, 100),             // cream pie
    FOOD(322, KN | MG, veggy, 1, brown, 15, 10, 20, 100),             // sandwich
    FOOD(323, KN | MG, veggy, 1, brown, 21, 2, 10, 100),              // candy bar
    FOOD(324, KN | MG, veggy, 1, yellow, 55, 1, 7, 40),               // fortune cookie
    FOOD(325, KN | MG, veggy, 2, brown, 28, 2, 15, 200),              // pancake
    FOOD(326, KN | MG, veggy, 2, yellow, 10, 2, 12, 80),              // tortilla
    FOOD(327, KN | MG, veggy, 2, yellow, 15, 3, 12, 250),             // cheese
    FOOD(328, KN | MG, veggy, 1, white, 2, 1, 50, 0),                 // pill
    FOOD(329, KN | MG, veggy, 1, white, 7, 1, 35, 150),               // holy wafer
    FOOD(330, KN | MG, veggy, 2, white, 20, 5, 45, 800),              // lembas wafer
    FOOD(331, KN | MG, veggy, 3, white, 20, 15, 35, 600),             // cram ration
    FOOD(332, KN | MG, veggy, 5, brown, 380, 20, 45, 800),            // food ration
    FOOD(333, KN | MG, veggy, 1, brown, 10, 10, 25, 400),             // K-ration
    FOOD(334, KN | MG, veggy, 1, brown, 10, 10, 20, 300),             // C-ration
    FOOD(335, KN | MG, metal, 0, gray, 82, 10, 5, 0),                 // tin
    POTION(336, MG, brown, 35, 50),                                   // booze
    POTION(337, MG, black, 35, 50),                                   // fruit juice
    POTION(338, MG | MA, magenta, 38, 50),                            // see invisible
    POTION(339, MG, cyan, 35, 50),                                    // sickness
    POTION(340, MG | MA, gray, 38, 100),                              // sleeping
    POTION(341, MG | MA, white, 20, 100),                             // clairvoyance
    POTION(342, MG | MA, orange, 38, 100),                            // confusion
    POTION(343, MG | MA, cyan, 40, 100),                              // hallucination
    POTION(344, MG | MA, magenta, 54, 100),                           // healing
    POTION(345, MG | MA, red, 47, 100),                               // extra healing
    POTION(346, MG | MA, lmagenta, 56, 100),                          // restore ability
    POTION(347, MG | MA, yellow, 40, 150),                            // blindness
    POTION(348, MG | MA, brown, 40, 150),                             // ESP
    POTION(349, MG | MA, white, 38, 150),                             // gain energy
    POTION(350, MG | MA, lblue, 40, 150),                             // invisibility
    POTION(351, MG | MA, white, 40, 150),                             // monster detection
    POTION(352, MG | MA, gray, 38, 150),                              // object detection
    POTION(353, MG | MA, white, 20, 200),                             // enlightenment
    POTION(354, MG | MA, black, 10, 200),                             // full healing
    POTION(355, MG | MA, cyan, 38, 200),                              // levitation
    POTION(356, MG | MA, yellow, 10, 200),                            // polymorph
    POTION(357, MG | MA, green, 38, 200),                             // speed
    POTION(358, MG, white, 10, 250),                                  // acid
    POTION(359, MG, brown, 30, 250),                                  // oil
    POTION(360, MG | MA, red, 38, 300),                               // gain ability
    POTION(361, MG | MA, white, 20, 300),                             // gain level
    POTION(362, MG | MA, lcyan, 5, 300),                              // invulnerability
    POTION(363, MG | MA, lgreen, 38, 300),                            // paralysis
    POTION(364, MG, cyan, 55, 100),                                   // water
    POTION(365, MG, red, 0, 50),                                      // blood
    POTION(366, MG | MA, red, 0, 300),                                // vampire blood
    POTION(367, MG | MA, lcyan, 16, 100),                             // amnesia
    SCROLL(368, MG | MA, 37, 45, 200),                                // create monster
    SCROLL(369, MG | MA, 36, 15, 200),                                // taming
    SCROLL(370, MG | MA, 35, 96, 50),                                 // light
    SCROLL(371, MG | MA, 35, 25, 100),                                // food detection
    SCROLL(372, MG | MA, 35, 33, 100),                                // gold detection
    SCROLL(373, MG | MA, 35, 185, 20),                                // identify
    SCROLL(374, MG | MA, 35, 45, 100),                                // magic mapping
    SCROLL(375, MG | MA, 36, 53, 100),                                // confuse monster
    SCROLL(376, MG | MA, 36, 35, 100),                                // scare monster
    SCROLL(377, MG | MA, 39, 80, 60),                                 // enchant weapon
    SCROLL(378, MG | MA, 39, 63, 80),                                 // enchant armor
    SCROLL(379, MG | MA, 37, 65, 80),                                 // remove curse
    SCROLL(380, MG | MA, 38, 55, 100),                                // teleportation
    SCROLL(381, MG | MA, 33, 30, 100),                                // fire
    SCROLL(382, MG | MA, 39, 20, 200),                                // earth
    SCROLL(383, MG | MA, 39, 32, 100),                                // destroy armor
    SCROLL(384, MG | MA, 36, 35, 200),                                // amnesia
    SCROLL(385, MG | MA, 39, 15, 300),                                // charging
    SCROLL(386, MG | MA, 37, 15, 300),                                // genocide
    SCROLL(387, MG | MA, 37, 15, 300),                                // punishment
    SCROLL(388, MG | MA, 33, 15, 300),                                // stinking cloud
    SCROLL(389, MG | MA, 0, 0, 0),                                    // no name
    SCROLL(390, MG | MA, 0, 0, 0),                                    // no name
    SCROLL(391, MG | MA, 0, 0, 0),                                    // no name
    SCROLL(392, MG | MA, 0, 0, 0),                                    // no name
    SCROLL(393, MG, 0, 0, 0),                                         // mail
    SCROLL(394, MG, 0, 28, 60),                                       // blank paper
    SPELLBOOK(395, DT | MA | CH, immed, 33, 2, red, 25, 100, 1),      // force bolt
    SPELLBOOK(396, DT | MA | CH, nodir, 39, 3, lcyan, 30, 200, 2),    // create monster
    SPELLBOOK(397, DT | MA | CH, immed, 33, 4, magenta, 8, 200, 2),   // drain life
    SPELLBOOK(398, DT | MA | CH, nodir, 39, 5, black, 8, 300, 3),     // command undead
    SPELLBOOK(399, DT | MA | CH, nodir, 39, 5, black, 8, 300, 3),     // summon undead
    SPELLBOOK(400, DT | MA | CH, immed, 34, 4, brown, 13, 300, 3),    // stone to flesh
    SPELLBOOK(401, DT | MA | CH, immed, 34, 2, white, 34, 100, 1),    // healing
    SPELLBOOK(402, DT | MA | CH, nodir, 34, 2, yellow, 21, 200, 2),   // cure blindness
    SPELLBOOK(403, DT | MA | CH, nodir, 34, 3, lblue, 27, 300, 3),    // cure sickness
    SPELLBOOK(404, DT | MA | CH, immed, 34, 5, red, 23, 300, 3),      // extra healing
    SPELLBOOK(405, DT | MA | CH, nodir, 34, 5, brown, 21, 400, 4),    // restore ability
    SPELLBOOK(406, DT | MA | CH, nodir, 37, 7, white, 8, 600, 6),     // create familiar
    SPELLBOOK(407, DT | MA | CH, nodir, 35, 1, gray, 38, 100, 1),     // light
    SPELLBOOK(408, DT | MA | CH, nodir, 35, 1, brown, 38, 100, 1),    // detect monsters
    SPELLBOOK(409, DT | MA | CH, nodir, 35, 3, cyan, 25, 200, 2),     // detect food
    SPELLBOOK(410, DT | MA | CH, nodir, 35, 3, blue, 13, 300, 3),     // clairvoyance
    SPELLBOOK(411, DT | MA | CH, nodir, 35, 3, magenta, 8, 300, 3),   // detect unseen
    SPELLBOOK(412, DT | MA | CH, nodir, 35, 6, brown, 17, 300, 3),    // identify
    SPELLBOOK(413, DT | MA | CH, nodir, 35, 5, gray, 17, 400, 4),     // detect treasure
    SPELLBOOK(414, DT | MA | CH, nodir, 35, 7, gray, 15, 500, 5),     // magic mapping
    SPELLBOOK(415, DT | MA | CH, nodir, 36, 2, orange, 25, 200, 2),   // confuse monster
    SPELLBOOK(416, DT | MA | CH, immed, 36, 2, lgreen, 25, 200, 2),   // slow monster
    SPELLBOOK(417, DT | MA | CH, nodir, 36, 3, lblue, 21, 300, 3),    // cause fear
    SPELLBOOK(418, DT | MA | CH, nodir, 36, 3, lmagenta, 17, 300, 3), // charm monster
    SPELLBOOK(419, DT | MA | CH, nodir, 39, 7, gray, 8, 500, 5),      // enchant weapon
    SPELLBOOK(420, DT | MA | CH, nodir, 39, 8, white, 7, 600, 6),     // enchant armor
    SPELLBOOK(421, DT | MA | CH, nodir, 37, 3, brown, 15, 100, 1),    // protection
    SPELLBOOK(422, DT | MA | CH, nodir, 38, 2, brown, 13, 100, 1),    // resist poison
    SPELLBOOK(423, DT | MA | CH, nodir, 38, 2, brown, 13, 100, 1),    // resist sleep
    SPELLBOOK(424, DT | MA | CH, nodir, 38, 3, cyan, 13, 200, 2),     // endure cold
    SPELLBOOK(425, DT | MA | CH, nodir, 38, 3, white, 13, 200, 2),    // endure heat
    SPELLBOOK(426, DT | MA | CH, nodir, 38, 3, brown, 13, 200, 2),    // insulate
    SPELLBOOK(427, DT | MA | CH, nodir, 37, 5, brown, 21, 300, 3),    // remove curse
    SPELLBOOK(428, DT | MA | CH, immed, 37, 8, cyan, 14, 600, 6),     // turn undead
    SPELLBOOK(429, DT | MA | CH, nodir, 38, 3, brown, 17, 100, 1),    // jumping
    SPELLBOOK(430, DT | MA | CH, nodir, 38, 4, magenta, 28, 300, 3),  // haste self
    SPELLBOOK(431, DT | MA | CH, nodir, 35, 6, gray, 10, 500, 5),     // enlighten
    SPELLBOOK(432, DT | MA | CH, nodir, 38, 5, brown, 21, 400, 4),    // invisibility
    SPELLBOOK(433, DT | MA | CH, nodir, 38, 4, brown, 17, 400, 4),    // levitation
    SPELLBOOK(434, DT | MA | CH, immed, 38, 6, yellow, 13, 600, 6),   // teleport away
    SPELLBOOK(435, DT | MA | CH, nodir, 39, 7, brown, 4, 600, 6),     // passwall
    SPELLBOOK(436, DT | MA | CH, immed, 39, 8, gray, 8, 600, 6),      // polymorph
    SPELLBOOK(437, DT | MA | CH, immed, 39, 1, lmagenta, 30, 100, 1), // knock
    SPELLBOOK(438, DT | MA | CH, nodir, 39, 3, brown, 17, 200, 2),    // flame sphere
    SPELLBOOK(439, DT | MA | CH, nodir, 39, 3, brown, 17, 200, 2),    // freeze sphere
    SPELLBOOK(440, DT | MA | CH, immed, 39, 3, green, 25, 200, 2),    // wizard lock
    SPELLBOOK(441, DT | MA | CH, ray, 39, 6, brown, 17, 500, 5),      // dig
    SPELLBOOK(442, DT | MA | CH, immed, 39, 8, white, 13, 700, 7),    // cancellation
    SPELLBOOK(443, DT | MA | CH, ray, 33, 2, white, 38, 200, 2),      // magic missile
    SPELLBOOK(444, DT | MA | CH, ray, 33, 4, brown, 17, 400, 4),      // fireball
    SPELLBOOK(445, DT | MA | CH, ray, 33, 7, white, 8, 400, 4),       // cone of cold
    SPELLBOOK(446, DT | MA | CH, ray, 36, 1, gray, 42, 100, 1),       // sleep
    SPELLBOOK(447, DT | MA | CH, ray, 33, 10, brown, 4, 700, 7),      // finger of death
    SPELLBOOK(448, DT | MA | CH, ray, 33, 6, white, 8, 500, 5),       // lightning
    SPELLBOOK(449, DT | MA | CH, ray, 33, 6, green, 8, 500, 5),       // poison blast
    SPELLBOOK(450, DT | MA | CH, ray, 33, 7, yellow, 8, 600, 6),      // acid stream
    SPELLBOOK(451, DT | MA | CH, nodir, 0, 1, red, 0, 100, 1),        // no name
    SPELLBOOK(452, DT | MA | CH, nodir, 0, 1, white, 0, 100, 1),      // no name
    SPELLBOOK(453, DT | MA | CH, nodir, 0, 1, lmagenta, 0, 100, 1),   // no name
    SPELLBOOK(454, DT | MA | CH, nodir, 0, 1, gray, 0, 100, 1),       // no name
    SPELLBOOK(455, DT | MA | CH, nodir, 0, 1, brown, 0, 100, 1),      // no name
    SPELLBOOK(456, DT | MA | CH, nodir, 0, 1, gray, 0, 100, 1),       // no name
    SPELLBOOK(457, 0, nodir, 0, 0, white, 15, 60, 0),                 // blank paper
    SPELLBOOK(458, DT | CH | UNIQ, nodir, 0, 0, black, 0, 10000, 7),  // Book of the Dead
    WAND(459, 0, nodir, glass, lcyan, 75, 100),                       // light
    WAND(460, 0, immed, wood, brown, 25, 100),                        // nothing
    WAND(461, 0, nodir, glass, white, 15, 150),                       // enlightenment
    WAND(462, 0, immed, wood, brown, 40, 150),                        // healing
    WAND(463, 0, immed, metal, gray, 25, 150),                        // locking
    WAND(464, 0, immed, mineral, white, 40, 150),                     // make invisible
    WAND(465, 0, immed, metal, gray, 25, 150),                        // opening
    WAND(466, 0, immed, metal, green, 30, 150),                       // probing
    WAND(467, 0, nodir, wood, brown, 40, 150),                        // secret door detection
    WAND(468, 0, immed, metal, gray, 45, 150),                        // slow monster
    WAND(469, 0, immed, copper, yellow, 45, 150),                     // speed monster
    WAND(470, 0, immed, wood, black, 70, 150),                        // striking
    WAND(471, 0, immed, copper, orange, 45, 150),                     // undead turning
    WAND(472, 0, immed, mineral, white, 5, 175),                      // draining
    WAND(473, 0, immed, platinum, white, 5, 200),                     // cancellation
    WAND(474, 0, nodir, wood, brown, 40, 200),                        // create monster
    WAND(475, 0, immed, iron, red, 30, 175),                          // fear
    WAND(476, 0, immed, silver, gray, 45, 200),                       // polymorph
    WAND(477, 0, immed, metal, gray, 45, 200),                        // teleportation
    WAND(478, 0, nodir, wood, black, 5, 300),                         // create horde
    WAND(479, 0, immed, copper, orange, 15, 300),                     // extra healing
    WAND(480, 0, nodir, wood, brown, 5, 500),                         // wishing
    WAND(481, 0, ray, iron, cyan, 55, 150),                           // digging
    WAND(482, 0, ray, iron, cyan, 50, 150),                           // magic missile
    WAND(483, 0, ray, iron, cyan, 40, 175),                           // fire
    WAND(484, 0, ray, iron, cyan, 40, 175),                           // cold
    WAND(485, 0, ray, wood, brown, 45, 175),                          // sleep
    WAND(486, 0, ray, iron, cyan, 5, 500),                            // death
    WAND(487, 0, ray, iron, cyan, 40, 175),                           // lightning
    WAND(488, 0, ray, iron, cyan, 10, 300),                           // fireball
    WAND(489, 0, nodir, wood, brown, 0, 0),                           // no name
    WAND(490, 0, nodir, iron, cyan, 0, 0),                            // no name
    WAND(491, HD, nodir, iron, yellow, 0, 0),                         // no name
    OBJ(492, MG, 0, gold, 0, 0, COIN_CLASS, 0, yellow, 1000, 1, 1, 0, 0, 0, 0, 0), // gold piece
    GEM(493, MG | HD, gemstone, white, 2, 1, 4500, 15),  // dilithium crystal
    GEM(494, MG | HD, gemstone, white, 3, 1, 4000, 15),  // diamond
    GEM(495, MG | HD, gemstone, red, 4, 1, 3500, 15),    // ruby
    GEM(496, MG | HD, gemstone, orange, 3, 1, 3250, 15), // jacinth
    GEM(497, MG | HD, gemstone, blue, 4, 1, 3000, 15),   // sapphire
    GEM(498, MG | HD, gemstone, black, 3, 1, 2500, 15),  // black opal
    GEM(499, MG | HD, gemstone, green, 5, 1, 2500, 15),  // emerald
    GEM(500, MG, gemstone, green, 6, 1, 2000, 15),       // turquoise
    GEM(501, MG, gemstone, yellow, 4, 1, 1500, 15),      // citrine
    GEM(502, MG | HD, gemstone, green, 6, 1, 1500, 15),  // aquamarine
    GEM(503, MG, gemstone, brown, 8, 1, 1000, 15),       // amber
    GEM(504, MG | HD, gemstone, brown, 10, 1, 900, 15),  // topaz
    GEM(505, MG, gemstone, black, 6, 1, 850, 15),        // jet
    GEM(506, MG, gemstone, white, 12, 1, 800, 15),       // opal
    GEM(507, MG, gemstone, yellow, 8, 1, 700, 15),       // chrysoberyl
    GEM(508, MG, gemstone, red, 12, 1, 700, 15),         // garnet
    GEM(509, MG, gemstone, magenta, 14, 1, 600, 15),     // amethyst
    GEM(510, MG, gemstone, red, 15, 1, 500, 15),         // jasper
    GEM(511, MG, gemstone, magenta, 15, 1, 400, 15),     // fluorite
    GEM(512, MG, gemstone, black, 9, 1, 200, 15),        // obsidian
    GEM(513, MG, gemstone, orange, 12, 1, 200, 15),      // agate
    GEM(514, MG, gemstone, green, 10, 1, 175, 15),       // jade
    GEM(515, MG, glass, white, 77, 1, 0, 15),            // worthless piece of white glass
    GEM(516, MG, glass, blue, 77, 1, 0, 15),             // worthless piece of blue glass
    GEM(517, MG, glass, red, 77, 1, 0, 15),              // worthless piece of red glass
    GEM(518, MG, glass, brown, 77, 1, 0, 15),            // worthless piece of yellowish brown glass
    GEM(519, MG, glass, orange, 77, 1, 0, 15),           // worthless piece of orange glass
    GEM(520, MG, glass, yellow, 77, 1, 0, 15),           // worthless piece of yellow glass
    GEM(521, MG, glass, black, 77, 1, 0, 15),            // worthless piece of black glass
    GEM(522, MG, glass, green, 77, 1, 0, 15),            // worthless piece of green glass
    GEM(523, MG, glass, magenta, 77, 1, 0, 15),          // worthless piece of violet glass
    GEM(524, MG | MA, mineral, gray, 10, 10, 60, 10),    // luckstone
    GEM(525, MG | MA, mineral, gray, 10, 10, 80, 10),    // healthstone
    GEM(526, MG | MA, mineral, gray, 10, 500, 1, 500),   // loadstone
    GEM(527, MG | MA, mineral, gray, 8, 10, 45, 10),     // touchstone
    GEM(528, MG, mineral, gray, 8, 10, 45, 10),          // whetstone
    GEM(529, MG, mineral, gray, 10, 10, 1, 10),          // flint
    GEM(530, KN | MG, mineral, gray, 80, 10, 0, 10),     // rock
    LARGE(531, KN | BK, mineral, ROCK_CLASS, gray, 100, 6000, 0, 20, 2000),  // boulder
    LARGE(532, KN | BK, mineral, ROCK_CLASS, white, 900, 2500, 0, 20, 2500), // statue
    LARGE(533, KN, iron, BALL_CLASS, cyan, 1000, 480, 10, 25, 200),          // heavy iron ball
    LARGE(534, KN, iron, CHAIN_CLASS, cyan, 1000, 120, 0, 4, 200),           // iron chain
    VENOM(535, brown, 500, 0),                                               // blinding venom
    VENOM(536, brown, 500, 6),                                               // acid venom
    object_kind{},                                                           // end of the table
};

// Each row holds the name and then the appearance, and either may be null. Rows 389 to 392, 451 to
// 456 and 489 to 491 have only an appearance; kinds with no separate look have only a name, and
// that includes each row shipped with KN. Neither string identifies a kind: healing names a
// potion, a spellbook and a wand, and four kinds look like a bag. Use name_index for the first
// string and descr_index for the second, as the two may part.
const object_descr obj_descr[NUM_OBJECTS + 1] = {
    {"strange object", nullptr},                                             // 0
    {"orcish dagger", "crude dagger"},                                       // 1
    {"dagger", nullptr},                                                     // 2
    {"athame", nullptr},                                                     // 3
    {"silver dagger", nullptr},                                              // 4
    {"elven dagger", "runed dagger"},                                        // 5
    {"dark elven dagger", "black runed dagger"},                             // 6
    {"wooden stake", nullptr},                                               // 7
    {"great dagger", nullptr},                                               // 8
    {"worm tooth", nullptr},                                                 // 9
    {"knife", nullptr},                                                      // 10
    {"stiletto", nullptr},                                                   // 11
    {"scalpel", nullptr},                                                    // 12
    {"crysknife", nullptr},                                                  // 13
    {"axe", nullptr},                                                        // 14
    {"battle-axe", "double-headed axe"},                                     // 15
    {"dwarvish mattock", "broad pick"},                                      // 16
    {"orcish short sword", "crude short sword"},                             // 17
    {"short sword", nullptr},                                                // 18
    {"silver short sword", nullptr},                                         // 19
    {"dwarvish short sword", "broad short sword"},                           // 20
    {"elven short sword", "runed short sword"},                              // 21
    {"dark elven short sword", "black runed short sword"},                   // 22
    {"broadsword", nullptr},                                                 // 23
    {"runesword", "runed broadsword"},                                       // 24
    {"elven broadsword", "runed broadsword"},                                // 25
    {"long sword", nullptr},                                                 // 26
    {"silver long sword", nullptr},                                          // 27
    {"katana", "samurai sword"},                                             // 28
    {"two-handed sword", nullptr},                                           // 29
    {"tsurugi", "long samurai sword"},                                       // 30
    {"scimitar", "curved sword"},                                            // 31
    {"rapier", nullptr},                                                     // 32
    {"silver saber", nullptr},                                               // 33
    {"club", nullptr},                                                       // 34
    {"aklys", "thonged club"},                                               // 35
    {"baseball bat", nullptr},                                               // 36
    {"fly swatter", nullptr},                                                // 37
    {"silver mace", nullptr},                                                // 38
    {"mace", nullptr},                                                       // 39
    {"morning star", nullptr},                                               // 40
    {"flail", nullptr},                                                      // 41
    {"war hammer", nullptr},                                                 // 42
    {"heavy hammer", nullptr},                                               // 43
    {"quarterstaff", "staff"},                                               // 44
    {"partisan", "vulgar polearm"},                                          // 45
    {"glaive", "single-edged polearm"},                                      // 46
    {"spetum", "forked polearm"},                                            // 47
    {"ranseur", "hilted polearm"},                                           // 48
    {"bardiche", "long poleaxe"},                                            // 49
    {"voulge", "pole cleaver"},                                              // 50
    {"halberd", "angled poleaxe"},                                           // 51
    {"fauchard", "pole sickle"},                                             // 52
    {"guisarme", "pruning hook"},                                            // 53
    {"bill-guisarme", "hooked polearm"},                                     // 54
    {"lucern hammer", "pronged polearm"},                                    // 55
    {"bec de corbin", "beaked polearm"},                                     // 56
    {"orcish spear", "crude spear"},                                         // 57
    {"spear", nullptr},                                                      // 58
    {"silver spear", nullptr},                                               // 59
    {"elven spear", "runed spear"},                                          // 60
    {"dwarvish spear", "stout spear"},                                       // 61
    {"javelin", "throwing spear"},                                           // 62
    {"trident", nullptr},                                                    // 63
    {"lance", nullptr},                                                      // 64
    {"orcish bow", "crude bow"},                                             // 65
    {"bow", nullptr},                                                        // 66
    {"elven bow", "runed bow"},                                              // 67
    {"dark elven bow", "black runed bow"},                                   // 68
    {"yumi", "long bow"},                                                    // 69
    {"orcish arrow", "crude arrow"},                                         // 70
    {"arrow", nullptr},                                                      // 71
    {"silver arrow", nullptr},                                               // 72
    {"elven arrow", "runed arrow"},                                          // 73
    {"dark elven arrow", "black runed arrow"},                               // 74
    {"ya", "bamboo arrow"},                                                  // 75
    {"sling", nullptr},                                                      // 76
    {"pistol", nullptr},                                                     // 77
    {"submachine gun", nullptr},                                             // 78
    {"heavy machine gun", nullptr},                                          // 79
    {"rifle", nullptr},                                                      // 80
    {"assault rifle", nullptr},                                              // 81
    {"sniper rifle", nullptr},                                               // 82
    {"shotgun", nullptr},                                                    // 83
    {"auto shotgun", nullptr},                                               // 84
    {"rocket launcher", nullptr},                                            // 85
    {"grenade launcher", nullptr},                                           // 86
    {"bullet", nullptr},                                                     // 87
    {"silver bullet", nullptr},                                              // 88
    {"shotgun shell", nullptr},                                              // 89
    {"rocket", nullptr},                                                     // 90
    {"frag grenade", nullptr},                                               // 91
    {"gas grenade", nullptr},                                                // 92
    {"stick of dynamite", "red stick"},                                      // 93
    {"crossbow", nullptr},                                                   // 94
    {"crossbow bolt", nullptr},                                              // 95
    {"dart", nullptr},                                                       // 96
    {"shuriken", "throwing star"},                                           // 97
    {"boomerang", nullptr},                                                  // 98
    {"bullwhip", nullptr},                                                   // 99
    {"rubber hose", nullptr},                                                // 100
    {"Hawaiian shirt", nullptr},                                             // 101
    {"T-shirt", nullptr},                                                    // 102
    {"plate mail", nullptr},                                                 // 103
    {"crystal plate mail", nullptr},                                         // 104
    {"bronze plate mail", nullptr},                                          // 105
    {"splint mail", nullptr},                                                // 106
    {"banded mail", nullptr},                                                // 107
    {"dwarvish mithril-coat", nullptr},                                      // 108
    {"dark elven mithril-coat", nullptr},                                    // 109
    {"elven mithril-coat", nullptr},                                         // 110
    {"chain mail", nullptr},                                                 // 111
    {"orcish chain mail", "crude chain mail"},                               // 112
    {"scale mail", nullptr},                                                 // 113
    {"studded leather armor", nullptr},                                      // 114
    {"ring mail", nullptr},                                                  // 115
    {"orcish ring mail", "crude ring mail"},                                 // 116
    {"leather armor", nullptr},                                              // 117
    {"leather jacket", nullptr},                                             // 118
    {"robe", "red robe"},                                                    // 119
    {"robe of protection", "blue robe"},                                     // 120
    {"robe of power", "orange robe"},                                        // 121
    {"robe of weakness", "green robe"},                                      // 122
    {"gray dragon scale mail", nullptr},                                     // 123
    {"silver dragon scale mail", nullptr},                                   // 124
    {"shimmering dragon scale mail", nullptr},                               // 125
    {"deep dragon scale mail", nullptr},                                     // 126
    {"red dragon scale mail", nullptr},                                      // 127
    {"white dragon scale mail", nullptr},                                    // 128
    {"orange dragon scale mail", nullptr},                                   // 129
    {"black dragon scale mail", nullptr},                                    // 130
    {"blue dragon scale mail", nullptr},                                     // 131
    {"green dragon scale mail", nullptr},                                    // 132
    {"yellow dragon scale mail", nullptr},                                   // 133
    {"gray dragon scales", nullptr},                                         // 134
    {"silver dragon scales", nullptr},                                       // 135
    {"shimmering dragon scales", nullptr},                                   // 136
    {"deep dragon scales", nullptr},                                         // 137
    {"red dragon scales", nullptr},                                          // 138
    {"white dragon scales", nullptr},                                        // 139
    {"orange dragon scales", nullptr},                                       // 140
    {"black dragon scales", nullptr},                                        // 141
    {"blue dragon scales", nullptr},                                         // 142
    {"green dragon scales", nullptr},                                        // 143
    {"yellow dragon scales", nullptr},                                       // 144
    {"mummy wrapping", nullptr},                                             // 145
    {"orcish cloak", "coarse mantelet"},                                     // 146
    {"dwarvish cloak", "hooded cloak"},                                      // 147
    {"oilskin cloak", "slippery cloak"},                                     // 148
    {"elven cloak", "faded pall"},                                           // 149
    {"lab coat", "white coat"},                                              // 150
    {"leather cloak", nullptr},                                              // 151
    {"cloak of protection", "tattered cape"},                                // 152
    {"poisonous cloak", "dirty rag"},                                        // 153
    {"cloak of invisibility", "opera cloak"},                                // 154
    {"cloak of magic resistance", "ornamental cope"},                        // 155
    {"cloak of displacement", "piece of cloth"},                             // 156
    {"elven leather helm", "leather hat"},                                   // 157
    {"orcish helm", "iron skull cap"},                                       // 158
    {"dwarvish iron helm", "hard hat"},                                      // 159
    {"fedora", nullptr},                                                     // 160
    {"cornuthaum", "conical hat"},                                           // 161
    {"dunce cap", "conical hat"},                                            // 162
    {"dented pot", nullptr},                                                 // 163
    {"helmet", "plumed helmet"},                                             // 164
    {"helm of brilliance", "etched helmet"},                                 // 165
    {"helm of opposite alignment", "crested helmet"},                        // 166
    {"helm of telepathy", "visored helmet"},                                 // 167
    {"leather gloves", "old gloves"},                                        // 168
    {"gauntlets of fumbling", "padded gloves"},                              // 169
    {"gauntlets of power", "riding gloves"},                                 // 170
    {"gauntlets of swimming", "black gloves"},                               // 171
    {"gauntlets of dexterity", "fencing gloves"},                            // 172
    {"small shield", nullptr},                                               // 173
    {"elven shield", "blue and green shield"},                               // 174
    {"Uruk-hai shield", "white-handed shield"},                              // 175
    {"orcish shield", "red-eyed shield"},                                    // 176
    {"large shield", nullptr},                                               // 177
    {"dwarvish roundshield", "large round shield"},                          // 178
    {"shield of reflection", "polished silver shield"},                      // 179
    {"low boots", "walking shoes"},                                          // 180
    {"iron shoes", "hard shoes"},                                            // 181
    {"high boots", "jackboots"},                                             // 182
    {"speed boots", "combat boots"},                                         // 183
    {"water walking boots", "jungle boots"},                                 // 184
    {"jumping boots", "hiking boots"},                                       // 185
    {"elven boots", "mud boots"},                                            // 186
    {"kicking boots", "steel boots"},                                        // 187
    {"fumble boots", "riding boots"},                                        // 188
    {"levitation boots", "snow boots"},                                      // 189
    {"adornment", "wooden"},                                                 // 190
    {"hunger", "topaz"},                                                     // 191
    {"mood", "ridged"},                                                      // 192
    {"protection", "black onyx"},                                            // 193
    {"protection from shape changers", "shiny"},                             // 194
    {"sleeping", "wedding"},                                                 // 195
    {"stealth", "jade"},                                                     // 196
    {"sustain ability", "bronze"},                                           // 197
    {"warning", "diamond"},                                                  // 198
    {"aggravate monster", "sapphire"},                                       // 199
    {"cold resistance", "brass"},                                            // 200
    {"gain constitution", "opal"},                                           // 201
    {"gain dexterity", "obsidian"},                                          // 202
    {"gain intelligence", "plain"},                                          // 203
    {"gain strength", "granite"},                                            // 204
    {"gain wisdom", "glass"},                                                // 205
    {"increase accuracy", "clay"},                                           // 206
    {"increase damage", "coral"},                                            // 207
    {"slow digestion", "steel"},                                             // 208
    {"invisibility", "wire"},                                                // 209
    {"poison resistance", "pearl"},                                          // 210
    {"see invisible", "engagement"},                                         // 211
    {"shock resistance", "copper"},                                          // 212
    {"fire resistance", "iron"},                                             // 213
    {"free action", "twisted"},                                              // 214
    {"levitation", "agate"},                                                 // 215
    {"regeneration", "moonstone"},                                           // 216
    {"searching", "tiger eye"},                                              // 217
    {"teleportation", "silver"},                                             // 218
    {"conflict", "ruby"},                                                    // 219
    {"polymorph", "ivory"},                                                  // 220
    {"polymorph control", "emerald"},                                        // 221
    {"teleport control", "gold"},                                            // 222
    {"amulet of change", "square"},                                          // 223
    {"amulet of drain resistance", "warped"},                                // 224
    {"amulet of ESP", "circular"},                                           // 225
    {"amulet of flying", "convex"},                                          // 226
    {"amulet of life saving", "spherical"},                                  // 227
    {"amulet of magical breathing", "octagonal"},                            // 228
    {"amulet of reflection", "hexagonal"},                                   // 229
    {"amulet of restful sleep", "triangular"},                               // 230
    {"amulet of strangulation", "oval"},                                     // 231
    {"amulet of unchanging", "concave"},                                     // 232
    {"amulet versus poison", "pyramidal"},                                   // 233
    {"amulet versus stone", "lunate"},                                       // 234
    {"cheap plastic imitation of the Amulet of Yendor", "Amulet of Yendor"}, // 235
    {"Amulet of Yendor", "Amulet of Yendor"},                                // 236
    {"large box", nullptr},                                                  // 237
    {"chest", nullptr},                                                      // 238
    {"ice box", nullptr},                                                    // 239
    {"sack", "bag"},                                                         // 240
    {"oilskin sack", "bag"},                                                 // 241
    {"bag of holding", "bag"},                                               // 242
    {"bag of tricks", "bag"},                                                // 243
    {"skeleton key", "key"},                                                 // 244
    {"lock pick", nullptr},                                                  // 245
    {"credit card", nullptr},                                                // 246
    {"tallow candle", "candle"},                                             // 247
    {"wax candle", "candle"},                                                // 248
    {"magic candle", "candle"},                                              // 249
    {"oil lamp", "lamp"},                                                    // 250
    {"brass lantern", nullptr},                                              // 251
    {"magic lamp", "lamp"},                                                  // 252
    {"tin whistle", "whistle"},                                              // 253
    {"magic whistle", "whistle"},                                            // 254
    {"wooden flute", "flute"},                                               // 255
    {"magic flute", "flute"},                                                // 256
    {"tooled horn", "horn"},                                                 // 257
    {"frost horn", "horn"},                                                  // 258
    {"fire horn", "horn"},                                                   // 259
    {"horn of plenty", "horn"},                                              // 260
    {"wooden harp", "harp"},                                                 // 261
    {"magic harp", "harp"},                                                  // 262
    {"bell", nullptr},                                                       // 263
    {"bugle", nullptr},                                                      // 264
    {"leather drum", "drum"},                                                // 265
    {"drum of earthquake", "drum"},                                          // 266
    {"land mine", nullptr},                                                  // 267
    {"beartrap", nullptr},                                                   // 268
    {"spoon", nullptr},                                                      // 269
    {"pick-axe", nullptr},                                                   // 270
    {"fishing pole", nullptr},                                               // 271
    {"grappling hook", "iron hook"},                                         // 272
    {"unicorn horn", nullptr},                                               // 273
    {"torch", nullptr},                                                      // 274
    {"green lightsaber", "lightsaber"},                                      // 275
    {"blue lightsaber", "lightsaber"},                                       // 276
    {"red lightsaber", "lightsaber"},                                        // 277
    {"red double lightsaber", "double lightsaber"},                          // 278
    {"expensive camera", nullptr},                                           // 279
    {"mirror", "looking glass"},                                             // 280
    {"crystal ball", "glass orb"},                                           // 281
    {"lenses", nullptr},                                                     // 282
    {"blindfold", nullptr},                                                  // 283
    {"towel", nullptr},                                                      // 284
    {"saddle", nullptr},                                                     // 285
    {"leash", nullptr},                                                      // 286
    {"stethoscope", nullptr},                                                // 287
    {"tinning kit", nullptr},                                                // 288
    {"medical kit", "leather bag"},                                          // 289
    {"tin opener", nullptr},                                                 // 290
    {"can of grease", nullptr},                                              // 291
    {"figurine", nullptr},                                                   // 292
    {"magic marker", nullptr},                                               // 293
    {"bandage", nullptr},                                                    // 294
    {"phial", nullptr},                                                      // 295
    {"Candelabrum of Invocation", "candelabrum"},                            // 296
    {"Bell of Opening", "silver bell"},                                      // 297
    {"tripe ration", nullptr},                                               // 298
    {"corpse", nullptr},                                                     // 299
    {"egg", nullptr},                                                        // 300
    {"meatball", nullptr},                                                   // 301
    {"meat stick", nullptr},                                                 // 302
    {"huge chunk of meat", nullptr},                                         // 303
    {"meat ring", nullptr},                                                  // 304
    {"eyeball", nullptr},                                                    // 305
    {"severed hand", nullptr},                                               // 306
    {"kelp frond", nullptr},                                                 // 307
    {"eucalyptus leaf", nullptr},                                            // 308
    {"clove of garlic", nullptr},                                            // 309
    {"sprig of wolfsbane", nullptr},                                         // 310
    {"apple", nullptr},                                                      // 311
    {"carrot", nullptr},                                                     // 312
    {"pear", nullptr},                                                       // 313
    {"asian pear", nullptr},                                                 // 314
    {"banana", nullptr},                                                     // 315
    {"orange", nullptr},                                                     // 316
    {"mushroom", nullptr},                                                   // 317
    {"melon", nullptr},                                                      // 318
    {"slime mold", nullptr},                                                 // 319
    {"lump of royal jelly", nullptr},                                        // 320
    {"cream pie", nullptr},                                                  // 321
    {"sandwich", nullptr},                                                   // 322
    {"candy bar", nullptr},                                                  // 323
    {"fortune cookie", nullptr},                                             // 324
    {"pancake", nullptr},                                                    // 325
    {"tortilla", nullptr},                                                   // 326
    {"cheese", nullptr},                                                     // 327
    {"pill", nullptr},                                                       // 328
    {"holy wafer", nullptr},                                                 // 329
    {"lembas wafer", nullptr},                                               // 330
    {"cram ration", nullptr},                                                // 331
    {"food ration", nullptr},                                                // 332
    {"K-ration", nullptr},                                                   // 333
    {"C-ration", nullptr},                                                   // 334
    {"tin", nullptr},                                                        // 335
    {"booze", "brown"},                                                      // 336
    {"fruit juice", "dark"},                                                 // 337
    {"see invisible", "magenta"},                                            // 338
    {"sickness", "fizzy"},                                                   // 339
    {"sleeping", "effervescent"},                                            // 340
    {"clairvoyance", "luminescent"},                                         // 341
    {"confusion", "orange"},                                                 // 342
    {"hallucination", "sky blue"},                                           // 343
    {"healing", "purple-red"},                                               // 344
    {"extra healing", "puce"},                                               // 345
    {"restore ability", "pink"},                                             // 346
    {"blindness", "yellow"},                                                 // 347
    {"ESP", "muddy"},                                                        // 348
    {"gain energy", "cloudy"},                                               // 349
    {"invisibility", "brilliant blue"},                                      // 350
    {"monster detection", "bubbly"},                                         // 351
    {"object detection", "smoky"},                                           // 352
    {"enlightenment", "swirly"},                                             // 353
    {"full healing", "black"},                                               // 354
    {"levitation", "cyan"},                                                  // 355
    {"polymorph", "golden"},                                                 // 356
    {"speed", "dark green"},                                                 // 357
    {"acid", "white"},                                                       // 358
    {"oil", "murky"},                                                        // 359
    {"gain ability", "ruby"},                                                // 360
    {"gain level", "milky"},                                                 // 361
    {"invulnerability", "icy"},                                              // 362
    {"paralysis", "emerald"},                                                // 363
    {"water", "clear"},                                                      // 364
    {"blood", "blood-red"},                                                  // 365
    {"vampire blood", "blood-red"},                                          // 366
    {"amnesia", "sparkling"},                                                // 367
    {"create monster", "LEP GEX VEN ZEA"},                                   // 368
    {"taming", "PRIRUTSENIE"},                                               // 369
    {"light", "VERR YED HORRE"},                                             // 370
    {"food detection", "YUM YUM"},                                           // 371
    {"gold detection", "THARR"},                                             // 372
    {"identify", "KERNOD WEL"},                                              // 373
    {"magic mapping", "ELAM EBOW"},                                          // 374
    {"confuse monster", "NR 9"},                                             // 375
    {"scare monster", "XIXAXA XOXAXA XUXAXA"},                               // 376
    {"enchant weapon", "DAIYEN FOOELS"},                                     // 377
    {"enchant armor", "ZELGO MER"},                                          // 378
    {"remove curse", "PRATYAVAYAH"},                                         // 379
    {"teleportation", "VENZAR BORGAVVE"},                                    // 380
    {"fire", "ANDOVA BEGARIN"},                                              // 381
    {"earth", "KIRJE"},                                                      // 382
    {"destroy armor", "JUYED AWK YACC"},                                     // 383
    {"amnesia", "DUAM XNAHT"},                                               // 384
    {"charging", "KELMEM MUCHE"},                                            // 385
    {"genocide", "ELBIB YLOH"},                                              // 386
    {"punishment", "VE FORBRYDERNE"},                                        // 387
    {"stinking cloud", "VELOX NEB"},                                         // 388
    {nullptr, "FOOBIE BLETCH"},                                              // 389
    {nullptr, "TEMOV"},                                                      // 390
    {nullptr, "GARVEN DEH"},                                                 // 391
    {nullptr, "READ ME"},                                                    // 392
    {"mail", "stamped"},                                                     // 393
    {"blank paper", "unlabeled"},                                            // 394
    {"force bolt", "red"},                                                   // 395
    {"create monster", "turquoise"},                                         // 396
    {"drain life", "velvet"},                                                // 397
    {"command undead", "dark"},                                              // 398
    {"summon undead", "black"},                                              // 399
    {"stone to flesh", "thick"},                                             // 400
    {"healing", "white"},                                                    // 401
    {"cure blindness", "yellow"},                                            // 402
    {"cure sickness", "indigo"},                                             // 403
    {"extra healing", "plaid"},                                              // 404
    {"restore ability", "light brown"},                                      // 405
    {"create familiar", "glittering"},                                       // 406
    {"light", "cloth"},                                                      // 407
    {"detect monsters", "leather"},                                          // 408
    {"detect food", "cyan"},                                                 // 409
    {"clairvoyance", "dark blue"},                                           // 410
    {"detect unseen", "violet"},                                             // 411
    {"identify", "bronze"},                                                  // 412
    {"detect treasure", "gray"},                                             // 413
    {"magic mapping", "dusty"},                                              // 414
    {"confuse monster", "orange"},                                           // 415
    {"slow monster", "light green"},                                         // 416
    {"cause fear", "light blue"},                                            // 417
    {"charm monster", "magenta"},                                            // 418
    {"enchant weapon", "dull"},                                              // 419
    {"enchant armor", "thin"},                                               // 420
    {"protection", "wide"},                                                  // 421
    {"resist poison", "big"},                                                // 422
    {"resist sleep", "fuzzy"},                                               // 423
    {"endure cold", "deep"},                                                 // 424
    {"endure heat", "spotted"},                                              // 425
    {"insulate", "long"},                                                    // 426
    {"remove curse", "wrinkled"},                                            // 427
    {"turn undead", "copper"},                                               // 428
    {"jumping", "torn"},                                                     // 429
    {"haste self", "purple"},                                                // 430
    {"enlighten", "faded"},                                                  // 431
    {"invisibility", "dark brown"},                                          // 432
    {"levitation", "tan"},                                                   // 433
    {"teleport away", "gold"},                                               // 434
    {"passwall", "ochre"},                                                   // 435
    {"polymorph", "silver"},                                                 // 436
    {"knock", "pink"},                                                       // 437
    {"flame sphere", "canvas"},                                              // 438
    {"freeze sphere", "hardcover"},                                          // 439
    {"wizard lock", "dark green"},                                           // 440
    {"dig", "parchment"},                                                    // 441
    {"cancellation", "shining"},                                             // 442
    {"magic missile", "vellum"},                                             // 443
    {"fireball", "ragged"},                                                  // 444
    {"cone of cold", "dog eared"},                                           // 445
    {"sleep", "mottled"},                                                    // 446
    {"finger of death", "stained"},                                          // 447
    {"lightning", "rainbow"},                                                // 448
    {"poison blast", "tattered"},                                            // 449
    {"acid stream", "colorful"},                                             // 450
    {nullptr, "tartan"},                                                     // 451
    {nullptr, "stylish"},                                                    // 452
    {nullptr, "psychedelic"},                                                // 453
    {nullptr, "spiral-bound"},                                               // 454
    {nullptr, "left-handed"},                                                // 455
    {nullptr, "stapled"},                                                    // 456
    {"blank paper", "plain"},                                                // 457
    {"Book of the Dead", "papyrus"},                                         // 458
    {"light", "glass"},                                                      // 459
    {"nothing", "oak"},                                                      // 460
    {"enlightenment", "crystal"},                                            // 461
    {"healing", "bamboo"},                                                   // 462
    {"locking", "aluminum"},                                                 // 463
    {"make invisible", "marble"},                                            // 464
    {"opening", "zinc"},                                                     // 465
    {"probing", "uranium"},                                                  // 466
    {"secret door detection", "balsa"},                                      // 467
    {"slow monster", "tin"},                                                 // 468
    {"speed monster", "brass"},                                              // 469
    {"striking", "ebony"},                                                   // 470
    {"undead turning", "copper"},                                            // 471
    {"draining", "ceramic"},                                                 // 472
    {"cancellation", "platinum"},                                            // 473
    {"create monster", "maple"},                                             // 474
    {"fear", "rusty"},                                                       // 475
    {"polymorph", "silver"},                                                 // 476
    {"teleportation", "iridium"},                                            // 477
    {"create horde", "black"},                                               // 478
    {"extra healing", "bronze"},                                             // 479
    {"wishing", "pine"},                                                     // 480
    {"digging", "iron"},                                                     // 481
    {"magic missile", "steel"},                                              // 482
    {"fire", "hexagonal"},                                                   // 483
    {"cold", "short"},                                                       // 484
    {"sleep", "runed"},                                                      // 485
    {"death", "long"},                                                       // 486
    {"lightning", "curved"},                                                 // 487
    {"fireball", "octagonal"},                                               // 488
    {nullptr, "forked"},                                                     // 489
    {nullptr, "spiked"},                                                     // 490
    {nullptr, "jeweled"},                                                    // 491
    {"gold piece", nullptr},                                                 // 492
    {"dilithium crystal", "white"},                                          // 493
    {"diamond", "white"},                                                    // 494
    {"ruby", "red"},                                                         // 495
    {"jacinth", "orange"},                                                   // 496
    {"sapphire", "blue"},                                                    // 497
    {"black opal", "black"},                                                 // 498
    {"emerald", "green"},                                                    // 499
    {"turquoise", "green"},                                                  // 500
    {"citrine", "yellow"},                                                   // 501
    {"aquamarine", "green"},                                                 // 502
    {"amber", "yellowish brown"},                                            // 503
    {"topaz", "yellowish brown"},                                            // 504
    {"jet", "black"},                                                        // 505
    {"opal", "white"},                                                       // 506
    {"chrysoberyl", "yellow"},                                               // 507
    {"garnet", "red"},                                                       // 508
    {"amethyst", "violet"},                                                  // 509
    {"jasper", "red"},                                                       // 510
    {"fluorite", "violet"},                                                  // 511
    {"obsidian", "black"},                                                   // 512
    {"agate", "orange"},                                                     // 513
    {"jade", "green"},                                                       // 514
    {"worthless piece of white glass", "white"},                             // 515
    {"worthless piece of blue glass", "blue"},                               // 516
    {"worthless piece of red glass", "red"},                                 // 517
    {"worthless piece of yellowish brown glass", "yellowish brown"},         // 518
    {"worthless piece of orange glass", "orange"},                           // 519
    {"worthless piece of yellow glass", "yellow"},                           // 520
    {"worthless piece of black glass", "black"},                             // 521
    {"worthless piece of green glass", "green"},                             // 522
    {"worthless piece of violet glass", "violet"},                           // 523
    {"luckstone", "gray"},                                                   // 524
    {"healthstone", "gray"},                                                 // 525
    {"loadstone", "gray"},                                                   // 526
    {"touchstone", "gray"},                                                  // 527
    {"whetstone", "gray"},                                                   // 528
    {"flint", "gray"},                                                       // 529
    {"rock", nullptr},                                                       // 530
    {"boulder", nullptr},                                                    // 531
    {"statue", nullptr},                                                     // 532
    {"heavy iron ball", nullptr},                                            // 533
    {"iron chain", nullptr},                                                 // 534
    {"blinding venom", "splash of venom"},                                   // 535
    {"acid venom", "splash of venom"},                                       // 536
    {nullptr, nullptr},                                                      // end of the table
};

namespace {
// A plain array cannot be used to initialise a std::array, nor be returned from a function, so
// this copies the rows one by one into a type that can. The only use is the definition of objects
// below, where constinit demands that the whole call be worked out while compiling. Anything added
// here that cannot run at compile time would make that definition fail to build.
constexpr std::array<object_kind, NUM_OBJECTS + 1> shipped_table() {
    // The braces give all entries a value at once, so no record is ever read or returned in an
    // unset state. The loop then replaces each of them, and the first values do not last.
    std::array<object_kind, NUM_OBJECTS + 1> t{};
    // The limit is inclusive on purpose: the array has NUM_OBJECTS + 1 entries, and index
    // NUM_OBJECTS is the last of them, the empty one that marks the end. An index outside the
    // array would be reported as a compile error, because the loop runs during constant
    // evaluation.
    for (int i = 0; i <= NUM_OBJECTS; i++) {
        // The whole record is copied, with the packed flags and both indices, so entry 2 of the
        // live table begins as the same dagger that shipped_objects holds. From then on the two
        // are separate: a change to objects, such as a new descr_index or probability, does not
        // reach the shipped row.
        t[i] = shipped_objects[i];
    }
    // The returned array becomes the first content of objects. There constinit fixes only how it
    // is initialised and does not make it constant, so a game may still write to it. Because the
    // values are in place before any code runs, another file's static initialiser can read objects
    // without depending on the order in which files are initialised.
    return t;
}
} // namespace

// The live table starts as shipped, so that it is whole before a game sets it up; it is laid
// out so in the program's data, which costs a start nothing until a page of it is written.
constinit std::array<object_kind, NUM_OBJECTS + 1> objects = shipped_table();

// The index is the material number itself, so the value must first be moved back out of the flags
// word, by KF_MAT_SHIFT, and cleared of other bits. The order has to match the MAT_ constants,
// with none at 0 and mineral last. There is no end entry and no null among the strings: even a
// kind without a material, such as the strange object, gets a word. The text is Japanese, so its
// length in bytes is not its number of characters.
const char *const materialnm[MAT_MINERAL + 1] = {
    "謎の物質",     // none
    "液体",         // liquid
    "蝋",           // wax
    "植物",         // veggy
    "肉",           // flesh
    "紙",           // paper
    "布",           // cloth
    "革",           // leather
    "木",           // wood
    "骨",           // bone
    "竜の皮",       // dragon hide
    "鉄",           // iron
    "金属",         // metal
    "銅",           // copper
    "銀",           // silver
    "金",           // gold
    "プラチナ",     // platinum
    "ミスリル",     // mithril
    "プラスチック", // plastic
    "ガラス",       // glass
    "宝石",         // gemstone
    "鉱物"          // mineral
};
