#include "companion/linalg/Render.h"

#include <algorithm>

namespace linalg {

namespace {

constexpr const char* kMinus = "−";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The width of a UTF-8 text in a fixed-pitch face: its code points.
size_t DisplayWidth(const std::string& utf8) {
    size_t width = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++width;
    return width;
}

// Rewrites each "_digits" of a text with the given spelling of the digits.
template <typename Spell>
std::string WithSubscripts(const std::string& text, Spell spell) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 1 < text.size() && IsDigit(text[i + 1])) {
            size_t end = i + 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            out += spell(text.substr(i + 1, end - i - 1));
            i = end - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A fraction with the typographic minus: "−3/4".
std::string SignedFraction(const Rational& value, const NumberStyle& style) {
    const std::string text = FractionText(value, style);
    return sgn(value) < 0 ? kMinus + text.substr(1) : text;
}

std::string NumberPieceText(const Piece& piece, const NumberStyle& style, bool ascii) {
    std::string text = piece.withDecimal ? NumberText(piece.number, style) : FractionText(piece.number, style);
    if (!ascii) text = ReplacedAll(text, "-", kMinus);
    if (piece.bracketNegative && sgn(piece.number) < 0) text = "(" + text + ")";
    return text;
}

std::string PlainSubscripts(const std::string& text, bool ascii) {
    if (ascii) return ReplacedAll(WithSubscripts(text, [](const std::string& digits) { return digits; }), kMinus, "-");
    return WithSubscripts(text, [](const std::string& digits) {
        static const char* const kSubscriptDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
        std::string out;
        for (char d : digits) out += kSubscriptDigits[d - '0'];
        return out;
    });
}

// A piece laid out over lines, its text line numbered by baseline.
struct Box {
    std::vector<std::string> rows;
    size_t baseline = 0;
    size_t width = 0;
};

Box MatrixBox(const MatrixBlock& block, const NumberStyle& style) {
    const Matrix& m = block.values;
    std::vector<std::vector<std::string>> cells(m.Rows());
    std::vector<size_t> widths(m.Columns(), 0);
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j) {
            std::string cell = SignedFraction(m(i, j), style);
            if (std::find(block.marked.begin(), block.marked.end(), std::pair{i, j}) != block.marked.end())
                cell = "[" + cell + "]";
            widths[j] = std::max(widths[j], DisplayWidth(cell));
            cells[i].push_back(std::move(cell));
        }
    const int height = m.Rows();
    const bool bars = block.frame == MatrixBlock::Frame::Bars;
    std::vector<std::string> rows;
    for (int i = 0; i < height; ++i) {
        std::string row;
        for (int j = 0; j < m.Columns(); ++j) {
            if (j > 0) row += j == block.barBeforeColumn ? "  |  " : "  ";
            row.append(widths[j] - DisplayWidth(cells[i][j]), ' ');
            row += cells[i][j];
        }
        rows.push_back(std::move(row));
    }
    const size_t total = rows.size();
    for (size_t i = 0; i < total; ++i) {
        std::string left, right;
        if (bars) {
            left = right = "│";
        } else if (total == 1) {
            left = "(", right = ")";
        } else if (i == 0) {
            left = "⎛", right = "⎞";
        } else if (i + 1 == total) {
            left = "⎝", right = "⎠";
        } else {
            left = "⎜", right = "⎟";
        }
        rows[i] = left + rows[i] + right;
    }
    Box box{std::move(rows), total / 2, 0};
    box.width = box.rows.empty() ? 0 : DisplayWidth(box.rows[0]);
    return box;
}

std::string PlainLine(const ReportLine& line, const NumberStyle& style) {
    const bool ascii = line.kind == ReportLine::Kind::Answer || line.kind == ReportLine::Kind::Verdict;
    std::vector<Box> boxes;
    for (const Piece& piece : line.pieces) {
        if (piece.kind == Piece::Kind::Matrix) {
            boxes.push_back(MatrixBox(*piece.matrix, style));
        } else {
            std::string text = piece.kind == Piece::Kind::Text ? PlainSubscripts(piece.text, ascii)
                                                               : NumberPieceText(piece, style, ascii);
            const size_t width = DisplayWidth(text);
            boxes.push_back({{std::move(text)}, 0, width});
        }
    }
    size_t above = 0, below = 0;
    for (const Box& box : boxes) {
        above = std::max(above, box.baseline);
        below = std::max(below, box.rows.size() - box.baseline - 1);
    }
    std::vector<std::string> rows(above + below + 1);
    for (const Box& box : boxes) {
        const size_t top = above - box.baseline;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r >= top && r < top + box.rows.size())
                rows[r] += box.rows[r - top];
            else
                rows[r].append(box.width, ' ');
        }
    }
    std::string text;
    for (std::string& row : rows) {
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    return text;
}

}  // namespace

std::string RenderPlainText(const std::vector<ReportLine>& lines, const NumberStyle& style) {
    std::string text;
    for (const ReportLine& line : lines) text += PlainLine(line, style);
    return text;
}

}  // namespace linalg
