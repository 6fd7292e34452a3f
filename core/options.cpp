// Option tables, option text parsing, fruit names, menu colour rules, menu key remapping and the
// configuration file.
//
// Configuration file keywords (one "KEYWORD=value" or "KEYWORD:value" a line, '#' starts a
// comment, keywords case-blind and abbreviable): OPTIONS, TILESETS, the directory keywords
// KELMDIR LEVELDIR LEVELS SAVEDIR BONESDIR DATADIR SCOREDIR LOCKDIR CONFIGDIR TROUBLEDIR, NAME,
// ROLE or CHARACTER, DOGNAME CATNAME WOLFNAME GHOULNAME, BOULDER, MENUCOLOR, the symbol lists
// GRAPHICS DUNGEON TRAPS EFFECTS OBJECTS MONSTERS WARNINGS, WIZKIT, and DEBUGNAME (least 5
// characters): the player name that unlocks debug mode, at most 31 characters, "tolmen" when
// the file does not set it.
#include "core/options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/alloc.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "machine/host.h"
#include "monsters/mondata.h"
#include "persist/files.h"
#include "persist/version.h"
#include "platform/pcsys.h"
#include "platform/pctty.h"
#include "platform/video.h"
#include "platform/windows.h"

// ---- tables ----------------------------------------------------------------------------------

bool_option boolopt[NUM_BOOLOPT + 1] = {
    {"altmeta", nullptr, 1, opt_shown_in_game},
    {"ascii_map", &iflags.ascii_map, 1, opt_set_in_game},
    {"asksavedisk", nullptr, 0, opt_set_in_game},
    {"autodig", &flags.autodig, 0, opt_set_in_game},
    {"autopickup", &flags.autopickup, 1, opt_set_in_game},
    {"autoquiver", &flags.autoquiver, 0, opt_set_in_game},
    {"BIOS", &iflags.BIOS, 0, opt_file_only},
    {"checkpoint", &flags.checkpoint, 1, opt_set_in_game},
    {"checkspace", nullptr, 0, opt_file_only},
    {"cmdassist", &iflags.cmdassist, 1, opt_set_in_game},
    {"color", &iflags.color, 1, opt_set_in_game},
    {"confirm", &flags.confirm, 1, opt_set_in_game},
    {"DECgraphics", nullptr, 0, opt_file_only},
    {"eight_bit_tty", &iflags.eight_bit_tty, 0, opt_set_in_game},
    {"extmenu", &iflags.extmenu, 0, opt_set_in_game},
    {"fast_map", nullptr, 1, opt_file_only},
    {"female", &flags.female, 0, opt_shown_in_game},
    {"fixinv", &flags.fixinv, 1, opt_set_in_game},
    {"flush", nullptr, 0, opt_file_only},
    {"fullscreen", &iflags.fullscreen, 0, opt_file_only},
    {"help", &flags.help, 1, opt_set_in_game},
    {"hilite_pet", &iflags.hilite_pet, 0, opt_set_in_game},
    {"IBMgraphics", &iflags.IBMgraphics, 0, opt_set_in_game},
    {"ignintr", &flags.ignintr, 0, opt_set_in_game},
    {"invweight", &flags.invweight, 0, opt_set_in_game},
    {"keep_savefile", nullptr, 0, opt_shown_in_game},
    {"large_font", &iflags.large_font, 0, opt_file_only},
    {"legacy", &flags.legacy, 1, opt_shown_in_game},
    {"lit_corridor", &flags.lit_corridor, 0, opt_set_in_game},
    {"lootabc", &iflags.lootabc, 0, opt_set_in_game},
    {"Macgraphics", nullptr, 0, opt_file_only},
    {"mail", &flags.mail, 1, opt_set_in_game},
    {"menucolors", &iflags.menucolors, 1, opt_set_in_game},
    {"menu_on_esc", &flags.menu_on_esc, 1, opt_set_in_game},
    {"menu_tab_sep", &iflags.menu_tab_sep, 0, opt_set_in_game},
    {"mon_polycontrol", &iflags.mon_polycontrol, 0, opt_set_in_game},
    {"mouse_support", &iflags.mouse_support, 1, opt_shown_in_game},
    {"news", &iflags.news, 1, opt_shown_in_game},
    {"null", &flags.null, 1, opt_set_in_game},
    {"page_wait", nullptr, 0, opt_file_only},
    {"perm_invent", &flags.perm_invent, 0, opt_set_in_game},
    {"pickup_thrown", &flags.pickup_thrown, 1, opt_set_in_game},
    {"popup_dialog", &iflags.popup_dialog, 0, opt_set_in_game},
    {"prayconfirm", &flags.prayconfirm, 1, opt_set_in_game},
    {"preload_tiles", &iflags.preload_tiles, 1, opt_shown_in_game},
    {"pushweapon", &flags.pushweapon, 0, opt_set_in_game},
    {"radar", nullptr, 0, opt_file_only},
    {"rawio", &iflags.rawio, 0, opt_shown_in_game},
    {"rest_on_space", &flags.rest_on_space, 0, opt_set_in_game},
    {"safe_pet", &flags.safe_pet, 1, opt_set_in_game},
    {"sanity_check", &iflags.sanity_check, 0, opt_set_in_game},
    {"showexp", &flags.showexp, 0, opt_set_in_game},
    {"showrace", &iflags.showrace, 0, opt_set_in_game},
    {"showscore", nullptr, 0, opt_file_only},
    {"showdmg", &flags.showdmg, 0, opt_set_in_game},
    {"showweight", &flags.showweight, 0, opt_set_in_game},
    {"silent", &flags.silent, 1, opt_set_in_game},
    {"softkeyboard", &iflags.softkeyboard, 0, opt_file_only},
    {"sortpack", &flags.sortpack, 1, opt_set_in_game},
    {"sound", &flags.sound, 1, opt_set_in_game},
    {"sparkle", &flags.sparkle, 1, opt_set_in_game},
    {"standout", &flags.standout, 0, opt_set_in_game},
    {"splash_screen", &iflags.splash_screen, 1, opt_shown_in_game},
    {"tiled_map", &iflags.tiled_map, 0, opt_shown_in_game},
    {"time", &flags.time, 0, opt_set_in_game},
    {"timed_delay", &flags.timed_delay, 1, opt_set_in_game},
    {"tombstone", &flags.tombstone, 1, opt_set_in_game},
    {"toptenwin", &flags.toptenwin, 0, opt_set_in_game},
    {"travel", &iflags.travel, 1, opt_set_in_game},
    {"use_inverse", &iflags.use_inverse, 0, opt_set_in_game},
    {"verbose", &flags.verbose, 1, opt_set_in_game},
    {"wraptext", &iflags.wraptext, 0, opt_set_in_game},
    {nullptr, nullptr, 0, 0},
};

// Each row gives a name, a help text, a length and where the option may be set. The rows are not
// const because set_option_mod_status rewrites optflags. duplicate_opt_detection keeps one counter
// per row in iflags.opt_compdup, indexed as this table is. The null name at the end stops each
// loop over it.
compound_option compopt[NUM_COMPOPT + 1] = {
    {"align", "ゲームスタート時の属性 (lawful, neutral, or chaoticのいずれか)", 8,
     opt_shown_in_game},
    {"align_message", "メッセージウィンドウの揃え", 20, opt_shown_in_game},
    {"align_status", "状況ウィンドウの揃え", 20, opt_shown_in_game},
    {"altkeyhandler", "代替のキーハンドラ", 20, opt_shown_in_game},
    {"boulder", "巨岩を表示するシンボル文字", 1, opt_set_in_game},
    {"catname", "冒険を供にする(最初の)猫の名前 (例 catname:たま)", 63, opt_shown_in_game},
    {"disclose", "ゲーム終了時に見る情報の種類", 12, opt_set_in_game},
    {"dogname", "冒険を供にする(最初の)犬の名前 (例 dogname:ポチ)", 63, opt_shown_in_game},
    {"dungeon", "ダンジョンを描画するシンボル文字", 43, opt_file_only},
    {"effects", "特殊効果を描画するシンボル文字", 30, opt_file_only},
    {"font_map", "マップウィンドウに使用するフォント", 40, opt_shown_in_game},
    {"font_menu", "メニューに使用するフォント", 40, opt_shown_in_game},
    {"font_message", "メッセージウィンドウに使用するフォント", 40, opt_shown_in_game},
    {"font_size_map", "マップフォントのサイズ", 20, opt_shown_in_game},
    {"font_size_menu", "メニューフォントのサイズ", 20, opt_shown_in_game},
    {"font_size_message", "メッセージフォントのサイズ", 20, opt_shown_in_game},
    {"font_size_status", "状況フォントのサイズ", 20, opt_shown_in_game},
    {"font_size_text", "テキストフォントのサイズ", 20, opt_shown_in_game},
    {"font_status", "状況ウィンドウに使用するフォント", 40, opt_shown_in_game},
    {"font_text", "テキストウィンドウに使用するフォント", 40, opt_shown_in_game},
    {"fruit", "好物の果物の名前", PL_FSIZ, opt_set_in_game},
    {"gender", "ゲーム開始時の性別(male または female)", 8, opt_shown_in_game},
    {"ghoulname", "冒険を供にする(最初の)グールの名前 (例 ghoulname:カスパー)", 63,
     opt_shown_in_game},
    {"horsename", "冒険を供にする(最初の)馬の名前 (例 ghoulname:シルバー)", 63, opt_shown_in_game},
    {"map_mode", "ウィンドウ表示時のマップの表示モード", 20, opt_shown_in_game},
    {"menucolor", "メニューの色設定", 63, opt_file_only},
    {"menustyle", "オブジェクトを選択するときのユーザーインタフェース", 13, opt_set_in_game},
    {"menu_deselect_all", "全てのアイテムを非選択", 4, opt_file_only},
    {"menu_deselect_page", "現在表示されているページのアイテムを非選択", 4, opt_file_only},
    {"menu_first_page", "メニューの最初のページへ", 4, opt_file_only},
    {"menu_headings", "強調，反転または下線で種類を表示する", 9, opt_set_in_game},
    {"menu_invert_all", "全てのアイテムを反転", 4, opt_file_only},
    {"menu_invert_page", "現在表示されているページのアイテムを反転", 4, opt_file_only},
    {"menu_last_page", "メニューの最後のページへ", 4, opt_file_only},
    {"menu_next_page", "次のメニューのページへ", 4, opt_file_only},
    {"menu_previous_page", "前のメニューのページへ", 4, opt_file_only},
    {"menu_search", "メニューの検索", 4, opt_file_only},
    {"menu_select_all", "全てのアイテムを選択", 4, opt_file_only},
    {"menu_select_page", "現在表示されている全てのアイテムを選択", 4, opt_file_only},
    {"monsters", "モンスターに使用されるシンボル文字", 63, opt_file_only},
    {"msghistory", "先頭行に表示されたメッセージ履歴の保存数", 5, opt_shown_in_game},
    {"msg_window", "メッセージウィンドウのタイプを設定", 1, opt_set_in_game},
    {"name", "あなたの名前 (例 name:Merlin-W)", PL_NSIZ, opt_shown_in_game},
    {"number_pad", "ナンバーパッドを使用する", 1, opt_set_in_game},
    {"objects", "アイテムに使用されるシンボル文字", 18, opt_file_only},
    {"packorder", "所持品の種類ごとの順番", 18, opt_set_in_game},
    {"pettype", "あなたの選択した初期ペットの種類", 4, opt_shown_in_game},
    {"pickup_burden", "拾う前に確認する最大荷重レベル", 20, opt_set_in_game},
    {"pickup_types", "自動的に拾うアイテムのシンボル", 18, opt_set_in_game},
    {"player_selection", "キャラクター選択にダイアログや確認を使う", 12, opt_shown_in_game},
    {"race", "ゲーム開始時の種族 (例 Human, Elf)", PL_NSIZ, opt_shown_in_game},
    {"role", "ゲーム開始時の職業 (例 Barbarian, Valkyrie)", PL_NSIZ, opt_shown_in_game},
    {"runmode", "トラベルコマンド等での連続移動時の描画頻度", 9, opt_set_in_game},
    {"scores", "ゲーム終了時に見るスコアの種類", 32, opt_set_in_game},
    {"scroll_amount", "scroll_marginに届いたときのマップスクロール量", 20, opt_shown_in_game},
    {"scroll_margin", "マップ端からのマップスクロール開始距離", 20, opt_shown_in_game},
    {"soundcard", "使用しているサウンドカードの種類", 20, opt_file_only},
    {"suppress_alert", "バージョン間の違いに関する警告メッセージの無効化", 8, opt_set_in_game},
    {"tile_width", "タイルの幅", 20, opt_shown_in_game},
    {"tile_height", "タイルの高さ", 20, opt_shown_in_game},
    {"tile_file", "タイルファイルの名前", 70, opt_shown_in_game},
    {"tileset", "あらかじめ設定されたタイルセット名を使用する", 63, opt_set_in_game},
    {"traps", "罠を描画するシンボル文字", 23, opt_file_only},
    {"vary_msgcount", "一度に表示するメッセージの数", 20, opt_shown_in_game},
    {"video", "使用するビデオモードを設定する", 20, opt_file_only},
    {"videocolors", "内蔵スクリーンルーチン用のカラーマップを用いる", 40, opt_shown_in_game},
    {"videoshades", "表示にグレイスケールを用いる", 32, opt_shown_in_game},
    {"windowcolors", "ウィンドウを指定した前景色/背景色で表示する", 80, opt_shown_in_game},
    {"windowtype", "使用するウインドウシステム", 16, opt_shown_in_game},
    {"wolfname", "冒険を供にする(最初の)狼の名前 (例 wolfname:ビースト)", 63, opt_shown_in_game},
    {"kcode", "端末の漢字コード,", 4, opt_file_only},
    {nullptr, nullptr, 0, 0},
};

// find_wc compares these names exactly, with no abbreviation and with case. The bit is tested
// against windowprocs.wincap by wc_supported, and it is also what callers put together into the
// mask for set_wc_option_mod_status.
const wc_option wc_options[NUM_WC_OPTIONS + 1] = {
    {"ascii_map", 0x4},
    {"color", 0x1},
    {"eight_bit_tty", 0x4000000},
    {"hilite_pet", 0x2},
    {"popup_dialog", 0x1000000},
    {"player_selection", 0x40000000},
    {"preload_tiles", 0x10},
    {"tiled_map", 0x8},
    {"tile_file", 0x80},
    {"tile_width", 0x20},
    {"tile_height", 0x40},
    {"use_inverse", 0x100},
    {"align_message", 0x200},
    {"align_status", 0x400},
    {"font_map", 0x1000},
    {"font_menu", 0x8000},
    {"font_message", 0x2000},
    {"font_size_map", 0x20000},
    {"font_size_menu", 0x100000},
    {"font_size_message", 0x40000},
    {"font_size_status", 0x80000},
    {"font_size_text", 0x200000},
    {"font_status", 0x4000},
    {"font_text", 0x10000},
    {"map_mode", 0x10000000},
    {"scroll_amount", 0x2000000},
    {"scroll_margin", 0x400000},
    {"splash_screen", 0x800000},
    {"vary_msgcount", 0x800},
    {"windowcolors", 0x20000000},
    {"mouse_support", 0x80000000},
    {nullptr, 0},
};

// These bits belong to windowprocs.wincap2, a separate set: 0x1 is fullscreen here but color in
// wc_options. A mask made for one table must not be handed to the function for the other.
const wc_option wc2_options[NUM_WC2_OPTIONS + 1] = {
    {"fullscreen", 0x1},
    {"softkeyboard", 0x2},
    {"wraptext", 0x4},
    {nullptr, 0},
};

// The character is the menu command itself. parse_menu_key passes it as the target of an alias, so
// a key the player chooses is turned by map_menu_cmd into one of these. parse_menu_key_option asks
// for the whole name, since many of them share long beginnings.
const menu_cmd_info default_menu_cmd_info[NUM_MENU_CMDS] = {
    {"menu_first_page", '^'},    {"menu_last_page", '|'},   {"menu_next_page", '>'},
    {"menu_previous_page", '<'}, {"menu_select_all", '.'},  {"menu_deselect_all", '-'},
    {"menu_invert_all", '@'},    {"menu_select_page", ','}, {"menu_deselect_page", '\\'},
    {"menu_invert_page", '~'},   {"menu_search", ':'},
};

// name_or_number takes the first row whose name begins the text. No name here begins another, so
// the order of the rows does not matter. Black is 8 and not 0, because 0 is also what
// name_or_number returns when it recognises nothing.
const color_name colornames[15] = {
    {"black", 8},   {"red", 1},        {"green", 2},         {"brown", 3},      {"blue", 4},
    {"magenta", 5}, {"cyan", 6},       {"gray", 7},          {"orange", 9},     {"lightgreen", 10},
    {"yellow", 11}, {"lightblue", 12}, {"lightmagenta", 13}, {"lightcyan", 14}, {"white", 15},
};

// The numbers are the same ones parse_menu_headings stores: 1 for bold, 4 for underline, 7 for
// inverse. An unknown attribute word gives 0, the same as "none".
const color_name attrnames[6] = {
    {"none", 0}, {"bold", 1}, {"dim", 2}, {"underline", 4}, {"blink", 5}, {"inverse", 7},
};

// Coins, amulets, weapons, armour, food, scrolls, spellbooks, potions, rings, wands, tools,
// gems, rocks, balls, chains.
const char def_inv_order[18] = {12, 5, 2, 3, 7, 9, 10, 8, 4, 11, 6, 13, 14, 15, 16, 0};

// The order follows the words teleport, run, walk, crawl in parse_message_option, whose index is
// stored in iflags.runmode. Change both lists together.
const char *const runmodes[4] = {"一瞬", "走る", "歩く", "這う"};
// One text for each value 0 to 5 that the pickup_burden option can store in flags.pickup_burden.
const char *const burdentype[6] = {"通常", "よろめき", "圧迫", "限界", "荷重", "超過"};
// In the order of flags.menu_style, 0 to 3. The start-up value is 3, "full".
const char *const menutype[4] = {"traditional", "combination", "partial", "full"};

static_assert(sizeof boolopt / sizeof boolopt[0] == NUM_BOOLOPT + 1);
static_assert(sizeof compopt / sizeof compopt[0] == NUM_COMPOPT + 1);
static_assert(sizeof wc_options / sizeof wc_options[0] == NUM_WC_OPTIONS + 1);
static_assert(sizeof def_inv_order == 18);

// ---- option state ----------------------------------------------------------------------------

char pl_fruit[PL_FSIZ];
// Entries stand in the order they were added. fruitadd puts a new one at the tail and gives it the
// highest id so far plus one, so the first entry made has id 1.
fruit_entry *ffruit = nullptr;
// The fid of the player's own fruit. fruitadd changes it only when it is called with pl_fruit
// itself.
int current_fruit = 0;
// The newest rule is at the head, so a walk from here meets later settings before earlier ones.
// Each rule and its match text are heap blocks that free_menu_coloring gives back.
menu_color_rule *menu_colorings = nullptr;
// Runs parallel to mapped_menu_op: the key at index i stands for the command at index i there.
// Both hold n_menu_mapped characters and a closing zero, which is why they have one place more
// than the maximum.
char mapped_menu_cmds[MAX_MENU_MAPPED_CMDS + 1];
char mapped_menu_op[MAX_MENU_MAPPED_CMDS + 1];
int n_menu_mapped = 0;
char dogname[64];
char catname[64];
char wolfname[64];
char ghoulname[64];
char horsename[64];
// Takes 'c', 'd' or 'n' from the pettype option, and stays 0 when none was given.
char preferred_pet = 0;
char pl_character[32];
// The first character of the race text as the player wrote it. The race index itself goes to
// flags.init_race.
char pl_race = 0;
// During start-up this holds the name just as it was written, perhaps not yet defined. The end of
// read_config_file looks it up and either puts in the table's spelling or empties it. Empty means
// no choice.
char tileset[64];
// The option parsers raise this when a change alters what is drawn. They do not redraw the map
// themselves.
boolean need_redraw = 0;

namespace {

constexpr int BUFSZ_OPT = 512;

boolean initial = 0;   // the current parseoptions call comes from start-up
boolean from_file = 0; // ... and from the configuration file

// A message at start-up goes out raw (no windows yet); in the game it is a message line.
void opt_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void opt_message(const char *fmt, ...) {
    char buf[BUFSZ_OPT];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (initial) {
        raw_printf("%s", buf);
    } else {
        pline("%s", buf);
    }
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Skips the negation prefixes of an option text: each '!' or "no" negates once more, and a '!'
// right after a "no" is part of that same "no".
bool skip_negation(char **textp) {
    char *t = *textp;
    bool negated = false;
    // For example "!nocolor" flips twice and leaves "color" not negated, while "no!color" flips
    // once, because the '!' is swallowed along with the "no". The caller's pointer ends up on the
    // first character of the bare name.
    for (;;) {
        if (*t == '!') {
            t++;
        } else if (!strncmpi(t, "no", 2)) {
            t += 2;
            if (*t == '!') {
                t++;
            }
        } else {
            break;
        }
        negated = !negated;
    }
    *textp = t;
    return negated;
}

// The lengths must agree too, since strncmpi over n characters alone would take "all" as equal to
// "allow".
bool case_equal(const char *a, const char *b) {
    size_t n = std::strlen(a);
    return n == std::strlen(b) && strncmpi(a, b, static_cast<int>(n)) == 0;
}

// The caller owns the copy and gives it back with free.
char *alloc_copy(const char *text) {
    char *p = static_cast<char *>(alloc(std::strlen(text) + 1));
    std::strcpy(p, text);
    return p;
}

} // namespace

// ---- small helpers ---------------------------------------------------------------------------

bool match_optname(const char *user, const char *optname, int minlen, bool val_allowed) {
    // The user's text matches when it is a case-blind beginning of optname of at least minlen
    // characters. With val_allowed the value is left out of the count: "fru : kiwi" is measured as
    // "fru", length 3, and matches "fruit" with a minlen of 2.
    int len = static_cast<int>(std::strlen(user));
    if (val_allowed) {
        const char *colon = std::strchr(user, ':');
        const char *equals = std::strchr(user, '=');
        // Whichever of ':' and '=' comes first is the separator, so a value may contain the other
        // one. string_for_opt chooses the same way, and the two must agree on where the name ends.
        if (!colon || (equals && equals < colon)) {
            colon = equals;
        }
        if (colon) {
            len = static_cast<int>(colon - user);
            while (len > 0 && is_blank(user[len - 1])) {
                len--;
            }
        }
    }
    // Without val_allowed a value counts as part of the name. "autopickup:yes" has 14 characters
    // against the 10 of "autopickup" and so fails, which is how a boolean option given a value is
    // turned away.
    return len >= minlen && len <= static_cast<int>(std::strlen(optname)) &&
           strncmpi(user, optname, len) == 0;
}

// Returns a pointer into opts just past the first ':' or '=', not a copy, so the value lives only
// as long as the option text and callers may decode it in place. Blanks after the separator stay
// in the value. Null means there is no separator or nothing after it. Unless val_optional is set,
// that has then already been reported, and callers should not report it again.
char *string_for_opt(char *opts, bool val_optional) {
    char *colon = std::strchr(opts, ':');
    char *equals = std::strchr(opts, '=');
    if (!colon || (equals && equals < colon)) {
        colon = equals;
    }
    // The pointer is stepped past the separator inside the test, so what is returned below is the
    // value's first character. "name:" and plain "name" both end here with null.
    if (!colon || !*++colon) {
        if (!val_optional) {
            badoption(opts);
        }
        return nullptr;
    }
    return colon;
}

// For options that can be set only at start-up. In the game the option is refused with a message
// and null comes back, the same result as for a missing value. A caller can therefore simply do
// nothing on null.
char *string_for_env_opt(const char *optname, char *opts, bool val_optional) {
    if (!initial) {
        rejectoption(optname);
        return nullptr;
    }
    return string_for_opt(opts, val_optional);
}

// In the game a text starting with "h" or "?" opens the option help instead of a complaint. At
// start-up the message names where the text came from, the configuration file or the environment,
// using from_file as the current parseoptions call left it.
void badoption(const char *opts) {
    if (!initial) {
        if (!std::strncmp(opts, "h", 1) || !std::strncmp(opts, "?", 1)) {
            option_help();
        } else {
            pline("文法エラー: %s． \"?g\"でヘルプ．", opts);
        }
        return;
    }
    if (from_file) {
        raw_printf("%s内のOPTIONSに文法エラー: %s．", configfile, opts);
    } else {
        raw_printf("%s内で文法エラー: %s．", "MORVANEOPTIONS", opts);
    }
    win_wait_synch();
}

void rejectoption(const char *optname) {
    pline("\"%s\" settable only from %s.", optname, configfile);
}

// with_value only adds the words saying that the trouble is a negation given together with a
// value. Without it the message says that the option cannot be negated.
void bad_negation(const char *optname, bool with_value) {
    pline_The("オプション%sは%s無効指定にできません．", optname,
              with_value ? "値指定しながら" : "");
}

// Decodes backslash and caret notation. Each pass reads at least one character and writes exactly
// one, so the output never overtakes the input and callers may pass the same buffer as both. A
// written zero such as "\0" puts a zero byte in the middle, and callers that measure the result
// with strlen see the text end there.
void escapes(const char *cp, char *tp) {
    while (*cp) {
        int cval = 0;
        int meta = 0;
        // "\M" sets the high bit of whatever follows, which may itself be an escape: "\M^A" gives
        // 1 with 0x80 added, 0x81. Something must follow the letter. A "\M" that ends the text
        // falls through to the plain backslash case and yields 'M'.
        if (*cp == '\\' && cp[1] && std::strchr("mM", cp[1]) && cp[2]) {
            meta = 1;
            cp += 2;
        }
        if (*cp == '\\' && cp[1] && std::strchr("0123456789xXoO", cp[1])) {
            const char *start = ++cp;
            // Up to three decimal digits by default, three octal after 'o', two hexadecimal after
            // 'x'. "\x41" and "\65" both give 65. Digits past the limit are ordinary characters,
            // so "\1234" is the byte 123 followed by '4'.
            int base = 10;
            int maxdigits = 3;
            if (*cp == 'x' || *cp == 'X') {
                base = 16;
                maxdigits = 2;
                cp++;
            } else if (*cp == 'o' || *cp == 'O') {
                base = 8;
                cp++;
            }
            int n = 0;
            while (*cp && n < maxdigits) {
                int d;
                char c = *cp;
                if (c >= '0' && c <= '9') {
                    d = c - '0';
                } else if (base == 16 && c >= 'a' && c <= 'f') {
                    d = c - 'a' + 10;
                } else if (base == 16 && c >= 'A' && c <= 'F') {
                    d = c - 'A' + 10;
                } else {
                    break;
                }
                // Only octal can get here with a digit too large. "\o18" gives 1, and the '8' is
                // then read as a character of its own.
                if (d >= base) {
                    break;
                }
                cval = cval * base + d;
                cp++;
                n++;
            }
            if (n == 0 && base != 10) {
                // "\x" or "\o" with no digit: the letter stands for itself
                cval = static_cast<unsigned char>(*start);
                cp = start + 1;
            }
        } else if (*cp == '\\' && cp[1]) {
            switch (cp[1]) {
            case 'b':
                cval = 8;
                break;
            case 'n':
                cval = 10;
                break;
            case 'r':
                cval = 13;
                break;
            case 't':
                cval = 9;
                break;
            default:
                cval = static_cast<unsigned char>(cp[1]);
                break;
            }
            cp += 2;
        } else if (*cp == '^' && cp[1]) {
            // Keeps the low five bits: 'A' is 0x41, so "^A" gives 1, and "^a" gives the same. A
            // '^' that ends the text stands for itself.
            cval = cp[1] & 0x1F;
            cp += 2;
        } else {
            cval = static_cast<unsigned char>(*cp++);
        }
        if (meta) {
            cval |= 0x80;
        }
        *tp++ = static_cast<char>(cval);
    }
    *tp = '\0';
}

// Copies up to a comma or maxlen - 1 bytes and always closes dest. A byte with the high bit set is
// taken together with the one after it, so a two-byte character is not split: with maxlen 4 and
// two such characters, the second would need 4 bytes where 3 fit, and only the first is copied.
// memmove allows src and dest to overlap.
void nmcpy(char *dest, const char *src, int maxlen) {
    int n = 0;
    while (src[n] && src[n] != ',' && n < maxlen - 1) {
        unsigned char c = static_cast<unsigned char>(src[n]);
        if ((c & 0x80) && src[n + 1]) {
            if (n + 2 > maxlen - 1) {
                break;
            }
            n += 2;
        } else {
            n++;
        }
    }
    std::memmove(dest, src, static_cast<size_t>(n));
    dest[n] = '\0';
}

// A value longer than MAX_OPT_LEN is treated as if the variable were not set, so initoptions then
// goes on to the next variable name.
const char *qz_getenv(const char *name) {
    const char *value = host_getenv(name);
    if (value && std::strlen(value) > MAX_OPT_LEN) {
        return nullptr;
    }
    return value;
}

// Turns a zero-terminated list of class codes into their default symbols. out needs room for one
// character per code and the closing zero. Codes out of range are reported and dropped, so the
// result can be shorter than the list.
char *oc_to_str(const char *classes, char *out) {
    char *p = out;
    for (; *classes; classes++) {
        int c = static_cast<unsigned char>(*classes);
        if (c >= MAXOCLASSES) {
            impossible("oc_to_str:  illegal object class %d", c);
            continue;
        }
        *p++ = def_oc_syms[c];
    }
    *p = '\0';
    return out;
}

// symbols must have WARNCOUNT entries. A zero entry keeps the current symbol, which lets callers
// pass a short list padded with zeros.
void assign_warnings(const unsigned char *symbols) {
    for (int i = 0; i < WARNCOUNT; i++) {
        if (symbols[i]) {
            warnsyms[i] = symbols[i];
        }
    }
}

// Sets a run of map symbols from text. optype serves only for the refusal message, while offset
// says where in the symbol table the run starts and maxlen how many symbols it has.
void graphics_opts(char *opts, const char *optype, int maxlen, int offset) {
    char *op = string_for_env_opt(optype, opts, false);
    if (!op) {
        return;
    }
    // Decoding comes before the length check, because maxlen counts symbols and one symbol can
    // take several characters to write: "\x41" is four characters but one symbol.
    escapes(op, op);
    if (static_cast<int>(std::strlen(op)) > maxlen) {
        op[maxlen] = '\0';
    }
    assign_graphics(reinterpret_cast<const unsigned char *>(op), static_cast<int>(std::strlen(op)),
                    maxlen, offset);
}

// ---- menu colours and menu keys ---------------------------------------------------------------

namespace {

// The first entry whose name begins the text, else a number, else 0; the text is advanced.
int name_or_number(const char **textp, const color_name *table, int rows) {
    // Only the beginning of the text is compared, so whatever follows a name is left for the
    // caller. When neither a name nor a digit is found the pointer stays where it was.
    const char *t = *textp;
    for (int i = 0; i < rows; i++) {
        int n = static_cast<int>(std::strlen(table[i].name));
        if (strncmpi(t, table[i].name, n) == 0) {
            *textp = t + n;
            return table[i].color;
        }
    }
    if (digit(*t)) {
        long v = 0;
        while (digit(*t)) {
            // Further digits are read but no longer added once v reaches 1000, so a long number
            // cannot overflow: "12345" gives 1234, still far above the highest colour and refused
            // by add_menu_coloring.
            if (v < 1000) {
                v = v * 10 + (*t - '0');
            }
            t++;
        }
        *textp = t;
        return static_cast<int>(v);
    }
    return 0;
}

} // namespace

// Takes "pattern=colour" or "pattern=colour&attribute" and writes zeros into the text as it cuts
// it up. For example "blessed"=green&bold, quotes included, makes a rule with match blessed, color
// 2 and attr 1. The first '=' ends the pattern, so a pattern cannot contain one. It returns false,
// with no rule added, when there is no '=' or the colour number is above 15.
bool add_menu_coloring(char *text) {
    char *eq = std::strchr(text, '=');
    if (!eq) {
        return false;
    }
    const char *cp = eq + 1;
    while (is_blank(*cp)) {
        cp++;
    }
    int color = name_or_number(&cp, colornames, 15);
    if (color > 15) {
        return false;
    }
    int attr = 0;
    const char *amp = std::strchr(cp, '&');
    if (amp) {
        const char *ap = amp + 1;
        while (is_blank(*ap)) {
            ap++;
        }
        attr = name_or_number(&ap, attrnames, 6);
    }
    // the pattern: the text before '=', a quoted pattern without its quotes
    *eq = '\0';
    char *pat = text;
    if (*pat == '"' || *pat == '\'') {
        char quote = *pat;
        char *end = eq;
        // Blanks between the closing quote and the '=' go first, or the quote would not be the
        // last character and would stay in the pattern. For an unquoted pattern the blanks before
        // '=' are kept as part of it.
        while (end > pat + 1 && is_blank(end[-1])) {
            end--;
        }
        *end = '\0';
        pat++;
        size_t n = std::strlen(pat);
        // A missing closing quote is accepted, and the text then counts up to the '='.
        if (n > 0 && pat[n - 1] == quote) {
            pat[n - 1] = '\0';
        }
    }
    auto *rule = static_cast<menu_color_rule *>(alloc(sizeof(menu_color_rule)));
    rule->match = alloc_copy(pat);
    rule->color = color;
    rule->attr = attr;
    // The rule goes in at the head, in front of those read before it.
    rule->next = menu_colorings;
    menu_colorings = rule;
    return true;
}

// The next pointer is read before the entry is freed. The list ends up empty, so a second call
// does nothing.
void free_menu_coloring() {
    while (menu_colorings) {
        menu_color_rule *next = menu_colorings->next;
        free(menu_colorings->match);
        free(menu_colorings);
        menu_colorings = next;
    }
}

// When the table is full the alias is dropped with a message and the earlier ones stay. The
// closing zeros are rewritten after each addition, so both arrays can be used as strings at any
// time.
void add_menu_cmd_alias(char from, char to) {
    if (n_menu_mapped >= MAX_MENU_MAPPED_CMDS) {
        pline("メニューキーの割り当てが多すぎる．");
        return;
    }
    mapped_menu_cmds[n_menu_mapped] = from;
    mapped_menu_op[n_menu_mapped] = to;
    n_menu_mapped++;
    mapped_menu_cmds[n_menu_mapped] = '\0';
    mapped_menu_op[n_menu_mapped] = '\0';
}

// The first alias for a key wins, so mapping the same key again later has no effect. The result is
// not looked up again, so aliases do not chain, and a key with no alias comes back unchanged.
char map_menu_cmd(char key) {
    for (int i = 0; i < n_menu_mapped; i++) {
        if (mapped_menu_cmds[i] == key) {
            return mapped_menu_op[i];
        }
    }
    return key;
}

// ---- fruit -----------------------------------------------------------------------------------

namespace {

// A name that would read as something else than a fruit of that name.
bool fruit_name_misleads(const char *name) {
    for (int i = 0; i < NUM_OBJECTS; i++) {
        // the slime mold kind is the fruit itself: its name is the default fruit name
        if (objects[i].class_code != FOOD_CLASS || i == SLIME_MOLD) {
            continue;
        }
        const char *n = obj_actual_name(i);
        if (n && !std::strcmp(n, name)) {
            return true;
        }
    }
    // A name of digits alone, or digits and then a blank such as "3 apples", would read as a
    // count. With no digits at all the same test also catches an empty name and one that starts
    // with a blank.
    const char *p = name;
    while (digit(*p)) {
        p++;
    }
    if (!*p || *p == ' ') {
        return true;
    }
    for (const char *w : {"cursed ", "uncursed ", "blessed ", "partly eaten "}) {
        if (!std::strncmp(name, w, std::strlen(w))) {
            return true;
        }
    }
    if (!std::strncmp(name, "tin of ", 7) &&
        (!std::strcmp(name + 7, "spinach") || name_to_mon(name + 7) >= 0)) {
        return true;
    }
    if (!std::strcmp(name, "empty tin")) {
        return true;
    }
    size_t len = std::strlen(name);
    // "newt corpse" is caught only if the part before the suffix names a monster. name has to be
    // shorter than PL_FSIZ for that part to fit in base, which holds because fruitadd passes
    // pl_fruit.
    for (const char *suffix : {" corpse", " egg"}) {
        size_t sl = std::strlen(suffix);
        if (len > sl && !std::strcmp(name + len - sl, suffix)) {
            char base[PL_FSIZ];
            std::memcpy(base, name, len - sl);
            base[len - sl] = '\0';
            if (name_to_mon(base) >= 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Returns the id of the fruit called str, adding it if it is new. The address is compared and not
// the text: only a call with pl_fruit itself counts as the player's choice, and only then may the
// name be altered and current_fruit set. Another buffer holding the same name just gets the id.
int fruitadd(char *str) {
    bool user_specified = (str == pl_fruit);
    // A player's fruit with the name of a real food kind, a count or the like gets "candied " put
    // in front. The old name is copied out first, because snprintf must not read from the buffer
    // it is writing to.
    if (user_specified && fruit_name_misleads(pl_fruit)) {
        char buf[PL_FSIZ];
        std::snprintf(buf, sizeof buf, "%s", pl_fruit);
        char cut[24];
        copy_text(cut, sizeof cut, buf);
        std::snprintf(pl_fruit, sizeof pl_fruit, "candied %s", cut);
    }
    int highest = 0;
    fruit_entry *last = nullptr;
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        if (f->fid > highest) {
            highest = f->fid;
        }
        // A name already in the list keeps its id, so choosing an earlier fruit again adds no
        // entry.
        if (!std::strncmp(f->fname, str, PL_FSIZ)) {
            if (user_specified) {
                current_fruit = f->fid;
            }
            return f->fid;
        }
        last = f;
    }
    // Ids stop at 127. After that a new name is not stored, current_fruit stays as it was, and the
    // caller gets an id from rnd(127) instead.
    if (highest >= 127) {
        return rnd(127);
    }
    // (the whole entry is set: its name field past the name is zeros, not what the heap left)
    auto *f = static_cast<fruit_entry *>(alloc(sizeof(fruit_entry)));
    *f = fruit_entry{};
    copy_text(f->fname, sizeof f->fname, str);
    f->fid = highest + 1;
    f->nextf = nullptr;
    if (last) {
        last->nextf = f;
    } else {
        ffruit = f;
    }
    if (user_specified) {
        current_fruit = f->fid;
    }
    return f->fid;
}

// ---- duplicate detection ---------------------------------------------------------------------

void set_duplicate_opt_detection(bool on) {
    // Turning it on allocates one zeroed counter for each table row and turning it off frees them,
    // so calls must come in pairs. read_config_file turns it on just before it reads lines and off
    // after the last one. In between uses the pointers are null, and duplicate_opt_detection then
    // counts nothing.
    if (on) {
        if (iflags.opt_booldup) {
            impossible("iflags.opt_booldup already on (memory leak)");
        }
        iflags.opt_booldup = static_cast<int32_t *>(alloc(sizeof(int32_t) * (NUM_BOOLOPT + 1)));
        std::memset(iflags.opt_booldup, 0, sizeof(int32_t) * (NUM_BOOLOPT + 1));
        if (iflags.opt_compdup) {
            impossible("iflags.opt_compdup already on (memory leak)");
        }
        iflags.opt_compdup = static_cast<int32_t *>(alloc(sizeof(int32_t) * (NUM_COMPOPT + 1)));
        std::memset(iflags.opt_compdup, 0, sizeof(int32_t) * (NUM_COMPOPT + 1));
    } else {
        free(iflags.opt_booldup);
        free(iflags.opt_compdup);
        iflags.opt_booldup = nullptr;
        iflags.opt_compdup = nullptr;
    }
}

// Counts how often an option is set while the configuration file is read, and warns the second
// time. A third time passes quietly, because the test is for exactly 2. The setting is applied in
// either case; the result only tells whether a warning was given.
bool duplicate_opt_detection(const char *opts, bool compound) {
    if (!initial || !from_file) {
        return false;
    }
    if (!compound && iflags.opt_booldup) {
        for (int i = 0; boolopt[i].name; i++) {
            // The same least length and the same first-match order as in parse_boolean, so the row
            // counted here is the row set there.
            if (match_optname(opts, boolopt[i].name, 3, false)) {
                if (++iflags.opt_booldup[i] == 2) {
                    raw_printf("\n警告 - 真偽オプションの重複設定: %s．\n", opts);
                    win_wait_synch();
                    return true;
                }
                return false;
            }
        }
    }
    if (compound && iflags.opt_compdup) {
        for (int i = 0; compopt[i].name; i++) {
            // Compound options are counted only under their full name, with or without a value.
            // "fru:kiwi" written twice therefore gives no warning.
            if (match_optname(opts, compopt[i].name, static_cast<int>(std::strlen(compopt[i].name)),
                              true)) {
                if (++iflags.opt_compdup[i] == 2) {
                    raw_printf("\n警告 - 文字列オプションの重複設定: %s．\n", compopt[i].name);
                    win_wait_synch();
                    return true;
                }
                return false;
            }
        }
    }
    return false;
}

// ---- window-port capabilities ----------------------------------------------------------------

namespace {

// Needs the exact name as the table spells it, unlike match_optname. Returns null for a name that
// is not in the table.
const wc_option *find_wc(const wc_option *table, const char *name) {
    for (const wc_option *w = table; w->name; w++) {
        if (!std::strcmp(w->name, name)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

bool is_wc_option(const char *name) {
    return find_wc(wc_options, name) != nullptr;
}

// False both for a name that is not in the table and for one whose bit the current window port
// does not claim, so check is_wc_option first where the difference matters.
bool wc_supported(const char *name) {
    const wc_option *w = find_wc(wc_options, name);
    return w && (windowprocs.wincap & w->wcbit);
}

bool is_wc2_option(const char *name) {
    return find_wc(wc2_options, name) != nullptr;
}

bool wc2_supported(const char *name) {
    const wc_option *w = find_wc(wc2_options, name);
    return w && (windowprocs.wincap2 & w->wcbit);
}

// The first row whose name begins with optname is changed, with booleans searched before compound
// options. Pass the full name, because a shortened one such as "font_size" changes just the first
// row it fits, font_size_map. A name that fits no row is passed over without a message.
void set_option_mod_status(const char *optname, int status) {
    if (status < opt_file_only || status > opt_set_in_game) {
        impossible("set_option_mod_status: status out of range %d.", status);
        return;
    }
    int n = static_cast<int>(std::strlen(optname));
    for (int i = 0; boolopt[i].name; i++) {
        if (!strncmpi(boolopt[i].name, optname, n)) {
            boolopt[i].optflags = status;
            return;
        }
    }
    for (int i = 0; compopt[i].name; i++) {
        if (!strncmpi(compopt[i].name, optname, n)) {
            compopt[i].optflags = status;
            return;
        }
    }
}

// The mask can hold several bits: 0x60 changes both tile_width (0x20) and tile_height (0x40). Each
// name goes through set_option_mod_status, which finds the row in whichever option table has it.
void set_wc_option_mod_status(unsigned long mask, int status) {
    if (status < opt_file_only || status > opt_set_in_game) {
        impossible("set_wc_option_mod_status: status out of range %d.", status);
        return;
    }
    for (const wc_option *w = wc_options; w->name; w++) {
        if (mask & w->wcbit) {
            set_option_mod_status(w->name, status);
        }
    }
}

void set_wc2_option_mod_status(unsigned long mask, int status) {
    if (status < opt_file_only || status > opt_set_in_game) {
        impossible("set_wc2_option_mod_status: status out of range %d.", status);
        return;
    }
    for (const wc_option *w = wc2_options; w->name; w++) {
        if (mask & w->wcbit) {
            set_option_mod_status(w->name, status);
        }
    }
}

// Hands out the live table and not a copy, so a caller that writes to it changes the options.
bool_option *qz_option_get_boolopt() {
    return boolopt;
}

// ---- start-up --------------------------------------------------------------------------------

void initoptions() {
    // The order matters from here on. Built-in defaults come first, then the configuration file,
    // then the options written in the environment, so each later source overrides the earlier
    // ones. The fruit is entered last, when pl_fruit has its final value.
    setrandom();
    // Null means duplicate counting is off. Both must be null before read_config_file turns it on,
    // or that would be reported as a second start.
    iflags.opt_booldup = nullptr;
    iflags.opt_compdup = nullptr;
    // Rows without an address are names that are known but have no variable to set.
    for (int i = 0; boolopt[i].name; i++) {
        if (boolopt[i].addr) {
            *boolopt[i].addr = boolopt[i].initvalue;
        }
    }
    flags.scores_own = 0;
    flags.scores_top = 3;
    flags.scores_around = 2;
    iflags.runmode = 1;
    iflags.msghistory = 20;
    iflags.msg_window = 's';
    iflags.menu_headings = 7;
    flags.init_role = flags.init_race = flags.init_gender = flags.init_align = ROLE_NONE;
    for (int i = 0; i < MAXOCLASSES; i++) {
        oc_syms[i] = static_cast<unsigned char>(def_oc_syms[i]);
    }
    for (int i = 0; i < MAXMCLASSES; i++) {
        monsyms[i] = static_cast<unsigned char>(def_monsyms[i]);
    }
    for (int i = 0; i < WARNCOUNT; i++) {
        warnsyms[i] = def_warnsyms[i].sym;
    }
    iflags.boulder = 0;
    // The size copied is that of the destination, so def_inv_order must be at least as large. Its
    // closing zero comes along, and parse_packorder relies on it when it measures the list with
    // strlen.
    std::memcpy(flags.inv_order, def_inv_order, sizeof flags.inv_order);
    iflags.travel_x = iflags.travel_y = -1;
    flags.warn_level = 1;
    flags.warn_of_species = 0;
    std::memset(flags.pickup_types, 0, sizeof flags.pickup_types);
    flags.pickup_burden = 2;
    // All zeros first, then five 'n', so the field is also a closed string. The five places are
    // the categories in the order "iavgc" used by parse_disclose.
    std::memset(flags.disclose, 0, sizeof flags.disclose);
    std::memset(flags.disclose, 'n', 5);
    switch_graphics(0);
    flags.menu_style = 3;
    // The default fruit name is the description name of the slime mold kind, and its name index is
    // reset to its own row. fruit_name_misleads leaves that kind out for this reason, or the
    // default would be called misleading.
    objects[SLIME_MOLD].name_index = SLIME_MOLD;
    nmcpy(pl_fruit, obj_descr[SLIME_MOLD].name, PL_FSIZ);

    // The first variable that is set wins and the others are not looked at. One that is set but
    // empty also counts as found: the configuration file is then read and the empty option text
    // does nothing.
    const char *opts = qz_getenv("MORVANEOPTIONS");
    if (!opts) {
        opts = qz_getenv("ZETHRUNOPTIONS");
    }
    if (!opts) {
        opts = qz_getenv("KELMOPTIONS");
    }
    if (!opts) {
        read_config_file(nullptr);
    } else if (*opts == '/' || *opts == '\\' || *opts == '@') {
        // The '@' only marks that a file name follows and is dropped, while a leading slash or
        // backslash is part of the name and stays. In this case the variable holds no options
        // itself.
        if (*opts == '@') {
            opts++;
        }
        // The name comes from outside: the host opens the console's form of it. One that has no
        // such form names no file that can be opened; it is told as any file that cannot be
        // read, and the start goes on as without it.
        bool whole = true;
        const std::string name = outside2console(opts, &whole);
        if (whole && std::strlen(opts) < MAX_OPT_LEN) {
            read_config_file(name.c_str());
        } else {
            raw_printf("設定ファイル%sを読めません(%s)．", outside_told(opts),
                       whole ? "名前が長すぎる" : "名前に端末の漢字コードにない文字がある");
            win_wait_synch();
            read_config_file(nullptr);
        }
    } else {
        // The file is read before the variable's text is parsed, so what the variable says
        // overrides the file.
        read_config_file(nullptr);
        bool whole = true;
        char buf[MAX_OPT_LEN + 1];
        std::snprintf(buf, sizeof buf, "%s", str2ic(outside2console(opts, &whole)));
        if (whole) {
            parseoptions(buf, 1, 0);
        } else {
            char told[51];
            std::snprintf(told, sizeof told, "%s", outside_told(opts));
            jcut(told);
            raw_printf("環境変数の設定には端末の漢字コードにない文字があります: \"%s\"", told);
        }
    }
    (void)fruitadd(pl_fruit);
}

// ---- parsing one option text -----------------------------------------------------------------

namespace {

// Returns true when the text was a special or compound option (handled, well or badly).
bool parse_pickup_types(char *opts, bool negated) {
    // The list is emptied below before the text is looked at. The old list is kept so that the
    // refused and cancelled paths can put it back.
    char oldval[sizeof flags.pickup_types];
    std::memcpy(oldval, flags.pickup_types, sizeof oldval);
    std::memset(flags.pickup_types, 0, sizeof flags.pickup_types);
    char *op = string_for_opt(opts, !initial || negated);
    char tbuf[BUFSZ_OPT];
    if (!op) {
        if (initial || negated) {
            if (!negated && initial) {
                // the value was required and its absence reported: nothing changes
                std::memcpy(flags.pickup_types, oldval, sizeof oldval);
                return true;
            }
            // Only a negation without a value gets here, such as "!pickup_types". It leaves the
            // type list empty and turns autopickup off.
            flags.autopickup = !negated;
            return true;
        }
        char ocl[MAXOCLASSES + 1];
        oc_to_str(flags.inv_order, ocl);
        char oldsyms[MAXOCLASSES + 1];
        oc_to_str(oldval, oldsyms);
        // The two simpler menu styles, 0 and 1, ask for typed symbols. An empty answer or escape
        // restores the old list, and an answer beginning with 'm' leaves op null so that the menu
        // below is used.
        if (flags.menu_style == 0 || flags.menu_style == 1) {
            char qbuf[BUFSZ_OPT];
            std::snprintf(qbuf, sizeof qbuf, "新しいpickup_typeを入力してください：[%s am] (%s)",
                          ocl, oldval[0] ? oldsyms : "all");
            tbuf[0] = '\0';
            win_getlin(qbuf, tbuf);
            if (!tbuf[0] || tbuf[0] == '\033') {
                std::memcpy(flags.pickup_types, oldval, sizeof oldval);
                return true;
            }
            if (tbuf[0] != 'm') {
                op = tbuf;
            }
        }
        if (!op) {
            // tbuf serves both ways: it goes in holding the old symbols and comes back holding the
            // chosen ones, which are then read like a typed value.
            std::snprintf(tbuf, sizeof tbuf, "%s", oldsyms);
            (void)choose_classes_menu("どれを自動拾いに設定しますか？", 1, true, ocl, tbuf);
            op = tbuf;
        }
    }
    if (negated) {
        bad_negation("pickup_types", true);
        std::memcpy(flags.pickup_types, oldval, sizeof oldval);
        return true;
    }
    while (*op == ' ') {
        op++;
    }
    // A value starting with 'a' leaves the list empty, and an empty list stands for all types, as
    // the prompt above shows it.
    if (*op != 'a' && *op != 'A') {
        int num = 0;
        bool bad = false;
        for (; *op; op++) {
            int oc = def_char_to_objclass(*op);
            // Unknown and repeated symbols are left out and reported once at the end, and the good
            // ones are still stored. The limit of one less than the array size keeps room for the
            // closing zero.
            if (oc != MAXOCLASSES && !std::memchr(flags.pickup_types, oc, num) &&
                num < static_cast<int>(sizeof flags.pickup_types) - 1) {
                flags.pickup_types[num++] = static_cast<char>(oc);
                flags.pickup_types[num] = '\0';
            } else {
                bad = true;
            }
        }
        if (bad) {
            badoption(opts);
        }
    }
    return true;
}

// The new order is built in a local array and copied over only when each symbol has been accepted,
// so a bad one leaves the old order as it was. Coins go first when their symbol is not in the
// text.
void parse_packorder(char *opts) {
    char *op = string_for_opt(opts, false);
    if (!op) {
        return;
    }
    char order[sizeof flags.inv_order];
    int num = 0;
    std::memset(order, 0, sizeof order);
    if (!std::strchr(op, GOLD_SYM)) {
        order[num++] = COIN_CLASS;
    }
    size_t cur = std::strlen(flags.inv_order);
    for (char *sp = op; *sp; sp++) {
        int oc = def_char_to_objclass(*sp);
        // Refuses symbols of no class, classes that are not in the current order, and a symbol
        // given twice. Together with the filling up below, this keeps the order a rearrangement of
        // the same classes with none lost or doubled.
        if (oc == MAXOCLASSES || oc <= ILLOBJ_CLASS || !std::memchr(flags.inv_order, oc, cur) ||
            std::strchr(sp + 1, *sp) || std::memchr(order, oc, num)) {
            badoption(opts);
            return;
        }
        order[num++] = static_cast<char>(oc);
    }
    // Classes that were not named follow in their old order. With the default order 12, 5, 2, 3, 7
    // and so on, naming the symbols of classes 2 and 5 gives 12, 2, 5, 3, 7 and then the rest.
    for (size_t i = 0; i < cur; i++) {
        if (!std::memchr(order, flags.inv_order[i], num)) {
            order[num++] = flags.inv_order[i];
        }
    }
    order[num] = '\0';
    std::memcpy(flags.inv_order, order, sizeof order);
}

// Fills the five answers in flags.disclose, one for each letter of "iavgc". With no value or "all"
// each becomes 'y', and with "none" or a bare negation each becomes '-'. Otherwise only the
// categories named are changed and the others keep what they had.
void parse_disclose(char *opts, bool negated) {
    char *op = string_for_opt(opts, true);
    if (op && negated) {
        bad_negation("disclose", true);
        return;
    }
    if (!op || case_equal(op, "all") || case_equal(op, "none")) {
        char c = (negated || (op && case_equal(op, "none"))) ? '-' : 'y';
        std::memset(flags.disclose, c, 5);
        flags.disclose[5] = '\0';
        return;
    }
    static const char cats[] = "iavgc";
    char prefix = 0;
    bool bad = false;
    // A prefix counts for the next category letter only, and a letter without one gets '+'. "yi na
    // v" stores 'y' for i, 'n' for a and '+' for v. 'k' is another way to write 'v'. Unknown
    // characters are reported once at the end, after the good ones have been stored.
    for (; *op; op++) {
        char c = lowc(*op);
        if (c == 'k') {
            c = 'v';
        }
        if (c == ' ') {
            continue;
        }
        const char *cat = std::strchr(cats, c);
        if (std::strchr("yn+-", c)) {
            prefix = c;
        } else if (c && cat) {
            flags.disclose[cat - cats] = prefix ? prefix : '+';
            prefix = 0;
        } else {
            bad = true;
        }
    }
    if (bad) {
        badoption(opts);
    }
}

// Reads items such as "5t/2a/o": top 5, around 2, own scores shown. An item without a number
// counts as 1. A '!' stays in force for the rest of the text, but only the 'o' item looks at it. A
// bad item ends the reading, and the items before it stay set.
void parse_scores(char *opts) {
    char *op = string_for_opt(opts, false);
    if (!op) {
        return;
    }
    bool negated = false;
    while (*op) {
        int inum = 1;
        if (digit(*op)) {
            long v = 0;
            while (digit(*op)) {
                // Stops the value from growing once it has reached 100000, so a long run of digits
                // cannot overflow. The digits are still read past.
                if (v < 100000) {
                    v = v * 10 + (*op - '0');
                }
                op++;
            }
            inum = static_cast<int>(v);
        } else if (*op == '!') {
            negated = !negated;
            op++;
        }
        while (*op == ' ') {
            op++;
        }
        switch (*op) {
        case 't':
        case 'T':
            flags.scores_top = inum;
            break;
        case 'a':
        case 'A':
            flags.scores_around = inum;
            break;
        case 'o':
        case 'O':
            flags.scores_own = !negated;
            break;
        default:
            badoption(opts);
            return;
        }
        // Steps over the rest of a word and any blanks, so "5 top/2 around" reads the same as
        // "5t/2a". This also moves past the letter just handled, without which the loop would not
        // advance.
        while (letter(*++op) || *op == ' ') {
        }
        if (*op == '/') {
            op++;
        }
    }
}

// Window colour groups "window fg/bg ..."; false when a group has no '/'.
bool set_window_colors(const char *op) {
    // window_colors holds pairs: the window at index j has its foreground at 2*j and its
    // background at 2*j + 1. "menu white/blue" puts "white" at 0 and "blue" at 1. A window name
    // that is in neither list is passed over silently, and groups before a faulty one keep their
    // effect.
    static const char *const wnames[4] = {"menu", "message", "status", "text"};
    static const char *const shortnames[4] = {"mnu", "msg", "sts", "txt"};
    char buf[BUFSZ_OPT];
    // The work is done on a copy, because the names are cut apart with zeros and badoption may
    // still have to show the original text.
    std::snprintf(buf, sizeof buf, "%s", op);
    char *newop = mungspaces(buf);
    while (newop && *newop) {
        if (*newop == ' ') {
            newop++;
        }
        if (!*newop) {
            return false;
        }
        char *wn = newop;
        while (*newop && *newop != ' ') {
            newop++;
        }
        if (!*newop) {
            return false;
        }
        *newop++ = '\0';
        char *tfg = newop;
        while (*newop && *newop != '/') {
            newop++;
        }
        if (!*newop) {
            return false;
        }
        *newop++ = '\0';
        char *tbg = newop;
        while (*newop && *newop != ' ') {
            newop++;
        }
        if (*newop) {
            *newop++ = '\0';
        }
        for (int j = 0; j < 4; j++) {
            if (case_equal(wn, wnames[j]) || case_equal(wn, shortnames[j])) {
                // The foreground runs up to the '/', so "menu a b/c" would give "a b". A value
                // with a blank inside is not stored, and the old colour stays.
                if (!std::strchr(tfg, ' ')) {
                    free(iflags.window_colors[2 * j]);
                    iflags.window_colors[2 * j] = alloc_copy(tfg);
                }
                if (!std::strchr(tbg, ' ')) {
                    free(iflags.window_colors[2 * j + 1]);
                    iflags.window_colors[2 * j + 1] = alloc_copy(tbg);
                }
                break;
            }
        }
    }
    return true;
}

// font..., font_size...
void parse_font(char *opts, bool negated) {
    // The caller has matched only "font", so rest starts after those four letters. Both "fontmap"
    // and "font_map" are taken, which is what the two spellings in the table are for.
    const char *rest = opts + 4;
    static const struct {
        const char *a;
        const char *b;
        int win;
    } fonts[] = {{"map", "_map", FONT_MAP},
                 {"message", "_message", FONT_MESSAGE},
                 {"text", "_text", FONT_TEXT},
                 {"menu", "_menu", FONT_MENU},
                 {"status", "_status", FONT_STATUS}};
    for (const auto &f : fonts) {
        if (!std::strncmp(rest, f.a, std::strlen(f.a)) ||
            !std::strncmp(rest, f.b, std::strlen(f.b))) {
            char *op = string_for_opt(opts, false);
            if (!op) {
                if (negated) {
                    bad_negation("font", true);
                }
                return;
            }
            // The stored name is a heap copy and the old one is freed first. The value itself
            // points into the option text, which does not last.
            free(iflags.fonts[f.win]);
            iflags.fonts[f.win] = alloc_copy(op);
            return;
        }
    }
    if (std::strncmp(rest, "_size", 5) != 0) {
        badoption(opts);
        return;
    }
    // These are the shortest endings accepted, so "font_size_ma:12" already sets the map size, and
    // so does the full name. They are looked at only after the plain font names have failed.
    static const struct {
        const char *word;
        int win;
    } sizes[] = {{"_size_ma", FONT_MAP},
                 {"_size_messag", FONT_MESSAGE},
                 {"_size_tex", FONT_TEXT},
                 {"_size_men", FONT_MENU},
                 {"_size_statu", FONT_STATUS}};
    for (const auto &s : sizes) {
        if (!std::strncmp(rest, s.word, std::strlen(s.word))) {
            if (negated) {
                return;
            }
            char *op = string_for_opt(opts, false);
            if (op) {
                iflags.font_sizes[s.win] = std::atoi(op);
            }
            return;
        }
    }
    badoption(opts);
}

// The integer options whose negation without a value sets a default.
void parse_number(char *opts, const char *name, bool negated, int32_t *field, int negval) {
    // Four cases: a value is stored through atoi; a negation alone stores negval, so
    // "!scroll_margin" gives 5; a negation with a value is refused; a missing value has been
    // reported by string_for_opt and changes nothing. Text that is no number becomes 0.
    char *op = string_for_opt(opts, negated);
    if (op && !negated) {
        *field = std::atoi(op);
    } else if (negated) {
        if (op) {
            bad_negation(name, true);
        } else {
            *field = negval;
        }
    }
}

// align_status, align_message
void parse_alignment_word(char *opts, const char *name, bool negated, int32_t *field) {
    // The whole word must stand at the start of the value, so "left" is accepted but "le" is not.
    // A negation is refused whether or not it has a value, and the field keeps its old setting.
    char *op = string_for_opt(opts, negated);
    if (op && !negated) {
        static const color_name words[] = {{"left", 1}, {"top", 3}, {"right", 2}, {"bottom", 4}};
        for (const auto &w : words) {
            if (!strncmpi(op, w.name, static_cast<int>(std::strlen(w.name)))) {
                *field = w.color;
                return;
            }
        }
        badoption(opts);
    } else if (negated) {
        bad_negation(name, true);
    }
}

// The position in the list is the number stored in iflags.map_mode, so entries must not be moved:
// "tiles" is 0 and "fit_to_screen" is 10. The value must begin with the full mode name.
void parse_map_mode(char *opts, bool negated) {
    char *op = string_for_opt(opts, negated);
    if (op && !negated) {
        static const char *const modes[] = {
            "tiles",     "ascii4x6",   "ascii6x8",   "ascii8x8",   "ascii16x8",    "ascii7x12",
            "ascii8x12", "ascii16x12", "ascii12x16", "ascii10x18", "fit_to_screen"};
        for (int i = 0; i < 11; i++) {
            if (!strncmpi(op, modes[i], static_cast<int>(std::strlen(modes[i])))) {
                iflags.map_mode = i;
                return;
            }
        }
        badoption(opts);
    } else if (negated) {
        bad_negation("map_mode", true);
    }
}

// Text of at most 10 characters is the bare name "number_pad", which needs no value and means on,
// or off when negated. With a value, '0' is off, '1' is on, and '2' is on with number_pad_dos set
// as well.
void parse_number_pad(char *opts, bool negated) {
    bool compat = std::strlen(opts) <= 10;
    char *op = string_for_opt(opts, compat || !initial);
    if (!op) {
        if (!compat && initial) {
            return; // the missing value has been reported
        }
        if (compat || negated || initial) {
            iflags.number_pad = !negated;
            if (iflags.number_pad) {
                iflags.number_pad_dos = 0;
            }
        } else {
            return; // a long form without a value in the game does nothing
        }
    } else if (negated) {
        bad_negation("number_pad", true);
        return;
    } else if (*op == '1' || *op == '2') {
        iflags.number_pad = 1;
        iflags.number_pad_dos = (*op == '2');
    } else if (*op == '0') {
        iflags.number_pad = 0;
        iflags.number_pad_dos = 0;
    } else {
        badoption(opts);
        return;
    }
    // Reached only when the setting was accepted, so that the window port follows the new value.
    // The refused cases return before this.
    win_number_pad(iflags.number_pad ? 1 : 0);
}

// Only the first character after decoding counts. A symbol that already stands for a monster
// class, or one of '1' to '5' which show warnings, is refused with a message and the old one
// stays.
void parse_boulder(char *opts) {
    char *op = string_for_opt(opts, false);
    if (!op) {
        if (!initial) {
            need_redraw = 1;
        }
        return;
    }
    escapes(op, op);
    unsigned char c = static_cast<unsigned char>(op[0]);
    if (c && def_char_to_monclass(static_cast<char>(c)) != MAXMCLASSES) {
        opt_message("Badoption - 巨岩のシンボル'%c'は%sのシンボルと重複しています．", c,
                    "モンスター");
    } else if (c >= '1' && c <= '5') {
        opt_message("Badoption - 巨岩のシンボル'%c'は%sのシンボルと重複しています．", c, "警告");
    } else {
        iflags.boulder = c;
    }
    if (!initial) {
        need_redraw = 1;
    }
}

// The version comes from get_feature_notice_ver as one number, with a byte for each part from the
// top. A result of 0 ends the matter without a further message here, and a version later than the
// current one is refused.
void parse_suppress_alert(char *opts, bool negated) {
    if (negated) {
        bad_negation("suppress_alert", false);
        return;
    }
    char *op = string_for_opt(opts, false);
    if (!op) {
        return;
    }
    unsigned long fnv = get_feature_notice_ver(op);
    if (fnv == 0) {
        return;
    }
    if (fnv > get_current_feature_ver()) {
        if (initial) {
            char buf[BUFSZ_OPT];
            std::snprintf(buf, sizeof buf, "\n%s=%s 将来のバージョンに対する無効な参照",
                          "suppress_alert", op);
            badoption(buf);
        } else {
            You_cant("将来のバージョンに対する警告を無効にできません．");
        }
        return;
    }
    flags.suppress_alert = static_cast<uint32_t>(fnv);
    if (!initial) {
        char buf[64];
        // The three upper bytes are printed in turn: 0x01020300 comes out as 1.2.3.
        std::snprintf(buf, sizeof buf, "%lu.%lu.%lu", (fnv >> 24) & 0xFF, (fnv >> 16) & 0xFF,
                      (fnv >> 8) & 0xFF);
        pline("Morvane %s以前の機能に対する警告を無効にしました．", buf);
    }
}

// At start-up the name is only noted, because the TILESETS line that defines it may come later in
// the file; read_config_file checks it at the end. In the game the table is complete, so an
// unknown name is refused at once and the table's own spelling is stored. A negation or a missing
// value clears the choice.
void parse_tileset_choice(char *opts, bool negated) {
    char *op = string_for_opt(opts, true);
    if (op && !negated) {
        if (initial) {
            nmcpy(tileset, op, sizeof tileset);
        } else {
            int i;
            for (i = 0; i < no_tilesets; i++) {
                if (case_equal(tilesets[i].name, op)) {
                    break;
                }
            }
            if (i == no_tilesets) {
                pline("タイルセット%sは定義されていません．", op);
                return;
            }
            nmcpy(tileset, tilesets[i].name, sizeof tileset);
        }
    } else {
        tileset[0] = '\0';
    }
    if (!initial) {
        need_redraw = 1;
    }
}

// Shared by the options whose value goes to a platform function. assign returns zero for a value
// it does not accept, and only the value is then reported. These can be set at start-up only, as
// string_for_env_opt sees to.
void parse_video(char *opts, bool negated, const char *name, int (*assign)(const char *)) {
    if (negated) {
        bad_negation(name, false);
        return;
    }
    char *op = string_for_env_opt(name, opts, false);
    if (op && !assign(op)) {
        badoption(op);
    }
}

void parse_menu_headings(char *opts) {
    char *op = string_for_env_opt("menu_headings", opts, false);
    if (!op) {
        return;
    }
    if (case_equal(op, "bold")) {
        iflags.menu_headings = 1;
    } else if (case_equal(op, "inverse")) {
        iflags.menu_headings = 7;
    } else if (case_equal(op, "underline")) {
        iflags.menu_headings = 4;
    } else {
        badoption(op);
    }
}

// Makes the first character of the decoded value an alias for the menu command in info. Letters,
// digits, the blank, return, newline, escape and each object class symbol are refused as keys.
void parse_menu_key(char *opts, bool negated, const menu_cmd_info &info) {
    if (negated) {
        bad_negation(info.name, false);
        return;
    }
    char *op = string_for_opt(opts, false);
    if (!op) {
        return;
    }
    char buf[MAX_OPT_LEN + 1];
    // buf is large enough because parseoptions has refused text longer than MAX_OPT_LEN and
    // decoding never lengthens it.
    escapes(op, buf);
    char c = buf[0];
    bool letter_key = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '\0' || c == '\r' || c == '\n' || c == '\033' || c == ' ' || digit(c) || letter_key ||
        def_char_to_objclass(c) != MAXOCLASSES) {
        badoption(opts);
        return;
    }
    add_menu_cmd_alias(c, info.cmd);
}

// The boolean table; false when no row matches.
bool parse_boolean(char *opts, bool negated) {
    // The colour option keeps the least length of its other spelling.
    if (match_optname(opts, "colour", 1, false) && !match_optname(opts, "colour", 5, false)) {
        // Keeps "col" and "colo" from matching the color row by the general three-letter rule.
        // From five letters on, parseoptions has already rewritten the other spelling as "color".
        return false;
    }
    // The first row that fits an abbreviation of at least three letters wins, so the order of the
    // table counts: "aut" sets autodig, which stands before autopickup.
    for (int i = 0; boolopt[i].name; i++) {
        if (!match_optname(opts, boolopt[i].name, 3, false)) {
            continue;
        }
        bool_option &row = boolopt[i];
        // The name is known but there is nothing to set. At start-up it passes quietly, so a file
        // that mentions it is still accepted. In the game the player is told, unless the option
        // was being turned off.
        if (!row.addr) {
            if (!initial && !negated) {
                pline_The("\"%s\"オプションは使用できません．", row.name);
            }
            return true;
        }
        if (!initial && row.optflags == opt_file_only) {
            rejectoption(row.name);
            return true;
        }
        *row.addr = !negated;
        (void)duplicate_opt_detection(opts, false);
        // The symbols must follow the flag at once, at start-up too, so this stands outside the
        // part that runs only in the game.
        if (row.addr == &iflags.IBMgraphics) {
            need_redraw = 1;
            switch_graphics(iflags.IBMgraphics ? 1 : 0);
        }
        // In the game some options need more than the stored flag: the status line is laid out
        // again, the pack is relettered, the lit area is worked out afresh or the inventory window
        // is updated.
        if (!initial) {
            if (row.addr == &flags.time || row.addr == &flags.showexp ||
                row.addr == &flags.showweight) {
                bot_reconfig();
            } else if (row.addr == &flags.fixinv) {
                if (flags.fixinv) {
                    reassign();
                }
            } else if (row.addr == &flags.lit_corridor) {
                if (u.level_now.dlevel) {
                    vision_recalc(2);
                    vision_full_recalc = 1;
                }
            } else if (row.addr == &iflags.use_inverse || row.addr == &iflags.showrace ||
                       row.addr == &iflags.hilite_pet || row.addr == &iflags.color) {
                need_redraw = 1;
            } else if (row.addr == &flags.perm_invent) {
                win_update_inventory();
            }
        }
        return true;
    }
    return false;
}

} // namespace

namespace {

// The names that are no ordinary option: the hero's sex and the old BIOS spelling.
bool parse_special_name(char *opts, bool negated) {
    if (match_optname(opts, "female", 3, false) || case_equal(opts, "male")) {
        // A negation turns the word round, so "!male" means female and "!female" means male.
        bool female = (tolower(static_cast<unsigned char>(opts[0])) == 'f') != negated;
        // In the game the sex cannot be changed this way. Naming the one the hero already has is
        // accepted without a message.
        if (!initial && flags.female != female) {
            pline("それは生物学的に不可能だ．");
            return true;
        }
        flags.female = female;
        flags.init_gender = female ? 1 : 0;
        return true;
    }
    if (case_equal(opts, "IBM_")) {
        iflags.BIOS = !negated;
        return true;
    }
    return false;
}

// The pet: its kind, and the names given to the first pets.
bool parse_pet_option(char *opts, bool negated) {
    char *op;
    if (match_optname(opts, "pettype", 3, true)) {
        if (!initial) {
            rejectoption("pettype");
            return true;
        }
        // With a negation the value is optional: "!pettype" alone stores 'n' below, while
        // "!pettype:cat" is refused. Without one, a missing value has already been reported.
        if ((op = string_for_env_opt("pettype", opts, negated)) != nullptr) {
            if (negated) {
                bad_negation("pettype", true);
                return true;
            }
            // Only the first letter of the value counts, in either case, and both 'c' and 'f' give
            // a cat.
            switch (*op) {
            case 'c':
            case 'C':
            case 'f':
            case 'F':
                preferred_pet = 'c';
                break;
            case 'd':
            case 'D':
                preferred_pet = 'd';
                break;
            case 'n':
            case 'N':
                preferred_pet = 'n';
                break;
            default:
                opt_message("'%s'はペットの種類として受け付けられません．", op);
                break;
            }
        } else if (negated) {
            preferred_pet = 'n';
        }
        return true;
    }
    // Names are copied by nmcpy, so they end at a comma and are cut to fit PL_PSIZ. "horsename"
    // needs five letters to be recognised, the others three.
    static const struct {
        const char *name;
        int minlen;
        char *field;
    } pets[] = {{"ghoulname", 3, ghoulname},
                {"wolfname", 3, wolfname},
                {"catname", 3, catname},
                {"dogname", 3, dogname},
                {"horsename", 5, horsename}};
    for (const auto &p : pets) {
        if (match_optname(opts, p.name, p.minlen, true)) {
            if (negated) {
                bad_negation(p.name, false);
            } else if ((op = string_for_env_opt(p.name, opts, false)) != nullptr) {
                nmcpy(p.field, op, PL_PSIZ);
            }
            return true;
        }
    }
    return false;
}

// Menus and messages: menu colours, the number pad, the run display, message history and
// window, fonts.
bool parse_message_option(char *opts, bool negated) {
    char *op;
    // The boolean "menucolors" has ten letters against the nine here, so it does not match and
    // goes on to parse_boolean.
    if (match_optname(opts, "menucolor", 9, true)) {
        if (negated) {
            bad_negation("menucolor", false);
        } else if ((op = string_for_env_opt("menucolor", opts, false)) != nullptr) {
            if (!add_menu_coloring(op)) {
                badoption(opts);
            }
        }
        return true;
    }
    if (match_optname(opts, "number_pad", 10, true)) {
        parse_number_pad(opts, negated);
        return true;
    }
    if (match_optname(opts, "runmode", 4, true)) {
        if (negated) {
            iflags.runmode = 0;
        } else if ((op = string_for_opt(opts, false)) != nullptr) {
            static const char *const words[] = {"teleport", "run", "walk", "crawl"};
            // Here the value may be shortened, since only its own length is compared: "w" gives
            // walk, 2. The first word that fits wins. A bare negation gives 0, the same as
            // "teleport".
            int n = static_cast<int>(std::strlen(op));
            int i;
            for (i = 0; i < 4; i++) {
                if (!strncmpi(op, words[i], n)) {
                    iflags.runmode = i;
                    break;
                }
            }
            if (i == 4) {
                badoption(opts);
            }
        }
        return true;
    }
    if (match_optname(opts, "msghistory", 3, true)) {
        op = string_for_env_opt("msghistory", opts, negated);
        // In the game the refusal has already been shown by string_for_env_opt. Without this
        // return a negation would still go on and clear the history length.
        if (!initial) {
            return true;
        }
        if (op && !negated) {
            iflags.msghistory = static_cast<uint32_t>(std::atoi(op));
        } else if (negated) {
            if (op) {
                bad_negation("msghistory", true);
            } else {
                iflags.msghistory = 0;
            }
        }
        return true;
    }
    if (match_optname(opts, "msg_window", 4, true)) {
        // The value must start with s, c, f or r. Without one, the plain option gives 'f' and its
        // negation 's'. When a value is given, a negation in front of it has no effect.
        if ((op = string_for_opt(opts, true)) != nullptr) {
            char c = lowc(*op);
            if (c == 's' || c == 'c' || c == 'f' || c == 'r') {
                iflags.msg_window = c;
            } else {
                badoption(opts);
            }
        } else {
            iflags.msg_window = negated ? 's' : 'f';
        }
        return true;
    }
    // Any text starting with "font" ends here, and parse_font reports those it does not know.
    if (!strncmpi(opts, "font", 4)) {
        parse_font(opts, negated);
        return true;
    }
    return false;
}

// The fruit and the symbols the map is drawn with.
bool parse_symbol_option(char *opts, bool negated) {
    char *op;
    if (match_optname(opts, "fruit", 2, true)) {
        op = string_for_opt(opts, negated);
        if (negated) {
            if (op) {
                bad_negation("fruit", true);
                return true;
            }
            // A bare negation works like an empty name, which becomes "slime mold" below.
            op = const_cast<char *>("");
        } else {
            if (!op) {
                return true;
            }
            // In the game a new name is refused once the list holds 100 entries, while a name
            // already in it can still be chosen. This stays below the 127 ids that fruitadd can
            // give out.
            if (!initial) {
                int count = 0;
                bool known = false;
                for (fruit_entry *f = ffruit; f; f = f->nextf) {
                    if (!std::strncmp(f->fname, op, PL_FSIZ)) {
                        known = true;
                    }
                    count++;
                }
                if (!known && count > 99) {
                    pline("FRUITの指定をそんなに沢山しても実りあることにはならない．");
                    return true;
                }
            }
        }
        nmcpy(pl_fruit, op, PL_FSIZ);
        if (!*pl_fruit) {
            nmcpy(pl_fruit, "slime mold", PL_FSIZ);
        }
        // At start-up the fruit is not entered yet, as a later option may still change it;
        // initoptions does that at the very end. The argument must be pl_fruit itself for it to
        // count as the player's own.
        if (!initial) {
            (void)fruitadd(pl_fruit);
        }
        return true;
    }
    // Each row is a stretch of the map symbol table: dungeon covers 0 to 41, traps 42 to 63,
    // effects 64 to 92, and graphics starts at 0 for the whole table. The same numbers are used
    // for the keywords in parse_config_line and must agree with them.
    static const struct {
        const char *name;
        int maxlen;
        int offset;
    } graphics[] = {
        {"graphics", MAXPCHARS, 0}, {"dungeon", 42, 0}, {"traps", 22, 42}, {"effects", 29, 64}};
    for (const auto &g : graphics) {
        if (match_optname(opts, g.name, 2, true)) {
            if (negated) {
                bad_negation(g.name, false);
            } else {
                graphics_opts(opts, g.name, g.maxlen, g.offset);
            }
            return true;
        }
    }
    if (match_optname(opts, "objects", 7, true)) {
        if ((op = string_for_env_opt("objects", opts, false)) != nullptr) {
            escapes(op, op);
            // The first character goes to class 1, as class 0 is not set by this option. A short
            // text changes only the leading classes and the rest keep their symbols. The monsters
            // list below works the same way.
            for (int i = 0; op[i] && i < MAXOCLASSES - 1; i++) {
                oc_syms[i + 1] = static_cast<unsigned char>(op[i]);
            }
        }
        return true;
    }
    if (match_optname(opts, "monsters", 8, true)) {
        if ((op = string_for_env_opt("monsters", opts, false)) != nullptr) {
            escapes(op, op);
            for (int i = 0; op[i] && i < MAXMCLASSES - 1; i++) {
                monsyms[i + 1] = static_cast<unsigned char>(op[i]);
            }
        }
        return true;
    }
    if (match_optname(opts, "warnings", 5, true)) {
        if ((op = string_for_env_opt("warnings", opts, false)) != nullptr) {
            escapes(op, op);
            // Starts as zeros so that assign_warnings keeps the symbols for which the text has no
            // character.
            unsigned char syms[WARNCOUNT] = {};
            for (int i = 0; op[i] && i < WARNCOUNT; i++) {
                syms[i] = static_cast<unsigned char>(op[i]);
            }
            assign_warnings(syms);
        }
        return true;
    }
    if (match_optname(opts, "boulder", 7, true)) {
        parse_boulder(opts);
        return true;
    }
    return false;
}

// Who the hero is (name, role, race, gender, alignment) and where the port aligns its windows.
bool parse_character_option(char *opts, bool negated) {
    char *op;
    if (match_optname(opts, "name", 4, true)) {
        if ((op = string_for_env_opt("name", opts, false)) != nullptr) {
            nmcpy(plname, op, PL_NSIZ);
        }
        return true;
    }
    if (match_optname(opts, "role", 4, true) || match_optname(opts, "character", 4, true)) {
        if ((op = string_for_env_opt("role", opts, false)) != nullptr) {
            int i = str2role(op);
            if (i == ROLE_NONE) {
                badoption(opts);
            } else {
                // The index decides the role, while pl_character keeps the text as the player
                // wrote it. Neither is touched when str2role does not know the name.
                flags.init_role = i;
                nmcpy(pl_character, op, PL_NSIZ);
            }
        }
        return true;
    }
    if (match_optname(opts, "race", 4, true)) {
        if ((op = string_for_env_opt("race", opts, false)) != nullptr) {
            int i = str2race(op);
            if (i == ROLE_NONE) {
                badoption(opts);
            } else {
                flags.init_race = i;
                pl_race = *op;
            }
        }
        return true;
    }
    if (match_optname(opts, "gender", 4, true)) {
        if ((op = string_for_env_opt("gender", opts, false)) != nullptr) {
            int i = str2gend(op);
            if (i == ROLE_NONE) {
                badoption(opts);
            } else {
                flags.init_gender = i;
                // The two fields must agree, with 1 for female, as parse_special_name also stores
                // them.
                flags.female = static_cast<boolean>(i);
            }
        }
        return true;
    }
    if (match_optname(opts, "altkeyhandler", 4, true)) {
        (void)string_for_opt(opts, false);
        return true;
    }
    // This name and the next must be written in full, 12 and 13 letters. "align" itself takes at
    // most its own 5 letters, so "align_s" fits none of the three.
    if (match_optname(opts, "align_status", 12, true)) {
        parse_alignment_word(opts, "align_status", negated, &iflags.align_status);
        return true;
    }
    if (match_optname(opts, "align_message", 13, true)) {
        parse_alignment_word(opts, "align_message", negated, &iflags.align_message);
        return true;
    }
    if (match_optname(opts, "align", 5, true)) {
        if ((op = string_for_env_opt("align", opts, false)) != nullptr) {
            int i = str2align(op);
            if (i == ROLE_NONE) {
                badoption(opts);
            } else {
                flags.init_align = i;
            }
        }
        return true;
    }
    return false;
}

// How the game plays: pack order, pickup, player selection, disclosure, console code, scores
// and alerts.
bool parse_play_option(char *opts, bool negated) {
    char *op;
    if (match_optname(opts, "packorder", 4, true)) {
        parse_packorder(opts);
        return true;
    }
    if (match_optname(opts, "pickup_burden", 8, true)) {
        if ((op = string_for_env_opt("pickup_burden", opts, false)) != nullptr) {
            // The first letter picks a level from 0 to 5, and 'o' and 't' share level 4.
            // initoptions starts with 2, the same as 's'.
            switch (lowc(*op)) {
            case 'u':
                flags.pickup_burden = 0;
                break;
            case 'b':
                flags.pickup_burden = 1;
                break;
            case 's':
                flags.pickup_burden = 2;
                break;
            case 'n':
                flags.pickup_burden = 3;
                break;
            case 'o':
            case 't':
                flags.pickup_burden = 4;
                break;
            case 'l':
                flags.pickup_burden = 5;
                break;
            default:
                badoption(opts);
                break;
            }
        }
        return true;
    }
    if (match_optname(opts, "pickup_types", 8, true)) {
        (void)parse_pickup_types(opts, negated);
        return true;
    }
    if (match_optname(opts, "player_selection", 16, true)) {
        op = string_for_opt(opts, negated);
        if (negated) {
            bad_negation("player_selection", true);
        } else if (op) {
            if (!strncmpi(op, "dialog", 6)) {
                iflags.player_selection = 0;
            } else if (!strncmpi(op, "prompt", 6)) {
                iflags.player_selection = 1;
            } else {
                badoption(opts);
            }
        }
        return true;
    }
    if (match_optname(opts, "disclose", 7, true)) {
        parse_disclose(opts, negated);
        return true;
    }
    if (!strncmpi(opts, "kco", 3)) {
        if ((op = string_for_env_opt("kcode", opts, false)) != nullptr) {
            setkcode(*op);
            follow_kcode();
        }
        return true;
    }
    if (match_optname(opts, "scores", 4, true)) {
        parse_scores(opts);
        return true;
    }
    if (match_optname(opts, "suppress_alert", 4, true)) {
        parse_suppress_alert(opts, negated);
        return true;
    }
    return false;
}

// The screen: tiles, video modes and colours, sound card, map mode and scrolling, window
// types and colours, menu style and headings.
bool parse_screen_option(char *opts, bool negated) {
    char *op;
    // Four letters are enough, so a bare "tile" means tileset. The tile_width, tile_height and
    // tile_file options further down ask for their whole names.
    if (match_optname(opts, "tileset", 4, true)) {
        parse_tileset_choice(opts, negated);
        return true;
    }
    // The longer names need six letters, so plain "video" passes them by and reaches its own test
    // below, while "videoc" already means the colours.
    if (match_optname(opts, "videocolors", 6, true) ||
        match_optname(opts, "videocolours", 10, true)) {
        parse_video(opts, negated, "videocolors", assign_videocolors);
        return true;
    }
    if (match_optname(opts, "videoshades", 6, true)) {
        parse_video(opts, negated, "videoshades", assign_videoshades);
        return true;
    }
    if (match_optname(opts, "video", 5, true)) {
        parse_video(opts, negated, "video", assign_video);
        return true;
    }
    if (match_optname(opts, "soundcard", 6, true)) {
        parse_video(opts, negated, "soundcard", assign_soundcard);
        return true;
    }
    if (match_optname(opts, "map_mode", 8, true)) {
        parse_map_mode(opts, negated);
        return true;
    }
    if (match_optname(opts, "scroll_amount", 13, true)) {
        parse_number(opts, "scroll_amount", negated, &iflags.scroll_amount, 1);
        return true;
    }
    if (match_optname(opts, "scroll_margin", 13, true)) {
        parse_number(opts, "scroll_margin", negated, &iflags.scroll_margin, 5);
        return true;
    }
    // The name is recognised but sets nothing, so a file that has it is read without complaint.
    // parseoptions also leaves it out of the duplicate count, so it may be repeated.
    if (match_optname(opts, "subkeyvalue", 5, true)) {
        if (negated) {
            bad_negation("subkeyvalue", false);
        }
        return true;
    }
    if (match_optname(opts, "tile_width", 10, true)) {
        parse_number(opts, "tile_width", negated, &iflags.tile_width, 0);
        return true;
    }
    if (match_optname(opts, "tile_height", 11, true)) {
        parse_number(opts, "tile_height", negated, &iflags.tile_height, 0);
        return true;
    }
    if (match_optname(opts, "vary_msgcount", 13, true)) {
        parse_number(opts, "vary_msgcount", negated, &iflags.vary_msgcount, 0);
        return true;
    }
    if (match_optname(opts, "tile_file", 9, true)) {
        if ((op = string_for_opt(opts, false)) != nullptr) {
            free(iflags.tile_file);
            iflags.tile_file = alloc_copy(op);
        }
        return true;
    }
    // "win" and even "window" mean windowtype. Seven letters are needed to reach windowcolors, and
    // at that length the two names already differ.
    if (match_optname(opts, "windowtype", 3, true)) {
        if ((op = string_for_env_opt("windowtype", opts, false)) != nullptr) {
            char buf[16];
            nmcpy(buf, op, sizeof buf);
            choose_windows(buf);
        }
        return true;
    }
    if (match_optname(opts, "windowcolors", 7, true)) {
        if (negated) {
            bad_negation("windowcolors", true);
        } else if ((op = string_for_opt(opts, false)) != nullptr) {
            if (!set_window_colors(op)) {
                badoption(opts);
            }
        }
        return true;
    }
    if (match_optname(opts, "menustyle", 4, true)) {
        // A text of up to five letters such as "menu" needs no value and gives style 3, and a
        // negation alone gives 0. Anything longer without a value is reported by string_for_opt
        // and changes nothing.
        bool val_required = std::strlen(opts) > 5 && !negated;
        op = string_for_opt(opts, !val_required);
        if (!op) {
            if (!val_required) {
                flags.menu_style = negated ? 0 : 3;
            }
            return true;
        }
        switch (lowc(*op)) {
        case 't':
        case 'n':
            flags.menu_style = 0;
            break;
        case 'c':
            flags.menu_style = 1;
            break;
        case 'p':
            flags.menu_style = 2;
            break;
        case 'f':
            flags.menu_style = 3;
            break;
        default:
            badoption(opts);
            break;
        }
        return true;
    }
    if (match_optname(opts, "menu_headings", 12, true)) {
        parse_menu_headings(opts);
        return true;
    }
    return false;
}

// The keys that menus answer to.
bool parse_menu_key_option(char *opts, bool negated) {
    // Whole names only, followed by a value. The table's command character is passed on as the
    // target of the alias.
    for (const menu_cmd_info &info : default_menu_cmd_info) {
        if (match_optname(opts, info.name, static_cast<int>(std::strlen(info.name)), true)) {
            parse_menu_key(opts, negated, info);
            return true;
        }
    }
    return false;
}

} // namespace

// Handles one list of options separated by commas and writes into the text while doing so. Each
// option is stripped of blanks and negations, then offered to the groups below until one claims
// it. The caller's buffer must be writable and is not usable afterwards.
void parseoptions(char *opts, boolean tinitial, boolean tfrom_file) {
    initial = tinitial;
    from_file = tfrom_file;
    char *comma = std::strchr(opts, ',');
    // The part after the comma is handled first, so the list works from right to left and the
    // leftmost of two conflicting settings wins: "color,!color" ends with color on. The call below
    // sets the same two file-wide flags, which is why they are set again after it.
    if (comma) {
        *comma++ = '\0';
        parseoptions(comma, tinitial, tfrom_file);
        initial = tinitial;
        from_file = tfrom_file;
    }
    // Measured after the split, so the limit is on each single option and not on the list.
    // parse_menu_key depends on it for the size of its buffer.
    if (std::strlen(opts) > MAX_OPT_LEN) {
        badoption("オプションが長すぎます");
        return;
    }
    // strip blanks at both ends
    while (is_blank(*opts)) {
        opts++;
    }
    // Without this a boolean with a trailing blank would not be recognised: "color " has six
    // characters, one more than the name.
    char *end = eos(opts);
    while (end > opts && is_blank(end[-1])) {
        *--end = '\0';
    }
    if (!*opts) {
        return;
    }
    bool negated = skip_negation(&opts);
    if (match_optname(opts, "colour", 5, false)) {
        // The text matched at least five letters, so the five of "color" and the closing zero fit
        // in its place.
        std::strcpy(opts, "color");
    }
    // Counts compound options only. A boolean is counted in parse_boolean, once its row is known.
    if (!match_optname(opts, "subkeyvalue", 5, true)) {
        (void)duplicate_opt_detection(opts, true);
    }

    // The kinds are tried in this order, which is the order the names were always tried in:
    // an abbreviation that two names share goes to the first.
    if (parse_special_name(opts, negated) || parse_pet_option(opts, negated) ||
        parse_message_option(opts, negated) || parse_symbol_option(opts, negated) ||
        parse_character_option(opts, negated) || parse_play_option(opts, negated) ||
        parse_screen_option(opts, negated) || parse_menu_key_option(opts, negated)) {
        return;
    }
    // what is left can only be a boolean
    if (!parse_boolean(opts, negated)) {
        // No group claimed the text. An option with a known name but a bad value does not get
        // here, because its own parser has reported it.
        badoption(opts);
    }
}

// ---- the configuration file ------------------------------------------------------------------

char configfile[256] = "defaults.qz";
// Tried when the file named in configfile cannot be opened. If it opens, its name replaces
// configfile so that later messages name the right file.
const char backward_compat_configfile[] = "zethrun.cnf";
char wizkit[WIZKIT_SIZE];
// The first no_tilesets entries are complete. The one after them is where parsetileset builds the
// next.
tileset_entry tilesets[MAXNOTILESETS];
int no_tilesets = 0;
const tileset_entry def_tilesets[2] = {
    {"Planer style tiles", "morvane1.tib", 0},
    {"", "", 0},
};

namespace {

// unique_ptr does not call this for a null pointer, so fclose is given only files that were
// opened.
struct file_closer {
    void operator()(FILE *f) const {
        std::fclose(f);
    }
};
using config_file = std::unique_ptr<FILE, file_closer>;

char *owned_prefix[PREFIX_COUNT]; // copies made here (start-up's one string is shared)

const struct {
    const char *name;
    int minlen;
    int prefix;
} prefix_keywords[] = {
    {"KELMDIR", 4, GAMEPREFIX},       {"LEVELDIR", 4, LEVELPREFIX}, {"LEVELS", 4, LEVELPREFIX},
    {"SAVEDIR", 4, SAVEPREFIX},       {"BONESDIR", 5, BONESPREFIX}, {"DATADIR", 4, DATAPREFIX},
    {"SCOREDIR", 4, SCOREPREFIX},     {"LOCKDIR", 4, LOCKPREFIX},   {"CONFIGDIR", 4, CONFIGPREFIX},
    {"TROUBLEDIR", 4, TROUBLEPREFIX},
};

// Reads one line into buf (CONFIG_LINE_SIZE bytes) without its line end; false at the end of
// the file. A longer line is cut to what fits and the rest of it is skipped; *overlong says so.
// A configuration file is read up to this many bytes: a file that never ends (a device, say)
// must not hold start-up for ever.
constexpr long CONFIG_MAX_BYTES = 1L << 20;
// Shared by all reading of the file, including the continuation lines that get_uchars fetches.
// read_config_file fills it up again before the first line.
long config_bytes_left = CONFIG_MAX_BYTES;

// Returns true with *overlong set for any line that must be refused, whether it was cut short or
// had characters that cannot be converted. The caller should then report buf and go on, and not
// parse it.
bool read_line(FILE *fp, char *buf, bool *overlong) {
    *overlong = false;
    if (config_bytes_left <= 0 || !std::fgets(buf, CONFIG_LINE_SIZE, fp)) {
        return false;
    }
    size_t n = std::strlen(buf);
    // The extra one makes each line use up some of the budget, even one that begins with a zero
    // byte and so has a length of 0. Without it a file of such lines would never run out.
    config_bytes_left -= static_cast<long>(n) + 1;
    if (n > 0 && buf[n - 1] == '\n') {
        buf[--n] = '\0';
    } else if (!std::feof(fp)) {
        // The buffer is full with no line end in it. One more character is read to tell a line
        // that just fits, where the newline comes next, from one that goes on and is really cut.
        int c = std::fgetc(fp);
        if (c != '\n' && c != EOF) {
            *overlong = true;
            // The skipped bytes count against the budget too, so a single line without an end also
            // stops.
            while (--config_bytes_left > 0 && (c = std::fgetc(fp)) != EOF && c != '\n') {
            }
        }
    }
    // a line written on DOS ends in CR LF
    if (n > 0 && buf[n - 1] == '\r') {
        buf[--n] = '\0';
    }
    // the file is UTF-8, read as the same text typed would be
    bool whole = true;
    const char *conv = str2ic(outside2console(buf, &whole));
    if (!whole) {
        // refused whole, as a line cut short is, and told back as it was written
        char told[CONFIG_LINE_SIZE];
        std::snprintf(told, sizeof told, "%s", outside_told(buf));
        jcut(told);
        char shown[51];
        const size_t cut = std::min(std::strlen(told), sizeof shown - 1);
        std::memcpy(shown, told, cut);
        shown[cut] = '\0';
        jcut(shown);
        raw_printf("%sの行には端末の漢字コードにない文字があります: \"%s\"", configfile, shown);
        std::snprintf(buf, CONFIG_LINE_SIZE, "%s", told);
        jcut(buf, CONFIG_LINE_SIZE - 1);
        *overlong = true;
        return true;
    }
    // The converted text can be longer than what was read, so it is cut here to the size of buf.
    std::snprintf(buf, CONFIG_LINE_SIZE, "%s", conv);
    return true;
}

// "name"/"filename" values and the flags of one tile set item.
bool tileset_bad = false;

void badtileoption(const char *text) {
    raw_printf("%s内のTILESETに文法エラー: %s．", configfile, text);
    win_wait_synch();
    tileset_bad = true;
}

} // namespace

void adjust_prefix(char *bufp, int prefix) {
    if (prefix < 0 || prefix >= PREFIX_COUNT) {
        return;
    }
    // Only the first directory of a list separated by ';' is used. An empty one leaves the prefix
    // unchanged.
    char *semi = std::strchr(bufp, ';');
    if (semi) {
        *semi = '\0';
    }
    if (!*bufp) {
        return;
    }
    // a directory that leaves no room for a file name in it could never be used: the prefix
    // stays as it was
    if (std::strlen(bufp) + 1 >= FQN_MAX_FILENAME) {
        raw_printf("%s内のディレクトリ名が長すぎる: %.20s．", configfile, bufp);
        win_wait_synch();
        return;
    }
    // Two bytes beyond the text: one for the closing zero and one for the slash that append_slash
    // may add.
    char *copy = static_cast<char *>(alloc(std::strlen(bufp) + 2));
    std::strcpy(copy, bufp);
    append_slash(copy);
    // the copy made here before goes, whether the prefix still names it or was set aside: no
    // other pointer keeps it
    free(owned_prefix[prefix]);
    fqn_prefix[prefix] = copy;
    owned_prefix[prefix] = copy;
}

// A prefix is cleared only if it still points to the copy made here, so that no pointer to freed
// memory stays behind. One that has since been set to something else is left alone. A prefix with
// no copy passes through unharmed, as free accepts null.
void free_prefix_copies() {
    for (int i = 0; i < PREFIX_COUNT; i++) {
        if (fqn_prefix[i] == owned_prefix[i]) {
            fqn_prefix[i] = nullptr;
        }
        free(owned_prefix[i]);
        owned_prefix[i] = nullptr;
    }
}

// Reads up to maxlen decimal numbers, each one byte, and returns how many places were passed. With
// partial a 0 leaves the list entry as it is: "0 64" keeps list[0], sets list[1] to 64 and returns
// 2. Without it the 0 is stored. After a syntax error the numbers read so far stay in the list.
int get_uchars(FILE *fp, char *buf, char *bufp, unsigned char *list, bool partial, int maxlen,
               const char *name) {
    unsigned int num = 0;
    bool have_num = false;
    int count = 0;
    for (;;) {
        switch (*bufp) {
        case ' ':
        case '\0':
        case '\t':
        case '\n':
        case '\r':
            // A number is stored only when the character after it shows that it has ended. The
            // closing zero of the text comes through here as well, so the last number on the line
            // is stored before the return.
            if (have_num) {
                if (!(partial && num == 0)) {
                    list[count] = static_cast<unsigned char>(num);
                }
                count++;
                num = 0;
                have_num = false;
            }
            // Anything after the last place is ignored. Returning here at once also keeps count
            // below maxlen whenever a number is stored.
            if (count == maxlen || !*bufp) {
                return count;
            }
            bufp++;
            break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            num = num * 10 + static_cast<unsigned int>(*bufp - '0');
            have_num = true;
            bufp++;
            // Checked after each digit, so num cannot grow far enough to overflow. The number that
            // was too large is not stored.
            if (num > 255) {
                // a symbol is one byte
                raw_printf("Syntax error in %s", name);
                win_wait_synch();
                return count;
            }
            break;
        case '\\': {
            if (!fp) {
                raw_printf("Syntax error in %s", name);
                win_wait_synch();
                return count;
            }
            // A backslash straight after a digit, as in "12\", ends the number just as a blank
            // would, so the digits on the next line begin a new one.
            if (have_num) {
                if (!(partial && num == 0)) {
                    list[count] = static_cast<unsigned char>(num);
                }
                count++;
                num = 0;
                have_num = false;
                if (count == maxlen) {
                    return count;
                }
            }
            bool overlong;
            // The next line overwrites buf, which is the very line being read, so bufp has to
            // start again at its beginning. Comment lines between the parts of a list are passed
            // over. A file that ends here leaves the list unfinished and is reported.
            do {
                if (!read_line(fp, buf, &overlong)) {
                    raw_printf("Syntax error in %s", name);
                    win_wait_synch();
                    return count;
                }
            } while (buf[0] == '#');
            bufp = buf;
            break;
        }
        default:
            // the number that stood right before the stray character was read whole
            if (have_num) {
                if (!(partial && num == 0)) {
                    list[count] = static_cast<unsigned char>(num);
                }
                count++;
            }
            raw_printf("Syntax error in %s", name);
            win_wait_synch();
            return count;
        }
    }
}

// Sets one field of the entry being built, tilesets[no_tilesets]. parsetileset must have checked
// that there is room and cleared the entry before.
void parsetilesetopt(char *item) {
    tileset_entry &t = tilesets[no_tilesets];
    bool negated = skip_negation(&item);
    if (match_optname(item, "name", 4, true) || match_optname(item, "filename", 4, true)) {
        bool is_file = match_optname(item, "filename", 4, true);
        if (negated) {
            bad_negation(is_file ? "filename" : "name", false);
            return;
        }
        char *colon = std::strchr(item, ':');
        char *equals = std::strchr(item, '=');
        if (!colon || (equals && equals < colon)) {
            colon = equals;
        }
        if (!colon || !colon[1]) {
            badtileoption(item);
            return;
        }
        if (is_file) {
            copy_text(t.file, sizeof t.file, colon + 1);
        } else {
            copy_text(t.name, sizeof t.name, colon + 1);
        }
        return;
    }
    // The rest are flags that take no value and can be negated. A negation clears the bit, so a
    // later item can undo an earlier one.
    int bit = 0;
    if (match_optname(item, "transparent", 3, false)) {
        bit = TILESET_TRANSPARENT;
    } else if (match_optname(item, "pseudo3D", 3, false)) {
        bit = TILESET_PSEUDO3D;
    } else {
        badtileoption(item);
        return;
    }
    if (negated) {
        t.flags &= ~bit;
    } else {
        t.flags |= bit;
    }
}

// Reads one definition such as "name:Big,file:big.tib,transparent", with the items taken from left
// to right. The entry is not counted while it is being filled, so nothing that goes by no_tilesets
// sees it half made.
void parsetileset(char *value) {
    if (no_tilesets >= MAXNOTILESETS) {
        badtileoption("too many tilesets");
        return;
    }
    tileset_entry &t = tilesets[no_tilesets];
    std::memset(&t, 0, sizeof t);
    char *item = value;
    while (item) {
        char *comma = std::strchr(item, ',');
        if (comma) {
            *comma++ = '\0';
        }
        if (std::strlen(item) > 128) {
            badtileoption("option too long");
        } else {
            while (is_blank(*item)) {
                item++;
            }
            char *end = eos(item);
            while (end > item && is_blank(end[-1])) {
                *--end = '\0';
            }
            if (*item) {
                parsetilesetopt(item);
            }
        }
        item = comma;
    }
    // A tile set needs both a name and a file. Only then is the entry counted; otherwise it is
    // cleared and the next definition uses the same place.
    if (t.name[0] && t.file[0]) {
        no_tilesets++;
    } else {
        badtileoption("Incomplete tileset definition.");
        std::memset(&t, 0, sizeof t);
    }
}

// Handles one line and returns false only when it has no separator or its keyword is unknown. A
// bad value is reported, or passed over, by the code for that keyword and still returns true. fp
// is needed for the symbol lists, which can run on over further lines and then overwrite buf.
bool parse_config_line(FILE *fp, char *buf) {
    if (*buf == '#') {
        return true;
    }
    // trailing blanks go; a line of at most one character is skipped
    char *bufp = eos(buf);
    while (bufp > buf && is_space(bufp[-1])) {
        *--bufp = '\0';
    }
    if (bufp - buf <= 1) {
        return true;
    }
    // The earlier of '=' and ':' ends the keyword, the same choice match_optname makes, so the
    // value found here belongs to the keyword matched below.
    bufp = std::strchr(buf, '=');
    char *altp = std::strchr(buf, ':');
    if (!bufp || (altp && altp < bufp)) {
        bufp = altp;
    }
    if (!bufp) {
        return false;
    }
    do {
        ++bufp;
    } while (is_space(*bufp));

    // The keywords are tried in this order, and one that is shortened so far that it fits two of
    // them goes to the first.
    if (match_optname(buf, "OPTIONS", 4, true)) {
        parseoptions(bufp, 1, 1);
        // An OPTIONS line may have set the name, so the suffix step that follows the NAME keyword
        // is done here too, but only when there is a name.
        if (plname[0]) {
            plnamesuffix();
        }
        return true;
    }
    if (match_optname(buf, "TILESETS", 7, true)) {
        parsetileset(bufp);
        return true;
    }
    for (const auto &k : prefix_keywords) {
        if (match_optname(buf, k.name, k.minlen, true)) {
            adjust_prefix(bufp, k.prefix);
            return true;
        }
    }
    if (match_optname(buf, "NAME", 4, true)) {
        copy_text(plname, PL_NSIZ, bufp);
        plnamesuffix();
        return true;
    }
    if (match_optname(buf, "ROLE", 4, true) || match_optname(buf, "CHARACTER", 4, true)) {
        int i = str2role(bufp);
        // A role that str2role does not know is passed over without a message, and the earlier
        // choice stays.
        if (i >= 0) {
            flags.init_role = i;
        }
        return true;
    }
    static const struct {
        const char *name;
        char *field;
    } pets[] = {{"DOGNAME", dogname},
                {"CATNAME", catname},
                {"WOLFNAME", wolfname},
                {"GHOULNAME", ghoulname}};
    for (const auto &p : pets) {
        if (match_optname(buf, p.name, 3, true)) {
            copy_text(p.field, PL_PSIZ, bufp);
            return true;
        }
    }
    if (match_optname(buf, "BOULDER", 3, true)) {
        (void)get_uchars(fp, buf, bufp, &iflags.boulder, true, 1, "BOULDER");
        return true;
    }
    if (match_optname(buf, "MENUCOLOR", 9, true)) {
        (void)add_menu_coloring(bufp);
        return true;
    }
    // The same stretches of the symbol table as in parse_symbol_option, but given as decimal
    // numbers and not as characters. No partial reading here: a 0 is stored as 0, and
    // assign_graphics gets the count of numbers read.
    static const struct {
        const char *name;
        int maximum;
        int first;
    } symbol_lists[] = {
        {"GRAPHICS", MAXPCHARS, 0}, {"DUNGEON", 42, 0}, {"TRAPS", 22, 42}, {"EFFECTS", 29, 64}};
    for (const auto &s : symbol_lists) {
        if (match_optname(buf, s.name, 4, true)) {
            unsigned char translate[MAXPCHARS] = {};
            int len = get_uchars(fp, buf, bufp, translate, false, s.maximum, s.name);
            assign_graphics(translate, len, s.maximum, s.first);
            return true;
        }
    }
    if (match_optname(buf, "OBJECTS", 3, true)) {
        // The current symbols are copied out first, because with partial reading a 0 or a short
        // list keeps the entries that are already there. The list starts at class 1, so class 0
        // stays as it is. MONSTERS works the same way.
        unsigned char list[MAXOCLASSES - 1];
        std::memcpy(list, oc_syms + 1, sizeof list);
        (void)get_uchars(fp, buf, bufp, list, true, MAXOCLASSES - 1, "OBJECTS");
        std::memcpy(oc_syms + 1, list, sizeof list);
        return true;
    }
    if (match_optname(buf, "MONSTERS", 3, true)) {
        unsigned char list[MAXMCLASSES - 1];
        std::memcpy(list, monsyms + 1, sizeof list);
        (void)get_uchars(fp, buf, bufp, list, true, MAXMCLASSES - 1, "MONSTERS");
        std::memcpy(monsyms + 1, list, sizeof list);
        return true;
    }
    if (match_optname(buf, "WARNINGS", 5, true)) {
        unsigned char list[WARNCOUNT] = {};
        (void)get_uchars(fp, buf, bufp, list, true, WARNCOUNT, "WARNINGS");
        assign_warnings(list);
        return true;
    }
    if (match_optname(buf, "WIZKIT", 6, true)) {
        copy_text(wizkit, sizeof wizkit, bufp);
        return true;
    }
    if (match_optname(buf, "DEBUGNAME", 5, true)) {
        // An empty value keeps the name already set, so the debug name cannot be blanked from the
        // file.
        if (*bufp) {
            copy_text(debug_name, PL_NSIZ, bufp);
        }
        return true;
    }
    return false;
}

// Tries the named file, then the default file, then the older default name, and reads the first
// that opens. If none opens the options stay as they are. The tile set steps at the end run in
// either case. name may be null, which goes straight to the default.
void read_config_file(const char *name) {
    config_file fp;
    if (name) {
        fp.reset(host_fopen(name, "r"));
        struct stat st;
        if (fp && fstat(fileno(fp.get()), &st) == 0 && S_ISDIR(st.st_mode)) {
            fp.reset(); // a directory opens, and has no line to read
            errno = EISDIR;
        }
        if (fp) {
            // (kept for the messages, which are in the game's code)
            copy_text(configfile, sizeof configfile, str2ic(name));
        } else {
            // the file the player named is told; the default file is read in its place
            const int err = errno;
            // The cause was saved in err before this, because the calls made while building and
            // printing the message may change errno.
            raw_printf("設定ファイル%sを読めません(%s)．", str2ic(name), file_error_cause(err));
            win_wait_synch();
        }
    }
    if (!fp) {
        const char *tried = fqname(configfile, CONFIGPREFIX, 0);
        fp.reset(host_fopen(tried, "r"));
        if (!fp) {
            // A file that is simply not there passes without a message. One that exists but cannot
            // be opened is told, since the player would expect its settings to count.
            if (host_exists(tried)) {
                raw_printf("設定ファイル%sを読めません．", configfile);
                win_wait_synch();
            }
            tried = fqname(backward_compat_configfile, CONFIGPREFIX, 0);
            fp.reset(host_fopen(tried, "r"));
            if (fp) {
                copy_text(configfile, sizeof configfile, backward_compat_configfile);
            } else if (host_exists(tried)) {
                raw_printf("設定ファイル%sを読めません．", backward_compat_configfile);
                win_wait_synch();
            }
        }
    }
    if (fp) {
        // Turned off again after the last line. The counters exist only while the file is read,
        // and options parsed later are not counted.
        set_duplicate_opt_detection(true);
        char buf[CONFIG_LINE_SIZE];
        bool overlong;
        // Each file gets the whole allowance, whatever an earlier read used up.
        config_bytes_left = CONFIG_MAX_BYTES;
        while (read_line(fp.get(), buf, &overlong)) {
            if (overlong) {
                // what was cut off is lost, so the line is refused whole
                raw_printf("Bad option line:  \"%.50s\"", buf);
                continue;
            }
            if (!parse_config_line(fp.get(), buf)) {
                raw_printf("Bad option line:  \"%.50s\"", buf);
            }
        }
        // read_line returns false alike for the end of the file, a read error and a used-up
        // budget, so the three are told apart here. The error is asked for first, and fp must
        // still be open for that.
        if (std::ferror(fp.get())) {
            raw_printf("設定ファイル%sを読めません．", configfile);
            win_wait_synch();
        } else if (config_bytes_left <= 0) {
            raw_printf("設定ファイル%sは大きすぎるので，先は読まない．", configfile);
            win_wait_synch();
        }
        fp.reset();
        set_duplicate_opt_detection(false);
    }
    // The built-in tile sets are used only when the file defined none, and they must be in place
    // before the chosen name is looked up below.
    if (no_tilesets == 0) {
        for (const tileset_entry &t : def_tilesets) {
            if (!t.name[0]) {
                break;
            }
            tilesets[no_tilesets++] = t;
        }
    }
    // Checked only now, because the name may have been given on a line before the one that defines
    // it. The table's spelling replaces the player's, and an unknown name is told and cleared.
    if (tileset[0]) {
        int i;
        for (i = 0; i < no_tilesets; i++) {
            if (case_equal(tilesets[i].name, tileset)) {
                break;
            }
        }
        if (i < no_tilesets) {
            nmcpy(tileset, tilesets[i].name, sizeof tileset);
        } else {
            pline("Tileset %s not defined.", tileset);
            tileset[0] = '\0';
        }
    }
}

// Works only in debug mode. The environment variable takes precedence over the WIZKIT line of the
// configuration file. The path is tried as given and then in the configuration directory, and a
// file found in neither place is passed over quietly.
void read_wizkit() {
    if (!flags.debug_mode) {
        return;
    }
    const char *env = qz_getenv("WIZKIT");
    if (env && *env) {
        copy_text(wizkit, sizeof wizkit, env);
    }
    if (!wizkit[0]) {
        return;
    }
    config_file fp(host_fopen(wizkit, "r"));
    if (!fp) {
        fp.reset(host_fopen(fqname(wizkit, CONFIGPREFIX, 0), "r"));
    }
    if (!fp) {
        return;
    }
    bool bad = false;
    char buf[256];
    while (std::fgets(buf, sizeof buf, fp.get())) {
        char *nl = std::strchr(buf, '\n');
        // A line longer than the buffer is used up to 255 characters, and the rest is read away so
        // that it does not come back as an item of its own.
        if (nl) {
            *nl = '\0';
        } else if (!std::feof(fp.get())) {
            int c;
            while ((c = std::fgetc(fp.get())) != EOF && c != '\n') {
            }
        }
        if (!buf[0]) {
            continue;
        }
        char text[256];
        // readobjnam gets its own copy, so buf still holds the line as written for the message
        // below.
        std::snprintf(text, sizeof text, "%s", buf);
        object *otmp = readobjnam(text, nullptr, false);
        if (!otmp) {
            raw_printf("Bad wizkit item: \"%.60s\"", buf);
            bad = true;
        } else if (otmp != &zeroobj) {
            (void)addinv(otmp);
        }
    }
    // One wait for all the bad lines together, after the last of them has been shown.
    if (bad) {
        win_wait_synch();
    }
}
