#pragma once

#include "ui/panels/sliding_panel.h"

class Buff;

/// Opens a level with its mission, and hands player one each of two boosts once.
class PanelBoost : public SlidingPanel {
public:
    PanelBoost() : SlidingPanel(FromTheRight()) {}

    void Describe(Fields& fields) override;

    void Show(std::string_view mission, std::string_view brifing, Callback<> callback = {});
    void ShowPanel(Callback<> callback = {}) override;

private:
    struct Boost {
        Buff* m_buff = nullptr;
        Handle<Button> m_button;
        bool m_is_added = false;
    };

    void OnCreate() override;

    static Routine KeepOnOffer(Boost* boost);
    static void Grant(Boost& boost);

    Boost m_money;
    Boost m_damage;
};
