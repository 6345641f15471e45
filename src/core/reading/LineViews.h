#pragma once
// A list of lines whose bytes are held elsewhere (a source file's buffer, or texts of a list's
// own), in four bytes a line where a std::string_view takes sixteen: a source of 32,700 lines
// holds about 16,000 data lines, and their views were a quarter of a megabyte of the command
// line's peak memory. A line is kept as its offset from the first line of its block of
// BlockLines lines and its length, both below 64 KB; a line that lies before that first line or
// farther beyond it, or that is longer, is kept apart whole. The lines that a reader takes in
// order from one buffer lie within a block's reach while they average less than 500 bytes with
// the lines between them.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace qor {

class LineViews {
  public:
    // Names as std::vector's, so that the code that takes any list of lines takes this one too.
    class const_iterator;

    LineViews() = default;
    template <class Iterator> LineViews(Iterator first, Iterator last) {
        for (; first != last; ++first)
            push_back(*first);
    }
    LineViews(LineViews &&other) noexcept;
    LineViews &operator=(LineViews &&other) noexcept;

    void reserve(std::size_t lines);
    // Inlined: the reader adds one line for every two it reads. Where there is room, the line
    // lies within the block's reach and the block goes on, the line takes a few steps.
    void push_back(std::string_view line) {
        const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(line.data()) - blockBase_;
        if (size_ < quickEnd_ && (offset | line.size()) < Apart) [[likely]]
            places_[size_++] = {static_cast<std::uint16_t>(offset),
                                static_cast<std::uint16_t>(line.size())};
        else
            PushBackSlowly(line);
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::string_view operator[](std::size_t index) const noexcept {
        const Place place = places_[index];
        if (place.length == Apart) [[unlikely]]
            return LineApart(index);
        return {bases_[index / BlockLines] + place.offset, place.length};
    }
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;

  private:
    static constexpr std::size_t BlockLines = 64;
    // The length of a line kept apart.
    static constexpr std::uint16_t Apart = UINT16_MAX;

    struct Place {
        std::uint16_t offset;
        std::uint16_t length;
    };

    // A line that begins a block, one of a block without a base yet, one kept apart, or one
    // for which there is no room.
    void PushBackSlowly(std::string_view line);
    std::string_view LineApart(std::size_t index) const noexcept;

    // The places are left unwritten until a line is added: the room made for the lines that a
    // source file may hold stays untouched memory past those that it holds.
    std::unique_ptr<Place[]> places_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // The first byte of each block's first line that is not empty; nullptr while it has none.
    std::vector<const char *> bases_;
    std::uintptr_t blockBase_ = 0; // the last block's base; 0 while it has none
    // The lines up to this one may be added the quick way: the end of the last block or of the
    // room, whichever comes first; no line while the block has no base.
    std::size_t quickEnd_ = 0;
    std::vector<std::pair<std::size_t, std::string_view>> apart_; // by index, in order
};

// The lines in order, each a std::string_view; random access.
class LineViews::const_iterator {
  public:
    using iterator_concept = std::random_access_iterator_tag;
    using iterator_category = std::input_iterator_tag; // the lines are values, not references
    using value_type = std::string_view;
    using reference = std::string_view;
    using difference_type = std::ptrdiff_t;

    const_iterator() = default;
    const_iterator(const LineViews *lines, std::size_t index) : lines_(lines), index_(index) {}

    std::string_view operator*() const noexcept { return (*lines_)[index_]; }
    std::string_view operator[](difference_type n) const noexcept { return *(*this + n); }
    const_iterator &operator++() noexcept { return *this += 1; }
    const_iterator operator++(int) noexcept { return std::exchange(*this, *this + 1); }
    const_iterator &operator--() noexcept { return *this -= 1; }
    const_iterator operator--(int) noexcept { return std::exchange(*this, *this - 1); }
    const_iterator &operator+=(difference_type n) noexcept {
        index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
        return *this;
    }
    const_iterator &operator-=(difference_type n) noexcept { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) noexcept {
        return it += n;
    }
    friend const_iterator operator+(difference_type n, const_iterator it) noexcept {
        return it += n;
    }
    friend const_iterator operator-(const_iterator it, difference_type n) noexcept {
        return it -= n;
    }
    friend difference_type operator-(const_iterator a, const_iterator b) noexcept {
        return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const_iterator a, const_iterator b) noexcept {
        return a.index_ == b.index_;
    }
    friend auto operator<=>(const_iterator a, const_iterator b) noexcept {
        return a.index_ <=> b.index_;
    }

  private:
    const LineViews *lines_ = nullptr;
    std::size_t index_ = 0;
};

inline LineViews::const_iterator LineViews::begin() const noexcept {
    return {this, 0};
}
inline LineViews::const_iterator LineViews::end() const noexcept {
    return {this, size()};
}

} // namespace qor
