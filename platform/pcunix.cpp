// The game lock taken at start-up and the file-safe form of the player's name.
#include "platform/pcunix.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/cmd.h"
#include "core/decl.h"
#include "display/jlib.h"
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

} // namespace

void getlock() {
    const bool was_graphics = iflags.graphics_mode != 0;
    if (!lock_file("QZPERM", LOCKPREFIX, 10)) {
        win_wait_synch();
        host_chdir(orgdir);
        error("Quitting.");
    }
    set_levelfile_name(lock, 0);
    char path[FQN_MAX_FILENAME];
    std::snprintf(path, sizeof path, "%s", fqname(lock, LEVELPREFIX, 0));
    // opened as the running game holds it: a file another game holds is a sharing violation
    int fd = sopen_denyrw(path, O_RDONLY, 0);
    if (fd < 0 && errno == EACCES) {
        // held: the game of that name is running now, not left over from one that ended
        unlock_file("QZPERM");
        host_chdir(orgdir);
        error("A game under this name is being played now (%s is in use).", path);
    }
    if (fd < 0 && errno != ENOENT) {
        host_chdir(orgdir);
        std::perror(path);
        unlock_file("QZPERM");
        error("Cannot open %s", path);
    }
    if (fd >= 0 && save_supersedes_checkpoint()) {
        // the game was saved after its last checkpoint (the files are what a save cut short at
        // its very end, or a restore cut short, left behind): the save is the game
        close(fd);
        clear_leftover_levelfiles();
        fd = -1;
    }
    if (fd >= 0) {
        close(fd);
        char answer;
        if (iflags.window_inited) {
            answer = yn_function(recover_question, "yn", 'n');
        } else {
            answer = ask_recover_text();
        }
        if (answer == 'y' || answer == 'Y') {
            if (!recover_savefile()) {
                unlock_file("QZPERM");
                host_chdir(orgdir);
                error("Couldn't recover old game.");
            }
        } else {
            unlock_file("QZPERM");
            host_chdir(orgdir);
            error("%s", "");
        }
    }
    fd = host_creat(path, 0660);
    unlock_file("QZPERM");
    if (fd < 0) {
        host_chdir(orgdir);
        error("cannot creat lock file (%s.)", path);
    }
    unsigned char pid[4] = {
        static_cast<unsigned char>(kelmpid & 0xFF),
        static_cast<unsigned char>((kelmpid >> 8) & 0xFF),
        static_cast<unsigned char>((kelmpid >> 16) & 0xFF),
        static_cast<unsigned char>((kelmpid >> 24) & 0xFF),
    };
    if (host_write(fd, pid, sizeof pid) != ssize_t(sizeof pid)) {
        close(fd);
        host_chdir(orgdir);
        error("cannot write lock (%s)", path);
    }
    if (close(fd) != 0) {
        host_chdir(orgdir);
        error("cannot close lock (%s)", path);
    }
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
