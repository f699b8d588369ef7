/*
 * Gives each parameterised test its separator, taken from the parameter or read under a locale,
 * and rewrites the tables' texts to match.
 */
#include "SeparatorSources.h"

#include <cstdlib>

#include "rtl/DecimalSeparator.h"

void SeparatorSourceTest::SetUp() {
    const SeparatorSource& source = GetParam();
    if (source.locale == nullptr) {
        separator_ = source.separator;
        return;
    }
    const std::string failure = MakeLocaleAvailable(source.locale, source.charset);
    if (!failure.empty()) GTEST_SKIP() << failure;
    setenv("LC_ALL", source.locale, 1);
    separator_ = rtl::UserDecimalSeparator();
    ASSERT_EQ(separator_, source.separator) << "separator of " << source.locale;
}

// GoogleTest calls this even when SetUp skipped or failed.
void SeparatorSourceTest::TearDown() { savedVariables_.Restore(); }

std::string SeparatorSourceTest::Localised(std::string_view text) const {
    std::string localised(text);
    // One pass swaps both marks: with "," as separator "1,5.2" becomes "1.5,2", where two
    // replacements in turn would merge them.
    for (char& c : localised) {
        if (c == '.')
            c = separator_;
        else if (c == separator_)
            c = '.';
    }
    return localised;
}

std::string SeparatorSourceName(const testing::TestParamInfo<SeparatorSource>& info) {
    return info.param.label;
}

void PrintTo(const SeparatorSource& source, std::ostream* out) { *out << source.label; }
