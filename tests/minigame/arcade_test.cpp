/*
 * Brings the arcade level to the cabinet and its shooter, and turns screen points into posted
 * finger events for the tests.
 */
#include "minigame/arcade_test.h"

#include "drive/paths.h"
#include "platform/input/input.h"

namespace {

// Press, MoveFinger and Lift share one id, so their events belong to the same finger.
constexpr FingerId kFinger = 7;

}  // namespace

void ArcadeTest::EnterLevel() {
    LoadScene("arcade_level_3");
    ASSERT_TRUE(UntilActive(5, "PanelBoost/Panel/ButtonPlay"));
    Wait(1);
    Tap("PanelBoost/Panel/ButtonPlay");
    Wait(1);
}

void ArcadeTest::EnterArcade() {
    EnterLevel();
    Object& player = PlayerStat::GetPlayerStat_ONE()->Owner();
    // The offset puts the player inside the cabinet's zone, and the wait lets the entry register
    // before the button is pressed.
    player.SetPosition(ObjectAt("Arcade/Terminal").Position() + Vec2(0.4f, -0.6f));
    Wait(0.2);
    PressActivate();
    Frames(1);
    ASSERT_TRUE(MiniGame().IsActive());
}

void ArcadeTest::StartGame() {
    Press({640, 360});
    Frames(1);
    Lift({640, 360});
    Frames(1);
}

AstManager& ArcadeTest::Manager() { return *MiniGame().Get<AstManager>(); }

Object& ArcadeTest::MiniGame() { return ObjectAt("Arcade/MiniGameAstro"); }

void ArcadeTest::Press(Vec2 pixel) { Input::Post(FingerEvent{kFinger, FingerEvent::Phase::Down, pixel}); }
void ArcadeTest::MoveFinger(Vec2 pixel) { Input::Post(FingerEvent{kFinger, FingerEvent::Phase::Move, pixel}); }
void ArcadeTest::Lift(Vec2 pixel) { Input::Post(FingerEvent{kFinger, FingerEvent::Phase::Up, pixel}); }
