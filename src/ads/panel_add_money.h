#pragma once

#include "ui/panels/sliding_panel.h"

class PanelAD200Money;

/// The shop's offer of coins for a video.
class PanelAddMoney : public SlidingPanel {
public:
    /// The coins are in the stored wallet.
    Event<> OnMoneyUpdate;

    PanelAddMoney();

    void ShowPanel(Callback<> callback = {}) override;

private:
    void OnCreate() override;

    void OfferCoins();
    void Pay() const;

    Handle<Button> m_button_ad_money;
    Handle<PanelAD200Money> m_panel_ad_200_money;
};
