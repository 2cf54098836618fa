#include "support/journey_test.h"

#include <sstream>

#include "drive/script.h"
#include "platform/input/input.h"

std::string JourneyTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(m_driver, input, output);
    return output.str();
}

void JourneyTest::HoldKey(std::string_view key, bool down) { Input::Post(KeyEvent{FindKey(key).value(), down}); }

bool JourneyTest::UntilActive(double seconds, std::string_view path, bool active) {
    return WaitUntil(seconds, [&] { return IsActiveAt(path) == active; });
}

bool JourneyTest::UntilScene(double seconds, std::string_view name) {
    return WaitUntil(seconds, [&] { return World::SceneName() == name; });
}
