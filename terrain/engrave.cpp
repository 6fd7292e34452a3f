// Engravings: the level's writings on the floor, how they wear and are read, how they go to and
// come from a level file; and the words for the ground and what is overhead.
#include "terrain/engrave.h"
#include "dungeon/mkobj.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/weapon.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

engraving *head_engr = nullptr;

namespace {

struct rubout {
    char from;
    const char *to;
};

// What each character may wear into.
constexpr rubout rubouts[] = {
    {'A', "^"},   {'B', "Pb["}, {'C', "("},    {'D', "|)["}, {'E', "|FL[_"}, {'F', "|-"},
    {'G', "C("},  {'H', "|-"},  {'I', "|"},    {'K', "|<"},  {'L', "|_"},    {'M', "|"},
    {'N', "|\\"}, {'O', "C("},  {'P', "F"},    {'Q', "C("},  {'R', "PF"},    {'T', "|"},
    {'U', "J"},   {'V', "/\\"}, {'W', "V/\\"}, {'Z', "/"},   {'b', "|"},     {'d', "c|"},
    {'e', "c"},   {'g', "c"},   {'h', "n"},    {'j', "i"},   {'k', "|"},     {'l', "|"},
    {'m', "nr"},  {'n', "r"},   {'o', "c"},    {'q', "c"},   {'w', "v"},     {'y', "v"},
    {':', "."},   {';', ","},   {'0', "C("},   {'1', "|"},   {'6', "o"},     {'7', "/"},
    {'8', "3o"}};
static_assert(sizeof rubouts / sizeof rubouts[0] == 43, "43 characters wear into others");

// The texts of random engravings; four of them twice, which doubles their odds.
constexpr const char *random_mesg[] = {"Elbereth",                                       // 0
                                       "ジルヴァクはここにいる",                         // 1
                                       "ad aerarium",                                    // 2
                                       "Owlbreath",                                      // 3
                                       "Galadriel",                                      // 4
                                       "キルロイ参上",                                   // 5
                                       "A.S. ->",                                        // 6
                                       "<- A.S.",                                        // 7
                                       "ソレハ　デキマセン．",                           // 8
                                       "ここから入らんとするものは全て希望を捨てよ．",   // 9
                                       "よく来たな",                                     // 10
                                       "ご迷惑をおかけしたことを深くお詫びいたします．", // 11
                                       "早く来い来い木曜日",                             // 12
                                       "のらくろ",                                       // 13
                                       "バイア☆ラ 8?7-5309",                             // 14
                                       "動物にエサを与えないでください．",               // 15
                                       "私負けましたわ",                                 // 16
                                       "イチ推し！",                                     // 17
                                       "Hello, World!",                                  // 18
                                       "ユー・ガッタ・メール！",                         // 19
                                       "冗談じゃない！",                                 // 20
                                       "M?r?na waited here",                             // 21
                                       "Te?s?a took the left path",                      // 22
                                       "Gazortenplatz",                                  // 23
                                       "John 3:16",                                      // 24
                                       "Exhale! Exhale! Exhale!",                        // 25
                                       "All you need is love.",                          // 26
                                       "動物にエサを与えないでください．",               // 27
                                       "「．．．とくれせんたぼーび」って魔法の呪文か？", // 28
                                       "Madam, in Eden, I'm Adam.",                      // 29
                                       "イチ推し！",                                     // 30
                                       "Hello, World!",                                  // 31
                                       "様変り．",                                       // 32
                                       "ユー・ガット・メール！",                         // 33
                                       "UY WUZ HERE",                                    // 34
                                       "楽しい事をしていると時は早くたつ．",             // 35
                                       "冗談じゃない！",                                 // 36
                                       "How bizarre, how bizarre.",                      // 37
                                       "Silly rabbit, Trix are for kids!",               // 38
                                       "また戻る！",                                     // 39
                                       "久遠に臥したるもの死する事なく．"};              // 40
constexpr int NUM_RANDOM_MESG = sizeof random_mesg / sizeof random_mesg[0];
static_assert(NUM_RANDOM_MESG == 41, "random engravings are drawn from 41 rows");

char *text_start(engraving *ep) {
    return reinterpret_cast<char *>(ep + 1);
}

// A new engraving of the text, not yet on any list; the text is cut whole characters short of
// the longest text an engraving holds.
engraving *new_engraving(int x, int y, const char *s) {
    size_t n = std::strlen(s);
    if (n > ENGR_MAX_LTH - 1) {
        n = ENGR_MAX_LTH - 1;
        if (is_kanji2(s, static_cast<int>(n))) {
            n--; // the first byte of a two-byte character would end it
        }
    }
    engraving *ep =
        static_cast<engraving *>(alloc(static_cast<unsigned>(sizeof(engraving) + n + 1)));
    std::memset(ep, 0, sizeof(engraving));
    ep->engr_txt = text_start(ep);
    std::memcpy(ep->engr_txt, s, n);
    ep->engr_txt[n] = '\0';
    ep->engr_x = static_cast<int8_t>(x);
    ep->engr_y = static_cast<int8_t>(y);
    ep->engr_lth = static_cast<int32_t>(n + 1);
    return ep;
}

bool on_earth_level() {
    return on_level(&u.level_now, &dungeon_topology.earth_level);
}

// The kind of the room holding the square; -1 outside every room.
int room_kind_at(int x, int y) {
    int n = level.cells[x][y].room_number;
    return n >= ROOMOFFSET ? rooms[n - ROOMOFFSET].kind : -1;
}

// Floor and walls of built places, as opposed to rock and the earth level's ground.
bool built_square(int ter) {
    return (ter >= TER_ROOM && !on_earth_level()) || IS_WALL(ter) || ter == TER_DOOR ||
           ter == TER_SECRET_DOOR;
}

bool is_mark(char c) {
    return c == '?' || c == '.' || c == ',' || c == '\'' || c == '`' || c == '-' || c == '|' ||
           c == '_';
}

} // namespace

// ---- the level's engravings ------------------------------------------------------------------

engraving *engr_at(int x, int y) {
    for (engraving *ep = head_engr; ep; ep = ep->next) {
        if (ep->engr_x == x && ep->engr_y == y) {
            return ep;
        }
    }
    return nullptr;
}

bool sengr_at(const char *text, int x, int y) {
    engraving *ep = engr_at(x, y);
    return ep && ep->engr_type != HEADSTONE && ep->engr_time <= moves &&
           strstri(ep->engr_txt, text) != nullptr;
}

void make_engr_at(int x, int y, const char *text, long time, int kind) {
    if (engraving *old = engr_at(x, y)) {
        del_engr(old);
    }
    engraving *ep = new_engraving(x, y, text);
    ep->next = head_engr;
    head_engr = ep;
    if (!in_mklev && !std::strcmp(text, "Elbereth")) {
        exercise(A_WIS, true);
    }
    ep->engr_time = static_cast<int32_t>(time);
    ep->engr_type = static_cast<int8_t>(kind > 0 ? kind : rnd(5));
}

void del_engr(engraving *ep) {
    for (engraving **pp = &head_engr; *pp; pp = &(*pp)->next) {
        if (*pp == ep) {
            *pp = ep->next;
            std::free(ep);
            return;
        }
    }
    impossible("Error in del_engr?");
}

void del_engr_at(int x, int y) {
    if (engraving *ep = engr_at(x, y)) {
        del_engr(ep);
    }
}

void wipeout_text(char *engr, int cnt, unsigned seed) {
    const int lth = static_cast<int>(std::strlen(engr));
    if (lth && cnt > 0) {
        while (cnt--) {
            int nxt, use_rubout, bit;
            if (!seed) {
                nxt = rn2(lth);
                use_rubout = rn2(4);
                bit = rn2(2);
            } else {
                nxt = static_cast<int>(seed % static_cast<unsigned>(lth));
                seed = seed * 31 % 255;
                use_rubout = static_cast<int>(seed & 3);
                if (!seed) {
                    bit = rn2(2);
                } else {
                    seed = seed * 31 % 255;
                    bit = static_cast<int>(seed & 1);
                }
            }
            if (jrubout(engr, nxt, use_rubout, bit)) {
                continue;
            }
            char &c = engr[nxt];
            if (c == ' ') {
                continue;
            }
            if (is_mark(c)) {
                c = ' ';
                continue;
            }
            if (!use_rubout) {
                c = '?';
                continue;
            }
            const rubout *found = nullptr;
            for (const rubout &r : rubouts) {
                if (r.from == c) {
                    found = &r;
                    break;
                }
            }
            if (!found) {
                c = '?';
                continue;
            }
            const int n = static_cast<int>(std::strlen(found->to));
            int pick;
            if (!seed) {
                pick = rn2(n);
            } else {
                seed = seed * 31 % 255;
                pick = static_cast<int>(seed % static_cast<unsigned>(n));
            }
            c = found->to[pick];
        }
    }
    for (int i = lth - 1; i >= 0 && engr[i] == ' '; i--) {
        engr[i] = '\0';
    }
}

void wipe_engr_at(int x, int y, int count) {
    engraving *ep = engr_at(x, y);
    if (!ep || ep->engr_type == HEADSTONE) {
        return;
    }
    if (ep->engr_type == BURN && !is_ice(x, y)) {
        return;
    }
    if (ep->engr_type != ENGR_DUST && ep->engr_type != ENGR_BLOOD) {
        count = rn2(1 + 50 / (count + 1)) ? 0 : 1;
    }
    wipeout_text(ep->engr_txt, count, 0);
    while (*ep->engr_txt == ' ') {
        ep->engr_txt++;
    }
    if (!*ep->engr_txt) {
        del_engr(ep);
    }
}

void u_wipe_engr(int cnt) {
    if (can_reach_floor()) {
        wipe_engr_at(u.x, u.y, cnt);
    }
}

bool sense_engr_at(int x, int y, bool read_it) {
    engraving *ep = engr_at(x, y);
    if (!ep || !*ep->engr_txt) {
        return false;
    }
    const bool blind = hero_blind();
    bool sensed = false;
    switch (ep->engr_type) {
    case ENGR_DUST:
        if (!blind) {
            sensed = true;
            pline("何かの文字が%sに書いてある．", is_ice(x, y) ? "霜" : "ほこり");
        }
        break;
    case ENGRAVE:
    case HEADSTONE:
        if (!blind || can_reach_floor()) {
            sensed = true;
            pline("何かの文字が%sに刻まれている．", surface(x, y));
        }
        break;
    case BURN:
        if (!blind || can_reach_floor()) {
            sensed = true;
            pline("何かの文字が%s%sいる．", surface(x, y),
                  is_ice(x, y) ? "に刻まれて" : "に焼き付けられて");
        }
        break;
    case MARK:
        if (!blind) {
            sensed = true;
            pline("%sに落書がある．", surface(x, y));
        }
        break;
    case ENGR_BLOOD:
        if (!blind) {
            sensed = true;
            You("血文字がなぐり書きされているのを見つけた．");
        }
        break;
    default:
        impossible("%s is written in a very strange way.", "何か");
        sensed = true;
        break;
    }
    if (!sensed) {
        return false;
    }
    if (!read_it) {
        if (flags.suppress_alert < 0x700) {
            pline("[読むときは\"r.\"を使ってね]");
        }
        return false;
    }
    char buf[ENGR_MAX_LTH];
    const char *text = ep->engr_txt;
    size_t n = std::strlen(text);
    if (n > 225) {
        n = is_kanji2(text, 225) ? 224 : 225;
    }
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    if (!(buf[0] && !buf[1] && (buf[0] == 'x' || buf[0] == 'X'))) {
        u.conduct.reads_and_writes++;
    }
    You("%s：「%s」", blind ? "次のように感じた" : "読んだ", buf);
    if (flags.run_style > 1) {
        nomul(0);
    }
    return true;
}

char *random_engraving(char *buf) {
    buf[0] = '\0';
    if (rn2(4)) {
        (void)getrumor(0, buf, true);
    }
    if (!buf[0]) {
        std::snprintf(buf, ENGR_MAX_LTH, "%s", random_mesg[rn2(NUM_RANDOM_MESG)]);
    }
    wipeout_text(buf, static_cast<int>(std::strlen(buf)) / 4, 0);
    return buf;
}

void rloc_engr(engraving *ep) {
    for (int tries = 0; tries < 200; tries++) {
        int x = 2 + rn2(COLNO - 3);
        int y = rn2(ROWNO);
        if (!engr_at(x, y) && goodpos(x, y, nullptr, 0)) {
            ep->engr_x = static_cast<int8_t>(x);
            ep->engr_y = static_cast<int8_t>(y);
            return;
        }
    }
}

// ---- level files -----------------------------------------------------------------------------

namespace {

// The fixed part of an engraving on file; the link and the text pointer are written as zero.
template <class IO> void engraving_fields(IO &io, engraving &e) {
    io.pointer(0, e.next);
    io.pointer(4, e.engr_txt);
    io.field(8, e.engr_x);
    io.field(9, e.engr_y);
    io.field(12, e.engr_lth);
    io.field(16, e.engr_time);
    io.field(20, e.engr_type);
}

} // namespace

void save_engravings(int fd, int mode) {
    const bool writing = (mode & 0x3) != 0;
    for (engraving *ep = head_engr, *next; ep; ep = next) {
        next = ep->next;
        if (writing && ep->engr_lth && *ep->engr_txt) {
            uint8_t rec[4 + ENGR_FILE_HEAD] = {};
            record_writer w{rec};
            w.put(0, ep->engr_lth);
            record_writer head{rec + 4};
            engraving_fields(head, *ep);
            bwrite(fd, rec, sizeof rec);
            bwrite(fd, text_start(ep), static_cast<unsigned>(ep->engr_lth));
        }
        if (mode & 0x4) {
            std::free(ep);
        }
    }
    if (writing) {
        uint8_t end[4] = {};
        bwrite(fd, end, sizeof end);
    }
    if (mode & 0x4) {
        head_engr = nullptr;
    }
}

engraving *engr_from_file(const uint8_t head[ENGR_FILE_HEAD], const char *text, int32_t lth,
                          const char **why) {
    engraving e{};
    record_reader r{head};
    engraving_fields(r, e);
    if (lth < 1 || lth > ENGR_MAX_LTH || e.engr_lth != lth) {
        *why = "an engraving of a bad length";
        return nullptr;
    }
    if (e.engr_x < 1 || e.engr_x >= COLNO || e.engr_y < 0 || e.engr_y >= ROWNO) {
        *why = "an engraving off the map";
        return nullptr;
    }
    if (e.engr_type < ENGR_DUST || e.engr_type > HEADSTONE) {
        *why = "an engraving of no kind";
        return nullptr;
    }
    if (text[lth - 1] != '\0') {
        *why = "an engraving whose text does not end";
        return nullptr;
    }
    engraving *ep = static_cast<engraving *>(alloc(static_cast<unsigned>(sizeof(engraving) + lth)));
    *ep = e;
    std::memcpy(text_start(ep), text, static_cast<size_t>(lth));
    // wearing skipped the leading blanks; the text starts at the front of its block again
    ep->engr_txt = text_start(ep);
    // one still being engraved when the level was left (or a bones level from a later turn)
    // is finished now; one already readable keeps its turn, so writing the level again gives
    // the same bytes
    if (ep->engr_time > moves) {
        ep->engr_time = static_cast<int32_t>(moves);
    }
    return ep;
}

void free_engravings(engraving *chain) {
    while (chain) {
        engraving *next = chain->next;
        std::free(chain);
        chain = next;
    }
}

// ---- words and reach -------------------------------------------------------------------------

bool can_reach_floor() {
    if (u_swallowed()) {
        return false;
    }
    if (u.steed && u.skills[skill::riding].level < skill::basic) {
        return false;
    }
    if (!hero_levitating()) {
        return true;
    }
    return Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now);
}

bool freehand() {
    if (!uwep || !welded(uwep)) {
        return true;
    }
    if (objects_flag(uwep->kind, KF_BULKY)) {
        return false; // a welded two-handed weapon takes both hands
    }
    return !(uarms && uarms->cursed);
}

const char *surface(int x, int y) {
    int ter = level.cells[x][y].terrain;
    if (x == u.x && y == u.y && u_swallowed() && u.holder && u.holder->form &&
        (u.holder->form->flags1 & M1_ANIMAL)) {
        return "胃袋";
    }
    if ((ter == TER_AIR || ter == TER_CLOUD) && Is_airlevel(&u.level_now)) {
        return "空中";
    }
    if (is_pool(x, y)) {
        return u_underwater() && !Is_waterlevel(&u.level_now) ? "水の底" : "水中";
    }
    if (is_ice(x, y)) {
        return "氷";
    }
    if (is_lava(x, y)) {
        return "溶岩";
    }
    switch (ter) {
    case TER_LOWERED_DRAWBRIDGE:
        return "橋";
    case TER_ALTAR:
        return "祭壇";
    case TER_GRAVE:
        return "墓石";
    case TER_FOUNTAIN:
        return "泉";
    default:
        break;
    }
    return built_square(ter) ? "床" : "地面";
}

const char *ceiling(int x, int y) {
    int ter = level.cells[x][y].terrain;
    int kind = room_kind_at(x, y);
    if (kind == RM_VAULT) {
        return "倉庫の天井";
    }
    if (kind == RM_TEMPLE) {
        return "寺院の天井";
    }
    if (kind >= RM_SHOP_BASE) {
        return "店の天井";
    }
    if (ter == TER_AIR || ter == TER_CLOUD) {
        return "空";
    }
    if (u_underwater()) {
        return "水面";
    }
    return built_square(ter) ? "天井" : "上方の岩";
}
