#pragma once

#include "ui/panels/fading_panel.h"

class PanelWatchAd;

/// Offers to leave, to restart, or to revive the players for a video. The level goes on behind it.
class PanelGameOver : public FadingPanel {
public:
    static inline Event<> OnRestart;
    static inline Event<> OnToMenu;

    PanelGameOver() : FadingPanel("ImageFade") {}

    bool isActivePanel() const override { return false; }
    void ShowPanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    Routine AwaitVideo();
    void OfferToContinue();

    Handle<Button> m_button_ad_continue;
    Handle<PanelWatchAd> m_panel_watch_ad;
};
