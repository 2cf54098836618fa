/*
 * Poses one object by a clip's track and puts it back afterwards. Show builds each value on the
 * one at rest, and changes only properties for which the track has keys. Rest releases them all,
 * and the tint goes through SetTint to the object's Tinted components.
 */
#include "platform/animation/joint.h"

#include "platform/graphics/sprite.h"
#include "platform/graphics/tinted.h"
#include "platform/scene/object.h"

Joint::Joint(Object& object) : m_object(&object), m_sprite(object.Get<Sprite>()) {}

void Joint::Show(const Track& track, float time, Ease ease) {
    Object* object = m_object;
    if (!object) return;

    if (track.m_position) {
        const Vec2 rest = m_position.RestValue(object->LocalPosition());
        object->SetLocalPosition(m_position.Show(rest + track.m_position.At(time, ease)));
    }
    if (track.m_angle) {
        const float rest = m_angle.RestValue(object->LocalAngle());
        object->SetLocalAngle(m_angle.Show(rest + track.m_angle.At(time, ease)));
    }
    if (track.m_scale) {
        const Vec2 rest = m_scale.RestValue(object->LocalScale());
        // Scale multiplies where position and angle add: a rest of (2, 2) under a key of (1.5,
        // 1.5) shows (3, 3).
        object->SetLocalScale(m_scale.Show(rest * track.m_scale.At(time, ease)));
    }
    if (track.m_image && m_sprite) {
        // Images can't be blended, so the last key reached holds, and before the first key the
        // image at rest.
        m_sprite->SetImage(m_image.Show(track.m_image.HeldAt(time, m_image.RestValue(m_sprite->Image()))));
    }
    if (track.m_active) {
        object->SetActive(m_active.Show(track.m_active.HeldAt(time, m_active.RestValue(object->IsSwitchedOn()))));
    }
    if (track.m_color) SetTint(track.m_color.At(time, ease));
}

void Joint::Rest() {
    Object* object = m_object;
    if (!object) return;

    // Setting a body's position, even to what it is, would cut short its glide between steps.
    if (const Vec2 position = m_position.Release(object->LocalPosition()); position != object->LocalPosition()) {
        object->SetLocalPosition(position);
    }
    object->SetLocalAngle(m_angle.Release(object->LocalAngle()));
    object->SetLocalScale(m_scale.Release(object->LocalScale()));
    if (m_sprite) m_sprite->SetImage(m_image.Release(m_sprite->Image()));
    object->SetActive(m_active.Release(object->IsSwitchedOn()));
    // No tint at rest is remembered; it goes back to white.
    SetTint(kWhite);
}

void Joint::SetTint(Color tint) {
    // The new tint is stored and compared with the old one in one step, so an unchanged colour
    // costs no walk over the components.
    if (std::exchange(m_tint, tint) == tint) return;
    FindTinted();
    for (const auto& [component, tinted] : m_tinted) tinted->SetTint(tint);
}

void Joint::FindTinted() {
    const auto& components = m_object->Components();
    // The known list is reused only while none of its components is gone and their number is
    // unchanged. The number alone would miss a tinted component swapped for another.
    const bool all_there = std::ranges::all_of(m_tinted, [](const auto& known) { return known.first != nullptr; });
    if (all_there && m_components_seen == components.size()) return;
    m_components_seen = components.size();
    m_tinted.clear();
    for (const auto& component : components) {
        if (auto* tinted = dynamic_cast<Tinted*>(component.get())) m_tinted.emplace_back(component.get(), tinted);
    }
}
