/*
 * Checks the choice of decimal separator at two levels: from the user's locale variables, and from
 * the radix text of a single locale. For the first, the fixture sets the environment row by row
 * and calls UserDecimalSeparator; for the second, table rows go straight to
 * SeparatorFromLocaleText. The environment belongs to the whole process, so the fixture restores
 * it after each of its tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "LocaleSupport.h"
#include "rtl/DecimalSeparator.h"

namespace {

constexpr const char* kUkrainian = "uk_UA.UTF-8";

// Which locale variables a user has set, and the separator that follows.
struct UserSettings {
    const char* what;
    const char* lcAll;  // nullptr: unset
    const char* lcNumeric;
    const char* lcCtype;
    const char* lang;
    char separator;
};

// Settings that name uk_UA.UTF-8 somewhere.
const UserSettings kUkrainianSettings[] = {
    {"LC_ALL Ukrainian", kUkrainian, nullptr, nullptr, nullptr, ','},
    {"LC_ALL overrides LC_NUMERIC", kUkrainian, "C", nullptr, nullptr, ','},
    {"LC_ALL=C overrides LANG", "C", nullptr, nullptr, kUkrainian, '.'},
    {"LANG Ukrainian", nullptr, nullptr, nullptr, kUkrainian, ','},
    {"LC_NUMERIC overrides LANG", nullptr, "C", nullptr, kUkrainian, '.'},
    {"LC_NUMERIC Ukrainian", nullptr, kUkrainian, nullptr, "C", ','},
    {"a character type that cannot be had", nullptr, kUkrainian, "xx_XX.NONE", nullptr, ','},
};

// Settings that give no separator other than the point.
const UserSettings kPointSettings[] = {
    {"nothing set", nullptr, nullptr, nullptr, nullptr, '.'},
    {"LC_ALL=C", "C", nullptr, nullptr, nullptr, '.'},
    {"a locale that cannot be had", "xx_XX.NONE", nullptr, nullptr, nullptr, '.'},
    {"a numeric locale that cannot be had", nullptr, "xx_XX.NONE", nullptr, "C", '.'},
    {"a Ukrainian code set that is not generated", "uk_UA.NO-SUCH-CODESET", nullptr, nullptr, nullptr, '.'},
};

class UserDecimalSeparatorTest : public testing::Test {
protected:
    // saved_ is built with the fixture, before the test body changes a variable, and TearDown runs
    // even after a failed or skipped body.
    void TearDown() override { saved_.Restore(); }

    // Taking the array by reference lets the compiler deduce its length, so tables of different
    // sizes fit.
    template <size_t kCount>
    static void ExpectSeparators(const UserSettings (&rows)[kCount]) {
        for (const UserSettings& row : rows) {
            SCOPED_TRACE(row.what);
            // Each row sets or clears all four variables, so neither the previous row nor the
            // environment the test was started in can decide the result.
            Set("LC_ALL", row.lcAll);
            Set("LC_NUMERIC", row.lcNumeric);
            Set("LC_CTYPE", row.lcCtype);
            Set("LANG", row.lang);
            EXPECT_EQ(rtl::UserDecimalSeparator(), row.separator);
        }
    }

private:
    static void Set(const char* name, const char* value) {
        // nullptr removes the variable, which is not the same as setting it to an empty text. The
        // 1 makes setenv overwrite a value already there.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    SavedLocaleVariables saved_;
};

TEST_F(UserDecimalSeparatorTest, FollowsTheUsersNumericLocale) {
    // A machine may be unable to provide this locale. The text returned is then the reason, and
    // the test is skipped instead of failing.
    const std::string failure = MakeLocaleAvailable(kUkrainian, "UTF-8");
    if (!failure.empty()) GTEST_SKIP() << failure;
    ExpectSeparators(kUkrainianSettings);
}

TEST_F(UserDecimalSeparatorTest, IsThePointWithoutAnotherUsableSeparator) { ExpectSeparators(kPointSettings); }

struct LocaleText {
    const char* what;
    std::string_view radix;
    const char* codeset;
    // One byte in Windows-1251: the middle dot is C2 B7 in UTF-8 and must come out as B7.
    char separator;
};

// Separators some locales define, in their own code sets.
const LocaleText kLocaleTexts[] = {
    {"point", ".", "ANSI_X3.4-1968", '.'},
    {"comma", ",", "UTF-8", ','},
    {"comma in KOI8-U", ",", "KOI8-U", ','},
    {"middle dot, in Windows-1251", "\xC2\xB7", "UTF-8", '\xB7'},
    {"Arabic decimal separator, not in Windows-1251", "\xD9\xAB", "UTF-8", '.'},
    {"two characters", "..", "UTF-8", '.'},
    {"empty", "", "UTF-8", '.'},
    {"invalid UTF-8", "\xFF", "UTF-8", '.'},
    {"unknown code set", "\xB7", "NO-SUCH-CODESET", '.'},
};

TEST(SeparatorFromLocaleText, TakesOneWindows1251CharacterOrFallsBackToPoint) {
    for (const LocaleText& row : kLocaleTexts) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(rtl::SeparatorFromLocaleText(row.radix, row.codeset), row.separator);
    }
}

}  // namespace
