// One Solve on a filled order-3 system: reading twelve texts, four
// determinants, three quotients and writing the results into the window's
// controls. The window is never shown, so nothing is painted.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QtGlobal>

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

namespace {

// The window needs the application object; it is made once for the whole run
// and lives until the process ends.
void MakeApplicationOnce() {
    static int argc = 1;
    static char name[] = "solve_click_bench";
    static char* argv[] = {name, nullptr};
    static const frame::TApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new frame::TApplication(argc, argv);
    }();
    benchmark::DoNotOptimize(application);
}

// 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: x = 2, y = 3, z = -1.
void FillOrder3(TForm1& form) {
    form.RadioButton2->SetChecked(true);
    form.BitBtn1Click(nullptr);
    const char* const b[] = {"8", "-11", "-3"};
    const char* const a[3][3] = {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}};
    ui::TEdit* const fields[] = {form.Edit1, form.Edit2, form.Edit3};
    for (int i = 0; i < 3; ++i) {
        fields[i]->SetText(b[i]);
        for (int j = 0; j < 3; ++j) form.StringGrid1->SetCells(j, i, a[i][j]);
    }
}

void BM_SolveOrder3(benchmark::State& state) {
    MakeApplicationOnce();
    TForm1 form(ProductFolder());
    FillOrder3(form);
    for (auto _ : state) form.BitBtn2Click(nullptr);
    if (form.Edit6->Text() != "-1") state.SkipWithError("wrong z");
}
BENCHMARK(BM_SolveOrder3);

// The same through the button: its clicked signal and the dispatch guard.
void BM_SolveOrder3ByButton(benchmark::State& state) {
    MakeApplicationOnce();
    TForm1 form(ProductFolder());
    FillOrder3(form);
    auto* button = static_cast<QAbstractButton*>(form.BitBtn2->Widget());
    for (auto _ : state) button->click();
    if (form.Edit6->Text() != "-1") state.SkipWithError("wrong z");
}
BENCHMARK(BM_SolveOrder3ByButton);

}  // namespace
