#include "DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <string>

#include "Win1251.h"

namespace rtl {
namespace {

constexpr char kFallbackSeparator = '.';
char currentSeparator = kFallbackSeparator;

}  // namespace

char UserDecimalSeparator() {
    locale_t userLocale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (userLocale == static_cast<locale_t>(0)) return kFallbackSeparator;
    const std::string radix = nl_langinfo_l(RADIXCHAR, userLocale);
    const std::string codeset = nl_langinfo_l(CODESET, userLocale);
    freelocale(userLocale);

    const std::string converted = Win1251From(radix, codeset.c_str());
    if (converted.size() != 1 || (converted == "?" && radix != "?")) return kFallbackSeparator;
    return converted[0];
}

char DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(char separator) { currentSeparator = separator; }

}  // namespace rtl
