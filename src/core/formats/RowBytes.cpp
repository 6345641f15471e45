/*
 * Grows the row block by moving it to a larger one, copying only the written bytes, and appends
 * byte strings through Reserve.
 */
#include "core/formats/RowBytes.h"

#include <algorithm>
#include <cstring>

namespace qor {

void RowBytes::Grow(std::size_t count) {
    // At least doubling keeps repeated appends cheap; e.g. capacity 64, size 60, count 10 gives
    // 128.
    const std::size_t capacity = std::max(size_ + count, 2 * capacity_);
    std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0)
        std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

void RowBytes::Append(std::string_view bytes) {
    Reserve(bytes.size());
    if (!bytes.empty())
        std::memcpy(End(), bytes.data(), bytes.size());
    size_ += bytes.size();
}

} // namespace qor
