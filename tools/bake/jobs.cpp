/*
 * Turns a folder tree into a list of bake jobs and runs such a list on a pool of threads.
 * JobsForFolder makes the output folders and clears out stale files straight away, but baking
 * waits until RunJobs calls the jobs. They run at the same time and in no fixed order, so no job
 * may rely on another.
 */
#include "jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as empty. If `sources` is missing, every file found under `baked` is
    // therefore removed.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

std::vector<Job> JobsForFolder(const fs::path& sources, std::string_view source_extension, const fs::path& baked,
                               std::string_view baked_extension, const BakeFile& bake) {
    std::vector<Job> jobs;
    std::vector<fs::path> outputs;
    for (const fs::path& source : FilesUnder(sources)) {
        if (source.extension() != source_extension) continue;
        const fs::path output = (baked / source.lexically_relative(sources)).replace_extension(baked_extension);
        fs::create_directories(output.parent_path());
        outputs.push_back(output);
        // The captures are copies, because the job runs after these locals are gone.
        jobs.emplace_back([bake, source, output] { bake(source, output); });
    }
    for (const fs::path& file : FilesUnder(baked)) {
        if (std::ranges::count(outputs, file) == 0) fs::remove(file);
    }
    return jobs;
}

bool RunJobs(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // The atomic increment hands each index to one worker only.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                // An exception that left the thread would end the whole program. Caught here, it
                // costs one job and the worker goes on.
                fmt::print(stderr, "{}\n", error.what());
                succeeded = false;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}
