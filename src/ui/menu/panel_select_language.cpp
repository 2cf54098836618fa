/*
 * Offers five languages, sets the chosen one through LanguageGame and then tells whoever opened
 * the panel through a callback.
 */
#include "ui/menu/panel_select_language.h"

void PanelSelectLanguage::ShowPanel(Callback<> callback) {
    // Kept here and not passed to the base class, so that Choose alone runs it.
    m_callback = std::move(callback);
    SlidingPanel::ShowPanel();
}

void PanelSelectLanguage::OnCreate() {
    SlidingPanel::OnCreate();
    using enum SystemLanguage;
    for (const auto& button : {std::pair{"Panel/ButtonRus", Russian},
                               {"Panel/ButtonEn", English},
                               {"Panel/ButtonGer", German},
                               {"Panel/ButtonSp", Spanish},
                               {"Panel/ButtonPort", Portuguese}}) {
        OnClick(button.first, [this, language = button.second] { Choose(language); });
    }
    OnClick("Panel/ButtonBack", [this] {
        if (isActivePanel()) HidePanel();
    });
}

void PanelSelectLanguage::Choose(SystemLanguage language) {
    if (LanguageGame* game = LanguageGame::Instance()) game->SetLanguage(language);
    // Must follow SetLanguage, because the settings panel's callback reloads the text tables for
    // the language now set.
    if (m_callback) m_callback();
    if (isActivePanel()) HidePanel();
}
