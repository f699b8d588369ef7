/*
 * Renders report lines in a named format and sends the bytes to standard output or to a file.
 * WriteDocument looks the format up in the table, settles the path, makes the whole document in
 * memory and only then writes it. A format row without a writer of its own goes through PdfBytes,
 * which first makes sure a Qt application exists.
 */
#include "companion/CommandOutput.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cctype>
#include <fstream>
#include <ostream>

#include "companion/markup/ReportFormats.h"
#include "companion/typeset/PagedReport.h"

namespace companion {

namespace {

// Laying a PDF out needs Qt's fonts and so an application; offscreen, since a
// command needs no display. One made here lives until the program ends.
void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    // Qt keeps references to argc and argv for as long as the application lives, so they are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "Kelvano_Act.exe";
    static char* argv[] = {name, nullptr};
    // The platform is chosen while the application is constructed, so the variable must be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

std::string PdfBytes(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    EnsureGuiApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer completes the PDF when it is destroyed; the inner block ends its life before
        // the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Kelvano"));
        typeset::PaintPages(lines, style, writer);
    }
    return buffer.data().toStdString();
}

// Whether a file name ends with the ending, in any case.
bool EndsWith(const std::string& path, const std::string& ending) {
    if (path.size() < ending.size()) return false;
    // Only the path's letters are lowered, so the ending passed in must already be lower case:
    // "R.PDF" matches ".pdf".
    for (size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - ending.size() + i])) != ending[i]) return false;
    return true;
}

}  // namespace

std::string DocumentFormat(const std::string& name) {
    if (markup::FormatNamed(name)) return name;
    std::string list;
    for (const std::string& format : markup::FormatNames()) list += (list.empty() ? "" : ", ") + format;
    throw UsageError("невідомий формат «" + name + "»: можна " + list + ".");
}

void WriteDocument(const std::vector<linalg::ReportLine>& lines, const std::string& format, std::string path,
                   CommandContext& context, Ending ending) {
    // DocumentFormat throws for an unknown name, so the lookup dereferenced here has always found
    // a row.
    const markup::FormatRow& row = markup::RowOf(*markup::FormatNamed(DocumentFormat(format)));
    if (row.needsFile && path.empty()) throw UsageError("формат " + format + " потребує --output ФАЙЛ.");
    const std::string fileEnding = std::string(".") + row.endings.front();
    if (ending == Ending::Added && row.needsFile && !EndsWith(path, fileEnding)) path += fileEnding;

    const linalg::NumberStyle style = linalg::NumberStyle::Whole(context.separator);
    // The bytes are complete before the file is opened: opening truncates it, and a failure in
    // rendering must not cost the user the old contents.
    const std::string bytes = row.writer ? row.writer(lines, style) : PdfBytes(lines, style);
    if (path.empty()) {
        context.out << bytes << std::flush;
        if (!context.out) throw CommandError("Не вдалося вивести документ на стандартний вихід.", kNotWrittenOrWrong);
        return;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes the last bytes, so the check comes after it to catch a disk that fills up at
    // the end.
    file.close();
    if (!file) throw CommandError("Не вдалося записати файл «" + path + "».", kNotWrittenOrWrong);
}

}  // namespace companion
