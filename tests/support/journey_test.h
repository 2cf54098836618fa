#pragma once

#include "drive/driver.h"
#include "drive/paths.h"
#include "support/engine_test.h"

/// Plays whole journeys as `drive` does: by real taps and keys, with the paths of drive/paths.h (`ObjectAt`, `TextAt`,
/// `IsActiveAt`, `IsInteractableAt`, `CountObjects`).
class JourneyTest : public EngineTest {
protected:
    /// Plays lines of a script and returns what they print.
    std::string Play(const std::string& script);
    /// Loads a level and plays on past its mission panel, as a player does.
    void StartLevel(std::string_view scene);

    void Tap(std::string_view path) { m_driver.Tap(path); }
    void Back() { m_driver.Strike(Key::Escape); }
    // Keys go by their names in the assets.
    void Strike(std::string_view key) { m_driver.Strike(FindKey(key).value()); }
    /// Takes effect in the next frame, and lasts until changed.
    static void HoldKey(std::string_view key, bool down = true);
    /// The action button, down for a frame and up again.
    void PressActivate();

    [[nodiscard]] bool UntilActive(double seconds, std::string_view path, bool active = true);
    [[nodiscard]] bool UntilScene(double seconds, std::string_view name);

    Driver m_driver{*m_engine};
};
