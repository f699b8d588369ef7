#pragma once
// The companion's exact matrix operations in one include, for its window.
//
//   Rational.h        the exact value type (GMP mpq_class)
//   ExactNumber.h     ExactFromText: a typed entry (decimal or "p/q") -> exact value, EntryError
//   NearestExtended.h NearestLongDouble: exact value -> nearest extended value
//   RationalText.h    NumberStyle, IntegerText, FractionText, DecimalText, NumberText
//   Matrix.h          Matrix, product, Transpose
//   LinearSystem.h    LinearSystem: A (order 2 or 3) and b, from values or texts
//   Determinants.h    Determinant, CramerDeterminants
//   Inverse.h         Inverse, or nothing for a singular matrix
//   RowReduction.h    RowOperation, ReduceRows (Gauss–Jordan with steps), Rank
//   GaussJordan.h     SolveByGaussJordan: steps, ranks, unique / none / general solution
//   MatrixText.h      matrices and row operations as text
//   Document.h        a report: UTF-8 lines, captions marked, as plain text or HTML
//   Report.h          the Ukrainian reports of every result, Cramer's rule step by step
//
// Nothing here touches global state or Qt; every function may run on any
// thread. Failures: EConvertError for a bad entry text (Ukrainian, naming its
// cell or field), std::invalid_argument
// for sizes that break a function's contract.

#include "linalg/Determinants.h"
#include "linalg/Document.h"
#include "linalg/ExactNumber.h"
#include "linalg/GaussJordan.h"
#include "linalg/Inverse.h"
#include "linalg/LinearSystem.h"
#include "linalg/Matrix.h"
#include "linalg/MatrixText.h"
#include "linalg/NearestExtended.h"
#include "linalg/Rational.h"
#include "linalg/RationalText.h"
#include "linalg/Report.h"
#include "linalg/RowReduction.h"
