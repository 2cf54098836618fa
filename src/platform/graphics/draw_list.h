#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/drawable.h"

/// The drawables that a camera sees, from the back to the front.
class DrawList {
public:
    /// Sorts by its fields, in their order. A figure is a sort group, or else a drawable by itself.
    struct Entry {
        DrawLayer m_layer;
        float m_nearness;
        int m_figure_order;
        std::uint32_t m_group;
        int m_order;
        std::uint32_t m_arrival;
        const Drawable* m_drawable;

        // clang-tidy 14 takes a defaulted comparison of pointers for a comparison with a literal 0.
        auto operator<=>(const Entry&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    /// Good until the next call.
    std::span<const Entry> Gather(const Rect& view);

private:
    std::vector<Entry> m_entries;
};
