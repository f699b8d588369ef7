/*
 * Exercises row operations as text and as matrix steps: parsing what a student types, writing an
 * operation back, keeping a chain of applied steps and judging a matrix typed as a step's result.
 * Two tables drive the parsing tests, one pairing accepted texts with operations, the other
 * pairing refused texts with a fragment of the error message. Several chain tests feed parsed
 * texts into PracticeChain, so a parser failure shows up there too. Matrices are compared by plain
 * equality with no tolerance, and fractional entries are written through Q.
 */
#include <gtest/gtest.h>

#include <string>

#include "RationalLiteral.h"
#include "companion/linalg/PracticeChain.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/StepCheck.h"

using linalg::Matrix;
using linalg::PracticeChain;
using linalg::PracticeShape;
using linalg::RowOperation;

namespace {

struct WrittenForm {
    const char* text;
    // Rows count from zero here but from one in the text, and the target row comes first: "R2 -
    // 3R1 -> R2" is AddMultiple(1, -3, 0), target 1, factor -3, source 0. Subtraction is a
    // negative factor and division a fractional one, so "R1/2 → R1" is Scale(0, 1/2).
    RowOperation meant;
};

// Every way a student or a report writes an operation on a 3-row matrix.
const WrittenForm kWrittenForms[] = {
    {"R₂ − 3R₁ → R₂", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 - 3R1 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 - 3 R1 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"  R2-3R1->R2 ", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 - 3*R1 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 − 3·R1 → R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R_2 - 3R_1 -> R_2", RowOperation::AddMultiple(1, -3, 0)},
    {"r2 - 3r1 -> r2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 + (-3)R1 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"-3R1 + R2 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 + 1/2 R1 -> R2", RowOperation::AddMultiple(1, Q("1/2"), 0)},
    {"R3 + 0.5R2 -> R3", RowOperation::AddMultiple(2, Q("1/2"), 1)},
    {"R1 - R3 -> R1", RowOperation::AddMultiple(0, -1, 2)},
    {"R1 <-> R2", RowOperation::Swap(0, 1)},
    {"R₁ ↔ R₂", RowOperation::Swap(0, 1)},
    {"R3<->R1", RowOperation::Swap(2, 0)},
    {"1/2 R1 -> R1", RowOperation::Scale(0, Q("1/2"))},
    {"2R1 → R1", RowOperation::Scale(0, 2)},
    {"-R3 -> R3", RowOperation::Scale(2, -1)},
    {"−2/3·R₂ → R₂", RowOperation::Scale(1, Q("-2/3"))},
    // The row written into first, as many textbooks write it.
    {"R2 → R2 − 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 = R2 - 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 := R2 - 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 ≔ R2 − 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 ← R2 − 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 <- R2 - 3R1", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 - 3R1 = R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R1 → 2R1", RowOperation::Scale(0, 2)},
    // "Р" of the Ukrainian layout, lower or upper case.
    {"Р2 - 3Р1 -> Р2", RowOperation::AddMultiple(1, -3, 0)},
    {"р2 - 3р1 -> р2", RowOperation::AddMultiple(1, -3, 0)},
    {"Р₁ ↔ Р₂", RowOperation::Swap(0, 1)},
    // The factor after the row, or dividing it.
    {"R2 − R1*3 → R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 − R1·3 → R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 + R1/2 → R2", RowOperation::AddMultiple(1, Q("1/2"), 0)},
    {"R1/2 → R1", RowOperation::Scale(0, Q("1/2"))},
    {"R1 : 2 → R1", RowOperation::Scale(0, Q("1/2"))},
    {"R1 → R1/2", RowOperation::Scale(0, Q("1/2"))},
    {"R3*(-1) -> R3", RowOperation::Scale(2, -1)},
    {"(1/2)R1 -> R1", RowOperation::Scale(0, Q("1/2"))},
    {"(-1/2)·R2 → R2", RowOperation::Scale(1, Q("-1/2"))},
    {"R2 + -3R1 -> R2", RowOperation::AddMultiple(1, -3, 0)},
    {"R2 + 0,5R1 -> R2", RowOperation::AddMultiple(1, Q("1/2"), 0)},
    // Swaps in every arrow.
    {"R1 ⇄ R2", RowOperation::Swap(0, 1)},
    {"R1 ⇆ R2", RowOperation::Swap(0, 1)},
    {"R1 <=> R2", RowOperation::Swap(0, 1)},
};

TEST(RowOperationText, ReadsEveryWrittenForm) {
    for (const WrittenForm& form : kWrittenForms) {
        // Names the text in any failure below. EXPECT_EQ does not stop the loop, so one run
        // reports each form that reads wrongly.
        SCOPED_TRACE(form.text);
        // The second argument is the matrix's row count: with 3, R3 is accepted, while the refusal
        // table expects R4 to be rejected.
        EXPECT_EQ(linalg::ParseRowOperation(form.text, 3), form.meant);
    }
}

// The reports' own text of an operation reads back as the same operation.
TEST(RowOperationText, ReadsWhatTheReportsWrite) {
    for (const WrittenForm& form : kWrittenForms) {
        std::string markup = linalg::RowOperationMarkup(form.meant);
        // Strips the underscores, turning R_2 into R2. Each pass searches from the start and
        // erases one character, so the loop ends once find returns npos.
        for (size_t at; (at = markup.find('_')) != std::string::npos;) markup.erase(at, 1);
        SCOPED_TRACE(markup);
        EXPECT_EQ(linalg::ParseRowOperation(markup, 3), form.meant);
    }
}

struct RefusedForm {
    const char* text;
    const char* reasonSays;  // a part of the Ukrainian reason
};

// What is still refused, each with a reason that names what is wrong.
const RefusedForm kRefusedForms[] = {
    {"", "не записано"},
    {"R2 - 3R1", "немає стрілки"},
    {"R2 - 3R1 -> ", "один бік «→» порожній"},
    {"R2 - 3X1 -> R2", "«X1» у «R2 - 3X1 -> R2» не є рядком"},
    {"R2 - 3/0 R1 -> R2", "ділення на 0"},
    {"R1/0 -> R1", "ділення на 0"},
    {"swap R1 R2", "немає стрілки"},
    {"swap R1 -> R2", "«swap»"},
    {"R1 <-> R2 <-> R3", "кілька стрілок"},
    {"R2 = R2 - 3R1 -> R2", "кілька стрілок"},
    {"R1 + R2 <-> R3", "Переставляють два рядки"},
    {"R4 <-> R1", "Рядка R4 немає"},
    {"R0 - R1 -> R0", "Рядка R0 немає"},
    {"R - R1 -> R2", "без номера"},
    {"R2 - 1 2R1 -> R2", "Між числами «1» і «2»"},
    {"R2 - R1 3 -> R2", "Число «3» після «R1»"},
    {"R2 3R1 -> R2", "Число «3» після «R2»"},
    {"R2 (3)R1 -> R2", "перед «(» бракує «+» чи «−»"},
    {"R2 - 3R1 -> R2 + R1", "лише рядок, у який записується результат"},
    {"R2 - 3* -> R2", "очікується рядок"},
    {"0R1 -> R1", "на 0"},
    {"0*R2 -> R2", "на 0"},
    {"R1 + 2R1 -> R1", "до самого себе"},
    {"R1 - R1 -> R1", "до самого себе"},
    {"R1 <-> R1", "сам із собою"},
    {"R1 -> R2", "R1 ↔ R2"},
    {"R2 - 3R1 -> R3", "R3 серед них немає"},
    {"2R2 - 3R1 -> R2", "з множником 1"},
    {"R3 + R1 + R2 -> R3", "окремо"},
};

TEST(RowOperationText, RefusesBadAndNonElementaryFormsWithAReason) {
    for (const RefusedForm& form : kRefusedForms) {
        SCOPED_TRACE(form.text);
        try {
            // The result is dropped because only the throw matters: reaching the next line means
            // the text was accepted. An exception of another type is not caught here and fails the
            // test.
            linalg::ParseRowOperation(form.text, 3);
            ADD_FAILURE() << "accepted";
        } catch (const linalg::RowOperationError& error) {
            // Only the fragment has to occur in the message, so the wording around it may change
            // freely; rewording the fragment itself means updating the table.
            EXPECT_NE(std::string(error.what()).find(form.reasonSays), std::string::npos) << error.what();
        }
    }
}

// 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3: x = 2, y = 3, z = −1.
Matrix Augmented3x3() { return Matrix{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}; }

TEST(PracticeChain, AppliesUndoesAndRedoesAnyNumberOfSteps) {
    PracticeChain chain(Augmented3x3(), PracticeShape::System);
    const char* steps[] = {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3", "R3 - 4R2 -> R3"};
    for (const char* step : steps) chain.Apply(linalg::ParseRowOperation(step, 3));
    // The first step turns row 2 into (0, 1/2, 1/2, 1), the second turns row 3 into (0, 2, 1, 5),
    // and subtracting 4 times row 2 leaves (0, 0, -1, 1). The pivots 2, 1/2 and -1 form a
    // staircase but are not 1, hence echelon and not reduced.
    EXPECT_EQ(chain.Current(), (Matrix{{2, 1, -1, 8}, {0, Q("1/2"), Q("1/2"), 1}, {0, 0, -1, 1}}));
    EXPECT_TRUE(chain.IsEchelon());
    EXPECT_FALSE(chain.IsReduced());

    chain.Undo();
    chain.Undo();
    EXPECT_EQ(chain.Steps().size(), 1u);
    // With only the first step left, row 3 starts with -2 again, below the pivot of row 1.
    EXPECT_FALSE(chain.IsEchelon());
    chain.Redo();
    chain.Redo();
    EXPECT_FALSE(chain.CanRedo());
    EXPECT_TRUE(chain.IsEchelon());

    // A new step after an undo drops what was undone.
    chain.Undo();
    chain.Apply(RowOperation::Swap(1, 2));
    EXPECT_FALSE(chain.CanRedo());
    // The swap takes the place of the undone third step, so the chain now holds three steps and
    // the loop below has to undo them all.
    EXPECT_EQ(chain.Steps().back().operation, RowOperation::Swap(1, 2));
    while (chain.CanUndo()) chain.Undo();
    EXPECT_EQ(chain.Current(), Augmented3x3());
}

TEST(PracticeChain, RefusesANonElementaryStepAndStaysAsItWas) {
    PracticeChain chain(Augmented3x3(), PracticeShape::System);
    // The two refused kinds are a row multiplied by 0 and a row added to itself. They are built
    // directly, without the parser, so the chain must do its own checking.
    EXPECT_THROW(chain.Apply(RowOperation::Scale(0, 0)), linalg::RowOperationError);
    EXPECT_THROW(chain.Apply(RowOperation::AddMultiple(1, 2, 1)), linalg::RowOperationError);
    // A refused step must leave no trace in the history either, not just an unchanged matrix.
    EXPECT_FALSE(chain.CanUndo());
    EXPECT_EQ(chain.Current(), Augmented3x3());
}

TEST(PracticeChain, ReadsTheSolutionOffTheReducedForm) {
    PracticeChain chain(Augmented3x3(), PracticeShape::System);
    // The first three steps reach echelon form. The next two make the pivots of rows 3 and 2 equal
    // to 1, then the entries above the pivots are cleared, leaving (2, 0, 0, 4) in row 1, which
    // the final halving turns into (1, 0, 0, 2).
    const char* steps[] = {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3", "R3 - 4R2 -> R3", "-R3 -> R3",
                           "2R2 -> R2",         "R2 - R3 -> R2", "R1 + R3 -> R1",  "R1 - R2 -> R1",
                           "1/2 R1 -> R1"};
    for (const char* step : steps) chain.Apply(linalg::ParseRowOperation(step, 3));
    EXPECT_EQ(chain.Current(), (Matrix{{1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, -1}}));
    EXPECT_TRUE(chain.IsReduced());
    const auto meaning = chain.Meaning();
    std::vector<std::pair<std::string, linalg::Rational>> answers;  // the name, then the value as a number
    // Meaning() may return other kinds of line, so only answers are collected. In those, piece 0
    // carries the name with its equals sign and piece 1 the number; at() throws if the second
    // piece is absent.
    for (const auto& line : meaning)
        if (line.kind == linalg::ReportLine::Kind::Answer) answers.emplace_back(line.pieces[0].text, line.pieces.at(1).number);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, linalg::Rational>>{{"x_1 = ", 2}, {"x_2 = ", 3}, {"x_3 = ", -1}}));
}

struct FormCase {
    Matrix matrix;
    // The column count handed to both checks, which can be smaller than the matrix's width: the
    // last case passes 2 for three columns, leaving the 7 outside the count.
    int columns;
    bool echelon;
    bool reduced;
};

TEST(PracticeChain, TellsEchelonAndReducedForms) {
    const FormCase cases[] = {
        {Matrix{{1, 2}, {0, 3}}, 2, true, false},
        {Matrix{{1, 0}, {0, 1}}, 2, true, true},
        {Matrix{{0, 1}, {1, 0}}, 2, false, false},
        {Matrix{{0, 0}, {1, 0}}, 2, false, false},   // a zero row above a nonzero one
        {Matrix{{1, 5, 0}, {0, 0, 1}}, 3, true, true},  // a free column
        {Matrix{{2, 0}, {0, 1}}, 2, true, false},   // a pivot not 1
        {Matrix{{1, 1}, {0, 1}}, 2, true, false},   // a nonzero above a pivot
        {Matrix{{1, 0, 7}, {0, 0, 0}}, 2, true, true},
    };
    // Both checks run on each matrix, and no case expects reduced without echelon, since the
    // reduced form is the stricter one.
    for (const FormCase& c : cases) {
        EXPECT_EQ(linalg::IsRowEchelon(c.matrix, c.columns), c.echelon);
        EXPECT_EQ(linalg::IsReducedRowEchelon(c.matrix, c.columns), c.reduced);
    }
}

TEST(PracticeChain, InverseOnTheRightOfE) {
    // The left half is A = (2 1; 1 1) and the right half is E. Steps that turn A into E turn E
    // into the inverse.
    PracticeChain chain(Matrix{{2, 1, 1, 0}, {1, 1, 0, 1}}, PracticeShape::Inverse);
    // The order matters, as the second step uses the row 1 already changed: (1, 1, 0, 1) - (1, 0,
    // 1, -1) = (0, 1, -1, 2).
    for (const char* step : {"R1 - R2 -> R1", "R2 - R1 -> R2"}) chain.Apply(linalg::ParseRowOperation(step, 2));
    EXPECT_EQ(chain.Current(), (Matrix{{1, 0, 1, -1}, {0, 1, -1, 2}}));
    EXPECT_TRUE(chain.IsReduced());
}

TEST(StepCheck, RightMatrix) {
    // Arguments are the matrix before the step, the operation and the typed result. Here row 2
    // becomes (3 - 3·1, 4 - 3·2) = (0, -2).
    const auto verdict = linalg::CheckStep(Matrix{{1, 2}, {3, 4}}, RowOperation::AddMultiple(1, -3, 0),
                                           Matrix{{1, 2}, {0, -2}});
    EXPECT_TRUE(verdict.right);
}

struct WrongStep {
    RowOperation operation;
    Matrix typed;
    // Position of the wrong entry, counted from zero, whereas the explanation counts from one: row
    // 0, column 1 appears there as a_12.
    int row, column;
    const char* expected;
    const char* arithmetic;
};

TEST(StepCheck, FirstWrongEntryWithItsArithmetic) {
    const Matrix before{{1, 2}, {3, 4}};
    // Each typed matrix differs from the right result in one entry. The cases cover a row with a
    // multiple added, a scaled row, a swapped row and, last, a row the operation does not touch,
    // because each kind is explained in its own words.
    const WrongStep cases[] = {
        {RowOperation::AddMultiple(1, -3, 0), Matrix{{1, 2}, {0, -1}}, 1, 1, "-2", "4 + (−3)·2 = −2."},
        {RowOperation::Scale(0, Q("1/2")), Matrix{{1, 1}, {3, 4}}, 0, 0, "1/2", "1/2·1 = 1/2."},
        {RowOperation::Swap(0, 1), Matrix{{3, 4}, {1, 3}}, 1, 1, "2", "колишнього рядка R_1 = 2."},
        {RowOperation::AddMultiple(1, -3, 0), Matrix{{1, 5}, {0, -2}}, 0, 1, "2", "не змінює: a_12 = 2."},
    };
    for (const WrongStep& c : cases) {
        const auto verdict = linalg::CheckStep(before, c.operation, c.typed);
        EXPECT_FALSE(verdict.right);
        EXPECT_EQ(verdict.row, c.row);
        EXPECT_EQ(verdict.column, c.column);
        EXPECT_EQ(verdict.expected, Q(c.expected));
        EXPECT_NE(verdict.arithmetic.find(c.arithmetic), std::string::npos) << verdict.arithmetic;
    }
}

}  // namespace
