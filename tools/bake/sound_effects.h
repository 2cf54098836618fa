#pragma once

#include <filesystem>
#include <vector>

#include "jobs.h"

/// A job for each recipe under `recipes`, which brings its mono Vorbis twin under `baked` up to date.
std::vector<Job> SoundEffectJobs(const std::filesystem::path& recipes, const std::filesystem::path& baked);
