#pragma once
// What the window shows of a Solve's results: the verdict, the main
// determinant and the unknowns, with whether each is on view.

#include <array>
#include <string>

#include "Unit1.h"

struct ShownResults {
    std::string verdict;
    bool deltaShown = false;
    std::string delta;
    std::array<bool, 3> unknownShown{};
    std::array<std::string, 3> unknowns;

    static ShownResults Of(const TForm1& form);
    bool operator==(const ShownResults&) const = default;
};

// For gtest's messages.
void PrintTo(const ShownResults& results, std::ostream* out);
