/*
 * Spends a life from a static pool to bring a player back, and adds one for a video. The panels
 * share the pool, and a respawn announces the new count so that a panel on show redraws its number
 * and its button.
 */
#include "ui/panels/panel_respawn_player.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "ads/video_offer.h"
#include "core/events.h"
#include "platform/resources/fields.h"
#include "platform/widgets/button.h"

// Deaf while leaving, so that a second press during the slide out can't spend another life.
PanelRespawnPlayer::PanelRespawnPlayer()
    : SlidingPanel(
          {.m_start_position{0, 5000}, .m_hide_position{0, -5000}, .m_dimmer = "ImageFade", .m_dim_alpha = 0.9f},
          {.m_deaf_when_leaving = true}) {}

void PanelRespawnPlayer::Describe(Fields& fields) {
    SlidingPanel::Describe(fields);
    fields("m_type_player", m_type_player);
}

void PanelRespawnPlayer::Show(Callback<> callback) {
    ShowPanel(std::move(callback));
    // Has to follow the show, since a hidden panel ignores the update.
    UpdateLife(m_curr_life);
}

void PanelRespawnPlayer::ShowPanel(Callback<> /*callback*/) {
    SlidingPanel::ShowPanel();
    Run(EnableWhileVideoIsLoaded(m_button_ad_life));
}

void PanelRespawnPlayer::UpdateLife(int life) {
    if (!isActivePanel()) return;
    m_curr_life = life;
    SetText("Panel/TextLive", fmt::format("X {}", life));
    m_button_respawn->SetInteractable(life > 0);
}

void PanelRespawnPlayer::OnCreate() {
    // The pool is static and outlives the panel, so creation fills it again.
    m_curr_life = kLivesPerLevel;
    SlidingPanel::OnCreate();
    SetText("Panel/TextInfo", VideoNotice());
    m_button_respawn = &OnClick("Panel/ButtonRespawn", [this] { Respawn(); });
    m_button_ad_life =
        &OnClick("Panel/ButtonAdLife", [this] { ADS_manager::ShowVideoFor(*this, [this] { AddLife(); }); });
}

void PanelRespawnPlayer::OnEnable() {
    WhileEnabled(OnLifeChange.Listen([this](int life) { UpdateLife(life); }));
}

void PanelRespawnPlayer::Respawn() {
    // Another panel may have spent the last shared life.
    if (m_curr_life <= 0) return UpdateLife(0);
    // The pool drops before the event: from 3 lives the listeners get 2, and from 1 they get 0,
    // which disables the respawn button.
    OnLifeChange.Raise(--m_curr_life);
    events::ResetLife.Broadcast(m_type_player);
    HidePanel();
}

void PanelRespawnPlayer::AddLife() {
    UpdateLife(++m_curr_life);
    m_button_ad_life->SetInteractable(false);
}
