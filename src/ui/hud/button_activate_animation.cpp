/*
 * Fades a button in on PlEntry and out on PlExit, and hears both events only while enabled. The
 * button can be clicked only between the end of a fade in and the start of the next fade out. It
 * starts out hidden.
 */
#include "ui/hud/button_activate_animation.h"

#include "core/events.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ButtonActivateAnimation::PlayerEntryZoneActivation() {
    // Both fades write the same colour, and an older fade out would end by switching the image off
    // under the new one.
    StopRoutines();
    Run(FadeIn());
}

void ButtonActivateAnimation::PlayerExitZoneActivation() {
    StopRoutines();
    Run(FadeOut());
}

void ButtonActivateAnimation::OnCreate() {
    m_image = &Owner().Require<Image>(".");
    m_button = &Owner().Require<Button>(".");
    // Taken once, before any fade has touched it: read later, it could be a half-faded colour, and
    // the button would never regain its full one.
    m_color_image = m_image->GetColor();
    m_button->SetInteractable(false);
    m_image->SetEnabled(false);
}

void ButtonActivateAnimation::OnEnable() {
    WhileEnabled(events::PlEntry.Listen([this] { PlayerEntryZoneActivation(); }));
    WhileEnabled(events::PlExit.Listen([this] { PlayerExitZoneActivation(); }));
}

// Each fade starts from its own end, not from what shows: one cut short by the other jumps.
Routine ButtonActivateAnimation::FadeIn() {
    m_image->SetEnabled(true);
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) {
        m_image->SetColor(fade.Between(m_color_image.WithAlpha(0), m_color_image));
    }
    m_button->SetInteractable(true);
}

Routine ButtonActivateAnimation::FadeOut() {
    // Comes before the first step of the fade, so a button on its way out takes no more clicks.
    m_button->SetInteractable(false);
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) {
        m_image->SetColor(fade.Between(m_color_image, m_color_image.WithAlpha(0)));
    }
    m_image->SetEnabled(false);
}
