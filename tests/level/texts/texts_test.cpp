/*
 * Sends text, speech and name events and checks the objects that appear for them: floating texts,
 * speech bubbles and name labels. The fixture's constructor puts a ManagerTextRender into the
 * world before a test body runs, and the tests then reach the results through World::FindAll.
 * Where something has to vanish, one wait ends before that moment and another after it.
 */
#include <set>

#include "core/events.h"
#include "core/player/player_stat.h"
#include "level/texts/simple_monolog.h"
#include "level/texts/text_hide.h"
#include "level/texts/textname_player.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"

namespace {

class Texts : public EngineTest {
protected:
    Texts() { Make("{ components: { ManagerTextRender: {} } }"); }

    static std::vector<Object*> Floating() {
        std::vector<Object*> shown;
        for (TextHide* text : World::FindAll<TextHide>()) shown.push_back(&text->Owner());
        return shown;
    }
    static const Text& WordsOf(const Object& object) { return *object.GetInChildren<Text>(); }
    static void Say(Object& speaker, std::string_view line, float seconds) {
        events::Monolog.Broadcast({&speaker, {0, 2.5f}, kWhite, std::string(line), seconds});
    }
};

TEST_F(Texts, FloatNearTheirPointInTheirColourThenRiseAndGo) {
    struct Case {
        std::function<void()> send;
        Color color;
    };
    constexpr Vec2 kPoint{10, 4};
    constexpr Color kOrange{1, 0.5f, 0, 1};
    const Case cases[] = {
        {[&] { events::TxN.Broadcast(kPoint, "12"); }, kWhite},
        {[&] { events::TxR.Broadcast(kPoint, "12"); }, {1, 0, 0, 1}},
        {[&] { events::TxG.Broadcast(kPoint, "12"); }, {0, 1, 0, 1}},
        {[&] { events::TxGL.Broadcast(kPoint, "12"); }, {1, 0.95f, 0, 1}},
        {[&] { events::TxCl.Broadcast(kPoint, "12", kOrange); }, kOrange},
    };
    for (const Case& c : cases) {
        // If the eight places are equally likely, 120 texts miss one of them less than once in a
        // million runs, so the set below can be compared exactly.
        for (int i = 0; i < 120; ++i) c.send();
        const std::vector<Object*> shown = Floating();
        ASSERT_EQ(shown.size(), 120u);
        std::set<float> places;
        for (const Object* text : shown) {
            EXPECT_EQ(WordsOf(*text).GetText(), "12");
            EXPECT_EQ(WordsOf(*text).GetColor(), c.color);
            EXPECT_EQ(text->Position().y, kPoint.y);
            // Offsets are counted in fifths of a unit: x = 9.2 gives -4 and x = 10.6 gives 3.
            // Rounding absorbs float error.
            places.insert(std::round((text->Position().x - kPoint.x) * 5));
        }
        EXPECT_EQ(places, (std::set<float>{-4, -3, -2, -1, 0, 1, 2, 3}));

        Wait(0.6);
        for (const Object* text : shown) EXPECT_NEAR(text->Position().y - kPoint.y, 0.7f, 0.1f);
        // The texts are gone 1.3 s after they were sent, so the next colour starts from an empty
        // world and the count of 120 holds.
        Wait(0.7);
        EXPECT_TRUE(Floating().empty());
    }
}

TEST_F(Texts, LinesOfOneSpeakerStackInHisBubbleWhichFollowsHimUntilTheLastIsOver) {
    Object& speaker = Make("{ position: [3, 4] }");
    Say(speaker, "Who turned off the lights?", 2);
    Wait(1);
    // The second line comes at 1 s and lasts 3 s, so the bubble ends at 4 s: it is still there at
    // 3.8 s and gone at 4.2 s.
    Say(speaker, "Oh. The zombies.", 3);
    const std::vector<SimpleMonolog*> bubbles = World::FindAll<SimpleMonolog>();
    ASSERT_EQ(bubbles.size(), 1u);
    SimpleMonolog& bubble = *bubbles.front();
    EXPECT_EQ(bubble.GetText()->GetText(), "Who turned off the lights?\nOh. The zombies.\n");
    EXPECT_EQ(bubble.GetTraget(), &speaker);

    speaker.SetPosition({5, 1});
    Wait(2.8);
    EXPECT_TRUE(bubble.Owner().IsActive());
    // The bubble keeps the offset given with the line: (5, 1) plus (0, 2.5).
    EXPECT_EQ(bubble.Owner().Position(), Vec2(5, 3.5f));
    Wait(0.4);
    EXPECT_FALSE(bubble.Owner().IsActive());

    // The same bubble serves again after it was hidden, and the old lines are gone from it.
    Say(speaker, "Again?", 3);
    EXPECT_EQ(bubble.GetText()->GetText(), "Again?\n");
    // The line has almost 3 s left, so it is the speaker's end that closes the bubble.
    speaker.Destroy();
    Frames(2);
    EXPECT_FALSE(bubble.Owner().IsActive());
}

TEST_F(Texts, ANameLabelFollowsItsPlayerOnceShownAndGoesWhenDeleted) {
    Object& player = Make("{ position: [2, 2] }");
    events::ShowNamePlayer.Broadcast(&player, "Rosa", true);
    ASSERT_EQ(World::FindAll<TextnamePlayer>().size(), 0u);
    events::ShowNamePlayer.Broadcast(&player, "Rosa", false);
    const std::vector<TextnamePlayer*> labels = World::FindAll<TextnamePlayer>();
    ASSERT_EQ(labels.size(), 1u);
    const Object& label = labels.front()->Owner();
    player.SetPosition({6, 1});
    Frames(1);
    EXPECT_EQ(label.Position(), Vec2(6, 3));
    EXPECT_EQ(WordsOf(label).GetText(), "Rosa");
    EXPECT_EQ(WordsOf(label).GetColor(), (Color{0, 1, 0, 1}));

    events::DeleteNamePlayer.Broadcast(&player);
    // Deleting the label a second time in the same frame has to pass quietly.
    events::DeleteNamePlayer.Broadcast(&player);
    Frames(1);
    EXPECT_TRUE(World::FindAll<TextnamePlayer>().empty());
}

TEST_F(Texts, ASpeechZoneHasTheFirstPlayerInSayTheLevelsLineInHisLanguage) {
    Settings::SetString("Languages", "Russian");
    Constants::IS_TWO_PLAYER = true;
    LoadScene("pickups");
    Wait(1);
    std::vector<std::pair<const Object*, std::string>> lines;
    const Subscription heard = events::Monolog.Listen(
        [&](const SimpleMonolog::Param& line) { lines.emplace_back(line.m_transform, line.m_text); });
    Object& one = PlayerStat::GetPlayerStat_ONE()->Owner();
    Object& two = PlayerStat::GetPlayerStat_TWO()->Owner();
    one.SetPosition({7.5f, 8.5f});
    two.SetPosition({7.8f, 8.5f});
    Wait(1);
    // The flag is static, so it is cleared ahead of the assertions, which may leave the test
    // early.
    Constants::IS_TWO_PLAYER = false;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines.front().first == &one || lines.front().first == &two);
    EXPECT_EQ(lines.front().second, "Кто-то опять оставил свой обед в реакторе.");
    ASSERT_EQ(World::FindAll<SimpleMonolog>().size(), 1u);
    EXPECT_EQ(World::FindAll<SimpleMonolog>().front()->GetText()->GetText(), lines.front().second + "\n");
}

}  // namespace
