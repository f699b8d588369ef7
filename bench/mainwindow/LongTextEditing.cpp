// One focused field or one open cell editor holding a text of N megabytes:
// the processor time of a repaint and of a keystroke, the processor time the
// process spends over five idle seconds while the caret blinks, and the peak
// resident memory. One process per case, so the peak belongs to that case:
//
//   long_text_editing field|cell MEGABYTES
//
// Times are the process's CPU time (CLOCK_PROCESS_CPUTIME_ID), which a busy
// machine disturbs far less than wall time.

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

namespace {

constexpr int kRepeats = 3;
constexpr int kIdleMilliseconds = 5000;

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

template <class Work>
double Median(Work work) {
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        const double start = CpuMilliseconds();
        work();
        times.push_back(CpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

std::string Digits(size_t length) {
    std::string text;
    text.reserve(length + 10);
    while (text.size() < length) text += "9876543210";
    text.resize(length);
    return text;
}

// The widget that has the keyboard focus once the text is in place.
QWidget* FocusOnLongText(TForm1& form, bool inCell, size_t length) {
    if (!inCell) {
        form.Edit1->SetText(Digits(length));
        QWidget* field = form.Edit1->Widget();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(4, field->height() / 2));
        return field;
    }
    form.StringGrid1->SetCells(0, 0, Digits(length));
    QTableView* grid = form.StringGrid1->View();
    const QModelIndex cell = grid->model()->index(0, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
    return grid->indexWidget(cell);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "field" && std::string(argv[1]) != "cell")) {
        std::fprintf(stderr, "usage: %s field|cell MEGABYTES\n", argv[0]);
        return 2;
    }
    const bool inCell = std::string(argv[1]) == "cell";
    const double megabytes = std::atof(argv[2]);
    const size_t length = static_cast<size_t>(megabytes * (1 << 20));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    frame::TApplication application(argc, argv);
    TForm1 form(ProductFolder());
    form.Window()->show();
    form.Window()->activateWindow();
    if (!QTest::qWaitForWindowActive(form.Window())) std::fprintf(stderr, "the window never became active\n");
    form.BitBtn1Click(nullptr);
    Settle();
    const long footprintKb = StatusKilobytes("VmHWM");

    QWidget* focused = FocusOnLongText(form, inCell, length);
    if (!focused || !focused->hasFocus()) {
        std::fprintf(stderr, "the long text's %s has no focus\n", inCell ? "editor" : "field");
        return 1;
    }
    QTest::keyClick(focused, Qt::Key_End);
    Settle();

    const double repaintMs = Median([&] { focused->repaint(); });
    const double keystrokeMs = Median([&] {
        QTest::keyClick(focused, Qt::Key_5);
        Settle();
    });
    const std::string typed = inCell ? form.StringGrid1->Cells(0, 0) : form.Edit1->Text();
    if (typed.size() != length + kRepeats || typed.substr(length) != std::string(kRepeats, '5')) {
        std::fprintf(stderr, "the keystrokes did not land at the end of the text\n");
        return 1;
    }
    const double idleStart = CpuMilliseconds();
    QTest::qWait(kIdleMilliseconds);
    const double idleMs = CpuMilliseconds() - idleStart;

    std::printf("%-5s %5.1f MB  repaint %9.2f ms  keystroke %9.2f ms  idle %8.1f ms/5 s  peak %7.1f MiB"
                "  (before the text %6.1f MiB)\n",
                inCell ? "cell" : "field", megabytes, repaintMs, keystrokeMs, idleMs,
                StatusKilobytes("VmHWM") / 1024.0, footprintKb / 1024.0);
    return 0;
}
