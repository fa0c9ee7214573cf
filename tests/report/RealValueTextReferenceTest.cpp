// FormatRealValue against a second, independent way of making the same
// text: the single is split into its integer mantissa and power of two, and
// the rounding to nine significant digits or five decimals (whichever keeps
// fewer) is done in exact integer arithmetic. Every single below 1e9 that
// the sweep visits must come out the same both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "report/RealValueText.h"

namespace kestrune {
namespace {

// The value-row text of a finite single of magnitude below 1e9. An exact
// half-way case rounds away from zero and a value that rounds to zero is
// written without a sign, as FormatRealValue documents for these choices.
std::string ReferenceText(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t biased = (bits >> 23) & 0xFFu;
    std::uint64_t mantissa = bits & 0x7FFFFFu;
    int exponent = -149;
    if (biased != 0) {
        mantissa |= 0x800000u;
        exponent = static_cast<int>(biased) - 150;
    }
    // |value| = mantissa * 2^exponent, with exponent <= 6 below 1e9.

    const std::uint64_t whole = exponent >= 0 ? mantissa << exponent : exponent <= -64 ? 0 : mantissa >> -exponent;
    const int integerDigits = whole == 0 ? 0 : static_cast<int>(std::to_string(whole).size());
    const int kept = std::min(5, 9 - integerDigits);
    std::uint64_t scale = 1;
    for (int i = 0; i < kept; ++i) scale *= 10;

    // |value| * 10^kept, rounded half up: below 2^41 * 2^6 * 10^5, no overflow.
    const std::uint64_t product = mantissa * scale;
    std::uint64_t rounded = 0;
    if (exponent >= 0) {
        rounded = product << exponent;
    } else {
        const int shift = -exponent;
        if (shift < 64) {
            rounded = product >> shift;
            const std::uint64_t rest = product - (rounded << shift);
            if (rest >= (std::uint64_t{1} << (shift - 1))) ++rounded;
        }
        // From 2^64 down the product (below 2^41) is under half a unit.
    }

    std::string digits = std::to_string(rounded);
    if (digits.size() <= static_cast<std::size_t>(kept)) digits.insert(0, kept + 1 - digits.size(), '0');
    std::string text = (negative && rounded != 0 ? "-" : "") + digits.substr(0, digits.size() - kept) + "." +
                       digits.substr(digits.size() - kept) + std::string(5 - kept, '0');

    const std::size_t point = text.find('.');
    const std::size_t last = text.find_last_of("123456789");
    if (last == std::string::npos || last < point) return text.substr(0, point);
    return text.substr(0, last + 1);
}

TEST(FormatRealValueReference, ReferenceReproducesTheDocumentedExamples) {
    EXPECT_EQ(ReferenceText(0.1f), "0.1");
    EXPECT_EQ(ReferenceText(3.0f), "3");
    EXPECT_EQ(ReferenceText(-0.25f), "-0.25");
    EXPECT_EQ(ReferenceText(0.000004f), "0");
    EXPECT_EQ(ReferenceText(1234567.875f), "1234567.88");
    EXPECT_EQ(ReferenceText(2.999999f), "3");
    EXPECT_EQ(ReferenceText(0.016f), "0.016");
}

void ExpectSameText(float value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e9f) return;
    ASSERT_EQ(FormatRealValue(value), ReferenceText(value)) << "bits " << std::bit_cast<std::uint32_t>(value);
}

// Singles around half-way points of the fifth decimal up to 20 (every 41st), where
// one unit in the last place decides between rounding down and up.
TEST(FormatRealValueReference, AgreesAroundTheHalfWayPointsOfTheFifthDecimal) {
    for (int k = 0; k < 2000000; k += 41) {
        const float middle = static_cast<float>((k + 0.5) / 100000.0);
        float value = std::nextafter(std::nextafter(middle, 0.0f), 0.0f);
        for (int step = 0; step < 5; ++step) {
            ExpectSameText(value);
            ExpectSameText(-value);
            value = std::nextafter(value, 1e9f);
        }
    }
}

// Singles spread over every exponent below 1e9, subnormals included, by a
// fixed linear congruential walk over the bit patterns.
TEST(FormatRealValueReference, AgreesOverTheWholeRangeBelowOneBillion) {
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        ExpectSameText(std::bit_cast<float>(state));
    }
    for (const float value : {0.0f, -0.0f, 1e-45f, -1e-45f, 0.00001f, 0.000005f, 0.000015f, 123456789.0f, 99999.999f,
                              1e9f - 64.0f, 999999936.0f, 0.99999f, 9.999995f, 99999.99f}) {
        ExpectSameText(value);
    }
}

} // namespace
} // namespace kestrune
