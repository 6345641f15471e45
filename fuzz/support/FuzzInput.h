#pragma once
// The input of the export and plot targets: the first byte chooses the options, the rest is the
// source file. Bit 0 of the first byte sets the decimal comma option, bit 1 makes the system
// decimal separator a comma.
#include "core/numbers/FormatNumber.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qorfuzz {

struct FuzzInput {
    qor::NumberSettings settings;
    std::string_view source;
};

inline FuzzInput SplitInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return {};
    const auto options = data[0];
    return {{(options & 2) != 0 ? ',' : '.', (options & 1) != 0},
            std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1)};
}

} // namespace qorfuzz
