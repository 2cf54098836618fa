#pragma once

#include "ui/panels/sliding_panel.h"

class Text;

/// Chooses between one player, two on this device and a game over the local network.
class PanelSelectPlayerMode : public SlidingPanel {
public:
    Event<> OnClickBack;
    Event<> OnClickSelectPlayer;
    Event<> OnClickLocalMultiplayer;

    PanelSelectPlayerMode()
        : SlidingPanel({.m_start_position{0, -2000}, .m_hide_position{0, 2000}, .m_time_move = 0.5f}) {}

    void ShowPanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    /// Hides the panel, if it is shown, before the button acts.
    void OnButton(std::string_view path, Callback<> action);
    void ChooseDevicePlayers(bool is_two_player);

    Handle<Text> m_text_select_mode;
    Handle<Text> m_text_player_1;
    Handle<Text> m_text_player_2;
};
