#pragma once

#include <string>

#include "core/services/language_manager.h"

class Text;

/// Translates a text of the shop or the level HUD that is fixed in its scene.
class UITextLanguage : public Component {
public:
    void Describe(Fields& fields) override;

    LanguageManager::TypeLanguage GetType() const { return m_type; }
    const std::string& GetKey() const { return m_key; }

private:
    void OnCreate() override;
    void OnStart() override;

    LanguageManager::TypeLanguage m_type = LanguageManager::TypeLanguage::LEVEL_UI;
    std::string m_key;
    Handle<Text> m_text;
};
