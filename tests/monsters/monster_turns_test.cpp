// Many monsters of many kinds on a level built by hand, played turn by turn on a fixed clock: where
// each one stands after every turn, with its hit points and the next draw of the generator, must
// stay what it was when this test was recorded. A change to how monsters choose their squares that
// moves any monster, or draws one random number more or less, shows here at the turn it happens.
#include <gtest/gtest.h>

#include <cinttypes>
#include <string>
#include <vector>

#include "core/rnd.h"
#include "monsters/dog.h"
#include "monsters/monster_fixture.h"
#include "terrain/engrave.h"

namespace {

using monster_test::MonsterTest;

class MonsterTurnsTest : public MonsterTest {
protected:
    void TearDown() override {
        free_monster_kits();
        MonsterTest::TearDown();
    }

    // Two rooms joined by a corridor with a door at each end: the west room has a pool with its
    // swimmers and a lava pit, the east room is out of the hero's sight behind its closed door.
    void lay_level() {
        room_at(3, 2, 40, 12);
        room_at(50, 3, 75, 15);
        door_at(41, 7, D_ISOPEN);
        for (int x = 42; x <= 48; x++) {
            corridor_at(x, 7);
        }
        door_at(49, 7, D_CLOSED);
        door_at(62, 16, D_LOCKED);
        for (int x = 30; x <= 34; x++) {
            for (int y = 3; y <= 8; y++) {
                level.cells[x][y].terrain = TER_POOL;
            }
        }
        for (int x = 6; x <= 9; x++) {
            level.cells[x][10].terrain = TER_LAVA;
            level.cells[x][11].terrain = TER_LAVA;
        }
        hero_at(20, 7);
        u.hp = u.hp_max = 30000; // the hero outlives every bite of the run
        see_all();
    }

    // Floor objects that the collectors go for, and a square that frightens.
    void lay_objects() {
        const struct {
            int kind, x, y;
        } things[] = {
            {DAGGER, 14, 4},      {ORCISH_HELM, 26, 10}, {FOOD_RATION, 36, 11}, {RUBY, 58, 6},
            {GOLD_PIECE, 66, 12}, {BOULDER, 17, 9},      {LONG_SWORD, 54, 13},
        };
        for (const auto &t : things) {
            object *o = mksobj(t.kind, false, false);
            o->total_weight = static_cast<uint32_t>(weight(o));
            place_object(o, t.x, t.y);
        }
        make_engr_at(23, 5, "Elbereth", moves, ENGR_DUST);
    }

    void lay_monsters() {
        const struct {
            int mndx, x, y;
        } hostile[] = {
            {PM_JACKAL, 5, 3},       {PM_JACKAL, 6, 4},      {PM_JACKAL, 38, 11},
            {PM_JACKAL, 37, 2},      {PM_JACKAL, 12, 12},    {PM_JACKAL, 27, 2},
            {PM_HILL_ORC, 60, 8},    {PM_HILL_ORC, 61, 9},   {PM_HILL_ORC, 44, 7},
            {PM_HILL_ORC, 10, 8},    {PM_GIANT_BAT, 8, 6},   {PM_GIANT_BAT, 28, 11},
            {PM_GIANT_BAT, 70, 4},   {PM_GIANT_EEL, 31, 4},  {PM_GIANT_EEL, 33, 7},
            {PM_PIRANHA, 32, 5},     {PM_CROCODILE, 29, 6},  {PM_SALAMANDER, 7, 10},
            {PM_GRID_BUG, 15, 11},   {PM_GNOME_LORD, 25, 3}, {PM_HILL_GIANT, 72, 14},
            {PM_HILL_GIANT, 55, 5},  {PM_NEWT, 4, 12},       {PM_FIRE_ANT, 39, 3},
            {PM_GNOME_LORD, 65, 10}, {PM_JACKAL, 62, 15},
        };
        for (const auto &h : hostile) {
            ASSERT_NE(put(h.mndx, h.x, h.y), nullptr) << h.mndx;
        }
        monster *peaceful = put(PM_GNOME_LORD, 35, 10);
        ASSERT_NE(peaceful, nullptr);
        peaceful->peaceful = 1;
        monster *sleeper = put(PM_JACKAL, 18, 11);
        ASSERT_NE(sleeper, nullptr);
        sleeper->asleep = 1;
        monster *dog = makemon(&mons[PM_LITTLE_DOG], 21, 8,
                               creation_flag::no_inventory | creation_flag::no_wait |
                                   creation_flag::with_pet_extension);
        ASSERT_NE(dog, nullptr);
        dog->asleep = 0;
        dog->strategy = 0;
        initedog(dog);
    }

    // One game turn of the monsters, as the turn loop runs it, and what it left.
    std::string play_turn() {
        mcalcdistress();
        for (monster *m = level.monster_list; m; m = m->next) {
            m->movement += mcalcmove(m);
        }
        for (int pass = 0; pass < 8 && movemon(); pass++) {
        }
        moves++;
        monstermoves++;
        std::string s;
        char buf[64];
        for (monster *m = level.monster_list; m; m = m->next) {
            snprintf(buf, sizeof buf, "%d@%d,%d/%d ", int(m->form - mons), m->x, m->y, m->hp);
            s += buf;
        }
        // the draw after the turn shows a change in how many numbers the turn drew
        snprintf(buf, sizeof buf, "hero %d draw %d", u.hp, rn2(1 << 30));
        return s + buf;
    }

    // Plays the turns on a fixed clock and sets each one beside its recorded fingerprint.
    void play_against(const uint64_t *recorded_turns, size_t recorded_count) {
        srandom(20261229);
        constexpr int TURNS = 60;
        std::vector<std::string> turns;
        std::string table;
        for (int t = 0; t < TURNS; t++) {
            turns.push_back(play_turn());
            char buf[32];
            snprintf(buf, sizeof buf, "0x%016" PRIx64 "ULL,\n", fingerprint(turns.back()));
            table += buf;
        }
        ASSERT_EQ(recorded_count, size_t(TURNS)) << "the table as the game plays it now:\n"
                                                 << table;
        for (int t = 0; t < TURNS; t++) {
            ASSERT_EQ(fingerprint(turns[t]), recorded_turns[t])
                << "turn " << t << " went otherwise: " << turns[t]
                << "\nbefore it: " << (t ? turns[t - 1] : std::string("(the start)"))
                << "\nthe table now:\n"
                << table;
        }
    }

    static uint64_t fingerprint(const std::string &s) {
        uint64_t h = 1469598103934665603ULL;
        for (unsigned char c : s) {
            h = (h ^ c) * 1099511628211ULL;
        }
        return h;
    }
};

// Recorded from the game as it was before the monsters' moves were made faster.
constexpr uint64_t recorded[] = {
    0x9b5bd420682502c9ULL, 0xe343ae7f4518cfcfULL, 0xe0f69176892b1dc8ULL, 0x214c4b8d7ad3c87cULL,
    0xac2b6f3e395d13e8ULL, 0xf0a527165241f1aaULL, 0x5601355a32ebdda2ULL, 0x090bd21734c0a072ULL,
    0x6d7013041b372dc1ULL, 0x6a28efe2d516e1fdULL, 0x511c5ed77fadbb1cULL, 0xf166f775c33a33aaULL,
    0x924b0992f7c29005ULL, 0xb1be3226616dc69bULL, 0x21a26310fa842c05ULL, 0xd9be0a382b513667ULL,
    0x4fa6b48f5fc967f9ULL, 0x1e6b0456664d6d41ULL, 0xac5c718903b6cd25ULL, 0x163bd516cfb4ec38ULL,
    0x6d26c76639c58db2ULL, 0xd0052d465dcb1025ULL, 0x6a3b1e50cb61cd96ULL, 0x71bc90208cef2cc2ULL,
    0x0282b7dd7c73cfc6ULL, 0x0d9f7e8bea24986cULL, 0x1b4b97fea55dffe2ULL, 0xfe714c219bc087ebULL,
    0x412ef8dab23f9202ULL, 0x351990ecf3b6358cULL, 0x11edfe03f1798ab7ULL, 0x18ff7bf837fd050bULL,
    0xccabe1882fab58c2ULL, 0xc961fed3614fda53ULL, 0x347d4f11dbd055b5ULL, 0xcb15376359d0a08cULL,
    0xf7beb05cf92cb598ULL, 0xba2785ef0551cd81ULL, 0xe73377bdbfeeabb4ULL, 0x57aec24693be3fd2ULL,
    0x9e683b4518051f84ULL, 0x9d10a7f34e729034ULL, 0x8d02499bfdec59ecULL, 0xd90cce8ab50ed842ULL,
    0xf41b28f8d03c0ae5ULL, 0x77f19c9995cbc28dULL, 0x3a1a7a178cc81372ULL, 0xa6a3048ef248fc83ULL,
    0x1da8abe2cd14da6bULL, 0xa069d4c09d6f531aULL, 0x724a9815a796108cULL, 0x5770f81d5d20afd8ULL,
    0x9b1521dc3b7a5564ULL, 0xe38bbfaf96075947ULL, 0x1a4d4f324e125334ULL, 0xfec0eea1c46bac4fULL,
    0x74d54946207deb3aULL, 0x21e57d208adab096ULL, 0xd3b8f8f42886f460ULL, 0x445ada054f48d53aULL,
};

// Recorded as the one above, on the same level with nothing lying on it: there the monsters' wants
// have no object to go for.
constexpr uint64_t recorded_bare[] = {
    0xf4572238766cd138ULL, 0xc1583b49e70a9efeULL, 0xf8bdd926330daa9aULL, 0xb18a91922761a0f3ULL,
    0x885c5e6a432947f7ULL, 0xa40a21eed87bf361ULL, 0x5e6427b974cc8387ULL, 0x0b78bb991da9148fULL,
    0xb2f8ff30b594d3faULL, 0xef77ebed67e0ff47ULL, 0xe0cae0e55c61629aULL, 0xd580306b15f996ffULL,
    0x768cd5c8280c70edULL, 0x1f5f7cf34bae8750ULL, 0x57b325686b260636ULL, 0x010a9b86b9f3bf98ULL,
    0xbba91c8e4ba09e3dULL, 0xc13f5cd4cdd9a01bULL, 0xd08a3104d6997332ULL, 0x890ab2e5f507ed3eULL,
    0x4f3a17ff8079ea28ULL, 0xd5a2e21a0e02e846ULL, 0xfada2c5fc3aa8bf1ULL, 0xd7a81806e7a05e74ULL,
    0x3ce33989f4eda873ULL, 0xeb2b3f16595b1b4eULL, 0xf1cbba1769a5a7d4ULL, 0x2eabc51ee9ba7818ULL,
    0x807ee605ecf01cc0ULL, 0x5b6ecdd9ab54056eULL, 0xc7cf07d13b808b84ULL, 0x82ed0b2a2a5919c6ULL,
    0xba3390e9ab355696ULL, 0xea0deb671f670280ULL, 0xe6eb23e388095c05ULL, 0x9a456f5673909a81ULL,
    0xecc40e4d6d1d9e7bULL, 0xb80e16fb6a229668ULL, 0x0b932c4aa6c9e543ULL, 0xe68d92d749c282bfULL,
    0xd661192fd1197225ULL, 0xe3e5b1d8aaae769fULL, 0x64f5a9bb14e5b4d1ULL, 0x97d2a82c43caf59fULL,
    0x38c7324f86350a7eULL, 0x32d29d7b3c8db06eULL, 0xa7baa5a96caad292ULL, 0xd993db105d1c7236ULL,
    0x0ef7a86f98904145ULL, 0xa20554d0ab337f45ULL, 0x8e8a4406a183a721ULL, 0xaea6374a43234941ULL,
    0x521e184c65f6e506ULL, 0x4ed352d052abe8dbULL, 0xfff78915262d66c3ULL, 0x3cefff63fd9529d8ULL,
    0xa07d6eafc44eafe2ULL, 0x306155b097e73b65ULL, 0x760c214dedd74ffcULL, 0x0e14ee7fba3bb8e7ULL,
};

TEST_F(MonsterTurnsTest, ManyMonstersMoveAsRecordedTurnByTurn) {
    lay_level();
    lay_objects();
    lay_monsters();
    play_against(recorded, std::size(recorded));
}

TEST_F(MonsterTurnsTest, ManyMonstersMoveAsRecordedOnALevelWithNothingLyingAbout) {
    lay_level();
    lay_monsters();
    play_against(recorded_bare, std::size(recorded_bare));
}

} // namespace
