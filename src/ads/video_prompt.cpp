/*
 * Stores what a yes should do and runs it when the ad button is pressed. Offer wraps a reward so
 * that a yes hands it on to ADS_manager, which grants it when earned.
 */
#include "ads/video_prompt.h"

#include "ads/ads_manager.h"

VideoPrompt::VideoPrompt(Tween::Clock dim_clock)
    : SlidingPanel({.m_start_position{0, -3000},
                    .m_hide_position{0, 3000},
                    .m_time_move = 0.2f,
                    .m_dimmer = "Fade",
                    .m_dim_alpha = 0.8f,
                    .m_dim_clock = dim_clock}) {}

void VideoPrompt::ShowPanel(Callback<> callback) {
    m_callback_ads = std::move(callback);
    SlidingPanel::ShowPanel();
}

void VideoPrompt::Offer(const Component& panel, Callback<> reward) {
    ShowPanel([asker = Handle<const Component>(&panel), reward = std::move(reward)] {
        // The panel may have gone while the prompt was open; ShowVideoFor checks again before it
        // grants the reward.
        if (asker) ADS_manager::ShowVideoFor(*asker, reward);
    });
}

void VideoPrompt::OnCreate() {
    SlidingPanel::OnCreate();
    OnClick("Panel/ButtonBack", [this] { HidePanel(); });
    OnClick("Panel/ButtonAd", [this] {
        // Empty when ShowPanel was called without a callback; the button then just closes the
        // prompt.
        if (m_callback_ads) m_callback_ads();
        HidePanel();
    });
}
