#pragma once

#include "ui/panels/sliding_panel.h"

/// Asks whether the player really wants to watch a video. It grants nothing itself.
class VideoPrompt : public SlidingPanel {
public:
    /// The callback is what a yes does.
    void ShowPanel(Callback<> callback = {}) override;
    /// Shows the prompt; a yes plays the video, which earns the other panel's reward.
    void Offer(const Component& panel, Callback<> reward);

protected:
    explicit VideoPrompt(Tween::Clock dim_clock);

private:
    void OnCreate() override;

    Callback<> m_callback_ads;
};

/// The prompt of the levels, which spells out the offer.
class PanelWatchAd : public VideoPrompt {
public:
    PanelWatchAd() : VideoPrompt(Tween::Clock::Real) {}

    void SetTextInfo(std::string_view text) { SetText("Panel/TextInfo", text); }
};

/// The prompt of the shop.
class PanelAD200Money : public VideoPrompt {
public:
    PanelAD200Money() : VideoPrompt(Tween::Clock::Game) {}
};
