/*
 * Sets a shared money multiplier on start and puts it back to 1 when the time runs out or the buff
 * is stopped.
 */
#include "level/buffs/money_buff.h"

#include "platform/resources/fields.h"
#include "ui/hud/manager_money.h"

namespace {

constexpr int kDouble = 2;
constexpr int kFivefold = 5;

}  // namespace

void MoneyBuff::Activate(int number) {
    m_number = number;
    m_is_completed = false;
    m_curr_time = m_time_of_action;
    Multiplier() = m_type_money == TypeMoney::MONEY_5x ? kFivefold : kDouble;
}

void MoneyBuff::Process(float delta_time) {
    m_curr_time -= delta_time;
    if (m_curr_time <= 0 && !m_is_completed) Complete();
}

void MoneyBuff::Stop() { Complete(); }

void MoneyBuff::Describe(Fields& fields) {
    Buff::Describe(fields);
    fields("m_type_money", m_type_money);
}

void MoneyBuff::Complete() {
    m_is_completed = true;
    m_curr_time = 0;
    Multiplier() = 1;
}

// Each kind has its own multiplier, so the end of a double buff leaves a running fivefold one
// alone.
int& MoneyBuff::Multiplier() const {
    return m_type_money == TypeMoney::MONEY_5x ? ManagerMoney::MONEY_5X : ManagerMoney::MONEY_2X;
}
