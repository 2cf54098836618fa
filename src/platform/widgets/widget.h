#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/widgets/anchor.h"

/// An object's rectangle on a canvas. The object's local position is the offset of its pivot from its anchor; an object
/// without this component fills its parent.
class Widget final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In canvas pixels, on top of what the anchor spans.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }

    /// Where the pivot lies in the parent's rectangle when the local position is zero.
    Vec2 AnchorIn(const Rect& parent) const;
    /// Around the pivot.
    Rect RectFor(Vec2 parent_size) const;

private:
    Vec2 Pivot() const;

    Anchor m_anchor;
    std::optional<Anchor> m_pivot;
    Vec2 m_size{};
    /// For an object turned a quarter turn: its width spans the parent's height, and the other way round.
    bool m_sideways = false;
};
