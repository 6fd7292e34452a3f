// The level file: the current level's objects, monsters, traps, map cells, stairs, regions,
// chains and damage list written to its file and read back, record by record.
#include "persist/savelev.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include "combat/artifact.h"
#include "combat/tech.h"
#include "combat/weapon.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "core/options.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/drawing.h"
#include "display/jlib.h"
#include "display/light.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "dungeon/region.h"
#include "hero/ball.h"
#include "hero/invent.h"
#include "hero/kelm.h"
#include "hero/steed.h"
#include "hero/teleport.h"
#include "machine/host.h"
#include "magic/spell.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "monsters/worm.h"
#include "persist/end.h"
#include "persist/files.h"
#include "persist/hold.h"
#include "persist/restore.h"
#include "persist/rumors.h"
#include "persist/save.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/vault.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"

int32_t omoves = 0;
fruit_entry *oldfruit = nullptr;
char getlev_error[256] = "";
bool getlev_followed = false;
int getlev_stored_ledger = 0;
uint32_t getlev_stored_game = 0;
bool getlev_foreign = false;
uint32_t game_stamp = 0;

namespace {

// The turn the level in memory was left, while a save or a restore copies it from its file to
// another: its record keeps that turn, so that when the hero comes back its monsters catch up
// and its growths come for all the time it was away, as if no save had been made. Unset while
// the level is in play: its record then carries the turn it is written.
std::optional<int32_t> copied_level_left;

} // namespace
int n_ids_mapped = 0;

namespace {

// ---- little-endian fields ---------------------------------------------------------------------

void write_int32(int fd, int32_t v) {
    uint8_t b[4];
    put32(b, uint32_t(v));
    bwrite(fd, b, 4);
}

// The reader stops at the first short read: the record writer ends the program on a second read
// past the end, and a broken file must be refused rather than end it.
struct level_reader {
    int fd;
    bool ok = true;
    char why[128] = "";

    bool bytes(void *buf, unsigned n) {
        if (!ok) {
            return false;
        }
        // After the end was met no further read may be tried (it would end the program).
        if ((inbufp == INBUF_EOF_SEEN && unsigned(inrunlength > 0 ? inrunlength : 0) < n) ||
            mread(fd, buf, n) < 0) {
            fail("the file ends inside the level");
        }
        return ok;
    }
    bool int32(int32_t &v) {
        uint8_t b[4] = {};
        if (!bytes(b, 4)) {
            return false;
        }
        v = int32_t(get32(b));
        return true;
    }
    void fail(const char *reason) {
        if (ok) {
            ok = false;
            std::snprintf(why, sizeof why, "%s", reason);
        }
    }
};

// The level's regions, read through the same guarded reader as the rest of the level.
struct region_bytes : region_source {
    level_reader &rd;
    explicit region_bytes(level_reader &r) : rd(r) {}
    bool bytes(void *buf, unsigned n) override {
        return rd.bytes(buf, n);
    }
    void fail(const char *why) override {
        rd.fail(why);
    }
};

void read_level_regions(level_reader &rd, std::vector<region *> &read, int32_t &saved_moves) {
    if (!rd.ok) {
        return;
    }
    region_bytes in{rd};
    (void)read_regions(in, read, saved_moves);
}

void free_read_regions(std::vector<region *> &read) {
    for (region *reg : read) {
        free_region(reg);
    }
    read.clear();
}

// Limits of what a level can hold; a count beyond them is a broken file.
constexpr int32_t MAX_EXTRA = 8192;
constexpr int32_t MAX_MONSTER_EXTRA = SHOP_EXTENSION_LEN + 256;
constexpr int32_t MAX_TRAPS = COLNO * ROWNO;
constexpr int WORM_SLOTS = 32;

// ---- the identity map -------------------------------------------------------------------------

constexpr int IDMAP_SIZE = 64;
struct id_pair {
    uint32_t old_id, new_id;
};
struct idmap_block {
    idmap_block *prev;
    id_pair pairs[IDMAP_SIZE];
};
idmap_block *id_map = nullptr;

} // namespace

// ---- objects ----------------------------------------------------------------------------------

// The 68-byte object record, both directions. The links come back as flags: the chain reader
// makes them.
template <class IO> void object_fields(IO &io, object &o, object_links &l) {
    io.link(0, o.next, l.next);
    io.link(8, o.contents, l.contents);
    io.field(12, o.id);
    io.field(16, o.x);
    io.field(17, o.y);
    io.field(18, o.kind);
    io.field(20, o.prior_kind);
    io.field(24, o.total_weight);
    io.field(28, o.quantity);
    io.field(32, o.enchantment);
    io.field(33, o.class_code);
    io.field(34, o.letter);
    io.field(35, o.artifact);
    io.field(36, o.alt_mode);
    io.field(37, o.place);
    io.field(38, o.timer_count);
    RECORD_BITS(io, 39, 0, 1, o.cursed);
    RECORD_BITS(io, 39, 1, 1, o.blessed);
    RECORD_BITS(io, 39, 2, 1, o.unpaid);
    RECORD_BITS(io, 39, 3, 1, o.free_of_charge);
    RECORD_BITS(io, 39, 4, 1, o.detail_known);
    RECORD_BITS(io, 39, 5, 1, o.look_known);
    RECORD_BITS(io, 39, 6, 1, o.bless_known);
    RECORD_BITS(io, 39, 7, 1, o.proof_known);
    RECORD_BITS(io, 40, 0, 2, o.erosion);
    RECORD_BITS(io, 40, 2, 2, o.erosion2);
    RECORD_BITS(io, 40, 4, 1, o.proofed);
    RECORD_BITS(io, 40, 5, 1, o.locked);
    RECORD_BITS(io, 40, 6, 1, o.lock_broken);
    RECORD_BITS(io, 40, 7, 1, o.trapped);
    RECORD_BITS(io, 41, 0, 3, o.recharge_count);
    RECORD_BITS(io, 41, 3, 1, o.lit);
    RECORD_BITS(io, 41, 4, 1, o.invisible);
    RECORD_BITS(io, 41, 5, 1, o.greased);
    RECORD_BITS(io, 41, 6, 2, o.attachment);
    RECORD_BITS(io, 42, 0, 1, o.in_use);
    RECORD_BITS(io, 42, 1, 1, o.bypass);
    RECORD_BITS(io, 42, 2, 1, o.lit_by_hero);
    RECORD_BITS(io, 42, 3, 1, o.thrown_by_hero);
    io.field(44, o.species);
    io.field(48, o.eaten);
    io.field(52, o.age);
    io.field(56, o.name_length);
    io.field(58, o.extra_length);
    io.field(60, o.worn_mask);
}

template void object_fields(record_writer &, object &, object_links &);
template void object_fields(record_reader &, object &, object_links &);

namespace {

void obj_to_file(const object *o, uint8_t out[OBJ_FILE_SIZE]) {
    std::memset(out, 0, OBJ_FILE_SIZE);
    record_writer w{out};
    object_links links;
    object_fields(w, const_cast<object &>(*o), links); // the writer only reads the record
}

void obj_from_file(object *o, const uint8_t in[OBJ_FILE_SIZE], bool *had_next, bool *had_contents) {
    record_reader r{in};
    object_links links;
    object_fields(r, *o, links);
    *had_next = links.next;
    *had_contents = links.contents;
}

void free_obj_chain(object *chain) {
    while (chain) {
        object *next = chain->next;
        free_obj_chain(chain->contents);
        std::free(chain);
        chain = next;
    }
}

// The lights whose age is fuel, the lightsabers' charge included.
bool burns_fuel(const object *obj) {
    return age_is_fuel(obj->kind) || is_lightsaber(obj);
}

// Releases an object that has just been written with its level.
void release_saved_object(object *o) {
    slots_forget(o);
    o->place = OBJ_FREE;
    o->lit = 0;
    o->timer_count = 0;
    o->next = nullptr;
    o->contents = nullptr;
    dealloc_obj(o);
}

// ---- monsters ---------------------------------------------------------------------------------

// The species table's base as the files give it, and a form's place from it. Only the distance
// counts on reading, so a fixed base keeps files of the same game byte for byte the same from
// one run of the program to the next, wherever the table lies in memory.
constexpr uint32_t SPECIES_FILE_BASE = 0;

uint32_t form_on_file(const species *form) {
    return form ? SPECIES_FILE_BASE + uint32_t(form - mons) * uint32_t(sizeof(species)) : 0;
}

} // namespace

// The 116-byte monster record, both directions. The form goes as its place in the species
// table (`l.form`, filled by the writer's caller and read for the reader's), the links as flags.
template <class IO> void monster_fields(IO &io, monster &m, monster_links &l) {
    io.link(0, m.next, l.next);
    io.field(4, l.form);
    io.field(8, m.id);
    io.field(12, m.species_number);
    io.field(14, m.movement);
    io.field(16, m.experience_level);
    io.field(17, m.kill_align);
    io.field(18, m.x);
    io.field(19, m.y);
    io.field(20, m.believed_x);
    io.field(21, m.believed_y);
    for (int i = 0; i < 4; i++) {
        io.array(22 + 2 * i, m.track[i]);
    }
    io.field(32, m.hp);
    io.field(36, m.hp_max);
    io.field(40, m.energy);
    io.field(44, m.energy_max);
    io.field(48, m.appearance);
    io.field(52, m.appearance_kind);
    io.field(53, m.tameness);
    io.field(56, m.intrinsics);
    io.field(60, m.special_timer);
    io.field(64, m.birth_species);
    RECORD_BITS(io, 68, 0, 1, m.female);
    RECORD_BITS(io, 68, 1, 1, m.invisible);
    RECORD_BITS(io, 68, 2, 1, m.invisible_blocked);
    RECORD_BITS(io, 68, 3, 1, m.perm_invisible);
    RECORD_BITS(io, 68, 4, 3, m.shapechanger);
    RECORD_BITS(io, 68, 7, 1, m.hidden);
    RECORD_BITS(io, 69, 0, 1, m.cancelled);
    RECORD_BITS(io, 69, 1, 1, m.buried);
    RECORD_BITS(io, 69, 2, 2, m.speed);
    RECORD_BITS(io, 69, 4, 2, m.perm_speed);
    RECORD_BITS(io, 69, 6, 1, m.revived);
    RECORD_BITS(io, 69, 7, 1, m.avenge);
    RECORD_BITS(io, 70, 0, 1, m.fleeing);
    RECORD_BITS(io, 70, 1, 7, m.flee_timer);
    RECORD_BITS(io, 71, 0, 1, m.can_see);
    RECORD_BITS(io, 71, 1, 7, m.blind_timer);
    RECORD_BITS(io, 72, 0, 1, m.can_move);
    RECORD_BITS(io, 72, 1, 7, m.frozen_timer);
    RECORD_BITS(io, 73, 0, 1, m.asleep);
    RECORD_BITS(io, 73, 1, 1, m.stunned);
    RECORD_BITS(io, 73, 2, 1, m.confused);
    RECORD_BITS(io, 73, 3, 1, m.peaceful);
    RECORD_BITS(io, 73, 4, 1, m.trapped);
    RECORD_BITS(io, 73, 5, 1, m.leashed);
    RECORD_BITS(io, 73, 6, 1, m.summoned);
    RECORD_BITS(io, 73, 7, 1, m.hero_kill_credit);
    RECORD_BITS(io, 74, 0, 1, m.traitor);
    RECORD_BITS(io, 74, 1, 1, m.is_shopkeeper);
    RECORD_BITS(io, 74, 2, 1, m.is_minion);
    RECORD_BITS(io, 74, 3, 1, m.is_guard);
    RECORD_BITS(io, 74, 4, 1, m.is_gypsy);
    RECORD_BITS(io, 74, 5, 1, m.is_priest);
    RECORD_BITS(io, 74, 6, 1, m.is_arch_enemy);
    RECORD_BITS(io, 74, 7, 5, m.worm_number);
    io.field(76, m.strategy);
    io.field(80, m.traps_seen);
    io.field(84, m.last_move);
    io.field(88, m.gold);
    io.link(92, m.inventory, l.inventory);
    io.link(96, m.wielded, l.wielded);
    io.field(100, m.worn_mask);
    io.field(104, m.weapon_check);
    io.field(105, m.name_length);
    io.field(106, m.extension_length);
    io.field(108, m.eating_timer);
}

template void monster_fields(record_writer &, monster &, monster_links &);
template void monster_fields(record_reader &, monster &, monster_links &);

namespace {

void mon_to_file(const monster *m, uint8_t out[MON_FILE_SIZE]) {
    std::memset(out, 0, MON_FILE_SIZE);
    record_writer w{out};
    monster_links links;
    links.form = form_on_file(m->form);
    monster_fields(w, const_cast<monster &>(*m), links); // the writer only reads the record
}

void mon_from_file(monster *m, const uint8_t in[MON_FILE_SIZE], uint32_t *form, bool *had_next,
                   bool *had_inventory, bool *had_wielded) {
    record_reader r{in};
    monster_links links;
    monster_fields(r, *m, links);
    *form = links.form;
    *had_next = links.next;
    *had_inventory = links.inventory;
    *had_wielded = links.wielded;
}

} // namespace

bool parked_guard(const monster *m) {
    return m->is_guard && m->x == 0 && m->y == 0;
}

bool floor_object_on_map(const object *o) {
    return isok(o->x, o->y);
}

const char *monster_square_fault(const monster *m, square_set &taken) {
    if (parked_guard(m)) {
        return nullptr;
    }
    if (!isok(m->x, m->y)) {
        return "a monster off the map";
    }
    // a second monster on a square would be lost from the grid
    if (!m->buried && !taken.take(m->x, m->y)) {
        return "two monsters on one square";
    }
    return nullptr;
}

namespace {} // namespace

bool monster_hit_points_ok(const monster *m) {
    // (at most none: the time the level was away heals it up to that, and it is placed dead)
    return m->hp > 0 && m->hp_max > 0;
}

bool believed_square_ok(const monster *m) {
    // a guard waiting off the map for its corridor to close believes nothing of the hero
    if (parked_guard(m)) {
        return true;
    }
    // a monster off the map (column 0) is on its way to another level, and where it thinks the
    // hero is holds the level it goes to: a dungeon and a level in it, deeper than the map is
    // tall
    if (m->x == 0) {
        return m->believed_x >= 0 && m->believed_x < MAXDUNGEON && m->believed_y >= 1 &&
               m->believed_y <= MAXLEVEL;
    }
    // (0, 0) among them: one that has not guessed yet
    return on_grid(m->believed_x, m->believed_y);
}

namespace {

// A length some monster's extension is made with: a species' own, with a pet's or a minion's
// record added at its making; a pet's alone (tamed, or a pet minion); a split minion's copy of
// the first of its record, or none for any other split copy. The species a monster is now
// need not be the one its extension was made for: a shopkeeper or a guard polymorphed keeps
// its record.
bool extension_length_made(int ext) {
    // gathered from the species table once: every monster written and read asks
    static const std::bitset<MAX_MONSTER_EXTRA + 1> made = [] {
        std::bitset<MAX_MONSTER_EXTRA + 1> lengths;
        auto add = [&lengths](int n) {
            if (n >= 0 && n <= MAX_MONSTER_EXTRA) {
                lengths.set(size_t(n));
            }
        };
        add(0);
        add(PET_EXTENSION_LEN);
        add(PRIEST_EXTENSION_LEN);
        for (int i = 0; i < NUM_SPECIES; i++) {
            const int own = mons[i].extension_length;
            add(own);
            add(own + PET_EXTENSION_LEN);
            add(own + MINION_EXTENSION_LEN);
        }
        return lengths;
    }();
    return ext >= 0 && ext <= MAX_MONSTER_EXTRA && made[size_t(ext)];
}

// Each field that names a square, a species, an object kind or a length the record's kinds
// allow; a record that fails any of them is a damaged file.
bool monster_fields_ok(const monster *m) {
    if (m->id == 0 || !on_grid(m->x, m->y) || !believed_square_ok(m)) {
        return false;
    }
    for (const auto &step : m->track) {
        if (!on_grid(step[0], step[1])) {
            return false;
        }
    }
    if (m->species_number < 0 || m->species_number >= NUM_SPECIES || m->birth_species < 0 ||
        m->birth_species >= NUM_SPECIES) {
        return false;
    }
    if (!monster_hit_points_ok(m) || m->experience_level > 63 || m->name_length > 64 ||
        m->appearance_kind > APPEARANCE_MONSTER || m->speed > 2 || m->perm_speed > 2) {
        return false;
    }
    if ((m->appearance_kind == APPEARANCE_FURNITURE && m->appearance >= unsigned(MAXPCHARS)) ||
        (m->appearance_kind == APPEARANCE_OBJECT && m->appearance >= unsigned(NUM_OBJECTS)) ||
        (m->appearance_kind == APPEARANCE_MONSTER && m->appearance >= unsigned(NUM_SPECIES))) {
        return false;
    }
    const int ext = m->extension_length;
    if (!extension_length_made(ext)) {
        return false;
    }
    // what the role bits and tameness will read must be there
    if ((m->is_shopkeeper && ext < SHOP_EXTENSION_LEN) ||
        (m->is_guard && ext < GUARD_EXTENSION_LEN) ||
        (m->is_priest && ext < PRIEST_EXTENSION_LEN) ||
        (m->is_gypsy && ext < GYPSY_EXTENSION_LEN) ||
        (m->tameness && !m->is_minion && ext < PET_EXTENSION_LEN)) {
        return false;
    }
    // a pet's record is read by the pet's every move: its goals and counters must be sound
    if (m->tameness && !m->is_minion &&
        !pet_extension_ok(reinterpret_cast<const uint8_t *>(m + 1))) {
        return false;
    }
    // a priest's or Angel's record names its shrine and altar, which every temple move reads
    if (carries_priest_record(m) &&
        !priest_extension_ok(reinterpret_cast<const uint8_t *>(m + 1))) {
        return false;
    }
    return true;
}

} // namespace

const char *monster_record_fault(const monster *m) {
    const int len = m->extension_length + m->name_length;
    if (m->extension_length < 0 || len > MAX_MONSTER_EXTRA || !monster_fields_ok(m) ||
        (m->name_length && mon_extension(const_cast<monster *>(m))[len - 1] != '\0')) {
        return "a monster record out of range";
    }
    const uint8_t *ext = mon_extension(const_cast<monster *>(m));
    // a guard's record holds its corridor, whose squares every move of the guard changes
    if (m->is_guard && !guard_extension_ok(ext)) {
        return "a vault guard's corridor out of range";
    }
    // a keeper's bill and posts index the level and its own record
    if (m->is_shopkeeper && !shop_extension_ok(ext)) {
        return "a shopkeeper's record out of range";
    }
    // her pack is drawn from by its count
    if (m->is_gypsy && !gypsy_extension_ok(ext)) {
        return "a fortune-teller's record out of range";
    }
    return nullptr;
}

namespace {

void free_mon_chain(monster *chain) {
    while (chain) {
        monster *next = chain->next;
        free_monster_record(chain);
        chain = next;
    }
}

// ---- traps ------------------------------------------------------------------------------------

} // namespace

// The 16-byte trap record, both directions: the link is written as zero, and a rolling
// boulder's far end is there only for a rolling boulder trap.
template <class IO> void trap_fields(IO &io, trap &t) {
    io.pointer(0, t.next);
    io.field(4, t.tx);
    io.field(5, t.ty);
    io.field(6, t.dst.dnum);
    io.field(7, t.dst.dlevel);
    io.field(8, t.launch_x);
    io.field(9, t.launch_y);
    RECORD_BITS(io, 10, 0, 5, t.kind);
    RECORD_BITS(io, 10, 5, 1, t.seen);
    RECORD_BITS(io, 10, 6, 1, t.once);
    RECORD_BITS(io, 10, 7, 1, t.made_by_hero);
    if (t.kind == ROLLING_BOULDER_TRAP) {
        io.field(12, t.launch2_x);
        io.field(13, t.launch2_y);
    } else {
        t.launch2_x = t.launch2_y = -1; // the reader's; a writer's record has them so already
    }
}

template void trap_fields(record_writer &, trap &);
template void trap_fields(record_reader &, trap &);

namespace {

// The writer of a record of eight bytes or fewer into one little-endian word: a map cell goes
// through its field list once, and the word is both what its run is compared by and what is
// written.
struct word_writer {
    uint64_t word = 0;
    template <class T> void field(int off, T &v) {
        word |= uint64_t(std::make_unsigned_t<T>(v)) << (8 * off);
    }
    template <class Get, class Set> void bits(int off, int shift, int width, Get get, Set) {
        word |= uint64_t(uint32_t(get()) & ((1u << width) - 1)) << (8 * off + shift);
    }
};

} // namespace

// A map cell: the memory word, the terrain, the directions it was seen from, then two bytes of
// small fields packed from their lowest bit.
template <class IO> void cell_fields(IO &io, map_cell &c) {
    io.field(0, c.memory);
    io.field(4, c.terrain);
    io.field(5, c.seen_from);
    RECORD_BITS(io, 6, 0, 5, c.info);
    RECORD_BITS(io, 6, 5, 1, c.horizontal);
    RECORD_BITS(io, 6, 6, 1, c.lit);
    RECORD_BITS(io, 6, 7, 1, c.was_lit);
    RECORD_BITS(io, 7, 0, 6, c.room_number);
    RECORD_BITS(io, 7, 6, 1, c.room_edge);
    RECORD_BITS(io, 7, 7, 1, c.door_warned);
}

template void cell_fields(record_writer &, map_cell &);
template void cell_fields(record_reader &, map_cell &);

namespace {

uint64_t cell_word_by_fields(map_cell c) {
    word_writer w;
    cell_fields(w, c);
    return w.word;
}

// Whether the compiler lays a cell out in memory as the field list lays it out on file, each field
// at its byte and bit: tried field by field with every bit of it set, once as the program starts.
// Then the cell's eight bytes are its word as they lie, which is what writing some 1,700 cells a
// level can afford.
bool cell_lies_as_on_file() {
    void (*const each[])(map_cell &) = {
        [](map_cell &c) { c.memory = 0xFFFFFFFF; }, [](map_cell &c) { c.terrain = -1; },
        [](map_cell &c) { c.seen_from = 0xFF; },    [](map_cell &c) { c.info = 0x1F; },
        [](map_cell &c) { c.horizontal = 1; },      [](map_cell &c) { c.lit = 1; },
        [](map_cell &c) { c.was_lit = 1; },         [](map_cell &c) { c.room_number = 0x3F; },
        [](map_cell &c) { c.room_edge = 1; },       [](map_cell &c) { c.door_warned = 1; },
    };
    uint64_t all = 0;
    for (auto set : each) {
        map_cell c{};
        set(c);
        const uint64_t word = cell_word_by_fields(c);
        if (std::bit_cast<uint64_t>(c) != word || (all & word)) {
            return false;
        }
        all |= word;
    }
    return all == ~uint64_t(0);
}

const bool cell_memory_is_file_layout = cell_lies_as_on_file();

} // namespace

uint64_t cell_word(const map_cell &c) {
    return cell_memory_is_file_layout ? std::bit_cast<uint64_t>(c) : cell_word_by_fields(c);
}

namespace {

void trap_to_file(const trap *t, uint8_t out[TRAP_FILE_SIZE]) {
    std::memset(out, 0, TRAP_FILE_SIZE);
    record_writer w{out};
    trap copy = *t; // the writer may not change the level's trap
    trap_fields(w, copy);
}

void trap_from_file(trap *t, const uint8_t in[TRAP_FILE_SIZE]) {
    record_reader r{in};
    trap_fields(r, *t);
}

bool launch_ok(int8_t x, int8_t y) {
    return x >= -1 && x < COLNO && y >= -1 && y < ROWNO;
}

} // namespace

// A trap at x 0 would end the list on file: the reader stops at the first such record.
bool trap_record_ok(const trap &t) {
    return t.tx >= 1 && t.tx < COLNO && t.ty >= 0 && t.ty < ROWNO && t.kind != 0 &&
           t.kind < TRAPNUM && launch_ok(t.launch_x, t.launch_y) &&
           (t.kind != ROLLING_BOULDER_TRAP || launch_ok(t.launch2_x, t.launch2_y));
}

// ---- map cells --------------------------------------------------------------------------------

namespace {

constexpr int MAX_RUN = 254;

void save_map(int fd, bool held) {
    uint64_t first = 0;
    uint8_t count = 0;
    auto flush = [&]() {
        if (count) {
            uint8_t bytes[1 + CELL_FILE_SIZE];
            bytes[0] = count;
            put32(bytes + 1, uint32_t(first));
            put32(bytes + 5, uint32_t(first >> 32));
            bwrite(fd, bytes, sizeof bytes);
        }
    };
    for (int y = 0; y < ROWNO; y++) {
        for (int x = 0; x < COLNO; x++) {
            uint64_t word = cell_word(level.cells[x][y]);
            if (count && count < MAX_RUN && ((first ^ word) & CELL_RUN_BITS) == 0) {
                count++;
                continue;
            }
            // the cells of a run share the terrain of its first (a cell of another stands apart),
            // which is the one the writer's hold asks
            if (held && !terrain_known(level.cells[x][y])) {
                hold_cell_to_reader(x, y);
                word = cell_word(level.cells[x][y]);
            }
            flush();
            first = word;
            count = 1;
        }
    }
    flush();
}

bool rest_map(level_reader &rd, map_cell (*cells)[ROWNO]) {
    int x = 0, y = 0;
    while (y < ROWNO) {
        uint8_t count = 0;
        uint8_t bytes[CELL_FILE_SIZE];
        if (!rd.bytes(&count, 1) || !rd.bytes(bytes, sizeof bytes)) {
            return false;
        }
        map_cell c{};
        record_reader cell_reader{bytes};
        cell_fields(cell_reader, c);
        if (count == 0 || count > MAX_RUN) {
            rd.fail("a map run of a bad length");
            return false;
        }
        if (!terrain_known(c)) {
            rd.fail("a map cell of an unknown terrain");
            return false;
        }
        for (int i = 0; i < count; i++) {
            if (y >= ROWNO) {
                rd.fail("the map runs past its last cell");
                return false;
            }
            cells[x][y] = c;
            if (++x == COLNO) {
                x = 0;
                y++;
            }
        }
    }
    return true;
}

// ---- stairs, areas, flags, doors --------------------------------------------------------------

void stairway_to_file(const stairway &s, uint8_t *out) {
    out[0] = uint8_t(s.x);
    out[1] = uint8_t(s.y);
    out[2] = uint8_t(s.destination.dnum);
    out[3] = uint8_t(s.destination.dlevel);
    out[4] = uint8_t(s.up);
}

bool stairway_from_file(stairway &s, const uint8_t *in) {
    s.x = int8_t(in[0]);
    s.y = int8_t(in[1]);
    s.destination.dnum = int8_t(in[2]);
    s.destination.dlevel = int8_t(in[3]);
    s.up = int8_t(in[4]);
    return on_grid(s.x, s.y);
}

} // namespace

bool area_ok(const arrival_area &a) {
    return on_grid(a.low_x, a.low_y) && on_grid(a.high_x, a.high_y) &&
           on_grid(a.inner_low_x, a.inner_low_y) && on_grid(a.inner_high_x, a.inner_high_y);
}

namespace {

// ---- chains -----------------------------------------------------------------------------------

struct chain_state {
    level_reader &rd;
    bool ghostly;
    int32_t records = 0;
};

object *rest_objchn(chain_state &st, bool frozen, int depth);

} // namespace

bool holds_contents(int kind) {
    return (kind >= LARGE_BOX && kind <= BAG_OF_TRICKS) || kind == MEDICAL_KIT || kind == STATUE;
}

bool object_kind_known(const object *o) {
    return o->kind >= 0 && o->kind < NUM_OBJECTS && o->class_code >= 0 &&
           o->class_code < MAXOCLASSES;
}

object_fault object_record_fault(const object *o) {
    if (o->extra_length < 0 || o->extra_length + o->name_length > MAX_EXTRA) {
        return object_fault::length;
    }
    if (!object_kind_known(o)) {
        return object_fault::kind;
    }
    if (o->place < 0 || o->place >= NOBJ_STATES) {
        return object_fault::place;
    }
    if (o->id == 0) {
        return object_fault::id;
    }
    if (o->name_length &&
        obj_extra(const_cast<object *>(o))[o->extra_length + o->name_length - 1] != '\0') {
        return object_fault::name;
    }
    if (o->artifact < 0 || o->artifact > NROFARTIFACTS) {
        return object_fault::artifact;
    }
    // no light holds more fuel than a full charge, nor less than none
    if (burns_fuel(o) && (o->age < 0 || o->age > MAX_FUEL)) {
        return object_fault::fuel;
    }
    // worn bits name slots only, and only what someone carries is worn (the ball and chain
    // of punishment lie on the floor in theirs); an object on its way to another level holds
    // in its square the dungeon and level it goes to, and in its worn bits how it arrives
    const uint32_t worn = uint32_t(o->worn_mask);
    if (o->place == OBJ_MIGRATING) {
        if (o->x < 0 || o->x >= MAXDUNGEON || o->y < 1 || o->y > MAXLEVEL) {
            return object_fault::position;
        }
        if (worn > uint32_t(ARRIVE_NEAR_HERO)) {
            return object_fault::worn;
        }
        return object_fault::none;
    }
    if (o->x < 0 || o->x >= COLNO || o->y < 0 || o->y >= ROWNO) {
        return object_fault::position;
    }
    // dragon scales merged into the skin of a hero in their dragon's form keep the body armour's
    // bit with the skin's
    const bool skin = worn == (WORN_BODY_ARMOR | WORN_AS_SKIN) && o->place == OBJ_INVENT;
    if (((worn & ~(WORN_ANY | WORN_BALL | WORN_CHAIN)) && !skin) ||
        (o->place != OBJ_INVENT && o->place != OBJ_MINVENT && (worn & WORN_ANY))) {
        return object_fault::worn;
    }
    return object_fault::none;
}

namespace {

// Reads one object record (and its contents); null with rd failed on a broken file.
object *rest_one_obj(chain_state &st, int32_t len, bool frozen, int depth, bool *had_next) {
    level_reader &rd = st.rd;
    if (len < 0 || len > MAX_EXTRA || ++st.records > MAX_CHAIN_RECORDS) {
        rd.fail("an object record of a bad length");
        return nullptr;
    }
    uint8_t rec[OBJ_FILE_SIZE];
    if (!rd.bytes(rec, sizeof rec)) {
        return nullptr;
    }
    object *o = static_cast<object *>(std::calloc(1, sizeof(object) + size_t(len)));
    if (!o) {
        panic("Memory allocation failure; cannot get %u bytes", unsigned(sizeof(object) + len));
    }
    bool had_contents = false;
    obj_from_file(o, rec, had_next, &had_contents);
    if (len && !rd.bytes(obj_extra(o), unsigned(len))) {
        std::free(o);
        return nullptr;
    }
    if (o->extra_length + o->name_length != len || object_record_fault(o) != object_fault::none) {
        std::free(o);
        rd.fail("an object record out of range");
        return nullptr;
    }
    o->bypass = 0;
    if (st.ghostly) {
        uint32_t nid = next_ident();
        add_id_mapping(o->id, nid);
        o->id = nid;
        if (o->kind == SLIME_MOLD) {
            // the fruit of the game that left the bones, named anew in this one
            const fruit_entry *f = oldfruit;
            while (f && f->fid != o->enchantment) {
                f = f->nextf;
            }
            if (f) {
                char name[sizeof f->fname];
                std::snprintf(name, sizeof name, "%s", f->fname);
                o->enchantment = int8_t(fruitadd(name));
            } else {
                impossible("no old fruit?");
            }
        }
        if (!frozen && !age_is_fuel(o->kind)) {
            // both turns come from files another game wrote: the sum is taken wide and kept to
            // an age an object can have
            const int64_t age = int64_t(o->age) + int64_t(monstermoves) - int64_t(omoves);
            o->age = int32_t(std::clamp<int64_t>(age, INT32_MIN, INT32_MAX));
        }
    }
    if (had_contents) {
        if (!holds_contents(o->kind)) {
            std::free(o);
            rd.fail("contents in an object that holds none");
            return nullptr;
        }
        if (depth >= MAX_CHAIN_DEPTH) {
            std::free(o);
            rd.fail("containers nested too deep");
            return nullptr;
        }
        object *inside = rest_objchn(st, o->kind == ICE_BOX, depth + 1);
        if (!rd.ok) {
            std::free(o);
            return nullptr;
        }
        o->contents = inside;
        for (object *c = inside; c; c = c->next) {
            c->place = OBJ_CONTAINED;
            c->link.container = o;
        }
    }
    return o;
}

object *rest_objchn(chain_state &st, bool frozen, int depth) {
    level_reader &rd = st.rd;
    object *first = nullptr, **tail = &first;
    bool last_had_next = false;
    for (;;) {
        int32_t len = 0;
        if (!rd.int32(len)) {
            break;
        }
        if (len == -1) {
            break;
        }
        object *o = rest_one_obj(st, len, frozen, depth, &last_had_next);
        if (!o) {
            break;
        }
        *tail = o;
        tail = &o->next;
    }
    if (!rd.ok) {
        free_obj_chain(first);
        return nullptr;
    }
    if (first && last_had_next) {
        impossible("Restobjchn: error reading objchn.");
    }
    return first;
}

monster *rest_monchn(chain_state &st) {
    level_reader &rd = st.rd;
    uint8_t base_bytes[4];
    if (!rd.bytes(base_bytes, 4)) {
        return nullptr;
    }
    uint32_t base = get32(base_bytes);
    monster *first = nullptr, **tail = &first;
    bool last_had_next = false;
    for (;;) {
        int32_t len = 0;
        if (!rd.int32(len) || len == -1) {
            break;
        }
        if (len < 0 || len > MAX_MONSTER_EXTRA || ++st.records > MAX_CHAIN_RECORDS) {
            rd.fail("a monster record of a bad length");
            break;
        }
        uint8_t rec[MON_FILE_SIZE];
        if (!rd.bytes(rec, sizeof rec)) {
            break;
        }
        monster *m = static_cast<monster *>(std::calloc(1, sizeof(monster) + size_t(len)));
        if (!m) {
            panic("Memory allocation failure; cannot get %u bytes",
                  unsigned(sizeof(monster) + len));
        }
        uint32_t form = 0;
        bool had_inventory = false, had_wielded = false;
        mon_from_file(m, rec, &form, &last_had_next, &had_inventory, &had_wielded);
        *tail = m; // linked at once, so a failure below frees it with the rest
        tail = &m->next;
        if (len && !rd.bytes(mon_extension(m), unsigned(len))) {
            break;
        }
        // Only the distance from the table's base matters, so a table that moved still names
        // the same row.
        uint32_t offset = form - base;
        size_t row = offset / sizeof(species);
        if (m->extension_length < 0 || m->extension_length + m->name_length != len ||
            row >= size_t(NUM_SPECIES)) {
            rd.fail("a monster record out of range");
            break;
        }
        if (const char *why = monster_record_fault(m)) {
            rd.fail(why);
            break;
        }
        m->form = &mons[row];
        if (st.ghostly && !propagate(m->species_number, true, true)) {
            m->hp_max = -100; // the bones reader purges it
        }
        if (st.ghostly) {
            uint32_t nid = next_ident();
            add_id_mapping(m->id, nid);
            m->id = nid;
        }
        if (had_inventory) {
            m->inventory = rest_objchn(st, false, 1);
            if (!rd.ok) {
                break;
            }
            for (object *o = m->inventory; o; o = o->next) {
                o->place = OBJ_MINVENT;
                o->link.carrier = m;
            }
        }
        if (had_wielded) {
            for (object *o = m->inventory; o; o = o->next) {
                if (o->worn_mask & WORN_WEAPON) {
                    m->wielded = o;
                    break;
                }
            }
        }
        if (m->is_shopkeeper) {
            restshk(m, st.ghostly);
        } else if (m->is_priest) {
            restpriest(m, st.ghostly);
        } else if (m->is_gypsy && st.ghostly) {
            gypsy_init(m);
        }
    }
    if (!rd.ok) {
        free_mon_chain(first);
        return nullptr;
    }
    if (first && last_had_next) {
        impossible("Restmonchn: error reading monchn.");
    }
    return first;
}

bool obj_id_in(const object *chain, uint32_t id) {
    for (; chain; chain = chain->next) {
        if (chain->id == id || obj_id_in(chain->contents, id)) {
            return true;
        }
    }
    return false;
}

// Whether every timer the file queued names an object or monster the file holds: relinking
// one that names nothing would end the program.
bool timer_owners_present(const object *const chains[3], const monster *mons_read, bool ghostly) {
    for (const timer_element *t = timer_base; t; t = t->next) {
        if (!(t->flags & TM_NEEDS_FIXUP)) {
            continue;
        }
        uint32_t id = uint32_t(reinterpret_cast<uintptr_t>(t->arg));
        if (ghostly && !lookup_id_mapping(id, &id)) {
            return false;
        }
        if (!level_holds_owner(t->kind, id, chains, mons_read)) {
            return false;
        }
    }
    return true;
}

// Drops the timers and light sources a refused file has already queued: they are the ones
// still waiting for their owners.
void forget_unlinked_timers_and_lights() {
    for (timer_element **p = &timer_base; *p;) {
        timer_element *t = *p;
        if (t->flags & TM_NEEDS_FIXUP) {
            *p = t->next;
            std::free(t);
        } else {
            p = &t->next;
        }
    }
    for (light_source **p = &light_base; *p;) {
        light_source *ls = *p;
        if (ls->flags & LIGHT_OWNER_IS_ID) {
            *p = ls->next;
            delete ls;
        } else {
            p = &ls->next;
        }
    }
}

} // namespace

bool level_holds_owner(int kind, uint32_t id, const object *const chains[3],
                       const monster *monsters) {
    if (kind == TIMER_OBJECT) {
        for (int i = 0; i < 3; i++) {
            if (obj_id_in(chains[i], id)) {
                return true;
            }
        }
        for (const monster *m = monsters; m; m = m->next) {
            if (obj_id_in(m->inventory, id)) {
                return true;
            }
        }
    } else if (kind == TIMER_MONSTER) {
        for (const monster *m = monsters; m; m = m->next) {
            if (m->id == id) {
                return true;
            }
        }
    }
    return false;
}

// ---- the identity map -------------------------------------------------------------------------

void add_id_mapping(uint32_t old_id, uint32_t new_id) {
    int idx = n_ids_mapped % IDMAP_SIZE;
    if (idx == 0) {
        idmap_block *b = static_cast<idmap_block *>(std::calloc(1, sizeof(idmap_block)));
        if (!b) {
            panic("Memory allocation failure; cannot get %u bytes", unsigned(sizeof *b));
        }
        b->prev = id_map;
        id_map = b;
    }
    id_map->pairs[idx] = {old_id, new_id};
    n_ids_mapped++;
}

bool lookup_id_mapping(uint32_t old_id, uint32_t *new_id) {
    if (id_map) {
        int used = n_ids_mapped % IDMAP_SIZE;
        if (used == 0) {
            used = IDMAP_SIZE;
        }
        for (idmap_block *b = id_map; b; b = b->prev, used = IDMAP_SIZE) {
            for (int i = used - 1; i >= 0; i--) {
                if (b->pairs[i].old_id == old_id) {
                    *new_id = b->pairs[i].new_id;
                    return true;
                }
            }
        }
    }
    return false;
}

void clear_id_mapping() {
    while (id_map) {
        idmap_block *prev = id_map->prev;
        std::free(id_map);
        id_map = prev;
    }
    n_ids_mapped = 0;
}

// ---- chains -----------------------------------------------------------------------------------

void free_monster_record(monster *mon) {
    free_obj_chain(mon->inventory);
    std::free(mon);
}

void saveobjchn(int fd, object *chain, int mode) {
    while (chain) {
        object *next = chain->next;
        if (mode & (SAVE_COUNT | SAVE_WRITE)) {
            write_int32(fd, chain->extra_length + chain->name_length);
            uint8_t rec[OBJ_FILE_SIZE];
            obj_to_file(chain, rec);
            bwrite(fd, rec, sizeof rec);
            unsigned len = unsigned(chain->extra_length + chain->name_length);
            if (len) {
                bwrite(fd, obj_extra(chain), len);
            }
        }
        if (chain->contents) {
            saveobjchn(fd, chain->contents, mode);
        }
        if (mode & SAVE_FREE) {
            release_saved_object(chain);
        }
        chain = next;
    }
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        write_int32(fd, -1);
    }
}

void savemonchn(int fd, monster *chain, int mode) {
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        uint8_t base[4];
        put32(base, SPECIES_FILE_BASE);
        bwrite(fd, base, 4);
    }
    while (chain) {
        monster *next = chain->next;
        if (mode & (SAVE_COUNT | SAVE_WRITE)) {
            write_int32(fd, chain->extension_length + chain->name_length);
            uint8_t rec[MON_FILE_SIZE];
            mon_to_file(chain, rec);
            bwrite(fd, rec, sizeof rec);
            unsigned len = unsigned(chain->extension_length + chain->name_length);
            if (len) {
                bwrite(fd, mon_extension(chain), len);
            }
        }
        if (chain->inventory) {
            saveobjchn(fd, chain->inventory, mode);
            if (mode & SAVE_FREE) {
                chain->inventory = nullptr;
            }
        }
        if (mode & SAVE_FREE) {
            free_monster_record(chain);
        }
        chain = next;
    }
    if (mode & (SAVE_COUNT | SAVE_WRITE)) {
        write_int32(fd, -1);
    }
}

// ---- the level record -------------------------------------------------------------------------

template <class IO> void damage_fields(IO &io, shop_damage &d) {
    io.pointer(0, d.next);
    io.field(4, d.when);
    io.field(8, d.cost);
    io.field(12, d.x);
    io.field(13, d.y);
    io.field(14, d.terrain);
}

template void damage_fields(record_writer &, shop_damage &);
template void damage_fields(record_reader &, shop_damage &);

namespace {

// ---- the shops' damage list: a count, then 16 bytes a record -----------------------------

void save_damage(int fd, int mode) {
    if (mode & SAVE_WRITE) {
        int32_t count = 0;
        for (const shop_damage *d = level.damage_list; d; d = d->next) {
            count++;
        }
        write_int32(fd, count);
        for (const shop_damage *d = level.damage_list; d; d = d->next) {
            uint8_t rec[SHOP_DAMAGE_FILE_SIZE] = {};
            record_writer w{rec};
            shop_damage copy = *d; // the writer may not change the level's record
            damage_fields(w, copy);
            bwrite(fd, rec, sizeof rec);
        }
    }
    if (mode & SAVE_FREE) {
        free_damage_list();
    }
}

void free_damage(shop_damage *list) {
    while (list) {
        shop_damage *next = list->next;
        delete list;
        list = next;
    }
}

} // namespace

bool damage_record_ok(const shop_damage &d) {
    return isok(d.x, d.y) && d.terrain <= TER_MAX && d.cost >= 0;
}

bool damage_record_fits(const shop_damage &d, square_set &recorded) {
    // one record a square at most: add_damage adds to the record already there
    return damage_record_ok(d) && recorded.take(d.x, d.y);
}

namespace {

// The records in the order they were written; a count or a record no level could hold refuses
// the file.
shop_damage *read_damage(level_reader &rd) {
    int32_t count = 0;
    if (!rd.int32(count)) {
        return nullptr;
    }
    // one record a square at most
    if (count < 0 || count > COLNO * ROWNO) {
        rd.fail("a damaged shop damage list");
        return nullptr;
    }
    square_set recorded;
    shop_damage *head = nullptr, **tail = &head;
    for (int32_t i = 0; i < count && rd.ok; i++) {
        uint8_t rec[SHOP_DAMAGE_FILE_SIZE];
        if (!rd.bytes(rec, sizeof rec)) {
            break;
        }
        shop_damage read{};
        record_reader r{rec};
        damage_fields(r, read);
        if (!damage_record_fits(read, recorded)) {
            rd.fail("a damaged shop damage list");
            break;
        }
        shop_damage *d = new shop_damage{read};
        *tail = d;
        tail = &d->next;
    }
    return head;
}

// The damage read becomes the level's: a keeper back in its shop has mended what it could in
// the time the hero was away. A level read back as it was left (`arriving` false) keeps all of
// it: no time passed there, and the keeper mends it in play.
void take_damage_list(shop_damage *list, bool ghostly, bool arriving) {
    free_damage_list();
    shop_damage *kept = nullptr, **tail = &kept;
    while (shop_damage *d = list) {
        list = d->next;
        d->next = nullptr;
        if (ghostly) {
            d->when = int32_t(int64_t(d->when) + monstermoves - omoves);
        }
        bool mended = false;
        if (arriving) {
            for (const char *r = in_rooms(d->x, d->y, RM_SHOP_BASE); *r && !mended; r++) {
                monster *shk = shop_keeper(static_cast<unsigned char>(*r));
                mended = shk && inhishop(shk) && repair_damage(shk, d, true) != 0;
            }
        }
        if (mended) {
            delete d;
        } else {
            *tail = d;
            tail = &d->next;
        }
    }
    level.damage_list = kept;
}

} // namespace

// ---- the worn bits of a carried chain ----------------------------------------------------------

namespace {

// What the pack may wear: the ball of punishment may be carried, its chain never is; scales
// merged into the skin carry the skin's bit with the body armour's.
constexpr uint32_t CARRIED_WORN_BITS = WORN_ANY_ARMOR | WORN_WEAPON | WORN_QUIVER |
                                       WORN_ALTERNATE_WEAPON | WORN_AMULET | WORN_LEFT_RING |
                                       WORN_RIGHT_RING | WORN_EYE_COVER | WORN_BALL | WORN_AS_SKIN;

// The skin's bit of a carried object's worn mask when it stands without the body armour's or
// with any other: a bit of no slot.
uint32_t stray_skin_bit(uint32_t mask) {
    return (mask & WORN_AS_SKIN) && mask != (WORN_BODY_ARMOR | WORN_AS_SKIN) ? WORN_AS_SKIN : 0;
}

} // namespace

uint32_t worn_bits_astray(uint32_t mask, uint32_t taken) {
    return (mask & ~CARRIED_WORN_BITS) | (mask & taken) | stray_skin_bit(mask);
}

bool worn_masks_ok(const object *chain) {
    uint32_t taken = 0;
    for (const object *o = chain; o; o = o->next) {
        uint32_t m = uint32_t(o->worn_mask);
        if (worn_bits_astray(m, taken)) {
            return false;
        }
        taken |= m;
    }
    return true;
}

namespace {

// `held`: the level is held to its reader's rules before it is written.
void write_level(int fd, int ledger, int mode, bool held) {
    bool writing = mode != SAVE_FREE;
    if (writing) {
        if (pending_removals) {
            dmonsfree();
        }
        if (fd < 0) {
            panic("Save on bad file!");
        }
        if (held) {
            hold_level_to_reader();
        }
        if (ledger >= 0 && ledger <= maxledgerno()) {
            level_info[ledger] |= LEVEL_VISITED;
        }
        write_int32(fd, kelmpid);
        int8_t led = int8_t(ledger);
        bwrite(fd, &led, 1);
        write_int32(fd, int32_t(game_stamp));
        save_map(fd, held);
        write_int32(fd, copied_level_left.value_or(monstermoves));
        for (const stairway *s : {&upstair, &dnstair, &upladder, &dnladder, &sstairs}) {
            uint8_t b[5];
            stairway_to_file(*s, b);
            bwrite(fd, b, 5);
        }
        bwrite(fd, &updest, 8);
        bwrite(fd, &dndest, 8);
        bwrite(fd, &level.flags, sizeof level.flags);
        uint8_t door_bytes[LEVEL_DOOR_BYTES];
        for (int i = 0; i < DOORMAX; i++) {
            door_bytes[4 * i] = uint8_t(doors[i].x);
            door_bytes[4 * i + 1] = uint8_t(doors[i].y);
            put16(door_bytes + 4 * i + 2, uint16_t(doors[i].key_artifact));
        }
        bwrite(fd, door_bytes, sizeof door_bytes);
        save_rooms(fd);
    }
    int wmode = writing ? (mode | SAVE_WRITE) : mode;
    save_timers(fd, wmode, RANGE_LEVEL);
    save_light_sources(fd, wmode, RANGE_LEVEL);
    savemonchn(fd, level.monster_list, wmode);
    save_worm(fd, wmode);
    for (trap *t = ftrap; t;) {
        trap *next = t->next;
        if (writing) {
            uint8_t rec[TRAP_FILE_SIZE];
            trap_to_file(t, rec);
            bwrite(fd, rec, sizeof rec);
        }
        if (mode & SAVE_FREE) {
            delete t;
        }
        t = next;
    }
    if (writing) {
        uint8_t zero[TRAP_FILE_SIZE] = {};
        bwrite(fd, zero, sizeof zero);
    }
    saveobjchn(fd, level.object_list, wmode);
    saveobjchn(fd, level.buried_object_list, wmode);
    saveobjchn(fd, billobjs, wmode);
    if (mode & SAVE_FREE) {
        level.monster_list = nullptr;
        ftrap = nullptr;
        level.object_list = nullptr;
        level.buried_object_list = nullptr;
        billobjs = nullptr;
        std::memset(level.object_grid, 0, sizeof level.object_grid);
        std::memset(level.monster_grid, 0, sizeof level.monster_grid);
    }
    save_engravings(fd, wmode);
    save_damage(fd, wmode);
    save_regions(fd, wmode);
    if (writing) {
        bflush(fd);
    }
    if (mode & SAVE_FREE) {
        copied_level_left.reset();
    }
}

} // namespace

void savelev(int fd, int ledger, int mode) {
    write_level(fd, ledger, mode, true);
}

void savelev_as_it_lies(int fd, int ledger, int mode) {
    write_level(fd, ledger, mode, false);
}

object *restobjchn(int fd, bool ghostly, bool frozen, bool *ok) {
    level_reader rd{fd};
    chain_state st{rd, ghostly};
    object *chain = rest_objchn(st, frozen, 0);
    *ok = rd.ok;
    return chain;
}

monster *restmonchn(int fd, bool ghostly, bool *ok) {
    level_reader rd{fd};
    chain_state st{rd, ghostly};
    monster *chain = rest_monchn(st);
    *ok = rd.ok;
    return chain;
}

void free_object_chain(object *chain) {
    free_obj_chain(chain);
}

void free_monster_chain(monster *chain) {
    free_mon_chain(chain);
}

const char *level_file_refusal(int ledger) {
    static char text[LEVELFILE_ERRBUF_SIZE + 256];
    if (getlev_foreign) {
        std::snprintf(text, sizeof text,
                      "レベルファイル%sはこのゲームのこのレベルのものではない（%s）．",
                      levelfile_name(ledger), getlev_error);
    } else {
        std::snprintf(text, sizeof text, "レベルファイル%sは壊れている．", levelfile_name(ledger));
    }
    return text;
}

void new_game_stamp() {
    // the clock, the process and the system's own randomness: two games of one name, even
    // started in the same second, never share a stamp
    std::random_device randomness;
    uint64_t mix = (uint64_t(host_time()) << 20) ^ uint64_t(host_getpid()) ^
                   (uint64_t(randomness()) << 32) ^ uint64_t(randomness());
    mix ^= mix >> 29;
    mix *= 0xBF58476D1CE4E5B9ull;
    mix ^= mix >> 32;
    // no byte of it zero: the coded files would take a zero longer, and a game's files are the
    // same size whatever stamp the game drew
    uint8_t bytes[4];
    put32(bytes, uint32_t(mix));
    for (uint8_t &b : bytes) {
        b = b ? b : 0xA5;
    }
    game_stamp = get32(bytes);
}

void trickery(const char *reason) {
    pline("妙だ，この地図は私が覚えていたものと違う．．．");
    pline("だれかがここでいかさまをしようとしたようだ．．．");
    pline("このゲームは無効となる．");
    killer = reason;
    done(TRICKED);
}

// Whether the coded stream from here to the end of the file ends whole: a zero byte is always
// followed by its count. A file cut right after a zero would otherwise read on as a run of one
// and leave the reader past the end inside another module's restore, which ends the program.
bool stream_ends_whole(int fd) {
    off_t start = lseek(fd, 0, SEEK_CUR);
    if (start < 0) {
        return false;
    }
    bool want_count = false;
    uint8_t chunk[8192];
    for (off_t at = start;;) {
        ssize_t n = pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        for (ssize_t i = 0; i < n; i++) {
            want_count = want_count ? false : chunk[i] == 0;
        }
        at += n;
    }
    return !want_count;
}

namespace {

// Everything one level record holds, read whole before any of it becomes the level.
struct level_parts {
    stairway stairs[5] = {};
    arrival_area areas[2] = {};
    level_flags lflags{};
    door_entry door_table[DOORMAX] = {};
    int32_t stored_moves = 0;
    monster *mons_read = nullptr;
    trap *traps_read = nullptr;
    object *floor = nullptr;
    object *buried = nullptr;
    object *bill = nullptr;
    engraving *engr_read = nullptr;
    shop_damage *damage_read = nullptr;
    std::vector<region *> regions_read;
    int32_t region_moves = 0;
};

// Too large for the stack; one level is read at a time.
map_cell read_cells[COLNO][ROWNO];
worm_section read_worms;
room saved_rooms[(MAXNROFROOMS + 1) * 2];
int saved_nroom = 0;
int saved_nsubroom = 0;

void read_bones_fruits(level_reader &rd, int fd) {
    clear_id_mapping();
    // a bones file's fruits come before its level
    bool fruits_ok = false;
    freefruitchn(oldfruit);
    oldfruit = loadfruitchn(fd, &fruits_ok);
    if (!fruits_ok) {
        rd.fail("a damaged fruit chain");
    }
}

// False when the record belongs to another game or another level: the reason is in
// getlev_error, and getlev_foreign says that it is no damage but a file of something else.
bool check_level_identity(level_reader &rd, int fd, int pid, int ledger) {
    // Only a reader that has not started on the file yet knows where the stream begins.
    if (inbufsz == 0 && inbufp == 0 && inrunlength <= 0 && !stream_ends_whole(fd)) {
        rd.fail("the file ends inside the level");
    }
    int32_t stored_pid = 0;
    int8_t stored_ledger = 0;
    uint8_t stored_game[4] = {};
    rd.int32(stored_pid);
    rd.bytes(&stored_ledger, 1);
    rd.bytes(stored_game, sizeof stored_game);
    getlev_stored_ledger = stored_ledger;
    getlev_stored_game = get32(stored_game);
    if (rd.ok && pid && stored_pid != pid) {
        std::snprintf(getlev_error, sizeof getlev_error, "PID (%d) doesn't match saved PID (%d)!",
                      int(stored_pid), pid);
    } else if (rd.ok && pid && getlev_stored_game != game_stamp) {
        std::snprintf(getlev_error, sizeof getlev_error,
                      "This level is of game %08X, not of this game %08X!",
                      unsigned(getlev_stored_game), unsigned(game_stamp));
    } else if (rd.ok && ledger && stored_ledger != ledger) {
        std::snprintf(getlev_error, sizeof getlev_error, "This is level %d, not %d!",
                      int(stored_ledger), ledger);
    }
    if (getlev_error[0]) {
        if (flags.debug_mode) {
            pline("%s", getlev_error);
        }
        getlev_foreign = true;
        return false;
    }
    return true;
}

// The map, the time of writing, the stairs, the arrival areas, the level flags and the doors.
void read_map_and_fixtures(level_reader &rd, level_parts &p) {
    if (!rest_map(rd, read_cells)) {
        return;
    }
    rd.int32(p.stored_moves);
    for (stairway &s : p.stairs) {
        uint8_t b[5];
        if (rd.bytes(b, 5) && !stairway_from_file(s, b)) {
            rd.fail("a staircase off the map");
        }
    }
    rd.bytes(&p.areas[0], 8);
    rd.bytes(&p.areas[1], 8);
    if (rd.ok && (!area_ok(p.areas[0]) || !area_ok(p.areas[1]))) {
        rd.fail("an arrival area off the map");
    }
    rd.bytes(&p.lflags, sizeof p.lflags);
    uint8_t door_bytes[LEVEL_DOOR_BYTES];
    if (rd.bytes(door_bytes, sizeof door_bytes)) {
        for (int i = 0; i < DOORMAX; i++) {
            door_entry &d = p.door_table[i];
            d.x = int8_t(door_bytes[4 * i]);
            d.y = int8_t(door_bytes[4 * i + 1]);
            d.key_artifact = int16_t(get16(door_bytes + 4 * i + 2));
            if (!on_grid(d.x, d.y)) {
                rd.fail("a door off the map");
            }
        }
    }
}

void read_rooms(level_reader &rd, int fd) {
    // The room table is replaced only when it reads whole; keep the old one for a refusal.
    std::memcpy(static_cast<void *>(saved_rooms), rooms, sizeof saved_rooms);
    saved_nroom = nroom;
    saved_nsubroom = nsubroom;
    if (rd.ok && !rest_rooms(fd)) {
        rd.fail("a damaged room table");
    }
}

void read_timers_lights_and_monsters(chain_state &st, int fd, level_parts &p) {
    level_reader &rd = st.rd;
    long adjust = st.ghostly ? long(monstermoves) - p.stored_moves : 0;
    if (rd.ok && !restore_timers(fd, RANGE_LEVEL, st.ghostly, adjust)) {
        rd.fail("damaged timers");
    }
    if (rd.ok && !restore_light_sources(fd)) {
        rd.fail("damaged light sources");
    }
    omoves = p.stored_moves;
    p.mons_read = rd.ok ? rest_monchn(st) : nullptr;
}

void read_worms_of_level(level_reader &rd, const level_parts &p) {
    for (auto &c : read_worms.chain) {
        c.clear();
    }
    for (int w = 1; rd.ok && w < WORM_SLOTS; w++) {
        int32_t n = 0;
        if (rd.int32(n) && !worm_length_fits(n)) {
            rd.fail("a long worm of a bad length");
        }
        for (int32_t i = 0; rd.ok && i < n; i++) {
            int8_t pos[2];
            if (rd.bytes(pos, 2) && !on_grid(pos[0], pos[1])) {
                rd.fail("a worm segment off the map");
            }
            read_worms.chain[w].push_back({nullptr, pos[0], pos[1]});
        }
    }
    for (int w = 0; rd.ok && w < WORM_SLOTS; w++) {
        rd.int32(read_worms.growtime[w]);
    }
    // each worm with a number has its chain, and each chain its worm
    bool has_tail[WORM_SLOTS] = {}, owned[WORM_SLOTS] = {};
    for (int w = 1; w < WORM_SLOTS; w++) {
        has_tail[w] = !read_worms.chain[w].empty();
    }
    if (rd.ok && worm_without_own_tail(p.mons_read, has_tail, owned)) {
        rd.fail("a long worm without its own tail");
    }
    for (int w = 1; rd.ok && w < WORM_SLOTS; w++) {
        if (has_tail[w] && !owned[w]) {
            rd.fail("a worm's tail without its worm");
        }
    }
}

void read_traps(level_reader &rd, level_parts &p) {
    trap **traps_tail = &p.traps_read;
    for (int32_t n = 0; rd.ok; n++) {
        uint8_t rec[TRAP_FILE_SIZE];
        if (!rd.bytes(rec, sizeof rec)) {
            break;
        }
        if (rec[4] == 0) {
            break;
        }
        trap t{};
        trap_from_file(&t, rec);
        if (n >= MAX_TRAPS || !trap_record_ok(t)) {
            rd.fail("a trap out of range");
            break;
        }
        // Kept in file order, so a level read back writes the same bytes again.
        trap *nt = new trap(t);
        nt->next = nullptr;
        *traps_tail = nt;
        traps_tail = &nt->next;
    }
}

void read_object_chains(chain_state &st, level_parts &p) {
    p.floor = st.rd.ok ? rest_objchn(st, false, 0) : nullptr;
    p.buried = st.rd.ok ? rest_objchn(st, false, 0) : nullptr;
    p.bill = st.rd.ok ? rest_objchn(st, false, 0) : nullptr;
}

// Engravings: each a length and its record and text, ended by a length 0; pushed on the front
// as read, so each save and restore turns the list round.
void read_engravings(level_reader &rd, level_parts &p) {
    engraved_squares engraved;
    for (int32_t n = 0; rd.ok; n++) {
        int32_t len = 0;
        if (!rd.int32(len) || len == 0) {
            break;
        }
        if (len < 0 || len > ENGR_MAX_LTH || n >= COLNO * ROWNO) {
            rd.fail("an engraving of a bad length");
            break;
        }
        uint8_t head[ENGR_FILE_HEAD];
        char text[ENGR_MAX_LTH];
        if (!rd.bytes(head, sizeof head) || !rd.bytes(text, unsigned(len))) {
            break;
        }
        const char *why = nullptr;
        engraving *ep = engr_from_file(head, text, len, &why);
        if (!ep) {
            rd.fail(why);
            break;
        }
        if (take_engraved_square(engraved, *ep)) {
            free_engravings(ep);
            rd.fail("two engravings on one square");
            break;
        }
        ep->next = p.engr_read;
        p.engr_read = ep;
    }
}

// What can only be judged once the whole record is in: its end, and where its things stand.
void check_level_whole(chain_state &st, int fd, const level_parts &p) {
    level_reader &rd = st.rd;
    // A record must end exactly where the file ends; anything after it is not ours.
    if (rd.ok && !getlev_followed) {
        uint8_t extra;
        if (mread(fd, &extra, 1) == 0) {
            rd.fail("bytes after the end of the level");
        }
    }
    for (const object *o = p.floor; rd.ok && o; o = o->next) {
        if (!floor_object_on_map(o)) {
            rd.fail("a floor object off the map");
        }
    }
    square_set taken;
    for (const monster *m = p.mons_read; rd.ok && m; m = m->next) {
        if (const char *why = monster_square_fault(m, taken)) {
            rd.fail(why);
        }
    }
    const object *const chains[3] = {p.floor, p.buried, p.bill};
    if (rd.ok && !timer_owners_present(chains, p.mons_read, st.ghostly)) {
        rd.fail("a timer whose owner is not on the level");
    }
}

// A refused record leaves the level as it was: what was read is let go and the rooms put back.
void discard_level_read(level_parts &p, bool ghostly) {
    free_mon_chain(p.mons_read);
    free_obj_chain(p.floor);
    free_obj_chain(p.buried);
    free_obj_chain(p.bill);
    free_engravings(p.engr_read);
    free_damage(p.damage_read);
    free_read_regions(p.regions_read);
    while (p.traps_read) {
        trap *next = p.traps_read->next;
        delete p.traps_read;
        p.traps_read = next;
    }
    forget_unlinked_timers_and_lights();
    std::memcpy(static_cast<void *>(rooms), saved_rooms, sizeof saved_rooms);
    nroom = saved_nroom;
    nsubroom = saved_nsubroom;
    if (ghostly) {
        clear_id_mapping();
        freefruitchn(oldfruit);
        oldfruit = nullptr;
    }
}

void lay_map_and_fixtures(const level_parts &p) {
    std::memcpy(level.cells, read_cells, sizeof read_cells);
    upstair = p.stairs[0];
    dnstair = p.stairs[1];
    upladder = p.stairs[2];
    dnladder = p.stairs[3];
    sstairs = p.stairs[4];
    updest = p.areas[0];
    dndest = p.areas[1];
    level.flags = p.lflags;
    std::memcpy(doors, p.door_table, sizeof doors);
    if (nroom > 0) {
        doorindex = rooms[nroom - 1].first_door + rooms[nroom - 1].door_count;
    } else {
        doorindex = 0;
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                if (level.cells[x][y].terrain == TER_DOOR) {
                    doorindex++;
                }
            }
        }
    }
    if (doorindex > DOORMAX) {
        doorindex = DOORMAX;
    }
}

// How a level comes into memory, and so what of the play it missed its reading does.
enum class level_reading {
    arriving, // the hero comes to it: what happened there while he was away happens now
    copied,   // a save or a restore copies it from file to file, its clock the turn it was left
    as_saved, // the hero's level of a save, read back as it was left this very turn
};

// A bones level's monsters take to this game's hero afresh; a level come back to catches up
// with the time it was away. One read back as it was left is not arrived on: nothing of it moves.
void bring_monsters_up_to_date(monster *mons_read, bool ghostly, bool arriving) {
    level.monster_list = mons_read;
    rest_worm(read_worms);
    if (!arriving) {
        return;
    }
    for (monster *m = mons_read; m; m = m->next) {
        if (ghostly && !m->is_shopkeeper) {
            m->peaceful = peace_minded(m->form);
            set_malign(m);
        }
        if (!ghostly && monstermoves > omoves) {
            mon_catchup_elapsed_time(m, long(monstermoves) - omoves);
        }
        restore_cham(m);
    }
}

void lay_traps_and_engravings(level_parts &p) {
    ftrap = p.traps_read;
    free_engravings(head_engr);
    head_engr = p.engr_read;
}

void lay_objects_read(level_parts &p) {
    std::memset(level.object_grid, 0, sizeof level.object_grid);
    level.object_list = nullptr;
    // place_object puts each object at the front, so going from the last keeps the order.
    object *reversed = nullptr;
    object *floor = p.floor;
    while (floor) {
        object *next = floor->next;
        floor->next = reversed;
        reversed = floor;
        floor = next;
    }
    while (reversed) {
        object *next = reversed->next;
        reversed->next = nullptr;
        reversed->place = OBJ_FREE;
        place_object(reversed, reversed->x, reversed->y);
        reversed = next;
    }
    level.buried_object_list = p.buried;
    for (object *o = p.buried; o; o = o->next) {
        o->place = OBJ_BURIED;
    }
    billobjs = p.bill;
    for (object *o = p.bill; o; o = o->next) {
        o->place = OBJ_ONBILL;
    }
}

// A keeper read back on his own shop level is his shop's resident again: the room's link to him
// is not kept in the file, and every greeting, price, offer and bill of the shop looks him up
// through it.
void place_monsters_of_level() {
    std::memset(level.monster_grid, 0, sizeof level.monster_grid);
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m->is_shopkeeper) {
            set_residency(m, false);
        }
        if (m != u.steed && !parked_guard(m)) {
            place_monster(m, m->x, m->y);
        }
        if (m->worm_number) {
            place_wsegs(m);
        }
    }
}

// The first level of a branch leads back to the branch's other end; a level that is not a
// branch level keeps no portal. Only a bones level, made in another game, needs this: read for
// a save or a restore, the hero's level is not the one being read.
void mend_branch_ends() {
    branch_record *br = Is_branchlev(&u.level_now);
    if (br && u.level_now.dlevel == 1) {
        level_id other = on_level(&br->end1, &u.level_now) ? br->end2 : br->end1;
        if (br->kind != BR_PORTAL) {
            sstairs.destination = other;
        } else {
            trap *t = ftrap;
            while (t && t->kind != MAGIC_PORTAL) {
                t = t->next;
            }
            if (!t) {
                panic("getlev: need portal but none found");
            }
            t->dst = other;
        }
    } else if (!br) {
        for (trap *t = ftrap; t; t = t->next) {
            if (t->kind == MAGIC_PORTAL) {
                deltrap(t);
                break;
            }
        }
    }
}

// What the objects of a bones level knew of the monsters of the game that left it: the record of
// the monster a corpse or statue was keeps no id of that game and no loyalty to its hero (a pet
// revived from its corpse is the new game's stranger), and the id of a monster of the level (the
// ghost a hero's corpse calls back) is renumbered with the monsters, or let go when no monster
// of the level had it. Every object of the level is one such, wherever it lies.
void forget_old_game_in(object *chain) {
    for (object *o = chain; o; o = o->next) {
        if (o->attachment == OATTACHED_MONST) {
            if (monster *was = get_mtraits(o, false)) {
                was->id = 0;
                was->peaceful = 0;
                was->tameness = 0;
            }
        } else if (o->attachment == OATTACHED_M_ID) {
            uint32_t old_id = 0, new_id = 0;
            if (o->extra_length >= int(sizeof old_id)) {
                std::memcpy(&old_id, obj_extra(o), sizeof old_id);
            }
            if (old_id && lookup_id_mapping(old_id, &new_id)) {
                std::memcpy(obj_extra(o), &new_id, sizeof new_id);
            } else {
                o->attachment = OATTACHED_NOTHING;
            }
        }
        forget_old_game_in(o->contents);
    }
}

void forget_old_game() {
    forget_old_game_in(level.object_list);
    forget_old_game_in(level.buried_object_list);
    forget_old_game_in(billobjs);
    for (monster *m = level.monster_list; m; m = m->next) {
        forget_old_game_in(m->inventory);
    }
}

void finish_level_read(bool ghostly, bool time_passes) {
    if (ghostly) {
        clear_id_mapping();
        freefruitchn(oldfruit);
        oldfruit = nullptr;
    } else if (time_passes) {
        const int64_t rounds = (int64_t(monstermoves) - int64_t(omoves)) / 5;
        catchup_dgn_growths(int(std::clamp<int64_t>(rounds, INT_MIN, INT_MAX)));
    }
}

// Everything of the record after what it says it is, each part judged as it is read, and the
// whole judged at its end.
void read_level_parts(chain_state &st, int fd, level_parts &p) {
    level_reader &rd = st.rd;
    read_map_and_fixtures(rd, p);
    read_rooms(rd, fd);
    read_timers_lights_and_monsters(st, fd, p);
    read_worms_of_level(rd, p);
    read_traps(rd, p);
    read_object_chains(st, p);
    read_engravings(rd, p);
    p.damage_read = read_damage(rd);
    read_level_regions(rd, p.regions_read, p.region_moves);
    check_level_whole(st, fd, p);
}

// Every part is read and judged before the first of them becomes the level, so a broken file
// leaves the level as it was.
bool read_level(int fd, int pid, int ledger, bool ghostly, level_reading how) {
    const bool arriving = how == level_reading::arriving;
    level_reader rd{fd};
    getlev_error[0] = '\0';
    getlev_foreign = false;
    if (ghostly) {
        read_bones_fruits(rd, fd);
    }
    if (!check_level_identity(rd, fd, pid, ledger)) {
        return false;
    }
    level_parts p;
    chain_state st{rd, ghostly};
    read_level_parts(st, fd, p);
    if (!rd.ok) {
        std::snprintf(getlev_error, sizeof getlev_error, "%s", rd.why);
        discard_level_read(p, ghostly);
        return false;
    }

    // ---- the file read whole: it becomes the level
    lay_map_and_fixtures(p);
    bring_monsters_up_to_date(p.mons_read, ghostly, arriving);
    lay_traps_and_engravings(p);
    lay_objects_read(p);
    place_monsters_of_level();
    if (ghostly) {
        mend_branch_ends();
    }
    // Timers, light sources and repairs look for their owners and keepers on the level, so they
    // come once everything is laid.
    rest_regions(p.regions_read, p.region_moves, ghostly, how != level_reading::as_saved);
    relink_timers(ghostly);
    relink_light_sources(ghostly);
    take_damage_list(p.damage_read, ghostly, arriving);
    if (ghostly) {
        forget_old_game();
    }
    // a level copied waits for the hero to grow what grew while he was away
    finish_level_read(ghostly, arriving);
    if (how == level_reading::copied && !ghostly) {
        copied_level_left = omoves;
    } else {
        copied_level_left.reset();
    }
    return true;
}

} // namespace

// With the hero's level number 0 (a save or a restore copying the other levels) nothing is
// arrived on either.
bool getlev(int fd, int pid, int ledger, bool ghostly) {
    return read_level(fd, pid, ledger, ghostly,
                      u.level_now.dlevel != 0 ? level_reading::arriving : level_reading::copied);
}

bool getlev_as_saved(int fd) {
    return read_level(fd, 0, 0, false, level_reading::as_saved);
}

bool level_record_sound(int fd, int ledger, uint32_t game) {
    minit();
    level_reader rd{fd};
    getlev_error[0] = '\0';
    getlev_foreign = false;
    // (the identity is judged against the game asked about, not the one being played)
    const uint32_t playing = game_stamp;
    game_stamp = game;
    const bool ours = check_level_identity(rd, fd, game ? kelmpid : 0, ledger);
    game_stamp = playing;
    if (!ours) {
        return false;
    }
    level_parts p;
    chain_state st{rd, false};
    read_level_parts(st, fd, p);
    if (!rd.ok) {
        std::snprintf(getlev_error, sizeof getlev_error, "%s", rd.why);
    }
    discard_level_read(p, false);
    return rd.ok;
}
