// A recording window port for the command tests: scripted keys, menu picks and extended-command
// choices in; messages, windows and menus out.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/role.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "magic/eat.h"
#include "platform/windows.h"
#include "support/quiet_port.h"
#include "support/seen.h"

namespace cmdtest {

struct menu_line {
    char accel;
    int attr;
    int ident;
    std::string text;
    bool auto_accel = false; // the letter was given by the menu, not the caller
};

struct shown_menu {
    std::string prompt;
    std::vector<menu_line> lines;
};

inline std::deque<int> keys;                // keys the keyboard gives, in order
inline std::deque<int> menu_answers;        // accelerator to pick; 0 nothing; -1 escape
inline std::deque<int> ext_answers;         // row indexes win_get_ext_cmd returns
inline std::vector<std::string> messages;   // what reached the message window
inline std::vector<std::string> text_lines; // what reached other windows
inline std::vector<std::string> questions;
inline std::vector<shown_menu> menus;
inline std::vector<int> created_types;
inline int clears, bells, next_window;

constexpr winid MSG_WIN = 1;

inline int next_key() {
    if (keys.empty()) {
        return 27;
    }
    int k = keys.front();
    keys.pop_front();
    return k;
}
inline int fake_getch() {
    return next_key();
}
inline int fake_poskey(int *, int *, int *) {
    return next_key();
}
inline void fake_putstr(winid w, int, const char *text) {
    (w == MSG_WIN ? messages : text_lines).emplace_back(text);
}
inline void fake_clear(winid w) {
    if (w == MSG_WIN) {
        clears++;
    }
}
inline winid fake_create(int type) {
    created_types.push_back(type);
    return next_window++;
}
inline void fake_display(winid, boolean) {}
inline void fake_destroy(winid) {}
inline void fake_start_menu(winid) {
    menus.push_back({});
}
// Lines without an accelerator get the next free letter, as the terminal menu gives them.
inline void fake_add_menu(winid, int, const menu_ident *id, char accel, char, int attr,
                          const char *text, boolean) {
    if (!accel && id->a_void) {
        int given = 0;
        for (const menu_line &l : menus.back().lines) {
            given += l.auto_accel;
        }
        accel = static_cast<char>(given < 26 ? 'a' + given : 'A' + given - 26);
        menus.back().lines.push_back({accel, attr, id->a_int, text, true});
        return;
    }
    menus.back().lines.push_back({accel, attr, id->a_int, text});
}
inline void fake_end_menu(winid, const char *prompt) {
    menus.back().prompt = prompt ? prompt : "";
}
// Picks as a terminal menu does: the first selectable line with the accelerator.
inline int fake_select_menu(winid, int, menu_pick **picks) {
    *picks = nullptr;
    int answer = 0;
    if (!menu_answers.empty()) {
        answer = menu_answers.front();
        menu_answers.pop_front();
    }
    if (answer < 0) {
        return -1;
    }
    for (const menu_line &line : menus.back().lines) {
        if (answer && line.accel == static_cast<char>(answer) && line.ident) {
            *picks = static_cast<menu_pick *>(std::malloc(sizeof(menu_pick)));
            (*picks)[0].item.a_int = line.ident;
            (*picks)[0].count = -1;
            return 1;
        }
    }
    return 0;
}
inline char fake_yn(const char *question, const char *, char) {
    questions.emplace_back(question);
    return static_cast<char>(next_key());
}
inline int fake_ext_cmd() {
    if (ext_answers.empty()) {
        return -1;
    }
    int i = ext_answers.front();
    ext_answers.pop_front();
    return i;
}
inline void fake_bell() {
    bells++;
}
inline void fake_nothing() {}
inline void fake_raw_print(const char *text) {
    messages.emplace_back(text);
}
inline int fake_prev() {
    return 0;
}
inline void fake_clip(int, int) {}
inline void fake_positionbar(char *) {}

class CommandTest : public testing::Test {
protected:
    void SetUp() override {
        saved_procs_ = windowprocs;
        window_procs p{};
        p.name = "record";
        p.win_qzgetch = fake_getch;
        p.win_qz_poskey = fake_poskey;
        p.win_putstr = fake_putstr;
        p.win_clear_qzwindow = fake_clear;
        p.win_create_qzwindow = fake_create;
        p.win_display_qzwindow = fake_display;
        p.win_destroy_qzwindow = fake_destroy;
        p.win_start_menu = fake_start_menu;
        p.win_add_menu = fake_add_menu;
        p.win_end_menu = fake_end_menu;
        p.win_select_menu = fake_select_menu;
        p.win_yn_function = fake_yn;
        p.win_get_ext_cmd = fake_ext_cmd;
        p.win_qzbell = fake_bell;
        p.win_mark_synch = fake_nothing;
        p.win_wait_synch = fake_nothing;
        p.win_get_qz_event = fake_nothing;
        p.win_raw_print = fake_raw_print;
        p.win_doprev_message = fake_prev;
        p.win_cliparound = fake_clip;
        p.win_update_positionbar = fake_positionbar;
        test_support::fill_quiet_port(p);
        windowprocs = p;
        keys.clear();
        menu_answers.clear();
        ext_answers.clear();
        messages.clear();
        text_lines.clear();
        questions.clear();
        menus.clear();
        created_types.clear();
        clears = bells = 0;
        next_window = 10;
        saved_message_ = WIN_MESSAGE;
        WIN_MESSAGE = MSG_WIN;
        iflags.window_inited = 1;

        std::memset(&u, 0, sizeof u);
        init_uhunger(); // a fed hero: nobody faints in these turns
        std::memset(&flags, 0, sizeof flags);
        std::memset(&level, 0, sizeof level);
        // open floor everywhere, so that every step a key asks for can be taken
        for (auto &column : level.cells) {
            for (map_cell &cell : column) {
                cell.terrain = TER_ROOM;
            }
        }
        urole = roles[R_VALKYRIE];
        u.species_now = u.species_natural = urole.malenum;
        u.x = 10;
        u.y = 5;
        u.exp_level = 1;
        u.hp = u.hp_max = 10;
        u.were_species = -1; // no lycanthropy to change the hero in the middle of a count
        u.xray_range = -1;
        u.level_now = {0, 1}; // an ordinary level, not the air level a zero id would name
        // the map display reads the sight tables, which start-up prepares before any step
        vision_init();
        for (int i = 0; i < NUM_ATTRS; i++) {
            u.attr_base[i] = 10;
        }
        iflags.number_pad = 0;
        iflags.number_pad_dos = 0;
        iflags.cmdassist = 1;
        iflags.travel = 1;
        iflags.menu_requested = 0;
        multi = 0;
        save_cm = nullptr;
        occupation = nullptr;
        occtxt = nullptr;
        readchar_queue = "";
        repeat_hit = 0;
        in_doagain = 0;
        last_multi = 0;
        pushch(0);
        savech(0);
        phead = ptail = 0;
    }
    void TearDown() override {
        occupation = nullptr;
        iflags.window_inited = 0;
        WIN_MESSAGE = saved_message_;
        windowprocs = saved_procs_;
    }

    static void type(const std::string &text) {
        for (unsigned char c : text) {
            keys.push_back(c);
        }
    }
    static testing::AssertionResult said(const std::string &text) {
        return test_support::told(messages, text);
    }

private:
    window_procs saved_procs_{};
    winid saved_message_ = WIN_ERR;
};

} // namespace cmdtest
