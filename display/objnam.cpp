// Object names. Every name is built at the moment of naming from the English table names,
// each piece going through the translation table with the kind of its object class.
#include "display/objnam.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/eat.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "society/questpgr.h"
#include "society/shk.h"
#include "terrain/dig.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

namespace {

// ---- worn-mask bits read here beside those of the worn slots (magic/standins.h)

// ---- skills read here

struct japanese_item {
    int kind;
    const char *name;
};
// The table is read both ways: Japanese_item_name turns a kind into the word a Samurai sees, and
// find_kind turns a typed word back into the kind for a hero of whatever role. Both loops stop at
// kind 0, so the end row must stay last.
constexpr japanese_item Japanese_items[] = {
    {SHORT_SWORD, "wakizashi"}, // wakizashi
    {BROADSWORD, "ninja-to"},   // ninja-to
    {FLAIL, "nunchaku"},        // nunchaku
    {GLAIVE, "naginata"},       // naginata
    {LOCK_PICK, "osaku"},       // osaku
    {WOODEN_HARP, "koto"},      // koto
    {KNIFE, "shito"},           // shito
    {PLATE_MAIL, "tanko"},      // tanko
    {HELMET, "kabuto"},         // kabuto
    {LEATHER_GLOVES, "yugake"}, // yugake
    {FOOD_RATION, "gunyoki"},   // gunyoki
    {POT_BOOZE, "sake"},        // sake
    {0, nullptr},               // end
};
// The count includes the end row, so a new name here means raising 13 as well.
static_assert(sizeof Japanese_items / sizeof Japanese_items[0] == 13, "twelve names and the end");

// Index of the buffer handed out last, shared by everything here that returns a name. A returned
// name stays good until nextobuf has been called OBJ_NAME_BUFS more times; a caller that keeps one
// longer must copy it.
int obufidx = 0;
// The buffers lie one after another in a single block, and doname relies on that to work out from
// a bare pointer which buffer a name lies in.
char obufs[OBJ_NAME_BUFS][OBJ_NAME_BUFSZ];

// ---- bounded text building: every cut falls between two characters

void appendf(char *dst, size_t size, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void appendf(char *dst, size_t size, const char *fmt, ...) {
    // The text is formatted apart from dst before anything is appended, so an argument may itself
    // point into dst.
    char tmp[OBJ_NAME_BUFSZ * 2];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(tmp, sizeof tmp, fmt, ap);
    va_end(ap);
    append_text(dst, size, tmp);
}

// ---- questions about the hero

bool priestly() {
    // Both roles see blessings and curses at a glance: xname2 marks the blessing as known for
    // them, and common_words leaves out the word for uncursed.
    return role_is(PM_PRIEST) || role_is(PM_NECROMANCER);
}
bool hallu() {
    return hero_hallucinating();
}

// ---- safe lookups

const char *nz(const char *s) {
    return s ? s : "";
}
// The translated species name; a species outside the table reads as "something".
const char *species_jname(int mndx) {
    return valid_species(mndx) ? jtrns_mon(mons[mndx].mname) : "何か";
}

// N, P and U of a kind: name, appearance and the player's called name (the Samurai's own
// names for some kinds stand in for N).
struct kind_texts {
    const char *n;
    const char *p;
    // Null when the player has not named the kind. It points at the string held by the kind table,
    // so a caller may null its own copy of this field but must not write through it.
    const char *u;
};
// The texts come back as the tables hold them. Callers pass n and p through jtrns_obj, while u is
// the player's own wording and is shown unchanged. A null p means the kind has no look apart from
// its name.
kind_texts texts_of(int kind) {
    kind_texts t{obj_actual_name(kind), obj_appearance(kind), objects[kind].called_name};
    if (role_is(PM_SAMURAI)) {
        if (const char *j = Japanese_item_name(kind)) {
            t.n = j;
        }
    }
    return t;
}

// A tin of this species counts as vegetable matter.
bool vegetarian_species(int mndx) {
    // A species outside the table counts as meat, so a tin of it is named as the meat of "何か", the
    // word species_jname gives in that case.
    if (!valid_species(mndx)) {
        return false;
    }
    switch (mons[mndx].mlet) {
    case S_BLOB:
    case S_JELLY:
    case S_VORTEX:
    case S_LIGHT:
    case S_FUNGUS:
    case S_GHOST:
        return true;
    case S_ELEMENTAL:
        return mndx != PM_STALKER;
    case S_GOLEM:
        return mndx != PM_LEATHER_GOLEM && mndx != PM_FLESH_GOLEM &&
               mndx != PM_FRANKENSTEINS_MONSTER;
    case S_PUDDING:
        return mndx != PM_BLACK_PUDDING;
    default:
        return false;
    }
}

const char *armour_slot_word(int skill) {
    switch (skill) {
    case ARM_BOOTS:
        return "靴";
    case ARM_GLOVES:
        return "小手";
    case ARM_CLOAK:
        return "クローク";
    case ARM_HELM:
        return "兜";
    case ARM_SHIELD:
        return "盾";
    default:
        return "鎧";
    }
}

const char *fruit_name_of(int fid) {
    // Walks the list of fruits by id. Null means the id is not in the list, which food_part
    // reports as a program error before leaving the name empty.
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        if (f->fid == fid) {
            return f->fname;
        }
    }
    return nullptr;
}

// What a base name is made of: the kind's true name, its appearance, the name the player called
// the kind, and what the hero knows.
struct class_words {
    const char *actual;
    const char *described; // nullptr for kinds of no separate appearance
    const char *called_as; // nullptr when the player gave the kind no name
    bool known;            // the kind is identified
    bool seen;             // the hero has seen this object's appearance
};

// A potion: diluted, then the true name (holy or unholy water by its blessing), the name called
// or the colour.
void potion_part(object *obj, const class_words &w, char *buf, size_t size) {
    const int kind = obj->kind;
    const char *a = w.actual;
    const char *d = w.described;
    const bool known = w.known, called = w.called_as != nullptr, seen = w.seen;
    // Potions reuse the erosion field for dilution, and wished_state sets the same field for a
    // diluted wish. The word needs the potion to have been seen.
    if (seen && obj->erosion) {
        append_text(buf, size, "薄まった");
    }
    if (known || called) {
        if (!seen) {
            append_text(buf, size, "薬");
        } else if (!known) {
            append_text(buf, size, w.called_as);
            append_text(buf, size, "と呼ばれる薬");
        } else {
            // With the blessing known, water reads as 聖 or 不浄な in front of its name. common_words
            // skips its own blessed or cursed word for identified water, so the two tests have to
            // be changed together or the state is told twice or lost.
            if (kind == POT_WATER && obj->bless_known && (obj->blessed || obj->cursed)) {
                append_text(buf, size, obj->blessed ? "聖" : "不浄な");
            }
            append_text(buf, size, a);
        }
    } else if (seen) {
        append_text(buf, size, nz(d));
        append_text(buf, size, "薬");
    } else {
        append_text(buf, size, "薬");
    }
}

// Armour: a set of dragon scales, a pair of gloves or boots, the shields whose look is their
// name once seen.
void armour_part(object *obj, const class_words &w, char *buf, size_t size) {
    const int kind = obj->kind;
    const char *a = w.actual;
    const char *d = w.described;
    const bool known = w.known, called = w.called_as != nullptr, seen = w.seen;
    const object_kind &ok = objects[kind];
    // Dragon scales leave here under their true name, whatever the hero has seen or identified.
    if (kind >= GRAY_DRAGON_SCALES && kind <= YELLOW_DRAGON_SCALES) {
        appendf(buf, size, "%s一式", a);
        return;
    }
    if (ok.skill == ARM_GLOVES || ok.skill == ARM_BOOTS) {
        append_text(buf, size, "一対の");
    }
    // Being seen matters just for these shields; other armour goes straight on to the known,
    // called and appearance steps. Both tests must come before the one for a known kind, or an
    // unseen shield would give away its name.
    if (kind >= ELVEN_SHIELD && kind <= ORCISH_SHIELD && !seen) {
        append_text(buf, size, "盾");
    } else if (kind == SHIELD_OF_REFLECTION && !seen) {
        append_text(buf, size, "すべすべした盾");
    } else if (known) {
        append_text(buf, size, a);
    } else if (called) {
        appendf(buf, size, "%sと呼ばれる%s", w.called_as, armour_slot_word(ok.skill));
    } else {
        append_text(buf, size, nz(d));
    }
}

// Food: the fruit the player named, what is in a tin known to be tinned.
void food_part(object *obj, const class_words &w, char *buf, size_t size) {
    const int kind = obj->kind;
    const char *a = w.actual;
    if (kind == SLIME_MOLD) {
        // A slime mold keeps the id of its fruit in the enchantment field, not a bonus.
        if (const char *f = fruit_name_of(obj->enchantment)) {
            append_text(buf, size, f);
        } else {
            impossible("Bad fruit #%d?", obj->enchantment);
        }
        return;
    }
    if (kind == TIN && obj->detail_known) {
        // A tin's enchantment above 0 means spinach, and a species of -1 means empty. Spinach has
        // to be tested first, because a wished tin of spinach carries species -1 too and would
        // otherwise read as empty.
        if (obj->enchantment > 0) {
            append_text(buf, size, "ホウレン草の");
        } else if (obj->species == -1) {
            append_text(buf, size, "空っぽの");
        } else if (vegetarian_species(obj->species)) {
            appendf(buf, size, "%sの", species_jname(obj->species));
        } else {
            appendf(buf, size, "%sの肉の", species_jname(obj->species));
        }
    }
    append_text(buf, size, a);
}

// Weapons, tools and venom: a figurine's species, a pair of lenses, then the appearance until the
// kind is known.
void weapon_tool_part(object *obj, const class_words &w, char *buf, size_t size) {
    const int kind = obj->kind;
    const char *a = w.actual;
    const char *d = w.described;
    const bool known = w.known, called = w.called_as != nullptr, seen = w.seen;
    if (kind == FIGURINE) {
        appendf(buf, size, "%sの", species_jname(obj->species));
    }
    if (kind == LENSES) {
        append_text(buf, size, "一対の");
    }
    if (!seen) {
        // Kinds with no separate appearance have a null d, so their true name stands in even while
        // the object is unseen.
        append_text(buf, size, d ? d : a);
    } else if (known) {
        append_text(buf, size, a);
    } else if (called) {
        append_text(buf, size, w.called_as);
        append_text(buf, size, "と呼ばれる");
        append_text(buf, size, d ? d : a);
    } else {
        append_text(buf, size, d ? d : a);
    }
}

// The class part of the base name, appended to buf (which may grow to `size` bytes).
void class_part(object *obj, char *buf, size_t size) {
    const int kind = obj->kind;
    const kind_texts t = texts_of(kind);
    // The class symbol tells jtrns_obj which kind of thing a word belongs to, so the same English
    // word can be translated differently for a ring and for a wand.
    const int sym = objclass_to_sym(obj->class_code);
    const char *a = jtrns_obj(sym, nz(t.n));
    const char *d = t.p ? jtrns_obj(sym, t.p) : nullptr;
    const bool known = kind_known(kind);
    const bool called = t.u != nullptr;
    const bool seen = obj->look_known;
    const object_kind &ok = objects[kind];
    const class_words words{a, d, t.u, known, seen};

    switch (obj->class_code) {
    case WAND_CLASS:
    case SPBOOK_CLASS:
    case RING_CLASS: {
        const char *word = obj->class_code == WAND_CLASS     ? "杖"
                           : obj->class_code == SPBOOK_CLASS ? "魔法書"
                                                             : "指輪";
        // This string is used as a format with the called name as its one argument, so each of the
        // three forms must hold exactly one %s and no other percent sign.
        const char *called_form = obj->class_code == WAND_CLASS     ? "%sと呼ばれる杖"
                                  : obj->class_code == SPBOOK_CLASS ? "%sと呼ばれる魔法書"
                                                                    : "%sと呼ばれる指輪";
        // The steps go from least to most seen. An unseen object gives just its class word even
        // when the kind is identified; after that the true name wins over the called name, and the
        // called name over the appearance. The scroll, gem and amulet cases follow the same order.
        if (!seen) {
            append_text(buf, size, word);
        } else if (known) {
            append_text(buf, size, a);
        } else if (called) {
            appendf(buf, size, called_form, t.u);
        } else {
            append_text(buf, size, nz(d));
        }
        break;
    }
    case SCROLL_CLASS:
        if (!seen) {
            append_text(buf, size, "巻物");
        } else if (known) {
            append_text(buf, size, a);
        } else if (called) {
            append_text(buf, size, t.u);
            append_text(buf, size, "と呼ばれる巻物");
        } else {
            append_text(buf, size, nz(d));
        }
        break;
    case AMULET_CLASS:
        if (!seen) {
            append_text(buf, size, "魔除け");
        } else if (kind == FAKE_AMULET_OF_YENDOR || kind == AMULET_OF_YENDOR) {
            // The real amulet and its imitation are decided by what is known of this one object,
            // not of its kind. Until then both show their appearance, and a called name is not
            // used for them.
            append_text(buf, size, obj->detail_known ? a : nz(d));
        } else if (known) {
            append_text(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる魔除け", t.u);
        } else {
            append_text(buf, size, nz(d));
        }
        break;
    case POTION_CLASS:
        potion_part(obj, words, buf, size);
        break;
    case GEM_CLASS: {
        // The word for an unseen or called gem depends on its material: 石 for minerals, 宝石 for the
        // rest. It therefore tells worthless-looking stones from gems by material alone, without
        // identifying the kind.
        const char *w = objects_material(kind) == MAT_MINERAL ? "石" : "宝石";
        if (!seen) {
            append_text(buf, size, w);
        } else if (known) {
            append_text(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる%s", t.u, w);
        } else {
            append_text(buf, size, nz(d));
        }
        break;
    }
    case ARMOR_CLASS:
        armour_part(obj, words, buf, size);
        break;
    case ROCK_CLASS:
        if (kind == STATUE) {
            // A statue's enchantment field marks it as historic, and an archeologist alone is told
            // so. wished_species sets the same field for a wish that says "historic".
            appendf(buf, size, "%s%sの%s",
                    role_is(PM_ARCHEOLOGIST) && obj->enchantment ? "歴史的な" : "",
                    species_jname(obj->species), a);
        } else {
            append_text(buf, size, a);
        }
        break;
    case BALL_CLASS:
        // A ball heavier than its kind's listed weight is called very heavy. make_wished adds 160
        // to the weight for a wish with "very", which is what leads to this word.
        appendf(buf, size, "%s%s", obj->total_weight > ok.weight ? "とても" : "",
                jtrns_obj('0', "heavy iron ball"));
        break;
    case CHAIN_CLASS:
    case COIN_CLASS:
        append_text(buf, size, a);
        break;
    case FOOD_CLASS:
        food_part(obj, words, buf, size);
        break;
    default: // weapons, tools, venom
        weapon_tool_part(obj, words, buf, size);
        break;
    }
}

// A weapon kind that can carry poison.
bool poisonable_kind(int kind) {
    const object_kind &ok = objects[kind];
    if (ok.class_code != WEAPON_CLASS || ok.skill == (-skill::firearm) ||
        kind == STICK_OF_DYNAMITE) {
        return false;
    }
    // Skills up to 10 pass, and so do 18 to 22; 11 to 17 and 23 upwards do not. The negative skill
    // numbers of ammunition and missiles also pass the first test, which is why the firearm
    // ammunition has to be turned away above.
    return ok.skill <= 10 || (ok.skill >= 18 && ok.skill <= 22);
}

bool bad_object(object *obj) {
    // The name builders ask this before they index the kind table, since a number outside it would
    // read past the end. Such an object gets the glorkum text, which is made of its raw numbers
    // and looks nothing up.
    return !valid_kind(obj->kind) || obj->class_code < WEAPON_CLASS ||
           obj->class_code > VENOM_CLASS;
}

void glorkum(object *obj, char *buf, size_t size) {
    std::snprintf(buf, size, "glorkum %d %d %d", obj->class_code, obj->kind, obj->enchantment);
}

// A corpse or figurine-like name with the hero's hand word inside brackets.
void hand_remark(char *bp, size_t size, const char *side) {
    // The hand is named through body_part, so the remark follows the shape the hero has at the
    // moment.
    appendf(bp, size, "(%s%s)", side, body_part(BODY_PART_HAND));
}

// The candle kinds that burn down ("使いさしの" when partly used).
bool wax_or_tallow(int kind) {
    return kind == TALLOW_CANDLE || kind == WAX_CANDLE;
}

bool light_tool(int kind) {
    // The range depends on the numbering of the kinds: candles and lamps must stay together
    // between these two. The torch lies outside it and is named by itself.
    return (kind >= TALLOW_CANDLE && kind <= MAGIC_LAMP) || kind == TORCH;
}

// The weapon part of the full name: poison, erosion and enchantment in front, the lit and
// armed remarks behind.
void weapon_words(object *obj, bool ispoisoned, char *prefix, size_t psize, char *bp,
                  size_t bsize) {
    const object_kind &ok = objects[obj->kind];
    if (ispoisoned) {
        append_text(prefix, psize, "毒の塗られた");
    }
    add_erosion_words(obj, prefix, psize);
    // Under hallucination the number is left out even when it is known, as are the erosion words,
    // which add_erosion_words drops on its own.
    if (!hallu() && obj->detail_known) {
        append_text(prefix, psize, sitoa(obj->enchantment));
        append_text(prefix, psize, " ");
    }
    // The lit remark here covers lightsabers, dynamite and shining artifacts. A torch also passes
    // through this function but fails the test, so tool_words adds the remark for it afterwards.
    if (obj->lit &&
        (ok.skill == skill::lightsaber || obj->kind == STICK_OF_DYNAMITE || artifact_light(obj))) {
        append_text(bp, bsize, " (光っている)");
    }
    // On a grenade the locked field means armed. The same field marks a drained corpse in
    // food_words, so its meaning depends on the kind.
    if (is_grenade(obj) && obj->locked) {
        append_text(bp, bsize, " (作動している)");
    }
}

// Frees a made-up object with whatever its making put inside it.
void free_made_up(object *obj) {
    while (object *inner = obj->contents) {
        // Unlinking comes before freeing. It moves obj->contents on to the next inner object;
        // without it the loop would meet the freed one again.
        obj_extract_self(inner);
        free_made_up(inner);
    }
    dealloc_obj(obj);
}

} // namespace

// ---- the ring ------------------------------------------------------------------------------

char *nextobuf() {
    // Hands out the next buffer in turn, emptied, so callers can start appending at once. The
    // pointer is to the very start; a caller that wants words put in front later must step in by
    // OBJ_NAME_PREFIX itself, as xname2 and corpse_xname do.
    obufidx = (obufidx + 1) % OBJ_NAME_BUFS;
    obufs[obufidx][0] = '\0';
    return obufs[obufidx];
}

const char *Japanese_item_name(int kind) {
    for (const japanese_item *j = Japanese_items; j->kind != 0; ++j) {
        if (j->kind == kind) {
            return j->name;
        }
    }
    return nullptr;
}

// ---- base name -----------------------------------------------------------------------------

char *xname2(object *obj) {
    char *full = nextobuf();
    // The name starts OBJ_NAME_PREFIX bytes into its buffer. doname and mshot_xname write their
    // words into that gap, right before the name, instead of moving the name along.
    char *buf = full + OBJ_NAME_PREFIX;
    const size_t size = OBJ_NAME_BUFSZ - OBJ_NAME_PREFIX;
    buf[0] = '\0';
    if (bad_object(obj)) {
        glorkum(obj, buf, size);
        return buf;
    }
    const int kind = obj->kind;

    // Naming changes the object: here the detail of a one-of-a-kind object is forgotten again
    // while its kind is unidentified. That has to happen before obj_is_pname reads detail_known
    // below.
    if (!kind_known(kind) && objects_flag(kind, KF_HAS_DETAIL) &&
        objects_flag(kind, KF_ONE_OF_A_KIND)) {
        obj->detail_known = 0;
    }
    // Naming an object the hero is able to see also marks its look as seen, for good. distant_name
    // makes the hero blind for the length of the call to keep this from happening.
    if (!hero_blind() && (!obj->invisible || hero_sees_invisible())) {
        obj->look_known = 1;
    }
    if (priestly()) {
        obj->bless_known = 1;
    }
    // The poison word must be the very first thing in the buffer, because doname recognises it by
    // comparing the start of the name and then moves it behind the count.
    if (obj->class_code == WEAPON_CLASS && obj->trapped && poisonable_kind(kind)) {
        append_text(buf, size, "毒の塗られた");
    }
    const char *name = obj_name(obj);
    // An artifact known in full is named by its own name alone, with no kind behind it. The test
    // comes after the flags above have been updated, since it reads two of them.
    if (obj_is_pname(obj)) {
        append_text(buf, size, jtrns_obj('A', name));
        return buf;
    }
    // A given name is told only once the object has been seen. Artifact names are translated,
    // while a name the player typed is shown as it is. doname later searches for 名づけられた to find
    // where this part ends.
    if (name != nullptr && obj->look_known) {
        append_text(buf, size, obj->artifact ? jtrns_obj('A', name) : name);
        append_text(buf, size, "と名づけられた");
    }
    class_part(obj, buf, size);
    return buf;
}

char *xname(object *obj) {
    if (hallu() && !program_state.gameover && !bad_object(obj)) {
        // A hallucinating hero gets the name of a random object of the same class. Since xname2
        // works on the made-up object, the real one is not marked as seen. If none can be made,
        // the real name is given.
        object *fake = mkobj(obj->class_code, false);
        if (fake != nullptr) {
            // The count is carried over so that the made-up name is built for as many things as
            // there really are.
            fake->quantity = obj->quantity;
            // The name lies in the ring, not in the object, so it is still good after the made-up
            // object has been freed.
            char *name = xname2(fake);
            obj_extract_self(fake);
            free_made_up(fake);
            return name;
        }
    }
    return xname2(obj);
}

char *mshot_xname(object *obj) {
    char *bp = xname(obj);
    // The ordinal is for volleys of more than one missile, and just for the kind being shot. With
    // the second missile in the air the name gets "2", the counter and "目の" in front. The returned
    // pointer then lies before the one xname gave.
    if (m_shot.count > 1 && obj->kind == m_shot.kind) {
        char ordinal[64];
        std::snprintf(ordinal, sizeof ordinal, "%d%s目の", m_shot.current, numeral(obj));
        size_t n = std::strlen(ordinal);
        // the base name keeps its 112 bytes of room in front, so the ordinal fits before it
        char *start = bp - n;
        std::memcpy(start, ordinal, n);
        return start;
    }
    return bp;
}

void add_erosion_words(object *obj, char *prefix, size_t size) {
    if (bad_object(obj) || hallu()) {
        return;
    }
    const int mat = objects_material(obj->kind);
    const bool iron = mat == MAT_IRON;
    const bool copper = mat == MAT_COPPER;
    const bool flammable = is_flammable(obj);
    const bool crysknife = obj->kind == CRYSKNIFE;
    // Objects that cannot wear away leave here, so stray erosion values on them go untold. A
    // crysknife gets through for its "安定した" alone; the two wear tests below leave it out.
    if (!(iron || copper || flammable || is_rottable(obj) || crysknife)) {
        return;
    }
    // Degree 1 adds nothing, 2 adds とても and 3 adds かなり. Iron with erosion 3 thus reads かなり錆びた, and
    // with erosion 1 plain 錆びた.
    auto intensity = [&](int degree) {
        if (degree == 2) {
            append_text(prefix, size, "とても");
        } else if (degree == 3) {
            append_text(prefix, size, "かなり");
        }
    };
    // The two wear fields mean different things by material: erosion is rust on iron and burning
    // on the rest, erosion2 is corrosion on iron and copper and rot on the rest. One object can
    // show both.
    if (obj->erosion && !crysknife) {
        intensity(obj->erosion);
        append_text(prefix, size, iron ? "錆びた" : "焦げた");
    }
    if (obj->erosion2 && !crysknife) {
        intensity(obj->erosion2);
        append_text(prefix, size, (iron || copper) ? "腐食した" : "腐った");
    }
    // Proofing is told once the hero knows of it. An object that fits several materials gets the
    // word of the first match, so iron goes before copper and copper before what burns.
    if (obj->proof_known && obj->proofed) {
        if (crysknife) {
            append_text(prefix, size, "安定した");
        } else if (iron) {
            append_text(prefix, size, "錆びない");
        } else if (copper) {
            append_text(prefix, size, "腐食しない");
        } else if (flammable) {
            append_text(prefix, size, "燃えない");
        }
    }
}

// ---- full name -----------------------------------------------------------------------------

namespace {

// The words every class shares: the count, invisibility, the blessing known, the grease.
void common_words(object *obj, bool halluc, char *prefix, size_t prefix_size) {
    const int kind = obj->kind;
    const object_kind &ok = objects[kind];
    // A single object carries no count word; other quantities do. Ammunition whose skill is the
    // negated firearm skill is counted in rounds, the rest with the counter that numeral picks.
    if (obj->quantity != 1) {
        if (ok.skill == (-skill::firearm)) {
            appendf(prefix, prefix_size, "%ld発分の", static_cast<long>(obj->quantity));
        } else {
            appendf(prefix, prefix_size, "%ld%sの", static_cast<long>(obj->quantity), numeral(obj));
        }
    }
    if (obj->invisible) {
        append_text(prefix, prefix_size, "透明な");
    }
    if (flags.debug_mode && obj->prior_kind) {
        append_text(prefix, prefix_size, "霞んだ");
    }
    if (obj->bless_known && obj->class_code != COIN_CLASS) {
        // A hallucinating priest sees random states: cursed one time in 10, then blessed one time
        // in 10 of what is left, so 10%, 9% and otherwise nothing. Other heroes get no word at all
        // here, which hides the true state.
        if (halluc) {
            if (priestly()) {
                if (rn2(10) == 0) {
                    append_text(prefix, prefix_size, "呪われた");
                } else if (rn2(10) == 0) {
                    append_text(prefix, prefix_size, "祝福された");
                }
            }
        } else if (kind == POT_WATER && kind_known(kind) && (obj->blessed || obj->cursed)) {
            // the base name already says holy or unholy
        } else if (obj->cursed) {
            append_text(prefix, prefix_size, "呪われた");
        } else if (obj->blessed) {
            append_text(prefix, prefix_size, "祝福された");
        } else if (!((obj->detail_known && objects_flag(kind, KF_CHARGEABLE) &&
                      obj->class_code != ARMOR_CLASS && obj->class_code != RING_CLASS) ||
                     kind == SCR_MAIL || kind == FAKE_AMULET_OF_YENDOR ||
                     kind == AMULET_OF_YENDOR || priestly())) {
            // Uncursed goes unsaid for mail, the two amulets, a priest's own view, and chargeable
            // objects whose charges are shown, apart from armour and rings. For the rest it has to
            // be said, because silence means that the state is unknown.
            append_text(prefix, prefix_size, "呪われていない");
        }
    }
    // Under hallucination the real grease is ignored and the word appears one time in a hundred
    // instead.
    if (halluc ? rn2(100) == 0 : obj->greased) {
        append_text(prefix, prefix_size, "油の塗られた");
    }
}

// A tool's words: a tool fought with is named as a weapon; the others by what they hold, what
// they are tied to, how far they burned down and whether they are lit.
void tool_words(object *obj, int32_t worn, bool halluc, bool ispoisoned, char *prefix,
                size_t prefix_size, char *bp, size_t bsize) {
    const int kind = obj->kind;
    const object_kind &ok = objects[kind];
    // A tool with a skill is described as a weapon and returns, so everything below this block is
    // about tools without one. Remarks that both sorts need, such as the charges, therefore stand
    // in both places.
    if (ok.skill != 0) {
        weapon_words(obj, ispoisoned, prefix, prefix_size, bp, bsize);
        // a torch is fought with, but it burns as the lamps do
        if (!halluc && light_tool(kind) && obj->lit) {
            append_text(bp, bsize, "(光っている)");
        }
        if (!halluc && objects_flag(kind, KF_CHARGEABLE) && obj->detail_known) {
            // The pair is the number of recharges and then the charges left: a tool recharged once
            // with 5 charges shows (1:5). A wish may be typed with the same brackets, and
            // readobjnam reads them back in this order.
            appendf(bp, bsize, "(%d:%d)", obj->recharge_count, obj->enchantment);
        }
        return;
    }
    add_erosion_words(obj, prefix, prefix_size);
    if (halluc) {
        return;
    }
    if (worn & (WORN_EYE_COVER | WORN_SADDLE)) {
        append_text(bp, bsize, "(身につけている)");
    }
    // A leash keeps in its species field what it is tied to, and 0 means it is loose.
    if (kind == LEASH && obj->species != 0) {
        append_text(bp, bsize, "(結びつけている)");
    }
    if (kind == CANDELABRUM_OF_INVOCATION) {
        // The candelabrum's enchantment is its number of candles. With 7 fitted it reads
        // "(7本光っている)" when lit and "(7本取りつけられている)" when not; with none fitted the lit flag is not
        // looked at.
        if (obj->enchantment == 0) {
            append_text(bp, bsize, "(一本も取りつけられていない)");
        } else if (obj->lit) {
            appendf(bp, bsize, "(%d本光っている)", obj->enchantment);
        } else {
            appendf(bp, bsize, "(%d本取りつけられている)", obj->enchantment);
        }
    }
    // For candles, age is the burning time left, compared with 20 times the kind's price: a candle
    // costing 10 counts as used once it has under 200.
    if (wax_or_tallow(kind) && obj->age < 20L * ok.cost) {
        append_text(prefix, prefix_size, "使いさしの");
    }
    if (light_tool(kind) && obj->lit) {
        append_text(bp, bsize, "(光っている)");
    }
    if (objects_flag(kind, KF_CHARGEABLE) && obj->detail_known) {
        appendf(bp, bsize, "(%d:%d)", obj->recharge_count, obj->enchantment);
    }
}

// Food's words: how far a corpse was eaten or drained, whose corpse or egg it is, a meat ring
// worn.
void food_words(object *obj, int32_t worn, bool halluc, char *prefix, size_t prefix_size, char *bp,
                size_t bsize) {
    const int kind = obj->kind;
    if (kind == CORPSE && obj->locked) {
        long nut = valid_species(obj->species) ? mons[obj->species].cnutrit : 0;
        // For a drained corpse the line lies at four fifths of the species' nutrition. With 100
        // the limit is 80: 85 left reads as partly drained and 80 as drained. 79 also reads as
        // drained, except in debug mode, which has a word of its own for it. An unknown species
        // counts as 0.
        long limit = nut * 4 / 5;
        if (flags.debug_mode && static_cast<long>(obj->eaten) < limit) {
            append_text(prefix, prefix_size, "吸われ過ぎの");
        } else if (static_cast<long>(obj->eaten) > limit) {
            append_text(prefix, prefix_size, "吸いかけの");
        } else {
            append_text(prefix, prefix_size, "吸い尽くされた");
        }
    } else if (obj->eaten) {
        append_text(prefix, prefix_size, "食べかけの");
    }
    if (kind == CORPSE && !halluc) {
        // The species is left out under hallucination, where the base name already belongs to a
        // made-up object and the true species would give it away.
        appendf(prefix, prefix_size, "%sの", species_jname(obj->species));
    } else if (kind == EGG && obj->species >= 0 &&
               (obj->detail_known ||
                (valid_species(obj->species) && (mvitals[obj->species].mvflags & MV_KNOWS_EGG)))) {
        appendf(prefix, prefix_size, "%sの", species_jname(obj->species));
        // An egg's enchantment tells where it came from: 2 carries the hero's mark, another value
        // that is not zero means the hero laid it. Both are told only together with the species.
        if (obj->enchantment == 2) {
            append_text(bp, bsize, " (あなたの印つき)");
        } else if (obj->enchantment) {
            append_text(bp, bsize, "(あなたが産んだ)");
        }
    }
    if (kind == MEAT_RING) {
        // A meat ring is food by class but is worn like a ring, so its hand is told here instead
        // of in the ring case of doname.
        if (worn & WORN_RIGHT_RING) {
            hand_remark(bp, bsize, "右");
        } else if (worn & WORN_LEFT_RING) {
            hand_remark(bp, bsize, "左");
        }
    }
}

// The words of how the hero carries it, after the class's own: wielded, the alternate weapon,
// the quiver, the shop's price, the weight.
void carried_words(object *obj, int32_t worn, bool halluc, char *bp, size_t bsize) {
    const int kind = obj->kind;
    // While a stack is being merged into the wielded one, mrg_to_wielded holds this remark back. A
    // wielded stack of several is called equipped, and a single object is said to be in the hand.
    if ((worn & WORN_WEAPON) && !mrg_to_wielded) {
        if (obj->quantity != 1) {
            append_text(bp, bsize, "(装備している)");
        } else {
            appendf(bp, bsize, "(%sにしている)", body_part(BODY_PART_HAND));
        }
    }
    if (worn & WORN_ALTERNATE_WEAPON) {
        if (u.two_weapon) {
            appendf(bp, bsize, "(左%sにしている)", body_part(BODY_PART_HAND));
        } else {
            append_text(bp, bsize, "(予備の武器;装備していない)");
        }
    }
    if (worn & WORN_QUIVER) {
        append_text(bp, bsize, "(装填している)");
    }
    if (obj->unpaid && !halluc) {
        long price = unpaid_cost(obj);
        int x = 0;
        int y = 0;
        // A container's price takes in its contents when its place is found, the place is one
        // where goods cost, and a shopkeeper is there. The location test comes first because it is
        // what fills in x and y.
        if (obj->contents && get_obj_location(obj, &x, &y, 0) && costly_spot(x, y)) {
            // in_rooms gives a string of room numbers. An empty one starts with a zero byte, so
            // that is tested before the number is used to look for a keeper.
            const char *here = in_rooms(x, y, 0);
            if (*here && shop_keeper(*here)) {
                price += contained_cost(obj->contents, shop_keeper(*here), 0L, false, true);
            }
        }
        appendf(bp, bsize, "(未払い，%ld%s)", price, currency(price));
    }
    if (flags.debug_mode && obj->in_use) {
        append_text(bp, bsize, " (finishing)");
    }
    // The weight is left out for the large containers, and for the gray stones and everything
    // numbered after them, so the test depends on the order of the kinds.
    if (flags.invweight && !halluc && kind < LUCKSTONE && kind != LARGE_BOX && kind != CHEST &&
        kind != ICE_BOX) {
        appendf(bp, bsize, " {%d}", static_cast<int>(obj->total_weight));
    }
}

// The worn bits the full name tells. The remarks speak of the hero's own slots and hands, so
// only his pack's objects bear them: a monster's weapon or armour carries the same bits in its
// own pack (set before the word of its wielding, so that a save at that word keeps it wielded)
// and is named in messages as it looks, unless its possessions are listed with its own body
// words. The steed's saddle is worn by the steed alone, and the ball is chained to the hero
// wherever it lies.
int32_t told_worn_bits(const object *obj) {
    if (obj->place == OBJ_INVENT || (obj->place == OBJ_MINVENT && pack_listed_as_own &&
                                     obj->link.carrier == pack_listed_as_own)) {
        return obj->worn_mask;
    }
    return obj->worn_mask & static_cast<int32_t>(WORN_SADDLE | WORN_BALL);
}

} // namespace

char *doname(object *obj) {
    char *bp = xname(obj);
    if (bad_object(obj)) {
        return bp;
    }
    // the end of the ring buffer the base name lies in
    const size_t ring_index = static_cast<size_t>(bp - &obufs[0][0]) / OBJ_NAME_BUFSZ;
    char *const bufend = obufs[ring_index] + OBJ_NAME_BUFSZ;
    const bool halluc = hallu();
    const int kind = obj->kind;
    const int32_t worn = told_worn_bits(obj);
    char prefix[OBJ_NAME_BUFSZ] = "";
    // The finished name is put together as namepart, prefix, base name, remarks. The given name
    // has to be lifted out of the base name so that the count and state words can go between the
    // two.
    char namepart[OBJ_NAME_BUFSZ] = "";
    constexpr size_t PSZ = sizeof prefix;
    bool ispoisoned = false;

    static const char poisoned_word[] = "毒の塗られた";
    const size_t poisoned_len = std::strlen(poisoned_word);
    // The poison word is skipped here and given back by weapon_words, which puts it behind the
    // count and blessing. Both conditions matter: under hallucination the base name may belong to
    // another object and lack the word.
    if (obj->trapped && std::strncmp(bp, poisoned_word, poisoned_len) == 0) {
        bp += poisoned_len;
        ispoisoned = true;
    }
    static const char named_word[] = "名づけられた";
    if (const char *named = std::strstr(bp, named_word)) {
        const char *after = named + std::strlen(named_word);
        // Everything up to and including 名づけられた moves into namepart and bp steps past it, leaving
        // the kind alone at bp. The piece fits because it comes out of one ring buffer and
        // namepart is as large as one.
        size_t n = static_cast<size_t>(after - bp);
        std::memcpy(namepart, bp, n);
        namepart[n] = '\0';
        bp += n;
    }
    // The room is measured after both steps of bp, so the remarks appended below stop at the end
    // of this buffer and do not run into the next name in the ring.
    const size_t bsize = static_cast<size_t>(bufend - bp);

    // Words appear in the order they are appended, so the count, invisibility, blessing and grease
    // come before whatever the class adds to the prefix.
    common_words(obj, halluc, prefix, PSZ);

    switch (obj->class_code) {
    case WEAPON_CLASS:
        weapon_words(obj, ispoisoned, prefix, PSZ, bp, bsize);
        break;
    case ARMOR_CLASS:
        if (worn & WORN_ANY_ARMOR) {
            // uskin is the armour that has become part of the hero's skin; it still has its worn
            // bit but is told apart from armour he put on.
            append_text(bp, bsize, obj == uskin ? "(肌に埋めこまれている)" : "(身につけている)");
        }
        // Armour borrows the weapon words for its erosion and enchantment. Poison is passed as
        // false, so a set trapped flag cannot bring the poison word in here.
        weapon_words(obj, false, prefix, PSZ, bp, bsize);
        break;
    case RING_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (worn & WORN_RIGHT_RING) {
            hand_remark(bp, bsize, "右");
        } else if (worn & WORN_LEFT_RING) {
            hand_remark(bp, bsize, "左");
        }
        if (!halluc && obj->detail_known && objects_flag(kind, KF_CHARGEABLE)) {
            append_text(prefix, PSZ, sitoa(obj->enchantment));
            append_text(prefix, PSZ, " ");
        }
        break;
    case AMULET_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (worn & WORN_AMULET) {
            append_text(bp, bsize, "(身につけている)");
        }
        break;
    case TOOL_CLASS:
        tool_words(obj, worn, halluc, ispoisoned, prefix, PSZ, bp, bsize);
        break;
    case FOOD_CLASS:
        food_words(obj, worn, halluc, prefix, PSZ, bp, bsize);
        break;
    case POTION_CLASS:
        if (kind == POT_OIL && obj->lit && !halluc) {
            append_text(bp, bsize, "(光っている)");
        }
        break;
    case SPBOOK_CLASS:
        if (flags.debug_mode && obj->detail_known) {
            appendf(bp, bsize, " (%d:%d,%d)", obj->recharge_count, obj->enchantment,
                    static_cast<int>(obj->species));
        }
        break;
    case WAND_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (obj->detail_known && !halluc) {
            appendf(bp, bsize, "(%d:%d)", obj->recharge_count, obj->enchantment);
        }
        break;
    case BALL_CLASS:
    case CHAIN_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (worn & WORN_BALL) {
            append_text(bp, bsize, "(あなたに繋がれている)");
        }
        break;
    default:
        break;
    }

    carried_words(obj, worn, halluc, bp, bsize);
    append_text(namepart, sizeof namepart, prefix);
    size_t n = std::strlen(namepart);
    // The gap before the name holds OBJ_NAME_PREFIX bytes. A longer front part is reported and
    // dropped whole, because writing it would run into the buffer before this one; the name then
    // comes back with its remarks but without its prefix.
    if (n > static_cast<size_t>(OBJ_NAME_PREFIX)) {
        impossible("PREFIX too short (for %d).", static_cast<int>(n));
        return bp;
    }
    // bp stands at least 112 bytes into its buffer, so the front part always has room
    char *start = bp - n;
    std::memcpy(start, namepart, n);
    return start;
}

char *Doname2(object *obj) {
    char *s = doname(obj);
    s[0] = highc(s[0]);
    return s;
}

// ---- kind names ----------------------------------------------------------------------------

namespace {

// The discoveries name, with or without the called name and the appearance in brackets.
char *typename_of(int kind, bool with_called, bool with_appearance) {
    // Kind names start at the very beginning of their buffer, so unlike the names of objects they
    // have no room in front for further words.
    char *buf = nextobuf();
    const size_t size = OBJ_NAME_BUFSZ;
    if (!valid_kind(kind)) {
        std::snprintf(buf, size, "glorkum %d", kind);
        return buf;
    }
    kind_texts t = texts_of(kind);
    // Clearing the called name in this copy makes the steps below treat the kind as one the player
    // has not named; the kind table stays as it is.
    if (!with_called) {
        t.u = nullptr;
    }
    const int cls = objects[kind].class_code;
    const bool known = kind_known(kind);
    const bool called = t.u != nullptr;
    if (called) {
        appendf(buf, size, "%sと呼ばれる", t.u);
    }
    // A blank is used for translating classes that have no word of their own; the others switch to
    // their class symbol below, and the bracketed appearance is then translated under the same
    // one.
    int appearance_kind = ' ';
    const char *word = nullptr;
    switch (cls) {
    case RING_CLASS:
        word = "指輪";
        break;
    case AMULET_CLASS:
        word = "魔除け";
        break;
    case POTION_CLASS:
        word = "薬";
        break;
    case SCROLL_CLASS:
        word = "巻物";
        break;
    case SPBOOK_CLASS:
        word = "魔法書";
        break;
    case WAND_CLASS:
        word = "杖";
        break;
    case COIN_CLASS:
        // The empty word is not null on purpose: coins take the branch for classes with a word,
        // and so are translated under their class symbol, without an extra word being added.
        word = "";
        break;
    case GEM_CLASS:
        word = "宝石";
        break;
    default:
        break;
    }
    if (word != nullptr) {
        appearance_kind = objclass_to_sym(cls);
        if (known) {
            append_text(buf, size, jtrns_obj(appearance_kind, nz(t.n)));
        } else if (called) {
            append_text(buf, size, word);
        }
    } else if (known || t.p == nullptr) {
        append_text(buf, size, jtrns_obj(' ', nz(t.n)));
    } else {
        append_text(buf, size, jtrns_obj(' ', t.p));
    }
    if (t.p != nullptr && with_appearance) {
        // A potion's appearance is just its colour, so 薬 is added inside the brackets to make a
        // full phrase of it.
        appendf(buf, size, "(%s%s)", jtrns_obj(appearance_kind, t.p),
                cls == POTION_CLASS ? "薬" : "");
    }
    return buf;
}

} // namespace

char *obj_typename(int kind) {
    return typename_of(kind, true, true);
}

char *simple_typename(int kind) {
    return typename_of(kind, false, false);
}

// ---- variants ------------------------------------------------------------------------------

bool obj_is_pname(object *obj) {
    // The whole set must hold: detail and look known, a name given, an artifact, and a kind that
    // is not itself one of a kind. valid_kind stands before the flag lookup so that a bad number
    // is not used as an index.
    return obj->detail_known && obj->look_known && obj_name(obj) != nullptr && obj->artifact &&
           valid_kind(obj->kind) && !objects_flag(obj->kind, KF_ONE_OF_A_KIND);
}

char *distant_name(object *obj, obj_namer namer) {
    // The hero is made blind for the length of the call, which keeps xname2 from marking a far-off
    // object as seen. The old value is saved whole and put back, so real blindness and its
    // remaining time survive.
    uint32_t saved = u.props[prop::blinded].intrinsic;
    u.props[prop::blinded].intrinsic = 1;
    char *s = namer(obj);
    u.props[prop::blinded].intrinsic = saved;
    return s;
}

char *fruitname(bool juice) {
    char *buf = nextobuf();
    appendf(buf, OBJ_NAME_BUFSZ, "%s%s", pl_fruit, juice ? "ジュース" : "");
    return buf;
}

bool not_fully_identified(object *obj) {
    if (bad_object(obj)) {
        return true;
    }
    // True means there is still something to learn. The questions run from the object's own flags
    // to its kind, then the artifact, and last the proofing, which matters for fewer objects.
    if (!obj->detail_known || !obj->look_known) {
        return true;
    }
    // Mail counts as identified without its blessing being known, in line with common_words, which
    // does not call it uncursed.
    if (!obj->bless_known && obj->kind != SCR_MAIL) {
        return true;
    }
    if (!kind_known(obj->kind)) {
        return true;
    }
    if (obj->artifact && undiscovered_artifact(obj->artifact)) {
        return true;
    }
    if (obj->proof_known) {
        return false;
    }
    const bool skilled_tool = obj->class_code == TOOL_CLASS && objects[obj->kind].skill != 0;
    if (obj->class_code != WEAPON_CLASS && obj->class_code != ARMOR_CLASS &&
        obj->class_code != BALL_CLASS && !skilled_tool) {
        return false;
    }
    const int mat = objects_material(obj->kind);
    // Proofing that is still unknown counts only where the material could wear away, so a weapon
    // or armour of another material is already fully known here.
    return mat == MAT_IRON || mat == MAT_COPPER || is_flammable(obj);
}

char *corpse_xname(object *obj, bool ignore_quantity) {
    (void)ignore_quantity;
    char *buf = nextobuf() + OBJ_NAME_PREFIX;
    // The name keeps the usual gap in front, so a caller may treat the pointer like one from
    // xname. The corpse's state and number are not told, and a hallucinating hero gets a random
    // species.
    buf[0] = '\0';
    const int mndx = hallu() ? rndmonnum() : obj->species;
    appendf(buf, OBJ_NAME_BUFSZ - OBJ_NAME_PREFIX, "%sの死体", species_jname(mndx));
    return buf;
}

char *cxname(object *obj) {
    return obj->kind == CORPSE ? corpse_xname(obj, false) : xname(obj);
}

char *killer_xname(object *obj) {
    if (bad_object(obj)) {
        return xname2(obj);
    }
    // the whole record, name bytes included, is put back afterwards
    const object saved = *obj;
    // The flags and called name belong to the kind, which other objects of that kind share. They
    // are changed below for a single call, so they have to be saved apart from the object's own
    // record.
    const uint32_t saved_flags = objects[obj->kind].flags;
    char *const saved_called = objects[obj->kind].called_name;

    // The object is dressed up as fully identified but with no blessing, grease, poison or
    // proofing to tell, so the cause of death shows the true kind and leaves out passing states.
    obj->greased = 0;
    obj->trapped = 0;
    obj->cursed = 0;
    obj->blessed = 0;
    obj->bless_known = 0;
    obj->proof_known = 0;
    obj->detail_known = 1;
    obj->look_known = 1;
    // A name the player gave is hidden by setting its length to 0. An artifact keeps its name,
    // since that is what it should be known by.
    if (!obj->artifact) {
        obj->name_length = 0;
    }
    objects[obj->kind].flags |= KF_KIND_KNOWN;
    objects[obj->kind].called_name = nullptr;

    char *s = xname2(obj);
    // A single object goes through an article function, which here just moves the text to another
    // ring buffer. obj_is_pname has to be asked before the restore, while the object still counts
    // as identified.
    if (obj->quantity == 1) {
        s = obj_is_pname(obj) ? the(s) : an(s);
    }

    // The kind is taken from the saved record and put right first, then the object itself. The
    // copy also undoes whatever xname2 changed while naming, and the returned text is not touched
    // because it lies in the ring.
    objects[saved.kind].flags = saved_flags;
    objects[saved.kind].called_name = saved_called;
    *obj = saved;
    return s;
}

char *killer_cxname(object *obj, bool ignore_quantity) {
    (void)ignore_quantity;
    if (obj->kind != CORPSE) {
        return killer_xname(obj);
    }
    char *buf = nextobuf();
    appendf(buf, OBJ_NAME_BUFSZ, "%s%sの死体", hallu() ? "幻覚で歪んだ" : "",
            species_jname(obj->species));
    return buf;
}

char *singular(object *obj, obj_namer namer) {
    // Plain xname would call it a corpse without saying of what, so the species name is used
    // instead. Other namers, doname among them, are left to add the species themselves.
    if (obj->kind == CORPSE && namer == xname && !hallu()) {
        return corpse_xname(obj, true);
    }
    const int32_t saved_quantity = obj->quantity;
    const uint32_t saved_weight = obj->total_weight;
    obj->quantity = 1;
    // The weight is worked out again for one object because names can show it: doname prints it in
    // braces, and a ball heavier than its kind is called very heavy. Both fields are put back
    // after naming.
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    char *s = namer(obj);
    obj->quantity = saved_quantity;
    obj->total_weight = saved_weight;
    return s;
}

char *aobjnam(object *obj, const char *verb) {
    (void)verb;
    // The verb is not used; the result is the plain name, to which the caller joins its own
    // Japanese ending.
    return xname(obj);
}

namespace {

char *possessive(object *obj, char *(*name_of)(object *)) {
    // The owner's words are kept in a local array rather than in the ring, so the buffers name_of
    // takes cannot overwrite them.
    char your[OBJ_NAME_BUFSZ];
    shk_your(your, obj);
    // the name comes first: it may take a ring buffer of its own
    const char *name = name_of(obj);
    char *buf = nextobuf();
    append_text(buf, OBJ_NAME_BUFSZ, your);
    append_text(buf, OBJ_NAME_BUFSZ, name);
    return buf;
}

char *simple_of(object *obj) {
    // Wraps simple_typename so that it takes an object, the form possessive asks of its naming
    // function.
    return simple_typename(obj->kind);
}

} // namespace

char *yname(object *obj) {
    return possessive(obj, xname);
}
char *Yname2(object *obj) {
    return yname(obj);
}
char *ysimple_name(object *obj) {
    return possessive(obj, simple_of);
}
char *Ysimple_name2(object *obj) {
    return ysimple_name(obj);
}

// ---- article and number words ----------------------------------------------------------------

namespace {
char *copy_to_ring(const char *text) {
    // The text may itself lie in the ring, as when killer_xname passes a fresh name. The copy goes
    // into the next buffer, and a null text gives an empty string.
    char *buf = nextobuf();
    copy_text(buf, OBJ_NAME_BUFSZ, nz(text));
    return buf;
}
} // namespace

char *the(const char *text) {
    // The article and plural functions add nothing, since the names are Japanese. What callers
    // still get from them is a fresh, writable copy in the ring, and each call uses up one buffer.
    return copy_to_ring(text);
}
char *The(const char *text) {
    return copy_to_ring(text);
}
char *an(const char *text) {
    return copy_to_ring(text);
}
char *An(const char *text) {
    return copy_to_ring(text);
}
char *makeplural(const char *text) {
    // The plural equals the text given, so a caller that compares against both, as read_fruit
    // does, tests the same string twice.
    return copy_to_ring(text);
}

namespace {

// Words that join a name to what it is of or called: the word before the first of them is the
// one that counts ("potions of healing", "scrolls labeled KIRJE", "becs de corbin").
constexpr const char *joining_words[] = {" of ",      " from ",     " versus ", " de ",
                                         " labeled ", " labelled ", " called ", " named "};

// Endings the object names use alike for one thing and for many (a pair of boots is "boots").
constexpr const char *same_for_many[] = {"boots",  "gloves", "gauntlets", "shoes",
                                         "scales", "lenses", "aklys"};

// Plurals no ending rule undoes, as the end of a word: the plural and its singular.
struct plural_ending {
    const char *many, *one;
};
constexpr plural_ending irregular_endings[] = {
    {"teeth", "tooth"},    {"knives", "knife"},           {"staves", "staff"},  {"leaves", "leaf"},
    {"axes", "axe"},       {"candelabra", "candelabrum"}, {"aklyses", "aklys"}, {"pies", "pie"},
    {"cookies", "cookie"}, {"bardiches", "bardiche"},
};

bool ends_with_nocase(const char *word, size_t len, const char *end) {
    const size_t n = std::strlen(end);
    // The length is passed in and compared first, so the pointer is not moved to before the start
    // of a word shorter than the ending.
    return len >= n && !strncmpi(word + len - n, end, static_cast<int>(n));
}

// The singular of one English word. A word in capitals after its first letter (an
// abbreviation, a scroll's label) or one that is not plain English letters stays as it is.
std::string singular_word(const std::string &word) {
    const size_t len = word.size();
    for (size_t i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (!(std::islower(c) || c == '-' || (i == 0 && std::isupper(c)))) {
            return word;
        }
    }
    const char *w = word.c_str();
    // This has to come before the rules for endings, which would take the last s off "boots" or
    // "gloves" and leave a word that matches no object.
    for (const char *same : same_for_many) {
        if (ends_with_nocase(w, len, same)) {
            return word;
        }
    }
    for (const plural_ending &e : irregular_endings) {
        if (ends_with_nocase(w, len, e.many)) {
            size_t common = 0;
            // The beginning shared by both forms is kept from the typed word, and with it its
            // capitals. For "quarterstaves" the shared part is "sta", so 13 - 6 + 3 = 10 letters
            // stay and "ff" is added, giving "quarterstaff". The two forms in a row must differ,
            // or this loop would run past their ends.
            while (e.many[common] == e.one[common]) {
                ++common;
            }
            return word.substr(0, len - std::strlen(e.many) + common) + (e.one + common);
        }
    }
    // "rubies" becomes "ruby". Words such as "pies" and "cookies" are settled by the irregular
    // endings above, before this rule could spoil them.
    if (len > 3 && ends_with_nocase(w, len, "ies")) {
        return word.substr(0, len - 3) + "y";
    }
    // After these endings the plural is "es", so "torches" becomes "torch". It must stand before
    // the plain s rule, which would leave "torche".
    for (const char *end : {"sses", "shes", "ches", "xes", "zes"}) {
        if (ends_with_nocase(w, len, end)) {
            return word.substr(0, len - 2);
        }
    }
    // These endings are singular already: "glass" has to keep its last s. The longer "sses" has
    // been dealt with above, so "glasses" still becomes "glass".
    for (const char *end : {"ss", "us", "sis"}) {
        if (ends_with_nocase(w, len, end)) {
            return word;
        }
    }
    if (len > 1 && ends_with_nocase(w, len, "s")) {
        return word.substr(0, len - 1);
    }
    return word;
}

} // namespace

char *makesingular(const char *text) {
    if (text == nullptr || *text == '\0') {
        // An empty or null text is a program error and is reported as such, yet the caller still
        // gets a valid empty string.
        impossible("singular of null?");
        return copy_to_ring("");
    }
    // the word that counts: the last before the first joining word, else the last of all
    const std::string whole = text;
    size_t end = whole.size();
    for (const char *join : joining_words) {
        // The earliest joining word wins. In "cursed scrolls labeled KIRJE" it starts at 14 and
        // the last blank before it is at 6, so the word from 7 to 14, "scrolls", is the one
        // changed.
        if (const char *p = strstri(text, join)) {
            end = std::min(end, static_cast<size_t>(p - text));
        }
    }
    // When the text begins with a joining word, end is 0 and end - 1 would wrap round to a huge
    // number, making the search cover the whole text.
    const size_t space = end == 0 ? std::string::npos : whole.rfind(' ', end - 1);
    const size_t start = space == std::string::npos ? 0 : space + 1;
    const std::string one = whole.substr(0, start) +
                            singular_word(whole.substr(start, end - start)) + whole.substr(end);
    return copy_to_ring(one.c_str());
}

// ---- constant names --------------------------------------------------------------------------

const char *cloak_simple_name(object *cloak) {
    if (cloak != nullptr) {
        switch (cloak->kind) {
        case ROBE:
            return "ローブ";
        case MUMMY_WRAPPING:
            return "包帯";
        case LAB_COAT:
            return "白衣";
        default:
            break;
        }
    }
    return "クローク";
}

const char *mimic_obj_name(monster *mimic) {
    // An object appearance of 0 gets the vague wording, as does a kind beyond the table or one
    // without a name. The other results are constant strings, not ring buffers, so they must not
    // be written to.
    if (mimic->appearance_kind == APPEARANCE_OBJECT && mimic->appearance != 0) {
        const uint32_t kind = mimic->appearance;
        if (kind == GOLD_PIECE) {
            return "金貨";
        }
        if (kind < static_cast<uint32_t>(NUM_OBJECTS)) {
            if (const char *n = obj_descr[objects[kind].descr_index].name) {
                return n;
            }
        }
    }
    return "何とかいうもの";
}

// ---- the wish parser -------------------------------------------------------------------------
//
// Every rewrite works in fixed 256-byte buffers: a rewrite that would grow the text past 255
// bytes is cut at a character boundary, so no typed or file text can run past them.

namespace {

// Byte length of the character at p (a lone first byte at the end counts as one).
size_t char_len(const char *p) {
    return (static_cast<unsigned char>(*p) & 0x80) && p[1] != '\0' ? 2 : 1;
}

// Offset of the first occurrence of word in text that starts on a character boundary; -1 none.
long find_at_boundary(const char *text, const char *word) {
    size_t wl = std::strlen(word);
    // An empty word would match at the very start of whatever text it is given, so it is answered
    // as not found.
    if (wl == 0) {
        return -1;
    }
    // The search moves by whole characters. Moving by bytes could match the second half of one
    // two-byte character together with the first half of the next, and cutting there would garble
    // the text.
    for (size_t i = 0; text[i] != '\0'; i += char_len(text + i)) {
        if (std::strncmp(text + i, word, wl) == 0) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Writes head + middle + tail into text (a LINE_SIZE buffer), cut to fit.
void splice(char *text, const char *head, size_t head_len, const char *middle, const char *tail) {
    // The result is built in a separate array because text is overwritten at the end and the
    // pieces may point into it. Three pieces of less than a line each fit without being cut here;
    // the cut to one line follows, at a character boundary.
    char out[LINE_SIZE * 3];
    size_t n = 0;
    auto put = [&](const char *s, size_t len) {
        size_t room = sizeof out - 1 - n;
        len = len < room ? len : room;
        std::memcpy(out + n, s, len);
        n += len;
    };
    put(head, head_len);
    put(middle, std::strlen(middle));
    put(tail, std::strlen(tail));
    out[n] = '\0';
    size_t keep = char_fit(out, LINE_SIZE - 1);
    std::memcpy(text, out, keep);
    text[keep] = '\0';
}

// Replaces the first occurrence of word by replacement; null when word does not occur.
char *substitute(char *text, const char *word, const char *replacement) {
    // Only the first occurrence is handled. The null result for a missing word is what ends the
    // loops and conditions built on this function.
    long at = find_at_boundary(text, word);
    if (at < 0) {
        return nullptr;
    }
    char tail[LINE_SIZE];
    copy_text(tail, sizeof tail, text + at + std::strlen(word));
    char head[LINE_SIZE];
    std::memcpy(head, text, static_cast<size_t>(at));
    head[at] = '\0';
    splice(text, head, static_cast<size_t>(at), replacement, tail);
    return text;
}

char *delete_word(char *text, const char *word) {
    return substitute(text, word, "");
}

// A, word, B becomes B, word, A: the Japanese word order of "X of Y" turned round.
char *transpose(char *text, const char *word) {
    long at = find_at_boundary(text, word);
    if (at < 0) {
        return nullptr;
    }
    char head[LINE_SIZE];
    std::memcpy(head, text, static_cast<size_t>(at));
    head[at] = '\0';
    char tail[LINE_SIZE];
    copy_text(tail, sizeof tail, text + at + std::strlen(word));
    char mid[LINE_SIZE];
    // The new middle is the word followed by what stood before it, and what stood behind it
    // becomes the front: A, word, B is put together as B, then word + A.
    copy_text(mid, sizeof mid, word);
    append_text(mid, sizeof mid, head);
    splice(text, tail, std::strlen(tail), mid, "");
    return text;
}

// Transposes at word, then replaces it.
void transpose_replace(char *text, const char *word, const char *replacement) {
    // Two steps turn Japanese order into English: 太郎と名づけられた剣 becomes 剣と名づけられた太郎 and then "剣 named
    // 太郎". Nothing is replaced when the word does not occur.
    if (transpose(text, word)) {
        substitute(text, word, replacement);
    }
}

// The wish parser's own digit test, which the shared one already answers.
bool digit_8(char c) {
    return digit(c);
}

// The number of the leading digits; held at 99999, which no wish needs to pass.
int atoi_8(const char *text) {
    long n = 0;
    for (; digit_8(*text); ++text) {
        n = n * 10 + (*text - '0');
        // Holding the value inside the loop keeps the next step small: 99999 * 10 + 9 still fits,
        // so a long string of digits cannot overflow. A text without digits gives 0.
        if (n > 99999) {
            n = 99999;
        }
    }
    return static_cast<int>(n);
}

// Case-blind head of text.
bool starts_nocase(const char *text, const char *word) {
    return strncmpi(text, word, static_cast<int>(std::strlen(word))) == 0;
}

// Case-blind tail of text.
bool ends_nocase(const char *text, const char *word) {
    size_t tl = std::strlen(text), wl = std::strlen(word);
    return tl >= wl && strncmpi(text + tl - wl, word, static_cast<int>(wl)) == 0;
}

// The kanji numerals one to ten; 0 when text does not begin with one.
int kanji_numeral(const char *text) {
    static const char *const numerals[] = {"一", "二", "三", "四", "五",
                                           "六", "七", "八", "九", "十"};
    for (int i = 0; i < 10; ++i) {
        // Two bytes are compared, which is one character, and callers step over exactly two bytes
        // after a match.
        if (std::strncmp(text, numerals[i], 2) == 0) {
            return i + 1;
        }
    }
    return 0;
}

const char *const counter_words[] = {"冊の", "本の", "丁の", "発の", "発分の",
                                     "着の", "個の", "枚の", "つの", "の"};

// Length of the counter word at text; 0 when none.
size_t counter_word(const char *text) {
    for (const char *w : counter_words) {
        size_t l = std::strlen(w);
        if (std::strncmp(text, w, l) == 0) {
            return l;
        }
    }
    return 0;
}

struct class_word {
    const char *name;
    int8_t oclass;
};
// read_class_word tests the front and then the end of the text against one row before going on to
// the next, so an earlier row wins. readobjnam also draws a random row for a wish that names
// nothing: spellbooks, armour and food have two rows and so come up 2 times in 14, the other
// classes once.
constexpr class_word wrp[] = {
    {"wand", WAND_CLASS},        {"ring", RING_CLASS},         {"potion", POTION_CLASS},
    {"scroll", SCROLL_CLASS},    {"gem", GEM_CLASS},           {"amulet", AMULET_CLASS},
    {"spellbook", SPBOOK_CLASS}, {"spell book", SPBOOK_CLASS}, {"weapon", WEAPON_CLASS},
    {"armor", ARMOR_CLASS},      {"armour", ARMOR_CLASS},      {"tool", TOOL_CLASS},
    {"food", FOOD_CLASS},        {"comestible", FOOD_CLASS},
};
static_assert(sizeof wrp / sizeof wrp[0] == 14, "fourteen class words");

struct range_word {
    const char *name;
    int8_t oclass;
    // The first and last kind of a run in the table's numbering. A wish for the bare word draws a
    // kind between them, so new kinds of the group have to be numbered inside the run.
    int16_t first, last;
};
// The words match only as the whole name; "leather gloves" is not caught by "gloves" and goes on
// to the search by name. After "called" the row gives just its class, and the kinds are then
// searched by their called names.
constexpr range_word o_ranges[] = {
    {"bag", TOOL_CLASS, SACK, BAG_OF_TRICKS},                                 // bag
    {"lamp", TOOL_CLASS, OIL_LAMP, MAGIC_LAMP},                               // lamp
    {"candle", TOOL_CLASS, TALLOW_CANDLE, MAGIC_CANDLE},                      // candle
    {"horn", TOOL_CLASS, TOOLED_HORN, HORN_OF_PLENTY},                        // horn
    {"shield", ARMOR_CLASS, SMALL_SHIELD, SHIELD_OF_REFLECTION},              // shield
    {"helm", ARMOR_CLASS, ELVEN_LEATHER_HELM, HELM_OF_TELEPATHY},             // helm
    {"gloves", ARMOR_CLASS, LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY},          // gloves
    {"gauntlets", ARMOR_CLASS, LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY},       // gauntlets
    {"boots", ARMOR_CLASS, LOW_BOOTS, LEVITATION_BOOTS},                      // boots
    {"shoes", ARMOR_CLASS, LOW_BOOTS, IRON_SHOES},                            // shoes
    {"cloak", ARMOR_CLASS, MUMMY_WRAPPING, CLOAK_OF_DISPLACEMENT},            // cloak
    {"shirt", ARMOR_CLASS, HAWAIIAN_SHIRT, T_SHIRT},                          // shirt
    {"dragon scales", ARMOR_CLASS, GRAY_DRAGON_SCALES, YELLOW_DRAGON_SCALES}, // dragon scales
    {"dragon scale mail", ARMOR_CLASS, GRAY_DRAGON_SCALE_MAIL,
     YELLOW_DRAGON_SCALE_MAIL},                                            // dragon scale mail
    {"sword", WEAPON_CLASS, ORCISH_SHORT_SWORD, TSURUGI},                  // sword
    {"polearm", WEAPON_CLASS, PARTISAN, LANCE},                            // polearm
    {"lightsaber", WEAPON_CLASS, GREEN_LIGHTSABER, RED_DOUBLE_LIGHTSABER}, // lightsaber
    {"firearm", WEAPON_CLASS, PISTOL, AUTO_SHOTGUN},                       // firearm
    {"gun", WEAPON_CLASS, PISTOL, AUTO_SHOTGUN},                           // gun
    {"grenade", WEAPON_CLASS, FRAG_GRENADE, GAS_GRENADE},                  // grenade
    {"venom", VENOM_CLASS, BLINDING_VENOM, ACID_VENOM},                    // venom
    {"gray stone", GEM_CLASS, LUCKSTONE, FLINT},                           // gray stone
    {"grey stone", GEM_CLASS, LUCKSTONE, FLINT},                           // grey stone
};
static_assert(sizeof o_ranges / sizeof o_ranges[0] == 23, "twenty-three range words");

struct spelling {
    const char *sp;
    int16_t kind;
};
// These are tried before the class words and the kind names, so a row here wins over a kind whose
// real name is the same. The search takes the first row that matches and stops at the null
// spelling, which must stay last.
constexpr spelling spellings[] = {
    {"pickax", PICK_AXE},                                  // pickax
    {"whip", BULLWHIP},                                    // whip
    {"saber", SILVER_SABER},                               // saber
    {"silver sabre", SILVER_SABER},                        // silver sabre
    {"smooth shield", SHIELD_OF_REFLECTION},               // smooth shield
    {"grey dragon scale mail", GRAY_DRAGON_SCALE_MAIL},    // grey dragon scale mail
    {"grey dragon scales", GRAY_DRAGON_SCALES},            // grey dragon scales
    {"enchant armour", SCR_ENCHANT_ARMOR},                 // enchant armour
    {"destroy armour", SCR_DESTROY_ARMOR},                 // destroy armour
    {"scroll of enchant armour", SCR_ENCHANT_ARMOR},       // scroll of enchant armour
    {"scroll of destroy armour", SCR_DESTROY_ARMOR},       // scroll of destroy armour
    {"leather armour", LEATHER_ARMOR},                     // leather armour
    {"studded leather armour", STUDDED_LEATHER_ARMOR},     // studded leather armour
    {"iron ball", HEAVY_IRON_BALL},                        // iron ball
    {"lantern", BRASS_LANTERN},                            // lantern
    {"mattock", DWARVISH_MATTOCK},                         // mattock
    {"amulet of poison resistance", AMULET_VERSUS_POISON}, // amulet of poison resistance
    {"stone", ROCK},                                       // stone
    {"can", TIN},                                          // can
    {"can opener", TIN_OPENER},                            // can opener
    {"kelp", KELP_FROND},                                  // kelp
    {"eucalyptus", EUCALYPTUS_LEAF},                       // eucalyptus
    {"grapple", GRAPPLING_HOOK},                           // grapple
    {"amulet versus stoning", AMULET_VERSUS_STONE},        // amulet versus stoning
    {"amulet of stone resistance", AMULET_VERSUS_STONE},   // amulet of stone resistance
    {"health stone", HEALTHSTONE},                         // health stone
    {"handgun", PISTOL},                                   // handgun
    {"hand gun", PISTOL},                                  // hand gun
    {"revolver", PISTOL},                                  // revolver
    {"bazooka", ROCKET_LAUNCHER},                          // bazooka
    {"hand grenade", FRAG_GRENADE},                        // hand grenade
    {"dynamite", STICK_OF_DYNAMITE},                       // dynamite
    {"BoH", BAG_OF_HOLDING},                               // BoH
    {"BoO", BELL_OF_OPENING},                              // BoO
    {"ML", MAGIC_LAMP},                                    // ML
    {"MM", MAGIC_MARKER},                                  // MM
    {"UH", UNICORN_HORN},                                  // UH
    {"RoC", RIN_CONFLICT},                                 // RoC
    {"RoPC", RIN_POLYMORPH_CONTROL},                       // RoPC
    {"RoTC", RIN_TELEPORT_CONTROL},                        // RoTC
    {"SoC", SCR_CHARGING},                                 // SoC
    {"SoEA", SCR_ENCHANT_ARMOR},                           // SoEA
    {"SoEW", SCR_ENCHANT_WEAPON},                          // SoEW
    {"SoG", SCR_GENOCIDE},                                 // SoG
    {"SoI", SCR_IDENTIFY},                                 // SoI
    {"SoRC", SCR_REMOVE_CURSE},                            // SoRC
    {"PoEH", POT_EXTRA_HEALING},                           // PoEH
    {"PoGL", POT_GAIN_LEVEL},                              // PoGL
    {"PoW", POT_WATER},                                    // PoW
    {"AoESP", AMULET_OF_ESP},                              // AoESP
    {"AoLS", AMULET_OF_LIFE_SAVING},                       // AoLS
    {"AoY", AMULET_OF_YENDOR},                             // AoY
    {"WoW", WAN_WISHING},                                  // WoW
    {"WoCM", WAN_CREATE_MONSTER},                          // WoCM
    {"WoT", WAN_TELEPORTATION},                            // WoT
    {"WoUT", WAN_UNDEAD_TURNING},                          // WoUT
    {"BoL", LEVITATION_BOOTS},                             // BoL
    {"BoS", SPEED_BOOTS},                                  // BoS
    {"SB", SPEED_BOOTS},                                   // SB
    {"BoWW", WATER_WALKING_BOOTS},                         // BoWW
    {"WWB", WATER_WALKING_BOOTS},                          // WWB
    {"CoD", CLOAK_OF_DISPLACEMENT},                        // CoD
    {"CoI", CLOAK_OF_INVISIBILITY},                        // CoI
    {"CoMR", CLOAK_OF_MAGIC_RESISTANCE},                   // CoMR
    {"GoD", GAUNTLETS_OF_DEXTERITY},                       // GoD
    {"GoP", GAUNTLETS_OF_POWER},                           // GoP
    {"HoB", HELM_OF_BRILLIANCE},                           // HoB
    {"HoOA", HELM_OF_OPPOSITE_ALIGNMENT},                  // HoOA
    {"HoT", HELM_OF_TELEPATHY},                            // HoT
    {"SoR", SHIELD_OF_REFLECTION},                         // SoR
    {"camera", EXPENSIVE_CAMERA},                          // camera
    {"T shirt", T_SHIRT},                                  // T shirt
    {"tee shirt", T_SHIRT},                                // tee shirt
    {nullptr, 0},                                          // end
};
static_assert(sizeof spellings / sizeof spellings[0] == 74, "73 spellings and the end");

// The Japanese state words and the English keywords they stand for, replaced in this order.
struct rewrite {
    const char *japanese;
    const char *english;
};
// Each row is replaced once, wherever in the text it stands. The English side must be a keyword
// read_prefixes knows, with its closing blank; "holy water" is the exception and is picked up by
// read_special_name.
constexpr rewrite state_words[] = {
    {"祝福された", "blessed "},
    {"聖水", "holy water "},
    {"聖なる", "blessed "},
    {"呪われた", "cursed "},
    {"不浄な", "cursed "},
    {"呪われていない", "uncursed "},
    {"見える", "visible "},
    {"透明な", "invisible "},
    {"錆びない", "rustproof "},
    {"腐食しない", "erodeproof "},
    {"燃えない", "corrodeproof "},
    {"傷つかない", "fireproof "},
    {"安定した", "fixed "},
    {"光っている", "lit "},
    {"燃えている", "burning "},
    {"消えている", "unlit "},
    {"ラベルのない", "unlabelled "},
    {"真っ白な", "blank "},
    {"毒の塗られた", "poisoned "},
    {"油の塗られた", "greased "},
    {"脂の塗られた", "greased "},
    {"とても", "very "},
    {"かなり", "thoroughly "},
    {"錆びた", "rusty "},
    {"腐食した", "corroded "},
    {"腐った", "rotted "},
    {"傷ついた", "burned "},
    {"燃えた", "burned "},
    {"焦げた", "burnt "},
    {"食べかけの", "partly eaten "},
    {"吸いかけの", "partly drained "},
    {"吸い尽くされた", "drained "},
    {"歴史的な", "historic "},
    {"薄い", "diluted "},
    {"薄まった", "diluted "},
    {"空の", "empty "},
    {"空っぽの", "empty "},
};

// Removes every full-width space from text in place.
void drop_wide_spaces(char *text) {
    char *out = text;
    for (const char *p = text; *p != '\0';) {
        size_t l = char_len(p);
        if (l == 2 && std::strncmp(p, "　", 2) == 0) {
            p += 2;
            continue;
        }
        // The write position is not ahead of the read position, so the text can be closed up in
        // place. Once a space has been dropped the two lie close together, and memmove allows the
        // overlap.
        std::memmove(out, p, l);
        out += l;
        p += l;
    }
    *out = '\0';
}

// Turns the Japanese of a wish into the English grammar the reader understands, and gives the
// class prefix its Japanese class word asks for.
void rewrite_japanese(char *buf, char *class_prefix) {
    static const rewrite wide[] = {
        {"＋", "+"}, {"−", "-"},  {"（", "("}, {"）", ")"}, {"０", "0"}, {"１", "1"}, {"２", "2"},
        {"３", "3"}, {"４", "4"}, {"５", "5"}, {"６", "6"}, {"７", "7"}, {"８", "8"}, {"９", "9"},
    };
    for (const rewrite &w : wide) {
        // Digits and signs may occur several times, so each is replaced until none is left. The
        // loop ends because the replacements are plain ASCII and do not contain the wide character
        // searched for.
        while (substitute(buf, w.japanese, w.english)) {
        }
    }
    // These whole names go first because the general rules below would break them up: 聖なる would
    // turn into "blessed ", and 脂の缶 would be turned round at の缶 into a tin of 脂.
    substitute(buf, "聖なる冠", "The Mitre of Holiness");
    substitute(buf, "アエスキュラピスの杖", "The Staff of Aesculapius");
    substitute(buf, "脂の缶", "can of grease");
    transpose_replace(buf, "と名づけられた", " named ");
    transpose_replace(buf, "と呼ばれる", " called ");
    transpose_replace(buf, "と言う名の", " named ");
    transpose_replace(buf, "という名の", " named ");
    transpose_replace(buf, "ホウレン草の", " of spinach ");
    transpose_replace(buf, "の死体", " corpse of ");
    transpose_replace(buf, "の死骸", " corpse of ");
    transpose_replace(buf, "の像", " statue of ");
    transpose_replace(buf, "の人形", " figurine of ");
    transpose_replace(buf, "の卵", " egg of ");
    // Tins of meat are brought to the same form as the others before the turn: 犬の肉の缶 becomes 犬の缶
    // and then " tin of 犬".
    substitute(buf, "の肉の缶", "の缶");
    transpose_replace(buf, "の缶", " tin of ");
    for (const rewrite &w : state_words) {
        substitute(buf, w.japanese, w.english);
    }
    // armour_part adds this word to dragon scales, so a name copied from the game has to lose it
    // before it is looked up.
    delete_word(buf, "一式");

    // The class is read from the end of the Japanese text and kept apart as an English phrase;
    // translate_runs puts it in front of the first name it translates. It stays empty when no
    // class word ends the text.
    class_prefix[0] = '\0';
    if (ends_with(buf, "巻物") || ends_with(buf, "巻き物")) {
        copy_text(class_prefix, LINE_SIZE, "scroll of ");
    } else if (ends_with(buf, "魔法書")) {
        copy_text(class_prefix, LINE_SIZE, "spellbook of ");
    } else if (ends_with(buf, "杖")) {
        copy_text(class_prefix, LINE_SIZE, "wand of ");
    } else if (ends_with(buf, "指輪")) {
        // The last test keeps 丸薬 from being taken for a potion, although it ends in the same
        // character.
        copy_text(class_prefix, LINE_SIZE, "ring of ");
    } else if (ends_with(buf, "薬") && !ends_with(buf, "丸薬")) {
        copy_text(class_prefix, LINE_SIZE, "potion of ");
    }
}

// Replaces each run of Japanese characters by its English name, the first one with the class
// prefix in front; stops at the first run the table does not know.
void translate_runs(char *buf, char *class_prefix) {
    bool first = true;
    // Each pass replaces one run. The bound ends the loop even if a translation itself holds
    // two-byte characters that could be translated again without end.
    for (int guard = 0; guard < static_cast<int>(LINE_SIZE); ++guard) {
        char *p = buf;
        while (*p != '\0' && !(static_cast<unsigned char>(*p) & 0x80)) {
            ++p;
        }
        if (*p == '\0') {
            return;
        }
        char run[LINE_SIZE];
        size_t n = 0;
        while ((static_cast<unsigned char>(p[n]) & 0x80) && n + 1 < sizeof run) {
            n += char_len(p + n);
        }
        std::memcpy(run, p, n);
        run[n] = '\0';
        const char *english = etrns_obj(' ', run);
        // A run without an English name stops the work and stays in the text as it is, together
        // with everything behind it. It can still match later as the name of a fruit.
        if (english == nullptr || std::strcmp(english, run) == 0) {
            return;
        }
        // This name comes with its own "Staff", while the Japanese word for it is the one for
        // wands, so the class phrase is taken away to avoid "wand of The Staff".
        if (starts_nocase(english, "The Staff of Aesculapius")) {
            delete_word(class_prefix, "wand of ");
        }
        char replacement[LINE_SIZE];
        copy_text(replacement, sizeof replacement, first ? class_prefix : "");
        append_text(replacement, sizeof replacement, english);
        char tail[LINE_SIZE];
        copy_text(tail, sizeof tail, p + n);
        char head[LINE_SIZE];
        size_t hl = static_cast<size_t>(p - buf);
        std::memcpy(head, buf, hl);
        head[hl] = '\0';
        splice(buf, head, hl, replacement, tail);
        first = false;
    }
}

// True when the typed text names the object name.
bool wishymatch(const char *u_str, const char *o_str, bool retry_inverted) {
    // The trap's object is matched on its first 8 letters in debug mode, so longer texts beginning
    // with "beartrap" pass too. The answer is final, without trying the looser rules below.
    if (flags.debug_mode && std::strcmp(o_str, "beartrap") == 0) {
        return strncmpi(o_str, u_str, 8) == 0;
    }
    if (fuzzymatch(u_str, o_str, " -", true)) {
        return true;
    }
    if (retry_inverted) {
        // The turned form is tried when exactly one of the two texts has " of ". If both or
        // neither have it, turning one round could not make them agree.
        const char *u_of = strstri(u_str, " of ");
        const char *o_of = strstri(o_str, " of ");
        if ((u_of != nullptr) != (o_of != nullptr)) {
            // "cloak of invisibility" and "invisibility cloak" name each other
            const char *whole = u_of ? u_str : o_str;
            const char *of = u_of ? u_of : o_of;
            char inverted[LINE_SIZE];
            // From "cloak of invisibility" the part behind " of " comes first, then a blank, then
            // the part before it, giving "invisibility cloak". The turned text then takes the
            // place of the one it came from in the comparison.
            copy_text(inverted, sizeof inverted, of + 4);
            append_text(inverted, sizeof inverted, " ");
            char front[LINE_SIZE];
            size_t fl = static_cast<size_t>(of - whole);
            fl = fl < sizeof front - 1 ? fl : sizeof front - 1;
            std::memcpy(front, whole, fl);
            front[fl] = '\0';
            append_text(inverted, sizeof inverted, front);
            return u_of ? fuzzymatch(inverted, o_str, " -", true)
                        : fuzzymatch(u_str, inverted, " -", true);
        }
    }
    if (starts_nocase(o_str, "dwarvish ")) {
        // The offsets skip the two spellings of the word, 8 bytes for "dwarven " and 9 for
        // "dwarvish ", and compare what follows: "dwarven iron helm" finds "dwarvish iron helm".
        // The elven rules below do the same with 6 and 7.
        return starts_nocase(u_str, "dwarven ") && fuzzymatch(u_str + 8, o_str + 9, " -", true);
    }
    if (starts_nocase(o_str, "elven ")) {
        if (starts_nocase(u_str, "elvish ")) {
            return fuzzymatch(u_str + 7, o_str + 6, " -", true);
        }
        if (starts_nocase(u_str, "elfin ")) {
            return fuzzymatch(u_str + 6, o_str + 6, " -", true);
        }
        return false;
    }
    if (std::strcmp(o_str, "aluminum") == 0) {
        // Ten bytes take in the ending zero of the nine-letter word, so the whole text has to
        // match and not just its beginning.
        return strncmpi(u_str, "aluminium", 10) == 0;
    }
    return false;
}

// Everything a description asks for, as the reader finds it.
struct wish_request {
    // 0 means that no number was given. read_prefixes relies on this to accept a single count, and
    // readobjnam turns it into 1 before the name is read.
    int cnt = 0;
    bool blessed = false, cursed = false, uncursed = false;
    int visibility = 0; // -1 visible, 1 invisible
    bool erodeproof = false;
    int lit = -1; // -1 not said, 0 unlit, 1 lit
    bool unlabelled = false, poisoned = false, greased = false;
    // Waits for the erosion word that follows: 1 for "very", 2 for "thoroughly". If it is still
    // set at the end, it makes a wished iron ball heavier.
    int very = 0;
    int eroded = 0, eroded2 = 0;
    bool drained = false, half_drained = false;
    bool half_eaten = false, historic = false, diluted = false;
    int contents = 0; // 1 empty, 2 spinach
    // The size and the sign are kept apart. A sign of 0 means no enchantment was asked for, and
    // wished_enchantment then keeps the one the object was made with.
    int spe = 0, spesgn = 0;
    int rechrg = 0;
    // The species asked for; -1 for none, since 0 is a valid species.
    int mntmp = -1;
    int ftype = 0;
    // 0 while no kind has been found. With oclass set and typ still 0, a random object of that
    // class is made.
    int typ = 0;
    int oclass = 0;
    char name[LINE_SIZE] = "";
    // Holds the full name of a piece of glass when the typed text was shorter. actualn may point
    // in here, so a copied request would still point into the original.
    char glassbuf[LINE_SIZE] = "";
    // These three point into the text buffer of readobjnam or into glassbuf and own nothing. They
    // are good only as long as that text is not moved, so they must be set after the last rewrite.
    const char *un = nullptr; // called name
    const char *dn = nullptr; // appearance
    const char *actualn = nullptr;
};

// Reads the counts and state words at the front of bp; returns where the name starts.
// Stops at the empty text.
char *read_prefixes(char *bp, wish_request &w) {
    // A word with its blank, or the word alone ending the text (the blanks were tidied away).
    auto word = [&bp](const char *kw, int &len) {
        int n = static_cast<int>(std::strlen(kw));
        len = n;
        if (!strncmpi(bp, kw, n)) {
            return true;
        }
        // A keyword at the very end has lost its blank, so "blessed" alone still counts. len is
        // then one shorter, or the step at the end of the loop would jump over the terminating
        // zero.
        if (kw[n - 1] == ' ' && static_cast<int>(std::strlen(bp)) == n - 1 &&
            !strncmpi(bp, kw, n - 1)) {
            len = n - 1;
            return true;
        }
        return false;
    };
    for (;;) {
        if (*bp == '\0') {
            return bp;
        }
        int l = 0;
        if (!strncmpi(bp, "an ", 3)) {
            w.cnt = 1;
            l = 3;
        } else if (!strncmpi(bp, "a ", 2)) {
            w.cnt = 1;
            l = 2;
        } else if (!strncmpi(bp, "the ", 4)) {
            l = 4;
        } else if (w.cnt == 0 && digit_8(*bp) && std::strcmp(bp, "0") != 0) {
            // A second number is not taken as a count and stays part of the name. A bare "0" is
            // not one either. With zeros in front of other text the digits are still stepped over,
            // so the loop moves on although cnt stays 0.
            w.cnt = atoi_8(bp);
            while (digit_8(*bp)) {
                ++bp;
            }
            while (*bp == ' ') {
                ++bp;
            }
            bp += counter_word(bp);
            continue;
        } else if (w.cnt == 0 && std::strlen(bp) > 2 && (static_cast<unsigned char>(*bp) & 0x80) &&
                   counter_word(bp + 2) != 0) {
            // A two-byte character followed by a counter word: 三本の gives 3 and both parts are
            // skipped. Any other character leaves the text alone and sets the count to 1, which
            // also keeps this branch from being entered again without end.
            if (int k = kanji_numeral(bp)) {
                w.cnt = k;
                bp += 2;
                bp += counter_word(bp);
            } else {
                w.cnt = 1;
            }
            continue;
        } else if (*bp == '+' || *bp == '-') {
            // The sign is noted apart from the digits, so "-0" still counts as asking for a minus.
            // "-2 " gives a sign of -1 and a size of 2.
            w.spesgn = *bp == '+' ? 1 : -1;
            ++bp;
            w.spe = atoi_8(bp);
            while (digit_8(*bp)) {
                ++bp;
            }
            while (*bp == ' ') {
                ++bp;
            }
            continue;
        } else if (word("blessed ", l)) {
            w.blessed = true;
        } else if (word("cursed ", l) || word("unholy ", l)) {
            w.cursed = true;
        } else if (word("uncursed ", l)) {
            w.uncursed = true;
        } else if (word("visible ", l)) {
            w.visibility = -1;
        } else if (word("invisible ", l)) {
            w.visibility = 1;
        } else if (word("rustproof ", l) || word("erodeproof ", l) || word("corrodeproof ", l) ||
                   word("fixed ", l) || word("fireproof ", l) || word("rotproof ", l)) {
            w.erodeproof = true;
        } else if (word("lit ", l) || word("burning ", l)) {
            w.lit = 1;
        } else if (word("unlit ", l) || word("extinguished ", l)) {
            w.lit = 0;
        } else if (word("unlabeled ", l) || word("unlabelled ", l) || word("blank ", l)) {
            w.unlabelled = true;
        } else if (word("poisoned ", l) || (flags.debug_mode && word("trapped ", l))) {
            // Poison and traps share one request flag. What it does is decided in wished_state by
            // the object: poison on a weapon, a trap on a box or tin.
            w.poisoned = true;
        } else if (word("greased ", l)) {
            w.greased = true;
        } else if (word("very ", l)) {
            w.very = 1;
        } else if (word("thoroughly ", l)) {
            w.very = 2;
        } else if (word("rusty ", l) || word("rusted ", l) || word("burnt ", l) ||
                   word("burned ", l)) {
            // "very rusty" gives 2 and "thoroughly rusty" 3, the degrees add_erosion_words shows.
            // The intensity is used up here, so in "very rusty corroded" the corrosion gets just
            // 1.
            w.eroded = 1 + w.very;
            w.very = 0;
        } else if (word("corroded ", l) || word("rotted ", l)) {
            w.eroded2 = 1 + w.very;
            w.very = 0;
        } else if (word("partly drained ", l)) {
            w.drained = w.half_drained = true;
        } else if (word("drained ", l)) {
            w.drained = true;
        } else if (word("partly eaten ", l)) {
            w.half_eaten = true;
        } else if (word("historic ", l)) {
            w.historic = true;
        } else if (word("diluted ", l)) {
            w.diluted = true;
        } else if (word("empty ", l)) {
            w.contents = 1;
        } else {
            // The first word that is no keyword starts the name. State words behind it are not
            // read, which is why the Japanese ones are expected in front.
            return bp;
        }
        bp += l;
    }
}

// Cuts text at the first " word " and returns what followed; null when it does not occur.
char *cut_at(char *text, const char *word) {
    char *p = strstri(text, word);
    if (p == nullptr) {
        return nullptr;
    }
    *p = '\0';
    // The text is split in place: what stood before the word becomes a string of its own, and the
    // result points at the rest inside the same buffer.
    return p + std::strlen(word);
}

} // namespace

namespace {

// Debug mode: a trap or a piece of terrain named by the text, made on the hero's square;
// false when the text names neither.
bool wish_terrain(const char *bp) {
    const int x = u.x, y = u.y;
    for (int kind = 1; kind < TRAPNUM; ++kind) {
        const char *expl = defsyms[trap_to_defsym(kind)].explanation;
        // The text has to begin with the trap's name and may go on after it. Traps are tried
        // before terrain, in the order of their numbers.
        if (expl == nullptr || !starts_nocase(bp, expl)) {
            continue;
        }
        int k = kind;
        // On a level whose floor cannot be fallen through, a hole or trap door is made as a
        // falling rock trap, and the message names what was really made.
        if ((k == HOLE || k == TRAPDOOR) && !Can_fall_thru(&u.level_now)) {
            k = ROCKTRAP;
        }
        if (maketrap(x, y, k)) {
            pline("%s．", jtrns_obj('^', defsyms[trap_to_defsym(k)].explanation));
        }
        // The wish counts as used once a trap was named, even if none could be made and no message
        // was shown.
        return true;
    }
    map_cell &cell = level.cells[x][y];
    if (ends_nocase(bp, "fountain")) {
        cell.terrain = TER_FOUNTAIN;
        // The level keeps counts of its fountains and sinks, so the number has to change along
        // with the terrain. Toilets are counted as sinks.
        level.flags.fountain_count++;
        bool magic = starts_nocase(bp, "magic ");
        // On a fountain the horizontal field says whether it is magic. It is written in both
        // cases, so a value left over from the earlier terrain does not stay.
        cell.horizontal = magic ? 1 : 0;
        pline("%s泉．", magic ? "魔法の" : "");
    } else if (ends_nocase(bp, "throne")) {
        cell.terrain = TER_THRONE;
        pline("玉座．");
    } else if (ends_nocase(bp, "headstone") || ends_nocase(bp, "grave")) {
        cell.terrain = TER_GRAVE;
        make_grave(x, y, nullptr);
        pline("墓．");
    } else if (ends_nocase(bp, "tree")) {
        cell.terrain = TER_TREE;
        pline("樹木．");
        // A tree blocks sight, so it is drawn first and then entered as blocking the view. It
        // returns by itself, having already done the redraw that the others share at the end.
        newsym(x, y);
        block_point(x, y);
        return true;
    } else if (ends_nocase(bp, "sink")) {
        cell.terrain = TER_SINK;
        level.flags.sink_count++;
        pline("流し台．");
    } else if (ends_nocase(bp, "toilet")) {
        cell.terrain = TER_TOILET;
        level.flags.sink_count++;
        pline("トイレ．");
    } else if (ends_nocase(bp, "pool")) {
        cell.terrain = TER_POOL;
        // Engravings on the square are removed for water and for lava; after that the objects
        // lying there get wet, or the hero suffers the lava unless he is in the air.
        del_engr_at(x, y);
        pline("水たまり．");
        water_damage(level.object_grid[x][y], false, true);
    } else if (ends_nocase(bp, "lava")) {
        cell.terrain = TER_LAVA;
        del_engr_at(x, y);
        pline("溶岩の池．");
        if (!hero_levitating() && !hero_flying()) {
            (void)lava_effects();
        }
    } else if (ends_nocase(bp, "bars")) {
        cell.terrain = TER_IRON_BARS;
        pline("鉄格子．");
    } else if (ends_nocase(bp, "altar")) {
        int al;
        if (starts_nocase(bp, "chaotic ")) {
            al = -1;
        } else if (starts_nocase(bp, "neutral ")) {
            al = 0;
        } else if (starts_nocase(bp, "lawful ")) {
            al = 1;
        } else if (starts_nocase(bp, "unaligned ")) {
            al = A_NONE;
        } else {
            // With no alignment named, one altar in 6 belongs to none. The other five sixths are
            // split evenly among chaotic, neutral and lawful, 5 in 18 each.
            al = !rn2(6) ? A_NONE : rn2(3) - 1;
        }
        cell.terrain = TER_ALTAR;
        cell.info = al == A_NONE ? AM_NONE : al < 0 ? AM_CHAOTIC : al == 0 ? AM_NEUTRAL : AM_LAWFUL;
        pline("%sの祭壇．", An(align_str(al)));
    } else {
        return false;
    }
    newsym(x, y);
    return true;
}

// The kinds of the class, or of every class when 0, in the order the search tries them.
int search_kinds(const wish_request &w, bool *fail) {
    *fail = false;
    if (w.oclass == 0 && w.actualn) {
        // With no class given, full gem names are tried before the general scan. That scan accepts
        // appearances as well, and an earlier kind that merely looks like the gem would be
        // returned instead.
        for (int i = bases[GEM_CLASS]; i <= JADE; ++i) {
            const char *zn = obj_actual_name(i);
            if (zn && !strncmpi(w.actualn, zn, 256) && std::strlen(zn) == std::strlen(w.actualn)) {
                return i;
            }
        }
    }
    // Kinds of one class must be numbered without gaps from bases on, because the loop ends at the
    // first kind of another class. Without a class it starts at 1, since 0 means nothing found.
    int i = w.oclass ? bases[w.oclass] : 1;
    for (; i < NUM_OBJECTS && (w.oclass == 0 || objects[i].class_code == w.oclass); ++i) {
        const char *zn = obj_actual_name(i);
        // For each kind the name is tried first, then the appearance, then the player's called
        // name. Only the true name may match with its words turned round.
        if (w.actualn && zn && wishymatch(w.actualn, zn, true)) {
            return i;
        }
        const char *zd = obj_appearance(i);
        if (w.dn && zd && wishymatch(w.dn, zd, false)) {
            // An entry with a look but no name is not a real object. Matching it fails the whole
            // wish rather than letting the search go on to something else.
            if (zn == nullptr) {
                *fail = true;
                return 0;
            }
            return i;
        }
        const char *zc = objects[i].called_name;
        if (w.un && zc && wishymatch(w.un, zc, false)) {
            return i;
        }
    }
    return 0;
}

} // namespace

namespace {

bool eq_nocase(const char *a, const char *b) {
    return std::strlen(a) == std::strlen(b) &&
           strncmpi(a, b, static_cast<int>(std::strlen(a))) == 0;
}

// WISH_MAKE goes on to make_wished with what the request holds. WISH_FAIL makes readobjnam return
// null. WISH_SPENT says the wish has already been granted, by gold or terrain, and gives back
// zeroobj.
enum wish_found { WISH_MAKE, WISH_FAIL, WISH_SPENT };

// Moves the text at p to the front of buf, so that every later rewrite has the whole buffer.
char *to_front(char *buf, char *p) {
    if (p != buf) {
        // The two places overlap, so memmove is needed, and the extra byte takes the ending zero
        // along.
        std::memmove(buf, p, std::strlen(p) + 1);
    }
    return buf;
}

// The fruit a description names, read again from its copy taken before the prefixes.
bool read_fruit(const char *fruitbuf, wish_request &w) {
    const char *fp = fruitbuf;
    // What is read here stays in local variables until a fruit matches, so a text that is no fruit
    // leaves the request as the earlier steps filled it.
    int fcnt = 0;
    bool fb = false, fc = false, fu = false, fh = false;
    for (;;) {
        if (!strncmpi(fp, "an ", 3)) {
            fcnt = 1;
            fp += 3;
        } else if (!strncmpi(fp, "a ", 2)) {
            fcnt = 1;
            fp += 2;
        } else if (digit_8(*fp)) {
            fcnt = atoi_8(fp);
            while (digit_8(*fp)) {
                ++fp;
            }
            while (*fp == ' ') {
                ++fp;
            }
        } else if (!strncmpi(fp, "blessed ", 8)) {
            fb = true;
            fp += 8;
        } else if (!strncmpi(fp, "cursed ", 7)) {
            fc = true;
            fp += 7;
        } else if (!strncmpi(fp, "uncursed ", 9)) {
            fu = true;
            fp += 9;
        } else if (!strncmpi(fp, "partly eaten ", 13)) {
            fh = true;
            fp += 13;
        } else {
            break;
        }
    }
    for (const fruit_entry *f = ffruit; f; f = f->nextf) {
        const char *plural = makeplural(f->fname);
        // The text only has to begin with the fruit's name, in the same case. The tests for a
        // first letter matter: an empty fruit name would match whatever was typed.
        if ((f->fname[0] && !std::strncmp(fp, f->fname, std::strlen(f->fname))) ||
            (plural[0] && !std::strncmp(fp, plural, std::strlen(plural)))) {
            w.typ = SLIME_MOLD;
            // The id travels in ftype, and wished_enchantment stores it in the enchantment field,
            // where food_part looks it up again.
            w.ftype = f->fid;
            w.cnt = fcnt ? fcnt : 1;
            w.blessed = fb;
            w.cursed = fc;
            w.uncursed = fu;
            w.half_eaten = fh;
            return true;
        }
    }
    return false;
}

// A name the game itself gives, as typed: a kind's name or appearance, an alternative
// spelling or an artifact's name.
bool names_a_kind_as_typed(const char *bp) {
    // Names that are plural by nature, or that just look so, have to be recognised before the
    // ending rules get at them. Appearances and the extra spellings are protected in the same way.
    for (int i = 1; i < NUM_OBJECTS; ++i) {
        const char *zn = obj_descr[i].name;
        const char *zd = obj_descr[i].descr;
        if ((zn && eq_nocase(bp, zn)) || (zd && eq_nocase(bp, zd))) {
            return true;
        }
    }
    for (const spelling *s = spellings; s->sp; ++s) {
        if (fuzzymatch(bp, s->sp, " -", true)) {
            return true;
        }
    }
    return artifact_name(bp, nullptr) != nullptr;
}

// English plurals become singular before the name is looked up, so that "2 potions of
// healing" asks for what "2 potion of healing" does; "pairs of" and "sets of" stay, for they
// count. bp holds `room` bytes.
void make_name_singular(char *bp, size_t room) {
    char *name = bp;
    for (const char *lead : {"pairs of ", "sets of "}) {
        if (!strncmpi(bp, lead, static_cast<int>(std::strlen(lead)))) {
            name = bp + std::strlen(lead);
        }
    }
    // A lead such as "pairs of " with nothing behind it is left alone, which also keeps
    // makesingular from being called with an empty text and reporting an error.
    if (*name == '\0' || names_a_kind_as_typed(name)) {
        return;
    }
    // makesingular returns a ring buffer, so the copy back does not overlap. The room shrinks by
    // the length of the lead that stays in front.
    copy_text(name, room - static_cast<size_t>(name - bp), makesingular(name));
}

// The words around the name: a label, the spinach in a tin, the pair or set it comes in.
void read_name_words(char *&bp, wish_request &w) {
    if (char *p = cut_at(bp, " labeled ")) {
        // The label becomes the appearance to search for, and the cut leaves the class word alone:
        // "scroll labeled KIRJE" gives the look KIRJE and the name "scroll".
        w.dn = p;
    } else if (char *q = cut_at(bp, " labelled ")) {
        w.dn = q;
    }
    if (char *p = strstri(bp, " of spinach")) {
        *p = '\0';
        w.contents = 2;
    }
    if (!strncmpi(bp, "pair of ", 8)) {
        bp += 8;
        // Pairs are counted in pieces: one pair is 2 and "2 pairs of" is 4. Sets leave the count
        // as it is.
        w.cnt *= 2;
    } else if (w.cnt > 1 && !strncmpi(bp, "pairs of ", 9)) {
        bp += 9;
        w.cnt *= 2;
    } else if (!strncmpi(bp, "set of ", 7)) {
        bp += 7;
    } else if (!strncmpi(bp, "sets of ", 8)) {
        bp += 8;
    }
}

// The species a corpse, statue, figurine, egg or tin is of: "<object> of <species>" or a species
// name in front; the object names that merely contain a species name are kept whole.
void read_species(char *&bp, wish_request &w) {
    // the species a corpse, statue, figurine, egg or tin is of
    static const char *const not_of[] = {"wand ",  "spellbook ", "hand ",    "eye ",   "medallion ",
                                         "stake ", "potion ",    "potions ", "finger "};
    bool may_of = true;
    // Texts holding one of these words use " of " for something other than a species, as in "wand
    // of", so they are not split even if a monster's name follows.
    for (const char *n : not_of) {
        if (strstri(bp, n)) {
            may_of = false;
        }
    }
    if (may_of) {
        if (char *p = strstri(bp, " of ")) {
            // "statue of dog" gives the species and is cut down to "statue". If no species follows
            // the word, the text stays whole for the kind search.
            int m = name_to_mon(p + 4);
            if (m >= 0) {
                w.mntmp = m;
                *p = '\0';
            }
        }
    }
    static const char *const not_species[] = {
        "samurai sword", "wizard lock", "ninja-to",      "master key",    "magenta",
        "Thiefbane",     "Ogresmasher", "Bat from Hell", "vampire blood",
    };
    bool may_species = true;
    for (const char *n : not_species) {
        if (!strncmpi(bp, n, static_cast<int>(std::strlen(n)))) {
            may_species = false;
        }
    }
    if (may_species && w.mntmp < 0 && std::strlen(bp) > 2) {
        int m = name_to_mon(bp);
        if (m >= 0) {
            int len = 0;
            // Rank titles name a species too but have a length of their own. When the text is not
            // the title of this species, the length of the species' name is used instead.
            if (title_to_mon(bp, nullptr, &len) != m) {
                len = static_cast<int>(std::strlen(mons[m].mname));
            }
            size_t blen = std::strlen(bp);
            // The species may have been recognised by a form shorter than its full name, so the
            // length is held to the text to keep the pointer inside it.
            len = len > static_cast<int>(blen) ? static_cast<int>(blen) : len;
            char *after = bp + len;
            // The blank or a plural ending behind the species is skipped: "dog corpse" leaves
            // "corpse", and "dogs corpse" does the same.
            if (*after == ' ') {
                ++after;
            } else if (!strncmpi(after, "s ", 2)) {
                after += 2;
            } else if (!strncmpi(after, "es ", 3)) {
                after += 3;
            }
            if (*after == '\0' && !w.un && !w.dn) {
                // a bare monster name names no object
            } else {
                w.mntmp = m;
                bp = after;
            }
        }
    }
}

// The names that are a kind by themselves: the alternative spellings, dragon scales, holy
// water, blank paper, gold (given at once) and a class symbol alone.
std::optional<wish_found> read_special_name(char *bp, wish_request &w, bool from_user) {
    for (const spelling *s = spellings; s->sp; ++s) {
        if (fuzzymatch(bp, s->sp, " -", true)) {
            w.typ = s->kind;
            return WISH_MAKE;
        }
    }
    if (!strncmpi(bp, "grey spell", 10)) {
        // The text is changed to the American spelling in place, turning "grey spell" into "gray
        // spell", so that the kind search below finds the name as the table has it.
        bp[2] = 'a';
    }
    if (!std::strcmp(bp, "scales") && w.mntmp >= PM_GRAY_DRAGON && w.mntmp <= PM_YELLOW_DRAGON) {
        // read_species has already taken the dragon out of "gray dragon scales". The two tables
        // list the dragons in the same order, so the distance from the gray one gives the kind.
        // The species is cleared because the kind now says it.
        w.typ = GRAY_DRAGON_SCALES + w.mntmp - PM_GRAY_DRAGON;
        w.mntmp = -1;
        return WISH_MAKE;
    }
    size_t len = std::strlen(bp);
    if (ends_nocase(bp, "holy water")) {
        w.typ = POT_WATER;
        // "unholy water" has 12 letters, so a u twelve from the end means cursed; otherwise the
        // water is blessed. This catches it inside a longer text such as "potion of unholy water";
        // at the very front read_prefixes has already taken "unholy ".
        if (len >= 12 && bp[len - 12] == 'u') {
            w.cursed = true;
        } else {
            w.blessed = true;
        }
        return WISH_MAKE;
    }
    if (w.unlabelled && ends_nocase(bp, "scroll")) {
        w.typ = SCR_BLANK_PAPER;
        return WISH_MAKE;
    }
    if (w.unlabelled && ends_nocase(bp, "spellbook")) {
        w.typ = SPE_BLANK_PAPER;
        return WISH_MAKE;
    }
    if (ends_nocase(bp, "gold piece") || ends_nocase(bp, "zorkmid") || eq_nocase(bp, "gold") ||
        eq_nocase(bp, "money") || eq_nocase(bp, "coin") || *bp == '$') {
        // Gold goes straight into the hero's purse and no object is made. The amount is at least 1
        // and, outside debug mode, at most 5000.
        if (w.cnt < 1) {
            w.cnt = 1;
        }
        if (w.cnt > 5000 && !flags.debug_mode) {
            w.cnt = 5000;
        }
        if (from_user) {
            pline("%d枚の金貨．", w.cnt);
        }
        // The sum is made in a wider type and then held at the largest 32-bit value, so a full
        // purse stays full instead of turning negative.
        long long gold = static_cast<long long>(u.gold) + w.cnt;
        u.gold = static_cast<int32_t>(gold > INT32_MAX ? INT32_MAX : gold);
        flags.status_dirty = 1;
        return WISH_SPENT;
    }
    if (len == 1) {
        int oc = def_char_to_objclass(*bp);
        // A single symbol asks for a random object of its class. Symbols outside the range of
        // object classes are passed on to the later steps, as is venom outside debug mode.
        if (oc >= WEAPON_CLASS && oc <= VENOM_CLASS && (oc != VENOM_CLASS || flags.debug_mode)) {
            w.oclass = oc;
            return WISH_MAKE;
        }
    }
    return std::nullopt;
}

// The class word in front ("ring of ...") or behind ("... amulet"), a range of kinds, a stone,
// or glass; what is left is the actual name or appearance searched for.
std::optional<wish_found> read_class_word(char *&bp, wish_request &w) {
    static const char *const not_class[] = {
        "enchant ",    "destroy ",    "food detection", "ring mail",          "studded leather arm",
        "leather arm", "tooled horn", "graywand",       "staff of withering", "one ring",
        "food ration", "meat ring",
    };
    bool may_class = true;
    // These names begin with a class word, or hold one, without meaning the class: "ring mail" is
    // armour and "food ration" is one kind of food. They skip the class step and are looked up
    // whole.
    for (const char *n : not_class) {
        if (!strncmpi(bp, n, static_cast<int>(std::strlen(n)))) {
            may_class = false;
        }
    }
    bool class_found = false;
    if (may_class) {
        for (const class_word &c : wrp) {
            size_t cl = std::strlen(c.name);
            if (!strncmpi(bp, c.name, static_cast<int>(cl))) {
                w.oclass = c.oclass;
                if (c.oclass == AMULET_CLASS) {
                    // An amulet keeps its full text as the name, since its kinds are listed as
                    // "amulet of ...". For the other classes only what follows " of " is searched;
                    // without it, no true name is set and the class alone may decide.
                    w.actualn = bp;
                } else {
                    char *rest = bp + cl;
                    if (!strncmpi(rest, " of ", 4)) {
                        w.actualn = rest + 4;
                    }
                }
                class_found = true;
                break;
            }
            if (ends_nocase(bp, c.name)) {
                w.oclass = c.oclass;
                size_t at = std::strlen(bp) - cl;
                // "silver wand" loses the class word and the blank before it, leaving "silver".
                // That is then searched both as a name and as an appearance.
                if (at > 0 && bp[at - 1] == ' ') {
                    --at;
                }
                bp[at] = '\0';
                w.actualn = w.dn = bp;
                class_found = true;
                break;
            }
        }
    }
    if (!class_found) {
        for (const range_word &r : o_ranges) {
            if (eq_nocase(bp, r.name)) {
                w.typ = rnd_class(r.first, r.last);
                return WISH_MAKE;
            }
        }
        if (ends_nocase(bp, " stone")) {
            // Takes off the six characters of " stone", so "green stone" is looked up among the
            // gems as "green".
            bp[std::strlen(bp) - 6] = '\0';
            w.oclass = GEM_CLASS;
            w.dn = w.actualn = bp;
        } else {
            // A looking glass is a tool, so it is kept out of the rules for worthless glass.
            if (!eq_nocase(bp, "looking glass") &&
                (ends_nocase(bp, " glass") || eq_nocase(bp, "glass"))) {
                if (strstri(bp, "broken")) {
                    return WISH_FAIL;
                }
                char *g = bp;
                if (!strncmpi(g, "worthless ", 10)) {
                    g += 10;
                }
                if (!strncmpi(g, "piece of ", 9)) {
                    g += 9;
                }
                if (!strncmpi(g, "colored ", 8)) {
                    g += 8;
                } else if (!strncmpi(g, "coloured ", 9)) {
                    g += 9;
                }
                if (eq_nocase(g, "glass")) {
                    // Plain "glass" names no colour, so one of nine kinds in a row is drawn,
                    // starting with the white one. The class is checked in case the run should
                    // reach past the gems.
                    int k = WORTHLESS_WHITE_GLASS - 1 + rnd(9);
                    if (objects[k].class_code == GEM_CLASS) {
                        w.typ = k;
                        return WISH_MAKE;
                    }
                } else {
                    char tmp[LINE_SIZE];
                    // "blue glass" becomes "worthless piece of blue glass", the form the kind
                    // table uses. It is built in the request's own buffer because the text at bp
                    // has less room and the pointers to it must outlive this block.
                    copy_text(tmp, sizeof tmp, "worthless piece of ");
                    append_text(tmp, sizeof tmp, g);
                    copy_text(w.glassbuf, sizeof w.glassbuf, tmp);
                    bp = w.glassbuf;
                }
            }
            w.actualn = bp;
            if (!w.dn) {
                w.dn = w.actualn;
            }
        }
    }
    return std::nullopt;
}

// Steps from the name on: finds the kind or the class the text names. bp holds `room` bytes.
wish_found find_kind(char *bp, size_t room, const char *fruitbuf, wish_request &w, bool from_user) {
    bool search_only = false; // a called name with a range word: no actual name, no appearance
    // The given name is cut off first and copied, so whatever words it holds cannot be taken for "
    // called ", a class or a kind.
    if (char *p = cut_at(bp, " named ")) {
        copy_text(w.name, sizeof w.name, p);
    }
    char *called = cut_at(bp, " called ");
    // The called name lies right behind the name in the same buffer. The room therefore ends where
    // it begins, so a singular longer than its plural, such as "candelabrum" for "candelabra",
    // cannot write over it.
    make_name_singular(bp, static_cast<size_t>(called ? called - bp : room));
    if (char *p = called) {
        w.un = p;
        for (const range_word &r : o_ranges) {
            if (eq_nocase(bp, r.name)) {
                w.oclass = r.oclass;
                search_only = true;
                break;
            }
        }
    }
    if (!search_only) {
        read_name_words(bp, w);
        read_species(bp, w);
        if (std::optional<wish_found> found = read_special_name(bp, w, from_user)) {
            return *found;
        }
        if (std::optional<wish_found> found = read_class_word(bp, w)) {
            return *found;
        }
    }
    bool fail = false;
    // From here on the guesses grow looser: kinds, Samurai words, spinach, the player's fruit,
    // artifacts, and last terrain in debug mode. An earlier match hides the later ones.
    if (int k = search_kinds(w, &fail)) {
        w.typ = k;
        return WISH_MAKE;
    }
    if (fail) {
        return WISH_FAIL;
    }
    if (w.actualn) {
        for (const japanese_item *j = Japanese_items; j->kind != 0; ++j) {
            // The Samurai words are accepted from a hero of whatever role, although only a Samurai
            // sees them in names.
            if (eq_nocase(w.actualn, j->name)) {
                w.typ = j->kind;
                return WISH_MAKE;
            }
        }
    }
    if (eq_nocase(bp, "spinach")) {
        w.typ = TIN;
        w.contents = 2;
        return WISH_MAKE;
    }
    // The fruit is read from the copy made before the state words were taken off, because the
    // player may have given it a name that starts with one of them.
    if (read_fruit(fruitbuf, w)) {
        return WISH_MAKE;
    }
    if (!w.oclass && w.actualn) {
        int16_t otyp = 0;
        if (const char *aname = artifact_name(w.actualn, &otyp)) {
            w.typ = otyp;
            // The artifact's own name replaces the typed one. make_wished later names the object
            // with it, and that naming is what turns a plain object into the artifact.
            copy_text(w.name, sizeof w.name, aname);
            return WISH_MAKE;
        }
    }
    if (flags.debug_mode && from_user && wish_terrain(bp)) {
        return WISH_SPENT;
    }
    // A class word with no kind found still gives a random object of that class; without even a
    // class the wish has failed.
    return w.oclass ? WISH_MAKE : WISH_FAIL;
}

} // namespace

namespace {

// How many the wish gives: a stack of few, or of ammunition and candles, as asked; more only by
// luck of the draw.
void wished_quantity(object *otmp, const wish_request &w, bool wizard) {
    const int typ = otmp->kind;
    const int oclass = otmp->class_code;
    const int skill = objects[typ].skill;
    bool riders_trolls_fungi = false;
    if (typ == CORPSE && w.mntmp >= 0) {
        const species &m = mons[w.mntmp];
        // Corpses of riders, trolls and fungi other than lichens keep the number they were made
        // with, however many were asked for.
        riders_trolls_fungi =
            is_rider(&m) || m.mlet == S_TROLL || (m.mlet == S_FUNGUS && w.mntmp != PM_LICHEN);
    }
    if (w.cnt > 0 && objects_flag(typ, KF_MERGEABLE) && oclass != SPBOOK_CLASS &&
        !riders_trolls_fungi) {
        // The skill numbers tell the stackable weapons: -26 to -23 is ammunition, -29 to -27
        // missiles. Stacks of up to 20 of these are granted without a draw, as with rocks; candles
        // go up to 7.
        bool ammo = (oclass == WEAPON_CLASS || oclass == GEM_CLASS) && skill >= -26 && skill <= -23;
        bool missile =
            (oclass == WEAPON_CLASS || oclass == TOOL_CLASS) && skill >= -29 && skill <= -27;
        // Other wishes depend on rnd(6) being larger than the count: 1 succeeds 5 times in 6, 2
        // four times, 5 once, and 6 or more not at all. When it fails the object keeps the
        // quantity it was made with.
        if (w.cnt < rnd(6) || wizard || (w.cnt <= 7 && is_candle_kind(typ)) ||
            (w.cnt <= 20 && (ammo || typ == ROCK || missile))) {
            otmp->quantity = w.cnt;
        }
    }
    if (oclass == VENOM_CLASS) {
        otmp->enchantment = 1;
    }
}

// The enchantment asked for, held to what a wish may give: weapons and armour up to a draw,
// the rest no more than they came with; the kinds whose number means something else keep it.
void wished_enchantment(object *otmp, wish_request &w, int luck, bool wizard) {
    const int typ = otmp->kind;
    const int oclass = otmp->class_code;
    const int skill = objects[typ].skill;
    int spe = w.spe;
    if (w.spesgn == 0) {
        spe = otmp->enchantment;
    } else if (wizard) {
        // the asked value stands
    } else if (oclass == ARMOR_CLASS || oclass == WEAPON_CLASS ||
               (oclass == TOOL_CLASS && skill != 0) ||
               (oclass == RING_CLASS && objects_flag(typ, KF_CHARGEABLE))) {
        // The request is lost when it beats a draw from 1 to 5: +3 fails on a 1 or 2, so 2 times
        // in 5, and +6 every time. A value no higher than the object already has is kept without
        // the draw mattering.
        if (spe > rnd(5) && spe > otmp->enchantment) {
            spe = 0;
        }
        // With bad luck an enchantment above 2 that got through is turned into its negative.
        if (spe > 2 && luck < 0) {
            w.spesgn = -1;
        }
    } else {
        if (oclass == WAND_CLASS) {
            // For a wand a request below zero is held to -1, and for the remaining objects it
            // becomes 0. Neither kind can be wished above the value it was made with.
            if (spe > 1 && w.spesgn == -1) {
                spe = 1;
            }
        } else if (spe > 0 && w.spesgn == -1) {
            spe = 0;
        }
        if (spe > otmp->enchantment) {
            spe = otmp->enchantment;
        }
    }
    if (w.spesgn == -1) {
        spe = -spe;
    }
    // The value is held to -127..127 before it is narrowed to eight bits, so it cannot wrap round
    // and change its sign.
    spe = spe < -127 ? -127 : spe > 127 ? 127 : spe;
    switch (typ) {
    case TIN:
        // An empty tin is species -1 with enchantment 0, and spinach is species -1 with
        // enchantment 1, which is how food_part tells them apart.
        if (w.contents == 1) {
            otmp->species = -1;
            otmp->enchantment = 0;
        } else if (w.contents == 2) {
            otmp->species = -1;
            otmp->enchantment = 1;
        } else {
            otmp->enchantment = static_cast<int8_t>(spe);
        }
        break;
    case SLIME_MOLD:
        otmp->enchantment = static_cast<int8_t>(w.ftype);
        break;
    case SCR_MAIL:
        otmp->enchantment = 1;
        break;
    case WAN_WISHING:
        if (!wizard) {
            // Outside debug mode the number asked for is ignored: nine wands in ten come as -1 and
            // one in ten as 0.
            otmp->enchantment = rn2(10) ? -1 : 0;
            break;
        }
        otmp->enchantment = static_cast<int8_t>(spe);
        break;
    case LARGE_BOX:
    case CHEST:
    case SKELETON_KEY:
    case STATUE:
    case HEAVY_IRON_BALL:
    case IRON_CHAIN:
        // These kinds use the field for something other than a bonus or charges, so what they were
        // made with is left standing.
        break;
    default:
        otmp->enchantment = static_cast<int8_t>(spe);
        break;
    }
}

// The species asked for, on the objects that are of one: a corpse, dragon scale mail, a
// figurine, a tin, a statue, an egg.
void wished_species(object *otmp, const wish_request &w, bool wizard) {
    const int typ = otmp->kind;
    // The tail is only a part of the long worm, so the whole worm stands in for it. The caller has
    // made sure that a species was asked for, so the lookups below have a valid index.
    int m = w.mntmp == PM_LONG_WORM_TAIL ? PM_LONG_WORM : w.mntmp;
    const species &sp = mons[m];
    const bool unique = (sp.geno & BIRTH_UNIQUE) != 0;
    const bool no_corpse = (mvitals[m].mvflags & MV_NOCORPSE) != 0;
    switch (typ) {
    case CORPSE:
        if (wizard || (!unique && !no_corpse)) {
            // The timers set for the random corpse are stopped before the species changes and
            // started again after it, so that rotting or reviving follows the new species.
            obj_stop_timers(otmp);
            otmp->species = sp.sound == SOUND_GUARDIAN ? genus(m, 1) : m;
            start_corpse_timeout(otmp);
        }
        break;
    case SCALE_MAIL:
        if (m >= PM_GRAY_DRAGON && m <= PM_YELLOW_DRAGON) {
            // Dragons and their scale mails are listed in the same order, so the same distance
            // applies. The kind changes after the object is made, and so it keeps the state of a
            // plain scale mail until wished_state has run.
            otmp->kind = static_cast<int16_t>(GRAY_DRAGON_SCALE_MAIL + m - PM_GRAY_DRAGON);
        }
        break;
    case FIGURINE:
        if (wizard || (!unique && !is_human(&sp) && m != PM_MAIL_DAEMON)) {
            otmp->species = m;
        }
        break;
    case TIN:
        // Clearing the enchantment here drops spinach when a species was named too. A species that
        // cannot be tinned leaves the tin with the contents it was made with.
        otmp->enchantment = 0;
        if (dead_species(m, false)) {
            otmp->species = -1;
        } else if (!unique && !no_corpse && sp.cnutrit != 0) {
            otmp->species = m;
        }
        break;
    case STATUE:
        otmp->species = m;
        if (sp.msize == SIZE_TINY) {
            // A statue of a tiny creature has no room inside, so anything put in when it was made
            // is removed.
            delete_contents(otmp);
        }
        otmp->enchantment = w.historic ? 1 : 0;
        break;
    case EGG: {
        int hatch = can_be_hatched(m);
        // A species that lays no eggs leaves the egg as it was made. For one that has died out the
        // egg is of that species but killed, so no hatching timer is started.
        if (hatch >= 0) {
            otmp->species = hatch;
            if (dead_species(hatch, true)) {
                kill_egg(otmp);
            } else {
                attach_egg_hatch_timeout(otmp);
            }
        }
        break;
    }
    default:
        break;
    }
}

// The state asked for: the blessing (luck decides), invisibility, erosion and its proofing, a
// wand's recharges, poison, grease, dilution.
void wished_state(object *otmp, int typ, const wish_request &w, int luck, bool wizard) {
    const int oclass = otmp->class_code;
    // The first state named decides, with cursed before uncursed before blessed. With bad luck
    // both of the better wishes end up cursed, outside debug mode.
    if (w.cursed) {
        curse(otmp);
    } else if (w.uncursed) {
        otmp->blessed = 0;
        otmp->cursed = luck < 0 && !wizard;
    } else if (w.blessed) {
        otmp->blessed = luck >= 0 || wizard;
        otmp->cursed = luck < 0 && !wizard;
    } else if (w.spesgn < 0) {
        // With no blessing asked for, a negative enchantment brings a curse with it.
        // wished_enchantment may have set that sign itself because of bad luck, which is why it
        // has to run first.
        curse(otmp);
    }

    if (w.visibility == -1) {
        otmp->invisible = 0;
    } else if (w.visibility == 1 && typ != MUMMY_WRAPPING && oclass != COIN_CLASS) {
        otmp->invisible = 1;
    }

    const int mat = objects_material(otmp->kind);
    const bool iron = mat == MAT_IRON, copper = mat == MAT_COPPER;
    const bool flam = is_flammable(otmp), rot = is_rottable(otmp);
    if (iron || flam || rot || copper || typ == CRYSKNIFE) {
        // Each kind of wear is granted only on a material that can suffer it, and the degree stops
        // at 3, the highest add_erosion_words has a word for.
        if (w.eroded && (flam || iron)) {
            otmp->erosion = static_cast<uint8_t>(w.eroded > 3 ? 3 : w.eroded);
        }
        if (w.eroded2 && (copper || iron || rot)) {
            otmp->erosion2 = static_cast<uint8_t>(w.eroded2 > 3 ? 3 : w.eroded2);
        }
        // Proofing is refused when wear was asked for as well, and it fails with bad luck outside
        // debug mode.
        if (w.erodeproof && !w.eroded && !w.eroded2) {
            otmp->proofed = luck >= 0 || wizard;
        }
    }

    if (oclass == WAND_CLASS) {
        otmp->recharge_count =
            static_cast<uint8_t>(typ == WAN_WISHING && !wizard ? 1 : w.rechrg & 7);
    }

    if (w.poisoned) {
        // The trapped field means poison on weapons and a trap on boxes and tins. Poison on a
        // weapon needs luck that is not negative, and other food is aged instead.
        if (poisonable_kind(typ)) {
            otmp->trapped = luck >= 0;
        } else if (typ == LARGE_BOX || typ == CHEST || typ == TIN) {
            otmp->trapped = 1;
        } else if (oclass == FOOD_CLASS) {
            otmp->age = 1;
        }
    }
    if (w.greased) {
        otmp->greased = 1;
    }
    // Water is left out, since it cannot be diluted further. The erosion field serves as the mark,
    // and potion_part reads it.
    if (w.diluted && oclass == POTION_CLASS && typ != POT_WATER) {
        otmp->erosion = 1;
    }
}

// Food partly eaten, a corpse drained, as asked.
void wished_meal_state(object *otmp, int typ, const wish_request &w) {
    const int oclass = otmp->class_code;
    if (w.half_eaten && oclass == FOOD_CLASS) {
        // The eaten field is first set to a full meal and then lowered, since it holds what is
        // left and 0 would mean untouched. A corpse takes its value from the species, other food
        // from its kind.
        otmp->eaten = typ == CORPSE && otmp->species >= 0 && otmp->species < NUM_SPECIES
                          ? mons[otmp->species].cnutrit
                          : objects[typ].nutrition;
        consume_oeaten(otmp, 1);
    }
    if (w.drained && typ == CORPSE && otmp->species >= 0 && otmp->species < NUM_SPECIES &&
        mons[otmp->species].cnutrit > 0) {
        const int n = mons[otmp->species].cnutrit;
        otmp->locked = 1; // a corpse's blood is drained
        if (otmp->eaten == 0) {
            otmp->eaten = static_cast<uint32_t>(n);
        }
        // Draining takes a fifth: 20 for a species of 100, which is the line food_words draws at
        // four fifths. "Partly" takes half of it, 10, and at least 1, because for very small
        // creatures the half would round down to nothing.
        int amount = n - n * 4 / 5;
        if (w.half_drained) {
            amount /= 2;
            amount = amount < 1 ? 1 : amount;
        }
        consume_oeaten(otmp, -amount);
    }
}

// Makes the object the request asks for, within the limits that keep wishes honest.
object *make_wished(wish_request &w) {
    const bool wizard = flags.debug_mode;
    int typ = w.typ;
    // Kinds marked as not to be wished for give null, as an unknown name does, except in debug
    // mode.
    if (typ && objects_flag(typ, KF_UNWISHABLE) && !wizard) {
        return nullptr;
    }
    if (typ == MAGIC_LAMP && !wizard) {
        // A magic lamp is quietly replaced by an oil lamp outside debug mode, before the object is
        // made.
        typ = OIL_LAMP;
    }
    object *otmp = typ ? mksobj(typ, true, false) : mkobj(w.oclass, false);
    if (otmp == nullptr) {
        return nullptr;
    }
    // The kind is read back from the object, because a wish for a class leaves the choice to
    // mkobj.
    typ = otmp->kind;
    const int luck = hero_luck();

    // The wish to be lit applies just to things that can burn; on others it is ignored. The object
    // is taken off the map again afterwards, since the caller expects it to belong nowhere yet.
    if (w.lit == 1 && (typ == OIL_LAMP || typ == MAGIC_LAMP || typ == BRASS_LANTERN ||
                       typ == TORCH || is_candle_kind(typ) || typ == POT_OIL)) {
        place_object(otmp, u.x, u.y); // a light source needs a place to shine from
        begin_burn(otmp, false);
        obj_extract_self(otmp);
    }

    // The order matters: the species step sets the enchantment of tins and statues anew, so it has
    // to come after the general enchantment or its values would be overwritten.
    wished_quantity(otmp, w, wizard);
    wished_enchantment(otmp, w, luck, wizard);
    if (w.mntmp >= 0) {
        wished_species(otmp, w, wizard);
    }
    // (the kind as made: dragon scale mail made of a scale mail is still tested as scale mail)
    wished_state(otmp, typ, w, luck, wizard);
    if (w.name[0]) {
        place_object(otmp, u.x, u.y); // naming may light an artifact where it lies
        // oname may give back another object than it was passed, so the result must replace the
        // old pointer. An artifact is cut down to a single one, and the wish for it is counted in
        // the hero's conduct.
        otmp = oname(otmp, w.name);
        obj_extract_self(otmp);
        if (otmp->artifact) {
            otmp->quantity = 1;
            u.conduct.artifact_wishes++;
        }
    }

    if (otmp->artifact && !wizard) {
        const int a = otmp->artifact;
        const int exist = nartifact_exist();
        // Quest artifacts and the listed numbers are refused outright. For others the chance to
        // lose the wish grows with those that exist: none with up to 2, 1 in 3 with 3, and 3 in 5
        // with 5.
        if (is_quest_artifact(otmp) || a == 37 || (a >= 45 && a <= 50) ||
            (exist > 1 && rn2(exist) > 1)) {
            // The artifact is marked as not existing before the object is freed, so that it can
            // still turn up later. Its contents go first, since obfree is called for the object
            // alone.
            artifact_exists(otmp, artiname(a), false);
            if (otmp->contents) {
                delete_contents(otmp);
            }
            obfree(otmp, nullptr);
            pline("一瞬%sが%sの中にあるような感じがしたが，すぐに消え去った！", "何か",
                  makeplural(body_part(6)));
            // zeroobj tells the caller that the wish has been used up without an object, which
            // null would not, as that stands for a text that was not understood.
            return const_cast<object *>(&zeroobj);
        }
    }

    wished_meal_state(otmp, typ, w);
    // The weight is worked out after the count, the contents and the eaten part are settled. The
    // extra weight of a "very" heavy ball must come after it, or it would be overwritten.
    otmp->total_weight = static_cast<uint32_t>(weight(otmp));
    if (typ == HEAVY_IRON_BALL && w.very) {
        otmp->total_weight += 160;
    }
    return otmp;
}

} // namespace

// Reads a wish in several passes: Japanese into English, state words off the front, bracketed
// charges off the end, then the kind by name. Null means the text was not understood, no_wish that
// the player wanted nothing, and zeroobj that the wish was spent without an object. A null text
// asks for a random object. The caller's text is changed, as its wide spaces are removed.
object *readobjnam(char *text, object *no_wish, bool from_user) {
    wish_request w;
    w.ftype = current_fruit;
    char buf[LINE_SIZE];
    char fruitbuf[LINE_SIZE];
    char class_prefix[LINE_SIZE];

    wish_found found = WISH_MAKE;
    if (text != nullptr) {
        drop_wide_spaces(text);
        copy_text(buf, sizeof buf, text);
        rewrite_japanese(buf, class_prefix);
        char *bp = mungspaces(buf);
        if (eq_nocase(bp, "nothing") || eq_nocase(bp, "nil") || eq_nocase(bp, "none")) {
            return no_wish;
        }
        // The copy is taken after the blanks are tidied but before the state words go, and
        // read_fruit needs it in this form.
        copy_text(fruitbuf, sizeof fruitbuf, bp);
        bp = read_prefixes(bp, w);
        // A text made up of state words alone skips the name steps. It then gets a random class
        // below, and the words still apply to the object.
        if (*bp != '\0') {
            if (w.cnt == 0) {
                w.cnt = 1;
            }
            bp = to_front(buf, bp);
            if (std::strlen(bp) > 1) {
                if (char *p = std::strrchr(bp, '(')) {
                    char tail[LINE_SIZE] = "";
                    if (p > bp && p[-1] == ' ') {
                        p[-1] = '\0';
                    } else {
                        *p = '\0';
                    }
                    ++p;
                    if (!strncmpi(p, "lit)", 4)) {
                        w.lit = 1;
                    } else {
                        // A number in brackets is first taken as the enchantment; a colon shows
                        // that it was the recharge count. "(1:4)" gives 1 recharge and 4 charges,
                        // "(3)" just 3. Without the closing bracket both are set to 0.
                        w.spe = atoi_8(p);
                        while (digit_8(*p)) {
                            ++p;
                        }
                        if (*p == ':') {
                            ++p;
                            w.rechrg = w.spe;
                            w.spe = atoi_8(p);
                            while (digit_8(*p)) {
                                ++p;
                            }
                        }
                        if (*p != ')') {
                            w.spe = w.rechrg = 0;
                        } else {
                            w.spesgn = 1;
                            // What follows the bracket is joined on to the name again, so a given
                            // name behind the charges is not lost.
                            copy_text(tail, sizeof tail, p + 1);
                        }
                    }
                    append_text(bp, LINE_SIZE, tail);
                }
            }
            while (*bp == ' ') {
                ++bp;
            }
            if (int k = kanji_numeral(bp)) {
                w.spe = k;
                bp += 2;
                while (*bp == ' ') {
                    ++bp;
                }
            }
            bp = to_front(buf, bp);
            translate_runs(bp, class_prefix);
            mungspaces(bp);
            if (w.spe < 0) {
                w.spe = -w.spe;
                w.spesgn = -1;
            }
            // The limits are those of the fields these values end up in: 127 for the signed byte
            // of the enchantment and 7 for the recharge count.
            w.spe = w.spe > 127 ? 127 : w.spe;
            w.rechrg = w.rechrg > 7 ? 7 : w.rechrg;
            found = find_kind(bp, LINE_SIZE, fruitbuf, w, from_user);
        }
    }
    if (found == WISH_FAIL) {
        return nullptr;
    }
    if (found == WISH_SPENT) {
        return const_cast<object *>(&zeroobj);
    }
    if (w.typ) {
        w.oclass = objects[w.typ].class_code;
        // Objects that exist once are swapped for an ordinary relative outside debug mode: the
        // amulet for its imitation, the candelabrum for a candle, the bell for a plain one, the
        // book for a blank one.
        if (objects_flag(w.typ, KF_ONE_OF_A_KIND) && !flags.debug_mode) {
            switch (w.typ) {
            case AMULET_OF_YENDOR:
                w.typ = FAKE_AMULET_OF_YENDOR;
                break;
            case CANDELABRUM_OF_INVOCATION:
                w.typ = rnd_class(TALLOW_CANDLE, WAX_CANDLE);
                break;
            case BELL_OF_OPENING:
                w.typ = BELL;
                break;
            case SPE_BOOK_OF_THE_DEAD:
                w.typ = SPE_BLANK_PAPER;
                break;
            default:
                break;
            }
        }
    }
    if (!w.typ && !w.oclass) {
        // With neither kind nor class known, a row of the class words is drawn, so the classes
        // with two spellings come up twice as often as the others.
        w.oclass = wrp[rn2(static_cast<int>(sizeof wrp / sizeof wrp[0]))].oclass;
    }
    return make_wished(w);
}
