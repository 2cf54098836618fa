/*
 * Keeps the sound and music switches in step with the stored settings and the SoundManager, and
 * shows the current language by flag and text. OnCreate reads the stored switches, applies the
 * volumes and then listens to the toggles; from there on each change is stored and applied at
 * once. A language change comes back through ReloadTexts, the callback handed out with
 * OnClickLanguage.
 */
#include "ui/menu/panel_settings.h"

#include "core/constants.h"
#include "core/services/language_manager.h"
#include "core/services/sound_manager.h"
#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/menu/table_text.h"

namespace {

/// Shows a stored switch, or stores the one that a first start finds in the scene, which is on.
void ShowStoredSwitch(Toggle& toggle, std::string_view key) {
    // A stored value above 0 means on. With no key yet, 1 is stored and the toggle is left as the
    // scene has it.
    if (Settings::HasKey(key)) {
        toggle.SetOn(Settings::GetInt(key) > 0);
    } else {
        Settings::SetInt(key, 1);
        Settings::Save();
    }
}

void StoreSwitch(std::string_view key, bool value) {
    Settings::SetInt(key, value ? 1 : 0);
    Settings::Save();
}

float VolumeOf(const Toggle& toggle) { return toggle.IsOn() ? 1 : 0; }

}  // namespace

void PanelSettings::FalgLanguage::Describe(Fields& fields) {
    fields("key", key);
    fields("flag", flag);
}

void PanelSettings::Describe(Fields& fields) {
    SlidingPanel::Describe(fields);
    fields("m_list_flag_sprite", m_list_flag_sprite);
}

void PanelSettings::UpdateLanguage() {
    const LanguageGame* language = LanguageGame::Instance();
    // If no entry matches the current language, the flag stays as it was.
    for (const FalgLanguage& entry : m_list_flag_sprite) {
        if (language && entry.key == language->Language()) m_language_flag->SetImage(entry.flag);
    }
    if (const LanguageManager* texts = LanguageManager::Instance()) {
        PutTableText(*m_text_language, texts->Menu(), "4");
        PutTableText(*m_text_settings, texts->Menu(), "5");
    }
}

void PanelSettings::ToggleSound(bool value) {
    StoreSwitch(Constants::SOUND_ON, value);
    if (SoundManager* sound = SoundManager::Instance()) sound->SoundVolume(value ? 1 : 0);
}

void PanelSettings::ToggleMusic(bool value) {
    StoreSwitch(Constants::MUSIC_ON, value);
    if (SoundManager* sound = SoundManager::Instance()) sound->MusicVolume(value ? 1 : 0);
}

void PanelSettings::OnCreate() {
    SlidingPanel::OnCreate();
    Object& owner = Owner();
    m_toggle_sound = &owner.Require<Toggle>("Panel/ToggleSound");
    m_toggle_music = &owner.Require<Toggle>("Panel/ToggleMusic");
    m_language_flag = &owner.Require<Image>("Panel/ButtonLanguage");
    m_text_settings = &owner.Require<Text>("Panel/TextSettings");
    m_text_language = &owner.Require<Text>("Panel/TextLanguage");

    OnClick("Panel/ButtonBack", [this] {
        if (isActivePanel()) HidePanel();
        OnClickBack.Raise();
    });
    // The menu component passes this callback to the language panel, which calls it after
    // SetLanguage, so the texts change while the settings are still open.
    OnClick("Panel/ButtonLanguage", [this] { OnClickLanguage.Raise([this] { ReloadTexts(); }); });

    // Done before the Changed listeners are added, so that setting a toggle from storage is not
    // taken for a change by the player. The volumes are therefore applied by hand once below.
    ShowStoredSwitch(*m_toggle_music, Constants::MUSIC_ON);
    ShowStoredSwitch(*m_toggle_sound, Constants::SOUND_ON);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundVolume(VolumeOf(*m_toggle_sound));
        sound->MusicVolume(VolumeOf(*m_toggle_music));
    }
    WhileAlive(m_toggle_sound->Changed.Listen([this](bool value) { ToggleSound(value); }));
    WhileAlive(m_toggle_music->Changed.Listen([this](bool value) { ToggleMusic(value); }));

    OnClick("Panel/ButtonGDPR", [this] { OnClickButtonGDPR.Raise(); });
    OnClick("Panel/ButtonCredits", [this] { OnClickButtonCredit.Raise(); });
}

void PanelSettings::OnStart() {
    SlidingPanel::OnStart();
    // Left to OnStart because menu::OnCreate loads the Menu table that this reads.
    UpdateLanguage();
}

void PanelSettings::ReloadTexts() {
    // The tables are loaded before UpdateLanguage, which would otherwise write the old wording
    // again.
    if (LanguageManager* texts = LanguageManager::Instance()) {
        texts->LoadMenu();
        texts->LoadSelectPlayer();
        texts->LoadLevelUI();
    }
    UpdateLanguage();
}
