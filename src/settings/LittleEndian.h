// Alignment-1 little-endian field types for the packed settings record.
//
// Every multi-byte number in a settings file is little-endian and sits at
// an arbitrary byte offset. These wrappers hold the raw bytes, so a struct
// built from them has alignment 1, no padding and the exact file layout on
// any host; reading and writing goes through memcpy-free byte assembly, so
// there is never an unaligned access.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace kestrune {

template <typename T>
struct LE {
    static_assert(std::is_arithmetic_v<T>);
    using value_type = T;
    unsigned char bytes[sizeof(T)];

    constexpr T get() const noexcept {
        using U =
            std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        U u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(bytes[i]) << (8 * i)));
        return std::bit_cast<T>(u);
    }
    constexpr void set(T value) noexcept {
        using U =
            std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        const U u = std::bit_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    }
    constexpr operator T() const noexcept { return get(); }
    constexpr LE& operator=(T value) noexcept {
        set(value);
        return *this;
    }
};

using U8 = LE<std::uint8_t>;
using I8 = LE<std::int8_t>;
using U16 = LE<std::uint16_t>;
using I16 = LE<std::int16_t>;
using I32 = LE<std::int32_t>;
using U32 = LE<std::uint32_t>;
using Single = LE<float>;
using Double = LE<double>;
// A flag byte: 0 is "No", 1 is "Yes"; other values may appear in damaged files.
struct Bool8 : U8 {
    using U8::operator=;
};

static_assert(sizeof(U8) == 1 && alignof(U8) == 1);
static_assert(sizeof(I16) == 2 && alignof(I16) == 1);
static_assert(sizeof(Single) == 4 && alignof(Single) == 1);
static_assert(sizeof(Double) == 8 && alignof(Double) == 1);
static_assert(sizeof(Bool8) == 1);

// A counted string of capacity N: a length byte and N character bytes.
// Only the first min(length, N) characters carry meaning; a length byte
// above N comes only from a damaged file and is clamped, never trusted.
template <std::size_t N>
struct CountedString {
    unsigned char length;
    char chars[N];

    std::size_t size() const noexcept { return std::min<std::size_t>(length, N); }
    std::string_view view() const noexcept { return {chars, size()}; }

    // Writes the length byte and the characters only; the bytes after the
    // text keep what they held.
    void assign(std::string_view text) noexcept {
        const std::size_t n = std::min(text.size(), N);
        length = static_cast<unsigned char>(n);
        if (n) std::memcpy(chars, text.data(), n);
    }
    friend bool operator==(const CountedString& a, const CountedString& b) noexcept { return a.view() == b.view(); }
};

} // namespace kestrune
