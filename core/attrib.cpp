// The hero's attributes, luck, exercise, level-gated abilities, hit points per level and
// alignment record.
#include "core/attrib.h"

#include <climits>
#include <cstdlib>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/jconj.h"
#include "display/pline.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"

// Computes the hero's current attribute values and changes them through use, level and magic. Each
// attribute has a base, a maximum, a bonus and a temporary part in u; acurr combines them on every
// call, while adjattrib moves the base within racial limits. exercise collects small credits, and
// exerchk turns them into real changes once moves reaches next_check. Level changes pass through
// adjabil, which walks the ability tables and sets or clears one source bit for each property.
// Luck, health bonus, hit points and alignment are worked out from the same hero record.
int next_check = 600;

namespace {

// Both lists hold plain forms, because adjattrib prints them as they stand when it refuses a
// change and conjugates them through jconj_adj when it reports one.
const char *const plusattr[NUM_ATTRS] = {"強い", "賢明だ", "賢い", "機敏だ", "頑丈だ", "魅力的だ"};
const char *const minusattr[NUM_ATTRS] = {"弱い",     "愚かだ", "間抜けだ",
                                          "不器用だ", "ひ弱だ", "醜い"};

// Said after an exercise check changed an attribute: by attribute, then gain or loss.
const char *const exertext[NUM_ATTRS][2] = {
    {"運動していたに違いない．", "体を酷使していたに違いない．"},
    {nullptr, nullptr},
    {"慎重に行動していたに違いない．", "注意不足だったに違いない．"},
    {"反射神経を使っていたに違いない．", "最近反射神経を使ってなかったに違いない．"},
    {"健康的な生活をしていたに違いない．", "健康管理を怠っていたに違いない．"},
    {nullptr, nullptr},
};

// Closes each table. walk_abilities stops at the row whose level and property are both zero, so a
// table without it would be read past its end.
constexpr ability_row END = {0, 0, "", ""};

// clang-format off
const ability_row arc_abil[] = {
    {1, prop::stealth, "", ""},
    {1, prop::fast, "", ""},
    {10, prop::searching, "洞察力が鋭くなった", "洞察力が鈍くなった"},
    END};
const ability_row bar_abil[] = {
    {1, prop::poison_resistance, "", ""},
    {7, prop::fast, "素早くなった", "遅くなった"},
    {15, prop::stealth, "隠密に動けるようになった", "隠密行動ができなくなった"},
    END};
const ability_row cav_abil[] = {
    {7, prop::fast, "素早くなった", "遅くなった"},
    {15, prop::warning, "敏感になった", "鈍感になった"},
    END};
const ability_row fla_abil[] = {
    {1, prop::fire_resistance, "", ""},
    {13, prop::cold_resistance, "暖かくなった", "涼しくなってきた"},
    END};
const ability_row hea_abil[] = {
    {1, prop::poison_resistance, "", ""},
    {15, prop::warning, "敏感になった", "鈍感になった"},
    END};
const ability_row ice_abil[] = {
    {1, prop::cold_resistance, "", ""},
    {13, prop::fire_resistance, "涼しくなった", "暖かくなってきた"},
    END};
const ability_row kni_abil[] = {
    {7, prop::fast, "素早くなった", "遅くなった"},
    END};
// Rows are applied in table order. Going from level 2 to 7 in one call grants the rows for 3, 5
// and 7, each with its own message; level 1 rows have empty texts and are gained silently.
const ability_row mon_abil[] = {
    {1, prop::fast, "", ""},
    {1, prop::sleep_resistance, "", ""},
    {1, prop::see_invisible, "", ""},
    {3, prop::poison_resistance, "健康になった", "不健康になった"},
    {5, prop::stealth, "隠密に動けるようになった", "隠密行動ができなくなった"},
    {7, prop::warning, "敏感になった", "鈍感になった"},
    {9, prop::searching, "洞察力が鋭くなった", "洞察力が鈍くなった"},
    {17, prop::teleport_control, "制御力を得た", "制御力を失った"},
    END};
// The undead warning given here also drives the warn_of_monsters property, which adjabil copies
// from it.
const ability_row nec_abil[] = {
    {1, prop::drain_resistance, "", ""},
    {1, prop::sickness_resistance, "", ""},
    {3, prop::undead_warning, "敏感になった", "鈍感になった"},
    END};
const ability_row pri_abil[] = {
    {15, prop::warning, "敏感になった", "鈍感になった"},
    {20, prop::fire_resistance, "冷たくなった", "暖かくなってきた"},
    END};
// See invisible at level 15 comes without a message, but walk_abilities still redraws the monsters
// when the property changes.
const ability_row ran_abil[] = {
    {1, prop::searching, "", ""},
    {7, prop::stealth, "隠密に動けるようになった", "隠密行動ができなくなった"},
    {15, prop::see_invisible, "", ""},
    END};
const ability_row rog_abil[] = {
    {1, prop::stealth, "", ""},
    {10, prop::searching, "洞察力が鋭くなった", "洞察力が鈍くなった"},
    END};
const ability_row sam_abil[] = {
    {1, prop::fast, "", ""},
    {15, prop::stealth, "隠密に動けるようになった", "隠密行動ができなくなった"},
    END};
const ability_row tou_abil[] = {
    {10, prop::searching, "洞察力が鋭くなった", "洞察力が鈍くなった"},
    {20, prop::poison_resistance, "免疫力を得た", "免疫力を失った"},
    END};
const ability_row und_abil[] = {
    {1, prop::stealth, "", ""},
    {1, prop::drain_resistance, "", ""},
    {1, prop::sickness_resistance, "", ""},
    {1, prop::undead_warning, "", ""},
    {7, prop::fast, "素早くなった", "遅くなった"},
    {9, prop::poison_resistance, "免疫力を得た", "免疫力を失った"},
    END};
const ability_row val_abil[] = {
    {1, prop::cold_resistance, "", ""},
    {1, prop::stealth, "", ""},
    {7, prop::fast, "素早くなった", "遅くなった"},
    END};
const ability_row yeo_abil[] = {
    {7, prop::fast, "素早くなった", "遅くなった"},
    {15, prop::swimming, "泳げるようになった", "水が怖くなった"},
    END};
const ability_row wiz_abil[] = {
    {15, prop::warning, "知覚力を得た", "知覚力を失った"},
    {17, prop::teleport_control, "制御力を得た", "制御力を失った"},
    END};
const ability_row dwa_abil[] = {
    {1, prop::searching, "", ""},
    END};
const ability_row elf_abil[] = {
    {4, prop::sleep_resistance, "目が覚めた", "眠くなった"},
    END};
const ability_row gno_abil[] = {
    {5, prop::stealth, "隠密に動けるようになった", "隠密行動ができなくなった"},
    END};
const ability_row hob_abil[] = {
    {1, prop::stealth, "", ""},
    {7, prop::fast, "素早くなった", "遅くなった"},
    END};
const ability_row orc_abil[] = {
    {1, prop::poison_resistance, "", ""},
    END};
const ability_row lyc_abil[] = {
    {1, prop::regeneration, "", ""},
    END};
const ability_row dop_abil[] = {
    {9, prop::polymorph_control, "姿を選べるようになった", "選べなくなった"},
    END};
// clang-format on

struct ability_owner {
    int species;
    const ability_row *table;
};

const ability_owner role_tables[] = {
    {PM_ARCHEOLOGIST, arc_abil}, {PM_BARBARIAN, bar_abil}, {PM_CAVEMAN, cav_abil},
    {PM_FLAME_MAGE, fla_abil},   {PM_HEALER, hea_abil},    {PM_ICE_MAGE, ice_abil},
    {PM_KNIGHT, kni_abil},       {PM_MONK, mon_abil},      {PM_NECROMANCER, nec_abil},
    {PM_PRIEST, pri_abil},       {PM_RANGER, ran_abil},    {PM_ROGUE, rog_abil},
    {PM_SAMURAI, sam_abil},      {PM_TOURIST, tou_abil},   {PM_UNDEAD_SLAYER, und_abil},
    {PM_VALKYRIE, val_abil},     {PM_YEOMAN, yeo_abil},    {PM_WIZARD, wiz_abil},
};
// Stops the build when a role is added without a row here, since a missing row would silently give
// that role no abilities.
static_assert(sizeof role_tables / sizeof role_tables[0] == NUM_ROLES, "one table a role");

// Unlike roles, races need not have a row: the lookup gives null and walk_abilities skips it.
// Elves and drow share one table.
const ability_owner race_tables[] = {
    {PM_DWARF, dwa_abil},  {PM_ELF, elf_abil}, {PM_DROW, elf_abil},     {PM_GNOME, gno_abil},
    {PM_HOBBIT, hob_abil}, {PM_ORC, orc_abil}, {PM_WEREWOLF, lyc_abil}, {PM_DOPPELGANGER, dop_abil},
};

const ability_row *find_table(const ability_owner *rows, int n, int species) {
    for (int i = 0; i < n; i++) {
        if (rows[i].species == species) {
            return rows[i].table;
        }
    }
    return nullptr;
}

int clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// An empty slot counts as not wearing the kind, so callers may pass the worn pointers unchecked.
bool worn_kind(const object *slot, int kind) {
    return slot && slot->kind == kind;
}

bool carrying_kind(int kind) {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == kind) {
            return true;
        }
    }
    return false;
}

// One step of an attribute roll: the attribute the role's distribution picks, or -1 when the
// walk ran past the last one.
int pick_by_distribution() {
    // Subtracts the weights in turn from a roll of 0 to 99. The test includes zero, so with a
    // first weight of 10 the rolls 0 to 10 pick the first attribute. Weights with a small sum can
    // leave x positive after the last one.
    int x = rn2(100);
    for (int i = 0; i < NUM_ATTRS; i++) {
        x -= urole.attrdist[i];
        if (x <= 0) {
            return i;
        }
    }
    return -1;
}

// Works on the rows crossed between the two levels. The mask marks the source, role or race, so
// losing a level takes away only that source's bit and leaves the same ability from elsewhere in
// place.
void walk_abilities(const ability_row *table, uint32_t mask, int oldlevel, int newlevel) {
    if (!table) {
        return;
    }
    for (const ability_row *row = table; row->level || row->property; row++) {
        uint32_t &w = u.props[row->property].intrinsic;
        uint32_t before = w;
        // Going from 6 to 7 crosses a level 7 row, and going back from 7 to 6 crosses it the other
        // way. Equal levels touch nothing.
        if (oldlevel < row->level && row->level <= newlevel) {
            w |= mask;
            if (row->level == 1) {
                w |= PROP_FROM_OUTSIDE; // never lost by level loss
            }
            // The message is for abilities that are really new: another permanent source besides
            // this mask keeps it quiet.
            if (!(w & PROP_PERMANENT & ~mask) && *row->gain_text) {
                You("%sような気がした！", row->gain_text);
            }
        } else if (newlevel < row->level && row->level <= oldlevel) {
            w &= ~mask;
            // Tested after the bit is cleared: if a permanent source remains, the hero has lost
            // nothing and is told nothing.
            if (!(w & PROP_PERMANENT) && *row->lose_text) {
                You("%sような気がした！", row->lose_text);
            }
        }
        // These two properties alter which monsters are displayed, so the map is refreshed, but
        // only when the word really changed.
        if (w != before &&
            (row->property == prop::warning || row->property == prop::see_invisible)) {
            see_monsters();
        }
    }
}

} // namespace

const ability_row *role_abilities(int species) {
    return find_table(role_tables, sizeof role_tables / sizeof role_tables[0], species);
}

const ability_row *race_abilities(int species) {
    return find_table(race_tables, sizeof race_tables / sizeof race_tables[0], species);
}

// Strength uses a longer scale than the others, up to 125 in acurr. A strong polymorph form lifts
// its ceiling to 118 whatever the race.
int attr_ceiling(int x) {
    if (x == A_STR && upolyd() && youmonst.form && (youmonst.form->flags2 & NATURE_STRONG)) {
        return 118;
    }
    return urace.attrmax[x];
}

// Worn items are looked at on each call and not stored, so taking one off takes effect at once.
// The order matters: the special items are applied before the general clamp, and some return
// without it.
int acurr(int x) {
    int r = u.attr_bonus[x] + u.attr_temp[x];
    int tmp = u.attr_base[x] + r;
    if (x == A_STR) {
        bool power = worn_kind(uarmg, GAUNTLETS_OF_POWER);
        bool weakness = worn_kind(uarm, ROBE_OF_WEAKNESS);
        // The gauntlets replace a base up to 118 by 118: enchantment 2 with no other bonus gives
        // 120, while a base of 120 gives 122, and 125 is the limit. Worn together, gauntlets and
        // robe cancel out and the ordinary sum is used.
        if (power && !weakness) {
            int e = uarmg->enchantment;
            int base = u.attr_base[x];
            if (e > 7 || r + e + 118 > 125 || base + r + e > 125) {
                return 125;
            }
            return base > 118 ? base + r + e : 118 + e + r;
        }
        // The robe ignores the base altogether; only bonus and temporary changes are added to 3.
        if (weakness && !power) {
            return 3 + r;
        }
        return clamp(tmp, 3, 125);
    }
    if (x == A_CHA) {
        // These forms raise charisma to 18 at least. The fedora is added afterwards, so the two
        // together give 19.
        if (tmp <= 17 && youmonst.form &&
            (youmonst.form->mlet == S_NYMPH || youmonst.form == &mons[PM_SUCCUBUS] ||
             youmonst.form == &mons[PM_INCUBUS])) {
            tmp = 18;
        }
        if (worn_kind(uarmh, FEDORA)) {
            tmp++;
        }
        return clamp(tmp, 3, 25);
    }
    // A flat value that hides base, bonus and temporary changes; adjattrib refuses changes to
    // these two attributes while the cap is worn.
    if ((x == A_INT || x == A_WIS) && worn_kind(uarmh, DUNCE_CAP)) {
        return 6;
    }
    return clamp(tmp, 3, 25);
}

// Folds the long strength scale onto 3 to 25: up to 18 unchanged, 19 to 49 give 19, 50 to 99 give
// 20, 100 to 121 give 21, and 122 to 125 give 22 to 25.
int acurrstr() {
    int s = acurr(A_STR);
    if (s <= 18) {
        return s;
    }
    if (s <= 121) {
        return 19 + s / 50;
    }
    return s - 100;
}

// Returns true only when a change was applied. A msgflg of 0 reports changes and refusals, a
// negative one reports changes only, 1 is silent but still updates the burden, and higher values
// skip that too.
bool adjattrib(int ndx, int incr, int msgflg) {
    if (u.props[prop::fixed_abilities].extrinsic || !incr) {
        return false;
    }
    if ((ndx == A_INT || ndx == A_WIS) && worn_kind(uarmh, DUNCE_CAP)) {
        if (msgflg == 0) {
            Your("帽子がしばらくの間キュっと締めつけ，そしてゆるんだ．");
        }
        return false;
    }
    int ceiling = attr_ceiling(ndx);
    int minimum = urace.attrmin[ndx];
    if (incr > 0) {
        // Refuses only when the maximum is at its ceiling and the current value has reached it, so
        // a hero weakened for a time can still gain.
        if (u.attr_max[ndx] >= ceiling && acurr(ndx) >= u.attr_max[ndx]) {
            if (msgflg == 0 && flags.verbose) {
                You("もう十分に%s．", plusattr[ndx]);
            }
            u.attr_base[ndx] = u.attr_max[ndx] = static_cast<int8_t>(ceiling);
            return false;
        }
        int base = u.attr_base[ndx] + incr;
        // A gain beyond the maximum pulls it up, as far as the ceiling. Base 16, maximum 17,
        // ceiling 18 and a gain of 3: the sum is 19, so both end at 18. incr becomes the
        // overshoot, 2, and from here on only shapes the message.
        if (base > u.attr_max[ndx]) {
            incr = base - u.attr_max[ndx];
            u.attr_max[ndx] = static_cast<int8_t>(base < ceiling ? base : ceiling);
            base = u.attr_max[ndx];
        }
        u.attr_base[ndx] = static_cast<int8_t>(base);
    } else {
        if (u.attr_base[ndx] <= minimum) {
            if (msgflg == 0 && flags.verbose) {
                You("もう十分%s．", minusattr[ndx]);
            }
            u.attr_base[ndx] = static_cast<int8_t>(minimum);
            return false;
        }
        int base = u.attr_base[ndx] + incr;
        // What cannot be taken from the base is taken from the maximum. Base 5, minimum 3, maximum
        // 10 and a loss of 4: the base stops at 3, and the missing 2 bring the maximum to 8.
        if (base < minimum) {
            incr = base - minimum;
            base = minimum;
            int mx = u.attr_max[ndx] + incr;
            u.attr_max[ndx] = static_cast<int8_t>(mx < minimum ? minimum : mx);
        }
        u.attr_base[ndx] = static_cast<int8_t>(base);
    }
    if (msgflg <= 0) {
        You("%s%sなったような気がした！", std::abs(incr) > 1 ? "とても " : "",
            jconj_adj(incr > 0 ? plusattr[ndx] : minusattr[ndx]));
    }
    flags.status_dirty = 1;
    // Strength and constitution affect how much the hero can carry, so the burden is checked
    // again, though not during the first turn.
    if (msgflg <= 1 && moves > 1 && (ndx == A_STR || ndx == A_CON)) {
        (void)encumber_msg();
    }
    return true;
}

// An incr of 0 asks for a roll by current strength: below 18 it is 1 three times in four, else 1
// to 6; from 18 to 102 it is 1 to 10; above that it is 1. A cursed object turns the gain into a
// loss, for a given amount too.
void gainstr(object *obj, int incr) {
    int num = incr;
    if (!num) {
        int base = u.attr_base[A_STR];
        if (base < 18) {
            num = rn2(4) ? 1 : rnd(6);
        } else if (base <= 102) {
            num = rnd(10);
        } else {
            num = 1;
        }
    }
    if (obj && obj->cursed) {
        num = -num;
    }
    (void)adjattrib(A_STR, num, 1);
}

void losestr(int num) {
    int32_t &hp = upolyd() ? u.poly_hp : u.hp;
    int32_t &hpmax = upolyd() ? u.poly_hp_max : u.hp_max;
    // Each point that would take strength below 3 costs 6 hit points and 6 of the maximum instead.
    // Base 5 and a loss of 4: two points are converted for 12 hit points, and the other two bring
    // strength to 3. The hit points can end at zero or below, which is not acted on here.
    while (num > 0 && u.attr_base[A_STR] - num < 3) {
        num--;
        hp -= 6;
        hpmax -= 6;
    }
    (void)adjattrib(A_STR, -num, 1);
}

// Run once a turn. A temporary change moves one step towards zero each time its timer runs out;
// one without a timer stays as it is.
void restore_attrib() {
    for (int i = 0; i < NUM_ATTRS; i++) {
        if (u.attr_temp[i] && u.attr_timer[i]) {
            if (--u.attr_timer[i] == 0) {
                u.attr_temp[i] = static_cast<int8_t>(u.attr_temp[i] - sgn(u.attr_temp[i]));
                if (u.attr_temp[i]) {
                    // Higher constitution recovers faster: 10 turns a step at 10, 5 turns at 18.
                    // acurr gives at least 3 here, so the quotient is at most 33 and fits the
                    // field.
                    u.attr_timer[i] = static_cast<int8_t>(100 / acurr(A_CON));
                }
            }
        }
    }
    (void)encumber_msg();
}

void change_luck(int n) {
    // Added as an int and clamped before narrowing, so a large n cannot wrap.
    u.luck = static_cast<int8_t>(clamp(u.luck + n, -10, 10));
}

// Only the sign of the balance is returned. Whole stacks count by quantity, and a worn fedora that
// is not cursed counts as 2: with one cursed stone the sum is -1 + 2, giving 1.
int stone_luck(bool count_uncursed) {
    long sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (!confers_luck(o)) {
            continue;
        }
        if (o->cursed) {
            sum -= o->quantity;
        } else if (o->blessed || count_uncursed) {
            sum += o->quantity;
        }
    }
    if (uarmh && uarmh->kind == FEDORA && !uarmh->cursed) {
        sum += 2;
    }
    return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

void set_moreluck() {
    int r = stone_luck(true);
    // A balance of zero has two meanings. With no luckstone there is no bonus; with one, blessed
    // and cursed stones have evened out and the bonus is still 3.
    if (!r && !carrying_kind(LUCKSTONE)) {
        u.luck_bonus = 0;
    } else {
        u.luck_bonus = r >= 0 ? 3 : -3;
    }
}

void recalc_health() {
    int sum = 0;
    for (object *o = invent; o; o = o->next) {
        if (o->kind == HEALTHSTONE) {
            // Two blessed stones and a cursed one give 4 - 2 = 2. The total feeds the healing
            // level and constitution in the turn loop.
            sum += o->quantity * (o->blessed ? 2 : o->cursed ? -2 : 1);
        }
    }
    u.health_bonus = sum;
}

void exercise(int i, bool inc_or_dec) {
    // These two do not respond to exercise, which is why exertext has no messages for them and
    // exerchk passes over them.
    if (i == A_INT || i == A_CHA) {
        return;
    }
    if (upolyd() && i != A_WIS) {
        return;
    }
    // The credit stops moving in both directions at 50 or -50, until exerchk halves or clears it.
    if (std::abs(u.attr_exercise[i]) < 50) {
        if (inc_or_dec) {
            // Gains get rarer as the attribute rises: at 10 the chance is 8 in 19, and from 18 up
            // it is nil. Losses succeed half the time at any value.
            if (rn2(19) > acurr(i)) {
                u.attr_exercise[i]++;
            }
        } else {
            u.attr_exercise[i] = static_cast<int8_t>(u.attr_exercise[i] - rn2(2));
        }
    }
    if (moves > 0 && (i == A_STR || i == A_CON)) {
        (void)encumber_msg();
    }
}

// Called once a turn. Hunger and burden count every 10 turns and lasting conditions every 5, while
// the review that may change attributes comes at next_check.
void exerchk() {
    bool monk = urole.malenum == PM_MONK;
    if (moves % 10 == 0) {
        int h = u.nutrition;
        if (h > 1000) {
            exercise(A_DEX, false);
            if (monk) {
                exercise(A_WIS, false);
            }
        } else if (h > 150) {
            exercise(A_CON, true);
        } else if (h > 50) {
            // hungry: nothing
        } else if (h > 0) {
            exercise(A_STR, false);
            if (monk) {
                exercise(A_WIS, true);
            }
        } else {
            exercise(A_CON, false);
        }
        switch (near_capacity()) {
        case 2:
            exercise(A_STR, true);
            break;
        case 3:
            exercise(A_STR, true);
            exercise(A_DEX, false);
            break;
        case 4:
            exercise(A_DEX, false);
            exercise(A_CON, false);
            break;
        default:
            break;
        }
    }
    if (moves % 5 == 0) {
        const hero_property &clair = u.props[prop::clairvoyant];
        if ((clair.intrinsic & (PROP_PERMANENT | PROP_TIMEOUT)) && !clair.blocked) {
            exercise(A_WIS, true);
        }
        if (u.props[prop::regeneration].intrinsic) {
            exercise(A_STR, true);
        }
        if (u.props[prop::sick].intrinsic || u.props[prop::vomiting].intrinsic) {
            exercise(A_CON, false);
        }
        if (hero_confused() || hero_hallucinating()) {
            exercise(A_WIS, false);
        }
        // a stunning form does not tire the hands as a stun does
        if ((hero_wounded_legs() && !u.steed) || hero_fumbling() ||
            u.props[prop::stunned].intrinsic) {
            exercise(A_DEX, false);
        }
    }
    // A hero in the middle of a count or helpless is not reviewed; the test holds again on later
    // turns until multi is 0.
    if (moves >= next_check && !multi) {
        for (int i = 0; i < NUM_ATTRS; i++) {
            int ax = u.attr_exercise[i];
            bool skip =
                (upolyd() && i != A_WIS) || u.attr_base[i] >= 18 || !ax || i == A_INT || i == A_CHA;
            if (!skip) {
                // Wisdom uses its full credit and the others two thirds: a credit of 30 passes 31
                // times in 50 for wisdom, but 21 times in 50 for strength.
                int threshold = i == A_WIS ? std::abs(ax) : std::abs(ax * 2 / 3);
                // The roll comes first, so a failed one leaves the attribute untouched. The -1
                // lets adjattrib report a change but stay quiet when it refuses.
                if (rn2(50) <= threshold && adjattrib(i, sgn(ax), -1)) {
                    u.attr_exercise[i] = 0;
                    You("%s", exertext[i][ax > 0 ? 0 : 1]);
                }
            }
            // Old credit fades for skipped attributes too: 30 becomes 15, and a credit just
            // cleared stays 0.
            u.attr_exercise[i] = static_cast<int8_t>(u.attr_exercise[i] / 2);
        }
        // Counted from the planned turn and not from the current one, so a delayed review does not
        // push back the next: it is due 2000 to 3999 turns after the last due date.
        next_check += 2000 + rn2(2000);
    }
}

// Puts the next review 800 to 849 turns ahead. Up to turn 600 the initial value still stands.
void reset_attribute_clock() {
    if (moves > 600) {
        next_check = moves + 800 + rn2(50);
    }
}

// np is the total to share out. The role's base values are paid from it first: a total of 75 with
// bases summing to 60 leaves 15 to hand out, while a negative rest is taken away by the second
// loop.
void init_attr(int np) {
    for (int i = 0; i < NUM_ATTRS; i++) {
        u.attr_base[i] = u.attr_max[i] = urole.attrbase[i];
        u.attr_temp[i] = u.attr_timer[i] = 0;
        np -= urole.attrbase[i];
    }
    int tryct = 0;
    while (np > 0 && tryct < 100) {
        int i = pick_by_distribution();
        if (i < 0) {
            continue;
        }
        // tryct counts consecutive picks that hit a full attribute and restarts on each success.
        // After 100 the loop gives up and the remaining points are dropped.
        if (u.attr_base[i] >= attr_ceiling(i)) {
            tryct++;
            continue;
        }
        tryct = 0;
        u.attr_base[i]++;
        u.attr_max[i]++;
        np--;
    }
    tryct = 0;
    while (np < 0 && tryct < 100) {
        int i = pick_by_distribution();
        if (i < 0) {
            continue;
        }
        if (u.attr_base[i] <= urace.attrmin[i]) {
            tryct++;
            continue;
        }
        tryct = 0;
        u.attr_base[i]--;
        u.attr_max[i]--;
        np++;
    }
}

// Shifts each maximum by -2 to 2 within the racial limits and scales the base along with it: base
// 12 of 16 with a new maximum of 18 becomes 12 * 18 / 16 = 13. Intelligence and wisdom are kept.
void redist_attr() {
    for (int i = 0; i < NUM_ATTRS; i++) {
        if (i == A_INT || i == A_WIS) {
            continue;
        }
        int old = u.attr_max[i];
        int mx = clamp(old + rn2(5) - 2, urace.attrmin[i], attr_ceiling(i));
        u.attr_max[i] = static_cast<int8_t>(mx);
        // A maximum of zero cannot serve as divisor, so the base then simply takes the new
        // maximum.
        int base = old > 0 ? u.attr_base[i] * mx / old : mx;
        u.attr_base[i] = static_cast<int8_t>(base < urace.attrmin[i] ? urace.attrmin[i] : base);
    }
    (void)encumber_msg();
}

void adjabil(int oldlevel, int newlevel) {
    walk_abilities(role_abilities(urole.malenum), PROP_FROM_ROLE_LEVELS, oldlevel, newlevel);
    walk_abilities(race_abilities(urace.malenum), PROP_FROM_RACE_LEVELS, oldlevel, newlevel);
    // An old level of 0 means the hero is being set up, and no skill slots are given for that.
    if (oldlevel > 0) {
        if (newlevel > oldlevel) {
            add_weapon_skill(newlevel - oldlevel);
        } else {
            lose_weapon_skill(oldlevel - newlevel);
        }
    }
    constexpr int32_t WARN_UNDEAD = 0x00000002;
    // Has to follow both table walks, because either may have changed undead_warning. The whole
    // word is overwritten, so bits set directly in warn_of_monsters do not survive a level change.
    u.props[prop::warn_of_monsters].intrinsic = u.props[prop::undead_warning].intrinsic;
    if (u.props[prop::warn_of_monsters].intrinsic) {
        flags.warn_of_species |= WARN_UNDEAD;
    } else {
        flags.warn_of_species &= ~WARN_UNDEAD;
    }
    adjtech(oldlevel, newlevel);
}

// Returns the hit points to add for the current exp_level. Level 0 is the starting roll, and that
// call also sets the alignment type and record, so it is not a plain query.
int newhp() {
    int hp = 0;
    if (u.exp_level == 0) {
        hp = urole.hpadv.infix + urace.hpadv.infix;
        if (urole.hpadv.inrnd > 0) {
            hp += rnd(urole.hpadv.inrnd);
        }
        if (urace.hpadv.inrnd > 0) {
            hp += rnd(urace.hpadv.inrnd);
        }
        if (flags.init_align >= 0 && flags.init_align < ROLE_ALIGNS) {
            u.align_type = aligns[flags.init_align].value;
        }
        u.align_record = urole.initrecord;
        return hp;
    }
    // The role's cutoff level picks between the low and high figures for the race as well.
    bool low = u.exp_level < urole.xlev;
    int rfix = low ? urole.hpadv.lofix : urole.hpadv.hifix;
    int rrnd = low ? urole.hpadv.lornd : urole.hpadv.hirnd;
    int cfix = low ? urace.hpadv.lofix : urace.hpadv.hifix;
    int crnd = low ? urace.hpadv.lornd : urace.hpadv.hirnd;
    hp = rfix + cfix;
    if (rrnd > 0) {
        hp += rnd(rrnd);
    }
    if (crnd > 0) {
        hp += rnd(crnd);
    }
    int con = acurr(A_CON);
    int conplus = con <= 3    ? -2
                  : con <= 6  ? -1
                  : con <= 14 ? 0
                  : con <= 16 ? 1
                  : con == 17 ? 2
                  : con == 18 ? 3
                              : 4;
    // Constitution 17 adds 2 and 3 takes away 2. A poor roll can thus fall below 1, and the result
    // is raised to 1 so that a level is worth something.
    hp += conplus;
    return hp < 1 ? 1 : hp;
}

void adjalign(int n) {
    // Summed in 64 bits so that a record near the limits cannot overflow; losses stop at
    // INT32_MIN.
    long long next = static_cast<long long>(u.align_record) + n;
    if (n < 0) {
        if (next < u.align_record) {
            u.align_record = static_cast<int32_t>(next < INT32_MIN ? INT32_MIN : next);
        }
    } else if (next > u.align_record) {
        // The ceiling for gains rises with time: 10 at the start, 20 at turn 2000.
        long long cap = 10 + moves / 200;
        u.align_record = static_cast<int32_t>(next > cap ? cap : next);
    }
}
