#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "report/RealValueText.h"

namespace kestrune {
namespace {

struct RealCase {
    float value;
    const char* text;
};

// Values as settings files hold them, and their texts in value rows.
const RealCase Examples[] = {
    {0.1f, "0.1"},
    {3.0f, "3"},
    {2.75f, "2.75"},
    {100.0f, "100"},
    {-0.25f, "-0.25"},
    {0.000004f, "0"},
    {1234567.875f, "1234567.88"}, // nine significant digits, not 1234567.875
    {0.016f, "0.016"},
    {2.999999f, "3"},
    {10.0f, "10"},
    {0.75f, "0.75"},
    {0.001f, "0.001"},
    {1.1f, "1.1"},
    {5.75f, "5.75"},
    {3000.0f, "3000"},
    {-1.0f, "-1"},
    {0.00001f, "0.00001"},       // stored just below 0.00001, rounds up to it
    {0.000015f, "0.00001"},      // stored just below the half-way point
    {123456.789f, "123456.789"}, // three decimals left after six integer digits
    {99999.9921875f, "99999.9922"},
    {0.999999f, "1"}, // the carry reaches the integer part
    {999999.875f, "999999.875"},
    {123456792.0f, "123456792"},
};

// Values the default rules never come near: each still has one defined text.
const RealCase EdgeValues[] = {
    {1e9f, "1000000000"},
    {-1e9f, "-1000000000"},
    {1e20f, "100000002000000000000"}, // stored as 100000002004087734272
    {std::numeric_limits<float>::max(), "340282347000000000000000000000000000000"},
    {1.5e9f, "1500000000"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {-std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity"},
    {std::numeric_limits<float>::denorm_min(), "0"},
    {-std::numeric_limits<float>::denorm_min(), "0"},
    {std::numeric_limits<float>::min(), "0"},
    {-0.0f, "0"},
    {-0.000004f, "0"}, // rounds to zero, so no sign
    // Exact half-way cases round away from zero.
    {0.078125f, "0.07813"},
    {-0.078125f, "-0.07813"},
    {0.015625f, "0.01563"},
    {12345.03125f, "12345.0313"},
    {2.5e-6f, "0"}, // stored below the half-way point 0.0000025
};

void ExpectTexts(const RealCase* begin, const RealCase* end) {
    for (const RealCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->text);
        EXPECT_EQ(FormatRealValue(c->value), c->text);
    }
}

TEST(FormatRealValue, ExamplesGiveTheirTexts) { ExpectTexts(std::begin(Examples), std::end(Examples)); }

TEST(FormatRealValue, EdgeValuesGiveDefinedTexts) { ExpectTexts(std::begin(EdgeValues), std::end(EdgeValues)); }

// The value is rounded once from the stored single: a single just below a
// five-decimal half-way point must not be pushed over it by an earlier
// rounding to fewer significant digits.
TEST(FormatRealValue, RoundsOnceFromTheStoredSingle) {
    const float below = std::nextafter(0.078125f, 0.0f); // 0.07812499...
    const float above = std::nextafter(0.078125f, 1.0f);
    EXPECT_EQ(FormatRealValue(below), "0.07812");
    EXPECT_EQ(FormatRealValue(above), "0.07813");
    const float nextAfterTenth = std::nextafter(0.1f, 1.0f);
    EXPECT_NE(nextAfterTenth, 0.1f);
    EXPECT_EQ(FormatRealValue(nextAfterTenth), "0.1");
}

TEST(FormatRealValue, TextHasNoTrailingZerosAndNoBarePoint) {
    for (float v = -50.0f; v <= 50.0f; v += 0.37f) {
        const std::string text = FormatRealValue(v);
        SCOPED_TRACE(text);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '.');
        if (text.find('.') != std::string::npos) {
            EXPECT_NE(text.back(), '0');
        }
        EXPECT_EQ(text.find(','), std::string::npos);
    }
}

TEST(TrimFixedPointText, StripsZerosAfterThePointOnly) {
    const struct {
        const char* fixed;
        const char* text;
    } cases[] = {
        {"0.10000", "0.1"},
        {"3.00000", "3"},
        {"100.00000", "100"},
        {"-0.25000", "-0.25"},
        {"0.00000", "0"},
        {"10.50000", "10.5"},
        {"1234567.88000", "1234567.88"},
        {"-1000.00000", "-1000"},
        {"7.", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(TrimFixedPointText(c.fixed), c.text);
    }
}

TEST(TrimFixedPointText, TextWithoutPointGivesTheErrorText) {
    EXPECT_EQ(TrimFixedPointText("12,50000"), "Error : No decimal point in string!");
    EXPECT_EQ(TrimFixedPointText("100"), NoDecimalPointText);
    EXPECT_EQ(TrimFixedPointText(""), NoDecimalPointText);
}

// A program on a German desktop runs with a comma locale; value texts must
// not follow it.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        saved_ = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
        }
        if (!active_) GTEST_SKIP() << "no comma locale installed on this machine";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
    bool active_ = false;
};

TEST_F(CommaLocale, TextsKeepTheirPoint) {
    ExpectTexts(std::begin(Examples), std::end(Examples));
    ExpectTexts(std::begin(EdgeValues), std::end(EdgeValues));
}

} // namespace
} // namespace kestrune
