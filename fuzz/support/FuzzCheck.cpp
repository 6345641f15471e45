/*
 * Prints the failed property, flushed by endl, then aborts the process.
 */
#include "support/FuzzCheck.h"

#include <cstdlib>
#include <iostream>

namespace qorfuzz {

void PropertyFailed(std::string_view what) {
    std::cerr << "property failed: " << what << std::endl;
    std::abort();
}

} // namespace qorfuzz
