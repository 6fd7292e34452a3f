// The score record and log: entries read and written, a game placed, recorded and listed, the
// -s listing, and corpses named after former players.
#include "persist/topten.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/alloc.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "core/timeout.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "machine/host.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "persist/end.h"
#include "persist/files.h"
#include "platform/windows.h"

namespace {

constexpr int LINE_BUFSZ = 512; // one line of the record, bounded
constexpr int OUT_BUFSZ = 1024;
constexpr int SPLIT_AT = 70;  // bytes of a printed line before it continues on the next
constexpr int HP_COLUMN = 73; // the hit points end here
constexpr int SEARCH_BUFSZ = 255;

winid toptenwin = WIN_ERR;

void topten_print(const char *text) {
    if (toptenwin != WIN_ERR) {
        win_putstr(toptenwin, ATR_NONE, text);
    } else {
        win_raw_print(text);
    }
}

void topten_print_bold(const char *text) {
    if (toptenwin != WIN_ERR) {
        win_putstr(toptenwin, ATR_BOLD, text);
    } else {
        win_raw_print_bold(text);
    }
}

// A three-letter code read from a line, cut to its room.
bool take_code(const char *&p, char out[4]) {
    while (*p == ' ') {
        p++;
    }
    size_t n = std::strcspn(p, " ,\n");
    if (n == 0) {
        return false;
    }
    copy_text(out, (n < 3 ? n : 3) + 1, p);
    p += n;
    // a code of a broken character cut to nothing would be written back as no code at all, and
    // the line would no longer read as an entry
    return out[0] != '\0';
}

// Lines of versions before this one's tail carry a gender letter in place of the race,
// gender and alignment codes.
bool old_tail(const toptenentry *tt) {
    return tt->ver_major == 0 && tt->ver_minor == 0 && tt->patchlevel <= 5;
}

bool end_of_list(toptenentry *tt) {
    tt->points = 0;
    return false;
}

bool parse_entry(const char *line, toptenentry *tt) {
    int consumed = 0;
    if (std::sscanf(line, "%d.%d.%d %ld %d %d %d %d %d %d %ld %ld %d %n", &tt->ver_major,
                    &tt->ver_minor, &tt->patchlevel, &tt->points, &tt->deathdnum, &tt->deathlev,
                    &tt->maxlvl, &tt->hp, &tt->maxhp, &tt->deaths, &tt->deathdate, &tt->birthdate,
                    &tt->uid, &consumed) != 13 ||
        consumed == 0) {
        return end_of_list(tt);
    }
    const char *p = line + consumed;
    if (old_tail(tt)) {
        char role[4], gend[4];
        if (!take_code(p, role) || !take_code(p, gend)) {
            return end_of_list(tt);
        }
        int r = str2role(role);
        copy_text(tt->plrole, sizeof tt->plrole, r >= 0 ? roles[r].filecode : role);
        std::snprintf(tt->plrace, sizeof tt->plrace, "%s", "?");
        std::snprintf(tt->plgend, sizeof tt->plgend, "%s", gend[0] == 'M' ? "Mal" : "Fem");
        std::snprintf(tt->plalign, sizeof tt->plalign, "%s", "?");
    } else if (!take_code(p, tt->plrole) || !take_code(p, tt->plrace) ||
               !take_code(p, tt->plgend) || !take_code(p, tt->plalign)) {
        return end_of_list(tt);
    }
    if (*p == ' ') {
        p++;
    }
    const char *comma = std::strchr(p, ',');
    if (!comma) {
        return end_of_list(tt);
    }
    copy_text(tt->name, (size_t(comma - p) < TT_NAME_LEN ? size_t(comma - p) : TT_NAME_LEN) + 1, p);
    char death[LINE_BUFSZ];
    std::snprintf(death, sizeof death, "%s", comma + 1);
    death[std::strcspn(death, "\n")] = '\0';
    tt->conduct = TT_CONDUCT_UNKNOWN;
    if (char *c = std::strstr(death, " Conduct=")) {
        char *end = nullptr;
        long v = std::strtol(c + 9, &end, 10);
        if (end != c + 9) {
            tt->conduct = v < 0 ? 0 : v > TT_CONDUCT_UNKNOWN ? TT_CONDUCT_UNKNOWN : int(v);
            std::memmove(c, end, std::strlen(end) + 1);
        }
    }
    copy_text(tt->death, sizeof tt->death, death);
    if (tt->deathdate < 19000000) {
        tt->deathdate += 19000000;
    }
    if (tt->birthdate < 19000000) {
        tt->birthdate += 19000000;
    }
    if (tt->points < 0) {
        tt->points = 0;
    }
    return true;
}

} // namespace

namespace {
// Set when the last entry read ended the list at a line that is no entry, not at the end of the
// file: the lines after it would be lost by a rewrite.
bool record_damaged = false;
} // namespace

void readentry(FILE *rfile, toptenentry *tt) {
    char line[LINE_BUFSZ];
    toptenentry *next = tt->tt_next;
    *tt = toptenentry{};
    tt->tt_next = next;
    record_damaged = false;
    if (!std::fgets(line, sizeof line, rfile)) {
        tt->points = 0;
        return;
    }
    if (!std::strchr(line, '\n') && !std::feof(rfile)) {
        // longer than any line this program writes: a damaged record
        tt->points = 0;
        record_damaged = true;
        return;
    }
    record_damaged = !parse_entry(line, tt);
}

void writeentry(FILE *rfile, const toptenentry *tt) {
    std::fprintf(rfile, "%d.%d.%d %ld %d %d %d %d %d %d %ld %ld %d ", tt->ver_major, tt->ver_minor,
                 tt->patchlevel, tt->points, tt->deathdnum, tt->deathlev, tt->maxlvl, tt->hp,
                 tt->maxhp, tt->deaths, tt->deathdate, tt->birthdate, tt->uid);
    const bool blank = std::strspn(tt->name, " ") == std::strlen(tt->name);
    if (old_tail(tt)) {
        std::fprintf(rfile, "%s %c %s,%s\n", tt->plrole, tt->plgend[0], blank ? "_" : tt->name,
                     tt->death);
    } else {
        std::fprintf(rfile, "%s %s %s %s %s,%s Conduct=%d\n", tt->plrole, tt->plrace, tt->plgend,
                     tt->plalign, blank ? "_" : tt->name, tt->death, tt->conduct);
    }
}

namespace {

void free_ttlist(toptenentry *tt) {
    while (tt && tt->points > 0) {
        toptenentry *next = tt->tt_next;
        std::free(tt);
        tt = next;
    }
    std::free(tt); // the end mark
}

toptenentry *new_entry() {
    auto *tt = static_cast<toptenentry *>(alloc(sizeof(toptenentry)));
    *tt = toptenentry{};
    return tt;
}

const char *dungeon_name_of(int dnum) {
    if (dnum < 0 || dnum >= n_dgns) {
        return "";
    }
    return jtrns_obj('d', dungeons[dnum].name);
}

bool in_endgame_dungeon(int dnum) {
    const level_id lev = {int8_t(dnum), 1};
    return n_dgns > 0 && dnum >= 0 && dnum < n_dgns && In_endgame(&lev);
}

bool in_ludios(int dnum) {
    return n_dgns > 0 && dnum == dungeon_topology.knox_level.dnum;
}

const char *plane_name(int lev) {
    switch (lev) {
    case -5:
        return "天上界";
    case -4:
        return "水の精霊界";
    case -3:
        return "火の精霊界";
    case -2:
        return "風の精霊界";
    case -1:
        return "地の精霊界";
    default:
        return "Void";
    }
}

// The conducts an ascension kept, joined by "-".
void kept_conducts(int conduct, char *out, size_t size) {
    static const char *const names[] = {"Food", "Vgn",  "Vgt",  "Ath",  "Weap", "Pac",
                                        "Ill",  "Poly", "Form", "Wish", "Art",  "Geno"};
    out[0] = '\0';
    for (int bit = 0; bit < 12; bit++) {
        if (conduct & (1 << bit)) {
            continue;
        }
        // a kept food conduct says the two lesser ones; a kept wish conduct says the artifact one
        if (((bit == 1 || bit == 2) && !(conduct & 1)) || (bit == 2 && !(conduct & 2)) ||
            (bit == 10 && !(conduct & (1 << 9)))) {
            continue;
        }
        size_t len = std::strlen(out);
        std::snprintf(out + len, size - len, "%s%s", len ? "-" : "", names[bit]);
    }
}

const char *const death_prefixes[] = {"魔除けを手に", "天上で恥辱を受け", "偽物の魔除けを掴まされ"};

void entry_text(const toptenentry *t1, char *line, size_t size) {
    const char *death = t1->death;
    const char *prefix = "";
    for (const char *p : death_prefixes) {
        if (!std::strncmp(death, p, std::strlen(p))) {
            prefix = p;
            death += std::strlen(p);
            break;
        }
    }
    char part[OUT_BUFSZ];
    if (!std::strcmp(death, "脱出した") || !std::strcmp(death, "escaped")) {
        std::snprintf(part, sizeof part, "%s迷宮から脱出した[最大地下%d階]", prefix, t1->maxlvl);
    } else if (!std::strcmp(death, "昇天した") || !std::strcmp(death, "ascended")) {
        char kept[128] = "";
        if (t1->conduct != TT_CONDUCT_UNKNOWN) {
            char joined[100];
            kept_conducts(t1->conduct, joined, sizeof joined);
            if (joined[0]) {
                std::snprintf(kept, sizeof kept, "(%s) ", joined);
            }
        }
        std::snprintf(part, sizeof part, "%s%s昇天し%s神となった", prefix, kept,
                      t1->plgend[0] == 'F' ? "女" : "");
    } else {
        char place[OUT_BUFSZ] = "";
        if (in_endgame_dungeon(t1->deathdnum)) {
            int lev = t1->deathlev;
            if (t1->ver_major == 0 && t1->ver_minor == 0 && t1->patchlevel <= 6) {
                lev--;
            }
            std::snprintf(place, sizeof place, "%sにて", plane_name(lev));
        } else {
            std::snprintf(place, sizeof place, "%s", dungeon_name_of(t1->deathdnum));
            if (!in_ludios(t1->deathdnum)) {
                size_t len = std::strlen(place);
                std::snprintf(place + len, sizeof place - len, "の地下%d階にて", t1->deathlev);
                if (t1->maxlvl != t1->deathlev) {
                    len = std::strlen(place);
                    std::snprintf(place + len, sizeof place - len, "[最大地下%d階]", t1->maxlvl);
                }
            }
        }
        std::snprintf(part, sizeof part, "%s%s%s", place, prefix, death);
    }
    size_t len = std::strlen(line);
    // cut between characters when the line is full
    if (std::snprintf(line + len, size - len, "%s．", part) >= int(size - len)) {
        jcut(line, size - 1);
    }
}

} // namespace

void format_entry(int rank, const toptenentry *t1, char *out, size_t size) {
    char line[OUT_BUFSZ];
    if (rank) {
        std::snprintf(line, sizeof line, "%3d", rank);
    } else {
        std::snprintf(line, sizeof line, "%s", "   ");
    }
    size_t len = std::strlen(line);
    std::snprintf(line + len, sizeof line - len, " %10ld  %.10s-%s", t1->points, t1->name,
                  t1->plrole);
    if (std::strcmp(t1->plrace, "?")) {
        len = std::strlen(line);
        std::snprintf(line + len, sizeof line - len, "-%s", t1->plrace);
    }
    len = std::strlen(line);
    std::snprintf(line + len, sizeof line - len, "-%s", t1->plgend);
    if (std::strcmp(t1->plalign, "?")) {
        len = std::strlen(line);
        std::snprintf(line + len, sizeof line - len, "-%s", t1->plalign);
    }
    len = std::strlen(line);
    std::snprintf(line + len, sizeof line - len, "%s", "は");
    entry_text(t1, line, sizeof line);
    jcut(line, sizeof line - 1);

    char hpbuf[16], maxbuf[24];
    if (t1->hp > 0) {
        std::snprintf(hpbuf, sizeof hpbuf, "%d", t1->hp);
    } else {
        std::snprintf(hpbuf, sizeof hpbuf, "%s", "-");
    }
    std::snprintf(maxbuf, sizeof maxbuf, " %s[%d]",
                  t1->maxhp < 10    ? "  "
                  : t1->maxhp < 100 ? " "
                                    : "",
                  t1->maxhp);

    out[0] = '\0';
    auto add_line = [&](const char *text) {
        size_t o = std::strlen(out);
        format_text(out + o, size - o, "%s%s", o ? "\n" : "", text);
    };
    // A long line goes on in lines that begin with 16 blanks, split where no word the game put
    // together as one (a god's or a monster's name, a dungeon's, a count of levels) is cut.
    char text[OUT_BUFSZ];
    copy_text(text, sizeof text, line);
    const int hplen = int(std::strlen(hpbuf));
    while (int(std::strlen(text)) > SPLIT_AT - 1) {
        char first[OUT_BUFSZ], rest[OUT_BUFSZ];
        split_keeping_words(text, first, rest, SPLIT_AT, 16);
        // a cut in the first 16 columns (a damaged line of one long word) would not shorten it:
        // the line is then shown as it stands
        if (!rest[0] || 16 + std::strlen(rest) >= std::strlen(text)) {
            break;
        }
        add_line(first);
        // the rest goes on after 16 blanks; it is shorter than the text it was cut from
        std::memset(text, ' ', 16);
        std::memcpy(text + 16, rest, std::strlen(rest) + 1);
    }
    char last[OUT_BUFSZ];
    int pad = HP_COLUMN - hplen - int(std::strlen(text));
    format_text(last, sizeof last, "%s%*s%s%s", text, pad > 0 ? pad : 1, "", hpbuf, maxbuf);
    add_line(last);
}

namespace {

void outentry(int rank, const toptenentry *t1, bool bold) {
    char text[OUT_BUFSZ * 2];
    format_entry(rank, t1, text, sizeof text);
    for (char *line = text; line;) {
        char *nl = std::strchr(line, '\n');
        if (nl) {
            *nl = '\0';
        }
        if (bold) {
            topten_print_bold(line);
        } else {
            topten_print(line);
        }
        line = nl ? nl + 1 : nullptr;
    }
}

void outheader() {
    char linebuf[OUT_BUFSZ];
    std::snprintf(linebuf, sizeof linebuf, "%-71sHp [max]", " No  Points     Name");
    topten_print(linebuf);
}

int conduct_bits() {
    const hero_conduct &c = u.conduct;
    const int32_t counters[11] = {
        c.meals,           c.non_vegan_meals, c.non_vegetarian_meals, c.god_contacts,
        c.weapon_hits,     c.kills,           c.reads_and_writes,     c.objects_polymorphed,
        c.self_polymorphs, c.wishes,          c.artifact_wishes};
    int bits = 0;
    for (int i = 0; i < 11; i++) {
        if (counters[i]) {
            bits |= 1 << i;
        }
    }
    for (int i = 0; i < NUM_SPECIES; i++) {
        if (mvitals[i].mvflags & VITALS_GENOCIDED) {
            bits |= 1 << 11;
            break;
        }
    }
    return bits;
}

const char *align_code() {
    for (const align_record &a : aligns) {
        if (a.value == u.align_type) {
            return a.filecode;
        }
    }
    return "?";
}

void fill_entry(toptenentry *t0, int how) {
    t0->ver_major = 0;
    t0->ver_minor = 0;
    t0->patchlevel = 7;
    t0->points = u.score_experience;
    t0->deathdnum = u.level_now.dnum;
    t0->deathlev = depth(&u.level_now);
    t0->maxlvl = deepest_lev_reached(true);
    t0->hp = u.hp;
    t0->maxhp = u.hp_max;
    t0->deaths = u.deaths;
    t0->uid = host_getuid();
    copy_text(t0->plrole, sizeof t0->plrole, urole.filecode ? urole.filecode : "?");
    copy_text(t0->plrace, sizeof t0->plrace, urace.filecode ? urace.filecode : "?");
    copy_text(t0->plgend, sizeof t0->plgend, genders[flags.female ? 1 : 0].filecode);
    copy_text(t0->plalign, sizeof t0->plalign, align_code());
    copy_text(t0->name, sizeof t0->name, plname);
    // the killer is cut before its ending is added, so that the record always says how
    char death[OUT_BUFSZ];
    phrase_killer(death, sizeof death, how, TT_DEATH_LEN);
    copy_text(t0->death, sizeof t0->death, death);
    t0->deathdate = yyyymmdd(0);
    t0->birthdate = yyyymmdd(u.birth_time);
    t0->conduct = conduct_bits();
}

// A score file's new text, made in memory and handed to the disk in one piece: a disk that
// takes only part of it leaves the file as it was.
struct score_text {
    char *bytes = nullptr;
    size_t size = 0;
    FILE *fp = open_memstream(&bytes, &size);
    ~score_text() {
        if (fp) {
            std::fclose(fp);
        }
        std::free(bytes);
    }
    bool done() {
        return fp && std::fflush(fp) == 0 && !std::ferror(fp);
    }
};

void tell_score_file_failure(const char *part_text, const char *name, int err) {
    win_raw_print(part_text);
    win_raw_print(write_failure_text(name, err));
}

// Appends the entry to the log, whole or not at all.
void append_logfile(const toptenentry *t0) {
    char name[FQN_MAX_FILENAME];
    std::snprintf(name, sizeof name, "%s", fqname("logfile", SCOREPREFIX, 0));
    int fd = host_open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        tell_score_file_failure("Cannot open log file!", name, errno);
        return;
    }
    score_text text;
    if (text.fp) {
        writeentry(text.fp, t0);
    }
    const off_t before = lseek(fd, 0, SEEK_END);
    int err = 0;
    if (!text.done()) {
        err = errno ? errno : ENOMEM;
    } else if (!write_whole(fd, text.bytes, text.size)) {
        err = errno;
        if (before >= 0 && ftruncate(fd, before) != 0) {
            err = errno; // what the disk took stays: the cause is told all the same
        }
    }
    if (::close(fd) != 0 && !err) {
        err = errno;
    }
    if (err) {
        tell_score_file_failure("Cannot open log file!", name, err);
    }
}

// The record is written anew beside it and put in place whole.
int open_record_rewrite(char *tmpname, size_t size) {
    std::snprintf(tmpname, size, "%s.tmp", fqname("record", SCOREPREFIX, 0));
    return create_scratch(tmpname, 0666);
}

// Writes the new record into its file beside the record and puts it in place; 0, or the cause.
int finish_record_rewrite(int fd, score_text &text, const char *tmpname) {
    int err = 0;
    if (!text.done()) {
        err = errno ? errno : ENOMEM;
    } else if (!write_whole(fd, text.bytes, text.size) || !host_sync(fd)) {
        err = errno;
    }
    if (::close(fd) != 0 && !err) {
        err = errno;
    }
    if (!err && host_rename(tmpname, fqname("record", SCOREPREFIX, 0)) != 0) {
        err = errno;
    }
    if (err) {
        host_unlink(tmpname);
    } else {
        host_sync_directory(fqname("record", SCOREPREFIX, 0));
    }
    return err;
}

// Every finished game is logged, debug and explore games included.
void log_the_game(const toptenentry *t0) {
    if (lock_file("logfile", SCOREPREFIX, 10)) {
        append_logfile(t0);
        unlock_file("logfile");
    }
}

void tell_not_recorded(int how) {
    if (how == PANICKED) {
        return;
    }
    char buf[OUT_BUFSZ];
    topten_print("");
    std::snprintf(buf, sizeof buf, "%sモードでプレイしたのでスコアリストには載らない．",
                  flags.debug_mode ? "ウィザード" : "発見");
    topten_print(buf);
}

// The record as read with the new entry merged in.
struct record_merge {
    toptenentry *head = nullptr;
    int rank0 = -1; // the new entry's rank, once it is in the list
    int rank1 = 0;  // the rank of the player's old entry that kept the new one out
    bool listed = false;
    bool refused = false;
    bool changed = false;
};

// The new entry goes before the first with fewer points, so an equal score stays below the
// older ones; a player keeps at most three entries of a role.
void merge_record(FILE *rfile, toptenentry *t0, record_merge &m) {
    toptenentry **link = &m.head;
    int rank = 1;
    int occ_cnt = 3;
    for (;;) {
        toptenentry *t1 = new_entry();
        readentry(rfile, t1);
        if (!m.refused && m.rank0 < 0 && t1->points < t0->points && rank <= TT_ENTRYMAX) {
            m.rank0 = rank++;
            *link = t0;
            link = &t0->tt_next;
            m.listed = true;
            m.changed = true;
            occ_cnt--;
        }
        if (t1->points == 0) {
            *link = t1; // the end mark
            break;
        }
        if (!std::strncmp(t1->name, t0->name, TT_NAME_LEN) &&
            !std::strncmp(t1->plrole, t0->plrole, 3)) {
            if (--occ_cnt == 0 && m.rank0 < 0 && !m.refused) {
                m.refused = true;
                m.rank1 = rank;
                char buf[OUT_BUFSZ];
                std::snprintf(buf, sizeof buf, "あなたは以前の%ldポイントのスコアに届かなかった．",
                              t1->points);
                topten_print(buf);
                topten_print("");
            }
            if (occ_cnt < 0) {
                std::free(t1); // one entry too many of this player and role
                m.changed = true;
                continue;
            }
        }
        if (rank > TT_ENTRYMAX) {
            std::free(t1);
            m.changed = true;
            continue;
        }
        *link = t1;
        link = &t1->tt_next;
        rank++;
    }
}

void announce_placing(const record_merge &m) {
    if (m.rank0 <= 10) {
        topten_print("あなたはトップ10リストに載った！");
    } else {
        char buf[OUT_BUFSZ];
        std::snprintf(buf, sizeof buf, "あなたは，トップ%dリストの%d位に載った！", TT_ENTRYMAX,
                      m.rank0);
        topten_print(buf);
    }
    topten_print("");
}

// One walk of the list both writes the new record and prints the part the player asked for.
void write_and_show_list(const toptenentry *t0, const record_merge &m, FILE *wfile) {
    if (!program_state.stopprint) {
        outheader();
    }
    const int shown_rank = m.listed ? m.rank0 : m.rank1;
    bool printed_t0 = false;
    int r = 1;
    for (toptenentry *t1 = m.head; t1 && t1->points != 0; t1 = t1->tt_next, r++) {
        if (wfile) {
            writeentry(wfile, t1);
        }
        if (program_state.stopprint) {
            continue;
        }
        const bool top = r <= flags.scores_top;
        const bool around = shown_rank > 0 && r >= shown_rank - flags.scores_around &&
                            r <= shown_rank + flags.scores_around;
        const bool own = flags.scores_own && !std::strncmp(t1->name, t0->name, TT_NAME_LEN);
        if (!(top || around || own)) {
            continue;
        }
        if (around && !top && !own && !flags.scores_own && r == shown_rank - flags.scores_around &&
            r > flags.scores_top + 1) {
            topten_print("");
        }
        if (t1 == t0) {
            outentry(r, t1, true);
            printed_t0 = true;
        } else if (!m.listed && r == m.rank1) {
            outentry(r, t1, true);
            outentry(0, t0, true);
            printed_t0 = true;
        } else {
            outentry(r, t1, false);
        }
    }
    if (!program_state.stopprint && !printed_t0) {
        outentry(0, t0, true);
    }
}

// A changed record is written anew beside the old one and put in place whole; a damaged one is
// left as it was.
void rewrite_and_show(const toptenentry *t0, record_merge &m) {
    int wfd = -1;
    score_text wtext;
    FILE *wfile = nullptr;
    char tmpname[FQN_MAX_FILENAME + 8];
    bool kept = false; // the record is left as it was: the score is not in it
    if (m.changed && record_damaged) {
        // entries of other games may follow the line that is none: nothing is written, and the
        // list shown is the part that could be read
        char buf[OUT_BUFSZ];
        std::snprintf(buf, sizeof buf, "記録ファイル%sは壊れている．ファイルはそのまま残しておく．",
                      fqname("record", SCOREPREFIX, 0));
        topten_print(buf);
        topten_print("");
        m.changed = false;
        kept = true;
    }
    if (m.changed) {
        wfd = open_record_rewrite(tmpname, sizeof tmpname);
        if (wfd < 0) {
            tell_score_file_failure("Cannot write record file", fqname("record", SCOREPREFIX, 0),
                                    errno);
            return;
        }
        wfile = wtext.fp;
    }
    if (!program_state.stopprint && m.listed && !kept) {
        announce_placing(m);
    }
    write_and_show_list(t0, m, wfile);
    if (wfd >= 0) {
        if (int err = finish_record_rewrite(wfd, wtext, tmpname)) {
            tell_score_file_failure("Cannot write record file", fqname("record", SCOREPREFIX, 0),
                                    err);
        }
    }
}

// Called with the record locked.
void enter_in_record(toptenentry *t0, record_merge &m) {
    FILE *rfile = fopen_datafile("record", "r", SCOREPREFIX);
    if (!rfile) {
        win_raw_print("Cannot open record file!");
        return;
    }
    topten_print("");
    if (t0->points < 0) {
        t0->points = 0;
    }
    merge_record(rfile, t0, m);
    std::fclose(rfile);
    rewrite_and_show(t0, m);
}

} // namespace

void topten(int how) {
    if (program_state.panicking) {
        return;
    }
    if (flags.toptenwin) {
        toptenwin = win_create_qzwindow(WINDOW_TEXT);
    }
    toptenentry *t0 = new_entry();
    fill_entry(t0, how);
    log_the_game(t0);
    record_merge m;
    if (flags.debug_mode || flags.explore_mode) {
        tell_not_recorded(how);
    } else if (lock_file("record", SCOREPREFIX, 60)) {
        enter_in_record(t0, m);
        unlock_file("record");
    }
    free_ttlist(m.head);
    if (!m.listed) {
        std::free(t0);
    }
    if (toptenwin != WIN_ERR) {
        win_display_qzwindow(toptenwin, true);
        win_destroy_qzwindow(toptenwin);
        toptenwin = WIN_ERR;
    }
}

// ---- the -s listing ------------------------------------------------------------------------

namespace {

bool score_wanted(bool current_ver, int rank, const toptenentry *t1, int playerct, char **players) {
    if (current_ver && (t1->ver_major != 0 || t1->ver_minor != 0 || t1->patchlevel != 7)) {
        return false;
    }
    for (int i = 0; i < playerct; i++) {
        const char *p = players[i];
        if (p[0] == '-' && std::strchr("prga", p[1]) && p[2] == '\0' && i + 1 < playerct) {
            const char *word = players[++i];
            int want, have;
            switch (p[1]) {
            case 'p':
                want = str2role(word), have = str2role(t1->plrole);
                break;
            case 'r':
                want = str2race(word), have = str2race(t1->plrace);
                break;
            case 'g':
                want = str2gend(word), have = str2gend(t1->plgend);
                break;
            default:
                want = str2align(word), have = str2align(t1->plalign);
                break;
            }
            if (want >= 0 && want == have) {
                return true;
            }
            continue;
        }
        if (!std::strcmp(p, "all") || !std::strncmp(t1->name, p, TT_NAME_LEN) ||
            (p[0] == '-' && p[1] == t1->plrole[0] && p[2] == '\0') ||
            (std::isdigit(static_cast<unsigned char>(p[0])) && rank <= std::atoi(p))) {
            return true;
        }
    }
    return false;
}

} // namespace

void prscore(int argc, char **argv) {
    if (argc < 2 || std::strncmp(argv[1], "-s", 2) != 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "prscore: bad arguments (%d)", argc);
        win_raw_print(buf);
        return;
    }
    FILE *rfile = fopen_datafile("record", "r", SCOREPREFIX);
    if (!rfile) {
        win_raw_print("Cannot open record file!");
        return;
    }
    const bool dungeon_read_here = n_dgns == 0;
    if (dungeon_read_here) {
        (void)dlb_init();
        init_dungeons();
    }

    // the selectors: what follows -s in its word, then the arguments after it
    static char selfname[PL_NSIZ];
    std::vector<char *> players;
    bool current_ver = true;
    if (argv[1][2]) {
        players.push_back(argv[1] + 2);
    }
    for (int i = 2; i < argc; i++) {
        if (!std::strcmp(argv[i], "-v")) {
            current_ver = false;
        } else {
            players.push_back(argv[i]);
        }
    }
    // The selectors are in the console's input code; the entries hold the internal code.
    std::vector<std::string> selector_text;
    for (char *p : players) {
        selector_text.emplace_back(str2ic(p));
    }
    for (size_t i = 0; i < players.size(); i++) {
        players[i] = selector_text[i].data();
    }
    const bool no_selectors = players.empty();
    if (no_selectors) {
        std::snprintf(selfname, sizeof selfname, "%s", plname[0] ? plname : "kelmplayer");
        players.push_back(selfname);
    }

    toptenentry *tt_head = nullptr, **link = &tt_head;
    for (;;) {
        toptenentry *t1 = new_entry();
        readentry(rfile, t1);
        *link = t1;
        if (t1->points == 0) {
            break;
        }
        link = &t1->tt_next;
    }
    std::fclose(rfile);

    win_raw_print("");
    bool any = false;
    int rank = 1;
    for (toptenentry *t1 = tt_head; t1->points != 0; t1 = t1->tt_next, rank++) {
        if (score_wanted(current_ver, rank, t1, int(players.size()), players.data())) {
            any = true;
            break;
        }
    }
    if (any) {
        outheader();
        rank = 1;
        for (toptenentry *t1 = tt_head; t1->points != 0; t1 = t1->tt_next, rank++) {
            if (score_wanted(current_ver, rank, t1, int(players.size()), players.data())) {
                outentry(rank, t1, false);
            }
        }
    } else {
        char pbuf[SEARCH_BUFSZ + 1];
        std::snprintf(pbuf, sizeof pbuf, "Cannot find any %sentries for ",
                      current_ver ? "current " : "");
        if (no_selectors) {
            std::strncat(pbuf, "you.", sizeof pbuf - std::strlen(pbuf) - 1);
        } else {
            if (players.size() > 1) {
                std::strncat(pbuf, "any of ", sizeof pbuf - std::strlen(pbuf) - 1);
            }
            for (size_t i = 0; i < players.size(); i++) {
                if (std::strlen(pbuf) + std::strlen(players[i]) + 2 > SEARCH_BUFSZ - 3) {
                    std::strncat(pbuf, "...", sizeof pbuf - std::strlen(pbuf) - 1);
                    break;
                }
                std::strncat(pbuf, players[i], sizeof pbuf - std::strlen(pbuf) - 1);
                if (i + 1 < players.size()) {
                    const bool flag = players[i][0] == '-' && std::strchr("prga", players[i][1]);
                    std::strncat(pbuf, flag ? " " : ":", sizeof pbuf - std::strlen(pbuf) - 1);
                }
            }
        }
        win_raw_print(pbuf);
        char usage[SEARCH_BUFSZ + 1];
        std::snprintf(usage, sizeof usage,
                      "Usage: %s -s [-v] <playertypes> [maxrank] [playernames]", hname);
        win_raw_print(usage);
        win_raw_print("Player types are: [-p role] [-r race] [-g gender] [-a align]");
    }
    free_ttlist(tt_head);
    if (dungeon_read_here) {
        free_dungeons();
        n_dgns = 0;
        dlb_cleanup();
    }
}

// ---- corpses named after former players ------------------------------------------------------

object *tt_oname(object *otmp) {
    if (!otmp) {
        return nullptr;
    }
    FILE *rfile = fopen_datafile("record", "r", SCOREPREFIX);
    if (!rfile) {
        impossible("Cannot open record file!");
        return nullptr;
    }
    toptenentry tt{};
    int want = rnd(10);
    bool found = false;
    for (int rank = 1; rank <= want; rank++) {
        readentry(rfile, &tt);
        if (tt.points == 0) {
            break;
        }
        found = rank == want;
    }
    if (!found) {
        // the list ended first: its first entry, when there is one
        std::rewind(rfile);
        readentry(rfile, &tt);
    }
    std::fclose(rfile);
    if (tt.points == 0) {
        return nullptr;
    }
    if (otmp->kind == CORPSE) {
        obj_stop_timers(otmp);
    }
    int species = PM_HUMAN;
    int r = -1;
    for (int i = 0; i < NUM_ROLES; i++) {
        if (!std::strcmp(roles[i].filecode, tt.plrole)) {
            r = i;
        }
    }
    if (r >= 0) {
        species = (tt.plgend[0] == 'F' && roles[r].femalenum != -1) ? roles[r].femalenum
                                                                    : roles[r].malenum;
        if (species < 0) {
            species = PM_HUMAN;
        }
    } else if (!std::strcmp(tt.plrole, "E")) {
        species = PM_RANGER;
    } else {
        impossible("What weird role is this? (%s)", tt.plrole);
        species = PM_HUMAN_MUMMY;
    }
    otmp->species = species;
    otmp->total_weight = uint32_t(weight(otmp));
    otmp = oname(otmp, tt.name);
    if (otmp->kind == CORPSE) {
        start_corpse_timeout(otmp);
    }
    return otmp;
}
