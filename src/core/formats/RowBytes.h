#pragma once
// The bytes of rows as they are written: a block whose unused part is neither filled nor
// checked byte by byte, so that a row is written through a pointer into room known beforehand.
#include <cstddef>
#include <memory>
#include <string_view>

namespace qor {

class RowBytes {
  public:
    RowBytes() = default;
    explicit RowBytes(std::size_t capacity) { Reserve(capacity); }

    std::size_t Size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }
    // Where the next bytes go.
    char *End() { return data_.get() + size_; }
    // Takes the bytes up to `end` (End() or after it, within the room) as written.
    void SetEnd(const char *end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    void Clear() { size_ = 0; }

    bool HasRoom(std::size_t count) const { return capacity_ - size_ >= count; }
    // Room for `count` bytes after the written ones, the block moved to a larger one (at least
    // twice as large) where they do not fit; the room is only asked for, so that the part the
    // rows do not reach costs nothing.
    void Reserve(std::size_t count) {
        if (!HasRoom(count))
            Grow(count);
    }
    // Appends the bytes.
    void Append(std::string_view bytes);

  private:
    void Grow(std::size_t count);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace qor
