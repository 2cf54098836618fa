/*
 * Gathers the music, picture and sound effect jobs for an assets folder into one list and runs
 * them together. Gathering happens on this thread before the first job starts. The exit status
 * reports failure for wrong usage, an error while gathering, or a failed job.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "jobs.h"
#include "music.h"
#include "pictures.h"
#include "sound_effects.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake ASSETS_FOLDER BAKED_FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path baked = argv[2];
    try {
        // The slowest come first, so that no core is left with a long job at the end.
        std::vector<Job> jobs;
        for (const auto& kind : {MusicJobs(assets / "GameSounds/Music", baked / "GameSounds/Music"),
                                 PictureJobs(assets / "Art", baked / "Art"),
                                 SoundEffectJobs(assets / "GameSounds/Sounds", baked / "GameSounds/Sounds")}) {
            jobs.insert(jobs.end(), kind.begin(), kind.end());
        }
        return RunJobs(jobs) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors from gathering, such as a folder that cannot be created, end here; RunJobs prints
        // those of the jobs.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
