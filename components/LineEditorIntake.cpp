#include "components/LineEditorIntake.h"

#include <QRegularExpression>

#include "rtl/Win1251.h"

namespace ui {
namespace {

constexpr char32_t kSoftHyphen = 0x00AD;
constexpr char32_t kMinusSign = 0x2212;

enum class Source { Typed, Pasted };

void Append(char32_t character, Source source, std::string& out);

// A character the code page lacks, by its decomposition: a letter with an
// accent as the bare letter, a full-width digit as the digit.
void AppendDecomposed(char32_t character, Source source, std::string& out) {
    const QChar::Decomposition tag = QChar::decompositionTag(character);
    if (tag != QChar::Canonical && tag != QChar::Wide && tag != QChar::Narrow) return;
    for (char32_t part : QChar::decomposition(character).toUcs4()) Append(part, source, out);
}

void Append(char32_t character, Source source, std::string& out) {
    switch (QChar::category(character)) {
        case QChar::Punctuation_Dash:
            out += '-';
            return;
        case QChar::Separator_Space:
            out += rtl::Win1251Byte(character).value_or(' ');
            return;
        case QChar::Other_Control:
            if (character == '\t') out += ' ';
            return;
        case QChar::Other_Format:
            if (character == kSoftHyphen && source == Source::Typed) out += '\xAD';
            return;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return;  // left over where composing found no letter of the code page
        default:
            break;
    }
    if (character == kMinusSign) out += '-';
    else if (const std::optional<char> byte = rtl::Win1251Byte(character)) out += *byte;
    else AppendDecomposed(character, source, out);
}

std::string Intake(const QString& text, Source source) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size(); ++i) {
        char32_t character = composed[i].unicode();
        if (composed[i].isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(composed[i], composed[i + 1]), ++i;
        Append(character, source, out);
    }
    return out;
}

}  // namespace

std::string TypedText(const QString& typed) { return Intake(typed, Source::Typed); }

std::string PastedText(const QString& pasted) {
    const qsizetype lineBreak = pasted.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")));
    return Intake(lineBreak < 0 ? pasted : pasted.left(lineBreak), Source::Pasted);
}

}  // namespace ui
