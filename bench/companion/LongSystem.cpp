/*
 * Builds the same square system on each call from index arithmetic alone, so benchmark runs get
 * identical input.
 */
#include "LongSystem.h"

#include <string>

linalg::TypedEntries LongSystem() {
    linalg::TypedEntries entries;
    for (int i = 0; i < linalg::kLargestSize; ++i) {
        entries.a.emplace_back();
        for (int j = 0; j < linalg::kLargestSize; ++j) {
            // The first digit is 1 to 9, which keeps all 30 digits significant: row 0, column 1
            // begins "-441".
            std::string entry = std::to_string(1 + (i * 7 + j * 3 + i * j) % 9);
            for (int k = 1; k < 30; ++k) entry += static_cast<char>('0' + (i * 31 + j * 17 + k * 7 + (i == j) * k) % 10);
            entries.a.back().push_back((i + j) % 3 == 1 ? "-" + entry : entry);
        }
        entries.b.push_back(std::to_string(i + 1) + std::string(29, '3'));
    }
    return entries;
}
