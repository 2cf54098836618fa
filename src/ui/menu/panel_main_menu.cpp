/*
 * Hides itself and raises an event for the pressed button, which menu answers by showing the next
 * panel.
 */
#include "ui/menu/panel_main_menu.h"

#include "ads/tarvo_analytics.h"

void PanelMainMenu::OnCreate() {
    FadingPanel::OnCreate();
    OnClick("Panel/ButtonSelectLevel", [this] {
        HidePanel();
        OnClickSelectLevel.Raise();
    });
    OnClick("Panel/ButtonSettings", [this] { OnceShown(OnClickSettings, "Settings"); });
    OnClick("Panel/ButtonPellox", [this] { OnceShown(OnClickShowPelloxPanel, "Pellox"); });
}

void PanelMainMenu::OnceShown(const Event<>& event, std::string_view analytics_event) {
    // A press during the fade-in is dropped, not queued: nothing is hidden, raised or reported.
    if (!IsOpaque()) return;
    HidePanel();
    event.Raise();
    tarvo_analytics::Report(analytics_event);
}
