#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "platform/scene/layers.h"

inline constexpr int kMostLayers = std::numeric_limits<LayerMask>::digits;

/// Which layers have to do with each other, from the config file. It always holds both ways.
class LayerMatrix {
public:
    LayerMatrix();

    /// The layers that a trigger on this one notices, and whose triggers notice it.
    LayerMask Noticed(int layer) const { return m_meeting[layer]; }
    /// The layers whose solid colliders a solid one on this layer can't pass.
    LayerMask Blocking(int layer) const { return m_meeting[layer] | m_bumping[layer]; }

private:
    using Table = std::array<LayerMask, kMostLayers>;

    static Table ReadTable(std::string_view section);

    Table m_meeting;
    Table m_bumping;
};
