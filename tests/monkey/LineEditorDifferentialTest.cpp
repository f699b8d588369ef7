// The program's line editor beside Qt's QLineEdit over the step language of
// tests/monkey/LineEditorSteps.h: seeded random sequences of keys, typing,
// pastes, input-method events, clicks and drags, on short, tabbed, soft-
// hyphenated and long texts. After every step both must agree except as
// components/LineEditorDifferences.h declares; a sequence goes on past a
// declared difference. Run offscreen (Qt's Windows keys) and under Xvfb with
// the GNOME platform theme (X11's keys).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "components/LineEditorDifferences.h"
#include "tests/monkey/LineEditorSteps.h"

namespace {

constexpr size_t kStepsPerSequence = 30;

// Fewer on X11, where every step's clipboard and primary selection go to the
// X server and back. A long run by hand: KELVANO_DIFFERENTIAL_SEQUENCES=10000.
int Sequences() {
    const int asked = qEnvironmentVariableIntValue("KELVANO_DIFFERENTIAL_SEQUENCES");
    if (asked > 0) return asked;
    return QApplication::clipboard()->supportsSelection() ? 80 : 300;
}

TEST(LineEditorDifferentialTest, SameAsQLineEditButForTheDeclaredDifferences) {
    differential::EditorPair editors;
    std::vector<std::string> differences;
    for (int seed = 0; seed < Sequences() && differences.size() < 5; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random); };
        const std::string difference = editors.Run(pick, kStepsPerSequence);
        if (!difference.empty()) differences.push_back("seed " + std::to_string(seed) + ": " + difference);
    }
    for (const std::string& difference : differences) ADD_FAILURE() << difference;
    for (const auto& [kind, count] : editors.Declared()) {
        EXPECT_TRUE(std::any_of(std::begin(ui::kLineEditorDifferences), std::end(ui::kLineEditorDifferences),
                                [&](const auto& declared) { return declared.kind == kind; }))
            << kind << " is declared nowhere";
        std::cout << count << " steps met the declared difference \"" << kind << "\"\n";
    }
}

}  // namespace
