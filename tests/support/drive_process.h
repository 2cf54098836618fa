#pragma once

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/files.h"
#include "support/engine_test.h"

/// A drive of its own, in a folder of its own, playing a script in real time. The folder is its data folder too,
/// which starts with `settings`, a settings.json, when one is given.
class DriveProcess {
public:
    explicit DriveProcess(std::string_view script, std::string_view settings = {}) {
        m_folder.Write("in", script);
        std::string data;
        if (!settings.empty()) {
            m_folder.Write("settings.json", settings);
            data = " --data-dir .";
        }
        const std::string command = fmt::format("cd '{}' && exec '{}/drive' --realtime{} - <in >out 2>err",
                                                m_folder.Path(), ProgramFolder(), data);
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

    /// Ends it at once, as a crash or a flat battery would.
    void Kill() {
        if (m_pid > 0 && !m_status) kill(m_pid, SIGKILL);
        Wait();
    }

    /// Whether its output has come to hold the text, looking now and then for up to so many seconds; false once it
    /// has ended without.
    bool Prints(std::string_view text, double seconds) {
        for (int look = 0; look < static_cast<int>(seconds * 10); ++look) {
            if (Output().find(text) != std::string::npos) return true;
            int status = 0;
            if (m_pid <= 0 || m_status || waitpid(m_pid, &status, WNOHANG) == m_pid) {
                if (!m_status && m_pid > 0) m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return Output().find(text) != std::string::npos;
            }
            usleep(100'000);
        }
        return false;
    }

    std::string Output() const { return ReadFile(m_folder.Path() + "/out").value_or(""); }
    std::string Errors() const { return ReadFile(m_folder.Path() + "/err").value_or(""); }

private:
    TemporaryFolder m_folder;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};
