// Setting up the object table for a game: shuffled appearances, gem odds and discoveries.
#include "dungeon/o_init.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "combat/attack.h"
#include "core/alloc.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/record_io.h"
#include "core/rnd.h"
#include "display/display.h"
#include "display/drawing.h"
#include "display/jtrns.h"
#include "display/objnam.h"
#include "display/pline.h"
#include "dungeon/dungeon.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "monsters/makemon.h"
#include "monsters/mondata.h"
#include "persist/save.h"
#include "platform/tile.h"
#include "platform/windows.h"

// Builds and keeps the table of object kinds for one game. init_objects copies the shipped rows,
// notes in bases the row where each class starts, evens out missing odds and shuffles appearances
// inside groups. discover_object and undiscover_object maintain disco, which dodiscovered lists on
// screen. encode_object_names and decode_object_names turn bases, disco, the rows and the player's
// own names into bytes, and savenames and restnames run them over a save file. bases must be
// filled, by init_objects or a successful decode, before gem odds are set or discoveries touched.
int bases[MAXOCLASSES];
// Laid out parallel to objects: the discovered kinds of a class fill its slots from bases[class]
// on, in order of discovery and without gaps. 0 marks an empty slot.
int16_t disco[NUM_OBJECTS];
const int16_t uniq_objs[4] = {AMULET_OF_YENDOR, SPE_BOOK_OF_THE_DEAD, CANDELABRUM_OF_INVOCATION,
                              BELL_OF_OPENING};

namespace {

constexpr int NO_GLYPH = MAX_GLYPH; // a menu line without a picture
static_assert(OBJ_GLYPH_BASE == GLYPH_OBJ_OFF && GLYPH_COUNT == MAX_GLYPH);
// A #call name cannot be longer than a line of input; anything longer is a damaged block.
constexpr int32_t MAX_CALLED_LEN = 256;

// Looks up the kind itself, not its shuffled descr_index, so the answer stays the same whatever
// the shuffles did.
bool has_appearance(int kind) {
    return obj_descr[kind].descr != nullptr;
}

// Trades only what belongs to the look: description, colour, the KF_HARD bit and, if asked, the
// material. All other flags stay with the kind. Swapping a kind with itself changes nothing.
void swap_appearance(int a, int b, bool with_material) {
    object_kind &x = objects[a];
    object_kind &y = objects[b];
    int16_t d = x.descr_index;
    x.descr_index = y.descr_index;
    y.descr_index = d;
    uint32_t keep = KF_HARD | (with_material ? KF_MAT_MASK : 0u);
    uint32_t xf = x.flags & keep;
    x.flags = (x.flags & ~keep) | (y.flags & keep);
    y.flags = (y.flags & ~keep) | xf;
    uint8_t c = x.colour;
    x.colour = y.colour;
    y.colour = c;
}

// Shuffles the looks of the kinds first..last in place, each position drawing from itself and
// those after it. Known kinds are neither moved nor drawn, so a look already learned stays true.
void shuffle(int first, int last, bool with_material) {
    int unknown = 0;
    for (int j = first; j <= last; j++) {
        if (!objects_flag(j, KF_KIND_KNOWN)) {
            unknown++;
        }
    }
    if (unknown < 2) {
        return;
    }
    for (int j = first; j <= last; j++) {
        if (objects_flag(j, KF_KIND_KNOWN)) {
            continue;
        }
        int i;
        // Ends because j itself is unknown and in the range. With j=10, last=13 and only 11 known,
        // a draw of 11 is repeated until 10, 12 or 13 comes up.
        do {
            i = j + rn2(last - j + 1);
        } while (objects_flag(i, KF_KIND_KNOWN));
        swap_appearance(j, i, with_material);
    }
}

// Copies rather than swaps, so afterwards both gems look alike. Material and the other flags are
// left alone.
void copy_gem_look(int to, int from) {
    objects[to].descr_index = objects[from].descr_index;
    objects[to].colour = objects[from].colour;
}

// Relies on the rows of a class standing together in the table; a class split in two would end at
// the first gap.
int last_of_class(int first) {
    int cls = objects[first].class_code;
    int last = first;
    while (last + 1 < NUM_OBJECTS && objects[last + 1].class_code == cls) {
        last++;
    }
    return last;
}

void free_called_names() {
    for (int i = 0; i < NUM_OBJECTS; i++) {
        std::free(objects[i].called_name);
        // Cleared so that a second call, or a save after the free, does not touch a dead pointer.
        objects[i].called_name = nullptr;
    }
}

// Writes one fixed row of 28 bytes. The order and widths must match the offsets in get_kind, and a
// change here also moves NAMES_CALLED_OFF.
void put_kind(std::vector<unsigned char> &o, const object_kind &k) {
    put16(o, k.name_index);
    put16(o, k.descr_index);
    put32(o, k.called_name ? 1u : 0u); // only tells that a name follows
    // Three bytes carry the flags, so only bits 0 to 23 survive a save.
    o.push_back(static_cast<unsigned char>(k.flags & 0xff));
    o.push_back(static_cast<unsigned char>((k.flags >> 8) & 0xff));
    o.push_back(static_cast<unsigned char>((k.flags >> 16) & 0xff));
    o.push_back(static_cast<unsigned char>(k.skill));
    o.push_back(k.property);
    o.push_back(static_cast<unsigned char>(k.class_code));
    o.push_back(static_cast<unsigned char>(k.delay));
    o.push_back(k.colour);
    put16(o, k.probability);
    put16(o, k.weight);
    put16(o, k.cost);
    o.push_back(static_cast<unsigned char>(k.small_damage));
    o.push_back(static_cast<unsigned char>(k.large_damage));
    o.push_back(static_cast<unsigned char>(k.bonus1));
    o.push_back(static_cast<unsigned char>(k.bonus2));
    put16(o, k.nutrition);
}

// Returns whether a name follows the row.
bool get_kind(const unsigned char *p, object_kind &k) {
    k.name_index = static_cast<int16_t>(get16_signed(p));
    k.descr_index = static_cast<int16_t>(get16_signed(p + 2));
    bool named = get32(p + 4) != 0;
    // The row holds no text; decode_object_names attaches the name once the whole block has been
    // accepted.
    k.called_name = nullptr;
    k.flags = static_cast<uint32_t>(p[8]) | static_cast<uint32_t>(p[9]) << 8 |
              static_cast<uint32_t>(p[10]) << 16;
    k.skill = static_cast<int8_t>(p[11]);
    k.property = p[12];
    k.class_code = static_cast<int8_t>(p[13]);
    k.delay = static_cast<int8_t>(p[14]);
    k.colour = p[15];
    k.probability = static_cast<int16_t>(get16_signed(p + 16));
    // The cast undoes the signed read: a weight of 40000 is read as -25536 and becomes 40000
    // again.
    k.weight = static_cast<uint16_t>(get16_signed(p + 18));
    k.cost = static_cast<int16_t>(get16_signed(p + 20));
    k.small_damage = static_cast<int8_t>(p[22]);
    k.large_damage = static_cast<int8_t>(p[23]);
    k.bonus1 = static_cast<int8_t>(p[24]);
    k.bonus2 = static_cast<int8_t>(p[25]);
    k.nutrition = static_cast<uint16_t>(get16_signed(p + 26));
    return named;
}

// Adapts mread, which returns 0 on success, to the true-on-success reader that decode_object_names
// expects. ctx points to the file descriptor.
bool mread_exact(void *ctx, void *buf, size_t n) {
    int fd = *static_cast<int *>(ctx);
    return mread(fd, buf, static_cast<unsigned>(n)) == 0;
}

} // namespace

void init_objects() {
    // A game starts from the table as shipped; names called in an earlier game go.
    free_called_names();
    // Runs one row past the last kind, because the table ends with a closing row.
    for (int i = 0; i <= NUM_OBJECTS; i++) {
        objects[i] = shipped_objects[i];
    }
    for (int &b : bases) {
        b = 0;
    }
    for (int16_t &d : disco) {
        d = 0;
    }
    // Each kind starts with its own appearance; the shuffles below then only permute these
    // indices.
    for (int i = 0; i < NUM_OBJECTS; i++) {
        objects[i].name_index = static_cast<int16_t>(i);
        objects[i].descr_index = static_cast<int16_t>(i);
    }

    int first = 0;
    while (first < NUM_OBJECTS) {
        int cls = objects[first].class_code;
        int last = last_of_class(first);
        // Must be set before setgemprobs runs, which finds the first gem through bases[GEM_CLASS].
        bases[cls] = first;
        if (cls == GEM_CLASS) {
            setgemprobs(nullptr);
            // Some gems vary in colour from game to game. Turquoise and aquamarine each take the
            // sapphire look half the time; fluorite keeps its own look one time in four and
            // otherwise copies sapphire, diamond or emerald.
            if (rn2(2)) {
                copy_gem_look(TURQUOISE, SAPPHIRE);
            }
            if (rn2(2)) {
                copy_gem_look(AQUAMARINE, SAPPHIRE);
            }
            switch (rn2(4)) {
            case 1:
                copy_gem_look(FLUORITE, SAPPHIRE);
                break;
            case 2:
                copy_gem_look(FLUORITE, DIAMOND);
                break;
            case 3:
                copy_gem_look(FLUORITE, EMERALD);
                break;
            default:
                break;
            }
        }
        int sum = 0;
        for (int i = first; i <= last; i++) {
            sum += objects[i].probability;
        }
        // A class without any odds shares 1000 evenly. Adding the position before dividing spreads
        // the remainder, so the total is exactly 1000: three kinds get 333, 333 and 334.
        if (sum == 0) {
            int n = last - first + 1;
            for (int i = first; i <= last; i++) {
                objects[i].probability = static_cast<int16_t>((1000 + (i - first)) / n);
            }
        }
        first = last + 1;
    }

    for (int n = 1; n < MAXOCLASSES; n++) {
        first = bases[n];
        // A class with no rows still has base 0, which belongs to another class, so it is skipped
        // here.
        if (objects[first].class_code != n) {
            continue;
        }
        int last = last_of_class(first);
        // The first row speaks for its whole class. Weapons, tools and gems keep their looks here,
        // and armour is shuffled in smaller groups below.
        if (!has_appearance(first) || n == WEAPON_CLASS || n == ARMOR_CLASS || n == TOOL_CLASS ||
            n == GEM_CLASS) {
            continue;
        }
        int end = last;
        if (n == POTION_CLASS) {
            end = POT_PARALYSIS;
        } else if (n == AMULET_CLASS || n == SCROLL_CLASS || n == SPBOOK_CLASS) {
            // Backs over the trailing kinds that are not magical or are one of a kind, so these
            // keep their own fixed look.
            while (end > first &&
                   (!objects_flag(end, KF_MAGICAL) || objects_flag(end, KF_ONE_OF_A_KIND))) {
                end--;
            }
        }
        shuffle(first, end, true);
    }

    // Each armour group is a run of neighbouring rows, so reordering the table changes who takes
    // part. Material stays with the kind here; only look, colour and the KF_HARD bit move.
    shuffle(HELMET, HELM_OF_TELEPATHY, false);
    shuffle(LEATHER_GLOVES, GAUNTLETS_OF_DEXTERITY, false);
    shuffle(ROBE, ROBE_OF_WEAKNESS, false);
    shuffle(CLOAK_OF_PROTECTION, CLOAK_OF_DISPLACEMENT, false);
    shuffle(SPEED_BOOTS, LEVITATION_BOOTS, false);

    // Has to follow the last shuffle, since tiles are derived from the final descr_index values.
    shuffle_tiles();
}

// Rewrites the odds of every gem up to LAST_GEM on each call, so going back up makes the precious
// ones impossible again.
void setgemprobs(const level_id *lev) {
    int lv = 0;
    if (lev != nullptr) {
        int ledger = ledger_no(lev);
        int top = maxledgerno();
        if (ledger > top) {
            ledger = top;
        }
        lv = ledger / 3;
    }
    int first = bases[GEM_CLASS];
    int j;
    // The first 9 - lv gems get no chance. Ledger number 12 gives lv 4 and bars five gems; from 27
    // on none are barred.
    for (j = 0; j < 9 - lv; j++) {
        objects[first].probability = 0;
        first++;
    }
    if (first > LAST_GEM || objects[first].class_code != GEM_CLASS ||
        obj_descr[first].name == nullptr) {
        raw_printf("Not enough gems? - first=%d j=%d LAST_GEM=%d", first, j, LAST_GEM);
        win_wait_synch();
    }
    // The remaining gems share 171 in total, with the remainder going to the later ones: four gems
    // get 42, 43, 43 and 43.
    for (j = first; j <= LAST_GEM; j++) {
        objects[j].probability = static_cast<int16_t>((171 + j - first) / (LAST_GEM + 1 - first));
    }
}

void oinit() {
    setgemprobs(&u.level_now);
}

void objects_init() {}

// Taken from the files' own numbering, not from the table as it stands, so that shuffling twice
// in one run (a new game's table, then a restored one's) still shows each appearance's picture.
void shuffle_tiles() {
    for (int i = 0; i < NUM_OBJECTS; i++) {
        glyph2tile[OBJ_GLYPH_BASE + i] =
            default_glyph_tile(OBJ_GLYPH_BASE + objects[i].descr_index);
    }
}

int find_skates() {
    // The boots are shuffled only within this range, so the look cannot have gone to a kind
    // outside it.
    for (int i = SPEED_BOOTS; i <= LEVITATION_BOOTS; i++) {
        const char *look = obj_appearance(i);
        if (look != nullptr && std::strcmp(look, "snow boots") == 0) {
            return i;
        }
    }
    impossible("snow boots not found?");
    return -1;
}

void discover_object(int kind, bool mark_known, bool credit_hero) {
    // A hallucinating hero learns nothing; but a name he gives a kind is kept, and joins the list
    // where forgetting it or taking it back looks for it.
    if ((mark_known && hero_hallucinating()) || objects_flag(kind, KF_KIND_KNOWN)) {
        return;
    }
    int cls = objects[kind].class_code;
    int slot = bases[cls];
    // Stops at the kind's own slot or at the first empty one. A kind listed earlier for its called
    // name therefore keeps its place when it is identified, and no kind is listed twice.
    while (slot < NUM_OBJECTS && disco[slot] != 0 && disco[slot] != kind) {
        slot++;
    }
    if (slot < NUM_OBJECTS) {
        disco[slot] = static_cast<int16_t>(kind);
    }
    if (mark_known) {
        objects[kind].flags |= KF_KIND_KNOWN;
        if (credit_hero) {
            exercise(A_WIS, true);
        }
    }
    // The inventory display is not refreshed during the first move.
    if (moves > 1) {
        win_update_inventory();
    }
}

void undiscover_object(int kind) {
    // A known kind stays listed even when its called name is taken away.
    if (objects_flag(kind, KF_KIND_KNOWN)) {
        return;
    }
    int cls = objects[kind].class_code;
    bool found = false;
    int slot = bases[cls];
    // One pass finds the kind and moves each later entry down a slot. Removing 8 from 5, 8, 7, 0
    // gives 5, 7, 7, 0, and clearing the last used slot leaves 5, 7, 0, 0. The list must stay
    // packed because the searches stop at the first 0.
    for (; slot < NUM_OBJECTS && disco[slot] != 0 && objects[slot].class_code == cls; slot++) {
        if (found) {
            disco[slot - 1] = disco[slot];
        } else if (disco[slot] == kind) {
            found = true;
        }
    }
    if (found) {
        disco[slot - 1] = 0;
    } else {
        impossible("named object not in disco");
    }
    win_update_inventory();
}

int dodiscovered() {
    winid win = win_create_qzwindow(WINDOW_MENU);
    win_start_menu(win);
    const menu_ident none{};
    int count = 0;

    win_add_menu(win, NO_GLYPH, &none, 0, 0, ATR_BOLD, "発見物一覧", false);
    win_add_menu(win, NO_GLYPH, &none, 0, 0, ATR_NONE, "", false);

    bool heading = false;
    for (int16_t k : uniq_objs) {
        if (!objects_flag(k, KF_KIND_KNOWN)) {
            continue;
        }
        if (!heading) {
            win_add_menu(win, NO_GLYPH, &none, 0, 0, iflags.menu_headings, "特殊アイテム", false);
            heading = true;
        }
        char line[256];
        std::snprintf(line, sizeof line, "  %s", jtrns_obj(' ', obj_actual_name(k)));
        win_add_menu(win, OBJ_GLYPH_BASE + k, &none, 0, 0, ATR_NONE, line, false);
        count++;
    }

    count += disp_artifact_discoveries(win);

    // The option string need not be terminated when it fills its field.
    char order[sizeof flags.inv_order + 2] = {};
    size_t n = strnlen(flags.inv_order, sizeof flags.inv_order);
    std::memcpy(order, flags.inv_order, n);
    if (std::memchr(order, VENOM_CLASS, n) == nullptr) {
        order[n] = VENOM_CLASS;
    }
    for (const char *s = order; *s; s++) {
        int cls = static_cast<unsigned char>(*s);
        // The characters come from an option and are used to index bases, so values outside the
        // class range are dropped.
        if (cls <= 0 || cls >= MAXOCLASSES) {
            continue;
        }
        int first = bases[cls];
        if (objects[first].class_code != cls) {
            continue;
        }
        bool class_heading = false;
        for (int slot = first; slot < NUM_OBJECTS && objects[slot].class_code == cls; slot++) {
            int k = disco[slot];
            if (k == 0) {
                continue;
            }
            // Lists a kind the player has named, or a known one that had an appearance to see
            // through. A known kind without either would tell nothing new.
            if (objects[k].called_name == nullptr &&
                !(objects_flag(k, KF_KIND_KNOWN) && has_appearance(k))) {
                continue;
            }
            // Written only when the first entry of the class turns up, so a class with nothing to
            // show gets no heading.
            if (!class_heading) {
                win_add_menu(win, NO_GLYPH, &none, 0, 0, iflags.menu_headings,
                             let_to_name(cls, false), false);
                class_heading = true;
            }
            char line[256];
            std::snprintf(line, sizeof line, "%s %s", objects_flag(k, KF_PRE_KNOWN) ? "*" : " ",
                          obj_typename(k));
            win_add_menu(win, OBJ_GLYPH_BASE + k, &none, 0, 0, ATR_NONE, line, false);
            count++;
        }
    }

    win_end_menu(win, nullptr);
    // The menu is built before it is known whether it has entries; an empty one is destroyed
    // unshown and a message is given instead.
    if (count == 0) {
        You("まだ何も発見していない．．．");
    } else {
        menu_pick *picks = nullptr;
        win_select_menu(win, PICK_NONE, &picks);
        std::free(picks);
    }
    win_destroy_qzwindow(win);
    return 0;
}

// The fixed part comes first: 72 bytes of bases, 1074 of disco and 15036 of rows, 16182 in all.
// The called names follow in kind order, only for rows whose name mark is set.
void encode_object_names(std::vector<unsigned char> &out) {
    for (int b : bases) {
        put32(out, static_cast<uint32_t>(b));
    }
    for (int16_t d : disco) {
        put16(out, d);
    }
    for (int i = 0; i < NUM_OBJECTS; i++) {
        put_kind(out, objects[i]);
    }
    for (int i = 0; i < NUM_OBJECTS; i++) {
        if (objects[i].called_name != nullptr) {
            // The length counts the terminator, so a four-letter name is stored as 5 followed by
            // five bytes.
            size_t len = std::strlen(objects[i].called_name) + 1;
            put32(out, static_cast<uint32_t>(len));
            const unsigned char *p =
                reinterpret_cast<const unsigned char *>(objects[i].called_name);
            out.insert(out.end(), p, p + len);
        }
    }
}

// Reads and checks everything into local copies first and touches the global tables only when
// nothing can fail any more. That is what leaves them unchanged on a damaged block.
bool decode_object_names(bool (*read)(void *ctx, void *buf, size_t n), void *ctx) {
    std::vector<unsigned char> fixed(NAMES_CALLED_OFF);
    if (!read(ctx, fixed.data(), fixed.size())) {
        return false;
    }
    int new_bases[MAXOCLASSES];
    for (int i = 0; i < MAXOCLASSES; i++) {
        new_bases[i] = static_cast<int32_t>(get32(&fixed[NAMES_BASES_OFF + 4 * i]));
        // Bases, disco entries and the row fields checked below later serve as array indices, so
        // one value out of range refuses the whole block.
        if (new_bases[i] < 0 || new_bases[i] >= NUM_OBJECTS) {
            return false;
        }
    }
    int16_t new_disco[NUM_OBJECTS];
    for (int i = 0; i < NUM_OBJECTS; i++) {
        new_disco[i] = static_cast<int16_t>(get16_signed(&fixed[NAMES_DISCO_OFF + 2 * i]));
        if (new_disco[i] < 0 || new_disco[i] >= NUM_OBJECTS) {
            return false;
        }
    }
    std::vector<object_kind> rows(NUM_OBJECTS);
    std::vector<bool> named(NUM_OBJECTS);
    for (int i = 0; i < NUM_OBJECTS; i++) {
        named[i] = get_kind(&fixed[NAMES_ROWS_OFF + SAVED_KIND_SIZE * i], rows[i]);
        const object_kind &k = rows[i];
        if (k.name_index < 0 || k.name_index >= NUM_OBJECTS || k.descr_index < 0 ||
            k.descr_index >= NUM_OBJECTS || k.class_code < 1 || k.class_code >= MAXOCLASSES ||
            k.colour >= 16) {
            return false;
        }
    }
    // Owns the names until they are handed to the table. Unnamed kinds stay null, so the cleanup
    // can free every entry.
    std::vector<char *> names(NUM_OBJECTS, nullptr);
    bool ok = true;
    for (int i = 0; i < NUM_OBJECTS && ok; i++) {
        if (!named[i]) {
            continue;
        }
        unsigned char lenbuf[4];
        if (!read(ctx, lenbuf, 4)) {
            ok = false;
            break;
        }
        int32_t len = static_cast<int32_t>(get32(lenbuf));
        // Checked before allocating, so a damaged length cannot ask for a huge buffer; one above
        // the signed range turns negative and is refused too.
        if (len < 1 || len > MAX_CALLED_LEN) {
            ok = false;
            break;
        }
        names[i] = static_cast<char *>(alloc(static_cast<size_t>(len)));
        // The pointer is stored before the read, so a failed read still has its buffer freed
        // below. The last byte must be the terminator because the name is later used as a C
        // string.
        if (!read(ctx, names[i], static_cast<size_t>(len)) || names[i][len - 1] != '\0') {
            ok = false;
        }
    }
    if (!ok) {
        for (char *p : names) {
            std::free(p);
        }
        return false;
    }

    // The old names must go before the rows are overwritten, or their pointers would be lost.
    free_called_names();
    for (int i = 0; i < MAXOCLASSES; i++) {
        bases[i] = new_bases[i];
    }
    for (int i = 0; i < NUM_OBJECTS; i++) {
        disco[i] = new_disco[i];
        objects[i] = rows[i];
        // Ownership of the name passes to the table here; free_called_names releases it later.
        objects[i].called_name = names[i];
    }
    objects[NUM_OBJECTS] = object_kind{};
    // The tile map is not part of the block and is rebuilt from the restored appearances.
    shuffle_tiles();
    return true;
}

void savenames(int fd, int mode) {
    // Counting and writing take the same path, so both passes hand bwrite the same bytes.
    if (mode & (SAVENAMES_COUNT | SAVENAMES_WRITE)) {
        std::vector<unsigned char> block;
        encode_object_names(block);
        bwrite(fd, block.data(), static_cast<unsigned>(block.size()));
    }
    // Comes after the encoding, so one call may both write and free without losing the names.
    if (mode & SAVENAMES_FREE) {
        free_called_names();
    }
}

bool restnames(int fd) {
    return decode_object_names(mread_exact, &fd);
}
