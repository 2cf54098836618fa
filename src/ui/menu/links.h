#pragma once

#include <string_view>

/// Opens the address that a setting of config.yaml holds. An empty one opens nothing.
void OpenConfiguredLink(std::string_view setting);
