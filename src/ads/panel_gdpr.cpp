/*
 * Asks for consent to personalised adverts and stores the answer. The panel starts switched off,
 * slides in over a dimmed background and slides out on the other side once a button is pressed.
 * Answer writes two settings: that the player has answered, and whether he declined. ADS_manager
 * reads the second one when it is created.
 */
#include "ads/panel_gdpr.h"

#include "platform/resources/config.h"
#include "platform/resources/fields.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/panels/blends.h"

namespace {

/// The slide and the dimming both take this long, in game time.
constexpr float kMoveSeconds = 0.5f;
constexpr float kDimAlpha = 1;

void OpenPrivacyPolicy() {
    std::string link;
    ReadConfig("privacy_policy_link", link);
    Device::OpenLink(link);
}

}  // namespace

void PanelGDPR::Describe(Fields& fields) {
    fields("m_hide_position", m_hide_position);
    fields("m_start_position", m_start_position);
}

void PanelGDPR::ShowPanel() {
    // A hide still under way would otherwise finish by switching off the panel that is being
    // shown.
    StopRoutines();
    Run(DimIn(m_img_fade, kDimAlpha, Tween::Clock::Game));
    m_panel->SetActive(true);
    // The empty Vec2 is the resting place: by default x runs from -2000 to 0 here, and from 0 to
    // 2000 on hiding.
    Run(MovePanel(m_start_position, {}, m_panel, {}));
}

void PanelGDPR::HidePanel() {
    StopRoutines();
    Run(DimOut(m_img_fade, kDimAlpha, Tween::Clock::Game));
    // Switched off in the callback, after the slide, so that the movement is seen.
    Run(MovePanel({}, m_hide_position, m_panel, [this] { m_panel->SetActive(false); }));
}

void PanelGDPR::OnCreate() {
    Object& owner = Owner();
    Button& privacy = owner.Require<Button>("Panel/ButtonPrivacy");
    Button& no = owner.Require<Button>("Panel/ButtonNo");
    Button& yes = owner.Require<Button>("Panel/ButtonYES");
    m_img_fade = &owner.Require<Image>("Fade");
    m_panel = &owner.Require("Panel");
    m_img_fade->Owner().SetActive(false);
    m_panel->SetActive(false);

    WhileAlive(privacy.Clicked.Listen(OpenPrivacyPolicy));
    // The argument means declined, so No passes true and Yes passes false.
    WhileAlive(no.Clicked.Listen([this] { Answer(true); }));
    WhileAlive(yes.Clicked.Listen([this] { Answer(false); }));
}

void PanelGDPR::Answer(bool is_declined) {
    // Kept at once: a player who closes the game next must not be asked again, nor have his answer forgotten.
    Settings::SetInt(kAnswered, 1);
    Settings::SetInt(kDeclined, is_declined ? 1 : 0);
    Settings::Save();
    if (m_panel->IsSwitchedOn()) HidePanel();
}

// The handle and callback are taken by value, because the coroutine uses them after it has been
// suspended.
Routine PanelGDPR::MovePanel(Vec2 start, Vec2 end, Handle<Object> panel, Callback_v2 callback) {
    co_await BlendPosition(panel, start, end, Tween(kMoveSeconds, Tween::Clock::Game));
    if (callback) callback();
}
