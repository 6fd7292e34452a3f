// Saving: the buffered record writer and reader with their zero-run coding, the game state's
// fixed records, the save command, the checkpoint and the program's end.
#include "persist/save.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

#include "combat/artifact.h"
#include "combat/tech.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/light.h"
#include "display/pline.h"
#include "display/tmp_at.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkmaze.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "machine/host.h"
#include "magic/eat.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/hold.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/savelev.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/windows.h"
#include "society/quest.h"
#include "society/questpgr.h"
#include "terrain/apply.h"
#include "terrain/lock.h"

uint32_t ustuck_id = 0, usteed_id = 0;
bool havestate = true;

// ---- writer state ----------------------------------------------------------------------------

unsigned char outbuf[RECORD_BUFSZ];
uint16_t outbufp = 0;
int16_t outrunlength = -1;
int bwritefd = -1;
bool compressing = false;

// ---- reader state ----------------------------------------------------------------------------

unsigned char inbuf[RECORD_BUFSZ];
uint16_t inbufsz = 0;
uint16_t inbufp = 0;
int16_t inrunlength = -1;
int mreadfd = -1;

namespace {

// A write the disk did not take: the descriptor, why, and the file's name, kept until the file
// is closed. Nothing more goes to that descriptor, and its close puts nothing in place.
int failed_fd = -1;
int failed_errno = 0;
char failed_name[FQN_MAX_FILENAME] = "";
// What the last close found: the file's name and the cause, for the one message about it.
bool last_close_failed = false;
char told_name[FQN_MAX_FILENAME] = "";
int told_errno = 0;

void note_write_failure(int fd) {
    if (failed_fd == fd) {
        return;
    }
    failed_fd = fd;
    failed_errno = errno ? errno : EIO;
    const char *name = descriptor_name(fd);
    std::snprintf(failed_name, sizeof failed_name, "%s", name ? name : "?");
}

// One plain write of the whole block; what the disk does not take is noted for the file.
void write_all(int fd, const void *buf, size_t n) {
    if (fd != failed_fd && !write_whole(fd, buf, n)) {
        note_write_failure(fd);
    }
}

void bputc(unsigned char c) {
    if (outbufp >= RECORD_BUFSZ) {
        // a buffer the disk did not take is dropped: the file is abandoned at its close
        write_all(bwritefd, outbuf, RECORD_BUFSZ);
        outbufp = 0;
    }
    outbuf[outbufp++] = c;
}

} // namespace

bool write_failed_at_close() {
    return last_close_failed;
}

void tell_write_failure() {
    pline("%s", write_failure_text(told_name, told_errno));
}

namespace {

int mgetc() {
    if (inbufp >= inbufsz) {
        ssize_t n;
        do {
            n = ::read(mreadfd, inbuf, RECORD_BUFSZ);
        } while (n < 0 && errno == EINTR);
        // A failed read is never taken as data: it counts as the end of the file.
        if (n <= 0) {
            inbufsz = 0;
            // A saved game or a bones file being read is refused when it ends early; anything
            // else read past its end cannot be trusted to go on.
            if (inbufp > RECORD_BUFSZ && !program_state.restoring) {
                error("EOF on file #%d.\n", mreadfd);
            }
            inbufp = INBUF_EOF_SEEN;
            return -1;
        }
        inbufsz = static_cast<uint16_t>(n);
        inbufp = 0;
    }
    return inbuf[inbufp++];
}

} // namespace

void bufon() {
    compressing = true;
}

void bufoff() {
    // Bytes still buffered were never flushed to their file: it is as short as one the disk
    // refused, and is abandoned at its close.
    if (outbufp && bwritefd >= 0) {
        errno = EIO;
        note_write_failure(bwritefd);
    }
    outbufp = 0;
    outrunlength = -1;
    compressing = false;
}

void bflush(int fd) {
    bwritefd = fd;
    if (outrunlength >= 0) {
        bputc(0);
        bputc(static_cast<unsigned char>(outrunlength));
        outrunlength = -1;
    }
    if (outbufp) {
        write_all(fd, outbuf, outbufp);
    }
    outbufp = 0;
}

void bclose(int fd) {
    bufoff();
    // A file the disk did not take, at a write or at its close, is not put in place: the file
    // it was to replace stays as it was, and the caller tells the player.
    std::snprintf(told_name, sizeof told_name, "%s",
                  descriptor_name(fd) ? descriptor_name(fd) : "?");
    last_close_failed = false;
    if (fd == failed_fd) {
        std::snprintf(told_name, sizeof told_name, "%s", failed_name);
        told_errno = failed_errno;
        failed_fd = -1;
        last_close_failed = true;
        abandon_file(fd);
        return;
    }
    errno = 0;
    if (game_close(fd) != 0) {
        told_errno = errno ? errno : EIO;
        last_close_failed = true;
        if (const char *other = unplaced_file()) {
            std::snprintf(told_name, sizeof told_name, "%s", other);
        }
    }
}

void bwrite(int fd, const void *loc, unsigned num) {
    const unsigned char *bp = static_cast<const unsigned char *>(loc);
    if (!compressing) {
        write_all(fd, loc, num);
        return;
    }
    bwritefd = fd;
    // bputc's work, with the buffer's fill and the pending run kept at hand for the whole block:
    // every byte of a level passes here
    int run = outrunlength;
    unsigned fill = outbufp;
    auto put = [&fill](unsigned char c) {
        if (fill >= RECORD_BUFSZ) {
            write_all(bwritefd, outbuf, RECORD_BUFSZ);
            fill = 0;
        }
        outbuf[fill++] = c;
    };
    for (unsigned i = 0; i < num; ++i) {
        const unsigned char c = bp[i];
        if (c == 0) {
            if (++run == 0xFF) {
                put(0);
                put(0xFF);
                run = -1;
            }
            continue;
        }
        if (run >= 0) {
            put(0);
            put(static_cast<unsigned char>(run));
            run = -1;
        }
        put(c);
    }
    outbufp = static_cast<uint16_t>(fill);
    outrunlength = static_cast<int16_t>(run);
}

void minit() {
    inbufsz = 0;
    inbufp = 0;
    inrunlength = -1;
}

int mread(int fd, void *buf, unsigned len) {
    if (fd < 0) {
        error("Restore error; mread attempting to read file %d.", fd);
    }
    mreadfd = fd;
    unsigned char *out = static_cast<unsigned char *>(buf);
    for (unsigned i = 0; i < len; ++i) {
        if (inrunlength > 0) {
            --inrunlength;
            out[i] = 0;
            continue;
        }
        int c = mgetc();
        if (c < 0) {
            return -1;
        }
        out[i] = static_cast<unsigned char>(c);
        if (c == 0) {
            // A missing count byte at the very end stands for a run of one.
            int k = mgetc();
            inrunlength = static_cast<int16_t>(k < 0 ? 0 : k);
        }
    }
    return 0;
}

bool mread_whole(int fd, void *buf, unsigned len) {
    if (inbufp == INBUF_EOF_SEEN && unsigned(inrunlength > 0 ? inrunlength : 0) < len) {
        return false;
    }
    return mread(fd, buf, len) == 0;
}

bool mread_tell(int fd, mread_mark *mark) {
    off_t at = lseek(fd, 0, SEEK_CUR);
    if (at < 0 || inbufp > inbufsz) {
        return false;
    }
    mark->offset = long(at) - long(inbufsz - inbufp);
    mark->runlength = inrunlength;
    return true;
}

bool mread_seek(int fd, const mread_mark *mark) {
    if (lseek(fd, off_t(mark->offset), SEEK_SET) < 0) {
        return false;
    }
    inbufsz = 0;
    inbufp = 0;
    inrunlength = mark->runlength;
    return true;
}

// ---- the game state ---------------------------------------------------------------------------

// ---- the fixed records, each written and read by one field list ----------------------------

template <class IO> void fruit_fields(IO &io, fruit_entry &f) {
    io.text(0, f.fname);
    io.field(32, f.fid);
    io.pointer(36, f.nextf);
}

template <class IO> void sp_lev_fields(IO &io, special_level_node &n) {
    io.pointer(0, n.next);
    io.field(4, n.level.dnum);
    io.field(5, n.level.dlevel);
    io.text(6, n.proto);
    io.field(21, n.bones_letter);
    io.field(22, n.variant_count);
    uint8_t *bits = reinterpret_cast<uint8_t *>(&n.flags);
    for (int i = 0; i < int(sizeof n.flags); i++) {
        io.field(24 + i, bits[i]);
    }
}

template <class IO> void vitals_fields(IO &io, vitals_row *rows) {
    for (int i = 0; i < NUM_SPECIES; i++) {
        io.field(4 * i, rows[i].born);
        io.field(4 * i + 1, rows[i].died);
        io.field(4 * i + 2, rows[i].mvflags);
        io.field(4 * i + 3, rows[i].eaten);
    }
}

template <class IO> void quest_status_fields(IO &io, quest_status_record &q) {
    io.array(0, q.bits);
    io.field(4, q.leader_id);
}

template <class IO> void spl_book_fields(IO &io, spell_slot *book) {
    for (int i = 0; i < MAXSPELL; i++) {
        io.field(8 * i, book[i].id);
        io.field(8 * i + 2, book[i].level);
        io.field(8 * i + 4, book[i].retention);
    }
}

template <class IO> void tech_list_fields(IO &io, tech_slot *techs) {
    for (int i = 0; i < MAXTECH; i++) {
        io.field(20 * i, techs[i].id);
        io.field(20 * i + 4, techs[i].lev_base);
        io.field(20 * i + 8, techs[i].timeout);
        io.field(20 * i + 12, techs[i].in_use);
        io.field(20 * i + 16, techs[i].source);
    }
}

static_assert(VITALS_RECORD_SIZE == 4 * NUM_SPECIES);
static_assert(SPL_BOOK_RECORD_SIZE == 8 * MAXSPELL);
static_assert(TECH_LIST_RECORD_SIZE == 20 * MAXTECH);

template void fruit_fields(record_writer &, fruit_entry &);
template void fruit_fields(record_reader &, fruit_entry &);
template void sp_lev_fields(record_writer &, special_level_node &);
template void sp_lev_fields(record_reader &, special_level_node &);
template void vitals_fields(record_writer &, vitals_row *);
template void vitals_fields(record_reader &, vitals_row *);
template void quest_status_fields(record_writer &, quest_status_record &);
template void quest_status_fields(record_reader &, quest_status_record &);
template void spl_book_fields(record_writer &, spell_slot *);
template void spl_book_fields(record_reader &, spell_slot *);
template void tech_list_fields(record_writer &, tech_slot *);
template void tech_list_fields(record_reader &, tech_slot *);

namespace {

void put_int32(int fd, int32_t v) {
    uint8_t b[4];
    record_writer{b}.put(0, v);
    bwrite(fd, b, 4);
}

bool writing(int mode) {
    return (mode & (SAVE_COUNT | SAVE_WRITE)) != 0;
}

// Set while the save file is written: a panic or a hangup inside it must not start another.
bool save_in_progress = false;

// The slots name records that have just been written and freed (the ball and chain went with
// the level); their masks and the properties they confer are already in the saved records.
void forget_worn_slots() {
    for (object **slot : {&uarm, &uarmc, &uarmh, &uarms, &uarmg, &uarmf, &uarmu, &uwep, &uswapwep,
                          &uquiver, &uamul, &uleft, &uright, &ublindf, &uball, &uchain, &uskin}) {
        *slot = nullptr;
    }
}

// The moon and the calendar were in the hero's luck while playing; the save holds the luck
// without them, and the next game's start gives them again.
void take_calendar_luck() {
    if (!program_state.calendar_luck) {
        return;
    }
    if (flags.moon_phase == 4) {
        change_luck(-1);
    }
    if (flags.friday13) {
        change_luck(1);
    }
}

} // namespace

void savefruitchn(int fd, int mode) {
    fruit_entry *f = ffruit;
    while (f) {
        fruit_entry *next = f->nextf;
        if (f->fid >= 0 && writing(mode)) {
            uint8_t rec[FRUIT_RECORD_SIZE] = {};
            record_writer w{rec};
            fruit_fields(w, *f);
            bwrite(fd, rec, sizeof rec);
        }
        if (mode & SAVE_FREE) {
            std::free(f);
        }
        f = next;
    }
    if (writing(mode)) {
        uint8_t zero[FRUIT_RECORD_SIZE] = {};
        bwrite(fd, zero, sizeof zero);
    }
    if (mode & SAVE_FREE) {
        ffruit = nullptr;
    }
}

void freefruitchn(fruit_entry *chain) {
    while (chain) {
        fruit_entry *next = chain->nextf;
        std::free(chain);
        chain = next;
    }
}

namespace {

// `held`: the game state is held to its reader's rules before it is written.
void write_game_state(int fd, int mode, bool held) {
    if (writing(mode)) {
        if (held) {
            hold_carried_to_reader();
        }
        put_int32(fd, int32_t(host_getuid()));
        put_int32(fd, int32_t(game_stamp)); // what each level record of the game carries
        uint8_t frec[FLAGS_RECORD_SIZE];
        save_flags(frec);
        bwrite(fd, frec, sizeof frec);
        uint8_t urec[HERO_RECORD_SIZE];
        save_hero(urec);
        // only whether the hero is held and rides is told: the ids follow further on
        record_writer hw{urec};
        hw.put(HERO_HOLDER_AT, uint32_t(u.holder ? 1 : 0));
        hw.put(HERO_STEED_AT, uint32_t(u.steed ? 1 : 0));
        bwrite(fd, urec, sizeof urec);
    }
    save_timers(fd, mode, RANGE_GLOBAL);
    save_light_sources(fd, mode, RANGE_GLOBAL);
    saveobjchn(fd, invent, mode);
    saveobjchn(fd, migrating_objs, mode);
    savemonchn(fd, migrating_mons, mode);
    if (mode & SAVE_FREE) {
        invent = nullptr;
        migrating_objs = nullptr;
        migrating_mons = nullptr;
        forget_worn_slots();
    }
    if (writing(mode)) {
        uint8_t vitals[VITALS_RECORD_SIZE];
        record_writer vw{vitals};
        vitals_fields(vw, mvitals);
        bwrite(fd, vitals, sizeof vitals);
    }
    save_dungeon(fd, writing(mode), (mode & SAVE_FREE) != 0);
    if (writing(mode)) {
        int32_t count = 0;
        for (special_level_node *n = sp_levchn; n; n = n->next) {
            count++;
        }
        put_int32(fd, count);
        for (special_level_node *n = sp_levchn; n; n = n->next) {
            uint8_t rec[SP_LEV_NODE_SIZE] = {};
            record_writer w{rec};
            sp_lev_fields(w, *n);
            bwrite(fd, rec, sizeof rec);
        }
    }
    if (mode & SAVE_FREE) {
        while (sp_levchn) {
            special_level_node *next = sp_levchn->next;
            std::free(sp_levchn);
            sp_levchn = next;
        }
    }
    if (writing(mode)) {
        put_int32(fd, moves);
        put_int32(fd, monstermoves);
        uint8_t q[QUEST_STATUS_SIZE] = {};
        record_writer qw{q};
        quest_status_fields(qw, quest_status);
        bwrite(fd, q, sizeof q);
        uint8_t book[SPL_BOOK_RECORD_SIZE] = {};
        record_writer bw{book};
        spl_book_fields(bw, spl_book);
        bwrite(fd, book, sizeof book);
        uint8_t techs[TECH_LIST_RECORD_SIZE] = {};
        record_writer tw{techs};
        tech_list_fields(tw, tech_list);
        bwrite(fd, techs, sizeof techs);
        save_artifacts(fd);
    }
    save_oracles(fd, mode);
    if (writing(mode)) {
        if (u.holder) {
            put_int32(fd, int32_t(ustuck_id));
        }
        if (u.steed) {
            put_int32(fd, int32_t(usteed_id));
        }
        uint8_t names[sizeof pl_character + sizeof pl_fruit];
        record_writer nw{names};
        nw.text(0, pl_character);
        nw.text(sizeof pl_character, pl_fruit);
        bwrite(fd, names, sizeof names);
        put_int32(fd, current_fruit);
    }
    savefruitchn(fd, mode);
    savenames(fd, mode);
    save_waterlevel(fd, mode);
    save_meal(fd, mode);
    save_lock_work(fd, mode);
    save_trap_setting(fd, mode);
    if (writing(mode)) {
        bflush(fd);
    }
}

} // namespace

void savegamestate(int fd, int mode) {
    write_game_state(fd, mode, true);
}

// ---- progress on the map --------------------------------------------------------------------

void progress_dots::start(const char *word) {
    shown = windowprocs.name && !strncmpi(windowprocs.name, "tty", 3) && iflags.window_inited &&
            WIN_MAP != WIN_ERR;
    if (shown) {
        win_curs(WIN_MAP, 1, 1);
        win_putstr(WIN_MAP, 0, word);
        col = int(std::strlen(word));
        row = 2;
    }
}

void progress_dots::dot() {
    if (!shown) {
        return;
    }
    if (++col > 78) {
        col = 1;
        row++;
    }
    win_curs(WIN_MAP, col, row);
    win_putstr(WIN_MAP, 0, ".");
    win_mark_synch();
}

// ---- the save command ---------------------------------------------------------------------

int dosave() {
    win_clear_qzwindow(WIN_MESSAGE);
    if (yn_function("本当に保存する？", "yn", 'n') == 'n') {
        win_clear_qzwindow(WIN_MESSAGE);
        if (multi > 0) {
            nomul(0);
        }
        doredraw();
        return 0;
    }
    win_clear_qzwindow(WIN_MESSAGE);
    pline("保存中．．．");
    win_mark_synch(); // on the screen before the save takes its time
    if (!dosave0(true)) {
        doredraw();
        return 0;
    }
    program_state.something_worth_saving = 0;
    u.hp = -1; // the game is over for this run
    win_display_qzwindow(WIN_MESSAGE, true);
    win_exit_qzwindows(nullptr);
    release_console();
    win_raw_print("また会いましょう．．．");
    terminate(EXIT_SUCCESS);
}

namespace {

// The moon and the calendar go back into the luck of a game played on after its save failed.
void give_back_calendar_luck() {
    if (!program_state.calendar_luck) {
        return;
    }
    if (flags.moon_phase == 4) {
        change_luck(1);
    }
    if (flags.friday13) {
        change_luck(-1);
    }
}

// A save the disk refused: the part written goes, the old save file and every level file stay,
// the player is told, and the game goes on. When the level the hero is on had left memory for
// the others to be read, it comes back from the part of the save already written.
bool refuse_to_save(int fd, int reread_ledger) {
    if (reread_ledger > 0) {
        int rfd = reopen_for_reading(fd);
        bool back = rfd >= 0 && lseek(rfd, VERSION_STAMP_SIZE, SEEK_SET) == VERSION_STAMP_SIZE;
        if (back) {
            minit();
            back = getlev_as_saved(rfd);
        }
        if (rfd >= 0) {
            ::close(rfd);
        }
        if (back) {
            take_back_bc();
        }
        if (!back || !restlevelstate(ustuck_id, usteed_id)) {
            // the files on disk are the game: they stay for a recovery at the next start
            bufoff();
            abandon_file(fd);
            save_in_progress = false;
            error("The level being saved could not be read back; the game is kept in its files.");
        }
    }
    bclose(fd);
    save_in_progress = false;
    tell_write_failure();
    give_back_calendar_luck();
    flags.status_dirty = 1;
    return false;
}

// `held`: what is written is held to its readers' rules first.
bool save_game(bool ask, bool held) {
    if (!SAVEF[0] || save_in_progress) {
        return false;
    }
    char savename[FQN_MAX_FILENAME];
    std::snprintf(savename, sizeof savename, "%s", fqname(SAVEF, SAVEPREFIX, 1));
    std::signal(SIGINT, SIG_IGN);
    if (ask && iflags.window_inited && host_exists(savename)) {
        win_clear_qzwindow(WIN_MESSAGE);
        pline("古いセーブファイルがあります．");
        if (yn_function("古いファイルに上書きしますか？", "yn", 'n') == 'n') {
            return false;
        }
    }
    win_mark_synch();
    int fd = create_savefile();
    if (fd < 0) {
        // the old save file, if any, stays as it was
        if (iflags.window_inited) {
            const int err = errno;
            pline("セーブファイルが作れません．");
            pline("%s", write_failure_text(savename, err));
        }
        return false;
    }
    save_in_progress = true;
    // Saved in the middle of the monsters' moves (a hangup at a --More-- there): the dead among
    // them wait to be freed at the end of the moves, and are no part of the level that is kept;
    // one whose death was still being told is let go first, its pack left where it fell, and
    // while the hero still looks about him, so that he remembers the pack he saw fall.
    let_go_the_dying();
    dmonsfree();
    // Ball and chain off the map (engulfed, or a hangup in the middle of a move that lifted them)
    // are written with the level, the one list that keeps them; first, so that the hold below
    // finds them where the restored game will.
    lay_unplaced_bc();
    // (while the hero still sees what is laid again, and remembers it)
    if (held) {
        hold_bc_to_reader();
    }
    // A save in the middle of an arrival (a hangup at a --More-- there) may come before the hero
    // has looked around: what he sees is remembered first, as the restored game will have it.
    vision_recalc(0);
    vision_recalc(2);
    take_calendar_luck();
    if (iflags.window_inited) {
        win_clear_qzwindow(WIN_MESSAGE);
    }
    progress_dots dots;
    dots.start("Saving:");

    store_version(fd);
    // A game saved from inside a menu that shows the purse among the pack (a hangup there): the
    // gold is in the hero's purse all along, and the picture of it is not part of the game.
    if (invent && invent->class_code == COIN_CLASS && invent->in_use) {
        purse_out_of_pack(invent);
    }
    ustuck_id = u.holder ? u.holder->id : 0;
    usteed_id = u.steed ? u.steed->id : 0;
    note_meal_for_save(); // the level written next frees a meal lying on the floor
    const level_id here = u.level_now;
    const int here_ledger = ledger_no(&here);
    // The save holds the level the hero is on, and its restore writes that level's file: it says
    // so even when it is made in the middle of an arrival, before the level's first file.
    const uint8_t here_info = level_info[here_ledger];
    level_info[here_ledger] |= LEVEL_FILE_EXISTS;
    // The level the hero is on and the game state are written before anything is freed: a save
    // the disk refuses there leaves the game as it was, to be played on.
    (held ? savelev : savelev_as_it_lies)(fd, here_ledger, SAVE_WRITE);
    write_game_state(fd, SAVE_WRITE, held);
    if (fd == failed_fd) {
        level_info[here_ledger] = here_info;
        lift_unplaced_bc();
        return refuse_to_save(fd, 0);
    }
    savelev(-1, here_ledger, SAVE_FREE);

    // With the level number 0 the other levels read below are neither caught up nor repaired.
    u.level_now = {0, 0};
    flags.status_dirty = 1;
    u.holder = nullptr;
    u.steed = nullptr;
    const int last = maxledgerno();
    for (int ledger = 1; ledger <= last; ledger++) {
        if (ledger == here_ledger || !(level_info[ledger] & LEVEL_FILE_EXISTS)) {
            continue;
        }
        dots.dot();
        char whynot[LEVELFILE_ERRBUF_SIZE];
        int lfd = open_levelfile(ledger, whynot);
        bool read_ok = false;
        if (lfd >= 0) {
            minit();
            read_ok = getlev(lfd, kelmpid, ledger, false);
            game_close(lfd);
        }
        if (!read_ok) {
            // the save is abandoned; every level file stays for a recovery
            static char reason[LEVELFILE_ERRBUF_SIZE + 256];
            std::snprintf(reason, sizeof reason, "%s",
                          lfd >= 0 ? level_file_refusal(ledger) : whynot);
            pline("%s", reason);
            abandon_file(fd);
            save_in_progress = false;
            if (lfd >= 0 && getlev_foreign) {
                trickery(reason);
                return false;
            }
            killer = reason;
            done(TRICKED);
            return false;
        }
        int8_t led = int8_t(ledger);
        bwrite(fd, &led, 1);
        (held ? savelev : savelev_as_it_lies)(fd, ledger, SAVE_WRITE | SAVE_FREE);
        if (fd == failed_fd) {
            u.level_now = here;
            level_info[here_ledger] = here_info;
            return refuse_to_save(fd, here_ledger);
        }
    }
    bflush(fd);
    if (fd == failed_fd) {
        u.level_now = here;
        level_info[here_ledger] = here_info;
        return refuse_to_save(fd, here_ledger);
    }
    bclose(fd); // the save file takes its place only now, whole
    save_in_progress = false;
    u.level_now = here;
    if (write_failed_at_close()) {
        // closed but not put in place: the level the hero was on has left memory, and the
        // files on disk (the checkpoint and the level files) are the game, kept for a recovery
        tell_write_failure();
        win_display_qzwindow(WIN_MESSAGE, true);
        error("%s", "");
    }
    savegamestate(-1, SAVE_FREE);
    // Only now that the save is in place do the files it was made from go: a save cut short
    // leaves them all for a recovery.
    for (int ledger = last; ledger >= 1; ledger--) {
        delete_levelfile(ledger);
    }
    delete_levelfile(0);
    return true;
}

} // namespace

bool dosave0(bool ask) {
    return save_game(ask, true);
}

bool dosave0_as_it_lies() {
    return save_game(false, false);
}

// ---- the checkpoint ---------------------------------------------------------------------------

namespace {

// What an arrival's checkpoint may need beyond the files it replaces: the game state grows a
// little with the level change, followers add to the level arrived on, and a level not made yet
// has no size to go by.
constexpr long long CHECKPOINT_GROWTH = 4096;
constexpr long long NEW_LEVEL_ROOM = 16384;

long long file_size_or(const char *name, long long none) {
    long long mtime = 0, size = 0;
    return host_file_times(name, &mtime, &size) ? size : none;
}

} // namespace

bool checkpoint_room(int arriving_ledger) {
    if (!flags.checkpoint) {
        return true;
    }
    const char *lock0 = levelfile_name(0);
    const long long room = host_disk_room(lock0);
    if (room < 0) {
        return true; // nothing to go by: the checkpoint itself tells a refusal
    }
    // both are written beside the files they replace before those go
    long long need = file_size_or(lock0, 0) + CHECKPOINT_GROWTH;
    need += (level_info[arriving_ledger] & LEVEL_FILE_EXISTS)
                ? file_size_or(levelfile_name(arriving_ledger), NEW_LEVEL_ROOM) + CHECKPOINT_GROWTH
                : NEW_LEVEL_ROOM;
    return room >= need;
}

bool savestateinlock() {
    if (!flags.checkpoint && !havestate) {
        return true;
    }
    char whynot[LEVELFILE_ERRBUF_SIZE];
    int fd = open_levelfile(0, whynot);
    if (fd < 0) {
        pline("%s", whynot);
        pline("どうやら誰かに削除されてしまったようだ．");
        static char reason[LEVELFILE_ERRBUF_SIZE];
        std::snprintf(reason, sizeof reason, "%s", whynot);
        killer = reason;
        done(TRICKED);
        return false;
    }
    uint8_t pid_bytes[4] = {};
    ssize_t got = ::read(fd, pid_bytes, sizeof pid_bytes);
    int32_t stored = record_reader{pid_bytes}.get<int32_t>(0);
    game_close(fd);
    if (got != 4 || stored != kelmpid) {
        static char reason[LEVELFILE_ERRBUF_SIZE];
        std::snprintf(reason, sizeof reason, "Level #0のpid(%d)が我々のpid(%d)と一致しない！",
                      int(stored), kelmpid);
        pline("%s", reason);
        killer = reason;
        done(TRICKED);
        return false;
    }
    // Written beside level file 0 and put in its place whole: a checkpoint cut short by a
    // crash leaves the one before it.
    fd = rewrite_levelfile0(whynot);
    if (fd < 0) {
        pline("%s", whynot);
        static char reason[LEVELFILE_ERRBUF_SIZE];
        std::snprintf(reason, sizeof reason, "%s", whynot);
        killer = reason;
        done(TRICKED);
        return false;
    }
    record_writer{pid_bytes}.put(0, int32_t(kelmpid));
    bufoff();
    bwrite(fd, pid_bytes, sizeof pid_bytes);
    if (flags.checkpoint) {
        uint8_t ledger_bytes[4];
        record_writer{ledger_bytes}.put(0, int32_t(ledger_no(&u.level_now)));
        bwrite(fd, ledger_bytes, sizeof ledger_bytes);
        save_savefile_name(fd);
        store_version(fd);
        ustuck_id = u.holder ? u.holder->id : 0;
        usteed_id = u.steed ? u.steed->id : 0;
        note_meal_for_save();
        savegamestate(fd, SAVE_WRITE);
    }
    bclose(fd);
    if (write_failed_at_close()) {
        tell_write_failure(); // the checkpoint before stays, with the level files it was made with
        return false;
    }
    havestate = flags.checkpoint != 0;
    return true;
}

// ---- the program's end ----------------------------------------------------------------------

void freedynamicdata() {
    unload_qtlist();
    free_invbuf();
    free_youbuf();
    free_menu_coloring();
    tmp_at(DISP_FREEMEM, 0);
}
