// The rules every Kelvano_Act.exe command reads its options by: each row an
// argument list, and the options read from it or the refusal, in the order
// the refusals are tried.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/CommandOptions.h"

namespace {

using companion::Options;

// The names keep their two dashes, as the keys of the options read do. Two take a value and one is
// a bare flag, enough to refuse a missing value and an unwanted one.
const companion::OptionSet kKnown{.withValue = {"--method", "--matrix"}, .flags = {"--help"}};

struct ParseCase {
    std::vector<std::string> arguments;
    // A flag is stored under its name with an empty value, just as "--method=" is, so the two
    // differ only by which option was named.
    Options options;      // when read
    // Compared whole; empty means the row must be read.
    std::string refusal;  // else the message
};

TEST(CommandOptions, ReadOrRefused) {
    // The second of two dashed arguments can be a value: "--method --help" gives --method the text
    // "--help". Only the first "=" splits, so "--matrix=1 = 2" keeps "1 = 2". A repeated --method
    // with nothing after it is refused for the repeat, not for the lacking value.
    const ParseCase cases[] = {
        {{}, {}, ""},
        {{"--method", "det", "--help"}, {{"--method", "det"}, {"--help", ""}}, ""},
        {{"--method=det", "--matrix=1 = 2"}, {{"--method", "det"}, {"--matrix", "1 = 2"}}, ""},
        {{"--method", "--help"}, {{"--method", "--help"}}, ""},
        {{"--method="}, {{"--method", ""}}, ""},
        {{"det"}, {}, "зайвий аргумент «det»."},
        {{""}, {}, "порожній аргумент \"\": приберіть його або допишіть параметр."},
        {{"--method", "det", "-h"}, {}, "невідомий параметр «-h»: параметри пишуть із двома дефісами, як --help."},
        {{"--method", "det", "a=b"}, {}, "зайвий аргумент «a=b»."},
        {{"--colour", "red"}, {}, "невідомий параметр «--colour»."},
        {{"--colour"}, {}, "невідомий параметр «--colour»."},
        {{"--colour=red"}, {}, "невідомий параметр «--colour»."},
        {{"--method", "a", "--method=b"}, {}, "параметр --method задано двічі; задайте його один раз."},
        {{"--method", "a", "--method"}, {}, "параметр --method задано двічі; задайте його один раз."},
        {{"--help", "--help"}, {}, "параметр --help задано двічі; задайте його один раз."},
        {{"--help", "--matrix"}, {}, "параметр --matrix потребує значення."},
        {{"--help=yes"}, {}, "параметр --help не має значення."},
    };
    for (const ParseCase& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += " [" + argument + "]";
        SCOPED_TRACE(shown);
        // Either way out is checked against the same row: returning requires an empty refusal,
        // throwing requires the exact message, so a row cannot pass by the wrong outcome.
        try {
            EXPECT_EQ(companion::ParseOptions(c.arguments, kKnown), c.options);
            EXPECT_EQ(c.refusal, "") << "read, where it should be refused";
        } catch (const companion::UsageError& error) {
            EXPECT_EQ(error.what(), c.refusal);
        }
    }
}

TEST(CommandOptions, ValuesGivenOrNot) {
    const Options options{{"--method", "det"}, {"--help", ""}};
    // The fallback must lose to a value that was given and serve only for the absent --matrix
    // below.
    EXPECT_EQ(companion::ValueOr(options, "--method", "gauss"), "det");
    EXPECT_EQ(companion::ValueOr(options, "--matrix", "1"), "1");
    EXPECT_EQ(companion::Required(options, "--method"), "det");
    try {
        companion::Required(options, "--matrix");
        // Without this line a call that returned normally would let the test pass.
        ADD_FAILURE() << "a missing option taken";
    } catch (const companion::UsageError& error) {
        // Both sides are C strings, so EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(error.what(), "потрібен параметр --matrix.");
    }
}

struct GivenCase {
    std::vector<std::string> arguments;
    bool given;
};

// Given takes the raw arguments and no option set: --check is not in kKnown. The name must match
// whole, up to the end or an "=", hence the longer and shorter neighbours.
TEST(CommandOptions, GivenAloneOrWithItsValue) {
    const GivenCase cases[] = {
        {{"--check"}, true},
        {{"--matrix", "1", "--check=yes"}, true},
        {{"--checked"}, false},
        {{"--chec"}, false},
        {{"check"}, false},
        {{}, false},
    };
    for (const GivenCase& c : cases) {
        // back() on an empty vector is undefined, so the empty row gets a label of its own.
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.back());
        EXPECT_EQ(companion::Given(c.arguments, "--check"), c.given);
    }
}

}  // namespace
