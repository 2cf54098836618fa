/*
 * Loads a table of texts from JSON and answers lookups, falling back to the caller's default.
 */
#include "core/services/language_json.h"

#include "platform/resources/catalogue.h"

bool LanguageJson::Load(std::string_view path) {
    const std::optional<std::string> text = Catalogue::ReadText(std::string(path) + ".json");
    // A failed load also drops the previous table, so each later Get returns its default.
    m_node = text ? ParseTextTable(*text) : std::nullopt;
    return m_node.has_value();
}

std::string LanguageJson::Get(std::string_view key, std::string_view def) const {
    if (!m_node) return std::string(def);
    const auto member = m_node->find(key);
    return member == m_node->end() ? std::string(def) : member->second;
}
