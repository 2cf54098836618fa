/*
 * Fades a panel by blending its opacity group, with the content switched on before the blend and
 * off after it. `OnCreate` finds both objects, so it has to run before a show.
 */
#include "ui/panels/fading_panel.h"

#include "platform/scene/tween.h"
#include "platform/widgets/opacity_group.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

FadingPanel::FadingPanel(std::string_view content, Manner manner)
    : AbstractPanel(kFadeSeconds, manner), m_content(content) {}

// Stays true throughout the fade out, as the content is switched off after it.
bool FadingPanel::isActivePanel() const { return m_panel && m_panel->IsSwitchedOn(); }

void FadingPanel::OnCreate() {
    m_panel = &Owner().Require(m_content);
    m_canvas_group = m_panel->Get<OpacityGroup>();
    if (!m_canvas_group) m_canvas_group = &Owner().Require<OpacityGroup>(".");
    Conceal();
}

bool FadingPanel::IsOpaque() const { return m_canvas_group->Opacity() == 1; }

Routine FadingPanel::Enter() {
    m_panel->SetActive(true);
    // Handed back for the caller to await; the content is already on by then.
    return BlendOpacity(0, 1);
}

void FadingPanel::Conceal() { m_panel->SetActive(false); }

Routine FadingPanel::BlendOpacity(float from, float to) {
    for (Tween fade(m_time_move, Tween::Clock::Real); fade.Advance(); co_await NextFrame{}) {
        m_canvas_group->SetOpacity(fade.Between(from, to));
    }
}
