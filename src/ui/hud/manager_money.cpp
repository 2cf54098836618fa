/*
 * The stored coins are loaded in OnCreate, changed in memory, and written back by Save, which
 * OnDestroy also calls. The multipliers are static and outlive a level, which is why OnStart sets
 * MONEY_5X again.
 */
#include "ui/hud/manager_money.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/events.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"

namespace {

/// Every level begins with coins counting five times, whatever the last one left.
constexpr int kLevelMultiplier = 5;

}  // namespace

void ManagerMoney::Change(int money) {
    // With MONEY_2X at 1 and MONEY_5X at 5, 10 coins add 50. The product is widened first, so it
    // may pass the range of int.
    const std::int64_t gain = std::int64_t{money} * MONEY_2X * MONEY_5X;
    m_money = std::max(0, Saturated(m_money + gain));
    OnMoneyChanged.Raise(m_money);
    Show();
}

void ManagerMoney::Save() const {
    Settings::SetInt(Constants::MONEY, m_money);
    Settings::Save();
}

void ManagerMoney::OnCreate() {
    m_manager_money = this;
    m_text_money = &Owner().Require<Text>("Panel/TextMoney");
    m_money = std::max(0, Settings::GetInt(Constants::MONEY));
    Show();
}

void ManagerMoney::OnEnable() {
    WhileEnabled(events::CHMONEY.Listen([this](int money) { Change(money); }));
}

void ManagerMoney::OnStart() { MONEY_5X = kLevelMultiplier; }

void ManagerMoney::OnDestroy() {
    Save();
    // A newer counter may have registered itself already, and must not be wiped out by the older
    // one.
    if (m_manager_money == this) m_manager_money = nullptr;
}

void ManagerMoney::Show() { m_text_money->SetText(std::to_string(m_money)); }
