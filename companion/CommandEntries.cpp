/*
 * Turns the --matrix and --rhs options into typed entries, still as text, and words the errors
 * found when those are later read as numbers. An option's value is first resolved to its text,
 * then cut into rows and words. The context remembers which option consumed standard input, so one
 * context must serve both options of a run. The caller then wraps its own number reading in
 * NamingElements with the same typed entries, from which the faulty one is quoted.
 */
#include "companion/CommandEntries.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <sstream>
#include <string_view>
#include <vector>

#include "companion/linalg/ExactNumber.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

// Rows split at ";" and line ends, as views into the text; blank rows (a
// file's last line end) dropped.
std::vector<std::string_view> Rows(std::string_view text) {
    std::vector<std::string_view> rows;
    // The bound is inclusive and a step past the end stops the loop: in "1 2; 3 4" the rows start
    // at 0 and 4, and the next start, 9, exceeds the size 8.
    for (size_t start = 0; start <= text.size();) {
        size_t end = start;
        while (end < text.size() && text[end] != ';' && text[end] != '\n') ++end;
        const std::string_view row = text.substr(start, end - start);
        if (row.find_first_not_of(" \t\r\f\v") != std::string_view::npos) rows.push_back(row);
        start = end + 1;
    }
    return rows;
}

// Entries split at spaces and tabs.
std::vector<std::string> Words(std::string_view row) {
    std::vector<std::string> words;
    constexpr std::string_view kBlanks = " \t\r\f\v";
    for (size_t start = row.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = row.find_first_of(kBlanks, start);
        words.emplace_back(row.substr(start, end - start));
        start = end == std::string_view::npos ? end : row.find_first_not_of(kBlanks, end);
    }
    return words;
}

// The whole of a stream: a file by its size in one read, standard input in
// blocks.
std::string Everything(std::istream& stream) {
    std::string text;
    // Seeking fails on a pipe, and a size of 0 may only mean that it is unknown, so both cases
    // fall through to reading in blocks.
    if (stream.seekg(0, std::ios::end)) {
        const std::streamoff size = stream.tellg();
        if (size > 0 && stream.seekg(0, std::ios::beg)) {
            text.resize(static_cast<size_t>(size));
            stream.read(text.data(), size);
            // Keeps just the bytes that arrived, should the read end early.
            text.resize(static_cast<size_t>(stream.gcount()));
            return text;
        }
    }
    // A failed seek leaves the stream in an error state that would stop further reading.
    stream.clear();
    std::ostringstream blocks;
    // Inserting an empty buffer would set the failbit of blocks, so an empty input is skipped and
    // gives empty text.
    if (stream.peek() != std::char_traits<char>::eof()) blocks << stream.rdbuf();
    return std::move(blocks).str();
}

// The reason of a bad entry in UTF-8: the typed text is quoted from the
// typing itself, so that a letter of any alphabet reads back as typed.
std::string Utf8Reason(const linalg::PlacedEntryError& error, const std::string& typed) {
    const std::string& reason = error.Reason();
    const std::string quoted = linalg::QuotedEntry(typed);
    const size_t found = reason.find(quoted);
    // A reason that does not quote the entry has nothing to replace and is converted whole.
    if (found == std::string::npos) return rtl::Utf8FromWin1251(reason);
    return rtl::Utf8FromWin1251(reason.substr(0, found)) + linalg::QuotedUtf8Entry(typed) +
           rtl::Utf8FromWin1251(reason.substr(found + quoted.size()));
}

}  // namespace

std::string OptionText(const std::string& option, const std::string& value, CommandContext& context) {
    if (value.empty() || value[0] != '@') return value;
    const std::string path = value.substr(1);
    if (path == "-") {
        if (context.standardInputReadBy)
            throw UsageError("стандартний вхід уже прочитано для " + *context.standardInputReadBy + ", тож " +
                             option + " @- не має чого читати; задайте " + option +
                             " у рядку або з файлу (@ФАЙЛ).");
        // Recorded before the read, so even an empty input counts as used.
        context.standardInputReadBy = option;
        return Everything(context.in);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError(option + ": не вдалося прочитати файл " + linalg::QuotedUtf8Entry(path) + ".");
    return Everything(file);
}

linalg::TypedEntries ReadEntries(const Options& options, CommandContext& context) {
    linalg::TypedEntries entries;
    const auto matrix = options.find("--matrix");
    if (matrix == options.end()) throw UsageError("не задано матрицю A (--matrix).");
    const std::string matrixText = OptionText("--matrix", matrix->second, context);
    // Rows are views, so matrixText must outlive this loop; Words copies the entries out.
    for (const std::string_view row : Rows(matrixText)) entries.a.push_back(Words(row));
    if (const auto rhs = options.find("--rhs"); rhs != options.end()) {
        const std::string rhsText = OptionText("--rhs", rhs->second, context);
        const std::vector<std::string_view> rows = Rows(rhsText);
        // A blank --rhs is refused, which leaves an empty b meaning that the option was not given.
        if (rows.empty()) throw UsageError("--rhs: не задано жодного вільного члена.");
        for (const std::string_view row : rows) {
            std::vector<std::string> words = Words(row);
            if (words.size() != 1)
                throw UsageError("--rhs: у кожному рядку має бути одне число, а в рядку " +
                                 std::to_string(entries.b.size() + 1) + " їх " + std::to_string(words.size()) + ".");
            entries.b.push_back(std::move(words[0]));
        }
    }
    return entries;
}

std::string ElementName(char matrix, int row, int column) {
    static const char* const kSubscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string name(1, matrix);
    // Indices count from 0: row 0 and column 1 give ₁₂, and a negative column, the default, adds
    // nothing.
    for (int index : {row, column})
        if (index >= 0)
            for (char digit : std::to_string(index + 1)) name += kSubscripts[digit - '0'];
    return name;
}

void NamingElements(const linalg::TypedEntries& typed, const std::function<void()>& read) {
    try {
        read();
    } catch (const linalg::PlacedEntryError& error) {
        const linalg::EntryPlace& place = error.Place();
        const bool inA = !place.rightHandSide;
        // at() throws for a place outside the typed entries rather than reading past them.
        const std::string& entry = inA ? typed.a.at(place.row).at(place.column) : typed.b.at(place.row);
        const std::string name = inA ? "Елемент " + ElementName('a', place.row, place.column) + " матриці A"
                                     : "Вільний член " + ElementName('b', place.row);
        throw CommandError(name + ": " + Utf8Reason(error, entry), kBadInput);
    }
}

}  // namespace companion
