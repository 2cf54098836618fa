#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class FadeImage;
class PanelGameOver;
class PanelPause;
class PanelSafeMoney;
class PanelWeaponTakeOk;
class TextBrifing;
class WeaponItem;

/// What the controller of every level does, on one device or in a network: the fades, the pause, the panels of chests
/// and safes, game over, and the way on after a win. One that overrides an `On…` call makes this one's too.
class AbstractLevelManager : public Component {
public:
    /// A series of levels, and the names that it goes by.
    struct Campaign {
        std::string_view m_scene_prefix;
        int m_last_level = 0;
        std::string_view m_progress_key;
        /// The analytics events are these and the scene's name, or the level's number.
        std::string_view m_started_prefix;
        std::string_view m_won_prefix;
    };

    void Describe(Fields& fields) override;

    /// Loads it once the screen has faded to black.
    virtual void LoadScene(std::string_view name);
    void OnRestart();
    void LoadMenu() { LoadScene("menu"); }
    /// A scene is to load once the screen is black.
    bool IsLeaving() const { return m_is_leaving; }
    /// The level is won.
    virtual void NextLevel();
    /// A chest has given its weapon.
    void WeaponTake(WeaponItem* item);
    /// A safe offers its sum, and pays it through `pay` once the video has been watched.
    void SafeMoneyTake(int money, Callback<> pay);

protected:
    explicit AbstractLevelManager(const Campaign& campaign) : m_campaign(campaign) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// The scene has faded in.
    virtual void ShowOpeningPanel() = 0;
    /// The win has moved the progress on; it is not saved yet.
    virtual void OnProgressStored() {}
    /// The screen is black after a win, and the next scene is about to load.
    virtual void OnLeavingWonLevel() {}

    /// Opens the game-over panel after a wait, which a second call begins again.
    void BeginGameOver();

    int m_number_curr_scene = 0;
    bool m_is_next_level = false;
    std::string m_mission_complete = "MISSION COMPLETE";

private:
    Routine PanelGameOverShow();

    bool m_is_leaving = false;
    Routine ShowADAndLoadNextLevel();
    void LoadNextLevel();

    Campaign m_campaign;
    Handle<PanelGameOver> m_panel_game_over;
    Handle<PanelPause> m_panel_pause;
    Handle<TextBrifing> m_text_brifing;
    Handle<PanelWeaponTakeOk> m_panel_weapon_take_ok;
    Handle<PanelSafeMoney> m_panel_safe_money;
    Handle<FadeImage> m_fade;
    /// The seconds of game time for which the back key is ignored once it has paused the game.
    float m_time_escape = 1.2f;
    float m_stop_escape = 0;
};
