/*
 * Looks up the Text on its own object at creation, then at start swaps its content for the
 * translation that m_type and m_key select. With a type other than the two handled here the text
 * stays as it is.
 */
#include "core/services/ui_text_language.h"

#include "platform/resources/fields.h"
#include "platform/widgets/text.h"

void UITextLanguage::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_key", m_key);
}

void UITextLanguage::OnCreate() { m_text = Owner().Get<Text>(); }

void UITextLanguage::OnStart() {
    using enum LanguageManager::TypeLanguage;
    if (!m_text) return;
    if (m_type == LEVEL_UI) m_text->SetText(LanguageManager::LevelUIText(m_key, m_text->GetText()));
    if (m_type == SELECTPLAYER) m_text->SetText(LanguageManager::SelectPlayerText(m_key, m_text->GetText()));
}
