// Levels laid by hand that several end-to-end tests play: a vault with its guard's corridor,
// general stores, and a temple. The rows are the screen's, as laid_levels takes them.
#pragma once

#include <string>

namespace e2e {

// A closed vault of two by two with the up staircase in it (the hero starts there) and 50 gold
// pieces below it, and a corridor to the south-west that the guard leads to.
inline const std::string vault_with_corridor = "level 1 quiet\n"
                                               "\n\n\n\n\n\n\n\n"
                                               "                    ----\n"
                                               "                    |.<|\n"
                                               "                    |..|\n"
                                               "                    ----\n"
                                               "\n"
                                               "              ##########\n"
                                               "              |........|\n"
                                               "              |........|\n"
                                               "              ----------\n"
                                               "vault 21 9\n"
                                               "object 22 10 50 $ gold piece\n";

// The hero's room (stairs at screen (22, 10), 500 gold on them) joined by a corridor to a
// general store whose door is at screen column 39 (its keeper's) and whose back door is at
// (43, 12); inside, a dagger at (42, 10), a long sword at (42, 11) and 30 gold at (42, 9). The
// same room and a shop of the kind given with other goods (object lines) through store_with, a
// general store through general_store_with.
inline std::string store_with(const std::string &kind, const std::string &goods) {
    return "level 1 quiet\n"
           "\n\n\n\n\n\n\n\n"
           "                    ------------      ---------\n"
           "                    |..........|      |.......|\n"
           "                    |.<........'######'.......|\n"
           "                    |..........|      |.......|\n"
           "                    ------------      ----'----\n"
           "shop 40 10 bare " +
           kind + "\n" + goods;
}
inline std::string general_store_with(const std::string &goods) {
    return store_with("general", goods);
}

// A second level for a trip away and back: a lit room with its up stairs at screen (22, 10)
// and its down stairs at (24, 10).
inline const std::string level_below = "level 2 quiet\n"
                                       "\n\n\n\n\n\n\n\n"
                                       "                    ------------\n"
                                       "                    |..........|\n"
                                       "                    |.<.>......|\n"
                                       "                    |..........|\n"
                                       "                    ------------\n";
inline const std::string general_store = general_store_with("object 41 10 ) dagger\n"
                                                            "object 41 11 ) long sword\n"
                                                            "object 41 9 30 $ gold piece\n");

// The hero's room (up stairs at screen (22, 11), down stairs at (24, 11), a scroll of
// teleportation on the up stairs and a wand of digging beside them) joined by a corridor to a
// general store whose keeper's door is at screen column 38; a dagger lies at (41, 11) and the
// shop's east wall is column 46.
inline const std::string store_with_a_wand_of_digging =
    "level 1 quiet\n"
    "\n\n\n\n\n\n\n\n"
    "                    ------------      ---------\n"
    "                    |..........|      |.......|\n"
    "                    |.<.>......'######'.......|\n"
    "                    |..........|      |.......|\n"
    "                    ------------      ----'----\n"
    "shop 40 10 bare general\n"
    "object 41 10 ) dagger\n"
    "object 22 10 ? teleportation\n"
    "object 23 10 +5 / digging\n"
    "hero gold 500\n";

// A temple of Odin, its priest east of the altar, beside the hero on the stairs; the hero of
// level 5 carries 1000 gold.
inline const std::string temple_beside_the_stairs = "level 1 quiet\nhero gold 1000\nhero level 5\n"
                                                    "altar 24 10 neutral temple\n"
                                                    "\n\n\n\n\n\n\n\n"
                                                    "                    ---------\n"
                                                    "                    |.......|\n"
                                                    "                    |.....<.|\n"
                                                    "                    |.......|\n"
                                                    "                    ---------\n";

} // namespace e2e
