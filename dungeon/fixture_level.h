// Levels laid by hand for the test harness, in place of made ones.
//
// MORVANE_LEVELS names a text file of levels of the main dungeon. Lines before the first level
// are comments. A level the file names is laid as written, with nothing added; the others are
// made as always. A damaged file stops the game, naming the file, the line and the fault.
// Every square below is "<column> <row>" as the screen shows it (the map's column x is the
// line's column x - 1; column 0 of the map is never used). The lines of a level:
//
// level <depth> [dark] [quiet] [filler] [lethe]
//     Starts the level of that depth (up to three of the words, in any order). dark: its rooms
//     are unlit. quiet: no monster comes to it as time passes (after a restore too, while the
//     game is given the same file). filler: it is laid only where no special level is, so that
//     the special levels are made from their files as always. lethe: its water is the river of
//     forgetting's.
// a map row
//     Any line of a level that is none of those below: one row of the map from row 0 down,
//     laid as the screen shows it, in these squares:
//       ' ' stone   '-' '|' the walls of a rectangular room   '.' floor   '#' corridor
//       '+' closed door   '\'' open door   ',' empty doorway   'S' secret door   '<' '>' stairs
//       '{' fountain   '\\' throne   '`' a boulder on the floor   '}' water
//     Doors stand in a room's wall; stairs, fountains, thrones, boulders and water in a room.
// monster <column> <row> [peaceful] [tame] [asleep] [cancelled] [bare] [energy <n>]
//         [level <n>] [hp <n>/<max>] <species name>
//     A monster there (the words in any order), awake and hostile unless it says otherwise,
//     with the kit of its kind unless it is bare, and of that spell energy, experience level and
//     hit points when given. A monster that hides under things is made hidden under an object
//     laid on its square, for objects are laid before monsters.
// object <column> <row> [carried | worn | wielded] [<count>] [blessed | cursed]
//        [locked | unlocked | broken | trapped] [+<n> | -<n> | enchantment <n>] [fuel <n>]
//        <class symbol> <name> [[<species>]] [named <artifact>]
//     An object of that kind there, one, uncursed and of no enchantment unless it says so (the
//     words after the count in any order; a count starts with 1 to 9, so that "0" is the class
//     symbol of an iron ball). A slime mold is of the fruit the options name, and takes no
//     enchantment. carried gives it to the monster laid on the square, not the floor; worn has
//     that monster put it on (armour or an amulet; a saddle it is saddled with); wielded has it
//     hold it ready (a weapon). A box is locked, unlocked, broken (its lock) or trapped when it
//     says so; a light has fuel turns of burning left. A wand's or tool's enchantment is its
//     charges; a tin of +1 is spinach. The species in brackets is what a corpse, tin, egg,
//     statue or figurine is of; "% corpse of <species>" says it of a corpse too. named makes it
//     that artifact. So "object 5 3 = searching" is a ring of searching, "object 5 3 blessed
//     enchantment 9 ( magic marker" a blessed marker of 9 charges, "object 5 3 % corpse [newt]"
//     a newt corpse, "object 5 3 0 heavy iron ball" an iron ball.
// door <column> <row> [locked] [trapped] [key <artifact>]
//     Makes the closed door laid there ('+') locked, booby-trapped, or one that only that
//     artifact's key picks.
// trap <column> <row> [seen] <trap name>
//     A trap there of the name the look command gives in English, known to the hero when it
//     says seen; not a magic portal, which needs its other end elsewhere.
// sink <column> <row>   toilet <column> <row>   bars <column> <row>
//     Makes a floor square of a room a sink, a toilet or iron bars.
// altar <column> <row> <lawful | neutral | chaotic | unaligned> [temple]
//     Makes a floor square of a room an altar of that god; with temple its room is a temple with
//     a priest beside the altar (the square east of it must be floor).
// grave <column> <row> [<text>]
//     Makes a bare floor square of a room a grave, its headstone saying the text (a random
//     epitaph without one).
// bury <column> <row>
//     Puts the objects laid there under the floor.
// shop <column> <row> [bare] <general | armour | books | liquor | weapons | delicatessen |
//      jewels | wands | tools | pets | frozen | rarebooks | lighting | blackmarket>
//     Makes the room holding that square a shop of that kind, its keeper inside the room's
//     first door, and its goods; none when it says bare (the level's object lines lay them).
// vault <column> <row>
//     Makes the room holding that square, which has no door, a vault.
// branch <column> <row>
//     Puts the level's branch (its staircase or portal) there, on a room's floor, when the level
//     has one.
// drawbridge <column> <row> <north | south | east | west> [open]
//     Makes a drawbridge of the square, its wall the room's wall on that side.
// castle <five notes A-G>
//     Makes the level stand for the castle, whose drawbridges open to that tune.
// hero level <n>   hero hp <n>   hero energy <n>   hero nutrition <n>   hero gold <n>
// hero alignment <n>   hero anger <n>   hero technique <n>   hero blind <turns>
// hero confused <turns>
//     The hero arrives of that experience level, with that many hit points (and as many at
//     most), that much spell energy (and as much at most), that nutrition, that purse, that
//     alignment record, his god of that anger, knowing the technique of that number, blind or
//     confused for that long.
#pragma once

// Whether a hand-laid level may be asked for here (the file is named and this is the main
// dungeon).
bool fixture_level_wanted();
// Whether the file lays the level about to be made.
bool fixture_level_laid_here();
// Lays the level of the file in place of a made one; false when the file has none for this
// level.
bool make_fixture_level();
// A hand-laid level that says "quiet": no monster comes to it as time passes.
bool fixture_level_quiet();
