// Quest texts: the quest text file read, and its messages shown through the pagers with their
// substitutions.
#include "society/questpgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/xcrypt.h"
#include "display/display.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "platform/windows.h"
#include "society/pray.h"
#include "society/quest.h"

// Keeps an index of numbered quest texts in memory and fetches a text from disk when a pager asks
// for it. load_qtlist opens the file, has read_qtlist check and index it, and leaves it open in
// msg_file, because each_line seeks back into it for each message shown. A pager finds the header
// in qt_list, each_line reads the stored lines, convert_line descrambles and expands them, and the
// result goes to the message line or a window. Loading must come first: with null lists the pagers
// can only report a missing message.
dlb_handle *msg_file = nullptr;
qtlists qt_list = {nullptr, nullptr};

namespace {

constexpr const char *QTEXT_FILE = "quest.dat";

// Puts the number together lowest byte first, so neither the machine's byte order nor the
// alignment of p matters. The bytes 16, 1, 0, 0 give 16 + 256 = 272.
uint32_t get32(const unsigned char *p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads count items of size bytes; a short read is told in why.
bool read_whole(dlb_handle *fp, void *buf, int size, int count, char *why, size_t whysz) {
    const int got = dlb_fread(static_cast<char *>(buf), size, count, fp);
    // The result is compared as a count of items, while the message speaks of bytes: 5 items of 3
    // bytes with 4 read tells of 15 expected and 12 got. A negative result counts as 0.
    if (got != count) {
        std::snprintf(why, whysz, "PREMATURE EOF ON QUEST TEXT FILE! Expected %d bytes, got %d",
                      size * count, size * (got < 0 ? 0 : got));
        return false;
    }
    return true;
}

bool damaged(char *why, size_t whysz, const char *what) {
    std::snprintf(why, whysz, "QUEST TEXT FILE %s IS DAMAGED: %s.", QTEXT_FILE, what);
    return false;
}

// One class's index at offset: its count and headers bounded by the file's size.
qtmsg *construct_qtlist(dlb_handle *fp, long offset, long file_size, char *why, size_t whysz) {
    unsigned char raw[4];
    if (dlb_fseek(fp, offset, SEEK_SET) != 0 || !read_whole(fp, raw, 4, 1, why, whysz)) {
        return nullptr;
    }
    const uint32_t count = get32(raw);
    // The count is bounded first, so the product stays small. The 4 is the count word itself: an
    // index at 100 in a file of 200 bytes leaves 96 bytes, room for 6 headers.
    if (count > uint32_t(QT_MAX_MESSAGES) || long(count) * 16 > file_size - offset - 4) {
        damaged(why, whysz, "a class holds too many messages");
        return nullptr;
    }
    // The extra entry holds the end mark, so even a class with no messages gets a list and null is
    // left to mean failure.
    qtmsg *list = static_cast<qtmsg *>(std::calloc(count + 1, sizeof(qtmsg)));
    if (!list) {
        panic("quest text index: out of memory");
    }
    if (count && !read_whole(fp, list, 16, int(count), why, whysz)) {
        std::free(list);
        return nullptr;
    }
    for (uint32_t i = 0; i < count; i++) {
        // Each field is rebuilt from its own bytes in the same entry, so writing one does not
        // spoil the next. The delivery letter is a single byte and stays as read.
        const unsigned char *h = reinterpret_cast<const unsigned char *>(&list[i]);
        list[i].msgnum = int32_t(get32(h));
        list[i].offset = int32_t(get32(h + 8));
        list[i].size = int32_t(get32(h + 12));
        // The size is held against what is left after the offset, since adding the two could
        // overflow. In a file of 1000 bytes, offset 900 with size 200 fails, as 200 exceeds 100. A
        // size of zero or less passes, and each_line shows nothing for it.
        if (list[i].size > 0 && (list[i].offset < 0 || list[i].offset > file_size ||
                                 list[i].size > file_size - list[i].offset)) {
            std::free(list);
            damaged(why, whysz, "a message lies outside the file");
            return nullptr;
        }
    }
    list[count].msgnum = -1;
    return list;
}

const qtmsg *msg_in(const qtmsg *list, int msgnum) {
    if (!list) {
        return nullptr;
    }
    for (const qtmsg *m = list; m->msgnum > 0; m++) {
        if (m->msgnum == msgnum) {
            return m;
        }
    }
    return nullptr;
}

// Copies the substitution into cvt_buf, cut at a character boundary when it does not fit.
void set_subst(char *cvt_buf, const char *text) {
    if (!text) {
        text = "";
    }
    size_t n = 0;
    while (text[n]) {
        // A byte with its high bit set takes the next one with it, so both fit or both are left
        // out. With 64 bytes, 31 two-byte characters fill 62 and a 32nd is dropped, keeping room
        // for the terminator.
        const size_t w = (static_cast<unsigned char>(text[n]) & 0x80) && text[n + 1] ? 2 : 1;
        if (n + w >= size_t(QT_SUBST_LEN)) {
            break;
        }
        n += w;
    }
    std::memcpy(cvt_buf, text, n);
    cvt_buf[n] = '\0';
}

const char *female_or_male(const role_name &name) {
    return flags.female && name.f ? name.f : name.m;
}

// The text an escape letter stands for; an unlisted letter stands for nothing.
const char *escape_text(char c) {
    switch (c) {
    case 'p':
        return plname;
    case 'c':
        return female_or_male(urole.jname);
    case 'r':
        return rank_of(u.exp_level, urole.malenum, flags.female);
    case 'R':
        return rank_of(10, urole.malenum, flags.female);
    case 's':
        return flags.female ? "妹" : "弟";
    case 'S':
        return flags.female ? "娘" : "息子";
    case '%':
        return "%";
    case 'A':
        return align_str(u.align_type);
    case 'a':
        return align_str(u.align_base[1]);
    case 'C':
        return "混沌";
    case 'N':
        return "中立";
    case 'L':
        return "秩序";
    case 'd':
        return jtrns_mon(align_gname(u.align_base[1]));
    case 'D':
        return jtrns_mon(align_gname(A_LAWFUL));
    case 'G':
        return align_gtitle(u.align_base[1]);
    case 'H':
        return urole.homebase;
    case 'i':
        return urole.intermed;
    case 'Z':
        return jtrns_obj('d', dungeons[0].name);
    case 'l':
        return ldrname();
    case 'n':
        return jtrns_mon(mons[urole.neminum].mname);
    case 'g':
        return jtrns_mon(mons[urole.guardnum].mname);
    case 'o':
        return jtrns_obj('A', artiname(urole.questarti));
    case 'x':
        return hero_blind() ? "感じ" : "見";
    default:
        return "";
    }
}

// Applies a modifier letter to the substitution in place; false when c is no modifier.
bool modify(char *cvt_buf, char c) {
    // True makes convert_line step over the letter, even where the text stays unchanged: in "%ps"
    // the s is swallowed and the hero's name alone comes out.
    switch (c) {
    case 'A':
    case 'a':
    case 'p':
    case 's':
        // a Japanese name takes no article, plural or possessive ending
        return true;
    case 'C':
    case 'P':
    case 'S':
        if (cvt_buf[0] >= 'a' && cvt_buf[0] <= 'z') {
            cvt_buf[0] = char(cvt_buf[0] - 'a' + 'A');
        }
        return true;
    case 't':
        if (strncasecmp(cvt_buf, "the ", 4) == 0) {
            std::memmove(cvt_buf, cvt_buf + 4, std::strlen(cvt_buf + 4) + 1);
        }
        return true;
    default:
        return false;
    }
}

// Reads the message's stored lines one by one, each expanded, for show.
template <class Show> void each_line(const qtmsg &msg, Show show) {
    if (msg.size <= 0 || !msg_file || dlb_fseek(msg_file, msg.offset, SEEK_SET) != 0) {
        return;
    }
    char in_line[QT_LINE_LEN], out_line[QT_OUT_LEN];
    long counter = 0;
    // Counts stored bytes, not expanded ones, because size measures the text in the file. A
    // message of 100 bytes in lines of 60 and 40 ends when counter goes from 60 to 100.
    while (counter < msg.size && dlb_fgets(in_line, sizeof in_line, msg_file)) {
        const size_t raw = std::strlen(in_line);
        if (raw == 0) {
            break; // a zero byte in the text: nothing more can be counted
        }
        convert_line(in_line, out_line);
        show(out_line);
        counter += long(raw);
    }
}

void deliver_by_pline(const qtmsg &msg) {
    each_line(msg, [](const char *line) { pline("%s", line); });
}

void deliver_by_window(const qtmsg &msg, int how) {
    winid w = win_create_qzwindow(how);
    each_line(msg, [w](const char *line) { win_putstr(w, ATR_NONE, line); });
    win_display_qzwindow(w, true);
    win_destroy_qzwindow(w);
}

} // namespace

// Reads the class count, then the three-byte ids, then the four-byte offsets: with 2 classes the
// ids lie at bytes 4 to 9 and the offsets at 10 to 17. The pointers in lists are overwritten
// unfreed, so the caller must release an earlier index first, as load_qtlist does.
bool read_qtlist(dlb_handle *fp, const char *filecode, qtlists &lists, char *why, size_t whysz) {
    lists = {nullptr, nullptr};
    if (dlb_fseek(fp, 0, SEEK_END) != 0) {
        return damaged(why, whysz, "its size cannot be told");
    }
    const long file_size = dlb_ftell(fp);
    unsigned char raw[4];
    if (file_size < 0 || dlb_fseek(fp, 0, SEEK_SET) != 0 ||
        !read_whole(fp, raw, 4, 1, why, whysz)) {
        return file_size < 0 ? damaged(why, whysz, "its size cannot be told") : false;
    }
    const uint32_t n = get32(raw);
    if (n == 0 || n > uint32_t(QT_MAX_CLASSES)) {
        return damaged(why, whysz, "the class count is out of range");
    }
    char ids[3 * QT_MAX_CLASSES];
    unsigned char offsets[4 * QT_MAX_CLASSES];
    if (!read_whole(fp, ids, 3, int(n), why, whysz) ||
        !read_whole(fp, offsets, 4, int(n), why, whysz)) {
        return false;
    }
    for (uint32_t i = 0; i < n; i++) {
        const uint32_t at = get32(offsets + 4 * i);
        // Checked for every class, even those skipped later, so a bad offset for another role also
        // rejects the file.
        if (long(at) > file_size - 4) {
            return damaged(why, whysz, "a class index lies outside the file");
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        const char *id = ids + 3 * i;
        qtmsg **slot = nullptr;
        if (id[0] == '-' && id[1] == '\0') {
            slot = &lists.common;
        } else if (filecode && std::strncmp(id, filecode, 3) == 0) {
            slot = &lists.chrole;
        }
        if (!slot) {
            continue;
        }
        qtmsg *list = construct_qtlist(fp, long(get32(offsets + 4 * i)), file_size, why, whysz);
        if (!list) {
            // The other list may already be built, so both are freed to keep nothing of a damaged
            // file.
            free_qtlist(lists);
            return false;
        }
        std::free(*slot); // a later class of the same id holds over an earlier one
        *slot = list;
    }
    return true;
}

void free_qtlist(qtlists &lists) {
    std::free(lists.common);
    std::free(lists.chrole);
    lists = {nullptr, nullptr};
}

void load_qtlist() {
    unload_qtlist();
    msg_file = dlb_fopen(QTEXT_FILE, "rb");
    if (!msg_file) {
        panic("CANNOT OPEN QUEST TEXT FILE %s.", QTEXT_FILE);
    }
    char why[160];
    if (!read_qtlist(msg_file, urole.filecode, qt_list, why, sizeof why)) {
        dlb_fclose(msg_file);
        msg_file = nullptr;
        panic("%s", why);
    }
    // A class absent from the file is reported without a panic; its pager then reports each
    // message as not found.
    if (!qt_list.common || !qt_list.chrole) {
        impossible("load_qtlist: cannot load quest text.");
    }
}

void unload_qtlist() {
    if (msg_file) {
        dlb_fclose(msg_file);
        msg_file = nullptr;
    }
    free_qtlist(qt_list);
}

void convert_line(const char *in, char *out) {
    char plain[QT_LINE_LEN];
    size_t len = strnlen(in, QT_LINE_LEN - 1);
    char src[QT_LINE_LEN];
    std::memcpy(src, in, len);
    src[len] = '\0';
    xcrypt(src, plain);
    char cvt_buf[QT_SUBST_LEN];
    size_t o = 0;
    bool cut = false;
    // Appends text, cut at a character boundary where the line is full.
    auto put = [&](const char *text, size_t n) {
        for (size_t i = 0; i < n;) {
            const size_t w = (static_cast<unsigned char>(text[i]) & 0x80) && i + 1 < n ? 2 : 1;
            // One byte is kept for the terminator: with 126 bytes filled, a one-byte character
            // still fits and a two-byte one sets cut.
            if (o + w >= size_t(QT_OUT_LEN)) {
                cut = true;
                return;
            }
            std::memcpy(out + o, text + i, w);
            o += w;
            i += w;
        }
    };
    for (const char *c = plain; *c && *c != '\r' && *c != '\n' && !cut; c++) {
        if (*c != '%') {
            // a two-byte character is copied whole, so its second byte is never read as '%'
            const size_t w =
                (static_cast<unsigned char>(*c) & 0x80) && c[1] && c[1] != '\n' ? 2 : 1;
            put(c, w);
            c += w - 1;
            continue;
        }
        if (!c[1] || c[1] == '\r' || c[1] == '\n') {
            put("%", 1);
            continue;
        }
        ++c;
        // The text is copied before modify runs, because modify changes it in place and
        // escape_text hands back literals and shared names.
        set_subst(cvt_buf, escape_text(*c));
        if (c[1] && modify(cvt_buf, c[1])) {
            ++c;
        }
        put(cvt_buf, std::strlen(cvt_buf));
    }
    // Terminated before the report, so out holds a usable, shortened line even after an overflow.
    out[o] = '\0';
    if (cut) {
        impossible("convert_line: overflow");
    }
}

void com_pager(int msgnum) {
    const qtmsg *msg = msg_in(qt_list.common, msgnum);
    if (!msg) {
        impossible("com_pager: message %d not found.", msgnum);
        return;
    }
    if (msg->delivery == 'p') {
        deliver_by_pline(*msg);
    } else {
        deliver_by_window(*msg, msgnum == 1 ? WINDOW_MENU : WINDOW_TEXT);
    }
}

void qt_pager(int msgnum) {
    const qtmsg *msg = msg_in(qt_list.chrole, msgnum);
    if (!msg) {
        impossible("qt_pager: message %d not found.", msgnum);
        return;
    }
    // A null windowprocs.name counts as not X11. Under X11 even a 'p' message gets a window,
    // unlike in com_pager.
    if (msg->delivery == 'p' && !(windowprocs.name && std::strcmp(windowprocs.name, "X11") == 0)) {
        deliver_by_pline(*msg);
    } else {
        deliver_by_window(*msg, WINDOW_TEXT);
    }
}

int quest_info(int what) {
    switch (what) {
    case 0:
        return urole.questarti;
    case SOUND_LEADER:
        return urole.ldrnum;
    case SOUND_NEMESIS:
        return urole.neminum;
    case SOUND_GUARDIAN:
        return urole.guardnum;
    default:
        impossible("quest_info(%d)", what);
        return 0;
    }
}

const char *ldrname() {
    return jtrns_mon(mons[urole.ldrnum].mname);
}

bool is_quest_artifact(object *obj) {
    // The middle test matters for a plain object: its artifact number 0 would match a role whose
    // questarti is 0.
    return obj && obj->artifact && obj->artifact == urole.questarti;
}

species *qt_montype() {
    const bool first = rn2(5) != 0;
    const int pm = first ? urole.enemy1num : urole.enemy2num;
    // Four times in five the first enemy is picked, and four in five of those its species itself:
    // 16 in 25, against 4 in 25 for the second. The remaining fifth, and a species that is NON_PM
    // or gone, falls through to mkclass with the matching class symbol.
    if (pm != NON_PM && rn2(5) && !species_gone(pm)) {
        return &mons[pm];
    }
    return mkclass(first ? urole.enemy1sym : urole.enemy2sym, 0);
}
