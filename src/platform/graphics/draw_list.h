#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/drawable.h"

/// The drawables that a camera sees, from the back to the front.
class DrawList {
public:
    /// Sorts by the layer, the nearness (minus the y) on `Actors`, the figure's order, the figure, the drawable's
    /// order and its arrival. A figure is a sort group, or else a drawable by itself. Those go into three keys, so
    /// that the thousands of a busy frame sort as plain numbers.
    struct Entry {
        std::uint64_t m_layer_and_nearness;
        std::uint64_t m_figure;
        std::uint64_t m_order;
        const Drawable* m_drawable;

        DrawLayer Layer() const { return static_cast<DrawLayer>(m_layer_and_nearness >> 32); }

        bool operator<(const Entry& other) const {
            if (m_layer_and_nearness != other.m_layer_and_nearness) {
                return m_layer_and_nearness < other.m_layer_and_nearness;
            }
            return m_figure != other.m_figure ? m_figure < other.m_figure : m_order < other.m_order;
        }
    };

    /// Good until the next call.
    std::span<const Entry> Gather(const Rect& view);

private:
    std::vector<Entry> m_entries;
};
