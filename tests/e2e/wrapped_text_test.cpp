// Reading text the console or the screen wrapped: a break stands for the blanks it took away, or
// for nothing inside a word, and nowhere else may a blank be missing or added.
#include <gtest/gtest.h>

#include <string>

#include "support/wrapped_text.h"

namespace {

TEST(WrappedText, ABreakStandsForTheBlanksItTookAwayAndNothingElse) {
    const std::string message = "/tmp/x/e2e-3060/recordに書き込めなかった(No space left on device)";
    struct row {
        const char *name;
        std::string wrapped;
        std::string wanted;
        bool held;
    };
    const row rows[] = {
        // the break on a blank: the blank is at neither row
        {"a break on the blank",
         "/tmp/x/e2e-3060/recordに書き込めなかった(No space left\non device)", message, true},
        {"the blank kept at the end of the row",
         "/tmp/x/e2e-3060/recordに書き込めなかった(No space left \non device)", message, true},
        {"the blank at the start of the next row",
         "/tmp/x/e2e-3060/recordに書き込めなかった(No space left\n on device)", message, true},
        {"a screen's rows, padded with blanks", "(No space left   \n  on device)   \nnext row",
         "(No space left on device)", true},
        {"a break inside a word", "(No space left on dev\nice)", "(No space left on device)", true},
        {"a break between two Japanese characters", "recordに書き込\nめなかった",
         "recordに書き込めなかった", true},
        {"a carriage return and a line feed", "No space\r\nleft", "No space left", true},
        {"a run of blanks taken by one break", "[name]...\n       or\n       zethrun",
         "[name]...       or       zethrun", true},
        {"the text on one line", "it said " + message + " and went on", message, true},
        // what a break cannot excuse
        {"a blank where the text has none", "No space left on device", "No space lefton device",
         false},
        {"a blank missing where no break was", "No space lefton device", "No space left on device",
         false},
        {"a character missing beside the break", "No space lef\n on device",
         "No space left on device", false},
        {"a different word", "No room left\non device", "No space left on device", false},
        {"the text cut at the end", "No space left\non dev", "No space left on device", false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(test_support::holds_wrapped(r.wrapped, r.wanted), r.held)
            << "wrapped: " << r.wrapped << "\nwanted: " << r.wanted;
    }
}

} // namespace
