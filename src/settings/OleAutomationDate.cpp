/*
 * Converts a calendar date and time of day to a day number with a fraction, and does the same for
 * the system clock after breaking it down into local time.
 */
#include "settings/OleAutomationDate.h"

#include <chrono>
#include <ctime>

namespace kestrune {

double OleAutomationDate(int year, unsigned month, unsigned day, int hour, int minute, int second,
                         int millisecond) noexcept {
    using namespace std::chrono;
    constexpr sys_days epoch = sys_days{std::chrono::year{1899} / December / 30};
    // A day past the month's end runs on into the next month, so 31 April counts as 1 May; the
    // month must be 1 to 12.
    const sys_days date = sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const double days = static_cast<double>((date - epoch).count());
    const double fraction = ((hour * 60.0 + minute) * 60.0 + second + millisecond / 1000.0) / 86400.0;
    return days < 0 ? days - fraction : days + fraction;
}

double CurrentOleAutomationDate() noexcept {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The time_t holds whole seconds, so the milliseconds come from the clock itself; the
    // remainder is negative before 1970 and is then passed as 0.
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return OleAutomationDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                             static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec,
                             static_cast<int>(millisecond < 0 ? 0 : millisecond));
}

} // namespace kestrune
