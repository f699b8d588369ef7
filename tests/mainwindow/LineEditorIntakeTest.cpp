// What the line editor takes of typed and pasted Unicode texts: every row of
// the contract in components/LineEditorIntake.h, and the texts the desktop
// hands over that would otherwise arrive invisible or as "?".

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "components/LineEditorIntake.h"
#include "rtl/Win1251.h"

namespace {

struct IntakeCase {
    const char* what;
    const char16_t* given;
    const char* typed;   // UTF-8 of what a key or an input method's commit leaves
    const char* pasted;  // UTF-8 of what a paste leaves
};

const IntakeCase kCases[] = {
    {"digits", u"12.5", "12.5", "12.5"},
    {"minus sign", u"\u22125", "-5", "-5"},
    {"en dash", u"\u20135", "-5", "-5"},
    {"em dash and figure dash", u"\u2014\u20125", "--5", "--5"},
    {"full-width minus and digits", u"\uFF0D\uFF11\uFF12", "-12", "-12"},
    {"tab", u"\t12", " 12", " 12"},
    {"narrow no-break space", u"1\u202F000", "1 000", "1 000"},
    {"no-break space, which the code page has", u"1\u00A0000", "1\u00A0000", "1\u00A0000"},
    {"zero-width space", u"5\u200B0", "50", "50"},
    {"byte order mark and direction marks", u"\uFEFF\u200E-1\u200F", "-1", "-1"},
    {"soft hyphen", u"1\u00AD2", "1\u00AD2", "12"},
    {"combining breve composes", u"\u0438\u0306", "й", "й"},
    {"stress mark on a Cyrillic letter", u"\u0437\u0430\u0301\u043C\u043E\u043A", "замок", "замок"},
    {"acute on a Latin letter", u"a\u0301", "a", "a"},
    {"precomposed letter the code page lacks", u"\u00E1", "a", "a"},
    {"sharp s", u"Stra\u00DFe", "Strae", "Strae"},
    {"emoji", u"x\U0001F600", "x", "x"},
    {"lone combining mark", u"\u0301", "", ""},
    {"Cyrillic the code page has", u"\u0407\u0491", "Їґ", "Їґ"},
};

TEST(LineEditorIntake, TypedAndPastedTexts) {
    for (const IntakeCase& c : kCases) {
        const QString given = QString::fromUtf16(c.given);
        EXPECT_EQ(rtl::Utf8FromWin1251(ui::TypedText(given)), c.typed) << c.what << " typed";
        EXPECT_EQ(rtl::Utf8FromWin1251(ui::PastedText(given)), c.pasted) << c.what << " pasted";
        EXPECT_EQ(ui::PastedText(given).find('?'), std::string::npos) << c.what;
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
