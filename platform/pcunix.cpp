// The game lock taken at start-up and the file-safe form of the player's name.
#include "platform/pcunix.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/pcmain.h"
#include "display/jlib.h"
#include "display/pline.h"
#include "machine/host.h"
#include "persist/files.h"
#include "persist/restore.h"
#include "platform/pcsys.h"
#include "platform/video.h"
#include "platform/windows.h"

namespace {

const char recover_question[] = "There are files from a game in progress under your name. Recover?";

// The text prompt before the windows are up: the answer is the y/n key typed last, and only
// when Enter follows it directly.
char ask_recover_text() {
    if (iflags.graphics_mode) {
        gr_finish();
    }
    msmsg("%s [yn]", recover_question);
    char answer = 'n';
    bool shown = false;
    for (;;) {
        int c = win_qzgetch();
        if (c == '\n' || c == -1) {
            break;
        }
        if (shown) {
            msmsg("\b \b");
            shown = false;
        }
        answer = 'n';
        if (c == 'y' || c == 'n' || c == 'Y' || c == 'N') {
            msmsg("%c", c);
            answer = char(c);
            shown = true;
        }
    }
    return answer;
}

// Goes back to the directory the program was started from, as the start ends.
void back_to_start_dir() {
    if (orgdir[0]) {
        host_chdir(ic2str(orgdir));
    }
}

// The words of a refusal that names a level file, in the game's code: the name is the
// console's, as it was handed to the host (static result).
const char *naming(const char *fmt, const char *path, const char *cause = nullptr) {
    static char text[TOLD_MAX + 160];
    std::snprintf(text, sizeof text, fmt, told(path, FROM_CONSOLE), cause);
    return text;
}

// Gives the start up without touching the files found: the hold goes, they stay as they are.
[[noreturn]] void leave_files(const char *text) {
    really_close();
    unlock_file("QZPERM");
    back_to_start_dir();
    refuse(text);
}

// Holds level file 0 of the name, making it when there is none; its size in *size.
int hold_levelfile0(const char *path, long long *size) {
    really_close(); // a hold on the file a rename or a clearing replaced is no hold
    int fd = open_levelfile_exclusively(path, O_RDWR | O_CREAT);
    if (fd >= 0) {
        struct stat st;
        *size = fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    }
    return fd;
}

} // namespace

void getlock() {
    const bool was_graphics = iflags.graphics_mode != 0;
    if (!lock_file("QZPERM", LOCKPREFIX, 10)) {
        win_wait_synch();
        back_to_start_dir();
        error("Quitting.");
    }
    set_levelfile_name(lock, 0);
    char path[FQN_MAX_FILENAME];
    std::snprintf(path, sizeof path, "%s", fqname(lock, LEVELPREFIX, 0));
    // The hold on level file 0 is the game's lock, taken before anything of the name is read
    // or written, and kept: a second start at the same instant finds it held.
    long long size = 0;
    int fd = hold_levelfile0(path, &size);
    if (fd < 0 && errno == EACCES) {
        // held: the game of that name is running now, not left over from one that ended
        unlock_file("QZPERM");
        back_to_start_dir();
        refuse(naming("A game under this name is being played now (%s is in use).", path));
    }
    if (fd < 0) {
        const int err = errno;
        back_to_start_dir();
        unlock_file("QZPERM");
        refuse(naming("Cannot open %s (%s)", path, file_error_cause(err)));
    }
    if (size > 0) {
        // a checkpoint its game was putting in place when it was killed is finished first
        settle_interrupted_checkpoint();
        fd = hold_levelfile0(path, &size);
    }
    if (fd >= 0 && size > 0 && save_supersedes_checkpoint()) {
        // the game was saved after its last checkpoint (the files are what a save cut short at
        // its very end, or a restore cut short, left behind): the save is the game
        really_close();
        clear_leftover_levelfiles();
        fd = hold_levelfile0(path, &size);
    }
    if (fd >= 0 && size > 0 && size <= LEVELFILE0_ID_SIZE) {
        // no hero was ever checkpointed: the game never began, and its name is free again
        raw_printf("%sは始まる前に終わったゲームのファイルなので，片付けた．",
                   told(path, FROM_CONSOLE));
        win_wait_synch();
        really_close();
        clear_leftover_levelfiles();
        fd = hold_levelfile0(path, &size);
    }
    if (fd < 0) {
        unlock_file("QZPERM");
        back_to_start_dir();
        refuse(naming("Cannot open %s", path));
    }
    if (size > 0) {
        char answer;
        if (iflags.window_inited) {
            answer = yn_function(recover_question, "yn", 'n');
        } else {
            answer = ask_recover_text();
        }
        if (answer != 'y' && answer != 'Y') {
            leave_files("");
        }
        if (!recover_savefile()) {
            // (the file it names is the console's, as it was handed to the host)
            leave_files(naming("Couldn't recover old game. %s", recover_failure()));
        }
        // the rebuild made a save of the files; they stay until the save is restored
        fd = hold_levelfile0(path, &size);
        if (fd < 0) {
            leave_files(naming("Cannot open %s", path));
        }
    }
    unlock_file("QZPERM");
    if (was_graphics && !iflags.graphics_mode) {
        gr_init();
    }
}

// In Shift-JIS a trail byte can equal '\' or another byte a file name must not hold, so such
// a character is replaced whole; a first byte with nothing after it goes too. Every byte left
// is then a plain name character or part of a two-byte character that no file layer splits.
void regularize(char *name) {
    size_t len = std::strlen(name);
    const char *conv = ic2str(name);
    size_t clen = std::strlen(conv);
    if (clen > len) {
        clen = len; // console codes never grow the name; keep within its buffer regardless
    }
    std::memcpy(name, conv, clen);
    name[clen] = '\0';
    static const char forbidden[] = "\"*+,./:;<=>?[\\]|";
    auto bad = [](unsigned char c) {
        return c <= 0x20 || c > 0x7E || std::strchr(forbidden, c) != nullptr;
    };
    for (unsigned char *p = reinterpret_cast<unsigned char *>(name); *p; p++) {
        if (output_kcode == KCODE_SJIS && sjis_kana(*p)) {
            continue; // a katakana of one byte, no part of a pair
        }
        if (is_kanji(*p)) {
            if (!p[1]) {
                *p = '_';
                break;
            }
            if (p[1] < 0x80 && bad(p[1])) {
                p[0] = '_';
                p[1] = '_';
            }
            p++;
            continue;
        }
        if (bad(*p)) {
            *p = '_';
        }
    }
}
