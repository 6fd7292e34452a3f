// Save files read as the game lays them (save_compare.h). The fields of the fixed records are
// placed by writing records through the game's own field lists: a record of zeros with one field
// set to all ones shows where that field lands, and a record of all ones shows every bit the
// list writes, so a field the list gains or moves is placed anew, and one this file does not name
// is seen (the tests hold every written bit to a name). Every layout is worked out once; the
// game's records and lists it writes through are given back as they were.
#include "tools/save_compare.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <type_traits>

#include "combat/artifact.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/options.h"
#include "core/record_io.h"
#include "core/timeout.h"
#include "display/light.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "monsters/makemon.h"
#include "monsters/worm.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "society/shk.h"
#include "terrain/engrave.h"

namespace save_compare {

std::string decoded_save(const std::string &file) {
    std::string out;
    for (size_t i = 16; i < file.size(); i++) {
        if (file[i] != 0) {
            out += file[i];
            continue;
        }
        const size_t more = i + 1 < file.size() ? static_cast<unsigned char>(file[++i]) : 0;
        out.append(more + 1, '\0');
    }
    return out;
}

int32_t save_int(const std::string &s, size_t at, int width) {
    uint32_t w = 0;
    for (int i = width - 1; i >= 0; i--) {
        w = w << 8 |
            (at + size_t(i) < s.size() ? static_cast<unsigned char>(s[at + size_t(i)]) : 0);
    }
    return width == 4 ? int32_t(w) : width == 2 ? int16_t(w) : int8_t(w);
}

uint32_t save_word(const std::string &s, size_t at) {
    return uint32_t(save_int(s, at, 4));
}

// ---- the layouts, from the game's field lists

size_t record_layout::at(const std::string &name) const {
    for (const field_place &f : fields) {
        if (f.name == name) {
            return f.first();
        }
    }
    std::fprintf(stderr, "save_compare: no field named %s\n", name.c_str());
    std::abort();
}

std::string record_layout::named_at(size_t byte, uint8_t bits) const {
    std::string names;
    for (const field_place &f : fields) {
        for (const auto &[b, mask] : f.bits) {
            if (b == byte && (mask & bits)) {
                names += (names.empty() ? "" : ", ") + f.name;
                break;
            }
        }
    }
    return names;
}

namespace {

// Not a constant the compiler sees: a narrower field, a bit field among them, takes its low bits
// without a word.
uint64_t all_ones = ~uint64_t(0);
#define SET_ONES(lvalue) ((lvalue) = static_cast<std::remove_cvref_t<decltype(lvalue)>>(all_ones))

template <class T> void fill_ones(T &v) {
    std::memset(static_cast<void *>(&v), 0xFF, sizeof v);
}

using bytes = std::vector<uint8_t>;

// The place of a field: the bits in which a record with the field marked differs from the record
// of zeros. A field that the list does not write is a name this file keeps wrongly.
field_place place_of(const std::string &name, const bytes &zero, const bytes &marked) {
    field_place f{name, {}};
    for (size_t i = 0; i < zero.size(); i++) {
        if (uint8_t d = zero[i] ^ marked[i]) {
            f.bits.push_back({i, d});
        }
    }
    if (f.bits.empty()) {
        std::fprintf(stderr, "save_compare: the field %s is not written by its record's list\n",
                     name.c_str());
        std::abort();
    }
    return f;
}

// A layout from a record writer (`write`, taking a mark to apply to a zeroed record, or none)
// and named marks; `all` marks the whole record.
template <class Mark>
record_layout layout_of(size_t size, const std::function<bytes(Mark)> &write,
                        const std::vector<std::pair<const char *, Mark>> &marks, Mark all) {
    record_layout l;
    l.size = size;
    const bytes zero = write(nullptr);
    for (const auto &[name, mark] : marks) {
        l.fields.push_back(place_of(name, zero, write(mark)));
    }
    const bytes ones = write(all);
    l.written.resize(size);
    for (size_t i = 0; i < size; i++) {
        l.written[i] = uint8_t(zero[i] ^ ones[i]);
    }
    return l;
}

// ---- objects

using object_mark = void (*)(object &, object_links &);

bytes object_bytes(object_mark mark) {
    object o{};
    object_links links;
    if (mark) {
        mark(o, links);
    }
    bytes out(OBJ_FILE_SIZE, 0);
    record_writer w{out.data()};
    object_fields(w, o, links);
    return out;
}

#define OBJECT_FIELD(member, name)                                                                 \
    {                                                                                              \
        name, [](object &o, object_links &) { SET_ONES(o.member); }                                \
    }
#define OBJECT_LINK(member, name)                                                                  \
    {                                                                                              \
        name, [](object &o, object_links &) { o.member = &o; }                                     \
    }

const std::vector<std::pair<const char *, object_mark>> object_marks = {
    OBJECT_LINK(next, "next link"),
    OBJECT_LINK(contents, "contents link"),
    OBJECT_FIELD(id, "id"),
    OBJECT_FIELD(x, "column"),
    OBJECT_FIELD(y, "row"),
    OBJECT_FIELD(kind, "kind"),
    OBJECT_FIELD(prior_kind, "prior kind"),
    OBJECT_FIELD(total_weight, "total weight"),
    OBJECT_FIELD(quantity, "quantity"),
    OBJECT_FIELD(enchantment, "enchantment"),
    OBJECT_FIELD(class_code, "class"),
    OBJECT_FIELD(letter, "letter"),
    OBJECT_FIELD(artifact, "artifact"),
    OBJECT_FIELD(alt_mode, "alternate mode"),
    OBJECT_FIELD(place, "place"),
    OBJECT_FIELD(timer_count, "timer count"),
    OBJECT_FIELD(cursed, "cursed"),
    OBJECT_FIELD(blessed, "blessed"),
    OBJECT_FIELD(unpaid, "unpaid"),
    OBJECT_FIELD(free_of_charge, "free of charge"),
    OBJECT_FIELD(detail_known, "detail known"),
    OBJECT_FIELD(look_known, "look known"),
    OBJECT_FIELD(bless_known, "blessing known"),
    OBJECT_FIELD(proof_known, "proofing known"),
    OBJECT_FIELD(erosion, "erosion"),
    OBJECT_FIELD(erosion2, "second erosion"),
    OBJECT_FIELD(proofed, "proofed"),
    OBJECT_FIELD(locked, "locked"),
    OBJECT_FIELD(lock_broken, "lock broken"),
    OBJECT_FIELD(trapped, "trapped"),
    OBJECT_FIELD(recharge_count, "recharges"),
    OBJECT_FIELD(lit, "lit"),
    OBJECT_FIELD(invisible, "invisible"),
    OBJECT_FIELD(greased, "greased"),
    OBJECT_FIELD(attachment, "attachment"),
    OBJECT_FIELD(in_use, "in use"),
    OBJECT_FIELD(bypass, "bypass"),
    OBJECT_FIELD(lit_by_hero, "lit by the hero"),
    OBJECT_FIELD(thrown_by_hero, "thrown by the hero"),
    OBJECT_FIELD(species, "species"),
    OBJECT_FIELD(eaten, "eaten"),
    OBJECT_FIELD(age, "age"),
    OBJECT_FIELD(name_length, "name length"),
    OBJECT_FIELD(extra_length, "extra length"),
    OBJECT_FIELD(worn_mask, "worn mask"),
};

// ---- monsters

using monster_mark = void (*)(monster &, monster_links &);

bytes monster_bytes(monster_mark mark) {
    monster m{};
    monster_links links;
    if (mark) {
        mark(m, links);
    }
    bytes out(MON_FILE_SIZE, 0);
    record_writer w{out.data()};
    monster_fields(w, m, links);
    return out;
}

#define MONSTER_FIELD(member, name)                                                                \
    {                                                                                              \
        name, [](monster &m, monster_links &) { SET_ONES(m.member); }                              \
    }
#define MONSTER_LINK(member, name)                                                                 \
    {                                                                                              \
        name, [](monster &m, monster_links &) {                                                    \
            m.member = reinterpret_cast<std::remove_cvref_t<decltype(m.member)>>(&m);              \
        }                                                                                          \
    }

const std::vector<std::pair<const char *, monster_mark>> monster_marks = {
    MONSTER_LINK(next, "next link"),
    {"form", [](monster &, monster_links &l) { SET_ONES(l.form); }},
    MONSTER_FIELD(id, "id"),
    MONSTER_FIELD(species_number, "species"),
    MONSTER_FIELD(movement, "movement"),
    MONSTER_FIELD(experience_level, "experience level"),
    MONSTER_FIELD(kill_align, "alignment of its killing"),
    MONSTER_FIELD(x, "column"),
    MONSTER_FIELD(y, "row"),
    MONSTER_FIELD(believed_x, "believed column"),
    MONSTER_FIELD(believed_y, "believed row"),
    {"track", [](monster &m, monster_links &) { fill_ones(m.track); }},
    MONSTER_FIELD(hp, "hit points"),
    MONSTER_FIELD(hp_max, "most hit points"),
    MONSTER_FIELD(energy, "energy"),
    MONSTER_FIELD(energy_max, "most energy"),
    MONSTER_FIELD(appearance, "appearance"),
    MONSTER_FIELD(appearance_kind, "appearance kind"),
    MONSTER_FIELD(tameness, "tameness"),
    MONSTER_FIELD(intrinsics, "intrinsics"),
    MONSTER_FIELD(special_timer, "special timer"),
    MONSTER_FIELD(birth_species, "birth species"),
    MONSTER_FIELD(female, "female"),
    MONSTER_FIELD(invisible, "invisible"),
    MONSTER_FIELD(invisible_blocked, "invisibility blocked"),
    MONSTER_FIELD(perm_invisible, "invisible for good"),
    MONSTER_FIELD(shapechanger, "shape-changer"),
    MONSTER_FIELD(hidden, "hidden"),
    MONSTER_FIELD(cancelled, "cancelled"),
    MONSTER_FIELD(buried, "buried"),
    MONSTER_FIELD(speed, "speed"),
    MONSTER_FIELD(perm_speed, "lasting speed"),
    MONSTER_FIELD(revived, "revived"),
    MONSTER_FIELD(avenge, "avenge"),
    MONSTER_FIELD(fleeing, "fleeing"),
    MONSTER_FIELD(flee_timer, "flight timer"),
    MONSTER_FIELD(can_see, "sight"),
    MONSTER_FIELD(blind_timer, "blindness timer"),
    MONSTER_FIELD(can_move, "moving"),
    MONSTER_FIELD(frozen_timer, "frozen timer"),
    MONSTER_FIELD(asleep, "asleep"),
    MONSTER_FIELD(stunned, "stunned"),
    MONSTER_FIELD(confused, "confused"),
    MONSTER_FIELD(peaceful, "peaceful"),
    MONSTER_FIELD(trapped, "trapped"),
    MONSTER_FIELD(leashed, "leashed"),
    MONSTER_FIELD(summoned, "summoned"),
    MONSTER_FIELD(hero_kill_credit, "the hero's kill"),
    MONSTER_FIELD(traitor, "traitor"),
    MONSTER_FIELD(is_shopkeeper, "shopkeeper"),
    MONSTER_FIELD(is_minion, "minion"),
    MONSTER_FIELD(is_guard, "guard"),
    MONSTER_FIELD(is_gypsy, "fortune-teller"),
    MONSTER_FIELD(is_priest, "priest"),
    MONSTER_FIELD(is_arch_enemy, "arch-enemy"),
    MONSTER_FIELD(worm_number, "worm number"),
    MONSTER_FIELD(strategy, "strategy"),
    MONSTER_FIELD(traps_seen, "traps seen"),
    MONSTER_FIELD(last_move, "last move"),
    MONSTER_FIELD(gold, "gold"),
    MONSTER_LINK(inventory, "inventory link"),
    MONSTER_LINK(wielded, "wielded link"),
    MONSTER_FIELD(worn_mask, "worn mask"),
    MONSTER_FIELD(weapon_check, "weapon check"),
    MONSTER_FIELD(name_length, "name length"),
    MONSTER_FIELD(extension_length, "extension length"),
    MONSTER_FIELD(eating_timer, "eating timer"),
};

// ---- the game's flags and the hero: the fields a restore sets anew, and his hallucination

static_assert(std::is_trivially_copyable_v<hero> && std::is_trivially_copyable_v<game_flags>);

// A global record written with one field marked, the record given back as it was.
template <class Record>
bytes global_bytes(Record &record, void (*mark)(Record &), size_t size, void (*save)(uint8_t *)) {
    Record kept;
    std::memcpy(static_cast<void *>(&kept), &record, sizeof record);
    std::memset(static_cast<void *>(&record), 0, sizeof record);
    if (mark) {
        mark(record);
    }
    bytes out(size, 0);
    save(out.data());
    std::memcpy(static_cast<void *>(&record), &kept, sizeof record);
    return out;
}

using flags_mark = void (*)(game_flags &);
using hero_mark = void (*)(hero &);

// What a restore may change: it marks the status line for redrawing, in part or whole; the start
// of the turn loop sets whether a turn was used, the moon's phase and the previous level (a save
// made before the first turn has them unset), and clears before each of the hero's commands
// whether the hero moved and whether the move picks things up (a save at a --More-- after a
// step, or inside a travel, has them set); the rooms and shops the hero stands in are worked out
// anew on arrival, and the armour class anew from the worn things put back in their slots (a save
// made in the greeting of a new game comes before the kit is worn).
const std::vector<std::pair<const char *, flags_mark>> flags_restore_marks = {
    {"flags.status_dirty", [](game_flags &f) { SET_ONES(f.status_dirty); }},
    {"flags.status_full_redraw", [](game_flags &f) { SET_ONES(f.status_full_redraw); }},
    {"flags.turn_used", [](game_flags &f) { SET_ONES(f.turn_used); }},
    {"flags.no_pickup", [](game_flags &f) { SET_ONES(f.no_pickup); }},
    {"flags.moon_phase", [](game_flags &f) { SET_ONES(f.moon_phase); }},
};
const std::vector<std::pair<const char *, hero_mark>> hero_restore_marks = {
    {"u.level_prev", [](hero &h) { fill_ones(h.level_prev); }},
    {"u.moved", [](hero &h) { SET_ONES(h.moved); }},
    {"u.rooms", [](hero &h) { fill_ones(h.rooms); }},
    {"u.rooms_prev", [](hero &h) { fill_ones(h.rooms_prev); }},
    {"u.rooms_entered", [](hero &h) { fill_ones(h.rooms_entered); }},
    {"u.shops", [](hero &h) { fill_ones(h.shops); }},
    {"u.shops_prev", [](hero &h) { fill_ones(h.shops_prev); }},
    {"u.shops_entered", [](hero &h) { fill_ones(h.shops_entered); }},
    {"u.shops_left", [](hero &h) { fill_ones(h.shops_left); }},
    {"u.ac", [](hero &h) { SET_ONES(h.ac); }},
};
const std::vector<std::pair<const char *, hero_mark>> hero_other_marks = {
    {"hallucination", [](hero &h) { SET_ONES(h.props[prop::hallucination].intrinsic); }},
    {"hallucination resisted",
     [](hero &h) { SET_ONES(h.props[prop::hallucination_resistance].extrinsic); }},
};

bytes flags_bytes(flags_mark mark) {
    return global_bytes<game_flags>(flags, mark, FLAGS_RECORD_SIZE, save_flags);
}
bytes hero_bytes(hero_mark mark) {
    return global_bytes<hero>(u, mark, HERO_RECORD_SIZE, save_hero);
}

// ---- the smaller records the walk reads a field of

using room_mark = void (*)(room &);
bytes room_bytes(room_mark mark) {
    room r{};
    if (mark) {
        mark(r);
    }
    bytes out(ROOM_RECORD_SIZE, 0);
    room_to_bytes(r, out.data());
    return out;
}

using timer_mark = void (*)(timer_element &);
bytes timer_bytes(timer_mark mark) {
    timer_element t{};
    if (mark) {
        mark(t);
    }
    bytes out(TIMER_RECORD_SIZE, 0);
    timer_to_record(t, out.data());
    return out;
}

using fruit_mark = void (*)(fruit_entry &);
bytes fruit_bytes(fruit_mark mark) {
    fruit_entry f{};
    if (mark) {
        mark(f);
    }
    bytes out(FRUIT_RECORD_SIZE, 0);
    record_writer w{out.data()};
    fruit_fields(w, f);
    return out;
}

// The head of an engraving as the level writer writes it: the writer writes the level's list,
// which holds the one engraving while it writes (the list and the coding's switch given back
// after), the engraving's length word before its head and its text after.
using engraving_mark = void (*)(engraving &);
bytes engraving_bytes(engraving_mark mark) {
    alignas(engraving) unsigned char block[sizeof(engraving) + 2] = {};
    engraving *ep = new (block) engraving{};
    ep->engr_txt = reinterpret_cast<char *>(ep + 1);
    ep->engr_txt[0] = 'x';
    ep->engr_lth = 2;
    ep->engr_type = ENGR_DUST;
    if (mark) {
        mark(*ep);
    }
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("save_compare: pipe");
        std::abort();
    }
    engraving *kept = head_engr;
    const bool coding = compressing;
    head_engr = ep;
    compressing = false;
    save_engravings(ends[1], SAVE_WRITE);
    head_engr = kept;
    compressing = coding;
    close(ends[1]);
    bytes written(4 + ENGR_FILE_HEAD + 2 + 4);
    size_t got = 0;
    for (ssize_t n = 1; got < written.size() && n > 0; got += size_t(std::max<ssize_t>(n, 0))) {
        n = read(ends[0], written.data() + got, written.size() - got);
    }
    close(ends[0]);
    if (got != written.size()) {
        std::fprintf(stderr, "save_compare: the engravings' writer wrote %zu bytes\n", got);
        std::abort();
    }
    return bytes(written.begin() + 4, written.begin() + 4 + ENGR_FILE_HEAD);
}

// A light source as the light writer writes it, its owner an id as every file holds it: the
// writer writes the list, which holds the one source while it writes (given back after).
using light_mark = void (*)(light_source &);
bytes light_bytes(light_mark mark) {
    light_source ls{};
    ls.range = 1;
    ls.type = LS_OBJECT;
    ls.flags = LIGHT_OWNER_IS_ID;
    ls.owner = reinterpret_cast<void *>(uintptr_t(1));
    if (mark) {
        mark(ls);
    }
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("save_compare: pipe");
        std::abort();
    }
    light_source *kept = light_base;
    const bool coding = compressing;
    light_base = &ls;
    compressing = false;
    save_light_sources(ends[1], WRITE_SAVE, RANGE_LEVEL);
    light_base = kept;
    compressing = coding;
    close(ends[1]);
    bytes written(4 + LIGHT_RECORD_SIZE);
    size_t got = 0;
    for (ssize_t n = 1; got < written.size() && n > 0; got += size_t(std::max<ssize_t>(n, 0))) {
        n = read(ends[0], written.data() + got, written.size() - got);
    }
    close(ends[0]);
    if (got != written.size()) {
        std::fprintf(stderr, "save_compare: the light sources' writer wrote %zu bytes\n", got);
        std::abort();
    }
    return bytes(written.begin() + 4, written.end());
}

// ---- every layout, worked out once

struct layouts {
    record_layout object_record, monster_record, flags_record, hero_record, room_record,
        timer_record, fruit_record, engraving_head, light_record;
    // the fields of the flags and the hero record that a restore sets anew
    std::vector<field_place> flags_restored, hero_restored;

    layouts() {
        object_record = layout_of<object_mark>(OBJ_FILE_SIZE, object_bytes, object_marks,
                                               [](object &o, object_links &) { fill_ones(o); });
        monster_record = layout_of<monster_mark>(MON_FILE_SIZE, monster_bytes, monster_marks,
                                                 [](monster &m, monster_links &l) {
                                                     fill_ones(m);
                                                     SET_ONES(l.form);
                                                 });
        flags_record = layout_of<flags_mark>(FLAGS_RECORD_SIZE, flags_bytes, flags_restore_marks,
                                             [](game_flags &f) { fill_ones(f); });
        flags_restored = flags_record.fields;
        std::vector<std::pair<const char *, hero_mark>> hero_marks = hero_restore_marks;
        hero_marks.insert(hero_marks.end(), hero_other_marks.begin(), hero_other_marks.end());
        hero_record = layout_of<hero_mark>(HERO_RECORD_SIZE, hero_bytes, hero_marks,
                                           [](hero &h) { fill_ones(h); });
        hero_restored.assign(hero_record.fields.begin(),
                             hero_record.fields.begin() + long(hero_restore_marks.size()));
        room_record =
            layout_of<room_mark>(ROOM_RECORD_SIZE, room_bytes,
                                 {{"subroom count", [](room &r) { SET_ONES(r.subroom_count); }}},
                                 [](room &r) { fill_ones(r); });
        timer_record = layout_of<timer_mark>(
            TIMER_RECORD_SIZE, timer_bytes,
            {{"kind", [](timer_element &t) { SET_ONES(t.kind); }},
             {"function", [](timer_element &t) { SET_ONES(t.func_index); }},
             {"owner",
              [](timer_element &t) { t.arg = reinterpret_cast<void *>(uintptr_t(0xFFFFFFFFu)); }}},
            [](timer_element &t) { fill_ones(t); });
        fruit_record =
            layout_of<fruit_mark>(FRUIT_RECORD_SIZE, fruit_bytes,
                                  {{"name", [](fruit_entry &f) { fill_ones(f.fname); }},
                                   {"fruit id", [](fruit_entry &f) { SET_ONES(f.fid); }}},
                                  [](fruit_entry &f) { fill_ones(f); });
        // the head of an engraving, each field marked apart from the least a writer writes
        engraving_head = layout_of<engraving_mark>(
            ENGR_FILE_HEAD, engraving_bytes,
            {{"column", [](engraving &e) { e.engr_x = 0x7F; }},
             {"row", [](engraving &e) { e.engr_y = 0x7F; }},
             {"readable turn", [](engraving &e) { e.engr_time = 0x7F7F7F7F; }},
             {"kind", [](engraving &e) { e.engr_type = 0x7F; }}},
            [](engraving &e) {
                e.engr_x = e.engr_y = e.engr_type = 0x7F;
                e.engr_time = 0x7F7F7F7F;
            });
        light_record = layout_of<light_mark>(
            LIGHT_RECORD_SIZE, light_bytes,
            {{"column", [](light_source &l) { l.x = 0x7F; }},
             {"row", [](light_source &l) { l.y = 0x7F; }},
             {"range", [](light_source &l) { l.range = 0x7F; }},
             {"shown", [](light_source &l) { l.flags |= LIGHT_SHOWN; }},
             {"type", [](light_source &l) { l.type = LS_MONSTER; }},
             {"owner",
              [](light_source &l) { l.owner = reinterpret_cast<void *>(uintptr_t(0x7F7F7F7F)); }}},
            [](light_source &l) {
                l.x = l.y = 0x7F;
                l.range = 0x7F;
                l.type = LS_MONSTER;
                l.flags = int16_t(LIGHT_SHOWN | LIGHT_OWNER_IS_ID | LIGHT_POSITION_UNKNOWN);
                l.owner = reinterpret_cast<void *>(uintptr_t(0x7F7F7F7F));
            });
    }
};

const layouts &the_layouts() {
    static const layouts l;
    return l;
}

} // namespace

const record_layout &object_layout() {
    return the_layouts().object_record;
}

const record_layout &monster_layout() {
    return the_layouts().monster_record;
}

// ---- the walk of a save's records

size_t map_offset() {
    return LEVEL_HEADER_SIZE;
}

size_t map_cells() {
    return size_t(COLNO) * ROWNO;
}

saved_map map_of_save(const std::string &save, size_t level) {
    saved_map m;
    size_t at = level + LEVEL_HEADER_SIZE;
    while (m.cells.size() < map_cells()) {
        if (at + 1 + CELL_FILE_SIZE > save.size() || save[at] == 0) {
            return {};
        }
        uint64_t word = 0;
        for (int i = CELL_FILE_SIZE - 1; i >= 0; i--) {
            word = word << 8 | static_cast<unsigned char>(save[at + 1 + size_t(i)]);
        }
        m.cells.insert(m.cells.end(), static_cast<unsigned char>(save[at]), word);
        at += 1 + CELL_FILE_SIZE;
    }
    if (m.cells.size() != map_cells()) {
        return {};
    }
    m.end = at;
    return m;
}

namespace {

constexpr int64_t kWildLength = 1 << 16; // no name, extension or text of a record is as long
constexpr size_t npos = std::string::npos;
// The dungeon writer's record of one branch.
constexpr size_t kBranchRecord = 20;

// A list a restore turns round: its records, each [from, to), and how many bytes of each lead
// it without telling it apart (its length word).
struct turned_list {
    std::vector<std::pair<size_t, size_t>> records;
    size_t lead = 0;
    // bits of each record that are worked out anew after a restore: left out of the comparison
    std::vector<std::pair<size_t, uint8_t>> recomputed;
};

struct walk {
    const std::string &s;
    size_t at;
    size_t target = npos; // the offset asked about
    uint8_t bits = 0xFF;  // its bits that differ
    std::string found;
    std::string lost; // what did not add up, when something did not
    std::vector<turned_list> lists;
    std::vector<engraving_place> engravings;

    bool done() const {
        return !lost.empty() || !found.empty();
    }
    void lose(const std::string &what) {
        if (lost.empty()) {
            lost = what + " at " + std::to_string(at);
        }
    }
    // The next `n` bytes as one record, named by `name()` if the target lies in it: the byte of
    // the record past its length word (`head` bytes), named by the layout's fields when given.
    template <class Name>
    void take(int64_t n, Name name, size_t head = 0, const record_layout *layout = nullptr,
              const char *tail = "its name and extra data") {
        if (done()) {
            return;
        }
        if (n < 0 || at + size_t(n) > s.size()) {
            lose(name());
            return;
        }
        if (target >= at && target < at + size_t(n)) {
            const size_t in = target - at;
            found = name() + (in < head ? std::string(", its length word")
                                        : ", its byte " + std::to_string(in - head));
            if (in >= head && layout && in - head < layout->size) {
                const std::string fields = layout->named_at(in - head, bits);
                found += " (" + (fields.empty() ? std::string("no field") : fields) + ")";
            } else if (in >= head && layout) {
                found += std::string(" (") + tail + ")";
            }
            return;
        }
        at += size_t(n);
    }
    int32_t word(size_t off, int width = 4) const {
        return save_int(s, at + off, width);
    }
    // A fixed count of records, each `size` bytes, as a list a restore turns round.
    template <class Name>
    void take_turned(int32_t count, size_t size, Name name, const record_layout *layout,
                     turned_list list = {}) {
        for (int32_t i = 0; i < count && !done(); i++) {
            list.records.push_back({at, at + size});
            take(
                int64_t(size), [&] { return name(i); }, 0, layout);
        }
        lists.push_back(list);
    }
};

const record_layout &objects() {
    return the_layouts().object_record;
}

void walk_objects(walk &w, const std::string &where, int depth = 0) {
    const record_layout &l = objects();
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == -1) {
            w.take(4, [&] { return "the end of " + where; });
            return;
        }
        if (len < 0 || len > kWildLength || depth > 64) {
            w.lose("an object of " + where);
            return;
        }
        const uint32_t id = uint32_t(w.word(4 + l.at("id")));
        const int kind = w.word(4 + l.at("kind"), 2);
        const bool contents = w.word(4 + l.at("contents link")) != 0;
        w.take(
            4 + int64_t(l.size) + len,
            [&] {
                return "object id " + std::to_string(id) + " of kind " + std::to_string(kind) +
                       " in " + where;
            },
            4, &l);
        if (contents) {
            walk_objects(w, "the contents of object " + std::to_string(id), depth + 1);
        }
    }
}

void walk_monsters(walk &w, const std::string &where) {
    const record_layout &l = the_layouts().monster_record;
    w.take(4, [&] { return "the species base of " + where; });
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == -1) {
            w.take(4, [&] { return "the end of " + where; });
            return;
        }
        if (len < 0 || len > kWildLength) {
            w.lose("a monster of " + where);
            return;
        }
        const uint32_t id = uint32_t(w.word(4 + l.at("id")));
        const int species = w.word(4 + l.at("species"), 2);
        const bool pack = w.word(4 + l.at("inventory link")) != 0;
        w.take(
            4 + int64_t(l.size) + len,
            [&] {
                return "monster id " + std::to_string(id) + " of species " +
                       std::to_string(species) + (where == "the monsters" ? "" : " in " + where);
            },
            4, &l);
        if (pack) {
            walk_objects(w, "the pack of monster " + std::to_string(id));
        }
    }
}

void walk_room(walk &w, int depth_left) {
    const int subrooms = w.word(the_layouts().room_record.at("subroom count"), 1);
    w.take(ROOM_RECORD_SIZE, [] { return std::string("a room"); });
    for (int i = 0; depth_left > 0 && i < subrooms && i < MAX_SUBROOMS && !w.done(); i++) {
        walk_room(w, depth_left - 1);
    }
}

void walk_timers(walk &w, const std::string &where) {
    const record_layout &t = the_layouts().timer_record;
    const int32_t timers = w.word(0);
    w.take(4, [&] { return "the count of " + where; });
    for (int32_t i = 0; i < timers && !w.done(); i++) {
        const int kind = w.word(t.at("kind"), 2), func = w.word(t.at("function"), 2);
        const int32_t owner = w.word(t.at("owner"));
        w.take(TIMER_RECORD_SIZE, [&] {
            return "a timer of kind " + std::to_string(kind) + ", function " +
                   std::to_string(func) + ", owner " + std::to_string(owner);
        });
    }
}

// Whether a light is shown is worked out anew at every recalculation of sight, and a restore
// makes one: of the lights of one range on the hero's square the first of the list is shown, so
// the restore's turning of the list moves the mark from one to another.
void walk_lights(walk &w, const std::string &where) {
    const record_layout &l = the_layouts().light_record;
    const int32_t lights = w.word(0);
    w.take(4, [&] { return "the count of " + where; });
    if (lights < 0 || lights > kWildLength) {
        w.lose(where);
        return;
    }
    turned_list list;
    for (const field_place &f : l.fields) {
        if (f.name == "shown") {
            list.recomputed = f.bits;
        }
    }
    const size_t first = w.at;
    w.take_turned(
        lights, LIGHT_RECORD_SIZE,
        [&](int32_t i) {
            const size_t at = first + size_t(i) * LIGHT_RECORD_SIZE;
            const int type = save_int(w.s, at + l.at("type"), 2);
            return "the light of " +
                   std::string(type == LS_OBJECT    ? "object"
                               : type == LS_MONSTER ? "monster"
                                                    : "type " + std::to_string(type)) +
                   " id " + std::to_string(save_word(w.s, at + l.at("owner"))) + " in " + where;
        },
        &l, list);
}

void walk_engravings(walk &w) {
    const record_layout &e = the_layouts().engraving_head;
    turned_list list;
    list.lead = 4;
    while (!w.done()) {
        const int32_t len = w.word(0);
        if (len == 0) {
            w.take(4, [] { return std::string("the end of the engravings"); });
            break;
        }
        const int x = w.word(4 + e.at("column"), 1), y = w.word(4 + e.at("row"), 1);
        const size_t from = w.at;
        w.take(
            len < 0 || len > kWildLength ? -1 : 4 + ENGR_FILE_HEAD + int64_t(len),
            [&] {
                return "the engraving at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            },
            4, &e, "its text");
        if (!w.done()) {
            list.records.push_back({from, w.at});
            w.engravings.push_back({from, from + 4 + e.at("readable turn"), w.at});
        }
    }
    w.lists.push_back(list);
}

void walk_regions(walk &w) {
    w.take(4, [] { return std::string("the regions' turn"); });
    const int32_t n = w.word(0);
    w.take(4, [] { return std::string("the count of regions"); });
    for (int32_t i = 0; i < n && !w.done(); i++) {
        // the region writer's fields, one by one: the bounds, the rectangles, the hero's tie, the
        // monster's, the two texts, the lifetime and the six hooks, the player flags, the
        // occupants, whether seen, the glyph and argument
        size_t at = w.at + 4;
        const int rects = save_int(w.s, at, 2);
        at += 2 + 4 * size_t(std::max(rects, 0)) + 1 + 4;
        for (int text = 0; text < 2; text++) {
            at += 4 + size_t(std::clamp<int64_t>(save_int(w.s, at, 4), 0, kWildLength));
        }
        at += 14 + 1;
        const int occupants = save_int(w.s, at, 2);
        at += 2 + 4 * size_t(std::max(occupants, 0)) + 1 + 4 + 4;
        w.take(int64_t(at - w.at), [i] { return "region " + std::to_string(i); });
    }
}

// One level record, from its head to its regions.
void walk_level(walk &w) {
    const size_t level = w.at;
    w.take(LEVEL_HEADER_SIZE, [] { return std::string("the level's head"); });
    if (!w.done()) {
        const saved_map m = map_of_save(w.s, level);
        if (m.cells.empty()) {
            w.lose("the map");
            return;
        }
        w.take(int64_t(m.end - w.at), [] { return std::string("the map"); });
    }
    w.take(4, [] { return std::string("the level's turn"); });
    w.take(5 * 5, [] { return std::string("the stairways"); });
    w.take(2 * int64_t(sizeof(arrival_area)), [] { return std::string("the arrival areas"); });
    w.take(int64_t(sizeof(level_flags)), [] { return std::string("the level's flags"); });
    w.take(LEVEL_DOOR_BYTES, [] { return std::string("the doors"); });
    const int32_t rooms = w.word(0);
    w.take(4, [] { return std::string("the count of rooms"); });
    for (int32_t i = 0; i < rooms && i <= MAXNROFROOMS && !w.done(); i++) {
        walk_room(w, MAXNROFROOMS);
    }
    walk_timers(w, "the level's timers");
    walk_lights(w, "the level's light sources");
    walk_monsters(w, "the monsters");
    for (int i = 1; i < MAX_NUM_WORMS && !w.done(); i++) {
        w.take(4 + 2 * int64_t(w.word(0)),
               [i] { return "the segments of worm " + std::to_string(i); });
    }
    w.take(4 * MAX_NUM_WORMS, [] { return std::string("the worms' growing times"); });
    while (!w.done()) {
        const bool last = w.at + TRAP_FILE_SIZE <= w.s.size() &&
                          w.s.compare(w.at, TRAP_FILE_SIZE, std::string(TRAP_FILE_SIZE, '\0')) == 0;
        w.take(TRAP_FILE_SIZE,
               [last] { return std::string(last ? "the end of the traps" : "a trap"); });
        if (last) {
            break;
        }
    }
    walk_objects(w, "the floor objects");
    walk_objects(w, "the buried objects");
    walk_objects(w, "the bill");
    walk_engravings(w);
    const int32_t damage = w.word(0);
    w.take(4 + SHOP_DAMAGE_FILE_SIZE * int64_t(std::max(damage, 0)),
           [] { return std::string("the shops' damage"); });
    walk_regions(w);
}

// What the walk of the game state finds.
struct game_state_places {
    size_t hero = npos;
    int32_t moves = 0;
    size_t fruits_end = npos;
};

// The game state after the hero's level, as far as the fruit chain: the user id, the stamp of the
// game (the hero's level's own), the flags and the hero, the game's timers and light sources, the
// pack and what is on its way between levels, the vitals, the dungeon, the special levels, the
// turns, the quest, the spells, the techniques, the artifacts, the oracles, the ids of the holder
// and the steed, the names of the role and the fruit, the current fruit and the fruits.
game_state_places walk_game_state(walk &w) {
    game_state_places g;
    w.take(4, [] { return std::string("the user id"); });
    if (!w.done() && w.s.compare(w.at, 4, w.s, 5, 4) != 0) {
        w.lose("the game's stamp, which is not its level's");
    }
    w.take(4, [] { return std::string("the game's stamp"); });
    const record_layout &fl = the_layouts().flags_record;
    const size_t flags_at = w.at;
    w.take(
        FLAGS_RECORD_SIZE, [&] { return std::string("the game's flags"); }, 0, &fl);
    g.hero = flags_at + FLAGS_RECORD_SIZE;
    const bool held = w.word(HERO_HOLDER_AT) != 0, rides = w.word(HERO_STEED_AT) != 0;
    w.take(
        HERO_RECORD_SIZE, [] { return std::string("the hero record"); }, 0,
        &the_layouts().hero_record);
    w.take(4, [] { return std::string("the timers' id counter"); });
    walk_timers(w, "the game's timers");
    walk_lights(w, "the game's light sources");
    walk_objects(w, "the pack");
    walk_objects(w, "the objects on their way");
    walk_monsters(w, "the monsters on their way");
    w.take(VITALS_RECORD_SIZE, [] { return std::string("the vitals"); });
    const int32_t dungeons = w.word(0);
    w.take(4 + int64_t(sizeof(dungeon_record)) * dungeons,
           [] { return std::string("the dungeons"); });
    w.take(int64_t(sizeof dungeon_topology + sizeof tune),
           [] { return std::string("the dungeons' topology and the tune"); });
    const int32_t branches = w.word(0);
    w.take(4 + int64_t(kBranchRecord) * branches, [] { return std::string("the branches"); });
    const int32_t ledgers = w.word(0);
    w.take(4 + int64_t(ledgers), [] { return std::string("the levels' bits"); });
    w.take(int64_t(sizeof inv_pos), [] { return std::string("the invocation square"); });
    const int32_t special = w.word(0);
    w.take(4 + SP_LEV_NODE_SIZE * int64_t(special),
           [] { return std::string("the special levels"); });
    g.moves = w.word(0);
    w.take(8, [] { return std::string("the turns"); });
    w.take(QUEST_STATUS_SIZE + SPL_BOOK_RECORD_SIZE + TECH_LIST_RECORD_SIZE,
           [] { return std::string("the quest, the spells and the techniques"); });
    w.take(ARTIEXIST_SIZE + ARTIDISCO_SIZE, [] { return std::string("the artifacts"); });
    const int32_t oracles = w.word(0);
    w.take(4 + 4 * int64_t(oracles), [] { return std::string("the oracles"); });
    if (held) {
        w.take(4, [] { return std::string("the holder's id"); });
    }
    if (rides) {
        w.take(4, [] { return std::string("the steed's id"); });
    }
    w.take(int64_t(sizeof pl_character + sizeof pl_fruit),
           [] { return std::string("the role's and the fruit's names"); });
    w.take(4, [] { return std::string("the current fruit"); });
    const record_layout &fr = the_layouts().fruit_record;
    turned_list fruits;
    for (int n = 0; !w.done(); n++) {
        const int32_t fid = w.word(fr.at("fruit id"));
        const size_t from = w.at;
        const bool name_ends =
            from + PL_FSIZ <= w.s.size() && std::memchr(w.s.data() + from, 0, PL_FSIZ) != nullptr;
        if (fid == 0) {
            if (w.s.compare(from, FRUIT_RECORD_SIZE, std::string(FRUIT_RECORD_SIZE, '\0')) != 0) {
                w.lose("the end of the fruits");
            }
            w.take(FRUIT_RECORD_SIZE, [] { return std::string("the end of the fruits"); });
            break;
        }
        if (fid < 0 || fid > 127 || !name_ends || n > 127) {
            w.lose("a fruit");
            break;
        }
        w.take(
            FRUIT_RECORD_SIZE, [&] { return "the fruit of id " + std::to_string(fid); }, 0, &fr);
        fruits.records.push_back({from, w.at});
    }
    w.lists.push_back(fruits);
    g.fruits_end = w.at;
    w.take(int64_t(w.s.size() - w.at), [] { return std::string("the rest of the game state"); });
    return g;
}

// The places of a whole save: its levels, the hero, its turned lists and its engravings.
struct save_places {
    std::string lost;
    std::vector<size_t> levels;
    game_state_places game;
    std::vector<turned_list> lists;
    std::vector<engraving_place> engravings;
};

// Each other level: a ledger byte, then a level record that begins with the head of the first
// (its game and its stamp), one after the other to the end of the save. The first is found by
// that head and taken when the levels from it add up to the end.
void walk_other_levels(const std::string &s, size_t from, save_places &p) {
    const std::string pid = s.substr(0, 4), stamp = s.substr(5, 4);
    for (size_t i = s.find(stamp, from); i != npos; i = s.find(stamp, i + 1)) {
        if (i < from + 6 || s.compare(i - 5, 4, pid) != 0 || s[i - 6] != s[i - 1]) {
            continue;
        }
        walk w{s, i - 6};
        std::vector<size_t> levels;
        while (w.lost.empty() && w.at < s.size()) {
            if (s.compare(w.at + 1, 4, pid) != 0 || s.compare(w.at + 6, 4, stamp) != 0 ||
                s[w.at] != s[w.at + 5]) {
                w.lose("a level's head");
                break;
            }
            w.take(1, [] { return std::string("a ledger"); });
            levels.push_back(w.at);
            walk_level(w);
        }
        if (w.lost.empty()) {
            p.levels.insert(p.levels.end(), levels.begin(), levels.end());
            p.lists.insert(p.lists.end(), w.lists.begin(), w.lists.end());
            p.engravings.insert(p.engravings.end(), w.engravings.begin(), w.engravings.end());
            return;
        }
    }
}

save_places places_of(const std::string &s) {
    save_places p;
    walk w{s, 0};
    walk_level(w);
    if (!w.lost.empty()) {
        p.lost = "the hero's level does not add up (" + w.lost + ")";
        return p;
    }
    p.levels.push_back(0);
    p.game = walk_game_state(w);
    if (!w.lost.empty()) {
        p.lost = "the game state does not add up (" + w.lost + ")";
        return p;
    }
    p.lists = w.lists;
    p.engravings = w.engravings;
    walk_other_levels(s, p.game.fruits_end, p);
    return p;
}

} // namespace

size_t hero_record_at(const std::string &save) {
    const save_places p = places_of(save);
    return p.lost.empty() ? p.game.hero : npos;
}

bool hallucinating(const std::string &save, size_t hero) {
    const record_layout &h = the_layouts().hero_record;
    const size_t on = h.at("hallucination"), resisted = h.at("hallucination resisted");
    return hero != npos && hero + HERO_RECORD_SIZE <= save.size() &&
           save_word(save, hero + on) != 0 && save_word(save, hero + resisted) == 0;
}

std::vector<engraving_place> engravings_of(const std::string &save, size_t level) {
    walk w{save, level};
    walk_level(w);
    return w.engravings;
}

std::string level_part_at(const std::string &s, size_t level, size_t target, size_t *end,
                          uint8_t bits) {
    walk w{s, level, target, bits};
    walk_level(w);
    if (end && w.lost.empty() && w.found.empty()) {
        *end = w.at;
    }
    return w.lost.empty() ? w.found : "";
}

std::vector<size_t> level_records(const std::string &s) {
    const save_places p = places_of(s);
    return p.lost.empty() ? p.levels : std::vector<size_t>{0};
}

std::vector<size_t> stamp_offsets(const std::string &s) {
    const save_places p = places_of(s);
    std::vector<size_t> at;
    for (size_t level : p.levels) {
        at.push_back(level + 5);
    }
    if (p.lost.empty()) {
        at.push_back(p.game.hero - FLAGS_RECORD_SIZE - 4);
    }
    return at;
}

std::string record_at(const std::string &s, size_t offset, uint8_t bits) {
    // (a lone level record, as the level writer's tests write it, is the hero's level)
    const save_places p = places_of(s);
    size_t level = 0;
    for (size_t l : p.levels) {
        level = l <= offset ? l : level;
    }
    if (level + LEVEL_HEADER_SIZE > s.size()) {
        return "";
    }
    const std::string ledger =
        "in the level of ledger " + std::to_string(static_cast<unsigned char>(s[level + 4]));
    if (level != 0) {
        const std::string part = level_part_at(s, level, offset, nullptr, bits);
        return part.empty() ? "" : ledger + ": " + part;
    }
    size_t end = 0;
    const std::string part = level_part_at(s, 0, offset, &end, bits);
    if (!part.empty()) {
        return ledger + " (the hero's): " + part;
    }
    if (end == 0) {
        return "";
    }
    walk w{s, end, offset, bits};
    walk_game_state(w);
    return w.found.empty() ? "" : "in the game state: " + w.found;
}

std::string in_canonical_order(const std::string &save) {
    const save_places p = places_of(save);
    if (!p.lost.empty()) {
        return "";
    }
    std::string out = save;
    for (const turned_list &list : p.lists) {
        for (const auto &[from, to] : list.records) {
            for (const auto &[byte, bits] : list.recomputed) {
                out[from + byte] = char(out[from + byte] & ~bits);
            }
        }
    }
    const std::string cleared = out;
    for (const turned_list &list : p.lists) {
        if (list.records.size() < 2) {
            continue;
        }
        std::vector<std::string_view> records;
        for (const auto &[from, to] : list.records) {
            records.push_back(std::string_view(cleared).substr(from, to - from));
        }
        const size_t lead = list.lead;
        std::stable_sort(records.begin(), records.end(),
                         [lead](std::string_view x, std::string_view y) {
                             return x.substr(lead) < y.substr(lead);
                         });
        size_t at = list.records.front().first;
        for (std::string_view r : records) {
            out.replace(at, r.size(), r);
            at += r.size();
        }
    }
    return out;
}

namespace {

// Whether the differing bits of byte `i` lie in a field a restore sets anew.
bool restore_sets(const save_places &p, size_t i, uint8_t differ) {
    const layouts &l = the_layouts();
    const size_t hero = p.game.hero, flags_at = hero - FLAGS_RECORD_SIZE;
    auto within = [&](const std::vector<field_place> &fields, size_t base) {
        if (i < base) {
            return false;
        }
        for (const field_place &f : fields) {
            for (const auto &[b, mask] : f.bits) {
                if (base + b == i && (differ & ~mask) == 0) {
                    return true;
                }
            }
        }
        return false;
    };
    return within(l.flags_restored, flags_at) || within(l.hero_restored, hero);
}

// An engraving still being written when the game was saved is readable at once after a restore:
// its readable turn, later than the game's turn in the first save, is that turn in the second.
bool finished_by_restore(const save_places &pa, const std::string &a, const std::string &b,
                         size_t i, size_t shift) {
    const uint32_t turn = uint32_t(pa.game.moves);
    for (const engraving_place &e : pa.engravings) {
        if (i >= e.time && i < e.time + 4) {
            return save_word(a, e.time) > turn && save_word(b, e.time - shift) == turn;
        }
    }
    return false;
}

} // namespace

std::string save_difference(const std::string &a_file_order, const std::string &b_file_order) {
    const std::string a = in_canonical_order(a_file_order), b = in_canonical_order(b_file_order);
    if (a.empty() || b.empty()) {
        const save_places lost = places_of(a.empty() ? a_file_order : b_file_order);
        return std::string(a.empty() ? "the first" : "the second") + " save: " + lost.lost;
    }
    const save_places pa = places_of(a), pb = places_of(b);
    const size_t hero = pa.game.hero, hero_b = pb.game.hero;
    // the map, cell by cell: what its runs come to, not how they are cut, is the game (a
    // remembered object the restore changes can split a run or join two)
    if (a.compare(0, LEVEL_HEADER_SIZE, b, 0, LEVEL_HEADER_SIZE) != 0) {
        return "the level's head";
    }
    const saved_map ma = map_of_save(a), mb = map_of_save(b);
    // a hallucinating hero remembers a random object and trap on every square he maps, and the
    // restore's redrawing of the screen maps every square in sight anew: the remembered object,
    // its corpse bit and the remembered trap of the level's cells are then the restore's, not the
    // save's (the background, the unseen monster's mark and the rest of each cell are kept)
    map_cell memory{};
    memory.memory = MEM_TRAP_MASK | MEM_OBJECT_MASK | MEM_CORPSE;
    const uint64_t kept = hallucinating(a, hero) ? ~cell_word(memory) : ~uint64_t(0);
    for (size_t i = 0; i < map_cells(); i++) {
        if ((ma.cells[i] ^ mb.cells[i]) & kept) {
            return "map cell (" + std::to_string(i % COLNO) + ", " + std::to_string(i / COLNO) +
                   ")";
        }
    }
    const size_t from = ma.end, from_b = mb.end;
    // saves of another size are still compared up to the first byte that differs, which tells
    // what grew or shrank
    const bool same_size = a.size() - from == b.size() - from_b && hero - from == hero_b - from_b;
    const std::string sizes = same_size ? ""
                                        : " (the saves' sizes " + std::to_string(a.size()) +
                                              " and " + std::to_string(b.size()) + ")";
    const size_t shift = from - from_b, end = std::min(a.size(), b.size() + shift);
    for (size_t i = from; i < end; i++) {
        const uint8_t differ = uint8_t(a[i] ^ b[i - shift]);
        if (!differ || restore_sets(pa, i, differ) || finished_by_restore(pa, a, b, i, shift)) {
            continue;
        }
        const std::string in = record_at(a, i, differ);
        return "byte " + std::to_string(i) + " (hero record " +
               std::to_string(long(i) - long(hero)) + ")" + (in.empty() ? "" : ", " + in) + sizes;
    }
    return same_size ? ""
                     : "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

} // namespace save_compare
