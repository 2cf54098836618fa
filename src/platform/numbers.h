#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes a number by a pattern: "0" is a digit that is always shown, "#" one that is left out when it is
/// a leading or trailing zero ("0", "00", "0.00", "#.#"). Halves round away from zero, and "-0" never shows.
std::string FormatNumber(float value, std::string_view pattern = "0");

/// The nearest `int`. Sums and prices are worked out in 64 bits and come back through here.
int Saturated(std::int64_t value);

/// Drops the fraction, stops at the ends of `int`, and makes 0 of what is no number.
int Truncated(double value);

/// The number that all the digits of a name make together: 12 for "level_12", 0 when it has none.
int NumberIn(std::string_view name);
