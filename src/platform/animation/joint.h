#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/animation/clips.h"
#include "platform/scene/handle.h"

class Component;
class Object;
class Sprite;
class Tinted;

/// One object under an animator's hand. It remembers how the object was before a track took hold of it.
class Joint {
public:
    explicit Joint(Object& object);

    void Show(const Track& track, float time, Ease ease);
    /// Puts back whatever a track changed.
    void Rest();

private:
    /// A property that a track holds. When the game's code sets it meanwhile, that is its new rest.
    template <class T>
    class Held {
    public:
        const T& RestValue(const T& present) {
            if (m_shown != present) m_rest = present;
            return m_rest;
        }
        T Show(T value) { return m_shown.emplace(value); }
        T Release(const T& present) { return std::exchange(m_shown, {}) == present ? m_rest : present; }

    private:
        T m_rest{};
        std::optional<T> m_shown;
    };

    void SetTint(Color tint);
    /// Finds its object's tinted components again, unless those that it knows are still all there are.
    void FindTinted();

    Handle<Object> m_object;
    Handle<Sprite> m_sprite;
    Held<Vec2> m_position;
    Held<float> m_angle;
    Held<Vec2> m_scale;
    Held<const Picture*> m_image;
    Held<bool> m_active;
    Color m_tint;
    /// A colour track tints them in every frame, and asking each component whether it takes a tint is not cheap.
    std::vector<std::pair<Handle<Component>, Tinted*>> m_tinted;
    std::size_t m_components_seen = 0;
};
