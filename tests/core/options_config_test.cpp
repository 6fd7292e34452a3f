// The configuration file: keyword lines, directory prefixes, symbol lists, tile sets, duplicate
// warnings, bad and overlong lines, and which file is read.
#include "core/options_fixture.h"
#include "dungeon/mkobj.h"
#include "dungeon/objects.h"
#include "hero/invent.h"
#include "support/seen.h"

namespace options_test {
namespace {

// Writes small configuration files, lets the option code read them, and compares the global
// settings and the collected messages with what the text should give. read_config drops old
// messages before reading, so each check sees those of the latest read, joined by all_printed with
// '|' after each. Settings outlive a read, so cases that depend on a starting value put it back
// first. Tests of start-up order call initoptions instead, which also sets the defaults and looks
// at the option variable.
class Config : public Options {
protected:
    // Writes defaults.qz and reads it as start-up does.
    void read_config(const std::string &text) {
        write("defaults.qz", text);
        printed.clear();
        read_config_file(nullptr);
    }
};

TEST_F(Config, OptionLines) {
    struct Case {
        const char *line;
        bool sets;
    } cases[] = {{"options = color", true},
                 {"OPTI:color", true},
                 {"OPTIONS=color", true},
                 {"OPT=color", false}};
    // The keyword is matched without regard to case, with ':' as good as '=' and spaces allowed
    // around it. It may be shortened to "OPTI", but "OPT" is too short.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // An accepted row leaves the color on, so without this the rejected row would find 1
        // instead of 0.
        iflags.color = 0;
        read_config(std::string(c.line) + "\n");
        EXPECT_EQ(iflags.color, c.sets ? 1 : 0);
        if (c.sets) {
            EXPECT_TRUE(printed.empty()) << all_printed();
        } else {
            EXPECT_EQ(all_printed(), "Bad option line:  \"" + std::string(c.line) + "\"|");
        }
    }
}

TEST_F(Config, ErrorsAreReportedAndTheRestIsRead) {
    read_config("# a comment line\n"
                "x\n"
                "   \n"
                "NOSUCH=1\n"
                "no separator here\n"
                "OPTIONS=zz,time\n"
                "OPTIONS=!autopickup\n"
                "GRAPHICS=1 x 3\n"
                "OPTIONS=showexp\n");
    EXPECT_TRUE(was_printed("Bad option line:  \"NOSUCH=1\"")) << all_printed();
    EXPECT_TRUE(was_printed("Bad option line:  \"no separator here\"")) << all_printed();
    EXPECT_TRUE(was_printed("defaults.qz内のOPTIONSに文法エラー: zz．")) << all_printed();
    EXPECT_TRUE(was_printed("Syntax error in GRAPHICS")) << all_printed();
    // Four messages for nine lines: the comment, the lone "x" and the blank line pass silently.
    EXPECT_EQ(printed.size(), 4u) << all_printed();
    // "zz" was refused in the same list, yet "time" beside it still took effect.
    EXPECT_EQ(flags.time, 1);
    EXPECT_EQ(flags.autopickup, 0);
    EXPECT_EQ(flags.showexp, 1);
    EXPECT_EQ(showsyms[0], 1) << "numbers before the error are kept";
}

TEST_F(Config, DirectoryPrefixes) {
    read_config("SAVEDIR=save;more\n"
                "BONESDIR=bones\\\n"
                "LEVELS=\n"
                "LOCKDIR=;x\n");
    // The value ends at ';' and gets a closing backslash if it has none: "save;more" becomes
    // "save\", while "bones\" keeps its single one. ";x" has nothing before the ';' and so counts
    // as empty.
    EXPECT_STREQ(fqn_prefix[SAVEPREFIX], "save\\");
    EXPECT_STREQ(fqn_prefix[BONESPREFIX], "bones\\");
    EXPECT_EQ(fqn_prefix[LEVELPREFIX], prefix_) << "an empty value leaves the prefix";
    EXPECT_EQ(fqn_prefix[LOCKPREFIX], prefix_);
    EXPECT_EQ(fqn_prefix[GAMEPREFIX], prefix_);
    EXPECT_TRUE(printed.empty()) << all_printed();
    // setting a prefix twice replaces the first copy
    read_config("SAVEDIR=other\n");
    EXPECT_STREQ(fqn_prefix[SAVEPREFIX], "other\\");
}

TEST_F(Config, SymbolLists) {
    // A 0 in a list leaves its entry as it was, so the present values are kept here to compare
    // with after the read.
    unsigned char class1 = oc_syms[1];
    unsigned char warn2 = warnsyms[2];
    read_config("OBJECTS= 0 91\n"
                "WARNINGS=48 49\n"
                "DUNGEON=65 66 \\\n"
                "# a comment between\n"
                "67\n"
                "BOULDER=96\n"
                "MONSTERS=0 0 90\n");
    EXPECT_TRUE(printed.empty()) << all_printed();
    EXPECT_EQ(oc_syms[1], class1);
    // Object and monster lists fill from index 1, so 91 as the second number lands in oc_syms[2]
    // and 90 as the third in monsyms[3]. The warning and dungeon lists fill from index 0.
    EXPECT_EQ(oc_syms[2], '[');
    EXPECT_EQ(warnsyms[0], '0');
    EXPECT_EQ(warnsyms[1], '1');
    EXPECT_EQ(warnsyms[2], warn2);
    EXPECT_EQ(showsyms[0], 'A');
    EXPECT_EQ(showsyms[1], 'B');
    // The backslash carries the list on to the next line, and the comment between them does not
    // end it.
    EXPECT_EQ(showsyms[2], 'C');
    EXPECT_EQ(showsyms[3], defsyms[3].sym);
    EXPECT_EQ(iflags.boulder, '`');
    EXPECT_EQ(monsyms[3], 'Z');
    EXPECT_EQ(monsyms[1], static_cast<unsigned char>(def_monsyms[1]));
}

TEST_F(Config, SymbolListErrors) {
    struct Case {
        const char *text;
        unsigned char sym0;
    } cases[] = {
        {"GRAPHICS=65 66 \\\n", 'A'}, // continued at the end of the file
        {"GRAPHICS=65 256\n", 'A'},   // a symbol is one byte
        {"GRAPHICS=65,66\n", 'A'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, the 'A' stored by one row could pass for the result of the next.
        switch_graphics(0);
        read_config(c.text);
        EXPECT_EQ(all_printed(), "Syntax error in GRAPHICS|");
        // In each row 65 is stored before the error is met, and the error does not take it back.
        EXPECT_EQ(showsyms[0], c.sym0);
    }
}

TEST_F(Config, NamesAndTheDebugName) {
    read_config("NAME=Alice-Val\n"
                "DOGNAME=" +
                std::string(70, 'r') +
                "\n"
                "CHARACTER=Wizard\n"
                "WIZKIT=kit.txt\n"
                "DEBUGNAME=Morgan\n");
    EXPECT_TRUE(printed.empty()) << all_printed();
    // The text from the dash on is not part of the name.
    EXPECT_STREQ(plname, "Alice");
    // Any role will do here, since both the NAME suffix and the CHARACTER line can choose one.
    EXPECT_GE(flags.init_role, 0);
    EXPECT_EQ(std::string(dogname), std::string(62, 'r'));
    EXPECT_STREQ(wizkit, "kit.txt");
    EXPECT_STREQ(debug_name, "Morgan");
    read_config("DEBUGN=" + std::string(40, 'm') + "\n");
    // A shortened keyword works here too, and the 40 letters are cut to 31 instead of being
    // refused.
    EXPECT_EQ(std::string(debug_name), std::string(31, 'm'));
    read_config("ROLE=plumber\n");
    EXPECT_TRUE(printed.empty()) << "an unknown role is ignored: " << all_printed();
}

TEST_F(Config, DuplicateWarnings) {
    read_config("OPTIONS=autopickup\n"
                "OPTIONS=!autopickup\n"
                "OPTIONS=autop\n"
                "OPTIONS=fruit:kiwi,time\n"
                "OPTIONS=fruit:pear\n");
    // One warning per option, however often it is repeated: autopickup comes three times, once
    // negated and once shortened to "autop", and is reported once under its full name. "time"
    // comes once and is not reported.
    EXPECT_TEXT_EQ(all_printed(), "\n警告 - 真偽オプションの重複設定: autopickup．\n|"
                                  "\n警告 - 文字列オプションの重複設定: fruit．\n|");
    // The tallies exist only during the read of the file; null pointers afterwards mean nothing is
    // being counted.
    EXPECT_EQ(iflags.opt_booldup, nullptr);
    EXPECT_EQ(iflags.opt_compdup, nullptr);
    // the option variable is not counted
    printed.clear();
    env_option("time,time");
    EXPECT_TRUE(printed.empty()) << all_printed();
}

TEST_F(Config, TileSets) {
    read_config("OPTIONS=tileset:planer style tiles\n");
    // No TILESETS line was given, so the built-in set is entered by itself. The name is matched
    // without regard to case and stored in the set's own spelling.
    ASSERT_EQ(no_tilesets, 1);
    EXPECT_STREQ(tilesets[0].name, "Planer style tiles");
    EXPECT_STREQ(tilesets[0].file, "morvane1.tib");
    EXPECT_STREQ(tileset, "Planer style tiles");

    // Empties the table and the chosen name, so that the counts and the failed choice below come
    // from this read alone.
    no_tilesets = 0;
    tileset[0] = '\0';
    read_config("TILESETS=name:Mine, filename:mine.tib, transparent, !pseudo\n"
                "TILESETS=name:Other,file=o.tib,pseudo3D,notrans\n"
                "TILESETS=name:Half\n"
                "TILESETS=name:Odd,filename:odd.tib,shiny\n"
                "TILESETS=!name:x,filename:y\n"
                "OPTIONS=tileset:none here\n");
    EXPECT_TRUE(was_printed("defaults.qz内のTILESETに文法エラー: Incomplete tileset definition.．"))
        << all_printed();
    EXPECT_TRUE(was_printed("defaults.qz内のTILESETに文法エラー: shiny．")) << all_printed();
    EXPECT_TRUE(was_printed("オプションnameは無効指定にできません．")) << all_printed();
    EXPECT_TRUE(was_printed("Tileset none here not defined.")) << all_printed();
    EXPECT_EQ(tileset[0], '\0');
    // Three of the five definitions are entered. "Half" lacks a file and "!name" is refused, but
    // "Odd" stays although its word "shiny" is reported.
    ASSERT_EQ(no_tilesets, 3);
    EXPECT_STREQ(tilesets[0].name, "Mine");
    EXPECT_STREQ(tilesets[0].file, "mine.tib");
    // The flags must match exactly, so "!pseudo" here and "notrans" in the next set leave no bit
    // behind.
    EXPECT_EQ(tilesets[0].flags, TILESET_TRANSPARENT);
    EXPECT_STREQ(tilesets[1].file, "o.tib");
    EXPECT_EQ(tilesets[1].flags, TILESET_PSEUDO3D);
    EXPECT_STREQ(tilesets[2].name, "Odd");

    no_tilesets = 0;
    read_config("TILESETS=name:NoFile\n");
    EXPECT_EQ(all_printed(),
              "defaults.qz内のTILESETに文法エラー: Incomplete tileset definition.．|");
    ASSERT_EQ(no_tilesets, 1) << "the built-in set stands in";
    EXPECT_STREQ(tilesets[0].name, "Planer style tiles");

    no_tilesets = 0;
    std::string many;
    // Names t0 to t20 are more than the table holds; the surplus is reported and the count stops
    // at MAXNOTILESETS.
    for (int i = 0; i < 21; i++) {
        many += "TILESETS=name:t" + std::to_string(i) + ",filename:f\n";
    }
    read_config(many);
    EXPECT_EQ(no_tilesets, MAXNOTILESETS);
    EXPECT_TRUE(was_printed("too many tilesets")) << all_printed();
}

TEST_F(Config, OverlongLinesAndValues) {
    std::string longline = "OPTIONS=" + std::string(2000, 'a');
    read_config(longline +
                "\n"
                "OPTIONS=fruit:" +
                std::string(900, 'k') +
                "\n"
                "NAME=" +
                std::string(1000, 'n') +
                "\n"
                "WIZKIT=" +
                std::string(1000, 'w') +
                "\n"
                "MENUCOLOR=" +
                std::string(1000, 'p') +
                "=red\n"
                "OPTIONS=time\n");
    // The message quotes only the first 50 characters of the line: 8 for "OPTIONS=" and 42 of the
    // 2000 letters.
    EXPECT_TRUE(was_printed("Bad option line:  \"OPTIONS=" + std::string(42, 'a') + "\""))
        << all_printed();
    // The fruit line has 8 + 6 + 900 = 914 characters, which fits the line limit, so it is the
    // value that is too long.
    EXPECT_TRUE(was_printed("オプションが長すぎます")) << all_printed();
    EXPECT_EQ(std::string(plname), std::string(31, 'n'));
    EXPECT_EQ(std::string(wizkit), std::string(127, 'w'));
    ASSERT_NE(menu_colorings, nullptr);
    // Unlike the names above, which are cut to 31 and 127 characters, the color pattern is kept at
    // its full length.
    EXPECT_EQ(std::strlen(menu_colorings->match), 1000u);
    EXPECT_EQ(flags.time, 1) << "the line after them is read";
    // a line of exactly 1,023 characters is whole
    read_config("OPTIONS=" + std::string(1003, ' ') + "showexp" + std::string(5, ' ') + "\n");
    EXPECT_TRUE(printed.empty()) << all_printed();
    EXPECT_EQ(flags.showexp, 1);
}

TEST_F(Config, DosLineEndsAndTheSecondName) {
    // A carriage return left on the line would make the option "time\r", which is no known name.
    // No defaults.qz is written here, so the second name is tried, and configfile then holds the
    // name that was used.
    write("zethrun.cnf", "OPTIONS=time\r\nSAVEDIR=s;\r\n");
    read_config_file(nullptr);
    EXPECT_TRUE(printed.empty()) << all_printed();
    EXPECT_EQ(flags.time, 1);
    EXPECT_STREQ(fqn_prefix[SAVEPREFIX], "s\\");
    EXPECT_STREQ(configfile, "zethrun.cnf");
}

TEST_F(Config, FileNamedByTheOptionVariable) {
    // The variable may name the file with or without a leading '@'.
    struct Case {
        std::string value;
    } cases[] = {{"@" + file("mine.cnf")}, {file("mine.cnf")}};
    write("mine.cnf", "OPTIONS=time,zz\n");
    write("defaults.qz", "OPTIONS=showexp\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The row before left the path of mine.cnf here, so the default name is put back.
        std::snprintf(configfile, sizeof configfile, "%s", "defaults.qz");
        setenv("MORVANEOPTIONS", c.value.c_str(), 1);
        printed.clear();
        initoptions();
        EXPECT_EQ(flags.time, 1);
        EXPECT_EQ(flags.showexp, 0) << "the default file is not read";
        EXPECT_STREQ(configfile, file("mine.cnf").c_str());
        EXPECT_TRUE(was_printed(file("mine.cnf") + "内のOPTIONSに文法エラー: zz．"))
            << all_printed();
    }
    // an option list reads the default file, then the list
    std::snprintf(configfile, sizeof configfile, "%s", "defaults.qz");
    setenv("MORVANEOPTIONS", "!showexp,time", 1);
    initoptions();
    // The file turns showexp on and the variable turns it off; 0 shows that the variable is
    // applied last.
    EXPECT_EQ(flags.showexp, 0);
    EXPECT_EQ(flags.time, 1);
    setenv("MORVANEOPTIONS", "time", 1);
    initoptions();
    // This list does not mention showexp, so the 1 comes from the default file.
    EXPECT_EQ(flags.showexp, 1);
    // a named file that is missing falls back to the default file
    setenv("MORVANEOPTIONS", "@nosuch.cnf", 1);
    initoptions();
    EXPECT_EQ(flags.showexp, 1);
}

TEST_F(Config, UnreadableFileIsReportedAndDefaultsStand) {
    // A directory of that name exists but cannot be read as text, and unlike permission bits this
    // holds even for a privileged user.
    mkdir(file("defaults.qz").c_str(), 0755);
    printed.clear();
    flags.time = 0;
    // Cleared first, so that the 1 found afterwards must come from the defaults.
    iflags.color = 0;
    initoptions();
    EXPECT_TRUE(was_printed("設定ファイルdefaults.qzを読めません．")) << all_printed();
    EXPECT_EQ(iflags.color, 1);
    // a file that is not there is not reported
    rmdir(file("defaults.qz").c_str());
    printed.clear();
    initoptions();
    EXPECT_TRUE(printed.empty()) << all_printed();
}

TEST_F(Config, WizardKit) {
    write("kit.txt", "long sword\n\n" + std::string(300, 'x') + "\nelven mithril-coat\n");
    std::snprintf(wizkit, sizeof wizkit, "%s", "kit.txt");
    flags.debug_mode = 0;
    read_wizkit(); // not in debug mode: nothing at all
    EXPECT_TRUE(printed.empty());
    flags.debug_mode = 1;
    setenv("WIZKIT", file("kit.txt").c_str(), 1);
    // Emptied so that the name found after the read can only have come from the variable.
    wizkit[0] = '\0';
    read_wizkit();
    EXPECT_EQ(std::string(wizkit), file("kit.txt"));
    // the over-long line names nothing: it alone is reported, the two objects come
    EXPECT_TRUE(was_printed("Bad wizkit item: \"" + std::string(60, 'x') + "\"")) << all_printed();
    int kit_items = 0;
    for (object *o = invent; o; o = o->next) {
        // Adds 1 for each of the two kinds asked for in the kit, so other things in the pack do
        // not disturb the count.
        kit_items += o->kind == LONG_SWORD || o->kind == ELVEN_MITHRIL_COAT;
    }
    EXPECT_EQ(kit_items, 2);
    printed.clear();
    setenv("WIZKIT", "nosuch.txt", 1);
    read_wizkit(); // a missing file is no error
    EXPECT_TRUE(printed.empty()) << all_printed();
}

} // namespace
} // namespace options_test
