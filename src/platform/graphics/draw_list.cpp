#include "platform/graphics/draw_list.h"

#include "platform/graphics/sort_group.h"
#include "platform/scene/object.h"

namespace {

/// Bounds are those of the last step, and things are drawn up to one step's motion behind.
constexpr float kCullingMargin = 1;

DrawList::Entry EntryOf(const Drawable& drawable) {
    DrawList::Entry entry{drawable.Layer(), 0, drawable.Order(), 0, drawable.Order(), drawable.Arrival(), &drawable};
    if (drawable.Layer() != DrawLayer::Actors) return entry;

    const SortGroup* group = drawable.Group();
    entry.m_nearness = -(group ? group->Owner() : drawable.Owner()).Position().y;
    if (group) {
        entry.m_figure_order = 0;
        entry.m_group = group->Arrival();
    }
    return entry;
}

}  // namespace

std::span<const DrawList::Entry> DrawList::Gather(const Rect& view) {
    const Rect reach = view.Grown(kCullingMargin);
    m_entries.clear();
    for (const Drawable* drawable : Drawable::All()) {
        if (drawable->ShownColor().a > 0 && drawable->Bounds().Overlaps(reach)) m_entries.push_back(EntryOf(*drawable));
    }
    std::sort(m_entries.begin(), m_entries.end());
    return m_entries;
}
