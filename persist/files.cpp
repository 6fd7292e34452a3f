// File names under the directory prefixes: the level files and level file 0 held open, the save
// and bones files, the words of a failed write, and the locks of the shared score files.
#include "persist/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/decl.h"
#include "core/pcmain.h"
#include "core/record_io.h"
#include "core/role.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "machine/host.h"
#include "persist/end.h"
#include "persist/restore.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/windows.h"

char fqn_filename_buffer[FQN_NUMBUF][FQN_MAX_FILENAME];
char bones[BONES_NAME_SIZE] = "bonesnn.xxx";
char SAVEF[SAVEF_SIZE];
level_file_track lftrack = {0, -1, 0, 0}; // no descriptor until level file 0 is opened

namespace {

// Score-file lock: depth of lock_file calls, and the lock file's descriptor (-1 while trying,
// 0 when none is held).
int nesting = 0;
int lockptr = 0;

// A second descriptor on level file 0 that carries the game's exclusive hold, so that the
// file is never free for another game while lftrack's descriptor is swapped for another mode.
int lf0_hold = -1;

constexpr int LEVELFILE_MODE = 0660;
constexpr int MAX_LEDGER_FILES = 255; // ledger numbers a level file name can carry
constexpr int SUFFIX_ROOM = 12;       // "." and the digits of any int, with the terminating zero

// Files written under a temporary name and put in place when closed, so that a write that
// fails part way leaves the previous file whole.
struct pending_file {
    int fd;
    char tmpname[FQN_MAX_FILENAME + 4];
    char finalname[FQN_MAX_FILENAME];
    int hold;   // level file 0 only: a descriptor on the new file that carries the game's hold
    int ledger; // the level file's ledger number; -1 for any other file
};
constexpr int MAX_PENDING = 8;
pending_file pending[MAX_PENDING] = {};
bool pending_init = false;

// A checkpoint is one moment: the level files written on the way to it are kept whole beside
// their names until level file 0 holds the checkpoint that goes with them. Level file 0 is
// first put under the name below (the moment a recovery rolls forward from), then the level
// files take their places, then level file 0 its own.
int batch_depth = 0;
bool staged[MAXLINFO] = {};
bool levelfile0_owned = false; // level file 0 holds this game's instance number
constexpr const char *COMMIT_SUFFIX = ".new";

pending_file *find_pending(int fd) {
    if (!pending_init) {
        for (auto &p : pending) {
            p.fd = -1;
        }
        pending_init = true;
    }
    for (auto &p : pending) {
        if (p.fd == fd) {
            return &p;
        }
    }
    return nullptr;
}

// A temporary file still open when the program ends (a panic, a fatal error, a hangup) was
// never finished: it goes, and the file it was to replace stays as it was.
void discard_pending(pending_file &p) {
    ::close(p.fd);
    if (p.hold >= 0) {
        ::close(p.hold);
        p.hold = -1;
    }
    host_unlink(p.tmpname);
    p.fd = -1;
}

void discard_pending_files() {
    for (auto &p : pending) {
        if (p.fd >= 0) {
            discard_pending(p);
        }
    }
}

// Creates `name` for writing by way of a temporary file; falls back to writing in place only
// when every slot is busy (more files open for writing than the game ever holds).
int create_replacing(const char *name, int mode) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        atexit(discard_pending_files);
    }
    if (!host_replaceable(name)) {
        return -1; // a link out of the game's directory: nothing is written in its place
    }
    pending_file *slot = find_pending(-1);
    if (!slot || strlen(name) + 4 >= sizeof slot->tmpname) {
        return host_open(name, O_WRONLY | O_CREAT | O_TRUNC, mode);
    }
    snprintf(slot->tmpname, sizeof slot->tmpname, "%s.tmp", name);
    snprintf(slot->finalname, sizeof slot->finalname, "%s", name);
    int fd = create_scratch(slot->tmpname, mode);
    if (fd >= 0) {
        // A slot left by a descriptor that was closed behind our back must not claim this one.
        for (auto &p : pending) {
            if (p.fd == fd) {
                p.fd = -1;
            }
        }
        slot->fd = fd;
        slot->hold = -1;
        slot->ledger = -1;
    }
    return fd;
}

// The name a level file is written under before it takes its place.
const char *staged_name(int ledger, char *buf, size_t size) {
    const char *fq = levelfile_name(ledger);
    if (snprintf(buf, size, "%s.tmp", fq) >= static_cast<int>(size)) {
        return nullptr;
    }
    return buf;
}

// The file that did not take its place at the last game_close, when it was another than the
// descriptor's own (a level file put in place with the checkpoint); empty otherwise.
char unplaced_name[FQN_MAX_FILENAME] = "";

// Whether every staged level file can take its place; false (with errno) naming the first that
// cannot in unplaced_name.
bool staged_placeable() {
    for (int ledger = 1; ledger < MAXLINFO; ledger++) {
        if (staged[ledger] && !host_replaceable(levelfile_name(ledger))) {
            int err = errno;
            snprintf(unplaced_name, sizeof unplaced_name, "%s", levelfile_name(ledger));
            errno = err;
            return false;
        }
    }
    return true;
}

// Syncs every staged level file, before the checkpoint that puts them in place; false (with
// errno, the file in unplaced_name) when one could not be.
bool sync_staged() {
    for (int ledger = 1; ledger < MAXLINFO; ledger++) {
        char tmp[FQN_MAX_FILENAME + 4];
        if (!staged[ledger] || !staged_name(ledger, tmp, sizeof tmp)) {
            continue;
        }
        int fd = host_open(tmp, O_RDONLY);
        if (fd < 0 && errno == ENOENT) {
            continue; // gone: putting it in place fails and tells it
        }
        const bool synced = fd >= 0 && host_sync(fd);
        const int err = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!synced) {
            snprintf(unplaced_name, sizeof unplaced_name, "%s", levelfile_name(ledger));
            errno = err;
            return false;
        }
    }
    return true;
}

// Puts every staged level file in its place; false (with errno) when one did not move.
bool place_staged() {
    bool ok = true;
    int err = 0;
    for (int ledger = 1; ledger < MAXLINFO; ledger++) {
        if (!staged[ledger]) {
            continue;
        }
        staged[ledger] = false;
        char tmp[FQN_MAX_FILENAME + 4];
        if (!staged_name(ledger, tmp, sizeof tmp) ||
            host_rename(tmp, levelfile_name(ledger)) != 0) {
            if (ok) {
                err = errno;
                snprintf(unplaced_name, sizeof unplaced_name, "%s", levelfile_name(ledger));
            }
            ok = false;
        }
    }
    if (!ok) {
        errno = err;
    }
    return ok;
}

// Where the level-file suffix goes in name: at its last '.', or at its end; never so far that
// the suffix would not fit the `lock` buffer, and never inside a two-byte character.
size_t suffix_position(const char *name) {
    const char *dot = strrchr(name, '.');
    size_t pos = dot ? static_cast<size_t>(dot - name) : strlen(name);
    size_t limit = LOCK_BUF - SUFFIX_ROOM;
    if (pos > limit) {
        size_t i = 0;
        while (i < limit) {
            size_t w = static_cast<unsigned char>(name[i]) >= 0x80 ? 2 : 1;
            if (i + w > limit) {
                break;
            }
            i += w;
        }
        pos = i;
    }
    return pos;
}

void levelfile_error(char *errbuf, int ledger) {
    if (errbuf) {
        const int err = errno;
        int n = snprintf(errbuf, LEVELFILE_ERRBUF_SIZE,
                         "地下%d階のファイル\"%s\"を開けない(errno %d)．", ledger, lock, err);
        if (err == ELOOP && n > 0 && n < LEVELFILE_ERRBUF_SIZE) {
            snprintf(errbuf + n, LEVELFILE_ERRBUF_SIZE - n, "%s．", file_error_cause(err));
        }
    }
}

bool ledger_ok(int ledger) {
    return ledger >= 0 && ledger < MAXLINFO;
}

// Opens level file 0 for lftrack: the first open takes the exclusive hold, later ones (while
// the hold stands) only open.
int open_held(const char *name, int oflag) {
    if (lf0_hold >= 0) {
        int fd = host_open(name, oflag & ~O_TRUNC, LEVELFILE_MODE);
        if (fd >= 0 && (oflag & O_TRUNC) && ftruncate(fd, 0) != 0) {
            int e = errno;
            ::close(fd);
            errno = e;
            return -1;
        }
        return fd;
    }
    int fd = sopen_denyrw(name, oflag, LEVELFILE_MODE);
    if (fd >= 0) {
        lf0_hold = dup(fd);
    }
    return fd;
}

// Gives up lftrack's descriptor but keeps the game's hold on the file.
void release_track_fd() {
    if (lftrack.fd >= 0) {
        ::close(lftrack.fd);
    }
    lftrack.fd = -1;
    lftrack.oflag = 0;
    lftrack.in_use = 0;
}

} // namespace

// ---- telling a failure ----------------------------------------------------------------------

const char *file_error_cause(int err) {
    if (err == ELOOP) {
        return "ゲームのディレクトリの外を指すシンボリックリンクなので，その先には書き込まない";
    }
    return strerror(err);
}

const char *write_failure_text(const char *name, int err) {
    static char text[FQN_MAX_FILENAME + 256];
    format_text(text, sizeof text, "%sに書き込めなかった(%s)．元のファイルはそのまま残っている．",
                name, file_error_cause(err));
    return text;
}

bool write_whole(int fd, const void *buf, size_t n) {
    const unsigned char *p = static_cast<const unsigned char *>(buf);
    size_t done = 0;
    while (done < n) {
        long w = host_write(fd, p + done, n - done);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            if (w == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

// ---- committing a file ----------------------------------------------------------------------

void clear_scratch_name(const char *name) {
    struct stat st;
    if (lstat(host_path(name).c_str(), &st) == 0) {
        host_unlink(name);
    }
}

int create_scratch(const char *name, int mode) {
    int fd = host_open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) {
        // What lies under the name (a symbolic link, what a write cut short left) is no part of
        // this file: it goes, and is never written through.
        host_unlink(name);
        fd = host_open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    return fd;
}

// ---- names ----------------------------------------------------------------------------------

const char *fqname(const char *basename, int kind, int buffer) {
    if (!basename || kind < 0 || kind >= PREFIX_COUNT || !fqn_prefix[kind]) {
        return basename;
    }
    if (buffer < 0 || buffer >= FQN_NUMBUF) {
        impossible("Invalid fqn_filename_buffer specified: %d", buffer);
        buffer = 0;
    }
    // the directory is held in the game's code; the name handed to the host is the console's,
    // as the base name already is
    const char *prefix = ic2str(fqn_prefix[kind]);
    size_t plen = strlen(prefix);
    size_t blen = strlen(basename);
    if (plen + blen >= FQN_MAX_FILENAME) {
        impossible("fqname too long: %s + %s", fqn_prefix[kind], basename);
        return basename;
    }
    char *out = fqn_filename_buffer[buffer];
    memmove(out, prefix, plen);
    memmove(out + plen, basename, blen + 1);
    return out;
}

FILE *fopen_datafile(const char *name, const char *mode, int kind) {
    const char *fq = fqname(name, kind, kind == TROUBLEPREFIX ? 3 : 0);
    return host_fopen(fq, mode);
}

void set_levelfile_name(char *name, int ledger) {
    size_t pos = suffix_position(name);
    snprintf(name + pos, LOCK_BUF - pos, ".%d", ledger);
}

// ---- level files ----------------------------------------------------------------------------

namespace {

// The full name of the ledger's level file, errbuf emptied; null with the error told in errbuf
// when the ledger has no level file. The name is set first, so that the error names the file
// asked for and not the one asked for before it.
const char *levelfile_path(int ledger, char *errbuf) {
    if (errbuf) {
        *errbuf = '\0';
    }
    set_levelfile_name(lock, ledger);
    if (!ledger_ok(ledger)) {
        errno = EINVAL;
        levelfile_error(errbuf, ledger);
        return nullptr;
    }
    return fqname(lock, LEVELPREFIX, 0);
}

} // namespace

int create_levelfile(int ledger, char *errbuf) {
    const char *fq = levelfile_path(ledger, errbuf);
    if (!fq) {
        return -1;
    }
    int fd;
    if (ledger == 0) {
        fd = open_levelfile_exclusively(fq, O_WRONLY | O_CREAT | O_TRUNC);
    } else {
        fd = create_replacing(fq, LEVELFILE_MODE);
        if (pending_file *p = fd >= 0 ? find_pending(fd) : nullptr) {
            p->ledger = ledger;
        }
    }
    if (fd >= 0) {
        if (ledger == 0) {
            levelfile0_owned = true;
        }
        level_info[ledger] |= LEVEL_FILE_EXISTS;
    } else {
        levelfile_error(errbuf, ledger);
    }
    return fd;
}

int open_levelfile(int ledger, char *errbuf) {
    const char *fq = levelfile_path(ledger, errbuf);
    if (!fq) {
        return -1;
    }
    int fd;
    char tmp[FQN_MAX_FILENAME + 4];
    if (ledger == 0) {
        fd = open_levelfile_exclusively(fq, O_RDONLY);
    } else if (staged[ledger] && staged_name(ledger, tmp, sizeof tmp)) {
        fd = host_open(tmp, O_RDONLY); // written since the last checkpoint
    } else {
        fd = host_open(fq, O_RDONLY);
    }
    if (fd < 0) {
        levelfile_error(errbuf, ledger);
    }
    return fd;
}

void delete_levelfile(int ledger) {
    if (!ledger_ok(ledger)) {
        return;
    }
    if (ledger != 0 && !(level_info[ledger] & LEVEL_FILE_EXISTS)) {
        return;
    }
    set_levelfile_name(lock, ledger);
    const char *fq = fqname(lock, LEVELPREFIX, 0);
    if (ledger == 0) {
        really_close();
        levelfile0_owned = false;
    }
    staged[ledger] = false;
    host_unlink(fq);
    // and what a rewrite cut short by a panic may have left beside it
    for (const char *suffix : {".tmp", COMMIT_SUFFIX}) {
        char tmp[FQN_MAX_FILENAME + 4];
        if (snprintf(tmp, sizeof tmp, "%s%s", fq, suffix) < static_cast<int>(sizeof tmp)) {
            host_unlink(tmp);
        }
    }
    level_info[ledger] &= static_cast<uint8_t>(~LEVEL_FILE_EXISTS);
}

void clearlocks() {
    if (n_dgns) {
        for (int x = maxledgerno(); x >= 1; --x) {
            delete_levelfile(x);
        }
    }
    delete_levelfile(0);
}

int open_levelfile_exclusively(const char *name, int oflag) {
    if (!lftrack.initialized) {
        lftrack.initialized = 1;
        lftrack.fd = -1;
    }
    if (lftrack.fd >= 0 && lftrack.oflag == oflag) {
        if (lseek(lftrack.fd, 0, SEEK_SET) == -1) {
            panic("open_levelfile_exclusively: lseek failed %d", errno);
        }
        lftrack.in_use = 1;
        return lftrack.fd;
    }
    if (lftrack.fd >= 0) {
        release_track_fd();
    }
    int fd = open_held(name, oflag);
    lftrack.fd = fd;
    lftrack.oflag = oflag;
    if (fd >= 0) {
        lftrack.in_use = 1;
    }
    return fd;
}

const char *descriptor_name(int fd) {
    if (fd < 0) {
        return nullptr;
    }
    if (fd == lftrack.fd || fd == lf0_hold) {
        static char name[LOCK_BUF];
        snprintf(name, sizeof name, "%s", lock);
        set_levelfile_name(name, 0);
        return name;
    }
    pending_file *p = find_pending(fd);
    return p ? p->finalname : nullptr;
}

bool levelfile0_held() {
    return lf0_hold >= 0 && levelfile0_owned;
}

void really_close() {
    release_track_fd();
    if (lf0_hold >= 0) {
        ::close(lf0_hold);
        lf0_hold = -1;
    }
}

const char *unplaced_file() {
    return unplaced_name[0] ? unplaced_name : nullptr;
}

int game_close(int fd) {
    unplaced_name[0] = '\0';
    if (fd >= 0 && lftrack.fd == fd) {
        release_track_fd();
        open_levelfile(0, nullptr);
        lftrack.in_use = 0;
        return 0;
    }
    pending_file *p = fd >= 0 ? find_pending(fd) : nullptr;
    if (!p) {
        return ::close(fd);
    }
    // On the disk before it can take its name. A level file staged for a checkpoint is synced
    // with the others when the checkpoint commits them: syncs that follow each other are mostly
    // one wait, where a sync at each close waits again each time.
    const bool staging = p->ledger > 0 && batch_depth > 0;
    int r = staging || host_sync(fd) ? 0 : -1;
    int err = errno;
    if (::close(fd) != 0 && r == 0) {
        r = -1;
        err = errno;
    }
    errno = err;
    p->fd = -1;
    if (r == 0 && staging) {
        staged[p->ledger] = true; // whole, and in place with the checkpoint that follows
        return 0;
    }
    if (p->ledger > 0) {
        staged[p->ledger] = false; // the file written under the same name goes in place
    }
    if (r == 0 && p->hold >= 0 && (!staged_placeable() || !sync_staged())) {
        // a checkpoint whose level files cannot all go in place is not put in place at all
        r = -1;
    } else if (r == 0 && p->hold >= 0) {
        // level file 0 under its committing name first: from here a recovery rolls forward
        char commit[FQN_MAX_FILENAME + 4];
        snprintf(commit, sizeof commit, "%s%s", p->finalname, COMMIT_SUFFIX);
        clear_scratch_name(commit);
        r = host_rename(p->tmpname, commit);
        if (r == 0) {
            host_sync_directory(commit);
            bool placed = place_staged();
            err = errno;
            r = host_rename(commit, p->finalname);
            if (r == 0 && !placed) {
                errno = err;
                r = -1;
            }
        } else {
            host_unlink(p->tmpname);
        }
    } else if (r == 0) {
        r = host_rename(p->tmpname, p->finalname);
    }
    err = errno;
    if (r != 0) {
        host_unlink(p->tmpname);
    } else {
        host_sync_directory(p->finalname);
    }
    if (p->hold >= 0) {
        // a new level file 0: the hold moves to it, and the old file's descriptors go
        int hold = p->hold;
        p->hold = -1;
        if (r == 0) {
            release_track_fd();
            if (lf0_hold >= 0) {
                ::close(lf0_hold);
            }
            lf0_hold = hold;
            open_levelfile(0, nullptr);
            lftrack.in_use = 0;
        } else {
            ::close(hold);
        }
    }
    errno = err;
    return r;
}

void abandon_file(int fd) {
    if (pending_file *p = fd >= 0 ? find_pending(fd) : nullptr) {
        discard_pending(*p);
        return;
    }
    ::close(fd);
}

int reopen_for_reading(int fd) {
    pending_file *p = fd >= 0 ? find_pending(fd) : nullptr;
    return p ? host_open(p->tmpname, O_RDONLY) : -1;
}

void begin_checkpoint_batch() {
    batch_depth++;
}

void end_checkpoint_batch() {
    // Level files no checkpoint took (checkpointing is off, or the disk refused it) stay beside
    // their names: the game reads them there, and the next checkpoint puts them in place. Until
    // then the files in place are still those of the last checkpoint, for a recovery.
    if (batch_depth > 0) {
        batch_depth--;
    }
}

void unstage_levelfile(int ledger) {
    char tmp[FQN_MAX_FILENAME + 4];
    if (ledger > 0 && ledger < MAXLINFO && staged[ledger] && staged_name(ledger, tmp, sizeof tmp)) {
        host_unlink(tmp);
        staged[ledger] = false;
    }
}

namespace {

// What lies under a name, looked at without following a link.
enum class found { nothing, regular, link, other };

found what_is_at(const char *name) {
    struct stat st;
    if (lstat(host_path(name).c_str(), &st) != 0) {
        return found::nothing;
    }
    return S_ISLNK(st.st_mode) ? found::link : S_ISREG(st.st_mode) ? found::regular : found::other;
}

// The staged file that does not take its place is named, with why, and left as it lies.
void tell_stray(const char *stray, const char *why, const char *kept, bool &told_any) {
    char stray_told[TOLD_MAX + 4];
    snprintf(stray_told, sizeof stray_told, "%s", told(stray, FROM_CONSOLE));
    raw_printf("%sは%sので，%sの代わりには置かなかった．", stray_told, why,
               told(kept, FROM_CONSOLE));
    told_any = true;
}

// Why what lies under a staged name is not a file that can take a place; null for a file.
const char *not_a_file(const char *name) {
    switch (what_is_at(name)) {
    case found::link:
        return "シンボリックリンクな";
    case found::other:
        return "普通のファイルではない";
    case found::nothing:
        return "ない";
    case found::regular:
        break;
    }
    return nullptr;
}

// Why a level file is not the level it stands for, of the game `game`; null when it is. A file
// under a staged name must be a file itself; one in place is read as the game reads it.
const char *level_fault(const char *tmp, int ledger, uint32_t game, bool under_staged_name = true) {
    if (const char *why = under_staged_name ? not_a_file(tmp) : nullptr) {
        return why;
    }
    if (!under_staged_name && !host_exists(tmp)) {
        return "ない";
    }
    int fd = host_open(tmp, O_RDONLY);
    if (fd < 0) {
        return "読めない";
    }
    const bool sound = level_record_sound(fd, ledger, game);
    ::close(fd);
    if (sound) {
        return nullptr;
    }
    // (a stamp is never 0: a file that says so is no level file of any game)
    if (!getlev_foreign || getlev_stored_game == 0) {
        return "壊れている";
    }
    return getlev_stored_game != game ? "別のゲームのファイルな" : "別のレベルのファイルな";
}

// Why level file 0's committing name does not hold the checkpoint that goes in its place, of the
// game level file 0 in place is of; null when it does. staged_sound tells the level files staged
// with it that are what they stand for; `claimed` is the game it says it is of.
const char *commit_fault(const char *commit, const bool staged_sound[], uint32_t claimed) {
    if (const char *why = not_a_file(commit)) {
        return why;
    }
    if (!claimed) {
        return "壊れている"; // no checkpoint of this build's at its head
    }
    int in_place = host_open(levelfile_name(0), O_RDONLY);
    const uint32_t playing = in_place >= 0 ? checkpoint_game(in_place) : 0;
    if (in_place >= 0) {
        ::close(in_place);
    }
    if (playing && claimed != playing) {
        return "別のゲームのファイルな";
    }
    int fd = host_open(commit, O_RDONLY);
    checkpoint_head head;
    if (fd < 0 || read_checkpoint_head(fd, head) != head_read::whole) {
        if (fd >= 0) {
            ::close(fd);
        }
        return "読めない";
    }
    // The level the hero is on: the one staged with the checkpoint, else the one in place. A
    // checkpoint without its level cannot go in place; the reason is that level's file.
    char tmp[FQN_MAX_FILENAME + 4];
    char level[FQN_MAX_FILENAME + 4];
    snprintf(level, sizeof level, "%s", levelfile_name(head.here));
    const bool staged_here =
        staged_name(head.here, tmp, sizeof tmp) && what_is_at(tmp) != found::nothing;
    const char *fault = nullptr;
    if (staged_sound[head.here]) {
        snprintf(level, sizeof level, "%s", tmp);
    } else if ((fault = level_fault(level, head.here, claimed, false)) && staged_here) {
        snprintf(level, sizeof level, "%s", tmp); // the stray is the reason, not the old file
        fault = level_fault(tmp, head.here, claimed);
    }
    checkpoint_verdict v = checkpoint_verdict::level_refused;
    if (!fault) {
        int lfd = host_open(level, O_RDONLY);
        lseek(fd, 0, SEEK_SET);
        uint32_t game = 0;
        v = lfd >= 0 ? checkpoint_sound(fd, lfd, &game) : checkpoint_verdict::level_refused;
        if (lfd >= 0) {
            ::close(lfd);
        }
    }
    ::close(fd);
    if (v == checkpoint_verdict::level_refused) {
        static char why[FQN_MAX_FILENAME + TOLD_MAX + 64];
        snprintf(why, sizeof why, "地下%d階のファイル%sが%s", int(head.here),
                 told(level, FROM_CONSOLE), fault ? fault : "壊れている");
        return why;
    }
    return v == checkpoint_verdict::sound ? nullptr : "壊れている";
}

} // namespace

void settle_interrupted_checkpoint() {
    char commit[FQN_MAX_FILENAME + 4];
    snprintf(commit, sizeof commit, "%s%s", levelfile_name(0), COMMIT_SUFFIX);
    char level0[FQN_MAX_FILENAME];
    snprintf(level0, sizeof level0, "%s", levelfile_name(0));
    bool told_any = false;
    const bool committing = what_is_at(commit) != found::nothing;
    bool committed = false;
    uint32_t game = 0;
    static bool staged_sound[MAX_LEDGER_FILES + 1];
    std::memset(staged_sound, 0, sizeof staged_sound);
    if (committing) {
        // A checkpoint that was being put in place when its game ended is finished, but only with
        // the files that are what they stand for: each stray is named, the file it would have
        // replaced kept.
        int fd = what_is_at(commit) == found::regular ? host_open(commit, O_RDONLY) : -1;
        game = fd >= 0 ? checkpoint_game(fd) : 0;
        if (fd >= 0) {
            ::close(fd);
        }
        for (int ledger = 1; game && ledger <= MAX_LEDGER_FILES; ledger++) {
            char tmp[FQN_MAX_FILENAME + 4];
            staged_sound[ledger] = staged_name(ledger, tmp, sizeof tmp) &&
                                   what_is_at(tmp) != found::nothing &&
                                   !level_fault(tmp, ledger, game);
        }
        if (const char *why = commit_fault(commit, staged_sound, game)) {
            tell_stray(commit, why, level0, told_any);
        } else {
            committed = true;
        }
    }
    for (int ledger = 1; ledger <= MAX_LEDGER_FILES; ledger++) {
        char tmp[FQN_MAX_FILENAME + 4];
        if (!staged_name(ledger, tmp, sizeof tmp) || what_is_at(tmp) == found::nothing) {
            continue;
        }
        if (!committing) {
            host_unlink(tmp); // written for a checkpoint that never came: the level file stays
        } else if (!committed) {
            host_unlink(tmp); // of a checkpoint that does not go in place
        } else if (staged_sound[ledger]) {
            host_rename(tmp, levelfile_name(ledger));
        } else {
            char kept[FQN_MAX_FILENAME];
            snprintf(kept, sizeof kept, "%s", levelfile_name(ledger));
            tell_stray(tmp, level_fault(tmp, ledger, game), kept, told_any);
        }
    }
    char tmp0[FQN_MAX_FILENAME + 4];
    if (staged_name(0, tmp0, sizeof tmp0)) {
        host_unlink(tmp0);
    }
    if (committed) {
        host_rename(commit, level0);
        host_sync_directory(level0);
    }
    if (told_any) {
        win_wait_synch();
    }
}

int rewrite_levelfile0(char *errbuf) {
    if (errbuf) {
        *errbuf = '\0';
    }
    set_levelfile_name(lock, 0);
    const char *fq = fqname(lock, LEVELPREFIX, 0);
    int fd = create_replacing(fq, LEVELFILE_MODE);
    pending_file *p = fd >= 0 ? find_pending(fd) : nullptr;
    if (p) {
        // The new file is held before it takes the old one's place, so no other game ever
        // finds level file 0 free while this one runs.
        p->hold = dup(fd);
        if (p->hold < 0 || flock(p->hold, LOCK_EX | LOCK_NB) != 0) {
            int e = errno;
            discard_pending(*p);
            errno = e;
            fd = -1;
        }
    } else if (fd >= 0) {
        ::close(fd); // no slot for a temporary: level file 0 is never written in place
        errno = EMFILE;
        fd = -1;
    }
    if (fd < 0) {
        levelfile_error(errbuf, 0);
    } else {
        levelfile0_owned = true;
    }
    return fd;
}

void clear_leftover_levelfiles() {
    for (int ledger = MAX_LEDGER_FILES; ledger >= 0; ledger--) {
        char tmp[FQN_MAX_FILENAME + 4];
        if (staged_name(ledger, tmp, sizeof tmp)) {
            host_unlink(tmp);
        }
        host_unlink(levelfile_name(ledger));
    }
    char commit[FQN_MAX_FILENAME + 4];
    snprintf(commit, sizeof commit, "%s%s", levelfile_name(0), COMMIT_SUFFIX);
    host_unlink(commit);
}

const char *levelfile_name(int ledger) {
    static char name[LOCK_BUF];
    snprintf(name, sizeof name, "%s", lock);
    set_levelfile_name(name, ledger);
    return fqname(name, LEVELPREFIX, 1);
}

int sopen_denyrw(const char *dosname, int oflag, int mode) {
    // The hold is taken before anything is truncated, so a file another game holds is never
    // emptied by the attempt.
    int fd = -1;
    for (int tries = 0;; tries++) {
        fd = host_open(dosname, oflag & ~O_TRUNC, mode);
        if (fd < 0) {
            return fd;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            errno = EACCES;
            return -1;
        }
        // The game holding the file may have put a new one in its place (and let the old one
        // go) between the open and the hold: a hold on the file no longer under that name is no
        // hold, so the name is opened again and the new file's hold is met.
        struct stat held, named;
        if (fstat(fd, &held) != 0 || stat(host_path(dosname).c_str(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            ::close(fd);
            if (tries < 20) {
                continue;
            }
            errno = EACCES;
            return -1;
        }
        break;
    }
    if ((oflag & O_TRUNC) && ftruncate(fd, 0) != 0) {
        int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// ---- save file ------------------------------------------------------------------------------

void set_savefile_name() {
    // At most the first 8 bytes of the name, cut between characters.
    size_t n = 0;
    while (plname[n] && n < 8) {
        size_t w = static_cast<unsigned char>(plname[n]) >= 0x80 ? 2 : 1;
        if (n + w > 8 || (w == 2 && !plname[n + 1])) {
            break;
        }
        n += w;
    }
    memcpy(SAVEF, plname, n);
    SAVEF[n] = '\0';
    regularize(SAVEF);
    strncat(SAVEF, ".sav", SAVEF_SIZE - strlen(SAVEF) - 1);
}

void save_savefile_name(int fd) {
    uint8_t name[sizeof SAVEF];
    record_writer{name}.text(0, SAVEF);
    // a plain write: one the disk refuses is told with the file's name when it is closed
    bwrite(fd, name, sizeof name);
}

int create_savefile() {
    return create_replacing(fqname(SAVEF, SAVEPREFIX, 0), LEVELFILE_MODE);
}

int open_savefile() {
    return host_open(fqname(SAVEF, SAVEPREFIX, 0), O_RDONLY);
}

int delete_savefile() {
    host_unlink(fqname(SAVEF, SAVEPREFIX, 0));
    return 0;
}

int restore_saved_game() {
    set_savefile_name();
    // what a save cut short left beside the save file is no save
    char tmp[FQN_MAX_FILENAME + 4];
    if (snprintf(tmp, sizeof tmp, "%s.tmp", fqname(SAVEF, SAVEPREFIX, 0)) <
        static_cast<int>(sizeof tmp)) {
        host_unlink(tmp);
    }
    int fd = open_savefile();
    if (fd < 0) {
        return fd;
    }
    // A save of another build is refused but kept: it may still be restored by that build.
    if (!uptodate(fd, fqname(SAVEF, SAVEPREFIX, 0))) {
        game_close(fd);
        return -1;
    }
    return fd;
}

// ---- bones files ----------------------------------------------------------------------------

char *set_bonesfile_name(char *file, const level_id *lev) {
    const char *code = In_quest(lev) && urole.filecode ? urole.filecode : "0";
    snprintf(file, BONES_NAME_SIZE, "bon%c%.3s", dungeon_bones_letter(lev), code);
    char *dptr = file + strlen(file);
    size_t room = BONES_NAME_SIZE - static_cast<size_t>(dptr - file);
    char special = special_bones_letter(lev);
    if (special) {
        snprintf(dptr, room, ".%c", special);
    } else {
        snprintf(dptr, room, ".%d", lev->dlevel);
    }
    return dptr - 2;
}

char *set_bonestemp_name() {
    size_t pos = suffix_position(lock);
    snprintf(lock + pos, LOCK_BUF - pos, ".bn");
    return lock;
}

int create_bonesfile(const level_id *lev, char **bonesid, char *errbuf) {
    if (errbuf) {
        *errbuf = '\0';
    }
    *bonesid = set_bonesfile_name(bones, lev);
    const char *fq = fqname(set_bonestemp_name(), BONESPREFIX, 0);
    int fd = create_scratch(fq, LEVELFILE_MODE);
    if (fd < 0 && errbuf) {
        // The level-file text, with the bones identifier where the level number would be.
        snprintf(errbuf, LEVELFILE_ERRBUF_SIZE, "地下%s階のファイル\"%s\"を開けない(errno %d)．",
                 *bonesid, lock, errno);
    }
    return fd;
}

void commit_bonesfile(const level_id *lev) {
    set_bonesfile_name(bones, lev);
    const char *fq_bones = fqname(bones, BONESPREFIX, 0);
    const char *tempname = fqname(set_bonestemp_name(), BONESPREFIX, 1);
    // on the disk before it takes its name, as every file the game puts in place
    int fd = host_open(tempname, O_RDONLY);
    const bool synced = fd >= 0 && host_sync(fd);
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced || host_rename(tempname, fq_bones) != 0) {
        if (flags.debug_mode) {
            pline("couldn't rename %s to %s.", tempname, fq_bones);
        }
        return;
    }
    host_sync_directory(fq_bones);
}

int open_bonesfile(const level_id *lev, char **bonesid) {
    *bonesid = set_bonesfile_name(bones, lev);
    return host_open(fqname(bones, BONESPREFIX, 0), O_RDONLY);
}

int delete_bonesfile(const level_id *lev) {
    set_bonesfile_name(bones, lev);
    return host_unlink(fqname(bones, BONESPREFIX, 0)) == 0;
}

// Bones files are kept as they are written in this build; only the name is worked out.
void compress_bonesfile() {
    fqname(bones, BONESPREFIX, 0);
}

// ---- score-file locks -----------------------------------------------------------------------

namespace {

// The lock this process holds, so that no way out of the program leaves it behind.
char held_lock[FQN_MAX_FILENAME] = "";

void release_held_lock() {
    if (held_lock[0]) {
        host_unlink(held_lock);
        held_lock[0] = '\0';
    }
}

// The process id a lock file names; 0 when it names none (a game killed as it took the lock).
int lock_owner(int fd) {
    char buf[16] = "";
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) {
        return 0;
    }
    buf[n] = '\0';
    char *end = nullptr;
    long pid = strtol(buf, &end, 10);
    return (end != buf && pid > 0 && pid < 0x7FFFFFFF) ? static_cast<int>(pid) : 0;
}

// An empty lock written this recently may be one that another game is taking this very moment
// (made, not yet held): taken, it is not told as left over.
constexpr long long FRESH_LOCK_MS = 1000;

// Takes the lock file, writing this process's id into it. A lock file that nobody holds was
// left by a game that is gone however it ended (its process id gone, or reused): it is taken as
// it stands and the player is told. Another game's lock is never touched.
bool take_lock(const char *lockfq) {
    long long age_ms = -1;
    int fd = host_lock_open(lockfq, &age_ms);
    if (fd < 0) {
        return false;
    }
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        atexit(release_held_lock);
    }
    // a name too long to keep is not kept: cut, it would name another file
    if (snprintf(held_lock, sizeof held_lock, "%s", lockfq) >= static_cast<int>(sizeof held_lock)) {
        held_lock[0] = '\0';
    }
    if (age_ms >= 0) {
        int owner = lock_owner(fd);
        if (owner) {
            raw_printf("%sはプロセス%dが残したまま誰も持っていない錠なので，引き継いだ．", lockfq,
                       owner);
        } else if (age_ms >= FRESH_LOCK_MS) {
            raw_printf("%sは持ち主の名のない置き去りの錠なので，引き継いだ．", lockfq);
        }
        if (owner || age_ms >= FRESH_LOCK_MS) {
            win_wait_synch(); // read before the game's screen covers it
        }
    }
    lockptr = fd;
    char pid[16];
    int n = snprintf(pid, sizeof pid, "%d\n", host_getpid());
    // the id only names the holder for a message: the hold is the host's, written or not
    if (ftruncate(fd, 0) == 0) {
        (void)host_write(fd, pid, static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool lock_file(const char *filename, int kind, int retries) {
    if (nesting++) {
        impossible("TRIED TO NEST LOCKS");
        return true;
    }
    char lockname[FQN_MAX_FILENAME];
    snprintf(lockname, sizeof lockname, "%s_lock", filename);
    const char *lockfq = fqname(lockname, LOCKPREFIX, 2);
    const char *filefq = fqname(filename, kind, 0);
    lockptr = -1;
    for (int left = retries - 1; left >= 1; --left) {
        if (take_lock(lockfq)) {
            return true;
        }
        if (errno != EWOULDBLOCK) {
            // no other game holds it, and waiting will not make it a file the game can write
            raw_printf("%s", write_failure_text(lockfq, errno));
            break;
        }
        raw_printf("Waiting for access to %s.  (%d retries left).", filefq, left);
        host_delay_ms(50);
    }
    lockptr = 0;
    raw_printf("I give up.  Sorry.");
    nesting--;
    return false;
}

void unlock_file(const char *filename) {
    if (nesting > 1) {
        nesting--;
        return;
    }
    if (nesting < 1) {
        return;
    }
    // removed while still held, so that nobody takes the file as it goes
    char lockname[FQN_MAX_FILENAME];
    snprintf(lockname, sizeof lockname, "%s_lock", filename);
    host_unlink(fqname(lockname, LOCKPREFIX, 2));
    held_lock[0] = '\0';
    if (lockptr > 0) {
        game_close(lockptr);
    }
    lockptr = 0;
    nesting--;
}

void check_recordfile() {
    const char *fq = fqname("record", SCOREPREFIX, 0);
    int fd = host_open(fq, O_RDWR);
    if (fd < 0) {
        fd = host_open(fq, O_RDWR | O_CREAT, 0600);
    }
    if (fd < 0) {
        raw_printf("Warning: cannot write record %s", "record");
        raw_printf("%s", write_failure_text(fq, errno));
        win_wait_synch();
        return;
    }
    ::close(fd);
}
