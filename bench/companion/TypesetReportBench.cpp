// The typeset report of a 6 x 6 determinant whose entries have 30 digits:
// set for the window's width and painted (goal: under 100 ms), and written
// as a PDF file (goal: under 1 s).
//
//   build/bench/companion/typeset_report_bench

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "companion/linalg/Work.h"
#include "companion/typeset/PagedReport.h"
#include "companion/typeset/ReportLayout.h"

namespace {

// Qt's fonts and painter need an application object; the screen is offscreen.
void StartQt() {
    static int argc = 1;
    static char name[] = "typeset_report_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

linalg::TypedEntries LongDeterminant() {
    linalg::TypedEntries entries;
    for (int i = 0; i < linalg::kLargestSize; ++i) {
        entries.a.emplace_back();
        for (int j = 0; j < linalg::kLargestSize; ++j) {
            std::string entry = std::to_string(1 + (i * 7 + j * 3 + i * j) % 9);
            for (int k = 1; k < 30; ++k) entry += static_cast<char>('0' + (i * 31 + j * 17 + k * 7 + (i == j) * k) % 10);
            entries.a.back().push_back((i + j) % 3 == 1 ? "-" + entry : entry);
        }
    }
    return entries;
}

// As the window does on opening a report: set it for a width, paint the first screenful.
void TypesetAndPaintForTheWindow(benchmark::State& state) {
    StartQt();
    const linalg::WorkedReport report = linalg::Work(linalg::Method::Determinant, LongDeterminant(), '.');
    const linalg::NumberStyle style('.');
    const typeset::Faces faces = typeset::ReportFaces(14);
    QImage screen(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        const typeset::ReportLayout layout(report.Lines(), style, faces, 980);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        layout.Paint(painter, QPointF(10, 10), QRectF(0, 0, 980, 700));
    }
}
BENCHMARK(TypesetAndPaintForTheWindow)->Unit(benchmark::kMillisecond);

void WriteThePdf(benchmark::State& state) {
    StartQt();
    const linalg::WorkedReport report = linalg::Work(linalg::Method::Determinant, LongDeterminant(), '.');
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        typeset::PaintPages(report.Lines(), linalg::NumberStyle::Whole('.'), writer);
        benchmark::DoNotOptimize(file.size());
    }
}
BENCHMARK(WriteThePdf)->Unit(benchmark::kMillisecond);

}  // namespace

