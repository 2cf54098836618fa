#pragma once

#include <string>

#include "platform/scene/component.h"

/// Puts a fixed text of the menu into the player's language whenever it appears, so that a language chosen in the menu
/// shows at once; the rest of the game translates its fixed texts once, with `UITextLanguage`. The template's wording
/// is the default.
class LocalizedText : public Component {
public:
    enum class Table { LevelUI, Menu, SelectPlayer };

    void Describe(Fields& fields) override;

    Table GetTable() const { return m_table; }
    const std::string& GetKey() const { return m_key; }

private:
    void OnEnable() override;

    Table m_table = Table::LevelUI;
    std::string m_key;
};
