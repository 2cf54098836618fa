#pragma once

#include "platform/scene/component.h"

class AbstractLevelManager;
class MusicInScene;
class PlayerStat;

/// Switches a level over to its hidden space shooter and back, and pays the shooter's best scores into the level as
/// coins, once for each threshold.
class MiniGamesAstro : public Component {
public:
    void Describe(Fields& fields) override;

    void MiniGameActivate();
    void MiniGameExit();
    /// Throws the coins of one threshold at the money point; any other amount throws nothing.
    void TrowMoney(int money);

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine PayRewards();
    /// The level's controller holds still while the shooter runs, and what it would have done waits for the player.
    void HoldLevel(bool held);

    Handle<MusicInScene> m_music_scene;
    Handle<Object> m_level_manager_canvas;
    Handle<Object> m_camera_control_player_1;
    Handle<Object> m_enemy_container_mini_game;
    Handle<PlayerStat> m_player_stat;
    Handle<Object> m_mini_game;
    Handle<Object> m_position_money;
    const Template* m_platium = nullptr;
    const Template* m_almazy = nullptr;

    Handle<AbstractLevelManager> m_level_manager;
    bool m_is_level_won = false;
    /// The level was won while the shooter ran.
    bool m_is_won_meanwhile = false;
};
