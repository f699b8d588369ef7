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

#include "LongSystem.h"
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

// As the window does on opening a report: set it for a width, paint the first screenful.
void TypesetAndPaintForTheWindow(benchmark::State& state) {
    StartQt();
    const linalg::WorkedReport report = linalg::Work(linalg::Method::Determinant, LongSystem(), '.');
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
    const linalg::WorkedReport report = linalg::Work(linalg::Method::Determinant, LongSystem(), '.');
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

