// A long seeded random run over the main window: clicks on every control but
// Exit and the option button, typing of any bytes into every field and cell,
// long texts, order changes, Accept, Clear, Solve and Help. Throughout, the
// window must never crash, no exception may get past the handler guard, every
// Solve must end with one error box or a shown main determinant, and the
// process's memory must stay flat. A Qt warning fails the run at the event
// that caused it (the test main fails a test on one).
//
// KELVANO_MONKEY_EVENTS sets the number of events (100000 unless set; the
// sanitizer run takes fewer), KELVANO_MONKEY_SEED the seed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/core/FloatText.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "ProcessMemory.h"
#include "rtl/DecimalSeparator.h"
#include "tests/mainwindow/WindowState.h"
#include "WindowMonkey.h"
#include "tests/support/ErrorMessages.h"

namespace {

constexpr unsigned long kDefaultEvents = 100'000;
constexpr unsigned kDefaultSeed = 20261215;
constexpr int kEventsBetweenPaints = 64;
// Memory is sampled once the window has met every kind of text and its
// caches are warm, and again at the end.
constexpr unsigned long kWarmUpShare = 10;  // percent of the run
// Allowed growth: Qt's font and glyph caches and malloc's arenas may still
// settle after the warm-up; a leak per event (a text, a widget, an undo step)
// over the remaining 90,000 events would pass this many times over.
constexpr size_t kAllowedGrowthKb = 20 * 1024;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed blocks in quarantine: resident memory says
// nothing there, and LeakSanitizer checks leaks instead.
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

constexpr unsigned long kMemorySamples = 10;

// What one turn of the program's event loop does: posted events, painting,
// and deleting what was handed to deleteLater (the grid's closed editors),
// which processEvents alone leaves for the loop.
void RunEventLoopOnce() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// What the window shows of a Solve's results: the verdict, the main
// determinant and the unknowns, each with whether it is on view.
WindowState ResultsOn(const TForm1& form) {
    static const std::set<std::string> kResults = {"Label2", "Label3", "Label4", "Label5", "Label6",
                                                   "Edit4",  "Edit5",  "Edit6",  "Edit7"};
    WindowState state = StateOf(form);
    std::erase_if(state, [](const auto& control) { return !kResults.contains(control.first); });
    return state;
}

bool IsConvertError(const std::string& shownText) {
    return shownText.find(kNotAFloatEnding) != std::string::npos;
}

class MonkeyTest : public MainWindowTest {
protected:
    bool SolveIsUsable() const { return form.BitBtn2->Visible() && form.BitBtn2->Enabled(); }

    // One Solve: one error box, or the main determinant on view as a number.
    // A text that is not a number is found before anything is written, so
    // then the results on view stay as they were.
    void SolveAndCheck(WindowMonkey& monkey) {
        errorBoxes_.Take();  // what keys that reached Solve showed before
        const WindowState before = ResultsOn(form);
        monkey.Perform(WindowMonkey::Action::ClickSolve);
        ++solves_;
        const std::vector<std::string> boxes = errorBoxes_.Take();
        if (boxes.empty()) {
            ++solved_;
            ASSERT_TRUE(form.Edit7->Visible()) << "Solve ended with neither a message nor Delta";
            const std::string delta = form.Edit7->Text();
            EXPECT_NO_THROW(core::TextToFloat(delta, rtl::DecimalSeparator())) << "Delta shows \"" << delta << '"';
            return;
        }
        ASSERT_EQ(boxes.size(), 1u) << "one Solve showed several error boxes";
        if (IsConvertError(boxes.front())) {
            ++convertErrors_;
            EXPECT_EQ(ResultsOn(form), before) << "a failed read changed the results: " << boxes.front();
        }
    }

    size_t solves_ = 0;
    size_t solved_ = 0;
    size_t convertErrors_ = 0;
};

TEST_F(MonkeyTest, RandomClicksAndTypingNeverBreakTheWindow) {
    const unsigned long events = EnvironmentNumber("KELVANO_MONKEY_EVENTS", kDefaultEvents);
    const auto seed = static_cast<unsigned>(EnvironmentNumber("KELVANO_MONKEY_SEED", kDefaultSeed));
    WindowMonkey monkey(form, seed);
    std::array<double, WindowMonkey::kActionCount> actionSeconds{};
    const unsigned long warmUpEnd = events * kWarmUpShare / 100;
    size_t warmKb = ResidentKilobytes();
    std::vector<size_t> residentKb;
    const auto start = std::chrono::steady_clock::now();

    for (unsigned long event = 0; event < events; ++event) {
        if (event == warmUpEnd) warmKb = ResidentKilobytes();
        const WindowMonkey::Action action = monkey.Next();
        const auto actionStart = std::chrono::steady_clock::now();
        if (action == WindowMonkey::Action::ClickSolve && SolveIsUsable())
            SolveAndCheck(monkey);
        else
            monkey.Perform(action);
        if (event % kEventsBetweenPaints == 0) RunEventLoopOnce();
        if (event % (events / kMemorySamples + 1) == 0) residentKb.push_back(ResidentKilobytes());
        actionSeconds[static_cast<size_t>(action)] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - actionStart).count();
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "at event " << event << " of seed " << seed << " (" << WindowMonkey::Name(action) << ")";
            return;
        }
    }
    RunEventLoopOnce();
    const size_t endKb = ResidentKilobytes();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%lu events, seed %u, %.1f s\n", events, seed, seconds);
    for (size_t i = 0; i < WindowMonkey::kActionCount; ++i)
        std::printf("  %-22s %6zu  %6.1f s\n", WindowMonkey::Name(static_cast<WindowMonkey::Action>(i)),
                    monkey.Tally()[i], actionSeconds[i]);
    std::printf("solves %zu: %zu shown, %zu with a text that is not a number, %zu other messages\n", solves_,
                solved_, convertErrors_, solves_ - solved_ - convertErrors_);
    std::printf("error boxes %zu, from the handler guard %zu\n", errorBoxes_.Total(), guardReports_);
    std::printf("VmRSS through the run (kB):");
    for (size_t kb : residentKb) std::printf(" %zu", kb);
    std::printf("\nVmRSS after warm-up %zu kB, at the end %zu kB, growth %lld kB\n", warmKb, endKb,
                static_cast<long long>(endKb) - static_cast<long long>(warmKb));
    RecordProperty("ResidentKbAfterWarmUp", std::to_string(warmKb));
    RecordProperty("ResidentKbAtEnd", std::to_string(endKb));

    EXPECT_TRUE(form.Window()->isVisible()) << "the window closed";
    EXPECT_EQ(errorBoxes_.Total(), guardReports_) << "exceptions got past the handler guard";
    errorBoxes_.Take();  // the boxes of keys that reached Solve are expected
    EXPECT_EQ(openedDocuments_, monkey.Tally()[static_cast<size_t>(WindowMonkey::Action::ClickHelp)]);
    EXPECT_EQ(startedPrograms_, 0u);
    EXPECT_GT(solved_, 0u) << "no Solve got through: the run never reached the results";
    if (kResidentMemoryMeaningful) {
        EXPECT_LT(endKb, warmKb + kAllowedGrowthKb);
    }
}

}  // namespace
