#pragma once

#include <deque>

#include "core/events.h"
#include "core/player/player_stat.h"
#include "minigame/ast_manager.h"
#include "minigame/ast_player_controller.h"
#include "support/journey_test.h"

/// The test level with the arcade cabinet: the player stands a few steps from it, and the mission panel is closed.
class ArcadeTest : public JourneyTest {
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

    /// Counts an event from now on.
    template <class... Args>
    const int& Count(const BusEvent<Args...>& event) {
        int& count = m_counts.emplace_back();
        m_subscriptions.push_back(event.Listen([&count](Args...) { ++count; }));
        return count;
    }

    std::vector<Subscription> m_subscriptions;

private:
    std::deque<int> m_counts;
};
