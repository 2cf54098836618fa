#pragma once

#include "ui/panels/sliding_panel.h"

/// Who made the game, over the settings.
class PanelCredit : public SlidingPanel {
public:
    PanelCredit() : SlidingPanel({.m_start_position{0, 4000}, .m_hide_position{0, -4000}, .m_dimmer = "Fade"}) {}

private:
    void OnCreate() override;
};
