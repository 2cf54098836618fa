#pragma once

#include <functional>
#include <vector>

/// The baking of one source file. It throws, naming the file, when it fails.
using Job = std::function<void()>;

/// Runs every job, on all cores, and prints the failures. True when there were none.
bool RunJobs(const std::vector<Job>& jobs);
