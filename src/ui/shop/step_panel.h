#pragma once

#include "ui/panels/sliding_panel.h"

/// One step of the shop: it enters from the right and leaves to the left, and a show or hide that comes while it
/// slides is ignored, so that a hasty press can't leave two steps on the screen.
class StepPanel : public SlidingPanel {
public:
    void ShowPanel(Callback<> callback = {}) override;
    void HidePanel(Callback<> callback = {}) override;

    /// The stored wallet; 0 when there is none.
    static int Money();
    /// Takes the price from the wallet if it holds that much. A negative price counts as 1. The caller saves.
    static bool BuyParam(int price);

protected:
    StepPanel();

    /// Sets a button interactable, with its price under it while it is.
    static void OfferAt(Button& button, bool is_offered, int price);
};
