// Dates in the OLE Automation convention used by the settings header: days
// since 30 December 1899, the fraction being the time of day.
#pragma once

namespace kestrune {

// The date value of a local calendar date and time of day. Before the
// epoch the convention keeps the fraction positive in magnitude: 6:00 on
// 29 December 1899 is -1.25.
double OleAutomationDate(int year, unsigned month, unsigned day, int hour, int minute, int second,
                         int millisecond) noexcept;

// The current local date and time as a date value.
double CurrentOleAutomationDate() noexcept;

} // namespace kestrune
