#pragma once
// What a screen reader is handed of a text that may be megabytes long: the
// whole text when it is short, else its start and its length.
//   AccessibleExcerpt("12,5")              -> "12,5"
//   AccessibleExcerpt(a million "9"s)      -> "9999…9 … (1000000 characters)"

#include <QString>
#include <string_view>

namespace ui {

// How many characters of a long text are read out.
inline constexpr size_t kAccessibleExcerptLength = 200;

QString AccessibleExcerpt(std::string_view win1251);

}  // namespace ui
