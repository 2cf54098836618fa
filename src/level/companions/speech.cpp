/*
 * Looks a line up by its key and broadcasts it with its speaker as a Monolog event.
 */
#include "level/companions/speech.h"

#include "core/events.h"
#include "core/monolog_param.h"
#include "core/services/language_manager.h"
#include "platform/resources/fields.h"

void Speech::Translate() {
    if (const LanguageJson* table = LanguageManager::Instance()->Level()) {
        // The present text is the fallback, so a missing key or table leaves it unchanged.
        m_base_text = table->Get(m_key_language, m_base_text);
    }
}

void Speech::Say(Object& speaker) const { events::Monolog.Broadcast({&speaker, m_pos, m_color, m_base_text, m_time}); }

void Speech::Describe(Fields& fields) {
    fields("m_base_text", m_base_text);
    fields("m_pos", m_pos);
    fields("m_color", m_color);
    fields("m_time", m_time);
    fields("m_key_language", m_key_language);
}
