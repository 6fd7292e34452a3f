// Dipping through the real binary: a lamp filled from a potion of oil, fingers slicked by a
// cursed one, a sword dulled by acid; each potion gone after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_game.h"

namespace {

using e2e::messages_after;
using e2e::play;

const std::vector<std::string> hero = {"-u", "Alice-val-hum-fem"};
const std::string pick_up = "l\n,\n,\n";

// The letter of the inventory row that names the thing (0: no such row).
char row_letter(const std::string &screen, const std::string &what) {
    for (const std::string &row : rows_of(screen)) {
        size_t at = row.find(what);
        size_t dash = at == std::string::npos ? at : row.rfind(" - ", at);
        if (dash != std::string::npos && dash > 0) {
            return row[dash - 1];
        }
    }
    return 0;
}

struct dip_case {
    const char *what;
    const char *kit;    // the two objects laid east of the stairs
    const char *thing;  // what the dipped thing is called in the pack
    const char *potion; // and the potion
    const char *told;
};

TEST(DipIntoOilE2e, OilAndAcidDoTheirWorkAndArePouredOut) {
    const dip_case cases[] = {
        {"an oil lamp into oil", "object 23 11 fuel 100 ( oil lamp\nobject 23 11 ! oil\n", "ランプ",
         "薬", "に油を入れた．"},
        {"an apple into cursed oil", "object 23 11 % apple\nobject 23 11 cursed ! oil\n", "林檎",
         "薬", "を油まみれにした．"},
        {"a sword into acid", "object 23 11 ) long sword\nobject 23 11 ! acid\n", "長剣", "薬",
         "の色が少し鈍ったように見える．"},
    };
    for (const dip_case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string levels = stairs_room_with(c.kit);
        game_run held = play(hero, levels, pick_up + "i\n");
        const char thing = row_letter(held.screen, c.thing);
        const char potion = row_letter(held.screen, c.potion);
        ASSERT_NE(thing, 0) << held.screen;
        ASSERT_NE(potion, 0) << held.screen;
        const std::string dip = pick_up + "#\nd\ni\np\n^J\n" + std::string(1, thing) + "\n" +
                                std::string(1, potion) + "\n";
        const std::string told = messages_after(hero, levels, dip);
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // past every --More-- and the naming prompt of a kind still unknown
        std::string past;
        for (size_t at = told.find("--More--"); at != std::string::npos;
             at = told.find("--More--", at + 1)) {
            past += "sp\n";
        }
        if (told.find("に何と名前をつける？") != std::string::npos) {
            past += "^[\n";
        }
        game_run after = play(hero, levels, dip + past + "i\n");
        EXPECT_EQ(row_letter(after.screen, c.potion), 0) << "the potion is used:\n" << after.screen;
        EXPECT_NE(row_letter(after.screen, c.thing), 0) << after.screen;
    }
}

} // namespace
