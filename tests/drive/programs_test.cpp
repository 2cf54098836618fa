/*
 * Runs the built programs through the shell and checks exit status, output and errors. Two
 * temporary folders keep things apart: one is the working folder with the streams, the other is
 * home, so whatever a program stores on its own account shows up there.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

/// Runs the built programs as a user would, at home in an empty folder and without a display.
class Programs : public testing::Test {
protected:
    // The status is -1 when the program did not exit by itself, for instance when a signal ended
    // it.
    struct Result {
        int m_status;
        std::string m_output;
        std::string m_errors;
    };

    Result Run(const std::string& program, const std::string& arguments, const std::string& input = "") {
        // Written first, because the shell opens this file as the program's input. The paths are
        // quoted but the arguments are not, so the shell splits them into words.
        m_streams.Write("in", input);
        const std::string command =
            fmt::format("cd '{}' && env -i HOME='{}'{} '{}/{}' {} <in >out 2>err", m_streams.Path(), m_home.Path(),
                        SanitizerSettings(), ProgramFolder(), program, arguments);
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(m_streams.Path() + "/out").value(),
                ReadFile(m_streams.Path() + "/err").value()};
    }

    /// The sanitizers' settings, which a build with them needs even in an empty environment.
    static std::string SanitizerSettings() {
        std::string settings;
        // Only variables that are set are passed on; an unset one stays absent instead of becoming
        // empty.
        for (const char* name : {"LD_PRELOAD", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) settings += fmt::format(" {}='{}'", name, value);
        }
        return settings;
    }

    TemporaryFolder m_home;
    TemporaryFolder m_streams;
};

TEST_F(Programs, TheGameAnswersOrRefusesWithoutTouchingAFile) {
    struct Case {
        const char* arguments;
        int status;
        const char* says;
    };
    // Answers are looked for in the output when the status is 0, and refusals in the errors.
    for (const Case c : {Case{"--help", 0, "--fullscreen"},
                         {"--version", 0, "Graveshift 1."},
                         {"--size 0x0", 1, "WxH"},
                         {"--size 800x600x2", 1, "WxH"},
                         {"--cheat", 1, "--cheat"}}) {
        const Result result = Run("graveshift", c.arguments);
        EXPECT_EQ(result.m_status, c.status) << c.arguments;
        EXPECT_THAT(c.status == 0 ? result.m_output : result.m_errors, HasSubstr(c.says));
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_home.Path()));
}

TEST_F(Programs, DriveStopsAtABadLine) {
    const Result result = Run("drive", "-", "scene Widgets\nprint scene\ntap Nothing\nprint scene\n");
    EXPECT_EQ(result.m_status, 1);
    // A single line of output proves that the script ended at the failed tap, before the second
    // print.
    EXPECT_EQ(result.m_output, "Widgets\n");
    EXPECT_THAT(result.m_errors, HasSubstr("line 3"));
}

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameRun) {
    const std::string script = R"(
        scene Playground
        axis Horizontal 1
        wait 1.5
        print position Stan
        print position Walker
        print position Coin
        shot run.png)";
    const auto play = [&](int seed) {
        const Result result = Run("drive", fmt::format("--size 320x180 --seed {} -", seed), script);
        EXPECT_EQ(result.m_status, 0) << result.m_errors;
        // The picture lands in the working folder under the relative name from the script. Its
        // hash stands in for the bytes, which keeps a failed comparison readable.
        return std::pair(result.m_output, std::hash<std::string>{}(ReadFile(m_streams.Path() + "/run.png").value()));
    };
    const auto first = play(5);
    EXPECT_EQ(play(5), first);
    // Another seed is compared by the printed positions alone, so a difference in the picture
    // would not be enough.
    EXPECT_NE(play(6).first, first.first);
}

}  // namespace
