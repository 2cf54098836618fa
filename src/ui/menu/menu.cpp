/*
 * Runs the main menu as a hub: panels raise events and this component answers by showing the panel
 * that comes next, so the panels need not know each other. OnCreate looks the panels up, fills
 * empty weapon slots and loads the text tables; OnEnable connects the events; OnStart fades in and
 * shows the first panel. A chosen level arrives as a scene name and goes through LoadLevel. The
 * panels are optional, which is why their handles are checked before use.
 */
#include "ui/menu/menu.h"

#include <fmt/core.h>

#include <array>

#include "ads/panel_gdpr.h"
#include "core/constants.h"
#include "core/services/language_game.h"
#include "core/services/language_manager.h"
#include "core/services/sound_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "ui/menu/panel_credit.h"
#include "ui/menu/panel_go_pellox_games.h"
#include "ui/menu/panel_main_menu.h"
#include "ui/menu/panel_select_language.h"
#include "ui/menu/panel_select_level.h"
#include "ui/menu/panel_select_player_mode.h"
#include "ui/menu/panel_settings.h"
#include "ui/next_load_scene.h"
#include "ui/panels/fade_image.h"

namespace {

/// What a new player carries in each slot, and the ammunition that comes with it.
struct StartingWeapon {
    std::string_view m_name;
    // Empty for a weapon without ammunition, whose m_ammo is then ignored.
    std::string_view m_ammo_key;
    int m_ammo;
};

// The position is the slot number: slot 0 gets the MIP350 and slot 2 the Knife.
constexpr std::array<StartingWeapon, Constants::MAX_WEAPONS> kStartingWeapons{{
    {"MIP350", Constants::AMMO_SMG, 500},
    {"Ps_7", Constants::AMMO_PISTOL, 120},
    {"Knife", "", 0},
}};

/// The level that the intro comic comes before.
constexpr std::string_view kFirstLevel = "level_1";

}  // namespace

void menu::Describe(Fields& fields) { fields("m_music", m_music); }

void menu::CheckWeapons(std::string_view pl_type) {
    bool is_written = false;
    for (std::size_t slot = 0; slot < kStartingWeapons.size(); ++slot) {
        const std::string key = fmt::format("{}{}{}", pl_type, Constants::WEAPON_NAME_SLOT, slot);
        // A slot with a stored name keeps it, and its ammunition is not touched, so coming back to
        // the menu refills nothing.
        if (Settings::HasKey(key)) continue;
        const StartingWeapon& weapon = kStartingWeapons[slot];
        Settings::SetString(key, weapon.m_name);
        // Ammunition is stored by player and kind, not by slot.
        if (!weapon.m_ammo_key.empty())
            Settings::SetInt(fmt::format("{}{}", pl_type, weapon.m_ammo_key), weapon.m_ammo);
        is_written = true;
    }
    // Saved once for all the slots, and not at all when none was missing.
    if (is_written) Settings::Save();
}

void menu::LoadLevel(std::string_view level) {
    // Owns a copy of the name, since the text behind the view may be gone when the fade ends and
    // this runs.
    const auto load = [level = std::string(level)] {
        NextLoadScene::Instance()->SetNextScene(level);
        // The match is exact: level_1 goes to the comic, while level_2 and net_level_1 go straight
        // to SelectCharacter, which the comic also leads to.
        World::LoadScene(level == kFirstLevel ? "Comics_1" : "SelectCharacter");
    };
    if (m_fade_image) {
        m_fade_image->SetFade(true, load);
    } else {
        load();
    }
}

void menu::ShowMenu() {
    if (m_panel_main_menu) m_panel_main_menu->ShowPanel();
}

void menu::ShowSettings() {
    if (m_panel_settings) m_panel_settings->ShowPanel();
}

void menu::ShowPanelGoToPellox() {
    if (m_panel_go_pellox) m_panel_go_pellox->ShowPanel();
}

void menu::ShowModePlayer() {
    if (m_panel_select_player_mode) m_panel_select_player_mode->ShowPanel();
}

void menu::SelectPlayerMode() {
    if (m_panel_select_level) m_panel_select_level->ShowPanel();
}

void menu::ShowPanelSelectLevelLocalMultiplayer() {
    if (m_panel_select_level_local_multiplayer) m_panel_select_level_local_multiplayer->ShowPanel();
}

void menu::OnCreate() {
    Object& owner = Owner();
    m_fade_image = owner.Find<FadeImage>("Canvas/Fade");
    m_panel_main_menu = owner.Find<PanelMainMenu>("Canvas/PanelMainMenu");
    m_panel_select_player_mode = owner.Find<PanelSelectPlayerMode>("Canvas/PanelSelectPlayerMode");
    m_panel_settings = owner.Find<PanelSettings>("Canvas/PanelSettings");
    m_panel_go_pellox = owner.Find<PanelGoPelloxGames>("Canvas/PanelGoZAZUDEZOREVUV");
    m_panel_select_level = owner.Find<PanelSelectLevel>("Canvas/PanelSelectLevel");
    m_panel_select_level_local_multiplayer =
        owner.Find<PanelSelectLevelLocalMultiplayer>("Canvas/PanelSelectLevelLocalMultiplayer");
    m_panel_language = owner.Find<PanelSelectLanguage>("Canvas/PanelSelectLanguage");
    m_panel_credit = owner.Find<PanelCredit>("Canvas/PanelCredit");
    m_panel_gdpr = owner.Find<PanelGDPR>("Canvas/PanelGDPR");

    CheckWeapons(Constants::PL_1);
    CheckWeapons(Constants::PL_2);
    // The language is settled before the first table is read.
    LanguageGame::Instance();
    if (LanguageManager* texts = LanguageManager::Instance()) {
        // The panels read these tables when they start or are shown, so loading comes before
        // OnStart calls ShowMenu.
        texts->LoadMenu();
        texts->LoadSelectPlayer();
        texts->LoadLevelUI();
        texts->LoadCongratulation();
    }
}

// The subscriptions last while the component is enabled, so they are made anew at each enabling
// rather than once in OnCreate.
void menu::OnEnable() {
    if (m_panel_main_menu) {
        WhileEnabled(m_panel_main_menu->OnClickSettings.Listen([this] { ShowSettings(); }));
        WhileEnabled(m_panel_main_menu->OnClickSelectLevel.Listen([this] { ShowModePlayer(); }));
        WhileEnabled(m_panel_main_menu->OnClickShowPelloxPanel.Listen([this] { ShowPanelGoToPellox(); }));
    }
    if (m_panel_select_player_mode) {
        WhileEnabled(m_panel_select_player_mode->OnClickBack.Listen([this] { ShowMenu(); }));
        WhileEnabled(m_panel_select_player_mode->OnClickSelectPlayer.Listen([this] { SelectPlayerMode(); }));
        WhileEnabled(m_panel_select_player_mode->OnClickLocalMultiplayer.Listen(
            [this] { ShowPanelSelectLevelLocalMultiplayer(); }));
    }
    if (m_panel_settings) {
        WhileEnabled(m_panel_settings->OnClickBack.Listen([this] { ShowMenu(); }));
        // Passes the settings panel's reload callback on to the language panel, which runs it
        // after a choice. The settings are not hidden meanwhile.
        WhileEnabled(m_panel_settings->OnClickLanguage.Listen([this](const Callback<>& reload) {
            if (m_panel_language) m_panel_language->ShowPanel(reload);
        }));
        WhileEnabled(m_panel_settings->OnClickButtonGDPR.Listen([this] {
            if (m_panel_gdpr) m_panel_gdpr->ShowPanel();
        }));
        WhileEnabled(m_panel_settings->OnClickButtonCredit.Listen([this] {
            if (m_panel_credit) m_panel_credit->ShowPanel();
        }));
    }
    if (m_panel_go_pellox) WhileEnabled(m_panel_go_pellox->OnClickBack.Listen([this] { ShowMenu(); }));
    if (m_panel_select_level) {
        // Back from the levels leads to the choice of player mode, one step up, not to the main
        // menu.
        WhileEnabled(m_panel_select_level->OnClickBack.Listen([this] { ShowModePlayer(); }));
        WhileEnabled(m_panel_select_level->OnLoadLevel.Listen([this](std::string_view level) { LoadLevel(level); }));
    }
    if (m_panel_select_level_local_multiplayer) {
        WhileEnabled(m_panel_select_level_local_multiplayer->OnClickBack.Listen([this] { ShowModePlayer(); }));
        WhileEnabled(m_panel_select_level_local_multiplayer->OnLoadLevel.Listen(
            [this](std::string_view level) { LoadLevel(level); }));
    }
}

void menu::OnStart() {
    Time::SetScale(1);
    if (m_fade_image) m_fade_image->FadeFromBlack();
    ShowMenu();
    if (SoundManager* sound = SoundManager::Instance(); sound && !m_music.empty()) sound->PlayMusic(m_music, true);
    // Comes in addition to the menu shown above, not in its place, and again at each visit until a
    // value other than 0 is stored.
    if (m_panel_gdpr && Settings::GetInt(PanelGDPR::kAnswered) == 0) m_panel_gdpr->ShowPanel();
}
