// Object names. Every name is built at the moment of naming from the English table names,
// each piece going through the translation table with the kind of its object class.
#include "display/objnam.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/mthrowu.h"
#include "persist/end.h"
#include "society/shk.h"

namespace {

// ---- worn-mask bits read here beside those of the worn slots (magic/standins.h)

// ---- skills read here
constexpr int SKILL_FIREARM_AMMO = -25;
constexpr int SKILL_LIGHTSABER = 32;

struct japanese_item {
    int kind;
    const char *name;
};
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
static_assert(sizeof Japanese_items / sizeof Japanese_items[0] == 13, "twelve names and the end");

int obufidx = 0;
char obufs[OBJ_NAME_BUFS][OBJ_NAME_BUFSZ];

// ---- bounded text building: every cut falls between two characters

// Length of the longest head of text, at most n bytes, that ends on a character boundary.
size_t char_fit(const char *text, size_t n) {
    size_t i = 0;
    while (text[i] != '\0') {
        size_t step = (static_cast<unsigned char>(text[i]) & 0x80) ? 2 : 1;
        if (step == 2 && text[i + 1] == '\0') {
            break; // a lone first byte is never kept
        }
        if (i + step > n) {
            break;
        }
        i += step;
    }
    return i;
}

// Appends text to the string at dst, which may grow up to `size` bytes with its terminator.
void append(char *dst, size_t size, const char *text) {
    if (text == nullptr || size == 0) {
        return;
    }
    size_t len = std::strlen(dst);
    if (len + 1 >= size) {
        return;
    }
    size_t n = char_fit(text, size - 1 - len);
    std::memcpy(dst + len, text, n);
    dst[len + n] = '\0';
}

// Copies text into dst of `size` bytes.
void copy_text(char *dst, size_t size, const char *text) {
    dst[0] = '\0';
    append(dst, size, text);
}

void appendf(char *dst, size_t size, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void appendf(char *dst, size_t size, const char *fmt, ...) {
    char tmp[OBJ_NAME_BUFSZ * 2];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(tmp, sizeof tmp, fmt, ap);
    va_end(ap);
    append(dst, size, tmp);
}

// ---- questions about the hero

bool role_is(int species_number) {
    return urole.malenum == species_number;
}
bool priestly() {
    return role_is(PM_PRIEST) || role_is(PM_NECROMANCER);
}
bool hallu() {
    return hero_hallucinating();
}

// ---- safe lookups

bool valid_kind(int kind) {
    return kind >= 0 && kind < NUM_OBJECTS;
}
bool valid_species(int mndx) {
    return mndx >= 0 && mndx < NUMMONS;
}
const char *nz(const char *s) {
    return s ? s : "";
}
// The translated species name; a species outside the table reads as "something".
const char *species_jname(int mndx) {
    return valid_species(mndx) ? jtrns_mon(mons[mndx].mname) : "何か";
}
bool kind_known(int kind) {
    return objects_flag(kind, KF_KIND_KNOWN);
}

// N, P and U of a kind: name, appearance and the player's called name (the Samurai's own
// names for some kinds stand in for N).
struct kind_texts {
    const char *n;
    const char *p;
    const char *u;
};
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
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        if (f->fid == fid) {
            return f->fname;
        }
    }
    return nullptr;
}

// The class part of the base name, appended to buf (which may grow to `size` bytes).
void class_part(object *obj, char *buf, size_t size) {
    const int kind = obj->kind;
    const kind_texts t = texts_of(kind);
    const int sym = objclass_to_sym(obj->class_code);
    const char *a = jtrns_obj(sym, nz(t.n));
    const char *d = t.p ? jtrns_obj(sym, t.p) : nullptr;
    const bool known = kind_known(kind);
    const bool called = t.u != nullptr;
    const bool seen = obj->look_known;
    const object_kind &ok = objects[kind];

    switch (obj->class_code) {
    case WAND_CLASS:
    case SPBOOK_CLASS:
    case RING_CLASS: {
        const char *word = obj->class_code == WAND_CLASS     ? "杖"
                           : obj->class_code == SPBOOK_CLASS ? "魔法書"
                                                             : "指輪";
        if (!seen) {
            append(buf, size, word);
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる%s", t.u, word);
        } else {
            append(buf, size, nz(d));
        }
        break;
    }
    case SCROLL_CLASS:
        if (!seen) {
            append(buf, size, "巻物");
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            append(buf, size, t.u);
            append(buf, size, "と呼ばれる巻物");
        } else {
            append(buf, size, nz(d));
        }
        break;
    case AMULET_CLASS:
        if (!seen) {
            append(buf, size, "魔除け");
        } else if (kind == FAKE_AMULET_OF_YENDOR || kind == AMULET_OF_YENDOR) {
            append(buf, size, obj->detail_known ? a : nz(d));
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる魔除け", t.u);
        } else {
            append(buf, size, nz(d));
        }
        break;
    case POTION_CLASS:
        if (seen && obj->erosion) {
            append(buf, size, "薄まった");
        }
        if (known || called) {
            if (!seen) {
                append(buf, size, "薬");
            } else if (!known) {
                append(buf, size, t.u);
                append(buf, size, "と呼ばれる薬");
            } else {
                if (kind == POT_WATER && obj->bless_known && (obj->blessed || obj->cursed)) {
                    append(buf, size, obj->blessed ? "聖" : "不浄な");
                }
                append(buf, size, a);
            }
        } else if (seen) {
            append(buf, size, nz(d));
            append(buf, size, "薬");
        } else {
            append(buf, size, "薬");
        }
        break;
    case GEM_CLASS: {
        const char *w = objects_material(kind) == MAT_MINERAL ? "石" : "宝石";
        if (!seen) {
            append(buf, size, w);
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる%s", t.u, w);
        } else {
            append(buf, size, nz(d));
        }
        break;
    }
    case ARMOR_CLASS:
        if (kind >= GRAY_DRAGON_SCALES && kind <= YELLOW_DRAGON_SCALES) {
            appendf(buf, size, "%s一式", a);
            break;
        }
        if (ok.skill == ARM_GLOVES || ok.skill == ARM_BOOTS) {
            append(buf, size, "一対の");
        }
        if (kind >= ELVEN_SHIELD && kind <= ORCISH_SHIELD && !seen) {
            append(buf, size, "盾");
        } else if (kind == SHIELD_OF_REFLECTION && !seen) {
            append(buf, size, "すべすべした盾");
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            appendf(buf, size, "%sと呼ばれる%s", t.u, armour_slot_word(ok.skill));
        } else {
            append(buf, size, nz(d));
        }
        break;
    case ROCK_CLASS:
        if (kind == STATUE) {
            appendf(buf, size, "%s%sの%s",
                    role_is(PM_ARCHEOLOGIST) && obj->enchantment ? "歴史的な" : "",
                    species_jname(obj->species), a);
        } else {
            append(buf, size, a);
        }
        break;
    case BALL_CLASS:
        appendf(buf, size, "%s%s", obj->total_weight > ok.weight ? "とても" : "",
                jtrns_obj('0', "heavy iron ball"));
        break;
    case CHAIN_CLASS:
    case COIN_CLASS:
        append(buf, size, a);
        break;
    case FOOD_CLASS:
        if (kind == SLIME_MOLD) {
            if (const char *f = fruit_name_of(obj->enchantment)) {
                append(buf, size, f);
            } else {
                impossible("Bad fruit #%d?", obj->enchantment);
            }
            break;
        }
        if (kind == TIN && obj->detail_known) {
            if (obj->enchantment > 0) {
                append(buf, size, "ホウレン草の");
            } else if (obj->species == -1) {
                append(buf, size, "空っぽの");
            } else if (vegetarian_species(obj->species)) {
                appendf(buf, size, "%sの", species_jname(obj->species));
            } else {
                appendf(buf, size, "%sの肉の", species_jname(obj->species));
            }
        }
        append(buf, size, a);
        break;
    default: // weapons, tools, venom
        if (kind == FIGURINE) {
            appendf(buf, size, "%sの", species_jname(obj->species));
        }
        if (kind == LENSES) {
            append(buf, size, "一対の");
        }
        if (!seen) {
            append(buf, size, d ? d : a);
        } else if (known) {
            append(buf, size, a);
        } else if (called) {
            append(buf, size, t.u);
            append(buf, size, "と呼ばれる");
            append(buf, size, d ? d : a);
        } else {
            append(buf, size, d ? d : a);
        }
        break;
    }
}

// A weapon kind that can carry poison.
bool poisonable_kind(int kind) {
    const object_kind &ok = objects[kind];
    if (ok.class_code != WEAPON_CLASS || ok.skill == SKILL_FIREARM_AMMO ||
        kind == STICK_OF_DYNAMITE) {
        return false;
    }
    return ok.skill <= 10 || (ok.skill >= 18 && ok.skill <= 22);
}

bool bad_object(object *obj) {
    return !valid_kind(obj->kind) || obj->class_code < WEAPON_CLASS ||
           obj->class_code > VENOM_CLASS;
}

void glorkum(object *obj, char *buf, size_t size) {
    std::snprintf(buf, size, "glorkum %d %d %d", obj->class_code, obj->kind, obj->enchantment);
}

// A corpse or figurine-like name with the hero's hand word inside brackets.
void hand_remark(char *bp, size_t size, const char *side) {
    appendf(bp, size, "(%s%s)", side, body_part(BP_HAND));
}

// The candle kinds that burn down ("使いさしの" when partly used).
bool wax_or_tallow(int kind) {
    return kind == TALLOW_CANDLE || kind == WAX_CANDLE;
}

bool light_tool(int kind) {
    return (kind >= TALLOW_CANDLE && kind <= MAGIC_LAMP) || kind == TORCH;
}

// The weapon part of the full name: poison, erosion and enchantment in front, the lit and
// armed remarks behind.
void weapon_words(object *obj, bool ispoisoned, char *prefix, size_t psize, char *bp,
                  size_t bsize) {
    const object_kind &ok = objects[obj->kind];
    if (ispoisoned) {
        append(prefix, psize, "毒の塗られた");
    }
    add_erosion_words(obj, prefix, psize);
    if (!hallu() && obj->detail_known) {
        append(prefix, psize, sitoa(obj->enchantment));
        append(prefix, psize, " ");
    }
    if (obj->lit && (ok.skill == SKILL_LIGHTSABER || obj->kind == STICK_OF_DYNAMITE)) {
        append(bp, bsize, " (光っている)");
    }
    if ((obj->class_code == WEAPON_CLASS || obj->class_code == GEM_CLASS) && ok.skill >= -26 &&
        ok.skill <= -23 && ok.bonus2 == AMMO_GRENADE && obj->locked) {
        append(bp, bsize, " (作動している)");
    }
}

// Frees a made-up object with whatever its making put inside it.
void free_made_up(object *obj) {
    while (object *inner = obj->contents) {
        obj_extract_self(inner);
        free_made_up(inner);
    }
    dealloc_obj(obj);
}

} // namespace

// ---- the ring ------------------------------------------------------------------------------

char *nextobuf() {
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
    char *buf = full + OBJ_NAME_PREFIX;
    const size_t size = OBJ_NAME_BUFSZ - OBJ_NAME_PREFIX;
    buf[0] = '\0';
    if (bad_object(obj)) {
        glorkum(obj, buf, size);
        return buf;
    }
    const int kind = obj->kind;

    if (!kind_known(kind) && objects_flag(kind, KF_HAS_DETAIL) &&
        objects_flag(kind, KF_ONE_OF_A_KIND)) {
        obj->detail_known = 0;
    }
    if (!hero_blind() && (!obj->invisible || hero_sees_invisible())) {
        obj->look_known = 1;
    }
    if (priestly()) {
        obj->bless_known = 1;
    }
    if (obj->class_code == WEAPON_CLASS && obj->trapped && poisonable_kind(kind)) {
        append(buf, size, "毒の塗られた");
    }
    const char *name = obj_name(obj);
    if (obj_is_pname(obj)) {
        append(buf, size, jtrns_obj('A', name));
        return buf;
    }
    if (name != nullptr && obj->look_known) {
        append(buf, size, obj->artifact ? jtrns_obj('A', name) : name);
        append(buf, size, "と名づけられた");
    }
    class_part(obj, buf, size);
    return buf;
}

char *xname(object *obj) {
    if (hallu() && !program_state.gameover && !bad_object(obj)) {
        object *fake = mkobj(obj->class_code, false);
        if (fake != nullptr) {
            fake->quantity = obj->quantity;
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
    if (!(iron || copper || flammable || is_rottable(obj) || crysknife)) {
        return;
    }
    auto intensity = [&](int degree) {
        if (degree == 2) {
            append(prefix, size, "とても");
        } else if (degree == 3) {
            append(prefix, size, "かなり");
        }
    };
    if (obj->erosion && !crysknife) {
        intensity(obj->erosion);
        append(prefix, size, iron ? "錆びた" : "焦げた");
    }
    if (obj->erosion2 && !crysknife) {
        intensity(obj->erosion2);
        append(prefix, size, (iron || copper) ? "腐食した" : "腐った");
    }
    if (obj->proof_known && obj->proofed) {
        if (crysknife) {
            append(prefix, size, "安定した");
        } else if (iron) {
            append(prefix, size, "錆びない");
        } else if (copper) {
            append(prefix, size, "腐食しない");
        } else if (flammable) {
            append(prefix, size, "燃えない");
        }
    }
}

// ---- full name -----------------------------------------------------------------------------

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
    const object_kind &ok = objects[kind];
    char prefix[OBJ_NAME_BUFSZ] = "";
    char namepart[OBJ_NAME_BUFSZ] = "";
    constexpr size_t PSZ = sizeof prefix;
    bool ispoisoned = false;

    static const char poisoned_word[] = "毒の塗られた";
    const size_t poisoned_len = std::strlen(poisoned_word);
    if (obj->trapped && std::strncmp(bp, poisoned_word, poisoned_len) == 0) {
        bp += poisoned_len;
        ispoisoned = true;
    }
    static const char named_word[] = "名づけられた";
    if (const char *named = std::strstr(bp, named_word)) {
        const char *after = named + std::strlen(named_word);
        size_t n = static_cast<size_t>(after - bp);
        std::memcpy(namepart, bp, n);
        namepart[n] = '\0';
        bp += n;
    }
    const size_t bsize = static_cast<size_t>(bufend - bp);

    if (obj->quantity != 1) {
        if (ok.skill == SKILL_FIREARM_AMMO) {
            appendf(prefix, PSZ, "%ld発分の", static_cast<long>(obj->quantity));
        } else {
            appendf(prefix, PSZ, "%ld%sの", static_cast<long>(obj->quantity), numeral(obj));
        }
    }
    if (obj->invisible) {
        append(prefix, PSZ, "透明な");
    }
    if (flags.debug_mode && obj->prior_kind) {
        append(prefix, PSZ, "霞んだ");
    }
    if (obj->bless_known && obj->class_code != COIN_CLASS) {
        if (halluc) {
            if (priestly()) {
                if (rn2(10) == 0) {
                    append(prefix, PSZ, "呪われた");
                } else if (rn2(10) == 0) {
                    append(prefix, PSZ, "祝福された");
                }
            }
        } else if (kind == POT_WATER && kind_known(kind) && (obj->blessed || obj->cursed)) {
            // the base name already says holy or unholy
        } else if (obj->cursed) {
            append(prefix, PSZ, "呪われた");
        } else if (obj->blessed) {
            append(prefix, PSZ, "祝福された");
        } else if (!((obj->detail_known && objects_flag(kind, KF_CHARGEABLE) &&
                      obj->class_code != ARMOR_CLASS && obj->class_code != RING_CLASS) ||
                     kind == SCR_MAIL || kind == FAKE_AMULET_OF_YENDOR ||
                     kind == AMULET_OF_YENDOR || priestly())) {
            append(prefix, PSZ, "呪われていない");
        }
    }
    if (halluc ? rn2(100) == 0 : obj->greased) {
        append(prefix, PSZ, "油の塗られた");
    }

    switch (obj->class_code) {
    case WEAPON_CLASS:
        weapon_words(obj, ispoisoned, prefix, PSZ, bp, bsize);
        break;
    case ARMOR_CLASS:
        if (obj->worn_mask & W_ARMOR) {
            append(bp, bsize, obj == uskin ? "(肌に埋めこまれている)" : "(身につけている)");
        }
        weapon_words(obj, false, prefix, PSZ, bp, bsize);
        break;
    case RING_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (obj->worn_mask & W_RINGR) {
            hand_remark(bp, bsize, "右");
        } else if (obj->worn_mask & W_RINGL) {
            hand_remark(bp, bsize, "左");
        }
        if (!halluc && obj->detail_known && objects_flag(kind, KF_CHARGEABLE)) {
            append(prefix, PSZ, sitoa(obj->enchantment));
            append(prefix, PSZ, " ");
        }
        break;
    case AMULET_CLASS:
        add_erosion_words(obj, prefix, PSZ);
        if (obj->worn_mask & W_AMUL) {
            append(bp, bsize, "(身につけている)");
        }
        break;
    case TOOL_CLASS:
        if (ok.skill != 0) {
            weapon_words(obj, ispoisoned, prefix, PSZ, bp, bsize);
            if (!halluc && objects_flag(kind, KF_CHARGEABLE) && obj->detail_known) {
                appendf(bp, bsize, "(%d:%d)", obj->recharge_count, obj->enchantment);
            }
            break;
        }
        add_erosion_words(obj, prefix, PSZ);
        if (halluc) {
            break;
        }
        if (obj->worn_mask & (W_TOOL | W_SADDLE)) {
            append(bp, bsize, "(身につけている)");
        }
        if (kind == LEASH && obj->species != 0) {
            append(bp, bsize, "(結びつけている)");
        }
        if (kind == CANDELABRUM_OF_INVOCATION) {
            if (obj->enchantment == 0) {
                append(bp, bsize, "(一本も取りつけられていない)");
            } else if (obj->lit) {
                appendf(bp, bsize, "(%d本光っている)", obj->enchantment);
            } else {
                appendf(bp, bsize, "(%d本取りつけられている)", obj->enchantment);
            }
        }
        if (wax_or_tallow(kind) && obj->age < 20L * ok.cost) {
            append(prefix, PSZ, "使いさしの");
        }
        if (light_tool(kind) && obj->lit) {
            append(bp, bsize, "(光っている)");
        }
        if (objects_flag(kind, KF_CHARGEABLE) && obj->detail_known) {
            appendf(bp, bsize, "(%d:%d)", obj->recharge_count, obj->enchantment);
        }
        break;
    case FOOD_CLASS:
        if (kind == CORPSE && obj->locked) {
            long nut = valid_species(obj->species) ? mons[obj->species].cnutrit : 0;
            long limit = nut * 4 / 5;
            if (flags.debug_mode && static_cast<long>(obj->eaten) < limit) {
                append(prefix, PSZ, "吸われ過ぎの");
            } else if (static_cast<long>(obj->eaten) > limit) {
                append(prefix, PSZ, "吸いかけの");
            } else {
                append(prefix, PSZ, "吸い尽くされた");
            }
        } else if (obj->eaten) {
            append(prefix, PSZ, "食べかけの");
        }
        if (kind == CORPSE && !halluc) {
            appendf(prefix, PSZ, "%sの", species_jname(obj->species));
        } else if (kind == EGG && obj->species >= 0 &&
                   (obj->detail_known || (valid_species(obj->species) &&
                                          (mvitals[obj->species].mvflags & MV_KNOWS_EGG)))) {
            appendf(prefix, PSZ, "%sの", species_jname(obj->species));
            if (obj->enchantment == 2) {
                append(bp, bsize, " (あなたの印つき)");
            } else if (obj->enchantment) {
                append(bp, bsize, "(あなたが産んだ)");
            }
        }
        if (kind == MEAT_RING) {
            if (obj->worn_mask & W_RINGR) {
                hand_remark(bp, bsize, "右");
            } else if (obj->worn_mask & W_RINGL) {
                hand_remark(bp, bsize, "左");
            }
        }
        break;
    case POTION_CLASS:
        if (kind == POT_OIL && obj->lit && !halluc) {
            append(bp, bsize, "(光っている)");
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
        if (obj->worn_mask & W_BALL) {
            append(bp, bsize, "(あなたに繋がれている)");
        }
        break;
    default:
        break;
    }

    if ((obj->worn_mask & W_WEP) && !mrg_to_wielded) {
        if (obj->quantity != 1) {
            append(bp, bsize, "(装備している)");
        } else {
            appendf(bp, bsize, "(%sにしている)", body_part(BP_HAND));
        }
    }
    if (obj->worn_mask & W_SWAPWEP) {
        if (u.two_weapon) {
            appendf(bp, bsize, "(左%sにしている)", body_part(BP_HAND));
        } else {
            append(bp, bsize, "(予備の武器;装備していない)");
        }
    }
    if (obj->worn_mask & W_QUIVER) {
        append(bp, bsize, "(装填している)");
    }
    if (obj->unpaid && !halluc) {
        long price = unpaid_cost(obj);
        int x = 0;
        int y = 0;
        if (obj->contents && get_obj_location(obj, &x, &y, 0) && costly_spot(x, y)) {
            const char *here = in_rooms(x, y, 0);
            if (*here && shop_keeper(*here)) {
                price += contained_cost(obj->contents, shop_keeper(*here), 0L, false, true);
            }
        }
        appendf(bp, bsize, "(未払い，%ld%s)", price, currency(price));
    }
    if (flags.debug_mode && obj->in_use) {
        append(bp, bsize, " (finishing)");
    }
    if (flags.invweight && !halluc && kind < LUCKSTONE && kind != LARGE_BOX && kind != CHEST &&
        kind != ICE_BOX) {
        appendf(bp, bsize, " {%d}", static_cast<int>(obj->total_weight));
    }

    append(namepart, sizeof namepart, prefix);
    size_t n = std::strlen(namepart);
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
    char *buf = nextobuf();
    const size_t size = OBJ_NAME_BUFSZ;
    if (!valid_kind(kind)) {
        std::snprintf(buf, size, "glorkum %d", kind);
        return buf;
    }
    kind_texts t = texts_of(kind);
    if (!with_called) {
        t.u = nullptr;
    }
    const int cls = objects[kind].class_code;
    const bool known = kind_known(kind);
    const bool called = t.u != nullptr;
    if (called) {
        appendf(buf, size, "%sと呼ばれる", t.u);
    }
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
            append(buf, size, jtrns_obj(appearance_kind, nz(t.n)));
        } else if (called) {
            append(buf, size, word);
        }
    } else if (known || t.p == nullptr) {
        append(buf, size, jtrns_obj(' ', nz(t.n)));
    } else {
        append(buf, size, jtrns_obj(' ', t.p));
    }
    if (t.p != nullptr && with_appearance) {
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
    return obj->detail_known && obj->look_known && obj_name(obj) != nullptr && obj->artifact &&
           valid_kind(obj->kind) && !objects_flag(obj->kind, KF_ONE_OF_A_KIND);
}

char *distant_name(object *obj, obj_namer namer) {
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
    if (!obj->detail_known || !obj->look_known) {
        return true;
    }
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
    return mat == MAT_IRON || mat == MAT_COPPER || is_flammable(obj);
}

char *corpse_xname(object *obj, bool ignore_quantity) {
    (void)ignore_quantity;
    char *buf = nextobuf() + OBJ_NAME_PREFIX;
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
    const uint32_t saved_flags = objects[obj->kind].flags;
    char *const saved_called = objects[obj->kind].called_name;

    obj->greased = 0;
    obj->trapped = 0;
    obj->cursed = 0;
    obj->blessed = 0;
    obj->bless_known = 0;
    obj->proof_known = 0;
    obj->detail_known = 1;
    obj->look_known = 1;
    if (!obj->artifact) {
        obj->name_length = 0;
    }
    objects[obj->kind].flags |= KF_KIND_KNOWN;
    objects[obj->kind].called_name = nullptr;

    char *s = xname2(obj);
    if (obj->quantity == 1) {
        s = obj_is_pname(obj) ? the(s) : an(s);
    }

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
    if (obj->kind == CORPSE && namer == xname && !hallu()) {
        return corpse_xname(obj, true);
    }
    const int32_t saved_quantity = obj->quantity;
    const uint32_t saved_weight = obj->total_weight;
    obj->quantity = 1;
    obj->total_weight = static_cast<uint32_t>(weight(obj));
    char *s = namer(obj);
    obj->quantity = saved_quantity;
    obj->total_weight = saved_weight;
    return s;
}

char *aobjnam(object *obj, const char *verb) {
    (void)verb;
    return xname(obj);
}

namespace {

char *possessive(object *obj, char *(*name_of)(object *)) {
    char your[OBJ_NAME_BUFSZ];
    shk_your(your, obj);
    // the name comes first: it may take a ring buffer of its own
    const char *name = name_of(obj);
    char *buf = nextobuf();
    append(buf, OBJ_NAME_BUFSZ, your);
    append(buf, OBJ_NAME_BUFSZ, name);
    return buf;
}

char *simple_of(object *obj) {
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
    char *buf = nextobuf();
    copy_text(buf, OBJ_NAME_BUFSZ, nz(text));
    return buf;
}
} // namespace

char *the(const char *text) {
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
    return copy_to_ring(text);
}
char *makesingular(const char *text) {
    if (text == nullptr || *text == '\0') {
        impossible("singular of null?");
        return copy_to_ring("");
    }
    return copy_to_ring(text);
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
    if (mimic->appearance_kind == M_AP_OBJECT && mimic->appearance != 0) {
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
