/*
 * Eases the object towards a goal fixed at the start of each rise and despawns it on arrival, the
 * flag letting that happen once per rise.
 */
#include "level/texts/text_hide.h"

#include <algorithm>

#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

void TextHide::Hide() {
    m_is_hide = true;
    m_begin_pos = Owner().Position() + Rotated(kUp, Owner().Forward()) * m_distance;
}

void TextHide::destroy_object() { Pool::Despawn(Owner()); }

void TextHide::Describe(Fields& fields) {
    fields("m_distance", m_distance);
    fields("m_move_speed", m_move_speed);
}

void TextHide::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void TextHide::OnFrame() {
    if (!m_is_hide) return;
    const Vec2 position = Owner().Position();
    // With speed 2 and a 0.1 second frame it covers 0.2 of the way left; the clamp stops a long
    // frame from overshooting.
    Owner().SetPosition(position + (m_begin_pos - position) * std::clamp(m_move_speed * Time::Delta(), 0.0f, 1.0f));
    if (Distance(Owner().Position(), m_begin_pos) < kCloseEnough) {
        m_is_hide = false;
        destroy_object();
    }
}
