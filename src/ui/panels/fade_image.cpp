/*
 * Fades an image between clear and `m_alpha_fade`, with one callback stored for the fade in
 * progress. `SetFade` replaces the callback and stops the old routine before it runs the new one,
 * which ends in `Finish`.
 */
#include "ui/panels/fade_image.h"

#include "platform/resources/fields.h"
#include "platform/widgets/image.h"
#include "ui/panels/blends.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void FadeImage::Describe(Fields& fields) { fields("m_alpha_fade", m_alpha_fade); }

void FadeImage::Black() {
    m_image->SetEnabled(true);
    m_image->SetAlpha(1);
}

void FadeImage::SetFade(bool value, CallBack c) {
    m_callback = std::move(c);
    StopRoutines();
    Run(value ? ShowImage() : HideImage());
}

void FadeImage::FadeFromBlack(CallBack c) {
    Black();
    SetFade(false, std::move(c));
}

void FadeImage::OnCreate() {
    m_image = &Owner().Require<Image>(".");
    m_image->SetEnabled(false);
}

Routine FadeImage::ShowImage() {
    co_await BlendAlpha(m_image, 0, m_alpha_fade, Tween(kFadeSeconds, Tween::Clock::Real));
    Finish();
}

Routine FadeImage::HideImage() {
    co_await BlendAlpha(m_image, m_alpha_fade, 0, Tween(kFadeSeconds, Tween::Clock::Real));
    m_image->SetEnabled(false);
    Finish();
}

void FadeImage::Finish() {
    // The member is emptied before the call, so a callback that starts another fade can store a
    // new one without losing it.
    if (const CallBack callback = std::exchange(m_callback, {})) callback();
}
