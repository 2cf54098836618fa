#pragma once

#include <filesystem>
#include <vector>

#include "jobs.h"

/// A job for each sheet under `art`, which brings its baked twin under `baked` up to date. Baked sheets whose source
/// has gone are removed.
std::vector<Job> PictureJobs(const std::filesystem::path& art, const std::filesystem::path& baked);
