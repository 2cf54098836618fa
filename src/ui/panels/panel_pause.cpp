/*
 * Wires the buttons of the pause dialog, which all hide it.
 */
#include "ui/panels/panel_pause.h"

void PanelPause::OnCreate() {
    SlidingPanel::OnCreate();
    // The event is raised before the hide lets game time run again.
    OnClick("Panel/ButtonExit", [this] { HidePanel([] { OnToMenu.Raise(); }); });
    OnClick("Panel/ButtonRestartGame", [this] { HidePanel([] { OnRestart.Raise(); }); });
    OnClick("Panel/ButtonPlay", [this] { HidePanel(); });
}
