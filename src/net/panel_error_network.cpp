#include "net/panel_error_network.h"

// The level's fade and its load take over from here, so the panel stays.
void PanelErrorNetwork::OnCreate() {
    SlidingPanel::OnCreate();
    OnClick("Panel/ButtonToMenu", [this] { OnClickToMenu.Raise(); });
    OnClick("Panel/ButtonReload", [this] { OnClickRestartLevel.Raise(); });
}
