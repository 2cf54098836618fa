#include "platform/widgets/widget.h"

#include "platform/resources/fields.h"

void Widget::Describe(Fields& fields) {
    fields("anchor", m_anchor);
    fields("pivot", m_pivot);
    fields("size", m_size);
    fields("sideways", m_sideways);
}

Vec2 Widget::AnchorIn(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(m_anchor.m_min, m_anchor.m_max, Pivot());
}

Rect Widget::RectFor(Vec2 parent_size) const {
    Vec2 span = parent_size * (m_anchor.m_max - m_anchor.m_min);
    if (m_sideways) std::swap(span.x, span.y);
    const Vec2 size = span + m_size;
    return {-Pivot() * size, (1.0f - Pivot()) * size};
}

Vec2 Widget::Pivot() const {
    if (m_pivot) return m_pivot->Middle();
    // What is anchored to an edge keeps its distance from that edge; everything else is held by its middle.
    const auto on_axis = [](float min, float max) { return min == max && (min == 0 || min == 1) ? min : 0.5f; };
    return {on_axis(m_anchor.m_min.x, m_anchor.m_max.x), on_axis(m_anchor.m_min.y, m_anchor.m_max.y)};
}
