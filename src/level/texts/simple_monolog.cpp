#include "level/texts/simple_monolog.h"

#include "platform/scene/time.h"
#include "platform/widgets/text.h"

void SimpleMonolog::Show(const Param& param) {
    m_is_hide = false;
    Owner().SetActive(true);
    Lines().SetText(Lines().GetText() + param.m_text + "\n");
    Lines().SetColor(param.m_color);
    m_target = param.m_transform;
    m_pos = param.m_pos;
    m_colldown = param.m_time;
    if (IsSpeakerThere()) Owner().SetPosition(m_target->DrawnPosition() + m_pos);
}

void SimpleMonolog::Hide() {
    m_is_hide = true;
    Lines().SetText("");
    m_target = nullptr;
    Owner().SetActive(false);
}

Text& SimpleMonolog::Lines() {
    if (!m_text) m_text = &Owner().Require<Text>("Text");
    return *m_text;
}

// A speaker who has gone, or lies in the pool, takes his bubble with him. The bubble keeps to where he is seen,
// between his physics steps.
void SimpleMonolog::OnFrame() {
    if (m_is_hide) return;
    if (m_colldown > 0 && IsSpeakerThere()) {
        Owner().SetPosition(m_target->DrawnPosition() + m_pos);
    } else {
        Hide();
    }
    if (m_colldown > 0) m_colldown -= Time::Delta();
}
