// The two status lines: the hero's name, rank and attributes, then level, gold, hit points,
// energy, armour class, experience and conditions; and the role's rank titles.
#include "core/botl.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/attrib.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/role.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "magic/worn.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "platform/windows.h"

// Builds the hero's status either as two text lines or as separate fields for a registered
// receiver. bot() is the way in: once the hero has a form it either passes the fields to
// raw_handler or writes both lines to the status window, and then clears the redraw flags. The
// second line is built at the level held in bot2_abbrev, which shorten_bot2 raises step by step
// until the text fits. botl_player, botl_strength and shorten_bot2 return static buffers that the
// next call overwrites. max_rank_sz has to run before bot() if the first line's columns are to
// line up.
int mrank_sz = 0;
int bot2_abbrev = 0;
botl_raw_handler raw_handler = nullptr;

namespace {

// Ten bytes hold five two-byte characters, so a cut can fall inside a character when single-byte
// letters are mixed in; botl_player deals with that.
constexpr int NAME_CUT = 10;  // bytes of the player's name on the first line
// Ten bytes of name, a space and 174 bytes of form make 185, which fits in player_buf with its
// terminator.
constexpr int FORM_CUT = 174; // bytes of a polymorphed form's name

// Hunger words by hunger state, padded to 8 bytes, and their one-character forms.
const char *const hu_stat[7] = {"満腹    ", "        ", "ぺこぺこ", "衰弱    ",
                                "ふらふら", "卒倒    ", "餓死    "};
// The entry for state 1 is empty, and bot2str tests its first byte so that no stray space is
// appended for it.
const char *const hu_abbrev_stat[7] = {"満", "", "空", "衰", "飢", "暈", "餓"};
// Entry 0 is the unburdened state and is not shown on the line; encumbrance() keeps the index
// within 0 to 5.
const char *const enc_stat[6] = {"", "よろめき", "圧迫", "限界", "荷重", "超過"};
const char *const enc_abbrev_stat[6] = {"", "蹌", "圧", "限", "重", "過"};

// Conditions in the order they are shown; the low eight bits are the raw receiver's flags.
enum : unsigned {
    BL_LEV = 0x01,
    BL_CONF = 0x02,
    BL_FOODPOIS = 0x04,
    BL_ILL = 0x08,
    BL_BLIND = 0x10,
    BL_STUN = 0x20,
    BL_HALLU = 0x40,
    BL_SLIME = 0x80,
    // This bit lies above the low eight, so the mask in bot_raw drops it and only the text line
    // shows it.
    BL_HELD = 0x100,
};

// Both texts carry their own leading space, so conditions can be appended one after another
// without a separator.
struct condition_word {
    unsigned bit;
    const char *full;
    const char *brief;
};

const condition_word condition_words[] = {
    {BL_LEV, " 浮遊", " 浮"},   {BL_CONF, " 混乱", " 乱"},  {BL_FOODPOIS, " 食毒", " 毒"},
    {BL_ILL, " 病気", " 病"},   {BL_BLIND, " 盲目", " 盲"}, {BL_STUN, " 眩暈", " 眩"},
    {BL_HALLU, " 幻覚", " 幻"}, {BL_SLIME, " 溶解", " 溶"}, {BL_HELD, " 捕縛", " 捕"},
};

char player_buf[BOTLSZ];
char strength_buf[16];
char shortened_buf[BOTLSZ];

// Appends to a BOTLSZ buffer, never past its end and never leaving half a character.
void append_field(char *buf, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void append_field(char *buf, const char *fmt, ...) {
    size_t len = std::strlen(buf);
    // With 191 bytes in use only the terminator's place is left, so the new text is dropped whole.
    if (len + 1 >= BOTLSZ) {
        return;
    }
    char piece[BOTLSZ];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(piece, sizeof piece, fmt, ap);
    va_end(ap);
    size_t n = std::strlen(piece);
    size_t room = BOTLSZ - 1 - len;
    if (n > room) {
        n = room;
        // If the last byte kept is the first half of a two-byte character, it goes too. With room
        // for 5 bytes and three such characters, n starts at 5, byte 4 is a first half, and 4
        // bytes are copied.
        if (n > 0 && is_kanji1(piece, static_cast<int>(n) - 1)) {
            n--;
        }
    }
    std::memcpy(buf + len, piece, n);
    buf[len + n] = '\0';
}

// Finds the role by its male or its female species. A negative femalenum means there is no
// separate female species, and a species that belongs to no role falls back to the hero's own
// role.
const role_record &role_of_species(int species) {
    for (int i = 0; i < NUM_ROLES; i++) {
        if (roles[i].malenum == species ||
            (roles[i].femalenum >= 0 && roles[i].femalenum == species)) {
            return roles[i];
        }
    }
    return urole;
}

unsigned conditions() {
    const species *form = youmonst.form;
    unsigned c = 0;
    if (hero_levitating()) {
        c |= BL_LEV;
    }
    if (hero_confused()) {
        c |= BL_CONF;
    }
    if (u.props[prop::sick].intrinsic) {
        // The two kinds of sickness are separate bits, so both words can be shown at once.
        if (u.sick_kind & 1) {
            c |= BL_FOODPOIS;
        }
        if (u.sick_kind & 2) {
            c |= BL_ILL;
        }
    }
    if (hero_blind()) {
        c |= BL_BLIND;
    }
    if (hero_stunned()) {
        c |= BL_STUN;
    }
    if (hero_hallucinating()) {
        c |= BL_HALLU;
    }
    if (u.props[prop::slimed].intrinsic) {
        c |= BL_SLIME;
    }
    // The holder alone is not enough: a swallowed hero is not shown as held, nor is one whose own
    // form passes sticks(). The form is tested for null before it is handed over.
    if (u.holder && !u_swallowed() && !(form && sticks(form))) {
        c |= BL_HELD;
    }
    return c;
}

int shown_hp() {
    int hp = upolyd() ? u.poly_hp : u.hp;
    return hp < 0 ? 0 : hp;
}

// The hit dice shown for a polymorphed hero: the form's level, or the hero's own level in
// the hero's own were-creature form.
int shown_hitdice() {
    // In the hero's own were form the hero's level stands in for the species level, so the number
    // follows experience.
    if (u.species_now == u.were_species) {
        return u.exp_level;
    }
    return mons[u.species_now].mlevel;
}

const char *align_word() {
    return u.align_type < 0 ? "混沌" : u.align_type == 0 ? "中立" : "秩序";
}

const char *align_english() {
    return u.align_type < 0 ? "Chaotic" : u.align_type == 0 ? "Neutral" : "Lawful";
}

// A state outside the table becomes 1, the blank word, so that no caller can index past the seven
// entries.
unsigned hunger_index() {
    return u.hunger_state < 7 ? u.hunger_state : 1;
}

int encumbrance() {
    int cap = near_capacity();
    return cap < 0 ? 0 : cap > 5 ? 5 : cap;
}

// The raw receiver's fields while they are being gathered.
char raw_values[24][BOTLSZ];
// With every option on, bot_raw puts 23 fields, one fewer than there are slots. A new field beyond
// the 24th would be dropped without notice by put_field.
const char *raw_fields[24];
int raw_count = 0;
int raw_names_wanted = 0;

void put_field(const char *name, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// In names mode it stores only the name pointer; otherwise it formats into the slot's own buffer
// and points the field there. The fields therefore stay valid only until the next gathering.
void put_field(const char *name, const char *fmt, ...) {
    if (raw_count >= 24) {
        return;
    }
    if (raw_names_wanted) {
        raw_fields[raw_count++] = name;
        return;
    }
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(raw_values[raw_count], BOTLSZ, fmt, ap);
    va_end(ap);
    raw_fields[raw_count] = raw_values[raw_count];
    raw_count++;
}

// Fields for the raw receiver: names when `names` is set, else values.
void bot_raw(int names) {
    raw_count = 0;
    raw_names_wanted = names;
    // Names and values come from the same run of calls, so position i means the same in both as
    // long as the options and the hero's polymorphed state have not changed in between.
    put_field("player", "%s", botl_player());
    put_field("strength", "%s", botl_strength());
    put_field("dexterity", "%d", acurr(A_DEX));
    put_field("constitution", "%d", acurr(A_CON));
    put_field("intelligence", "%d", acurr(A_INT));
    put_field("wisdom", "%d", acurr(A_WIS));
    put_field("charisma", "%d", acurr(A_CHA));
    put_field("alignment", "%s", align_english());
    char level[BOTLSZ] = "";
    describe_level(level, true);
    // describe_level ends its text with a space for joining on the status line, which a field that
    // stands alone does not need.
    size_t ll = std::strlen(level);
    if (ll && level[ll - 1] == ' ') {
        level[ll - 1] = '\0';
    }
    put_field("dlevel", "%s", level);
    put_field("gold", "%ld", static_cast<long>(u.gold));
    put_field("hp", "%d", shown_hp());
    put_field("hpmax", "%d", hero_hp_max());
    put_field("pw", "%d", u.energy);
    put_field("pwmax", "%d", u.energy_max);
    put_field("ac", "%d", u.ac);
    if (upolyd()) {
        put_field("hitdice", "%u", static_cast<unsigned>(shown_hitdice()));
    } else {
        put_field("elevel", "%u", static_cast<unsigned>(u.exp_level));
    }
    if (flags.showexp) {
        put_field("experience", "%ld", static_cast<long>(u.experience));
    }
    if (flags.showweight) {
        // inv_weight() counts from the capacity, so the capacity is added back to get the load:
        // -300 with a capacity of 1000 gives 700.
        put_field("weight", "%ld", static_cast<long>(inv_weight() + weight_cap()));
        put_field("capacity", "%ld", static_cast<long>(weight_cap()));
    }
    if (flags.time) {
        put_field("time", "%ld", static_cast<long>(moves));
    }
    unsigned hs = hunger_index();
    put_field("hunger", "%s", hs == 1 ? "" : hu_stat[hs]);
    put_field("encumberance", "%s", enc_stat[encumbrance()]);
    put_field("flags", "%lX", static_cast<unsigned long>(conditions() & 0xFF));
    // The last argument is the address of the field put last, so "flags" has to stay the final
    // put_field call.
    raw_handler(names, raw_count, raw_fields, &raw_fields[raw_count - 1]);
}

} // namespace

// Levels below 3 give rank 0 and those above 30 give rank 8. In between, 3 to 5 give 1, 6 to 9
// give 2, and so on in fours up to 30, where 32 / 4 is 8.
int xlev_to_rank(int xlev) {
    if (xlev < 3) {
        return 0;
    }
    if (xlev > 30) {
        return 8;
    }
    return (xlev + 2) / 4;
}

const char *rank_of(int xlev, int species, bool female) {
    const role_record &role = role_of_species(species);
    // A rank with no title borrows the nearest lower one. At each step the female title is tried
    // first for a female hero, then the male one; the role's name and "Player" are the last
    // resorts.
    for (int i = xlev_to_rank(xlev); i >= 0; i--) {
        if (female && role.rank[i].f) {
            return role.rank[i].f;
        }
        if (role.rank[i].m) {
            return role.rank[i].m;
        }
    }
    if (female && role.name.f) {
        return role.name.f;
    }
    if (role.name.m) {
        return role.name.m;
    }
    return "Player";
}

// Matches a title at the start of the text, ignoring case, so more text may follow and length_out
// tells where it begins. The first match in role and rank order wins. On -1 neither output is
// written, and either pointer may be null.
int title_to_mon(const char *text, int *rank_out, int *length_out) {
    for (int i = 0; i < NUM_ROLES; i++) {
        for (int j = 0; j < NUM_RANKS; j++) {
            const role_name &r = roles[i].rank[j];
            int species = -1;
            const char *title = nullptr;
            if (r.m && !strncmpi(text, r.m, static_cast<int>(std::strlen(r.m)))) {
                title = r.m;
                species = roles[i].malenum;
            } else if (r.f && !strncmpi(text, r.f, static_cast<int>(std::strlen(r.f)))) {
                title = r.f;
                species = roles[i].femalenum >= 0 ? roles[i].femalenum : roles[i].malenum;
            }
            if (title) {
                if (rank_out) {
                    *rank_out = j;
                }
                if (length_out) {
                    *length_out = static_cast<int>(std::strlen(title));
                }
                return species;
            }
        }
    }
    return -1;
}

// Measures male and female titles alike, so that the padding in bot() does not depend on the
// hero's sex.
void max_rank_sz() {
    int longest = 0;
    for (const role_name &r : urole.rank) {
        for (const char *t : {r.m, r.f}) {
            int n = t ? static_cast<int>(std::strlen(t)) : 0;
            longest = n > longest ? n : longest;
        }
    }
    mrank_sz = longest;
}

const char *botl_player() {
    char name[NAME_CUT + 1];
    size_t len = strnlen(plname, NAME_CUT);
    std::memcpy(name, plname, len);
    name[len] = '\0';
    // Only an ASCII small letter is raised; the first byte of a two-byte character is left as it
    // is.
    if (name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    // A name cut in the middle of a two-byte character would end in half of it, so that byte
    // becomes '_' and the length stays the same.
    if (static_cast<int>(std::strlen(name)) >= NAME_CUT && is_kanji1(name, NAME_CUT - 1)) {
        name[NAME_CUT - 1] = '_';
    }
    std::snprintf(player_buf, sizeof player_buf, "%s ", name);
    if (!upolyd()) {
        append_field(player_buf, "%s", rank_of(u.exp_level, urole.malenum, flags.female));
        return player_buf;
    }
    char form[FORM_CUT + 1];
    const char *jname = jtrns_mon_gen(mons[u.species_now].mname, flags.female);
    size_t flen = strnlen(jname, FORM_CUT);
    std::memcpy(form, jname, flen);
    form[flen] = '\0';
    // A cut through a two-byte character leaves '_' in place of its first byte.
    if (static_cast<int>(std::strlen(form)) >= FORM_CUT && is_kanji1(form, FORM_CUT - 1)) {
        form[FORM_CUT - 1] = '_';
    }
    for (int i = 0; form[i]; i++) {
        if ((i == 0 || form[i - 1] == ' ') && form[i] >= 'a' && form[i] <= 'z') {
            form[i] = static_cast<char>(form[i] - 'a' + 'A');
        }
    }
    append_field(player_buf, "%s", form);
    return player_buf;
}

const char *botl_strength() {
    int st = acurr(A_STR);
    if (st <= 18) {
        std::snprintf(strength_buf, sizeof strength_buf, "%-1d", st);
    } else if (st <= 117) {
        std::snprintf(strength_buf, sizeof strength_buf, "18/%02d", st - 18);
    } else if (st == 118) {
        std::snprintf(strength_buf, sizeof strength_buf, "18/**");
    } else {
        std::snprintf(strength_buf, sizeof strength_buf, "%2d", st - 100);
    }
    return strength_buf;
}

// Returns 1 for places shown by a name of their own and 0 for an ordinary depth. `verbose` changes
// only the ordinary text, and every text written ends in a space.
int describe_level(char *buffer, bool verbose) {
    buffer[0] = '\0';
    const level_id *here = &u.level_now;
    const char *dname = here->dnum >= 0 && here->dnum < n_dgns ? dungeons[here->dnum].name : "";
    if (on_level(here, &dungeon_topology.knox_level)) {
        append_field(buffer, "%s ", jtrns_obj('d', dname));
        return 1;
    }
    if (In_quest(here)) {
        append_field(buffer, "故郷 %d ", dunlev(here));
        return 1;
    }
    if (In_endgame(here)) {
        append_field(buffer, "%s",
                     on_level(here, &dungeon_topology.astral_level) ? "天上界 " : "最終試練 ");
        return 1;
    }
    if (verbose) {
        append_field(buffer, "%s(%d階) ", jtrns_obj('d', dname), depth(here));
    } else {
        append_field(buffer, "地下:%-2d ", depth(here));
    }
    return 0;
}

// Level 0 shows everything; 1 drops the gold; 2 switches to one-character words; 3 also drops
// experience points, weight and time; 4 drops the place as well. Hit points, energy and armour
// class are kept at each level.
void bot2str(char *buffer) {
    int abbrev = bot2_abbrev;
    buffer[0] = '\0';
    if (abbrev <= 3) {
        describe_level(buffer, false);
        if (abbrev <= 0) {
            append_field(buffer, "%c:%-2ld ", oc_syms[COIN_CLASS], static_cast<long>(u.gold));
        }
    }
    append_field(buffer, "体:%d(%d) 魔:%d(%d) 鎧:%-2d", shown_hp(), hero_hp_max(), u.energy,
                 u.energy_max, u.ac);
    if (!upolyd()) {
        if (flags.showexp && abbrev <= 2) {
            append_field(buffer, " 経験:%u/%-1ld", static_cast<unsigned>(u.exp_level),
                         static_cast<long>(u.experience));
        } else {
            append_field(buffer, " 経験:%u", static_cast<unsigned>(u.exp_level));
        }
    } else {
        append_field(buffer, " HD:%d", shown_hitdice());
    }
    if (flags.showweight && abbrev <= 2) {
        append_field(buffer, " 荷重:%ld/%ld", static_cast<long>(inv_weight() + weight_cap()),
                     static_cast<long>(weight_cap()));
    }
    if (flags.time && abbrev <= 2) {
        append_field(buffer, " 歩:%ld ", static_cast<long>(moves));
    }
    unsigned hs = hunger_index();
    if (abbrev <= 1) {
        if (hs != 1) {
            append_field(buffer, " %s", hu_stat[hs]);
        }
    } else if (*hu_abbrev_stat[hs]) {
        append_field(buffer, " %s", hu_abbrev_stat[hs]);
    }
    unsigned cond = conditions();
    for (const condition_word &w : condition_words) {
        if (cond & w.bit) {
            append_field(buffer, "%s", abbrev <= 1 ? w.full : w.brief);
        }
    }
    int cap = encumbrance();
    if (cap > 0) {
        append_field(buffer, " %s", abbrev <= 1 ? enc_stat[cap] : enc_abbrev_stat[cap]);
    }
}

const char *shorten_bot2(const char *text, int width) {
    (void)text;
    if (width < 0) {
        width = 0;
    }
    // Shortening starts at level 1, so the gold is left out even when the full line would have
    // fitted.
    bot2_abbrev = 1;
    bot2str(shortened_buf);
    while (static_cast<int>(std::strlen(shortened_buf)) > width && bot2_abbrev < 4) {
        bot2_abbrev++;
        bot2str(shortened_buf);
    }
    if (static_cast<int>(std::strlen(shortened_buf)) > width) {
        // never split a two-byte character: it is dropped whole
        int n = width;
        if (n > 0 && is_kanji1(shortened_buf, n - 1)) {
            n--;
        }
        shortened_buf[n] = '\0';
    }
    // Any later direct call of bot2str would otherwise keep building the shortened line.
    bot2_abbrev = 0;
    return shortened_buf;
}

void bot() {
    if (!youmonst.form) {
        return;
    }
    if (raw_handler) {
        bot_raw(0);
    } else {
        char line[BOTLSZ];
        std::snprintf(line, sizeof line, "%s  ", botl_player());
        // Name, rank and the blanks around them need at most mrank_sz + 13 bytes, so the
        // attributes start in the same column for every rank. A long polymorphed form can still
        // push them to the right.
        int pad = mrank_sz + 15;
        int len = static_cast<int>(std::strlen(line));
        if (len < pad && pad < BOTLSZ) {
            std::memset(line + len, ' ', static_cast<size_t>(pad - len));
            line[pad] = '\0';
        }
        append_field(line, "強:%s ", botl_strength());
        append_field(line, "早:%-1d 耐:%-1d 知:%-1d 賢:%-1d 魅:%-1d ", acurr(A_DEX), acurr(A_CON),
                     acurr(A_INT), acurr(A_WIS), acurr(A_CHA));
        append_field(line, "%s", align_word());
        win_curs(WIN_STATUS, 1, 0);
        win_putstr(WIN_STATUS, 0, line);
        bot2_abbrev = 0;
        bot2str(line);
        win_curs(WIN_STATUS, 1, 1);
        win_putstr(WIN_STATUS, 0, line);
    }
    flags.status_full_redraw = 0;
    flags.status_dirty = 0;
}

// Sends the receiver its field names again and marks the status dirty, so that the values follow
// at the next redraw.
void bot_reconfig() {
    if (raw_handler) {
        bot_raw(1);
    }
    flags.status_dirty = 1;
}

// A new receiver gets the names at once, before any values; null goes back to the two window
// lines.
void bot_set_handler(botl_raw_handler receiver) {
    raw_handler = receiver;
    bot_reconfig();
}
