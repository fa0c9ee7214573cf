#include "report/RealValueText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kestrune {

namespace {

// Digits kept after the point in a value row, and the most significant
// digits a value row ever shows.
constexpr int FractionDigits = 5;
constexpr int SignificantDigits = 9;

// The number of binary digits after the point in the exact value of a
// finite single. Its exact decimal expansion has as many decimal digits
// after the point, so printing with that precision involves no rounding.
int BinaryFractionDigits(float value) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t biased = (bits >> 23) & 0xFFu;
    std::uint32_t mantissa = bits & 0x7FFFFFu;
    int exponent = -149; // subnormals: mantissa * 2^-149
    if (biased != 0) {
        mantissa |= 0x800000u;
        exponent = static_cast<int>(biased) - 150;
    }
    if (mantissa == 0) return 0;
    exponent += std::countr_zero(mantissa);
    return exponent < 0 ? -exponent : 0;
}

} // namespace

// The value is rounded once, from its exact binary value, so a single such as
// 0.1 (0.100000001490116...) never picks up a second rounding on the way.
//
// Choices where the plain rule leaves room:
// - an exact half-way case rounds away from zero: 0.078125 gives 0.07813,
//   -0.078125 gives -0.07813;
// - a value that rounds to zero shows no sign: -0.0 and -0.000004 give 0;
// - from 1e9 upwards the nine significant digits still rule, so the integer
//   part keeps its full length with zeros after the ninth digit and the
//   fixed-point text keeps its point: 1e20 (stored as 100000002004087734272)
//   gives 100000002000000000000;
// - a NaN gives "NaN", the infinities "Infinity" and "-Infinity".
std::string FormatRealValue(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // Exact decimal expansion of |value|: at most 39 integer digits (3.4e38)
    // and 149 fraction digits (the smallest subnormal).
    char exact[200];
    const int exactFraction = BinaryFractionDigits(value);
    const auto printed = std::to_chars(exact, exact + sizeof exact, std::fabs(static_cast<double>(value)),
                                       std::chars_format::fixed, exactFraction);
    const std::string_view text(exact, static_cast<std::size_t>(printed.ptr - exact));
    const std::size_t point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    // One digit run, integer digits then fraction digits, with room for a carry
    // in front and the five fraction digits always present.
    char digits[1 + sizeof exact + FractionDigits];
    char* const run = digits + 1;
    std::memcpy(run, integerPart.data(), integerPart.size());
    if (!fractionPart.empty()) std::memcpy(run + integerPart.size(), fractionPart.data(), fractionPart.size());
    std::size_t runLength = integerPart.size() + fractionPart.size();
    const std::size_t needed = integerPart.size() + FractionDigits + 1;
    if (runLength < needed) {
        std::memset(run + runLength, '0', needed - runLength);
        runLength = needed;
    }

    const int integerDigits = integerPart == "0" ? 0 : static_cast<int>(integerPart.size());
    const int keptFraction = std::min(FractionDigits, SignificantDigits - integerDigits);
    const auto kept = static_cast<std::size_t>(static_cast<int>(integerPart.size()) + keptFraction);

    // Round half away from zero: the expansion is exact, so the first dropped
    // digit alone decides.
    char* first = run;
    std::size_t integerLength = integerPart.size();
    if (run[kept] >= '5') {
        std::size_t i = kept;
        while (i > 0 && run[i - 1] == '9') run[--i] = '0';
        if (i > 0) {
            ++run[i - 1];
        } else {
            *--first = '1';
            ++integerLength;
        }
    }
    const std::size_t keptEnd = static_cast<std::size_t>(run - first) + kept;
    std::fill(first + keptEnd, first + integerLength + FractionDigits, '0');

    std::string fixed;
    fixed.reserve(integerLength + FractionDigits + 2);
    const bool zero = std::all_of(first, first + integerLength + FractionDigits, [](char c) { return c == '0'; });
    if (value < 0 && !zero) fixed.push_back('-');
    fixed.append(first, integerLength);
    fixed.push_back('.');
    fixed.append(first + integerLength, FractionDigits);
    return TrimFixedPointText(fixed);
}

std::string TrimFixedPointText(std::string_view fixedText) {
    const std::size_t point = fixedText.find('.');
    if (point == std::string_view::npos) return std::string(NoDecimalPointText);
    const std::size_t lastSignificant = fixedText.find_last_of("123456789");
    if (lastSignificant == std::string_view::npos || lastSignificant < point)
        return std::string(fixedText.substr(0, point));
    return std::string(fixedText.substr(0, lastSignificant + 1));
}

} // namespace kestrune
