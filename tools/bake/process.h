#pragma once

#include <string>
#include <vector>

/// Runs a program (no shell is involved) and waits for it. Throws with what it printed when it fails.
void RunProcess(const std::vector<std::string>& arguments);
