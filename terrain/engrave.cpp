// Engravings: the level's writings on the floor, how they wear and are read, how they go to and
// come from a level file; and the words for the ground and what is overhead.
#include "terrain/engrave.h"
#include "dungeon/mkobj.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "combat/polyself.h"
#include "combat/weapon.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/shk.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

// Head of a singly linked list with the newest engraving first. The list owns its entries, each a
// single heap block, and lookups take the first match for a square. make_engr_at keeps one
// engraving a square by deleting the old one before it adds another.
engraving *head_engr = nullptr;

namespace {

struct rubout {
    char from;
    // Each character of the string is one possible outcome of wear, so 'A' can only become '^'
    // while 'E' has five outcomes. A character without a row wears into '?' instead.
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
// Taken from the table itself, so the draw rn2(NUM_RANDOM_MESG) covers indexes 0 to 40 and cannot
// run past the last row.
constexpr int NUM_RANDOM_MESG = sizeof random_mesg / sizeof random_mesg[0];
static_assert(NUM_RANDOM_MESG == 41, "random engravings are drawn from 41 rows");

// The text lies in the same heap block, straight after the struct. This is where the block's text
// begins; engr_txt may point further in once wearing has skipped leading blanks, so saving and
// checking start from here.
char *text_start(engraving *ep) {
    return reinterpret_cast<char *>(ep + 1);
}

// A new engraving of the text, not yet on any list; the text is cut whole characters short of
// the longest text an engraving holds.
engraving *new_engraving(int x, int y, const char *s) {
    size_t n = std::strlen(s);
    // ENGR_MAX_LTH counts the terminating zero, so at most ENGR_MAX_LTH - 1 bytes of text are
    // kept.
    if (n > ENGR_MAX_LTH - 1) {
        n = ENGR_MAX_LTH - 1;
        if (is_kanji2(s, static_cast<int>(n))) {
            n--; // the first byte of a two-byte character would end it
        }
    }
    // One allocation holds struct, text and terminator, so a single free releases everything;
    // engr_txt must never be freed by itself.
    engraving *ep =
        static_cast<engraving *>(alloc(static_cast<unsigned>(sizeof(engraving) + n + 1)));
    // Only the struct is cleared. The type and time stay zero and the link null until make_engr_at
    // fills them in.
    std::memset(ep, 0, sizeof(engraving));
    ep->engr_txt = text_start(ep);
    std::memcpy(ep->engr_txt, s, n);
    ep->engr_txt[n] = '\0';
    ep->engr_x = static_cast<int8_t>(x);
    ep->engr_y = static_cast<int8_t>(y);
    // The stored length includes the terminator: "Elbereth" gives 9. It is not reduced when the
    // text wears, because it also tells how many bytes of the block go to the level file.
    ep->engr_lth = static_cast<int32_t>(n + 1);
    return ep;
}

// The kind of the room holding the square; -1 outside every room.
int room_kind_at(int x, int y) {
    // Room numbers below ROOMOFFSET do not index rooms, so they must be ruled out before the
    // subtraction.
    int n = level.cells[x][y].room_number;
    return n >= ROOMOFFSET ? rooms[n - ROOMOFFSET].kind : -1;
}

// Floor and walls of built places, as opposed to rock and the earth level's ground.
bool built_square(int ter) {
    // The first test takes in every terrain from TER_ROOM upward, except on the earth level. Walls
    // and doors are named separately and count as built even there.
    return (ter >= TER_ROOM && !on_earth_level()) || IS_WALL(ter) || ter == TER_DOOR ||
           ter == TER_SECRET_DOOR;
}

// These marks have nothing simpler to wear into, so wipeout_text blanks them at once. As '?' is
// among them, a letter that became '?' vanishes the next time it is hit.
bool is_mark(char c) {
    return c == '?' || c == '.' || c == ',' || c == '\'' || c == '`' || c == '-' || c == '|' ||
           c == '_';
}

} // namespace

// ---- the level's engravings ------------------------------------------------------------------

engraving *engr_at(int x, int y) {
    // A linear walk; null means the square has no engraving. The pointer is good only until
    // something wears, replaces or deletes the engraving.
    for (engraving *ep = head_engr; ep; ep = ep->next) {
        if (ep->engr_x == x && ep->engr_y == y) {
            return ep;
        }
    }
    return nullptr;
}

// The text may stand anywhere within the engraving. Headstones never count, and neither does an
// engraving whose finishing turn is still ahead: one made with time 103 is not found until moves
// reaches 103.
bool sengr_at(const char *text, int x, int y) {
    engraving *ep = engr_at(x, y);
    return ep && ep->engr_type != HEADSTONE && ep->engr_time <= moves &&
           strstri(ep->engr_txt, text) != nullptr;
}

// Replaces whatever is written on the square. The old engraving is freed before the new text is
// copied, so text must not point into it; callers that add to or alter an old engraving build the
// result in a buffer of their own first.
void make_engr_at(int x, int y, const char *text, long time, int kind) {
    if (engraving *old = engr_at(x, y)) {
        del_engr(old);
    }
    engraving *ep = new_engraving(x, y, text);
    ep->next = head_engr;
    head_engr = ep;
    // Wisdom is exercised only for exactly this text, and not while a level is being made.
    if (!in_mklev && !std::strcmp(text, "Elbereth")) {
        exercise(A_WIS, true);
    }
    ep->engr_time = static_cast<int32_t>(time);
    // A kind of 0 asks for a random one, drawn from 1 to 5. The polymorph wand relies on this when
    // it rewrites an engraving.
    ep->engr_type = static_cast<int8_t>(kind > 0 ? kind : rnd(5));
}

void del_engr(engraving *ep) {
    // Walking the links rather than the entries lets the head be unlinked in the same way as any
    // other entry. An engraving that is not on the list is reported and left unfreed.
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

// Makes cnt attempts to wear one character of the text in place. Not every attempt changes
// something: one that hits a space is simply used up. With seed 0 the choices come from rn2;
// otherwise they are derived from the seed.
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
                // For "Elbereth" with seed 10: position 10 % 8 = 2, the 'b'; the seed becomes 310
                // % 255 = 55, so use_rubout is 3; then 1705 % 255 = 175, so bit is 1. If jrubout
                // leaves the character alone, the 'b' wears into '|', its only outcome.
                nxt = static_cast<int>(seed % static_cast<unsigned>(lth));
                seed = seed * 31 % 255;
                use_rubout = static_cast<int>(seed & 3);
                // Zero stands for no seed, so once the seed reaches it the remaining choices are
                // drawn at random.
                if (!seed) {
                    bit = rn2(2);
                } else {
                    seed = seed * 31 % 255;
                    bit = static_cast<int>(seed & 1);
                }
            }
            // jrubout gets the first chance at the position. When it answers true this attempt is
            // finished, and the single-byte rules below must not touch the character as well.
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
            // One attempt in four, when drawn at random, skips the table and turns the character
            // straight into '?'.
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
            // The seeded branch steps the seed once more, so the choice of outcome does not reuse
            // the number that gave bit.
            if (!seed) {
                pick = rn2(n);
            } else {
                seed = seed * 31 % 255;
                pick = static_cast<int>(seed % static_cast<unsigned>(n));
            }
            c = found->to[pick];
        }
    }
    // Trailing blanks are cut even when cnt is 0. A text worn down to nothing but blanks becomes
    // empty, which is how wipe_engr_at learns that the engraving is gone.
    for (int i = lth - 1; i >= 0 && engr[i] == ' '; i--) {
        engr[i] = '\0';
    }
}

// Wears the engraving on the square and deletes it when no text is left, so a pointer to it
// obtained earlier may be dangling afterwards. Headstones do not wear, and burned writing wears
// only on ice.
void wipe_engr_at(int x, int y, int count) {
    engraving *ep = engr_at(x, y);
    if (!ep || ep->engr_type == HEADSTONE) {
        return;
    }
    if (ep->engr_type == BURN && !is_ice(x, y)) {
        return;
    }
    if (ep->engr_type != ENGR_DUST && ep->engr_type != ENGR_BLOOD) {
        // Anything but dust and blood loses at most one character, and seldom: with count 4 the
        // draw is rn2(11), one chance in 11; with count 0 it is rn2(51). A larger count improves
        // the odds but not the amount.
        count = rn2(1 + 50 / (count + 1)) ? 0 : 1;
    }
    wipeout_text(ep->engr_txt, count, 0);
    // Leading blanks are skipped by moving the pointer, not the bytes. From here on engr_txt can
    // differ from text_start, while engr_lth still describes the whole text in the block.
    while (*ep->engr_txt == ' ') {
        ep->engr_txt++;
    }
    if (!*ep->engr_txt) {
        del_engr(ep);
    }
}

// The hero disturbs only the writing on the own square, and only with the floor in reach; a
// levitating or engulfed hero normally leaves it as it is.
void u_wipe_engr(int cnt) {
    if (can_reach_floor()) {
        wipe_engr_at(u.x, u.y, cnt);
    }
}

// Tells the hero that writing is here and, with read_it, shows it. The result is true only when
// the text was read; noticing it without reading gives false.
bool sense_engr_at(int x, int y, bool read_it) {
    engraving *ep = engr_at(x, y);
    if (!ep || !*ep->engr_txt) {
        return false;
    }
    const bool blind = hero_blind();
    bool sensed = false;
    switch (ep->engr_type) {
    // Dust, marker and blood have to be seen. Carved, burned and headstone writing can also be
    // felt by a blind hero who reaches the floor.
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
        // An unknown kind is reported as an internal error but still counts as noticed, so its
        // text can be read.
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
    // The message shows at most 225 bytes. If byte 225 is the second half of a two-byte character
    // the cut moves back to 224, so that no half character is printed.
    if (n > 225) {
        n = is_kanji2(text, 225) ? 224 : 225;
    }
    std::memcpy(buf, text, n);
    buf[n] = '\0';
    // A lone x or X does not count against the reading and writing conduct; read_engraving_text
    // makes the same exception for writing.
    if (!(buf[0] && !buf[1] && (buf[0] == 'x' || buf[0] == 'X'))) {
        u.conduct.reads_and_writes++;
    }
    You("%s：「%s」", blind ? "次のように感じた" : "読んだ", buf);
    // Reading interrupts a run whose style is above 1, so the hero does not rush on past the
    // message.
    if (flags.run_style > 1) {
        nomul(0);
    }
    return true;
}

// Fills buf, which must hold ENGR_MAX_LTH bytes, and returns it. Three times in four a rumor is
// tried first; the table serves the remaining quarter and any rumor that comes back empty.
char *random_engraving(char *buf) {
    buf[0] = '\0';
    if (rn2(4)) {
        (void)getrumor(0, buf, true);
    }
    if (!buf[0]) {
        std::snprintf(buf, ENGR_MAX_LTH, "%s", random_mesg[rn2(NUM_RANDOM_MESG)]);
    }
    // The text appears already worn, with one attempt for every four bytes: the 9 bytes of
    // "Owlbreath" get two.
    wipeout_text(buf, static_cast<int>(std::strlen(buf)) / 4, 0);
    return buf;
}

// Moves the engraving to a random free square by rewriting its coordinates; its place in the list
// does not change. If 200 draws find no square that suits, it stays where it was.
void rloc_engr(engraving *ep) {
    for (int tries = 0; tries < 200; tries++) {
        // Columns run from 2 to COLNO - 2 and rows from 0 to ROWNO - 1.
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
    // The same template serves the writer and the reader, so both directions share these offsets.
    // Changing one changes the level file format. The offsets leave gaps, such as bytes 10 and 11,
    // which stay zero on file because save_engravings clears the record first.
    io.pointer(0, e.next);
    io.pointer(4, e.engr_txt);
    io.field(8, e.engr_x);
    io.field(9, e.engr_y);
    io.field(12, e.engr_lth);
    io.field(16, e.engr_time);
    io.field(20, e.engr_type);
}

} // namespace

// The low two bits of mode ask for writing and bit 0x4 for freeing; both may be set, in which case
// each engraving is written before it is freed.
void save_engravings(int fd, int mode) {
    const bool writing = (mode & 0x3) != 0;
    for (engraving *ep = head_engr, *next; ep; ep = next) {
        next = ep->next;
        // Engravings without text are left out of the file. They are still freed below when the
        // mode asks for it.
        if (writing && ep->engr_lth && *ep->engr_txt) {
            uint8_t rec[4 + ENGR_FILE_HEAD] = {};
            record_writer w{rec};
            // The length goes in twice, ahead of the head and inside it. Reading compares the two,
            // so a mismatch exposes a damaged record.
            w.put(0, ep->engr_lth);
            record_writer head{rec + 4};
            engraving_fields(head, *ep);
            bwrite(fd, rec, sizeof rec);
            // The bytes are taken from the front of the block, because engr_lth counts from there.
            // Starting at engr_txt after leading blanks had worn away would run past the end of
            // the text.
            bwrite(fd, text_start(ep), static_cast<unsigned>(ep->engr_lth));
        }
        if (mode & 0x4) {
            std::free(ep);
        }
    }
    if (writing) {
        // Four zero bytes where the next length would stand end the list. No real record can begin
        // that way, since a stored length includes the terminator and is at least 1.
        uint8_t end[4] = {};
        bwrite(fd, end, sizeof end);
    }
    if (mode & 0x4) {
        // The entries are gone, so the head must not go on pointing at them.
        head_engr = nullptr;
    }
}

engraving *engr_from_file(const uint8_t head[ENGR_FILE_HEAD], const char *text, int32_t lth,
                          const char **why) {
    // Builds an engraving from a file record, or returns null with the reason in *why; on success
    // *why is null. lth is the length read ahead of the head, and text must hold that many bytes.
    // The result is not put on the level's list here.
    engraving e{};
    record_reader r{head};
    engraving_fields(r, e);
    *why = e.engr_lth != lth ? "an engraving of a bad length" : engraving_fault(e, text);
    // Nothing is allocated until the record has passed. By then lth equals the head's own length
    // and lies between 1 and ENGR_MAX_LTH, so the size below is bounded.
    if (*why) {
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

// Returns what is wrong with an engraving, or null when it is sound. It serves both sides: records
// being read and engravings about to be saved. text is the start of the stored text, not a pointer
// moved on by wearing.
const char *engraving_fault(const engraving &e, const char *text) {
    // The length must be checked first, because the last test uses it to index the text.
    if (e.engr_lth < 1 || e.engr_lth > ENGR_MAX_LTH) {
        return "an engraving of a bad length";
    }
    // Column 0 is not a valid place for an engraving, whereas row 0 is.
    if (e.engr_x < 1 || e.engr_x >= COLNO || e.engr_y < 0 || e.engr_y >= ROWNO) {
        return "an engraving off the map";
    }
    if (e.engr_type < ENGR_DUST || e.engr_type > HEADSTONE) {
        return "an engraving of no kind";
    }
    if (text[e.engr_lth - 1] != '\0') {
        return "an engraving whose text does not end";
    }
    return nullptr;
}

// Marks the engraving's square as used and answers true when an earlier one had already taken it.
// The coordinates should have passed engraving_fault first.
bool take_engraved_square(engraved_squares &squares, const engraving &e) {
    return !squares.taken.take(e.engr_x, e.engr_y);
}

void hold_engravings_to_reader() {
    // a level holds one a square: a longer list comes round to itself, and is cut before
    // anything of it is let go
    int walked = 0;
    // At most one engraving a square means at most COLNO * ROWNO entries, so a longer walk proves
    // a fault in the list. Cutting it here also guarantees that the loop below ends and frees
    // nothing twice.
    for (engraving **pp = &head_engr; *pp; pp = &(*pp)->next) {
        if (++walked > COLNO * ROWNO) {
            impossible("savelev: the engravings are a list that does not end");
            *pp = nullptr;
            break;
        }
    }
    engraved_squares squares;
    for (engraving **pp = &head_engr; *pp;) {
        engraving *ep = *pp;
        // An engraving without text is skipped before the square is marked, so it cannot push out
        // a real one on the same square.
        if (!ep->engr_lth || !*ep->engr_txt) {
            pp = &ep->next; // not written
            continue;
        }
        const char *why = engraving_fault(*ep, text_start(ep));
        // The fault test runs first, so only squares on the map are ever marked. Of two engravings
        // on one square the earlier in the list stays.
        if (!why && !take_engraved_square(squares, *ep)) {
            pp = &ep->next;
            continue;
        }
        // The message reads the coordinates, so it has to come before the free. Dropping the entry
        // here keeps the file to what engr_from_file accepts. pp stays put, because the link now
        // leads to the next entry.
        impossible("savelev: the engraving at (%d, %d): %s", int(ep->engr_x), int(ep->engr_y),
                   why ? why : "a second engraving on its square");
        *pp = ep->next;
        std::free(ep);
    }
}

void free_engravings(engraving *chain) {
    // Frees a whole chain, with null as an empty one. head_engr is not touched, so a caller that
    // passes the level's own list has to reset it.
    while (chain) {
        engraving *next = chain->next;
        std::free(chain);
        chain = next;
    }
}

// ---- words and reach -------------------------------------------------------------------------

bool can_reach_floor() {
    // An engulfed hero, and a rider below basic riding skill, cannot reach the floor whatever else
    // holds. Otherwise only levitation prevents it, and on the air and water levels not even that.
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

// Tells whether a hand can be used for something else. A welded one-handed weapon still leaves the
// other hand, unless a cursed shield occupies it.
bool freehand() {
    if (!uwep || !welded(uwep)) {
        return true;
    }
    if (objects_flag(uwep->kind, KF_BULKY)) {
        return false; // a welded two-handed weapon takes both hands
    }
    return !(uarms && uarms->cursed);
}

// The same question as freehand, but it also refuses a hero without hands and tells the player
// why.
bool hands_ready() {
    if (hero_handless()) {
        pline("あなたには手がない！");
        return false;
    }
    if (!freehand()) {
        You("%sが空いていない．", body_part(BODY_PART_HAND));
        return false;
    }
    return true;
}

// The word for what lies underfoot, for use in messages. The tests go from special to general: the
// inside of an animal comes before the terrain, and the choice between floor and ground is made
// only when nothing else fits.
const char *surface(int x, int y) {
    int ter = level.cells[x][y].terrain;
    if (x == u.x && y == u.y && u_swallowed() && u.holder && u.holder->form &&
        (u.holder->form->flags1 & BODY_ANIMAL)) {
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

// The word for what is overhead. The room's kind is tested before the terrain, so a vault, temple
// or shop is named whatever the square itself is; kinds from RM_SHOP_BASE up all count as shops.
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

// ---- the engrave command ---------------------------------------------------------------------

namespace {

bool hero_can_see() {
    return !hero_blind();
}

// The non-space bytes of a text.
int inked_length(const char *text) {
    // Counts bytes, not characters: a two-byte character counts as 2. The time taken and the wear
    // on the stylus use this number, and cut_after counts in the same way.
    int n = 0;
    for (const char *p = text; *p; p++) {
        n += !isspace_8(static_cast<unsigned char>(*p));
    }
    return n;
}

// Cuts the text after `keep` non-space bytes, never inside a two-byte character.
void cut_after(char *text, int keep) {
    int n = 0;
    for (char *p = text; *p; p++) {
        if (isspace_8(static_cast<unsigned char>(*p))) {
            continue;
        }
        // The p[1] test keeps a stray first byte at the very end of the text from being taken for
        // a pair, which would step over the terminator.
        const bool pair = is_kanji1(text, static_cast<int>(p - text)) && p[1];
        const int bytes = pair ? 2 : 1;
        // With keep 5, "ab" followed by two two-byte characters gives 2, then 4; the second pair
        // would make 6, so the text ends after 4 bytes. Spaces cost nothing.
        if (n + bytes > keep) {
            *p = '\0';
            return;
        }
        n += bytes;
        if (pair) {
            p++;
        }
    }
}

// Each non-space byte may come out wrong, by the kind of writing and the hero's state.
void garble(char *text, int kind) {
    for (char *p = text; *p; p++) {
        if (isspace_8(static_cast<unsigned char>(*p))) {
            continue;
        }
        // The chances are drawn independently and add up: dust alone spoils 1 in 25, and a blind
        // hero writing in dust spoils about 13 in 100. A two-byte character is drawn for once, as
        // a whole.
        const bool wrong = ((kind == ENGR_DUST || kind == ENGR_BLOOD) && !rn2(25)) ||
                           (hero_blind() && !rn2(11)) || (hero_confused() && !rn2(7)) ||
                           (hero_stunned() && !rn2(4)) || (hero_hallucinating() && !rn2(2));
        if (!wrong) {
            // The second byte is stepped over so that it is never judged or replaced by itself,
            // which would break the character.
            if (is_kanji1(text, static_cast<int>(p - text)) && p[1]) {
                p++;
            }
            continue;
        }
        if (is_kanji1(text, static_cast<int>(p - text)) && p[1]) {
            jrndm_replace(p);
            p++;
        } else {
            *p = static_cast<char>(33 + rn2(93));
        }
    }
}

// Typed text keeps no control bytes: they would reach the screen raw.
bool has_control_byte(const char *text) {
    // The bytes are compared as unsigned. Where char is signed, the bytes from 0x80 up in two-byte
    // characters would be negative and wrongly taken for control bytes.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (*p < 0x20 || *p == 0x7F) {
            return true;
        }
    }
    return false;
}

const char *ice_or(int x, int y, const char *on_ice, const char *other) {
    return is_ice(x, y) ? on_ice : other;
}

// What writing on the floor knows as it goes: the old engraving, the stylus and the kind of
// writing it makes, what it does to the floor first, and what is said after.
struct engraving_plan {
    // Points into the level's list. Every step that deletes or moves the engraving sets this back
    // to null, and the later steps take null to mean a clear square.
    engraving *old = nullptr;
    object *stylus = nullptr;
    bool fingers = false;
    // doengrave sets the default and the stylus may change it; 0 means a kind to be drawn at
    // random.
    int kind = ENGR_DUST;
    int x = 0, y = 0;
    // The terrain of the square. stylus_refused fills it in, so it is valid only from then on, and
    // the wand messages and the headstone rules depend on it.
    int here = 0;
    const char *floor = nullptr;
    bool seeing = false;
    // ask is whether the hero goes on to write. wipe_old and move_old are only wishes recorded by
    // the stylus; carry_out_stylus_effects acts on them, or drops them at a grave.
    bool ask = true, zapped = false, wipe_old = false, move_old = false, identify = false;
    // overwrite delays the deletion of the old engraving until the new text has been entered, so a
    // cancelled prompt leaves it in place.
    bool dazzle = false, overwrite = false;
    // When not empty, this text replaces the old engraving at once and the player is not asked for
    // any.
    char new_text[ENGR_MAX_LTH] = "";
    // May point at after_buf in this same plan, so a copied plan would still refer to the buffer
    // of the first one. Pass it by reference.
    const char *after = nullptr;
    char after_buf[OBJ_NAME_BUFSZ] = "";
};

// What the bugs on the floor do under a wand, said after the writing when the hero sees.
void bug_text(engraving_plan &p, const char *fmt) {
    // fmt must take exactly one string, the word for the floor, so p.floor and p.seeing have to be
    // set before a wand is judged.
    if (p.seeing) {
        std::snprintf(p.after_buf, sizeof p.after_buf, fmt, p.floor);
        p.after = p.after_buf;
    }
}

// Where nothing can be written, or by a form that cannot hold a stylus; true when so. Inside an
// engulfer that can be written on, the writing dissolves once the stylus is chosen.
bool cannot_write_here(const species *form, int x, int y, bool &dissolve) {
    // Being engulfed is tested before the terrain, so lava or water under the engulfer does not
    // matter.
    if (u_swallowed()) {
        monster *eng = u.holder;
        if (eng && is_animal(eng->form)) {
            pline("何を書くんだい？「ヨナはここにあり」？");
            return true;
        }
        if (eng && (eng->form->mlet == S_VORTEX || eng->species_number == PM_AIR_ELEMENTAL)) {
            You("%sに届かない．", surface(x, y));
            return true;
        }
        dissolve = true;
    } else if (is_lava(x, y)) {
        You("溶岩には書けない！");
        return true;
    } else if (is_pool(x, y) || level.cells[x][y].terrain == TER_FOUNTAIN) {
        You("水には書けない！");
        return true;
    }
    if (Is_airlevel(&u.level_now) || Is_waterlevel(&u.level_now)) {
        You("空中には書けない！");
        return true;
    }
    if (nohands(form) || form->msize == SIZE_TINY || form->mlet == S_ANT) {
        You("何も持てない！");
        return true;
    }
    // The load is checked last, when nothing about the place or the form forbids writing.
    return check_capacity(nullptr) != 0;
}

// The chosen stylus may still not write: no free hand, the engulfer, a floor out of reach, an
// altar or a grave. Nothing when the writing goes on.
std::optional<int> stylus_refused(engraving_plan &p, const char *writer, bool dissolve) {
    object *stylus = p.stylus;
    const int x = p.x, y = p.y;
    // A stylus already wielded or worn needs no further hand. The optional holds the command's
    // result: 0 when no time passed, 1 when it did, and empty to go on.
    if (!p.fingers && !freehand() && stylus != uwep && !stylus->worn_mask) {
        pline("%sが空いていないので書けない！", body_part(BODY_PART_HAND));
        return 0;
    }
    if (dissolve) {
        You("%sで%sをくすぐった．", writer, mon_nam(u.holder));
        Your("メッセージは消えた．．．");
        return 0;
    }
    // Wands are let through without reaching the floor because they can be zapped from above.
    // judge_stylus and carry_out_stylus_effects test the reach for them later.
    const bool is_wand = !p.fingers && stylus->class_code == WAND_CLASS;
    if (!is_wand && !can_reach_floor()) {
        You("%sに届かない！", surface(x, y));
        return 0;
    }
    p.here = level.cells[x][y].terrain;
    if (p.here == TER_ALTAR) {
        You("%sを使って祭壇に書こうとした．", writer);
        altar_wrath(x, y);
        return 0;
    }
    if (p.here == TER_GRAVE) {
        if (p.fingers) {
            You("%sに小さなしみをつけることしかできなかった．", surface(x, y));
            return 0;
        }
        // The flag is set on the first disturbance, so the ghoul comes once a grave. That attempt
        // costs the turn and writes nothing; a second one gets through to the headstone.
        if (!level.cells[x][y].horizontal) { // a grave not yet disturbed
            You("不死の者の眠りを妨げた！");
            level.cells[x][y].horizontal = 1;
            (void)makemon(&mons[PM_GHOUL], x, y, 0);
            exercise(A_WIS, false);
            return 1;
        }
    }
    return std::nullopt;
}

// A wand that can be zapped is zapped at the floor: its kind decides the writing, what it does
// to the old engraving, and what is said after.
void engrave_with_wand(engraving_plan &p) {
    object *stylus = p.stylus;
    const int x = p.x, y = p.y;
    check_unpaid(stylus);
    p.zapped = true;
    // From the air a zap may work but normally nothing is written. Wands that mark the floor by
    // themselves set ask again in their cases, so this must come before the switch.
    if (hero_levitating()) {
        p.ask = false;
    }
    switch (stylus->kind) {
    case WAN_LIGHT:
    case WAN_ENLIGHTENMENT:
    case WAN_SECRET_DOOR_DETECTION:
    case WAN_CREATE_MONSTER:
    case WAN_CREATE_HORDE:
    case WAN_WISHING:
        zapnodir(stylus);
        break;
    case WAN_HEALING:
    case WAN_EXTRA_HEALING:
        bug_text(p, "%sの上の虫が元気になったようだ！");
        break;
    case WAN_SLOW_MONSTER:
        bug_text(p, "%sの上の虫の動きが遅くなった！");
        break;
    case WAN_SPEED_MONSTER:
        bug_text(p, "%sの上の虫の動きが速くなった！");
        break;
    case WAN_FEAR:
        bug_text(p, "%sの上の虫が逃げだした！");
        break;
    case WAN_SLEEP:
    case WAN_DEATH:
        bug_text(p, "%sの上の虫の動きが止まった！");
        break;
    case WAN_STRIKING:
        p.after = "あなたが書こうとすると杖は抵抗した！";
        break;
    case WAN_MAGIC_MISSILE:
        p.ask = true;
        bug_text(p, "%sは散弾で細かい穴だらけになった！");
        break;
    case WAN_MAKE_INVISIBLE:
    case WAN_CANCELLATION:
        // Headstones are exempt from erasing, and the teleportation case below spares them too.
        if (p.old && p.old->engr_type != HEADSTONE) {
            p.wipe_old = true;
            bug_text(p, "%sの上の文字は消えた！");
        }
        break;
    case WAN_COLD:
        if (p.seeing) {
            p.after = "氷のかけらが杖からこぼれ落ちた．";
        }
        // Cold removes only burned writing; other kinds stay.
        if (p.old && p.old->engr_type == BURN) {
            p.wipe_old = true;
        }
        break;
    case WAN_TELEPORTATION:
        if (p.old && p.old->engr_type != HEADSTONE) {
            p.move_old = true;
            bug_text(p, "%sの上の文字は消えた！");
        }
        break;
    case WAN_POLYMORPH:
        if (p.old) {
            p.wipe_old = true;
            if (p.seeing) {
                // Kind 0 leaves the new kind to chance in make_engr_at. At a grave
                // carry_out_stylus_effects turns it into a headstone instead.
                p.kind = 0;
                (void)random_engraving(p.new_text);
            }
        }
        break;
    case WAN_DRAINING:
        if (p.old) {
            u_wipe_engr(5);
            // The wear may have deleted the engraving, so the old pointer cannot be used again and
            // the square is looked up afresh.
            p.old = engr_at(x, y);
            if (!p.old) {
                bug_text(p, "%sの上の文字は消えた！");
            } else if (p.seeing) {
                // The worn text is copied into the plan before the old engraving is wiped, then
                // written back as a new one of the same kind.
                std::snprintf(p.new_text, sizeof p.new_text, "%s", p.old->engr_txt);
                p.kind = p.old->engr_type;
                p.wipe_old = true;
            }
        }
        break;
    case WAN_DIGGING:
        p.kind = ENGRAVE;
        p.ask = true;
        // The naming messages depend on the kind still being unknown. The discovery itself waits
        // for carry_out_stylus_effects.
        if (!objects_flag(stylus->kind, KF_KIND_KNOWN) && flags.verbose) {
            pline("これは穴掘りの杖だ！");
        }
        p.identify = true;
        p.after = !p.seeing             ? "穴が開く音を聞いた！"
                  : p.here == TER_GRAVE ? "墓石から破片が飛び散った．"
                  : is_ice(x, y)        ? "氷の表面から氷のかけらが飛び散った．"
                                        : "砂利が床から飛び散った．";
        break;
    case WAN_FIRE:
    case WAN_FIREBALL:
        p.kind = BURN;
        p.ask = true;
        if (!objects_flag(stylus->kind, KF_KIND_KNOWN)) {
            pline(stylus->kind == WAN_FIRE ? "これは炎の杖だ！" : "これは火球の杖だ！");
        }
        p.identify = true;
        p.after = p.seeing ? "炎が杖から飛び散った．" : "杖が暖かくなったような気がした．";
        break;
    case WAN_LIGHTNING:
        p.kind = BURN;
        p.ask = true;
        if (!objects_flag(stylus->kind, KF_KIND_KNOWN)) {
            pline("これは雷の杖だ！");
        }
        p.identify = true;
        if (p.seeing) {
            p.after = "火花が杖から飛び散った．";
            p.dazzle = true;
        } else {
            p.after = "パチパチという音を聞いた！";
        }
        break;
    default:
        break;
    }
}

// The stylus decides the kind of writing by its class; some cannot write at all, a towel wipes
// and a wand is zapped. Nothing when the writing goes on.
std::optional<int> judge_stylus(engraving_plan &p) {
    object *stylus = p.stylus;
    const int x = p.x, y = p.y;
    const int cls = stylus->class_code;
    const int sk = objects[stylus->kind].skill;
    switch (cls) {
    case WEAPON_CLASS:
        // Only skills in the range from dagger to saber can carve. Below enchantment -2 the blade
        // is too blunt and the default kind of writing stays; other weapons keep the default as
        // well.
        if (sk >= skill::dagger && sk <= skill::saber) {
            if (stylus->enchantment < -2) {
                pline("%sは刃がボロボロで，文字を彫れない．", xname(stylus));
            } else {
                p.kind = ENGRAVE;
            }
        }
        break;
    case ARMOR_CLASS:
        // Boots can scuff letters into the dust. All other armor falls through to the refusal for
        // things that are too big.
        if (sk == ARM_BOOTS) {
            p.kind = ENGR_DUST;
            break;
        }
        [[fallthrough]];
    case BALL_CLASS:
    case ROCK_CLASS:
        pline("そんな大きなものを使って文字を刻めない！");
        p.ask = false;
        break;
    case RING_CLASS:
    case GEM_CLASS:
        // Hard gems and rings carve; soft ones only mark the dust.
        p.kind = objects_flag(stylus->kind, KF_HARD) ? ENGRAVE : ENGR_DUST;
        break;
    case TOOL_CLASS:
        if (stylus == ublindf) {
            pline("ちょっとそれで彫るのは大変だろう，そう思わない？");
            return 0;
        }
        if (objects[stylus->kind].skill == skill::lightsaber) {
            if (stylus->lit) {
                p.kind = BURN;
            } else {
                Your("%sは起動していない！", xname(stylus));
                p.kind = ENGR_DUST;
            }
        } else if (stylus->kind == TOWEL) {
            // A towel never writes. It wipes dust, blood and marker, and the deletion waits for
            // carry_out_stylus_effects.
            p.ask = false;
            engraving *old = p.old;
            if (old && (old->engr_type == ENGR_DUST || old->engr_type == ENGR_BLOOD ||
                        old->engr_type == MARK)) {
                if (p.seeing) {
                    You("メッセージを拭きとった．");
                } else {
                    pline("%sは%sなった．", Yname2(stylus),
                          ice_or(x, y, "氷づけに", "ほこりまみれに"));
                }
                p.wipe_old = true;
            } else if (old) {
                pline("この文字は%sでは拭きとれない．", xname(stylus));
            } else {
                pline("%sは%sなった．", Yname2(stylus), ice_or(x, y, "氷づけに", "ほこりまみれに"));
            }
        } else if (stylus->kind == MAGIC_MARKER) {
            if (stylus->enchantment < 1) {
                Your("マーカは乾ききった．");
                p.kind = ENGR_DUST;
            } else {
                p.kind = MARK;
            }
        }
        break;
    case FOOD_CLASS:
    case SCROLL_CLASS:
    case SPBOOK_CLASS:
        Your("%sは%sなった．", xname(stylus), ice_or(x, y, "氷づけに", "汚なく"));
        p.ask = false;
        break;
    case WAND_CLASS:
        if (!zappable(stylus)) {
            // A wand that cannot be zapped is just a stick, so the reach test that stylus_refused
            // skipped for wands is made up here.
            if (!can_reach_floor()) {
                You("%sに届かない！", p.floor);
                return 0;
            }
            break;
        }
        engrave_with_wand(p);
        break;
    case VENOM_CLASS:
        if (flags.debug_mode) {
            pline("ふむ．これこそ本当の毒舌だ．");
            p.kind = ENGR_DUST;
            break;
        }
        [[fallthrough]];
    case ILLOBJ_CLASS:
        impossible("You're engraving with an illegal object!");
        p.kind = ENGR_DUST;
        break;
    default:
        p.kind = ENGR_DUST;
        break;
    }
    return std::nullopt;
}

// What the stylus did to the floor takes effect before any question: the headstone, the wand
// made known, the old engraving moved, wiped or changed, and a wand gone to dust. Nothing when
// the hero goes on to write.
std::optional<int> carry_out_stylus_effects(engraving_plan &p) {
    const int x = p.x, y = p.y;
    if (p.here == TER_GRAVE) {
        // On a grave, carving and the random kind become a headstone. Any other kind turns into
        // plain dust writing, and what the wand would have done to the old text is dropped.
        if (p.kind == ENGRAVE || p.kind == 0) {
            p.kind = HEADSTONE;
        } else {
            p.kind = ENGR_DUST;
            p.wipe_old = p.move_old = false;
            p.new_text[0] = '\0';
        }
    }
    if (p.identify) {
        discover_object(p.stylus->kind, true, true);
        more_experienced(0, 10);
    }
    if (p.move_old && p.old) {
        // The engraving goes on existing on another square. Forgetting it here makes the rest
        // treat this square as clear.
        rloc_engr(p.old);
        p.old = nullptr;
    }
    if (p.wipe_old && p.old) {
        del_engr(p.old);
        p.old = nullptr;
    }
    // The old engraving has been wiped by now, and the new text lives in the plan, so nothing
    // freed is copied.
    if (p.new_text[0]) {
        make_engr_at(x, y, p.new_text, moves, p.kind);
        pline("刻まれた文字は前と異なるようだ．");
        p.ask = false;
    }
    // An enchantment below 0 after the zap means the wand is spent. The message names it before
    // useup takes it away, and the turn is lost.
    if (p.zapped && p.stylus->enchantment < 0) {
        pline("%sは%s塵となった．", xname(p.stylus), p.seeing ? "激しく輝き，" : "");
        if (p.here != TER_GRAVE) {
            You("塵で%sに何か書こうとしたが，できなかった．", ice_or(x, y, "霜", "ほこり"));
        }
        useup(p.stylus);
        return 1;
    }
    // The stylus has had its effect and the hero does not write, yet the turn is used.
    if (!p.ask) {
        if (p.zapped && !can_reach_floor()) {
            You("%sに届かない！", p.floor);
        }
        return 1;
    }
    return std::nullopt;
}

// An old engraving is added to, wiped, or written over, by the kinds of both and the hero's
// answer. Nothing when the writing goes on.
std::optional<int> decide_over_old(engraving_plan &p) {
    engraving *old = p.old;
    if (!old) {
        return std::nullopt;
    }
    // The answer stays 'n' when the question does not come up, so writing of a different kind
    // replaces the old rather than adding to it. A headstone is always added to.
    char answer = 'n';
    if (p.kind == HEADSTONE) {
        answer = 'y';
    } else if (p.kind == old->engr_type && (!hero_blind() || p.kind == BURN || p.kind == ENGRAVE)) {
        answer = yn_function("何か書き加えますか？", ynqchars, 'y');
        if (answer == 'q') {
            pline("え？");
            return 0;
        }
    }
    // A blind hero comes here even after agreeing to add. Loose writing is then overwritten, but
    // burning onto burned text still adds, since in the last branch the kinds agree and the answer
    // is not 'n'.
    if (answer == 'n' || hero_blind()) {
        const int ot = old->engr_type;
        if (ot == ENGR_DUST || ot == ENGR_BLOOD || ot == MARK) {
            if (!hero_blind()) {
                pline("%sメッセージを拭きとった．", ot == ENGR_DUST ? "ほこりに書かれている"
                                                    : ot == ENGR_BLOOD
                                                        ? "血文字でなぐり書きされている"
                                                        : "書かれている");
                del_engr(old);
                p.old = nullptr;
            } else {
                p.overwrite = true;
            }
        } else if (p.kind == ENGR_DUST || p.kind == MARK || p.kind == ENGR_BLOOD) {
            You("%sに%sメッセージを拭きとれなかった．", p.floor,
                ot == BURN ? ice_or(p.x, p.y, "彫り込まれた", "焼き付けられた") : "刻まれた");
            return 1;
        } else if (p.kind != ot || answer == 'n') {
            if (!hero_blind() || can_reach_floor()) {
                pline("メッセージを上書きしようとした．");
            }
            p.overwrite = true;
        }
    }
    return std::nullopt;
}

const char *engraving_verb(const engraving_plan &p, bool adding) {
    // The verbs are given in their dictionary form, because read_engraving_text passes them
    // through jpast for the message and jpolite for the prompt.
    switch (p.kind) {
    case ENGR_DUST:
        return adding ? "書き加える" : "書く";
    case ENGRAVE:
        return adding ? "刻み加える" : "刻む";
    case BURN:
        return adding ? ice_or(p.x, p.y, "彫り加える", "焼き付けられている文字に書き加える")
                      : ice_or(p.x, p.y, "彫る", "焼き付ける");
    case MARK:
        return adding ? "落書に書き加える" : "はしり書きする";
    case ENGR_BLOOD:
        return adding ? "なぐり書きに書き加える" : "なぐり書きする";
    case HEADSTONE:
        return adding ? "墓碑銘を刻み加える" : "墓碑銘を刻む";
    default:
        return adding ? "奇妙な文字列に書き加える" : "奇妙な文字列を書く";
    }
}

// The text is asked for and garbled as the kind of writing and the hero's state make it; its
// inked length through len. Nothing when there is text to write.
std::optional<int> read_engraving_text(engraving_plan &p, char *text, int &len) {
    const bool adding = p.old && !p.overwrite;
    const char *place = p.kind == ENGR_DUST ? ice_or(p.x, p.y, "霜", "ほこり") : p.floor;
    const char *verb = engraving_verb(p, adding);
    You("%sで%sに%s．", p.fingers ? makeplural(body_part(BODY_PART_FINGER)) : doname(p.stylus),
        place, jpast(verb));
    char prompt[OBJ_NAME_BUFSZ];
    std::snprintf(prompt, sizeof prompt, "%sに何と%sか？", place, jpolite(verb));
    // the port fills a line of 256 bytes at most, the size of the engraving's own buffer
    win_getlin(prompt, text);
    text[ENGR_MAX_LTH - 1] = '\0';
    // The length is taken before garbling. A garbled single byte becomes one from 33 to 125, never
    // a space, so it goes on counting as ink.
    len = inked_length(text);
    if (len == 0 || std::strchr(text, '\033') || has_control_byte(text)) {
        // Once a wand has been zapped, giving no text still costs the turn; with any other stylus
        // it costs none.
        if (p.zapped) {
            if (!hero_blind()) {
                pline("%sは輝いたが，徐々に消えていった．", xname(p.stylus));
            }
            return 1;
        }
        pline("え？");
        return 0;
    }
    if (!(len == 1 && (std::strchr(text, 'x') || std::strchr(text, 'X')))) {
        u.conduct.reads_and_writes++;
    }
    garble(text, p.kind);
    return std::nullopt;
}

// How long the writing takes and how much of it the stylus allows, wearing a blade or a marker
// down as it goes; the message for when the hero is done.
const char *writing_effort(engraving_plan &p, char *text, int len) {
    object *stylus = p.stylus;
    int maxlen = ENGR_MAX_LTH - 1;
    const char *done = nullptr;
    switch (p.kind) {
    case ENGR_DUST:
        // A negative multi is the number of turns the hero is busy: 35 inked bytes give -3, and
        // fewer than 10 give 0, leaving only the turn of the command.
        multi = -(len / 10);
        done = "あなたはほこりに書き終えた．";
        break;
    case ENGRAVE:
    case HEADSTONE:
        multi = -(len / 10);
        if (!p.fingers && (stylus->class_code == RING_CLASS || stylus->class_code == GEM_CLASS)) {
            multi = -len;
        }
        // Every blade except an uncursed athame works at one byte a turn and wears down. The
        // athame neither dulls nor slows the hero.
        if (!p.fingers && stylus->class_code == WEAPON_CLASS &&
            (stylus->kind != ATHAME || stylus->cursed)) {
            multi = -len;
            // At enchantment 0 the limit is 7. Five bytes lower it by 5 / 2 = 2; ten are too many,
            // so 7 are carved in 7 turns and the blade drops to -3, which judge_stylus refuses
            // next time.
            maxlen = 2 * stylus->enchantment + 7;
            Your("%sは刃こぼれした．", xname(stylus));
            if (stylus->unpaid && shop_keeper(*u.shops)) {
                You("傷をつけてしまったため，無力化してしまったため，賠償しなければならない！");
                bill_dummy_object(stylus);
            }
            if (len > maxlen) {
                multi = -maxlen;
                stylus->enchantment = -3;
            } else {
                stylus->enchantment =
                    static_cast<int8_t>(stylus->enchantment - (len < 2 ? 1 : len / 2));
            }
        }
        done = "あなたは刻み終えた．";
        break;
    case BURN:
        multi = -(len / 10);
        done = ice_or(p.x, p.y, "氷へメッセージを彫り終えた．", "床へメッセージを焼き付け終えた．");
        break;
    case MARK:
        multi = -(len / 10);
        if (!p.fingers && stylus->kind == MAGIC_MARKER) {
            // A marker at 10 allows 20 bytes. Twelve leave it at 10 - 6 = 4; with 25 the text is
            // cut to 20, the marker is dry and the hero is busy for 2 turns. A single byte still
            // costs 1.
            maxlen = 2 * stylus->enchantment;
            if (len > maxlen) {
                Your("マーカは乾ききった．");
                stylus->enchantment = 0;
                multi = -(maxlen / 10);
            } else {
                stylus->enchantment =
                    static_cast<int8_t>(stylus->enchantment - (len < 2 ? 1 : len / 2));
            }
        }
        done = "あなたは迷宮への落書を書き終えた．";
        break;
    case ENGR_BLOOD:
        multi = -(len / 10);
        done = "はしり書きを書き終えた．";
        break;
    default:
        multi = -(len / 10);
        done = "あなたは奇妙な刻みを終えた．";
        break;
    }
    if (maxlen < 0) {
        maxlen = 0;
    }
    if (len > maxlen) {
        cut_after(text, maxlen);
        // The closing message is shown only after a busy spell, since doengrave uses it only when
        // multi is not zero.
        if (multi) {
            done = "これ以上何も書けなかった．";
        }
        You("「%s」とまでしか書けなかった．", text);
    }
    return done;
}

} // namespace

int doengrave() {
    engraving_plan p;
    p.old = engr_at(u.x, u.y);
    // Both are cleared first, so that a leftover delay or message from an earlier command cannot
    // show up after this one.
    multi = 0;
    nomovemsg = nullptr;
    const species *form = youmonst.form ? youmonst.form : &mons[PM_HUMAN];
    // Demons and vampires write in blood unless the stylus decides otherwise.
    p.kind = (is_demon(form) || form->mlet == S_VAMPIRE) ? ENGR_BLOOD : ENGR_DUST;
    const int x = p.x = u.x, y = p.y = u.y;
    bool dissolve = false;
    if (cannot_write_here(form, x, y, dissolve)) {
        return 0;
    }
    static const char styluses[] = {ANY_CLASS_CODE, HANDS_CODE, TOOL_CLASS, WEAPON_CLASS,
                                    WAND_CLASS,     GEM_CLASS,  RING_CLASS, 0};
    p.stylus = getobj(styluses, "write with");
    if (!p.stylus) {
        return 0;
    }
    // getobj answers with the zero object when the hero picks bare fingers, so every look at the
    // stylus's class or enchantment has to be guarded by this flag.
    p.fingers = p.stylus == &zeroobj;
    char writer[OBJ_NAME_BUFSZ];
    std::snprintf(writer, sizeof writer, "%s",
                  p.fingers ? makeplural(body_part(BODY_PART_FINGER)) : xname(p.stylus));
    if (std::optional<int> refused = stylus_refused(p, writer, dissolve)) {
        return *refused;
    }
    // Both must be known before judge_stylus runs, since the wand messages are put together from
    // them.
    p.floor = surface(x, y);
    p.seeing = hero_can_see();
    if (!p.fingers) {
        if (std::optional<int> stopped = judge_stylus(p)) {
            return *stopped;
        }
    }
    // the stylus's effects come first, so that the old engraving asked about is what they left
    if (std::optional<int> stopped = carry_out_stylus_effects(p)) {
        return *stopped;
    }
    if (std::optional<int> stopped = decide_over_old(p)) {
        return *stopped;
    }
    char text[ENGR_MAX_LTH] = "";
    int len = 0;
    if (std::optional<int> stopped = read_engraving_text(p, text, len)) {
        return *stopped;
    }
    // Only now, with a text entered, is the old engraving given up. Clearing the pointer also
    // keeps its text out of the joined one below.
    if (p.overwrite && p.old) {
        del_engr(p.old);
        p.old = nullptr;
    }
    const char *done = writing_effort(p, text, len);
    if (multi) {
        nomovemsg = done;
    }
    char whole[ENGR_MAX_LTH];
    // Old and new text are joined in a separate buffer, because make_engr_at frees the old
    // engraving before it copies.
    std::snprintf(whole, sizeof whole, "%s%s", p.old ? p.old->engr_txt : "", text);
    // multi is zero or negative, so the subtraction puts the finish ahead: at move 100 with multi
    // -3 the engraving is dated 103, and sengr_at ignores it until then.
    make_engr_at(x, y, whole, moves - multi, p.kind);
    if (p.after) {
        pline("%s", p.after);
    }
    // The flash comes last, so the hero's sight during the writing is what the messages and the
    // garbling went by.
    if (p.dazzle && !resists_blnd(&youmonst)) {
        You("まばゆい光で目がくらんだ！");
        make_blinded(rnd(50), false);
        if (!hero_blind()) {
            pline("視界がはっきりした．");
        }
    }
    return 1;
}
