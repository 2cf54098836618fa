#pragma once

/// The level's coin counter.
class ManagerMoney {
public:
    // Every coin counts so many times; a money buff raises one of them.
    static inline int MONEY_2X = 1;
    static inline int MONEY_5X = 1;
};
