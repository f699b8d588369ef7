#pragma once
// The inputs the conversion benchmarks share: the same texts and doubles on
// every run, so that timings of both sides and of different builds compare.

#include <string>
#include <vector>

// 10,000 texts with "." as the separator, as a user types them: integers,
// decimals, exponent forms and long digit strings, about a third negative.
// All are valid for TextToFloat and strtod alike, and within the double range.
const std::vector<std::string>& MixedTexts();

// The doubles those texts stand for.
const std::vector<double>& MixedDoubles();
