#pragma once

#include "platform/graphics/screen.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "support/journey_test.h"

/// The shop scene on a 16:9 screen, entered with whatever the test has stored.
class ShopTest : public JourneyTest {
protected:
    ShopTest() { Screen::SetSize({1920, 1080}); }

    /// Waits until the scene has faded in and the first step has slid in.
    void Enter() {
        LoadScene("SelectCharacter");
        Wait(1.1);
    }

    /// Taps next or back and waits until the steps have changed places.
    void Next() {
        Tap("Canvas/ButtonNext");
        Wait(0.6);
    }
    void Previous() {
        Tap("Canvas/ButtonToMenu");
        Wait(0.6);
    }

    /// Confirms the purchase dialog and waits until it has gone.
    void Confirm() {
        Tap("PanelBuyDialog/Panel/ButtonBuy");
        Wait(0.6);
    }

    /// Taps an arrow until the name shows, and fails if it never does.
    [[nodiscard]] testing::AssertionResult Show(std::string_view name, std::string_view name_path,
                                                std::string_view arrow) {
        for (int taps = 0; taps < 30; ++taps) {
            if (TextAt(name_path) == name) return testing::AssertionSuccess();
            Tap(arrow);
        }
        return testing::AssertionFailure() << name << " never came into view";
    }

    static int Money() { return Settings::GetInt("MONEY"); }
    static float FillOf(std::string_view path) { return ObjectAt(path).Get<Image>()->FillAmount(); }
};
