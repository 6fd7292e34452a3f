// The emulated PC under the DOS back ends: BIOS video and keyboard, DOS console services, VGA.
//
// Nothing here knows the game. The DOS back ends of platform/ call these in place of the
// interrupts they were written for; each call names the service it stands for. Bytes written to
// the screen are in the console code last set with mach_set_console_code; the presenter decodes
// them (two-byte characters lie as their two bytes in two adjacent cells).
#pragma once

#include <cstddef>
#include <cstdint>

// ---- life cycle ----------------------------------------------------------------------------

// Chooses the presenter (MORVANE_PRESENTER: "tty" default, "headless", "sdl"), loads the key
// script (MORVANE_KEYS) and the dump file name (MORVANE_DUMP). Safe to call more than once.
void mach_init();
// Gives the host terminal back (cooked mode, main screen, cursor shown). Safe to call twice and
// from any exit path (normal end, fatal error, signal).
void mach_shutdown();
// True once mach_init has run and until mach_shutdown.
bool mach_running();
// Resets the whole machine to power-on state (screen cleared, key queue empty); for tests.
void mach_reset();

// Console code of the bytes the game writes: 0 EUC-JP, 1 Shift-JIS, 2 JIS (7-bit pairs, shifted
// in and out by ESC $ B and ESC ( B on the console output stream).
void mach_set_console_code(int kcode);
int mach_console_code();

// ---- BIOS video, interrupt 10h ---------------------------------------------------------------

enum { MACH_COLS = 80, MACH_ROWS_MAX = 30 };

void bios_set_mode(int mode);             // AH=00h: 3 text 80x25, 0x12 VGA 640x480x16
int bios_get_mode(int *columns);          // AH=0Fh: returns the mode (AL), columns (AH)
void bios_set_cursor(int row, int col);   // AH=02h, page 0
void bios_get_cursor(int *row, int *col); // AH=03h, page 0
// AH=06h: scroll the window up by `lines` (0 clears it), filling with blanks of `attr`.
void bios_scroll_up(int lines, int attr, int top, int left, int bottom, int right);
// AH=09h: write `ch` with `attr` `count` times from the cursor; the cursor does not move.
void bios_write_char_attr(uint8_t ch, uint8_t attr, int count);
void bios_teletype(uint8_t ch);                     // AH=0Eh: write and advance, CR/LF/BS/BEL
int bios_font_rows();                               // AX=1130h BH=0: DL, the row count minus one
int bios_display_combination();                     // AX=1A00h: BL (8 colour VGA)
void bios_set_palette_register(int reg, int value); // AX=1000h

// Text screen as it now stands (for presenters, tests and the back ends' read-back).
struct mach_cell {
    uint8_t ch;
    uint8_t attr;
    uint8_t jis; // nonzero when the byte was written while the console was in JIS two-byte mode
};
int mach_text_rows(); // rows of the current text mode (25)
mach_cell mach_cell_at(int row, int col);

// ---- VGA, mode 12h ---------------------------------------------------------------------------

void mach_vga_port_out(uint16_t port, uint8_t value); // 3C4h/3C5h, 3CEh/3CFh, 3C6h, 3C8h/3C9h
uint8_t mach_vga_port_in(uint16_t port);
// Video memory at A0000h as the CPU sees it through the current map mask, read map, write
// mode and bit mask (latches included).
void mach_vga_mem_write(uint32_t offset, uint8_t value);
uint8_t mach_vga_mem_read(uint32_t offset);
const uint8_t *bios_font_8x16(); // the font behind real-mode vector 43h

// ---- BIOS keyboard, interrupt 16h ------------------------------------------------------------

int bios_read_key();     // AH=00h: blocks; (scan << 8) | char
bool bios_key_waiting(); // AH=01h
int bios_shift_state();  // AH=02h: bit 0 right Shift, 1 left, 2 Ctrl, 3 Alt

// ---- DOS, interrupt 21h ----------------------------------------------------------------------

void mach_dos_putchar(int c);                        // AH=02h (the game uses it for the bell)
int mach_dos_read_key();                             // AH=07h: no echo; 0 then the scan code for an
                                                     // extended key
void mach_dos_select_drive(int drive);               // AH=0Eh: no drives here, nothing happens
int mach_dos_get_device_info(int handle);            // AX=4400h: bit 7 character device, bit 5 raw
void mach_dos_set_device_info(int handle, int info); // AX=4401h
// Runs the command interpreter (COMSPEC, else the user's shell) with the console handed back.
int mach_dos_shell(const char *comspec);

// The game's standard output is the DOS console: bytes are written at the cursor as teletype
// output; ESC $ B and ESC ( B switch the JIS two-byte mode of the console. A two-byte
// character that would begin in the last column moves whole to the next line.
void con_write(const char *bytes, size_t n);
// Gives the host what was written, while the screen is not the game's; once it is, the screen
// is shown at the next key read or pause.
void con_flush();

// ---- presenters and the test harness ---------------------------------------------------------

// Makes the presenter show the current screen now, writing only what changed (a key read and
// a pause do it themselves).
void mach_present();
// Pushes a key as the BIOS would see it (tests and presenters).
void mach_push_key(int scan, int ch, int shift);
// Writes the screen as UTF-8 text, one line a row, to `path`.
bool mach_dump_screen(const char *path);
// The screen row as UTF-8 text (trailing blanks removed), for tests.
const char *mach_row_utf8(int row);

// Writes the VGA picture (the four planes through the palette registers and the DAC) as a
// binary PPM of 640x480 to `path`.
bool mach_dump_vga_ppm(const char *path);

// ---- hangup ----------------------------------------------------------------------------------

// A closed terminal (SIGHUP) or a termination request (SIGTERM) is noted when it arrives and
// acted on at the next key read, from the program's main flow: `fn` is called there (it may
// save the game and exit). With no callback the terminal is restored and the program exits.
// A callback that returns lets the program go on without its player (to finish what cannot be
// left half done): from then on every key read gives Escape at once and no key is waiting.
void mach_on_hangup(void (*fn)());
// True once a hangup's callback has returned: the keys are gone for good.
bool mach_hung_up();
// Acts on a pending hangup now (the callback, or the default ending); for loops that spend
// turns without reading a key.
void mach_check_hangup();
// What the hangup came from: a closed terminal or a termination request (or a key script's
// "hangup"), the game's window closed or taken away, or the display the window was on lost.
// The two last are told on the terminal, which is still there.
enum mach_hangup_cause { MACH_HANGUP_SIGNAL, MACH_HANGUP_WINDOW, MACH_HANGUP_DISPLAY };
mach_hangup_cause mach_hangup_from();
