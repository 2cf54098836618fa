#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "support/engine_test.h"

namespace {

/// A drive of its own, in a folder of its own, playing a script in real time.
class DriveProcess {
public:
    explicit DriveProcess(std::string_view script) {
        m_folder.Write("in", script);
        const std::string command =
            fmt::format("cd '{}' && exec '{}/drive' --realtime - <in >out 2>err", m_folder.Path(), ProgramFolder());
        const char* arguments[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&m_pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) m_pid = -1;
    }

    DriveProcess(const DriveProcess&) = delete;

    ~DriveProcess() {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    /// Its exit status, once it has ended.
    int Wait() {
        int status = 0;
        if (!m_status && m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid) {
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_status.value_or(-1);
    }

    std::string Output() const { return ReadFile(m_folder.Path() + "/out").value_or(""); }
    std::string Errors() const { return ReadFile(m_folder.Path() + "/err").value_or(""); }

private:
    TemporaryFolder m_folder;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

TEST(DriveOverTheNetwork, TwoDrivesFindEachOtherAndPlayTogether) {
    DriveProcess host(R"(scene NetPlayground
host
until 20 connections 2
print connections
until 20 connections 1
print connections
)");
    DriveProcess guest(R"(scene NetPlayground
join
until 10 connections 1
until 10 active Check
print active Check
wait 0.5
)");
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "true\n");
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "2\n1\n") << "the guest came, and went when its game ended";
}

TEST(DriveOverTheNetwork, AGuestsShotsAreCountedByTheHostAndShownOnItsOwnHud) {
    DriveProcess host(R"(scene NetArena
host
until 20 connections 2
until 20 connections 1
)");
    DriveProcess guest(R"(scene NetArena
wait 0.5
join 127.0.0.1:29997
until 10 connections 1
wait 2
print text TextAmmo
button Shoot down
wait 1
button Shoot up
wait 0.5
print text TextAmmo
)");
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    const std::string shown = guest.Output();
    EXPECT_TRUE(shown.starts_with("30/150\n")) << shown;
    EXPECT_TRUE(shown.ends_with("/150\n") && !shown.ends_with("\n30/150\n")) << shown;
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
}

}  // namespace
