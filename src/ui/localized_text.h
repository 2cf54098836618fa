#pragma once

#include <string>

#include "platform/scene/component.h"

/// Puts its object's fixed text into the player's language whenever it appears. The template's wording is the default.
class LocalizedText : public Component {
public:
    enum class Table { LevelUI, Menu, SelectPlayer };

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Table m_table = Table::LevelUI;
    std::string m_key;
};
