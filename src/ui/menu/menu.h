#pragma once

#include <string>

#include "core/services/clip_names.h"
#include "platform/scene/component.h"

class FadeImage;
class PanelCredit;
class PanelGDPR;
class PanelGoPelloxGames;
class PanelMainMenu;
class PanelSelectLanguage;
class PanelSelectLevel;
class PanelSelectLevelLocalMultiplayer;
class PanelSelectPlayerMode;
class PanelSettings;

/// The main-menu scene: it gets the loadout and the texts ready, chains the menu's panels and starts the chosen level.
class menu : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives a player ("pl_1" or "pl_2") the starting weapons in the slots that hold nothing yet.
    static void CheckWeapons(std::string_view pl_type);

    /// Fades to black, then leads to the level through the comic or the shop.
    void LoadLevel(std::string_view level);

    void ShowMenu();
    void ShowSettings();
    void ShowPanelGoToPellox();
    void ShowModePlayer();
    void SelectPlayerMode();
    void ShowPanelSelectLevelLocalMultiplayer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Handle<FadeImage> m_fade_image;
    Handle<PanelMainMenu> m_panel_main_menu;
    Handle<PanelSelectPlayerMode> m_panel_select_player_mode;
    Handle<PanelSettings> m_panel_settings;
    Handle<PanelGoPelloxGames> m_panel_go_pellox;
    Handle<PanelSelectLevel> m_panel_select_level;
    Handle<PanelSelectLevelLocalMultiplayer> m_panel_select_level_local_multiplayer;
    Handle<PanelSelectLanguage> m_panel_language;
    Handle<PanelCredit> m_panel_credit;
    Handle<PanelGDPR> m_panel_gdpr;
    MusicName m_music;
};
