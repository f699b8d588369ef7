#pragma once
// A worked report written out: into a file whose ending names the format, or
// onto a printer. A file that cannot be written throws rtl's Exception with a
// Ukrainian message (Windows-1251) naming it, so the window's error box shows
// it; nothing fails silently.
//
//   SaveReport(report, "/home/u/cramer.pdf", ',');  // a PDF page of the report
//   SaveReport(report, "/home/u/cramer.tex", ',');  // a LaTeX document

#include <QString>
#include <functional>
#include <memory>

#include "companion/linalg/Work.h"

class QFileDialog;
class QPrinter;
class QWidget;

// The formats by ending: .html (.htm), .odt, .docx, .pdf, .tex. A name with
// none of them gets ".html".
void SaveReport(const linalg::WorkedReport& report, QString path, char decimalSeparator);

// The save dialog, offering the five formats, not yet shown: where Qt draws
// it itself, it opens large enough for the window font at any size.
std::unique_ptr<QFileDialog> ReportFileDialog(QWidget* parent);
// The desktop's save dialog, offering the five formats; "" when cancelled.
QString ChooseReportFile(QWidget* parent);

// Asks for a printer (false: cancelled), then prints the report on it.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
void PrintReport(const linalg::WorkedReport& report, char decimalSeparator, const PrinterChooser& choose,
                 QWidget* parent);
// Qt's print dialog.
bool AskForPrinter(QPrinter& printer, QWidget* parent);
