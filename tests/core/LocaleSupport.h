#pragma once
// Support for tests of code that reads the user's locale: whether a locale can
// be loaded, and the locale variables set for one test only.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Why the locale `name` (such as "uk_UA.UTF-8") cannot be loaded, or an empty
// string when it can. The tests never generate a locale on the machine: the
// build compiles the ones they use into its own folder, and ctest points
// LOCPATH there.
std::string MissingLocale(const std::string& name);

// Whether a missing locale fails the test: when LOCPATH is set the build's own
// locales should be there, so a missing one is a fault, not a bare machine.
bool LocaleMustBeThere();

// Ends the test unless the locale `name` loads: as a failure when it must be
// there, otherwise as a skip that says why.
#define REQUIRE_LOCALE(name)                                   \
    do {                                                       \
        const std::string missingLocale = MissingLocale(name); \
        if (!missingLocale.empty()) {                          \
            if (LocaleMustBeThere()) FAIL() << missingLocale;  \
            GTEST_SKIP() << missingLocale;                     \
        }                                                      \
    } while (false)

// Remembers the locale variables (LC_ALL, LC_NUMERIC, LC_CTYPE, LANG) when
// made and puts them back, set or unset as they were, on Restore().
class SavedLocaleVariables {
public:
    SavedLocaleVariables();
    void Restore() const;

private:
    struct Variable {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Variable> saved_;
};
