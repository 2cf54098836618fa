/*
 * Checks how the game picks its language and how translated texts fall back when a table or a key
 * cannot be used. Restarting the engine gives each case fresh settings, and the language is
 * settled when the service is first asked for, so the device locale or the stored name has to be
 * set before that. Tables are read from asset folders, to which some tests add a temporary one.
 */
#include <cstdlib>

#include "core/services/language_game.h"
#include "core/services/language_manager.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"

namespace {

using enum SystemLanguage;

class Language : public EngineTest {
protected:
    // The environment belongs to the whole process, so a locale left behind would reach the tests
    // that follow.
    ~Language() override { unsetenv("LC_ALL"); }

    static std::string LevelText(std::string_view key) {
        // Loading on each call makes the text come from the language that is set at that moment.
        LanguageManager::Instance()->LoadLevel("fixture");
        return LanguageManager::Instance()->Level()->Get(key, "default");
    }
};

TEST_F(Language, TheFirstStartFollowsTheDevice) {
    struct Case {
        const char* device;
        const char* stored;
        SystemLanguage used;
    };
    // The stored name and the language used can differ: Ukrainian and Belarusian devices keep
    // their own name but get Russian texts. A German device starts in English, although a stored
    // "German" is honoured on later starts.
    for (const Case c : {Case{"es_MX", "Spanish", Spanish},
                         {"pt_BR", "Portuguese", Portuguese},
                         {"de_DE", "English", English},
                         {"fr_FR", "English", English},
                         {"uk_UA", "Ukrainian", Russian},
                         {"be_BY", "Belarusian", Russian}}) {
        setenv("LC_ALL", c.device, 1);
        Restart();
        EXPECT_EQ(LanguageGame::Instance()->Language(), c.used) << c.device;
        EXPECT_EQ(Settings::GetString("Languages"), c.stored);
    }
}

TEST_F(Language, LaterStartsFollowTheStoredName) {
    for (const auto& [stored, used] :
         {std::pair{"German", German}, {"Ukrainian", Russian}, {"../Menu", English}, {"", English}}) {
        Restart();
        // This must come after the restart, which drops stored settings, and before the first use
        // of the service, which reads them. A name that is not known gives English and is left in
        // the settings as it was.
        Settings::SetString("Languages", stored);
        EXPECT_EQ(LanguageGame::Instance()->Language(), used) << stored;
        EXPECT_EQ(Settings::GetString("Languages"), stored);
    }
}

TEST_F(Language, ATableThatIsMissingOrMalformedGivesTheDefaults) {
    struct Case {
        SystemLanguage language;
        const char* first;
        const char* second;
    };
    for (const Case c : {Case{English, "one\ntwo", "7"},
                         {Russian, "один", "default"},
                         {German, "default", "default"},
                         {Spanish, "default", "default"},
                         {Portuguese, "default", "default"}}) {
        LanguageGame::Instance()->SetLanguage(c.language);
        EXPECT_EQ(LevelText("1"), c.first) << NameOf(c.language);
        EXPECT_EQ(LevelText("2"), c.second) << NameOf(c.language);
    }
}

TEST_F(Language, ANumberOrATruthIsShownAsItsTextAndNothingElseReplacesTheDefault) {
    const TemporaryFolder assets;
    // The fourth number is too large for a signed 64-bit integer but fits an unsigned one, so
    // reading it as signed or as a double would change its digits.
    assets.Write("Json/Language/fixture/English.json", R"({"1": "one", "2": 5, "3": -12, "4": 12345678901234567890,
        "5": 1.5, "6": 2.0, "7": 1e-7, "8": true, "9": false, "10": null, "11": {"1": "x"}, "12": ["x"], "13": ""})");
    // The folder must be in the options before the restart. Its table wins over the fixture's own
    // English one, where key 1 has another text.
    m_options.m_extra_asset_folders.push_back(assets.Path());
    Restart();
    LanguageGame::Instance()->SetLanguage(English);
    for (const auto& [key, text] : {std::pair{"1", "one"},
                                    {"2", "5"},
                                    {"3", "-12"},
                                    {"4", "12345678901234567890"},
                                    {"5", "1.5"},
                                    {"6", "2.0"},
                                    {"7", "1e-07"},
                                    {"8", "true"},
                                    {"9", "false"},
                                    {"10", "default"},
                                    {"11", "default"},
                                    {"12", "default"},
                                    {"13", ""}}) {
        EXPECT_EQ(LevelText(key), text) << key;
    }
}

TEST_F(Language, AFixedTextIsTranslatedIfItsTableHasTheKey) {
    const TemporaryFolder assets;
    assets.Write("Json/Language/LevelUI/Russian.json", R"({"19": "Меню"})");
    m_options.m_extra_asset_folders.push_back(assets.Path());
    Restart();
    LanguageGame::Instance()->SetLanguage(Russian);
    const Object& known = Make("components: { Widget: {}, Text: { text: Menu }, UITextLanguage: { m_key: 19 } }");
    // A key that is not in the table leaves the text as it was set in the component, rather than
    // blanking it.
    const Object& unknown = Make("components: { Widget: {}, Text: { text: Menu }, UITextLanguage: { m_key: none } }");
    Frames(1);
    EXPECT_EQ(known.Get<Text>()->GetText(), "Меню");
    EXPECT_EQ(unknown.Get<Text>()->GetText(), "Menu");
}

}  // namespace
