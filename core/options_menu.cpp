// The options command: every option shown in menus, those settable in play changed through
// the option parser; the option help, the autopickup toggle and the menu of classes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/decl.h"
#include "core/options.h"
#include "core/role.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "dungeon/objects.h"
#include "platform/video.h"
#include "platform/windows.h"

namespace {

// Size of the buffers that carry a typed answer and the option text handed to the parser.
constexpr int BUFSZ_OPT = 512;
constexpr int NO_GLYPH = 0; // menu lines here show no map symbol

// Not const because doset writes the column width into it before it adds the compound lines. Until
// then the width of 15 given here applies. The arguments are the indent, the name and the value,
// in that order.
char fmtstr_doset_add_menu[32] = "%s%-15s [%s]   ";
const char fmtstr_doset_add_menu_tab[] = "%s\t[%s]";

// Identifiers of pickable lines: booleans first (row + 1), then the compound options after
// them (NUM_BOOLOPT + row + 1).
int bool_ident(int row) {
    // Row 0 must not become identifier 0, which marks a line that cannot be picked, hence the + 1.
    // The pick loop in doset takes it off again.
    return row + 1;
}

// Adds a line with no accelerator of its own and not preselected. An ident of 0 makes it plain
// text; any other value comes back in the pick list.
void add_line(winid w, int ident, const char *text) {
    menu_ident any{};
    any.a_int = ident;
    win_add_menu(w, NO_GLYPH, &any, 0, 0, ATR_NONE, text, false);
}

// An option this port cannot show is left out of the menu.
bool port_lacks(const char *name) {
    // Names that are in neither window option table pass both tests and so count as available.
    return (is_wc_option(name) && !wc_supported(name)) ||
           (is_wc2_option(name) && !wc2_supported(name));
}

// Decides whether a boolean gets a line in the doset menu. Entries with no variable behind them
// have no value to show or flip, and the two debugging options appear in debug mode only.
bool boolean_listed(const bool_option &o) {
    if (!o.addr) {
        return false;
    }
    if (!std::strcmp(o.name, "female")) {
        return false;
    }
    if (!flags.debug_mode &&
        (!std::strcmp(o.name, "sanity_check") || !std::strcmp(o.name, "menu_tab_sep"))) {
        return false;
    }
    return !port_lacks(o.name);
}

// doset lists these four itself at the head of the compound section, so its table loop skips them
// here to avoid showing them twice.
bool compound_shown_apart(const char *name) {
    return !std::strcmp(name, "name") || !std::strcmp(name, "role") || !std::strcmp(name, "race") ||
           !std::strcmp(name, "gender");
}

// One pick of a small fixed menu; the picked line's index, or -1 when nothing was picked.
int pick_one(const char *prompt, const char *const *texts, const char *accels, int n) {
    // texts and accels run in parallel and both need at least n entries. Callers often store the
    // returned index directly or use it to look into a table of values, so the order of the lines
    // is part of the meaning.
    winid w = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(w);
    for (int i = 0; i < n; i++) {
        menu_ident any{};
        any.a_int = i + 1;
        win_add_menu(w, NO_GLYPH, &any, accels[i], 0, ATR_NONE, texts[i], false);
    }
    win_end_menu(w, prompt);
    menu_pick *picks = nullptr;
    int got = win_select_menu(w, PICK_ONE, &picks);
    // Identifiers were numbered from 1, so picking the third line gives 3 and returns 2. A
    // cancelled menu and a confirmed empty one both give -1, which callers take as "leave the
    // setting alone".
    int result = got > 0 ? picks[0].item.a_int - 1 : -1;
    std::free(picks);
    win_destroy_qzwindow(w);
    return result;
}

// Works in two stages: one menu picks any number of categories, then each picked category gets its
// own menu for the output form. Leaving a second menu without a pick keeps that category's old
// setting and goes on to the next.
void set_disclose() {
    static const char *const categories[] = {"所持アイテム", "最終属性", "殺害一覧", "虐殺一覧",
                                             "挑戦一覧"};
    static const char *const kinds[] = {"確認せずに出力もしない", "確認せずに出力する",
                                        "デフォルトを「出力しない」として確認する",
                                        "デフォルトを「出力する」として確認する"};
    // Runs in parallel with kinds: the third line gives k = 2 and stores 'n'.
    static const char settings[] = "-+ny";
    winid w = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(w);
    for (int i = 0; i < 5; i++) {
        menu_ident any{};
        any.a_int = i + 1;
        // The letters follow the order of flags.disclose, and get_compopt_value prints the same
        // letters in the same order. A change to one list has to be made in the other as well.
        win_add_menu(w, NO_GLYPH, &any, "iavgc"[i], 0, ATR_NONE, categories[i], false);
    }
    win_end_menu(w, "どのカテゴリの表示情報オプションを変更しますか：");
    menu_pick *picks = nullptr;
    int got = win_select_menu(w, PICK_ANY, &picks);
    // The window can go before the second menus open because the picks live in their own
    // allocation, which is freed after the loop.
    win_destroy_qzwindow(w);
    for (int i = 0; i < got; i++) {
        int category = picks[i].item.a_int - 1;
        char prompt[128];
        std::snprintf(prompt, sizeof prompt, "%sの出力形式：", categories[category]);
        int k = pick_one(prompt, kinds, "abcd", 4);
        if (k >= 0) {
            flags.disclose[category] = settings[k];
        }
    }
    std::free(picks);
}

// The compound options whose menus write their fields directly; false for the others.
bool set_by_menu(const char *name) {
    int k;
    if (!std::strcmp(name, "menustyle")) {
        static const char *const styles[] = {"traditional", "combination", "partial", "full"};
        if ((k = pick_one("メニュースタイルを選択してください：", styles, "tcpf", 4)) >= 0) {
            // The index itself is the stored value, so the order of styles must match menutype,
            // from which get_compopt_value reads the name back.
            flags.menu_style = static_cast<int8_t>(k);
        }
    } else if (!std::strcmp(name, "pickup_burden")) {
        // The menu shows the same burdentype table that get_compopt_value reads, so the picked
        // index can be stored as it is.
        if ((k = pick_one("警告を出す荷重レベルを選択してください：", burdentype, "ubsntl", 6)) >=
            0) {
            flags.pickup_burden = k;
        }
    } else if (!std::strcmp(name, "disclose")) {
        set_disclose();
    } else if (!std::strcmp(name, "runmode")) {
        if ((k = pick_one("走行/トラベルの表示モードを選択してください：", runmodes, "trwc", 4)) >=
            0) {
            iflags.runmode = k;
        }
    } else if (!std::strcmp(name, "msg_window")) {
        static const char *const kinds[] = {
            "一行ずつ表示(single)", "single×２の後にfull(combination)",
            "古いものから一画面表示(full)", "最近のものから一画面表示(reversed)"};
        if ((k = pick_one("メッセージ履歴の表示方法を選択してください：", kinds, "scfr", 4)) >= 0) {
            // The accelerator string doubles as the table of stored values: the second line gives
            // k = 1 and stores 'c'.
            iflags.msg_window = "scfr"[k];
        }
    } else if (!std::strcmp(name, "align_message") || !std::strcmp(name, "align_status")) {
        static const char *const sides[] = {"上側", "下側", "左側", "右側"};
        // Position codes for the lines of sides, in the same order: up is 3, down 4, left 1, right
        // 2. side_name turns them back into text and must agree with this table.
        static const int values[] = {3, 4, 1, 2};
        char prompt[128];
        std::snprintf(prompt, sizeof prompt,
                      "%sウィンドウのマップに対する表示位置を選択してください：",
                      name[6] == 'm' ? "メッセージ" : "状態");
        if ((k = pick_one(prompt, sides, "tblr", 4)) >= 0) {
            (name[6] == 'm' ? iflags.align_message : iflags.align_status) = values[k];
        }
    } else if (!std::strcmp(name, "number_pad")) {
        static const char *const modes[] = {"0 (無効)", "1 (有効)", "2 (有効，DOS互換)"};
        if ((k = pick_one("number_padモードを選択してください：", modes, "abc", 3)) >= 0) {
            // One choice sets two fields: k = 0 clears both, k = 1 sets number_pad only, k = 2
            // sets both. The window system is told just on or off, after the fields are stored.
            iflags.number_pad = k != 0;
            iflags.number_pad_dos = k == 2;
            win_number_pad(iflags.number_pad ? 1 : 0);
        }
    } else if (!std::strcmp(name, "menu_headings")) {
        static const char *const looks[] = {"太字", "反転", "下線"};
        static const int attrs[] = {ATR_BOLD, ATR_INVERSE, ATR_ULINE};
        if ((k = pick_one("メニューヘッダの強調方法を選択してください：", looks, "biu", 3)) >= 0) {
            iflags.menu_headings = attrs[k];
        }
    } else {
        return false;
    }
    return true;
}

// A picked compound option; false when its typed answer was escaped.
bool set_compound(const char *name) {
    // Menu options come first; a name that falls through is set by building option text for
    // parseoptions, as if it had been written in the configuration.
    if (set_by_menu(name)) {
        return true;
    }
    char buf[BUFSZ_OPT];
    if (!std::strcmp(name, "pickup_types")) {
        // This option goes to the parser as a bare name with no value. The text is copied because
        // the parser takes a writable buffer, not a string literal.
        std::snprintf(buf, sizeof buf, "%s", "pickup_types");
        parseoptions(buf, false, false);
        return true;
    }
    char prompt[128];
    std::snprintf(prompt, sizeof prompt, "%sに何を設定しますか？", name);
    char answer[BUFSZ_OPT] = "";
    win_getlin(prompt, answer);
    // An escape in the first position means the prompt was abandoned. Returning false keeps the
    // old value and makes doset skip the preference update.
    if (answer[0] == '\033') {
        return false;
    }
    // For example, typing 30 for msghistory hands the parser "msghistory:30".
    std::snprintf(buf, sizeof buf, "%s:%s", name, answer);
    parseoptions(buf, false, false);
    return true;
}

// Indexed by the same prefix numbers as fqn_prefix, so entry i names the directory held in
// fqn_prefix[i].
const char *const prefix_names[PREFIX_COUNT] = {"kelmdir",  "leveldir",  "savedir",
                                                "bonesdir", "datadir",   "scoredir",
                                                "lockdir",  "configdir", "troubledir"};

// Indexed by iflags.map_mode, 0 to 10; get_compopt_value checks that range before it looks here.
const char *const map_modes[] = {"tiles",      "ascii4x6",   "ascii6x8",     "ascii8x8",
                                 "ascii16x8",  "ascii7x12",  "ascii8x12",    "ascii16x12",
                                 "ascii12x16", "ascii10x18", "fit_to_screen"};

// Inverse of the values table used for the two alignment options. Any other code, 0 included,
// reads as the default.
const char *side_name(int v) {
    switch (v) {
    case 3:
        return "上側";
    case 1:
        return "左側";
    case 4:
        return "下側";
    case 2:
        return "右側";
    default:
        return "デフォルト";
    }
}

// Zero counts as "not set" for these options and is shown as the default, not as a number. buf
// must hold LINE_SIZE bytes.
void number_or_default(char *buf, int v) {
    if (v) {
        std::snprintf(buf, LINE_SIZE, "%d", v);
    } else {
        std::snprintf(buf, LINE_SIZE, "%s", "デフォルト");
    }
}

// The position in which is the index into iflags.fonts and iflags.font_sizes, so the order must
// not change. It returns -1 for an unknown window, and callers test for that before indexing.
int font_index(const char *name) {
    static const char *const which[] = {"map", "message", "status", "menu", "text"};
    for (int i = 0; i < 5; i++) {
        if (!std::strcmp(name, which[i])) {
            return i;
        }
    }
    return -1;
}

} // namespace

// Writes the current value of a compound option, as text for the menu, into buf, which must have
// room for LINE_SIZE bytes. Values used as table indexes are range-checked first, so an unset or
// odd value gives a fallback text instead of a read outside the table.
void get_compopt_value(const char *optname, char *buf) {
    buf[0] = '\0';
    const size_t n = LINE_SIZE;
    auto is = [optname](const char *s) { return !std::strcmp(optname, s); };
    if (is("align_message") || is("align_status")) {
        std::snprintf(buf, n, "%s",
                      side_name(optname[6] == 'm' ? iflags.align_message : iflags.align_status));
    } else if (is("align")) {
        int a = flags.init_align;
        std::snprintf(buf, n, "%s",
                      a >= 0 && a < NUM_ALIGNS ? aligns[a].adj
                      : a == -2                ? "ランダム"
                                               : "(なし)");
    } else if (is("boulder")) {
        // A zero boulder symbol means no override, so the default symbol of the rock class is
        // shown.
        std::snprintf(buf, n, "%c", iflags.boulder ? iflags.boulder : def_oc_syms[ROCK_CLASS]);
    } else if (is("catname") || is("dogname") || is("ghoulname") || is("horsename") ||
               is("wolfname")) {
        const char *pet = is("catname")     ? catname
                          : is("dogname")   ? dogname
                          : is("ghoulname") ? ghoulname
                          : is("horsename") ? horsename
                                            : wolfname;
        std::snprintf(buf, n, "%s", pet[0] ? pet : "(なし)");
    } else if (is("disclose")) {
        size_t o = 0;
        // Each category becomes its setting followed by its letter, separated by blanks, as in "yi
        // na +v -g -c". The bound leaves space for a blank, two characters and the closing null.
        for (int i = 0; i < 5 && o + 3 < n; i++) {
            if (i) {
                buf[o++] = ' ';
            }
            buf[o++] = flags.disclose[i];
            buf[o++] = "iavgc"[i];
        }
        buf[o] = '\0';
    } else if (is("dungeon") || is("effects") || is("traps") || is("monsters") || is("objects") ||
               is("soundcard") || is("video") ||
               (!std::strncmp(optname, "menu_", 5) && !is("menu_headings"))) {
        std::snprintf(buf, n, "%s", "(設定済み)");
    } else if (!std::strncmp(optname, "font_size_", 10) && font_index(optname + 10) >= 0) {
        number_or_default(buf, iflags.font_sizes[font_index(optname + 10)]);
    } else if (!std::strncmp(optname, "font_", 5) && font_index(optname + 5) >= 0) {
        const char *f = iflags.fonts[font_index(optname + 5)];
        std::snprintf(buf, n, "%s", f ? f : "デフォルト");
    } else if (is("tile_file")) {
        std::snprintf(buf, n, "%s", iflags.tile_file ? iflags.tile_file : "デフォルト");
    } else if (is("vary_msgcount") || is("scroll_amount") || is("scroll_margin") ||
               is("tile_width") || is("tile_height")) {
        number_or_default(buf, is("vary_msgcount")   ? iflags.vary_msgcount
                               : is("scroll_amount") ? iflags.scroll_amount
                               : is("scroll_margin") ? iflags.scroll_margin
                               : is("tile_width")    ? iflags.tile_width
                                                     : iflags.tile_height);
    } else if (is("fruit")) {
        std::snprintf(buf, n, "%s", pl_fruit);
    } else if (is("gender") || is("race") || is("role")) {
        int v = is("gender") ? flags.init_gender : is("race") ? flags.init_race : flags.init_role;
        const char *text = v == -2 ? "ランダム" : "(なし)";
        // Starts from the random or none text and replaces it only when the index lies inside the
        // table for that option.
        if (v >= 0) {
            text = is("gender") ? (v < NUM_GENDERS ? genders[v].jname : text)
                   : is("race") ? (v < NUM_RACES ? races[v].jnoun : text)
                                : (v < NUM_ROLES ? roles[v].jname.m : text);
        }
        std::snprintf(buf, n, "%s", text);
    } else if (is("map_mode")) {
        int m = iflags.map_mode;
        std::snprintf(buf, n, "%s", m >= 0 && m <= 10 ? map_modes[m] : "デフォルト");
    } else if (is("menustyle")) {
        int s = flags.menu_style;
        std::snprintf(buf, n, "%s", s >= 0 && s <= 3 ? menutype[s] : "");
    } else if (is("menu_headings")) {
        int a = iflags.menu_headings;
        std::snprintf(buf, n, "%s",
                      a == ATR_BOLD      ? "太字"
                      : a == ATR_INVERSE ? "反転"
                      : a == ATR_ULINE   ? "下線"
                                         : "不明");
    } else if (is("msghistory")) {
        std::snprintf(buf, n, "%u", iflags.msghistory);
    } else if (is("msg_window")) {
        char m = iflags.msg_window;
        std::snprintf(buf, n, "%s",
                      m == 's'   ? "single"
                      : m == 'c' ? "combination"
                      : m == 'f' ? "full"
                                 : "reversed");
    } else if (is("name")) {
        std::snprintf(buf, n, "%s", plname);
    } else if (is("number_pad")) {
        std::snprintf(buf, n, "%s",
                      !iflags.number_pad      ? "0=無効"
                      : iflags.number_pad_dos ? "2=有効，DOS互換"
                                              : "1=有効");
    } else if (is("packorder")) {
        // Inventory order is held as class numbers, which oc_to_str turns into their symbols.
        // pickup_types below works the same way, except that an empty list means every class.
        oc_to_str(flags.inv_order, buf);
    } else if (is("pettype")) {
        std::snprintf(buf, n, "%s",
                      preferred_pet == 'c'   ? "猫"
                      : preferred_pet == 'd' ? "犬"
                      : preferred_pet == 'n' ? "なし"
                                             : "ランダム");
    } else if (is("pickup_burden")) {
        int b = flags.pickup_burden;
        std::snprintf(buf, n, "%s", b >= 0 && b < 6 ? burdentype[b] : "");
    } else if (is("pickup_types")) {
        if (flags.pickup_types[0]) {
            oc_to_str(flags.pickup_types, buf);
        } else {
            std::snprintf(buf, n, "%s", "all");
        }
    } else if (is("runmode")) {
        int r = iflags.runmode;
        std::snprintf(buf, n, "%s", r >= 0 && r < 4 ? runmodes[r] : "");
    } else if (is("scores")) {
        std::snprintf(buf, n, "%d top/%d around%s", flags.scores_top, flags.scores_around,
                      flags.scores_own ? "/own" : "");
    } else if (is("player_selection")) {
        std::snprintf(buf, n, "%s入力", iflags.player_selection ? "プロンプト" : "ダイアログ");
    } else if (is("suppress_alert")) {
        uint32_t v = flags.suppress_alert;
        if (!v) {
            std::snprintf(buf, n, "%s", "(なし)");
        } else {
            // The version is packed one part per byte from the top, and the lowest byte is not
            // shown: 0x01020300 prints as 1.2.3.
            std::snprintf(buf, n, "%lu.%lu.%lu", static_cast<unsigned long>(v >> 24),
                          static_cast<unsigned long>((v >> 16) & 0xFF),
                          static_cast<unsigned long>((v >> 8) & 0xFF));
        }
    } else if (is("tileset")) {
        std::snprintf(buf, n, "%s", tileset[0] ? tileset : "(なし)");
    } else if (is("videoshades")) {
        std::snprintf(buf, n, "%s-%s-%s", shade[0], shade[1], shade[2]);
    } else if (is("videocolors")) {
        // Colours 7 and 8 are left out, so the twelve numbers are entries 1 to 6 and then 9 to 14.
        std::snprintf(buf, n, "%d-%d-%d-%d-%d-%d-%d-%d-%d-%d-%d-%d", ttycolors[1], ttycolors[2],
                      ttycolors[3], ttycolors[4], ttycolors[5], ttycolors[6], ttycolors[9],
                      ttycolors[10], ttycolors[11], ttycolors[12], ttycolors[13], ttycolors[14]);
    } else if (is("windowtype")) {
        std::snprintf(buf, n, "%s", windowprocs.name ? windowprocs.name : "");
    } else if (is("windowcolors")) {
        auto c = [](int i) { return iflags.window_colors[i] ? iflags.window_colors[i] : "def"; };
        std::snprintf(buf, n, "%s/%s %s/%s %s/%s %s/%s", c(0), c(1), c(2), c(3), c(4), c(5), c(6),
                      c(7));
    } else {
        // Names not handled above are tried as directory prefixes. One with no match, or whose
        // prefix is null, leaves buf empty.
        for (int i = 0; i < PREFIX_COUNT; i++) {
            if (is(prefix_names[i])) {
                std::snprintf(buf, n, "%s", fqn_prefix[i] ? fqn_prefix[i] : "");
            }
        }
    }
    // Every branch that produced no text ends up here, so the menu never shows an empty value.
    if (!buf[0]) {
        std::snprintf(buf, n, "%s", "不明");
    }
}

// Adds one compound option with its value. An indexoffset of 0 asks for a line that is shown but
// cannot be picked; otherwise it is the number of identifiers reserved for the booleans.
void doset_add_menu(winid window, const char *optname, int indexoffset) {
    char value[LINE_SIZE];
    int row = -1;
    for (int i = 0; compopt[i].name; i++) {
        if (!std::strcmp(optname, compopt[i].name)) {
            row = i;
            break;
        }
    }
    // The name has to be in compopt for its value to be looked up. doset also passes directory
    // prefix names, and one that is not in the table is shown as "unknown".
    if (row >= 0) {
        get_compopt_value(optname, value);
    } else {
        std::snprintf(value, sizeof value, "%s", "unknown");
    }
    // With an offset of 100, row 4 gets identifier 105; doset subtracts the offset and 1 to get
    // back to row 4.
    const int ident = (indexoffset && row >= 0) ? indexoffset + row + 1 : 0;
    char line[2 * LINE_SIZE];
    if (iflags.menu_tab_sep) {
        std::snprintf(line, sizeof line, fmtstr_doset_add_menu_tab, optname, value);
    } else {
        std::snprintf(line, sizeof line, fmtstr_doset_add_menu, ident ? "" : "    ", optname,
                      value);
    }
    add_line(window, ident, line);
}

// Builds one menu from both option tables, then applies the picks one after another. Each section
// is filled in two passes, first the options that are only shown, then those that can be changed
// in play.
int doset() {
    winid w = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(w);
    add_heading(w, "真偽オプション (選択で反転)：");
    char line[LINE_SIZE];
    for (int pass = 0; pass < 2; pass++) {
        const int wanted = pass == 0 ? opt_shown_in_game : opt_set_in_game;
        for (int i = 0; boolopt[i].name; i++) {
            const bool_option &o = boolopt[i];
            if (o.optflags != wanted || !boolean_listed(o)) {
                continue;
            }
            const char *value = *o.addr ? "true" : "false";
            if (iflags.menu_tab_sep) {
                std::snprintf(line, sizeof line, "%s\t[%s]", o.name, value);
            } else {
                std::snprintf(line, sizeof line, "%s%-13s [%s]", pass == 0 ? "    " : "", o.name,
                              value);
            }
            add_line(w, pass == 0 ? 0 : bool_ident(i), line);
        }
    }
    add_line(w, 0, "");
    add_heading(w, "文字列オプション (選択で新規入力)：");
    // Finds the longest name among the compound options that can appear, so that the values line
    // up in a column. The >= test relies on opt_set_in_game ranking above opt_shown_in_game.
    int width = 0;
    for (int i = 0; compopt[i].name; i++) {
        if (compopt[i].optflags >= opt_shown_in_game) {
            int len = static_cast<int>(std::strlen(compopt[i].name));
            width = len > width ? len : width;
        }
    }
    // The cap keeps one long name from pushing every value far to the right; a longer name is
    // still printed whole.
    width = width > 30 ? 30 : width;
    if (!iflags.menu_tab_sep) {
        // The doubled percent signs survive this call, so a width of 16 gives "%s%-16s [%s]". This
        // must happen before the first doset_add_menu call below.
        std::snprintf(fmtstr_doset_add_menu, sizeof fmtstr_doset_add_menu, "%%s%%-%ds [%%s]",
                      width);
    }
    for (const char *shown : {"name", "role", "race", "gender"}) {
        doset_add_menu(w, shown, 0);
    }
    for (int pass = 0; pass < 2; pass++) {
        const int wanted = pass == 0 ? opt_shown_in_game : opt_set_in_game;
        for (int i = 0; compopt[i].name; i++) {
            if (compopt[i].optflags != wanted || compound_shown_apart(compopt[i].name) ||
                port_lacks(compopt[i].name)) {
                continue;
            }
            doset_add_menu(w, compopt[i].name, pass == 0 ? 0 : NUM_BOOLOPT);
        }
    }
    add_line(w, 0, "");
    add_heading(w, "Variable playground locations:");
    for (int i = 0; i < PREFIX_COUNT; i++) {
        doset_add_menu(w, prefix_names[i], 0);
    }
    win_end_menu(w, "どのオプションを設定しますか？");
    // Cleared before the picks are applied, so that however many of them ask for a redraw, the
    // screen is drawn once at the end.
    need_redraw = 0;
    menu_pick *picks = nullptr;
    int got = win_select_menu(w, PICK_ANY, &picks);
    for (int p = 0; p < got; p++) {
        int ident = picks[p].item.a_int;
        // Identifiers up to NUM_BOOLOPT are boolean rows, larger ones compound rows. Lines with
        // identifier 0 cannot be picked, so ident - 1 is never negative here.
        if (ident <= NUM_BOOLOPT) {
            const bool_option &o = boolopt[ident - 1];
            char buf[BUFSZ_OPT];
            // Flipping goes through the parser like any other setting: an option now on is passed
            // as "!name", one now off as "name".
            std::snprintf(buf, sizeof buf, "%s%s", *o.addr ? "!" : "", o.name);
            parseoptions(buf, false, false);
            if (is_wc_option(o.name) && wc_supported(o.name)) {
                win_preference_update(o.name);
            }
        } else {
            const char *name = compopt[ident - NUM_BOOLOPT - 1].name;
            // The order matters: set_compound runs first and stores the new value, then the window
            // system is told to take it up. An escaped prompt stops the chain.
            if (set_compound(name) && is_wc_option(name) && wc_supported(name)) {
                win_preference_update(name);
            }
        }
    }
    std::free(picks);
    win_destroy_qzwindow(w);
    if (need_redraw) {
        (void)doredraw();
    }
    return 0;
}

void option_help() {
    winid w = win_create_qzwindow(WINDOW_TEXT);
    char line[LINE_SIZE];
    char line2[LINE_SIZE + 64];
    std::snprintf(line2, sizeof line2, "オプションは%sの中でOPTIONS=<options>と設定します",
                  configfile);
    for (const char *text :
         {"", "                 Morvaneオプションヘルプ：", "", static_cast<const char *>(line2),
          "(<options>はカンマで区切って連続して指定することができます)",
          "もしくはゲームプレイ中に\"O\"ボタンを押すことで設定可能です．", "",
          "真偽値オプション (否定の値を指定する場合，'!'もしくは\"no\"を先頭に"
          "付加します):"}) {
        win_putstr(w, 0, text);
    }
    // The boolean names, joined by ", " into lines of at most 78 characters.
    char names[LINE_SIZE] = "";
    // True while the line being built holds no name yet, so that no separator is put before its
    // first one.
    bool first = true;
    for (int i = 0; boolopt[i].name; i++) {
        const bool_option &o = boolopt[i];
        if (!o.addr || (!flags.debug_mode && (!std::strcmp(o.name, "sanity_check") ||
                                              !std::strcmp(o.name, "menu_tab_sep")))) {
            continue;
        }
        // The 2 counts the ", " that would join the name. When the result is too long, the line is
        // closed with a comma and written, and the name starts a new line.
        if (!first && std::strlen(names) + 2 + std::strlen(o.name) > 78) {
            std::strncat(names, ",", sizeof names - std::strlen(names) - 1);
            win_putstr(w, 0, names);
            names[0] = '\0';
            first = true;
        }
        if (!first) {
            std::strncat(names, ", ", sizeof names - std::strlen(names) - 1);
        }
        std::strncat(names, o.name, sizeof names - std::strlen(names) - 1);
        first = false;
    }
    std::strncat(names, ".", sizeof names - std::strlen(names) - 1);
    win_putstr(w, 0, names);
    win_putstr(w, 0, "");
    win_putstr(w, 0, "文字列オプション:");
    for (int i = 0; compopt[i].name; i++) {
        char quoted[64];
        std::snprintf(quoted, sizeof quoted, "`%s'", compopt[i].name);
        // Both tables end with an entry whose name is null, so looking at row i + 1 is valid and
        // tells the last option, which gets a full stop in place of the comma.
        std::snprintf(line, sizeof line, "%-20s - %s%c", quoted, compopt[i].descr,
                      compopt[i + 1].name ? ',' : '.');
        win_putstr(w, 0, line);
    }
    win_putstr(w, 0, "");
    win_putstr(w, 0, "幾つかのオプションはゲーム開始前のみにしか設定できないものがあります．");
    win_putstr(w, 0, "それらは'O'コマンドのメニューでは選択することができません．");
    win_display_qzwindow(w, true);
    win_destroy_qzwindow(w);
}

int dotogglepickup() {
    flags.autopickup = !flags.autopickup;
    if (!flags.autopickup) {
        pline("自動拾い：%s．", "オフ");
        return 0;
    }
    char classes[64];
    // An empty class list means no restriction, so the message says all items instead of listing
    // symbols.
    if (flags.pickup_types[0]) {
        oc_to_str(flags.pickup_types, classes);
    } else {
        std::snprintf(classes, sizeof classes, "%s", "全ての");
    }
    char on[128];
    std::snprintf(on, sizeof on, "%sアイテムについてオン", classes);
    pline("自動拾い：%s．", on);
    return 0;
}

// Lets the player pick classes from class_list, a string of class symbols. Category 0 is monsters,
// 1 is objects. On entry selected holds the current choice, used for preselection when several is
// true; on return it holds the picked symbols. It must have room for every symbol that can be
// picked plus the closing null.
int choose_classes_menu(const char *prompt, int category, bool several, const char *class_list,
                        char *selected) {
    winid w = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(w);
    char next_accel = 'a';
    int listed = 0;
    for (const char *p = class_list; *p; p++) {
        char sym = *p;
        menu_ident any{};
        // The symbol itself is the identifier. Going through unsigned char keeps it positive even
        // where char is signed, and it is cast back when the picks are copied.
        any.a_int = static_cast<unsigned char>(sym);
        const bool pre = several && std::strchr(selected, sym) != nullptr;
        char text[LINE_SIZE];
        if (category == 0) {
            int c = def_char_to_monclass(sym);
            std::snprintf(text, sizeof text, "%s", c > 0 && c < MAXMCLASSES ? monexplain[c] : "");
            // A monster class is picked by typing its own symbol. Object classes get letters in
            // turn instead, with the symbol as the group accelerator.
            win_add_menu(w, NO_GLYPH, &any, sym, 0, ATR_NONE, text, pre);
        } else if (category == 1) {
            // There are 26 small and 26 capital letters, so the 52nd line gets 'Z' and later
            // classes are left out.
            if (listed >= 52) {
                continue; // no letter left
            }
            int c = def_char_to_objclass(sym);
            std::snprintf(text, sizeof text, "%c  %s", sym,
                          c > 0 && c < MAXOCLASSES ? objexplain[c] : "");
            win_add_menu(w, NO_GLYPH, &any, next_accel, sym, ATR_NONE, text, pre);
            next_accel = next_accel == 'z' ? 'A' : static_cast<char>(next_accel + 1);
            listed++;
        } else {
            impossible("choose_classes_menu: invalid category %d", category);
        }
    }
    win_end_menu(w, prompt);
    menu_pick *picks = nullptr;
    int got = win_select_menu(w, several ? PICK_ANY : PICK_ONE, &picks);
    win_destroy_qzwindow(w);
    // The return value separates three cases: a positive count replaces the old choice, 0 clears
    // it, and a negative result leaves selected as it was on entry.
    if (got > 0) {
        for (int i = 0; i < got; i++) {
            selected[i] = static_cast<char>(picks[i].item.a_int);
        }
        selected[got] = '\0';
    } else if (got == 0) {
        selected[0] = '\0';
    }
    std::free(picks);
    return got;
}
