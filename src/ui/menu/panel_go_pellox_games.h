#pragma once

#include "ui/panels/sliding_panel.h"

class Text;

/// Points to the studio's other games in the store.
class PanelGoPelloxGames : public SlidingPanel {
public:
    Event<> OnClickBack;

    PanelGoPelloxGames()
        : SlidingPanel({.m_start_position{0, 2000}, .m_hide_position{0, -2000}, .m_time_move = 0.5f}) {}

    void ShowPanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    Handle<Text> m_text;
};
