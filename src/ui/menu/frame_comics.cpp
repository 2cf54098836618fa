/*
 * Fades one picture in or out with routines that write its alpha. Show and Hide each stop what the
 * other began, so that two fades do not write the alpha at once.
 */
#include "ui/menu/frame_comics.h"

#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "platform/widgets/image.h"

namespace {

// As long as a fade: when one comic step hides a frame and shows the next, the old one is gone as
// the new one appears.
constexpr Seconds kBeatBeforeShowing{0.5f};
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void FrameComics::Show() {
    StopRoutines();
    Run(FadingIn());
}

void FrameComics::Hide() {
    StopRoutines();
    Run(FadingOut());
}

void FrameComics::OnCreate() {
    m_image = &Owner().Require<Image>(".");
    m_image->SetEnabled(false);
}

Routine FrameComics::FadingIn() {
    co_await kBeatBeforeShowing;
    m_image->SetEnabled(true);
    co_await BlendAlpha(0, 1);
}

Routine FrameComics::FadingOut() {
    // From wherever a fade-in had got to; a frame that never showed stays unseen.
    const float from = m_image->GetColor().a;
    co_await BlendAlpha(from, 0);
    m_image->SetEnabled(false);
}

Routine FrameComics::BlendAlpha(float from, float to) {
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) m_image->SetAlpha(fade.Between(from, to));
}
