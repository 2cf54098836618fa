/*
 * Follows one buff through three states: ENABLE while it runs and the bar is updated, HIDE while
 * the icon fades, and DISABLE once the slot is free. The buff is not owned, and is read every
 * frame until it reports that it is completed.
 */
#include "ui/hud/buff_icon.h"

#include "level/buffs/buff.h"
#include "platform/scene/object.h"
#include "platform/scene/tween.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BuffIcon::AddBuff(Buff* buff) {
    m_curr_buff = buff;
    m_state = State::ENABLE;
    m_icon->SetImage(buff->Icon());
    SetEnabled(true);
    // A fade left running would go on dimming the icon and in the end hide the new buff. It may
    // have stopped half-way, hence the alpha of 1 below.
    StopRoutines();
    m_icon->SetAlpha(1);
}

void BuffIcon::OnCreate() {
    m_icon = &Owner().Require<Image>(".");
    m_green = &Owner().Require<Image>("Green");
    m_green->SetFill(Image::Fill::Vertical);
    SetEnabled(false);
}

void BuffIcon::OnFrame() {
    if (m_state != State::ENABLE) return;
    m_green->SetFillAmount(FillOf(m_curr_buff->CurrTime(), m_curr_buff->TimeOfAction()));
    if (!m_curr_buff->IsCompleted()) return;
    m_green->SetEnabled(false);
    // Leaving ENABLE keeps the next frame from starting a second fade.
    m_state = State::HIDE;
    Run(FadeOut());
}

Routine BuffIcon::FadeOut() {
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) m_icon->SetAlpha(fade.Between(1.0f, 0.0f));
    m_icon->SetAlpha(1);
    SetEnabled(false);
    m_curr_buff = nullptr;
    m_state = State::DISABLE;
}

void BuffIcon::SetEnabled(bool value) {
    m_icon->SetEnabled(value);
    m_green->SetEnabled(value);
}
