#pragma once
// Checking the answer a student gives for A x = b against the system itself.
//
// The answer is typed as the command line's --answer takes it:
//   "1; -2; 1/2"                      one value per unknown, split by ";"
//   "none", "немає розв'язків", "немає"   no solutions
//   "1 - 2*t1; t1; 3"                 a general solution in t1 … tk, each
//                                     coefficient before its parameter with
//                                     "*", "·" or nothing ("2t1", "-1/2*t2"),
//                                     spaces anywhere, subscripts "t₁" too
// ReadAnswer throws AnswerFormatError (a Ukrainian reason) for any other text
// and for a count of values other than the number of unknowns.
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
    std::vector<std::vector<Rational>> directions;  // one per parameter t1 … tk, each one per unknown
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
