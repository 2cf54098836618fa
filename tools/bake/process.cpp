/*
 * Runs a program to its end and collects its standard output and errors through one pipe. The
 * calling thread blocks meanwhile. A status other than zero, from an exit code or a signal,
 * becomes an exception.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

std::string RunProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC keeps programs spawned by other threads from inheriting the pipe; a stray writing
    // end would hold the read loop open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Until this copy is closed, read cannot report the end.
    close(writing);

    std::string output;
    std::array<char, 4096> buffer{};
    // Reading comes before waiting, because a program blocks once the pipe is full.
    for (ssize_t count = 0; (count = read(reading, buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(reading);

    if (!started) throw std::runtime_error("cannot run " + arguments[0]);
    int status = 0;
    waitpid(process, &status, 0);
    if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + output);
    return output;
}
