/*
 * Walks through the main menu by tapping its buttons and checking which panels are active, what
 * they say and what is stored. Panels slide in and out, so most taps are followed by a wait before
 * the next check. The first fixture opens the menu, and the second goes on from there to the
 * choice of a level. Stored progress has to be set before the menu opens. Tests that try several
 * starting states restart the engine for each row.
 */
#include <fmt/core.h>

#include <numeric>

#include "core/constants.h"
#include "core/services/language_game.h"
#include "core/services/language_manager.h"
#include "platform/graphics/picture.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/toggle.h"
#include "support/journey_test.h"
#include "ui/menu/panel_select_level.h"
#include "ui/menu/panel_world.h"
#include "ui/next_load_scene.h"

namespace {

/// The main menu with the consent question answered, so that nothing covers its panels.
class MenuPanels : public JourneyTest {
protected:
    /// Waits until the scene has faded in, and its panels can be touched.
    void OpenMenu() {
        Settings::SetInt("result_gdpr", 1);
        LoadScene("menu");
        Wait(1);
    }

    /// Waits out the slides that a tap set off.
    void Settle() { Wait(1.2); }
};

TEST_F(MenuPanels, SettingsAndTheStudioWaitForTheFadeInWhilePlayWorksAtOnce) {
    OpenMenu();
    // Showing the panel anew begins its fade-in again, so the two taps that follow arrive too
    // early and must open nothing.
    ObjectAt("PanelMainMenu").Get<AbstractPanel>()->ShowPanel();
    Tap("ButtonSettings");
    Tap("ButtonPellox");
    EXPECT_TRUE(IsActiveAt("PanelMainMenu/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelSettings/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelGoZAZUDEZOREVUV/Panel"));

    // The same moment is early enough for Play, whose panel is up before any wait.
    Tap("ButtonSelectLevel");
    EXPECT_TRUE(IsActiveAt("PanelSelectPlayerMode/Panel"));
    Settle();
    EXPECT_FALSE(IsActiveAt("PanelMainMenu/Panel"));
}

TEST_F(MenuPanels, EachPanelLeadsToTheNextAndBackAgain) {
    OpenMenu();
    Tap("ButtonSettings");
    Settle();
    EXPECT_FALSE(IsActiveAt("PanelMainMenu/Panel"));
    // A panel that has finished sliding in rests at the origin.
    EXPECT_EQ(ObjectAt("PanelSettings/Panel").LocalPosition(), Vec2(0, 0));

    struct Case {
        const char* button;
        const char* panel;
        const char* close;
    };
    // The consent panel has no back button here; answering it is what closes it.
    for (const Case c : {Case{"ButtonLanguage", "PanelSelectLanguage/Panel", "PanelSelectLanguage/Panel/ButtonBack"},
                         {"ButtonCredits", "PanelCredit/Panel", "PanelCredit/Panel/ButtonBack"},
                         {"ButtonGDPR", "PanelGDPR/Panel", "PanelGDPR/Panel/ButtonYES"}}) {
        Tap(c.button);
        Settle();
        EXPECT_TRUE(IsActiveAt(c.panel)) << c.button;
        EXPECT_TRUE(IsActiveAt("PanelSettings/Panel")) << "the settings stay under " << c.panel;
        Tap(c.close);
        Settle();
        EXPECT_FALSE(IsActiveAt(c.panel)) << c.button;
    }

    // The full path is needed because several panels have a button of this name.
    Tap("PanelSettings/Panel/ButtonBack");
    Settle();
    EXPECT_TRUE(IsActiveAt("PanelMainMenu/Panel"));
    Tap("ButtonPellox");
    Settle();
    EXPECT_TRUE(IsActiveAt("PanelGoZAZUDEZOREVUV/Panel"));
    // The back key has to close the studio's panel just as a button would.
    Back();
    Settle();
    EXPECT_TRUE(IsActiveAt("PanelMainMenu/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelGoZAZUDEZOREVUV/Panel"));
}

TEST_F(MenuPanels, TheModeSetsTheSplitScreenAndTheNetworkAlwaysClearsIt) {
    OpenMenu();
    struct Case {
        const char* button;
        bool was_two_player;
        bool is_two_player;
        const char* level_choice;
    };
    // The flag starts out opposite to the expected result in the first three rows, so a button
    // that left it alone would fail. The network button is tried from both values, since it must
    // end at false either way.
    for (const Case c : {Case{"ButtonPlayer_2", false, true, "PanelSelectLevel/World_1"},
                         {"ButtonPlayer_1", true, false, "PanelSelectLevel/World_1"},
                         {"ButtonLocalMultiplayer", true, false, "PanelSelectLevelLocalMultiplayer/World_1"},
                         {"ButtonLocalMultiplayer", false, false, "PanelSelectLevelLocalMultiplayer/World_1"}}) {
        Constants::IS_TWO_PLAYER = c.was_two_player;
        Tap("ButtonSelectLevel");
        Settle();
        Tap(c.button);
        Settle();
        EXPECT_EQ(Constants::IS_TWO_PLAYER, c.is_two_player) << c.button;
        EXPECT_TRUE(IsActiveAt(c.level_choice)) << c.button;
        EXPECT_FALSE(IsActiveAt("PanelSelectPlayerMode/Panel")) << c.button;
        // This exit leads from the levels to the choice of mode, and the one below on to the main
        // menu, where the next row begins.
        Tap("ButtonExit");
        Settle();
        EXPECT_TRUE(IsActiveAt("PanelSelectPlayerMode/Panel")) << "back from " << c.level_choice;
        EXPECT_EQ(Constants::IS_TWO_PLAYER, c.is_two_player) << "backing out keeps the mode";
        Tap("ButtonExit");
        Settle();
    }
}

TEST_F(MenuPanels, TheFirstStartStoresTheSwitchesOnAndAStoredZeroMutes) {
    OpenMenu();
    // FindInt tells a missing setting from a stored 0, so this shows that the first start really
    // wrote the value.
    EXPECT_EQ(Settings::FindInt("MUSIC_ON"), 1);
    EXPECT_EQ(Settings::FindInt("SOUND_ON"), 1);
    EXPECT_TRUE(ObjectAt("ToggleSound").Get<Toggle>()->IsOn());

    Settings::SetInt("SOUND_ON", 0);
    // The switches are read when the scene loads, so the menu is opened again to pick up the
    // stored 0.
    OpenMenu();
    EXPECT_FALSE(ObjectAt("ToggleSound").Get<Toggle>()->IsOn());
    EXPECT_TRUE(ObjectAt("ToggleMusic").Get<Toggle>()->IsOn());
    EXPECT_EQ(Settings::FindInt("SOUND_ON"), 0) << "showing a stored switch stores nothing";

    Tap("ButtonSettings");
    Settle();
    // Music was on and goes to 0, while sound was stored as 0 and goes to 1: a tap flips a switch
    // whichever way it stands.
    Tap("ToggleMusic");
    EXPECT_EQ(Settings::FindInt("MUSIC_ON"), 0);
    Tap("ToggleSound");
    EXPECT_EQ(Settings::FindInt("SOUND_ON"), 1);
    EXPECT_EQ(Settings::FindInt("AIM_ON"), 1) << "stored once the settings have been opened";
    Tap("ToggleAim");
    EXPECT_EQ(Settings::FindInt("AIM_ON"), 0) << "the levels' auto-aim starts off from now on";
}

TEST_F(MenuPanels, ALanguageChangesTheSettingsAtOnceAndTheOtherPanelsWhenTheyOpenAgain) {
    OpenMenu();
    Tap("ButtonSettings");
    Settle();
    EXPECT_EQ(TextAt("PanelSettings/Panel/TextSettings"), "SETTINGS");
    Tap("ButtonLanguage");
    Settle();
    // One tap stores the language, redraws the settings that lie underneath and closes the list.
    Tap("ButtonGer");
    EXPECT_EQ(Settings::GetString("Languages"), "German");
    EXPECT_EQ(TextAt("PanelSettings/Panel/TextSettings"), "EINSTELLUNGEN");
    EXPECT_EQ(TextAt("PanelSettings/Panel/TextLanguage"), "Sprache");
    // Pictures are compared by pointer, so the flag has to be the very one that the lookup
    // returns.
    EXPECT_EQ(ObjectAt("ButtonLanguage").Get<Image>()->GetImage(), Picture::Find("ui/flags/german"));
    Settle();
    EXPECT_FALSE(IsActiveAt("PanelSelectLanguage/Panel"));

    Tap("PanelSettings/Panel/ButtonBack");
    Settle();
    Tap("ButtonSelectLevel");
    // This panel was closed when the language changed, and its texts are German as soon as it
    // opens.
    EXPECT_EQ(TextAt("PanelSelectPlayerMode/Panel/TextSelectMode"), "SPIELMODUS");
    EXPECT_EQ(TextAt("ButtonPlayer_2/Text"), "2 SPIELER");
}

TEST_F(MenuPanels, LeavingTheLanguagesWithoutAChoiceChangesNothing) {
    OpenMenu();
    // The language is taken as found, so the test does not depend on which one the menu starts
    // with.
    const std::string before = Settings::GetString("Languages");
    Tap("ButtonSettings");
    Settle();
    Tap("ButtonLanguage");
    Settle();
    Tap("PanelSelectLanguage/Panel/ButtonBack");
    Settle();
    EXPECT_EQ(Settings::GetString("Languages"), before);
    EXPECT_TRUE(IsActiveAt("PanelSettings/Panel"));
}

TEST_F(MenuPanels, ASocialButtonOpensItsKindsPageOrElseTheOneThatTheSceneGives) {
    // Kinds 0 and 2 have pages of their own and ignore the scene's address; 5 is no such kind and
    // uses it. The row that opens a page comes last, so its log entry cannot be mistaken for one
    // of the others.
    for (const auto& [type, opened] : {std::pair{0, false}, {2, false}, {5, true}}) {
        // Braces are doubled because the text passes through fmt::format, which turns each pair
        // into one; {0} becomes the kind.
        Make(fmt::format(R"(
            components: {{ Canvas: {{}} }}
            children:
              Social{0}:
                components:
                  Widget: {{ size: 100 }}
                  Image: {{}}
                  Button: {{}}
                  SocialButton: {{ m_type: {0}, m_url: "https://example.org/studio{0}" }})",
                         type));
        Frames(1);
        Tap(fmt::format("Social{}", type));
        // The shipped addresses of the three kinds are empty, and open nothing.
        EXPECT_EQ(Logged("Opening"), opened) << type;
    }
    EXPECT_TRUE(Logged("Opening https://example.org/studio5"));
}

/// The level choice, with the menu's stored progress.
class LevelChoiceTest : public MenuPanels {
protected:
    // Takes the name of a mode button and starts from a freshly loaded menu, so settings made
    // before the call are the ones that count.
    void OpenChoice(std::string_view mode) {
        OpenMenu();
        Tap("ButtonSelectLevel");
        Settle();
        Tap(mode);
        Settle();
    }

    // Returns the numbers of the levels that can be started, in rising order. A button that is
    // missing, switched off or not interactable counts as locked.
    std::vector<int> OpenLevels(std::string_view holder, int count) {
        std::vector<int> open;
        for (int level = 1; level <= count; ++level) {
            // Twelve levels are split over two pages of six, while any other count sits on one.
            // Level 7 is therefore on World_2 when count is 12, but on World_1 for the network's
            // 8.
            const Object* button = FindObject(fmt::format("{}/{}/PanelLevelButtons/Level_{}", holder,
                                                          level > 6 && count == 12 ? "World_2" : "World_1", level));
            if (button && button->IsSwitchedOn() && button->Get<Button>()->IsInteractable()) open.push_back(level);
        }
        return open;
    }
};

TEST_F(LevelChoiceTest, TheStoredProgressOpensTheLevelsUpToIt) {
    struct Case {
        std::optional<int> progress;
        int open;
    };
    // Progress is held between 1 and 12: nothing stored and -3 both open one level, 13 and 40 open
    // all twelve.
    for (const Case c : {Case{std::nullopt, 1}, {5, 5}, {13, 12}, {40, 12}, {-3, 1}}) {
        Restart();
        if (c.progress) Settings::SetInt("progress_level", *c.progress);
        OpenChoice("ButtonPlayer_1");
        // The choice opens on its first page, so the second is switched on by hand and told to
        // refresh its buttons before both are read.
        ObjectAt("PanelSelectLevel/World_2").SetActive(true);
        ObjectAt("PanelSelectLevel/World_2").Get<PanelWorld>()->ButtonUpdate();
        std::vector<int> expected(static_cast<std::size_t>(c.open));
        // Fills in 1, 2, 3 and so on; a row with 5 open levels expects 1 to 5.
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(OpenLevels("PanelSelectLevel", 12), expected) << c.progress.value_or(0);
    }
}

TEST_F(LevelChoiceTest, TheNetworkHasItsOwnProgressAndEightLevels) {
    // The two stored values lie far apart: reading the solo progress by mistake would open one
    // level instead of eight.
    Settings::SetInt("progress_level", 1);
    Settings::SetInt("progress_multi", 20);
    OpenChoice("ButtonLocalMultiplayer");
    EXPECT_EQ(OpenLevels("PanelSelectLevelLocalMultiplayer", 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(IsActiveAt("PanelSelectLevelLocalMultiplayer/World_1/ButtonNext"));
}

TEST_F(LevelChoiceTest, TheNextPageOpensOnlyOnceALevelBeyondItIsOpen) {
    // Level 6 is the last on the first page, so 6 leaves nothing to turn to and 7 opens the first
    // level of the second page.
    for (const auto& [progress, has_next] : {std::pair{6, false}, {7, true}}) {
        Restart();
        Settings::SetInt("progress_level", progress);
        OpenChoice("ButtonPlayer_1");
        EXPECT_EQ(IsActiveAt("World_1/ButtonNext"), has_next) << progress;
    }
    // Goes on from the last row of the loop, whose progress of 7 opened the way; with the rows
    // swapped there would be no button to tap.
    Tap("World_1/ButtonNext");
    Settle();
    EXPECT_TRUE(IsActiveAt("PanelSelectLevel/World_2"));
    EXPECT_FALSE(IsActiveAt("PanelSelectLevel/World_1"));
    EXPECT_FALSE(IsActiveAt("World_2/ButtonNext")) << "never on the second page";
    EXPECT_TRUE(IsActiveAt("World_2/PanelLevelButtons/Level_7"));
    EXPECT_FALSE(IsActiveAt("World_2/PanelLevelButtons/Level_8"));
    EXPECT_TRUE(IsActiveAt("World_2/Locks/Lock_8")) << "a locked level shows its lock";

    Tap("World_2/ButtonPrev");
    Settle();
    EXPECT_TRUE(IsActiveAt("PanelSelectLevel/World_1"));
    EXPECT_FALSE(IsActiveAt("PanelSelectLevel/World_2"));
}

TEST_F(LevelChoiceTest, ALevelIsStoredAndLoadedThroughTheComicOnlyForTheFirst) {
    struct Case {
        const char* mode;
        const char* level;
        const char* next_scene;
        const char* loaded;
    };
    // Only the solo row with level 1 passes through the comic. The network's level 1 skips it and
    // gets a name with the prefix net_.
    for (const Case c : {Case{"ButtonPlayer_1", "Level_1", "level_1", "Comics_1"},
                         {"ButtonPlayer_2", "Level_3", "level_3", "SelectCharacter"},
                         {"ButtonLocalMultiplayer", "Level_1", "net_level_1", "SelectCharacter"}}) {
        Restart();
        // Level 3 must be open for the second row, or its tap would start nothing.
        Settings::SetInt("progress_level", 3);
        OpenChoice(c.mode);
        Tap(c.level);
        // The tap only begins the fade; the old scene is still there right after it.
        EXPECT_EQ(World::SceneName(), "menu") << "the screen fades out first";
        EXPECT_TRUE(UntilScene(1.5, c.loaded)) << c.level;
        EXPECT_EQ(NextLoadScene::Instance()->NextScene(), c.next_scene);
    }
}

TEST_F(LevelChoiceTest, AButtonStartsTheLevelThatTheDigitsOfItsNameSpell) {
    // Level 12 has to be open, or the second button would be locked.
    Settings::SetInt("progress_level", 12);
    Object& holder = Make(R"(
        components: { Canvas: {}, PanelSelectLevel: {} }
        children:
          Page:
            components: { Widget: { anchor: fill }, PanelWorld: {} }
            children:
              PanelLevelButtons:
                children:
                  "Level 07": { position: [-300, 0], components: { Widget: { size: 100 }, Image: {}, Button: {} } }
                  L1x2: { position: [300, 0], components: { Widget: { size: 100 }, Image: {}, Button: {} } })");
    auto& choice = *holder.Get<PanelSelectLevel>();
    std::vector<std::string> raised;
    // The subscription stays in scope for the whole loop, so both taps are heard.
    const Subscription heard = choice.OnLoadLevel.Listen([&](std::string_view level) { raised.emplace_back(level); });
    Frames(1);
    for (const char* button : {"Level 07", "L1x2"}) {
        // The panel is shown anew for each button, as the choice of a level has already been made
        // on it once by the second round.
        choice.ShowPanel();
        Settle();
        Tap(button);
    }
    // The digits are joined and read as a number: 07 loses its zero and becomes 7, and the 1 and 2
    // around the x become 12.
    EXPECT_EQ(raised, (std::vector<std::string>{"level_7", "level_12"}));
}

}  // namespace
