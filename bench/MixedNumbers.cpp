#include "MixedNumbers.h"

#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

constexpr size_t kCount = 10'000;
constexpr uint64_t kSeed = 20261215;

// Draws from the engine's raw output only: the standard fixes that sequence,
// while its distributions may differ between library versions.
class Draw {
public:
    explicit Draw(uint64_t seed) : engine_(seed) {}
    // A number in [0, bound).
    unsigned Below(unsigned bound) { return static_cast<unsigned>(engine_() % bound); }
    std::string Digits(unsigned count, bool leadingNonZero) {
        std::string digits;
        for (unsigned i = 0; i < count; ++i)
            digits += static_cast<char>('0' + (i == 0 && leadingNonZero ? 1 + Below(9) : Below(10)));
        return digits;
    }

private:
    std::mt19937_64 engine_;
};

std::string MixedText(Draw& draw) {
    std::string text = draw.Below(3) == 0 ? "-" : "";
    switch (draw.Below(4)) {
        case 0:  // an integer, as the coefficients mostly are
            text += draw.Digits(1 + draw.Below(6), true);
            break;
        case 1:  // a short decimal
            text += draw.Digits(1 + draw.Below(4), false) + "." + draw.Digits(1 + draw.Below(4), false);
            break;
        case 2:  // an exponent form
            text += draw.Digits(1, true) + "." + draw.Digits(1 + draw.Below(6), false) +
                    (draw.Below(2) ? "E" : "e") + (draw.Below(2) ? "-" : "") +
                    std::to_string(draw.Below(300));
            break;
        default:  // a long one: a result pasted back, or more digits than a double holds
            text += draw.Digits(1 + draw.Below(3), true) + "." + draw.Digits(14 + draw.Below(8), false);
            if (draw.Below(2)) text += "E" + std::to_string(static_cast<int>(draw.Below(61)) - 30);
            break;
    }
    return text;
}

}  // namespace

const std::vector<std::string>& MixedTexts() {
    static const std::vector<std::string> texts = [] {
        Draw draw(kSeed);
        std::vector<std::string> generated;
        generated.reserve(kCount);
        while (generated.size() < kCount) generated.push_back(MixedText(draw));
        return generated;
    }();
    return texts;
}

const std::vector<double>& MixedDoubles() {
    static const std::vector<double> doubles = [] {
        std::vector<double> parsed;
        parsed.reserve(kCount);
        for (const std::string& text : MixedTexts()) parsed.push_back(std::strtod(text.c_str(), nullptr));
        return parsed;
    }();
    return doubles;
}
