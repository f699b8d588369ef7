// The pieces of the Moodle formats whose every case matters: GIFT's escaping
// and the decimal a numerical field is given. Whole files are read back in
// moodle-formats.py.

#include <gtest/gtest.h>

#include "companion/markup/MoodleQuiz.h"

namespace {

TEST(MoodleQuiz, GiftEscapesItsSpecialCharactersAndLineEnds) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a~b", "a\\~b"},
        {"x = 1", "x \\= 1"},
        {"&#8722;", "&\\#8722;"},
        {"{1}", "\\{1\\}"},
        {"http://x", "http\\://x"},
        {"~=#{}:", "\\~\\=\\#\\{\\}\\:"},
        {"рядок\n\nдругий\r", "рядок  другий "},  // a blank line would end the question
        {"1/3 -2 (x) <mo>", "1/3 -2 (x) <mo>"},
    };
    for (const auto& c : cases) EXPECT_EQ(markup::GiftEscaped(c.text), c.escaped) << c.text;
}

TEST(MoodleQuiz, DecimalTextIsExactOrEmpty) {
    const struct {
        long numerator, denominator;
        const char* decimal;
    } cases[] = {
        {-3, 1, "-3"}, {0, 1, "0"},     {5, 2, "2.5"},   {-1, 8, "-0.125"}, {1, 20, "0.05"},
        {7, 4, "1.75"}, {1, 3, ""},     {-5, 6, ""},     {1, 125, "0.008"}, {123, 10, "12.3"},
    };
    for (const auto& c : cases) {
        linalg::Rational value(c.numerator, c.denominator);
        value.canonicalize();
        EXPECT_EQ(markup::DecimalText(value), c.decimal) << value.get_str();
    }
}

}  // namespace
