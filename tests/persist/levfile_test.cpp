// The level file: a level written and read back comes back as it was and writes the same bytes
// again; a broken or foreign file is refused and nothing of it becomes the level.
#include "combat/artifact.h"
#include "core/decl.h"
#include "core/hero.h"
#include "core/timeout.h"
#include "display/display.h"
#include "display/light.h"
#include "display/vision.h"
#include "dungeon/level.h"
#include "dungeon/mklev.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "monsters/worm.h"
#include "persist/save.h"
#include "persist/savelev.h"
#include "persist_fixture.h"
#include "society/gypsy.h"
#include "society/priest.h"
#include "society/shk.h"
#include "society/shknam.h"
#include "terrain/engrave.h"
#include "terrain/trap.h"
#include "tools/save_compare.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

constexpr int LEDGER = 3;

uint32_t next_id = 100;

// The level's first monster, its record grown by an extension of len bytes (zero), as the
// species given when it is not NON_PM.
monster *grow_first_monster(int len, int species = NON_PM) {
    monster *old = level.monster_list;
    monster *m = static_cast<monster *>(std::calloc(1, sizeof(monster) + size_t(len)));
    std::memcpy(static_cast<void *>(m), old, sizeof(monster));
    m->extension_length = int16_t(len);
    if (species != NON_PM) {
        m->form = &mons[species];
        m->species_number = m->birth_species = species;
    }
    m->peaceful = 1;
    for (object *o = m->inventory; o; o = o->next) {
        o->link.carrier = m;
    }
    level.monster_list = m;
    level.monster_grid[m->x][m->y] = m;
    std::free(old);
    return m;
}

// The level's monster made a pet: its record grown by a pet record with the pet's training.
pet_extension *make_first_monster_a_pet() {
    monster *m = grow_first_monster(PET_EXTENSION_LEN);
    m->tameness = 10;
    pet_extension *e = reinterpret_cast<pet_extension *>(mon_extension(m));
    e->drop_distance = 10000;
    e->apport = 7;
    e->hungry_time = 1400;
    e->old_goal_x = 30;
    e->old_goal_y = 12;
    e->abuse = 1;
    e->hp_max_penalty = 6;
    return e;
}

// The level's monster made a fortune-teller holding the hero's deposit and a part-drawn pack.
gypsy_extension *make_first_monster_a_gypsy() {
    monster *m = grow_first_monster(GYPSY_EXTENSION_LEN, PM_GYPSY);
    m->is_gypsy = 1;
    gypsy_extension *e = reinterpret_cast<gypsy_extension *>(mon_extension(m));
    e->credit = 10500;
    e->cards_left = 40;
    for (int i = 0; i < GYPSY_PACK_SIZE; i++) {
        e->pack[i] = int8_t((i * 7) % GYPSY_PACK_SIZE);
    }
    return e;
}

// The level's monster made the priest of a lawful temple, its shrine on this level.
priest_extension *make_first_monster_a_priest() {
    monster *m = grow_first_monster(PRIEST_EXTENSION_LEN, PM_ALIGNED_PRIEST);
    m->is_priest = 1;
    priest_extension *e = reinterpret_cast<priest_extension *>(mon_extension(m));
    *e = priest_extension{1, uint8_t(ROOMOFFSET), 40, 11, 0, int8_t(LEDGER)}; // lawful
    return e;
}

object *new_obj(int kind, int cls, const char *name = nullptr) {
    int nlen = name ? int(std::strlen(name)) + 1 : 0;
    object *o = static_cast<object *>(std::calloc(1, sizeof(object) + size_t(nlen)));
    o->id = next_id++;
    o->kind = int16_t(kind);
    o->class_code = int8_t(cls);
    o->quantity = 1;
    o->species = -1;
    o->name_length = uint8_t(nlen);
    if (name) {
        std::memcpy(obj_name(o), name, size_t(nlen));
    }
    return o;
}

void put_inside(object *box, object *o) {
    o->place = OBJ_CONTAINED;
    o->link.container = box;
    o->next = box->contents;
    box->contents = o;
}

void mark_current_level();
void expect_marked_level_untouched();

class LevelFileTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        clear_level();
        u.level_now = {0, int8_t(LEDGER)};
        u.steed = nullptr;
        kelmpid = 1;
        monstermoves = 500;
    }
    void TearDown() override {
        savelev(-1, 0, SAVE_FREE);
        PersistTest::TearDown();
    }

    static void clear_level() {
        savelev(-1, 0, SAVE_FREE);
        std::memset(static_cast<void *>(&level), 0, sizeof level);
        nroom = nsubroom = 0;
        rooms[0].high_x = -1;
        std::memset(doors, 0, sizeof doors);
        upstair = dnstair = upladder = dnladder = sstairs = stairway{};
        updest = dndest = arrival_area{};
    }

    // A level with varied terrain, stairs, doors, traps, a pile, a buried object and a monster
    // carrying a box in a bag.
    void build_level() {
        for (int x = 0; x < COLNO; x++) {
            for (int y = 0; y < ROWNO; y++) {
                map_cell &c = level.cells[x][y];
                c.terrain = int8_t((x * 7 + y) % 3 == 0 ? TER_ROOM : TER_STONE);
                c.memory = uint32_t(x % 5);
                c.lit = (y % 2) != 0;
            }
        }
        level.cells[10][5].terrain = TER_DOOR;
        level.cells[10][5].info = D_ISOPEN;
        level.flags.fountain_count = 2;
        level.flags.has_zoo = 1;
        upstair = {5, 6, {0, 2}, 1};
        dnstair = {40, 12, {0, 4}, 0};
        updest = {1, 1, 9, 9, 2, 2, 3, 3};
        doors[0] = {10, 5, 0};
        doors[1] = {30, 7, 2};
        for (int i = 0; i < 3; i++) {
            trap *t = new trap{};
            t->tx = int8_t(20 + i);
            t->ty = 3;
            t->kind = uint8_t(ARROW_TRAP + i);
            t->seen = i == 1;
            t->next = ftrap;
            ftrap = t;
        }
        place_object(new_obj(1, WEAPON_CLASS), 15, 8);
        place_object(new_obj(2, WEAPON_CLASS, "Sting"), 15, 8);
        place_object(new_obj(3, WEAPON_CLASS), 16, 9);
        object *b = new_obj(4, WEAPON_CLASS);
        b->place = OBJ_BURIED;
        b->x = 3;
        b->y = 4;
        level.buried_object_list = b;

        monster *m = static_cast<monster *>(std::calloc(1, sizeof(monster)));
        m->id = next_id++;
        m->species_number = 5;
        m->form = &mons[5];
        m->x = 33;
        m->y = 11;
        m->hp = m->hp_max = 9;
        m->can_move = 1;
        object *bag = new_obj(SACK, TOOL_CLASS);
        object *box = new_obj(LARGE_BOX, TOOL_CLASS);
        object *gem = new_obj(5, WEAPON_CLASS);
        put_inside(box, gem);
        put_inside(bag, box);
        object *sword = new_obj(6, WEAPON_CLASS);
        sword->worn_mask = 0x100;
        bag->next = sword;
        for (object *o = bag; o; o = o->next) {
            o->place = OBJ_MINVENT;
            o->link.carrier = m;
        }
        m->inventory = bag;
        m->wielded = sword;
        level.monster_list = m;
        level.monster_grid[m->x][m->y] = m;
    }

    std::string file_name() const {
        char name[64];
        std::snprintf(name, sizeof name, "1lock.%d", LEDGER);
        return name;
    }

    // Writes the current level to its file (mode 2 keeps it, 6 frees it) and gives the bytes;
    // `as_it_lies` writes what the game's writer would put right.
    std::string write_level(int mode, bool as_it_lies = false) {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = create_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        bufon();
        (as_it_lies ? savelev_as_it_lies : savelev)(fd, LEDGER, mode);
        bclose(fd);
        return read_file(file_name());
    }

    // The level of build_level, spoiled, written as it lies (the writer of the game would put
    // it right) and read back: refused with a message, the level on hand untouched.
    void expect_damage_refused(void (*spoil)()) {
        clear_level();
        build_level();
        spoil();
        std::string bytes = write_level(SAVE_WRITE, true);
        clear_level();
        mark_current_level();
        write_file(file_name(), bytes);
        EXPECT_FALSE(read_level());
        EXPECT_NE(getlev_error[0], '\0');
        expect_marked_level_untouched();
    }

    bool read_level() {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = open_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        minit();
        bool ok = getlev(fd, kelmpid, LEDGER, false);
        game_close(fd);
        return ok;
    }
};

TEST_F(LevelFileTest, ALevelReadBackWritesTheSameBytesAgain) {
    build_level();
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(level.object_list, nullptr);
    EXPECT_EQ(level.monster_list, nullptr);
    EXPECT_EQ(ftrap, nullptr);
    EXPECT_TRUE(level_info[LEDGER] & LEVEL_VISITED);

    ASSERT_TRUE(read_level()) << getlev_error;
    std::string second = write_level(SAVE_WRITE);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the second writing differs";
}

// Where a little-endian word of `width` bytes first stands in the bytes, from `from` on.
size_t word_at(const std::string &bytes, uint32_t word, int width, size_t from = 0) {
    std::string w;
    for (int i = 0; i < width; i++) {
        w += char(word >> (8 * i));
    }
    return bytes.find(w, from);
}

// The records of a level as the save comparison names a difference in them: every part of the
// level of build_level is found where the writer put it, the kit inside its monster, the box's
// gem inside the box inside the bag.
TEST_F(LevelFileTest, EachRecordOfALevelIsNamedWhereItLies) {
    using save_compare::level_part_at;
    build_level();
    const uint32_t stamp = game_stamp;
    game_stamp = 0x5A3C9E71; // a stamp no other bytes of the level take for a level's head
    const monster *m = level.monster_list;
    const object *bag = m->inventory, *box = bag->contents, *gem = box->contents;
    const std::string mon = std::to_string(m->id), sword = std::to_string(m->wielded->id);
    const std::string plain =
        save_compare::decoded_save(std::string(16, '\0') + write_level(SAVE_WRITE));
    game_stamp = stamp;
    size_t end = 0;
    EXPECT_EQ(level_part_at(plain, 0, plain.size(), &end), "");
    EXPECT_EQ(end, plain.size()) << "the records add up to the whole level";

    // a record found by its id and the field after it: the record's start
    auto record_of = [&](uint32_t id, size_t id_in_record, int16_t next, size_t next_in_record) {
        for (size_t at = word_at(plain, id, 4); at != std::string::npos;
             at = word_at(plain, id, 4, at + 1)) {
            const size_t rec = at - id_in_record;
            if (at >= id_in_record &&
                save_compare::save_int(plain, rec + next_in_record, 2) == next) {
                return rec;
            }
        }
        ADD_FAILURE() << "no record of id " << id;
        return size_t(0);
    };
    const size_t mrec = record_of(m->id, 8, 5, 12), srec = record_of(m->wielded->id, 12, 6, 18);
    const size_t grec = record_of(gem->id, 12, 5, 18);
    const size_t buried = record_of(level.buried_object_list->id, 12, 4, 18);
    const struct {
        size_t at;
        std::string named;
    } rows[] = {
        {0, "the level's head, its byte 0"},
        {save_compare::map_offset() + 3, "the map, its byte 3"},
        {mrec + 96, "monster id " + mon + " of species 5, its byte 96 (wielded link)"},
        {mrec - 2, "monster id " + mon + " of species 5, its length word"},
        {srec + 60, "object id " + sword + " of kind 6 in the pack of monster " + mon +
                        ", its byte 60 (worn mask)"},
        {grec + 28, "object id " + std::to_string(gem->id) +
                        " of kind 5 in the contents of object " + std::to_string(box->id) +
                        ", its byte 28 (quantity)"},
        {buried + 18, "object id " + std::to_string(level.buried_object_list->id) +
                          " of kind 4 in the buried objects, its byte 18 (kind)"},
        {plain.size() - 1, "the count of regions, its byte 3"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.named);
        EXPECT_EQ(level_part_at(plain, 0, r.at), r.named);
    }
    // a trap, and the whole save's naming with the level it lies in
    const size_t trap = plain.find(std::string("\0\0\0\0\x15\x03", 6)); // at (21, 3)
    ASSERT_NE(trap, std::string::npos);
    EXPECT_TRUE(level_part_at(plain, 0, trap).starts_with("a trap, its byte"))
        << level_part_at(plain, 0, trap);
    EXPECT_EQ(save_compare::record_at(plain, mrec + 96),
              "in the level of ledger " + std::to_string(LEDGER) + " (the hero's): monster id " +
                  mon + " of species 5, its byte 96 (wielded link)");
}

// The save comparison places the fields of the object and monster records by writing them
// through the game's field lists: every bit those lists write is some named field's, and no bit
// two fields', so a field added to a list or moved in it is named where it lands.
TEST(SaveCompareLayout, EveryBitTheObjectAndMonsterListsWriteHasOneName) {
    for (const auto *l : {&save_compare::object_layout(), &save_compare::monster_layout()}) {
        SCOPED_TRACE(l == &save_compare::object_layout() ? "object" : "monster");
        ASSERT_EQ(l->written.size(), l->size);
        std::vector<uint8_t> named(l->size, 0);
        for (const save_compare::field_place &f : l->fields) {
            for (const auto &[byte, bits] : f.bits) {
                EXPECT_EQ(named[byte] & bits, 0) << f.name << " shares bits of byte " << byte;
                named[byte] = uint8_t(named[byte] | bits);
            }
        }
        for (size_t i = 0; i < l->size; i++) {
            EXPECT_EQ(int(named[i]), int(l->written[i])) << "byte " << i;
        }
    }
    // a bit field is named to its bit, and a whole field by its name alone
    const save_compare::record_layout &o = save_compare::object_layout();
    const size_t status = o.at("cursed");
    EXPECT_EQ(o.named_at(status, 0x01), "cursed");
    EXPECT_EQ(o.named_at(status, 0x03), "cursed, blessed");
    EXPECT_EQ(o.named_at(o.at("kind") + 1), "kind");
}

TEST_F(LevelFileTest, MonstersWithTheirKitsWriteTheSameBytesAgain) {
    build_level();
    // armed monsters made as a level makes them, one of them named
    in_mklev = true;
    int made = 0;
    for (int x = 1; x < COLNO && made < 12; x++) {
        for (int y = 0; y < ROWNO && made < 12; y++) {
            if (level.cells[x][y].terrain == TER_ROOM && !level.monster_grid[x][y] &&
                (x * 3 + y) % 11 == 0) {
                static const int kinds[] = {PM_SOLDIER, PM_DWARF, PM_GHOST, PM_HILL_ORC};
                made += makemon(&mons[kinds[made % 4]], x, y, creation_flag::no_wait) != nullptr;
            }
        }
    }
    in_mklev = false;
    ASSERT_GE(made, 8);
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    int back = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        back++;
        if (m->species_number == PM_GHOST) {
            EXPECT_NE(mon_name(m), nullptr) << "a ghost keeps its name";
        }
    }
    EXPECT_EQ(back, made + 1);
    std::string second = write_level(SAVE_WRITE);
    EXPECT_TRUE(first == second) << "the second writing differs";
}

TEST_F(LevelFileTest, CorpsesStatuesAndWoundedMonstersWriteTheSameBytesAgain) {
    build_level();
    vision_init(); // deaths redraw their squares
    // a pet and a unique die keeping themselves in their corpses, a monster turns to stone,
    // others die plainly, and the living are hurt
    int squares = 0, dead = 0, wounded = 0;
    for (int x = 1; x < COLNO; x++) {
        for (int y = 0; y < ROWNO; y++) {
            if (level.cells[x][y].terrain != TER_ROOM || level.monster_grid[x][y] ||
                level.object_grid[x][y] || (x * 3 + y) % 7 != 0) {
                continue;
            }
            static const int kinds[] = {PM_KITTEN, PM_MEDUSA,       PM_HILL_ORC,   PM_COYOTE,
                                        PM_DWARF,  PM_HUMAN_ZOMBIE, PM_WOOD_GOLEM, PM_RED_DRAGON};
            monster *m = makemon(&mons[kinds[squares % 8]], x, y,
                                 creation_flag::no_wait | creation_flag::no_inventory);
            if (!m) {
                continue;
            }
            switch (squares++ % 4) {
            case 0:
                m->tameness = m->form == &mons[PM_KITTEN] ? 10 : 0;
                (void)make_corpse(m);
                mongone(m);
                dead++;
                break;
            case 1:
                monstone(m);
                dead++;
                break;
            case 2:
                m->hp = m->hp_max > 1 ? m->hp_max / 2 : 1;
                wounded++;
                break;
            default:
                mondied(m);
                dead++;
                break;
            }
        }
    }
    dmonsfree();
    ASSERT_GE(dead, 6);
    ASSERT_GE(wounded, 2);
    int attached = 0, statues = 0;
    for (object *o = level.object_list; o; o = o->next) {
        attached += o->attachment == OATTACHED_MONST;
        statues += o->kind == STATUE;
    }
    ASSERT_GE(attached, 1) << "a corpse keeps its monster";
    ASSERT_GE(statues, 1);

    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    int hurt = 0;
    for (monster *m = level.monster_list; m; m = m->next) {
        hurt += m->hp < m->hp_max;
    }
    EXPECT_EQ(hurt, wounded);
    std::string second = write_level(SAVE_WRITE);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the second writing differs";
}

TEST_F(LevelFileTest, APetComesBackWithItsTraining) {
    build_level();
    pet_extension sent = *make_first_monster_a_pet();
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *m = level.monster_list;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tameness, 10);
    ASSERT_EQ(m->extension_length, PET_EXTENSION_LEN);
    EXPECT_EQ(std::memcmp(mon_extension(m), &sent, sizeof sent), 0);
    ASSERT_NE(m->inventory, nullptr);
    EXPECT_EQ(m->inventory->link.carrier, m);
    EXPECT_TRUE(first == write_level(SAVE_WRITE)) << "the second writing differs";
}

TEST_F(LevelFileTest, AFortuneTellerComesBackWithTheDepositAndHerPack) {
    build_level();
    gypsy_extension sent = *make_first_monster_a_gypsy();
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *m = level.monster_list;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->is_gypsy, 1);
    ASSERT_EQ(m->extension_length, GYPSY_EXTENSION_LEN);
    EXPECT_EQ(std::memcmp(mon_extension(m), &sent, sizeof sent), 0);
    EXPECT_TRUE(first == write_level(SAVE_WRITE)) << "the second writing differs";
}

TEST_F(LevelFileTest, APriestComesBackWithItsShrine) {
    build_level();
    priest_extension sent = *make_first_monster_a_priest();
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *m = level.monster_list;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->is_priest, 1);
    ASSERT_EQ(m->extension_length, PRIEST_EXTENSION_LEN);
    EXPECT_EQ(std::memcmp(mon_extension(m), &sent, sizeof sent), 0);
    EXPECT_TRUE(first == write_level(SAVE_WRITE)) << "the second writing differs";
}

// A level left at turn 500 and copied by a save at turn 520 (the hero on no level while the save
// reads it) is neither caught up nor given a new clock: when the hero comes back at turn 540, its
// monster catches up with all 40 turns it was away, as without the save, and once the level is in
// play again its record carries the turn it is written.
TEST_F(LevelFileTest, ALevelCopiedByASaveKeepsTheTurnItWasLeft) {
    build_level();
    level.monster_list->frozen_timer = 100;
    write_level(SAVE_WRITE | SAVE_FREE); // left at 500
    monstermoves = 520;
    u.level_now = {0, 0};
    ASSERT_TRUE(read_level()) << getlev_error;
    EXPECT_EQ(level.monster_list->frozen_timer, 100) << "caught up by the copy";
    write_level(SAVE_WRITE | SAVE_FREE);
    monstermoves = 540;
    u.level_now = {0, int8_t(LEDGER)};
    ASSERT_TRUE(read_level()) << getlev_error;
    EXPECT_EQ(omoves, 500);
    ASSERT_NE(level.monster_list, nullptr);
    EXPECT_EQ(level.monster_list->frozen_timer, 60);
    write_level(SAVE_WRITE | SAVE_FREE); // left again, at 540
    u.level_now = {0, 0};
    ASSERT_TRUE(read_level()) << getlev_error;
    EXPECT_EQ(omoves, 540);
}

TEST_F(LevelFileTest, EverythingComesBackInItsPlaceAndOrder) {
    build_level();
    map_cell before[COLNO][ROWNO];
    std::memcpy(before, level.cells, sizeof before);
    write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;

    EXPECT_EQ(std::memcmp(before, level.cells, sizeof before), 0);
    EXPECT_EQ(upstair.x, 5);
    EXPECT_EQ(dnstair.destination.dlevel, 4);
    EXPECT_EQ(updest.inner_high_x, 3);
    EXPECT_EQ(doors[1].key_artifact, 2);
    EXPECT_EQ(level.flags.fountain_count, 2);
    EXPECT_TRUE(level.flags.has_zoo);
    EXPECT_EQ(omoves, 500);

    // traps keep their list order (newest first)
    std::vector<int> trap_x;
    for (trap *t = ftrap; t; t = t->next) {
        trap_x.push_back(t->tx);
    }
    EXPECT_EQ(trap_x, (std::vector<int>{22, 21, 20}));

    // the floor list and the pile keep their order; the name survives
    std::vector<int> kinds;
    for (object *o = level.object_list; o; o = o->next) {
        kinds.push_back(o->kind);
        EXPECT_EQ(o->place, OBJ_FLOOR);
    }
    EXPECT_EQ(kinds, (std::vector<int>{3, 2, 1}));
    object *pile = level.object_grid[15][8];
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->kind, 2);
    EXPECT_STREQ(obj_name(pile), "Sting");
    ASSERT_NE(pile->link.next_here, nullptr);
    EXPECT_EQ(pile->link.next_here->kind, 1);
    ASSERT_NE(level.buried_object_list, nullptr);
    EXPECT_EQ(level.buried_object_list->place, OBJ_BURIED);

    // the monster, its bag with a box with a gem inside, every link set
    monster *m = level.monster_list;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->form, &mons[5]);
    EXPECT_EQ(level.monster_grid[33][11], m);
    object *bag = m->inventory;
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->place, OBJ_MINVENT);
    EXPECT_EQ(bag->link.carrier, m);
    object *box = bag->contents;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->link.container, bag);
    ASSERT_NE(box->contents, nullptr);
    EXPECT_EQ(box->contents->kind, 5);
    EXPECT_EQ(box->contents->link.container, box);
    ASSERT_NE(bag->next, nullptr);
    EXPECT_EQ(m->wielded, bag->next);
}

// Reads the map runs of a level file: the count byte of each run.
std::vector<int> run_lengths(int fd) {
    minit();
    uint8_t head[LEVEL_HEADER_SIZE];
    EXPECT_EQ(mread(fd, head, sizeof head), 0);
    std::vector<int> runs;
    int cells = 0;
    while (cells < COLNO * ROWNO) {
        uint8_t count;
        map_cell c;
        EXPECT_EQ(mread(fd, &count, 1), 0);
        EXPECT_EQ(mread(fd, &c, sizeof c), 0);
        runs.push_back(count);
        cells += count;
    }
    return runs;
}

TEST_F(LevelFileTest, AnEvenMapIsSixRunsOf254AndOneOf156) {
    for (auto &col : level.cells) {
        for (map_cell &c : col) {
            c.terrain = TER_ROOM;
        }
    }
    write_level(SAVE_WRITE);
    char err[LEVELFILE_ERRBUF_SIZE];
    int fd = open_levelfile(LEDGER, err);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(run_lengths(fd), (std::vector<int>{254, 254, 254, 254, 254, 254, 156}));
    game_close(fd);
}

TEST_F(LevelFileTest, CellsDifferingOnlyInUncomparedBitsShareTheFirstCellsBits) {
    // bit 23 of the first word and bit 31 of the second are not compared
    uint32_t w[2];
    std::memcpy(w, &level.cells[1][0], 8);
    w[0] |= 0x00800000u;
    w[1] |= 0x80000000u;
    std::memcpy(&level.cells[1][0], w, 8);
    write_level(SAVE_WRITE | SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    uint32_t first[2], second[2];
    std::memcpy(first, &level.cells[0][0], 8);
    std::memcpy(second, &level.cells[1][0], 8);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(first[1], second[1]);
    EXPECT_EQ(first[1] & 0x80000000u, 0u); // from the run's first cell
}

// The level on hand when a read is refused: a mark in the map and an object on the floor.
void mark_current_level() {
    level.cells[7][7].terrain = TER_FOUNTAIN;
    place_object(new_obj(9, WEAPON_CLASS), 7, 7);
}

void expect_marked_level_untouched() {
    EXPECT_EQ(level.cells[7][7].terrain, TER_FOUNTAIN);
    ASSERT_NE(level.object_list, nullptr);
    EXPECT_EQ(level.object_list->kind, 9);
    EXPECT_EQ(level.object_list->next, nullptr);
    EXPECT_EQ(level.monster_list, nullptr);
    EXPECT_EQ(ftrap, nullptr);
    EXPECT_EQ(upstair.x, 0);
}

TEST_F(LevelFileTest, EveryTruncatedFileIsRefusedAndNothingIsApplied) {
    build_level();
    std::string whole = write_level(SAVE_WRITE | SAVE_FREE);
    clear_level();
    mark_current_level();
    for (size_t cut = 0; cut < whole.size(); cut++) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(whole.size()));
        write_file(file_name(), whole.substr(0, cut));
        EXPECT_FALSE(read_level());
        expect_marked_level_untouched();
    }
}

TEST_F(LevelFileTest, BytesAfterTheLevelAreRefused) {
    build_level();
    std::string whole = write_level(SAVE_WRITE | SAVE_FREE);
    clear_level();
    mark_current_level();
    write_file(file_name(), whole + std::string(1, '\x07'));
    EXPECT_FALSE(read_level());
    expect_marked_level_untouched();
}

// Damaged records, each written with one field out of its range.
TEST_F(LevelFileTest, RecordsOutOfRangeAreRefused) {
    struct damage_case {
        const char *what;
        void (*spoil)();
    };
    const damage_case cases[] = {
        {"trap kind past the last", [] { ftrap->kind = 31; }},
        {"trap row off the map", [] { ftrap->ty = ROWNO; }},
        {"object kind past the table", [] { level.object_list->kind = NUM_OBJECTS; }},
        {"object row off the map", [] { level.object_list->y = ROWNO + 3; }},
        {"object class past the last", [] { level.object_list->class_code = MAXOCLASSES; }},
        {"object of an artifact past the table",
         [] { level.object_list->artifact = NROFARTIFACTS + 1; }},
        {"object of a negative artifact number", [] { level.object_list->artifact = -3; }},
        {"object on the floor worn as armour", [] { level.object_list->worn_mask = 0x1; }},
        {"object worn in no slot there is", [] { level.object_list->worn_mask = 0x8000000; }},
        {"lamp with more fuel than a full charge",
         [] {
             level.object_list->kind = OIL_LAMP;
             level.object_list->class_code = TOOL_CLASS;
             level.object_list->age = 1501;
         }},
        {"lightsaber of a negative charge",
         [] {
             level.object_list->kind = GREEN_LIGHTSABER;
             level.object_list->class_code = WEAPON_CLASS;
             level.object_list->age = -1;
         }},
        {"monster column off the map", [] { level.monster_list->x = COLNO; }},
        {"monster species past the table", [] { level.monster_list->form = &mons[NUM_SPECIES]; }},
        {"monster birth species past the table",
         [] { level.monster_list->species_number = NUM_SPECIES; }},
        {"monster first form negative", [] { level.monster_list->birth_species = -1; }},
        {"monster's belief about the hero off the map",
         [] { level.monster_list->believed_y = ROWNO; }},
        {"monster's track off the map", [] { level.monster_list->track[2][0] = -1; }},
        {"monster posing as an object past the table",
         [] {
             level.monster_list->appearance_kind = 2;
             level.monster_list->appearance = NUM_OBJECTS;
         }},
        {"monster posing as no kind of thing", [] { level.monster_list->appearance_kind = 4; }},
        {"dead monster", [] { level.monster_list->hp = 0; }},
        // the time away would heal it up to none, and it would be placed dead
        {"living monster of no hit points at most", [] { level.monster_list->hp_max = 0; }},
        {"shopkeeper without its shop record", [] { level.monster_list->is_shopkeeper = 1; }},
        {"pet without its pet record", [] { level.monster_list->tameness = 10; }},
        {"fortune-teller with more cards than a pack",
         [] { make_first_monster_a_gypsy()->cards_left = GYPSY_PACK_SIZE + 1; }},
        {"fortune-teller with a card no pack holds",
         [] { make_first_monster_a_gypsy()->pack[3] = GYPSY_PACK_SIZE; }},
        {"pet whose goal is off the map", [] { make_first_monster_a_pet()->old_goal_x = 90; }},
        {"pet with a negative hit point penalty",
         [] { make_first_monster_a_pet()->hp_max_penalty = -4; }},
        {"pet with stray bits in its killed flag",
         [] { make_first_monster_a_pet()->killed_by_hero = 6; }},
        {"priest of no alignment there is",
         [] { make_first_monster_a_priest()->shrine_alignment = 3; }},
        {"priest whose altar is off the map",
         [] { make_first_monster_a_priest()->altar_y = ROWNO; }},
        {"priest of a temple past the rooms",
         [] { make_first_monster_a_priest()->temple_room = 200; }},
        {"two monsters on one square",
         [] {
             monster *twin = static_cast<monster *>(std::calloc(1, sizeof(monster)));
             std::memcpy(static_cast<void *>(twin), level.monster_list, sizeof(monster));
             twin->id = 999;
             twin->inventory = nullptr;
             twin->wielded = nullptr;
             twin->next = level.monster_list;
             level.monster_list = twin;
         }},
        {"staircase off the map", [] { dnstair.y = ROWNO; }},
        {"door off the map", [] { doors[3].x = COLNO + 1; }},
        {"arrival area off the map", [] { dndest.high_x = COLNO; }},
        {"map cell of no terrain", [] { level.cells[50][10].terrain = TER_MAX + 1; }},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        expect_damage_refused(c.spoil);
    }
}

// A monster of a level left for a while catches up with the time away: it heals up to its
// most, however many it has, and stands on the level alive.
TEST_F(LevelFileTest, AMonsterCatchesUpWithTheTimeAwayAndStaysAlive) {
    for (int32_t most : {9, INT32_MAX}) {
        SCOPED_TRACE(most);
        clear_level();
        build_level();
        level.monster_list->hp = most - 1;
        level.monster_list->hp_max = most;
        write_level(SAVE_WRITE | SAVE_FREE);
        monstermoves = moves = 900; // 400 turns away
        ASSERT_TRUE(read_level()) << getlev_error;
        monster *m = level.monster_grid[33][11];
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->hp, most);
        monstermoves = moves = 500;
    }
}

// A container's contents come back only whole: one damaged record inside, contents in an
// object that holds none, or containers nested past the bound refuse the file.
TEST_F(LevelFileTest, DamagedContainerRecordsAreRefusedWhole) {
    struct damage_case {
        const char *what;
        void (*spoil)();
    };
    const damage_case cases[] = {
        {"a record inside a box of a kind past the table",
         [] {
             object *box = new_obj(LARGE_BOX, TOOL_CLASS);
             put_inside(box, new_obj(7, WEAPON_CLASS));
             object *bad = new_obj(8, WEAPON_CLASS);
             bad->kind = NUM_OBJECTS + 4;
             put_inside(box, bad);
             place_object(box, 12, 12);
         }},
        {"a dagger with contents",
         [] {
             object *dagger = new_obj(DAGGER, WEAPON_CLASS);
             put_inside(dagger, new_obj(7, WEAPON_CLASS));
             place_object(dagger, 12, 12);
         }},
        {"sacks nested past the bound",
         [] {
             object *outer = new_obj(SACK, TOOL_CLASS);
             object *at = outer;
             for (int i = 0; i < 40; i++) {
                 object *inner = new_obj(SACK, TOOL_CLASS);
                 put_inside(at, inner);
                 at = inner;
             }
             place_object(outer, 12, 12);
         }},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        expect_damage_refused(c.spoil);
    }
}

TEST_F(LevelFileTest, ContainersAsFullAsTheBoundAllowsComeBack) {
    build_level();
    object *chest = new_obj(CHEST, TOOL_CLASS);
    for (int i = 0; i < 500; i++) {
        put_inside(chest, new_obj(1 + i % 20, WEAPON_CLASS));
    }
    place_object(chest, 12, 12);
    write_level(SAVE_WRITE | SAVE_FREE);
    clear_level();
    ASSERT_TRUE(read_level()) << getlev_error;
    object *back = level.object_grid[12][12];
    ASSERT_NE(back, nullptr);
    int n = 0;
    for (object *o = back->contents; o; o = o->next) {
        EXPECT_EQ(o->place, OBJ_CONTAINED);
        EXPECT_EQ(o->link.container, back);
        n++;
    }
    EXPECT_EQ(n, 500);
}

// A record of another game or another level is refused as that, no damage: the caller names the
// file and ends the game as tricked.
TEST_F(LevelFileTest, AFileOfAnotherGameOrLevelIsRefusedAsForeign) {
    struct foreign_case {
        const char *what;
        int pid, ledger;
        uint32_t stamp; // the game reading it
        const char *told;
    };
    game_stamp = 0x1234;
    const foreign_case cases[] = {
        {"another instance", 2, LEDGER, 0x1234, "PID (1) doesn't match saved PID (2)!"},
        {"another game", 1, LEDGER, 0x5678,
         "This level is of game 00001234, not of this game 00005678!"},
        {"another level", 1, LEDGER + 1, 0x1234, "This is level 3, not 4!"},
    };
    for (const foreign_case &c : cases) {
        SCOPED_TRACE(c.what);
        clear_level();
        game_stamp = 0x1234;
        build_level();
        write_level(SAVE_WRITE | SAVE_FREE);
        clear_level();
        mark_current_level();
        game_stamp = c.stamp;
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = open_levelfile(LEDGER, err);
        minit();
        EXPECT_FALSE(getlev(fd, c.pid, c.ledger, false));
        game_close(fd);
        EXPECT_TRUE(getlev_foreign);
        EXPECT_STREQ(getlev_error, c.told);
        expect_marked_level_untouched();
        EXPECT_NE(std::string(level_file_refusal(LEDGER)).find("1lock.3"), std::string::npos);
    }
    // read for no check (a save file's), it tells what it is
    clear_level();
    game_stamp = 0x1234;
    build_level();
    write_level(SAVE_WRITE | SAVE_FREE);
    char err[LEVELFILE_ERRBUF_SIZE];
    int fd = open_levelfile(LEDGER, err);
    minit();
    EXPECT_TRUE(getlev(fd, 0, 0, false)) << getlev_error;
    game_close(fd);
    EXPECT_EQ(getlev_stored_ledger, LEDGER);
    EXPECT_EQ(getlev_stored_game, 0x1234u);
    game_stamp = 0;
}

TEST(IdMapping, NewestMappingWinsAcrossBlocks) {
    clear_id_mapping();
    for (uint32_t i = 1; i <= 150; i++) {
        add_id_mapping(i, 1000 + i);
    }
    add_id_mapping(5, 7777);
    uint32_t out = 0;
    EXPECT_TRUE(lookup_id_mapping(5, &out));
    EXPECT_EQ(out, 7777u);
    EXPECT_TRUE(lookup_id_mapping(64, &out));
    EXPECT_EQ(out, 1064u);
    EXPECT_TRUE(lookup_id_mapping(150, &out));
    EXPECT_EQ(out, 1150u);
    EXPECT_FALSE(lookup_id_mapping(151, &out));
    clear_id_mapping();
    EXPECT_FALSE(lookup_id_mapping(5, &out));
    EXPECT_EQ(n_ids_mapped, 0);
}

} // namespace

namespace {

class LevelFileOwnersTest : public LevelFileTest {
protected:
    void TearDown() override {
        clear_timers();
        LevelFileTest::TearDown();
    }
};

TEST_F(LevelFileOwnersTest, TimersAndLightsComeBackOnTheirObjects) {
    build_level();
    object *lamp = level.object_grid[16][9];
    ASSERT_NE(lamp, nullptr);
    uint32_t lamp_id = lamp->id;
    start_timer(10, TIMER_OBJECT, TT_BURN_OBJECT, lamp);
    new_light_source(16, 9, 2, LS_OBJECT, lamp);
    lamp->lit = 1;
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    EXPECT_EQ(timer_base, nullptr);
    EXPECT_EQ(light_base, nullptr);

    ASSERT_TRUE(read_level()) << getlev_error;
    object *back = level.object_grid[16][9];
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, lamp_id);
    ASSERT_NE(timer_base, nullptr);
    EXPECT_EQ(timer_base->arg, back);
    EXPECT_EQ(back->timer_count, 1);
    ASSERT_NE(light_base, nullptr);
    EXPECT_EQ(light_base->owner, back);
    EXPECT_TRUE(first == write_level(SAVE_WRITE)) << "the second writing differs";
}

TEST_F(LevelFileOwnersTest, ATimerWhoseOwnerIsMissingIsRefused) {
    build_level();
    // an object the level's lists do not hold, but whose timer the level keeps
    object *stray = new_obj(7, WEAPON_CLASS);
    stray->place = OBJ_FLOOR;
    start_timer(10, TIMER_OBJECT, TT_BURN_OBJECT, stray);
    std::string bytes = write_level(SAVE_WRITE, true);
    clear_timers();
    std::free(stray);
    clear_level();
    mark_current_level();
    write_file(file_name(), bytes);
    EXPECT_FALSE(read_level());
    expect_marked_level_untouched();
    EXPECT_EQ(timer_base, nullptr);
}

} // namespace

namespace {

// A general store of floor (10..16, 5..9) with its door at (9, 7) and its keeper, on a level of
// stone; its floor stock is whatever the keeper's shop lays.
monster *lay_shop() {
    init_objects();
    vision_init();
    in_mklev = true; // as the level maker lays it: nothing is drawn
    add_room(10, 5, 16, 9, true, RM_SHOP_BASE, false);
    level.cells[9][7].terrain = TER_DOOR;
    level.cells[9][7].info = D_ISOPEN;
    (void)add_door(9, 7, &rooms[0]);
    topologize(&rooms[0]);
    stock_room(SHOP_GENERAL, &rooms[0]);
    in_mklev = false;
    u.shops[0] = ROOMOFFSET;
    return rooms[0].resident;
}

// Two of the shop's goods on the bill: one still on the floor, one used up.
void run_up_a_bill(monster *shk) {
    object *held = nullptr, *eaten = nullptr;
    for (object *o = level.object_list; o && !eaten; o = o->next) {
        if (!o->contents && o->class_code != COIN_CLASS) {
            (held ? eaten : held) = o;
        }
    }
    ASSERT_NE(eaten, nullptr);
    addtobill(held, false, false, true);
    obj_extract_self(eaten);
    addtobill(eaten, false, false, true);
    obfree(eaten, nullptr);
    shop_extension *e = eshk(shk);
    e->credit = 40;
    e->debit = e->loan = 25;
}

} // namespace

TEST_F(LevelFileTest, AKeeperWithItsBillAndCreditComesBackAndWritesTheSameBytesAgain) {
    monster *shk = lay_shop();
    ASSERT_NE(shk, nullptr);
    run_up_a_bill(shk);
    const shop_extension before = *eshk(shk);
    ASSERT_EQ(before.bill_count, 2);
    std::string first = write_level(SAVE_WRITE | SAVE_FREE);
    EXPECT_EQ(billobjs, nullptr);
    ASSERT_TRUE(read_level()) << getlev_error;
    monster *back = nullptr;
    for (monster *m = level.monster_list; m; m = m->next) {
        back = m->is_shopkeeper ? m : back;
    }
    ASSERT_NE(back, nullptr);
    shop_extension *e = eshk(back);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::memcmp(e, &before, sizeof before), 0) << "the record is the one written";
    for (int i = 0; i < e->bill_count; i++) {
        SCOPED_TRACE(i);
        object *o = bp_to_obj(&e->bill[i]);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->place, e->bill[i].used_up ? OBJ_ONBILL : OBJ_FLOOR);
    }
    EXPECT_EQ(rooms[0].resident, back) << "the keeper read back keeps his shop again";
    std::string second = write_level(SAVE_WRITE);
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the second writing differs";
}

TEST_F(LevelFileTest, AKeeperRecordOutOfBoundsRefusesTheLevel) {
    struct damage {
        const char *what;
        void (*spoil)(shop_extension &);
    } damages[] = {
        {"a bill of 201 lines", [](shop_extension &e) { e.bill_count = BILLSZ + 1; }},
        {"a door off the map", [](shop_extension &e) { e.door_y = ROWNO; }},
        {"an unending name", [](shop_extension &e) { std::memset(e.keeper_name, 'x', 32); }},
    };
    for (const damage &d : damages) {
        SCOPED_TRACE(d.what);
        clear_level();
        monster *shk = lay_shop();
        ASSERT_NE(shk, nullptr);
        d.spoil(*eshk(shk));
        std::string bytes = write_level(SAVE_WRITE | SAVE_FREE, true);
        clear_level();
        write_file(file_name(), bytes);
        EXPECT_FALSE(read_level());
        EXPECT_STREQ(getlev_error, "a shopkeeper's record out of range");
        EXPECT_EQ(level.monster_list, nullptr) << "nothing of the file became the level";
    }
}
