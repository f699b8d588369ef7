#include "companion/linalg/LinearSystem.h"

#include <stdexcept>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/Work.h"
#include "rtl/Win1251.h"

namespace linalg {

namespace {

constexpr const char* kNotSquareOfOrder2Or3 = "LinearSystem: A must be square of order 2 or 3";

std::string PlaceName(const EntryPlace& place) {
    if (place.rightHandSide) return "Поле b" + std::to_string(place.row + 1);
    return "Клітинка a" + std::to_string(place.row + 1) + std::to_string(place.column + 1) + " матриці A";
}

// One entry read as ExactFromText reads it; a bad one fails with a message
// that names its place and says how numbers are written.
Rational ReadEntry(const std::string& text, const EntryPlace& place, char decimalSeparator) {
    try {
        return ExactFromText(text, decimalSeparator);
    } catch (const EntryError& error) {
        const std::string half = std::string("-0") + decimalSeparator + "5";
        const std::string small = std::string("1") + decimalSeparator + "5E-3";
        throw PlacedEntryError(rtl::Win1251FromUtf8(PlaceName(place) + ": ") + error.Message() +
                               rtl::Win1251FromUtf8(" Число записують цілим (12), десятковим дробом (" + half + ", " +
                                                    small + ") або звичайним дробом (1/3)."),
                               place);
    }
}

}  // namespace

LinearSystem::LinearSystem(Matrix a, std::vector<Rational> b) : a_(std::move(a)), b_(std::move(b)) {
    if (!a_.IsSquare() || a_.Rows() < kMinOrder || a_.Rows() > kMaxOrder)
        throw std::invalid_argument(kNotSquareOfOrder2Or3);
    if (static_cast<int>(b_.size()) != a_.Rows())
        throw std::invalid_argument("LinearSystem: b must have one value per equation");
}

Matrix CoefficientMatrixFromTexts(const std::vector<std::vector<std::string>>& coefficients, char decimalSeparator) {
    const int order = static_cast<int>(coefficients.size());
    if (order < LinearSystem::kMinOrder || order > LinearSystem::kMaxOrder)
        throw std::invalid_argument(kNotSquareOfOrder2Or3);
    Matrix a(order, order);
    for (int row = 0; row < order; ++row) {
        if (static_cast<int>(coefficients[row].size()) != order) throw std::invalid_argument(kNotSquareOfOrder2Or3);
        for (int column = 0; column < order; ++column)
            a(row, column) = ReadEntry(coefficients[row][column], EntryPlace{false, row, column}, decimalSeparator);
    }
    return a;
}

LinearSystem LinearSystem::FromTexts(const std::vector<std::vector<std::string>>& coefficients,
                                     const std::vector<std::string>& rightHandSides, char decimalSeparator) {
    Matrix a = CoefficientMatrixFromTexts(coefficients, decimalSeparator);
    std::vector<Rational> b;
    b.reserve(rightHandSides.size());
    for (size_t row = 0; row < rightHandSides.size(); ++row)
        b.push_back(ReadEntry(rightHandSides[row], EntryPlace{true, static_cast<int>(row), 0}, decimalSeparator));
    return LinearSystem(std::move(a), std::move(b));
}

Matrix LinearSystem::Augmented() const {
    const int order = Order();
    Matrix augmented(order, order + 1);
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column) augmented(row, column) = a_(row, column);
        augmented(row, order) = b_[row];
    }
    return augmented;
}

}  // namespace linalg
