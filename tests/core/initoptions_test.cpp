// The option defaults at start-up, and the console code chosen through the option variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/decl.h"
#include "core/options.h"
#include "display/jlib.h"
#include "support/temp_root.h"

namespace {

class InitOptions : public testing::Test {
protected:
    void SetUp() override {
        for (const char *v : {"MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS"}) {
            unsetenv(v);
        }
        std::memset(&flags, 0, sizeof flags);
        std::memset(&iflags, 0, sizeof iflags);
        output_kcode = input_kcode = KCODE_SJIS;
    }
    void TearDown() override {
        for (const char *v : {"MORVANEOPTIONS", "ZETHRUNOPTIONS", "KELMOPTIONS"}) {
            unsetenv(v);
        }
        output_kcode = input_kcode = KCODE_SJIS;
    }
};

TEST_F(InitOptions, Defaults) {
    initoptions();
    EXPECT_EQ(flags.scores_top, 3);
    EXPECT_EQ(flags.scores_around, 2);
    EXPECT_EQ(iflags.runmode, 1);
    EXPECT_EQ(iflags.msghistory, 20u);
    EXPECT_EQ(iflags.msg_window, 's');
    EXPECT_EQ(iflags.menu_headings, 7);
    EXPECT_EQ(flags.init_role, -1);
    EXPECT_EQ(flags.init_race, -1);
    EXPECT_EQ(flags.init_gender, -1);
    EXPECT_EQ(flags.init_align, -1);
    EXPECT_EQ(iflags.travel_x, -1);
    EXPECT_EQ(iflags.travel_y, -1);
    EXPECT_EQ(flags.warn_level, 1);
    EXPECT_EQ(flags.pickup_burden, 2);
    EXPECT_STREQ(flags.disclose, "nnnnn");
    EXPECT_EQ(flags.menu_style, 3);
    EXPECT_EQ(flags.pickup_types[0], '\0');
    const char order[] = {12, 5, 2, 3, 7, 9, 10, 8, 4, 11, 6, 13, 14, 15, 16, 0};
    EXPECT_EQ(std::memcmp(flags.inv_order, order, sizeof order), 0);
    // A few booleans on by default, and one off.
    EXPECT_TRUE(flags.autopickup);
    EXPECT_TRUE(flags.verbose);
    EXPECT_TRUE(iflags.news);
    EXPECT_TRUE(flags.legacy);
    EXPECT_FALSE(flags.time);
    EXPECT_FALSE(iflags.number_pad);
}

TEST_F(InitOptions, ConsoleCodeFromTheOptionVariables) {
    // a configuration file that is there (one that is not is told, and waits for the player)
    const std::string file = test_support::temp_file_name("options") + ".qz";
    std::ofstream(file) << "# no options\n";
    const std::string named = "@" + file;
    struct Case {
        const char *var;
        const char *value;
        int kcode;
    } cases[] = {
        {"MORVANEOPTIONS", "kcode:e", KCODE_EUC},
        {"MORVANEOPTIONS", "autopickup, kcode=j ,time", KCODE_JIS},
        {"MORVANEOPTIONS", "kcode = j", KCODE_EUC}, // the value is " j": not a known code
        {"ZETHRUNOPTIONS", "KCODE=E", KCODE_EUC},
        {"KELMOPTIONS", "kcode:j", KCODE_JIS},
        {"MORVANEOPTIONS", named.c_str(), KCODE_SJIS}, // names a file: no option list
        {"MORVANEOPTIONS", "kcodex:e", KCODE_EUC},     // any text beginning "kco"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.var) + "=" + c.value);
        SetUp();
        setenv(c.var, c.value, 1);
        initoptions();
        EXPECT_EQ(output_kcode, c.kcode);
    }
}

TEST_F(InitOptions, FirstVariableSetWins) {
    setenv("MORVANEOPTIONS", "kcode:j", 1);
    setenv("ZETHRUNOPTIONS", "kcode:e", 1);
    initoptions();
    EXPECT_EQ(output_kcode, KCODE_JIS);
}

} // namespace
