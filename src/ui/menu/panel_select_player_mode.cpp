/*
 * Offers one player, two, or a local network game, and records the choice in
 * Constants::IS_TWO_PLAYER, which is shared beyond this panel. The buttons go through OnButton,
 * which hides the panel before the action raises the event that menu answers with the next one.
 */
#include "ui/menu/panel_select_player_mode.h"

#include "ads/tarvo_analytics.h"
#include "core/constants.h"
#include "core/services/language_manager.h"
#include "platform/widgets/text.h"
#include "ui/menu/table_text.h"

void PanelSelectPlayerMode::ShowPanel(Callback<> callback) {
    // Filled at each showing, so a language chosen in the meantime is picked up.
    if (const LanguageManager* texts = LanguageManager::Instance()) {
        PutTableText(*m_text_select_mode, texts->Menu(), "1");
        PutTableText(*m_text_player_1, texts->Menu(), "2");
        PutTableText(*m_text_player_2, texts->Menu(), "3");
    }
    SlidingPanel::ShowPanel(std::move(callback));
}

void PanelSelectPlayerMode::OnCreate() {
    SlidingPanel::OnCreate();
    m_text_select_mode = &Owner().Require<Text>("Panel/TextSelectMode");
    m_text_player_1 = &Owner().Require<Text>("Panel/ButtonPlayer_1/Text");
    m_text_player_2 = &Owner().Require<Text>("Panel/ButtonPlayer_2/Text");

    OnButton("Panel/ButtonExit", [this] { OnClickBack.Raise(); });
    OnButton("Panel/ButtonPlayer_1", [this] { ChooseDevicePlayers(false); });
    OnButton("Panel/ButtonPlayer_2", [this] { ChooseDevicePlayers(true); });
    OnButton("Panel/ButtonLocalMultiplayer", [this] {
        // Each device of a networked game has one player: a split screen left over from before would be wrong there.
        Constants::IS_TWO_PLAYER = false;
        OnClickLocalMultiplayer.Raise();
    });
}

void PanelSelectPlayerMode::OnButton(std::string_view path, Callback<> action) {
    OnClick(path, [this, action = std::move(action)] {
        if (isActivePanel()) HidePanel();
        action();
    });
}

void PanelSelectPlayerMode::ChooseDevicePlayers(bool is_two_player) {
    OnClickSelectPlayer.Raise();
    // Written after the event, so listeners of OnClickSelectPlayer still find the earlier value.
    // The handler in menu does not read it itself.
    Constants::IS_TWO_PLAYER = is_two_player;
    tarvo_analytics::Report(is_two_player ? "Pl_2" : "Pl_1");
}
