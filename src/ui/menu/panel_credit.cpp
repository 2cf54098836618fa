/*
 * Lets the back button slide the credits away while the panel is active.
 */
#include "ui/menu/panel_credit.h"

void PanelCredit::OnCreate() {
    SlidingPanel::OnCreate();
    OnClick("Panel/ButtonBack", [this] {
        if (isActivePanel()) HidePanel();
    });
}
