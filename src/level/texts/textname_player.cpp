/*
 * Fills a name label on request and then moves it after its target each late frame, at a fixed
 * offset.
 */
#include "level/texts/textname_player.h"

#include "platform/resources/fields.h"
#include "platform/widgets/text.h"

void TextnamePlayer::SetText(Object* target, std::string_view name, bool is_hide) {
    m_is_hide = is_hide;
    Owner().SetActive(!is_hide);
    Label().SetText(name);
    Label().SetColor(m_color);
    m_target = target;
}

void TextnamePlayer::Describe(Fields& fields) {
    fields("m_pos", m_pos);
    fields("m_color", m_color);
}

// OnLoaded calls this first, so a missing widget shows up at load and not at the first name.
Text& TextnamePlayer::Label() {
    if (!m_text) m_text = &Owner().Require<Text>("Text");
    return *m_text;
}

// Where the player is seen, between his physics steps.
void TextnamePlayer::OnLateFrame() {
    // Without a target the label stays where it last stood.
    if (!m_is_hide && m_target) Owner().SetPosition(m_target->DrawnPosition() + m_pos);
}
