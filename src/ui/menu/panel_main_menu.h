#pragma once

#include "ui/panels/fading_panel.h"

/// The title screen's buttons: play, settings and the studio's games.
class PanelMainMenu : public FadingPanel {
public:
    Event<> OnClickSelectLevel;
    Event<> OnClickSettings;
    Event<> OnClickShowPelloxPanel;

    PanelMainMenu() : FadingPanel("Panel") {}

private:
    void OnCreate() override;

    /// Settings and the studio wait for the fade-in to finish; play does not.
    void OnceShown(const Event<>& event, std::string_view analytics_event);
};
