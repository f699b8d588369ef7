/*
 * Splits a typed number into sign, digit runs and exponent in a single pass from left to right,
 * without computing its value. One index moves through the text and every step starts where the
 * last one stopped, so the order of the steps is the grammar.
 */
#include "mainwindow/core/DecimalScanner.h"

namespace core {

namespace {

constexpr int kExponentReadLimit = 500;  // exponent digits are read while below this

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<DecimalParts> ScanDecimal(std::string_view text, char decimalSeparator) {
    const size_t end = text.size();
    size_t i = 0;
    // Moves the shared index i past the digits; start is a copy, so it still marks where the run
    // began.
    const auto digitsFrom = [&](size_t start) {
        while (i < end && IsDigit(text[i])) ++i;
        return text.substr(start, i - start);
    };
    while (i < end && text[i] == ' ') ++i;

    DecimalParts parts;
    if (i < end && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
    parts.integerDigits = digitsFrom(i);
    bool separator = false;
    if (i < end && text[i] == decimalSeparator) {
        separator = true;
        ++i;
        parts.fractionDigits = digitsFrom(i);
    }
    // A lone separator passes and has no digits at all; "E5" is refused.
    if (parts.integerDigits.empty() && !separator) return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        // The limit is tested before each digit: 499 still takes one more, so 4999 is the largest
        // exponent, while "1E5000" stops at 500 and its last 0 fails the end test below.
        while (i < end && IsDigit(text[i]) && parts.exponent < kExponentReadLimit)
            parts.exponent = parts.exponent * 10 + (text[i++] - '0');
        if (exponentNegative) parts.exponent = -parts.exponent;
    }
    while (i < end && text[i] == ' ') ++i;
    if (i != end) return std::nullopt;
    return parts;
}

}  // namespace core
