// Rumors and oracles: a true or false line drawn from "jrumors", the long texts of "joracles",
// the consultations the Oracle sells, and the oracles told, kept in the save file.
#include "persist/rumors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/alloc.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "core/xcrypt.h"
#include "display/display.h"
#include "display/pline.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "persist/dlb.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"

// The size doubles as the state of the file: 0 means the header is still to be read, a negative
// value that the file was found unusable and is not tried again, and a positive one is the byte
// length of the true half. The halves share a border, so true_rumor_end equals false_rumor_start
// once the header is read.
int32_t true_rumor_size = 0, true_rumor_start = 0, true_rumor_end = 0;
int32_t false_rumor_size = 0, false_rumor_start = 0, false_rumor_end = 0;

// 0 until an index or a saved list is loaded, 1 once one is, and -1 after the file could not be
// used. Of the oracle_cnt offsets, entry 0 is kept for the hero who underpays; the others are the
// oracles still to be told.
int oracle_flg = 0;
int32_t oracle_cnt = 0;
int32_t *oracle_loc = nullptr;

namespace {

constexpr const char RUMOR_FILE[] = "jrumors";
constexpr const char ORACLE_FILE[] = "joracles";
constexpr int RUMOR_DRAWS = 51;
// More oracles than this in a file or a save is a damaged count.
constexpr int32_t MAX_ORACLES = 4096;
constexpr int MINOR_PRICE = 50;
constexpr int ORACLE_LINE = 80; // bytes of one oracle line with its newline

bool cookie_only(const char *text) {
    return strstri(text, "占い") != nullptr || strstri(text, "なんてことだ") != nullptr;
}

// Reads the header of "jrumors" and records where its halves lie; false when it is unusable.
bool read_rumor_header(dlb *rumors) {
    char line[RUMOR_BUFSZ];
    long size = 0;
    // The first line is read and dropped; the second begins with the length of the true half in
    // hexadecimal.
    if (!dlb_fgets(line, sizeof line, rumors) || !dlb_fgets(line, sizeof line, rumors) ||
        std::sscanf(line, "%6lx", &size) != 1 || size <= 0) {
        return false;
    }
    // The true half begins right after the header. With a start of 100, a size of 500 and a file
    // end of 900, the true half is 100 to 600 and the false half 600 to 900, 300 bytes long.
    long start = dlb_ftell(rumors);
    dlb_fseek(rumors, 0, SEEK_END);
    long end = dlb_ftell(rumors);
    // both halves must hold something, or a draw from one would have nowhere to land
    if (start + size >= end) {
        return false;
    }
    true_rumor_size = int32_t(size);
    true_rumor_start = int32_t(start);
    true_rumor_end = int32_t(start + size);
    false_rumor_start = true_rumor_end;
    false_rumor_end = int32_t(end);
    false_rumor_size = false_rumor_end - false_rumor_start;
    return true;
}

// Shows one line of rumor text from the line buffer: the newline cut, then unscrambled.
void unscramble_into(char *line, char *out) {
    if (char *nl = std::strchr(line, '\n')) {
        *nl = '\0';
    }
    xcrypt(line, out);
}

} // namespace

char *getrumor(int truth, char *buf, bool exclude_cookie) {
    buf[0] = '\0';
    if (true_rumor_size < 0) {
        return buf;
    }
    dlb *rumors = dlb_fopen(RUMOR_FILE, "r");
    if (!rumors) {
        pline("rumorsファイルが開けない！");
        true_rumor_size = -1;
        return buf;
    }
    int adjtruth = 0;
    bool accepted = false;
    // Without exclude_cookie the first draw is taken. With it, lines meant for cookies are drawn
    // again, up to RUMOR_DRAWS times; after that the last line drawn stays in buf and is returned
    // along with the report.
    for (int draw = 1; draw <= RUMOR_DRAWS; draw++) {
        buf[0] = '\0';
        if (true_rumor_size == 0 && !read_rumor_header(rumors)) {
            true_rumor_size = -1;
            std::snprintf(buf, RUMOR_BUFSZ, "Error reading \"%.80s\".", RUMOR_FILE);
            dlb_fclose(rumors);
            return buf;
        }
        // A truth of 1 gives 1 or 2, so a true line; -1 gives -1 or 0, so a false one; 0 gives 0
        // or 1, an even chance of either half.
        adjtruth = truth + rn2(2);
        long beginning, tidbit;
        switch (adjtruth) {
        case 2:
        case 1:
            beginning = true_rumor_start;
            // The draw picks a byte, not a line, and the line after the one it falls in is told. A
            // line's chance therefore grows with the length of the line before it.
            tidbit = rnd_raw() % true_rumor_size;
            break;
        case 0:
        case -1:
            beginning = false_rumor_start;
            tidbit = rnd_raw() % false_rumor_size;
            break;
        default:
            impossible("strange truth value for rumor");
            std::snprintf(buf, RUMOR_BUFSZ, "%s", "Oops...");
            dlb_fclose(rumors);
            return buf;
        }
        char line[RUMOR_BUFSZ];
        dlb_fseek(rumors, beginning + tidbit, SEEK_SET);
        (void)dlb_fgets(line, sizeof line, rumors); // the rest of the line landed in
        // The last line of a half leads back to its first: a true draw never reads into the
        // false half.
        if (!dlb_fgets(line, sizeof line, rumors) ||
            (adjtruth > 0 && dlb_ftell(rumors) > true_rumor_end)) {
            // With a true half ending at 600, its last line leaves the position at exactly 600 and
            // is kept, while a line read past that leaves it above 600 and sends the draw back to
            // the start. In the false half the failed read at the end of the file does the same.
            dlb_fseek(rumors, beginning, SEEK_SET);
            if (!dlb_fgets(line, sizeof line, rumors)) {
                line[0] = '\0';
            }
        }
        unscramble_into(line, buf);
        // The test needs the readable text, so it runs on buf after unscrambling and not on the
        // line as stored.
        if (!exclude_cookie || !cookie_only(buf)) {
            accepted = true;
            break;
        }
    }
    dlb_fclose(rumors);
    if (accepted) {
        exercise(A_WIS, adjtruth > 0);
    } else {
        impossible("Can't find non-cookie rumor?");
    }
    return buf;
}

void outrumor(int truth, int mechanism) {
    static const char fortune_msg[] = "このクッキーには紙切が入っている．";
    const bool reading = mechanism == BY_COOKIE || mechanism == BY_PAPER;
    if (reading) {
        // A fainted hero gets no message at all, and a blind one is told he cannot read; both
        // leave before a rumor is drawn, so wisdom is not exercised.
        if (mechanism == BY_COOKIE && is_fainted()) {
            return;
        }
        if (hero_blind()) {
            if (mechanism == BY_COOKIE) {
                pline("%s", fortune_msg);
            }
            pline("なんてこった，あなたは読むことができない！");
            return;
        }
    }
    char buf[RUMOR_BUFSZ];
    const char *line = getrumor(truth, buf, !reading);
    // getrumor leaves the buffer empty when the file cannot be opened or was found unusable
    // earlier.
    if (!*line) {
        line = "噂の真相は刷新のため休刊している．";
    }
    switch (mechanism) {
    case BY_ORACLE: {
        // The chained rolls give four equal chances: 1/4, then 3/4 of 1/3, then half of the
        // remaining 1/2 for each of the last two, one of which is no adverb.
        const char *how = !rn2(4) ? "無造作に" : !rn2(3) ? "何気なく" : rn2(2) ? "無頓着に" : "";
        pline("契約に従い，託宣の巫女は%s告げた:", how);
        verbalize("%s", line);
        exercise(A_WIS, true);
        return;
    }
    case BY_COOKIE:
        pline("%s", fortune_msg);
        [[fallthrough]];
    case BY_PAPER:
        pline("それを読んだ:");
        pline("%s", line);
        return;
    default:
        pline("%s", line);
        return;
    }
}

namespace {

// Reads the index of "joracles" into the oracle state; false when it is unusable.
bool read_oracle_index(dlb *oracles) {
    char line[ORACLE_LINE + 1];
    int count = 0;
    if (!dlb_fgets(line, sizeof line, oracles) || !dlb_fgets(line, sizeof line, oracles) ||
        std::sscanf(line, "%5d", &count) != 1 || count < 0 || count > MAX_ORACLES) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    // The file's size is needed to check the offsets, so the two header lines are read over again
    // after the rewind to get back to the index.
    dlb_fseek(oracles, 0, SEEK_END);
    long size = dlb_ftell(oracles);
    dlb_fseek(oracles, 0, SEEK_SET);
    (void)dlb_fgets(line, sizeof line, oracles);
    (void)dlb_fgets(line, sizeof line, oracles);
    int32_t *loc = static_cast<int32_t *>(alloc(unsigned(count) * sizeof(int32_t)));
    for (int i = 0; i < count; i++) {
        long off = 0;
        if (!dlb_fgets(line, sizeof line, oracles) || std::sscanf(line, "%5lx", &off) != 1 ||
            off < 0 || off >= size) {
            std::free(loc);
            return false;
        }
        loc[i] = int32_t(off);
    }
    // The shared state is set only after every offset has passed, so a bad index leaves it as it
    // was.
    oracle_cnt = count;
    oracle_loc = loc;
    return true;
}

} // namespace

void outoracle(bool special) {
    // A count of 0 means nothing is left only once the index is loaded; with oracle_flg still 0 it
    // has simply not been read.
    if (oracle_flg < 0 || (oracle_flg > 0 && oracle_cnt == 0)) {
        return;
    }
    dlb *oracles = dlb_fopen(ORACLE_FILE, "r");
    if (!oracles) {
        pline("oraclesファイルを開けない！");
        oracle_flg = -1;
        return;
    }
    if (oracle_flg == 0) {
        if (!read_oracle_index(oracles)) {
            oracle_flg = -1;
            dlb_fclose(oracles);
            return;
        }
        oracle_flg = 1;
        if (oracle_cnt == 0) {
            dlb_fclose(oracles);
            return;
        }
    }
    if (!special && oracle_cnt < 2) {
        dlb_fclose(oracles);
        return;
    }
    // Entry 0 is kept out of the ordinary draw: with 5 entries the pick is 1 to 4.
    const int pick = special ? 0 : rnd(oracle_cnt - 1);
    dlb_fseek(oracles, oracle_loc[pick], SEEK_SET);
    if (!special) {
        // The last entry fills the gap and the count drops, so an oracle is not told twice. With 5
        // entries and a pick of 2, slot 2 takes entry 4 and 4 remain. The seek has to come first,
        // as the slot is overwritten here.
        oracle_loc[pick] = oracle_loc[--oracle_cnt];
    }
    winid tmpwin = win_create_qzwindow(WINDOW_TEXT);
    win_putstr(tmpwin, 0,
               special ? "託宣の巫女は軽蔑したようにあなたの全てのお金を受けとり，告げた："
                       : "託宣の巫女はしばらく冥想し，そして告げた：");
    win_putstr(tmpwin, 0, "");
    char line[ORACLE_LINE + 1];
    char text[RUMOR_BUFSZ];
    // The end mark is compared as stored, before unscrambling; the end of the file also ends the
    // text.
    while (dlb_fgets(line, ORACLE_LINE, oracles) && std::strcmp(line, "---\n") != 0) {
        unscramble_into(line, text);
        win_putstr(tmpwin, 0, text);
    }
    win_display_qzwindow(tmpwin, true);
    win_destroy_qzwindow(tmpwin);
    dlb_fclose(oracles);
}

// Returns 1 only when gold has changed hands; every refusal returns 0 before anything is paid.
int doconsult(monster *oracle) {
    multi = 0;
    if (!oracle) {
        pline("ここには神託を告げてくれるような者は誰もいない．");
        return 0;
    }
    if (!oracle->peaceful) {
        pline("託宣の巫女は神託を告げてくれる雰囲気ではない．");
        return 0;
    }
    if (u.gold <= 0) {
        You("お金を持っていない．");
        return 0;
    }
    // 550 at experience level 1, 1000 at level 10.
    const int major_price = 500 + 50 * u.exp_level;
    char qbuf[QUESTION_SIZE];
    std::snprintf(qbuf, sizeof qbuf, "「汝，低位の神託で満足とするか？」(%d%s)", MINOR_PRICE,
                  currency(MINOR_PRICE));
    int payment = 0;
    switch (yn_function(qbuf, ynqchars, 'q')) {
    case 'y':
        if (u.gold < MINOR_PRICE) {
            You("それに払うだけのお金すら持っていない！");
            return 0;
        }
        payment = MINOR_PRICE;
        break;
    case 'n':
        // A hero with no more than the minor price is not offered the major one: a part payment of
        // exactly 50 would be taken for a minor consultation below. A count of 1 means only the
        // underpayer's entry is left.
        if (u.gold <= MINOR_PRICE || oracle_cnt == 1 || oracle_flg < 0) {
            return 0;
        }
        std::snprintf(qbuf, sizeof qbuf, "「ならば汝，高位の神託を望むか？」(%d%s)", major_price,
                      currency(major_price));
        if (yn_function(qbuf, ynchars, 'n') != 'y') {
            return 0;
        }
        // A hero who cannot pay in full gives all he has, which is still more than MINOR_PRICE.
        payment = u.gold < major_price ? u.gold : major_price;
        break;
    default:
        return 0;
    }
    u.gold -= payment;
    oracle->gold += payment;
    flags.status_dirty = 1;

    int add_xpts;
    if (payment == MINOR_PRICE) {
        outrumor(1, BY_ORACLE);
        // The first minor consultation earns 5 points, or 2 after a major one, and later ones earn
        // none. The event bit is set after this test, or the first would count as a repeat.
        if (!(u.events & EVENT_ORACLE_CONSULTED_CHEAPLY)) {
            add_xpts = (u.events & EVENT_ORACLE_CONSULTED_AT_LENGTH) ? 2 : 5;
        } else {
            add_xpts = 0;
        }
        u.events |= EVENT_ORACLE_CONSULTED_CHEAPLY;
    } else {
        const bool cheapskate = payment < major_price;
        outoracle(cheapskate);
        if (cheapskate || (u.events & EVENT_ORACLE_CONSULTED_AT_LENGTH)) {
            add_xpts = 0;
        } else {
            // A full payment of 550 earns 55 points, or 22 when a minor consultation came before.
            // An underpaid one earns none but still sets the event bit, so a later full payment
            // earns none either.
            add_xpts = (u.events & EVENT_ORACLE_CONSULTED_CHEAPLY) ? payment / 25 : payment / 10;
        }
        u.events |= EVENT_ORACLE_CONSULTED_AT_LENGTH;
        exercise(A_WIS, !cheapskate);
    }
    if (add_xpts) {
        more_experienced(add_xpts, payment / MINOR_PRICE);
        newexplevel();
    }
    return 1;
}

// Writes the count and then each offset as four-byte words, the layout restore_oracles reads.
// Freeing comes last, so one call can both write and free.
void save_oracles(int fd, int mode) {
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        uint8_t word[4];
        record_writer{word}.put(0, oracle_cnt);
        bwrite(fd, word, sizeof word);
        for (int32_t i = 0; i < oracle_cnt; i++) {
            record_writer{word}.put(0, oracle_loc[i]);
            bwrite(fd, word, sizeof word);
        }
    }
    // (the offsets stay allocated when the last untold oracle has been told)
    if ((mode & SAVE_FREE) && (oracle_cnt || oracle_loc)) {
        std::free(oracle_loc);
        oracle_loc = nullptr;
        oracle_cnt = 0;
        // Back to the unread state, so the next oracle told loads the index from the file again.
        oracle_flg = 0;
    }
}

bool oracle_count_ok(int32_t count) {
    return count >= 0 && count <= MAX_ORACLES;
}

bool oracle_offset_ok(int32_t offset) {
    return offset >= 0;
}

bool restore_oracles(int fd) {
    uint8_t word[4];
    if (!mread_whole(fd, word, sizeof word)) {
        return false;
    }
    int32_t count = record_reader{word}.get<int32_t>(0);
    // The count is checked before it sizes the allocation, which keeps that to at most 4096 words.
    if (!oracle_count_ok(count)) {
        return false;
    }
    int32_t *loc = nullptr;
    if (count) {
        loc = static_cast<int32_t *>(alloc(unsigned(count) * sizeof(int32_t)));
        for (int32_t i = 0; i < count; i++) {
            if (!mread_whole(fd, word, sizeof word) ||
                !oracle_offset_ok(loc[i] = record_reader{word}.get<int32_t>(0))) {
                std::free(loc);
                return false;
            }
        }
    }
    // The old list is released only when the new one has been read whole; a failed restore leaves
    // the current oracles in place.
    std::free(oracle_loc);
    oracle_loc = loc;
    oracle_cnt = count;
    // A saved count of 0 goes back to the unread state, so the index is read from the file at the
    // next major consultation.
    oracle_flg = count ? 1 : 0;
    return true;
}
