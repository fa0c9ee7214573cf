// Decimal text of an integer without touching the heap.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

namespace kestrune {

class NumberText {
public:
    explicit NumberText(long long value) noexcept {
        const auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
        length_ = static_cast<std::size_t>(result.ptr - buffer_);
    }
    std::string_view view() const noexcept { return {buffer_, length_}; }

private:
    char buffer_[24];
    std::size_t length_;
};

} // namespace kestrune
