// A window port that does nothing: every slot a test or fuzz target left empty gets a function
// that draws nothing, asks nothing and answers as if the player pressed escape.
#pragma once

#include "platform/windows.h"

namespace test_support {

// Fills every empty slot, so that code under test that draws (the map, the cursor, the status)
// runs quietly.
namespace quiet {
inline void init(int *, char **) {}
// One function serves every slot of the same signature, so giving it a body would change all the
// slots filled with it below.
inline void none() {}
inline void text(const char *) {}
// No window is made. The functions here ignore the handle they are given, so WIN_ERR can be passed
// on to them.
inline winid create(int) {
    return WIN_ERR;
}
inline void win(winid) {}
inline void win_bool(winid, boolean) {}
inline void curs(winid, int, int) {}
inline void putstr(winid, int, const char *) {}
inline void file(const char *, boolean) {}
inline void add(winid, int, const menu_ident *, char, char, int, const char *, boolean) {}
inline void end(winid, const char *) {}
inline int select(winid, int, menu_pick **picks) {
    *picks = nullptr;
    return 0;
}
inline char message_menu(char, int, const char *) {
    return 0;
}
inline void xy(int, int) {}
inline void bar(char *) {}
inline void glyph(winid, int, int, int) {}
inline int esc() {
    return 27;
}
// The three out parameters stay untouched: a caller that reads them sees only what it put there
// itself.
inline int poskey(int *, int *, int *) {
    return 27;
}
inline int zero() {
    return 0;
}
// Gives back the caller's own default rather than 27: a question with the default 'n' is answered
// 'n', and one with 0 gets 0.
inline char yn(const char *, const char *, char def) {
    return def;
}
inline void getlin(const char *, char *out) {
    // The answer is the one-character string of escape, so `out` needs room for two bytes.
    out[0] = 27;
    out[1] = 0;
}
inline int ext() {
    return -1;
}
inline void number_pad(int) {}
inline void rip(winid, int) {}
} // namespace quiet

// Only null slots are written, so functions a test installed earlier stay and a second call
// changes nothing. The slots of `p` must therefore be null or valid beforehand.
inline void fill_quiet_port(window_procs &p) {
    // Generic because the slots have different function pointer types. `slot` is taken by
    // reference so that the assignment reaches `p`, and a function whose signature does not fit
    // its slot fails to compile.
    auto fill = [](auto &slot, auto fn) {
        if (!slot) {
            slot = fn;
        }
    };
    fill(p.win_init_qzwindows, quiet::init);
    fill(p.win_player_selection, quiet::none);
    fill(p.win_askname, quiet::none);
    fill(p.win_get_qz_event, quiet::none);
    fill(p.win_exit_qzwindows, quiet::text);
    fill(p.win_suspend_qzwindows, quiet::text);
    fill(p.win_resume_qzwindows, quiet::none);
    fill(p.win_create_qzwindow, quiet::create);
    fill(p.win_clear_qzwindow, quiet::win);
    fill(p.win_display_qzwindow, quiet::win_bool);
    fill(p.win_destroy_qzwindow, quiet::win);
    fill(p.win_curs, quiet::curs);
    fill(p.win_putstr, quiet::putstr);
    fill(p.win_display_file, quiet::file);
    fill(p.win_start_menu, quiet::win);
    fill(p.win_add_menu, quiet::add);
    fill(p.win_end_menu, quiet::end);
    fill(p.win_select_menu, quiet::select);
    fill(p.win_message_menu, quiet::message_menu);
    fill(p.win_update_inventory, quiet::none);
    fill(p.win_mark_synch, quiet::none);
    fill(p.win_wait_synch, quiet::none);
    fill(p.win_cliparound, quiet::xy);
    fill(p.win_update_positionbar, quiet::bar);
    fill(p.win_print_glyph, quiet::glyph);
    // Once this is filled, watch_memory_at_word saves it as `passed_to` and hands each line on to
    // it.
    fill(p.win_raw_print, quiet::text);
    fill(p.win_raw_print_bold, quiet::text);
    fill(p.win_qzgetch, quiet::esc);
    fill(p.win_qz_poskey, quiet::poskey);
    fill(p.win_qzbell, quiet::none);
    fill(p.win_doprev_message, quiet::zero);
    fill(p.win_yn_function, quiet::yn);
    fill(p.win_getlin, quiet::getlin);
    fill(p.win_get_ext_cmd, quiet::ext);
    fill(p.win_number_pad, quiet::number_pad);
    fill(p.win_delay_output, quiet::none);
    fill(p.win_start_screen, quiet::none);
    fill(p.win_end_screen, quiet::none);
    fill(p.win_outrip, quiet::rip);
    fill(p.win_preference_update, quiet::text);
}

} // namespace test_support
