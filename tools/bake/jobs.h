#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

/// The baking of one source file. It throws, naming the file, when it fails.
using Job = std::function<void()>;

using BakeFile = std::function<void(const std::filesystem::path& source, const std::filesystem::path& output)>;

/// A job for each source under `sources`, baking it to the same place under `baked`. Whatever else lies under `baked`
/// has lost its source, and is removed.
std::vector<Job> JobsForFolder(const std::filesystem::path& sources, std::string_view source_extension,
                               const std::filesystem::path& baked, std::string_view baked_extension,
                               const BakeFile& bake);

/// Runs every job, on all cores, and prints the failures. True when there were none.
bool RunJobs(const std::vector<Job>& jobs);
