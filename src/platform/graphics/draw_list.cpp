#include "platform/graphics/draw_list.h"

#include <bit>

#include "platform/graphics/sort_group.h"
#include "platform/scene/object.h"

namespace {

/// Bounds are those of the last step, and things are drawn up to one step's motion behind.
constexpr float kCullingMargin = 1;

/// Two numbers in one that sorts as they do, the first before the second.
std::uint64_t Pair(std::uint32_t first, std::uint32_t second) { return std::uint64_t{first} << 32 | second; }

/// Sorts as the signed number does.
std::uint32_t Ordered(int number) { return static_cast<std::uint32_t>(number) ^ 0x8000'0000U; }

/// Sorts as the float does, minus zero as zero.
std::uint32_t Ordered(float number) {
    const auto bits = std::bit_cast<std::uint32_t>(number + 0.0f);
    return (bits & 0x8000'0000U) ? ~bits : bits | 0x8000'0000U;
}

DrawList::Entry EntryOf(const Drawable& drawable) {
    const auto layer = static_cast<std::uint32_t>(drawable.Layer());
    const std::uint32_t order = Ordered(drawable.Order());
    const DrawList::Entry entry{Pair(layer, Ordered(0.0f)), Pair(order, 0), Pair(order, drawable.Arrival()), &drawable};
    if (drawable.Layer() != DrawLayer::Actors) return entry;

    const SortGroup* group = drawable.Group();
    const float nearness = -(group ? group->Owner() : drawable.Owner()).Position().y;
    return {Pair(layer, Ordered(nearness)), group ? Pair(Ordered(0), group->Arrival()) : entry.m_figure, entry.m_order,
            &drawable};
}

}  // namespace

std::span<const DrawList::Entry> DrawList::Gather(const Rect& view) {
    const Rect reach = view.Grown(kCullingMargin);
    m_entries.clear();
    const std::vector<Drawable*>& all = Drawable::All();
    for (std::size_t index = 0; index < all.size(); ++index) {
        // The drawables lie all over the heap: ask for those a few steps ahead while this one is looked at.
        if (index + kLookAhead < all.size()) Prefetch(*all[index + kLookAhead]);
        if (index + kLookAhead / 2 < all.size()) PrefetchOwner(*all[index + kLookAhead / 2]);
        const Drawable& drawable = *all[index];
        if (drawable.ShownColor().a > 0 && drawable.Bounds().Overlaps(reach)) m_entries.push_back(EntryOf(drawable));
    }
    std::sort(m_entries.begin(), m_entries.end());
    return m_entries;
}
