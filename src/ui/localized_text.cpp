/*
 * When enabled, the component looks its key up in the chosen table and writes the result over its
 * Text, so the lookup is repeated at the next enabling.
 */
#include "ui/localized_text.h"

#include "core/services/language_manager.h"
#include "platform/resources/fields.h"
#include "platform/widgets/text.h"

namespace {

std::string Translate(LocalizedText::Table table, std::string_view key, std::string_view def) {
    switch (table) {
        case LocalizedText::Table::Menu: return LanguageManager::MenuText(key, def);
        case LocalizedText::Table::SelectPlayer: return LanguageManager::SelectPlayerText(key, def);
        default: return LanguageManager::LevelUIText(key, def);
    }
}

}  // namespace

void LocalizedText::Describe(Fields& fields) {
    fields("table", m_table);
    fields.Require("key", m_key);
}

void LocalizedText::OnEnable() {
    Text& text = Owner().Require<Text>(".");
    // The words now on the widget go in as the default for the lookup, so they are read before
    // being replaced.
    text.SetText(Translate(m_table, m_key, text.GetText()));
}
