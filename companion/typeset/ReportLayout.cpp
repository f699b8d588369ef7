#include "companion/typeset/ReportLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "companion/linalg/Notation.h"
#include "companion/typeset/MathBoxes.h"

namespace typeset {
namespace {

using linalg::Piece;
using linalg::ReportLine;

// Where a row may end before an atom: at a space between words, or (better,
// in a display) before an operator.
enum class BreakBefore { Never, AtSpace, AtOperator, Always };

struct Atom {
    Box box;
    BreakBefore breakBefore = BreakBefore::Never;
    bool space = false;  // dropped where a row begins
};

bool IsCaption(const ReportLine& line) {
    return line.kind == ReportLine::Kind::Caption || line.kind == ReportLine::Kind::Verdict;
}

class LineSetter {
public:
    LineSetter(const linalg::NumberStyle& style, const QFont& font, qreal width)
        : style_(style), font_(font), width_(width), em_(QFontMetricsF(font).height() / 1.17),
          space_(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))) {}

    // A display carried on to the next row is indented; a sentence is not.
    qreal Indent(const std::vector<Atom>& atoms) const {
        const bool math = std::any_of(atoms.begin(), atoms.end(),
                                      [](const Atom& atom) { return atom.breakBefore == BreakBefore::AtOperator ||
                                                                    atom.breakBefore == BreakBefore::Always; });
        return math ? em_ * 2 : 0;
    }

    std::vector<Atom> Atoms(const ReportLine& line) const {
        const bool math = std::any_of(line.pieces.begin(), line.pieces.end(),
                                      [](const Piece& piece) { return piece.kind != Piece::Kind::Text; });
        std::vector<Atom> atoms;
        const auto& pieces = line.pieces;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const Piece& piece = pieces[k];
            if (piece.kind == Piece::Kind::Text) {
                AddText(atoms, piece.text, math);
            } else if (piece.kind == Piece::Kind::Matrix) {
                AddMatrix(atoms, *piece.matrix);
            } else if (linalg::IsFractionAt(pieces, k)) {
                // One number over another: a fraction of fractions, its main bar the longer.
                const Piece& under = pieces[k + 2];
                const bool compound = piece.number.get_den() != 1 || under.number.get_den() != 1;
                atoms.push_back({FractionBox(NumberBox(piece.number, style_, font_, Room()),
                                             NumberBox(under.number, style_, font_, Room()), font_, compound)});
                k += 2;
            } else {
                AddNumber(atoms, piece);
            }
        }
        return atoms;
    }

    // The atoms in rows no wider than the width: each row the index of its first atom.
    std::vector<size_t> RowStarts(const std::vector<Atom>& atoms) const {
        std::vector<size_t> starts;
        size_t start = 0;
        while (start < atoms.size()) {
            while (start < atoms.size() && atoms[start].space) ++start;
            if (start == atoms.size()) break;
            starts.push_back(start);
            const qreal room = width_ - (starts.size() > 1 ? Indent(atoms) : 0);
            qreal x = 0;
            size_t atOperator = 0, atSpace = 0, end = start;
            for (; end < atoms.size(); ++end) {
                const Atom& atom = atoms[end];
                if (end > start) {
                    if (atom.breakBefore == BreakBefore::Always) break;
                    if (atom.breakBefore == BreakBefore::AtOperator) atOperator = end;
                    if (atom.breakBefore == BreakBefore::AtSpace) atSpace = end;
                }
                if (end > start && !atom.space && x + atom.box.width > room) {
                    end = atOperator > start ? atOperator : atSpace > start ? atSpace : end;
                    break;
                }
                x += atom.box.width;
            }
            start = end;
        }
        return starts;
    }

private:
    // The width an atom may take: a row's, less a carried-on row's indent.
    qreal Room() const { return width_ - em_ * 2; }

    void AddText(std::vector<Atom>& atoms, const std::string& text, bool math) const {
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == ' ') {
                atoms.push_back({Space(space_), BreakBefore::AtSpace, true});
                ++at;
                continue;
            }
            const size_t end = std::min(text.find(' ', at), text.size());
            const std::string word = text.substr(at, end - at);
            const BreakBefore breakBefore = math && linalg::IsTermOperator(word) ? BreakBefore::AtOperator : BreakBefore::Never;
            AddWord(atoms, word, breakBefore);
            at = end;
        }
    }

    // A word wider than a row (a long fraction written into a sentence)
    // goes on in parts, each as long as fits: one pass over its characters,
    // each measured once, so a word of n digits costs n measures, not n².
    void AddWord(std::vector<Atom>& atoms, const std::string& word, BreakBefore breakBefore) const {
        Box whole = WordBox(word, font_);
        if (whole.width <= Room()) {
            atoms.push_back({std::move(whole), breakBefore});
            return;
        }
        const QString text = QString::fromStdString(word);
        const QFontMetricsF metrics(font_);
        const auto addPart = [&](qsizetype first, qsizetype end) {
            atoms.push_back({TextBox(text.mid(first, end - first), font_), first > 0 ? BreakBefore::Always : breakBefore});
        };
        qsizetype first = 0;
        qreal width = 0;
        for (qsizetype at = 0; at < text.size();) {
            const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const qreal advance = metrics.horizontalAdvance(text.mid(at, length));
            if (at > first && width + advance > Room()) {
                addPart(first, at);
                first = at;
                width = 0;
            }
            width += advance;
            at += length;
        }
        addPart(first, text.size());
    }

    void AddNumber(std::vector<Atom>& atoms, const Piece& piece) const {
        Box number = NumberBox(piece.number, style_, font_, Room());
        if (piece.bracketNegative && sgn(piece.number) < 0) number = Parenthesized(number, font_);
        atoms.push_back({std::move(number)});
        if (!piece.withDecimal) return;
        const std::string decimal = linalg::DecimalText(piece.number, style_.decimalSeparator);
        if (decimal == linalg::FractionText(piece.number, style_)) return;
        std::string shown = "(";
        for (char c : decimal) shown += c == '-' ? std::string("−") : std::string(1, c);
        AddText(atoms, " " + shown + ")", true);
    }

    // The matrix whole if it fits; else smaller; else in parts of as many
    // columns as fit, each part on a row of its own.
    void AddMatrix(std::vector<Atom>& atoms, const linalg::MatrixBlock& block) const {
        const int columns = block.values.Columns();
        // Room for the matrix on a carried-on row, after an operator.
        const qreal room = Room() - em_ * 2;
        qreal natural = 0;
        for (const qreal factor : {1.0, 0.85, 0.7}) {
            // A width nearly in proportion to the face: a size that cannot fit is not tried.
            if (factor < 1 && natural * factor > room * 1.05) continue;
            Box whole = MatrixBox(block, style_, Scaled(font_, factor), {0, columns});
            if (factor == 1) natural = whole.width;
            if (whole.width <= room) {
                atoms.push_back({std::move(whole)});
                return;
            }
        }
        const QFont font = Scaled(font_, 0.85);
        for (int first = 0; first < columns;) {
            int last = first + 1;
            while (last < columns && MatrixBox(block, style_, font, {first, last + 1}).width <= room) ++last;
            atoms.push_back({MatrixBox(block, style_, font, {first, last}, room - em_ * 2),
                             first > 0 ? BreakBefore::Always : BreakBefore::Never});
            first = last;
        }
    }

    const linalg::NumberStyle& style_;
    QFont font_;
    qreal width_;
    qreal em_;
    qreal space_;
};

}  // namespace

Faces ReportFaces(int pixelSize) {
    QFont regular(QStringLiteral("DejaVu Serif"));
    regular.setStyleHint(QFont::Serif);
    // The family's condensed faces carry its name too: ask for the normal
    // width, or measuring and painting may each find another face.
    regular.setStretch(QFont::Unstretched);
    regular.setPixelSize(pixelSize);
    QFont bold = regular;
    bold.setBold(true);
    return {regular, bold};
}

ReportLayout::ReportLayout(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style,
                           const Faces& faces, qreal width) {
    const QFontMetricsF metrics(faces.regular);
    const qreal lineHeight = metrics.height(), leading = metrics.leading() + lineHeight * 0.25;
    qreal y = 0;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        const ReportLine& line = lines[index];
        const bool caption = IsCaption(line);
        const LineSetter setter(style, caption ? faces.bold : faces.regular, width);
        const std::vector<Atom> atoms = setter.Atoms(line);
        if (caption && index > 0) y += lineHeight * 0.4;
        const std::vector<size_t> starts = setter.RowStarts(atoms);
        if (starts.empty()) {
            // An empty line keeps its height.
            Row blank;
            blank.line = index;
            blank.box.ascent = metrics.ascent();
            blank.box.descent = metrics.descent();
            blank.top = y;
            blank.keepWithNext = line.keepWithNext;
            blank.pageBreakBefore = line.pageBreakBefore;
            y = blank.Bottom() + leading;
            rows_.push_back(std::move(blank));
            continue;
        }
        for (size_t r = 0; r < starts.size(); ++r) {
            const size_t end = r + 1 < starts.size() ? starts[r + 1] : atoms.size();
            Row row;
            row.left = r > 0 ? setter.Indent(atoms) : 0;
            row.line = index;
            row.keepWithNext = caption || line.keepWithNext;
            row.pageBreakBefore = r == 0 && line.pageBreakBefore;
            for (size_t k = starts[r]; k < end; ++k) row.box.Append(atoms[k].box);
            row.box.ascent = std::max(row.box.ascent, metrics.ascent());
            row.box.descent = std::max(row.box.descent, metrics.descent());
            // A row taller than text stands apart from its neighbours.
            const bool tall = row.box.Height() > lineHeight * 1.5;
            if (tall) y += lineHeight * 0.3;
            row.top = y;
            y = row.Bottom() + leading + (tall ? lineHeight * 0.3 : 0);
            rows_.push_back(std::move(row));
        }
    }
}

qreal ReportLayout::Width() const {
    qreal widest = 0;
    for (const Row& row : rows_) widest = std::max(widest, row.left + row.box.width);
    return widest;
}

void ReportLayout::Paint(QPainter& painter, QPointF origin, const QRectF& visible) const {
    for (const Row& row : rows_) {
        if (row.Bottom() < visible.top() || row.top > visible.bottom()) continue;
        row.box.Paint(painter, origin + QPointF(row.left, row.top + row.box.ascent));
    }
}

int ReportLayout::RowsOnPage(int first, qreal height) const {
    const int count = static_cast<int>(rows_.size());
    const qreal top = rows_[first].top;
    int end = first + 1;
    while (end < count && !rows_[end].pageBreakBefore && rows_[end].Bottom() - top <= height) ++end;
    // A caption stays with what it introduces, a kept run with its end.
    int kept = end;
    while (kept < count && kept - 1 > first && rows_[kept - 1].keepWithNext) --kept;
    // A run taller than the page cannot stay whole: it fills the page.
    if (kept == first + 1 && rows_[first].keepWithNext && end > kept) kept = end;
    return kept - first;
}

int ReportLayout::RowAt(qreal y) const {
    if (rows_.empty()) return -1;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (y < rows_[i].Bottom()) return i;
    return static_cast<int>(rows_.size()) - 1;
}

}  // namespace typeset
