#pragma once
// The platform I/O code an action ends with.
#include "core/Errors.h"

#include <functional>

namespace qortest {

// The code of the IoError that the action throws; 0 when it throws none.
inline int IoCodeOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const qor::IoError &error) {
        return error.code();
    }
    return 0;
}

} // namespace qortest
