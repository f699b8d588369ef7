#include "LocaleSupport.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG"};
constexpr const char* kLocaleList = "/etc/locale.gen";
constexpr const char* kLocaleGenerator = "/usr/sbin/locale-gen";
constexpr const char* kGenerationLock = "/tmp/kelvano-locale-gen.lock";

// Asked in a child process: the C library keeps the locale archive it first
// looked in, so a failed look-up here would hide a locale generated after it.
bool LocaleLoadsInChild(const std::string& name) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const locale_t loaded = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
        _exit(loaded == static_cast<locale_t>(0) ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ListsLocale(const std::string& entry) {
    std::ifstream list(kLocaleList);
    std::string line;
    while (std::getline(list, line))
        if (line == entry) return true;
    return false;
}

std::string GenerateLocale(const std::string& name, const std::string& charset) {
    if (access(kLocaleGenerator, X_OK) != 0 &&
        std::system("DEBIAN_FRONTEND=noninteractive apt-get install -y -q locales >/dev/null 2>&1") != 0)
        return "the locales package is missing and could not be installed";
    const std::string entry = name + " " + charset;
    if (!ListsLocale(entry)) {
        std::ofstream list(kLocaleList, std::ios::app);
        list << entry << '\n';
        if (!list) return std::string("cannot add \"") + entry + "\" to " + kLocaleList;
    }
    // --keep-existing leaves the locales others generated untouched.
    if (std::system((std::string(kLocaleGenerator) + " --keep-existing >/dev/null 2>&1").c_str()) != 0)
        return std::string(kLocaleGenerator) + " failed";
    return {};
}

}  // namespace

std::string MakeLocaleAvailable(const std::string& name, const std::string& charset) {
    if (LocaleLoadsInChild(name)) return {};
    if (geteuid() != 0) return "the locale " + name + " is missing and only root can generate it";

    // Test processes run side by side; one generates while the others wait.
    const int lock = open(kGenerationLock, O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        if (lock >= 0) close(lock);
        return std::string("cannot lock ") + kGenerationLock;
    }
    std::string failure = LocaleLoadsInChild(name) ? std::string() : GenerateLocale(name, charset);
    close(lock);

    if (failure.empty() && !LocaleLoadsInChild(name)) failure = "locale-gen did not make it loadable";
    return failure.empty() ? failure : "the locale " + name + " cannot be made: " + failure;
}

SavedLocaleVariables::SavedLocaleVariables() {
    for (const char* name : kLocaleVariables) {
        const char* value = std::getenv(name);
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
