#pragma once

#include "core/services/language_game.h"
#include "ui/panels/sliding_panel.h"

/// The five flags, over the settings.
class PanelSelectLanguage : public SlidingPanel {
public:
    PanelSelectLanguage()
        : SlidingPanel({.m_start_position{0, 4000}, .m_hide_position{0, -4000}, .m_dimmer = "Fade"}) {}

    /// The callback runs once a language has been chosen, not when the panel is left without a choice.
    void ShowPanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    void Choose(SystemLanguage language);

    Callback<> m_callback;
};
