#pragma once

#include "core/events.h"
#include "core/player/player_stat.h"
#include "minigame/ast_manager.h"
#include "minigame/ast_player_controller.h"
#include "support/bus_listeners.h"
#include "support/journey_test.h"

/// The test level with the arcade cabinet: the player stands a few steps from it, and the mission panel is closed.
class ArcadeTest : public JourneyTest, protected BusListeners {
protected:
    ~ArcadeTest() override { Constants::IS_TWO_PLAYER = false; }

    void EnterLevel();
    /// Through the cabinet's zone and the action button, onto the start screen.
    void EnterArcade();
    /// A tap on the start screen.
    void StartGame();
    void Leave() { Tap("MiniGameAstro/Canvas/BtExit"); }

    static AstManager& Manager();
    static AstPlayerController& TheShip() {
        return *AstPlayerController::m_position_player->Get<AstPlayerController>();
    }
    static Object& MiniGame();

    /// A finger put down at one point of the screen and moved to another, where it stays.
    static void Press(Vec2 pixel);
    static void MoveFinger(Vec2 pixel);
    static void Lift(Vec2 pixel);
};
