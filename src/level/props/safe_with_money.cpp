/*
 * Fixes the sum at creation, offers it in a panel and pays when the panel calls back. Interact
 * only makes the offer; Pay opens the safe and marks it taken, which ends HasOffer.
 */
#include "level/props/safe_with_money.h"

#include "ads/tarvo_analytics.h"
#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "ui/hud/manager_money.h"

namespace {

constexpr float kLowestPitch = 0.5f;

int Offer(int sum) { return sum * ManagerMoney::MONEY_2X * ManagerMoney::MONEY_5X; }

}  // namespace

void SafeWithMoney::SetSpriteSafe(bool is_open) {
    m_sprite_renderer->SetImage(is_open ? m_sprite_open : m_sprite_close);
}

void SafeWithMoney::Describe(Fields& fields) {
    fields("m_money", m_money);
    fields("m_sound_money", m_sound_money);
    fields.Require("m_sprite_open", m_sprite_open);
    fields.Require("m_sprite_close", m_sprite_close);
    fields.Require("m_sprite_renderer", m_sprite_renderer);
}

void SafeWithMoney::OnCreate() {
    m_is_x2 = Random::Percent() <= kLuckyPercent;
    // The change comes before any doubling: 1000 with a change of 50 makes 1050, and 2100 in a
    // lucky safe.
    m_money += Random::Int(kLeastChange, kMostChange);
    SetSpriteSafe(false);
}

void SafeWithMoney::Interact() {
    // The panel may answer after the safe is gone, so it holds a Handle that is tested first.
    events::PanelSafeMoney.Broadcast(Offer(Sum()), [safe = Handle<SafeWithMoney>(this)] {
        if (safe) safe->Pay();
    });
    events::PlExit.Broadcast();
}

void SafeWithMoney::Pay() {
    // A second callback must not pay again.
    if (m_is_take) return;
    m_is_take = true;
    SetSpriteSafe(true);
    events::CHMONEY.Broadcast(Sum());
    events::TxGL.Broadcast(Owner().Position(), std::to_string(Offer(Sum())));
    sounds::Restart(m_sound_money, kLowestPitch);
    tarvo_analytics::Report("safe");
}
