#pragma once

#include "ui/panels/sliding_panel.h"

/// Freezes the level, and offers to play on, to restart or to leave.
class PanelPause : public SlidingPanel {
public:
    static inline Event<> OnToMenu;
    static inline Event<> OnRestart;

    PanelPause() : SlidingPanel(FromTheRight(), {.m_stops_time = true}) {}

private:
    void OnCreate() override;
};
