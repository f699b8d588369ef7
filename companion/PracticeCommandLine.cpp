/*
 * Runs three practice commands on top of the linalg code: making variants with a sheet and key,
 * checking a typed answer, and applying a list of row operations. Each runner turns its options
 * into linalg values, computes, and writes its document last. Refusals raised here leave as
 * exceptions, UsageError for options and CommandError with an exit code for entries and files; the
 * ordinary return value is itself an exit code. No state is kept between calls: the output stream
 * and the decimal separator come in with CommandContext.
 */
#include "companion/PracticeCommandLine.h"

#include <fstream>
#include <optional>
#include <set>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/CommandOutput.h"
#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/PracticeChain.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/Variants.h"
#include "companion/linalg/Work.h"
#include "companion/markup/MoodleQuiz.h"

namespace companion {

namespace {

// The largest number of variants one command makes.
constexpr int kMostVariants = 1000;

// The formats --generate writes as one document with the answers inside it.
const std::set<std::string> kAnsweredFormats = {"json", "moodle-xml", "gift"};

// The whole text must be one int. std::stoi stops quietly at the first character it can't use, so
// the count of characters read is compared with the length: "3x" reads 1 of 2 and is refused.
// Empty or overflowing text makes stoi throw, which ends in the same refusal.
int Number(const std::string& text, const std::string& option) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The test for 0 is not redundant: for an empty text the count and the size are both 0 and
    // would match.
    if (used == 0 || used != text.size()) throw UsageError(option + ": потрібне ціле число.");
    return value;
}

// Builds the request from the options and refuses bad spelling and some ranges on the way. Limits
// not tested here are left to GenerateVariants, whose std::invalid_argument RunGenerate turns into
// a UsageError.
linalg::VariantRequest ReadRequest(const Options& values) {
    linalg::VariantRequest request;
    request.count = Number(Required(values, "--generate"), "--generate");
    if (request.count > kMostVariants)
        throw UsageError("--generate: щонайбільше " + std::to_string(kMostVariants) + " варіантів за раз.");
    const std::string size = Required(values, "--size");
    // find_first_of compares single bytes, and "×" takes two in UTF-8, so the columns can't be
    // assumed to start at by + 1. Searching for the next digit steps over the whole sign: in "3×4"
    // the sign is found at 1 and the digit at 3.
    const size_t by = size.find_first_of("xX×");
    const size_t columns = size.find_first_of("0123456789", by);
    if (by == std::string::npos || columns == std::string::npos)
        throw UsageError("--size: потрібен розмір у вигляді MxN, наприклад 3x3.");
    request.rows = Number(size.substr(0, by), "--size");
    request.columns = Number(size.substr(columns), "--size");
    const std::string kind = Required(values, "--kind");
    if (kind == "unique") request.kind = linalg::VariantKind::Unique;
    else if (kind == "none") request.kind = linalg::VariantKind::None;
    else if (kind == "infinite") request.kind = linalg::VariantKind::Infinite;
    else if (kind.rfind("rank=", 0) == 0) {
        request.kind = linalg::VariantKind::Rank;
        // Five is the length of "rank=", so "rank=2" leaves "2".
        request.rank = Number(kind.substr(5), "--kind rank=R");
    } else {
        throw UsageError("--kind: можна unique, none, infinite або rank=R.");
    }
    const std::string entries = ValueOr(values, "--entries", "-9..9");
    // The first ".." splits the range: in "-9..9" it stands at 2, giving "-9" before it and "9"
    // from position 4. A third dot stays with the upper bound, and Number refuses it.
    const size_t dots = entries.find("..");
    if (dots == std::string::npos) throw UsageError("--entries: потрібен проміжок НИЖНЯ..ВЕРХНЯ, наприклад -9..9.");
    request.lowestEntry = Number(entries.substr(0, dots), "--entries");
    request.highestEntry = Number(entries.substr(dots + 2), "--entries");
    request.denominator = Number(ValueOr(values, "--denominator", "1"), "--denominator");
    // These three are flags: being present is what counts, and no value is read.
    request.allFractional = values.count("--all-fractional") > 0;
    request.distinctAnswers = values.count("--distinct-answers") > 0;
    request.allowTrivial = values.count("--allow-trivial") > 0;
    if (values.count("--rank")) {
        // With rank=R the rank is already set from --kind, so a second source for it is refused
        // instead of overwriting the first.
        if (request.kind != linalg::VariantKind::None && request.kind != linalg::VariantKind::Infinite)
            throw UsageError("--rank — для --kind none або infinite (для інших — --kind rank=R).");
        request.rank = Number(values.at("--rank"), "--rank");
        if (request.rank < 1) throw UsageError("--rank: ранг — від 1.");
    }
    const std::string seed = ValueOr(values, "--seed", "1");
    // Nineteen digits at most keep the value below the 64-bit limit of 18446744073709551615, which
    // has twenty, so stoull can't overflow. Allowing digits alone also stops a minus sign, which
    // stoull would accept and wrap round to a huge number.
    if (seed.empty() || seed.find_first_not_of("0123456789") != std::string::npos || seed.size() > 19)
        throw UsageError("--seed: потрібне ціле число від 0.");
    request.seed = std::stoull(seed);
    return request;
}

// Without --per-page the layout keeps its own default, so the lower limit is tested only for a
// number the user gave.
linalg::SheetLayout ReadLayout(const Options& values) {
    linalg::SheetLayout layout;
    layout.subject = ValueOr(values, "--subject", "");
    layout.topic = ValueOr(values, "--topic", "");
    layout.date = ValueOr(values, "--date", "");
    if (values.count("--per-page")) {
        layout.perPage = Number(values.at("--per-page"), "--per-page");
        if (layout.perPage < 1) throw UsageError("--per-page: варіантів на сторінці — від 1.");
    }
    return layout;
}

// Each variant's worked Gauss–Jordan report, after its answer.
std::vector<linalg::ReportLine> WorkedKey(const std::vector<linalg::Variant>& variants, char separator) {
    linalg::ReportBuilder key;
    for (const linalg::Variant& variant : variants) {
        key.Caption("Варіант " + std::to_string(variant.number) + " — відповідь");
        linalg::AnswerLine(key, variant);
        // Work takes entries as typed text, so the variant's exact numbers are written back to
        // strings, row by row, and go through the same method as a user's own system.
        linalg::TypedEntries entries;
        for (int i = 0; i < variant.system.Order(); ++i) {
            entries.a.emplace_back();
            for (int j = 0; j < variant.system.Unknowns(); ++j)
                entries.a.back().push_back(variant.system.A()(i, j).get_str());
            entries.b.push_back(variant.system.B()[i].get_str());
        }
        key.Append(linalg::Work(linalg::Method::GaussJordan, entries, separator).Lines());
        key.Blank();
    }
    return key.lines;
}

// An empty path means the command's own output stream; otherwise the text replaces the file's
// content.
void WriteText(const std::string& text, const std::string& path, CommandContext& context) {
    if (path.empty()) {
        context.out << text << std::flush;
        return;
    }
    // Binary mode keeps the line ends as the text has them; text mode on Windows would turn each
    // "\n" into "\r\n".
    std::ofstream file(path, std::ios::binary);
    file << text;
    // One test covers opening, writing and flushing: a stream that failed to open stays failed
    // through the later calls. Without the flush, an error on the last buffered bytes would show
    // up only in the destructor, where nobody sees it.
    if (!file.flush()) throw CommandError("Не вдалося записати файл «" + path + "».", kNotWrittenOrWrong);
}

// The exact entries of a system or a matrix as typed, each bad one named as
// the element it is.
linalg::LinearSystem SystemOf(const linalg::TypedEntries& typed, char separator) {
    linalg::CheckMatrixShape(typed);
    linalg::CheckRightHandSideLength(typed);
    // The optional lets the system be built inside the lambda, where NamingElements can catch a
    // bad entry, and still be returned from here.
    std::optional<linalg::LinearSystem> system;
    NamingElements(typed, [&] { system.emplace(linalg::LinearSystem::FromTexts(typed.a, typed.b, separator)); });
    return *system;
}

}  // namespace

int RunGenerate(const Options& values, CommandContext& context) {
    const std::string format = Required(values, "--format");
    const bool answered = kAnsweredFormats.count(format) > 0;
    // Called for its check alone, as the result is dropped. It stands before the generation so
    // that an unknown format is refused before any work is done.
    if (!answered) DocumentFormat(format);
    const linalg::VariantRequest request = ReadRequest(values);
    const linalg::SheetLayout layout = ReadLayout(values);
    const std::string output = ValueOr(values, "--output", "");
    std::vector<linalg::Variant> variants;
    try {
        variants = linalg::GenerateVariants(request);
    } catch (const std::invalid_argument& error) {  // a request no variants suit, said in Ukrainian
        throw UsageError(error.what());
    }
    if (answered) {
        // The answers are already inside these formats, so a key file is refused before anything
        // is written.
        if (values.count("--key"))
            throw UsageError("--format " + format + " уже містить відповіді: --key не потрібен.");
        // Without a topic the category ends in the size as the user typed it, such as "3x3".
        const std::string category = ValueOr(values, "--topic", "Kelvano/" + Required(values, "--size"));
        WriteText(format == "json"         ? linalg::VariantsJson(request.seed, variants)
                  : format == "moodle-xml" ? markup::MoodleXml(variants, category)
                                           : markup::Gift(variants, category),
                  output, context);
        return kDone;
    }
    // Sheet and key are made from the same variants vector, so their numbers and answers agree;
    // generating again for the key is not needed.
    WriteDocument(linalg::TaskSheet(variants, layout), format, output, context, Ending::Added);
    if (values.count("--key"))
        WriteDocument(values.count("--worked") ? WorkedKey(variants, context.separator)
                                               : linalg::AnswerKey(variants, layout),
                      format, values.at("--key"), context, Ending::Added);
    return kDone;
}

int RunCheck(const Options& values, CommandContext& context) {
    const std::string answer = Required(values, "--answer");
    // The value itself is read by ReadEntries; this call only insists that a right-hand side was
    // given, since an answer is checked against a system and not a bare matrix.
    Required(values, "--rhs");
    const linalg::LinearSystem system = SystemOf(ReadEntries(values, context), context.separator);
    linalg::AnswerVerdict verdict;
    try {
        // The number of unknowns goes to the answer's reader as well, so the system has to be
        // built first.
        verdict = linalg::CheckAnswer(system, linalg::ReadAnswer(answer, system.Unknowns()));
    } catch (const linalg::AnswerFormatError& error) {
        throw CommandError(error.what(), kBadInput);
    }
    linalg::ReportBuilder report;
    report.Verdict(verdict.verdict);
    for (const std::string& reason : verdict.reasons) report.Sentence(reason);
    WriteDocument(report.lines, "text", "", context);
    // A wrong answer is a normal result, so the report is written before this code is returned.
    // The same code marks a file that WriteText could not write.
    return verdict.Right() ? kDone : kNotWrittenOrWrong;
}

// Applies the operations in order to one chain and writes it once at the end, so a bad step leaves
// through the exception before any document is written. With rows 1 2 5 and 3 4 6, "R2 - 3R1 ->
// R2; -1/2 R2 -> R2" makes the second row 0 -2 -9 and then 0 1 9/2.
int RunRows(const Options& values, CommandContext& context) {
    const std::string format = DocumentFormat(ValueOr(values, "--format", "text"));
    const std::string operationsText = Required(values, "--ops");
    const linalg::TypedEntries typed = ReadEntries(values, context);
    linalg::Matrix start(0, 0);
    linalg::PracticeShape shape = linalg::PracticeShape::Matrix;
    // A right-hand side makes it a system, reduced as (A | b); without one the bare matrix is
    // reduced. The shape goes to the chain along with the numbers.
    if (!typed.b.empty()) {
        start = SystemOf(typed, context.separator).Augmented();
        shape = linalg::PracticeShape::System;
    } else {
        linalg::CheckMatrixShape(typed);
        NamingElements(typed, [&] { start = linalg::CoefficientMatrixFromTexts(typed.a, context.separator); });
    }
    linalg::PracticeChain chain(start, shape);
    // Starts with one empty piece and adds another at each ";", so there is one piece more than
    // there are semicolons: "a;b;" gives "a", "b" and "".
    std::vector<std::string> operations(1);
    for (char c : operationsText) {
        if (c == ';') operations.emplace_back();
        else operations.back() += c;
    }
    for (size_t k = 0; k < operations.size(); ++k) {
        const bool blank = operations[k].find_first_not_of(" \t\r\n") == std::string::npos;
        // Only the last piece may be blank, and not when it is also the first. An empty --ops or a
        // blank between two semicolons still goes to the parser.
        if (blank && k + 1 == operations.size() && k > 0) break;  // a closing ";"
        try {
            chain.Apply(linalg::ParseRowOperation(operations[k], start.Rows()));
        } catch (const linalg::RowOperationError& error) {
            // Steps are counted from 1 for the reader, k from 0.
            throw CommandError("Крок " + std::to_string(k + 1) + ": " + error.what(), kBadInput);
        }
    }
    linalg::ReportBuilder sheet;
    sheet.Append(chain.Report());
    // The machine-readable ending is for scripts, which read the plain text;
    // a document for people ends with the chain.
    if (format == "text") sheet.Append(chain.FormLines());
    WriteDocument(sheet.lines, format, ValueOr(values, "--output", ""), context);
    return kDone;
}

}  // namespace companion
