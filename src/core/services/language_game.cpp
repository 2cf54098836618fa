/*
 * Settles the language at creation: a stored name wins, otherwise the device's code is translated
 * and stored. SetLanguage changes the value in use and saves it by name.
 */
#include "core/services/language_game.h"

#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kLanguageKey = "Languages";

SystemLanguage Named(std::string_view name) {
    const auto& names = kEnumeratorNames<SystemLanguage>;
    const auto found = std::ranges::find(names, name);
    // The position in the name table is the enumerator's value, so "German", at 2, gives German.
    // An empty or unknown name gives English.
    return name.empty() || found == names.end() ? SystemLanguage::English
                                                : static_cast<SystemLanguage>(found - names.begin());
}

// German is only ever chosen by hand.
SystemLanguage OfDevice() {
    const std::string code = Device::LanguageCode();
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "be") return SystemLanguage::Belarusian;
    if (code == "uk") return SystemLanguage::Ukrainian;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "pt") return SystemLanguage::Portuguese;
    return SystemLanguage::English;
}

}  // namespace

void LanguageGame::SetLanguage(SystemLanguage lang) {
    m_language = lang;
    Settings::SetString(kLanguageKey, NameOf(lang));
    Settings::Save();
}

void LanguageGame::OnCreate() {
    if (Settings::HasKey(kLanguageKey)) {
        m_language = Named(Settings::GetString(kLanguageKey, NameOf(SystemLanguage::English)));
    } else {
        // Storing the result makes later starts ignore the device's language. A "uk" device stores
        // Ukrainian, but the lines below make this run use Russian; the setting stays as it was.
        SetLanguage(OfDevice());
    }
    // These two have no texts of their own.
    if (m_language == SystemLanguage::Belarusian || m_language == SystemLanguage::Ukrainian)
        m_language = SystemLanguage::Russian;
}
