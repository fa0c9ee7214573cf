// Dates as settings files store them: days since the end of 1899, the time
// of day as the fraction.
#include <gtest/gtest.h>

#include "settings/OleAutomationDate.h"

namespace kestrune::testing {
namespace {

TEST(OleDate, DaysSinceTheEndOf1899WithTheTimeAsFraction) {
    EXPECT_EQ(OleAutomationDate(1899, 12, 30, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(OleAutomationDate(1899, 12, 31, 0, 0, 0, 0), 1.0);
    EXPECT_EQ(OleAutomationDate(1900, 1, 1, 0, 0, 0, 0), 2.0);
    EXPECT_EQ(OleAutomationDate(1900, 3, 1, 0, 0, 0, 0), 61.0);
    EXPECT_EQ(OleAutomationDate(2000, 1, 1, 12, 0, 0, 0), 36526.5);
    EXPECT_EQ(OleAutomationDate(2024, 2, 29, 18, 0, 0, 0), 45351.75);
    EXPECT_NEAR(OleAutomationDate(1999, 12, 31, 23, 59, 59, 500), 36525.0 + 86399.5 / 86400.0, 1e-9);
    EXPECT_EQ(OleAutomationDate(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

} // namespace
} // namespace kestrune::testing
