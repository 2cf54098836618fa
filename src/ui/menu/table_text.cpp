/*
 * Fills a text widget from a language table, taking an empty result as a missing text.
 */
#include "ui/menu/table_text.h"

#include "core/services/language_json.h"
#include "platform/widgets/text.h"

void PutTableText(Text& text, const LanguageJson* table, std::string_view key) {
    if (!table) return;
    if (const std::string found = table->Get(key); !found.empty()) text.SetText(found);
}
