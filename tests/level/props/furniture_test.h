#pragma once

#include "core/player/player_stat.h"
#include "support/journey_test.h"

/// The furniture scene, with its mission panel out of the way: the players start in the south room at (8.5, 5.5),
/// a door at (20.5, 14) leads north, and its switches stand at (17.5, 12.5) and (23.5, 17.5).
class FurnitureTest : public JourneyTest {
protected:
    void Enter() {
        LoadScene("furniture");
        Wait(2);
        Tap("PanelBoost/Panel/ButtonPlay");
        Wait(1);
    }

    static PlayerStat& Player() { return *PlayerStat::GetPlayerStat_ONE(); }
    /// Takes effect in the next physics step.
    static void MovePlayer(Vec2 place, PlayerStat& player = Player()) { player.Owner().SetPosition(place); }
};
