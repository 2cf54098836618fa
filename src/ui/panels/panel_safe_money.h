#pragma once

#include "ui/panels/sliding_panel.h"

class PanelWatchAd;
class Text;

/// Shows what a safe holds, and pays it for a video.
class PanelSafeMoney : public SlidingPanel {
public:
    PanelSafeMoney();

    /// The callback pays the money.
    void Show(int money, Callback<> callback);
    /// Here the callback finds game time running again.
    void HidePanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    void OfferMoney();

    Callback<> m_callback;
    Handle<Button> m_button_ad;
    Handle<Text> m_text_money;
    Handle<PanelWatchAd> m_panel_watch_ad;
};
