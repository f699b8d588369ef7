/*
 * Lays a report's lines out as UTF-8 text for a fixed-pitch face. RenderPlainText hands the lines
 * one by one to PlainLine, which turns the pieces of a line into boxes: several rows for a matrix,
 * one row for text, a number or a fraction. The boxes are then lined up on their baselines and
 * joined from left to right, with padding counted in code points, not bytes. Answer and Verdict
 * lines write the text, number and fraction pieces with an ASCII minus and ASCII scripts.
 */
#include "companion/linalg/Render.h"

#include <algorithm>
#include <span>

#include "companion/linalg/Notation.h"

namespace linalg {

namespace {

constexpr const char* kMinus = "−";

// The width of a UTF-8 text in a fixed-pitch face: its code points.
size_t DisplayWidth(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "−3" is four bytes but
    // two columns wide.
    size_t width = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++width;
    return width;
}

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A fraction with the typographic minus: "−3/4".
std::string SignedFraction(const Rational& value, const NumberStyle& style) {
    const std::string text = FractionText(value, style);
    // FractionText starts a negative value with a one-byte "-", which substr(1) drops before the
    // typographic minus goes in front.
    return sgn(value) < 0 ? kMinus + text.substr(1) : text;
}

std::string NumberPieceText(const Piece& piece, const NumberStyle& style, bool ascii) {
    std::string text = piece.withDecimal ? NumberText(piece.number, style) : FractionText(piece.number, style);
    // Replacing throughout the text also changes the minus of the decimal, so "-1/2 (-0.5)"
    // becomes "−1/2 (−0.5)". The brackets come last and enclose the decimal as well.
    if (!ascii) text = ReplacedAll(text, "-", kMinus);
    if (piece.bracketNegative && sgn(piece.number) < 0) text = "(" + text + ")";
    return text;
}

using Table = std::span<const std::pair<const char*, const char*>>;

// Each character of a script as its Unicode sub- or superscript, or "" when
// one has none.
std::string Scripted(const std::string& text, ScriptPosition position) {
    static const std::pair<const char*, const char*> kSubscripts[] = {
        {"0", "₀"}, {"1", "₁"}, {"2", "₂"}, {"3", "₃"}, {"4", "₄"}, {"5", "₅"}, {"6", "₆"},
        {"7", "₇"}, {"8", "₈"}, {"9", "₉"}, {"i", "ᵢ"}, {"j", "ⱼ"}, {"k", "ₖ"},
    };
    static const std::pair<const char*, const char*> kSuperscripts[] = {
        {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"}, {"7", "⁷"},
        {"8", "⁸"}, {"9", "⁹"}, {"+", "⁺"}, {"−", "⁻"}, {"i", "ⁱ"}, {"j", "ʲ"}, {"T", "ᵀ"},
    };
    std::string out;
    for (size_t at = 0; at < text.size();) {
        // Characters are compared whole, since keys such as "−" take several bytes.
        const std::string character = CharacterAt(text, at);
        at += character.size();
        bool found = false;
        for (const auto& [from, to] : position == ScriptPosition::Subscript ? Table(kSubscripts) : Table(kSuperscripts))
            if (character == from) {
                out += to;
                found = true;
                break;
            }
        // One character without a scripted form rejects the whole script, so a script is never
        // half raised and half plain; the caller then falls back to "_" or "^".
        if (!found) return "";
    }
    return out;
}

// A text with its scripts as Unicode scripts ("Aᵢⱼ = (−1)ⁱ⁺ʲ"), or in ASCII
// as the answer lines write them ("x1", "^(i+j)").
std::string PlainScripts(const std::string& text, bool ascii) {
    std::string out;
    for (const ScriptRun& run : ScriptRuns(text)) {
        // Left empty in ASCII, which sends the run to the "_" and "^" branches below. A
        // superscript of one byte needs no brackets, "^2", while a longer one gets them so that
        // its end is visible.
        const std::string scripted = ascii ? "" : Scripted(run.text, run.position);
        if (run.position == ScriptPosition::Base)
            out += run.text;
        else if (!scripted.empty())
            out += scripted;
        else if (run.position == ScriptPosition::Subscript)
            out += ascii ? run.text : "_" + run.text;
        else
            out += run.text.size() == 1 ? "^" + run.text : "^(" + run.text + ")";
    }
    // Done on the joined text, so the minus signs of base text and scripts are both converted.
    return ascii ? ReplacedAll(out, kMinus, "-") : out;
}

// One number over another as a line writes it: "5/3", a part that is a
// fraction or negative in brackets, the sign in front: "−(5/72)/(37/144)".
std::string PlainFraction(const Piece& over, const Piece& under, const NumberStyle& style, bool ascii) {
    // Only the upper number's sign moves to the front; a negative lower number keeps its own
    // inside brackets, so 5 over -3 reads "5/(−3)".
    const bool negative = sgn(over.number) < 0;
    std::string top = FractionText(abs(over.number), style);
    std::string bottom = ReplacedAll(FractionText(under.number, style), "-", ascii ? "-" : kMinus);
    if (over.number.get_den() != 1) top = "(" + top + ")";
    if (under.number.get_den() != 1 || sgn(under.number) < 0) bottom = "(" + bottom + ")";
    return (negative ? std::string(ascii ? "-" : kMinus) : "") + top + "/" + bottom;
}

// A piece laid out over lines, its text line numbered by baseline.
struct Box {
    // Each row must be width code points wide, as whatever is joined on the right relies on it.
    std::vector<std::string> rows;
    size_t baseline = 0;
    size_t width = 0;
};

// Works in two passes: the first formats the cells and finds the widest in each column, the second
// pads on the left so that columns are aligned right. Brackets around a marked cell count towards
// its width.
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
            // The bar takes the place of the ordinary gap between two columns; with -1 no column
            // matches and the gaps stay plain.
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
            // A single row takes ordinary brackets, because the tall ones are built from separate
            // top, middle and bottom characters. Two rows use just the top and the bottom.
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
    // Three rows give baseline 1, and so do two: the lower of the middle pair. The padding made
    // all rows equally wide, so the first one gives the width.
    Box box{std::move(rows), total / 2, 0};
    box.width = box.rows.empty() ? 0 : DisplayWidth(box.rows[0]);
    return box;
}

std::string PlainLine(const ReportLine& line, const NumberStyle& style) {
    const bool ascii = line.kind == ReportLine::Kind::Answer || line.kind == ReportLine::Kind::Verdict;
    std::vector<Box> boxes;
    const std::vector<Piece>& pieces = line.pieces;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Piece& piece = pieces[k];
        if (piece.kind == Piece::Kind::Matrix) {
            boxes.push_back(MatrixBox(*piece.matrix, style));
        } else {
            std::string text;
            if (IsFractionAt(pieces, k)) {
                text = PlainFraction(piece, pieces[k + 2], style, ascii);
                // A fraction takes up three pieces, with its lower number at k + 2; this step and
                // the loop's own ++k pass over them all.
                k += 2;
            } else {
                text = piece.kind == Piece::Kind::Text ? PlainScripts(piece.text, ascii)
                                                       : NumberPieceText(piece, style, ascii);
            }
            // Measured before the text is moved into its box.
            const size_t width = DisplayWidth(text);
            boxes.push_back({{std::move(text)}, 0, width});
        }
    }
    // The tallest part above and below the baseline sets the height. A three-row matrix beside "Δ
    // = " gives above = 1 and below = 1, so the text lands on the middle of three rows. A line
    // without pieces still yields one empty row.
    size_t above = 0, below = 0;
    for (const Box& box : boxes) {
        above = std::max(above, box.baseline);
        below = std::max(below, box.rows.size() - box.baseline - 1);
    }
    std::vector<std::string> rows(above + below + 1);
    for (const Box& box : boxes) {
        // Rows a box does not reach are filled with spaces of its width, otherwise the boxes after
        // it would slide left.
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
        // For a row of spaces only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole row is erased.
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
