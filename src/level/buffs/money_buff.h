#pragma once

#include "level/buffs/buff.h"

/// Makes every coin count two or five times while it runs.
class MoneyBuff final : public Buff {
public:
    enum class TypeMoney { MONEY_2X, MONEY_5x };

    void Activate(int number) override;
    void Process(float delta_time) override;
    void Stop() override;
    bool IsCompleted() const override { return m_is_completed; }

    void Describe(Fields& fields) override;

private:
    /// Back to 1, however it was set.
    void Complete();
    int& Multiplier() const;

    TypeMoney m_type_money = TypeMoney::MONEY_2X;
    bool m_is_completed = true;
};
