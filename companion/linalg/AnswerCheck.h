#pragma once
// Checking the answer a student gives for A x = b against the system itself.
//
// The answer is typed as the command line's --answer takes it, in any of the
// ways students write it (AnswerReading.cpp):
//   "1; -2; 1/2", "(1; -2; 0,5)", "(1, -2, 0.5)", "x1 = 1, x2 = -2, x3 = 1/2"
//                                     one value per unknown, a closing ";" or
//                                     "." allowed; "," parts values where no
//                                     ";" does, and is a decimal comma where
//                                     ";" or ", " parts them
//   "none", "Немає розв'язків.", "розв'язків немає", "система несумісна",
//   "no solutions", "∅"               no solutions, any letter case and
//                                     apostrophe
//   "1 - 2t; t; 3", "1 - 2*t1; t1; 3", "(3 - C1)/2; C1", "(1; 0) + λ(-2; 1)"
//                                     a general solution: parameters are
//                                     letters with or without an index (t,
//                                     s, t2, C1, c1, λ, t₁), each name one
//                                     parameter whatever its index; numbers
//                                     multiply them before or after, with
//                                     "*", "·" or nothing, and divide them
// ReadAnswer throws AnswerFormatError (a Ukrainian reason naming what is
// wrong) for any other text: two numbers with only a space between ("1 3" is
// not 13), a product of parameters, a count of values other than the number
// of unknowns.
//
// CheckAnswer says right or wrong and why, with the substitution that shows
// it: the first equation a value (or the answer at t = 0) fails, a parameter
// whose direction leaves the solutions, a parameter more than the system's
// n − rank A, a general solution that misses solutions (with one it misses),
// "none" for a consistent system, values for an inconsistent one.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "companion/linalg/Solution.h"
#include "companion/linalg/LinearSystem.h"

namespace linalg {

class AnswerFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A student's answer: none, or x = constant + Σ t_k · direction_k.
struct StudentAnswer {
    bool none = false;
    std::vector<Rational> constant;               // one per unknown
    std::vector<std::vector<Rational>> directions;  // one per parameter, each one per unknown
    // Each parameter's name as written, in markup ("t_2", "λ", "C_1"); when
    // there are fewer names than directions, t_1 … t_k.
    std::vector<std::string> parameters;
};

StudentAnswer ReadAnswer(std::string_view text, int unknowns);

enum class AnswerFault {
    None,                   // right
    NotASolution,           // a value (the answer at t = 0) fails an equation
    DirectionLeaves,        // some t_k ≠ 0 gives a vector that is not a solution
    TooManyParameters,      // more parameters than n − rank A
    MissesSolutions,        // fewer independent directions than n − rank A
    NoneButConsistent,      // "none" for a system with solutions
    ValuesButInconsistent,  // values for a system with none
};

struct AnswerVerdict {
    AnswerFault fault = AnswerFault::None;
    bool Right() const { return fault == AnswerFault::None; }
    // Ukrainian, UTF-8, with "_" subscript markup as the reports write it:
    // the verdict sentence and the reason with its substitution.
    std::string verdict;
    std::vector<std::string> reasons;
};

AnswerVerdict CheckAnswer(const LinearSystem& system, const StudentAnswer& answer);

}  // namespace linalg
