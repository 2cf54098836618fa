#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

class Text;

/// The level's coin counter, and the wallet while the level runs: it takes the stored coins when the level begins
/// and stores them when it ends.
class ManagerMoney : public Component {
public:
    /// With the new total.
    static inline Event<int> OnMoneyChanged;
    // Every coin counts so many times; a money buff raises one of them.
    static inline int MONEY_2X = 1;
    static inline int MONEY_5X = 1;
    /// The counter of the level that runs, if any.
    static inline Handle<ManagerMoney> m_manager_money;

    static ManagerMoney* GetManagerMoney() { return m_manager_money; }
    int Money() const { return m_money; }

    /// Adds coins by the multipliers, and never goes below nothing or past the largest number.
    void Change(int money);
    void Save() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void Show();

    Handle<Text> m_text_money;
    int m_money = 0;
};
