/*
 * Reads two config sections into tables that hold a mask of layers for each layer. A row's key
 * names one layer and its items name the others; a layer that is never named keeps an empty mask.
 */
#include "platform/physics/layer_matrix.h"

#include <fmt/core.h>

#include "platform/resources/config.h"

namespace {

int LayerNamed(const std::string& name, const Node& place) {
    const int layer = Layers::NumberOf(name);
    // Checked here because the number goes straight into m_table as an index.
    if (layer < 0 || layer >= kMostLayers) place.Fail(fmt::format("unknown layer \"{}\"", name));
    return layer;
}

struct LayerPairs {
    std::array<LayerMask, kMostLayers> m_table{};
};

void Read(const Source& source, LayerPairs& pairs) {
    for (const Node& row : source.m_node.Members()) {
        const int layer = LayerNamed(row.Key(), row);
        for (const Node& item : row.Items()) {
            const int other = LayerNamed(item.Text(), item);
            pairs.m_table[layer] |= MaskOf(other);
            // Entered both ways, so a pair need be written only once: layer 5 in the row of layer
            // 2 also puts 2 into the mask of 5.
            pairs.m_table[other] |= MaskOf(layer);
        }
    }
}

}  // namespace

LayerMatrix::LayerMatrix() : m_meeting(ReadTable("layers_that_meet")), m_bumping(ReadTable("layers_that_only_bump")) {}

LayerMatrix::Table LayerMatrix::ReadTable(std::string_view section) {
    LayerPairs pairs;
    ReadConfig(section, pairs);
    return pairs.m_table;
}
