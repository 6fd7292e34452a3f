// The map cursor that picks a square, and the commands that name monsters, objects and kinds.
#include "display/getpos.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/polyself.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/spell.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "platform/windows.h"

namespace {

// Steers a cursor to a map square and gives names to monsters, objects and object kinds. getpos
// runs the key loop, with clamp_step and find_symbol working out where the cursor goes; do_mname
// hands the chosen square's monster to christen_monst. ddocall branches into name_carried_object,
// which ends in oname, and name_object_kind, which ends in docall. Names of monsters and objects
// lie behind the record, so a name of another length needs a new record, and callers must go on
// with the returned pointer.
constexpr char pick_chars[] = ".,;:";
constexpr char look_goal[] = "謎の物体";

bool is_stop_key(int c) {
    return c == ' ' || c == '\r' || c == '\n';
}

// Cuts (dx, dy) so that (x + dx, y + dy) stays on the map; a diagonal stays a diagonal.
void clamp_step(int x, int y, int *dx, int *dy) {
    // Both parts shrink by the same overshoot. From x = 3 with (-8, 8), nx is -5, over is 6 and
    // the step becomes (-2, 2). A diagonal pushed against the edge shrinks to (0, 0) and does not
    // slide along it.
    int nx = x + *dx;
    if (nx < 1 || nx > COLNO - 1) {
        int over = nx < 1 ? 1 - nx : nx - (COLNO - 1);
        *dx += *dx < 0 ? over : -over;
        if (*dy) {
            *dy += *dy < 0 ? over : -over;
        }
    }
    // Uses dy as already cut above. A further cut here draws x back towards its start, so the
    // column stays valid.
    int ny = y + *dy;
    if (ny < 0 || ny > ROWNO - 1) {
        int over = ny < 0 ? -ny : ny - (ROWNO - 1);
        *dy += *dy < 0 ? over : -over;
        if (*dx) {
            *dx += *dx < 0 ? over : -over;
        }
    }
}

void getpos_help(bool force, const char *goal) {
    char line[LINE_SIZE];
    winid win = win_create_qzwindow(WINDOW_MENU);
    std::snprintf(line, sizeof line, "[%s]でカーソルを%sへ移動できる．",
                  iflags.number_pad ? "2468" : "hjkl", goal);
    win_putstr(win, 0, line);
    win_putstr(win, 0, "[HJKL]でカーソルを一度に8歩移動できる．");
    win_putstr(win, 0, "背景のシンボルを入力するとその位置に移動する(例：<)．");
    std::snprintf(line, sizeof line, "目的地にカーソルを移動したら，[.]%sで決定．",
                  std::strcmp(goal, look_goal) == 0 ? "[,][;][:]" : "");
    win_putstr(win, 0, line);
    if (!force) {
        win_putstr(win, 0, "スペースまたはエスケープで中断．");
    }
    win_putstr(win, 0, "");
    win_display_qzwindow(win, true);
    win_destroy_qzwindow(win);
}

// The square after (x, y) in reading order, wrapping to the top, that shows a marked symbol.
bool find_symbol(const bool *marked, int *x, int *y) {
    // An index below 0 or from MAXPCHARS up is rejected before it can reach marked, so a square
    // whose glyph is no map symbol does not match.
    auto shows = [marked](int tx, int ty) {
        int sym = glyph_at(tx, ty) - GLYPH_CMAP_OFF;
        return sym >= 0 && sym < MAXPCHARS && marked[sym];
    };
    for (int ty = *y; ty < ROWNO; ty++) {
        for (int tx = ty == *y ? *x + 1 : 1; tx < COLNO; tx++) {
            if (shows(tx, ty)) {
                *x = tx;
                *y = ty;
                return true;
            }
        }
    }
    // The second pass runs from the top to the cursor's own square inclusive, so no square is
    // tested twice. A lone match under the cursor still counts as found and the cursor stays.
    for (int ty = 0; ty <= *y; ty++) {
        int last = ty == *y ? *x : COLNO - 1;
        for (int tx = 1; tx <= last; tx++) {
            if (shows(tx, ty)) {
                *x = tx;
                *y = ty;
                return true;
            }
        }
    }
    return false;
}

// Length of the name as stored (terminator counted; 0 for none).
int stored_length(const char *name) {
    size_t n = std::strlen(name);
    return n ? static_cast<int>(n) + 1 : 0;
}

// Whether the hero perceives the monster with the eyes, as naming needs.
bool naming_sees(monster *mon) {
    // Naming a hidden monster, or one posing as furniture or an object, would give it away. One
    // posing as another monster passes.
    if (mon->hidden || mon->appearance_kind == APPEARANCE_FURNITURE ||
        mon->appearance_kind == APPEARANCE_OBJECT) {
        return false;
    }
    if (mon->invisible && !hero_sees_invisible()) {
        return false;
    }
    return pos_in_sight(mon->x, mon->y) || monster_seen_by_infravision(mon);
}

// Reads a line for a name; false when the player gave none.
bool read_name(const char *prompt, char *buf) {
    buf[0] = '\0';
    win_getlin(prompt, buf);
    // This test precedes mungspaces, so true does not promise any text: docall looks at buf[0]
    // again afterwards.
    if (!buf[0] || buf[0] == '\033') {
        return false;
    }
    mungspaces(buf);
    return true;
}

// The engraving hand slips: one character of the name changes.
void slip_name(char *buf) {
    int len = static_cast<int>(std::strlen(buf));
    if (len == 0) {
        return;
    }
    // n is a random byte, and the walk goes to the start of the character that holds it. With a
    // letter at byte 0 and a kanji at 1 and 2, a draw of 2 stops at 1, so no half character is
    // overwritten.
    int n = rn2(len);
    int start = 0;
    while (start < len) {
        int width = (static_cast<unsigned char>(buf[start]) & 0x80) && start + 1 < len ? 2 : 1;
        if (start + width > n) {
            break;
        }
        start += width;
    }
    n = start;
    unsigned char c = static_cast<unsigned char>(buf[n]);
    if (c & 0x80) {
        if (n + 1 < len) {
            std::memcpy(buf + n, "？", 2);
        }
    } else if (std::isalpha(c)) {
        // Letters are compared in lower case and redrawn until one differs; then the old case is
        // put back. Digits and punctuation take neither branch.
        int lower = std::tolower(c);
        int repl;
        do {
            repl = 'a' + rn2(25);
        } while (repl == lower);
        buf[n] = static_cast<char>(std::isupper(c) ? std::toupper(repl) : repl);
    }
}

void name_carried_object() {
    savech('y');
    object *obj = getobj(nullptr, "name");
    if (!obj) {
        return;
    }
    char prompt[LINE_SIZE];
    char buf[LINE_SIZE];
    std::snprintf(prompt, sizeof prompt, "%sを何と名づけますか？", xname(obj));
    if (!read_name(prompt, buf)) {
        return;
    }
    std::int16_t art_kind = 0;
    bool typed_japanese = false;
    bool matched = false;
    const char *aname = artifact_name(etrns_obj('A', buf), &art_kind);
    if (aname && art_kind == obj->kind) {
        // Must be read before buf is overwritten with aname, or the language of the input is lost.
        typed_japanese = (static_cast<unsigned char>(buf[0]) & 0x80) != 0;
        matched = true;
        std::snprintf(buf, sizeof buf, "%s", aname);
    }
    if (obj->artifact) {
        pline("聖器は名づけを拒否しているようだ．");
        return;
    }
    if (restrict_name(obj, buf) || exist_artifact(obj->kind, buf)) {
        // The name goes back into Japanese so that the slip damages what the player typed. The
        // copy keeps snprintf from reading and writing buf at the same time.
        if (typed_japanese && matched) {
            char english[LINE_SIZE];
            std::snprintf(english, sizeof english, "%s", buf);
            std::snprintf(buf, sizeof buf, "%s", jtrns_obj('A', english));
        }
        slip_name(buf);
        pline("刻んでいる間に%sが滑ってしまった．", body_part(BODY_PART_HAND));
        win_display_qzwindow(WIN_MESSAGE, false);
        You("刻んだ: 「%s」．", buf);
    }
    // oname may free obj, so it must not be used after this call.
    oname(obj, buf);
}

// Holds the same nine classes as callable_list in name_object_kind; a class added to one belongs
// in the other too.
bool callable_class(int oclass) {
    static constexpr int callable[] = {SCROLL_CLASS, POTION_CLASS, WAND_CLASS,
                                       RING_CLASS,   AMULET_CLASS, GEM_CLASS,
                                       SPBOOK_CLASS, ARMOR_CLASS,  TOOL_CLASS};
    for (int c : callable) {
        if (c == oclass) {
            return true;
        }
    }
    return false;
}

void name_object_kind() {
    savech('n');
    static const char callable_list[] = {
        SCROLL_CLASS, POTION_CLASS, WAND_CLASS,  RING_CLASS, AMULET_CLASS,
        GEM_CLASS,    SPBOOK_CLASS, ARMOR_CLASS, TOOL_CLASS, 0};
    object *obj = getobj(callable_list, "call");
    if (!obj || !callable_class(obj->class_code)) {
        return;
    }
    (void)xname(obj); // naming it marks its appearance as seen
    if (!obj->look_known) {
        You("他の物との区別ができない．");
        return;
    }
    docall(obj);
}

} // namespace

// ---- the map cursor ------------------------------------------------------------------------

int getpos(int *x, int *y, bool force, const char *goal) {
    const char *dirs = iflags.number_pad ? ndir : sdir;
    if (flags.verbose) {
        pline("(?でヘルプ)");
    }
    // Tells whether the message window should be cleared on the way out; it starts true even when
    // no hint was printed.
    bool msg_given = true;
    int cx = *x;
    int cy = *y;
    int result = 0;
    for (;;) {
        win_cliparound(cx, cy);
        win_curs(WIN_MAP, cx, cy);
        flush_screen(0);
        int tx = 0;
        int ty = 0;
        int mod = 0;
        int c = win_qz_poskey(&tx, &ty, &mod);
        if (c == '\033') {
            *x = *y = -10;
            win_clear_qzwindow(WIN_MESSAGE);
            return -1;
        }
        // A zero key is a click with its square in (tx, ty). It must be handled before the strchr
        // below, which would match zero to the terminator at index 4.
        if (c == 0) {
            if (!isok(tx, ty)) {
                continue;
            }
            cx = tx;
            cy = ty;
            result = 0;
            break;
        }
        // The index is the result: '.' 0, ',' 1, ';' 2, ':' 3.
        if (const char *p = std::strchr(pick_chars, c)) {
            result = static_cast<int>(p - pick_chars);
            break;
        }
        bool moved = false;
        for (int i = 0; i < 8; i++) {
            int dx = 0;
            int dy = 0;
            if (c == dirs[i]) {
                dx = xdir[i];
                dy = ydir[i];
            } else if (c > 0 && c < 128 && std::tolower(c) == sdir[i]) {
                // Capitals move eight squares. With number_pad on, the small letters do not match
                // dirs and land here as well.
                dx = 8 * xdir[i];
                dy = 8 * ydir[i];
            } else {
                continue;
            }
            clamp_step(cx, cy, &dx, &dy);
            cx += dx;
            cy += dy;
            moved = true;
            break;
        }
        if (moved) {
            continue;
        }
        if (c == '?') {
            getpos_help(force, goal);
            continue;
        }
        bool stop = is_stop_key(c);
        if (!stop) {
            bool marked[MAXPCHARS] = {};
            bool any = false;
            // Several map symbols may share one character, so each match is marked; the default
            // and the currently shown character both count.
            for (int sym = 1; sym < MAXPCHARS; sym++) {
                if (c == defsyms[sym].sym || c == showsyms[sym]) {
                    marked[sym] = any = true;
                }
            }
            // An unknown key ends an optional pick as a stop key does; under force it brings a
            // hint and the loop goes on.
            if (!any) {
                const char *hint = !force              ? "中断した"
                                   : iflags.number_pad ? "[2468]で移動，[.]で終了"
                                                       : "[hjkl]で移動，[.]で終了";
                pline("その方向はない：'%s' (%s)", visctrl(static_cast<char>(c)), hint);
                msg_given = true;
                if (force) {
                    continue;
                }
                stop = true;
            } else {
                if (find_symbol(marked, &cx, &cy)) {
                    if (msg_given) {
                        win_clear_qzwindow(WIN_MESSAGE);
                        msg_given = false;
                    }
                } else {
                    pline("'%c'？", c);
                    msg_given = true;
                }
                continue;
            }
        }
        if (force) {
            continue;
        }
        // Returns 0 like the '.' key, so a caller has to look at the negative x to tell the two
        // apart.
        pline("以上．");
        *x = -1;
        *y = 0;
        return 0;
    }
    if (msg_given) {
        win_clear_qzwindow(WIN_MESSAGE);
    }
    *x = cx;
    *y = cy;
    return result;
}

// ---- naming commands -----------------------------------------------------------------------

int do_mname() {
    if (hero_hallucinating()) {
        You("それを認識できない．");
        return 0;
    }
    int cx = u.x;
    int cy = u.y;
    if (getpos(&cx, &cy, false, "あなたが名づけたい怪物") < 0 || cx < 0) {
        return 0;
    }
    monster *mon = nullptr;
    if (cx == u.x && cy == u.y) {
        if (u.steed && canspotmon(u.steed)) {
            mon = u.steed;
        } else {
            const char *adj = acurr(A_CHA) <= 14 ? "醜い" : flags.female ? "美しい" : "かっこいい";
            pline("この%s生き物は%sと呼ばれていて，名前は変更できない．", adj, plname);
            return 0;
        }
    } else {
        mon = isok(cx, cy) ? level.monster_grid[cx][cy] : nullptr;
        if (!mon || mon->buried || !(monster_sensed(mon) || naming_sees(mon))) {
            pline("そこに怪物はいない．");
            return 0;
        }
    }
    char monbuf[MONNAM_BUFSZ];
    char prompt[LINE_SIZE];
    char buf[LINE_SIZE];
    std::snprintf(prompt, sizeof prompt, "%sを何と呼びますか？", distant_monnam(mon, 1, monbuf));
    if (!read_name(prompt, buf)) {
        return 0;
    }
    if (mon->form && (mon->form->geno & BIRTH_UNIQUE)) {
        pline("%sはあだ名で呼ばれるのが嫌いなようだ！", Monnam(mon));
        return 0;
    }
    // mon may have been replaced by this call and must not be used afterwards.
    christen_monst(mon, buf);
    return 0;
}

int ddocall() {
    char answer = yn_function("持ち物に個別の名前をつけますか？", "ynq", 'q');
    if (answer == 'q') {
        return 0;
    }
    if (answer == 'y') {
        name_carried_object();
    } else {
        name_object_kind();
    }
    return 0;
}

void docall(object *obj) {
    if (!obj->look_known) {
        return;
    }
    // Copies the fixed part of the record, not the name and extra bytes behind it. Zeroing both
    // lengths keeps xname from looking for them past copy, and quantity 1 makes the prompt speak
    // of one object.
    object copy = *obj;
    copy.quantity = 1;
    copy.name_length = 0;
    copy.extra_length = 0;
    char prompt[LINE_SIZE];
    char buf[LINE_SIZE];
    if (potion_from_sink(obj)) {
        // all the hero saw of it was the stream from the tap
        std::snprintf(prompt, sizeof prompt, "%s液体に何と名前をつける？",
                      jtrns_obj('!', obj_appearance(obj->kind)));
    } else {
        std::snprintf(prompt, sizeof prompt, "%sに何と名前をつける？", an(xname(&copy)));
    }
    if (!read_name(prompt, buf)) {
        return;
    }
    object_kind &row = objects[obj->kind];
    bool had_name = row.called_name != nullptr;
    std::free(row.called_name);
    row.called_name = nullptr;
    // An answer that mungspaces emptied ends up here and removes the called name instead of
    // setting one.
    if (!buf[0]) {
        if (had_name) {
            undiscover_object(obj->kind);
        }
        return;
    }
    size_t n = std::strlen(buf) + 1;
    row.called_name = static_cast<char *>(alloc(n));
    std::memcpy(row.called_name, buf, n);
    discover_object(obj->kind, false, true);
}

// ---- names in the records -----------------------------------------------------------------

void cut_name(char *name) {
    jcut(name, PL_PSIZ - 1);
}

monster *christen_monst(monster *mon, const char *name) {
    char buf[PL_PSIZ];
    // The copy allows name to point into mon itself. snprintf may leave half a two-byte character
    // at the end, which cut_name then drops.
    std::snprintf(buf, sizeof buf, "%s", name);
    cut_name(buf);
    int len = stored_length(buf);
    // Equal lengths fit in place: "Rex" over "Max" is 4 bytes over 4. "Fido" takes 5 and needs a
    // new record.
    if (len == mon->name_length) {
        if (len) {
            std::memcpy(mon_name(mon), buf, static_cast<size_t>(len));
        }
        return mon;
    }
    size_t ext = static_cast<size_t>(mon->extension_length);
    auto *mtmp = static_cast<monster *>(alloc(sizeof(monster) + ext + static_cast<size_t>(len)));
    std::memcpy(static_cast<void *>(mtmp), mon, sizeof(monster) + ext);
    mtmp->name_length = static_cast<uint8_t>(len);
    if (len) {
        std::memcpy(mon_name(mtmp), buf, static_cast<size_t>(len));
    }
    replmon(mon, mtmp);
    return mtmp;
}

object *oname(object *obj, const char *name) {
    char buf[PL_PSIZ];
    std::snprintf(buf, sizeof buf, "%s", name);
    cut_name(buf);
    // An artifact keeps its name, and the name of an existing artifact of this kind is refused
    // below; both return the object unchanged and without a message.
    if (obj->artifact) {
        return obj;
    }
    if (buf[0] && exist_artifact(obj->kind, buf)) {
        return obj;
    }
    int len = stored_length(buf);
    if (len == obj->name_length) {
        if (len) {
            std::memcpy(obj_name(obj), buf, static_cast<size_t>(len));
        }
    } else {
        obj = realloc_obj(obj, obj->extra_length, obj_extra(obj), len, buf);
    }
    if (buf[0]) {
        artifact_exists(obj, buf, true);
    }
    // artifact was zero at the top, so a nonzero value here means that this naming has just made
    // one, and the effects of wielding it must be brought up to date.
    if (obj->artifact) {
        if (obj == uswapwep) {
            untwoweapon();
        }
        if (obj == uwep) {
            set_artifact_intrinsic(obj, true, 0x100);
        }
    }
    if (obj->place == OBJ_INVENT) {
        win_update_inventory();
    }
    return obj;
}

object *realloc_obj(object *obj, int extra_length, const void *extra, int name_length,
                    const char *name) {
    size_t size =
        sizeof(object) + static_cast<size_t>(extra_length) + static_cast<size_t>(name_length);
    auto *otmp = static_cast<object *>(alloc(size));
    *otmp = *obj;
    if (extra_length > 0 && extra) {
        std::memmove(obj_extra(otmp), extra, static_cast<size_t>(extra_length));
    }
    // The copy above brought the old light flag and timer count along; they are cleared here and
    // the transfers below move the real ones.
    otmp->lit = 0;
    if (!extra_length) {
        otmp->attachment = OATTACHED_NOTHING;
    }
    otmp->timer_count = 0;
    otmp->name_length = static_cast<uint8_t>(name_length);
    otmp->extra_length = static_cast<int16_t>(extra_length);
    if (name_length > 0 && name) {
        std::memmove(obj_name(otmp), name, static_cast<size_t>(name_length));
    }
    if (obj->place == OBJ_MINVENT) {
        // a monster's own wield follows it; the hero's slots are no business of its objects
        monster *carrier = obj->link.carrier;
        if (carrier->wielded == obj) {
            carrier->wielded = otmp;
        }
    } else if (obj->worn_mask) {
        // The mask is saved because emptying the slot may clear it in obj. The slot is emptied
        // first so that the old pointer does not stay there.
        uint32_t mask = static_cast<uint32_t>(obj->worn_mask);
        setworn(nullptr, mask);
        setworn(otmp, mask);
    }
    replace_object(obj, otmp);
    // Contained objects point back at their container; without this loop they would point at freed
    // memory.
    for (object *inner = otmp->contents; inner; inner = inner->next) {
        inner->link.container = otmp;
    }
    if (obj->timer_count) {
        obj_move_timers(obj, otmp);
    }
    if (obj->lit) {
        obj_move_light_source(obj, otmp);
        obj->lit = 0; // its light went with it
    }
    food_substitution(obj, otmp);
    book_substitution(obj, otmp);
    // Contents, place and worn slot now belong to otmp; the old record must not claim them when it
    // is released.
    obj->contents = nullptr;
    obj->place = OBJ_FREE;
    obj->worn_mask = 0;
    dealloc_obj(obj);
    return otmp;
}
