#include "components/LineEditorIntake.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <string_view>

#include "rtl/Win1251.h"

namespace ui {
namespace {

constexpr char kUnreadable = '?';
constexpr char32_t kSoftHyphen = 0x00AD;

enum class Source { Typed, Pasted };

// The minus sign and the dashes that stand for it: the hyphen, the
// non-breaking and figure dashes, the en and em dashes and the horizontal bar,
// the small and full-width hyphen-minus. Other dashes (the wave dash, the
// two-em dash) are no minus in any text.
bool IsMinus(char32_t c) {
    return c == 0x2212 || (c >= 0x2010 && c <= 0x2015) || c == 0xFE58 || c == 0xFE63 || c == 0xFF0D;
}

// The spaces that group the digits of a number in a document: no-break,
// figure, thin and narrow no-break.
bool GroupsDigits(char32_t c) { return c == 0x00A0 || c == 0x2007 || c == 0x2009 || c == 0x202F; }

// Marks with no glyph that only steer line breaking, joining or direction,
// never the order of what is shown: the zero-width space, the joiners, the
// word joiner, the byte order mark, the left-to-right, right-to-left and
// Arabic letter marks, the variation selectors. (Overrides, embeddings and
// isolates reorder what is shown, so "51" could show as "15": they are not here.)
bool OnlySteersLayout(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || c == 0x061C || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) || c == 0x180F;
}

// A full-width or small form of a character numbers are written with.
std::optional<char> NarrowForm(char32_t c) {
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    if (tag != QChar::Wide && tag != QChar::Narrow && tag != QChar::Small) return std::nullopt;
    const QList<uint> parts = QChar::decomposition(c).toUcs4();
    constexpr std::string_view kNumberCharacters = "0123456789+-.,/Ee";
    if (parts.size() != 1 || parts[0] > 0x7F || kNumberCharacters.find(char(parts[0])) == std::string_view::npos)
        return std::nullopt;
    return char(parts[0]);
}

// What one character becomes: a byte, nothing, a space that may group
// digits, or a character no reader takes.
struct Taken {
    enum Kind { Byte, Nothing, GroupSpace, Unreadable } kind;
    char byte = 0;
};

Taken Take(char32_t c, Source source) {
    if (IsMinus(c)) return {Taken::Byte, '-'};
    if (QChar::category(c) == QChar::Separator_Space) return GroupsDigits(c) ? Taken{Taken::GroupSpace} : Taken{Taken::Byte, ' '};
    if (c == '\t') return {Taken::Byte, ' '};
    if (OnlySteersLayout(c)) return {Taken::Nothing};
    if (c == kSoftHyphen) return source == Source::Typed ? Taken{Taken::Byte, '\xAD'} : Taken{Taken::Nothing};
    if (QChar::category(c) == QChar::Other_Control) return {Taken::Unreadable};
    if (const std::optional<char> byte = rtl::Win1251Byte(c)) return {Taken::Byte, *byte};
    if (const std::optional<char> narrow = NarrowForm(c)) return {Taken::Byte, *narrow};
    return {Taken::Unreadable};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsPlainAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// The text one character seen (a grapheme) at a time: a character with its
// combining marks, an emoji with its modifiers and joiners, is one mark when
// any part of it is unreadable. A space that may group digits is decided
// once the next character that shows is known.
std::string Intake(const QString& text, Source source) {
    if (IsPlainAscii(text)) return text.toStdString();
    const QString composed = text.normalized(QString::NormalizationForm_C);
    std::string out;
    out.reserve(static_cast<size_t>(composed.size()));
    std::string piece;
    bool spacePending = false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, composed);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > start; start = end, end = graphemes.toNextBoundary()) {
        piece.clear();
        bool unreadable = false;
        bool groupSpace = false;
        for (qsizetype i = start; i < end; ++i) {
            char32_t c = composed[i].unicode();
            if (composed[i].isHighSurrogate() && i + 1 < end && composed[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(composed[i], composed[i + 1]), ++i;
            const Taken taken = Take(c, source);
            if (taken.kind == Taken::Byte) piece += taken.byte;
            else if (taken.kind == Taken::Unreadable) unreadable = true;
            else if (taken.kind == Taken::GroupSpace) groupSpace = true, piece += ' ';
        }
        if (unreadable) piece.assign(1, kUnreadable);
        if (piece.empty()) continue;
        if (spacePending) {
            const bool groups = !out.empty() && IsDigit(out.back()) && IsDigit(piece.front());
            if (!groups) out += ' ';
            spacePending = false;
        }
        if (groupSpace && piece == " ") spacePending = true;
        else out += piece;
    }
    if (spacePending) out += ' ';
    return out;
}

}  // namespace

std::string TypedText(const QString& typed) { return Intake(typed, Source::Typed); }

std::string PastedText(const QString& pasted) {
    static const QRegularExpression kLineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    const qsizetype lineBreak = pasted.indexOf(kLineBreak);
    return Intake(lineBreak < 0 ? pasted : pasted.left(lineBreak), Source::Pasted);
}

std::string EntryText(const QString& entry) { return Intake(entry, Source::Pasted); }

}  // namespace ui
