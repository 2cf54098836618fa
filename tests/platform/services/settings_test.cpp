/*
 * Writes settings files by hand or through Settings, restarts the engine and checks what survives
 * odd types, damaged files, failed saves and left-over temporary files. Stopping the engine also
 * stores values that were set, and two tests rely on that instead of a last Save.
 */
#include "platform/services/settings.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "support/engine_test.h"
#include "support/player_files.h"

class SettingsTest : public WithPlayerFiles<EngineTest> {
protected:
    std::optional<std::string> Stored(const std::string& file) const { return PlayerFile(file); }
};

TEST_F(SettingsTest, AValueOfTheWrongTypeIsAbsentAndAWildOneStopsAtTheLimit) {
    m_data.Write("settings.json", R"({"text": "7", "number": 7, "real": 1.5, "list": [1], "wild": 99999999999999})");
    Restart();
    EXPECT_EQ(Settings::FindInt("number"), 7);
    // The number is far above INT_MAX and is cut to it instead of wrapping round or counting as
    // absent.
    EXPECT_EQ(Settings::FindInt("wild"), INT_MAX);
    EXPECT_FALSE(Settings::FindString("number"));
    for (const char* key : {"text", "real", "list"}) EXPECT_FALSE(Settings::FindInt(key)) << key;
}

// A real or a list, which the game never stores, is left out when the file is read.
TEST_F(SettingsTest, AKeyExistsWhetherItHoldsAWholeNumberOrAText) {
    m_data.Write("settings.json", R"({"text": "7", "empty": "", "number": 7, "zero": 0, "real": 1.5, "list": [1]})");
    Restart();
    Settings::SetString("set text", "null");
    Settings::SetInt("set number", -1);
    for (const auto& [key, exists] : {std::pair{"text", true},
                                      {"empty", true},
                                      {"number", true},
                                      {"zero", true},
                                      {"set text", true},
                                      {"set number", true},
                                      {"real", false},
                                      {"list", false},
                                      {"missing", false}}) {
        EXPECT_EQ(Settings::HasKey(key), exists) << key;
    }
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    Settings::SetInt("MONEY", 250);
    for (const char* aside : {"settings.json.unreadable", "settings.json.unreadable-2"}) {
        // The engine has to stop first: that stores the 250, and if it stopped afterwards it could
        // write over the damaged file.
        m_engine.reset();
        // The content is the name the file should be moved to. It is not JSON, and it shows which
        // damaged file went where; the second gets -2 because the first name is taken.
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
    // Files may grow to 4 bytes, which makes the save fail as on a full disk. Just the soft limit
    // changes, since a process without privileges could not raise a lowered hard limit again.
    const rlimit full{4, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write returns an error instead.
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

// Another copy of the game may share the folder, and the player may keep files of his own beside ours.
TEST_F(SettingsTest, OnlyTheHalfWrittenFilesOfCopiesThatAreGoneAreCleared) {
    const pid_t gone = fork();
    // _exit skips the exit handlers and the stream buffers that the child copied from the test.
    if (gone == 0) _exit(0);
    // Until it is waited for, a finished child still holds its process number.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    struct Case {
        std::string file;
        bool cleared;
    };
    const Case cases[] = {{fmt::format("settings.json.{}.tmp", gone), true},
                          {fmt::format("settings.last-good.json.{}.tmp", gone), true},
                          {fmt::format("settings.json.{}.tmp", getpid()), false},
                          {fmt::format("settings.json.0{}.tmp", gone), false},
                          {fmt::format("settings.json.{}.tmp.old", gone), false},
                          {fmt::format("my-settings.json.{}.tmp", gone), false}};
    m_engine.reset();
    for (const Case& c : cases) m_data.Write(c.file, "{}");
    Restart();
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(m_data.Path() + "/" + c.file), !c.cleared) << c.file;
    }
}
