// Dates of the device's calendar, counted in days since 1970-01-01.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lapfield {

struct LocalDate {
    [[nodiscard]] static LocalDate At(std::int64_t unixSeconds);

    /// What the device's clock shows at that moment, in seconds since midnight.
    [[nodiscard]] static int SecondOfDay(std::int64_t unixSeconds);

    /// "2025-06-16 00:00:00", whatever the locale.
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] static std::optional<LocalDate> FromText(std::string_view text);

    int days = 0;
};

} // namespace lapfield
