#include "platform/services/settings.h"

#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "platform/files.h"
#include "support/engine_test.h"

class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        m_options.m_data_folder = m_data.Path();
        Restart();
    }
    ~SettingsTest() override { m_engine.reset(); }

    std::optional<std::string> Stored(const std::string& file) const { return ReadFile(m_data.Path() + "/" + file); }

    TemporaryFolder m_data;
};

TEST_F(SettingsTest, AValueOfTheWrongTypeIsAbsentAndAWildOneStopsAtTheLimit) {
    m_data.Write("settings.json", R"({"text": "7", "number": 7, "real": 1.5, "list": [1], "wild": 99999999999999})");
    Restart();
    EXPECT_EQ(Settings::FindInt("number"), 7);
    EXPECT_EQ(Settings::FindInt("wild"), INT_MAX);
    EXPECT_FALSE(Settings::FindString("number"));
    for (const char* key : {"text", "real", "list"}) EXPECT_FALSE(Settings::FindInt(key)) << key;
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    Settings::SetInt("MONEY", 250);
    for (const char* aside : {"settings.json.unreadable", "settings.json.unreadable-2"}) {
        m_engine.reset();
        m_data.Write("settings.json", aside);
        Restart();
        EXPECT_EQ(Settings::GetInt("MONEY"), 250);
        EXPECT_EQ(Stored(aside), aside);
    }
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldFileUntilTheNextSave) {
    Settings::SetInt("MONEY", 1);
    Settings::Save();
    const std::optional<std::string> old_file = Stored("settings.json");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Settings::SetInt("MONEY", 2);
    Settings::Save();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Stored("settings.json"), old_file);

    Restart();
    EXPECT_EQ(Settings::GetInt("MONEY"), 2);
}
