// A bones level read into a new game: what its objects knew of the monsters of the game that left
// it is forgotten or renumbered with them.
#include "core/decl.h"
#include "display/vision.h"
#include "dungeon/mkobj.h"
#include "dungeon/o_init.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "levfile_fixture.h"
#include "magic/read.h"
#include "magic/wield.h"
#include "magic/worn.h"
#include "monsters/dog.h"
#include "monsters/makemon.h"
#include "monsters/mon.h"
#include "monsters/monst.h"
#include "persist/bones.h"

#include <cstring>
#include <filesystem>

namespace {

class BonesLevelTest : public LevelFileTest {
protected:
    void SetUp() override {
        LevelFileTest::SetUp();
        vision_init(); // a monster made or moved redraws what the hero sees of it
    }
    // The level written as a bones file holds it (the dead hero's fruits first), freed, and read
    // back as a bones level.
    bool write_and_read_as_bones() {
        char err[LEVELFILE_ERRBUF_SIZE];
        int fd = create_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        bufon();
        savefruitchn(fd, SAVE_WRITE);
        savelev(fd, LEDGER, SAVE_WRITE | SAVE_FREE);
        bclose(fd);
        fd = open_levelfile(LEDGER, err);
        EXPECT_GE(fd, 0) << err;
        minit();
        bool ok = getlev(fd, 0, 0, true);
        game_close(fd);
        return ok;
    }
};

uint32_t attached_id(object *o) {
    uint32_t id = 0;
    std::memcpy(&id, obj_extra(o), sizeof id);
    return id;
}

object *object_of_species(object *chain, int species) {
    for (object *o = chain; o; o = o->next) {
        if (o->species == species) {
            return o;
        }
    }
    return nullptr;
}

// The dead hero's pet lies as a corpse that remembers it, and the ghost's id is on the hero's
// corpse, on the floor and inside a sack; a third corpse names a monster no longer on the level.
TEST_F(BonesLevelTest, APetsCorpseForgetsItsLoyaltyAndIdsFollowTheirMonsters) {
    monster *kitten = makemon(&mons[PM_KITTEN], 30, 10, creation_flag::no_inventory);
    ASSERT_NE(kitten, nullptr);
    kitten = tamedog(kitten, nullptr);
    ASSERT_NE(kitten, nullptr);
    ASSERT_GT(kitten->tameness, 0);
    kitten->peaceful = 1;
    const uint32_t kitten_id = kitten->id;
    object *pet_corpse = mkcorpstat(CORPSE, kitten, PM_KITTEN, 31, 10, false);
    ASSERT_NE(pet_corpse, nullptr);
    ASSERT_EQ(pet_corpse->attachment, OATTACHED_MONST);
    mongone(kitten);
    dmonsfree();

    monster *ghost = makemon(&mons[PM_GHOST], 40, 12, creation_flag::no_inventory);
    ASSERT_NE(ghost, nullptr);
    const uint32_t ghost_id = ghost->id;
    object *hero_corpse = mkcorpstat(CORPSE, nullptr, PM_HUMAN, 40, 12, false);
    hero_corpse = obj_attach_mid(hero_corpse, ghost_id);
    ASSERT_EQ(hero_corpse->attachment, OATTACHED_M_ID);
    object *lost = mkcorpstat(CORPSE, nullptr, PM_ELF, 41, 12, false);
    lost = obj_attach_mid(lost, ghost_id + 1000);
    object *sack = mksobj_at(SACK, 42, 12, false, false);
    object *inside = mkcorpstat(CORPSE, nullptr, PM_DWARF, 0, 0, false);
    // (made at no square, a corpse is put somewhere on the level: it goes into the sack instead)
    obj_extract_self(inside);
    inside = obj_attach_mid(inside, ghost_id);
    inside->place = OBJ_CONTAINED;
    inside->next = nullptr;
    inside->link.container = sack;
    sack->contents = inside;

    ASSERT_TRUE(write_and_read_as_bones()) << getlev_error;

    monster *ghost_back = level.monster_list;
    while (ghost_back && ghost_back->species_number != PM_GHOST) {
        ghost_back = ghost_back->next;
    }
    ASSERT_NE(ghost_back, nullptr);
    ASSERT_NE(ghost_back->id, ghost_id); // renumbered into this game

    object *pet_back = object_of_species(level.object_list, PM_KITTEN);
    ASSERT_NE(pet_back, nullptr);
    ASSERT_EQ(pet_back->attachment, OATTACHED_MONST);
    const monster *was = get_mtraits(pet_back, false);
    ASSERT_NE(was, nullptr);
    EXPECT_EQ(was->id, 0u);
    EXPECT_EQ(was->tameness, 0);
    EXPECT_EQ(was->peaceful, 0);
    EXPECT_EQ(was->species_number, PM_KITTEN);
    EXPECT_NE(kitten_id, 0u);

    struct id_case {
        const char *name;
        object *obj;
        int attachment;
        uint32_t id;
    };
    object *sack_back = nullptr;
    for (object *o = level.object_list; o; o = o->next) {
        if (o->kind == SACK) {
            sack_back = o;
        }
    }
    ASSERT_NE(sack_back, nullptr);
    ASSERT_NE(sack_back->contents, nullptr);
    const id_case cases[] = {
        {"the hero's corpse", object_of_species(level.object_list, PM_HUMAN), OATTACHED_M_ID,
         ghost_back->id},
        {"a corpse in a sack", sack_back->contents, OATTACHED_M_ID, ghost_back->id},
        {"a corpse of a monster gone", object_of_species(level.object_list, PM_ELF),
         OATTACHED_NOTHING, 0},
    };
    for (const id_case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.obj, nullptr);
        EXPECT_EQ(c.obj->attachment, c.attachment);
        if (c.attachment == OATTACHED_M_ID) {
            EXPECT_EQ(attached_id(c.obj), c.id);
        }
    }
    (void)lost;
}

// Read back into the game that wrote it, a level's corpses keep what they knew.
TEST_F(BonesLevelTest, ALevelOfTheSameGameKeepsItsPetsCorpseAsItWas) {
    monster *kitten = makemon(&mons[PM_KITTEN], 30, 10, creation_flag::no_inventory);
    ASSERT_NE(kitten, nullptr);
    kitten = tamedog(kitten, nullptr);
    ASSERT_NE(kitten, nullptr);
    const uint32_t kitten_id = kitten->id;
    mkcorpstat(CORPSE, kitten, PM_KITTEN, 31, 10, false);
    mongone(kitten);
    dmonsfree();
    write_level();
    savelev(-1, 0, SAVE_FREE);
    ASSERT_TRUE(read_level()) << getlev_error;
    object *corpse = object_of_species(level.object_list, PM_KITTEN);
    ASSERT_NE(corpse, nullptr);
    const monster *was = get_mtraits(corpse, false);
    ASSERT_NE(was, nullptr);
    EXPECT_EQ(was->id, kitten_id);
    EXPECT_GT(was->tameness, 0);
}

// A punished hero dying with the ball in his pack leaves it in his bones as an ordinary ball, and
// whichever weapon slot also held it is emptied with it, no slot left naming an object gone.
TEST_F(BonesLevelTest, ABallHeldInAWeaponSlotLeavesThatSlotInTheBones) {
    struct slot {
        const char *name;
        void (*hold)(object *);
        object **pointer;
    };
    const slot slots[] = {
        {"wielded", [](object *o) { setuwep(o); }, &uwep},
        {"the alternate weapon", [](object *o) { setuswapwep(o); }, &uswapwep},
        {"quivered", [](object *o) { setuqwep(o); }, &uquiver},
    };
    init_objects(); // the chain and the ball are made as any object
    std::snprintf(plname, sizeof plname, "%s", "Ilse");
    u.species_now = PM_HUMAN;
    u.rise_as = -2; // a statue holds what he had
    for (const slot &s : slots) {
        SCOPED_TRACE(s.name);
        clear_level();
        u.x = 20;
        u.y = 10;
        punish(nullptr);
        ASSERT_NE(uball, nullptr);
        object *ball = uball;
        obj_extract_self(ball);
        ball = addinv(ball);
        s.hold(ball);
        ASSERT_EQ(*s.pointer, ball);
        savebones(nullptr);
        EXPECT_EQ(*s.pointer, nullptr);
        EXPECT_EQ(read_file("paniclog"), "");
        // the level went with its bones file, the punishment with the game: the next case starts
        // afresh
        uball = uchain = nullptr;
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("bon", 0) == 0 || name == "paniclog") {
                std::filesystem::remove(entry.path());
            }
        }
    }
}

} // namespace
