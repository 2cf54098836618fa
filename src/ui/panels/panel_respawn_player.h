#pragma once

#include "core/constants.h"
#include "ui/panels/sliding_panel.h"

/// Lets one of two players come back for a life from their shared pool, or add a life to it for a video.
class PanelRespawnPlayer : public SlidingPanel {
public:
    static constexpr int kLivesPerLevel = 52;

    static inline int m_curr_life = kLivesPerLevel;
    /// A respawn has left so many lives.
    static inline Event<int> OnLifeChange;

    PanelRespawnPlayer();

    void Describe(Fields& fields) override;

    void Show(Callback<> callback = {});
    void ShowPanel(Callback<> callback = {}) override;
    /// Does nothing while the panel is hidden.
    void UpdateLife(int life);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Respawn();
    void AddLife();

    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    Handle<Button> m_button_respawn;
    Handle<Button> m_button_ad_life;
};
