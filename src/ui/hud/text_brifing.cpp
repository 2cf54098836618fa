/*
 * ShowText starts a routine that slides the text to the middle in 1 s, holds it for 3 s, runs the
 * callback and slides it out. The text is enabled just for that passage.
 */
#include "ui/hud/text_brifing.h"

#include "platform/resources/fields.h"
#include "platform/scene/object.h"
#include "platform/widgets/text.h"
#include "ui/panels/blends.h"

namespace {

constexpr float kMoveSeconds = 1;
constexpr Seconds kHold{3};
constexpr Vec2 kMiddle{0, 0};

}  // namespace

void TextBrifing::Describe(Fields& fields) {
    fields("m_start_position", m_start_position);
    fields("m_hide_position", m_hide_position);
}

void TextBrifing::ShowText(std::string_view text, Callback<> callback) {
    m_text->SetEnabled(true);
    m_text->SetText(text);
    // This replaces the callback of a message still under way, which then never runs if it has not
    // run yet.
    m_callback = std::move(callback);
    StopRoutines();
    Run(PassThrough());
}

void TextBrifing::OnCreate() {
    m_text = &Owner().Require<Text>(".");
    m_text->SetEnabled(false);
}

Routine TextBrifing::PassThrough() {
    // The slides use the real clock, so they move even while game time stands still.
    const Tween move(kMoveSeconds, Tween::Clock::Real);
    co_await BlendPosition(&Owner(), m_start_position, kMiddle, move);
    co_await kHold;
    if (m_callback) m_callback();
    co_await BlendPosition(&Owner(), kMiddle, m_hide_position, move);
    m_text->SetEnabled(false);
}
