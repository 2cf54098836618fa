#pragma once

#include "platform/graphics/listed.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/tinted.h"

class SortGroup;

/// From the back. The light map darkens the first three; `Actors` sorts by y and then by order, the others by order.
enum class DrawLayer { Floor, Decals, Walls, FloorGlow, Actors, Effects, Texts };

/// Something in the world that cameras see while it is live.
class Drawable : public Listed<Drawable>, public Tinted {
public:
    Blend Blending() const { return m_blend; }
    DrawLayer Layer() const { return m_layer; }
    void SetLayer(DrawLayer layer) { m_layer = layer; }
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    /// The outermost group that it is part of, or null.
    const SortGroup* Group() const { return m_group; }

    /// A box in the world around all that it draws.
    virtual Rect Bounds() const = 0;
    /// The painter comes in the world's space, with the shown colour and the blend set.
    virtual void Draw(Painter& painter) const = 0;

    /// Lists `color`, `layer`, `order` and `blend`.
    void Describe(Fields& fields) override;

protected:
    explicit Drawable(DrawLayer layer = DrawLayer::Actors, Blend blend = Blend::Normal)
        : m_layer(layer), m_blend(blend) {}

    void OnEnable() override;
    void OnReparented() override { FindGroup(); }

private:
    void FindGroup();

    DrawLayer m_layer;
    Blend m_blend;
    int m_order = 0;
    Handle<SortGroup> m_group;
};

/// How many drawables ahead a loop over thousands of them asks for the next: far enough for memory to answer
/// while those before are looked at.
inline constexpr std::size_t kLookAhead = 8;

/// Asks for what is read first of a drawable: its class and object, and its colour. They lie all over the heap.
inline void Prefetch(const Drawable& drawable) {
    __builtin_prefetch(&drawable);
    __builtin_prefetch(static_cast<const Tinted*>(&drawable));
}

/// The same for the first two cache lines of its object, where its place in the world is kept. Ask for the
/// drawable first: this reads it.
inline void PrefetchOwner(const Drawable& drawable) {
    const auto* bytes = reinterpret_cast<const char*>(&drawable.Owner());
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
}
