// Techniques: the hero's list of learnt techniques, their clocks and their use.
#include "combat/tech.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/uhitm.h"
#include "combat/weapon.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/read.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/wizard.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/shk.h"
#include "terrain/dothrow.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

// Keeps the hero's learnt techniques in one fixed table, gives and takes them as the experience
// level moves, and runs the effect of the one the player picks. dotech asks for a slot, hands its
// id and technique level to the effect code, and turns the number that comes back into a re-use
// timeout. An effect that lasts sets in_use on its slot, which tech_timeout counts down and
// aborttech can cut short. The blitz functions serve both as techniques of their own and as links
// of a chained blitz. Drawing energy and tinkering go on after dotech returns, as occupations with
// their own counters.
tech_slot tech_list[MAXTECH];

// Indexed by technique id, so the order has to follow the T_ numbers. The English text is also the
// key that tech_shown passes to jtrns_obj to get the name the player reads. Entry 0 stands in for
// an id out of range.
const char *const tech_names[MAX_TECH_ID + 1] = {
    "no technique",           // 0
    "berserk",                // 1
    "kiii",                   // 2
    "research",               // 3
    "surgery",                // 4
    "reinforce memory",       // 5
    "missile flurry",         // 6
    "weapon practice",        // 7
    "eviscerate",             // 8
    "healing hands",          // 9
    "calm steed",             // 10
    "turn undead",            // 11
    "vanish",                 // 12
    "cutthroat",              // 13
    "blessing",               // 14
    "elemental fist",         // 15
    "primal roar",            // 16
    "liquid leap",            // 17
    "critical strike",        // 18
    "sigil of control",       // 19
    "sigil of tempest",       // 20
    "sigil of discharge",     // 21
    "raise zombies",          // 22
    "revivification",         // 23
    "ward against flame",     // 24
    "ward against ice",       // 25
    "ward against lightning", // 26
    "tinker",                 // 27
    "rage eruption",          // 28
    "blink",                  // 29
    "chi strike",             // 30
    "draw energy",            // 31
    "chi healing",            // 32
    "disarm",                 // 33
    "dazzle",                 // 34
    "chained blitz",          // 35
    "pummel",                 // 36
    "ground slam",            // 37
    "air dash",               // 38
    "power surge",            // 39
    "spirit bomb",            // 40
    "draw blood",             // 41
};

namespace {

// ---- the grant tables

constexpr tech_grant arc_tech[] = {{1, T_RESEARCH, 1}, {0, 0, 0}};
constexpr tech_grant bar_tech[] = {{1, T_BERSERK, 1}, {0, 0, 0}};
constexpr tech_grant cav_tech[] = {{1, T_PRIMAL_ROAR, 1}, {0, 0, 0}};
// A grant row holds the experience level at which the technique comes, its id, and the technique
// level it starts with. Readers walk a table until they meet a row with id 0, so each table needs
// that closing row.
constexpr tech_grant fla_tech[] = {{1, T_REINFORCE, 1},        {3, T_POWER_SURGE, 1},
                                   {5, T_DRAW_ENERGY, 1},      {10, T_SIGIL_TEMPEST, 1},
                                   {20, T_SIGIL_DISCHARGE, 1}, {0, 0, 0}};
constexpr tech_grant hea_tech[] = {{1, T_SURGERY, 1}, {20, T_REVIVE, 1}, {0, 0, 0}};
constexpr tech_grant ice_tech[] = {{1, T_REINFORCE, 1},        {5, T_DRAW_ENERGY, 1},
                                   {10, T_SIGIL_TEMPEST, 1},   {12, T_POWER_SURGE, 1},
                                   {20, T_SIGIL_DISCHARGE, 1}, {0, 0, 0}};
constexpr tech_grant kni_tech[] = {{1, T_TURN_UNDEAD, 1}, {1, T_HEAL_HANDS, 1}, {0, 0, 0}};
constexpr tech_grant mon_tech[] = {{1, T_PUMMEL, 1},       {1, T_DASH, 1},
                                   {1, T_BLITZ, 1},        {2, T_CHI_STRIKE, 1},
                                   {4, T_CHI_HEALING, 1},  {6, T_E_FIST, 1},
                                   {8, T_DRAW_ENERGY, 1},  {10, T_G_SLAM, 1},
                                   {11, T_WARD_FIRE, 1},   {13, T_WARD_COLD, 1},
                                   {15, T_WARD_ELEC, 1},   {17, T_SPIRIT_BOMB, 1},
                                   {20, T_POWER_SURGE, 1}, {0, 0, 0}};
constexpr tech_grant nec_tech[] = {{1, T_REINFORCE, 1},
                                   {1, T_RAISE_ZOMBIES, 1},
                                   {10, T_POWER_SURGE, 1},
                                   {15, T_SIGIL_TEMPEST, 1},
                                   {0, 0, 0}};
constexpr tech_grant pri_tech[] = {{1, T_TURN_UNDEAD, 1}, {1, T_BLESSING, 1}, {0, 0, 0}};
constexpr tech_grant ran_tech[] = {{1, T_FLURRY, 1}, {0, 0, 0}};
constexpr tech_grant rog_tech[] = {{1, T_CRITICAL_STRIKE, 1}, {15, T_CUTTHROAT, 1}, {0, 0, 0}};
constexpr tech_grant sam_tech[] = {{1, T_KIII, 1}, {0, 0, 0}};
// A table with nothing but the end row still gives tech_table_of a pointer to return; the loops
// over it just stop at once.
constexpr tech_grant tou_tech[] = {{0, 0, 0}};
constexpr tech_grant und_tech[] = {{1, T_TURN_UNDEAD, 1}, {1, T_PRACTICE, 1}, {0, 0, 0}};
constexpr tech_grant val_tech[] = {{1, T_PRACTICE, 1}, {0, 0, 0}};
constexpr tech_grant yeo_tech[] = {{1, T_CALM_STEED, 1}, {0, 0, 0}};
constexpr tech_grant wiz_tech[] = {{1, T_REINFORCE, 1},
                                   {3, T_DRAW_ENERGY, 1},
                                   {5, T_POWER_SURGE, 1},
                                   {7, T_SIGIL_CONTROL, 1},
                                   {14, T_SIGIL_TEMPEST, 1},
                                   {20, T_SIGIL_DISCHARGE, 1},
                                   {0, 0, 0}};
constexpr tech_grant vam_tech[] = {{1, T_DAZZLE, 1}, {1, T_DRAW_BLOOD, 1}, {0, 0, 0}};
constexpr tech_grant lyc_tech[] = {{1, T_EVISCERATE, 1}, {10, T_BERSERK, 1}, {0, 0, 0}};
constexpr tech_grant hob_tech[] = {{1, T_BLINK, 1}, {0, 0, 0}};
constexpr tech_grant gno_tech[] = {{1, T_VANISH, 1}, {7, T_TINKER, 1}, {0, 0, 0}};
constexpr tech_grant elf_tech[] = {{0, 0, 0}};
constexpr tech_grant dwa_tech[] = {{1, T_RAGE, 1}, {0, 0, 0}};
constexpr tech_grant dop_tech[] = {{1, T_LIQUID_LEAP, 1}, {0, 0, 0}};

struct tech_table_row {
    int species;
    const tech_grant *grants;
};
// Roles and races share one table because both are looked up by a monster number, urole.malenum or
// urace.malenum. Two rows may point at the same grants, as the elf and drow rows do.
constexpr tech_table_row tech_tables[] = {
    {PM_ARCHEOLOGIST, arc_tech},  // Archeologist
    {PM_BARBARIAN, bar_tech},     // Barbarian
    {PM_CAVEMAN, cav_tech},       // Caveman and Cavewoman
    {PM_FLAME_MAGE, fla_tech},    // Flame Mage
    {PM_HEALER, hea_tech},        // Healer
    {PM_ICE_MAGE, ice_tech},      // Ice Mage
    {PM_KNIGHT, kni_tech},        // Knight
    {PM_MONK, mon_tech},          // Monk
    {PM_NECROMANCER, nec_tech},   // Necromancer
    {PM_PRIEST, pri_tech},        // Priest and Priestess
    {PM_RANGER, ran_tech},        // Ranger
    {PM_ROGUE, rog_tech},         // Rogue
    {PM_SAMURAI, sam_tech},       // Samurai
    {PM_TOURIST, tou_tech},       // Tourist
    {PM_UNDEAD_SLAYER, und_tech}, // Undead Slayer
    {PM_VALKYRIE, val_tech},      // Valkyrie
    {PM_YEOMAN, yeo_tech},        // Yeoman
    {PM_WIZARD, wiz_tech},        // Wizard
    {PM_VAMPIRE, vam_tech},       // vampire race
    {PM_WEREWOLF, lyc_tech},      // lycanthrope race
    {PM_HOBBIT, hob_tech},        // hobbit race
    {PM_GNOME, gno_tech},         // gnome race
    {PM_ELF, elf_tech},           // elf race
    {PM_DROW, elf_tech},          // drow race
    {PM_DWARF, dwa_tech},         // dwarf race
    {PM_DOPPELGANGER, dop_tech},  // doppelganger race
};

// What an effect leaves behind: no time, time with the base re-use time, or time with the
// timeout left as it was.
constexpr int NO_TIME = -1;
// Both marks are negative so they can't be mistaken for a base timeout, which is 0 or more. A
// plain 0 is a real result too: the turn is spent and the technique is ready again at once.
constexpr int KEEP_TIMEOUT = -2;

const char *tech_shown(int id) {
    if (id < 0 || id > MAX_TECH_ID) {
        id = 0;
    }
    return jtrns_obj('T', tech_names[id]);
}

// Id 0 is left out because it marks an empty slot, not a technique.
bool valid_id(int id) {
    return id >= 1 && id <= MAX_TECH_ID;
}

// The pointer leads into tech_list itself, so writes through it change the hero's list. It is null
// for a technique the hero doesn't have; id 0 would give the first empty slot.
tech_slot *slot_of(int id) {
    int n = get_tech_no(id);
    return n < 0 ? nullptr : &tech_list[n];
}

// Timeouts and counters are kept within what an int holds whatever is added.
int32_t add_turns(int32_t have, long more) {
    // The sum is made in 64 bits and only then cut to range, so adding can't wrap: 2147483600 plus
    // 100 gives 2147483647. A negative sum gives 0.
    long long sum = static_cast<long long>(have) + more;
    return static_cast<int32_t>(std::clamp<long long>(sum, 0, INT32_MAX));
}

// A null table is allowed and gives null, which covers a role or race without a table.
const tech_grant *grant_row(const tech_grant *table, int id) {
    for (const tech_grant *g = table; g && g->id; g++) {
        if (g->id == id) {
            return g;
        }
    }
    return nullptr;
}

} // namespace

// ---- the list ------------------------------------------------------------------------------

bool tech_known(int tech) {
    // The test for 0 is needed because get_tech_no(0) finds an empty slot and would make "no
    // technique" look known.
    return tech != 0 && get_tech_no(tech) >= 0;
}

// Besides finding a technique this serves as the search for a free slot: learntech calls it with
// 0. The slots from USED_TECH_SLOTS on are not looked at, so nothing is ever learnt into them.
int get_tech_no(int tech) {
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        if (tech_list[i].id == tech) {
            return i;
        }
    }
    return -1;
}

// The result is the number of turns left, not just yes or no. A valid technique the hero hasn't
// learnt gives 0, as an idle one does.
int tech_inuse(int tech) {
    if (!valid_id(tech)) {
        impossible("invalid tech: %d", tech);
        return 0;
    }
    tech_slot *t = slot_of(tech);
    return t ? t->in_use : 0;
}

// The technique level is not stored; it is the experience level less the base kept in the slot.
// With base 4 a hero of level 5 has technique level 1, and one of level 10 has 6. After lost
// levels the result can be 0 or below, which status_word shows as forgotten.
int techlev_of(int tech) {
    tech_slot *t = valid_id(tech) ? slot_of(tech) : nullptr;
    return t ? u.exp_level - t->lev_base : 0;
}

const tech_grant *tech_table_of(int species) {
    for (const tech_table_row &row : tech_tables) {
        if (row.species == species) {
            return row.grants;
        }
    }
    return nullptr;
}

// The male number is the key for either sex, so the rows of tech_tables need only that one.
const tech_grant *role_tech() {
    return tech_table_of(urole.malenum);
}

const tech_grant *race_tech() {
    return tech_table_of(urace.malenum);
}

// A positive tech_level adds a source to the technique, a negative one takes that source away, and
// 0 is refused. One slot serves all sources of a technique, each as a bit in t.source, and the
// slot is emptied only when the last source goes.
void learntech(int tech, int32_t source, int tech_level) {
    int n = get_tech_no(tech);
    if (tech_level > 0) {
        if (n < 0) {
            // Id 0 asks for the first empty slot.
            n = get_tech_no(0);
            if (n < 0) {
                impossible("No room for new technique?");
                return;
            }
        }
        tech_slot &t = tech_list[n];
        // The base is chosen so that the technique has tech_level right now: at experience level 5
        // with tech_level 1 it is 4. When the experience level is still 0 the base is 0 rather
        // than a negative number.
        int base = u.exp_level ? u.exp_level - tech_level : 0;
        if (t.id == tech) {
            // The same source can't grant twice. A different source falls through and is merged
            // into the slot already in use.
            if (t.source & source) {
                impossible("Tech already known.");
                return;
            }
        } else {
            t.id = tech;
            t.lev_base = static_cast<int8_t>(std::clamp(base, -128, 127));
            t.in_use = 0;
            t.source = 0;
        }
        if (source == TECH_FROM_OUTSIDE) {
            // The base of an outside grant is kept in the low bits of source itself. No grant
            // table records it, so this is the only place it can be recovered from when another
            // source is taken away later.
            t.source = (t.source & ~TECH_OUTSIDE_BASE) | (base & TECH_OUTSIDE_BASE);
        }
        // A lower base means a higher technique level, so of several sources the most favourable
        // one counts.
        if (base < t.lev_base) {
            t.lev_base = static_cast<int8_t>(std::clamp(base, -128, 127));
        }
        // A new source makes the technique ready at once, even if it was recharging. A running
        // in_use is left alone.
        t.timeout = 0;
        t.source |= source;
        return;
    }
    if (tech_level == 0) {
        impossible("Invalid Tech Level!");
        return;
    }
    if (n < 0 || !(tech_list[n].source & source)) {
        impossible("Tech not known.");
        return;
    }
    tech_slot &t = tech_list[n];
    t.source &= ~source;
    // The three source bits are tested by name instead of comparing with 0, because base bits of
    // an outside grant can still be set.
    if (!(t.source & (TECH_FROM_ROLE | TECH_FROM_RACE | TECH_FROM_OUTSIDE))) {
        // The effect has to end before the slot is cleared: aborttech finds the slot by its id,
        // and it must still take back the points that rage or power surge lent.
        if (t.in_use) {
            aborttech(tech);
        }
        t = tech_slot{};
        return;
    }
    // The base is worked out anew from the sources that remain, the lowest winning. INT32_MAX
    // means none was found, and then lev_base stays as it is.
    int base = INT32_MAX;
    if (t.source & TECH_FROM_OUTSIDE) {
        // The stored base is 24 bits wide; a negative one comes back with its sign.
        int32_t stored = t.source & TECH_OUTSIDE_BASE;
        // A base of -3 was stored as 0xFFFFFD, which is 16777213; taking away 16777216 gives -3
        // again.
        if (stored & 0x800000) {
            stored -= 0x1000000;
        }
        base = std::min<int>(base, stored);
    }
    if (t.source & TECH_FROM_ROLE) {
        const tech_grant *g = grant_row(role_tech(), tech);
        if (!g) {
            impossible("No inate technique for role?");
        } else {
            // This is the base the technique would have had if learnt on the level of its row:
            // level 10 and tech_level 1 give 9, so it has technique level 1 at experience level
            // 10.
            base = std::min<int>(base, (g->level & 0xFF) - g->tech_level);
        }
    }
    if (t.source & TECH_FROM_RACE) {
        const tech_grant *g = grant_row(race_tech(), tech);
        if (!g) {
            impossible("No inate technique for race?");
        } else {
            base = std::min<int>(base, (g->level & 0xFF) - g->tech_level);
        }
    }
    if (base != INT32_MAX) {
        t.lev_base = static_cast<int8_t>(std::clamp(base, -128, 127));
    }
}

// Gives each role and race technique whose level lies in the range just climbed, and takes back
// those in the range just lost. A Wizard going from 2 to 5 gains the rows for 3 and 5, and going
// back from 5 to 2 loses both. Rows for level 1 are granted without a message and are not taken
// away by a falling level.
void adjtech(int oldlevel, int newlevel) {
    const struct {
        const tech_grant *table;
        int32_t source;
    } tables[] = {{role_tech(), TECH_FROM_ROLE}, {race_tech(), TECH_FROM_RACE}};
    for (const auto &tab : tables) {
        for (const tech_grant *g = tab.table; g && g->id; g++) {
            // The level is compared by its low byte only.
            int h = static_cast<int8_t>(g->level & 0xFF);
            if (oldlevel < h && h <= newlevel) {
                // The question comes before learntech, since afterwards the technique is known in
                // any case. It keeps the message away when another source had already taught it.
                if (h != 1 && !tech_known(g->id)) {
                    You("%sの技能の使い方を覚えた！", tech_shown(g->id));
                }
                learntech(g->id, tab.source, g->tech_level);
            } else if (newlevel < h && h <= oldlevel && h != 1) {
                learntech(g->id, tab.source, -1);
                // Here the question comes after the removal: a technique that the other table or
                // an outside source still gives is not forgotten and gets no message.
                if (!tech_known(g->id)) {
                    You("%sの技能の使い方を忘れてしまった！", tech_shown(g->id));
                }
            }
        }
    }
}

// Ends an effect before its time without the message tech_timeout would print. Timeout and slot
// stay as they are; an unknown or idle technique is passed over.
void aborttech(int tech) {
    tech_slot *t = slot_of(tech);
    if (!t || t->in_use <= 0) {
        return;
    }
    int n = t->in_use;
    if (tech == T_RAGE) {
        // Of the points rage lent, n - 1 are still there. At technique level 5 it starts with 71
        // turns and 70 points; after ten turns in_use is 61 and 60 points are left to take. The
        // hero's hp stops at 1, so calming down doesn't kill.
        u.hp_max = std::max(u.hp_max - (n - 1), 0);
        u.hp = std::max(u.hp - (n - 1), 1);
        flags.status_dirty = true;
    } else if (tech == T_POWER_SURGE) {
        // Power surge is undone by the same count as rage, but here the current energy may go down
        // to 0.
        u.energy_max = std::max(u.energy_max - (n - 1), 0);
        u.energy = std::max(u.energy - (n - 1), 0);
        flags.status_dirty = true;
    }
    t->in_use = 0;
}

// Ends every running effect, with one message however many there were, and none if there was
// nothing to end.
void docalm() {
    bool any = false;
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        if (tech_list[i].id && tech_list[i].in_use > 0) {
            aborttech(tech_list[i].id);
            any = true;
        }
    }
    if (any) {
        You("落ち着いた．");
    }
}

// One call moves every filled slot on by one turn. Both clocks run in the same call, so a
// technique is already recharging while its effect still lasts.
void tech_timeout() {
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        tech_slot &t = tech_list[i];
        if (!t.id) {
            continue;
        }
        if (t.in_use > 0) {
            t.in_use--;
            if (t.in_use == 0) {
                switch (t.id) {
                case T_BERSERK:
                    pline("心の中の赤いもやが晴れた．");
                    break;
                case T_KIII:
                    You("落ち着いた．");
                    break;
                case T_FLURRY:
                    You("緊張が解けた．");
                    break;
                case T_EVISCERATE:
                    You("爪を引っ込めた．");
                    unweapon = true;
                    repeat_hit = 0;
                    break;
                case T_E_FIST:
                    You("力が消えたのを感じた．");
                    break;
                case T_SIGIL_CONTROL:
                    pline_The("操りの印は消えていった．");
                    break;
                case T_SIGIL_TEMPEST:
                    pline_The("嵐の印は消えていった．");
                    break;
                case T_SIGIL_DISCHARGE:
                    pline_The("解放の印は消えていった．");
                    break;
                case T_RAGE:
                    Your("怒りは鎮まった．");
                    break;
                case T_BLINK:
                    pline("あなたの時の流れは元に戻った．");
                    break;
                case T_CHI_STRIKE:
                    You("手に宿った力が消えたのを感じた．");
                    break;
                case T_CHI_HEALING:
                    You("癒しの力が消えたのを感じた．");
                    break;
                case T_POWER_SURGE:
                    pline("あなたの内の偉大な力は消えていった．");
                    break;
                default:
                    break;
                }
            } else if (t.id == T_RAGE) {
                // Rage gives its lent points back one a turn. The last turn, when in_use reaches
                // 0, takes none, which is why T_RAGE sets one turn more than points. The tests
                // keep hp and its maximum from falling under 1 here.
                if (u.hp_max > 1) {
                    u.hp_max--;
                }
                if (u.hp > 1) {
                    u.hp--;
                }
                flags.status_dirty = true;
            } else if (t.id == T_POWER_SURGE) {
                // Power surge wears off in the same way, except that current energy may reach 0.
                if (u.energy_max > 1) {
                    u.energy_max--;
                }
                if (u.energy > 0) {
                    u.energy--;
                }
                flags.status_dirty = true;
            }
        }
        if (t.timeout > 0) {
            t.timeout--;
        }
    }
}

// Judges one slot of a list, not necessarily the hero's own. An empty slot is sound. A filled one
// must lie below USED_TECH_SLOTS, hold a valid id, have no negative clock, and carry at least one
// source and no bits beyond sources and stored base.
bool tech_slot_sound(const tech_slot *techs, int i) {
    const tech_slot &t = techs[i];
    if (t.id == 0) {
        return true;
    }
    if (i >= USED_TECH_SLOTS || !valid_id(t.id) || t.timeout < 0 || t.in_use < 0 ||
        (t.source & ~(TECH_ALL_SOURCES | TECH_OUTSIDE_BASE)) || !(t.source & TECH_ALL_SOURCES)) {
        return false;
    }
    // Only earlier slots are compared, so of two slots with the same technique the later one is
    // found unsound. That is enough for tech_list_sound to refuse the list.
    for (int j = 0; j < i; j++) {
        if (techs[j].id == t.id) {
            return false;
        }
    }
    return true;
}

bool tech_list_sound(const tech_slot *techs) {
    for (int i = 0; i < MAXTECH; i++) {
        if (!tech_slot_sound(techs, i)) {
            return false;
        }
    }
    return true;
}

// ---- choosing and using --------------------------------------------------------------------

namespace {

// The limit: a badly wounded hero in his own form may use a recharging technique.
bool at_limit() {
    // The line is a tenth of the maximum: 9 of 100 hp passes on to the draw below, 10 of 100 does
    // not. The product is made in 64 bits so that large hp can't overflow.
    if (upolyd() || 10LL * u.hp >= u.hp_max) {
        return false;
    }
    if (u.hp == 1) {
        return true;
    }
    // Below the line a number is worked out from the turn counters and the hero's stats instead of
    // drawn. Asking again while these stand still gives the same answer, so the word in the menu
    // and the check in dotech agree.
    long long a = static_cast<long long>(u.hp_max) + monstermoves + 10;
    long long b = static_cast<long long>(moves) + u.energy_max + u.exp_level + 10;
    // The remainder is brought into 0 to 100 even for a negative product. Groups of eight then
    // alternate: 0 to 7 passes, 8 to 15 fails, 16 to 23 passes, and so on, which makes 53 of the
    // 101 values pass.
    long long v = ((a * b) % 101 + 101) % 101;
    return (v / 8) % 2 == 0;
}

// The first reason that fits wins: in use comes before forgotten, and forgotten before the limit.
// A timeout of 101 still counts as getting ready, 100 as almost there.
const char *status_word(const tech_slot &t) {
    int lev = u.exp_level - t.lev_base;
    if (t.in_use) {
        return "使用中";
    }
    if (lev <= 0) {
        return "忘却";
    }
    if (at_limit()) {
        return "限界";
    }
    if (t.timeout == 0) {
        return "準備完了";
    }
    return t.timeout > 100 ? "準備中" : "もうすぐ";
}

// Number 0 is a, 25 is z, 26 is A and 51 is Z; choose_tech turns letters back by the same rule.
char letter_of(int k) {
    return static_cast<char>(k < 26 ? 'a' + k : 'A' + k - 26);
}

// The slot of the k-th known technique, or -1.
int nth_known(int k) {
    // The count goes down only on filled slots, because the second test isn't reached for an empty
    // one. Gaps in the list thus don't shift the letters.
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        if (tech_list[i].id && k-- == 0) {
            return i;
        }
    }
    return -1;
}

int count_known() {
    int n = 0;
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        n += tech_list[i].id != 0;
    }
    return n;
}

// The menu of known techniques; the slot picked, or -1.
int tech_menu() {
    // The name column is as wide as the longest name, in bytes, since the padding of snprintf
    // counts bytes as well.
    int width = 6;
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        if (tech_list[i].id) {
            width =
                std::max<int>(width, static_cast<int>(std::strlen(tech_shown(tech_list[i].id))));
        }
    }
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    char buf[256];
    menu_ident none{};
    if (iflags.menu_tab_sep) {
        std::snprintf(buf, sizeof buf, "技能名\tレベル\t状態");
    } else {
        std::snprintf(buf, sizeof buf, "    %-*s レベル  状態", width, "技能名");
    }
    win_add_menu(win, MAX_GLYPH, &none, 0, 0, iflags.menu_headings, buf, false);
    bool any = false;
    int k = 0;
    for (int i = 0; i < USED_TECH_SLOTS; i++) {
        const tech_slot &t = tech_list[i];
        if (!t.id) {
            continue;
        }
        // Each known technique uses up a letter even when it can't be picked. That keeps the
        // letters the same as those typed at the prompt of choose_tech, which nth_known counts
        // over all known ones.
        char let = letter_of(k++);
        int lev = u.exp_level - t.lev_base;
        bool pickable = lev > 0 && t.timeout == 0;
        any = any || pickable;
        const char *indent = pickable ? "" : "    ";
        const char *name = tech_shown(t.id);
        const char *state = status_word(t);
        if (flags.debug_mode) {
            char x = (t.source & TECH_FROM_ROLE) ? 'X' : ' ';
            char r = (t.source & TECH_FROM_RACE) ? 'R' : ' ';
            char o = (t.source & TECH_FROM_OUTSIDE) ? 'O' : ' ';
            if (iflags.menu_tab_sep) {
                std::snprintf(buf, sizeof buf, "%s%s\t%2d%c%c%c\t%s(%i)", indent, name, lev, x, r,
                              o, state, t.timeout);
            } else {
                std::snprintf(buf, sizeof buf, "%s%-*s %2d%c%c%c   %s(%i)", indent, width, name,
                              lev, x, r, o, state, t.timeout);
            }
        } else if (iflags.menu_tab_sep) {
            std::snprintf(buf, sizeof buf, "%s%s\t%5d\t%s", indent, name, lev, state);
        } else {
            std::snprintf(buf, sizeof buf, "%s%-*s %5d   %s", indent, width, name, lev, state);
        }
        menu_ident id{};
        // The slot is stored plus one because 0 marks a line that can't be picked. The one is
        // taken off again when the choice is read.
        id.a_int = pickable ? i + 1 : 0;
        win_add_menu(win, MAX_GLYPH, &id, t.timeout == 0 ? let : 0, 0, ATR_NONE, buf, false);
    }
    win_end_menu(win, any ? "特殊技能選択" : "現在覚えている特殊技能");
    menu_pick *picks = nullptr;
    // With nothing ready the menu is only a list to look at. picks then stays null, which the free
    // below accepts.
    int n = win_select_menu(win, any ? PICK_ONE : PICK_NONE, &picks);
    win_destroy_qzwindow(win);
    int slot = -1;
    if (n > 0 && picks) {
        slot = picks[0].item.a_int - 1;
    }
    std::free(picks);
    return slot >= 0 && slot < USED_TECH_SLOTS && tech_list[slot].id ? slot : -1;
}

// Asks which technique; its slot, or -1.
int choose_tech(int known) {
    if (flags.menu_style != MENU_TRADITIONAL) {
        return tech_menu();
    }
    char range[20];
    letter_range(range, sizeof range, known);
    char question[64];
    std::snprintf(question, sizeof question, "どの特殊技能を使いますか？ [%s ?]", range);
    // A question mark opens the menu and a quit character gives up; anything else that names no
    // known technique asks again. strchr also matches the closing zero of the string, so a zero
    // character gives up too.
    for (;;) {
        char ch = yn_function(question, nullptr, 0);
        if (ch == '?') {
            return tech_menu();
        }
        if (std::strchr(quitchars, ch)) {
            return -1;
        }
        int k = -1;
        if (ch >= 'a' && ch <= 'z') {
            k = ch - 'a';
        } else if (ch >= 'A' && ch <= 'Z') {
            k = ch - 'A' + 26;
        }
        if (k >= 0 && k < known) {
            return nth_known(k);
        }
        You("その特殊技能を知らない．");
    }
}

// A direction along the floor was given.
bool horizontal() {
    // False for up, for down and for the hero's own square.
    return !u.dz && (u.dx || u.dy);
}

bool impaired() {
    return hero_hallucinating() || hero_stunned() || hero_confused();
}

// The monster on the square the hero's direction points at, buried ones left out.
monster *target_there() {
    // The square is checked before m_at because a hero at the edge can point off the map.
    int x = u.x + u.dx, y = u.y + u.dy;
    if (!isok(x, y)) {
        return nullptr;
    }
    monster *mon = m_at(x, y);
    return mon && !mon->buried ? mon : nullptr;
}

// Does nothing when the technique isn't known. Going through add_turns keeps a negative length at
// 0, so in_use can't become negative here.
void set_in_use(int tech, long turns) {
    if (tech_slot *t = slot_of(tech)) {
        t->in_use = add_turns(0, turns);
    }
}

int tech_vanish(int lev) {
    bool unseen = hero_invisible() && !hero_sees_invisible();
    bool fast = u_has(prop::fast);
    if (unseen && fast) {
        You("既に素早いし敵に気づかれもしない．");
    }
    // At technique level 10 this is 60 to 109 turns. The same number goes into in_use and into
    // both timed properties, so the slot and what it gives run side by side. A hero already unseen
    // and fast still gets the turns added.
    long turns = rn2(50) + lev + 50;
    set_in_use(T_VANISH, turns);
    if (!unseen) {
        Your("姿は煙と共に消え失せた！");
    }
    if (!fast) {
        You("更に素早くなったような気がした！");
    }
    // The turns are added to what is there, so an earlier timed invisibility or speed is
    // lengthened, not replaced.
    incr_itimeout(&u.props[prop::invisible].intrinsic, turns);
    incr_itimeout(&u.props[prop::fast].intrinsic, turns);
    newsym(u.x, u.y);
    return 500 + rn2(1000);
}

int tech_primal_roar(int lev) {
    You("身の毛もよだつ雄叫びをあげた！");
    aggravate();
    long turns = d(2, 6) + lev + 2;
    set_in_use(T_PRIMAL_ROAR, turns);
    incr_itimeout(&u.props[prop::fast].intrinsic, turns);
    // The roar reaches an 11 by 11 block of squares around the hero, and of the monsters on it
    // only tame ones that were not summoned.
    for (int x = u.x - 5; x <= u.x + 5; x++) {
        for (int y = u.y - 5; y <= u.y + 5; y++) {
            if (!isok(x, y)) {
                continue;
            }
            monster *mon = m_at(x, y);
            if (!mon || mon->buried || !mon->tameness || mon->summoned) {
                continue;
            }
            // The bigger form is looked up first, and mon is then taken from what tamedog returns,
            // which may be null. A species whose bigger form is itself is left as it is.
            int grown = little_to_big(mon->species_number);
            mon = tamedog(mon, nullptr);
            if (mon && grown != mon->species_number && grown >= 0) {
                mon_spec_poly(mon, &mons[grown], turns, false, can_see_monster(mon), false, true);
            }
        }
    }
    return 500 + rn2(1000);
}

// Both ways out return NO_TIME, so a sigil costs energy but no turn, and dotech sets no timeout.
// What holds back a second sigil of the same kind is in_use, which dotech refuses while it runs.
int tech_sigil(int tech, int cost, const char *said, long turns) {
    if (u.energy < cost) {
        You("印を結ぶ充分な魔力がない！");
        return NO_TIME;
    }
    u.energy -= cost;
    flags.status_dirty = true;
    You("%s", said);
    set_in_use(tech, turns);
    u_wipe_engr(2);
    return NO_TIME;
}

int tech_ward(int property, const char *said, int lev) {
    // A resistance that carries the outside bit already makes the ward pointless, so nothing is
    // said, spent or timed.
    if (u.props[property].intrinsic & PROP_FROM_OUTSIDE) {
        return NO_TIME;
    }
    You("%s", said);
    // At technique level 10 the ward lasts 60 to 159 turns more.
    incr_itimeout(&u.props[property].intrinsic, rn2(100) + 50 + lev);
    return 500 + rn2(1000);
}

// Declared ahead because dotech stands before the definitions. They form a chain: tech_self passes
// an id it has no case for to tech_monk, that one to tech_other, and there an id still without a
// case is reported.
int tech_self(int id, int lev);
int tech_monk(int id, int lev);
int tech_other(int id, int lev);
void draw_energy_start();

} // namespace

// Returns 1 when the action used the hero's time and 0 when it didn't. The player may back out of
// the choice without losing a turn.
int dotech() {
    int count = count_known();
    if (!count) {
        You("特殊技能を全く持っていない．");
        return 0;
    }
    int n = choose_tech(count);
    if (n < 0) {
        return 0;
    }
    tech_slot &t = tech_list[n];
    if (t.in_use) {
        pline("その特殊技能は現在使用中だ！");
        return 0;
    }
    // A recharging technique is refused unless the hero is at his limit. In debug mode the player
    // may force it, with no as the default answer.
    if (t.timeout > 0 && !at_limit()) {
        pline("その特殊技能が再び使用できるようになるまで，%s時間がかかる．",
              t.timeout > 100 ? "かなり" : "しばらく");
        if (!flags.debug_mode || yn_function("無理矢理使いますか？", "yn", 'n') == 'n') {
            return 0;
        }
    }
    // Id and level are copied out before the effect runs, since the effect can change or empty the
    // slot. The timeout below is then reckoned with the level the technique was used at.
    int id = t.id;
    int lev = u.exp_level - t.lev_base;
    int base = tech_self(id, lev);
    if (base == NO_TIME) {
        return 0;
    }
    // The effect may have changed the list (a level drained); the slot is looked up again.
    tech_slot *after = slot_of(id);
    if (after && base != KEEP_TIMEOUT && !at_limit()) {
        // Each technique level takes one percent off: base 1000 at level 10 gives 900 turns. A
        // level over 100 would make the result negative, which is cut to 0. At the limit the old
        // timeout is kept running instead.
        long long timeout = static_cast<long long>(base) * (100 - lev) / 100;
        after->timeout = static_cast<int32_t>(std::clamp<long long>(timeout, 0, INT32_MAX));
    }
    return 1;
}

namespace {

int tech_self(int id, int lev) {
    switch (id) {
    case T_BERSERK: {
        You("内から沸き立つ兇暴な感情を爆発させた！");
        // At technique level 10 this gives 6 to 20 turns, and the speed lasts as long as the rage
        // does.
        long turns = d(2, 8) + lev / 5 + 2;
        set_in_use(T_BERSERK, turns);
        incr_itimeout(&u.props[prop::fast].intrinsic, turns);
        return 500 + rn2(1000);
    }
    case T_KIII:
        You("叫んだ．「殺してやる殺してやる殺してやる．．．！」");
        aggravate();
        // At technique level 12 the shout lasts 3 to 5 turns. T_FLURRY below uses the same
        // reckoning.
        set_in_use(T_KIII, rnd(lev / 6 + 1) + 2);
        return 500 + rn2(1000);
    case T_RESEARCH:
        if (impaired()) {
            You("この状態では集中できない！");
            return NO_TIME;
        }
        // With intelligence and wisdom both 18, rolls up to 36 of 60 succeed. A failure still
        // costs the turn and a timeout, though a shorter one than a success.
        if (rnd(60) > acurr(A_INT) + acurr(A_WIS)) {
            Your("持ち物は見慣れた品ばかりだ．");
            return 500 + rn2(500);
        }
        if (!invent) {
            You("自分の持ち物に何があるか全て知っている．");
            // An empty pack costs the turn but leaves no timeout.
            return 0;
        }
        You("自分の持ち物を検査した．");
        // Technique levels 1 to 9 ask for one item, 10 to 19 for two.
        identify_pack(lev / 10 + 1);
        return 1500 + rn2(500);
    case T_REINFORCE:
        if (impaired()) {
            You("この状態では集中できない！");
            return 0;
        }
        You("集中した．．．");
        // If studyspell reports that nothing was studied, the turn is gone but the technique stays
        // ready.
        return studyspell() ? 500 + rn2(1000) : 0;
    case T_FLURRY:
        Your("矢筒にやる%sが，かすむほど素早く動いた！", hands_word());
        set_in_use(T_FLURRY, rnd(lev / 6 + 1) + 2);
        return 500 + rn2(1000);
    case T_EVISCERATE:
        // The claws need the hero's own form and bare hands, so a changed form, a wielded weapon
        // or gloves refuse it. The message names the first of the three that applies.
        if (upolyd() || uwep || uarmg) {
            You_cant("%sしている間はその技能を使えない！", upolyd() ? "変化"
                                                           : uwep   ? "武器を装備"
                                                                    : "小手を装備");
            return NO_TIME;
        }
        Your("爪は鋭く尖った！");
        aggravate();
        set_in_use(T_EVISCERATE, d(2, 4) + lev / 5 + 2);
        return 1000 + rn2(1000);
    case T_TURN_UNDEAD:
        // Success spends the turn but tells dotech to leave the timeout in the slot alone.
        return turn_undead() ? KEEP_TIMEOUT : NO_TIME;
    case T_VANISH:
        return tech_vanish(lev);
    case T_PRIMAL_ROAR:
        return tech_primal_roar(lev);
    case T_SIGIL_CONTROL:
        // Higher levels make the sigils cheaper and longer: at technique level 10 this one costs
        // 28 energy and lasts 4 to 9 turns.
        return tech_sigil(id, 30 - lev / 5, "操りの印を結んだ！", d(1, 4) + rnd(lev / 5 + 1) + 2);
    case T_SIGIL_TEMPEST:
        return tech_sigil(id, 50 - lev / 5, "嵐の印を結んだ！", d(1, 6) + rnd(lev / 5 + 1) + 2);
    case T_SIGIL_DISCHARGE:
        return tech_sigil(id, 100 - lev / 5, "解放の印を結んだ！", d(1, 4) + rnd(lev / 5 + 1) + 2);
    case T_WARD_FIRE:
        return tech_ward(prop::fire_resistance, "火除けの呪言を唱えた！", lev);
    case T_WARD_COLD:
        return tech_ward(prop::cold_resistance, "冷気除けの呪言を唱えた！", lev);
    case T_WARD_ELEC:
        return tech_ward(prop::shock_resistance, "雷除けの呪言を唱えた！", lev);
    case T_RAGE: {
        if (upolyd()) {
            You("怒りを一点に集中できない！");
            return NO_TIME;
        }
        You("内なる怒りの爆発を感じた！");
        // One turn more than the points lent, because tech_timeout takes a point on every turn but
        // the last. At technique level 5 that is 71 turns for 70 points. aborttech relies on the
        // same difference, so the two numbers have to change together.
        set_in_use(T_RAGE, 4L * lev + 51);
        u.hp_max = add_turns(u.hp_max, 4L * lev + 50);
        u.hp = add_turns(u.hp, 4L * lev + 50);
        flags.status_dirty = true;
        return 500 + rn2(1000);
    }
    case T_BLINK:
        You("時の流れが遅くなったように感じた．");
        set_in_use(T_BLINK, rnd(lev + 1) + 2);
        return 500 + rn2(1000);
    case T_DRAW_ENERGY:
        if (u.energy >= u.energy_max) {
            if (hero_hallucinating()) {
                You("めいっぱい充電されてます！");
            } else {
                You("これ以上魔力を吸収できない！");
            }
            return NO_TIME;
        }
        You("周囲の魔力を吸収し始めた！");
        // This only starts the work; the energy comes in over the next turns. The timeout is set
        // now, whether or not the work is later finished.
        draw_energy_start();
        return 500 + rn2(1000);
    case T_CHI_HEALING:
        if (u.energy <= 0) {
            You("それを行うにはあまりにも衰弱しすぎている！");
            return NO_TIME;
        }
        You("内なる力を肉体の再生の為に注ぎこんだ！");
        // At technique level 10 this is 24 turns. Some energy must be left to begin, but none is
        // taken here.
        set_in_use(T_CHI_HEALING, 2L * lev + 4);
        return 500 + rn2(1000);
    default:
        return tech_monk(id, lev);
    }
}

} // namespace

// ---- the monk's blows ----------------------------------------------------------------------

namespace {

// One key sequence and what it sets off. length must equal the number of letters in keys, since
// read_chain both compares and moves on by it. blow returns 0 when it came to nothing, which
// breaks the chain.
struct blitz_row {
    const char *keys;
    int length;
    int (*blow)();
    int tech;
    int kind; // 0 starter, 1 link, 2 finisher
};
enum { BLITZ_STARTER = 0, BLITZ_LINK = 1, BLITZ_FINISHER = 2 };

// Rows of the same technique stand next to each other, because show_blitz_list prints a name only
// when the row before belongs to another technique.
const blitz_row blitzes[] = {
    {"LLDDR", 5, blitz_chi_strike, T_CHI_STRIKE, BLITZ_STARTER},       // 0
    {"LLDDRDR", 7, blitz_chi_strike, T_CHI_STRIKE, BLITZ_STARTER},     // 1
    {"RR", 2, blitz_dash, T_DASH, BLITZ_STARTER},                      // 2
    {"LL", 2, blitz_dash, T_DASH, BLITZ_STARTER},                      // 3
    {"UURRDDL", 7, blitz_e_fist, T_E_FIST, BLITZ_STARTER},             // 4
    {"URURRDDLDL", 10, blitz_e_fist, T_E_FIST, BLITZ_STARTER},         // 5
    {"DDRRDDRR", 8, blitz_power_surge, T_POWER_SURGE, BLITZ_STARTER},  // 6
    {"DRDRDRDR", 8, blitz_power_surge, T_POWER_SURGE, BLITZ_STARTER},  // 7
    {"LRL", 3, blitz_pummel, T_PUMMEL, BLITZ_LINK},                    // 8
    {"RLR", 3, blitz_pummel, T_PUMMEL, BLITZ_LINK},                    // 9
    {"DDDD", 4, blitz_g_slam, T_G_SLAM, BLITZ_FINISHER},               // 10
    {"DUDUUDDD", 8, blitz_spirit_bomb, T_SPIRIT_BOMB, BLITZ_FINISHER}, // 11
    {"", 0, nullptr, 0, BLITZ_FINISHER},                               // end
};
// The end row is not counted, so loops up to BLITZ_ROWS don't reach its null blow.
constexpr int BLITZ_ROWS = static_cast<int>(sizeof blitzes / sizeof blitzes[0]) - 1;
static_assert(BLITZ_ROWS == 12);

// The most directions one chained blitz reads, each written with up to two letters.
constexpr int MAX_BLITZ_KEYS = 50;
// A diagonal takes two letters, so fifty directions need 100 characters, plus one for the closing
// zero.
constexpr int BLITZ_BUFSZ = 2 * MAX_BLITZ_KEYS + 1;

const char *blitz_kind_word(int kind) {
    switch (kind) {
    case BLITZ_STARTER:
        return "開始";
    case BLITZ_LINK:
        return "連鎖";
    case BLITZ_FINISHER:
        return "決め技";
    default:
        return "不明";
    }
}

// Up and down are written with a letter no move contains.
void append_direction(char *buf, int &len) {
    char keys[3] = {};
    int n = 0;
    if (u.dz) {
        keys[n++] = u.dz < 0 ? '<' : '>';
    } else {
        // The letter for left or right goes before the one for up or down, so a diagonal up and
        // right is written RU. That is the same text as a step right followed by a step up, and
        // either way of typing matches the table.
        if (u.dx) {
            keys[n++] = u.dx < 0 ? 'L' : 'R';
        }
        if (u.dy) {
            keys[n++] = u.dy < 0 ? 'U' : 'D';
        }
    }
    // The last byte is held back for the closing zero, so a full buffer drops letters instead of
    // running over.
    for (int i = 0; i < n && len < BLITZ_BUFSZ - 1; i++) {
        buf[len++] = keys[i];
    }
    buf[len] = '\0';
}

void show_blitz_list() {
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    menu_ident none{};
    char buf[128];
    const char *legend[3][3] = {{"[LU = 左上]", "[U = 上]", "[RU = 右上]"},
                                {"[L = 左]", "", "[R = 右]"},
                                {"[LD = 左下]", "[D = 下]", "[RD = 右下]"}};
    for (const auto &row : legend) {
        std::snprintf(buf, sizeof buf, "%16s %10s %-17s", row[0], row[1], row[2]);
        win_add_menu(win, MAX_GLYPH, &none, 0, 0, ATR_NONE, buf, false);
    }
    std::snprintf(buf, sizeof buf, "%-30s %10s   %s", "Name", "Type", "Command");
    win_add_menu(win, MAX_GLYPH, &none, 0, 0, iflags.menu_headings, buf, false);
    for (int i = 0; i < BLITZ_ROWS; i++) {
        const blitz_row &b = blitzes[i];
        // Only sequences of techniques the hero has learnt are shown, so the list doesn't give
        // away the others.
        if (!tech_known(b.tech)) {
            continue;
        }
        const char *name = i > 0 && blitzes[i - 1].tech == b.tech ? "" : tech_shown(b.tech);
        std::snprintf(buf, sizeof buf, "%-30s %10s   %s", name, blitz_kind_word(b.kind), b.keys);
        win_add_menu(win, MAX_GLYPH, &none, 0, 0, ATR_NONE, buf, false);
    }
    win_end_menu(win, "現在判明している連続技の一覧");
    menu_pick *picks = nullptr;
    win_select_menu(win, PICK_NONE, &picks);
    std::free(picks);
    win_destroy_qzwindow(win);
}

// Reads the typed string as moves of the table; the count of moves, or -1 when the chain
// falls apart.
int read_chain(const char *input, int lev, int moves_out[MAX_BLITZ_KEYS]) {
    int n = 0;
    int pos = 0;
    int len = static_cast<int>(std::strlen(input));
    while (pos < len) {
        // A chain holds technique level / 5 + 2 moves and at most five: two at level 1, three at
        // level 5, five from level 15 on. One move too many spoils the whole chain, not just its
        // end.
        if (n == 5 || n >= lev / 5 + 2) {
            return -1;
        }
        int found = -1;
        for (int i = 0; i < BLITZ_ROWS; i++) {
            // A sequence has to fit into what is left of the input; a half-typed move at the end
            // matches nothing and the chain fails.
            if (pos + blitzes[i].length <= len &&
                !std::strncmp(input + pos, blitzes[i].keys, blitzes[i].length)) {
                found = i;
                break;
            }
        }
        if (found < 0 || !tech_known(blitzes[found].tech)) {
            return -1;
        }
        if (n > 0) {
            const blitz_row &prev = blitzes[moves_out[n - 1]];
            // The same row can't come twice running, nothing may follow a finisher, and a starter
            // may follow only another starter. LLLRLDDDD reads as LL, LRL and DDDD: a dash, a
            // pummel and a ground slam, in the order starter, link, finisher.
            if (moves_out[n - 1] == found || prev.kind == BLITZ_FINISHER ||
                (blitzes[found].kind == BLITZ_STARTER && prev.kind != BLITZ_STARTER)) {
                return -1;
            }
        }
        moves_out[n++] = found;
        pos += blitzes[found].length;
    }
    return n;
}

int chained_blitz(int lev) {
    if (u.energy < 10) {
        You("それを行えないほど衰弱している！");
        return NO_TIME;
    }
    if (!getdir(nullptr) || !horizontal()) {
        return NO_TIME;
    }
    // The first direction is where the blows go. It is saved because the directions typed as
    // commands are read through getdir as well and overwrite it.
    int8_t first_dx = u.dx, first_dy = u.dy;
    show_blitz_list();
    char input[BLITZ_BUFSZ] = {};
    int len = 0;
    for (int i = 0; i < MAX_BLITZ_KEYS; i++) {
        if (!getdir("コマンド入力[ピリオド(.)で終了]: ")) {
            // Giving up here costs nothing, since the energy is taken only once the whole input is
            // in.
            return NO_TIME;
        }
        if (!u.dx && !u.dy && !u.dz) {
            break;
        }
        append_direction(input, len);
    }
    // Paid from here on whatever comes of it: an empty input and a chain that falls apart both
    // cost the energy, the turn and the timeout.
    u.energy -= 10;
    flags.status_dirty = true;
    if (!len) {
        return 500 + rn2(1000);
    }
    int chain[MAX_BLITZ_KEYS];
    int n = read_chain(input, lev, chain);
    if (n < 0) {
        You("こけた！");
        return 500 + rn2(1000);
    }
    for (int i = 0; i < n; i++) {
        // The direction is set again before each blow, because the typing has left another in
        // place and a blow before may have changed it too.
        u.dx = first_dx;
        u.dy = first_dy;
        u.dz = 0;
        if (!blitzes[chain[i]].blow()) {
            break;
        }
    }
    return 500 + rn2(1000);
}

bool hands_busy() {
    // A second weapon counts only while the hero fights with two; otherwise the spare one is not
    // in his hand.
    if (uwep || (u.two_weapon && uswapwep)) {
        pline("武器を持っていてはこの技は使えない！");
        return true;
    }
    if (uarms) {
        pline("盾を持っていてはこの技は使えない！");
        return true;
    }
    return false;
}

int tech_monk(int id, int lev) {
    switch (id) {
    case T_E_FIST:
        blitz_e_fist();
        return 500 + rn2(1000);
    case T_CHI_STRIKE:
        return blitz_chi_strike() ? 500 + rn2(1000) : NO_TIME;
    case T_PUMMEL:
    case T_G_SLAM:
    case T_SPIRIT_BOMB:
    case T_BLITZ:
        if (hands_busy()) {
            return NO_TIME;
        }
        if (id == T_BLITZ) {
            return chained_blitz(lev);
        }
        if (!getdir(nullptr)) {
            return NO_TIME;
        }
        // The ground slam and the pummel need a neighbouring square. The spirit bomb also takes
        // up, down or the hero's own square, and then it bursts where he stands.
        if (id != T_SPIRIT_BOMB && !horizontal()) {
            You("筋肉をピクピクさせた．");
            return NO_TIME;
        }
        if (!(id == T_PUMMEL   ? blitz_pummel()
              : id == T_G_SLAM ? blitz_g_slam()
                               : blitz_spirit_bomb())) {
            return NO_TIME;
        }
        return 500 + rn2(1000);
    case T_DASH:
        if (!getdir(nullptr)) {
            return NO_TIME;
        }
        if (!horizontal()) {
            You("筋肉を伸ばした．");
            return NO_TIME;
        }
        // A dash comes back far sooner than the other blows, with a base of 25 to 74 turns.
        return blitz_dash() ? 25 + rn2(50) : NO_TIME;
    case T_POWER_SURGE:
        return blitz_power_surge() ? 500 + rn2(1000) : NO_TIME;
    default:
        return tech_other(id, lev);
    }
}

// The monster a blow lands on: the engulfer, or the one next to the hero that way.
monster *blow_target() {
    if (u_swallowed()) {
        return u.holder;
    }
    return target_there();
}

} // namespace

// Like the other blitz functions it asks first whether the technique is known, as it can be called
// from outside this code. The result is 1 when the move was made and 0 when not.
int blitz_e_fist() {
    if (!tech_known(T_E_FIST)) {
        return 0;
    }
    int lev = techlev_of(T_E_FIST);
    You("精霊の力を%sに込めた．", hands_word());
    set_in_use(T_E_FIST, rnd(lev / 3 + 1) + d(1, 4) + 2);
    return 1;
}

int blitz_chi_strike() {
    if (!tech_known(T_CHI_STRIKE)) {
        return 0;
    }
    // The strike needs some energy to begin but uses none here; it just marks itself as running
    // for the technique level plus 4 turns.
    if (u.energy <= 0) {
        You("それを行えないほど衰弱している！");
        return 0;
    }
    You("拳が光ってうなるのを感じた！");
    set_in_use(T_CHI_STRIKE, techlev_of(T_CHI_STRIKE) + 4);
    return 1;
}

int blitz_pummel() {
    if (!tech_known(T_PUMMEL)) {
        return 0;
    }
    int lev = techlev_of(T_PUMMEL);
    You("連続で拳を放った！");
    monster *mon = blow_target();
    if (!mon) {
        pline("何にも当たらなかった．");
        return 0;
    }
    if (!attack(mon)) {
        return 0;
    }
    for (int i = 0; i < 4; i++) {
        // Up to four more blows follow the first. At technique level 1 each goes on with a chance
        // of 32 in 70; from level 39 the roll can't stop them.
        if (rn2(70) > lev + 30) {
            break;
        }
        // The target is looked up again for each blow, since the one before may have killed or
        // moved it.
        mon = blow_target();
        if (!mon || !attack(mon)) {
            break;
        }
    }
    return 1;
}

int blitz_g_slam() {
    if (!tech_known(T_G_SLAM)) {
        return 0;
    }
    int lev = techlev_of(T_G_SLAM);
    monster *mon = target_there();
    if (!mon) {
        pline("何にも当たらなかった．");
        return 0;
    }
    if (!attack(mon)) {
        return 0;
    }
    int x = u.x + u.dx, y = u.y + u.dy;
    // The slam goes on only if the same monster still stands there after the attack. The
    // comparison uses the pointer alone and reads nothing from mon, which may be dead by now. The
    // attack itself still counts as the move.
    if (target_there() != mon || u_swallowed()) {
        return 1;
    }
    You("%sを下方に投げ飛ばした．．．", mon_nam(mon));
    // There is no ground to slam into on these levels, so the blow ends after the attack.
    if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
        return 1;
    }
    int guard = needed_enchantment(mon);
    int strength = 0;
    if (!upolyd()) {
        // In his own form the hero hits as with a level / 4 weapon: at level 13 that is 3. A
        // changed form uses what form_hits_as gives and, if that is 0, the strongest HARMED_BY bit
        // in the form's own mresists.
        strength = u.exp_level / 4;
    } else {
        strength = form_hits_as();
        if (!strength) {
            uint32_t r = hero_form()->mresists;
            strength = (r & HARMED_BY_PLUS4)   ? 4
                       : (r & HARMED_BY_PLUS3) ? 3
                       : (r & HARMED_BY_PLUS2) ? 2
                       : (r & HARMED_BY_PLUS1) ? 1
                                               : 0;
        }
    }
    int damage = rnd(6) + lev / 5 + 5;
    // If no pit can be made, the throw still hurts but isn't doubled. At technique level 10 the
    // damage is 8 to 13, or 16 to 26 with a crater. Flyers and clingers take it without being
    // trapped.
    if (trap *pit = maketrap(x, y, PIT)) {
        if (!is_flyer(mon->form) && !is_clinger(mon->form)) {
            mon->trapped = 1;
        }
        pit->seen = 1;
        newsym(x, y);
        pline("%sは地面に叩き付けられ，クレーターが出来た！", Monnam(mon));
        damage *= 2;
    }
    mselftouch(mon, "落下中，", true);
    // mselftouch can already have finished the monster, so it is checked before any more damage is
    // dealt.
    if (mon->hp > 0) {
        if (strength < guard) {
            pline("%sは傷ついたように見えない．", Monnam(mon));
        } else {
            mon->hp -= damage;
            if (mon->hp <= 0) {
                if (pos_in_sight(x, y)) {
                    // The death is told before xkilled, while mon can still be named.
                    pline("%s%sは死んだ！", mon->tameness ? "かわいそうな" : "", mon_nam(mon));
                } else {
                    pline("何者かは死んだ！");
                }
                xkilled(mon, 0);
            }
        }
    }
    return 1;
}

int blitz_dash() {
    if (!tech_known(T_DASH)) {
        return 0;
    }
    // The message is left out when a ball the hero isn't carrying or a trap holds him, but hurtle
    // is called either way.
    if (!(uball && uball->place != OBJ_INVENT) && !u.trap_time) {
        You("前方にダッシュした！");
    }
    hurtle(u.dx, u.dy, 2, false);
    nomul(0);
    return 1;
}

int blitz_power_surge() {
    if (!tech_known(T_POWER_SURGE)) {
        return 0;
    }
    if (upolyd()) {
        pline("この姿ではあなたの力を最大限引き出す事はできない．");
        return 0;
    }
    int lev = techlev_of(T_POWER_SURGE);
    You("ステップを踏み，力を最大限まで高めた！");
    // As with rage there is one turn more than points: level 10 gives 71 turns and 70 extra
    // energy. The energy is also filled to the new maximum, and both then sink by one a turn.
    set_in_use(T_POWER_SURGE, 2L * lev + 51);
    u.energy_max = add_turns(u.energy_max, 2L * lev + 50);
    u.energy = u.energy_max;
    flags.status_dirty = true;
    return 1;
}

int blitz_spirit_bomb() {
    if (!tech_known(T_SPIRIT_BOMB)) {
        return 0;
    }
    int lev = techlev_of(T_SPIRIT_BOMB);
    You("魔力を集めはじめた．．．");
    // With less than 10 energy the rest is lost and power becomes 0. The burst still comes, with
    // only the 3 to 18 of its dice.
    if (u.energy < 10) {
        pline("しかしそれは散ってしまった．");
        u.energy = 0;
    }
    // At technique level 10 up to 12 energy goes into the bomb, and each point adds one to the
    // damage.
    int power = std::min(lev / 5 + 10, u.energy);
    u.energy -= power;
    flags.status_dirty = true;
    // The flight ends where a square stops it; a centre off the map falls back to the last
    // square on it.
    int x = u.x, y = u.y, last_x = u.x, last_y = u.y;
    tmp_at(DISP_FLASH, explosion_to_glyph(EXPL_MAGICAL, S_explode5));
    // The flight begins on the hero's own square and the centre is always one square ahead of the
    // last one drawn. With a free path it lies two squares away; a wall next to the hero becomes
    // the centre itself.
    for (int step = 0; step < 2; step++) {
        if (!isok(x, y) || !pos_in_sight(x, y) ||
            level.cells[x][y].terrain <= TER_DRAWBRIDGE_WALL || u_swallowed()) {
            break;
        }
        tmp_at(x, y);
        win_delay_output();
        last_x = x;
        last_y = y;
        x += u.dx;
        y += u.dy;
    }
    tmp_at(DISP_END, 0);
    if (!isok(x, y)) {
        x = last_x;
        y = last_y;
    }
    explode(x, y, 10, power + d(3, 6), WAND_CLASS, EXPL_MAGICAL);
    return 1;
}

// ---- effects on gear and on others ---------------------------------------------------------

object *use_medical_kit(int kind, bool report, const char *verb) {
    discover_object(MEDICAL_KIT, true, false);
    int kits = 0;
    object *kit = nullptr;
    for (object *o = invent; o; o = o->next) {
        if (o->kind == MEDICAL_KIT) {
            kits++;
            kit = o;
        }
    }
    if (!kits) {
        if (report) {
            pline("それを行うには%sが必要だ．", jtrns_obj('(', "medical kit"));
        }
        return nullptr;
    }
    // With one kit no question is asked. With several the player chooses, even when report is
    // false, and choosing something else gives null.
    if (kits > 1) {
        static const char tools[] = {TOOL_CLASS, 0};
        kit = getobj(tools, verb);
        if (!kit || kit->kind != MEDICAL_KIT) {
            return nullptr;
        }
    }
    // The item is handed back still lying in the kit. The caller uses it up with use_kit_item once
    // it is sure to go ahead.
    for (object *o = kit->contents; o; o = o->next) {
        if (o->kind == kind) {
            return o;
        }
    }
    if (report) {
        You("それ以上%sの中から%sを見つけられなかった．", yname(kit),
            makeplural(simple_typename(kind)));
    }
    return nullptr;
}

// After a killing blow the monster must not be used any more, so callers print their messages with
// its name before they call this.
void hurtmon(monster *mon, int damage) {
    mon->hp -= damage;
    if (mon->hp <= 0) {
        killed(mon);
    } else {
        showdmg(damage);
    }
}

namespace {

// Takes one item out of the medical kit it lies in, the kit weighing less after.
void use_kit_item(object *item) {
    // The kit is remembered first, because taking the item out of it or freeing it loses the link
    // that its new weight depends on.
    object *kit = item->place == OBJ_CONTAINED ? item->link.container : nullptr;
    check_unpaid(item);
    if (item->quantity > 1) {
        item->quantity--;
        item->total_weight = static_cast<uint32_t>(weight(item));
    } else {
        obj_extract_self(item);
        obfree(item, nullptr);
    }
    if (kit) {
        container_weight(kit);
    }
}

// Turns of drawing left, counted towards 0 from either side. draw_energy_start sets it, and
// draw_energy also puts it to 0 when the hero is full.
int draw_energy_counter = 0;
// The turns of work left on the wielded object.
int tinker_counter = 0;

int tech_surgery(int lev) {
    if (impaired()) {
        You("とても手術にかかれる状態ではない！");
        return 0;
    }
    // Sickness and slime come before wounds, but only with a scalpel at hand. Without one the code
    // goes on and treats wounds if there are any.
    if (u_has(prop::sick) || u_has(prop::slimed)) {
        if (carrying(SCALPEL)) {
            You("メスを手に，自分で自分を（！）手術した．");
            make_sick(0, nullptr, true, SICK_ALL);
            u.props[prop::slimed].intrinsic = 0;
            if (upolyd()) {
                // The cut costs 5 hp. In a changed form that can use up the form and bring the
                // hero back to his own; in his own form he keeps at least 1: 7 hp become 2, and 6
                // become 1.
                u.poly_hp -= 5;
                if (u.poly_hp <= 0) {
                    rehumanize();
                }
            } else if (u.hp > 6) {
                u.hp -= 5;
            } else {
                u.hp = 1;
            }
            flags.status_dirty = true;
            return 500 + rn2(500);
        }
        pline("メスさえあれば．．．");
    }
    bool wounded = upolyd() ? u.poly_hp < u.poly_hp_max : u.hp < u.hp_max;
    if (!wounded) {
        You("治療の必要はない！");
        return 0;
    }
    if (object *bandage = use_medical_kit(BANDAGE, false, "dress your wounds with")) {
        // The name is copied before the bandage is used up, as the object may be freed by then.
        char name[OBJ_NAME_BUFSZ];
        std::snprintf(name, sizeof name, "%s", yname(bandage));
        use_kit_item(bandage);
        You("%sを傷口に巻いた．", name);
        // At technique level 10 a bandage heals 25 to 39, and binding the wound without one 15 to
        // 19.
        healup(lev * (rnd(2) + 1) + rn2(5) + 5, 0, false, false);
    } else {
        You("とりあえず傷口を縛った．");
        healup(lev + rn2(5) + 5, 0, false, false);
    }
    flags.status_dirty = true;
    return 500 + rn2(1000);
}

int tech_weapon_practice() {
    if (!uwep || weapon_type(uwep) == 0) {
        You("武器を装備していない！");
        return NO_TIME;
    }
    if (!uwep->detail_known && not_fully_identified(uwep)) {
        You("%sを調べた．", doname(uwep));
        // The chance is intelligence in 15: 12 of 15 at intelligence 12, certain from 15 on.
        if (rnd(15) <= acurr(A_INT)) {
            discover_object(uwep->kind, true, true);
            uwep->detail_known = 1;
            You("それが%sであるとわかった．", doname(uwep));
        } else {
            pline("不幸な事に，何ら得るものは無かった．");
        }
    }
    // A skill that can rise no more is refused without a turn, as any refusal is.
    if (!practice_weapon()) {
        return NO_TIME;
    }
    return 500 + rn2(500);
}

int tech_healing_hands(int lev) {
    // One use cures one thing, in the order slime, sickness, wounds, and each has the same fixed
    // base of 3000. With nothing to cure the turn is lost but no timeout is set.
    if (u_has(prop::slimed)) {
        Your("身体は炎に包まれた！");
        burn_away_slime();
        return 3000;
    }
    if (u_has(prop::sick)) {
        You("患部に%sをかざした．．．", hands_word());
        make_sick(0, nullptr, true, SICK_ALL);
        return 3000;
    }
    if (upolyd() ? u.poly_hp < u.poly_hp_max : u.hp < u.hp_max) {
        pline("あたたかい力があなたの身体に広がった！");
        healup(4 * lev, 0, false, false);
        return 3000;
    }
    pline("%s", c_common_strings[CS_NOTHING_HAPPENS]);
    return 0;
}

int tech_calm_steed() {
    if (!u.steed) {
        pline("この技能は乗馬中でないと使用できない．");
        return 0;
    }
    pline("%sは調教された．", Monnam(u.steed));
    tamedog(u.steed, nullptr);
    return 500 + rn2(1000);
}

// cutthroat and critical strike: asks the direction; false when none was given along the floor
// (refused says so).
bool strike_direction(const char *refused) {
    if (!getdir(nullptr)) {
        return false;
    }
    if (!horizontal()) {
        pline("%s", refused);
        return false;
    }
    return true;
}

int tech_cutthroat(int lev) {
    // Anything not of the weapon class gets 0, which is below the range tested next. That test
    // relies on the skill numbers from dagger to saber lying side by side.
    int s = uwep && uwep->class_code == WEAPON_CLASS ? weapon_type(uwep) : 0;
    if (s < skill::dagger || s > skill::saber) {
        pline("首を掻き切るには刃のついた武器が必要だ．");
        return NO_TIME;
    }
    if (!strike_direction("失敗しそうだ．派手ではあるが．")) {
        return NO_TIME;
    }
    monster *mon = target_there();
    if (!mon) {
        You("攻撃した．．．空を切った！");
        return NO_TIME;
    }
    int before = mon->hp;
    if (!attack(mon)) {
        return NO_TIME;
    }
    // The special stroke needs a hit that did harm and left the monster alive. Otherwise the turn
    // is spent as on a plain attack and the technique stays ready.
    if (mon->hp <= 0 || mon->hp >= before) {
        return 0;
    }
    if (!has_head(mon->form) || u_swallowed()) {
        pline("%sの首が見当たらない！", mon_nam(mon));
        return 0;
    }
    // One chance in five below technique level 10, three in five at level 20, certain from 40.
    if (rn2(5) < lev / 10 + 1) {
        You("%sの首を掻き切った！", mon_nam(mon));
        // The damage is all the hp it has left plus the level, so this kills whatever the
        // monster's size.
        hurtmon(mon, mon->hp + lev);
    } else {
        You("%sに重傷を負わせた！", mon_nam(mon));
        hurtmon(mon, mon->hp / 2 + lev);
    }
    return 500 + rn2(1000);
}

int tech_blessing() {
    static const char all[] = {ANY_CLASS_CODE, 0};
    object *obj = getobj(all, "bless");
    // thisplace stands for the spot and is no object that could be blessed.
    if (!obj || obj == &thisplace) {
        return NO_TIME;
    }
    pline("聖なるオーラがあなたの%sを包んだ！", hands_word());
    // One use moves the item up by one step: a cursed item becomes uncursed, not blessed.
    if (obj->cursed) {
        if (!hero_blind()) {
            char your[OBJ_NAME_BUFSZ];
            pline("%s%sは%sやわらかく輝いた．", shk_your(your, obj), xname(obj),
                  jconj_adj(hcolor("琥珀色の")));
        }
        uncurse(obj);
        obj->bless_known = 1;
        return 500 + rn2(1000);
    }
    if (obj->blessed) {
        // Only a blessing the hero already knew of costs him nothing. If he learns of it here, he
        // has gained something and pays the turn and the timeout.
        if (obj->bless_known) {
            pline("その品は既に祝福されている！");
            return NO_TIME;
        }
        obj->bless_known = 1;
        pline("オーラは消えた．");
        return 500 + rn2(1000);
    }
    if (!hero_blind()) {
        char your[OBJ_NAME_BUFSZ];
        pline("%s%sは%sオーラに包まれた．", shk_your(your, obj), xname(obj), hcolor("水色の"));
    }
    bless(obj);
    obj->bless_known = 1;
    update_inventory();
    return 500 + rn2(1000);
}

int tech_critical_strike(int lev) {
    if (!strike_direction("それは良い考えとはいえない．")) {
        return NO_TIME;
    }
    monster *mon = target_there();
    if (!mon) {
        Your("攻撃は派手に宙をきった！");
        return NO_TIME;
    }
    int before = mon->hp;
    if (!attack(mon)) {
        return NO_TIME;
    }
    if (mon->hp <= 0 || mon->hp >= before || mon->form->mlet == S_GHOST || unsolid(mon->form)) {
        return 0;
    }
    You("%sの重要な臓器を攻撃した！", mon_nam(mon));
    // Half of what is left is taken: a monster with 21 hp loses 10 plus the technique level. If
    // its body isn't like a human's the 10 become 5, but the level is added in full.
    int damage = mon->hp == 1 ? 1 : mon->hp / 2;
    if (!(mon->form->flags1 & BODY_HUMANOID) || mon->form->mlet == S_GOLEM ||
        mon->form->mlet == S_CENTAUR) {
        pline("相手の身体構造が人間とは違っていたため弱点を突けなかった．");
        damage /= 2;
    }
    hurtmon(mon, damage + lev);
    return 500 + rn2(1000);
}

int tech_dazzle(int lev) {
    if (hero_blind()) {
        You("何も見えない！");
        return NO_TIME;
    }
    if (!getdir(nullptr)) {
        return NO_TIME;
    }
    if (!horizontal()) {
        You("あなた自身の位置がわからない！");
        return NO_TIME;
    }
    monster *mon = nullptr;
    int x = u.x, y = u.y;
    // The gaze reaches one square below technique level 8 and one more for every eight levels, so
    // 3 at level 16. It stops at the first monster the hero can see; others on the way are passed
    // over.
    for (int i = 0; i < lev / 8 + 1 && !mon; i++) {
        x += u.dx;
        y += u.dy;
        if (!isok(x, y)) {
            break;
        }
        monster *m = m_at(x, y);
        if (m && !m->buried && can_see_monster(m)) {
            mon = m;
        }
    }
    if (!mon) {
        You("見つめるべき相手が見当たらない！");
        return NO_TIME;
    }
    You("%sを見つめた．", mon_nam(mon));
    if (!has_eyes(mon->form)) {
        pline("．．しかし%sには目がない！", mon_nam(mon));
    } else if (!mon->can_see) {
        pline("．．しかし%sはあなたを見る事が出来ない！", mon_nam(mon));
    }
    // The two dice make at most 10, so a monster of the hero's technique level or higher can't be
    // held. One level above it succeeds only on a double five, 1 in 36.
    if (rn2(6) + rn2(6) + lev - mon->experience_level > 10) {
        You("%sを金縛りにした！", mon_nam(mon));
        mon->can_move = 0;
        mon->frozen_timer = static_cast<uint8_t>(rnd(10));
    } else {
        pline("%sはにらみを打ち破った！", Monnam(mon));
    }
    return 25 + rn2(50);
}

// A petrifying corpse in bare hands.
void seized_corpse(object *obj) {
    // Gloves or resistance make the corpse harmless to hold.
    if (!petrifying_corpse(obj) || uarmg || hero_resists_stoning()) {
        return;
    }
    // A form that turns into a stone golem is saved by the change, but only if polymon really
    // brings it about.
    if (poly_when_stoned(hero_form()) && polymon(PM_STONE_GOLEM)) {
        return;
    }
    pline("%sの死体を奪ったのは致命的な間違いだ．", jtrns_mon(mons[obj->species].mname));
    char cause[OBJ_NAME_BUFSZ];
    std::snprintf(cause, sizeof cause, "%sの死体に触れて", jtrns_mon(mons[obj->species].mname));
    instapetrify(cause);
}

// A crysknife that falls to the floor may go back to a worm tooth.
void crysknife_falls(object *obj) {
    if (obj->kind != CRYSKNIFE) {
        return;
    }
    // An ordinary crysknife turns back each time; a proofed one does so one time in ten and loses
    // its proofing then. The weight is reckoned anew because the kind may have changed.
    if (!obj->proofed) {
        obj->kind = WORM_TOOTH;
    } else if (!rn2(10)) {
        obj->proofed = 0;
        obj->kind = WORM_TOOTH;
    }
    obj->total_weight = static_cast<uint32_t>(weight(obj));
}

int tech_disarm(int lev) {
    int s = weapon_type(uwep);
    int skill = u.skills[s].level;
    if (skill <= 0) {
        You("適切な武器を装備していない！");
        return NO_TIME;
    }
    if (skill <= skill::basic || hero_blind()) {
        pline("あなたにはそれを扱う能力がない！");
        return NO_TIME;
    }
    if (u_swallowed()) {
        pline("%sを何だと思ってるんだい？ 剣呑みの大道芸人だとでも？", mon_nam(u.holder));
        return NO_TIME;
    }
    if (!getdir(nullptr)) {
        return NO_TIME;
    }
    if (!horizontal()) {
        pline("代わりに他の相手を狙ってみたら？");
        return NO_TIME;
    }
    int x = u.x + u.dx, y = u.y + u.dy;
    monster *mon = isok(x, y) ? m_at(x, y) : nullptr;
    if (!mon || !canspotmon(mon)) {
        if (isok(x, y) && memory_glyph(x, y) == GLYPH_INVISIBLE) {
            You("どの部位を狙えばよいかわからない！");
        } else {
            pline("そこには何もいないように見える．");
        }
        return NO_TIME;
    }
    object *weapon = mon->wielded;
    if (!weapon) {
        pline("丸腰の相手に対して武器落としは意味がない！");
        return NO_TIME;
    }
    if (!can_see_monster(mon) || mon->hidden || mon->buried || u_buried()) {
        You("%sの武器が見えない！", mon_nam(mon));
        return NO_TIME;
    }
    You("%sの武器を叩き落そうとした．．．", mon_nam(mon));
    // Skill above Basic multiplies the roll. At technique level 10 a factor of 1 gives 0 to 4 and
    // a factor of 2 gives 0 to 9. A result of 0 fails, as does a cursed weapon whatever the roll.
    int roll = rn2(lev + 15) * (skill - 2) / 5;
    if (roll <= 0 || (hero_fumbling() && rn2(10)) || weapon->cursed) {
        if (mon->can_move && !mon->asleep) {
            pline("%sはあなたの攻撃をかわした．", Monnam(mon));
        } else {
            You("%sの%sを叩き落す事に失敗した．", mon_nam(mon), xname(weapon));
        }
    } else {
        // 0 or 1 drops the weapon at the monster's feet, 2 at the hero's, and from 3 on he seizes
        // it. A roll below 3 therefore can't win him the weapon.
        const int r = rn2(roll + 1);
        // told while the monster still holds it: a save at the message keeps it in its pack
        if (r <= 1) {
            You("%sを%sの握りからひっぱった！", xname(weapon), mon_nam(mon));
        } else if (r == 2) {
            You("%sの%sを%sに叩き落した！", mon_nam(mon), xname(weapon), surface(u.x, u.y));
        } else {
            You("%sの%sを奪った！", mon_nam(mon), xname(weapon));
        }
        // The weapon has to leave the monster's pack and its grip before it goes to the floor or
        // to the hero, as an object lies in one place at a time.
        obj_extract_self(weapon);
        possibly_unwield(mon, false);
        setmnotwielded(mon, weapon);
        if (r <= 2) {
            crysknife_falls(weapon);
            place_object(weapon, r <= 1 ? mon->x : u.x, r <= 1 ? mon->y : u.y);
            stackobj(weapon);
        } else {
            // The returned pointer replaces the old one, since the object may have been dropped or
            // merged on the way. Only a corpse that really ended in the pack is then treated as
            // touched.
            weapon = hold_another_object(weapon, "%sを落した！", xname(weapon), nullptr);
            if (weapon && weapon->place == OBJ_INVENT) {
                seized_corpse(weapon);
            }
        }
        newsym(mon->x, mon->y);
    }
    // The attempt wakes the monster whether or not it worked, and one time in ten it also frees
    // one that couldn't move.
    wakeup(mon);
    if (!mon->can_move && !rn2(10)) {
        mon->can_move = 1;
        mon->frozen_timer = 0;
    }
    return 0;
}

int tech_draw_blood() {
    // What counts is the present form: a vampire changed into something else is refused, and
    // another race in a vampire's form is allowed.
    bool vampire = upolyd() ? is_vampire(hero_form()) : urace.malenum == PM_VAMPIRE;
    if (!vampire) {
        pline("採血するには本来の姿に戻る必要がある．");
        return NO_TIME;
    }
    object *phial = use_medical_kit(PHIAL, true, "draw blood with");
    if (!phial) {
        return NO_TIME;
    }
    // The blood costs a level, so a hero on the first level is turned away before the phial is
    // used.
    if (u.exp_level <= 1) {
        You("静脈の位置がわからなかった．");
        return NO_TIME;
    }
    // Both marks are copied now because using up the phial can free it; the bottle of blood takes
    // them over.
    bool blessed = phial->blessed, cursed = phial->cursed;
    use_kit_item(phial);
    pline("%sを使い，自分の血を一瓶抜き取った．", jtrns_obj('(', "medical kit"));
    losexp("血を抜いて", true);
    if (u.experience > 0) {
        u.experience = static_cast<int32_t>(newuexp(u.exp_level - 1));
    }
    object *blood = mksobj(POT_VAMPIRE_BLOOD, false, false);
    blood->blessed = blessed;
    blood->cursed = cursed;
    hold_another_object(blood, "いっぱいいっぱいで，%sを落とさなければならない！", doname(blood),
                        nullptr);
    return 500 + rn2(1000);
}

// The ray kind whose picture the flowing hero leaves behind.
constexpr int ACID_RAY = 7;

int tech_liquid_leap(int lev) {
    pline("どこに移動しますか？");
    int cx = u.x, cy = u.y;
    if (getpos(&cx, &cy, false, "希望する位置") < 0) {
        return NO_TIME;
    }
    int dx = cx - u.x, dy = cy - u.y;
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) {
        You("直線上でないと移動できない！");
        return NO_TIME;
    }
    // The squared distance is held to the technique level plus 19. At level 1 that is 20: four
    // squares straight, which is 16, or three diagonally, which is 18.
    if (dx * dx + dy * dy > lev + 19) {
        pline("遠すぎる！");
        return NO_TIME;
    }
    // The target is tested for lying on the map before the monster, terrain, boulder and door
    // there are looked at. Every refusal comes before the hero leaves ball or trap, so a refused
    // leap changes nothing.
    monster *there = isok(cx, cy) ? m_at(cx, cy) : nullptr;
    if (!isok(cx, cy) || (there && !there->buried) ||
        level.cells[cx][cy].terrain <= TER_SECRET_CORRIDOR || sobj_at(BOULDER, cx, cy) ||
        closed_door(cx, cy)) {
        You_cant("そこには流れ込めない！");
        return NO_TIME;
    }
    You("液体と化した！");
    if (uball) {
        You("鉄の鎖から抜け出した．");
        unpunish();
    }
    if (u.trap_time) {
        switch (u.trap_kind) {
        case TT_BEARTRAP:
            You("熊の罠から抜け出した．");
            break;
        case TT_PIT:
            You("落し穴から流れ出た！");
            break;
        case TT_WEB:
            You("蜘蛛の巣を透過した！");
            break;
        case TT_LAVA:
            You("溶岩から分離した！");
            break;
        case TT_INFLOOR:
            You("床から流れて抜けた！");
            break;
        default:
            break;
        }
        u.trap_time = 0;
    }
    int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    // On a straight or diagonal line the longer side is the number of squares, so stepping by sx
    // and sy ends exactly on the target.
    int steps = std::max(std::abs(dx), std::abs(dy));
    // Remembered so that a hero who was invulnerable before the leap still is afterwards, while
    // the bit set during the flight is cleared for others.
    uint32_t was = u.status_bits & hero_state::invulnerable;
    tmp_at(DISP_FLASH, zapdir_to_glyph(sx, sy, ACID_RAY));
    for (int i = 1; i <= steps; i++) {
        // The hero himself isn't moved until teleds, so each square is counted from where he
        // started.
        int x = u.x + sx * i, y = u.y + sy * i;
        u.status_bits |= hero_state::invulnerable;
        tmp_at(x, y);
        win_delay_output();
        monster *mon = m_at(x, y);
        if (mon && !mon->buried) {
            // A roll of 0, or a good armour class, ends the trail. With class 0 the rolls 0, 1 and
            // 2 stop it; with a negative class a random part of it counts. Monsters further on are
            // spared, but the hero still reaches his target.
            int r = rn2(20);
            if (r == 0) {
                break;
            }
            int ac = find_mac(mon);
            if (ac < 0) {
                ac = -rnd(-ac);
            }
            if (ac < 3 - r) {
                break;
            }
            setmangry(mon);
            You("通り道に残した酸の跡に%sを巻き込んだ！", mon_nam(mon));
            if (resists_acid(mon)) {
                if (!hero_blind()) {
                    pline("酸は%sには効果がなかった！", mon_nam(mon));
                }
            } else {
                // At technique level 10 the acid does 3 to 11 points.
                int damage = d(2, 4) + rnd(lev / 5 + 1);
                if (!hero_blind()) {
                    pline("酸は%sを焼いた！", mon_nam(mon));
                }
                hurtmon(mon, damage);
            }
        }
    }
    u.status_bits = (u.status_bits & ~hero_state::invulnerable) | was;
    tmp_at(DISP_END, 0);
    if (In_sokoban(&u.level_now)) {
        change_luck(-1);
    }
    You("元の姿に戻った！");
    teleds(cx, cy, false);
    // The hero is helpless for a turn after becoming solid again.
    nomul(-1);
    nomovemsg = "";
    return 500 + rn2(1000);
}

// The undead kind a corpse of that species rises as; NON_PM for none.
int zombie_kind(int species) {
    const struct species *p = &mons[species];
    // The order decides for a species that fits more than one test: its class letter goes first,
    // then its nature. The ettin is asked for before giants in general so that it gets its own
    // zombie.
    if (p->mlet == S_ZOMBIE) {
        return species;
    }
    if (p->mlet == S_KOBOLD) {
        return PM_KOBOLD_ZOMBIE;
    }
    if (p->mlet == S_GNOME) {
        return PM_GNOME_ZOMBIE;
    }
    if (p->flags2 & NATURE_ORC) {
        return PM_ORC_ZOMBIE;
    }
    if (p->flags2 & NATURE_DWARF) {
        return PM_DWARF_ZOMBIE;
    }
    if (p->flags2 & NATURE_ELF) {
        return PM_ELF_ZOMBIE;
    }
    if (p->flags2 & NATURE_HUMAN) {
        return PM_HUMAN_ZOMBIE;
    }
    if (species == PM_ETTIN) {
        return PM_ETTIN_ZOMBIE;
    }
    if (p->flags2 & NATURE_GIANT) {
        return PM_GIANT_ZOMBIE;
    }
    if (p->flags1 & BODY_HUMANOID) {
        // Other humanoids rise as a ghoul three times in four, else as a ghast.
        return rn2(4) ? PM_GHOUL : PM_GHAST;
    }
    return NON_PM;
}

int tech_raise_zombies() {
    You("太古の呪いを詠唱した．．．");
    for (int x = u.x - 1; x <= u.x + 1; x++) {
        for (int y = u.y - 1; y <= u.y + 1; y++) {
            if (!isok(x, y)) {
                continue;
            }
            object *next = nullptr;
            for (object *obj = level.object_grid[x][y]; obj; obj = next) {
                // The next object is read before the corpse is revived, because reviving can take
                // the corpse off this list.
                next = obj->link.next_here;
                if (obj->kind != CORPSE || obj->species < 0 || obj->species >= NUM_SPECIES ||
                    obj->attachment == OATTACHED_MONST) {
                    continue;
                }
                int kind = zombie_kind(obj->species);
                // A corpse with no zombie kind, or whose kind is gone from the game, is left lying
                // unchanged.
                if (kind == NON_PM || (mvitals[kind].mvflags & VITALS_GONE)) {
                    continue;
                }
                if (obj->eaten) {
                    // The part already eaten is carried over to the new kind's nutrition. This has
                    // to happen while obj->species still names the old kind, which the reckoning
                    // starts from.
                    obj->eaten = static_cast<uint32_t>(eaten_stat(mons[kind].cnutrit, obj));
                }
                obj->species = kind;
                monster *mon = revive(obj);
                if (!mon) {
                    continue;
                }
                // A risen monster that resists turns on the hero; the others are tamed, and only a
                // successful taming is announced.
                if (resist(mon, SPBOOK_CLASS, 0, 1)) {
                    setmangry(mon);
                } else if ((mon = tamedog(mon, nullptr)) != nullptr) {
                    You("%sを支配した！", mon_nam(mon));
                }
            }
        }
    }
    nomul(-2);
    nomovemsg = "";
    return 500 + rn2(1000);
}

int tech_revivification(int lev) {
    if (u_swallowed()) {
        You("腕を動かせるだけの余裕がない．");
        return NO_TIME;
    }
    // At technique level 10 the cost is 90 hp. The hero must have more than that, so he keeps at
    // least one.
    int cost = 100 - lev;
    if (hero_hp() <= cost) {
        You("蘇生を行うだけの充分な力がない！");
        return NO_TIME;
    }
    static const char revivables[] = {FLOOR_CODE, FOOD_CLASS, 0};
    object *obj = getobj(revivables, "revive");
    if (!obj || obj == &thisplace) {
        return NO_TIME;
    }
    if (monster *mon = revive(obj)) {
        // On the black market whatever rises is angered. Elsewhere a shopkeeper is made peaceful
        // by his own routine instead of tamed, and others become pets unless they resist.
        if (on_blackmarket()) {
            setmangry(mon);
        } else if (mon->is_shopkeeper) {
            make_happy_shk(mon, false);
        } else if (!resist(mon, SPBOOK_CLASS, 0, 0)) {
            tamedog(mon, nullptr);
        }
    }
    // Paid from the hp of the present form, and also when nothing came to life.
    if (upolyd()) {
        u.poly_hp -= cost;
    } else {
        u.hp -= cost;
    }
    flags.status_dirty = true;
    return 500 + rn2(1000);
}

} // namespace

// ---- occupations ---------------------------------------------------------------------------

int tinker() {
    // As an occupation it returns 1 to be called again next turn and 0 when done. The work is
    // counted towards 0 from either side.
    if (tinker_counter != 0) {
        tinker_counter += tinker_counter < 0 ? 1 : -1;
        return 1;
    }
    // The weapon is taken as it is now, since the hero may hold another or none at the end of the
    // work.
    object *obj = uwep;
    if (!obj) {
        return 0;
    }
    You("加工を終えた．");
    // The upgrade is tried only on a luck-weighted roll of 0 to 4 of 10. A negative answer from
    // upgrade_obj ends here; otherwise the weapon is taken in hand again and named, upgraded or
    // not.
    if (rnl(10) <= 4 && upgrade_obj(obj) < 0) {
        return 0;
    }
    setuwep(obj, false);
    You("今%sを手にしている！", xname(obj));
    return 0;
}

int draw_energy() {
    if (draw_energy_counter == 0) {
        You("周囲の魔力を吸収し終えた．");
        return 0;
    }
    draw_energy_counter += draw_energy_counter < 0 ? 1 : -1;
    // Each turn a random neighbouring square is tapped, by way of the hero's direction, which is
    // overwritten. A square off the map gives 1, like plain floor.
    confdir();
    int x = u.x + u.dx, y = u.y + u.dy;
    int gain = 1;
    if (isok(x, y)) {
        switch (level.cells[x][y].terrain) {
        case TER_TREE:
        case TER_LAVA:
        case TER_ICE:
        case TER_CLOUD:
            gain = 5;
            break;
        case TER_POOL:
            gain = 3;
            break;
        case TER_MOAT:
        case TER_WATER:
        case TER_AIR:
            gain = 4;
            break;
        case TER_FOUNTAIN:
            gain = 2;
            break;
        case TER_THRONE:
            // A throne gives a sixth of the maximum, at least 6: with 60 energy it is 10. An altar
            // gives a quarter, at least 7, so with 40 it is also 10.
            gain = u.energy_max < 37 ? 6 : u.energy_max / 6;
            break;
        case TER_SINK:
            gain = rn2(3) ? 1 : 2;
            break;
        case TER_TOILET:
            // Some squares can drain: a toilet takes 2 half of the time and a grave always takes
            // 4. Energy is held at 0 below.
            gain = rn2(2) ? 2 : -2;
            break;
        case TER_GRAVE:
            gain = -4;
            break;
        case TER_ALTAR:
            gain = u.energy_max < 29 ? 7 : u.energy_max / 4;
            break;
        default:
            break;
        }
    }
    u.energy += gain;
    if (u.energy > u.energy_max) {
        u.energy = u.energy_max;
        // Once full, the rest of the work is dropped; the next call finds 0 and ends with its
        // message.
        draw_energy_counter = 0;
    }
    if (u.energy < 0) {
        u.energy = 0;
    }
    flags.status_dirty = true;
    return 1;
}

namespace {

void draw_energy_start() {
    // Fifteen turns of drawing; one more call then ends the work.
    draw_energy_counter = -15;
    set_occupation(draw_energy, "魔力を吸収する", 0);
}

int tech_tinker(int lev) {
    if (hero_blind()) {
        You("目が見えないので細工ができない！");
        return NO_TIME;
    }
    if (!uwep) {
        You("作業すべき品を手にしていない！");
        return NO_TIME;
    }
    You("%sを手にしている．", doname(uwep));
    if (yn_function("これに細工を加えますか？", "yn", 'n') != 'y') {
        return NO_TIME;
    }
    You("%sの加工をはじめた．", xname(uwep));
    // At technique level 10 the work takes 140 turns. The counter is set afresh, so work broken
    // off earlier isn't taken up where it stopped.
    tinker_counter = std::max(150 - lev, 0);
    set_occupation(tinker, "細工する", 0);
    // Only the turn is spent: with base 0 no timeout is left behind.
    return 0;
}

int tech_other(int id, int lev) {
    switch (id) {
    case T_SURGERY:
        return tech_surgery(lev);
    case T_PRACTICE:
        return tech_weapon_practice();
    case T_HEAL_HANDS:
        return tech_healing_hands(lev);
    case T_CALM_STEED:
        return tech_calm_steed();
    case T_CUTTHROAT:
        return tech_cutthroat(lev);
    case T_BLESSING:
        return tech_blessing();
    case T_CRITICAL_STRIKE:
        return tech_critical_strike(lev);
    case T_DISARM:
        return tech_disarm(lev);
    case T_DAZZLE:
        return tech_dazzle(lev);
    case T_DRAW_BLOOD:
        return tech_draw_blood();
    case T_LIQUID_LEAP:
        return tech_liquid_leap(lev);
    case T_RAISE_ZOMBIES:
        return tech_raise_zombies();
    case T_REVIVE:
        return tech_revivification(lev);
    case T_TINKER:
        return tech_tinker(lev);
    default:
        impossible("unknown technique %d", id);
        // An id with no case in any of the three switches is reported and costs neither turn nor
        // timeout.
        return NO_TIME;
    }
}

} // namespace
