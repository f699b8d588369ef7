// The whole Solve command through the real main window (offscreen, never
// shown): texts into the fields and cells, Solve, then the verdict and the
// shown texts out. Checked against exact references computed here with GMP.
//
// Input: byte 0 picks the order (bit 0: 3, else 2), the separator (bit 1:
// ",") and the mode (bit 2: integers).
// - Integers: three bytes per entry, in reading order: a 16-bit value and a
//   style (spaces, "+", a trailing separator, zeros, an exponent...). Every
//   determinant of such values is an exact integer below 2^51, so the verdict
//   must be exactly right (for a singular system: infinitely many solutions
//   exactly when A and (A | b) have the same rank) and every shown number
//   right to its last digit.
// - Texts: the rest split at line feeds, one text per entry in reading order.
//   The grammar is checked here on its own: the first text it rejects must be
//   the one the error quotes, an entry beyond the double range must give the
//   overflow, and a solve that goes through must show a verdict that agrees
//   with the shown determinant (solutions exactly when it is not "0").

#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ExactDecimal.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "OffscreenApplication.h"
#include "mainwindow/Unit1.h"
#include "tests/support/ErrorMessages.h"
#include "platform/ProductFolder.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

TForm1& Form() {
    MakeOffscreenApplicationOnce();
    static TForm1* form = new TForm1(ProductFolder());
    return *form;
}

const std::string kSentinel = "(no verdict)";
const std::string& Verdict(int which) {
    static const std::string texts[] = {rtl::Win1251FromUtf8("Система не має розв\"зків "),
                                        rtl::Win1251FromUtf8("Система має безліч роз\"язків "),
                                        rtl::Win1251FromUtf8("Розв\"язки такі: ")};
    return texts[which];
}
enum { kNoSolutions, kInfinitelyMany, kSolutions };

// The entries in the order Solve reads them: b first, then the cells.
struct Place {
    int field;  // 1..3 for Edit1..Edit3, 0 for a cell
    int col, row;
};
std::vector<Place> ReadingOrder(int order) {
    if (order == 2) return {{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};
    return {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1},
            {0, 1, 1}, {0, 2, 2}, {0, 2, 0}, {0, 0, 2}, {0, 2, 1}, {0, 1, 2}};
}

void Put(TForm1& form, const Place& place, const std::string& text) {
    ui::TEdit* const fields[] = {nullptr, form.Edit1, form.Edit2, form.Edit3};
    if (place.field) fields[place.field]->SetText(text);
    else form.StringGrid1->SetCells(place.col, place.row, text);
}

// An integer written in one of the ways a person may type it.
std::string Styled(int value, uint8_t style, char separator) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    const std::string sign = value < 0 ? "-" : "";
    switch (style % 9) {
        case 1: return (value < 0 ? "-" : "+") + digits;
        case 2: return "  " + sign + digits + " ";
        case 3: return sign + digits + separator;
        case 4: return sign + digits + separator + "000";
        case 5: return sign + digits.substr(0, 1) + separator + digits.substr(1) + "E" + std::to_string(digits.size() - 1);
        case 6: return sign + digits + (style & 0x10 ? "e+0" : "E");
        case 7: return sign + digits + "0e-1";
        case 8: return sign + "000" + digits;
        default: return sign + digits;
    }
}

// ---- The grammar of an entry, on its own ----

struct Reading {
    enum Kind { Valid, Invalid, BeyondDoubles, Unsure } kind;
    mpq_class value;  // for Valid
};

const mpq_class& DoubleStoreLimit() {  // halfway between the largest double and 2^1024
    static const mpq_class limit = [] {
        mpz_class two1024 = mpz_class(1) << 1024, two970 = mpz_class(1) << 970;
        return mpq_class(two1024 - two970);
    }();
    return limit;
}

Reading Read(const std::string& text, char separator) {
    size_t at = 0;
    const size_t n = text.size();
    while (at < n && text[at] == ' ') ++at;
    bool negative = false;
    if (at < n && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::string digits;
    long fractionDigits = 0;
    bool taken = false;
    while (at < n && text[at] >= '0' && text[at] <= '9') digits += text[at++], taken = true;
    if (at < n && text[at] == separator) {
        ++at;
        taken = true;
        while (at < n && text[at] >= '0' && text[at] <= '9') digits += text[at++], ++fractionDigits;
    }
    if (!taken) return {Reading::Invalid, {}};
    long exponent = 0;
    if (at < n && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < n && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        while (at < n && text[at] >= '0' && text[at] <= '9' && exponent < 500) exponent = exponent * 10 + (text[at++] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (at < n && text[at] == ' ') ++at;
    if (at != n) return {Reading::Invalid, {}};

    const mpz_class mantissa = digits.empty() ? mpz_class(0) : mpz_class(digits, 10);
    if (mpz_sizeinbase(mantissa.get_mpz_t(), 10) > 4900) return {Reading::Unsure, {}};  // near the extended range
    const long scale = exponent - fractionDigits;
    if (mantissa == 0 || scale <= -5120) return {Reading::Valid, 0};
    // Past the extended range (about 1.19E4932) the text is no number to the
    // program; sizeinbase may count one digit too many, hence the margin.
    const long decimalDigits = static_cast<long>(mpz_sizeinbase(mantissa.get_mpz_t(), 10)) + scale;
    if (decimalDigits >= 4935) return {Reading::Invalid, {}};
    if (decimalDigits >= 4932) return {Reading::Unsure, {}};
    mpq_class value = mpq_class(mantissa) * PowerOfTen(scale);
    value.canonicalize();
    if (negative) value = -value;
    // Beyond the double range (the store fails) or too near its edge to say.
    const mpq_class magnitude = abs(value);
    const mpq_class margin = DoubleStoreLimit() / mpq_class(mpz_class("1000000000000"));
    if (magnitude > DoubleStoreLimit() + margin) return {Reading::BeyondDoubles, value};
    if (magnitude >= DoubleStoreLimit() - margin) return {Reading::Unsure, {}};
    return {Reading::Valid, value};
}

// ---- The exact solution ----

using Grid = std::vector<std::vector<mpz_class>>;  // [row][col]

// The determinant of a square matrix, by expansion along its first row.
mpz_class Det(const Grid& m) {
    if (m.size() == 1) return m[0][0];
    mpz_class sum = 0;
    for (size_t column = 0; column < m.size(); ++column) {
        Grid minor;
        for (size_t row = 1; row < m.size(); ++row) {
            minor.emplace_back(m[row]);
            minor.back().erase(minor.back().begin() + column);
        }
        sum += (column % 2 ? -1 : 1) * m[0][column] * Det(minor);
    }
    return sum;
}

// The rank: the order of the largest square submatrix with a non-zero
// determinant, over every choice of rows and columns (bit masks).
int Rank(const Grid& m) {
    const int rows = static_cast<int>(m.size()), columns = static_cast<int>(m[0].size());
    int rank = 0;
    for (int rowMask = 1; rowMask < 1 << rows; ++rowMask)
        for (int columnMask = 1; columnMask < 1 << columns; ++columnMask) {
            const int k = __builtin_popcount(rowMask);
            if (k != __builtin_popcount(columnMask) || k <= rank) continue;
            Grid sub;
            for (int row = 0; row < rows; ++row) {
                if (!(rowMask >> row & 1)) continue;
                sub.emplace_back();
                for (int column = 0; column < columns; ++column)
                    if (columnMask >> column & 1) sub.back().push_back(m[row][column]);
            }
            if (Det(sub) != 0) rank = k;
        }
    return rank;
}

void CheckShown(const std::string& text, const mpq_class& exact, char separator, const char* what) {
    const std::optional<mpq_class> shown = ValueOfShownText(text, separator);
    FUZZ_CHECK(shown.has_value(), std::string(what) + " shows '" + text + "'");
    // Two roundings on the way (extended, then double) and the 18-digit step.
    FUZZ_CHECK(ShowsToLastDigit(*shown, exact, 3e-16),
               std::string(what) + " shows '" + text + "' for " + exact.get_str());
}

void CheckIntegerSolve(TForm1& form, int order, const std::vector<int>& values, char separator) {
    const std::vector<Place> places = ReadingOrder(order);
    Grid a(order, std::vector<mpz_class>(order));
    std::vector<mpz_class> b(order);
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].field) b[places[i].field - 1] = values[i];
        else a[places[i].row][places[i].col] = values[i];
    }
    const mpz_class delta = Det(a);
    std::vector<mpz_class> auxiliary;
    for (int column = 0; column < order; ++column) {
        Grid replaced = a;
        for (int row = 0; row < order; ++row) replaced[row][column] = b[row];
        auxiliary.push_back(Det(replaced));
    }
    FUZZ_CHECK(form.Edit7->Visible(), "the determinant is not shown");
    if (abs(delta) < mpz_class("1000000000000000"))
        FUZZ_CHECK(form.Edit7->Text() == DecimalOf(delta), "Delta " + DecimalOf(delta) + " shown as " + form.Edit7->Text());
    else
        CheckShown(form.Edit7->Text(), delta, separator, "Delta");

    Grid augmented = a;
    for (int row = 0; row < order; ++row) augmented[row].push_back(b[row]);
    const bool consistent = Rank(a) == Rank(augmented);
    const std::string& caption = form.Label2->Caption();
    if (delta != 0) {
        FUZZ_CHECK(caption == Verdict(kSolutions), "verdict '" + caption + "' for Delta " + DecimalOf(delta));
        ui::TEdit* const unknowns[] = {form.Edit4, form.Edit5, form.Edit6};
        for (int i = 0; i < order; ++i) {
            FUZZ_CHECK(unknowns[i]->Visible(), "an unknown is hidden");
            mpq_class quotient(auxiliary[i], delta);
            quotient.canonicalize();  // lowest terms, positive denominator
            CheckShown(unknowns[i]->Text(), quotient, separator, "an unknown");
        }
        return;
    }
    // A singular system: no solutions unless b lies in the span of A's columns.
    FUZZ_CHECK(caption == Verdict(consistent ? kInfinitelyMany : kNoSolutions),
               "verdict '" + caption + "' for a " + (consistent ? "consistent" : "inconsistent") + " singular system");
    for (ui::TEdit* unknown : {form.Edit4, form.Edit5, form.Edit6})
        FUZZ_CHECK(!unknown->Visible(), "an unknown stays shown beside a singular verdict");
}

void CheckTextSolve(TForm1& form, const std::vector<std::string>& texts, char separator) {
    std::optional<std::string> expectedConvertError;
    bool expectOverflow = false;
    bool extreme = false;  // a determinant or a quotient may overflow
    for (const std::string& text : texts) {
        const Reading reading = Read(text, separator);
        if (reading.kind == Reading::Unsure) return;
        if (reading.kind == Reading::Invalid) {
            expectedConvertError = NotAFloat(text);
            break;
        }
        if (reading.kind == Reading::BeyondDoubles) {
            expectOverflow = true;
            break;
        }
        const mpq_class magnitude = abs(reading.value);
        if (magnitude > PowerOfTen(100) || (magnitude != 0 && magnitude < PowerOfTen(-100))) extreme = true;
    }
    std::optional<std::string> convertError;
    bool overflow = false;
    try {
        form.BitBtn2Click(nullptr);
    } catch (const EConvertError& e) {
        convertError = e.Message();
    } catch (const EOverflow&) {
        overflow = true;
    }
    if (expectedConvertError) {
        FUZZ_CHECK(convertError == expectedConvertError, "expected the error " + *expectedConvertError);
        return;
    }
    FUZZ_CHECK(!convertError, "rejected a valid entry: " + convertError.value_or(""));
    if (expectOverflow) {
        FUZZ_CHECK(overflow, "an entry beyond the double range was stored");
        return;
    }
    if (overflow) {
        FUZZ_CHECK(extreme, "overflow with moderate entries");
        return;
    }
    const std::string& caption = form.Label2->Caption();
    const bool zeroDelta = form.Edit7->Text() == "0";
    FUZZ_CHECK(caption == Verdict(zeroDelta ? kNoSolutions : kSolutions) || (zeroDelta && caption == Verdict(kInfinitelyMany)),
               "verdict '" + caption + "' with Delta " + form.Edit7->Text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TForm1& form = Form();
    const int order = data[0] & 1 ? 3 : 2;
    const char separator = data[0] & 2 ? ',' : '.';
    const bool integers = data[0] & 4;
    rtl::SetDecimalSeparator(separator);

    (order == 3 ? form.RadioButton2 : form.RadioButton1)->SetChecked(true);
    form.BitBtn1Click(nullptr);
    form.Label2->SetCaption(kSentinel);
    for (ui::TEdit* result : {form.Edit4, form.Edit5, form.Edit6, form.Edit7}) result->SetText("");

    const std::vector<Place> places = ReadingOrder(order);
    if (integers) {
        if (size < 1 + 3 * places.size()) return 0;
        std::vector<int> values;
        for (size_t i = 0; i < places.size(); ++i) {
            const uint8_t* entry = data + 1 + 3 * i;
            const int value = static_cast<int16_t>(entry[0] | entry[1] << 8);
            values.push_back(value);
            Put(form, places[i], Styled(value, entry[2], separator));
        }
        form.BitBtn2Click(nullptr);  // integers of this size never fail
        CheckIntegerSolve(form, order, values, separator);
        return 0;
    }
    const std::vector<std::string> texts = TextsAtLineFeeds(data + 1, size - 1, places.size());
    for (size_t i = 0; i < places.size(); ++i) Put(form, places[i], texts[i]);
    CheckTextSolve(form, texts, separator);
    return 0;
}
