#pragma once

#include "core/constants.h"
#include "level/flow/abstract_level_manager.h"

class PanelBoost;
class PanelRespawnPlayer;

/// Runs a level for one player, or for two on a split screen: the mission, and what follows a death.
class LevelManager : public AbstractLevelManager {
public:
    LevelManager();

    void DestroyPlayer(Constants::TypePlayer type_player);
    void ResetLife(Constants::TypePlayer type_player);

private:
    /// What the level knows of one of the two players.
    struct Seat {
        Handle<PanelRespawnPlayer> m_panel_respawn;
        bool m_is_dead = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void ShowOpeningPanel() override;

    void ArrangeCameras();
    void ArrangeCanvas();

    Handle<PanelBoost> m_panel_boost;
    Seat m_one;
    Seat m_two;
};
