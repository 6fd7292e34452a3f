// Light from things, the squares each lights, and the sources' file form.
#include "display/light.h"

#include <algorithm>
#include <cstdio>

#include "combat/artifact.h"
#include "core/alloc.h"
#include "core/decl.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "society/shk.h"

// Keeps the light sources of the game in one singly linked list headed by light_base, newest
// first, and turns them into lit squares during the vision recalculation. A source names its owner
// either by live pointer or, while LIGHT_OWNER_IS_ID is set, by a numeric id stored in the same
// pointer field, so that flag has to be tested before the owner is followed. Saving writes the id
// form; restore_light_sources reads it back, and relink_light_sources must then run, once the
// owners exist, to turn ids into pointers. Until then do_light_sources passes such sources over.
// Code that adds, drops or resizes a source usually sets vision_full_recalc so the lit squares are
// worked out again.
light_source *light_base = nullptr;

namespace {

// More sources than this in one file can only come from a damaged file.
constexpr int32_t MAX_LIGHT_SOURCES_ON_FILE = 65536;

object *ls_obj(const light_source *ls) {
    return static_cast<object *>(ls->owner);
}
monster *ls_mon(const light_source *ls) {
    return static_cast<monster *>(ls->owner);
}
// Meaningful only while LIGHT_OWNER_IS_ID is set: the pointer field then holds a 32-bit number. On
// a real pointer the cast would drop the high bits on a 64-bit platform.
uint32_t ls_value(const light_source *ls) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ls->owner));
}

// The id a source's owner goes by on file.
uint32_t light_owner_id(int type, void *owner) {
    switch (type) {
    case LS_OBJECT:
        return static_cast<object *>(owner)->id;
    case LS_MONSTER:
        return static_cast<monster *>(owner)->id;
    default:
        return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(owner));
    }
}

// Which save range a source belongs to: RANGE_LEVEL, RANGE_GLOBAL, or -1 for fixed lights.
// `who` names the caller in the reports on bad records; a null owner gives -2 when skipping.
int source_range(const light_source *ls, const char *who, int range, bool skip_null) {
    if (ls->type == LS_TEMP) {
        return -1;
    }
    if (!ls->owner) {
        impossible("%s: no id! [range=%d]", who, range);
        // The -2 equals no range, so a counting or writing pass leaves the source out. With
        // skip_null false it counts as a level source, which lets the freeing pass in
        // save_light_sources remove it.
        return skip_null ? -2 : RANGE_LEVEL;
    }
    if (ls->flags & LIGHT_OWNER_IS_ID) {
        return RANGE_LEVEL; // not linked yet: the owner cannot be asked
    }
    switch (ls->type) {
    case LS_OBJECT:
        return obj_is_local(ls_obj(ls)) ? RANGE_LEVEL : RANGE_GLOBAL;
    case LS_MONSTER:
        // Column 0 is off the map, so a monster with x below 1 is not placed on the level and its
        // light travels with the global data.
        return ls_mon(ls)->x < 1 ? RANGE_GLOBAL : RANGE_LEVEL;
    default:
        impossible("%s: bad type (%d) [range=%d]", who, ls->type, range);
        return RANGE_LEVEL;
    }
}

// Writes one source in its 16-byte file form; false when its type cannot be written.
bool write_ls(int fd, const light_source *ls) {
    if (ls->type != LS_OBJECT && ls->type != LS_MONSTER) {
        impossible("write_ls: bad type (%d)", ls->type);
        return false;
    }
    // Zeroed first because bytes 0 to 3 are never filled in, and the file should not carry stray
    // stack contents.
    uint8_t rec[LIGHT_RECORD_SIZE] = {};
    uint32_t id =
        (ls->flags & LIGHT_OWNER_IS_ID) ? ls_value(ls) : light_owner_id(ls->type, ls->owner);
    rec[4] = ls->x;
    rec[5] = ls->y;
    put16(rec + 6, ls->range);
    // The id flag is forced on in the record whatever form the source has in memory, since a
    // pointer means nothing in a later run; light_record_ok refuses a record without it.
    put16(rec + 8, ls->flags | LIGHT_OWNER_IS_ID);
    put16(rec + 10, ls->type);
    put32(rec + 12, id);
    bwrite(fd, rec, sizeof rec);
    return true;
}

// Walks by the address of each link, so removing the head needs no special case. The target is
// deleted, so a caller iterating the list must stop or have saved the next link.
void unlink_source(light_source *target) {
    for (light_source **pp = &light_base; *pp; pp = &(*pp)->next) {
        if (*pp == target) {
            *pp = target->next;
            delete target;
            return;
        }
    }
}

} // namespace

// An out-of-range radius is reported and no source is made, because the range later indexes
// circle_start. The owner pointer is kept but not owned: whoever destroys the owner has to delete
// or move its light first.
void new_light_source(int x, int y, int range, int type, void *owner) {
    if (range < 1 || range > MAX_LIGHT_RANGE) {
        impossible("new_light_source:  illegal range %d", range);
        return;
    }
    light_source *ls = new light_source{};
    ls->next = light_base;
    ls->x = uint8_t(x);
    ls->y = uint8_t(y);
    ls->range = int16_t(range);
    ls->type = int16_t(type);
    ls->owner = owner;
    // Column 0 means the caller has no map position yet; do_light_sources then asks the owner for
    // one. A temporary light has no owner to ask, so its coordinates are taken as given.
    ls->flags = (type != LS_TEMP && x == 0) ? LIGHT_POSITION_UNKNOWN : 0;
    light_base = ls;
    vision_full_recalc = 1;
}

void del_light_source(int type, void *owner) {
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type != type) {
            continue;
        }
        // A source not yet relinked can still be deleted: its stored id is compared with the id of
        // the live owner passed in. Only the first match goes, and the return straight after the
        // unlink keeps the loop off freed memory.
        bool match = (ls->flags & LIGHT_OWNER_IS_ID) ? ls_value(ls) == light_owner_id(type, owner)
                                                     : ls->owner == owner;
        if (match) {
            unlink_source(ls);
            vision_full_recalc = 1;
            return;
        }
    }
    impossible("del_light_source: not found type=%d, id=0x%lx", type,
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(owner)));
}

// Marks TEMP_LIT in cs_rows for the squares the sources reach. COULD_SEE must already be set in
// those rows, since lights on the hero's square rely on it.
void do_light_sources(uint8_t **cs_rows) {
    int hero_range = 0;
    for (light_source *ls = light_base; ls; ls = ls->next) {
        // Cleared on every pass and earned again below, so a source whose owner has gone out of
        // reach stops lighting.
        ls->flags &= ~LIGHT_SHOWN;
        if (ls->flags & LIGHT_OWNER_IS_ID) {
            continue; // an id is not an owner to look up
        }
        int x = 0, y = 0;
        if (ls->flags & LIGHT_POSITION_UNKNOWN) {
            bool found = ls->type == LS_OBJECT    ? get_obj_location(ls_obj(ls), &x, &y, 3)
                         : ls->type == LS_MONSTER ? get_mon_location(ls_mon(ls), &x, &y, 3)
                                                  : false;
            if (!found) {
                // Asks for another full recalculation, so the position is looked for again later
                // instead of the source staying dark.
                vision_full_recalc = 1;
                continue;
            }
            ls->x = uint8_t(x);
            ls->y = uint8_t(y);
            ls->flags &= ~LIGHT_POSITION_UNKNOWN;
        }
        if (ls->type == LS_OBJECT) {
            if (get_obj_location(ls_obj(ls), &x, &y, 0)) {
                ls->x = uint8_t(x);
                ls->y = uint8_t(y);
                ls->flags |= LIGHT_SHOWN;
            }
        } else if (ls->type == LS_MONSTER) {
            if (get_mon_location(ls_mon(ls), &x, &y, 0)) {
                ls->x = uint8_t(x);
                ls->y = uint8_t(y);
                ls->flags |= LIGHT_SHOWN;
            }
        } else {
            ls->flags |= LIGHT_SHOWN;
        }
        // Compared only after the position has been refreshed, so a light that moved onto the
        // hero's square is recognised at once.
        bool at_hero = ls->x == u.x && ls->y == u.y;
        if ((ls->flags & LIGHT_SHOWN) && at_hero) {
            // Lights on the hero's square share a centre, so one no larger than an earlier one
            // adds nothing and is skipped. With ranges 2, 3, 3 in list order, the first two are
            // drawn and the last is dropped.
            if (ls->range > hero_range) {
                hero_range = ls->range;
            } else {
                ls->flags &= ~LIGHT_SHOWN;
            }
        }
        if (!(ls->flags & LIGHT_SHOWN)) {
            continue;
        }
        int r = ls->range;
        // The table for radius r gives the half-width of a row by its distance from the centre, so
        // one entry serves the rows above and below: off = -2 and off = 2 both read limits[2].
        const uint8_t *limits = circle_data + circle_start[r];
        for (int yy = ls->y - r; yy <= ls->y + r; yy++) {
            if (yy < 0 || yy >= ROWNO) {
                continue;
            }
            int off = yy - ls->y;
            int reach = limits[off < 0 ? -off : off];
            int from = ls->x - reach, to = ls->x + reach;
            // Column 0 is not a map square, so the left edge stops at 1. A source at column 3 with
            // a reach of 5 gives from = -2, raised to 1.
            if (from < 1) {
                from = 1;
            }
            if (to > COLNO - 1) {
                to = COLNO - 1;
            }
            for (int xx = from; xx <= to; xx++) {
                // From the hero's own square, what the light reaches is what the hero could see,
                // so the bit already worked out replaces a clear_path call per square. Elsewhere
                // the path is tested, except for the source's own square, which is lit outright.
                if (at_hero) {
                    if (cs_rows[yy][xx] & COULD_SEE) {
                        cs_rows[yy][xx] |= TEMP_LIT;
                    }
                } else if ((xx == ls->x && yy == ls->y) || clear_path(ls->x, ls->y, xx, yy)) {
                    cs_rows[yy][xx] |= TEMP_LIT;
                }
            }
        }
    }
}

int any_light_source() {
    return light_base != nullptr;
}

// Id 0 stands for the hero. Otherwise the lists chosen by the bits of where are searched in the
// order level, migrating, following, and the first match wins; null means no match.
monster *find_mid(uint32_t id, int where) {
    if (id == 0) {
        return &youmonst;
    }
    if (where & FIND_ON_LEVEL) {
        for (monster *m = level.monster_list; m; m = m->next) {
            // Dead monsters can still be on the level list, so those with no hit points left are
            // passed over. The other two lists are not tested for this.
            if (m->id == id && m->hp >= 1) {
                return m;
            }
        }
    }
    if (where & FIND_MIGRATING) {
        for (monster *m = migrating_mons; m; m = m->next) {
            if (m->id == id) {
                return m;
            }
        }
    }
    if (where & FIND_FOLLOWING) {
        for (monster *m = mydogs; m; m = m->next) {
            if (m->id == id) {
                return m;
            }
        }
    }
    return nullptr;
}

// ---- the file form -----------------------------------------------------------------------------

int maybe_write_ls(int fd, int range, bool write_it) {
    int count = 0;
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (source_range(ls, "maybe_write_ls", range, true) != range) {
            continue;
        }
        if (write_it) {
            if (write_ls(fd, ls)) {
                count++;
            }
        } else {
            count++;
        }
    }
    return count;
}

void save_light_sources(int fd, int mode, int range) {
    if (mode & (COUNT_SAVE | WRITE_SAVE)) {
        // The count goes ahead of the records because the reader needs it to know how many follow.
        // A source of a type write_ls refuses is counted but not written, which ends in the panic;
        // hold_lights_to_reader removes such sources beforehand.
        int n = maybe_write_ls(fd, range, false);
        uint8_t count[4];
        put32(count, uint32_t(n));
        bwrite(fd, count, sizeof count);
        int written = maybe_write_ls(fd, range, true);
        if (written != n) {
            panic("counted %d light sources, wrote %d! [range=%d]", n, written, range);
        }
    }
    // Freeing comes after writing, so one call may do both. Sources of the other range and
    // temporary lights stay in the list.
    if (mode & FREE_SAVE) {
        light_source **pp = &light_base;
        while (*pp) {
            light_source *ls = *pp;
            if (source_range(ls, "save_light_sources", range, false) == range) {
                *pp = ls->next;
                delete ls;
            } else {
                pp = &ls->next;
            }
        }
    }
}

// Returns false on a short read, a bad count or a bad record, leaving light_base untouched. On
// success the new sources still hold ids and light nothing until relink_light_sources runs.
bool restore_light_sources(int fd) {
    uint8_t count_bytes[4];
    if (mread(fd, count_bytes, sizeof count_bytes) < 0) {
        return false;
    }
    int32_t n = int32_t(get32(count_bytes));
    // A stored count above the signed 32-bit maximum turns negative in the cast and is refused
    // here too.
    if (n < 0 || n > MAX_LIGHT_SOURCES_ON_FILE) {
        return false;
    }
    // Read everything before anything joins the list, so a damaged file adds nothing.
    light_source *read_list = nullptr;
    bool ok = true;
    for (int32_t i = 0; i < n && ok; i++) {
        uint8_t rec[LIGHT_RECORD_SIZE];
        if (mread(fd, rec, sizeof rec) < 0) {
            ok = false;
            break;
        }
        light_source got{};
        got.x = rec[4];
        got.y = rec[5];
        got.range = get16_signed(rec + 6);
        got.flags = get16_signed(rec + 8);
        got.type = get16_signed(rec + 10);
        got.owner = id_as_pointer(get32(rec + 12));
        ok = light_record_ok(got);
        if (!ok) {
            break;
        }
        light_source *ls = new light_source(got);
        // Each record is pushed on the front, so file order A, B, C becomes C, B, A.
        ls->next = read_list;
        read_list = ls;
    }
    if (!ok) {
        while (read_list) {
            light_source *next = read_list->next;
            delete read_list;
            read_list = next;
        }
        return false;
    }
    // read_list is already newest-first; splicing it on keeps the reversed file order
    if (read_list) {
        light_source *tail = read_list;
        while (tail->next) {
            tail = tail->next;
        }
        // The tail has to be tied to the old list before light_base moves, or the existing sources
        // would be lost.
        tail->next = light_base;
        light_base = read_list;
    }
    return true;
}

// Both the reader and hold_lights_to_reader use this test, so what is accepted on writing matches
// what is accepted on reading. Column 0 passes, as a source with an unknown position may carry it;
// a flag bit outside the three known ones fails.
bool light_record_ok(const light_source &rec) {
    // The range indexes the circle tables; the type and the id flag decide what the owner
    // field is taken for.
    return rec.x < COLNO && rec.y < ROWNO && rec.range >= 1 && rec.range <= MAX_LIGHT_RANGE &&
           (rec.type == LS_OBJECT || rec.type == LS_MONSTER) && (rec.flags & LIGHT_OWNER_IS_ID) &&
           !(rec.flags & ~(LIGHT_SHOWN | LIGHT_OWNER_IS_ID | LIGHT_POSITION_UNKNOWN));
}

// Prepares the list for writing one range, so that restore_light_sources and the relinking after
// it will accept the result. Sources the reader could not take are reported and deleted; those
// merely out of bounds are pulled back in. owner_written tells whether the owner with that type
// and id is in the same file.
void hold_lights_to_reader(int range, bool (*owner_written)(int type, uint32_t id),
                           const char *where) {
    int32_t count = 0;
    for (light_source **pp = &light_base; *pp;) {
        light_source *ls = *pp;
        if (ls->type == LS_TEMP) {
            pp = &ls->next; // never written
            continue;
        }
        // without an owner, or of a type no file holds, its range cannot be asked: it goes with
        // the first file written
        // (nor has an object that lies nowhere, taken out while its message is told)
        const bool nowhere = ls->owner && ls->type == LS_OBJECT &&
                             !(ls->flags & LIGHT_OWNER_IS_ID) && obj_locality(ls_obj(ls)) < 0;
        const bool known =
            ls->owner && (ls->type == LS_OBJECT || ls->type == LS_MONSTER) && !nowhere;
        if (known && source_range(ls, where, range, true) != range) {
            pp = &ls->next;
            continue;
        }
        // Tests a copy with the id flag set, as write_ls would store it; the live source keeps its
        // pointer form.
        light_source rec = *ls;
        rec.flags = int16_t(rec.flags | LIGHT_OWNER_IS_ID);
        const uint32_t id = !known && !nowhere                ? 0
                            : (ls->flags & LIGHT_OWNER_IS_ID) ? ls_value(ls)
                                                              : light_owner_id(ls->type, ls->owner);
        // The order matters: owner_written is asked only once the owner is known to be present, of
        // a storable type and lying somewhere. Because count holds the sources already kept, the
        // limit allows exactly MAX_LIGHT_SOURCES_ON_FILE.
        const char *why = !ls->owner                              ? "no owner"
                          : nowhere                               ? "an owner that lies nowhere"
                          : !known                                ? "a type no file holds"
                          : !owner_written(ls->type, id)          ? "an owner not written with it"
                          : count + 1 > MAX_LIGHT_SOURCES_ON_FILE ? "more sources than a file holds"
                                                                  : nullptr;
        if (why) {
            impossible("%s: the light source at (%d, %d) of %s %u has %s", where, int(ls->x),
                       int(ls->y), ls->type == LS_MONSTER ? "monster" : "object", unsigned(id),
                       why);
            *pp = ls->next;
            delete ls;
            vision_full_recalc = 1;
            continue;
        }
        if (!light_record_ok(rec)) {
            impossible("%s: the light source at (%d, %d) of %s %u is out of range", where,
                       int(ls->x), int(ls->y), ls->type == LS_MONSTER ? "monster" : "object",
                       unsigned(id));
            ls->x = uint8_t(std::min<int>(ls->x, COLNO - 1));
            ls->y = uint8_t(std::min<int>(ls->y, ROWNO - 1));
            // A range of 0 becomes 1 and one above the maximum becomes the maximum, so the circle
            // tables stay within bounds.
            ls->range = int16_t(std::clamp<int>(ls->range, 1, MAX_LIGHT_RANGE));
            ls->flags &= int16_t(LIGHT_SHOWN | LIGHT_OWNER_IS_ID | LIGHT_POSITION_UNKNOWN);
            vision_full_recalc = 1;
        }
        count++;
        pp = &ls->next;
    }
}

// Needs the objects and monsters to be in their lists already, since owners are found by searching
// for ids. With ghostly set the ids on file were replaced on loading, so each is first translated
// through the id mapping.
void relink_light_sources(bool ghostly) {
    light_source **pp = &light_base;
    while (*pp) {
        light_source *ls = *pp;
        if (!(ls->flags & LIGHT_OWNER_IS_ID)) {
            pp = &ls->next;
            continue;
        }
        void *owner = nullptr;
        if (ls->type == LS_OBJECT || ls->type == LS_MONSTER) {
            uint32_t id = ls_value(ls);
            if (ghostly) {
                uint32_t new_id;
                if (lookup_id_mapping(id, &new_id)) {
                    id = new_id;
                } else {
                    impossible("relink_light_sources: no id mapping");
                }
            }
            owner = ls->type == LS_OBJECT ? static_cast<void *>(find_oid(id))
                                          : static_cast<void *>(find_mid(id, FIND_ANYWHERE));
            if (!owner) {
                impossible("relink_light_sources: cant find %c_id %d",
                           ls->type == LS_OBJECT ? 'o' : 'm', int(id));
            }
        } else {
            impossible("relink_light_sources: bad type (%d)", ls->type);
        }
        // Dropped before the owner is stored; from here on the field is treated as a pointer,
        // which is why a source without an owner is removed just below.
        ls->flags &= ~LIGHT_OWNER_IS_ID;
        if (!owner) {
            // A source with no owner would be followed to nothing at the next recalculation.
            *pp = ls->next;
            delete ls;
            vision_full_recalc = 1;
            continue;
        }
        ls->owner = owner;
        pp = &ls->next;
    }
}

// ---- objects that burn -------------------------------------------------------------------------

void obj_move_light_source(object *src, object *dest) {
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type == LS_OBJECT && ls->owner == src) {
            ls->owner = dest;
        }
    }
    src->lit = 0;
    dest->lit = 1;
}

// The lit mark alone is not enough: the kind must be a listed light, a lightsaber or an artifact
// that gives light.
int obj_is_burning(object *obj) {
    if (!obj->lit) {
        return 0;
    }
    switch (obj->kind) {
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case MAGIC_CANDLE:
    case OIL_LAMP:
    case BRASS_LANTERN:
    case MAGIC_LAMP:
    case TORCH:
    case CANDELABRUM_OF_INVOCATION:
    case POT_OIL:
        return 1;
    default:
        break;
    }
    // The kind is checked against the table size before it indexes objects.
    if (obj->kind >= 0 && obj->kind < NUM_OBJECTS &&
        objects[obj->kind].skill == skill::lightsaber) {
        return 1;
    }
    return artifact_light(obj) ? 1 : 0;
}

int obj_sheds_light(object *obj) {
    return obj_is_burning(obj);
}

// Compares with the position stored in the source, which is as fresh as the last do_light_sources
// pass. It puts out at most one object; artifact lights are left burning.
void snuff_light_source(int x, int y) {
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type != LS_OBJECT || (ls->flags & LIGHT_OWNER_IS_ID) || ls->x != x || ls->y != y) {
            continue;
        }
        object *obj = ls_obj(ls);
        if (obj_is_burning(obj) && !artifact_light(obj)) {
            end_burn(obj, obj->kind != MAGIC_LAMP);
            return;
        }
    }
}

// Candles gain a step of radius at each power of seven: 1 to 6 give 2, 7 to 48 give 3, and 49
// gives 4 (49, 7, 1, 0 takes three rounds). The candelabrum goes by its enchantment, 4 to 6 giving
// 3, and other objects give 3.
int candle_light_range(object *obj) {
    if (obj->kind == CANDELABRUM_OF_INVOCATION) {
        return obj->enchantment < 4 ? 2 : obj->enchantment < 7 ? 3 : 4;
    }
    if (is_candle(obj)) {
        int32_t n = obj->quantity;
        int radius = 1;
        do {
            radius++;
            n /= 7;
        } while (n > 0);
        return radius;
    }
    return 3;
}

// Call it after the quantities have been divided, since both radii come from the current stacks.
// Eight candles of radius 3 split into 7 and 1 leave radii 3 and 2.
void obj_split_light_source(object *src, object *dest) {
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type != LS_OBJECT || ls->owner != src) {
            continue;
        }
        light_source *copy = new light_source{*ls};
        copy->owner = dest;
        // The copy goes in at the head, behind the loop's position, so the walk does not meet it
        // again.
        copy->next = light_base;
        light_base = copy;
        if (is_candle(src)) {
            ls->range = int16_t(candle_light_range(src));
            copy->range = int16_t(candle_light_range(dest));
            vision_full_recalc = 1;
        }
        dest->lit = 1;
    }
}

// The quantity of dest must already include the merged candles, as its new radius is computed from
// it. When src and dest are the same object, nothing is put out and only the radius is refreshed.
void obj_merge_light_sources(object *src, object *dest) {
    if (src != dest) {
        end_burn(src, true);
    }
    for (light_source *ls = light_base; ls; ls = ls->next) {
        if (ls->type == LS_OBJECT && ls->owner == dest) {
            ls->range = int16_t(candle_light_range(dest));
            vision_full_recalc = 1;
            break;
        }
    }
}

int wiz_light_sources() {
    winid win = win_create_qzwindow(WINDOW_MENU);
    if (win == WIN_ERR) {
        return 0;
    }
    char buf[256];
    std::snprintf(buf, sizeof buf, "Mobile light sources: hero @ (%2d,%2d)", u.x, u.y);
    win_putstr(win, 0, buf);
    win_putstr(win, 0, "");
    if (!light_base) {
        win_putstr(win, 0, "<none>");
    } else {
        win_putstr(win, 0, "location range flags  type    id");
        win_putstr(win, 0, "-------- ----- ------ ----  -------");
        for (light_source *ls = light_base; ls; ls = ls->next) {
            const char *kind;
            if (ls->type == LS_OBJECT) {
                kind = "obj";
            } else if (ls->type == LS_MONSTER) {
                monster *m = ls_mon(ls);
                // The id flag is tested first because an unlinked source has a number in that
                // field, and reading m->x through it would be an invalid access.
                kind = !(ls->flags & LIGHT_OWNER_IS_ID) && m->x > 0 ? "mon"
                       : m == &youmonst                             ? "you"
                                                                    : "<m>";
            } else {
                kind = "???";
            }
            char ptr[32];
            std::snprintf(buf, sizeof buf, "  %2d,%2d   %2d   0x%04x  %s  %s", ls->x, ls->y,
                          ls->range, unsigned(uint16_t(ls->flags)), kind, fmt_ptr(ls->owner, ptr));
            win_putstr(win, 0, buf);
        }
    }
    win_display_qzwindow(win, 1);
    win_destroy_qzwindow(win);
    return 0;
}
