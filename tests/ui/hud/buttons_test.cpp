/*
 * Checks buttons, switches and texts of the HUD, most of them built from their prefabs on a canvas
 * in the arena and worked by events, taps and keys. Results are read from both ends: the widget's
 * colour, picture or position, and what the game gets from it, such as a held virtual button, a
 * broadcast or a stored setting. Many waits end part way through a fade or slide, so their lengths
 * matter.
 */
#include <fmt/core.h>

#include "core/events.h"
#include "core/items/weapon_item.h"
#include "platform/input/virtual_input.h"
#include "platform/math.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "support/arena_test.h"
#include "ui/hud/text_blink.h"
#include "ui/hud/text_brifing.h"

namespace {

using Constants::TypePlayer;

class HudButtons : public ArenaTest {
protected:
    // The text is put under the children key as it stands, so each child must come indented.
    Object& MakeOnCanvas(const std::string& children) {
        Object& canvas = Make("components: { Canvas: {} }\nchildren:\n" + children);
        Frames(1);
        return canvas;
    }

    template <class... Args>
    void Note(const BusEvent<Args...>& event, std::vector<std::string>& into, std::string_view what) {
        // The name is captured as a view, so its text must outlast the subscription; the callers
        // pass literals.
        m_subscriptions.push_back(event.Listen([&into, what](Args...) { into.emplace_back(what); }));
    }

    // Hides a private member of the same name in ArenaTest, which this class cannot reach.
    std::vector<Subscription> m_subscriptions;
};

TEST_F(HudButtons, TheActionButtonFadesInForAZoneAndIsOffTheMomentThePlayerLeaves) {
    Enter();
    Object& hud = MakeOnCanvas("  Use: { base: Prefabs/Hud/ButtonActivate, components: { Button: { keys: E } } }");
    Image& image = hud.Require<Image>("Use");
    Button& button = hud.Require<Button>("Use");
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_FALSE(button.IsInteractable());

    events::PlEntry.Broadcast();
    // The fade in is over within 0.55 s, so at 0.3 s the opacity must be somewhere in between.
    Wait(0.3);
    const float halfway = image.GetColor().a;
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.8f);
    events::PlEntry.Broadcast();
    EXPECT_LT(image.GetColor().a, 0.1f) << "a second entry begins from transparent";
    Wait(0.55);
    EXPECT_TRUE(button.IsInteractable());

    HoldKey("E");
    Frames(1);
    EXPECT_TRUE(VirtualInput::Held("Activate"));
    HoldKey("E", false);
    Frames(1);

    events::PlEntry.Broadcast();
    // Leaves in the middle of the fade in. The button must be off within the broadcast itself,
    // before another frame runs.
    Wait(0.2);
    events::PlExit.Broadcast();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_GT(image.GetColor().a, 0.95f) << "the hide begins from full opacity";
    Wait(0.55);
    EXPECT_FALSE(image.IsEnabled());
    HoldKey("E");
    Frames(1);
    EXPECT_FALSE(VirtualInput::Held("Activate")) << "its key does nothing while it is hidden";
}

TEST_F(HudButtons, WeaponButtonsSpeakForTheirOwnPlayer) {
    // The middle slot holds no weapon, so one change from the MIP350 leads to bare hands.
    StoreLoadout({"MIP350", "null", "Knife"});
    Enter();
    // The panels and buttons stand apart because taps go by position, and one lying over another
    // could take its tap.
    Object& hud = MakeOnCanvas(R"(
  One: { base: Prefabs/Hud/WeaponPanel }
  Two:
    base: Prefabs/Hud/WeaponPanel
    position: [0, 300]
    children: { ButtonWeaponsChange: { components: { ButtonWeaponsChange: { m_type_player: PLAYERTWO } } } }
  ReloadOne: { base: Prefabs/Hud/ButtonReload, position: [0, -300] }
  ReloadTwo:
    base: Prefabs/Hud/ButtonReload
    position: [300, -300]
    components: { ButtonWeaponReload: { m_message: Pl2Reload } })");
    Wait(0.2);
    const WeaponItem& mip = *WeaponItem::Find("MIP350");
    // Player two has no weapon to show, so his button supplies the fist picture for the
    // comparisons below.
    const Picture* fist = hud.Require<Image>("Two/ButtonWeaponsChange").GetImage();
    EXPECT_EQ(hud.Require<Image>("One/ButtonWeaponsChange").GetImage(), mip.Icon()) << "shown once he is found";

    // A knife for player one must leave player two's button as it is.
    events::CurrGunChanged.Broadcast(WeaponItem::Find("Knife"), TypePlayer::PLAYERONE);
    EXPECT_EQ(hud.Require<Image>("Two/ButtonWeaponsChange").GetImage(), fist);
    events::CurrGunChanged.Broadcast(nullptr, TypePlayer::PLAYERONE);
    EXPECT_EQ(hud.Require<Image>("One/ButtonWeaponsChange").GetImage(), fist) << "bare hands";

    std::vector<std::string> heard;
    m_subscriptions.push_back(events::NextWeapons.Listen(
        [&heard](TypePlayer player) { heard.push_back(player == TypePlayer::PLAYERONE ? "next 1" : "next 2"); }));
    Note(events::Pl1Reload, heard, "reload 1");
    Note(events::Pl2Reload, heard, "reload 2");
    // Each control is tapped once, so the list also shows that no tap reached the other player's
    // event.
    for (const char* path : {"Two/ButtonWeaponsChange", "One/ButtonWeaponsChange", "ReloadTwo", "ReloadOne"}) {
        Tap(path);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"next 2", "next 1", "reload 2", "reload 1"}));
    // The two CurrGunChanged broadcasts did not move the manager, which was still at slot 0 when
    // the tap sent it on.
    Wait(0.1);
    EXPECT_EQ(hud.Require<Image>("One/ButtonWeaponsChange").GetImage(), fist) << "the manager went on to slot 1";
}

TEST_F(HudButtons, TheAutoAimSwitchIsStoredOnAndHoldsItsButtonUntilTurnedOff) {
    const std::string toggle =
        "  AutoAim: { base: Prefabs/Hud/ToggleAim, components: { ToggleAIMSave: { Name: AShot1 } } }";
    Enter();
    MakeOnCanvas(toggle);
    // Nothing was stored before, so the switch itself has written the 1 on appearing.
    EXPECT_EQ(Settings::FindInt("AIM_ON"), 1);
    EXPECT_TRUE(VirtualInput::Held("AShot1"));
    LoadScene("arena");
    Frames(1);
    EXPECT_FALSE(VirtualInput::Held("AShot1")) << "a scene without the switch";

    MakeOnCanvas(toggle);
    Tap("AutoAim");
    EXPECT_EQ(Settings::FindInt("AIM_ON"), 0);
    EXPECT_FALSE(VirtualInput::Held("AShot1"));

    // Loads the scene again: the new switch has to take its state from the stored 0.
    Enter();
    Object& next = MakeOnCanvas(toggle);
    EXPECT_FALSE(next.Require<Toggle>("AutoAim").IsOn());
    EXPECT_FALSE(VirtualInput::Held("AShot1"));
    EXPECT_EQ(next.Require<Image>("AutoAim").GetColor(), (Color{0x6c / 255.0f, 0x6c / 255.0f, 0x88 / 255.0f, 1}));

    // The stored 7 must win over the template's is_on: false. Player two's switch has a setting
    // and a virtual button of its own.
    Settings::SetInt("AIM_PL_2", 7);
    Object& odd = MakeOnCanvas(
        "  Aim2: { base: Prefabs/Hud/ToggleAim, components: { Toggle: { is_on: false }, "
        "ToggleAIMSave: { m_type_aim: AIM_PLAYER_2, Name: AShotPl2 } } }");
    EXPECT_TRUE(odd.Require<Toggle>("Aim2").IsOn()) << "any stored number above 0 is on";
    EXPECT_TRUE(VirtualInput::Held("AShotPl2"));
}

TEST_F(HudButtons, AWeaponsIconIsGreenOnceAChestHasGivenIt) {
    // A stored 0 under the weapon's name followed by "hide" means that it was given. Nothing is
    // stored for the Photon, which stays red.
    Settings::SetInt("Railspikehide", 0);
    Enter();
    Object& icons = MakeOnCanvas(R"(
  Found: { components: { Image: {}, CheckTakeWeapons: { m_weapon_item: Items/Weapons/Railspike } } }
  Hidden: { components: { Image: {}, CheckTakeWeapons: { m_weapon_item: Items/Weapons/Photon } } })");
    EXPECT_EQ(icons.Require<Image>("Found").GetColor(), (Color{0.4f, 1, 0.4f, 1}));
    EXPECT_EQ(icons.Require<Image>("Hidden").GetColor(), (Color{1, 0.25f, 0.28f, 1}));
}

TEST_F(HudButtons, AHighlightHoldsFiveSecondsAfterTheLastBlinkAndFadesOverFive) {
    Enter();
    Object& texts = MakeOnCanvas("  Stat: { components: { Text: { text: \"12\" }, TextBlink: {} } }");
    Text& text = texts.Require<Text>("Stat");
    TextBlink& blink = texts.Require<TextBlink>("Stat");
    blink.Blink();
    Wait(3);
    blink.Blink();
    // This is 7.9 s after the first blink but 4.9 s after the second, so full green shows that the
    // hold began again.
    Wait(4.9);
    EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 1}));
    // Now 7.5 s after the last blink, or 2.5 s into the fade from green to white, which puts red
    // at 2.5 / 5 = 0.5.
    Wait(2.6);
    EXPECT_NEAR(text.GetColor().r, 0.5f, 0.03f);
    Wait(2.6);
    EXPECT_EQ(text.GetColor(), kWhite);
}

TEST_F(HudButtons, TheLevelMessageSlidesInInAPauseButHoldsUntilTimeRunsAgain) {
    Enter();
    Object& hud = MakeOnCanvas("  Message: { base: Prefabs/Hud/TextBrifing }");
    int left = 0;
    Time::SetScale(0);
    hud.Require<TextBrifing>("Message").ShowText("MISSION COMPLETE", [&left] { ++left; });
    // The slide in takes about a second and runs although the time scale is 0.
    Wait(1.1);
    EXPECT_EQ(hud.Require("Message").LocalPosition(), Vec2(0, 0));
    // Longer than the 3 s hold, which must not begin to count before time runs again.
    Wait(5);
    EXPECT_EQ(left, 0);
    Time::SetScale(1);
    // The callback comes when the hold ends, before the message has slid out; the text is switched
    // off about a second later.
    Wait(3.1);
    EXPECT_EQ(left, 1);
    Wait(1.1);
    EXPECT_FALSE(hud.Require<Text>("Message").IsEnabled());
}

TEST_F(HudButtons, TheLevelMessageEntersAndLeavesWhereItsTemplateSays) {
    Enter();
    struct Case {
        const char* fields;
        Vec2 start, hide;
    };
    // Without fields the prefab's own positions count; the second case overrides both, and enters
    // from the side.
    for (const Case c : {Case{"", {0, -4000}, {0, 4000}},
                         {"m_start_position: [-900, 0], m_hide_position: [0, 600]", {-900, 0}, {0, 600}}}) {
        // Doubled braces come out of fmt as the single ones that YAML needs.
        Object& hud = MakeOnCanvas(fmt::format(
            "  Message: {{ base: Prefabs/Hud/TextBrifing, components: {{ TextBrifing: {{ {} }} }} }}", c.fields));
        const Object& message = hud.Require("Message");
        hud.Require<TextBrifing>("Message").ShowText("MISSION COMPLETE");
        // The tolerance, a thirtieth of the way, is two frames of a 60-frame move: 4000 / 30 is
        // about 133, at 67 a frame.
        Wait(0.5);
        // Half a move is 30 frames, give or take the frame in which it starts.
        EXPECT_LT(Distance(message.LocalPosition(), c.start * 0.5f), Distance(c.start, {}) / 30) << c.fields;
        // The other half of the way in, 3 s of hold and half of the way out: 0.5 + 3 + 0.5 = 4.
        Wait(4);
        EXPECT_LT(Distance(message.LocalPosition(), c.hide * 0.5f), Distance(c.hide, {}) / 30) << c.fields;
        hud.Destroy();
        Frames(1);
    }
}

}  // namespace
