#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "jobs.h"
#include "pictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake ASSETS_FOLDER BAKED_FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path baked = argv[2];
    try {
        return RunJobs(PictureJobs(assets / "Art", baked / "Art")) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
