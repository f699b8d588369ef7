#include "rtl/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "rtl/Win1251.h"

namespace rtl {
namespace {

constexpr char kFallbackSeparator = '.';
char currentSeparator = kFallbackSeparator;

}  // namespace

char UserDecimalSeparator() {
    // Only the numeric category is loaded, and its own code set is asked for:
    // the user's character-type setting may be missing or name another code
    // set without changing which separator the user chose.
    locale_t numericLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numericLocale == static_cast<locale_t>(0)) return kFallbackSeparator;
    const std::string radix = nl_langinfo_l(RADIXCHAR, numericLocale);
    const std::string codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numericLocale);
    freelocale(numericLocale);
    return SeparatorFromLocaleText(radix, codeset.c_str());
}

char SeparatorFromLocaleText(std::string_view radix, const char* codeset) {
    const std::string converted = Win1251From(radix, codeset);
    // A "?" from a separator that is not "?" itself means Windows-1251 lacks it.
    if (converted.size() != 1 || (converted == "?" && radix != "?")) return kFallbackSeparator;
    return converted[0];
}

char DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(char separator) { currentSeparator = separator; }

}  // namespace rtl
