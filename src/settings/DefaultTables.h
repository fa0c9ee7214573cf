// Building blocks for the default-value tables of the settings modules.
//
// Every default routine is a constant table plus a few lines that copy it
// into the record, so the tables can be read line by line against the
// game's rule documentation. Values are written as plain numbers; V turns
// one into whatever little-endian field it initialises, rounding reals to
// the nearest single.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "settings/LittleEndian.h"

namespace kestrune::defaults {

struct V {
    double value;
    template <typename T>
    constexpr operator LE<T>() const noexcept {
        LE<T> field{};
        field.set(static_cast<T>(value));
        return field;
    }
};

inline constexpr Bool8 MakeFlag(bool on) noexcept {
    Bool8 flag{};
    flag = static_cast<std::uint8_t>(on ? 1 : 0);
    return flag;
}
inline constexpr Bool8 Yes = MakeFlag(true);
inline constexpr Bool8 No = MakeFlag(false);

// A table cell for a field the routine leaves as the record held it.
inline constexpr int NotWritten = INT_MIN;

// Writes a table cell into a 16-bit field unless the cell is NotWritten.
inline void Put(I16& field, int value) noexcept {
    if (value != NotWritten) field = static_cast<std::int16_t>(value);
}
inline void Put(U8& field, int value) noexcept {
    if (value != NotWritten) field = static_cast<std::uint8_t>(value);
}

// Writes the cells of one table row into the fields named by `columns`.
template <typename Record, std::size_t N>
void PutColumns(Record& record, I16 Record::*const (&columns)[N], const int (&cells)[N]) noexcept {
    for (std::size_t i = 0; i < N; ++i) Put(record.*columns[i], cells[i]);
}

// Sets the flags whose bit is in `yes` and clears the others; bit i of
// `yes` belongs to flags[i].
template <typename Record, std::size_t N>
void PutFlags(Record& record, Bool8 Record::*const (&flags)[N], unsigned yes) noexcept {
    static_assert(N <= sizeof(unsigned) * CHAR_BIT);
    for (std::size_t i = 0; i < N; ++i) record.*flags[i] = MakeFlag((yes >> i) & 1u);
}

} // namespace kestrune::defaults
