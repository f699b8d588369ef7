#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "DecimalSeparator.h"
#include "LocaleSupport.h"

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

const UserSettings kUserSettings[] = {
    {"nothing set", nullptr, nullptr, nullptr, nullptr, '.'},
    {"LC_ALL=C", "C", nullptr, nullptr, kUkrainian, '.'},
    {"LC_ALL Ukrainian", kUkrainian, nullptr, nullptr, nullptr, ','},
    {"LC_ALL overrides LC_NUMERIC", kUkrainian, "C", nullptr, nullptr, ','},
    {"LANG Ukrainian", nullptr, nullptr, nullptr, kUkrainian, ','},
    {"LC_NUMERIC overrides LANG", nullptr, "C", nullptr, kUkrainian, '.'},
    {"LC_NUMERIC Ukrainian", nullptr, kUkrainian, nullptr, "C", ','},
    {"a character type that cannot be had", nullptr, kUkrainian, "xx_XX.NONE", nullptr, ','},
    {"a locale that cannot be had", "xx_XX.NONE", nullptr, nullptr, nullptr, '.'},
    {"a Ukrainian code set that is not generated", "uk_UA.NO-SUCH-CODESET", nullptr, nullptr, nullptr, '.'},
};

class UserDecimalSeparatorTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string failure = MakeLocaleAvailable(kUkrainian, "UTF-8");
        if (!failure.empty()) GTEST_SKIP() << failure;
    }
    void TearDown() override { saved_.Restore(); }

    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    SavedLocaleVariables saved_;
};

TEST_F(UserDecimalSeparatorTest, FollowsTheUsersNumericLocale) {
    for (const UserSettings& row : kUserSettings) {
        SCOPED_TRACE(row.what);
        Set("LC_ALL", row.lcAll);
        Set("LC_NUMERIC", row.lcNumeric);
        Set("LC_CTYPE", row.lcCtype);
        Set("LANG", row.lang);
        EXPECT_EQ(rtl::UserDecimalSeparator(), row.separator);
    }
}

struct LocaleText {
    const char* what;
    std::string_view radix;
    const char* codeset;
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

TEST(DecimalSeparator, IsPointUntilSetAndThenWhatWasSet) {
    EXPECT_EQ(rtl::DecimalSeparator(), '.');
    rtl::SetDecimalSeparator(',');
    EXPECT_EQ(rtl::DecimalSeparator(), ',');
    rtl::SetDecimalSeparator('.');
}

}  // namespace
