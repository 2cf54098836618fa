/*
 * Adds speed times frame time to a running horizontal offset and hands it to the tiled sprite, so
 * the pace does not depend on the frame rate.
 */
#include "minigame/ast_scroll_background.h"

#include "platform/graphics/tiled_sprite.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

void AstScrollBackground::Describe(Fields& fields) {
    fields("m_scroll_speed", m_scroll_speed);
    fields.Sibling(m_sprite_renderer);
}

void AstScrollBackground::OnFrame() {
    m_offset += m_scroll_speed * Time::Delta();
    m_sprite_renderer->SetOffset({m_offset, 0});
}
