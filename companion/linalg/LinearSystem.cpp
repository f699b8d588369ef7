/*
 * Builds an exact system A x = b from values or from typed texts, and joins its two parts into (A
 * | b). Texts pass one by one through ReadEntry, which turns a parsing failure into an error that
 * carries the entry's place. The parsed parts then go to the same constructor as ready values, so
 * both ways in meet the same size checks.
 */
#include "companion/linalg/LinearSystem.h"

#include <stdexcept>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/EntryErrors.h"
#include "rtl/Win1251.h"

namespace linalg {

namespace {

constexpr const char* kNotAMatrix = "LinearSystem: A must have rows of one length, at least 1 × 1";

// Places count from 0 inside the program and from 1 in the message: row 0, column 1 of A reads
// "a12". For a right-hand side the column plays no part, so row 1 reads "b2".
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
        // The sample numbers are built with the separator in force, so with ',' the hint shows
        // "-0,5" and "1,5E-3".
        const std::string half = std::string("-0") + decimalSeparator + "5";
        const std::string small = std::string("1") + decimalSeparator + "5E-3";
        // The literals here are UTF-8 and are converted piece by piece; error.Message() is joined
        // as it is, so it has to be in Windows-1251 already.
        throw PlacedEntryError(rtl::Win1251FromUtf8(PlaceName(place)),
                               error.Message() +
                                   rtl::Win1251FromUtf8(" Число записують цілим (12), десятковим дробом (" + half +
                                                        ", " + small + ") або звичайним дробом (1/3)."),
                               place);
    }
}

}  // namespace

LinearSystem::LinearSystem(Matrix a, std::vector<Rational> b) : a_(std::move(a)), b_(std::move(b)) {
    // The checks read a_ and b_, because the parameters a and b have already been moved from.
    if (a_.Rows() < 1 || a_.Columns() < 1) throw std::invalid_argument(kNotAMatrix);
    if (static_cast<int>(b_.size()) != a_.Rows())
        throw std::invalid_argument("LinearSystem: b must have one value per equation");
}

Matrix CoefficientMatrixFromTexts(const std::vector<std::vector<std::string>>& coefficients, char decimalSeparator) {
    const int rows = static_cast<int>(coefficients.size());
    // The first row sets the width that later rows must match. With no rows there is no
    // coefficients[0] to ask, hence the 0, which the next line rejects.
    const int columns = rows > 0 ? static_cast<int>(coefficients[0].size()) : 0;
    if (rows < 1 || columns < 1) throw std::invalid_argument(kNotAMatrix);
    Matrix a(rows, columns);
    for (int row = 0; row < rows; ++row) {
        // A row's length is checked just before its entries are read, so a bad text in row 0 is
        // reported ahead of a wrong length in row 1.
        if (static_cast<int>(coefficients[row].size()) != columns) throw std::invalid_argument(kNotAMatrix);
        for (int column = 0; column < columns; ++column)
            a(row, column) = ReadEntry(coefficients[row][column], EntryPlace{false, row, column}, decimalSeparator);
    }
    return a;
}

LinearSystem LinearSystem::FromTexts(const std::vector<std::vector<std::string>>& coefficients,
                                     const std::vector<std::string>& rightHandSides, char decimalSeparator) {
    // A is read in full before b, which fixes which bad text is reported first. The number of
    // right-hand sides is compared with the rows only in the constructor, after their texts have
    // been read.
    Matrix a = CoefficientMatrixFromTexts(coefficients, decimalSeparator);
    std::vector<Rational> b;
    b.reserve(rightHandSides.size());
    for (size_t row = 0; row < rightHandSides.size(); ++row)
        b.push_back(ReadEntry(rightHandSides[row], EntryPlace{true, static_cast<int>(row), 0}, decimalSeparator));
    return LinearSystem(std::move(a), std::move(b));
}

Matrix LinearSystem::Augmented() const {
    const int unknowns = Unknowns();
    Matrix augmented(Order(), unknowns + 1);
    for (int row = 0; row < Order(); ++row) {
        for (int column = 0; column < unknowns; ++column) augmented(row, column) = a_(row, column);
        augmented(row, unknowns) = b_[row];
    }
    return augmented;
}

}  // namespace linalg
