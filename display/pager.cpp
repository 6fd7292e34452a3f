// Help: the keyed help database, the one-line key help, the help menu and the history.
#include "display/pager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/cmd.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/pcmain.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/dlb.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

namespace {

// Bounds each read in dowhatdoes_core, so at most 249 characters of a line arrive in one go. The
// padded copy made there is sized from this constant too.
constexpr int KEYHELP_LINE = 250;   // the longest line of the key help that is read whole
// MAX_GLYPH lies just past the last glyph that glyph_char accepts, so it cannot be mistaken for a
// real picture.
constexpr int NO_GLYPH = MAX_GLYPH; // a menu line without a picture

const char DATAFILE[] = "data";
const char CMDHELPFILE[] = "jcmdhelp";
const char HISTORY[] = "jhistory";

const char cannot_open[] = "データファイルを開けない！";
const char nothing_known[] = "それに関する情報をまったく持っていない．";
const char wrong_format[] = "'data' file in wrong format";

// Removes prefix from the front of s when s begins with it.
bool strip_prefix(char *s, const char *prefix) {
    // On a match the tail is moved down over the prefix together with its terminator, hence the +
    // 1. The two ranges overlap, which is why this is memmove: for "the dog" without "the ", four
    // bytes move four places left. Without a match s stays untouched, so callers can try several
    // prefixes in turn.
    size_t n = std::strlen(prefix);
    if (std::strncmp(s, prefix, n) != 0) {
        return false;
    }
    std::memmove(s, s + n, std::strlen(s + n) + 1);
    return true;
}

// Separates location lines from patterns in the index of the database. A pattern that began with a
// digit would be taken for a location line and end its group early.
bool digit_line(const char *line) {
    return *line >= '0' && *line <= '9';
}

} // namespace

// ---- the help database ----------------------------------------------------------------------

namespace {

// The name looked up, as the database spells its keys: lower case, without the article, the
// attitude, "invisible" or the "interior of" a place, a statue or figurine by its kind alone.
// `alt` is the second spelling tried: the name a thing was given, or the singular.
void lookup_keys(const char *text, const species *ptr, bool typed, char *key, char *alt) {
    // A species taken from the map outranks the text, so a look at a monster searches by its kind
    // whatever the message called it. Typed text is searched as it was entered, and a null text
    // becomes an empty key.
    copy_text(key, LINE_SIZE, ptr && !typed ? ptr->mname : (text ? text : ""));
    lcase(key);
    // This has to go before the articles, because it stands in front of them. With no species
    // given, "interior of a monster" becomes "a monster" here and "monster" in the loop below.
    strip_prefix(key, "interior of ");
    // One article at most is removed. The blank inside each prefix keeps "a " from biting into "an
    // " or into a word that merely starts with a.
    for (const char *article : {"a ", "an ", "the "}) {
        if (strip_prefix(key, article)) {
            break;
        }
    }
    // Attitudes are tried after the article and before "invisible ", so "the peaceful invisible
    // dog" ends up as "dog". Another word order would leave some of the words in the key.
    for (const char *attitude : {"tame ", "peaceful "}) {
        if (strip_prefix(key, attitude)) {
            break;
        }
    }
    strip_prefix(key, "invisible ");
    if (std::strncmp(key, "statue of ", 10) == 0) {
        // Cuts right after the word itself: "statue" has 6 letters and "figurine" 8, so whatever
        // kind it depicts is dropped.
        key[6] = '\0';
    } else if (std::strncmp(key, "figurine of ", 12) == 0) {
        key[8] = '\0';
    }
    *alt = '\0';
    if (!*key) {
        return;
    }
    // "dog named rex" gives the key "dog" and the alternative "rex"; the 7 is the length of "
    // named " with both blanks. This path returns early, so the singular is not tried for a named
    // thing.
    if (char *named = strstri(key, " named ")) {
        copy_text(alt, LINE_SIZE, named + 7);
        // If the text begins with " named ", cutting there would leave an empty key, so the key is
        // kept whole.
        if (named != key) {
            *named = '\0';
        }
        return;
    }
    // What follows " called ", or failing that the first comma, is dropped. A cut at the very
    // start is refused for the same reason as above, and the singular is taken from the shortened
    // key.
    char *cut = strstri(key, " called ");
    if (!cut) {
        cut = std::strstr(key, ", ");
    }
    if (cut && cut != key) {
        *cut = '\0';
    }
    copy_text(alt, LINE_SIZE, makesingular(key));
}

// Two kinds of failure are kept apart because checkfile treats them differently: not_found may be
// answered with a message to the player, while broken has already been reported through impossible
// and gets no second message.
enum class lookup { found, not_found, broken };

// Reads the database's header and its patterns up to the first that matches either spelling; a
// pattern marked with '~' excludes the key from the entry it belongs to. `txt_offset` is where
// the texts begin.
lookup find_pattern(dlb_handle *fp, const char *key, const char *alt, long &txt_offset) {
    char buf[LINE_SIZE];
    // Two lines are read into the same buffer: the first is skipped, and the second holds the
    // offset of the texts as a hexadecimal number. Offsets in the index count from there, so a
    // zero or negative value is rejected as a broken file.
    if (!dlb_fgets(buf, LINE_SIZE, fp) || !dlb_fgets(buf, LINE_SIZE, fp)) {
        impossible("can't read 'data' file");
        return lookup::broken;
    }
    if (std::sscanf(buf, "%8lx\n", &txt_offset) < 1 || txt_offset <= 0) {
        impossible("%s", wrong_format);
        return lookup::broken;
    }
    // While skip is set, the remaining patterns of the current entry are passed over. It is set by
    // a matching '~' pattern and cleared by the next digit line, so an exclusion works only if it
    // stands before the patterns it is meant to override.
    bool skip = false;
    for (;;) {
        // A line starting with '.' closes the index, and running out of lines counts as the same
        // ordinary miss, not as damage.
        if (!dlb_fgets(buf, LINE_SIZE, fp) || *buf == '.') {
            return lookup::not_found;
        }
        if (digit_line(buf)) {
            skip = false;
            continue;
        }
        if (skip) {
            continue;
        }
        // A line without its newline did not fit the buffer or was cut off, so matching against it
        // could give a false result. The newline is removed before pmatch sees the pattern.
        char *nl = std::strchr(buf, '\n');
        if (!nl) {
            impossible("%s", wrong_format);
            return lookup::broken;
        }
        *nl = '\0';
        const char *pattern = *buf == '~' ? buf + 1 : buf;
        if (pmatch(pattern, key) || pmatch(pattern, alt)) {
            if (*buf != '~') {
                // The handle is left just behind the matching pattern. entry_location depends on
                // that position, so nothing may read or seek between the two calls.
                return lookup::found;
            }
            skip = true;
        }
    }
}

// The offset and line count of the entry whose patterns just matched: its first digit line.
bool entry_location(dlb_handle *fp, long &entry_offset, int &entry_count) {
    // One entry may have several patterns in a row that share the digit line after them. The loop
    // passes the patterns left over after the match until it meets that line, which reads as
    // "offset,count": "120,5" means five lines, 120 bytes past the start of the texts.
    char buf[LINE_SIZE];
    do {
        if (!dlb_fgets(buf, LINE_SIZE, fp)) {
            impossible("%s", wrong_format);
            return false;
        }
    } while (!digit_line(buf));
    if (std::sscanf(buf, "%ld,%d\n", &entry_offset, &entry_count) < 2) {
        impossible("%s", wrong_format);
        return false;
    }
    return true;
}

// The entry's lines in a window of their own, read from where the file now stands.
void show_entry(dlb_handle *fp, int entry_count) {
    char buf[LINE_SIZE];
    // The window is destroyed on both ways out. If the texts end before entry_count lines were
    // read, it is dropped without having been displayed.
    winid datawin = win_create_qzwindow(WINDOW_MENU);
    for (int i = 0; i < entry_count; i++) {
        if (!dlb_fgets(buf, LINE_SIZE, fp)) {
            impossible("%s", wrong_format);
            win_destroy_qzwindow(datawin);
            return;
        }
        if (char *nl = std::strchr(buf, '\n')) {
            *nl = '\0';
        }
        // The first byte of a text line is the tab that marks it; it is not shown.
        char line[LINE_SIZE];
        copy_text(line, sizeof line, *buf ? buf + 1 : buf);
        if (std::strchr(line, '\t')) {
            tabexpand(line);
        }
        win_putstr(datawin, 0, line);
    }
    win_display_qzwindow(datawin, 0);
    win_destroy_qzwindow(datawin);
}

// Lets unique_ptr close the database, so each of the returns in checkfile releases the handle
// without a call of its own.
struct data_file_closer {
    void operator()(dlb_handle *fp) const {
        dlb_fclose(fp);
    }
};

} // namespace

// Runs the lookup in a fixed order: build the keys, find a pattern, read the location, ask, seek,
// show. Each step relies on the file position or the offset left by the one before. `typed` means
// that the player entered the text, so a miss is answered aloud; a miss after a look at the map
// passes silently. `no_question` skips the offer of details.
void checkfile(const char *text, const species *ptr, bool typed, bool no_question) {
    std::unique_ptr<dlb_handle, data_file_closer> fp(dlb_fopen(DATAFILE, "r"));
    if (!fp) {
        pline("%s", cannot_open);
        return;
    }
    char key[LINE_SIZE], alt[LINE_SIZE];
    lookup_keys(text, ptr, typed, key, alt);
    long txt_offset = 0;
    // An empty key counts as a miss without any search. A matching pattern also guarantees that
    // txt_offset is positive, which the overflow test before the seek relies on.
    const lookup found = *key ? find_pattern(fp.get(), key, alt, txt_offset) : lookup::not_found;
    if (found != lookup::found) {
        if (found == lookup::not_found && typed) {
            pline("%s", nothing_known);
        }
        return;
    }
    long entry_offset = 0;
    int entry_count = 0;
    if (!entry_location(fp.get(), entry_offset, entry_count)) {
        return;
    }
    // The question comes only after an entry has been located, so the player is not offered
    // details that do not exist. Anything but 'y' leaves without showing it.
    if (!typed && !no_question && yn_function("詳細を見る？", ynchars, 'n') != 'y') {
        return;
    }
    // An offset that would carry the position past the largest file is as bad as a failed seek.
    if (entry_offset < 0 || entry_offset > LONG_MAX - txt_offset ||
        dlb_fseek(fp.get(), txt_offset + entry_offset, SEEK_SET) < 0) {
        pline("'data'ファイルのシークエラー！");
        return;
    }
    show_entry(fp.get(), entry_count);
}

// ---- the key help ---------------------------------------------------------------------------

const char *dowhatdoes_core(char key, char *buf) {
    // Scans the key help for the first line that describes the key and copies it to buf, with the
    // key in a column eight wide. buf must hold LINE_SIZE bytes. The null result covers both an
    // unopened file and a key without a line; only the first prints a message here.
    dlb_handle *fp = dlb_fopen(CMDHELPFILE, "r");
    if (!fp) {
        pline("%s", cannot_open);
        return nullptr;
    }
    // The unsigned copy matters where char is signed: a key with the high bit set would be
    // negative and pass the test for control keys. Code 1 becomes 'A' (1 + 64 = 65) and 27 becomes
    // '['; 0xE1 has its high bit removed and becomes the meta key 'a' (0x61). Zero in ctrl or meta
    // means the key is not of that sort.
    const unsigned char k = static_cast<unsigned char>(key);
    const char ctrl = k <= 27 ? static_cast<char>(k + 64) : 0;
    const char meta = (k & 0x80) ? static_cast<char>(k & 0x7f) : 0;

    char line[LINE_SIZE];
    while (dlb_fgets(line, KEYHELP_LINE, fp)) {
        bool match = (ctrl && line[0] == '^' && line[1] == ctrl) ||
                     (meta && line[0] == 'M' && line[1] == '-' && line[2] == meta) ||
                     line[0] == key;
        if (!match) {
            continue;
        }
        // strcspn gives the full length when the character is absent, so both cuts are harmless on
        // a line without a newline or carriage return.
        line[std::strcspn(line, "\n")] = '\0';
        line[std::strcspn(line, "\r")] = '\0';
        // The worst case is a plain key: a line of 249 characters loses its key and tab and gains
        // eight columns, 247 + 8 = 255 characters, which fits with its terminator.
        char result[KEYHELP_LINE + 16]; // the key part padded to eight columns
        // The three layouts differ only in the blanks after the key: "^A" takes 2 columns and 6
        // blanks, "M-a" 3 and 5, a plain key 1 and 7. A line without a tab right after the key is
        // copied as it stands.
        if (ctrl && line[0] == '^' && line[1] == ctrl && line[2] == '\t') {
            std::snprintf(result, sizeof result, "^%c      %s", ctrl, line + 3);
        } else if (meta && line[0] == 'M' && line[1] == '-' && line[2] == meta && line[3] == '\t') {
            std::snprintf(result, sizeof result, "M-%c     %s", meta, line + 4);
        } else if (line[0] && line[1] == '\t') {
            std::snprintf(result, sizeof result, "%c       %s", line[0], line + 2);
        } else {
            copy_text(result, sizeof result, line);
        }
        dlb_fclose(fp);
        copy_text(buf, LINE_SIZE, result);
        return buf;
    }
    dlb_fclose(fp);
    return nullptr;
}

// Passes its own buffer, which the returned text points into, so the text is printed before the
// function ends.
int dowhatdoes() {
    char key = yn_function("どういうコマンド？", nullptr, '\0');
    char buf[LINE_SIZE];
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

// Must stay equal to the position of that line in help_menu_items, counted from zero; dohelp
// blanks the row by this index.
constexpr int WIZHELP_LINE = 11; // the row index of the debug-mode line

// The cases are row positions plus one, as dohelp assigns them. A row inserted or moved in
// help_menu_items needs the same change here. A choice of 0, the identifier of a blank row, falls
// through to the default and does nothing.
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
    winid tmpwin = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(tmpwin);
    // Outside debug mode row 11 becomes blank and row 12 becomes the terminator, so the list ends
    // one row sooner. This writes to the shared array itself, and it must happen before the loop
    // that fills the menu.
    if (!flags.debug_mode) {
        help_menu_items[WIZHELP_LINE] = "";
        help_menu_items[WIZHELP_LINE + 1] = nullptr;
    }
    for (int i = 0; help_menu_items[i]; i++) {
        menu_ident any{};
        char text[LINE_SIZE];
        // The row starting with '%' is a format string and goes through snprintf; the others are
        // copied verbatim. Its fixed identifier 11 agrees with its place, index 10 plus one, and
        // so must follow the row if it moves.
        if (help_menu_items[i][0] == '%') {
            std::snprintf(text, sizeof text, help_menu_items[i], "PC");
            any.a_int = 11;
        } else {
            copy_text(text, sizeof text, help_menu_items[i]);
            // An empty text gets identifier 0 instead of a row number, so the blank line does not
            // map to a help topic.
            any.a_int = *text ? i + 1 : 0;
        }
        win_add_menu(tmpwin, NO_GLYPH, &any, 0, 0, ATR_NONE, text, false);
    }
    win_end_menu(tmpwin, "選んでください：");
    menu_pick *selected = nullptr;
    int n = win_select_menu(tmpwin, PICK_ONE, &selected);
    // The menu window goes before help_action runs, since that may open displays of its own. The
    // choice is likewise read out of the selection before the list is freed.
    win_destroy_qzwindow(tmpwin);
    if (n > 0 && selected) {
        int choice = selected[0].item.a_int;
        std::free(selected);
        help_action(choice);
    }
    return 0;
}

// ---- the look command ------------------------------------------------------------------------

namespace {

constexpr char look_goal[] = "謎の物体";
constexpr char mon_interior[] = "怪物の内部";

// Appends to a 256-byte buffer, cutting at a character boundary.
void append_bounded(char *buf, const char *text) {
    // With 255 characters already in place there is room for the terminator alone, and the text is
    // dropped. Otherwise copy_text gets just the space that remains, so callers can chain appends
    // without checking lengths.
    size_t n = std::strlen(buf);
    if (n + 1 >= LINE_SIZE) {
        return;
    }
    copy_text(buf + n, LINE_SIZE - n, text);
}

// The map character a glyph shows.
int glyph_char(int glyph, int x, int y) {
    // The glyph numbers are split into consecutive ranges, and each branch subtracts the start of
    // its range to get an index into the matching symbol table. A glyph outside the ranges tested
    // is reported and shown as a blank.
    if (glyph >= GLYPH_CMAP_OFF && glyph < GLYPH_CMAP_OFF + MAXPCHARS) {
        return showsyms[glyph - GLYPH_CMAP_OFF];
    }
    if ((glyph >= GLYPH_OBJ_OFF && glyph < GLYPH_CMAP_OFF) ||
        (glyph >= GLYPH_BODY_OFF && glyph < GLYPH_RIDDEN_OFF)) {
        // Bodies lie below GLYPH_OBJ_OFF, so this one comparison tells the two accepted ranges
        // apart. A body glyph names a species, but its character is that of the corpse class.
        int kind = glyph >= GLYPH_OBJ_OFF ? glyph - GLYPH_OBJ_OFF : CORPSE;
        int sym = oc_syms[static_cast<unsigned char>(objects[kind].class_code) % MAXOCLASSES];
        // Boulders share their class symbol with other things, so the player's own boulder symbol
        // replaces it only for the boulder glyph, and only when one is set.
        if (sym == '`' && glyph == objnum_to_glyph(BOULDER) && iflags.boulder) {
            sym = iflags.boulder;
        }
        return sym;
    }
    // Plain, pet, detected and ridden glyphs show the same class letter for a species. Each range
    // is therefore reduced to a species number first and the letter is looked up once, with -1
    // meaning that the glyph is no monster.
    int species = -1;
    if (glyph >= GLYPH_MON_OFF && glyph < GLYPH_PET_OFF) {
        species = glyph - GLYPH_MON_OFF;
    } else if (glyph >= GLYPH_PET_OFF && glyph < GLYPH_INVISIBLE) {
        species = glyph - GLYPH_PET_OFF;
    } else if (glyph >= GLYPH_DETECT_OFF && glyph < GLYPH_BODY_OFF) {
        species = glyph - GLYPH_DETECT_OFF;
    } else if (glyph >= GLYPH_RIDDEN_OFF && glyph < GLYPH_OBJ_OFF) {
        species = glyph - GLYPH_RIDDEN_OFF;
    }
    if (species >= 0) {
        return monsyms[mons[species].mlet];
    }
    if (glyph >= GLYPH_SWALLOW_OFF && glyph < GLYPH_WARNING_OFF) {
        // The remainder drops the engulfer's identity and keeps the piece of its outline: with 8
        // pieces, offset 10 would be piece 2.
        return showsyms[S_sw_tl + (glyph - GLYPH_SWALLOW_OFF) % NUM_SWALLOW_PARTS];
    }
    if (glyph == GLYPH_INVISIBLE) {
        return 'I';
    }
    if (glyph >= GLYPH_WARNING_OFF && glyph < MAX_GLYPH) {
        return warnsyms[glyph - GLYPH_WARNING_OFF];
    }
    impossible("do_look:  bad glyph %d at (%d,%d)", glyph, x, y);
    return ' ';
}

// How the hero perceives a monster, as a list of the ways joined by "，"; empty when plain
// sight is the only one.
void perceived_ways(monster *m, char *out) {
    out[0] = '\0';
    // in_view is the line of sight alone, while sees also admits infravision and demands a visible
    // monster. For a worm, worm_known replaces the test of a single square in both.
    bool in_view = m->worm_number ? worm_known(m) : pos_in_sight(m->x, m->y);
    bool sees = (m->worm_number ? worm_known(m)
                                : pos_in_sight(m->x, m->y) || monster_seen_by_infravision(m)) &&
                monster_visible(m);
    char warned[LINE_SIZE];
    // Built before the table because the table only keeps a pointer to it; the buffer has to live
    // as long as the loops below.
    std::snprintf(warned, sizeof warned, "%s警告", jtrns_mon(m->form->mname));
    const struct {
        bool holds;
        const char *text;
    } ways[] = {
        {in_view && monster_visible(m) && !m->invisible, "通常視覚"},
        {sees && m->invisible, "透明視覚"},
        {(!m->invisible || hero_sees_invisible()) && monster_seen_by_infravision(m), "赤外視覚"},
        {monster_sensed_by_telepathy(m), "テレパシー"},
        {sees && u.xray_range > 0 && dist2(u.x, u.y, m->x, m->y) <= u.xray_range * u.xray_range,
         "精神視覚"},
        {u_has(prop::detect_monsters), "怪物探知"},
        {monster_warned_of_kind(m), hero_hallucinating() ? "偏執的妄想" : warned},
    };
    // Counting comes first because plain sight is worth mentioning only next to another way. With
    // sight alone the output stays empty and spot_details adds no brackets; a single way other
    // than sight is listed.
    int n = 0;
    for (const auto &w : ways) {
        n += w.holds;
    }
    if (n <= 1 && ways[0].holds) {
        return;
    }
    bool first = true;
    for (const auto &w : ways) {
        if (w.holds) {
            if (!first) {
                append_bounded(out, "，");
            }
            append_bounded(out, w.text);
            first = false;
        }
    }
}

// The terrain around an object: where it lies, when that is not plain floor.
const char *object_setting(int x, int y) {
    // The first match decides, so the order matters: a secret door is described as wall before the
    // door test is reached. Each text starts with its own separator, ready to be appended to the
    // object's name, and plain floor gives an empty one.
    int ter = level.cells[x][y].terrain;
    if (ter == TER_STONE || ter == TER_SECRET_CORRIDOR) {
        return "，岩に埋めこまれている";
    }
    if (IS_WALL(ter) || ter == TER_SECRET_DOOR) {
        return "，壁に埋めこまれている";
    }
    if (closed_door(x, y)) {
        return "，扉に埋めこまれている";
    }
    if (is_pool(x, y)) {
        return "，水中にある";
    }
    if (is_lava(x, y)) {
        return "，溶岩に沈んでいる";
    }
    return "";
}

// The hero's own square, when the hero can sense it: the name, the form, the steed, and the
// senses by which an unseen hero still knows where she is.
void look_at_self(char *buf, char *help_key) {
    // help_key gets the untranslated species name, while buf gets the translated one together with
    // the player's name.
    std::snprintf(buf, LINE_SIZE, "%s%sという名の%s", hero_invisible() ? "姿の見えない" : "",
                  plname, jtrns_mon(mons[u.species_now].mname));
    copy_text(help_key, LINE_SIZE, mons[u.species_now].mname);
    if (u.steed) {
        char riding[LINE_SIZE];
        std::snprintf(riding, sizeof riding, "，%sに乗っている", y_monnam(u.steed));
        append_bounded(buf, riding);
    }
    // The list of senses is added only for a hero who is hidden or cannot see herself, and who is
    // neither blind nor engulfed.
    if (!(hero_invisible_to_self() || (u.status_bits & hero_state::hidden)) || hero_blind() ||
        u_swallowed()) {
        return;
    }
    // Each sense has one bit, which lets the commas be worked out from combinations. A value of 5
    // gives infravision, a comma and detection: the first comma needs both low bits, the second
    // needs bit 4 and at least one low bit.
    int senses = 0;
    if (hero_infravision()) {
        senses |= 1;
    }
    if (u.props[prop::telepathy].extrinsic) {
        senses |= 2;
    }
    if (u_has(prop::detect_monsters)) {
        senses |= 4;
    }
    if (senses) {
        char seen[LINE_SIZE];
        std::snprintf(seen, sizeof seen, " [視認：%s%s%s%s%s]", (senses & 1) ? "赤外線" : "",
                      (senses & 3) == 3 ? "，" : "", (senses & 2) ? "テレパシー" : "",
                      ((senses & 4) && (senses & 3)) ? "，" : "", (senses & 4) ? "怪物探知" : "");
        append_bounded(buf, seen);
    }
}

// A monster shown at (x, y): its name and attitude, a tail, what holds it or the hero, and the
// ways the hero perceives it.
void look_at_monster(int x, int y, char *buf, char *monbuf, char *help_key, const species **pm) {
    bhitpos.x = static_cast<int8_t>(x);
    bhitpos.y = static_cast<int8_t>(y);
    // A missing or buried monster leaves all outputs as lookat cleared them, which makes
    // spot_details add nothing. The shared bhitpos has already been moved to this square by then.
    monster *m = level.monster_grid[x][y];
    if (!m || m->buried) {
        return;
    }
    bool accurate = !hero_hallucinating();
    char name[MONNAM_BUFSZ];
    if (m->species_number == PM_COYOTE && accurate) {
        (void)coyotename(m, name);
    } else {
        (void)distant_monnam(m, ARTICLE_NONE, name);
    }
    // The key takes the bare name, before attitude, tail and holder are put around it. checkfile
    // prefers the species in pm and falls back on this text when lookat has cleared pm for a
    // hallucinating hero.
    copy_text(help_key, LINE_SIZE, name);
    *pm = m->form;
    // The grid holds the same monster for each square it covers, so a square other than its own
    // position must be part of its tail. Attitudes are left out under hallucination, where they
    // would give away the real monster.
    format_text(buf, LINE_SIZE, "%s%s%s",
                (m->tameness && accurate)   ? "手なずけられた"
                : (m->peaceful && accurate) ? "友好的な"
                                            : "",
                name, (x != m->x || y != m->y) ? "の尻尾" : "");
    if (u.holder == m) {
        append_bounded(buf, upolyd() && sticks(&mons[u.species_now]) ? "，あなたが掴まえている"
                                                                     : "，あなたを掴まえている");
    }
    if (m->leashed) {
        append_bounded(buf, "，紐で結ばれている");
    }
    // Both the trap and the view are checked on the monster's own square, not on the one looked
    // at, which may be a tail segment. Only the trap kinds that hold their victim are mentioned.
    if (m->trapped && pos_in_sight(m->x, m->y)) {
        trap *t = t_at(m->x, m->y);
        int tt = t ? t->kind : 0;
        if (tt == BEAR_TRAP || tt == PIT || tt == SPIKED_PIT || tt == WEB) {
            char held[LINE_SIZE];
            std::snprintf(held, sizeof held, ", %sに捕まっている",
                          jtrns_obj('^', defsyms[S_water + tt].explanation));
            append_bounded(buf, held);
        }
    }
    perceived_ways(m, monbuf);
}

// An object shown at (x, y): the one lying there when it is what is shown, else a made-up one of
// the kind shown; then where it lies.
void look_at_object(int x, int y, int glyph, char *buf, char *help_key) {
    int kind = glyph >= GLYPH_OBJ_OFF ? glyph - GLYPH_OBJ_OFF : CORPSE;
    // The display may show something other than what now lies on the square, so the real object is
    // used only when its kind agrees with the glyph. Otherwise a temporary object is made just to
    // be named and is released once the name is copied.
    object *o = vobj_at(x, y);
    if (o && o->kind == kind) {
        copy_text(buf, LINE_SIZE, distant_name(o, xname));
    } else if (kind != STRANGE_OBJECT) {
        object *temp = mksobj(kind, false, false);
        if (temp) {
            if (temp->class_code == COIN_CLASS) {
                temp->quantity = 2; // a pile reads as coins, not a coin
            }
            if (kind == SLIME_MOLD) {
                temp->species = current_fruit;
            }
            copy_text(buf, LINE_SIZE, distant_name(temp, xname));
            dealloc_obj(temp);
        }
    }
    // Copied before the setting is appended, so the help lookup sees the object's name without
    // words such as "in the water".
    copy_text(help_key, LINE_SIZE, buf);
    append_bounded(buf, object_setting(x, y));
}

// A map feature shown at (x, y): the doorways, altars and waters that say more than their
// symbol's name.
void look_at_feature(int x, int y, int s, char *buf, char *help_key) {
    // s must be an index into defsyms; lookat reaches this only after ruling out glyphs beyond the
    // map symbols. Cases that leave help_key empty get the displayed text as key from lookat.
    const map_cell &cell = level.cells[x][y];
    switch (s) {
    case S_ndoor:
        if (is_drawbridge_wall(x, y) >= 0) {
            copy_text(buf, LINE_SIZE, "降りている跳ね橋");
            copy_text(help_key, LINE_SIZE, "跳ね橋");
        } else if ((cell.info & ~D_TRAPPED) == D_BROKEN) {
            // D_TRAPPED is masked out first, so a trap bit left on the door does not stop it from
            // being recognised as broken.
            copy_text(buf, LINE_SIZE, "壊れた扉");
        } else {
            copy_text(buf, LINE_SIZE, "出入り口");
        }
        break;
    case S_altar:
        if (In_endgame(&u.level_now)) {
            copy_text(buf, LINE_SIZE, "属性の祭壇");
        } else {
            // The masked bits are turned into a signed alignment: no bits give -128, AM_LAWFUL
            // gives 1, and the rest are shifted down by two, so 1 becomes -1 and 2 becomes 0.
            int a = cell.info & 0x17;
            int alignment = a == 0 ? -128 : a == AM_LAWFUL ? 1 : a - 2;
            std::snprintf(buf, LINE_SIZE, "%sの祭壇", align_str(alignment));
        }
        copy_text(help_key, LINE_SIZE, "祭壇");
        break;
    case S_pool:
    case S_water:
        copy_text(buf, LINE_SIZE, level.flags.lethe ? "泡立つ水" : "水");
        break;
    case S_cloud:
        copy_text(buf, LINE_SIZE, Is_airlevel(&u.level_now) ? "曇っている場所" : "霧/蒸気の雲");
        copy_text(help_key, LINE_SIZE, "雲");
        break;
    default:
        copy_text(buf, LINE_SIZE, jtrns_obj('S', defsyms[s].explanation));
        break;
    }
}

// What the hero perceives at (x, y): the text, the help key, the ways of seeing a monster and
// its species.
void lookat(int x, int y, char *buf, char *monbuf, char *help_key, const species **pm) {
    // The translation mode may be changed here and is set to 1 at the end. There is no return in
    // between; a new branch that left early would skip that last call.
    if (query_lang_mode() == 0) {
        set_trns_mode(0);
    }
    buf[0] = monbuf[0] = help_key[0] = '\0';
    *pm = nullptr;
    int glyph = glyph_at(x, y);
    // The order of the tests is the order of precedence: the hero's own square comes first, then
    // the inside of an engulfer, and only then does the glyph decide.
    if (x == u.x && y == u.y && hero_senses_self()) {
        look_at_self(buf, help_key);
    } else if (u_swallowed()) {
        bool blind = hero_blind();
        // The key is worded in English with "interior of", which lookup_keys strips again. A blind
        // hero, or one without a known holder, gets the general word in place of the name.
        std::snprintf(help_key, LINE_SIZE, "interior of %s",
                      blind || !u.holder ? "a monster" : a_monnam(u.holder));
        std::snprintf(buf, LINE_SIZE, "%sの内部", blind || !u.holder ? "怪物" : a_monnam(u.holder));
        *pm = u.holder ? u.holder->form : nullptr;
    } else if ((glyph >= GLYPH_MON_OFF && glyph < GLYPH_INVISIBLE) ||
               (glyph >= GLYPH_DETECT_OFF && glyph < GLYPH_BODY_OFF) ||
               (glyph >= GLYPH_RIDDEN_OFF && glyph < GLYPH_OBJ_OFF)) {
        look_at_monster(x, y, buf, monbuf, help_key, pm);
    } else if ((glyph >= GLYPH_OBJ_OFF && glyph < GLYPH_CMAP_OFF) ||
               (glyph >= GLYPH_BODY_OFF && glyph < GLYPH_RIDDEN_OFF)) {
        look_at_object(x, y, glyph, buf, help_key);
    } else if (glyph >= trap_to_glyph(1) && glyph <= trap_to_glyph(TRAPNUM - 1)) {
        // Trap glyphs start at kind 1, so the first of them gives tt = 1. This test has to stand
        // before the next two branches, which between them take every glyph that is left.
        int tt = glyph - trap_to_glyph(1) + 1;
        int sym = hero_hallucinating() ? S_arrow_trap + 2 + rn2(20) : S_water + tt;
        copy_text(buf, LINE_SIZE, jtrns_obj('^', defsyms[sym].explanation));
        copy_text(help_key, LINE_SIZE, buf);
    } else if (glyph < GLYPH_CMAP_OFF || glyph >= GLYPH_CMAP_OFF + MAXPCHARS) {
        copy_text(buf, LINE_SIZE, "部屋の暗い部分");
    } else {
        look_at_feature(x, y, glyph - GLYPH_CMAP_OFF, buf, help_key);
    }
    if (!help_key[0]) {
        copy_text(help_key, LINE_SIZE, buf);
    }
    set_trns_mode(1);
    // Clearing the species keeps the monster's true kind out of the debug text and out of the help
    // lookup.
    if (hero_hallucinating()) {
        *pm = nullptr;
    }
}

bool is_trap_symbol(int s) {
    return s >= S_arrow_trap && s <= S_polymorph_trap;
}

} // namespace

// Returns how many meanings were added, 0 or 1, for callers to add to their count. The test is for
// a substring, so "水" is not added after "泡立つ水". A result of 1 does not promise that the whole
// text fitted the buffer.
int append_str(char *buf, const char *text) {
    if (strstri(buf, text)) {
        return 0;
    }
    append_bounded(buf, "または");
    append_bounded(buf, text);
    return 1;
}

namespace {

// What a symbol may stand for, gathered as the look command names it: the first meaning after
// the symbol itself, the others joined by "または".
struct look_text {
    char out[LINE_SIZE] = "";
    int sym = 0;
    int found = 0;
    bool need_to_look = false; // the spot must be looked at to tell which meaning it is
    const char *firstmatch = nullptr;

    // The first meaning writes the whole line and fixes firstmatch, the English key for the help
    // database; later ones only extend the line. `found` counts distinct meanings, and the help
    // entry is offered only when it ends at 1.
    void add(const char *english, const char *shown) {
        if (!found) {
            std::snprintf(out, sizeof out, "%c       %s", sym, shown);
            jcut(out);
            firstmatch = english;
            found = 1;
        } else {
            found += append_str(out, shown);
        }
    }
};

// The monster classes, the hero herself, the engulfer's inside and the object classes the
// symbol may be; a venom symbol seen on the map counts only when nothing else matches.
void creature_and_object_meanings(look_text &t, bool from_screen, int cx, int cy, int &venom_hits) {
    for (int i = 0; i < MAXMCLASSES; i++) {
        // A symbol picked from the map is compared with the symbols now in use, a typed one with
        // the defaults. The same split recurs in the other tables below.
        int cls_sym = from_screen ? monsyms[i] : def_monsyms[i];
        if (t.sym == cls_sym && monexplain[i]) {
            t.need_to_look = true;
            t.add(monexplain[i], jtrns_obj('S', monexplain[i]));
        }
    }
    bool on_hero = from_screen && cx == u.x && cy == u.y;
    // Adds "you" for a hero whose race is neither human nor elf, since her square shows the human
    // symbol all the same. A polymorphed hero is left out because her form decides the symbol.
    if (((on_hero && t.sym == monsyms[S_HUMAN]) ||
         (!from_screen && t.sym == def_monsyms[S_HUMAN] && !iflags.showrace)) &&
        urace.malenum != PM_HUMAN && urace.malenum != PM_ELF && !upolyd()) {
        t.found += append_str(t.out, "あなた");
    }
    if (from_screen && u_swallowed()) {
        // Stops at the first matching piece, as several pieces of the outline may share a symbol
        // and the meaning is the same for each.
        for (int i = 0; i < NUM_SWALLOW_PARTS; i++) {
            if (t.sym == showsyms[S_sw_tl + i]) {
                t.add(mon_interior, mon_interior);
                t.need_to_look = true;
                break;
            }
        }
    }
    for (int i = 1; i < MAXOCLASSES; i++) {
        int cls_sym = from_screen ? oc_syms[i] : def_oc_syms[i];
        if (t.sym != cls_sym) {
            continue;
        }
        t.need_to_look = true;
        // Venom is only counted here. warning_and_boulder_meanings names it later, once the number
        // of other meanings is known.
        if (from_screen && i == VENOM_CLASS) {
            venom_hits++;
            continue;
        }
        t.add(objexplain[i], jtrns_obj('S', objexplain[i]));
    }
    if (t.sym == 'I') {
        t.add(invisexplain, jtrns_obj('S', invisexplain));
    }
}

// The map symbols the symbol may be: the traps named once as traps, the drawbridge's many
// names cut short, nothing more added inside an engulfer.
void map_meanings(look_text &t, bool from_screen) {
    bool trap_named = false;
    for (int i = 0; i < MAXPCHARS; i++) {
        const char *x_str = defsyms[i].explanation;
        int map_sym = from_screen ? showsyms[i] : defsyms[i].sym;
        if (t.sym != map_sym || !x_str || !*x_str) {
            continue;
        }
        bool trap_sym = is_trap_symbol(i);
        // Compared with the English explanation, before translation, so that the special wording
        // for these levels applies to water alone.
        bool lethe_water = !std::strcmp(x_str, "water") && level.flags.lethe;
        if (!t.found) {
            if (trap_sym) {
                std::snprintf(t.out, sizeof t.out, "%c       罠", t.sym);
                trap_named = true;
            } else {
                std::snprintf(t.out, sizeof t.out, "%c       %s", t.sym,
                              lethe_water ? "泡立つ水" : jtrns_obj('S', x_str));
            }
            jcut(t.out);
            t.firstmatch = x_str;
            // Three cases are passed over once something has been found: any symbol while
            // engulfed, a further trap after traps were named, and the drawbridge symbols when
            // three meanings already stand.
            t.found = 1;
        } else if (!u_swallowed() && !(trap_named && trap_sym) &&
                   !(t.found >= 3 && i >= S_vodbridge && i <= S_hcdbridge)) {
            t.found += append_str(t.out, lethe_water ? "泡立つ水" : jtrns_obj('S', x_str));
            if (trap_sym) {
                trap_named = true;
            }
        }
        // Set even when the name was skipped above: the symbol alone does not tell which trap it
        // is or whose altar, so a look at the spot is still needed.
        if (i == S_altar || trap_sym) {
            t.need_to_look = true;
        }
    }
}

// The warnings, the venom held back above, and the boulder symbol the player chose.
void warning_and_boulder_meanings(look_text &t, bool from_screen, int cx, int cy, int venom_hits) {
    for (int i = 1; i < WARNCOUNT; i++) {
        int warn_sym = from_screen ? warnsyms[i] : def_warnsyms[i].sym;
        if (t.sym != warn_sym) {
            continue;
        }
        t.add(def_warnsyms[i].explanation, def_warnsyms[i].explanation);
        // The square is consulted only for a symbol taken from the map. For a typed one, cx and cy
        // are merely the hero's position.
        if (from_screen && sobj_at(BOULDER, cx, cy)) {
            append_bounded(t.out, " co-located with a boulder");
        }
        break;
    }
    if (venom_hits && t.found < 2) {
        t.add("splash of venom", jtrns_obj('S', "splash of venom"));
    }
    if (iflags.boulder && t.sym == iflags.boulder) {
        if (!t.found) {
            std::snprintf(t.out, sizeof t.out, "%c       岩", t.sym);
            t.firstmatch = "boulder";
            t.found = 1;
        } else {
            t.found += append_str(t.out, "岩");
        }
    }
}

// What is at the spot itself, once the symbol alone could not say: the text in parentheses,
// the ways of perceiving a monster in brackets, and in debug mode the form it was born in.
// `help_key` becomes what the help database is searched for.
void spot_details(look_text &t, int cx, int cy, char *help_key, const species *&pm) {
    char look_buf[LINE_SIZE] = "", monbuf[LINE_SIZE] = "";
    lookat(cx, cy, look_buf, monbuf, help_key, &pm);
    if (help_key[0]) {
        // Room for the four extra bytes at most: a text of 255 characters with " (", ")" and the
        // terminator needs 259, within the 260 reserved.
        char part[LINE_SIZE + 4];
        std::snprintf(part, sizeof part, " (%s)", look_buf);
        append_bounded(t.out, part);
        // The spot has settled which meaning holds, so the count drops to 1 however many the
        // symbol had. That is what lets tell_meanings offer the help entry.
        t.found = 1;
    }
    if (monbuf[0]) {
        char part[LINE_SIZE + 4];
        std::snprintf(part, sizeof part, "[%s]", monbuf);
        append_bounded(t.out, part);
    }
    if (flags.debug_mode && pm) {
        monster *m = level.monster_grid[cx][cy];
        // The range of birth_species is tested before it is used as an index, and the note appears
        // only when the birth form differs from the present one.
        if (m && !m->buried && m->birth_species >= 0 && m->birth_species < NUM_SPECIES &&
            &mons[m->birth_species] != pm) {
            char part[LINE_SIZE];
            std::snprintf(part, sizeof part, " [polymorphed from a %s]",
                          mons[m->birth_species].mname);
            append_bounded(t.out, part);
        }
    }
    // Points into the caller's buffer and copies nothing, so help_key must outlive the use of t.
    // do_look keeps both in the same round of its loop.
    t.firstmatch = help_key;
}

// The answer, and the help entry of a single meaning when the player asked for it (or the help
// option offers it).
void tell_meanings(const look_text &t, int pick, int quick, const species *pm) {
    if (!t.found) {
        pline("そんな名前は聞いたことがない．");
        return;
    }
    pline("%s", t.out);
    // Picks 1 and 2 print the answer only. Pick 3 goes to the entry without asking, while any
    // other pick offers it if the help option is on and the look is not a quick one.
    if (t.found == 1 && pick != 1 && pick != 2 && (pick == 3 || (flags.help && !quick))) {
        const char *key = t.firstmatch ? t.firstmatch : "";
        if (level.flags.lethe && !std::strcmp(key, "water")) {
            key = "lethe";
        }
        char key_copy[LINE_SIZE];
        copy_text(key_copy, sizeof key_copy, key);
        checkfile(key_copy, pm, false, pick == 3);
    }
}

} // namespace

// Turns a symbol into an answer in steps that share one look_text: the tables collect meanings,
// spot_details settles them from the map, tell_meanings prints. The quick form skips the opening
// question and makes a single pass.
int do_look(int quick) {
    bool from_screen = true;
    int sym = 0;
    if (!quick) {
        char ans = yn_function("カーソルで物体を指定する？", ynqchars, 'q');
        if (ans == 'q') {
            return 0;
        }
        if (ans == 'n') {
            from_screen = false;
            char typed[LINE_SIZE] = "";
            win_getlin("何を調べる？(文字を入れてね)", typed);
            if (typed[0] == '\0' || typed[0] == '\033') {
                return 0;
            }
            // More than one character is a name, not a symbol, and goes straight to the database.
            // An empty line or one starting with escape ends the command.
            if (typed[1]) {
                checkfile(typed, nullptr, true, true);
                return 0;
            }
            sym = static_cast<unsigned char>(typed[0]);
        }
    }
    int cx = u.x, cy = u.y;
    // Saved because the loop changes the option. Breaking off at the cursor still reaches the line
    // that restores it, and the earlier returns come before any change.
    boolean save_verbose = flags.verbose;
    if (from_screen) {
        flags.verbose = flags.verbose && !quick;
    }
    int pick = 0;
    do {
        if (from_screen) {
            pline(flags.verbose ? "カーソルを物体に移動してください．"
                                : "物体を指定してください．");
            pick = getpos(&cx, &cy, quick != 0, look_goal);
            if (pick < 0 || cx < 0) {
                break;
            }
            // From the second round on the shorter prompt is used. cx and cy live outside the
            // loop, so the next pick starts from the last spot.
            flags.verbose = 0;
            sym = glyph_char(glyph_at(cx, cy), cx, cy);
        }
        // A fresh record each round, so no meanings carry over from the previous spot. The three
        // gatherers must run in this order: the later ones check what was found before them, and
        // the last needs the venom count of the first.
        look_text t;
        t.sym = sym;
        int venom_hits = 0;
        creature_and_object_meanings(t, from_screen, cx, cy, venom_hits);
        map_meanings(t, from_screen);
        warning_and_boulder_meanings(t, from_screen, cx, cy, venom_hits);
        const species *pm = nullptr;
        char help_key[LINE_SIZE] = "";
        // With a typed symbol there is no spot to examine, so all the meanings are listed as they
        // are.
        if (from_screen && (t.found > 1 || t.need_to_look)) {
            spot_details(t, cx, cy, help_key, pm);
        }
        // A typed symbol or a quick look leaves the loop after one round. Otherwise picking goes
        // on until pick 2 or until the cursor is cancelled.
        tell_meanings(t, pick, quick, pm);
    } while (from_screen && !quick && pick != 2);
    flags.verbose = save_verbose;
    return 0;
}

int dowhatis() {
    return do_look(0);
}

int doquickwhatis() {
    return do_look(1);
}

int doidtrap() {
    if (!getdir("^")) {
        return 0;
    }
    // Uses the direction getdir has just stored in u. With no horizontal part this is the hero's
    // own square, where u.dz tells up from down.
    int x = u.x + u.dx, y = u.y + u.dy;
    for (trap *t = ftrap; t; t = t->next) {
        if (t->tx != x || t->ty != y) {
            continue;
        }
        // An unseen trap gets the same answer as an empty square, so the command does not reveal
        // it.
        if (!t->seen) {
            break;
        }
        int tt = t->kind;
        // A hole or trap door is not found by pointing up, nor a falling rock trap by pointing
        // down; both end in the message that no trap is there.
        if ((u.dz < 0 && (tt == HOLE || tt == TRAPDOOR)) || (u.dz > 0 && tt == ROCKTRAP)) {
            break;
        }
        if (hero_hallucinating()) {
            // Gives a kind from 1 to TRAPNUM - 1, leaving out 0, which is no trap. The wording
            // below is chosen from this same kind, so an imagined web is "spun" and an imagined
            // pit "dug".
            tt = rn2(TRAPNUM - 1) + 1;
        }
        const char *prefix = !t->made_by_hero            ? ""
                             : tt == WEB                 ? "あなたが張った"
                             : (tt == PIT || tt == HOLE) ? "あなたが掘った"
                                                         : "あなたが仕掛けた";
        pline("それは%s%sだ．", prefix, jtrns_obj('^', defsyms[S_water + tt].explanation));
        return 0;
    }
    pline("そこには罠はみあたらない．");
    return 0;
}
