// Help: the keyed help database, the one-line key help, the help menu and the history.
#include "display/pager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "monsters/monst.h"
#include "persist/dlb.h"
#include "platform/windows.h"

namespace {

constexpr int BUFSZ = 256;
constexpr int KEYHELP_LINE = 250;   // the longest line of the key help that is read whole
constexpr int NO_GLYPH = MAX_GLYPH; // a menu line without a picture

const char DATAFILE[] = "data";
const char CMDHELPFILE[] = "jcmdhelp";
const char HISTORY[] = "jhistory";

const char cannot_open[] = "データファイルを開けない！";
const char nothing_known[] = "それに関する情報をまったく持っていない．";
const char wrong_format[] = "'data' file in wrong format";

// Copies at most size - 1 bytes of src, never leaving half a two-byte character behind.
void copy_bounded(char *dst, const char *src, size_t size) {
    size_t n = strnlen(src, size - 1);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
    jcut(dst);
}

// Removes prefix from the front of s when s begins with it.
bool strip_prefix(char *s, const char *prefix) {
    size_t n = std::strlen(prefix);
    if (std::strncmp(s, prefix, n) != 0) {
        return false;
    }
    std::memmove(s, s + n, std::strlen(s + n) + 1);
    return true;
}

bool digit_line(const char *line) {
    return *line >= '0' && *line <= '9';
}

} // namespace

// ---- the help database ----------------------------------------------------------------------

void checkfile(const char *text, const species *ptr, bool typed, bool no_question) {
    dlb_handle *fp = dlb_fopen(DATAFILE, "r");
    if (!fp) {
        pline("%s", cannot_open);
        return;
    }

    char key[BUFSZ];
    copy_bounded(key, ptr && !typed ? ptr->mname : (text ? text : ""), sizeof key);
    lcase(key);

    strip_prefix(key, "interior of ");
    for (const char *article : {"a ", "an ", "the "}) {
        if (strip_prefix(key, article)) {
            break;
        }
    }
    for (const char *attitude : {"tame ", "peaceful "}) {
        if (strip_prefix(key, attitude)) {
            break;
        }
    }
    strip_prefix(key, "invisible ");
    if (std::strncmp(key, "statue of ", 10) == 0) {
        key[6] = '\0';
    } else if (std::strncmp(key, "figurine of ", 12) == 0) {
        key[8] = '\0';
    }

    if (!*key) {
        if (typed) {
            pline("%s", nothing_known);
        }
        dlb_fclose(fp);
        return;
    }

    char alt[BUFSZ] = "";
    bool have_alt = false;
    if (char *named = strstri(key, " named ")) {
        copy_bounded(alt, named + 7, sizeof alt);
        have_alt = true;
        if (named != key) {
            *named = '\0';
        }
    } else {
        char *cut = strstri(key, " called ");
        if (!cut) {
            cut = std::strstr(key, ", ");
        }
        if (cut && cut != key) {
            *cut = '\0';
        }
        copy_bounded(alt, makesingular(key), sizeof alt);
        have_alt = true;
    }

    char buf[BUFSZ];
    long txt_offset = 0;
    if (!dlb_fgets(buf, BUFSZ, fp) || !dlb_fgets(buf, BUFSZ, fp)) {
        impossible("can't read 'data' file");
        dlb_fclose(fp);
        return;
    }
    if (std::sscanf(buf, "%8lx\n", &txt_offset) < 1 || txt_offset <= 0) {
        impossible("%s", wrong_format);
        dlb_fclose(fp);
        return;
    }

    bool found = false;
    bool skip = false;
    for (;;) {
        if (!dlb_fgets(buf, BUFSZ, fp) || *buf == '.') {
            break;
        }
        if (digit_line(buf)) {
            skip = false;
            continue;
        }
        if (skip) {
            continue;
        }
        char *nl = std::strchr(buf, '\n');
        if (!nl) {
            impossible("%s", wrong_format);
            dlb_fclose(fp);
            return;
        }
        *nl = '\0';
        const char *pattern = *buf == '~' ? buf + 1 : buf;
        if (pmatch(pattern, key) || (have_alt && pmatch(pattern, alt))) {
            if (*buf == '~') {
                skip = true;
            } else {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        if (typed) {
            pline("%s", nothing_known);
        }
        dlb_fclose(fp);
        return;
    }

    long entry_offset = 0;
    int entry_count = 0;
    do {
        if (!dlb_fgets(buf, BUFSZ, fp)) {
            impossible("%s", wrong_format);
            dlb_fclose(fp);
            return;
        }
    } while (!digit_line(buf));
    if (std::sscanf(buf, "%ld,%d\n", &entry_offset, &entry_count) < 2) {
        impossible("%s", wrong_format);
        dlb_fclose(fp);
        return;
    }

    if (!typed && !no_question && yn_function("詳細を見る？", ynchars, 'n') != 'y') {
        dlb_fclose(fp);
        return;
    }

    // An offset that would carry the position past the largest file is as bad as a failed seek.
    if (entry_offset < 0 || entry_offset > LONG_MAX - txt_offset ||
        dlb_fseek(fp, txt_offset + entry_offset, SEEK_SET) < 0) {
        pline("'data'ファイルのシークエラー！");
        dlb_fclose(fp);
        return;
    }

    winid datawin = win_create_qzwindow(NHW_MENU);
    for (int i = 0; i < entry_count; i++) {
        if (!dlb_fgets(buf, BUFSZ, fp)) {
            impossible("%s", wrong_format);
            win_destroy_qzwindow(datawin);
            dlb_fclose(fp);
            return;
        }
        if (char *nl = std::strchr(buf, '\n')) {
            *nl = '\0';
        }
        // The first byte of a text line is the tab that marks it; it is not shown.
        char line[BUFSZ];
        copy_bounded(line, *buf ? buf + 1 : buf, sizeof line);
        if (std::strchr(line, '\t')) {
            tabexpand(line);
        }
        win_putstr(datawin, 0, line);
    }
    win_display_qzwindow(datawin, 0);
    win_destroy_qzwindow(datawin);
    dlb_fclose(fp);
}

// ---- the key help ---------------------------------------------------------------------------

const char *dowhatdoes_core(char key, char *buf) {
    dlb_handle *fp = dlb_fopen(CMDHELPFILE, "r");
    if (!fp) {
        pline("%s", cannot_open);
        return nullptr;
    }
    const unsigned char k = static_cast<unsigned char>(key);
    const char ctrl = k <= 27 ? static_cast<char>(k + 64) : 0;
    const char meta = (k & 0x80) ? static_cast<char>(k & 0x7f) : 0;

    char line[BUFSZ];
    while (dlb_fgets(line, KEYHELP_LINE, fp)) {
        bool match = (ctrl && line[0] == '^' && line[1] == ctrl) ||
                     (meta && line[0] == 'M' && line[1] == '-' && line[2] == meta) ||
                     line[0] == key;
        if (!match) {
            continue;
        }
        line[std::strcspn(line, "\n")] = '\0';
        line[std::strcspn(line, "\r")] = '\0';
        char result[KEYHELP_LINE + 16]; // the key part padded to eight columns
        if (ctrl && line[0] == '^' && line[1] == ctrl && line[2] == '\t') {
            std::snprintf(result, sizeof result, "^%c      %s", ctrl, line + 3);
        } else if (meta && line[0] == 'M' && line[1] == '-' && line[2] == meta && line[3] == '\t') {
            std::snprintf(result, sizeof result, "M-%c     %s", meta, line + 4);
        } else if (line[0] && line[1] == '\t') {
            std::snprintf(result, sizeof result, "%c       %s", line[0], line + 2);
        } else {
            copy_bounded(result, line, sizeof result);
        }
        dlb_fclose(fp);
        copy_bounded(buf, result, BUFSZ);
        return buf;
    }
    dlb_fclose(fp);
    return nullptr;
}

int dowhatdoes() {
    char key = yn_function("どういうコマンド？", nullptr, '\0');
    char buf[BUFSZ];
    const char *text = dowhatdoes_core(key, buf);
    if (text) {
        pline("%s", text);
    } else {
        pline("そんなコマンドは知らない．");
    }
    return 0;
}

// ---- the help menu --------------------------------------------------------------------------

const char *help_menu_items[] = {
    "ゲームおよびコマンドの解説．(長文)",
    "コマンド一覧．",
    "Morvaneの簡単な歴史．",
    "画面に表示される文字の説明．",
    "このキーが何を意味するかの説明．",
    "ゲームのオプション一覧．",
    "ゲームのオプション一覧．(長文)",
    "拡張コマンド一覧．",
    "Zethrunのライセンス．",
    "Morvaneガイドブック",
    "%sに特有のヘルプおよびコマンド．",
    "ウィザードモードのコマンド一覧．",
    "",
    nullptr,
};

namespace {

constexpr int WIZHELP_LINE = 11; // the row index of the debug-mode line

void help_action(int choice) {
    switch (choice) {
    case 1:
        win_display_file("jhelp", 1);
        break;
    case 2:
        win_display_file("jhh", 1);
        break;
    case 3:
        dohistory();
        break;
    case 4:
        dowhatis();
        break;
    case 5:
        dowhatdoes();
        break;
    case 6:
        option_help();
        break;
    case 7:
        win_display_file("jopthelp", 1);
        break;
    case 8:
        doextlist();
        break;
    case 9:
        win_display_file("license", 1);
        break;
    case 10:
        win_display_file("jguidebo.txt", 1);
        break;
    case 11:
        port_help();
        break;
    case 12:
        win_display_file("jwizhelp", 1);
        break;
    default:
        break;
    }
}

} // namespace

int dohistory() {
    win_display_file(HISTORY, 1);
    return 0;
}

int dohelp() {
    winid tmpwin = win_create_qzwindow(NHW_MENU);
    win_start_menu(tmpwin);
    if (!flags.debug_mode) {
        help_menu_items[WIZHELP_LINE] = "";
        help_menu_items[WIZHELP_LINE + 1] = nullptr;
    }
    for (int i = 0; help_menu_items[i]; i++) {
        menu_ident any{};
        char text[BUFSZ];
        if (help_menu_items[i][0] == '%') {
            std::snprintf(text, sizeof text, help_menu_items[i], "PC");
            any.a_int = 11;
        } else {
            copy_bounded(text, help_menu_items[i], sizeof text);
            any.a_int = *text ? i + 1 : 0;
        }
        win_add_menu(tmpwin, NO_GLYPH, &any, 0, 0, ATR_NONE, text, false);
    }
    win_end_menu(tmpwin, "選んでください：");
    menu_pick *selected = nullptr;
    int n = win_select_menu(tmpwin, PICK_ONE, &selected);
    win_destroy_qzwindow(tmpwin);
    if (n > 0 && selected) {
        int choice = selected[0].item.a_int;
        std::free(selected);
        help_action(choice);
    }
    return 0;
}
