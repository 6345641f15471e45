#include "cli/SystemDecimalSeparator.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace qorcli {
namespace {

// The numeric locale's name as the C library looks it up for an empty name: the first of
// LC_ALL, LC_NUMERIC and LANG that is set and not empty; "C" when none is.
std::string_view NumericLocaleName() {
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

// The C locale, under any of its names, writes numbers with ".".
bool IsCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

} // namespace

// The decimal symbol of the numeric locale that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG, as the C library looks them up for an empty locale name). A locale
// that is not installed, or a symbol that is no single ASCII character, gives ".". The C locale
// gives "." without a look at the locale files.
char SystemDecimalSeparatorFromEnvironment() {
    if (IsCLocale(NumericLocaleName()))
        return '.';
    const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return '.';
    const char *radix = ::nl_langinfo_l(RADIXCHAR, numeric);
    const bool ascii = radix != nullptr && radix[0] > 0 && radix[1] == '\0';
    const char separator = ascii ? radix[0] : '.';
    ::freelocale(numeric);
    return separator;
}

} // namespace qorcli
