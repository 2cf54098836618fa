/*
 * Flattens a JSON object into a table of texts.
 */
#include "platform/resources/text_table.h"

#include <nlohmann/json.hpp>

std::optional<TextTable> ParseTextTable(std::string_view text) {
    // With false as the last argument, bad syntax gives a discarded value instead of an exception,
    // and that is no object either.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TextTable table;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            table[key] = value.dump();
        }
    }
    return table;
}
