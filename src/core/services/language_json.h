#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/text_table.h"

/// The texts of one area of the game in one language, by key.
class LanguageJson {
public:
    /// Reads the resource path + ".json". False, and an empty table, when that is missing or no JSON object.
    bool Load(std::string_view path);

    std::string Get(std::string_view key, std::string_view def = "") const;

private:
    std::optional<TextTable> m_node;
};
