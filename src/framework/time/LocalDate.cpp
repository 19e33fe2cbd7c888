/*
 * Turns Unix seconds and date texts into a day count and back. The time zone enters only in
 * LocalTime; from year, month and day onwards it is plain calendar arithmetic, so neighbouring
 * dates differ by 1 even when the clocks change between them.
 */
#include "framework/time/LocalDate.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace lapfield {
namespace {

std::tm LocalTime(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

LocalDate DateOf(int year, int month, int day) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {static_cast<int>(date.time_since_epoch().count())};
}

} // namespace

LocalDate LocalDate::At(std::int64_t unixSeconds) {
    const std::tm local = LocalTime(unixSeconds);
    // std::tm counts years from 1900 and months from 0.
    return DateOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int LocalDate::SecondOfDay(std::int64_t unixSeconds) {
    const std::tm local = LocalTime(unixSeconds);
    // 13:05:09 gives (13 * 60 + 5) * 60 + 9 = 47109.
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

std::string LocalDate::ToText() const {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return fmt::format("{:04}-{:02}-{:02} 00:00:00", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::optional<LocalDate> LocalDate::FromText(std::string_view text) {
    // substr throws when it starts beyond the end, so a short or empty text is refused first.
    if (text.size() < std::string_view("yyyy-mm-dd").size())
        return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t length) {
        return ParseNumber<int>(text.substr(at, length)).value_or(0);
    };
    // Only a real date comes out as the text it was made from.
    const LocalDate date = DateOf(field(0, 4), field(5, 2), field(8, 2));
    // "2025-02-30 00:00:00" becomes 2 March and no longer matches.
    return date.ToText() == text ? std::optional(date) : std::nullopt;
}

} // namespace lapfield
