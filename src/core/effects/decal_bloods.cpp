/*
 * Runs a decal from spawning to its return to the pool. Enabling picks a picture and starts Hide,
 * which shows the decal for m_time_hide seconds, fades it for one more and despawns it. All colour
 * changes go through Paint, which combines the tint with the current opacity.
 */
#include "core/effects/decal_bloods.h"

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

Object* DecalBloods::Leave(const Template* decal, const Object& place) {
    return decal ? Pool::Spawn(decal, place.Position(), static_cast<float>(Random::Int(-360, 360))) : nullptr;
}

void DecalBloods::Describe(Fields& fields) {
    fields("m_sprites", m_sprites);
    fields("m_time_hide", m_time_hide);
    fields("m_is_custom_colors", m_is_custom_colors);
    fields("m_color", m_color);
}

void DecalBloods::OnCreate() { m_sprite_render = Owner().Get<Sprite>(); }

void DecalBloods::OnEnable() {
    if (m_sprite_render && !m_sprites.empty()) m_sprite_render->SetImage(Random::Pick(m_sprites));
    // Ends any countdown left from an earlier use, which could otherwise despawn the decal too
    // soon.
    StopRoutines();
    Run(Hide());
}

void DecalBloods::SetColorBody(Color color) {
    m_color = color;
    // Painted at once because Hide does not paint while it waits, so a new tint would not show
    // until the fade.
    Paint(1);
}

Routine DecalBloods::Hide() {
    // A reused decal may still be transparent from its last fade.
    Paint(1);
    co_await Seconds{m_time_hide};
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) Paint(1 - fade.Fraction());
    Pool::Despawn(Owner());
}

void DecalBloods::Paint(float opacity) {
    const Color color = m_is_custom_colors ? m_color : kWhite;
    // Opacity scales the colour's own alpha: a tint with alpha 0.5 is at 0.25 halfway through the
    // fade.
    if (m_sprite_render) m_sprite_render->SetColor(color.WithAlpha(color.a * opacity));
}
