#pragma once

#include <string_view>

#include "core/services/singleton.h"

/// The languages that the game can tell apart. Their names are stored, and name the files of texts.
enum class SystemLanguage { English, Russian, German, Spanish, Portuguese, Belarusian, Ukrainian };

constexpr std::string_view NameOf(SystemLanguage language) {
    return kEnumeratorNames<SystemLanguage>[static_cast<std::size_t>(language)];
}

/// The language of the game's texts: the device's at the first start, and the stored choice after that.
class LanguageGame : public Singleton<LanguageGame> {
public:
    SystemLanguage Language() const { return m_language; }
    /// Saves the choice at once.
    void SetLanguage(SystemLanguage lang);

private:
    void OnCreate() override;

    SystemLanguage m_language = SystemLanguage::English;
};
