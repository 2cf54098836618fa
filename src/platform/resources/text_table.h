#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The texts of a flat JSON object by key. A string stands as it is; a number, true or false as JSON writes it.
/// Members that hold nothing to show (null, a list, an object) are left out.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Nothing when the text is not one JSON object.
std::optional<TextTable> ParseTextTable(std::string_view text);
