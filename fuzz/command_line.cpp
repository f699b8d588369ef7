// Kelvano_Act.exe's whole command line, run in-process as main runs it: any
// argument list, any file contents, any standard input. Every run ends in a
// status of 0, 1 or 2, a refusal says why on standard error (a wrong answer
// by its verdict on standard output), and nothing
// escapes the command line (an uncaught exception would end the run here
// as std::terminate does in the program).
//
// Input: parts split at NUL bytes; the last is standard input (for "@-"),
// the one before it the contents of the file "f" (for "@f"), the others the
// arguments, at most 24 of them. Runs in a folder of its own, and an
// argument with "/" in it is skipped, so that whatever --output, --key or
// "@FILE" names stays inside that folder.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "companion/CommandLine.h"

namespace {

constexpr size_t kMostArguments = 24;

// The folder every run works in, in the temporary folder, made once and
// removed when the fuzzer ends; each run enters it and leaves it again, so
// that libFuzzer's own paths keep their meaning.
std::string ownFolder;

const std::string& OwnFolder() {
    static const bool made = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "kelvano-command-line-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) return false;
        ownFolder = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ownFolder, ignored);
        });
        return true;
    }();
    if (!made) std::abort();
    return ownFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t at = 0; at < size; ++at) {
        if (data[at] == '\0') parts.emplace_back();
        else parts.back() += static_cast<char>(data[at]);
    }
    while (parts.size() < 3) parts.insert(parts.begin(), std::string());
    const std::string standardInput = parts.back(), file = parts[parts.size() - 2];
    std::vector<std::string> arguments(parts.begin(), parts.end() - 2);
    if (arguments.size() > kMostArguments) return 0;
    for (const std::string& argument : arguments)
        if (argument.find('/') != std::string::npos) return 0;
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(OwnFolder());
    std::ofstream("f", std::ios::binary | std::ios::trunc) << file;
    std::istringstream in(standardInput);
    std::ostringstream out, err;
    const int status = companion::RunCommandLine(arguments, in, out, err);
    std::filesystem::current_path(started);
    std::string shown;
    for (const std::string& argument : arguments) shown += "[" + argument.substr(0, 80) + "] ";
    FUZZ_CHECK(status >= 0 && status <= 2, shown + "status " + std::to_string(status));
    // A wrong answer's verdict is the output; any other failure says why on standard error.
    FUZZ_CHECK(status == 0 || !err.str().empty() || (status == 1 && !out.str().empty()), shown + "a failure without a word");
    return 0;
}
