#pragma once

#include <vector>

#include "core/services/language_game.h"
#include "ui/panels/sliding_panel.h"

class Image;
class Picture;
class Text;
class Toggle;

/// Sound and music switches, the language, the consent question and the credits.
class PanelSettings : public SlidingPanel {
public:
    /// The flag that the language button shows for a language.
    struct FalgLanguage {
        SystemLanguage key = SystemLanguage::English;
        const Picture* flag = nullptr;

        void Describe(Fields& fields);
    };

    Event<> OnClickBack;
    /// Carries what the language panel does once a language is chosen.
    Event<Callback<>> OnClickLanguage;
    Event<> OnClickButtonGDPR;
    Event<> OnClickButtonCredit;

    PanelSettings() : SlidingPanel({.m_start_position{0, 2000}, .m_hide_position{0, -2000}, .m_time_move = 0.5f}) {}

    void Describe(Fields& fields) override;

    /// Shows the flag and the texts of the language in use.
    void UpdateLanguage();
    void ToggleSound(bool value);
    void ToggleMusic(bool value);

private:
    void OnCreate() override;
    void OnStart() override;

    void ReloadTexts();

    std::vector<FalgLanguage> m_list_flag_sprite;
    Handle<Image> m_language_flag;
    Handle<Toggle> m_toggle_sound;
    Handle<Toggle> m_toggle_music;
    Handle<Text> m_text_settings;
    Handle<Text> m_text_language;
};
