// The program's line editor against QLineEdit over the step language of the
// differential test (tests/monkey/LineEditorSteps.h): every choice of a
// sequence (its starting text, each step and the step's operands) is read
// from the input, so the fuzzer steers the sequence towards differences the
// seeded test does not reach. A difference that components/
// LineEditorDifferences.h does not declare stops the run with the sequence.
//
// Input: bytes read as choices, each the next byte modulo the number of
// choices (0 when the input is used up); a step per three bytes, at most
// kMostSteps.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "OffscreenApplication.h"
#include "tests/monkey/LineEditorSteps.h"

namespace {

constexpr size_t kMostSteps = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeOffscreenApplicationOnce();
    static differential::EditorPair* const editors = new differential::EditorPair;
    size_t at = 0;
    const auto pick = [&](size_t bound) -> size_t { return at < size ? data[at++] % bound : 0; };
    const std::string difference = editors->Run(pick, std::min(kMostSteps, size / 3));
    FUZZ_CHECK(difference.empty(), difference);
    return 0;
}
