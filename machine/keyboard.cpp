// The BIOS keyboard (interrupt 16h) and its buffer, fed by the presenter or a key script.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "machine/internal.h"

namespace {

std::deque<mach_key> key_queue;
int last_shift = 0;
int mach_dos_pending_scan = -1; // second half of an extended key read through DOS

bool script_loaded = false;
std::vector<std::string> script_lines;
size_t script_next = 0;

// Waits up to `ms` milliseconds, or until `done` holds; cut short by a hangup, which the key read
// acts on (a player who waits does not keep a game alive once the terminal is gone).
template <typename Done> void script_wait(long ms, Done done) {
    for (long waited = 0; waited < ms && mach_hangup_signal == 0 && !done(); waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms - waited < 10 ? ms - waited : 10));
    }
}

// Moves the next key-script line with keys into the buffer; false when the script is done.
bool script_feed() {
    while (script_next < script_lines.size()) {
        // a line "hangup" closes the terminal there, as SIGHUP would: the next key read sees it
        if (script_lines[script_next] == "hangup") {
            script_next++;
            mach_hangup_signal = SIGHUP;
            return true;
        }
        // a line "pause N" is a player who waits N milliseconds before the next key
        if (script_lines[script_next].rfind("pause ", 0) == 0) {
            const long ms = std::atol(script_lines[script_next].c_str() + 6);
            script_next++;
            if (ms > 0 && ms <= 60000) {
                script_wait(ms, [] { return false; });
            }
            if (mach_hangup_signal != 0) {
                return true;
            }
            continue;
        }
        // a line "await PATH" is a player who waits until the file is there (a minute at most),
        // so that a test can hold a game at a key until something else has happened
        if (script_lines[script_next].rfind("await ", 0) == 0) {
            const std::string path = script_lines[script_next].substr(6);
            script_next++;
            script_wait(60000, [&path] { return access(path.c_str(), R_OK) == 0; });
            if (mach_hangup_signal != 0) {
                return true;
            }
            continue;
        }
        std::vector<mach_key> keys = mach_script_line_keys(script_lines[script_next++], mach_kcode);
        if (!keys.empty()) {
            for (const mach_key &k : keys) {
                key_queue.push_back(k);
            }
            return true;
        }
    }
    return false;
}

mach_key next_key() {
    // A key wanted before the console was set up (a start-up warning's wait) is still read
    // from the player's keyboard or the key script, never taken as the end of the keys.
    if (!mach_running()) {
        mach_init();
    }
    for (;;) {
        mach_check_hangup();
        if (mach_hung_up()) {
            mach_key_after_hangup();
            return {0x01, 0x1B, 0}; // Escape: whatever is asked takes the answer that asks least
        }
        // The player (or a replay of a script) sees the screen as it stands at every key; a
        // frame goes out only when something changed.
        mach_present();
        if (mach_hangup_signal != 0) {
            continue; // the window went away as it was drawn: no key is taken from it
        }
        // While the player cannot see the screen (a terminal too small), keys wait.
        bool hidden = mach_pres->hidden != nullptr && mach_pres->hidden();
        if (!hidden && !key_queue.empty()) {
            mach_key k = key_queue.front();
            key_queue.pop_front();
            return k;
        }
        if (!hidden && script_loaded) {
            if (!script_feed()) {
                mach_keys_exhausted();
            }
            continue;
        }
        mach_fetch r = mach_pres->fetch != nullptr ? mach_pres->fetch(true) : MACH_FETCH_NONE;
        if (r == MACH_FETCH_NONE) {
            mach_keys_exhausted();
        }
        if (r == MACH_FETCH_EOF && mach_hangup_signal == 0) {
            mach_hangup_signal = SIGHUP; // the terminal is gone: as good as hung up
        }
    }
}

} // namespace

void mach_keys_reset() {
    key_queue.clear();
    last_shift = 0;
    mach_dos_pending_scan = -1;
}

// The script of one path is read once: starting the machine again (after a shell escape,
// say) goes on typing where it left off.
void mach_script_load(const char *path) {
    static std::string loaded_path;
    std::string p = path != nullptr ? path : "";
    if (script_loaded && p == loaded_path) {
        return;
    }
    mach_script_clear();
    loaded_path = p;
    if (p.empty()) {
        return;
    }
    // stdio rather than a file stream: a stream would bring the whole locale machinery into the
    // program, to be linked and set up at every start
    FILE *in = std::fopen(path, "rb");
    script_loaded = true; // an unreadable script is a script with no keys
    if (in == nullptr) {
        std::fprintf(stderr, "MORVANE_KEYS: cannot read %s\n", path);
        return;
    }
    std::string line;
    for (int c; (c = std::getc(in)) != EOF;) {
        if (c == '\n') {
            script_lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) {
        script_lines.push_back(line); // a last line without its newline
    }
    std::fclose(in);
}

void mach_script_clear() {
    script_loaded = false;
    script_lines.clear();
    script_next = 0;
}

bool mach_script_active() {
    return script_loaded;
}

// The text dump goes to MORVANE_DUMP; in VGA mode the picture goes beside it, with ".ppm" added.
void mach_keys_exhausted() {
    const char *dump = std::getenv("MORVANE_DUMP");
    if (dump != nullptr && *dump != '\0') {
        if (!mach_dump_screen(dump)) {
            std::fprintf(stderr, "MORVANE_DUMP: cannot write %s\n", dump);
        }
        if (mach_video_mode == 0x12) {
            std::string ppm = std::string(dump) + ".ppm";
            if (!mach_dump_vga_ppm(ppm.c_str())) {
                std::fprintf(stderr, "MORVANE_DUMP: cannot write %s\n", ppm.c_str());
            }
        }
        if (mach_pres == &mach_sdl_presenter) {
            std::string shot = std::string(dump) + ".window.ppm";
            if (!mach_sdl_screenshot(shot.c_str())) {
                std::fprintf(stderr, "MORVANE_DUMP: cannot write %s\n", shot.c_str());
            }
        }
    }
    mach_shutdown();
    std::exit(3);
}

void mach_push_key(int scan, int ch, int shift) {
    key_queue.push_back({scan & 0xFF, ch & 0xFF, shift & 0xFFFF});
}

// AH=00h: waits for a key; AH is the scan code, AL the character. The shift word of the key
// becomes what AH=02h reports.
int bios_read_key() {
    mach_key k = next_key();
    last_shift = k.shift;
    return ((k.scan & 0xFF) << 8) | (k.ch & 0xFF);
}

// AH=01h: a key is in the buffer. Keys of a script count only once the game reads them, so
// a script is never drained by a check for typed-ahead keys.
bool bios_key_waiting() {
    mach_check_hangup();
    if (mach_hung_up()) {
        return false;
    }
    if (key_queue.empty() && !script_loaded && mach_pres->fetch != nullptr) {
        mach_pres->fetch(false);
    }
    return !key_queue.empty() || mach_dos_pending_scan >= 0;
}

// AH=02h.
int bios_shift_state() {
    return last_shift;
}

// AH=07h: no echo; an extended key (character 0, or E0h from the grey keys) gives 0 and its
// scan code on the next call.
int mach_dos_read_key() {
    if (mach_dos_pending_scan >= 0) {
        int scan = mach_dos_pending_scan;
        mach_dos_pending_scan = -1;
        return scan;
    }
    mach_key k = next_key();
    last_shift = k.shift;
    if (k.ch == 0 || (k.ch == 0xE0 && k.scan != 0)) {
        mach_dos_pending_scan = k.scan & 0xFF;
        return 0;
    }
    return k.ch & 0xFF;
}
