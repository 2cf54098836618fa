/*
 * Blink runs one routine that shows m_blink_color for 5 s and then blends to m_normal_color over
 * another 5 s.
 */
#include "ui/hud/text_blink.h"

#include "platform/resources/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "platform/widgets/text.h"

namespace {

constexpr Seconds kLit{5};
constexpr float kFadeSeconds = 5;

}  // namespace

void TextBlink::Describe(Fields& fields) {
    fields("m_normal_color", m_normal_color);
    fields("m_blink_color", m_blink_color);
}

void TextBlink::Blink() {
    // Without this, a fade already under way would go on writing its colour over the newly lit
    // text.
    StopRoutines();
    Run(LightAndFade());
}

void TextBlink::OnCreate() { m_text = &Owner().Require<Text>("."); }

Routine TextBlink::LightAndFade() {
    m_text->SetColor(m_blink_color);
    co_await kLit;
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) {
        m_text->SetColor(fade.Between(m_blink_color, m_normal_color));
    }
}
