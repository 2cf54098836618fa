/*
 * A hit event sets the bar's length and starts the fade afresh, so the bar stays visible as long
 * as hits keep coming. Both images share one alpha, laid over the colours read at creation.
 */
#include "ui/hud/enemy_hp_bar_manager.h"

#include <algorithm>
#include <cmath>

#include "core/events.h"
#include "platform/resources/fields.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

void EnemyHpBarManager::Describe(Fields& fields) { fields("m_max_time_hide", m_max_time_hide); }

void EnemyHpBarManager::HpChanged(float curr_hp, float max_hp) {
    m_hp_bar->SetFillAmount(FillOf(std::max(curr_hp, 0.0f), max_hp));
    // The old fade has to end first, or two routines would write the alpha in turn and the bar
    // would flicker.
    StopRoutines();
    Run(FadeOut());
}

void EnemyHpBarManager::OnCreate() {
    m_background = &Owner().Require<Image>("ImageBackground");
    m_hp_bar = &Owner().Require<Image>("ImageBackground/ImageHP");
    m_color_hp_bar = m_hp_bar->GetColor();
    m_color_background = m_background->GetColor();
    SetAlpha(0);
}

void EnemyHpBarManager::OnEnable() {
    WhileEnabled(events::EHP.Listen([this](float curr_hp, float max_hp) { HpChanged(curr_hp, max_hp); }));
}

// Counted in whole steps, so that a sum of fifths does not add one more step.
Routine EnemyHpBarManager::FadeOut() {
    // At 3 s this gives 15 steps, with alpha 1, 0.93 and so on down to 0.07, and then 0. A time of
    // zero gives no steps, so nothing is divided by it.
    const int steps = static_cast<int>(std::ceil(m_max_time_hide / TIME_ITER - 1e-4f));
    for (int step = 0; step < steps; ++step) {
        SetAlpha(1 - static_cast<float>(step) * TIME_ITER / m_max_time_hide);
        co_await Seconds{TIME_ITER};
    }
    SetAlpha(0);
}

void EnemyHpBarManager::SetAlpha(float alpha) {
    m_hp_bar->SetColor(m_color_hp_bar.WithAlpha(alpha));
    m_background->SetColor(m_color_background.WithAlpha(alpha));
}
