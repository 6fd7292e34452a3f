// Questions about species and monsters: attacks, resistances, bodies, gender, names, growth.
#include "monsters/mondata.h"

#include <cctype>
#include <cstring>
#include <string>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/worn.h"
#include "monsters/wizard.h"
#include "persist/end.h"
#include "society/shk.h"
#include "terrain/trap.h"

// Answers questions about species, the rows of mons, and about single monsters: what their attacks
// do, what they resist, how their bodies fit armour or bars, what they are called and what they
// grow into. Most answers are worked out afresh from species flags, the attack list, carried
// objects and the hero's globals. The hero is passed as &youmonst, and helpers then switch to his
// own pack and weapon. The state written directly here is mvitals, through the two counters, and a
// monster's form, species number and intrinsics, through set_mon_data. Name lookup normalises the
// typed text, then tries aliases, species names and finally role titles.
vitals_row mvitals[NUM_SPECIES];

// The count saturates: a species at 255 stays at 255, so a reader must take 255 as "255 or more".
// An index outside the table, such as the -1 monsndx gives for upermonst, is ignored.
void vitals_count_birth(int mndx) {
    if (mndx >= 0 && mndx < NUM_SPECIES && mvitals[mndx].born < 255) {
        mvitals[mndx].born++;
    }
}

void vitals_count_death(int mndx) {
    if (mndx >= 0 && mndx < NUM_SPECIES && mvitals[mndx].died < 255) {
        mvitals[mndx].died++;
    }
}

// clang-format off
const growth_pair grownups[NUM_GROWNUPS + 1] = {
    {PM_LITTLE_DOG, PM_DOG}, {PM_DOG, PM_LARGE_DOG},
    {PM_HELL_HOUND_PUP, PM_HELL_HOUND},
    {PM_KITTEN, PM_HOUSECAT}, {PM_HOUSECAT, PM_LARGE_CAT},
    {PM_KOBOLD, PM_LARGE_KOBOLD}, {PM_LARGE_KOBOLD, PM_KOBOLD_LORD},
    {PM_GNOME, PM_GNOME_LORD}, {PM_GNOME_LORD, PM_GNOME_WARRIOR},
    {PM_DWARF, PM_DWARF_LORD}, {PM_DWARF_LORD, PM_DWARF_KING},
    {PM_MIND_FLAYER, PM_MASTER_MIND_FLAYER},
    {PM_ORC, PM_ORC_CAPTAIN}, {PM_HILL_ORC, PM_ORC_CAPTAIN},
    {PM_MORDOR_ORC, PM_ORC_CAPTAIN}, {PM_URUK_HAI, PM_ORC_CAPTAIN},
    {PM_SEWER_RAT, PM_GIANT_RAT},
    {PM_CAVE_SPIDER, PM_GIANT_SPIDER},
    {PM_OGRE, PM_OGRE_LORD}, {PM_OGRE_LORD, PM_OGRE_KING},
    {PM_ELF, PM_ELF_LORD}, {PM_WOODLAND_ELF, PM_ELF_LORD},
    {PM_GREEN_ELF, PM_ELF_LORD}, {PM_GREY_ELF, PM_ELF_LORD},
    {PM_ELF_LORD, PM_ELVENKING},
    {PM_LICH, PM_DEMILICH}, {PM_DEMILICH, PM_MASTER_LICH},
    {PM_MASTER_LICH, PM_ARCH_LICH},
    {PM_VAMPIRE, PM_VAMPIRE_LORD}, {PM_VAMPIRE_LORD, PM_VAMPIRE_MAGE},
    {PM_BAT, PM_GIANT_BAT},
    {PM_CHICKATRICE, PM_COCKATRICE},
    {PM_BABY_GRAY_DRAGON, PM_GRAY_DRAGON},
    {PM_BABY_RED_DRAGON, PM_RED_DRAGON},
    {PM_BABY_SILVER_DRAGON, PM_SILVER_DRAGON},
    {PM_BABY_DEEP_DRAGON, PM_DEEP_DRAGON},
    {PM_BABY_SHIMMERING_DRAGON, PM_SHIMMERING_DRAGON},
    {PM_BABY_WHITE_DRAGON, PM_WHITE_DRAGON},
    {PM_BABY_ORANGE_DRAGON, PM_ORANGE_DRAGON},
    {PM_BABY_BLACK_DRAGON, PM_BLACK_DRAGON},
    {PM_BABY_BLUE_DRAGON, PM_BLUE_DRAGON},
    {PM_BABY_GREEN_DRAGON, PM_GREEN_DRAGON},
    {PM_BABY_YELLOW_DRAGON, PM_YELLOW_DRAGON},
    {PM_RED_NAGA_HATCHLING, PM_RED_NAGA},
    {PM_BLACK_NAGA_HATCHLING, PM_BLACK_NAGA},
    {PM_GOLDEN_NAGA_HATCHLING, PM_GOLDEN_NAGA},
    {PM_GUARDIAN_NAGA_HATCHLING, PM_GUARDIAN_NAGA},
    {PM_SMALL_MIMIC, PM_LARGE_MIMIC}, {PM_LARGE_MIMIC, PM_GIANT_MIMIC},
    {PM_BABY_LONG_WORM, PM_LONG_WORM},
    {PM_BABY_PURPLE_WORM, PM_PURPLE_WORM},
    {PM_BABY_CROCODILE, PM_CROCODILE},
    {PM_SOLDIER, PM_SERGEANT}, {PM_SERGEANT, PM_LIEUTENANT},
    {PM_LIEUTENANT, PM_CAPTAIN},
    {PM_WATCHMAN, PM_WATCH_CAPTAIN},
    {PM_ALIGNED_PRIEST, PM_HIGH_PRIEST},
    {PM_STUDENT, PM_ARCHEOLOGIST},
    {PM_ATTENDANT, PM_HEALER},
    {PM_PAGE, PM_KNIGHT},
    {PM_ACOLYTE, PM_PRIEST},
    {PM_APPRENTICE, PM_WIZARD},
    {PM_MANES, PM_LEMURE},
    {PM_KEYSTONE_KOP, PM_KOP_SERGEANT}, {PM_KOP_SERGEANT, PM_KOP_LIEUTENANT},
    {PM_KOP_LIEUTENANT, PM_KOP_KAPTAIN},
    {PM_PILE_OF_KILLER_COINS, PM_LARGE_PILE_OF_KILLER_COINS},
    {PM_LARGE_PILE_OF_KILLER_COINS, PM_HUGE_PILE_OF_KILLER_COINS},
    {PM_DINGO_PUPPY, PM_DINGO}, {PM_DINGO, PM_LARGE_DINGO},
    {PM_PONY, PM_HORSE}, {PM_HORSE, PM_WARHORSE},
    {PM_LARVA, PM_MAGGOT}, {PM_MAGGOT, PM_DUNG_WORM},
    {PM_WINTER_WOLF_CUB, PM_WINTER_WOLF},
    {PM_GIANT_TICK, PM_GIANT_FLEA}, {PM_GIANT_FLEA, PM_GIANT_LOUSE},
    {PM_DEEP_ONE, PM_DEEPER_ONE}, {PM_DEEPER_ONE, PM_DEEPEST_ONE},
    {PM_LAMB, PM_SHEEP},
    {PM_SHOGGOTH, PM_GIANT_SHOGGOTH},
    {PM_GNOLL, PM_GNOLL_WARRIOR}, {PM_GNOLL_WARRIOR, PM_GNOLL_CHIEFTAIN},
    {PM_MIGO_DRONE, PM_MIGO_WARRIOR},
    {-1, -1},
};
// clang-format on

namespace {

struct name_alias {
    const char *text;
    int mndx;
};

// Must equal the number of rows. A larger value would leave rows with a null text, which the
// lookup in name_to_mon would dereference.
constexpr int NUM_ALIASES = 30;
// Spellings and irregular plurals that the species table cannot match by itself. name_to_mon
// compares these after its own plural rewriting, so a row must hold the rewritten form: "master of
// thieves" has become "master of thief" by then.
const name_alias aliases[NUM_ALIASES] = {
    {"grey dragon", PM_GRAY_DRAGON},
    {"baby grey dragon", PM_BABY_GRAY_DRAGON},
    {"grey unicorn", PM_GRAY_UNICORN},
    {"grey ooze", PM_GRAY_OOZE},
    {"gray-elf", PM_GREY_ELF},
    {"mindflayer", PM_MIND_FLAYER},
    {"master mindflayer", PM_MASTER_MIND_FLAYER},
    {"ki rin", PM_KI_RIN},
    {"uruk hai", PM_URUK_HAI},
    {"orc captain", PM_ORC_CAPTAIN},
    {"woodland elf", PM_WOODLAND_ELF},
    {"green elf", PM_GREEN_ELF},
    {"grey elf", PM_GREY_ELF},
    {"gray elf", PM_GREY_ELF},
    {"elf lord", PM_ELF_LORD},
    {"olog hai", PM_OLOG_HAI},
    {"arch lich", PM_ARCH_LICH},
    {"incubi", PM_INCUBUS},
    {"succubi", PM_SUCCUBUS},
    {"violet fungi", PM_VIOLET_FUNGUS},
    {"homunculi", PM_HOMUNCULUS},
    {"baluchitheria", PM_BALUCHITHERIUM},
    {"lurkers above", PM_LURKER_ABOVE},
    {"cavemen", PM_CAVEMAN},
    {"cavewomen", PM_CAVEWOMAN},
    {"djinn", PM_DJINNI},
    {"mumakil", PM_MUMAK},
    {"erinyes", PM_ERINYS},
    {"giant lice", PM_GIANT_LOUSE},
    {"master of thief", PM_MASTER_OF_THIEVES},
};

// Movement words: verb stem, te-form, staggering stem, staggering past.
struct move_words {
    const char *stem, *te, *stagger_stem, *stagger_past;
};
const move_words levitate_words = {"浮かび", "浮いて", "ぐらつき", "ぐらついた"};
const move_words flys_words = {"飛び", "飛んで", "ふらつき", "ふらついた"};
const move_words flyl_words = {"飛び", "飛んで", "よろめき", "よろめいた"};
const move_words slither_words = {"滑り", "滑って", "のたうち", "のたうった"};
const move_words ooze_words = {"にじみ", "這って", "震え", "震えた"};
const move_words immobile_words = {"くねり", "くねって", "のたうち", "のたうった"};
const move_words crawl_words = {"這いずり", "這いずって", "たじろぎ", "たじろいだ"};

bool is_golem(const species *ptr) {
    return ptr->mlet == S_GOLEM;
}

// True when text begins with prefix, ignoring case. A text shorter than the prefix fails at its
// terminator, so nothing is read past its end; an empty prefix matches everything. The casts
// matter because tolower is undefined for negative char values.
bool prefix_nocase(const char *text, const char *prefix) {
    for (; *prefix; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) !=
            std::tolower(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

// The objects a monster (or, for the hero's own record, the hero) carries.
object *first_carried(monster *mon) {
    // The hero's pack hangs on the global invent, so it has to be picked here instead of the
    // inventory field.
    return mon == &youmonst ? invent : mon->inventory;
}

object *wielded_by(monster *mon) {
    return mon == &youmonst ? uwep : mon->wielded;
}

// A worn (or wielded) object whose kind gives the property, or a carried artifact that
// protects against the damage kind.
bool carries_defence(monster *mon, int adtyp, int property) {
    for (object *o = first_carried(mon); o; o = o->next) {
        // The two halves have different conditions: a property counts only while the object is
        // worn or wielded, whereas protects is asked of every object in the pack, worn or not.
        if ((o->worn_mask && objects[o->kind].property == property) || protects(adtyp, o)) {
            return true;
        }
    }
    return false;
}

// The order of the tests decides for species with several traits: one that both flies and slithers
// gets the flying words. Null means ordinary walking, and callers then keep their default word.
const move_words *move_table(const species *ptr) {
    if (ptr->mlet == S_EYE) {
        return &levitate_words;
    }
    if (ptr->flags1 & BODY_FLIES) {
        return ptr->msize < SIZE_MEDIUM ? &flys_words : &flyl_words;
    }
    if (ptr->flags1 & BODY_SLITHERS) {
        return &slither_words;
    }
    if (ptr->flags1 & BODY_AMORPHOUS) {
        return &ooze_words;
    }
    if (ptr->mmove == 0) {
        return &immobile_words;
    }
    // Both bits are required; a species without hands but with limbs still walks.
    if ((ptr->flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) == (BODY_NO_HANDS | BODY_NO_LIMBS)) {
        return &crawl_words;
    }
    return nullptr;
}

bool visor_protects(monster *mdef) {
    object *helm = which_armor(mdef, WORN_HELMET);
    // Goes by the appearance of the helmet's kind, not by a fixed kind, so whichever helmet has
    // this appearance protects. No helmet, or a kind without an appearance, gives false.
    const char *desc = helm ? obj_appearance(helm->kind) : nullptr;
    return desc && std::strcmp(desc, "visored helmet") == 0;
}

} // namespace

// ---- attacks ---------------------------------------------------------------------------------

void set_mon_data(monster *mon, species *ptr, int flag) {
    // Flag selects what happens to the intrinsics: -1 leaves them alone, 0 replaces them with
    // those of the new species, and any other value adds the new ones to the old.
    mon->form = ptr;
    // what is shown, named and counted of a monster is its present form's
    if (ptr >= &mons[0] && ptr < &mons[NUM_SPECIES]) {
        // A form outside the table has no index, so the previous number stays in place for it.
        mon->species_number = static_cast<int16_t>(ptr - &mons[0]);
    }
    if (flag == -1) {
        return;
    }
    if (flag == 0) {
        mon->intrinsics = ptr->mresists & RESIST_INTRINSIC_MASK;
    } else {
        mon->intrinsics |= ptr->mresists & RESIST_INTRINSIC_MASK;
    }
}

// Returns the first matching slot, with a dtyp of -1 matching any damage. The result points into
// the species' own attack list, so it is borrowed and must not be freed.
const attack_entry *attacktype_fordmg(const species *ptr, int atyp, int dtyp) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind == atyp && (dtyp == -1 || a.damage == dtyp)) {
            return &a;
        }
    }
    return nullptr;
}

bool attacktype(const species *ptr, int atyp) {
    return attacktype_fordmg(ptr, atyp, -1);
}

// The mirror of attacktype_fordmg, with the arguments in the other order: damage first, then
// attack kind, where -1 matches any kind. Both are plain ints, so the compiler will not notice a
// swap.
const attack_entry *dmgtype_fromattack(const species *ptr, int dtyp, int atyp) {
    for (const attack_entry &a : ptr->mattk) {
        if (a.damage == dtyp && (atyp == -1 || a.kind == atyp)) {
            return &a;
        }
    }
    return nullptr;
}

bool dmgtype(const species *ptr, int dtyp) {
    return dmgtype_fromattack(ptr, dtyp, -1);
}

bool ranged_attk(const species *ptr) {
    constexpr std::uint32_t ranged_kinds =
        (1u << ATTACK_SPIT) | (1u << ATTACK_BREATH) | (1u << ATTACK_GAZE);
    // Pins the numbering of the attack kinds: the mask is bits 10, 12 and 15, or 0x400 + 0x1000 +
    // 0x8000 = 0x9400. Renumbering one of the three stops the build here.
    static_assert(ranged_kinds == 0x9400, "spit, breath and gaze");
    for (const attack_entry &a : ptr->mattk) {
        if (a.kind == ATTACK_WEAPON || a.kind == ATTACK_SPELLCASTING) {
            return true;
        }
        // The bound comes first because shifting a 32-bit value by 32 or more is undefined.
        if (a.kind < 32 && (ranged_kinds & (1u << a.kind))) {
            return true;
        }
    }
    return false;
}

bool sticks(const species *ptr) {
    return dmgtype(ptr, DAMAGE_STICKING) || dmgtype(ptr, DAMAGE_WRAP) ||
           attacktype(ptr, ATTACK_HUG);
}

// An upper bound on what magr can suffer from touching mdef. The first slot of kind ATTACK_NONE or
// ATTACK_EXPLODE_DEATH settles the answer; later slots are not looked at. Damage kinds without a
// case count as 0.
int max_passive_dmg(monster *mdef, monster *magr) {
    for (const attack_entry &a : mdef->form->mattk) {
        if (a.kind != ATTACK_NONE && a.kind != ATTACK_EXPLODE_DEATH) {
            continue;
        }
        std::uint32_t resisted = 0;
        switch (a.damage) {
        case DAMAGE_PHYSICAL:
            break;
        case DAMAGE_FIRE:
            resisted = RESIST_FIRE;
            break;
        case DAMAGE_COLD:
            resisted = RESIST_COLD;
            break;
        case DAMAGE_SHOCK:
            resisted = RESIST_SHOCK;
            break;
        case DAMAGE_ACID:
            resisted = RESIST_ACID;
            break;
        default:
            return 0;
        }
        // Only the attacker's intrinsics are consulted, so resistance from worn items does not
        // lower the estimate. Physical damage leaves resisted at 0 and skips this test.
        if (resisted && (magr->intrinsics & resisted)) {
            return 0;
        }
        // A slot with no dice rolls one per level plus one. At level 3 with 6 sides that is 4
        // dice, so the maximum is 4 * 6 = 24.
        int dice = a.dice ? a.dice : mdef->form->mlevel + 1;
        return dice * a.sides;
    }
    return 0;
}

// ---- resistances and senses ----------------------------------------------------------------

bool poly_when_stoned(const species *ptr) {
    return is_golem(ptr) && ptr != &mons[PM_STONE_GOLEM] &&
           !(mvitals[PM_STONE_GOLEM].mvflags & VITALS_GENOCIDED);
}

bool has_blood(const species *ptr) {
    if (ptr->mlet == S_JELLY || ptr->mlet == S_BLOB || ptr->mlet == S_FUNGUS ||
        ptr->mlet == S_VORTEX || ptr->mlet == S_LIGHT) {
        return false;
    }
    // The stalker is the exception in its class, as are the black pudding and the killer tripe
    // ration in theirs below.
    if (ptr->mlet == S_ELEMENTAL && ptr != &mons[PM_STALKER]) {
        return false;
    }
    if (ptr->mlet == S_GOLEM || ptr->mlet == S_GHOST) {
        return false;
    }
    if (ptr->mlet == S_PUDDING && ptr != &mons[PM_BLACK_PUDDING]) {
        return false;
    }
    if (ptr->mlet == S_FOOD && ptr != &mons[PM_KILLER_TRIPE_RATION]) {
        return false;
    }
    return true;
}

bool resists_drli(monster *mon) {
    const species *ptr = mon->form;
    if ((ptr->flags2 & (NATURE_UNDEAD | NATURE_DEMON | NATURE_LYCANTHROPE)) ||
        ptr == &mons[PM_DEATH] || is_golem(ptr) || (mon->intrinsics & RESIST_LEVEL_DRAIN)) {
        return true;
    }
    object *wep = wielded_by(mon);
    // Only the wielded object is asked here; unlike resists_magm, the rest of the pack is not
    // searched.
    return wep && defends(DAMAGE_LEVEL_DRAIN, wep);
}

bool resists_magm(monster *mon) {
    const species *ptr = mon->form;
    if (dmgtype(ptr, DAMAGE_MAGIC_MISSILE) || dmgtype(ptr, DAMAGE_RANDOM_BREATH) ||
        ptr == &mons[PM_BABY_GRAY_DRAGON]) {
        return true;
    }
    object *wep = wielded_by(mon);
    if (wep && defends(DAMAGE_MAGIC_MISSILE, wep)) {
        return true;
    }
    // Reached when neither species nor weapon helps: a worn source of antimagic or a protecting
    // artifact anywhere in the pack is enough.
    return carries_defence(mon, DAMAGE_MAGIC_MISSILE, prop::antimagic);
}

// True also when a flash would make no difference because the target already cannot see: a blind
// or unconscious hero, or a monster that is blinded, eyeless or asleep. It does not mean a lasting
// immunity.
bool resists_blnd(monster *mon) {
    const species *ptr = mon->form;
    if (mon == &youmonst) {
        if (hero_blind() || unconscious()) {
            return true;
        }
    } else if (!mon->can_see || mon->blind_timer || (ptr->flags1 & BODY_NO_EYES) || mon->asleep) {
        return true;
    }
    // A species that itself blinds by exploding or gazing is immune to being blinded.
    if (dmgtype_fromattack(ptr, DAMAGE_BLINDING, ATTACK_EXPLODE) ||
        dmgtype_fromattack(ptr, DAMAGE_BLINDING, ATTACK_GAZE)) {
        return true;
    }
    object *wep = wielded_by(mon);
    if (wep && defends(DAMAGE_BLINDING, wep)) {
        return true;
    }
    // The property looked for is blindness itself: a worn item that blinds its wearer also keeps
    // the flash out.
    return carries_defence(mon, DAMAGE_BLINDING, prop::blinded);
}

// Each attack kind has its own obstacles; a case that returns has settled the matter, and one that
// breaks goes on to the visor test at the end. obj matters only for weapon, spit and ATTACK_NONE,
// where null gives false.
bool can_blnd(monster *magr, monster *mdef, int aatyp, const object *obj) {
    bool is_you = mdef == &youmonst;
    if (mdef->form->flags1 & BODY_NO_EYES) {
        return false;
    }
    bool check_visor = false;
    switch (aatyp) {
    case ATTACK_EXPLODE:
    case ATTACK_EXPLODE_DEATH:
    case ATTACK_GAZE:
    case ATTACK_SPELLCASTING:
    case ATTACK_BREATH:
        if (magr->cancelled) {
            return false;
        }
        return !resists_blnd(mdef);
    case ATTACK_WEAPON:
    case ATTACK_SPIT:
    case ATTACK_NONE:
        if (obj && obj->kind == CREAM_PIE) {
            // Lenses do not keep a pie out of the eyes, while another blindfolding item does. The
            // visor is not checked for a pie either.
            if (is_you && hero_blindfolded() && !hero_wears_lenses()) {
                return false;
            }
        } else if (obj && obj->kind == BLINDING_VENOM) {
            // Venom is stricter than the pie: any eye covering stops it, lenses included if
            // hero_eyes_covered counts them, and so does cream already on the face.
            if (is_you && (hero_eyes_covered() || u.creamed)) {
                return false;
            }
            check_visor = true;
        } else if (obj && obj->kind == POT_BLINDNESS) {
            // Returns at once, so neither being swallowed nor a visor has a say for this potion.
            return true;
        } else {
            return false;
        }
        // From inside an engulfer the hero's pies and venom do not reach the eyes of a target.
        if (magr == &youmonst && u_swallowed()) {
            return false;
        }
        break;
    case ATTACK_ENGULF:
        if (is_you && (hero_blindfolded() || unconscious() || u.creamed)) {
            return false;
        }
        // A sleeping monster is not blinded by being engulfed; for the hero the matching test is
        // unconscious() above.
        if (!is_you && mdef->asleep) {
            return false;
        }
        break;
    case ATTACK_CLAW:
        if (is_you && hero_eyes_covered()) {
            return false;
        }
        if (magr == &youmonst && u_swallowed()) {
            return false;
        }
        check_visor = true;
        break;
    case ATTACK_TOUCH:
    case ATTACK_STING:
        if (magr->cancelled) {
            return false;
        }
        break;
    default:
        break;
    }
    return !(check_visor && visor_protects(mdef));
}

bool can_track(const species *ptr) {
    // This looks at the hero's weapon whatever species is passed, so the result is not a property
    // of ptr alone.
    if (uwep && uwep->artifact == ART_EXCALIBUR) {
        return true;
    }
    return !(ptr->flags1 & BODY_NO_EYES);
}

// ---- bodies --------------------------------------------------------------------------------

bool passes_bars(const species *ptr) {
    return (ptr->flags1 & (BODY_PASSES_WALLS | BODY_AMORPHOUS)) || ptr->mlet == S_VORTEX ||
           ptr == &mons[PM_AIR_ELEMENTAL] || ptr->msize == SIZE_TINY ||
           ((ptr->flags1 & BODY_SLITHERS) && ptr->msize <= SIZE_MEDIUM);
}

bool sliparm(const species *ptr) {
    return ptr->mlet == S_VORTEX || ptr == &mons[PM_AIR_ELEMENTAL] || ptr->msize < SIZE_MEDIUM ||
           ptr->mlet == S_GHOST;
}

// Slipping out is tested first, so a huge vortex slips out of its armour and does not burst it. A
// medium humanoid gets false from both functions, apart from the two species named at the end.
bool breakarm(const species *ptr) {
    if (sliparm(ptr)) {
        return false;
    }
    return ptr->msize > SIZE_MEDIUM ||
           (ptr->msize == SIZE_MEDIUM && !(ptr->flags1 & BODY_HUMANOID)) ||
           ptr == &mons[PM_MARILITH] || ptr == &mons[PM_WINGED_GARGOYLE];
}

int num_horns(const species *ptr) {
    switch (monsndx(ptr)) {
    case PM_LAMB:
    case PM_SHEEP:
    case PM_GOAT:
    case PM_COW:
    case PM_BULL:
    case PM_MINOTAUR:
    case PM_HORNED_DEVIL:
    case PM_BALROG:
    case PM_ASMODEUS:
        return 2;
    case PM_WHITE_UNICORN:
    case PM_GRAY_UNICORN:
    case PM_BLACK_UNICORN:
    case PM_KI_RIN:
        return 1;
    default:
        return 0;
    }
}

// ---- identity ------------------------------------------------------------------------------

const species *form_of(const monster *mon) {
    return mon == &youmonst ? hero_form() : mon->form;
}

// The result may be -1, so check it before using it as an index. upermonst must be tested before
// the range, since it lies outside mons and would otherwise end in the panic.
int monsndx(const species *ptr) {
    if (ptr == &upermonst) {
        return -1;
    }
    if (ptr < &mons[0] || ptr >= &mons[NUM_SPECIES]) {
        panic("monsndx - could not index monster (%d)",
              static_cast<int>(reinterpret_cast<std::intptr_t>(ptr) & 0x7fffffff));
    }
    return static_cast<int>(ptr - &mons[0]);
}

int typed_species(const char *typed) {
    // A null translation means the text was not recognised, and it is then looked up as typed.
    const char *english = etrns_mon(typed);
    return name_to_mon(english ? english : typed);
}

// Finds the species a text begins with; words after the name are allowed, as in "gray unicorn
// horn". Null input and an unknown name both give -1, the latter unless title_to_mon recognises a
// role title.
int name_to_mon(const char *in_str) {
    if (!in_str) {
        return -1;
    }
    std::string str(in_str);
    // At most one article is removed, and only in lower case, though the name comparisons below
    // ignore case.
    if (str.compare(0, 2, "a ") == 0) {
        str.erase(0, 2);
    } else if (str.compare(0, 3, "an ") == 0) {
        str.erase(0, 3);
    }

    // "vortices" is 8 letters long, hence the bound. It is sought anywhere in the text, and
    // whatever follows it is dropped: "fire vortices here" becomes "fire vortex".
    std::size_t vort = std::string::npos;
    for (std::size_t i = 0; i + 8 <= str.size(); ++i) {
        if (prefix_nocase(str.c_str() + i, "vortices")) {
            vort = i;
            break;
        }
    }
    if (vort != std::string::npos) {
        str.replace(vort, std::string::npos, "vortex");
    } else if (str.size() > 3) {
        // "jellies" becomes "jelly" and "elves" becomes "elf". Zombies are left out because
        // "zomby" would match nothing, while the plain trailing "s" is accepted by the loop
        // further down.
        if (ends_with(str.c_str(), "ies") &&
            !(str.size() > 6 && ends_with(str.c_str(), "zombies"))) {
            str.replace(str.size() - 3, 3, "y");
        } else if (ends_with(str.c_str(), "ves")) {
            str.replace(str.size() - 3, 3, "f");
        }
    }

    // The first alias that begins the text wins, and trailing words are ignored. The longer-name
    // rule of the species loop does not apply, so an alias that is a prefix of another must come
    // after it.
    for (const name_alias &al : aliases) {
        if (prefix_nocase(str.c_str(), al.text)) {
            return al.mndx;
        }
    }

    int mntmp = -1;
    std::size_t len = 0, slen = str.size();
    for (int i = 0; i < NUM_SPECIES; ++i) {
        const char *name = mons[i].mname;
        std::size_t m_i_len = std::strlen(name);
        // Names no longer than the best match so far are skipped, so the longest name wins: "gnome
        // lord" with 10 letters beats "gnome" with 5, in whichever order the table lists them.
        if (m_i_len > slen || m_i_len <= len || !prefix_nocase(str.c_str(), name)) {
            continue;
        }
        if (m_i_len == slen) {
            return i;
        }
        const char *rest = str.c_str() + m_i_len;
        // The name must end at a word boundary or in a plural or possessive ending, so that a
        // short name is not found inside a longer word.
        if (*rest == ' ' || !std::strcmp(rest, "s") || !std::strcmp(rest, "'") ||
            !std::strcmp(rest, "'s") || !std::strcmp(rest, "es") || !std::strncmp(rest, "s ", 2) ||
            !std::strncmp(rest, "' ", 2) || !std::strncmp(rest, "'s ", 3) ||
            !std::strncmp(rest, "es ", 3)) {
            mntmp = i;
            len = m_i_len;
        }
    }
    if (mntmp == -1) {
        mntmp = title_to_mon(str.c_str(), nullptr, nullptr);
    }
    return mntmp;
}

// 2 stands for neuter; otherwise the result is the female flag.
int gender(monster *mon) {
    if (mon->form->flags2 & NATURE_NEUTER) {
        return 2;
    }
    return mon->female;
}

int pronoun_gender(monster *mon) {
    const species *ptr = mon->form;
    // A shopkeeper skips both tests, so he keeps his gender even when the hero cannot spot him;
    // anyone else unseen becomes neuter.
    if (!mon->is_shopkeeper) {
        if (ptr->flags2 & NATURE_NEUTER) {
            return 2;
        }
        if (!canspotmon(mon)) {
            return 2;
        }
    }
    // Other species read as neuter even though the monster has a gender, so this can differ from
    // gender() for the same monster.
    if ((ptr->flags1 & BODY_HUMANOID) || (ptr->geno & BIRTH_UNIQUE) ||
        (ptr->flags2 & NATURE_PROPER_NAME)) {
        return mon->female;
    }
    return 2;
}

bool levl_follower(monster *mon) {
    // Comes first so that a carrier of the Amulet stays behind even when tame.
    if (mon_has_amulet(mon)) {
        return false;
    }
    if (mon->tameness || mon->is_arch_enemy || is_fshk(mon)) {
        return true;
    }
    bool hero_has_amulet = (u.carried_specials & UC_AMULET) != 0;
    // Fleeing reverses the rule: a natural follower stops following when it flees, but any fleeing
    // monster follows a hero who has the Amulet.
    return ((mon->form->flags2 & NATURE_FOLLOWS) && !mon->fleeing) ||
           (mon->fleeing && hero_has_amulet);
}

// Takes one step only: a little dog gives a dog, and a second call gives the large dog. A species
// that does not grow is returned unchanged. The scan relies on the row of -1 that closes grownups.
int little_to_big(int mndx) {
    for (int i = 0; grownups[i].little >= 0; ++i) {
        if (grownups[i].little == mndx) {
            return grownups[i].big;
        }
    }
    return mndx;
}

// Several young forms can share one adult, and the first row wins: an orc captain gives PM_ORC,
// never the hill orc. So this does not always undo little_to_big.
int big_to_little(int mndx) {
    for (int i = 0; grownups[i].little >= 0; ++i) {
        if (grownups[i].big == mndx) {
            return grownups[i].little;
        }
    }
    return mndx;
}

const species *raceptr(monster *mon) {
    // An unpolymorphed hero is represented by his race's species; if the race has no valid index,
    // his current form is used.
    if (mon == &youmonst && !upolyd() && urace.malenum >= 0 && urace.malenum < NUM_SPECIES) {
        return &mons[urace.malenum];
    }
    return mon->form;
}

// ---- movement words --------------------------------------------------------------------------

namespace {

// Compares bytes, since one of these characters takes several; the text must be in the same
// encoding as the literals here.
bool ends_with_char(const char *text, const char *ch) {
    std::size_t n = std::strlen(text), m = std::strlen(ch);
    return n >= m && std::strcmp(text + n - m, ch) == 0;
}

} // namespace

// Matches the grammar of the default word: one ending in で or て is replaced by a te-form, any
// other by the verb stem. The result is a literal or def itself, so the caller must not free it as
// a new string.
const char *locomotion(const species *ptr, const char *def) {
    const move_words *w = move_table(ptr);
    if (!w) {
        return def;
    }
    return (ends_with_char(def, "で") || ends_with_char(def, "て")) ? w->te : w->stem;
}

const char *stagger(const species *ptr, const char *def) {
    const move_words *w = move_table(ptr);
    if (!w) {
        return def;
    }
    // An ending in た marks the past tense, so "よろめいた" for a slithering species becomes "のたうった".
    return ends_with_char(def, "た") ? w->stagger_past : w->stagger_stem;
}

// Follows the test order of move_table but has no case for a species that cannot move, which falls
// through to the limb test or to def.
const char *jumpedthrough(const species *ptr, const char *def) {
    if (ptr->mlet == S_EYE) {
        return "浮き出た";
    }
    if (ptr->flags1 & BODY_FLIES) {
        return "飛び出た";
    }
    if (ptr->flags1 & BODY_SLITHERS) {
        return "滑り出た";
    }
    if (ptr->flags1 & BODY_AMORPHOUS) {
        return "にじみ出た";
    }
    if ((ptr->flags1 & (BODY_NO_HANDS | BODY_NO_LIMBS)) == (BODY_NO_HANDS | BODY_NO_LIMBS)) {
        return "はいずり出た";
    }
    return def;
}

const char *on_fire(const species *ptr, const attack_entry *mattk) {
    switch (monsndx(ptr)) {
    case PM_FLAMING_SPHERE:
    case PM_FIRE_VORTEX:
    case PM_FIRE_ELEMENTAL:
    case PM_SALAMANDER:
        return "すでに炎につつまれている";
    case PM_FOG_CLOUD:
    case PM_STEAM_VORTEX:
    case PM_WATER_ELEMENTAL:
        return "沸騰した";
    case PM_DUST_VORTEX:
    case PM_ENERGY_VORTEX:
    case PM_AIR_ELEMENTAL:
    case PM_EARTH_ELEMENTAL:
    case PM_GOLD_GOLEM:
    case PM_CLAY_GOLEM:
    case PM_STONE_GOLEM:
        return "熱くなった";
    case PM_ICE_VORTEX:
    case PM_GLASS_GOLEM:
        return "溶けた";
    default:
        // mattk may be null; it matters only for species not listed above, where a hug changes the
        // wording.
        return (mattk && mattk->kind == ATTACK_HUG) ? "丸焼けになった" : "火だるまになった";
    }
}

// Counts golems that would turn into stone golems as well as true resistance. n is used as an
// index unchecked, so it must lie in 0 to NUM_SPECIES - 1.
bool stone_proof_species(int n) {
    return (mons[n].mresists & RESIST_STONING) || poly_when_stoned(&mons[n]);
}
