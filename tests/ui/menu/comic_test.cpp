/*
 * Plays the intro comic and the end screen in real scenes, checking captions, pictures and the
 * scene that follows. Captions are typed letter by letter, so the tests wait for times worked out
 * from the text. The Next button cuts the current step short, and the last step sets the next
 * level and leaves the scene.
 */
#include "core/services/language_game.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/journey_test.h"
#include "ui/menu/comics_1.h"
#include "ui/next_load_scene.h"

namespace {

/// The intro comic, whose captions are the English table's.
class Comic : public JourneyTest {
protected:
    Comic() {
        LanguageGame::Instance()->SetLanguage(SystemLanguage::English);
        LoadScene("Comics_1");
    }

    static std::string Caption() { return TextAt("Canvas/TextMessage"); }
    static bool IsShown(int frame) {
        return ObjectAt("PanelComics/Frame_" + std::to_string(frame)).Get<Image>()->IsEnabled();
    }

    /// Seconds that caption n takes to be typed, in letters.
    static double TypingOf(std::string_view caption) {
        std::size_t letters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so an accented letter
        // of two bytes counts once.
        for (const unsigned char byte : caption) letters += (byte & 0xC0) != 0x80;
        return static_cast<double>(letters) * 0.05;
    }
};

TEST_F(Comic, CaptionsAreTypedAfterTheFadeAndFollowEachOtherAfterTheirPause) {
    const std::string first = "A secret research plant, deep underground. Friday, almost midnight.";
    // Typing starts two seconds in: nothing is there at 1.9, and some letters are at 2.1.
    Wait(1.9);
    EXPECT_EQ(Caption(), "");
    Wait(0.2);
    EXPECT_FALSE(Caption().empty());
    // The caption has 67 letters, so this waits 3.35 seconds.
    Wait(TypingOf(first));
    EXPECT_EQ(Caption(), first);
    EXPECT_FALSE(IsShown(1));

    Wait(3);
    EXPECT_TRUE(Caption().starts_with("The")) << Caption();
    Wait(0.7);
    EXPECT_TRUE(IsShown(1)) << "the first picture fades in under the second caption";
}

TEST_F(Comic, NextCutsACaptionShortAndAQuickSecondPressSkipsAPicture) {
    Wait(2.1);
    Tap("ButtonNext");
    // This second press comes before the first picture has had its turn, so the comic goes
    // straight on to the second.
    Tap("ButtonNext");
    Wait(0.7);
    EXPECT_FALSE(IsShown(1)) << "pressed before its beat was over";
    EXPECT_TRUE(IsShown(2));
    EXPECT_TRUE(Caption().starts_with("Then")) << Caption();

    Tap("ButtonNext");
    Wait(0.3);
    Tap("ButtonNext");
    EXPECT_TRUE(Caption().starts_with("T")) << "caption 5 starts at once: " << Caption();
    Wait(0.5);
    EXPECT_TRUE(IsShown(2));
}

TEST_F(Comic, TheLastStepLeadsToTheShopWithTheFirstLevel) {
    // Another level is stored first, so that finding level_1 at the end proves that the comic set
    // it.
    NextLoadScene::Instance()->SetNextScene("level_7");
    Wait(2.1);
    // Ten presses lead to the last caption without leaving the comic.
    for (int step = 0; step < 10; ++step) Tap("ButtonNext");
    EXPECT_EQ(Caption(), "Stan checked his watch. Six hours to go, and nobody else was going to clean this up.");
    // The closing fade covers the button, so only the comic itself can be asked for one more step.
    ObjectAt("@Comics_1").Get<Comics_1>()->NextFrame();
    EXPECT_EQ(Caption(), "") << "a step after the last only clears the caption";
    EXPECT_TRUE(UntilScene(1.2, "SelectCharacter"));
    EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "level_1");
}

TEST_F(Comic, TheEndScreenSpeaksThePlayersLanguageAndLeadsBackToTheLogo) {
    // The language has to be chosen before the end screen loads, as its text is checked without
    // any further change.
    LanguageGame::Instance()->SetLanguage(SystemLanguage::Spanish);
    LoadScene("menu");
    LoadScene("Congratulation");
    EXPECT_EQ(TextAt("PanelText/TextGoodLuck"), "Gracias por jugar. ¡Nos vemos en el próximo turno!");
    Wait(1);
    Tap("ButtonToLogo");
    EXPECT_TRUE(UntilScene(1.2, "Logo"));
}

}  // namespace
