// Option texts: negation, abbreviation, comma lists, the compound options and their errors.
#include "core/options_fixture.h"

#include "dungeon/objects.h"
#include "support/seen.h"

namespace options_test {
namespace {

// Both "no" and '!' flip the meaning, in any mix shown here and without regard to case: one leaves
// the option off, two turn it on again. For "autopickup,!autopickup" the right part sets 0 first
// and the left part then sets 1, so the leftmost item has the last word.
TEST_F(Options, NegationForms) {
    struct Case {
        const char *text;
        bool on;
    } cases[] = {
        {"noautopickup", false},
        {"!autopickup", false},
        {"no!autopickup", false},
        {"NOautopickup", false},
        {"!!autopickup", true},
        {"nonoautopickup", true},
        {"no!!autopickup", true},
        {"autopickup,!autopickup", true}, // the part after the comma is applied first
        {"!autopickup,autopickup", false},
        {"  autopickup  ", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from the opposite of the expected value, so a text that is ignored cannot pass.
        flags.autopickup = c.on ? 0 : 1;
        env_option(c.text);
        EXPECT_EQ(flags.autopickup, c.on ? 1 : 0);
        EXPECT_TRUE(printed.empty()) << all_printed();
        printed.clear();
    }
}

// "colo" is too short and "colorful" runs past the name, so both leave the flag at 0. The
// comparison covers the whole record, so a refused text must print exactly one message, which
// repeats the text as it was given.
TEST_F(Options, ColourNeedsFiveLettersAndSyntaxErrorsNameTheVariable) {
    struct Case {
        const char *text;
        bool sets;
    } cases[] = {{"col", false},  {"colo", false}, {"colou", true}, {"colour", true},
                 {"color", true}, {"COLOR", true}, {"co", false},   {"colorful", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        iflags.color = 0;
        printed.clear();
        env_option(c.text);
        EXPECT_EQ(iflags.color, c.sets ? 1 : 0);
        if (!c.sets) {
            EXPECT_EQ(all_printed(),
                      "MORVANEOPTIONS内で文法エラー: " + std::string(c.text) + "．|");
        }
    }
}

// An ambiguous abbreviation is not an error: the table is searched from the top and the first
// fitting row is taken. The order of rows is therefore part of the behaviour, and a new row placed
// higher up can change what a short name means.
TEST_F(Options, AbbreviatedBooleansTakeTheFirstRow) {
    flags.autodig = 0;
    env_option("aut"); // autodig comes before autopickup and autoquiver
    EXPECT_EQ(flags.autodig, 1);
    flags.verbose = 0;
    env_option("verb");
    EXPECT_EQ(flags.verbose, 1);
    env_option("zz");
    EXPECT_TRUE(was_printed("MORVANEOPTIONS内で文法エラー: zz．")) << all_printed();
}

// One character over the limit of 128 is enough, and the message then leaves out the offending
// text.
TEST_F(Options, TooLongTextIsRefused) {
    std::string text(129, 'a');
    env_option(text);
    EXPECT_TEXT_EQ(all_printed(), "MORVANEOPTIONS内で文法エラー: オプションが長すぎます．|");
    printed.clear();
    // each item of a list is measured alone
    env_option(std::string(100, ' ') + "time," + std::string(100, ' ') + "showexp");
    EXPECT_TRUE(printed.empty()) << all_printed();
    EXPECT_EQ(flags.time, 1);
    EXPECT_EQ(flags.showexp, 1);
}

// A name that could be read as a description of an object, such as one with a leading number,
// "blessed" or a real corpse, gets "candied " in front; "kiwi corpse" stays, as there is no such
// monster. Results end at 31 characters: the long alphabet keeps 26 letters and 5 digits, and the
// long number keeps 23 digits after the 8 characters of "candied ".
TEST_F(Options, FruitNames) {
    struct Case {
        const char *text;
        const char *fruit;
    } cases[] = {
        {"fruit:12", "candied 12"},
        {"fruit:apple", "candied apple"},
        {"fruit:kiwi", "kiwi"},
        {"fruit:3 kiwis", "candied 3 kiwis"},
        {"fruit:blessed kiwi", "candied blessed kiwi"},
        {"fruit:empty tin", "candied empty tin"},
        {"fruit:tin of spinach", "candied tin of spinach"},
        {"fruit:newt corpse", "candied newt corpse"},
        {"fruit:kiwi corpse", "kiwi corpse"},
        {"!fruit", "slime mold"},
        {"fruit:"
         "abcdefghijklmnopqrstuvwxyz0123456789",
         "abcdefghijklmnopqrstuvwxyz01234"},
        {"fruit:1234567890123456789012345678", "candied 12345678901234567890123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        env_option(c.text);
        // The parser has already registered this name, so adding it again must find the same
        // number. The text is checked after this call, which shows that a second pass does not put
        // another "candied " in front.
        int id = fruitadd(pl_fruit);
        EXPECT_STREQ(pl_fruit, c.fruit);
        EXPECT_EQ(current_fruit, id);
    }
    EXPECT_TRUE(printed.empty()) << all_printed();
}

// A known name gets its old number back and a new one gets the next. The list holds 127 entries:
// the default fruit plus numbers 2 to 127.
TEST_F(Options, FruitListIdsAndTheFullList) {
    // initoptions registered the default fruit as number 1
    ASSERT_NE(ffruit, nullptr);
    EXPECT_STREQ(ffruit->fname, "slime mold");
    EXPECT_EQ(ffruit->fid, 1);
    char again[] = "slime mold";
    EXPECT_EQ(fruitadd(again), 1);
    for (int i = 2; i <= 127; i++) {
        char name[PL_FSIZ];
        std::snprintf(name, sizeof name, "fruit%d", i);
        ASSERT_EQ(fruitadd(name), i);
    }
    char extra[] = "one too many";
    int id = fruitadd(extra);
    // With the list full the name is not stored, yet a number from 1 to 127 still comes back. The
    // test does not fix which one.
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 127);
    int count = 0;
    for (fruit_entry *f = ffruit; f; f = f->nextf) {
        EXPECT_STRNE(f->fname, "one too many");
        count++;
    }
    EXPECT_EQ(count, 127);
}

// The default fruit and the loop together make 100. From there a new name typed during the game is
// turned down and the current fruit stays, while a known one is still accepted with its own
// number.
TEST_F(Options, TooManyFruitsInTheGame) {
    for (int i = 2; i <= 100; i++) {
        char name[PL_FSIZ];
        std::snprintf(name, sizeof name, "fruit%d", i);
        fruitadd(name);
    }
    game_option("fruit:another");
    EXPECT_TRUE(was_printed("FRUITの指定をそんなに沢山しても実りあることにはならない．"));
    EXPECT_STREQ(pl_fruit, "slime mold");
    printed.clear();
    game_option("fruit:fruit50"); // already known: accepted
    EXPECT_TRUE(printed.empty()) << all_printed();
    EXPECT_STREQ(pl_fruit, "fruit50");
    EXPECT_EQ(current_fruit, 50);
}

// Symbols are stored as class numbers in the order given. A repeated symbol is an error, but its
// first use is kept. "all" is stored as an empty list, and blanks before the symbols are skipped.
TEST_F(Options, PickupTypes) {
    env_option("pickup_types:$?!");
    EXPECT_STREQ(flags.pickup_types, std::string({COIN_CLASS, SCROLL_CLASS, POTION_CLASS}).c_str());
    EXPECT_TRUE(printed.empty()) << all_printed();
    env_option("pickup_types:$$");
    EXPECT_STREQ(flags.pickup_types, std::string({COIN_CLASS}).c_str());
    EXPECT_TEXT_EQ(all_printed(), "MORVANEOPTIONS内で文法エラー: pickup_types:$$．|");
    printed.clear();
    env_option("pickup_types:all");
    EXPECT_EQ(flags.pickup_types[0], '\0');
    env_option("pickup_types: $");
    EXPECT_STREQ(flags.pickup_types, std::string({COIN_CLASS}).c_str());
    flags.autopickup = 1;
    // Negating the list switches autopickup itself off, so that flag is raised first to make the
    // change visible.
    env_option("!pickup_types");
    EXPECT_EQ(flags.autopickup, 0);
}

// Without a value the option asks for one. fake_getlin records the prompt, so it is the first text
// printed; the current list, "$", stands at its end in brackets. The answer replaces the list and
// keeps the typed order.
TEST_F(Options, PickupTypesAskedInTheGame) {
    env_option("pickup_types:$");
    flags.menu_style = 0; // traditional: a typed answer
    typed_answer = "!?";
    game_option("pickup_types");
    ASSERT_FALSE(printed.empty());
    EXPECT_TEXT_EQ(printed[0].find("新しいpickup_typeを入力してください：["), 0u) << printed[0];
    EXPECT_NE(printed[0].find(" am] ($)"), std::string::npos) << printed[0];
    EXPECT_STREQ(flags.pickup_types, std::string({POTION_CLASS, SCROLL_CLASS}).c_str());
    typed_answer = "\033"; // escape keeps the old list
    game_option("pickup_types");
    EXPECT_STREQ(flags.pickup_types, std::string({POTION_CLASS, SCROLL_CLASS}).c_str());
}

// The five places stand for i, a, v, g and c, and each step builds on the string left by the one
// before. "yi -a" changes the first two places of "nnnnn" to give "y-nnn". In "+g c k" the plus
// stays in force for the letters after it, which fills the last three.
TEST_F(Options, Disclose) {
    env_option("disclose:yi -a");
    EXPECT_STREQ(flags.disclose, "y-nnn");
    env_option("disclose:+g c k");
    EXPECT_STREQ(flags.disclose, "y-+++") << "k is read as v";
    env_option("disclose");
    EXPECT_STREQ(flags.disclose, "yyyyy");
    env_option("disclose:none");
    EXPECT_STREQ(flags.disclose, "-----");
    EXPECT_TRUE(printed.empty()) << all_printed();
    // Starting from "-----", 'y' is applied to i before x is found to be unknown, so an error does
    // not undo the letters read so far.
    env_option("disclose:yixq");
    EXPECT_STREQ(flags.disclose, "y----") << "the valid part stays";
    EXPECT_TEXT_EQ(all_printed(), "MORVANEOPTIONS内で文法エラー: disclose:yixq．|");
    printed.clear();
    env_option("!disclose:y");
    EXPECT_TRUE(was_printed("オプションdiscloseは値指定しながら無効指定にできません．"))
        << all_printed();
}

// A number belongs to the word after it, and the words may be separated by blanks or slashes.
// "!own/5a" clears own and sets around to 5, since one letter is enough.
TEST_F(Options, Scores) {
    env_option("scores:10 top/2 around/own");
    EXPECT_EQ(flags.scores_top, 10);
    EXPECT_EQ(flags.scores_around, 2);
    EXPECT_EQ(flags.scores_own, 1);
    env_option("scores:!own/5a");
    EXPECT_EQ(flags.scores_own, 0);
    EXPECT_EQ(flags.scores_around, 5);
    EXPECT_TRUE(printed.empty()) << all_printed();
    env_option("scores:3 xyz");
    EXPECT_TRUE(was_printed("MORVANEOPTIONS内で文法エラー: scores:3 xyz．")) << all_printed();
}

// A rule is a pattern, '=', a colour and optionally '&' with an attribute. Colours may be names or
// numbers, and blanks around the colour and the attribute are skipped. Quotes are taken off the
// pattern, and blanks between the closing quote and '=' do not count.
TEST_F(Options, MenuColorRules) {
    char rule[] = "\"cursed\"  = red&bold";
    ASSERT_TRUE(add_menu_coloring(rule));
    ASSERT_NE(menu_colorings, nullptr);
    EXPECT_STREQ(menu_colorings->match, "cursed");
    EXPECT_EQ(menu_colorings->color, 1);
    EXPECT_EQ(menu_colorings->attr, 1);
    char unquoted[] = "blessed =12& inverse";
    ASSERT_TRUE(add_menu_coloring(unquoted));
    EXPECT_STREQ(menu_colorings->match, "blessed ") << "blanks of an unquoted pattern stay";
    EXPECT_EQ(menu_colorings->color, 12);
    EXPECT_EQ(menu_colorings->attr, 7);
    EXPECT_STREQ(menu_colorings->next->match, "cursed") << "newest first";
    // 12 is accepted above, 22 is too large, and a text without '=' is no rule. A refused rule
    // must leave the list as it was, so the newest entry is still "blessed ".
    char too_high[] = "x=22";
    EXPECT_FALSE(add_menu_coloring(too_high));
    char no_equals[] = "cursed red";
    EXPECT_FALSE(add_menu_coloring(no_equals));
    EXPECT_STREQ(menu_colorings->match, "blessed ");
    env_option("menucolor:x=99");
    EXPECT_TRUE(was_printed("MORVANEOPTIONS内で文法エラー: menucolor:x=99．")) << all_printed();
}

// Letters, digits, the escape key and symbols of object classes such as ')' are refused as menu
// keys. A backslash with digits is read in decimal, so \040 means character 40, which is '(', and
// not a blank. "\m#" sets the high bit of '#', 0x23 becoming 0xA3, and such a key is free.
TEST_F(Options, MenuKeys) {
    struct Case {
        const char *text;
        bool accepted;
    } cases[] = {{"menu_next_page:a", false}, {"menu_next_page:5", false},
                 {"menu_next_page:)", false}, {"menu_next_page:\\040", false},
                 {"menu_next_page:@", true},  {"menu_first_page:^[", false},
                 {"menu_search:\\m#", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        printed.clear();
        int before = n_menu_mapped;
        env_option(c.text);
        EXPECT_EQ(n_menu_mapped, before + (c.accepted ? 1 : 0));
        EXPECT_EQ(printed.empty(), c.accepted) << all_printed();
    }
    // The lookup goes from the typed key to the command it stands for: '@' to next page and the
    // marked '#' to search. A key without an alias comes back unchanged.
    EXPECT_EQ(map_menu_cmd('@'), '>');
    EXPECT_EQ(map_menu_cmd(static_cast<char>('#' | 0x80)), ':');
    EXPECT_EQ(map_menu_cmd('x'), 'x');
    // The table is filled to its limit so that the next alias is one too many. That one must leave
    // the count alone and the end mark in place, which sits at index MAX_MENU_MAPPED_CMDS, so the
    // array needs one element more than that.
    for (int i = n_menu_mapped; i < MAX_MENU_MAPPED_CMDS; i++) {
        add_menu_cmd_alias('!', '>');
    }
    printed.clear();
    add_menu_cmd_alias('?', '>');
    EXPECT_EQ(n_menu_mapped, MAX_MENU_MAPPED_CMDS);
    EXPECT_TRUE(was_printed("メニューキーの割り当てが多すぎる．"));
    EXPECT_EQ(mapped_menu_cmds[MAX_MENU_MAPPED_CMDS], '\0');
}

// The order of steps matters: the value 2 turns on both flags first, so the bare option has to
// clear the DOS flag to pass. An option without a value therefore means 1, and not "keep what is
// there".
TEST_F(Options, NumberPad) {
    env_option("number_pad:2");
    EXPECT_EQ(iflags.number_pad, 1);
    EXPECT_EQ(iflags.number_pad_dos, 1);
    env_option("number_pad");
    EXPECT_EQ(iflags.number_pad, 1);
    EXPECT_EQ(iflags.number_pad_dos, 0);
    env_option("number_pad:0");
    EXPECT_EQ(iflags.number_pad, 0);
    env_option("number_pad:1");
    EXPECT_EQ(iflags.number_pad, 1);
    EXPECT_EQ(iflags.number_pad_dos, 0);
    env_option("!number_pad");
    EXPECT_EQ(iflags.number_pad, 0);
    EXPECT_TRUE(printed.empty()) << all_printed();
    env_option("number_pad:x");
    EXPECT_TRUE(was_printed("文法エラー: number_pad:x．"));
}

// Named classes come first and those left out follow, so the order stays a list of 15 classes.
// Coins go to the very front unless '$' is named: in ")$" they take second place, after weapons.
TEST_F(Options, PackOrder) {
    env_option("packorder:\")[");
    const char want[] = {COIN_CLASS, AMULET_CLASS, WEAPON_CLASS, ARMOR_CLASS,
                         FOOD_CLASS, SCROLL_CLASS, SPBOOK_CLASS, POTION_CLASS,
                         RING_CLASS, WAND_CLASS,   TOOL_CLASS,   GEM_CLASS,
                         ROCK_CLASS, BALL_CLASS,   CHAIN_CLASS,  0};
    EXPECT_STREQ(flags.inv_order, want);
    env_option("packorder:)$");
    EXPECT_EQ(flags.inv_order[0], WEAPON_CLASS);
    EXPECT_EQ(flags.inv_order[1], COIN_CLASS);
    EXPECT_EQ(std::strlen(flags.inv_order), 15u);
    EXPECT_TRUE(printed.empty()) << all_printed();
    std::string before = flags.inv_order;
    // A repeated class, an unknown letter and ']' are each refused as a whole, and the order set
    // before must survive.
    for (const char *bad : {"packorder:))", "packorder:x", "packorder:]"}) {
        SCOPED_TRACE(bad);
        printed.clear();
        env_option(bad);
        EXPECT_EQ(before, flags.inv_order);
        EXPECT_FALSE(printed.empty());
    }
}

// Values may be shortened and written in either case: "Over" gives 4 and "l" gives 5. "ascii16x12"
// and "ascii16x8" share their first eight characters, so the comparison has to reach the end to
// tell 7 from 4. A bare name and a negated one have values of their own: "msg_window" gives 'f'
// and "!msg_window" gives 's'.
TEST_F(Options, CompoundValues) {
    struct Case {
        const char *text;
        int (*read)();
        int want;
    } cases[] = {
        {"runmode:walk", [] { return int(iflags.runmode); }, 2},
        {"runmode:t", [] { return int(iflags.runmode); }, 0},
        {"!runmode", [] { return int(iflags.runmode); }, 0},
        {"runmode:crawl", [] { return int(iflags.runmode); }, 3},
        {"msghistory:33", [] { return int(iflags.msghistory); }, 33},
        {"!msghistory", [] { return int(iflags.msghistory); }, 0},
        {"msg_window:R", [] { return int(iflags.msg_window); }, 'r'},
        {"msg_window", [] { return int(iflags.msg_window); }, 'f'},
        {"!msg_window", [] { return int(iflags.msg_window); }, 's'},
        {"pickup_burden:Over", [] { return int(flags.pickup_burden); }, 4},
        {"pickup_burden:l", [] { return int(flags.pickup_burden); }, 5},
        {"menustyle:partial", [] { return int(flags.menu_style); }, 2},
        {"menustyle:n", [] { return int(flags.menu_style); }, 0},
        {"!menu", [] { return int(flags.menu_style); }, 0},
        {"menu", [] { return int(flags.menu_style); }, 3},
        {"menu_headings:underline", [] { return int(iflags.menu_headings); }, 4},
        {"align_status:bottom", [] { return int(iflags.align_status); }, 4},
        {"map_mode:ascii16x12", [] { return int(iflags.map_mode); }, 7},
        {"map_mode:ascii16x8", [] { return int(iflags.map_mode); }, 4},
        {"!scroll_margin", [] { return int(iflags.scroll_margin); }, 5},
        {"scroll_amount:7", [] { return int(iflags.scroll_amount); }, 7},
        {"tile_width:16", [] { return int(iflags.tile_width); }, 16},
        {"font_size_map:12", [] { return int(iflags.font_sizes[FONT_MAP]); }, 12},
        {"player_selection:prompt", [] { return int(iflags.player_selection); }, 1},
        {"pettype:cat", [] { return int(preferred_pet); }, 'c'},
        {"pettype:Dog", [] { return int(preferred_pet); }, 'd'},
        {"pettype:F", [] { return int(preferred_pet); }, 'c'},
        {"!pettype", [] { return int(preferred_pet); }, 'n'},
        {"role:Val", [] { return int(flags.init_role >= 0); }, 1},
        {"race:elf", [] { return int(pl_race); }, 'e'},
        {"gender:female", [] { return int(flags.female); }, 1},
        {"!female", [] { return int(flags.init_gender); }, 0},
        {"male", [] { return int(flags.female); }, 0},
        {"IBM_", [] { return int(iflags.BIOS); }, 1},
        {"boulder:0", [] { return int(iflags.boulder); }, '0'},
        {"kcode:e", [] { return output_kcode; }, KCODE_EUC},
        {"kcox:j", [] { return output_kcode; }, KCODE_JIS},
    };
    // The rows share one fixture, so state carries over: "!msghistory" has to bring the 33 of the
    // row before down to 0, and "male" has to undo "gender:female". A row moved elsewhere may
    // prove less.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        printed.clear();
        env_option(c.text);
        // The row names the variable through a function, read after parsing, because the targets
        // differ in type and some are bit fields or characters.
        EXPECT_EQ(c.read(), c.want);
        EXPECT_TRUE(printed.empty()) << all_printed();
    }
}

// The kinds of refusal differ: dogname cannot be negated at all, while pettype can, but not
// together with a value. "boulder:3" clashes with a warning symbol, whereas '0' is accepted in the
// test above. For menu_headings the message repeats just the value and not the whole option.
TEST_F(Options, CompoundErrors) {
    struct Case {
        const char *text;
        const char *message;
    } cases[] = {
        {"runmode:fly", "MORVANEOPTIONS内で文法エラー: runmode:fly．"},
        {"runmode", "MORVANEOPTIONS内で文法エラー: runmode．"},
        {"pettype:horse", "'horse'はペットの種類として受け付けられません．"},
        {"!dogname:Rex", "オプションdognameは無効指定にできません．"},
        {"!pettype:dog", "オプションpettypeは値指定しながら無効指定にできません．"},
        {"role:plumber", "MORVANEOPTIONS内で文法エラー: role:plumber．"},
        {"boulder:d", "Badoption - 巨岩のシンボル'd'はモンスターのシンボルと重複しています．"},
        {"boulder:3", "Badoption - 巨岩のシンボル'3'は警告のシンボルと重複しています．"},
        {"windowcolors:menu white", "MORVANEOPTIONS内で文法エラー: windowcolors:menu white．"},
        {"fontx:a", "MORVANEOPTIONS内で文法エラー: fontx:a．"},
        {"menu_headings:loud", "MORVANEOPTIONS内で文法エラー: loud．"},
        {"suppress_alert:99.0.0", "MORVANEOPTIONS内で文法エラー: \n"
                                  "suppress_alert=99.0.0 将来のバージョンに対する無効な参照．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        printed.clear();
        env_option(c.text);
        EXPECT_TRUE(was_printed(c.message)) << all_printed();
    }
}

// Pet names keep 62 bytes and the player's name 31; longer texts are cut without a message.
TEST_F(Options, NamesAndStrings) {
    env_option("dogname:" + std::string(80, 'd'));
    EXPECT_EQ(std::string(dogname), std::string(62, 'd'));
    env_option("catname:たま");
    EXPECT_TEXT_EQ(catname, "たま");
    env_option("name:" + std::string(40, 'n'));
    EXPECT_EQ(std::string(plname), std::string(31, 'n'));
    // a two-byte character that does not fit is dropped whole
    env_option("horsename:" + std::string(61, 'h') + "馬");
    EXPECT_EQ(std::string(horsename), std::string(61, 'h'));
    // Each window has two neighbouring entries, the text colour at 2 * n and the background at 2 *
    // n + 1. Runs of blanks between the parts do not matter, and the unknown window "bad" is
    // passed over without an error.
    env_option("windowcolors:menu  white/black   msg red/blue bad x/y");
    ASSERT_NE(iflags.window_colors[2 * WC_MENU], nullptr);
    EXPECT_STREQ(iflags.window_colors[2 * WC_MENU], "white");
    EXPECT_STREQ(iflags.window_colors[2 * WC_MENU + 1], "black");
    EXPECT_STREQ(iflags.window_colors[2 * WC_MESSAGE], "red");
    EXPECT_STREQ(iflags.window_colors[2 * WC_MESSAGE + 1], "blue");
    env_option("font_map:Courier");
    ASSERT_NE(iflags.fonts[FONT_MAP], nullptr);
    EXPECT_STREQ(iflags.fonts[FONT_MAP], "Courier");
    env_option("tile_file:tiles.bmp");
    EXPECT_STREQ(iflags.tile_file, "tiles.bmp");
    EXPECT_TRUE(printed.empty()) << all_printed();
}

// The hexadecimal escape takes two digits, so "\x41B" is 'A' followed by 'B'. Object symbols are
// filled from index 1, warnings from index 0, and places beyond the given text keep their
// defaults.
TEST_F(Options, SymbolOptions) {
    env_option("objects:\\x41B");
    EXPECT_EQ(oc_syms[1], 'A');
    EXPECT_EQ(oc_syms[2], 'B');
    EXPECT_EQ(oc_syms[3], static_cast<unsigned char>(def_oc_syms[3]));
    env_option("warnings:ab");
    EXPECT_EQ(warnsyms[0], 'a');
    EXPECT_EQ(warnsyms[1], 'b');
    EXPECT_EQ(warnsyms[2], def_warnsyms[2].sym);
    // The escapes are decoded before the symbols are stored: "^A" becomes 1, and "\m!" becomes
    // 0x21 | 0x80, which is 0xA1.
    env_option("traps:^A\\m!");
    EXPECT_EQ(showsyms[S_arrow_trap], 1);
    EXPECT_EQ(showsyms[S_arrow_trap + 1], '!' | 0x80);
    EXPECT_TRUE(printed.empty()) << all_printed();
}

// The same texts that work at start-up can be refused here, and the message names the
// configuration file that SetUp chose. The checks after the loop show that a refused option left
// its variable untouched.
TEST_F(Options, InTheGame) {
    struct Case {
        const char *text;
        const char *message;
    } cases[] = {
        {"pettype:dog", "\"pettype\" settable only from defaults.qz."},
        {"name:Bob", "\"name\" settable only from defaults.qz."},
        {"BIOS", "\"BIOS\" settable only from defaults.qz."},
        {"DECgraphics", "\"DECgraphics\"オプションは使用できません．"},
        {"female", "それは生物学的に不可能だ．"},
        {"tileset:nosuch", "タイルセットnosuchは定義されていません．"},
        {"zz", "文法エラー: zz． \"?g\"でヘルプ．"},
        {"suppress_alert:99.0.0", "あなたは将来のバージョンに対する警告を無効にできません．"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        printed.clear();
        game_option(c.text);
        EXPECT_TRUE(was_printed(c.message)) << all_printed();
    }
    EXPECT_EQ(preferred_pet, 0);
    EXPECT_EQ(plname[0], '\0');
    EXPECT_EQ(iflags.BIOS, 0);
    EXPECT_EQ(flags.female, 0);
    printed.clear();
    // Asking for a display mode that is not available fails, but switching it off asks for nothing
    // and passes silently.
    game_option("!DECgraphics");
    EXPECT_TRUE(printed.empty()) << all_printed();
    game_option("h"); // the option help instead of a syntax error
    EXPECT_TRUE(was_printed("                 Morvaneオプションヘルプ：")) << all_printed();
    EXPECT_FALSE(was_printed("文法エラー: h． \"?g\"でヘルプ．")) << all_printed();
    // Cleared first, so that the 1 below must come from the tileset change. The name is matched
    // without regard to case and stored in the spelling of the defined tileset.
    need_redraw = 0;
    game_option("tileset:PLANER STYLE TILES");
    EXPECT_STREQ(tileset, "Planer style tiles");
    EXPECT_EQ(need_redraw, 1);
}

// Digits straight after the backslash are decimal, up to three: "\0651" is character 65, 'A', and
// then '1'. After 'x' up to two hexadecimal digits are taken, after 'o' octal ones, so "\o101" is
// 'A' too. "\m" adds 0x80 to whatever follows, even another escape: "\m^a" is 0x81. A lone
// backslash or caret at the end stands for itself.
TEST_F(Options, Escapes) {
    struct Case {
        const char *in;
        std::string out;
    } cases[] = {
        {"abc", "abc"},       {"\\\\", "\\"},       {"\\b\\n\\r\\t", "\b\n\r\t"},
        {"\\x41\\X4a", "AJ"}, {"\\x414", "A4"},     {"\\o101\\O7", "A\a"},
        {"\\065", "A"},       {"\\0651", "A1"},     {"\\q", "q"},
        {"^a^[", "\x01\x1b"}, {"\\m\\x41", "\xc1"}, {"\\Ma", "\xe1"},
        {"\\", "\\"},         {"^", "^"},           {"\\x", "x"},
        {"\\m^a", "\x81"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s", c.in);
        escapes(buf, buf); // in place
        EXPECT_EQ(std::string(buf), c.out);
        // Decoding in place depends on this: as the result is no longer than the input, writing
        // does not overtake reading.
        EXPECT_LE(std::strlen(buf), std::strlen(c.in));
    }
}

// The user's text must be a beginning of the name with at least minlen letters, in either case.
// With val set, the name ends at the first ':' or '=' and blanks before that do not count, so "fr
// = x" is compared as "fr". Without val, "fruit:x" is compared as a whole and fails. "opt=color"
// has three letters where four are needed.
TEST_F(Options, MatchOptname) {
    struct Case {
        const char *user;
        const char *name;
        int minlen;
        bool val;
        bool match;
    } cases[] = {
        {"auto", "autopickup", 3, false, true},
        {"au", "autopickup", 3, false, false},
        {"AUTOPICKUP", "autopickup", 3, false, true},
        {"autopickupx", "autopickup", 3, false, false},
        {"fruit:x", "fruit", 2, false, false},
        {"fruit:x", "fruit", 2, true, true},
        {"fr = x", "fruit", 2, true, true},
        {"fruit=a:b", "fruit", 5, true, true},
        {"opt=color", "OPTIONS", 4, true, false},
        {"opti:color", "OPTIONS", 4, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(match_optname(c.user, c.name, c.minlen, c.val), c.match);
    }
}

// Loops over both tables stop at the null name, so that row has to come directly after the counted
// ones. The first and last names are pinned to catch rows added outside the counted range.
TEST_F(Options, TablesAndCapabilities) {
    EXPECT_EQ(boolopt[NUM_BOOLOPT].name, nullptr);
    EXPECT_EQ(compopt[NUM_COMPOPT].name, nullptr);
    EXPECT_STREQ(boolopt[0].name, "altmeta");
    EXPECT_STREQ(boolopt[NUM_BOOLOPT - 1].name, "wraptext");
    EXPECT_STREQ(compopt[NUM_COMPOPT - 1].name, "kcode");
    EXPECT_EQ(qz_option_get_boolopt(), boolopt);
    // every boolean default is in place after start-up
    for (int i = 0; boolopt[i].name; i++) {
        SCOPED_TRACE(boolopt[i].name);
        if (boolopt[i].addr) {
            EXPECT_EQ(*boolopt[i].addr, boolopt[i].initvalue);
        }
    }
    EXPECT_TRUE(is_wc_option("color"));
    EXPECT_FALSE(is_wc_option("Color"));
    EXPECT_TRUE(is_wc2_option("wraptext"));
    // One bit is set in each mask, so every supported option is paired with one whose bit is
    // clear.
    windowprocs.wincap = 0x1;
    windowprocs.wincap2 = 0x4;
    EXPECT_TRUE(wc_supported("color"));
    EXPECT_FALSE(wc_supported("hilite_pet"));
    EXPECT_TRUE(wc2_supported("wraptext"));
    EXPECT_FALSE(wc2_supported("fullscreen"));
    // The name is matched by its beginning, and "autop" reaches row 4. The table is global and
    // SetUp does not touch optflags itself, so the status is set to opt_set_in_game again before
    // the test ends.
    set_option_mod_status("autop", opt_file_only);
    EXPECT_EQ(boolopt[4].optflags, opt_file_only);
    set_option_mod_status("autop", opt_set_in_game);
    // A status out of range is reported and leaves the row at the value set just before.
    set_option_mod_status("autop", 4);
    EXPECT_TRUE(was_printed("set_option_mod_status: status out of range 4."));
    EXPECT_EQ(boolopt[4].optflags, opt_set_in_game);
}

// SetUp has already run initoptions without option variables, so the first checks see plain
// defaults. The default fruit is registered as part of that, hence number 1.
TEST_F(Options, DefaultsAndOptionVariables) {
    EXPECT_EQ(flags.scores_top, 3);
    EXPECT_EQ(iflags.msghistory, 20u);
    EXPECT_EQ(flags.menu_style, 3);
    EXPECT_STREQ(flags.disclose, "nnnnn");
    EXPECT_EQ(objects[SLIME_MOLD].name_index, SLIME_MOLD);
    EXPECT_EQ(current_fruit, 1);
    EXPECT_STREQ(pl_fruit, "slime mold");
    // the first variable set wins; a value over 128 characters counts as not set
    setenv("MORVANEOPTIONS", (std::string("time,") + std::string(130, ' ')).c_str(), 1);
    setenv("ZETHRUNOPTIONS", "showexp", 1);
    setenv("KELMOPTIONS", "time", 1);
    // Both flags are cleared before the second start-up, so what they hold afterwards comes from
    // that run.
    flags.time = flags.showexp = 0;
    initoptions();
    EXPECT_EQ(flags.showexp, 1);
    EXPECT_EQ(flags.time, 0);
}

} // namespace
} // namespace options_test
