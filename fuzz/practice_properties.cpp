// The practice tab's promises, checked on random systems of up to 6 × 6 and
// random chains of elementary row operations: each step keeps the solution
// set and the rank (the chain starts on (A | b) and ends on an equivalent
// system), the step check accepts the matrix the chain made and rejects it
// with one entry changed, the answer check accepts the true answer and
// rejects any one-entry change of it that leaves the solution set, and the
// operation's written form reads back as the same operation.
//
// Input: byte 0 the number of equations (1 + b % 6), byte 1 the unknowns
// (1 + b % 6); then one signed byte per entry of (A | b), row by row, taken
// mod 7 around 0; then four bytes per operation: kind, target row, source
// row, factor (a nonzero fraction (b % 7 − 3 or 1)/(1 + b / 64 % 3)).

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/Solve.h"
#include "companion/linalg/PracticeChain.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/StepCheck.h"

using namespace linalg;

namespace {

Rational Factor(uint8_t byte) {
    int numerator = byte % 7 - 3;
    if (numerator == 0) numerator = 1;
    Rational factor(numerator, 1 + byte / 64 % 3);
    factor.canonicalize();
    return factor;
}

RowOperation Operation(const uint8_t* bytes, int rows) {
    const int target = bytes[1] % rows;
    int source = bytes[2] % rows;
    if (source == target) source = (source + 1) % rows;
    // One row has no other row to swap with or add: only scaling is left.
    switch (rows == 1 ? 1 : bytes[0] % 3) {
    case 0: return RowOperation::Swap(target, source);
    case 1: return RowOperation::Scale(target, Factor(bytes[3]));
    default: return RowOperation::AddMultiple(target, Factor(bytes[3]), source);
    }
}

std::string Described(const Matrix& m) {
    std::string text;
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) text += m(i, j).get_str() + " ";
        text += "; ";
    }
    return text;
}

LinearSystem SystemOf(const Matrix& augmented) {
    const int unknowns = augmented.Columns() - 1;
    Matrix a(augmented.Rows(), unknowns);
    std::vector<Rational> b;
    for (int i = 0; i < augmented.Rows(); ++i) {
        for (int j = 0; j < unknowns; ++j) a(i, j) = augmented(i, j);
        b.push_back(augmented(i, unknowns));
    }
    return LinearSystem(a, b);
}

StudentAnswer AnswerOf(const Solution& solution) {
    StudentAnswer answer;
    answer.none = solution.kind == Solution::Kind::None;
    if (answer.none) return answer;
    answer.directions.resize(solution.freeUnknowns.size());
    for (const AffineExpression& unknown : solution.unknowns) {
        answer.constant.push_back(unknown.constant);
        for (size_t k = 0; k < unknown.coefficients.size(); ++k) answer.directions[k].push_back(unknown.coefficients[k]);
    }
    return answer;
}

bool ColumnIsZero(const Matrix& a, int column) {
    for (int i = 0; i < a.Rows(); ++i)
        if (sgn(a(i, column)) != 0) return false;
    return true;
}

// The answer with entry j of its constant (part -1) or of a direction changed by one.
StudentAnswer Changed(StudentAnswer answer, int part, int j) {
    if (part < 0) answer.constant[j] += 1;
    else answer.directions[part][j] += 1;
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int rows = 1 + data[0] % 6;
    const int unknowns = 1 + data[1] % 6;
    const size_t entries = static_cast<size_t>(rows * (unknowns + 1));
    if (size < 2 + entries) return 0;
    Matrix start(rows, unknowns + 1);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j <= unknowns; ++j) start(i, j) = static_cast<int8_t>(data[2 + i * (unknowns + 1) + j]) % 7;
    const LinearSystem original = SystemOf(start);
    const linalg::SolvedSystem truth = linalg::Solve(original);

    PracticeChain chain(start, PracticeShape::System);
    for (size_t at = 2 + entries; at + 4 <= size && chain.Steps().size() < 40; at += 4) {
        const Matrix before = chain.Current();
        const RowOperation operation = Operation(data + at, rows);
        std::string written = RowOperationMarkup(operation);
        for (size_t underscore; (underscore = written.find('_')) != std::string::npos;) written.erase(underscore, 1);
        FUZZ_CHECK(ParseRowOperation(written, rows) == operation, written);
        chain.Apply(operation);
        FUZZ_CHECK(CheckStep(before, operation, chain.Current()).right, written);
        Matrix typo = chain.Current();
        typo(data[at + 1] % rows, data[at + 2] % (unknowns + 1)) += 1;
        FUZZ_CHECK(!CheckStep(before, operation, typo).right, written);
    }
    chain.Undo();
    chain.Redo();

    // The system the chain ends on has the same ranks and the same solutions.
    const LinearSystem transformed = SystemOf(chain.Current());
    const linalg::SolvedSystem after = linalg::Solve(transformed);
    const std::string detail = Described(start) + " -> " + Described(chain.Current());
    FUZZ_CHECK(after.rankA == truth.rankA && after.rankAugmented == truth.rankAugmented, detail);
    FUZZ_CHECK(after.solution.kind == truth.solution.kind, detail);
    FUZZ_CHECK(CheckAnswer(transformed, AnswerOf(truth.solution)).Right(), detail);
    FUZZ_CHECK(CheckAnswer(original, AnswerOf(after.solution)).Right(), detail);

    // The true answer passes; a change of one entry along an unknown the
    // system sees (its column is not all zeros) does not.
    const StudentAnswer answer = AnswerOf(truth.solution);
    if (answer.none) {
        FUZZ_CHECK(!CheckAnswer(original, StudentAnswer{false, std::vector<Rational>(unknowns), {}}).Right(), detail);
        return 0;
    }
    for (int part = -1; part < static_cast<int>(answer.directions.size()); ++part)
        for (int j = 0; j < unknowns; ++j)
            if (!ColumnIsZero(original.A(), j))
                FUZZ_CHECK(!CheckAnswer(original, Changed(answer, part, j)).Right(),
                           detail + " part " + std::to_string(part) + " unknown " + std::to_string(j));
    return 0;
}
