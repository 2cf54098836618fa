#pragma once

#include "ui/panels/sliding_panel.h"

/// Says that the connection is lost, and leads out of the level: to the menu, or into it afresh.
class PanelErrorNetwork final : public SlidingPanel {
public:
    Event<> OnClickToMenu;
    Event<> OnClickRestartLevel;

    PanelErrorNetwork() : SlidingPanel(FromTheRight()) {}

private:
    void OnCreate() override;
};
