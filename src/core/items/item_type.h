#pragma once

#include <string>

#include "platform/resources/asset.h"

class Picture;

/// The definition of something that the shops list. It is loaded once, and what is written into it lasts the run.
class ItemType : public Asset {
public:
    enum class Type { BODY, WEAPON, MATERIALS };

    Type GetTypeItem() const { return m_type; }
    /// Its file's name, with which its keys in the stored settings begin.
    const std::string& Name() const { return m_name; }
    const std::string& Description() const { return m_description; }
    const Picture* Icon() const { return m_icon; }
    int Cost() const { return m_cost; }
    /// The shops leave it out until it has been found in a level.
    bool IsHide() const { return m_is_hide; }
    /// Still for sale; false once it is owned.
    bool IsBuy() const { return m_is_buy; }
    void SetIsBuy(bool for_sale) { m_is_buy = for_sale; }

    void Describe(Fields& fields) override;

protected:
    void Check() const override;

private:
    Type m_type = Type::BODY;
    std::string m_name;
    std::string m_description;
    const Picture* m_icon = nullptr;
    int m_cost = 0;
    bool m_is_hide = false;
    bool m_is_buy = false;
};

/// An item that comes by the handful.
class CountItem : public ItemType {
public:
    int Count() const { return m_count; }

    void Describe(Fields& fields) override;

private:
    int m_count = 0;
};
