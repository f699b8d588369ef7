/*
 * Runs one command from its arguments and turns the outcome into an exit status. A single table
 * drives it all: it chooses the command, tells the parser which options that command takes and
 * supplies the help text. Run takes the first entry whose option matches, parses the arguments
 * with that entry's options and calls its function with a context holding the streams and the
 * decimal separator. Failures travel as exceptions up to RunCommandLine, which prints them on the
 * error stream.
 */
#include "companion/CommandLine.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <new>
#include <ostream>

#include "companion/CommandOutput.h"
#include "companion/PracticeCommandLine.h"
#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/Work.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

constexpr const char* kProgram = "Kelvano_Act.exe";
constexpr const char* kHint = "Довідка: Kelvano_Act.exe --help";

std::string MethodList() {
    std::string list;
    for (const linalg::MethodRow& row : linalg::MethodTable()) {
        std::string name = row.commandName;
        // Pads to 14 bytes, yet leaves at least two spaces: a name of 5 gets 9 spaces, one of 13
        // gets 2.
        name.resize(std::max<size_t>(name.size() + 2, 14), ' ');
        list += "  " + name + row.help + "\n";
    }
    return list;
}

// The first allowed value doubles as the default, so the order of allowed matters: with "short"
// before "full", a missing --detail means short.
std::string Choice(const Options& options, const std::string& name, const std::vector<std::string>& allowed) {
    const auto found = options.find(name);
    if (found == options.end()) return allowed.front();
    std::string list;
    for (const std::string& value : allowed) {
        if (found->second == value) return value;
        list += (list.empty() ? "" : ", ") + value;
    }
    throw UsageError("невідоме значення «" + found->second + "» параметра " + name + ": можна " + list + ".");
}

int RunMethod(const Options& options, CommandContext& context) {
    const linalg::MethodRow* method = linalg::RowNamed(options.at("--method"));
    // A null row means an unknown name; the answer lists the methods and adds rows, which has its
    // own command.
    if (!method)
        throw UsageError("невідомий метод " + linalg::QuotedUtf8Entry(options.at("--method")) + ".\nМетоди:\n" +
                         MethodList() + "  rows          перетворення рядків (--ops)");
    const std::string format = DocumentFormat(ValueOr(options, "--format", "text"));
    const std::string output = ValueOr(options, "--output", "");
    const auto detail =
        Choice(options, "--detail", {"short", "full"}) == "full" ? linalg::Detail::Full : linalg::Detail::Short;
    // Read after --detail is checked, so a wrong value there is refused before a file or standard
    // input is touched.
    const linalg::TypedEntries typed = ReadEntries(options, context);
    std::vector<linalg::ReportLine> lines;
    // The work runs inside the wrapper because entries are turned into numbers there; writing
    // waits until it has succeeded, so a bad entry produces no partial document.
    NamingElements(typed, [&] { lines = linalg::Work(method->method, typed, context.separator, detail).Lines(); });
    WriteDocument(lines, format, output, context);
    return kDone;
}

int RunHelp(const Options&, CommandContext& context) {
    context.out << HelpText() << std::flush;
    // The flush forces the text out before the stream is tested, so a failed write gives status 1.
    return context.out ? kDone : kNotWrittenOrWrong;
}

int RunVersion(const Options&, CommandContext& context) {
    context.out << kProgram << " (Kelvano) " << KELVANO_VERSION << "\n" << std::flush;
    return context.out ? kDone : kNotWrittenOrWrong;
}

// Whether the arguments choose the command: its option given, with the
// value it needs.
bool Chooses(const Command& command, const std::vector<std::string>& arguments) {
    const std::string option = command.chosenBy;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A command without chosenValue needs just its option; otherwise the value must be there
        // too, as --method=rows or as the pair --method rows.
        if (!command.chosenValue) {
            if (Given({arguments[i]}, option)) return true;
        } else if (arguments[i] == option + "=" + command.chosenValue ||
                   (arguments[i] == option && i + 1 < arguments.size() && arguments[i + 1] == command.chosenValue)) {
            return true;
        }
    }
    return false;
}

OptionSet OptionSetOf(const Command& command) {
    OptionSet set;
    // An option with no sample value in the table is a flag, so adding a value text there also
    // changes how it is parsed.
    for (const OptionUse& option : command.options) (option.value ? set.withValue : set.flags).push_back(option.name);
    return set;
}

// Why no command is chosen: the first argument no command knows, or else
// that none of the commands' own options is given.
[[noreturn]] void RefuseWithoutCommand(const std::vector<std::string>& arguments) {
    OptionSet every;
    for (const Command& command : CommandTable()) {
        const OptionSet set = OptionSetOf(command);
        every.withValue.insert(every.withValue.end(), set.withValue.begin(), set.withValue.end());
        every.flags.insert(every.flags.end(), set.flags.begin(), set.flags.end());
    }
    // unique drops only neighbours, so equal names are sorted together first; --matrix, for one,
    // is taken by several commands.
    std::sort(every.withValue.begin(), every.withValue.end());
    every.withValue.erase(std::unique(every.withValue.begin(), every.withValue.end()), every.withValue.end());
    ParseOptions(arguments, every);  // throws for an argument that is no option, or one given twice
    std::string commands;
    for (const Command& command : CommandTable())
        if (commands.find(command.chosenBy) == std::string::npos)
            commands += (commands.empty() ? "" : ", ") + std::string(command.chosenBy);
    throw UsageError("не задано, що робити: потрібен один із параметрів " + commands + ".");
}

int Run(const std::vector<std::string>& arguments, CommandContext& context) {
    // The first match is final, and only that command's options are given to the parser, so --help
    // beside --check is parsed as help.
    for (const Command& command : CommandTable())
        if (Chooses(command, arguments)) return command.run(ParseOptions(arguments, OptionSetOf(command)), context);
    RefuseWithoutCommand(arguments);
}

}  // namespace

// Order matters: the entry for --method rows must precede the general one, which would match the
// same arguments. A null chosenValue means that the option alone chooses the command, and a null
// option value means a flag. In the help the required mark decides the brackets; refusing a
// missing option is left to the code that reads it, as ReadEntries does for --matrix.
const std::vector<Command>& CommandTable() {
    static const std::vector<Command> table = {
        {"--help", nullptr, {{"--help", nullptr, true}}, "ця довідка", RunHelp},
        {"--version", nullptr, {{"--version", nullptr, true}}, "версія програми", RunVersion},
        {"--generate",
         nullptr,
         {{"--generate", "КІЛЬКІСТЬ", true},
          {"--size", "MxN", true},
          {"--kind", "unique|none|infinite|rank=R", true},
          {"--rank", "R"},
          {"--entries", "-9..9"},
          {"--denominator", "D"},
          {"--all-fractional", nullptr},
          {"--distinct-answers", nullptr},
          {"--allow-trivial", nullptr},
          {"--seed", "S"},
          {"--worked", nullptr},
          {"--subject", "ТЕКСТ"},
          {"--topic", "ТЕКСТ"},
          {"--date", "ТЕКСТ"},
          {"--per-page", "N"},
          {"--format", "text|html|latex|pdf|odt|docx|json|moodle-xml|gift", true},
          {"--output", "ФАЙЛ"},
          {"--key", "ФАЙЛ"}},
         "варіанти завдань і ключ з відповідями (--worked — з розв'язаннями)",
         RunGenerate},
        {"--check",
         nullptr,
         {{"--check", nullptr, true},
          {"--matrix", "\"2 1; 1 3\"", true},
          {"--rhs", "\"5; 10\"", true},
          {"--answer", "\"1; 3\"", true}},
         "перевірка відповіді (--answer none — «немає розв'язків», \"1 - 2*t1; t1\" — загальний розв'язок)",
         RunCheck},
        {"--method",
         "rows",
         {{"--method", "rows", true},
          {"--matrix", "\"1 2; 3 4\"", true},
          {"--rhs", "\"5; 6\""},
          {"--ops", "\"R2 - 3R1 -> R2; R1 <-> R2\"", true},
          {"--format", "text|html|latex|pdf|odt|docx"},
          {"--output", "ФАЙЛ"}},
         "перетворення рядків, ланцюжок матриць",
         RunRows},
        {"--method",
         nullptr,
         {{"--method", "МЕТОД", true},
          {"--matrix", "\"1 2; 3 4\"", true},
          {"--rhs", "\"5; 6\""},
          {"--format", "text|html|latex|pdf|odt|docx"},
          {"--output", "ФАЙЛ"},
          {"--detail", "short|full"}},
         "розв'язання методом, крок за кроком",
         RunMethod},
    };
    return table;
}

std::string HelpText() {
    std::string help = "Використання:\n";
    for (const Command& command : CommandTable()) {
        std::string line = std::string("  ") + kProgram;
        for (const OptionUse& option : command.options) {
            std::string use = option.name;
            if (option.value) use += std::string(" ") + option.value;
            // A required option stands bare and any other in brackets, as in --matrix "1 2; 3 4"
            // [--rhs "5; 6"].
            line += " " + (option.required ? use : "[" + use + "]");
        }
        help += line + "\n      — " + command.purpose + ";\n";
    }
    return help +
           "Без параметрів відкриває вікно.\n"
           "  --matrix: рядки через «;» або з нового рядка, числа через пропуск; --rhs: одне число в рядку;\n"
           "  --matrix @ФАЙЛ, --rhs @ФАЙЛ — записи з файлу (@- — зі стандартного входу, для одного параметра);\n"
           "  --output ФАЙЛ — документ у файл (для pdf, odt і docx обов'язково), інакше на стандартний вихід;\n"
           "  --detail full — визначники порядку 4 і більше повним розкладанням.\n"
           "Методи:\n" +
           MethodList() +
           "Код завершення: 0 — виконано; 1 — файл не записано або відповідь неправильна;\n"
           "2 — запис чи параметри, з яких не скласти завдання.\n";
}

// Catches whatever the command throws. CommandError brings its own status; the other cases print
// their message and fall to the shared return below with status 2.
int RunCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    CommandContext context{in, out, err, rtl::UserDecimalSeparator()};
    try {
        return Run(arguments, context);
    } catch (const UsageError& error) {
        // Only this case adds the hint about --help, since the arguments themselves were wrong.
        err << kProgram << ": " << error.what() << "\n" << kHint << "\n";
    } catch (const CommandError& error) {
        err << error.what() << "\n";
        return error.Status();
    } catch (const EConvertError& error) {  // shapes that do not suit the command, in the window's words
        // This message arrives as Windows-1251 text, while the others printed here are UTF-8.
        err << rtl::Utf8FromWin1251(error.Message()) << "\n";
    } catch (const std::bad_alloc&) {
        err << kProgram << ": бракує пам'яті для цих записів.\n";
    } catch (...) {
        err << kProgram << ": команду не виконано через внутрішню помилку.\n";
    }
    return kBadInput;
}

}  // namespace companion
