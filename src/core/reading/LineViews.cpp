/*
 * Stores each line as a 16-bit offset from its block's base and a 16-bit length, or else whole in
 * a sorted list. push_back takes the common case inline. PushBackSlowly starts blocks, sets their
 * bases, grows the room and keeps lines apart. LineApart finds a line kept apart by binary search.
 */
#include "core/reading/LineViews.h"

#include <algorithm>

namespace qor {

// The moved-from list is left with size, capacity and quick end at 0, so its next push_back takes
// the slow path and allocates anew.
LineViews::LineViews(LineViews &&other) noexcept
    : places_(std::move(other.places_)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), bases_(std::move(other.bases_)),
      blockBase_(std::exchange(other.blockBase_, 0)), quickEnd_(std::exchange(other.quickEnd_, 0)),
      apart_(std::move(other.apart_)) {}

LineViews &LineViews::operator=(LineViews &&other) noexcept {
    places_ = std::move(other.places_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    bases_ = std::move(other.bases_);
    blockBase_ = std::exchange(other.blockBase_, 0);
    quickEnd_ = std::exchange(other.quickEnd_, 0);
    apart_ = std::move(other.apart_);
    return *this;
}

void LineViews::reserve(std::size_t lines) {
    if (lines <= capacity_)
        return;
    // Only the written lines are copied; the rest of the new room stays unwritten.
    auto places = std::make_unique_for_overwrite<Place[]>(lines);
    std::copy_n(places_.get(), size_, places.get());
    places_ = std::move(places);
    capacity_ = lines;
    bases_.reserve(lines / BlockLines + 1);
}

void LineViews::PushBackSlowly(std::string_view line) {
    if (size_ == capacity_)
        reserve(std::max<std::size_t>(2 * capacity_, BlockLines));
    const std::size_t index = size_++;
    // Every 64th line opens a block without a base; the first line that is not empty and is
    // shorter than Apart becomes it.
    if (index % BlockLines == 0) {
        bases_.push_back(nullptr);
        blockBase_ = 0;
    }
    if (blockBase_ == 0 && !line.empty() && line.size() < Apart) {
        bases_.back() = line.data();
        blockBase_ = reinterpret_cast<std::uintptr_t>(line.data());
    }
    // The quick end stops at the block's end, so the next block's first line comes here for its
    // base: index 70 with capacity 128 gives 2 * 64 = 128.
    if (blockBase_ != 0)
        quickEnd_ = std::min(capacity_, (index / BlockLines + 1) * BlockLines);
    // Taken as unsigned numbers, a line before the base lies far beyond it.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(line.data()) - blockBase_;
    if (line.empty())
        places_[index] = {0, 0};
    else if (blockBase_ != 0 && offset < Apart && line.size() < Apart)
        places_[index] = {static_cast<std::uint16_t>(offset),
                          static_cast<std::uint16_t>(line.size())};
    else {
        apart_.emplace_back(index, line);
        places_[index] = {0, Apart};
    }
}

std::string_view LineViews::LineApart(std::size_t index) const noexcept {
    const auto at =
        std::ranges::lower_bound(apart_, index, {}, [](const auto &line) { return line.first; });
    return at->second;
}

} // namespace qor
