/*
 * Asks the C library whether a locale can be loaded, without switching the process to it, and
 * keeps a copy of the locale variables so that a test may change them and have them put back.
 */
#include "LocaleSupport.h"

#include <locale.h>

#include <cstdlib>

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG"};

}  // namespace

std::string MissingLocale(const std::string& name) {
    const locale_t loaded = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
    if (loaded != static_cast<locale_t>(0)) {
        freelocale(loaded);
        return {};
    }
    const char* path = std::getenv("LOCPATH");
    return "the locale " + name + " cannot be loaded" +
           (path ? std::string(" from LOCPATH=") + path : std::string(" (LOCPATH is not set: run the tests through ctest)"));
}

bool LocaleMustBeThere() { return std::getenv("LOCPATH") != nullptr; }

SavedLocaleVariables::SavedLocaleVariables() {
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
        // The text is copied because a later setenv may invalidate getenv's pointer; nullopt keeps
        // an unset variable apart from an empty one.
        saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
}

void SavedLocaleVariables::Restore() const {
    for (const Variable& variable : saved_) {
        if (variable.value)
            setenv(variable.name, variable.value->c_str(), 1);
        else
            unsetenv(variable.name);
    }
}
