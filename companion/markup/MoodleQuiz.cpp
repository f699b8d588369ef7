/*
 * Writes solved systems of equations as Moodle questions, in Moodle XML or in GIFT. Both writers
 * take the variants in order, put the category first and branch on the kind of solution: a unique
 * one asks for the values, the others ask how many solutions there are. Prompt and SystemMathMl
 * give both formats the same question text. DecimalText decides how a value is answered, as a
 * number when it has a finite decimal and as a typed fraction when it has none. Escaping is done
 * per format, with XmlEscaped or CDATA for XML and GiftEscaped for GIFT.
 */
#include "companion/markup/MoodleQuiz.h"

#include "companion/linalg/RationalText.h"
#include "companion/linalg/Worked.h"
#include "companion/markup/MathMl.h"

namespace markup {

namespace {

std::string Element(const std::string& name, const std::string& content, const std::string& attributes = "") {
    return "<" + name + attributes + ">" + content + "</" + name + ">";
}

// The absolute value, without its sign, which the callers write themselves. A denominator of 1
// gives a plain number, anything else a stacked fraction.
std::string Magnitude(const linalg::Rational& value) {
    const linalg::Rational magnitude = abs(value);
    if (magnitude.get_den() == 1) return Element("mn", magnitude.get_num().get_str());
    return Element("mfrac", Element("mn", magnitude.get_num().get_str()) + Element("mn", magnitude.get_den().get_str()));
}

// The unknowns as the task sheet and the worked reports name them: x, y, z
// up to three, then x₁ … x₆.
std::string UnknownMathMl(int unknown, int unknowns) {
    // The index counts from 0 and the printed subscript from 1, so unknown 3 of 5 is shown as x₄.
    // UnknownHtml and UnknownPlain keep the same limit of three, so that the formula, the prose
    // and the question's name agree.
    if (unknowns <= 3) return Element("mi", linalg::UnknownName(unknown, unknowns));
    return Element("msub", Element("mi", "x") + Element("mn", std::to_string(unknown + 1)));
}

// "y" or "x<sub>4</sub>" for prose in HTML.
std::string UnknownHtml(int unknown, int unknowns) {
    if (unknowns <= 3) return linalg::UnknownName(unknown, unknowns);
    return "x<sub>" + std::to_string(unknown + 1) + "</sub>";
}

// "y" or "x4" for a question's name.
std::string UnknownPlain(int unknown, int unknowns) {
    return unknowns <= 3 ? linalg::UnknownName(unknown, unknowns) : "x" + std::to_string(unknown + 1);
}

// The value as a text in a sentence: "−3/4".
std::string ValueText(const linalg::Rational& value) {
    // Uses the typographic minus, for reading only. Answers that Moodle compares with typed text
    // are built with the ASCII hyphen instead, as in ClozeField and DecimalText.
    return (sgn(value) < 0 ? "−" : "") + linalg::FractionText(abs(value));
}

// The values of a unique answer, "x<sub>1</sub> = 3, x<sub>2</sub> = −1/2".
std::string AnswerHtml(const linalg::Solution& solution) {
    std::string text;
    for (size_t j = 0; j < solution.unknowns.size(); ++j)
        text += (j > 0 ? ", " : "") + UnknownHtml(static_cast<int>(j), static_cast<int>(solution.unknowns.size())) +
                " = " + ValueText(solution.unknowns[j].constant);
    return text;
}

// These texts serve both as the choices and, in Moodle XML, as the feedback, so the two cannot
// drift apart.
const char* const kNoSolutions = "Система не має розв'язків";
const char* const kInfinitelyMany = "Система має безліч розв'язків";
const char* const kOneSolution = "Система має єдиний розв'язок";

std::string Prompt(const linalg::Variant& variant) {
    return "<p>Розв'яжіть систему рівнянь:</p>" + SystemMathMl(variant.system);
}

// What a field says about how to type its value.
const char* const kHowToType =
    "<p>Значення записуйте десятковим дробом з крапкою (2.5), а нескінченний дріб — звичайним (1/3).</p>";

// One Cloze field: NUMERICAL with tolerance 0, or SHORTANSWER with the
// fraction ("/" escaped, as Cloze wants it) where no decimal is exact.
std::string ClozeField(const linalg::Rational& value) {
    const std::string decimal = DecimalText(value);
    // The leading 1 is the field's weight, "=" marks the right answer and the last 0 is the
    // tolerance: 5/2 gives {1:NUMERICAL:=2.5:0}.
    if (!decimal.empty()) return "{1:NUMERICAL:=" + decimal + ":0}";
    // −1/3 gives {1:SHORTANSWER:=-1\/3}. GMP's abs returns an unevaluated expression, so it is
    // made an mpz_class before it is turned into text.
    return "{1:SHORTANSWER:=" + std::string(sgn(value) < 0 ? "-" : "") + mpz_class(abs(value.get_num())).get_str() + "\\/" +
           value.get_den().get_str() + "}";
}

std::string Text(const std::string& content) { return Element("text", content); }
std::string HtmlText(const std::string& name, const std::string& html) {
    // CDATA lets the HTML and MathML stand unescaped. The html must therefore not contain the
    // sequence that closes a CDATA section.
    return Element(name, Text("<![CDATA[" + html + "]]>"), " format=\"html\"");
}

// Leaves the question element open. The caller adds what its type needs, such as the choices, and
// then writes the closing tag. The name is escaped here, while both HTML texts go in as they are.
std::string XmlQuestionStart(const std::string& type, const std::string& name, const std::string& questionHtml,
                             const std::string& feedbackHtml) {
    return "  <question type=\"" + type + "\">\n    " + Element("name", Text(XmlEscaped(name))) + "\n    " +
           HtmlText("questiontext", questionHtml) + "\n    " + HtmlText("generalfeedback", feedbackHtml) +
           "\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
}

std::string XmlChoice(const std::string& text, bool right) {
    return "    <answer fraction=\"" + std::string(right ? "100" : "0") + "\" format=\"html\">" +
           Text(XmlEscaped(text)) + "<feedback format=\"html\">" + Text("") + "</feedback></answer>\n";
}

std::string VariantName(const linalg::Variant& variant) { return "Варіант " + std::to_string(variant.number); }

}  // namespace

// Divides all twos and fives out of the denominator; if anything but 1 is left, no finite decimal
// exists. This relies on the value being in lowest terms with a positive denominator: an unreduced
// 3/6 would keep its 3 and count as having no decimal.
std::string DecimalText(const linalg::Rational& value) {
    mpz_class denominator = value.get_den();
    int twos = 0, fives = 0;
    while (denominator % 2 == 0) denominator /= 2, ++twos;
    while (denominator % 5 == 0) denominator /= 5, ++fives;
    if (denominator != 1) return {};
    // The larger count is the least number of places that makes the division below exact. For
    // −3/40 the denominator is 2·2·2·5, so there are 3 places, and 3 · (1000 / 40) = 75.
    const int places = std::max(twos, fives);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    const mpz_class scaled = abs(value.get_num()) * (scale / value.get_den());
    std::string digits = scaled.get_str();
    if (places > 0) {
        // Pads with zeros so that at least one digit stands before the point: with 3 places "75"
        // becomes "0075" and then "0.075". An integer has 0 places and gets no point.
        if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return (sgn(value) < 0 ? "-" : "") + digits;
}

std::string SystemMathMl(const linalg::LinearSystem& system) {
    const int unknowns = system.Unknowns();
    // For 3 unknowns this gives 7 columns: right, center right, center right, center left. The
    // rows below must produce the same number of cells.
    std::string align;  // term, then sign and term for each further unknown, then "=" and b
    for (int j = 0; j < unknowns; ++j) align += j == 0 ? "right" : " center right";
    align += " center left";
    std::string rows;
    for (int i = 0; i < system.Order(); ++i) {
        std::string cells;
        // True until the row's first term that is not zero has been written. That term carries its
        // minus itself and gets no plus, while later ones put their sign in the column before
        // them.
        bool leading = true;
        for (int j = 0; j < unknowns; ++j) {
            const linalg::Rational& c = system.A()(i, j);
            std::string sign, term;
            // A zero coefficient still produces its cells, left empty, so the later unknowns stay
            // in their columns. With 0, −1, 2 the row reads: empty, empty, −y, +, 2z.
            if (sgn(c) != 0) {
                const std::string minus = Element("mo", "−");
                if (!leading) sign = Element("mo", sgn(c) < 0 ? "−" : "+");
                // A coefficient of 1 or −1 is not written out, only its sign and the unknown.
                term = (leading && sgn(c) < 0 ? minus : "") + (abs(c) == 1 ? "" : Magnitude(c)) + UnknownMathMl(j, unknowns);
                leading = false;
            }
            if (j > 0) cells += Element("mtd", sign);
            cells += Element("mtd", term);
        }
        const linalg::Rational& b = system.B()[i];
        cells += Element("mtd", Element("mo", "=")) +
                 Element("mtd", (sgn(b) < 0 ? Element("mo", "−") : "") + Magnitude(b));
        rows += Element("mtr", cells);
    }
    return Element("math",
                   Element("mrow", Element("mo", "{", " stretchy=\"true\"") +
                                       Element("mtable", rows, " columnalign=\"" + align + "\" columnspacing=\"0.25em\"")),
                   " xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"");
}

// Meant for a whole piece of text, HTML included: the "=" of every attribute and the brace of
// SystemMathMl would otherwise be read as GIFT's own syntax. The marks that build a question are
// added outside this call and stay bare.
std::string GiftEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            escaped += ' ';
            continue;
        }
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string MoodleXml(const std::vector<linalg::Variant>& variants, const std::string& category) {
    // The category entry comes first because Moodle files the questions after it under that
    // category.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n  <question type=\"category\">\n    " +
                      Element("category", Text(XmlEscaped("$course$/top/" + category))) + "\n  </question>\n";
    for (const linalg::Variant& variant : variants) {
        const linalg::Solution& solution = variant.solution;
        if (solution.kind == linalg::Solution::Kind::Unique) {
            std::string fields;
            for (size_t j = 0; j < solution.unknowns.size(); ++j)
                fields += "<p>" + UnknownHtml(static_cast<int>(j), variant.system.Unknowns()) + " = " + ClozeField(solution.unknowns[j].constant) +
                          "</p>";
            xml += XmlQuestionStart("cloze", VariantName(variant), Prompt(variant) + kHowToType + fields,
                                    "<p>" + AnswerHtml(solution) + "</p>") +
                   "  </question>\n";
        } else {
            // Any kind that is neither unique nor none is treated as infinitely many.
            const bool none = solution.kind == linalg::Solution::Kind::None;
            xml += XmlQuestionStart("multichoice", VariantName(variant), Prompt(variant) + "<p>Скільки розв'язків має система?</p>",
                                    std::string("<p>") + (none ? kNoSolutions : kInfinitelyMany) + ".</p>") +
                   "    <single>true</single>\n    <shuffleanswers>0</shuffleanswers>\n"
                   "    <answernumbering>abc</answernumbering>\n" +
                   XmlChoice(kNoSolutions, none) + XmlChoice(kInfinitelyMany, !none) + XmlChoice(kOneSolution, false) +
                   "  </question>\n";
        }
    }
    return xml + "</quiz>\n";
}

std::string Gift(const std::vector<linalg::Variant>& variants, const std::string& category) {
    std::string gift = "$CATEGORY: $course$/top/" + category + "\n\n";
    for (const linalg::Variant& variant : variants) {
        const linalg::Solution& solution = variant.solution;
        const std::string prompt = Prompt(variant);
        if (solution.kind == linalg::Solution::Kind::Unique) {
            // Each unknown becomes a full question with the same system, so a variant with 3
            // unknowns gives 3 questions, told apart by the unknown in the name and in the last
            // sentence.
            for (size_t j = 0; j < solution.unknowns.size(); ++j) {
                const linalg::Rational& value = solution.unknowns[j].constant;
                // With a decimal the answer is numerical, "#2.5:0"; without one it is a short
                // answer compared as text, "=1/3".
                const std::string decimal = DecimalText(value);
                // The tolerance's colon is GIFT's own; a value's characters are escaped.
                const std::string answer =
                    decimal.empty() ? "=" + GiftEscaped((sgn(value) < 0 ? "-" : "") + linalg::FractionText(abs(value)))
                                    : "#" + GiftEscaped(decimal) + ":0";
                gift += "::" + GiftEscaped(VariantName(variant) + ", " + UnknownPlain(static_cast<int>(j), variant.system.Unknowns())) + "::[html]" +
                        GiftEscaped(prompt + kHowToType + "<p>Запишіть " + UnknownHtml(static_cast<int>(j), variant.system.Unknowns()) + ".</p>") +
                        "{" + answer + "}\n\n";
            }
        } else {
            const bool none = solution.kind == linalg::Solution::Kind::None;
            // In GIFT "=" opens the right choice and "~" a wrong one, so the first two choices
            // swap marks with the kind of solution and the third is wrong in both cases.
            gift += "::" + GiftEscaped(VariantName(variant)) + "::[html]" +
                    GiftEscaped(prompt + "<p>Скільки розв'язків має система?</p>") + "{\n" + (none ? "=" : "~") +
                    GiftEscaped(kNoSolutions) + "\n" + (none ? "~" : "=") + GiftEscaped(kInfinitelyMany) + "\n~" +
                    GiftEscaped(kOneSolution) + "\n}\n\n";
        }
    }
    return gift;
}

}  // namespace markup
