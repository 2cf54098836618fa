#pragma once

#include <optional>
#include <string>

/// A file's bytes, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder of the running program, beside which the build leaves "assets" and "baked".
std::string ProgramFolder();
