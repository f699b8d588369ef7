#pragma once
// Runs a test table once per source of the decimal separator: "." and ","
// handed over directly, and the separator read through
// rtl::UserDecimalSeparator under the C locale and under uk_UA.UTF-8, whose
// separator is ",". Tables are written with "." as the separator and ","
// as the other mark; Localised() swaps them for the separator at hand.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "LocaleSupport.h"

struct SeparatorSource {
    const char* label;
    const char* locale;  // nullptr: the separator is handed over directly
    char separator;      // for a locale, the separator it must give
};

inline constexpr SeparatorSource kSeparatorSources[] = {
    {"Point", nullptr, '.'},
    {"Comma", nullptr, ','},
    {"CLocale", "C", '.'},
    {"UkrainianLocale", "uk_UA.UTF-8", ','},
};

class SeparatorSourceTest : public testing::TestWithParam<SeparatorSource> {
protected:
    void SetUp() override;
    void TearDown() override;

    char Separator() const { return separator_; }
    std::string Localised(std::string_view text) const;

private:
    SavedLocaleVariables savedVariables_;
    char separator_ = '.';
};

std::string SeparatorSourceName(const testing::TestParamInfo<SeparatorSource>& info);

// Instantiates a suite derived from SeparatorSourceTest for every source.
#define INSTANTIATE_FOR_EVERY_SEPARATOR(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(kSeparatorSources), SeparatorSourceName)

// Names the source in test names and messages.
void PrintTo(const SeparatorSource& source, std::ostream* out);
