/*
 * Serves menu, player selection and level texts from tables loaded on first request. TextOf takes
 * the table and its loader as member pointers, so one function handles all three areas.
 */
#include "core/services/language_manager.h"

#include <fmt/core.h>

#include "core/services/language_game.h"

std::string LanguageManager::MenuText(std::string_view key, std::string_view def) {
    return TextOf(&LanguageManager::m_menu, &LanguageManager::LoadMenu, key, def);
}

std::string LanguageManager::SelectPlayerText(std::string_view key, std::string_view def) {
    return TextOf(&LanguageManager::m_select_player, &LanguageManager::LoadSelectPlayer, key, def);
}

std::string LanguageManager::LevelUIText(std::string_view key, std::string_view def) {
    return TextOf(&LanguageManager::m_level_ui, &LanguageManager::LoadLevelUI, key, def);
}

std::string LanguageManager::TextOf(Table LanguageManager::*table, void (LanguageManager::*load)(),
                                    std::string_view key, std::string_view def) {
    LanguageManager* texts = Instance();
    // Instance is null once the service has been destroyed; callers still get their default.
    if (!texts) return std::string(def);
    // A table whose file could not be read is still not null, so the load is not tried again on
    // each request.
    if (!(texts->*table)) (texts->*load)();
    return (texts->*table)->Get(key, def);
}

std::unique_ptr<LanguageJson> LanguageManager::Load(std::string_view area) {
    const LanguageGame* choice = LanguageGame::Instance();
    const SystemLanguage language = choice ? choice->Language() : SystemLanguage::English;
    auto table = std::make_unique<LanguageJson>();
    // For the area "Menu" in Russian this is "Json/Language/Menu/Russian"; LanguageJson adds the
    // extension.
    table->Load(fmt::format("Json/Language/{}/{}", area, NameOf(language)));
    return table;
}
