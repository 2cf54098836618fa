#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sole.h"

/// A set of physics layers, one bit for each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The layers with these numbers; -1 adds none.
constexpr LayerMask MaskOf(auto... layers) { return ((layers < 0 ? 0 : LayerMask{1} << layers) | ...); }

/// The names of the physics layers, from the config file.
class Layers : public Sole<Layers> {
public:
    Layers();

    /// -1 for a name that is no layer.
    static int NumberOf(std::string_view name);

private:
    std::vector<std::string> m_names;
};
