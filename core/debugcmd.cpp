// The debug-mode commands: the control keys that wish, map, make monsters and move the hero
// between levels, the extended commands that show the game's inner state, and the consistency
// check the turn loop runs.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/polyself.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/exper.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/timeout.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/getpos.h"
#include "display/light.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/read.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "terrain/trap.h"

namespace {

// The debug extended commands, merged into the extended-command table in name order.
const extcmd_row debug_extcmdlist[] = {
    {"display", "表示レイヤーの詳細", wiz_show_display, 1},
    {"levelchange", "経験レベルを変える", wiz_level_change, 1},
    {"light sources", "移動光源を見る", wiz_light_sources, 1},
    {"monpolycontrol", "怪物への変化を制御する", wiz_mon_polycontrol, 1},
    {"panic", "パニックルーチンをテストする(致命的)", wiz_panic, 1},
    {"polyself", "変化する", wiz_polyself, 1},
    {"seenv", "視線ベクトルを見る", wiz_show_seenv, 1},
    {"stats", "メモリ状態を見る", wiz_show_stats, 1},
    {"timeout", "時間切れキューを見る", wiz_timeout_queue, 1},
    {"vision", "視界配列を見る", wiz_show_vision, 1},
    {"wmode", "壁モードを見る", wiz_show_wmodes, 1},
    {nullptr, nullptr, donull, 1},
};
constexpr int DEBUG_EXTCMDS = sizeof debug_extcmdlist / sizeof debug_extcmdlist[0] - 1;
static_assert(EXTCMD_SHIPPED + DEBUG_EXTCMDS < EXTCMDLIST_SIZE,
              "the extended-command table keeps room for the debug commands and its end");

// Every debug key outside debug mode says it cannot be used, naming itself; true then.
bool refused_outside_debug_mode(char key) {
    if (flags.debug_mode) {
        return false;
    }
    pline("'^%c'コマンドは使えない．", key);
    return true;
}

// Shows a finished text window, waiting for the player when asked, and lets it go.
void show_and_destroy(winid win, bool wait) {
    win_display_qzwindow(win, wait);
    win_destroy_qzwindow(win);
}

// Drops the blanks at the end of a line built for a text window.
void trim_right(char *line) {
    for (size_t n = std::strlen(line); n > 0 && line[n - 1] == ' '; n--) {
        line[n - 1] = '\0';
    }
}

} // namespace

// ---- the extended commands of debug mode ---------------------------------------------------

void add_debug_extended_commands() {
    int regular = 0;
    while (extcmdlist[regular].name && std::strcmp(extcmdlist[regular].name, "?") != 0) {
        regular++;
    }
    for (int d = 0; d < DEBUG_EXTCMDS; d++) {
        const extcmd_row &row = debug_extcmdlist[d];
        int at = 0;
        while (at < regular && std::strcmp(extcmdlist[at].name, row.name) <= 0) {
            if (std::strcmp(extcmdlist[at].name, row.name) == 0) {
                break; // already merged: a second start-up in one process adds nothing
            }
            at++;
        }
        if (at < regular && std::strcmp(extcmdlist[at].name, row.name) == 0) {
            continue;
        }
        // "?" and the end row move down with the rest; the end row must stay inside the table
        if (regular + 2 >= EXTCMDLIST_SIZE) {
            return;
        }
        for (int j = regular + 1; j >= at; j--) {
            extcmdlist[j + 1] = extcmdlist[j];
        }
        extcmdlist[at] = row;
        regular++;
    }
}

// ---- the control keys ------------------------------------------------------------------------

int wiz_wish() {
    if (refused_outside_debug_mode('W')) {
        return 0;
    }
    // the debug wish goes without the chatty lead-in
    const boolean verbose = flags.verbose;
    flags.verbose = 0;
    makewish();
    flags.verbose = verbose;
    (void)encumber_msg();
    return 0;
}

int wiz_identify() {
    if (refused_outside_debug_mode('I')) {
        return 0;
    }
    identify_pack(0);
    return 0;
}

int wiz_map() {
    if (refused_outside_debug_mode('F')) {
        return 0;
    }
    // a confused or hallucinating hero would map the level wrong: the map is the level's own
    hero_property &confusion = u.props[prop::confusion];
    hero_property &hallucination = u.props[prop::hallucination];
    const uint32_t was_confused = confusion.intrinsic;
    const uint32_t was_hallucinating = hallucination.intrinsic;
    confusion.intrinsic = 0;
    hallucination.intrinsic = 0;
    for (trap *t = ftrap; t; t = t->next) {
        t->seen = 1;
        map_trap(t, 1);
    }
    do_mapping();
    confusion.intrinsic = was_confused;
    hallucination.intrinsic = was_hallucinating;
    return 0;
}

int wiz_gain_level() {
    if (refused_outside_debug_mode('J')) {
        return 0;
    }
    pluslvl(false);
    return 0;
}

int wiz_gain_ac() {
    if (refused_outside_debug_mode('C')) {
        return 0;
    }
    if (u.divine_protection > 19) {
        pline("生身でのACはもう最大だ．");
        return 0;
    }
    pline("生身でのACを1増やした．");
    u.props[prop::protection].intrinsic |= PROP_FROM_OUTSIDE;
    u.divine_protection++;
    find_ac(); // the armour class on the status line follows at once
    flags.status_dirty = 1;
    return 0;
}

int wiz_toggle_invulnerability() {
    if (refused_outside_debug_mode('N')) {
        return 0;
    }
    uint32_t &countdown = u.props[prop::invulnerable].intrinsic;
    if (countdown || u_invulnerable()) {
        countdown = 0;
        u.status_bits &= ~hero_state::invulnerable;
        You("もう無敵ではない．");
    } else {
        You("32000ターン無敵状態になった．");
        u.status_bits |= hero_state::invulnerable;
        countdown = 32000;
    }
    return 0;
}

int wiz_genesis() {
    if (refused_outside_debug_mode('G')) {
        return 0;
    }
    (void)create_particular();
    return 0;
}

int wiz_where() {
    if (refused_outside_debug_mode('O')) {
        return 0;
    }
    (void)print_dungeon(false, nullptr, nullptr);
    return 0;
}

int wiz_detect() {
    if (refused_outside_debug_mode('E')) {
        return 0;
    }
    (void)findit();
    return 0;
}

int wiz_level_tele() {
    if (refused_outside_debug_mode('V')) {
        return 0;
    }
    level_tele();
    return 0;
}

// ---- the extended commands -------------------------------------------------------------------

int wiz_level_change() {
    char buf[LINE_SIZE] = "";
    win_getlin("経験レベルをいくつに設定しますか？", buf);
    (void)mungspaces(buf);
    char *end = nullptr;
    errno = 0;
    long wanted = buf[0] == '\033' ? 0 : std::strtol(buf, &end, 10);
    if (buf[0] == '\0' || buf[0] == '\033' || end == buf) {
        pline("え？");
        return 0;
    }
    // a number too long for the machine reads as the farthest level it points to
    if (errno == ERANGE || wanted > 30) {
        wanted = wanted < 0 ? 0 : 31;
    } else if (wanted < -1) {
        wanted = 0;
    }
    int target = static_cast<int>(wanted);
    if (target == u.exp_level) {
        You("すでにその経験レベルだ．");
    } else if (target < u.exp_level) {
        if (u.exp_level == 1) {
            You("すでに最低の経験レベルだ．");
            return 0;
        }
        if (target < 1) {
            target = 1;
        }
        while (u.exp_level > target) {
            losexp("#levelchangeコマンドで ", true);
        }
    } else {
        if (u.exp_level >= MAXULEV) {
            You("すでに最大の経験レベルだ．");
            return 0;
        }
        if (target > MAXULEV) {
            target = MAXULEV;
        }
        while (u.exp_level < target) {
            pluslvl(false);
        }
    }
    u.exp_level_max = u.exp_level;
    return 0;
}

int wiz_polyself() {
    polyself(1);
    return 0;
}

int wiz_mon_polycontrol() {
    iflags.mon_polycontrol = !iflags.mon_polycontrol;
    pline("怪物の変化制御: %s", iflags.mon_polycontrol ? "オン" : "オフ");
    return 0;
}

int wiz_panic() {
    if (yn_function("panic()関数を呼び出してゲームを終了させますか？", "yn", 'n') == 'y') {
        panic("crash test.");
    }
    return 0;
}

int wiz_show_seenv() {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    int start = u.x - 20 < 1 ? 1 : u.x - 20;
    const int stop = start + 40 < COLNO ? start + 40 : COLNO;
    if (stop - start == 40) {
        start++;
    }
    char row[LINE_SIZE];
    for (int y = 0; y < ROWNO; y++) {
        char *p = row;
        for (int x = start; x < stop; x++) {
            const uint8_t seen = level.cells[x][y].seen_from;
            if (x == u.x && y == u.y) {
                *p++ = '@';
                *p++ = '@';
            } else if (seen == 0) {
                *p++ = ' ';
                *p++ = ' ';
            } else {
                std::snprintf(p, 3, "%02x", seen);
                p += 2;
            }
        }
        *p = '\0';
        trim_right(row);
        win_putstr(win, 0, row);
    }
    show_and_destroy(win, true);
    return 0;
}

int wiz_show_vision() {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    char row[LINE_SIZE];
    std::snprintf(row, sizeof row, "Flags: 0x%x could see, 0x%x in sight, 0x%x temp lit", COULD_SEE,
                  IN_SIGHT, TEMP_LIT);
    win_putstr(win, 0, row);
    win_putstr(win, 0, "");
    for (int y = 0; y < ROWNO; y++) {
        char *p = row;
        for (int x = 1; x < COLNO; x++) {
            const int value = viz_array ? viz_array[y][x] : 0;
            *p++ = x == u.x && y == u.y ? '@' : value == 0 ? ' ' : static_cast<char>('0' + value);
        }
        *p = '\0';
        trim_right(row);
        win_putstr(win, 0, row);
    }
    show_and_destroy(win, true);
    return 0;
}

int wiz_show_wmodes() {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    char row[COLNO + 1];
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            const map_cell &c = level.cells[x][y];
            char shown;
            if (x == u.x && y == u.y) {
                shown = '@';
            } else if (IS_WALL(c.terrain) || c.terrain == TER_SECRET_DOOR) {
                shown = static_cast<char>('0' + (c.info & WM_MASK));
            } else if (c.terrain == TER_CORRIDOR) {
                shown = '#';
            } else if (c.terrain == TER_DOOR || c.terrain >= TER_ROOM) {
                shown = '.';
            } else {
                shown = 'x';
            }
            row[x] = shown;
        }
        row[COLNO] = '\0';
        win_putstr(win, 0, row);
    }
    show_and_destroy(win, true);
    return 0;
}

// ---- the memory statistics -----------------------------------------------------------------

namespace {

struct tally {
    long count = 0;
    long bytes = 0;
};

int object_bytes(const object *obj) {
    return OBJ_FILE_SIZE + obj->extra_length + obj->name_length;
}

int monster_bytes(const monster *mon) {
    return MON_FILE_SIZE + mon->extension_length + mon->name_length;
}

// Everything inside the containers of a chain, however deep.
void count_contents(const object *chain, tally &inside) {
    for (const object *obj = chain; obj; obj = obj->next) {
        for (const object *in = obj->contents; in; in = in->next) {
            inside.count++;
            inside.bytes += object_bytes(in);
        }
        count_contents(obj->contents, inside);
    }
}

// One chain of objects counted, and its containers' contents into `inside`.
tally count_chain(const object *chain, tally &inside) {
    tally t;
    for (const object *obj = chain; obj; obj = obj->next) {
        t.count++;
        t.bytes += object_bytes(obj);
    }
    count_contents(chain, inside);
    return t;
}

// The inventories of every monster of a list.
tally count_monster_packs(const monster *list, tally &inside) {
    tally t;
    for (const monster *mon = list; mon; mon = mon->next) {
        tally one = count_chain(mon->inventory, inside);
        t.count += one.count;
        t.bytes += one.bytes;
    }
    return t;
}

tally count_monsters(const monster *list) {
    tally t;
    for (const monster *mon = list; mon; mon = mon->next) {
        t.count++;
        t.bytes += monster_bytes(mon);
    }
    return t;
}

void stats_line(winid win, const char *name, const tally &t, tally &total) {
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, "%-18s %4ld  %6ld", name, t.count, t.bytes);
    win_putstr(win, 0, line);
    total.count += t.count;
    total.bytes += t.bytes;
}

} // namespace

int wiz_show_stats() {
    winid win = win_create_qzwindow(WINDOW_TEXT);
    char line[LINE_SIZE];
    const char *separator = "------------------ -----  ------";
    win_putstr(win, 0, "Current memory statistics:");
    win_putstr(win, 0, "");
    std::snprintf(line, sizeof line, "Objects, size %d", OBJ_FILE_SIZE);
    win_putstr(win, 0, line);
    win_putstr(win, 0, "");
    win_putstr(win, 0, "                   count  bytes");

    tally total, inside;
    stats_line(win, "invent", count_chain(invent, inside), total);
    stats_line(win, "fobj", count_chain(level.object_list, inside), total);
    stats_line(win, "buried", count_chain(level.buried_object_list, inside), total);
    stats_line(win, "migrating obj", count_chain(migrating_objs, inside), total);
    stats_line(win, "minvent", count_monster_packs(level.monster_list, inside), total);
    stats_line(win, "migrating minvent", count_monster_packs(migrating_mons, inside), total);
    stats_line(win, "contained", inside, total);
    win_putstr(win, 0, separator);
    std::snprintf(line, sizeof line, "%-18s %4ld  %6ld", "Total", total.count, total.bytes);
    win_putstr(win, 0, line);

    win_putstr(win, 0, "");
    win_putstr(win, 0, "");
    std::snprintf(line, sizeof line, "Monsters, size %d", MON_FILE_SIZE);
    win_putstr(win, 0, line);
    win_putstr(win, 0, "");
    tally monsters;
    stats_line(win, "fmon", count_monsters(level.monster_list), monsters);
    stats_line(win, "migrating", count_monsters(migrating_mons), monsters);
    win_putstr(win, 0, separator);
    std::snprintf(line, sizeof line, "%-18s %4ld  %6ld", "Total", monsters.count, monsters.bytes);
    win_putstr(win, 0, line);
    show_and_destroy(win, false);
    return 0;
}

// ---- what the hero remembers of a square ---------------------------------------------------

namespace {

// A species' corpse as the memory line names it: a unique one is someone's.
void corpse_line(char *out, size_t size, int pm) {
    const species &s = mons[pm];
    if (s.geno & BIRTH_UNIQUE) {
        std::snprintf(out, size, "Object: %s%s's corpse",
                      (s.flags2 & NATURE_PROPER_NAME) ? "" : "the ", s.mname);
    } else {
        std::snprintf(out, size, "Object: %s corpse", s.mname);
    }
}

// What a glyph on the screen shows, in the debug report's English.
void glyph_line(char *out, size_t size, int glyph) {
    if (glyph < GLYPH_INVISIBLE) {
        const int pm = (glyph - GLYPH_MON_OFF) % GLYPH_NUMMONS;
        std::snprintf(out, size, "%s%s", glyph >= GLYPH_PET_OFF ? "tame " : "", mons[pm].mname);
    } else if (glyph == GLYPH_INVISIBLE) {
        std::snprintf(out, size, "%s", invisexplain);
    } else if (glyph < GLYPH_BODY_OFF) {
        std::snprintf(out, size, "detected %s", mons[glyph - GLYPH_DETECT_OFF].mname);
    } else if (glyph < GLYPH_RIDDEN_OFF) {
        std::snprintf(out, size, "%s corpse", mons[glyph - GLYPH_BODY_OFF].mname);
    } else if (glyph < GLYPH_OBJ_OFF) {
        std::snprintf(out, size, "ridden %s", mons[glyph - GLYPH_RIDDEN_OFF].mname);
    } else if (glyph < GLYPH_CMAP_OFF) {
        const int kind = glyph - GLYPH_OBJ_OFF;
        std::snprintf(out, size, "%s [%d]", obj_actual_name(kind), kind);
    } else if (glyph < GLYPH_EXPLODE_OFF) {
        std::snprintf(out, size, "%s", defsyms[glyph - GLYPH_CMAP_OFF].explanation);
    } else if (glyph < GLYPH_ZAP_OFF) {
        std::snprintf(out, size, "explosion [%d]", glyph - GLYPH_EXPLODE_OFF);
    } else if (glyph < GLYPH_SWALLOW_OFF) {
        std::snprintf(out, size, "beam [%d]", glyph - GLYPH_ZAP_OFF);
    } else if (glyph < GLYPH_WARNING_OFF) {
        std::snprintf(out, size, "inside %s",
                      mons[(glyph - GLYPH_SWALLOW_OFF) / NUM_SWALLOW_PARTS].mname);
    } else if (glyph < MAX_GLYPH) {
        std::snprintf(out, size, "warning of level %d", glyph - GLYPH_WARNING_OFF);
    } else {
        std::snprintf(out, size, "nothing [%d]", glyph);
    }
}

} // namespace

int wiz_show_display() {
    pline("Pick a location.");
    int x = u.x, y = u.y;
    if (getpos(&x, &y, false, "a location of interest") < 0 || x < 0) {
        return 0;
    }
    const uint32_t memory = level.cells[x][y].memory;
    const int background = static_cast<int>(memory & MEM_BACKGROUND_MASK);
    const int trap_kind = static_cast<int>((memory & MEM_TRAP_MASK) >> MEM_TRAP_SHIFT);
    const int object_value = static_cast<int>((memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);

    winid win = win_create_qzwindow(WINDOW_MENU);
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, "Contents of hero's memory at (%d, %d):", x, y);
    win_putstr(win, 0, line);
    win_putstr(win, 0, "");
    std::snprintf(line, sizeof line, "Invisible monster: %s",
                  (memory & MEM_UNSEEN_MONSTER) ? "present" : "none");
    win_putstr(win, 0, line);
    if (object_value == 0) {
        std::snprintf(line, sizeof line, "Object: none");
    } else if (memory & MEM_CORPSE) {
        corpse_line(line, sizeof line, (object_value - 1) % NUM_SPECIES);
    } else {
        std::snprintf(line, sizeof line, "Object: %s",
                      obj_actual_name((object_value - 1) % NUM_OBJECTS));
    }
    win_putstr(win, 0, line);
    const int trap_symbol = trap_to_defsym(trap_kind);
    std::snprintf(line, sizeof line, "Trap: %s",
                  trap_kind && trap_symbol < MAXPCHARS ? defsyms[trap_symbol].explanation : "none");
    win_putstr(win, 0, line);
    std::snprintf(line, sizeof line, "Backgroud: %s",
                  defsyms[background < MAXPCHARS ? background : 0].explanation);
    win_putstr(win, 0, line);
    win_putstr(win, 0, "");
    char shown[LINE_SIZE / 2];
    glyph_line(shown, sizeof shown, glyph_at(x, y));
    std::snprintf(line, sizeof line, "Buffered (3rd screen): %s", shown);
    win_putstr(win, 0, line);
    show_and_destroy(win, true);
    return 0;
}

// ---- the consistency check of every turn ---------------------------------------------------

void sanity_check() {
    obj_sanity_check();
    timer_sanity_check();
    mon_sanity_check();
}
