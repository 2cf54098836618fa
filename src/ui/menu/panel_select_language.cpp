#include "ui/menu/panel_select_language.h"

void PanelSelectLanguage::ShowPanel(Callback<> callback) {
    m_callback = std::move(callback);
    SlidingPanel::ShowPanel();
}

void PanelSelectLanguage::OnCreate() {
    SlidingPanel::OnCreate();
    using enum SystemLanguage;
    for (const auto& [path, language] : {std::pair{"Panel/ButtonRus", Russian},
                                         {"Panel/ButtonEn", English},
                                         {"Panel/ButtonGer", German},
                                         {"Panel/ButtonSp", Spanish},
                                         {"Panel/ButtonPort", Portuguese}}) {
        OnClick(path, [this, language] { Choose(language); });
    }
    OnClick("Panel/ButtonBack", [this] {
        if (isActivePanel()) HidePanel();
    });
}

void PanelSelectLanguage::Choose(SystemLanguage language) {
    if (LanguageGame* game = LanguageGame::Instance()) game->SetLanguage(language);
    if (m_callback) m_callback();
    if (isActivePanel()) HidePanel();
}
