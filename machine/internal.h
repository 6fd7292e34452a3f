// State and hooks the machine's own modules share; game code never includes this.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/keys.h"
#include "machine/machine.h"

// ---- text screen ----------------------------------------------------------------------------

enum { MACH_TEXT_ROWS = 25, MACH_VGA_ROWS = 30 };

extern mach_cell mach_screen[MACH_ROWS_MAX][MACH_COLS];
extern int mach_cur_row;
extern int mach_cur_col;
extern int mach_video_mode;
extern int mach_kcode;
// The console's JIS two-byte mode, switched by ESC $ B and ESC ( B on the output stream.
extern bool mach_jis_mode;
// Set once the game sets a video mode or clears a window, as a program does when it starts its
// screen; until then (and after mach_shutdown) the console is in line mode: what is written
// at the cursor, through the BIOS or the console output, also goes to the host's standard
// output as ordinary lines.
extern bool mach_screen_owned;
// The console's raw mode (device information bit 5), shared by its input and output handles.
extern bool mach_console_raw;

// Columns of a row written since the presenter last took them, lo..hi; none when lo > hi.
// Every write, scroll and clear marks what it touches (a write that changes nothing, nothing).
struct mach_span {
    uint8_t lo;
    uint8_t hi;
};
extern mach_span mach_dirty[MACH_ROWS_MAX];
extern bool mach_any_dirty;
// A clear of the whole screen asks the presenter to start the terminal afresh.
extern bool mach_fresh_screen;
void mach_mark_all();
// The presenter has shown everything: no row is marked.
void mach_take_marks();

// The glyph that starts at (row, col) of the screen: UTF-8 packed from the low byte up (a
// broken byte shows as '?', a NUL as a blank) and the columns it covers, 1 or 2 (a two-byte
// character, its two cells paired as the console code and its JIS marks say).
struct mach_code {
    uint32_t utf8;
    int width;
};
// The same for a cell that is not blank (neither a space nor a NUL).
mach_code mach_text_glyph_at(int row, int col);
// A cell that shows as a blank: a space or a NUL. It pairs with no byte on either side in any
// console code.
inline bool mach_blank_cell(const mach_cell &c) {
    return c.ch == ' ' || c.ch == 0;
}
// Most of a screen is blank: that much is decided here, where the callers' loops over every
// cell can have it without a call.
inline mach_code mach_glyph_at(int row, int col) {
    if (mach_blank_cell(mach_screen[row][col])) {
        return {' ', 1};
    }
    return mach_text_glyph_at(row, col);
}

// One glyph of a decoded screen row: `width` columns from `col`, UTF-8 text.
struct mach_glyph {
    uint8_t col;
    uint8_t width;
    uint8_t attr;
    char utf8[8];
};
// Decodes a row of cells in the console code; returns the number of glyphs.
int mach_decode_row(int row, mach_glyph out[MACH_COLS]);
// Claims the screen for the game (first BIOS video call); the presenter takes the terminal.
void mach_claim_screen();
// Line mode: gives the host's standard output the text written since the last call.
void mach_line_sync();
// One byte on the console as DOS writes it for AH=02h: no newline translation.
void mach_console_put_raw(uint8_t b);
// Line mode starts again at the cursor (the host has been shown everything up to it).
void mach_line_restart();
void mach_screen_clear_all();
void mach_console_reset();

// ---- text codes -----------------------------------------------------------------------------

// UTF-8 of one console character of one or two bytes; false when the bytes are no character.
bool mach_char_utf8(int kcode, const uint8_t *bytes, int n, std::string &out);
// The same, packed from the low byte up; 0 when the bytes are no character. A JIS pair is
// given as its two 7-bit bytes.
uint32_t mach_pair_utf8(int kcode, uint8_t b1, uint8_t b2);
uint32_t mach_byte_utf8(int kcode, uint8_t b);
// Bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
size_t mach_utf8_length(uint8_t lead);
// True when `b` starts a two-byte character in `kcode` (0 or 1; JIS pairs are marked by mode).
bool mach_is_lead(int kcode, uint8_t b);
// A setting's value (UTF-8 from the environment) as a message shows it: a control byte or a byte
// of no UTF-8 character as '?', and past `max_bytes` cut at a character with "..." after it, so
// that a value of any length or content leaves the message's own words whole and in view.
std::string mach_told_setting(const char *value, size_t max_bytes = 60);

// ---- keyboard -------------------------------------------------------------------------------

void mach_keys_reset();
void mach_script_load(const char *path);
void mach_script_clear();
bool mach_script_active();
// Ends the run when the keys are used up: screen dump, terminal back, status 3.
[[noreturn]] void mach_keys_exhausted();

// ---- signals --------------------------------------------------------------------------------

extern volatile sig_atomic_t mach_hangup_signal;
// Notes a hangup from wherever it is first seen (a signal handler, a display library's error
// handler, another thread): the next key read or hangup check acts on it, and a wait for keys
// that watches mach_hangup_wake_fd wakes up. Safe in signal handlers.
void mach_note_hangup(int sig, mach_hangup_cause cause = MACH_HANGUP_SIGNAL);
// Readable while a hangup is noted and not yet acted on; -1 before mach_init.
int mach_hangup_wake_fd();
// Counts a key read once the keys are gone (each is Escape): a program that goes on asking far
// past what any ending asks for is ended, with the status of the hangup that took its keys.
void mach_key_after_hangup();

// ---- presenters -----------------------------------------------------------------------------

enum mach_fetch { MACH_FETCH_KEYS, MACH_FETCH_NONE, MACH_FETCH_INTERRUPTED, MACH_FETCH_EOF };

struct mach_presenter {
    const char *name;
    void (*start)();   // mach_init
    void (*stop)();    // mach_shutdown and every exit path
    void (*take)();    // the game now owns the screen
    void (*present)(); // writes what changed since the last one, if anything
    // Reads keys from the host into the queue; `block` waits for at least one.
    mach_fetch (*fetch)(bool block);
    void (*bell)();
    void (*host_out)(const char *utf8, size_t n); // console text while the screen is not owned
    void (*shell_begin)();
    void (*shell_end)();
    void (*raw_changed)();
    bool (*hidden)();       // the player cannot see the screen now: keys wait
    bool delays;            // host_delay_ms really sleeps
    bool shell_on_terminal; // the shell gets the real terminal
};

extern const mach_presenter *mach_pres;
// Writes all n bytes to fd. A terminal or pipe that another program left non-blocking refuses a
// write while it is full: that is waited out, not taken as the end of the output. False only
// when fd is gone. Each write(2) made counts in *calls when given. Safe in signal handlers.
bool mach_write_fully(int fd, const char *s, size_t n, unsigned long *calls = nullptr);
// write(2) calls the tty presenter has made to the terminal (the sanitizers' own writes make
// the process's count no measure of them).
extern unsigned long mach_tty_writes;
extern const mach_presenter mach_tty_presenter;
extern const mach_presenter mach_headless_presenter;
extern const mach_presenter mach_sdl_presenter;
// Opens the window of the sdl presenter, loading the window library the first time; false, with
// a message unless quiet, when there is no display or no window library.
bool mach_sdl_open(bool quiet = false);
// Mode 12h can be shown: the presenter shows pictures, or the terminal's presenter has handed
// the screen to a window it could open.
bool mach_can_show_graphics();
// The window as it shows, as a PPM of the picture at the window's scale.
bool mach_sdl_screenshot(const char *path);

// ---- VGA ------------------------------------------------------------------------------------

void mach_vga_reset();
void mach_vga_draw_char(int row, int col, uint8_t ch, uint8_t attr);
// A two-byte character (as UTF-8) over the two cells from `col`, from the 16x16 font.
void mach_vga_draw_wide(int row, int col, const char *utf8, uint8_t attr);
void mach_vga_load_font();
// The 16x16 picture (32 bytes, two a line) of a two-byte character given as UTF-8; blank when
// the font lacks it.
const uint8_t *mach_wide_glyph(const char *utf8);

enum { MACH_VGA_WIDTH = 640, MACH_VGA_LINES = 480 };
// Lines of the picture changed since the presenter last took them (every line when the palette
// changes).
extern std::array<bool, MACH_VGA_LINES> mach_vga_dirty;
extern bool mach_vga_any_dirty;
void mach_vga_mark_lines(int first, int last);
void mach_vga_take_marks();
// The pixel values (0-15) of line y.
void mach_vga_line_indices(int y, uint8_t out[MACH_VGA_WIDTH]);
// A pixel value as it shows through the palette registers and the DAC.
void mach_vga_colour_rgb(int index, uint8_t rgb[3]);
