/*
 * Turns numbers into text and narrows wide ones to `int`, stopping at its ends instead of
 * wrapping.
 */
#include "platform/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

std::string FormatNumber(float value, std::string_view pattern) {
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    const std::size_t least_whole = std::ranges::count(pattern.substr(0, point), '0');
    const std::size_t least_decimals = std::ranges::count(decimals, '0');

    // Scaling in single precision keeps 0.15f the half that it looks like.
    const float scaled = std::round(std::abs(value) * std::pow(10.0f, static_cast<float>(decimals.size())));
    // Zero, NaN and infinity leave this empty, so only the padding below shows.
    std::string whole = std::isfinite(scaled) && scaled > 0 ? fmt::format("{:.0f}", scaled) : "";
    const bool negative = value < 0 && !whole.empty();

    const std::size_t least_digits = least_whole + decimals.size();
    whole.insert(0, least_digits - std::min(whole.size(), least_digits), '0');
    std::string fraction = whole.substr(whole.size() - decimals.size());
    whole.resize(whole.size() - decimals.size());
    while (fraction.size() > least_decimals && fraction.back() == '0') fraction.pop_back();

    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

int Saturated(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// Clamps before the cast, which is undefined for a value outside `int`; NaN would pass through the
// clamp, so it is caught first.
int Truncated(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int NumberIn(std::string_view name) {
    int number = 0;
    for (const char letter : name) {
        // Stopping at every digit keeps the next product well within 64 bits, however long the
        // name.
        if (letter >= '0' && letter <= '9') number = Saturated(std::int64_t{number} * 10 + (letter - '0'));
    }
    return number;
}
