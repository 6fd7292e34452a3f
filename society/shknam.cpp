// Shop types, shopkeepers' names and stocking a shop.
#include "society/shknam.h"

#include <cstdlib>
#include <cstring>

#include "combat/artifact.h"
#include "core/cmd.h"
#include "core/decl.h"
#include "core/rnd.h"
#include "display/detect.h"
#include "display/display.h"
#include "display/getpos.h"
#include "dungeon/dungeon.h"
#include "dungeon/level.h"
#include "dungeon/mkobj.h"
#include "dungeon/mkroom.h"
#include "dungeon/objects.h"
#include "hero/kelm.h"
#include "hero/teleport.h"
#include "magic/worn.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"
#include "monsters/steal.h"
#include "society/shk.h"
#include "terrain/engrave.h"

namespace {

// Holds the table of shop kinds and turns a bare room into a working shop. stock_room places a
// keeper beside the room's first door, then mends that door, then lays goods over the floor;
// without a keeper the later steps are skipped. Ordinary shops draw their goods through
// get_shop_item from the table row, while the black market level spreads the object classes over
// the room from column to column. saleable reads the same rows, by the room kind kept in the
// keeper's record, to decide what the keeper deals in. The name lists feed set_keeper_name.
const char *const shkgeneral[] = {
    "Hebiwerie",    "Possogroenoe", "Asidonhopo", "Manlobbi",    "Adjama",     "Pakka Pakka",
    "Kabalebo",     "Wonotobo",     "Akalapi",    "Sipaliwini",  "Annootok",   "Upernavik",
    "Angmagssalik", "Aklavik",      "Inuvik",     "Tuktoyaktuk", "Chicoutimi", "Ouiatchouane",
    "Chibougamau",  "Matagami",     "Kipawa",     "Kinojevis",   "Abitibi",    "Maganasipi",
    "Akureyri",     "Kopasker",     "Budereyri",  "Akranes",     "Bordeyri",   "Holmavik",
    nullptr};

// Position matters in these lists: set_keeper_name makes an unmarked name at an odd index a woman
// and at an even index a man. Inserting a name in the middle flips the sex of those after it.
const char *const shkarmors[] = {
    "Demirci",   "Kalecik",    "Boyabai",   "Yildizeli",  "Gaziantep", "Siirt",     "Akhalataki",
    "Tirebolu",  "Aksaray",    "Ermenak",   "Iskenderun", "Kadirli",   "Siverek",   "Pervari",
    "Malasgirt", "Bayburt",    "Ayancik",   "Zonguldak",  "Balya",     "Tefenni",   "Artvin",
    "Kars",      "Makharadze", "Malazgirt", "Midyat",     "Birecik",   "Kirikkale", "Alaca",
    "Polatli",   "Nallihan",   nullptr};

// Two rows of shtypes use this list, the second-hand books and the rare books, so both shops on
// one level draw from the same names and name_taken has to keep them apart.
const char *const shkbooks[] = {
    "Skibbereen",     "Kanturk",     "Rath Luirc",  "Ennistymon", "Lahinch",  "Kinnegad",
    "Lugnaquillia",   "Enniscorthy", "Gweebarra",   "Kittamagh",  "Nenagh",   "Sneem",
    "Ballingeary",    "Kilgarvan",   "Cahersiveen", "Glenbeigh",  "Kilmihil", "Kiltamagh",
    "Droichead Atha", "Inniscrone",  "Clonegal",    "Lisnaskea",  "Culdaff",  "Dunfanaghy",
    "Inishbofin",     "Kesh",        nullptr};

const char *const shkliquors[] = {
    "Njezjin", "Tsjernigof",      "Ossipewsk", "Gorlowka",       "Gomel",
    "Konosja", "Weliki Oestjoeg", "Syktywkar", "Sablja",         "Narodnaja",
    "Kyzyl",   "Walbrzych",       "Swidnica",  "Klodzko",        "Raciborz",
    "Gliwice", "Brzeg",           "Krnov",     "Hradec Kralove", "Leuk",
    "Brig",    "Brienz",          "Thun",      "Sarnen",         "Burglen",
    "Elm",     "Flims",           "Vals",      "Schuls",         "Zum Loch",
    nullptr};

const char *const shkweapons[] = {
    "Voulgezac", "Rouffiac", "Lerignac",   "Touverac",     "Guizengeard", "Melac",    "Neuvicq",
    "Vanzac",    "Picq",     "Urignac",    "Corignac",     "Fleac",       "Lonzac",   "Vergt",
    "Queyssac",  "Liorac",   "Echourgnac", "Cazelon",      "Eypau",       "Carignan", "Monbazillac",
    "Jonzac",    "Pons",     "Jumilhac",   "Fenouilledes", "Laguiolet",   "Saujon",   "Eymoutiers",
    "Eygurande", "Eauze",    "Labouheyre", nullptr};

const char *const shkfoods[] = {
    "Djasinga",    "Tjibarusa",   "Tjiwidej",  "Pengalengan", "Bandjar",       "Parbalingga",
    "Bojolali",    "Sarangan",    "Ngebel",    "Djombang",    "Ardjawinangun", "Berbek",
    "Papar",       "Baliga",      "Tjisolok",  "Siboga",      "Banjoewangi",   "Trenggalek",
    "Karangkobar", "Njalindoeng", "Pasawahan", "Pameunpeuk",  "Patjitan",      "Kediri",
    "Pemboeang",   "Tringanoe",   "Makin",     "Tipor",       "Semai",         "Berhala",
    "Tegal",       "Samoe",       nullptr};

// make_keeper compares a row's list with this array's address to decide who carries a touchstone,
// so another row given this list would have keepers with touchstones too.
const char *const shkrings[] = {
    "Feyfer",     "Flugi",  "Gheel",     "Havic",     "Haynin",   "Hoboken",    "Imbyze",
    "Juyn",       "Kinsky", "Massis",    "Matray",    "Moy",      "Olycan",     "Sadelin",
    "Svaving",    "Tapper", "Terwen",    "Wirix",     "Ypey",     "Rastegaisa", "Varjag Njarga",
    "Kautekeino", "Abisko", "Enontekis", "Rovaniemi", "Avasaksa", "Haparanda",  "Lulea",
    "Gellivare",  "Oeloe",  "Kajaani",   "Fauske",    nullptr};

const char *const shkwands[] = {"Yr Wyddgrug",
                                "Trallwng",
                                "Mallwyd",
                                "Pontarfynach",
                                "Rhaeader",
                                "Llandrindod",
                                "Llanfair-ym-muallt",
                                "Y-Fenni",
                                "Maesteg",
                                "Rhydaman",
                                "Beddgelert",
                                "Curig",
                                "Llanrwst",
                                "Llanerchymedd",
                                "Caergybi",
                                "Nairn",
                                "Turriff",
                                "Inverurie",
                                "Braemar",
                                "Lochnagar",
                                "Kerloch",
                                "Beinn a Ghlo",
                                "Drumnadrochit",
                                "Morven",
                                "Uist",
                                "Storr",
                                "Sgurr na Ciche",
                                "Cannich",
                                "Gairloch",
                                "Kyleakin",
                                "Dunvegan",
                                nullptr};

// Villages of the Basque hills; one of them goes by a woman's name.
const char *const shktools[] = {
    "Zugarramurdi", "Elizondo",   "Lekeitio", "Ondarroa", "Zumaia", "Getaria",  "Orio",
    "Hondarribia",  "Errenteria", "Azpeitia", "Azkoitia", "Onati",  "Bergara",  "Arrasate",
    "Eibar",        "Ermua",      "Durango",  "Gernika",  "Bermeo", "Mundaka",  "Elantxobe",
    "Markina",      "Tolosa",     "Lazkao",   "Ataun",    "Zegama", "_Arantza", "Segura",
    "Legazpi",      "Zumarraga",  "Urretxu",  nullptr};

// set_keeper_name recognises the lighting shop by this array's address. The pet shops point into
// the middle of it, so they never pass that comparison although they share its names.
const char *const shklight[] = {
    "Zarnesti", "Slanic",     "Nehoiasu", "Ludus",   "Sighisoara",  "Nisipitu",    "Razboieni",
    "Bicaz",    "Dorohoi",    "Vaslui",   "Fetesti", "Tirgu Neamt", "Babadag",     "Zimnicea",
    "Zlatna",   "Jiu",        "Eforie",   "Mamaia",  "Silistra",    "Tulovo",      "Panagyuritshte",
    "Smolyan",  "Kirklareli", "Pernik",   "Lom",     "Haskovo",     "Dobrinishte", "Varvara",
    "Oryahovo", "Troyan",     "Lovech",   "Sliven",  nullptr};

// The pet shops take the last fourteen names of the lighting shops.
constexpr int SHKLIGHT_COUNT = sizeof shklight / sizeof shklight[0] - 1;
// There are 32 names, so the pet list starts at index 18, "Silistra", and ends at the same null.
// As 18 is even, a name keeps the same odd or even place, and so the same sex, in both kinds of
// shop.
const char *const *const shkpet = shklight + SHKLIGHT_COUNT - 14;

#define SAM "One-eyed Sam"
// set_keeper_name knows this list by its address and assigns the name without a draw, since
// retrying for a free name would be pointless where the entries are all alike.
const char *const shkblack[] = {SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM,    SAM, SAM,
                                SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM,    SAM, SAM,
                                SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, SAM, nullptr};
#undef SAM

} // namespace

// Row order is part of the contract: saleable indexes by the room kind less RM_SHOP_BASE, and the
// header's enum names rows 0, 10, 12 and 13. The shop chances add up to 100, with lighting and the
// black market at 0, and so do the stock chances within each shop's row; raising one means
// lowering another. Stock entries left out are zero-filled.
const shop_type shtypes[NUM_SHOP_TYPES + 1] = {
    {"雑貨屋", 0, 24, 1, {{100, 0}}, shkgeneral}, // general store
    {"中古鎧商会",
     ARMOR_CLASS,
     20,
     1,
     {{90, ARMOR_CLASS}, {10, WEAPON_CLASS}},
     shkarmors},                                                                        // armour
    {"古書店", SCROLL_CLASS, 4, 1, {{90, SCROLL_CLASS}, {10, SPBOOK_CLASS}}, shkbooks}, // books
    {"お酒の百貨店", POTION_CLASS, 4, 1, {{100, POTION_CLASS}}, shkliquors},            // liquor
    {"武器専門小売店",
     WEAPON_CLASS,
     20,
     1,
     {{80, WEAPON_CLASS}, {6, -BULLET}, {3, -BULLET}, {1, -SILVER_BULLET}, {10, ARMOR_CLASS}},
     shkweapons}, // weapons
    {"食品店",
     FOOD_CLASS,
     4,
     1,
     {{83, FOOD_CLASS}, {5, -POT_FRUIT_JUICE}, {4, -POT_BOOZE}, {5, -POT_WATER}, {3, -ICE_BOX}},
     shkfoods}, // delicatessen
    {"宝石店",
     RING_CLASS,
     4,
     1,
     {{85, RING_CLASS}, {10, GEM_CLASS}, {5, AMULET_CLASS}},
     shkrings}, // jewellery
    {"おシャレな洋品店",
     WAND_CLASS,
     4,
     1,
     {{90, WAND_CLASS}, {5, -LEATHER_GLOVES}, {5, -ELVEN_CLOAK}},
     shkwands},                                                  // wands, clothes
    {"道具屋", TOOL_CLASS, 4, 1, {{100, TOOL_CLASS}}, shktools}, // tools
    {"ペット専門店",
     FOOD_CLASS,
     4,
     1,
     {{67, -FIGURINE},
      {5, -LEASH},
      {10, -TRIPE_RATION},
      {5, -SADDLE},
      {10, -TIN_WHISTLE},
      {3, -MAGIC_WHISTLE}},
     shkpet}, // pets
    {"冷凍食品店",
     FOOD_CLASS,
     4,
     1,
     {{90, -ICE_BOX}, {10, -TIN}, {0, -CORPSE}},
     shkfoods}, // frozen
    {"貴重本専門店",
     SPBOOK_CLASS,
     4,
     1,
     {{90, SPBOOK_CLASS}, {10, SCROLL_CLASS}},
     shkbooks}, // rare
    {"照明店",
     TOOL_CLASS,
     0,
     1,
     {{25, -WAX_CANDLE},
      {35, -TALLOW_CANDLE},
      {5, -TORCH},
      {11, -BRASS_LANTERN},
      {16, -OIL_LAMP},
      {3, -MAGIC_LAMP},
      {5, -MAGIC_CANDLE}},
     shklight},                              // lighting
    {"闇市", 0, 0, 1, {{100, 0}}, shkblack}, // black market
    {nullptr, 0, 0, 0, {}, nullptr},         // end
};

// The test is about the level the hero is on, not about a shop's kind, so it answers alike for the
// whole level.
bool on_blackmarket() {
    return on_level(&u.level_now, &dungeon_topology.blackmarket_level);
}

namespace {

// The closing null is not counted, so the result can go straight to rn2 as the range of valid
// indexes.
int name_count(const char *const *names) {
    int n = 0;
    while (names[n]) {
        n++;
    }
    return n;
}

// Looks only at living shopkeepers on the current level, so a dead keeper's name is free again and
// the same name may turn up on another level. The keeper being named is skipped.
bool name_taken(const monster *self, const char *name) {
    for (monster *m = level.monster_list; m; m = m->next) {
        if (m != self && m->is_shopkeeper && m->hp > 0) {
            if (shop_extension *e = eshk(m); e && !std::strcmp(e->keeper_name, name)) {
                return true;
            }
        }
    }
    return false;
}

// Chooses the name and the sex together. Two cases are fixed: a lighting shop in the town of the
// mines and a keeper with the black market's list. Otherwise names are drawn until one is free on
// this level.
void set_keeper_name(monster *shk, const char *const *names) {
    shop_extension *e = eshk(shk);
    const char *name = nullptr;
    if (names == shklight && In_mines(&u.level_now)) {
        special_level_node *sp = Is_special(&u.level_now);
        if (sp && sp->flags.town) {
            name = "Bostel";
            shk->female = 0;
        }
    }
    if (!name && names == shkblack) {
        name = "One-eyed Sam";
        // The sex follows the species: a form flagged as male gives a man, and one without the
        // flag a woman.
        shk->female = (shk->form->flags2 & NATURE_MALE) ? 0 : 1;
    }
    if (!name) {
        int n = name_count(names);
        // Fifty draws bound the search, so a level with every name in use cannot hang it; the last
        // name drawn then stands even if taken. The sex is set again on each draw and so matches
        // the name kept.
        for (int tries = 0; tries < 50; tries++) {
            int i = rn2(n);
            name = names[i];
            shk->female = (i & 1) ? 1 : 0;
            // A first byte of 0x80 or above, which plain ASCII names never have, makes a man
            // whatever the index. A leading underscore makes a woman and is stepped over: the
            // marked name in shktools sits at index 26, which alone would have given a man.
            if (static_cast<unsigned char>(name[0]) >= 0x80) {
                shk->female = 0;
            } else if (name[0] == '_') {
                shk->female = 1;
                name++;
            }
            if (!name_taken(shk, name)) {
                break;
            }
        }
    }
    // strncpy adds no terminator when the name fills the space, so the last byte is set by hand.
    std::strncpy(e->keeper_name, name, sizeof e->keeper_name - 1);
    e->keeper_name[sizeof e->keeper_name - 1] = '\0';
}

// Returns a bit set drawn once per keeper; the black market gets the full mask. Elsewhere at least
// one of bits 0x1 and 0x2 is set: both in half the cases, 0x2 alone in 1/2 x 1/4 = 1/8, and 0x1
// alone in the remaining 3/8.
uint32_t draw_services(int oclass) {
    if (on_blackmarket()) {
        return SHK_SERVICES;
    }
    uint32_t s = 0;
    if (!rn2(2)) {
        s |= 0x1 | 0x2;
    } else if (!rn2(4)) {
        s |= 0x2;
    } else {
        s |= 0x1;
    }
    if (!rn2(3)) {
        s |= 0x8;
    }
    // The draw is made before the class is looked at, so it uses up a random number in any shop.
    // The 0x200 and 0x400 draws below are made only for the listed classes.
    if (!rn2(3) && (oclass == 0 || oclass == WEAPON_CLASS)) {
        s |= 0x40;
    }
    if (oclass == WEAPON_CLASS || oclass == ARMOR_CLASS || oclass == WAND_CLASS ||
        oclass == TOOL_CLASS || oclass == SPBOOK_CLASS || oclass == RING_CLASS) {
        if (!rn2(4)) {
            s |= 0x200;
        }
        if (!rn2(4)) {
            s |= 0x400;
        }
    }
    if (!rn2(4) && oclass == WEAPON_CLASS) {
        s |= 0x800;
    }
    return s;
}

// Equips the black marketeer. The alignment is written into the species table, not into this one
// monster, so it holds for the whole kind.
void equip_marketeer(monster *shk) {
    mons[PM_BLACK_MARKETEER].alignment = -1;
    static const int kit[] = {LONG_SWORD, SHIELD_OF_REFLECTION, GRAY_DRAGON_SCALE_MAIL,
                              SPEED_BOOTS};
    for (int kind : kit) {
        object *o = mksobj(kind, false, false);
        if (kind == LONG_SWORD) {
            // The object returned by oname is the one carried on from here, so its result must
            // replace o before the enchantment is raised and the sword handed over.
            o = oname(o, "Thiefbane");
        }
        // Adds 1 to 5 to a piece at +4 or below: a plain +0 piece ends between +1 and +5, a +4 one
        // between +5 and +9. Anything already above +4 is left alone.
        if (o->enchantment <= 4) {
            o->enchantment = static_cast<int8_t>(o->enchantment + rnd(5));
        }
        (void)mpickobj(shk, o);
    }
    (void)mpickobj(shk, mksobj(AMULET_OF_LIFE_SAVING, false, false));
    // Dressing comes after the armour and the amulet are in the pack, because only what the keeper
    // already holds can be put on. The key is not worn and can follow.
    m_dowear(shk, true);
    (void)mpickobj(shk, mksobj(SKELETON_KEY, false, false));
}

// Makes the keeper at its post inside the first door; its room index, or -1 when none fits.
monster *make_keeper(int shop_index, room *sroom) {
    // The room code is the index in rooms plus ROOMOFFSET; subtracting the array start gives that
    // index.
    const int sh = static_cast<int>(sroom - rooms);
    const int dx = doors[sroom->first_door].x, dy = doors[sroom->first_door].y;
    int sx = 0, sy = 0;
    // An irregular room has no straight wall to measure from, so the four squares next to the door
    // are tried and the first inner square belonging to this room is taken. Diagonals are not
    // tried.
    if (sroom->irregular) {
        static const int step[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        bool found = false;
        for (const auto &s : step) {
            int x = dx + s[0], y = dy + s[1];
            if (isok(x, y) && !level.cells[x][y].room_edge &&
                level.cells[x][y].room_number == sh + ROOMOFFSET) {
                sx = x;
                sy = y;
                found = true;
                break;
            }
        }
        if (!found) {
            return nullptr;
        }
    } else if (dx == sroom->low_x - 1) {
        // In a rectangular room the post is one step inward from the door. With low_x at 20 and
        // the door at (19,7), the keeper stands at (20,7). A door outside all four walls gives no
        // post and so no shop.
        sx = dx + 1;
        sy = dy;
    } else if (dx == sroom->high_x + 1) {
        sx = dx - 1;
        sy = dy;
    } else if (dy == sroom->low_y - 1) {
        sx = dx;
        sy = dy + 1;
    } else if (dy == sroom->high_y + 1) {
        sx = dx;
        sy = dy - 1;
    } else {
        return nullptr;
    }
    // Whoever stands on the post is moved elsewhere first, so that the square is free for the
    // keeper.
    if (monster *in_way = level.monster_grid[sx][sy]; in_way && !in_way->buried) {
        (void)rloc(in_way, false);
    }
    const bool market = on_blackmarket();
    monster *shk =
        market ? makemon(&mons[PM_BLACK_MARKETEER], sx, sy, creation_flag::no_wait) : nullptr;
    // Serves both cases: an ordinary level, where nothing was tried yet, and a black market whose
    // marketeer could not be made and who is replaced by a common shopkeeper.
    if (!shk) {
        shk = makemon(&mons[PM_SHOPKEEPER], sx, sy, creation_flag::no_wait);
    }
    // The record must fit in the monster's extension before it is cleared and filled below; a
    // shorter one would be overrun.
    if (!shk || shk->extension_length < SHOP_EXTENSION_LEN) {
        return nullptr;
    }
    shk->is_shopkeeper = 1;
    shk->peaceful = 1;
    set_malign(shk);
    shk->asleep = 0;
    shk->can_move = 1;
    shk->traps_seen = ~0u;
    shop_extension *e = eshk(shk);
    // Clearing starts the keeper with no bill, no debit, no visits and no customer. It has to come
    // before the fields and the name are written, or it would wipe them.
    std::memset(e, 0, sizeof *e);
    e->shop_room = static_cast<int8_t>(sh + ROOMOFFSET);
    sroom->resident = shk;
    e->shop_kind = sroom->kind;
    e->shop_dnum = u.level_now.dnum;
    e->shop_dlevel = u.level_now.dlevel;
    e->door_x = static_cast<int8_t>(dx);
    e->door_y = static_cast<int8_t>(dy);
    e->own_x = static_cast<int8_t>(sx);
    e->own_y = static_cast<int8_t>(sy);
    e->bill_marker = BILL_OWN;
    e->services = draw_services(shtypes[shop_index].oclass);
    // Gives 1030 to 4000 in steps of 30. The black market turns g into 7g up to 10g - 1, so from
    // 7210 to 39999.
    int32_t g = 1000 + 30 * rnd(100);
    if (shtypes[shop_index].names == shkrings) {
        (void)mpickobj(shk, mksobj(TOUCHSTONE, false, false));
    }
    set_keeper_name(shk, shtypes[shop_index].names);
    shk->gold = market ? 7 * g + rn2(3 * g) : g;
    if (market) {
        equip_marketeer(shk);
    }
    return shk;
}

// Makes the first door a real one: a missing door becomes an open one and a secret door an
// ordinary one. The conversion comes before the check for other terrain, so a door that was secret
// still goes through the trap and lock steps.
void mend_door(room *sroom) {
    const int dx = doors[sroom->first_door].x, dy = doors[sroom->first_door].y;
    map_cell &cell = level.cells[dx][dy];
    if (cell.terrain == TER_DOOR && cell.info == D_NODOOR) {
        cell.info = D_ISOPEN;
        newsym(dx, dy);
    }
    if (cell.terrain == TER_SECRET_DOOR) {
        cvt_sdoor_to_door(&cell);
        newsym(dx, dy);
    }
    if (cell.terrain != TER_DOOR) {
        return;
    }
    // Replacing the whole state drops the trap along with any other bit, and the door, now locked,
    // goes on to get the notice below.
    if (cell.info & D_TRAPPED) {
        cell.info = D_LOCKED;
    }
    if (cell.info == D_LOCKED) {
        // The notice goes on the side away from the shop: if (dx + 1, dy) is inside, it is written
        // at (dx - 1, dy). An axis with no shop square next to the door keeps the door's own
        // coordinate.
        int ex = inside_shop(dx + 1, dy) ? dx - 1 : inside_shop(dx - 1, dy) ? dx + 1 : dx;
        int ey = inside_shop(dx, dy + 1) ? dy - 1 : inside_shop(dx, dy - 1) ? dy + 1 : dy;
        make_engr_at(ex, ey, "棚卸しのため閉店", 0, ENGR_DUST);
    }
}

// Next to the door: the row or column the keeper keeps clear.
bool by_door(const room *sroom, int x, int y, int dx, int dy) {
    // Only one coordinate of the door is compared, so the entire row or column along the door's
    // wall counts. With low_x at 20 and dx at 19, every square with x = 20 is kept clear, whatever
    // its y.
    return (x == sroom->low_x && dx == x - 1) || (x == sroom->high_x && dx == x + 1) ||
           (y == sroom->low_y && dy == y - 1) || (y == sroom->high_y && dy == y + 1);
}

void stock_cell(int shop_index, int x, int y) {
    // The chance of a mimic in place of goods is the depth in per cent, 12 in 100 at depth 12. If
    // no mimic can be made, the square gets goods after all.
    if (rn2(100) < depth(&u.level_now) && !level.monster_grid[x][y]) {
        if (species *mim = mkclass(S_MIMIC, 0)) {
            if (monster *m = makemon(mim, x, y, creation_flag::no_wait)) {
                // At depth 3 the disguise is forced to a strange object 7 times in 10; from depth
                // 10 on, never, and the mimic keeps what makemon gave it.
                if (rn2(10) >= depth(&u.level_now)) {
                    m->appearance_kind = APPEARANCE_OBJECT;
                    m->appearance = STRANGE_OBJECT;
                }
                return;
            }
        }
    }
    int code = get_shop_item(shop_index);
    if (code < 0) {
        (void)mksobj_at(-code, x, y, true, true);
    } else {
        (void)mkobj_at(code, x, y, true);
    }
}

void stock_ordinary(int shop_index, room *sroom) {
    const int sh = static_cast<int>(sroom - rooms);
    const int dx = doors[sroom->first_door].x, dy = doors[sroom->first_door].y;
    for (int x = sroom->low_x; x <= sroom->high_x; x++) {
        for (int y = sroom->low_y; y <= sroom->high_y; y++) {
            // The bounds of an irregular room are only a box around it, so edge squares and
            // squares of other rooms are passed over. Here the three by three block around the
            // door stays clear instead of a whole row.
            if (sroom->irregular) {
                const map_cell &c = level.cells[x][y];
                if (c.room_edge || c.room_number != sh + ROOMOFFSET ||
                    (std::abs(x - dx) <= 1 && std::abs(y - dy) <= 1)) {
                    continue;
                }
            } else if (by_door(sroom, x, y, dx, dy)) {
                continue;
            }
            stock_cell(shop_index, x, y);
        }
    }
}

// Keeps placeholders, the unique items and kinds flagged as not to be wished for out of the black
// market's draw, which picks by number straight from the object table.
bool unsellable_kind(int kind) {
    return kind == STRANGE_OBJECT || kind == AMULET_OF_YENDOR ||
           kind == CANDELABRUM_OF_INVOCATION || kind == BELL_OF_OPENING ||
           kind == SPE_BOOK_OF_THE_DEAD || objects_flag(kind, KF_UNWISHABLE);
}

// Classes fill the room from left to right, each taking a width in proportion to how many kinds it
// has. The column at low_x stays empty.
void stock_blackmarket(room *sroom) {
    static const int classes[] = {WEAPON_CLASS, ARMOR_CLASS, RING_CLASS,   AMULET_CLASS,
                                  TOOL_CLASS,   FOOD_CLASS,  POTION_CLASS, SCROLL_CLASS,
                                  SPBOOK_CLASS, WAND_CLASS,  GEM_CLASS};
    constexpr int NCLASS = sizeof classes / sizeof classes[0];
    int first[NCLASS], count[NCLASS];
    int total = 0;
    for (int i = 0; i < NCLASS; i++) {
        first[i] = bases[classes[i]];
        // Kinds of a class lie together in the table, so a class ends where the next begins. Gems
        // are cut off at TOUCHSTONE, leaving that kind and those after it out.
        int end = classes[i] == GEM_CLASS ? TOUCHSTONE : bases[classes[i] + 1];
        count[i] = end > first[i] ? end - first[i] : 0;
        total += count[i];
    }
    const int left = sroom->low_x, right = sroom->high_x;
    // A difference of 1 between the sides would make the divisor below zero, so such a narrow room
    // gets no goods.
    if (total == 0 || right - left < 2) {
        return;
    }
    const int dx = doors[sroom->first_door].x, dy = doors[sroom->first_door].y;
    int ci = 0, taken = count[0];
    for (int x = left + 1; x <= right; x++) {
        // With left 10, right 31 and 400 kinds, each column stands for 400 / 20 = 20 kinds. If the
        // first class has 70, column 15 gives 60 and stays with it, while column 16 gives 80 and
        // moves on. At most one class is advanced per column.
        if (x > left + 1 && ci + 1 < NCLASS &&
            (x - left - 2) * total / (right - left - 1) > taken) {
            ci++;
            taken += count[ci];
        }
        for (int y = sroom->low_y; y <= sroom->high_y; y++) {
            // Two squares in three stay empty, because rn2(3) is zero only once in three.
            if (by_door(sroom, x, y, dx, dy) || rn2(3) || count[ci] == 0) {
                continue;
            }
            // An unsellable kind is drawn again, up to fifty times; a square with no luck by then
            // stays empty.
            for (int tries = 0; tries < 50; tries++) {
                int kind = first[ci] + rn2(count[ci]);
                if (unsellable_kind(kind)) {
                    continue;
                }
                object *o = mksobj_at(kind, x, y, true, true);
                // A wand of wishing is laid out with no charges and already counted as recharged
                // once.
                if (o && kind == WAN_WISHING) {
                    o->enchantment = 0;
                    o->recharge_count = 1;
                } else if (o && kind == MAGIC_LAMP) {
                    o->enchantment = 0;
                }
                break;
            }
        }
    }
}

} // namespace

void stock_room(int shop_index, room *sroom) {
    // A room without a door is refused here because the steps that follow read doors[first_door]
    // without checking.
    if (shop_index < 0 || shop_index >= NUM_SHOP_TYPES || sroom->door_count <= 0) {
        return;
    }
    // The keeper comes first: when none can be placed the door and floor are left untouched and
    // the level is not marked as having a shop.
    if (!make_keeper(shop_index, sroom)) {
        return;
    }
    mend_door(sroom);
    if (on_blackmarket()) {
        stock_blackmarket(sroom);
    } else {
        stock_ordinary(shop_index, sroom);
    }
    level.flags.has_shop = 1;
}

// Subtracts each chance from a roll of 1 to 100 until nothing is left. In the frozen food row a
// roll of 95 leaves 5 after the ice boxes' 90, then -5 after the tins' 10, so a tin is chosen. An
// unknown shop kind gives 0, any class.
int get_shop_item(int shop_kind) {
    if (shop_kind < 0 || shop_kind >= NUM_SHOP_TYPES) {
        return 0;
    }
    const shop_type &row = shtypes[shop_kind];
    int j = rnd(100);
    for (const shop_stock &s : row.stock) {
        if ((j -= s.chance) <= 0) {
            return s.code;
        }
    }
    return row.stock[0].code;
}

bool saleable(monster *shkp, object *obj) {
    shop_extension *e = eshk(shkp);
    if (!e || e->shop_kind < RM_SHOP_BASE || e->shop_kind >= RM_SHOP_BASE + NUM_SHOP_TYPES) {
        return false;
    }
    const shop_type &row = shtypes[e->shop_kind - RM_SHOP_BASE];
    // The general store and the black market have class 0 and deal in everything, so their stock
    // lines are not consulted.
    if (row.oclass == 0) {
        return true;
    }
    for (const shop_stock &s : row.stock) {
        // The first zero chance ends the scan, so neither it nor the zero-filled entries behind it
        // can match an object.
        if (!s.chance) {
            break;
        }
        // A negative code names a single kind, a positive one a whole class. The weapon shop thus
        // takes any ARMOR_CLASS object, while a pet shop takes a leash but not tools in general.
        if (s.code < 0 ? -s.code == obj->kind : s.code == obj->class_code) {
            return true;
        }
    }
    return false;
}
