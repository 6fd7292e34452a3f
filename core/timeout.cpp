// Timed events: the timer queue with its callback table, and the hero's per-turn countdowns.
#include "core/timeout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "combat/explode.h"
#include "combat/polyself.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/allmain.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/botl.h"
#include "core/color.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/kelmlib.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/do_name.h"
#include "display/jconj.h"
#include "display/jtrns.h"
#include "display/light.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "display/vision.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/do.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/pickup.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "magic/do_wear.h"
#include "magic/eat.h"
#include "magic/potion.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "magic/zap.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/mondata.h"
#include "monsters/monst.h"
#include "persist/end.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "platform/windows.h"
#include "society/shk.h"
#include "terrain/apply.h"
#include "terrain/dbridge.h"
#include "terrain/dig.h"
#include "terrain/trap.h"

// ---- the callback table --------------------------------------------------------------------

const timeout_row timeout_funcs[NUM_TIME_FUNCS] = {
    {rot_organic, nullptr, "rot_organic"},      // TT_ROT_ORGANIC
    {rot_corpse, nullptr, "rot_corpse"},        // TT_ROT_CORPSE
    {moldy_corpse, nullptr, "moldy_corpse"},    // TT_MOLDY_CORPSE
    {revive_mon, nullptr, "revive_mon"},        // TT_REVIVE_MON
    {burn_object, cleanup_burn, "burn_object"}, // TT_BURN_OBJECT
    {hatch_egg, nullptr, "hatch_egg"},          // TT_HATCH_EGG
    {fig_transform, nullptr, "fig_transform"},  // TT_FIG_TRANSFORM
    {unpoly_mon, nullptr, "unpoly_mon"},        // TT_UNPOLY_MON
    {bomb_blow, nullptr, "bomb_blow"},          // TT_BOMB_BLOW
    {unpoly_obj, cleanup_unpoly, "unpoly_obj"}, // TT_UNPOLY_OBJ
};
static_assert(sizeof timeout_funcs / sizeof timeout_funcs[0] == NUM_TIME_FUNCS, "ten callbacks");

// Head of a singly linked queue kept soonest first, which lets run_timers stop at the first timer
// not yet due. Timers point straight at their owners, so an owner's timers must be moved or
// stopped before the owner is freed.
timer_element *timer_base = nullptr;
// The number the next timer gets. It is written with the global timers and read back with them, so
// numbering carries on after a restore.
uint32_t timer_id = 1;

namespace {

// A file's timer count beyond this is taken for damage.
constexpr int32_t MAX_TIMERS_ON_FILE = 65536;

// The owner kind each callback is started with; a record from a file pairing a callback with
// any other kind would hand it a number for an owner.
constexpr int16_t callback_owner_kind[NUM_TIME_FUNCS] = {
    TIMER_OBJECT,  // TT_ROT_ORGANIC
    TIMER_OBJECT,  // TT_ROT_CORPSE
    TIMER_OBJECT,  // TT_MOLDY_CORPSE
    TIMER_OBJECT,  // TT_REVIVE_MON
    TIMER_OBJECT,  // TT_BURN_OBJECT
    TIMER_OBJECT,  // TT_HATCH_EGG
    TIMER_OBJECT,  // TT_FIG_TRANSFORM
    TIMER_MONSTER, // TT_UNPOLY_MON
    TIMER_OBJECT,  // TT_BOMB_BLOW
    TIMER_OBJECT,  // TT_UNPOLY_OBJ
};

// While TM_NEEDS_FIXUP is set, the pointer field of an owned timer holds the owner's 32-bit id,
// and this takes it back out. On a 64-bit platform a live pointer loses its upper half here, so
// the result names an owner only for a flagged timer.
uint32_t arg_id(const void *arg) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(arg));
}

// Meant for a timer of kind TIMER_OBJECT whose TM_NEEDS_FIXUP flag is clear; before relink_timers
// has run, arg is an id and must not be followed.
object *timer_obj(const timer_element *t) {
    return static_cast<object *>(t->arg);
}

// Keeps the owner's count of object timers in step.
void count_timer(const timer_element *t, int delta) {
    // A timer still waiting for relink_timers has an id where the pointer goes, so its owner
    // cannot be reached and is left uncounted. Monster, level and global timers have no such
    // count.
    if (t->kind == TIMER_OBJECT && !(t->flags & TM_NEEDS_FIXUP) && t->arg) {
        object *obj = timer_obj(t);
        obj->timer_count = static_cast<int8_t>(obj->timer_count + delta);
    }
}

// In front of the first timer due no earlier: equal turns fire newest first.
void insert_timer(timer_element *t) {
    // The walk holds the address of the link rather than the node, so an insert at the head needs
    // no case of its own. With timers due on 10, 20 and 20, a new one for 20 lands between 10 and
    // the first 20. obj_split_timers depends on this placing.
    timer_element **p = &timer_base;
    while (*p && (*p)->timeout < t->timeout) {
        p = &(*p)->next;
    }
    t->next = *p;
    *p = t;
}

// Decides which file a timer belongs to: one that stays with the level or one that travels with
// the hero. For owned timers the answer follows the owner's present place, so the same timer can
// change range when its owner is picked up or migrates. An unknown kind ends the program.
bool timer_is_local(const timer_element *t) {
    switch (t->kind) {
    case TIMER_LEVEL:
        return true;
    case TIMER_GLOBAL:
        return false;
    case TIMER_OBJECT:
        return obj_is_local(timer_obj(t));
    case TIMER_MONSTER:
        return mon_is_local(static_cast<monster *>(t->arg));
    default:
        break;
    }
    panic("timer_is_local");
}

int timer_range(const timer_element *t) {
    return timer_is_local(t) ? RANGE_LEVEL : RANGE_GLOBAL;
}

// Call it only for object and monster timers with a live owner pointer: whatever is not an object
// is read as a monster, and an id in arg would be followed as an address.
uint32_t timer_owner_id(const timer_element *t) {
    if (t->kind == TIMER_OBJECT) {
        return timer_obj(t)->id;
    }
    return static_cast<monster *>(t->arg)->id;
}

// The timer as its record on file holds it: the pointer to an owner means nothing there, and the
// owner's id goes in its place.
timer_element as_written(const timer_element *t) {
    // Works on a copy, so the queue keeps its real pointers and play can go on after a save that
    // does not free. A timer already flagged holds an id and is copied unchanged, as are level and
    // global timers.
    timer_element rec = *t;
    if ((t->kind == TIMER_OBJECT || t->kind == TIMER_MONSTER) && !(t->flags & TM_NEEDS_FIXUP)) {
        rec.arg = id_as_pointer(timer_owner_id(t));
        rec.flags |= TM_NEEDS_FIXUP;
    }
    return rec;
}

void write_timer(int fd, timer_element *t) {
    // The kind is checked before the record is built, so an unknown kind stops the program instead
    // of reaching the file.
    if (t->kind != TIMER_LEVEL && t->kind != TIMER_GLOBAL && t->kind != TIMER_OBJECT &&
        t->kind != TIMER_MONSTER) {
        panic("write_timer");
    }
    uint8_t rec[TIMER_RECORD_SIZE];
    timer_to_record(as_written(t), rec);
    bwrite(fd, rec, sizeof rec);
}

// Takes the link that points at the timer and leaves that link pointing at the following one,
// which is why the loops calling it do not advance afterwards. The timer is unlinked and uncounted
// before its cleanup runs, so the cleanup finds neither in place, and it is freed last because the
// cleanup still needs its owner and due turn.
void stop_one(timer_element **p) {
    timer_element *t = *p;
    *p = t->next;
    count_timer(t, -1);
    if (timeout_funcs[t->func_index].cleanup) {
        timeout_funcs[t->func_index].cleanup(t->arg, t->timeout);
    }
    std::free(t);
}

// Accepts any number, so it can also label a damaged timer in the messages of
// hold_timers_to_reader.
const char *kind_name(int kind) {
    switch (kind) {
    case TIMER_LEVEL:
        return "level";
    case TIMER_GLOBAL:
        return "global";
    case TIMER_OBJECT:
        return "object";
    case TIMER_MONSTER:
        return "monster";
    default:
        return "unknown";
    }
}

} // namespace

void timer_to_record(const timer_element &t, uint8_t out[TIMER_RECORD_SIZE]) {
    // Clearing the whole record first gives the bytes after the flag at offset 20 a fixed value,
    // so equal timers give equal records.
    std::memset(out, 0, TIMER_RECORD_SIZE);
    put32(out + 0, 0); // the link means nothing on file
    put32(out + 4, static_cast<uint32_t>(t.timeout));
    put32(out + 8, t.tid);
    put16(out + 12, static_cast<uint16_t>(t.kind));
    put16(out + 14, static_cast<uint16_t>(t.func_index));
    // Only 32 bits of the owner field are kept. For owned timers the caller passes the result of
    // as_written, where the field already holds an id.
    put32(out + 16, arg_id(t.arg));
    out[20] = t.flags;
}

// Undoes timer_to_record field by field with no checking; the values must pass timer_record_ok
// before the kind or callback index is used. The casts through signed types bring negative values
// back as they were written.
void timer_from_record(const uint8_t in[TIMER_RECORD_SIZE], timer_element &t) {
    t.next = nullptr;
    t.timeout = static_cast<int32_t>(get32(in + 4));
    t.tid = get32(in + 8);
    t.kind = static_cast<int16_t>(get16(in + 12));
    t.func_index = static_cast<int16_t>(get16(in + 14));
    t.arg = id_as_pointer(get32(in + 16));
    t.flags = in[20];
}

bool start_timer(long when, short kind, short func, void *owner) {
    // The index later picks a row of timeout_funcs without another check, so a bad one stops the
    // program here.
    if (func < 0 || func >= NUM_TIME_FUNCS) {
        panic("start_timer");
    }
    auto *t = static_cast<timer_element *>(alloc(sizeof(timer_element)));
    t->next = nullptr;
    // The delay becomes an absolute turn: 50 asked for on turn 1150 is stored as 1200. A delay of
    // 0 is due at once and fires the next time run_timers is called.
    t->timeout = static_cast<int32_t>(monstermoves + when);
    t->tid = timer_id++;
    t->kind = kind;
    t->func_index = func;
    t->arg = owner;
    t->flags = 0;
    insert_timer(t);
    // The count goes up by one for an object owner, matching the decrease made when the timer
    // fires or is stopped. There is no check for an equal timer already queued, so callers that
    // want just one stop the old one first.
    count_timer(t, 1);
    return true;
}

// Stops the first timer with this callback and owner, which is the soonest since the queue is
// sorted, and returns the turn it was due, not the turns left. The callback's cleanup runs first,
// so stopping TT_BURN_OBJECT also puts the light out. A result of 0 means no such timer was found.
long stop_timer(short func, void *owner) {
    for (timer_element **p = &timer_base; *p; p = &(*p)->next) {
        if ((*p)->func_index == func && (*p)->arg == owner) {
            long due = (*p)->timeout;
            stop_one(p);
            return due;
        }
    }
    return 0;
}

void run_timers() {
    // A timer is off the queue while its procedure runs, and what the procedure tells can wait
    // on a key (its --More--), where a hang-up saves: a burning potion told burnt out there was
    // saved lit with no timer, to burn for ever. What they tell waits until every timer due has
    // fired, so that a save at any of their words finds each done and none still due.
    message_hold told_when_all_fired;
    while (timer_base && timer_base->timeout <= monstermoves) {
        // The head is read afresh on each pass, so timers that a callback adds or stops are taken
        // into account, and one it starts for the present turn fires in this same loop.
        timer_element *t = timer_base;
        timer_base = t->next;
        // Uncounted before the callback runs, since the callback may free the owner: burn_away and
        // remove_bomb do so. No cleanup is called for a timer that fires; burn callbacks put out
        // the light themselves through end_burn with timer_attached false.
        count_timer(t, -1);
        timeout_funcs[t->func_index].f(t->arg, t->timeout);
        std::free(t);
    }
}

// Hands the timers of src to dest without changing their turns or their places in the queue, and
// without any cleanup. Used when one object record takes the place of another; dest keeps any
// timers it already had.
void obj_move_timers(object *src, object *dest) {
    int count = 0;
    for (timer_element *t = timer_base; t; t = t->next) {
        if (t->kind == TIMER_OBJECT && t->arg == src) {
            t->arg = dest;
            dest->timer_count++;
            count++;
        }
    }
    // The timers found must equal the count kept on src. A difference means the queue and the
    // object have come apart, and the program stops.
    if (count != src->timer_count) {
        panic("obj_move_timers");
    }
    src->timer_count = 0;
}

void obj_split_timers(object *src, object *dest) {
    // New timers go in front of equal ones, so walking on past them is safe: each new one
    // lands before the timer it copies and is not seen again.
    for (timer_element *t = timer_base; t; t = t->next) {
        if (t->kind == TIMER_OBJECT && t->arg == src) {
            // The remaining delay is passed because start_timer adds the present turn again: a
            // timer due on 1200 and copied on turn 1150 gives 50, and so 1200 once more.
            // start_timer also raises the count on dest.
            start_timer(t->timeout - monstermoves, TIMER_OBJECT, t->func_index, dest);
        }
    }
}

// Each timer goes through stop_one, so cleanups run and the object must still be whole: a lit lamp
// goes out and gets its unused fuel back. The link is advanced only when nothing was removed from
// it.
void obj_stop_timers(object *obj) {
    for (timer_element **p = &timer_base; *p;) {
        if ((*p)->kind == TIMER_OBJECT && (*p)->arg == obj) {
            stop_one(p);
        } else {
            p = &(*p)->next;
        }
    }
    obj->timer_count = 0;
}

void mon_stop_timers(monster *mon) {
    for (timer_element **p = &timer_base; *p;) {
        if ((*p)->kind == TIMER_MONSTER && (*p)->arg == mon) {
            stop_one(p);
        } else {
            p = &(*p)->next;
        }
    }
}

// Empties the queue with no cleanup and without touching owners or their counts, so it works even
// when the owners are already gone.
void clear_timers() {
    while (timer_base) {
        timer_element *t = timer_base;
        timer_base = t->next;
        std::free(t);
    }
}

// Gives 1 for an object that stays with the level, 0 for one that travels with the hero or is
// migrating, and -1 for one that lies nowhere. A contained object takes the answer of its
// outermost holder: a candle in a box in the hero's pack gives 0.
int obj_locality(const object *obj) {
    switch (obj->place) {
    case OBJ_FLOOR:
    case OBJ_BURIED:
        return 1;
    case OBJ_INVENT:
    case OBJ_MIGRATING:
        return 0;
    case OBJ_CONTAINED:
        return obj_locality(obj->link.container);
    case OBJ_MINVENT:
        return mon_is_local(obj->link.carrier) ? 1 : 0;
    default:
        return -1;
    }
}

// As obj_locality, but an object that lies nowhere ends the program. hold_timers_to_reader asks
// obj_locality first for that reason.
bool obj_is_local(object *obj) {
    const int locality = obj_locality(obj);
    if (locality < 0) {
        panic("obj_is_local");
    }
    return locality != 0;
}

// A monster counts as away when it is on the migrating list or among those leaving with the hero;
// otherwise it is taken to be on the level. The match is by pointer, so the lists must be in place
// when this is asked.
bool mon_is_local(monster *mon) {
    for (monster *m = migrating_mons; m; m = m->next) {
        if (m == mon) {
            return false;
        }
    }
    for (monster *m = mydogs; m; m = m->next) {
        if (m == mon) {
            return false;
        }
    }
    return true;
}

// ---- timers on file ------------------------------------------------------------------------

void save_timers(int fd, int mode, int range) {
    if (mode & (COUNT_SAVE | WRITE_SAVE)) {
        uint8_t word[4];
        // The block is the next timer number (global range only), then a count, then the records
        // in queue order. restore_timers reads in this same order, so both must change together.
        if (range == RANGE_GLOBAL) {
            put32(word, timer_id);
            bwrite(fd, word, sizeof word);
        }
        int32_t count = 0;
        // The records are counted in a pass of their own because the number goes ahead of them.
        // Both passes ask timer_range, so no owner may change place between them.
        for (timer_element *t = timer_base; t; t = t->next) {
            if (timer_range(t) == range) {
                count++;
            }
        }
        put32(word, static_cast<uint32_t>(count));
        bwrite(fd, word, sizeof word);
        for (timer_element *t = timer_base; t; t = t->next) {
            if (timer_range(t) == range) {
                write_timer(fd, t);
            }
        }
    }
    if (mode & FREE_SAVE) {
        // The owners leave with the same save, so no cleanup runs and no count changes.
        for (timer_element **p = &timer_base; *p;) {
            timer_element *t = *p;
            if (timer_range(t) == range) {
                *p = t->next;
                std::free(t);
            } else {
                p = &t->next;
            }
        }
    }
}

// Reads one block written by save_timers and merges it into the queue, returning false on a short
// read or a bad record. Owned timers arrive with ids in place of pointers, and relink_timers must
// run once the owners are loaded and before any of these timers fires.
bool restore_timers(int fd, int range, bool ghostly, long adjust) {
    uint8_t word[4];
    // The number from the file waits here and replaces timer_id only after every record has been
    // accepted, so a rejected block leaves the numbering alone too.
    uint32_t stored_id = timer_id;
    if (range == RANGE_GLOBAL) {
        if (mread(fd, word, sizeof word) < 0) {
            return false;
        }
        stored_id = get32(word);
    }
    if (mread(fd, word, sizeof word) < 0) {
        return false;
    }
    int32_t count = static_cast<int32_t>(get32(word));
    if (!timer_count_fits(count)) {
        return false;
    }
    // Everything is read and checked before anything joins the queue: a damaged block adds
    // nothing, and no callback index or kind from a file is ever used unchecked.
    timer_element *read_list = nullptr; // in file order
    // Pointing at the last link lets each timer be appended without a walk, which keeps file order
    // for the merge below.
    timer_element **tail = &read_list;
    bool ok = true;
    for (int32_t i = 0; i < count; i++) {
        uint8_t rec[TIMER_RECORD_SIZE];
        if (mread(fd, rec, sizeof rec) < 0) {
            ok = false;
            break;
        }
        timer_element tmp;
        timer_from_record(rec, tmp);
        ok = timer_record_ok(tmp);
        if (!ok) {
            break;
        }
        auto *t = static_cast<timer_element *>(alloc(sizeof(timer_element)));
        *t = tmp;
        // For a ghostly level the due turns are shifted by adjust, so with adjust 500 a timer
        // saved for turn 1200 is due on 1700.
        if (ghostly) {
            t->timeout = static_cast<int32_t>(t->timeout + adjust);
        }
        *tail = t;
        tail = &t->next;
    }
    if (!ok) {
        while (read_list) {
            timer_element *next = read_list->next;
            std::free(read_list);
            read_list = next;
        }
        return false;
    }
    if (range == RANGE_GLOBAL) {
        timer_id = stored_id;
    }
    // Each goes behind the timers due on the same turn, so ties keep the order they were
    // saved in and a second save writes the same block.
    while (read_list) {
        timer_element *t = read_list;
        read_list = t->next;
        timer_element **p = &timer_base;
        // Steps past equal turns, unlike insert_timer. Since the block is taken in file order, two
        // timers saved A then B for the same turn end as A then B; stopping at the first equal one
        // would reverse them.
        while (*p && (*p)->timeout <= t->timeout) {
            p = &(*p)->next;
        }
        t->next = *p;
        *p = t;
    }
    return true;
}

bool timer_record_ok(const timer_element &rec) {
    // A record on file must carry the fixup flag exactly when its kind has an owner, no other flag
    // bit may be set, and the kind must be the one its callback expects. The index range is tested
    // before callback_owner_kind is read with it, so that order of terms matters.
    const bool owned = rec.kind == TIMER_OBJECT || rec.kind == TIMER_MONSTER;
    return rec.kind >= TIMER_LEVEL && rec.kind < NUM_TIMER_KINDS && rec.func_index >= 0 &&
           rec.func_index < NUM_TIME_FUNCS && !(rec.flags & ~TM_NEEDS_FIXUP) &&
           owned == ((rec.flags & TM_NEEDS_FIXUP) != 0) &&
           rec.kind == callback_owner_kind[rec.func_index];
}

// Shared by the writing and reading sides, so that a count accepted for saving is also accepted on
// restore. A negative count comes from a damaged word and is refused; zero is a valid empty block.
bool timer_count_fits(int32_t n) {
    return n >= 0 && n <= MAX_TIMERS_ON_FILE;
}

// Run before a save of the given range: it drops from the queue any timer that the reading side
// would refuse or could not relink, and reports each. Valid timers of the other range are passed
// over without a judgement, since their own save asks about them.
void hold_timers_to_reader(int range, bool (*owner_written)(int kind, uint32_t id),
                           const char *where) {
    int32_t count = 0;
    for (timer_element **p = &timer_base; *p;) {
        timer_element *t = *p;
        // a kind no range takes, or an owned timer with no owner, would end the program as its
        // range is asked: it goes with the first file written
        const bool recorded = t->kind >= TIMER_LEVEL && t->kind < NUM_TIMER_KINDS &&
                              (t->arg || (t->kind != TIMER_OBJECT && t->kind != TIMER_MONSTER));
        // so would an object's that lies nowhere (taken out, its message still told, when a
        // hang-up saves): the object is in no file either
        const bool nowhere = recorded && t->kind == TIMER_OBJECT && obj_locality(timer_obj(t)) < 0;
        // timer_range may be called only once the first two tests have passed, because it ends the
        // program on an unknown kind or an object that lies nowhere; the && order guarantees that.
        if (recorded && !nowhere && timer_range(t) != range) {
            p = &t->next;
            continue;
        }
        const timer_element rec = recorded ? as_written(t) : *t;
        const bool owned = rec.kind == TIMER_OBJECT || rec.kind == TIMER_MONSTER;
        // The first matching reason wins. The owner_written question comes after the record check,
        // so it is asked only for sound object and monster records. The count test adds 1 for the
        // timer at hand, so the 65536th is kept and the next is dropped.
        const char *why = !recorded || !timer_record_ok(rec) ? "a record no file holds"
                          : nowhere                          ? "an owner that lies nowhere"
                          : owned && !owner_written(rec.kind, arg_id(rec.arg))
                              ? "an owner not written with it"
                          : !timer_count_fits(count + 1) ? "more timers than a file holds"
                                                         : nullptr;
        if (!why) {
            count++;
            p = &t->next;
            continue;
        }
        // The callback index may itself be what is wrong, so it is checked before a name is looked
        // up.
        impossible("%s: timer %u (%s of %s %u) has %s", where, unsigned(t->tid),
                   t->func_index >= 0 && t->func_index < NUM_TIME_FUNCS
                       ? timeout_funcs[t->func_index].name
                       : "no callback",
                   kind_name(t->kind), unsigned(arg_id(rec.arg)), why);
        // dropped as a light is whose owner is gone: no cleanup runs for an owner not at hand
        *p = t->next;
        count_timer(t, -1);
        std::free(t);
    }
}

// The second half of a restore: swaps the ids left by timer_from_record for pointers to the loaded
// owners. Call it after the objects and monsters are in place; an id that finds nobody ends the
// program. Timers without the flag are passed over, so the rest of the queue is untouched.
void relink_timers(bool ghostly) {
    for (timer_element *t = timer_base; t; t = t->next) {
        if (!(t->flags & TM_NEEDS_FIXUP)) {
            continue;
        }
        uint32_t id = arg_id(t->arg);
        if (t->kind == TIMER_OBJECT) {
            // Ids on a ghostly level are looked up in the id mapping and the new id is used for
            // the search, because the file still names the owner by its old one.
            if (ghostly) {
                uint32_t nid;
                if (!lookup_id_mapping(id, &nid)) {
                    panic("relink_timers 1");
                }
                id = nid;
            }
            object *obj = find_oid(id);
            if (!obj) {
                panic("cant find o_id %d", static_cast<int>(id));
            }
            t->arg = obj;
        } else if (t->kind == TIMER_MONSTER) {
            if (ghostly) {
                uint32_t nid;
                if (!lookup_id_mapping(id, &nid)) {
                    panic("relink_timers 1b");
                }
                id = nid;
            }
            monster *mon = find_mid(id, FIND_ANYWHERE);
            if (!mon) {
                panic("cant find m_id %d", static_cast<int>(id));
            }
            t->arg = mon;
        } else {
            panic("relink_timers 2");
        }
        // Cleared only after arg holds a real pointer. From here on count_timer, timer_range and
        // as_written treat arg as an owner.
        t->flags &= static_cast<uint8_t>(~TM_NEEDS_FIXUP);
    }
}

// ---- debugging -----------------------------------------------------------------------------

int wiz_timeout_queue() {
    char buf[256];
    winid win = win_create_qzwindow(WINDOW_TEXT);
    std::snprintf(buf, sizeof buf, "Current time = %ld.", static_cast<long>(monstermoves));
    win_putstr(win, 0, buf);
    win_putstr(win, 0, "");
    win_putstr(win, 0, "Active timeout queue:");
    win_putstr(win, 0, "");
    if (!timer_base) {
        win_putstr(win, 0, "<empty>");
    } else {
        win_putstr(win, 0, "timeout  id   kind   call");
        for (timer_element *t = timer_base; t; t = t->next) {
            char owner[32];
            std::snprintf(owner, sizeof owner, "%p", t->arg);
            std::snprintf(buf, sizeof buf, " %4ld   %4ld  %-6s %s(%s)",
                          static_cast<long>(t->timeout), static_cast<long>(t->tid),
                          kind_name(t->kind), timeout_funcs[t->func_index].name, owner);
            win_putstr(win, 0, buf);
        }
    }
    win_display_qzwindow(win, 0);
    win_destroy_qzwindow(win);
    return 0;
}

void timer_sanity_check() {
    for (timer_element *t = timer_base; t; t = t->next) {
        // Looks for an object that owns a queued timer although its count says it has none.
        // Flagged timers are skipped because their arg is not yet a pointer.
        if (t->kind == TIMER_OBJECT && !(t->flags & TM_NEEDS_FIXUP) && t->arg &&
            timer_obj(t)->timer_count == 0) {
            char addr[32];
            std::snprintf(addr, sizeof addr, "%p", t->arg);
            pline("timer sanity: untimed obj %s, timer %ld", addr, static_cast<long>(t->tid));
        }
    }
}

// ---- the hero's countdowns -----------------------------------------------------------------

const char *const property_names[NUM_PROPS] = {
    "",                               // 0
    "fire_resistance",                // 1
    "cold_resistance",                // 2
    "sleep_resistance",               // 3
    "disintegration_resistance",      // 4
    "shock_resistance",               // 5
    "poison_resistance",              // 6
    "acid_resistance",                // 7
    "stoning_resistance",             // 8
    "adorned",                        // 9
    "regeneration",                   // 10
    "searching",                      // 11
    "see_invisible",                  // 12
    "invisible",                      // 13
    "teleportitis",                   // 14
    "teleport_control",               // 15
    "polymorphitis",                  // 16
    "polymorph_control",              // 17
    "levitation",                     // 18
    "stealth",                        // 19
    "aggravate_monster",              // 20
    "conflict",                       // 21
    "protection",                     // 22
    "protection_from_shape_changers", // 23
    "warning",                        // 24
    "telepathy",                      // 25
    "fast",                           // 26
    "stunned",                        // 27
    "confusion",                      // 28
    "sick",                           // 29
    "blinded",                        // 30
    "sleepy",                         // 31
    "wounded_legs",                   // 32
    "stoned",                         // 33
    "strangled",                      // 34
    "hallucination",                  // 35
    "hallucination_resistance",       // 36
    "fumbling",                       // 37
    "jumping",                        // 38
    "water_walking",                  // 39
    "hunger",                         // 40
    "glib",                           // 41
    "reflection",                     // 42
    "life_saving",                    // 43
    "antimagic",                      // 44
    "displaced",                      // 45
    "clairvoyant",                    // 46
    "vomiting",                       // 47
    "energy_regeneration",            // 48
    "magical_breathing",              // 49
    "half_spell_damage",              // 50
    "half_physical_damage",           // 51
    "sickness_resistance",            // 52
    "drain_resistance",               // 53
    "undead_warning",                 // 54
    "invulnerable",                   // 55
    "free_action",                    // 56
    "swimming",                       // 57
    "slimed",                         // 58
    "fixed_abilities",                // 59
    "flying",                         // 60
    "unchanging",                     // 61
    "passes_walls",                   // 62
    "slow_digestion",                 // 63
    "infravision",                    // 64
    "warn_of_monsters",               // 65
    "detect_monsters",                // 66
};
static_assert(sizeof property_names / sizeof property_names[0] == NUM_PROPS, "67 entries");

// Indexed by STAGED_TEXTS minus the turns left, so with five texts 5 picks the first and 1 the
// last. The order of the lines is therefore the order of the countdown.
const char *const stoned_texts[STAGED_TEXTS] = {
    "あなたはのろくなった．",   // 5
    "あなたの手足は硬直した．", // 4
    "あなたの手足は石化した．", // 3
    "あなたは石になった．",     // 2
    "あなたは彫像になった．",   // 1
};
// Indexed by 4 minus half the countdown. Lines with %s are used as formats and need one argument:
// the first takes a colour word, the later ones a monster name. A new line must keep to that, as
// slime_dialogue tells them apart by the percent sign alone.
const char *const slime_texts[STAGED_TEXTS] = {
    "あなたは少し%sなった．",       // 4
    "あなたの手足は溶けはじめた．", // 3
    "肌が剥げ落ちてきた．",         // 2
    "あなたは%sになりつつある．",   // 1
    "あなたは%sになった．",         // 0
};
// One text for each three turns of the countdown, printed through You, so the lines carry no
// subject of their own.
const char *const vomiting_texts[STAGED_TEXTS] = {
    "ちょっと吐き気がした．",       // 4
    "少し混乱した．",               // 3
    "まともに思考できなくなった．", // 2
    "とても気分が悪くなった．",     // 1
    "突然嘔吐した！",               // 0
};
const char *const choke_texts[STAGED_TEXTS] = {
    "あなたは呼吸が困難になった．", // 5
    "あなたは苦しくてあえいだ．",   // 4
    "あなたはもう呼吸ができない．", // 3
    "あなたは%sなった．",           // 2
    "あなたは窒息した．",           // 1
};
// Used in place of choke_texts for a hero who does not need air, and now and then for others. Each
// line is passed as a format with the word for the neck as its argument; those without %s leave it
// unused.
const char *const choke_texts2[STAGED_TEXTS] = {
    "あなたの%sが絞め上げられていく．",       // 5
    "脳の血液のめぐりが悪くなった．",         // 4
    "あなたの%sを締め上げる力が強くなった．", // 3
    "あなたは意識が遠くなってきた．",         // 2
    "あなたは窒息した．",                     // 1
};

namespace {

// The slippery-ice grant of fumbling.
constexpr uint32_t FUMBLE_FROM_ICE = PROP_FROM_OUTSIDE;
// What float_down takes off when timed levitation ends: the timeout and the controlled bit.
constexpr long LEVITATION_TIMED = 0x10FFFFFF;

// Looks at the top level of the pack only; a stone inside a container does not count here.
bool carries_luckstone() {
    for (object *o = invent; o; o = o->next) {
        if (o->kind == LUCKSTONE) {
            return true;
        }
    }
    return false;
}

void luck_toward_rest() {
    // Luck rests at 1 under a full moon, lowered by 1 on Friday the 13th, so the two together give
    // 0. The step comes each 600 turns, or each 300 when the hero carries the Amulet or the god is
    // angry.
    int baseluck = flags.moon_phase == FULL_MOON ? 1 : 0;
    if (flags.friday13) {
        baseluck -= 1;
    }
    int period = ((u.carried_specials & UC_AMULET) || u.god_anger) ? 300 : 600;
    if (u.luck == baseluck || moves % period != 0) {
        return;
    }
    int time_luck = stone_luck(false);
    // Without a luck-giving item luck moves toward rest from either side. With one, time_luck
    // decides: below 0 lets good luck fall, above 0 lets bad luck rise, and 0 holds both where
    // they are.
    bool nostone = !carries_luckstone() && stone_luck(true) == 0;
    if (u.luck > baseluck && (nostone || time_luck < 0)) {
        u.luck--;
    } else if (u.luck < baseluck && (nostone || time_luck > 0)) {
        u.luck++;
    }
}

void stoned_dialogue() {
    uint32_t t = timeout_of(prop::stoned);
    // The turns left pick the text; longer countdowns stay silent. At 5 the intrinsic speed is
    // wiped out, timed and permanent alike, and at 3 the hero is held for the last three turns.
    if (t >= 1 && t <= STAGED_TEXTS) {
        pline("%s", stoned_texts[STAGED_TEXTS - t]);
    }
    if (t == 5) {
        u.props[prop::fast].intrinsic = 0;
    }
    if (t == 3) {
        nomul(-3);
        nomovemsg = nullptr;
    }
    exercise(A_DEX, false);
}

void slime_dialogue() {
    uint32_t v = timeout_of(prop::slimed);
    uint32_t q = v / 2;
    // Speaks on odd counts only, so one text covers two turns: 9 gives q 4 and the first text, 7
    // gives the second, and 1 gives q 0 and the last. Above 9 nothing is said.
    if ((v & 1) && q <= 4) {
        const char *text = slime_texts[4 - q];
        if (std::strchr(text, '%')) {
            // The first text is about turning green, so a blind hero is not told. The other
            // formatted lines name what the hero is becoming, with a random monster when
            // hallucinating.
            if (q == 4) {
                if (!hero_blind()) {
                    pline(text, jconj_adj(hcolor(c_obj_colors[CLR_GREEN])));
                }
            } else {
                pline(text,
                      hero_hallucinating() ? rndmonnam() : jtrns_mon(mons[PM_GREEN_SLIME].mname));
            }
        } else {
            pline("%s", text);
        }
    }
    // True for the two counts 7 and 6. Speed is lost, the occupation ends, and a running repeat
    // count is cancelled; a negative multi, meaning the hero is already held, is left alone.
    if (q == 3) {
        u.props[prop::fast].intrinsic = 0;
        stop_occupation();
        if (multi > 0) {
            nomul(0);
        }
    }
    exercise(A_DEX, false);
}

void vomiting_dialogue() {
    uint32_t v = timeout_of(prop::vomiting);
    uint32_t q = v / 3;
    // The text comes on the first turn of each group of three: 14 gives the first, 11 the second,
    // and 2 the last. The effects below depend on q alone, so they apply on each turn of their
    // group.
    if (v % 3 == 2 && q <= 4) {
        You("%s", vomiting_texts[4 - q]);
    }
    switch (q) {
    case 0:
        vomit();
        morehungry(20);
        break;
    case 2:
        // Adds 2d4 to the stun already there rather than replacing it. The group q 2, counts 8 to
        // 6, then falls through and adds confusion as well, while q 3 brings confusion alone.
        make_stunned(static_cast<long>(u.props[prop::stunned].intrinsic) + d(2, 4), false);
        [[fallthrough]];
    case 3:
        make_confused(static_cast<long>(u.props[prop::confusion].intrinsic) + d(2, 4), false);
        break;
    default:
        break;
    }
    exercise(A_CON, false);
}

void choke_dialogue() {
    uint32_t t = timeout_of(prop::strangled);
    if (t >= 1 && t <= STAGED_TEXTS) {
        // A hero who breathes anywhere gets the lines about the neck. Others see them by a chance
        // of 1 in 50, and otherwise the lines about breath.
        if (hero_breathes_anywhere() || !rn2(50)) {
            pline(choke_texts2[STAGED_TEXTS - t], body_part(BODY_PART_NECK));
        } else {
            const char *text = choke_texts[STAGED_TEXTS - t];
            if (std::strchr(text, '%')) {
                pline(text, jconj_adj(hcolor(c_obj_colors[CLR_BLUE])));
            } else {
                pline("%s", text);
            }
        }
    }
    exercise(A_STR, false);
}

bool rock_here() {
    for (object *o = level.object_grid[u.x][u.y]; o; o = o->link.next_here) {
        if (o->kind == ROCK) {
            return true;
        }
    }
    return false;
}

void slip_or_trip() {
    object *otmp = vobj_at(u.x, u.y);
    bool on_foot = u.steed == nullptr;
    // Things lying under water cannot trip a hero who is on the surface, so the object is
    // forgotten and the later branches choose the mishap.
    if (on_foot && otmp && !u_underwater() && is_pool(u.x, u.y)) {
        otmp = nullptr;
    }
    if (otmp && on_foot) {
        const char *what;
        // A lone object is just called something. In a pile, the top one is named if it is known
        // or the hero can see; a blind hero is told of a stone if a rock lies anywhere in the
        // pile, and otherwise of something.
        if (!otmp->link.next_here) {
            what = "何か";
        } else if (otmp->detail_known || !hero_blind()) {
            what = doname(otmp);
        } else if (rock_here()) {
            what = "石";
        } else {
            what = "何か";
        }
        if (hero_hallucinating()) {
            char buf[256];
            std::snprintf(buf, sizeof buf, "%s", what);
            buf[0] = highc(buf[0]);
            pline("ぐわぁ！%sが%sに噛みついた！", buf, body_part(BODY_PART_FOOT));
        } else {
            You("%sにつまづいた．", what);
        }
    } else if (rn2(3) && is_ice(u.x, u.y)) {
        pline("%sは氷の上で%s．", on_foot ? "あなた" : upstart(steed_name(nullptr)),
              rn2(2) ? "滑って転んだ" : "滑った");
    } else if (on_foot) {
        switch (rn2(4)) {
        case 1:
            You("自分の%sを踏んでつまづいた．",
                hero_hallucinating() ? "肘" : makeplural(body_part(BODY_PART_FOOT)));
            break;
        case 2:
            You("%s．", hero_hallucinating() ? "バナナの皮で滑った" : "滑って転びそうになった");
            break;
        case 3:
            You("じたばたした．");
            break;
        default:
            You("よろめいた．");
            break;
        }
    } else {
        switch (rn2(4)) {
        case 1:
            You("あぶみを踏み外してしまった．");
            break;
        case 2:
            You("手綱を放してしまった．");
            break;
        case 3:
            You("鞍の端にぶつかってしまった．");
            break;
        default:
            You("鞍の片側に滑ってしまった．");
            break;
        }
        // Each riding mishap other than the slip on ice ends with the hero thrown from the steed,
        // whichever text was picked.
        dismount_steed(DISMOUNT_FELL);
    }
}

void fumble_runs_out() {
    hero_property &fum = u.props[prop::fumbling];
    // A hero who stood still or floats does not stumble, but the countdown below is still renewed.
    if (u.moved && !hero_levitating()) {
        slip_or_trip();
        nomul(-2);
        nomovemsg = "";
        if (inv_weight() > -500) {
            You("大きな音をたてた！");
            wake_nearby();
        }
    }
    // The grant from ice is taken off before asking whether the hero still fumbles, so it ends
    // with this one stumble. Another source starts the next count of 1 to 20 turns; without one
    // the timeout stays at 0.
    fum.intrinsic &= ~FUMBLE_FROM_ICE;
    if (hero_fumbling()) {
        fum.intrinsic += static_cast<uint32_t>(rnd(20));
    }
}

void die_of_sickness() {
    // Static because killer keeps pointing at the text after this function returns. The precision
    // limit stops the copy of the cause at SICK_CAUSE_LEN bytes.
    static char buf[256];
    You("病気で死んだ．");
    std::snprintf(buf, sizeof buf, "%.*s%s", SICK_CAUSE_LEN, u.sick_cause,
                  (u.sick_kind & 1) ? "による食あたりで死んだ" : "によって病死した");
    killer = buf;
    killer_format = NO_KILLER_PREFIX;
    u.sick_kind &= static_cast<uint8_t>(~3u);
    done(POISONING);
}

void take_delayed_killer() {
    // A killer already set wins, and the delayed one then stays where it is. Otherwise it is moved
    // rather than copied, so it cannot be blamed for a second death.
    if (delayed_killer && !killer) {
        killer = delayed_killer;
        delayed_killer = nullptr;
    }
}

// What happens as property p's timeout reaches 0 (checks see the words after the count).
void property_runs_out(int p) {
    hero_property &pr = u.props[p];
    switch (p) {
    case prop::fire_resistance:
    case prop::cold_resistance:
    case prop::sleep_resistance:
    case prop::disintegration_resistance:
    case prop::shock_resistance:
    case prop::poison_resistance: {
        static const char *const lost[6] = {
            "少し暖かくなってきたような気がした．",   // fire
            "少し涼しくなってきたような気がした．",   // cold
            "少し眠くなったような気がした．",         // sleep
            "少し頑丈さを失ったような気がした．",     // disintegration
            "少し静電気を感じたような気がした．",     // shock
            "少し健康的でなくなったような気がした．", // poison
        };
        // The monster record's bits run in the same order as the six properties: fire gives 1,
        // cold 2 and poison 32. The cases, the texts and these bits all rely on the six numbers
        // being consecutive.
        uint32_t bit = 1u << (p - prop::fire_resistance);
        // still resistant by the property or the hero's own monster record, not by the species
        if (!pr.intrinsic && !pr.extrinsic && !(youmonst.intrinsics & bit)) {
            You("%s", lost[p - prop::fire_resistance]);
        }
        break;
    }
    case prop::see_invisible:
        set_mimic_blocking();
        see_monsters();
        newsym(u.x, u.y);
        stop_occupation();
        break;
    case prop::invisible: {
        newsym(u.x, u.y);
        if (!hero_invisible_unless_blocked() && !pr.blocked && !hero_blind()) {
            You(hero_sees_invisible() ? "透きとおっていない．" : "もう透明ではない．");
            stop_occupation();
        }
        break;
    }
    case prop::teleportitis:
        if (!hero_teleportitis()) {
            You("少し落ち着いてきたような気がした．");
        }
        break;
    case prop::teleport_control:
        if (!hero_teleport_control()) {
            You("少し自分自身の制御が効かなくなったような気がした．");
        }
        break;
    case prop::levitation:
        float_down(LEVITATION_TIMED, 0);
        break;
    case prop::telepathy:
        if (!pr.intrinsic) {
            You("少し精神的な鋭敏さがなくなったような気がした．");
        }
        break;
    case prop::fast:
        // Silent while another source of speed remains. If only the permanent part is left the
        // hero feels a little slower; with nothing left the qualifier is dropped.
        if (!(pr.intrinsic & ~PROP_PERMANENT) && !pr.extrinsic) {
            You("%s遅くなったような気がした．", pr.intrinsic ? "ちょっと" : "");
        }
        break;
    case prop::stunned:
        // The count has just reached 0, so 1 is put back and the call starts from a hero who is
        // still stunned, then takes it to 0 with its message. Confusion, blindness and
        // hallucination follow the same pattern.
        pr.intrinsic = 1;
        make_stunned(0, true);
        stop_occupation();
        break;
    case prop::confusion:
        pr.intrinsic = 1;
        make_confused(0, true);
        stop_occupation();
        break;
    case prop::blinded:
        pr.intrinsic = 1;
        make_blinded(0, true);
        stop_occupation();
        break;
    case prop::hallucination:
        pr.intrinsic = 1;
        make_hallucinated(0, true, 0);
        stop_occupation();
        break;
    case prop::sick:
        die_of_sickness();
        break;
    case prop::sleepy:
        // as for the resistances above: the property or the monster record, not the species
        if (unconscious() || u_has(prop::sleep_resistance) ||
            (youmonst.intrinsics & RESIST_SLEEP)) {
            // An attack that finds the hero unconscious or resistant has no effect, but the next
            // is set 1 to 100 turns ahead. If it were not, the count would stay at 0 and
            // sleepiness would not strike again.
            pr.intrinsic += static_cast<uint32_t>(rnd(100));
        } else if (u_has(prop::sleepy)) {
            You("眠りに落ちた．");
            int s = rnd(20);
            fall_asleep(-s, true);
            // The length of the sleep is added to the wait, so the next attack falls after waking:
            // 20 turns asleep and a roll of 5 give 25.
            pr.intrinsic += static_cast<uint32_t>(s + rnd(100));
        }
        break;
    case prop::wounded_legs:
        heal_legs();
        stop_occupation();
        break;
    case prop::stoned:
        // The cause noted when the petrification began is preferred; the general wording is used
        // only when none was kept. killer must be set before done is called.
        take_delayed_killer();
        if (!killer) {
            killer_format = KILLED_BY;
            killer = "石化攻撃で";
        }
        done(STONING);
        break;
    case prop::strangled:
        killer_format = KILLED_BY;
        killer = u_buried() ? "窒息して" : "首を絞められて";
        done(DIED);
        break;
    case prop::fumbling:
        fumble_runs_out();
        break;
    case prop::vomiting:
        make_vomiting(0, true);
        break;
    case prop::invulnerable:
        if (!pr.intrinsic) {
            You("もう不死身ではない．");
        }
        break;
    case prop::free_action:
        if (!hero_free_action()) {
            You("少し身体が強張ってきたような気がした．");
        }
        break;
    case prop::slimed:
        take_delayed_killer();
        if (!killer) {
            killer_format = NO_KILLER_PREFIX;
            killer = "緑スライムと化した";
        }
        done(TURNED_SLIME);
        break;
    case prop::passes_walls:
        if (!hero_passes_walls()) {
            You("少し身体がより物質に近くなったような気がした．");
        }
        break;
    case prop::detect_monsters:
        see_monsters();
        break;
    default:
        break;
    }
}

void hear_again_on_waking() {
    Hear_again();
}

} // namespace

// One turn of the hero's clock. The dialogues run before the counts drop, so a text for 1 turn
// left appears on the same turn that property_runs_out then ends the hero. Queued timers fire
// last.
void qz_timeout() {
    luck_toward_rest();
    tech_timeout();
    if (u_invulnerable()) {
        return; // praying: nothing counts down, not even the timer queue
    }

    if (timeout_of(prop::stoned)) {
        stoned_dialogue();
    }
    if (u.props[prop::slimed].intrinsic) {
        slime_dialogue();
    }
    if (u.props[prop::vomiting].intrinsic) {
        vomiting_dialogue();
    }
    if (u.props[prop::strangled].intrinsic) {
        choke_dialogue();
    }

    if (u.poly_turns && !--u.poly_turns) {
        // A hero who cannot change back gets a new term instead: at level 10, from 1 to 1001
        // turns. Without a new value the count would stay 0 and not be looked at again.
        if (hero_unchanging()) {
            u.poly_turns = rnd(100 * hero_form()->mlevel + 1);
        } else {
            rehumanize();
        }
    }
    if (u.creamed) {
        u.creamed--;
    }
    // When the timer ends one point of protection is lost and the timer restarts: 3 points at an
    // interval of 10 are gone after the third expiry. A last expiry with no points left lets the
    // timer rest at 0.
    if (u.spell_protection_timer && !--u.spell_protection_timer && u.spell_protection) {
        u.spell_protection_timer = u.spell_protection_interval;
        u.spell_protection--;
        find_ac();
        if (!hero_blind()) {
            Norep("あなたの回りの%s霧は%s．", hcolor("金色の"),
                  u.spell_protection ? "消えはじめた" : "消えた");
        }
    }
    if (u.gallop_time && !--u.gallop_time && u.steed) {
        pline("%sは速駆けをやめた．", Monnam(u.steed));
    }

    for (int p = 0; p < NUM_PROPS; p++) {
        if (!timeout_of(p)) {
            continue;
        }
        // The timeout lies in the low bits of the same word as the source flags. The test above
        // makes sure it is at least 1, so subtracting cannot borrow from the flags.
        u.props[p].intrinsic--;
        if (!timeout_of(p)) {
            property_runs_out(p);
        }
    }

    run_timers();
}

void fall_asleep(int how_long, bool wakeup_msg) {
    stop_occupation();
    nomul(how_long);
    // how_long is negative. Sound is switched off only if multi really took that value, and the
    // call that brings hearing back on waking is set in the same step; one without the other would
    // leave the hero deaf.
    if (wakeup_msg && multi == how_long) {
        flags.sound = 0;
        afternmv = hear_again_on_waking;
    }
    u.asleep_turn = monstermoves;
    nomovemsg = wakeup_msg ? "目を覚ました．" : c_common_strings[CS_MOVE_AGAIN];
}

void burn_away_slime() {
    if (u.props[prop::slimed].intrinsic) {
        pline("あなたを覆っていたスライムは焼け落ちた！");
        u.props[prop::slimed].intrinsic = 0;
        flags.status_dirty = 1;
    }
}

// ---- eggs and figurines --------------------------------------------------------------------

void set_obj_poly(object *obj, object *old) {
    // Keeps the first kind through a chain of changes: A turned into B and then C still remembers
    // A. If a change happens to lead back to A there is nothing to undo, so the memory is cleared
    // and no timer starts.
    obj->prior_kind = old->prior_kind ? old->prior_kind : old->kind;
    if (obj->prior_kind == obj->kind) {
        obj->prior_kind = 0;
        return;
    }
    (void)start_timer(500 + rn2(500), TIMER_OBJECT, TT_UNPOLY_OBJ, obj);
}

// ---- forms that change for a while ------------------------------------------------------------

void unpoly_obj(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    // A due turn other than the present one means the timer is being caught up later, for example
    // after the hero was away, and then nothing is told.
    const bool silent = timeout != monstermoves;
    if (!obj->prior_kind) {
        return;
    }
    if (!silent && obj->place == OBJ_INVENT) {
        pline("急にあなたの%sは変化した！", xname(obj));
    }
    (void)stop_timer(TT_UNPOLY_OBJ, obj);
    const int back = obj->prior_kind;
    obj->prior_kind = 0;
    // poly_obj may give back another record or none, so the old pointer is replaced and tested
    // before any further use. prior_kind was cleared first, which keeps the change back from
    // counting as a temporary form.
    obj = poly_obj(obj, back);
    if (!obj) {
        return;
    }
    const bool explosive = obj->kind == WAN_CANCELLATION || obj->kind == BAG_OF_HOLDING ||
                           obj->kind == BAG_OF_TRICKS || obj->artifact == ART_WALLET_OF_PERSEUS;
    if (!explosive || obj->place != OBJ_CONTAINED) {
        return;
    }
    // the nearest bag of holding around it decides; the outermost one goes
    int depth = 0;
    object *nearest = nullptr, *outermost = nullptr;
    // Climbs from the object through its containers, with depth 1 for the one directly around it.
    // In a bag inside a box inside a bag, the inner bag is asked with depth 1, and if it explodes
    // the outer bag is destroyed.
    for (object *c = obj; c->place == OBJ_CONTAINED;) {
        c = c->link.container;
        depth++;
        if (c->kind == BAG_OF_HOLDING) {
            if (!nearest) {
                nearest = c;
                if (!mbag_explodes(obj, depth)) {
                    return;
                }
            }
            outermost = c;
        }
    }
    if (nearest && outermost) {
        destroy_mbag(outermost, silent);
    }
}

void cleanup_unpoly(void *arg, long timeout) {
    (void)timeout;
    auto *obj = static_cast<object *>(arg);
    // With the timer gone nothing will turn the object back, so the remembered kind is dropped and
    // the present form becomes the lasting one.
    obj->prior_kind = 0;
    if (flags.debug_mode && obj->place == OBJ_INVENT) {
        update_inventory();
    }
}

int mon_spec_poly(monster *mon, species *type, long when, bool polyspot, bool transform_msg,
                  bool system_shape, bool your_fault) {
    const int changed = newcham(mon, type, polyspot, transform_msg);
    // System shock strikes when the change failed, or by 1 in 25 when it worked. A failed change
    // kills outright; after a successful one the shock costs 1 to 30 hit points, which may also
    // kill. A death returns -1, and mon must then not be used as living.
    if (system_shape && (!changed || !rn2(25))) {
        if (transform_msg) {
            pline("%sは震えた．", Monnam(mon));
        }
        if (!changed || (mon->hp -= rnd(30)) < 1) {
            if (your_fault) {
                xkilled(mon, 3);
            } else {
                mondead(mon);
            }
            return -1;
        }
    }
    // The old timer is stopped first so that a second change restarts the term instead of leaving
    // two timers. With when at 0 the form lasts 1000 to 1999 turns.
    if (changed > 0) {
        (void)stop_timer(TT_UNPOLY_MON, mon);
        (void)start_timer(when ? when : 1000 + rn2(1000), TIMER_MONSTER, TT_UNPOLY_MON, mon);
    }
    return changed;
}

int mon_poly(monster *mon, bool your_fault, const char *change_fmt) {
    if (change_fmt && can_see_monster(mon)) {
        pline(change_fmt, Monnam(mon));
    }
    return mon_spec_poly(mon, nullptr, 0, false, can_see_monster(mon), true, your_fault);
}

void unpoly_mon(void *arg, long timeout) {
    auto *mon = static_cast<monster *>(arg);
    const bool silent = timeout != monstermoves;
    const bool seen = !silent && can_see_monster(mon);
    char name[MONNAM_BUFSZ];
    // The name is copied before the change, since afterwards the monster would be named by its new
    // form and the messages below speak of the old one.
    std::snprintf(name, sizeof name, "%s", Monnam(mon));
    (void)stop_timer(TT_UNPOLY_MON, mon);
    const int back = mon->birth_species;
    // The validity test must come first because back indexes mons. A monster that has no valid
    // species to return to, or cannot take its form, dies.
    if (!valid_species(back) || !newcham(mon, &mons[back], false, seen)) {
        if (seen) {
            pline("%sは震えた．", name);
        }
        mondead(mon);
        return;
    }
    if (mvitals[back].mvflags & VITALS_GENOCIDED) {
        mon->hp = 0;
        if (seen) {
            pline("%sは震えた．", name);
        }
        xkilled(mon, 3);
    }
}

void attach_egg_hatch_timeout(object *egg) {
    stop_timer(TT_HATCH_EGG, egg);
    for (int i = 151; i <= 200; i++) {
        // The chance grows with the delay: at 151 only the roll 151 succeeds, and at 200 any of 50
        // rolls in 200 does. If all fifty rolls fail, no timer starts and the egg stays unhatched.
        if (rnd(i) > 150) {
            start_timer(i, TIMER_OBJECT, TT_HATCH_EGG, egg);
            return;
        }
    }
}

void kill_egg(object *egg) {
    stop_timer(TT_HATCH_EGG, egg);
}

void learn_egg_type(int species) {
    // The knowledge is kept on the grown form, so hatchling and adult share one mark. The range is
    // checked because the result indexes mvitals.
    int big = little_to_big(species);
    if (big >= 0 && big < NUM_SPECIES) {
        mvitals[big].mvflags |= MV_KNOWS_EGG;
        win_update_inventory();
    }
}

void hatch_egg(void *arg, long timeout) {
    auto *egg = static_cast<object *>(arg);
    if (egg->species < 0 || egg->species >= NUM_SPECIES || egg->quantity < 1) {
        return; // it can no longer hatch (or there is no egg left to)
    }
    int mnum = big_to_little(egg->species);
    bool carried = egg->place == OBJ_INVENT;
    // A nonzero enchantment marks the egg as the hero's own. Otherwise a male hero carrying it is
    // taken for the father half of the time.
    bool yours = egg->enchantment || (!flags.female && carried && !rn2(2));
    bool silent = timeout != static_cast<long>(monstermoves);
    int x = 0, y = 0;
    if (!(carried || egg->place == OBJ_FLOOR || egg->place == OBJ_MINVENT) ||
        !get_obj_location(egg, &x, &y, 0)) {
        return;
    }
    if ((mons[mnum].geno & BIRTH_UNIQUE) || (mvitals[mnum].mvflags & VITALS_GONE)) {
        return;
    }
    // From 1 to all of the stack hatch. The loop may stop sooner, when no square is free, no
    // monster can be made or the species reaches its limit, so hatched and not count is taken off
    // the stack.
    int count = rnd(egg->quantity);
    bool seen = viz_array && (viz_array[y][x] & IN_SIGHT) && !silent;
    monster *mon = nullptr;
    int hatched = 0;
    for (int i = 0; i < count; i++) {
        map_pos at{};
        if (!enexto(&at, x, y, &mons[mnum])) {
            break;
        }
        monster *m = makemon(&mons[mnum], at.x, at.y, creation_flag::no_inventory);
        if (!m) {
            break;
        }
        mon = m;
        hatched++;
        bool dragon = mons[mnum].mlet == S_DRAGON;
        // The hero's own young are tamed unless the hatching is caught up late; a dragon from a
        // carried egg is tamed either way. Raised tameness of 20 is for carried young other than
        // dragons.
        if ((yours && !silent) || (carried && dragon)) {
            // taming may give the hatchling a new record in place of the one just made
            if (monster *pet = tamedog(m, nullptr)) {
                mon = pet;
                if (carried && !dragon) {
                    pet->tameness = 20;
                }
            }
        }
        if (mvitals[mnum].mvflags & VITALS_EXTINCT) {
            break;
        }
    }
    if (!hatched) {
        return;
    }
    egg->quantity -= hatched;
    char name[256];
    std::snprintf(name, sizeof name, "%s%s", hatched > 1 ? "何匹かの" : "", a_monnam(mon));
    const char *verb = locomotion(mon->form, "転げ");
    bool known = false;
    switch (egg->place) {
    case OBJ_INVENT:
        known = true;
        if (seen) {
            You("%sがあなたの鞄から%s出た！", name, verb);
        } else {
            You_feel("%sがあなたの鞄から%s出るのを感じた！", "何か", verb);
        }
        if (yours) {
            pline("それは『%s%s』と鳴いているようだ．", flags.female ? "ママ" : "パパ",
                  egg->enchantment ? "" : "？");
        } else if (mon->form->mlet == S_DRAGON) {
            verbalize("ブォー！");
        }
        break;
    case OBJ_FLOOR:
        if (seen) {
            known = true;
            You("%sが卵から孵化するのを見た．", name);
        }
        break;
    case OBJ_MINVENT:
        if (seen) {
            char place[256];
            monster *carrier = egg->link.carrier;
            if (carrier && canspotmon(carrier)) {
                std::snprintf(place, sizeof place, "%sのナップザック", mon_nam(carrier));
                known = true;
            } else {
                std::snprintf(place, sizeof place, "%s",
                              is_pool(mon->x, mon->y) ? "何もない水中" : "何もない空中");
            }
            You("%sが%sから%s出るのを見た！", name, place, verb);
        }
        break;
    default:
        impossible("egg hatched where? (%d)", static_cast<int>(egg->place));
        break;
    }
    // The hero learns the kind of egg only when the hatching was in view and its source was clear,
    // so a hatchling from an unseen carrier teaches nothing.
    if (seen && known) {
        learn_egg_type(mnum);
    }
    if (egg->quantity > 0) {
        // Rolled anew to decide whether the rest can hatch at all. If that started a timer, it is
        // replaced by a short one of 1 to 12 turns, so that the clutch hatches close together.
        attach_egg_hatch_timeout(egg);
        if (egg->timer_count) {
            stop_timer(TT_HATCH_EGG, egg);
            start_timer(rnd(12), TIMER_OBJECT, TT_HATCH_EGG, egg);
        }
        if (egg->place == OBJ_FLOOR) {
            newsym(x, y);
        }
    } else if (carried) {
        useup(egg);
    } else {
        // The place is read before the egg is taken off its list and freed; the square is redrawn
        // only after it is gone.
        bool floor = egg->place == OBJ_FLOOR;
        obj_extract_self(egg);
        dealloc_obj(egg);
        if (floor) {
            newsym(x, y);
        }
    }
}

void attach_fig_transform_timeout(object *figurine) {
    stop_timer(TT_FIG_TRANSFORM, figurine);
    start_timer(200 + rnd(9000), TIMER_OBJECT, TT_FIG_TRANSFORM, figurine);
}

// ---- fuses ----------------------------------------------------------------------------------

void attach_bomb_blow_timeout(object *bomb, int fuse, bool yours) {
    // Half of the time a cursed bomb does nothing, and this comes before billing and arming, so
    // such a dud costs nothing and stays as it was.
    if (bomb->cursed && !rn2(2)) {
        return;
    }
    int x = 0, y = 0;
    const bool in_shop = bomb->place != OBJ_INVENT && get_obj_location(bomb, &x, &y, 0) &&
                         costly_spot(x, y) && !bomb->free_of_charge;
    if (yours && (bomb->unpaid || in_shop)) {
        verbalize("ピンを抜いてしまったため，賠償しなければならない！");
        bill_dummy_object(bomb);
    }
    if (long due = stop_timer(TT_BOMB_BLOW, bomb)) {
        fuse -= static_cast<int>(due - monstermoves);
    }
    bomb->lit_by_hero = yours;
    bomb->locked = 1; // armed
    start_timer(fuse, TIMER_OBJECT, TT_BOMB_BLOW, bomb);
}

namespace {

void remove_bomb(object *bomb) {
    // A free bomb is on no list and taking it off one would fail, so only a placed bomb is
    // unlinked before it is freed.
    if (bomb->place != OBJ_FREE) {
        obj_extract_self(bomb);
    }
    obfree(bomb, nullptr);
}

} // namespace

void bomb_blow(void *arg, long timeout) {
    auto *bomb = static_cast<object *>(arg);
    const bool silent = timeout != monstermoves;
    int x = 0, y = 0;
    // Without a location the bomb is removed with no blast. The square is read now because the
    // bursts below may kill the carrier, and grenade_explode still needs it.
    if (!get_obj_location(bomb, &x, &y, 3)) {
        remove_bomb(bomb);
        return;
    }
    const bool yours = bomb->lit_by_hero;
    switch (bomb->place) {
    case OBJ_INVENT:
        burst_in_pack(bomb, d(2, 5));
        break;
    case OBJ_MINVENT:
        // A monster is handed back when the burst should kill it. The hero gets the kill only for
        // a bomb he lit; otherwise it dies by the explosion, with no text when silent.
        if (monster *mon = burst_in_monster_pack(bomb, silent, d(2, 5))) {
            if (yours) {
                xkilled(mon, silent ? 0 : 1);
            } else {
                monkilled(mon, silent ? "" : "爆発で", DAMAGE_PHYSICAL);
            }
        }
        break;
    case OBJ_FLOOR:
        // When this returns true the blast has been dealt with on the spot, so the bomb is just
        // removed; otherwise it goes on to the common explosion.
        if (burst_on_floor(x, y, silent, "爆弾")) {
            remove_bomb(bomb);
            newsym(x, y);
            return;
        }
        break;
    default:
        // A bomb in any other place, such as inside a container, is only heard, and harms nothing
        // around it.
        if (!silent) {
            You_hear("くぐもった爆発音が聞こえた．");
        }
        remove_bomb(bomb);
        return;
    }
    grenade_explode(bomb, x, y, yours, silent ? 2 : 0);
}

// ---- burning lights --------------------------------------------------------------------------

bool is_candle(const object *obj) {
    return obj->kind == TALLOW_CANDLE || obj->kind == WAX_CANDLE || obj->kind == MAGIC_CANDLE;
}

namespace {

// Burns without a timer and never runs out.
bool burns_forever(const object *obj) {
    return obj->kind == MAGIC_LAMP || obj->kind == MAGIC_CANDLE || artifact_light(obj);
}

bool is_lamp_like(const object *obj) {
    return obj->kind == OIL_LAMP || obj->kind == BRASS_LANTERN || obj->kind == TORCH;
}

bool burns_as_candle(const object *obj) {
    return obj->kind == TALLOW_CANDLE || obj->kind == WAX_CANDLE ||
           obj->kind == CANDELABRUM_OF_INVOCATION;
}

// Turns until the next stage where a message is due.
long turns_to_stage(long age, const long *stages, int n) {
    // The stages must run from high to low. With lamp stages 150, 100, 50 and 25, an age of 120
    // gives 20 turns, exactly 100 gives 50 turns to the next stage, and 20 gives 20 turns to the
    // end.
    for (int i = 0; i < n; ++i) {
        if (age > stages[i]) {
            return age - stages[i];
        }
    }
    return age;
}

// Takes a burnt-out object off whatever list holds it and frees it.
void burn_away(object *obj) {
    if (obj->place == OBJ_INVENT) {
        useupall(obj);
        return;
    }
    const bool on_floor = obj->place == OBJ_FLOOR;
    // The square is copied before the object is freed, as it is needed for the redraw.
    const int x = obj->x, y = obj->y;
    obj_extract_self(obj);
    obfree(obj, nullptr);
    if (on_floor) {
        newsym(x, y);
    }
}

// Where the object is for the burn messages: only the hero's and a monster's packs and the floor.
bool burn_position(const object *obj, int *x, int *y) {
    if (obj->place != OBJ_INVENT && obj->place != OBJ_FLOOR && obj->place != OBJ_MINVENT) {
        return false;
    }
    return get_obj_location(obj, x, y, 0);
}

void lantern_message(object *obj) {
    switch (obj->place) {
    case OBJ_INVENT:
        Your("ランタンは暗くなった．");
        if (hero_hallucinating()) {
            pline("電池はまだ発明されてないんだっけ．");
        }
        break;
    case OBJ_MINVENT:
        pline("%sのランタンは暗くなった．", s_suffix(Monnam(obj->link.carrier)));
        break;
    case OBJ_FLOOR:
        pline("ランタンが暗くなったのが見えた．");
        break;
    default:
        break;
    }
}

// Whether the lightsaber is held ready: wielded, or the second blade of two.
bool saber_in_hand(const object *obj) {
    if (obj->place == OBJ_INVENT) {
        return obj == uwep || (u.two_weapon && obj == uswapwep);
    }
    if (obj->place == OBJ_MINVENT) {
        return (obj->worn_mask & WORN_WEAPON) != 0;
    }
    return false;
}

// A burn that came due while the hero was away: it burns down silently by the time that passed.
void burn_while_away(object *obj, long timeout) {
    const long how_long = monstermoves - timeout;
    // The fuel up to the missed stage was already paid when the timer began. With 100 left and 30
    // turns missed, 70 remain, and begin_burn sets 20 turns to the stage at 50. Passed stages give
    // no message.
    if (how_long < obj->age) {
        obj->age -= static_cast<int32_t>(how_long);
        begin_burn(obj, true);
        return;
    }
    obj->age = 0;
    // The timer has already fired, so end_burn is told that none is attached and puts the light
    // out directly.
    end_burn(obj, false);
    if (obj->kind == CANDELABRUM_OF_INVOCATION) {
        obj->enchantment = 0;
    } else if (is_candle(obj) || obj->kind == POT_OIL) {
        burn_away(obj);
    } else if (obj->kind == STICK_OF_DYNAMITE) {
        bomb_blow(obj, timeout);
    }
}

} // namespace

void begin_burn(object *obj, bool already_lit) {
    // An empty object is not lit; those that burn for ever are let through because their age is
    // not used as a limit.
    if (obj->age == 0 && !burns_forever(obj)) {
        return;
    }
    // These numbers return as the case labels in lamp_burns_down and candle_burns_down. A change
    // here must be made there too, and the lengths passed to turns_to_stage must match.
    static const long lamp_stages[] = {150, 100, 50, 25};
    static const long candle_stages[] = {75, 15};
    long turns = 0;
    bool timed = true;
    int radius = 3;
    switch (obj->kind) {
    case MAGIC_LAMP:
        obj->lit = 1;
        timed = false;
        break;
    case MAGIC_CANDLE:
        obj->lit = 1;
        obj->age = 300;
        timed = false;
        break;
    case RED_DOUBLE_LIGHTSABER:
        // Keeps one unit for the turn taken below, so age cannot go under 0: 2 becomes 1 here and
        // 0 after the timer starts.
        if (obj->alt_mode && obj->age > 1) {
            obj->age--; // the second blade burns too
        }
        [[fallthrough]];
    case GREEN_LIGHTSABER:
    case BLUE_LIGHTSABER:
    case RED_LIGHTSABER:
        turns = 1;
        radius = 1;
        break;
    case POT_OIL:
    case STICK_OF_DYNAMITE:
        turns = obj->age;
        radius = 1;
        break;
    case OIL_LAMP:
    case BRASS_LANTERN:
    case TORCH:
        turns = turns_to_stage(obj->age, lamp_stages, 4);
        break;
    case TALLOW_CANDLE:
    case WAX_CANDLE:
    case CANDELABRUM_OF_INVOCATION:
        turns = turns_to_stage(obj->age, candle_stages, 2);
        radius = candle_light_range(obj);
        break;
    default:
        if (artifact_light(obj)) {
            obj->lit = 1;
            timed = false;
            radius = 2;
        } else {
            impossible("begin burn: unexpected %s", xname(obj));
            turns = obj->age;
        }
        break;
    }
    if (timed) {
        if (start_timer(turns, TIMER_OBJECT, TT_BURN_OBJECT, obj)) {
            obj->lit = 1;
            // Fuel is paid in advance for the whole stretch: a candle of age 400 gets a timer of
            // 325 turns and an age of 75. Thus age shows the stage that will be reached, and
            // cleanup_burn must give back what is not burnt.
            obj->age -= static_cast<int32_t>(turns);
        }
    }
    if (obj->place == OBJ_INVENT && !already_lit) {
        update_inventory();
    }
    // A call with already_lit only starts the next stretch; its light source is still in place,
    // and a second one would be left over when the first is deleted.
    if (obj->lit && !already_lit) {
        int x = 0, y = 0;
        if (get_obj_location(obj, &x, &y, 3)) {
            new_light_source(x, y, radius, LS_OBJECT, obj);
        } else if (obj->place == OBJ_FREE) {
            // lit as it is made (an artifact that gives light, a wished light), before it is
            // laid anywhere: the light takes its square when the object has one
            new_light_source(0, 0, radius, LS_OBJECT, obj);
        } else {
            impossible("begin_burn: can't get obj position");
        }
    }
}

// Pass true when a burn timer is still queued, false when it has fired. With a timer, stop_timer
// leads to cleanup_burn, which deletes the light, returns fuel and clears lit, so none of that is
// done here.
void end_burn(object *obj, bool timer_attached) {
    if (!obj->lit) {
        impossible("end_burn: obj %s not lit", xname(obj));
        return;
    }
    if (burns_forever(obj) || !timer_attached) {
        del_light_source(LS_OBJECT, obj);
        obj->lit = 0;
        if (obj->place == OBJ_INVENT) {
            update_inventory();
        }
        return;
    }
    if (stop_timer(TT_BURN_OBJECT, obj) == 0) {
        impossible("end_burn: obj %s not timed!", xname(obj));
    }
}

void cleanup_burn(void *arg, long expire_time) {
    auto *obj = static_cast<object *>(arg);
    if (!obj->lit) {
        impossible("cleanup_burn: obj %s not lit", xname(obj));
        return;
    }
    del_light_source(LS_OBJECT, obj);
    // Due turn minus present turn is what was paid for and not burnt: oil of age 400 put out after
    // 100 turns gets 300 back.
    obj->age += static_cast<int32_t>(expire_time - monstermoves);
    obj->lit = 0;
    if (obj->place == OBJ_INVENT) {
        update_inventory();
    }
}

void burn_faster(object *obj, long adj) {
    if (!obj->lit) {
        impossible("burn_faster: obj %s not lit", xname(obj));
        return;
    }
    timer_element **link = &timer_base;
    while (*link && !((*link)->func_index == TT_BURN_OBJECT && (*link)->arg == obj)) {
        link = &(*link)->next;
    }
    if (!*link) {
        return;
    }
    timer_element *t = *link;
    *link = t->next;
    // Stops at the present turn, however large adj is: a timer due in 5 turns hastened by 20 comes
    // due now. burn_object then sees a due turn equal to the present one and tells its messages as
    // usual.
    for (long i = 0; i < adj && t->timeout > monstermoves; ++i) {
        t->timeout--;
    }
    if (t->timeout <= monstermoves) {
        // This path skips count_timer and run_timers, so it lowers the owner's count itself. The
        // due turn is saved before the timer is freed.
        obj->timer_count--;
        const long due = t->timeout;
        std::free(t);
        burn_object(obj, due);
        return;
    }
    // Back into the queue at its new turn, soonest first.
    link = &timer_base;
    while (*link && (*link)->timeout <= t->timeout) {
        link = &(*link)->next;
    }
    t->next = *link;
    *link = t;
}

void lightsaber_deactivate(object *obj, bool timer_attached) {
    char whose[OBJ_NAME_BUFSZ];
    shk_your(whose, obj);
    int x = 0, y = 0;
    // The name and place are told before end_burn, while the blade is still lit. Out of sight or
    // blind, the hero only hears the hum stop; for a blade with no readable place nothing is said.
    if (burn_position(obj, &x, &y)) {
        if (pos_in_sight(x, y) && !hero_blind()) {
            if (obj->place == OBJ_FLOOR) {
                You("%sが停止するのを見た．", xname(obj));
            } else {
                pline("%s%sは停止した．", whose, xname(obj));
            }
        } else {
            pline("%sのうなりが聞こえなくなった．", xname(obj));
        }
    }
    if (obj->kind == RED_DOUBLE_LIGHTSABER) {
        obj->alt_mode = 0;
    }
    if (obj == uwep || (u.two_weapon && obj == uswapwep)) {
        unweapon = true;
    }
    // timer_attached is passed on: lightsaber_burns gives false because its timer has just fired.
    end_burn(obj, timer_attached);
}

namespace {

// What the hero can tell of a burning object where it is, read once as its timer fires.
struct burn_sight {
    // Kept apart from the object so that burn_object can still decide on the redraw after the
    // object has been freed. redraw is set only where a flame on the floor was seen to change.
    bool canseeit;
    bool floor;
    bool hero_has;
    char whose[OBJ_NAME_BUFSZ];
    bool redraw = false;
};

// The oil is gone with the flame: the potion goes too.
void oil_burns_out(object *obj, burn_sight &v) {
    if (v.canseeit) {
        if (v.floor) {
            You("瓶の油が燃え尽きるのを見た．");
            v.redraw = true;
        } else {
            pline("%s油瓶の中身は燃え尽きた．", v.whose);
        }
    }
    // The light must be taken away before the object is freed, as the light source points to it.
    // obj is not valid after burn_away.
    end_burn(obj, false);
    burn_away(obj);
}

void lamp_flickers(object *obj, burn_sight &v) {
    if (!v.canseeit) {
        return;
    }
    if (obj->kind == BRASS_LANTERN) {
        lantern_message(obj);
        return;
    }
    const char *how = obj->age == 50 ? "激しく" : "";
    if (v.floor) {
        You("%sが%s揺らめくのが見えた．", an(xname(obj)), how);
        v.redraw = true;
    } else {
        pline("%sは%s揺らめいた．", Yname2(obj), how);
    }
}

// A torch burnt out in a shop before it was paid for is billed as it goes out.
void lamp_goes_out(object *obj, burn_sight &v) {
    // A blind hero still notices a lamp going out in his own pack, though not one elsewhere.
    if (v.canseeit || v.hero_has) {
        if (v.floor) {
            if (obj->kind == BRASS_LANTERN) {
                You("ランタンの電力が切れるのを見た．");
            } else {
                You("%sが消えるのを見た．", an(xname(obj)));
            }
            v.redraw = true;
        } else if (obj->kind == BRASS_LANTERN) {
            pline("%sランタンの電力を使い切った．", v.whose);
        } else {
            pline("%s%sは消えた．", v.whose, xname(obj));
        }
    }
    if (obj->kind == TORCH && obj->unpaid && costly_spot(u.x, u.y)) {
        verbalize("燃やしたのなら買ってもらうよ！");
        bill_dummy_object(obj);
    }
    end_burn(obj, false);
}

void lamp_burns_down(object *obj, burn_sight &v) {
    // age was lowered when the last timer started, so it now equals the stage just reached. Any
    // other value passes without a message and just goes on burning.
    switch (obj->age) {
    case 150:
    case 100:
    case 50:
        lamp_flickers(obj, v);
        break;
    case 25:
        if (v.canseeit) {
            if (obj->kind == BRASS_LANTERN) {
                lantern_message(obj);
            } else if (v.floor) {
                pline("%sが消えかけているのを見た．", an(xname(obj)));
                v.redraw = true;
            } else {
                pline("%s%sは今にも消えそうだ．", v.whose, xname(obj));
            }
        }
        break;
    case 0:
        lamp_goes_out(obj, v);
        break;
    default:
        break; // fuel was added while it burnt
    }
    // The next stretch starts here: at age 100 a timer of 50 turns is set and age becomes 50. At 0
    // lamp_goes_out has already ended the burn.
    if (obj->age) {
        begin_burn(obj, true);
    }
}

void candle_goes_out(object *obj, bool menorah, burn_sight &v) {
    if (!v.canseeit && !v.hero_has) {
        return;
    }
    if (menorah) {
        if (v.floor) {
            You("燭台の炎が消えるのを見た．");
            v.redraw = true;
        } else {
            pline("%s燭台の炎は消えた．", v.whose);
        }
        return;
    }
    if (v.floor) {
        You("%sが燃え尽きるのを見た！", xname(obj));
        v.redraw = true;
    } else {
        pline("%s%sは燃え尽きた！", v.whose, xname(obj));
    }
    pline(hero_hallucinating() ? "それは断末魔の叫びを上げた！" : "炎は消えた．");
}

// Burnt-out candles go with their flame; the Candelabrum stays, empty.
void candle_burns_down(object *obj, burn_sight &v) {
    const bool menorah = obj->kind == CANDELABRUM_OF_INVOCATION;
    const char *of = menorah ? "燭台の" : "";
    switch (obj->age) {
    case 75:
        if (v.canseeit) {
            if (v.floor) {
                You("%sろうそくが短くなるのを見た．", of);
                v.redraw = true;
            } else {
                pline("%s%sろうそくは短くなった．", v.whose, of);
            }
        }
        break;
    case 15:
        if (v.canseeit) {
            if (v.floor) {
                You("%sろうそくの炎が揺らめきつつ弱まるのを見た！", of);
                v.redraw = true;
            } else {
                pline("%s%sろうそくの炎は揺らめきつつ弱まった！", v.whose, of);
            }
        }
        break;
    case 0:
        candle_goes_out(obj, menorah, v);
        end_burn(obj, false);
        if (!menorah) {
            burn_away(obj);
            // Returns at once because burn_away has freed the candle and the age test below would
            // read it. The candelabrum goes on instead, with age 0, and is not lit again.
            return;
        }
        obj->enchantment = 0;
        break;
    default:
        break;
    }
    if (obj->age) {
        begin_burn(obj, true);
    }
}

// A cursed blade may slip out of double mode or off before the charge is looked at.
void lightsaber_burns(object *obj, const burn_sight &v) {
    if (obj->kind == RED_DOUBLE_LIGHTSABER && obj->alt_mode && obj->cursed && !rn2(25)) {
        obj->alt_mode = 0;
        pline("%s%sは剣モードに戻った！", v.whose, xname(obj));
    }
    bool switched_off = false;
    // A blade that is not in hand goes out as soon as its one-turn timer fires. The hand test is
    // skipped when the curse already switched it off.
    if ((obj->cursed && !rn2(50)) || !saber_in_hand(obj)) {
        lightsaber_deactivate(obj, false);
        switched_off = true;
    }
    if (obj->age == 100) {
        if (v.canseeit) {
            if (v.floor) {
                You("%sの刃が暗くなるのを見た！", xname(obj));
            } else {
                pline("%s%sが暗くなった！", v.whose, xname(obj));
            }
        } else {
            pline("%sのうなる音が変化した！", xname(obj));
        }
    } else if (obj->age == 0 && !switched_off) {
        lightsaber_deactivate(obj, false);
    }
    // Each turn is a timer of its own, so the blade is started again here while it has charge and
    // is still lit.
    if (obj->age && obj->lit) {
        begin_burn(obj, true);
    }
}

} // namespace

// The square is redrawn last, once the object's light is settled.
void burn_object(void *arg, long timeout) {
    auto *obj = static_cast<object *>(arg);
    // A late timer is handled silently and apart, since the stage messages would describe a moment
    // that has passed. Dynamite and oil reach their ends there too.
    if (timeout != monstermoves) {
        burn_while_away(obj, timeout);
        return;
    }
    int x = 0, y = 0;
    const bool placed = burn_position(obj, &x, &y);
    burn_sight v{
        .canseeit = placed && !hero_blind() && pos_in_sight(x, y),
        .floor = obj->place == OBJ_FLOOR,
        .hero_has = obj->place == OBJ_INVENT,
        .whose = {},
    };
    shk_your(v.whose, obj);
    if (obj->kind == POT_OIL) {
        oil_burns_out(obj, v);
    } else if (obj->kind == STICK_OF_DYNAMITE) {
        // The fuse's light is put out first, then the blast is given the present turn so that it
        // is not silent. bomb_blow may free the object, hence the return.
        end_burn(obj, false);
        bomb_blow(obj, monstermoves);
        return;
    } else if (is_lamp_like(obj)) {
        lamp_burns_down(obj, v);
    } else if (burns_as_candle(obj)) {
        candle_burns_down(obj, v);
    } else if (is_lightsaber(obj)) {
        lightsaber_burns(obj, v);
    } else {
        impossible("burn_object: unexpeced obj %s", xname(obj));
    }
    // Uses only values saved before the handlers ran, because obj may have been freed by now.
    if (v.redraw && placed) {
        newsym(x, y);
    }
}

// Magic lamps and magic candles are left out: they burn with no timer, so their age does not run
// down.
bool age_is_fuel(int kind) {
    return kind == TALLOW_CANDLE || kind == WAX_CANDLE || kind == OIL_LAMP ||
           kind == BRASS_LANTERN || kind == TORCH || kind == CANDELABRUM_OF_INVOCATION ||
           kind == POT_OIL;
}
