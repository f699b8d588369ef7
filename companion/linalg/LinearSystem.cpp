#include "companion/linalg/LinearSystem.h"

#include <stdexcept>

#include "companion/linalg/ExactNumber.h"

namespace linalg {

namespace {

constexpr const char* kNotSquareOfOrder2Or3 = "LinearSystem: A must be square of order 2 or 3";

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
            a(row, column) = ExactFromText(coefficients[row][column], decimalSeparator);
    }
    return a;
}

LinearSystem LinearSystem::FromTexts(const std::vector<std::vector<std::string>>& coefficients,
                                     const std::vector<std::string>& rightHandSides, char decimalSeparator) {
    Matrix a = CoefficientMatrixFromTexts(coefficients, decimalSeparator);
    std::vector<Rational> b;
    b.reserve(rightHandSides.size());
    for (const auto& text : rightHandSides) b.push_back(ExactFromText(text, decimalSeparator));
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
