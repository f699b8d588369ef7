// What the line editor takes of typed and pasted Unicode texts: every row of
// the contract in components/LineEditorIntake.h, and the texts the desktop
// hands over. Whatever the intake makes of a text, both programs' readers
// either read the number the user meant or refuse the text with their usual
// message quoting it; none reads another number.

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <string>

#include "companion/linalg/ExactNumber.h"
#include "components/LineEditorIntake.h"
#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

struct IntakeCase {
    const char* what;
    const char16_t* given;
    const char* typed;   // UTF-8 of what a key or an input method's commit leaves
    const char* pasted;  // UTF-8 of what a paste leaves
    const char* meant;   // the number the user meant, as the readers take it; nullptr: none
};

const IntakeCase kCases[] = {
    {"digits", u"12,5", "12,5", "12,5", "12,5"},
    {"minus sign", u"\u22125", "-5", "-5", "-5"},
    {"en dash", u"\u20135", "-5", "-5", "-5"},
    {"hyphen and non-breaking hyphen", u"\u20101E\u20112", "-1E-2", "-1E-2", "-1E-2"},
    {"em dash and figure dash", u"\u2014\u20125", "--5", "--5", nullptr},
    {"full-width minus and digits", u"\uFF0D\uFF11\uFF12", "-12", "-12", "-12"},
    {"full-width comma, exponent and plus", u"\uFF11\uFF0C\uFF15\uFF25\uFF0B\uFF13", "1,5E+3", "1,5E+3", "1,5E3"},
    {"small full stop and small hyphen-minus", u"\uFE63\uFE525", "-.5", "-.5", "-.5"},
    {"full-width letter", u"\uFF41", "?", "?", nullptr},
    {"tab", u"\t12", " 12", " 12", "12"},
    {"narrow no-break space groups digits", u"1\u202F000", "1000", "1000", "1000"},
    {"thin, figure and no-break spaces group digits", u"-12\u2009345\u2007678\u00A0901,5", "-12345678901,5",
     "-12345678901,5", "-12345678901,5"},
    {"no-break space after a number", u"5\u00A0", "5 ", "5 ", "5"},
    {"no-break space before a sign", u"\u00A0-5", " -5", " -5", "-5"},
    {"em space between digits groups nothing", u"1\u20032", "1 2", "1 2", nullptr},
    {"two grouping spaces in a row", u"1\u202F\u202F000", "1  000", "1  000", nullptr},
    {"zero-width space", u"5\u200B0", "50", "50", "50"},
    {"byte order mark and direction marks", u"\uFEFF\u200E-1\u200F", "-1", "-1", "-1"},
    {"variation selector", u"5\uFE0F", "5", "5", "5"},
    {"soft hyphen", u"1\u00AD2", "1\u00AD2", "12", "12"},
    {"combining breve composes", u"\u0438\u0306", "й", "й", nullptr},
    {"stress mark on a Cyrillic letter", u"\u0437\u0430\u0301\u043C", "з?м", "з?м", nullptr},
    {"acute on a Latin letter", u"a\u0301", "?", "?", nullptr},
    {"precomposed letter the code page lacks", u"\u00E1", "?", "?", nullptr},
    {"sharp s", u"Stra\u00DFe", "Stra?e", "Stra?e", nullptr},
    {"Cyrillic the code page has", u"\u0407\u0491", "Їґ", "Їґ", nullptr},
    {"lone combining mark", u"\u0301", "?", "?", nullptr},
    // Characters that would have made another number had they been dropped or mapped.
    {"superscript minus", u"\u207B5", "?5", "?5", nullptr},
    {"fraction slash", u"1\u20443", "1?3", "1?3", nullptr},
    {"vulgar fraction", u"2\u00BD", "2?", "2?", nullptr},
    {"times ten to a power", u"1,5\u00D710\u207B\u00B3", "1,5?10??", "1,5?10??", nullptr},
    {"not equal", u"\u2260", "?", "?", nullptr},
    {"not equal from its parts", u"=\u0338", "?", "?", nullptr},
    {"digit struck through", u"5\u0338", "?", "?", nullptr},
    {"keycap digit", u"5\uFE0F\u20E3", "?", "?", nullptr},
    {"emoji", u"x\U0001F600", "x?", "x?", nullptr},
    {"emoji with a skin tone", u"1\U0001F44D\U0001F3FD", "1?", "1?", nullptr},
    {"bell", u"5\u0007", "5?", "5?", nullptr},
    {"invisible times", u"2\u20623", "2?3", "2?3", nullptr},
    {"right-to-left override", u"\u202E51", "?51", "?51", nullptr},
    {"Arabic-Indic digits", u"\u0661\u0662", "??", "??", nullptr},
    {"mathematical bold digit", u"\U0001D7CF", "?", "?", nullptr},
};

// What a reader makes of a Windows-1251 text: the value, or the message it refuses it with.
struct Reading {
    std::optional<long double> value;
    std::string message;
};

Reading MainWindowReads(const std::string& text, char separator) {
    try {
        return {core::TextToFloat(text, separator), ""};
    } catch (const EConvertError& error) {
        return {std::nullopt, error.Message()};
    }
}

struct ExactReading {
    std::optional<linalg::Rational> value;
    std::string message;
};

ExactReading CompanionReads(const std::string& text, char separator) {
    try {
        return {linalg::ExactFromText(text, separator), ""};
    } catch (const linalg::EntryError& error) {
        return {std::nullopt, error.Message()};
    }
}

// The text read by both programs under the separator: the number meant, or
// a refusal that quotes the text as it is held.
void ExpectReadAsMeant(const std::string& held, const char* meant, char separator, const std::string& trace) {
    SCOPED_TRACE(trace + " \"" + rtl::Utf8FromWin1251(held) + "\" with '" + separator + "'");
    const Reading main = MainWindowReads(held, separator);
    if (main.value) {
        ASSERT_NE(meant, nullptr) << "the main window reads a number nobody meant";
        const Reading expected = MainWindowReads(meant, separator);
        ASSERT_TRUE(expected.value.has_value());
        EXPECT_EQ(*main.value, *expected.value);
    } else {
        EXPECT_EQ(main.message, core::NotAFloatMessage(held));
    }
    const ExactReading companion = CompanionReads(held, separator);
    if (companion.value) {
        ASSERT_NE(meant, nullptr) << "the companion reads a number nobody meant";
        EXPECT_EQ(*companion.value, *CompanionReads(meant, separator).value);
    } else {
        EXPECT_NE(companion.message.find(linalg::QuotedEntry(held)), std::string::npos) << companion.message;
    }
}

TEST(LineEditorIntake, TypedAndPastedTexts) {
    for (const IntakeCase& c : kCases) {
        const QString given = QString::fromUtf16(c.given);
        EXPECT_EQ(rtl::Utf8FromWin1251(ui::TypedText(given)), c.typed) << c.what << " typed";
        EXPECT_EQ(rtl::Utf8FromWin1251(ui::PastedText(given)), c.pasted) << c.what << " pasted";
        EXPECT_EQ(ui::EntryText(given), ui::PastedText(given)) << c.what << " as an entry of a block";
    }
}

TEST(LineEditorIntake, EveryTextReadsAsTheNumberMeantOrIsRefused) {
    for (const IntakeCase& c : kCases) {
        const QString given = QString::fromUtf16(c.given);
        for (const char separator : {',', '.'}) {
            ExpectReadAsMeant(ui::TypedText(given), c.meant, separator, std::string(c.what) + " typed");
            ExpectReadAsMeant(ui::PastedText(given), c.meant, separator, std::string(c.what) + " pasted");
        }
    }
}

TEST(LineEditorIntake, APasteEndsAtItsFirstLineBreak) {
    const struct {
        const char16_t* given;
        const char* pasted;
    } kBreaks[] = {
        {u"12\n34", "12"}, {u"12\r\n", "12"}, {u"\n12", ""}, {u"12\u2028" u"34", "12"}, {u"\u2029", ""},
    };
    for (const auto& row : kBreaks)
        EXPECT_EQ(ui::PastedText(QString::fromUtf16(row.given)), row.pasted) << QString::fromUtf16(row.given).toStdString();
}

}  // namespace
