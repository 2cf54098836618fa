/*
 * Plays the game by scripts and by single inputs. Scripts run through RunScript on string streams,
 * while keys are posted to Input and the action button is pressed on VirtualInput. The waiting
 * helpers check their condition between frames through WaitUntil.
 */
#include "support/journey_test.h"

#include <fmt/core.h>

#include <sstream>

#include "drive/script.h"
#include "platform/input/input.h"
#include "platform/input/virtual_input.h"

std::string JourneyTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(m_driver, input, output);
    return output.str();
}

void JourneyTest::StartLevel(std::string_view scene) {
    Play(fmt::format("scene {}\nuntil 3 active PanelBoost/Panel\nwait 0.6\ntap PanelBoost/Panel/ButtonPlay\nwait 0.6",
                     scene));
}

// An unknown key name throws here, so a misspelt key fails the test.
void JourneyTest::HoldKey(std::string_view key, bool down) { Input::Post(KeyEvent{FindKey(key).value(), down}); }

void JourneyTest::PressActivate() {
    VirtualInput::Press("Activate");
    // Without this frame, press and release would both come before the game next ran, and it could
    // miss the press.
    Frames(1);
    VirtualInput::Release("Activate");
    Frames(1);
}

bool JourneyTest::UntilActive(double seconds, std::string_view path, bool active) {
    return WaitUntil(seconds, [&] { return IsActiveAt(path) == active; });
}

bool JourneyTest::UntilScene(double seconds, std::string_view name) {
    return WaitUntil(seconds, [&] { return World::SceneName() == name; });
}
