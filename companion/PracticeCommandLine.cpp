#include "companion/PracticeCommandLine.h"

#include <QGuiApplication>
#include <QString>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/CommandOptions.h"
#include "companion/ReportFiles.h"
#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/PracticeChain.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/Variants.h"
#include "companion/linalg/Work.h"
#include "companion/markup/MoodleQuiz.h"
#include "companion/markup/ReportFormats.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

constexpr int kWrong = 1;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

constexpr const char* kUsage =
    "  Kelvano_Act.exe --generate КІЛЬКІСТЬ --size MxN --kind unique|none|infinite|rank=R [--rank R]\n"
    "      [--entries -9..9] [--denominator D [--all-fractional]] [--distinct-answers] [--allow-trivial]\n"
    "      [--seed S] [--worked] [--subject ТЕКСТ] [--topic ТЕКСТ] [--date ТЕКСТ] [--per-page N]\n"
    "      --format text|html|latex|pdf|odt|docx|json|moodle-xml|gift\n"
    "      [--output ФАЙЛ] [--key ФАЙЛ] — варіанти завдань і ключ з відповідями;\n"
    "  Kelvano_Act.exe --check --matrix \"2 1; 1 3\" --rhs \"5; 10\" --answer \"1; 3\" — перевірка відповіді\n"
    "      (--answer none — «немає розв'язків», \"1 - 2*t1; t1\" — загальний розв'язок);\n"
    "  Kelvano_Act.exe --method rows --matrix \"1 2; 3 4\" [--rhs \"5; 6\"] --ops \"R2 - 3R1 -> R2; R1 <-> R2\"\n"
    "      [--format text|html|latex|pdf|odt|docx --output ФАЙЛ] — перетворення рядків, ланцюжок матриць.\n";

// The options of each command.
const OptionSet kGenerateOptions{
    .withValue = {"--generate", "--size", "--kind", "--rank", "--entries", "--denominator", "--seed", "--format",
                  "--output", "--key", "--subject", "--topic", "--date", "--per-page"},
    .flags = {"--worked", "--all-fractional", "--distinct-answers", "--allow-trivial"},
};
const OptionSet kCheckOptions{.withValue = {"--matrix", "--rhs", "--answer"}, .flags = {"--check"}};
const OptionSet kRowsOptions{.withValue = {"--method", "--matrix", "--rhs", "--ops", "--format", "--output"}, .flags = {}};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::vector<std::vector<std::string>> MatrixTexts(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : Split(text, ';')) rows.push_back(Words(row));
    return rows;
}

std::vector<std::string> ColumnTexts(const std::string& text) {
    std::vector<std::string> entries;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> words = Words(entry);
        if (words.size() != 1) throw std::invalid_argument("--rhs: у кожному рядку має бути одне число.");
        entries.push_back(words[0]);
    }
    return entries;
}

int Number(const std::string& text, const std::string& option) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) throw std::invalid_argument(option + ": потрібне ціле число.");
    return value;
}

// Where a sheet goes: the formats written as text on standard output or
// into a file, and those only SaveReport writes, into a file.
const std::set<std::string> kTextFormats = {"text", "html", "latex"};
const std::set<std::string> kFileFormats = {"pdf", "odt", "docx"};

std::string Rendered(const std::vector<linalg::ReportLine>& lines, const std::string& format, char separator) {
    return markup::Written(*markup::FormatNamed(format), lines, linalg::NumberStyle::Whole(separator));
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) throw Exception(rtl::Win1251FromUtf8("Не вдалося записати файл «" + path + "»."));
}

// The one door every sheet goes out through; path "" is standard output.
void WriteSheet(const std::vector<linalg::ReportLine>& lines, const std::string& format, const std::string& path,
                char separator) {
    if (kFileFormats.count(format)) {
        if (path.empty()) throw std::invalid_argument("формат " + format + " потребує --output ФАЙЛ.");
        // SaveReport lays the report out with Qt's fonts: an application without a display.
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "Kelvano_Act.exe";
            static char* argv[] = {name, nullptr};
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static QGuiApplication application(argc, argv);
        }
        QString file = QString::fromStdString(path);
        if (!file.endsWith("." + QString::fromStdString(format), Qt::CaseInsensitive))
            file += "." + QString::fromStdString(format);
        SaveReport(linalg::WorkedReport(lines, {}), file, separator);
        return;
    }
    const std::string text = Rendered(lines, format, separator);
    if (path.empty()) std::cout << text << std::flush;
    else WriteTextFile(path, text);
}

// The formats --generate writes as one document with the answers inside it.
const std::set<std::string> kAnsweredFormats = {"json", "moodle-xml", "gift"};

std::string CheckedFormat(const std::string& format, bool answeredToo) {
    if (kTextFormats.count(format) || kFileFormats.count(format) || (answeredToo && kAnsweredFormats.count(format)))
        return format;
    throw std::invalid_argument("невідомий формат «" + format + "».");
}

linalg::VariantRequest ReadRequest(const Options& values) {
    linalg::VariantRequest request;
    request.count = Number(Required(values, "--generate"), "--generate");
    const std::string size = Required(values, "--size");
    const size_t by = size.find_first_of("xX×");
    if (by == std::string::npos) throw std::invalid_argument("--size: потрібен розмір у вигляді MxN, наприклад 3x3.");
    request.rows = Number(size.substr(0, by), "--size");
    request.columns = Number(size.substr(size.find_first_of("0123456789", by)), "--size");
    const std::string kind = Required(values, "--kind");
    if (kind == "unique") request.kind = linalg::VariantKind::Unique;
    else if (kind == "none") request.kind = linalg::VariantKind::None;
    else if (kind == "infinite") request.kind = linalg::VariantKind::Infinite;
    else if (kind.rfind("rank=", 0) == 0) {
        request.kind = linalg::VariantKind::Rank;
        request.rank = Number(kind.substr(5), "--kind rank=R");
    } else {
        throw std::invalid_argument("--kind: можна unique, none, infinite або rank=R.");
    }
    const std::string entries = ValueOr(values, "--entries", "-9..9");
    const size_t dots = entries.find("..");
    if (dots == std::string::npos) throw std::invalid_argument("--entries: потрібен проміжок НИЖНЯ..ВЕРХНЯ, наприклад -9..9.");
    request.lowestEntry = Number(entries.substr(0, dots), "--entries");
    request.highestEntry = Number(entries.substr(dots + 2), "--entries");
    request.denominator = Number(ValueOr(values, "--denominator", "1"), "--denominator");
    request.allFractional = values.count("--all-fractional") > 0;
    request.distinctAnswers = values.count("--distinct-answers") > 0;
    request.allowTrivial = values.count("--allow-trivial") > 0;
    if (values.count("--rank")) {
        if (request.kind != linalg::VariantKind::None && request.kind != linalg::VariantKind::Infinite)
            throw std::invalid_argument("--rank — для --kind none або infinite (для інших — --kind rank=R).");
        request.rank = Number(values.at("--rank"), "--rank");
        if (request.rank < 1) throw std::invalid_argument("--rank: ранг — від 1.");
    }
    const std::string seed = ValueOr(values, "--seed", "1");
    if (seed.empty() || seed.find_first_not_of("0123456789") != std::string::npos || seed.size() > 19)
        throw std::invalid_argument("--seed: потрібне ціле число від 0.");
    request.seed = std::stoull(seed);
    return request;
}

linalg::SheetLayout ReadLayout(const Options& values) {
    linalg::SheetLayout layout;
    layout.subject = ValueOr(values, "--subject", "");
    layout.topic = ValueOr(values, "--topic", "");
    layout.date = ValueOr(values, "--date", "");
    if (values.count("--per-page")) {
        layout.perPage = Number(values.at("--per-page"), "--per-page");
        if (layout.perPage < 1) throw std::invalid_argument("--per-page: варіантів на сторінці — від 1.");
    }
    return layout;
}

// Each variant's worked Gauss–Jordan report, after its answer.
std::vector<linalg::ReportLine> WorkedKey(const std::vector<linalg::Variant>& variants, char separator) {
    linalg::ReportBuilder key;
    for (const linalg::Variant& variant : variants) {
        key.Caption("Варіант " + std::to_string(variant.number) + " — відповідь");
        linalg::AnswerLine(key, variant);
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

int Generate(const std::vector<std::string>& arguments, char separator) {
    const Options values = ParseOptions(arguments, kGenerateOptions);
    const linalg::VariantRequest request = ReadRequest(values);
    const std::string format = CheckedFormat(Required(values, "--format"), true);
    const std::string output = ValueOr(values, "--output", "");
    const std::vector<linalg::Variant> variants = linalg::GenerateVariants(request);
    if (kAnsweredFormats.count(format)) {
        if (values.count("--key"))
            throw std::invalid_argument("--format " + format + " уже містить відповіді: --key не потрібен.");
        const std::string category = ValueOr(values, "--topic", "Kelvano/" + Required(values, "--size"));
        const std::string document = format == "json"         ? linalg::VariantsJson(request.seed, variants)
                                     : format == "moodle-xml" ? markup::MoodleXml(variants, category)
                                                              : markup::Gift(variants, category);
        if (output.empty()) std::cout << document << std::flush;
        else WriteTextFile(output, document);
        return 0;
    }
    const linalg::SheetLayout layout = ReadLayout(values);
    WriteSheet(linalg::TaskSheet(variants, layout), format, output, separator);
    if (values.count("--key"))
        WriteSheet(values.count("--worked") ? WorkedKey(variants, separator) : linalg::AnswerKey(variants, layout),
                   format, values.at("--key"), separator);
    return 0;
}

int Check(const std::vector<std::string>& arguments, char separator) {
    const Options values = ParseOptions(arguments, kCheckOptions);
    const linalg::LinearSystem system = linalg::LinearSystem::FromTexts(
        MatrixTexts(Required(values, "--matrix")), ColumnTexts(Required(values, "--rhs")), separator);
    const linalg::AnswerVerdict verdict =
        linalg::CheckAnswer(system, linalg::ReadAnswer(Required(values, "--answer"), system.Unknowns()));
    linalg::ReportBuilder report;
    report.Verdict(verdict.verdict);
    for (const std::string& reason : verdict.reasons) report.Sentence(reason);
    std::cout << Rendered(report.lines, "text", separator) << std::flush;
    return verdict.Right() ? 0 : kWrong;
}

int Rows(const std::vector<std::string>& arguments, char separator) {
    const Options values = ParseOptions(arguments, kRowsOptions);
    const std::string format = CheckedFormat(ValueOr(values, "--format", "text"), false);
    const auto matrixTexts = MatrixTexts(Required(values, "--matrix"));
    linalg::Matrix start(0, 0);
    linalg::PracticeShape shape = linalg::PracticeShape::Matrix;
    if (values.count("--rhs")) {
        start = linalg::LinearSystem::FromTexts(matrixTexts, ColumnTexts(values.at("--rhs")), separator).Augmented();
        shape = linalg::PracticeShape::System;
    } else {
        start = linalg::CoefficientMatrixFromTexts(matrixTexts, separator);
    }
    linalg::PracticeChain chain(start, shape);
    const std::vector<std::string> operations = Split(Required(values, "--ops"), ';');
    for (size_t k = 0; k < operations.size(); ++k) {
        if (Words(operations[k]).empty() && k + 1 == operations.size() && k > 0) break;  // a closing ";"
        try {
            chain.Apply(linalg::ParseRowOperation(operations[k], start.Rows()));
        } catch (const linalg::RowOperationError& error) {
            throw linalg::RowOperationError("Крок " + std::to_string(k + 1) + ": " + error.what());
        }
    }
    linalg::ReportBuilder sheet;
    sheet.Append(chain.Report());
    sheet.Append(chain.FormLines());
    WriteSheet(sheet.lines, format, ValueOr(values, "--output", ""), separator);
    return 0;
}

bool AsksForRows(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--method=rows") return true;
        if (arguments[i] == "--method" && i + 1 < arguments.size() && arguments[i + 1] == "rows") return true;
    }
    return false;
}

}  // namespace

const char* PracticeUsage() { return kUsage; }

std::optional<int> RunPracticeCommandLine(int argc, char** argv) {
    const std::vector<std::string> arguments = ArgumentsOf(argc, argv);
    const bool generate = Given(arguments, "--generate");
    const bool check = Given(arguments, "--check");
    const bool rows = AsksForRows(arguments);
    if (!generate && !check && !rows) return std::nullopt;

    const char separator = rtl::UserDecimalSeparator();
    try {
        if (generate) return Generate(arguments, separator);
        if (check) return Check(arguments, separator);
        return Rows(arguments, separator);
    } catch (const EConvertError& error) {  // a bad entry, in the window's words
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
    } catch (const Exception& error) {  // a file not written, as for a report
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
        return kNotWritten;
    } catch (const linalg::RowOperationError& error) {
        std::cerr << error.what() << "\n";
    } catch (const linalg::AnswerFormatError& error) {
        std::cerr << error.what() << "\n";
    } catch (const std::invalid_argument& error) {
        std::cerr << "Kelvano_Act.exe: " << error.what() << "\nВикористання:\n" << kUsage;
    }
    return kBadInput;
}

}  // namespace companion
