#pragma once

#include <string>
#include <vector>

/// Runs a program (no shell is involved) and returns what it printed. Throws with that when it fails.
std::string RunProcess(const std::vector<std::string>& arguments);
