#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

/// Lets a map with string keys be searched by a view, without building a string.
struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
