/*
 * Shortens a long Windows-1251 text before converting it, so only the excerpt is ever decoded.
 */
#include "components/AccessibleText.h"

#include "components/QtText.h"

namespace ui {

QString AccessibleExcerpt(std::string_view win1251) {
    if (win1251.size() <= kAccessibleExcerptLength) return ToQString(win1251);
    // One byte is one character here, so the cut splits none and size() is the character count.
    return ToQString(win1251.substr(0, kAccessibleExcerptLength)) +
           QStringLiteral(" \u2026 (%1 characters)").arg(static_cast<qulonglong>(win1251.size()));
}

}  // namespace ui
