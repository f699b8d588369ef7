#pragma once
// Support for tests of code that reads the user's locale: a locale made
// available on this machine, and the locale variables set for one test only.

#include <optional>
#include <string>
#include <vector>

// Makes the locale `name` (such as "uk_UA.UTF-8", in code set `charset`)
// loadable, generating it when it is missing: as root, installs the locales
// package if need be, adds the locale to /etc/locale.gen and runs locale-gen.
// Returns an empty string on success, otherwise why it could not be made.
std::string MakeLocaleAvailable(const std::string& name, const std::string& charset);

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
