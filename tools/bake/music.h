#pragma once

#include <filesystem>
#include <vector>

#include "jobs.h"

/// A job for each ABC score under `scores`, which brings its seamless stereo loop under `baked` up to date.
std::vector<Job> MusicJobs(const std::filesystem::path& scores, const std::filesystem::path& baked);
