#pragma once

#include "ui/panels/fading_panel.h"

/// Asks the player to rate the game in its store.
class PanelRateUs : public FadingPanel {
public:
    PanelRateUs() : FadingPanel("ImageFade", {.m_stops_time = true}) {}

    bool isActivePanel() const override { return false; }
    void RateUsShow() { ShowPanel(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Decline();
    void Rate();
};
