/*
 * Fills the line list of a report piece by piece. ReportBuilder adds a line and DisplayBuilder,
 * holding a reference to that line, appends pieces to it in reading order, returning itself so
 * that calls can be chained.
 */
#include "companion/linalg/ReportModel.h"

namespace linalg {

DisplayBuilder& DisplayBuilder::Text(std::string text) {
    Piece piece;
    piece.text = std::move(text);
    line_.pieces.push_back(std::move(piece));
    return *this;
}

DisplayBuilder& DisplayBuilder::Number(const Rational& value) {
    Piece piece;
    piece.kind = Piece::Kind::Number;
    piece.number = value;
    line_.pieces.push_back(std::move(piece));
    return *this;
}

DisplayBuilder& DisplayBuilder::Factor(const Rational& value) {
    // Number has just appended the piece, so back() is the one to flag.
    Number(value);
    line_.pieces.back().bracketNegative = true;
    return *this;
}

DisplayBuilder& DisplayBuilder::NumberWithDecimal(const Rational& value) {
    Number(value);
    line_.pieces.back().withDecimal = true;
    return *this;
}

DisplayBuilder& DisplayBuilder::Block(MatrixBlock block) {
    // The piece's kind must be set together with its matrix, as a rendering picks the field to
    // read by kind.
    Piece piece;
    piece.kind = Piece::Kind::Matrix;
    piece.matrix = std::move(block);
    line_.pieces.push_back(std::move(piece));
    return *this;
}

void ReportBuilder::Caption(std::string text) {
    lines.push_back({ReportLine::Kind::Caption, {}});
    DisplayBuilder(lines.back()).Text(std::move(text));
}

void ReportBuilder::Verdict(std::string text) {
    lines.push_back({ReportLine::Kind::Verdict, {}});
    DisplayBuilder(lines.back()).Text(std::move(text));
}

void ReportBuilder::Sentence(std::string text) { Display().Text(std::move(text)); }

DisplayBuilder ReportBuilder::Display() {
    // The returned builder refers to the last element of lines. Finish its chain before adding
    // another line, since a growing vector may move its elements and leave the reference dangling.
    lines.push_back({ReportLine::Kind::Display, {}});
    return DisplayBuilder(lines.back());
}

DisplayBuilder ReportBuilder::Answer() {
    lines.push_back({ReportLine::Kind::Answer, {}});
    return DisplayBuilder(lines.back());
}

void ReportBuilder::Append(const std::vector<ReportLine>& more) { lines.insert(lines.end(), more.begin(), more.end()); }

}  // namespace linalg
