// The map display: the hero's memory of every square, the screen buffer that the window port
// is fed from, and the decisions of what the hero perceives at a square.
#include "display/display.h"

#include <cstring>
#include <strings.h>

#include "combat/artifact.h"
#include "core/botl.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/options.h"
#include "core/rnd.h"
#include "core/role.h"
#include "display/drawing.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "platform/windows.h"
#include "terrain/dbridge.h"
#include "terrain/trap.h"

// Every square's glyph as last set, with a flag for those not yet printed. show_glyph writes here
// and flush_screen sends the changes to the map window, so several changes to one square between
// flushes print once.
gbuf_entry gbuf[ROWNO][COLNO];
// With gbuf_stop, the span of columns in a row that may hold unprinted squares. The row is
// unchanged when start exceeds stop, as reset_row_bounds leaves it.
uint8_t gbuf_start[ROWNO];
uint8_t gbuf_stop[ROWNO];
// While nonzero, show_glyph marks a square for printing even if its glyph is unchanged, and
// map_background and map_trap draw even when called with show 0. reload_transp sets it from the
// tileset in use.
uint8_t transp = 0;
// While true, see_monsters returns without redrawing anything; whoever sets it has to clear it and
// call see_monsters again to catch up.
bool defer_see_monsters = false;

namespace {

// Toggled by flush_screen(-1). While true, changes only pile up in gbuf.
bool delay_flushing = false;
// True while flush_screen is printing, so that a nested call returns instead of walking the same
// rows again.
bool flushing = false;

// map-symbol numbers the memory rules name
constexpr int SYM_STONE = 0;
constexpr int SYM_ROOM = 19;
constexpr int SYM_DARK_CORRIDOR = 20;
constexpr int SYM_LIT_CORRIDOR = 21;
constexpr int SYM_FIRST_TRAP = 41; // symbol of trap kind k is 41 + k

// mimic appearance kinds

map_cell &cell(int x, int y) {
    return level.cells[x][y];
}

// ---- the memory word's fields
int mem_background(int x, int y) {
    return int(cell(x, y).memory & MEM_BACKGROUND_MASK);
}
// The symbol is masked to its field, so a value too large is cut off rather than spilling into the
// trap or object bits.
void set_mem_background(int x, int y, int symbol) {
    uint32_t &m = cell(x, y).memory;
    m = (m & ~MEM_BACKGROUND_MASK) | (uint32_t(symbol) & MEM_BACKGROUND_MASK);
}
int mem_trap(int x, int y) {
    return int((cell(x, y).memory & MEM_TRAP_MASK) >> MEM_TRAP_SHIFT);
}
// Kind 0 means that no trap is remembered.
void set_mem_trap(int x, int y, int kind) {
    uint32_t &m = cell(x, y).memory;
    m = (m & ~MEM_TRAP_MASK) | ((uint32_t(kind) << MEM_TRAP_SHIFT) & MEM_TRAP_MASK);
}
int mem_object(int x, int y) {
    return int((cell(x, y).memory & MEM_OBJECT_MASK) >> MEM_OBJECT_SHIFT);
}
bool mem_corpse(int x, int y) {
    return (cell(x, y).memory & MEM_CORPSE) != 0;
}
// The value is one more than the object kind, or than the species when corpse is true, so 0 can
// mean no object. Both the field and the corpse bit are replaced, or an old corpse bit would turn
// the next object into a body.
void set_mem_object(int x, int y, int value, bool corpse) {
    uint32_t &m = cell(x, y).memory;
    m = (m & ~(MEM_OBJECT_MASK | MEM_CORPSE)) |
        ((uint32_t(value) << MEM_OBJECT_SHIFT) & MEM_OBJECT_MASK) | (corpse ? MEM_CORPSE : 0);
}
bool mem_invisible(int x, int y) {
    return (cell(x, y).memory & MEM_UNSEEN_MONSTER) != 0;
}
void set_mem_invisible(int x, int y, bool on) {
    uint32_t &m = cell(x, y).memory;
    m = on ? (m | MEM_UNSEEN_MONSTER) : (m & ~MEM_UNSEEN_MONSTER);
}

// Levels can switch memory off. The map functions then skip the memory word and only draw.
bool hero_memory() {
    return level.flags.hero_memory != 0;
}

int random_species() {
    return rn2(NUM_SPECIES);
}

// The monster grid points to the same monster from each square it fills, while its own x and y
// give the head, so any other square is tail.
bool is_tail(monster *m, int x, int y) {
    return m->x != x || m->y != y;
}

// The remembered dark room floor or lit corridor of a square not known to be lit any more.
// Reports whether the memory changed.
bool dim_remembered_floor(int x, int y) {
    map_cell &c = cell(x, y);
    // A square last seen lit keeps its bright floor in memory.
    if (c.was_lit) {
        return false;
    }
    int bg = mem_background(x, y);
    // Symbol and terrain must both agree: a remembered corridor symbol on a square that has since
    // become something else is left as it was.
    if (bg == SYM_LIT_CORRIDOR && c.terrain == TER_CORRIDOR) {
        set_mem_background(x, y, SYM_DARK_CORRIDOR);
        return true;
    }
    if (bg == SYM_ROOM && c.terrain == TER_ROOM) {
        set_mem_background(x, y, SYM_STONE);
        return true;
    }
    return false;
}

// The layers of a square's memory as they are now (the steps of map_location).
void update_memory(int x, int y, int show) {
    object *o = vobj_at(x, y);
    trap *t = ftrap ? t_at(x, y) : nullptr;
    // Only what lies on the square can be covered: the bare square, the common case, is not
    // asked about its water and lava.
    bool covered = (o || t) && floor_covered(x, y);
    if (hero_memory()) {
        if (!o || covered) {
            set_mem_object(x, y, 0, false);
        } else {
            // Stored first and drawn later from memory, so a hallucinated object is rolled once
            // and the screen agrees with what is remembered.
            map_object(o, 0);
        }
        // A trap not yet found is left out, or the map would give it away.
        if (t && t->seen && !covered) {
            map_trap(t, 0);
        } else {
            set_mem_trap(x, y, 0);
        }
        map_background(x, y, 0);
        if (show) {
            show_glyph(x, y, memory_glyph(x, y));
        }
        return;
    }
    if (o && !covered) {
        map_object(o, show);
    } else if (t && t->seen && !covered) {
        map_trap(t, show);
    } else {
        map_background(x, y, show);
    }
}

struct glyph_range {
    int first;
    const char *kind;
};
// Ranges of glyph numbers from the top down, for the report on a glyph put off the map.
constexpr glyph_range glyph_ranges[] = {
    {GLYPH_WARNING_OFF, "warning"},
    {GLYPH_SWALLOW_OFF, "swallow border"},
    {GLYPH_ZAP_OFF, "zap beam"},
    {GLYPH_EXPLODE_OFF, "explosion"},
    {GLYPH_CMAP_OFF, "cmap_index"},
    {GLYPH_OBJ_OFF, "object"},
    {GLYPH_RIDDEN_OFF, "ridden mon"},
    {GLYPH_BODY_OFF, "corpse"},
    {GLYPH_DETECT_OFF, "detected mon"},
    {GLYPH_INVISIBLE, "invisible mon"},
    {GLYPH_PET_OFF, "pet"},
    {GLYPH_MON_OFF, "monster"},
};
static_assert(sizeof glyph_ranges / sizeof glyph_ranges[0] == 12);

// Start at the last column and stop at 0 makes an empty span that the first show_glyph in the row
// narrows to its own column.
void reset_row_bounds() {
    for (int y = 0; y < ROWNO; y++) {
        gbuf_start[y] = COLNO - 1;
        gbuf_stop[y] = 0;
    }
}

// Looks up the tileset by name, ignoring case, and takes the low bit of its flags. With no tileset
// named, or none matching, transp stays 0.
void reload_transp() {
    transp = 0;
    if (!tileset[0]) {
        return;
    }
    for (int i = 0; i < no_tilesets && i < MAXNOTILESETS; i++) {
        if (!strcasecmp(tilesets[i].name, tileset)) {
            transp = (tilesets[i].flags & 1) ? 1 : 0;
            return;
        }
    }
}

// Trap kinds that hold a monster caught in them and are seen with it.
bool holding_trap(int kind) {
    return kind == BEAR_TRAP || kind == PIT || kind == SPIKED_PIT || kind == WEB;
}

} // namespace

// ---- perception --------------------------------------------------------------------------------

bool hero_blind() {
    // Blindness comes from the property, from eyewear other than lenses that is not itself
    // invisible, or from a form without eyes. The Eyes of the Overworld override all three, even
    // the missing eyes.
    const species *form = hero_form();
    bool blind = u.props[prop::blinded].intrinsic != 0 ||
                 (ublindf && ublindf->kind != LENSES && !ublindf->invisible) ||
                 (form->flags1 & BODY_NO_EYES) != 0;
    return blind && !(ublindf && ublindf->artifact == ART_EYES_OF_THE_OVERWORLD);
}

bool hero_blindfolded() {
    return ublindf && ublindf->kind != LENSES;
}

bool hero_wears_lenses() {
    return ublindf && ublindf->kind == LENSES;
}

bool hero_eyes_covered() {
    return ublindf != nullptr;
}

bool hero_hallucinating() {
    // Resistance suppresses the effect without clearing the property, so hallucination returns if
    // the resistance is lost first.
    return u.props[prop::hallucination].intrinsic != 0 && !hero_resists_hallucination();
}

bool hero_sees_invisible() {
    return u_has(prop::see_invisible) || (hero_form()->flags1 & BODY_SEES_INVISIBLE) != 0;
}

bool hero_invisible_to_self() {
    return hero_invisible() && !hero_sees_invisible();
}

// Whether the hero's own square shows the hero. Being blind or swallowed is enough even when
// invisible or hidden; otherwise the hero must be visible to self and not hiding, or have
// extrinsic telepathy or monster detection.
bool hero_senses_self() {
    return hero_blind() || u_swallowed() ||
           (!hero_invisible_to_self() && !(u.status_bits & hero_state::hidden)) ||
           u.props[prop::telepathy].extrinsic != 0 || u_has(prop::detect_monsters);
}

bool monster_visible(monster *m) {
    // Says nothing about line of sight or light: callers test the position themselves.
    return (!m->invisible || hero_sees_invisible()) && !m->hidden && !m->buried && !u_buried();
}

bool monster_sensed_by_telepathy(monster *m) {
    // Mindless monsters are not sensed, whichever way the hero is telepathic.
    if (m->form->flags1 & BODY_MINDLESS) {
        return false;
    }
    if (hero_blind()) {
        return hero_telepathic();
    }
    // A hero who can see needs telepathy from an extrinsic source, and it reaches a squared
    // distance of 36: six squares straight away is 36 and sensed, five by four is 41 and not.
    return u.props[prop::telepathy].extrinsic != 0 && dist2(u.x, u.y, m->x, m->y) <= 36;
}

bool monster_warned_of_kind(monster *m) {
    // warn_of_species is a mask matched against the form's flags2, so one bit can cover many
    // species.
    return u_has(prop::warn_of_monsters) && flags.warn_of_species != 0 &&
           (uint32_t(flags.warn_of_species) & m->form->flags2) != 0;
}

bool monster_seen_by_infravision(monster *m) {
    // Uses pos_could_see rather than pos_in_sight, so the square need not count as seen at
    // present, which lets newsym use this for squares out of sight.
    return !hero_blind() && hero_infravision() && (m->form->flags3 & HABIT_INFRAVISIBLE) != 0 &&
           pos_could_see(m->x, m->y);
}

// Warning covers hostile monsters within a squared distance below 100. The level is divided by 4
// in whole numbers, so a level 7 monster counts as 1 and is passed over when warn_level is 2.
bool monster_warning(monster *m) {
    return u_has(prop::warning) && !m->peaceful && dist2(u.x, u.y, m->x, m->y) < 100 &&
           m->experience_level / 4 >= flags.warn_level;
}

bool monster_sensed(monster *m) {
    return monster_sensed_by_telepathy(m) || u_has(prop::detect_monsters) ||
           monster_warned_of_kind(m);
}

bool floor_covered(int x, int y) {
    // Water hides what lies beneath it unless the hero is underwater too; lava hides it in either
    // case.
    return (is_pool(x, y) && !u_underwater()) || cell(x, y).terrain == TER_LAVA;
}

// ---- memory ------------------------------------------------------------------------------------

int memory_glyph(int x, int y) {
    if (mem_invisible(x, y)) {
        return GLYPH_INVISIBLE;
    }
    if (int obj = mem_object(x, y)) {
        // Undoes the stored offset of one: object kind 5 is stored as 6 and comes back as
        // GLYPH_OBJ_OFF + 5.
        return mem_corpse(x, y) ? GLYPH_BODY_OFF - 1 + obj : GLYPH_OBJ_OFF - 1 + obj;
    }
    if (int kind = mem_trap(x, y)) {
        return GLYPH_CMAP_OFF + SYM_FIRST_TRAP + kind;
    }
    return GLYPH_CMAP_OFF + mem_background(x, y);
}

void clear_memory_glyph(int x, int y, int symbol) {
    // Assigns the whole word, so remembered objects, corpses, traps and unseen monsters go along
    // with the old background.
    cell(x, y).memory = uint32_t(symbol) & MEM_BACKGROUND_MASK;
}

void unmap_object(int x, int y) {
    if (!hero_memory()) {
        return;
    }
    // Only the object and the unseen monster are forgotten; the trap and background remain.
    // Nothing is redrawn, so the caller has to show the square.
    set_mem_object(x, y, 0, false);
    set_mem_invisible(x, y, false);
}

void map_background(int x, int y, int show) {
    int s = back_to_cmap(x, y);
    if (hero_memory()) {
        set_mem_background(x, y, s);
    }
    if (show || transp) {
        show_glyph(x, y, GLYPH_CMAP_OFF + s);
    }
}

void map_trap(trap *t, int show) {
    // Hallucination rolls one of the trap kinds 1 to 22. The rolled kind is also the one
    // remembered, so memory and screen match.
    int s = hero_hallucinating() ? SYM_FIRST_TRAP + 1 + rn2(22) : SYM_FIRST_TRAP + t->kind;
    if (hero_memory()) {
        set_mem_trap(t->tx, t->ty, s - SYM_FIRST_TRAP);
    }
    if (show || transp) {
        show_glyph(t->tx, t->ty, GLYPH_CMAP_OFF + s);
    }
}

void map_object(object *obj, int show) {
    int g;
    if (hero_hallucinating()) {
        // Adding 1 to a roll below NUM_OBJECTS - 1 keeps object kind 0 from being chosen. A rolled
        // corpse needs a second roll for its species.
        int k = 1 + rn2(NUM_OBJECTS - 1);
        g = k == CORPSE ? GLYPH_BODY_OFF + rn2(NUM_SPECIES) : GLYPH_OBJ_OFF + k;
    } else if (obj->kind == CORPSE) {
        g = GLYPH_BODY_OFF + obj->species;
    } else {
        g = GLYPH_OBJ_OFF + obj->kind;
    }
    if (hero_memory()) {
        // The body glyphs run from GLYPH_BODY_OFF up to GLYPH_RIDDEN_OFF, so the glyph's own range
        // tells whether to store a species or an object kind. This depends on the order of the
        // glyph offsets.
        if (g >= GLYPH_BODY_OFF && g < GLYPH_RIDDEN_OFF) {
            set_mem_object(obj->x, obj->y, g - GLYPH_BODY_OFF + 1, true);
        } else {
            set_mem_object(obj->x, obj->y, g - GLYPH_OBJ_OFF + 1, false);
        }
    }
    if (show) {
        show_glyph(obj->x, obj->y, g);
    }
}

void map_invisible(int x, int y) {
    // The hero's own square never gets the mark.
    if (x == u.x && y == u.y) {
        return;
    }
    if (hero_memory()) {
        set_mem_invisible(x, y, true);
    }
    show_glyph(x, y, GLYPH_INVISIBLE);
}

void map_location(int x, int y, int show) {
    update_memory(x, y, show);
}

void magic_map_background(int x, int y, int show) {
    int s = back_to_cmap(x, y);
    map_cell &c = cell(x, y);
    // Mapping a square out of sight that was not last seen lit must not show it as lit: room floor
    // becomes blank stone and a lit corridor a dark one.
    if (!pos_in_sight(x, y) && !c.was_lit) {
        if (s == SYM_ROOM && c.terrain == TER_ROOM) {
            s = SYM_STONE;
        } else if (s == SYM_LIT_CORRIDOR && c.terrain == TER_CORRIDOR) {
            s = SYM_DARK_CORRIDOR;
        }
    }
    if (hero_memory()) {
        set_mem_background(x, y, s);
    }
    if (show || transp) {
        show_glyph(x, y, GLYPH_CMAP_OFF + s);
    }
}

// The topmost object of the pile that the hero can see, or null when there is none. A hero who
// sees invisible gets the top of the pile directly.
object *vobj_at(int x, int y) {
    object *o = level.object_grid[x][y];
    if (o && o->invisible && !hero_sees_invisible()) {
        do {
            o = o->link.next_here;
        } while (o && o->invisible);
    }
    return o;
}

// ---- the screen buffer -------------------------------------------------------------------------

void show_glyph(int x, int y, int glyph) {
    if (!isok(x, y)) {
        // Column 0 is dropped without a report; other bad positions are reported.
        if (x != 0) {
            const char *kind = "monster";
            int offset = glyph;
            // The table runs from the highest offset down, so the first entry not above the glyph
            // is its range. Reordering the entries would name the wrong kind.
            for (const glyph_range &r : glyph_ranges) {
                if (glyph >= r.first) {
                    kind = r.kind;
                    offset = glyph - r.first;
                    break;
                }
            }
            impossible("show_glyph:  bad pos %d %d with glyph %d [%s %d].", x, y, glyph, kind,
                       offset);
        }
        return;
    }
    if (glyph >= MAX_GLYPH) {
        impossible("show_glyph:  bad glyph %d [max %d] at (%d,%d).", glyph, MAX_GLYPH, x, y);
        return;
    }
    gbuf_entry &e = gbuf[y][x];
    if (transp || e.glyph != glyph) {
        e.glyph = glyph;
        e.isnew = 1;
        // Widens the row's span to take in this column. After a reset, a change at column 10 sets
        // both ends to 10, and a later one at 4 moves only the start.
        if (gbuf_start[y] > x) {
            gbuf_start[y] = uint8_t(x);
        }
        if (gbuf_stop[y] < x) {
            gbuf_stop[y] = uint8_t(x);
        }
    }
}

int glyph_at(int x, int y) {
    // Off the buffer it answers with room floor, so callers need no bounds check.
    if (x < 0 || x >= COLNO || y < 0 || y >= ROWNO) {
        return GLYPH_CMAP_OFF + SYM_ROOM;
    }
    return gbuf[y][x].glyph;
}

void clear_glyph_buffer() {
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            // The entries are left unmarked, so the blanks are not printed. That is right only if
            // the window is cleared as well, as cls does.
            gbuf[y][x] = {0, GLYPH_CMAP_OFF + SYM_STONE};
        }
    }
    reset_row_bounds();
}

void cls() {
    win_display_qzwindow(WIN_MESSAGE, 0);
    flags.status_full_redraw = 1;
    win_clear_qzwindow(WIN_MAP);
    clear_glyph_buffer();
}

// Prints part of a row straight from the buffer, changed or not, and leaves the change marks
// alone. Blank stone is skipped, so old contents under it are not wiped.
void row_refresh(int first, int last, int y) {
    if (y < 0 || y >= ROWNO) {
        return;
    }
    if (first < 0) {
        first = 0;
    }
    if (last > COLNO - 1) {
        last = COLNO - 1;
    }
    for (int x = first; x <= last; x++) {
        int g = gbuf[y][x].glyph;
        if (g != GLYPH_CMAP_OFF + SYM_STONE) {
            win_print_glyph(WIN_MAP, x, y, g);
        }
    }
}

void flush_screen(int cursor) {
    // Each call with -1 flips the delay. The call that turns it on returns at once; the one that
    // turns it off goes on to print what has piled up and places the cursor, since -1 is nonzero.
    if (cursor == -1) {
        delay_flushing = !delay_flushing;
    }
    if (delay_flushing || flushing) {
        return;
    }
    flushing = true;
    for (int y = 0; y < ROWNO; y++) {
        for (int x = gbuf_start[y]; x <= gbuf_stop[y]; x++) {
            gbuf_entry &e = gbuf[y][x];
            if (e.isnew) {
                win_print_glyph(WIN_MAP, x, y, e.glyph);
                e.isnew = 0;
            }
        }
    }
    if (cursor) {
        win_curs(WIN_MAP, u.x, u.y);
    }
    win_display_qzwindow(WIN_MAP, 0);
    reset_row_bounds();
    // Dropped before bot, so that a flush during the status update is not ignored.
    flushing = false;
    if (flags.status_dirty || flags.status_full_redraw) {
        bot();
    }
}

void curs_on_u() {
    flush_screen(1);
}

// Rebuilds the whole map. The swallowed, underwater and buried views replace the ordinary one and
// return early; otherwise memory is drawn first and present sight and monsters go on top.
void docrt() {
    // At column 0 the hero is not on the map, so there is nothing to draw around.
    if (u.x == 0) {
        return;
    }
    reload_transp();
    if (u_swallowed()) {
        swallowed(1);
        return;
    }
    if (u_underwater() && !Is_waterlevel(&u.level_now)) {
        under_water(1);
        return;
    }
    if (u_buried()) {
        under_ground(1);
        return;
    }
    vision_recalc(2);
    // The buffer must be blank before memory goes in, because the loop below skips stone squares
    // and would leave old glyphs on them.
    cls();
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            int g = memory_glyph(x, y);
            if (g != GLYPH_CMAP_OFF + SYM_STONE) {
                show_glyph(x, y, g);
            }
        }
    }
    vision_recalc(0);
    see_monsters();
    flags.status_full_redraw = 1;
}

int doredraw() {
    docrt();
    return 0;
}

// ---- map updates -------------------------------------------------------------------------------

void show_hero_glyph() {
    if (u.steed && monster_visible(u.steed)) {
        int s = hero_hallucinating() ? random_species() : u.steed->species_number;
        show_glyph(u.x, u.y, GLYPH_RIDDEN_OFF + s);
        return;
    }
    int g;
    // A disguised hero is drawn as the disguise. Furniture and object appearances are numbers
    // within their own range, while a monster appearance is already a full glyph.
    switch (youmonst.appearance_kind) {
    case APPEARANCE_FURNITURE:
        g = GLYPH_CMAP_OFF + int(youmonst.appearance);
        break;
    case APPEARANCE_OBJECT:
        g = GLYPH_OBJ_OFF + int(youmonst.appearance);
        break;
    case APPEARANCE_MONSTER:
        g = int(youmonst.appearance);
        break;
    default:
        // The race is shown only in the hero's natural form, with the female species used when the
        // race has one.
        if (!upolyd() && iflags.showrace) {
            int s = (flags.female && urace.femalenum >= 0) ? urace.femalenum : urace.malenum;
            g = GLYPH_MON_OFF + s;
        } else {
            g = GLYPH_MON_OFF + u.species_now;
        }
        break;
    }
    show_glyph(u.x, u.y, g);
}

void show_or_feel(int x, int y) {
    if (hero_blind()) {
        feel_location(x, y);
    } else {
        newsym(x, y);
    }
}

// Decides what one square shows now. For a square in sight, the order is region, hero, monster,
// warning, unseen-monster mark, then the floor. Out of sight, it is the hero's touch, monsters
// sensed by other means, then memory.
void newsym(int x, int y) {
    if (in_mklev) {
        return;
    }
    if (u_swallowed()) {
        if (x == u.x && y == u.y) {
            show_hero_glyph();
        }
        return;
    }
    if (u_underwater() && !Is_waterlevel(&u.level_now)) {
        int dx = x - u.x, dy = y - u.y;
        // Underwater, only water squares next to the hero are updated; the rest keep what they
        // show.
        if (!is_pool(x, y) || dx < -1 || dx > 1 || dy < -1 || dy > 1) {
            return;
        }
    }
    map_cell &c = cell(x, y);
    monster *m = level.monster_grid[x][y];
    if (m && m->buried) {
        m = nullptr;
    }
    bool hero_here = x == u.x && y == u.y;

    if (pos_in_sight(x, y)) {
        // Kept for when the square drops out of sight: dim_remembered_floor and
        // magic_map_background read it to choose between bright and dark floor.
        c.was_lit = c.lit;
        if (region *reg = visible_region_at(x, y); reg && c.terrain >= TER_DOOR) {
            // The region hides the square, so it returns before memory is updated or a monster
            // looked for.
            show_region(reg, x, y);
            return;
        }
        if (hero_here) {
            if (hero_senses_self()) {
                // Stores what lies under the hero without drawing it, since the hero's glyph goes
                // on top.
                update_memory(x, y, 0);
                show_hero_glyph();
            } else {
                update_memory(x, y, 1);
            }
            return;
        }
        if (m) {
            bool worm_tail = is_tail(m, x, y);
            // A tail segment is judged by invisibility alone; telepathy, warning and detection
            // apply only to the head.
            bool see_it = worm_tail ? (!m->invisible || hero_sees_invisible())
                                    : (monster_visible(m) || monster_sensed_by_telepathy(m) ||
                                       monster_warned_of_kind(m));
            if (see_it || (!worm_tail && u_has(prop::detect_monsters))) {
                if (m->trapped) {
                    trap *t = t_at(x, y);
                    if (t && holding_trap(t->kind)) {
                        // Seeing a monster held by a trap reveals the trap. This comes before
                        // update_memory, which remembers only traps already seen.
                        t->seen = 1;
                    }
                }
                update_memory(x, y, 0);
                display_monster(x, y, m, see_it ? SEEN_LOOKED_AT : SEEN_DETECTED, worm_tail);
                return;
            }
            if (!worm_tail && monster_warning(m)) {
                display_warning(m);
                return;
            }
        }
        // The mark outlasts a look that finds no monster the hero can perceive, so an unseen
        // monster is not forgotten merely because its square is in view.
        if (mem_invisible(x, y)) {
            map_invisible(x, y);
            return;
        }
        update_memory(x, y, 1);
        return;
    }

    if (hero_here) {
        feel_location(x, y);
        if (hero_senses_self()) {
            show_hero_glyph();
        }
        return;
    }
    if (m && !is_tail(m, x, y)) {
        if (monster_sensed_by_telepathy(m) || monster_warned_of_kind(m) ||
            (monster_seen_by_infravision(m) && monster_visible(m))) {
            display_monster(x, y, m, PHYSICALLY_SEEN, 0);
            return;
        }
        if (u_has(prop::detect_monsters)) {
            display_monster(x, y, m, SEEN_DETECTED, 0);
            return;
        }
        if (monster_warning(m)) {
            display_warning(m);
            return;
        }
    }
    // Out of sight with nothing sensed, the square falls back to memory, with floor not known to
    // be lit turned dark first.
    dim_remembered_floor(x, y);
    show_glyph(x, y, memory_glyph(x, y));
}

// Updates a square by touch instead of sight. A levitating hero feels walls, doors and boulders
// but not what lies on the floor; otherwise the whole square is felt as update_memory finds it.
void feel_location(int x, int y) {
    map_cell &c = cell(x, y);
    monster *m = level.monster_grid[x][y];
    if (m && m->buried) {
        m = nullptr;
    }
    // The mark still holds while a monster stands there, so it is kept.
    if (mem_invisible(x, y) && m) {
        return;
    }
    if (u_underwater() && !Is_waterlevel(&u.level_now) && !is_pool(x, y)) {
        return;
    }
    // Gives the hero's side of the square, which seenv_matrix turns into an angle bit. With the
    // hero at (10,5) and the square at (11,4), row and col are both 2. The bits add up over time.
    int row = u.y < y ? 0 : u.y == y ? 1 : 2;
    int col = u.x > x ? 0 : u.x == x ? 1 : 2;
    c.seen_from |= seenv_matrix[row][col];

    if (hero_levitating() && !Is_airlevel(&u.level_now) && !Is_waterlevel(&u.level_now)) {
        int t = c.terrain;
        object *boulder = boulder_at(x, y);
        if (IS_ROCK(t) || (IS_DOOR(t) && (c.info & (D_CLOSED | D_LOCKED)))) {
            map_background(x, y, 1);
        } else if (boulder) {
            map_object(boulder, 1);
        } else if (IS_DOOR(t)) {
            map_background(x, y, 1);
        } else if ((t >= TER_POOL && t <= TER_RAISED_DRAWBRIDGE) || t >= TER_ROOM) {
            int floor = c.was_lit ? SYM_ROOM : SYM_STONE;
            // A remembered boulder that touch no longer finds is forgotten. Other remembered
            // objects stay, since a floating hero cannot tell whether they are gone.
            if (mem_object(x, y) == BOULDER + 1 && !mem_corpse(x, y)) {
                set_mem_object(x, y, 0, false);
                set_mem_invisible(x, y, false);
                if (t == TER_ROOM || c.seen_from == 0) {
                    set_mem_background(x, y, floor);
                    show_glyph(x, y, memory_glyph(x, y));
                } else {
                    map_background(x, y, 1);
                }
            } else if (mem_background(x, y) < SYM_ROOM || mem_invisible(x, y)) {
                set_mem_invisible(x, y, false);
                set_mem_background(x, y, floor);
                show_glyph(x, y, memory_glyph(x, y));
            }
        } else {
            map_background(x, y, 1);
            if (dim_remembered_floor(x, y)) {
                show_glyph(x, y, memory_glyph(x, y));
            }
        }
    } else {
        update_memory(x, y, 1);
        if (uchain && uchain->place == OBJ_FLOOR && uchain->x == x && uchain->y == y) {
            // The chain counts as felt only when it tops its pile. Bit 2 of ball_chain_felt is for
            // the chain and bit 1 for the ball.
            if (level.object_grid[x][y] == uchain) {
                u.ball_chain_felt |= 2;
            } else {
                u.ball_chain_felt &= ~2;
            }
        }
        if (uball && uball->place == OBJ_FLOOR && uball->x == x && uball->y == y) {
            if (level.object_grid[x][y] == uball) {
                u.ball_chain_felt |= 1;
            } else {
                u.ball_chain_felt &= ~1;
            }
        }
        if (dim_remembered_floor(x, y)) {
            show_glyph(x, y, memory_glyph(x, y));
        }
    }

    // A monster sensed without sight is drawn last, over the square just felt. The hero's own
    // square is left to the caller.
    if (m && !(x == u.x && y == u.y) && monster_sensed(m)) {
        int k = (monster_sensed_by_telepathy(m) || monster_warned_of_kind(m)) ? SEEN_LOOKED_AT
                                                                              : SEEN_DETECTED;
        display_monster(x, y, m, k, is_tail(m, x, y));
    }
}

// Draws a monster or its disguise. A disguise goes into memory even when the monster is sensed
// through it, but then the monster itself is what appears on the screen.
void display_monster(int x, int y, monster *m, int sight, int worm_tail) {
    bool mimic = m->appearance_kind != APPEARANCE_NONE;
    bool sensed =
        mimic && (u_has(prop::protection_from_shape_changers) || monster_sensed_by_telepathy(m) ||
                  u_has(prop::detect_monsters) || monster_warned_of_kind(m));
    if (mimic && sight == SEEN_LOOKED_AT) {
        switch (m->appearance_kind) {
        case APPEARANCE_FURNITURE:
            set_mem_background(x, y, int(m->appearance));
            if (!sensed) {
                show_glyph(x, y, GLYPH_CMAP_OFF + int(m->appearance));
            }
            break;
        case APPEARANCE_OBJECT: {
            // map_object needs an object, so a temporary one carries just the fields it reads:
            // kind, species and position. A corpse disguise needs a species and uses the tengu.
            object disguise{};
            disguise.kind = int16_t(m->appearance);
            disguise.species = disguise.kind == CORPSE ? PM_TENGU : -1;
            disguise.x = int8_t(x);
            disguise.y = int8_t(y);
            map_object(&disguise, !sensed);
            break;
        }
        case APPEARANCE_MONSTER:
            show_glyph(
                x, y, hero_hallucinating() ? GLYPH_MON_OFF + random_species() : int(m->appearance));
            break;
        default:
            impossible("display_monster:  bad m_ap_type value [ = %d ]", int(m->appearance_kind));
            show_glyph(x, y, GLYPH_MON_OFF + m->species_number);
            break;
        }
    }
    // An unsensed mimic ends here: either its disguise has been drawn, or for other kinds of sight
    // nothing is, so the monster is not given away.
    if (mimic && !sensed) {
        return;
    }
    int s = worm_tail ? PM_LONG_WORM_TAIL : m->species_number;
    if (sight == SEEN_DETECTED) {
        // Detected monsters have glyphs of their own, and this test comes first, so a detected pet
        // is not shown as a pet.
        show_glyph(x, y, GLYPH_DETECT_OFF + (hero_hallucinating() ? random_species() : s));
    } else if (m->tameness && !hero_hallucinating()) {
        // Pet glyphs are withheld during hallucination, or they would pick out the real pets among
        // random monsters.
        show_glyph(x, y, GLYPH_PET_OFF + s);
    } else {
        show_glyph(x, y, GLYPH_MON_OFF + (hero_hallucinating() ? random_species() : s));
    }
}

void display_warning(monster *m) {
    if (monster_warning(m)) {
        int w = m->experience_level / 4;
        // High levels share the top warning glyph. When hallucinating, the number is rolled from 1
        // up instead, so 0 does not appear.
        if (w > WARNCOUNT - 1) {
            w = WARNCOUNT - 1;
        }
        if (hero_hallucinating()) {
            w = 1 + rn2(WARNCOUNT - 1);
        }
        show_glyph(m->x, m->y, GLYPH_WARNING_OFF + w);
    } else if (monster_warned_of_kind(m)) {
        show_glyph(m->x, m->y,
                   GLYPH_MON_OFF + (hero_hallucinating() ? random_species() : m->species_number));
    } else {
        impossible("display_warning did not match warning type?");
    }
}

void see_monsters() {
    if (defer_see_monsters) {
        return;
    }
    for (monster *m = level.monster_list; m; m = m->next) {
        // Dead monsters can still be on the list and must not be drawn.
        if (m->hp < 1) {
            continue;
        }
        newsym(m->x, m->y);
        if (m->worm_number) {
            see_wsegs(m);
        }
    }
    if (!u.steed) {
        newsym(u.x, u.y);
    }
}

void see_objects() {
    for (object *o = level.object_list; o; o = o->next) {
        // Only the object visible on top of its pile triggers a redraw, so a square with ten
        // objects is redrawn once.
        if (vobj_at(o->x, o->y) == o) {
            newsym(o->x, o->y);
        }
    }
}

void see_traps() {
    for (trap *t = ftrap; t; t = t->next) {
        int g = glyph_at(t->tx, t->ty);
        // Tests what the screen shows, so a trap under an object or monster is passed over.
        if (g >= GLYPH_CMAP_OFF + SYM_FIRST_TRAP + 1 && g <= GLYPH_CMAP_OFF + SYM_FIRST_TRAP + 23) {
            newsym(t->tx, t->ty);
        }
    }
}

// Sets whether invisible mimics posing as closed doors or boulders block sight, which they do only
// for a hero who sees invisible. The answer holds for that ability as it is now, so this must run
// again when it changes.
void set_mimic_blocking() {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->hp <= 0 || !m->invisible) {
            continue;
        }
        bool blocks = (m->appearance_kind == APPEARANCE_FURNITURE &&
                       (m->appearance == S_vcdoor || m->appearance == S_hcdoor)) ||
                      (m->appearance_kind == APPEARANCE_OBJECT && m->appearance == BOULDER);
        if (!blocks) {
            continue;
        }
        if (hero_sees_invisible()) {
            block_point(m->x, m->y);
        } else {
            unblock_point(m->x, m->y);
        }
    }
}

// ---- glyph builders ----------------------------------------------------------------------------

int zapdir_to_glyph(int dx, int dy, int beam_type) {
    if (beam_type >= NUM_ZAP) {
        impossible("zapdir_to_glyph:  illegal beam type");
        beam_type = 0;
    }
    // Picks the beam's shape: (1,1) and (-1,-1) give 2, (1,-1) gives 3, (1,0) gives 1 and (0,1)
    // gives 0. Opposite directions share a glyph.
    int dir = dx == dy ? 2 : (dx && dy) ? 3 : dx ? 1 : 0;
    return GLYPH_ZAP_OFF + NUM_ZAPDIRS * beam_type + dir;
}

int swallow_to_glyph(int species, int part) {
    if (part < S_sw_tl || part > S_sw_br) {
        impossible("swallow_to_glyph: bad swallow location");
        part = S_sw_br;
    }
    int s = hero_hallucinating() ? random_species() : species;
    // Each species has its own block of NUM_SWALLOW_PARTS glyphs. The species is rolled on every
    // call while hallucinating, so the parts of one border can come from different monsters.
    return GLYPH_SWALLOW_OFF + NUM_SWALLOW_PARTS * s + (part - S_sw_tl);
}

bool remembers_unseen_monster(int x, int y) {
    return (level.cells[x][y].memory & MEM_UNSEEN_MONSTER) != 0;
}
