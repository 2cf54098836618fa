/*
 * Writes the panel's text from the Menu table and turns its two buttons into a back event and a
 * store link.
 */
#include "ui/menu/panel_go_pellox_games.h"

#include "core/services/language_manager.h"
#include "platform/widgets/text.h"
#include "ui/menu/links.h"
#include "ui/menu/table_text.h"

void PanelGoPelloxGames::ShowPanel(Callback<> callback) {
    SlidingPanel::ShowPanel(std::move(callback));
    // Read at each showing, so a language chosen since the last one is picked up.
    if (const LanguageManager* texts = LanguageManager::Instance()) PutTableText(*m_text, texts->Menu(), "6");
}

void PanelGoPelloxGames::OnCreate() {
    SlidingPanel::OnCreate();
    m_text = &Owner().Require<Text>("Panel/Text");
    OnClick("Panel/ButtonBack", [this] {
        if (isActivePanel()) HidePanel();
        OnClickBack.Raise();
    });
    OnClick("Panel/ButtonGoToPELLOX", [] { OpenConfiguredLink("studio_store_link"); });
}
